// List-set files: the count, then kind and quoted name per line.
#include "lists/files/list_set_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/codec.h"

namespace {

using lists::ListSetRead;
using lists::ListSetTable;

// Gives an empty array both for an empty file and for one that cannot be opened, so a missing file
// shows up as a failed byte comparison.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every call writes to the same name in the folder. WriteOnly truncates, so no bytes of an earlier
// case stay behind, and the QFile closes on return, which flushes the bytes before the caller
// reads them.
QString Write(const QTemporaryDir& dir, const QByteArray& bytes) {
  const QString path = dir.filePath(QStringLiteral("set.LST"));
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  return path;
}

TEST(ListSetFile, WrittenBytesReadBack) {
  QTemporaryDir dir;
  ListSetTable table;
  for (int16_t k = 0; k < 16; ++k) table.push_back({k, QStringLiteral("K%1.CSV").arg(k)});
  // One name outside ASCII makes the test cover the ANSI conversion in both directions.
  table[3].fileName = QStringLiteral("扫描列表.CSV");
  const QString path = dir.filePath(QStringLiteral("all.LST"));
  ASSERT_TRUE(lists::WriteListSetFile(path, table));

  QByteArray expected = "16\r\n";
  for (const auto& e : table)
    expected += QByteArray::number(e.kind) + ",\"" + platform::ToAnsi(e.fileName) + "\"\r\n";
  EXPECT_EQ(ReadAll(path), expected);
  EXPECT_TRUE(ReadAll(path).startsWith("16\r\n0,\"K0.CSV\"\r\n1,\"K1.CSV\"\r\n"));

  ListSetTable back;
  ASSERT_EQ(lists::ReadListSetFile(path, back), ListSetRead::Ok);
  // The loop below indexes both tables, so a different size has to end the test here.
  ASSERT_EQ(back.size(), table.size());
  for (size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(back[i].kind, table[i].kind);
    EXPECT_EQ(back[i].fileName, table[i].fileName);
  }
}

TEST(ListSetFile, Reading) {
  QTemporaryDir dir;
  // 40000 is above 32767, the largest signed 16-bit value, and fails, while -2 reads as a number
  // and gives Empty. The byte order mark stands in a literal of its own because a hex escape would
  // otherwise take the following "1" as another digit.
  struct Case {
    const char* what;
    QByteArray bytes;
    ListSetRead result;
    size_t entries;
  } cases[] = {
      {"lone LF", "2\n5,\"a.CSV\"\n15,\"b c.CSV\"\n", ListSetRead::Ok, 2},
      {"CR only", "2\r5,\"a.CSV\"\r15,\"b c.CSV\"\r", ListSetRead::Ok, 2},
      {"no line end at the end", "1\r\n5,\"a.CSV\"", ListSetRead::Ok, 1},
      {"blanks and unquoted names", " 1 \r\n 5 , a.CSV \r\n", ListSetRead::Ok, 1},
      {"count 0", "0\r\n", ListSetRead::Empty, 0},
      {"negative count", "-2\r\n5,\"a.CSV\"\r\n", ListSetRead::Empty, 0},
      {"fewer entries than the count", "3\r\n5,\"a.CSV\"\r\n6,\"b.CSV\"\r\n", ListSetRead::Failed,
       0},
      {"a kind that is not a number", "1\r\nfive,\"a.CSV\"\r\n", ListSetRead::Failed, 0},
      {"a count that is not a number", "two\r\n", ListSetRead::Failed, 0},
      {"a count beyond 16 bits", "40000\r\n", ListSetRead::Failed, 0},
      {"an empty file", "", ListSetRead::Failed, 0},
      {"a UTF-8 byte order mark",
       "\xEF\xBB\xBF"
       "1\r\n5,\"a.CSV\"\r\n",
       ListSetRead::Ok, 1},
  };
  for (const Case& c : cases) {
    ListSetTable table;
    EXPECT_EQ(lists::ReadListSetFile(Write(dir, c.bytes), table), c.result) << c.what;
    EXPECT_EQ(table.size(), c.entries) << c.what;
    // Each case with entries starts with kind 5 and a.CSV, so one check fits them all; the others
    // leave no element 0 to look at.
    if (c.entries > 0) {
      EXPECT_EQ(table[0].kind, 5) << c.what;
      EXPECT_EQ(table[0].fileName, QStringLiteral("a.CSV")) << c.what;
    }
  }
  ListSetTable table;
  EXPECT_EQ(lists::ReadListSetFile(dir.filePath(QStringLiteral("none.LST")), table),
            ListSetRead::Failed);
}

}  // namespace
