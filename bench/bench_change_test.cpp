// The data-changed test on two equal full data sets: every list full, the
// DMR ID list with all 160000 entries in use. Target: under 30 ms.
//
// Copied: the file-image set is a copy of the working set, as after a load or
// a save. Padded differently: every text of the file-image set is padded with
// 0 bytes where the working set has blanks and the unnamed bytes differ, so
// no record is byte-equal and every one goes through its field table.
#include <benchmark/benchmark.h>

#include <QString>
#include <cstring>

#include "datafile/change_test.h"
#include "datafile/data_set_copies.h"
#include "datafile/model_hooks.h"
#include "model/data_set.h"
#include "model/new_data.h"
#include "padded_data_set.h"
#include "platform/codec.h"

namespace {

using namespace model;

template <size_t N>
void Name(char (&field)[N], const QString& text) {
  platform::SetFixedText(field, text);
}

void FillFullWorkingSet() {
  datafile::InstallModelHooks();
  InitAllData();
  DataSet& w = Working();
  for (int i = 0; i < kChannelCount; ++i) {
    CHData& ch = w.Channels[i];
    ch.Valid = 1;
    ch.RX_Fre = 136.0 + (i % 3000) * 0.0125;
    ch.Call_ID = i % kContactCount;
    Name(ch.Name, QStringLiteral("Channel %1").arg(i + 1));
  }
  for (int i = 0; i < kRadioIdCount; ++i) {
    w.RadioIds[i].Valid = 1;
    w.RadioIds[i].Code = 1000 + i;
    Name(w.RadioIds[i].Name, QStringLiteral("Radio %1").arg(i + 1));
  }
  for (int z = 0; z < kZoneCount; ++z) {
    ZoneData& zone = w.Zones[z];
    zone.Valid = 1;
    zone.CHs = kZoneMemberCount;
    for (int m = 0; m < kZoneMemberCount; ++m)
      zone.CH_Index[m] = static_cast<int16_t>((z + m) % kMemoryChannelCount);
    Name(zone.ZoneName, QStringLiteral("Zone %1").arg(z + 1));
  }
  for (int s = 0; s < kScanListCount; ++s) {
    ScanData& scan = w.ScanLists[s];
    scan.Valid = 1;
    scan.CHs = kScanMemberCount;
    for (int m = 0; m < kScanMemberCount; ++m) {
      scan.Zone_Index[m] = static_cast<int16_t>(s);
      scan.CH_Index[m] = static_cast<int16_t>(s + m);
    }
    Name(scan.Name, QStringLiteral("Scan %1").arg(s + 1));
  }
  for (int i = 0; i < kAddressBookCount; ++i) {
    w.AddressBook[i].Valid = 1;
    Name(w.AddressBook[i].CBName, QStringLiteral("Book %1").arg(i + 1));
  }
  auto fillContact = [](ContactData& c, int i, const QString& name) {
    c.Valid = 1;
    c.Code = 2000000 + i;
    Name(c.Name, name);
    Name(c.City, QStringLiteral("City"));
    Name(c.CallSign, QStringLiteral("CS%1").arg(i % 10000));
    Name(c.Country, QStringLiteral("Country"));
  };
  for (int i = 0; i < kContactCount; ++i)
    fillContact(w.Contacts[i], i, QStringLiteral("Contact %1").arg(i + 1));
  for (int i = 0; i < kDmrIdCount; ++i)
    fillContact(w.RX_Contacts[i], i, QStringLiteral("DMR ID %1").arg(i + 1));
  for (auto& list : w.SpareLists)
    for (SpareListData& e : list) e.Valid = 1;
  for (auto& list : w.SmsLists)
    for (PreSMSData& m : list) {
      m.Valid = 1;
      Name(m.Context, QStringLiteral("A message of some length"));
    }
  for (FMData& f : w.FmChannels) f.Valid = 1;
  for (int i = 0; i < kRecordingCount; ++i) {
    w.Recordings[i].Valid = 1;
    w.Recordings[i].Rec_Bytes = 256;
    w.RecordingAudios[i] = {1, QByteArray(256, static_cast<char>(i))};
  }
  for (int g = 0; g < kGroupListCount; ++g) {
    GCallData& group = w.GroupLists[g];
    group.Valid = 1;
    group.G_Count = kGroupMemberCount;
    for (int m = 0; m < kGroupMemberCount; ++m) group.ContactID[m] = g + m;
    Name(group.G_Name, QStringLiteral("Group %1").arg(g + 1));
  }
  for (double& f : w.AutoRepFreqs) f = 0.6;
  datafile::GetCurAllData();
}

void BM_IsDataChanged_Copied(benchmark::State& state) {
  FillFullWorkingSet();
  for (auto _ : state) benchmark::DoNotOptimize(datafile::IsDataChanged());
  if (datafile::IsDataChanged()) state.SkipWithError("the copied sets differ");
}
BENCHMARK(BM_IsDataChanged_Copied)->Unit(benchmark::kMillisecond);

void BM_IsDataChanged_PaddedDifferently(benchmark::State& state) {
  FillFullWorkingSet();
  benchdata::PadFileImageDifferently();
  for (auto _ : state) benchmark::DoNotOptimize(datafile::IsDataChanged());
  if (datafile::IsDataChanged()) state.SkipWithError("the padded sets differ");
}
BENCHMARK(BM_IsDataChanged_PaddedDifferently)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
