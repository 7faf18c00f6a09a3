// The kind table: capacities, map sizes and its replacement by another edition's table.
#include "lists/runs/csv_kind_table.h"

#include <gtest/gtest.h>

#include "model/lang_text.h"

namespace {

TEST(CsvKindTable, EditionAKinds) {
  lists::SetCsvKinds(lists::EditionACsvKinds());
  const lists::CsvListKindTable& kinds = lists::CsvKinds();
  ASSERT_EQ(kinds.Count(), 16);
  EXPECT_EQ(lists::GetCsvListCapacity(0), 4002);
  EXPECT_EQ(lists::GetCsvListCapacity(15), 160000);
  // With 16 kinds the valid ones are 0 to 15, so 16 is the first past the end; -1 marks a kind
  // outside the table.
  for (const int outside : {-1, 16, 19}) EXPECT_EQ(lists::GetCsvListCapacity(outside), -1);
  // Maps hold the larger count of both name modes.
  EXPECT_EQ(kinds.MapEntries(2), 17);
  EXPECT_EQ(kinds.MapEntries(14), 9);
  EXPECT_EQ(kinds.MapEntries(8), 4);
  EXPECT_EQ(kinds.NewerLayoutMapEntries(8), 30);
  // A kind without a newer layout reports 0 entries.
  EXPECT_EQ(kinds.NewerLayoutMapEntries(0), 0);
  EXPECT_EQ(kinds.Row(14)->rowNumbering, lists::RowNumbering::KeyName);
  EXPECT_TRUE(kinds.Row(15)->dmrIdList);
  EXPECT_EQ(lists::CsvKindName(5), model::LangText(29115));
  EXPECT_TRUE(lists::CsvKindName(16).isEmpty());
}

// Nineteen rows make 18 the last valid kind and 19 the first outside.
TEST(CsvKindTable, AnotherEditionReplacesTheTable) {
  std::vector<lists::CsvKindRow> rows(19);
  rows[18].capacity = 250;
  lists::SetCsvKinds(lists::CsvListKindTable(rows));
  EXPECT_EQ(lists::GetCsvListCapacity(18), 250);
  EXPECT_EQ(lists::GetCsvListCapacity(19), -1);
  // The table is shared by the whole process, so edition A's is put back for later tests; kind 18
  // then lies outside its 16 rows and gives -1 again.
  lists::SetCsvKinds(lists::EditionACsvKinds());
  EXPECT_EQ(lists::GetCsvListCapacity(18), -1);
}

}  // namespace
