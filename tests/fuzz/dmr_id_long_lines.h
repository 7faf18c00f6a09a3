#pragma once

// The list-import check's own reading of a DMR ID file that holds a physical
// line of more than 10000 characters: from that line on the file is read
// record by record, seven fields each, a record's seventh field ending at its
// first lone LF, the rows going on from those read as lines.

#include <QByteArray>
#include <string>

namespace model {
struct DataSet;
}

namespace fuzz {

// The DMR ID list of `imported` against file `file` (in the code page, as the
// run read it) as this check reads it: the radio ID of every complete record
// from the first long physical line on, in the row it takes. A file with a
// quote, a CR or a 0 byte, or without such a line, is left to other checks;
// so are the records after one whose radio ID is no plain number.
std::string LongLineRecordsRead(const QByteArray& file, const model::DataSet& imported);

}  // namespace fuzz
