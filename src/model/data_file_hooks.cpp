/*
 * Holds the one shared hook table and its do-nothing defaults.
 */
#include "model/data_file_hooks.h"

namespace model {

void NoGetCurAllData() {}

bool NoLoadDefaultFile(const QString&) { return false; }

void NoFitChannelTemplate(CHData&, const CHData&) {}

DataFileHooks& DataFileHooksTable() {
  // The third hook takes its default from the member initializer.
  static DataFileHooks hooks{&NoGetCurAllData, &NoLoadDefaultFile};
  return hooks;
}

}  // namespace model
