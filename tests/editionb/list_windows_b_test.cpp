// Brenlow's list import and export dialogs and its optional-columns dialog,
// offscreen: the rows its nineteen kinds give, the captions of the optional
// contact columns, a list set sent out and read back through the dialogs'
// buttons, its own kinds chosen one by one, a refused run and a failed file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "carried_lists_b.h"
#include "channel_list_files.h"
#include "list_files_b_fixture.h"
#include "list_window_keys.h"
#include "lists/files/list_set_file.h"
#include "lists/import/import_conflicts.h"
#include "lists/import/import_message.h"
#include "lists/runs/csv_kind_table.h"
#include "lists/runs/list_dialogs.h"
#include "lists/runs/list_setting_dialogs.h"
#include "lists/ui/frm_conflict.h"
#include "lists/ui/frm_extended.h"
#include "lists/ui/frm_list_files.h"
#include "model/grid_headers.h"
#include "model/lang_text.h"
#include "model/list_kind.h"
#include "model/list_options.h"
#include "platform/codec.h"
#include "platform/file_chooser.h"
#include "settings_shown_b.h"
#include "shell/window_tables.h"
#include "support/gui_helpers.h"

namespace editionbtest {
namespace {

using platform::Answer;

constexpr int kRadioIds = 1;
constexpr int kContacts = 5;
constexpr int kFiveToneOwnIds = 16;
constexpr int kTwoToneDecode = 17;
constexpr int kDtmfOwnIds = 18;

// The kinds top to bottom on the export dialog; the import dialog shows the
// same but the radio IDs.
const std::vector<int> kExportRows = {0, 1,  2,  3,  4,  5,  15, 6,  7, 8,
                                      9, 10, 11, 12, 13, 14, 16, 17, 18};

class ListWindowsBTest : public ListRunBTest {
 protected:
  void SetUp() override {
    ListRunBTest::SetUp();
    lists::SetConflictReportHook([](const QStringList& lines) {
      lists::ShowConflictReport(lists::OpenImportDialog(), lines);
    });
  }
  void TearDown() override {
    if (lists::Frm_Import* open = lists::OpenImportDialog()) delete open;
    ListRunBTest::TearDown();
  }

  // The import dialog as the Tools menu shows it.
  static lists::Frm_Import* ShowImport() {
    lists::ShowImportDialog(nullptr);
    lists::Frm_Import* dialog = lists::OpenImportDialog();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
    return dialog;
  }
  void ChooseFile(lists::Frm_ListFiles* dialog, int kind, const QString& path) {
    chooser_.QueueAnswers({path});
    dialog->CommandIn.at(kind)->click();
  }
  // The dialog's Close has run and its window is gone.
  static bool Closed(const QPointer<lists::Frm_Import>& dialog) {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return dialog.isNull();
  }
  // The kinds of a dialog's rows, top to bottom.
  static std::vector<int> RowsTopToBottom(const lists::Frm_ListFiles& dialog) {
    std::vector<std::pair<int, int>> placed;
    for (const auto& [kind, button] : dialog.CommandIn) placed.emplace_back(button->y(), kind);
    std::sort(placed.begin(), placed.end());
    std::vector<int> kinds;
    for (const auto& [y, kind] : placed) kinds.push_back(kind);
    return kinds;
  }
  QString DtmfFile(const QString& name, const QByteArray& code) {
    return Write(name, Csv({{Header(kDtmfOwnIds, 0), Header(kDtmfOwnIds, 1)}, {"1", code}}));
  }

