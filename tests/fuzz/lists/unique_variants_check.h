#pragma once

// The list-import check of the names a run gives duplicates when the user
// asks for a name of their own for each: a row whose name is its own in the
// run's files of its kind keeps it, the first row of a name given twice keeps
// it too, and each later one takes a variant that is no name any row of
// those files gives, no name of a record the list held before the run and no
// variant given before; so every reference by name ends on the row its file
// designates.

#include <QByteArray>
#include <string>

namespace model {
struct DataSet;
}

namespace fuzz::listcheck {

// A run of one CSV file of list kind `kind` that gave duplicate names names of
// their own, from `before` to `after`, by this check's reading of `file` (in
// the code page; `download`: a downloaded list, records ended by "<br/>"):
// its lines in file order, each the row its row-number cell names; a name as
// the field stores it (StoredText). Among the rows the file
// fills that are in use after the run: the names are unique as stored (cut
// before a 0 byte, blanks at the end dropped, as the duplicate checks compare
// them); a row whose name no other row of the file gives keeps it, as does
// the first row of a name given twice; every later row of that name takes a
// name that no row of the file gives and no record of the list in use before
// the run bears. The kinds whose names the run asks about: radio IDs, zones
// and scan lists, and channels and contacts outside the name-and-frequency
// mode. Left to other checks: a file with a line of 100 cells, a line without
// the name's cell, a row number that is no plain number of a row of the
// list, or one row given twice.
std::string VariantsFollowTheRule(int kind, const QByteArray& file, bool download,
                                  const model::DataSet& before, const model::DataSet& after);

// The working data of a run that renamed duplicates (`renamed`) against that
// of a run of the same files over the same data (`before`) that kept them
// (`kept`): only the renamed names differ; each renamed name repeated an
// earlier name of its list, and its variant is no name a record of the kept
// run's list bears (which its files gave, or which the run kept), no name of
// a record in use before the run and no other variant. References by name
// then end on the same records in both runs. Puts the kept names back into
// `renamed`.
std::string OnlyNamesRenamed(model::DataSet& renamed, const model::DataSet& kept,
                             const model::DataSet& before);

}  // namespace fuzz::listcheck
