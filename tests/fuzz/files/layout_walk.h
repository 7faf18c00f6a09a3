#pragma once

// The walk both of the check's readings of a data file go by (the payload's,
// file_layouts.cpp, and the legacy file's, legacy_layouts.cpp): the forms of a
// record's fields, a walk that reads a payload or writes one whose values a
// chooser picks, and what both layouts share of a record's texts and packed
// contacts (layout_walk.cpp).

#include <QByteArray>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "fuzz/files/layout_forms.h"
#include "model/record_parts.h"

namespace fuzz::layouts {

// One field of a record: its key, form and width, the version above which the
// file holds it, and the value of a file that does not (nullptr: none to
// compare, the reader takes it from elsewhere).
struct Field {
  const char* key;
  Form form;
  uint8_t width = 1;
  uint8_t decimals = 0;
  int16_t above = 0;
  const char* absent = "0";
};

constexpr Field B(const char* key, int16_t above = 0, const char* absent = "0") {
  return {key, Form::B, 1, 0, above, absent};
}
constexpr Field I2(const char* key, int16_t above = 0, const char* absent = "0") {
  return {key, Form::I2, 2, 0, above, absent};
}
constexpr Field L(const char* key, uint8_t width, int16_t above = 0, const char* absent = "0") {
  return {key, Form::L, width, 0, above, absent};
}
constexpr Field S4(const char* key) { return {key, Form::S4, 4, 0, 0, "0"}; }
// A number of `width` bytes counting 10^-decimals.
constexpr Field Dec(const char* key, uint8_t width, uint8_t decimals) {
  return {key, Form::D, width, decimals, 0, "0"};
}
// A tone in Hz counting 0.1 Hz.
constexpr Field Hz(const char* key) { return Dec(key, 2, 1); }
// A frequency in MHz counting 10 Hz.
constexpr Field Mhz(const char* key, int16_t above = 0, const char* absent = nullptr) {
  return {key, Form::D, 4, 5, above, absent};
}
constexpr Field T(const char* key, uint8_t width) { return {key, Form::T, width, 0, 0, ""}; }
constexpr Field Z(const char* key, uint8_t width, int16_t above = 0) {
  return {key, Form::Z, width, 0, above, ""};
}

// The range of a number of the form that a reader takes, in the units it is
// stored in: an I2 whose high byte is 128 or more, and a number of four bytes
// beyond 2^31 - 1, fit no field and fail the file.
inline std::pair<int64_t, int64_t> FormRange(Form form, int width) {
  switch (form) {
    case Form::I2:
      return {0, 32767};
    case Form::S4:
      return {0, INT32_MAX};
    case Form::B:
    case Form::L:
    case Form::D:
      return {0, width >= 4 ? INT32_MAX : (int64_t{1} << (8 * width)) - 1};
    case Form::T:
    case Form::Z:
      return {0, width};
  }
  return {0, 0};
}

// Walks a payload: reads it, or writes one (`chooser` given) whose every
// value the chooser picks, by the same steps, so that what a file holds is
// laid out once for both.
class Walk {
 public:
  Walk(const QByteArray& bytes, int version, int from = 0)
      : bytes_(bytes), version_(version), at_(from) {
    if (from < 0 || from > bytes.size()) Fail("starts at " + std::to_string(from));
  }
  Walk(Chooser& chooser, int version)
      : bytes_(own_), version_(version), at_(0), chooser_(&chooser) {}

  bool Writing() const { return chooser_ != nullptr; }
  const QByteArray& Bytes() const { return bytes_; }
  bool Above(int v) const { return version_ > v; }
  int Version() const { return version_; }
  bool Failed() const { return !failure_.empty(); }
  const std::string& Failure() const { return failure_; }
  int At() const { return at_; }
  void Fail(const std::string& what) {
    if (failure_.empty()) failure_ = what;
  }
  // Names the part being walked, for the message of a walk that fails there,
  // and the record part its values belong to.
  void Part(const char* name, model::RecordPart part = model::kPartOptions) {
    part_ = name;
    recordPart_ = part;
  }
  // The record or list the next values belong to ("Channel", "Tone5.Info").
  void Record(std::string_view name) { record_ = name; }

