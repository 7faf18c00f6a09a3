#pragma once

// The whole data set through the image: a rich data set in most fields of a
// part of every list and of every settings record, the fields the image does
// not bring back as they were, and the blocks a build must mark, all from the
// memory map. Shared by both editions' whole-image tests.

#include <gtest/gtest.h>

#include <QStringList>
#include <cstring>
#include <set>
#include <vector>

#include "image/digital_lists_fixture.h"
#include "image/memory_map.h"
#include "model/band.h"
#include "model/data_set.h"
#include "model/model_globals.h"
#include "model/new_data.h"
#include "platform/codec.h"
#include "support/test_env.h"

namespace image::wholeimage {

using imagetest::MarkedBlocks;
using imagetest::PutBytes;
using model::DataSet;
using platform::SetFixedText;

// How much of each list the rich data set uses.
inline constexpr int kChannelsUsed = 120;
inline constexpr int kRadioIdsUsed = 8;
inline constexpr int kZonesUsed = 4;
inline constexpr int kZoneSize = 20;
inline constexpr int kScanListsUsed = 3;
inline constexpr int kScanSize = 5;
inline constexpr int kBookUsed = 6;
inline constexpr int kContactsUsed = 40;
inline constexpr int kDmrIdsUsed = 61;
inline constexpr int kMessagesUsed = 5;
inline constexpr int kFmUsed = 12;
inline constexpr int kGroupListsUsed = 3;
inline constexpr int kGroupSize = 4;
inline constexpr int kKeysUsed = 5;
inline constexpr int kOffsetsUsed = 7;

class WholeImageTest : public imagetest::DigitalListsTest {
 protected:
  void SetUp() override {
    DigitalListsTest::SetUp();
    savedGlobals_ = model::Globals();
  }
  void TearDown() override {
    model::Globals() = savedGlobals_;
    DigitalListsTest::TearDown();
  }