  platform::ScriptedFileChooser chooser_;
  platform::ScopedFileChooser scopedChooser_{&chooser_};
};

TEST_F(ListWindowsBTest, TheDialogsShowBrenlowsKindsInOrderAndNoRadioIdsOnImport) {
  std::vector<int> importRows = kExportRows;
  std::erase(importRows, kRadioIds);
  lists::Frm_Import import;
  lists::Frm_Export exporter;
  const std::pair<lists::Frm_ListFiles*, std::vector<int>> cases[] = {{&import, importRows},
                                                                      {&exporter, kExportRows}};
  for (const auto& [dialog, rows] : cases) {
    SCOPED_TRACE(dialog->objectName().toStdString());
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_EQ(RowsTopToBottom(*dialog), rows);
    EXPECT_EQ(dialog->Text_File.size(), rows.size());
    for (const int kind : rows) {
      // Brenlow's own kinds are named by its overlay's texts 29126 to 29128.
      EXPECT_EQ(model::WithoutAccessKey(dialog->CommandIn.at(kind)->text()),
                model::LangText(29110 + kind))
          << kind;
      EXPECT_FALSE(dialog->CommandIn.at(kind)->text().isEmpty()) << kind;
    }
  }
  // The import dialog has nothing for the radio IDs, and its rules choose no
  // file for them.
  EXPECT_EQ(import.CommandIn.count(kRadioIds), 0u);
  EXPECT_EQ(import.Text_File.count(kRadioIds), 0u);
  lists::ListDialogRules rules(lists::ListDialogMode::Import);
  chooser_.QueueAnswers({Write(QStringLiteral("ids.csv"), "\"x\"\r\n")});
  rules.CommandIn(kRadioIds);
  EXPECT_TRUE(chooser_.Requests().empty());
  EXPECT_EQ(rules.Path(kRadioIds), QString());
}

// The column of a contact grid that flag byte `flag` alone shows.
int ColumnShownByFlag(std::vector<int> (*widths)(int16_t), int flag) {
  auto& flags = model::ListOpts().ExtendedColumnFlags;
  const auto saved = flags;
  std::fill(flags.begin(), flags.begin() + lists::ExtendedColumnsRules::kColumns, 0);
  const std::vector<int> none = widths(model::kListContacts);
  flags[static_cast<size_t>(flag)] = 1;
  const std::vector<int> one = widths(model::kListContacts);
  flags = saved;
  int column = -1;
  for (size_t c = 0; c < none.size(); ++c)
    if (none[c] == 0 && one[c] != 0) column = column == -1 ? static_cast<int>(c) : -2;
  return column;
}

// Each box of the optional-columns dialog is captioned with the header of the
// column its flag shows in the edition's contact grid. Edition A's header ids
// name other columns in Brenlow's grid (there 10508 is the call type), so
// Brenlow has a caption table of its own.
TEST_F(ListWindowsBTest, EachOptionalColumnBoxNamesTheColumnItsFlagShows) {
  using Ids = lists::ExtendedColumnsRules::CaptionIds;
  const struct {
    const char* program;
    std::vector<int> (*widths)(int16_t);
    Ids captions, expected;
  } editions[] = {
      {"VendraE",
       &shell::GridColumnWidthsEditionA,
       lists::ExtendedColumnsRules::kEditionACaptionIds,
       {10504, 10506, 10507, 10508, 10509}},
      {"Brenlow",
       &shell::GridColumnWidthsEditionB,
       lists::ExtendedColumnsRules::CaptionIdsInForce(),
       {10504, 10502, 10505, 10506, 10507}},
  };
  for (const auto& e : editions) {
    EXPECT_EQ(e.captions, e.expected) << e.program;
    for (int flag = 0; flag < lists::ExtendedColumnsRules::kColumns; ++flag) {
      const int column = ColumnShownByFlag(e.widths, flag);
      ASSERT_GE(column, 0) << e.program << " flag " << flag;
      EXPECT_EQ(e.captions[static_cast<size_t>(flag)],
                model::GridHeaderTextId(model::kListContacts, column))
          << e.program << " flag " << flag;
    }
  }
  // Brenlow's dialog in each language: its boxes read as the grid's headers,
  // five different texts, none cut.
  testsupport::ForEachLanguage([&](int16_t language) {
    lists::Frm_Extended dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QStringList captions;
    for (int flag = 0; flag < lists::ExtendedColumnsRules::kColumns; ++flag) {
      const QString text = dialog.Check1[static_cast<size_t>(flag)]->text();
      EXPECT_EQ(text, model::LangText(model::GridHeaderTextId(
                          model::kListContacts,
                          ColumnShownByFlag(&shell::GridColumnWidthsEditionB, flag))))
          << language << " flag " << flag;
      EXPECT_FALSE(text.isEmpty()) << language;
      if (!captions.contains(text)) captions << text;
    }
    EXPECT_EQ(captions.size(), lists::ExtendedColumnsRules::kColumns) << language;
    EXPECT_EQ(testsupport::ClippedTexts(&dialog), QStringList()) << language;
    testsupport::SaveScreenshot(&dialog, QStringLiteral("Frm_Extended-B-%1").arg(language));
  });
}

// The list-set button of the export dialog writes nineteen files named after
// the rows' captions; after the lists change, the import dialog's list-set
// button, run from another folder, reads eighteen of them back, says so,
// redraws the grids and closes. The radio IDs stay as they were.
TEST_F(ListWindowsBTest, AListSetGoesOutAndComesBackThroughTheDialogs) {
  constexpr uint32_t kSeed = 67;
  SetSameName(false);
  for (size_t i = 0; i < 5; ++i) model::ListOpts().ExtendedColumnFlags[i] = 1;
  FillCarriableDataSetB(Data(), kSeed, false, 400);
  const auto expected = std::make_unique<model::DataSet>(Data());
  liststest::TakeUncarriedFields(*expected, liststest::ChannelScanLists::Set);
  TakeUncarriedGroupListFields(*expected);

  ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("out")));
  const QString listSet = dir_.filePath(QStringLiteral("out/all.LST"));
  {
    lists::Frm_Export exporter;
    exporter.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&exporter));
    chooser_.QueueAnswers({listSet});
    QueueAnswers({Answer::Yes});
    ClearMessages();
    exporter.Command_List->click();
    EXPECT_EQ(Messages(), QStringList({model::LangText(29131), "Export Complete!"}));
  }
  lists::ListSetTable table;
  ASSERT_EQ(lists::ReadListSetFile(listSet, table), lists::ListSetRead::Ok);
  ASSERT_EQ(table.size(), 19u);
  for (size_t k = 0; k < table.size(); ++k) {
    EXPECT_EQ(table[k].kind, static_cast<int16_t>(k));
    const QString caption = model::LangText(29110 + static_cast<int>(k)).remove(u'&').remove(u' ');
    EXPECT_EQ(table[k].fileName, caption + QStringLiteral(".CSV")) << k;
  }

  // Other lists in their place.
  const auto other = std::make_unique<model::DataSet>(Data());
  FillCarriableDataSetB(*other, kSeed + 1, false, 400);
  liststest::ReplaceChannelLists(Data(), *other);
  CopyCarriedListsB(*other, Data());
  KeepDmrIdFriends(*expected, Data());
  // The radio IDs keep their names (the channels name them) with other IDs,
  // which the list set does not bring back.
  Data().RadioIds = expected->RadioIds;
  for (model::PCData& id : Data().RadioIds) id.Code ^= 0x5A5A;
  expected->RadioIds = Data().RadioIds;

  // The power-on zones and channels are settings the list set does not give:
  // they keep their numbers, and a channel is a place among its zone's
  // channels after "VFO" (place 0), as the general settings window lists them,
  // so with the zones brought back a place may show another channel. The FM
  // memory channel and the alarms' channels keep their numbers too, and their
  // windows show the first entry of their lists where these do not hold the
  // stored record. The end names each setting whose window shows another entry.
  QString closing = QStringLiteral("Import Complete!");
  QStringList settingLines;
  const model::PowerOnChannel& on = Data().PowerOn;
  for (const auto& [zone, position, side] :
       {std::tuple{on.StartZone1, on.StartCurChan1, "A"}, {on.StartZone2, on.StartCurChan2, "B"}}) {
    settingLines << SettingShownLineB("General Settings",
                                      QStringLiteral("Power-on Zone %1").arg(side),
                                      ZoneShownB(Data(), zone), ZoneShownB(*expected, zone));
    settingLines << SettingShownLineB("General Settings",
                                      QStringLiteral("Power-on Channel %1").arg(side),
                                      PowerOnChannelShownB(Data(), zone, position),
                                      PowerOnChannelShownB(*expected, zone, position));
  }
  ASSERT_FALSE(settingLines.isEmpty()) << "the seed no longer shows a moved power-on channel";
  settingLines << SettingShownLineB("General Settings", QStringLiteral("FM Memory Channel"),
                                    FmChannelShownB(Data()), FmChannelShownB(*expected));
  settingLines << AlarmLinesB(Data(), *expected);
  closing += QStringLiteral("\r\n\r\n") + model::LangText(98910) + QStringLiteral("\r\n") +
             settingLines.join(QStringLiteral("\r\n"));

  const QTemporaryDir elsewhere;
  const liststest::ScopedCurrentDir cd(elsewhere.path());
  const QPointer<lists::Frm_Import> import = ShowImport();
  chooser_.QueueAnswers({listSet});
  QueueAnswers({Answer::Yes});
  ClearMessages();
  grids_.grids.clear();
  import->Command_List->click();
  EXPECT_EQ(Messages(), QStringList({model::LangText(29101), closing}));
  EXPECT_FALSE(grids_.grids.empty());
  EXPECT_TRUE(Closed(import));
  // One progress stage for each of the eighteen files read.
  EXPECT_EQ(progress_.stageBar.size(), 17u);
  const QStringList diffs = ImportedDiffsB(*expected, Data(), true);
  EXPECT_TRUE(diffs.isEmpty()) << diffs.join(u'\n').toStdString();
}

