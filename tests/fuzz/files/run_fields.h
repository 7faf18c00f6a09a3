#pragma once

// Members of records that the payload field runs (datafile/payload_fields.h)
// name, reached by key: a run entry's member name as the standard tree keys
// it ("PfKeys[0]" is "PF1_S", "VfoScanFreq[2]" is "VfoScanFreq2"). The sister
// models' runs and this program's name the same settings alike, so a setting
// can be found on both sides by its key.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "datafile/payload_fields.h"

namespace fuzz {

// The key of a run entry's member.
std::string RunKey(std::string_view name);

// The value of the run entry's member of the record, as the tree writes
// values (a whole number, a real, a text without its padding).
std::string RunMemberText(const datafile::PayloadField& field, const void* record);

// A run and the record it is laid over.
using RunOver = std::pair<std::span<const datafile::PayloadField>, const void*>;

// Each member that `to`'s run names takes the value of the member of the same
// key in one of the `from` runs, where one names it: numbers converted to
// the member's type, texts cut to its width.
void CopyRunMembersByKey(std::span<const datafile::PayloadField> to, void* record,
                         std::initializer_list<RunOver> from);

}  // namespace fuzz
