#pragma once

// Brenlow's data-changed test: whether the working set differs from what the
// last copy between the two sets left in the file-image set. It compares
// everything edition A's test compares, at the places of edition B's stored
// forms (stored_forms_b.h), and also the two own-ID lists, the channel fields
// edition B adds (the own IDs and the eight scan-list positions, position by
// position) and the power-on record's first eight bytes.

namespace model {
struct DataSet;
}

namespace editionb {

// True when the working set differs from the file-image set; behind
// datafile::IsDataChanged in the Brenlow program. Neither set changes.
bool IsDataChanged();

// The two halves, each true when its share is equal. Only the order in which
// a difference is found depends on the split.
//
// The lists edition A compares but the channels and encryption keys, the
// header's settings records and the receive group lists.
bool RecordsEqual(const model::DataSet& working, const model::DataSet& image);
// The auto-repeater values, the 2-tone decode entries, the prompt tones, the
// position-report text, the encryption keys, the DTMF and 5-tone own IDs,
// the channels (VFO A and B included), the power-on record and APRS.
bool SettingsEqual(const model::DataSet& working, const model::DataSet& image);

}  // namespace editionb
