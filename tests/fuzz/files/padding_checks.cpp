/*
 * Walks the text fields of an opened data set and returns the first complaint PaddingDifference
 * makes about one, or an empty string when there is none. A field is found by its key's offset
 * inside a record and compared with the same bytes in `before`, so only text that differs between
 * the two sets is judged. Single header records go first, then the header's row arrays, then the
 * lists from importkeys, all ending in RecordPadding.
 */
#include "fuzz/files/padding_checks.h"

#include <cstring>
#include <span>
#include <string_view>

#include "fuzz/common/text_padding.h"
#include "fuzz/files/import_keys.h"
#include "model/settings_records.h"

namespace fuzz {

namespace {

// The texts among `keys` of one record, at `record` in both sets; of those
// `only` names alone, when given.
std::string RecordPadding(const std::string& where, std::span<const importkeys::Key> keys,
                          const void* opened, const void* before, const TextNames* only) {
  for (const importkeys::Key& k : keys) {
    if (k.held != importkeys::Held::Text) continue;
    // The filter matches the full name including any row index, such as "DTMF.EncInfo[2]."
    // followed by the key, so a name without its index selects nothing there.
    if (only && !only->count(where + "." + k.key)) continue;
    const char* field = static_cast<const char*>(opened) + k.offset;
    // The explicit width keeps 0 bytes inside the view; building it from the pointer alone would
    // stop at the first one and hide the padding.
    const std::string_view text(field, k.width);
    // Unchanged, or all 0 bytes: a field the reader cleared and no text filled
    // (what an older version does not carry).
    if (std::memcmp(field, static_cast<const char*>(before) + k.offset, k.width) == 0 ||
        text.find_first_not_of('\0') == std::string_view::npos)
      continue;
    if (std::string d = PaddingDifference(where + "." + k.key, text); !d.empty()) return d;
  }
  return {};
}

template <typename Rows>
std::string RowsPadding(const char* name, std::span<const importkeys::Key> keys, const Rows& opened,
                        const Rows& before, const TextNames* only) {
  // `before` is indexed by the size of `opened`, so it must have at least as many rows.
  for (size_t i = 0; i < opened.size(); ++i)
    if (std::string d = RecordPadding(std::string(name) + "[" + std::to_string(i) + "]", keys,
                                      &opened[i], &before[i], only);
        !d.empty())
      return d;
  return {};
}

}  // namespace

std::string OpenedTextPadding(const model::DataSet& opened, const model::DataSet& before,
                              const TextNames* only) {
  namespace k = importkeys;
  const model::FileHeader& o = opened.Header;
  const model::FileHeader& b = before.Header;
  // The record types differ, hence the untyped pointers; nothing checks that `keys` describes the
  // record they point to, so each entry must pair them correctly.
  struct One {
    const char* name;
    std::span<const k::Key> keys;
    const void* opened;
    const void* before;
  };
  const One settings[] = {
      {"Tone5", k::Tone5(), &o.Tone5, &b.Tone5},
      {"Tone5.InfoStart", k::Tone5Code(), &o.Tone5.InfoStart, &b.Tone5.InfoStart},
      {"Tone5.InfoEnd", k::Tone5Code(), &o.Tone5.InfoEnd, &b.Tone5.InfoEnd},
      {"DTMF", k::Dtmf(), &o.DTMF, &b.DTMF},
      {"DTMF.EncStart", k::DtmfCode(), &o.DTMF.EncStart, &b.DTMF.EncStart},
      {"DTMF.EncEnd", k::DtmfCode(), &o.DTMF.EncEnd, &b.DTMF.EncEnd},
      {"DTMF.Kill", k::DtmfCode(), &o.DTMF.Kill, &b.DTMF.Kill},
      {"DTMF.Stun", k::DtmfCode(), &o.DTMF.Stun, &b.DTMF.Stun},
      {"Option", k::Option(), &o.Option, &b.Option},
  };
  for (const One& s : settings)
    if (std::string d = RecordPadding(s.name, s.keys, s.opened, s.before, only); !d.empty())
      return d;
  // All five results are computed before the loop starts, and the first non-empty one in this
  // order is returned.
  for (std::string d :
       {RowsPadding("Tone5.InfoCode", k::Tone5Decode(), o.Tone5.InfoCode, b.Tone5.InfoCode, only),
        RowsPadding("Tone5.Info", k::Tone5Code(), o.Tone5.Info, b.Tone5.Info, only),
        RowsPadding("DTMF.EncInfo", k::DtmfCode(), o.DTMF.EncInfo, b.DTMF.EncInfo, only),
        RowsPadding("Tone2.Inf", k::Tone2Code(), o.Tone2.Inf, b.Tone2.Inf, only),
        RowsPadding("OneKey.S_Content", k::StatusMessage(), o.OneKey.S_Content, b.OneKey.S_Content,
                    only)})
    if (!d.empty()) return d;
  for (const k::List& list : k::Lists()) {
    const char* rows = list.records(opened);
    const char* held = list.records(before);
    for (int32_t i = 0; i < list.rows; ++i) {
      // Rows are addressed in bytes: with a stride of 40, row 3 starts at byte 120 in both sets.
      const size_t at = static_cast<size_t>(i) * list.stride;
      if (std::string d = RecordPadding(std::string(list.group) + "[" + std::to_string(i) + "]",
                                        list.keys, rows + at, held + at, only);
          !d.empty())
        return d;
    }
  }
  return {};
}

}  // namespace fuzz
