#include "fuzz/fuzz_targets.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "datafile/change_test.h"
#include "datafile/data_set_copies.h"
#include "datafile/dcf_file.h"
#include "datafile/file_data.h"
#include "datafile/file_version.h"
#include "datafile/model_hooks.h"
#include "datafile/packed_contacts.h"
#include "datafile/payload_fields.h"
#include "datafile/payload_writer.h"
#include "datafile/radio_read_fit.h"
#include "datafile/rdt_container.h"
#include "datafile/stored_records.h"
#include "editionb/change_test_b.h"
#include "editionb/dcf_file_b.h"
#include "editionb/install.h"
#include "editionb/memory_map_b.h"
#include "editionb/stored_forms_b.h"
#include "editionb/vendra_import_set.h"
#include "editionb/vendra_readers.h"
#include "editionb/vendra_to_std.h"
#include "fuzz/data_file_forms.h"
#include "fuzz/fuzz_shared.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/image_forms.h"
#include "fuzz/image_taken.h"
#include "fuzz/import_checks.h"
#include "fuzz/known_inputs.h"
#include "image/comm_data.h"
#include "image/field_codec.h"
#include "image/image_limits.h"
#include "image/key_alarm_image.h"
#include "image/memory_map.h"
#include "image/read_passes.h"
#include "image/seams.h"
#include "image/transfer_map.h"
#include "image/whole_image.h"
#include "lists/csv_cells.h"
#include "lists/csv_kind_table.h"
#include "lists/csv_reader.h"
#include "lists/csv_writer.h"
#include "lists/import_conflicts.h"
#include "lists/import_merge.h"
#include "lists/import_notes.h"
#include "lists/list_runs.h"
#include "model/band.h"
#include "model/data_file_hooks.h"
#include "model/data_set.h"
#include "model/edition.h"
#include "model/lang_text.h"
#include "model/list_init.h"
#include "model/list_kind.h"
#include "model/list_options.h"
#include "model/member_tidy.h"
#include "model/model_globals.h"
#include "model/new_data.h"
#include "model/seams.h"
#include "platform/codec.h"
#include "platform/notifier.h"
#include "platform/program_paths.h"
#include "sistermodels/std_apply.h"
#include "sistermodels/std_tree.h"
#include "sistermodels/std_values.h"
#include "sistermodels/std_vocabulary.h"
#include "support/data_set_bytes.h"
#include "support/data_set_fields.h"

namespace fuzz {

namespace {

// What every harness shares: a folder for files, the recorder of message
// boxes, and the data and globals of new data, which each input starts from.
struct Env {
  QTemporaryDir dir;
  platform::RecordingNotifier notifier;
  std::unique_ptr<model::DataSet> newData;
  model::ModelGlobals globals;
};

Env* environment = nullptr;

Env& E() {
  SetUpOnce();
  return *environment;
}

}  // namespace

platform::RecordingNotifier& Notifier() { return E().notifier; }

QString Path(const char* name) { return E().dir.filePath(QLatin1String(name)); }

std::string Texts() {
  return E()
      .notifier.Texts()
      .join(QStringLiteral(" | "))
      .replace(u'\r', u' ')
      .replace(u'\n', u' ')
      .toStdString();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Both data sets, the globals and the data file's state as new data leaves
// them. The sets are copied only when the last input may have changed them.
bool& SetsChanged() {
  static bool changed = true;
  return changed;
}

void StartFrom(const model::DataSet& newData, const model::ModelGlobals& globals) {
  static const model::DataSet* held = nullptr;
  if (SetsChanged() || held != &newData) {
    model::Working() = newData;
    model::FileImage() = newData;
    held = &newData;
    SetsChanged() = false;
  }
  model::Globals() = globals;
  model::DataState() = model::DataSetState();
  E().notifier.Clear();
}

void StartFromNewData() { StartFrom(*E().newData, E().globals); }

namespace {

// --- Comparing two data sets ---------------------------------------------

// The first field of a record pair that the change test sees as different,
// down to the field of a nested record, with both values ("Power 2 -> 0",
// "Inf[3].ToneShow \"A\" -> \"B\""); "?" when there is none.
std::string FieldDifference(const char* a, const char* b,
                            std::span<const model::StoredField> fields, uint8_t context) {
  for (const model::StoredField& f : fields) {
    if (model::StoredFieldsEqual(a, b, std::span<const model::StoredField>(&f, 1), context))
      continue;
    if (f.kind == model::StoredField::Kind::Record) {
      for (int i = 0; i < f.count; ++i) {
        const size_t at = f.memberOffset + static_cast<size_t>(i) * f.memberStride;
        const std::string inner =
            FieldDifference(a + at, b + at, f.layout->fields, f.compareAs ? f.compareAs : context);
        if (inner != "?") return std::string(f.name) + "[" + std::to_string(i) + "]." + inner;
      }
    }
    const std::string d = testsupport::StoredFieldDifference(f, a, b);
    return d.empty() ? std::string(f.name) : d;
  }
  return "?";
}

template <typename T>
std::string FieldDifference(const T& a, const T& b, uint8_t context) {
  return FieldDifference(reinterpret_cast<const char*>(&a), reinterpret_cast<const char*>(&b),
                         datafile::StoredForm<T>::Layout().fields, context);
}

template <typename Table>
std::string TableDifference(const char* name, const Table& a, const Table& b,
                            uint8_t context = datafile::kCompareRecord) {
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::memcmp(&a[i], &b[i], sizeof a[i]) == 0) continue;
    if (a[i].Valid != b[i].Valid)
      return std::string(name) + "[" + std::to_string(i) + "].Valid " + std::to_string(a[i].Valid) +
             " -> " + std::to_string(b[i].Valid);
    if (a[i].Valid < 1) continue;
    const std::string field = FieldDifference(a[i], b[i], context);
    if (field != "?") return std::string(name) + "[" + std::to_string(i) + "]." + field;
  }
  return {};
}

template <typename T>
std::string RecordDifference(const char* name, const T& a, const T& b) {
  const std::string field = FieldDifference(a, b, datafile::kCompareRecord);
  return field == "?" ? std::string() : std::string(name) + "." + field;
}

}  // namespace

// Where two sets' lists differ for the change test: the records in use, the
// in-use words, the encryption keys and the auto-repeater offsets.
std::string ListsDifference(const model::DataSet& a, const model::DataSet& b) {
  for (const std::string& d :
       {TableDifference("Channels", a.Channels, b.Channels),
        TableDifference("RadioIds", a.RadioIds, b.RadioIds),
        TableDifference("Zones", a.Zones, b.Zones),
        TableDifference("ScanLists", a.ScanLists, b.ScanLists),
        TableDifference("AddressBook", a.AddressBook, b.AddressBook),
        TableDifference("Contacts", a.Contacts, b.Contacts),
        TableDifference("RX_Contacts", a.RX_Contacts, b.RX_Contacts, datafile::kCompareDmrIdList),
        TableDifference("PresetSms", a.PresetSms(), b.PresetSms()),
        TableDifference("FmChannels", a.FmChannels, b.FmChannels),
        TableDifference("GroupLists", a.GroupLists, b.GroupLists),
        TableDifference("Tone2Decode", a.Tone2Decode, b.Tone2Decode)}) {
    if (!d.empty()) return d;
  }
  for (size_t i = 0; i < a.EncryptionKeys.size(); ++i) {
    const std::string d =
        RecordDifference("EncryptionKeys", a.EncryptionKeys[i], b.EncryptionKeys[i]);
    if (!d.empty()) return d + " of key " + std::to_string(i);
  }
  for (size_t i = 0; i < a.AutoRepFreqs.size(); ++i)
    if (!(a.AutoRepFreqs[i] == b.AutoRepFreqs[i]))
      return "AutoRepFreqs[" + std::to_string(i) + "] " + std::to_string(a.AutoRepFreqs[i]) +
             " -> " + std::to_string(b.AutoRepFreqs[i]);
  return {};
}

// Where the change test sees two sets differ; empty when it sees none.
std::string Difference(const model::DataSet& a, const model::DataSet& b) {
  if (datafile::RecordsEqualEditionA(a, b) && datafile::SettingsEqualEditionA(a, b)) return {};
  if (std::string d = ListsDifference(a, b); !d.empty()) return d;
  if (std::string d = SettingsDifference(a, b); !d.empty()) return d;
  return "another part of the lists or settings";
}

std::string SettingsDifference(const model::DataSet& a, const model::DataSet& b) {
  for (const std::string& d :
       {RecordDifference("Option", a.Header.Option, b.Header.Option),
        RecordDifference("Tone5", a.Header.Tone5, b.Header.Tone5),
        RecordDifference("DTMF", a.Header.DTMF, b.Header.DTMF),
        RecordDifference("Tone2", a.Header.Tone2, b.Header.Tone2),
        RecordDifference("Alert", a.Header.Alert, b.Header.Alert),
        RecordDifference("OneKey", a.Header.OneKey, b.Header.OneKey),
        RecordDifference("ToneTip", a.ToneTip, b.ToneTip), RecordDifference("APRS", a.APRS, b.APRS),
        RecordDifference("PowerOn", a.PowerOn, b.PowerOn)}) {
    if (!d.empty()) return d;
  }
  return {};
}

// --- Set-up -----------------------------------------------------------------

void SetUpOnce() {
  if (environment) return;
  environment = new Env;  // lives for the process
  Env& e = *environment;
  platform::ProgramPaths::SetProgramFolder(QStringLiteral(VENDRA_SOURCE_DIR "/resources"));
  platform::ProgramPaths::SetUserFolder(e.dir.path());
  model::ClearLanguageCache();
  platform::SetNotifier(&e.notifier);
  model::InitModelGlobals();
  model::SetLanguageIndex(1);
  datafile::InstallModelHooks();
  model::InitAllData();
  e.newData = std::make_unique<model::DataSet>(model::Working());
  e.globals = model::Globals();
}

// --- The data file ----------------------------------------------------------

// The messages of a save that succeeded: "Save File OK", then perhaps the
// one that names texts the file could not keep as they are.
bool SaveSucceeded(const QStringList& shown) {
  return !shown.isEmpty() && shown[0] == QStringLiteral("Save File OK") && shown.size() <= 2 &&
         (shown.size() == 1 || shown[1].startsWith(model::LangText(98960)));
}

// Saves the working data as File/Save does; the file's bytes, or what failed.
std::string Save(const QString& path, QByteArray& bytes) {
  Env& e = E();
  e.notifier.Clear();
  QFile::remove(path);
  model::DataState().CurFileName = path;
  datafile::SaveData();
  if (!SaveSucceeded(e.notifier.Texts())) return "the save refuses the data: " + Texts();
  bytes = ReadAll(path);
  return {};
}

// The checks on data that a file opened into: they save in the edition's
// format, the saved file opens quietly in a program that holds new data with
// the same data, field by field, and saves the same bytes again; and the
// legacy export of the data, read back into new data, gives them again.
std::string SavesAndReopens(const model::DataSet& newData, bool brenlow) {
  Env& e = E();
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
  const auto reopen = [&e, &newData](const QString& path) {
    model::FileImage() = newData;
    e.notifier.Clear();
    int16_t quiet = -1;
    return datafile::OpenDataFileAt(path, quiet) != 0 && e.notifier.Texts().isEmpty();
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

  e.notifier.Clear();
  QByteArray legacy;
  const datafile::DcfDescription& forms =
      brenlow ? editionb::DcfDescriptionB() : datafile::DcfDescriptionEditionA();
  if (!datafile::GetCurAllData() || !datafile::BuildDcfFile(forms, legacy))
    return "the legacy export refuses the data: " + Texts();
  *saved = model::Working();
  model::FileImage() = newData;
  if (!datafile::ReadDcfFile(forms, legacy, model::FileImage(), datafile::DcfProgress::kNone))
    return "the legacy export does not read back: " + Texts();
  const SavedForm exported = brenlow ? SavedForm::kLegacyB : SavedForm::kLegacyA;
  if (std::string d = SavedDifference(exported, *saved, model::FileImage()); !d.empty())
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
  E().notifier.Clear();
  return failure;
}

qsizetype OpenMessages(qsizetype from) {
  // Notes of readers on their way, which are no failure: the legacy reader's
  // when a packed contact stream ends early, the sister readers' text
  // primitive's for each address-book number of length 0. Any other message
  // is the one of the open.
  QStringList shown = E().notifier.Texts().mid(from);
  shown.removeAll(QStringLiteral("Open file RX_Contact Error!"));
  shown.removeAll(QStringLiteral("File_Get_Byte_Data_Str Error"));
  return shown.size();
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
  return {};
}

namespace {

// What the reader of a known seed (known_inputs.h) gave, opened over new data:
// the seed opens without a word, since nothing in it needs bringing into
// range, and the opened data are those it was written from, field by field,
// where its form holds them, and an older version's defaults where it does not.
std::string KnownSeedOpened(const known::KnownInput& input, bool opened) {
  const std::string seed = "the seed " + input.name;
  if (!opened) return seed + " is refused: " + Texts();
  if (OpenMessages() != 0) return seed + " opens with a message: " + Texts();
  if (std::string d = shared::KnownSeedDifference(input, model::Working()); !d.empty())
    return seed + " opens otherwise than the data it was written from: " + d;
  return {};
}

// The legacy reader in the place of the open's routing, and what the open
// does after any reader: the two ring options keep their lowest bit.
int16_t LegacyOpen(int16_t& quiet) {
  const int16_t opened = datafile::LoadDcfFileEditionA(quiet);
  if (opened != 0) {
    model::OptionData& o = model::Working().Header.Option;
    o.MsgRing &= 1;
    o.CallRing &= 1;
  }
  return opened;
}

// File/Open of the input over new data that were never saved, with an edit:
// a refused file changes nothing and says so once; an opened one is the current file with
// nothing unsaved, builds a write image and saves and opens again alike.
// `legacyOnly`: the input goes to the legacy reader whatever its first bytes
// (the open routes a file without a version tag there), on the same road.
std::string OpenInputOverNewData(const char* target, const uint8_t* data, size_t size,
                                 bool legacyOnly) {
  StartFromNewData();
  // An edit not saved yet: the working set differs from the file-image set,
  // and a refused open leaves each as it was.
  static const auto edited = [] {
    auto set = std::make_unique<model::DataSet>(*E().newData);
    platform::SetFixedText(set->Channels[0].Name, u"Not saved");
    return set;
  }();
  model::Working() = *edited;
  SetsChanged() = true;
  const QString previous = Path("new.rdt");
  model::DataState().CurFileName = previous;
  model::DataState().IsUnsavedData = true;
  const QString input = Path("input.rdt");
  if (!WriteAll(input,
                QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))))
    return "the input could not be written";
  const datafile::DataFileSeams seams = datafile::Seams();
  if (legacyOnly) datafile::Seams().OpenDataFile = &LegacyOpen;
  int16_t quiet = -1;
  const int16_t opened = datafile::OpenDataFileAt(input, quiet);
  datafile::Seams() = seams;
  if (opened != 0) SetsChanged() = true;
  if (const std::optional<known::KnownInput> seed = known::Find(target, data, size))
    if (std::string failure = KnownSeedOpened(*seed, opened != 0); !failure.empty()) return failure;
  if (opened == 0) return RefusalChangedNothing(*E().newData, previous, true, edited.get());
  if (model::DataState().CurFileName != input || model::DataState().IsUnsavedData)
    return "the opened file is not the current file with nothing unsaved";
  if (std::string failure = BuildsAWriteImage(); !failure.empty()) return failure;
  return SavesAndReopens(*E().newData, false);
}

}  // namespace

