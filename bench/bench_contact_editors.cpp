// The contact editors over a full data set (10000 contacts, 160000 DMR ID
// entries, 1000 friends), on the offscreen platform. Targets: a friends
// search that finds the last matching entry, or none, under 50 ms; OK of the
// friends list rewriting the marks under 20 ms; the friends list dialog
// loaded under 100 ms; a contact save on the DMR ID list (its ID and name
// tests over 160000 entries) under 20 ms; a DMR ID list row not in use shown
// (its default name) under 20 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "editors/contact_editor.h"
#include "editors/friend_list_editor.h"
#include "editors/ui/frm_friend.h"
#include "editors/ui/frm_x_gcall.h"
#include "model/band.h"
#include "model/data_set.h"
#include "model/list_kind.h"
#include "model/list_positions.h"
#include "platform/program_paths.h"
#include "shell/subsystem_hooks.h"
#include "support/full_data_set.h"

namespace {

constexpr int16_t kDmrIds = model::kListDmrIds;
// The last entry of the DMR ID list: page 8, row 20000.
constexpr int16_t kLastPage = 7;
constexpr int32_t kLastRow = 20000;
constexpr int32_t kLastIndex = 159999;

void FullData() {
  static bool filled = false;
  if (filled) return;
  shell::InstallSubsystemHooks();
  model::InitModelGlobals();
  testsupport::FillFullDataSet();
  filled = true;
}

std::unique_ptr<editors::ContactEditor> OpenLastDmrId() {
  model::Positions().CurListKind = kDmrIds;
  model::Positions().CurDmrIdPage = kLastPage;
  model::Positions().CurListRow[kDmrIds] = kLastRow;
  auto editor = std::make_unique<editors::ContactEditor>(kDmrIds);
  editor->Open();
  return editor;
}

void Search(benchmark::State& state, const QString& name) {
  FullData();
  editors::FriendListEditor rules;
  rules.Load();
  rules.nameText = name;
  for (auto _ : state) rules.Search();
  state.counters["found"] = rules.AddEnabled() ? 1 : 0;
}

void BM_FriendSearchFindingTheLastEntry(benchmark::State& state) {
  // Names are compared whole and letter case aside: every entry's name is read.
  Search(state, QStringLiteral("operator 160000"));
}
BENCHMARK(BM_FriendSearchFindingTheLastEntry)->Unit(benchmark::kMillisecond);

void BM_FriendSearchFindingNone(benchmark::State& state) {
  Search(state, QStringLiteral("Nobody"));
}
BENCHMARK(BM_FriendSearchFindingNone)->Unit(benchmark::kMillisecond);

void BM_FriendListOkRewritingTheMarks(benchmark::State& state) {
  FullData();
  editors::FriendListEditor rules;
  rules.Load();
  for (auto _ : state) rules.Ok();
}
BENCHMARK(BM_FriendListOkRewritingTheMarks)->Unit(benchmark::kMillisecond);

void BM_FriendListDialogLoad(benchmark::State& state) {
  FullData();
  for (auto _ : state) {
    editors::ui::Frm_Friend dialog;
    benchmark::DoNotOptimize(&dialog);
  }
}
BENCHMARK(BM_FriendListDialogLoad)->Unit(benchmark::kMillisecond);

void BM_ContactSaveOnTheDmrIdList(benchmark::State& state) {
  FullData();
  for (auto _ : state) {
    state.PauseTiming();
    auto editor = OpenLastDmrId();
    state.ResumeTiming();
    if (editor->Save(editors::SaveMode::Ok) != editors::SaveResult::Closed)
      return state.SkipWithError("the save was refused");
  }
}
BENCHMARK(BM_ContactSaveOnTheDmrIdList)->Unit(benchmark::kMillisecond);

void BM_DmrIdRowNotInUseShown(benchmark::State& state) {
  FullData();
  model::Working().RX_Contacts[kLastIndex].Valid = 0;
  for (auto _ : state) benchmark::DoNotOptimize(OpenLastDmrId());
  model::Working().RX_Contacts[kLastIndex].Valid = 1;
}
BENCHMARK(BM_DmrIdRowNotInUseShown)->Unit(benchmark::kMillisecond);

void BM_GroupListDialogLoad(benchmark::State& state) {
  // 5000 talk groups: 64 members and the 4936 others available.
  FullData();
  model::Positions().CurListRow[model::kListGroupLists] = 250;
  for (auto _ : state) {
    editors::ui::Frm_X_GCall dialog;
    benchmark::DoNotOptimize(&dialog);
  }
}
BENCHMARK(BM_GroupListDialogLoad)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::ProgramPaths::Init(QStringLiteral("VendraE"));
  QTemporaryDir user;
  platform::ProgramPaths::SetUserFolder(user.path());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
