#include "list_run_fixture.h"

#include <QDir>

#include "lists/import_conflicts.h"
#include "lists/list_runs.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/new_data.h"
#include "support/image_misfits.h"
#include "support/test_env.h"

namespace liststest {

QString FailedImport(const QStringList& files) {
  return model::LangText(98902) + QStringLiteral("\r\n") + files.join(QStringLiteral("\r\n"));
}

ScopedCurrentDir::ScopedCurrentDir(const QString& dir) : saved_(QDir::currentPath()) {
  EXPECT_TRUE(QDir::setCurrent(dir));
}

ScopedCurrentDir::~ScopedCurrentDir() { QDir::setCurrent(saved_); }

void ListRunTest::SetUp() {
  ChannelListFileTest::SetUp();
  savedView_ = model::Progress().View();
  model::Progress().SetView(&progress_);
  savedObserver_ = model::CurrentGridObserver();
  model::SetGridObserver(&grids_);
  lists::SetConflictReportHook([this] { ++reports_; });
}

void ListRunTest::TearDown() {
  lists::SetConflictReportHook(nullptr);
  model::SetGridObserver(savedObserver_);
  model::Progress().SetView(savedView_);
  model::Progress().EndShow_Progress();
  ChannelListFileTest::TearDown();
}

QString ListRunTest::Write(const QString& name, const QByteArray& bytes) {
  const QString path = dir_.filePath(name);
  EXPECT_TRUE(testsupport::WriteFileBytes(path, bytes)) << name.toStdString();
  return path;
}

QStringList ListRunTest::WriteFiles(const std::vector<RunFile>& files) {
  QStringList paths;
  for (const RunFile& file : files) {
    std::vector<QByteArray> header;
    for (const int16_t id : file.columns) header.push_back(Header(file.kind, id));
    QByteArray bytes = Csv({header});
    for (std::vector<QByteArray> line : file.rows) {
      for (QByteArray& cell : line)
        if (cell.startsWith('@')) cell = Text(cell.mid(1).toInt());
      bytes += Csv({line});
    }
    const QString path = Write(QStringLiteral("kind%1.csv").arg(file.kind), bytes);
    while (paths.size() <= file.kind) paths << QString();
    paths[file.kind] = path;
  }
  return paths;
}

QString ListRunTest::Closing(const QString& ending, const QStringList& paths,
                             const std::vector<NamedCell>& named) {
  QStringList lines;
  for (const NamedCell& n : named)
    lines << (n.stored.isEmpty()
                  ? LeftOutIn(paths[n.kind], n.kind, n.row, n.column, n.given)
                  : ChangeIn(paths[n.kind], n.kind, n.row, n.column, n.given, n.stored));
  return ending + QStringLiteral("\r\n\r\n") + Changes(lines);
}

void ListRunTest::ExpectFittingRuns(std::span<const FittingRun> runs) {
  const testsupport::ScopedWholeTransfer wholeTransfer;
  for (const FittingRun& run : runs) {
    SCOPED_TRACE(run.what);
    model::InitAllData();
    ClearMessages();
    const QStringList paths = WriteFiles(run.files);
    const lists::ListRunResult result = lists::RunListImport(paths);
    EXPECT_EQ(result.end, lists::ListRunEnd::Completed);
    EXPECT_TRUE(result.failedFiles.isEmpty());
    EXPECT_EQ(Messages(),
              QStringList{Closing(QStringLiteral("Import Complete!"), paths, run.named)});
    EXPECT_TRUE(run.stored(model::Working()));
    testsupport::ExpectWriteImageBuilds(notifier_);
  }
}

QStringList ListRunTest::Paths(std::initializer_list<std::pair<int, QString>> files) {
  QStringList paths(16);
  for (const auto& [kind, path] : files) paths[kind] = path;
  return paths;
}

QByteArray ListRunTest::WorkingBytes() {
  const model::DataSet& set = model::Working();
  return QByteArray(reinterpret_cast<const char*>(&set), sizeof set);
}

QString ListRunTest::LiveName(int kind, int index) {
  const model::DataSet& d = model::Working();
  const auto i = static_cast<size_t>(index);
  switch (kind) {
    case 0:
      return d.Channels[i].Valid > 0 ? Name(d.Channels[i].Name) : QString();
    case 1:
      return d.RadioIds[i].Valid > 0 ? Name(d.RadioIds[i].Name) : QString();
    case 2:
      return d.Zones[i].Valid > 0 ? Name(d.Zones[i].ZoneName) : QString();
    case 5:
      return d.Contacts[i].Valid > 0 ? Name(d.Contacts[i].Name) : QString();
    case 15:
      return d.RX_Contacts[i].Valid > 0 ? Name(d.RX_Contacts[i].Name) : QString();
    default:
      ADD_FAILURE() << "no names in kind " << kind;
      return {};
  }
}

}  // namespace liststest
