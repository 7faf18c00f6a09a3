#include "datafile/rdt_container.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <memory>

#include "datafile/dcf_file.h"
#include "datafile/file_data.h"
#include "datafile/file_version.h"
#include "datafile/range_corrections.h"
#include "datafile/text_loss.h"
#include "model/data_generation.h"
#include "model/data_set.h"
#include "model/edition.h"
#include "model/lang_text.h"
#include "model/member_tidy.h"
#include "model/model_globals.h"
#include "model/new_data.h"
#include "platform/codec.h"
#include "platform/notifier.h"

namespace datafile {

namespace {

// Reads exactly n bytes at offset; false when the file ends first.
bool ReadAt(QFile& file, qint64 offset, qint64 n, QByteArray& out) {
  if (offset < 0 || !file.seek(offset)) return false;
  out = file.read(n);
  return out.size() == n;
}

bool ReadLength(QFile& file, int32_t& length) {
  QByteArray bytes;
  if (!ReadAt(file, RdtContainer::kLengthOffset, 4, bytes)) return false;
  length = qFromLittleEndian<int32_t>(bytes.constData());
  return true;
}

int16_t ProbeFailed() {
  ShowFileError();
  return 3;
}

void ShowLoadOk() { platform::MsgBox(QStringLiteral("Load File OK")); }

// Older files hold other bits in the two ring options; the radio takes 0 or 1.
void KeepRingBits(model::OptionData& option) {
  option.MsgRing &= 1;
  option.CallRing &= 1;
}

// The sister-model import of a file the probe gave to another model.
int16_t OpenSisterModelFile() {
  const SisterModelImport& sister = SisterImport();
  const ProbedHeader& probed = Probed();
  const QString& path = model::DataState().CurFileName;
  int16_t result = 0;
  if (sister.CheckCorvelModel(probed.modelWord, probed.radioVersion) == 0) {
    if (sister.CorvelIsFileData_Ver() > 0) return 0;
    result = sister.LoadCorvelFile(path);
  } else if (sister.CheckPallaxModel(probed.modelWord, probed.radioVersion) == 0) {
    if (sister.PallaxIsFileData_Ver() > 0) return 0;
    result = sister.LoadPallaxFile(path);
  } else {
    ShowFileError();
    return 0;
  }
  // The sister readers show no success box of their own, so it is shown
  // even when the open is quiet.
  if (result != 0) ShowLoadOk();
  return result;
}

}  // namespace

QByteArray RdtContainer::Frame(const QByteArray& tag, const QByteArray& payload) {
  QByteArray file;
  file.reserve(payload.size() + kFrameSize);
  file.append(tag.left(kTagSize));
  char length[4];
  qToLittleEndian<int32_t>(static_cast<int32_t>(payload.size()), length);
  file.append(length, 4);
  file.append(payload);
  file.append(tag.left(kTagSize));
  return file;
}

FileData& SharedPayload() {
  static FileData payload;
  return payload;
}

ProbedHeader& Probed() {
  static ProbedHeader header;
  return header;
}

ShellHooks& Shell() {
  static ShellHooks hooks;
  return hooks;
}

SisterModelImport& SisterImport() {
  static SisterModelImport import;
  return import;
}

void ShowFileError() { platform::MsgBox(model::LangText(99113)); }

int16_t UndoFailedLoad(bool showBox) {
  Corrections().Clear();
  GetCurAllData();
  if (showBox) ShowFileError();
  return 0;
}

int16_t MakeFileImageCurrent(int16_t quiet) {
  // What opens can be written to the radio as well as saved.
  FitWriteImage(model::FileImage());
  if (!SetCurAllData()) return UndoFailedLoad(true);
  model::TidyZoneScanMembers();
  Shell().ShowListByData();
  model::DataState().IsUnsavedData = false;
  model::NextDataGeneration();
  if (!quiet) ShowLoadOk();
  // What the reader had to correct is said even when the open is quiet.
  ShowCorrections();
  return -1;
}

int16_t ProbeDataFile() {
  QFile file(model::DataState().CurFileName);
  if (!file.open(QIODevice::ReadOnly)) return ProbeFailed();

  QByteArray tag;
  if (!ReadAt(file, 0, RdtContainer::kTagSize, tag)) return ProbeFailed();
  FileVersion() = QString::fromLatin1(tag);
  if (!IsVersionTag(FileVersion())) return 1;

  int32_t length = 0;
  QByteArray header;
  const int headerSize =
      RdtContainer::kModelWordSize + RdtContainer::kBandCodeSize + RdtContainer::kRadioVersionSize;
  if (!ReadLength(file, length) || !ReadAt(file, RdtContainer::kPayloadOffset, headerSize, header))
    return ProbeFailed();

  // A file shorter than its length says fails this comparison as well.
  QByteArray trailer;
  const qint64 trailerAt = qint64{length} + RdtContainer::kPayloadOffset;
  if (!ReadAt(file, trailerAt, RdtContainer::kTagSize, trailer) || trailer != tag)
    return ProbeFailed();
  file.close();

  ProbedHeader& probed = Probed();
  probed.modelWord = platform::FromAnsi(header.constData(), RdtContainer::kModelWordSize);
  probed.radioVersion = platform::FromAnsi(
      header.constData() + RdtContainer::kModelWordSize + RdtContainer::kBandCodeSize,
      RdtContainer::kRadioVersionSize);
  if (CheckModelVersion(probed.modelWord, probed.radioVersion) > 0) return 2;
  return static_cast<int16_t>(IsFileData_Ver());
}

int16_t OpenDataFile(int16_t& quiet) {
  // The readers fill the file-image set and a failed load copies the working
  // set over it, which would make unsaved edits look saved. Keep the set the
  // last save or open left and put it back when this open fails.
  const model::KeptDataSet kept(model::FileImage());
  // What the readers correct is told for this file alone.
  Corrections().Clear();
  const int16_t result = Seams().OpenDataFile(quiet);
  if (result == 0) model::FileImage() = *kept;
  return result;
}

int16_t OpenDataFileEditionA(int16_t& quiet) { return OpenProbedFile(&OpenSisterModelFile, quiet); }

int16_t OpenProbedFile(int16_t (*openOtherModel)(), int16_t& quiet) {
  int16_t result = 0;
  switch (ProbeDataFile()) {
    case 0:
      result = LoadDataFile(model::DataState().CurFileName, 2, quiet);
      break;
    case 1:
      result = LoadDcfFile(quiet);
      break;
    case 2:
      result = openOtherModel();
      break;
    default:
      break;
  }
  if (result != 0) KeepRingBits(model::Working().Header.Option);
  return result;
}

int16_t OpenDataFileAt(const QString& path, int16_t& quiet) {
  model::DataSetState& state = model::DataState();
  const model::DataSetState previous = state;
  state.CurFileName = path;
  state.Unnamed = false;
  const int16_t result = OpenDataFile(quiet);
  if (result == 0) {
    state.CurFileName = previous.CurFileName;
    state.Unnamed = previous.Unnamed;
  }
  return result;
}

bool ReadDataFileContainer(const QString& path) {
  QFile file(path);
  QByteArray tag;
  int32_t length = 0;
  if (!file.open(QIODevice::ReadOnly) || !ReadAt(file, 0, RdtContainer::kTagSize, tag) ||
      !ReadLength(file, length) || length < 1 ||
      qint64{length} > file.size() - RdtContainer::kPayloadOffset)
    return false;
  FileVersion() = QString::fromLatin1(tag);

  // One read of exactly N bytes into the payload buffer.
  return file.seek(RdtContainer::kPayloadOffset) && SharedPayload().ReadFrom(file, length);
}

int16_t LoadDataFile(const QString& path, int16_t mode, int16_t quiet) {
  if (!ReadDataFileContainer(path)) return UndoFailedLoad(true);
  FileData& shared = SharedPayload();
  // The reader has shown its own box when it refuses the payload.
  if (!Get_FileData_Ver(shared, mode)) return UndoFailedLoad(false);
  if (mode < 2) return -1;
  return MakeFileImageCurrent(quiet);
}

bool LoadDefaultFile(const QString& path) {
  // The whole container must be in the file before anything is read from it.
  {
    QFile file(path);
    int32_t length = 0;
    if (!file.open(QIODevice::ReadOnly) || !ReadLength(file, length) || length < 1 ||
        qint64{length} + RdtContainer::kFrameSize > file.size()) {
      UndoFailedLoad(true);
      return false;
    }
  }
  if (LoadDataFile(path, 1, 0) == 0) return false;
  // New data go to the radio and save as they are, like the data of any open.
  FitWriteImage(model::FileImage());
  KeepRingBits(model::FileImage().Header.Option);
  // The program's own default data: what its reader brought into range is
  // simply the default, nothing to tell the user or to carry into a later open.
  Corrections().Clear();
  if (!SetCurAllData()) {
    UndoFailedLoad(true);
    return false;
  }
  return true;
}

bool SaveData() {
  // The save copies the working set into the file-image set before it writes.
  // When the file is not written, the set the last save or open left is put
  // back, so that the data still count as changed.
  const model::KeptDataSet kept(model::FileImage());
  if (GetCurAllData() && BuildFileData(SharedPayload()) && WriteDataFile()) return true;
  model::FileImage() = *kept;
  return false;
}

bool WriteDataFile() {
  model::DataSetState& state = model::DataState();
  const FileData& payload = SharedPayload();
  const QByteArray tag = FileVersion().toLatin1();
  char length[4];
  qToLittleEndian<int32_t>(payload.Size(), length);

  // Every write and the flush are checked before the commit: a buffered write
  // that fails shows up only at the flush, and commit() must not rename a
  // partial file over the old one.
  QSaveFile file(state.CurFileName);
  const bool written = file.open(QIODevice::WriteOnly) && file.write(tag) == tag.size() &&
                       file.write(length, 4) == 4 &&
                       file.write(payload.Bytes()) == payload.Bytes().size() &&
                       file.write(tag) == tag.size() && file.flush();
  if (!written || !file.commit()) {
    if (file.isOpen()) file.cancelWriting();
    ShowFileError();
    return false;
  }

  state.Unnamed = false;
  Shell().SetCaption(DataFileCaption());
  state.IsUnsavedData = false;
  platform::MsgBox(QStringLiteral("Save File OK"));
  TellTextLoss();
  return true;
}

void NameImportedData() {
  model::DataSetState& state = model::DataState();
  QString& name = state.CurFileName;
  const qsizetype folder = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
  const qsizetype dot = name.lastIndexOf(u'.');
  if (dot > folder) name.truncate(dot);
  name += u'_' + model::Edition().programName + QStringLiteral(".rdt");
  state.IsUnsavedData = true;
  state.Unnamed = true;
  Shell().SetCaption(DataFileCaption());
}

QString DataFileCaption() {
  const QString& word = model::Edition().productWord;
  const model::DataSetState& state = model::DataState();
  const QString model = word + u'[' + word + u':' + model::Globals().BandText + u']';
  if (state.Unnamed) return model;
  return model + u'[' + model::LangText(2012) + u':' + state.CurFileName + u']';
}

}  // namespace datafile
