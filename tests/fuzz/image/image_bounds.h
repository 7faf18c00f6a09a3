#pragma once

// The fields of the radio's memory image that hold a range, as this check
// reads the radio's bytes: each field's first and last valid value and what a
// value one before or one past them does (the read brings it into range,
// frees the record, or refuses the whole image). The seed writer lays each
// field at those values into a record of its own; the radio-read harness
// takes the table's refusals as the verdict a read must give.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace fuzz {

struct ImageFieldBound {
  enum class Form : uint8_t {
    kByte,       // one byte
    kWord,       // 16 bits, little-endian
    kLong,       // 32 bits, little-endian
    kBcd,        // `width` bytes of decimal digits, two a byte, the highest first
    kBigEndian,  // `width` bytes of the value, the highest first, as they are
    kLowNibble,  // the byte's low four bits
  };
  // What a value beyond the range does to the read.
  enum class Past : uint8_t {
    kNone,     // no such value is tried (the form holds none, or it is tried elsewhere)
    kCut,      // the read brings it to another value, or to none
    kFrees,    // the record is out of use after the read
    kRefuses,  // the read refuses the whole image
  };
  int32_t area;    // the area's address, as the harness's areas give it
  int32_t offset;  // within the record
  Form form;
  int32_t width;  // bytes of kBcd and kBigEndian
  int64_t first;
  int64_t last;
  Past below;  // what first - 1 does
  Past above;  // what last + 1 does
  const char* name;
  // The record the field is laid into is one in use; kEveryEdition, or one alone.
  uint8_t editions = kEveryEdition;
  // A raw value that stands for "one past" where last + 1 is not it (kBigEndian).
  int64_t past = -1;
  // A byte of the record laid with the field, which the field needs to mean
  // what it says (a quick call's kind); none when `withOffset` is -1.
  int32_t withOffset = -1;
  uint8_t withValue = 0;

  static constexpr uint8_t kEditionA = 1;
  static constexpr uint8_t kEditionB = 2;
  static constexpr uint8_t kEveryEdition = 3;
};

// The fields of the edition's image (Brenlow's when `brenlow`).
std::vector<ImageFieldBound> ImageFieldBounds(bool brenlow);

// Why a read of the image the memory holds now must be refused: the band
// code the identity reply gave, and each record the read converts that holds
// a value the data cannot take (a signed word beyond 15 bits, a code of
// decimal digits with a digit above 9, an ID text that reads as a number
// beyond 31 bits). `otherData`: the read converts more than the DMR ID list.
// Empty when the read must take the image.
std::vector<std::string> ReadRefusals(bool brenlow, bool otherData, int16_t band);

}  // namespace fuzz
