#include "shell/subsystem_hooks.h"

#include "datafile/model_hooks.h"
#include "datafile/radio_read_fit.h"
#include "datafile/rdt_container.h"
#include "image/comm_data.h"
#include "image/converter_hooks.h"
#include "image/identity_block.h"
#include "image/whole_image.h"
#include "link/boot_picture.h"
#include "link/comm_log.h"
#include "link/factory_export.h"
#include "link/link_state.h"
#include "link/transfer_hooks.h"
#include "lists/files/list_settings.h"
#include "model/data_set.h"
#include "model/grid_observer.h"
#include "model/list_positions.h"
#include "model/new_data.h"
#include "shell/grid_model.h"
#include "shell/main_view.h"
#include "sistermodels/sister_load.h"

namespace shell {

namespace {

// The list fix-ups and the record editors announce the grids and rows they
// changed; the shell draws them again.
class GridRedraws : public model::GridObserver {
 public:
  void ReShowGrid(int16_t kind) override { ReShow_GridData(kind); }
  void RenderGridRow(int16_t kind, int32_t row) override { Grid(kind).RenderRow(row); }
};

}  // namespace

void InstallSubsystemHooks() {
  datafile::InstallModelHooks();
  // Files of the two sister models open through their import.
  sistermodels::InstallSisterModelImport();
  datafile::Shell().ShowListByData = &ShowListByData;
  datafile::Shell().SetCaption = &SetCaption;
  static GridRedraws redraws;
  model::SetGridObserver(&redraws);

  image::ConverterHooks& converters = image::ConverterHooksTable();
  converters.LogEnabled = &radiolink::LogEnabled;
  converters.AddLogText = &radiolink::AddLogText;
  // The factory export collects the texts of the channels the converter marks.
  converters.AddEpmChannelTexts = &radiolink::AddEpmChannelTexts;

  radiolink::TransferHooks& link = radiolink::Hooks();
  // The band and the lists are taken together into a scratch copy, so that a
  // radio whose image cannot be converted leaves the user's data untouched.
  link.GetModel = [](int16_t band, const QString& bandText) {
    image::ParseCommDataIntoWorking(band, bandText);
  };
  link.ParseCommData = [] {};
  link.FitReadData = [] { return datafile::FitRadioReadData(model::Working()); };
  link.ShowListByData = &ShowListByData;
  // The identity window shows the band the radio reported in its reply.
  link.ParseIdentityBlock = [] {
    image::ParseIdentityBlock();
    image::Identity().Band_Index = radiolink::Link().RadioBandCode;
  };
  // A picture read becomes the boot picture.
  radiolink::InstallPictureSessionEnd();
}

void InitCoreData() {
  InstallSubsystemHooks();
  lists::LoadExtendedFlags();
  model::ResetListPositions();
  model::InitAllData();
  image::InitIdentityDefaults();
  image::InitEpmExportFlags();
}

}  // namespace shell
