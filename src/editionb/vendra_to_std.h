#pragma once

// Edition A's data, as the import set holds it, turned into the standard
// key/value tree, from which Brenlow's tables are then made. One description
// over the converter engine (sistermodels/std_converter.h), in the tree's
// order: "Model", "Band" (edition A's band text), "Version", "5Tone", "DTMF",
// "2Tone", "Option" (with the power-on settings), "Alert", "OneKey", the
// thirteen lists ("Channel" to "Tone2_Decodes"), "Opt_ToneTip",
// "GpsExampleText", "AutoRepFreq" and "APRS". Every settings entry is
// written; of the lists, the records in use (Valid above 0), every encryption
// key and all 250 repeater offsets, keyed by their index. A record node's
// value is its table index. The conversion only reads the set.

#include <span>

#include "model/data_set.h"
#include "sistermodels/std_converter.h"
#include "sistermodels/std_tree.h"

namespace editionb {

// The import set into the process tree. A member count above its list (251
// zone members, 51 scan-list members, 65 group-list members) or of -32768
// stops the conversion before anything beyond the list is read; the result
// says where, and the tree is incomplete and must not be applied.
sistermodels::StdConvertResult VendraDataToStandard();

// Any set of edition A's data into any tree.
sistermodels::StdConvertResult VendraSetToStdTree(const model::DataSet& set,
                                                  sistermodels::StdTree& tree);

// The description: the top-level nodes in order.
std::span<const sistermodels::StdPart> VendraStdDescription();

}  // namespace editionb
