// Writes the full digital contact lists into the memory image and reads them
// back: 10000 contacts and 160000 DMR IDs with texts of random length. The
// write includes the compaction with its reference repairs and both sorted
// key indexes; a second write starts from lists with every other position
// empty, so that every record moves.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "image/comm_data.h"
#include "image/contact_image.h"
#include "model/data_set.h"

namespace {

using namespace image;

struct Lists {
  std::array<model::ContactData, model::kContactCount> contacts;
  std::array<model::ContactData, model::kDmrIdCount> dmrIds;
};

template <size_t N>
void RandomText(std::mt19937& rng, char (&field)[N]) {
  const size_t length = rng() % (N + 1);
  for (size_t i = 0; i < N; ++i) field[i] = i < length ? static_cast<char>('A' + rng() % 26) : ' ';
}

void RandomContact(std::mt19937& rng, model::ContactData& c, int32_t id) {
  c = model::ContactData{};
  c.ID = id;
  c.Valid = 1;
  c.Call_Type = static_cast<int16_t>(rng() % 3);
  c.Code = static_cast<int32_t>(1 + rng() % 16776415);
  c.Ring = static_cast<int16_t>(rng() % 16);
  RandomText(rng, c.Name);
  RandomText(rng, c.City);
  RandomText(rng, c.CallSign);
  RandomText(rng, c.Prov);
  RandomText(rng, c.Country);
  RandomText(rng, c.Remarks);
}

// Full lists; with `gaps`, every other record is empty.
std::unique_ptr<Lists> MakeLists(bool gaps) {
  auto lists = std::make_unique<Lists>();
  std::mt19937 rng(2024);
  for (int32_t n = 0; n < model::kContactCount; ++n) RandomContact(rng, lists->contacts[n], n + 1);
  for (int32_t n = 0; n < model::kDmrIdCount; ++n) RandomContact(rng, lists->dmrIds[n], n + 1);
  if (gaps) {
    for (int32_t n = 0; n < model::kContactCount; n += 2) lists->contacts[n].Valid = 0;
    for (int32_t n = 0; n < model::kDmrIdCount; n += 2) lists->dmrIds[n].Valid = 0;
  }
  // Channels that call contacts, so that the moves have references to repair.
  model::DataSet& d = model::Working();
  for (int32_t n = 0; n < model::kMemoryChannelCount; ++n) {
    d.Channels[n].Valid = 1;
    d.Channels[n].Call_ID = n * 2 + 1;
  }
  return lists;
}

void Load(const Lists& lists) {
  model::DataSet& d = model::Working();
  d.Contacts = lists.contacts;
  d.RX_Contacts = lists.dmrIds;
}

void ChooseBoth() {
  ImageState& s = State();
  s.WriteMarking = true;
  s.progressWindow = nullptr;
  s.TransferSelection[kSelDigitalContactList] = 1;
  s.TransferSelection[kSelOtherData] = 1;
}

void WriteLists(benchmark::State& bench, bool gaps) {
  ChooseBoth();
  const std::unique_ptr<Lists> lists = MakeLists(gaps);
  for (auto _ : bench) {
    bench.PauseTiming();
    Load(*lists);
    ClearCommData();
    State().buildOk = true;
    bench.ResumeTiming();
    CompactContacts();
    SetCommDataByContact();
  }
  if (!State().buildOk) bench.SkipWithError("the write failed");
}

void BM_WriteFullContactLists(benchmark::State& bench) { WriteLists(bench, false); }
void BM_WriteContactListsWithGaps(benchmark::State& bench) { WriteLists(bench, true); }

void BM_ReadFullContactLists(benchmark::State& bench) {
  ChooseBoth();
  const std::unique_ptr<Lists> lists = MakeLists(false);
  Load(*lists);
  ClearCommData();
  State().buildOk = true;
  CompactContacts();
  SetCommDataByContact();
  for (auto _ : bench) {
    State().readOk = true;
    GetContactFromCommData();
  }
  if (!State().readOk || model::Working().RX_Contacts.back().Valid != 1)
    bench.SkipWithError("the read failed");
}

BENCHMARK(BM_WriteFullContactLists)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteContactListsWithGaps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFullContactLists)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
