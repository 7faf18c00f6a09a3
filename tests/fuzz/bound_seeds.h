#pragma once

// Data files at the bounds of every field, written from the check's own
// layouts (file_layouts.h) and its own table of what the radio holds
// (radio_limits.h), never by the program's writers: for each version of each
// data-file form, files whose every field holds its first valid value, its
// last, values alternating between the two, and values one past the last
// where the reader must bring them into range; and for every list a file
// whose one entry has an index one past the list's, or whose one record has
// one member more than its list takes, which a reader must refuse. A field
// added to a layout gets its bounds here without a line of its own.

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
