// Deletes channel 1 of a full data set (4000 channels, 250 full zones and 250
// full scan lists, each holding channel 1 first) and runs every fix-up that
// takes no record: the worst case of a delete or paste. Also the uniqueness
// tests over the whole DMR ID list. Target: under 20 ms per delete.
#include <benchmark/benchmark.h>

#include <QString>

#include "model/data_set.h"
#include "model/integrity.h"
#include "model/list_edit.h"
#include "model/uniqueness.h"
#include "platform/codec.h"

namespace {

using namespace model;

// The tables a delete changes, kept to put back before each run.
struct Snapshot {
  std::array<CHData, kChannelCount> channels;
  std::array<ZoneData, kZoneCount> zones;
  std::array<ScanData, kScanListCount> scanLists;
  FileHeader header;
};

Snapshot& Saved() {
  static auto* snapshot = new Snapshot;
  return *snapshot;
}

void FillFullDataSet() {
  DataSet& w = Working();
  for (int i = 0; i < kChannelCount; ++i) {
    CHData& ch = w.Channels[i];
    ch.ID = static_cast<int16_t>(i + 1);
    ch.Valid = 1;
    ch.Type = static_cast<int16_t>(i & 1);
    ch.RX_Fre = 400.0 + i * 0.0125;
    ch.ScanList = static_cast<int16_t>(i % kScanListCount);
    ch.GroupID = static_cast<int16_t>(i % kGroupListCount + 1);
    platform::SetFixedText(ch.Name, QStringLiteral("CH %1").arg(i + 1));
  }
  // Channel 1 opens every zone and scan list; the other members are distinct
  // channels 2 to 4000, so every removal closes up a full member list.
  for (int z = 0; z < kZoneCount; ++z) {
    ZoneData& zone = w.Zones[z];
    zone.ID = static_cast<int16_t>(z + 1);
    zone.Valid = 1;
    zone.CHs = kZoneMemberCount;
    zone.CH_Index[0] = 0;
    for (int m = 1; m < kZoneMemberCount; ++m)
      zone.CH_Index[m] = static_cast<int16_t>((z * 16 + m) % (kMemoryChannelCount - 1) + 1);
    zone.CurWorkCH = 0;
    zone.CurWorkCH_Sub = 0;
  }
  for (int s = 0; s < kScanListCount; ++s) {
    ScanData& scan = w.ScanLists[s];
    scan.ID = static_cast<int16_t>(s + 1);
    scan.Valid = 1;
    scan.CHs = kScanMemberCount;
    scan.ScanSet.Scn_PriorityCH1 = 2;
    scan.CH_Index[0] = 0;
    for (int m = 1; m < kScanMemberCount; ++m)
      scan.CH_Index[m] = static_cast<int16_t>((s * 16 + m) % (kMemoryChannelCount - 1) + 1);
    for (int m = 0; m < kScanMemberCount; ++m) scan.Zone_Index[m] = static_cast<int16_t>(s);
  }
  for (GCallData& g : w.GroupLists) {
    g.Valid = 1;
    g.G_Count = 1;
    g.ContactID[0] = 0;
  }
  for (FMData& f : w.FmChannels) f.Valid = 1;
  for (auto& e : w.Header.DTMF.EncInfo) e.Length = 4;
  for (auto& e : w.Header.Tone2.Inf) e.Valid = 1;
  for (auto& e : w.Header.Tone5.Info) e.Valid = 1;
  Saved().channels = w.Channels;
  Saved().zones = w.Zones;
  Saved().scanLists = w.ScanLists;
  Saved().header = w.Header;
}

void Restore() {
  DataSet& w = Working();
  w.Channels = Saved().channels;
  w.Zones = Saved().zones;
  w.ScanLists = Saved().scanLists;
  w.Header = Saved().header;
}

void BM_DeleteChannel1AndFixUps(benchmark::State& state) {
  FillFullDataSet();
  for (auto _ : state) {
    state.PauseTiming();
    Restore();
    state.ResumeTiming();
    ListDelete(kListChannels, 1);  // runs UpdateChannelRefs
    UpdateZoneRefs();
    UpdateChannelScanRefs();
    UpdateChannelGroupRefs(1);
    UpdateFMRefs();
    UpdateAutoRepRefs();
    UpdateChannelSignalRefs();
    benchmark::DoNotOptimize(Working().Zones[0].CHs);
  }
}
BENCHMARK(BM_DeleteChannel1AndFixUps)->Unit(benchmark::kMillisecond);

void FillDmrIds() {
  DataSet& w = Working();
  for (int i = 0; i < kDmrIdCount; ++i) {
    ContactData& c = w.RX_Contacts[i];
    c.Valid = 1;
    c.Code = 3000000 + i;
    platform::SetFixedText(c.Name, QStringLiteral("ID %1").arg(i + 1));
  }
}

// A name and an ID that nobody has: both tests scan all 160000 entries.
void BM_DmrIdListUniqueness(benchmark::State& state) {
  FillDmrIds();
  for (auto _ : state) {
    benchmark::DoNotOptimize(IsNameFree(0, kListDmrIds, QStringLiteral("Nobody")));
    benchmark::DoNotOptimize(IsIdFree(0, kListDmrIds, QStringLiteral("1"), 0));
  }
}
BENCHMARK(BM_DmrIdListUniqueness)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