// A file of each of Brenlow's own kinds chosen alone on the import dialog
// fills its list.
TEST_F(ListWindowsBTest, EachOfBrenlowsOwnKindsImportsFromItsRow) {
  const struct {
    int kind;
    QByteArray code;
    std::function<QString()> imported;
  } files[] = {
      {kFiveToneOwnIds, "12345",
       [] { return platform::FixedText(Data().Tone5OwnIds[0].Code).trimmed(); }},
      {kTwoToneDecode, "1200.5",
       [] { return QString::number(Data().Tone2Decode[0].FirstTone, 'f', 1); }},
      {kDtmfOwnIds, "789", [] { return platform::FixedText(Data().DTMFOwnIds[0].Code).trimmed(); }},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.kind);
    ResetWorking();
    ClearListsB();
    const QString path = Write(QStringLiteral("kind%1.csv").arg(f.kind),
                               Csv({{Header(f.kind, 0), Header(f.kind, 1)}, {"1", f.code}}));
    const QPointer<lists::Frm_Import> dialog = ShowImport();
    ChooseFile(dialog, f.kind, path);
    ClearMessages();
    dialog->CommandRun->click();
    EXPECT_EQ(Messages(), QStringList({"Import Complete!"}));
    EXPECT_TRUE(Closed(dialog));
    EXPECT_EQ(f.imported(), QString::fromLatin1(f.code));
  }
}

