#pragma once

// Where two data sets differ, as each edition's change test sees them, down to
// the field with both values ("Channels[3].Power 2 -> 0"): what every
// harness's failure names.

#include <string>

#include "model/data_set.h"

namespace fuzz {

// Where two sets' lists differ for the change test; empty when they do not.
std::string ListsDifference(const model::DataSet& a, const model::DataSet& b);
// Where edition A's change test sees two sets differ; empty when it sees none.
std::string Difference(const model::DataSet& a, const model::DataSet& b);
// Where the lists of two sets differ, Brenlow's own-ID lists and channel
// fields included; empty when they agree.
std::string ListsDifferenceB(const model::DataSet& a, const model::DataSet& b);
// Where the settings records differ field by field, by edition A's forms.
std::string SettingsDifference(const model::DataSet& a, const model::DataSet& b);
// Where Brenlow's change test sees two sets differ.
std::string DifferenceB(const model::DataSet& a, const model::DataSet& b);

}  // namespace fuzz
