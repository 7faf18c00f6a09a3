#pragma once

// The forms of a data file's fields and what the check's walks of a file
// read and write by (file_layouts.h): how a field is stored, what a value
// written is, the chooser that picks a written file's values, and the fields
// a walk reads, by record and list.

#include <QByteArray>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "model/record_parts.h"

namespace fuzz::layouts {

// How a field is stored: B one byte; I2 a signed 16-bit number; L an unsigned
// number of `width` bytes; S4 a signed 32-bit number; D an unsigned number
// divided by 10^decimals; T a text of exactly `width` bytes; Z a text up to a
// 0 byte, which ends it, or `width` bytes without one. All numbers least
// significant byte first.
enum class Form : uint8_t { B, I2, L, S4, D, T, Z };

// What a value of a file is: a field of a record, the count of a list's
// entries, an entry's index or a count of a record's members.
enum class Role : uint8_t { kField, kEntries, kIndex, kMembers };

// A value the walk writes next: where it lies (the record part, the record or
// list), its key (a field's, or the list's for its entries, indexes and
// members), how it is stored, and the range a reader takes: the form's for a
// field (a text's width), the list's bounds for the others.
struct Ask {
  model::RecordPart part;
  std::string_view record;
  std::string_view key;
  Role role;
  Form form;
  int width;
  int decimals;
  int64_t low;
  int64_t high;
  int version;
};

// Picks the values of a file that a layout writes.
class Chooser {
 public:
  virtual ~Chooser() = default;
  // A number as the form stores it (a decimal's scaled whole number).
  virtual int64_t Number(const Ask& ask) = 0;
  // A text's bytes (the walk cuts them to the width).
  virtual std::string Text(const Ask& ask) = 0;
  // How many bytes of the payload the file says it holds, given those it
  // holds (a length that lies is the chooser's).
  virtual int64_t StreamLength(const Ask& ask, int64_t bytes) {
    (void)ask;
    return bytes;
  }
};

// Values by the keys the data's settings carry ("AprsTxFreq", "PF1_S",
// "DigiUpChan3"): a number as its decimal text, a frequency as the exact
// decimal of its stored integer, a text up to its first 0 byte.
using FieldTexts = std::map<std::string, std::string, std::less<>>;

// A list's rows by index.
using Rows = std::map<int, FieldTexts>;

// Keys of settings records whose value the file does not hold, by record
// ("Tone2" -> "Decode_FirstTone", "DTMF.Kill" -> "Code" of a code of length
// 0): a reader that fills a cleared set leaves 0 or an empty text there,
// which the records give; one that reads over earlier data keeps those.
using NotHeld = std::map<std::string, std::set<std::string>, std::less<>>;

struct FileFields {
  FieldTexts option;  // the option settings (edition A's: with the power-on ones)
  FieldTexts aprs;
  // The channel entries by index (a later entry of an index wins).
  Rows channels;
  // The other lists by their group in the tree ("Person", "Zones",
  // "Contacts", "AutoRepFreqs"): the rows the file puts in use, as the reader's
  // reset and the entries leave them; of a list without a use word
  // ("EMG_Codes", "AutoRepFreqs", its value under "Value") every row.
  std::map<std::string, Rows, std::less<>> lists;
  // The signalling, alarm, one-touch and prompt-tone settings by record, as
  // the import check names them: "Tone5", "Tone5.InfoCode[0]",
  // "Tone5.InfoStart", "Tone5.Info[99]", "Tone5.DefineTS", "DTMF",
  // "DTMF.EncInfo[3]", "DTMF.Kill", "Tone2", "Tone2.Inf[23]", "Alert",
  // "OneKey.Q_Call[0]", "OneKey.S_Content[31]", "OneKey.OneKeys[17]",
  // "ToneTip.S[4]", "GpsExampleText".
  std::map<std::string, FieldTexts, std::less<>> settings;
  // Of those, the values the file does not hold (a data file in the container).
  NotHeld notHeld;
  // Where the walk left the file's layout; empty when it ended at the
  // payload's last byte.
  std::string failure;
  // Of a legacy file, whose records are copied whole, the texts its reader
  // converts into their fields by the text rule instead (an older group
  // list's name, the 6-byte own code): "GCall_List[3].G_Name", "Tone5.UncodeTones2".
  std::set<std::string, std::less<>> convertedTexts;
};

// A file in the common container: the number of its tag ("V1243") and its
// payload.
struct Container {
  int version = 0;
  QByteArray payload;
};

}  // namespace fuzz::layouts
