// The list-import check's own reading of stored records: the number form it
// compares every written number with, and its table of columns against its
// table of header texts, so that a fault here would excuse none in the
// import or the export.
#include "fuzz/lists/stored_cells.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

#include "fuzz/env/brenlow.h"
#include "fuzz/lists/list_column_rules.h"
#include "model/edition.h"
#include "model/lang_text.h"
#include "model/list_options.h"
#include "platform/program_paths.h"

namespace {

using fuzz::listrules::FixedPlaces;

TEST(StoredCells, NumbersShowTheirPlacesAHalfAwayFromZero) {
  struct Case {
    double value;
    int places;
    const char* shown;
  };
  const Case cases[] = {
      {438.5, 5, "438.50000"},
      {145.525, 5, "145.52500"},
      // A half of the last place goes away from zero, as the digits show it.
      {145.123455, 5, "145.12346"},
      {-145.123455, 5, "-145.12346"},
      {0.25, 1, "0.3"},
      {2.45, 1, "2.5"},
      {0.04, 1, "0.0"},
      // At least one digit before the point, and a carry that adds one.
      {0.5, 5, "0.50000"},
      {9.99999, 4, "10.0000"},
      {1000, 1, "1000.0"},
      {88.5, 3, "88.500"},
      {0, 5, "0.00000"},
      // A value that shows as zero has no sign.
      {-0.04, 1, "0.0"},
      {3106, 1, "3106.0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FixedPlaces(c.value, c.places), QByteArray(c.shown))
        << c.value << " with " << c.places << " places";
}

// Every column of the table, in either edition and name mode and with every
// optional column, is one whose header text the check's reading of headers
// takes for the kind: the row number first, then columns of the kind.
class StoredColumnsTable : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = platform::ProgramPaths::ProgramFolder();
    edition_ = model::Edition();
    options_ = model::ListOpts();
    platform::ProgramPaths::SetProgramFolder(QStringLiteral(VENDRA_SOURCE_DIR "/resources"));
  }
  void TearDown() override {
    platform::ProgramPaths::SetProgramFolder(folder_);
    model::SetEdition(edition_);
    model::ListOpts() = options_;
    model::ClearLanguageCache();
  }

 private:
  QString folder_;
  model::EditionParams edition_;
  model::ListOptions options_;
};

TEST_F(StoredColumnsTable, HeadsEveryColumnWithATextTheHeaderReadingTakes) {
  for (const bool brenlow : {false, true}) {
    std::optional<fuzz::BrenlowScope> scope;
    if (brenlow) scope.emplace();
    model::ClearLanguageCache();
    const char* product = brenlow ? "Brenlow" : "edition A";
    for (const int16_t sameName : {0, 1}) {
      model::ListOpts().SameName = sameName;
      model::ListOpts().ExtendedColumnFlags.fill(1);
      for (int kind = 0; fuzz::listrules::Capacity(kind) > 0; ++kind) {
        const auto columns = fuzz::listrules::ColumnsOf(kind);
        ASSERT_FALSE(columns.empty()) << product << " kind " << kind;
        for (size_t i = 0; i < columns.size(); ++i) {
          const QByteArray caption = fuzz::listrules::CaptionText(columns[i]->caption);
          EXPECT_EQ(fuzz::listrules::HeaderCellNames(kind, caption), i == 0 ? 0 : 1)
              << product << " kind " << kind << " column " << i << " \"" << caption.toStdString()
              << "\"";
        }
      }
    }
  }
}

}  // namespace
