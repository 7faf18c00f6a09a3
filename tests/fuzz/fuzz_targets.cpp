#include "fuzz/fuzz_targets.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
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
#include "fuzz/file_acceptance.h"
#include "fuzz/fuzz_shared.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/image_bounds.h"
#include "fuzz/image_forms.h"
#include "fuzz/image_taken.h"
#include "fuzz/import_checks.h"
#include "fuzz/known_inputs.h"
#include "fuzz/one_key_read.h"
#include "fuzz/scratch_folder.h"
#include "image/comm_data.h"
#include "image/field_codec.h"
#include "image/image_limits.h"
#include "image/key_alarm_image.h"
#include "image/memory_map.h"
#include "image/read_passes.h"
#include "image/seams.h"
#include "image/transfer_map.h"
#include "image/whole_image.h"
#include "lists/merge/import_merge.h"
#include "lists/runs/csv_kind_table.h"
#include "model/band.h"
#include "model/data_file_hooks.h"
#include "model/data_set.h"
#include "model/edition.h"
#include "model/lang_text.h"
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
  QDir dir{ScratchFolder(QStringLiteral("files"))};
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

namespace {

// The new data both sets hold while SetsChanged() is false.
const model::DataSet*& HeldNewData() {
  static const model::DataSet* held = nullptr;
  return held;
}

// Each pair's pages, worked out once.
const std::optional<std::vector<ByteRange>>& PagesThatDiffer(const model::DataSet& from,
                                                             const model::DataSet& to) {
  struct Pair {
    const model::DataSet* from;
    const model::DataSet* to;
    std::optional<std::vector<ByteRange>> pages;
  };
  static std::vector<Pair> made;
  for (const Pair& p : made)
    if (p.from == &from && p.to == &to) return p.pages;
  made.push_back({&from, &to, DifferingPages(from, to)});
  return made.back().pages;
}

}  // namespace

std::optional<std::vector<ByteRange>> DifferingPages(const model::DataSet& from,
                                                     const model::DataSet& to) {
  static constexpr size_t kPage = 4096;
  const auto* a = reinterpret_cast<const unsigned char*>(&from);
  const auto* b = reinterpret_cast<const unsigned char*>(&to);
  const auto audioAt =
      static_cast<size_t>(reinterpret_cast<const unsigned char*>(&from.RecordingAudios) - a);
  const size_t audioEnd = audioAt + sizeof from.RecordingAudios;
  if (std::memcmp(a + audioAt, b + audioAt, audioEnd - audioAt) != 0) return std::nullopt;
  // Stretches of 256 pages are compared first: most sets differ in few, and
  // a compare of a page at a time costs more in calls than in bytes.
  static constexpr size_t kStretch = 256 * kPage;
  std::vector<ByteRange> pages;
  const auto add = [&pages, a, b](size_t at, size_t end, size_t step, auto& self) -> void {
    for (; at < end; at += step) {
      const size_t n = std::min(step, end - at);
      if (std::memcmp(a + at, b + at, n) == 0) continue;
      if (step > kPage) {
        self(at, at + n, kPage, self);
      } else if (!pages.empty() && pages.back().at + pages.back().size == at) {
        pages.back().size += n;
      } else {
        pages.push_back({at, n});
      }
    }
  };
  add(0, audioAt, kStretch, add);
  add(audioEnd, sizeof(model::DataSet), kStretch, add);
  return pages;
}

void CopyRanges(model::DataSet& to, const model::DataSet& from, std::span<const ByteRange> ranges) {
  const auto* source = reinterpret_cast<const unsigned char*>(&from);
  for (const ByteRange& r : ranges)
    std::memcpy(reinterpret_cast<unsigned char*>(&to) + r.at, source + r.at, r.size);
}

