#include "editionb/vendra_open.h"

#include "datafile/data_set_copies.h"
#include "datafile/range_corrections.h"
#include "datafile/rdt_container.h"
#include "editionb/std_to_b.h"
#include "editionb/vendra_readers.h"
#include "editionb/vendra_to_std.h"
#include "model/data_set.h"
#include "model/edition.h"
#include "model/lang_text.h"
#include "model/new_data.h"
#include "platform/notifier.h"
#include "sistermodels/std_apply.h"

namespace editionb {

namespace {

// After the import set was filled (or not): the file-image set starts as the
// working data, so that what the tree does not carry keeps the user's values;
// then the conversion, and the file-image set made current under a name of
// its own. A failed read has shown its box; any later failure shows OTHER
// 99113 and, when the conversion stopped at a value, where.
int16_t ImportVendraSet(bool read, int16_t quiet) {
  if (!read) return datafile::UndoFailedLoad(false);
  if (!datafile::GetCurAllData()) return 0;
  QString where;
  if (!VendraImportToFileImage(&where)) {
    datafile::UndoFailedLoad(false);
    QString text = model::LangText(99113);
    if (!where.isEmpty()) text += QStringLiteral("\r\n") + where;
    platform::MsgBox(text);
    return 0;
  }
  // The data open under a name of their own, so nothing on screen names the
  // file: what was corrected in it is told with its name.
  datafile::Corrections().SetHeading(model::LangText(98543).arg(model::DataState().CurFileName));
  const int16_t result = datafile::MakeFileImageCurrent(quiet);
  if (result != 0) datafile::NameImportedData();
  return result;
}

}  // namespace

bool VendraImportToFileImage(QString* where) {
  const sistermodels::StdConvertResult converted = VendraDataToStandard();
  if (!converted.ok) {
    if (where) *where = QString::fromStdString(converted.where);
    return false;
  }
  // Values edition A's files hold that edition B's fields cannot are fitted,
  // as the readers fit what a file holds beyond its fields.
  const sistermodels::StdApplyResult applied =
      sistermodels::DataFromStandard(model::Edition().productWord, sistermodels::StdValues::Fit);
  if (!applied.ok()) {
    if (where) *where = model::LangText(98542).arg(applied.keyPath, applied.value);
    return false;
  }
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
