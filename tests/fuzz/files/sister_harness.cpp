// The sister models' data files through File/Open with the sister import
// installed as the program installs it (sister_file): the import against the
// check's own reading of the file, and a known seed against the image it was
// written from.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

#include "datafile/file_data.h"
#include "datafile/file_version.h"
#include "datafile/payload_fields.h"
#include "datafile/payload_reader.h"
#include "datafile/rdt_container.h"
#include "fuzz/common/shared.h"
#include "fuzz/data/known_inputs.h"
#include "fuzz/entries.h"
#include "fuzz/files/import_checks.h"
#include "fuzz/files/run_fields.h"
#include "link/transfer_hooks.h"
#include "model/data_set.h"
#include "model/new_data.h"
#include "platform/ini_file.h"
#include "shell/file_commands.h"
#include "sistermodels/corvel_image.h"
#include "sistermodels/pallax_image.h"
#include "sistermodels/sister_fields.h"
#include "sistermodels/sister_load.h"
#include "sistermodels/std_values.h"
#include "support/sister_payload_builder.h"
#include "support/sister_versions.h"

namespace fuzz {

using shared::Notifier;
using shared::Path;
using shared::Texts;

// --- Sister-model files -----------------------------------------------------

namespace {

// The image a sister model's file was read into: its model, how its payload
// writes, and the import compared with it.
struct SisterSource {
  bool corvel;
  std::function<QByteArray(int version, testsupport::SisterPayloadSections&)> build;
  std::function<std::string(const QByteArray& file, const model::DataSet&, const QStringList&)>
      importDifference;
};

// The source of an image of the model.
template <typename Image>
SisterSource SourceOf(const Image& im,
                      QByteArray (*build)(const Image&, int,
                                          const testsupport::SisterPayloadFaults&,
                                          testsupport::SisterPayloadSections*),
                      std::string (*difference)(const Image&, const QByteArray&,
                                                const model::DataSet&, const QStringList&)) {
  return {
      std::is_same_v<Image, sistermodels::CorvelImage>,
      [&im, build](int version, testsupport::SisterPayloadSections& at) {
        return build(im, version, {}, &at);
      },
      [&im, difference](const QByteArray& file, const model::DataSet& opened,
                        const QStringList& shown) { return difference(im, file, opened, shown); }};
}

// The image the import read, found by its model text (which the harness
// clears before each open); none for edition A's own file.
std::optional<SisterSource> ImportedSisterImage() {
  const auto& corvel = sistermodels::SharedCorvelImage();
  const auto& pallax = sistermodels::SharedPallaxImage();
  if (corvel.Header.Model[0] != 0)
    return SourceOf(corvel, &testsupport::BuildCorvelPayload, &CorvelImportDifference);
  if (pallax.Header.Model[0] != 0)
    return SourceOf(pallax, &testsupport::BuildPallaxPayload, &PallaxImportDifference);
  return std::nullopt;
}

// Whether a mark lies in a section whose numbers a reader gives back as they
// are, whatever they are: a section of settings in fixed runs, which holds no
// table whose rows a write may order otherwise.
bool InFixedSection(std::string_view mark) {
  const std::string_view section = mark.substr(0, mark.find_first_of(".["));
  for (std::string_view fixed :
       {"Header", "Option", "Alert", "Opt_ToneTip", "APRS", "APRS digital", "Option second"})
    if (section == fixed) return true;
  return false;
}

// The bytes of a field as the value they hold: a number of up to four bytes
// as it reads, little-endian; else the bytes (at most eight).
std::string FieldValue(const QByteArray& payload, int32_t from, int32_t size, bool number) {
  const QByteArray bytes = payload.mid(from, std::min(size, 8));
  if (!number || bytes.isEmpty() || bytes.size() > 4 || bytes.size() != size)
    return "bytes " + bytes.toHex(' ').toStdString();
  uint32_t v = 0;
  for (qsizetype i = bytes.size(); i-- > 0;) v = v << 8 | static_cast<uint8_t>(bytes[i]);
  return std::to_string(v);
}

// The payload the reader read against the one written from the image it
// read, at the first byte where they differ, named by the field the writer
// wrote there. A seed written from a known image comes back byte for byte.
// Of another file, a number in a section of settings does, where everything
// before it came back: the section lies at the same place in both.
std::string PayloadWrittenBack(const SisterSource& source, const QByteArray& payload, bool known) {
  datafile::PayloadVersion version;
  if (!datafile::ParsePayloadVersion(datafile::FileVersion(), version))
    return "the version of a file that opened is no number";
  testsupport::SisterPayloadSections at;
  const QByteArray written = source.build(version.number, at);
  if (written == payload) return {};
  int32_t first = 0;
  while (first < payload.size() && first < written.size() && payload[first] == written[first])
    ++first;
  const testsupport::SisterPayloadSections::Mark* mark = nullptr;
  int32_t end = static_cast<int32_t>(written.size());
  for (const auto& m : at.marks) {
    if (m.at <= first) {
      mark = &m;
    } else if (mark && m.at > mark->at) {
      end = m.at;
      break;
    }
  }
  if (!mark) return "the payload written from the image read is otherwise from its first byte";
  if (!known && (!mark->exact || !InFixedSection(mark->name))) return {};
  const int32_t size = end - mark->at;
  return "the payload's " + mark->name + " read from the file writes back otherwise: " +
         FieldValue(payload, mark->at, size, mark->exact) + " -> " +
         FieldValue(written, mark->at, size, mark->exact);
}

// What the import made of a sister model's file holds what the model's reader
// read, in every list and setting both hold (import_checks.h); and the
// reader read the file's payload as it is: the payload written from the image
// it read comes back (PayloadWrittenBack).
std::string ImportHoldsTheSource(const QString& input, const QByteArray& file,
                                 const QStringList& shown, bool known) {
  const std::optional<SisterSource> source = ImportedSisterImage();
  if (!source) return {};
  if (std::string d = source->importDifference(file, model::Working(), shown); !d.empty())
    return "the import differs from what the model's reader read: " + d;
  if (!datafile::ReadDataFileContainer(input)) return "the imported file does not read again";
  return PayloadWrittenBack(*source, datafile::SharedPayload().Bytes(), known);
}

// --- A known seed against the image it was written from ----------------------

using datafile::PayloadField;

// A field run laid over a record, `at` bytes into it.
struct RunIn {
  std::span<const PayloadField> run;
  size_t at = 0;
};

// A run over the part `Base` of a record.
template <typename Base, typename Record>
RunIn Over(std::span<const PayloadField> run, const Record& record) {
  const auto* base = reinterpret_cast<const char*>(static_cast<const Base*>(&record));
  return {run, static_cast<size_t>(base - reinterpret_cast<const char*>(&record))};
}

std::string ByteText(uint8_t b) {
  static constexpr char kHex[] = "0123456789abcdef";
  return {'0', 'x', kHex[b >> 4], kHex[b & 15]};
}

// Where a record as read first differs from the one expected: the run field
// that holds the first differing byte with both values, or else the byte's
// offset with both bytes; empty when they are the same.
std::string RecordDifference(const std::string& name, const void* expected, const void* read,
                             size_t size, std::span<const RunIn> runs) {
  const auto* e = static_cast<const uint8_t*>(expected);
  const auto* r = static_cast<const uint8_t*>(read);
  size_t b = 0;
  while (b < size && e[b] == r[b]) ++b;
  if (b == size) return {};
  std::string where = name;
  size_t from = 0;
  for (const RunIn& in : runs)
    for (const PayloadField& f : in.run) {
      if (b < in.at + f.offset || b >= in.at + f.offset + f.memberSize) continue;
      const bool text = f.member == PayloadField::Member::Text;
      const auto shown = [&f, &in, text](const uint8_t* record) {
        const std::string value = RunMemberText(f, record + in.at);
        return text ? '"' + value + '"' : value;
      };
      where = name + "." + f.name;
      if (shown(e) != shown(r)) return where + " " + shown(e) + " -> " + shown(r);
      // Values that show alike (a text's bytes after its end) differ in a byte.
      from = in.at + f.offset;
    }
  return where + " byte " + std::to_string(b - from) + " " + ByteText(e[b]) + " -> " +
         ByteText(r[b]);
}

template <typename T>
struct IsStdArray : std::false_type {};
template <typename T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

// Where a part of an image as read first differs from the one expected; a
// table's entries are named by their index.
template <typename T>
std::string PartDifference(const char* part, const T& expected, const T& read,
                           std::initializer_list<RunIn> runs = {}) {
  if (std::memcmp(&expected, &read, sizeof(T)) == 0) return {};
  if constexpr (IsStdArray<T>::value) {
    for (size_t i = 0; i < expected.size(); ++i) {
      const std::string name = std::string(part) + "[" + std::to_string(i) + "]";
      if constexpr (std::is_arithmetic_v<typename T::value_type>) {
        if (std::memcmp(&expected[i], &read[i], sizeof expected[i]) != 0)
          return name + " " + sistermodels::StdNumberText(expected[i]) + " -> " +
                 sistermodels::StdNumberText(read[i]);
      } else if (std::string d =
                     RecordDifference(name, &expected[i], &read[i], sizeof expected[i], runs);
                 !d.empty()) {
        return d;
      }
    }
    return {};
  } else {
    return RecordDifference(part, &expected, &read, sizeof(T), runs);
  }
}

// The first field, part by part, in which an image as read differs from the
// one expected, named as the readers name it; empty when they are the same.
template <typename Image>
std::string ImageDifference(const Image& e, const Image& r) {
  namespace runs = datafile::payload_runs;
  namespace sister = sistermodels::sister_runs;
  using sistermodels::SisterChannel;
  constexpr bool kCorvel = std::is_same_v<Image, sistermodels::CorvelImage>;
  using OptionRest =
      std::conditional_t<kCorvel, sistermodels::CorvelOptionRest, sistermodels::PallaxOptionRest>;
  const auto& ch = e.CH[0];
  const auto& option = e.Option;
  const auto& aprs = e.APRS;
  std::string d;
  const auto part = [&d](const char* name, const auto& a, const auto& b,
                         std::initializer_list<RunIn> runs = {}) {
    if (d.empty()) d = PartDifference(name, a, b, runs);
  };
  part("Header", e.Header, r.Header,
       {Over<sistermodels::SisterHeader>(sister::Header(), e.Header)});
  part("Tone5", e.Tone5, r.Tone5, {{runs::Tone5Head()}, {runs::Tone5Tail()}});
  part("DTMF", e.DTMF, r.DTMF, {{runs::DtmfTail()}});
  part("Tone2", e.Tone2, r.Tone2, {{runs::Tone2Head()}});
  part("Option", e.Option, r.Option,
       {Over<sistermodels::SisterOptionFirst>(sister::OptionFirst(), option),
        Over<OptionRest>(kCorvel ? sister::CorvelOptionFlags() : sister::PallaxOptionFlags(),
                         option),
        Over<OptionRest>(kCorvel ? sister::CorvelOptionSecond() : sister::PallaxOptionSecond(),
                         option)});
  part("Alert", e.Alert, r.Alert, {{runs::Alert()}});
  part("OneKey", e.OneKey, r.OneKey);
  if constexpr (kCorvel)
    part("CH", e.CH, r.CH,
         {Over<SisterChannel>(sister::ChannelHead(), ch),
          Over<SisterChannel>(sister::CorvelChannelLinks(), ch),
          Over<sistermodels::CorvelChannelExtras>(sister::CorvelChannelTail(), ch)});
  else
    part("CH", e.CH, r.CH,
         {Over<SisterChannel>(sister::ChannelHead(), ch),
          Over<SisterChannel>(sister::PallaxChannelLinks(), ch)});
  part("PC", e.PC, r.PC);
  part("Zone", e.Zone, r.Zone);
  part("Scan", e.Scan, r.Scan, {{runs::ScanListHead()}});
  part("CB", e.CB, r.CB);
  part("Contact", e.Contact, r.Contact, {{runs::CountedContactEntry()}});
  part("RX_Contact", e.RX_Contact, r.RX_Contact, {{runs::CountedContactEntry()}});
  part("PreSMS", e.PreSMS, r.PreSMS, {{runs::PresetSmsEntry()}});
  part("FM", e.FM, r.FM, {{runs::FmEntry()}});
  part("GCall", e.GCall, r.GCall);
  part("EMG_Code", e.EMG_Code, r.EMG_Code, {{runs::EncryptionKeyEntry()}});
  part("AutoRepFreqs", e.AutoRepFreqs, r.AutoRepFreqs);
  part("Tone2_Decode", e.Tone2_Decode, r.Tone2_Decode, {{runs::Tone2DecodeEntry()}});
  part("ToneTip", e.ToneTip, r.ToneTip);
  part("GpsExampleText", e.GpsExampleText, r.GpsExampleText);
  if constexpr (kCorvel)
    part("APRS", e.APRS, r.APRS,
         {Over<sistermodels::SisterAprs>(sister::AprsFirst(), aprs),
          Over<sistermodels::SisterAprs>(sister::AprsPowerPrewave(), aprs),
          Over<sistermodels::CorvelAprsDigital>(sister::CorvelAprsTail(), aprs)});
  else
    part("APRS", e.APRS, r.APRS,
         {Over<sistermodels::SisterAprs>(sister::AprsFirst(), aprs),
          Over<sistermodels::SisterAprs>(sister::AprsPowerPrewave(), aprs)});
  part("Wander_CH", e.Wander_CH, r.Wander_CH, {{sister::WanderChannelEntry()}});
  if constexpr (kCorvel) part("RomaZone", e.RomaZone, r.RomaZone);
  return d;
}

// The image the reader read from a known seed against the image the seed
// was written from, with the defaults the seed's version gives the fields it
// lacks.
template <typename Image>
std::string SeedReadsItsImage(const Image& known, const Image& read, int version,
                              void (*applyVersion)(Image&, int)) {
  // One image's memory, kept for the process: the seeds are many, the image large.
  static const std::unique_ptr<Image> expected = std::make_unique<Image>();
  *expected = known;
  applyVersion(*expected, version);
  return ImageDifference(*expected, read);
}

std::string SeedReadsItsImage(const known::KnownInput& seed) {
  const std::string d =
      seed.set.starts_with("corvel")
          ? SeedReadsItsImage(known::CorvelData(seed.set), sistermodels::SharedCorvelImage(),
                              seed.version, &testsupport::ApplyCorvelVersion)
          : SeedReadsItsImage(known::PallaxData(seed.set), sistermodels::SharedPallaxImage(),
                              seed.version, &testsupport::ApplyPallaxVersion);
  if (d.empty()) return {};
  return "the seed " + seed.name + " reads otherwise than the image it was written from: " + d;
}

}  // namespace

std::string SisterFileInput(const uint8_t* data, size_t size) {
  shared::StartFromNewData();
  // The import as the program installs it, for this input only: the other
  // harnesses see File/Open without it.
  struct SisterImportInstalled {
    datafile::SisterModelImport kept = datafile::SisterImport();
    SisterImportInstalled() { sistermodels::InstallSisterModelImport(); }
    ~SisterImportInstalled() { datafile::SisterImport() = kept; }
  } installed;
  const QString previous = Path("previous.rdt");
  model::DataState().CurFileName = previous;
  model::DataState().IsUnsavedData = false;
  const QString input = Path("sister.rdt");
  const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  if (!shared::WriteAll(input, file)) return "the input could not be written";

  const model::DataSet& newData = shared::NewData();
  // The model text tells which image the import reads into.
  sistermodels::SharedCorvelImage().Header.Model[0] = 0;
  sistermodels::SharedPallaxImage().Header.Model[0] = 0;
  int16_t quiet = -1;
  const int16_t opened = datafile::OpenDataFileAt(input, quiet);
  const std::optional<known::KnownInput> seed = known::Find("sister_file", data, size);
  // A known seed opens, with nothing to bring into range.
  if (seed && (opened == 0 || shared::OpenMessages(0) != 1))
    return "the seed " + seed->name + (opened == 0 ? " is refused: " : " opens with a message: ") +
           Texts();
  if (std::string d = shared::VerdictHeld(acceptance::SisterOrEditionAFile(file), opened != 0);
      !d.empty())
    return d;
  if (opened == 0) return shared::RefusalChangedNothing(newData, previous, false);
  shared::MarkSetsChanged();
  if (seed)
    if (std::string failure = SeedReadsItsImage(*seed); !failure.empty()) return failure;
  // A sister model's file is imported under a name of its own, which the
  // next Save asks about; edition A's own file is the current file.
  const QString imported = Path("sister_VendraE.rdt");
  const QString& name = model::DataState().CurFileName;
  if (name != input && name != imported)
    return "the opened data have a name of neither kind: " + name.toStdString();
  if (model::DataState().IsUnsavedData != (name == imported))
    return name == imported ? "imported data do not ask for a name"
                            : "the opened data count as unsaved";
  // The open's correction message, if any, speaks of "this file": edition
  // A's own file is the current file, and a sister model's file is imported
  // by the program that opened it (only Brenlow's import of edition A's file
  // names the file it opened).
  if (std::string d = CorrectionHeadingDifference(Notifier().Texts(), QString()); !d.empty())
    return d;
  if (name == imported)
    if (std::string failure =
            ImportHoldsTheSource(input, file, Notifier().Texts(), seed.has_value());
        !failure.empty())
      return failure;
  if (std::string failure = shared::BuildsAWriteImage(); !failure.empty()) return failure;
  return shared::SavesAndReopens(newData, false);
}

}  // namespace fuzz
