// The standard tree applied to Brenlow's tables: small trees built here,
// applied with Brenlow's product word to a file-image set filled with a
// pattern, so that every byte a reader must not touch shows. Brenlow's
// readers of channels, options, DTMF, 5-tone and prompt tones, the band
// codes of edition-A files, the ranges that stop an import, and the mend of
// the channels' own-ID references.
#include "editionb/std_to_b.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "editionb/vendra_readers.h"
#include "model/band.h"
#include "model/data_set.h"
#include "model/edition.h"
#include "platform/codec.h"
#include "sistermodels/std_apply.h"
#include "std_fixture.h"
#include "support/data_set_pool.h"

namespace {

using model::DataSet;
using sistermodels::StdApplyResult;
using sistermodels::StdError;
using sistermodelstest::TreeNode;

// Neither 0 nor 255, the values readers write for free entries and unused scan-list positions, so
// a byte still holding 0x5A was not written.
constexpr uint8_t kPatternByte = 0x5A;
// Two pattern bytes read as one 16-bit value; both bytes are equal, so the byte order does not
// matter.
constexpr int16_t kPatternWord = 0x5A5A;

// Every settings record and list filled with the byte 0x5A (every record and
// own-ID entry in use), as the file-image set before each test.
const DataSet& Pattern() {
  // Built once, on the first call, and shared by the tests. It is returned as const because it is
  // also the reference that results are compared with.
  static const testsupport::DataSetPtr set = [] {
    auto s = testsupport::NewDataSet();
    sistermodelstest::FillPattern(*s);
    // The own-ID lists are filled here, after FillPattern. Their Valid fields become non-zero, so
    // entries count as in use and a test can see a reader free them.
    std::memset(static_cast<void*>(&s->DTMFOwnIds), kPatternByte, sizeof s->DTMFOwnIds);
    std::memset(static_cast<void*>(&s->Tone5OwnIds), kPatternByte, sizeof s->Tone5OwnIds);
    return s;
  }();
  return *set;
}

// Compares raw memory, padding included. An expected value is therefore best copied from the
// pattern and changed in the fields that should differ, not built from an empty record.
template <typename T>
bool SameBytes(const T& a, const T& b) {
  return std::memcmp(static_cast<const void*>(&a), static_cast<const void*>(&b), sizeof a) == 0;
}

// Own-ID entries from `first` on: not in use, every other byte as the pattern.
template <typename T, size_t N>
void ExpectFreed(const std::array<T, N>& entries, const std::array<T, N>& pattern, size_t first) {
  // With `first` 0 the whole list must be free; with 1, entry 0 is left to the caller to check.
  for (size_t i = first; i < N; ++i) {
    T expected = pattern[i];
    expected.Valid = 0;
    // ASSERT leaves only this helper at the first mismatch; the calling test runs on.
    ASSERT_TRUE(SameBytes(entries[i], expected)) << i;
  }
}

// Holds no state of its own: the standard tree and the file-image set are global. SetUp restores
// the set, Apply replaces the tree, and neither does the other's work.
class TreeToBTest : public ::testing::Test {
 protected:
  // Tests that loop over cases call this again themselves, so that one case's writes cannot
  // satisfy the next.
  void SetUp() override { model::FileImage() = Pattern(); }

