/*
 * Picks the reader for a data file by the model and version it names, and describes this edition's
 * dcf form for the shared reader and writer. Export and load both go through DcfDescriptionB(), so
 * they agree on the layout. LoadDcfFile peeks at the file itself, while OpenDataFile leaves the
 * probing to the shared code and only lends it OpenVendraFile for another model's file.
 */
#include "editionb/dcf_file_b.h"

#include <QFile>

#include "datafile/file_version.h"
#include "editionb/stored_forms_b.h"
#include "editionb/vendra_roads.h"
#include "model/new_data.h"
#include "platform/codec.h"

namespace editionb {

namespace {

using datafile::DcfPart;
using datafile::RdtContainer;

// A versioned file the probe gave to another model: edition A's, or refused.
int16_t OpenVendraFile() {
  // Reads what the probe left behind, so this may run only after it, as the callback of
  // OpenProbedFile.
  const datafile::ProbedHeader& probed = datafile::Probed();
  // The model is tested before the file version, so a file of a third model gets the general file
  // error and not edition A's version message.
  if (datafile::CheckModelVersionEditionA(probed.modelWord, probed.radioVersion) != 0) {
    datafile::ShowFileError();
    return 0;
  }
  // Edition A's message, naming the version edition A writes.
  if (datafile::IsFileData_VerEditionA() > 0) return 0;
  return Vendra().LoadVendraFile(model::DataState().CurFileName);
}

}  // namespace

const datafile::DcfDescription& DcfDescriptionB() {
  static constexpr DcfPart kTail[] = {DcfPart::kTone5OwnIds, DcfPart::kDtmfOwnIds,
                                      DcfPart::kFriends,     DcfPart::kAutoRepFreq,
                                      DcfPart::kPowerOn,     DcfPart::kAPRS};
  // Built once, on the first call; later calls return the same object, so the reference stays
  // valid.
  static const datafile::DcfDescription forms{
      .header = &StoredFormB<model::FileHeader>::Layout(),
      .oldestHeader = &OldHeaderLayout(),
      .channel = &StoredFormB<model::CHData>::Layout(),
      .powerOn = &StoredFormB<model::PowerOnChannel>::Layout(),
      .tone5OwnId = &StoredFormB<model::Tone5OwnIdEntry>::Layout(),
      .dtmfOwnId = &StoredFormB<model::DTMFOwnIdEntry>::Layout(),
      .tail = kTail,
      // The program's own model word, "Brenla" once Install() ran.
      .checkModel = &datafile::CheckModelVersion,
      .takeOldOwnCode = false,
  };
  return forms;
}

void ExportDcfFile(const QString& path) { datafile::ExportDcfFile(DcfDescriptionB(), path); }

int16_t LoadDcfFile(int16_t& quiet) {
  // Model word, band code and radio version, as at the start of a payload.
  constexpr int kModelAt = 0;
  constexpr int kVersionAt = RdtContainer::kModelWordSize + RdtContainer::kBandCodeSize;
  constexpr int kHeadSize = kVersionAt + RdtContainer::kRadioVersionSize;
  QByteArray head;
  {
    // The block closes the file before control passes to a loader. A file that cannot be opened
    // leaves head empty and fails the size test below, like one that is too short.
    QFile file(model::DataState().CurFileName);
    if (file.open(QIODevice::ReadOnly)) head = file.read(kHeadSize);
  }
  if (head.size() != kHeadSize) return datafile::UndoFailedLoad(true);
  const QString word =
      platform::FromAnsi(head.constData() + kModelAt, RdtContainer::kModelWordSize);
  const QString version =
      platform::FromAnsi(head.constData() + kVersionAt, RdtContainer::kRadioVersionSize);
  if (datafile::CheckModelVersion(word, version) == 0)
    return datafile::LoadDcfFile(DcfDescriptionB(), quiet);
  if (datafile::CheckModelVersionEditionA(word, version) != 0)
    return datafile::UndoFailedLoad(true);
  return Vendra().LoadVendraDcfFile(quiet);
}

int16_t OpenDataFile(int16_t& quiet) { return datafile::OpenProbedFile(&OpenVendraFile, quiet); }

}  // namespace editionb
