#pragma once

// The vocabulary of the standard tree, written once as data: per record kind,
// the keys in record order, each with its value form and the record member it
// fills. The appliers that write a tree into this model's tables and the
// converters that build trees read the same tables.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/data_set.h"
#include "sistermodels/std_values.h"

namespace sistermodels {

// How a member holds its value.
enum class StdStore : uint8_t { None, U8, I16, I32, F32, F64, Text };

class StdVocabulary;

// One member list of a count node: the members are the count node's children
// with this key, stored one after another from `offset`.
struct StdMembers {
  const char* key;
  StdForm form;
  StdStore store;
  uint8_t size;       // bytes of one slot
  uint32_t offset;    // of the first slot in the record
  uint16_t capacity;  // slots
};

struct StdField {
  const char* key;
  StdForm form;
  StdStore store;
  uint16_t width;   // bytes of the member: n of Text(n)
  uint32_t offset;  // of the member in the record
  // A second key for a member that another entry also fills ("UncodeTones"
  // for the 7-character own code): read, never written.
  bool alias = false;
  const StdVocabulary* block = nullptr;  // Block: the sub-record's fields
  std::span<const StdMembers> members;   // Count: the member lists
  // Forms that only converters of other models' images write, never read:
  // a bit field of a byte member (bitCount bits from bitShift, as an unsigned
  // number), or a fixed text written exactly as stored, blanks and NULs too.
  uint8_t bitShift = 0;
  uint8_t bitCount = 0;
  bool raw = false;
};

// The fields of one record kind, found by interned key id.
class StdVocabulary {
 public:
  constexpr explicit StdVocabulary(std::span<const StdField> fields) : fields_(fields) {}
  std::span<const StdField> Fields() const { return fields_; }
  // The entry of the key, nullptr for a key the record does not know.
  const StdField* Find(uint32_t keyId) const;