  // New data, then a value in most fields of a part of every list and of every
  // settings record, kept within what the records allow.
  static void MakeRichDataSet() {
    model::InitAllData();
    DataSet& d = Set();
    for (int n = 0; n < kChannelsUsed; ++n) d.Channels[n] = RichChannel(n);
    for (int i = 0; i < kRadioIdsUsed; ++i) {
      model::PCData& r = d.RadioIds[i];
      r.Valid = 1;
      r.Code = 1000000 + 7 * i;
      r.CC = static_cast<int16_t>(i);
      SetFixedText(r.Name, QStringLiteral("Radio %1").arg(i));
    }
    for (int z = 0; z < kZonesUsed; ++z) {
      model::ZoneData& zone = d.Zones[z];
      zone.Valid = 1;
      zone.CHs = kZoneSize;
      std::fill(zone.CH_Index.begin(), zone.CH_Index.end(), int16_t{-1});
      for (int j = 0; j < kZoneSize; ++j)
        zone.CH_Index[j] = static_cast<int16_t>(z * kZoneSize + j);
      zone.CurWorkCH = zone.CH_Index[3];
      zone.CurWorkCH_Sub = zone.CH_Index[kZoneSize - 1];
      SetFixedText(zone.ZoneName, QStringLiteral("Zone %1").arg(z));
    }
    for (int k = 0; k < kScanListsUsed; ++k) {
      model::ScanData& s = d.ScanLists[k];
      s.Valid = 1;
      SetFixedText(s.Name, QStringLiteral("Scan %1").arg(k));
      // Member by member over a zeroed record: the comparisons read the
      // record's padding too, which an assigned temporary leaves undefined.
      model::ScanSetData& set = s.ScanSet;
      std::memset(&set, 0, sizeof set);
      set.Scn_Mode = 1;
      set.Scn_PriorityCh = 2;
      set.Scn_PriorityCH1 = static_cast<int16_t>(5 + k);
      set.Scn_PriorityCH2 = 0;
      set.Scn_RevertCh = 1;
      set.Scn_LookBackTimeA = 5;
      set.Scn_LookBackTimeB = 6;
      set.Scn_DropoutDelay = 7;
      set.Scn_DwellTime = 8;
      s.CHs = kScanSize;
      std::fill(s.CH_Index.begin(), s.CH_Index.end(), int16_t{-1});
      std::fill(s.Zone_Index.begin(), s.Zone_Index.end(), int16_t{-1});
      for (int j = 0; j < kScanSize; ++j) {
        s.CH_Index[j] = static_cast<int16_t>(k * kZoneSize + 2 * j);
        s.Zone_Index[j] = static_cast<int16_t>(k);
      }
    }
    for (int i = 0; i < kBookUsed; ++i) {
      model::CBData& b = d.AddressBook[i];
      b.Valid = 1;
      const QString number = QString::number(12345 + 1111 * i).left(3 + i % 4);
      SetFixedText(b.CallID, number);
      b.Num = static_cast<int16_t>(number.size());
      SetFixedText(b.CBName, QStringLiteral("Book %1").arg(i));
    }
    for (int n = 0; n < kContactsUsed; ++n) {
      RichContact(d.Contacts[n], n, 2000000 + 13 * n);
      SetFixedText(d.Contacts[n].City, QStringLiteral("City %1").arg(n));
      SetFixedText(d.Contacts[n].Remarks, n % 2 ? u"odd" : u"");
    }
    for (int n = 0; n < kDmrIdsUsed; ++n) {
      model::ContactData& c = d.RX_Contacts[n];
      RichContact(c, n, 3000000 + 17 * n);
      c.MyFriend = static_cast<uint8_t>(n % 2);
      SetFixedText(c.City, QString(n % 16, u'c'));
    }
    auto& sms = d.PresetSms();
    for (int n = 0; n < kMessagesUsed; ++n) {
      model::PreSMSData& m = sms[n];
      m.Valid = 1;
      m.MsgState = static_cast<int16_t>(n % 2);
      m.MsgCode = 4000 + n;
      SetFixedText(m.Context, QStringLiteral("Message number %1").arg(n));
    }
    for (int n = 0; n < kFmUsed; ++n) {
      model::FMData& f = d.FmChannels[n];
      f.Valid = 1;
      f.Scan = static_cast<int16_t>(n % 2);
      f.RxFre = 88.0 + 0.5 * n;
    }
    for (int g = 0; g < kGroupListsUsed; ++g) {
      model::GCallData& list = d.GroupLists[g];
      list.Valid = 1;
      SetFixedText(list.G_Name, QStringLiteral("Group %1").arg(g));
      list.G_Count = kGroupSize;
      std::fill(list.ContactID.begin(), list.ContactID.end(), -1);
      for (int j = 0; j < kGroupSize; ++j) list.ContactID[j] = g * kGroupSize + j;
    }
    for (int k = 0; k < kKeysUsed; ++k) d.EncryptionKeys[k] = {0x1234 + k, 0x4321 + k};
    for (int n = 0; n < kOffsetsUsed; ++n) d.AutoRepFreqs[n] = 0.6 + 1.25 * n;

    model::OptionData& o = d.Header.Option;
    o.Beep = 1;
    o.Step = 4;
    o.MsgRing = 1;
    o.MaxVol = 9;
    o.VfoScanFreq0 = 430.0f;
    o.VfoScanFreq1 = 440.0f;
    o.UhfAutoRep = 3;
    o.PriZoneA = 2;
    o.PriZoneB = 4;
    o.Knob_Lock = 1;
    o.SideKey_Lock = 1;
    SetFixedText(o.Start_Char, u"WELCOME");
    SetFixedText(o.Start_Char2, u"LINE 2");
    SetFixedText(o.Password_Char, u"1234");
    SetFixedText(d.GpsExampleText, u"$GPGGA,RICH");
    d.ToneTip.S[1] = {1200, 150};
    d.AutoRepFreq = {144.0, 146.0, 430.0, 440.0};
    d.APRS.DigiUpChan0 = 5;
    d.APRS.DigiUpChan1 = 4001;
    d.APRS.DigiUpId = 2000013;
    d.APRS.LatiKind = 1;
    d.PowerOn.StartChUse = 1;
    d.PowerOn.StartZone1 = 1;
    d.PowerOn.StartCurChan1 = 3;

    model::Tone5Data& t5 = d.Header.Tone5;
    t5.UncodeToneCount = 5;
    SetFixedText(t5.UncodeTones2, u"12345");
    for (int n = 0; n < 6; ++n) {
      model::Tone5Entry& e = t5.Info[n * 7];
      e.Valid = 1;
      e.ToneSet = static_cast<uint8_t>(n);
      e.ToneCount = static_cast<uint8_t>(4 + n);
      SetFixedText(e.Tones, QStringLiteral("123456789A").left(4 + n));
      SetFixedText(e.ToneShow, QStringLiteral("T5 %1").arg(n));
    }
    t5.InfoCode[2].ToneCount = 5;
    SetFixedText(t5.InfoCode[2].Tones, u"54321");
    SetFixedText(t5.InfoCode[2].ToneShow, u"Decode");

    model::Tone2Data& t2 = d.Header.Tone2;
    t2.Tone1 = 7;
    for (int e = 0; e < 24; e += 5) {
      model::Tone2Entry& entry = t2.Inf[e];
      entry.Valid = 1;
      entry.FirstTone = 300.0 + e;
      entry.SecondTone = 1000.5 + e;
      SetFixedText(entry.ToneShow, QStringLiteral("T2 %1").arg(e));
    }
    for (int s = 0; s < 16; s += 3) {
      model::Tone2DecodeData& entry = d.Tone2Decode[s];
      entry.Valid = 1;
      entry.FirstTone = 500.0 + s;
      entry.SecondTone = 600.0 + s;
      entry.Decode_ACK = static_cast<uint8_t>(s % 3);
      SetFixedText(entry.ToneShow, QStringLiteral("Decode %1").arg(s));
    }

    model::DTMFData& dt = d.Header.DTMF;
    dt.Speed = 2;
    dt.PTTID = 3;
    SetFixedText(dt.ID, u"321");
    for (int i = 0; i < 16; i += 4) {
      SetFixedText(dt.EncInfo[i].Code, QStringLiteral("12345ABCDEF").left(3 + i / 4));
      dt.EncInfo[i].Length = static_cast<int16_t>(3 + i / 4);
    }
    SetFixedText(dt.Kill.Code, u"99E");
    dt.Kill.Length = 3;

    model::AlertData& a = d.Header.Alert;
    a.AnaKind = 1;
    a.Time = 10;
    a.AnaChan = 3;
    a.DigiKind = 2;
    a.DigiChan = 7;
    a.AloneTime = 5;
    a.AlarmCall = model::ContactData{};
    a.AlarmCall.Call_Type = 1;
    a.AlarmCall.Code = 9;
    SetFixedText(a.AlarmCall.Name, u"Alarm");

    model::OneKeyData& k = d.Header.OneKey;
    k.Q_Call[0] = {1, 4};
    k.S_Content[2].Valid = 1;
    SetFixedText(k.S_Content[2].Content, u"Status two");
    k.OneKeys[1] = {1, 2, 2, 4, 3, 1, 0, 0};
    k.OneKeys[2] = {2, 1, 1, 0, 4, 3, 0, 0};

    // Values in fields that the image has no place for, so that the test
    // shows they are the only ones that do not come back.
    o.FM_En = 1;
    o.AprsUpDate = 3;
    o.AprsTxFreq = 144.39;
    d.ToneTip.E[2].Time = 1234;
    SetFixedText(t5.UncodeTones, u"654321");
    t5.Info[7].CodeType = 5;
    t5.InfoStart = t5.Info[7];
    t5.InfoEnd = t5.Info[14];
    t5.InfoEnd.ToneLong = 20;
    t2.Decode_FirstTone = 321.7;
    t2.Decode_ACK = 1;
    SetFixedText(a.AlarmText1, u"Help");
    SetFixedText(a.AlarmCall.Remarks, u"not sent");
    a.AlarmCall.ID = 77;
    a.AlarmCall.Valid = 1;
    k.OneKeys[1].Spare1 = 5;
    for (int i = 0; i < 4; ++i) d.Channels[model::kChannelCount - 2 + (i % 2)].R2ToneDecGroup = 0;
  }

