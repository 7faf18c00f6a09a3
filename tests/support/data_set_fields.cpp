/*
 * Walks two data sets in step through the field tables of their stored forms, either to find the
 * first field that differs or to alter the fields of one set. EveryPart fixes the order of the
 * parts and hands each one to a visitor, Comparison or Change, which goes down from tables and
 * records to single fields and recurses into nested records. A visit that returns false ends the
 * walk: Comparison does so after storing its message, while Change returns true throughout and so
 * reaches each part. Paths are carried twice, without row numbers for matching the lost patterns
 * and with them for the message.
 */
#include "support/data_set_fields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <unordered_map>

#include "datafile/stored_records.h"
#include "model/record_layout.h"
#include "model/field_bytes.h"

namespace testsupport {

namespace {

using model::LoadAs;

using model::StoredField;
using model::StoredLayout;
using Kind = model::StoredField::Kind;

// Whether `text` matches `pattern`, in which "*" stands for any run of characters.
bool Glob(std::string_view pattern, std::string_view text) {
  // An exhausted pattern matches only an exhausted text, so a pattern has to cover the whole path:
  // "Header.Alert" does not match "Header.Alert.Tx_Time".
  if (pattern.empty()) return text.empty();
  if (pattern.front() == '*') {
    // Tries each length for the star, the empty run and the whole rest included. For "*.Reserve"
    // against "Zones.Reserve" the skips 0 to 4 fail, and skip 5 leaves ".Reserve", which matches.
    for (size_t skip = 0; skip <= text.size(); ++skip)
      if (Glob(pattern.substr(1), text.substr(skip))) return true;
    return false;
  }
  // The empty check has to come first, as front() of an empty view is undefined.
  return !text.empty() && pattern.front() == text.front() &&
         Glob(pattern.substr(1), text.substr(1));
}

// 17 significant digits tell any two different doubles apart, so two values that compare unequal
// never print alike. The longest result, with sign, point and a three-digit exponent, has 24
// characters and fits.
std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

// A fixed-width text as RTrimAtNull leaves it (trailing blanks removed, then
// cut before the first 0 byte), bytes other than printable ASCII as \xHH.
std::string Shown(const uint8_t* at, size_t width) {
  while (width > 0 && at[width - 1] == ' ') --width;
  std::string out = "\"";
  // Blanks go before the cut at 0, so blanks in front of a 0 byte stay: the four bytes 'A', ' ',
  // 0, ' ' lose only the last one and show as "A ".
  for (size_t i = 0; i < width && at[i] != 0; ++i) {
    // A quote inside the text is written as \x22, so it cannot be taken for the closing one.
    if (at[i] >= 0x20 && at[i] < 0x7F && at[i] != '"') {
      out += static_cast<char>(at[i]);
    } else {
      // Backslash, x, two digits and the terminating 0 fill the five bytes exactly.
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", at[i]);
      out += hex;
    }
  }
  return out + "\"";
}

// The in-use word of a record form, when it has one.
const StoredField* InUseWord(std::span<const StoredField> fields) {
  // Both the name and the 16-bit kind must fit, because Rows loads the word as int16_t. A form
  // without such a field gives null, and its rows are then compared whatever they hold.
  for (const StoredField& f : fields)
    if (f.kind == Kind::I16 && std::strcmp(f.name, "Valid") == 0) return &f;
  return nullptr;
}

std::string Row(const std::string& shown, size_t i) {
  return shown + "[" + std::to_string(i) + "]";
}

// One comparison: walks the forms' fields and keeps the first difference
// that is not a lost field.
class Comparison {
 public:
  // The patterns are a view, not a copy: the caller's array and strings must outlive this object.
  explicit Comparison(FieldPatterns lost) : lost_(lost) {}

  const std::string& Difference() const { return difference_; }

