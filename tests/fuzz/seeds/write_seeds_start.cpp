// The first inputs of the sister-model, start-up and picture-by-name corpora.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "datafile/data_set_copies.h"
#include "datafile/dcf_file.h"
#include "datafile/rdt_container.h"
#include "editionb/dcf_file_b.h"
#include "fuzz/common/shared.h"
#include "fuzz/env/environment.h"
#include "fuzz/image/radio_read.h"
#include "fuzz/seeds/bound_seeds.h"
#include "fuzz/start/inputs.h"
#include "model/channel_record_form.h"
#include "model/channel_template.h"
#include "model/new_data.h"
#include "platform/codec.h"
#include "sistermodels/corvel_image.h"
#include "sistermodels/pallax_image.h"
#include "support/sister_payload_builder.h"

namespace fuzz {

namespace {

bool Write(const QDir& folder, const QString& name, const QByteArray& bytes) {
  QFile file(folder.filePath(name));
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray Shipped(const char* relative) {
  QFile file(QStringLiteral(VENDRA_SOURCE_DIR "/resources/") + QLatin1String(relative));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a rich image needs to be one the program can hold: contact references
// within 16 bits, the two ring options 0 or 1, an own code of digits, and no
// member repeated within a zone or scan list.
template <typename Image>
void MakeHoldable(Image& im) {
  for (auto& ch : im.CH) ch.Call_ID %= 10000;
  for (model::OneKeyEntry& k : im.OneKey.OneKeys) k.CallList %= 10000;
  im.Option.MsgRing &= 1;
  im.Option.CallRing &= 1;
  testsupport::SetSisterText(im.Tone5.UncodeTones, sizeof im.Tone5.UncodeTones, "123456");
  for (model::ZoneData& z : im.Zone)
    for (int j = 0; j < model::kZoneMemberCount; ++j) z.CH_Index[j] = static_cast<int16_t>(j * 7);
  for (model::ScanData& l : im.Scan)
    for (int j = 0; j < model::kScanMemberCount; ++j) l.CH_Index[j] = static_cast<int16_t>(j + 3);
}

// Files of each sister model: an empty image and a small rich one, at the
// oldest and the newest version (and Corvel's counted contact list).
void WriteSisterSeeds(const QDir& folder) {
  using testsupport::SetSisterText;
  auto corvel = std::make_unique<sistermodels::CorvelImage>();
  SetSisterText(corvel->Header.Model, 8, "Corvel");
  SetSisterText(corvel->Header.Version, 4, "V102");
  auto pallax = std::make_unique<sistermodels::PallaxImage>();
  SetSisterText(pallax->Header.Model, 8, "Pallax");
  SetSisterText(pallax->Header.Version, 4, "V102");
  auto frame = [](int version, const QByteArray& payload) {
    return datafile::RdtContainer::Frame(QStringLiteral("V%1").arg(version).toLatin1(), payload);
  };
  for (int version : {1231, 1255})
    Write(folder, QStringLiteral("corvel_empty_%1").arg(version),
          frame(version, testsupport::BuildCorvelPayload(*corvel, version)));
  for (int version : {1231, 1238})
    Write(folder, QStringLiteral("pallax_empty_%1").arg(version),
          frame(version, testsupport::BuildPallaxPayload(*pallax, version)));
  testsupport::SisterRichFill fill{.seed = 7, .dmrIdRows = 16};
  testsupport::FillRichCorvelImage(*corvel, fill);
  MakeHoldable(*corvel);
  Write(folder, QStringLiteral("corvel_rich_1255"),
        frame(1255, testsupport::BuildCorvelPayload(*corvel, 1255)));
  fill.countedContacts = true;
  testsupport::FillRichCorvelImage(*corvel, fill);
  MakeHoldable(*corvel);
  Write(folder, QStringLiteral("corvel_counted_1255"),
        frame(1255, testsupport::BuildCorvelPayload(*corvel, 1255)));
  testsupport::FillRichPallaxImage(*pallax, fill);
  MakeHoldable(*pallax);
  Write(folder, QStringLiteral("pallax_rich_1238"),
        frame(1238, testsupport::BuildPallaxPayload(*pallax, 1238)));
}

// The template as each edition stores it: the factory template, or with
// `rich` one whose every field holds an ordinary value other than the
// factory's.
QByteArray StoredTemplate(bool rich = false) {
  model::FactoryDefaultChannel();
  model::CHData t = model::ChannelTemplate();
  if (rich) {
    t.RX_Fre = 145.525;
    t.Dup = 1;
    t.Offset_Fre = 0.6;
    for (int16_t* flag :
         {&t.Power,       &t.WN,          &t.Invert,   &t.OVIE,    &t.OacsuSet, &t.TalkAround,
          &t.Dec_Type,    &t.Enc_Type,    &t.Ptt_ID,   &t.RepLock, &t.SQLCON,   &t.RPGA,
          &t.RPGRCODE_2T, &t.RPGRCODE_5T, &t.DTMFCode, &t.Slot,    &t.TDMA,     &t.TRUNK,
          &t.BS_Mode,     &t.EMG_Key,     &t.Alone,    &t.EMG_Kind})
      *flag = 1;
    t.Type = 0;
    t.Dec_CTCSS = 12;
    t.Dec_DCS = 23;
    t.Enc_CTCSS = 13;
    t.Enc_DCS = 24;
    t.Define_CTCSS = 1000;
    t.Call_ID = 3;
    t.Own_ID = 2;
    t.ScanList = 2;
    t.GroupID = 3;
    t.CC = 7;
    platform::SetFixedText(t.Name, u"Rich template 01");
    t.R2ToneDecGroup = 2;
    t.link_measure = 1;
    t.simplex = 1;
    t.DigiAprsUpDate = 1;
    t.DigiAprsUpNum = 1;
    t.DtmfOwnId = 2;
    t.R5toneOwnId = 3;
    for (size_t k = 0; k < t.ChannelScanListSet.size(); ++k)
      t.ChannelScanListSet[k] = static_cast<uint8_t>(k + 1);
  }
  QByteArray bytes(model::kStoredChannelSize, '\0');
  model::StoreChannelRecord(t, reinterpret_cast<uint8_t*>(bytes.data()));
  return bytes;
}

void WriteStartupSeeds(const QDir& folder) {
  QByteArray brenlowTemplate;
  QByteArray brenlowRich;
  shared::UnderBrenlow([&](const model::DataSet&, const model::ModelGlobals&) {
    brenlowTemplate = StoredTemplate();
    brenlowRich = StoredTemplate(true);
    return std::string();
  });
  const QByteArray vendraTemplate = StoredTemplate();
  const QByteArray vendraRich = StoredTemplate(true);
  const QByteArray mySetup = Shipped("mysetup.ini");
  const QByteArray setting("\x01\x00\x01\x00\x00\x00\x07\x00", 8);
  QByteArray ext(100, '\0');
  ext[0] = ext[2] = 1;
  const QByteArray window =
      "[Settings]\nMainLeft=1200\nMainTop=900\nMainWidth=12000\nMainHeight=9000\n";
  const QByteArray marker = "Rw4Tz9P_8163_Mills_CalibrationKey";
  auto seed = [&folder](const char* name, uint8_t choice, const std::vector<QByteArray>& files) {
    const std::string input = StartupSeed(choice, files);
    Write(folder, QLatin1String(name),
          QByteArray(input.data(), static_cast<qsizetype>(input.size())));
  };
  seed("vendra_every_file", 0x10,
       {vendraTemplate, mySetup, setting, ext, window, Shipped("language/english.ini"), marker});
  seed("vendra_chinese", 0x02,
       {vendraTemplate, mySetup, setting, ext, window, Shipped("language/chinese.ini")});
  seed("brenlow_every_file", 0x19,
       {brenlowTemplate, mySetup, setting, ext, window, Shipped("language/brenlow/english.ini"),
        marker});
  seed("brenlow_traditional", 0x05,
       {brenlowTemplate, mySetup, setting, ext, window, Shipped("language/Tchinese.ini")});
  seed("no_files", 0x00, {});
  // The files after a first run, with the name mode set by hand to a value
  // other than 1, every view-menu word and column flag its own value.
  QByteArray mySetupLater = mySetup;
  mySetupLater.replace("IsFirstRun=1", "IsFirstRun=0").replace("SameName=0", "SameName=2");
  const QByteArray settingLater("\x01\x00\x02\x00\x03\x00\x04\x01", 8);
  QByteArray extLater(100, '\0');
  for (qsizetype i = 0; i < extLater.size(); ++i) extLater[i] = static_cast<char>(i % 7 + 1);
  seed("rich_vendra_after_first_run", 0x00,
       {vendraRich, mySetupLater, settingLater, extLater, window});
  seed("rich_vendra_template", 0x00, {vendraRich});
  seed("rich_brenlow_template", 0x01, {brenlowRich});
  // "mysetup.ini" as a user or another program may leave it: its keys also in
  // other sections and in a second [language] section, quoted values, a key
  // only in another section, comments, other letter case, a key twice, and
  // the factory access text in quotes with blanks.
  const struct {
    const char* name;
    uint8_t choice;
    const char* text;
  } setups[] = {
      {"mysetup_second_section", 0x00,
       "[Other]\r\nIsFirstRun=1\r\nSameName=5\r\n\r\n[language]\r\nIsFirstRun=0\r\n"
       "comPort=ttyUSB1\r\nSameName=2\r\n[Window]\r\nSameName=7\r\n"},
      {"mysetup_quoted", 0x01,
       "[language]\r\nIsFirstRun=\"0\"\r\nSameName='3'\r\ncomPort=\"ttyS0\"\r\n"
       "FactoryAccessText=\" Factory key\"\r\n"},
      {"mysetup_key_elsewhere", 0x00,
       "[language]\r\nIsFirstRun=0\r\ncomPort=\r\n[Other]\r\nSameName=1\r\n"
       "FactoryAccessText=Other\r\n"},
      {"mysetup_language_twice", 0x01,
       "; settings\n[LANGUAGE]\n  isfirstrun = 0 \n# SameName=9\nsamename = 1\nSameName=4\n"
       "[language]\nSameName=6\nIsFirstRun=1\n"},
      {"mysetup_first_run_elsewhere", 0x10, "[language]\rSameName=2\r[Other]\rIsFirstRun=1\r"},
  };
  // Numbers beyond 16 bits, which read as the default (0): just past each
  // end and where the lower 16 bits alone would read 1 and 2; in each
  // edition.
  const struct {
    const char* name;
    const char* text;
  } beyond[] = {
      {"mysetup_beyond_16_bits_just_past",
       "[language]\r\nIsFirstRun=32768\r\nSameName=-32769\r\ncomPort=ttyS0\r\n"},
      {"mysetup_beyond_16_bits_lower_bits_set",
       "[language]\r\nIsFirstRun=65537\r\nSameName=65538\r\ncomPort=ttyS0\r\n"},
      {"mysetup_not_first_run_name_mode_beyond_16_bits",
       "[language]\r\nIsFirstRun=0\r\nSameName=70001\r\ncomPort=ttyS0\r\n"},
  };
  for (const auto& b : beyond)
    for (const uint8_t edition : {uint8_t{0}, uint8_t{1}})
      seed((std::string(b.name) + (edition ? "_b" : "_a")).c_str(), edition,
           {edition ? brenlowTemplate : vendraTemplate, QByteArray(b.text), setting, ext, window,
            Shipped("language/english.ini")});
  // "Setting.ini" of odd length: the lone last byte is no word (0), whatever
  // it holds.
  const QByteArray oddSettings[] = {QByteArray("\x01\x00\x01\x00\x01\x00\x05", 7),
                                    QByteArray("\x07", 1), QByteArray("\x01\x00\xFF", 3)};
  for (const QByteArray& odd : oddSettings)
    for (const uint8_t edition : {uint8_t{0}, uint8_t{1}})
      seed(QStringLiteral("setting_odd_length_%1_%2")
               .arg(odd.size())
               .arg(QLatin1Char(edition ? 'b' : 'a'))
               .toLatin1()
               .constData(),
           edition, {edition ? brenlowTemplate : vendraTemplate, mySetupLater, odd, ext, window});
  for (const auto& s : setups)
    seed(s.name, s.choice,
         {s.choice & 1 ? brenlowTemplate : vendraTemplate, QByteArray(s.text), setting, ext, window,
          Shipped("language/english.ini"),
          std::strcmp(s.name, "mysetup_quoted") == 0 ? QByteArray(" Factory key") : marker});
}

// A data file of the current edition as the program saves it: new data with
// a few channels named; and the same data as the legacy export writes them.
struct SavedFiles {
  QByteArray file;
  QByteArray legacy;
};

SavedFiles SaveSmallCodeplug(const datafile::DcfDescription& forms) {
  model::InitAllData();
  model::DataSet& w = model::Working();
  for (int i = 2; i < 5; ++i) {
    w.Channels[i] = w.Channels[0];
    platform::SetFixedText(w.Channels[i].Name, QStringLiteral("Seed %1").arg(i));
  }
  w.Header.Alert.Tx_Time = 9;
  const QString path = shared::Path("seed.rdt");
  model::DataState().CurFileName = path;
  SavedFiles saved;
  if (datafile::SaveData()) saved.file = shared::ReadAll(path);
  if (datafile::GetCurAllData()) datafile::BuildDcfFile(forms, saved.legacy);
  return saved;
}

// The band default files and last files: each edition's own files, the
// other edition's and the legacy form, with the choice bytes of each road.
void WriteStartFileSeeds(const QDir& bandDefault, const QDir& lastFile) {
  const SavedFiles vendra = SaveSmallCodeplug(datafile::DcfDescriptionEditionA());
  SavedFiles brenlow;
  shared::UnderBrenlow([&](const model::DataSet&, const model::ModelGlobals&) {
    brenlow = SaveSmallCodeplug(editionb::DcfDescriptionB());
    return std::string();
  });
  auto seed = [](const QDir& folder, const char* name, uint8_t choice, const QByteArray& file) {
    Write(folder, QLatin1String(name), QByteArray(1, static_cast<char>(choice)) + file);
  };
  seed(bandDefault, "vendra_startup", 0x00, vendra.file);
  seed(bandDefault, "vendra_new", 0x02, vendra.file);
  seed(bandDefault, "vendra_band_3", 0x14, vendra.file);
  seed(bandDefault, "vendra_legacy", 0x00, vendra.legacy);
  seed(bandDefault, "brenlow_startup", 0x01, brenlow.file);
  seed(bandDefault, "brenlow_band_1", 0x05, brenlow.file);
  seed(bandDefault, "brenlow_cut", 0x03, brenlow.file.left(brenlow.file.size() / 2));
  seed(lastFile, "vendra_own", 0x00, vendra.file);
  seed(lastFile, "vendra_legacy", 0x02, vendra.legacy);
  seed(lastFile, "brenlow_own", 0x01, brenlow.file);
  seed(lastFile, "brenlow_legacy", 0x03, brenlow.legacy);
  seed(lastFile, "brenlow_opens_vendra", 0x01, vendra.file);
  seed(lastFile, "vendra_cut", 0x00, vendra.file.left(vendra.file.size() - 7));
}

void WritePictureSeeds(const QDir& folder) {
  QImage image(40, 30, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 6, y * 8, 200 - x));
  const struct {
    char name;
    const char* format;
  } kinds[] = {{0, "BMP"}, {1, "JPG"}, {2, "PNG"}, {3, "BMP"}};
  for (const auto& k : kinds) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (image.save(&buffer, k.format))
      Write(folder, QStringLiteral("picture_%1_%2").arg(int(k.name)).arg(QLatin1String(k.format)),
            QByteArray(1, k.name) + buffer.data());
  }
}

}  // namespace

// "Default.ini" files with every field of the start-up check's template table
// at its lowest stated value, its highest and one past it
// (fuzz_targets_start.cpp).
std::vector<std::pair<std::string, QByteArray>> TemplateBoundaryFiles(const QByteArray& factory,
                                                                      bool brenlow);

namespace {

// The start-up's files at the ends of what the check reads of them: the
// template's fields, the settings' 16-bit numbers, "Init.EXT" one byte
// short, the main window at the edge of the screen's room and one pixel past
// it (a top of 606 twips rounds half a pixel up), the ports "mysetup.ini"
// may name, a locale of no language of the program.
void WriteStartupBoundarySeeds(const QDir& folder) {
  QByteArray templates[2];
  std::vector<std::pair<std::string, QByteArray>> levels[2];
  shared::UnderBrenlow([&](const model::DataSet&, const model::ModelGlobals&) {
    templates[1] = StoredTemplate();
    levels[1] = TemplateBoundaryFiles(templates[1], true);
    return std::string();
  });
  templates[0] = StoredTemplate();
  levels[0] = TemplateBoundaryFiles(templates[0], false);
  const auto seed = [&folder](const QString& name, uint8_t choice,
                              const std::vector<QByteArray>& files) {
    const std::string input = StartupSeed(choice, files);
    Write(folder, name, QByteArray(input.data(), static_cast<qsizetype>(input.size())));
  };
  for (const uint8_t edition : {uint8_t{0}, uint8_t{1}}) {
    const QString e = QLatin1String(edition ? "b" : "a");
    for (const auto& [level, file] : levels[edition])
      seed(QStringLiteral("bounds_template_%1_%2").arg(QLatin1String(level.c_str()), e), edition,
           {file});
  }
  const QByteArray setting("\x01\x00\x01\x00\x00\x00\x07\x00", 8);
  const auto mySetup = [](const QByteArray& keys) {
    return QByteArray("[language]\r\n") + keys + "\r\n";
  };
  const struct {
    const char* name;
    uint8_t choice;
    const char* keys;
  } setups[] = {
      {"bounds_mysetup_same_name_32767", 0x00, "IsFirstRun=0\r\nSameName=32767\r\ncomPort=ttyS0"},
      {"bounds_mysetup_same_name_minus_32768", 0x01,
       "IsFirstRun=0\r\nSameName=-32768\r\ncomPort=ttyS0"},
      {"bounds_mysetup_first_run_32767", 0x10, "IsFirstRun=32767\r\nSameName=3\r\ncomPort=ttyS0"},
      {"bounds_mysetup_first_run_minus_32768", 0x01,
       "IsFirstRun=-32768\r\nSameName=3\r\ncomPort=ttyS0"},
      {"bounds_port_listed", 0x00, "IsFirstRun=0\r\ncomPort=ttyS0"},
      {"bounds_port_none", 0x01, "IsFirstRun=0\r\ncomPort="},
      {"bounds_port_gone", 0x00, "IsFirstRun=0\r\ncomPort=ttyUSB7"},
      {"bounds_port_device_not_listed", 0x01, "IsFirstRun=0\r\ncomPort=null"},
      {"bounds_locale_of_no_language", 0x06, "IsFirstRun=0\r\ncomPort=ttyS0"},
  };
  for (const auto& s : setups)
    seed(QLatin1String(s.name), s.choice,
         {templates[s.choice & 1], mySetup(s.keys), setting, QByteArray(100, '\x01')});
  // Numbers that are not whole, or no numbers at all, in the name mode (the
  // first run over) and in the first-run flag: halves round to even, an
  // exponent and blanks (kept by quotes) read, a text that is no number takes
  // the default, and a half past the 16 bits is beyond them.
  const struct {
    const char* name;
    const char* keys;
  } numbers[] = {
      {"same_name_2.5", "IsFirstRun=0\r\nSameName=2.5"},
      {"same_name_3.5", "IsFirstRun=0\r\nSameName=3.5"},
      {"same_name_1e2", "IsFirstRun=0\r\nSameName=1e2"},
      {"same_name_blanks_and_tabs", "IsFirstRun=0\r\nSameName=\" \t7 \""},
      {"same_name_5_point", "IsFirstRun=0\r\nSameName=5."},
      {"same_name_point_5e1", "IsFirstRun=0\r\nSameName=.5e1"},
      {"same_name_minus_0", "IsFirstRun=0\r\nSameName=-0"},
      {"same_name_1_comma_5", "IsFirstRun=0\r\nSameName=1,5"},
      {"same_name_1e", "IsFirstRun=0\r\nSameName=1e"},
      {"same_name_0x10", "IsFirstRun=0\r\nSameName=0x10"},
      {"same_name_32767.5", "IsFirstRun=0\r\nSameName=32767.5"},
      {"same_name_minus_32768.5", "IsFirstRun=0\r\nSameName=-32768.5"},
      {"first_run_0.5", "IsFirstRun=0.5\r\nSameName=3"},
      {"first_run_1.5", "IsFirstRun=1.5\r\nSameName=3"},
      {"first_run_minus_0", "IsFirstRun=-0\r\nSameName=3"},
  };
  for (const auto& n : numbers)
    seed(QStringLiteral("bounds_mysetup_%1").arg(QLatin1String(n.name)), 0x00,
         {templates[0], mySetup(QByteArray(n.keys) + "\r\ncomPort=ttyS0"), setting,
          QByteArray(100, '\x01')});
  seed(QStringLiteral("bounds_init_ext_99_bytes"), 0x00,
       {templates[0], mySetup("IsFirstRun=0\r\ncomPort=ttyS0"), setting, QByteArray(99, '\x01')});
  // "Default.ini" one byte short of a stored channel: the factory template.
  seed(QStringLiteral("bounds_template_one_byte_short"), 0x01,
       {templates[1].left(templates[1].size() - 1)});
  // The factory marker holds its first 128 bytes: an access text of 128
  // characters matches a marker of them, one of 129 matches none.
  for (const int length : {128, 129}) {
    const QByteArray access(length, 'k');
    seed(QStringLiteral("bounds_factory_access_text_%1").arg(length), 0x00,
         {templates[0], mySetup("IsFirstRun=0\r\ncomPort=ttyS0\r\nFactoryAccessText=" + access),
          setting, QByteArray(100, '\0'), QByteArray("[Settings]\n"),
          Shipped("language/english.ini"), access + "\r\n"});
  }
  // The room for the window on a screen of 1280 x 1000 is 1264 x 952 and its
  // frame 8 pixels at the sides and 40 above: 100 + 1164 + 16 = 1280 pixels
  // across (1500 and 17460 twips at 96 a inch), 51 + 901 + 48 = 1000 down
  // (606 and 10812 twips at 120).
  const struct {
    const char* name;
    uint8_t choice;
    const char* geometry;
  } windows[] = {
      {"bounds_window_at_the_room_edge", 0x00,
       "MainLeft=1500\nMainTop=606\nMainWidth=17460\nMainHeight=10812\n"},
      {"bounds_window_one_pixel_past_the_room_edge", 0x01,
       "MainLeft=1500\nMainTop=606\nMainWidth=17475\nMainHeight=10824\n"},
      {"bounds_window_without_a_height", 0x00, "MainLeft=1500\nMainTop=606\nMainWidth=17460\n"},
      // Numbers that are not whole read by the number rule (605.5 rounds to
      // 606); a width that is no number is missing.
      {"bounds_window_numbers_not_whole", 0x00,
       "MainLeft=1.5e3\nMainTop=605.5\nMainWidth=17460.4\nMainHeight= 10812 \n"},
      {"bounds_window_width_no_number", 0x01,
       "MainLeft=1500\nMainTop=606\nMainWidth=174x60\nMainHeight=10812\n"},
      // Halves of twips that round to the even neighbour on the near side of
      // a pixel's middle and away from zero on its far side (15 twips a
      // pixel across: 1522 and 14992 lie below 101.5 and 999.5 pixels, 1523
      // and 14993 above); down, 12 twips a pixel, no half twip crosses one.
      {"bounds_window_left_half_to_even", 0x00,
       "MainLeft=1522.5\nMainTop=606\nMainWidth=14985\nMainHeight=10812\n"},
      {"bounds_window_width_half_to_even", 0x01,
       "MainLeft=1500\nMainTop=606.5\nMainWidth=14992.5\nMainHeight=10812\n"},
  };
  for (const auto& w : windows)
    seed(QLatin1String(w.name), w.choice,
         {templates[w.choice & 1], mySetup("IsFirstRun=0\r\ncomPort=ttyS0"), setting,
          QByteArray(100, '\0'), QByteArray("[Settings]\n") + w.geometry});
}

}  // namespace

void WriteStartBoundarySeeds(const QDir& root) {
  WriteStartupBoundarySeeds(QDir(root.filePath(QStringLiteral("startup_files"))));
  // A change to the last band the program knows (bits 3 to 7 of the choice:
  // 1 + 11), in each edition, with each edition's own file.
  const SavedFiles vendra = SaveSmallCodeplug(datafile::DcfDescriptionEditionA());
  SavedFiles brenlow;
  shared::UnderBrenlow([&](const model::DataSet&, const model::ModelGlobals&) {
    brenlow = SaveSmallCodeplug(editionb::DcfDescriptionB());
    return std::string();
  });
  const QDir bandDefault(root.filePath(QStringLiteral("band_default_file")));
  Write(bandDefault, QStringLiteral("bounds_band_change_to_12_a"),
        QByteArray(1, static_cast<char>(0x5C)) + vendra.file);
  Write(bandDefault, QStringLiteral("bounds_band_change_to_12_b"),
        QByteArray(1, static_cast<char>(0x5D)) + brenlow.file);
  // Each edition's own file short of its whole container, read at the
  // start-up: its trailing tag missing one byte, half of it, all of it, and
  // the last byte of the payload too. Refused whole, the built-in defaults stay.
  for (const int cut : {1, 3, 5, 6}) {
    Write(bandDefault, QStringLiteral("bounds_cut_by_%1_a").arg(cut),
          QByteArray(1, '\0') + vendra.file.chopped(cut));
    Write(bandDefault, QStringLiteral("bounds_cut_by_%1_b").arg(cut),
          QByteArray(1, '\1') + brenlow.file.chopped(cut));
  }
  // The last file at the bounds of its form's fields (bound_seeds.h): the
  // oldest version at its fields' first values, the newest at their last and
  // one past them, the legacy file's older form at its first values and its
  // newer form at its last; each opened by either edition (bit 0), a legacy
  // file under its own extension (bit 1).
  const QDir lastFile(root.filePath(QStringLiteral("last_file")));
  const QStringList chosen = {
      QStringLiteral("bounds_a_v1231_first.rdt"), QStringLiteral("bounds_a_v1243_last.rdt"),
      QStringLiteral("bounds_a_v1243_past.rdt"), QStringLiteral("bounds_a_legacy_older_first.dcf"),
      QStringLiteral("bounds_a_legacy_last.dcf")};
  for (const auto& [name, bytes] : bounds::Seeds("open_data_file")) {
    if (!chosen.contains(name)) continue;
    const bool legacy = name.endsWith(QStringLiteral(".dcf"));
    for (const uint8_t edition : {uint8_t{0}, uint8_t{1}})
      Write(lastFile,
            name.left(name.size() - 4) +
                (edition ? QStringLiteral("_under_b") : QStringLiteral("_under_a")),
            QByteArray(1, static_cast<char>(edition | (legacy ? 2 : 0))) + bytes);
  }
  shared::StartFromNewData();
}

void WriteStartSeeds(const QDir& root) {
  auto folder = [&root](const char* name) { return QDir(root.filePath(QLatin1String(name))); };
  WriteSisterSeeds(folder("sister_file"));
  WriteStartupSeeds(folder("startup_files"));
  WritePictureSeeds(folder("picture_by_name"));
  WriteStartFileSeeds(folder("band_default_file"), folder("last_file"));
  // A sister model's file as the last file: imported at start-up.
  Write(folder("last_file"), QStringLiteral("vendra_sister"),
        QByteArray(1, '\0') +
            shared::ReadAll(folder("sister_file").filePath(QStringLiteral("corvel_rich_1255"))));
}

}  // namespace fuzz