  static void RichContact(model::ContactData& c, int n, int32_t code) {
    c = model::ContactData{};
    c.ID = n + 1;
    c.Valid = 1;
    c.Call_Type = static_cast<int16_t>(n % 3);
    c.Code = code;
    c.Ring = static_cast<int16_t>(n % 16);
    SetFixedText(c.Name, QStringLiteral("Name %1").arg(n));
    SetFixedText(c.CallSign, QStringLiteral("CS%1").arg(n));
    SetFixedText(c.Prov, u"Prov");
    SetFixedText(c.Country, u"Country");
  }

  static model::CHData RichChannel(int n) {
    model::CHData c = Set().Channels[n];
    c.ID = static_cast<int16_t>(n + 1);
    c.Valid = 1;
    const bool uhf = n % 2 == 0;
    c.RX_Fre = (uhf ? 430.0 : 144.0) + 0.0125 * n;
    c.Offset_Fre = uhf ? 5.0 : 0.6;
    c.Dup = static_cast<int16_t>(n % 3);
    c.Type = static_cast<int16_t>(n % 2);
    c.Power = static_cast<int16_t>(n % 3);
    c.WN = static_cast<int16_t>(n % 2);
    c.Invert = static_cast<int16_t>(n % 2);
    c.OacsuSet = 1;
    c.TalkAround = static_cast<int16_t>((n / 2) % 2);
    c.Dec_Type = static_cast<int16_t>(n % 3);
    c.Dec_CTCSS = static_cast<int16_t>(n % 50);
    c.Dec_DCS = static_cast<int16_t>(19 + n);
    c.Enc_Type = static_cast<int16_t>((n + 1) % 3);
    c.Enc_CTCSS = static_cast<int16_t>(n % 51);
    c.Enc_DCS = 531;
    c.Define_CTCSS = 2511;
    c.Call_ID = n % kContactsUsed;
    c.PendingContact = -1;
    c.Spare2 = -1;
    c.Own_ID = static_cast<int16_t>(n % kRadioIdsUsed);
    c.ScanList = static_cast<int16_t>(n % 4 == 3 ? 255 : n % kScanListsUsed);
    c.GroupID = static_cast<int16_t>(1 + n % kGroupListsUsed);
    c.RPGA = static_cast<int16_t>(n % 4);
    c.RPGRCODE_2T = static_cast<int16_t>(n % 24);
    c.RPGRCODE_5T = static_cast<int16_t>(n % 100);
    c.DTMFCode = static_cast<int16_t>(n % 16);
    c.CC = static_cast<int16_t>(n % 16);
    c.Slot = static_cast<int16_t>(n % 2);
    c.EMG_Key = static_cast<int16_t>(n % 33);
    c.R2ToneDecGroup = static_cast<int16_t>(1 + n % 16);
    SetFixedText(c.Name, QStringLiteral("CH %1").arg(n + 1));
    return c;
  }