  bool Take(int n) {
    if (Failed()) return false;
    if (Writing()) {
      own_.append(QByteArray(n, '\0'));
      at_ += n;
      return true;
    }
    if (n < 0 || at_ + n > bytes_.size()) {
      Fail(std::string(part_) + " runs past the payload's end at byte " + std::to_string(at_) +
           " of " + std::to_string(bytes_.size()));
      return false;
    }
    at_ += n;
    return true;
  }
  uint64_t Unsigned(int n) {
    const int from = at_;
    if (!Take(n)) return 0;
    uint64_t v = 0;
    for (int i = n; i-- > 0;) v = v << 8 | static_cast<uint8_t>(bytes_[from + i]);
    return v;
  }
  // Puts bytes in place of the last n taken (a writing walk).
  void Put(int n, uint64_t v) {
    for (int i = 0; i < n; ++i) own_[at_ - n + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  }

  // A number of the form and width: read, or picked and written. `role` and
  // `key` say what it is; `low` and `high` the range a reader takes.
  int64_t Number(Role role, std::string_view key, Form form, int width, int decimals, int64_t low,
                 int64_t high) {
    if (Failed()) return 0;
    if (Writing()) {
      const int64_t v = chooser_->Number(Asked(role, key, form, width, decimals, low, high));
      if (!Take(width)) return 0;
      Put(width, static_cast<uint64_t>(v));
    } else if (!Take(width)) {
      return 0;
    }
    uint64_t v = 0;
    for (int i = width; i-- > 0;) v = v << 8 | static_cast<uint8_t>(bytes_[at_ - width + i]);
    const auto [formLow, formHigh] = FormRange(form, width);
    if (static_cast<int64_t>(v) < formLow || static_cast<int64_t>(v) > formHigh) {
      Fail(std::string(part_) + ": " + std::string(key) + " " + std::to_string(v) +
           " does not fit its form");
      return 0;
    }
    return static_cast<int64_t>(v);
  }
  // A text: T(n) exactly n bytes, up to the first 0 byte; Z(m) up to a 0
  // byte, which is taken too, or m bytes.
  std::string Text(std::string_view key, Form form, int width) {
    if (Failed()) return {};
    if (Writing()) {
      std::string t = chooser_->Text(Asked(Role::kField, key, form, width, 0, 0, width));
      if (form == Form::T)
        t.resize(static_cast<size_t>(width), '\0');
      else if (static_cast<int>(t.size()) < width)
        t += '\0';
      else
        t.resize(static_cast<size_t>(width));
      own_.append(t.data(), static_cast<qsizetype>(t.size()));
      at_ += static_cast<int>(t.size());
      const std::string_view all(t);
      return std::string(all.substr(0, all.find('\0')));
    }
    if (form == Form::T) return Fixed(width);
    return Ended(width);
  }
  // T(n): the bytes up to the first 0 byte, n bytes taken.
  std::string Fixed(int n) {
    const int from = at_;
    if (!Take(n)) return {};
    const std::string_view all(bytes_.constData() + from, static_cast<size_t>(n));
    return std::string(all.substr(0, all.find('\0')));
  }
  // Z(m): the bytes up to a 0 byte, which is taken too, or m bytes.
  std::string Ended(int m) {
    std::string text;
    while (!Failed() && static_cast<int>(text.size()) < m) {
      if (!Take(1)) break;
      const char c = bytes_[at_ - 1];
      if (c == '\0') break;
      text += c;
    }
    return text;
  }

  // The value of one field as text.
  std::string Value(const Field& f) {
    if (f.form == Form::T || f.form == Form::Z) return Text(f.key, f.form, f.width);
    const auto [low, high] = FormRange(f.form, f.width);
    const int64_t v = Number(Role::kField, f.key, f.form, f.width, f.decimals, low, high);
    return f.form == Form::D ? Decimal(static_cast<uint64_t>(v), f.decimals) : std::to_string(v);
  }
  // A field of the form by key: a byte, a signed 16-bit number, n bytes.
  int64_t FieldNumber(const char* key, Form form, int width = 1) {
    const auto [low, high] = FormRange(form, width);
    return Number(Role::kField, key, form, width, 0, low, high);
  }

  // An entry's index of `width` bytes (I2 when `form` says so), which must
  // lie in first to last, else the walk fails; -1 then.
  int Index(const char* table, Form form, int width, int first, int last) {
    const int64_t index = Number(Role::kIndex, table, form, width, 0, first, last);
    if (Failed()) return -1;
    if (index >= first && index <= last) return static_cast<int>(index);
    Fail(std::string(table) + " index " + std::to_string(index) + " is outside " +
         std::to_string(first) + " to " + std::to_string(last));
    return -1;
  }
  // A member count of `width` bytes, at most `most`, else the walk fails; -1 then.
  int Members(const char* what, int width, int most) {
    const int64_t count = Number(Role::kMembers, what, Form::L, width, 0, 0, most);
    if (Failed()) return -1;
    if (count <= most) return static_cast<int>(count);
    Fail(std::string(what) + " holds " + std::to_string(count) + " members, more than " +
         std::to_string(most));
    return -1;
  }

  // The payload's byte at `at`, or -1 beyond its end.
  int ByteAt(int at) const {
    return at >= 0 && at < bytes_.size() ? static_cast<uint8_t>(bytes_[at]) : -1;
  }
  // Moves to `at`, which must lie within the payload.
  void Seek(int at) {
    if (at < 0 || at > bytes_.size())
      Fail(std::string(part_) + " ends at byte " + std::to_string(at) + " of " +
           std::to_string(bytes_.size()));
    else
      at_ = at;
  }
  // Writes bytes as they are (a packed stream the walk made).
  void Append(const QByteArray& bytes) {
    own_.append(bytes);
    at_ += static_cast<int>(bytes.size());
  }
  Chooser* Picker() const { return chooser_; }
  Ask Asked(Role role, std::string_view key, Form form, int width, int decimals, int64_t low,
            int64_t high) const {
    return {recordPart_, record_, key, role, form, width, decimals, low, high, version_};
  }

  // Each field of the record the version holds, else its value for files
  // without it.
  void Read(std::span<const Field> record, FieldTexts& out) {
    for (const Field& f : record) {
      if (Above(f.above))
        out[f.key] = Value(f);
      else if (f.absent)
        out[f.key] = f.absent;
    }
  }

  // The exact decimal of v / 10^decimals.
  static std::string Decimal(uint64_t v, int decimals) {
    std::string digits = std::to_string(v);
    if (decimals == 0) return digits;
    if (static_cast<int>(digits.size()) <= decimals)
      digits.insert(0, static_cast<size_t>(decimals + 1) - digits.size(), '0');
    digits.insert(digits.size() - static_cast<size_t>(decimals), ".");
    return digits;
  }

 private:
  QByteArray own_;
  const QByteArray& bytes_;
  int version_;
  int at_;
  Chooser* chooser_ = nullptr;
  const char* part_ = "the header";
  model::RecordPart recordPart_ = model::kPartOptions;
  std::string_view record_;
  std::string failure_;
};

// A list: a count of `countWidth` bytes, then that many entries; `capacity`:
// how many entries a file of the list holds at the most, by their indexes.
template <typename Entry>
void List(Walk& w, const char* list, int countWidth, int64_t capacity, const Entry& entry) {
  w.Record(list);
  const int64_t count = w.Number(Role::kEntries, list, Form::L, countWidth, 0, 0, capacity);
  for (int64_t i = 0; i < count && !w.Failed(); ++i) {
    w.Record(list);
    entry();
  }
}

// Bits of a flag byte read under `byteKey`: key, first bit, bit count.
struct Bits {
  const char* key;
  const char* byteKey;
  int first;
  int count;
};

inline void SplitBits(FieldTexts& texts, std::initializer_list<Bits> bits) {
  for (const Bits& b : bits) {
    const auto at = texts.find(b.byteKey);
    const int byte = at == texts.end() ? 0 : std::stoi(at->second);
    texts[b.key] = std::to_string((byte >> b.first) & ((1 << b.count) - 1));
  }
}

using Records = std::map<std::string, FieldTexts, std::less<>>;

inline std::string N(int64_t v) { return std::to_string(v); }

inline std::string RowName(std::string_view list, int i) {
  return std::string(list) + "[" + std::to_string(i) + "]";
}

// The last file a walk read, kept: the checks of one input walk the same file
// more than once (whether it must open, then what it holds).
template <typename Walker>
const FileFields& Remembered(int form, const QByteArray& bytes, int version, const Walker& walk) {
  struct Last {
    int form = -1;
    int version = 0;
    QByteArray bytes;
    FileFields fields;
  };
  static Last last;
  if (last.form != form || last.version != version || last.bytes != bytes) {
    last.fields = walk();
    last.form = form;
    last.version = version;
    last.bytes = bytes;
  }
  return last.fields;
}

// One packed contact at p: the number (24 bits), the record's 20-bit number,
// call type and ring, then six texts as one stream of 7-bit codes, least
// significant bit first, each ended by code 0; the record takes the last
// partly used byte. Texts are cut to their fields. None when a byte lies
// beyond the payload.
std::optional<FieldTexts> PackedContact(const Walk& w, int& p);

// The chooser's packed contacts: each record's number, number of the list,
// call type and ring, and its texts as codes of 7 bits (a byte's lowest bits),
// least significant bit first.
QByteArray PackContacts(Walk& w, const char* list, int capacity,
                        std::optional<int64_t> records = std::nullopt);

}  // namespace fuzz::layouts
