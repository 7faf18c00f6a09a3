/*
 * Holds the memory image's basic operations: allocating and clearing its buffers, moving
 * little-endian numbers in and out, and recording which blocks were written. Converters write
 * bytes through State()'s CommData and then mark the address range, which BlockRange turns into
 * block numbers for one of two maps. WriteMarking picks that map at each call, so it must be set
 * before a converter starts marking.
 */
#include "image/comm_data.h"

#include <algorithm>
#include <cstring>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace image {

namespace {

uint8_t* MarkingMap() {
  ImageState& s = State();
  return s.WriteMarking ? s.TransferBlockMap.get() : s.FactoryBlockMap.get();
}

constexpr char kHexDigits[] = "0123456789ABCDEF";

}  // namespace

PageBuffer::PageBuffer(size_t size) : size_(size) {
#ifdef __linux__
  void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  // A refused mapping falls through to calloc, which also gives zeros. mapped_ then stays false,
  // so the destructor frees the buffer instead of unmapping it.
  if (p != MAP_FAILED) {
    data_ = static_cast<uint8_t*>(p);
    mapped_ = true;
    return;
  }
#endif
  data_ = static_cast<uint8_t*>(std::calloc(size, 1));
  if (!data_) throw std::bad_alloc();
}

PageBuffer::~PageBuffer() {
#ifdef __linux__
  if (mapped_) {
    munmap(data_, size_);
    return;
  }
#endif
  std::free(data_);
}

void PageBuffer::Clear() {
#ifdef __linux__
  // Private anonymous pages read as zeros again once dropped.
  if (mapped_ && madvise(data_, size_, MADV_DONTNEED) == 0) return;
#endif
  // Reached for a heap buffer, or when the kernel declines to drop the pages.
  std::memset(data_, 0, size_);
}

ImageState::ImageState()
    : CommData(kCommDataSize), TransferBlockMap(kBlockCount), FactoryBlockMap(kBlockCount) {}

uint16_t ReadLE16(int32_t address) {
  const uint8_t* p = CommData() + address;
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}

uint32_t ReadLE32(int32_t address) {
  const uint8_t* p = CommData() + address;
  // Each byte is widened before its shift, since a top byte of 0x80 or more would otherwise shift
  // into the sign bit of an int.
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

void WriteLE16(int32_t address, uint16_t value) {
  uint8_t* p = CommData() + address;
  p[0] = static_cast<uint8_t>(value);
  p[1] = static_cast<uint8_t>(value >> 8);
}

void WriteLE32(int32_t address, uint32_t value) {
  uint8_t* p = CommData() + address;
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(value >> (8 * i));
}

void ClearCommData() {
  ImageState& s = State();
  s.CommData.Clear();
  // TransferBlockMap is not cleared here in either mode.
  if (s.FactoryExportMode) {
    s.FactoryBlockMap.Clear();
    s.EpmChannelCount = 0;
  }
}

void InitEpmExportFlags() {
  ImageState& s = State();
  s.EpmChannelCount = 0;
  std::fill(s.EpmCategoryFlags, s.EpmCategoryFlags + kEpmCategoryCount - 1, int16_t{1});
  s.EpmCategoryFlags[kEpmCategoryCount - 1] = 0;
}

bool IsRangeToMark(int16_t flag) {
  const ImageState& s = State();
  if (s.WriteMarking) return true;
  return s.FactoryExportMode && flag > 0;
}

bool BlockRange(int32_t address, int32_t length, int32_t& first, int32_t& last) {
  // The sum is 64-bit so that a large length cannot overflow. With 16-byte blocks, address 30 and
  // length 4 end at 33 and give blocks 1 to 2. A range wholly outside the map leaves first above
  // last.
  const int64_t end = int64_t{address} + length - 1;
  first = std::max<int32_t>(address / kBlockSize, 0);
  last = static_cast<int32_t>(std::min<int64_t>(end / kBlockSize, kBlockCount - 1));
  return first <= last;
}

void FillBlocks(uint8_t* map, int32_t address, int32_t length, uint8_t value) {
  int32_t first = 0;
  int32_t last = 0;
  if (BlockRange(address, length, first, last))
    std::memset(map + first, value, static_cast<size_t>(last - first + 1));
}

void MarkWrittenBlocks(int32_t address, int32_t length) {
  FillBlocks(MarkingMap(), address, length, 1);
}

void MarkWrittenBlocksBanked(int32_t address, int32_t length) {
  int32_t first = 0;
  int32_t last = 0;
  if (!BlockRange(address, length, first, last)) return;
  uint8_t* map = MarkingMap();
  for (int32_t n = first; n <= last; ++n) {
    const int32_t b = BankedBlock(n);
    // BlockRange bounded only n, so the translated number needs its own check before it indexes
    // the map.
    if (b < kBlockCount) map[b] = 1;
  }
}

QString DumpCommDataHex(int32_t address, int32_t length) {
  QString text;
  if (address < 0 || length <= 0) return text;
  const int32_t end =
      static_cast<int32_t>(std::min<int64_t>(int64_t{address} + length, kCommDataSize));
  text.reserve((end - address) * 3 + (end - address) / 16 * 2);
  const uint8_t* data = CommData();
  for (int32_t a = address; a < end; ++a) {
    if (a != address) {
      // Lines break by address, not by bytes printed: from address 14, two bytes come before the
      // first break.
      if (a % 16 == 0)
        text += QStringLiteral("\r\n");
      else
        text += QLatin1Char(' ');
    }
    text += QLatin1Char(kHexDigits[data[a] >> 4]);
    text += QLatin1Char(kHexDigits[data[a] & 0x0F]);
  }
  return text;
}

// Index 1 is stored as 0 and index 300, if allowed, as 2B 01 00 00; index 0 gives the all-FF
// entry.
void PutMemberIndex32(int32_t address, int32_t index, int32_t maximum) {
  if (index >= 1 && index <= maximum)
    WriteLE32(address, static_cast<uint32_t>(index - 1) & 0x7FFFFFFFu);
  else
    WriteLE32(address, 0xFFFFFFFFu);
}

}  // namespace image
