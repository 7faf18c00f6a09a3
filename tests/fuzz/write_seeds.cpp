// Writes the first inputs of each fuzz corpus from the program's own writers:
// small data files of several versions and both legacy layouts' counted form,
// the memory image of a small codeplug, and replies of every form, for both
// editions. scripts/fuzz.sh runs it for a corpus folder that is still empty.
//
//   write_seeds <corpus folder>
//   write_seeds --full <folder> <target>
//
// The second form writes the full-size legacy files a harness reads (about
// 33 MB each, too large to keep in a corpus): the full layout and the
// files of the oldest length, which scripts/fuzz.sh adds to each run.

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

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
#include "fuzz/fuzz_support.h"
#include "fuzz/fuzz_targets.h"
#include "image/comm_data.h"
#include "image/whole_image.h"
#include "link/boot_picture.h"
#include "link/protocol.h"
#include "link/recordings.h"
#include "model/data_set.h"
#include "model/new_data.h"
#include "platform/codec.h"

namespace {

bool Write(const QDir& folder, const QString& name, const QByteArray& bytes) {
  QFile file(folder.filePath(name));
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A few records of most lists on top of new data.
void FillSmallCodeplug(model::DataSet& w) {
  using platform::SetFixedText;
  for (int i = 0; i < 3; ++i) {
    w.Channels[i].Valid = 1;
    SetFixedText(w.Channels[i].Name, QStringLiteral("CH%1").arg(i + 1));
  }
  w.RadioIds[0].Valid = 1;
  w.RadioIds[0].Code = 1234567;
  SetFixedText(w.RadioIds[0].Name, u"Radio");
  w.Zones[0].Valid = 1;
  w.Zones[0].CHs = 2;
  w.Zones[0].CH_Index[0] = 0;
  w.Zones[0].CH_Index[1] = 1;
  SetFixedText(w.Zones[0].ZoneName, u"Zone");
  w.ScanLists[0].Valid = 1;
  w.ScanLists[0].CHs = 1;
  w.ScanLists[0].CH_Index[0] = 0;
  w.ScanLists[0].Zone_Index[0] = 0;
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

// Edition A's data files of several versions and its counted legacy file:
// File/Open's seeds, and those of Brenlow's import of edition A's files.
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

void WriteRadioSeeds(const QDir& radio) {
  image::ClearCommData();
  image::State().TransferSelection[image::kSelDigitalContactList] = 1;
  image::State().TransferSelection[image::kSelOtherData] = 1;
  image::BuildCommData();
  const std::string both = fuzz::EncodeImageAsRadioRead(3, 0);
  Write(radio, QStringLiteral("small_codeplug"), QByteArray(both.data(), both.size()));
  const std::string other = fuzz::EncodeImageAsRadioRead(2, 1);
  Write(radio, QStringLiteral("other_data_band1"), QByteArray(other.data(), other.size()));
}

void WriteReplySeeds(const QDir& replies, const char* modelWord = "VendraE") {
  // Session header: kind, step, reply length index, resends, block (2 bytes);
  // then replies as a length byte and the bytes.
  auto input = [](std::initializer_list<uint8_t> head, std::initializer_list<QByteArray> list) {
    QByteArray out;
    for (uint8_t b : head) out += static_cast<char>(b);
    for (const QByteArray& r : list) out += static_cast<char>(r.size()) + r;
    return out;
  };
  QByteArray handshake(2, '\0');
  handshake += static_cast<char>(radiolink::kAck);
  QByteArray identity(16, '\0');
  identity[0] = 'I';
  identity.replace(1, 7, QByteArray(modelWord).leftJustified(7, '\0'));
  identity.replace(9, 4, "V102");
  identity[15] = static_cast<char>(radiolink::kAck);
  const auto blockReply = [](int32_t address) {
    QByteArray r = radiolink::ReadFrame(address);
    r[0] = static_cast<char>(radiolink::kWriteCommand);
    r.append(QByteArray(16, '\xFF'));
    const auto bytes = radiolink::Bytes(r);
    r.append(static_cast<char>(radiolink::ByteSum8(bytes, 1, static_cast<int>(r.size()) - 1)));
    r.append(static_cast<char>(radiolink::kAck));
    return r;
  };
  const QByteArray block = blockReply(0x2FA0020);
  const QByteArray ack(1, static_cast<char>(radiolink::kAck));
  Write(replies, QStringLiteral("handshake"), input({1, 1, 1, 0, 0, 0}, {handshake}));
  Write(replies, QStringLiteral("identity"), input({1, 2, 2, 0, 0, 0}, {identity}));
  Write(replies, QStringLiteral("password_block"), input({1, 3, 3, 0, 0x2F, 0xA2}, {block}));
  Write(replies, QStringLiteral("block_in_pieces"),
        input({3, 3, 3, 0, 0x2F, 0xA2}, {block.left(10), block.mid(10)}));
  Write(replies, QStringLiteral("ack_write"), input({2, 4, 0, 0, 0, 0}, {ack, ack}));
  Write(replies, QStringLiteral("nothing"), input({1, 1, 1, 2, 0, 0}, {QByteArray()}));

  // The recording sessions: the count and info replies of a list read, audio
  // blocks of an audio read, and the answers of the playback exchanges.
  const QByteArray count = QByteArray::fromHex("580000000206");
  QByteArray info(34, '\0');
  info[0] = 'V';
  info[12] = 0x01;  // 256 bytes
  info.replace(25, 4, QByteArray::fromHex("00123456"));
  info[33] = static_cast<char>(radiolink::kAck);
  const auto audio = [](int32_t offset) {
    QByteArray r = radiolink::RecordAudioQueryFrame(0, offset) + QByteArray(16, '\x5A');
    r.append(static_cast<char>(radiolink::ByteSum8(radiolink::Bytes(r), 1, 25)));
    r.append(static_cast<char>(radiolink::kAck));
    return r;
  };
  Write(replies, QStringLiteral("recording_count"), input({4, 5, 0, 0, 0, 0}, {count, ack}));
  Write(replies, QStringLiteral("recording_info"), input({4, 5, 0, 0, 0, 0x11}, {info, info}));
  Write(replies, QStringLiteral("recording_list_from_identity"),
        input({4, 2, 0, 0, 0, 0}, {identity, count, info, info, ack}));
  Write(replies, QStringLiteral("recording_audio"),
        input({5, 3, 0, 0, 0, 40}, {audio(0), audio(16), audio(32), ack}));
  Write(replies, QStringLiteral("playback_mode"), input({6, 0, 0, 0, 0, 0}, {handshake}));
  Write(replies, QStringLiteral("playback_end"), input({6, 0, 0, 0, 0, 0x10}, {handshake}));
  Write(replies, QStringLiteral("play_stop_then_play"), input({6, 0, 0, 0, 2, 0x09}, {ack, ack}));
  // Picture sessions: the block at offset 16 read (block number 2 gives it),
  // and the blocks of a write acknowledged.
  Write(replies, QStringLiteral("picture_block"),
        input({7, 3, 3, 0, 0, 2}, {blockReply(image::kBootPicture + 16)}));
  Write(replies, QStringLiteral("picture_write_ack"), input({8, 3, 0, 0, 0, 2}, {ack, ack, ack}));
}

void WritePictureSeeds(const QDir& pictures) {
  QByteArray bin(radiolink::kPictureBytes, '\0');
  for (int i = 0; i < bin.size(); ++i) bin[i] = static_cast<char>(i * 7 + i / 256);
  Write(pictures, QStringLiteral("picture.bin"), bin);
  Write(pictures, QStringLiteral("longer.bin"), bin + "tail");
  Write(pictures, QStringLiteral("short.bin"), bin.left(100));
  QImage image(24, 16, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 10, y * 15, 128));
  for (const char* format : {"BMP", "JPG"}) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (image.save(&buffer, format))
      Write(pictures, QStringLiteral("picture.") + QString::fromLatin1(format).toLower(),
            buffer.data());
  }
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
// file; the memory image of the codeplug; the replies, with Brenlow's
// identity.
void WriteBrenlowSeeds(const QDir& files, const QDir& radio, const QDir& replies) {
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

  image::ClearCommData();
  image::State().TransferSelection[image::kSelDigitalContactList] = 1;
  image::State().TransferSelection[image::kSelOtherData] = 1;
  image::BuildCommData();
  const std::string both = fuzz::EncodeImageAsRadioRead(fuzz::BrenlowImageAreas(), 3, 0);
  Write(radio, QStringLiteral("small_codeplug"), QByteArray(both.data(), both.size()));
  image::ClearCommData();
  WriteReplySeeds(replies, "Brenla");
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
    Write(folder, QStringLiteral("full.dcf"), datafiletest::LegacyFile::Full(s, false));
    Write(folder, QStringLiteral("earliest_full.dcf"), datafiletest::LegacyFile::Full(s, true));
  }
}

}  // namespace

