// Brenlow's planning of a read: pass 2 and pass 1 as edition A plans them,
// with the two own-ID lists, the one radio ID record and the longer settings
// block; each compared with edition A's plan of the same image.
#include "editionb/read_passes_b.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>
#include <vector>

#include "image/comm_data.h"
#include "image/image_fixture.h"
#include "image/memory_map.h"
#include "image/read_passes.h"
#include "image/seams.h"
#include "image/transfer_map.h"

namespace {

using image::CommData;
using image::State;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int32_t kDtmfOwnIdBitmap = 0x24C2610;
constexpr int32_t kDtmfOwnIds = 0x24C3000;
constexpr int32_t kTone5OwnIdBitmap = 0x24C2630;
constexpr int32_t kTone5OwnIds = 0x24C5000;

constexpr int32_t Block(int32_t address) { return address / image::kBlockSize; }

// The blocks of an entry of 32 bytes.
std::vector<int32_t> EntryBlocks(int32_t base, int32_t i) {
  return {Block(base + 32 * i), Block(base + 32 * i) + 1};
}

class ReadPassesBTest : public imagetest::ImageTest {
 protected:
  // Blocks whose map entry holds `pass`, ascending.
  static std::set<int32_t> Planned(uint8_t pass) {
    std::set<int32_t> blocks;
    for (int32_t b : imagetest::MarkedBlocks(State().TransferBlockMap.get()))
      if (State().TransferBlockMap[b] == pass) blocks.insert(b);
    return blocks;
  }
  static void ClearMap() { std::memset(State().TransferBlockMap.get(), 0, image::kBlockCount); }
  static void Choose(bool digitalContactList, bool otherData) {
    State().TransferSelection[image::kSelDigitalContactList] = digitalContactList ? 1 : 0;
    State().TransferSelection[image::kSelOtherData] = otherData ? 1 : 0;
  }

  // What edition A's procedure and then edition B's (through the seam) plan
  // for the same image.
  template <typename MarkA, typename MarkB>
  static std::pair<std::set<int32_t>, std::set<int32_t>> PlanBoth(MarkA markA, MarkB markB,
                                                                  uint8_t pass) {
    ClearMap();
    markA();
    std::set<int32_t> a = Planned(pass);
    ClearMap();
    markB();
    return {a, Planned(pass)};
  }

