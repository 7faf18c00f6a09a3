#pragma once

// What the model calls of the data-file subsystem, which sits above it. The
// data-file library points these hooks at its procedures when it is set up;
// until then they do nothing.

#include <QString>

#include "model/list_records.h"

namespace model {

// The do-nothing defaults.
void NoGetCurAllData();
bool NoLoadDefaultFile(const QString& path);
void NoFitChannelTemplate(CHData& loaded, const CHData& factory);

struct DataFileHooks {
  // Copies the working set into the file-image set (stamping the working
  // header with the product word, "V102" and the current band first).
  void (*GetCurAllData)();
  // Reads the data file at the path into the file-image set and, when that
  // succeeds, copies it into the working set. Returns whether it loaded.
  bool (*LoadDefaultFile)(const QString& path);
  // Brings every value of a channel template read from its file that a data
  // file or the radio image cannot hold to the value `factory` (the factory
  // template) holds, so that each channel made from it saves and goes to the
  // radio. Values in range stay.
  void (*FitChannelTemplate)(CHData& loaded, const CHData& factory) = &NoFitChannelTemplate;
};

DataFileHooks& DataFileHooksTable();

}  // namespace model
