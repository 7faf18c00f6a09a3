// Writes a full-size data file (every channel, full zones and scan lists,
// 10000 contacts, 160000 DMR IDs) through the program's own save, for the
// smoke test and for looking at a full window.
//   write_full_data_file [--brenlow] <path>
#include <QCoreApplication>
#include <QTextStream>

#include "datafile/model_hooks.h"
#include "editionb/install.h"
#include "model/band.h"
#include "model/edition.h"
#include "platform/program_paths.h"
#include "support/full_data_set.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList args = QCoreApplication::arguments().mid(1);
  const bool brenlow = args.removeAll(QStringLiteral("--brenlow")) > 0;
  if (args.size() != 1) {
    QTextStream(stderr) << "usage: write_full_data_file [--brenlow] <path>\n";
    return 2;
  }
  if (brenlow) editionb::Install();
  platform::ProgramPaths::Init(model::Edition().programName);
  datafile::InstallModelHooks();
  model::InitModelGlobals();
  if (!testsupport::WriteFullDataFile(args.first())) {
    QTextStream(stderr) << "the data file could not be written: " << args.first() << '\n';
    return 1;
  }
  return 0;
}
