#include "datafile/model_hooks.h"

#include "datafile/data_set_copies.h"
#include "datafile/rdt_container.h"
#include "model/data_file_hooks.h"

namespace datafile {

void InstallModelHooks() {
  // The model's hook has no result: a failure has shown its box already.
  model::DataFileHooksTable().GetCurAllData = [] { GetCurAllData(); };
  model::DataFileHooksTable().LoadDefaultFile = &LoadDefaultFile;
}

}  // namespace datafile
