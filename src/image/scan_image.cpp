/*
 * Converts scan lists between the working tables and their 182-byte image records. The writer
 * checks a list before storing it and sets its bit in the used bitmap; the reader starts from that
 * bitmap and rebuilds settings, name and members. Both directions share the offsets and the
 * settings table below, so a layout change reaches both. A failed check ends the write, and the
 * reader runs only while the read-ok flag is set.
 */
#include "image/scan_image.h"

#include <array>

#include "image/comm_data.h"
#include "image/converter_support.h"
#include "image/field_codec.h"
#include "model/data_set.h"
#include "model/unique_names.h"

namespace image {

namespace {

using model::ScanSetData;

// The one-byte settings of a scan list and where the record keeps them.
struct ScanByte {
  int32_t offset;
  // A pointer to member lets one loop copy each setting in either direction.
  uint8_t ScanSetData::*field;
};
// Offsets 2 to 5 hold the two priority channels. Bytes 7, 9, 11 and 13 belong to no field, so
// neither direction touches them.
constexpr std::array<ScanByte, 7> kScanBytes = {{
    {0, &ScanSetData::Scn_Mode},
    {1, &ScanSetData::Scn_PriorityCh},
    {6, &ScanSetData::Scn_LookBackTimeA},
    {8, &ScanSetData::Scn_LookBackTimeB},
    {10, &ScanSetData::Scn_DropoutDelay},
    {12, &ScanSetData::Scn_DwellTime},
    {14, &ScanSetData::Scn_RevertCh},
}};

constexpr int32_t kPriority1Offset = 2;
constexpr int32_t kPriority2Offset = 4;
constexpr int32_t kNameOffset = 15;
constexpr int32_t kNameSize = 16;
constexpr int32_t kNameEnd = 31;
// Fifty two-byte members fill 32 to 131, and fifty zone bytes fill 132 to 181, which ends the
// record.
constexpr int32_t kMembersOffset = 32;
constexpr int32_t kZonesOffset = 132;
constexpr int32_t kListBitmapSize = 32;
constexpr uint16_t kNone16 = 0xFFFF;
constexpr int32_t kFirstNonChannel = 4000;  // a member slot value that ends the members
constexpr int32_t kLastPriorityValue = 4000;

// A priority channel field is stored as field - 1; 0 or less as FF FF.
uint16_t PriorityToImage(int16_t field) {
  // Field 5 is stored as 4 and read back as 5; field 0 becomes FF FF, which lies above
  // kLastPriorityValue and reads back as 0.
  return field <= 0 ? kNone16 : static_cast<uint16_t>(field - 1);
}
int16_t PriorityFromImage(uint16_t v) {
  return v > kLastPriorityValue ? int16_t{0} : static_cast<int16_t>(v + 1);
}

// A list the image can hold: at most 50 members, each a memory channel with a
// zone entry that fits one byte.
bool IsWritableScanList(const model::ScanData& list) {
  // The count is checked first because the loop uses it to index both arrays.
  if (list.CHs < 0 || list.CHs > model::kScanMemberCount) return false;
  for (int i = 0; i < list.CHs; ++i) {
    if (list.CH_Index[i] < 0 || list.CH_Index[i] >= kChannelCount) return false;
    if (list.Zone_Index[i] < 0 || list.Zone_Index[i] > 255) return false;
  }
  return true;
}

// Expects a list that passed IsWritableScanList, since the casts below would silently cut other
// values.
void WriteScanList(const model::ScanData& list, int32_t r) {
  uint8_t* image = CommData();
  for (const ScanByte& b : kScanBytes) image[r + b.offset] = list.ScanSet.*b.field;
  WriteLE16(r + kPriority1Offset, PriorityToImage(list.ScanSet.Scn_PriorityCH1));
  WriteLE16(r + kPriority2Offset, PriorityToImage(list.ScanSet.Scn_PriorityCH2));
  PutTextBytes(image + r + kNameOffset, FieldBytes(list.Name), kNameSize, true);
  // Ends a name that fills all 16 bytes; the reader takes 17 bytes to include this one.
  image[r + kNameEnd] = 0;
  // All slots are written, not just the members, so that nothing the image held before can follow
  // a shortened list.
  for (int32_t i = 0; i < model::kScanMemberCount; ++i) {
    const bool member = i < list.CHs;
    WriteLE16(r + kMembersOffset + 2 * i,
              member ? static_cast<uint16_t>(list.CH_Index[i]) : kNone16);
    // 0xFF is also a valid zone entry, so the end of the list is told by the member slot and not
    // by this byte.
    image[r + kZonesOffset + i] = member ? static_cast<uint8_t>(list.Zone_Index[i]) : 0xFF;
  }
}

}  // namespace

bool SetCommDataByScan() {
  const bool mark = IsCategoryToMark(kEpmScanLists);
  const auto& lists = model::Working().ScanLists;
  for (int32_t k = 0; k < kScanListCount; ++k) {
    const model::ScanData& list = lists[k];
    if (list.Valid <= 0) continue;
    // Bits are only set here, so a list not in use depends on its bit being clear beforehand.
    SetBitmapBit(kScanListBitmap, k);
    if (!IsWritableScanList(list)) {
      ReportWriterFailure("SetCommDataByScan");
      return false;
    }
    const int32_t r = ScanListAddress(k);
    WriteScanList(list, r);
    if (mark) MarkWrittenBlocks(r, kScanListSize);
  }
  // Marked even when no list is in use, so that the radio also learns of removed lists.
  if (mark) MarkWrittenBlocks(kScanListBitmap, kListBitmapSize);
  return true;
}

bool GetScanFromCommData() {
  if (!State().readOk) return false;
  auto& lists = model::Working().ScanLists;
  for (int32_t k = 0; k < kScanListCount; ++k) {
    model::ScanData& list = lists[k];
    list.Valid = BitmapBit(kScanListBitmap, k) ? 1 : 0;
    // A list not in use keeps its former name, settings and members in the working table; only
    // Valid changes.
    if (list.Valid == 0) continue;
    const int32_t r = ScanListAddress(k);
    const uint8_t* image = CommData();
    for (const ScanByte& b : kScanBytes) list.ScanSet.*b.field = image[r + b.offset];
    list.ScanSet.Scn_PriorityCH1 = PriorityFromImage(ReadLE16(r + kPriority1Offset));
    list.ScanSet.Scn_PriorityCH2 = PriorityFromImage(ReadLE16(r + kPriority2Offset));
    ReadTextField(image + r + kNameOffset, kNameSize + 1, list.Name);
    SettleReadName(list.Name, &model::DefaultScanListName, k);
    list.CHs = 0;
    for (int32_t i = 0; i < model::kScanMemberCount; ++i) {
      const uint16_t v = ReadLE16(r + kMembersOffset + 2 * i);
      // The first slot of 4000 or more ends the list: 5, 9, FF FF, 12 gives two members, and the
      // 12 is ignored.
      if (v >= kFirstNonChannel) break;
      list.CH_Index[i] = static_cast<int16_t>(v);
      list.Zone_Index[i] = ImageByte(r + kZonesOffset + i);
      ++list.CHs;
    }
    // The name and settings read stay in a list left without members.
    if (list.CHs < 1) list.Valid = 0;
  }
  return true;
}

}  // namespace image
