#pragma once

// The list export's header against the check's own table of every column of
// a kind (bound_columns.h): a column the export stops writing, or writes out
// of its place, is reported, since a file the export writes would then lose
// that field on its way back.

#include <QByteArray>
#include <string>
#include <vector>

namespace fuzz::listcheck {

// Whether the export's header cells of `kind` (the row number's first) are the
// table's columns in the running edition and name mode, in order; the
// contacts' optional columns (call sign, city, state, country, remarks) may
// be left out, as the user hides them. An empty text, or what differs.
std::string ExportWritesEveryColumn(int kind, const std::vector<QByteArray>& captions);

}  // namespace fuzz::listcheck
