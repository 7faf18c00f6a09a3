#include "editionb/vendra_open.h"

#include "datafile/data_set_copies.h"
#include "datafile/rdt_container.h"
#include "editionb/std_to_b.h"
#include "editionb/vendra_readers.h"
#include "editionb/vendra_to_std.h"
#include "model/data_set.h"
#include "model/edition.h"
#include "model/new_data.h"
#include "sistermodels/std_apply.h"

namespace editionb {

namespace {

// After the import set was filled (or not): the file-image set starts as the
// working data, so that what the tree does not carry keeps the user's values;
// then the conversion, and the file-image set made current. A failed read has
// shown its box; any later failure shows OTHER 99113.
int16_t ImportVendraSet(bool read, int16_t quiet) {
  if (!read) return datafile::UndoFailedLoad(false);
  if (!datafile::GetCurAllData()) return 0;
  if (!VendraImportToFileImage()) return datafile::UndoFailedLoad(true);
  return datafile::MakeFileImageCurrent(quiet);
}

}  // namespace

bool VendraImportToFileImage() {
  if (!VendraDataToStandard().ok) return false;
  if (!sistermodels::DataFromStandard(model::Edition().productWord).ok()) return false;
  MendImportedOwnIdRefs(model::FileImage());
  return true;
}

int16_t LoadVendraFile(const QString& path) {
  if (!datafile::ReadDataFileContainer(path)) return datafile::UndoFailedLoad(true);
  // An import shows no completion message.
  const int16_t quiet = -1;
  return ImportVendraSet(GetVendraFileData(), quiet);
}

int16_t LoadVendraDcfFile(int16_t quiet) {
  return ImportVendraSet(ReadVendraImageFile(model::DataState().CurFileName), quiet);
}

}  // namespace editionb
