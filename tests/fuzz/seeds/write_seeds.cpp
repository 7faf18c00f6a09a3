// Writes the first inputs of each fuzz corpus from the program's own writers:
// small data files of several versions and both legacy layouts' counted form
// and the memory image of a small codeplug, for both editions; the seeds of
// the known data sets (known_inputs.h); the sessions and pictures of
// write_seeds_link.cpp. scripts/fuzz.sh runs it for a corpus folder that is
// still empty.
//
//   write_seeds <corpus folder>
//   write_seeds --full <folder> <target>
//   write_seeds --known <corpus folder>
//   write_seeds --bounds <corpus folder>
//
// The second form writes the full-size legacy files a harness reads (about
// 33 MB each, too large to keep in a corpus): the full layout and the
// files of the oldest length, which scripts/fuzz.sh adds to each run. The
// third writes the known data sets' seeds alone, over those a corpus keeps,
// after a change of the program's writers or of the sets. The fourth writes the
// seeds at the bounds of every field, over those a corpus keeps, after a change
// of a layout or a field table: the data files of every layout (bound_seeds.h),
// the radio's memory image, the link replies and the start-up files.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "datafile/data_set_copies.h"
#include "datafile/dcf_file.h"
#include "datafile/file_data.h"
#include "datafile/legacy_file.h"
#include "datafile/payload_fields.h"
#include "datafile/payload_writer.h"
#include "datafile/rdt_container.h"
#include "editionb/dcf_file_b.h"
#include "editionb/legacy_file_b.h"
#include "editionb/payload_writer_b.h"
#include "editionb/stored_forms_b.h"
#include "fuzz/common/shared.h"
#include "fuzz/data/list_sets.h"
#include "fuzz/env/brenlow.h"
#include "fuzz/env/environment.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/image/radio_read.h"
#include "fuzz/lists/inputs.h"
#include "fuzz/seeds/bound_seeds.h"
#include "fuzz/seeds/known_seeds.h"
#include "image/comm_data.h"
#include "image/whole_image.h"
#include "lists/runs/csv_kind_table.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/new_data.h"
#include "platform/codec.h"
#include "support/rich_data_set.h"

namespace fuzz {
// The rich seed of a radio-read corpus, of Brenlow's when its tables are
// given, with the settings `fillSettings` gives (write_seeds_radio.cpp).
void WriteRichRadioSeed(const QDir& folder, const ImageAreaTables* brenlowTables,
                        void (*fillSettings)(model::DataSet&));
// Images holding nothing but DTMF own IDs: every digit in each place of the
// settings' own ID and a byte above 9; of Brenlow's (tables given) the own-ID
// list's entries too (write_seeds_radio.cpp).
void WriteDtmfOwnIdSeeds(const QDir& folder, const ImageAreaTables* brenlowTables);
// Images at the limits of the read: one-touch operations sending the last
// preset and status message and one past each, a channel's contact word
// beyond the data file's form whose lower bytes name a contact in use
// (write_seeds_radio.cpp).
void WriteLimitRadioSeeds(const QDir& folder, const ImageAreaTables* brenlowTables);
// The boundary seeds of the radio, link, picture and start-up corpora, each
// written from its check's own field tables (write_seeds_radio.cpp).
void WriteBoundarySeeds(const QDir& root);
// A radio-read input placed over a cleared image, rewritten in place as one
// placed over the empty radio (write_seeds_radio.cpp).
void RebaseRadioReadFile(const QString& path, bool brenlow);
}  // namespace fuzz

