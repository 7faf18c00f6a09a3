#pragma once

// The bytes of a memory image that a radio read took, kept before the read,
// and their comparison with the image a write builds from the data read:
// byte for byte over every record the read took, but for the bytes each
// edition's list of losses names with its reason. A difference names the
// record, its field (by the record's table where the image describes the
// record as one, else the byte offset) and both values.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace fuzz {

// Where the read passes and the converters look. A flat area is `size` bytes
// from `address`; a list is `count` records of `size` bytes, `stride` apart or
// banked `perBank` to a 256 KiB bank; the DMR ID stream (`count` -1) is
// addressed by its stream offset.
struct ImageArea {
  int32_t address;
  int32_t size;
  int32_t count = 1;
  int32_t stride = 0;
  int32_t perBank = 0;
};

// A byte of a record as the write must build it from the radio's bytes of the
// record (`record`, the record's number in its list `number`): the byte (with
// kOrDigit: that byte or a decimal digit), kNotCompared when the data cannot
// hold it, or kAsRead when the radio's byte is compared (with the losses that
// apply to it).
inline constexpr int kNotCompared = -1;
inline constexpr int kAsRead = -2;
inline constexpr int kOrDigit = 0x100;
using ByteRule = int (*)(const uint8_t* record, int32_t number, int32_t offset);
// Whether record `number` of an area was not in use in the radio's image, as
// the harness reads the radio's bytes (image_forms.cpp).
using FreeRecord = bool (*)(int32_t number);

// What the data cannot hold of the bytes of one record (of every record of a
// list): the bytes `from` up to `to` (offsets within the record), as `kind`
// says.
struct ImageLoss {
  enum class Kind : uint8_t {
    kBytes,       // every byte of the range
    kTextTail,    // a text: what follows its last whole character (trailing
                  // blanks, the end byte, and all after it); with `arg`, the
                  // field's width, the characters that do not fit it whole
    kAfterAbove,  // the bytes from the first one above `arg` on
    kAbove,       // a byte above `arg`
    kPastCount,   // the bytes past the count that the record's byte `arg` holds
    kBitsBeyond,  // a bitmap's bits from bit `arg` on
    kBitsMask,    // the bits of `arg` in each byte
    kBitCleared,  // a bitmap's bits set in the input and clear in the image
    kBitOfFree,   // a bitmap's bits of records that the image's bitmap at
                  // address `arg` holds not in use
    kUnwritten,   // the record, when the write left every byte of it 0 (or
                  // the image compared with left it so) and `free` says the
                  // radio's record was not in use
    kLastAbove,   // the range, when its last byte is above `arg`
    kNotDecimal,  // the range, when one of its half-bytes is above 9
    kRule,        // each byte as `rule` gives it
    kPacked,      // a list the write packs: compared record by record in the
                  // order the write packs it (PackedListsDiffer)
  };
  int32_t area;  // the area's address as ImageArea gives it
  int32_t from;
  int32_t to;
  Kind kind;
  int32_t arg;
  const char* reason;
  ByteRule rule = nullptr;
  FreeRecord free = nullptr;
};

// Takes the records of `areas` whose every block the read passes marked,
// with the bytes the image holds now (before the read converts them).
void TakeReadRecords(std::span<const ImageArea> areas);
// Whether any byte was taken.
bool AnyTaken();
// Whether the read passes marked every block of the bytes (before the read
// converts them).
bool ReadTook(int32_t address, int32_t length);
// Where the image now differs from the bytes taken, but in the bytes
// `losses` name; `what` says which image (in the message). Empty when none.
std::string TakenBytesDiffer(std::span<const ImageLoss> losses, const char* what);
// Where `now` differs from `input`, both `length` bytes of record `number` of
// the area at `area`, but in the bytes `losses` name (but those it gives the
// kind kPacked); `place` names the record ("contact 3, the radio's 7"). Empty
// when they agree.
std::string RecordDiffers(std::span<const ImageLoss> losses, int32_t area, int32_t number,
                          const uint8_t* input, const uint8_t* now, int32_t length,
                          const std::string& place, const char* what);
// Whether `losses` leave out every byte of the area at `area` (the end of a
// read fitted its data).
bool WholeAreaLost(std::span<const ImageLoss> losses, int32_t area);
// Where a text field of the records taken (each of `losses`' kTextTail
// ranges) holds, in the image a write built, anything but its text's bytes
// and then 0 bytes to the field's end: the write puts a 0 byte after a text
// or leaves the cleared image's; 0xFF, which ends a text the radio holds,
// is no byte the write puts there. Empty when every field ends so.
std::string BuiltTextsEnd(std::span<const ImageLoss> losses, const char* what);
// Keeps the image a build left, over the bytes taken.
void KeepBuiltImage();
// Where the image now differs from the one kept, over the bytes taken, but in
// the bytes `losses` name; empty when it does not.
std::string BuiltImageDiffers(std::span<const ImageLoss> losses, const char* what);

}  // namespace fuzz
