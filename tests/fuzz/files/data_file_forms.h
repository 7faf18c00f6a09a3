#pragma once

// What each data-file form gives back of the data saved into it, for the
// round trips of the harnesses: the conversions of its numbers and texts,
// what it keeps of rows and members, and the fields it cannot hold, listed
// once per form. The comparison of support/data_set_fields.h then checks
// every other field the stored forms name.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/data_set.h"

namespace fuzz {

// The forms a round trip writes and reads back.
enum class SavedForm : uint8_t {
  kFileA,    // edition A's data file, as File/Save writes it
  kFileB,    // Brenlow's data file
  kLegacyA,  // edition A's legacy file, as the export writes it
  kLegacyB,  // Brenlow's legacy file
};

// The fields the form cannot hold, as patterns of field paths
// (support/data_set_fields.h).
std::span<const std::string_view> FormLosses(SavedForm form);

// Where the data read back from a file of the form (`reread`) differ from the
// data that were saved (`saved`), field by field; empty when they agree.
// `saved` is first brought through what the save does to any data (the
// header stamped with the product word, "V102" and the current band) and
// through the form's conversions, and takes `reread`'s value where the form
// keeps a field only in some rows (the digits of a DTMF code of length 0, say);
// it changes. The fields the form cannot hold are not compared.
std::string SavedDifference(SavedForm form, model::DataSet& saved, const model::DataSet& reread);

}  // namespace fuzz