namespace fuzz {
// The seeds of the sister-model, start-up and picture-by-name corpora (write_seeds_start.cpp).
void WriteStartSeeds(const QDir& root);
}  // namespace fuzz

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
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
    std::fprintf(stderr, "usage: write_seeds <corpus folder> | --full <folder> <target>\n");
    return 2;
  }
  fuzz::SetUpOnce();
  const QDir root(QString::fromLocal8Bit(argv[1]));
  for (const fuzz::Target& t : fuzz::Targets()) root.mkpath(QLatin1String(t.name));
  auto folder = [&root](const char* name) { return QDir(root.filePath(QLatin1String(name))); };
  WriteDataFileSeeds(folder("open_data_file"), folder("dcf_file"), folder("vendra_import"));
  WriteRadioSeeds(folder("radio_read"));
  WriteReplySeeds(folder("link_replies"));
  WritePictureSeeds(folder("picture_file"));
  // Exports of the small codeplug the data-file seeds left in the working set.
  const std::vector<std::string> lists = fuzz::ListImportSeeds();
  for (size_t i = 0; i < lists.size(); ++i)
    Write(folder("list_import"), QStringLiteral("seed%1").arg(i, 2, 10, QLatin1Char('0')),
          QByteArray(lists[i].data(), static_cast<qsizetype>(lists[i].size())));
  WriteBrenlowSeeds(folder("brenlow_file"), folder("radio_read_b"), folder("link_replies_b"));
  fuzz::WriteStartSeeds(root);
  return 0;
}
