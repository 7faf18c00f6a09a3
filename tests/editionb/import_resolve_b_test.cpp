// The merge of an import run in the edition B program: partial imports on
// small data sets, with the staging lists filled by the test.
#include "editionb/csv_channels_b.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "import_b_fixture.h"
#include "lists/files/csv_reader.h"
#include "model/record_text.h"
#include "support/data_set_pool.h"

namespace editionbtest {
namespace {

using ResolveBTest = ImportMergeBTest;

// Importing kind 3 replaces the live scan lists, so the indexes a channel holds go stale and must
// be found again through the names they stood for. C0's {0, 1, 2} meant Alpha, Beta and Gamma;
// Alpha is now at index 3 and Gamma at 0, which gives {3, 0}.
TEST_F(ResolveBTest, ScanListsOnlyResolvesEveryChannelsSetByName) {
  SetScanSet(UseChannelB(0, QStringLiteral("C0")), {0, 1, 2});
  SetScanSet(UseChannelB(1, QStringLiteral("C1")), {2});
  UseChannelB(2, QStringLiteral("C2"));
  UseZone(0, QStringLiteral("Z"), {0, 1, 2});
  UseScanList(0, QStringLiteral("Alpha"), {0});
  UseScanList(1, QStringLiteral("Beta"), {1});
  UseScanList(2, QStringLiteral("Gamma"), {2});
  // The file: "Gamma" first, "Alpha" at 4, no "Beta", and a list whose name is blank.
  StageScanList(0, QStringLiteral("Gamma"), {"C2"});
  StageScanList(3, QStringLiteral("Alpha"), {"C0"});
  StageScanList(7, QString(), {"C1"});
  Import({3});

  // Guards the last check below: with list 7 out of use, an empty position could not match its
  // blank name, and the check on C2 would prove nothing.
  ASSERT_EQ(Data().ScanLists[7].Valid, 1) << "the list of blank name is in use";
  // Beta is dropped, the rest keep their order and move up.
  EXPECT_EQ(ScanSet(Data().Channels[0]), SetOf({3, 0}));
  EXPECT_EQ(ScanSet(Data().Channels[1]), SetOf({0}));
  // Empty positions name no list, not the one whose name is blank.
  EXPECT_EQ(ScanSet(Data().Channels[2]), SetOf({}));
}

TEST_F(ResolveBTest, ChannelsImportedTakeTheirScanListsFromTheirNames) {
  // Channel 4 moves to row 1: the zone and scan lists kept find it there.
  UseChannelB(4, QStringLiteral("Moved"));
  UseZone(0, QStringLiteral("Z"), {4});
  UseScanList(0, QStringLiteral("Alpha"), {4});
  UseScanList(1, QStringLiteral("Beta"), {4});
  UseScanList(2, QString(), {4});
  // VFO A is in use and not in the file: it keeps its references.
  model::CHData& vfo = UseChannelB(model::kVfoAIndex, QStringLiteral("VfoA"));
  SetScanSet(vfo, {1, 0});
  Data().DTMFOwnIds[3].Valid = 1;
  vfo.DtmfOwnId = 3;
  StageChannel(0, QStringLiteral("New"));
  // The blank name must not match the kept list of blank name, and "Nope" matches none. Neither
  // leaves a gap: Beta is list 1 and Alpha list 0, so the set becomes {1, 0, 1}.
  StageScanNames(0, {"Beta", "", "Nope", "Alpha", "Beta"});
  StageChannel(1, QStringLiteral("Moved"));
  Import({0});

  EXPECT_EQ(ScanSet(Data().Channels[0]), SetOf({1, 0, 1})) << "repeated names stay";
  // "Moved" was staged without scan-list names, so its set is empty although the kept lists have
  // it as a member: the set comes from the channel's names, not from membership.
  EXPECT_EQ(ScanSet(Data().Channels[1]), SetOf({}));
  // Edition A's single scan list of a channel stays as staged.
  EXPECT_EQ(Data().Channels[0].ScanList, 255);
  EXPECT_EQ(ScanSet(Data().Channels[model::kVfoAIndex]), SetOf({1, 0}));
  EXPECT_EQ(Data().Channels[model::kVfoAIndex].DtmfOwnId, 3);
}

// VFO B is kept while the channels, zones and scan lists are replaced. Its set held index 1 for
// Beta, and the new Beta stands at 4. C0 is staged in a zone because a scan member outside all
// zones is dropped, which would put Beta out of use.
TEST_F(ResolveBTest, AVfoKeptFollowsItsScanListsWhenBothAreImported) {
  UseChannelB(0, QStringLiteral("C0"));
  UseZone(0, QStringLiteral("Z"), {0});
  UseScanList(1, QStringLiteral("Beta"), {0});
  SetScanSet(UseChannelB(model::kVfoBIndex, QStringLiteral("VfoB")), {1});
  StageChannel(0, QStringLiteral("C0"));
  StageScanList(4, QStringLiteral("Beta"), {"C0"});
  StageZone(0, QStringLiteral("Z"), {"C0"});
  Import({0, 2, 3});
  EXPECT_EQ(ScanSet(Data().Channels[model::kVfoBIndex]), SetOf({4}));
}

TEST_F(ResolveBTest, ZonesOnlyDropScanMembersOutsideEveryZone) {
  for (int c = 0; c < 4; ++c) UseChannelB(c, QStringLiteral("C%1").arg(c));
  UseZone(0, QStringLiteral("Z0"), {0, 1});
  UseZone(1, QStringLiteral("Z1"), {2, 3});
  UseScanList(0, QStringLiteral("Keep"), {0, 2});
  UseScanList(1, QStringLiteral("Lose"), {3});
  SetScanSet(Data().Channels[1], {1, 0});
  StageZone(0, QStringLiteral("Z0"), {"C0", "C1"});
  // Only Z0 is staged, so Z1 goes and channels 2 and 3 are in no zone. "Keep" shrinks from {0, 2}
  // to {0}, "Lose" has no member left, and channel 1's set {1, 0} loses list 1 and closes up to
  // {0}. Each result rests on the one before it.
  Import({2});

  EXPECT_EQ(Members(Data().ScanLists[0]), (std::vector<int16_t>{0}));
  EXPECT_EQ(Data().ScanLists[0].Zone_Index[0], 0);
  EXPECT_EQ(Data().ScanLists[1].Valid, 0) << "a scan list left empty goes out of use";
  // A channel does not stay in a scan list that went out of use.
  EXPECT_EQ(ScanSet(Data().Channels[1]), SetOf({0}));
}

// Importing one own-ID list: each channel's reference to it.
TEST_F(ResolveBTest, OwnIdReferencesKeepAUsedEntryElseTheFirstElseZero) {
  // Kind 18 is the DTMF own IDs and kind 16 the five-tone own IDs. With entries 2 and 4 in use, a
  // reference to 4 stays, while 255 becomes 2, the lowest in use; with no entry in use it becomes
  // 0.
  struct Case {
    int kind;
    std::vector<int> used;
    int ref;
    int expected;
  };
  const Case cases[] = {
      {18, {2, 4}, 4, 4}, {18, {2, 4}, 3, 2},    {18, {2, 4}, 255, 2},
      {18, {}, 3, 0},     {18, {249}, 249, 249}, {16, {2, 4}, 4, 4},
      {16, {2, 4}, 0, 2}, {16, {2, 4}, 255, 2},  {16, {}, 7, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " ref " << c.ref);
    ResetAll();
    model::CHData& ch = UseChannelB(0, QStringLiteral("C"));
    (c.kind == 18 ? ch.DtmfOwnId : ch.R5toneOwnId) = static_cast<uint8_t>(c.ref);
    for (const int e : c.used) {
      if (c.kind == 18)
        StageB().DTMFOwnIds[static_cast<size_t>(e)].Valid = 1;
      else
        StageB().Tone5OwnIds[static_cast<size_t>(e)].Valid = 1;
    }
    Import({c.kind});
    EXPECT_EQ(c.kind == 18 ? ch.DtmfOwnId : ch.R5toneOwnId, c.expected);
    for (const int e : c.used)
      EXPECT_EQ(c.kind == 18 ? Data().DTMFOwnIds[static_cast<size_t>(e)].Valid
                             : Data().Tone5OwnIds[static_cast<size_t>(e)].Valid,
                1);
  }
}

// The second argument comes back only while the list has no entry in use. A negative reference
// such as -3 is taken as one that names no entry, so it must be caught before it serves as an
// index.
TEST_F(ResolveBTest, FixOwnIdRefsTakeTheDefaultOnlyWithNoEntryInUse) {
  EXPECT_EQ(editionb::FixDtmfOwnIdRef(5, 9), 9);
  EXPECT_EQ(editionb::FixFiveToneOwnIdRef(-1, 9), 9);
  Data().DTMFOwnIds[7].Valid = 1;
  Data().Tone5OwnIds[0].Valid = 1;
  EXPECT_EQ(editionb::FixDtmfOwnIdRef(-3, 9), 7);
  EXPECT_EQ(editionb::FixDtmfOwnIdRef(250, 9), 7);
  EXPECT_EQ(editionb::FixFiveToneOwnIdRef(0, 9), 0);
}

// Importing the 2-tone decode entries: the channels' 1-based decode numbers.
TEST_F(ResolveBTest, TwoToneDecodeReferenceBecomesTheFirstUsedNumber) {
  struct Case {
    std::vector<int> used;  // entries 0 to 15
    int16_t ref;
    int16_t expected;
  };
  const Case cases[] = {
      {{3, 6}, 4, 4}, {{3, 6}, 7, 7},   {{3, 6}, 5, 4}, {{3, 6}, 17, 4},
      {{3, 6}, 0, 0}, {{3, 6}, -1, -1}, {{}, 7, 0},     {{15}, 16, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ref " << c.ref);
    ResetAll();
    model::CHData& ch = UseChannelB(0, QStringLiteral("C"));
    ch.R2ToneDecGroup = c.ref;
    Data().Tone2Decode[5].Valid = 1;  // replaced by the import
    for (const int e : c.used) StageB().Tone2Decode[static_cast<size_t>(e)].Valid = 1;
    Import({17});
    EXPECT_EQ(ch.R2ToneDecGroup, c.expected);
    EXPECT_EQ(Data().Tone2Decode[5].Valid, 0);
  }
}

// The staged file has "Ana" at row 0 and "Dig" at row 1. When "Dig" has type 1, both alarms end at
// row 1, so the digital alarm does not simply follow its old name; when it has type 0, the digital
// alarm ends at row 0.
TEST_F(ResolveBTest, ImportedChannelsFindTheAlarmChannelsByTypeInNormalMode) {
  struct Case {
    int16_t secondType;  // of the staged channel "Dig"
    int16_t analogue, digital;
  };
  // The analogue alarm channel is named "Dig", the digital one "Ana".
  for (const Case c : {Case{1, 1, 1}, Case{0, 1, 0}}) {
    SCOPED_TRACE(c.secondType);
    ResetAll();
    UseChannelB(5, QStringLiteral("Dig"), 430.0, -1, 1);
    UseChannelB(6, QStringLiteral("Ana"));
    Data().Header.Alert.AnaChan = 5;
    Data().Header.Alert.DigiChan = 6;
    StageChannel(0, QStringLiteral("Ana"));
    StageChannel(1, QStringLiteral("Dig")).Type = c.secondType;
    Import({0});
    EXPECT_EQ(Data().Header.Alert.AnaChan, c.analogue);
    EXPECT_EQ(Data().Header.Alert.DigiChan, c.digital);
  }
}

TEST_F(ResolveBTest, ZonesWithoutMembersAndOneKeyTargets) {
  UseChannelB(0, QStringLiteral("C0"));
  // Neither name is a channel, so this zone loses both members and goes out of use instead of
  // staying as an empty zone.
  StageZone(0, QStringLiteral("Empty"), {"Nope", "Gone"});
  StageZone(1, QStringLiteral("Full"), {"C0"});
  model::OneKeyData& keys = Data().Header.OneKey;
  Stage().OneKeys = keys.OneKeys;
  for (int k : {0, 1}) Stage().OneKeys[static_cast<size_t>(k)].CallAttr = 1;
  Stage().OneKeyRefs[0].TargetName = "QuickCall 4";
  Stage().OneKeyRefs[1].TargetName = "QuickCall 5";
  Import({2, 14});
  EXPECT_EQ(Data().Zones[0].Valid, 0);
  EXPECT_EQ(Data().Zones[1].Valid, 1);
  // "QuickCall 4" gives target 4, while "QuickCall 5" matches no quick call and gives 0.
  EXPECT_EQ(keys.OneKeys[0].CallList, 4);
  EXPECT_EQ(keys.OneKeys[1].CallList, 0);
}

TEST_F(ResolveBTest, KeptReferencesSurviveAnUnrelatedImport) {
  model::OneKeyData& keys = Data().Header.OneKey;
  keys.Q_Call[3] = {1, 2};
  Data().Header.DTMF.EncInfo[1].Length = 3;
  keys.OneKeys[2].CallAttr = 1;
  keys.OneKeys[2].CallList = 4;
  UseContact(2, QStringLiteral("K2"), 22, 1);
  UseContact(3, QStringLiteral("K3"), 33, 0);
  UseChannelB(0, QStringLiteral("C0")).Call_ID = 7;  // contact 7 is not in use
  // Kept references are gone over even when the import leaves their lists alone: the key's target
  // is good and stays, but the reference to a contact not in use moves.
  Import({4});
  EXPECT_EQ(keys.OneKeys[2].CallList, 4);
  EXPECT_EQ(Data().Channels[0].Call_ID, 2) << "the first contact in use";
}

// Channels of one name are told apart by RX and TX, never by slot or colour code.
TEST_F(ResolveBTest, SameNameMatchesByNameRxAndTxOnly) {
  SetSameName(true);
  UseChannel(3, QStringLiteral("Twin"), 430.0, -1, 0, 1);
  UseChannel(4, QStringLiteral("Twin"), 430.0, -1, 1, 2);
  UseChannel(5, QStringLiteral("Twin"), 431.0);
  UseChannel(6, QStringLiteral("Twin"), 430.0, 435.0);
  lists::ZoneMemberRefs& refs = StageZone(0, QStringLiteral("Z"), {});
  refs.Members[0] = Ref("Twin", 431.0, 431.0);
  refs.Members[1] = Ref("Twin", 430.0, 435.0);
  refs.Members[2] = Ref("Twin", 430.0, 430.0);
  refs.Members[3] = Ref("Twin", 432.0, 432.0);  // no such channel
  // StageZone got no names, so the count is set by hand to cover the four references filled in
  // above.
  Stage().Zones[0].CHs = 4;
  Import({2});
  // The file's order is kept and the member at 432.0 drops out. Channels 3 and 4 both match 430.0
  // for RX and TX, and the first of them is taken.
  EXPECT_EQ(Members(Data().Zones[0]), (std::vector<int16_t>{5, 6, 3}));

  // A member, A channel or priority channel without frequencies is found by its name.
  ResetAll();
  SetSameName(true);
  UseChannel(2, QStringLiteral("Other"), 430.0);
  UseChannel(3, QStringLiteral("Twin"), 431.0);
  StageZone(0, QStringLiteral("Z"), {"Other", "Twin"}).A = Ref("Twin");
  StageScanList(0, QStringLiteral("S"), {"Twin"}).Priority1 = Ref("Twin");
  Import({2, 3});
  EXPECT_EQ(Members(Data().Zones[0]), (std::vector<int16_t>{2, 3}));
  EXPECT_EQ(Data().Zones[0].CurWorkCH, 3);
  // The priority field holds the channel index plus 2, whereas CurWorkCH holds the bare index.
  EXPECT_EQ(Data().ScanLists[0].ScanSet.Scn_PriorityCH1, 3 + 2);
}

TEST_F(ResolveBTest, SameNameCaptureGivesNoSlotOrColourCode) {
  SetSameName(true);
  UseChannel(3, QStringLiteral("Twin"), 430.0, -1, 0, 1);
  UseChannel(4, QStringLiteral("Twin"), 430.0, -1, 1, 2);
  UseChannel(5, QStringLiteral("Other"), 431.0);
  UseZone(0, QStringLiteral("Z"), {4, 5});
  Import({4});
  // Channel 4 differs from channel 3 in slot and colour code alone.
  EXPECT_EQ(Members(Data().Zones[0]), (std::vector<int16_t>{3, 5}));
}

// Lowering CHs leaves the old indexes in the slots past the count. The merge must read no further
// than the count, or zone Z would get channel 2 back.
TEST_F(ResolveBTest, AListWhoseCountWasLoweredKeepsItsRemainingMembers) {
  for (int c = 0; c < 3; ++c) UseChannelB(c, QStringLiteral("C%1").arg(c));
  UseZone(0, QStringLiteral("Z"), {0, 1, 2}).CHs = 2;
  UseScanList(0, QStringLiteral("S"), {0, 1, 2}).CHs = 1;
  UseContact(2, QStringLiteral("K2"), 22, 1);
  UseContact(3, QStringLiteral("K3"), 33, 1);
  UseGroupList(0, QStringLiteral("G"), {2, 3}).G_Count = 1;
  Import({4});
  EXPECT_EQ(Members(Data().Zones[0]), (std::vector<int16_t>{0, 1}));
  EXPECT_EQ(Members(Data().ScanLists[0]), (std::vector<int16_t>{0}));
  EXPECT_EQ(GroupMembers(Data().GroupLists[0]), (std::vector<int32_t>{2}));
}

// Own ID 9, scan list 17 and zone member 5 are not in use here, so a merge that went over the
// references would change them. The staged channel "Other" must stay out as well, since its kind
// is not marked as imported.
TEST_F(ResolveBTest, ARunWithNothingImportedChangesNothing) {
  model::CHData& ch = UseChannelB(0, QStringLiteral("C0"));
  ch.DtmfOwnId = 9;
  ch.R2ToneDecGroup = 30;
  ch.ChannelScanListSet[0] = 17;
  UseZone(0, QStringLiteral("Z"), {0, 5});
  StageChannel(0, QStringLiteral("Other"));
  const auto before = testsupport::CopyOfSet(Data());
  Run().Merge();
  EXPECT_EQ(std::memcmp(&before->Channels, &Data().Channels, sizeof Data().Channels), 0);
  EXPECT_EQ(std::memcmp(&before->Zones, &Data().Zones, sizeof Data().Zones), 0);
}

// Row 0 is in use in each live list but not in the staged one, so it must be out of use
// afterwards: the import replaces a list and does not add to it.
TEST_F(ResolveBTest, EditionBsListsReplaceTheirLiveLists) {
  Data().DTMFOwnIds[0].Valid = 1;
  Data().Tone5OwnIds[0].Valid = 1;
  Data().Tone2Decode[0].Valid = 1;
  model::DTMFOwnIdEntry& dtmf = StageB().DTMFOwnIds[9];
  dtmf.Valid = 1;
  dtmf.UncodeAck = 2;
  std::memcpy(dtmf.Code, "123", 3);
  model::Tone5OwnIdEntry& five = StageB().Tone5OwnIds[249];
  five.Valid = 1;
  five.ToneLong = 80;
  model::Tone2DecodeData& decode = StageB().Tone2Decode[15];
  decode.ID = 15;
  decode.Valid = 1;
  decode.FirstTone = 1000.5;
  Import({16, 17, 18});
  EXPECT_EQ(Data().DTMFOwnIds[0].Valid, 0);
  EXPECT_EQ(Data().Tone5OwnIds[0].Valid, 0);
  EXPECT_EQ(Data().Tone2Decode[0].Valid, 0);
  EXPECT_EQ(std::memcmp(&Data().DTMFOwnIds[9], &dtmf, sizeof dtmf), 0);
  EXPECT_EQ(std::memcmp(&Data().Tone5OwnIds[249], &five, sizeof five), 0);
  EXPECT_EQ(std::memcmp(&Data().Tone2Decode[15], &decode, sizeof decode), 0);
}

}  // namespace
}  // namespace editionbtest
