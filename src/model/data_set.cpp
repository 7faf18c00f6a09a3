#include "model/data_set.h"

#include <memory>

namespace model {

// Each set is some 35 MB, so both live on the heap for the whole run. The
// value-initialising allocation starts every field at 0, as the program's
// tables start before the new data is made.

DataSet& Working() {
  static const std::unique_ptr<DataSet> set = std::make_unique<DataSet>();
  return *set;
}

DataSet& FileImage() {
  static const std::unique_ptr<DataSet> set = std::make_unique<DataSet>();
  return *set;
}

}  // namespace model
