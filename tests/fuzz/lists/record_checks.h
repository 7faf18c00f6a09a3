#pragma once

// The list-import checks that read the stored records themselves
// (stored_cells.h): what the export writes of them, and whether each row of
// a file is in use as its key cell says.

#include <QByteArray>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "fuzz/lists/list_file.h"
#include "fuzz/lists/stored_list.h"

namespace fuzz::listcheck {

// What the program's export writes of the kind now, read by this check's own
// splitter into the shape of what the check reads of the records; nullopt
// for a kind the export does not write.
std::optional<StoredList> WrittenByTheExport(int kind);

// The export (`written`) writes each record in use, and only those, with the
// cells the check reads of it (`stored`): the header's captions, the rows and
// every cell. Empty when so; else the first difference.
std::string ExportWritesTheStoredRecords(int kind, const StoredList& written,
                                         const StoredList& stored);

// Each row of the file given by one line is in use after the run exactly when
// the cell that puts a row of its kind in use gives a value by the kind's
// rule, the cell as a list file means it (blanks around it and all after a 0
// byte dropped): a channel's name (a row that gives values without a name is
// left out), an address-book number of digits, a preset or status message's text, an
// FM frequency that is a number, a 5-tone or DTMF code that begins with a
// digit of its code, a 2-tone first tone
// that is a number, an own ID that is a whole number from 0 to 2^31 - 1 (one
// that is no number, or negative, leaves its row out); a zone or scan list
// whose name is empty is never in use. So an entry in use whose text is empty
// is told from one not in use. Kinds whose rows another rule frees (radio
// IDs and contacts by the radio's range, receive group lists by their
// members) are left to other checks.
std::string RowsInUseByTheirKeyCell(int kind, const std::map<int32_t, FileRow>& rows);

}  // namespace fuzz::listcheck
