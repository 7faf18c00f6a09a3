// Edition A's data into the standard tree: a tiny set's values at their
// paths, the records and members each list carries, the order the tree
// keeps, what it leaves out, the band texts, the member counts that stop the
// conversion, a full set's node count, and the import set left as it was.
// That every field reaches Brenlow's tables is the open's round trip
// (vendra_open_test.cpp).
#include "editionb/vendra_to_std.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "datafile/data_fixture.h"
#include "editionb/vendra_import_set.h"
#include "platform/codec.h"
#include "sister_tree_fixture.h"
#include "sistermodels/std_vocabulary.h"
#include "support/data_set_pool.h"
#include "vendra_import_fixture.h"

namespace {

using model::DataSet;
using sistermodels::StdTree;
using sistertest::ChildKeys;
using sistertest::ChildValues;
using sistertest::NodeAt;
using sistertest::ValueAt;
using Lines = std::vector<std::string>;
namespace vocab = sistermodels::vocab;

// The values of the children of a node with this key, in order.
Lines ValuesOfKey(const StdTree& tree, const char* path, const std::string& key) {
  // A record is a node whose key is the list's name and whose value is its number, so asking
  // "Channel" for "CH" gives the numbers of its channel records. A path with no node gives an
  // empty list, the same as a node without such children.
  Lines out;
  const int32_t node = NodeAt(tree, path);
  if (node < 0) return out;
  // Children form a chain through Next, and a negative index ends it. Siblings with other keys are
  // passed over, since a section such as "5Tone" holds its records among plain settings.
  for (int32_t c = tree.Node(node).FirstChild; c >= 0; c = tree.Node(c).Next)
    if (tree.Key(c) == key) out.emplace_back(tree.Value(c));
  return out;
}

// The numbers as texts, both ends included: Numbers(1, 16) gives the sixteen entries "1" to "16",
// Numbers(0, 249) gives 250.
Lines Numbers(int first, int last) {
  Lines out;
  for (int i = first; i <= last; ++i) out.push_back(std::to_string(i));
  return out;
}

// The keys of a vocabulary, in its order.
Lines KeysOf(const sistermodels::StdVocabulary& v) {
  Lines out;
  for (const sistermodels::StdField& f : v.Fields()) out.emplace_back(f.key);
  return out;
}

// Whether `run` stands in `keys` as one unbroken run.
bool HoldsRun(const Lines& keys, const Lines& run) {
  // std::search wants the keys side by side and in this order, so a key added between two of them
  // or a swapped pair makes this false. A check for each key on its own would miss both.
  return std::search(keys.begin(), keys.end(), run.begin(), run.end()) != keys.end();
}

// The values the fixture gives, by path ("Key=Value" picks a record), as
// the tree must show them.
const std::map<std::string, std::string> kFixtureValues = {
    {"5Tone/UncodeAck", "255"},
    {"5Tone/FirstDelay", "-1"},
    {"5Tone/UncodeTones2", "AB"},
    {"5Tone/InfoCode=1/Tones", "AB  "},
    {"5Tone/Info=100/ToneCount", "5"},
    {"DTMF/EncInfo=15/Length", "3"},
    {"DTMF/EncInfo=15/Code", "123"},
    {"DTMF/ID", "12"},
    {"2Tone/Decode_FirstTone", "145.525"},
    {"2Tone/Inf=24/FirstTone", "0.6"},
    {"Option/PF3_L", "-1"},
    {"Option/AutoRepeaterB", "2"},
    {"Option/BookOwnId", "3"},
    {"Option/VfoScanFreq0", "145.525"},
    {"Option/AprsTxFreq", "438.5"},
    {"Option/Start_Char", " AB"},
    {"Option/SmsFormat", "255"},
    {"Option/LastHeardChanSet", "1"},
    {"Alert/CallCode", "1234567"},
    {"Alert/CallType", "1"},
    {"OneKey/S_Content=31/Content", "Hi"},
    {"OneKey/OneKeys=17/CallList", "70000"},
    {"Channel/CH=0/ID", "1"},
    {"Channel/CH=0/Valid", "1"},
    {"Channel/CH=0/RX_Fre", "145.525"},
    {"Channel/CH=0/Call_ID", "40000"},
    {"Channel/CH=0/Name", "AB"},
    {"Channel/CH=3/Valid", "2"},
    {"Channel/CH=3/Name", "AB  "},
    {"Channel/CH=4000/ID", "77"},
    {"Channel/CH=4000/Valid", "1"},
    {"Channel/CH=4000/DigiAprsUpNum", "7"},
    {"Person/PC=249/Valid", "1"},
    {"Person/PC=249/Code", "16777215"},
    {"Person/PC=249/CC", "3"},
    {"Person/PC=249/Name", "R"},
    {"Zones/Zone=0/Valid", "1"},
    {"Zones/Zone=0/CurWorkCH", "5"},
    {"Zones/Zone=1/Valid", "1"},
    {"Zones/Zone=1/ZoneName", "Z"},
    {"Scans/Scan=0/Valid", "1"},
    {"Scans/Scan=0/ScanSet/Scn_LookBackTimeA", "20"},
    {"CBs/CB=127/Valid", "1"},
    {"CBs/CB=127/CallID", "123"},
    {"CBs/CB=127/Num", "3"},
    {"CBs/CB=127/CBName", "Book"},
    {"Contacts/Contact=0/ID", "1"},
    {"Contacts/Contact=0/Valid", "1"},
    {"Contacts/Contact=0/Code", "100"},
    {"RX_Contacts/RX_Contact=159999/ID", "160000"},
    {"RX_Contacts/RX_Contact=159999/Valid", "1"},
    {"RX_Contacts/RX_Contact=159999/CallSign", "AB1CD"},
    {"RX_Contacts/RX_Contact=159999/MyFriend", "1"},
    {"PreSMSs/PreSMS=99/Valid", "1"},
    {"PreSMSs/PreSMS=99/Context", "Hello"},
    {"FMDadas/FM=100/Valid", "1"},
    {"FMDadas/FM=100/RxFre", "88.5"},
    {"GCall_List/GCall=0/Valid", "1"},
    {"EMG_Codes/EMG_Code=0/Code_N", "65535"},
    {"AutoRepFreqs/249", "0.6"},
    {"Tone2_Decodes/Tone2_Decode=15/Valid", "1"},
    {"Tone2_Decodes/Tone2_Decode=15/FirstTone", "1000.5"},
    {"Tone2_Decodes/Tone2_Decode=15/ToneShow", "T"},
    {"Opt_ToneTip/E=2/Freq", "1500"},
    {"Opt_ToneTip/E=2/Time", "200"},
    {"AutoRepFreq/3", "440"},
    {"APRS/AprsTxPower", "255"},
    {"APRS/LatiDegree", "23"},
    {"APRS/DigiUpId", "1"},
    {"APRS/DigiUpChan7", "4002"},
};

// A set of edition A's data as a read leaves the import set, with the fields
// of kFixtureValues and a few that must not show.
testsupport::DataSetPtr TinySet() {
  using datafiletest::PutRaw;
  using platform::SetFixedText;
  // Fields not written below matter too: the tests expect some of them, such as Decode_SecondTone
  // and Offset_Fre, to come out as "0", so they rely on a new set starting with zeros.
  auto s = testsupport::NewDataSet();
  model::FileHeader& h = s->Header;
  SetFixedText(h.Model, u"VendraE", '\0');
  h.Band = 1;
  SetFixedText(h.Version, u"V102", '\0');
  h.Tone5.UncodeAck = 255;
  h.Tone5.FirstDelay = -1;
  PutRaw(h.Tone5.UncodeTones, "999999", '\0');  // the old own code: not carried
  PutRaw(h.Tone5.UncodeTones2, "AB", '\0');
  // Index 0 becomes record "InfoCode=1", because this list counts from 1. The two blanks at the
  // end belong to the text and are expected back.
  PutRaw(h.Tone5.InfoCode[0].Tones, "AB  ", '\0');
  // Not in use, yet its count of 5 must show under "Info=100": the settings' lists carry every
  // entry, unlike the record tables, where Valid decides.
  h.Tone5.Info[99].Valid = 0;
  h.Tone5.Info[99].ToneCount = 5;
  PutRaw(h.Tone5.Info[99].ToneShow, "", ' ');
  // The last user tone, with a value above 255; a path that cut it to one byte would show 44
  // instead of 300.
  h.Tone5.DefineTS[15] = 300;
  h.DTMF.EncInfo[15].Length = 3;
  PutRaw(h.DTMF.EncInfo[15].Code, "123", '\0');
  PutRaw(h.DTMF.ID, "12", '\0');
  h.Tone2.Decode_FirstTone = 145.525;
  h.Tone2.Inf[23].FirstTone = 0.6;
  model::OptionData& o = h.Option;
  o.PF3_L = -1;
  o.AutoRepeaterB = 2;
  o.BookOwnId = 3;
  // As a float this is about 145.524994, not quite 145.525, yet the text expected is "145.525".
  // Writing it out with a double's digits would show the difference.
  o.VfoScanFreq0 = 145.525f;
  o.AprsTxFreq = 438.5;
  // The leading blank is part of the text and must survive; only an implementation that trims both
  // ends would lose it.
  PutRaw(o.Start_Char, " AB", ' ');
  o.SmsFormat = 255;
  o.DcfCounted = 1;  // a layout flag: not carried
  // Held apart from the Option block in the data set, but expected under "Option" in the tree,
  // after the vocabulary's other settings.
  s->PowerOn.LastHeardChanSet = 1;
  h.Alert.AlarmCall.Code = 1234567;
  h.Alert.AlarmCall.Call_Type = 1;
  PutRaw(h.OneKey.S_Content[31].Content, "Hi", '\0');
  // The last of the 18 keys, with a value above 65535, so a 16-bit step on the way would spoil it.
  h.OneKey.OneKeys[17].CallList = 70000;

  model::CHData& ch = s->Channels[0];
  ch.ID = 1;
  ch.Valid = 1;
  ch.RX_Fre = 145.525;
  // Above 32767: read as a signed 16-bit number it would come out as -25536.
  ch.Call_ID = 40000;
  PutRaw(ch.Name, "AB", '\0');
  ch.DtmfOwnId = 9;  // edition B's field: not carried
  // Channels 1 to 3 try the values of Valid around the limit: 0 and -1 leave the record out, 2
  // keeps it and is shown as 2. The frequency on channel 1 shows that data alone do not bring a
  // record in.
  s->Channels[1].Valid = 0;
  s->Channels[1].RX_Fre = 146.0;
  s->Channels[2].Valid = -1;
  s->Channels[3].Valid = 2;
  // Four characters and twelve NULs fill the 16 bytes copied. Blanks in front of a NUL are kept,
  // so "AB  " is expected, whereas the zone name below, filled up with blanks, is expected as
  // plain "Z".
  std::memcpy(s->Channels[3].Name, "AB  \0\0\0\0\0\0\0\0\0\0\0\0", 16);
  // ID and index differ on purpose: the record must be found as "CH=4000", by its place in the
  // table, with 77 only as its ID value.
  s->Channels[4000].ID = 77;
  s->Channels[4000].Valid = 1;
  s->Channels[4000].DigiAprsUpNum = 7;

  model::PCData& pc = s->RadioIds[249];
  pc.Valid = 1;
  pc.Code = 16777215;
  pc.CC = 3;
  PutRaw(pc.Name, "R", '\0');
  s->Zones[0].Valid = 1;
  s->Zones[0].CurWorkCH = 5;
  s->Zones[0].CH_Index[0] = 9;  // beyond the count of 0
  s->Zones[1].Valid = 1;
  // The count decides how many members the tree carries, here 3 and 4. Zone 0 leaves its count at
  // 0, so it must show no members although its first slot is filled.
  s->Zones[1].CHs = 2;
  s->Zones[1].CH_Index[0] = 3;
  s->Zones[1].CH_Index[1] = 4;
  PutRaw(s->Zones[1].ZoneName, "Z", ' ');
  model::ScanData& scan = s->ScanLists[0];
  scan.Valid = 1;
  scan.CHs = 2;
  scan.CH_Index[0] = 7;
  scan.CH_Index[1] = 8;
  // Zone_Index runs parallel to CH_Index: member 0 is channel 7 with zone 0, member 1 is channel 8
  // with zone 1. The tree interleaves the two arrays.
  scan.Zone_Index[0] = 0;
  scan.Zone_Index[1] = 1;
  scan.ScanSet.Scn_LookBackTimeA = 20;
  model::CBData& cb = s->AddressBook[127];
  cb.Valid = 1;
  PutRaw(cb.CallID, "123", '\0');
  cb.Num = 3;
  PutRaw(cb.CBName, "Book", '\0');
  s->Contacts[0].ID = 1;
  s->Contacts[0].Valid = 1;
  s->Contacts[0].Code = 100;
  // The last of the 160000 records. Its index does not fit 16 bits, and its ID is one above the
  // index, so the two cannot be mistaken for each other.
  model::ContactData& id = s->RX_Contacts[159999];
  id.ID = 160000;
  id.Valid = 1;
  PutRaw(id.CallSign, "AB1CD", '\0');
  id.MyFriend = 1;
  s->PresetSms()[99].Valid = 1;
  PutRaw(s->PresetSms()[99].Context, "Hello", '\0');
  // If this list were taken for the preset one, its first message would show as "PreSMS=0", a path
  // the first test expects to be absent.
  s->SmsLists[0][0].Valid = 1;  // a message list edition B does not keep
  s->FmChannels[100].Valid = 1;
  s->FmChannels[100].RxFre = 88.5;
  model::GCallData& g = s->GroupLists[0];
  g.Valid = 1;
  // Three members are counted, and the -1 in the middle is one of them: it must be carried as
  // "-1", neither skipped nor taken as the end of the list.
  g.G_Count = 3;
  g.ContactID[0] = 4;
  g.ContactID[1] = -1;
  g.ContactID[2] = 9;
  g.ContactID[3] = 11;  // beyond the count
  // Must show as "65535"; a signed 16-bit reading would give "-1".
  s->EncryptionKeys[0].Code_N = 0xFFFF;
  s->AutoRepFreqs[249] = 0.6;
  model::Tone2DecodeData& t2 = s->Tone2Decode[15];
  t2.Valid = 1;
  t2.FirstTone = 1000.5;
  PutRaw(t2.ToneShow, "T", '\0');
  s->ToneTip.E[2] = {1500, 200};
  PutRaw(s->GpsExampleText, "GPS", '\0');
  s->AutoRepFreq[3] = 440.0;
  s->APRS.AprsTxPower = 255;
  s->APRS.LatiDegree = 23;
  s->APRS.DigiUpId = 1;
  s->APRS.DigiUpChan7 = 4002;
  return s;
}

// GoogleTest builds a new fixture object for each test, so each test starts with its own tree.
// Tests that convert in a loop fill the same tree again and rely on each conversion replacing what
// the last one left.
class VendraToStdTest : public ::testing::Test {
 protected:
  StdTree tree_;
};

TEST_F(VendraToStdTest, ATinySetGivesItsValuesAtTheirPaths) {
  // The set is a temporary that is let go at the end of this statement, while the tree is read
  // afterwards. The tree must therefore hold its own copies of texts and not point into the set.
  ASSERT_TRUE(editionb::VendraSetToStdTree(*TinySet(), tree_).ok);
  for (const auto& [path, value] : kFixtureValues) EXPECT_EQ(ValueAt(tree_, path), value) << path;
  // A field that holds 0 gives "0", a text of NULs or blanks "".
  EXPECT_EQ(ValueAt(tree_, "2Tone/Decode_SecondTone"), "0");
  // A floating-point zero is written without decimals, just like an integer one.
  EXPECT_EQ(ValueAt(tree_, "Channel/CH=0/Offset_Fre"), "0");
  EXPECT_EQ(ValueAt(tree_, "5Tone/Info=100/ToneShow"), "");
  EXPECT_EQ(ValueAt(tree_, "Scans/Scan=0/Name"), "");
  // Group and section nodes carry no value.
  for (const char* group : {"5Tone", "Option", "Channel", "5Tone/InfoStart", "DTMF/Kill"})
    EXPECT_EQ(ValueAt(tree_, group), "") << group;

  // What edition A holds and the tree does not carry: the old six-digit own
  // code, edition B's own fields, the legacy layout flags, the auto-repeater
  // limits under "Option" (they travel in "AutoRepFreq"), the APRS keys that
  // travel in "Option", and the message lists other than the preset one.
  for (const char* path : {"5Tone/UncodeTones", "Channel/CH=0/DtmfOwnId",
                           "Channel/CH=0/ChannelScanListSet", "Option/DcfCounted",
                           "Option/AutoRepFreq0", "Option/AutoRepFreq3", "APRS/AprsUpDate",
                           "APRS/AprsTxFreq", "PreSMSs/PreSMS=0"})
    EXPECT_EQ(NodeAt(tree_, path), -1) << path;
}

TEST_F(VendraToStdTest, ListsCarryTheirRecordsInUseAndSettingsEveryEntry) {
  ASSERT_TRUE(editionb::VendraSetToStdTree(*TinySet(), tree_).ok);
  Lines userTones(16, "0");
  userTones[15] = "300";
  struct Case {
    const char* parent;
    const char* key;
    Lines values;
  } cases[] = {
      // Records in use (Valid above 0), by their table index.
      {"Channel", "CH", {"0", "3", "4000"}},
      {"Person", "PC", {"249"}},
      {"Zones", "Zone", {"0", "1"}},
      {"Scans", "Scan", {"0"}},
      {"CBs", "CB", {"127"}},
      {"Contacts", "Contact", {"0"}},
      {"RX_Contacts", "RX_Contact", {"159999"}},
      {"PreSMSs", "PreSMS", {"99"}},
      {"FMDadas", "FM", {"100"}},
      {"GCall_List", "GCall", {"0"}},
      {"Tone2_Decodes", "Tone2_Decode", {"15"}},
      // Members within their counts only.
      {"Zones/Zone=0/CHs", "CH_Index", {}},
      {"Zones/Zone=1/CHs", "CH_Index", {"3", "4"}},
      {"GCall_List/GCall=0/G_Count", "ContactID", {"4", "-1", "9"}},
      // Entries of the settings, in use or not, counted from 1 or from 0.
      {"5Tone", "InfoCode", Numbers(1, 16)},
      {"5Tone", "Info", Numbers(1, 100)},
      {"DTMF", "EncInfo", Numbers(0, 15)},
      {"2Tone", "Inf", Numbers(1, 24)},
      {"OneKey", "Q_Call", Numbers(0, 3)},
      {"OneKey", "S_Content", Numbers(0, 31)},
      {"OneKey", "OneKeys", Numbers(0, 17)},
      {"EMG_Codes", "EMG_Code", Numbers(0, 31)},
      {"Opt_ToneTip", "S", Numbers(0, 4)},
      {"Opt_ToneTip", "O", Numbers(0, 4)},
      {"5Tone/DefineTS", "Code", userTones},
  };
  // Each case compares the whole list of record numbers in order, so a missing, extra, repeated or
  // misplaced record fails it. The lists differ in their base: "Info" runs from 1 to 100,
  // "EncInfo" from 0 to 15.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.parent) + "/" + c.key);
    EXPECT_EQ(ValuesOfKey(tree_, c.parent, c.key), c.values);
  }
  // A scan list's members stand in pairs of channel and zone.
  const int32_t scan = NodeAt(tree_, "Scans/Scan=0/CHs");
  // Keys and values are both read for all children, because collecting one key at a time would
  // hide how the two alternate. Members 7 and 8 with zones 0 and 1 must give 7, 0, 8, 1.
  EXPECT_EQ(ChildKeys(tree_, scan), (Lines{"CH_Index", "Zone_Index", "CH_Index", "Zone_Index"}));
  EXPECT_EQ(ChildValues(tree_, scan), (Lines{"7", "0", "8", "1"}));
  // An encode entry not in use still has its eight children.
  EXPECT_EQ(ChildKeys(tree_, NodeAt(tree_, "5Tone/Info=100")).size(), 8u);
  // Here the number is the key itself, as in "AutoRepFreqs/249", and the value is the frequency.
  // That is why keys are compared, not the values of a repeated key.
  EXPECT_EQ(ChildKeys(tree_, NodeAt(tree_, "AutoRepFreqs")), Numbers(0, 249));
  EXPECT_EQ(ChildKeys(tree_, NodeAt(tree_, "AutoRepFreq")), Numbers(0, 3));
}