void StartFrom(const model::DataSet& newData, const model::ModelGlobals& globals) {
  const model::DataSet*& held = HeldNewData();
  if (SetsChanged() || held != &newData) {
    // Sets that hold other new data, unchanged, need only the pages where
    // those differ from these (the two editions' new data differ in few).
    const std::optional<std::vector<ByteRange>>* pages =
        !SetsChanged() && held ? &PagesThatDiffer(*held, newData) : nullptr;
    if (pages && pages->has_value()) {
      for (model::DataSet* set : {&model::Working(), &model::FileImage()})
        CopyRanges(*set, newData, **pages);
    } else {
      model::Working() = newData;
      model::FileImage() = newData;
    }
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
// legacy export of the data, read back into new data, gives them again. The
// working and file-image sets are left as the checks used them.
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

std::string VerdictHeld(const acceptance::Verdict& verdict, bool opened) {
  if (opened && !verdict.refusal.empty())
    return "the open takes a file the check refuses: " + verdict.refusal;
  if (opened) return {};
  if (verdict.refusal.empty()) return "the open refuses a file the check takes: " + Texts();
  const qsizetype shown = OpenMessages();
  if (!verdict.message.isEmpty() && shown >= 1 &&
      E().notifier.Texts().back() != verdict.message)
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
  // The edit lies in the first channel alone: working data that hold new
  // data become the edited data by that channel's bytes, and go back by them.
  static const ByteRange channel{
      static_cast<size_t>(reinterpret_cast<const char*>(&edited->Channels[0]) -
                          reinterpret_cast<const char*>(edited.get())),
      sizeof edited->Channels[0]};
  static const bool oneChannel = [] {
    const auto* a = reinterpret_cast<const char*>(edited.get());
    const auto* b = reinterpret_cast<const char*>(E().newData.get());
    const size_t end = channel.at + channel.size;
    return std::memcmp(a, b, channel.at) == 0 &&
           std::memcmp(a + end, b + end, sizeof(model::DataSet) - end) == 0;
  }();
  const auto putChannel = [](const model::DataSet& from) {
    std::memcpy(reinterpret_cast<char*>(&model::Working()) + channel.at,
                reinterpret_cast<const char*>(&from) + channel.at, channel.size);
  };
  if (oneChannel)
    putChannel(*edited);
  else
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
  const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  if (std::string d = VerdictHeld(acceptance::EditionAFile(file, legacyOnly), opened != 0);
      !d.empty())
    return d;
  if (opened == 0) {
    std::string d = RefusalChangedNothing(*E().newData, previous, true, edited.get());
    // The sets are new data but for the edit, byte for byte: taken out, the
    // next start need not copy them again.
    if (d.empty() && oneChannel) {
      putChannel(*E().newData);
      SetsChanged() = false;
    }
    return d;
  }
  if (model::DataState().CurFileName != input || model::DataState().IsUnsavedData)
    return "the opened file is not the current file with nothing unsaved";
  // The opened file is the current one: its correction message speaks of "this file".
  if (std::string d = CorrectionHeadingDifference(Notifier().Texts(), QString()); !d.empty())
    return d;
  // A file that does not start as a version tag does ("V" and a number; the
  // legacy header's model word has letters there) goes to the legacy reader
  // on File/Open's road too: its recordings are the file's.
  const auto letter = [](uint8_t c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; };
  const bool legacy =
      legacyOnly || size < 5 || data[0] != 'V' || std::all_of(data + 1, data + 5, letter);
  if (legacy)
    if (std::string d = LegacyRecordingsDifference(file, model::Working()); !d.empty())
      return "the recordings opened differ from the file's: " + d;
  // Every setting and list the file holds, read by the check's own layouts.
  if (std::string d = EditionAOpenDifference(file, legacy, model::Working(), *E().newData,
                                             Notifier().Texts());
      !d.empty())
    return "the opened data differ from the file: " + d + " (the open showed: " + Texts() + ")";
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
  // From edition A's new data, as when Brenlow's input is the first of the
  // run, not from what an earlier input left: new data keep some fields as
  // the data before held them (the 5-tone start and end codes' tones), and
  // every later Brenlow input starts from these.
  model::Working() = *E().newData;
  model::InitAllData();
  *data = model::Working();
  globals = model::Globals();
}

const BrenlowNewData& BrenlowNew() {
  static const BrenlowNewData brenlowNew;
  return brenlowNew;
}

void StartFromBrenlowNewData() { StartFrom(*BrenlowNew().data, BrenlowNew().globals); }

namespace {

// A text field as the change test compares it, by this check's own rule:
// trailing blanks removed first, then cut before its first 0 byte.
std::string_view ComparedText(const char* field, size_t width) {
  std::string_view text(field, width);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text.substr(0, text.find('\0'));
}

// One field of an own-ID entry: its name and how it reads as text.
template <typename Entry>
struct OwnIdField {
  const char* name;
  std::string (*text)(const Entry&);
};

// A number field's text, and a text field's as the change test compares it.
template <typename Entry, auto Member>
std::string NumberField(const Entry& e) {
  return std::to_string(e.*Member);
}
template <typename Entry, auto Member>
std::string TextField(const Entry& e) {
  const auto& text = e.*Member;
  return "\"" + std::string(ComparedText(text, sizeof text)) + "\"";
}

// The fields of Brenlow's own-ID entries that the data hold: the code, the
// in-use word, the decode response and the name; of a 5-tone own ID also its
// standard and tone length.
using DtmfOwnId = model::DTMFOwnIdEntry;
using Tone5OwnId = model::Tone5OwnIdEntry;
const OwnIdField<DtmfOwnId> kDtmfOwnIdFields[] = {
    {"Code", &TextField<DtmfOwnId, &DtmfOwnId::Code>},
    {"Valid", &NumberField<DtmfOwnId, &DtmfOwnId::Valid>},
    {"UncodeAck", &NumberField<DtmfOwnId, &DtmfOwnId::UncodeAck>},
    {"Name", &TextField<DtmfOwnId, &DtmfOwnId::Name>}};
const OwnIdField<Tone5OwnId> kTone5OwnIdFields[] = {
    {"Code", &TextField<Tone5OwnId, &Tone5OwnId::Code>},
    {"Valid", &NumberField<Tone5OwnId, &Tone5OwnId::Valid>},
    {"ToneSet", &NumberField<Tone5OwnId, &Tone5OwnId::ToneSet>},
    {"ToneLong", &NumberField<Tone5OwnId, &Tone5OwnId::ToneLong>},
    {"UncodeAck", &NumberField<Tone5OwnId, &Tone5OwnId::UncodeAck>},
    {"Name", &TextField<Tone5OwnId, &Tone5OwnId::Name>}};

// The first entry of an own-ID list whose fields differ ("Tone5OwnIds[3].ToneLong
// 70 -> 0"); entries out of use on both sides are equal whatever they hold.
template <typename Table, typename Field, size_t N>
std::string OwnIdDifference(const char* list, const Table& x, const Table& y,
                            const Field (&fields)[N]) {
  for (size_t i = 0; i < x.size(); ++i) {
    if (x[i].Valid <= 0 && y[i].Valid <= 0) continue;
    for (const Field& f : fields) {
      const std::string was = f.text(x[i]);
      const std::string is = f.text(y[i]);
      if (was != is)
        return std::string(list) + "[" + std::to_string(i) + "]." + f.name + " " + was + " -> " +
               is;
    }
  }
  return {};
}

// Where Brenlow's own-ID lists differ, by this check's own rule.
std::string OwnIdListsDifference(const model::DataSet& a, const model::DataSet& b) {
  if (std::string d = OwnIdDifference("DTMFOwnIds", a.DTMFOwnIds, b.DTMFOwnIds, kDtmfOwnIdFields);
      !d.empty())
    return d;
  return OwnIdDifference("Tone5OwnIds", a.Tone5OwnIds, b.Tone5OwnIds, kTone5OwnIdFields);
}

}  // namespace

std::string DifferenceB(const model::DataSet& a, const model::DataSet& b) {
  // The own-ID lists by this check's own rule first: the change test's
  // verdict stands only for what the check has no rule of its own for.
  if (std::string d = OwnIdListsDifference(a, b); !d.empty()) return d;
  if (editionb::RecordsEqual(a, b) && editionb::SettingsEqual(a, b)) return {};
  if (std::string d = ListsDifferenceB(a, b); !d.empty()) return d;
  if (std::string d = SettingsDifference(a, b); !d.empty()) return d;
  return "another part of Brenlow's lists or settings";
}

std::string ListsDifferenceB(const model::DataSet& a, const model::DataSet& b) {
  if (std::string d = ListsDifference(a, b); !d.empty()) return d;
  // What Brenlow holds besides: the own-ID lists, field by field by this
  // check's own rule, and the channels' own IDs and scan-list sets.
  if (std::string d = OwnIdListsDifference(a, b); !d.empty()) return d;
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

namespace {

// What the open showed, each message on one line, for a failure's end.
std::string OpenShowed(QStringList shown) {
  return " (the open showed: " +
         shown.join(QStringLiteral(" | ")).replace(u'\r', u' ').replace(u'\n', u' ').toStdString() +
         ")";
}

}  // namespace

// The whole open road in Brenlow: File/Open of the input over new data under
// another file's name. A refused file shows one message and changes nothing:
// neither set, the name nor the unsaved flag. An opened one is the current file with nothing
// unsaved, or an import of edition A's file under a name of its own that asks
// for a name on the next Save, with at most the note of what its reader
// corrected; its data build a write image. An import's used channels name
// own-ID entries in use (or 0 when none is) and have at most their first
// scan list, and it holds what edition A's readers made of the file
// (`source`, when given) in every list and setting (import_checks.h).
// Brenlow's own file (in the container, or its legacy file) opens or is
// refused as the check's walk of its payload or legacy form says, and opened
// holds what the walk read in every list and setting (BrenlowOpenDifference,
// and a legacy file's recordings). A known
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
  // Edition A's files of any band open in Brenlow as in VendraE; Brenlow
  // words its refusals its own way. Brenlow's own file opens as the check's
  // walk of its payload says.
  const QByteArray file = ReadAll(input);
  const bool own = acceptance::NamesBrenlow(file);
  if (own)
    if (std::string d = VerdictHeld(acceptance::BrenlowFile(file), opened != 0); !d.empty())
      return d;
  if (acceptance::NamesEditionA(file)) {
    acceptance::Verdict verdict = acceptance::EditionAFile(file, false, false);
    verdict.message.clear();
    if (std::string d = VerdictHeld(verdict, opened != 0); !d.empty()) return d;
  }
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
  // An import's correction message names the file as it was opened, since
  // nothing on screen names it; Brenlow's own file's speaks of "this file".
  if (std::string d = CorrectionHeadingDifference(shown, import ? input : QString()); !d.empty())
    return d;
  // A seed written from good data holds nothing to bring into range.
  if (seed && std::any_of(shown.begin(), shown.end(), [](const QString& text) {
        const QString named = model::LangText(98543);
        return text.startsWith(model::LangText(98203)) ||
               text.startsWith(named.left(named.indexOf(QStringLiteral("%1"))));
      }))
    return "the seed " + seed->name + " opens with corrections: " + Texts();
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
      if (std::string d = EditionAImportDifference(*source, file, w, shown); !d.empty())
        return "the import differs from what edition A's readers read: " + d + OpenShowed(shown);
  }
  // Every setting and list Brenlow's own file holds, read by the check's own
  // walk; a legacy file (its model word first, no version tag) holds the
  // recordings besides.
  if (own && file.startsWith("Brenla"))
    if (std::string d = LegacyRecordingsDifference(file, w, true); !d.empty())
      return "the recordings opened differ from the file: " + d;
  if (own)
    if (std::string d = BrenlowOpenDifference(file, w, newData, shown); !d.empty())
      return "the opened data differ from the file: " + d + OpenShowed(shown);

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
  // Written from good data, it holds nothing to bring into range.
  if (OpenMessages() != 0) return name + " reads with a message: " + Texts();
  std::vector<std::string_view> lost;
  for (std::string_view pattern :
       FormLosses(seed->version > 0 ? SavedForm::kFileA : SavedForm::kLegacyA))
    lost.push_back(pattern);
  lost.push_back("Header.Option.Dcf*");
  model::DataSet* const expected = &known::Expected(*seed);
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
  const std::optional<known::KnownInput> seed = known::Find("vendra_import", data, size);
  return OpenInBrenlow(input, source, seed ? &*seed : nullptr);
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

// The radio an input starts from holds nothing in use. A cleared image holds
// every contact, address-book entry and preset message in use (their forms
// mark a record out of use with a bit or a byte of 1s): these bytes are 0xFF
// before the input's bytes are placed, and an input that wants the records
// places 0s there. So an input holds the lists it names, not the full-size
// lists a zero image stands for.
struct EmptyRadioArea {
  int32_t address;
  int32_t length;
};
constexpr EmptyRadioArea kEmptyRadio[] = {{image::kContactBitmap, image::kContactBitmapSize},
                                          {image::kAddressBookSlotFree, image::kAddressBookCount},
                                          {image::kPresetUsedFlags, image::kPresetMessageCount}};

uint8_t EmptyRadioByte(int32_t address) {
  for (const EmptyRadioArea& a : kEmptyRadio)
    if (address >= a.address && address < a.address + a.length) return 0xFF;
  return 0;
}

// Places the input's chunks (after its two bytes of choice and band) into the
// image, over the areas given.
void PlaceInput(const std::vector<ImageArea>& areas, const uint8_t* data, size_t size) {
  // Chunks: area, record (2 bytes), offset (2 bytes), length, bytes; a flat
  // area or the stream takes record and offset together as one offset.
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
  model::DataSet* const expected = &known::Expected(seed);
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
  *parsed = model::Working();
  // The message after "Read complete." names a value brought into range
  // exactly when the fit changed one.
  const QString fitted = datafile::FitRadioReadData(model::Working());
  const bool changed = std::memcmp(parsed.get(), &model::Working(), sizeof(model::DataSet)) != 0;
  if (goodData && (!fitted.isEmpty() || changed))
    return "a seed written from good data needs the end of a read to fit it: " +
           (fitted.isEmpty() ? Difference(*parsed, model::Working()) : fitted.toStdString());
  if (changed && fitted.isEmpty())
    return "the end of the read brought values into range without a word: " +
           Difference(*parsed, model::Working());
  if (!changed && !fitted.isEmpty())
    return "the end of the read named values it did not change: " + fitted.toStdString();
  if (changed) *parsed = model::Working();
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
  LayEmptyRadio();
  if (size < 2) return {};
  // One list per table: the harnesses of both editions may run in one process.
  static std::vector<std::pair<const image::MarkArea*, std::vector<ImageArea>>> known;
  auto found = std::find_if(known.begin(), known.end(),
                            [&tables](const auto& k) { return k.first == tables.fixed.data(); });
  if (found == known.end())
    found = known.insert(known.end(), {tables.fixed.data(), ImageAreas(tables)});
  const std::vector<ImageArea>& areas = found->second;

  // Byte 0: the transfer choice; byte 1: the radio's band code. Then the
  // chunks over the empty radio.
  image::ImageState& img = image::State();
  img.TransferSelection[image::kSelDigitalContactList] = data[0] & 1;
  img.TransferSelection[image::kSelOtherData] = (data[0] & 2) || !(data[0] & 1) ? 1 : 0;
  const int16_t band = static_cast<int16_t>(data[1] % 16);
  PlaceInput(areas, data, size);

  // The read passes' marks as the transfer makes them: pass 3's blocks, the
  // fixed areas of pass 2, then pass 1's records in use, each pass from the
  // bytes the passes before it brought (which the input placed already). The
  // progress count each pass starts over the whole block map, which the
  // link's harnesses meet, is left out. Then the end of the read: a radio
  // whose image cannot be taken leaves the data as they were.
  image::StartTransferMap(image::kSessionRead);
  image::MarkFixedBlocks(image::kSessionRead);
  image::MarkUsedRecordBlocks();
  img.currentPass = 0;
  const QString name = Path("new.rdt");
  model::DataState().CurFileName = name;
  model::DataState().IsUnsavedData = true;
  TakeReadRecords(areas);
  TakePackedLists();
  const ReadOnlyFields readOnly = TakeReadOnlyFields(brenlow);
  const OneKeyBytes oneKeys = TakeOneKeyBytes();
  const model::ModelGlobals before = model::Globals();
  // The verdict the image calls for, by this check's own reading of it.
  const std::vector<std::string> refusals = ReadRefusals(brenlow, image::IsOtherDataChosen(), band);
  if (!image::ParseCommDataIntoWorking(band, model::GetBandText(band))) {
    if (refusals.empty())
      return "a read of an image that holds nothing the data cannot take was refused: " + Texts();
    if (std::string d = RefusalChangedNothing(newData, name, true); !d.empty()) return d;
    if (model::Globals().CurBandCode != before.CurBandCode ||
        model::Globals().BandText != before.BandText)
      return "a refused read changed the band to " + std::to_string(model::Globals().CurBandCode);
    return {};
  }
  if (!refusals.empty()) return "a read took an image with " + refusals.front();
  // The band is the radio's, and a read that took the image says nothing:
  // what it brings into range is named after it (the fit below).
  if (model::Globals().CurBandCode != band)
    return "the read took band " + std::to_string(model::Globals().CurBandCode) +
           " where the radio's is " + std::to_string(band);
  if (OpenMessages() != 0) return "a read that took the image said: " + Texts();
  if (std::string d = ReadOnlyFieldsDiffer(readOnly); !d.empty()) return d;
  if (std::string d = OneKeyMessagesAsTheBytesSay(oneKeys); !d.empty()) return d;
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

std::vector<ImageArea> ImageAreasOf(const ImageAreaTables& tables) { return ImageAreas(tables); }

void LayEmptyRadio() {
  for (const EmptyRadioArea& a : kEmptyRadio)
    std::memset(image::CommData() + a.address, 0xFF, static_cast<size_t>(a.length));
}

ImageAreaTables EditionAImageAreas() {
  return {image::ReadFixedAreas(), image::UsedRecordWalks(), &Difference, &ListsDifference};
}

std::string EncodeImageAsRadioRead(uint8_t choice, uint8_t band) {
  return EncodeImageAsRadioRead(
      {image::ReadFixedAreas(), image::UsedRecordWalks(), &Difference, &ListsDifference}, choice,
      band);
}

std::string EncodeImageAsRadioRead(const ImageAreaTables& tables, uint8_t choice, uint8_t band) {
  return EncodeImage(tables, choice, band, false);
}

std::string RebaseRadioReadInput(const ImageAreaTables& tables, const std::string& input) {
  if (input.size() < 2) return input;
  // The image the input made over a cleared image, as inputs were placed
  // before the empty radio, put into an input of the empty radio.
  image::ClearCommData();
  Written().clear();
  PlaceInput(ImageAreas(tables), reinterpret_cast<const uint8_t*>(input.data()), input.size());
  Written().clear();
  const std::string rebased =
      EncodeImage(tables, static_cast<uint8_t>(input[0]), static_cast<uint8_t>(input[1]), true);
  image::ClearCommData();
  return rebased;
}

std::string EncodeImage(const ImageAreaTables& tables, uint8_t choice, uint8_t band,
                        bool everyByte) {
  const std::vector<ImageArea> areas = ImageAreas(tables);
  std::string out{static_cast<char>(choice), static_cast<char>(band)};
  // Only what a read with that choice takes: the passes mark it (with
  // `everyByte`, every byte the image holds).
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
  // those of blocks the read does not take as the empty radio's; false when
  // none but those an area placed before (areas may overlap) is other than
  // the empty radio's.
  uint8_t chunkBytes[255];
  std::unordered_set<int32_t> placed;
  auto take = [&chunkBytes, &placed, everyByte](int32_t n,
                                                const std::function<int32_t(int32_t)>& at) {
    bool any = false;
    for (int32_t i = 0; i < n; ++i) {
      const int32_t address = at(i);
      const uint8_t empty = EmptyRadioByte(address);
      chunkBytes[i] = everyByte || ReadTook(address, 1) ? image::ImageByte(address) : empty;
      any = any || (chunkBytes[i] != empty && !placed.contains(address));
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
std::string VerdictHeld(const acceptance::Verdict& verdict, bool opened) {
  return fuzz::VerdictHeld(verdict, opened);
}

std::string KnownSeedDifference(const known::KnownInput& input, const model::DataSet& read) {
  const bool brenlow = known::IsBrenlowSet(input.set);
  const SavedForm form = input.version > 0 ? (brenlow ? SavedForm::kFileB : SavedForm::kFileA)
                                           : (brenlow ? SavedForm::kLegacyB : SavedForm::kLegacyA);
  std::vector<std::string_view> lost(FormLosses(form).begin(), FormLosses(form).end());
  // The legacy file's own flags, which say how its lists are stored.
  lost.push_back("Header.Option.Dcf*");
  model::DataSet* const expected = &known::Expected(input);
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
#define VENDRA_FUZZ_TARGET(name, entry, shards) {#name, &entry},
#include "fuzz/fuzz_targets.def"
  };
  return kTargets;
}

const Target* FindTarget(const char* name) {
  for (const Target& t : Targets())
    if (std::strcmp(t.name, name) == 0) return &t;
  return nullptr;
}

}  // namespace fuzz
