// The rich seeds of the radio-read corpora: a memory image with ordinary
// values in every list and setting the radio holds, laid out as a radio may
// hold it rather than as the write packs it.
#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "datafile/radio_read_fit.h"
#include "editionb/memory_map_b.h"
#include "fuzz/env/brenlow.h"
#include "fuzz/env/environment.h"
#include "fuzz/image/image_bounds.h"
#include "fuzz/image/image_forms.h"
#include "fuzz/image/image_taken.h"
#include "fuzz/image/radio_read.h"
#include "image/comm_data.h"
#include "image/image_limits.h"
#include "image/memory_map.h"
#include "image/whole_image.h"
#include "model/band.h"
#include "model/data_set.h"
#include "platform/codec.h"

namespace fuzz {

namespace {

using platform::SetFixedText;

// Lists of a few records each, referring to one another: channels naming
// contacts, zones and scan lists naming channels, one-touch operations
// sending a preset and a status message and calling a contact.
void FillLists(model::DataSet& w, bool brenlow) {
  // Texts that fill their fields, numbers at the ends of their ranges.
  for (int i = 0; i < 6; ++i) {
    model::CHData& ch = w.Channels[i];
    ch.Valid = 1;
    SetFixedText(ch.Name, QStringLiteral("Channel number %1").arg(i + 1).right(16));
    ch.Call_ID = i % 5;
  }
  // The last receive group list and 2-tone decode group a channel can name.
  w.Channels[5].GroupID = 250;
  w.Channels[5].R2ToneDecGroup = 16;
  const int16_t zoneMembers[][3] = {{0, 1, 2}, {3, 4, 5}};
  for (int z = 0; z < 2; ++z) {
    model::ZoneData& zone = w.Zones[2 * z];
    zone.Valid = 1;
    zone.CHs = 3;
    for (int j = 0; j < 3; ++j) zone.CH_Index[j] = zoneMembers[z][j];
    zone.CurWorkCH = zoneMembers[z][2];
    zone.CurWorkCH_Sub = zoneMembers[z][1];
    SetFixedText(zone.ZoneName,
                 QStringLiteral("Zone number %1").arg(z + 1, 4, 10, QLatin1Char('0')));
  }
  for (int k = 0; k < 2; ++k) {
    model::ScanData& list = w.ScanLists[k];
    list.Valid = 1;
    list.CHs = 3;
    for (int j = 0; j < 3; ++j) {
      list.CH_Index[j] = static_cast<int16_t>(2 * k + j);
      list.Zone_Index[j] = static_cast<int16_t>(k * 2);
    }
    list.ScanSet.Scn_PriorityCH1 = static_cast<int16_t>(k + 1);
    list.ScanSet.Scn_PriorityCH2 = static_cast<int16_t>(k + 3);
    list.ScanSet.Scn_DwellTime = 3;
    SetFixedText(list.Name, QStringLiteral("Scan list no. %1").arg(k + 1, 2, 10, QLatin1Char('0')));
  }
  for (int i = 0; i < 5; ++i) {
    model::ContactData& c = w.Contacts[i];
    c.Valid = 1;
    c.Call_Type = static_cast<int16_t>(i % 3);
    c.Code = 3100000 + 17 * i;
    c.Ring = static_cast<int16_t>(3 - i % 4);
    SetFixedText(c.Name, QStringLiteral("Contact name %1").arg(i + 1, 3, 10, QLatin1Char('0')));
    SetFixedText(c.City, u"Springfield Twp");
    SetFixedText(c.CallSign, QStringLiteral("AB%1CDEFG").arg(i));
    SetFixedText(c.Prov, u"Some State there");
    SetFixedText(c.Country, u"Some Countryland");
    SetFixedText(c.Remarks, u"Remarks, sixteen");
    model::ContactData& d = w.RX_Contacts[i];
    d = c;
    d.Code = 2620001 + i;
    d.Ring = static_cast<int16_t>(i % 4);
    d.MyFriend = static_cast<int16_t>(d.Call_Type == 0 ? 1 : 0);
  }
  const char16_t* numbers[] = {u"12345678901234", u"555", u"80"};
  for (int i = 0; i < 3; ++i) {
    model::CBData& e = w.AddressBook[i];
    e.Valid = 1;
    SetFixedText(e.CallID, numbers[i]);
    e.Num = static_cast<int16_t>(std::char_traits<char16_t>::length(numbers[i]));
    SetFixedText(e.CBName, QStringLiteral("Address book %1").arg(i + 1, 2, 10, QLatin1Char('0')));
  }
  for (int i = 0; i < model::kSmsListSize; ++i) {
    model::PreSMSData& m = w.PresetSms()[i];
    m.Valid = i < 3 ? 1 : 0;
    if (!m.Valid) continue;
    m.MsgState = static_cast<int16_t>(i);
    m.MsgCode = 1000 + i;
    SetFixedText(m.Context,
                 QStringLiteral("Preset message number %1 ").arg(i + 1).repeated(8).left(200));
  }
  for (int i = 0; i < 3; ++i) {
    w.FmChannels[i].Valid = 1;
    w.FmChannels[i].Scan = static_cast<int16_t>(i % 2);
    w.FmChannels[i].RxFre = 88.1 + 2 * i;
  }
  w.GroupLists[0].Valid = 1;
  w.GroupLists[0].G_Count = 3;
  for (int j = 0; j < 3; ++j) w.GroupLists[0].ContactID[j] = j + 2;
  SetFixedText(w.GroupLists[0].G_Name, u"Receive group list of 35 characters");

  model::OneKeyData& keys = w.Header.OneKey;
  for (int i = 0; i < 3; ++i) {
    keys.S_Content[i].Valid = 1;
    SetFixedText(keys.S_Content[i].Content,
                 QStringLiteral("Status message number %1, long").arg(i + 1).left(31));
  }
  keys.Q_Call[0] = {1, 16};
  keys.Q_Call[1] = {2, 24};
  keys.Q_Call[2] = {3, 100};
  // A preset message, a status message, a contact call.
  const struct {
    int16_t callAttr;
    int32_t callList;
    int16_t callKind;
    int16_t content;
  } operations[] = {{1, 0, 4, 3}, {1, 0, 6, 2}, {2, 4, 1, 0}};
  for (int i = 0; i < 3; ++i) {
    model::OneKeyEntry& k = keys.OneKeys[i];
    k.Kind = 1;
    k.MenuType = 2;
    k.CallAttr = operations[i].callAttr;
    k.CallList = operations[i].callList;
    k.CallKind = operations[i].callKind;
    k.Content_ID = operations[i].content;
  }

  SetFixedText(w.Header.Option.Start_Char, u"Power-on line1");
  SetFixedText(w.Header.Option.Start_Char2, u"Power-on line2");
  SetFixedText(w.Header.Option.Password_Char, u"12345678");

  model::DTMFData& dtmf = w.Header.DTMF;
  std::memcpy(dtmf.EncInfo[0].Code, "0123456789ABCDEF", 16);
  dtmf.EncInfo[0].Length = 16;
  std::memcpy(dtmf.EncInfo[1].Code, "123             ", 16);
  dtmf.EncInfo[1].Length = 3;

  if (brenlow) {
    for (int i = 0; i < 3; ++i) {
      w.DTMFOwnIds[i].Valid = 1;
      std::memcpy(w.DTMFOwnIds[i].Code, i == 0 ? "101" : i == 1 ? "202" : "909", 3);
      w.DTMFOwnIds[i].UncodeAck = static_cast<int16_t>(i);
      SetFixedText(w.DTMFOwnIds[i].Name, QStringLiteral("DTMF own ID no.%1").arg(i + 1));
      w.Tone5OwnIds[i].Valid = 1;
      std::memcpy(w.Tone5OwnIds[i].Code, i == 0 ? "1234567" : i == 1 ? "7654321" : "5555555", 7);
      w.Tone5OwnIds[i].ToneSet = static_cast<int16_t>(i);
      w.Tone5OwnIds[i].ToneLong = 70;
      SetFixedText(w.Tone5OwnIds[i].Name, QStringLiteral("5-tone own ID %1").arg(i + 1, 2));
    }
  }
}

// Random bytes over the settings blocks that the row tables describe, read
// and written again: every field there takes a value of its whole range, as
// the image keeps it. False when the read or the write fails.
bool RandomSettingsBlocks(bool brenlow) {
  using namespace image;
  std::mt19937 random(91);
  const auto fill = [&random](int32_t address, int32_t from, int32_t to) {
    for (int32_t k = from; k < to; ++k) CommData()[address + k] = static_cast<uint8_t>(random());
  };
  fill(kGeneralSettings, 0, brenlow ? editionb::kGeneralSettingsSizeB : kGeneralSettingsSize);
  fill(kAprsSettings, 0, 0x22);
  fill(kDtmfSettings, 0, 0x0E);
  fill(kTone2Settings, 9, 16);
  fill(kTone5Settings, 0, 0x17);
  fill(kAlarmSettings, 0, 0x16);
  // The alarm channels are signed words.
  CommData()[kAlarmSettings + 0x07] &= 0x7F;
  CommData()[kAlarmSettings + 0x0F] &= 0x7F;
  if (!ParseCommDataIntoWorking(0, model::GetBandText(0))) return false;
  // Good data: values a data file holds (the seed's read needs no fitting).
  datafile::FitRadioReadData(model::Working());
  ClearCommData();
  BuildCommData();
  return State().buildOk;
}

// Values of the radio's that a data file cannot hold, put into the rich seed's
// image: a contact's ring, call type and ID, a DMR ID's friend mark, ring,
// call type and ID, an FM channel's and the FM VFO's frequency, the first
// radio ID, the APRS ID, a repeater offset, prompt tone times, a channel's
// contact, an address-book digit, characters of two bytes in single-byte
// texts. The end of a read brings each into range; the rest reads as ever.
void PutValuesBeyondTheFile() {
  using namespace image;
  uint8_t* m = CommData();
  m[ContactAddress(0) + 39] = 0x0F;
  m[ContactAddress(2) + 0] = 7;
  std::memset(m + ContactAddress(3) + 35, 0x99, 4);
  // The DMR ID stream: records of call type, four ID bytes, flags and six
  // texts each ended by 0.
  int32_t offset = 0;
  for (int r = 0; r < 3; ++r) {
    const int32_t at = DmrIdStreamAddress(offset);
    if (r == 0) m[at + 5] = 0xF7;
    if (r == 1) m[at] = 9;
    if (r == 2) std::memset(m + at + 1, 0x99, 4);
    offset += 6;
    for (int t = 0; t < 6; ++t)
      while (m[DmrIdStreamAddress(offset++)] != 0) {
      }
  }
  std::memset(m + kFmBase + kFmSize, 0x99, 3);
  std::memset(m + kFmVfo, 0x70, 3);
  std::memset(m + kRadioIdBase, 0x99, 4);
  std::memset(m + kAprsSettings + 0x1C, 0x98, 4);
  WriteLE32(kAutoRepOffsets + 4 * 14, 26000000);
  for (int g = 0; g < 3; ++g) WriteLE16(kGeneralSettings + 0x72 + 20 * g + 10 + 2 * g, 0xFFFF);
  WriteLE32(ChannelAddress(2) + 20, 0x00123456);
  m[kAddressBookBase + kAddressBookSize * ImageByte(kAddressBookSlots + 2)] = 0x5A;
  // "啊" in the code page: two bytes.
  for (int32_t text :
       {kTone5EncodeBase + 24, kTone2EncodeBase + 8, kPowerOnTexts + 2, kGpsText + 4}) {
    m[text] = 0xB0;
    m[text + 1] = 0xA1;
  }
}

void MoveRecord(int32_t from, int32_t to, int32_t size) {
  if (from == to) return;
  uint8_t* image = image::CommData();
  std::memmove(image + to, image + from, static_cast<size_t>(size));
  std::memset(image + from, 0, static_cast<size_t>(size));
}

void SetBit(int32_t bitmap, int32_t n, bool set) {
  uint8_t& byte = image::CommData()[bitmap + n / 8];
  byte = static_cast<uint8_t>(set ? byte | 1 << (n % 8) : byte & ~(1 << (n % 8)));
}

// Lays the packed lists of the image the write built out as a radio may hold
// them: the contacts at positions with gaps between them (the references to
// them following), the preset messages chained out of position order with
// texts in other slots, the address book's slot table with a free entry
// among those in use, a zone and a scan list naming a channel twice.
void Unpack() {
  using namespace image;
  // Contacts 0 to 4 to positions 0, 2, 3, 6, 7.
  const int32_t places[] = {0, 2, 3, 6, 7};
  for (int k = 4; k >= 0; --k) {
    const int32_t p = places[k];
    MoveRecord(ContactAddress(k), ContactAddress(p), kContactSize);
    SetBit(kContactBitmap, k, true);
  }
  for (int k = 0; k < 5; ++k) {
    SetBit(kContactBitmap, places[k], false);
    WriteLE32(kContactDirectory + kContactDirectoryEntrySize * places[k],
              static_cast<uint32_t>(places[k]));
  }
  // The directory entries of empty positions are not read: left 0, they
  // keep the seed small.
  for (int32_t p = 0; p < kContactCount; ++p)
    if (BitmapBit(kContactBitmap, p))
      WriteLE32(kContactDirectory + kContactDirectoryEntrySize * p, 0);
  const auto contact = [&places](int32_t address) {
    const uint32_t k = ReadLE32(address);
    if (k < 5) WriteLE32(address, static_cast<uint32_t>(places[k]));
  };
  for (int i = 0; i < 6; ++i) contact(ChannelAddress(i) + 20);
  for (int j = 0; j < 3; ++j) contact(kGroupListBase + 4 * j);
  contact(kOneTouchKeys + 0x500 + 2 * 48 + 4);

  // Preset messages 0, 1, 2 to positions 4, 1, 7, their texts to slots 9, 1, 3.
  const int32_t positions[] = {4, 1, 7};
  const int32_t textSlots[] = {9, 1, 3};
  uint8_t entries[3][kPresetIndexSize];
  for (int k = 0; k < 3; ++k) {
    std::memcpy(entries[k], CommData() + kPresetIndexBase + kPresetIndexSize * k, kPresetIndexSize);
    MoveRecord(PresetTextAddress(k), PresetTextAddress(20 + k), kPresetTextSize);
  }
  for (int k = 0; k < 3; ++k) {
    MoveRecord(PresetTextAddress(20 + k), PresetTextAddress(textSlots[k]), kPresetTextSize);
    CommData()[kPresetUsedFlags + k] = 0xFF;
  }
  for (int k = 0; k < 3; ++k) {
    entries[k][2] = static_cast<uint8_t>(k < 2 ? positions[k + 1] : 0xFF);
    entries[k][kPresetTextSlotOffset] = static_cast<uint8_t>(textSlots[k]);
    std::memcpy(CommData() + kPresetIndexBase + kPresetIndexSize * positions[k], entries[k],
                kPresetIndexSize);
    CommData()[kPresetUsedFlags + positions[k]] = 0;
  }
  CommData()[kPresetFirstMessage] = static_cast<uint8_t>(positions[0]);
  uint8_t& message = CommData()[kOneTouchKeys + 0x500 + 8];
  if (message < 3) message = static_cast<uint8_t>(positions[message]);

  // Address-book entries 0, 1, 2 at table rows 0, 2, 3, in slots 5, 2, 0.
  const int32_t rows[] = {0, 2, 3};
  const int32_t bookSlots[] = {5, 2, 0};
  for (int k = 2; k >= 0; --k)
    MoveRecord(kAddressBookBase + kAddressBookSize * k,
               kAddressBookBase + kAddressBookSize * (40 + k), kAddressBookSize);
  for (int k = 0; k < 4; ++k) {
    CommData()[kAddressBookSlots + k] = 0xFF;
    CommData()[kAddressBookSlotFree + k] = 0xFF;
  }
  for (int k = 0; k < 3; ++k) {
    MoveRecord(kAddressBookBase + kAddressBookSize * (40 + k),
               kAddressBookBase + kAddressBookSize * bookSlots[k], kAddressBookSize);
    CommData()[kAddressBookSlots + rows[k]] = static_cast<uint8_t>(bookSlots[k]);
    CommData()[kAddressBookSlotFree + rows[k]] = 0;
  }

  // Zone 0 and scan list 1 name channel 1 and channel 3 a second time; zone
  // 0's A position is that second entry.
  WriteLE16(kZoneMemberBase + 2 * 3, 1);
  WriteLE16(kZoneAChannels, 3);
  WriteLE16(ScanListAddress(1) + 32 + 2 * 3, 3);
  CommData()[ScanListAddress(1) + 132 + 3] = 7;
}

void WriteInput(const QDir& folder, const QString& name, const ImageAreaTables* brenlowTables) {
  const std::string input =
      brenlowTables ? EncodeImageAsRadioRead(*brenlowTables, 2, 0) : EncodeImageAsRadioRead(2, 0);
  QFile file(folder.filePath(name));
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    file.write(input.data(), static_cast<qsizetype>(input.size()));
}

// The working data built into a cleared image as a write builds it; false
// when the build fails.
bool BuildImage() {
  image::ClearCommData();
  image::State().TransferSelection[image::kSelDigitalContactList] = 0;
  image::State().TransferSelection[image::kSelOtherData] = 1;
  image::BuildCommData();
  if (!image::State().buildOk)
    std::fprintf(stderr, "a limit seed builds no image: %s\n",
                 image::State().buildFailure.toStdString().c_str());
  return image::State().buildOk;
}

}  // namespace

void WriteLimitRadioSeeds(const QDir& folder, const ImageAreaTables* brenlowTables) {
  // Every preset and status message in use, short texts: one-touch
  // operations sending the last of each, and (patched in after the build)
  // the position one past each list, which names none.
  model::DataSet& w = model::Working();
  for (int i = 0; i < model::kSmsListSize; ++i) {
    model::PreSMSData& m = w.PresetSms()[i];
    m.Valid = i < image::kPresetMessageCount ? 1 : 0;
    if (m.Valid) SetFixedText(m.Context, QStringLiteral("P%1").arg(i + 1));
  }
  model::OneKeyData& keys = w.Header.OneKey;
  for (size_t i = 0; i < keys.S_Content.size(); ++i) {
    keys.S_Content[i].Valid = 1;
    SetFixedText(keys.S_Content[i].Content, QStringLiteral("S%1").arg(i + 1));
  }
  const struct {
    int16_t callKind;
    int16_t content;
  } operations[] = {{4, 100}, {6, 32}, {4, 99}, {6, 31}};
  for (size_t i = 0; i < std::size(operations); ++i) {
    model::OneKeyEntry& k = keys.OneKeys[i];
    k.Kind = 0;
    k.CallAttr = 2;
    k.CallList = 0;
    k.CallKind = operations[i].callKind;
    k.Content_ID = operations[i].content;
  }
  if (BuildImage()) {
    WriteInput(folder, QStringLiteral("one_key_last_messages"), brenlowTables);
    // Message bytes one past each list (100, 32) and the byte of none.
    uint8_t* op = image::CommData() + image::kOneTouchKeys + 0x500;
    op[8] = image::kPresetMessageCount;
    op[48 + 8] = 32;
    op[2 * 48 + 8] = 0xFF;
    op[3 * 48 + 8] = 0xFE;
    WriteInput(folder, QStringLiteral("one_key_messages_one_past"), brenlowTables);
  }

  // Six contacts, channel 1 naming the first; its contact word then patched
  // to 05 00 01 00: no contact (beyond the list), its lower bytes contact 5,
  // which is in use.
  brenlowTables ? StartFromBrenlowNewData() : StartFromNewData();
  model::DataSet& d = model::Working();
  for (int i = 0; i < 6; ++i) {
    model::ContactData& c = d.Contacts[static_cast<size_t>(i)];
    c.Valid = 1;
    c.Call_Type = 1;
    c.Code = 3100000 + i;
    SetFixedText(c.Name, QStringLiteral("Contact %1").arg(i + 1));
  }
  d.Channels[0].Valid = 1;
  d.Channels[0].Call_ID = 0;
  if (BuildImage()) {
    uint8_t* contact = image::CommData() + image::ChannelAddress(0) + 20;
    const uint8_t word[] = {0x05, 0x00, 0x01, 0x00};
    std::memcpy(contact, word, sizeof word);
    WriteInput(folder, QStringLiteral("channel_contact_05_00_01_00"), brenlowTables);
  }
  brenlowTables ? StartFromBrenlowNewData() : StartFromNewData();
  image::ClearCommData();
}

// The preset messages' chain as a radio may hold it out of order: three
// messages 0 -> 1 -> 2, then the last one's link back to the first (a loop),
// the middle one's to itself and one past the list. A read follows the chain for at most 100
// messages and stops at a message not in use or past the list.
void WritePresetChainSeeds(const QDir& folder) {
  StartFromNewData();
  model::DataSet& w = model::Working();
  for (int i = 0; i < 3; ++i) {
    w.PresetSms()[static_cast<size_t>(i)].Valid = 1;
    SetFixedText(w.PresetSms()[static_cast<size_t>(i)].Context, QStringLiteral("Chain %1").arg(i));
  }
  if (!BuildImage()) return;
  const struct {
    const char* name;
    int32_t entry;
    uint8_t next;
  } links[] = {{"preset_chain_loops_back_to_the_first", 2, 0},
               {"preset_chain_points_to_itself", 1, 1},
               {"preset_chain_one_past_the_list", 1, 100}};
  uint8_t* index = image::CommData() + image::kPresetIndexBase;
  for (const auto& link : links) {
    uint8_t& next = index[image::kPresetIndexSize * link.entry + 2];
    const uint8_t was = next;
    next = link.next;
    WriteInput(folder, QLatin1String(link.name), nullptr);
    next = was;
  }
  StartFromNewData();
  image::ClearCommData();
}

// A chain that meets a message again, with one-touch operations sending each
// message: three messages 0 -> 1 -> 2, the last one's link back to each of
// them in turn. Operation k sends message k + 1, which the read names by the
// message's first position in the chain.
void WritePresetChainKeySeeds(const QDir& folder, const ImageAreaTables* brenlowTables) {
  brenlowTables ? StartFromBrenlowNewData() : StartFromNewData();
  model::DataSet& w = model::Working();
  for (int i = 0; i < 3; ++i) {
    w.PresetSms()[static_cast<size_t>(i)].Valid = 1;
    SetFixedText(w.PresetSms()[static_cast<size_t>(i)].Context, QStringLiteral("Loop %1").arg(i));
    model::OneKeyEntry& k = w.Header.OneKey.OneKeys[static_cast<size_t>(i)];
    k.Kind = 0;
    k.CallAttr = 2;
    k.CallList = 0;
    k.CallKind = 4;
    k.Content_ID = static_cast<int16_t>(i + 1);
  }
  if (BuildImage()) {
    uint8_t& next = image::CommData()[image::kPresetIndexBase + image::kPresetIndexSize * 2 + 2];
    for (uint8_t back = 0; back < 3; ++back) {
      next = back;
      WriteInput(folder, QStringLiteral("preset_chain_keys_last_links_back_to_%1").arg(back),
                 brenlowTables);
    }
  }
  brenlowTables ? StartFromBrenlowNewData() : StartFromNewData();
  image::ClearCommData();
}

void WriteDtmfOwnIdSeeds(const QDir& folder, const ImageAreaTables* brenlowTables) {
  // The settings' own ID of each seed: the digits from k on in the three
  // places (so each digit stands once in each place), then a byte above 9 in
  // the middle and one in the last place.
  std::vector<std::array<uint8_t, 3>> ids;
  for (int k = 0; k < 10; ++k)
    ids.push_back({static_cast<uint8_t>(k), static_cast<uint8_t>((k + 1) % 10),
                   static_cast<uint8_t>((k + 2) % 10)});
  ids.push_back({2, 10, 4});
  ids.push_back({9, 9, 0xFF});
  for (size_t s = 0; s < ids.size(); ++s) {
    image::ClearCommData();
    LayEmptyRadio();
    uint8_t* m = image::CommData();
    std::copy(ids[s].begin(), ids[s].end(), m + image::kDtmfSettings + 6);
    QString name = QStringLiteral("dtmf_own_id");
    for (const uint8_t b : ids[s]) name += QStringLiteral("_%1").arg(b);
    if (brenlowTables) {
      // Three entries of the own-ID list per seed, each the settings' ID
      // turned by one more place, with a name.
      for (int j = 0; j < 3; ++j) {
        const int entry = static_cast<int>(3 * s) + j;
        m[editionb::kDtmfOwnIdBitmap + entry / 8] |= static_cast<uint8_t>(1 << (entry % 8));
        uint8_t* e = m + editionb::kDtmfOwnIdBase + editionb::kOwnIdEntrySize * entry;
        for (int i = 0; i < 3; ++i) e[i] = ids[s][static_cast<size_t>((i + j + 1) % 3)];
        const std::string text = "Own ID " + std::to_string(entry + 1);
        std::memcpy(e + 4, text.data(), text.size());
      }
    }
    const std::string input =
        brenlowTables ? EncodeImageAsRadioRead(*brenlowTables, 2, 0) : EncodeImageAsRadioRead(2, 0);
    QFile file(folder.filePath(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
      file.write(input.data(), static_cast<qsizetype>(input.size()));
  }
  image::ClearCommData();
}

void WriteRichRadioSeed(const QDir& folder, const ImageAreaTables* brenlowTables,
                        void (*fillSettings)(model::DataSet&)) {
  model::DataSet& w = model::Working();
  fillSettings(w);
  // A few 5-tone codes in use and auto-repeater offsets are enough: the seed
  // stays small, so that a run from the corpus reaches it early.
  for (size_t i = 8; i < w.Header.Tone5.Info.size(); ++i) w.Header.Tone5.Info[i].Valid = 0;
  std::fill(w.AutoRepFreqs.begin() + 16, w.AutoRepFreqs.end(), 0.0);
  w.AutoRepFreqs[14] = 160.0;
  w.AutoRepFreqs[15] = 0.001;
  // Values the image cannot hold as the rich data hold them come into range.
  image::FitImageLimits(w, nullptr);
  FillLists(w, brenlowTables != nullptr);
  image::ClearCommData();
  image::State().TransferSelection[image::kSelDigitalContactList] = 1;
  image::State().TransferSelection[image::kSelOtherData] = 1;
  image::BuildCommData();
  if (!image::State().buildOk || !RandomSettingsBlocks(brenlowTables != nullptr)) {
    std::fprintf(stderr, "the rich radio seed builds no image: %s\n",
                 image::State().buildFailure.toStdString().c_str());
    return;
  }
  Unpack();
  const auto write = [&](const QString& name) {
    const std::string input =
        brenlowTables ? EncodeImageAsRadioRead(*brenlowTables, 3, 0) : EncodeImageAsRadioRead(3, 0);
    QFile file(folder.filePath(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
      file.write(input.data(), static_cast<qsizetype>(input.size()));
  };
  write(QStringLiteral("rich_codeplug"));
  PutValuesBeyondTheFile();
  write(QStringLiteral("codeplug_beyond_the_data_file"));
  image::ClearCommData();
}

}  // namespace fuzz

// --- Boundary seeds from the check's field table ------------------------------

namespace fuzz {

namespace {

using Bound = ImageFieldBound;

// Records in use for the boundary seeds to lay fields into: a few of every
// list, each with ordinary values, referring to one another.
void FillBoundaryBase(model::DataSet& w, bool brenlow) {
  constexpr int kRecords = 16;
  for (int i = 0; i < kRecords; ++i) {
    model::CHData& ch = w.Channels[static_cast<size_t>(i)];
    ch = w.Channels[0];
    ch.Valid = 1;
    ch.RX_Fre = 145.0 + 0.025 * i;
    SetFixedText(ch.Name, QStringLiteral("Bound %1").arg(i + 1));
  }
  for (int i = 0; i < 4; ++i) {
    model::PCData& id = w.RadioIds[static_cast<size_t>(i)];
    id.Valid = 1;
    id.Code = 1000 + i;
    SetFixedText(id.Name, QStringLiteral("ID %1").arg(i + 1));
    model::ZoneData& z = w.Zones[static_cast<size_t>(i)];
    z.Valid = 1;
    z.CHs = 3;
    for (int j = 0; j < 3; ++j) z.CH_Index[static_cast<size_t>(j)] = static_cast<int16_t>(j);
    SetFixedText(z.ZoneName, QStringLiteral("Zone %1").arg(i + 1));
    model::ScanData& l = w.ScanLists[static_cast<size_t>(i)];
    l.Valid = 1;
    l.CHs = 3;
    for (int j = 0; j < 3; ++j) {
      l.CH_Index[static_cast<size_t>(j)] = static_cast<int16_t>(j);
      l.Zone_Index[static_cast<size_t>(j)] = 0;
    }
    SetFixedText(l.Name, QStringLiteral("Scan %1").arg(i + 1));
    model::ContactData& c = w.Contacts[static_cast<size_t>(i)];
    c.Valid = 1;
    c.Call_Type = 1;
    c.Code = 3100000 + i;
    SetFixedText(c.Name, QStringLiteral("Contact %1").arg(i + 1));
    model::CBData& e = w.AddressBook[static_cast<size_t>(i)];
    e.Valid = 1;
    SetFixedText(e.CallID, u"1234");
    e.Num = 4;
    SetFixedText(e.CBName, QStringLiteral("Book %1").arg(i + 1));
    model::PreSMSData& m = w.PresetSms()[static_cast<size_t>(i)];
    m.Valid = 1;
    m.MsgCode = 10 + i;
    SetFixedText(m.Context, QStringLiteral("Message %1").arg(i + 1));
    w.FmChannels[static_cast<size_t>(i)].Valid = 1;
    w.FmChannels[static_cast<size_t>(i)].RxFre = 88.0 + i;
    model::Tone5Entry& t = w.Header.Tone5.Info[static_cast<size_t>(i)];
    t.Valid = 1;
    t.ToneCount = 5;
    t.ToneLong = 70;
    std::memcpy(t.ToneShow, "12345", 5);
    if (brenlow) {
      w.DTMFOwnIds[static_cast<size_t>(i)].Valid = 1;
      std::memcpy(w.DTMFOwnIds[static_cast<size_t>(i)].Code, "123", 3);
      w.Tone5OwnIds[static_cast<size_t>(i)].Valid = 1;
      std::memcpy(w.Tone5OwnIds[static_cast<size_t>(i)].Code, "1234567", 7);
    }
  }
  for (int i = 0; i < 2; ++i) {
    model::GCallData& g = w.GroupLists[static_cast<size_t>(i)];
    g.Valid = 1;
    g.G_Count = 3;
    for (int j = 0; j < 3; ++j) g.ContactID[static_cast<size_t>(j)] = j;
    SetFixedText(g.G_Name, QStringLiteral("Group %1").arg(i + 1));
  }
}

// How many records of a list the base holds in use; flat areas hold one.
int32_t RecordsInUse(int32_t area, bool brenlow) {
  using namespace image;
  if (area == kChannelBase) return 16;
  if (area == kGroupListBase) return 2;
  if (area == kRadioIdBase) return brenlow ? 1 : 4;
  for (int32_t list : {kZoneMemberBase, kScanListBase, kContactBase, kAddressBookBase, kFmBase,
                       kTone5EncodeBase, editionb::kDtmfOwnIdBase, editionb::kTone5OwnIdBase})
    if (area == list) return 4;
  return 1;
}

// The value of a level: 0 the first, 1 the last, 2 one before the first, 3
// one past the last.
int64_t LevelValue(const Bound& f, int level) {
  switch (level) {
    case 0:
      return f.first;
    case 1:
      return f.last;
    case 2:
      return f.first - 1;
    default:
      return f.past >= 0 ? f.past : f.last + 1;
  }
}

void LayField(uint8_t* at, const Bound& f, int64_t value) {
  using F = Bound::Form;
  switch (f.form) {
    case F::kByte:
      at[0] = static_cast<uint8_t>(value);
      break;
    case F::kWord:
      at[0] = static_cast<uint8_t>(value);
      at[1] = static_cast<uint8_t>(value >> 8);
      break;
    case F::kLong:
      for (int k = 0; k < 4; ++k) at[k] = static_cast<uint8_t>(value >> (8 * k));
      break;
    case F::kBcd:
      for (int k = f.width - 1; k >= 0; --k) {
        at[k] = static_cast<uint8_t>((value / 10 % 10) << 4 | value % 10);
        value /= 100;
      }
      break;
    case F::kBigEndian:
      for (int k = 0; k < f.width; ++k)
        at[k] = static_cast<uint8_t>(value >> (8 * (f.width - 1 - k)));
      break;
    case F::kLowNibble:
      at[0] = static_cast<uint8_t>((at[0] & 0xF0) | (value & 15));
      break;
  }
}

// The fields the check's losses bound by a number of their own besides the
// table: a byte up to a limit, a frequency's high byte, a code's digits, a
// byte of which some bits are kept.
std::vector<Bound> BoundsOfLosses(bool brenlow, const std::vector<Bound>& table) {
  std::vector<Bound> found;
  const auto known = [&](int32_t area, int32_t offset) {
    const auto in = [area, offset](const std::vector<Bound>& list) {
      return std::any_of(list.begin(), list.end(),
                         [&](const Bound& f) { return f.area == area && f.offset == offset; });
    };
    return in(table) || in(found);
  };
  using K = ImageLoss::Kind;
  for (const ImageLoss& l : ImageLosses(brenlow)) {
    Bound b{l.area,  l.from, Bound::Form::kByte, 1, 0, l.arg, Bound::Past::kNone, Bound::Past::kCut,
            l.reason};
    if (l.kind == K::kLastAbove) b.offset = l.to - 1;
    if (l.kind == K::kBitsMask) {
      const int kept = ~l.arg & 0xFF;
      if (kept == 0 || kept == 0xFF) continue;
      b.last = kept;
      b.past = kept | (l.arg & -l.arg);  // the lowest bit the field does not keep
    } else if (l.kind != K::kAbove && l.kind != K::kLastAbove && l.kind != K::kAfterAbove) {
      continue;
    }
    if (l.arg >= 0xFF || known(b.area, b.offset)) continue;
    found.push_back(b);
  }
  return found;
}

}  // namespace

void WriteImageBoundarySeeds(const QDir& folder, const ImageAreaTables* brenlowTables) {
  const bool brenlow = brenlowTables != nullptr;
  SetsChanged() = true;
  const ImageAreaTables tables =
      brenlow
          ? *brenlowTables
          : ImageAreaTables{image::ReadFixedAreas(), image::UsedRecordWalks(), nullptr, nullptr};
  FillBoundaryBase(model::Working(), brenlow);
  if (!BuildImage()) return;
  image::State().TransferSelection[image::kSelDigitalContactList] = 1;
  std::vector<uint8_t> base(image::CommData(), image::CommData() + image::kCommDataSize);
  const auto restore = [&base] { std::memcpy(image::CommData(), base.data(), base.size()); };
  const std::vector<ImageArea> areas = ImageAreasOf(tables);
  const auto recordAddress = [&areas](int32_t area, int32_t n) {
    if (area == image::kAddressBookBase)
      return area + image::kAddressBookSize * image::ImageByte(image::kAddressBookSlots + n);
    for (const ImageArea& a : areas) {
      if (a.address != area) continue;
      if (a.count <= 1) return a.address;
      return a.perBank > 0 ? image::BankedRecordAddress(a.address, n, a.perBank, a.stride)
                           : a.address + n * a.stride;
    }
    return -1;
  };
  std::vector<Bound> fields = ImageFieldBounds(brenlow);
  const std::vector<Bound> fromLosses = BoundsOfLosses(brenlow, fields);
  fields.insert(fields.end(), fromLosses.begin(), fromLosses.end());

  const auto write = [&](const QString& name, uint8_t band) {
    const std::string input =
        brenlow ? EncodeImageAsRadioRead(*brenlowTables, 3, band) : EncodeImageAsRadioRead(3, band);
    QFile file(folder.filePath(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
      file.write(input.data(), static_cast<qsizetype>(input.size()));
  };
  const char* const kLevels[] = {"first", "last", "below_first", "past_last"};
  for (int level = 0; level < 4; ++level) {
    // The fields of a level go into as few images as their records allow:
    // each field into a record of its own, a flat area's fields side by side.
    std::vector<const Bound*> left;
    for (const Bound& f : fields) {
      const Bound::Past past = level == 2 ? f.below : level == 3 ? f.above : Bound::Past::kCut;
      if (past == Bound::Past::kNone) continue;
      if (past == Bound::Past::kRefuses) {
        // A refusal stops the read: one image of its own.
        restore();
        const int32_t at = recordAddress(f.area, 0);
        if (at < 0) continue;
        if (f.withOffset >= 0) image::CommData()[at + f.withOffset] = f.withValue;
        LayField(image::CommData() + at + f.offset, f, LevelValue(f, level));
        QString name = QStringLiteral("bounds_refused_") + QLatin1String(f.name);
        write(name.replace(u' ', u'_'), 0);
        continue;
      }
      left.push_back(&f);
    }
    for (int part = 0; !left.empty(); ++part) {
      restore();
      std::vector<std::pair<int32_t, int32_t>> usedRecords;  // area, records laid
      std::vector<std::pair<int32_t, int32_t>> usedBytes;    // flat area, offset
      std::vector<const Bound*> later;
      for (const Bound* f : left) {
        const int32_t capacity = RecordsInUse(f->area, brenlow);
        int32_t n = 0;
        if (capacity > 1) {
          auto it = std::find_if(usedRecords.begin(), usedRecords.end(),
                                 [f](const auto& u) { return u.first == f->area; });
          if (it == usedRecords.end()) it = usedRecords.insert(usedRecords.end(), {f->area, 0});
          if (it->second >= capacity) {
            later.push_back(f);
            continue;
          }
          n = it->second++;
        } else {
          const std::pair<int32_t, int32_t> key{f->area, f->offset};
          if (std::find(usedBytes.begin(), usedBytes.end(), key) != usedBytes.end()) {
            later.push_back(f);
            continue;
          }
          usedBytes.push_back(key);
        }
        const int32_t at = recordAddress(f->area, n);
        if (at < 0) continue;
        if (f->withOffset >= 0) image::CommData()[at + f->withOffset] = f->withValue;
        LayField(image::CommData() + at + f->offset, *f, LevelValue(*f, level));
      }
      write(QStringLiteral("bounds_%1_%2").arg(QLatin1String(kLevels[level])).arg(part), 0);
      left = later;
    }
  }
  // The band codes: the last the program knows, and one past it.
  restore();
  write(QStringLiteral("bounds_band_12"), 12);
  write(QStringLiteral("bounds_refused_band_13"), 13);
  image::ClearCommData();
}

}  // namespace fuzz

namespace fuzz {

// The boundary seeds of the link, picture and start-up corpora
// (write_seeds_link.cpp, write_seeds_start.cpp).
void WriteLinkBoundarySeeds(const QDir& root);
void WriteStartBoundarySeeds(const QDir& root);

// The lists a cleared image holds in full (every contact position, address-
// book entry and preset message in use), which an input over the empty radio
// holds only where it asks for them.
void WriteFullSizeListsSeed(const QDir& folder, const ImageAreaTables& tables) {
  image::ClearCommData();
  const std::string input = EncodeImage(tables, 3, 0, false);
  QFile file(folder.filePath(QStringLiteral("full_size_lists_of_a_cleared_image")));
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    file.write(input.data(), static_cast<qsizetype>(input.size()));
}

void RebaseRadioReadFile(const QString& path, bool brenlow) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = file.readAll();
  file.close();
  std::string input(bytes.constData(), static_cast<size_t>(bytes.size()));
  std::optional<BrenlowScope> scope;
  if (brenlow) scope.emplace();
  const std::string rebased =
      RebaseRadioReadInput(brenlow ? BrenlowImageAreas() : EditionAImageAreas(), input);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    file.write(rebased.data(), static_cast<qsizetype>(rebased.size()));
}

void WriteBoundarySeeds(const QDir& root) {
  const auto folder = [&root](const char* name) {
    root.mkpath(QLatin1String(name));
    return QDir(root.filePath(QLatin1String(name)));
  };
  StartFromNewData();
  WriteImageBoundarySeeds(folder("radio_read"), nullptr);
  WriteFullSizeListsSeed(folder("radio_read"), EditionAImageAreas());
  WritePresetChainSeeds(folder("radio_read"));
  WritePresetChainKeySeeds(folder("radio_read"), nullptr);
  {
    BrenlowScope brenlow;
    StartFromBrenlowNewData();
    const ImageAreaTables tables = BrenlowImageAreas();
    WriteImageBoundarySeeds(folder("radio_read_b"), &tables);
    WriteFullSizeListsSeed(folder("radio_read_b"), tables);
    WritePresetChainKeySeeds(folder("radio_read_b"), &tables);
  }
  StartFromNewData();
  for (const char* name : {"link_replies", "link_replies_b", "picture_read_end", "picture_file",
                           "picture_by_name", "startup_files", "band_default_file"})
    root.mkpath(QLatin1String(name));
  WriteLinkBoundarySeeds(root);
  WriteStartBoundarySeeds(root);
}

}  // namespace fuzz
