#pragma once

// Data read from the radio can hold values a save refuses (a contact's call
// type or ring above 3, an ID beyond 24 bits, a contact reference beyond two
// bytes, a prompt-tone time above 65535, an auto-repeater offset beyond the
// data file's form). After the read they pass the data file's fitting, so the
// data can always be saved; values in range never change.

#include <QString>

#include "model/data_set.h"

namespace datafile {

// Fits the set and returns the message naming what was brought into range,
// under a heading saying that the radio held it; empty when nothing was.
QString FitRadioReadData(model::DataSet& set);

}  // namespace datafile