TEST_F(VendraToStdTest, TheTreeKeepsItsOrderOfKeys) {
  ASSERT_TRUE(editionb::VendraSetToStdTree(*TinySet(), tree_).ok);
  const Lines option = ChildKeys(tree_, NodeAt(tree_, "Option"));
  // The vocabulary's order, but for the two bytes that follow "AutoRepeater",
  // then the power-on settings.
  Lines expected = KeysOf(vocab::Option());
  // Each key is taken out and put back directly behind "AutoRepeater", so the one handled last
  // ends up nearer to it: AutoRepeater, AutoRepeaterB, BookOwnId. Turning the loop's order round
  // would swap the two. "AutoRepeater" must be in the vocabulary, or there is no place to insert
  // at.
  for (const char* late : {"BookOwnId", "AutoRepeaterB"}) {
    std::erase(expected, late);
    expected.insert(std::find(expected.begin(), expected.end(), "AutoRepeater") + 1, late);
  }
  for (const std::string& key : KeysOf(vocab::OptionPowerOn())) expected.push_back(key);
  EXPECT_EQ(option, expected);
  // Runs of the format, written out.
  const Lines runs[] = {
      {"MicLevel", "PF1_S", "PF2_S", "PF3_S", "P1_S", "P2_S", "PF1_L", "PF2_L", "PF3_L", "P1_L",
       "P2_L", "RMV1"},
      {"Start_Char2", "PfLongTime", "VolNoteEn", "AutoRepeater", "AutoRepeaterB", "BookOwnId",
       "DigiMoni", "AprsUpDate", "AprsTxFreq", "ManDownWait"},
      {"TxLastCallDis", "ForcedLock", "SmsFormat", "StartChUse", "StartZone1", "StartZone2",
       "StartCurChan1", "StartCurChan2", "LastHeardChanSet"},
  };
  // The expected list above comes from the vocabulary and would follow any change made there.
  // These runs are written by hand, so an accidental reordering of the vocabulary shows up here.
  for (const Lines& run : runs) EXPECT_TRUE(HoldsRun(option, run)) << run.front();
  EXPECT_EQ(option.front(), "Beep");
  // 111 settings from the vocabulary and 6 power-on settings. The node count of the full set uses
  // the same sum, so a new option changes both places.
  EXPECT_EQ(option.size(), 111u + 6u);

  // Record nodes carry their vocabulary's fields in its order.
  EXPECT_EQ(ChildKeys(tree_, NodeAt(tree_, "Channel/CH=0")), KeysOf(vocab::Channel()));
  EXPECT_EQ(ChildKeys(tree_, NodeAt(tree_, "Contacts/Contact=0")), KeysOf(vocab::Contact()));
  // Record 0 was never filled by TinySet, so this also shows that a settings entry not in use
  // keeps its full set of children.
  EXPECT_EQ(ChildKeys(tree_, NodeAt(tree_, "OneKey/S_Content=0")),
            (Lines{"Valid", "ID", "Content"}));
  EXPECT_EQ(ChildKeys(tree_, NodeAt(tree_, "OneKey/Q_Call=0")), (Lines{"Kind", "Call_ID"}));
  EXPECT_EQ(ChildKeys(tree_, NodeAt(tree_, "Opt_ToneTip/E=0")), (Lines{"Freq", "Time"}));
  EXPECT_EQ(ChildKeys(tree_, NodeAt(tree_, "DTMF/Stun")), (Lines{"Length", "Code"}));

  const Lines dtmf = ChildKeys(tree_, NodeAt(tree_, "DTMF"));
  EXPECT_TRUE(HoldsRun(dtmf, {"EncInfo", "EncStart", "EncEnd", "Kill", "Stun", "InterCode"}));
  EXPECT_EQ(dtmf.back(), "D_Code");
  const Lines tone5 = ChildKeys(tree_, NodeAt(tree_, "5Tone"));
  EXPECT_TRUE(HoldsRun(tone5, {"FirstDelayAfterStop", "UncodeTones2", "InfoCode"}));
  EXPECT_TRUE(HoldsRun(tone5, {"InfoCode", "InfoStart", "InfoEnd", "Info"}));
  EXPECT_EQ(tone5.back(), "DefineTS");
  const Lines aprs = ChildKeys(tree_, NodeAt(tree_, "APRS"));
  EXPECT_TRUE(HoldsRun(aprs, {"AprsTxSpace", "AprsFixTime", "AprsTxPower", "FixPoinsion"}));
  EXPECT_TRUE(HoldsRun(aprs, {"LongtiKind", "DigiUpAttr", "DigiAprsSlot", "DigiUpId",
                              "DigiUpChan0", "DigiUpChan1", "DigiUpChan2", "DigiUpChan3",
                              "DigiUpChan4", "DigiUpChan5", "DigiUpChan6", "DigiUpChan7"}));
  // The same 23 is the last term of the fixed part in the full set's node count.
  EXPECT_EQ(aprs.size(), 23u);
}

