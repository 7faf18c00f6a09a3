#pragma once

// Opening the data files of the two sister models: recognising the model and
// its format version, and the import itself. The data file's open flow hands
// a file of another model here (datafile::SisterImport()). An import either
// completes or leaves the working data, the file-image set and the current
// file name as they were.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "sistermodels/std_converter.h"

namespace sistermodels {

// The header's model text and radio version, both cleaned with RTrimAtNull and
// compared exactly: 0 for "Corvel" with "V100", "V101" or "V102"; 1 for
// another model text; 2 for "Corvel" with another version.
int16_t CheckCorvelModel(const QString& model, const QString& version);
// The same with "Pallax".
int16_t CheckPallaxModel(const QString& model, const QString& version);

// The format versions each model's files may carry, compared as whole tags.
const QStringList& CorvelFileVersions();  // "V1231" to "V1255"
const QStringList& PallaxFileVersions();  // "V1231" to "V1238"

// Judges datafile::FileVersion() for the model: 0 accepted; 1 not a version
// tag (nothing shown); 3 refused after the message naming the model's newest
// tag ("V1255", "V1238") and the file's.
int16_t CorvelIsFileData_Ver();
int16_t PallaxIsFileData_Ver();

// The steps that differ between the two imports.
struct SisterModelSteps {
  // Decodes datafile::SharedPayload() into the model's image; on failure it
  // has shown its own box.
  bool (*decode)();
  // The image into the process tree.
  StdConvertResult (*convert)();
};

// Imports the file at path as the current data, without a success box: the
// container read, the decode, the file-image set filled from the working
// data, the conversion and the tree applied with the product word, then the
// file-image set made current (datafile::MakeFileImageCurrent) under a name
// that is not the file's (datafile::NameImportedData). Nonzero on
// success. A container that cannot be read, a conversion or tree error, or
// a data set the program refuses: OTHER 99113; a payload that does not decode:
// only the reader's box. On failure the working data is untouched and the
// file-image set equals it.
int16_t LoadSisterModelFile(const QString& path, const SisterModelSteps& steps);
int16_t LoadCorvelFile(const QString& path);
int16_t LoadPallaxFile(const QString& path);

// Hands the six procedures above to the data file's open flow.
void InstallSisterModelImport();

}  // namespace sistermodels
