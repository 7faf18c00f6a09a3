// Brenlow's new data: the own-ID lists and the single radio ID after start-up
// and File/New, what the initialisers leave alone, the counts of the own-ID
// lists, and the channel template's edition B fields.
#include "editionb/new_data_b.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "editionb/install.h"
#include "model/band.h"
#include "model/channel_record_form.h"
#include "model/channel_template.h"
#include "model/data_set.h"
#include "model/member_tidy.h"
#include "model/model_globals.h"
#include "model/new_data.h"
#include "model/new_data_fixture.h"
#include "platform/codec.h"
#include "shell/subsystem_hooks.h"

namespace {

using model::CHData;

// Fresh folders (no "Default.ini", no band default file) and edition B's seams.
class BrenlowNewData : public modeltest::NewDataTest {
 protected:
  void SetUp() override {
    NewDataTest::SetUp();
    editionb::Install();
    model::InitModelGlobals();
  }

  static int CountUsed(const auto& table, size_t from) {
    int n = 0;
    for (size_t k = from; k < table.size(); ++k) n += table[k].Valid > 0 ? 1 : 0;
    return n;
  }
  // Values as texts, so that a table of expectations can mix numbers and texts.
  static std::string Text(const auto& field) { return platform::FixedText(field).toStdString(); }
  static std::string N(int value) { return std::to_string(value); }
  static std::array<uint8_t, 8> NoScanList() {
    std::array<uint8_t, 8> none;
    none.fill(255);
    return none;
  }
};

TEST_F(BrenlowNewData, StartUpMakesOneDTMFOwnIdNoFiveToneOwnIdAndOneRadioId) {
  // Left-overs of earlier data: entries in use, codes, names, responses.
  model::DataSet& w = model::Working();
  for (auto& e : w.DTMFOwnIds) {
    e.Valid = 1;
    e.UncodeAck = 2;
    platform::SetFixedText(e.Code, u"987");
    platform::SetFixedText(e.Name, u"Old DTMF");
  }
  for (auto& e : w.Tone5OwnIds) {
    e.Valid = 3;
    e.ToneSet = 4;
    e.ToneLong = 100;
    e.UncodeAck = 1;
    platform::SetFixedText(e.Code, u"1234567");
    platform::SetFixedText(e.Name, u"Old 5-tone");
  }
  for (auto& r : w.RadioIds) {
    r.Valid = 1;
    r.Code = 4242;
    r.CC = 7;
    platform::SetFixedText(r.Name, u"Old radio");
  }
  model::ChannelTemplate().ChannelScanListSet.fill(3);
  model::ChannelTemplate().DtmfOwnId = 9;

  shell::InitCoreData();

  const model::DataSet& f = model::FileImage();
  const struct {
    const char* what;
    std::string got;
    const char* want;
  } expectations[] = {
      {"DTMF own ID 0 in use", N(w.DTMFOwnIds[0].Valid), "1"},
      {"DTMF own ID 0 code", Text(w.DTMFOwnIds[0].Code), "000"},
      {"DTMF own ID 0 name", Text(w.DTMFOwnIds[0].Name), "DTMF 0"},
      {"DTMF own ID 0 keeps its response", N(w.DTMFOwnIds[0].UncodeAck), "2"},
      {"DTMF own IDs 1 to 249 in use", N(CountUsed(w.DTMFOwnIds, 1)), "0"},
      {"a free DTMF own ID keeps its code", Text(w.DTMFOwnIds[249].Code), "987"},
      {"a free DTMF own ID keeps its name", Text(w.DTMFOwnIds[1].Name), "Old DTMF"},
      {"a free DTMF own ID keeps its response", N(w.DTMFOwnIds[1].UncodeAck), "2"},
      {"5-tone own IDs in use", N(CountUsed(w.Tone5OwnIds, 0)), "0"},
      {"a free 5-tone own ID keeps its code", Text(w.Tone5OwnIds[0].Code), "1234567"},
      {"a free 5-tone own ID keeps its standard", N(w.Tone5OwnIds[0].ToneSet), "4"},
      {"a free 5-tone own ID keeps its tone length", N(w.Tone5OwnIds[0].ToneLong), "100"},
      {"a free 5-tone own ID keeps its response", N(w.Tone5OwnIds[0].UncodeAck), "1"},
      {"a free 5-tone own ID keeps its name", Text(w.Tone5OwnIds[249].Name), "Old 5-tone"},
      {"radio ID 0 in use", N(w.RadioIds[0].Valid), "1"},
      {"radio ID 0 number", N(w.RadioIds[0].ID), "1"},
      {"radio ID 0 ID", N(w.RadioIds[0].Code), "1"},
      {"radio ID 0 name", Text(w.RadioIds[0].Name), "Radio 1"},
      {"radio ID 0 keeps its colour code", N(w.RadioIds[0].CC), "7"},
      {"radio IDs 1 to 249 in use", N(CountUsed(w.RadioIds, 1)), "0"},
      {"radio ID 250 number", N(w.RadioIds[249].ID), "250"},
      {"a free radio ID keeps its ID", N(w.RadioIds[1].Code), "4242"},
      {"a free radio ID keeps its name", Text(w.RadioIds[1].Name), "Old radio"},
      {"file-image DTMF own IDs in use", N(editionb::CountFileDTMFOwnIds()), "1"},
      {"file-image 5-tone own IDs in use", N(editionb::CountFile5ToneOwnIds()), "0"},
      {"file-image radio ID 0 name", Text(f.RadioIds[0].Name), "Radio 1"},
  };
  for (const auto& e : expectations) EXPECT_EQ(e.got, e.want) << e.what;
  // A write of new data still needs a zone, and only a zone.
  EXPECT_EQ(model::EmptyListsBeforeWrite(), std::vector<int>{12002});

  // No "Default.ini": the new channels come from the factory template, which
  // names own IDs 0 and no scan list.
  for (int c : {0, 1, model::kVfoAIndex, model::kVfoBIndex}) {
    const CHData& ch = w.Channels[c];
    EXPECT_EQ(ch.Valid, 1) << c;
    EXPECT_EQ(ch.DtmfOwnId, 0) << c;
    EXPECT_EQ(ch.R5toneOwnId, 0) << c;
    EXPECT_EQ(ch.ChannelScanListSet, NoScanList()) << c;
    EXPECT_EQ(ch.ScanList, 255) << c;
  }
}

TEST_F(BrenlowNewData, TheGeneralSettingsTakeEditionBsDefaults) {
  // Left-overs of earlier data in every member edition B adds or changes.
  model::DataSet& w = model::Working();
  model::OptionData& o = w.Header.Option;
  for (uint8_t* f : {&o.SimpRepter, &o.SimpRepterVoiceEn, &o.SimpRepterSlot, &o.LockBits,
                     &o.MenuDisWorkContact, &o.KeyVoiceSet, &o.TxLastCallDis, &o.SmsFormat,
                     &o.DisUnitSet, &o.AutoRepeaterB, &o.MeasurePeriod})
    *f = 0x5A;
  std::memset(&w.PowerOn, 0x5A, sizeof w.PowerOn);

  shell::InitCoreData();

  const struct {
    const char* what;
    int got;
    int want;
  } expectations[] = {
      {"SimpRepter", o.SimpRepter, 0},
      {"SimpRepterVoiceEn", o.SimpRepterVoiceEn, 0},
      {"SimpRepterSlot", o.SimpRepterSlot, 0},
      {"LockBits", o.LockBits, 0},
      {"MenuDisWorkContact", o.MenuDisWorkContact, 0},
      {"KeyVoiceSet", o.KeyVoiceSet, 0},
      {"TxLastCallDis", o.TxLastCallDis, 0},
      {"SmsFormat", o.SmsFormat, 0},
      {"DisUnitSet", o.DisUnitSet, 0},
      {"AutoRepeaterB", o.AutoRepeaterB, 0},
      {"MeasurePeriod", o.MeasurePeriod, 5},
      // Edition A's defaults stay.
      {"IdleWait", o.IdleWait, 5},
      {"ContactOutSetEn", o.ContactOutSetEn, 1},
      {"GroupTalkHold", o.GroupTalkHold, 1},
      {"power-on StartChUse", w.PowerOn.StartChUse, 0},
      {"power-on StartZone1", w.PowerOn.StartZone1, 0},
      {"power-on StartZone2", w.PowerOn.StartZone2, 0},
      {"power-on StartCurChan1", w.PowerOn.StartCurChan1, 0},
      {"power-on StartCurChan2", w.PowerOn.StartCurChan2, 0},
      {"power-on BookOwnId", w.PowerOn.BookOwnId, 0},
      {"power-on LastHeardChanSet", w.PowerOn.LastHeardChanSet, 0},
      {"power-on RxBKLightDelay", w.PowerOn.RxBKLightDelay, 0},
      // The unnamed bytes of the record keep what they held.
      {"power-on unnamed byte", w.PowerOn.Reserve[2], 0x5A},
  };
  for (const auto& e : expectations) EXPECT_EQ(e.got, e.want) << e.what;
  // New data counts as unchanged: the file-image set holds the same.
  EXPECT_EQ(model::FileImage().Header.Option.MeasurePeriod, 5);
  EXPECT_EQ(model::FileImage().PowerOn.RxBKLightDelay, 0);
}

TEST_F(BrenlowNewData, CountsTheEntriesInUseOfTheSetGiven) {
  model::DataSet& f = model::FileImage();
  model::DataSet& w = model::Working();
  for (auto& e : f.DTMFOwnIds) e.Valid = 0;
  for (auto& e : f.Tone5OwnIds) e.Valid = 0;
  for (auto& e : w.DTMFOwnIds) e.Valid = 1;
  for (auto& e : w.Tone5OwnIds) e.Valid = 1;
  // Any Valid above 0 counts; 0 and negative values do not.
  f.DTMFOwnIds[0].Valid = 1;
  f.DTMFOwnIds[17].Valid = 2;
  f.DTMFOwnIds[249].Valid = 1;
  f.DTMFOwnIds[5].Valid = -1;
  f.Tone5OwnIds[249].Valid = 1;
  f.Tone5OwnIds[3].Valid = -2;
  EXPECT_EQ(editionb::CountFileDTMFOwnIds(), 3);
  EXPECT_EQ(editionb::CountFile5ToneOwnIds(), 1);
  EXPECT_EQ(editionb::CountFileDTMFOwnIds(w), 250);
  EXPECT_EQ(editionb::CountFile5ToneOwnIds(w), 250);
}

TEST_F(BrenlowNewData, TemplateDefaultsAreEditionAsAndLeaveTheNewFields) {
  CHData b;
  std::memset(&b, 0x55, sizeof b);
  CHData a = b;
  model::SetChannelTemplateDefaults(b);
  model::SetChannelTemplateDefaultsEditionA(a);
  // The same values (the four one-byte fields where the record holds them,
  // which is where edition B's form stores them)...
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
  EXPECT_EQ(b.link_measure, 0);
  EXPECT_EQ(b.DigiAprsUpNum, 0);
  EXPECT_EQ(b.ScanList, 255);
  // ... and the own IDs and the scan-list set as they were.
  EXPECT_EQ(b.DtmfOwnId, 0x55);
  EXPECT_EQ(b.R5toneOwnId, 0x55);
  for (uint8_t position : b.ChannelScanListSet) EXPECT_EQ(position, 0x55);
}

TEST_F(BrenlowNewData, TheTemplateTakesOwnIdsAndScanListsFromItsFileOnly) {
  // A missing, short or unreadable file: the factory template.
  const QString path = model::DefaultChannelFilePath();
  const struct {
    const char* file;
    void (*make)(const QString& path);
  } noTemplate[] = {
      {"missing", [](const QString&) {}},
      {"one byte short",
       [](const QString& path) {
         QFile f(path);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write(QByteArray(model::kStoredChannelSize - 1, '\x07'));
       }},
      {"a folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }},
  };
  for (const auto& c : noTemplate) {
    c.make(path);
    model::ChannelTemplate() = CHData{};
    model::ChannelTemplate().DtmfOwnId = 8;
    model::ChannelTemplate().R5toneOwnId = 9;
    model::ChannelTemplate().ChannelScanListSet.fill(7);
    model::LoadDefaultChannel();
    EXPECT_EQ(model::ChannelTemplate().DtmfOwnId, 0) << c.file;
    EXPECT_EQ(model::ChannelTemplate().R5toneOwnId, 0) << c.file;
    EXPECT_EQ(model::ChannelTemplate().ChannelScanListSet, NoScanList()) << c.file;
    QFile::remove(path);
    QDir().rmdir(path);
  }

  // A template saved with other values keeps them when it is read back.
  model::ChannelTemplate().DtmfOwnId = 4;
  model::ChannelTemplate().R5toneOwnId = 6;
  model::ChannelTemplate().ChannelScanListSet = {2, 0, 7, 255, 255, 255, 255, 255};
  ASSERT_TRUE(model::SaveDefaultChannel());
  model::ChannelTemplate() = CHData{};
  model::LoadDefaultChannel();
  EXPECT_EQ(model::ChannelTemplate().DtmfOwnId, 4);
  EXPECT_EQ(model::ChannelTemplate().R5toneOwnId, 6);
  EXPECT_EQ(model::ChannelTemplate().ChannelScanListSet,
            (std::array<uint8_t, 8>{2, 0, 7, 255, 255, 255, 255, 255}));
  // New channels copy it.
  model::InitChannels();
  EXPECT_EQ(model::Working().Channels[1].R5toneOwnId, 6);
  EXPECT_EQ(model::Working().Channels[1].ChannelScanListSet[2], 7);
}

}  // namespace