TEST_F(VendraToStdTest, TheTopLevelStandsInItsOrderWhateverTheData) {
  const Lines top = {
      "Model",       "Band",      "Version",      "5Tone",         "DTMF",        "2Tone",
      "Option",      "Alert",     "OneKey",       "Channel",       "Person",      "Zones",
      "Scans",       "CBs",       "Contacts",     "RX_Contacts",   "PreSMSs",     "FMDadas",
      "GCall_List",  "EMG_Codes", "AutoRepFreqs", "Tone2_Decodes", "Opt_ToneTip", "GpsExampleText",
      "AutoRepFreq", "APRS"};
  struct Case {
    int16_t band;
    const char* text;
  } cases[] = {{13, ""},
               {-1, ""},
               {12, "UHF{403 - 470 MHz} VHF{136 - 174 MHz}"},
               {1, "UHF{420 - 450 MHz} VHF{144 - 148 MHz}"}};
  // Bands 13 and -1 have no text and must give an empty value, yet the "Band" node itself must
  // remain, as the order of keys is checked for them as well.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.band);
    const auto set = testsupport::NewDataSet();  // nothing in use
    set->Header.Band = c.band;
    ASSERT_TRUE(editionb::VendraSetToStdTree(*set, tree_).ok);
    Lines keys;
    // Node 0 is the first top-level node, and Next leads only along its siblings, so children
    // never enter the list.
    for (int32_t n = 0; n >= 0; n = tree_.Node(n).Next) keys.emplace_back(tree_.Key(n));
    EXPECT_EQ(keys, top);
    // "Model" has no children, so the second top-level node is also the second node of the tree
    // and can be read by its index.
    EXPECT_EQ(tree_.Key(1), "Band");
    EXPECT_EQ(tree_.Value(1), c.text);
  }
}

