/*
 * Works out the folders for shipped and user files, keeps them in one static state and builds file
 * paths from them. A folder that is still empty is found on first use. Init overwrites both, so
 * folders set by hand must be set after it.
 */
#include "platform/program_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

namespace {

struct PathState {
  QString programName = QStringLiteral("VendraE");
  QString programFolder;
  QString userFolder;
};

PathState& State() {
  static PathState state;
  return state;
}

QString FindProgramFolder() {
  // The executable's folder is known only once the application object exists; before that the
  // current folder is used, and the result is stored.
  QString exeDir =
      QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
  if (QFileInfo::exists(exeDir + QStringLiteral("/language"))) return exeDir;
  // An installed program keeps its shipped files in the share folder.
  const QString share = QDir(exeDir + QStringLiteral("/../share/vendra")).absolutePath();
  if (QFileInfo::exists(share + QStringLiteral("/language"))) return share;
  // Neither place has a "language" folder; the executable's folder is still returned, so the
  // result is not proof that the shipped files are there.
  return exeDir;
}

}  // namespace

void ProgramPaths::Init(const QString& programName) {
  PathState& s = State();
  s.programName = programName;
  s.programFolder = FindProgramFolder();
  s.userFolder =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + programName;
}

void ProgramPaths::SetProgramFolder(const QString& folder) { State().programFolder = folder; }
void ProgramPaths::SetUserFolder(const QString& folder) { State().userFolder = folder; }

QString ProgramPaths::ProgramName() { return State().programName; }

QString ProgramPaths::ProgramFolder() {
  if (State().programFolder.isEmpty()) State().programFolder = FindProgramFolder();
  return State().programFolder;
}

QString ProgramPaths::UserFolder() {
  // Init finds both folders, so this first use also replaces a program folder set earlier by hand.
  // Setting the user folder too avoids that.
  if (State().userFolder.isEmpty()) Init(State().programName);
  return State().userFolder;
}

QString ProgramPaths::ShippedFile(const QString& relative) {
  return ProgramFolder() + u'/' + relative;
}

QString ProgramPaths::UserFile(const QString& relative) {
  const QString path = UserFolder() + u'/' + relative;
  // Seeding happens only while the file is missing, so the user's changes are never overwritten by
  // the shipped copy.
  if (!QFileInfo::exists(path)) {
    // Creates the parent of the file itself, which covers a relative path with subfolders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString shipped = ShippedFile(relative);
    // Without a shipped file nothing is copied, and the returned path names a file that the caller
    // has yet to create.
    if (QFileInfo(shipped).isFile()) QFile::copy(shipped, path);
    // A copied read-only file must stay writable for the user.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
  }
  return path;
}

QString ProgramPaths::MySetupPath() { return UserFile(QStringLiteral("mysetup.ini")); }

}  // namespace platform
