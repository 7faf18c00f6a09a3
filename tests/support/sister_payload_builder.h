#pragma once

// Payloads of the two sister models, written from an image with the data
// file's put primitives and the readers' own field tables, for tests and
// benchmarks. Every table is written as its count and the entries a reader
// would keep (rows in use, or rows that differ from their reset), in
// ascending index. Switches break a payload in the ways a damaged or hostile
// file would.

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sistermodels/corvel_image.h"
#include "sistermodels/pallax_image.h"

namespace testsupport {

struct SisterPayloadFaults {
  int cutBytes = 0;    // bytes taken off the payload's end
  int extraBytes = 0;  // 0 bytes added at the end
  // The first channel in use is written under this index instead of its own.
  std::optional<int> firstChannelIndex = std::nullopt;
  // The first channel in use is written under the index bytes FF FF.
  bool negativeFirstChannelIndex = false;
  // The first scan list in use claims this many members (and holds them).
  std::optional<int> firstScanListMembers = std::nullopt;
  // The first address-book entry in use is written with Num 0 and no number.
  bool emptyNumberInFirstCbEntry = false;
  // The DMR ID stream's length counts its records only, not the extra byte.
  bool dmrIdStreamWithoutExtraByte = false;
  // The last DMR ID record carries this record number instead of its own.
  std::optional<int32_t> lastDmrIdRecordNumber = std::nullopt;
};

// What a payload built holds where: a mark where each section, each table
// entry and each field begins, in payload order, named as the readers name
// them ("Option", "Person[3].Code", "APRS.AprsTxDelay"). `exact` marks a
// number that any reader gives back as it is, whatever it holds (a byte, a
// 16-bit or n-byte integer, a decimal read into a double).
struct SisterPayloadSections {
  struct Mark {
    std::string name;
    int32_t at;
    bool exact;
  };
  std::vector<Mark> marks;
};

// `sections`, when given, learns where the payload's sections, entries and
// fields lie.
QByteArray BuildCorvelPayload(const sistermodels::CorvelImage& image, int version,
                              const SisterPayloadFaults& faults = {},
                              SisterPayloadSections* sections = nullptr);
QByteArray BuildPallaxPayload(const sistermodels::PallaxImage& image, int version,
                              const SisterPayloadFaults& faults = {},
                              SisterPayloadSections* sections = nullptr);

// How much of an image FillRich* uses.
struct SisterRichFill {
  uint32_t seed = 1;
  // Every row of every table in use, instead of about one row in eight (the
  // first and the last row of each table always are).
  bool full = false;
  // Rows of the DMR ID list that may be in use (its last row always is).
  int dmrIdRows = 2000;
  // Corvel: the contact list in the counted form (files of v > 1252 only).
  bool countedContacts = false;
};

// Fills the image with random contents that the newest version of the
// model's payload holds exactly: the image a reader gives for an empty file,
// then rows in use and settings with random values.
void FillRichCorvelImage(sistermodels::CorvelImage& image, const SisterRichFill& fill);
void FillRichPallaxImage(sistermodels::PallaxImage& image, const SisterRichFill& fill);

// Stores an ASCII text into a fixed-width field as a reader does (the text,
// a 0 byte, then blanks, cut to the width).
void SetSisterText(char* field, int width, const char* text);

}  // namespace testsupport
