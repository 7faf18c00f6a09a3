#pragma once

// The list import's staging reset, judged across runs: each list's staging
// list is emptied whole before a file of its list is read, so that a run
// gives what it would give as the first run of the program, whatever an
// earlier run left there. The check fills the staging list of every list of
// the running edition through an earlier run of files of its own, which the
// import refuses before its merge, so that nothing of it reaches the data:
// the run after it must then give exactly what the same input gave before.

#include <QByteArray>
#include <QByteArrayView>
#include <string>

#include "model/data_set.h"

namespace fuzz::listcheck {

// Runs the import over files of every list of the running edition, each of
// whose rows 1 to 3 and last (the memory channels' last and both VFOs too)
// gives every column of the list (stored_cells.h) a value no new record
// holds; the contacts' file comes last and repeats its first radio ID in its
// last row, so that the run is refused there, after every other file was
// read. The working data must hold `newData` before and after. An empty
// text, or what went otherwise.
std::string FillEveryStagingList(const model::DataSet& newData);

// The cell the `j`-th row (0 up) of the earlier run's file of `kind` gives
// the column of `caption`, in the running edition: a value of the column's
// own that no new record holds; a key's or a name's differs from row to row.
QByteArray EarlierCell(int kind, QByteArrayView caption, int j);

// Where two data sets differ: the field comparison's words, else the first
// byte apart and the list it lies in (a record's spare bytes, the bytes
// after a text's end, which no field comparison names).
std::string DifferenceOrBytes(const model::DataSet& a, const model::DataSet& b);

}  // namespace fuzz::listcheck
