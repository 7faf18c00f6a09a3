// The file commands: when they ask, which name the data set carries, when the
// last file is recorded, and that a cancelled question, a cancelled dialog or
// a failed open or save leaves the data as they were.
#include "shell/file_commands.h"

#include "datafile/data_set_copies.h"
#include "datafile/dcf_file.h"
#include "shell/program_settings.h"
#include "shell_fixture.h"

namespace {

using platform::Answer;
using shelltest::ScopedFailingWrites;
using shelltest::ShellTest;

// Plays the user through two scripted helpers: notifier_ answers message boxes and records their
// texts, chooser_ answers file dialogs and records their requests. Data, file name and settings
// are shared state, so the tests set them explicitly before each command.
class FileCommandsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Opening a file narrows the filters of the data dialog, so every test starts by setting them
    // anew.
    shell::SetFileDialogFilters();
  }

  // A data file of new data with channel 4 named `name`; the data are then
  // new data again.
  QString DataFile(const QString& file, const QString& name) {
    // SaveData writes to the current file name, so the name is set first. InitAllData then brings
    // back empty data and the name new.rdt, and Clear drops the boxes the save has shown.
    NameChannel(4, name);
    const QString path = UserPath(file);
    model::DataState().CurFileName = path;
    EXPECT_TRUE(datafile::SaveData());
    model::InitAllData();
    notifier_.Clear();
    return path;
  }
  // The data of `path` opened as the user's current file.
  void OpenAsCurrent(const QString& path) {
    // Call this only while the data are unchanged; otherwise the open command would first ask
    // about the changes.
    chooser_.QueueAnswers({path});
    shell::OpenCommand();
    // Ends this helper only, not the calling test, though the failure is still reported.
    ASSERT_EQ(model::DataState().CurFileName, path);
    notifier_.Clear();
    chooser_.Clear();
  }
  static QString LastFile() { return MySetupValue(QStringLiteral("LastFile")); }
  // Looked up at each call, in the section MSG. New, Initialise and closing ask this question,
  // while Open asks text 99115.
  static QString Question9001() { return model::LangText(9001, QStringLiteral("MSG")); }
};

