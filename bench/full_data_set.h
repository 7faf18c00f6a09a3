/*
 * Fills the global working set with predictable records and times the whole-image build and parse
 * on it. The fillers stack: the plain one sets up settings and lists, edition B's adds own IDs and
 * channel references, and the file variant then narrows the rings and marks friends. The two
 * timing functions take a filler by pointer and call it once before the timed loop, so its cost is
 * not measured. They learn of success from the flags in image::State().
 */
#pragma once

// A full data set in the working set for the whole-image benchmarks: 4002
// channels, 250 radio IDs, zones of 250 channels, full scan lists, address
// book, 10000 contacts, 160000 DMR IDs, preset messages, FM channels, group
// lists of 64 members, keys, offsets and every signalling list, with both
// transfer choices made. The settings come from the initialisers, so each
// edition's own.

#include <benchmark/benchmark.h>

#include <QString>
#include <algorithm>

#include "image/comm_data.h"
#include "image/memory_map.h"
#include "image/whole_image.h"
#include "model/band.h"
#include "model/data_set.h"
#include "model/settings_init.h"
#include "platform/codec.h"

namespace benchdata {

using platform::SetFixedText;

// Starts from an empty record, so nothing from an earlier fill survives. The index n counts from 0
// but ID from 1: n = 17 with base 2000000 gives ID 18, Call_Type 2, Code 2000017 and Ring 1.
inline void FillContact(model::ContactData& c, int n, int32_t base) {
  c = model::ContactData{};
  c.ID = n + 1;
  c.Valid = 1;
  c.Call_Type = static_cast<int16_t>(n % 3);
  c.Code = base + n;
  c.Ring = static_cast<int16_t>(n % 16);
  SetFixedText(c.Name, QStringLiteral("Name %1").arg(n));
  SetFixedText(c.City, u"Springfield");
  SetFixedText(c.CallSign, QStringLiteral("C%1").arg(n));
  SetFixedText(c.Prov, u"Province");
  SetFixedText(c.Country, u"Country");
  SetFixedText(c.Remarks, u"Remarks");
}

// The initialisers come first, so the records written below have the last word over whatever those
// calls set.
inline void FillFullDataSet() {
  model::InitModelGlobals();
  model::SetHeaderModel();
  model::Init5ToneData();
  model::InitDTMFData();
  model::Init2ToneData();
  model::InitOptionData();
  model::InitAlertData();
  model::InitOneKeyData();
  model::DataSet& d = model::Working();
  for (int n = 0; n < model::kChannelCount; ++n) {
    model::CHData& c = d.Channels[n];
    c = model::CHData{};
    c.ID = static_cast<int16_t>(n + 1);
    c.Valid = 1;
    // The conditional covers the whole sum: odd channels get exactly 145.0, even ones 435.0 plus a
    // step, so n = 2 gives 435.025 and n = 398 gives 439.975. Type below follows the same odd and
    // even split.
    c.RX_Fre = n % 2 ? 145.0 : 435.0 + 0.0125 * (n % 400);
    c.Type = static_cast<int16_t>(n % 2);
    c.Call_ID = n % model::kContactCount;
    c.PendingContact = -1;
    c.Spare2 = -1;
    // Own_ID and ScanList count from 0 and wrap at the size of their list, while GroupID counts
    // from 1, so channel 0 gets 0, 0 and 1.
    c.Own_ID = static_cast<int16_t>(n % model::kRadioIdCount);
    c.ScanList = static_cast<int16_t>(n % model::kScanListCount);
    c.GroupID = static_cast<int16_t>(1 + n % model::kGroupListCount);
    c.R2ToneDecGroup = 1;
    SetFixedText(c.Name, QStringLiteral("Channel %1").arg(n + 1));
  }
  for (int i = 0; i < model::kRadioIdCount; ++i) {
    d.RadioIds[i] = model::PCData{};
    d.RadioIds[i].ID = static_cast<int16_t>(i + 1);
    d.RadioIds[i].Valid = 1;
    d.RadioIds[i].Code = 1000000 + i;
    SetFixedText(d.RadioIds[i].Name, QStringLiteral("Radio %1").arg(i));
  }
  for (int z = 0; z < model::kZoneCount; ++z) {
    model::ZoneData& zone = d.Zones[z];
    zone.ID = static_cast<int16_t>(z + 1);
    zone.Valid = 1;
    zone.CHs = model::kZoneMemberCount;
    // Each zone starts 16 channels after the one before, so neighbours overlap: zone 1 holds
    // channels 16 to 265. Indexes wrap at 4000, which leaves the last two of the 4002 channels
    // outside every zone.
    for (int j = 0; j < model::kZoneMemberCount; ++j)
      zone.CH_Index[j] = static_cast<int16_t>((z * 16 + j) % 4000);
    // Both hold channel indexes taken from the member list, not positions in it: 16 and 17 for
    // zone 1.
    zone.CurWorkCH = zone.CH_Index[0];
    zone.CurWorkCH_Sub = zone.CH_Index[1];
    SetFixedText(zone.ZoneName, QStringLiteral("Zone %1").arg(z));
  }
  for (int k = 0; k < model::kScanListCount; ++k) {
    model::ScanData& s = d.ScanLists[k];
    s.ID = static_cast<int16_t>(k + 1);
    s.Valid = 1;
    s.CHs = model::kScanMemberCount;
    // Member j of scan list k is the same channel as member j of zone k, which is why Zone_Index
    // can simply be k. Change this formula and the zone's together.
    for (int j = 0; j < model::kScanMemberCount; ++j) {
      s.CH_Index[j] = static_cast<int16_t>((k * 16 + j) % 4000);
      s.Zone_Index[j] = static_cast<int16_t>(k);
    }
    SetFixedText(s.Name, QStringLiteral("Scan %1").arg(k));
  }
  for (int i = 0; i < model::kAddressBookCount; ++i) {
    model::CBData& b = d.AddressBook[i];
    b.ID = static_cast<int16_t>(i + 1);
    b.Valid = 1;
    SetFixedText(b.CallID, u"1234567");
    // Equals the length of the CallID text above, so the two must change together.
    b.Num = 7;
    SetFixedText(b.CBName, QStringLiteral("Book %1").arg(i));
  }
  // The two bases keep the codes of the lists apart: 10000 contacts end at 2009999, below the
  // first DMR ID at 3000000.
  for (int n = 0; n < model::kContactCount; ++n) FillContact(d.Contacts[n], n, 2000000);
  for (int n = 0; n < model::kDmrIdCount; ++n) FillContact(d.RX_Contacts[n], n, 3000000);
  for (int n = 0; n < model::kSmsListSize; ++n) {
    model::PreSMSData& m = d.PresetSms()[n];
    m.ID = static_cast<int16_t>(n + 1);
    m.Valid = 1;
    m.MsgCode = n;
    SetFixedText(m.Context, QStringLiteral("Preset message %1").arg(n));
  }
  for (int n = 0; n < model::kFmCount; ++n) {
    d.FmChannels[n].ID = static_cast<int16_t>(n + 1);
    d.FmChannels[n].Valid = 1;
    d.FmChannels[n].Scan = static_cast<int16_t>(n % 2);
    d.FmChannels[n].RxFre = 88.0 + 0.1 * n;
  }
  for (int g = 0; g < model::kGroupListCount; ++g) {
    model::GCallData& list = d.GroupLists[g];
    list.ID = static_cast<int16_t>(g + 1);
    list.Valid = 1;
    list.G_Count = model::kGroupMemberCount;
    // List 1 names contacts 64 to 127. The remainder keeps every index inside the 10000 contacts:
    // a list 156 would run from 9984 to 9999 and go on from 0.
    for (int j = 0; j < model::kGroupMemberCount; ++j) list.ContactID[j] = (g * 64 + j) % 10000;
    SetFixedText(list.G_Name, QStringLiteral("Group %1").arg(g));
  }
  for (int k = 0; k < model::kEncryptionKeyCount; ++k) d.EncryptionKeys[k] = {k, k + 1};
  // Counting from n + 1 starts the offsets at 0.1, so none is zero.
  for (int n = 0; n < model::kAutoRepOffsetCount; ++n) d.AutoRepFreqs[n] = 0.1 * (n + 1);
  for (auto& e : d.Header.Tone5.Info) {
    e.Valid = 1;
    // Matches the five characters of the Tones text below.
    e.ToneCount = 5;
    SetFixedText(e.Tones, u"12345");
  }
  for (auto& e : d.Header.Tone2.Inf) e.Valid = 1;
  for (auto& e : d.Tone2Decode) e.Valid = 1;

  // These choices live in the image state, not in the data set, so copying a data set does not
  // carry them.
  image::ImageState& s = image::State();
  s.TransferSelection[image::kSelDigitalContactList] = 1;
  s.TransferSelection[image::kSelOtherData] = 1;
}

// Edition B's full data set: the one above with 250 DTMF and 250 5-tone own
// IDs in use and every channel naming both lists and one scan list.
inline void FillFullDataSetB() {
  // Must run first: it recreates every channel record and would wipe the own-ID and scan-list
  // choices made below.
  FillFullDataSet();
  model::DataSet& d = model::Working();
  for (int i = 0; i < model::kOwnIdCount; ++i) {
    model::DTMFOwnIdEntry& dtmf = d.DTMFOwnIds[i];
    dtmf.Valid = 1;
    dtmf.UncodeAck = static_cast<int16_t>(i % 3);
    // Pads to three digits, so 7 becomes "007".
    SetFixedText(dtmf.Code, QString::number(i).rightJustified(3, u'0'));
    SetFixedText(dtmf.Name, QStringLiteral("DTMF %1").arg(i));
    model::Tone5OwnIdEntry& tone5 = d.Tone5OwnIds[i];
    tone5.Valid = 1;
    tone5.ToneLong = 70;
    SetFixedText(tone5.Code, QString::number(1000000 + i));
    SetFixedText(tone5.Name, QStringLiteral("5-tone %1").arg(i));
  }
  for (int n = 0; n < model::kChannelCount; ++n) {
    model::CHData& c = d.Channels[n];
    // With 250 own IDs the index stays within 0 to 249 and fits the uint8_t; channel 250 starts
    // again at 0.
    c.DtmfOwnId = static_cast<uint8_t>(n % model::kOwnIdCount);
    c.R5toneOwnId = static_cast<uint8_t>(n % model::kOwnIdCount);
    // Only the first of the eight entries names a scan list; channel 251 gets 1 there. The
    // remainder is at most 249, so it cannot be mistaken for the 255 that fills the others.
    c.ChannelScanListSet = {static_cast<uint8_t>(n % 250), 255, 255, 255, 255, 255, 255, 255};
  }
}

// Edition B's full data set as a data file holds it: rings 0 to 3, and the
// private calls of the DMR ID list are friends.
inline void FillFullDataSetBForFiles() {
  FillFullDataSetB();
  model::DataSet& d = model::Working();
  // Folds the 0 to 15 that FillContact wrote: a ring of 6 becomes 2.
  for (model::ContactData& c : d.Contacts) c.Ring %= 4;
  for (model::ContactData& c : d.RX_Contacts) {
    c.Ring %= 4;
    // Assigned either way, so other call types get 0. FillContact cycles the type by three, which
    // makes every third DMR ID a friend, from index 0.
    c.MyFriend = c.Call_Type == 0;
  }
}

// BuildCommData of the data set that `fill` makes, over and over.
inline void BenchBuildCommData(benchmark::State& bench, void (*fill)()) {
  fill();
  for (auto _ : bench) {
    image::BuildCommData();
    benchmark::DoNotOptimize(image::State().buildOk);
  }
  // Looks at the flag once after the loop, so it reflects the last build.
  if (!image::State().buildOk) bench.SkipWithError("the build failed");
}

// ParseCommData of the image that data set builds, over and over.
inline void BenchParseCommData(benchmark::State& bench, void (*fill)()) {
  fill();
  image::ClearCommData();
  image::BuildCommData();
  // SkipWithError does not leave the function, but it makes the timed loop below run no
  // iterations.
  if (!image::State().buildOk) bench.SkipWithError("the build failed");
  for (auto _ : bench) {
    // Set again before each parse, so every pass starts from the same flag and not from the result
    // of the one before.
    image::State().readOk = true;
    image::ParseCommData();
    benchmark::DoNotOptimize(image::State().readOk);
  }
  if (!image::State().readOk) bench.SkipWithError("the read failed");
}

}  // namespace benchdata
