#include "fuzz/env/scratch_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>
#include <QStorageInfo>
#include <QtGlobal>
#include <cstdlib>
#include <memory>

namespace fuzz {

namespace {

// Numbers tried for the process's folder: far more than processes of one
// program run at once (the corpus replay's shards, a fuzzing run beside them).
constexpr int kSlots = 100;

// The folder the process folders go in. The program flushes every file it
// writes through to the disk, and a run writes thousands that need not outlive
// it, so a memory-backed folder with room is taken where the machine has one;
// a temporary folder named in TMPDIR wins.
QString BaseFolder() {
  const QString memory = QStringLiteral("/dev/shm");
  constexpr qint64 kRoom = qint64{1} << 30;
  const QFileInfo info(memory);
  if (!qEnvironmentVariableIsSet("TMPDIR") && info.isDir() && info.isWritable() &&
      QStorageInfo(memory).bytesAvailable() >= kRoom)
    return memory;
  return QDir::tempPath();
}

struct ProcessFolder {
  QString path;
  // Held for the life of the process; a process that ends, however it ends,
  // leaves the number to the next one (the lock of an ended process is stale).
  std::unique_ptr<QLockFile> lock;
  QSet<QString> made;
};

ProcessFolder* TakeFolder() {
  auto* f = new ProcessFolder;  // lives for the process
  const QString program =
      QCoreApplication::instance() ? QCoreApplication::applicationName() : QStringLiteral("fuzz");
  const QDir temp(BaseFolder());
  for (int slot = 0; slot < kSlots && !f->lock; ++slot) {
    const QString path =
        temp.filePath(program + QStringLiteral("-%1").arg(slot, 2, 10, QLatin1Char('0')));
    auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    // A lock is stale only when its process has ended, never by its age: a
    // fuzzing run holds its folder for hours.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) continue;
    f->path = path;
    f->lock = std::move(lock);
  }
  if (!f->lock) qFatal("no free folder for %s in %s", qPrintable(program), qPrintable(temp.path()));
  QDir(f->path).removeRecursively();
  if (!QDir().mkpath(f->path)) qFatal("cannot make %s", qPrintable(f->path));
  return f;
}

ProcessFolder& Claim();

// A process that ends normally takes its files with it (a memory-backed
// folder holds them in memory); one that stops on a finding leaves them.
void LetGo() {
  ProcessFolder& folder = Claim();
  QDir(folder.path).removeRecursively();
  folder.lock->unlock();
}

ProcessFolder& Claim() {
  static ProcessFolder* folder = [] {
    ProcessFolder* f = TakeFolder();
    std::atexit(&LetGo);
    return f;
  }();
  return *folder;
}

}  // namespace

QString ScratchFolder(const QString& name) {
  ProcessFolder& folder = Claim();
  const QString path = QDir(folder.path).filePath(name);
  if (!folder.made.contains(name)) {
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    folder.made.insert(name);
  }
  return path;
}

}  // namespace fuzz
