/*
 * Drives the contact converter in both directions over an in-memory image and checks exact bytes,
 * addresses and table values. Most tests fill the working data set, call Write, which compacts and
 * then encodes, and compare the directory, the bitmap, the records and the key indexes. Read tests
 * go on to damage a few image bytes or clear the tables, then call StartRead and
 * GetContactFromCommData. Two lists share this path: contacts in fixed 100-byte records, and the
 * DMR ID list as a packed stream with a count and an end address. Selection flags, build and read
 * flags and block marks live in the shared State, and error texts collect in notifier_.
 */
#include "image/contact_image.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>

#include "image/digital_lists_fixture.h"
#include "image/field_codec.h"
#include "model/lang_text.h"
#include "support/test_env.h"

namespace {

using imagetest::Bytes;
using imagetest::MakeContact;
using imagetest::Padded;
using imagetest::PutBytes;
using imagetest::Text;

using namespace image;

// Starts from the empty tables and the "Other Data" choice of the base fixture, so a test that
// says nothing about the selection exercises the contact areas and not the DMR ID stream.
class ContactImageTest : public imagetest::DigitalListsTest {
 protected:
  // Compaction has to come before encoding: records, key references and directory entries are
  // written for the closed-up positions, as the compaction test checks through both the tables and
  // the image.
  static void Write() {
    StartBuild();
    CompactContacts();
    SetCommDataByContact();
  }
  // Builds one 8-byte index entry, the key and then the reference, each with its lowest byte
  // first. KeyEntry(0x02468ACF, 0) gives CF 8A 46 02 00 00 00 00.
  static std::vector<uint8_t> KeyEntry(uint32_t key, uint32_t ref) {
    std::vector<uint8_t> b(8);
    for (int i = 0; i < 4; ++i) {
      b[i] = static_cast<uint8_t>(key >> (8 * i));
      b[4 + i] = static_cast<uint8_t>(ref >> (8 * i));
    }
    return b;
  }
  // Marks are kept per block, so this answers for the whole block that holds the address, not for
  // the single byte.
  static bool Marked(int32_t address) {
    return State().TransferBlockMap[static_cast<size_t>(address / kBlockSize)] != 0;
  }
};

// The filler entry that follows an odd number of keys. As 0xFFFFFFFF it also sorts after the real
// keys.
const std::vector<uint8_t> kEmptyKey(8, 0xFF);

TEST_F(ContactImageTest, NoUsedContactLeavesEveryPositionEmpty) {
  Write();
  EXPECT_TRUE(State().buildOk);
  EXPECT_EQ(Bytes(kContactDirectory, 4 * kContactCount),
            std::vector<uint8_t>(4 * kContactCount, 0xFF));
  // In the contact bitmap a set bit means empty, so a list without contacts is all ones.
  EXPECT_EQ(Bytes(kContactBitmap, 1251), std::vector<uint8_t>(1251, 0xFF));
  EXPECT_EQ(Bytes(kContactBase, kContactSize), std::vector<uint8_t>(kContactSize, 0));
  // With no keys at all there is no filler entry either: the index stays zero instead of ending in
  // 0xFF bytes.
  EXPECT_EQ(Bytes(kContactKeyIndex, 16), std::vector<uint8_t>(16, 0));
  // Empty positions still go to the radio.
  EXPECT_TRUE(Marked(kContactDirectory + 4 * 9999));
}

TEST_F(ContactImageTest, ContactRecordLayout) {
  model::ContactData& c = Set().Contacts[0];
  c = MakeContact(1234567, 1, u"Alice Smith");
  // The value is wider than four bits on purpose: of 0x13 only the low half arrives, so the record
  // below holds 0x03.
  c.Ring = 0x13;
  platform::SetFixedText(c.City, u"Berlin");
  platform::SetFixedText(c.CallSign, u"DL1ABC");
  platform::SetFixedText(c.Prov, u"BE");
  platform::SetFixedText(c.Country, u"Germany");
  platform::SetFixedText(c.Remarks, u"Club");
  Write();

  // Field offsets that follow from the widths: call type 0, name 1, city 19, ID 35, ring 39, call
  // sign 40, province 49, country 66, remarks 83, which ends at 100.
  std::vector<uint8_t> record = {0x01};
  imagetest::Append(record, Padded("Alice Smith", 18));
  imagetest::Append(record, Padded("Berlin", 16));
  // The ID is stored as eight decimal digits, two to a byte and highest first: 1234567 becomes 01
  // 23 45 67. The fifth byte is the ring value.
  imagetest::Append(record, {0x01, 0x23, 0x45, 0x67, 0x03});
  imagetest::Append(record, Padded("DL1ABC", 9));
  imagetest::Append(record, Padded("BE", 17));
  imagetest::Append(record, Padded("Germany", 17));
  imagetest::Append(record, Padded("Club", 17));
  ASSERT_EQ(record.size(), 100u);
  EXPECT_EQ(Bytes(kContactBase, kContactSize), record);
  EXPECT_EQ(Bytes(kContactDirectory, 8),
            (std::vector<uint8_t>{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
  // Position 0 is in use, so bit 0 is cleared and the other seven bits stay set: 0xFE.
  EXPECT_EQ(ImageByte(kContactBitmap), 0xFE);
  // Group call: twice the packed ID plus 1; one entry and its padding.
  std::vector<uint8_t> index = KeyEntry(0x01234567u * 2 + 1, 0);
  imagetest::Append(index, kEmptyKey);
  EXPECT_EQ(Bytes(kContactKeyIndex, 16), index);
  // 0x01234567 * 2 + 1 = 0x02468ACF, the same key the index entry above was built from.
  EXPECT_EQ(ContactKey(c), 0x02468ACFu);
}

TEST_F(ContactImageTest, KeyIndexIsSortedAndPaddedToEvenCount) {
  Set().Contacts[0] = MakeContact(300, 0, u"C");
  Set().Contacts[1] = MakeContact(100, 1, u"A");
  Set().Contacts[2] = MakeContact(200, 2, u"B");
  Write();
  // Decimal digits are read as hex digits, so ID 100 gives 0x100 * 2 + 1 = 0x201 for call type 1.
  // Call types 0 and 2 add nothing: 0x400 and 0x600. The references 1, 2, 0 show that entries are
  // sorted by key while each still points at its contact's position.
  std::vector<uint8_t> index = KeyEntry(0x100 * 2 + 1, 1);
  imagetest::Append(index, KeyEntry(0x200 * 2, 2));
  imagetest::Append(index, KeyEntry(0x300 * 2, 0));
  imagetest::Append(index, kEmptyKey);
  EXPECT_EQ(Bytes(kContactKeyIndex, 32), index);
}

// Contacts at positions 0, 5 and 9 close up to 0, 1 and 2. Whatever refers to them must follow, or
// a channel or group would end up calling a different contact.
TEST_F(ContactImageTest, CompactionMovesContactsAndTheReferencesToThem) {
  model::DataSet& d = Set();
  for (int n : {0, 5, 9}) {
    d.Contacts[n] = MakeContact(1000 + n, 0, u"X");
    d.Contacts[n].ID = n + 1;
  }
  d.Contacts[3].ID = 4;  // an empty record keeps travelling with its position
  d.Channels[0].Valid = 1;
  d.Channels[0].Call_ID = 9;
  d.Channels[1].Call_ID = 9;  // not in use: left alone
  d.Channels[2].Valid = 1;
  d.Channels[2].Call_ID = 5;
  d.GroupLists[0].Valid = 1;
  d.GroupLists[0].G_Count = 2;
  d.GroupLists[0].ContactID[0] = 9;
  d.GroupLists[0].ContactID[1] = 5;
  d.GroupLists[0].ContactID[2] = 9;  // beyond G_Count
  // CallList counts from 1, unlike the channel and group references: 10 means position 9, which
  // moves to 2 and so becomes 3. The second key has the same number but CallAttr 1, and there it
  // must stay 10.
  d.Header.OneKey.OneKeys[0].CallAttr = 2;
  d.Header.OneKey.OneKeys[0].CallList = 10;
  d.Header.OneKey.OneKeys[1].CallAttr = 1;
  d.Header.OneKey.OneKeys[1].CallList = 10;
  Write();

  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(d.Contacts[n].Valid, 1) << n;
    EXPECT_EQ(d.Contacts[n].ID, n + 1) << n;
    EXPECT_EQ(ReadLE32(kContactDirectory + 4 * n), static_cast<uint32_t>(n));
  }
  EXPECT_EQ(d.Contacts[1].Code, 1005);
  EXPECT_EQ(d.Contacts[2].Code, 1009);
  // Checks for a value below 1 rather than exactly 0, since that is what counts as not in use
  // here.
  for (int n = 3; n < 10; ++n) EXPECT_LT(d.Contacts[n].Valid, 1) << n;
  // IDs belong to positions and not to contacts: position 9 keeps ID 10 though its contact has
  // moved to position 2 and has ID 3 there.
  EXPECT_EQ(d.Contacts[9].ID, 10);
  // Bits 0 to 2 are cleared for the three contacts: 0xFF becomes 0xF8.
  EXPECT_EQ(ImageByte(kContactBitmap), 0xF8);
  EXPECT_EQ(d.Channels[0].Call_ID, 2);
  EXPECT_EQ(d.Channels[1].Call_ID, 9);
  EXPECT_EQ(d.Channels[2].Call_ID, 1);
  EXPECT_EQ(d.GroupLists[0].ContactID[0], 2);
  EXPECT_EQ(d.GroupLists[0].ContactID[1], 1);
  EXPECT_EQ(d.GroupLists[0].ContactID[2], 9);
  EXPECT_EQ(d.Header.OneKey.OneKeys[0].CallList, 3);
  EXPECT_EQ(d.Header.OneKey.OneKeys[1].CallList, 10);
}

TEST_F(ContactImageTest, AddressBookIsCompactedWithoutReferenceRepairs) {
  model::DataSet& d = Set();
  d.AddressBook[3].Valid = 1;
  platform::SetFixedText(d.AddressBook[3].CBName, u"three");
  d.AddressBook[7].Valid = 1;
  platform::SetFixedText(d.AddressBook[7].CBName, u"seven");
  // The last entry used here moves from 127 to 2, which shows that the scan runs to that end of
  // the table.
  d.AddressBook[127].Valid = 1;
  Choose(true, false);  // compacted whatever is chosen
  CompactContacts();
  EXPECT_EQ(Text(d.AddressBook[0].CBName), QStringLiteral("three"));
  EXPECT_EQ(Text(d.AddressBook[1].CBName), QStringLiteral("seven"));
  EXPECT_EQ(d.AddressBook[2].Valid, 1);
  for (int n = 0; n < 3; ++n) EXPECT_EQ(d.AddressBook[n].ID, n + 1);
  EXPECT_EQ(d.AddressBook[3].Valid, 0);
  EXPECT_EQ(d.AddressBook[127].ID, 128);
}

// A contact whose key is also in the DMR ID list is indexed there only. The comparison uses the
// whole key, so the same ID with another call type is a different entry.
TEST_F(ContactImageTest, ContactAlsoInTheDmrIdListLeavesTheContactIndex) {
  model::DataSet& d = Set();
  d.Contacts[0] = MakeContact(2001, 1, u"Shared");
  d.Contacts[1] = MakeContact(2001, 0, u"Private");  // same ID, other key: stays
  d.RX_Contacts[0] = MakeContact(2001, 1, u"Shared");

  Choose(true, true);
  Write();
  EXPECT_EQ(ReadLE32(kContactDirectory), 0u);  // the record is still written
  std::vector<uint8_t> index = KeyEntry(0x2001 * 2, 1);
  imagetest::Append(index, kEmptyKey);
  EXPECT_EQ(Bytes(kContactKeyIndex, 16), index);
  std::vector<uint8_t> dmrIndex = KeyEntry(0x2001 * 2 + 1, 0);
  imagetest::Append(dmrIndex, kEmptyKey);
  EXPECT_EQ(Bytes(kDmrIdKeyIndex, 16), dmrIndex);

  // The second pass starts from a clean image, so no index bytes of the first pass can be mistaken
  // for new ones.
  imagetest::ResetImageState();
  // The DMR ID table still holds the shared entry, but since that list is not chosen it no longer
  // displaces anything and both contacts are indexed.
  Choose(false, true);
  Write();
  // Private comes first although its position is 1: its key 0x4002 is one below the group key
  // 0x4003.
  index = KeyEntry(0x2001 * 2, 1);
  imagetest::Append(index, KeyEntry(0x2001 * 2 + 1, 0));
  EXPECT_EQ(Bytes(kContactKeyIndex, 16), index);
}

TEST_F(ContactImageTest, DmrIdRecordIsPacked) {
  model::ContactData& r = Set().RX_Contacts[0];
  r = MakeContact(3100001, 0, u"Bob");
  r.Ring = 2;
  r.MyFriend = 1;
  platform::SetFixedText(r.CallSign, u"K1AB");
  platform::SetFixedText(r.Country, u"USA");
  Choose(true, false);
  Write();
  // Six fixed bytes come first: call type, four ID bytes, then friend flag and ring in one byte, 1
  // and 2 giving 0x12. Each text follows at its own length with a zero after it, so the empty
  // city, province and remarks cost one byte each: 6 + 4 + 1 + 5 + 1 + 4 + 1 = 22.
  const std::vector<uint8_t> expected = {0x00, 0x03, 0x10, 0x00, 0x01, 0x12, 'B', 'o',
                                         'b',  0x00, 0x00, 'K',  '1',  'A',  'B', 0x00,
                                         0x00, 'U',  'S',  'A',  0x00, 0x00};
  EXPECT_EQ(Bytes(kDmrIdStream, 22), expected);
  EXPECT_EQ(ReadLE32(kDmrIdHeader), 1u);
  // The end address is the first one past the last record, not the address of its last byte.
  EXPECT_EQ(ReadLE32(kDmrIdEndAddress), static_cast<uint32_t>(kDmrIdStream + 22));
  std::vector<uint8_t> index = KeyEntry(0x03100001u * 2, 0);
  imagetest::Append(index, kEmptyKey);
  EXPECT_EQ(Bytes(kDmrIdKeyIndex, 16), index);
  // "Digital Contact List" alone leaves the contact areas untouched.
  EXPECT_EQ(ImageByte(kContactDirectory), 0);
  EXPECT_EQ(ImageByte(kContactBitmap), 0);
}

TEST_F(ContactImageTest, DmrIdRecordCrossesIntoTheNextBank) {
  // 1009 records of 99 bytes and one of 14 end 95 bytes before the first
  // bank's 100000 bytes.
  model::DataSet& d = Set();
  // Full texts make each record 6 + 17 + 16 + 9 + 17 + 17 + 17 = 99 bytes, so 1009 of them take
  // 99891.
  for (int i = 0; i < 1009; ++i) {
    model::ContactData& r = d.RX_Contacts[i];
    r = MakeContact(i + 1, 0, u"NNNNNNNNNNNNNNNN");
    platform::SetFixedText(r.City, u"CCCCCCCCCCCCCCC");
    platform::SetFixedText(r.CallSign, u"SSSSSSSS");
    platform::SetFixedText(r.Prov, u"PPPPPPPPPPPPPPPP");
    platform::SetFixedText(r.Country, u"OOOOOOOOOOOOOOOO");
    platform::SetFixedText(r.Remarks, u"RRRRRRRRRRRRRRRR");
  }
  // The short record takes 6 + 3 + 5 = 14 bytes, which moves the next start to 99891 + 14 = 99905.
  // The break then falls inside the remarks, the last field.
  d.RX_Contacts[1009] = MakeContact(5000, 0, u"ab");
  model::ContactData& crossing = d.RX_Contacts[1010];
  crossing = d.RX_Contacts[0];
  crossing.Code = 7654321;
  crossing.Call_Type = 1;
  Choose(true, false);
  Write();

  const int32_t start = kDmrIdStream + 99905;
  EXPECT_EQ(Bytes(start, 6), (std::vector<uint8_t>{0x01, 0x07, 0x65, 0x43, 0x21, 0x00}));
  EXPECT_EQ(Bytes(start + 6, 17), Padded("NNNNNNNNNNNNNNNN", 17));
  EXPECT_EQ(Bytes(start + 23, 16), Padded("CCCCCCCCCCCCCCC", 16));
  EXPECT_EQ(Bytes(start + 39, 9), Padded("SSSSSSSS", 9));
  EXPECT_EQ(Bytes(start + 48, 17), Padded("PPPPPPPPPPPPPPPP", 17));
  EXPECT_EQ(Bytes(start + 65, 17), Padded("OOOOOOOOOOOOOOOO", 17));
  // Bytes 82..94 are the first 13 of the remarks; the last three and the end
  // byte open the next bank, and the bank's unused tail stays empty.
  EXPECT_EQ(Bytes(start + 82, 13), std::vector<uint8_t>(13, 'R'));
  EXPECT_EQ(Bytes(kDmrIdStream + kStreamBytesPerBank, 16), std::vector<uint8_t>(16, 0));
  // Of the 99 bytes 95 fit in the first bank, so four go to the next: three letters and the end
  // byte. The fifth byte checked lies past the record and is untouched.
  EXPECT_EQ(Bytes(kDmrIdStream + kBankSize, 5), (std::vector<uint8_t>{'R', 'R', 'R', 0, 0}));
  // The record's reference is its plain running offset.
  const uint32_t key = 0x07654321u * 2 + 1;
  bool found = false;
  // Looks through all 1011 entries for the key, so the check does not depend on where sorting puts
  // it.
  for (int k = 0; k < 1011; ++k)
    if (ReadLE32(DmrIdKeyAddress(k)) == key) {
      EXPECT_EQ(ReadLE32(DmrIdKeyAddress(k) + 4), 99905u);
      found = true;
    }
  EXPECT_TRUE(found);
  // The end address is a real image address and includes the unused tail, whereas the reference
  // above counts only stream bytes.
  EXPECT_EQ(ReadLE32(kDmrIdEndAddress), static_cast<uint32_t>(kDmrIdStream + kBankSize + 4));
  // Marks follow the bank rule: the next bank's start, never the unused tail.
  EXPECT_TRUE(Marked(kDmrIdStream + kBankSize));
  EXPECT_FALSE(Marked(kDmrIdStream + kStreamBytesPerBank + 16));

  // With the tables emptied first, the values checked below can come only from the image, so the
  // reader must have rejoined the split remarks.
  ClearDigitalTables();
  StartRead();
  GetContactFromCommData();
  EXPECT_EQ(d.RX_Contacts[1010].Valid, 1);
  EXPECT_EQ(d.RX_Contacts[1010].Code, 7654321);
  EXPECT_EQ(Text(d.RX_Contacts[1010].Country), QStringLiteral("OOOOOOOOOOOOOOOO"));
  EXPECT_EQ(Text(d.RX_Contacts[1010].Remarks), QStringLiteral("RRRRRRRRRRRRRRRR"));
  EXPECT_EQ(d.RX_Contacts[1011].Valid, 0);
}

TEST_F(ContactImageTest, EmptyDmrIdList) {
  Choose(true, false);
  Write();
  EXPECT_EQ(ReadLE32(kDmrIdHeader), 0u);
  EXPECT_EQ(ReadLE32(kDmrIdEndAddress), static_cast<uint32_t>(kDmrIdStream));
  EXPECT_EQ(Bytes(kDmrIdKeyIndex, 8), std::vector<uint8_t>(8, 0));
  // The count of zero still has to be transferred, or the radio would keep the count it had.
  EXPECT_TRUE(Marked(kDmrIdHeader));
}

// Records what the transfer window is told.
struct ProgressLog : platform::ProgressSink {
  // Percent and text in the order of the calls; the test below splits them into stages.
  std::vector<std::pair<int, QString>> calls;
  void SetProgress(int percent, const QString& text) override { calls.emplace_back(percent, text); }
};

TEST_F(ContactImageTest, LongDmrIdListShowsItsOwnProgress) {
  testsupport::ScopedProgramFolders folders;
  ProgressLog log;
  State().progressWindow = &log;
  Choose(true, false);
  // The IDs descend from 9000, so the index has to be reversed completely. 3000 entries is the
  // largest list without progress of its own; the one added below crosses that limit.
  for (int i = 0; i < 3000; ++i) Set().RX_Contacts[i] = MakeContact(9000 - i, 0, u"n");
  Write();
  EXPECT_TRUE(log.calls.empty()) << "3000 entries show nothing";

  Set().RX_Contacts[3000] = MakeContact(1, 0, u"n");
  Write();
  std::vector<QString> labels;
  std::vector<std::vector<int>> stages;
  // A call with a text opens a new stage at 0 percent, and calls without one advance the current
  // stage. Within a stage the percentage must strictly rise, so repeated values fail the test.
  for (const auto& [percent, text] : log.calls) {
    if (!text.isEmpty()) {
      EXPECT_EQ(percent, 0);
      labels.push_back(text);
      stages.emplace_back();
    } else {
      ASSERT_FALSE(stages.empty());
      if (!stages.back().empty()) {
        EXPECT_GT(percent, stages.back().back());
      }
      stages.back().push_back(percent);
    }
  }
  const std::vector<QString> expected = {model::LangText(99020), model::LangText(99104),
                                         model::LangText(99021), model::LangText(99104)};
  EXPECT_EQ(labels, expected);
  // Guards the indexing below. Only the first and third stages are required to advance, and only
  // the third to finish at 100.
  ASSERT_EQ(stages.size(), 4u);
  EXPECT_FALSE(stages[0].empty());
  ASSERT_FALSE(stages[2].empty());
  EXPECT_EQ(stages[2].back(), 100);
  EXPECT_FALSE(expected[0].isEmpty());
}

TEST_F(ContactImageTest, ValuesThatDoNotFitFailTheWrite) {
  struct Case {
    const char* what;
    int32_t code;
    int16_t callType;
    uint8_t myFriend;
    bool dmrId;
  };
  // Each value is just outside what its place can hold, apart from the plain negative one. Nine
  // digits do not fit four bytes of two digits. 80000000 does fit them, but its key 0x80000000 * 2
  // needs a 33rd bit. The friend flag shares a byte with the ring, so 15 is its limit.
  const Case cases[] = {
      {"contact call type above a byte", 100, 256, 0, false},
      {"contact ID with nine digits", 123456789, 0, 0, false},
      {"contact ID whose key does not fit 32 bits", 80000000, 0, 0, false},
      {"negative DMR ID", -1, 0, 0, true},
      {"DMR ID friend flag above four bits", 100, 0, 16, true},
  };
  for (const Case& c : cases) {
    // Flags, tables and messages are reset for each case, so a failure and its single message
    // belong to this case and not to an earlier one.
    imagetest::ResetImageState();
    ClearDigitalTables();
    notifier_.Clear();
    // Chooses only the list that holds the bad value. Both lists report under the same error text.
    Choose(c.dmrId, !c.dmrId);
    model::ContactData& r = c.dmrId ? Set().RX_Contacts[0] : Set().Contacts[0];
    r = MakeContact(c.code, c.callType, u"x");
    r.MyFriend = c.myFriend;
    Write();
    EXPECT_FALSE(State().buildOk) << c.what;
    EXPECT_EQ(notifier_.Texts(), QStringList{QStringLiteral("SetCommDataByContactError")})
        << c.what;
  }
}

// A position counts as used only if the directory and the bitmap agree. Each of the two sources is
// made to say empty in turn while the other still says used.
TEST_F(ContactImageTest, ReadingDecidesUsedPositionsByDirectoryAndBitmap) {
  model::DataSet& d = Set();
  for (int n = 0; n < 3; ++n) d.Contacts[n] = MakeContact(100 + n, 0, u"c");
  Write();
  // Position 1: the directory says empty although its bitmap bit is clear.
  PutBytes(kContactDirectory + 4, {0xFF, 0xFF, 0xFF, 0xFF});
  // Position 2: a stale directory entry, but the bitmap bit says empty.
  CommData()[kContactBitmap] |= 0x04;
  // Positions 1 and 5 are set to used beforehand, so the read has to clear them and not merely
  // skip them.
  d.Contacts[1].Valid = 1;
  d.Contacts[5].Valid = 1;
  // Neither the friend flag nor the ID is part of a contact record, so reading must keep the
  // values already in the table.
  d.Contacts[0].MyFriend = 1;
  d.Contacts[0].ID = 77;
  StartRead();
  GetContactFromCommData();
  EXPECT_TRUE(State().readOk);
  EXPECT_EQ(d.Contacts[0].Valid, 1);
  EXPECT_EQ(d.Contacts[0].Code, 100);
  EXPECT_EQ(d.Contacts[0].MyFriend, 1) << "not held by a contact record";
  EXPECT_EQ(d.Contacts[0].ID, 77);
  EXPECT_EQ(d.Contacts[1].Valid, 0);
  EXPECT_EQ(d.Contacts[2].Valid, 0);
  EXPECT_EQ(d.Contacts[5].Valid, 0);
}

// A channel read before the contacts holds its contact as pending. Reading the contacts settles it
// to -1 if that position came back in use and leaves it pending otherwise.
TEST_F(ContactImageTest, ReadContactResolvesPendingChannelContacts) {
  model::DataSet& d = Set();
  d.Contacts[0] = MakeContact(44, 0, u"c");
  Write();
  for (int i : {0, 1, 2}) {
    d.Channels[i].Valid = 1;
    d.Channels[i].Call_ID = 0;
    d.Channels[i].PendingContact = 0;
  }
  d.Channels[1].Valid = 0;  // not in use: left alone
  d.Channels[2].Call_ID = 7;
  d.Channels[2].PendingContact = 7;  // contact 7 did not come back
  StartRead();
  GetContactFromCommData();
  EXPECT_EQ(d.Channels[0].PendingContact, -1);
  EXPECT_EQ(d.Channels[0].Spare2, -1);
  EXPECT_EQ(d.Channels[0].Call_ID, 0);
  EXPECT_EQ(d.Channels[1].PendingContact, 0);
  EXPECT_EQ(d.Channels[2].PendingContact, 7);
  EXPECT_EQ(d.Channels[2].Call_ID, 7);
}

TEST_F(ContactImageTest, ContactIdThatIsNotDecimalFailsTheRead) {
  model::DataSet& d = Set();
  d.Contacts[0] = MakeContact(100, 0, u"a");
  d.Contacts[1] = MakeContact(200, 0, u"b");
  Choose(true, true);
  Write();
  // Offset 35 is the ID field, after 1 + 18 + 16 bytes. The low half of 0x6A is ten, which is no
  // decimal digit.
  PutBytes(ContactAddress(1) + 35, {0x01, 0x23, 0x45, 0x6A});
  StartRead();
  GetContactFromCommData();
  EXPECT_FALSE(State().readOk);
  ASSERT_EQ(notifier_.Texts().size(), 1);
  const QString box = notifier_.Texts().front();
  EXPECT_TRUE(box.startsWith(QStringLiteral("GetContactFromCommData_Error:1---\r\n2680064\r\n")))
      << box.toStdString();
  EXPECT_TRUE(box.contains(DumpCommDataHex(ContactAddress(1), kContactSize)));
  // The DMR ID list is chosen too, so the message also ends with the first bytes of its stream,
  // although the fault lies in a contact.
  EXPECT_TRUE(box.endsWith(QStringLiteral("4500000\r\n") + DumpCommDataHex(kDmrIdStream, 18) +
                           QStringLiteral("\r\n")));

  // Nothing is read once the read-ok flag is clear.
  d.Contacts[0].Valid = 0;
  // Contact 0 is intact in the image, so a second pass would set it to used again and might add a
  // message. Neither happens.
  GetContactFromCommData();
  EXPECT_EQ(d.Contacts[0].Valid, 0);
  EXPECT_EQ(notifier_.Texts().size(), 1);
}

TEST_F(ContactImageTest, DmrIdListReadStopsWhereTheListEnds) {
  model::DataSet& d = Set();
  Choose(true, false);
  for (int i = 0; i < 4; ++i) d.RX_Contacts[i] = MakeContact(10 + i, 0, u"id");
  Write();
  const int32_t third = kDmrIdStream + 2 * 14;  // records of 14 bytes each
  struct Case {
    const char* what;
    int32_t address;
    std::vector<uint8_t> bytes;
    int expectedCount;
  };
  // The first case turns the count 4 into 0x01000004, which empties the list instead of being cut
  // down to fit. In the third the low byte 0x1C is 28, exactly where the third record starts, so
  // two remain. The last sets the sign bit of the end address.
  const Case cases[] = {
      {"count whose top byte is set", kDmrIdHeader + 3, {0x01}, 0},
      {"ID bytes that are not decimal", third + 1, {0x01, 0x23, 0x45, 0x6A}, 2},
      {"end address before the third record", kDmrIdEndAddress, {0x1C, 0x00, 0x50, 0x04}, 2},
      {"negative end address", kDmrIdEndAddress + 3, {0x80}, 0},
  };
  for (const Case& c : cases) {
    // The bytes are put back after each case, so every case damages an otherwise whole image.
    const std::vector<uint8_t> saved = Bytes(c.address, static_cast<int32_t>(c.bytes.size()));
    std::memcpy(CommData() + c.address, c.bytes.data(), c.bytes.size());
    // Entries 4 and 5 were never written; marking them as used shows that the read clears what
    // lies beyond the list.
    for (int i = 0; i < 6; ++i) d.RX_Contacts[i].Valid = 1;
    StartRead();
    GetContactFromCommData();
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(d.RX_Contacts[i].Valid, i < c.expectedCount ? 1 : 0) << c.what << " " << i;
    std::memcpy(CommData() + c.address, saved.data(), saved.size());
  }
  // A damaged list is shortened without a message and, unlike a bad contact ID, does not open an
  // error box.
  EXPECT_TRUE(notifier_.Texts().isEmpty());
}

TEST_F(ContactImageTest, CorruptDmrIdHeaderEmptiesTheList) {
  // The PC's old list must not pass for the radio's, nor go back to it.
  model::DataSet& d = Set();
  Choose(true, true);
  d.Contacts[0] = MakeContact(5, 1, u"contact");
  d.RX_Contacts[0] = MakeContact(10, 0, u"radio");
  Write();
  d.RX_Contacts[1] = MakeContact(11, 0, u"pc only");
  // The image itself still holds a proper record, so it is this flag alone that empties the list.
  // The contacts chosen alongside are read as usual.
  State().dmrIdHeaderCorrupt = true;
  StartRead();
  GetContactFromCommData();
  EXPECT_TRUE(State().readOk);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(d.RX_Contacts[i].Valid, 0) << i;
  EXPECT_EQ(d.Contacts[0].Valid, 1);
  EXPECT_EQ(d.Contacts[0].Code, 5);
}

TEST_F(ContactImageTest, TextsEndAtZeroOrFFByte) {
  model::DataSet& d = Set();
  Choose(true, true);
  d.Contacts[0] = MakeContact(1, 0, u"Anna");
  d.RX_Contacts[0] = MakeContact(2, 0, u"Bert");
  platform::SetFixedText(d.RX_Contacts[0].City, u"Rome");
  Write();
  // Overwrites the third letter of the name, after the call type byte. Contact fields have fixed
  // places, so the fields after it do not shift.
  CommData()[ContactAddress(0) + 1 + 2] = 0xFF;
  // In the stream the next text starts after the 0xFF: the name's own end
  // byte now reads as an empty city.
  CommData()[kDmrIdStream + 6 + 3] = 0xFF;
  StartRead();
  GetContactFromCommData();
  EXPECT_EQ(Text(d.Contacts[0].Name), QStringLiteral("An"));
  EXPECT_EQ(Text(d.RX_Contacts[0].Name), QStringLiteral("Ber"));
  EXPECT_EQ(Text(d.RX_Contacts[0].City), QString());
  EXPECT_EQ(Text(d.RX_Contacts[0].CallSign), QStringLiteral("Rome"));
}

TEST_F(ContactImageTest, GetContactAddrCountsWithoutBankTails) {
  // One whole bank counts as 100000 stream bytes, and 5 more give 100005.
  EXPECT_EQ(GetContactAddr(kDmrIdStream + kBankSize + 5, kDmrIdStream, kBankSize, 100000), 100005);
  EXPECT_TRUE(notifier_.Texts().isEmpty());
  // Offset 100000 is the first byte of the unused tail, where no record byte can be. The result is
  // still returned, along with the message.
  EXPECT_EQ(GetContactAddr(kDmrIdStream + 100000, kDmrIdStream, kBankSize, 100000), 100000);
  EXPECT_EQ(notifier_.Texts(), QStringList{QStringLiteral("GetContactAddr Error!")});
}

// Random contacts with gaps; the texts use every field's full width at times
// and a double-byte text now and then.
void FillRandom(std::array<model::ContactData, model::kContactCount>* contacts,
                std::array<model::ContactData, model::kDmrIdCount>* dmrIds, unsigned seed) {
  // A fixed seed makes the generator repeat the same contacts on each run, so a failing position
  // can be reproduced.
  std::mt19937 rng(seed);
  const QByteArray wide = platform::ToAnsi(u"无线电");
  const auto text = [&](auto& field) {
    const size_t width = sizeof field;
    std::memset(field, ' ', width);
    if (rng() % 16 == 0) {
      std::memcpy(field, wide.constData(), static_cast<size_t>(wide.size()));
      return;
    }
    // The remainder runs from 0 to the full width, so some texts are empty and some fill the field
    // with no padding or end byte.
    const size_t length = rng() % (width + 1);
    // The characters run from '!' to '~', so neither a space nor a 0x00 or 0xFF byte can end a
    // text early.
    for (size_t i = 0; i < length; ++i) field[i] = static_cast<char>('!' + rng() % 94);
  };
  const auto fill = [&](model::ContactData& c, bool dmrId) {
    c = model::ContactData{};
    // Leaves about one position in ten empty, to give compaction gaps to close.
    c.Valid = rng() % 10 == 0 ? 0 : 1;
    c.Call_Type = static_cast<int16_t>(rng() % 3);
    c.Code = static_cast<int32_t>(1 + rng() % 16776415);
    c.Ring = static_cast<int16_t>(rng() % 16);
    // A contact record has no room for the friend flag, so a random one would make the comparison
    // after reading fail.
    c.MyFriend = dmrId ? static_cast<uint8_t>(rng() % 2) : 0;
    text(c.Name);
    text(c.City);
    text(c.CallSign);
    text(c.Prov);
    text(c.Country);
    text(c.Remarks);
  };
  for (auto& c : *contacts) fill(c, false);
  for (auto& c : *dmrIds) fill(c, true);
}

// Two contacts agree in everything the image holds; texts as every reader
// of a field takes them.
bool SameContact(const model::ContactData& got, const model::ContactData& want) {
  // The ID is left out because compaction renumbers it by position.
  return got.Valid == 1 && got.Call_Type == want.Call_Type && got.Code == want.Code &&
         got.Ring == want.Ring && got.MyFriend == want.MyFriend &&
         FieldBytes(got.Name) == FieldBytes(want.Name) &&
         FieldBytes(got.City) == FieldBytes(want.City) &&
         FieldBytes(got.CallSign) == FieldBytes(want.CallSign) &&
         FieldBytes(got.Prov) == FieldBytes(want.Prov) &&
         FieldBytes(got.Country) == FieldBytes(want.Country) &&
         FieldBytes(got.Remarks) == FieldBytes(want.Remarks);
}

TEST_F(ContactImageTest, FullSizeListsRoundTrip) {
  model::DataSet& d = Set();
  FillRandom(&d.Contacts, &d.RX_Contacts, 8);
  // Copies of the used entries in their order, taken before Write moves them. After the round trip
  // the nth copy must be at position n. The same ID may be drawn twice, so the order check below
  // accepts equal keys.
  std::vector<model::ContactData> contacts, dmrIds;
  for (const auto& c : d.Contacts)
    if (c.Valid) contacts.push_back(c);
  for (const auto& c : d.RX_Contacts)
    if (c.Valid) dmrIds.push_back(c);
  Choose(true, true);
  Write();
  ASSERT_TRUE(State().buildOk);
  EXPECT_EQ(ReadLE32(kDmrIdHeader), dmrIds.size());

  // The key indexes are ascending.
  for (int k = 1; k < static_cast<int>(dmrIds.size()); ++k)
    ASSERT_LE(ReadLE32(DmrIdKeyAddress(k - 1)), ReadLE32(DmrIdKeyAddress(k))) << k;

  ClearDigitalTables();
  StartRead();
  GetContactFromCommData();
  ASSERT_TRUE(State().readOk);
  for (size_t n = 0; n < contacts.size(); ++n)
    ASSERT_TRUE(SameContact(d.Contacts[n], contacts[n])) << n;
  // Positions behind the last contact must be unused, so no contact comes back twice.
  for (size_t n = contacts.size(); n < d.Contacts.size(); ++n) EXPECT_EQ(d.Contacts[n].Valid, 0);
  for (size_t n = 0; n < dmrIds.size(); ++n)
    ASSERT_TRUE(SameContact(d.RX_Contacts[n], dmrIds[n])) << n;
  for (size_t n = dmrIds.size(); n < d.RX_Contacts.size(); ++n)
    EXPECT_EQ(d.RX_Contacts[n].Valid, 0);
}

}  // namespace
