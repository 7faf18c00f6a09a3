// Harnesses of the files the start-up reads, which a user or a crash can leave
// damaged outside the radio's own data: the start-up's settings and language
// files (startup_files), a band's default data file (band_default_file) and the
// last file opened again (last_file).
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "datafile/file_version.h"
#include "datafile/payload_fields.h"
#include "datafile/rdt_container.h"
#include "fuzz/common/shared.h"
#include "fuzz/common/shown_bytes.h"
#include "fuzz/data/known_inputs.h"
#include "fuzz/entries.h"
#include "fuzz/env/scratch_folder.h"
#include "fuzz/start/inputs.h"
#include "image/comm_data.h"
#include "image/converter_hooks.h"
#include "link/link_state.h"
#include "link/transfer_hooks.h"
#include "lists/files/list_settings.h"
#include "lists/runs/list_setting_dialogs.h"
#include "model/band.h"
#include "model/channel_record_form.h"
#include "model/channel_template.h"
#include "model/data_file_hooks.h"
#include "model/data_set.h"
#include "model/edition.h"
#include "model/grid_observer.h"
#include "model/lang_text.h"
#include "model/list_kind.h"
#include "model/list_options.h"
#include "model/model_globals.h"
#include "model/new_data.h"
#include "platform/ini_file.h"
#include "platform/program_paths.h"
#include "shell/file_commands.h"
#include "shell/program_settings.h"
#include "shell/shell_state.h"
#include "shell/small_dialogs.h"
#include "shell/startup.h"
#include "shell/window_geometry.h"
#include "shell/window_tables.h"
#include "sistermodels/sister_fields.h"

