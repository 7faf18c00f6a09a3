#pragma once

// Data files at the bounds of every field, written from the check's own
// layouts (file_layouts.h), its own table of what the radio holds
// (radio_limits.h) and, for files imported through the tree, the tree's
// conversions (import_keys.h), never by the program's writers: for each
// version of each data-file form (and the counted legacy file in its newer
// and older forms), files whose every field holds its first valid value and
// its last; for the newest version besides, values alternating between the
// two, values one past the last where the reader must bring them into range
// (the keys apart, which take a record out of use), lists filled to their
// capacity; and for every list a file whose one entry has an index one past
// the list's, for every record one member more than it takes, and for every
// number one past what its form or the tree's conversion holds, which a
// reader must refuse (or, in a legacy file, cut). Brenlow's own files
// besides: the three lock switches of the versions that hold them apart one
// past the byte they make, and the own-ID lists one entry past their
// capacity with an index repeated; its legacy files as edition A's, with a
// header one past, the own-ID entries in use by turns and a full layout's
// header alone. A field added to a layout gets its bounds
// here without a line of its own.

#include <QByteArray>
#include <QString>
#include <string_view>
#include <utility>
#include <vector>

namespace fuzz::bounds {

// The seeds of a corpus (open_data_file, dcf_file, vendra_import,
// brenlow_file, sister_file), names and bytes; none for another target.
std::vector<std::pair<QString, QByteArray>> Seeds(std::string_view target);

}  // namespace fuzz::bounds
