// The start-up order and what it reads: "mysetup.ini", the last file, the
// first-run dialog, "Setting.ini" and the factory test-mode marker.
#include <QDir>
#include <QFileInfo>

#include "image/comm_data.h"
#include "link/link_state.h"
#include "shell/program_settings.h"
#include "shell_fixture.h"

namespace {

using shelltest::ShellTest;

// Runs shell::Main against files prepared in the user folder and checks the state it leaves in the
// model, the shell and those files. The hooks of shell::Startup() let a test look in while the
// start-up is still running. Settings and hooks must be in place before RunMain, because Main
// reads and calls them on the way. The remaining tests call the readers behind the start-up
// directly: the number rule, the menu words of "Setting.ini" and the test-mode marker.
class StartupTest : public ShellTest {
 protected:
  // Runs the start-up with no serial port present and the given locale.
  void RunMain(const QString& locale = QStringLiteral("en_US")) {
    shell::Main({locale, QStringList{}});
  }
  // A data file holding the working data with channel 1 named `name`.
  QString SavedFile(const QString& file, const QString& name) {
    NameChannel(1, name);
    // SaveData takes its target from CurFileName, so the path is set before the save.
    model::DataState().CurFileName = UserPath(file);
    EXPECT_TRUE(datafile::SaveData());
    // Back to default data, so that the name can come back only by opening the file.
    model::InitAllData();
    notifier_.Clear();
    return UserPath(file);
  }
};

// Each hook adds its name to `steps` and checks what is done and what is still undone at that
// moment, so a step moved too early or too late fails inside a hook.
TEST_F(StartupTest, StepsRunInOrderAroundTheSeams) {
  const QString last = SavedFile(QStringLiteral("last.rdt"), QStringLiteral("From last file"));
  SetMySetupValue(QStringLiteral("LastFile"), last);
  SetMySetupValue(QStringLiteral("IsFirstRun"), QStringLiteral("1"));
  SetMySetupValue(QStringLiteral("SameName"), QStringLiteral("1"));
  // These values are the opposite of what the start-up must leave: 0 becomes 1, the selection 1
  // becomes 0 and the column flag 7 becomes 0. A step left out keeps the planted value.
  image::State().EpmCategoryFlags[0] = 0;
  image::State().TransferSelection[image::kSelDigitalContactList] = 1;
  model::ListOpts().ExtendedColumnFlags[2] = 7;
  // Marks the data from before the start: still there in the first-run hook, replaced by the
  // file's name once the window shows.
  NameChannel(1, QStringLiteral("Before start"));

  QStringList steps;
  // The hooks hold references to locals of this test, so they may be called only while it runs.
  shell::Startup().LoadExtendedFlags = [&] {
    steps << QStringLiteral("columns");
    // The factory export flags are set first; the flags start cleared.
    EXPECT_EQ(image::State().EpmCategoryFlags[0], 1);
    EXPECT_EQ(model::ListOpts().ExtendedColumnFlags[2], 0);
    // Checked again after RunMain; a clearing that came after this hook would wipe the 1.
    model::ListOpts().ExtendedColumnFlags[0] = 1;
  };
  shell::Startup().ShowFirstRunDialog = [&] {
    steps << QStringLiteral("first run");
    // The settings are read and the port chosen; the data are not reset yet.
    EXPECT_EQ(model::ListOpts().SameName, 0);
    EXPECT_EQ(MySetupValue(QStringLiteral("comPort")), QString());
    EXPECT_EQ(ChannelName(1), QStringLiteral("Before start"));
    EXPECT_EQ(image::State().TransferSelection[image::kSelDigitalContactList], 0);
  };
  shell::Startup().ShowMainWindow = [&] {
    steps << QStringLiteral("window");
    EXPECT_EQ(MySetupValue(QStringLiteral("IsFirstRun")), QStringLiteral("0"));
    EXPECT_EQ(model::DataState().CurFileName, last);
    EXPECT_EQ(ChannelName(1), QStringLiteral("From last file"));
    // Reading the view menu flags creates this file when it is missing.
    EXPECT_TRUE(QFileInfo::exists(shell::SettingIniPath()));
  };
  RunMain(QStringLiteral("zh_CN"));

  // Compares the whole list, so a hook called twice fails as well as a wrong order.
  EXPECT_EQ(steps, (QStringList{QStringLiteral("columns"), QStringLiteral("first run"),
                                QStringLiteral("window")}));
  EXPECT_EQ(model::Globals().LanguageIndex, 2);
  EXPECT_EQ(model::ListOpts().ExtendedColumnFlags[0], 1);
  // The last file opened quietly.
  EXPECT_TRUE(notifier_.Texts().isEmpty()) << notifier_.Texts().join(u'|').toStdString();
  EXPECT_FALSE(datafile::IsDataChanged());
}

// Each case stores a LastFile and runs the whole start-up. Only a file that opens changes the name
// and the data; a missing one is passed over in silence, a broken one costs one box.
TEST_F(StartupTest, TheLastFileOpensWhenItCanAndNewDataStayOtherwise) {
  const QString good = SavedFile(QStringLiteral("good.rdt"), QStringLiteral("Good"));
  const QString broken = UserPath(QStringLiteral("broken.rdt"));
  // The file exists but cannot be read as data, which separates a failed open from a missing file.
  ASSERT_TRUE(WriteFile(broken, QByteArray("V1243 not a data file at all")));
  struct Case {
    const char* name;
    QString lastFile;
    QString expectedName;
    QString channel1;
    QStringList boxes;
  };
  const QString newName = QStringLiteral("new.rdt");
  // A box of the open stands over the main window: none before it shows.
  qsizetype boxesBeforeWindow = -1;
  // Takes the count at the moment the window shows. The initial -1 is no possible count, so the
  // first case fails if the hook is not called.
  shell::Startup().ShowMainWindow = [&] { boxesBeforeWindow = notifier_.Texts().size(); };
  // ChannelName(1) is read while the table is built. SavedFile has reset the data by then, so it
  // gives the default name.
  const Case cases[] = {
      {"absent", {}, newName, ChannelName(1), {}},
      {"present", good, good, QStringLiteral("Good"), {}},
      {"missing", UserPath(QStringLiteral("gone.rdt")), newName, ChannelName(1), {}},
      {"broken", broken, newName, ChannelName(1), {model::LangText(99113)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetMySetupValue(QStringLiteral("LastFile"), c.lastFile);
    notifier_.Clear();
    RunMain();
    EXPECT_EQ(model::DataState().CurFileName, c.expectedName);
    EXPECT_EQ(ChannelName(1), c.channel1);
    EXPECT_EQ(notifier_.Texts(), c.boxes);
    // The broken case ends with one box but has none here, so its box came after the window.
    EXPECT_EQ(boxesBeforeWindow, 0);
    EXPECT_FALSE(datafile::IsDataChanged());
    // New data count as unsaved, an opened file does not.
    EXPECT_EQ(model::DataState().IsUnsavedData, c.expectedName == newName);
  }
}

TEST_F(StartupTest, FirstRunShowsTheDialogOnlyOnceItIsRegistered) {
  struct Case {
    const char* isFirstRun;
    bool registered;
    bool shown;
    const char* writtenBack;
    int16_t sameName;
  };
  // Only "1" is a first run; "" and "yes" are left as they stand. Without a dialog the "1" stays
  // in the file, so the first run is still pending at the next start, yet SameName is already
  // forced to 0.
  const Case cases[] = {
      {"1", true, true, "0", 0}, {"1", false, false, "1", 0},    {"0", true, false, "0", 1},
      {"", true, false, "", 1},  {"yes", true, false, "yes", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.isFirstRun) + (c.registered ? " registered" : " none"));
    SetMySetupValue(QStringLiteral("IsFirstRun"), QLatin1String(c.isFirstRun));
    // Stored as "1" for each case, so a 0 afterwards comes from the first-run rule and not from
    // the file.
    SetMySetupValue(QStringLiteral("SameName"), QStringLiteral("1"));
    bool shown = false;
    // Drops the hook of the case before, whose captured `shown` no longer exists.
    shell::Startup().ShowFirstRunDialog = nullptr;
    if (c.registered) shell::Startup().ShowFirstRunDialog = [&] { shown = true; };
    RunMain();
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(MySetupValue(QStringLiteral("IsFirstRun")), QLatin1String(c.writtenBack));
    EXPECT_EQ(model::ListOpts().SameName, c.sameName);
  }
}

TEST_F(StartupTest, ANewUserFolderIsSeededFromTheShippedSettings) {
  // With a file already there the test would not show that the start-up creates it.
  ASSERT_FALSE(QFileInfo::exists(UserPath(QStringLiteral("mysetup.ini"))));
  RunMain();
  const platform::IniFile setup(UserPath(QStringLiteral("mysetup.ini")));
  for (const char* key : {"IsFirstRun", "Skin", "comPort", "Handshaking", "StopBit", "SameName",
                          "LastFile", "CommHandle"})
    EXPECT_TRUE(setup.Keys(QStringLiteral("language")).contains(QLatin1String(key))) << key;
  // No dialog is registered here, so the seeded "1" is not written back as "0".
  EXPECT_EQ(setup.Value(QStringLiteral("language"), QStringLiteral("IsFirstRun")),
            QStringLiteral("1"));
  EXPECT_EQ(model::DataState().CurFileName, QStringLiteral("new.rdt"));
}

TEST(SettingNumber, ReadsSixteenBitNumbersAndGivesTheDefaultOtherwise) {
  struct Case {
    const char* text;
    int16_t expected;
  };
  // The whole text must be a number: "1x" gives the default. Fractions are rounded, 1.6 to 2, and
  // 32768, one above the range, gives 9 instead of wrapping to -32768. No readable case expects 9,
  // so the default is not mistaken for a result.
  const Case cases[] = {{"1", 1},     {" 2 ", 2},    {"-5", -5},    {"1.6", 2},
                        {"", 9},      {"abc", 9},    {"1x", 9},     {"32767", 32767},
                        {"32768", 9}, {"-32769", 9}, {"1e3", 1000}, {"&H10", 9}};
  for (const Case& c : cases)
    EXPECT_EQ(shell::SettingNumber(QLatin1String(c.text), 9), c.expected) << c.text;
}

// The flags are four signed 16-bit words, low byte first, in the first eight bytes of the file;
// they are not ini text.
class ViewMenuFlagsTest : public ShellTest {};

TEST_F(ViewMenuFlagsTest, ReadGivesZeroForMissingWordsAndOnesForAnUnreadableFile) {
  const QString path = shell::SettingIniPath();
  // Missing: created empty, every word 0.
  EXPECT_EQ(shell::ReadViewMenuFlags(), (shell::ViewMenuWords{0, 0, 0, 0}));
  EXPECT_TRUE(QFileInfo(path).isFile());
  EXPECT_EQ(QFileInfo(path).size(), 0);

  // Short: the words it holds.
  ASSERT_TRUE(WriteFile(path, QByteArray("\x05\x00\x01", 3)));
  // 05 00 makes 5; the single byte 01 is half a word and is not read as 1.
  EXPECT_EQ(shell::ReadViewMenuFlags(), (shell::ViewMenuWords{5, 0, 0, 0}));
  // ff ff is -1 and 07 00 is 7; the eight bytes of "trailing" are ignored.
  ASSERT_TRUE(WriteFile(path, QByteArray("\x01\x00\xff\xff\x00\x00\x07\x00trailing", 16)));
  EXPECT_EQ(shell::ReadViewMenuFlags(), (shell::ViewMenuWords{1, -1, 0, 7}));

  // Unreadable (a folder in its place): every word 1.
  ASSERT_TRUE(QFile::remove(path));
  // A folder cannot be opened as a file. The file must go first, since no folder can be made under
  // a name in use.
  ASSERT_TRUE(QDir().mkpath(path));
  EXPECT_EQ(shell::ReadViewMenuFlags(), (shell::ViewMenuWords{1, 1, 1, 1}));
}

TEST_F(ViewMenuFlagsTest, WriteReplacesTheFirstEightBytesAndKeepsTheRest) {
  const QString path = shell::SettingIniPath();
  shell::WriteViewMenuFlags({1, 0, 256, -2});
  // 256 is stored as 00 01 and -2 as fe ff. The length is given because the text holds 0 bytes and
  // would otherwise end at the first.
  EXPECT_EQ(ReadFile(path), QByteArray("\x01\x00\x00\x00\x00\x01\xfe\xff", 8));
  ASSERT_TRUE(WriteFile(path, QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08tail", 12)));
  shell::WriteViewMenuFlags({0, 2, 0, 0});
  EXPECT_EQ(ReadFile(path), QByteArray("\x00\x00\x02\x00\x00\x00\x00\x00tail", 12));
}

// Points the program folder at a temporary one, so that a marker can be placed there without
// touching the source resources.
class FactoryMarkerTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    platform::ProgramPaths::SetProgramFolder(programDir_.path());
  }
  void TearDown() override {
    // The program folder is shared by the whole process; later tests need the real one for their
    // language files.
    platform::ProgramPaths::SetProgramFolder(testsupport::SourceResourcesFolder());
    ShellTest::TearDown();
  }
  QTemporaryDir programDir_;
};

TEST_F(FactoryMarkerTest, TheMarkerMustHoldTheAccessTextExactly) {
  const QByteArray shipped = "Rw4Tz9P_8163_Mills_CalibrationKey";
  enum Where { kNone, kUser, kProgram, kBoth };
  struct Case {
    const char* name;
    Where where;
    QByteArray marker;
    // No key means that the shipped text counts; an empty value is written as a key with nothing
    // behind it and matches nothing.
    std::optional<QString> setting;  // nothing: no key
    bool on;
  };
  // The marker is cut at its first 0 byte and then compared exactly, so text behind a 0 byte does
  // no harm while a line break or another case does.
  const Case cases[] = {
      {"the access text alone", kUser, shipped, std::nullopt, true},
      {"with a line break", kUser, shipped + "\r\n", std::nullopt, false},
      {"followed by a 0 byte and more", kUser, shipped + QByteArray("\0xyz", 4), std::nullopt,
       true},
      {"in another case", kUser, shipped.toLower(), std::nullopt, false},
      {"no marker file", kNone, {}, std::nullopt, false},
      {"in the program folder", kProgram, shipped, std::nullopt, true},
      {"a changed setting is compared", kUser, "Bench42", QStringLiteral("Bench42"), true},
      {"the shipped text no longer opens it", kUser, shipped, QStringLiteral("Bench42"), false},
      {"an empty setting never matches", kUser, {}, QString(), false},
      {"the user's marker comes first", kBoth, "Other", std::nullopt, false},
  };
  const QString user = UserPath(QStringLiteral("TestData.ini"));
  const QString program = programDir_.filePath(QStringLiteral("TestData.ini"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The user folder is searched before the program folder, so a marker left from an earlier case
    // would decide this one.
    QFile::remove(user);
    QFile::remove(program);
    bool written = true;
    if (c.where == kUser || c.where == kBoth) written &= WriteFile(user, c.marker);
    if (c.where == kProgram) written &= WriteFile(program, c.marker);
    // The matching text lies in the program folder, yet the case expects off: the search ends at
    // the user's marker.
    if (c.where == kBoth) written &= WriteFile(program, shipped);
    QByteArray setup = "[language]\n";
    if (c.setting) setup += "FactoryAccessText=" + c.setting->toLatin1() + "\n";
    written &= WriteFile(platform::ProgramPaths::MySetupPath(), setup);
    ASSERT_TRUE(written);
    // Starts from the opposite value, so the reader has to write the state both for on and for
    // off.
    shell::State().FactoryTestMode = !c.on;
    EXPECT_EQ(shell::ReadFactoryModeMarker(), c.on);
    EXPECT_EQ(shell::State().FactoryTestMode, c.on);
  }
}

}  // namespace
