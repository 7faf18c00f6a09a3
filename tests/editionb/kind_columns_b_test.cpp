// Brenlow's tables of columns against what its kinds write.
#include "editionb/list_kinds_b.h"
#include "kind_columns_check.h"

namespace liststest {
namespace {

TEST_F(KindColumnsTest, EveryKindOfBrenlowWritesTheColumnsItDeclares) {
  ExpectDeclaredColumnsHold(editionb::EditionBCsvKinds());
}

}  // namespace
}  // namespace liststest
