#pragma once

// The list-import check of the settings that name a record: what the
// settings windows show of them before and after a run, and the values the
// run leaves them on, against this check's own model of each window
// (settings_windows.h) and the run's setting lines.

#include <QStringList>
#include <string>

namespace model {
struct DataSet;
}

namespace fuzz {

// For each setting of settings_windows.h's table whose window showed what
// `was` held (its OK stores the same value), the value `is` holds is the one
// the import rule gives: a setting that named a record follows it where the
// run imported that record's list (`kind`: a zone by its name's bytes; a
// channel by its name, in the name-and-frequency mode also by its
// frequencies, and in edition A by its time slot and colour code) among the
// records its window lists, onto the first such record or the one it named;
// after another run it names its record while that is in use (and, for a
// channel, still listed); where none is left it takes exactly its ruled
// fallback (the first
// zone in use, none, the first FM channel in use, "VFO", the window's first
// entry, the current channel); a power-on channel keeps its place while its
// zone's list has it, an FM channel or code its number while it is in use.
// And a setting line among `listLines` stands exactly for each setting whose
// window shows another entry in `is` than in `was` (another text, an own word
// for a record's entry or the other way round, in the name-and-frequency mode
// a channel of other frequencies), worded as the window shows both, with the
// words that no record is meant where the window's own word reads as a
// record's entry. Empty when so; else what is wrong. `brenlow`: the runs are
// Brenlow's; `kind`: the kind of the list file the run imported.
std::string SettingLinesMatchTheWindows(const model::DataSet& was, const model::DataSet& is,
                                        const QStringList& listLines, bool brenlow, int kind);

}  // namespace fuzz
