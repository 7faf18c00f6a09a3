#pragma once

// The engine that turns another model's data into a standard tree. A
// converter is a description, written as tables: the top-level nodes in order,
// each group with the parts below it, each part naming where its data lies
// in the source and which vocabulary table writes its fields. The engine
// walks the description once over any source (a sister model's image, another
// edition's data set): it only reads the source and only adds to the tree.
//
// Nodes always go to the end of their parent: the first child with "Child",
// every later one with "Last" after the sibling added before it (so the field
// after a count node or a block is added relative to that node).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "sistermodels/std_tree.h"
#include "sistermodels/std_vocabulary.h"

namespace sistermodels {

// Finds a part's data from the data of the part around it.
using StdLocate = const void* (*)(const void* object);

enum class StdPartKind : uint8_t {
  Value,     // a top-level node whose value is text(object)
  Group,     // a top-level node with an empty value and the parts below it
  Fields,    // the record's fields, one node each in table order
  Records,   // one record node per record of a table, its index as value, the parts below
  Block,     // a node with an empty value and the parts below it
  Elements,  // one node per element of an array, keyed by `key` or by the element's index
  Inline,    // the parts of another list, in place
};

// Which records of a table the converter writes.
enum class StdPick : uint8_t {
  All,
  UsedOnly,  // records whose Valid, a signed 16-bit value, is above 0
};

struct StdPart {
  StdPartKind kind = StdPartKind::Fields;
  const char* key = nullptr;
  // The part's data: locate(object) when given, else object + offset.
  StdLocate locate = nullptr;
  uint32_t offset = 0;
  // Fields: the record's table and how many of its first fields (0: all).
  const StdVocabulary& (*fields)() = nullptr;
  uint16_t fieldCount = 0;
  // Group, Records, Block, Inline: the parts below each node (or in place).
  const StdPart* parts = nullptr;
  uint16_t partCount = 0;
  // Records and Elements: how many, and the bytes from one to the next.
  int32_t count = 0;
  uint32_t stride = 0;
  // Records: the index the first record shows (tables counted from 1 show 1).
  int32_t firstIndex = 0;
  StdPick pick = StdPick::All;
  uint32_t validOffset = 0;  // UsedOnly: where Valid lies in a record
  // Elements: the element's form.
  StdForm form = StdForm::Int16;
  StdStore store = StdStore::I16;
  // Value: the node's value.
  std::string (*text)(const void* object) = nullptr;

  std::span<const StdPart> Parts() const { return {parts, partCount}; }
};

// How a conversion ended. A member count above its member array, or of
// -32768, stops it before any element beyond the array is read; so does a
// tree that cannot grow. The tree is then incomplete and must not be applied.
struct StdConvertResult {
  bool ok = true;
  // Where it stopped: the keys down to the failing node, records with their
  // index, e.g. "Zones/Zone[3]/CHs 251".
  std::string where;
};

// Empties the tree and writes the source into it by the description.
StdConvertResult ConvertToStdTree(StdTree& tree, std::span<const StdPart> top, const void* source);

// The key of programmable-key entry 0 to 9; any other index gives the empty text.
constexpr const char* PfKeyName(int32_t index) {
  constexpr const char* kKeys[] = {"PF1_S", "PF2_S", "PF3_S", "P1_S", "P2_S",
                                   "PF1_L", "PF2_L", "PF3_L", "P1_L", "P2_L"};
  return index >= 0 && index < 10 ? kKeys[index] : "";
}

// Building the description tables.
namespace stdpart {

template <size_t N>
constexpr StdPart Group(const char* key, StdLocate at, const StdPart (&parts)[N]) {
  return {.kind = StdPartKind::Group,
          .key = key,
          .locate = at,
          .parts = parts,
          .partCount = static_cast<uint16_t>(N)};
}

constexpr StdPart Value(const char* key, std::string (*text)(const void*)) {
  return {.kind = StdPartKind::Value, .key = key, .text = text};
}

// The first `count` fields of the table (all when 0), of the record at the
// offset or where `at` finds it.
constexpr StdPart Fields(const StdVocabulary& (*fields)(), uint16_t count = 0) {
  return {.kind = StdPartKind::Fields, .fields = fields, .fieldCount = count};
}
constexpr StdPart FieldsAt(StdLocate at, const StdVocabulary& (*fields)()) {
  return {.kind = StdPartKind::Fields, .locate = at, .fields = fields};
}

template <typename Record, size_t N>
constexpr StdPart Records(const char* key, size_t offset, int32_t count, int32_t firstIndex,
                          const StdPart (&parts)[N]) {
  return {.kind = StdPartKind::Records,
          .key = key,
          .offset = static_cast<uint32_t>(offset),
          .parts = parts,
          .partCount = static_cast<uint16_t>(N),
          .count = count,
          .stride = static_cast<uint32_t>(sizeof(Record)),
          .firstIndex = firstIndex};
}

// The records in use of a table that starts at the part's object.
template <typename Record, size_t N>
constexpr StdPart UsedRecords(const char* key, int32_t count, size_t validOffset,
                              const StdPart (&parts)[N]) {
  StdPart p = Records<Record>(key, 0, count, 0, parts);
  p.pick = StdPick::UsedOnly;
  p.validOffset = static_cast<uint32_t>(validOffset);
  return p;
}

template <size_t N>
constexpr StdPart Block(const char* key, size_t offset, const StdPart (&parts)[N]) {
  return {.kind = StdPartKind::Block,
          .key = key,
          .offset = static_cast<uint32_t>(offset),
          .parts = parts,
          .partCount = static_cast<uint16_t>(N)};
}

// Elements of type T; a null key keys each by its index.
template <typename T>
constexpr StdPart Elements(const char* key, size_t offset, int32_t count, StdForm form) {
  return {.kind = StdPartKind::Elements,
          .key = key,
          .offset = static_cast<uint32_t>(offset),
          .count = count,
          .stride = static_cast<uint32_t>(sizeof(T)),
          .form = form,
          .store = vocab_detail::StoreOf<T>()};
}

template <size_t N>
constexpr StdPart Inline(const StdPart (&parts)[N]) {
  return {.kind = StdPartKind::Inline, .parts = parts, .partCount = static_cast<uint16_t>(N)};
}

// A member of the object, for `locate`.
template <typename C, typename T, T C::*M>
const void* MemberOf(const void* object) {
  return &(static_cast<const C*>(object)->*M);
}
// A base-class part of the object, for records made of parts.
template <typename Derived, typename Base>
const void* BaseOf(const void* object) {
  return static_cast<const Base*>(static_cast<const Derived*>(object));
}

}  // namespace stdpart

#define STD_MEMBER_OF(C, m) (&::sistermodels::stdpart::MemberOf<C, decltype(C::m), &C::m>)

}  // namespace sistermodels
