#include "channel_list_files.h"

#include "lists/csv_cells.h"
#include "lists/csv_kind_table.h"
#include "lists/csv_reader.h"
#include "lists/csv_writer.h"
#include "lists/list_messages.h"
#include "model/lang_text.h"
#include "model/progress.h"
#include "platform/codec.h"
#include "support/test_env.h"

namespace liststest {

namespace {

// The progress counts one stage per file, as an import run announces it.
void StartProgress(std::initializer_list<int> kinds) {
  model::Progress().ResetProgress();
  for (const int kind : kinds) model::Progress().AddProgressStage(lists::GetCsvListCapacity(kind));
}

}  // namespace

void ChannelListFileTest::SetUp() {
  ImportMergeTest::SetUp();
  ASSERT_TRUE(dir_.isValid());
}

QByteArray ChannelListFileTest::Text(int id) { return platform::ToAnsi(model::LangText(id)); }

QByteArray ChannelListFileTest::Header(int kind, int16_t columnId) {
  // Every header the kind writes in the name-uniqueness mode, named by the
  // kind's own reader.
  const int16_t saved = model::ListOpts().SameName;
  model::ListOpts().SameName = 1;
  const lists::CsvKindRow* row = lists::CsvKinds().Row(kind);
  row->ops.PrepareTexts(kind);
  QByteArray line;
  {
    lists::CsvLine header(line);
    row->ops.CsvHeaderLine(kind, header);
  }
  model::ListOpts().SameName = saved;
  row->ops.PrepareTexts(kind);
  for (QByteArray cell : line.split(',')) {
    cell = cell.mid(1, cell.size() - 2);
    if (row->ops.GetHeaderColumnId(kind, cell) == columnId) return cell;
  }
  ADD_FAILURE() << "kind " << kind << " has no column " << columnId;
  return {};
}

QByteArray ChannelListFileTest::Csv(std::initializer_list<std::vector<QByteArray>> lines) {
  QByteArray out;
  for (const std::vector<QByteArray>& cells : lines) {
    lists::CsvLine line(out);
    for (const QByteArray& cell : cells) line.AddBytes(cell);
    out += "\r\n";
  }
  return out;
}

QByteArray ChannelListFileTest::File(int kind, const std::vector<int16_t>& columns,
                                     std::initializer_list<std::vector<QByteArray>> rows) {
  std::vector<QByteArray> header;
  for (const int16_t id : columns) header.push_back(Header(kind, id));
  QByteArray out = Csv({header});
  for (const std::vector<QByteArray>& row : rows) out += Csv({row});
  return out;
}

QString ChannelListFileTest::PathOf(int kind) const {
  return dir_.filePath(QStringLiteral("kind%1.csv").arg(kind));
}

QString ChannelListFileTest::ReadFailure(int kind) const {
  return lists::ListFileMessage(lists::kImportFromFileErrorr, kind, PathOf(kind));
}

QByteArray ChannelListFileTest::Export(int kind) {
  EXPECT_TRUE(lists::ExportListFile(kind, PathOf(kind)));
  return testsupport::ReadFileBytes(PathOf(kind));
}

bool ChannelListFileTest::Read(int kind, const QByteArray& bytes) {
  EXPECT_TRUE(testsupport::WriteFileBytes(PathOf(kind), bytes));
  lists::ImportRun().ClearImportedKindFlags();
  StartProgress({kind});
  return lists::ImportListFile(kind, PathOf(kind));
}

void ChannelListFileTest::ImportFiles(std::initializer_list<std::pair<int, QByteArray>> files) {
  lists::ImportRun().ClearImportedKindFlags();
  for (int kind = 0; kind < lists::CsvKinds().Count(); ++kind) lists::ClearStagingList(kind);
  model::Progress().ResetProgress();
  for (const auto& file : files)
    model::Progress().AddProgressStage(lists::GetCsvListCapacity(file.first));
  for (const auto& [kind, bytes] : files) {
    EXPECT_TRUE(testsupport::WriteFileBytes(PathOf(kind), bytes));
    EXPECT_TRUE(lists::ImportListFile(kind, PathOf(kind)));
  }
  lists::ResolveImportReferences();
}

}  // namespace liststest
