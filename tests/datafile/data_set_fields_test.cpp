// The field-by-field comparison of the round-trip checks: every field the
// stored forms name, the change test's marks ignored, with the rules every
// data-file form shares and the losses a form names.
#include "support/data_set_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string_view>

#include "data_fixture.h"
#include "datafile/change_test.h"
#include "datafile/dcf_file.h"

namespace {

using namespace model;
using testsupport::DataSetFieldDifference;

// The base fixture leaves the working and file-image sets equal, so whatever a test changes in one
// of them is the only difference to report.
class DataSetFields : public datafiletest::DataSetTest {
 protected:
  // The first difference the comparison reports once `change` changed the
  // working set, which equalled the file-image set.
  static std::string After(const std::function<void(DataSet&)>& change,
                           testsupport::FieldPatterns lost = {}) {
    // The change stays in the working set. A test that calls this more than once, with each change
    // meant to stand alone, has to copy the file image back in between.
    change(Working());
    // The file image goes first and the working set second, so a report reads as old value, then
    // new value.
    return DataSetFieldDifference(datafile::DcfDescriptionEditionA(), FileImage(), Working(), lost);
  }
};

TEST_F(DataSetFields, EqualSetsAgree) {
  EXPECT_EQ(DataSetFieldDifference(datafile::DcfDescriptionEditionA(), FileImage(), Working()), "");
}

// An empty string means that the sets agree; otherwise the text gives the path with its row
// indexes and both values. A row that enters or leaves use is reported as "in use" and not as a
// change of Valid.
TEST_F(DataSetFields, NamesTheFieldAndBothValues) {
  const struct {
    const char* what;
    std::function<void(DataSet&)> change;
    // The exact text expected. Numbers need 17 significant digits, or the smallest step up from
    // 438.5 would print as 438.5 on both sides; this is also why 0.6 appears as
    // 0.59999999999999998. Bytes of a text beyond ASCII appear as hex escapes.
    std::string reported;
  } cases[] = {
      {"a setting lost", [](DataSet& w) { w.Header.Alert.Tx_Time = 0; },
       "Header.Alert.Tx_Time 31 -> 0"},
      {"a nested record's field", [](DataSet& w) { w.Header.OneKey.OneKeys[2].CallList = 77; },
       "Header.OneKey.OneKeys[2].CallList 0 -> 77"},
      {"a list row's text", [](DataSet& w) { platform::SetFixedText(w.Channels[0].Name, u"CH9"); },
       "Channels[0].Name \"CH1\" -> \"CH9\""},
      {"a member within the count", [](DataSet& w) { w.Zones[0].CH_Index[2] = 7; },
       "Zones[0].CH_Index[2] 2 -> 7"},
      {"a row taken out of use", [](DataSet& w) { w.Channels[0].Valid = 0; },
       "Channels[0] in use 1 -> 0"},
      {"a row of a settings array taken into use",
       [](DataSet& w) { w.Header.Tone2.Inf[3].Valid = 1; }, "Header.Tone2.Inf[3] in use 0 -> 1"},
      {"a frequency by the least amount",
       [](DataSet& w) { w.Channels[0].RX_Fre = std::nextafter(438.5, 1000.0); },
       "Channels[0].RX_Fre 438.5 -> 438.50000000000006"},
      {"an auto-repeater offset", [](DataSet& w) { w.AutoRepFreqs[4] = 0.6; },
       "AutoRepFreqs[4] 0 -> 0.59999999999999998"},
      {"the position-report text",
       [](DataSet& w) { platform::SetFixedText(w.GpsExampleText, u"\u00e9"); },
       "GpsExampleText \"POS\" -> \"\\xA8\\xA6\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Undoes the change of the case before, which would otherwise be reported in place of this
    // one.
    Working() = FileImage();
    EXPECT_EQ(After(c.change), c.reported);
  }
}

// The change test leaves these out; the comparison does not.
TEST_F(DataSetFields, ComparesWhatTheChangeTestLeavesOut) {
  const struct {
    const char* what;
    std::function<void(DataSet&)> change;
  } cases[] = {
      {"the 6-digit own code",
       [](DataSet& w) { std::memcpy(w.Header.Tone5.UncodeTones, "98", 2); }},
      {"a legacy file's flag", [](DataSet& w) { w.Header.Option.DcfCounted = 1; }},
      {"a friend mark of a contact", [](DataSet& w) { w.Contacts[0].MyFriend = 1; }},
      {"an unnamed byte", [](DataSet& w) { w.Channels[0].Reserve[3] = 9; }},
      {"the header's radio version", [](DataSet& w) { w.Header.Version[3] = '0'; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Working() = FileImage();
    // Applied directly rather than through After, because both tests have to look at the same
    // changed set: the change test must stay false while the comparison reports a difference.
    c.change(Working());
    EXPECT_FALSE(datafile::IsDataChanged());
    EXPECT_NE(DataSetFieldDifference(datafile::DcfDescriptionEditionA(), FileImage(), Working()),
              "");
  }
}

// Five changes at once must give no difference. A negative Valid counts as not in use just as 0
// does, and the member count of a zone not in use is not compared either.
TEST_F(DataSetFields, RowsNotInUseAndMembersBeyondTheCountHoldNothing) {
  EXPECT_EQ(After([](DataSet& w) {
              w.Channels[5].RX_Fre = 145.0;
              w.Channels[5].Valid = -3;
              w.Header.Tone2.Inf[7].FirstTone = 1000.0;
              // Zone 0 counts three members, at indexes 0 to 2, so index 3 is the first one beyond
              // the count.
              w.Zones[0].CH_Index[3] = 44;
              w.Zones[1].CHs = 9;
            }),
            "");
}

// A NaN is unequal to itself under ==, so comparing the values plainly would report a faithful
// copy as a loss.
TEST_F(DataSetFields, NaNEqualsItsCopy) {
  FileImage().Channels[0].RX_Fre = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(After([](DataSet& w) { w.Channels[0].RX_Fre = FileImage().Channels[0].RX_Fre; }), "");
}

TEST_F(DataSetFields, LostFieldsAreLeftOut) {
  const auto change = [](DataSet& w) {
    w.Channels[0].Reserve[0] = 1;
    w.Zones[0].Reserve2[5] = 1;
    w.Header.Option.DcfCounted = 1;
    w.Header.Option.DcfIdListPacked = 1;
    w.Channels[0].PendingContact = 12;
  };
  // Patterns name fields without row indexes: "Channels.PendingContact" covers that field in each
  // channel. The star after Reserve is needed to take in Reserve2 as well.
  constexpr std::string_view lost[] = {"*.Reserve*", "Header.Option.Dcf*",
                                       "Channels.PendingContact"};
  EXPECT_EQ(After(change, lost), "");
  // A pattern covers the fields it names, no others.
  constexpr std::string_view fewer[] = {"*.Reserve*", "Header.Option.DcfCounted"};
  // The same change is applied again to equal sets. DcfCounted is still covered, so
  // DcfIdListPacked is the first difference left to report.
  Working() = FileImage();
  EXPECT_EQ(After(change, fewer), "Header.Option.DcfIdListPacked 0 -> 1");
}

// A star stands for a run of any length and may cross dots, so "*.Reserve" matches at each depth.
// Without a star at its end a pattern must match up to the last character, which is why Reserve2
// and NameEnd do not match.
TEST(FieldPatterns, MatchWholePathsWithStarsForAnyRun) {
  constexpr std::string_view patterns[] = {"*.Reserve", "Header.Option.Dcf*", "Channels.Name"};
  EXPECT_TRUE(testsupport::MatchesFieldPattern("Zones.Reserve", patterns));
  EXPECT_TRUE(testsupport::MatchesFieldPattern("Header.Tone5.Info.Reserve", patterns));
  EXPECT_TRUE(testsupport::MatchesFieldPattern("Header.Option.DcfCounted", patterns));
  EXPECT_FALSE(testsupport::MatchesFieldPattern("Zones.Reserve2", patterns));
  EXPECT_FALSE(testsupport::MatchesFieldPattern("Channels.NameEnd", patterns));
  EXPECT_FALSE(testsupport::MatchesFieldPattern("Header.Option.Beep", patterns));
}

}  // namespace
