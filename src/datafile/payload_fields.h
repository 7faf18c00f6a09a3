#pragma once

// Runs of payload fields described as tables: each entry names a record
// member, its payload form and the version that added it. One engine writes a
// run and one reads it, so writer and reader cannot disagree on a run's order
// or forms. Members of a version a file predates are not read; they take the
// entry's older value instead.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>

namespace datafile {

class FileData;

// The current version and the versions that added fields or sections.
inline constexpr int kPayloadVersionCurrent = 1243;
inline constexpr int kPayloadVersionOldest = 1231;
inline constexpr int kAddedCallSignRedDis = 1232;
inline constexpr int kAddedMeasurePeriod = 1233;
inline constexpr int kAddedMenuDisWorkContact = 1234;
inline constexpr int kAddedMyFriend = 1234;
inline constexpr int kAddedSevenDigitOwnCode = 1235;
inline constexpr int kAddedLinkMeasure = 1235;
inline constexpr int kAddedKeyVoiceSet = 1235;  // and the five fields after it
inline constexpr int kAddedForcedLock = 1236;   // and SmsFormat
inline constexpr int kAddedSimplex = 1237;
inline constexpr int kAddedAutoRepFreq = 1238;
inline constexpr int kAddedAutoRepeaterB = 1239;
inline constexpr int kAddedBookOwnId = 1240;
inline constexpr int kAddedDigiAprs = 1241;  // channel fields, APRS, power-on channels
inline constexpr int kAddedContactsPacked = 1242;
inline constexpr int kAddedLastHeardChanSet = 1243;
// Marks the one member read unless the tag is exactly "V1230".
inline constexpr int kAbsentInV1230 = -1;
// Marks the members of APRS, a section that each edition added in a version
// of its own (PayloadVersion::aprsAddedIn).
inline constexpr int kAddedAprsOfEdition = -2;

// The version of a payload: the number after "V" in its container tag, and
// the versions in which the payload's edition added the sections that both
// editions carry but added in different versions.
struct PayloadVersion {
  int number = kPayloadVersionCurrent;
  // The tag is exactly "V1230" (the one tag whose payload lacks CallModeDisKind).
  bool isV1230 = false;
  int autoRepFreqAddedIn = kAddedAutoRepFreq;
  int aprsAddedIn = kAddedDigiAprs;

  bool Has(int addedIn) const { return number >= addedIn; }
};

struct PayloadField {
  enum class Form : uint8_t { B, I2, L, D, T, Z };
  enum class Member : uint8_t { U8, I16, I32, F32, F64, Text };
  Form form;
  Member member;
  uint8_t width;  // n of Ln, D(n,k) and T(n); m of Z(m)
  uint8_t scale;  // k of D(n,k)
  uint32_t offset;
  uint16_t memberSize;
  int16_t addedIn;     // 0: in every version; kAbsentInV1230: see above
  int32_t olderValue;  // stored when the file predates the member
  const char* name;
};

template <typename T>
constexpr PayloadField::Member PayloadMemberOf() {
  using M = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<M, uint8_t>) return PayloadField::Member::U8;
  if constexpr (std::is_same_v<M, int16_t>) return PayloadField::Member::I16;
  if constexpr (std::is_same_v<M, int32_t>) return PayloadField::Member::I32;
  if constexpr (std::is_same_v<M, float>) return PayloadField::Member::F32;
  if constexpr (std::is_same_v<M, double>) return PayloadField::Member::F64;
  static_assert(std::is_same_v<M, uint8_t> || std::is_same_v<M, int16_t> ||
                    std::is_same_v<M, int32_t> || std::is_same_v<M, float> ||
                    std::is_same_v<M, double> ||
                    (std::is_array_v<M> && std::is_same_v<std::remove_extent_t<M>, char>),
                "unsupported payload member type");
  return PayloadField::Member::Text;
}

// One table entry: PAYLOAD_FIELD(Record, member, form, width, scale, addedIn, olderValue).
#define PAYLOAD_FIELD(S, m, form, width, scale, added, older)                        \
  ::datafile::PayloadField {                                                         \
    ::datafile::PayloadField::Form::form,                                            \
        ::datafile::PayloadMemberOf<decltype(std::declval<S&>().m)>(), width, scale, \
        static_cast<uint32_t>(offsetof(S, m)),                                       \
        static_cast<uint16_t>(sizeof(std::declval<S&>().m)), added, older, #m        \
  }
#define PAYLOAD_B(S, m) PAYLOAD_FIELD(S, m, B, 1, 0, 0, 0)
#define PAYLOAD_I2(S, m) PAYLOAD_FIELD(S, m, I2, 2, 0, 0, 0)
#define PAYLOAD_L(S, m, n) PAYLOAD_FIELD(S, m, L, n, 0, 0, 0)
#define PAYLOAD_D(S, m, n, k) PAYLOAD_FIELD(S, m, D, n, k, 0, 0)
#define PAYLOAD_T(S, m, n) PAYLOAD_FIELD(S, m, T, n, 0, 0, 0)
#define PAYLOAD_Z(S, m, size) PAYLOAD_FIELD(S, m, Z, size, 0, 0, 0)
// A B member added in a later version, with the value older files give it.
#define PAYLOAD_B_SINCE(S, m, added, older) PAYLOAD_FIELD(S, m, B, 1, 0, added, older)

// Writes the run's members of the record that the version carries.
void PutPayloadFields(FileData& payload, const void* record, std::span<const PayloadField> fields,
                      const PayloadVersion& version);
// Reads the run into the record; members the version lacks take their older value.
void GetPayloadFields(FileData& payload, void* record, std::span<const PayloadField> fields,
                      const PayloadVersion& version);

// Whether the record's member holds a value the field's form can write as it
// is: I2 from -255 to 32767, Ln from 0 to the largest n-byte value, D(n,k) a
// finite value whose 10^k multiple, rounded, is such an Ln value. B (any
// integer becomes a byte) and the text forms hold every value.
bool PayloadFieldFits(const void* record, const PayloadField& field);
// Copies the field's member from another record of the same type.
void CopyPayloadMember(void* record, const void* from, const PayloadField& field);

// The runs of the current layout, in payload order.
namespace payload_runs {
std::span<const PayloadField> Header();
std::span<const PayloadField> Tone5Head();  // before the own code
std::span<const PayloadField> Tone5Tail();  // after the own code, up to the decode codes
std::span<const PayloadField> Tone5InfoCodeEntry();
std::span<const PayloadField> Tone5InfoEntry();
std::span<const PayloadField> DtmfCodeEntry();
std::span<const PayloadField> DtmfTail();
std::span<const PayloadField> Tone2Head();
std::span<const PayloadField> Tone2Entry();
std::span<const PayloadField> OptionFirstBlock();
std::span<const PayloadField> Alert();
std::span<const PayloadField> StatusMessageEntry();
std::span<const PayloadField> OneKeyEntry();
std::span<const PayloadField> ChannelEntry();
std::span<const PayloadField> RadioIdEntry();
std::span<const PayloadField> ScanListHead();  // name and scan settings
std::span<const PayloadField> CountedContactEntry();
std::span<const PayloadField> PresetSmsEntry();
std::span<const PayloadField> FmEntry();
std::span<const PayloadField> EncryptionKeyEntry();
std::span<const PayloadField> Tone2DecodeEntry();
std::span<const PayloadField> ToneTipEntry();
std::span<const PayloadField> OptionSecondBlock();
std::span<const PayloadField> Aprs();
std::span<const PayloadField> PowerOnChannel();
}  // namespace payload_runs

}  // namespace datafile