  // A record of the given form. `plain` names it without row numbers.
  bool Record(const uint8_t* a, const uint8_t* b, size_t size, std::span<const StoredField> fields,
              const std::string& plain, const std::string& shown) {
    // Equal bytes need no walk. Unequal ones prove nothing yet, as the difference may lie in a
    // gap, behind the end of a text or in a lost field, so the fields decide.
    if (std::memcmp(a, b, size) == 0) return true;
    // SameBytes comes first so that the two path strings are built only for a field whose bytes
    // differ, which matters over the many rows of a full-size set.
    for (const StoredField& f : fields)
      if (!SameBytes(a, b, f) && !Field(a, b, f, plain + "." + f.name, shown + "." + f.name))
        return false;
    return true;
  }

  // `count` records of the given form, `stride` bytes apart. Rows with an
  // in-use word hold nothing else while they are not in use.
  bool Rows(const uint8_t* a, const uint8_t* b, size_t count, size_t stride,
            std::span<const StoredField> fields, const std::string& plain,
            const std::string& shown) {
    // Asked before any row is looked at, so a table lost as a whole costs no comparison at all.
    if (EverythingLost(plain)) return true;
    // Mostly the whole table agrees: one comparison instead of one per row.
    if (std::memcmp(a, b, count * stride) == 0) return true;
    const StoredField* valid = InUseWord(fields);
    for (size_t i = 0; i < count; ++i) {
      const uint8_t* ra = a + i * stride;
      const uint8_t* rb = b + i * stride;
      // The stride doubles as the record's size here and in the call of Record below, so `stride`
      // bytes must be readable at the last row too.
      if (std::memcmp(ra, rb, stride) == 0) continue;
      if (valid) {
        const int16_t ua = LoadAs<int16_t>(ra + valid->memberOffset);
        const int16_t ub = LoadAs<int16_t>(rb + valid->memberOffset);
        // In use means above 0. The words 0 and -1 therefore agree, while 1 and 2 are both in use
        // and go on to Record, which reports the word as a plain number.
        if ((ua > 0) != (ub > 0)) {
          // With the in-use word lost, a row used on one side only is passed over as a whole,
          // since the other side has no data to compare with.
          if (Lost(plain + ".Valid")) continue;
          return Differs(Row(shown, i) + " in use " + std::to_string(ua) + " -> " +
                         std::to_string(ub));
        }
        // Past the check above both sides agree on being in use, so testing one of them is enough.
        if (ua <= 0) continue;
      }
      // Only the shown path gets the row number; `plain` stays the same for all rows, so one
      // pattern covers the column and Lost can answer from its memory.
      if (!Record(ra, rb, stride, fields, plain, Row(shown, i))) return false;
    }
    return true;
  }

  // A list table of the data set.
  template <typename T, size_t N>
  bool Table(const char* name, const std::array<T, N>& a, const std::array<T, N>& b,
             const StoredLayout& form) {
    // The arrays are read as raw bytes, so the form's member offsets must be those of T, with
    // sizeof(T) as the distance between rows.
    return Rows(reinterpret_cast<const uint8_t*>(a.data()),
                reinterpret_cast<const uint8_t*>(b.data()), N, sizeof(T), form.fields, name, name);
  }

  // A single record of the data set.
  template <typename T>
  bool Single(const char* name, const T& a, const T& b, const StoredLayout& form) {
    return Record(reinterpret_cast<const uint8_t*>(&a), reinterpret_cast<const uint8_t*>(&b),
                  sizeof(T), form.fields, name, name);
  }

  // A member of the data set that is no record: numbers or a text, as one field.
  template <typename T>
  bool Plain(const char* name, const T& a, const T& b, Kind kind) {
    // Describes the whole member as one field at offset 0 so that Field can treat it like any
    // other. A text counts as one element, its width being in `size`; numbers are counted by
    // width, so 32 bytes of F64 give 4. The size must fit 16 bits.
    const StoredField field{.kind = kind,
                            .offset = 0,
                            .size = static_cast<uint16_t>(sizeof(T)),
                            .memberOffset = 0,
                            .name = name,
                            .count = static_cast<uint16_t>(
                                kind == Kind::Text ? 1 : sizeof(T) / model::StoredKindWidth(kind))};
    return Field(reinterpret_cast<const uint8_t*>(&a), reinterpret_cast<const uint8_t*>(&b), field,
                 name, name);
  }

