#include "editionb/list_kinds_b.h"

#include <iterator>

#include "editionb/csv_channels_b.h"
#include "editionb/csv_lists_b.h"
#include "editionb/import_resolve_b.h"
#include "editionb/import_staging_b.h"
#include "lists/files/list_settings.h"
#include "lists/import/import_merge.h"
#include "lists/kinds/csv_scan_lists.h"
#include "lists/kinds/csv_zones.h"
#include "model/record_parts.h"

namespace editionb {

lists::CsvListKindTable EditionBCsvKinds() {
  struct Fixed {
    int32_t capacity;
    int16_t entries, entriesSameName, nameWidth;
  };
  // Kinds 16 to 18: 5-tone own IDs, 2-tone decode entries, DTMF own IDs.
  static constexpr Fixed kAdded[] = {{250, 6, 6, 0}, {16, 5, 5, 0}, {250, 4, 4, 0}};
  static constexpr int kAddedParts[] = {model::kPartTone5OwnIds, model::kPartTone2Decodes,
                                        model::kPartDtmfOwnIds};
  // Their buttons' access keys, beside edition A's kinds' and the windows' own.
  static constexpr char kAccessKeys[] = "WDN";
  static_assert(std::size(kAccessKeys) == std::size(kAdded) + 1);
  const lists::CsvListKindTable shared = lists::EditionACsvKinds();
  std::vector<lists::CsvKindRow> rows;
  for (int k = 0; k < shared.Count(); ++k) rows.push_back(*shared.Row(k));
  for (int k = 0; k < static_cast<int>(std::size(kAdded)); ++k) {
    const Fixed& f = kAdded[k];
    rows.push_back({.capacity = f.capacity,
                    .mapEntries = f.entries,
                    .mapEntriesSameName = f.entriesSameName,
                    .nameWidth = f.nameWidth,
                    .nameTextId = 29126 + k,
                    .accessKey = kAccessKeys[k],
                    .recordPart = kAddedParts[k],
                    .ops = {},
                    .merge = {}});
  }
  // Channels carry eight scan-list columns; zones and scan lists name
  // channels by name, RX and TX, without their slot and colour code.
  rows[0].mapEntries = 48;
  rows[0].mapEntriesSameName = 49;
  rows[2].mapEntriesSameName = 11;
  rows[3].mapEntriesSameName = 18;
  rows[0].ops = ChannelCsvOpsB();
  rows[2].ops = lists::ZoneCsvOps(lists::SameNameCells::RxTx);
  rows[3].ops = lists::ScanListCsvOps(lists::SameNameCells::RxTx);
  // Contacts and DMR IDs under edition B's header texts; the three lists it adds.
  rows[5].ops = ContactCsvOpsB(lists::ContactList::Contacts);
  rows[15].ops = ContactCsvOpsB(lists::ContactList::DmrIds);
  rows[16].ops = Tone5OwnIdCsvOps();
  rows[17].ops = Tone2DecodeCsvOps();
  rows[18].ops = DtmfOwnIdCsvOps();
  rows[1].shownOnImport = false;
  rows[1].readFromListSet = false;
  for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
    lists::CsvKindRow& row = rows[static_cast<size_t>(k)];
    row.ops.ClearStagingList = &ClearStagingListB;
    row.ops.ClearStagingRow = &ClearStagingRowB;
    row.keyColumn = lists::KeyColumnOf(row.ops.columns);
    row.merge = EditionBImportMerge(k);
  }
  return lists::CsvListKindTable(std::move(rows));
}

void InstallListImport() {
  lists::SetCsvKinds(EditionBCsvKinds());
  lists::ImportMergeParams& params = lists::MergeParams();
  params.matchSlotAndColourCode = false;
  params.channelScanList = false;
  // The optional-columns dialog names the columns of Brenlow's contact grid:
  // City, call sign, state, country and remarks, headed there by these texts.
  lists::ExtendedColumnsRules::SetCaptionIds(kExtendedColumnCaptionIdsB);
}

}  // namespace editionb
