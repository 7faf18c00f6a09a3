// Edition B's kind table of the list import and export.
#include "editionb/list_kinds_b.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "import_fixture.h"
#include "lists/files/csv_reader.h"
#include "lists/merge/import_merge.h"
#include "model/lang_text.h"
#include "platform/ini_file.h"
#include "support/test_env.h"

namespace {

// The expected rows carry no kind number: their position is the number, so a new kind has to be
// added at its own place. Kind 1, for example, is the row with both flags false, and kind 15 the
// one with 160000 rows.
TEST(ListKindsB, NineteenKindsWithTheirCapacitiesMapsAndPlaces) {
  struct Row {
    int32_t capacity;
    int16_t entries, entriesSameName, newer, newerSameName, nameWidth;
    bool onImport, inListSet;
  };
  const Row expected[] = {
      {4002, 48, 49, 0, 0, 16, true, true}, {250, 3, 3, 0, 0, 16, false, false},
      {250, 5, 11, 0, 0, 16, true, true},   {250, 12, 18, 0, 0, 16, true, true},
      {128, 3, 3, 0, 0, 0, true, true},     {10000, 10, 10, 0, 0, 16, true, true},
      {100, 2, 2, 0, 0, 0, true, true},     {100, 3, 3, 0, 0, 0, true, true},
      {250, 3, 4, 16, 30, 0, true, true},   {100, 5, 5, 0, 0, 0, true, true},
      {24, 4, 4, 0, 0, 0, true, true},      {16, 2, 2, 0, 0, 0, true, true},
      {4, 3, 3, 0, 0, 0, true, true},       {32, 2, 2, 0, 0, 0, true, true},
      {18, 8, 9, 0, 0, 0, true, true},      {160000, 10, 10, 0, 0, 16, true, true},
      {250, 6, 6, 0, 0, 0, true, true},     {16, 5, 5, 0, 0, 0, true, true},
      {250, 4, 4, 0, 0, 0, true, true},
  };
  // Install() put the table in force.
  const lists::CsvListKindTable& kinds = lists::CsvKinds();
  // Fatal on purpose, since the loop below indexes expected by kind and a longer table would read
  // past its nineteen rows.
  ASSERT_EQ(kinds.Count(), 19);
  lists::ListReading reading(kinds);
  for (int k = 0; k < kinds.Count(); ++k) {
    SCOPED_TRACE(k);
    const lists::CsvKindRow& row = *kinds.Row(k);
    const Row& e = expected[k];
    EXPECT_EQ(lists::GetCsvListCapacity(k), e.capacity);
    EXPECT_EQ(row.mapEntries, e.entries);
    EXPECT_EQ(row.mapEntriesSameName, e.entriesSameName);
    EXPECT_EQ(row.newerLayoutEntries, e.newer);
    EXPECT_EQ(row.newerLayoutEntriesSameName, e.newerSameName);
    EXPECT_EQ(row.nameWidth, e.nameWidth);
    // The name ids run on from 29110 without a gap, so kind 18 has 29128, the last id the language
    // test below looks up.
    EXPECT_EQ(row.nameTextId, 29110 + k);
    EXPECT_EQ(row.shownOnImport, e.onImport);
    EXPECT_EQ(row.readFromListSet, e.inListSet);
    EXPECT_TRUE(row.exported) << "every kind is exported, the radio IDs included";
    EXPECT_NE(row.ops.ClearStagingList, nullptr);
    EXPECT_NE(row.merge.CommitImportedList, nullptr);
    // Every map holds the columns of both name modes.
    lists::InitColumnMap(reading, k);
    // Kind 2 has 5 and 11 entries, so its map holds 11. The newer layout's entries do not count
    // towards the size: kind 8 has 16 and 30 of them, yet its map holds max(3, 4) = 4.
    EXPECT_EQ(reading.file.columnMap.size(),
              static_cast<size_t>(std::max(e.entries, e.entriesSameName)));
  }
  // 19 is the first number past the table. A number outside it gives -1 as capacity, and 19 gives
  // an empty name.
  for (const int k : {-1, 19, 1000}) EXPECT_EQ(lists::GetCsvListCapacity(k), -1) << k;
  EXPECT_EQ(lists::CsvKindName(19), QString());
}

// Edition B's kinds keep the order of their numbers, which every declaration
// agrees with.
TEST(ListKindsB, KindsResolveInTheirDeclaredOrder) {
  // Built afresh, so the result does not depend on which table is in force.
  const lists::CsvListKindTable kinds = editionb::EditionBCsvKinds();
  const liststest::DeclaredOrder declared = liststest::CheckedMergeOrder(kinds);
  std::vector<int> numbers(static_cast<size_t>(kinds.Count()));
  std::iota(numbers.begin(), numbers.end(), 0);
  EXPECT_EQ(declared.order, numbers);
  // Without declarations nothing could contradict the order of the numbers, and the comparison
  // above would prove little.
  EXPECT_GT(declared.declarations, 0);
}

TEST(ListKindsB, TheMergeTellsChannelsApartByNameAndFrequenciesAlone) {
  // These are the parameters in force, so the test relies on edition B having been installed
  // before it runs.
  const lists::ImportMergeParams& params = lists::MergeParams();
  EXPECT_FALSE(params.matchSlotAndColourCode);
  EXPECT_FALSE(params.channelScanList);
  // Edition A's table keeps every kind everywhere.
  const lists::CsvListKindTable a = lists::EditionACsvKinds();
  // Edition B's kind 1 has the first two flags off; this checks that edition A's kinds all keep
  // them on.
  for (int k = 0; k < a.Count(); ++k) {
    EXPECT_TRUE(a.Row(k)->shownOnImport) << k;
    EXPECT_TRUE(a.Row(k)->readFromListSet) << k;
    EXPECT_TRUE(a.Row(k)->exported) << k;
  }
}

TEST(ListKindsB, EveryKindNameHasATextInAllThreeLanguages) {
  const QString folder = testsupport::SourceResourcesFolder() + QStringLiteral("/language/");
  for (const char* file : {"english.ini", "chinese.ini", "Tchinese.ini"}) {
    const platform::IniFile base(folder + QLatin1String(file));
    const platform::IniFile overlay(folder + QStringLiteral("brenlow/") + QLatin1String(file));
    // The ids of kinds 0 to 18, that is 29110 + 0 to 29110 + 18.
    for (int id = 29110; id <= 29128; ++id) {
      const QString key = QString::number(id);
      // The overlay's text goes first, and an empty one counts as missing, so an id passes when
      // either file of the language has a text for it.
      const QString text = overlay.Value(QStringLiteral("OTHER"), key).isEmpty()
                               ? base.Value(QStringLiteral("OTHER"), key)
                               : overlay.Value(QStringLiteral("OTHER"), key);
      EXPECT_FALSE(text.isEmpty()) << file << " " << id;
    }
  }
  // The program finds the overlay's texts.
  const testsupport::ScopedProgramFolders folders;
  // Unlike the loop above, which reads the files directly, this goes through CsvKindName, and the
  // folders object has to live until it is done.
  for (int k = 16; k <= 18; ++k) EXPECT_FALSE(lists::CsvKindName(k).isEmpty()) << k;
}

}  // namespace
