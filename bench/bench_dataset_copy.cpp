// Copies a full working set (every table full, 160000 DMR IDs in use) into the
// file-image set, as the data file's working/file-image copies do.
// Target: under 50 ms.
#include <benchmark/benchmark.h>

#include <QByteArray>

#include "model/data_set.h"
#include "model/new_data.h"
#include "platform/codec.h"

namespace {

using namespace model;

// Starts from InitAllData's state and then marks the entries of each table valid, so the copy
// below works on a set in full use. It overwrites the shared working set in place.
void FillFullWorkingSet() {
  InitAllData();
  DataSet& w = Working();
  for (int i = 0; i < kChannelCount; ++i) {
    w.Channels[i].Valid = 1;
    // Steps of 0.0125 from 400.0 give each channel its own frequency: index 80 gets 401.0.
    w.Channels[i].RX_Fre = 400.0 + i * 0.0125;
    platform::SetFixedText(w.Channels[i].Name, QStringLiteral("CH %1").arg(i + 1));
  }
  for (PCData& r : w.RadioIds) r.Valid = 1;
  for (int z = 0; z < kZoneCount; ++z) {
    w.Zones[z].Valid = 1;
    w.Zones[z].CHs = kZoneMemberCount;
    // Each zone starts 16 channels after the one before, so zone 1 begins at index 16. The modulo
    // wraps the sum, keeping every member below kMemoryChannelCount.
    for (int m = 0; m < kZoneMemberCount; ++m)
      w.Zones[z].CH_Index[m] = static_cast<int16_t>((z * 16 + m) % kMemoryChannelCount);
  }
  for (ScanData& s : w.ScanLists) {
    s.Valid = 1;
    s.CHs = kScanMemberCount;
    for (int m = 0; m < kScanMemberCount; ++m) s.CH_Index[m] = static_cast<int16_t>(m);
  }
  for (CBData& e : w.AddressBook) e.Valid = 1;
  for (int i = 0; i < kContactCount; ++i) {
    w.Contacts[i].Valid = 1;
    platform::SetFixedText(w.Contacts[i].Name, QStringLiteral("Contact %1").arg(i + 1));
  }
  for (int i = 0; i < kDmrIdCount; ++i) {
    ContactData& c = w.RX_Contacts[i];
    c.Valid = 1;
    c.Code = 3000000 + i;
    platform::SetFixedText(c.Name, QStringLiteral("ID %1").arg(i + 1));
    platform::SetFixedText(c.City, u"Somewhere");
  }
  for (auto& list : w.SpareLists)
    for (SpareListData& e : list) e.Valid = 1;
  for (auto& list : w.SmsLists)
    for (PreSMSData& m : list) m.Valid = 1;
  for (FMData& f : w.FmChannels) f.Valid = 1;
  // Every recording entry in use, each with its own audio bytes.
  for (int i = 0; i < kRecordingCount; ++i) {
    w.Recordings[i].Valid = 1;
    w.Recordings[i].Rec_Bytes = 64;
    w.RecordingAudios[i].Loaded = 1;
    // The cast keeps the low eight bits, so the fill byte repeats every 256 recordings, yet each
    // entry still allocates its own buffer.
    w.RecordingAudios[i].Audio = QByteArray(64, static_cast<char>(i));
  }
  for (GCallData& g : w.GroupLists) {
    g.Valid = 1;
    g.G_Count = kGroupMemberCount;
    for (int m = 0; m < kGroupMemberCount; ++m) g.ContactID[m] = m;
  }
  for (double& f : w.AutoRepFreqs) f = 0.6;
}

void BM_CopyWorkingIntoFileImage(benchmark::State& state) {
  FillFullWorkingSet();
  const DataSet& working = Working();
  DataSet& image = FileImage();
  for (auto _ : state) {
    // QByteArray shares its data implicitly, so this assignment adjusts reference counts for the
    // audio and does not duplicate the bytes.
    image = working;
    // Letting the address escape, together with the clobber, makes the compiler treat the copied
    // set as read, so it cannot drop the assignment.
    benchmark::DoNotOptimize(&image);
    benchmark::ClobberMemory();
  }
  // sizeof covers only the object itself; audio buffers on the heap are not in the reported rate.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(sizeof(DataSet)));
  state.counters["set_MB"] = static_cast<double>(sizeof(DataSet)) / (1024.0 * 1024.0);
}
BENCHMARK(BM_CopyWorkingIntoFileImage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
