// Harnesses of the files a user or a crash can leave damaged outside the
// radio's own data: the sister models' data files through File/Open and the
// files the start-up reads.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include "datafile/file_version.h"
#include "datafile/model_hooks.h"
#include "datafile/rdt_container.h"
#include "fuzz/fuzz_shared.h"
#include "fuzz/fuzz_targets.h"
#include "image/comm_data.h"
#include "image/converter_hooks.h"
#include "link/link_state.h"
#include "link/transfer_hooks.h"
#include "lists/list_settings.h"
#include "model/channel_template.h"
#include "model/data_file_hooks.h"
#include "model/edition.h"
#include "model/grid_observer.h"
#include "model/lang_text.h"
#include "model/list_kind.h"
#include "model/list_options.h"
#include "model/model_globals.h"
#include "model/new_data.h"
#include "platform/ini_file.h"
#include "platform/program_paths.h"
#include "shell/program_settings.h"
#include "shell/shell_state.h"
#include "shell/startup.h"
#include "shell/window_geometry.h"
#include "shell/window_tables.h"
#include "sistermodels/sister_load.h"

namespace fuzz {

using shared::Notifier;
using shared::Path;
using shared::Texts;

// --- Sister-model files -----------------------------------------------------

std::string SisterFileInput(const uint8_t* data, size_t size) {
  shared::StartFromNewData();
  // The import as the program installs it, for this input only: the other
  // harnesses see File/Open without it.
  struct SisterImportInstalled {
    datafile::SisterModelImport kept = datafile::SisterImport();
    SisterImportInstalled() { sistermodels::InstallSisterModelImport(); }
    ~SisterImportInstalled() { datafile::SisterImport() = kept; }
  } installed;
  const QString previous = Path("previous.rdt");
  model::DataState().CurFileName = previous;
  model::DataState().IsUnsavedData = false;
  const QString input = Path("sister.rdt");
  if (!shared::WriteAll(
          input, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))))
    return "the input could not be written";

  const model::DataSet& newData = shared::NewData();
  int16_t quiet = -1;
  const int16_t opened = datafile::OpenDataFileAt(input, quiet);
  if (opened == 0) {
    // A refused file changes nothing, and the user is told.
    if (Notifier().Texts().isEmpty()) return "a refused file shows no message";
    if (std::memcmp(&model::Working(), &newData, sizeof newData) != 0)
      return "a refused file changed the working data";
    if (std::memcmp(&model::FileImage(), &newData, sizeof newData) != 0)
      return "a refused file changed the file-image set";
    if (model::DataState().CurFileName != previous || model::DataState().IsUnsavedData)
      return "a refused file changed the file name: " +
             model::DataState().CurFileName.toStdString();
    return {};
  }
  shared::MarkSetsChanged();
  // A sister model's file is imported under a name of its own, which the
  // next Save asks about; edition A's own file is the current file.
  const QString imported = Path("sister_VendraE.rdt");
  const QString& name = model::DataState().CurFileName;
  if (name != input && name != imported)
    return "the opened data have a name of neither kind: " + name.toStdString();
  if (model::DataState().IsUnsavedData != (name == imported))
    return name == imported ? "imported data do not ask for a name"
                            : "the opened data count as unsaved";
  if (std::string failure = shared::BuildsAWriteImage(); !failure.empty()) return failure;
  return shared::SavesAndReopens(datafile::IsVersionTag(QString::fromLatin1(
      reinterpret_cast<const char*>(data), static_cast<qsizetype>(std::min<size_t>(size, 5)))));
}

// --- The start-up's files ---------------------------------------------------

