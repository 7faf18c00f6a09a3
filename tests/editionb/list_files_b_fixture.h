#pragma once

// List files written and read through edition B's kind table, single files
// and whole runs, and language files whose every text is its own.

#include <QByteArray>
#include <QTemporaryDir>
#include <array>
#include <map>

#include "channel_list_files.h"
#include "staged_lists_b.h"
#include "import_b_fixture.h"
#include "list_run_fixture.h"
#include "support/staged_lists.h"
#include "model/list_records.h"

namespace editionbtest {

// The file fixture of the list tests with edition B's kind table and merge
// in force, its lists empty and the channel template as it was before the test.
class ListFileBTest : public liststest::ChannelListFileTest {
 protected:
  static constexpr int kChannels = 0;
  static constexpr int kZones = 2;
  static constexpr int kScanLists = 3;
  static constexpr int kGroupLists = 8;

  void SetUp() override;
  void TearDown() override;

  static const std::array<QByteArray, editionb::kScanSetPositions>& StagedScanNames(int row) {
    return editionbtest::StagedListsB().ChannelScanListNames[static_cast<size_t>(row - 1)];
  }
  // The column id a header cell names in a kind's file of the current language.
  static int16_t ColumnId(int kind, const QByteArray& cell);
  // Reads every file (kind, bytes) in one run and merges, as an import run does.
  void ImportAll(const std::map<int, QByteArray>& files);

 private:
  model::CHData savedTemplate_{};
};

// Edition B's kind table and merge in force for a list test, its lists empty;
// afterwards the channel template as it was and edition B's table again.
void SetUpEditionBLists(model::CHData& savedTemplate);
void TearDownEditionBLists(const model::CHData& savedTemplate);

// The run fixture of the list tests (whole import and export runs, what the
// user would have seen recorded) with edition B's nineteen kinds in force.
class ListRunBTest : public liststest::ListRunTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The paths of the import or export dialog: the given kinds' paths, the
  // other kinds' empty.
  static QStringList PathsB(std::initializer_list<std::pair<int, QString>> files);

 private:
  model::CHData savedTemplate_{};
};

// Language files in which every text is its own: "文", the id and "语" for
// the ids of the base files, "乙", the id and "语" for the overlay's, in all
// three languages. The program folder points at them while the object lives;
// afterwards at the source tree's resources again.
class SyntheticLanguage {
 public:
  SyntheticLanguage();
  ~SyntheticLanguage();
  SyntheticLanguage(const SyntheticLanguage&) = delete;
  SyntheticLanguage& operator=(const SyntheticLanguage&) = delete;

  // The text of an id of the base files, or of the overlay, in the files' bytes.
  static QByteArray Base(int id);
  static QByteArray Overlay(int id);

 private:
  QTemporaryDir dir_;
};

}  // namespace editionbtest
