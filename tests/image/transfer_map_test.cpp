#include "image/transfer_map.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "image/comm_data.h"
#include "image/image_fixture.h"
#include "image/read_passes.h"
#include "image/seams.h"
#include "platform/notifier.h"

namespace image {
namespace {

using imagetest::MarkedBlocks;
using ::testing::ElementsAre;

// (pass, block number) in the order a transfer moves them.
using Step = std::pair<int, int32_t>;
using Steps = std::vector<Step>;

// The radio's memory: the bytes it holds that are not 0.
class FakeRadio {
 public:
  void Put(int32_t address, uint8_t value) { bytes_[address] = value; }
  void Fill(int32_t address, int32_t count, uint8_t value) {
    for (int32_t i = 0; i < count; ++i) Put(address + i, value);
  }
  void PutLE32(int32_t address, uint32_t value) {
    for (int i = 0; i < 4; ++i) Put(address + i, static_cast<uint8_t>(value >> (8 * i)));
  }
  void SetBit(int32_t bitmap, int32_t n) { bytes_[bitmap + n / 8] |= 1 << (n % 8); }
  void ClearBit(int32_t bitmap, int32_t n) { bytes_[bitmap + n / 8] &= ~(1 << (n % 8)); }
  // Sends one block, as a read stores it into the image.
  void ReadBlock(int32_t address) const {
    for (int32_t a = address; a < address + kBlockSize; ++a) {
      const auto it = bytes_.find(a);
      CommData()[a] = it == bytes_.end() ? 0 : it->second;
    }
  }
  // Stores everything at once, as if every pass had already been read.
  void LoadAll() const {
    for (const auto& [a, v] : bytes_) CommData()[a] = v;
  }

