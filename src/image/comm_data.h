#pragma once

#include <QString>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "image/memory_map.h"

namespace platform {
class ProgressSink;
}

namespace image {

// Categories of the factory export's check boxes; each converter marks what it
// writes only when its category's flag allows it (IsRangeToMark).
enum EpmCategory : int {
  kEpmChannels = 0,
  kEpmRadioIds = 1,
  kEpmZones = 2,
  kEpmScanLists = 3,
  kEpmGeneralSettings = 4,
  kEpmContacts = 5,  // contacts and the DMR ID list
  kEpmDtmf = 6,
  kEpmTone2 = 7,
  kEpmTone5 = 8,
  kEpmAlarm = 9,
  kEpmAddressBook = 10,
  kEpmPresetMessages = 12,
  kEpmFmChannels = 13,
  kEpmOneTouchKeys = 15,
  kEpmGroupLists = 16,
  kEpmEncryptionKeys = 17,
  kEpmAutoRepOffsets = 18,
};
inline constexpr int kEpmCategoryCount = 19;

// The two choices of a read or write, as the transfer choice window leaves them.
inline constexpr int kSelDigitalContactList = 0;  // the DMR ID list
inline constexpr int kSelOtherData = 1;           // everything else, contacts included

// Session kinds that the transfer map tells apart.
inline constexpr int16_t kSessionRead = 1;
inline constexpr int16_t kSessionWrite = 2;
inline constexpr int16_t kSessionIdentity = 3;

// A zero-filled buffer of whole pages straight from the system. A page takes
// memory only once it is written, and Clear() gives the written pages back,
// so allocating and clearing cost in proportion to what was used, not to the
// buffer's size.
class PageBuffer {
 public:
  explicit PageBuffer(size_t size);
  ~PageBuffer();
  PageBuffer(const PageBuffer&) = delete;
  PageBuffer& operator=(const PageBuffer&) = delete;

  uint8_t* get() const { return data_; }
  uint8_t& operator[](size_t i) const { return data_[i]; }
  size_t size() const { return size_; }
  // Every byte 0 again.
  void Clear();

 private:
  uint8_t* data_ = nullptr;
  size_t size_ = 0;
  bool mapped_ = false;
};

// State of the memory image for the whole run. The image and the two block
// maps are allocated once, zero-filled page by page as they are used, and
// cleared per session.
struct ImageState {
  ImageState();
  ImageState(const ImageState&) = delete;
  ImageState& operator=(const ImageState&) = delete;

  // The radio's memory, indexed by radio address (kCommDataSize bytes).
  PageBuffer CommData;
  // One entry per 16-byte block of CommData: the pass (3, 2, 1) in which a
  // transfer moves the block, 0 for none.
  PageBuffer TransferBlockMap;
  // One entry per block: 1 = written for a category the factory export chose.
  PageBuffer FactoryBlockMap;

  // Marks go into TransferBlockMap while True, into FactoryBlockMap otherwise
  // (False only while the factory export window is open).
  bool WriteMarking = true;
  bool FactoryExportMode = false;
  int16_t EpmCategoryFlags[kEpmCategoryCount] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                                 1, 1, 1, 1, 1, 1, 1, 1, 0};
  // Channels whose summary texts the factory export collected.
  int16_t EpmChannelCount = 0;

  // Cleared by a converter that fails while the image is built / read back.
  bool buildOk = false;
  bool readOk = false;
  // The text of the one box of the last build that failed; empty after one
  // that succeeded.
  QString buildFailure;

  // What a read or write covers (indexes kSelDigitalContactList, kSelOtherData).
  int16_t TransferSelection[2] = {0, 1};

  // Transfer: the current pass (3, 2, 1; 0 after the last) and the cursor, the
  // address of the block last requested or sent (-16 before a pass's first).
  int16_t currentPass = 0;
  int32_t CurrentBlockAddress = -16;
  // Set when a read's DMR ID list header held an end address beyond the list's
  // area; the list was then not read.
  bool dmrIdHeaderCorrupt = false;

  // Progress of a counted pass.
  int32_t passTotal = 0;
  int32_t blocksDone = 0;
  int16_t lastShownPercent = 0;
  // The transfer progress window while it is shown, else nullptr.
  platform::ProgressSink* progressWindow = nullptr;
};

// The image's state; allocated on first use.
inline ImageState& State() {
  static ImageState state;
  return state;
}

inline uint8_t* CommData() { return State().CommData.get(); }
inline bool IsDigitalContactListChosen() {
  return State().TransferSelection[kSelDigitalContactList] != 0;
}
inline bool IsOtherDataChosen() { return State().TransferSelection[kSelOtherData] != 0; }

// Little-endian numbers and bitmap bits in the image. Addresses must lie inside it.
inline uint8_t ImageByte(int32_t address) { return CommData()[address]; }
uint16_t ReadLE16(int32_t address);
uint32_t ReadLE32(int32_t address);
void WriteLE16(int32_t address, uint16_t value);
void WriteLE32(int32_t address, uint32_t value);
// Bit n of the bitmap at `bitmap`: bit n mod 8 of the byte at bitmap + n / 8.
inline bool BitmapBit(int32_t bitmap, int32_t n) {
  return (CommData()[bitmap + n / 8] >> (n % 8)) & 1;
}

// Sets every byte of the image to 0; in factory export mode also the factory
// map and the collected channel count.
void ClearCommData();

// Start-up values of the factory export's category flags.
void InitEpmExportFlags();

// Whether a converter marks the blocks it writes, given its category's flag.
bool IsRangeToMark(int16_t flag);
// IsRangeToMark with the flag of a category.
inline bool IsCategoryToMark(EpmCategory category) {
  return IsRangeToMark(State().EpmCategoryFlags[category]);
}

// The blocks [first, last] that [address, address + length) touches, cut to the
// map; block numbers come from division truncated toward zero. False when none.
bool BlockRange(int32_t address, int32_t length, int32_t& first, int32_t& last);
// Sets the entries of those blocks in a block map to value.
void FillBlocks(uint8_t* map, int32_t address, int32_t length, uint8_t value);

// Marks with 1 every block that [address, address + length) touches, in the
// transfer map while WriteMarking is on, else in the factory map.
void MarkWrittenBlocks(int32_t address, int32_t length);
// As MarkWrittenBlocks, with each block number taken through BankedBlock.
void MarkWrittenBlocksBanked(int32_t address, int32_t length);

// The bytes at address .. address + length - 1 as upper-case hex pairs, a
// blank between bytes and CR LF before each byte at a multiple of 16.
QString DumpCommDataHex(int32_t address, int32_t length);

// A 4-byte member reference: index - 1 little-endian with the top byte cut to
// 7 bits when 1 <= index <= maximum, else FF FF FF FF.
void PutMemberIndex32(int32_t address, int32_t index, int32_t maximum);

}  // namespace image
