#pragma once

#include <QString>

namespace lists {

// The fixed messages of list files: the word, the kind in decimal, "--" and the path.
inline constexpr char kImportFromFileError[] = "ImportFromFileError---";    // refused
inline constexpr char kImportFromFileErrorr[] = "ImportFromFileErrorr---";  // read failure
inline constexpr char kExportToFileError[] = "ExportToFileError---";

QString ListFileMessage(const char* word, int kind, const QString& path);
void ShowListFileMessage(const char* word, int kind, const QString& path);

}  // namespace lists
