/*
 * Tests the dispatch of top-level keys and the groups that hold settings rather than long lists.
 * Trees written as nested literals go through Apply, or through DataFromStandard where the target
 * word matters, and the outcome is read from Set(). Where nothing may change, a byte snapshot
 * taken just before is compared with the data set, which also catches writes to fields the test
 * does not name. Pattern() gives the values that fields have before a tree is applied, and SetUp
 * brings them back in the middle of a test.
 */
#include <gtest/gtest.h>

#include <QString>
#include <cstring>
#include <functional>

#include "model/band.h"
#include "platform/codec.h"
#include "std_fixture.h"

namespace sistermodelstest {
namespace {

using sistermodels::StdError;

// Keeps the whole field width, so the expected texts must include the padding blanks.
std::string Field(const char* data, size_t size) { return std::string(data, size); }

using DispatchTest = StdApplyTest;

TEST_F(DispatchTest, TreesThatChangeNothing) {
  // Every tree here succeeds and leaves the bytes alone. Values such as "abc" under unknown keys
  // raise no error, because a value is not read until its key is known.
  const struct {
    const char* name;
    std::vector<TreeNode> tree;
  } cases[] = {
      {"no nodes", {}},
      {"only the model and the version", {{"Model", "Corvel"}, {"Version", "V1238"}}},
      // A list group would reset its whole list; these keys are not that group.
      {"keys that differ from a group key in case or in one letter",
       {{"fmdadas", "", {{"FM", "0", {{"Valid", "1"}}}}},
        {"FMDADAS", "", {{"FM", "0"}}},
        {"FMDadaz", "", {{"FM", "0"}}},
        {"channel", "", {}},
        {"Unknown", "x", {{"Beep", "3"}}}}},
      {"unknown keys inside groups and records",
       {{"Option", "", {{"Nope", "abc"}, {"beep", "3"}}},
        {"5Tone", "", {{"InfoCode", "3", {{"Bogus", "abc"}}}}},
        {"OneKey", "", {{"Other", "abc"}, {"Q_Call", "1", {{"Name", "x"}}}}},
        {"DTMF", "", {{"EncStart", "", {{"Digits", "x"}}}}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken anew for each case, so a change made by one case is not blamed on the next.
    const auto before = Snapshot(Set());
    EXPECT_TRUE(Apply(c.tree).ok());
    EXPECT_TRUE(SameBytes(before, Set()));
  }
}

TEST_F(DispatchTest, OnlyTheProductWordExactlyAppliesTheTree) {
  // The nodes are added once and must outlive the calls with other words, since the last call
  // applies the same tree.
  AddNodes(sistermodels::TheStdTree(), {{"Option", "", {{"Beep", "3"}}}});
  const auto before = Snapshot(Set());
  // A different case, a trailing blank, an empty word and other names all return ok without
  // applying anything, so success alone does not tell that the tree was used.
  for (const char* target : {"vendrae", "VENDRAE", "VendraE ", "", "Brenla", "Corvel"}) {
    EXPECT_TRUE(sistermodels::DataFromStandard(QString::fromLatin1(target)).ok());
    EXPECT_TRUE(SameBytes(before, Set())) << target;
  }
  EXPECT_TRUE(sistermodels::DataFromStandard(QStringLiteral("VendraE")).ok());
  EXPECT_EQ(Set().Header.Option.Beep, 3);
}

TEST_F(DispatchTest, BandTextGivesItsCode) {
  // The text is taken from the model's own table instead of being written out, so the test follows
  // that table.
  const QByteArray band5 = platform::ToAnsi(model::GetBandText(5));
  ASSERT_FALSE(band5.isEmpty());
  EXPECT_TRUE(Apply({{"Band", band5.toStdString()}}).ok());
  EXPECT_EQ(Set().Header.Band, 5);
  // The match depends on case: the lower-case form is unknown and gives code 0. This needs the
  // text of band 5 to contain a letter.
  EXPECT_TRUE(Apply({{"Band", band5.toLower().toStdString()}}).ok());
  EXPECT_EQ(Set().Header.Band, 0);
  // The field is already 0 at this point; setting 7 first shows that an unknown text really writes
  // 0 instead of leaving the old code.
  Set().Header.Band = 7;
  EXPECT_TRUE(Apply({{"Band", "430 - 440 MHz"}}).ok());
  EXPECT_EQ(Set().Header.Band, 0);
}

TEST_F(DispatchTest, ADispatchEntryCanBeReplaced) {
  // Static, so that the lambda can count without a capture. The assignment below starts it from 0
  // again if the test runs more than once in a process.
  static int seen = 0;
  seen = 0;
  ASSERT_TRUE(sistermodels::SetStdDispatchAction("Option", [](sistermodels::StdApplier&, int32_t) {
    ++seen;
    return true;
  }));
  // A key without an entry in the table is refused; the call replaces entries but does not add
  // them.
  EXPECT_FALSE(sistermodels::SetStdDispatchAction("Nothing", nullptr));
  const auto before = Snapshot(Set());
  // Two "Option" groups, one of them without children, each call the action once. Beep stays
  // unchanged because the replacement stands in for the usual handling.
  EXPECT_TRUE(Apply({{"Option", "", {{"Beep", "3"}}}, {"Option", ""}}).ok());
  EXPECT_EQ(seen, 2);
  EXPECT_TRUE(SameBytes(before, Set()));
  // The replaced entry stays in force across calls of Apply, so it has to be put back, and the
  // next Apply confirms that it was.
  sistermodels::RestoreStdDispatchTable();
  EXPECT_TRUE(Apply({{"Option", "", {{"Beep", "3"}}}}).ok());
  EXPECT_EQ(Set().Header.Option.Beep, 3);
}

using SettingsTest = StdApplyTest;

// Record nodes of the settings groups: an index outside the range passes the
// node over, the first and the last index are applied.
TEST_F(SettingsTest, RecordIndexRanges) {
  // One row per record list: indexes to be passed over, the first and last valid index, and a
  // field to write. The getter returns double so that integer and floating fields share one
  // signature; its flag selects the last slot instead of the first.
  const struct Case {
    const char* group;
    const char* record;
    std::vector<const char*> outside;
    const char* first;
    const char* last;
    const char* key;
    const char* value;
    std::function<double(const model::DataSet&, bool last)> get;
  } cases[] = {
      {"5Tone",
       "InfoCode",
       {"0", "17"},
       "1",
       "16",
       "ToneCount",
       "9",
       [](const model::DataSet& s, bool l) {
         // The tree counts these records from 1, the array from 0: index 16 lands in slot 15. The
         // 5Tone and 2Tone rows work this way, while the DTMF and OneKey rows use the index as the
         // slot.
         return s.Header.Tone5.InfoCode[l ? 15 : 0].ToneCount;
       }},
      {"5Tone",
       "Info",
       {"0", "101"},
       "1",
       "100",
       "ToneLong",
       "77",
       [](const model::DataSet& s, bool l) { return s.Header.Tone5.Info[l ? 99 : 0].ToneLong; }},
      {"DTMF",
       "EncInfo",
       {"-1", "16"},
       "0",
       "15",
       "Length",
       "5",
       [](const model::DataSet& s, bool l) { return s.Header.DTMF.EncInfo[l ? 15 : 0].Length; }},
      {"2Tone",
       "Inf",
       {"0", "25"},
       "1",
       "24",
       "FirstTone",
       "1234.5",
       [](const model::DataSet& s, bool l) { return s.Header.Tone2.Inf[l ? 23 : 0].FirstTone; }},
      {"OneKey",
       "Q_Call",
       {"4", "-1"},
       "0",
       "3",
       "Call_ID",
       "3",
       [](const model::DataSet& s, bool l) { return s.Header.OneKey.Q_Call[l ? 3 : 0].Call_ID; }},
      {"OneKey",
       "S_Content",
       {"32"},
       "0",
       "31",
       "ID",
       "12",
       [](const model::DataSet& s, bool l) { return s.Header.OneKey.S_Content[l ? 31 : 0].ID; }},
      {"OneKey",
       "OneKeys",
       {"18"},
       "0",
       "17",
       "MenuType",
       "6",
       [](const model::DataSet& s, bool l) {
         return s.Header.OneKey.OneKeys[l ? 17 : 0].MenuType;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.group) + "/" + c.record);
    TreeNode group{c.group, ""};
    // All outside indexes go into one group, so a single comparison of bytes covers them.
    for (const char* n : c.outside) group.children.push_back({c.record, n, {{c.key, c.value}}});
    const auto before = Snapshot(Set());
    EXPECT_TRUE(Apply({group}).ok());
    EXPECT_TRUE(SameBytes(before, Set()));

    EXPECT_TRUE(
        Apply({{c.group,
                "",
                {{c.record, c.first, {{c.key, c.value}}}, {c.record, c.last, {{c.key, c.value}}}}}})
            .ok());
    // Exact comparison works because the values used, such as 1234.5, have an exact binary form.
    EXPECT_EQ(c.get(Set(), false), std::stod(c.value));
    EXPECT_EQ(c.get(Set(), true), std::stod(c.value));
  }
}

TEST_F(SettingsTest, UserTonesFillOneSlotPerCode) {
  // Builds a DefineTS block with codes 1000, 1001 and so on, with a foreign "Tone" node after each
  // one if asked.
  const auto tones = [](int codes, bool other) {
    TreeNode block{"DefineTS", ""};
    for (int i = 0; i < codes; ++i) {
      block.children.push_back({"Code", std::to_string(1000 + i)});
      if (other) block.children.push_back({"Tone", "7"});
    }
    return std::vector<TreeNode>{{"5Tone", "", {block}}};
  };
  // Slot 0 of the pattern stands for slots 10 to 15 in the last check, so the pattern must hold
  // the same value in all of them.
  const int16_t kept = Pattern().Header.Tone5.DefineTS[0];

  // Twenty codes meet sixteen slots: 1000 to 1015 are stored, and the last four are dropped
  // without an error.
  ASSERT_TRUE(Apply(tones(20, false)).ok());
  for (int i = 0; i < 16; ++i) EXPECT_EQ(Set().Header.Tone5.DefineTS[i], 1000 + i);

  // Without this, slots 10 to 15 would still hold 1010 to 1015 from the first tree.
  SetUp();
  ASSERT_TRUE(Apply(tones(10, true)).ok());
  // The "Tone" nodes between the codes take up no slot, so the codes still lie next to each other.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Set().Header.Tone5.DefineTS[i], 1000 + i);
  for (int i = 10; i < 16; ++i) EXPECT_EQ(Set().Header.Tone5.DefineTS[i], kept);
}

TEST_F(SettingsTest, PromptToneIndexOutsideItsRangeStopsWithThatNode) {
  // The working data is held apart from Set(), and the last check shows that a failed run leaves
  // it untouched.
  const auto working = Snapshot(model::Working());
  const sistermodels::StdApplyResult r =
      Apply({{"Opt_ToneTip",
              "",
              {{"S", "4", {{"Freq", "1500"}, {"Time", "200"}}}, {"S", "5", {{"Freq", "900"}}}}},
             {"Option", "", {{"Beep", "3"}}}});
  // Index 5 is one past the last prompt tone. Here that is an error, while the record nodes of the
  // other settings groups are passed over.
  EXPECT_EQ(r.error, StdError::BadIndex);
  EXPECT_EQ(r.keyPath, QStringLiteral("Opt_ToneTip/S"));
  EXPECT_EQ(r.value, QStringLiteral("5"));
  EXPECT_EQ(Set().ToneTip.S[4].Freq, 1500);  // applied before the failing node
  EXPECT_NE(Set().Header.Option.Beep, 3);    // the walk stopped there
  EXPECT_TRUE(SameBytes(working, model::Working()));
}

TEST_F(SettingsTest, PromptToneValuesAreReadWhateverTheKey) {
  EXPECT_TRUE(
      Apply({{"Opt_ToneTip",
              "",
              {{"X", "17"}, {"E", "2", {{"Freq", "1500"}, {"Time", "200"}, {"Gap", "x"}}}}}})
          .ok());
  EXPECT_EQ(Set().ToneTip.E[2].Freq, 1500);
  EXPECT_EQ(Set().ToneTip.E[2].Time, 200);

  // The same unknown key fails once its value is no number, and a known key with a negative index
  // fails on the range.
  const sistermodels::StdApplyResult r = Apply({{"Opt_ToneTip", "", {{"X", "abc"}}}});
  EXPECT_EQ(r.error, StdError::BadValue);
  EXPECT_EQ(r.keyPath, QStringLiteral("Opt_ToneTip/X"));
  EXPECT_EQ(Apply({{"Opt_ToneTip", "", {{"O", "-1"}}}}).error, StdError::BadIndex);
}

TEST_F(SettingsTest, CallListIsReadAsInt16IntoTheWideField) {
  auto key = [](const char* callList) {
    return std::vector<TreeNode>{
        {"OneKey", "", {{"OneKeys", "2", {{"Kind", "1"}, {"CallList", callList}}}}}};
  };
  // 32767 is the largest value accepted, and -5 must keep its sign in the wider field.
  EXPECT_TRUE(Apply(key("32767")).ok());
  EXPECT_EQ(Set().Header.OneKey.OneKeys[2].CallList, 32767);
  EXPECT_TRUE(Apply(key("-5")).ok());
  EXPECT_EQ(Set().Header.OneKey.OneKeys[2].CallList, -5);

  // 40000 would fit the field but not an Int16, so it is refused rather than wrapped to a negative
  // number.
  const sistermodels::StdApplyResult r = Apply(key("40000"));
  EXPECT_EQ(r.error, StdError::BadValue);
  EXPECT_EQ(r.keyPath, QStringLiteral("OneKey/OneKeys[2]/CallList"));
  EXPECT_EQ(r.value, QStringLiteral("40000"));
}

TEST_F(SettingsTest, LaterWritesWin) {
  const auto own = [](const model::DataSet& s) { return Field(s.Header.Tone5.UncodeTones2, 7); };
  // Both keys write the same seven characters, so the order in the tree decides. The shorter text
  // is padded to "12345  " and leaves nothing of the earlier one behind.
  ASSERT_TRUE(Apply({{"5Tone", "", {{"UncodeTones", "12345"}, {"UncodeTones2", "7654321"}}}}).ok());
  EXPECT_EQ(own(Set()), "7654321");
  ASSERT_TRUE(Apply({{"5Tone", "", {{"UncodeTones2", "7654321"}, {"UncodeTones", "12345"}}}}).ok());
  EXPECT_EQ(own(Set()), "12345  ");

  // Slot 2 can be reached as "AutoRepFreq2" in Option and as key "2" in AutoRepFreq. The group
  // that comes later wins, whichever of the two it is.
  ASSERT_TRUE(
      Apply({{"Option", "", {{"AutoRepFreq2", "5.0"}}}, {"AutoRepFreq", "", {{"2", "7.5"}}}}).ok());
  EXPECT_EQ(Set().AutoRepFreq[2], 7.5);
  ASSERT_TRUE(
      Apply({{"AutoRepFreq", "", {{"2", "7.5"}}}, {"Option", "", {{"AutoRepFreq2", "5.0"}}}}).ok());
  EXPECT_EQ(Set().AutoRepFreq[2], 5.0);

  // The plain key and the one ending in 0 share a field, and a repeated key simply writes again.
  ASSERT_TRUE(Apply({{"APRS", "", {{"DigiAprsSlot", "1"}, {"DigiAprsSlot0", "2"}}},
                     {"Option", "", {{"Beep", "1"}, {"Beep", "2"}}}})
                  .ok());
  EXPECT_EQ(Set().APRS.DigiAprsSlot, 2);
  EXPECT_EQ(Set().Header.Option.Beep, 2);
}

TEST_F(SettingsTest, KeysLandInTheirMembers) {
  // The place in the tree is not always the place in the data set: CallType goes into AlarmCall,
  // while StartZone2 and AutoRepFreq0, both under Option, end up in PowerOn and in an array of
  // their own.
  ASSERT_TRUE(
      Apply({{"Alert", "", {{"CallType", "2"}, {"CallCode", "16777215"}, {"AnaChan", "12"}}},
             {"Option",
              "",
              {{"PF3_L", "21"},
               {"VfoScanFreq3", "470.125"},
               {"StartZone2", "9"},
               {"LastHeardChanSet", "1"},
               {"AutoRepFreq0", "0.6"},
               {"AprsTxFreq", "144.39"}}},
             {"APRS", "", {{"AprsFixTime", "12.5"}, {"DigiUpChan7", "-1"}}},
             {"5Tone", "", {{"InfoEnd", "", {{"Tones", "12E45"}}}}},
             {"DTMF", "", {{"Kill", "", {{"Code", "AB"}, {"Length", "2"}}}, {"ID", "123456"}}},
             {"GpsExampleText", "$GPRMC"}})
          .ok());
  const model::DataSet& s = Set();
  EXPECT_EQ(s.Header.Alert.AlarmCall.Call_Type, 2);
  EXPECT_EQ(s.Header.Alert.AlarmCall.Code, 16777215);
  EXPECT_EQ(s.Header.Alert.AnaChan, 12);
  EXPECT_EQ(s.Header.Option.PF3_L, 21);
  // 470.125 has an exact binary form, so the float literal can be compared without a tolerance.
  EXPECT_EQ(s.Header.Option.VfoScanFreq3, 470.125f);
  EXPECT_EQ(s.PowerOn.StartZone2, 9);
  EXPECT_EQ(s.PowerOn.LastHeardChanSet, 1);
  EXPECT_EQ(s.AutoRepFreq[0], 0.6);
  EXPECT_EQ(s.Header.Option.AprsTxFreq, 144.39);
  EXPECT_EQ(s.APRS.AprsFixTime, 12);  // half to even
  EXPECT_EQ(s.APRS.DigiUpChan7, -1);
  EXPECT_EQ(Field(s.Header.Tone5.InfoEnd.Tones, 40), "12E45" + std::string(35, ' '));
  EXPECT_EQ(Field(s.Header.DTMF.Kill.Code, 16), "AB" + std::string(14, ' '));
  EXPECT_EQ(s.Header.DTMF.Kill.Length, 2);
  // A text longer than its field is cut at the width: "123456" leaves "123".
  EXPECT_EQ(Field(s.Header.DTMF.ID, 3), "123");
  EXPECT_EQ(Field(s.GpsExampleText, 32), "$GPRMC" + std::string(26, ' '));
}

TEST_F(SettingsTest, EmptyValues) {
  // An empty value is an error wherever a number is expected, whether for a plain field, a record
  // index, a tone code or the value behind an index key.
  const struct {
    std::vector<TreeNode> tree;
    const char* path;
  } errors[] = {
      {{{"Option", "", {{"Beep", ""}}}}, "Option/Beep"},
      {{{"APRS", "", {{"DigiUpId", ""}}}}, "APRS/DigiUpId"},
      {{{"2Tone", "", {{"Decode_FirstTone", ""}}}}, "2Tone/Decode_FirstTone"},
      {{{"5Tone", "", {{"InfoCode", ""}}}}, "5Tone/InfoCode"},
      {{{"5Tone", "", {{"DefineTS", "", {{"Code", ""}}}}}}, "5Tone/DefineTS/Code"},
      {{{"AutoRepFreq", "", {{"1", ""}}}}, "AutoRepFreq/1"},
  };
  for (const auto& e : errors) {
    const sistermodels::StdApplyResult r = Apply(e.tree);
    EXPECT_EQ(r.error, StdError::BadValue) << e.path;
    EXPECT_EQ(r.keyPath, QString::fromLatin1(e.path));
  }
  // For text fields an empty value is valid and fills the whole width with blanks.
  ASSERT_TRUE(Apply({{"Option", "", {{"Start_Char", ""}}},
                     {"OneKey", "", {{"S_Content", "0", {{"Content", ""}}}}},
                     {"GpsExampleText", ""}})
                  .ok());
  EXPECT_EQ(Field(Set().Header.Option.Start_Char, 14), std::string(14, ' '));
  EXPECT_EQ(Field(Set().Header.OneKey.S_Content[0].Content, 32), std::string(32, ' '));
  EXPECT_EQ(Field(Set().GpsExampleText, 32), std::string(32, ' '));
}

TEST_F(SettingsTest, AutoRepeaterLimitKeysMustBeZeroToThree) {
  // "1.7E1" is 17 when read as a number, so it is out of range like 4 and -1, while "x" cannot be
  // read at all; each gives the same error. The path shows the key as written.
  for (const char* key : {"4", "-1", "x", "1.7E1"}) {
    const sistermodels::StdApplyResult r = Apply({{"AutoRepFreq", "", {{key, "1"}}}});
    EXPECT_EQ(r.error, StdError::BadIndex) << key;
    EXPECT_EQ(r.keyPath, QStringLiteral("AutoRepFreq/") + QString::fromLatin1(key));
  }
  // A key need not be a whole number: "3.2" selects slot 3.
  EXPECT_TRUE(Apply({{"AutoRepFreq", "", {{"0", "136"}, {"3.2", "480.5"}}}}).ok());
  EXPECT_EQ(Set().AutoRepFreq[0], 136.0);
  EXPECT_EQ(Set().AutoRepFreq[3], 480.5);
}

TEST_F(SettingsTest, AnErrorStopsAtItsNode) {
  // TOT is the second of three settings, so the test sees both sides of the failure: Beep before
  // it is stored and stays, while DSP after it and the following Band group are not reached.
  const sistermodels::StdApplyResult r =
      Apply({{"Option", "", {{"Beep", "3"}, {"TOT", "1.5E5"}, {"DSP", "4"}}}, {"Band", ""}});
  EXPECT_EQ(r.error, StdError::BadValue);
  EXPECT_EQ(r.keyPath, QStringLiteral("Option/TOT"));
  EXPECT_EQ(Set().Header.Option.Beep, 3);
  EXPECT_EQ(Set().Header.Option.DSP, Pattern().Header.Option.DSP);
  EXPECT_EQ(Set().Header.Band, Pattern().Header.Band);
}

}  // namespace
}  // namespace sistermodelstest
