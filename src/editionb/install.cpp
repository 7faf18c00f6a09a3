#include "editionb/install.h"

#include "datafile/file_version.h"
#include "editionb/change_test_b.h"
#include "editionb/channel_form_b.h"
#include "editionb/dcf_file_b.h"
#include "editionb/dtmf_dialog_b.h"
#include "editionb/field_captions_b.h"
#include "editionb/friend_result_b.h"
#include "editionb/list_kinds_b.h"
#include "editionb/new_data_b.h"
#include "editionb/option_catalogue_b.h"
#include "editionb/payload_reader_b.h"
#include "editionb/payload_writer_b.h"
#include "editionb/read_passes_b.h"
#include "editionb/reference_upkeep.h"
#include "editionb/row_render_b.h"
#include "editionb/settings_image_b.h"
#include "editionb/std_to_b.h"
#include "editionb/tone5_dialog_b.h"
#include "editors/seams.h"
#include "image/seams.h"
#include "model/seams.h"
#include "settings/option_catalogue.h"

namespace editionb {

model::EditionParams EditionBParams() {
  model::EditionParams p;
  p.productWord = QStringLiteral("Brenla");
  // The file-image header holds "Brenla" and two blanks.
  p.headerModelPad = ' ';
  p.programName = QStringLiteral("Brenlow");
  p.fileVersion = QStringLiteral("V1244");
  p.acceptedFileVersions = model::EditionAParams().acceptedFileVersions;
  p.acceptedFileVersions.append(QStringLiteral("V1244"));
  // The digital contact list can be reordered too.
  p.movableListKinds = {0, 2, 5};
  p.csvListKindCount = 19;
  p.languageOverlayFolder = QStringLiteral("brenlow");
  p.isEditionB = true;
  return p;
}

int IsFileData_Ver() { return datafile::CheckFileVersionAgainst(EditionBParams()); }

void Install() {
  model::SetEdition(EditionBParams());
  // The model: new data, the stored channel form, the factory template and
  // the reference upkeep. SetChannelTemplateDefaults and UpdateRefsAfterSwap
  // stay the shared procedures.
  model::ModelSeams& modelSeams = model::Seams();
  modelSeams.InitDTMFData = &editionb::InitDTMFData;
  modelSeams.Init5ToneData = &editionb::Init5ToneData;
  modelSeams.InitRadioIds = &editionb::InitRadioIds;
  modelSeams.SetFactoryChannelFields = &editionb::SetFactoryChannelFields;
  modelSeams.StoreChannelRecord = &editionb::StoreChannelRecord;
  modelSeams.LoadChannelRecord = &editionb::LoadChannelRecord;
  modelSeams.UpdateChannelScanRefs = &editionb::UpdateChannelScanRefs;
  modelSeams.UpdateChannelSignalRefs = &editionb::UpdateChannelSignalRefs;
  modelSeams.FindZoneByName = &editionb::FindZoneByName;
  modelSeams.InitOptionData = &editionb::InitOptionData;
  // The contact and DMR ID list grids in edition B's column order.
  modelSeams.RenderListRow = &editionb::RenderListRow;
  modelSeams.GridColumnTexts = &editionb::GridColumnTexts;
  // The fields by the captions of Brenlow's windows.
  modelSeams.FieldCaptions = &editionb::FieldCaptions;
  // The memory image: the general-settings block and the marking of a
  // read's passes.
  image::ImageSeams& imageSeams = image::Seams();
  imageSeams.SetCommDataByOption = &editionb::SetCommDataByOption;
  imageSeams.GetOptionFromCommData = &editionb::GetOptionFromCommData;
  imageSeams.MarkFixedBlocks = &editionb::MarkFixedBlocks;
  imageSeams.MarkUsedRecordBlocks = &editionb::MarkUsedRecordBlocks;
  // The data file: the version check, the change test, the payload writer
  // and reader, the open routing and the legacy file. The copies between the
  // two sets stay edition A's, with edition B's pad of the model word.
  datafile::DataFileSeams& fileSeams = datafile::Seams();
  fileSeams.IsFileData_Ver = &editionb::IsFileData_Ver;
  fileSeams.IsDataChanged = &editionb::IsDataChanged;
  fileSeams.BuildFileData = &editionb::BuildFileData;
  fileSeams.Get_FileData_Ver = &editionb::Get_FileData_Ver;
  fileSeams.OpenDataFile = &editionb::OpenDataFile;
  fileSeams.LoadDcfFile = &editionb::LoadDcfFile;
  fileSeams.ExportDcfFile = &editionb::ExportDcfFile;
  InstallImageConverters();
  // The standard tree: Brenlow's readers of the sections it keeps otherwise.
  InstallStdDispatchB();
  // The list import and export: nineteen kinds.
  InstallListImport();
  // The record editors: the friends list's search result.
  editors::Seams().FriendResultText = &editionb::FriendResultText;
  // The general settings dialog: Brenlow's table of settings.
  settings::Seams().optionCatalogue = &OptionCatalogueEditionB;
  // The DTMF dialog: the own-ID list beside the DTMF settings.
  signalling::DtmfSeams() = BrenlowDtmfSeams();
  // The 5-tone dialog: the own-ID list on its own tab, the own-ID settings kept.
  signalling::Tone5Seams() = Tone5SeamsEditionB();
}

}  // namespace editionb