  static std::vector<int32_t> Minus(const std::set<int32_t>& x, const std::set<int32_t>& y) {
    std::vector<int32_t> out;
    std::set_difference(x.begin(), x.end(), y.begin(), y.end(), std::back_inserter(out));
    return out;
  }
};

TEST_F(ReadPassesBTest, InstallPutsEditionBsMarkingBehindTheSeams) {
  EXPECT_EQ(image::Seams().MarkFixedBlocks, &editionb::MarkFixedBlocks);
  EXPECT_EQ(image::Seams().MarkUsedRecordBlocks, &editionb::MarkUsedRecordBlocks);
}

TEST_F(ReadPassesBTest, PassTwoAddsBothOwnIdBitmapsAndReadsFourteenSettingsBlocks) {
  const auto [a, b] = PlanBoth([] { image::MarkFixedBlocksEditionA(image::kSessionRead); },
                               [] { image::MarkFixedBlocks(image::kSessionRead); }, 2);
  EXPECT_THAT(Minus(b, a), ElementsAre(Block(kDtmfOwnIdBitmap), Block(kDtmfOwnIdBitmap) + 1,
                                       Block(kTone5OwnIdBitmap), Block(kTone5OwnIdBitmap) + 1,
                                       Block(0x25000D0)));
  EXPECT_THAT(Minus(a, b), IsEmpty());
  // 0x2500000 to 0x25000DF, and not a block further.
  for (int32_t at = 0x2500000; at <= 0x25000D0; at += 16) EXPECT_EQ(b.count(Block(at)), 1u) << at;
  EXPECT_EQ(b.count(Block(0x25000E0)), 0u);
  // Nothing for pass 1 yet.
  EXPECT_THAT(Planned(1), IsEmpty());
}

TEST_F(ReadPassesBTest, PassTwoOfOtherSessionsIsEditionAs) {
  const struct {
    const char* what;
    int16_t kind;
    bool otherData;
    uint8_t pass;
  } cases[] = {
      {"identity read", image::kSessionIdentity, true, 1},
      {"read of the digital contact list alone", image::kSessionRead, false, 2},
      {"write", image::kSessionWrite, true, 2},
  };
  for (const auto& c : cases) {
    Choose(true, c.otherData);
    const int16_t kind = c.kind;
    const auto [a, b] = PlanBoth([kind] { image::MarkFixedBlocksEditionA(kind); },
                                 [kind] { image::MarkFixedBlocks(kind); }, c.pass);
    EXPECT_EQ(b, a) << c.what;
  }
  Choose(false, true);
  ClearMap();
  image::MarkFixedBlocks(image::kSessionIdentity);
  EXPECT_EQ(Planned(1).size(), 16u);
  EXPECT_EQ(*Planned(1).begin(), Block(image::kIdentityBlock));
}

// The directories of a radio as pass 2 brought them in.
struct Directories {
  const char* what;
  uint8_t dtmfByte0;    // DTMF own IDs 0 to 7
  uint8_t tone5Byte31;  // 5-tone own IDs 248 to 255
  uint8_t radioIdByte0;
  std::vector<int32_t> ownIdBlocks;    // pass-1 blocks edition B adds
  std::vector<int32_t> radioIdBlocks;  // pass-1 blocks edition A plans and edition B does not
};

TEST_F(ReadPassesBTest, PassOneReadsTheUsedOwnIdsAndTheOneRadioIdRecord) {
  auto join = [](std::initializer_list<std::vector<int32_t>> parts) {
    std::vector<int32_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    std::sort(out.begin(), out.end());
    return out;
  };
  const std::vector<int32_t> radioId0 = EntryBlocks(image::kRadioIdBase, 0);
  const Directories cases[] = {
      {"DTMF own IDs 0 and 2, radio ID bit 0 clear",
       0x05,
       0x00,
       0x00,
       join({EntryBlocks(kDtmfOwnIds, 0), EntryBlocks(kDtmfOwnIds, 2), radioId0}),
       {}},
      {"5-tone own IDs 248 and 249; bits 250 to 255 are no entries",
       0x00,
       0xFF,
       0x01,
       join({EntryBlocks(kTone5OwnIds, 248), EntryBlocks(kTone5OwnIds, 249)}),
       {}},
      {"radio IDs 1 to 7 in the bitmap are not read", 0x80, 0x00, 0xFE,
       join({EntryBlocks(kDtmfOwnIds, 7), radioId0}),
       join({EntryBlocks(image::kRadioIdBase, 1), EntryBlocks(image::kRadioIdBase, 2),
             EntryBlocks(image::kRadioIdBase, 3), EntryBlocks(image::kRadioIdBase, 4),
             EntryBlocks(image::kRadioIdBase, 5), EntryBlocks(image::kRadioIdBase, 6),
             EntryBlocks(image::kRadioIdBase, 7)})},
  };
  for (const Directories& c : cases) {
    image::ClearCommData();
    CommData()[kDtmfOwnIdBitmap] = c.dtmfByte0;
    // The last byte of the DTMF bitmap too: its entries 250 to 255 do not exist.
    CommData()[kDtmfOwnIdBitmap + 31] = 0xFC;
    CommData()[kTone5OwnIdBitmap + 31] = c.tone5Byte31;
    CommData()[image::kRadioIdBitmap] = c.radioIdByte0;
    // A list of edition A's in use, so that the walks around the new ones run.
    CommData()[image::kTone5EncodeBitmap] = 0x01;
    CommData()[image::kTone2DecodeBitmap] = 0x01;
    const auto [a, b] = PlanBoth([] { image::MarkUsedRecordBlocksEditionA(); },
                                 [] { image::MarkUsedRecordBlocks(); }, 1);
    EXPECT_EQ(Minus(b, a), c.ownIdBlocks) << c.what;
    EXPECT_EQ(Minus(a, b), c.radioIdBlocks) << c.what;
    EXPECT_EQ(b.count(Block(image::kTone5EncodeBase)), 1u) << c.what;
    EXPECT_EQ(b.count(Block(image::kTone2DecodeBase)), 1u) << c.what;
  }
}

TEST_F(ReadPassesBTest, TheDigitalContactListAloneLeavesTheOwnIdsAndTheRadioIdAlone) {
  std::fill_n(CommData() + kDtmfOwnIdBitmap, 32, uint8_t{0xFF});
  std::fill_n(CommData() + kTone5OwnIdBitmap, 32, uint8_t{0xFF});
  std::fill_n(CommData() + image::kRadioIdBitmap, 32, uint8_t{0xFF});
  // A DMR ID list of 100 bytes.
  image::WriteLE32(image::kDmrIdEndAddress, image::kDmrIdStream + 99);
  Choose(true, false);
  image::MarkFixedBlocks(image::kSessionRead);
  EXPECT_THAT(Planned(2), IsEmpty());
  EXPECT_TRUE(image::MarkUsedRecordBlocks());
  // The list's seven blocks and nothing else.
  std::set<int32_t> list;
  for (int32_t b = Block(image::kDmrIdStream); b <= Block(image::kDmrIdStream + 99); ++b)
    list.insert(b);
  EXPECT_EQ(Planned(1), list);
}

}  // namespace
