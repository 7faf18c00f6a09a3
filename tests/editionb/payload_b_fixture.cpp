/*
 * Compares two data sets, their records first and their settings only when those match.
 */
#include "payload_b_fixture.h"

#include "editionb/change_test_b.h"

namespace editionbtest {

bool SameDataB(const model::DataSet& a, const model::DataSet& b) {
  return editionb::RecordsEqual(a, b) && editionb::SettingsEqual(a, b);
}

}  // namespace editionbtest