// A contact file with a radio ID twice stops the run: the offer of the
// report, the report over the dialog, the dialog still open with its paths
// and nothing changed.
TEST_F(ListWindowsBTest, ARepeatedRadioIdStopsTheRunWithTheReport) {
  Data().DTMFOwnIds[0].Valid = 1;
  const QString contacts =
      Write(QStringLiteral("contacts.csv"),
            Csv({{Header(kContacts, 0), Header(kContacts, 1), Header(kContacts, 3)},
                 {"1", "100", "A"},
                 {"2", "100", "B"}}));
  const QString dtmf = DtmfFile(QStringLiteral("dtmf.csv"), "9");
  lists::Frm_Import* dialog = ShowImport();
  ChooseFile(dialog, kContacts, contacts);
  ChooseFile(dialog, kDtmfOwnIds, dtmf);
  const QByteArray before = WorkingBytes();
  QString owner;
  int lines = -1;
  testsupport::AnswerModalNamed(QStringLiteral("Frm_Conflict"), [&](QWidget* shown) {
    auto* report = static_cast<lists::Frm_Conflict*>(shown);
    owner = report->parentWidget() ? report->parentWidget()->objectName() : QString();
    lines = report->MSFlexGrid1->model()->rowCount();
    report->CommandClose->click();
  });
  QueueAnswers({Answer::Ok, Answer::Yes});
  ClearMessages();
  dialog->CommandRun->click();
  EXPECT_EQ(Messages(),
            QStringList({lists::ConflictPrompt(lists::kDuplicateRadioId), model::LangText(99011)}));
  EXPECT_EQ(owner, QStringLiteral("Frm_Import"));
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->Text_File.at(kContacts)->text(), contacts);
  EXPECT_EQ(dialog->Text_File.at(kDtmfOwnIds)->text(), dtmf);
  EXPECT_TRUE(WorkingBytes() == before);
}

// A header naming no column of its kind fails that file alone: its message,
// the other files read and committed, the run's end naming the file.
TEST_F(ListWindowsBTest, AnUnknownHeaderFailsItsFileAndTheOthersAreCommitted) {
  const QString ownIds =
      Write(QStringLiteral("own.csv"),
            Csv({{Header(kFiveToneOwnIds, 0), Header(kFiveToneOwnIds, 1)}, {"1", "5"}}));
  const QString decode =
      Write(QStringLiteral("decode.csv"), Csv({{"Nothing", "Here"}, {"1", "800"}}));
  const QString dtmf = DtmfFile(QStringLiteral("dtmf.csv"), "4");
  const QPointer<lists::Frm_Import> dialog = ShowImport();
  ChooseFile(dialog, kFiveToneOwnIds, ownIds);
  ChooseFile(dialog, kTwoToneDecode, decode);
  ChooseFile(dialog, kDtmfOwnIds, dtmf);
  ClearMessages();
  dialog->CommandRun->click();
  EXPECT_EQ(Messages(), QStringList({QStringLiteral("ImportFromFileError---17--") + decode +
                                         QStringLiteral("\r\n") +
                                         model::LangText(98920).arg(QStringLiteral("Nothing")),
                                     liststest::FailedImport({decode}, {ownIds, dtmf})}));
  EXPECT_EQ(platform::FixedText(Data().Tone5OwnIds[0].Code).trimmed(), QStringLiteral("005"));
  EXPECT_EQ(platform::FixedText(Data().DTMFOwnIds[0].Code).trimmed(), QStringLiteral("004"));
  EXPECT_TRUE(Closed(dialog));
}

