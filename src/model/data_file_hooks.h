#pragma once

// What the model calls of the data-file subsystem, which sits above it. The
// data-file library points these hooks at its procedures when it is set up;
// until then they do nothing.

#include <QString>

namespace model {

struct DataFileHooks {
  // Copies the working set into the file-image set (stamping the working
  // header with the product word, "V102" and the current band first).
  void (*GetCurAllData)();
  // Reads the data file at the path into the file-image set and, when that
  // succeeds, copies it into the working set. Returns whether it loaded.
  bool (*LoadDefaultFile)(const QString& path);
};

// The do-nothing defaults.
void NoGetCurAllData();
bool NoLoadDefaultFile(const QString& path);

DataFileHooks& DataFileHooksTable();

}  // namespace model
