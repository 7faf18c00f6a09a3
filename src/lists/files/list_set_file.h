#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace lists {

class SafeFileWriter;

// One entry of a list-set file ("*.LST"): a list kind and the name of its file.
struct ListSetEntry {
  int16_t kind = 0;
  QString fileName;
};
using ListSetTable = std::vector<ListSetEntry>;

// What reading a list-set file gave.
enum class ListSetRead {
  Ok,
  Empty,   // a count below 1: no entries
  Failed,  // the file cannot be opened, or the count or an entry cannot be read
};

// Reads the count, then count pairs of kind and file name. Lines may end in
// CR LF, CR or LF. The names are returned as the file holds them, in the ANSI
// code page or, for a file of UTF-8 text (TakeUtf8ListText), in UTF-8; then
// `readAsUtf8` (when given) is set.
ListSetRead ReadListSetFile(const QString& path, ListSetTable& table, bool* readAsUtf8 = nullptr);
// Writes the count, then one line per entry: the kind, a comma and the name in
// double quotes; CR LF after every line. The file replaces an older one only
// when complete.
bool WriteListSetFile(const QString& path, const ListSetTable& table);
bool WriteListSetFile(const QString& path, const ListSetTable& table, SafeFileWriter& writer);

}  // namespace lists
