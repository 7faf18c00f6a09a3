#include "datafile/file_version.h"

#include "model/edition.h"
#include "platform/notifier.h"
#include "platform/numbers.h"

namespace datafile {

namespace {

// Tags that are versions but were never accepted, whatever the edition.
bool IsRefusedOldTag(const QString& tag) {
  return tag == QLatin1String("V1220") || tag == QLatin1String("V1230");
}

}  // namespace

QString& FileVersion() {
  static QString version;
  return version;
}

DataFileSeams& Seams() {
  static DataFileSeams seams;
  return seams;
}

bool IsVersionTag(const QString& tag) {
  return tag.startsWith(u'V') && platform::IsNumeric(tag.mid(1));
}

int IsFileData_Ver() { return Seams().IsFileData_Ver(); }

int CheckFileVersionAgainst(const model::EditionParams& edition) {
  return CheckFileVersionTag(edition.acceptedFileVersions, edition.fileVersion);
}

int CheckFileVersionTag(const QStringList& accepted, const QString& newest) {
  const QString& tag = FileVersion();
  if (accepted.contains(tag)) return 0;
  if (!IsRefusedOldTag(tag) && !IsVersionTag(tag)) return 1;
  platform::MsgBox(QStringLiteral("IsFileData_Ver_Error!\r\nSoft FileVersion:") + newest +
                   QStringLiteral("\r\nOpen FileVersion:") + tag);
  return 3;
}

// Edition A's own list, also when edition B reads an edition A file.
int IsFileData_VerEditionA() { return CheckFileVersionAgainst(model::EditionAParams()); }

}  // namespace datafile
