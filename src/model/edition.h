#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace model {

// Parameters that differ between the two programs. Set once at start-up:
// edition A's values by default, edition B's by editionb::Install().
struct EditionParams {
  // Product and model word: opens data-file headers, names the band default
  // files and is compared with the radio's identity reply.
  QString productWord = QStringLiteral("VendraE");
  // The byte that pads the product word to the 8 bytes of the header's model
  // field when the working set is copied into the file-image set.
  char headerModelPad = '\0';
  // Program name: names the program and its per-user folder.
  QString programName = QStringLiteral("VendraE");
  // Data-file container version written, and the versions accepted on open.
  QString fileVersion = QStringLiteral("V1243");
  QStringList acceptedFileVersions = {
      QStringLiteral("V1231"), QStringLiteral("V1232"), QStringLiteral("V1233"),
      QStringLiteral("V1234"), QStringLiteral("V1235"), QStringLiteral("V1236"),
      QStringLiteral("V1237"), QStringLiteral("V1238"), QStringLiteral("V1239"),
      QStringLiteral("V1240"), QStringLiteral("V1241"), QStringLiteral("V1242"),
      QStringLiteral("V1243")};
  // List kinds whose rows can be moved up and down.
  std::vector<int> movableListKinds = {0, 2};
  // Number of import/export list kinds.
  int csvListKindCount = 16;
  // Folder of the language overlay (below "language/"), empty for none: files
  // there hold only the ids whose text differs from the base language files.
  QString languageOverlayFolder;
  bool isEditionB = false;
};

// The parameters in force.
const EditionParams& Edition();
// Replaces the parameters (start-up and edition B's installer only).
void SetEdition(const EditionParams& params);
// Edition A's parameters.
EditionParams EditionAParams();

}  // namespace model
