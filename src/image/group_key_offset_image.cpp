/*
 * Moves three lists between the working data set and the image: group lists as little-endian
 * member numbers with a name, keys as big-endian words, offsets as counts of 10 Hz. The readers do
 * nothing once the shared read-ok flag is cleared. The key and offset writers stop at the first
 * value that does not fit and report it, which clears the build-ok flag. Blocks are marked as
 * written only for categories that are chosen for marking.
 */
#include "image/group_key_offset_image.h"

#include <algorithm>

#include "image/comm_data.h"
#include "image/converter_support.h"
#include "image/field_codec.h"
#include "model/data_set.h"
#include "model/key_text.h"
#include "model/member_tidy.h"
#include "platform/numbers.h"

namespace image {

namespace {

// A group list record: 64 member entries, then the name and its end byte.
constexpr int32_t kMemberSize = 4;
constexpr int32_t kNameOffset = kGroupListStride / 2;
constexpr int32_t kNameSize = 35;
constexpr int32_t kGroupListBitmapBytes = 32;
// As an unsigned number this is above kLastContact, so the reader's range test also ends the list
// at an unused entry.
constexpr uint32_t kNoMember = UINT32_MAX;
constexpr uint32_t kLastContact = kContactCount - 1;

// The enhanced key value sits at bytes 16 and 17 of its record.
constexpr int32_t kEnhancedValueOffset = 16;

// Offsets kept on reading: 0.001 MHz to 260 MHz, in 10 Hz units.
constexpr uint32_t kOffsetUnitsPerMHz = 100000;
constexpr double kMHzPerOffsetUnit = 0.00001;
constexpr uint32_t kOffsetMinUnits = 100;
constexpr uint32_t kOffsetMaxUnits = 260 * kOffsetUnitsPerMHz;

int32_t GroupListAddress(int32_t n) { return kGroupListBase + kGroupListStride * n; }

void WriteBE16(uint8_t* p, int32_t v) {
  p[0] = static_cast<uint8_t>((v >> 8) & 0xFF);
  p[1] = static_cast<uint8_t>(v & 0xFF);
}

int32_t ReadBE16(const uint8_t* p) { return p[0] * 256 + p[1]; }

bool WriteKeys() {
  const auto& keys = model::Working().EncryptionKeys;
  uint8_t* data = CommData();
  for (int32_t n = 0; n < kEncryptionKeyCount; ++n) {
    // The mask is applied before the range test because the masked value is what goes into the
    // image.
    const int32_t masked = model::MaskKeySeed(keys[n].Code_E);
    // A failure here leaves the keys before this one already in the image, but no block marked.
    if (keys[n].Code_N < 0 || masked < 0) return false;
    WriteBE16(data + kNormalKeys + kNormalKeySize * n, keys[n].Code_N);
    WriteBE16(data + kEnhancedKeys + kEnhancedKeySize * n + kEnhancedValueOffset, masked);
  }
  if (IsCategoryToMark(kEpmEncryptionKeys)) {
    MarkWrittenBlocks(kNormalKeys, kEncryptionKeyCount * kNormalKeySize);
    MarkWrittenBlocks(kEnhancedKeys, kEncryptionKeyCount * kEnhancedKeySize);
  }
  return true;
}

bool WriteOffsets() {
  const auto& offsets = model::Working().AutoRepFreqs;
  for (int32_t n = 0; n < kAutoRepOffsetCount; ++n) {
    // An offset of 5 MHz becomes 500000 units; rounding absorbs the small error of the binary
    // fraction.
    const int64_t units = platform::RoundHalfEven(offsets[n] * kOffsetUnitsPerMHz);
    if (units < 0 || units > UINT32_MAX) return false;
    WriteLE32(kAutoRepOffsets + kAutoRepOffsetSize * n, static_cast<uint32_t>(units));
  }
  if (IsCategoryToMark(kEpmAutoRepOffsets))
    MarkWrittenBlocks(kAutoRepOffsets, kAutoRepOffsetCount * kAutoRepOffsetSize);
  return true;
}

}  // namespace

// Bits are only set here and not cleared, so an unused list keeps whatever bit the image already
// has.
void SetCommDataByGCall() {
  auto& lists = model::Working().GroupLists;
  uint8_t* data = CommData();
  const bool mark = IsCategoryToMark(kEpmGroupLists);
  for (int32_t n = 0; n < kGroupListCount; ++n) {
    model::GCallData& g = lists[n];
    // The trim runs before the test for use, so unused lists are trimmed too, and it must precede
    // the writing of G_Count and the members.
    model::TrimGroupListMembers(g);
    if (g.Valid < 1) continue;
    SetBitmapBit(kGroupListBitmap, n);
    const int32_t address = GroupListAddress(n);
    // All member entries are written, those from G_Count on as kNoMember, so that no older member
    // remains behind the new ones.
    for (int32_t j = 0; j < model::kGroupMemberCount; ++j)
      WriteLE32(address + kMemberSize * j,
                j < g.G_Count ? static_cast<uint32_t>(g.ContactID[j]) : kNoMember);
    PutTextBytes(data + address + kNameOffset, FieldBytes(g.G_Name), kNameSize, true);
    // The name may fill all 35 bytes, so its end byte has a place of its own behind them.
    data[address + kNameOffset + kNameSize] = 0;
    if (mark) MarkWrittenBlocks(address, kGroupListSize);
  }
  if (mark) MarkWrittenBlocks(kGroupListBitmap, kGroupListBitmapBytes);
}

void GetGCallFromCommData() {
  if (!State().readOk) return;
  auto& lists = model::Working().GroupLists;
  for (int32_t n = 0; n < kGroupListCount; ++n) {
    model::GCallData& g = lists[n];
    g.Valid = BitmapBit(kGroupListBitmap, n) ? 1 : 0;
    // A list not in use only has Valid cleared; its members, count and name keep their former
    // values.
    if (!g.Valid) continue;
    const int32_t address = GroupListAddress(n);
    // The members end at the first entry that names no contact.
    g.G_Count = 0;
    for (int32_t j = 0; j < model::kGroupMemberCount; ++j) {
      const uint32_t member = ReadLE32(address + kMemberSize * j);
      // Entries behind this one are not looked at, and ContactID from G_Count on keeps its former
      // values.
      if (member > kLastContact) break;
      g.ContactID[j] = static_cast<int32_t>(member);
      ++g.G_Count;
    }
    // The name is read back as wide as it is written.
    ReadTextField(CommData() + address + kNameOffset, kNameSize, g.G_Name);
  }
}

void SetCommDataByEMG_Code() {
  if (!WriteKeys()) ReportWriterFailure("SetCommDataByEMG_Code");
}

void GetEMG_CodeFromCommData() {
  if (!State().readOk) return;
  auto& keys = model::Working().EncryptionKeys;
  const uint8_t* data = CommData();
  for (int32_t n = 0; n < kEncryptionKeyCount; ++n) {
    keys[n].Code_N = ReadBE16(data + kNormalKeys + kNormalKeySize * n);
    // Masked again on the way in, as the writer masked it on the way out.
    keys[n].Code_E = model::MaskKeySeed(
        ReadBE16(data + kEnhancedKeys + kEnhancedKeySize * n + kEnhancedValueOffset));
  }
}

void SetCommDataByAutoRepFreqs() {
  if (!WriteOffsets()) ReportWriterFailure("SetCommDataByAutoRepFreqs");
}

void GetAutoRepFreqsFromCommData() {
  if (!State().readOk) return;
  auto& offsets = model::Working().AutoRepFreqs;
  for (int32_t n = 0; n < kAutoRepOffsetCount; ++n) {
    // The top bit is dropped before the range test. A count of 99 or less, 0 included, and one
    // above 26000000 then read as 0.0.
    const uint32_t units = ReadLE32(kAutoRepOffsets + kAutoRepOffsetSize * n) & 0x7FFFFFFFu;
    // 10 Hz units times 0.00001, as files written elsewhere hold the value:
    // a division gives another last bit for about half of the values.
    offsets[n] = units >= kOffsetMinUnits && units <= kOffsetMaxUnits
                     ? static_cast<double>(units) * kMHzPerOffsetUnit
                     : 0.0;
  }
}

}  // namespace image