std::string OpenDataFileInput(const uint8_t* data, size_t size) {
  return OpenInputOverNewData("open_data_file", data, size, false);
}

std::string DcfFileInput(const uint8_t* data, size_t size) {
  return OpenInputOverNewData("dcf_file", data, size, true);
}

// --- Edition A's files in Brenlow --------------------------------------------

namespace {

// Reads the input file as Brenlow routes it: a file that starts with a
// version tag is a container, which goes to the payload reader once its tag
// passes edition A's check; anything else goes to the legacy reader. True
// when the import set was filled.
bool ReadVendraInput(const QString& path) {
  QFile file(path);
  const QByteArray tag =
      file.open(QIODevice::ReadOnly) ? file.read(datafile::RdtContainer::kTagSize) : QByteArray();
  if (datafile::IsVersionTag(QString::fromLatin1(tag)))
    return datafile::ReadDataFileContainer(path) && datafile::IsFileData_VerEditionA() == 0 &&
           editionb::GetVendraFileData();
  return editionb::ReadVendraImageFile(path);
}

}  // namespace

// The shared set-up (edition A's new data among it) is made first, under edition
// A's procedures, whichever harness runs first in the process.
BrenlowScope::BrenlowScope()
    : edition_((E(), model::Edition())),
      modelSeams_(model::Seams()),
      imageSeams_(image::Seams()),
      fileSeams_(datafile::Seams()),
      csvKinds_(lists::CsvKinds()),
      merge_(lists::MergeParams()) {
  editionb::Install();
}

BrenlowScope::~BrenlowScope() {
  model::SetEdition(edition_);
  model::Seams() = modelSeams_;
  image::Seams() = imageSeams_;
  datafile::Seams() = fileSeams_;
  lists::SetCsvKinds(csvKinds_);
  lists::MergeParams() = merge_;
  sistermodels::RestoreStdDispatchTable();
}

BrenlowNewData::BrenlowNewData() : data(std::make_unique<model::DataSet>()) {
  model::InitAllData();
  *data = model::Working();
  globals = model::Globals();
}

const BrenlowNewData& BrenlowNew() {
  static const BrenlowNewData brenlowNew;
  return brenlowNew;
}

void StartFromBrenlowNewData() { StartFrom(*BrenlowNew().data, BrenlowNew().globals); }

std::string DifferenceB(const model::DataSet& a, const model::DataSet& b) {
  if (editionb::RecordsEqual(a, b) && editionb::SettingsEqual(a, b)) return {};
  if (std::string d = ListsDifferenceB(a, b); !d.empty()) return d;
  if (std::string d = SettingsDifference(a, b); !d.empty()) return d;
  return "another part of Brenlow's lists or settings";
}

std::string ListsDifferenceB(const model::DataSet& a, const model::DataSet& b) {
  if (std::string d = ListsDifference(a, b); !d.empty()) return d;
  // What Brenlow holds besides: the own-ID lists, field by field as the
  // change test compares them (texts as RTrimAtNull leaves them), and the
  // channels' own IDs and scan-list sets.
  const auto entry = [](const char* name, const auto& x, const auto& y) -> std::string {
    using Entry = std::remove_cvref_t<decltype(x[0])>;
    for (size_t i = 0; i < x.size(); ++i) {
      if (x[i].Valid <= 0 && y[i].Valid <= 0) continue;
      const std::string field = FieldDifference(
          reinterpret_cast<const char*>(&x[i]), reinterpret_cast<const char*>(&y[i]),
          editionb::StoredFormB<Entry>::Layout().fields, datafile::kCompareRecord);
      if (field != "?") return std::string(name) + "[" + std::to_string(i) + "]." + field;
    }
    return {};
  };
  for (const std::string& d : {entry("DTMFOwnIds", a.DTMFOwnIds, b.DTMFOwnIds),
                               entry("Tone5OwnIds", a.Tone5OwnIds, b.Tone5OwnIds)})
    if (!d.empty()) return d;
  for (size_t i = 0; i < a.Channels.size(); ++i) {
    const model::CHData& x = a.Channels[i];
    const model::CHData& y = b.Channels[i];
    if (x.Valid <= 0) continue;
    const std::string row = "Channels[" + std::to_string(i) + "].";
    if (x.DtmfOwnId != y.DtmfOwnId)
      return row + "DtmfOwnId " + std::to_string(x.DtmfOwnId) + " -> " +
             std::to_string(y.DtmfOwnId);
    if (x.R5toneOwnId != y.R5toneOwnId)
      return row + "R5toneOwnId " + std::to_string(x.R5toneOwnId) + " -> " +
             std::to_string(y.R5toneOwnId);
    for (size_t k = 0; k < x.ChannelScanListSet.size(); ++k)
      if (x.ChannelScanListSet[k] != y.ChannelScanListSet[k])
        return row + "ChannelScanListSet[" + std::to_string(k) + "] " +
               std::to_string(x.ChannelScanListSet[k]) + " -> " +
               std::to_string(y.ChannelScanListSet[k]);
  }
  return {};
}

// The whole open road in Brenlow: File/Open of the input over new data under
// another file's name. A refused file shows one message and changes nothing:
// neither set, the name nor the unsaved flag. An opened one is the current file with nothing
// unsaved, or an import of edition A's file under a name of its own that asks
// for a name on the next Save, with at most the note of what its reader
// corrected; its data build a write image. An import's used channels name
// own-ID entries in use (or 0 when none is) and have at most their first
// scan list, and it holds what edition A's readers made of the file
// (`source`, when given) in every list and setting (import_checks.h). A known
// seed of Brenlow's (`seed`) opens into the data it was written from. The
// data save in Brenlow's format and as Brenlow's legacy export, and come back
// field by field (SavesAndReopens). The messages do not count the legacy
// reader's note of a packed stream that ends early.
std::string OpenInBrenlow(const QString& input, const model::DataSet* source,
                          const known::KnownInput* seed) {
  BrenlowScope brenlow;
  const BrenlowNewData& brenlowNew = BrenlowNew();
  const model::DataSet& newData = *brenlowNew.data;
  StartFromBrenlowNewData();
  SetsChanged() = true;
  const QString previous = Path("previous.rdt");
  model::DataState().CurFileName = previous;

  int16_t quiet = -1;
  const int16_t opened = datafile::OpenDataFileAt(input, quiet);
  if (seed && known::IsBrenlowSet(seed->set))
    if (std::string failure = KnownSeedOpened(*seed, opened != 0); !failure.empty()) return failure;
  if (opened == 0) return RefusalChangedNothing(newData, previous, false);
  // Brenlow's own file is the current file; an import of edition A's takes a
  // name of its own, which the next Save asks about.
  const QString imported = input + QStringLiteral("_Brenlow.rdt");
  const QString& name = model::DataState().CurFileName;
  if (name != input && name != imported)
    return "the opened data have a name of neither kind: " + name.toStdString();
  const bool import = name == imported;
  if (model::DataState().IsUnsavedData != import)
    return import ? "imported data do not ask for a name" : "the opened data count as unsaved";
  if (OpenMessages() > 1) return "the open shows: " + Texts();
  const QStringList shown = Notifier().Texts();
  if (std::string failure = BuildsAWriteImage(); !failure.empty()) return failure;
  const model::DataSet& w = model::Working();
  if (import) {
    const auto firstUsed = [](const auto& list) {
      const auto used =
          std::find_if(list.begin(), list.end(), [](const auto& x) { return x.Valid > 0; });
      return used == list.end() ? -1 : static_cast<int>(used - list.begin());
    };
    const int dtmf = firstUsed(w.DTMFOwnIds);
    const int fiveTone = firstUsed(w.Tone5OwnIds);
    for (size_t i = 0; i < w.Channels.size(); ++i) {
      const model::CHData& ch = w.Channels[i];
      if (ch.Valid <= 0) continue;
      const std::string row = "Channels[" + std::to_string(i) + "]";
      if (ch.DtmfOwnId != std::max(dtmf, 0) || ch.R5toneOwnId != std::max(fiveTone, 0))
        return row + " names own IDs " + std::to_string(ch.DtmfOwnId) + " and " +
               std::to_string(ch.R5toneOwnId) + " where the first in use are " +
               std::to_string(dtmf) + " and " + std::to_string(fiveTone);
      for (size_t k = 1; k < ch.ChannelScanListSet.size(); ++k)
        if (ch.ChannelScanListSet[k] != 255)
          return row + " has more than one scan list: ChannelScanListSet[" + std::to_string(k) +
                 "] " + std::to_string(ch.ChannelScanListSet[k]);
    }
    if (source)
      if (std::string d = EditionAImportDifference(*source, w, shown); !d.empty())
        return "the import differs from what edition A's readers read: " + d;
  }

  return SavesAndReopens(newData, true);
}

std::string ReadEditionAFile(const char* target, const QString& input, const uint8_t* data,
                             size_t size, const model::DataSet*& source) {
  // One copy for the process, as for the data file's round trip.
  static const auto kept = std::make_unique<model::DataSet>();
  source = nullptr;
  // As Brenlow's import calls them: their fits take the values Brenlow's
  // radio image cannot.
  bool read = false;
  {
    BrenlowScope brenlow;
    read = ReadVendraInput(input);
  }
  if (read) {
    *kept = editionb::VendraImportSet();
    source = kept.get();
  }
  const std::optional<known::KnownInput> seed = known::Find(target, data, size);
  if (!seed || known::IsBrenlowSet(seed->set)) return {};
  const std::string name = "the seed " + seed->name;
  if (!read) return name + " is refused by edition A's readers: " + Texts();
  std::vector<std::string_view> lost;
  for (std::string_view pattern :
       FormLosses(seed->version > 0 ? SavedForm::kFileA : SavedForm::kLegacyA))
    lost.push_back(pattern);
  lost.push_back("Header.Option.Dcf*");
  const std::unique_ptr<model::DataSet> expected = known::Expected(*seed);
  if (seed->version > 0) testsupport::CopyFieldsAReaderKeeps(*source, *expected);
  if (std::string d = testsupport::DataSetFieldDifference(datafile::DcfDescriptionEditionA(),
                                                          *expected, *source, lost);
      !d.empty())
    return name + " reads otherwise than the data it was written from: " + d;
  return {};
}

std::string VendraImportInput(const uint8_t* data, size_t size) {
  StartFromNewData();
  const QString input = Path("vendra_input");
  if (!WriteAll(input,
                QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))))
    return "the input could not be written";
  const model::DataSet* source = nullptr;
  if (std::string failure = ReadEditionAFile("vendra_import", input, data, size, source);
      !failure.empty())
    return failure;
  const model::DataSet& newData = *E().newData;
  if (std::memcmp(&model::Working(), &newData, sizeof newData) != 0)
    return "the import touched the working data: " + Difference(newData, model::Working());
  if (std::memcmp(&model::FileImage(), &newData, sizeof newData) != 0)
    return "the import touched the file-image set: " + Difference(newData, model::FileImage());
  if (!source) return OpenInBrenlow(input, nullptr, nullptr);

  model::DataSet& import = editionb::VendraImportSet();
  const sistermodels::StdConvertResult converted = editionb::VendraDataToStandard();
  if (std::memcmp(&import, source, sizeof import) != 0)
    return "the tree changed the import set: " + Difference(*source, import);
  const sistermodels::StdTree& tree = sistermodels::TheStdTree();
  if (converted.ok) {
    int32_t top = 0;
    for (int32_t n = 0; n >= 0; n = tree.Node(n).Next) ++top;
    if (tree.Key(0) != "Model" || top != 26)
      return "the tree has " + std::to_string(top) + " top-level nodes";
  } else if (converted.where.empty()) {
    return "a failed conversion does not say where";
  }

  E().notifier.Clear();
  {
    BrenlowScope brenlow;
    if (!ReadVendraInput(input)) return "the input read once but not twice: " + Texts();
  }
  if (!testsupport::SameBytesButAudio(import, *source))
    return "a second read gives another import set: " + Difference(*source, import);
  return OpenInBrenlow(input, source, nullptr);
}

// --- The list import ---------------------------------------------------------

