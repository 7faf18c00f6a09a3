// The rules of the import and export dialogs: their rows, the file dialogs
// each button shows, the questions, and what the dialog does after each
// command, with a scripted file chooser and the recorded messages.
#include "lists/runs/list_dialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "list_run_fixture.h"
#include "lists/import/import_conflicts.h"
#include "lists/import/import_message.h"
#include "lists/runs/csv_kind_table.h"
#include "lists/runs/list_runs.h"
#include "model/lang_text.h"
#include "platform/file_chooser.h"

namespace liststest {
namespace {

using lists::ListCommandEnd;
using lists::ListDialogMode;
using lists::ListDialogRules;
using platform::Answer;
using platform::FileFilter;
using Chosen = std::vector<std::optional<QString>>;

constexpr int kContacts = 5;
constexpr int kPresetSms = 6;
constexpr int kDmrIds = 15;

const std::vector<int> kDialogOrder = {0, 1, 2, 3, 4, 5, 15, 6, 7, 8, 9, 10, 11, 12, 13, 14};

class ListDialogTest : public ListRunTest {
 protected:
  // Answers the next file dialogs (nothing: cancelled).
  void Choose(Chosen answers) {
    chooser_.Clear();
    chooser_.QueueAnswers(std::move(answers));
  }
  const platform::ScriptedFileChooser::Request& LastRequest() const {
    return chooser_.Requests().back();
  }
  // A contact file whose second row repeats the first row's radio ID.
  QString DuplicateIdFile() {
    return Write(QStringLiteral("dup.csv"),
                 File(kContacts, {0, 1, 3}, {{"1", "100", "A"}, {"2", "100", "B"}}));
  }
  QString SmsFile() {
    return Write(QStringLiteral("sms.csv"), File(kPresetSms, {0, 1}, {{"1", "Hello"}}));
  }
  static QString SmsText(int index) {
    return platform::FixedText(Data().PresetSms()[static_cast<size_t>(index)].Context);
  }

  platform::ScriptedFileChooser chooser_;

