#pragma once

#include <QString>

namespace lists {

class SafeFileWriter;

// Writes one list file of a kind from the working set: the header line, then
// one line per row in use, first cell the row number; every cell quoted, CR LF
// after every line. The file replaces an older one only when every line was
// written; on failure "ExportToFileError---" is shown and an older file of that
// name stays as it was. True when the file was written.
bool ExportListFile(int kind, const QString& path);
bool ExportListFile(int kind, const QString& path, SafeFileWriter& writer);

}  // namespace lists
