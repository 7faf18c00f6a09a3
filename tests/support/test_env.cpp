#include "support/test_env.h"

#include "model/lang_text.h"
#include "platform/program_paths.h"

namespace testsupport {

QString SourceResourcesFolder() { return QStringLiteral(VENDRA_SOURCE_DIR "/resources"); }

ScopedProgramFolders::ScopedProgramFolders() {
  platform::ProgramPaths::SetProgramFolder(SourceResourcesFolder());
  platform::ProgramPaths::SetUserFolder(userDir_.path());
  model::ClearLanguageCache();
}

ScopedProgramFolders::~ScopedProgramFolders() { model::ClearLanguageCache(); }

}  // namespace testsupport
