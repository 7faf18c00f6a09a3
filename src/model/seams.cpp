/*
 * Holds the table of function pointers through which the model's replaceable procedures are
 * called. Seams() hands out the one shared table by reference, so an assignment to it or to a
 * member takes effect for later calls, while EditionAModelSeams() builds a fresh copy each time.
 */
#include "model/seams.h"

#include "model/channel_record_form.h"
#include "model/channel_template.h"
#include "model/field_captions.h"
#include "model/integrity.h"
#include "model/list_init.h"
#include "model/lookups.h"
#include "model/row_render.h"
#include "model/settings_init.h"

namespace model {

// Designated initialisers must follow the order in which ModelSeams declares its members. A member
// left out would be a null pointer, and the first call through it would fail, so a new seam needs
// its line here.
ModelSeams EditionAModelSeams() {
  return ModelSeams{
      .ClearChannels = &ClearChannelsEditionA,
      .InitRadioIds = &InitRadioIdsEditionA,
      .InitZones = &InitZonesEditionA,
      .InitScanLists = &InitScanListsEditionA,
      .InitAddressBook = &InitAddressBookEditionA,
      .InitContacts = &InitContactsEditionA,
      .InitSpareLists = &InitSpareListsEditionA,
      .InitSmsLists = &InitSmsListsEditionA,
      .InitFmChannels = &InitFmChannelsEditionA,
      .InitRecordList = &InitRecordListEditionA,
      .InitGroupLists = &InitGroupListsEditionA,
      .InitEncryptionKeys = &InitEncryptionKeysEditionA,
      .InitAutoRepFreqs = &InitAutoRepFreqsEditionA,
      .SetHeaderModel = &SetHeaderModelEditionA,
      .Init5ToneData = &Init5ToneDataEditionA,
      .InitDTMFData = &InitDTMFDataEditionA,
      .Init2ToneData = &Init2ToneDataEditionA,
      .InitOptionData = &InitOptionDataEditionA,
      .InitAlertData = &InitAlertDataEditionA,
      .InitOneKeyData = &InitOneKeyDataEditionA,
      .SetChannelTemplateDefaults = &SetChannelTemplateDefaultsEditionA,
      .SetFactoryChannelFields = &SetFactoryChannelFieldsEditionA,
      .StoreChannelRecord = &StoreChannelRecordEditionA,
      .LoadChannelRecord = &LoadChannelRecordEditionA,
      .RenderListRow = &RenderListRowEditionA,
      .GridColumnTexts = &GridColumnTextsEditionA,
      .UpdateChannelScanRefs = &UpdateChannelScanRefsEditionA,
      .UpdateChannelSignalRefs = &UpdateChannelSignalRefsEditionA,
      .UpdateRefsAfterSwap = &UpdateRefsAfterSwapEditionA,
      .FindZoneByName = &FindZoneByNameEditionA,
      .FieldCaptions = &FieldCaptionsEditionA,
  };
}

ModelSeams& Seams() {
  // Built on the first call, so it is ready even for code that runs during static initialisation.
  // Only this construction is guarded against concurrent threads, not later changes to the table.
  static ModelSeams seams = EditionAModelSeams();
  return seams;
}

}  // namespace model