namespace {

// The list files a run reads: the input under both reading modes' names, and
// the list-set file, which may name either of them or itself.
constexpr const char* kListCsv = "list.csv";
constexpr const char* kListCgi = "list.cgi";
constexpr const char* kListSet = "set.LST";

// The answers to a run's questions, as the bits of `answers` say (1 = Yes).
void QueueAnswers(uint8_t answers) {
  std::vector<platform::Answer> queued;
  for (int bit = 0; bit < 8; ++bit)
    queued.push_back((answers >> bit) & 1 ? platform::Answer::Yes : platform::Answer::No);
  E().notifier.QueueAnswers(std::move(queued));
}

// Which data sets already hold the new data a run starts from, so that they
// need no copy.
struct SetsHolding {
  bool working = false;
  bool fileImage = false;
};

// One import run of the input over the given new data, answering the run's
// questions as the bits of `answers` say (1 = Yes). The run's end, or what
// failed.
std::string RunListImportOnce(const model::DataSet& newData, const model::ModelGlobals& globals,
                              uint8_t mode, uint8_t kind, uint8_t answers,
                              lists::ListRunResult& result, SetsHolding holding) {
  Env& e = E();
  if (!holding.working) model::Working() = newData;
  if (!holding.fileImage) model::FileImage() = newData;
  SetsChanged() = true;
  model::Globals() = globals;
  // The import never changes the current file or its unsaved flag.
  const QString name = Path("new.rdt");
  model::DataState().CurFileName = name;
  model::DataState().IsUnsavedData = true;
  e.notifier.Clear();
  QueueAnswers(answers);

  if (mode == 3) {
    result = lists::RunListSetImport(Path(kListSet));
  } else {
    QStringList paths;
    for (int k = 0; k < lists::CsvKinds().Count(); ++k) paths << QString();
    paths[kind % paths.size()] = Path(mode == 2 ? kListCgi : kListCsv);
    result = lists::RunListImport(paths);
  }
  if (lists::ListRunGoing()) return "the run is still going";
  if (result.end == lists::ListRunEnd::NotStarted) return "the run did not start";
  if (std::memcmp(&model::FileImage(), &newData, sizeof newData) != 0)
    return "the import wrote the file-image set";
  if (model::DataState().CurFileName != name || !model::DataState().IsUnsavedData)
    return "the import changed the file name or the unsaved flag";
  const bool unchanged = std::memcmp(&model::Working(), &newData, sizeof newData) == 0;
  if (result.end != lists::ListRunEnd::Completed && !unchanged)
    return "a run that ended without a commit changed the working data: " + Texts();
  // A run refused says why, once, besides the questions it asked.
  if (result.end != lists::ListRunEnd::Completed) {
    const auto& shown = e.notifier.Messages();
    if (std::count_if(shown.begin(), shown.end(),
                      [](const auto& m) { return m.buttons == platform::Buttons::Ok; }) != 1)
      return "a run refused says: " + Texts();
  }
  // The end of a run that failed no file begins with "Import Complete!"; notes
  // on files read as UTF-8 or rows left out of use may follow.
  const QStringList shown = e.notifier.Texts();
  const bool complete = std::any_of(shown.begin(), shown.end(), [](const QString& text) {
    return text.startsWith(QStringLiteral("Import Complete!"));
  });
  if (result.end == lists::ListRunEnd::Completed && complete != result.failedFiles.isEmpty())
    return "the run's end does not say which files failed: " + Texts();
  return {};
}

// A stored name as the duplicate check compares it: blanks at the end
// dropped, cut before a 0 byte.
template <size_t N>
std::string_view StoredName(const char (&field)[N]) {
  std::string_view name(field, N);
  name = name.substr(0, std::min(name.find('\0'), name.size()));
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name;
}

// Whether a record of `renamed` carries a name that a record of `kept`
// (another one) has: a reference by that name may then find the renamed
// record, so more than the names may differ.
template <typename Table, typename Name>
bool RenameTakesAName(const Table& renamed, const Table& kept, Name name) {
  std::set<std::string_view> keptNames;
  for (const auto& record : kept) keptNames.insert(StoredName(record.*name));
  for (size_t i = 0; i < renamed.size(); ++i) {
    const std::string_view now = StoredName(renamed[i].*name);
    if (now != StoredName(kept[i].*name) && keptNames.count(now)) return true;
  }
  return false;
}

// Checks that every name of `renamed` that differs from `kept` repeated an
// earlier name, and puts the kept name back.
template <typename Table, typename Name>
std::string PutBackRenamed(const char* list, Table& renamed, const Table& kept, Name name) {
  std::set<std::string_view> earlier;
  for (size_t i = 0; i < renamed.size(); ++i) {
    const std::string_view was = StoredName(kept[i].*name);
    if (StoredName(renamed[i].*name) != was) {
      if (!earlier.count(was))
        return std::string(list) + "[" + std::to_string(i) +
               "] is renamed though no earlier name is \"" + std::string(was) + "\"";
      std::memcpy(renamed[i].*name, kept[i].*name, sizeof(renamed[i].*name));
    }
    earlier.insert(was);
  }
  return {};
}

// The lists an import renames duplicates in, each with its name field.
template <typename Visit>
std::string ForRenamedLists(model::DataSet& renamed, const model::DataSet& kept, Visit visit) {
  for (const std::string& d :
       {visit("Channels", renamed.Channels, kept.Channels, &model::CHData::Name),
        visit("RadioIds", renamed.RadioIds, kept.RadioIds, &model::PCData::Name),
        visit("Zones", renamed.Zones, kept.Zones, &model::ZoneData::ZoneName),
        visit("ScanLists", renamed.ScanLists, kept.ScanLists, &model::ScanData::Name),
        visit("Contacts", renamed.Contacts, kept.Contacts, &model::ContactData::Name)})
    if (!d.empty()) return d;
  return {};
}

// The working data of a run that renamed duplicates against that of a run of
// the same files that kept them: only the renamed names differ, and each of
// them repeated an earlier name of its list. Where a new name is one another
// record has, references by name may follow it, and only the names are checked.
std::string OnlyNamesRenamed(model::DataSet& renamed, const model::DataSet& kept) {
  bool taken = false;
  ForRenamedLists(renamed, kept, [&taken](const char*, auto& r, const auto& k, auto name) {
    taken = taken || RenameTakesAName(r, k, name);
    return std::string();
  });
  if (taken) return {};
  if (std::string d = ForRenamedLists(renamed, kept,
                                      [](const char* list, auto& r, const auto& k, auto name) {
                                        return PutBackRenamed(list, r, k, name);
                                      });
      !d.empty())
    return d;
  if (std::memcmp(&renamed, &kept, sizeof kept) != 0)
    return "renaming changed more than the names: " + Difference(kept, renamed);
  return {};
}

// The answers "import the duplicates" and "keep their names", then No.
constexpr uint8_t kKeepDuplicates = 0x01;

// Imported data exported as a list set (every list and the file naming
// them), that set imported over new data and exported again, give the same
// files: what the lists carry survives their files. (A field no list file
// holds, such as the code of a tone that is off, takes the import's value.)
// The import keeps duplicate names: a set may repeat a name (a list file
// without a name column stores empty names unasked) and renaming changes
// them. With the input's answers, a run that renames differs only in the
// renamed names; one that keeps them gives the same data.
std::string ExportsAndImportsAgain(const model::DataSet& imported, const model::DataSet& newData,
                                   const model::ModelGlobals& globals, uint8_t answers) {
  Env& e = E();
  const auto exportSet = [&e](const char* folder) -> std::optional<QDir> {
    QDir dir(Path(folder));
    dir.removeRecursively();
    QDir().mkpath(dir.path());
    e.notifier.Clear();
    const lists::ListRunResult run =
        lists::RunListSetExport(dir.filePath(QStringLiteral("set.LST")));
    if (run.end != lists::ListRunEnd::Completed || !run.failedFiles.isEmpty()) return std::nullopt;
    return dir;
  };
  model::Working() = imported;
  const std::optional<QDir> first = exportSet("export1");
  if (!first) return "the imported data do not export: " + Texts();
  const auto importSet = [&](uint8_t given) {
    model::Working() = newData;
    model::FileImage() = newData;
    model::Globals() = globals;
    model::DataState() = model::DataSetState();
    e.notifier.Clear();
    QueueAnswers(given);
    return lists::RunListSetImport(first->filePath(QStringLiteral("set.LST")));
  };
  const lists::ListRunResult again = importSet(kKeepDuplicates);
  if (again.end != lists::ListRunEnd::Completed || !again.failedFiles.isEmpty())
    return "the exported lists do not import: " + Texts();
  const bool asked = lists::ConflictState().DuplicateNameAsked;
  const std::optional<QDir> second = exportSet("export2");
  if (!second) return "the lists imported again do not export: " + Texts();
  const QStringList files = first->entryList(QDir::Files, QDir::Name);
  if (files != second->entryList(QDir::Files, QDir::Name))
    return "the second export writes other files";
  for (const QString& name : files) {
    const QList<QByteArray> was = ReadAll(first->filePath(name)).split('\n');
    const QList<QByteArray> is = ReadAll(second->filePath(name)).split('\n');
    for (qsizetype i = 0; i < std::max(was.size(), is.size()); ++i) {
      const QByteArray a = i < was.size() ? was[i].trimmed() : QByteArray();
      const QByteArray b = i < is.size() ? is[i].trimmed() : QByteArray();
      if (a != b)
        return "the lists imported again export otherwise: " + name.toStdString() + ": " +
               a.toStdString() + " -> " + b.toStdString();
    }
  }
  if (!asked || answers == kKeepDuplicates) return {};

  // One copy for the process, as for the import's first run.
  static const auto kept = std::make_unique<model::DataSet>();
  *kept = model::Working();
  const lists::ListRunResult answered = importSet(answers);
  if (answered.end == lists::ListRunEnd::Refused)
    return std::memcmp(&model::Working(), &newData, sizeof newData) == 0
               ? std::string()
               : "a refused run changed the working data";
  if (answered.end != lists::ListRunEnd::Completed || !answered.failedFiles.isEmpty())
    return "the exported lists do not import with the input's answers: " + Texts();
  if (lists::ConflictState().ImportConflictMode == 1)
    return OnlyNamesRenamed(model::Working(), *kept);
  if (std::memcmp(kept.get(), &model::Working(), sizeof newData) != 0)
    return "keeping the duplicates gives other data: " + Difference(*kept, model::Working());
  return {};
}

// --- The end message's change lines -------------------------------------------

// A data row of a list file as the reader reads it: the line's cells by column
// id with their captions, and how many lines addressed the row.
struct FileCell {
  QByteArray cell;
  QString caption;
};
struct FileRow {
  std::map<int16_t, FileCell> cells;
  int lines = 0;
};

// The data rows of a CSV file of the kind, read with the reader's own steps:
// its line breaks, header, cells and row numbers. nullopt for a file this
// check does not take: no header line, DMR IDs without one, a column named
// twice.
std::optional<std::map<int32_t, FileRow>> FileRows(int kind, QByteArray bytes) {
  const lists::CsvKindRow* row = lists::CsvKinds().Row(kind);
  lists::ListFileAsAnsi(bytes);
  if (row->ops.PrepareTexts) row->ops.PrepareTexts(kind);
  lists::CsvReadState& st = lists::ImportRun().file;
  lists::InitColumnMap(kind);
  st.headerlessId = false;
  st.newGroupListLayout = false;
  std::map<int32_t, FileRow> rows;
  lists::CsvLineReader lines(bytes, !row->dmrIdList);
  int32_t running = 0;
  while (!lines.AtEnd() && st.cells.Count() < lists::CsvCellBuffer::kMaxCells) {
    const QByteArrayView line = lines.Next();
    if (line.isEmpty()) continue;
    if (running == 0) {
      if (row->newerLayoutEntries > 0 && lists::IsNewGroupListHeader(line)) {
        st.newGroupListLayout = true;
        st.columnMap.resize(static_cast<size_t>(lists::CsvKinds().NewerLayoutMapEntries(kind)));
        for (size_t i = 0; i < st.columnMap.size(); ++i)
          st.columnMap[i] = {static_cast<int16_t>(i), 0};
      }
      if (!lists::ImportCsvHeader(kind, line) || st.headerlessId) return std::nullopt;
      std::set<int16_t> named;
      for (const lists::CsvColumnEntry& entry : st.columnMap)
        if (entry.columnId >= 0 && !named.insert(entry.columnId).second) return std::nullopt;
      running = 1;
      continue;
    }
    lists::SplitCsvLine(line, kind);
    if (st.headerlessId) return std::nullopt;
    if (st.cells.AnyNonEmpty()) {
      const int count = std::min(st.cells.Count(), static_cast<int>(st.columnMap.size()));
      int32_t target = -1;
      for (int i = 0; i < count; ++i) {
        if (st.columnMap[static_cast<size_t>(i)].columnId != 0) continue;
        target = lists::ImportRowNumber(kind, st.cells.Cell(i));
        break;
      }
      FileRow& r = rows[target < 0 ? running : target];
      ++r.lines;
      for (int i = 0; i < count; ++i) {
        const auto at = static_cast<size_t>(i);
        const int16_t id = st.columnMap[at].columnId;
        if (id < 0) continue;
        const QString caption =
            at < st.headerCells.size() ? lists::CellText(lists::TrimCell(st.headerCells[at])) : "";
        r.cells[id] = {st.cells.Cell(i).toByteArray(), caption};
      }
      // A column the line is too short for is an empty cell of the row.
      for (size_t at = static_cast<size_t>(count); at < st.columnMap.size(); ++at) {
        const int16_t id = st.columnMap[at].columnId;
        if (id < 0 || at >= st.headerCells.size() || r.cells.count(id)) continue;
        r.cells[id] = {QByteArray(), lists::CellText(lists::TrimCell(st.headerCells[at]))};
      }
    }
    ++running;
  }
  return rows;
}

// What the export of the working data writes of a kind: its header, and each
// row's cells after the row number, with the cell index of each column id.
struct KindExport {
  QByteArray header;
  std::vector<QByteArray> captions;  // the header's cells, the row number's first
  std::map<int16_t, size_t> indexOf;
  std::map<int32_t, std::vector<QByteArray>> rows;

