#pragma once

// Inputs whose data the harnesses know. Seeds are written from data sets that
// are made the same way every time from their names and kept in the corpus
// under names that say which set and which form they hold
// ("rich_a1_v1238.rdt", "rich_b1_counted.dcf", "rich_corvel1_v1250.rdt").
// A harness that is given the bytes of such a seed finds it by those bytes
// alone, and compares what the reader under test made of it with the data it
// was written from: a reference that no reader made.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/data_set.h"
#include "sistermodels/corvel_image.h"
#include "sistermodels/pallax_image.h"

namespace fuzz::known {

// The version of a seed of edition A's counted legacy file in its older forms
// ("rich_a1_older.dcf"): priority channels numbered one lower, group lists of
// the old form, contacts as rows.
inline constexpr int kOlderLegacy = -1;
// The "version" of a radio-read seed ("rich_a3_image"): the radio's image of
// the set.
inline constexpr int kRadioImage = -2;

// A seed of a kept corpus: the data set it was written from and its form.
struct KnownInput {
  std::string name;  // the file's name
  std::string set;   // "a1" to "a4" (edition A), "b1" to "b3" (Brenlow), "corvel1", ...
  // The data file's version; 0 for the counted legacy file, kOlderLegacy or
  // kRadioImage.
  int version = 0;
};

// The seed of `target`'s kept corpus (tests/fuzz/corpus/<target>/rich_*)
// whose bytes are these, if any.
std::optional<KnownInput> Find(const char* target, const uint8_t* data, size_t size);

// Whether the input is one of the seeds of `target`'s kept corpus written from
// good data (named "rich_*"), of a known set or not: data that need no
// bringing into range.
bool IsGoodDataSeed(const char* target, const uint8_t* data, size_t size);

// Whether the set is one of Brenlow's.
bool IsBrenlowSet(std::string_view set);

// A data set of either edition: some rows of every list in use, with ordinary
// values of every kind (every value of each of a channel's bit fields, contacts
// of every call type and ring, 2-tone decodes with real tones, codes, texts of
// every length), in every setting a value that differs from new data's where
// the radio takes one, every reference naming a record in use (zones and scan
// lists name channels of the data, channel 1 among them). Nothing an open
// brings into range. "a3" and "b3" fill the counted lists to their limits
// (full zones, scan lists and receive group lists, the first and the last
// contact named, codes of every count at its capacity) and hold their values
// as the radio's image holds them too. "a4" is "a3" with every row of the
// short lists in use (radio IDs, zones, scan lists, address book, preset
// messages, FM channels, receive group lists), its zones, scan lists and
// receive group lists full, for the counted legacy file. Made on first use;
// Brenlow's under Brenlow's procedures.
const model::DataSet& Data(std::string_view set);

// What the reader of a data file gives for the seed: its set, with the
// defaults an older version gives the fields it does not hold. One set for
// the process: the next call makes it anew.
model::DataSet& Expected(const KnownInput& input);

// The sister models' images the sister seeds are written from: what a reader
// gives for a file of the newest version, with ordinary values the program
// can hold in what both models share with it and random values elsewhere.
const sistermodels::CorvelImage& CorvelData(std::string_view set);
const sistermodels::PallaxImage& PallaxData(std::string_view set);

// What the older forms of edition A's counted legacy file hold of a set:
// group lists of the old form (names of its width, at most its 14 members),
// and priority channels of none or a channel.
std::unique_ptr<model::DataSet> OlderLegacyData(std::string_view set);

}  // namespace fuzz::known
