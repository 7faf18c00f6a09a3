// The seeds of the known data sets, written from the sets (known_inputs.h):
// data files of every version, the counted legacy files, the radio's image and
// the sister models' files.
#include "fuzz/seeds/known_seeds.h"

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "datafile/dcf_file.h"
#include "datafile/file_data.h"
#include "datafile/legacy_file.h"
#include "datafile/payload_fields.h"
#include "datafile/payload_writer.h"
#include "datafile/rdt_container.h"
#include "editionb/dcf_file_b.h"
#include "editionb/payload_writer_b.h"
#include "fuzz/data/known_inputs.h"
#include "fuzz/env/brenlow.h"
#include "fuzz/env/environment.h"
#include "fuzz/image/radio_read.h"
#include "image/comm_data.h"
#include "image/memory_map.h"
#include "image/whole_image.h"
#include "sistermodels/sister_fields.h"
#include "support/sister_payload_builder.h"

namespace fuzz::known {

// --- Writing the seeds ----------------------------------------------------------

namespace {

QByteArray DataFile(std::string_view set, int version) {
  auto data = std::make_unique<model::DataSet>(Data(set));
  datafile::FileData payload;
  const QByteArray tag = QStringLiteral("V%1").arg(version).toLatin1();
  if (IsBrenlowSet(set)) {
    BrenlowScope brenlow;
    if (!editionb::BuildPayloadOfVersion(*data, payload, version == 1230 ? 1231 : version,
                                         version == 1230))
      return {};
  } else if (!datafile::BuildPayloadOfVersion(*data, payload, {version, false})) {
    return {};
  }
  return datafile::RdtContainer::Frame(tag, payload.Bytes());
}

QByteArray CountedFile(std::string_view set) {
  const bool brenlow = IsBrenlowSet(set);
  std::optional<BrenlowScope> scope;
  if (brenlow) scope.emplace();
  // The writer writes the file-image set.
  model::DataSet& image = model::FileImage();
  auto kept = std::make_unique<model::DataSet>(image);
  image = Data(set);
  QByteArray file;
  if (!datafile::BuildDcfFile(
          brenlow ? editionb::DcfDescriptionB() : datafile::DcfDescriptionEditionA(), file))
    file.clear();
  image = *kept;
  SetsChanged() = true;
  return file;
}

// Edition A's counted legacy file in its older forms: scan lists that number
// the priority channels one lower, group lists of the old form, both contact
// lists as rows. Written by the test's own legacy writer, not the exporter.
QByteArray OlderCountedFile(std::string_view set) {
  const std::unique_ptr<model::DataSet> data = OlderLegacyData(set);
  model::OptionData& o = data->Header.Option;
  o.DcfScanNumbering = o.DcfGroupList332 = o.DcfContactsPacked = o.DcfIdListPacked = 0;
  for (model::ScanData& scan : data->ScanLists) {
    model::ScanSetData& s = scan.ScanSet;
    if (s.Scn_PriorityCH1 > 0) --s.Scn_PriorityCH1;
    if (s.Scn_PriorityCH2 > 0) --s.Scn_PriorityCH2;
  }
  return datafiletest::LegacyFile::Counted(*data);
}

// Moves the contacts of the image a write built (which packs them to the
// front, in their order) back to the set's positions `used`, the references
// to them following: channels, receive group lists and one-touch calls.
// Every reference of the set names a contact in use, so each names a packed
// position here.
void UnpackContacts(const std::vector<int32_t>& used) {
  using namespace image;
  const auto count = static_cast<int32_t>(used.size());
  uint8_t* m = CommData();
  for (int32_t k = count - 1; k >= 0; --k) {
    if (used[static_cast<size_t>(k)] == k) continue;
    std::memcpy(m + ContactAddress(used[static_cast<size_t>(k)]), m + ContactAddress(k),
                kContactSize);
    std::memset(m + ContactAddress(k), 0, kContactSize);
  }
  for (int32_t p = 0; p < kContactCount; ++p) {
    WriteLE32(kContactDirectory + kContactDirectoryEntrySize * p, UINT32_MAX);
    m[kContactBitmap + p / 8] |= static_cast<uint8_t>(1 << (p % 8));
  }
  for (const int32_t p : used) {
    WriteLE32(kContactDirectory + kContactDirectoryEntrySize * p, static_cast<uint32_t>(p));
    m[kContactBitmap + p / 8] &= static_cast<uint8_t>(~(1 << (p % 8)));
  }
  const auto repoint = [&used, count](int32_t address) {
    const uint32_t k = ReadLE32(address);
    if (k < static_cast<uint32_t>(count))
      WriteLE32(address, static_cast<uint32_t>(used[static_cast<size_t>(k)]));
  };
  for (int32_t n = 0; n < kChannelRecordCount; ++n)
    if ((n >= kChannelCount || BitmapBit(kChannelBitmap, n)) && m[ChannelAddress(n) + 23] < 0x7F)
      repoint(ChannelAddress(n) + 20);
  for (int32_t g = 0; g < kGroupListCount; ++g) {
    if (!BitmapBit(kGroupListBitmap, g)) continue;
    for (int32_t j = 0; j < 64; ++j) {
      const int32_t at = kGroupListBase + kGroupListStride * g + 4 * j;
      if (ReadLE32(at) >= static_cast<uint32_t>(kContactCount)) break;
      repoint(at);
    }
  }
  for (size_t i = 0; i < model::OneKeyData{}.OneKeys.size(); ++i) {
    const int32_t key = kOneTouchKeys + 0x500 + 48 * static_cast<int32_t>(i);
    if (m[key + 2] == 1) repoint(key + 4);
  }
}

// The radio-read input of a set: the image a write builds of it, laid out as
// the radio holds it (UnpackContacts), as far as a read of both parts takes
// it, with the set's band.
QByteArray RadioImage(std::string_view set) {
  const bool brenlow = IsBrenlowSet(set);
  std::optional<BrenlowScope> scope;
  if (brenlow) scope.emplace();
  model::DataSet& w = model::Working();
  auto kept = std::make_unique<model::DataSet>(w);
  w = Data(set);
  std::vector<int32_t> used;
  for (int32_t p = 0; p < model::kContactCount; ++p)
    if (w.Contacts[static_cast<size_t>(p)].Valid > 0) used.push_back(p);
  const auto band = static_cast<uint8_t>(w.Header.Band);
  image::ClearCommData();
  image::State().TransferSelection[image::kSelDigitalContactList] = 1;
  image::State().TransferSelection[image::kSelOtherData] = 1;
  image::BuildCommData();
  std::string input;
  if (image::State().buildOk) {
    UnpackContacts(used);
    input = brenlow ? EncodeImageAsRadioRead(BrenlowImageAreas(), 3, band)
                    : EncodeImageAsRadioRead(3, band);
  }
  image::ClearCommData();
  w = *kept;
  SetsChanged() = true;
  return QByteArray(input.data(), static_cast<qsizetype>(input.size()));
}

void AddSisterFiles(std::vector<std::pair<QString, QByteArray>>& seeds, std::string_view set,
                    int from, int to) {
  const bool corvel = set.starts_with("corvel");
  for (int version = from; version <= to; ++version) {
    const QByteArray payload = corvel ? testsupport::BuildCorvelPayload(CorvelData(set), version)
                                      : testsupport::BuildPallaxPayload(PallaxData(set), version);
    seeds.emplace_back(
        QStringLiteral("rich_%1_v%2.rdt")
            .arg(QLatin1String(set.data(), static_cast<qsizetype>(set.size())))
            .arg(version),
        datafile::RdtContainer::Frame(QStringLiteral("V%1").arg(version).toLatin1(), payload));
  }
}

void AddDataFiles(std::vector<std::pair<QString, QByteArray>>& seeds, std::string_view set,
                  std::initializer_list<int> versions, bool counted) {
  for (int version : versions)
    seeds.emplace_back(QStringLiteral("rich_%1_v%2.rdt")
                           .arg(QLatin1String(set.data(), static_cast<qsizetype>(set.size())))
                           .arg(version),
                       DataFile(set, version));
  if (counted)
    seeds.emplace_back(QStringLiteral("rich_%1_counted.dcf")
                           .arg(QLatin1String(set.data(), static_cast<qsizetype>(set.size()))),
                       CountedFile(set));
}

}  // namespace

std::vector<std::pair<QString, QByteArray>> Seeds(std::string_view target) {
  std::vector<std::pair<QString, QByteArray>> seeds;
  // The sets at the limits of their counted lists ("a3", "b3") in the current
  // form, an older one, the legacy form (edition A's older legacy form too)
  // and as the radio's image.
  if (target == "open_data_file") {
    AddDataFiles(seeds, "a1",
                 {1231, 1232, 1233, 1234, 1235, 1236, 1237, 1238, 1239, 1240, 1241, 1242, 1243},
                 true);
    AddDataFiles(seeds, "a2", {1243}, true);
    AddDataFiles(seeds, "a3", {1231, 1238, 1243}, true);
    AddDataFiles(seeds, "a4", {}, true);
  } else if (target == "dcf_file") {
    AddDataFiles(seeds, "a1", {}, true);
    AddDataFiles(seeds, "a2", {}, true);
    AddDataFiles(seeds, "a3", {}, true);
    AddDataFiles(seeds, "a4", {}, true);
    seeds.emplace_back(QStringLiteral("rich_a1_older.dcf"), OlderCountedFile("a1"));
    seeds.emplace_back(QStringLiteral("rich_a3_older.dcf"), OlderCountedFile("a3"));
  } else if (target == "vendra_import") {
    AddDataFiles(seeds, "a1", {1231, 1234, 1235, 1238, 1240, 1241, 1243}, true);
    AddDataFiles(seeds, "a2", {1243}, true);
    AddDataFiles(seeds, "a3", {1231, 1243}, true);
    AddDataFiles(seeds, "a4", {}, true);
  } else if (target == "radio_read") {
    seeds.emplace_back(QStringLiteral("rich_a3_image"), RadioImage("a3"));
  } else if (target == "radio_read_b") {
    seeds.emplace_back(QStringLiteral("rich_b3_image"), RadioImage("b3"));
  } else if (target == "brenlow_file") {
    // "V1230" is a band's default file only: File/Open refuses it.
    AddDataFiles(
        seeds, "b1",
        {1231, 1232, 1233, 1234, 1235, 1236, 1237, 1238, 1239, 1240, 1241, 1242, 1243, 1244}, true);
    AddDataFiles(seeds, "b2", {1244}, true);
    AddDataFiles(seeds, "b3", {1231, 1235, 1244}, true);
    // Edition A's files opened by Brenlow: older versions too, and the
    // counted file in its older forms (full receive group lists of the old
    // record form among them).
    AddDataFiles(seeds, "a1", {1231, 1238, 1243}, true);
    AddDataFiles(seeds, "a3", {1243}, true);
    seeds.emplace_back(QStringLiteral("rich_a3_older.dcf"), OlderCountedFile("a3"));
  } else if (target == "band_default_file" || target == "last_file") {
    // The program's own files read at start-up, after the byte that chooses
    // the edition and the road. A band's default file (a data file only) is
    // read by the start-up, by File/New after it, or by a change to the
    // file's band (7 for "a2", 5 for "b2"); the last file is a data file
    // named ".rdt" or the legacy export named ".dcf".
    const bool bandDefault = target == "band_default_file";
    const struct {
      const char* set;
      int version;  // 0: the counted legacy file
      uint8_t road;
      const char* name;
    } files[] = {
        {"a1", 1243, 0x00, "startup"},
        {"a1", 1238, 0x02, "new"},
        {"a2", 1243, 0x34, "band"},
        {"b1", 1244, 0x00, "startup"},
        {"b1", 1231, 0x02, "new"},
        {"b2", 1244, 0x24, "band"},
        {"a1", 0, 0x02, "dcf"},
        {"b1", 0, 0x02, "dcf"},
        // The oldest version each edition opens.
        {"a1", 1231, 0x00, "startup"},
        {"b1", 1231, 0x00, "startup"},
        // The sets at the limits of their counted lists.
        {"a3", 1243, 0x00, "startup"},
        {"a3", 0, 0x02, "dcf"},
        {"b3", 1244, 0x00, "startup"},
        {"b3", 0, 0x02, "dcf"},
    };
    for (const auto& f : files) {
      if (bandDefault ? f.version == 0 : f.road != (f.version == 0 ? 0x02 : 0x00)) continue;
      const QByteArray file = f.version > 0 ? DataFile(f.set, f.version) : CountedFile(f.set);
      if (file.isEmpty()) continue;
      const auto choice = static_cast<char>(f.road | (IsBrenlowSet(f.set) ? 1 : 0));
      const QString form =
          f.version > 0 ? QStringLiteral("v%1").arg(f.version) : QStringLiteral("counted");
      seeds.emplace_back(
          QStringLiteral("rich_%1_%2_%3").arg(QLatin1String(f.set), form, QLatin1String(f.name)),
          QByteArray(1, choice) + file);
    }
  } else if (target == "sister_file") {
    AddSisterFiles(seeds, "corvel1", sistermodels::kSisterVersionOldest,
                   sistermodels::kCorvelVersionNewest);
    // The counted contact list, of files above 1252.
    AddSisterFiles(seeds, "corvel2", 1253, sistermodels::kCorvelVersionNewest);
    AddSisterFiles(seeds, "pallax1", sistermodels::kSisterVersionOldest,
                   sistermodels::kPallaxVersionNewest);
  }
  std::erase_if(seeds, [](const auto& seed) { return seed.second.isEmpty(); });
  return seeds;
}

}  // namespace fuzz::known
