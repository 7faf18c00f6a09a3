#include "editionb/install.h"

#include "datafile/file_version.h"

namespace editionb {

model::EditionParams EditionBParams() {
  model::EditionParams p;
  p.productWord = QStringLiteral("Brenla");
  p.programName = QStringLiteral("Brenlow");
  p.fileVersion = QStringLiteral("V1244");
  p.acceptedFileVersions = model::EditionAParams().acceptedFileVersions;
  p.acceptedFileVersions.append(QStringLiteral("V1244"));
  // The digital contact list can be reordered too.
  p.movableListKinds = {0, 2, 5};
  p.csvListKindCount = 19;
  p.languageOverlayFolder = QStringLiteral("brenlow");
  p.isEditionB = true;
  return p;
}

int IsFileData_Ver() { return datafile::CheckFileVersionAgainst(EditionBParams()); }

void Install() {
  model::SetEdition(EditionBParams());
  datafile::Seams().IsFileData_Ver = &editionb::IsFileData_Ver;
  InstallImageConverters();
}

}  // namespace editionb