 private:
  std::map<int32_t, uint8_t> bytes_;
};

// An empty radio: every "in use" marker that 0 would fake says unused.
FakeRadio EmptyRadio() {
  FakeRadio r;
  r.Fill(kContactBitmap, kContactBitmapSize, 0xFF);
  r.Fill(kAddressBookSlotFree, kAddressBookCount, 0xFF);
  r.Fill(kPresetUsedFlags, kPresetMessageCount, 0xFF);
  return r;
}

// A small data set: a few records of every list.
FakeRadio SmallRadio() {
  FakeRadio r = EmptyRadio();
  r.Put(kAddressBookSlotFree + 0, 0);  // address-book entry 0 in slot 3
  r.Put(kAddressBookSlots + 0, 3);
  for (int32_t i : {0, 1, 2, 5}) {  // contacts 0, 1, 2 and, after a gap, 5
    r.ClearBit(kContactBitmap, i);
    r.PutLE32(kContactDirectory + 4 * i, static_cast<uint32_t>(i));
  }
  r.Put(kPresetUsedFlags + 0, 0);  // preset message 0 with its text in slot 9
  r.Put(kPresetIndexBase + 3, 9);
  r.SetBit(kFmBitmap, 0);
  r.SetBit(kFmBitmap, 2);
  r.SetBit(kTone5EncodeBitmap, 1);
  r.SetBit(kTone2EncodeBitmap, 23);
  r.SetBit(kTone2DecodeBitmap, 15);
  r.SetBit(kZoneBitmap, 1);
  r.SetBit(kRadioIdBitmap, 0);
  r.SetBit(kScanListBitmap, 16);
  r.SetBit(kChannelBitmap, 0);
  r.SetBit(kChannelBitmap, 128);
  r.SetBit(kGroupListBitmap, 249);
  r.PutLE32(kDmrIdHeader, 3);  // three DMR IDs in 41 bytes
  r.PutLE32(kDmrIdEndAddress, kDmrIdStream + 40);
  return r;
}

// Runs a session's block traffic the way the link does: each block is looked
// up from the cursor, read blocks come from the radio, and an exhausted pass
// moves to the next.
Steps Walk(int16_t kind, const FakeRadio& radio) {
  Steps steps;
  ImageState& s = State();
  StartTransferMap(kind);
  for (;;) {
    s.CurrentBlockAddress = NextMarkedBlock(s.CurrentBlockAddress + 16);
    if (s.CurrentBlockAddress == -16) {
      if (!NextTransferPass(kind)) break;
      continue;
    }
    if (IsPassCounted(kind)) ShowTransferProgress();
    steps.emplace_back(s.currentPass, s.CurrentBlockAddress / kBlockSize);
    if (kind != kSessionWrite || s.currentPass == 3) radio.ReadBlock(s.CurrentBlockAddress);
  }
  return steps;
}

void AddBlocks(Steps& steps, int pass, int32_t first, int32_t last) {
  for (int32_t b = first; b <= last; ++b) steps.emplace_back(pass, b);
}

Steps Concat(std::initializer_list<Steps> parts) {
  Steps all;
  for (const Steps& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Blocks of the small data set, worked out from the memory map by hand.
Steps OtherDataPass3() {
  Steps s;
  AddBlocks(s, 3, 0x264000, 0x26404E);  // contact bitmap, 1250 bytes
  AddBlocks(s, 3, 0x2FA002, 0x2FA002);  // password block
  return s;
}

Steps OtherDataPass2() {
  Steps s;
  AddBlocks(s, 2, 0xFC080, 0xFC087);    // VFO A and B
  AddBlocks(s, 2, 0x164000, 0x164063);  // preset-message index
  AddBlocks(s, 2, 0x164080, 0x164086);  // used flags
  AddBlocks(s, 2, 0x164088, 0x164088);  // first message
  AddBlocks(s, 2, 0x248020, 0x248022);  // FM VFO and bitmaps
  AddBlocks(s, 2, 0x24C0C8, 0x24C0C8);  // 5-tone encode bitmap
  AddBlocks(s, 2, 0x24C0D0, 0x24C0EF);  // 5-tone decode codes
  AddBlocks(s, 2, 0x24C100, 0x24C10C);  // 5-tone settings, DTMF settings and codes
  AddBlocks(s, 2, 0x24C128, 0x24C129);  // 2-tone bitmap and settings
  AddBlocks(s, 2, 0x24C130, 0x24C135);  // zone, radio-ID, scan-list bitmaps
  AddBlocks(s, 2, 0x24C140, 0x24C141);  // alarm settings
  AddBlocks(s, 2, 0x24C144, 0x24C146);  // alarm call contact
  AddBlocks(s, 2, 0x24C150, 0x24C173);  // channel bitmap, normal keys
  AddBlocks(s, 2, 0x24C180, 0x24C1CF);  // enhanced keys
  AddBlocks(s, 2, 0x24C200, 0x24C23E);  // auto-repeater offsets
  AddBlocks(s, 2, 0x24C260, 0x24C260);  // 2-tone decode bitmap
  AddBlocks(s, 2, 0x250000, 0x25000C);  // general settings
  AddBlocks(s, 2, 0x250010, 0x25005F);  // zone A and B channels, DTMF memory codes
  AddBlocks(s, 2, 0x250060, 0x250062);  // power-on texts
  AddBlocks(s, 2, 0x250100, 0x250102);  // APRS
  AddBlocks(s, 2, 0x250110, 0x250112);  // GPS text
  AddBlocks(s, 2, 0x25C000, 0x25C085);  // one-touch keys
  AddBlocks(s, 2, 0x25C0B0, 0x25C0B2);  // message and group-list bitmaps
  AddBlocks(s, 2, 0x260000, 0x260001);  // directory entries of contacts 0-2 and 5
  AddBlocks(s, 2, 0x290000, 0x290007);  // address-book slot table
  AddBlocks(s, 2, 0x290010, 0x290017);  // slot-free table
  return s;
}

Steps OtherDataPass1() {
  Steps s;
  AddBlocks(s, 1, 0x80000, 0x80003);    // channel 0
  AddBlocks(s, 1, 0x84000, 0x84003);    // channel 128
  AddBlocks(s, 1, 0x100020, 0x10003F);  // zone 1 members
  AddBlocks(s, 1, 0x10C000, 0x10C00B);  // scan list 16, 182 bytes
  AddBlocks(s, 1, 0x218010, 0x21801F);  // preset text slot 9
  AddBlocks(s, 1, 0x248000, 0x248000);  // FM channels 0 and 2
  AddBlocks(s, 1, 0x24C002, 0x24C003);  // 5-tone entry 1
  AddBlocks(s, 1, 0x24C127, 0x24C127);  // 2-tone entry 23
  AddBlocks(s, 1, 0x24C25E, 0x24C25F);  // 2-tone decode entry 15
  AddBlocks(s, 1, 0x254002, 0x254003);  // zone 1 name
  AddBlocks(s, 1, 0x258000, 0x258001);  // radio ID 0
  AddBlocks(s, 1, 0x268000, 0x268012);  // contacts 0, 1, 2
  AddBlocks(s, 1, 0x26801F, 0x268025);  // contact 5
  AddBlocks(s, 1, 0x294004, 0x294005);  // address-book slot 3
  AddBlocks(s, 1, 0x299F20, 0x299F32);  // group list 249, 292 bytes
  return s;
}

const Steps kDmrIdPass1 = {{1, 0x450000}, {1, 0x450001}, {1, 0x450002}};

class TransferMapTest : public imagetest::ImageTest {
 protected:
  void Choose(bool digitalContactList, bool otherData) {
    State().TransferSelection[kSelDigitalContactList] = digitalContactList;
    State().TransferSelection[kSelOtherData] = otherData;
  }
};

TEST_F(TransferMapTest, ReadOfOtherData) {
  Choose(false, true);
  EXPECT_EQ(Walk(kSessionRead, SmallRadio()),
            Concat({OtherDataPass3(), OtherDataPass2(), OtherDataPass1()}));
}

TEST_F(TransferMapTest, ReadOfTheDigitalContactListOnly) {
  Choose(true, false);
  EXPECT_EQ(Walk(kSessionRead, SmallRadio()),
            Concat({Steps{{3, 0x2FA002}, {3, 0x44C000}}, kDmrIdPass1}));
}

TEST_F(TransferMapTest, ReadOfBoth) {
  Choose(true, true);
  Steps pass3 = OtherDataPass3();
  pass3.emplace_back(3, 0x44C000);
  EXPECT_EQ(Walk(kSessionRead, SmallRadio()),
            Concat({pass3, OtherDataPass2(), OtherDataPass1(), kDmrIdPass1}));
}

TEST_F(TransferMapTest, WriteReadsThePasswordBlockThenSendsWhatTheBuildWrote) {
  static int builds = 0;
  builds = 0;
  Seams().BuildCommData = [] {
    ++builds;
    State().buildOk = true;
    MarkWrittenBlocks(0x2580020, 32);
    MarkWrittenBlocks(kChannelBase, 64);
  };
  for (bool dcl : {false, true}) {
    Choose(dcl, true);
    EXPECT_EQ(Walk(kSessionWrite, SmallRadio()), (Steps{{3, 0x2FA002},
                                                        {1, 0x80000},
                                                        {1, 0x80001},
                                                        {1, 0x80002},
                                                        {1, 0x80003},
                                                        {1, 0x258002},
                                                        {1, 0x258003}}));
  }
  EXPECT_EQ(builds, 2);
  EXPECT_TRUE(State().buildOk);
}

TEST_F(TransferMapTest, WriteWithoutAnImageBuildFailsTheBuild) {
  Seams().BuildCommData = nullptr;
  State().buildOk = true;
  StartTransferMap(kSessionWrite);
  ASSERT_TRUE(NextTransferPass(kSessionWrite));  // pass 2, empty
  ASSERT_TRUE(NextTransferPass(kSessionWrite));  // pass 1
  EXPECT_FALSE(State().buildOk);
}

TEST_F(TransferMapTest, IdentityReadTakesThePasswordBlockTwice) {
  Steps expected = {{3, 0x2FA002}};
  AddBlocks(expected, 1, 0x2FA000, 0x2FA00F);
  for (bool other : {false, true}) {
    Choose(!other, other);
    EXPECT_EQ(Walk(kSessionIdentity, SmallRadio()), expected);
  }
}

TEST_F(TransferMapTest, OtherSessionKindsMarkOnlyThePasswordBlock) {
  Choose(true, true);
  StartTransferMap(7);
  EXPECT_THAT(MarkedBlocks(State().TransferBlockMap.get()), ElementsAre(0x2FA002));
}

TEST_F(TransferMapTest, NextMarkedBlockScansFromTheCursor) {
  StartTransferMap(kSessionWrite);
  EXPECT_EQ(State().currentPass, 3);
  EXPECT_EQ(State().CurrentBlockAddress, -16);
  EXPECT_EQ(NextMarkedBlock(0), 0x2FA0020);
  EXPECT_EQ(NextMarkedBlock(0x2FA0020), 0x2FA0020);
  EXPECT_EQ(NextMarkedBlock(0x2FA002F), 0x2FA0020);  // same block
  EXPECT_EQ(NextMarkedBlock(0x2FA0030), -16);
  EXPECT_EQ(NextMarkedBlock(kCommDataSize), -16);
}

TEST_F(TransferMapTest, PassesCountDownAndEnd) {
  Choose(false, true);
  EmptyRadio().LoadAll();
  StartTransferMap(kSessionRead);
  EXPECT_FALSE(IsPassCounted(kSessionRead));
  EXPECT_TRUE(NextTransferPass(kSessionRead));
  EXPECT_EQ(State().currentPass, 2);
  EXPECT_TRUE(IsPassCounted(kSessionRead));
  EXPECT_FALSE(IsPassCounted(kSessionWrite));
  EXPECT_TRUE(NextTransferPass(kSessionRead));
  EXPECT_EQ(State().currentPass, 1);
  EXPECT_TRUE(IsPassCounted(kSessionWrite));
  EXPECT_FALSE(IsPassCounted(kSessionIdentity));
  EXPECT_FALSE(NextTransferPass(kSessionRead));
  EXPECT_EQ(State().currentPass, 0);
  // Nothing is left once the last pass has ended, not even unmarked blocks.
  EXPECT_EQ(NextMarkedBlock(0), -16);
}

// --- The DMR ID list's end address comes from the radio ---

class DmrIdListMarks : public TransferMapTest {
 protected:
  void SetUp() override {
    TransferMapTest::SetUp();
    Choose(true, false);
  }
  std::vector<int32_t> MarkWithEnd(uint32_t end) {
    FakeRadio r = EmptyRadio();
    r.PutLE32(kDmrIdEndAddress, end);
    r.LoadAll();
    ok_ = MarkUsedRecordBlocks();
    return MarkedBlocks(State().TransferBlockMap.get());
  }
  bool ok_ = false;
};

TEST_F(DmrIdListMarks, TakeEveryBankUpToAndIncludingTheEndAddress) {
  // 150000 bytes: 100000 in the first bank, the other 50000 (and the end byte) in the second.
  const std::vector<int32_t> blocks = MarkWithEnd(0x454C350);
  EXPECT_TRUE(ok_);
  ASSERT_EQ(blocks.size(), 6250u + 3126u);
  EXPECT_EQ(blocks.front(), 0x450000);
  EXPECT_EQ(blocks[6249], 0x451869);
  EXPECT_EQ(blocks[6250], 0x454000);
  EXPECT_EQ(blocks.back(), 0x454C35);
}

TEST_F(DmrIdListMarks, NoListBelowTheStreamOrWithANegativeEnd) {
  for (uint32_t end : {0u, 0x44FFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
    imagetest::ResetImageState();
    Choose(true, false);
    EXPECT_TRUE(MarkWithEnd(end).empty()) << std::hex << end;
    EXPECT_TRUE(ok_);
  }
}

TEST_F(DmrIdListMarks, AcceptTheLargestPossibleList) {
  const std::vector<int32_t> blocks = MarkWithEnd(kDmrIdEndAddressMax);
  EXPECT_TRUE(ok_);
  EXPECT_EQ(blocks.back(), kDmrIdEndAddressMax / kBlockSize);
  EXPECT_EQ(blocks.size(), 158u * 6250u + 40001u / 16u + 1u);
}

TEST_F(DmrIdListMarks, RefuseAnEndAddressBeyondTheListsArea) {
  // The transfer goes on without a box; the end of the read reports it.
  platform::RecordingNotifier notifier;
  platform::ScopedNotifier scope(&notifier);
  for (uint32_t end : {static_cast<uint32_t>(kDmrIdEndAddressMax) + 1, 0x7FFFFFFFu, 0x8000000u}) {
    imagetest::ResetImageState();
    Choose(true, false);
    EXPECT_TRUE(MarkWithEnd(end).empty()) << std::hex << end;
    EXPECT_FALSE(ok_);
    EXPECT_TRUE(State().dmrIdHeaderCorrupt);
  }
  EXPECT_TRUE(notifier.Texts().isEmpty());
}

TEST_F(DmrIdListMarks, ACorruptHeaderStillLetsTheOtherDataBeRead) {
  platform::RecordingNotifier notifier;
  platform::ScopedNotifier scope(&notifier);
  Choose(true, true);
  FakeRadio r = SmallRadio();
  r.PutLE32(kDmrIdEndAddress, 0x7FFFFFF0);
  r.LoadAll();
  EXPECT_FALSE(MarkUsedRecordBlocks());
  Steps expected = OtherDataPass1();
  std::vector<int32_t> blocks;
  for (const Step& s : expected) blocks.push_back(s.second);
  EXPECT_EQ(MarkedBlocks(State().TransferBlockMap.get()), blocks);
  // A new session starts without the mark.
  StartTransferMap(kSessionRead);
  EXPECT_FALSE(State().dmrIdHeaderCorrupt);
}

// --- Contact directory values come from the radio ---

class ContactMarks : public TransferMapTest {
 protected:
  std::vector<int32_t> MarkContacts(const FakeRadio& r) {
    r.LoadAll();
    MarkUsedContactRecords();
    return MarkedBlocks(State().TransferBlockMap.get());
  }
  static std::vector<int32_t> RecordBlocks(std::initializer_list<int32_t> contacts) {
    std::vector<int32_t> blocks;
    for (int32_t n : contacts)
      for (int32_t b = ContactAddress(n) / 16; b <= (ContactAddress(n) + 99) / 16; ++b)
        if (blocks.empty() || blocks.back() < b) blocks.push_back(b);
    return blocks;
  }
};

TEST_F(ContactMarks, EveryUsedPositionIsReadAlsoAfterAGap) {
  FakeRadio r = EmptyRadio();
  for (int32_t i : {0, 3, 9999}) {
    r.ClearBit(kContactBitmap, i);
    r.PutLE32(kContactDirectory + 4 * i, static_cast<uint32_t>(i));
  }
  EXPECT_EQ(MarkContacts(r), RecordBlocks({0, 3, 9999}));
}

TEST_F(ContactMarks, AnEntryWithItsTopBitSetIsEmpty) {
  FakeRadio r = EmptyRadio();
  r.ClearBit(kContactBitmap, 4);
  r.PutLE32(kContactDirectory + 4 * 4, 0xFFFFFFFF);
  EXPECT_TRUE(MarkContacts(r).empty());
}

TEST_F(ContactMarks, ARecordNumberOutsideTheContactsIsNotFollowed) {
  FakeRadio r = EmptyRadio();
  const uint32_t numbers[] = {10000, 0x7FFFFFFF, 0x00FFFFFF};
  for (int32_t i = 0; i < 3; ++i) {
    r.ClearBit(kContactBitmap, i);
    r.PutLE32(kContactDirectory + 4 * i, numbers[i]);
  }
  // Only the positions' own records, never an address the numbers would give.
  EXPECT_EQ(MarkContacts(r), RecordBlocks({0, 1, 2}));
}

TEST_F(ContactMarks, AValidRecordNumberElsewhereIsReadToo) {
  FakeRadio r = EmptyRadio();
  r.ClearBit(kContactBitmap, 1);
  r.PutLE32(kContactDirectory + 4, 2500);
  EXPECT_EQ(MarkContacts(r), RecordBlocks({1, 2500}));
}

// --- Progress ---

class RecordingProgress : public platform::ProgressSink {
 public:
  void SetProgress(int percent, const QString&) override { values.push_back(percent); }
  std::vector<int> values;
};

TEST_F(TransferMapTest, ProgressRoundsHalvesToEvenAndEndsAt100) {
  RecordingProgress progress;
  State().progressWindow = &progress;
  Seams().BuildCommData = [] { MarkWrittenBlocks(kChannelBase, 8 * 16); };
  Walk(kSessionWrite, FakeRadio());
  EXPECT_EQ(progress.values, (std::vector<int>{0, 12, 25, 38, 50, 62, 75, 88, 100}));
  EXPECT_EQ(State().passTotal, 8);
  EXPECT_EQ(State().lastShownPercent, 100);
}

TEST_F(TransferMapTest, EveryCountedPassStartsAt0AndEndsAt100) {
  RecordingProgress progress;
  State().progressWindow = &progress;
  Choose(true, true);
  Walk(kSessionRead, SmallRadio());
  // Pass 3 is not counted; pass 2 and pass 1 each start at 0 and end at 100.
  std::vector<size_t> starts;
  for (size_t i = 0; i < progress.values.size(); ++i)
    if (progress.values[i] == 0) starts.push_back(i);
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0], 0u);
  EXPECT_EQ(progress.values[starts[1] - 1], 100);
  EXPECT_EQ(progress.values.back(), 100);
  EXPECT_EQ(State().passTotal, static_cast<int32_t>(OtherDataPass1().size() + kDmrIdPass1.size()));
  for (size_t i = 1; i < progress.values.size(); ++i) {
    if (i == starts[1]) continue;
    EXPECT_GT(progress.values[i], progress.values[i - 1]) << i;
  }
}

TEST_F(TransferMapTest, ProgressWithoutAWindowIsCountedButNotShown) {
  Choose(true, false);
  Walk(kSessionRead, SmallRadio());
  EXPECT_EQ(State().passTotal, 3);
  EXPECT_EQ(State().blocksDone, 3);
  EXPECT_EQ(State().lastShownPercent, 100);
}

// --- Seams ---

TEST_F(TransferMapTest, NextTransferPassMarksThroughTheSeams) {
  static std::vector<int16_t> fixedCalls;
  static int usedCalls = 0;
  fixedCalls.clear();
  usedCalls = 0;
  Seams().MarkFixedBlocks = [](int16_t kind) { fixedCalls.push_back(kind); };
  Seams().MarkUsedRecordBlocks = [] {
    ++usedCalls;
    return true;
  };
  StartTransferMap(kSessionRead);
  NextTransferPass(kSessionRead);
  NextTransferPass(kSessionRead);
  NextTransferPass(kSessionRead);
  EXPECT_EQ(fixedCalls, std::vector<int16_t>{kSessionRead});
  EXPECT_EQ(usedCalls, 1);
}

}  // namespace
}  // namespace image
