#pragma once

// How a text column's field ends after the text it stores, by the list
// files' rules: every field is padded with blanks to its width; the texts of
// a contact (both the contacts' list and the DMR ID list), an address-book
// entry's name and a preset message are stored with a 0 byte after them
// before the cut to the width, so that a text shorter than its field ends at
// that 0 byte, while a text cut at the width (or before a double-byte
// character that does not fit) has none.

#include <QByteArray>
#include <QByteArrayView>
#include <string>

#include "fuzz/lists/column_rule.h"

namespace fuzz::listrules {

// Whether the column of `rule` stores its text with a 0 byte after it.
bool StoresZeroByteAfter(const ColumnRule& rule);

// The bytes a field of `width` holds after the `stored` text its column
// keeps of `whole` (the cell's text as a field of no limit would keep it):
// blanks, the first of them a 0 byte where the column stores one and the
// whole text fits before the field's end.
QByteArray BytesAfterText(const ColumnRule& rule, qsizetype width, QByteArrayView stored,
                          QByteArrayView whole);

}  // namespace fuzz::listrules
