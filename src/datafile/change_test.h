#pragma once

// The data-changed test: whether the working set differs from the file-image
// set, that is, whether the user changed anything since the data were last
// loaded, saved, read from the radio or created.

namespace model {
struct DataSet;
}

namespace datafile {

// True when the working set differs from the file-image set. Neither set changes.
bool IsDataChanged();
bool IsDataChangedEditionA();

// Edition A's rules, in two halves; each is true when its share is equal.
// Numbers compare exactly, texts after RTrimAtNull; a list record pair whose
// used words agree below 1 is equal whatever else it holds; member arrays
// compare up to their count; the stored forms say which fields are left out.
//
// The lists (with the recording audio), the encryption keys, the receive group
// lists and the header's settings records.
bool RecordsEqualEditionA(const model::DataSet& working, const model::DataSet& image);
// The auto-repeater frequencies and offsets, the 2-tone decode entries, the
// prompt tones, the position-report text, the power-on channels and APRS.
bool SettingsEqualEditionA(const model::DataSet& working, const model::DataSet& image);

}  // namespace datafile