 private:
  std::span<const StdField> fields_;
  mutable std::vector<int16_t> byKey_;  // entry of each key id; built on first use
};

// Reads the value in the form and stores it in the member at `at`; false when
// the value cannot be read in the form (nothing is stored then).
bool StoreStdValue(void* at, StdForm form, StdStore store, uint16_t width, std::string_view value);
// The value text of the member at `at` in the form.
std::string StdValueText(const void* at, StdForm form, StdStore store, uint16_t width);
// The value text of a field of the record: its member in the field's form,
// its bit field, or its raw text.
std::string StdFieldText(const StdField& field, const void* record);

// The record vocabularies, keys in record order.
namespace vocab {
// "5Tone" settings; "InfoCode" decode codes; "InfoStart", "InfoEnd" and "Info" codes.
const StdVocabulary& Tone5();
const StdVocabulary& Tone5Decode();
const StdVocabulary& Tone5Code();
// "DTMF" settings; "EncInfo", "EncStart", "EncEnd", "Kill", "Stun" codes.
const StdVocabulary& Dtmf();
const StdVocabulary& DtmfCode();
// "2Tone" settings; "Inf" codes.
const StdVocabulary& Tone2();
const StdVocabulary& Tone2Code();
// "Option": the general options, then the power-on channels, then the four
// auto-repeater limits (elements of DataSet::AutoRepFreq), in that order.
const StdVocabulary& Option();
const StdVocabulary& OptionPowerOn();
const StdVocabulary& OptionAutoRepFreq();
const StdVocabulary& Alert();
// "OneKey" records "Q_Call", "S_Content", "OneKeys".
const StdVocabulary& QuickCall();
const StdVocabulary& StatusMessage();
const StdVocabulary& OneKeyEntry();
const StdVocabulary& Aprs();
// "Opt_ToneTip" records "S", "E", "O".
const StdVocabulary& ToneTip();
// List records.
const StdVocabulary& Channel();
const StdVocabulary& RadioId();
const StdVocabulary& Zone();
const StdVocabulary& Scan();
const StdVocabulary& ScanSet();
const StdVocabulary& AddressBook();
const StdVocabulary& Contact();
const StdVocabulary& PresetSms();
const StdVocabulary& Fm();
const StdVocabulary& GroupList();
const StdVocabulary& EncryptionKey();
const StdVocabulary& Tone2Decode();
}  // namespace vocab

// Record nodes of the settings groups: key and index range.
struct StdRecordRange {
  const char* key;
  int32_t first;
  int32_t last;
};
inline constexpr StdRecordRange kStd5ToneDecodes{"InfoCode", 1, 16};
inline constexpr StdRecordRange kStd5ToneCodes{"Info", 1, 100};
inline constexpr StdRecordRange kStdDtmfCodes{"EncInfo", 0, 15};
inline constexpr StdRecordRange kStd2ToneCodes{"Inf", 1, 24};
inline constexpr StdRecordRange kStdQuickCalls{"Q_Call", 0, 3};
inline constexpr StdRecordRange kStdStatusMessages{"S_Content", 0, 31};
inline constexpr StdRecordRange kStdOneKeys{"OneKeys", 0, 17};
inline constexpr int32_t kStdToneTipLast = 4;      // "S", "E", "O": 0 to 4
inline constexpr int32_t kStdAutoRepFreqLast = 3;  // group "AutoRepFreq": "0" to "3"
// "DefineTS": its "Code" children fill the user tones 0 to 15.
inline constexpr int32_t kStdDefineTsSlots = 16;

// A list group: its record key, index range and where its records live.
struct StdListGroup {
  const char* groupKey;
  // nullptr: the children are indexed value nodes (key = index, value = Double).
  const char* recordKey;
  const StdVocabulary* fields;
  int32_t count;  // records 0 to count - 1
  // Every record's Valid is set to 0 before the children are applied.
  bool reset;
  uint32_t validOffset;
  uint32_t stride;  // bytes from one record to the next
  void* (*records)(model::DataSet&);
};

// The list groups in the order of the top-level keys.
std::span<const StdListGroup> StdListGroups();
// The list group of a top-level key id; nullptr for any other key.
const StdListGroup* FindStdListGroup(uint32_t keyId);

namespace vocab_detail {

template <typename T>
consteval StdStore StoreOf() {
  if constexpr (std::is_same_v<T, uint8_t>) return StdStore::U8;
  if constexpr (std::is_same_v<T, int16_t>) return StdStore::I16;
  if constexpr (std::is_same_v<T, int32_t>) return StdStore::I32;
  if constexpr (std::is_same_v<T, float>) return StdStore::F32;
  if constexpr (std::is_same_v<T, double>) return StdStore::F64;
  if constexpr (std::is_array_v<T> && std::is_same_v<std::remove_extent_t<T>, char>)
    return StdStore::Text;
  return StdStore::None;
}

// Whether a member can hold every value of the form.
constexpr bool Holds(StdForm form, StdStore store) {
  switch (form) {
    case StdForm::Byte:
      return store == StdStore::U8 || store == StdStore::I16 || store == StdStore::I32;
    case StdForm::Int16:
      return store == StdStore::I16 || store == StdStore::I32;
    case StdForm::Int32:
    case StdForm::Index:
      return store == StdStore::I32;
    case StdForm::Double:
      return store == StdStore::F64;
    case StdForm::Single:
      return store == StdStore::F32;
    case StdForm::Text:
      return store == StdStore::Text;
    case StdForm::Block:
    case StdForm::Count:
      return false;
  }
  return false;
}

// Reaching this while a table is built at compile time stops the build: the
// form does not fit the member, or a text's width is not the member's.
void FormDoesNotFitMember();

// The entry of a member; only ever evaluated at compile time, through the
// consteval makers below (which call it rather than one another, as some
// compilers refuse one consteval function calling another with its arguments).
template <typename T>
constexpr StdField CheckedField(const char* key, StdForm form, size_t offset, size_t textWidth,
                                bool alias) {
  constexpr StdStore store = StoreOf<T>();
  if (!Holds(form, store) || (form == StdForm::Text) != (textWidth != 0) ||
      (textWidth != 0 && textWidth != sizeof(T)))
    FormDoesNotFitMember();
  return StdField{.key = key,
                  .form = form,
                  .store = store,
                  .width = static_cast<uint16_t>(sizeof(T)),
                  .offset = static_cast<uint32_t>(offset),
                  .alias = alias,
                  .block = nullptr,
                  .members = {}};
}

template <typename T>
consteval StdField Field(const char* key, StdForm form, size_t offset, size_t textWidth = 0,
                         bool alias = false) {
  return CheckedField<T>(key, form, offset, textWidth, alias);
}

template <typename T>
consteval StdField BitField(const char* key, size_t offset, int shift, int count) {
  if (!std::is_same_v<T, uint8_t> || shift < 0 || count < 1 || shift + count > 8)
    FormDoesNotFitMember();
  StdField f = CheckedField<T>(key, StdForm::Byte, offset, 0, false);
  f.bitShift = static_cast<uint8_t>(shift);
  f.bitCount = static_cast<uint8_t>(count);
  return f;
}

template <typename T>
consteval StdField RawText(const char* key, size_t offset, size_t width) {
  StdField f = CheckedField<T>(key, StdForm::Text, offset, width, false);
  f.raw = true;
  return f;
}

template <typename T>
consteval StdMembers Members(const char* key, StdForm form, size_t offset, size_t capacity) {
  using E = std::remove_cvref_t<decltype(std::declval<T&>()[0])>;
  constexpr StdStore store = StoreOf<E>();
  if (!Holds(form, store) || capacity != std::tuple_size_v<T>) FormDoesNotFitMember();
  return StdMembers{key,
                    form,
                    store,
                    static_cast<uint8_t>(sizeof(E)),
                    static_cast<uint32_t>(offset),
                    static_cast<uint16_t>(capacity)};
}

template <typename M>
using MemberType = std::remove_cvref_t<M>;

}  // namespace vocab_detail

// Table entries. The key is the member's name unless given.
#define STD_FIELD(S, m, form)                                                    \
  ::sistermodels::vocab_detail::Field<                                           \
      ::sistermodels::vocab_detail::MemberType<decltype(std::declval<S&>().m)>>( \
      #m, ::sistermodels::StdForm::form, offsetof(S, m))
#define STD_FIELD_AS(key, S, m, form)                                            \
  ::sistermodels::vocab_detail::Field<                                           \
      ::sistermodels::vocab_detail::MemberType<decltype(std::declval<S&>().m)>>( \
      key, ::sistermodels::StdForm::form, offsetof(S, m))
#define STD_FIELD_ALIAS(key, S, m, form)                                         \
  ::sistermodels::vocab_detail::Field<                                           \
      ::sistermodels::vocab_detail::MemberType<decltype(std::declval<S&>().m)>>( \
      key, ::sistermodels::StdForm::form, offsetof(S, m), 0, true)
#define STD_TEXT(S, m, n)                                                        \
  ::sistermodels::vocab_detail::Field<                                           \
      ::sistermodels::vocab_detail::MemberType<decltype(std::declval<S&>().m)>>( \
      #m, ::sistermodels::StdForm::Text, offsetof(S, m), n)
#define STD_TEXT_ALIAS(key, S, m, n)                                             \
  ::sistermodels::vocab_detail::Field<                                           \
      ::sistermodels::vocab_detail::MemberType<decltype(std::declval<S&>().m)>>( \
      key, ::sistermodels::StdForm::Text, offsetof(S, m), n, true)
// Converters only: `count` bits of a byte member from bit `shift`, and a
// fixed text of n bytes written exactly as stored.
#define STD_BITS(key, S, m, shift, count)                                        \
  ::sistermodels::vocab_detail::BitField<                                        \
      ::sistermodels::vocab_detail::MemberType<decltype(std::declval<S&>().m)>>( \
      key, offsetof(S, m), shift, count)
#define STD_RAW(S, m, n)                                                            \
  ::sistermodels::vocab_detail::RawText<                                            \
      ::sistermodels::vocab_detail::MemberType<decltype(std::declval<S&>().m)>>(#m, \
                                                                                offsetof(S, m), n)
#define STD_MEMBERS(S, m, form, capacity)                                        \
  ::sistermodels::vocab_detail::Members<                                         \
      ::sistermodels::vocab_detail::MemberType<decltype(std::declval<S&>().m)>>( \
      #m, ::sistermodels::StdForm::form, offsetof(S, m), capacity)

}  // namespace sistermodels
