/*
 * Builds a fresh data set in the working tables and words the labels of grid rows. InitAllData
 * resets the file state first, then settings and lists, and loads the band's file last, so that
 * what it brings lands on top of the defaults. The channel frequencies and the file's path both
 * follow the limits and band code that Globals() holds at that moment.
 */
#include "model/new_data.h"

#include <QFileInfo>

#include "model/channel_template.h"
#include "model/data_file_hooks.h"
#include "model/data_generation.h"
#include "model/edition.h"
#include "model/list_edit.h"
#include "model/list_init.h"
#include "model/list_kind.h"
#include "model/model_globals.h"
#include "model/settings_init.h"
#include "platform/program_paths.h"

namespace model {

DataSetState& DataState() {
  static DataSetState state;
  return state;
}

void InitAllData() {
  // Nothing copied from the old data may be pasted into the new.
  ClearListClipboardFlags();
  DataSetState& state = DataState();
  state.IsUnsavedData = true;
  state.CurFileName = QStringLiteral("new.rdt");
  state.Unnamed = false;
  NextDataGeneration();

  SetHeaderModel();
  InitSettingsData();

  InitEncryptionKeys();
  InitChannels();
  InitRadioIds();
  InitZones();
  InitScanLists();
  InitAddressBook();
  InitContacts();
  InitSpareLists();
  InitSmsLists();
  InitFmChannels();
  InitRecordList();
  InitGroupLists();
  InitAutoRepFreqs();

  DataFileHooksTable().GetCurAllData();
  LoadBandDefaultFile();
}

void InitChannels() {
  LoadDefaultChannel();
  // Clearing comes before the MakeDefaultChannel calls, which would otherwise have their four
  // channels wiped again.
  ClearChannels();
  const BandLimits& limits = Globals().Limits;
  // The middle of each band's receive range, with no 50 Hz step applied.
  const double uhfMiddle = (limits.rxLow[0] + limits.rxHigh[0]) / 2;
  // With the default limits the middles are (400 + 480) / 2 = 440 MHz and (136 + 174) / 2 = 155
  // MHz.
  const double vhfMiddle = (limits.rxLow[1] + limits.rxHigh[1]) / 2;
  MakeDefaultChannel(1, uhfMiddle, 0, 0);
  MakeDefaultChannel(kVfoAIndex + 1, uhfMiddle, 0, 0);
  MakeDefaultChannel(2, vhfMiddle, 0, 0);
  MakeDefaultChannel(kVfoBIndex + 1, vhfMiddle, 0, 0);
}

QString BandDefaultFilePath() {
  return platform::ProgramPaths::ShippedFile(
      QStringLiteral("Init/%1_%2.rdt").arg(Edition().productWord).arg(Globals().CurBandCode));
}

void LoadBandDefaultFile() {
  const QString path = BandDefaultFilePath();
  // Without such a file the data stays as the initialisers left it.
  if (QFileInfo(path).isFile()) DataFileHooksTable().LoadDefaultFile(path);
}

QString RowLabelText(int kind, int n, int16_t page) {
  if (kind == kListChannels) {
    if (n <= kMemoryChannelCount) return QString::number(n);
    // The first row past the memory channels gives 'A' + 0, the next 'A' + 1.
    return QStringLiteral("VFO ") + QChar(u'A' + (n - kMemoryChannelCount - 1));
  }
  if (kind == kListFmChannels) {
    if (n <= kFmMemoryCount) return QString::number(n);
    return QStringLiteral("VFO") + QString::number(n - kFmMemoryCount);
  }
  // Pages count from 0: row 5 of page 1 is labelled 20005.
  return QString::number(static_cast<int64_t>(page) * kDmrIdPageSize + n);
}

}  // namespace model
