#include "sistermodels/sister_load.h"

#include "datafile/data_set_copies.h"
#include "datafile/file_version.h"
#include "datafile/range_corrections.h"
#include "datafile/rdt_container.h"
#include "model/data_set.h"
#include "model/edition.h"
#include "sistermodels/corvel_reader.h"
#include "sistermodels/pallax_reader.h"
#include "sistermodels/sister_fields.h"
#include "sistermodels/sister_to_std.h"
#include "sistermodels/std_apply.h"

namespace sistermodels {

namespace {

QStringList VersionTags(int newest) {
  QStringList tags;
  for (int v = kSisterVersionOldest; v <= newest; ++v) tags << QStringLiteral("V%1").arg(v);
  return tags;
}

}  // namespace

int16_t CheckCorvelModel(const QString& model, const QString& version) {
  return datafile::CheckModelWordVersion(QStringLiteral("Corvel"), model, version);
}

int16_t CheckPallaxModel(const QString& model, const QString& version) {
  return datafile::CheckModelWordVersion(QStringLiteral("Pallax"), model, version);
}

const QStringList& CorvelFileVersions() {
  static const QStringList tags = VersionTags(kCorvelVersionNewest);
  return tags;
}

const QStringList& PallaxFileVersions() {
  static const QStringList tags = VersionTags(kPallaxVersionNewest);
  return tags;
}

int16_t CorvelIsFileData_Ver() {
  const QStringList& tags = CorvelFileVersions();
  return static_cast<int16_t>(datafile::CheckFileVersionTag(tags, tags.last()));
}

int16_t PallaxIsFileData_Ver() {
  const QStringList& tags = PallaxFileVersions();
  return static_cast<int16_t>(datafile::CheckFileVersionTag(tags, tags.last()));
}

int16_t LoadSisterModelFile(const QString& path, const SisterModelSteps& steps) {
  if (!datafile::ReadDataFileContainer(path)) return datafile::UndoFailedLoad(true);
  datafile::Corrections().Clear();
  const bool decoded = steps.decode();
  // The file-image set starts as the working data, so that what the tree
  // does not carry keeps the user's values.
  if (!datafile::GetCurAllData() || !decoded) return 0;
  if (!steps.convert().ok || !DataFromStandard(model::Edition().productWord).ok())
    return datafile::UndoFailedLoad(true);
  // A file that opens can be saved: counted contacts of these models hold a
  // call type, ring and ID wider than the packed form of a save.
  model::DataSet& image = model::FileImage();
  for (model::ContactData& c : image.Contacts)
    datafile::FitContactToPackedForm(c, datafile::kCorrectedContacts);
  for (model::ContactData& c : image.RX_Contacts)
    datafile::FitContactToPackedForm(c, datafile::kCorrectedDmrIds);
  // Either the whole file-image set becomes the working data or nothing
  // changes; the caller shows "Load File OK".
  const int16_t quiet = -1;
  const int16_t result = datafile::MakeFileImageCurrent(quiet);
  // The sister model's file stays its program's: the next Save asks for a name.
  if (result != 0) datafile::NameImportedData();
  return result;
}

int16_t LoadCorvelFile(const QString& path) {
  return LoadSisterModelFile(path, {&GetCorvelFileData, &CorvelDataToStandard});
}

int16_t LoadPallaxFile(const QString& path) {
  return LoadSisterModelFile(path, {&GetPallaxFileData, &PallaxDataToStandard});
}

void InstallSisterModelImport() {
  datafile::SisterModelImport& import = datafile::SisterImport();
  import.CheckCorvelModel = &CheckCorvelModel;
  import.CorvelIsFileData_Ver = &CorvelIsFileData_Ver;
  import.LoadCorvelFile = &LoadCorvelFile;
  import.CheckPallaxModel = &CheckPallaxModel;
  import.PallaxIsFileData_Ver = &PallaxIsFileData_Ver;
  import.LoadPallaxFile = &LoadPallaxFile;
}

}  // namespace sistermodels
