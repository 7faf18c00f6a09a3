#include "lists/runs/csv_kind_table.h"

#include <algorithm>

#include "lists/import/import_merge.h"
#include "lists/kinds/csv_channels.h"
#include "lists/kinds/csv_contacts.h"
#include "lists/kinds/csv_group_lists.h"
#include "lists/kinds/csv_one_keys.h"
#include "lists/kinds/csv_scan_lists.h"
#include "lists/kinds/csv_signalling.h"
#include "lists/kinds/csv_simple_lists.h"
#include "lists/kinds/csv_zones.h"
#include "lists/kinds/import_staging.h"
#include "model/lang_text.h"
#include "model/list_kind.h"
#include "model/record_parts.h"

namespace lists {

namespace {

CsvListKindTable& TableInForce() {
  static CsvListKindTable table = EditionACsvKinds();
  return table;
}

// The grid of an edition-A kind: kinds 0 to 5 are list kinds 0 to 5; preset
// messages, FM channels, RX group lists and the DMR ID list have grids of
// their own; the signalling and one-key lists have none.
int16_t EditionAGridKind(int kind) {
  switch (kind) {
    case 6:
      return model::kListPresetSms;
    case 7:
      return model::kListFmChannels;
    case 8:
      return model::kListGroupLists;
    case 15:
      return model::kListDmrIds;
    default:
      return kind <= model::kListContacts ? static_cast<int16_t>(kind) : int16_t{-1};
  }
}

}  // namespace

void SetCsvKinds(CsvListKindTable table) { TableInForce() = std::move(table); }

CsvListKindTable EditionACsvKinds() {
  struct Fixed {
    int32_t capacity;
    int16_t entries, entriesSameName, newer, newerSameName, nameWidth;
  };
  // Kinds 0 to 15: channels, radio IDs, zones, scan lists, address book,
  // digital contacts, preset messages, FM channels, RX group lists, 5-tone,
  // 2-tone and DTMF codes, quick calls, status messages, one-key operations
  // and the DMR ID list.
  static constexpr Fixed kFixed[] = {
      {4002, 38, 39, 0, 0, 16},  {250, 3, 3, 0, 0, 16}, {250, 5, 17, 0, 0, 16},
      {250, 12, 24, 0, 0, 16},   {128, 3, 3, 0, 0, 0},  {10000, 10, 10, 0, 0, 16},
      {100, 2, 2, 0, 0, 0},      {100, 3, 3, 0, 0, 0},  {250, 3, 4, 16, 30, 0},
      {100, 5, 5, 0, 0, 0},      {24, 4, 4, 0, 0, 0},   {16, 2, 2, 0, 0, 0},
      {4, 3, 3, 0, 0, 0},        {32, 2, 2, 0, 0, 0},   {18, 8, 9, 0, 0, 0},
      {160000, 10, 10, 0, 0, 16}};
  // The buttons' access keys by kind (a letter of the English name); the
  // list-set, run and Close buttons have A, I or E, and C.
  static constexpr char kAccessKeys[] = "HRZSBGPFX52TQUOM";
  static_assert(std::size(kAccessKeys) == std::size(kFixed) + 1);
  std::vector<CsvKindRow> rows;
  for (int k = 0; k < static_cast<int>(std::size(kFixed)); ++k) {
    const Fixed& f = kFixed[k];
    rows.push_back({.capacity = f.capacity,
                    .mapEntries = f.entries,
                    .mapEntriesSameName = f.entriesSameName,
                    .newerLayoutEntries = f.newer,
                    .newerLayoutEntriesSameName = f.newerSameName,
                    .nameWidth = f.nameWidth,
                    .nameTextId = 29110 + k,
                    .accessKey = kAccessKeys[k],
                    .gridKind = EditionAGridKind(k),
                    // One-key operations are named by key; kind 15 is the DMR ID list.
                    .rowNumbering = k == 14 ? RowNumbering::KeyName : RowNumbering::Number,
                    .dmrIdList = k == 15,
                    .ops = {.ClearStagingList = &ClearEditionAStaging},
                    .merge = EditionAImportMerge()});
  }
  // The columns of each kind.
  rows[0].ops = ChannelCsvOps();
  rows[1].ops = RadioIdCsvOps();
  rows[2].ops = ZoneCsvOps();
  rows[3].ops = ScanListCsvOps();
  rows[4].ops = AddressBookCsvOps();
  rows[5].ops = ContactCsvOps(ContactList::Contacts);
  rows[6].ops = PresetMessageCsvOps();
  rows[7].ops = FmChannelCsvOps();
  rows[8].ops = GroupListCsvOps();
  rows[9].ops = FiveToneCsvOps();
  rows[10].ops = TwoToneCsvOps();
  rows[11].ops = DtmfCsvOps();
  rows[12].ops = QuickCallCsvOps();
  rows[13].ops = StatusMessageCsvOps();
  rows[14].ops = OneKeyCsvOps();
  rows[15].ops = ContactCsvOps(ContactList::DmrIds);
  for (CsvKindRow& row : rows) {
    row.ops.ClearStagingRow = &ClearEditionAStagingRow;
    row.keyColumn = KeyColumnOf(row.ops.columns);
  }
  // The quick calls and status messages are no list of their own there.
  static constexpr int kParts[] = {model::kPartChannels,
                                   model::kPartRadioIds,
                                   model::kPartZones,
                                   model::kPartScanLists,
                                   model::kPartAddressBook,
                                   model::kPartContacts,
                                   model::kPartPresetMessages,
                                   model::kPartFmChannels,
                                   model::kPartGroupLists,
                                   model::kPartTone5,
                                   model::kPartTone2,
                                   model::kPartDtmf,
                                   0,
                                   0,
                                   model::kPartOneTouch,
                                   model::kPartDmrIds};
  for (size_t k = 0; k < rows.size(); ++k) rows[k].recordPart = kParts[k];
  return CsvListKindTable(std::move(rows));
}

const CsvListKindTable& CsvKinds() { return TableInForce(); }

int32_t GetCsvListCapacity(int kind) { return CsvKinds().Capacity(kind); }

QString CsvKindName(int kind) { return CsvKinds().Name(kind); }

}  // namespace lists
