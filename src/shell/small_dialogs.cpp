/*
 * Carries out the small dialogs' decisions and reports refusals in message boxes. A band change
 * runs through the model's globals into new data, and starting the update program builds on the
 * path made from its configured name.
 */
#include "shell/small_dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "model/band.h"
#include "model/lang_text.h"
#include "model/model_globals.h"
#include "platform/notifier.h"
#include "platform/program_paths.h"
#include "shell/file_commands.h"
#include "shell/window_tables.h"

namespace shell {

QString VersionText(int major, int minor, int revision) {
  return model::LangText(2200) + u' ' + QString::number(major) + u'.' + QString::number(minor) +
         QString::number(revision);
}

bool ApplyBandChoice(int16_t code) {
  model::ModelGlobals& g = model::Globals();
  // The current band and codes outside the table end here, before any question is asked.
  if (code == g.CurBandCode || code < 0 || code >= model::kBandCodeCount) return false;
  if (platform::MsgBox(model::LangText(99117), platform::Buttons::OkCancel, platform::Icon::Warning,
                       model::LangText(99118)) != platform::Answer::Ok)
    return false;
  // ParseBandLimits takes no argument, so the band is put into the globals first. NewData comes
  // last, to make its data with the new band in force.
  g.CurBandCode = code;
  g.BandText = model::GetBandText(code);
  model::ParseBandLimits();
  NewData();
  return true;
}

QString UpdateProgramPath() {
  QString name = QString::fromUtf8(Seams().UpdateProgram);
  if (name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive)) name.chop(4);
  return QDir(platform::ProgramPaths::ProgramFolder()).filePath(name);
}

bool StartUpdateProgram() {
  const QString path = UpdateProgramPath();
  const QFileInfo program(path);
  if (!program.isFile()) {
    platform::MsgBox(model::LangText(98001) + u'\n' + QDir::toNativeSeparators(path),
                     platform::Buttons::Ok, platform::Icon::Warning);
    return false;
  }
  // Runs in the program's own folder. True means that it was started, not that it has finished.
  if (!QProcess::startDetached(program.absoluteFilePath(), {}, program.absolutePath())) {
    platform::MsgBox(model::LangText(98002) + u'\n' + QDir::toNativeSeparators(path),
                     platform::Buttons::Ok, platform::Icon::Warning);
    return false;
  }
  return true;
}

}  // namespace shell
