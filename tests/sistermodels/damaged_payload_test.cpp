// Damaged payloads: random bytes changed, or the payload cut at a random
// place. A decode may succeed or fail, but never reads or writes outside the
// payload or a table (the sanitizers see to that) and fails only with the
// reader's box.
#include <gtest/gtest.h>

#include <random>

#include "sister_fixture.h"
#include "sistermodels/corvel_reader.h"
#include "sistermodels/pallax_reader.h"
#include "support/sister_payload_builder.h"

namespace {

using datafile::FileData;

class DamagedPayloadTest : public sistertest::SisterTest {
 protected:
  template <typename Decode>
  void DecodeDamaged(const QByteArray& good, int version, Decode decode) {
    std::mt19937 rng(version);
    for (int round = 0; round < 40; ++round) {
      QByteArray bytes = good;
      if (round % 4 == 3) {
        bytes.truncate(std::uniform_int_distribution<int>(0, bytes.size() - 1)(rng));
      } else {
        for (int k = 0; k < 1 + round % 3; ++k) {
          const int at = std::uniform_int_distribution<int>(0, bytes.size() - 1)(rng);
          bytes[at] = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng));
        }
      }
      rec_.Clear();
      FileData payload(bytes);
      if (decode(payload)) continue;
      ASSERT_FALSE(rec_.Texts().isEmpty()) << round;
      EXPECT_EQ(rec_.Texts().last(), QStringLiteral("Get_FileData_Ver_Error")) << round;
      EXPECT_FALSE(payload.Error().isEmpty()) << round;
    }
  }
};

TEST_F(DamagedPayloadTest, CorvelPayloads) {
  auto rich = std::unique_ptr<sistermodels::CorvelImage>(new sistermodels::CorvelImage());
  testsupport::FillRichCorvelImage(*rich, {.seed = 11, .dmrIdRows = 100});
  for (int v : {1231, 1255}) {
    DecodeDamaged(testsupport::BuildCorvelPayload(*rich, v), v, [v](FileData& p) {
      return sistermodels::GetCorvelFileDataOf(p, Tag(v), sistermodels::SharedCorvelImage());
    });
  }
}

TEST_F(DamagedPayloadTest, PallaxPayloads) {
  auto rich = std::unique_ptr<sistermodels::PallaxImage>(new sistermodels::PallaxImage());
  testsupport::FillRichPallaxImage(*rich, {.seed = 12, .dmrIdRows = 100});
  DecodeDamaged(testsupport::BuildPallaxPayload(*rich, 1238), 1238, [](FileData& p) {
    return sistermodels::GetPallaxFileDataOf(p, Tag(1238), sistermodels::SharedPallaxImage());
  });
}

}  // namespace