  // Returns false so that a caller can store the message and stop the walk in one return
  // statement.
  bool Differs(std::string what) {
    difference_ = std::move(what);
    return false;
  }

  // Remembered by path: a full-size set asks the same few paths for every row.
  bool Lost(const std::string& plain) {
    // The patterns do not change during the object's life, so an answer once stored stays right. A
    // path seen for the first time is entered as false and then set to the real answer.
    const auto [at, added] = lostPaths_.try_emplace(plain, false);
    if (added) at->second = MatchesFieldPattern(plain, lost_);
    return at->second;
  }

  // Whether every path below `plain` is lost: a pattern that matches it and
  // ends in "*" ("SpareLists*"). Saves walking a full-size list.
  bool EverythingLost(const std::string& plain) const {
    // The pattern without its last star must match the whole of `plain`: "Channels*" answers yes
    // for "Channels". A no costs only time, as Lost is still asked for each differing field.
    return std::any_of(lost_.begin(), lost_.end(), [&plain](std::string_view p) {
      return p.ends_with('*') && Glob(p.substr(0, p.size() - 1), plain);
    });
  }

  // The recordings' audio (see AudioEqual).
  bool Audio(const model::DataSet& a, const model::DataSet& b);

  // One field of two records: its paths without and with row numbers.
  bool Field(const uint8_t* baseA, const uint8_t* baseB, const StoredField& f,
             const std::string& plain, const std::string& shown);

 private:
  // Whether a field's bytes in the two records are the same: then it agrees
  // by every rule, and its paths need not be spelt.
  static bool SameBytes(const uint8_t* a, const uint8_t* b, const StoredField& f) {
    // The extent in memory depends on the kind: nested records take count times stride, numbers
    // count times width, and kinds without a width take the field's size.
    size_t bytes = f.size;
    if (f.kind == Kind::Record)
      bytes = size_t{f.count} * f.memberStride;
    else if (const int width = model::StoredKindWidth(f.kind); width > 0)
      bytes = size_t{f.count} * static_cast<size_t>(width);
    // The whole array is compared here, elements past the held count included. A mismatch among
    // those only sends the field on to Field, which leaves them out.
    return f.kind == Kind::Gap || std::memcmp(a + f.memberOffset, b + f.memberOffset, bytes) == 0;
  }

  // The number of elements of an array field that hold data: all of them, or
  // as many as its count field says (within the array).
  static int Held(const StoredField& f, const uint8_t* base) {
    // A negative `countAt` means that no other field counts this array. Otherwise the count word
    // is clamped to the array: with 16 elements, a word of 40 gives 16 and a word of -3 gives 0,
    // so nothing is read past the end.
    if (f.countAt < 0) return f.count;
    const int16_t n = LoadAs<int16_t>(base + f.countAt);
    return n < 0 ? 0 : std::min<int>(n, f.count);
  }

  template <typename T>
  bool Numbers(const uint8_t* a, const uint8_t* b, int count, const std::string& plain,
               const std::string& shown, int total) {
    for (int i = 0; i < count; ++i) {
      const T x = LoadAs<T>(a + i * sizeof(T));
      const T y = LoadAs<T>(b + i * sizeof(T));
      // Bits first, so that a NaN equals its copy; then, for reals, the value, so that 0.0 and
      // -0.0 agree although their bits differ.
      if (std::memcmp(&x, &y, sizeof(T)) == 0) continue;
      if constexpr (std::is_floating_point_v<T>) {
        if (x == y) continue;
      }
      // The path has no element number, so a lost array is lost as a whole and the remaining
      // elements need no look.
      if (Lost(plain)) return true;
      // `total` is the declared length, not the held one: an array of 16 with a single element
      // held still shows "[0]".
      const std::string at = total > 1 ? Row(shown, static_cast<size_t>(i)) : shown;
      if constexpr (std::is_floating_point_v<T>)
        return Differs(at + " " + Number(x) + " -> " + Number(y));
      else
        return Differs(at + " " + std::to_string(x) + " -> " + std::to_string(y));
    }
    return true;
  }

