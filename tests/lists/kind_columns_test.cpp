// Edition A's tables of columns against what its kinds write.
#include "kind_columns_check.h"
#include "lists/runs/csv_kind_table.h"

namespace liststest {
namespace {

TEST_F(KindColumnsTest, EveryKindWritesTheColumnsItDeclares) {
  ExpectDeclaredColumnsHold(lists::EditionACsvKinds());
}

}  // namespace
}  // namespace liststest
