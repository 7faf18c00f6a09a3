#pragma once

// The columns of four small lists, each a row number and one or two fields:
// the radio IDs (kind 1: radio ID, name), the analogue address book (kind 4:
// number, name), the preset messages (kind 6: text) and the FM broadcast
// channels (kind 7: frequency, scan).

#include <QByteArrayView>
#include <array>
#include <cstdint>

#include "lists/kinds/kind_row.h"
#include "lists/merge/merge_kind.h"
#include "lists/merge/staging_store.h"
#include "model/list_records.h"

namespace lists {

struct ImportMerge;

// The staging lists of the radio IDs (kind 1), the address book (4), the
// preset messages (6) and the FM channels (7, without the FM VFO).
struct RadioIdStaging {
  std::array<model::PCData, model::kRadioIdCount> RadioIds;
};
struct AddressBookStaging {
  std::array<model::CBData, model::kAddressBookCount> AddressBook;
};
struct PresetMessageStaging {
  std::array<model::PreSMSData, model::kSmsListSize> PresetSms;
};
struct FmChannelStaging {
  std::array<model::FMData, model::kFmMemoryCount> FmChannels;
};
StagingWrite<RadioIdStaging> StagedRadioIds();
StagingWrite<AddressBookStaging> StagedAddressBook();
StagingWrite<PresetMessageStaging> StagedPresetMessages();
StagingWrite<FmChannelStaging> StagedFmChannels();
// Their resets: every record numbered n and out of use; radio IDs emptied
// whole; address-book texts blank; preset messages in slot n - 1; FM channels
// not scanned.
void ResetStagedRadioIds(StagedRows rows);
void ResetStagedAddressBook(StagedRows rows);
void ResetStagedPresetMessages(StagedRows rows);
void ResetStagedFmChannels(StagedRows rows);

CsvKindOps RadioIdCsvOps();
CsvKindOps AddressBookCsvOps();
CsvKindOps PresetMessageCsvOps();
CsvKindOps FmChannelCsvOps();
// Their whole rows: kinds 1, 4, 6 and 7.
CsvKindRow RadioIdKindRow();
CsvKindRow AddressBookKindRow();
CsvKindRow PresetMessageKindRow();
CsvKindRow FmChannelKindRow();

// The radio IDs to the merge: the index of their names is dropped after
// their steps.
inline constexpr MergeKind kRadioIdList{"radio IDs"};

// The radio IDs' finder in a merge, as model::FindRadioIdByName: the first
// radio ID in use of that name, else the first in use, else def; `matched`,
// when given, tells whether the name was found. From an index built on first use.
int16_t FindRadioIdByName(ImportMerge& run, QByteArrayView name, int16_t def,
                          bool* matched = nullptr);

}  // namespace lists
