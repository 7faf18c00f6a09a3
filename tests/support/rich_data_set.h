#pragma once

#include <cstdint>
#include <memory>

#include "model/data_set.h"
#include "support/data_set_fields.h"
#include "support/data_set_pool.h"

namespace testsupport {

// Fills every table of a data set with random contents that a data file can
// hold exactly, at full size (most channels, every list, 10000 contacts,
// 160000 DMR IDs with friends). Only what the payload stores is touched, so
// two sets filled from the same base with different seeds differ in exactly
// what a payload carries. Entries left out of use are put in the state a
// reader gives an entry the file does not name. DMR ID list rows from
// dmrIdRows on stay out of use (smaller sets for quicker tests).
void FillRichDataSet(model::DataSet& set, uint32_t seed, int dmrIdRows = model::kDmrIdCount);

// A copy of the base filled by FillRichDataSet.
DataSetPtr RichDataSet(const model::DataSet& base, uint32_t seed,
                       int dmrIdRows = model::kDmrIdCount);

// Edition A's rich data set with what Brenlow adds on top: the header's model
// word "Brenla", a 6-digit-or-shorter UncodeTones, both own-ID lists about
// half used (codes of every length their field holds, names up to 16 bytes,
// double-byte ones among them), every used channel's own IDs and scan-list
// set, Brenlow's option members and the two power-on bytes Brenlow adds; then
// brought into what Brenlow's radio image takes, as every open does. Under
// Brenlow's procedures, everything a Brenlow payload stores comes back exactly.
void FillRichDataSetB(model::DataSet& set, uint32_t seed, int dmrIdRows = model::kDmrIdCount);
DataSetPtr RichDataSetB(const model::DataSet& base, uint32_t seed,
                        int dmrIdRows = model::kDmrIdCount);

// Whether two sets hold the same data, by the data-changed test's rules, and
// the same header words.
bool SameData(const model::DataSet& a, const model::DataSet& b);

}  // namespace testsupport
