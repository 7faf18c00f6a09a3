#pragma once

// A full-size data set: every channel and both VFOs, 250 radio IDs, 250 full
// zones, 250 full scan lists, the whole address book, 10000 contacts, 250
// full receive group lists, every preset message, FM channel, encryption key
// and repeater offset, and 160000 DMR IDs of which every 160th is a friend,
// each with every text filled; in Brenlow also both own-ID lists full and
// every channel in three scan lists. The references between lists are valid,
// so the set saves, opens and saves the same way again.

#include <QString>

namespace testsupport {

// Makes new data and fills the working set to the full size; the file-image
// set is left as new data made it (the data count as changed).
void FillFullDataSet();

// FillFullDataSet, then saves it through the program's save to path. True
// when the file was written.
bool WriteFullDataFile(const QString& path);

}  // namespace testsupport
