// A file that opens can be saved: values a versioned data file holds but its
// fields cannot keep are brought into range on opening, the user is told once
// per file what was corrected, values in range stay as they are, and the data
// then save and open again unchanged. One small file per kind of value.
#include <gtest/gtest.h>

#include "datafile/change_test.h"
#include "datafile/file_data.h"
#include "file_fixture.h"
#include "model/lang_text.h"
#include "payload_vector.h"
#include "platform/codec.h"
#include "support/data_set_pool.h"

namespace {

using datafiletest::ByteTable;
using datafiletest::PayloadLists;
using datafiletest::PayloadOfVersion;

// A counted contact: index, call type, ID, ring and six texts.
ByteTable& CountedContact(ByteTable& t, int index, int callType, int64_t id, int ring,
                          const char* name) {
  return t.I2(index).B(callType).L(id, 4).B(ring).Z(name).Z("").Z("").Z("").Z("").Z("");
}

class RangeCorrections : public datafiletest::DataFileTest {
 protected:
  // Opens the payload framed as a file of the version.
  int16_t OpenPayload(const QByteArray& payload, int version) {
    const QString path = Path(QStringLiteral("corrected.rdt"));
    const QByteArray tag = QStringLiteral("V%1").arg(version).toLatin1();
    EXPECT_TRUE(WriteFile(path, datafile::RdtContainer::Frame(tag, payload)));
    int16_t quiet = -1;
    return datafile::OpenDataFileAt(path, quiet);
  }
  // The message of a file whose fields were corrected: the text, then one
  // line per list and field, the field by its caption.
  static QString Message(const QStringList& lines) {
    return model::LangText(98203) + QStringLiteral("\r\n") + lines.join(QStringLiteral("\r\n"));
  }
  // What opened saves and opens again as it was, and exports.
  void ExpectSavedAndOpenedAlike() {
    const testsupport::DataSetPtr opened = SaveAndOpenAgain();
    EXPECT_TRUE(datafile::RecordsEqualEditionA(*opened, model::Working()));
    EXPECT_TRUE(datafile::SettingsEqualEditionA(*opened, model::Working()));
    ExpectLegacyExport();
  }
};

TEST_F(RangeCorrections, CountedContactsTakeTheRangesOfThePackedForm) {
  // Call type and ring beyond 3 take their reset value 0; an ID beyond 24 bits
  // is no DMR ID, so that contact is not in use. The first contact is in range.
  ByteTable contacts;
  contacts.L(3, 2);
  CountedContact(contacts, 0, 2, 16777215, 3, "Keep");
  CountedContact(contacts, 1, 9, 200, 5, "Fix");
  CountedContact(contacts, 2, 1, 16777216, 0, "Wide");
  PayloadLists lists;
  lists.contactsPacked = false;
  lists.contacts = contacts.bytes;

  ASSERT_NE(OpenPayload(PayloadOfVersion(1242, false, lists), 1242), 0);

  const QString part = model::LangText(98215);
  EXPECT_EQ(rec_.Texts(), QStringList{Message({part + QStringLiteral(": Call Type (1)"),
                                               part + QStringLiteral(": Call Alert (1)"),
                                               part + QStringLiteral(": ID (1)")})});
  ExpectFittedContacts();
  EXPECT_EQ(platform::FixedText(model::Working().Contacts[1].Name), QStringLiteral("Fix"));
  ExpectSavedAndOpenedAlike();
}

TEST_F(RangeCorrections, AutoRepeaterOffsetsBelowOneKilohertzAreEmpty) {
  // 0.6 MHz and 0.001 MHz stay; 0.00099 MHz is no offset a save keeps.
  ByteTable offsets;
  offsets.B(3).B(0).L(60000, 3).B(1).L(100, 3).B(2).L(99, 3);
  PayloadLists lists;
  lists.autoRepOffsets = offsets.bytes;

  ASSERT_NE(OpenPayload(PayloadOfVersion(1243, false, lists), 1243), 0)
      << datafile::SharedPayload().Error().toStdString();

  EXPECT_EQ(
      rec_.Texts(),
      QStringList{Message({model::LangText(98221) + QStringLiteral(": Repeater Offset (1)")})});
  const auto& f = model::Working().AutoRepFreqs;
  EXPECT_DOUBLE_EQ(f[0], 0.6);
  EXPECT_DOUBLE_EQ(f[1], 0.001);
  EXPECT_EQ(f[2], 0.0);
  ExpectSavedAndOpenedAlike();
}

TEST_F(RangeCorrections, APackedTextCodeThePackerCannotWriteBecomesAQuestionMark) {
  // DMR ID 1234567, number 1, private call; name "A", code 127, "B"; a second
  // record, number 2, named "ok" stays as it is.
  ByteTable stream;
  stream.Append(
      QByteArray::fromHex("87D612010000"
                          "C1BF100000000000"));
  stream
      .Append(QByteArray::fromHex("88D612020000"
                                  "EF350000000000"))
      .B(0);
  ByteTable dmrIds;
  dmrIds.L(stream.bytes.size(), 3).Append(stream.bytes);
  PayloadLists lists;
  lists.dmrIds = dmrIds.bytes;

  ASSERT_NE(OpenPayload(PayloadOfVersion(1243, false, lists), 1243), 0)
      << datafile::SharedPayload().Error().toStdString();

  EXPECT_EQ(rec_.Texts(),
            QStringList{Message({model::LangText(98216) + QStringLiteral(": Texts (1)")})});
  const auto& ids = model::Working().RX_Contacts;
  EXPECT_EQ(platform::FixedText(ids[0].Name), QStringLiteral("A?B"));
  EXPECT_EQ(ids[1].Code, 1234568);
  EXPECT_EQ(platform::FixedText(ids[1].Name), QStringLiteral("ok"));
  ExpectSavedAndOpenedAlike();
}

TEST_F(RangeCorrections, MarksAndListsASaveWouldDropAreDroppedOnOpening) {
  // A friend mark on a group call in use (only private calls are friends) and
  // a receive group list in use without members. The mark on an entry not in
  // use stays, as the reader sets it whatever the entry.
  ByteTable dmrIds;
  dmrIds.L(15, 3)
      .Append(QByteArray::fromHex("87D612010010"
                                  "61F1180000000000"))
      .B(0);
  ByteTable friends;
  friends.L(2, 2).L(0, 3).L(9, 3);
  ByteTable groups;
  groups.B(2).B(0).Z("Empty").B(0).B(1).Z("Kept").B(1).L(4, 2);
  PayloadLists lists;
  lists.dmrIds = dmrIds.bytes;
  lists.friends = friends.bytes;
  lists.groupLists = groups.bytes;

  ASSERT_NE(OpenPayload(PayloadOfVersion(1243, false, lists), 1243), 0)
      << datafile::SharedPayload().Error().toStdString();

  EXPECT_EQ(rec_.Texts(),
            QStringList{Message({model::LangText(98216) + QStringLiteral(": Friends List (1)"),
                                 model::LangText(98219) + QStringLiteral(": Contacts (1)")})});
  const model::DataSet& w = model::Working();
  EXPECT_EQ(w.RX_Contacts[0].Valid, 1);
  EXPECT_EQ(w.RX_Contacts[0].Call_Type, 1);
  EXPECT_EQ(w.RX_Contacts[0].MyFriend, 0);
  EXPECT_EQ(w.RX_Contacts[9].MyFriend, 1);
  EXPECT_EQ(w.GroupLists[0].Valid, 0);
  EXPECT_EQ(w.GroupLists[1].Valid, 1);
  EXPECT_EQ(w.GroupLists[1].ContactID[0], 4);
  ExpectSavedAndOpenedAlike();
}

TEST_F(RangeCorrections, AFileInRangeOpensWithoutAMessage) {
  ASSERT_NE(OpenPayload(PayloadOfVersion(1243), 1243), 0);
  EXPECT_TRUE(rec_.Texts().isEmpty()) << rec_.Texts().join(u'|').toStdString();
  ExpectSavedAndOpenedAlike();
}

}  // namespace