  FieldPatterns lost_;
  // Answers of Lost by path without row numbers, which keeps the map small however many rows are
  // walked.
  std::unordered_map<std::string, bool> lostPaths_;
  // Set by Differs and empty until then. The walk stops at the first false, so it holds the first
  // difference.
  std::string difference_;
};

bool Comparison::Field(const uint8_t* baseA, const uint8_t* baseB, const StoredField& f,
                       const std::string& plain, const std::string& shown) {
  const uint8_t* a = baseA + f.memberOffset;
  const uint8_t* b = baseB + f.memberOffset;
  // The count comes from the first record alone, so both sides are walked over the same number of
  // elements even when their count words differ.
  const int count = Held(f, baseA);
  switch (f.kind) {
    case Kind::I16:
      return Numbers<int16_t>(a, b, count, plain, shown, f.count);
    case Kind::I32:
      return Numbers<int32_t>(a, b, count, plain, shown, f.count);
    case Kind::U8:
      return Numbers<uint8_t>(a, b, count, plain, shown, f.count);
    case Kind::F32:
      return Numbers<float>(a, b, count, plain, shown, f.count);
    case Kind::F64:
      return Numbers<double>(a, b, count, plain, shown, f.count);
    case Kind::Text:
      // The texts are compared before the patterns are asked, so a text that differs only in its
      // trailing blanks is settled without a lookup.
      if (model::TextFieldsEqual(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b),
                                 f.size) ||
          Lost(plain))
        return true;
      return Differs(shown + " " + Shown(a, f.size) + " -> " + Shown(b, f.size));
    case Kind::Bytes:
      for (size_t i = 0; i < f.size; ++i) {
        if (a[i] == b[i]) continue;
        if (Lost(plain)) return true;
        return Differs(shown + " byte " + std::to_string(i) + " " + std::to_string(a[i]) + " -> " +
                       std::to_string(b[i]));
      }
      return true;
    case Kind::Record:
      // A single nested record is compared without a row number and without regard to an in-use
      // word; only arrays of records get the row rules.
      if (f.count == 1) return Record(a, b, f.memberStride, f.layout->fields, plain, shown);
      return Rows(a, b, static_cast<size_t>(count), f.memberStride, f.layout->fields, plain, shown);
    case Kind::Gap:
      return true;
  }
  return true;
}

// The recordings' audio of the rows both sets use.
bool AudioEqual(Comparison& c, const model::DataSet& a, const model::DataSet& b) {
  for (size_t i = 0; i < a.Recordings.size(); ++i) {
    // Rows used on one side only are left to the Recordings table, which EveryPart visits before
    // the audio.
    if (a.Recordings[i].Valid <= 0 || b.Recordings[i].Valid <= 0) continue;
    const model::RecordingAudio& x = a.RecordingAudios[i];
    const model::RecordingAudio& y = b.RecordingAudios[i];
    const std::string row = Row("RecordingAudios", i);
    if (x.Loaded != y.Loaded && !c.Lost("RecordingAudios.Loaded"))
      return c.Differs(row + ".Loaded " + std::to_string(x.Loaded) + " -> " +
                       std::to_string(y.Loaded));
    // The message gives lengths only, so two recordings of the same length with other content read
    // as the same number of bytes on both sides.
    if (x.Audio != y.Audio && !c.Lost("RecordingAudios.Audio"))
      return c.Differs(row + ".Audio of " + std::to_string(x.Audio.size()) + " bytes -> " +
                       std::to_string(y.Audio.size()) + " bytes");
  }
  return true;
}

// Lets EveryPart call the audio check on its visitor as it calls the other visits; Change has a
// member of the same name.
bool Comparison::Audio(const model::DataSet& a, const model::DataSet& b) {
  return AudioEqual(*this, a, b);
}

}  // namespace