TEST_F(VendraToStdTest, AMemberCountBeyondItsListStopsTheConversion) {
  struct Case {
    const char* what;
    std::function<void(DataSet&)> set;
    bool ok;
    const char* where;
  } cases[] = {
      {"250 zone members", [](DataSet& s) { s.Zones[3].CHs = 250; }, true, ""},
      {"251 zone members", [](DataSet& s) { s.Zones[3].CHs = 251; }, false,
       "Zones/Zone[3]/CHs 251"},
      {"-32768 zone members", [](DataSet& s) { s.Zones[3].CHs = -32768; }, false,
       "Zones/Zone[3]/CHs -32768"},
      {"-1 zone members", [](DataSet& s) { s.Zones[3].CHs = -1; }, true, ""},
      {"51 scan-list members", [](DataSet& s) { s.ScanLists[7].CHs = 51; }, false,
       "Scans/Scan[7]/CHs 51"},
      {"65 group-list members", [](DataSet& s) { s.GroupLists[249].G_Count = 65; }, false,
       "GCall_List/GCall[249]/G_Count 65"},
  };
  // The limits are 250 zone members, 50 scan-list members and 64 group-list members. Negative
  // counts are not all alike: -1 is accepted, -32768 is refused. A refusal names the list, the
  // record's table index and the count, as in "Zones/Zone[3]/CHs 251"; a success leaves that text
  // empty.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto set = testsupport::NewDataSet();
    // All three records are put in use for each case, because records not in use are left out of
    // the tree and their counts might not be looked at.
    set->Zones[3].Valid = set->ScanLists[7].Valid = set->GroupLists[249].Valid = 1;
    c.set(*set);
    const sistermodels::StdConvertResult result = editionb::VendraSetToStdTree(*set, tree_);
    EXPECT_EQ(result.ok, c.ok);
    EXPECT_EQ(result.where, c.where);
  }
}

