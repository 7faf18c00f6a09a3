/*
 * Handles whole files for tests and points the program at test folders, dropping cached language
 * data at both ends of a scope so that nothing loaded under one set of folders carries over to
 * another.
 */
#include "support/test_env.h"

#include <QFile>

#include "model/lang_text.h"
#include "platform/program_paths.h"

namespace testsupport {

QString SourceResourcesFolder() { return QStringLiteral(VENDRA_SOURCE_DIR "/resources"); }

bool WriteFileBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  // A partial write counts as failure too.
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray ReadFileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

ScopedProgramFolders::ScopedProgramFolders() {
  platform::ProgramPaths::SetProgramFolder(SourceResourcesFolder());
  platform::ProgramPaths::SetUserFolder(userDir_.path());
  model::ClearLanguageCache();
}

ScopedProgramFolders::~ScopedProgramFolders() { model::ClearLanguageCache(); }

}  // namespace testsupport
