#pragma once

// Brenlow's columns of the list kinds beside its channel lists where they
// differ from edition A's: the digital contacts and the DMR ID list (kinds 5
// and 15) under edition B's header texts, and the three lists edition B adds:
// the 5-tone own IDs (16), the 2-tone decode entries (17) and the DTMF own
// IDs (18). The other kinds keep edition A's columns.

#include <array>

#include "lists/kinds/csv_contacts.h"
#include "lists/merge/staging_store.h"
#include "model/list_records.h"

namespace editionb {

// The staging lists of the three lists edition B adds, in their live record
// types: the 5-tone own IDs (kind 16), the 2-tone decode entries (17,
// numbered 0 to 15) and the DTMF own IDs (18).
struct Tone5OwnIdStaging {
  std::array<model::Tone5OwnIdEntry, model::kOwnIdCount> Tone5OwnIds;
};
struct Tone2DecodeStaging {
  std::array<model::Tone2DecodeData, model::kTone2DecodeCount> Tone2Decode;
};
struct DtmfOwnIdStaging {
  std::array<model::DTMFOwnIdEntry, model::kOwnIdCount> DTMFOwnIds;
};
lists::StagingWrite<Tone5OwnIdStaging> StagedTone5OwnIds();
lists::StagingWrite<Tone2DecodeStaging> StagedTone2Decodes();
lists::StagingWrite<DtmfOwnIdStaging> StagedDtmfOwnIds();

// Edition B's reset of each staging list, which its kind table's rows hold
// (lists::WithStaging): the reference texts of the kind become empty or "not
// given"; every record becomes empty and out of use, numbered as its live
// list numbers it:
// - channels: the channel template made a free channel of a unique name
//   (model::NewChannelFromTemplate), pending contact and the word after it -1;
// - radio IDs, quick calls and one-key operations: as edition A empties them;
// - zones, scan lists and group lists: number, no members (all member slots
//   -1), name blank; a zone's B channel 1;
// - address book: number, no number text, name empty;
// - contacts and DMR IDs: number and radio ID n, names and texts empty; the
//   friend mark as it was;
// - preset messages: number and slot index;
// - 5-tone codes: number, tone length 70, tones and name blank; 2-tone codes:
//   number, name blank; DTMF codes: code blank, length 0; status messages:
//   number, text blank;
// - 5-tone and DTMF own IDs: every field zero or empty; 2-tone decode
//   entries: number n - 1, name blank.
// Every field not named is zero, so that what a file leaves out never comes
// from an earlier import.
void ResetZonesB(lists::StagedRows rows);
void ResetScanListsB(lists::StagedRows rows);
void ResetAddressBookB(lists::StagedRows rows);
void ResetContactsB(lists::StagedRows rows);
void ResetPresetMessagesB(lists::StagedRows rows);
void ResetFmChannelsB(lists::StagedRows rows);
void ResetGroupListsB(lists::StagedRows rows);
void ResetFiveToneCodesB(lists::StagedRows rows);
void ResetTwoToneCodesB(lists::StagedRows rows);
void ResetDtmfCodesB(lists::StagedRows rows);
void ResetStatusMessagesB(lists::StagedRows rows);
void ResetDmrIdsB(lists::StagedRows rows);
void ResetTone5OwnIdsB(lists::StagedRows rows);
void ResetTone2DecodesB(lists::StagedRows rows);
void ResetDtmfOwnIdsB(lists::StagedRows rows);

// Kinds 5 and 15: edition A's columns, headed by texts 10501 to 10509 for
// column ids 1 to 9 (the fixed English headers of ids 1 to 7 still written
// and read).
lists::CsvKindOps ContactCsvOpsB(lists::ContactList list);

// Kind 16: row number, code, standard, decode response, tone length, name.
// The code cell as Format5ToneOwnIdCode makes it (digits kept as they are,
// "5" gives "005", cut to 7); the standards are named by the fixed names "ZVEI1" to
// "EIA", any other value written "ZVEI1".
lists::CsvKindOps Tone5OwnIdCsvOps();
// Kind 17: row number, first tone, second tone, decode response, name; the
// tones as read, one decimal written.
lists::CsvKindOps Tone2DecodeCsvOps();
// Kind 18: row number, code, decode response, name; the code written with at
// least three digits and cut to 3.
lists::CsvKindOps DtmfOwnIdCsvOps();

// Edition B's whole rows of these kinds and of the kinds of edition A whose
// rows differ: radio IDs (1), zones (2) and scan lists (3), contacts (5),
// DMR IDs (15), and kinds 16 to 18; and edition A's rows of kinds 4 and 6
// to 13 with edition B's staging lists.
lists::CsvKindRow RadioIdKindRowB();
lists::CsvKindRow ZoneKindRowB();
lists::CsvKindRow ScanListKindRowB();
lists::CsvKindRow AddressBookKindRowB();
lists::CsvKindRow ContactKindRowB();
lists::CsvKindRow PresetMessageKindRowB();
lists::CsvKindRow FmChannelKindRowB();
lists::CsvKindRow GroupListKindRowB();
lists::CsvKindRow FiveToneKindRowB();
lists::CsvKindRow TwoToneKindRowB();
lists::CsvKindRow DtmfKindRowB();
lists::CsvKindRow StatusMessageKindRowB();
lists::CsvKindRow DmrIdKindRowB();
lists::CsvKindRow Tone5OwnIdKindRow();
lists::CsvKindRow Tone2DecodeKindRow();
lists::CsvKindRow DtmfOwnIdKindRow();

}  // namespace editionb
