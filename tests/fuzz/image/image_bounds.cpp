#include "fuzz/image/image_bounds.h"

#include <cstdio>

#include "fuzz/image/image_addresses.h"
#include "image/comm_data.h"

namespace fuzz {

namespace {

using namespace radio_map;
using image::ImageByte;
using F = ImageFieldBound::Form;
using P = ImageFieldBound::Past;
using B = ImageFieldBound;

// Band codes 0 to 12 name the radio variants this program knows.
constexpr int16_t kBandCodes = 13;

// What the data can hold of the radio's values, as this check reads them: an
// ID in three bytes, a word in two; a signed word up to 15 bits.
constexpr int64_t kMaxId = 16777215;
constexpr int64_t kMaxWord = 65535;
constexpr int64_t kMaxSignedHigh = 0x7F;
// The lists' sizes the references count in.
constexpr int64_t kLastChannel = 3999;
constexpr int64_t kLastContact = 9999;

// The fields every image holds, edition by edition where they differ.
// clang-format off
const ImageFieldBound kFields[] = {
    // Channels: the two frequencies' last digit (a digit above 9 leaves the
    // channel out of use); the three signed words (a high byte of 128 or
    // more refuses the image); the 2-tone decode entry, the contact word and
    // its high byte, the receive group list.
    {kChannelBase, 3, F::kLowNibble, 1, 0, 9, P::kNone, P::kFrees, "RX_Fre last digit"},
    {kChannelBase, 7, F::kLowNibble, 1, 0, 9, P::kNone, P::kFrees, "Offset_Fre last digit"},
    {kChannelBase, 13, F::kByte, 1, 0, kMaxSignedHigh, P::kNone, P::kRefuses, "Enc_DCS high byte"},
    {kChannelBase, 15, F::kByte, 1, 0, kMaxSignedHigh, P::kNone, P::kRefuses, "Dec_DCS high byte"},
    {kChannelBase, 17, F::kByte, 1, 0, kMaxSignedHigh, P::kNone, P::kRefuses,
     "Define_CTCSS high byte"},
    {kChannelBase, 18, F::kByte, 1, 0, 15, P::kNone, P::kCut, "R2ToneDecGroup"},
    {kChannelBase, 20, F::kLong, 1, 0, kLastContact, P::kNone, P::kCut, "Call_ID (a contact)"},
    {kChannelBase, 20, F::kLong, 1, 0, kMaxWord, P::kNone, P::kCut, "Call_ID (the file's word)"},
    {kChannelBase, 23, F::kByte, 1, 0, 0x7E, P::kNone, P::kCut, "Call_ID high byte"},
    {kChannelBase, 28, F::kByte, 1, 0, 249, P::kNone, P::kCut, "GroupID"},
    // Radio IDs: the ID of decimal digits, within the data's three bytes.
    {kRadioIdBase, 0, F::kBcd, 4, 0, kMaxId, P::kNone, P::kFrees, "radio ID"},
    {kRadioIdBase, 3, F::kLowNibble, 1, 0, 9, P::kNone, P::kRefuses, "radio ID last digit"},
    // Zones: the second member (a word past the memory channels ends the
    // members), zone 1's A and B positions.
    {kZoneMemberBase, 2, F::kWord, 1, 0, kLastChannel, P::kNone, P::kCut, "zone member 2"},
    {kZoneAChannels, 0, F::kWord, 1, 0, kLastChannel, P::kNone, P::kCut, "zone 1 channel A"},
    {kZoneBChannels, 0, F::kWord, 1, 0, kLastChannel, P::kNone, P::kCut, "zone 1 channel B"},
    // Scan lists: the priority channels (4000 and above: none), the second member.
    {kScanListBase, 2, F::kWord, 1, 0, kLastChannel + 1, P::kNone, P::kCut, "Scn_PriorityCH1"},
    {kScanListBase, 4, F::kWord, 1, 0, kLastChannel + 1, P::kNone, P::kCut, "Scn_PriorityCH2"},
    {kScanListBase, 34, F::kWord, 1, 0, kLastChannel, P::kNone, P::kCut, "scan list member 2"},
    // Contacts: the call type and ring the data hold (0 to 3), the ID of
    // decimal digits within three bytes (beyond: out of use; a digit above
    // 9 refuses the image).
    {kContactBase, 0, F::kByte, 1, 0, 3, P::kNone, P::kCut, "contact Call_Type"},
    {kContactBase, 39, F::kLowNibble, 1, 0, 3, P::kNone, P::kCut, "contact Ring"},
    {kContactBase, 35, F::kBcd, 4, 0, kMaxId, P::kNone, P::kFrees, "contact ID"},
    {kContactBase, 38, F::kLowNibble, 1, 0, 9, P::kNone, P::kRefuses, "contact ID last digit"},
    // Address book: the count of digits (at most 14), a digit.
    {kAddressBookBase, 7, F::kByte, 1, 0, 14, P::kNone, P::kCut, "address-book digit count"},
    {kAddressBookBase, 0, F::kLowNibble, 1, 0, 9, P::kNone, P::kFrees, "address-book digit"},
    // The first preset message's code of decimal digits.
    {kPresetIndexBase, 15, F::kLowNibble, 1, 0, 9, P::kNone, P::kRefuses,
     "preset message code last digit"},
    // FM channels and the FM VFO: a frequency of decimal digits within two bytes.
    {kFmBase, 0, F::kBcd, 3, 0, kMaxWord, P::kNone, P::kFrees, "FM frequency"},
    {kFmBase, 2, F::kLowNibble, 1, 0, 9, P::kNone, P::kFrees, "FM frequency last digit"},
    {kFmVfo, 0, F::kBcd, 3, 0, kMaxWord, P::kNone, P::kFrees, "FM VFO frequency"},
    // Receive group lists: the second member, a contact position.
    {kGroupListBase, 4, F::kLong, 1, 0, kLastContact, P::kNone, P::kCut, "group list member 2"},
    // 5-tone codes: the count (at most 40) and the tone length (30 to 100 ms).
    {kTone5EncodeBase, 2, F::kByte, 1, 0, 40, P::kNone, P::kCut, "5-tone code ToneCount"},
    {kTone5EncodeBase, 3, F::kByte, 1, 30, 100, P::kCut, P::kCut, "5-tone code ToneLong"},
    {kTone5DecodeCodes, 2, F::kByte, 1, 0, 13, P::kNone, P::kCut, "5-tone decode count"},
    // The 5-tone area: the user standard's first word (signed), the PTT-ID
    // begin code's count and tone length.
    {kTone5UserStandard, 1, F::kByte, 1, 0, kMaxSignedHigh, P::kNone, P::kRefuses,
     "user standard word 1 high byte"},
    {kTone5UserStandard, 0x42, F::kByte, 1, 0, 40, P::kNone, P::kCut, "PTT-ID begin ToneCount"},
    {kTone5UserStandard, 0x43, F::kByte, 1, 30, 100, P::kCut, P::kCut, "PTT-ID begin ToneLong"},
    {kTone5UserStandard, 0x23, F::kByte, 1, 0, 7, P::kNone, P::kCut, "own code count",
     B::kEditionA},
    {kTone5UserStandard, 0x23, F::kByte, 1, 0, 6, P::kNone, P::kCut, "decode code count",
     B::kEditionB},
    // DTMF settings: separator and group digits (10 to 15), response (to 2),
    // encode delay (to 250), the own ID's digits.
    {kDtmfSettings, 0, F::kByte, 1, 10, 15, P::kCut, P::kCut, "DTMF separator"},
    {kDtmfSettings, 1, F::kByte, 1, 10, 15, P::kCut, P::kCut, "DTMF group code"},
    {kDtmfSettings, 2, F::kByte, 1, 0, 2, P::kNone, P::kCut, "DTMF decode response"},
    {kDtmfSettings, 4, F::kByte, 1, 0, 250, P::kNone, P::kCut, "DTMF encode delay"},
    {kDtmfSettings, 6, F::kByte, 1, 0, 9, P::kNone, P::kCut, "DTMF own ID digit 1"},
    {kDtmfSettings, 8, F::kByte, 1, 0, 9, P::kNone, P::kCut, "DTMF own ID digit 3"},
    // Alarm: the two channel words (signed) and the call's ID digits.
    {kAlarmSettings, 0x07, F::kByte, 1, 0, kMaxSignedHigh, P::kNone, P::kRefuses,
     "alarm analogue channel high byte"},
    {kAlarmSettings, 0x0F, F::kByte, 1, 0, kMaxSignedHigh, P::kNone, P::kRefuses,
     "alarm digital channel high byte"},
    {kAlarmCallContact, 38, F::kLowNibble, 1, 0, 9, P::kNone, P::kRefuses,
     "alarm call ID last digit"},
    {kAlarmCallContact, 0, F::kByte, 1, 0, 3, P::kNone, P::kCut, "alarm call Call_Type"},
    // One-touch keys (quick calls 1 to 3 of kinds 1 to 3 are laid with their
    // kinds), operation 1's call type, kind and contact.
    {kOneTouchKeys, 1, F::kByte, 1, 0, 15, P::kNone, P::kCut, "quick call 1 (DTMF code)",
     B::kEveryEdition, -1, 0, 1},
    {kOneTouchKeys, 3, F::kByte, 1, 0, 23, P::kNone, P::kCut, "quick call 2 (2-tone code)",
     B::kEveryEdition, -1, 2, 2},
    {kOneTouchKeys, 5, F::kByte, 1, 0, 99, P::kNone, P::kCut, "quick call 3 (5-tone code)",
     B::kEveryEdition, -1, 4, 3},
    {kOneTouchKeys, 0x502, F::kByte, 1, 0, 1, P::kNone, P::kCut, "one-touch CallAttr"},
    {kOneTouchKeys, 0x503, F::kByte, 1, 0, 5, P::kNone, P::kCut, "one-touch CallKind"},
    {kOneTouchKeys, 0x504, F::kLong, 1, 0, kLastContact, P::kNone, P::kCut, "one-touch contact"},
    // Auto-repeater offsets: 0.001 to 260 MHz in 10 Hz, within three bytes.
    {kAutoRepOffsets, 0, F::kLong, 1, 100, 26000000, P::kCut, P::kCut, "auto-repeater offset 1"},
    {kAutoRepOffsets, 4, F::kLong, 1, 0, kMaxId, P::kNone, P::kCut, "auto-repeater offset 2"},
    // General settings: the first prompt tone's time (10 ms a unit, the data
    // hold 65535 ms).
    {kGeneralSettings, 0x7C, F::kWord, 1, 0, kMaxWord / 10, P::kNone, P::kCut, "prompt tone time"},
    // APRS: the first report channel (4002, VFO B, the last), the ID: its
    // digits as a number within three bytes; read as a text, "2147E006" is
    // the largest number of the form a signed 32-bit value takes.
    {kAprsSettings, 0x0C, F::kWord, 1, 0, kLastChannel + 3, P::kNone, P::kCut,
     "APRS report channel 1"},
    {kAprsSettings, 0x1C, F::kBcd, 4, 0, kMaxId, P::kNone, P::kCut, "APRS ID"},
    {kAprsSettings, 0x1C, F::kBigEndian, 4, 0, 0x2147E006, P::kNone, P::kRefuses,
     "APRS ID as a number", B::kEveryEdition, 0x2148E006},
    // Brenlow's own IDs: a DTMF own ID's digits, a 5-tone own ID's count (at
    // most 7) and digit.
    {radio_map::kDtmfOwnIdBase, 0, F::kByte, 1, 0, 9, P::kNone, P::kCut, "DTMF own ID digit 1",
     B::kEditionB},
    {radio_map::kDtmfOwnIdBase, 2, F::kByte, 1, 0, 9, P::kNone, P::kCut, "DTMF own ID digit 3",
     B::kEditionB},
    {radio_map::kTone5OwnIdBase, 7, F::kByte, 1, 0, 7, P::kNone, P::kCut, "5-tone own ID count",
     B::kEditionB},
    {radio_map::kTone5OwnIdBase, 0, F::kByte, 1, 0, 9, P::kNone, P::kCut, "5-tone own ID digit 1",
     B::kEditionB},
};
// clang-format on

bool IsBcd(int32_t address, int32_t bytes) {
  for (int32_t i = 0; i < bytes; ++i) {
    const uint8_t b = ImageByte(address + i);
    if ((b >> 4) > 9 || (b & 15) > 9) return false;
  }
  return true;
}

bool Bit(int32_t bitmap, int32_t n) { return (ImageByte(bitmap + n / 8) >> (n % 8)) & 1; }

std::string Place(const char* what, int32_t n) {
  char text[96];
  std::snprintf(text, sizeof text, what, n);
  return text;
}

// The APRS ID's four bytes as the hexadecimal text they make: a number when
// it is digits alone, or digits, "E" and digits (an exponent); refused when
// that number passes 2147483647.
bool AprsIdBeyond31Bits() {
  std::string text;
  static const char kHex[] = "0123456789ABCDEF";
  for (int i = 0; i < 4; ++i) {
    const uint8_t b = ImageByte(kAprsSettings + 0x1C + i);
    text += kHex[b >> 4];
    text += kHex[b & 15];
  }
  const size_t e = text.find('E');
  const auto digits = [](const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
  };
  if (e == std::string::npos) return false;  // eight digits at most: no refusal
  const std::string mantissa = text.substr(0, e);
  const std::string exponent = text.substr(e + 1);
  if (!digits(mantissa) || !digits(exponent)) return false;  // no number: reads as 1
  long double value = std::stoll(mantissa);
  for (int k = std::stoi(exponent); k > 0 && value > 0 && value <= 2147483647.0L; --k) value *= 10;
  return value > 2147483647.0L;
}

}  // namespace

std::vector<ImageFieldBound> ImageFieldBounds(bool brenlow) {
  const uint8_t edition = brenlow ? B::kEditionB : B::kEditionA;
  std::vector<ImageFieldBound> fields;
  for (const ImageFieldBound& f : kFields)
    if (f.editions & edition) fields.push_back(f);
  return fields;
}

std::vector<std::string> ReadRefusals(bool brenlow, bool otherData, int16_t band) {
  std::vector<std::string> why;
  if (band < 0 || band >= kBandCodes) {
    why.push_back(Place("band code %d", band));
    return why;  // nothing else is read
  }
  if (!otherData) return why;
  // Memory channels in use by their bit, the VFOs always: with both
  // frequencies of decimal digits, a signed word whose high byte is 128 or
  // more.
  for (int32_t n = 0; n < kChannelRecordCount; ++n) {
    if (n < kChannelCount && !Bit(kChannelBitmap, n)) continue;
    const int32_t at = ChannelAddress(n);
    if (!IsBcd(at, 4) || !IsBcd(at + 4, 4)) continue;
    for (int32_t high : {13, 15, 17})
      if (ImageByte(at + high) > kMaxSignedHigh)
        why.push_back(Place("channel %d: a signed word's high byte above 127", n));
  }
  // Radio IDs by their bit (Brenlow reads the first alone): an ID of digits.
  for (int32_t i = 0; i < (brenlow ? 1 : kRadioIdCount); ++i)
    if (Bit(kRadioIdBitmap, i) && !IsBcd(kRadioIdBase + kRadioIdSize * i, 4))
      why.push_back(Place("radio ID %d: an ID digit above 9", i));
  // Contacts in use: a directory entry below 2^31 and the position's bit
  // clear; an ID of digits.
  for (int32_t p = 0; p < kContactCount; ++p) {
    if (ImageByte(kContactDirectory + kContactDirectoryEntrySize * p + 3) > 0x7F ||
        Bit(kContactBitmap, p))
      continue;
    if (!IsBcd(ContactAddress(p) + 35, 4))
      why.push_back(Place("contact %d: an ID digit above 9", p));
  }
  // Preset messages marked used (0): a code of digits.
  for (int32_t j = 0; j < kPresetMessageCount; ++j)
    if (ImageByte(kPresetUsedFlags + j) == 0 &&
        !IsBcd(kPresetIndexBase + kPresetIndexSize * j + 12, 4))
      why.push_back(Place("preset message %d: a code digit above 9", j));
  if (AprsIdBeyond31Bits()) why.push_back("the APRS ID reads as a number beyond 31 bits");
  for (int32_t d = 0; d < 16; ++d)
    if (ImageByte(kTone5UserStandard + 2 * d + 1) > kMaxSignedHigh)
      why.push_back(Place("5-tone user standard word %d above 15 bits", d + 1));
  for (int32_t high : {0x07, 0x0F})
    if (ImageByte(kAlarmSettings + high) > kMaxSignedHigh)
      why.push_back("an alarm channel word above 15 bits");
  if (!IsBcd(kAlarmCallContact + 35, 4)) why.push_back("the alarm call's ID digit above 9");
  return why;
}

}  // namespace fuzz
