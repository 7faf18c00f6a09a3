#pragma once

// The list-import check's own reading of a DMR ID file, whatever the length of
// its lines. The file's first line is its header when a cell of it names a
// column, whatever its length; it is the file's first row when it is seven
// cells none of which names a column, whatever its length. Every line is read
// by the one line reader (CR LF, CR or LF, quoted cells that hold line
// breaks) and is a row like any other, the long ones included: each takes the
// next row, once.

#include <QByteArray>
#include <string>

namespace model {
struct DataSet;
}

namespace fuzz {

// The DMR ID list of `imported` against file `file` (in the code page, as the
// run read it) as this check reads it: the radio ID of every row in the row
// it takes, every row of the file kept, and no row in use beyond the file's
// last. Left to other checks: a file with a 0 byte or a quote its line leaves
// open, a header without the radio ID's column (which refuses the file), a
// line of 100 cells or one longer than a line may be, a radio ID that is no
// plain number (one beyond 32 bits ends the reading), a row-number column
// that does not number the rows as they stand, and a first line that is
// neither a header nor seven cells (a line of the row number's caption among
// seven cells, which names no column the list reads into a record).
std::string DmrIdRowsRead(const QByteArray& file, const model::DataSet& imported);

}  // namespace fuzz
