#pragma once

// The list-import check of the end message's change lines: every line about a
// cell names a cell stored otherwise than given and every such cell is named;
// the lines about the lists the run kept and about rows left out.

#include <vector>

#include "fuzz/lists/dmr_id_long_lines.h"
#include "fuzz/lists/kept_references.h"
#include "fuzz/lists/list_column_rules.h"
#include "fuzz/lists/settings_check.h"
#include "fuzz/lists/stored_list.h"
#include "lists/import/import_message.h"
#include "model/data_set.h"
#include "model/model_globals.h"

namespace fuzz::listcheck {

// A completed run of one CSV file of the kind, no file failed, no name
// renamed, its change lines not cut. The closing message follows the rule:
// - every line about a cell of the file names a cell of the file whose stored
//   form differs from what the export of the imported data writes (or a row
//   the export no longer writes, as left out), and every such cell is named.
//   The texts of a cell and of the export's tell a spelling of the same value
//   from a value changed; a cell whose line contradicts them is put into the
//   exported file in place of the export's cell and imported over the same
//   new data, and only when the export comes back the same (the import stores
//   both alike) is the line wrong or missing; a cell whose texts tell
//   neither is tried so too, and needs a line when the import stores it
//   otherwise than the export's. Every such cell is tried;
// - every line about a list the run kept names a row and a column of that
//   list's export whose cell differs before and after the run, with both
//   texts; every row whose export changed has such a line or a line about
//   the list (a member lost), every row no longer written a line saying the
//   list was freed, and the line that no zone is left stands exactly when the
//   run took the last zone.

std::string ChangeLinesFollowTheRule(int kind, const model::DataSet& imported,
                                     const std::vector<lists::ImportChange>& changes,
                                     const QStringList& listLines, const StoredLists& before,
                                     const model::DataSet& newData,
                                     const model::ModelGlobals& globals, bool readAsUtf8,
                                     bool linesWhole, int& atLeast);

}  // namespace fuzz::listcheck
