// The duplicate checks of an import run: the questions, the unique variants
// of names, the radio IDs that stop a run, the report lines and their offer.
#include "lists/import/import_conflicts.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "list_run_fixture.h"
#include "lists/import/import_message.h"
#include "lists/runs/csv_kind_table.h"
#include "lists/runs/list_runs.h"
#include "model/lang_text.h"
#include "platform/codec.h"
#include "support/staged_lists.h"

namespace liststest {
namespace {

using lists::ListRunEnd;
using platform::Answer;

constexpr int kChannels = 0;
constexpr int kRadioIds = 1;
constexpr int kZones = 2;
constexpr int kContacts = 5;
constexpr int kDmrIds = 15;

// A row of a channel file: number, name, RX.
std::vector<QByteArray> Channel(const char* row, const char* name) {
  return {row, name, "430.00000"};
}

// A stored name: the kind, the record index and the name ("" not in use).
struct Stored {
  int kind;
  int index;
  const char* name;
};

struct ConflictCase {
  const char* what;
  bool sameName;
  std::vector<RunFile> files;
  std::vector<Answer> answers;  // a duplicate's last one declines the report
  ListRunEnd end;
  std::vector<int16_t> prompts;  // ConflictPrompt of each question, in order
  std::vector<Stored> stored;    // after a completed run
  int reportLines;
  std::vector<NamedCell> named = {};  // the cells a completed run's closing message names
  // The line the duplicate-name question adds, "%1" for the path of the
  // file of `askedKind`.
  const char* asked = nullptr;
  int askedKind = kChannels;
};

const std::vector<int16_t> kChannelColumns = {0, 1, 2};
// Row number, radio ID, name, call type ("@20550" private, "@20551" group).
const std::vector<int16_t> kContactColumns = {0, 1, 3, 8};

const std::vector<ConflictCase>& Cases() {
  static const std::vector<ConflictCase> cases = {
      {"YesThenYesRenamesEveryLaterDuplicateInEveryFile",
       false,
       {{kChannels,
         kChannelColumns,
         {Channel("1", "CH"), Channel("2", "CH"), Channel("3", "CH"), Channel("4", "ABC1"),
          Channel("5", "ABC1")}},
        {kZones, {0, 1, 2}, {{"1", "Z", "CH"}, {"2", "Z", "CH"}}}},
       {Answer::Yes, Answer::Yes, Answer::Ok, Answer::No},
       ListRunEnd::Completed,
       {lists::kDuplicateName, lists::kRenameOrKeep},
       {{kChannels, 0, "CH"},
        {kChannels, 1, "CH1"},
        {kChannels, 2, "CH2"},
        {kChannels, 3, "ABC1"},
        {kChannels, 4, "ABC2"},
        {kZones, 0, "Z"},
        {kZones, 1, "Z1"}},
       4,
       // Each name given a variant of its own is named.
       {{kChannels, 2, 1, "CH", QStringLiteral("CH1")},
        {kChannels, 3, 1, "CH", QStringLiteral("CH2")},
        {kChannels, 5, 1, "ABC1", QStringLiteral("ABC2")},
        {kZones, 2, 1, "Z", QStringLiteral("Z1")}},
       "The name \"CH\" is in row 1 of %1 and again in row 2."},
      {"YesThenNoKeepsTheNames",
       false,
       {{kChannels, kChannelColumns, {Channel("1", "CH"), Channel("2", "CH"), Channel("3", "CH")}}},
       {Answer::Yes, Answer::No, Answer::Ok, Answer::No},
       ListRunEnd::Completed,
       {lists::kDuplicateName, lists::kRenameOrKeep},
       {{kChannels, 0, "CH"}, {kChannels, 1, "CH"}, {kChannels, 2, "CH"}},
       2,
       {},
       "The name \"CH\" is in row 1 of %1 and again in row 2."},
      {"NoEndsTheRun",
       false,
       {{kChannels, kChannelColumns, {Channel("1", "CH"), Channel("2", "CH")}}},
       {Answer::No, Answer::No},
       ListRunEnd::Refused,
       {lists::kDuplicateName},
       {},
       1,
       {},
       "The name \"CH\" is in row 1 of %1 and again in row 2."},
      // The rows as the file numbers them; the row that first holds the name.
      {"TheQuestionNamesTheRowsAsTheFileNumbersThem",
       false,
       {{kZones, {0, 1, 2}, {{"2", "Z", "CH"}, {"5", "Y", "CH"}, {"7", " Z ", "CH"}}}},
       {Answer::No, Answer::No},
       ListRunEnd::Refused,
       {lists::kDuplicateName},
       {},
       1,
       {},
       "The name \"Z\" is in row 2 of %1 and again in row 7.",
       kZones},
      {"NameUniquenessModeAsksNothingOfChannelOrContactNames",
       true,
       {{kChannels, kChannelColumns, {Channel("1", "CH"), Channel("2", "CH")}},
        {kContacts, kContactColumns, {{"1", "100", "A", "@20550"}, {"2", "200", "A", "@20550"}}}},
       {},
       ListRunEnd::Completed,
       {},
       {{kChannels, 0, "CH"}, {kChannels, 1, "CH"}, {kContacts, 0, "A"}, {kContacts, 1, "A"}},
       0},
      {"NameUniquenessModeStillStopsAtAContactIdOfOneCallType",
       true,
       {{kContacts,
         kContactColumns,
         {{"1", "100", "A", "@20551"}, {"2", "200", "A", "@20551"}, {"3", "100", "B", "@20551"}}}},
       {Answer::Ok, Answer::No},
       ListRunEnd::Refused,
       {lists::kDuplicateRadioId},
       {},
       1},
      {"APrivateAndAGroupContactOfOneIdImport",
       false,
       {{kContacts, kContactColumns, {{"1", "100", "A", "@20550"}, {"2", "100", "B", "@20551"}}}},
       {},
       ListRunEnd::Completed,
       {},
       {{kContacts, 0, "A"}, {kContacts, 1, "B"}},
       0},
      {"ContactsWithoutCallTypesAreOfOneType",
       false,
       {{kContacts, {0, 1, 3}, {{"1", "100", "A"}, {"2", "100", "B"}}}},
       {Answer::Ok, Answer::No},
       ListRunEnd::Refused,
       {lists::kDuplicateRadioId},
       {},
       1},
      {"AZoneAndAChannelOfOneNameDoNotConflict",
       false,
       {{kChannels, kChannelColumns, {Channel("1", "X")}}, {kZones, {0, 1, 2}, {{"1", "X", "X"}}}},
       {},
       ListRunEnd::Completed,
       {},
       {{kChannels, 0, "X"}, {kZones, 0, "X"}},
       0},
      {"ADmrIdListNeverAsks",
       false,
       {{kDmrIds, {0, 1, 3}, {{"1", "100", "A"}, {"2", "100", "A"}}}},
       {},
       ListRunEnd::Completed,
       {},
       {{kDmrIds, 0, "A"}, {kDmrIds, 1, "A"}},
       0},
      // Names are compared as they are stored: cut to the kind's 16 bytes.
      {"NamesEqualInTheirStoredBytesAreDuplicates",
       false,
       {{kChannels,
         kChannelColumns,
         {Channel("1", "ABCDEFGHIJKLMNOP1234"), Channel("2", "ABCDEFGHIJKLMNOPWXYZ")}}},
       {Answer::Yes, Answer::No, Answer::Ok, Answer::No},
       ListRunEnd::Completed,
       {lists::kDuplicateName, lists::kRenameOrKeep},
       {{kChannels, 0, "ABCDEFGHIJKLMNOP"}, {kChannels, 1, "ABCDEFGHIJKLMNOP"}},
       1,
       {{kChannels, 1, 1, "ABCDEFGHIJKLMNOP1234", "ABCDEFGHIJKLMNOP"},
        {kChannels, 2, 1, "ABCDEFGHIJKLMNOPWXYZ", "ABCDEFGHIJKLMNOP"}},
       // The name as both rows store it.
       "The name \"ABCDEFGHIJKLMNOP\" is in row 1 of %1 and again in row 2."},
      {"ARadioIdTwiceStopsTheRun",
       false,
       {{kRadioIds, {0, 1, 2}, {{"1", "5", "R1"}, {"2", "5", "R2"}}}},
       {Answer::Ok, Answer::No},
       ListRunEnd::Refused,
       {lists::kDuplicateRadioId},
       {},
       1},
  };
  return cases;
}

class ConflictRunTest : public ListRunTest, public ::testing::WithParamInterface<int> {
 protected:
  // The settings lines of a completed run over empty data: the zone and
  // analogue alarm windows showed empty lists and now show the files' first
  // zone and channel.
  static QStringList SettingLinesOf(std::string_view what) {
    const auto alarm = [](const char* now) {
      return SettingLine("Alarm Settings", "Analog Alarm, Emergency Channel", "None", now);
    };
    if (what == "YesThenYesRenamesEveryLaterDuplicateInEveryFile")
      return ZoneSettingLines("None", "Z") << alarm("CH");
    if (what == "YesThenNoKeepsTheNames" ||
        what == "NameUniquenessModeAsksNothingOfChannelOrContactNames")
      return {alarm("CH")};
    if (what == "AZoneAndAChannelOfOneNameDoNotConflict")
      return ZoneSettingLines("None", "X") << alarm("X");
    if (what == "NamesEqualInTheirStoredBytesAreDuplicates") return {alarm("ABCDEFGHIJKLMNOP")};
    return {};
  }
};

TEST_P(ConflictRunTest, QuestionsAndWhatTheyLeave) {
  const ConflictCase c = Cases()[static_cast<size_t>(GetParam())];
  SetSameName(c.sameName);
  const QStringList paths = WriteFiles(c.files);
  const QByteArray before = WorkingBytes();
  QueueAnswers(c.answers);

  const lists::ListRunResult result = lists::RunListImport(paths);

  EXPECT_EQ(result.end, c.end);
  EXPECT_TRUE(result.failedFiles.isEmpty());
  QStringList expected;
  for (const int16_t prompt : c.prompts) {
    QString text = lists::ConflictPrompt(prompt);
    // The first duplicate name: which name, in which file and rows, before
    // the question about it.
    if (prompt == lists::kDuplicateName)
      text = model::LangText(99008) + QStringLiteral("\r\n") +
             QString::fromUtf8(c.asked).arg(paths[c.askedKind]) + QStringLiteral("\r\n") +
             model::LangText(99010);
    expected << text;
  }
  if (c.end == ListRunEnd::Completed)
    expected << Closing(QStringLiteral("Import Complete!"), paths, c.named, SettingLinesOf(c.what));
  // The report is offered when a duplicate was met; the last answer declines it.
  if (!c.prompts.empty()) expected << model::LangText(99011);
  EXPECT_EQ(Messages(), expected);
  EXPECT_EQ(reports_, 0);
  EXPECT_EQ(result.conflicts.ImportConflictList.size(), c.reportLines);
  if (c.end == ListRunEnd::Refused) {
    EXPECT_TRUE(WorkingBytes() == before) << "the working set changed";
    EXPECT_TRUE(grids_.grids.empty());
  }
  for (const Stored& s : c.stored)
    EXPECT_EQ(LiveName(s.kind, s.index), QString::fromUtf8(s.name)) << s.kind << " " << s.index;
}

INSTANTIATE_TEST_SUITE_P(Cases, ConflictRunTest, ::testing::Range(0, int(Cases().size())),
                         [](const auto& info) {
                           return std::string(Cases()[static_cast<size_t>(info.param)].what);
                         });

// A row number that writes over an earlier row takes the earlier row's name
// away; a row compared with its own earlier contents finds itself.
TEST_F(ListRunTest, TheEarlierRecordIsTheFirstThatHoldsTheNameNow) {
  const QStringList paths =
      WriteFiles({{kChannels,
                   kChannelColumns,
                   {Channel("1", "A"), Channel("2", "A"), Channel("1", "Z"), Channel("3", "A"),
                    Channel("2", "Q"), Channel("4", "A"), Channel("5", "Z"), Channel("3", "A")}}});
  QueueAnswers({Answer::Yes, Answer::No, Answer::Ok, Answer::No});
  const lists::ListRunResult result = lists::RunListImport(paths);
  EXPECT_EQ(result.end, ListRunEnd::Completed);
  EXPECT_EQ(result.conflicts.ImportConflictList,
            QStringList(
                {"Duplicate name,Channels:A(Row:2,Row:1)", "Duplicate name,Channels:A(Row:3,Row:2)",
                 "Duplicate name,Channels:A(Row:4,Row:3)", "Duplicate name,Channels:Z(Row:5,Row:1)",
                 "Duplicate name,Channels:A(Row:3,Row:3)"}));
}

TEST_F(ListRunTest, TheRunResetsWhatTheLastRunMet) {
  const QStringList paths =
      WriteFiles({{kChannels, kChannelColumns, {Channel("1", "A"), Channel("2", "A")}}});
  QueueAnswers({Answer::Yes, Answer::Yes, Answer::Ok, Answer::Yes});
  lists::RunListImport(paths);
  EXPECT_EQ(reports_, 1);
  ClearMessages();
  // The same file again: the question comes again, and the report holds this run's line.
  QueueAnswers({Answer::Yes, Answer::No, Answer::Ok, Answer::No});
  const lists::ListRunResult again = lists::RunListImport(paths);
  EXPECT_EQ(Messages().size(), 4);
  EXPECT_EQ(again.conflicts.ImportConflictMode, 2);
  EXPECT_EQ(again.conflicts.ImportConflictList.size(), 1);
  EXPECT_EQ(LiveName(kChannels, 1), QStringLiteral("A"));
}

class ConflictStateTest : public ListRunTest {
 protected:
  lists::ImportConflicts& Conflicts() { return Run().conflicts; }
  lists::ImportConflictState& State() { return Run().conflicts.state; }
  // Staged channels in use with the names; the checks then see them.
  void StageNames(const std::vector<QByteArray>& names) {
    Reading().ClearStagingList(kChannels);
    for (size_t i = 0; i < names.size(); ++i) {
      model::CHData& ch = Stage().Channels[i];
      ch.Valid = 1;
      platform::SetFixedText(ch.Name, platform::FromAnsi(names[i]));
    }
  }
};

TEST_F(ConflictStateTest, UniqueNames) {
  struct Case {
    std::vector<QByteArray> taken;
    QByteArray name;
    QByteArray unique;
  };
  std::vector<QByteArray> abc = {"ABC"};
  for (int n = 1; n <= 9; ++n) abc.push_back("ABC" + QByteArray::number(n));
  const QByteArray wide = platform::ToAnsi(u"中ABCDEFGHIJKLMN");
  const QByteArray lone = QByteArray("\xFF") + "ABCDEFGHIJKLMNO";
  const Case cases[] = {
      {{"ABC"}, "ABC", "ABC1"},
      {{"ABC", "ABC1", "ABC2"}, "ABC", "ABC3"},
      {abc, "ABC", "ABC10"},
      {{"CH1"}, "CH1", "CH2"},
      {{"CH9"}, "CH9", "CH1"},
      {{"ABCDEFGHIJKLMNOP"}, "ABCDEFGHIJKLMNOP", "BCDEFGHIJKLMNOP1"},
      // The double-byte first character goes whole: 15 bytes are left.
      {{wide}, wide, "ABCDEFGHIJKLMN1"},
      // 0xFF leads no double-byte character: it goes alone.
      {{lone}, lone, "ABCDEFGHIJKLMNO1"},
      {{"AB  "}, "AB  ", "AB1"},
  };
  for (const Case& c : cases) {
    StageNames(c.taken);
    EXPECT_EQ(Conflicts().MakeUniqueName(kChannels, c.name), c.unique) << c.name.toStdString();
    EXPECT_TRUE(Conflicts().NameExists(kChannels, c.name));
    EXPECT_FALSE(Conflicts().NameExists(kChannels, c.unique));
  }
}

// A name longer than the field is stored cut to 16 bytes at a whole
// character: its variant is made from the name so stored and is itself a
// name the field stores unchanged (16 bytes at most, no blank at either
// end), so the name found free is the name stored.
TEST_F(ConflictStateTest, UniqueNamesOfNamesLongerThanTheField) {
  struct Case {
    const char* what;
    std::vector<QByteArray> taken;  // the names stored so far
    QByteArray name;
    QByteArray unique;
  };
  const QByteArray wide = platform::ToAnsi(u"中文区域名称很长的一个");  // 20 bytes
  const QByteArray wideStored = platform::ToAnsi(u"中文区域名称很长");
  const Case cases[] = {
      {"a name ending in digits beyond the field",
       {"A very long name"},
       "A very long name 17",
       "very long name1"},
      {"the next duplicate of it",
       {"A very long name", "very long name1"},
       "A very long name 17",
       "very long name2"},
      {"a name ending in a letter beyond the field",
       {"Long contact nam"},
       "Long contact nameX",
       "ong contact nam1"},
      {"double-byte characters: the cut and the dropped character whole",
       {wideStored},
       wide,
       platform::ToAnsi(u"文区域名称很长1")},
      {"a blank the dropped character leaves in front goes too",
       {"A bcdefghijklmno"},
       "A bcdefghijklmnopq",
       "bcdefghijklmno1"},
      {"a counter of two digits",
       {"Twelve letters A", "welve letters A1", "welve letters A2", "welve letters A3",
        "welve letters A4", "welve letters A5", "welve letters A6", "welve letters A7",
        "welve letters A8", "welve letters A9"},
       "Twelve letters AB",
       "elve letters A10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StageNames(c.taken);
    const QByteArray unique = Conflicts().MakeUniqueName(kChannels, c.name);
    EXPECT_EQ(unique, c.unique);
    EXPECT_LE(unique.size(), 16);
    EXPECT_EQ(Conflicts().StoredName(kChannels, unique), QByteArrayView(unique));
    EXPECT_FALSE(Conflicts().NameExists(kChannels, unique));
  }
}

// The duplicates of one name one after another, as the reader stores them:
// each is given the first variant that no record bears at that moment and
// that was not given before, so a variant given is never given again, even
// when no record took it or a record gave it up.
TEST_F(ConflictStateTest, EachDuplicateTakesTheFirstVariantFreeAtItsTurn) {
  struct Step {
    const char* what;
    int row;  // a row stored with `stored` before the search; 0 none
    QByteArray stored;
    QByteArray unique;  // what the search for "CH" then gives
  };
  const Step steps[] = {
      {"the first duplicate", 0, "", "CH1"},
      {"its variant stored", 2, "CH1", "CH2"},
      {"a variant given but not stored is not given again", 0, "", "CH3"},
      {"a name of its own further along is passed", 5, "CH4", "CH5"},
      {"row 2 given again under another name: its variant stays given", 2, "Other", "CH6"},
  };
  StageNames({"CH"});
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.row > 0) {
      model::CHData& ch = Stage().Channels[static_cast<size_t>(step.row - 1)];
      ch.Valid = 1;
      platform::SetFixedText(ch.Name, platform::FromAnsi(step.stored));
      Conflicts().RowStored(kChannels, step.row);
    }
    EXPECT_EQ(Conflicts().MakeUniqueName(kChannels, "CH"), step.unique);
  }
  // A list cleared: the search starts again from the name.
  StageNames({"CH", "CH1"});
  EXPECT_EQ(Conflicts().MakeUniqueName(kChannels, "CH"), "CH2");
}

// Names of one family share their sequence of variants: a search goes on
// where an earlier one along the same sequence stopped, through the wider
// counters too, and still gives the first variant free at its turn.
TEST_F(ConflictStateTest, NamesOfOneFamilyShareTheirVariants) {
  struct Case {
    const char* what;
    int staged;                        // "CH1" to "CH<staged>" in use
    std::vector<QByteArray> searches;  // the names searched for, in turn
    std::vector<QByteArray> variants;  // what each search gives
  };
  const Case cases[] = {
      {"one-digit names", 5, {"CH1", "CH2", "CH5"}, {"CH6", "CH7", "CH8"}},
      {"the counter grows to two digits", 9, {"CH3", "CH1", "CH9"}, {"CH10", "CH11", "CH12"}},
      {"a name of two digits comes to the family's sequence at its counter of two digits",
       12,
       {"CH1", "CH10", "CH2"},
       // "CH10" varies its last digit first: CH11 and CH12 are taken, CH13
       // given, CH14 free.
       {"CH13", "CH14", "CH15"}},
      {"three digits", 120, {"CH7", "CH100", "CH7"}, {"CH121", "CH122", "CH123"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<QByteArray> names;
    for (int n = 1; n <= c.staged; ++n) names.push_back("CH" + QByteArray::number(n));
    StageNames(names);
    std::vector<QByteArray> variants;
    for (const QByteArray& name : c.searches)
      variants.push_back(Conflicts().MakeUniqueName(kChannels, name));
    EXPECT_EQ(variants, c.variants);
  }
}

TEST_F(ConflictStateTest, NameWidthsAndKindsWithoutNames) {
  for (const int kind : {0, 1, 2, 3, 5, 15}) EXPECT_EQ(Conflicts().NameWidth(kind), 16) << kind;
  for (const int kind : {4, 6, 7, 8, 9, 14, 16, -1})
    EXPECT_EQ(Conflicts().NameWidth(kind), 0) << kind;
  StageNames({"A"});
  EXPECT_FALSE(Conflicts().NameExists(4, "A"));
  EXPECT_EQ(Conflicts().Check(4, 1, 1, "A"), lists::kNoConflict);
}

TEST_F(ConflictStateTest, LineTextAndLimit) {
  EXPECT_EQ(lists::ConflictLine(lists::CsvKinds(), lists::kDuplicateRadioId, kContacts, 12, 2,
                                QStringLiteral("1234")),
            QStringLiteral("Duplicate radio ID,Digital Contacts:1234(Row:12,Row:3)"));
  for (int i = 0; i <= lists::kMaxConflictLines; ++i) Conflicts().AddLine(QString::number(i));
  const QStringList& lines = State().ImportConflictList;
  ASSERT_EQ(lines.size(), lists::kMaxConflictLines);
  EXPECT_EQ(lines.back(), QString::number(lists::kMaxConflictLines - 1));
}

TEST_F(ConflictStateTest, TheReportIsOfferedAfterADuplicateAndShownOnYes) {
  struct Case {
    bool stopped, asked;
    Answer answer;
    int questions, reports;
  };
  const Case cases[] = {{false, false, Answer::Yes, 0, 0},
                        {true, false, Answer::No, 1, 0},
                        {true, false, Answer::Yes, 1, 1},
                        {false, true, Answer::Yes, 1, 1}};
  for (const Case& c : cases) {
    ClearMessages();
    reports_ = 0;
    State().ConflictStopFlag = c.stopped;
    State().DuplicateNameAsked = c.asked;
    QueueAnswers({c.answer});
    Conflicts().OfferReport();
    EXPECT_EQ(Messages().size(), c.questions);
    if (c.questions > 0) {
      EXPECT_EQ(Messages().front(), model::LangText(99011));
    }
    EXPECT_EQ(reports_, c.reports);
  }
  // Without a report window nothing is shown after Yes.
  lists::SetConflictReportHook(nullptr);
  QueueAnswers({Answer::Yes});
  Conflicts().OfferReport();
}

TEST_F(ConflictStateTest, TheReportWindowsTexts) {
  EXPECT_EQ(lists::ConflictReportCaption(), model::LangText(29210));
  EXPECT_EQ(lists::ConflictReportTitle(), model::LangText(29211));
  EXPECT_FALSE(lists::ConflictReportCaption().isEmpty());
  EXPECT_FALSE(lists::ConflictReportTitle().isEmpty());
}

}  // namespace
}  // namespace liststest
