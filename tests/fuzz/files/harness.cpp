// The harnesses of the data files: File/Open of edition A's files (open_data_file,
// dcf_file), Brenlow's import of them (vendra_import) and its own files
// (brenlow_file), each against the check's own reading of the file.
#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "datafile/dcf_file.h"
#include "datafile/file_version.h"
#include "datafile/payload_fields.h"
#include "datafile/rdt_container.h"
#include "editionb/dcf_file_b.h"
#include "editionb/vendra_import_set.h"
#include "editionb/vendra_readers.h"
#include "editionb/vendra_to_std.h"
#include "fuzz/common/differences.h"
#include "fuzz/common/round_trip.h"
#include "fuzz/common/shared.h"
#include "fuzz/data/known_inputs.h"
#include "fuzz/entries.h"
#include "fuzz/env/brenlow.h"
#include "fuzz/env/environment.h"
#include "fuzz/files/brenlow_open.h"
#include "fuzz/files/data_file_forms.h"
#include "fuzz/files/file_acceptance.h"
#include "fuzz/files/file_layouts.h"
#include "fuzz/files/import_checks.h"
#include "fuzz/files/padding_checks.h"
#include "image/comm_data.h"
#include "image/seams.h"
#include "lists/merge/import_merge.h"
#include "model/data_set.h"
#include "model/edition.h"
#include "model/lang_text.h"
#include "model/model_globals.h"
#include "model/new_data.h"
#include "model/seams.h"
#include "platform/codec.h"
#include "platform/notifier.h"
#include "sistermodels/std_apply.h"
#include "sistermodels/std_tree.h"
#include "sistermodels/std_vocabulary.h"
#include "support/data_set_bytes.h"
#include "support/data_set_fields.h"

namespace fuzz {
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
    auto set = std::make_unique<model::DataSet>(NewData());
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
    const auto* b = reinterpret_cast<const char*>(&NewData());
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
    std::string d = RefusalChangedNothing(NewData(), previous, true, edited.get());
    // The sets are new data but for the edit, byte for byte: taken out, the
    // next start need not copy them again.
    if (d.empty() && oneChannel) {
      putChannel(NewData());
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
  if (std::string d =
          EditionAOpenDifference(file, legacy, model::Working(), NewData(), Notifier().Texts());
      !d.empty())
    return "the opened data differ from the file: " + d + " (the open showed: " + Texts() + ")";
  // The payload's texts go through the text rule of the readers, each one,
  // when nothing was brought into range (a code cut to its digits ends in 0
  // bytes); a legacy file's records are copied whole, but for the texts its
  // reader converts.
  if (Notifier().Texts().isEmpty())
    if (std::string d = OpenedTextPadding(
            model::Working(), NewData(),
            legacy ? &layouts::EditionALegacyFields(file).convertedTexts : nullptr);
        !d.empty())
      return "the opened data store a text otherwise than the readers do: " + d;
  if (std::string failure = BuildsAWriteImage(); !failure.empty()) return failure;
  return SavesAndReopens(NewData(), false);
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
  const model::DataSet& newData = NewData();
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

  // A second import in the process gives what the first gives, whatever an
  // import before it left: the set it leaves holds every field changed.
  testsupport::ChangeEveryField(datafile::DcfDescriptionEditionA(), import);
  Notifier().Clear();
  {
    BrenlowScope brenlow;
    if (!ReadVendraInput(input)) return "the input read once but not twice: " + Texts();
  }
  if (!testsupport::SameBytesButAudio(import, *source))
    return "a read after another import gives another import set: " + Difference(*source, import);
  const std::optional<known::KnownInput> seed = known::Find("vendra_import", data, size);
  return OpenInBrenlow(input, source, seed ? &*seed : nullptr);
}

std::string BrenlowFileInput(const uint8_t* data, size_t size) {
  const QString input = Path("brenlow_input");
  if (!WriteAll(input,
                QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))))
    return "the input could not be written";
  // Edition A's files are read by edition A's readers too, as their source.
  Notifier().Clear();
  const model::DataSet* source = nullptr;
  if (std::string failure = ReadEditionAFile("brenlow_file", input, data, size, source);
      !failure.empty())
    return failure;
  const std::optional<known::KnownInput> seed = known::Find("brenlow_file", data, size);
  return OpenInBrenlow(input, source, seed ? &*seed : nullptr);
}

}  // namespace fuzz
