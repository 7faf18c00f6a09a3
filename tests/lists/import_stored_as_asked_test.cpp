// What an import stores against what the user asked for and what the windows
// show: unique names as stored, long DMR ID lines read as rows, settings at
// values their windows show.
#include <gtest/gtest.h>

#include "list_run_fixture.h"

namespace liststest {
namespace {

class ImportStoredAsAskedTest : public ListRunTest {};

TEST_F(ImportStoredAsAskedTest, DuplicateNamesAreUniqueAsStored) {
  ExpectDuplicateNamesUniqueAsStored();
}

TEST_F(ImportStoredAsAskedTest, TenThousandContactsAreUniqueAsStored) {
  ExpectTenThousandContactsUniqueAsStored();
}

TEST_F(ImportStoredAsAskedTest, VariantsTakeNoNameOfTheRun) {
  ExpectVariantsTakeNoNameOfTheRun("Power-on Zone 1", "Power-on Zone 2");
}

TEST_F(ImportStoredAsAskedTest, LongDmrIdLinesAreRowsWhereverTheyStand) {
  ExpectLongDmrIdLinesAreRows();
}

TEST_F(ImportStoredAsAskedTest, SettingsEndAsTheirWindowsShowThem) {
  ExpectSettingsEndAsTheirWindowsShowThem(false);
}

TEST_F(ImportStoredAsAskedTest, ListChannelsEndAsTheirWindowsShowThem) {
  ExpectListChannelsEndAsTheirWindowsShowThem();
}

}  // namespace
}  // namespace liststest
