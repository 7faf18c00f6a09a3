// Texts compared as RTrimAtNull leaves them, against that rule written out:
// every field of four bytes made of "A", "B", a blank and a 0 byte, each
// against every other.
#include "model/record_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

constexpr size_t kWidth = 4;
using Field = std::array<char, kWidth>;

// Trailing blanks removed first, then cut before the first 0 byte.
std::string Cleaned(const Field& f) {
  std::string s(f.begin(), f.end());
  s.erase(s.find_last_not_of(' ') + 1);
  return s.substr(0, s.find('\0'));
}

TEST(TextFieldsEqual, AgreesWithTheRuleForEveryShortField) {
  const char alphabet[] = {'A', 'B', ' ', '\0'};
  std::vector<Field> fields;
  for (int n = 0; n < 256; ++n) {
    Field f;
    for (size_t k = 0; k < kWidth; ++k) f[k] = alphabet[(n >> (2 * k)) & 3];
    fields.push_back(f);
  }
  int mismatches = 0;
  for (const Field& a : fields)
    for (const Field& b : fields) {
      const bool want = Cleaned(a) == Cleaned(b);
      if (model::TextFieldsEqual(a.data(), b.data(), kWidth) != want && ++mismatches <= 5)
        ADD_FAILURE() << "\"" << std::string(a.data(), kWidth) << "\" against \""
                      << std::string(b.data(), kWidth) << "\" should be "
                      << (want ? "equal" : "unequal");
    }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
