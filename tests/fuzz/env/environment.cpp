#include "fuzz/env/environment.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "datafile/model_hooks.h"
#include "fuzz/env/scratch_folder.h"
#include "image/comm_data.h"
#include "lists/merge/import_merge.h"
#include "model/band.h"
#include "model/data_set.h"
#include "model/edition.h"
#include "model/lang_text.h"
#include "model/model_globals.h"
#include "model/new_data.h"
#include "platform/notifier.h"
#include "platform/program_paths.h"
#include "sistermodels/std_vocabulary.h"

namespace fuzz {
namespace {

// What every harness shares: a folder for files, the recorder of message
// boxes, and the data and globals of new data, which each input starts from.
struct Env {
  QDir dir{ScratchFolder(QStringLiteral("files"))};
  platform::RecordingNotifier notifier;
  std::unique_ptr<model::DataSet> newData;
  model::ModelGlobals globals;
};

Env* environment = nullptr;

Env& E() {
  SetUpOnce();
  return *environment;
}

}  // namespace

platform::RecordingNotifier& Notifier() { return E().notifier; }

QString Path(const char* name) { return E().dir.filePath(QLatin1String(name)); }

std::string Texts() {
  return E()
      .notifier.Texts()
      .join(QStringLiteral(" | "))
      .replace(u'\r', u' ')
      .replace(u'\n', u' ')
      .toStdString();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Both data sets, the globals and the data file's state as new data leaves
// them. The sets are copied only when the last input may have changed them.
bool& SetsChanged() {
  static bool changed = true;
  return changed;
}

const model::DataSet*& HeldNewData() {
  static const model::DataSet* held = nullptr;
  return held;
}

namespace {

// Each pair's pages, worked out once.
const std::optional<std::vector<ByteRange>>& PagesThatDiffer(const model::DataSet& from,
                                                             const model::DataSet& to) {
  struct Pair {
    const model::DataSet* from;
    const model::DataSet* to;
    std::optional<std::vector<ByteRange>> pages;
  };
  static std::vector<Pair> made;
  for (const Pair& p : made)
    if (p.from == &from && p.to == &to) return p.pages;
  made.push_back({&from, &to, DifferingPages(from, to)});
  return made.back().pages;
}

}  // namespace

std::optional<std::vector<ByteRange>> DifferingPages(const model::DataSet& from,
                                                     const model::DataSet& to) {
  static constexpr size_t kPage = 4096;
  const auto* a = reinterpret_cast<const unsigned char*>(&from);
  const auto* b = reinterpret_cast<const unsigned char*>(&to);
  const auto audioAt =
      static_cast<size_t>(reinterpret_cast<const unsigned char*>(&from.RecordingAudios) - a);
  const size_t audioEnd = audioAt + sizeof from.RecordingAudios;
  if (std::memcmp(a + audioAt, b + audioAt, audioEnd - audioAt) != 0) return std::nullopt;
  // Stretches of 256 pages are compared first: most sets differ in few, and
  // a compare of a page at a time costs more in calls than in bytes.
  static constexpr size_t kStretch = 256 * kPage;
  std::vector<ByteRange> pages;
  const auto add = [&pages, a, b](size_t at, size_t end, size_t step, auto& self) -> void {
    for (; at < end; at += step) {
      const size_t n = std::min(step, end - at);
      if (std::memcmp(a + at, b + at, n) == 0) continue;
      if (step > kPage) {
        self(at, at + n, kPage, self);
      } else if (!pages.empty() && pages.back().at + pages.back().size == at) {
        pages.back().size += n;
      } else {
        pages.push_back({at, n});
      }
    }
  };
  add(0, audioAt, kStretch, add);
  add(audioEnd, sizeof(model::DataSet), kStretch, add);
  return pages;
}

void CopyRanges(model::DataSet& to, const model::DataSet& from, std::span<const ByteRange> ranges) {
  const auto* source = reinterpret_cast<const unsigned char*>(&from);
  for (const ByteRange& r : ranges)
    std::memcpy(reinterpret_cast<unsigned char*>(&to) + r.at, source + r.at, r.size);
}

void StartFrom(const model::DataSet& newData, const model::ModelGlobals& globals) {
  const model::DataSet*& held = HeldNewData();
  if (SetsChanged() || held != &newData) {
    // Sets that hold other new data, unchanged, need only the pages where
    // those differ from these (the two editions' new data differ in few).
    const std::optional<std::vector<ByteRange>>* pages =
        !SetsChanged() && held ? &PagesThatDiffer(*held, newData) : nullptr;
    if (pages && pages->has_value()) {
      for (model::DataSet* set : {&model::Working(), &model::FileImage()})
        CopyRanges(*set, newData, **pages);
    } else {
      model::Working() = newData;
      model::FileImage() = newData;
    }
    held = &newData;
    SetsChanged() = false;
  }
  model::Globals() = globals;
  model::DataState() = model::DataSetState();
  E().notifier.Clear();
}

void StartFromNewData() { StartFrom(*E().newData, E().globals); }

const model::DataSet& NewData() { return *E().newData; }

const model::ModelGlobals& NewGlobals() { return E().globals; }

// --- Set-up -----------------------------------------------------------------

void SetUpOnce() {
  if (environment) return;
  environment = new Env;  // lives for the process
  Env& e = *environment;
  platform::ProgramPaths::SetProgramFolder(QStringLiteral(VENDRA_SOURCE_DIR "/resources"));
  platform::ProgramPaths::SetUserFolder(e.dir.path());
  model::ClearLanguageCache();
  platform::SetNotifier(&e.notifier);
  model::InitModelGlobals();
  model::SetLanguageIndex(1);
  datafile::InstallModelHooks();
  model::InitAllData();
  e.newData = std::make_unique<model::DataSet>(model::Working());
  e.globals = model::Globals();
}

bool& ImageDirty() {
  static bool dirty = false;
  return dirty;
}

}  // namespace fuzz
