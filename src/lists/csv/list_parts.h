#pragma once

// The parts of a member cell ("A|B|C": a list's members, their radio IDs or
// frequencies), by one rule that the readers, the comparison and the export
// share: parts are separated by "|" and cut at both ends, and an empty part
// counts for nothing, so "A||B" holds the members of "A|B". A part of blanks
// and tabs is an empty part, a member's name or a companion's value alike
// ("A|<tab>|B" is "A|B"), as a cell of them is an empty cell. The export
// writes a member it cannot name as an empty part, which thus names none.

#include <QByteArray>
#include <QByteArrayView>
#include <vector>

#include "lists/csv/csv_cells.h"

namespace lists {

inline constexpr char kListPartSeparator = '|';

// Calls take(part) for every part of a member cell that is not empty once cut
// (nor blanks and tabs alone).
template <typename Take>
void ForEachListPart(QByteArrayView cell, Take&& take) {
  for (qsizetype start = 0; start <= cell.size();) {
    qsizetype end = cell.indexOf(kListPartSeparator, start);
    if (end < 0) end = cell.size();
    const QByteArrayView part = TrimCell(cell.sliced(start, end - start));
    if (!BlankCell(part)) take(part);
    start = end + 1;
  }
}

// The parts of a member cell that are not empty, in order.
inline std::vector<QByteArrayView> ListParts(QByteArrayView cell) {
  std::vector<QByteArrayView> parts;
  ForEachListPart(cell, [&parts](QByteArrayView part) { parts.push_back(part); });
  return parts;
}

// The export: appends member `index` (0 up) of a cell, after the separator
// for all but the first; an empty text names none.
inline void AppendListPart(QByteArray& cell, int index, QByteArrayView part) {
  if (index > 0) cell += kListPartSeparator;
  cell += part;
}

}  // namespace lists
