// Builds the payload of a full data set (every list full, 160000 DMR IDs in
// use with all six texts filled, friends marked) and reads it back into the
// file-image set. Target: under 200 ms each.
#include <benchmark/benchmark.h>

#include <QByteArray>

#include "datafile/file_data.h"
#include "datafile/model_hooks.h"
#include "datafile/payload_reader.h"
#include "datafile/payload_writer.h"
#include "model/data_set.h"
#include "model/new_data.h"
#include "platform/codec.h"

namespace {

using namespace model;

// Full() fills the file-image set on its first call, encodes it and keeps the payload. The build
// benchmark encodes that set again into a new payload on each pass. The read benchmark decodes the
// kept payload into the same file-image set, so the set is both the source of the payload and the
// target of the read.
void FillFullSet(DataSet& s) {
  for (int i = 0; i < kChannelCount; ++i) {
    CHData& ch = s.Channels[i];
    ch.Valid = 1;
    ch.RX_Fre = 400.0 + i * 0.0125;
    // The remainder keeps each reference inside the contact table, wherever there are more
    // channels than contacts.
    ch.Call_ID = i % kContactCount;
    platform::SetFixedText(ch.Name, QStringLiteral("Channel %1").arg(i + 1));
  }
  for (int i = 0; i < kRadioIdCount; ++i) {
    s.RadioIds[i].Valid = 1;
    s.RadioIds[i].Code = 4600000 + i;
    platform::SetFixedText(s.RadioIds[i].Name, QStringLiteral("Radio %1").arg(i + 1));
  }
  for (int z = 0; z < kZoneCount; ++z) {
    s.Zones[z].Valid = 1;
    s.Zones[z].CHs = kZoneMemberCount;
    // Each zone starts 16 channels after the one before and wraps at kMemoryChannelCount: member 5
    // of zone 2 is channel index 37.
    for (int m = 0; m < kZoneMemberCount; ++m)
      s.Zones[z].CH_Index[m] = static_cast<int16_t>((z * 16 + m) % kMemoryChannelCount);
  }
  for (ScanData& l : s.ScanLists) {
    l.Valid = 1;
    l.CHs = kScanMemberCount;
    for (int m = 0; m < kScanMemberCount; ++m) {
      // Every member pairs zone 0 with its own position, so all scan lists have the same content.
      l.Zone_Index[m] = 0;
      l.CH_Index[m] = static_cast<int16_t>(m);
    }
  }
  for (CBData& e : s.AddressBook) {
    e.Valid = 1;
    platform::SetFixedText(e.CallID, u"12345678");
    // Must agree with the eight digits stored in CallID above.
    e.Num = 8;
  }
  // Serves both tables, so a contact and a DMR ID with the same index share one code: entry 5 is
  // 3000005 in each.
  auto fillContact = [](ContactData& c, int i) {
    c.Valid = 1;
    c.Call_Type = static_cast<int16_t>(i % 2);
    c.Code = 3000000 + i;
    // Indexes 0, 7, 14 and so on are friends, which makes 22858 of 160000 entries.
    c.MyFriend = i % 7 == 0 ? 1 : 0;
    platform::SetFixedText(c.Name, QStringLiteral("Name %1").arg(i + 1));
    platform::SetFixedText(c.City, u"Some City");
    platform::SetFixedText(c.CallSign, QStringLiteral("AB%1").arg(i % 10000));
    platform::SetFixedText(c.Prov, u"Some State");
    platform::SetFixedText(c.Country, u"Some Country");
    platform::SetFixedText(c.Remarks, u"Remarks here");
  };
  for (int i = 0; i < kContactCount; ++i) fillContact(s.Contacts[i], i);
  for (int i = 0; i < kDmrIdCount; ++i) fillContact(s.RX_Contacts[i], i);
  for (PreSMSData& m : s.PresetSms()) {
    m.Valid = 1;
    platform::SetFixedText(m.Context, QString(120, u'x'));
  }
  for (FMData& f : s.FmChannels) f.Valid = 1;
  for (GCallData& g : s.GroupLists) {
    g.Valid = 1;
    g.G_Count = kGroupMemberCount;
    for (int m = 0; m < kGroupMemberCount; ++m) g.ContactID[m] = m;
  }
  for (double& f : s.AutoRepFreqs) f = 5.0;
}

struct FullSet {
  FullSet() {
    datafile::InstallModelHooks();
    InitAllData();
    FillFullSet(FileImage());
    datafile::BuildFileDataEditionA(FileImage(), payload);
  }
  datafile::FileData payload;
};

FullSet& Full() {
  static FullSet full;
  return full;
}

// A new payload object per save, as a save makes one.
void BM_BuildFileData(benchmark::State& state) {
  // Called for its effect alone: the file-image set must be filled before the loop encodes it.
  Full();
  int32_t size = 0;
  for (auto _ : state) {
    datafile::FileData payload;
    const bool built = datafile::BuildFileDataEditionA(FileImage(), payload);
    benchmark::DoNotOptimize(built);
    // Copied out because the payload is destroyed at the end of each iteration, while the counter
    // is set after the loop.
    size = payload.Size();
  }
  state.counters["bytes"] = size;
}
BENCHMARK(BM_BuildFileData)->Unit(benchmark::kMillisecond);

void BM_Get_FileData_Ver(benchmark::State& state) {
  datafile::FileData& payload = Full().payload;
  for (auto _ : state) {
    const bool read =
        datafile::Get_FileData_VerEditionA(payload, QStringLiteral("V1243"), 2, FileImage());
    benchmark::DoNotOptimize(read);
    // The temporary string lives until the call ends, so the pointer is valid throughout it.
    if (!read) state.SkipWithError(payload.Error().toStdString().c_str());
  }
  state.counters["bytes"] = payload.Size();
}
BENCHMARK(BM_Get_FileData_Ver)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
