#pragma once

// The keys another program's data travel under into this program's records,
// as the import checks know them: for each record kind the keys in the order
// the tree's vocabulary lists them (with the other key a value may come
// under), the conversion by which the import reads each value
// (byte, integer, long, single, double, text of n characters) and the member
// of the record it lands in. Written from the tree's key lists and the
// readers' conversion tables, not from the import's vocabulary; a member no
// key names keeps the opened data's value and is not compared.
//
// The lists: each with its group key, its part, its records and how many, and
// whether the import first takes every record out of use.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/data_set.h"
#include "model/record_parts.h"

namespace fuzz::importkeys {

// The conversion by which the import reads a key's value.
enum class Read : uint8_t { Byte, Integer, Long, Single, Double, Text };
// How the member holds the value.
enum class Held : uint8_t { U8, I16, I32, F32, F64, Text };

struct Key {
  const char* key;  // with its group: "ScanSet.Scn_Mode"
  Read read;
  Held held;
  uint16_t width;   // of a text: n
  uint32_t offset;  // of the member in the record
  // A member list: `capacity` members one after another from `offset`, keyed
  // "CH_Index[m]", as many compared as the I16 count at `countAt` says
  // (clamped to 0 and the capacity); `stride` bytes apart.
  uint16_t capacity = 0;
  uint8_t stride = 0;
  uint32_t countAt = 0;
  // The other key the tree may give the same value under (the tree's
  // vocabulary names two such pairs), or nullptr.
  const char* alias = nullptr;
};

// Settings records.
std::span<const Key> Tone5();          // "5Tone" without its codes
std::span<const Key> Tone5Decode();    // "InfoCode" rows
std::span<const Key> Tone5Code();      // "InfoStart", "InfoEnd", "Info" rows
std::span<const Key> Dtmf();           // "DTMF" without its codes
std::span<const Key> DtmfCode();       // "EncInfo" rows, "EncStart", ...
std::span<const Key> Tone2();          // "2Tone" without its codes
std::span<const Key> Tone2Code();      // "Inf" rows
std::span<const Key> Option();         // "Option": OptionData
std::span<const Key> OptionPowerOn();  // "Option": PowerOnChannel
std::span<const Key> Alert();
std::span<const Key> QuickCall();
std::span<const Key> StatusMessage();
std::span<const Key> OneKeyEntry();
std::span<const Key> ToneTip();
std::span<const Key> Aprs();
// "Option": the four auto-repeater limits, "AutoRepFreq0" to "AutoRepFreq3",
// from the first of the set's four doubles.
std::span<const Key> AutoRepLimits();

// A list of the tree and the program's records it fills.
struct List {
  const char* group;  // "Channel", "Person", ...
  model::RecordPart part;
  std::span<const Key> keys;  // empty: indexed double values ("AutoRepFreqs")
  int32_t rows;
  // Every record is taken out of use before the tree's records are read; the
  // record's in-use word is "Valid".
  bool reset;
  size_t stride;
  const char* (*records)(const model::DataSet&);
};
std::span<const List> Lists();

// The keys of a record or list as the file layouts name it (file_layouts.h:
// "Tone5", "Tone5.Info", "DTMF.Kill", "OneKey.Q_Call", "ToneTip.S", "Option",
// "APRS", or a list's group "Channel", "Zones"); none for one the tree does not
// carry.
std::vector<std::span<const Key>> KeysOf(std::string_view record);
// The key of that name (or alias) among them; nullptr when none.
const Key* FindKey(std::string_view record, std::string_view key);

// Whether the key's conversion reads the value text: a whole number within its
// form (a byte, a 16-bit or a 32-bit integer), a real within its form, any text.
bool Readable(const Key& k, std::string_view text);

// The significant digits of the number text the tree carries a double and a
// single in.
inline constexpr int kDoubleDigits = 15;
inline constexpr int kSingleDigits = 7;

// The value of a member as the tree carries it: a whole number in decimal, a
// real to the significant digits of its conversion (valuetexts::NumberText,
// 7 or 15 digits), a text of `width` bytes as the tree cuts it. `at`: the
// member (one of a member list).
std::string MemberText(const char* at, const Key& k);

// A text field as the tree carries it: trailing blanks removed, then cut
// before its first 0 byte ("AB  " of "AB  \0\0", "AB" of "AB\0  ").
std::string_view TreeText(std::string_view field);

}  // namespace fuzz::importkeys