bool MatchesFieldPattern(std::string_view path, FieldPatterns patterns) {
  for (std::string_view p : patterns)
    if (Glob(p, path)) return true;
  return false;
}

namespace {

// Every part of a data set the stored forms name, in the data set's order,
// visited on two sets at once: `c.Single`, `c.Table` and `c.Plain` with both
// sets' members. Stops at the first visit that returns false.
template <typename Walk, typename Set, typename Other>
bool EveryPart(Walk& c, const datafile::DcfDescription& forms, Set& a, Other& b) {
  using datafile::StoredForm;
  // Picks the layout from the record's type alone; the value passed in is not read. Forms that
  // depend on the edition come from `forms` instead.
  const auto form = [](const auto& record) -> const StoredLayout& {
    return StoredForm<std::remove_cvref_t<decltype(record)>>::Layout();
  };
  const auto table = [&c, &form](const char* name, auto& x, const auto& y) {
    // The first row serves only to name the row type.
    return c.Table(name, x, y, form(x[0]));
  };
  // The names here are the first parts of the paths that lost patterns are matched against, so
  // renaming one silently unhooks the patterns for it. The order decides which of several
  // differences is reported. The three spare and SMS lists carry their index in the name, so a
  // pattern can pick out one of them.
  return c.Single("Header", a.Header, b.Header, *forms.header) &&
         c.Table("Channels", a.Channels, b.Channels, *forms.channel) &&
         table("RadioIds", a.RadioIds, b.RadioIds) && table("Zones", a.Zones, b.Zones) &&
         table("ScanLists", a.ScanLists, b.ScanLists) &&
         table("AddressBook", a.AddressBook, b.AddressBook) &&
         table("Contacts", a.Contacts, b.Contacts) &&
         table("SpareLists0", a.SpareLists[0], b.SpareLists[0]) &&
         table("SpareLists1", a.SpareLists[1], b.SpareLists[1]) &&
         table("SpareLists2", a.SpareLists[2], b.SpareLists[2]) &&
         table("SmsLists0", a.SmsLists[0], b.SmsLists[0]) &&
         table("SmsLists1", a.SmsLists[1], b.SmsLists[1]) &&
         table("SmsLists2", a.SmsLists[2], b.SmsLists[2]) &&
         table("PresetSms", a.PresetSms(), b.PresetSms()) &&
         table("FmChannels", a.FmChannels, b.FmChannels) &&
         table("Recordings", a.Recordings, b.Recordings) && c.Audio(a, b) &&
         table("GroupLists", a.GroupLists, b.GroupLists) &&
         table("EncryptionKeys", a.EncryptionKeys, b.EncryptionKeys) &&
         table("RX_Contacts", a.RX_Contacts, b.RX_Contacts) &&
         c.Plain("AutoRepFreqs", a.AutoRepFreqs, b.AutoRepFreqs, Kind::F64) &&
         table("Tone2Decode", a.Tone2Decode, b.Tone2Decode) &&
         c.Single("ToneTip", a.ToneTip, b.ToneTip, form(a.ToneTip)) &&
         c.Plain("GpsExampleText", a.GpsExampleText, b.GpsExampleText, Kind::Text) &&
         c.Plain("AutoRepFreq", a.AutoRepFreq, b.AutoRepFreq, Kind::F64) &&
         c.Single("APRS", a.APRS, b.APRS, form(a.APRS)) &&
         c.Single("PowerOn", a.PowerOn, b.PowerOn, *forms.powerOn) &&
         (!forms.dtmfOwnId ||
          c.Table("DTMFOwnIds", a.DTMFOwnIds, b.DTMFOwnIds, *forms.dtmfOwnId)) &&
         (!forms.tone5OwnId ||
          c.Table("Tone5OwnIds", a.Tone5OwnIds, b.Tone5OwnIds, *forms.tone5OwnId));
}

// Changes each field it visits so that it differs from what it held: a whole
// number in its lowest bit, a real by 1, a text in its first byte, bytes in
// their lowest bits; every element of an array and every row, in use or not.
class Change {
 public:
  template <typename T, size_t N>
  bool Table(const char*, std::array<T, N>& a, const std::array<T, N>&, const StoredLayout& form) {
    // The second set is ignored, which is why ChangeEveryField can pass the same set twice.
    for (T& row : a) Record(reinterpret_cast<uint8_t*>(&row), form.fields);
    return true;
  }
  template <typename T>
  bool Single(const char*, T& a, const T&, const StoredLayout& form) {
    Record(reinterpret_cast<uint8_t*>(&a), form.fields);
    return true;
  }
  template <typename T>
  bool Plain(const char*, T& a, const T&, Kind kind) {
    const StoredField field{.kind = kind,
                            .offset = 0,
                            .size = static_cast<uint16_t>(sizeof(T)),
                            .memberOffset = 0,
                            .name = "",
                            .count = static_cast<uint16_t>(
                                kind == Kind::Text ? 1 : sizeof(T) / model::StoredKindWidth(kind))};
    Field(reinterpret_cast<uint8_t*>(&a), field);
    return true;
  }
  // The audio is left as it is; it is not described by a field table.
  bool Audio(const model::DataSet&, const model::DataSet&) { return true; }

