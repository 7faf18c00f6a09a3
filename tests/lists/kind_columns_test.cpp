// Edition A's tables of columns against what its kinds write.
#include "kind_columns_check.h"
#include "lists/runs/csv_kind_table.h"

namespace liststest {
namespace {

TEST_F(KindColumnsTest, EveryKindWritesTheColumnsItDeclares) {
  ExpectDeclaredColumnsHold(lists::EditionACsvKinds());
}

// Edition A's files place every declared column within their maps.
TEST_F(KindColumnsTest, EveryDeclaredColumnLiesWithinItsColumnMap) {
  ExpectColumnsWithinMaps(lists::EditionACsvKinds(), {});
}

}  // namespace
}  // namespace liststest
