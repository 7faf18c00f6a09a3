#pragma once

// The columns of the digital contacts (kind 5) and of the DMR ID list (kind
// 15): row number, radio ID, call sign, name, city, state, country, remarks,
// call type and ring. The contact file writes the optional columns its flags
// show (ExtendedColumnFlags bytes 0 to 4), the DMR ID list always all ten;
// the reader takes every column whatever the flags, by its language header or
// its fixed English one.

#include "lists/csv_kind_table.h"

namespace lists {

// The operations of both kinds; the kind row's dmrIdList tells the lists apart.
CsvKindOps ContactCsvOps();

}  // namespace lists