 private:
  static void Record(uint8_t* base, std::span<const StoredField> fields) {
    for (const StoredField& f : fields) Field(base, f);
  }
  template <typename T>
  static void Numbers(uint8_t* at, int count) {
    for (int i = 0; i < count; ++i) {
      T v = LoadAs<T>(at + i * sizeof(T));
      // Adding 1 to an infinity or a NaN would leave it as it was, so these become 1.
      if constexpr (std::is_floating_point_v<T>)
        v = std::isfinite(v) ? v + 1 : T{1};
      else
        v ^= 1;
      std::memcpy(at + i * sizeof(T), &v, sizeof v);
    }
  }
  static void Field(uint8_t* base, const StoredField& f) {
    uint8_t* at = base + f.memberOffset;
    // Arrays are changed over their full declared length and not up to their count word, which may
    // itself have been changed by this walk.
    switch (f.kind) {
      case Kind::I16:
        return Numbers<int16_t>(at, f.count);
      case Kind::I32:
        return Numbers<int32_t>(at, f.count);
      case Kind::U8:
        return Numbers<uint8_t>(at, f.count);
      case Kind::F32:
        return Numbers<float>(at, f.count);
      case Kind::F64:
        return Numbers<double>(at, f.count);
      case Kind::Text:
        // Q, or R where a Q stood, is neither a blank nor 0, so trimming cannot hide the change,
        // even in a text that was empty.
        if (f.size > 0) at[0] = at[0] == 'Q' ? 'R' : 'Q';
        return;
      case Kind::Bytes:
        for (size_t i = 0; i < f.size; ++i) at[i] ^= 1;
        return;
      case Kind::Record:
        for (int i = 0; i < f.count; ++i)
          Record(at + static_cast<size_t>(i) * f.memberStride, f.layout->fields);
        return;
      case Kind::Gap:
        return;
    }
  }
};

}  // namespace

std::string DataSetFieldDifference(const datafile::DcfDescription& forms,
                                   const model::DataSet& expected, const model::DataSet& actual,
                                   FieldPatterns lost) {
  // One Comparison for the whole walk, so paths looked up in one table are remembered for the
  // next.
  Comparison c(lost);
  return EveryPart(c, forms, expected, actual) ? std::string() : c.Difference();
}