  KindExport(int kind) {
    const lists::CsvKindRow* row = lists::CsvKinds().Row(kind);
    if (row->ops.PrepareTexts) row->ops.PrepareTexts(kind);
    {
      lists::CsvLine line(header);
      row->ops.CsvHeaderLine(kind, line);
    }
    // The export writes the joined layout, whatever file was read last.
    bool& perColumn = lists::ImportRun().file.newGroupListLayout;
    const bool wasPerColumn = std::exchange(perColumn, false);
    captions = lists::SplitWrittenLine(header);
    for (size_t j = 1; j < captions.size(); ++j)
      indexOf.emplace(row->ops.GetHeaderColumnId(kind, captions[j]), j - 1);
    perColumn = wasPerColumn;
    for (int32_t r = 1; r <= row->capacity; ++r) {
      QByteArray out;
      bool written = false;
      {
        lists::CsvLine line(out);
        written = row->ops.CsvRowLine(kind, r, line);
      }
      if (written) rows.emplace(r, lists::SplitWrittenLine(out));
    }
  }
  // The written cell of a row and column; nullopt when the row or the column
  // is not written.
  std::optional<QByteArray> Cell(int32_t row, int16_t columnId) const {
    const auto r = rows.find(row);
    const auto at = indexOf.find(columnId);
    if (r == rows.end() || at == indexOf.end() || at->second >= r->second.size())
      return std::nullopt;
    return r->second[at->second];
  }
  // The file the writer writes, with the cell of `row` at `index` given as `cell`.
  QByteArray File(int32_t row = -1, size_t index = 0, QByteArrayView cell = {}) const {
    QByteArray out = header + "\r\n";
    for (const auto& [r, cells] : rows) {
      {
        lists::CsvLine line(out);
        line.AddNumber(r);
        for (size_t j = 0; j < cells.size(); ++j)
          line.AddBytes(r == row && j == index ? cell : QByteArrayView(cells[j]));
      }
      out += "\r\n";
    }
    return out;
  }
  bool operator==(const KindExport& other) const {
    return header == other.header && rows == other.rows;
  }
};

// The kind's file imported over new data as the only file of a run, the
// duplicates kept: what the export then writes of the kind; nullopt when the
// run failed the file or renamed.
std::optional<KindExport> ImportedAs(int kind, const QByteArray& file,
                                     const model::DataSet& newData,
                                     const model::ModelGlobals& globals) {
  const QString path = Path("changes.csv");
  if (!WriteAll(path, file)) return std::nullopt;
  model::Working() = newData;
  model::FileImage() = newData;
  model::Globals() = globals;
  E().notifier.Clear();
  QueueAnswers(kKeepDuplicates);
  QStringList paths;
  for (int k = 0; k < lists::CsvKinds().Count(); ++k) paths << QString();
  paths[kind] = path;
  const lists::ListRunResult run = lists::RunListImport(paths);
  if (run.end != lists::ListRunEnd::Completed || !run.failedFiles.isEmpty() ||
      lists::ConflictState().ImportConflictMode == 1)
    return std::nullopt;
  return KindExport(kind);
}

// How a given cell's stored form compares with what the export writes of it.
enum class StoredForm { Same, Changed, Unknown };

// A given cell against the export's cell, by their texts alone: the same
// value spelled otherwise (blanks around it, another number format, letters
// in the other case, "*" and "#" for the code digits E and F), a value
// changed (another number beyond the written places, a text cut), or neither.
StoredForm FormByText(QByteArrayView given, const QByteArray& written, lists::CellValue value) {
  const QByteArrayView g = lists::TrimCell(given);
  if (g == written) return StoredForm::Same;
  // Numbers are values: another number, however close, is another value.
  const std::optional<double> a = lists::CellNumber(g);
  const std::optional<double> b = lists::CellNumber(written);
  if (a && b) return *a == *b ? StoredForm::Same : StoredForm::Changed;
  // Letters in the other case, and "*" and "#" for E and F, spell the same
  // code or DCS tone; in another text they may name no value of the column.
  QByteArray spelled = g.toByteArray().toUpper();
  spelled.replace('*', 'E').replace('#', 'F');
  if (spelled == written.toUpper())
    return value == lists::CellValue::Code || value == lists::CellValue::Tone ? StoredForm::Same
                                                                              : StoredForm::Unknown;
  if (!written.isEmpty() && g.size() > written.size() && g.startsWith(written))
    return StoredForm::Changed;
  return StoredForm::Unknown;
}

// How the column's cells are values (a code, a tone), from the kind's table.
lists::CellValue ValueOf(std::span<const lists::CsvColumnRole> roles, int16_t id) {
  const lists::CsvColumnRole* role = lists::FindColumnRole(roles, id);
  return role ? role->value : lists::CellValue::Plain;
}

// One cell of the file whose text is not what the export writes.
struct DifferingCell {
  int32_t row;
  int16_t columnId;
  QString caption;
  QString given;
  QString written;
  StoredForm form;
  bool named = false;
};

std::string CellName(int32_t row, const QString& caption, const QString& given) {
  return "row " + std::to_string(row) + ", " + caption.toStdString() + ": \"" +
         given.toStdString() + "\"";
}

// A completed run of one CSV file of the kind, no file failed, no name
// renamed, its change lines not cut. The closing message follows the rule:
// - every line about a cell of the file names a cell of the file whose stored
//   form differs from what the export of the imported data writes (or a row
//   the export no longer writes, as left out), and every such cell is named.
//   The texts of a cell and of the export's tell a spelling of the same value
//   from a value changed; a cell whose line contradicts them is put into the
//   exported file in place of the export's cell and imported over the same
//   new data, and only when the export comes back the same (the import stores
//   both alike) is the line wrong or missing. At most kSubstitutedCells cells
//   are tried so;
// - every line about a list the run kept names a row and a column of that
//   list's export whose cell differs before and after the run, with both
//   texts; every row whose export changed has such a line or a line about
//   the list (a member lost), every row no longer written a line saying the
//   list was freed, and the line that no zone is left stands exactly when the
//   run took the last zone.
constexpr int kSubstitutedCells = 16;

// The exports of every kind of new data, before a run (nullopt for a kind
// that writes no rows).
using KindExports = std::vector<std::optional<KindExport>>;

KindExports ExportsOfEveryKind() {
  KindExports exports;
  for (int k = 0; k < lists::CsvKinds().Count(); ++k) {
    const lists::CsvKindRow* row = lists::CsvKinds().Row(k);
    if (row->ops.CsvRowLine && row->ops.CsvHeaderLine && row->ops.GetHeaderColumnId)
      exports.emplace_back(KindExport(k));
    else
      exports.emplace_back(std::nullopt);
  }
  return exports;
}

// The name a list's lines give a row of it: its key column's cell, or its first.
QString ListRowName(int kind, const KindExport& exported, const std::vector<QByteArray>& cells) {
  const int16_t key = lists::CsvKinds().Row(kind)->keyColumn;
  const auto at = exported.indexOf.find(key);
  const size_t index = key > 0 && at != exported.indexOf.end() ? at->second : 0;
  return index < cells.size() ? lists::CellText(cells[index]).trimmed() : QString();
}

std::string KeptListLinesFollowTheRule(int imported,
                                       const std::vector<lists::ImportChange>& changes,
                                       const QStringList& listLines, const KindExports& before) {
  const lists::CsvListKindTable& kinds = lists::CsvKinds();
  std::map<int, KindExport> after;
  const auto kindNamed = [&](const QString& name) {
    for (int k = 0; k < kinds.Count(); ++k)
      if (k != imported && before[static_cast<size_t>(k)] && lists::CsvKindName(k) == name)
        return k;
    return -1;
  };
  const auto afterOf = [&](int k) -> const KindExport& {
    auto at = after.find(k);
    if (at == after.end()) at = after.emplace(k, KindExport(k)).first;
    return at->second;
  };
  std::set<std::tuple<int, int32_t, QString>> cellsNamed;
  for (const lists::ImportChange& change : changes) {
    if (change.kind != lists::ImportChange::KeptChanged) continue;
    const std::string line = lists::ChangeLine(change).toStdString();
    const int k = kindNamed(change.place.file);
    if (k < 0) return "a line about a kept list names no list the run kept: " + line;
    const KindExport& was = *before[static_cast<size_t>(k)];
    const KindExport& is = afterOf(k);
    const auto rowWas = was.rows.find(change.place.row);
    const auto rowIs = is.rows.find(change.place.row);
    if (rowWas == was.rows.end() || rowIs == is.rows.end())
      return "a line about a kept list names a row not written before and after: " + line;
    bool found = false;
    for (size_t j = 1; j < is.captions.size() && !found; ++j) {
      if (lists::CellText(is.captions[j]) != change.place.column) continue;
      const size_t at = j - 1;
      const QString a =
          at < rowWas->second.size() ? lists::CellText(rowWas->second[at]) : QString();
      const QString b = at < rowIs->second.size() ? lists::CellText(rowIs->second[at]) : QString();
      found = a == change.given && b == change.stored && a != b;
    }
    if (!found) return "a line about a kept list names no cell the run changed: " + line;
    cellsNamed.insert({k, change.place.row, change.place.column});
  }
  const auto listLineNames = [&](int k, const QString& list) {
    const QString kindName = lists::CsvKindName(k);
    return std::any_of(listLines.begin(), listLines.end(), [&](const QString& line) {
      return line.contains(kindName) && line.contains(QLatin1Char('"') + list + QLatin1Char('"'));
    });
  };
  for (int k = 0; k < kinds.Count(); ++k) {
    if (k == imported || !before[static_cast<size_t>(k)]) continue;
    const KindExport& was = *before[static_cast<size_t>(k)];
    const KindExport& is = afterOf(k);
    for (const auto& row : was.rows) {
      const int32_t r = row.first;
      const std::vector<QByteArray>& cells = row.second;
      const auto now = is.rows.find(r);
      const QString list = ListRowName(k, was, cells);
      const std::string where = lists::CsvKindName(k).toStdString() + " row " + std::to_string(r);
      if (now == is.rows.end()) {
        if (!listLineNames(k, list)) return "no line says the run freed " + where;
        continue;
      }
      if (now->second == cells) continue;
      // Each cell that changed is named itself, or each member it lost by a
      // line about the list, or with the reference it tells (a contact's call
      // type with its name, a member's frequencies with the member).
      const size_t n = std::min(cells.size(), now->second.size());
      const auto captionOf = [&](size_t j) {
        return j + 1 < was.captions.size() ? lists::CellText(was.captions[j + 1]) : QString();
      };
      std::vector<uint8_t> accepted(n, 0);
      for (size_t j = 0; j < n; ++j) {
        if (cells[j] == now->second[j] || cellsNamed.count({k, r, captionOf(j)})) {
          accepted[j] = 1;
          continue;
        }
        QList<QByteArray> lost = cells[j].split('|');
        for (const QByteArray& member : now->second[j].split('|')) lost.removeOne(member);
        lost.removeAll(QByteArray());
        accepted[j] =
            !lost.isEmpty() && std::all_of(lost.begin(), lost.end(), [&](const QByteArray& m) {
              return std::any_of(listLines.begin(), listLines.end(), [&](const QString& line) {
                return line.contains(QLatin1Char('"') + list + QLatin1Char('"')) &&
                       line.contains(QLatin1Char('"') + lists::CellText(m).trimmed() +
                                     QLatin1Char('"'));
              });
            });
      }
      const auto roles = kinds.Row(k)->ops.columnRoles;
      for (size_t j = 0; j < n; ++j) {
        if (accepted[j]) continue;
        const int16_t id = kinds.Row(k)->ops.GetHeaderColumnId(k, was.captions[j + 1]);
        const bool withItsReference =
            std::any_of(roles.begin(), roles.end(), [&](const auto& role) {
              const auto at = was.indexOf.find(role.column);
              return at != was.indexOf.end() && at->second < n && accepted[at->second] &&
                     cells[at->second] != now->second[at->second] &&
                     std::find(role.companions.begin(), role.companions.end(), id) !=
                         role.companions.end();
            });
        if (!withItsReference)
          return "no line names the change of " + where + ", " + captionOf(j).toStdString();
      }
    }
  }
  // A write needs a zone: the run says when it took the last one.
  constexpr int kZones = 2;
  const bool hadZone = before[kZones] && !before[kZones]->rows.empty();
  const bool tookLast = hadZone && afterOf(kZones).rows.empty();
  const bool said = listLines.contains(model::LangText(98919));
  if (said != tookLast)
    return said ? "the message says no zone is left" : "no line says no zone is left";
  return {};
}

// --- What an import must keep of a file's cells --------------------------------

// The CSV kinds these checks know, by their numbers in both editions' tables.
enum CsvKind : int {
  kCsvChannels = 0,
  kCsvZones = 2,
  kCsvScanLists = 3,
  kCsvContacts = 5,
  kCsvFmChannels = 7,
  kCsvGroupLists = 8
};

// A cell's text without the blanks around it, cut before a 0 byte: what a
// list file means by the cell.
QByteArrayView Bare(QByteArrayView cell) {
  if (const qsizetype nul = cell.indexOf('\0'); nul >= 0) cell = cell.first(nul);
  while (!cell.isEmpty() && cell.front() == ' ') cell = cell.sliced(1);
  while (!cell.isEmpty() && cell.back() == ' ') cell.chop(1);
  return cell;
}

// A member list's parts, split at each "|", blanks around each dropped.
std::vector<QByteArrayView> Parts(QByteArrayView cell) {
  std::vector<QByteArrayView> parts;
  for (qsizetype start = 0;;) {
    const qsizetype bar = cell.indexOf('|', start);
    parts.push_back(Bare(cell.sliced(start, (bar < 0 ? cell.size() : bar) - start)));
    if (bar < 0) return parts;
    start = bar + 1;
  }
}

// A stored name as a list file writes it: up to its first 0 byte, blanks at
// the end dropped. Empty for a name a member list cannot carry: blank, with
// a blank in front (a file's member loses it) or with the separator in it.
template <size_t N>
QByteArrayView CarriedName(const char (&field)[N]) {
  const QByteArrayView name = Bare(QByteArrayView(field, N));
  return name.size() > 0 && field[0] != ' ' && !name.contains('|') ? name : QByteArrayView();
}

// The column index of the export's column with this caption, and its id.
std::optional<std::pair<size_t, int16_t>> ExportColumn(const KindExport& exported,
                                                       QStringView caption) {
  for (const auto& [id, index] : exported.indexOf)
    if (index + 1 < exported.captions.size() &&
        lists::CellText(exported.captions[index + 1]) == caption)
      return std::make_pair(index, id);
  return std::nullopt;
}

// The member lists: a zone's and a scan list's channels and a receive group
// list's contacts, each a column of names joined by "|", at most `capacity`
// of them taken in the order given. A member exists when, at the end of the run, a record
// that such a list can hold carries the name as the file gives it: a memory
// channel in use (for a scan list, one that a zone in use holds), a group-call
// contact in use. Names are looked up as a file writes them; where a channel
// name is stored with blanks in front, or a given name is longer than a
// stored one, the import may find a member the check does not expect, so the
// order of that row is not compared.
struct MemberColumn {
  int kind;
  const char* caption;  // of the column of joined names in the export
  int capacity;
};
constexpr MemberColumn kMemberColumns[] = {
    {kCsvZones, "Channel Members", model::kZoneMemberCount},
    {kCsvScanLists, "Channel Members", model::kScanMemberCount},
    {kCsvGroupLists, "Members", model::kGroupMemberCount},
};

// The names of records in use that a member list of the kind can hold, as the
// export writes them; false for a name a lookup may take otherwise.
std::map<QByteArray, bool> MemberNames(int kind) {
  const model::DataSet& w = model::Working();
  std::map<QByteArray, bool> names;
  if (kind == kCsvGroupLists) {
    for (const model::ContactData& c : w.Contacts)
      if (c.Valid > 0 && c.Call_Type == 1)
        if (const QByteArrayView name = CarriedName(c.Name); !name.isEmpty())
          names.try_emplace(name.toByteArray(), true);
    return names;
  }
  std::vector<uint8_t> inZone(model::kChannelCount, 0);
  for (const model::ZoneData& z : w.Zones)
    if (z.Valid > 0)
      for (int m = 0; m < std::clamp<int>(z.CHs, 0, model::kZoneMemberCount); ++m)
        if (const int16_t c = z.CH_Index[static_cast<size_t>(m)];
            c >= 0 && c < model::kChannelCount)
          inZone[static_cast<size_t>(c)] = 1;
  // The first channel in use of each name, blanks around it dropped, is the
  // one a member of that name finds.
  for (size_t i = 0; i < w.Channels.size(); ++i) {
    const model::CHData& ch = w.Channels[i];
    if (ch.Valid <= 0) continue;
    const QByteArray bare = Bare(QByteArrayView(ch.Name, sizeof ch.Name)).toByteArray();
    if (bare.isEmpty() || names.count(bare)) continue;
    const bool held = i < static_cast<size_t>(model::kMemoryChannelCount) &&
                      (kind != kCsvScanLists || inZone[i]) &&
                      CarriedName(ch.Name) == QByteArrayView(bare);
    names.emplace(bare, held);
  }
  return names;
}

std::string MembersKept(int kind, const std::map<int32_t, FileRow>& rows,
                        const KindExport& exported) {
  if (model::SameNameMode()) return {};
  const MemberColumn* column = nullptr;
  for (const MemberColumn& c : kMemberColumns)
    if (c.kind == kind) column = &c;
  if (!column) return {};
  const std::optional<std::pair<size_t, int16_t>> at =
      ExportColumn(exported, QString::fromLatin1(column->caption));
  if (!at) return {};
  const std::map<QByteArray, bool> names = MemberNames(kind);
  const int16_t key = lists::CsvKinds().Row(kind)->keyColumn;
  const qsizetype widest =
      kind == kCsvGroupLists ? sizeof model::ContactData::Name : sizeof model::CHData::Name;
  for (const auto& [r, fileRow] : rows) {
    if (fileRow.lines > 1) continue;
    // The parts given, in order. (The older group-list layout, one member a
    // column, does not reach this check: FileRows does not take its files.)
    std::vector<QByteArrayView> parts;
    const QString cellCaption = QString::fromLatin1(column->caption);
    QByteArray given;
    if (const auto joined = fileRow.cells.find(at->second);
        joined != fileRow.cells.end() && joined->second.caption == cellCaption) {
      given = joined->second.cell;
      for (const QByteArrayView part : Parts(given))
        if (!part.isEmpty()) parts.push_back(part);
    }
    if (parts.size() > static_cast<size_t>(column->capacity)) parts.resize(column->capacity);
    bool ordered = true;
    std::vector<QByteArray> expected;
    for (const QByteArrayView part : parts) {
      const auto name = names.find(part.toByteArray());
      if (part.size() > widest || (name != names.end() && !name->second)) ordered = false;
      if (name == names.end() || !name->second) continue;
      if (std::find(expected.begin(), expected.end(), name->first) == expected.end())
        expected.push_back(name->first);
    }
    if (expected.empty()) continue;
    const std::string where = lists::CsvKindName(kind).toStdString() + " row " + std::to_string(r) +
                              ", " + cellCaption.toStdString() + ": given \"" +
                              given.toStdString() + "\"";
    const auto exportedRow = exported.rows.find(r);
    if (exportedRow == exported.rows.end()) {
      // A row whose name is blank is left out, whatever its members.
      const auto name = fileRow.cells.find(key);
      if (name == fileRow.cells.end() || Bare(name->second.cell).isEmpty()) continue;
      return "the import dropped a list whose members exist: " + where;
    }
    const QByteArray written =
        at->first < exportedRow->second.size() ? exportedRow->second[at->first] : QByteArray();
    std::vector<QByteArray> kept;
    for (const QByteArrayView part : Parts(written)) kept.push_back(part.toByteArray());
    size_t from = 0;
    for (const QByteArray& member : expected) {
      const auto found = std::find(kept.begin() + static_cast<std::ptrdiff_t>(ordered ? from : 0),
                                   kept.end(), member);
      if (found == kept.end())
        return "the export " + std::string(ordered ? "drops or reorders" : "drops") +
               " the member \"" + member.toStdString() + "\" of " + where + ", exported \"" +
               written.toStdString() + "\"";
      from = static_cast<size_t>(found - kept.begin()) + 1;
    }
  }
  return {};
}

// Option columns: their texts come from a fixed list, and a row stores each
// as its value whatever the row's other cells hold.
struct OptionColumn {
  int kind;
  const char* caption;
};
constexpr OptionColumn kOptionColumns[] = {
    {kCsvChannels, "Channel Type"},    {kCsvChannels, "Transmit Power"},
    {kCsvChannels, "Band Width"},      {kCsvChannels, "Squelch Mode"},
    {kCsvChannels, "Optional Signal"}, {kCsvChannels, "PTT ID"},
    {kCsvChannels, "TX Prohibit"},     {kCsvChannels, "Reverse"},
    {kCsvChannels, "Simplex TDMA"},    {kCsvChannels, "TDMA Adaptive"},
    {kCsvChannels, "Encryption Type"}, {kCsvChannels, "Call Confirmation"},
    {kCsvChannels, "Talk Around"},     {kCsvChannels, "Work Alone"},
    {kCsvChannels, "Ranging"},         {kCsvChannels, "Through Mode"},
    {kCsvChannels, "APRS Report"},     {kCsvScanLists, "Scan Mode"},
    {kCsvScanLists, "Priority"},       {kCsvScanLists, "Revert Channel"},
    {kCsvContacts, "Call Type"},       {kCsvContacts, "Call Alert"},
    {kCsvFmChannels, "Scan"},
};

// The texts the export writes in each option column of the kind over the
// known data sets of the running edition (a1 and a2, or b1 and b2), which hold
// every value of each option, by caption: the texts a file may give for a
// value the program holds. Made once per edition and kind from data no import
// made.
const std::map<std::string, std::set<QByteArray>>& KnownOptionTexts(int kind) {
  const bool brenlow = model::Edition().productWord == QStringLiteral("Brenla");
  static std::map<std::pair<bool, int>, std::map<std::string, std::set<QByteArray>>> made;
  const auto [texts, added] = made.try_emplace({brenlow, kind});
  if (!added) return texts->second;
  const auto kept = std::make_unique<model::DataSet>(model::Working());
  for (const char* set : brenlow ? std::array{"b1", "b2"} : std::array{"a1", "a2"}) {
    model::Working() = known::Data(set);
    const KindExport exported(kind);
    for (const OptionColumn& option : kOptionColumns) {
      if (option.kind != kind) continue;
      const auto at = ExportColumn(exported, QString::fromLatin1(option.caption));
      if (!at) continue;
      for (const auto& [row, cells] : exported.rows)
        if (at->first < cells.size() && !cells[at->first].isEmpty())
          texts->second[option.caption].insert(cells[at->first]);
    }
  }
  model::Working() = *kept;
  return texts->second;
}

// A cell of an option column that gives a text the export writes for some
// value is stored as that value: the export writes the same text again, and
// no change line names the cell.
std::string OptionCellsKept(int kind, const std::map<int32_t, FileRow>& rows,
                            const KindExport& exported,
                            const std::vector<lists::ImportChange>& changes) {
  for (const OptionColumn& option : kOptionColumns) {
    if (option.kind != kind) continue;
    const QString caption = QString::fromLatin1(option.caption);
    const std::optional<std::pair<size_t, int16_t>> at = ExportColumn(exported, caption);
    if (!at) continue;
    const std::map<std::string, std::set<QByteArray>>& known = KnownOptionTexts(kind);
    const auto vocabulary = known.find(option.caption);
    if (vocabulary == known.end()) continue;
    const std::set<QByteArray>& texts = vocabulary->second;
    for (const auto& [r, fileRow] : rows) {
      const auto cell = fileRow.cells.find(at->second);
      if (fileRow.lines > 1 || cell == fileRow.cells.end()) continue;
      const QByteArray given = Bare(cell->second.cell).toByteArray();
      const std::optional<QByteArray> written = exported.Cell(r, at->second);
      if (!written || !texts.count(given)) continue;
      const std::string where = lists::CsvKindName(kind).toStdString() + " row " +
                                std::to_string(r) + ", " + option.caption + ": given \"" +
                                given.toStdString() + "\"";
      if (*written != given)
        return "an option text is stored as another value: " + where + ", exported \"" +
               written->toStdString() + "\"";
      for (const lists::ImportChange& change : changes)
        if (change.kind != lists::ImportChange::KeptChanged && change.place.row == r &&
            change.place.column == cell->second.caption)
          return "a change line names an option text stored as given: " + where + ": " +
                 lists::ChangeLine(change).toStdString();
    }
  }
  return {};
}

std::string ChangeLinesFollowTheRule(int kind, const model::DataSet& imported,
                                     const std::vector<lists::ImportChange>& changes,
                                     const QStringList& listLines, const KindExports& before,
                                     const model::DataSet& newData,
                                     const model::ModelGlobals& globals) {
  const lists::CsvKindRow* kindRow = lists::CsvKinds().Row(kind);
  if (!kindRow || !kindRow->shownOnImport || kindRow->capacity <= 0 || !kindRow->ops.CsvRowLine ||
      !kindRow->ops.CsvHeaderLine || !kindRow->ops.GetHeaderColumnId)
    return {};
  const QString input = Path(kListCsv);
  const std::optional<std::map<int32_t, FileRow>> rows = FileRows(kind, ReadAll(input));
  if (!rows) return {};
  model::Working() = imported;
  if (std::string failure = KeptListLinesFollowTheRule(kind, changes, listLines, before);
      !failure.empty())
    return failure;
  const KindExport exported(kind);
  if (std::string failure = MembersKept(kind, *rows, exported); !failure.empty()) return failure;
  if (std::string failure = OptionCellsKept(kind, *rows, exported, changes); !failure.empty())
    return failure;

  std::vector<DifferingCell> cells;
  for (const auto& [r, fileRow] : *rows) {
    if (fileRow.lines > 1 || !exported.rows.count(r)) continue;
    for (const auto& [id, cell] : fileRow.cells) {
      const std::optional<QByteArray> written = exported.Cell(r, id);
      if (id < 1 || !written || lists::TrimCell(cell.cell).isEmpty()) continue;
      const QString given = lists::CellText(cell.cell);
      if (given == lists::CellText(*written)) continue;
      cells.push_back({r, id, cell.caption, given, lists::CellText(*written),
                       FormByText(cell.cell, *written, ValueOf(kindRow->ops.columnRoles, id))});
    }
  }
  std::set<int32_t> leftOutNamed;
  for (const lists::ImportChange& change : changes) {
    if (change.kind == lists::ImportChange::KeptChanged) continue;
    const lists::CellPlace& p = change.place;
    const std::string line = lists::ChangeLine(change).toStdString();
    if (p.file != input) return "a change line names another file: " + line;
    const auto fileRow = rows->find(p.row);
    if (fileRow == rows->end()) return "a change line names a row the file does not have: " + line;
    if (fileRow->second.lines > 1) continue;
    const auto& rowCells = fileRow->second.cells;
    if (std::none_of(rowCells.begin(), rowCells.end(), [&](const auto& cell) {
          return cell.second.caption == p.column &&
                 lists::CellText(cell.second.cell) == change.given;
        }))
      return "a change line names no cell of the file: " + line;
    if (change.kind == lists::ImportChange::LeftOut) {
      if (exported.rows.count(p.row))
        return "a change line leaves out a row the export writes: " + line;
      if (!leftOutNamed.insert(p.row).second) return "a row left out is named twice: " + line;
      continue;
    }
    if (!exported.rows.count(p.row))
      return "a row left out is named by a change of its cells: " + line;
    for (DifferingCell& c : cells)
      if (c.row == p.row && c.caption == p.column && c.given == change.given) c.named = true;
  }

  // A cell named though its texts tell the same value, or not named though
  // they tell another: the import tells whether it stores the cell as it
  // stores the export's, with the exported file imported as it is and with
  // the cell put in. Only then is the line wrong or missing.
  std::optional<bool> exportKept;
  int tried = 0;
  for (const DifferingCell& c : cells) {
    const bool suspect = c.named ? c.form == StoredForm::Same : c.form == StoredForm::Changed;
    if (!suspect) continue;
    if (!exportKept) {
      const std::optional<KindExport> again = ImportedAs(kind, exported.File(), newData, globals);
      exportKept = again && *again == exported;
    }
    if (!*exportKept || tried++ >= kSubstitutedCells) break;
    const QByteArray given = rows->at(c.row).cells.at(c.columnId).cell;
    const std::optional<KindExport> substituted = ImportedAs(
        kind, exported.File(c.row, exported.indexOf.at(c.columnId), given), newData, globals);
    if (!substituted || !(*substituted == exported)) continue;
    const std::string cell =
        CellName(c.row, c.caption, c.given) + ", exported \"" + c.written.toStdString() + "\"";
    return c.named ? "a change line names a cell stored as the export writes it: " + cell
                   : "no change line names " + cell;
  }
  for (const auto& [r, fileRow] : *rows) {
    const auto& rowCells = fileRow.cells;
    const bool anyValue = std::any_of(rowCells.begin(), rowCells.end(), [](const auto& cell) {
      return cell.first >= 1 && !lists::TrimCell(cell.second.cell).isEmpty();
    });
    if (anyValue && fileRow.lines == 1 && !exported.rows.count(r) && !leftOutNamed.count(r))
      return "no change line names row " + std::to_string(r) + " left out";
  }
  return {};
}

// The times of every scan list in use are those the scan-list editor offers,
// in tenths of a second: look-back A and B 0.5 to 5.0 s, dropout delay and
// dwell time 0.1 to 5.0 s.
std::string ScanTimesOffered(const model::DataSet& d) {
  for (size_t i = 0; i < d.ScanLists.size(); ++i) {
    if (d.ScanLists[i].Valid <= 0) continue;
    const model::ScanSetData& s = d.ScanLists[i].ScanSet;
    const struct {
      const char* name;
      uint8_t tenths;
      int first;
    } times[] = {{"Scn_LookBackTimeA", s.Scn_LookBackTimeA, 5},
                 {"Scn_LookBackTimeB", s.Scn_LookBackTimeB, 5},
                 {"Scn_DropoutDelay", s.Scn_DropoutDelay, 1},
                 {"Scn_DwellTime", s.Scn_DwellTime, 1}};
    for (const auto& t : times)
      if (t.tenths < t.first || t.tenths > 50)
        return "ScanLists[" + std::to_string(i) + "].ScanSet." + t.name + " " +
               std::to_string(t.tenths) + " is no time the editor offers";
  }
  return {};
}

// An import frees every zone, scan list and receive group list that it
// leaves without a member, whether the run imported its file or not.
std::string NoListWithoutMembers(const model::DataSet& d) {
  const auto check = [](const char* name, const auto& lists, auto count) -> std::string {
    for (size_t i = 0; i < lists.size(); ++i)
      if (lists[i].Valid > 0 && count(lists[i]) <= 0)
        return std::string(name) + "[" + std::to_string(i) + "] is in use without a member";
    return {};
  };
  for (const std::string& failure :
       {check("Zones", d.Zones, [](const model::ZoneData& z) { return z.CHs; }),
        check("ScanLists", d.ScanLists, [](const model::ScanData& s) { return s.CHs; }),
        check("GroupLists", d.GroupLists, [](const model::GCallData& g) { return g.G_Count; })})
    if (!failure.empty()) return failure;
  return {};
}

std::string ImportListInput(const model::DataSet& newData, const model::ModelGlobals& globals,
                            bool brenlow, uint8_t mode, uint8_t kind, uint8_t answers) {
  // What the export writes of every list before the run, for the lines about
  // the lists the run keeps.
  KindExports before;
  if (mode < 2) {
    model::Working() = newData;
    before = ExportsOfEveryKind();
  }
  lists::ListRunResult first;
  if (std::string failure =
          RunListImportOnce(newData, globals, mode, kind, answers, first, {.working = mode < 2});
      !failure.empty())
    return failure;
  // One copy for the process, as for the data file's round trip.
  static const auto imported = std::make_unique<model::DataSet>();
  *imported = model::Working();
  const QStringList messages = E().notifier.Texts();
  if (std::string failure = ScanTimesOffered(*imported); !failure.empty())
    return "the imported data: " + failure;
  if (std::string failure = NoListWithoutMembers(*imported); !failure.empty())
    return "the imported data: " + failure;

  // The same files read again give the same data and the same messages:
  // nothing of one run is left for the next.
  // The first run left the file-image set as new data (it checked so).
  lists::ListRunResult second;
  if (std::string failure =
          RunListImportOnce(newData, globals, mode, kind, answers, second, {.fileImage = true});
      !failure.empty())
    return failure;
  if (second.end != first.end || second.failedFiles != first.failedFiles ||
      E().notifier.Texts() != messages)
    return "a second run ends otherwise: " + Texts();
  if (std::memcmp(imported.get(), &model::Working(), sizeof newData) != 0)
    return "a second run gives other data: " + Difference(*imported, model::Working());
  // The change lines of a run of one CSV file that failed none and renamed
  // nothing, when none was cut.
  const lists::ImportChanges& noted = lists::RunChanges();
  const bool linesChecked =
      mode < 2 && first.end == lists::ListRunEnd::Completed && first.failedFiles.isEmpty() &&
      lists::ConflictState().ImportConflictMode != 1 &&
      noted.Count() - noted.ListLines().size() <= lists::ImportChanges::kShownLines;
  const std::vector<lists::ImportChange> changes(noted.Shown().begin(), noted.Shown().end());
  const QStringList listLines = noted.ListLines();

  // Imported data can be written to the radio without a box; they save, and
  // those of a run that went through come back from the file field by field.
  if (std::string failure = BuildsAWriteImage(imported.get()); !failure.empty()) return failure;
  if (first.end != lists::ListRunEnd::Completed) {
    QByteArray saved;
    return Save(Path("imported.rdt"), saved);
  }
  if (std::string failure = SavesAndReopens(newData, brenlow); !failure.empty())
    return "the imported data: " + failure;
  if (std::string failure = ExportsAndImportsAgain(*imported, newData, globals, answers);
      !failure.empty() || !linesChecked)
    return failure;
  return ChangeLinesFollowTheRule(kind % lists::CsvKinds().Count(), *imported, changes, listLines,
                                  before, newData, globals);
}

}  // namespace

