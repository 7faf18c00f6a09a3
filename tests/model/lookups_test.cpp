// Lookups by index, name, ID and reference text, the uniqueness tests and the
// list fillers.
#include "model/lookups.h"

#include <gtest/gtest.h>

#include <QVariant>
#include <functional>

#include "list_services_fixture.h"
#include "model/lang_text.h"
#include "model/list_fillers.h"
#include "model/uniqueness.h"

namespace {

using namespace model;

// Each row: what is asked, the answer, and the answer expected.
struct Row {
  const char* what;
  // Held as a function so that the lookup runs inside ExpectRows, after the fixture data is in
  // place. Many rows wrap the answer in int{} so that the variant holds an int, like the expected
  // literal.
  std::function<QVariant()> actual;
  QVariant expected;
};

// Asks each row once and keeps the answer for the message. EXPECT rather than ASSERT lets the
// remaining rows run after a mismatch, and the row's own text tells which one failed.
void ExpectRows(std::initializer_list<Row> rows) {
  for (const Row& row : rows) {
    const QVariant actual = row.actual();
    EXPECT_EQ(actual, row.expected) << row.what << ": " << actual.toString().toStdString()
                                    << " instead of " << row.expected.toString().toStdString();
  }
}

// Fills the emptied working set with records chosen to be confused with each other: names
// differing only in case, the same name under two call types, named records that are not in use,
// and gaps between the indexes in use. The expected answers below depend on these exact positions,
// so adding or moving a record can change "first found" results and the contents of the filled
// lists.
class LookupsTest : public modeltest::ListServicesTest {
 protected:
  void SetUp() override {
    // Must come first: the base empties the working set and would erase records planted before it.
    ListServicesTest::SetUp();
    CHData& alpha = UseChannel(0, "Alpha");
    alpha.RX_Fre = 430.0;
    alpha.Dup = 1;
    // With Dup 1 the transmit frequency is receive plus offset, 430.0 + 5.0 = 435.0, which the
    // transmit and name-and-frequency rows expect.
    alpha.Offset_Fre = 5.0;
    alpha.Slot = 1;
    alpha.CC = 3;
    UseChannel(1, "Beta", 1).Slot = -1;
    UseChannel(5, "alpha  ").Slot = 2;  // differs in case; trailing blanks do not count
    UseChannel(kVfoAIndex, "VFO A");
    platform::SetFixedText(Data().Channels[2].Name, u"Ghost");  // not in use

    UseZone(0, "Zone 1", {0, 1});
    // In use but without a name, so a search for an empty name has a candidate here and must still
    // give the default. It also shares channel index 5 with Home, which makes "the lowest zone" a
    // real choice between 1 and 2.
    UseZone(1, "", {5});
    UseZone(2, "Home", {1, 2, 5});  // channel 3 (index 2) is not in use
    // Only the name is written and Valid stays 0, so a search that went by the text alone would
    // wrongly find this zone.
    platform::SetFixedText(Data().Zones[3].ZoneName, u"Free");

    UseScanList(0, "Scan A", {0});
    UseScanList(4, "Scan B", {1});
    UseGroupList(0, "Group A", {0});
    // In use but with no members: it is found by name, as number 7 for index 6, yet left out of
    // the group list combo.
    UseGroupList(6, "Group B", {});

    UseRadioId(2, "Radio 3", 3003);
    UseRadioId(4, "Radio 5", 5005);

    UseContact(3, "Bob", 100, 0);
    UseContact(4, "Team", 300, 1);
    // The second "Bob" differs from the one at index 3 in ID and call type, so a search by name
    // alone stops at 3 and either extra condition moves it on to 7.
    UseContact(7, "Bob", 200, 1);
    UseContact(8, "Everyone", 16777215, 2);
    // The copy takes over the whole record, so its ID field stays that of contact 4 and does not
    // match its position. The own-entry row for this list therefore passes the index 150000. Lying
    // so deep in the table, it is found only if the search runs far enough.
    Data().RX_Contacts[150000] = Data().Contacts[3];  // private 100 "Bob" in the DMR ID list

    CBData& entry = Data().AddressBook[1];
    entry.Valid = 1;
    platform::SetFixedText(entry.CallID, u"012345");
    // Only the first three characters of the call ID count, so this entry's number is "012" and
    // not "012345".
    entry.Num = 3;
    platform::SetFixedText(entry.CBName, u"Office");
  }
};

TEST_F(LookupsTest, FromAnIndex) {
  // A free or outside record gives -1 where a number is asked and mostly an empty text otherwise;
  // channel names give the caller's default, and scan and group lists text 20089. Watch the bases:
  // group lists are asked by number, so 7 reads index 6, and scan channels are shifted by two, so
  // 2 reads channel index 0 and 4 reads index 2, which is free and gives the default.
  ExpectRows({
      {"channel name", [] { return ChannelNameByIndex(0, "-"); }, "Alpha"},
      {"channel not in use gives the default", [] { return ChannelNameByIndex(2, "-"); }, "-"},
      {"channel outside the table", [] { return ChannelNameByIndex(4002, "-"); }, "-"},
      {"negative channel index", [] { return ChannelNameByIndex(-1, "-"); }, "-"},
      {"VFO A takes part", [] { return ChannelNameByIndex(kVfoAIndex, "-"); }, "VFO A"},
      {"receive MHz", [] { return ChannelRxFre(0); }, 430.0},
      {"receive MHz, free channel", [] { return ChannelRxFre(2); }, -1.0},
      {"receive text", [] { return ChannelRxText(0); }, "430.00000"},
      {"receive text, free channel", [] { return ChannelRxText(2); }, ""},
      {"transmit MHz by offset", [] { return ChannelTxFre(0); }, 435.0},
      {"transmit text", [] { return ChannelTxText(0); }, "435.00000"},
      {"transmit of a free channel", [] { return ChannelTxFre(3); }, -1.0},
      {"slot", [] { return int{ChannelSlot(0)}; }, 1},
      {"slot text", [] { return ChannelSlotText(0); }, LangText(20078)},
      {"negative slot text", [] { return ChannelSlotText(1); }, ""},
      {"slot without a text", [] { return ChannelSlotText(5); }, ""},  // not text 20079
      {"slot of a free channel", [] { return int{ChannelSlot(2)}; }, -1},
      {"colour code", [] { return int{ChannelCC(0)}; }, 3},
      {"colour code text", [] { return ChannelCCText(0); }, "3"},
      {"colour code text, free channel", [] { return ChannelCCText(2); }, ""},
      {"zone name", [] { return ZoneNameByIndex(2); }, "Home"},
      {"zone not in use", [] { return ZoneNameByIndex(3); }, ""},
      {"scan list name", [] { return ScanListNameByIndex(4); }, "Scan B"},
      {"scan list not in use", [] { return ScanListNameByIndex(1); }, LangText(20089)},
      {"scan list none (255)", [] { return ScanListNameByIndex(255); }, LangText(20089)},
      {"group list by number", [] { return GroupListNameByNo(7); }, "Group B"},
      {"group list number 0", [] { return GroupListNameByNo(0); }, LangText(20089)},
      {"radio ID name", [] { return RadioIdNameByIndex(4); }, "Radio 5"},
      {"radio ID outside the table", [] { return RadioIdNameByIndex(250); }, ""},
      {"contact name", [] { return ContactNameByIndex(4); }, "Team"},
      {"contact outside the table", [] { return ContactNameByIndex(10000); }, ""},
      {"contact ID", [] { return ContactIdByIndex(7); }, 200},
      {"contact ID, free contact", [] { return ContactIdByIndex(0); }, -1},
      {"call type", [] { return int{ContactCallTypeByIndex(4)}; }, 1},
      {"call type, free contact", [] { return int{ContactCallTypeByIndex(0)}; }, -1},
      {"call type text", [] { return ContactCallTypeText(8); }, LangText(20552)},
      {"scan channel 0: none", [] { return ScanChannelText(0, "-"); }, LangText(2430)},
      {"scan channel 1: the fixed choice", [] { return ScanChannelText(1, "-"); }, LangText(10320)},
      {"scan channel 2: channel index 0", [] { return ScanChannelText(2, "-"); }, "Alpha"},
      {"scan channel of a free channel", [] { return ScanChannelText(4, "-"); }, "-"},
  });
  // Without these two checks the rows above would also pass if the texts were missing and both
  // sides came out empty.
  EXPECT_FALSE(LangText(20089).isEmpty());
  EXPECT_FALSE(LangText(2430).isEmpty());
}

TEST_F(LookupsTest, FromANameAnIdOrAReference) {
  // A reference is the ID, a blank and the call type text. Text 20551 stands for call type 1, so
  // this names contact index 4.
  const QString teamRef = QStringLiteral("300 ") + LangText(20551);
  // The default -7 is a value the searches do not produce themselves, which tells "default
  // returned" from a built-in -1. Radio IDs ignore it here and fall back to the first record in
  // use, index 2. Group lists answer with a number, the other lists with an index. A slot, colour
  // code or call type of -1 and a contact ID of 0 leave that condition out.
  ExpectRows({
      {"channel by name", [] { return int{ChannelIndexByName("Beta")}; }, 1},
      {"case-sensitive", [] { return int{ChannelIndexByName("ALPHA")}; }, -1},
      {"trailing blanks do not count", [] { return int{ChannelIndexByName("alpha")}; }, 5},
      {"VFOs are searched", [] { return int{ChannelIndexByName("VFO A")}; }, kVfoAIndex},
      {"a free channel is not found", [] { return int{ChannelIndexByName("Ghost")}; }, -1},
      {"by name and frequencies",
       [] { return int{FindChannelByNameAndFreqs("Alpha", 430.0, 435.0, 1, 3)}; }, 0},
      {"to five decimals",
       [] { return int{FindChannelByNameAndFreqs("Alpha", 430.000001, 435.0, -1, -1)}; }, 0},
      {"another transmit frequency",
       [] { return int{FindChannelByNameAndFreqs("Alpha", 430.0, 430.0, -1, -1)}; }, -1},
      {"another slot", [] { return int{FindChannelByNameAndFreqs("Alpha", 430, 435, 0, -1)}; }, -1},
      {"another colour code",
       [] { return int{FindChannelByNameAndFreqs("Alpha", 430, 435, -1, 4)}; }, -1},
      {"zone of a channel: the lowest", [] { return int{FindZoneOfChannel(5)}; }, 1},
      {"zone of a free channel", [] { return int{FindZoneOfChannel(2)}; }, -1},
      {"zone of a channel outside the table", [] { return int{FindZoneOfChannel(-1)}; }, -1},
      {"zone by name: an index", [] { return int{FindZoneByName("Home", -7)}; }, 2},
      {"zone by empty name", [] { return int{FindZoneByName("", -7)}; }, -7},
      {"zone by blank name", [] { return int{FindZoneByName("   ", -7)}; }, -7},
      {"zone not in use", [] { return int{FindZoneByName("Free", -7)}; }, -7},
      {"scan list by name: an index", [] { return int{FindScanListByName("Scan B", -7)}; }, 4},
      {"scan list not found", [] { return int{FindScanListByName("x", -7)}; }, -7},
      {"group list by name: a number", [] { return int{FindGroupListByName("Group B", -7)}; }, 7},
      {"group list not found", [] { return int{FindGroupListByName("x", -7)}; }, -7},
      {"radio ID by name", [] { return int{FindRadioIdByName("Radio 5", -7)}; }, 4},
      {"radio ID not found: the first in use", [] { return int{FindRadioIdByName("x", -7)}; }, 2},
      {"group contact by ID", [] { return FindGroupContactById(300); }, 4},
      {"the ID only as a private call", [] { return FindGroupContactById(100); }, -1},
      {"contact by name", [] { return FindContactByName("Bob", -7, 0, 0, -1); }, 3},
      {"by name and call type", [] { return FindContactByName("Bob", -7, 0, 0, 1); }, 7},
      {"by name and ID", [] { return FindContactByName("Bob", -7, 0, 200, -1); }, 7},
      {"nobody, take-first", [] { return FindContactByName("Nobody", -7, 1, 0, -1); }, 3},
      {"nobody, no take-first", [] { return FindContactByName("Nobody", -7, 0, 0, -1); }, -7},
      {"contact by reference", [=] { return FindContactByRef(teamRef); }, 4},
      {"reference of another call type", [] { return FindContactByRef("200 x"); }, -1},
  });
}

TEST_F(LookupsTest, NameFreeAndUnique) {
  // The first argument is the index of the record being named, which is skipped in the search.
  // "Alpha" is free for index 0 although index 5 holds "alpha", because case counts. IsNameUnique
  // takes the index to skip last, with -1 for none, and accepts "Office" where IsNameFree refuses
  // it.
  ExpectRows({
      {"a VFO's name is taken", [] { return IsNameFree(3, kListChannels, "VFO A"); }, false},
      {"the own record does not count", [] { return IsNameFree(0, kListChannels, "Alpha"); }, true},
      {"another's name is taken", [] { return IsNameFree(1, kListChannels, "Alpha"); }, false},
      {"letter case differs", [] { return IsNameFree(1, kListChannels, "ALPHA"); }, true},
      {"trailing blanks", [] { return IsNameFree(1, kListChannels, "Alpha   "); }, false},
      {"free records do not count", [] { return IsNameFree(0, kListChannels, "Ghost"); }, true},
      {"zones", [] { return IsNameFree(0, kListZones, "Home"); }, false},
      {"address book", [] { return IsNameFree(0, kListAddressBook, "Office"); }, false},
      {"receive group lists", [] { return IsNameFree(0, kListGroupLists, "Group B"); }, false},
      {"the whole DMR ID list", [] { return IsNameFree(0, kListDmrIds, "Bob"); }, false},
      {"kinds without names", [] { return IsNameFree(0, kListFmChannels, "x"); }, true},
      {"unique leaves out the address book",
       [] { return IsNameUnique(kListAddressBook, "Office", -1); }, true},
      {"unique: contacts", [] { return IsNameUnique(kListContacts, "Team", -1); }, false},
      {"unique: skipped index", [] { return IsNameUnique(kListContacts, "Team", 4); }, true},
  });
}

TEST_F(LookupsTest, IdFree) {
  // Contacts are compared by ID and call type together, so 100 is taken as a private call but free
  // as a group call. Text that is not a number is refused even for kinds without IDs, such as
  // zones. The address book is the exception: it compares characters, so "012" is taken, "12" is
  // free and "*1#" is allowed.
  ExpectRows({
      {"radio ID taken", [] { return IsIdFree(0, kListRadioIds, "5005", 0); }, false},
      {"own radio ID", [] { return IsIdFree(4, kListRadioIds, "5005", 0); }, true},
      {"radio ID not a number", [] { return IsIdFree(0, kListRadioIds, "x5", 0); }, false},
      {"private ID asked as group call", [] { return IsIdFree(0, kListContacts, "100", 1); }, true},
      {"same ID and call type", [] { return IsIdFree(0, kListContacts, "100", 0); }, false},
      {"own contact", [] { return IsIdFree(3, kListContacts, "100", 0); }, true},
      {"contact ID not a number", [] { return IsIdFree(0, kListContacts, "", 1); }, false},
      {"DMR ID list", [] { return IsIdFree(0, kListDmrIds, "100", 0); }, false},
      {"DMR ID list, own entry", [] { return IsIdFree(150000, kListDmrIds, "100", 0); }, true},
      {"DMR ID not a number", [] { return IsIdFree(0, kListDmrIds, "1x", 0); }, false},
      {"address book compares text", [] { return IsIdFree(0, kListAddressBook, "012", 0); }, false},
      {"012 and 12 differ", [] { return IsIdFree(0, kListAddressBook, "12", 0); }, true},
      {"a text that is not a number", [] { return IsIdFree(0, kListAddressBook, "*1#", 0); }, true},
      {"other kinds", [] { return IsIdFree(0, kListZones, "5", 0); }, true},
      {"other kinds, not a number", [] { return IsIdFree(0, kListZones, "x", 0); }, false},
  });
}

TEST_F(LookupsTest, ChannelUniqueBySameNameFrequenciesSlotAndCc) {
  // A copy of channel 1, tested mostly as if it belonged at index 9, which is not in use; every
  // match is then with the stored original.
  CHData edited = Data().Channels[0];
  struct Case {
    const char* what;
    // Index left out of the comparison. With 0 the only equal record is the channel itself, so the
    // result is unique.
    int32_t own;
    std::function<void(CHData&)> change;
    bool unique;
  };
  const Case cases[] = {
      {"same everything", 9, [](CHData&) {}, false},
      {"own index", 0, [](CHData&) {}, true},
      {"another receive frequency", 9, [](CHData& c) { c.RX_Fre = 431.0; }, true},
      {"below five decimals", 9, [](CHData& c) { c.RX_Fre += 0.000001; }, false},
      {"another offset", 9, [](CHData& c) { c.Offset_Fre = 6.0; }, true},
      {"another slot", 9, [](CHData& c) { c.Slot = 0; }, true},
      {"another colour code", 9, [](CHData& c) { c.CC = 1; }, true},
  };
  for (const Case& c : cases) {
    // A fresh copy per case, so that one change does not carry over into the next.
    CHData record = edited;
    c.change(record);
    // Frequencies are compared to five decimals: 430.000001 still counts as 430.00000, while an
    // offset of 6.0 moves transmit from 435.0 to 436.0 and makes the channel unique.
    EXPECT_EQ(IsChannelUnique(c.own, "Alpha", record), c.unique) << c.what;
  }
  // The record still carries the name "Alpha", so it is the name argument that decides, not the
  // field.
  EXPECT_TRUE(IsChannelUnique(9, "Other", edited));
}

TEST_F(LookupsTest, TextRoutines) {
  // Keys 7 to 16 map to digit key - 7, so 7 gives 0 and 16 gives 9. PadNumberText goes through the
  // number, which drops leading zeros ("0042" becomes "42"), and then pads the digits behind the
  // sign, so -5 at three digits is "-005", four characters long.
  ExpectRows({
      {"key 1", [] { return KeyNameText(1); }, LangText(30069)},
      {"key 6", [] { return KeyNameText(6); }, LangText(30074)},
      {"key 7 is digit 0", [] { return KeyNameText(7); }, LangText(30304) + "0"},
      {"key 16 is digit 9", [] { return KeyNameText(16); }, LangText(30304) + "9"},
      {"key 17", [] { return KeyNameText(17); }, LangText(30304) + "*"},
      {"key 18", [] { return KeyNameText(18); }, LangText(30304) + "#"},
      {"key 19", [] { return KeyNameText(19); }, ""},
      {"key 0", [] { return KeyNameText(0); }, ""},
      {"left of the cleaned text", [] { return FixStrLeft("12345  ", 3); }, "123"},
      {"left, count 0", [] { return FixStrLeft("123", 0); }, ""},
      {"left, negative count", [] { return FixStrLeft("123", -1); }, ""},
      {"long to text", [] { return LongToStr(-42); }, "-42"},
      {"pad", [] { return PadNumberText("42", 5); }, "00042"},
      {"pad 0 digits", [] { return PadNumberText("0042", 0); }, "42"},
      {"pad a text that is no number", [] { return PadNumberText("4x", 5); }, ""},
      {"pad a negative number", [] { return PadNumberText("-5", 3); }, "-005"},
      {"call type 0", [] { return CallTypeText(0); }, LangText(20550)},
      {"call type 3", [] { return CallTypeText(3); }, ""},
      {"call type by text", [] { return int{CallTypeByText(LangText(20551) + "  ")}; }, 1},
      {"call type by other text", [] { return int{CallTypeByText("x")}; }, -1},
  });
  struct Split {
    const char* text;
    int32_t id;
    const char* rest;
  };
  // The text is split at the first blank. "7 a b " gives 7 and "a b", losing the blank at the end.
  // In "x1 rest" the first word is no number, so the ID is -1 and the word is dropped, whereas
  // "abc", having no blank, comes back whole.
  const Split splits[] = {
      {"123", 123, ""},     {"abc", -1, "abc"},      {"100 Group Call", 100, "Group Call"},
      {"7 a b ", 7, "a b"}, {"x1 rest", -1, "rest"}, {"", -1, ""}};
  for (const Split& s : splits) {
    // Starts at 0, which no case expects, so a call that left the ID unwritten would be noticed.
    int32_t id = 0;
    QString rest;
    SplitIdAndText(s.text, id, rest);
    EXPECT_EQ(id, s.id) << s.text;
    EXPECT_EQ(rest, s.rest) << s.text;
  }
  int32_t id = 0;
  int16_t type = 0;
  // The number goes to the ID and the remaining text is matched against the call type texts; 20552
  // is type 2.
  ParseContactRef(QStringLiteral("16777215 ") + LangText(20552), id, type);
  EXPECT_EQ(id, 16777215);
  EXPECT_EQ(type, 2);
}

// Keeps the texts in box order and drops the values, so the order of entries is part of each
// comparison.
QStringList Texts(const ComboBoxState& box) {
  QStringList texts;
  for (const ComboEntry& e : box.entries) texts << e.text;
  return texts;
}

TEST_F(LookupsTest, ComboFillers) {
  ComboBoxState box;
  // A leftover entry, to show that a filler empties the box before it adds anything.
  box.Add("old");
  FillZoneChannelCombo(box, "Home");
  // The member not in use is left out; the values stay channel index + 1.
  ASSERT_EQ(box.entries.size(), 3u);
  // Value 0 is free for the VFO line because channel values are index + 1: Beta at index 1 has 2,
  // alpha at index 5 has 6.
  EXPECT_EQ(box.entries[0], (ComboEntry{"VFO", 0}));
  EXPECT_EQ(box.entries[1], (ComboEntry{"Beta", 2}));
  EXPECT_EQ(box.entries[2], (ComboEntry{"alpha", 6}));
  FillZoneChannelCombo(box, "Home ");  // the zone name is used as given
  EXPECT_EQ(Texts(box), QStringList({"VFO"}));

  FillZoneCombo(box);
  // A zone in use is listed even when its name is empty.
  EXPECT_EQ(Texts(box), QStringList({"Zone 1", "", "Home"}));
  FillScanListCombo(box);
  EXPECT_EQ(Texts(box), QStringList({LangText(20089), "Scan A", "Scan B"}));
  FillGroupListCombo(box);  // only lists with members
  EXPECT_EQ(Texts(box), QStringList({LangText(20089), "Group A"}));
  FillRadioIdCombo(box);
  EXPECT_EQ(Texts(box), QStringList({"Radio 3", "Radio 5"}));

  Data().FmChannels[1].Valid = 1;
  Data().FmChannels[kFmMemoryCount].Valid = 1;  // the FM VFO is never listed
  FillFMChannelCombo(box);
  EXPECT_EQ(Texts(box), QStringList({"2"}));

  // DTMF codes count as in use by a length above 0, the two tone tables by Valid. All are listed
  // by index + 1, so entries 15, 23 and 99 appear as 16, 24 and 100.
  Data().Header.DTMF.EncInfo[0].Length = 3;
  Data().Header.DTMF.EncInfo[15].Length = 1;
  Data().Header.Tone2.Inf[23].Valid = 1;
  Data().Header.Tone5.Info[99].Valid = 1;
  FillDTMFCodeCombo(box);
  EXPECT_EQ(Texts(box), QStringList({"1", "16"}));
  // The Add functions append to what is there, while the Fill functions start over. That is why 1
  // and 16 stay in front here, vanish with the next fill, and end up behind 100 in the last step.
  Add2ToneCodeItems(box);
  Add5ToneCodeItems(box);
  EXPECT_EQ(Texts(box), QStringList({"1", "16", "24", "100"}));
  Fill2ToneCodeCombo(box);
  EXPECT_EQ(Texts(box), QStringList({"24"}));
  Fill5ToneCodeCombo(box);
  AddDTMFCodeItems(box);
  EXPECT_EQ(Texts(box), QStringList({"100", "1", "16"}));
  // None of the filling above has selected an entry.
  EXPECT_EQ(box.selected, -1);
}

// The main cell holds the 1-based channel number, so index 5 reads "6".
QStringList Numbers(const ListViewState& view) {
  QStringList numbers;
  for (const ListViewItem& item : view.items) numbers << item.main.text;
  return numbers;
}

TEST_F(LookupsTest, ListViewFillers) {
  // The first argument is the channel index, which gives number 6, key N6 and the padded "0006".
  // The second only goes into the sub-cell keys, C2 and S2.
  const ListViewItem item = ChannelListItem(5, 2);
  EXPECT_EQ(item.main, (ListViewCell{"6", "N6"}));
  EXPECT_EQ(item.sub[0], (ListViewCell{"alpha", "C2"}));
  EXPECT_EQ(item.sub[1], (ListViewCell{"0006", "S2"}));

  ListViewState available, members;
  FillChannelList(available);  // memory channels only
  EXPECT_EQ(Numbers(available), QStringList({"1", "2", "6"}));

  const ZoneData& home = Data().Zones[2];
  // Home counts three members, but index 2 is not in use and is skipped, leaving numbers 2 and 6.
  // The available list gets the other memory channel in use, number 1.
  ShowZoneMemberLists(available, members, home.CHs, home.CH_Index);
  EXPECT_EQ(Numbers(members), QStringList({"2", "6"}));
  EXPECT_EQ(Numbers(available), QStringList({"1"}));
  EXPECT_EQ(members.items[0].sub[0].key, "C2");

  // Scan members must be in use and in a zone; the others come zone by zone.
  UseChannel(9, "Loose");
  // Index 5 is kept, 9 is in use but in no zone, 2 is in a zone but not in use, the second 5 is a
  // duplicate, and 0 is kept. Five entries thus shrink to channels 6 and 1, in the order given.
  const int16_t scanMembers[] = {5, 9, 2, 5, 0};
  ShowScanMemberLists(available, members, 5, scanMembers);
  EXPECT_EQ(Numbers(members), QStringList({"6", "1"}));
  EXPECT_EQ(members.items[0].sub[0].key, "C1");  // the zone index that holds channel 6
  // Channel 2 belongs to both Zone 1 and Home but is listed once, and "Loose" is missing because
  // no zone holds it.
  EXPECT_EQ(Numbers(available), QStringList({"2"}));
  // The result is true when the item is absent, so it reads as "may be added".
  EXPECT_TRUE(IsNotInListView(members, "Beta", "2"));
  EXPECT_FALSE(IsNotInListView(members, "alpha", "6"));
}

}  // namespace
