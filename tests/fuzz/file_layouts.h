#pragma once

// The settings of another program's data file read straight from its bytes,
// by tables of the check's own written from the file layouts: each record's
// fields in file order with their form, width, the version from which the
// file holds them and the value a file without them gives. A field's offset
// is the sum of the widths before it (a text read up to its 0 byte takes its
// length and that byte). The import checks judge the imported data against
// these values, not against what the program's readers made of the file.

#include <QByteArray>
#include <map>
#include <optional>
#include <string>

namespace fuzz::layouts {

// Values by the keys the data's settings carry ("AprsTxFreq", "PF1_S",
// "DigiUpChan3"): a number as its decimal text, a frequency as the exact
// decimal of its stored integer, a text up to its first 0 byte.
using FieldTexts = std::map<std::string, std::string, std::less<>>;

struct FileFields {
  FieldTexts option;  // the option settings (edition A's: with the power-on ones)
  FieldTexts aprs;
  // A sister file's channel entries by index (a later entry of an index wins).
  std::map<int, FieldTexts> channels;
  // Where the walk left the file's layout; empty when it ended at the
  // payload's last byte.
  std::string failure;
};

// A file in the common container: the number of its tag ("V1243") and its
// payload.
struct Container {
  int version = 0;
  QByteArray payload;
};
std::optional<Container> ReadContainer(const QByteArray& file);

// A sister model's payload, walked section by section to its end.
FileFields SisterFileFields(const Container& file, bool corvel);

// Edition A's payload: the first option block after the signalling sections,
// the second option block, APRS and the power-on settings from the end.
FileFields EditionAFileFields(const Container& file);

}  // namespace fuzz::layouts