// A list set naming the radio IDs skips them without a word; an entry of a
// kind Brenlow does not have fails that file alone, and the run goes on.
TEST_F(ListWindowsBTest, AListSetSkipsTheRadioIdsAndFailsAKindBeyondTheTable) {
  UseRadioId(0, QStringLiteral("Mine"));
  const QString named = DtmfFile(QStringLiteral("a.csv"), "7");
  const QString beyond = DtmfFile(QStringLiteral("b.csv"), "8");
  const QString listSet =
      Write(QStringLiteral("set.LST"), "3\r\n1,\"ids.csv\"\r\n19,\"b.csv\"\r\n18,\"a.csv\"\r\n");
  const QPointer<lists::Frm_Import> dialog = ShowImport();
  chooser_.QueueAnswers({listSet});
  QueueAnswers({Answer::Yes});
  ClearMessages();
  dialog->Command_List->click();
  EXPECT_EQ(Messages(), QStringList({model::LangText(29101),
                                     QStringLiteral("ImportFromFileError---19--") + beyond,
                                     liststest::FailedImport({beyond}, {named})}));
  EXPECT_EQ(platform::FixedText(Data().DTMFOwnIds[0].Code).trimmed(), QStringLiteral("007"));
  EXPECT_EQ(LiveName(kRadioIds, 0), QStringLiteral("Mine"));
  EXPECT_TRUE(Closed(dialog));
}

// A file dialog leaves the main window active when it closes; Brenlow's
// import and export windows take the keyboard back.
TEST_F(ListWindowsBTest, AfterAFileDialogTheWindowHasTheKeyboardAgain) {
  liststest::ExpectBothWindowsTakeTheKeyboardBack(ShowImport(), kDtmfOwnIds);
}

// Brenlow's three further rows take keys of their own beside edition A's.
TEST_F(ListWindowsBTest, EveryButtonHasItsOwnAccessKeyInEveryLanguage) {
  testsupport::ForEachLanguage([&](int16_t language) {
    lists::Frm_Import import;
    lists::Frm_Export exporter;
    for (const auto& [window, count] : {std::pair<lists::Frm_ListFiles*, int>{&import, 21},
                                        std::pair<lists::Frm_ListFiles*, int>{&exporter, 22}}) {
      window->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
      QStringList buttons;
      for (const QPushButton* b : window->findChildren<QPushButton*>()) buttons << b->objectName();
      EXPECT_EQ(buttons.size(), count);
      EXPECT_EQ(testsupport::AccessKeyFaults(window, buttons), QStringList())
          << language << " " << window->objectName().toStdString();
    }
  });
}

TEST_F(ListWindowsBTest, NoTextIsCutInAnyLanguageAndNineteenRowsFitTheScreen) {
  const QStringList lines = {
      lists::ConflictLine(lists::CsvKinds(), lists::kDuplicateName, 18, 3, 1, "DTMF 1")};
  testsupport::ForEachLanguage([&](int16_t language) {
    lists::Frm_Import import;
    lists::Frm_Export exporter;
    lists::Frm_Conflict report(lines);
    for (QWidget* window : std::initializer_list<QWidget*>{&import, &exporter, &report}) {
      window->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
      EXPECT_EQ(testsupport::ClippedTexts(window), QStringList()) << language;
      EXPECT_GT(window->width(), window->fontMetrics().horizontalAdvance(window->windowTitle()))
          << language;
      testsupport::SaveScreenshot(
          window, QStringLiteral("%1-B-%2").arg(window->objectName()).arg(language));
    }
    // The whole export dialog with its title bar on a 1024 x 768 screen.
    EXPECT_LE(exporter.height() + 40, 768) << language;
    EXPECT_LE(exporter.width(), 1024) << language;
  });
}

}  // namespace
}  // namespace editionbtest