TEST_F(VendraToStdTest, AFullSetGivesEveryNode) {
  auto set = testsupport::NewDataSet();
  // A generic lambda, since each table has its own record type and they share only the Valid
  // field. The tables must come in by reference, or the marks would land on a copy.
  const auto use = [](auto& table) {
    for (auto& r : table) r.Valid = 1;
  };
  use(set->Channels);
  use(set->RadioIds);
  use(set->Zones);
  use(set->ScanLists);
  use(set->AddressBook);
  use(set->Contacts);
  use(set->RX_Contacts);
  use(set->PresetSms());
  use(set->FmChannels);
  use(set->GroupLists);
  use(set->Tone2Decode);
  // The member counts go to the full length of their lists, so each list is walked to its last
  // slot.
  for (auto& z : set->Zones) z.CHs = model::kZoneMemberCount;
  for (auto& l : set->ScanLists) l.CHs = model::kScanMemberCount;
  for (auto& g : set->GroupLists) g.G_Count = model::kGroupMemberCount;
  ASSERT_TRUE(editionb::VendraSetToStdTree(*set, tree_).ok);

  // The nodes every set gives: the 26 top-level nodes, the settings with
  // their fixed records, the keys, the offsets and the prompt tones.
  const int fixed = 26 + (16 + 16 * 6 + 2 * 9 + 100 * 9 + 17) + (16 * 3 + 4 * 3 + 13) +
                    (10 + 24 * 6) + (111 + 6) + 22 +
                    (4 * 3 + 32 * 4 + 18 * 7) + 32 * 3 + 250 + 15 * 3 + 4 + 23;
  // Each factor counts a record's own node along with its children, as 100 * 9 above is an "Info"
  // node with its eight. A zone gives 7 nodes and 250 members, together 257; a scan list needs two
  // nodes for each of its 50 members. The lists come to 2503625 nodes and the fixed part to 2123.
  // A field added to a record's vocabulary raises its factor by one.
  const int lists = 4002 * 45 + 250 * 6 + 250 * (7 + 250) + 250 * (15 + 2 * 50) + 128 * 6 +
                    10000 * 13 + 160000 * 13 + 100 * 4 + 101 * 5 + 250 * (5 + 64) + 16 * 7;
  EXPECT_EQ(tree_.Count(), fixed + lists);
}

