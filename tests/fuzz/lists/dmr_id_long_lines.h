#pragma once

// The list-import check's own reading of a DMR ID file that holds a physical
// line of more than 10000 characters. Only a first line so long makes the
// file one without a header, read record by record from its start, seven
// fields each, a record's seventh field ending at its first lone LF. After a
// header, or after a first line of data, a long line is a row like any
// other: every line takes the next row, once.

#include <QByteArray>
#include <string>

namespace model {
struct DataSet;
}

namespace fuzz {

// The DMR ID list of `imported` against file `file` (in the code page, as the
// run read it) as this check reads it: the radio ID of every record or row
// from the first long physical line on, in the row it takes, and no row in use
// beyond the file's last. Left to other checks: a file with a quote or a 0
// byte, or without such a line; one whose long first line holds a CR; the
// rest of a file from a radio ID that is no plain number; and a file whose
// row numbers move its rows.
std::string LongLineRecordsRead(const QByteArray& file, const model::DataSet& imported);

}  // namespace fuzz
