// Texts a data file cannot hold: VendraE keeps its contacts' texts in the
// counted form; what no form holds (the DMR ID list's characters beyond
// ASCII, the alarm call's name, city and ring) is saved as "?" or left out,
// and a save or a legacy export says so once for the data it writes.
#include "datafile/text_loss.h"

#include <gtest/gtest.h>

#include "datafile/dcf_file.h"
#include "file_fixture.h"
#include "model/new_data.h"
#include "platform/codec.h"

namespace {

const char* const kChinese = "张三 A";

QString Name(const model::ContactData& c) { return platform::FixedText(c.Name); }

model::ContactData& UseContact(model::ContactData& c, int32_t code, const char* name) {
  c.Valid = 1;
  c.Code = code;
  c.Call_Type = 0;
  c.Ring = 0;
  platform::SetFixedText(c.Name, QString::fromUtf8(name));
  return c;
}

class TextLossTest : public datafiletest::DataFileTest {
 protected:
  // Saves the working set as File/Save does; the messages shown.
  QStringList Save() {
    rec_.Clear();
    model::DataState().CurFileName = Path(QStringLiteral("data.rdt"));
    EXPECT_TRUE(datafile::SaveData());
    const QStringList shown = rec_.Texts();
    rec_.Clear();
    return shown;
  }
  static QString Told(std::initializer_list<std::pair<int, int>> lines) {
    QString text = model::LangText(98960);
    for (const auto& [id, count] : lines)
      text += QStringLiteral("\r\n%1: %2").arg(model::LangText(id)).arg(count);
    return text;
  }
};

// A contact whose text holds a character beyond ASCII makes the save write
// the counted form, which the reader takes back whole; nothing is said.
TEST_F(TextLossTest, VendraKeepsContactTextsInTheCountedForm) {
  model::DataSet& w = model::Working();
  UseContact(w.Contacts[3], 123, kChinese);
  UseContact(w.Contacts[7], 456, "Bob").Call_Type = 1;
  platform::SetFixedText(w.Contacts[7].City, QString::fromUtf8("北京"));
  EXPECT_EQ(Save(), QStringList{QStringLiteral("Save File OK")});

  model::InitAllData();
  int16_t quiet = -1;
  ASSERT_NE(datafile::OpenDataFileAt(Path(QStringLiteral("data.rdt")), quiet), 0);
  EXPECT_TRUE(rec_.Texts().isEmpty()) << rec_.Texts().join(u'|').toStdString();
  EXPECT_EQ(Name(w.Contacts[3]), QString::fromUtf8(kChinese));
  EXPECT_EQ(w.Contacts[3].Code, 123);
  EXPECT_EQ(w.Contacts[7].Call_Type, 1);
  EXPECT_EQ(platform::FixedText(w.Contacts[7].City), QString::fromUtf8("北京"));
  EXPECT_EQ(w.Contacts[5].Valid, 0);
  // Saved again, the file is the same.
  const QByteArray first = ReadFile(Path(QStringLiteral("data.rdt")));
  EXPECT_EQ(Save(), QStringList{QStringLiteral("Save File OK")});
  EXPECT_EQ(ReadFile(Path(QStringLiteral("data.rdt"))), first);
}

// What no form holds is said once per data: the DMR ID list's characters
// beyond ASCII (saved as "?") and the alarm call's name, city and ring.
TEST_F(TextLossTest, WhatNoFormHoldsIsToldOncePerData) {
  model::DataSet& w = model::Working();
  UseContact(w.RX_Contacts[10], 2620001, kChinese);
  UseContact(w.RX_Contacts[11], 2620002, "Plain");
  UseContact(w.Contacts[0], 5, kChinese);  // kept by the counted form
  platform::SetFixedText(w.Header.Alert.AlarmCall.Name, u"Base");
  EXPECT_EQ(Save(), QStringList({QStringLiteral("Save File OK"), Told({{98224, 1}, {98216, 1}})}));
  // The same data saved again stays quiet.
  EXPECT_EQ(Save(), QStringList{QStringLiteral("Save File OK")});

  int16_t quiet = -1;
  ASSERT_NE(datafile::OpenDataFileAt(Path(QStringLiteral("data.rdt")), quiet), 0);
  EXPECT_EQ(Name(w.RX_Contacts[10]), QStringLiteral("?? A"));
  EXPECT_EQ(Name(w.Contacts[0]), QString::fromUtf8(kChinese));

  // New data: told again.
  model::InitAllData();
  w.Header.Alert.AlarmCall.Ring = 2;
  EXPECT_EQ(Save(), QStringList({QStringLiteral("Save File OK"), Told({{98224, 1}})}));
  // Nothing lost: nothing said.
  model::InitAllData();
  EXPECT_EQ(Save(), QStringList{QStringLiteral("Save File OK")});
}

// The legacy file packs both contact tables.
TEST_F(TextLossTest, ALegacyExportSaysWhatItWroteAsQuestionMarks) {
  model::DataSet& w = model::Working();
  UseContact(w.Contacts[1], 5, kChinese);
  UseContact(w.Contacts[2], 6, kChinese);
  UseContact(w.RX_Contacts[0], 2620001, kChinese);
  platform::SetFixedText(w.Header.Alert.AlarmCall.Name, u"Kept");  // the file holds it
  rec_.Clear();
  datafile::ExportDcfFile(Path(QStringLiteral("old.dat")));
  EXPECT_EQ(rec_.Texts(),
            QStringList({QStringLiteral("Export File OK"), Told({{98215, 2}, {98216, 1}})}));
}

// A save names the DMR ID list only, since the data file keeps the contacts'
// texts; a legacy export of the same data then loses the contacts' texts too
// and says so, and a second export stays quiet.
TEST_F(TextLossTest, ALegacyExportAfterASaveNamesTheListsTheSaveDidNotLose) {
  model::DataSet& w = model::Working();
  UseContact(w.Contacts[1], 5, kChinese);
  UseContact(w.RX_Contacts[0], 2620001, kChinese);
  EXPECT_EQ(Save(), QStringList({QStringLiteral("Save File OK"), Told({{98216, 1}})}));
  for (const QStringList& expected :
       {QStringList({QStringLiteral("Export File OK"), Told({{98215, 1}, {98216, 1}})}),
        QStringList{QStringLiteral("Export File OK")}}) {
    rec_.Clear();
    datafile::ExportDcfFile(Path(QStringLiteral("old.dat")));
    EXPECT_EQ(rec_.Texts(), expected);
  }
  EXPECT_EQ(Save(), QStringList{QStringLiteral("Save File OK")});
}

TEST(TextLossScan, CharactersOutsideOneTo126) {
  const struct {
    const char* what;
    QByteArray name;
    bool wide;
  } cases[] = {
      {"ASCII", "Plain name", false},
      {"tilde", "a~", false},
      {"delete", "a\x7F", true},
      {"a double-byte character", "\xD5\xC5", true},
      {"after the 0 byte", QByteArray("ab\0\xD5\xC5", 5), false},
  };
  for (const auto& c : cases) {
    model::ContactData contact{};
    std::fill(std::begin(contact.Name), std::end(contact.Name), ' ');
    std::copy(c.name.begin(), c.name.end(), contact.Name);
    EXPECT_EQ(datafile::ContactHasWideText(contact), c.wide) << c.what;
  }
}

}  // namespace
