// Brenlow's tables of columns against what its kinds write.
#include <vector>

#include "editionb/list_kinds_b.h"
#include "kind_columns_check.h"

namespace liststest {
namespace {

TEST_F(KindColumnsTest, EveryKindOfBrenlowWritesTheColumnsItDeclares) {
  ExpectDeclaredColumnsHold(editionb::EditionBCsvKinds());
}

// Brenlow's zone and scan-list files carry no slot or colour code: those
// columns of edition A's tables lie beyond their maps (zones: the members',
// channel A's and channel B's slot and colour code, ids 11 to 16; scan lists:
// the members' and both priority channels', ids 18 to 23).
TEST_F(KindColumnsTest, EveryColumnOfBrenlowLiesWithinItsColumnMap) {
  std::vector<BeyondMap> beyond;
  for (int16_t id = 11; id <= 16; ++id) beyond.push_back({2, id});
  for (int16_t id = 18; id <= 23; ++id) beyond.push_back({3, id});
  ExpectColumnsWithinMaps(editionb::EditionBCsvKinds(), beyond);
}

}  // namespace
}  // namespace liststest