  static void ChooseBoth() {
    State().TransferSelection[kSelDigitalContactList] = 1;
    State().TransferSelection[kSelOtherData] = 1;
  }

  testsupport::ScopedProgramFolders folders_;
  model::ModelGlobals savedGlobals_;
};

// Texts as the readers leave them: what every user of the field sees.
template <size_t N>
inline void Canon(char (&field)[N]) {
  SetFixedText(field, platform::FixedText(field));
}

inline void CanonContact(model::ContactData& c) {
  Canon(c.Name);
  Canon(c.City);
  Canon(c.CallSign);
  Canon(c.Prov);
  Canon(c.Country);
  Canon(c.Remarks);
}

// The fields the image does not carry, or carries in a form that does not
// come back as it was, put to one value on both sides, each with its reason.
inline void ForgetLossyFields(DataSet& d) {
  // Channels: a 2-tone decode group of 0 is sent as the byte of group 1.
  for (model::CHData& c : d.Channels)
    if (c.R2ToneDecGroup == 0) c.R2ToneDecGroup = 1;
  model::OptionData& option = d.Header.Option;
  // The radio switches its FM receiver itself: a write always sends 0.
  option.FM_En = 0;
  // The APRS update and transmit frequency of the options have no place.
  option.AprsUpDate = 0;
  option.AprsTxFreq = 0.0;
  // Prompt-tone times travel in 10 ms units.
  for (auto* group : {&d.ToneTip.S, &d.ToneTip.E, &d.ToneTip.O})
    for (model::ToneTipEntry& e : *group) e.Time -= e.Time % 10;
  model::Tone5Data& t5 = d.Header.Tone5;
  // The older 6-digit own code has no place; the 7-digit one is sent.
  std::memset(t5.UncodeTones, 0, sizeof t5.UncodeTones);
  // 5-tone entries: their number and function have no place, and a tone
  // period outside 30..100 ms is sent as 70.
  // The PTT-ID codes have no number or in-use flag in the image either.
  for (model::Tone5Entry* e : {&t5.InfoStart, &t5.InfoEnd}) {
    e->ID = 0;
    e->Valid = 0;
  }
  for (model::Tone5Entry& e : t5.Info) e.ID = 0;
  for (model::Tone5Entry* e : {&t5.InfoStart, &t5.InfoEnd})
    if (e->ToneLong < 30 || e->ToneLong > 100) e->ToneLong = 70;
  for (model::Tone5Entry& e : t5.Info) {
    e.CodeType = 0;
    if (e.ToneLong < 30 || e.ToneLong > 100) e.ToneLong = 70;
  }
  t5.InfoStart.CodeType = t5.InfoEnd.CodeType = 0;
  // The 2-tone own decode tones and answer have no place: they read back as 0.
  model::Tone2Data& t2 = d.Header.Tone2;
  t2.Decode_FirstTone = t2.Decode_SecondTone = 0.0;
  t2.Decode_ACK = 0;
  // The alarm record is read into a zeroed record: the four alarm texts and
  // the call contact's fields past its first 40 bytes come back empty.
  model::AlertData& alert = d.Header.Alert;
  for (auto* text : {&alert.AlarmText1, &alert.AlarmText2, &alert.AlarmText3, &alert.AlarmText4})
    std::memset(*text, 0, sizeof *text);
  model::ContactData& call = alert.AlarmCall;
  const model::ContactData sent = call;
  call = model::ContactData{};
  call.Call_Type = sent.Call_Type;
  call.Code = sent.Code;
  call.Ring = sent.Ring;
  std::memcpy(call.Name, sent.Name, sizeof call.Name);
  std::memcpy(call.City, sent.City, sizeof call.City);
  // One-touch keys: the spare words have no place, and the content number
  // is read only for the call kinds that have one (4 and 6).
  for (model::OneKeyEntry& k : d.Header.OneKey.OneKeys) {
    k.Spare1 = k.Spare2 = 0;
    if (k.CallKind != 4 && k.CallKind != 6) k.Content_ID = 0;
  }

  for (model::CHData& c : d.Channels) Canon(c.Name);
  for (model::PCData& r : d.RadioIds) Canon(r.Name);
  for (model::ZoneData& z : d.Zones) Canon(z.ZoneName);
  for (model::ScanData& s : d.ScanLists) Canon(s.Name);
  for (model::CBData& b : d.AddressBook) {
    Canon(b.CallID);
    Canon(b.CBName);
  }
  for (model::ContactData& c : d.Contacts) CanonContact(c);
  for (model::ContactData& c : d.RX_Contacts) CanonContact(c);
  for (model::PreSMSData& m : d.PresetSms()) Canon(m.Context);
  for (model::GCallData& g : d.GroupLists) Canon(g.G_Name);
  for (model::Tone2DecodeData& t : d.Tone2Decode) Canon(t.ToneShow);
  model::OptionData& o = d.Header.Option;
  Canon(o.Start_Char);
  Canon(o.Start_Char2);
  Canon(o.Password_Char);
  Canon(d.GpsExampleText);
  for (model::Tone5Entry& e : d.Header.Tone5.Info) {
    Canon(e.Tones);
    Canon(e.ToneShow);
  }
  for (model::Tone5InfoCode& c : d.Header.Tone5.InfoCode) {
    Canon(c.Tones);
    Canon(c.ToneShow);
  }
  Canon(d.Header.Tone5.UncodeTones2);
  for (model::Tone5Entry* e : {&d.Header.Tone5.InfoStart, &d.Header.Tone5.InfoEnd}) {
    Canon(e->Tones);
    Canon(e->ToneShow);
  }
  for (model::Tone2Entry& e : d.Header.Tone2.Inf) Canon(e.ToneShow);
  Canon(d.Header.DTMF.ID);
  for (model::StatusMessageEntry& s : d.Header.OneKey.S_Content) Canon(s.Content);
  Canon(d.Header.Alert.AlarmCall.Name);
  Canon(d.Header.Alert.AlarmCall.City);
}

// Byte offsets at which two records differ.
template <typename T>
inline std::vector<size_t> DiffBytes(const T& a, const T& b) {
  std::vector<size_t> at;
  const auto* pa = reinterpret_cast<const uint8_t*>(&a);
  const auto* pb = reinterpret_cast<const uint8_t*>(&b);
  for (size_t i = 0; i < sizeof(T); ++i)
    if (pa[i] != pb[i]) at.push_back(i);
  return at;
}

template <typename T>
void ExpectSameRecord(const T& got, const T& want, const char* what, int index) {
  const std::vector<size_t> at = DiffBytes(got, want);
  if (at.empty()) return;
  QStringList offsets;
  for (size_t i : at) offsets << QString::number(i);
  ADD_FAILURE() << what << " " << index << " differs at bytes " << offsets.join(u' ').toStdString();
}

// Every record in use on either side.
template <typename Table>
void ExpectSameUsedRecords(const Table& got, const Table& want, const char* what) {
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].Valid > 0, want[i].Valid > 0) << what << " " << i;
    if (got[i].Valid > 0 || want[i].Valid > 0)
      ExpectSameRecord(got[i], want[i], what, static_cast<int>(i));
  }
}