namespace {

// New data with lists that name its records, so that a file that changes
// those records changes lists the run keeps: a zone of channels 1 and 2, a
// scan list of channel 1 with channel 2 its priority channel, a receive
// group list of the first contact, which channel 1 and key 1 call too.
const model::DataSet& WithListsNamingRecords(const model::DataSet& base) {
  static std::map<const model::DataSet*, std::unique_ptr<model::DataSet>> made;
  std::unique_ptr<model::DataSet>& data = made[&base];
  if (data) return *data;
  data = std::make_unique<model::DataSet>(base);
  model::DataSet& d = *data;
  model::ZoneData& zone = d.Zones[0];
  zone.Valid = 1;
  platform::SetFixedText(zone.ZoneName, u"Zone 1");
  zone.CHs = 2;
  zone.CH_Index[0] = 0;
  zone.CH_Index[1] = 1;
  zone.CurWorkCH = 0;
  zone.CurWorkCH_Sub = 1;
  model::ScanData& scan = d.ScanLists[0];
  scan.Valid = 1;
  platform::SetFixedText(scan.Name, u"Scan 1");
  model::ResetScanSettings(scan.ScanSet);
  scan.CHs = 1;
  scan.CH_Index[0] = 0;
  scan.Zone_Index[0] = 0;
  scan.ScanSet.Scn_PriorityCH1 = 1 + 2;
  model::GCallData& group = d.GroupLists[0];
  group.Valid = 1;
  platform::SetFixedText(group.G_Name, u"Group 1");
  group.G_Count = 1;
  group.ContactID[0] = 0;
  d.Channels[0].GroupID = 1;
  model::OneKeyEntry& key = d.Header.OneKey.OneKeys[0];
  key.Kind = 0;
  key.CallAttr = 2;
  key.CallList = 1;
  return d;
}

}  // namespace