std::string StoredFieldDifference(const model::StoredField& field, const void* a, const void* b) {
  const auto* x = static_cast<const uint8_t*>(a);
  const auto* y = static_cast<const uint8_t*>(b);
  // No patterns: here nothing counts as lost.
  Comparison c({});
  if (!c.Field(x, y, field, field.name, field.name)) return c.Difference();
  // The values agree by the rules, so what is left are byte differences those rules pass over:
  // blanks against 0 bytes after a text, 0.0 against -0.0, or elements past the held count. The
  // extent is worked out as in SameBytes.
  size_t bytes = field.size;
  if (field.kind == Kind::Record)
    bytes = size_t{field.count} * field.memberStride;
  else if (const int width = model::StoredKindWidth(field.kind); width > 0)
    bytes = size_t{field.count} * static_cast<size_t>(width);
  for (size_t i = 0; i < bytes; ++i) {
    // `i` counts from the start of the field, not of the record, and so does the byte number in
    // the message.
    const uint8_t p = x[field.memberOffset + i];
    const uint8_t q = y[field.memberOffset + i];
    if (p != q)
      return std::string(field.name) + " byte " + std::to_string(i) + " " + std::to_string(p) +
             " -> " + std::to_string(q);
  }
  return {};
}

std::string RecordFieldDifference(const model::StoredLayout& form, const void* a, const void* b) {
  for (const model::StoredField& f : form.fields)
    if (f.kind != Kind::Gap)
      if (std::string d = StoredFieldDifference(f, a, b); !d.empty()) return d;
  return {};
}

void ChangeEveryField(const datafile::DcfDescription& forms, model::DataSet& set) {
  Change c;
  // The result is not needed, as no visit of Change returns false.
  EveryPart(c, forms, set, set);
}

void CopyFieldsAReaderKeeps(const model::DataSet& from, model::DataSet& to) {
  const model::FileHeader& f = from.Header;
  model::FileHeader& t = to.Header;
  // Each condition in this function is read from `from`; what `to` holds in its kinds, counts and
  // lengths plays no part.
  for (size_t i = 0; i < f.OneKey.Q_Call.size(); ++i)
    if (f.OneKey.Q_Call[i].Kind == 0) t.OneKey.Q_Call[i].Call_ID = f.OneKey.Q_Call[i].Call_ID;
  const std::pair<const model::Tone5Entry*, model::Tone5Entry*> codes[] = {
      {&f.Tone5.InfoStart, &t.Tone5.InfoStart}, {&f.Tone5.InfoEnd, &t.Tone5.InfoEnd}};
  for (const auto& [a, b] : codes) {
    // Only a count of exactly 0 means absent here, while the Info codes at the end go by an in-use
    // word and treat negative values as absent too.
    if (a->ToneCount != 0) continue;
    std::memcpy(b->Tones, a->Tones, sizeof b->Tones);
    b->ToneSet = a->ToneSet;
    b->ToneLong = a->ToneLong;
  }
  const std::pair<const model::DTMFCodeEntry*, model::DTMFCodeEntry*> dtmf[] = {
      {&f.DTMF.EncStart, &t.DTMF.EncStart},
      {&f.DTMF.EncEnd, &t.DTMF.EncEnd},
      {&f.DTMF.Kill, &t.DTMF.Kill},
      {&f.DTMF.Stun, &t.DTMF.Stun}};
  // The size is that of the destination array, and the code is copied as raw bytes with no
  // terminator assumed.
  for (const auto& [a, b] : dtmf)
    if (a->Length == 0) std::memcpy(b->Code, a->Code, sizeof b->Code);
  for (size_t i = 0; i < f.DTMF.EncInfo.size(); ++i)
    if (f.DTMF.EncInfo[i].Length == 0)
      std::memcpy(t.DTMF.EncInfo[i].Code, f.DTMF.EncInfo[i].Code, sizeof(t.DTMF.EncInfo[i].Code));
  for (size_t i = 0; i < f.Tone5.Info.size(); ++i)
    if (f.Tone5.Info[i].Valid <= 0)
      std::memcpy(t.Tone5.Info[i].ToneShow, f.Tone5.Info[i].ToneShow,
                  sizeof(t.Tone5.Info[i].ToneShow));
}

}  // namespace testsupport
