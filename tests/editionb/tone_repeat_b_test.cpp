// Brenlow's 5-tone repeat rules for codes that end in the own ID, beside the
// common repeat rule on the same codes.
#include "editionb/tone_repeat_b.h"

#include <gtest/gtest.h>

#include "model/conversions.h"

namespace {

using namespace editionb;

TEST(ToneRepeatB, OwnIdCodesKeepTheJoinTonesOthersTakeTheCommonRule) {
  struct Case {
    const char* code;
    const char* ownId;
    bool ownIdCode;
    const char* forCode;
    const char* core;
  };
  const Case cases[] = {
      {"1111122222", "22222", true, "1E1E122E2E", "1E1E12E2E2"},
      {"1234511111", "11111", true, "1234511E1E", "123451E1E1"},
      {"12345556789", "56789", true, "12345556789", "12345E56789"},
      {"1123344556", "44556", true, "1E23E445E6", "1E23E4E5E6"},
      {"1123344556", "12345", false, "1E23E4E5E6", "1E23E4E5E6"},
      // The last 5 equal the repeat-encoded own ID.
      {"12345A1E1E1", "11111", true, "12345A1E1E1", "12345A1E1E1"},
      {"11111SelfID", "SelfID", true, "1E1E1SelfID", "1E1E1SelfID"},
      {"11111SelfID", "67890", true, "1E1E1SelfID", "1E1E1SelfID"},
      // An own ID neither 5 characters nor "SelfID" matches nothing.
      {"1234567890", "6789", false, "1234567890", "1234567890"},
      // An E1 code that ends in the own ID loses the E1 exception.
      {"E123456789", "56789", true, "E123456789", "E123456789"},
      {"E12345677E", "5677E", false, "E12345677E", "E12345677E"},
      {"E1234566777", "66777", true, "E123456E7E7", "E123456E777"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " / " + c.ownId);
    EXPECT_EQ(IsOwnIdCode(c.code, c.ownId), c.ownIdCode);
    EXPECT_EQ(EncodeToneRepeatForCode(c.code, c.ownId), c.forCode);
    EXPECT_EQ(model::EncodeToneRepeatCore(c.code), c.core);
  }
}

TEST(ToneRepeatB, OwnIdShapesByLength) {
  struct Case {
    const char* code;
    const char* ownId;
    bool ownIdCode;
  };
  const Case cases[] = {
      // Already encoded: resolving the markers gives 1234511111.
      {"123451E1E1", "11111", true},
      // "SelfID" counts only at lengths 11 and 12.
      {"1234SelfID", "SelfID", false},
      {"1234SelfID", "12345", false},
      {"12345ASelfID", "SelfID", true},
      {"12345ASelfID", "99999", true},
      {"12345ASelfIX", "99999", false},
      {"12345Aselfid", "SelfID", false},  // case counts
      {"12345Aselfid", "selfid", false},
      // Length 11 compares as written or repeat-encoded, without resolving.
      {"12345A56789", "56789", true},
      {"12345A5E789", "55789", true},
      {"12345A55789", "5E789", false},
      {"1234556789", "56789", true},
      {"123455678", "45678", false},  // 9 characters: no shape
      {"1234567890123", "90123", false},
      {"", "", false},
      {"", "12345", false},
      // With own ID "SelfID" a 10-character code never matches.
      {"12345SelfI", "SelfID", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsOwnIdCode(c.code, c.ownId), c.ownIdCode) << c.code << " / " << c.ownId;
}

TEST(ToneRepeatB, ExpandAndKeepJoinEdges) {
  struct Expand {
    const char* code;
    int n;
    const char* out;
  };
  const Expand expands[] = {
      {"12E4E", 3, "244"}, {"E12", 5, "E12"},  // shorter than n; a leading E stays
      {"EE1", 5, "EE1"},                       // a leading E is the tone a following E repeats
      {"", 5, ""},         {"1E1E1", 5, "11111"}, {"123451E1E1", 5, "11111"}, {"12345", 0, ""},
  };
  for (const Expand& e : expands)
    EXPECT_EQ(ExpandToneRepeatRight(e.code, e.n), e.out) << e.code << " / " << e.n;

  struct Join {
    const char* code;
    const char* out;
  };
  const Join joins[] = {
      {"", ""},
      {"1", "1"},
      // Below 6 characters: the repeat rule without the E1 exception.
      {"11", "1E"},
      {"111", "1E1"},
      {"E1111", "E1E1E"},
      {"11111", "1E1E1"},
      // Positions 6 and 7 copied; position 8 compares with what was written.
      {"555555555", "5E5E555E5"},
      {"E12345677", "E1234567E"},
  };
  for (const Join& j : joins) EXPECT_EQ(EncodeToneRepeatKeepJoin(j.code), j.out) << j.code;
}

}  // namespace
