#pragma once

// What the radio's image can hold of each field of the records the data files
// carry, by the check's own table: the ranges the open brings a value into
// (naming it), the codes' digits, and the keys whose misfit takes a record
// out of use. The import checks excuse a corrected value by it, and the
// boundary seeds put each field at the ends of its range and one past them.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/record_parts.h"

namespace fuzz::limits {

using model::RecordPart;

// What the radio's image can hold of a field, as the open brings a value into
// range: a whole number or real from `low` to `high`; or, for a code, a text
// of the characters `digits`, its length bound by the record's field
// `countField` as `counted` says (a number may be bound by another field too).
// A key (`leavesUse`) that the image cannot
// hold takes its record out of use. The fields are keyed without their group
// or member number ("Scn_PriorityCH1", "CH_Index").
enum class Counted : uint8_t {
  kWhole,   // every character a digit, the count ignored
  kAtMost,  // every character a digit, no more than the count
  kLeast,   // every character a digit, at least the count (up to `high`) less
            // the one "0" the write appends to a code one short
  kPrefix,  // the first `count` characters (of those there are) digits, the rest as they are
  kFilled,  // the first `count` characters all there and digits, the rest as they are
  // The first `count` characters (at most `high`) digits, at least `count`
  // less one of them there (the write appends one "0" to a code one short),
  // the rest as they are.
  kPadded,
  // Of a number: at most as many as the characters of the text `countField`.
  kWithinText,
  // Of a number: 0 unless the number `countField` is 0.
  kZeroUnlessOther,
};
struct Limit {
  RecordPart part;
  const char* field;
  double low = 0;
  double high = 0;
  bool leavesUse = false;
  const char* digits = nullptr;
  const char* countField = nullptr;
  Counted counted = Counted::kWhole;
  // The key the limit holds for, where the message names the record that
  // holds it instead ("Code" of the DTMF code "Kill").
  const char* key = nullptr;
  const char* Key() const { return key ? key : field; }
};

// Every field's limit, by part.
std::span<const Limit> Limits();

// The field a key names: "ScanSet.Scn_Mode" names Scn_Mode, "CH_Index[3]"
// CH_Index.
std::string_view FieldOfKey(std::string_view key);

// The value of another field of a value's record (nullopt: the record has none).
using OtherField = std::function<std::optional<std::string>(const char* key)>;

// Whether a value lies outside what the radio holds; `count` gives the value
// of another field of its record.
bool Outside(const Limit& l, std::string_view text, const OtherField& count);

}  // namespace fuzz::limits