  // The tree applied to the file-image set with this program's product word.
  static StdApplyResult Apply(const std::vector<TreeNode>& top) {
    // The tree is one shared object, so nodes of an earlier call must go before new ones are
    // added. The file-image set is not reset here: two calls in a row write on top of each other.
    sistermodels::StdClear();
    sistermodelstest::AddNodes(sistermodels::TheStdTree(), top);
    return sistermodels::DataFromStandard(model::Edition().productWord);
  }
  // The tree stops at a node, naming it.
  static void ExpectStop(const std::vector<TreeNode>& top, StdError error, const char* keyPath) {
    // Runs on the set as the test left it and checks only the error and its path, not what was
    // written before the stop.
    const StdApplyResult r = Apply(top);
    EXPECT_EQ(r.error, error);
    EXPECT_EQ(r.keyPath.toStdString(), keyPath);
  }
  // A reference to the live set. It stays usable across SetUp, which assigns into the same object,
  // and shows what later calls write.
  static DataSet& Set() { return model::FileImage(); }
};

TEST_F(TreeToBTest, BrenlowsProductWordAppliesBrenlowsReaders) {
  EXPECT_EQ(model::Edition().productWord, QStringLiteral("Brenla"));
  ASSERT_TRUE(Apply({{"Option", "", {{"Knob_Lock", "1"}}}}).ok());
  // Edition A's reader would have written the member of the same name.
  EXPECT_EQ(Set().Header.Option.Knob_Lock, kPatternByte);
  // Only bit 0 is set: 0x5A becomes 0x5B and the other lock bits keep the pattern.
  EXPECT_EQ(Set().Header.Option.LockBits, kPatternByte | 1);
}

// The key's value goes to position 0 and the other seven are filled with 255, so the value 255
// gives a row of eight 255s. A fraction is accepted, 248.5 giving 248, while 256, -1, an empty
// text and a non-number stop the tree.
TEST_F(TreeToBTest, AScanListBecomesTheFirstOfTheChannelsEightPositions) {
  const struct {
    const char* value;
    std::array<uint8_t, 8> set;
  } cases[] = {
      {"7", {7, 255, 255, 255, 255, 255, 255, 255}},
      {"255", {255, 255, 255, 255, 255, 255, 255, 255}},
      {"0", {0, 255, 255, 255, 255, 255, 255, 255}},
      {"248.5", {248, 255, 255, 255, 255, 255, 255, 255}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    SetUp();
    ASSERT_TRUE(Apply({{"Channel", "", {{"CH", "5", {{"ScanList", c.value}}}}}}).ok());
    EXPECT_EQ(Set().Channels[5].ChannelScanListSet, c.set);
    // The key shares its name with this 16-bit member, but Brenlow's reader leaves the member
    // alone.
    EXPECT_EQ(Set().Channels[5].ScanList, kPatternWord);
  }
  for (const char* value : {"256", "-1", "", "x"}) {
    SCOPED_TRACE(value);
    ExpectStop({{"Channel", "", {{"CH", "5", {{"ScanList", value}}}}}}, StdError::BadValue,
               "Channel/CH[5]/ScanList");
  }
}

// Reading channels frees those the tree does not name by clearing Valid alone; their other bytes
// stay. CH 4002 does not stop the reading, and nodes with another name or an unknown key are
// passed over.
TEST_F(TreeToBTest, ChannelsTheTreeDoesNotCarryEndFreeAndKeepTheirFields) {
  ASSERT_TRUE(Apply({{"Channel",
                      "",
                      {{"CH",
                        "3",
                        {{"Valid", "1"},
                         {"RX_Fre", "438.5"},
                         {"Call_ID", "-5"},
                         {"DtmfOwnId", "7"},
                         {"link_measure", "1"},
                         {"Name", "Hill"},
                         {"Unknown", "x"}}},
                       {"CH", "4002", {{"Valid", "1"}}},
                       {"Other", "4", {{"Valid", "1"}}}}}})
                  .ok());
  // 0 and 4001 are not in the tree at all; 4 appears only under the node "Other", which must not
  // bring channel 4 into use.
  for (int i : {0, 4, 4001}) {
    SCOPED_TRACE(i);
    model::CHData expected = Pattern().Channels[i];
    expected.Valid = 0;
    EXPECT_TRUE(SameBytes(Set().Channels[i], expected));
  }
  const model::CHData& ch = Set().Channels[3];
  EXPECT_EQ(ch.Valid, 1);
  EXPECT_EQ(ch.RX_Fre, 438.5);
  EXPECT_EQ(ch.Call_ID, -5);
  EXPECT_EQ(ch.DtmfOwnId, 7);
  // A carried channel also keeps the fields its node does not name.
  EXPECT_EQ(ch.R5toneOwnId, kPatternByte);
  EXPECT_EQ(ch.link_measure, 1);
  EXPECT_EQ(platform::FixedText(ch.Name), QStringLiteral("Hill"));

  // Call_ID takes negative numbers, as -5 above shows, but 40000 is beyond a signed 16-bit value.
  // DtmfOwnId is a byte, so 256 is the first value too large.
  ExpectStop({{"Channel", "", {{"CH", "3", {{"Call_ID", "40000"}}}}}}, StdError::BadValue,
             "Channel/CH[3]/Call_ID");
  ExpectStop({{"Channel", "", {{"CH", "3", {{"DtmfOwnId", "256"}}}}}}, StdError::BadValue,
             "Channel/CH[3]/DtmfOwnId");
}

// Each key changes its own place in one shared byte. Knob_Lock 1 turns 0x12 into 0x13,
// Keyboard_Lock 0 turns 0xFF into 0xFD (bit 1), SideKey_Lock 2 is shifted by 3 to 0x10, and
// ForcedLock 15 fills the upper four bits, 0xF0. The value 16 stops the tree for Knob_Lock as well
// as for ForcedLock.
TEST_F(TreeToBTest, LockKeysSetTheirBitsOfTheLockByte) {
  const struct {
    uint8_t before;
    const char* key;
    const char* value;
    int after;  // -1: the tree stops
  } cases[] = {
      {0x12, "Knob_Lock", "1", 0x13},     {0x13, "ForcedLock", "0", 0x03},
      {0x00, "SideKey_Lock", "2", 0x10},  {0x00, "Keyboard_Lock", "1", 0x02},
      {0xFF, "Keyboard_Lock", "0", 0xFD}, {0x08, "SideKey_Lock", "1", 0x08},
      {0x00, "ForcedLock", "15", 0xF0},   {0x01, "ForcedLock", "16", -1},
      {0xF0, "Knob_Lock", "16", -1},      {0x00, "Knob_Lock", "256", -1},
      {0x00, "Knob_Lock", "-1", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.value);
    SetUp();
    // Set after SetUp, which would overwrite it with the pattern, and before Apply, which combines
    // the new bits with it.
    Set().Header.Option.LockBits = c.before;
    const StdApplyResult r = Apply({{"Option", "", {{c.key, c.value}}}});
    // For a stop only the error and the key's path are compared; the lock byte is not looked at.
    if (c.after < 0) {
      EXPECT_EQ(r.error, StdError::BadValue);
      EXPECT_EQ(r.keyPath.toStdString(), std::string("Option/") + c.key);
      continue;
    }
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(Set().Header.Option.LockBits, c.after);
  }
}

// The start-up keys and BookOwnId sit under Option in the tree but land in the power-on record.
// The Option member that is also called BookOwnId keeps the pattern.
TEST_F(TreeToBTest, OptionKeysReachBrenlowsMembers) {
  ASSERT_TRUE(Apply({{"Option",
                      "",
                      {{"Beep", "3"},
                       {"AprsTxFreq", "144.39"},
                       {"BookOwnId", "1"},
                       {"StartChUse", "2"},
                       {"StartZone1", "3"},
                       {"StartZone2", "4"},
                       {"StartCurChan1", "5"},
                       {"StartCurChan2", "6"},
                       {"LastHeardChanSet", "7"},
                       {"AutoRepFreq0", "145.5"},
                       {"AutoRepFreq3", "x"}}}})
                  .ok());
  const DataSet& s = Set();
  EXPECT_EQ(s.Header.Option.Beep, 3);
  EXPECT_EQ(s.Header.Option.AprsTxFreq, 144.39);
  EXPECT_EQ(s.PowerOn.BookOwnId, 1);
  EXPECT_EQ(s.Header.Option.BookOwnId, kPatternByte);
  const model::PowerOnChannel& p = s.PowerOn;
  // Six members compared at once, as ints so that a failure prints numbers rather than characters.
  EXPECT_EQ((std::array<int, 6>{p.StartChUse, p.StartZone1, p.StartZone2, p.StartCurChan1,
                                p.StartCurChan2, p.LastHeardChanSet}),
            (std::array<int, 6>{2, 3, 4, 5, 6, 7}));
  // AutoRepFreq0 and AutoRepFreq3 are not read under Option: the good value is not stored and the
  // "x" does not stop the tree.
  EXPECT_TRUE(SameBytes(s.AutoRepFreq, Pattern().AutoRepFreq));
  // Not in the tree: the simplex repeater keeps the working values.
  EXPECT_EQ(s.Header.Option.SimpRepter, kPatternByte);

  // Applied without a reset in between, so the set still holds the first tree's values; `s` refers
  // to the same set and sees the new ones.
  ASSERT_TRUE(Apply({{"Option",
                      "",
                      {{"SimpRepter", "1"}, {"SimpRepterSlot", "2"}, {"SimpRepterVoiceEn", "1"}}}})
                  .ok());
  EXPECT_EQ(s.Header.Option.SimpRepter, 1);
  EXPECT_EQ(s.Header.Option.SimpRepterSlot, 2);
  EXPECT_EQ(s.Header.Option.SimpRepterVoiceEn, 1);
  ExpectStop({{"Option", "", {{"BookOwnId", "256"}}}}, StdError::BadValue, "Option/BookOwnId");
}

// ID and UncodeAck move from the settings to own-ID entry 0, and the later entries are freed. The
// code is padded with spaces to three characters, "12" becoming "12 ". Entry 0's name is not
// touched.
TEST_F(TreeToBTest, EditionAsDtmfOwnIdBecomesEntryZero) {
  const DataSet& p = Pattern();
  ASSERT_TRUE(
      Apply(
          {{"DTMF",
            "",
            {{"UncodeAck", "2"}, {"TM", "9"}, {"ID", "12"}, {"EncInfo", "3", {{"Length", "4"}}}}}})
          .ok());
  const DataSet& s = Set();
  const model::DTMFOwnIdEntry& zero = s.DTMFOwnIds[0];
  EXPECT_EQ(zero.Valid, 1);
  EXPECT_EQ(std::string(zero.Code, 3), "12 ");
  EXPECT_EQ(zero.UncodeAck, 2);
  EXPECT_TRUE(SameBytes(zero.Name, p.DTMFOwnIds[0].Name));
  ExpectFreed(s.DTMFOwnIds, p.DTMFOwnIds, 1);
  // The settings' own fields keep their values; the others are edition A's.
  EXPECT_TRUE(SameBytes(s.Header.DTMF.ID, p.Header.DTMF.ID));
  EXPECT_EQ(s.Header.DTMF.UncodeAck, kPatternWord);
  EXPECT_EQ(s.Header.DTMF.TM, 9);
  // EncInfo indices count from 0: node "3" is element 3, unlike the 5-tone InfoCode nodes.
  EXPECT_EQ(s.Header.DTMF.EncInfo[3].Length, 4);

  // An empty ID: no entry in use, entry 0 otherwise as it was.
  SetUp();
  // Without an ID even entry 0 is freed, so the check of freed entries starts at 0.
  ASSERT_TRUE(Apply({{"DTMF", "", {{"ID", ""}}}}).ok());
  ExpectFreed(s.DTMFOwnIds, p.DTMFOwnIds, 0);
  ExpectStop({{"DTMF", "", {{"UncodeAck", "40000"}}}}, StdError::BadValue, "DTMF/UncodeAck");
}

// Either key can supply the own code. Code, tone set, tone length and response go to entry 0, and
// entries from 1 on are freed.
TEST_F(TreeToBTest, EditionAsFiveToneOwnCodeBecomesEntryZero) {
  const DataSet& p = Pattern();
  for (const char* key : {"UncodeTones2", "UncodeTones"}) {
    SCOPED_TRACE(key);
    SetUp();
    ASSERT_TRUE(Apply({{"5Tone",
                        "",
                        {{"UncodeAck", "1"},
                         {"UncodeToneSet", "3"},
                         {"UncodeToneCount", "7"},
                         {"UncodeToneLong", "100"},
                         {key, "1234567"},
                         {"InfoCode", "3", {{"ToneCount", "9"}}}}}})
                    .ok());
    const DataSet& s = Set();
    const model::Tone5OwnIdEntry& zero = s.Tone5OwnIds[0];
    EXPECT_EQ(zero.Valid, 1);
    EXPECT_EQ(std::string(zero.Code, 7), "1234567");
    EXPECT_EQ(zero.ToneSet, 3);
    EXPECT_EQ(zero.ToneLong, 100);
    EXPECT_EQ(zero.UncodeAck, 1);
    EXPECT_TRUE(SameBytes(zero.Name, p.Tone5OwnIds[0].Name));
    ExpectFreed(s.Tone5OwnIds, p.Tone5OwnIds, 1);
    // Edition A's own-code fields of the settings are not written.
    model::Tone5Data expected = p.Header.Tone5;
    // InfoCode nodes count from 1, so node "3" is element 2. Nothing else in the 5-tone settings
    // may differ from the pattern, which also shows that UncodeToneCount is not stored there.
    expected.InfoCode[2].ToneCount = 9;
    EXPECT_TRUE(SameBytes(s.Header.Tone5, expected));
  }

  // An empty own code still leaves entry 0 in use, with an empty code.
  SetUp();
  // Differs from DTMF, where an empty ID leaves no entry in use: here Valid is still set and the
  // code becomes seven spaces.
  ASSERT_TRUE(Apply({{"5Tone", "", {{"UncodeTones2", ""}}}}).ok());
  EXPECT_EQ(Set().Tone5OwnIds[0].Valid, 1);
  EXPECT_EQ(std::string(Set().Tone5OwnIds[0].Code, 7), "       ");
  EXPECT_EQ(Set().Tone5OwnIds[1].Valid, 0);
}

// The reader accepts 0 to 255 for these keys, whatever the width of the member;
// FirstDelayAfterStop, for one, is a 16-bit field in the record.
TEST_F(TreeToBTest, FiveToneTimingsAreBytes) {
  ASSERT_TRUE(Apply({{"5Tone",
                      "",
                      {{"FirstDelay", "200"},
                       {"FirstDelayAfterStop", "255"},
                       {"EncodeDelay", "0"},
                       {"UncodeResetTime", "255"}}}})
                  .ok());
  const model::Tone5Data& t = Set().Header.Tone5;
  EXPECT_EQ(t.FirstDelay, 200);
  EXPECT_EQ(t.FirstDelayAfterStop, 255);
  EXPECT_EQ(t.EncodeDelay, 0);
  EXPECT_EQ(t.UncodeResetTime, 255);
  for (const char* key :
       {"FirstDelay", "Beep", "ANI_InterChar", "StopTimeCode", "StopTime", "DecodeTime",
        "FirstDelayAfterStop", "EncodeDelay", "EndTM", "LockOutTM", "UncodeResetTime"}) {
    SCOPED_TRACE(key);
    // The temporary string behind c_str() lives until the call returns, which is long enough
    // because the path is only compared inside it.
    ExpectStop({{"5Tone", "", {{key, "300"}}}}, StdError::BadValue,
               (std::string("5Tone/") + key).c_str());
  }
}

// Freq and Time are written separately, so O[0] keeps its Freq when only Time is given. An unknown
// group such as X is skipped before its index is read: "abc" does not stop the tree there, but "x"
// under O does.
TEST_F(TreeToBTest, PromptTonePairsOfTheThreeGroups) {
  ASSERT_TRUE(Apply({{"Opt_ToneTip",
                      "",
                      {{"E", "2", {{"Freq", "1500"}, {"Time", "200"}, {"Other", "x"}}},
                       {"O", "0", {{"Time", "30"}}},
                       {"X", "abc", {{"Freq", "1"}}}}}})
                  .ok());
  model::ToneTipData expected = Pattern().ToneTip;
  expected.E[2] = {1500, 200};
  expected.O[0].Time = 30;
  EXPECT_TRUE(SameBytes(Set().ToneTip, expected));

  // An index out of range gives BadIndex and one that is no number gives BadValue. In both cases
  // the path ends at the group's name, without the index.
  ExpectStop({{"Opt_ToneTip", "", {{"E", "5", {{"Freq", "1"}}}}}}, StdError::BadIndex,
             "Opt_ToneTip/E");
  ExpectStop({{"Opt_ToneTip", "", {{"S", "-1"}}}}, StdError::BadIndex, "Opt_ToneTip/S");
  ExpectStop({{"Opt_ToneTip", "", {{"O", "x"}}}}, StdError::BadValue, "Opt_ToneTip/O");
}

// The text is looked up in Brenlow's band table and its position becomes the code. A text that is
// not found gives 0 and no error.
TEST_F(TreeToBTest, EditionABandCodesAgainstBrenlowsBandTable) {
  const struct {
    QString text;
    int16_t code;
  } cases[] = {
      {editionb::VendraBandText(1), 0},  // edition A's text of band 1 is not Brenlow's
      {editionb::VendraBandText(12), 12}, {editionb::VendraBandText(0), 0},
      {model::GetBandText(1), 1},         {QStringLiteral("430 - 440 MHz"), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    // Starts away from the expected codes, so that a result of 0 proves the reader wrote it.
    Set().Header.Band = 7;
    ASSERT_TRUE(Apply({{"Band", platform::ToAnsi(c.text).toStdString()}}).ok());
    EXPECT_EQ(Set().Header.Band, c.code);
  }
}

// The highest indices accepted are 249 and 3; 250 and 4 stop the tree. Reading one encryption key
// leaves the others as they were, where reading channels would free them.
TEST_F(TreeToBTest, RepeaterFrequencyKeysAndKeysWithoutClearing) {
  ASSERT_TRUE(Apply({{"AutoRepFreqs", "", {{"249", "1.5"}}},
                     {"AutoRepFreq", "", {{"3", "430"}}},
                     {"EMG_Codes", "", {{"EMG_Code", "2", {{"Code_N", "5"}}}}}})
                  .ok());
  EXPECT_EQ(Set().AutoRepFreqs[249], 1.5);
  EXPECT_EQ(Set().AutoRepFreq[3], 430);
  EXPECT_EQ(Set().EncryptionKeys[2].Code_N, 5);
  EXPECT_TRUE(SameBytes(Set().EncryptionKeys[1], Pattern().EncryptionKeys[1]));

  ExpectStop({{"AutoRepFreqs", "", {{"250", "1.5"}}}}, StdError::BadIndex, "AutoRepFreqs/250");
  ExpectStop({{"AutoRepFreq", "", {{"4", "430"}}}}, StdError::BadIndex, "AutoRepFreq/4");
}

// A reference to an entry in use stays; otherwise it becomes the first entry in use, or 0 if there
// is none. With entries 3 and 7 in use, 4 becomes 3. A reference past the end, such as 250, is
// treated like one to an unused entry.
TEST_F(TreeToBTest, TheMendPointsChannelsAtOwnIdsInUse) {
  const struct {
    const char* name;
    std::vector<int> dtmfUsed, fiveToneUsed;
    uint8_t dtmf, fiveTone;  // the channel's references before
    uint8_t dtmfAfter, fiveToneAfter;
  } cases[] = {
      {"entries in use stay", {0, 4}, {0, 9}, 4, 9, 4, 9},
      {"entries left unused become entry 0", {0}, {0}, 4, 9, 0, 0},
      {"or the first in use", {3, 7}, {5}, 4, 9, 3, 5},
      {"no entry in use gives 0", {}, {0}, 4, 9, 0, 0},
      {"beyond the list", {1}, {2}, 250, 255, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DataSet& s = Set();
    // The pattern leaves entries in use, so both lists are emptied before the case marks its own.
    for (auto& e : s.DTMFOwnIds) e.Valid = 0;
    for (auto& e : s.Tone5OwnIds) e.Valid = 0;
    for (int i : c.dtmfUsed) s.DTMFOwnIds[i].Valid = 1;
    for (int i : c.fiveToneUsed) s.Tone5OwnIds[i].Valid = 1;
    for (model::CHData& ch : s.Channels) {
      ch.DtmfOwnId = c.dtmf;
      ch.R5toneOwnId = c.fiveTone;
    }
    // The other channels are in use through the pattern's non-zero Valid; this one must come
    // through the mend unchanged.
    s.Channels[1].Valid = 0;
    editionb::MendImportedOwnIdRefs(s);
    for (int i : {0, 4001}) {
      EXPECT_EQ(s.Channels[i].DtmfOwnId, c.dtmfAfter) << i;
      EXPECT_EQ(s.Channels[i].R5toneOwnId, c.fiveToneAfter) << i;
    }
    // A channel not in use is left alone.
    EXPECT_EQ(s.Channels[1].DtmfOwnId, c.dtmf);
    EXPECT_EQ(s.Channels[1].R5toneOwnId, c.fiveTone);
  }
}

}  // namespace