// The lists both editions carry, every record in use on either side.
inline void ExpectSameUsedLists(const DataSet& read, const DataSet& written) {
  ExpectSameUsedRecords(read.Channels, written.Channels, "channel");
  ExpectSameUsedRecords(read.RadioIds, written.RadioIds, "radio ID");
  ExpectSameUsedRecords(read.Zones, written.Zones, "zone");
  ExpectSameUsedRecords(read.ScanLists, written.ScanLists, "scan list");
  ExpectSameUsedRecords(read.AddressBook, written.AddressBook, "address book");
  ExpectSameUsedRecords(read.Contacts, written.Contacts, "contact");
  ExpectSameUsedRecords(read.RX_Contacts, written.RX_Contacts, "DMR ID");
  ExpectSameUsedRecords(read.PresetSms(), written.PresetSms(), "preset message");
  ExpectSameUsedRecords(read.FmChannels, written.FmChannels, "FM channel");
  ExpectSameUsedRecords(read.GroupLists, written.GroupLists, "group list");
  ExpectSameUsedRecords(read.Tone2Decode, written.Tone2Decode, "2-tone decode");
}

// The blocks a build of the data set must mark, from the memory map and the
// records in use: every list's used records, bitmaps and fixed areas.
inline std::vector<int32_t> ExpectedBlocks(const DataSet& d) {
  std::set<int32_t> blocks;
  const auto mark = [&blocks](int32_t address, int32_t length) {
    for (int32_t b = address / kBlockSize; b <= (address + length - 1) / kBlockSize; ++b)
      blocks.insert(b);
  };
  const auto used = [](const auto& record) { return record.Valid > 0; };

  mark(kChannelBitmap, kChannelBitmapSize);
  for (int n = 0; n < kChannelRecordCount; ++n)
    if (used(d.Channels[n])) mark(ChannelAddress(n), kChannelSize);
  for (int i = 0; i < kRadioIdCount; ++i)
    if (used(d.RadioIds[i])) mark(kRadioIdBase + kRadioIdSize * i, kRadioIdSize);
  mark(kRadioIdBitmap, 32);
  for (int z = 0; z < kZoneCount; ++z) {
    if (!used(d.Zones[z])) continue;
    mark(kZoneNameBase + kZoneNameSize * z, kZoneNameSize);
    mark(kZoneMemberBase + kZoneMemberSize * z, kZoneMemberSize);
  }
  mark(kZoneBitmap, 32);
  mark(kZoneAChannels, 512);
  mark(kZoneBChannels, 512);
  for (int i = 0; i < kAddressBookCount; ++i)
    if (used(d.AddressBook[i])) mark(kAddressBookBase + kAddressBookSize * i, kAddressBookSize);
  mark(kAddressBookSlots, 128);
  mark(kAddressBookSlotFree, 128);
  for (int n = 0; n < kPresetMessageCount; ++n) {
    if (!used(d.PresetSms()[n])) continue;
    mark(kPresetIndexBase + kPresetIndexSize * n, kPresetIndexSize);
    mark(PresetTextAddress(n), 201);
  }
  mark(kPresetUsedFlags, 128);
  mark(kPresetFirstMessage, 1);
  for (int n = 0; n < kFmChannelCount; ++n)
    if (used(d.FmChannels[n])) mark(kFmBase + kFmSize * n, kFmSize);
  if (used(d.FmChannels[kFmChannelCount])) mark(kFmVfo, kFmSize);
  mark(kFmBitmap, 16);
  mark(kFmScanBitmap, 16);
  mark(kGeneralSettings, kGeneralSettingsSize);
  mark(kPowerOnTexts, 48);
  mark(kGpsText, 48);
  mark(kAprsSettings, 48);
  mark(kTone5Settings, 32);
  mark(kTone5PttIds, 64);
  mark(kTone5UserStandard, 32);
  mark(kTone5DecodeCodes, kTone5DecodeCodeCount * kTone5DecodeCodeSize);
  mark(kTone5EncodeBitmap, 16);
  for (int n = 0; n < kTone5EncodeCount; ++n)
    if (used(d.Header.Tone5.Info[n]))
      mark(kTone5EncodeBase + kTone5EncodeSize * n, kTone5EncodeSize);
  for (int e = 0; e < kTone2EncodeCount; ++e)
    if (used(d.Header.Tone2.Inf[e]))
      mark(kTone2EncodeBase + kTone2EncodeSize * e, kTone2EncodeSize);
  mark(kTone2EncodeBitmap, 16);
  mark(kTone2Settings, 16);
  for (int s = 0; s < kTone2DecodeCount; ++s)
    if (used(d.Tone2Decode[s])) mark(kTone2DecodeBase + kTone2DecodeSize * s, kTone2DecodeSize);
  mark(kTone2DecodeBitmap, 16);
  mark(kDtmfSettings, 80);
  mark(kDtmfMemoryCodes, kDtmfMemoryCodeCount * kDtmfCodeSize);
  for (int k = 0; k < kScanListCount; ++k)
    if (used(d.ScanLists[k])) mark(ScanListAddress(k), kScanListSize);
  mark(kScanListBitmap, 32);
  mark(kAlarmSettings, 32);
  mark(kAlarmCallContact, 48);
  mark(kOneTouchKeys, kOneTouchKeysSize);
  mark(kOneTouchMessageBitmap, 4);
  for (int g = 0; g < kGroupListCount; ++g)
    if (used(d.GroupLists[g])) mark(kGroupListBase + kGroupListStride * g, kGroupListSize);
  mark(kGroupListBitmap, 32);
  mark(kNormalKeys, kEncryptionKeyCount * kNormalKeySize);
  mark(kEnhancedKeys, kEncryptionKeyCount * kEnhancedKeySize);
  mark(kAutoRepOffsets, kAutoRepOffsetCount * kAutoRepOffsetSize);

  // Contacts: the whole directory and bitmap, the used records and the key
  // index, padded to an even count of 8-byte entries.
  mark(kContactDirectory, kContactCount * kContactDirectoryEntrySize);
  mark(kContactBitmap, kContactBitmapSize);
  int32_t contacts = 0;
  for (int n = 0; n < kContactCount; ++n) {
    if (!used(d.Contacts[n])) continue;
    mark(ContactAddress(n), kContactSize);
    ++contacts;
  }
  mark(kContactKeyIndex, kKeyEntrySize * (contacts + contacts % 2));
  // The DMR ID list: 100 bytes from each packed record (6 fixed bytes and six
  // texts, each ended by a 0), the header and the key index.
  int32_t offset = 0;
  int32_t dmrIds = 0;
  for (const model::ContactData& c : d.RX_Contacts) {
    if (!used(c)) break;
    mark(DmrIdStreamAddress(offset), 100);
    const auto bytes = [](const auto& field) {
      return platform::AnsiLength(platform::FixedText(field)) + 1;
    };
    offset += 6 + bytes(c.Name) + bytes(c.City) + bytes(c.CallSign) + bytes(c.Prov) +
              bytes(c.Country) + bytes(c.Remarks);
    ++dmrIds;
  }
  mark(kDmrIdHeader, kDmrIdHeaderSize);
  for (int k = 0; k < dmrIds + dmrIds % 2; ++k) mark(DmrIdKeyAddress(k), kKeyEntrySize);
  return {blocks.begin(), blocks.end()};
}

}  // namespace image::wholeimage
