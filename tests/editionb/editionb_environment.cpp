// Every test of this program runs in the edition B program: Install() is
// called once before the first test, as main_brenlow.cpp calls it at start-up.
#include <gtest/gtest.h>

#include "editionb/install.h"

namespace {

class EditionBProgram : public ::testing::Environment {
 public:
  void SetUp() override { editionb::Install(); }
};

// Registered before main runs; gtest owns the environment.
[[maybe_unused]] ::testing::Environment* const kEditionB =
    ::testing::AddGlobalTestEnvironment(new EditionBProgram);

}  // namespace
