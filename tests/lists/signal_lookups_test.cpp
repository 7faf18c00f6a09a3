// Code references checked against the code lists, group contacts by name,
// and the names of the five-tone standards.
#include <gtest/gtest.h>

#include <functional>

#include "import_fixture.h"
#include "lists/kinds/csv_channels.h"
#include "lists/kinds/csv_group_lists.h"
#include "lists/merge/import_merge.h"
#include "model/lang_text.h"
#include "model/signal_code_refs.h"
#include "model/tone_standards.h"

namespace liststest {
namespace {

// Table-driven checks of lookups that read the shared working data. The helpers only mark codes as
// in use, in the header tables that the reference lookups consult. A case therefore has to clear
// the working data, mark its codes and then call the lookup, in that order. The contact test fills
// its records once and runs its cases against them unchanged, while the tone standard test needs
// no records.
class SignalLookupsTest : public ImportMergeTest {
 protected:
  // Codes in use by their 1-based numbers (DTMF: 0-based positions).
  static void UseFiveTone(std::initializer_list<int> numbers) {
    for (int n : numbers) Data().Header.Tone5.Info[static_cast<size_t>(n - 1)].Valid = 1;
  }
  static void UseTwoTone(std::initializer_list<int> numbers) {
    for (int n : numbers) Data().Header.Tone2.Inf[static_cast<size_t>(n - 1)].Valid = 1;
  }
  static void UseDtmf(std::initializer_list<int> positions) {
    // A DTMF code counts as in use by its length, not by a Valid flag. The position is the slot
    // itself, so UseDtmf({15}) fills the code that CheckDtmfRef numbers 16.
    for (int p : positions) Data().Header.DTMF.EncInfo[static_cast<size_t>(p)].Length = 4;
  }
};

TEST_F(SignalLookupsTest, CodeReferences) {
  struct Case {
    const char* what;
    std::function<void()> codes;
    std::function<int16_t()> call;
    int16_t expected;
  };
  // The Fix calls take 0-based references and fall back to the first code in use, then to the
  // default passed in. The Check calls take 1-based numbers and give 0 instead of falling back.
  const Case cases[] = {
      {"5-tone reference 5 names code 6, in use", [] { UseFiveTone({6}); },
       [] { return lists::FixFiveToneRef(5, 0); }, 5},
      {"code 6 not in use: the first in use",
       [] {
         // Codes 3 and 9 fill slots 2 and 8, so reference 5 meets a free slot and ends at 2.
         UseFiveTone({3, 9});
       },
       [] { return lists::FixFiveToneRef(5, 0); }, 2},
      {"no 5-tone code in use: the default", [] {}, [] { return lists::FixFiveToneRef(5, 7); }, 7},
      {"a reference below the list", [] { UseFiveTone({100}); },
       [] { return lists::FixFiveToneRef(-1, 0); }, 99},
      {"2-tone reference kept",
       [] {
         UseTwoTone({1, 24});
       },
       [] { return lists::FixTwoToneRef(23, 0); }, 23},
      {"2-tone reference beyond the 24 codes", [] { UseTwoTone({4}); },
       [] { return lists::FixTwoToneRef(24, 0); }, 3},
      {"DTMF position 16 does not exist: the first in use",
       [] {
         UseDtmf({4, 7});
       },
       [] { return lists::FixDtmfRef(16, 0); }, 4},
      {"no DTMF code in use: the default", [] {}, [] { return lists::FixDtmfRef(3, 9); }, 9},
      {"DTMF number 16 is the last code", [] { UseDtmf({15}); },
       [] { return lists::CheckDtmfRef(16); }, 16},
      {"DTMF number 0 is none", [] { UseDtmf({0}); }, [] { return lists::CheckDtmfRef(0); }, 0},
      {"DTMF number 17 is none", [] { UseDtmf({15}); }, [] { return lists::CheckDtmfRef(17); }, 0},
      {"2-tone number 3 not in use gives 0, never another",
       [] {
         // Codes on both sides of number 3 are in use, so a fallback to a neighbour would show as
         // a result other than 0.
         UseTwoTone({1, 2, 4});
       },
       [] { return lists::CheckTwoToneRef(3); }, 0},
      {"5-tone number 100 in use", [] { UseFiveTone({100}); },
       [] { return lists::CheckFiveToneRef(100); }, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Codes marked by the previous case would otherwise still count: the case with no 5-tone code
    // would find code 3 and give 2, not 7.
    ResetWorking();
    c.codes();
    EXPECT_EQ(c.call(), c.expected);
  }
}

TEST_F(SignalLookupsTest, GroupContactsByName) {
  // The private and all call records come first, so a search by name that ignored the call type
  // would give 0, not 2.
  UseContact(0, "Ops", 5, 0);   // private
  UseContact(1, "Ops", 5, 2);   // all call
  UseContact(2, "Ops", 11, 1);  // group
  UseContact(3, "Ops", 22, 1);  // group
  // Its call type is that of a group, so only the cleared Valid keeps this record from being
  // found.
  UseContact(4, "Free", 7, 1).Valid = 0;
  UseContact(5, "Priv", 8, 0);
  struct Case {
    const char* name;
    int32_t id;  // -2: by name only
    int32_t expected;
  };
  // Blanks at the end are ignored but case counts. ID 5 belongs to no group contact named "Ops",
  // hence -1, and ID 22 passes over the first match to reach record 3.
  const Case cases[] = {
      {"Ops", -2, 2}, {"Ops  ", -2, 2}, {"ops", -2, -1},  {"Ops", 22, 3}, {"Ops", 11, 2},
      {"Ops", 5, -1}, {"Priv", -2, -1}, {"Free", -2, -1}, {"", -2, -1},
  };
  lists::ImportMerge merge;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.id));
    const int32_t found = c.id == -2 ? lists::FindGroupContactByName(merge, c.name)
                                     : lists::FindGroupContactByNameId(merge, c.name, c.id);
    EXPECT_EQ(found, c.expected);
  }
}

TEST_F(SignalLookupsTest, FiveToneStandardNames) {
  const QString user = model::LangText(3102);
  // An empty text could not be told from the empty name of a standard out of range, so the test
  // stops here.
  ASSERT_FALSE(user.isEmpty());
  for (int16_t s = 0; s <= 15; ++s) {
    SCOPED_TRACE(s);
    // The round trip also shows that the sixteen names differ, since two standards sharing a name
    // would get the same index back.
    EXPECT_EQ(model::FiveToneStandardIndex(model::FiveToneStandardName(s)), s);
  }
  struct Case {
    QString text;
    int16_t standard;
  };
  // Text that matches no name gives 0, the index of ZVEI1 too. "ccir1" ends there because case
  // counts.
  const Case cases[] = {{"ZVEI1", 0}, {"CCIR1", 6},   {"ccir1", 0},
                        {"EIA", 14},  {"EIA  ", 14},  {"EURO SIGNAL", 10},
                        {user, 15},   {"Unknown", 0}, {"", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(model::FiveToneStandardIndex(c.text), c.standard);
  }
  EXPECT_EQ(model::FiveToneStandardName(15), user);
  EXPECT_EQ(model::FiveToneStandardName(16), QString());
  EXPECT_EQ(model::FiveToneStandardName(-1), QString());
}

}  // namespace
}  // namespace liststest