namespace {

// The files of one start-up input, in this order; the input's parts are
// separated by kPartSeparator, and a part the input does not reach is a file
// that does not exist.
enum StartupFile {
  kDefaultIni,
  kMySetup,
  kSettingIni,
  kInitExt,
  kWindowSettings,
  kLanguageFile,
  kTestData,
  kStartupFileCount
};
constexpr char kPartSeparator[] = "\n--file--\n";

// The available area of the screen the main window opens on.
const QRect kScreen(0, 0, 1280, 1000);

// The program folder of the start-up runs: the shipped language files and
// "mysetup.ini", copied once, one of which an input replaces while it runs.
struct StartupFolders {
  QTemporaryDir program;
  QTemporaryDir user;
  StartupFolders() {
    const QDir shipped(QStringLiteral(VENDRA_SOURCE_DIR "/resources"));
    const QDir to(program.path());
    for (const QString& relative :
         {QStringLiteral("mysetup.ini"), QStringLiteral("language/english.ini"),
          QStringLiteral("language/chinese.ini"), QStringLiteral("language/Tchinese.ini"),
          QStringLiteral("language/brenlow/english.ini"),
          QStringLiteral("language/brenlow/chinese.ini"),
          QStringLiteral("language/brenlow/Tchinese.ini")}) {
      to.mkpath(QFileInfo(to.filePath(relative)).path());
      QFile::copy(shipped.filePath(relative), to.filePath(relative));
    }
  }
};

StartupFolders& Folders() {
  static StartupFolders folders;
  return folders;
}

// What the start-up sets for the whole run and the other harnesses rely on;
// put back when the start-up's check ends.
class StartupScope {
 public:
  StartupScope()
      : programFolder_(platform::ProgramPaths::ProgramFolder()),
        userFolder_(platform::ProgramPaths::UserFolder()),
        startup_(shell::Startup()),
        fileShell_(datafile::Shell()),
        sister_(datafile::SisterImport()),
        dataFileHooks_(model::DataFileHooksTable()),
        converters_(image::ConverterHooksTable()),
        link_(radiolink::Hooks()),
        gridObserver_(model::CurrentGridObserver()),
        channelTemplate_(model::ChannelTemplate()),
        listOptions_(model::ListOpts()),
        shellState_(shell::State()),
        comPort_(radiolink::Link().comPort),
        languageIndex_(model::Globals().LanguageIndex) {
    std::copy(std::begin(image::State().TransferSelection),
              std::end(image::State().TransferSelection), transferSelection_);
  }
  ~StartupScope() {
    platform::ProgramPaths::SetProgramFolder(programFolder_);
    platform::ProgramPaths::SetUserFolder(userFolder_);
    shell::Startup() = startup_;
    datafile::Shell() = fileShell_;
    datafile::SisterImport() = sister_;
    model::DataFileHooksTable() = dataFileHooks_;
    image::ConverterHooksTable() = converters_;
    radiolink::Hooks() = link_;
    model::SetGridObserver(gridObserver_);
    model::ChannelTemplate() = channelTemplate_;
    model::ListOpts() = listOptions_;
    shell::State() = shellState_;
    radiolink::Link().comPort = comPort_;
    std::copy(std::begin(transferSelection_), std::end(transferSelection_),
              std::begin(image::State().TransferSelection));
    model::SetLanguageIndex(languageIndex_);
    model::ClearLanguageCache();
  }
  StartupScope(const StartupScope&) = delete;
  StartupScope& operator=(const StartupScope&) = delete;