namespace fuzz {

using shared::Notifier;
using shared::Path;
using shared::Texts;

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
  QDir program{ScratchFolder(QStringLiteral("program"))};
  QDir user{ScratchFolder(QStringLiteral("user"))};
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

// The folders of a start-up run: the program folder's, with no band default
// data files, and an empty user folder, made the program's.
QDir UseStartupFolders() {
  StartupFolders& folders = Folders();
  QDir user(folders.user.path());
  for (const QString& name : user.entryList(QDir::Files | QDir::Hidden)) user.remove(name);
  QDir(QDir(folders.program.path()).filePath(QStringLiteral("Init"))).removeRecursively();
  platform::ProgramPaths::SetProgramFolder(folders.program.path());
  platform::ProgramPaths::SetUserFolder(folders.user.path());
  model::ClearLanguageCache();
  return user;
}

// What the main window's set-up took of the files: its place, and the size
// of the tree it built.
struct MainWindowSetUp {
  std::optional<shell::WindowPlacement> placement;
  size_t treeNodes = 0;
};

// The start-up as the program runs it in the locale given, the first-run
// dialog answered when `firstRunDialog`, and the main window set up but not
// shown. `afterHooks` runs once the start-up has put the subsystems' hooks in
// place, before new data are made.
MainWindowSetUp StartTheProgram(const QString& locale, bool firstRunDialog,
                                const std::function<void()>& afterHooks = {}) {
  // A program starts with empty data sets: nothing an earlier input left in
  // them reaches this start-up's new data (which keep some fields, such as
  // the 5-tone start and end codes' tones, as the data before held them).
  std::memset(static_cast<void*>(&model::Working()), 0, sizeof(model::DataSet));
  std::memset(static_cast<void*>(&model::FileImage()), 0, sizeof(model::DataSet));
  shell::StartupSeams& seams = shell::Startup();
  seams.LoadExtendedFlags = [afterHooks] {
    lists::LoadExtendedFlags();
    if (afterHooks) afterHooks();
  };
  seams.ShowFirstRunDialog = {};
  if (firstRunDialog) seams.ShowFirstRunDialog = [] { lists::ToolModeRules::CommandOK(true); };
  MainWindowSetUp setUp;
  seams.ShowMainWindow = [&setUp] {
    // What the main window's set-up takes of the files: its place, the
    // tree's captions and the grids' columns.
    const std::optional<QRect> stored =
        shell::StoredWindowGeometry(shell::WindowSettingsPath(), 96, 120, kScreen);
    setUp.placement = shell::PlaceWindow(stored, kScreen, QMargins(8, 40, 8, 8));
    setUp.treeNodes = shell::Seams().BuildTree().size();
    for (int16_t kind = 0; kind < model::kListKindCount; ++kind)
      shell::Seams().GridColumnWidths(kind);
  };
  Notifier().Clear();
  shell::Main({locale, QStringList{QStringLiteral("ttyS0")}});
  shared::MarkSetsChanged();
  return setUp;
}

// The main window was set up, with a tree, on the screen.
std::string ShownOnTheScreen(const MainWindowSetUp& setUp) {
  if (!setUp.placement) return "the start-up did not show the main window";
  if (setUp.treeNodes < 2) return "the main window's tree is empty";
  const QRect& window = setUp.placement->geometry;
  if (window.width() < 1 || window.height() < 1 || window.left() < kScreen.left() ||
      window.top() < kScreen.top() || window.left() + window.width() + 16 > kScreen.width() ||
      window.top() + window.height() + 48 > kScreen.height())
    return "the main window does not lie on the screen: " + std::to_string(window.left()) + "," +
           std::to_string(window.top()) + " " + std::to_string(window.width()) + "x" +
           std::to_string(window.height());
  return {};
}

// The program's data after the start-up and what followed it go to the radio,
// save and come back from the file.
std::string DataGoToTheRadioAndSave(const model::DataSet& newData, bool brenlow) {
  Notifier().Clear();
  if (std::string failure = shared::BuildsAWriteImage(); !failure.empty()) return failure;
  return shared::SavesAndReopens(newData, brenlow);
}

// --- What the start-up's files say, read here on their own ---------------------

// A key of an INI file's bytes as the profile rules read it, worked out here
// on its own. `judged` is false where the file says it in a way these rules
// leave open: a byte outside printable ASCII and the tab, or a line that opens
// a section without naming one. `value` is none where the file does not hold
// the key: the caller's default holds.
struct IniLookup {
  bool judged = true;
  std::optional<QByteArray> value;
};

// The rules: a byte-order mark at the start is no text; lines end at CR LF,
// CR or LF; "[name]" (blanks around either) opens a section, and the first
// section of that name (letter case aside) is the one read, up to the next
// section line; there, the first line "key = value" of the key (letter case
// and blanks around it aside), comments (";" or "#" first) aside; the value
// is the text after the first "=" without blanks at either end and without a
// pair of like quotes (" or ') around it, at most 511 characters.
IniLookup IniValue(QByteArray file, const char* section, const char* key) {
  if (file.startsWith("\xEF\xBB\xBF")) file.remove(0, 3);
  const bool plain = std::all_of(file.begin(), file.end(), [](char c) {
    const auto u = static_cast<uint8_t>(c);
    return (u >= 0x20 && u < 0x7F) || c == '\t' || c == '\r' || c == '\n';
  });
  if (!plain) return {false, {}};
  file.replace("\r\n", "\n").replace('\r', '\n');
  const QByteArray wantedSection = QByteArray(section).toLower();
  const QByteArray wantedKey = QByteArray(key).toLower();
  bool inSection = false;
  bool sectionRead = false;
  for (const QByteArray& line : file.split('\n')) {
    const QByteArray t = line.trimmed();
    if (t.startsWith('[')) {
      const qsizetype close = t.indexOf(']');
      const QByteArray name = close < 0 ? QByteArray() : t.mid(1, close - 1).trimmed();
      if (name.isEmpty()) return {false, {}};
      if (inSection) break;
      inSection = !sectionRead && name.toLower() == wantedSection;
      sectionRead = sectionRead || inSection;
      continue;
    }
    if (!inSection || t.isEmpty() || t.startsWith(';') || t.startsWith('#')) continue;
    const qsizetype eq = line.indexOf('=');
    if (eq < 0 || line.left(eq).trimmed().toLower() != wantedKey) continue;
    QByteArray value = line.mid(eq + 1).trimmed();
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
      value = value.mid(1, value.size() - 2);
    return {true, value.left(511)};
  }
  return {};
}

// A text's number by the one number rule: blanks (spaces, tabs), a sign,
// digits with at most one decimal point among them (one digit at least), an
// exponent of "E" or "e", a sign and digits, blanks; rounded half to even
// ("2.5" is 2, "3.5" is 4, "-0" is 0). None for any other text ("1,5", "1e",
// "0x10", ".") and for a value beyond 63 bits.
std::optional<long long> WholeNumberOf(const QByteArray& text) {
  static const QRegularExpression number(
      QStringLiteral("^[ \\t]*[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?[ \\t]*$"));
  if (!number.match(QString::fromLatin1(text)).hasMatch()) return std::nullopt;
  const double value = std::nearbyint(std::strtod(text.constData(), nullptr));
  if (!std::isfinite(value) || std::fabs(value) > 9e18) return std::nullopt;
  return static_cast<long long>(value);
}

// A setting's number: the default for no text, for a text that is no number
// and for a number beyond 16 bits.
std::optional<int16_t> SettingNumberOf(const IniLookup& lookup, int16_t def) {
  if (!lookup.judged) return std::nullopt;
  if (!lookup.value) return def;
  const std::optional<long long> value = WholeNumberOf(*lookup.value);
  if (!value || *value < INT16_MIN || *value > INT16_MAX) return def;
  return static_cast<int16_t>(*value);
}

std::string Values(long long read, long long file) {
  return std::to_string(read) + " where the file says " + std::to_string(file);
}

// A field of the channel template as "Default.ini" stores it: little-endian
// numbers back to back (edition B's own fields after byte 115), the name in
// 16 bytes. `plain`: the values every channel the program writes may hold,
// which the template takes as they are; any other value may be brought into
// range (the factory template's value).
struct TemplateField {
  int offset;
  char kind;  // 'b' a byte, 'h' 16 bits, 'i' 32 bits, 'd' a double, 't' the name
  size_t member;
  const char* name;
  int low = 0;
  int high = 1;
};

#define TEMPLATE_FIELD(offset, kind, member, ...) \
  TemplateField { offset, kind, offsetof(model::CHData, member), #member, ##__VA_ARGS__ }

constexpr TemplateField kTemplateHead[] = {
    TEMPLATE_FIELD(4, 'd', RX_Fre),
    TEMPLATE_FIELD(12, 'h', Dup, 0, 2),
    TEMPLATE_FIELD(14, 'd', Offset_Fre),
    TEMPLATE_FIELD(22, 'h', Type),
    TEMPLATE_FIELD(24, 'h', Power, 0, 2),
    TEMPLATE_FIELD(26, 'h', WN),
    TEMPLATE_FIELD(28, 'h', Invert),
    TEMPLATE_FIELD(30, 'h', OVIE),
    TEMPLATE_FIELD(32, 'h', OacsuSet),
    TEMPLATE_FIELD(34, 'h', TalkAround),
    TEMPLATE_FIELD(36, 'h', Dec_Type, 0, 3),
    TEMPLATE_FIELD(38, 'h', Dec_CTCSS, 0, 50),
    TEMPLATE_FIELD(40, 'h', Dec_DCS, 0, 100),
    TEMPLATE_FIELD(42, 'h', Enc_Type, 0, 3),
    TEMPLATE_FIELD(44, 'h', Enc_CTCSS, 0, 50),
    TEMPLATE_FIELD(46, 'h', Enc_DCS, 0, 100),
    TEMPLATE_FIELD(48, 'h', Define_CTCSS, 600, 2550),
    TEMPLATE_FIELD(50, 'i', Call_ID, 0, 100),
    TEMPLATE_FIELD(54, 'h', Own_ID, 0, 100),
    TEMPLATE_FIELD(56, 'h', Ptt_ID, 0, 2),
    TEMPLATE_FIELD(58, 'h', RepLock),
    TEMPLATE_FIELD(60, 'h', SQLCON, 0, 3),
    TEMPLATE_FIELD(62, 'h', ScanList, 0, 100),
    TEMPLATE_FIELD(64, 'h', GroupID, 0, 100),
    TEMPLATE_FIELD(66, 'h', RPGA),
    TEMPLATE_FIELD(68, 'h', RPGRCODE_2T),
    TEMPLATE_FIELD(70, 'h', RPGRCODE_5T),
    TEMPLATE_FIELD(72, 'h', DTMFCode),
    TEMPLATE_FIELD(74, 'h', CC, 0, 15),
    TEMPLATE_FIELD(76, 'h', Slot),
    TEMPLATE_FIELD(78, 'h', TDMA),
    TEMPLATE_FIELD(80, 'h', TRUNK),
    TEMPLATE_FIELD(82, 'h', BS_Mode),
    TEMPLATE_FIELD(84, 'h', EMG_Key),
    TEMPLATE_FIELD(86, 'h', Alone),
    TEMPLATE_FIELD(90, 'h', EMG_Kind),
    TEMPLATE_FIELD(92, 't', Name),
    TEMPLATE_FIELD(114, 'h', R2ToneDecGroup, 0, 15),
};
constexpr TemplateField kTemplateTailA[] = {
    TEMPLATE_FIELD(116, 'b', link_measure),
    TEMPLATE_FIELD(117, 'b', simplex),
    TEMPLATE_FIELD(118, 'b', DigiAprsUpDate),
    TEMPLATE_FIELD(119, 'b', DigiAprsUpNum),
};
constexpr TemplateField kTemplateTailB[] = {
    TEMPLATE_FIELD(116, 'b', DtmfOwnId, 0, 100),
    TEMPLATE_FIELD(117, 'b', R5toneOwnId, 0, 100),
    TEMPLATE_FIELD(118, 'b', ChannelScanListSet, 0, 100),
    TEMPLATE_FIELD(126, 'b', link_measure),
    TEMPLATE_FIELD(127, 'b', simplex),
    TEMPLATE_FIELD(128, 'b', DigiAprsUpDate),
    TEMPLATE_FIELD(129, 'b', DigiAprsUpNum),
};
#undef TEMPLATE_FIELD

// A field's value as text, from its bytes.
std::string FieldText(const TemplateField& f, const uint8_t* p) {
  switch (f.kind) {
    case 'b':
      return std::to_string(p[0]);
    case 'h': {
      int16_t v;
      std::memcpy(&v, p, sizeof v);
      return std::to_string(v);
    }
    case 'i': {
      int32_t v;
      std::memcpy(&v, p, sizeof v);
      return std::to_string(v);
    }
    case 'd': {
      double v;
      std::memcpy(&v, p, sizeof v);
      return std::isnan(v) ? "nan" : std::to_string(v);
    }
    default:
      return QuotedBytes(QByteArrayView(reinterpret_cast<const char*>(p), 16));
  }
}

int FieldWidth(const TemplateField& f) {
  return f.kind == 'b' ? 1 : f.kind == 'h' ? 2 : f.kind == 'i' ? 4 : f.kind == 'd' ? 8 : 16;
}

// Whether the file states the field's value plainly: a number within the
// field's ordinary values, a frequency of 10 Hz steps within the radio's
// ranges, a name of printable single-byte characters.
bool StatedPlainly(const TemplateField& f, const uint8_t* p) {
  if (f.kind == 'd') {
    double v;
    std::memcpy(&v, p, sizeof v);
    const bool frequency = f.offset == 4;
    const double units = v * 100000;
    return std::isfinite(v) && units == std::round(units) &&
           (frequency ? v >= 136 && v <= 480 : v >= 0 && v <= 10);
  }
  if (f.kind == 't')
    return std::all_of(p, p + 16, [](uint8_t c) { return c == 0 || (c >= 0x20 && c < 0x7F); });
  int32_t v = p[0];
  if (f.kind == 'h') v = static_cast<int16_t>(p[0] | p[1] << 8);
  if (f.kind == 'i') std::memcpy(&v, p, sizeof v);
  return v >= f.low && v <= f.high;
}

// The channel template the start-up took of "Default.ini" (`file`, or none)
// equals what the file says in every field it states plainly; any other
// field is the file's or the factory template's. A file shorter than a
// record gives the factory template. Not compared: the row number and the
// in-use word (a template is no row), the two words of a pending contact and
// Spare1 (no field the template keeps), the bytes after the fields.
std::string TemplateTookTheFile(const std::optional<QByteArray>& file, bool brenlow) {
  const model::CHData taken = model::ChannelTemplate();
  model::FactoryDefaultChannel();
  const model::CHData factory = model::ChannelTemplate();
  model::ChannelTemplate() = taken;
  const auto bytesOf = [](const model::CHData& c, const TemplateField& f) {
    return reinterpret_cast<const uint8_t*>(&c) + f.member;
  };
  const bool read = file && file->size() >= model::kStoredChannelSize;
  const auto check = [&](const TemplateField& f, int count) -> std::string {
    for (int k = 0; k < count; ++k) {
      const int width = FieldWidth(f);
      const uint8_t* now = bytesOf(taken, f) + k * width;
      const uint8_t* made = bytesOf(factory, f) + k * width;
      const std::string name =
          std::string(f.name) + (count > 1 ? "[" + std::to_string(k) + "]" : "");
      if (!read) {
        if (std::memcmp(now, made, static_cast<size_t>(width)) != 0)
          return "the default channel's " + name + " is " + FieldText(f, now) +
                 " without a \"Default.ini\" where the factory template holds " +
                 FieldText(f, made);
        continue;
      }
      const uint8_t* stated =
          reinterpret_cast<const uint8_t*>(file->constData()) + f.offset + k * width;
      if (std::memcmp(now, stated, static_cast<size_t>(width)) == 0) continue;
      if (!StatedPlainly(f, stated) && std::memcmp(now, made, static_cast<size_t>(width)) == 0)
        continue;
      return "the default channel's " + name + " read from \"Default.ini\" as " +
             FieldText(f, now) + " where the file says " + FieldText(f, stated);
    }
    return {};
  };
  for (const TemplateField& f : kTemplateHead)
    if (std::string d = check(f, 1); !d.empty()) return d;
  const std::span<const TemplateField> tail(brenlow
                                                ? std::span<const TemplateField>(kTemplateTailB)
                                                : std::span<const TemplateField>(kTemplateTailA));
  for (const TemplateField& f : tail)
    if (std::string d = check(f, f.offset == 118 && brenlow ? 8 : 1); !d.empty()) return d;
  return {};
}

// What the start-up took of its files equals what their bytes say: the four
// words of "Setting.ini", the hidden-column flags of "Init.EXT", the first-run
// mark, the name mode and the factory access text of "mysetup.ini", and the
// factory marker "TestData.ini". A file the input does not reach is missing.
std::string StartupTookTheFiles(const std::vector<QByteArray>& parts, bool firstRunDialog) {
  const auto part = [&parts](size_t i) -> std::optional<QByteArray> {
    if (i < parts.size()) return parts[i];
    return std::nullopt;
  };
  // "Setting.ini": little-endian words at offset 0; a word the file does not
  // hold whole is 0.
  const QByteArray setting = part(kSettingIni).value_or(QByteArray());
  for (int i = 0; i < 4; ++i) {
    int16_t word = 0;
    if ((i + 1) * 2 <= setting.size())
      word = static_cast<int16_t>(static_cast<uint8_t>(setting[i * 2]) |
                                  static_cast<uint8_t>(setting[i * 2 + 1]) << 8);
    const int16_t read = shell::State().ViewMenuFlags[static_cast<size_t>(i)];
    if (read != word)
      return "view-menu word " + std::to_string(i) + " of \"Setting.ini\" read as " +
             Values(read, word);
  }
  // "Init.EXT": its first 100 bytes, all 0 when it holds fewer.
  const QByteArray ext = part(kInitExt).value_or(QByteArray());
  const auto& flags = model::ListOpts().ExtendedColumnFlags;
  for (size_t i = 0; i < flags.size(); ++i) {
    const uint8_t want = ext.size() >= static_cast<qsizetype>(flags.size())
                             ? static_cast<uint8_t>(ext[static_cast<qsizetype>(i)])
                             : 0;
    if (flags[i] != want)
      return "column flag " + std::to_string(i) + " of \"Init.EXT\" read as " +
             Values(flags[i], want);
  }
  // "mysetup.ini" (the shipped one when the input has none): the first run
  // answers the name mode; else the file's mode.
  const QByteArray mySetup = part(kMySetup).value_or(
      shared::ReadAll(QDir(Folders().program.path()).filePath(QStringLiteral("mysetup.ini"))));
  const std::optional<int16_t> firstRun =
      SettingNumberOf(IniValue(mySetup, "language", "IsFirstRun"), 0);
  const std::optional<int16_t> sameName =
      SettingNumberOf(IniValue(mySetup, "language", "SameName"), 0);
  if (firstRun && *firstRun != 0) {
    const int16_t want = firstRunDialog ? 1 : 0;
    if (model::ListOpts().SameName != want)
      return "SameName after a first run read as " + Values(model::ListOpts().SameName, want);
  } else if (firstRun && sameName && model::ListOpts().SameName != *sameName) {
    return "SameName of \"mysetup.ini\" read as " + Values(model::ListOpts().SameName, *sameName);
  }
  // "TestData.ini": its first 128 bytes, trailing blanks dropped and cut at
  // the first 0, are the access text of "mysetup.ini" (the shipped one when
  // the file names none).
  const std::optional<QByteArray> marker = part(kTestData);
  const IniLookup accessKey = IniValue(mySetup, "language", "FactoryAccessText");
  std::optional<QByteArray> access;
  if (accessKey.judged)
    access = accessKey.value.value_or(QByteArray("Rw4Tz9P_8163_Mills_CalibrationKey"));
  if (access) {
    bool want = false;
    if (marker && !access->isEmpty()) {
      QByteArray text = marker->left(128);
      while (text.endsWith(' ')) text.chop(1);
      if (const qsizetype zero = text.indexOf('\0'); zero >= 0) text.truncate(zero);
      want = text == *access;
    }
    if (shell::State().FactoryTestMode != want)
      return "the factory test mode read from \"TestData.ini\" as " +
             Values(shell::State().FactoryTestMode, want);
  }
  return {};
}

// The language the locale chooses: Simplified Chinese for a locale of China,
// Traditional Chinese for one of Taiwan, English for any other.
std::string LanguageOfTheLocale(const QString& locale) {
  const int16_t want = locale.startsWith(QStringLiteral("zh_CN"))   ? 2
                       : locale.startsWith(QStringLiteral("zh_TW")) ? 3
                                                                    : 1;
  if (model::Globals().LanguageIndex != want)
    return "the locale " + locale.toStdString() + " chose language " +
           std::to_string(model::Globals().LanguageIndex) + " where it names " +
           std::to_string(want);
  return {};
}

// The port the start-up takes, from the port "mysetup.ini" names and the
// ports the system lists (`present`): the stored port when the system lists
// it or its device exists ("/dev/" and the name, or the path as given);
// otherwise the first port listed, noting the stored one as gone (none when
// nothing was stored).
std::string PortOfTheSetup(const QByteArray& mySetup, const QStringList& present) {
  const IniLookup stored = IniValue(mySetup, "language", "comPort");
  if (!stored.judged) return {};
  const QString name = QString::fromLatin1(stored.value.value_or(QByteArray()));
  const QString device = name.startsWith(u'/') ? name : QStringLiteral("/dev/") + name;
  const bool kept = present.contains(name) || (!name.isEmpty() && QFileInfo::exists(device));
  const radiolink::LinkState& link = radiolink::Link();
  const QString want = kept ? name : present.value(0);
  if (link.comPort != want || link.noStoredPort != name.isEmpty() ||
      link.absentStoredPort != (kept ? QString() : name))
    return "the start-up took the port " + QuotedBytes(link.comPort.toLatin1()) +
           " (gone: " + QuotedBytes(link.absentStoredPort.toLatin1()) +
           ") where \"mysetup.ini\" names " + QuotedBytes(stored.value.value_or(QByteArray())) +
           " and the system lists \"" + present.join(u',').toStdString() + "\"";
  return {};
}

// The main window's place from the window settings file, where the file says
// it plainly: lines of "[section]" and "key=value" alone, each key of section
// "Settings" once, its values numbers of twips (by the one number rule,
// rounded half to even; a value that is no number, or lies beyond 32 bits, is
// missing). With "MainWidth" and
// "MainHeight" (and "MainLeft" and "MainTop", 0 when missing) giving a window
// of some size that lies on the screen (96 pixels an inch across, 120 down)
// and fits the screen's room for its frame, the window is placed exactly
// there; without the width or the height it fills the room. Any other file is
// not judged here.
std::string PlacedAsTheFileSays(const std::optional<QByteArray>& file, const QRect& placed) {
  std::map<QByteArray, long long> keys;
  bool inSettings = false;
  const QByteArray text = file.value_or(QByteArray());
  for (QByteArray line : text.split('\n')) {
    line = line.trimmed();
    if (line.isEmpty()) continue;
    for (char c : line)
      if (static_cast<uint8_t>(c) < 0x20 || static_cast<uint8_t>(c) >= 0x7F) return {};
    if (line.startsWith('[')) {
      if (!line.endsWith(']')) return {};
      const bool settings = line == "[Settings]";
      if (settings && keys.count("[Settings]")) return {};
      if (settings) keys["[Settings]"] = 0;
      inSettings = settings;
      continue;
    }
    const qsizetype eq = line.indexOf('=');
    if (eq <= 0) return {};
    const QByteArray key = line.left(eq).trimmed();
    const QByteArray value = line.mid(eq + 1).trimmed();
    if (!inSettings) continue;
    if (keys.count(key)) return {};
    // A value by the one number rule; one that is no number or lies beyond
    // 32 bits is not stated (its default holds). Quotes, backslashes, commas
    // and a leading "@" have meanings of the settings file's own syntax,
    // which these rules do not take up: such a window value is not judged.
    if (key.startsWith("Main") && (value.contains('"') || value.contains('\\') ||
                                   value.contains(',') || value.startsWith('@')))
      return {};
    const std::optional<long long> number = WholeNumberOf(value);
    if (number && *number >= INT32_MIN && *number <= INT32_MAX) keys[key] = *number;
  }
  const int roomWidth = kScreen.width() - 16, roomHeight = kScreen.height() - 48;
  QRect want(0, 0, roomWidth, roomHeight);
  if (keys.count("MainWidth") && keys.count("MainHeight")) {
    const auto px = [](long long twips, int dpi) {
      return static_cast<int>(std::llround(static_cast<double>(twips) * dpi / 1440.0));
    };
    const QRect stored(px(keys.count("MainLeft") ? keys["MainLeft"] : 0, 96),
                       px(keys.count("MainTop") ? keys["MainTop"] : 0, 120),
                       px(keys["MainWidth"], 96), px(keys["MainHeight"], 120));
    const bool someSize = stored.width() > 0 && stored.height() > 0;
    const bool onScreen = stored.left() < kScreen.width() && stored.top() < kScreen.height() &&
                          stored.left() + stored.width() > 0 && stored.top() + stored.height() > 0;
    if (someSize && onScreen) {
      if (stored.left() < 0 || stored.top() < 0 || stored.width() > roomWidth ||
          stored.height() > roomHeight || stored.left() + stored.width() + 16 > kScreen.width() ||
          stored.top() + stored.height() + 48 > kScreen.height())
        return {};  // brought onto the screen: the window lies on it (ShownOnTheScreen)
      want = stored;
    }
  }
  if (placed != want)
    return "the main window is placed at " + std::to_string(placed.left()) + "," +
           std::to_string(placed.top()) + " " + std::to_string(placed.width()) + "x" +
           std::to_string(placed.height()) + " where the window settings say " +
           std::to_string(want.left()) + "," + std::to_string(want.top()) + " " +
           std::to_string(want.width()) + "x" + std::to_string(want.height());
  return {};
}

// The start-up over the input's files, then what must hold of the program it
// leaves: the main window on the screen, the keys it wrote read back, and
// new data (whose channels come from the template) that build a write image
// and save.
std::string RunStartup(const std::vector<QByteArray>& parts, uint8_t choice,
                       const model::DataSet& newData, bool brenlow) {
  StartupScope scope;
  const QDir user = UseStartupFolders();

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

  const MainWindowSetUp setUp = StartTheProgram(locale, choice & 16);
  if (std::string failure = ShownOnTheScreen(setUp); !failure.empty()) return failure;
  if (std::string failure = StartupTookTheFiles(parts, choice & 16); !failure.empty())
    return failure;
  if (std::string failure = LanguageOfTheLocale(locale); !failure.empty()) return failure;
  const QByteArray mySetup =
      kMySetup < parts.size()
          ? parts[kMySetup]
          : shared::ReadAll(QDir(Folders().program.path()).filePath(QStringLiteral("mysetup.ini")));
  if (std::string failure = PortOfTheSetup(mySetup, {QStringLiteral("ttyS0")}); !failure.empty())
    return failure;
  if (std::string failure = PlacedAsTheFileSays(
          kWindowSettings < parts.size() ? std::optional<QByteArray>(parts[kWindowSettings])
                                         : std::nullopt,
          setUp.placement->geometry);
      !failure.empty())
    return failure;
  if (std::string failure = TemplateTookTheFile(
          kDefaultIni < parts.size() ? std::optional<QByteArray>(parts[kDefaultIni]) : std::nullopt,
          brenlow);
      !failure.empty())
    return failure;
  // What the start-up wrote says what it was to say: the port, and after the
  // first run's dialog that the first run is over.
  const QByteArray written = shared::ReadAll(platform::ProgramPaths::MySetupPath());
  const IniLookup port = IniValue(written, "language", "comPort");
  if (port.judged && port.value.value_or(QByteArray()) != radiolink::Link().comPort.toLatin1())
    return "the port written reads as " + QuotedBytes(port.value.value_or("")) +
           " where the program holds " + QuotedBytes(radiolink::Link().comPort.toLatin1());
  if (const std::optional<int16_t> firstRun =
          SettingNumberOf(IniValue(written, "language", "IsFirstRun"), 0);
      (choice & 16) && firstRun && *firstRun != 0)
    return "the first run is not over after its dialog";
  // Texts come from whatever the language files held, at most 254 characters.
  for (int id : {99113, 2012, 98960, 1001})
    if (model::LangText(id).size() > 254) return "a text is longer than a text can be";
  // The program's data are new data made from the template (or the last
  // file): they go to the radio and save.
  return DataGoToTheRadioAndSave(newData, brenlow);
}

// Runs `run` with the edition's new data: Brenlow's, under Brenlow's
// procedures, when bit 0 of `choice` is set.
std::string InEdition(uint8_t choice,
                      const std::function<std::string(const model::DataSet&, bool)>& run) {
  if (choice & 1)
    return shared::UnderBrenlow([&run](const model::DataSet& newData, const model::ModelGlobals&) {
      return run(newData, true);
    });
  shared::StartFromNewData();
  return run(shared::NewData(), false);
}

// An input of a choice byte and a file: `run` with them in the edition bit 0
// of the choice names.
// `seed`: the known seed of the target's corpus the input is, if any.
using FileRun = std::string (*)(const QByteArray& file, uint8_t choice,
                                const model::DataSet& newData, bool brenlow,
                                const known::KnownInput* seed);
std::string ChoiceAndFile(const char* target, const uint8_t* data, size_t size, FileRun run) {
  if (size < 1) return {};
  const uint8_t choice = data[0];
  const QByteArray file(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
  const std::optional<known::KnownInput> seed = known::Find(target, data, size);
  return InEdition(choice, [&](const model::DataSet& newData, bool brenlow) {
    return run(file, choice, newData, brenlow, seed ? &*seed : nullptr);
  });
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
  return InEdition(choice, [&](const model::DataSet& newData, bool brenlow) {
    return RunStartup(parts, choice, newData, brenlow);
  });
}

// --- The band's default data file ----------------------------------------------

namespace {

// Each load of a band's default data file, checked as it happens: one that
// loads says nothing; one refused says so once and leaves the data as they
// were before it; neither changes the file name or the unsaved flag. A file
// the program's own save wrote (a known seed, `seed`) loads, into the data it
// was written from.
struct DefaultFileLoads {
  bool (*load)(const QString& path) = nullptr;
  const known::KnownInput* seed = nullptr;
  int count = 0;
  bool lastLoaded = false;
  std::string failure;
};

DefaultFileLoads& Loads() {
  static DefaultFileLoads loads;
  return loads;
}

// The bytes a default file's container needs by its form: a tag of 5 bytes,
// the payload's length in 4 (little-endian), the payload and a trailing tag
// of 5 bytes; none when the length is not there or below 1.
std::optional<int64_t> WholeContainerSize(const QByteArray& file) {
  if (file.size() < 9) return std::nullopt;
  int64_t length = 0;
  for (int k = 3; k >= 0; --k) length = length * 256 + static_cast<uint8_t>(file[5 + k]);
  if (length >= int64_t{1} << 31) length -= int64_t{1} << 32;
  if (length < 1) return std::nullopt;
  return 5 + 4 + length + 5;
}

bool CheckedLoadDefaultFile(const QString& path) {
  DefaultFileLoads& l = Loads();
  ++l.count;
  // A file short of its whole container is refused whole, its trailing tag
  // cut or missing among them.
  const QByteArray file = shared::ReadAll(path);
  const std::optional<int64_t> whole = WholeContainerSize(file);
  // One copy for the process: a fresh 35 MB set per input costs more than the rest.
  static const auto before = std::make_unique<model::DataSet>();
  *before = model::Working();
  const model::DataSetState state = model::DataState();
  const qsizetype shown = Notifier().Texts().size();
  const bool loaded = l.load(path);
  l.lastLoaded = loaded;
  const qsizetype said = shared::OpenMessages(shown);
  std::string failure;
  if (loaded && (!whole || *whole > file.size()))
    failure = "a default file of " + std::to_string(file.size()) + " bytes loaded where its " +
              (whole ? "container needs " + std::to_string(*whole) : std::string("length is none"));
  else if (model::DataState().CurFileName != state.CurFileName ||
           model::DataState().IsUnsavedData != state.IsUnsavedData)
    failure = "the default file changed the file name or the unsaved flag";
  else if (loaded && said != 0)
    failure = "a default file that loaded said: " + Texts();
  else if (!loaded && said != 1)
    failure = "a refused default file said: " + Texts();
  else if (!loaded && (std::memcmp(&model::Working(), before.get(), sizeof *before) != 0 ||
                       std::memcmp(&model::FileImage(), before.get(), sizeof *before) != 0))
    failure = "a refused default file changed the data";
  else if (l.seed && !loaded)
    failure = "the program's own file " + l.seed->name + " is refused: " + Texts();
  else if (l.seed)
    if (std::string d = shared::KnownSeedDifference(*l.seed, model::Working()); !d.empty())
      failure = "the program's own file " + l.seed->name +
                " loads otherwise than the data it was written from: " + d;
  if (l.failure.empty()) l.failure = failure;
  return loaded;
}

// The band default file at the input, read on the road the choice names;
// then what must hold of the program it leaves.
std::string RunBandDefaultFile(const QByteArray& file, uint8_t choice,
                               const model::DataSet& newData, bool brenlow,
                               const known::KnownInput* seed) {
  StartupScope scope;
  UseStartupFolders();
  // The start-up reads band 0's file; File/New reads it again; a band change
  // reads the file of the band chosen.
  const int road = (choice >> 1) & 3;
  const bool bandChange = road >= 2;
  const int16_t band =
      bandChange ? static_cast<int16_t>(1 + (choice >> 3) % (model::kBandCodeCount - 1)) : 0;
  const QString path = platform::ProgramPaths::ShippedFile(
      QStringLiteral("Init/%1_%2.rdt").arg(model::Edition().productWord).arg(band));
  QDir().mkpath(QFileInfo(path).path());
  if (!shared::WriteAll(path, file)) return "the input could not be written";

  Loads() = DefaultFileLoads();
  Loads().seed = seed;
  const MainWindowSetUp setUp = StartTheProgram(QStringLiteral("en_US"), false, [] {
    Loads().load = model::DataFileHooksTable().LoadDefaultFile;
    model::DataFileHooksTable().LoadDefaultFile = &CheckedLoadDefaultFile;
  });
  if (std::string failure = ShownOnTheScreen(setUp); !failure.empty()) return failure;
  if (road == 1) shell::NewData();
  if (bandChange) {
    Notifier().QueueAnswers({platform::Answer::Ok});
    if (!shell::ApplyBandChoice(band)) return "the band did not change";
  }
  if (!Loads().failure.empty()) return Loads().failure;
  if (Loads().count != (road == 1 ? 2 : 1))
    return "the default file was read " + std::to_string(Loads().count) + " times";
  if (model::DataState().CurFileName != QStringLiteral("new.rdt") ||
      !model::DataState().IsUnsavedData)
    return "new data are no unsaved \"new.rdt\"";
  // The data's band is the one the road chose (the start-up's band 0, or the
  // band changed to), but that a default file that loaded brings its own.
  const int16_t chosen = Loads().lastLoaded ? model::Working().Header.Band
                         : bandChange       ? band
                                            : int16_t{0};
  if (model::Globals().CurBandCode != chosen || model::Globals().BandText.isEmpty())
    return "the data's band is " + std::to_string(model::Globals().CurBandCode) + " (\"" +
           model::Globals().BandText.toStdString() + "\") where " +
           (Loads().lastLoaded ? "the default file's is " : "the road chose ") +
           std::to_string(chosen);
  return DataGoToTheRadioAndSave(newData, brenlow);
}

}  // namespace

std::string BandDefaultFileInput(const uint8_t* data, size_t size) {
  // Byte 0: bit 0 Brenlow; bits 1-2 the road (0 the start-up, 1 the start-up
  // and File/New, 2 or 3 the start-up and a change to another band); bits 3
  // to 7 that band. Then the file.
  return ChoiceAndFile("band_default_file", data, size, &RunBandDefaultFile);
}

// --- The last file at start-up ---------------------------------------------------

namespace {

// The open of the last file, with the data, the file-image set and the
// messages as they were just before it.
struct LastFileOpen {
  int16_t (*open)(int16_t& quiet) = nullptr;
  int count = 0;
  int16_t result = 0;
  qsizetype shownBefore = 0;
  // Whether the data an open gives are kept (WorkingOpened) for a comparison.
  bool keepOpened = false;
};

LastFileOpen& LastOpen() {
  static LastFileOpen open;
  return open;
}

model::DataSet& WorkingBefore() {
  static const auto set = std::make_unique<model::DataSet>();
  return *set;
}

model::DataSet& FileImageBefore() {
  static const auto set = std::make_unique<model::DataSet>();
  return *set;
}

model::DataSet& WorkingOpened() {
  static const auto set = std::make_unique<model::DataSet>();
  return *set;
}

int16_t RecordedOpen(int16_t& quiet) {
  LastFileOpen& o = LastOpen();
  ++o.count;
  WorkingBefore() = model::Working();
  FileImageBefore() = model::FileImage();
  o.shownBefore = Notifier().Texts().size();
  o.result = o.open(quiet);
  if (o.keepOpened && o.result != 0) WorkingOpened() = model::Working();
  return o.result;
}

std::string RunLastFile(const QByteArray& file, uint8_t choice, const model::DataSet& newData,
                        bool brenlow, const known::KnownInput* seed) {
  StartupScope scope;
  const QDir user = UseStartupFolders();
  const QString path =
      user.filePath(choice & 2 ? QStringLiteral("last.dcf") : QStringLiteral("last.rdt"));
  if (!shared::WriteAll(path, file)) return "the input could not be written";
  const QString mySetup = user.filePath(QStringLiteral("mysetup.ini"));
  if (!shared::WriteAll(mySetup, "[language]\r\nIsFirstRun=0\r\ncomPort=ttyS0\r\nLastFile=" +
                                     path.toLocal8Bit() + "\r\n"))
    return "the settings could not be written";

  LastOpen() = LastFileOpen();
  LastOpen().keepOpened = seed != nullptr;
  LastOpen().open = datafile::Seams().OpenDataFile;
  datafile::Seams().OpenDataFile = &RecordedOpen;
  const MainWindowSetUp setUp = StartTheProgram(QStringLiteral("en_US"), false);
  datafile::Seams().OpenDataFile = LastOpen().open;
  if (std::string failure = ShownOnTheScreen(setUp); !failure.empty()) return failure;
  if (LastOpen().count != 1) return "the last file was not opened";

  const model::DataSetState& state = model::DataState();
  // A file the program's own save wrote opens, into the data it was written
  // from.
  if (seed && LastOpen().result == 0)
    return "the program's own file " + seed->name + " is refused: " + Texts();
  // Written from good data, it holds nothing to bring into range: no
  // correction, no word at all.
  if (seed && shared::OpenMessages(LastOpen().shownBefore) != 0)
    return "the program's own file " + seed->name + " opens with a message: " + Texts();
  if (seed)
    if (std::string d = shared::KnownSeedDifference(*seed, WorkingOpened()); !d.empty())
      return "the program's own file " + seed->name +
             " opens otherwise than the data it was written from: " + d;
  if (LastOpen().result == 0) {
    // The start-up goes on with new data, as they were before the open.
    if (shared::OpenMessages(LastOpen().shownBefore) != 1)
      return "a last file refused said: " + Texts();
    if (std::memcmp(&model::Working(), &WorkingBefore(), sizeof(model::DataSet)) != 0 ||
        std::memcmp(&model::FileImage(), &FileImageBefore(), sizeof(model::DataSet)) != 0)
      return "a last file refused changed the data";
    if (state.CurFileName != QStringLiteral("new.rdt") || !state.IsUnsavedData)
      return "a last file refused changed the file name or the unsaved flag";
    return DataGoToTheRadioAndSave(newData, brenlow);
  }
  // The program's own file is the current file and opens without a word but
  // what its reader corrected; another program's file is imported under a
  // name of its own, which the next Save asks about.
  if (state.CurFileName == path) {
    if (state.IsUnsavedData) return "the last file counts as unsaved";
    if (Notifier().Texts().contains(QStringLiteral("Load File OK")))
      return "the last file opened with its completion message";
  } else if (!state.CurFileName.startsWith(path.left(path.size() - 4) + u'_') ||
             !state.IsUnsavedData) {
    return "the last file opened under another name: " + state.CurFileName.toStdString();
  }
  return DataGoToTheRadioAndSave(newData, brenlow);
}

}  // namespace

std::string LastFileInput(const uint8_t* data, size_t size) {
  // Byte 0: bit 0 Brenlow; bit 1 the file is named "*.dcf" instead of
  // "*.rdt". Then the file.
  return ChoiceAndFile("last_file", data, size, &RunLastFile);
}

std::vector<std::pair<std::string, QByteArray>> TemplateBoundaryFiles(const QByteArray& factory,
                                                                      bool brenlow) {
  // Each field of the template's table at the lowest value it takes as
  // stated, the highest and one past it: little-endian numbers, a frequency
  // at the ends of the radio's range (and a 10 Hz step's part past it), an
  // offset from 0 to 10 MHz.
  std::vector<std::pair<std::string, QByteArray>> files;
  const char* const kLevels[] = {"low", "high", "past"};
  const std::span<const TemplateField> tail(brenlow
                                                ? std::span<const TemplateField>(kTemplateTailB)
                                                : std::span<const TemplateField>(kTemplateTailA));
  for (int level = 0; level < 3; ++level) {
    QByteArray file = factory;
    const auto lay = [&file, level](const TemplateField& f, int count) {
      const int width = FieldWidth(f);
      for (int k = 0; k < count; ++k) {
        const int at = f.offset + k * width;
        if (at + width > file.size()) return;
        if (f.kind == 'd') {
          const bool frequency = f.offset == 4;
          const double v = level == 0   ? (frequency ? 136.0 : 0.0)
                           : level == 1 ? (frequency ? 480.0 : 10.0)
                                        : (frequency ? 480.000001 : 10.00001);
          std::memcpy(file.data() + at, &v, sizeof v);
        } else if (f.kind != 't') {
          const int64_t v = level == 0 ? f.low : level == 1 ? f.high : int64_t{f.high} + 1;
          for (int b = 0; b < width; ++b) file[at + b] = static_cast<char>(v >> (8 * b));
        }
      }
    };
    for (const TemplateField& f : kTemplateHead) lay(f, 1);
    for (const TemplateField& f : tail) lay(f, f.offset == 118 && brenlow ? 8 : 1);
    files.emplace_back(kLevels[level], file);
  }
  return files;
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
