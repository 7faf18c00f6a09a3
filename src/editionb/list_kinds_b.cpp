#include "editionb/list_kinds_b.h"

#include "editionb/csv_channels_b.h"
#include "editionb/csv_lists_b.h"
#include "editionb/import_staging_b.h"
#include "lists/kinds/csv_group_lists.h"
#include "lists/kinds/csv_one_keys.h"
#include "lists/kinds/csv_signalling.h"
#include "lists/kinds/csv_simple_lists.h"
#include "lists/kinds/import_staging.h"
#include "lists/kinds/list_merge.h"
#include "lists/runs/list_setting_dialogs.h"

namespace editionb {

// Each kind's file hands over its whole row; the others are edition A's rows
// with edition B's staging lists.
lists::CsvListKindTable EditionBCsvKinds() {
  return lists::CsvListKindTable({
      ChannelKindRowB(),                                              // 0
      RadioIdKindRowB(),                                              // 1
      ZoneKindRowB(),                                                 // 2
      ScanListKindRowB(),                                             // 3
      StagedB<&ResetAddressBookB>(lists::AddressBookKindRow()),       // 4
      ContactKindRowB(),                                              // 5
      StagedB<&ResetPresetMessagesB>(lists::PresetMessageKindRow()),  // 6
      StagedB<&ResetFmChannelsB>(lists::FmChannelKindRow()),          // 7
      StagedB<&ResetGroupListsB>(lists::GroupListKindRow()),          // 8
      StagedB<&ResetFiveToneCodesB>(lists::FiveToneKindRow()),        // 9
      StagedB<&ResetTwoToneCodesB>(lists::TwoToneKindRow()),          // 10
      StagedB<&ResetDtmfCodesB>(lists::DtmfKindRow()),                // 11
      lists::QuickCallKindRow(),                                      // 12
      StagedB<&ResetStatusMessagesB>(lists::StatusMessageKindRow()),  // 13
      lists::OneKeyKindRow(),                                         // 14
      DmrIdKindRowB(),                                                // 15
      Tone5OwnIdKindRow(),                                            // 16
      Tone2DecodeKindRow(),                                           // 17
      DtmfOwnIdKindRow(),                                             // 18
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
