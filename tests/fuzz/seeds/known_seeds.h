#pragma once

// The seeds of the known data sets (fuzz/data/known_inputs.h), as the seed
// writer writes them into the kept corpora.

#include <QByteArray>
#include <QString>
#include <string_view>
#include <utility>
#include <vector>

namespace fuzz::known {

// The seeds of a corpus, names and bytes: the data files of every version and
// the counted legacy files of the edition's sets (open_data_file, dcf_file,
// vendra_import, brenlow_file), edition A's counted file in its older forms
// (dcf_file), the radio's image of a set (radio_read, radio_read_b), the
// sister models' files (sister_file) and the program's own files read at
// start-up (band_default_file, last_file).
std::vector<std::pair<QString, QByteArray>> Seeds(std::string_view target);

}  // namespace fuzz::known