namespace {

bool Write(const QDir& folder, const QString& name, const QByteArray& bytes) {
  QFile file(folder.filePath(name));
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A few records of most lists on top of new data. Channels 1 and 2 stay as
// new data holds them, so that the zone and the scan list, which name them,
// name channels of new data too: the list files exported from these data
// find their members when imported over new data.
void FillSmallCodeplug(model::DataSet& w) {
  using platform::SetFixedText;
  const int16_t id = w.Channels[2].ID;
  w.Channels[2] = w.Channels[1];
  w.Channels[2].ID = id;
  SetFixedText(w.Channels[2].Name, u"CH3");
  w.RadioIds[0].Valid = 1;
  w.RadioIds[0].Code = 1234567;
  SetFixedText(w.RadioIds[0].Name, u"Radio");
  w.Zones[0].Valid = 1;
  w.Zones[0].CHs = 2;
  w.Zones[0].CH_Index[0] = 0;
  w.Zones[0].CH_Index[1] = 1;
  SetFixedText(w.Zones[0].ZoneName, u"Zone");
  w.ScanLists[0].Valid = 1;
  w.ScanLists[0].CHs = 2;
  for (int16_t m = 0; m < 2; ++m) {
    w.ScanLists[0].CH_Index[m] = m;
    w.ScanLists[0].Zone_Index[m] = 0;
  }
  w.AddressBook[0].Valid = 1;
  w.AddressBook[0].Num = 3;
  SetFixedText(w.AddressBook[0].CallID, u"123");
  SetFixedText(w.AddressBook[0].CBName, u"Book");
  for (int i = 0; i < 2; ++i) {
    model::ContactData& c = w.Contacts[i];
    c.Valid = 1;
    c.Call_Type = static_cast<int16_t>(i);
    c.Code = 100 + i;
    SetFixedText(c.Name, u"Contact");
    model::ContactData& d = w.RX_Contacts[i];
    d = c;
    d.Code = 2620001 + i;
    d.MyFriend = static_cast<int16_t>(i == 0);
    d.Call_Type = 0;
    SetFixedText(d.CallSign, u"AB1CD");
  }
  w.PresetSms()[0].Valid = 1;
  SetFixedText(w.PresetSms()[0].Context, u"Hello");
  w.FmChannels[0].Valid = 1;
  w.FmChannels[0].RxFre = 98.5;
  w.GroupLists[0].Valid = 1;
  w.GroupLists[0].G_Count = 1;
  w.GroupLists[0].ContactID[0] = 1;
  SetFixedText(w.GroupLists[0].G_Name, u"Group");
  w.AutoRepFreqs[0] = 0.6;
  w.Tone2Decode[0].Valid = 1;
}

// The settings of the test support's rich data set over the small codeplug:
// every setting with an ordinary value, the 2-tone decode entries, encryption
// keys and auto-repeater offsets filled; each 2-tone decode entry in use with
// two real tones.
void FillRichSettings(model::DataSet& w) {
  const testsupport::DataSetPtr rich = testsupport::RichDataSet(w, 85, 0);
  const model::FileHeader header = w.Header;
  w.Header.Tone5 = rich->Header.Tone5;
  w.Header.DTMF = rich->Header.DTMF;
  w.Header.Tone2 = rich->Header.Tone2;
  w.Header.Alert = rich->Header.Alert;
  w.Header.Alert.AlarmCall.Code = 1234567;
  w.Header.OneKey = rich->Header.OneKey;
  w.ToneTip = rich->ToneTip;
  w.APRS = rich->APRS;
  std::memcpy(w.GpsExampleText, rich->GpsExampleText, sizeof w.GpsExampleText);
  w.AutoRepFreqs = rich->AutoRepFreqs;
  w.EncryptionKeys = rich->EncryptionKeys;
  w.Tone2Decode = rich->Tone2Decode;
  for (size_t i = 0; i < w.Tone2Decode.size(); ++i) {
    model::Tone2DecodeData& e = w.Tone2Decode[i];
    if (e.Valid <= 0) continue;
    e.FirstTone = 1000.0 + 100.0 * static_cast<double>(i);
    e.SecondTone = 1500.0 + 50.0 * static_cast<double>(i);
  }
  w.Header.Option = header.Option;
}

// Edition A's data files of several versions and its counted legacy file, of
// the small codeplug: File/Open's seeds, and those of Brenlow's import of
// edition A's files. The known data sets' seeds come besides (WriteKnownSeeds).
void WriteDataFileSeeds(const QDir& open, const QDir& dcf, const QDir& vendra) {
  model::DataSet& w = model::Working();
  FillSmallCodeplug(w);
  datafile::GetCurAllData();
  for (int version : {1231, 1233, 1234, 1235, 1237, 1238, 1240, 1241, 1242, 1243}) {
    datafile::FileData payload;
    const datafile::PayloadVersion v{version, false};
    if (!datafile::BuildPayloadOfVersion(model::FileImage(), payload, v)) continue;
    const QByteArray tag = QStringLiteral("V%1").arg(version).toLatin1();
    const QByteArray file = datafile::RdtContainer::Frame(tag, payload.Bytes());
    Write(open, QStringLiteral("v%1.rdt").arg(version), file);
    Write(vendra, QStringLiteral("v%1.rdt").arg(version), file);
  }
  datafile::GetCurAllData();
  QByteArray legacy;
  if (datafile::BuildDcfFile(legacy)) {
    Write(open, QStringLiteral("counted.dcf"), legacy);
    Write(dcf, QStringLiteral("counted.dcf"), legacy);
    Write(vendra, QStringLiteral("counted.dcf"), legacy);
  }
}

// Counted legacy files of new data with recordings whose rows the reader must
// move (the file holds a list's rows in use one after the other, each
// numbered with its row), each with audio of its own: one whose first row is
// in use and stays, with the last row of the list, and one of rows next to
// one another, among them one without audio.
void WriteRecordingSeeds(const QDir& open, const QDir& dcf, const QDir& vendra) {
  const std::pair<const char*, std::vector<int>> seeds[] = {
      {"legacy_recordings_moved_to_the_last_row.dcf", {0, 2, 5, model::kRecordingCount - 1}},
      {"legacy_recordings_moved_one_without_audio.dcf", {3, 4, 7}}};
  for (const auto& [name, rows] : seeds) {
    fuzz::StartFromNewData();
    model::DataSet& w = model::Working();
    for (size_t k = 0; k < rows.size(); ++k) {
      const int row = rows[k];
      model::RecordingInfo& r = w.Recordings[static_cast<size_t>(row)];
      r.Valid = 1;
      r.Rec_No = 100 + row;
      r.Rec_Seconds = 3 + static_cast<int32_t>(k);
      r.Rec_Year = 2024;
      r.Rec_Month = static_cast<int16_t>(1 + k);
      r.Rec_Day = static_cast<int16_t>(10 + k);
      r.Rec_Hour = static_cast<int16_t>(k);
      r.Rec_Minute = static_cast<int16_t>(30 + k);
      r.Rec_Dir = static_cast<int16_t>(k % 3);
      r.Rec_CallType = static_cast<int16_t>(k % 2);
      r.Rec_CallID = 3100000 + row;
      model::RecordingAudio& audio = w.RecordingAudios[static_cast<size_t>(row)];
      audio.Loaded = static_cast<int16_t>(k % 2 == 0 ? 1 : 0);
      if (row == 4) continue;
      QByteArray bytes;
      for (int b = 0; b < 24 + 5 * static_cast<int>(k); ++b)
        bytes += static_cast<char>((row * 37 + b * (static_cast<int>(k) + 3)) & 0xFF);
      audio.Audio = bytes;
      r.Rec_Bytes = static_cast<int32_t>(bytes.size());
    }
    datafile::GetCurAllData();
    QByteArray legacy;
    if (!datafile::BuildDcfFile(legacy)) continue;
    for (const QDir* folder : {&open, &dcf, &vendra}) Write(*folder, QLatin1String(name), legacy);
  }
  fuzz::StartFromNewData();
}

// The seeds written from the known data sets (known_inputs.h), named after
// their set and form, into each corpus folder that takes them.
// The seeds at the bounds of every field of every data-file form
// (bound_seeds.h), into each corpus folder that takes them.
void WriteBoundSeeds(const QDir& root) {
  for (const char* target :
       {"open_data_file", "dcf_file", "vendra_import", "brenlow_file", "sister_file"}) {
    const QDir folder(root.filePath(QLatin1String(target)));
    for (const auto& [name, bytes] : fuzz::bounds::Seeds(target)) Write(folder, name, bytes);
  }
}

void WriteKnownSeeds(const QDir& root) {
  for (const char* target :
       {"open_data_file", "dcf_file", "vendra_import", "brenlow_file", "sister_file",
        "band_default_file", "last_file", "radio_read", "radio_read_b"}) {
    const QDir folder(root.filePath(QLatin1String(target)));
    for (const auto& [name, bytes] : fuzz::known::Seeds(target)) Write(folder, name, bytes);
  }
}

void WriteRadioSeeds(const QDir& radio) {
  image::ClearCommData();
  image::State().TransferSelection[image::kSelDigitalContactList] = 1;
  image::State().TransferSelection[image::kSelOtherData] = 1;
  image::BuildCommData();
  const std::string both = fuzz::EncodeImageAsRadioRead(3, 0);
  Write(radio, QStringLiteral("small_codeplug"), QByteArray(both.data(), both.size()));
  const std::string other = fuzz::EncodeImageAsRadioRead(2, 1);
  Write(radio, QStringLiteral("other_data_band1"), QByteArray(other.data(), other.size()));
  fuzz::StartFromNewData();
  fuzz::WriteRichRadioSeed(radio, nullptr, &FillRichSettings);
  fuzz::WriteDtmfOwnIdSeeds(radio, nullptr);
  fuzz::StartFromNewData();
  fuzz::WriteLimitRadioSeeds(radio, nullptr);
}

// Edition A's data file of the small codeplug whose values lie at the edges of
// the forms Brenlow's import reads them in: a channel's 16-bit user tone at
// 32767, a byte setting at 255, a channel name that fills its 16 bytes and
// ends in a double-byte character. An import that reads one of the numbers as
// out of its form's range passes it over; one that cuts the name a character
// short loses its last character.
void WriteFormEdgeSeed(const QDir& vendra) {
  fuzz::StartFromNewData();
  model::DataSet& w = model::Working();
  FillSmallCodeplug(w);
  w.Channels[1].Define_CTCSS = 32767;
  platform::SetFixedText(w.Channels[1].Name, u"Edge\u8FB9\u7F18\u9891\u9053\u540D\u79F0");
  w.Header.Option.PfLongTime = 255;
  datafile::GetCurAllData();
  datafile::FileData payload;
  if (datafile::BuildPayloadOfVersion(model::FileImage(), payload, {1243, false}))
    Write(vendra, QStringLiteral("form_edges_v1243.rdt"),
          datafile::RdtContainer::Frame("V1243", payload.Bytes()));
  fuzz::StartFromNewData();
}

// --- Brenlow's seeds -----------------------------------------------------------

// A small codeplug on Brenlow's new data, with own IDs in use, in the
// file-image set as a save takes it. Under Brenlow's procedures.
void FillSmallCodeplugB() {
  model::InitAllData();
  model::DataSet& w = model::Working();
  FillSmallCodeplug(w);
  for (int i = 0; i < 2; ++i) {
    w.DTMFOwnIds[i].Valid = 1;
    std::memcpy(w.DTMFOwnIds[i].Code, i == 0 ? "101" : "202", 3);
    platform::SetFixedText(w.DTMFOwnIds[i].Name, u"Dtmf");
    w.Tone5OwnIds[i].Valid = 1;
    std::memcpy(w.Tone5OwnIds[i].Code, i == 0 ? "1234567" : "7654321", 7);
    platform::SetFixedText(w.Tone5OwnIds[i].Name, u"FiveTone");
  }
  w.Channels[1].DtmfOwnId = 1;
  w.Channels[1].ChannelScanListSet[0] = 0;
  datafile::GetCurAllData();
}

// Brenlow's data files of every version it reads and its counted legacy
// file, of the small codeplug; the memory image of the codeplug.
void WriteBrenlowSeeds(const QDir& files, const QDir& radio) {
  fuzz::BrenlowScope brenlow;
  FillSmallCodeplugB();
  for (int version = 1230; version <= 1244; ++version) {
    datafile::FileData payload;
    if (!editionb::BuildPayloadOfVersion(model::FileImage(), payload,
                                         version == 1230 ? 1231 : version, version == 1230))
      continue;
    const QByteArray tag = QStringLiteral("V%1").arg(version).toLatin1();
    Write(files, QStringLiteral("v%1.rdt").arg(version),
          datafile::RdtContainer::Frame(tag, payload.Bytes()));
  }
  datafile::GetCurAllData();
  QByteArray legacy;
  if (datafile::BuildDcfFile(editionb::DcfDescriptionB(), legacy))
    Write(files, QStringLiteral("counted.dcf"), legacy);
  FillSmallCodeplugB();

  image::ClearCommData();
  image::State().TransferSelection[image::kSelDigitalContactList] = 1;
  image::State().TransferSelection[image::kSelOtherData] = 1;
  image::BuildCommData();
  const std::string both = fuzz::EncodeImageAsRadioRead(fuzz::BrenlowImageAreas(), 3, 0);
  Write(radio, QStringLiteral("small_codeplug"), QByteArray(both.data(), both.size()));
  fuzz::StartFromBrenlowNewData();
  const fuzz::ImageAreaTables tables = fuzz::BrenlowImageAreas();
  fuzz::WriteRichRadioSeed(radio, &tables, &FillRichSettings);
  fuzz::WriteDtmfOwnIdSeeds(radio, &tables);
  fuzz::StartFromBrenlowNewData();
  fuzz::WriteLimitRadioSeeds(radio, &tables);
  image::ClearCommData();
}

// --- Receive group lists in the per-column layout ----------------------------------

// A line of cells in quotes, as the export writes them.
QByteArray CsvLine(const QList<QByteArray>& cells) {
  QByteArray line;
  for (const QByteArray& cell : cells) {
    if (!line.isEmpty()) line += ',';
    line += '"' + cell + '"';
  }
  return line + "\r\n";
}

// Receive group-list files in the per-column layout, which no export writes:
// a header whose member columns are "Contact1" to "Contact14" (or, but for
// the first, which marks the layout, with a blank before the number) and, as a file of the
// name-and-ID mode holds them, their radio-ID columns; a list whose members fill all 14 columns,
// the first the contact of new data's lists, the rest names the data lack, and a list naming that
// contact in the last column alone. Each over new data with lists naming its records, in the
// edition of `brenlow`.
void WriteGroupListColumnSeeds(const QDir& folder, bool brenlow) {
  std::optional<fuzz::BrenlowScope> scope;
  if (brenlow) scope.emplace();
  const model::DataSet& data =
      fuzz::WithListsNamingRecords(brenlow ? *fuzz::BrenlowNew().data : fuzz::shared::NewData());
  int kind = -1;
  for (int k = 0; k < lists::CsvKinds().Count(); ++k)
    if (lists::CsvKinds().Row(k)->newerLayoutEntries > 0) kind = k;
  if (kind < 0) return;
  const model::ContactData& contact = data.Contacts[0];
  const QByteArray name = platform::ToAnsi(platform::FixedText(contact.Name));
  const QByteArray id = QByteArray::number(contact.Code);
  const QByteArray member = platform::ToAnsi(model::LangText(11516));
  const QByteArray idCaption = ' ' + platform::ToAnsi(model::LangText(20510));
  constexpr int kColumns = 14;
  for (const bool ids : {false, true}) {
    for (const bool blank : {false, true}) {
      QList<QByteArray> header = {platform::ToAnsi(model::LangText(11500)),
                                  platform::ToAnsi(model::LangText(11501))};
      for (int m = 1; m <= kColumns; ++m)
        header << member + (blank && m > 1 ? " " : "") + QByteArray::number(m);
      if (ids)
        for (int m = 1; m <= kColumns; ++m)
          header << member + (blank && m > 1 ? " " : "") + QByteArray::number(m) + idCaption;
      QList<QByteArray> full = {"1", "Group full"};
      QList<QByteArray> last = {"2", "Group last"};
      for (int m = 1; m <= kColumns; ++m) {
        full << (m == 1 ? name : "Absent " + QByteArray::number(m));
        last << (m == kColumns ? name : QByteArray());
      }
      if (ids) {
        for (int m = 1; m <= kColumns; ++m) {
          full << (m == 1 ? id : QByteArray::number(3100000 + m));
          last << (m == kColumns ? id : QByteArray());
        }
      }
      const QByteArray file = CsvLine(header) + CsvLine(full) + CsvLine(last);
      // The radio-ID columns are read in the name-and-frequency mode (bit 4).
      for (const bool sameName : {false, true}) {
        if (sameName && !ids) continue;
        const char choice[] = {static_cast<char>((brenlow ? 1 : 0) | 8 | (sameName ? 16 : 0)),
                               static_cast<char>(kind), '\x03'};
        Write(folder,
              QStringLiteral("group_columns_%1_%2%3%4")
                  .arg(QLatin1String(brenlow ? "b" : "a"), QLatin1String(ids ? "ids" : "names"),
                       QLatin1String(blank ? "_blank" : ""),
                       QLatin1String(sameName ? "_samename" : "")),
              QByteArray(choice, 3) + file);
      }
    }
  }
}

// --- Full-size legacy files ---------------------------------------------------

// A counted file whose header is put into the oldest form, padded to the
// oldest length: the length alone makes the reader take the oldest header.
QByteArray OldestLengthCounted(const QByteArray& counted, const QByteArray& oldHeader, int header) {
  QByteArray file = oldHeader + counted.mid(header);
  file.resize(datafile::kOldestFullFileSize, '\0');
  return file;
}

// Edition A's full-size files (full layout, earliest full layout, a counted
// file of the oldest length) or Brenlow's. A Brenlow full layout with the old
// header is one byte longer than the oldest length, so it is cut to it: the
// reader then stops in the last receive group list.
void WriteFullSizeSeeds(const QDir& folder, bool brenlow) {
  std::optional<fuzz::BrenlowScope> scope;
  if (brenlow) {
    scope.emplace();
    FillSmallCodeplugB();
  } else {
    FillSmallCodeplug(model::Working());
    datafile::GetCurAllData();
  }
  model::DataSet& s = model::FileImage();
  QByteArray counted;
  if (!datafile::BuildDcfFile(
          brenlow ? editionb::DcfDescriptionB() : datafile::DcfDescriptionEditionA(), counted))
    return;
  QByteArray oldHeader(brenlow ? editionb::kStoredOldHeaderSize : datafile::kStoredOldestHeaderSize,
                       '\0');
  if (brenlow)
    editionb::StoreOldHeader(s.Header, reinterpret_cast<uint8_t*>(oldHeader.data()));
  else
    datafile::StoreOldestHeader(s.Header, reinterpret_cast<uint8_t*>(oldHeader.data()));
  const int header = brenlow ? editionb::StoredFormB<model::FileHeader>::kSize
                             : datafile::StoredForm<model::FileHeader>::kSize;
  Write(folder, QStringLiteral("oldest_length_counted.dcf"),
        OldestLengthCounted(counted, oldHeader, header));
  if (brenlow) {
    Write(folder, QStringLiteral("full.dcf"), editionbtest::FullLayoutB(s, false));
    QByteArray earliest = editionbtest::FullLayoutB(s, true);
    earliest.resize(datafile::kOldestFullFileSize);
    Write(folder, QStringLiteral("earliest_full.dcf"), earliest);
  } else {
    // The contact output off in the file: reading a full layout turns it on.
    s.Header.Option.ContactOutSetEn = 0;
    Write(folder, QStringLiteral("full.dcf"), datafiletest::LegacyFile::Full(s, false));
    Write(folder, QStringLiteral("earliest_full.dcf"), datafiletest::LegacyFile::Full(s, true));
  }
}

}  // namespace

namespace fuzz {
// The seeds of the sister-model, start-up and picture-by-name corpora (write_seeds_start.cpp).
void WriteStartSeeds(const QDir& root);
// The seeds of the link's and the picture files' corpora (write_seeds_link.cpp).
void WriteLinkSeeds(const QDir& root);
// Picture files at the limits of the picture checks (write_seeds_link.cpp).
std::vector<std::pair<QString, QByteArray>> PictureLimitSeeds();
// BMP files of every header form (picture_form_seeds.cpp).
std::vector<std::pair<QString, QByteArray>> PictureFormSeeds();
std::vector<std::pair<QString, QByteArray>> RunLengthHeaderSeeds();
// JPEG files of one colour, between 64 and 512 pixels a byte (write_seeds_link.cpp).
std::vector<std::pair<QString, QByteArray>> JpegDensitySeeds();
// The list-import seeds over data with records out of place (write_seeds_lists.cpp).
std::vector<std::pair<std::string, std::string>> ListCaseSeeds();
// The list-import seeds over data whose kept references do not tell their
// records (write_seeds_lists.cpp).
std::vector<std::pair<std::string, std::string>> ListKeptReferenceSeeds();
// DMR ID files with a line of more than 10000 characters; duplicate names
// longer than their field, and a report channel's channel renamed or made
// analogue (write_seeds_lists.cpp).
std::vector<std::pair<std::string, std::string>> DmrIdLongLineSeeds();
std::vector<std::pair<std::string, std::string>> UniqueNameAndReportChannelSeeds();
// Every list's columns at their boundaries, by the check's column table, and
// kept references at theirs (write_seeds_lists.cpp).
std::vector<std::pair<std::string, std::string>> ListBoundarySeeds();
std::vector<std::pair<std::string, std::string>> ListKeptBoundSeeds();
std::vector<std::pair<std::string, std::string>> ListResetSeeds();
std::vector<std::pair<std::string, std::string>> ListLoneCrSeeds();
// The list-import seeds whose closing lines could read alike (write_seeds_lists.cpp).
std::vector<std::pair<std::string, std::string>> ClosingLineSeeds();
// List sets whose files replace one another, refused beside imported whole
// and missing, and a run whose lines pass the box's cut (write_seeds_lists.cpp).
std::vector<std::pair<std::string, std::string>> RunEndSeeds();
// Scan lists' priority channels that are members, channels beside the
// members, fallbacks and members left in no zone (write_seeds_lists.cpp).
std::vector<std::pair<std::string, std::string>> PriorityChannelSeeds();
// Settings at the ends of their windows' lists (write_seeds_settings.cpp).
std::vector<std::pair<std::string, std::string>> SettingWindowSeeds();
// Files that stop at their first row; duplicate names
// whose variant a later row or a record before the run bears
// (write_seeds_lists.cpp).
std::vector<std::pair<std::string, std::string>> FirstRowStopSeeds();
std::vector<std::pair<std::string, std::string>> UniqueVariantSeeds();
}  // namespace fuzz

namespace {

// The picture files at the limits of the picture checks, into both picture
// corpora; the by-name harness's first byte 0 names the file "picture.bmp".
void WritePictureLimitSeeds(const QDir& root) {
  std::vector<std::pair<QString, QByteArray>> bmps = fuzz::PictureLimitSeeds();
  for (auto& form : fuzz::PictureFormSeeds()) bmps.push_back(std::move(form));
  for (auto& form : fuzz::RunLengthHeaderSeeds()) bmps.push_back(std::move(form));
  for (const auto& [name, bytes] : bmps) {
    Write(QDir(root.filePath(QStringLiteral("picture_file"))), name, bytes);
    Write(QDir(root.filePath(QStringLiteral("picture_by_name"))), name,
          QByteArray(1, '\0') + bytes);
  }
  // The JPEG files under a name ending ".jpg" (first byte 1).
  for (const auto& [name, bytes] : fuzz::JpegDensitySeeds()) {
    Write(QDir(root.filePath(QStringLiteral("picture_file"))), name, bytes);
    Write(QDir(root.filePath(QStringLiteral("picture_by_name"))), name,
          QByteArray(1, '\1') + bytes);
  }
}

// Every list-import seed made from the list rules and cases.
std::vector<std::vector<std::pair<std::string, std::string>>> ListRuleSeedSets() {
  return {fuzz::ListRuleSeeds(),
          fuzz::ListCaseSeeds(),
          fuzz::ListKeptReferenceSeeds(),
          fuzz::DmrIdLongLineSeeds(),
          fuzz::UniqueNameAndReportChannelSeeds(),
          fuzz::ListBoundarySeeds(),
          fuzz::ListKeptBoundSeeds(),
          fuzz::ClosingLineSeeds(),
          fuzz::RunEndSeeds(),
          fuzz::PriorityChannelSeeds(),
          fuzz::ListResetSeeds(),
          fuzz::ListLoneCrSeeds(),
          fuzz::SettingWindowSeeds(),
          fuzz::FirstRowStopSeeds(),
          fuzz::UniqueVariantSeeds()};
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc == 3 && std::string(argv[1]) == "--list-rules") {
    fuzz::SetUpOnce();
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    WriteGroupListColumnSeeds(folder, false);
    WriteGroupListColumnSeeds(folder, true);
    for (const auto& seeds : ListRuleSeedSets())
      for (const auto& [name, bytes] : seeds)
        Write(folder, QString::fromStdString(name),
              QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return 0;
  }
  if (argc == 3 && std::string(argv[1]) == "--picture-limits") {
    WritePictureLimitSeeds(QDir(QString::fromLocal8Bit(argv[2])));
    return 0;
  }
  if (argc >= 3 && (std::string(argv[1]) == "--rebase" || std::string(argv[1]) == "--rebase-b")) {
    fuzz::SetUpOnce();
    for (int i = 2; i < argc; ++i)
      fuzz::RebaseRadioReadFile(QString::fromLocal8Bit(argv[i]),
                                std::string(argv[1]) == "--rebase-b");
    return 0;
  }
  if (argc == 3 && std::string(argv[1]) == "--known") {
    fuzz::SetUpOnce();
    WriteKnownSeeds(QDir(QString::fromLocal8Bit(argv[2])));
    return 0;
  }
  if (argc == 3 && std::string(argv[1]) == "--bounds") {
    fuzz::SetUpOnce();
    const QDir root(QString::fromLocal8Bit(argv[2]));
    for (const fuzz::Target& t : fuzz::Targets()) root.mkpath(QLatin1String(t.name));
    WriteBoundSeeds(root);
    fuzz::WriteBoundarySeeds(root);
    return 0;
  }
  if (argc == 4 && std::string(argv[1]) == "--full") {
    fuzz::SetUpOnce();
    const std::string target = argv[3];
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    folder.mkpath(QStringLiteral("."));
    if (target == "brenlow_file")
      WriteFullSizeSeeds(folder, true);
    else if (target == "dcf_file" || target == "open_data_file" || target == "vendra_import")
      WriteFullSizeSeeds(folder, false);
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr,
                 "usage: write_seeds <corpus folder> | --full <folder> <target> | --known "
                 "<corpus folder> | --list-rules <list_import corpus folder> | "
                 "--picture-limits <corpus folder> | --bounds <corpus folder> | "
                 "--rebase[-b] <radio-read input>...\n");
    return 2;
  }
  fuzz::SetUpOnce();
  const QDir root(QString::fromLocal8Bit(argv[1]));
  for (const fuzz::Target& t : fuzz::Targets()) root.mkpath(QLatin1String(t.name));
  auto folder = [&root](const char* name) { return QDir(root.filePath(QLatin1String(name))); };
  WriteDataFileSeeds(folder("open_data_file"), folder("dcf_file"), folder("vendra_import"));
  WriteRadioSeeds(folder("radio_read"));
  // Exports of the small codeplug the data-file seeds left in the working set.
  const std::vector<std::string> lists = fuzz::ListImportSeeds();
  for (size_t i = 0; i < lists.size(); ++i)
    Write(folder("list_import"), QStringLiteral("seed%1").arg(i, 2, 10, QLatin1Char('0')),
          QByteArray(lists[i].data(), static_cast<qsizetype>(lists[i].size())));
  WriteGroupListColumnSeeds(folder("list_import"), false);
  WriteGroupListColumnSeeds(folder("list_import"), true);
  for (const auto& seeds : ListRuleSeedSets())
    for (const auto& [name, bytes] : seeds)
      Write(folder("list_import"), QString::fromStdString(name),
            QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  WriteRecordingSeeds(folder("open_data_file"), folder("dcf_file"), folder("vendra_import"));
  WriteFormEdgeSeed(folder("vendra_import"));
  WriteBrenlowSeeds(folder("brenlow_file"), folder("radio_read_b"));
  fuzz::WriteStartSeeds(root);
  WriteKnownSeeds(root);
  WriteBoundSeeds(root);
  fuzz::WriteLinkSeeds(root);
  WritePictureLimitSeeds(root);
  fuzz::WriteBoundarySeeds(root);
  return 0;
}
