/*
 * Moves values in and out of raw records through run entries, which give each member's name,
 * offset, type and width. A copy turns the entries' names into keys, takes the first source entry
 * whose key matches, and carries a number across as a double or a text as bytes. No state is kept
 * between calls, and each record must reach as far as its run's offsets.
 */
#include "fuzz/files/run_fields.h"

#include <cstdlib>
#include <cstring>

#include "datafile/file_data.h"
#include "model/field_bytes.h"
#include "sistermodels/std_converter.h"
#include "sistermodels/std_tree.h"
#include "sistermodels/std_values.h"

namespace fuzz {

namespace {

using model::LoadAs;
using model::StoreAs;

using datafile::PayloadField;

// A double holds every value of these member types exactly, so one return type serves them all. A
// text gives 0, so a caller must tell texts apart first.
double NumberOf(const PayloadField& f, const char* at) {
  switch (f.member) {
    case PayloadField::Member::U8:
      return LoadAs<uint8_t>(at);
    case PayloadField::Member::I16:
      return LoadAs<int16_t>(at);
    case PayloadField::Member::I32:
      return LoadAs<int32_t>(at);
    case PayloadField::Member::F32:
      return LoadAs<float>(at);
    case PayloadField::Member::F64:
      return LoadAs<double>(at);
    case PayloadField::Member::Text:
      break;
  }
  return 0;
}

// Storing into a whole-number member drops the fraction (2.9 becomes 2), and the result must fit
// the member's type. A text member is left untouched.
void SetNumber(const PayloadField& f, char* at, double v) {
  switch (f.member) {
    case PayloadField::Member::U8:
      return StoreAs(at, static_cast<uint8_t>(v));
    case PayloadField::Member::I16:
      return StoreAs(at, static_cast<int16_t>(v));
    case PayloadField::Member::I32:
      return StoreAs(at, static_cast<int32_t>(v));
    case PayloadField::Member::F32:
      return StoreAs(at, static_cast<float>(v));
    case PayloadField::Member::F64:
      return StoreAs(at, v);
    case PayloadField::Member::Text:
      break;
  }
}

}  // namespace

std::string RunKey(std::string_view name) {
  const size_t open = name.find('[');
  if (open == std::string_view::npos) return std::string(name);
  // The part passed on still ends in "]", where atoi stops: "VfoScanFreq[2]" gives "2]", read as
  // 2.
  const int index = std::atoi(std::string(name.substr(open + 1)).c_str());
  const std::string_view base = name.substr(0, open);
  if (base == "PfKeys") return sistermodels::PfKeyName(index);
  return std::string(base) + std::to_string(index);
}

std::string RunMemberText(const PayloadField& f, const void* record) {
  const char* at = static_cast<const char*>(record) + f.offset;
  switch (f.member) {
    case PayloadField::Member::U8:
    case PayloadField::Member::I16:
    case PayloadField::Member::I32:
      return sistermodels::StdIntegerText(static_cast<int64_t>(NumberOf(f, at)));
    case PayloadField::Member::F32:
      // A float widened to double shows digits it never held (0.1 becomes 0.100000001490116),
      // hence the shorter digit count.
      return sistermodels::StdNumberText(NumberOf(f, at), sistermodels::kStdSingleDigits);
    case PayloadField::Member::F64:
      return sistermodels::StdNumberText(NumberOf(f, at));
    case PayloadField::Member::Text:
      return std::string(sistermodels::RTrimAtNullBytes(std::string_view(at, f.memberSize)));
  }
  return {};
}

void CopyRunMembersByKey(std::span<const PayloadField> to, void* record,
                         std::initializer_list<RunOver> from) {
  char* base = static_cast<char*>(record);
  for (const PayloadField& t : to) {
    const std::string key = RunKey(t.name);
    const PayloadField* found = nullptr;
    const char* at = nullptr;
    // Earlier runs win: once a key is found, later entries of the same key are passed over.
    for (const auto& [run, source] : from)
      for (const PayloadField& f : run)
        if (!found && RunKey(f.name) == key) {
          found = &f;
          at = static_cast<const char*>(source) + f.offset;
        }
    // Without a match the member keeps what the record already held.
    if (!found) continue;
    const bool text = t.member == PayloadField::Member::Text;
    // A key that is text on one side and a number on the other is not converted.
    if (text != (found->member == PayloadField::Member::Text)) continue;
    if (text)
      datafile::AssignFieldText(base + t.offset, t.memberSize, at,
                                datafile::FieldTextLength(at, found->memberSize));
    else
      SetNumber(t, base + t.offset, NumberOf(*found, at));
  }
}

}  // namespace fuzz