std::string ListImportInput(const uint8_t* data, size_t size) {
  // Three bytes choose the run; the rest is the file. Byte 0: bit 0 Brenlow,
  // bits 1-2 the file (0 or 1 a CSV file, 2 a downloaded list, 3 a list-set
  // file), bit 3 new data with lists that name its records
  // (WithListsNamingRecords); byte 1 the kind; byte 2 the answers.
  const uint8_t choice = size > 0 ? data[0] : 0;
  const uint8_t kind = size > 1 ? data[1] : 0;
  const uint8_t answers = size > 2 ? data[2] : 0;
  const size_t skip = std::min<size_t>(size, 3);
  const QByteArray bytes(reinterpret_cast<const char*>(data) + skip,
                         static_cast<qsizetype>(size - skip));
  const uint8_t mode = (choice >> 1) & 3;
  // The known data sets, whose exports give the option columns' texts, are
  // made before Brenlow's scope: making one of Brenlow's opens a scope of its
  // own, whose end would put the kind table back under the run.
  for (const char* set : {"a1", "a2", "b1", "b2"}) known::Data(set);
  for (const char* name : {kListCsv, kListCgi, kListSet}) QFile::remove(Path(name));
  const char* name = mode == 3 ? kListSet : mode == 2 ? kListCgi : kListCsv;
  if (!WriteAll(Path(name), bytes) || (mode == 3 && !WriteAll(Path(kListCsv), bytes)))
    return "the input could not be written";
  if (choice & 1) {
    BrenlowScope brenlow;
    const BrenlowNewData& brenlowNew = BrenlowNew();
    const model::DataSet& start =
        choice & 8 ? WithListsNamingRecords(*brenlowNew.data) : *brenlowNew.data;
    return ImportListInput(start, brenlowNew.globals, true, mode, kind, answers);
  }
  // Each run copies new data into the sets itself: only the globals and the
  // file's state are set here.
  model::Globals() = E().globals;
  model::DataState() = model::DataSetState();
  E().notifier.Clear();
  const model::DataSet& start = choice & 8 ? WithListsNamingRecords(*E().newData) : *E().newData;
  return ImportListInput(start, E().globals, false, mode, kind, answers);
}

namespace {

// A list file's DTMF codes as a user writes them: in every cell below the
// captions that holds three or more hexadecimal digits with a letter among
// them, E becomes "*", F "#" and A to D their lower-case letters.
QByteArray CodesAsTyped(const QByteArray& file) {
  QList<QByteArray> lines = file.split('\n');
  for (qsizetype i = 1; i < lines.size(); ++i) {
    QList<QByteArray> cells = lines[i].split(',');
    for (QByteArray& cell : cells) {
      const QByteArray bare = cell.trimmed().replace('"', "");
      const bool code = bare.size() >= 3 && std::all_of(bare.begin(), bare.end(), [](char c) {
                          return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
                        });
      if (!code || std::all_of(bare.begin(), bare.end(), [](char c) { return c <= '9'; })) continue;
      for (char& c : cell) {
        if (c == 'E')
          c = '*';
        else if (c == 'F')
          c = '#';
        else if (c >= 'A' && c <= 'D')
          c = static_cast<char>(c - 'A' + 'a');
      }
    }
    lines[i] = cells.join(',');
  }
  return lines.join('\n');
}

}  // namespace

std::vector<std::string> ListImportSeeds() {
  std::vector<std::string> seeds;
  const auto exportKinds = [&seeds](uint8_t edition) {
    const QString path = Path("seed.csv");
    for (int kind = 0; kind < lists::CsvKinds().Count(); ++kind) {
      if (!lists::ExportListFile(kind, path)) continue;
      const QByteArray bytes = ReadAll(path);
      const std::string choice{static_cast<char>(edition), static_cast<char>(kind), '\x03'};
      seeds.push_back(choice + bytes.toStdString());
      if (const QByteArray typed = CodesAsTyped(bytes); typed != bytes)
        seeds.push_back(choice + typed.toStdString());
    }
  };
  // Over new data with lists that name its records: a channel file without
  // channel 2, a contact file whose contact has another name, and zone,
  // scan-list and group-list files whose members are not there (but for the
  // second group list's last).
  const auto keptListSeeds = [&seeds](uint8_t edition, const model::DataSet& data) {
    model::Working() = data;
    const QString path = Path("seed.csv");
    for (const int kind : {0, 2, 3, 5, 8}) {
      if (!lists::ExportListFile(kind, path)) continue;
      QList<QByteArray> lines = ReadAll(path).split('\n');
      if (kind == 0 && lines.size() > 2) lines.removeAt(2);
      if (kind == 5 && lines.size() > 1) lines[1].replace("Contact", "Renamed");
      if ((kind == 2 || kind == 3) && lines.size() > 1) lines[1].replace("Channel", "Gone");
      if (kind == 8 && lines.size() > 1) {
        // A second list names a contact that is gone before one that is
        // there, which it keeps.
        QByteArray second = lines[1];
        second.replace("\"1\",", "\"2\",")
            .replace("Group 1", "Group 2")
            .replace("\"Contact", "\"Gone 2|Contact");
        lines[1].replace("Contact", "Gone");
        lines.insert(2, second);
      }
      const std::string choice{static_cast<char>(edition | 8), static_cast<char>(kind), '\x03'};
      seeds.push_back(choice + lines.join('\n').toStdString());
      // Channel 1's frequencies given in more places than the field holds.
      if (kind == 0 && lines.size() > 1) {
        lines[1].replace("0000\",", "00001\",");
        seeds.push_back(choice + lines.join('\n').toStdString());
      }
    }
  };
  // A contact file over new data with one contact of each call type and ring
  // of a known set: imported data that save and come back show a ring or call
  // type the data file's contact stream takes otherwise.
  const auto everyRingSeed = [&seeds](uint8_t edition, const model::DataSet& base,
                                      std::string_view set) {
    const auto kept = std::make_unique<model::DataSet>(model::Working());
    model::Working() = base;
    std::set<std::pair<int16_t, int16_t>> taken;
    size_t row = 0;
    for (const model::ContactData& c : known::Data(set).Contacts) {
      if (c.Valid <= 0 || !taken.insert({c.Call_Type, c.Ring}).second) continue;
      model::ContactData& to = model::Working().Contacts[row];
      const int16_t id = to.ID;
      to = c;
      to.ID = id;
      ++row;
    }
    const QString path = Path("seed.csv");
    const bool exported = lists::ExportListFile(model::kListContacts, path);
    model::Working() = *kept;
    if (!exported) return;
    const std::string choice{static_cast<char>(edition), static_cast<char>(model::kListContacts),
                             '\x03'};
    seeds.push_back(choice + ReadAll(path).toStdString());
  };
  // A scan-list file whose settings all differ from a new scan list's (its
  // look-back time B just below those the editor offers, which the import
  // replaces), over the data whose channels 1 and 2 it names.
  const auto scanSettingsSeed = [&seeds](uint8_t edition, const model::DataSet& data) {
    const auto kept = std::make_unique<model::DataSet>(model::Working());
    model::Working() = data;
    model::ScanSetData& set = model::Working().ScanLists[0].ScanSet;
    set.Scn_Mode = 1;
    set.Scn_PriorityCh = 1;
    set.Scn_RevertCh = 5;
    set.Scn_LookBackTimeA = 7;
    set.Scn_LookBackTimeB = 4;
    set.Scn_DropoutDelay = 2;
    set.Scn_DwellTime = 50;
    const QString path = Path("seed.csv");
    if (lists::ExportListFile(model::kListScanLists, path)) {
      const std::string choice{static_cast<char>(edition | 8),
                               static_cast<char>(model::kListScanLists), '\x03'};
      seeds.push_back(choice + ReadAll(path).toStdString());
    }
    model::Working() = *kept;
  };
  exportKinds(0);
  keptListSeeds(0, WithListsNamingRecords(*E().newData));
  everyRingSeed(0, *E().newData, "a1");
  scanSettingsSeed(0, WithListsNamingRecords(*E().newData));
  {
    BrenlowScope brenlow;
    exportKinds(1);
    keptListSeeds(1, WithListsNamingRecords(*BrenlowNew().data));
    everyRingSeed(1, *BrenlowNew().data, "b1");
    scanSettingsSeed(1, WithListsNamingRecords(*BrenlowNew().data));
  }
  // A list-set file naming the CSV input, a missing file and itself.
  seeds.push_back(std::string("\x06\x00\x03", 3) +
                  "3\r\n5,\"list.csv\"\r\n6,\"none.CSV\"\r\n4,\"set.LST\"\r\n");
  return seeds;
}

// --- The radio read ---------------------------------------------------------

