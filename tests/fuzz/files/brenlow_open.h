#pragma once

// The whole open road in Brenlow, which its harnesses of data files share:
// Brenlow's File/Open of a file, and edition A's readers as Brenlow's import
// calls them.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/data/known_inputs.h"
#include "model/data_set.h"

namespace fuzz {

// The whole open road in Brenlow for the file at input (files/harness.cpp);
// source: what edition A's readers made of it, when they read it; seed: the
// known seed the input is, if any.
std::string OpenInBrenlow(const QString& input, const model::DataSet* source,
                          const known::KnownInput* seed);
// Edition A's readers, called by name as Brenlow's import calls them, on the
// file at input: `source` is what they read, or nullptr when they refuse it.
// For a known seed of edition A (of `target`'s corpus) the data they read are
// those it was written from; empty when all of it held.
std::string ReadEditionAFile(const char* target, const QString& input, const uint8_t* data,
                             size_t size, const model::DataSet*& source);

}  // namespace fuzz
