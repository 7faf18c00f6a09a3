#include "editionb/list_kinds_b.h"

#include "editionb/csv_channels_b.h"
#include "editionb/csv_lists_b.h"
#include "lists/kinds/csv_one_keys.h"
#include "lists/merge/import_merge.h"
#include "lists/runs/list_setting_dialogs.h"

namespace editionb {

// Each kind's file hands over its whole row; the quick calls and one-key
// operations are edition A's rows.
lists::CsvListKindTable EditionBCsvKinds() {
  return lists::CsvListKindTable({
      ChannelKindRowB(),          // 0
      RadioIdKindRowB(),          // 1
      ZoneKindRowB(),             // 2
      ScanListKindRowB(),         // 3
      AddressBookKindRowB(),      // 4
      ContactKindRowB(),          // 5
      PresetMessageKindRowB(),    // 6
      FmChannelKindRowB(),        // 7
      GroupListKindRowB(),        // 8
      FiveToneKindRowB(),         // 9
      TwoToneKindRowB(),          // 10
      DtmfKindRowB(),             // 11
      lists::QuickCallKindRow(),  // 12
      StatusMessageKindRowB(),    // 13
      lists::OneKeyKindRow(),     // 14
      DmrIdKindRowB(),            // 15
      Tone5OwnIdKindRow(),        // 16
      Tone2DecodeKindRow(),       // 17
      DtmfOwnIdKindRow(),         // 18
  });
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
