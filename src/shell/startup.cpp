#include "shell/startup.h"

#include <QFileInfo>

#include "datafile/rdt_container.h"
#include "image/comm_data.h"
#include "image/identity_block.h"
#include "link/comm_log.h"
#include "link/link_state.h"
#include "link/port_settings.h"
#include "link/transfer.h"
#include "model/band.h"
#include "model/lang_text.h"
#include "model/list_options.h"
#include "model/list_positions.h"
#include "model/new_data.h"
#include "platform/notifier.h"
#include "shell/program_settings.h"
#include "shell/shell_state.h"
#include "shell/subsystem_hooks.h"

namespace shell {

StartupSeams& Startup() {
  static StartupSeams seams;
  return seams;
}

namespace {

void Run(const std::function<void()>& step) {
  if (step) step();
}

void OpenLastFile(const QString& path) {
  if (path.isEmpty() || !QFileInfo(path).isFile()) return;
  // The program's own last file opens without the completion box; a file
  // that fails leaves the data and the name as they were.
  int16_t quiet = -1;
  datafile::OpenDataFileAt(path, quiet);
}

}  // namespace

void Main(const StartupOptions& options) {
  InstallSubsystemHooks();
  image::InitEpmExportFlags();
  model::ListOpts().ExtendedColumnFlags.fill(0);
  Run(Startup().LoadExtendedFlags);

  radiolink::SetLogEnabled(false);
  image::State().TransferSelection[image::kSelDigitalContactList] = 0;
  image::State().TransferSelection[image::kSelOtherData] = 1;
  State().SkipNewConfirmation = false;

  model::ChooseLanguageFromLocale(options.localeName);
  radiolink::Link().EnteredPassword.clear();
  model::InitModelGlobals();

  const MySetup setup = ReadMySetup();
  model::ListOpts().SameName = setup.SameName;
  radiolink::InitComPortAtStartup(options.presentPorts ? *options.presentPorts
                                                       : radiolink::ListComPorts());
  if (setup.IsFirstRun) {
    model::ListOpts().SameName = 0;
    if (Startup().ShowFirstRunDialog) {
      Startup().ShowFirstRunDialog();
      WriteMySetupValue(QStringLiteral("IsFirstRun"), QStringLiteral("0"));
    }
  }

  model::ResetListPositions();
  model::InitAllData();
  image::InitIdentityDefaults();
  ReadFactoryModeMarker();
  // The messages that need no answer wait until the main window shows, so that
  // they stand over it instead of alone on the screen; a question is asked at once.
  platform::Notifier& boxes = platform::CurrentNotifier();
  platform::RecordingNotifier held(boxes);
  {
    const platform::ScopedNotifier holding(&held);
    OpenLastFile(setup.LastFile);
  }
  State().ViewMenuFlags = ReadViewMenuFlags();
  Run(Startup().ShowMainWindow);
  held.ReplayTo(boxes);
}

QString PortNote() {
  const radiolink::LinkState& link = radiolink::Link();
  if (link.noStoredPort) {
    if (link.comPort.isEmpty()) return model::LangText(98033);
    return model::LangText(98032).arg(link.comPort);
  }
  if (link.absentStoredPort.isEmpty()) return {};
  if (link.comPort.isEmpty()) return model::LangText(98031).arg(link.absentStoredPort);
  return model::LangText(98030).arg(link.absentStoredPort, link.comPort);
}

void CloseProgram() {
  radiolink::CloseRadioPort();
  WriteViewMenuFlags(State().ViewMenuFlags);
}

}  // namespace shell
