#pragma once

// The rows of a list file looked at ahead of its reading: a unique variant of
// a duplicate name must not take a name that a later row of the run's files
// gives. The file's lines (or a downloaded list's records) are split as the
// reader splits them, from the first data row to the last one the list has
// room for; a row the reader would stop at gives its cells too, which only
// keeps a variant from a name no record will hold.

#include <QByteArrayView>
#include <cstdint>
#include <functional>

#include "lists/files/given_files.h"

namespace lists {

// Calls `take` with every cell that a data row of `file` gives in a column
// of id `columnId` (by the file's column map), in file order. At most
// `capacity` data rows are looked at, as the reader reads at most that many.
void ForEachGivenCell(const GivenFile& file, int32_t capacity, int16_t columnId,
                      const std::function<void(QByteArrayView)>& take);

}  // namespace lists
