// Writing one list file: exact bytes, round trips through the reader, and a
// failed write that leaves the older file as it was.
#include <gtest/gtest.h>

#include <QDir>

#include "lists/csv/safe_file_writer.h"
#include "lists/files/csv_writer.h"
#include "lists/import/import_message.h"
#include "lists/runs/list_runs.h"
#include "model/list_options.h"
#include "test_kinds.h"

namespace liststest {
namespace {

class CsvExportTest : public CsvEngineTest {
 protected:
  // The expected box text comes from the same message function the program uses, so the tests do
  // not depend on its wording.
  QString ExportError(int kind, const QString& path) const {
    return lists::ListFileMessage(lists::kExportToFileError, kind, path);
  }
};

// Fails every write after the first, once the temporary file holds the header.
class FailingWriter : public lists::SafeFileWriter {
 public:
  // The counter rises on each call, also on a failing one. The first call sees 0 and goes on to
  // the real writer; later ones return false before reaching it.
  bool Write(QByteArrayView bytes) override {
    return writes_++ == 0 && lists::SafeFileWriter::Write(bytes);
  }

 private:
  int writes_ = 0;
};

// Rows keep their own numbers: with row 2 unused the file goes from "1" to "3". Cells are quoted
// even when empty, a quote inside is doubled, and the last line also ends in CR LF.
TEST_F(CsvExportTest, BytesOfAFile) {
  SetLive(kPlain, 1, {"ab\"c", "7"});
  SetLive(kPlain, 3, {"x", ""});
  const QString path = Path(QStringLiteral("out.csv"));
  EXPECT_TRUE(lists::ExportListFile(kPlain, path));
  EXPECT_EQ(ReadFile(path),
            "\"No.\",\"Name\",\"Value\"\r\n"
            "\"1\",\"ab\"\"c\",\"7\"\r\n"
            "\"3\",\"x\",\"\"\r\n");

  // This mode adds the two Extra columns. The second export is shorter than the first and goes to
  // the same path, so nothing of the older file may remain behind it.
  model::ListOpts().SameName = 1;
  SetLive(kPlain, 1, {"a", "1", "e1", "e2"});
  Lists().live[kPlain][2].used = false;
  EXPECT_TRUE(lists::ExportListFile(kPlain, path));
  EXPECT_EQ(ReadFile(path),
            "\"No.\",\"Name\",\"Value\",\"Extra\",\"Extra2\"\r\n"
            "\"1\",\"a\",\"1\",\"e1\",\"e2\"\r\n");
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(CsvExportTest, QuotesAndCommasInNamesReadBackWhole) {
  // A quote followed by a comma looks like the end of a cell: a",b has to be written as "a"",b" to
  // come back as one name.
  const std::string names[] = {R"(a",b)", R"(")", R"(x""y)", "a,b", R"("",",")"};
  int row = 1;
  for (const std::string& name : names) {
    // The value differs from the row number, so a cell that slipped over from a neighbouring
    // column would show.
    SetLive(kPlain, row, {name, std::to_string(row + 1)});
    ++row;
  }
  const QString path = Path(QStringLiteral("quotes.csv"));
  ASSERT_TRUE(lists::ExportListFile(kPlain, path));
  EXPECT_TRUE(Import(kPlain, path));
  row = 1;
  for (const std::string& name : names) {
    EXPECT_EQ(Staged(kPlain, row, 1), name);
    EXPECT_EQ(Staged(kPlain, row, 2), std::to_string(row + 1)) << "the next column did not move";
    ++row;
  }
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(CsvExportTest, FailedWriteLeavesTheOlderFile) {
  // Filling all rows gives the export data to write after the header, where the writer fails.
  for (int row = 1; row <= kPlainCapacity; ++row) SetLive(kPlain, row, {"name", "1"});
  const QByteArray older = "older file\r\n";
  const QString path = WriteFile(QStringLiteral("list.csv"), older);

  FailingWriter writer;
  EXPECT_FALSE(lists::ExportListFile(kPlain, path, writer));
  EXPECT_EQ(ReadFile(path), older);
  // Hidden files are listed too, so a leftover temporary file cannot go unnoticed.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("list.csv")})
      << "no temporary file is left";
  EXPECT_EQ(Messages(), QStringList{ExportError(kPlain, path)});
}

TEST_F(CsvExportTest, UnwritableTargetsAreReported) {
  const QString noFolder = Path(QStringLiteral("missing/list.csv"));
  EXPECT_FALSE(lists::ExportListFile(kPlain, noFolder));
  const QString outside = Path(QStringLiteral("kind.csv"));
  // kTestKindCount is one past the last kind; the export must fail without creating the file.
  EXPECT_FALSE(lists::ExportListFile(kTestKindCount, outside));
  EXPECT_FALSE(QFile::exists(outside));
  EXPECT_EQ(Messages(),
            (QStringList{ExportError(kPlain, noFolder), ExportError(kTestKindCount, outside)}));
}

}  // namespace
}  // namespace liststest