 private:
  QString programFolder_;
  QString userFolder_;
  shell::StartupSeams startup_;
  datafile::ShellHooks fileShell_;
  datafile::SisterModelImport sister_;
  model::DataFileHooks dataFileHooks_;
  image::ConverterHooks converters_;
  radiolink::TransferHooks link_;
  model::GridObserver* gridObserver_;
  model::CHData channelTemplate_;
  model::ListOptions listOptions_;
  shell::ShellState shellState_;
  QString comPort_;
  int16_t languageIndex_;
  int16_t transferSelection_[2];
};

// The start-up over the input's files, then what must hold of the program it
// leaves: the main window on the screen, the keys it wrote read back, and
// new data (whose channels come from the template) that build a write image
// and save. `newData` is the edition's new data from the shipped files.
std::string RunStartup(const std::vector<QByteArray>& parts, uint8_t choice) {
  StartupScope scope;
  StartupFolders& folders = Folders();
  QDir user(folders.user.path());
  for (const QString& name : user.entryList(QDir::Files | QDir::Hidden)) user.remove(name);
  platform::ProgramPaths::SetProgramFolder(folders.program.path());
  platform::ProgramPaths::SetUserFolder(folders.user.path());
  model::ClearLanguageCache();

  // The language file the input damages, and what it held before.
  static const char* const kLocales[] = {"en_US", "zh_CN", "zh_TW", "de_DE"};
  const QString locale = QLatin1String(kLocales[(choice >> 1) & 3]);
  const bool overlay = (choice & 8) && !model::Edition().languageOverlayFolder.isEmpty();
  const QString languageName =
      QStringLiteral("language/") +
      (overlay ? model::Edition().languageOverlayFolder + u'/' : QString()) +
      model::LanguageFileName(locale == QStringLiteral("zh_CN")   ? 2
                              : locale == QStringLiteral("zh_TW") ? 3
                                                                  : 1);
  const QString languagePath = platform::ProgramPaths::ShippedFile(languageName);
  const QByteArray shippedLanguage = shared::ReadAll(languagePath);
  struct PutBack {
    QString path;
    QByteArray bytes;
    ~PutBack() { shared::WriteAll(path, bytes); }
  } putBack{languagePath, shippedLanguage};

  const QString windowSettings = shell::WindowSettingsPath();
  const QString paths[kStartupFileCount] = {user.filePath(QStringLiteral("Default.ini")),
                                            user.filePath(QStringLiteral("mysetup.ini")),
                                            shell::SettingIniPath(),
                                            user.filePath(QStringLiteral("Init.EXT")),
                                            windowSettings,
                                            languagePath,
                                            user.filePath(QStringLiteral("TestData.ini"))};
  for (size_t i = 0; i < kStartupFileCount; ++i) {
    if (i < parts.size()) {
      if (!shared::WriteAll(paths[i], parts[i])) return "the input could not be written";
    } else if (i == kLanguageFile) {
      QFile::remove(paths[i]);
    }
  }

  shell::StartupSeams& seams = shell::Startup();
  seams.LoadExtendedFlags = &lists::LoadExtendedFlags;
  seams.ShowFirstRunDialog = {};
  if (choice & 16) seams.ShowFirstRunDialog = [] { lists::ToolModeRules::CommandOK(true); };
  std::optional<shell::WindowPlacement> shown;
  size_t treeNodes = 0;
  seams.ShowMainWindow = [&shown, &treeNodes] {
    // What the main window's set-up takes of the files: its place, the
    // tree's captions and the grids' columns.
    const std::optional<QRect> stored =
        shell::StoredWindowGeometry(shell::WindowSettingsPath(), 96, 120, kScreen);
    shown = shell::PlaceWindow(stored, kScreen, QMargins(8, 40, 8, 8));
    treeNodes = shell::Seams().BuildTree().size();
    for (int16_t kind = 0; kind < model::kListKindCount; ++kind)
      shell::Seams().GridColumnWidths(kind);
  };
  Notifier().Clear();
  shell::Main({locale, QStringList{QStringLiteral("ttyS0")}});
  shared::MarkSetsChanged();

  if (!shown) return "the start-up did not show the main window";
  if (treeNodes < 2) return "the main window's tree is empty";
  const QRect& window = shown->geometry;
  if (window.width() < 1 || window.height() < 1 || window.left() < kScreen.left() ||
      window.top() < kScreen.top() || window.left() + window.width() + 16 > kScreen.width() ||
      window.top() + window.height() + 48 > kScreen.height())
    return "the main window does not lie on the screen: " + std::to_string(window.left()) + "," +
           std::to_string(window.top()) + " " + std::to_string(window.width()) + "x" +
           std::to_string(window.height());
  // What the start-up wrote reads back as written.
  const QString mySetup = platform::ProgramPaths::MySetupPath();
  if (platform::IniRead(mySetup, QStringLiteral("language"), QStringLiteral("comPort")) !=
      radiolink::Link().comPort)
    return "the port written does not read back";
  if ((choice & 16) && shell::ReadMySetup().IsFirstRun)
    return "the first run is not over after its dialog";
  // Texts come from whatever the language files held, at most 254 characters.
  for (int id : {99113, 2012, 98960, 1001})
    if (model::LangText(id).size() > 254) return "a text is longer than a text can be";
  // The program's data are new data made from the template (or the last
  // file): they go to the radio and save.
  Notifier().Clear();
  if (std::string failure = shared::BuildsAWriteImage(); !failure.empty()) return failure;
  return shared::SavesAndReopens(true);
}

}  // namespace

std::string StartupFilesInput(const uint8_t* data, size_t size) {
  // Byte 0: bit 0 Brenlow; bits 1-2 the locale (English, Simplified and
  // Traditional Chinese, another); bit 3 the damaged language file is
  // Brenlow's own texts; bit 4 the first-run dialog answers. Then the files.
  if (size < 1) return {};
  const uint8_t choice = data[0];
  const QByteArray rest(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
  std::vector<QByteArray> parts;
  const QByteArray separator(kPartSeparator);
  for (qsizetype at = 0;;) {
    const qsizetype next = rest.indexOf(separator, at);
    parts.push_back(rest.mid(at, next < 0 ? -1 : next - at));
    if (next < 0 || parts.size() == kStartupFileCount) break;
    at = next + separator.size();
  }
  if (choice & 1)
    return shared::UnderBrenlow([&](const model::DataSet&, const model::ModelGlobals&) {
      return RunStartup(parts, choice);
    });
  shared::StartFromNewData();
  return RunStartup(parts, choice);
}

std::string StartupSeed(uint8_t choice, const std::vector<QByteArray>& files) {
  QByteArray out(1, static_cast<char>(choice));
  for (size_t i = 0; i < files.size(); ++i) {
    if (i > 0) out += kPartSeparator;
    out += files[i];
  }
  return out.toStdString();
}

}  // namespace fuzz
