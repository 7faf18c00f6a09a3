#pragma once

// The list-import check of a list file of which no data row was read: its
// header was refused, or its reading stopped at its first row (a row number
// that names no row, a quote never closed, a line longer than a line may be,
// a cell no column can take). Such a file changes nothing: its list keeps
// what it held.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace model {
struct DataSet;
}

namespace fuzz {

// Whether no data row of the CSV file `bytes` (in the code page) of list kind
// `kind` at `path` is read, by this check's reading of the file: no line that
// is not empty, a header the reader refuses (HeaderTakenByRule; a DMR ID
// file's first line of seven cells naming no column is its first row), or a
// reading that stops before the first data line with a cell that is not
// empty, or at it (a header of 100 cells or more is cut to the columns read,
// and the reading goes on; a data line of 100 cells gives its row). Where it stops at that line for
// a reason this check does not read from the file alone (a row number, a cell its column cannot
// take), the closing box's line for the file (`messages`) names that line's row or line. false
// where rows are read, nullopt where this check cannot tell: a header line with a quote or a line
// break in it, a file whose lines give no cell that is not empty (read whole, it empties the list),
// a row that more than one line of the file addresses.
std::optional<bool> NoRowRead(int kind, const QString& path, const QByteArray& bytes,
                              const QStringList& messages);

// A run of one CSV file of list kind `kind` of which no row was read
// (NoRowRead) leaves the data it started from (`before`) byte for byte.
// Empty when so; else what differs.
std::string UnreadFileChangesNothing(int kind, const QString& path, const QByteArray& bytes,
                                     const QStringList& messages, const model::DataSet& before,
                                     const model::DataSet& after);

}  // namespace fuzz