namespace {

std::vector<ImageArea> ImageAreas(const ImageAreaTables& tables) {
  using namespace image;
  std::vector<ImageArea> areas;
  for (const MarkArea& a : tables.fixed) areas.push_back({a.address, a.length});
  for (const RecordWalk& w : tables.walks)
    areas.push_back({w.base, w.length, w.count, w.stride, w.perBank});
  areas.push_back({kContactBitmap, kContactBitmapSize + 1});
  areas.push_back({kContactDirectory, kContactCount * kContactDirectoryEntrySize});
  areas.push_back({kContactBase, kContactSize, kContactCount, kContactSize, kContactsPerBank});
  areas.push_back({kAddressBookBase, kAddressBookSize, 256, kAddressBookSize});
  areas.push_back({kPresetTextBase, kPresetTextSize, 256, kPresetTextSize, kPresetTextsPerBank});
  areas.push_back({kDmrIdHeader, kDmrIdHeaderSize});
  areas.push_back({kIdentityBlock, kIdentityBlockSize});
  areas.push_back({kTone5Settings, 64});
  areas.push_back({kDmrIdStream, kDmrIdCount * kDmrIdRecordMaxSize, -1});  // stream offsets
  return areas;
}

// The ranges the last input wrote; the next input clears them first.
std::vector<std::pair<int32_t, int32_t>>& Written() {
  static std::vector<std::pair<int32_t, int32_t>> ranges;
  return ranges;
}

void PutImageBytes(int32_t address, const uint8_t* bytes, int32_t n) {
  n = std::min(n, image::kCommDataSize - address);
  if (address < 0 || n <= 0) return;
  std::memcpy(image::CommData() + address, bytes, static_cast<size_t>(n));
  Written().emplace_back(address, n);
}

// Whether the image holds more than the ranges the last input wrote: then the
// next input starts from a cleared image.
bool& ImageDirty() {
  static bool dirty = false;
  return dirty;
}

// What a write and a read give back of data by the image's own forms: a
// channel's 2-tone decode entry 0 (none) is written as the first entry's byte
// and reads back as 1, which the read then checks against the decode entries
// (so it takes what the read gave); a one-touch operation's message that is
// not in use is written as none; a zone's A or B channel that is none of its
// members (a read takes a position beyond the members as the channel itself)
// is written as the first member's position. A VFO not in use is not
// written, so the radio keeps its own, which the cleared image of a write
// does not hold. These take what the read gave.
void ThroughImageForms(model::DataSet& s, const model::DataSet& readBack) {
  for (size_t i = 0; i < s.Zones.size(); ++i) {
    model::ZoneData& z = s.Zones[i];
    if (z.Valid <= 0) continue;
    const auto end = z.CH_Index.begin() + std::clamp<int>(z.CHs, 0, model::kZoneMemberCount);
    if (std::find(z.CH_Index.begin(), end, z.CurWorkCH) == end)
      z.CurWorkCH = readBack.Zones[i].CurWorkCH;
    if (std::find(z.CH_Index.begin(), end, z.CurWorkCH_Sub) == end)
      z.CurWorkCH_Sub = readBack.Zones[i].CurWorkCH_Sub;
  }
  for (size_t i = 0; i < s.Channels.size(); ++i) {
    model::CHData& ch = s.Channels[i];
    if (ch.Valid > 0 && ch.R2ToneDecGroup == 0)
      ch.R2ToneDecGroup = readBack.Channels[i].R2ToneDecGroup;
    if (i >= image::kChannelCount && ch.Valid <= 0) ch = readBack.Channels[i];
  }
  model::FMData& fmVfo = s.FmChannels[image::kFmChannelCount];
  if (fmVfo.Valid <= 0) fmVfo = readBack.FmChannels[image::kFmChannelCount];
  model::OneKeyData& keys = s.Header.OneKey;
  for (model::OneKeyEntry& k : keys.OneKeys) {
    const int16_t id = k.Content_ID;
    if (k.CallKind == image::kCallKindPresetMessage &&
        !(id >= 1 && id <= image::kPresetMessageCount && s.PresetSms()[id - 1].Valid > 0))
      k.Content_ID = 0;
    if (k.CallKind == image::kCallKindStatusMessage &&
        !(id >= 1 && id <= static_cast<int>(keys.S_Content.size()) &&
          keys.S_Content[id - 1].Valid > 0))
      k.Content_ID = 0;
  }
}

// The working data written into a cleared image, as a write session does,
// and read back and fitted as a read does. `built`: the data as the write left
// them (it compacts the contact lists, which the read gives back so).
// `onBuilt`, when given, checks the image the write built.
std::string WriteAndReadBack(model::DataSet& built,
                             const std::function<std::string()>& onBuilt = {}) {
  image::ImageState& img = image::State();
  E().notifier.Clear();
  image::ClearCommData();
  image::BuildCommData();
  if (!img.buildOk) return "the data read do not build an image: " + img.buildFailure.toStdString();
  if (onBuilt)
    if (std::string failure = onBuilt(); !failure.empty()) return failure;
  built = model::Working();
  E().notifier.Clear();
  img.readOk = true;
  image::ParseCommData();
  if (!img.readOk) return "the image built from the data read does not parse: " + Texts();
  datafile::FitRadioReadData(model::Working());
  ThroughImageForms(built, model::Working());
  return {};
}

// What a radio read does not take from the image: the fields the image has
// no bytes for, which keep what the working data held.
constexpr std::string_view kImageLosses[] = {
    "*.Reserve*", "*.Spare*", "*End",
    // The header's words, which a save stamps.
    "Header.Model", "Header.Band", "Header.Version",
    // Of the start and end 5-tone codes what they hold besides their tones.
    "Header.Tone5.Info*.ID", "Header.Tone5.InfoStart.Valid", "Header.Tone5.InfoEnd.Valid",
    "Header.Tone5.InfoStart.CodeType", "Header.Tone5.InfoEnd.CodeType",
    "Header.Tone5.InfoStart.ToneShow", "Header.Tone5.InfoEnd.ToneShow",
    "Header.Tone5.Info.CodeType",
    // The data file's own options.
    "Header.Option.AprsUpDate", "Header.Option.AprsTxFreq", "Header.Option.Dcf*",
    // Row numbers of lists the image holds by position (the end of a read
    // numbers them), friend marks of the contacts.
    "AddressBook.ID", "Contacts.ID", "Contacts.MyFriend", "FmChannels.ID", "PresetSms.ID",
    "Zones.ID", "ScanLists.ID", "RadioIds.ID", "GroupLists.ID", "RX_Contacts.ID",
    "Header.OneKey.S_Content.ID",
    // Of the messages the texts, states and codes only.
    "PresetSms.MsgType", "PresetSms.NextIndex", "PresetSms.SlotIndex",
    // Lists the radio's image does not hold.
    "SpareLists*", "SmsLists*", "Recordings*", "RecordingAudios*"};

// What a read of one part of the image leaves: without "Other Data" all but
// the DMR ID list, without the digital contact list the DMR ID list.
constexpr std::string_view kOtherData[] = {
    "Contacts*",       "Header*",      "Channels*",    "RadioIds*",   "Zones*",
    "ScanLists*",      "AddressBook*", "PresetSms*",   "FmChannels*", "GroupLists*",
    "EncryptionKeys*", "AutoRepFreq*", "Tone2Decode*", "ToneTip*",    "GpsExampleText",
    "APRS*",           "PowerOn*",     "DTMFOwnIds*",  "Tone5OwnIds*"};
constexpr std::string_view kDmrIdList[] = {"RX_Contacts*"};

// The fields a read leaves as the working data held them where the image
// says they are absent: a VFO's name, the message of a one-touch operation
// that sends none. Copied from `from` into `to`.
void CopyFieldsAReadKeeps(const model::DataSet& from, model::DataSet& to) {
  for (size_t i = image::kChannelCount; i < to.Channels.size(); ++i)
    std::memcpy(to.Channels[i].Name, from.Channels[i].Name, sizeof to.Channels[i].Name);
  for (size_t i = 0; i < to.Header.OneKey.OneKeys.size(); ++i) {
    model::OneKeyEntry& k = to.Header.OneKey.OneKeys[i];
    if (k.CallKind != image::kCallKindPresetMessage && k.CallKind != image::kCallKindStatusMessage)
      k.Content_ID = from.Header.OneKey.OneKeys[i].Content_ID;
  }
}

// The edition's new data with every field changed (ChangeEveryField), made once.
const model::DataSet& ChangedNewData(const model::DataSet& newData, bool brenlow) {
  static std::vector<std::pair<const model::DataSet*, std::unique_ptr<model::DataSet>>> made;
  for (const auto& [from, set] : made)
    if (from == &newData) return *set;
  auto set = std::make_unique<model::DataSet>(newData);
  testsupport::ChangeEveryField(
      brenlow ? editionb::DcfDescriptionB() : datafile::DcfDescriptionEditionA(), *set);
  made.emplace_back(&newData, std::move(set));
  return *made.back().second;
}

// The image read again into working data that differ from new data in every
// field gives the same data as the read into new data (now the working data),
// but in the fields the image does not hold: a field that a converter leaves
// alone shows. `before`: the globals before the first read. The working data
// and the globals are put back.
std::string ReadTakesEveryField(int16_t band, const model::DataSet& newData, bool brenlow,
                                const model::ModelGlobals& before) {
  static const auto first = std::make_unique<model::DataSet>();
  *first = model::Working();
  const model::ModelGlobals after = model::Globals();
  model::Working() = ChangedNewData(newData, brenlow);
  model::Globals() = before;
  std::string failure;
  if (!image::ParseCommDataIntoWorking(band, model::GetBandText(band))) {
    failure = "a read into other working data is refused: " + Texts();
  } else {
    const datafile::DcfDescription& forms =
        brenlow ? editionb::DcfDescriptionB() : datafile::DcfDescriptionEditionA();
    CopyFieldsAReadKeeps(*first, model::Working());
    std::vector<std::string_view> losses(std::begin(kImageLosses), std::end(kImageLosses));
    if (!image::IsOtherDataChosen())
      losses.insert(losses.end(), std::begin(kOtherData), std::end(kOtherData));
    // Brenlow's channels hold their scan lists in the set; edition A's image
    // holds the seven-digit own code, not the six-digit one.
    if (brenlow)
      losses.push_back("Channels.ScanList");
    else
      losses.push_back("Header.Tone5.UncodeTones");
    if (image::State().TransferSelection[image::kSelDigitalContactList] == 0)
      losses.insert(losses.end(), std::begin(kDmrIdList), std::end(kDmrIdList));
    if (std::string d =
            testsupport::DataSetFieldDifference(forms, *first, model::Working(), losses);
        !d.empty())
      failure = "a read into other working data keeps what they held: " + d;
  }
  model::Working() = *first;
  model::Globals() = after;
  return failure;
}

// What the read of a known seed's image (known_inputs.h) gave, into new data
// and before the end of a read fits it, against the set it was written from,
// field by field where the image holds them; the fields the image lacks keep
// new data's, and Brenlow's radio keeps the first radio ID alone.
std::string KnownImageDifference(const known::KnownInput& seed, const model::DataSet& newData,
                                 bool brenlow) {
  const model::DataSet& read = model::Working();
  const std::unique_ptr<model::DataSet> expected = known::Expected(seed);
  CopyFieldsAReadKeeps(newData, *expected);
  ThroughImageForms(*expected, read);
  if (brenlow)
    std::copy(newData.RadioIds.begin() + 1, newData.RadioIds.end(), expected->RadioIds.begin() + 1);
  // The image holds repeater offsets in 10 Hz: one read as the same number of
  // units is the set's, whichever of the nearest doubles it is.
  for (size_t i = 0; i < expected->AutoRepFreqs.size(); ++i)
    if (std::llround(expected->AutoRepFreqs[i] * 100000) ==
        std::llround(read.AutoRepFreqs[i] * 100000))
      expected->AutoRepFreqs[i] = read.AutoRepFreqs[i];
  std::vector<std::string_view> losses(std::begin(kImageLosses), std::end(kImageLosses));
  losses.push_back(brenlow ? "Channels.ScanList" : "Header.Tone5.UncodeTones");
  return testsupport::DataSetFieldDifference(
      brenlow ? editionb::DcfDescriptionB() : datafile::DcfDescriptionEditionA(), *expected, read,
      losses);
}

// The fields that only the read defines, as the reading rule gives them:
// Brenlow's 5-tone decode code from the radio's bytes (taken before the read
// converts them), and the row numbers of the 2-tone decode entries (from 0).
// No image holds them as read: the write sends five digits of the decode code
// and no row number.
struct ReadOnlyFields {
  bool decodeCodeTaken = false;
  std::string decodeCode;
};

// Brenlow's decode code in the 5-tone settings block: of the count at 0x03,
// up to six of the bytes from 0x05, each as its decimal text, the text kept to
// the field's six characters.
ReadOnlyFields TakeReadOnlyFields(bool brenlow) {
  ReadOnlyFields f;
  f.decodeCodeTaken = brenlow && ReadTook(image::kTone5Settings, 0x10);
  if (!f.decodeCodeTaken) return f;
  const uint8_t* block = image::CommData() + image::kTone5Settings;
  for (int k = 0; k < std::min<int>(block[0x03], 6); ++k)
    f.decodeCode += std::to_string(block[0x05 + k]);
  f.decodeCode.resize(std::min<size_t>(f.decodeCode.size(), 6));
  return f;
}

std::string ReadOnlyFieldsDiffer(const ReadOnlyFields& expected) {
  const model::DataSet& w = model::Working();
  if (expected.decodeCodeTaken) {
    const char* code = w.Header.Tone5.UncodeTones;
    std::string read(code, strnlen(code, sizeof w.Header.Tone5.UncodeTones));
    while (!read.empty() && read.back() == ' ') read.pop_back();
    if (read != expected.decodeCode)
      return "the 5-tone decode code read as \"" + read + "\" where the radio's bytes give \"" +
             expected.decodeCode + "\"";
  }
  for (size_t s = 0; s < w.Tone2Decode.size(); ++s)
    if (w.Tone2Decode[s].ID != static_cast<int>(s))
      return "2-tone decode entry " + std::to_string(s) + " read with the number " +
             std::to_string(w.Tone2Decode[s].ID);
  return {};
}

// The image holds the bytes taken, and the records of the lists the write
// packs, but for `losses`.
std::string ImageHoldsTheInput(std::span<const ImageLoss> losses, const char* what) {
  if (std::string d = TakenBytesDiffer(losses, what); !d.empty()) return d;
  return PackedListsDiffer(losses, what);
}

// The data a radio read gave, fitted as the end of a read fits them (which
// changes nothing of a seed written from good data, `goodData`), save and
// come back from the file field by field. The image they build holds every
// byte of every record the read took but those the data cannot hold
// (`losses`: among them the values beyond the data file's forms, which the
// fit brings into range); written and read back they have the same lists.
// Settings may be written otherwise than they were read (values brought into
// the rows' ranges), so a second write and read give back all the first
// gave, and build the same image.
std::string ParsedDataRoundTrip(const ImageAreaTables& tables, const model::DataSet& newData,
                                bool brenlow, bool goodData) {
  const std::span<const ImageLoss> losses = ImageLosses(brenlow);
  static const auto parsed = std::make_unique<model::DataSet>();
  if (goodData) *parsed = model::Working();
  const QString fitted = datafile::FitRadioReadData(model::Working());
  if (goodData && (!fitted.isEmpty() ||
                   std::memcmp(parsed.get(), &model::Working(), sizeof(model::DataSet)) != 0))
    return "a seed written from good data needs the end of a read to fit it: " +
           (fitted.isEmpty() ? Difference(*parsed, model::Working()) : fitted.toStdString());
  *parsed = model::Working();
  if (std::string failure = SavesAndReopens(newData, brenlow); !failure.empty())
    return "the data read: " + failure;
  model::Working() = *parsed;
  ImageDirty() = true;
  static const auto built = std::make_unique<model::DataSet>();
  const auto firstImage = [&losses]() -> std::string {
    if (std::string d = ImageHoldsTheInput(losses, "the image built from the data read");
        !d.empty())
      return d;
    KeepBuiltImage();
    return {};
  };
  if (std::string failure = WriteAndReadBack(*built, firstImage); !failure.empty()) return failure;
  // A read that gives back other lists also writes another image: the second
  // write names the byte, so it is reported first.
  const std::string lists = tables.listsDifference(*built, model::Working());
  if (std::string failure = WriteAndReadBack(
          *built,
          [] {
            return BuiltImageDiffers(UnwrittenVfos(), "the image built from the data read back");
          });
      !failure.empty())
    return "a second write: " + failure;
  if (!lists.empty()) return "the image built from the data read parses to other lists: " + lists;
  if (std::string d = tables.difference(*built, model::Working()); !d.empty())
    return "a second write and read give other data: " + d;
  return {};
}

}  // namespace

