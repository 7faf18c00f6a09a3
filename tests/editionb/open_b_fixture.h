#pragma once

// Brenlow's open paths in tests: the payload fixture with the two edition-A
// roads replaced by recorders, which count their calls, keep what they were
// given and then take the program's road, and a byte comparison of data sets.

#include <QString>
#include <cstdint>
#include <cstring>

#include "editionb/vendra_roads.h"
#include "model/data_set.h"
#include "payload_b_fixture.h"

namespace editionbtest {

class OpenBTest : public PayloadBTest {
 protected:
  void SetUp() override {
    PayloadBTest::SetUp();
    standIns_ = editionb::Vendra();
    roadCalls_ = 0;
    editionb::Vendra().LoadVendraFile = [](const QString& path) {
      ++roadCalls_;
      roadPath_ = path;
      return standIns_.LoadVendraFile(path);
    };
    editionb::Vendra().LoadVendraDcfFile = [](int16_t quiet) {
      ++roadCalls_;
      roadQuiet_ = quiet;
      return standIns_.LoadVendraDcfFile(quiet);
    };
  }
  void TearDown() override {
    editionb::Vendra() = standIns_;
    PayloadBTest::TearDown();
  }

  // Whether two sets hold the same bytes. Copies share their audio arrays,
  // so a set that was only copied around compares equal to its copy.
  static bool SameBytes(const model::DataSet& a, const model::DataSet& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  }

  static inline editionb::VendraRoads standIns_{};
  static inline int roadCalls_ = 0;
  static inline int16_t roadQuiet_ = 0;
  static inline QString roadPath_;
};

}  // namespace editionbtest