TEST_F(FileCommandsTest, NewAndInitialiseAskWhatTheirDataNeedAndCancelKeepsTheData) {
  // `answers` go to the boxes in the order they appear, `questions` are the texts expected in that
  // order, and `reset` tells whether the data end up new.
  struct Case {
    const char* name;
    bool initialise;
    bool changed;
    std::vector<Answer> answers;
    QStringList questions;
    bool reset;
  };
  const QString confirm = model::LangText(99112);
  // New may ask twice: "New, changed, No" answers No to the question about saving, then OK to the
  // confirmation. Initialise never confirms, so unchanged data are reset without any box.
  const Case cases[] = {
      {"New, unchanged: only the confirmation", false, false, {Answer::Ok}, {confirm}, true},
      {"New, unchanged, confirmation cancelled", false, false, {Answer::Cancel}, {confirm}, false},
      {"New, changed, No", false, true, {Answer::No, Answer::Ok}, {Question9001(), confirm}, true},
      {"New, changed, Cancel ends it", false, true, {Answer::Cancel}, {Question9001()}, false},
      {"Initialise, unchanged: no question", true, false, {}, {}, true},
      {"Initialise, changed, No", true, true, {Answer::No}, {Question9001()}, true},
      {"Initialise, changed, Cancel ends it",
       true,
       true,
       {Answer::Cancel},
       {Question9001()},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the case before left behind, such as the channel name kept after a Cancel.
    model::InitAllData();
    SetMySetupValue(QStringLiteral("LastFile"), QStringLiteral("/kept/last.rdt"));
    model::DataState() = {QStringLiteral("/data/mine.rdt"), false};
    NameChannel(3, QStringLiteral("Kept"));
    if (!c.changed) {
      // Takes the present data as the state to compare with, so the name just given to channel 3
      // no longer counts as a change.
      ASSERT_TRUE(datafile::GetCurAllData());
    }
    notifier_.Clear();
    notifier_.QueueAnswers(c.answers);

    if (c.initialise)
      shell::InitialiseCommand();
    else
      shell::NewCommand();

    EXPECT_EQ(notifier_.Texts(), c.questions);
    EXPECT_EQ(ChannelName(3), c.reset ? QString() : QStringLiteral("Kept"));
    EXPECT_EQ(model::DataState().CurFileName,
              c.reset ? QStringLiteral("new.rdt") : QStringLiteral("/data/mine.rdt"));
    // New data are flagged as unsaved; a cancelled command leaves the flag false, as set above.
    EXPECT_EQ(model::DataState().IsUnsavedData, c.reset);
    EXPECT_EQ(LastFile(), QStringLiteral("/kept/last.rdt"));
    // The flag lives in the shell's shared state, so it has to be off after either command,
    // whether it ran or was cancelled.
    EXPECT_FALSE(shell::State().SkipNewConfirmation);
    EXPECT_TRUE(chooser_.Requests().empty());
  }
}

TEST_F(FileCommandsTest, NewWithChangedDataAndYesSavesFirstAndStopsWhenTheSaveDoesNot) {
  NameChannel(3, QStringLiteral("Changed"));
  const QString path = UserPath(QStringLiteral("saved.rdt"));

  // Yes, but the save dialog is cancelled: the data stay.
  notifier_.QueueAnswers({Answer::Yes});
  shell::NewCommand();
  EXPECT_EQ(notifier_.Texts(), QStringList{Question9001()});
  EXPECT_EQ(ChannelName(3), QStringLiteral("Changed"));

  // Yes, saved: then the confirmation and new data.
  notifier_.Clear();
  // Three boxes come in turn: Yes to the question about saving, OK to the report of the save, OK
  // to the confirmation of New.
  notifier_.QueueAnswers({Answer::Yes, Answer::Ok, Answer::Ok});
  chooser_.QueueAnswers({path});
  shell::NewCommand();
  EXPECT_EQ(notifier_.Texts(),
            (QStringList{Question9001(), QStringLiteral("Save File OK"), model::LangText(99112)}));
  EXPECT_EQ(ChannelName(3), QString());
  // The save has recorded its file, and the new data that follow do not take that back.
  EXPECT_EQ(LastFile(), path);
  EXPECT_TRUE(QFileInfo(path).isFile());
}

TEST_F(FileCommandsTest, OpenFollowsTheStateTable) {
  const QString data = DataFile(QStringLiteral("a.rdt"), QStringLiteral("Data file"));
  // The same data under an upper-case extension, and as a legacy file.
  const QString upper = UserPath(QStringLiteral("b.RDT"));
  ASSERT_TRUE(QFile::copy(data, upper));
  // OpenDataFile reads the file named in the data state. The data must be loaded again here,
  // because DataFile left empty data in memory and the legacy export writes what is in memory.
  model::DataState().CurFileName = data;
  int16_t quiet = -1;
  ASSERT_NE(datafile::OpenDataFile(quiet), 0);
  const QString legacy = UserPath(QStringLiteral("old.dcf"));
  datafile::ExportDcfFile(legacy);
  const QString broken = UserPath(QStringLiteral("broken.rdt"));
  const QString brokenLegacy = UserPath(QStringLiteral("broken.dcf"));
  // One damaged file for each format, so both ways of loading are seen to fail.
  ASSERT_TRUE(WriteFile(broken, "V1243junk"));
  ASSERT_TRUE(WriteFile(brokenLegacy, "junk"));

  struct Case {
    QString chosen;
    bool opens;
    QString name;  // the data set's name afterwards
    bool lastFileWritten;
  };
  const QString before = QStringLiteral("/data/before.rdt");
  // The last file is recorded only when the chosen path is also the name the data end up with.
  // old.dcf becomes old.rdt and b.RDT becomes b.rdt, so neither is recorded.
  const Case cases[] = {
      {data, true, data, true},
      {legacy, true, UserPath(QStringLiteral("old.rdt")), false},
      {upper, true, UserPath(QStringLiteral("b.rdt")), false},
      {broken, false, before, false},
      // A failed open of another name keeps the name too.
      {brokenLegacy, false, before, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen.toStdString());
    model::InitAllData();
    // Channel 5 marks the old data and channel 4 the data of the file; together they show which of
    // the two is in memory after the command.
    NameChannel(5, QStringLiteral("Unsaved"));
    // Makes the marked data count as unchanged, so that the open goes straight to its dialog
    // without a question.
    ASSERT_TRUE(datafile::GetCurAllData());
    // The flag starts as true, so that a successful open is seen to clear it and a failed one to
    // leave it.
    model::DataState() = {before, true};
    // The caption starts out right for the old name, so the check below fails if an open changes
    // the name without the caption.
    shell::SetCaption(datafile::DataFileCaption());
    SetMySetupValue(QStringLiteral("LastFile"), QStringLiteral("/kept/last.rdt"));
    notifier_.Clear();
    chooser_.Clear();
    chooser_.QueueAnswers({c.chosen});

    shell::OpenCommand();

    ASSERT_EQ(chooser_.Requests().size(), 1u);
    EXPECT_EQ(chooser_.Requests()[0].request.filters.size(), 2);
    EXPECT_EQ(model::DataState().CurFileName, c.name);
    EXPECT_EQ(model::DataState().IsUnsavedData, !c.opens);
    EXPECT_EQ(ChannelName(4), c.opens ? QStringLiteral("Data file") : QString());
    EXPECT_EQ(ChannelName(5), c.opens ? QString() : QStringLiteral("Unsaved"));
    EXPECT_EQ(LastFile(), c.lastFileWritten ? c.chosen : QStringLiteral("/kept/last.rdt"));
    EXPECT_EQ(shell::Caption(), datafile::DataFileCaption());
    // Holds after a failed open too: the old data are back and still match the copy they are
    // compared with.
    EXPECT_FALSE(datafile::IsDataChanged());
    // Save As offers data files only from now on.
    EXPECT_EQ(shell::State().dataDialog.filters.size(), 1);
  }

  // The legacy file opened as old.rdt: Save finds no such file and offers that name.
  chooser_.Clear();
  // The first answer is for the open dialog, the second cancels the save dialog.
  chooser_.QueueAnswers({legacy, std::nullopt});
  shell::OpenCommand();
  // Only old.dcf exists on disk. Save looks for the data set's name, old.rdt, does not find it and
  // so asks for a name instead of asking about overwriting.
  EXPECT_FALSE(shell::SaveCommand());
  ASSERT_EQ(chooser_.Requests().size(), 2u);
  EXPECT_EQ(chooser_.Requests()[1].kind, platform::ScriptedFileChooser::Kind::Save);
  EXPECT_EQ(chooser_.Requests()[1].request.fileName, UserPath(QStringLiteral("old.rdt")));
}

TEST_F(FileCommandsTest, OpenAsksAboutChangedDataAndCancelEndsIt) {
  const QString data = DataFile(QStringLiteral("a.rdt"), QStringLiteral("Data file"));
  NameChannel(2, QStringLiteral("Changed"));

  // Cancel: no dialog, nothing changes.
  notifier_.QueueAnswers({Answer::Cancel});
  // A file name is ready, so a dialog shown in spite of the Cancel would load the file and lose
  // the name of channel 2.
  chooser_.QueueAnswers({data});
  shell::OpenCommand();
  EXPECT_EQ(notifier_.Texts(), QStringList{model::LangText(99115)});
  EXPECT_TRUE(chooser_.Requests().empty());
  EXPECT_EQ(ChannelName(2), QStringLiteral("Changed"));

  // A cancelled open dialog changes nothing either.
  notifier_.Clear();
  notifier_.QueueAnswers({Answer::No});
  chooser_.QueueAnswers({std::nullopt});
  shell::OpenCommand();
  // One request in all, which also confirms that the first attempt opened no dialog.
  EXPECT_EQ(chooser_.Requests().size(), 1u);
  EXPECT_EQ(ChannelName(2), QStringLiteral("Changed"));
  // The name is still that of new data, so the cancelled dialog has not touched the data state.
  EXPECT_EQ(model::DataState().CurFileName, QStringLiteral("new.rdt"));

  // No: the file opens over the changes, with its completion box.
  notifier_.Clear();
  notifier_.QueueAnswers({Answer::No});
  chooser_.QueueAnswers({data});
  shell::OpenCommand();
  // No means the changes are given up without saving: the question is followed directly by the
  // report of the load.
  EXPECT_EQ(notifier_.Texts(),
            (QStringList{model::LangText(99115), QStringLiteral("Load File OK")}));
  EXPECT_EQ(ChannelName(4), QStringLiteral("Data file"));
}

TEST_F(FileCommandsTest, SaveAsksBeforeOverwritingAndOtherwiseGoesToSaveAs) {
  const QString mine = DataFile(QStringLiteral("my.rdt"), QStringLiteral("Mine"));
  // Save asks about overwriting only for a file that exists under the current name, so the file is
  // first opened the way a user does.
  OpenAsCurrent(mine);
  NameChannel(2, QStringLiteral("Edited"));
  // The question shows the file name in quotes without its folder.
  const QString question = QStringLiteral("\"my.rdt\"") + model::LangText(99114);

  // Cancel: nothing written.
  const QByteArray before = ReadFile(mine);
  // The file's bytes are compared, not just the return value, to show that the question comes
  // before any writing.
  notifier_.QueueAnswers({Answer::Cancel});
  EXPECT_FALSE(shell::SaveCommand());
  EXPECT_EQ(notifier_.Texts(), QStringList{question});
  EXPECT_EQ(ReadFile(mine), before);
  EXPECT_TRUE(datafile::IsDataChanged());

  // OK: written, recorded as the last file.
  notifier_.Clear();
  // Opening the file has already recorded it, so the entry is emptied to prove that the save
  // writes it again.
  SetMySetupValue(QStringLiteral("LastFile"), QString());
  // No answer is queued this time; a box without one is taken as OK here.
  EXPECT_TRUE(shell::SaveCommand());
  EXPECT_EQ(notifier_.Texts(), (QStringList{question, QStringLiteral("Save File OK")}));
  EXPECT_NE(ReadFile(mine), before);
  EXPECT_EQ(LastFile(), mine);
  EXPECT_FALSE(datafile::IsDataChanged());
  EXPECT_TRUE(chooser_.Requests().empty());

  // The file deleted outside the program: the save dialog, preset with its name.
  ASSERT_TRUE(QFile::remove(mine));
  notifier_.Clear();
  chooser_.QueueAnswers({std::nullopt});
  // False because the dialog was cancelled. There is no file to overwrite, so no question comes
  // first.
  EXPECT_FALSE(shell::SaveCommand());
  EXPECT_TRUE(notifier_.Texts().isEmpty());
  ASSERT_EQ(chooser_.Requests().size(), 1u);
  EXPECT_EQ(chooser_.Requests()[0].kind, platform::ScriptedFileChooser::Kind::Save);
  // The whole path is offered, so the user can put the file back where it was.
  EXPECT_EQ(chooser_.Requests()[0].request.fileName, mine);
}

TEST_F(FileCommandsTest, SaveAsOfNewDataOffersItsNameInTheDialogsFolder) {
  const QString chosen = UserPath(QStringLiteral("chosen.rdt"));
  NameChannel(2, QStringLiteral("New"));
  chooser_.QueueAnswers({chosen});
  // New data have no file yet, so Save goes on to the save dialog and returns its result.
  EXPECT_TRUE(shell::SaveCommand());
  ASSERT_EQ(chooser_.Requests().size(), 1u);
  // Only the bare name is offered, with no path, so the dialog's own folder applies.
  EXPECT_EQ(chooser_.Requests()[0].request.fileName, QStringLiteral("new.rdt"));
  EXPECT_EQ(chooser_.Requests()[0].request.filters,
            (QList<platform::FileFilter>{{model::LangText(99116), QStringLiteral("*.rdt")}}));
  EXPECT_EQ(model::DataState().CurFileName, chosen);
  EXPECT_FALSE(model::DataState().IsUnsavedData);
  EXPECT_EQ(LastFile(), chosen);
  EXPECT_EQ(shell::Caption(), datafile::DataFileCaption());

  // Save As of a legacy file opened as old.rdt offers that name.
  chooser_.Clear();
  chooser_.QueueAnswers({std::nullopt});
  // Setting the name by hand is enough here, as the dialog takes its proposal from the data state
  // alone.
  model::DataState().CurFileName = UserPath(QStringLiteral("old.rdt"));
  EXPECT_FALSE(shell::SaveAsCommand());
  EXPECT_EQ(chooser_.Requests()[0].request.fileName, UserPath(QStringLiteral("old.rdt")));
  // A cancelled Save As must not rename the data set.
  EXPECT_EQ(model::DataState().CurFileName, UserPath(QStringLiteral("old.rdt")));
}

TEST_F(FileCommandsTest, AFailedSaveLeavesNameFileAndChangesAsTheyWere) {
  const QString mine = DataFile(QStringLiteral("my.rdt"), QStringLiteral("Mine"));
  OpenAsCurrent(mine);
  // Set after the open, which has recorded my.rdt itself; otherwise a wrongly recorded last file
  // could not be told from the right one.
  SetMySetupValue(QStringLiteral("LastFile"), QStringLiteral("/kept/last.rdt"));
  NameChannel(2, QStringLiteral("Edited"));
  const QByteArray old = ReadFile(mine);
  const QString other = UserPath(QStringLiteral("other.rdt"));
  // A file with other content is the target of Save As, so a failed save that had already emptied
  // or replaced it would show.
  ASSERT_TRUE(WriteFile(other, "an older file"));

  {
    // Writes fail only inside this block, so the checks after it run under normal conditions.
    const ScopedFailingWrites failing;
    // Save over the file.
    notifier_.QueueAnswers({Answer::Ok});
    // Save asks about my.rdt, gets OK, and then reports the failed write with text 99113.
    EXPECT_FALSE(shell::SaveCommand());
    // Save As over another file.
    chooser_.QueueAnswers({other});
    // The program itself asks nothing before writing over other.rdt: the texts below hold one
    // question, for my.rdt, and two failure reports.
    EXPECT_FALSE(shell::SaveAsCommand());
  }

  EXPECT_EQ(notifier_.Texts(), (QStringList{QStringLiteral("\"my.rdt\"") + model::LangText(99114),
                                            model::LangText(99113), model::LangText(99113)}));
  EXPECT_EQ(ReadFile(mine), old);
  EXPECT_EQ(ReadFile(other), QByteArray("an older file"));
  // Save As must not keep the new name when the write fails, or the next Save would go to
  // other.rdt.
  EXPECT_EQ(model::DataState().CurFileName, mine);
  EXPECT_EQ(LastFile(), QStringLiteral("/kept/last.rdt"));
  // The edit still counts as a change, so the user is asked again before it can be lost.
  EXPECT_TRUE(datafile::IsDataChanged());
  EXPECT_EQ(ChannelName(2), QStringLiteral("Edited"));

  // The close question still comes, and Yes with a failing save keeps the program open.
  notifier_.Clear();
  // Yes to saving, then OK to overwriting my.rdt; the failure comes after both.
  notifier_.QueueAnswers({Answer::Yes, Answer::Ok});
  {
    const ScopedFailingWrites failing;
    // False tells the caller not to go on with closing.
    EXPECT_FALSE(shell::AskToSaveChanges());
  }
  // value(0) gives an empty string if no box came, so a missing question fails the comparison
  // without reading past the end.
  EXPECT_EQ(notifier_.Texts().value(0), Question9001());
  EXPECT_TRUE(datafile::IsDataChanged());
}

TEST_F(FileCommandsTest, TheCloseQuestionComesOnlyForChangedData) {
  // `answer` is what the user says to the question, `saveTo` the name chosen in the save dialog,
  // with no value for a cancelled one, and `goesOn` the result: true when closing may continue.
  struct Case {
    const char* name;
    bool changed;
    std::optional<Answer> answer;
    std::optional<QString> saveTo;
    bool goesOn;
  };
  const Case cases[] = {
      {"unchanged", false, std::nullopt, std::nullopt, true},
      {"Cancel", true, Answer::Cancel, std::nullopt, false},
      {"No", true, Answer::No, std::nullopt, true},
      {"Yes, saved", true, Answer::Yes, UserPath(QStringLiteral("closing.rdt")), true},
      {"Yes, Save As cancelled", true, Answer::Yes, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Also brings the name back to new.rdt. Without this the last case would find closing.rdt from
    // the case before it and ask about overwriting instead of showing the dialog.
    model::InitAllData();
    if (c.changed) NameChannel(5, QStringLiteral("Changed"));
    notifier_.Clear();
    chooser_.Clear();
    if (c.answer) notifier_.QueueAnswers({*c.answer});
    // Queued in every case, but only the Yes cases reach the dialog and use it.
    chooser_.QueueAnswers({c.saveTo});
    EXPECT_EQ(shell::AskToSaveChanges(), c.goesOn);
    EXPECT_EQ(notifier_.Texts().isEmpty(), !c.changed);
    if (c.changed) {
      EXPECT_EQ(notifier_.Messages()[0].icon, platform::Icon::Warning);
    }
    // The question itself leaves the data alone, even after No; it only reports whether to go on.
    EXPECT_EQ(ChannelName(5), c.changed ? QStringLiteral("Changed") : QString());
  }
}

TEST_F(FileCommandsTest, TheLegacyExportKeepsNameStateAndLastFile) {
  model::DataState() = {QStringLiteral("/data/mine.rdt"), false};
  SetMySetupValue(QStringLiteral("LastFile"), QStringLiteral("/kept/last.rdt"));
  const QString target = UserPath(QStringLiteral("export.dcf"));

  // One answer for each of the three exports, in order: cancelled, saved to the target, cancelled.
  chooser_.QueueAnswers({std::nullopt, target, std::nullopt});
  shell::ExportLegacyCommand();  // cancelled
  EXPECT_FALSE(QFileInfo::exists(target));
  shell::ExportLegacyCommand();
  EXPECT_TRUE(QFileInfo(target).isFile());
  shell::ExportLegacyCommand();  // offers the name chosen last

  ASSERT_EQ(chooser_.Requests().size(), 3u);
  // The first dialog offers no name at all; that of the data set, mine.rdt, is not taken over.
  EXPECT_EQ(chooser_.Requests()[0].request.fileName, QString());
  EXPECT_EQ(chooser_.Requests()[0].request.filters,
            (QList<platform::FileFilter>{{model::LangText(99121), QStringLiteral("*.dcf")}}));
  // The export remembers its own last choice, separately from the name of the data set.
  EXPECT_EQ(chooser_.Requests()[2].request.fileName, target);
  EXPECT_EQ(model::DataState().CurFileName, QStringLiteral("/data/mine.rdt"));
  EXPECT_FALSE(model::DataState().IsUnsavedData);
  EXPECT_EQ(LastFile(), QStringLiteral("/kept/last.rdt"));
}

// The export writes another file, not the current one: edits not saved stay
// changes, the close still asks, and the exported file holds the edits.
TEST_F(FileCommandsTest, EditsExportedToALegacyFileStillCountAsNotSaved) {
  model::InitAllData();
  NameChannel(5, QStringLiteral("Changed"));
  // Makes sure the edit counts as a change before the export, so that the same check afterwards
  // means something.
  ASSERT_TRUE(datafile::IsDataChanged());
  const QString target = UserPath(QStringLiteral("edits.dcf"));
  chooser_.QueueAnswers({target});
  shell::ExportLegacyCommand();
  EXPECT_EQ(notifier_.Texts(), QStringList{QStringLiteral("Export File OK")});
  EXPECT_TRUE(datafile::IsDataChanged());

  notifier_.Clear();
  // The export has not settled the changes, so the question comes, and Cancel stops the close.
  notifier_.QueueAnswers({Answer::Cancel});
  EXPECT_FALSE(shell::AskToSaveChanges());
  EXPECT_EQ(notifier_.Texts().size(), 1);

  // Empties the data in memory, so the channel name found at the end can only have come from the
  // exported file.
  model::InitAllData();
  // The loader gets its path from the data state and reads the legacy file under its own name.
  model::DataState().CurFileName = target;
  int16_t quiet = -1;
  ASSERT_NE(datafile::OpenDataFile(quiet), 0);
  EXPECT_EQ(ChannelName(5), QStringLiteral("Changed"));
}

}  // namespace