std::string RadioReadInput(const uint8_t* data, size_t size) {
  StartFromNewData();
  return RadioReadOver(
      {image::ReadFixedAreas(), image::UsedRecordWalks(), &Difference, &ListsDifference},
      *E().newData, false, data, size);
}

namespace {

std::string ReadInputOver(const ImageAreaTables& tables, const model::DataSet& newData,
                          bool brenlow, const uint8_t* data, size_t size) {
  SetsChanged() = true;
  if (ImageDirty()) {
    image::ClearCommData();
    ImageDirty() = false;
  } else {
    for (const auto& [address, n] : Written()) std::memset(image::CommData() + address, 0, n);
  }
  Written().clear();
  if (size < 2) return {};
  // One list per table: the harnesses of both editions may run in one process.
  static std::vector<std::pair<const image::MarkArea*, std::vector<ImageArea>>> known;
  auto found = std::find_if(known.begin(), known.end(),
                            [&tables](const auto& k) { return k.first == tables.fixed.data(); });
  if (found == known.end())
    found = known.insert(known.end(), {tables.fixed.data(), ImageAreas(tables)});
  const std::vector<ImageArea>& areas = found->second;

  // Byte 0: the transfer choice; byte 1: the radio's band code. Then chunks:
  // area, record (2 bytes), offset (2 bytes), length, bytes; a flat area or
  // the stream takes record and offset together as one offset.
  image::ImageState& img = image::State();
  img.TransferSelection[image::kSelDigitalContactList] = data[0] & 1;
  img.TransferSelection[image::kSelOtherData] = (data[0] & 2) || !(data[0] & 1) ? 1 : 0;
  const int16_t band = static_cast<int16_t>(data[1] % 16);
  size_t at = 2;
  while (at + 6 <= size) {
    const ImageArea& area = areas[data[at] % areas.size()];
    const int32_t index = data[at + 1] | data[at + 2] << 8;
    const int32_t offset = data[at + 3] | data[at + 4] << 8;
    const int32_t length = std::min<int32_t>(data[at + 5], static_cast<int32_t>(size - at - 6));
    const uint8_t* bytes = data + at + 6;
    at += 6 + static_cast<size_t>(length);
    const int32_t flat = static_cast<int32_t>((int64_t{index} << 16 | offset) % area.size);
    if (area.count < 0) {
      // The DMR ID stream: byte by byte through the bank rule.
      for (int32_t k = 0; k < length && flat + k < area.size; ++k)
        PutImageBytes(image::DmrIdStreamAddress(flat + k), bytes + k, 1);
    } else if (area.count == 1) {
      PutImageBytes(area.address + flat, bytes, std::min(length, area.size - flat));
    } else {
      const int32_t n = index % area.count;
      const int32_t record =
          area.perBank > 0 ? image::BankedRecordAddress(area.address, n, area.perBank, area.stride)
                           : area.address + n * area.stride;
      const int32_t start = offset % area.size;
      PutImageBytes(record + start, bytes, std::min(length, area.size - start));
    }
  }

  // The read passes as the transfer walks them, then the end of the read: a
  // radio whose image cannot be taken leaves the data as they were.
  image::StartTransferMap(image::kSessionRead);
  while (image::NextTransferPass(image::kSessionRead)) {
  }
  const QString name = Path("new.rdt");
  model::DataState().CurFileName = name;
  model::DataState().IsUnsavedData = true;
  TakeReadRecords(areas);
  TakePackedLists();
  const ReadOnlyFields readOnly = TakeReadOnlyFields(brenlow);
  const model::ModelGlobals before = model::Globals();
  if (!image::ParseCommDataIntoWorking(band, model::GetBandText(band)))
    return RefusalChangedNothing(newData, name, true);
  if (std::string d = ReadOnlyFieldsDiffer(readOnly); !d.empty()) return d;
  const char* target = brenlow ? "radio_read_b" : "radio_read";
  if (const std::optional<known::KnownInput> seed = known::Find(target, data, size))
    if (std::string d = KnownImageDifference(*seed, newData, brenlow); !d.empty())
      return "the seed " + seed->name + " reads otherwise than the data it was written from: " + d;
  if (std::string failure = ReadTakesEveryField(band, newData, brenlow, before); !failure.empty())
    return failure;
  return ParsedDataRoundTrip(tables, newData, brenlow, known::IsGoodDataSeed(target, data, size));
}

}  // namespace

std::string RadioReadOver(const ImageAreaTables& tables, const model::DataSet& newData,
                          bool brenlow, const uint8_t* data, size_t size) {
  // A check that fails may leave the image as a write built it: the next
  // input starts from a cleared image then.
  std::string failure = ReadInputOver(tables, newData, brenlow, data, size);
  if (!failure.empty()) ImageDirty() = true;
  return failure;
}

std::string EncodeImageAsRadioRead(uint8_t choice, uint8_t band) {
  return EncodeImageAsRadioRead(
      {image::ReadFixedAreas(), image::UsedRecordWalks(), &Difference, &ListsDifference}, choice,
      band);
}

std::string EncodeImageAsRadioRead(const ImageAreaTables& tables, uint8_t choice, uint8_t band) {
  const std::vector<ImageArea> areas = ImageAreas(tables);
  std::string out{static_cast<char>(choice), static_cast<char>(band)};
  // Only what a read with that choice takes: the passes mark it.
  image::ImageState& img = image::State();
  img.TransferSelection[image::kSelDigitalContactList] = choice & 1;
  img.TransferSelection[image::kSelOtherData] = (choice & 2) || !(choice & 1) ? 1 : 0;
  image::StartTransferMap(image::kSessionRead);
  while (image::NextTransferPass(image::kSessionRead)) {
  }
  auto chunk = [&out](size_t area, int32_t index, int32_t offset, const uint8_t* bytes, int32_t n) {
    out += static_cast<char>(area);
    out += static_cast<char>(index & 0xFF);
    out += static_cast<char>(index >> 8);
    out += static_cast<char>(offset & 0xFF);
    out += static_cast<char>(offset >> 8);
    out += static_cast<char>(n);
    out.append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(n));
  };
  // Up to 255 bytes from the address (`at` gives the image address of each),
  // those of blocks the read does not take as 0; false when none but those an
  // area placed before (areas may overlap) is other than 0.
  uint8_t chunkBytes[255];
  std::unordered_set<int32_t> placed;
  auto take = [&chunkBytes, &placed](int32_t n, const std::function<int32_t(int32_t)>& at) {
    bool any = false;
    for (int32_t i = 0; i < n; ++i) {
      const int32_t address = at(i);
      chunkBytes[i] = ReadTook(address, 1) ? image::ImageByte(address) : 0;
      any = any || (chunkBytes[i] != 0 && !placed.contains(address));
    }
    if (any)
      for (int32_t i = 0; i < n; ++i) placed.insert(at(i));
    return any;
  };
  for (size_t k = 0; k < areas.size(); ++k) {
    const ImageArea& a = areas[k];
    if (a.count < 0) {
      // The DMR ID stream, in pieces of 255 bytes while they are not all zero.
      for (int32_t offset = 0; offset < a.size; offset += 255) {
        const int32_t n = std::min(255, a.size - offset);
        if (!take(n, [offset](int32_t i) { return image::DmrIdStreamAddress(offset + i); })) break;
        chunk(k, offset >> 16, offset & 0xFFFF, chunkBytes, n);
      }
    } else {
      for (int32_t r = 0; r < a.count; ++r) {
        const int32_t address = a.perBank > 0
                                    ? image::BankedRecordAddress(a.address, r, a.perBank, a.stride)
                                    : a.address + r * a.stride;
        for (int32_t start = 0; start < a.size; start += 255) {
          const int32_t n = std::min(255, a.size - start);
          if (take(n, [address, start](int32_t i) { return address + start + i; }))
            chunk(k, a.count == 1 ? 0 : r, start, chunkBytes, n);
        }
      }
    }
  }
  return out;
}

// --- Shared with the other harness files (fuzz_shared.h) ------------------

namespace shared {

QString Path(const char* name) { return fuzz::Path(name); }
platform::RecordingNotifier& Notifier() { return E().notifier; }
std::string Texts() { return fuzz::Texts(); }
bool WriteAll(const QString& path, const QByteArray& bytes) { return fuzz::WriteAll(path, bytes); }
QByteArray ReadAll(const QString& path) { return fuzz::ReadAll(path); }
void StartFromNewData() { fuzz::StartFromNewData(); }
void MarkSetsChanged() { SetsChanged() = true; }
const model::DataSet& NewData() { return *E().newData; }
const model::ModelGlobals& NewGlobals() { return E().globals; }
std::string Difference(const model::DataSet& a, const model::DataSet& b) {
  return fuzz::Difference(a, b);
}
std::string BuildsAWriteImage() { return fuzz::BuildsAWriteImage(); }
std::string SavesAndReopens(const model::DataSet& newData, bool brenlow) {
  return fuzz::SavesAndReopens(newData, brenlow);
}
std::string RefusalChangedNothing(const model::DataSet& newData, const QString& name,
                                  bool unsaved) {
  return fuzz::RefusalChangedNothing(newData, name, unsaved);
}
qsizetype OpenMessages(qsizetype from) { return fuzz::OpenMessages(from); }

std::string KnownSeedDifference(const known::KnownInput& input, const model::DataSet& read) {
  const bool brenlow = known::IsBrenlowSet(input.set);
  const SavedForm form = input.version > 0 ? (brenlow ? SavedForm::kFileB : SavedForm::kFileA)
                                           : (brenlow ? SavedForm::kLegacyB : SavedForm::kLegacyA);
  std::vector<std::string_view> lost(FormLosses(form).begin(), FormLosses(form).end());
  // The legacy file's own flags, which say how its lists are stored.
  lost.push_back("Header.Option.Dcf*");
  const std::unique_ptr<model::DataSet> expected = known::Expected(input);
  // What the file marks as absent (a code of no digits) keeps what the data held.
  if (input.version > 0) testsupport::CopyFieldsAReaderKeeps(read, *expected);
  return testsupport::DataSetFieldDifference(
      brenlow ? editionb::DcfDescriptionB() : datafile::DcfDescriptionEditionA(), *expected, read,
      lost);
}

std::string UnderBrenlow(
    const std::function<std::string(const model::DataSet&, const model::ModelGlobals&)>& check) {
  BrenlowScope brenlow;
  const BrenlowNewData& brenlowNew = BrenlowNew();
  SetsChanged() = true;
  return check(*brenlowNew.data, brenlowNew.globals);
}

}  // namespace shared

// --- The list ---------------------------------------------------------------

namespace {

// A harness other than the radio reads may leave bytes anywhere in the image
// (a write image built, a transfer session): the next radio read then starts
// from a cleared image, not only from the ranges the last read placed.
template <Entry run>
std::string LeavesTheImageDirty(const uint8_t* data, size_t size) {
  ImageDirty() = true;
  return run(data, size);
}

}  // namespace

std::span<const Target> Targets() {
  static constexpr Target kTargets[] = {
      {"open_data_file", &LeavesTheImageDirty<&OpenDataFileInput>},
      {"dcf_file", &LeavesTheImageDirty<&DcfFileInput>},
      {"vendra_import", &LeavesTheImageDirty<&VendraImportInput>},
      {"radio_read", &RadioReadInput},
      {"link_replies", &LeavesTheImageDirty<&LinkRepliesInput>},
      {"picture_file", &LeavesTheImageDirty<&PictureFileInput>},
      {"list_import", &LeavesTheImageDirty<&ListImportInput>},
      {"brenlow_file", &LeavesTheImageDirty<&BrenlowFileInput>},
      {"radio_read_b", &RadioReadBInput},
      {"link_replies_b", &LeavesTheImageDirty<&LinkRepliesBInput>},
      {"sister_file", &LeavesTheImageDirty<&SisterFileInput>},
      {"startup_files", &LeavesTheImageDirty<&StartupFilesInput>},
      {"picture_by_name", &LeavesTheImageDirty<&PictureByNameInput>},
      {"picture_read_end", &LeavesTheImageDirty<&PictureReadEndInput>},
      {"band_default_file", &LeavesTheImageDirty<&BandDefaultFileInput>},
      {"last_file", &LeavesTheImageDirty<&LastFileInput>},
  };
  return kTargets;
}

const Target* FindTarget(const char* name) {
  for (const Target& t : Targets())
    if (std::strcmp(t.name, name) == 0) return &t;
  return nullptr;
}

}  // namespace fuzz