 private:
  platform::ScopedFileChooser scopedChooser_{&chooser_};
};

TEST_F(ListDialogTest, RowsFollowTheDialogOrderWithTheKindsNames) {
  for (const ListDialogMode mode : {ListDialogMode::Import, ListDialogMode::Export}) {
    const ListDialogRules rules(mode);
    EXPECT_EQ(rules.Kinds(), kDialogOrder);
    for (const int kind : rules.Kinds())
      EXPECT_EQ(model::WithoutAccessKey(ListDialogRules::RowCaption(kind)),
                model::LangText(29110 + kind))
          << kind;
  }
  // The buttons' captions carry access keys; the list-set question keeps its wording.
  const ListDialogRules import(ListDialogMode::Import), exported(ListDialogMode::Export);
  EXPECT_EQ(import.Caption(), model::LangText(29100));
  EXPECT_EQ(import.ListCaption(), model::LangText(29101));
  EXPECT_EQ(model::WithoutAccessKey(import.ListButtonCaption()), model::LangText(29101));
  EXPECT_EQ(import.RunCaption(), QStringLiteral("&Import"));
  EXPECT_EQ(exported.Caption(), model::LangText(29130));
  EXPECT_EQ(exported.ListCaption(), model::LangText(29131));
  EXPECT_EQ(model::WithoutAccessKey(exported.ListButtonCaption()), model::LangText(29131));
  EXPECT_EQ(exported.RunCaption(), QStringLiteral("&Export"));
  EXPECT_EQ(exported.CloseCaption(), QStringLiteral("&Close"));
  for (const int id : {29100, 29101, 29102, 29103, 29104, 29130, 29131, 29132, 99120})
    EXPECT_FALSE(model::LangText(id).isEmpty()) << id;
}

// A table with three further kinds, one of them exported only and one not
// exported: the further kinds follow in kind order, each dialog shows its own.
TEST_F(ListDialogTest, FurtherKindsFollowInKindOrderWhereTheyAreOffered) {
  lists::CsvListKindTable edited = lists::EditionACsvKinds();
  std::vector<lists::CsvKindRow> rows;
  for (int kind = 0; kind < edited.Count(); ++kind) rows.push_back(*edited.Row(kind));
  rows[1].shownOnImport = false;
  for (int extra = 0; extra < 3; ++extra) rows.push_back(rows[kPresetSms]);
  rows[17].exported = false;
  rows[18].shownOnImport = false;
  lists::SetCsvKinds(lists::CsvListKindTable(rows));

  std::vector<int> exported = kDialogOrder;
  exported.insert(exported.end(), {16, 18});
  std::vector<int> imported = kDialogOrder;
  std::erase(imported, 1);
  imported.insert(imported.end(), {16, 17});
  EXPECT_EQ(ListDialogRules(ListDialogMode::Export).Kinds(), exported);
  EXPECT_EQ(ListDialogRules(ListDialogMode::Import).Kinds(), imported);

  // A kind without a row cannot be chosen.
  ListDialogRules rules(ListDialogMode::Import);
  Choose({QStringLiteral("/x/ids.csv")});
  rules.CommandIn(1);
  EXPECT_TRUE(chooser_.Requests().empty());
  EXPECT_EQ(rules.Path(1), QString());
}

TEST_F(ListDialogTest, EachButtonOffersItsKindsFiles) {
  const FileFilter csv0{model::LangText(29110), QStringLiteral("*.CSV")};
  const FileFilter csv5{model::LangText(29115), QStringLiteral("*.CSV")};
  const FileFilter csv15{model::LangText(29125), QStringLiteral("*.CSV")};
  const FileFilter cgi{QStringLiteral("Down Contact List"), QStringLiteral("*.cgi")};
  using Kind = platform::ScriptedFileChooser::Kind;
  struct Case {
    ListDialogMode mode;
    int kind;
    Kind dialog;
    QList<FileFilter> filters;
  } const cases[] = {
      {ListDialogMode::Import, 0, Kind::Open, {csv0}},
      {ListDialogMode::Import, kContacts, Kind::Open, {csv5, cgi}},
      {ListDialogMode::Import, kDmrIds, Kind::Open, {csv15, cgi}},
      {ListDialogMode::Export, 0, Kind::Save, {csv0}},
      {ListDialogMode::Export, kContacts, Kind::Save, {csv5}},
      {ListDialogMode::Export, kDmrIds, Kind::Save, {csv15}},
  };
  for (const Case& c : cases) {
    ListDialogRules rules(c.mode);
    Choose({});
    rules.CommandIn(c.kind);
    ASSERT_EQ(chooser_.Requests().size(), 1u);
    EXPECT_EQ(LastRequest().kind, c.dialog) << c.kind;
    EXPECT_EQ(LastRequest().request.filters, c.filters) << c.kind;
    // The export asks about an existing file itself; the dialog must not ask too.
    EXPECT_EQ(LastRequest().request.confirmOverwrite, c.mode == ListDialogMode::Import) << c.kind;
  }
  // The list-set buttons.
  const QList<FileFilter> listSet = {{model::LangText(29104), QStringLiteral("*.LST")}};
  for (const ListDialogMode mode : {ListDialogMode::Import, ListDialogMode::Export}) {
    ListDialogRules rules(mode);
    Choose({});
    EXPECT_EQ(rules.CommandList(), ListCommandEnd::Nothing);
    EXPECT_EQ(LastRequest().kind, mode == ListDialogMode::Import ? Kind::Open : Kind::Save);
    EXPECT_EQ(LastRequest().request.filters, listSet);
  }
}

// What a row's button leaves in its box: the chosen path, nothing after a
// cancelled dialog (also over an earlier choice), and for an existing export
// file what the question's answer says.
TEST_F(ListDialogTest, ARowsBoxHoldsWhatItsDialogAndQuestionLeave) {
  const QString existing = SmsFile();
  const QString fresh = dir_.filePath(QStringLiteral("new list.csv"));
  const QString question = existing + QStringLiteral("\r\n") + model::LangText(99120);
  struct Case {
    const char* what;
    ListDialogMode mode;
    Chosen chosen;  // the first dialog, then the second
    std::vector<Answer> answers;
    QString path;
    QStringList messages;
  } const cases[] = {
      {"import", ListDialogMode::Import, {existing}, {}, existing, {}},
      {"import cancelled", ListDialogMode::Import, {existing, std::nullopt}, {}, {}, {}},
      {"export, new file", ListDialogMode::Export, {fresh}, {}, fresh, {}},
      {"export, replace: Yes",
       ListDialogMode::Export,
       {existing},
       {Answer::Yes},
       existing,
       {question}},
      {"export, replace: No",
       ListDialogMode::Export,
       {fresh, existing},
       {Answer::No},
       {},
       {question}},
      {"export cancelled", ListDialogMode::Export, {fresh, std::nullopt}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    ListDialogRules rules(c.mode);
    ClearMessages();
    QueueAnswers(c.answers);
    Choose(c.chosen);
    for (size_t i = 0; i < c.chosen.size(); ++i) rules.CommandIn(kPresetSms);
    EXPECT_EQ(rules.Path(kPresetSms), c.path) << c.what;
    EXPECT_EQ(rules.PathsByKind().size(), 16) << c.what;
    EXPECT_EQ(rules.PathsByKind()[kPresetSms], c.path) << c.what;
    EXPECT_EQ(Messages(), c.messages) << c.what;
  }
}

TEST_F(ListDialogTest, ARunThatGoesThroughClosesTheDialog) {
  // Import with no path chosen: "Import Complete!" and nothing changes.
  const QByteArray before = WorkingBytes();
  ListDialogRules none(ListDialogMode::Import);
  EXPECT_EQ(none.CommandRun(), ListCommandEnd::Close);
  EXPECT_EQ(Messages(), QStringList({"Import Complete!"}));
  EXPECT_TRUE(WorkingBytes() == before);

  ListDialogRules import(ListDialogMode::Import);
  Choose({SmsFile()});
  import.CommandIn(kPresetSms);
  ClearMessages();
  EXPECT_EQ(import.CommandRun(), ListCommandEnd::Close);
  EXPECT_EQ(Messages(), QStringList({"Import Complete!"}));
  EXPECT_EQ(SmsText(0), QStringLiteral("Hello"));

  ListDialogRules exporter(ListDialogMode::Export);
  const QString out = dir_.filePath(QStringLiteral("out.csv"));
  Choose({out});
  exporter.CommandIn(kPresetSms);
  ClearMessages();
  EXPECT_EQ(exporter.CommandRun(), ListCommandEnd::Close);
  EXPECT_EQ(Messages(), QStringList({"Export Complete!"}));
  EXPECT_TRUE(QFileInfo::exists(out));
}

// A file chosen and then removed before the run: its message, the run goes
// on and ends naming the file, the list stays as it was.
TEST_F(ListDialogTest, AFileMissingAtTheRunIsNamedAndItsListKept) {
  const QString sms = SmsFile();
  ListDialogRules rules(ListDialogMode::Import);
  Choose({sms});
  rules.CommandIn(kPresetSms);
  ASSERT_TRUE(QFile::remove(sms));
  platform::SetFixedText(Data().PresetSms()[0].Context, u"Kept");
  EXPECT_EQ(rules.CommandRun(), ListCommandEnd::Close);
  // Both messages say that the file is not there; the end names it once.
  const QString missing = QStringLiteral("\r\n") + model::LangText(98924);
  const QString endNote =
      QStringLiteral("\r\n\r\n") + model::LangText(98925) + QStringLiteral("\r\n") + sms;
  EXPECT_EQ(
      Messages(),
      QStringList({lists::ListFileMessage(lists::kImportFromFileErrorr, kPresetSms, sms) + missing,
                   QStringLiteral("Import Complete!") + endNote}));
  EXPECT_EQ(SmsText(0), QStringLiteral("Kept"));
}

// A run that a duplicate radio ID stopped, in the second of two files: no
// file is committed and the dialog stays open with both paths.
TEST_F(ListDialogTest, ARefusedRunKeepsTheDialogAndItsPaths) {
  const QString sms = SmsFile(), dup = DuplicateIdFile();
  ListDialogRules rules(ListDialogMode::Import);
  Choose({dup, sms});
  rules.CommandIn(kContacts);
  rules.CommandIn(kPresetSms);
  const QByteArray before = WorkingBytes();
  QueueAnswers({Answer::Ok, Answer::No});
  EXPECT_EQ(rules.CommandRun(), ListCommandEnd::StayOpen);
  EXPECT_EQ(Messages(),
            QStringList({lists::ConflictPrompt(lists::kDuplicateRadioId), model::LangText(99011)}));
  EXPECT_TRUE(WorkingBytes() == before);
  EXPECT_EQ(rules.Path(kContacts), dup);
  EXPECT_EQ(rules.Path(kPresetSms), sms);
}

TEST_F(ListDialogTest, ListSetCommandsEndAsTheirRunsEnd) {
  const QString dup = DuplicateIdFile();
  Write(QStringLiteral("sms.CSV"), File(kPresetSms, {0, 1}, {{"1", "Hello"}}));
  const QString good = Write(QStringLiteral("good.LST"), "1\r\n6,\"sms.CSV\"\r\n");
  const QString refused = Write(QStringLiteral("refused.LST"), "1\r\n5,\"dup.csv\"\r\n");
  const QString broken = Write(QStringLiteral("broken.LST"), "many\r\n");
  const QString written = dir_.filePath(QStringLiteral("written.LST"));
  const QString duplicate = lists::ConflictPrompt(lists::kDuplicateRadioId);
  const QString import = model::LangText(29101), exportAll = model::LangText(29131);
  struct Case {
    const char* what;
    ListDialogMode mode;
    std::optional<QString> chosen;
    std::vector<Answer> answers;
    ListCommandEnd end;
    QStringList messages;
  } const cases[] = {
      {"import",
       ListDialogMode::Import,
       good,
       {},
       ListCommandEnd::Close,
       {import, "Import Complete!"}},
      {"import refused",
       ListDialogMode::Import,
       refused,
       {Answer::Yes, Answer::Ok, Answer::No},
       ListCommandEnd::StayOpen,
       {import, duplicate, model::LangText(99011)}},
      {"list set unreadable",
       ListDialogMode::Import,
       broken,
       {},
       ListCommandEnd::StayOpen,
       {import, "ImportFromFileListError"}},
      {"import: No", ListDialogMode::Import, good, {Answer::No}, ListCommandEnd::Nothing, {import}},
      {"import cancelled", ListDialogMode::Import, std::nullopt, {}, ListCommandEnd::Nothing, {}},
      {"export",
       ListDialogMode::Export,
       written,
       {},
       ListCommandEnd::Close,
       {exportAll, "Export Complete!"}},
      {"export: No",
       ListDialogMode::Export,
       written,
       {Answer::No},
       ListCommandEnd::Nothing,
       {exportAll}},
      {"export cancelled", ListDialogMode::Export, std::nullopt, {}, ListCommandEnd::Nothing, {}},
  };
  for (const Case& c : cases) {
    QFile::remove(written);
    ClearMessages();
    QueueAnswers(c.answers);
    Choose({c.chosen});
    const QByteArray before = WorkingBytes();
    ListDialogRules rules(c.mode);
    EXPECT_EQ(rules.CommandList(), c.end) << c.what;
    EXPECT_EQ(Messages(), c.messages) << c.what;
    if (c.end != ListCommandEnd::Close || c.mode == ListDialogMode::Export) {
      EXPECT_TRUE(WorkingBytes() == before) << c.what;
    }
    EXPECT_EQ(QFileInfo::exists(written), c.what == std::string("export")) << c.what;
  }
  EXPECT_EQ(SmsText(0), QStringLiteral("Hello"));
}

// A second click while a run yields to window events: nothing is asked,
// chosen or started, and the dialog does nothing.
TEST_F(ListDialogTest, CommandsDuringARunDoNothing) {
  ListDialogRules rules(ListDialogMode::Import);
  Choose({SmsFile()});
  rules.CommandIn(kPresetSms);
  std::vector<ListCommandEnd> inner;
  size_t requests = 0;
  progress_.onEvents = [&] {
    if (!inner.empty()) return;
    EXPECT_TRUE(lists::ListRunGoing());
    ListDialogRules other(ListDialogMode::Import);
    other.CommandIn(kPresetSms);
    inner = {rules.CommandRun(), rules.CommandList(), other.CommandList(),
             ListDialogRules(ListDialogMode::Export).CommandRun()};
    requests = chooser_.Requests().size();
  };
  ClearMessages();
  EXPECT_EQ(rules.CommandRun(), ListCommandEnd::Close);
  EXPECT_EQ(inner, std::vector<ListCommandEnd>(4, ListCommandEnd::Nothing));
  EXPECT_EQ(requests, 1u);
  EXPECT_EQ(Messages(), QStringList({"Import Complete!"}));
}

// Every list exported with a list-set file into a folder whose name has
// blanks and Chinese characters, then read back through the other dialog
// after the lists were emptied.
TEST_F(ListDialogTest, AListSetExportedIntoAFolderIsImportedBack) {
  UseChannel(0, QStringLiteral("Alpha"));
  UseRadioId(0, QStringLiteral("Me"));
  UseZone(0, QStringLiteral("Zone A"), {0});
  UseContact(0, QStringLiteral("Bob"), 100, 1);
  const QString folder = dir_.filePath(QStringLiteral("my lists/列表"));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString listSet = folder + QStringLiteral("/all.LST");

  Choose({listSet});
  EXPECT_EQ(ListDialogRules(ListDialogMode::Export).CommandList(), ListCommandEnd::Close);
  EXPECT_EQ(Messages(), QStringList({model::LangText(29131), "Export Complete!"}));
  QStringList expected = {QStringLiteral("all.LST")};
  for (const lists::ListSetEntry& entry : lists::BuildExportFileList()) expected << entry.fileName;
  expected.sort();
  EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), expected);
  EXPECT_EQ(expected.size(), 17);

  ResetWorking();
  ClearMessages();
  Choose({listSet});
  EXPECT_EQ(ListDialogRules(ListDialogMode::Import).CommandList(), ListCommandEnd::Close);
  // The emptied lists left the zone and alarm windows empty; they show the
  // lists' first zone and channel again.
  EXPECT_EQ(Messages(),
            QStringList({model::LangText(29101),
                         Closing(QStringLiteral("Import Complete!"), {}, {},
                                 ZoneSettingLines("None", "Zone A") << SettingLine(
                                     "Alarm Settings", "Analog Alarm, Emergency Channel", "None",
                                     "Alpha"))}));
  EXPECT_EQ(LiveName(0, 0), QStringLiteral("Alpha"));
  EXPECT_EQ(LiveName(1, 0), QStringLiteral("Me"));
  EXPECT_EQ(LiveName(2, 0), QStringLiteral("Zone A"));
  EXPECT_EQ(LiveName(kContacts, 0), QStringLiteral("Bob"));
  EXPECT_EQ(Members(Data().Zones[0]), std::vector<int16_t>({0}));
  EXPECT_FALSE(progress_.open);
}

}  // namespace
}  // namespace liststest
