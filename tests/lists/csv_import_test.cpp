// Reading one list file: CSV lines, headers, rows, the three reading modes and
// what a broken file leaves behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <string>
#include <vector>

#include "lists/files/csv_reader.h"
#include "lists/files/list_set_file.h"
#include "lists/import/import_message.h"
#include "model/lang_text.h"
#include "model/list_options.h"
#include "model/lookups.h"
#include "model/progress.h"
#include "platform/codec.h"
#include "platform/program_paths.h"
#include "test_kinds.h"

namespace liststest {
namespace {

class CsvImportTest : public CsvEngineTest {
 protected:
  QString ReadFailure(int kind, const QString& path) const {
    return lists::ListFileMessage(lists::kImportFromFileErrorr, kind, path);
  }
  QString Refusal(int kind, const QString& path) const {
    return lists::ListFileMessage(lists::kImportFromFileError, kind, path);
  }
  QString NotReadToEnd(const QString& path) const {
    return model::LangText(98901) + QStringLiteral("\r\n") + path;
  }
  // Names of the plain kind's staged rows 1 to 5 ("-" for a row not in use).
  std::string PlainNames() const {
    std::string names;
    for (int row = 1; row <= kPlainCapacity; ++row)
      names += (StagedUsed(kPlain, row) ? Staged(kPlain, row, 1) : "-") + " ";
    return names;
  }
  // Radio IDs and remarks of the DMR ID kind's staged rows, "id/remarks" each.
  std::string DmrRows() const {
    std::string rows;
    for (int row = 1; row <= kDmrIdCapacity; ++row)
      if (StagedUsed(kIdList, row))
        rows += std::to_string(row) + ":" + Staged(kIdList, row, 1) + "/" +
                Staged(kIdList, row, 7) + " ";
    return rows;
  }
};

TEST_F(CsvImportTest, LineEndsGiveTheSameRows) {
  const QByteArray lines[] = {"\"No.\",\"Name\",\"Value\"", "\"1\",\"a\",\"1\"", "",
                              "\"2\",\"b\",\"2\"", "\"4\",\"d\",\"4\""};
  for (const char* end : {"\r\n", "\r", "\n"}) {
    QByteArray file;
    for (const QByteArray& line : lines) file += line + end;
    const QString path = WriteFile(QStringLiteral("plain.csv"), file);
    EXPECT_TRUE(Import(kPlain, path));
    // The empty line takes no row.
    EXPECT_EQ(PlainNames(), "a b - d - ") << QByteArray(end).toHex().constData();
    EXPECT_TRUE(Reading().KindImported(kPlain));
  }
  EXPECT_TRUE(Messages().isEmpty());
}

// Editors save files with a UTF-8 byte order mark before the first line. It
// is no part of the first header name or the first DMR ID: left in place, that
// column would name nothing and its cells would be lost.
TEST_F(CsvImportTest, AByteOrderMarkIsNoPartOfTheFirstCell) {
  const QByteArray bom = "\xEF\xBB\xBF";
  struct Case {
    const char* what;
    int kind;
    QString name;
    QByteArray body;
    std::string rows;
  } cases[] = {
      {"a header", kPlain, QStringLiteral("plain.csv"), bom + "Name,Value\r\na,1\r\nb,2\r\n",
       "a b - - - "},
      {"a downloaded list", kIdList, QStringLiteral("list.cgi"),
       bom + "Radio ID,Remarks<br/>1001,r1<br/>", "1:1001/r1 "},
      {"a DMR ID file without a header", kIdList, QStringLiteral("ids.csv"),
       bom + "1001,AB1CD,Ann,Town,ST,Land,r1\r\n", "1:1001/r1 "},
      {"a DMR ID file without a header whose first line is long", kIdList,
       QStringLiteral("ids.csv"),
       bom + "1001,a,b,c,d,e," + QByteArray(10010, 'r') + "\n1002,a,b,c,d,e,r2\n",
       "1:1001/" + std::string(10010, 'r') + " 2:1002/r2 "},
  };
  for (const Case& c : cases) {
    notifier_.Clear();
    const QString path = WriteFile(c.name, c.body);
    EXPECT_TRUE(Import(c.kind, path)) << c.what;
    EXPECT_EQ(c.kind == kPlain ? PlainNames() : DmrRows(), c.rows) << c.what;
    EXPECT_TRUE(Messages().isEmpty()) << c.what;
  }
}

TEST_F(CsvImportTest, RowsByNumberOrRunningRow) {
  // "3" goes to row 3 whatever the line's place; a number above the capacity,
  // a negative or a non-number takes the running row; a line of empty cells
  // takes a row and stores nothing.
  const QString path = WriteFile(QStringLiteral("rows.csv"),
                                 "No.,Name,Value\r\n"
                                 "3,c,1\r\n"
                                 "9,x,1\r\n"
                                 ",,\r\n"
                                 "-1,y,1\r\n");
  EXPECT_TRUE(Import(kPlain, path));
  EXPECT_EQ(PlainNames(), "- x c y - ");
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(CsvImportTest, ColumnsFoundByHeaderInAnyOrder) {
  const QString path = WriteFile(QStringLiteral("order.csv"),
                                 "Value,Unknown,Name,No.\r\n"
                                 "7,zzz,first,2\r\n");
  EXPECT_TRUE(Import(kPlain, path));
  EXPECT_EQ(Staged(kPlain, 2, 1), "first");
  EXPECT_EQ(Staged(kPlain, 2, 2), "7");
}

TEST_F(CsvImportTest, RefusedHeadersLeaveTheListAlone) {
  // Each refusal names the first header cell that names no column.
  const struct {
    QByteArray bytes;
    const char* unplaced;
  } headers[] = {
      {"\"No.\"\r\n\"1\"\r\n", nullptr},                             // only the row-number column
      {"\"Nr\",\"Naam\"\r\n\"1\",\"a\"\r\n", "Nr"},                  // another language's texts
      {"\"Radio ID\",\"Callsign\"\r\n\"1\",\"a\"\r\n", "Radio ID"},  // another kind's file
      {"\"No.\",\" \",\"Naam\"\r\n", "Naam"},  // blank cells and placed ones are passed over
  };
  for (const auto& [bytes, unplaced] : headers) {
    notifier_.Clear();
    Reading().SetKindImported(kPlain);
    const QString path = WriteFile(QStringLiteral("refused.csv"), bytes);
    EXPECT_TRUE(Import(kPlain, path));
    EXPECT_FALSE(Reading().KindImported(kPlain));
    EXPECT_EQ(Lists().clears[kPlain], 0) << "the staging list was not cleared";
    const QString why =
        unplaced ? QStringLiteral("\r\n") + model::LangText(98920).arg(QLatin1String(unplaced))
                 : QString();
    EXPECT_EQ(Messages(), QStringList{Refusal(kPlain, path) + why});
  }
  // A kind outside the table.
  notifier_.Clear();
  const QString path = WriteFile(QStringLiteral("any.csv"), "No.,Name\r\n");
  EXPECT_TRUE(Run().ImportListFile(kTestKindCount, path));
  EXPECT_EQ(Messages(), QStringList{Refusal(kTestKindCount, path)});
}

// A read failure keeps the rows before it; a row whose cell failed is left
// out, not half stored. The message says where the reading stopped (the row
// its row-number cell gives, else its line of the file) and why.
TEST_F(CsvImportTest, ReadFailuresKeepTheRowsBeforeAndSayWhereAndWhy) {
  struct Case {
    const char* what;
    QByteArray failingLine;
    std::string names;
    const char* stop;
  } cases[] = {
      {"row 0", "0,zero,1", "a b - - - ",
       "row 0: the row number names no row of this list, which has rows 1 to 5"},
      // The name stored before the value does not stay.
      {"a value outside its field", "3,c,101", "a b - - - ",
       "row 3: its Value cell \"101\" holds no value this column can take"},
      {"a row number that is no number", "x,c,101", "a b - - - ",
       "line 4: its Value cell \"101\" holds no value this column can take"},
      {"a line over 32767 characters", "3,c," + QByteArray(32767, '1'), "a b - - - ",
       "row 3: the line is longer than 32767 characters"},
      {"a quote never closed", "3,\"c,1", "a b - - - ",
       "row 3: a quote opens a cell and is never closed, so the rest of the file would read as "
       "one cell"},
      {"a quote never closed in the row number", "\"3,c,1", "a b - - - ",
       "line 4: a quote opens a cell and is never closed, so the rest of the file would read as "
       "one cell"},
  };
  for (const Case& c : cases) {
    notifier_.Clear();
    const QString path =
        WriteFile(QStringLiteral("fail.csv"),
                  "No.,Name,Value\r\n1,a,1\r\n2,b,2\r\n" + c.failingLine + "\r\n4,d,4\r\n");
    EXPECT_TRUE(Import(kPlain, path)) << c.what;
    EXPECT_EQ(PlainNames(), c.names) << c.what;
    EXPECT_TRUE(Reading().KindImported(kPlain)) << c.what;
    EXPECT_EQ(Messages(),
              QStringList{ReadFailure(kPlain, path) + QStringLiteral("\r\n") +
                          QStringLiteral("Reading stopped at ") + QLatin1String(c.stop)})
        << c.what;
    ASSERT_FALSE(Reading().FilesRead().empty());
    EXPECT_TRUE(Reading().FilesRead().back().failed) << c.what;
  }
  // A file that cannot be opened keeps the kind's flag as it was.
  notifier_.Clear();
  Reading().ClearImportedKindFlags();
  const QString missing = Path(QStringLiteral("missing.csv"));
  EXPECT_TRUE(Run().ImportListFile(kPlain, missing));
  EXPECT_FALSE(Reading().KindImported(kPlain));
  EXPECT_EQ(Messages(), QStringList{ReadFailure(kPlain, missing) + QStringLiteral("\r\n") +
                                    model::LangText(98924)});
}

// A file that stops before any row of it was read changes nothing, as a
// refused header does: its kind does not count as imported (nor imported
// from it), its staging list holds nothing of it, and its box says where and
// why it stopped. A row read before the stop keeps the file.
TEST_F(CsvImportTest, AFileThatStopsBeforeItsFirstRowChangesNothing) {
  const char* const quote =
      "a quote opens a cell and is never closed, so the rest of the file would read as one cell";
  QByteArray hundred = "1001";
  for (int i = 1; i < 100; ++i) hundred += ",x";
  struct Case {
    const char* what;
    int kind;
    const char* name;
    QByteArray body;
    QString box;  // "%1" the path
    bool rowRead = false;
  } cases[] = {
      {"row 0", kPlain, "plain.csv", "No.,Name,Value\r\n0,zero,1\r\n1,a,1\r\n",
       ReadFailure(kPlain, QStringLiteral("%1")) +
           QStringLiteral("\r\nReading stopped at row 0: the row number names no row of this "
                          "list, which has rows 1 to 5")},
      {"a cell its column cannot take, after lines of empty cells", kPlain, "plain.csv",
       "No.,Name,Value\r\n,,\r\n\r\n,\r\n2,b,101\r\n3,c,1\r\n",
       ReadFailure(kPlain, QStringLiteral("%1")) +
           QStringLiteral(
               "\r\nReading stopped at row 2: its Value cell \"101\" holds no value this column "
               "can take")},
      {"a line over 32767 characters", kPlain, "plain.csv",
       "No.,Name,Value\n1,a," + QByteArray(32767, '1') + "\n2,b,1\n",
       ReadFailure(kPlain, QStringLiteral("%1")) +
           QStringLiteral(
               "\r\nReading stopped at row 1: the line is longer than 32767 characters")},
      {"a quote never closed", kPlain, "plain.csv", "No.,Name,Value\r\n1,\"a,1\r\n2,b,1\r\n",
       ReadFailure(kPlain, QStringLiteral("%1")) +
           QStringLiteral("\r\nReading stopped at row 1: ") + quote},
      {"a DMR ID file without a header, a quote never closed in its first line", kIdList, "ids.csv",
       "1001,a,b,c,d,e,\"r1\n1002,a,b,c,d,e,r2\n",
       ReadFailure(kIdList, QStringLiteral("%1")) +
           QStringLiteral("\r\nReading stopped at line 1: ") + quote},
      {"a downloaded list's first record numbered 0", kIdList, "ids.cgi",
       "No.,Radio ID<br/>0,1001<br/>1,1002<br/>",
       ReadFailure(kIdList, QStringLiteral("%1")) +
           QStringLiteral("\r\nReading stopped at row 0: the row number names no row of this "
                          "list, which has rows 1 to 20")},
      {"a downloaded list's first record of 100 cells", kIdList, "ids.cgi",
       "Radio ID<br/>" + hundred + ",y<br/>1002<br/>",
       Refusal(kIdList, QStringLiteral("%1")) +
           QStringLiteral("\r\nReading stopped at row 1: it has 100 cells or more: its cells "
                          "after cell 100 and the rows after it were not read")},
      // One row read: the file stands.
      {"a row read, then row 0", kPlain, "plain.csv", "No.,Name,Value\r\n1,a,1\r\n0,zero,1\r\n",
       ReadFailure(kPlain, QStringLiteral("%1")) +
           QStringLiteral("\r\nReading stopped at row 0: the row number names no row of this "
                          "list, which has rows 1 to 5"),
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    notifier_.Clear();
    const QString path = WriteFile(QString::fromLatin1(c.name), c.body);
    EXPECT_TRUE(Import(c.kind, path));
    EXPECT_EQ(Reading().KindImported(c.kind), c.rowRead);
    EXPECT_EQ(StagedCount(c.kind), c.rowRead ? 1 : 0);
    ASSERT_FALSE(Reading().FilesRead().empty());
    EXPECT_TRUE(Reading().FilesRead().back().failed);
    EXPECT_EQ(Reading().FilesRead().back().accepted, c.rowRead);
    EXPECT_EQ(Reading().GivenFiles().empty(), !c.rowRead);
    EXPECT_EQ(Messages(), QStringList{c.box.arg(path)});
    NewRun();
  }
}

TEST_F(CsvImportTest, FilesNotReadToTheirEndSaySo) {
  QByteArray hundred = "1,a,1";
  for (int i = 3; i < 100; ++i) hundred += ",x";
  ASSERT_EQ(hundred.count(',') + 1, 100);
  const char* const beyond = "the list holds at most 5 rows";
  const char* const full =
      "it has 100 cells or more: its cells after cell 100 and the rows after it were not read";
  // A line of more than 100 cells shows "Data Error," and the line after
  // where and why; the stop it names is not told again.
  struct Case {
    const char* what;
    QByteArray body;
    std::string names;
    QString stop;  // none: read to its end
    bool dataError = false;
  } cases[] = {
      {"rows beyond the capacity", "1,a,1\r\n2,b,1\r\n3,c,1\r\n4,d,1\r\n5,e,1\r\n6,f,1\r\n",
       "a b c d e ", QStringLiteral("row 6: ") + beyond},
      // Empty lines are passed over; the line has no row number.
      {"rows beyond the capacity, unnumbered",
       "1,a,1\r\n2,b,1\r\n3,c,1\r\n4,d,1\r\n5,e,1\r\n\r\n\r\n,f,1\r\n", "a b c d e ",
       QStringLiteral("line 9: ") + beyond},
      {"the capacity reached at the end",
       "1,a,1\r\n2,b,1\r\n3,c,1\r\n4,d,1\r\n5,e,1\r\n\r\n",
       "a b c d e ",
       {}},
      {"a line of 100 cells", hundred + "\r\n2,b,1\r\n", "a - - - - ",
       QStringLiteral("row 1: ") + full},
      {"a last line of 100 cells", hundred + "\r\n", "a - - - - ", {}},
      {"a line of 101 cells", hundred + ",y\r\n2,b,1\r\n", "a - - - - ",
       QStringLiteral("row 1: ") + full, true},
      {"a last line of 101 cells", hundred + ",y\r\n\r\n", "a - - - - ", {}, true},
  };
  for (const Case& c : cases) {
    notifier_.Clear();
    const QString path = WriteFile(QStringLiteral("long.csv"), "No.,Name,Value\r\n" + c.body);
    EXPECT_TRUE(Import(kPlain, path)) << c.what;
    EXPECT_EQ(PlainNames(), c.names) << c.what;
    EXPECT_TRUE(Reading().KindImported(kPlain)) << c.what;
    QString shown;
    if (!c.stop.isEmpty())
      shown = NotReadToEnd(path) + QStringLiteral("\r\nReading stopped at ") + c.stop;
    else if (c.dataError)
      shown = path + QStringLiteral(
                         "\r\nThe cells after cell 100 of row 1 were not read: a line "
                         "holds at most 100 cells.");
    if (c.dataError)
      shown += QStringLiteral("\r\n\r\nData Error,\r\n") +
               QString::fromLatin1(c.body.first(c.body.indexOf('\r')));
    EXPECT_EQ(Messages(), shown.isEmpty() ? QStringList() : QStringList{shown}) << c.what;
  }
}

// The "Data Error," box of a DMR ID line of more than 100 cells, which may
// be a whole file without a line end, shows the line's first 32767 bytes.
TEST_F(CsvImportTest, ADataErrorBoxShowsTheBeginningOfAVeryLongLine) {
  QByteArray line;
  for (int i = 0; line.size() <= 40000; ++i) line += QByteArray::number(3100000 + i) + ",a,b,c,";
  const QString path = WriteFile(QStringLiteral("ids.csv"), line);
  EXPECT_TRUE(Import(kIdList, path));
  ASSERT_EQ(Messages().size(), 2);
  const QString box = Messages()[0];
  EXPECT_TRUE(box.endsWith(QStringLiteral("\r\nData Error,\r\n") +
                           QString::fromLatin1(line.first(32767)) + QStringLiteral("...")))
      << box.right(80).toStdString();
}

TEST_F(CsvImportTest, SameNameFileReadWithoutTheModeKeepsEveryColumn) {
  // The map holds the larger count of both modes (3 and 5 here).
  const QString path =
      WriteFile(QStringLiteral("same.csv"), "No.,Name,Value,Extra,Extra2\r\n1,a,1,e1,e2\r\n");
  for (const int16_t mode : {0, 1}) {
    model::ListOpts().SameName = mode;
    EXPECT_TRUE(Import(kPlain, path));
    EXPECT_EQ(Reading().file.columnMap.size(), 5u);
    EXPECT_EQ(Staged(kPlain, 1, 3), "e1") << mode;
    EXPECT_EQ(Staged(kPlain, 1, 4), "e2") << mode;
  }
}

TEST_F(CsvImportTest, DuplicateCheckSeesEveryCellBeforeAnyIsStored) {
  // The check names its verdict by the cell text: "dup" refuses the row,
  // "ren" is renamed; the DMR ID list takes no part.
  struct Verdicts : lists::ImportChecks {
    std::vector<std::string> seen;
    lists::CellCheck CheckCell(const lists::CsvReadState&, int kind, int32_t row, int16_t columnId,
                               QByteArrayView cell, QByteArray& replacement) override {
      seen.push_back(std::to_string(kind) + ":" + std::to_string(row) + ":" +
                     std::to_string(columnId) + ":" + cell.toByteArray().toStdString());
      if (cell == "dup") return lists::CellCheck::Refuse;
      if (cell != "ren") return lists::CellCheck::Keep;
      replacement = "ren1";
      return lists::CellCheck::Replace;
    }
    void RowStored(int, int32_t) override {}
  } verdicts;
  std::vector<std::string>& seen = verdicts.seen;
  Reading().checks = &verdicts;
  const QString plain =
      WriteFile(QStringLiteral("dup.csv"), "No.,Name,Value\r\n2,ren,1\r\n3,ok,dup\r\n4,d,1\r\n");
  EXPECT_FALSE(Import(kPlain, plain));
  EXPECT_EQ(Staged(kPlain, 2, 1), "ren1");
  EXPECT_FALSE(StagedUsed(kPlain, 3)) << "no cell of a refused row is stored";
  EXPECT_FALSE(StagedUsed(kPlain, 4)) << "the file ends at the refused row";
  EXPECT_EQ(seen, (std::vector<std::string>{"0:2:0:2", "0:2:1:ren", "0:2:2:1", "0:3:0:3",
                                            "0:3:1:ok", "0:3:2:dup"}));
  EXPECT_TRUE(Messages().isEmpty());

  seen.clear();
  const QString ids = WriteFile(QStringLiteral("ids.csv"), "No.,Radio ID\r\n1,dup\r\n");
  EXPECT_TRUE(Import(kIdList, ids));
  EXPECT_EQ(Staged(kIdList, 1, 1), "dup");
  EXPECT_TRUE(seen.empty());
}

TEST_F(CsvImportTest, HeaderlessDmrIdFileOfSevenCells) {
  const QString path = WriteFile(QStringLiteral("ids.csv"),
                                 "1001,AB1CD,Ann,Town,ST,Land,r1\r\n"
                                 "1002,AB2CD,Bob,Town,ST,Land,r2\n");
  EXPECT_TRUE(Import(kIdList, path));
  EXPECT_TRUE(Reading().KindImported(kIdList));
  EXPECT_EQ(DmrRows(), "1:1001/r1 2:1002/r2 ");
  EXPECT_EQ(Staged(kIdList, 1, 3), "Ann");
  EXPECT_FALSE(Reading().file.headerlessId);
  EXPECT_TRUE(Messages().isEmpty());
}

// A DMR ID file whose first line is seven cells naming no column has no
// header line, whatever that line's length: every line is read by the one
// line reader, whatever its line ends, as a row in the fixed columns, the
// long one like any other wherever it stands, none lost.
TEST_F(CsvImportTest, AHeaderlessDmrIdFileIsReadWholeWhateverItsLineLengths) {
  constexpr int kRows = 8;
  // Row n's line: its remarks "r<n>", or, in the long row, 'x' as many times
  // as make the line `length` characters long (its quotes included).
  const auto file = [](qsizetype length, bool quoted, const QByteArray& end, int longRow,
                       std::string& rows) {
    QByteArray bytes;
    rows.clear();
    for (int n = 1; n <= kRows; ++n) {
      const QByteArray start = QByteArray::number(1000 + n) + ",C" + QByteArray::number(n) +
                               ",Name " + QByteArray::number(n) + ",Town,ST,Land,";
      const QByteArray remarks = n == longRow
                                     ? QByteArray(length - start.size() - (quoted ? 2 : 0), 'x')
                                     : "r" + QByteArray::number(n);
      const QByteArray line = start + (quoted ? '"' + remarks + '"' : remarks);
      if (n == longRow) EXPECT_EQ(line.size(), length);
      bytes += line + end;
      rows +=
          std::to_string(n) + ":" + std::to_string(1000 + n) + "/" + remarks.toStdString() + " ";
    }
    return bytes;
  };
  for (const qsizetype length : {9999, 10000, 10001, 32768, 40000})
    for (const bool quoted : {false, true})
      for (const QByteArray end : {"\r\n", "\n", "\r"})
        for (const int longRow : {1, 4, kRows}) {
          SCOPED_TRACE(testing::Message()
                       << "a line of " << length << " characters in row " << longRow
                       << (quoted ? ", quoted" : "") << ", ends " << end.toHex().constData());
          notifier_.Clear();
          // A stage of the list's rows, as a run sets up.
          model::Progress().ResetProgress();
          model::Progress().AddProgressStage(kDmrIdCapacity);
          std::string rows;
          const QString path =
              WriteFile(QStringLiteral("ids.csv"), file(length, quoted, end, longRow, rows));
          EXPECT_TRUE(Import(kIdList, path));
          EXPECT_TRUE(Reading().KindImported(kIdList));
          EXPECT_FALSE(Reading().file.failed);
          EXPECT_EQ(DmrRows(), rows);
          EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'|').left(300).toStdString();
        }
  model::Progress().ResetProgress();
}

// A DMR ID file's first line is its header when a cell of it names a column,
// whatever its length (a caption beyond the columns the list reads included),
// and a line of other than seven cells naming none is refused as a header.
TEST_F(CsvImportTest, ALongFirstDmrIdLineThatNamesAColumnIsAHeader) {
  const QByteArray caption(10001, 'c');
  const QByteArray wide(12000, 'w');
  const struct {
    const char* what;
    QByteArray body;
    bool accepted;
    std::vector<QByteArray> headerCells;  // the first and the last
    std::string rows;
  } cases[] = {
      {"eight cells naming none, 12,000 characters",
       "1001,a,b,c,d,e,f," + wide + "\r\n1002\r\n",
       false,
       {"1001", wide},
       ""},
      {"a caption beyond the columns read makes the header 10,030 characters",
       "No.,Radio ID,Remarks,,,,,,,,," + caption + "\r\n1,1001,r1\n2,1002,r2\r\n",
       true,
       {"No.", caption},
       "1:1001/r1 2:1002/r2 "},
      {"seven cells, the first naming a column, the last 12,000 characters",
       "Radio ID,a,b,c,d,e," + wide + "\n1001,x,x,x,x,x,r1\n1002\n",
       true,
       {"Radio ID", wide},
       "1:1001/ 2:1002/ "},
      {"seven cells, the last naming a column",
       "1001,a,b,c,d,e,Remarks\n1002,x,x,x,x,x,r2\n",
       true,
       {"1001", "Remarks"},
       "1:/r2 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    notifier_.Clear();
    const QString path = WriteFile(QStringLiteral("ids.csv"), c.body);
    EXPECT_TRUE(Import(kIdList, path));
    EXPECT_EQ(Reading().KindImported(kIdList), c.accepted);
    const std::vector<QByteArray>& header = Reading().file.headerCells;
    ASSERT_FALSE(header.empty());
    EXPECT_EQ((std::vector<QByteArray>{header.front(), header.back()}), c.headerCells);
    EXPECT_EQ(DmrRows(), c.rows);
    if (c.accepted) {
      EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'|').left(300).toStdString();
    } else {
      EXPECT_EQ(Messages(), QStringList{Refusal(kIdList, path) + QStringLiteral("\r\n") +
                                        model::LangText(98920).arg(QStringLiteral("1001"))});
    }
  }
}

// After an accepted header, or after a first line of data, a long line is a
// row like any other: its cells are read, every row once, none
// after it lost, whatever the line ends and the quoted cells after it.
TEST_F(CsvImportTest, ALongLineAfterTheFirstIsARowLikeAnyOther) {
  const QByteArray header = "No.,Radio ID,Callsign,Name,City,State,Country,Remarks";
  const QByteArray longRemarks(10500, 'r');
  // Row n with its remarks, numbered or not, ended by `end`.
  const auto row = [](int n, const QByteArray& remarks, const char* end, bool numbered = true) {
    return (numbered ? QByteArray::number(n) + "," : QByteArray()) + QByteArray::number(1000 + n) +
           ",a,b,c,d,e," + remarks + end;
  };
  const auto rows = [&](int count, int longRow, int multiLine = 0) {
    std::string text;
    for (int n = 1; n <= count; ++n)
      text += std::to_string(n) + ":" + std::to_string(1000 + n) + "/" +
              (n == longRow     ? longRemarks.toStdString()
               : n == multiLine ? std::string("x\r\ny")
                                : "r" + std::to_string(n)) +
              " ";
    return text;
  };
  QByteArray elevenRows = header + "\r\n";
  for (int n = 1; n <= 11; ++n)
    elevenRows += row(n, n == 2 ? longRemarks : "r" + QByteArray::number(n), "\r\n");
  const struct {
    const char* what;
    QByteArray body;
    std::string rows;
  } cases[] = {
      {"eleven rows ended by CR LF, the second long", elevenRows, rows(11, 2)},
      {"lines ended by LF alone after the long one",
       header + "\r\n" + row(1, "r1", "\r\n") + row(2, "r2", "\r\n") + row(3, longRemarks, "\n") +
           row(4, "r4", "\n"),
       rows(4, 3)},
      {"the long line last, without a line end",
       header + "\n" + row(1, "r1", "\n") + row(2, longRemarks, ""), rows(2, 2)},
      {"a quoted cell over two lines after the long line",
       header + "\r\n" + row(1, "r1", "\r\n") + row(2, longRemarks, "\r\n") +
           row(3, "\"x\r\ny\"", "\r\n") + row(4, "r4", "\r\n"),
       rows(4, 2, 3)},
      {"after a first line of data, seven cells without a header",
       row(1, "r1", "\r\n", false) + row(2, longRemarks, "\r\n", false) +
           row(3, "r3", "\r\n", false),
       rows(3, 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    notifier_.Clear();
    const QString path = WriteFile(QStringLiteral("long.csv"), c.body);
    EXPECT_TRUE(Import(kIdList, path));
    EXPECT_TRUE(Reading().KindImported(kIdList));
    EXPECT_FALSE(Reading().file.failed);
    EXPECT_FALSE(Reading().file.headerlessId);
    EXPECT_EQ(DmrRows(), c.rows);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'|').toStdString();
  }
}

// A quoted cell that spans lines joins them into one line, whatever its
// length: the joined line is read as its cells, and the rows after it as rows
// of their own.
TEST_F(CsvImportTest, AQuotedCellOfSeveralLinesIsReadAsItsCellsWhateverItsLength) {
  const QByteArray header = "No.,Radio ID,Callsign,Name,City,State,Country,Remarks\r\n";
  // `chars` characters of remarks with `breaks` line breaks spread over them
  // (the first after `first` characters).
  const auto remarks = [](qsizetype chars, int breaks, qsizetype first, const QByteArray& end) {
    QByteArray text;
    const qsizetype step = breaks > 1 ? (chars - first) / breaks : chars;
    for (qsizetype i = 0; i < chars; ++i) {
      if (breaks > 0 && i >= first && (i - first) % step == 0 && (i - first) / step < breaks)
        text += end;
      text += static_cast<char>('a' + i % 26);
    }
    return text;
  };
  const auto row = [](int n, const QByteArray& cell, bool withNumber = true) {
    return (withNumber ? QByteArray::number(n) + "," : QByteArray()) +
           QByteArray::number(1000 + n) + ",a,b,c,d,e,\"" + cell + "\"\r\n";
  };
  const auto rows = [](std::initializer_list<std::pair<int, QByteArray>> stored) {
    std::string text;
    for (const auto& [n, cell] : stored)
      text += std::to_string(n) + ":" + std::to_string(1000 + n) + "/" + cell.toStdString() + " ";
    return text;
  };
  const QByteArray justOver = remarks(10001, 1, 5, "\n");
  const QByteArray nearItsEnd = remarks(10001, 1, 9999, "\r\n");
  const QByteArray manyCr = remarks(12000, 30, 100, "\r");
  const QByteArray twiceTheLimit = remarks(25000, 20, 10, "\n");
  const QByteArray beyondTheLineLimit = remarks(40000, 3, 30000, "\r\n");
  const QByteArray physical(10010, 'p');
  const struct {
    const char* what;
    QByteArray body;
    std::string rows;
  } cases[] = {
      {"just over the limit, the break near its start",
       header + row(1, justOver) + row(2, "r2") + row(3, "r3"),
       rows({{1, justOver}, {2, "r2"}, {3, "r3"}})},
      {"a CR LF near its end, in a middle row",
       header + row(1, "r1") + row(2, nearItsEnd) + row(3, "r3"),
       rows({{1, "r1"}, {2, nearItsEnd}, {3, "r3"}})},
      {"thirty CRs alone, in the last row", header + row(1, "r1") + row(2, manyCr),
       rows({{1, "r1"}, {2, manyCr}})},
      {"more than twice the limit in bytes", header + row(1, twiceTheLimit) + row(2, "r2"),
       rows({{1, twiceTheLimit}, {2, "r2"}})},
      {"beyond the longest line of every other list",
       header + row(1, beyondTheLineLimit) + row(2, "r2"),
       rows({{1, beyondTheLineLimit}, {2, "r2"}})},
      {"two joined lines, one after the other",
       header + row(1, twiceTheLimit) + row(2, justOver) + row(3, "r3"),
       rows({{1, twiceTheLimit}, {2, justOver}, {3, "r3"}})},
      {"a file without a header line: its first line is seven cells",
       row(1, "r1", false) + row(2, justOver, false) + row(3, "r3", false),
       rows({{1, "r1"}, {2, justOver}, {3, "r3"}})},
      // A physical long line after the header is a row like any other.
      {"a physical long line after a joined one is a row like any other",
       header + row(1, justOver) + "2,1002,a,b,c,d,e," + physical + "\n3,1003,a,b,c,d,e,r3\n",
       rows({{1, justOver}, {2, physical}, {3, "r3"}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    notifier_.Clear();
    const QString path = WriteFile(QStringLiteral("joined.csv"), c.body);
    EXPECT_TRUE(Import(kIdList, path));
    EXPECT_TRUE(Reading().KindImported(kIdList));
    EXPECT_FALSE(Reading().file.failed);
    EXPECT_EQ(DmrRows(), c.rows);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'|').toStdString();
  }
}

TEST_F(CsvImportTest, DownloadedContactList) {
  struct Case {
    const char* what;
    QString name;
    QByteArray body;
    std::string rows;
  } cases[] = {
      {"records end inside items and carry on", QStringLiteral("list.cgi"),
       "No.,Radio ID,Callsign,Name,City,State,Country,Remarks<br/>1,1001,a,b,c,d,e,r1<br/>"
       "2,1002,\"a,x\",b,c,d,e,r2<br/>3,1003,a,b,c,d,e,r3<br/>",
       "1:1001/r1 2:1002/r2 3:1003/r3 "},
      {"a last record without <br/> is lost", QStringLiteral("list.cgi"),
       "No.,Radio ID,Callsign,Name,City,State,Country,Remarks<br/>1,1001,a,b,c,d,e,r1<br/>"
       "2,1002,a,b,c,d,e,r2",
       "1:1001/r1 "},
      {"a capital extension is a CSV file", QStringLiteral("list.CGI"),
       "No.,Radio ID,Remarks\r\n1,1001,r1<br/>2\r\n", "1:1001/r1<br/>2 "},
  };
  for (const Case& c : cases) {
    notifier_.Clear();
    const QString path = WriteFile(c.name, c.body);
    EXPECT_TRUE(Import(kIdList, path)) << c.what;
    EXPECT_EQ(DmrRows(), c.rows) << c.what;
    EXPECT_TRUE(Messages().isEmpty()) << c.what;
  }
}

TEST_F(CsvImportTest, DownloadedRecordOfAHundredCellsEndsTheFile) {
  QByteArray record = "2,1002";
  for (int i = 2; i < 100; ++i) record += ",x";
  const QString path = WriteFile(QStringLiteral("big.cgi"),
                                 "No.,Radio ID<br/>1,1001<br/>" + record + ",y<br/>3,1003<br/>");
  EXPECT_TRUE(Import(kIdList, path));
  EXPECT_EQ(DmrRows(), "1:1001/ ");
  EXPECT_TRUE(Reading().KindImported(kIdList));
  // The record's row-number cell places it.
  EXPECT_EQ(Messages(),
            QStringList{Refusal(kIdList, path) +
                        QStringLiteral("\r\nReading stopped at row 2: it has 100 cells or more: "
                                       "its cells after cell 100 and the rows after it were not "
                                       "read")});
}

// The DMR ID list's files stop where the list is full: a downloaded list's
// record by its row, a line of a file without a header (no row numbers) by
// its line.
TEST_F(CsvImportTest, DmrIdModesSayWhereTheListWasFull) {
  QByteArray download = "No.,Radio ID<br/>";
  for (int i = 1; i <= kDmrIdCapacity + 1; ++i)
    download += QByteArray::number(i) + "," + QByteArray::number(1000 + i) + "<br/>";
  QByteArray headerless = "1001,a,b,c,d,e," + QByteArray(10010, 'r') + "\n";
  for (int i = 2; i <= kDmrIdCapacity + 1; ++i)
    headerless += QByteArray::number(1000 + i) + ",a,b,c,d,e,r\n";
  const struct {
    const char* what;
    QString name;
    QByteArray body;
    QString message;  // the box's own text, "%1" the path
    const char* stop;
  } cases[] = {
      {"a downloaded list", QStringLiteral("full.cgi"), download,
       NotReadToEnd(QStringLiteral("%1")), "row 21: the list holds at most 20 rows"},
      {"a file without a header", QStringLiteral("full.csv"), headerless,
       NotReadToEnd(QStringLiteral("%1")), "line 21: the list holds at most 20 rows"},
  };
  for (const auto& c : cases) {
    notifier_.Clear();
    // A stage of the list's rows, as a run sets up.
    model::Progress().ResetProgress();
    model::Progress().AddProgressStage(kDmrIdCapacity);
    const QString path = WriteFile(c.name, c.body);
    EXPECT_TRUE(Import(kIdList, path)) << c.what;
    EXPECT_EQ(StagedCount(kIdList), kDmrIdCapacity) << c.what;
    EXPECT_EQ(Messages(),
              QStringList{c.message.arg(path) + QStringLiteral("\r\nReading stopped at ") +
                          QLatin1String(c.stop)})
        << c.what;
  }
  model::Progress().ResetProgress();
}

TEST_F(CsvImportTest, KeyNamedRows) {
  // Rows are named by key; a written row number is not a key name, so the
  // line takes the running row.
  const QByteArray key1 = platform::ToAnsi(model::KeyNameText(1));
  const QByteArray key17 = platform::ToAnsi(model::KeyNameText(17));
  const QString path =
      WriteFile(QStringLiteral("keys.csv"),
                "Key,Action\r\n" + key1 + ",one\r\n7,two\r\n" + key17 + ",star\r\n");
  EXPECT_TRUE(Import(kKeyed, path));
  EXPECT_EQ(Staged(kKeyed, 1, 1), "one");
  EXPECT_EQ(Staged(kKeyed, 2, 1), "two");
  EXPECT_EQ(Staged(kKeyed, 17, 1), "star");
  EXPECT_EQ(StagedCount(kKeyed), 3);
}

TEST_F(CsvImportTest, NewerGroupListLayout) {
  const QByteArray marker = platform::ToAnsi(model::LangText(11515));
  ASSERT_FALSE(marker.isEmpty());
  EXPECT_TRUE(lists::IsNewGroupListHeader("No.,Group," + marker + ",x"));
  EXPECT_FALSE(lists::IsNewGroupListHeader("No.,Group,Members"));

  // The newer map has the larger count of both modes, every entry starting as
  // the row-number column; the header sets its own cells.
  const QString path =
      WriteFile(QStringLiteral("groups.csv"), "Group,No.,Contact1,Contact3\r\nA,2,x,z\r\n");
  EXPECT_TRUE(Import(kGroupTable, path));
  EXPECT_TRUE(Reading().file.newGroupListLayout);
  std::vector<int> ids;
  for (const lists::CsvColumnEntry& e : Reading().file.columnMap) ids.push_back(e.columnId);
  EXPECT_EQ(ids, (std::vector<int>{1, 0, 3, 5, 0, 0}));
  EXPECT_EQ(Staged(kGroupTable, 2, 5), "z");

  const QString old = WriteFile(QStringLiteral("old.csv"), "No.,Group,Members\r\n1,A,m\r\n");
  EXPECT_TRUE(Import(kGroupTable, old));
  EXPECT_FALSE(Reading().file.newGroupListLayout);
  EXPECT_EQ(Reading().file.columnMap.size(), 4u);
}

TEST_F(CsvImportTest, EmptyMarkerTextMarksNoHeader) {
  // A language file without text 11515 must not make every header the newer layout.
  QTemporaryDir program;
  ASSERT_TRUE(QDir().mkpath(program.filePath(QStringLiteral("language"))));
  QFile english(program.filePath(QStringLiteral("language/english.ini")));
  ASSERT_TRUE(english.open(QIODevice::WriteOnly));
  english.write("[OTHER]\r\n29110=Channels\r\n");
  english.close();
  platform::ProgramPaths::SetProgramFolder(program.path());
  model::ClearLanguageCache();
  EXPECT_FALSE(lists::IsNewGroupListHeader("No.,Group,Members"));
  platform::ProgramPaths::SetProgramFolder(testsupport::SourceResourcesFolder());
  model::ClearLanguageCache();
}

}  // namespace
}  // namespace liststest

namespace liststest {
namespace {

TEST_F(CsvImportTest, ArbitraryBytesNeverBreakTheReaders) {
  // Files of the characters the readers care about, in random order: every
  // reading mode and the list-set reader must take them without reading
  // outside their buffers (the sanitizers watch) and without hanging.
  const QByteArray nul(1, '\0'), longLine(10001, 'y');
  const QByteArray fragments[] = {",",     "\"",       "\r",       "\n", "<br/>", "No.",   "Name",
                                  "Value", "Radio ID", "1",        "0",  "-2",    "3.5",   " ",
                                  "\xB0",  "\xB0\xA1", "Contact1", "x",  nul,     longLine};
  uint32_t seed = 12345;
  const auto next = [&seed](uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  for (int file = 0; file < 300; ++file) {
    QByteArray bytes;
    const uint32_t count = next(60);
    for (uint32_t i = 0; i < count; ++i) {
      const uint32_t fragment = next(std::size(fragments));
      // The long fragment is rare, so most files stay small.
      if (fragment + 1 == std::size(fragments) && next(8) != 0) continue;
      bytes += fragments[fragment];
    }
    for (const char* name : {"fuzz.csv", "fuzz.cgi"}) {
      const QString path = WriteFile(QString::fromLatin1(name), bytes);
      for (int kind = 0; kind < kTestKindCount; ++kind) Import(kind, path);
      lists::ListSetTable table;
      lists::ReadListSetFile(path, table);
    }
  }
}

}  // namespace
}  // namespace liststest