TEST_F(VendraToStdTest, TheConversionLeavesTheImportSetAsItWas) {
  // The import set is shared by the whole program, so it is cleared first in case an earlier test
  // left data in it.
  editionb::ResetVendraImportSet();
  DataSet& import = editionb::VendraImportSet();
  import = *TinySet();
  const auto before = testsupport::CopyOfSet(import);
  ASSERT_TRUE(editionb::VendraDataToStandard().ok);
  // This compares raw bytes, padding included, so it catches a change in any field without naming
  // one. It needs a copy that is exact to the byte.
  EXPECT_EQ(std::memcmp(&import, before.get(), sizeof import), 0);
  // Node 0 is "Model". Finding the set's model here shows that this call fills the shared tree,
  // not one handed in by the caller.
  EXPECT_EQ(sistermodels::TheStdTree().Value(0), "VendraE");

  import.Zones[1].CHs = 251;
  // Taken after the count is spoilt, so the comparison below asks only whether the failing
  // conversion itself changed anything. Zone 1 is in use, and 251 is one more than its list holds.
  const auto failing = testsupport::CopyOfSet(import);
  EXPECT_FALSE(editionb::VendraDataToStandard().ok);
  EXPECT_EQ(std::memcmp(&import, failing.get(), sizeof import), 0);
  // Both the import set and the standard tree outlive this test, so they are emptied for whatever
  // runs next in the same process.
  editionb::ResetVendraImportSet();
  sistermodels::TheStdTree().StdClear();
}

}  // namespace
