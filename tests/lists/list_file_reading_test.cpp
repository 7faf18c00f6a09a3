// What an import run makes of list files that are not what the program
// writes: empty files, UTF-8 text, texts of several lines and quotes that are
// never closed, and key cells that give no value. Nothing is dropped or changed
// without the run's end naming the file.
#include <gtest/gtest.h>

#include "list_run_fixture.h"
#include "lists/csv/csv_cells.h"
#include "lists/import/import_message.h"
#include "lists/runs/list_runs.h"
#include "model/lang_text.h"
#include "platform/codec.h"

namespace liststest {
namespace {

constexpr int kZones = 2;
constexpr int kContacts = 5;
constexpr int kPresetSms = 6;

QString Refused(int kind, const QString& path) {
  return lists::ListFileMessage(lists::kImportFromFileError, kind, path);
}
QString ReadFailureOf(int kind, const QString& path) {
  return lists::ListFileMessage(lists::kImportFromFileErrorr, kind, path);
}
QString Complete(const QString& notes) {
  return QStringLiteral("Import Complete!\r\n\r\n") + notes;
}
QString Utf8Files(const QStringList& files) {
  return model::LangText(98904) + QStringLiteral("\r\n") + files.join(QStringLiteral("\r\n"));
}
QString ContactName(int index) {
  const model::ContactData& c = model::Working().Contacts[static_cast<size_t>(index)];
  return c.Valid > 0 ? platform::FixedText(c.Name) : QString();
}
QByteArray ContactNameBytes(int index) {
  return platform::ToAnsi(platform::FixedText(model::Working().Contacts[size_t(index)].Name));
}

class ListFileReadingTest : public ListRunTest {
 protected:
  // The header of a contact file of radio ID and name.
  static QByteArray ContactHeader() {
    return Csv({{Header(kContacts, 0), Header(kContacts, 1), Header(kContacts, 3)}});
  }
};

// A file without a header line is refused like a header that names nothing:
// the file is named at the run's end and its list stays as it was.
TEST_F(ListFileReadingTest, FilesWithoutAHeaderAreRefusedAndNamed) {
  const struct {
    const char* what;
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"no byte", "none.csv", ""},
      {"empty lines", "blank.csv", "\r\n\r\n\n\r"},
      {"a byte order mark alone", "mark.csv", "\xEF\xBB\xBF\r\n"},
      {"a download without a record", "list.cgi", "Radio ID,Name,City"},
      {"an empty download", "empty.cgi", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearMessages();
    UseContact(0, QStringLiteral("Kept"), 5, 0);
    const QString path = Write(QString::fromLatin1(c.name), c.bytes);
    const lists::ListRunResult result = lists::RunListImport(Paths({{kContacts, path}}));
    EXPECT_EQ(result.failedFiles, QStringList{path});
    EXPECT_EQ(Messages(), QStringList({Refused(kContacts, path), FailedImport({path})}));
    EXPECT_EQ(ContactName(0), QStringLiteral("Kept"));
  }
}

// A header without the column that puts a row in use (a contact's radio ID, a
// zone's name) could take none of the file's rows: the file is
// refused, naming the column, and its list stays as it was; a download too.
TEST_F(ListFileReadingTest, FilesWithoutTheirKeyColumnAreRefusedAndNamed) {
  const struct {
    const char* what;
    int kind;
    const char* name;
    QByteArray bytes;
    int16_t key;
  } cases[] = {
      {"contacts without radio IDs", kContacts, "names.csv",
       Csv({{Header(kContacts, 0), Header(kContacts, 3)}, {"1", "Ann"}}), 1},
      {"a download without radio IDs", kContacts, "names.cgi",
       Header(kContacts, 3) + "<br/>Ann<br/>", 1},
      {"zones with a misspelt name column", kZones, "zones.csv",
       Csv({{Header(kZones, 0), "Zone Nam", Header(kZones, 2)}, {"1", "Z", "A"}}), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearMessages();
    UseContact(0, QStringLiteral("Kept"), 5, 0);
    const QString path = Write(QString::fromLatin1(c.name), c.bytes);
    const lists::ListRunResult result = lists::RunListImport(Paths({{c.kind, path}}));
    EXPECT_EQ(result.failedFiles, QStringList{path});
    QString refusal = Refused(c.kind, path);
    if (c.kind == kZones)
      refusal += QStringLiteral("\r\n") + model::LangText(98920).arg(QStringLiteral("Zone Nam"));
    refusal +=
        QStringLiteral("\r\n") + model::LangText(98921).arg(lists::CellText(Header(c.kind, c.key)));
    EXPECT_EQ(Messages(), QStringList({refusal, FailedImport({path})}));
    EXPECT_EQ(ContactName(0), QStringLiteral("Kept"));
  }
}

// A UTF-8 file (with the byte order mark, or valid UTF-8 holding a character
// of three bytes) is read in the program's code page, a character it cannot
// hold becoming "?", and named once at the run's end; a file of the
// program's own code page stays as it is.
TEST_F(ListFileReadingTest, Utf8FilesAreConvertedAndNamed) {
  const QByteArray header = ContactHeader();
  const QByteArray chinese = "\xE4\xB8\xAD\xE6\x96\x87";  // two Chinese characters in UTF-8
  const QByteArray gbk = "\xD6\xD0\xCE\xC4";              // the same in the program's code page
  const struct {
    const char* what;
    QByteArray bytes;
    QByteArray name;  // as stored
    bool named;
  } cases[] = {
      {"byte order mark", "\xEF\xBB\xBF" + header + Csv({{"1", "7", chinese}}), gbk, true},
      {"no mark", header + Csv({{"1", "7", chinese}}), gbk, true},
      {"a character the code page lacks",
       header + Csv({{"1", "7",
                      chinese + "\xF0\x9F\x98\x80"
                                "a"}}),
       gbk + "?a", true},
      {"two-byte characters only", header + Csv({{"1", "7", "\xC3\xA9t\xC3\xA9"}}),
       "\xC3\xA9t\xC3\xA9", false},
      {"the program's own file", header + Csv({{"1", "7", gbk}}), gbk, false},
      {"byte order mark, ASCII only", "\xEF\xBB\xBF" + header + Csv({{"1", "7", "Ann"}}), "Ann",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearMessages();
    const QString path = Write(QStringLiteral("contacts.csv"), c.bytes);
    lists::RunListImport(Paths({{kContacts, path}}));
    EXPECT_EQ(ContactNameBytes(0), c.name);
    EXPECT_EQ(Messages(), QStringList(c.named ? Complete(Utf8Files({path}))
                                              : QStringLiteral("Import Complete!")));
  }
}

// A list-set file of UTF-8 text names its files in UTF-8; it and its UTF-8
// list file are each named once.
TEST_F(ListFileReadingTest, AUtf8ListSetFileNamesItsFiles) {
  const QByteArray chinese = "\xE4\xB8\xAD\xE6\x96\x87";
  const QString list =
      Write(QString::fromUtf8(chinese + ".csv"), ContactHeader() + Csv({{"1", "7", chinese}}));
  const QString set = Write(QStringLiteral("set.LST"), "1\r\n5,\"" + chinese + ".csv\"\r\n");
  lists::RunListSetImport(set);
  EXPECT_EQ(ContactNameBytes(0), "\xD6\xD0\xCE\xC4");
  EXPECT_EQ(Messages(), QStringList(Complete(Utf8Files({set, list}))));
}

// A preset message of two lines is written with its line break inside the
// quoted cell and reads back whole, also as the file's last line without a
// line end. A quote that is never closed fails its file instead of swallowing
// the rows after it; a long one by the line limit.
TEST_F(ListFileReadingTest, TextsOfSeveralLinesAndQuotesNeverClosed) {
  model::PreSMSData& message = model::Working().PresetSms()[1];
  message.Valid = 1;
  platform::SetFixedText(message.Context, u"First line\r\nSecond line", '\0');
  const QByteArray written = Export(kPresetSms);
  ASSERT_TRUE(written.endsWith("\"\r\n"));
  for (const QByteArray& bytes : {written, written.chopped(2)}) {
    SCOPED_TRACE(bytes.endsWith('\n') ? "a line end after the last line" : "no last line end");
    ClearMessages();
    model::Working().PresetSms()[1].Valid = 0;
    const QString path = Write(QStringLiteral("messages.csv"), bytes);
    lists::RunListImport(Paths({{kPresetSms, path}}));
    EXPECT_EQ(model::Working().PresetSms()[1].Valid, 1);
    EXPECT_EQ(platform::FixedText(model::Working().PresetSms()[1].Context),
              QStringLiteral("First line\r\nSecond line"));
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("Import Complete!")});
  }

  const QByteArray header = ContactHeader();
  // The box and the closing message say where the reading stopped and why.
  const struct {
    const char* what;
    QByteArray bytes;
    QString stop;
  } runaway[] = {
      {"never closed", header + Csv({{"1", "7", "Ann"}}) + "\"2\",\"8\",\"Bob\r\n3,9,Cat\r\n",
       QStringLiteral("row 2: a quote opens a cell and is never closed, so the rest of the file "
                      "would read as one cell")},
      {"beyond the line limit",
       header + Csv({{"1", "7", "Ann"}}) + "\"2\",\"8\",\"Bob" + QByteArray(40000, 'x') + "\"\r\n",
       QStringLiteral("row 2: the line is longer than 32767 characters")},
  };
  for (const auto& c : runaway) {
    SCOPED_TRACE(c.what);
    ClearMessages();
    const QString file = Write(QStringLiteral("contacts.csv"), c.bytes);
    lists::RunListImport(Paths({{kContacts, file}}));
    EXPECT_EQ(Messages(), QStringList({ReadFailureOf(kContacts, file) +
                                           QStringLiteral("\r\nReading stopped at ") + c.stop,
                                       FailedImport({file + QStringLiteral(", ") + c.stop})}));
    EXPECT_EQ(ContactName(0), QStringLiteral("Ann"));
    EXPECT_EQ(ContactName(1), QString());
  }
}

// The DMR ID list reads its lines by the same rule as every list: a line
// break inside a quoted cell belongs to the cell, and the rows after it are
// rows of their own.
TEST_F(ListFileReadingTest, ADmrIdListKeepsALineBreakInsideAQuotedCell) {
  constexpr int kDmrIds = 15;
  const QString path = Write(QStringLiteral("ids.csv"),
                             Csv({{Header(kDmrIds, 0), Header(kDmrIds, 1), Header(kDmrIds, 3)},
                                  {"1", "1234567", "Ann\nLee"},
                                  {"2", "1234568", "Bob"}}));
  lists::RunListImport(Paths({{kDmrIds, path}}));
  EXPECT_EQ(LiveName(kDmrIds, 0), QStringLiteral("Ann\nLee"));
  EXPECT_EQ(LiveName(kDmrIds, 1), QStringLiteral("Bob"));
  EXPECT_EQ(LiveName(kDmrIds, 2), QString());
}

// A key cell that gives no value ("1,5" as a radio ID, or nothing beside a
// name) leaves its row out of use, and each such row is named; a row that
// gives no value at all is no row and stays silent.
TEST_F(ListFileReadingTest, KeyCellsWithoutAValueAreNamed) {
  const QByteArray header = ContactHeader();
  const QString named = Write(
      QStringLiteral("named.csv"),
      header + Csv({{"1", "7", "Ann"}, {"2", "", "Bob"}, {"3", "1,5", "Cat"}, {"4", "x", "Dan"}}));
  lists::RunListImport(Paths({{kContacts, named}}));
  EXPECT_EQ(ContactName(0), QStringLiteral("Ann"));
  EXPECT_EQ(ContactName(1), QString());
  EXPECT_EQ(ContactName(2), QString());
  EXPECT_EQ(ContactName(3), QString());
  // The row without a radio ID says why; a value the column cannot take
  // tells it by itself.
  EXPECT_EQ(
      Messages(),
      QStringList(Complete(Changes(
          {LeftOutIn(named, kContacts, 2, 1, "") +
               QStringLiteral(": every row of this list needs a value in this column"),
           LeftOutIn(named, kContacts, 3, 1, "1,5"), LeftOutIn(named, kContacts, 4, 1, "x")}))));

  ClearMessages();
  const QString quiet =
      Write(QStringLiteral("quiet.csv"), header + Csv({{"1", "7", "Ann"}, {"2", "", " "}}));
  lists::RunListImport(Paths({{kContacts, quiet}}));
  EXPECT_EQ(Messages(), QStringList{QStringLiteral("Import Complete!")});
}

// A DMR ID file whose quoted cell spans lines and more than 10000
// characters imports whole.
TEST_F(ListFileReadingTest, ADmrIdFileWithALongCellOfSeveralLinesImportsWhole) {
  ExpectLongQuotedDmrIdCellsImportWhole();
}

// An empty header cell of a preset message, DTMF code or status message file
// where its text's caption belongs: the box says why the file is refused.
TEST_F(ListFileReadingTest, AnEmptyHeaderCellBeforeTheTextSaysWhyTheFileIsRefused) {
  ExpectAnEmptyHeaderCellBeforeTheTextNamed({kPresetSms, 11, 13});
}

}  // namespace
}  // namespace liststest
