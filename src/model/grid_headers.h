#pragma once

// The column captions of the list grids: column c of list kind k is language
// text 10000 + 100 x k + c (the DMR ID list takes the contact list's texts);
// the last column, an empty filler, has none.

#include <QStringList>
#include <cstdint>

namespace model {

int GridHeaderTextId(int16_t kind, int column);
// The captions of columns 0 to columnCount - 2.
QStringList GridHeaderTexts(int16_t kind, int columnCount);

}  // namespace model
