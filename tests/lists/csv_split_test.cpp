// Splitting a CSV line into cells, the row-number cell, and the cell helpers.
#include <gtest/gtest.h>

#include "lists/csv/csv_cells.h"
#include "lists/csv/csv_line_reader.h"
#include "lists/files/csv_reader.h"
#include "platform/codec.h"
#include "test_kinds.h"

namespace liststest {
namespace {

using Cells = std::vector<QByteArray>;

class SplitCsvLineTest : public CsvEngineTest {
 protected:
  Cells SplitCells(const QByteArray& line, int kind) {
    lists::SplitCsvLine(Reading(), line, kind);
    const lists::CsvCellBuffer& buffer = Reading().file.cells;
    Cells cells;
    for (int i = 0; i < buffer.Count(); ++i) cells.push_back(buffer.Cell(i).toByteArray());
    return cells;
  }
};

TEST_F(SplitCsvLineTest, CellsOfALine) {
  const QByteArray gbk = platform::ToAnsi(u"中文");
  struct Case {
    QByteArray line;
    Cells cells;
  } cases[] = {
      {R"("a","b")", {"a", "b"}},
      {R"("a""b")", {R"(a"b)"}},
      // The writer's cells read back whole: quotes doubled inside a cell and
      // commas inside quotes stay the cell's.
      {R"("a","b""c","d,e","")", {"a", "b\"c", "d,e", ""}},
      {R"("x""y",",")", {"x\"y", ","}},
      {R"("a,b",c)", {"a,b", "c"}},
      // A stray quote is lost and the commas after it stay text up to the next quote.
      {R"(ab"c,d,e"f,g)", {"abc,d,ef", "g"}},
      // Trailing blanks are cut in the last cell only.
      {R"("a ","b "  )", {"a ", "b"}},
      {"a,,", {"a", "", ""}},
      {R"("""a""",)", {R"("a")", ""}},
      {"", {""}},
      // Double-byte texts pass through as bytes.
      {"\"" + gbk + "\"," + gbk, {gbk, gbk}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCells(c.line, kPlain), c.cells) << c.line.constData();
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(SplitCsvLineTest, AHundredCellsAtMost) {
  QByteArray line = "c0";
  for (int i = 1; i < 100; ++i) line += ",c" + QByteArray::number(i);
  EXPECT_EQ(SplitCells(line, kPlain).size(), 100u);
  EXPECT_FALSE(Reading().file.cellsDropped);

  // The cells after the 100th are dropped; the file's reading tells it.
  line += ",c100";
  const Cells cells = SplitCells(line, kPlain);
  ASSERT_EQ(cells.size(), 100u);
  EXPECT_EQ(cells.back(), "c99");
  EXPECT_TRUE(Reading().file.cellsDropped);
  EXPECT_TRUE(Messages().isEmpty());
}

// A DMR ID file's first line, read as its header, is split into its cells
// whatever its length: seven cells naming no column make the file one
// without a header, any other line is judged as a header. The splitter
// splits a long line of any kind into its cells.
TEST_F(SplitCsvLineTest, AFirstDmrIdLineIsSplitWhateverItsLength) {
  lists::CsvReadState& st = Reading().file;
  const QByteArray limit(10000, 'x');
  const QByteArray wide = platform::ToAnsi(QString(6000, QChar(0x4E2D)));
  ASSERT_EQ(wide.size(), 12000);
  const struct {
    const char* what;
    QByteArray line;
    int cells;
    bool headerless;
  } cases[] = {
      {"one cell of 10,000 characters", limit, 1, false},
      {"two cells, 10,001 characters", limit + ",", 2, false},
      {"seven cells, 10,006 characters", "1,a,b,c,d,e," + limit, 7, true},
      {"seven cells, 32,768 characters", "1,a,b,c,d,e," + QByteArray(32756, 'x'), 7, true},
      {"seven cells of double-byte characters", "1,a,b,c,d,e," + wide, 7, true},
      {"eight cells, 10,007 characters", "1,a,b,c,d,e,f," + limit, 8, false},
      {"seven cells, one of them quoted over three lines",
       "1,\"" + limit + "\n" + limit + "\r" + limit + "\r\n\",b,c,d,e,f", 7, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    st.headerlessId = false;
    st.cells.Clear();
    lists::InitColumnMap(Reading(), kIdList);
    lists::ImportCsvHeader(Reading(), kIdList, c.line);
    EXPECT_EQ(st.headerlessId, c.headerless);
    EXPECT_EQ(st.cells.Count(), c.cells);
  }

  // A line after the header is split whatever its length, in every kind.
  st.headerlessId = false;
  for (const int kind : {kIdList, kPlain}) {
    EXPECT_EQ(SplitCells(limit + ",y", kind), (Cells{limit, "y"})) << kind;
    EXPECT_FALSE(st.headerlessId);
  }
  for (const QByteArray end : {"\n", "\r", "\r\n"}) {
    SCOPED_TRACE(end.toHex().constData());
    const QByteArray cell = limit + end + limit + end + limit + limit;
    EXPECT_EQ(SplitCells("1,\"" + cell + "\",x", kIdList), (Cells{"1", cell, "x"}));
  }
}

TEST_F(SplitCsvLineTest, RowNumberCell) {
  struct Case {
    int kind;
    QByteArray cell;
    int32_t row;
  } cases[] = {
      {kPlain, "3", 3},    {kPlain, " 3 ", 3},   {kPlain, "2.5", 2},  {kPlain, "3.5", 4},
      {kPlain, "0", 0},    {kPlain, "-1", -1},   {kPlain, "x", -1},   {kPlain, "", -1},
      {kPlain, "5", 5},    {kPlain, "6", -1},    {kPlain, "5.4", -1}, {kPlain, "1e0", 1},
      {kKeyed, "Key0", 7}, {kKeyed, "Key#", 18}, {kKeyed, "3", -1},   {kKeyed, "key0", -1},
  };
  lists::InitColumnMap(Reading(), kKeyed);
  for (const Case& c : cases)
    EXPECT_EQ(lists::ImportRowNumber(Reading(), c.kind, c.cell), c.row)
        << c.kind << " " << c.cell.constData();
}

// A file's lines: a line break inside a quoted cell belongs to the cell. The
// last line runs away only when a quoted cell is still open at the file's end,
// whether or not that line ends with a line break.
TEST(CsvLines, AQuotedCellSpanningLinesInTheLastLine) {
  struct Case {
    const char* what;
    QByteArray file;
    Cells lines;
    bool runaway;
  } cases[] = {
      {"closed, no line end", "1,a\r\n2,\"b\r\nc\"", {"1,a", "2,\"b\r\nc\""}, false},
      {"closed, line end", "1,a\r\n2,\"b\r\nc\"\r\n", {"1,a", "2,\"b\r\nc\""}, false},
      {"closed, a cell after it", "2,\"b\nc\",d", {"2,\"b\nc\",d"}, false},
      {"closed, a doubled quote in it", "2,\"b\r\n\"\"c\"\"\"", {"2,\"b\r\n\"\"c\"\"\""}, false},
      {"open, no line end", "1,a\r\n2,\"b\r\nc", {"1,a", "2,\"b\r\nc"}, true},
      {"open, line end", "1,a\r\n2,\"b\r\nc\r\n", {"1,a", "2,\"b\r\nc\r\n"}, true},
      {"open after a doubled quote", "2,\"b\r\n\"\"c", {"2,\"b\r\n\"\"c"}, true},
      {"open in a later cell", "2,\"b\nc\",\"d\ne", {"2,\"b\nc\",\"d\ne"}, true},
      {"open without a line break", "1,a\r\n2,\"b", {"1,a", "2,\"b"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lists::CsvLineReader reader(c.file);
    Cells lines;
    while (!reader.AtEnd()) lines.push_back(reader.Next().toByteArray());
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(reader.Runaway(), c.runaway);
  }
}

// Every file of up to seven bytes over quote, comma, CR, LF and a letter is
// read into the lines the line rule gives, byte by byte: a cell begins at the
// line's start or after a comma outside quotes; a cell that begins with a
// quote is open while its quote count is odd; a CR or LF ends the line unless
// such a cell is open, and CR LF is one line end. The last line runs away when
// the file ends in an open cell and the line took a line break.
TEST(CsvLines, EveryShortFileReadsByTheLineRule) {
  struct Line {
    QByteArray text;
    qsizetype next;
    bool reachedEnd;
    bool runaway;
  };
  const auto lineByRule = [](const QByteArray& f, qsizetype from) {
    bool quotedCell = false, cellStart = true, tookBreak = false;
    int quotes = 0;
    for (qsizetype i = from; i < f.size(); ++i) {
      const char c = f[i];
      const bool open = quotedCell && quotes % 2 == 1;
      if (c == '\r' || c == '\n') {
        if (!open) {
          const qsizetype next = i + (c == '\r' && i + 1 < f.size() && f[i + 1] == '\n' ? 2 : 1);
          return Line{f.mid(from, i - from), next, false, false};
        }
        tookBreak = true;
      } else if (c == ',' && quotes % 2 == 0) {
        quotedCell = false;
        quotes = 0;
        cellStart = true;
        continue;
      } else if (c == '"') {
        quotedCell = quotedCell || cellStart;
        ++quotes;
      }
      cellStart = false;
    }
    return Line{f.mid(from), f.size(), true, tookBreak && quotedCell && quotes % 2 == 1};
  };
  const char alphabet[] = {'"', ',', '\r', '\n', 'a'};
  int files = 0;
  for (int length = 0; length <= 7; ++length) {
    int count = 1;
    for (int i = 0; i < length; ++i) count *= 5;
    for (int n = 0; n < count; ++n, ++files) {
      QByteArray file;
      for (int i = 0, rest = n; i < length; ++i, rest /= 5) file += alphabet[rest % 5];
      lists::CsvLineReader reader(file);
      bool runaway = false;
      for (qsizetype at = 0; at < file.size();) {
        const Line want = lineByRule(file, at);
        if (want.reachedEnd) runaway = want.runaway;
        ASSERT_FALSE(reader.AtEnd()) << file.toHex().toStdString();
        ASSERT_EQ(reader.Next(), want.text) << file.toHex().toStdString();
        ASSERT_EQ(reader.Position(), want.next) << file.toHex().toStdString();
        ASSERT_EQ(reader.Runaway(), runaway) << file.toHex().toStdString();
        at = want.next;
      }
      ASSERT_TRUE(reader.AtEnd()) << file.toHex().toStdString();
    }
  }
  EXPECT_EQ(files, 97656);
}

TEST(CsvCells, TrimsAndNumbers) {
  EXPECT_EQ(lists::TrimCell("  ab c  "), "ab c");
  EXPECT_EQ(lists::TrimCell(QByteArrayView("ab\0cd ", 6)), "ab");
  EXPECT_EQ(lists::RTrimCell("  ab  "), "  ab");
  EXPECT_EQ(lists::CellNumber("12.5"), 12.5);
  EXPECT_FALSE(lists::CellNumber("1D2").has_value());
  EXPECT_FALSE(lists::CellNumber(QByteArray(100, '1') + "x").has_value());
  EXPECT_EQ(platform::AnsiCharCount(platform::ToAnsi(u"a中b")), 3);
}

}  // namespace
}  // namespace liststest
