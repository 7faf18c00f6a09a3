// The packed contacts both of the check's layouts read and write (layout_walk.h).
#include "fuzz/files/layout_walk.h"

#include <QByteArray>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace fuzz::layouts {

// The texts of a packed contact, each with the width of its field.
namespace {

constexpr std::pair<const char*, size_t> kPackedTexts[] = {
    {"Name", 16}, {"City", 15}, {"CallSign", 8}, {"Prov", 16}, {"Country", 16}, {"Remarks", 16}};

}  // namespace

// One packed contact at p: the number (24 bits), the record's 20-bit number,
// call type and ring, then six texts as one stream of 7-bit codes, least
// significant bit first, each ended by code 0; the record takes the last
// partly used byte. Texts are cut to their fields. None when a byte lies
// beyond the payload.
std::optional<FieldTexts> PackedContact(const Walk& w, int& p) {
  int head[6];
  for (int i = 0; i < 6; ++i)
    if ((head[i] = w.ByteAt(p + i)) < 0) return std::nullopt;
  FieldTexts c{{"Valid", "1"},
               {"Code", N(head[0] | head[1] << 8 | head[2] << 16)},
               {"ID", N(head[3] | head[4] << 8 | (head[5] & 15) << 16)},
               {"Call_Type", N(head[5] >> 4 & 3)},
               {"Ring", N(head[5] >> 6)},
               {"MyFriend", "0"}};
  p += 6;
  int bit = 0;
  int unpacked = 0;
  for (const auto& [key, width] : kPackedTexts) {
    std::string text;
    for (;;) {
      const int low = w.ByteAt(p);
      if (low < 0) return std::nullopt;
      int code = low >> bit & 127;
      if (bit > 1) {
        const int high = w.ByteAt(p + 1);
        if (high < 0) return std::nullopt;
        code = low >> bit | (high & ((1 << (bit - 1)) - 1)) << (8 - bit);
      }
      p += (bit + 7) / 8;
      bit = (bit + 7) % 8;
      if (code == 0) break;
      // Code 127, which no packer writes, opens as the "?" a save would
      // write for it (a correction the open names, counted as "Texts").
      if (code == 127) ++unpacked;
      text += code == 127 ? '?' : static_cast<char>(code);
    }
    c[key] = text.substr(0, width);
  }
  if (unpacked > 0) c["Texts"] = N(unpacked);
  if (bit > 0) ++p;
  return c;
}

// The chooser's packed contacts: each record's number, number of the list,
// call type and ring, and its texts as codes of 7 bits (a byte's lowest bits),
// least significant bit first.
QByteArray PackContacts(Walk& w, const char* list, int capacity, std::optional<int64_t> records) {
  Chooser& c = *w.Picker();
  const int64_t count =
      records ? *records : c.Number(w.Asked(Role::kEntries, list, Form::L, 3, 0, 0, capacity));
  QByteArray out;
  for (int64_t n = 0; n < count; ++n) {
    const auto number = [&](const char* key, int64_t high, Role role = Role::kField) {
      return c.Number(w.Asked(role, key, Form::L, 3, 0, role == Role::kIndex ? 1 : 0, high));
    };
    const int64_t code = number("Code", 16777215);
    const int64_t id = number(list, std::min(capacity, (1 << 20) - 1), Role::kIndex);
    const int64_t type = number("Call_Type", 3);
    const int64_t ring = number("Ring", 3);
    out += static_cast<char>(code & 0xFF);
    out += static_cast<char>(code >> 8 & 0xFF);
    out += static_cast<char>(code >> 16 & 0xFF);
    out += static_cast<char>(id & 0xFF);
    out += static_cast<char>(id >> 8 & 0xFF);
    out += static_cast<char>((id >> 16 & 15) | (type & 3) << 4 | (ring & 3) << 6);
    std::vector<int> codes;
    for (const auto& [key, width] : kPackedTexts) {
      for (const char ch : c.Text(w.Asked(Role::kField, key, Form::Z, static_cast<int>(width), 0, 0,
                                          static_cast<int64_t>(width))))
        if ((ch & 0x7F) != 0) codes.push_back(ch & 0x7F);
      codes.push_back(0);
    }
    QByteArray bits((static_cast<qsizetype>(codes.size()) * 7 + 7) / 8, '\0');
    for (size_t k = 0; k < codes.size(); ++k)
      for (int b = 0; b < 7; ++b)
        if (codes[k] >> b & 1) {
          const size_t at = k * 7 + static_cast<size_t>(b);
          bits[static_cast<qsizetype>(at / 8)] =
              static_cast<char>(bits[static_cast<qsizetype>(at / 8)] | 1 << (at % 8));
        }
    out += bits;
  }
  return out;
}

}  // namespace fuzz::layouts
