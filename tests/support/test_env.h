#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <ostream>

// Test failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace testsupport {

// The source tree's folder of shipped files.
QString SourceResourcesFolder();

// A whole file written or read; false or empty when that fails.
bool WriteFileBytes(const QString& path, const QByteArray& bytes);
QByteArray ReadFileBytes(const QString& path);

// Points the program folder at the source tree's resources and the user
// folder at a fresh temporary folder for the lifetime of the object, and
// restores the language cache around it.
class ScopedProgramFolders {
 public:
  ScopedProgramFolders();
  ~ScopedProgramFolders();
  ScopedProgramFolders(const ScopedProgramFolders&) = delete;
  ScopedProgramFolders& operator=(const ScopedProgramFolders&) = delete;

  QString UserFolder() const { return userDir_.path(); }
  // A path in the user folder.
  QString UserPath(const QString& name) const { return userDir_.filePath(name); }

 private:
  QTemporaryDir userDir_;
};

}  // namespace testsupport
