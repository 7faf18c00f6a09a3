#include "support/full_data_set.h"

#include <array>
#include <cstring>
#include <memory>

#include "datafile/rdt_container.h"
#include "model/data_set.h"
#include "model/edition.h"
#include "model/new_data.h"
#include "platform/codec.h"

namespace testsupport {

namespace {

using namespace model;

// Contacts 0 to 4999 are talk groups (group calls), the rest private calls.
constexpr int kGroupContacts = 5000;
constexpr int kDmrIdsPerFriend = 160;

void FillContact(ContactData& c, int32_t code, int16_t callType, int i) {
  c.Valid = 1;
  c.Call_Type = callType;
  c.Code = code;
  c.Ring = static_cast<int16_t>(i % 2);
  c.MyFriend = 0;
  platform::SetFixedText(c.Name, QStringLiteral("Operator %1").arg(i + 1));
  platform::SetFixedText(c.City, u"Harbour Town");
  platform::SetFixedText(c.CallSign, QStringLiteral("XY%1").arg(i % 100000));
  platform::SetFixedText(c.Prov, u"North Province");
  platform::SetFixedText(c.Country, u"Somewhere");
  platform::SetFixedText(c.Remarks, u"Club member");
}

// The fields FillContact writes, from a filled record to a table's record;
// the rest (the row number, the bytes after each text) stay as new data left
// them.
void CopyFilledFields(const ContactData& from, ContactData& to) {
  to.Valid = from.Valid;
  to.Call_Type = from.Call_Type;
  to.Code = from.Code;
  to.Ring = from.Ring;
  to.MyFriend = from.MyFriend;
  std::memcpy(to.Name, from.Name, sizeof to.Name);
  std::memcpy(to.City, from.City, sizeof to.City);
  std::memcpy(to.CallSign, from.CallSign, sizeof to.CallSign);
  std::memcpy(to.Prov, from.Prov, sizeof to.Prov);
  std::memcpy(to.Country, from.Country, sizeof to.Country);
  std::memcpy(to.Remarks, from.Remarks, sizeof to.Remarks);
}

// Both contact tables filled: 170000 records of six texts each are most of
// the making of the set, so a test program makes them once and every later
// fill copies them.
struct FilledContacts {
  std::array<ContactData, kContactCount> contacts{};
  std::array<ContactData, kDmrIdCount> dmrIds{};
};

const FilledContacts& Filled() {
  static const std::unique_ptr<FilledContacts> filled = [] {
    auto f = std::make_unique<FilledContacts>();
    for (int i = 0; i < kContactCount; ++i)
      FillContact(f->contacts[i], 100 + i, i < kGroupContacts ? 1 : 0, i);
    for (int i = 0; i < kDmrIdCount; ++i) {
      FillContact(f->dmrIds[i], 3000000 + i, 0, i);
      // Every 160th entry is a friend with the friend alert: 1000 friends.
      if (i % kDmrIdsPerFriend == 0) {
        f->dmrIds[i].MyFriend = 1;
        f->dmrIds[i].Ring = 2;
      }
    }
    return f;
  }();
  return *filled;
}

}  // namespace

void FillFullDataSet() {
  InitAllData();
  DataSet& w = Working();

  for (int i = 0; i < kChannelCount; ++i) {
    CHData& ch = w.Channels[i];
    ch.Valid = 1;
    const bool uhf = i % 2 == 0;
    ch.RX_Fre = uhf ? 430.0 + (i % 1600) * 0.0125 : 144.0 + (i % 320) * 0.0125;
    ch.Type = static_cast<int16_t>(i % 2);
    ch.Call_ID = i % kContactCount;
    ch.Own_ID = static_cast<int16_t>(i % kRadioIdCount);
    ch.ScanList = 255;
    ch.GroupID = 0;
    if (i < kVfoAIndex) platform::SetFixedText(ch.Name, QStringLiteral("Channel %1").arg(i + 1));
  }

  for (int i = 0; i < kRadioIdCount; ++i) {
    PCData& id = w.RadioIds[i];
    id.Valid = 1;
    id.Code = 2000001 + i;
    platform::SetFixedText(id.Name, QStringLiteral("Radio %1").arg(i + 1));
  }

  for (int z = 0; z < kZoneCount; ++z) {
    ZoneData& zone = w.Zones[z];
    zone.Valid = 1;
    zone.CHs = kZoneMemberCount;
    for (int m = 0; m < kZoneMemberCount; ++m)
      zone.CH_Index[m] = static_cast<int16_t>((z * 16 + m) % kMemoryChannelCount);
    zone.CurWorkCH = zone.CH_Index[0];
    zone.CurWorkCH_Sub = zone.CH_Index[1];
    platform::SetFixedText(zone.ZoneName, QStringLiteral("Zone %1").arg(z + 1));
  }

  for (int s = 0; s < kScanListCount; ++s) {
    ScanData& scan = w.ScanLists[s];
    scan.Valid = 1;
    scan.CHs = kScanMemberCount;
    for (int m = 0; m < kScanMemberCount; ++m) {
      scan.Zone_Index[m] = static_cast<int16_t>(s);
      scan.CH_Index[m] = w.Zones[s].CH_Index[m];
    }
    platform::SetFixedText(scan.Name, QStringLiteral("Scan List %1").arg(s + 1));
  }

  for (int i = 0; i < kAddressBookCount; ++i) {
    CBData& entry = w.AddressBook[i];
    entry.Valid = 1;
    const QString number = QStringLiteral("%1").arg(100000 + i);
    platform::SetFixedText(entry.CallID, number, '\0');
    entry.Num = static_cast<int16_t>(number.size());
    platform::SetFixedText(entry.CBName, QStringLiteral("Station %1").arg(i + 1));
  }

  const FilledContacts& filled = Filled();
  for (int i = 0; i < kContactCount; ++i) CopyFilledFields(filled.contacts[i], w.Contacts[i]);
  for (int i = 0; i < kDmrIdCount; ++i) CopyFilledFields(filled.dmrIds[i], w.RX_Contacts[i]);

  for (int g = 0; g < kGroupListCount; ++g) {
    GCallData& group = w.GroupLists[g];
    group.Valid = 1;
    group.G_Count = kGroupMemberCount;
    for (int m = 0; m < kGroupMemberCount; ++m) group.ContactID[m] = (g * 20 + m) % kGroupContacts;
    platform::SetFixedText(group.G_Name, QStringLiteral("Group List %1").arg(g + 1));
  }

  for (int i = 0; i < kSmsListSize; ++i) {
    PreSMSData& message = w.PresetSms()[i];
    message.Valid = 1;
    platform::SetFixedText(message.Context, QStringLiteral("Preset message number %1").arg(i + 1),
                           '\0');
  }

  for (int i = 0; i < kFmMemoryCount; ++i) {
    w.FmChannels[i].Valid = 1;
    w.FmChannels[i].RxFre = 88.0 + i * 0.1;
  }

  for (int i = 0; i < kEncryptionKeyCount; ++i) {
    w.EncryptionKeys[i].Code_N = 1000 + i;
    w.EncryptionKeys[i].Code_E = 2000 + i;
  }
  for (int i = 0; i < kAutoRepOffsetCount; ++i) w.AutoRepFreqs[i] = 0.5 + i * 0.1;

  // Every DTMF code at its longest: 16 digits, the kill and stun codes 14.
  DTMFData& dtmf = w.Header.DTMF;
  auto dtmfCode = [](DTMFCodeEntry& entry, int first, int length) {
    const QString digits = QStringLiteral("0123456789ABCDEF");
    QString code;
    for (int i = 0; i < length; ++i) code.append(digits[(first + i) % digits.size()]);
    platform::SetFixedText(entry.Code, code);
    entry.Length = static_cast<int16_t>(length);
  };
  for (int k = 0; k < 16; ++k) dtmfCode(dtmf.EncInfo[k], k, 16);
  dtmfCode(dtmf.EncStart, 1, 16);
  dtmfCode(dtmf.EncEnd, 2, 16);
  dtmfCode(dtmf.Kill, 3, 14);
  dtmfCode(dtmf.Stun, 4, 14);

  // Every 2-tone encode and decode entry in use, names of 7 characters.
  for (int e = 0; e < 24; ++e) {
    Tone2Entry& entry = w.Header.Tone2.Inf[e];
    entry.Valid = 1;
    entry.FirstTone = 300.0 + e * 100.0;
    entry.SecondTone = 2900.0 - e * 100.0;
    platform::SetFixedText(entry.ToneShow, QStringLiteral("Enc%1").arg(e + 1, 4, 10, QChar(u'0')));
  }
  for (int e = 0; e < kTone2DecodeCount; ++e) {
    Tone2DecodeData& entry = w.Tone2Decode[e];
    entry.Valid = 1;
    entry.FirstTone = 350.0 + e * 150.0;
    entry.SecondTone = e % 2 == 0 ? 0.0 : 2800.5 - e * 100.0;
    entry.Decode_ACK = static_cast<uint8_t>(e % 3);
    platform::SetFixedText(entry.ToneShow, QStringLiteral("Dec%1").arg(e + 1, 4, 10, QChar(u'0')));
  }

  // The 5-tone record at its longest: a 7-digit own ID, 16 decode codes of 12
  // digits, PTT-ID codes of 24 and 100 encode codes of 40, names of 7; no
  // digit repeats the one before it, so the codes keep their form when shown.
  Tone5Data& tone5 = w.Header.Tone5;
  auto tones = [](int first, int length, int step = 1) {
    const QString digits = QStringLiteral("0123456789ABCDF");
    QString code;
    for (int i = 0; i < length; ++i) code.append(digits[(first + i * step) % digits.size()]);
    return code;
  };
  platform::SetFixedText(tone5.UncodeTones2, QStringLiteral("7654321"));
  tone5.UncodeToneCount = 7;
  for (int k = 0; k < 16; ++k) {
    Tone5InfoCode& code = tone5.InfoCode[static_cast<size_t>(k)];
    // Functions 1 to 6 in turn: a wake-up code keeps the kill and stun codes valid.
    code.CodeType = static_cast<uint8_t>(1 + k % 6);
    code.UncodeAck = code.CodeType >= 3 && code.CodeType <= 5 ? 2 : 0;
    // Sixteen different codes: the last one steps by two digits.
    platform::SetFixedText(code.Tones, k < 15 ? tones(k, 12) : tones(0, 12, 2));
    code.ToneCount = 12;
    platform::SetFixedText(code.ToneShow, QStringLiteral("Dec%1").arg(k + 1, 4, 10, QChar(u'0')));
  }
  auto encode = [&tones](Tone5Entry& entry, int first, int length, int name) {
    entry.Valid = 1;
    entry.ToneSet = static_cast<uint8_t>(first % 15);
    entry.ToneLong = 70;
    platform::SetFixedText(entry.Tones, tones(first, length));
    entry.ToneCount = static_cast<uint8_t>(length);
    platform::SetFixedText(entry.ToneShow, QStringLiteral("Enc%1").arg(name, 4, 10, QChar(u'0')));
  };
  encode(tone5.InfoStart, 1, 24, 0);
  encode(tone5.InfoEnd, 2, 24, 0);
  for (int e = 0; e < 100; ++e) encode(tone5.Info[static_cast<size_t>(e)], e, 40, e + 1);

  // Brenlow's own lists: every own ID in use, each channel naming own IDs and
  // three scan lists.
  if (!Edition().isEditionB) return;
  // Brenlow's 5-tone decode code: five digits, as its image holds them.
  platform::SetFixedText(w.Header.Tone5.UncodeTones, QStringLiteral("76543"));
  w.Header.Tone5.UncodeToneCount = 5;
  for (int i = 0; i < kOwnIdCount; ++i) {
    DTMFOwnIdEntry& dtmf = w.DTMFOwnIds[i];
    dtmf.Valid = 1;
    platform::SetFixedText(dtmf.Code, QStringLiteral("%1").arg(i, 3, 10, QChar(u'0')));
    platform::SetFixedText(dtmf.Name, QStringLiteral("DTMF ID %1").arg(i + 1));
    Tone5OwnIdEntry& tone5 = w.Tone5OwnIds[i];
    tone5.Valid = 1;
    tone5.ToneLong = 70;
    platform::SetFixedText(tone5.Code, QStringLiteral("%1").arg(10000 + i));
    platform::SetFixedText(tone5.Name, QStringLiteral("5-Tone ID %1").arg(i + 1));
  }
  for (int i = 0; i < kChannelCount; ++i) {
    CHData& ch = w.Channels[i];
    ch.DtmfOwnId = static_cast<uint8_t>(i % kOwnIdCount);
    ch.R5toneOwnId = static_cast<uint8_t>(i % kOwnIdCount);
    ch.ChannelScanListSet.fill(255);
    for (int k = 0; k < 3; ++k)
      ch.ChannelScanListSet[static_cast<size_t>(k)] =
          static_cast<uint8_t>((i + k * 10) % kScanListCount);
  }
}

bool WriteFullDataFile(const QString& path) {
  FillFullDataSet();
  DataState().CurFileName = path;
  return datafile::SaveData();
}

}  // namespace testsupport
