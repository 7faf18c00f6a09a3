#pragma once

// Edition A's data while Brenlow imports one of edition A's files: one more
// data set, in edition A's record forms (the records hold both editions'
// fields; edition A's readers fill only edition A's). Edition A's payload
// reader and legacy reader fill it, and the edition-A tree converter reads it.
// The lists edition B does not keep (the spare lists, the first three message
// lists, the recordings) may land in their tables here; nothing reads them.

#include "model/data_set.h"

namespace editionb {

// The import set. Allocated once, zero-filled, on first use.
model::DataSet& VendraImportSet();

// Puts the import set back to its start-of-run state: every number 0, every
// text empty, no record in use. Every read starts here, so fields a file does
// not carry never bring an earlier import's values into the opened data, and
// each import gives what it would give as the first import of the run.
void ResetVendraImportSet();

}  // namespace editionb
