// Emptying edition B's staging lists: every field of every kind after the
// reset, and the same file imported again after another gives the same data.
#include "staged_lists_b.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "import_b_fixture.h"
#include "lists/files/csv_reader.h"
#include "model/channel_template.h"

namespace editionbtest {
namespace {

// Copies the bytes, so a result outlives the next import, which overwrites the record it was taken
// from.
QByteArray BytesOf(const void* data, size_t size) {
  return QByteArray(static_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Dirty() gives a reset something to clear: a field the reset forgets still shows its stale value.
// The helpers after it spell out the different forms of empty, since some text fields end up as
// blanks, some as zeros and some as a 0 byte followed by blanks.
class StagingBTest : public ImportMergeBTest {
 protected:
  // Every staged record and reference text holds stale values.
  static void Dirty() {
    // Both structs reach the lists themselves, so what is written through these local copies is
    // what the tests later read through Stage() and StageB().
    testsupport::StagedLists s = Stage();
    editionbtest::StagedListsB b = StageB();
    const auto fill = [](auto& table) {
      // The byte 0x5A is neither 0 nor a blank, and fields full of it are not -1, so a missed
      // field cannot pass as emptied. The cast to void* keeps compilers from warning about memset
      // on record types with constructors or initialisers.
      std::memset(static_cast<void*>(&table), 0x5A, sizeof table);
    };
    fill(s.Channels), fill(s.RadioIds), fill(s.Zones), fill(s.ScanLists), fill(s.AddressBook);
    fill(s.Contacts), fill(s.PresetSms), fill(s.FmChannels), fill(s.GroupLists);
    fill(s.FiveToneCodes), fill(s.TwoToneCodes), fill(s.DtmfCodes), fill(s.QuickCalls);
    fill(s.StatusMessages), fill(s.OneKeys), fill(s.DmrIds);
    fill(b.Tone5OwnIds), fill(b.Tone2Decode), fill(b.DTMFOwnIds);
    const lists::ChannelRef stale = Ref("Stale", 1.0, 2.0, 1, 3);
    // The reference tables hold QByteArray names, which a memset would corrupt, so they are
    // assigned value by value.
    for (size_t i = 0; i < s.ChannelRefs.size(); ++i) {
      s.ChannelRefs[i] = {"K", 1, 5, "R", "S", "G", true, 146.0};
      b.ChannelScanListNames[i].fill("S");
    }
    for (lists::ZoneMemberRefs& refs : s.ZoneRefs) {
      refs.A = refs.B = stale;
      refs.Members.fill(stale);
    }
    for (lists::ScanMemberRefs& refs : s.ScanRefs) {
      refs.Priority1 = refs.Priority2 = stale;
      refs.Members.fill(stale);
    }
    for (lists::GroupMemberRefs& refs : s.GroupRefs) {
      refs.MemberName.fill("M");
      refs.MemberId.fill(7);
    }
    for (lists::OneKeyTargetRefs& refs : s.OneKeyRefs) refs = {"QuickCall 1", 1, 9};
  }

  // Taking the array by reference gives its full size N, so the check runs to the field's last
  // byte and not just to the end of a text.
  template <size_t N>
  static bool Blank(const char (&field)[N]) {
    return std::all_of(field, field + N, [](char c) { return c == ' '; });
  }
  template <size_t N>
  static bool Zero(const char (&field)[N]) {
    return std::all_of(field, field + N, [](char c) { return c == 0; });
  }
  // The 0 byte makes the text empty for code that stops at it; the bytes after it must still be
  // blanks, not remains of an older name.
  template <size_t N>
  static bool NulThenBlanks(const char (&field)[N]) {
    return field[0] == 0 && std::all_of(field + 1, field + N, [](char c) { return c == ' '; });
  }
  template <size_t N>
  static bool ZeroBytes(const uint8_t (&field)[N]) {
    return std::all_of(field, field + N, [](uint8_t c) { return c == 0; });
  }
  // A reference not given has an empty name and -1 in all four numbers; a 0 in one of them would
  // count as a value.
  static bool NotGiven(const lists::ChannelRef& ref) {
    return ref.Name.isEmpty() && ref.RX == -1.0 && ref.TX == -1.0 && ref.Slot == -1 && ref.CC == -1;
  }
  // The first and the last slot of a list.
  template <typename Table>
  static std::array<size_t, 2> Ends(const Table& table) {
    return {0, table.size() - 1};
  }
};

// The template gets a name that working channel 2 already bears, which forces the reset to look
// for a free one. Row 0 and the last row both get "Chan1", so names are made unique against the
// working channels and not against other staged rows. Row 2 keeps "Chan", as the channel that
// bears it is its own.
TEST_F(StagingBTest, ChannelsBecomeFreeChannelsOfTheTemplate) {
  platform::SetFixedText(model::ChannelTemplate().Name, u"Chan");
  UseChannelB(2, QStringLiteral("Chan"));
  Dirty();
  Reading().ClearStagingList(0);
  const model::CHData& tmpl = model::ChannelTemplate();
  for (const size_t k : {size_t{0}, size_t{2}, size_t{model::kChannelCount - 1}}) {
    SCOPED_TRACE(k);
    const model::CHData& ch = Stage().Channels[k];
    EXPECT_EQ(ch.ID, static_cast<int16_t>(k + 1));
    EXPECT_EQ(ch.Valid, 0);
    EXPECT_EQ(ch.PendingContact, -1);
    EXPECT_EQ(ch.Spare2, -1);
    EXPECT_EQ(ch.RX_Fre, tmpl.RX_Fre);
    EXPECT_EQ(ch.Type, tmpl.Type);
    EXPECT_EQ(ch.ChannelScanListSet, tmpl.ChannelScanListSet);
    EXPECT_EQ(std::memcmp(ch.Reserve, tmpl.Reserve, sizeof ch.Reserve), 0);
    // Unique among the working channels; channel 2's own name is free for its row.
    EXPECT_EQ(Name(ch.Name), k == 2 ? QStringLiteral("Chan") : QStringLiteral("Chan1"));
    const lists::ChannelRefNames& refs = Stage().ChannelRefs[k];
    EXPECT_TRUE(refs.ContactName.isEmpty() && refs.RadioIdName.isEmpty() &&
                refs.ScanListName.isEmpty() && refs.GroupListName.isEmpty() && !refs.TxGiven);
    // The call type is -1 and not 0, because 0 is itself a call type, the one an emptied contact
    // has.
    EXPECT_EQ(refs.ContactCallType, -1);
    EXPECT_EQ(refs.ContactId, -1);
    for (const QByteArray& name : StageB().ChannelScanListNames[k]) EXPECT_TRUE(name.isEmpty());
  }
}

TEST_F(StagingBTest, MemberListsBecomeEmpty) {
  Dirty();
  for (const int kind : {2, 3, 8}) Reading().ClearStagingList(kind);
  const testsupport::StagedLists& s = Stage();
  // The index taken from the zone list also serves the scan lists and group lists below, so those
  // must be no shorter than it.
  for (const size_t k : Ends(s.Zones)) {
    SCOPED_TRACE(k);
    const model::ZoneData& z = s.Zones[k];
    EXPECT_EQ(z.ID, static_cast<int16_t>(k + 1));
    EXPECT_EQ(z.Valid, 0);
    EXPECT_EQ(z.CHs, 0);
    EXPECT_TRUE(
        std::all_of(z.CH_Index.begin(), z.CH_Index.end(), [](int16_t c) { return c == -1; }));
    EXPECT_EQ(z.CurWorkCH, 0);
    EXPECT_EQ(z.CurWorkCH_Sub, 1);
    EXPECT_TRUE(Blank(z.ZoneName));
    EXPECT_TRUE(ZeroBytes(z.Spare) && ZeroBytes(z.Reserve1) && ZeroBytes(z.Reserve2));
    const lists::ZoneMemberRefs& refs = s.ZoneRefs[k];
    EXPECT_TRUE(NotGiven(refs.A) && NotGiven(refs.B));
    EXPECT_TRUE(std::all_of(refs.Members.begin(), refs.Members.end(), NotGiven));

    const model::ScanData& scan = s.ScanLists[k];
    EXPECT_EQ(scan.ID, static_cast<int16_t>(k + 1));
    EXPECT_EQ(scan.Valid, 0);
    EXPECT_EQ(scan.CHs, 0);
    EXPECT_TRUE(
        std::all_of(scan.CH_Index.begin(), scan.CH_Index.end(), [](int16_t c) { return c == -1; }));
    // The members' zones start at 0 and the settings as a new scan list's
    // (look-back 2.0 and 3.0 s, drop-out and dwell 3.1 s), not from an
    // earlier import.
    EXPECT_TRUE(std::all_of(scan.Zone_Index.begin(), scan.Zone_Index.end(),
                            [](int16_t z) { return z == 0; }));
    // Times are held in tenths of a second, so 2.0 s is 20 and 3.1 s is 31. Clearing the record to
    // zeros would therefore not be enough.
    const model::ScanSetData& set = scan.ScanSet;
    EXPECT_TRUE(set.Scn_Mode == 0 && set.Scn_PriorityCh == 0 && set.Scn_PriorityCH1 == 0 &&
                set.Scn_PriorityCH2 == 0 && set.Scn_RevertCh == 0 && set.Scn_LookBackTimeA == 20 &&
                set.Scn_LookBackTimeB == 30 && set.Scn_DropoutDelay == 31 &&
                set.Scn_DwellTime == 31);
    EXPECT_TRUE(Blank(scan.Name));
    EXPECT_TRUE(ZeroBytes(scan.Reserve));
    const lists::ScanMemberRefs& scanRefs = s.ScanRefs[k];
    EXPECT_TRUE(NotGiven(scanRefs.Priority1) && NotGiven(scanRefs.Priority2));
    EXPECT_TRUE(std::all_of(scanRefs.Members.begin(), scanRefs.Members.end(), NotGiven));

    const model::GCallData& g = s.GroupLists[k];
    EXPECT_EQ(g.ID, static_cast<int16_t>(k + 1));
    EXPECT_EQ(g.Valid, 0);
    EXPECT_EQ(g.G_Count, 0);
    EXPECT_TRUE(Blank(g.G_Name));
    EXPECT_TRUE(
        std::all_of(g.ContactID.begin(), g.ContactID.end(), [](int32_t c) { return c == -1; }));
    const lists::GroupMemberRefs& groupRefs = s.GroupRefs[k];
    EXPECT_TRUE(std::all_of(groupRefs.MemberName.begin(), groupRefs.MemberName.end(),
                            [](const QByteArray& n) { return n.isEmpty(); }));
    EXPECT_TRUE(std::all_of(groupRefs.MemberId.begin(), groupRefs.MemberId.end(),
                            [](int32_t id) { return id == -1; }));
  }
}

TEST_F(StagingBTest, RadioIdsAddressBookContactsMessagesAndFm) {
  Dirty();
  for (const int kind : {1, 4, 5, 6, 7, 15}) Reading().ClearStagingList(kind);
  const testsupport::StagedLists& s = Stage();
  // Never read in this program; emptied as edition A empties them.
  for (const size_t k : Ends(s.RadioIds)) {
    EXPECT_EQ(s.RadioIds[k].ID, static_cast<int16_t>(k + 1));
    EXPECT_EQ(s.RadioIds[k].Valid, 0);
  }
  for (const size_t k : Ends(s.AddressBook)) {
    const model::CBData& e = s.AddressBook[k];
    EXPECT_EQ(e.ID, static_cast<int16_t>(k + 1));
    EXPECT_EQ(e.Valid, 0);
    EXPECT_EQ(e.Num, 0);
    // Blanks to the field's end, as edition A's staging leaves them (a new
    // data set's entries hold a 0 byte first).
    EXPECT_TRUE(Blank(e.CallID) && Blank(e.CBName));
    EXPECT_TRUE(ZeroBytes(e.Reserve));
  }
  // Contacts and DMR IDs share one record type and one empty form, so one check serves both. Code
  // is not cleared to 0 but takes the row's number, as ID does.
  const auto expectEmptyContact = [](const model::ContactData& c, size_t k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(c.ID, static_cast<int32_t>(k + 1));
    EXPECT_EQ(c.Code, static_cast<int32_t>(k + 1));
    EXPECT_EQ(c.Valid, 0);
    EXPECT_EQ(c.Call_Type, 0);
    EXPECT_EQ(c.Ring, 0);
    EXPECT_TRUE(NulThenBlanks(c.Name) && NulThenBlanks(c.City) && NulThenBlanks(c.CallSign) &&
                NulThenBlanks(c.Prov) && NulThenBlanks(c.Country) && NulThenBlanks(c.Remarks));
    EXPECT_EQ(c.MyFriend, 0x5A) << "friend marks stay";
    EXPECT_TRUE(ZeroBytes(c.Reserve));
  };
  for (const size_t k : Ends(s.Contacts)) expectEmptyContact(s.Contacts[k], k);
  for (const size_t k : Ends(s.DmrIds)) expectEmptyContact(s.DmrIds[k], k);
  for (const size_t k : Ends(s.PresetSms)) {
    const model::PreSMSData& m = s.PresetSms[k];
    EXPECT_EQ(m.ID, static_cast<int16_t>(k + 1));
    EXPECT_EQ(m.Valid, 0);
    // The slot counts from 0 and the ID from 1: the first message has ID 1 and slot 0.
    EXPECT_EQ(m.SlotIndex, static_cast<int16_t>(k));
    EXPECT_TRUE(m.MsgCode == 0 && m.MsgType == 0 && m.MsgState == 0 && Zero(m.Context));
  }
  for (const size_t k : Ends(s.FmChannels)) {
    const model::FMData& fm = s.FmChannels[k];
    EXPECT_EQ(fm.ID, static_cast<int16_t>(k + 1));
    EXPECT_EQ(fm.Valid, 0);
    EXPECT_EQ(fm.Scan, 0);
    EXPECT_EQ(fm.RxFre, 0.0);
  }
}

TEST_F(StagingBTest, SignallingAndOneKeyLists) {
  Dirty();
  for (int kind = 9; kind <= 18; ++kind)
    if (kind != 15) Reading().ClearStagingList(kind);
  const testsupport::StagedLists& s = Stage();
  const editionbtest::StagedListsB& b = StageB();
  for (const size_t k : Ends(s.FiveToneCodes)) {
    const model::Tone5Entry& e = s.FiveToneCodes[k];
    EXPECT_EQ(e.ID, static_cast<int16_t>(k + 1));
    EXPECT_TRUE(e.Valid == 0 && e.CodeType == 0 && e.ToneSet == 0 && e.ToneCount == 0);
    // An empty five-tone code has a tone length of 70, while an empty own-ID entry further down
    // has 0; the two lists do not share a reset value.
    EXPECT_EQ(e.ToneLong, 70);
    EXPECT_TRUE(Blank(e.Tones) && Blank(e.ToneShow));
  }
  for (const size_t k : Ends(s.TwoToneCodes)) {
    const model::Tone2Entry& e = s.TwoToneCodes[k];
    EXPECT_EQ(e.ID, static_cast<int16_t>(k + 1));
    EXPECT_TRUE(e.Valid == 0 && e.FirstTone == 0 && e.SecondTone == 0 && Blank(e.ToneShow));
  }
  for (const model::DTMFCodeEntry& e : s.DtmfCodes) EXPECT_TRUE(Blank(e.Code) && e.Length == 0);
  for (const model::QuickCallEntry& e : s.QuickCalls) EXPECT_TRUE(e.Kind == 0 && e.Call_ID == 0);
  for (const size_t k : Ends(s.StatusMessages)) {
    const model::StatusMessageEntry& e = s.StatusMessages[k];
    EXPECT_TRUE(e.Valid == 0 && e.ID == static_cast<int16_t>(k + 1) && Blank(e.Content));
  }
  for (size_t k = 0; k < s.OneKeys.size(); ++k) {
    SCOPED_TRACE(k);
    const model::OneKeyEntry& e = s.OneKeys[k];
    EXPECT_EQ(e.Kind, 1);
    // Menu types run from 1 to 13 and then start over: key 12 gets 13 and key 13 gets 1. The loop
    // visits all keys, because the two ends alone would not show the cycle.
    EXPECT_EQ(e.MenuType, static_cast<int16_t>(k % 13 + 1));
    EXPECT_TRUE(e.CallAttr == 1 && e.CallList == 0 && e.CallKind == 0 && e.Content_ID == 0);
    EXPECT_TRUE(e.Spare1 == -1 && e.Spare2 == -1);
    const lists::OneKeyTargetRefs& refs = s.OneKeyRefs[k];
    EXPECT_TRUE(refs.TargetName.isEmpty() && refs.TargetCallType == -1 && refs.TargetId == -1);
  }
  // Edition B's own-ID lists lose every field, not only their use.
  for (const size_t k : Ends(b.Tone5OwnIds)) {
    // The index comes from the five-tone list but is used on the DTMF list too, so that list must
    // be at least as long.
    const model::Tone5OwnIdEntry& e = b.Tone5OwnIds[k];
    EXPECT_TRUE(Zero(e.Code) && Zero(e.Name));
    EXPECT_TRUE(e.Valid == 0 && e.ToneSet == 0 && e.ToneLong == 0 && e.UncodeAck == 0);
    const model::DTMFOwnIdEntry& d = b.DTMFOwnIds[k];
    EXPECT_TRUE(Zero(d.Code) && Zero(d.Name) && d.Valid == 0 && d.UncodeAck == 0);
  }
  for (size_t k = 0; k < b.Tone2Decode.size(); ++k) {
    const model::Tone2DecodeData& e = b.Tone2Decode[k];
    EXPECT_EQ(e.ID, static_cast<int16_t>(k)) << "numbered from 0, as the live list";
    EXPECT_TRUE(e.Valid == 0 && e.FirstTone == 0 && e.SecondTone == 0 && e.Decode_ACK == 0);
    EXPECT_TRUE(Blank(e.ToneShow) && ZeroBytes(e.Reserve));
  }
}

// All 19 kinds are marked and three lists given data, so that StartStaging has both flags and rows
// to clear. A flag left standing would let the next merge replace a live list with an emptied one.
TEST_F(StagingBTest, ARunStartsWithNineteenKindsNotImportedAndEmpty) {
  for (int kind = 0; kind < 19; ++kind) Reading().SetKindImported(kind);
  StageB().DTMFOwnIds[3].Valid = 1;
  StageB().Tone2Decode[3].Valid = 1;
  StageB().ChannelScanListNames[7][2] = "S";
  Reading().StartStaging();
  for (int kind = 0; kind < 19; ++kind) EXPECT_FALSE(Reading().KindImported(kind)) << kind;
  EXPECT_EQ(StageB().DTMFOwnIds[3].Valid, 0);
  EXPECT_EQ(StageB().Tone2Decode[3].Valid, 0);
  EXPECT_TRUE(StageB().ChannelScanListNames[7][2].isEmpty());
}

// A file that fills only some fields of its rows imports the same way whatever
// an earlier run of the program imported.
TEST_F(StagingBTest, TheSameFileImportsTheSameAfterAnotherImport) {
  // The members are plain function pointers, so the lambdas in the table can capture nothing; they
  // reach the staging lists and the working data without a test object.
  struct Case {
    int kind;
    void (*stageFew)();   // a file without some columns
    void (*stageMany)();  // another file, with every column
    QByteArray (*result)();
  };
  const Case cases[] = {
      {16,
       [] {
         StageB().Tone5OwnIds[0].Valid = 1;
         // Five digits go in and the rest of Code is what the reset left. The other file writes
         // seven digits, so a reset that missed the field would turn this code into 1234599.
         std::memcpy(StageB().Tone5OwnIds[0].Code, "12345", 5);
       },
       [] {
         model::Tone5OwnIdEntry& e = StageB().Tone5OwnIds[0];
         e.Valid = 1;
         std::memcpy(e.Code, "9999999", 7);
         e.ToneSet = 3;
         e.ToneLong = 90;
         e.UncodeAck = 2;
         std::memcpy(e.Name, "Other", 5);
       },
       [] { return BytesOf(&model::Working().Tone5OwnIds[0], sizeof(model::Tone5OwnIdEntry)); }},
      {18,
       [] {
         StageB().DTMFOwnIds[0].Valid = 1;
         std::memcpy(StageB().DTMFOwnIds[0].Code, "123", 3);
       },
       [] {
         model::DTMFOwnIdEntry& e = StageB().DTMFOwnIds[0];
         e.Valid = 1;
         std::memcpy(e.Code, "999", 3);
         e.UncodeAck = 1;
         std::memcpy(e.Name, "Other", 5);
       },
       [] { return BytesOf(&model::Working().DTMFOwnIds[0], sizeof(model::DTMFOwnIdEntry)); }},
      {3, [] { StageScanList(0, QStringLiteral("S"), {"C0"}); },
       [] {
         StageScanList(0, QStringLiteral("S"), {"C0"});
         model::ScanSetData& set = Stage().ScanLists[0].ScanSet;
         set.Scn_Mode = 2;
         set.Scn_LookBackTimeA = 50;
         set.Scn_DwellTime = 9;
       },
       [] {
         // The first file gives no scan settings, so these bytes come from the reset and from the
         // merge, which works out the members' zones.
         const model::ScanData& scan = model::Working().ScanLists[0];
         return BytesOf(&scan.ScanSet, sizeof scan.ScanSet) +
                BytesOf(&scan.Zone_Index, sizeof scan.Zone_Index);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The data are reset once for each case and not between its three runs, because what one
    // import leaves behind for the next is the thing under test.
    ResetAll();
    UseChannelB(0, QStringLiteral("C0"));
    // Scan member C0 needs a zone: outside all zones it would be dropped, and the scan list would
    // go out of use.
    UseZone(0, QStringLiteral("Z"), {0});
    const auto run = [&](void (*stage)()) {
      // Staging is emptied before the rows are filled, as a later call would wipe them.
      Reading().StartStaging();
      stage();
      Import({c.kind});
      return c.result();
    };
    const QByteArray first = run(c.stageFew);
    // The second file has to give another result, else the equality below would hold even if
    // nothing had been cleared in between.
    ASSERT_NE(run(c.stageMany), first);
    EXPECT_EQ(run(c.stageFew), first);
  }
}

}  // namespace
}  // namespace editionbtest
