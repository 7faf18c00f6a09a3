#include "fuzz/common/round_trip.h"

#include <QByteArray>
#include <QFile>
#include <cstring>
#include <memory>
#include <optional>

#include "datafile/data_set_copies.h"
#include "datafile/dcf_file.h"
#include "datafile/file_data.h"
#include "datafile/rdt_container.h"
#include "editionb/dcf_file_b.h"
#include "fuzz/common/differences.h"
#include "fuzz/env/environment.h"
#include "fuzz/files/data_file_forms.h"
#include "fuzz/files/file_acceptance.h"
#include "image/comm_data.h"
#include "image/image_limits.h"
#include "image/whole_image.h"
#include "lists/merge/import_merge.h"
#include "model/data_set.h"
#include "model/edition.h"
#include "model/lang_text.h"
#include "model/model_globals.h"
#include "model/new_data.h"
#include "platform/notifier.h"

namespace fuzz {
// --- The data file ----------------------------------------------------------

// The messages of a save that succeeded: "Save File OK", then perhaps the
// one that names texts the file could not keep as they are.
bool SaveSucceeded(const QStringList& shown) {
  return !shown.isEmpty() && shown[0] == QStringLiteral("Save File OK") && shown.size() <= 2 &&
         (shown.size() == 1 || shown[1].startsWith(model::LangText(98960)));
}

// Saves the working data as File/Save does; the file's bytes, or what failed.
std::string Save(const QString& path, QByteArray& bytes) {
  Notifier().Clear();
  QFile::remove(path);
  model::DataState().CurFileName = path;
  datafile::SaveData();
  if (!SaveSucceeded(Notifier().Texts())) return "the save refuses the data: " + Texts();
  bytes = ReadAll(path);
  return {};
}

// The checks on data that a file opened into: they save in the edition's
// format, the saved file opens quietly in a program that holds new data with
// the same data, field by field, and saves the same bytes again; and the
// legacy export of the data, read back into new data, gives them again. The
// working and file-image sets are left as the checks used them.
std::string SavesAndReopens(const model::DataSet& newData, bool brenlow) {
  const SavedForm file = brenlow ? SavedForm::kFileB : SavedForm::kFileA;
  // One copy for the process: a fresh 35 MB set per input costs more than the rest.
  static const auto saved = std::make_unique<model::DataSet>();
  *saved = model::Working();
  const QString first = Path("saved1.rdt");
  QByteArray bytes1;
  if (std::string failure = Save(first, bytes1); !failure.empty()) return failure;
  if (!bytes1.startsWith(brenlow ? "V1244" : "V1243"))
    return "the save did not write the edition's version";

  // Every field comes from the file: what it does not hold is new data's.
  const auto reopen = [&newData](const QString& path) {
    model::FileImage() = newData;
    Notifier().Clear();
    int16_t quiet = -1;
    return datafile::OpenDataFileAt(path, quiet) != 0 && Notifier().Texts().isEmpty();
  };
  if (!reopen(first))
    return "the saved file does not open quietly: " + Texts() + " (" +
           datafile::SharedPayload().Error().toStdString() + ")";
  if (std::string d = SavedDifference(file, *saved, model::Working()); !d.empty())
    return "the save changed the data: " + d;

  QByteArray bytes2;
  const QString second = Path("saved2.rdt");
  if (std::string failure = Save(second, bytes2); !failure.empty()) return failure;
  if (bytes1 != bytes2) {
    // Where: the data of the second save, opened again, against those saved.
    *saved = model::Working();
    reopen(second);
    return "the second save differs from the first: " +
           SavedDifference(file, *saved, model::Working());
  }

  Notifier().Clear();
  QByteArray legacy;
  const datafile::DcfDescription& forms =
      brenlow ? editionb::DcfDescriptionB() : datafile::DcfDescriptionEditionA();
  if (!datafile::GetCurAllData() || !datafile::BuildDcfFile(forms, legacy))
    return "the legacy export refuses the data: " + Texts();
  model::FileImage() = newData;
  if (!datafile::ReadDcfFile(forms, legacy, model::FileImage(), datafile::DcfProgress::kNone))
    return "the legacy export does not read back: " + Texts();
  // The working data, exported already, stand for what was exported: the
  // comparison brings them into the form's terms in place (no copy of 35 MB).
  const SavedForm exported = brenlow ? SavedForm::kLegacyB : SavedForm::kLegacyA;
  if (std::string d = SavedDifference(exported, model::Working(), model::FileImage()); !d.empty())
    return "the legacy export changed the data: " + d;
  return {};
}

// An opened file builds a write image: no value the radio image cannot take
// is left, and the converters, with everything chosen, refuse nothing. The
// build compacts the working contact lists, so it runs on the data and the
// data are put back after it.
std::string BuildsAWriteImage(const model::DataSet* holding) {
  image::ImageState& s = image::State();
  const int16_t chosen[2] = {s.TransferSelection[image::kSelDigitalContactList],
                             s.TransferSelection[image::kSelOtherData]};
  s.TransferSelection[image::kSelDigitalContactList] = 1;
  s.TransferSelection[image::kSelOtherData] = 1;
  std::string failure;
  if (const std::optional<image::ImageMisfit> misfit = image::FirstImageMisfit()) {
    failure = "the opened data hold a value the radio image cannot take: " +
              image::MisfitText(*misfit).toStdString();
  } else {
    static const auto kept = std::make_unique<model::DataSet>();
    if (!holding) {
      *kept = model::Working();
      holding = kept.get();
    }
    image::BuildCommData();
    if (!s.buildOk) failure = "the write image does not build: " + s.buildFailure.toStdString();
    model::Working() = *holding;
  }
  s.TransferSelection[image::kSelDigitalContactList] = chosen[0];
  s.TransferSelection[image::kSelOtherData] = chosen[1];
  s.buildFailure.clear();
  Notifier().Clear();
  return failure;
}

qsizetype OpenMessages(qsizetype from) {
  // Notes of readers on their way, which are no failure: the legacy reader's
  // when a packed contact stream ends early, the sister readers' text
  // primitive's for each address-book number of length 0. Any other message
  // is the one of the open.
  QStringList shown = Notifier().Texts().mid(from);
  shown.removeAll(QStringLiteral("Open file RX_Contact Error!"));
  shown.removeAll(QStringLiteral("File_Get_Byte_Data_Str Error"));
  return shown.size();
}

std::string VerdictHeld(const acceptance::Verdict& verdict, bool opened) {
  if (opened && !verdict.refusal.empty())
    return "the open takes a file the check refuses: " + verdict.refusal;
  if (opened) return {};
  if (verdict.refusal.empty()) return "the open refuses a file the check takes: " + Texts();
  const qsizetype shown = OpenMessages();
  if (!verdict.message.isEmpty() && shown >= 1 && Notifier().Texts().back() != verdict.message)
    return "the refusal (" + verdict.refusal + ") shows \"" + Texts() + "\" instead of \"" +
           verdict.message.toStdString() + "\"";
  return {};
}

std::string RefusalChangedNothing(const model::DataSet& newData, const QString& name, bool unsaved,
                                  const model::DataSet* working) {
  if (OpenMessages() != 1) return "a refusal shows: " + Texts();
  const model::DataSet& held = working ? *working : newData;
  if (std::memcmp(&model::Working(), &held, sizeof newData) != 0)
    return "a refusal changed the working data: " + Difference(held, model::Working());
  if (std::memcmp(&model::FileImage(), &newData, sizeof newData) != 0)
    return "a refusal changed the file-image set: " + Difference(newData, model::FileImage());
  if (model::DataState().CurFileName != name)
    return "a refusal changed the file name: " + model::DataState().CurFileName.toStdString();
  if (model::DataState().IsUnsavedData != unsaved) return "a refusal changed the unsaved flag";
  // Both sets hold the new data they started from, byte for byte: the next
  // start need not copy them again.
  if (!working && HeldNewData() == &newData) SetsChanged() = false;
  return {};
}

}  // namespace fuzz
