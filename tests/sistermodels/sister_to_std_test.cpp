/*
 * Checks that converting a CorvelImage or a PallaxImage into a StdTree gives the right nodes, in
 * the right order, with the right texts. The typed tests run once per model struct, which supplies
 * the converter, the node counts and the expected keys. A test takes a zeroed image, sets the
 * fields it is about, converts it into the fixture's tree_ and reads the tree back by path.
 * Several tests convert repeatedly into that same tree_, so they need each conversion to replace
 * what the previous one left. The key lists at the top state the expected order and are shared as
 * far as the two models agree.
 */
#include "sistermodels/sister_to_std.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sister_fixture.h"
#include "sister_tree_fixture.h"
#include "support/sister_payload_builder.h"

namespace {

using sistermodels::CorvelImage;
using sistermodels::PallaxImage;
using sistermodels::StdConvertResult;
using sistermodels::StdTree;
using sistertest::ChildKeys;
using sistertest::ChildValues;
using sistertest::NodeAt;
using sistertest::SubtreeKeys;
using sistertest::TopKeys;
using sistertest::ValueAt;
using Keys = std::vector<std::string>;

// --- the keys as the two models' trees carry them ---

void Append(Keys& out, const Keys& more) { out.insert(out.end(), more.begin(), more.end()); }

// A record node and its fields, `times` times over.
void AddRecord(Keys& out, const std::string& key, const Keys& fields, int times = 1) {
  // Repeated records stay repeated in the list, as siblings may share a key. For example, EncInfo
  // with the fields Length and Code, 16 times, adds 16 * 3 = 48 entries: the record itself, then
  // its fields, parent before child.
  for (int i = 0; i < times; ++i) {
    out.push_back(key);
    for (const std::string& f : fields) out.push_back(key + '/' + f);
  }
}

// Shared by InfoStart, InfoEnd and Info in 5Tone: eight fields, so such a record makes nine
// entries with its own node.
const Keys kToneCodeFields = {"ID",        "Valid",    "CodeType", "ToneSet",
                              "ToneCount", "ToneLong", "Tones",    "ToneShow"};

// Builds the 5Tone subtree in tree order. Only the name of the own-code field differs between the
// models, so it is a parameter and must stay the last of the 16 plain fields. The total is 16 + 16
// * 6 + 9 + 9 + 100 * 9 + 17 = 1047 entries.
Keys Tone5Keys(const std::string& ownCode) {
  Keys k = {"UncodeAck",   "UncodeToneSet", "UncodeToneCount",     "UncodeToneLong",
            "EncodeDelay", "EndTM",         "LockOutTM",           "UncodeResetTime",
            "FirstDelay",  "Beep",          "ANI_InterChar",       "StopTimeCode",
            "StopTime",    "DecodeTime",    "FirstDelayAfterStop", ownCode};
  AddRecord(k, "InfoCode", {"CodeType", "UncodeAck", "ToneCount", "Tones", "ToneShow"}, 16);
  AddRecord(k, "InfoStart", kToneCodeFields);
  AddRecord(k, "InfoEnd", kToneCodeFields);
  AddRecord(k, "Info", kToneCodeFields, 100);
  // The sixteen user tones are plain children that all have the key Code, so a path can't tell
  // them apart and the list has to hold the key sixteen times.
  AddRecord(k, "DefineTS", Keys(16, "Code"));
  return k;
}

// The records come before the plain fields here, the reverse of 5Tone and 2Tone. The comparison is
// by position, so the order of these calls is part of the expectation. They give 16 * 3 + 4 * 3 +
// 13 = 73 entries.
Keys DtmfKeys() {
  Keys k;
  AddRecord(k, "EncInfo", {"Length", "Code"}, 16);
  for (const char* block : {"EncStart", "EncEnd", "Kill", "Stun"})
    AddRecord(k, block, {"Length", "Code"});
  Append(k, {"InterCode", "GroupCode", "UncodeAck", "TM", "EncodeDelay", "DECTM", "ID", "Beep",
             "ENDTM", "LOCKOUTTM", "Speed", "PTTID", "D_Code"});
  return k;
}

// Ten plain fields, then 24 records of six entries each: 154 in all.
Keys Tone2Keys() {
  Keys k = {"Decode_FirstTone", "Decode_SecondTone", "Decode_ACK", "Tone1", "Tone2",
            "LongTone",         "Interval",          "ResetTime",  "Beep",  "DecodeType"};
  AddRecord(k, "Inf", {"ID", "Valid", "FirstTone", "SecondTone", "ToneShow"}, 24);
  return k;
}

// The option keys both models have, up to "WanderPerod".
Keys OptionHeadKeys() {
  // These 108 keys open the Option group of both models, and each model appends its own after
  // them: 42 for Corvel, making 150, and 15 for Pallax, making 123. A key that only one model has,
  // or that sits elsewhere in the other, belongs in the model's own list.
  return {"Beep",
          "DSP",
          "KeyLock",
          "AutoPowerOff",
          "TOT",
          "Language",
          "StartDspSet",
          "Password",
          "Step",
          "SQL1",
          "SQL2",
          "PowerSave",
          "VOX",
          "VOX_Delay",
          "ScanType",
          "MicLevel",
          "PF1_S",
          "PF2_S",
          "PF3_S",
          "P1_S",
          "P2_S",
          "PF1_L",
          "PF2_L",
          "PF3_L",
          "P1_L",
          "P2_L",
          "RMV1",
          "RMV2",
          "STE_Type",
          "STE_Freq",
          "GroupTalkHold",
          "PersonTalkHold",
          "PreWave",
          "Preamble",
          "Work_FMCH",
          "FM_VFO",
          "Work_Zone1",
          "Work_Zone2",
          "FM_En",
          "Record_En",
          "FailAlarm",
          "MonType",
          "Lightness",
          "AutoBKLightTime",
          "Gps",
          "MsgRing",
          "FreqDis",
          "FmMon",
          "MainState",
          "SubMode",
          "TBST",
          "CallRing",
          "TmZone",
          "TalkTips",
          "OverVoice",
          "VoxHeadset",
          "Start_Char",
          "Password_Char",
          "Voice_Note",
          "SqOnVoice",
          "IdleWait",
          "MissCallFilter",
          "Boot_Sound",
          "TalkOverPoint",
          "MaxVol",
          "DigiStunKillEn",
          "RemoteMoniEn",
          "GpsReplyEn",
          "ContactOutSetEn",
          "Start_Char2",
          "PfLongTime",
          "VolNoteEn",
          "AutoRepeater",
          "DigiMoni",
          "AprsUpDate",
          "AprsTxFreq",
          "ManDownWait",
          "AnaHoldTime",
          "DateDisKind",
          "VfoScanFreq0",
          "VfoScanFreq1",
          "VfoScanFreq2",
          "VfoScanFreq3",
          "UhfAutoRep",
          "VhfAutoRep",
          "CurTalkPathHold",
          "PriZoneA",
          "PriZoneB",
          "EnSoundEffect",
          "MsgOacsuSet",
          "DigiMoniCc",
          "DigiMoniId",
          "DigiMoniSlot",
          "LastCallDis",
          "EarMaxVol",
          "GpsTextUsed",
          "RecordDelay",
          "CallModeDisKind",
          "BlueToothOn",
          "MicInBlueTooth",
          "SpkInBlueTooth",
          "WtRecordNote",
          "MeasurePeriod",
          "BhtMicGain",
          "BhtSpkGain",
          "ChanNumDisKind",
          "MenuDisWorkContact",
          "WanderPerod"};
}

// CallCode and CallType are direct children of Alert although the image keeps them in the nested
// AlarmCall, as the value case for the alarm's called party shows.
const Keys kAlertKeys = {"AnaKind",      "ToneType",     "Tone_ID",  "Time",
                         "Tx_Time",      "Rx_Time",      "AnaChan",  "Set",
                         "Cycle",        "DigiKind",     "DigiChan", "Digi_Time",
                         "Digi_Tx_Time", "Digi_Rx_Time", "Digi_Set", "Digi_Cycle",
                         "AloneTime",    "AloneProTime", "AloneAck", "DigiAlarmRevEn",
                         "CallCode",     "CallType"};

// Three record kinds follow each other without a node around each kind: 4 * 3 + 32 * 4 + 18 * 7 =
// 266 entries.
Keys OneKeyKeys() {
  Keys k;
  AddRecord(k, "Q_Call", {"Kind", "Call_ID"}, 4);
  AddRecord(k, "S_Content", {"Valid", "ID", "Content"}, 32);
  AddRecord(k, "OneKeys", {"Kind", "MenuType", "CallAttr", "CallList", "CallKind", "Content_ID"},
            18);
  return k;
}

// Pallax channels have just these 42 fields, and Corvel appends seven more. With the record's own
// node, a used channel is 43 nodes in one model and 50 in the other.
Keys ChannelHeadKeys() {
  return {"ID",           "Valid",      "RX_Fre",      "Dup",          "Offset_Fre",
          "Type",         "Power",      "WN",          "Invert",       "OVIE",
          "OacsuSet",     "TalkAround", "Dec_Type",    "Dec_CTCSS",    "Dec_DCS",
          "Enc_Type",     "Enc_CTCSS",  "Enc_DCS",     "Define_CTCSS", "Call_ID",
          "Own_ID",       "Ptt_ID",     "RepLock",     "SQLCON",       "ScanList",
          "GroupID",      "RPGA",       "RPGRCODE_2T", "RPGRCODE_5T",  "DTMFCode",
          "CC",           "Slot",       "TDMA",        "TRUNK",        "BS_Mode",
          "EMG_Key",      "Alone",      "EMG_Kind",    "Name",         "R2ToneDecGroup",
          "link_measure", "simplex"};
}

const Keys kContactFields = {"ID",   "Valid",    "Call_Type", "Name",    "City",    "Code",
                             "Ring", "CallSign", "Prov",      "Country", "Remarks", "MyFriend"};

// These 28 keys are the whole APRS group for Pallax and the start of it for Corvel, which adds 23.
Keys AprsHeadKeys() {
  return {"AprsUpDate",   "AprsTxFreq",    "AprsTxDelay", "AprsTxCdt", "AprsCtc",
          "AprsDcs",      "AprsTxSpace",   "AprsFixTime", "AprsBeep",  "FixPoinsion",
          "LatiDegree",   "LatiMinInt",    "LatiMinMark", "LatiKind",  "LongtiDegree",
          "LongtiMinInt", "LongtiMinMark", "LongtiKind",  "DestAdd",   "DestId",
          "SourceAdd",    "SourceId",      "GateAdd",     "GpsTable",  "GpsIcon",
          "AprsTxText",   "AprsTxPower",   "AprsPrewave"};
}

// The groups both models have, in order, with the keys of their subtrees
// (list groups with one record of one member).
std::vector<std::pair<std::string, Keys>> SharedGroups(const std::string& ownCode,
                                                       const Keys& option, const Keys& channel,
                                                       const Keys& aprs) {
  // Paths are relative to the group node, so the group's own key is not in its list. The list
  // groups expect what UseFirstRecords sets up: one record, and one member under each count node.
  Keys zone, scan, emg, auto_rep, tone_tips;
  AddRecord(zone, "Zone",
            {"ID", "Valid", "CHs", "CHs/CH_Index", "CurWorkCH", "CurWorkCH_Sub", "ZoneName"});
  // ScanSet is a node of its own with nine settings below it. Each member under CHs is a pair,
  // CH_Index followed by Zone_Index, so one member adds two entries.
  AddRecord(scan, "Scan",
            {"ID", "Valid", "Name", "ScanSet", "ScanSet/Scn_Mode", "ScanSet/Scn_PriorityCh",
             "ScanSet/Scn_PriorityCH1", "ScanSet/Scn_PriorityCH2", "ScanSet/Scn_RevertCh",
             "ScanSet/Scn_LookBackTimeA", "ScanSet/Scn_LookBackTimeB", "ScanSet/Scn_DropoutDelay",
             "ScanSet/Scn_DwellTime", "CHs", "CHs/CH_Index", "CHs/Zone_Index"});
  AddRecord(emg, "EMG_Code", {"Code_N", "Code_E"}, 32);
  // Here the index itself is the key, from "0" to "249", and the offset is the value. Most other
  // tables repeat one key and carry the index as the value.
  for (int i = 0; i < 250; ++i) auto_rep.push_back(std::to_string(i));
  // Five S records, then five E, then five O, each with its two fields: 45 entries.
  for (const char* kind : {"S", "E", "O"}) AddRecord(tone_tips, kind, {"Freq", "Time"}, 5);
  Keys ch, pc, cb, contact, rx, sms, fm, gcall, t2d, wander;
  AddRecord(ch, "CH", channel);
  AddRecord(pc, "PC", {"ID", "Valid", "Code", "CC", "Name"});
  AddRecord(cb, "CB", {"ID", "Valid", "CallID", "Num", "CBName"});
  AddRecord(contact, "Contact", kContactFields);
  AddRecord(rx, "RX_Contact", kContactFields);
  AddRecord(sms, "PreSMS", {"ID", "Valid", "Context"});
  AddRecord(fm, "FM", {"ID", "Valid", "Scan", "RxFre"});
  AddRecord(gcall, "GCall", {"ID", "Valid", "G_Name", "G_Count", "G_Count/ContactID"});
  AddRecord(t2d, "Tone2_Decode",
            {"ID", "Valid", "FirstTone", "SecondTone", "Decode_ACK", "ToneShow"});
  AddRecord(wander, "Wander_CH", {"Valid", "RX_Freq", "TX_Freq", "CC", "Slot", "WCName"});
  return {{"5Tone", Tone5Keys(ownCode)},
          {"DTMF", DtmfKeys()},
          {"2Tone", Tone2Keys()},
          {"Option", option},
          {"Alert", kAlertKeys},
          {"OneKey", OneKeyKeys()},
          {"Channel", ch},
          {"Person", pc},
          {"Zones", zone},
          {"Scans", scan},
          {"CBs", cb},
          {"Contacts", contact},
          {"RX_Contacts", rx},
          {"PreSMSs", sms},
          {"FMDadas", fm},
          {"GCall_List", gcall},
          {"EMG_Codes", emg},
          {"AutoRepFreqs", auto_rep},
          {"Tone2_Decodes", t2d},
          {"Opt_ToneTip", tone_tips},
          {"Wander_CHs", wander},
          {"APRS", aprs}};
}

// --- the two models ---

struct CorvelModel {
  using Image = CorvelImage;
  // Gives both converters one name, so the typed tests can call M::Convert without knowing the
  // model.
  static StdConvertResult Convert(const Image& im, StdTree& tree) {
    return sistermodels::CorvelImageToStdTree(im, tree);
  }
  // The count with no record in use: 27 top-level nodes plus 1047 (5Tone), 73 (DTMF), 154 (2Tone),
  // 150 (Option), 22 (Alert), 266 (OneKey), 96 (EMG_Codes), 250 (AutoRepFreqs), 45 (Opt_ToneTip)
  // and 51 (APRS), which is 2181. A new key in a fixed group raises this and kFullNodes by one for
  // each time it occurs; a new field of a list record raises only kFullNodes, by one per record of
  // the table.
  static constexpr int32_t kEmptyNodes = 2181;
  static constexpr int32_t kFullNodes = 2531982;

  // The order counts, because the list is compared with the tree's top keys as a whole. Model,
  // Band, Version and GpsExampleText are plain values, not groups, so Groups() has no entry for
  // them.
  static Keys TopLevel() {
    return {
        "Model",      "Band",      "Version",      "5Tone",         "DTMF",        "2Tone",
        "Option",     "Alert",     "OneKey",       "Channel",       "Person",      "Zones",
        "Scans",      "CBs",       "Contacts",     "RX_Contacts",   "PreSMSs",     "FMDadas",
        "GCall_List", "EMG_Codes", "AutoRepFreqs", "Tone2_Decodes", "Opt_ToneTip", "GpsExampleText",
        "Wander_CHs", "RomaZones", "APRS"};
  }
  static std::vector<std::pair<std::string, Keys>> Groups() {
    Keys option = OptionHeadKeys();
    Append(option,
           {"ForcedLock",       "CallSignRedDis",   "DisUnitSet",         "Knob_Lock",
            "Keyboard_Lock",    "SideKey_Lock",     "WorkCharDisColour",  "WorkBackPic",
            "WanderEffectWait", "TxLastCallDis",    "SmsFormat",          "KeyVoiceSet",
            "AutoRepeaterB",    "AutoRepFreq0",     "AutoRepFreq1",       "AutoRepFreq2",
            "AutoRepFreq3",     "BookOwnId",        "AprsDistanceDis",    "StartChUse",
            "StartZone1",       "StartZone2",       "StartCurChan1",      "StartCurChan2",
            "MenuLowPower",     "BsModeCheck",      "TimeBsCheck",        "BsCheckTimes",
            "FixRomanStartOp",  "TxDimWait",        "DiviDisEn",          "LastHeardChanSet",
            "ChanNameColour",   "OutRepNote",       "RxDimWait",          "TimeRoamOn",
            "CurRoamZone",      "SctTxTalkAliasEn", "SctTxTalkAliasKind", "SctRxTalkAliasDis",
            "SctTalkAliasForm", "ExTxTalkAliasName"});
    Keys channel = ChannelHeadKeys();
    Append(channel, {"AprsUpKind", "AprsUpDate", "DigiAprsUpDate", "DigiAprsUpNum", "Offset_Fre_Ex",
                     "CurRoamZone", "Response"});
    Keys aprs = AprsHeadKeys();
    Append(aprs,
           {"AprsUpKind",    "DigiAprsUpDate", "DigiUpNum",     "DigiUpChan0",   "DigiUpChan1",
            "DigiUpChan2",   "DigiUpChan3",    "DigiUpChan4",   "DigiUpChan5",   "DigiUpChan6",
            "DigiUpChan7",   "DigiUpId",       "DigiUpAttr",    "AprsRoamSet",   "AprsBsEnWait",
            "DigiAprsSlot0", "DigiAprsSlot1",  "DigiAprsSlot2", "DigiAprsSlot3", "DigiAprsSlot4",
            "DigiAprsSlot5", "DigiAprsSlot6",  "DigiAprsSlot7"});
    // The name of the own-code field goes in here because it sits inside the shared 5Tone list,
    // where it can't be appended afterwards.
    auto groups = SharedGroups("UncodeTones2", option, channel, aprs);
    Keys roma;
    AddRecord(roma, "RomaZone",
              {"ID", "Valid", "Name", "RomaCH_Count", "RomaCH_Count/RomaCH_Index"});
    // Appended last although the tree has RomaZones before APRS. That does no harm, as each group
    // is looked up by its name and the order of the groups is checked through TopLevel().
    groups.emplace_back("RomaZones", roma);
    return groups;
  }
};

struct PallaxModel {
  using Image = PallaxImage;
  static StdConvertResult Convert(const Image& im, StdTree& tree) {
    return sistermodels::PallaxImageToStdTree(im, tree);
  }
  // 51 fewer than Corvel: one for the absent RomaZones group, 150 - 123 = 27 options and 51 - 28 =
  // 23 APRS keys.
  static constexpr int32_t kEmptyNodes = 2130;
  static constexpr int32_t kFullNodes = 2499501;

  static Keys TopLevel() {
    // Derived from Corvel's list, so a top-level key added there is expected of Pallax too unless
    // it is erased here. The erase leaves the order of the rest unchanged.
    Keys k = CorvelModel::TopLevel();
    std::erase(k, "RomaZones");
    return k;
  }
  static std::vector<std::pair<std::string, Keys>> Groups() {
    Keys option = OptionHeadKeys();
    // The order differs from Corvel as well as the length: AutoRepeaterB stands before
    // TxLastCallDis here but after KeyVoiceSet there, so the two tails can't share one list.
    Append(option, {"ForcedLock", "CallSignRedDis", "DisUnitSet", "Knob_Lock", "Keyboard_Lock",
                    "SideKey_Lock", "AutoRepeaterB", "TxLastCallDis", "SmsFormat", "KeyVoiceSet",
                    "AutoRepFreq0", "AutoRepFreq1", "AutoRepFreq2", "AutoRepFreq3", "ResetEn"});
    return SharedGroups("UncodeTones", option, ChannelHeadKeys(), AprsHeadKeys());
  }
};

// Every record of every table in use, every member list at its capacity.
template <typename Image>
void FillFull(Image& im) {
  // The parameter is auto& because each table has its own record type. Without the reference the
  // loop would mark a copy and leave the image untouched.
  auto use = [](auto& table) {
    for (auto& r : table) r.Valid = 1;
  };
  use(im.CH);
  use(im.PC);
  use(im.Zone);
  use(im.Scan);
  use(im.CB);
  use(im.Contact);
  use(im.RX_Contact);
  use(im.PreSMS);
  use(im.FM);
  use(im.GCall);
  use(im.Tone2_Decode);
  use(im.Wander_CH);
  // Marking a record as used adds its fields but no members, since a zeroed image has all counts
  // at 0. The counts go to the greatest accepted value; one more makes the conversion fail, as the
  // limits test shows.
  for (auto& z : im.Zone) z.CHs = model::kZoneMemberCount;
  for (auto& s : im.Scan) s.CHs = model::kScanMemberCount;
  for (auto& g : im.GCall) g.G_Count = model::kGroupMemberCount;
  // The branch is discarded when the template is built for PallaxImage, so RomaZone has to exist
  // only in CorvelImage.
  if constexpr (std::is_same_v<Image, CorvelImage>) {
    use(im.RomaZone);
    for (auto& z : im.RomaZone) z.RomaCH_Count = sistermodels::kRomaZoneMemberCount;
  }
}

// Record 0 of every list in use, with one member.
template <typename Image>
void UseFirstRecords(Image& im) {
  im.CH[0].Valid = im.PC[0].Valid = im.Zone[0].Valid = im.Scan[0].Valid = 1;
  im.CB[0].Valid = im.Contact[0].Valid = im.RX_Contact[0].Valid = im.PreSMS[0].Valid = 1;
  im.FM[0].Valid = im.GCall[0].Valid = im.Tone2_Decode[0].Valid = im.Wander_CH[0].Valid = 1;
  // With a count of 0 the member keys would be absent and the lists in Groups() would not match.
  // The members' indexes stay 0, which is enough because only keys are compared there.
  im.Zone[0].CHs = im.Scan[0].CHs = im.GCall[0].G_Count = 1;
  if constexpr (std::is_same_v<Image, CorvelImage>) {
    im.RomaZone[0].Valid = 1;
    im.RomaZone[0].RomaCH_Count = 1;
  }
}

// Common base of the typed tests, where M is CorvelModel or PallaxModel. GoogleTest makes a new
// fixture for each test, so tree_ is shared by the conversions within one test but not between
// tests.
template <typename M>
class SisterToStdTest : public ::testing::Test {
 protected:
  using Image = typename M::Image;

  // A zero-filled image, as the reader leaves it before anything is read.
  static std::unique_ptr<Image> NewImage() { return std::unique_ptr<Image>(new Image()); }

  // Returns the result unchecked. Tests must look at ok before they read tree_.
  StdConvertResult Convert(const Image& im) { return M::Convert(im, tree_); }

  StdTree tree_;
};

using Models = ::testing::Types<CorvelModel, PallaxModel>;
// Supplies the readable suffix of the suite names. Every type other than CorvelModel is called
// Pallax, so a third model needs its own branch or two suites would have the same name.
class ModelNames {
 public:
  template <typename T>
  static std::string GetName(int) {
    return std::is_same_v<T, CorvelModel> ? "Corvel" : "Pallax";
  }
};
// Must come before the first TYPED_TEST of the suite. The third argument replaces GoogleTest's
// numbered type names with those from ModelNames.
TYPED_TEST_SUITE(SisterToStdTest, Models, ModelNames);

TYPED_TEST(SisterToStdTest, AnImageWithoutUsedRecordsGivesTheFixedGroupsInFull) {
  // The fixture is a base class that depends on the type parameter, so its members are found only
  // through this->, here and in the other typed tests.
  const auto im = this->NewImage();
  ASSERT_TRUE(this->Convert(*im).ok);
  EXPECT_EQ(this->tree_.Count(), TypeParam::kEmptyNodes);
  // Also proves that the list groups exist even when empty, which the loop below relies on when it
  // finds them without children.
  EXPECT_EQ(TopKeys(this->tree_), TypeParam::TopLevel());
  for (const char* list : {"Channel", "Person", "Zones", "Scans", "CBs", "Contacts", "RX_Contacts",
                           "PreSMSs", "FMDadas", "GCall_List", "Tone2_Decodes", "Wander_CHs"})
    EXPECT_TRUE(ChildKeys(this->tree_, NodeAt(this->tree_, list)).empty()) << list;
  // Group nodes carry no value; the value nodes carry the header's cleaned texts.
  EXPECT_EQ(ValueAt(this->tree_, "Option"), "");
  EXPECT_EQ(ValueAt(this->tree_, "Model"), "");
  // Band is not empty in a zeroed header, because code 0 is a valid entry with a text of its own.
  EXPECT_EQ(ValueAt(this->tree_, "Band"), "UHF{400 - 480 MHz} VHF{136 - 174 MHz}");
}

TYPED_TEST(SisterToStdTest, AFullImageGivesEveryNode) {
  auto im = this->NewImage();
  FillFull(*im);
  ASSERT_TRUE(this->Convert(*im).ok);
  EXPECT_EQ(this->tree_.Count(), TypeParam::kFullNodes);
  // The full tree doesn't fit in one kStep, so this run also covers the growth of the tree's
  // storage and not only the count of its nodes.
  EXPECT_GT(this->tree_.Capacity(), StdTree::kStep);
  // Every DMR ID entry, in table order.
  const int32_t rx = NodeAt(this->tree_, "RX_Contacts");
  // A path step without "=" gives the first node with that key, hence "0". The last child is
  // "159999", so the group holds 160000 records; at 13 nodes each they make 2080000 of the
  // expected total.
  EXPECT_EQ(ValueAt(this->tree_, "RX_Contacts/RX_Contact"), "0");
  EXPECT_EQ(this->tree_.Value(this->tree_.Node(rx).LastChild), "159999");
}

TYPED_TEST(SisterToStdTest, EveryGroupHoldsItsKeysInOrder) {
  auto im = this->NewImage();
  // Needed because a list group without used records has no children, which would leave its record
  // keys untested.
  UseFirstRecords(*im);
  ASSERT_TRUE(this->Convert(*im).ok);
  for (const auto& [group, keys] : TypeParam::Groups())
    EXPECT_EQ(SubtreeKeys(this->tree_, NodeAt(this->tree_, group)), keys) << group;
}

// A case: what is set in the image, and the values expected at tree paths.
template <typename Image>
struct ValueCase {
  const char* name;
  // Gets a freshly zeroed image, so a case sets only what differs from zero and can't disturb the
  // next one.
  std::function<void(Image&)> set;
  // In a path, "CH=17" selects the CH node whose value is "17". Only the listed paths are
  // compared; other nodes may hold anything.
  std::vector<std::pair<std::string, std::string>> expected;
};

// Cases that hold for both models. The lambdas are compiled for both image types, so a field that
// only one has belongs in ModelValueCases. The Start_Char cases fix the order of cleaning: blanks
// at the end of the field go first, then the text is cut at its NUL. For "AB", two blanks, a NUL
// and nine blanks, that leaves "AB" with its two blanks; cutting first and trimming afterwards
// would lose them.
template <typename Image>
std::vector<ValueCase<Image>> SharedValueCases() {
  using testsupport::SetSisterText;
  // 197 is 11000101 in binary: bits 0 and 2 give ForcedLock and DisUnitSet the value 1, while bits
  // 1, 3, 4 and 5 are 0. Bits 6 and 7 are read differently by the two models and are tested in
  // ModelValueCases. 94 is 01011110: its lowest bit gives TxLastCallDis 0, and 94 >> 4 gives
  // KeyVoiceSet 5.
  return {
      {"the first flag byte 197: the lock bits",
       [](Image& im) { im.Option.OptionBitsA = 197; },
       {{"Option/ForcedLock", "1"},
        {"Option/CallSignRedDis", "0"},
        {"Option/DisUnitSet", "1"},
        {"Option/Knob_Lock", "0"},
        {"Option/Keyboard_Lock", "0"},
        {"Option/SideKey_Lock", "0"}}},
      {"the second flag byte 94",
       [](Image& im) { im.Option.OptionBitsB = 94; },
       {{"Option/TxLastCallDis", "0"}, {"Option/SmsFormat", "1"}, {"Option/KeyVoiceSet", "5"}}},
      {"programmable key 7 and VFO-scan limit 2",
       [](Image& im) {
         // Index 7 counts through the five short-press keys PF1_S to P2_S and on to PF1_L, PF2_L
         // and PF3_L.
         im.Option.PfKeys[7] = 1234;
         // 145.525 has no exact float value, so the expected text holds only if it is formed at
         // float precision. With the digits of a double it would begin 145.52499.
         im.Option.VfoScanFreq[2] = 145.525f;
       },
       {{"Option/PF3_L", "1234"}, {"Option/VfoScanFreq2", "145.525"}}},
      {"a text cut at its NUL",
       [](Image& im) { std::memcpy(im.Option.Start_Char, "AB\0CD         ", 14); },
       {{"Option/Start_Char", "AB"}}},
      {"leading blanks stay",
       [](Image& im) { std::memcpy(im.Option.Start_Char, "  AB          ", 14); },
       {{"Option/Start_Char", "  AB"}}},
      {"blanks before the NUL stay",
       [](Image& im) { std::memcpy(im.Option.Start_Char, "AB  \0         ", 14); },
       {{"Option/Start_Char", "AB  "}}},
      {"band code 14", [](Image& im) { im.Header.Band = 14; }, {{"Band", ""}}},
      {"band code -1", [](Image& im) { im.Header.Band = -1; }, {{"Band", ""}}},
      {"band code 12",
       [](Image& im) { im.Header.Band = 12; },
       {{"Band", "UHF{400 - 490 MHz} VHF{136 - 174 MHz}"}}},
      {"header texts",
       [](Image& im) {
         SetSisterText(im.Header.Model, 8, "Corvel");
         SetSisterText(im.Header.Version, 4, "V101");
         SetSisterText(im.GpsExampleText, 32, "N52 E13");
       },
       {{"Model", "Corvel"}, {"Version", "V101"}, {"GpsExampleText", "N52 E13"}}},
      {"a used channel at index 17, one with Valid -1 before it",
       [](Image& im) {
         // Valid must be above zero for a record to appear: -1 is skipped, while the next case
         // shows that 2 counts as used. If this record were taken, "Channel/CH" would give "3" and
         // not "17".
         im.CH[3].Valid = -1;
         im.CH[17].Valid = 1;
         // The ID differs from the index on purpose: the record node carries the index 17, and the
         // 18 appears only in its ID field.
         im.CH[17].ID = 18;
         im.CH[17].RX_Fre = 438.5;
         im.CH[17].Call_ID = -1;
         im.CH[17].simplex = 255;
         SetSisterText(im.CH[17].Name, 16, "Hill");
       },
       {{"Channel/CH", "17"},
        {"Channel/CH=17/ID", "18"},
        {"Channel/CH=17/RX_Fre", "438.5"},
        {"Channel/CH=17/Call_ID", "-1"},
        {"Channel/CH=17/simplex", "255"},
        {"Channel/CH=17/Name", "Hill"}}},
      {"the last VFO channel",
       [](Image& im) { im.CH[4001].Valid = 2; },
       {{"Channel/CH", "4001"}, {"Channel/CH=4001/Valid", "2"}}},
      {"the alarm's called party",
       [](Image& im) {
         im.Alert.AlarmCall.Code = 2620001;
         im.Alert.AlarmCall.Call_Type = 1;
       },
       {{"Alert/CallCode", "2620001"}, {"Alert/CallType", "1"}}},
      {"records counted from 1 and from 0",
       [](Image&) {},
       {{"5Tone/InfoCode", "1"},
        {"5Tone/Info", "1"},
        {"2Tone/Inf", "1"},
        {"DTMF/EncInfo", "0"},
        {"OneKey/OneKeys", "0"},
        {"EMG_Codes/EMG_Code", "0"},
        {"Opt_ToneTip/O", "0"}}},
      {"a one-touch key's 32-bit call list",
       [](Image& im) { im.OneKey.OneKeys[17].CallList = 70000; },
       {{"OneKey/OneKeys=17/CallList", "70000"}}},
      {"auto-repeater offsets and a prompt tone",
       [](Image& im) {
         // Whole numbers are written without a decimal point, so the untouched entry 0 reads "0"
         // while this one reads "7.6".
         im.AutoRepFreqs[249] = 7.6;
         im.ToneTip.E[4].Freq = 1750;
       },
       {{"AutoRepFreqs/0", "0"}, {"AutoRepFreqs/249", "7.6"}, {"Opt_ToneTip/E=4/Freq", "1750"}}},
      {"the user tones",
       [](Image& im) { im.Tone5.DefineTS[0] = -2; },
       {{"5Tone/DefineTS/Code", "-2"}}},
      {"a roaming channel",
       [](Image& im) {
         // The slot is set at the table index 249, and that index is what the record node shows,
         // as for channels.
         im.Wander_CH[249].Valid = 1;
         im.Wander_CH[249].TX_Freq = 145.6;
         im.Wander_CH[249].Slot = 1;
       },
       {{"Wander_CHs/Wander_CH", "249"},
        {"Wander_CHs/Wander_CH=249/TX_Freq", "145.6"},
        {"Wander_CHs/Wander_CH=249/Slot", "1"}}},
      {"an APRS field both models have",
       [](Image& im) {
         im.APRS.LatiDegree = -45;
         SetSisterText(im.APRS.AprsTxText, 60, "Hello");
       },
       {{"APRS/LatiDegree", "-45"}, {"APRS/AprsTxText", "Hello"}}},
  };
}

std::vector<ValueCase<CorvelImage>> ModelValueCases(CorvelModel) {
  // "AB" and 25 blanks fill the alias's 27 bytes. Unlike the other texts, the alias is neither
  // trimmed nor cut at a NUL.
  const std::string raw = "AB" + std::string(25, ' ');
  // The lambda that uses raw copies it, because it runs after this function has returned. The
  // expected text with NULs is built with explicit lengths, since a string made from the bare
  // literal would stop at the first NUL; its 24 further NULs are the untouched bytes of the zeroed
  // image.
  return {
      {"the first flag byte 197: bits 6 and 7",
       [](CorvelImage& im) { im.Option.OptionBitsA = 197; },
       {{"Option/WorkCharDisColour", "1"}, {"Option/WorkBackPic", "1"}}},
      {"the talk alias keeps its 25 blanks",
       [raw](CorvelImage& im) { std::memcpy(im.Option.ExTxTalkAliasName, raw.data(), 27); },
       {{"Option/ExTxTalkAliasName", raw}}},
      {"the talk alias keeps its NULs",
       [](CorvelImage& im) { std::memcpy(im.Option.ExTxTalkAliasName, "AB\0", 3); },
       {{"Option/ExTxTalkAliasName", std::string("AB\0", 3) + std::string(24, '\0')}}},
      {"the seven-digit own code",
       [](CorvelImage& im) { testsupport::SetSisterText(im.Tone5.UncodeTones2, 7, "1234567"); },
       {{"5Tone/UncodeTones2", "1234567"}}},
      {"band code 13",
       [](CorvelImage& im) { im.Header.Band = 13; },
       {{"Band", "UHF{403 - 470 MHz} VHF{136 - 174 MHz}"}}},
      {"radio-ID names of 26 characters",
       [](CorvelImage& im) {
         im.PC[249].Valid = 1;
         testsupport::SetSisterText(im.PC[249].Name, 26, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
       },
       {{"Person/PC=249/Name", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}}},
      {"the options beyond the auto-repeater limits",
       [](CorvelImage& im) {
         im.Option.AutoRepFreq[3] = 438.0;
         im.Option.SctTalkAliasForm = 9;
       },
       {{"Option/AutoRepFreq3", "438"}, {"Option/SctTalkAliasForm", "9"}}},
      {"the channel's APRS fields",
       [](CorvelImage& im) {
         // Without this the channel would not be in the tree and both paths would find nothing.
         im.CH[0].Valid = 1;
         im.CH[0].AprsUpKind = 3;
         im.CH[0].Offset_Fre_Ex = -7;
       },
       {{"Channel/CH=0/AprsUpKind", "3"}, {"Channel/CH=0/Offset_Fre_Ex", "-7"}}},
      {"the digital APRS settings",
       [](CorvelImage& im) {
         // Array elements become separate keys with the index as a suffix, so element 7 is read at
         // DigiUpChan7.
         im.APRS.DigiUpChan[7] = 4001;
         im.APRS.DigiAprsSlot[0] = 1;
         im.APRS.AprsBsEnWait = 6;
       },
       {{"APRS/DigiUpChan7", "4001"}, {"APRS/DigiAprsSlot0", "1"}, {"APRS/AprsBsEnWait", "6"}}},
  };
}

std::vector<ValueCase<PallaxImage>> ModelValueCases(PallaxModel) {
  // Pallax reads bits 6 and 7 of the first flag byte as one number, 197 >> 6 = 3, where Corvel has
  // two separate flags. Band code 13 also has a different text in each model.
  return {
      {"the first flag byte 197: bits 6 and 7",
       [](PallaxImage& im) { im.Option.OptionBitsA = 197; },
       {{"Option/AutoRepeaterB", "3"}}},
      {"the six-digit own code",
       [](PallaxImage& im) { testsupport::SetSisterText(im.Tone5.UncodeTones, 6, "123456"); },
       {{"5Tone/UncodeTones", "123456"}}},
      {"band code 13",
       [](PallaxImage& im) { im.Header.Band = 13; },
       {{"Band", "UHF{430 - 440 MHz} VHF{144 - 148 MHz}"}}},
      {"the option that closes the group",
       [](PallaxImage& im) { im.Option.ResetEn = 1; },
       {{"Option/ResetEn", "1"}}},
  };
}

TYPED_TEST(SisterToStdTest, ValuesOfTheImage) {
  using Image = typename TypeParam::Image;
  std::vector<ValueCase<Image>> cases = SharedValueCases<Image>();
  // The empty model object only selects the overload; its value is not used. Moving the cases out
  // is fine because the returned vector is discarded after the loop.
  for (auto& c : ModelValueCases(TypeParam{})) cases.push_back(std::move(c));
  for (const ValueCase<Image>& c : cases) {
    SCOPED_TRACE(c.name);
    auto im = this->NewImage();
    c.set(*im);
    // A failed conversion ends the whole test, including the remaining cases, since its tree would
    // not be worth reading.
    ASSERT_TRUE(this->Convert(*im).ok);
    for (const auto& [path, value] : c.expected)
      EXPECT_EQ(ValueAt(this->tree_, path), value) << path;
  }
}

TYPED_TEST(SisterToStdTest, CountNodesHoldTheirMembers) {
  auto im = this->NewImage();
  model::ZoneData& z = im->Zone[4];
  z.Valid = 1;
  z.CHs = 3;
  z.CH_Index = {};
  z.CH_Index[0] = 10;
  z.CH_Index[1] = 11;
  z.CH_Index[2] = 12;
  // The count decides what is a member, not the contents of the array: this index is nonzero and
  // must still not appear among the children.
  z.CH_Index[3] = 13;  // beyond the count
  z.CurWorkCH = 11;
  model::ScanData& s = im->Scan[0];
  s.Valid = 1;
  s.CHs = 2;
  s.CH_Index[0] = 100;
  s.Zone_Index[0] = 4;
  s.CH_Index[1] = 101;
  s.Zone_Index[1] = 5;
  model::GCallData& g = im->GCall[1];
  g.Valid = 1;
  // A negative count is accepted here and the node keeps it as its text, but it gets no children.
  // The value -32768 is the exception and makes the conversion fail.
  g.G_Count = -5;  // no members
  ASSERT_TRUE(this->Convert(*im).ok);

  const StdTree& t = this->tree_;
  const int32_t chs = NodeAt(t, "Zones/Zone=4/CHs");
  EXPECT_EQ(t.Value(chs), "3");
  EXPECT_EQ(ChildKeys(t, chs), Keys(3, "CH_Index"));
  EXPECT_EQ(ChildValues(t, chs), (Keys{"10", "11", "12"}));
  // The node after CHs must be its sibling. Its value, 11, equals that of the second member, so
  // the key is what tells the two apart.
  EXPECT_EQ(t.Key(t.Node(chs).Next), "CurWorkCH");  // a field of the zone, not a member
  EXPECT_EQ(t.Value(t.Node(chs).Next), "11");

  const int32_t scan = NodeAt(t, "Scans/Scan=0/CHs");
  // Members are written as pairs, channel then zone, and not as one array after the other.
  EXPECT_EQ(ChildKeys(t, scan), (Keys{"CH_Index", "Zone_Index", "CH_Index", "Zone_Index"}));
  EXPECT_EQ(ChildValues(t, scan), (Keys{"100", "4", "101", "5"}));

  const int32_t group = NodeAt(t, "GCall_List/GCall=1/G_Count");
  EXPECT_EQ(t.Value(group), "-5");
  EXPECT_TRUE(ChildKeys(t, group).empty());
}

// A member count beyond its array, or one of -32768, stops the conversion.
TYPED_TEST(SisterToStdTest, MemberCountsBeyondTheirArraysFail) {
  using Image = typename TypeParam::Image;
  // The field where is compared on success too, and must then be empty. On failure it names the
  // table, the record's index in brackets, the count field and the offending count.
  struct Case {
    const char* name;
    std::function<void(Image&)> set;
    bool ok;
    std::string where;
  };
  // Each limit is tested on both sides: 250 and 251 for zones, 50 and 51 for scan lists, 64 and 65
  // for groups.
  std::vector<Case> cases = {
      {"250 zone members", [](Image& im) { im.Zone[0].CHs = 250; }, true, ""},
      {"251 zone members", [](Image& im) { im.Zone[0].CHs = 251; }, false, "Zones/Zone[0]/CHs 251"},
      {"a zone count of -32768", [](Image& im) { im.Zone[0].CHs = -32768; }, false,
       "Zones/Zone[0]/CHs -32768"},
      {"50 scan members", [](Image& im) { im.Scan[0].CHs = 50; }, true, ""},
      {"51 scan members", [](Image& im) { im.Scan[0].CHs = 51; }, false, "Scans/Scan[0]/CHs 51"},
      {"64 group members", [](Image& im) { im.GCall[0].G_Count = 64; }, true, ""},
      {"65 group members", [](Image& im) { im.GCall[0].G_Count = 65; }, false,
       "GCall_List/GCall[0]/G_Count 65"},
      {"a group count of -32768", [](Image& im) { im.GCall[0].G_Count = -32768; }, false,
       "GCall_List/GCall[0]/G_Count -32768"},
  };
  // Added separately because RomaZone can be named only where Image is CorvelImage.
  if constexpr (std::is_same_v<Image, CorvelImage>) {
    cases.push_back(
        {"64 roaming members", [](Image& im) { im.RomaZone[0].RomaCH_Count = 64; }, true, ""});
    cases.push_back({"65 roaming members", [](Image& im) { im.RomaZone[0].RomaCH_Count = 65; },
                     false, "RomaZones/RomaZone[0]/RomaCH_Count 65"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto im = this->NewImage();
    // The record must be in use before its count matters. It runs before c.set, since it sets the
    // counts to 1 and would overwrite the case's value.
    UseFirstRecords(*im);
    c.set(*im);
    const StdConvertResult r = this->Convert(*im);
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.where, c.where);
  }
}

// A file the Pallax reader decodes never fills the user tones: the block
// still carries sixteen codes.
TEST(PallaxToStdTest, TheUserTonesOfAPallaxFileAreSixteenZeros) {
  // Declared before scope, which holds its address, so it is destroyed after scope.
  platform::RecordingNotifier rec;
  platform::ScopedNotifier scope(&rec);
  auto rich = std::unique_ptr<PallaxImage>(new PallaxImage());
  testsupport::FillRichPallaxImage(*rich, {.seed = 7});
  rich->Tone5.DefineTS.fill(1234);  // not in the payload
  datafile::FileData payload(testsupport::BuildPallaxPayload(*rich, 1238));
  // A second, zeroed image: the 1234 put into rich could reach it only through the payload, so
  // zeros in the tree show that the reader left the tones alone.
  auto image = std::unique_ptr<PallaxImage>(new PallaxImage());
  ASSERT_TRUE(sistermodels::GetPallaxFileDataOf(payload, QStringLiteral("V1238"), *image));

  StdTree tree;
  ASSERT_TRUE(sistermodels::PallaxImageToStdTree(*image, tree).ok);
  const int32_t tones = NodeAt(tree, "5Tone/DefineTS");
  // The keys prove that sixteen nodes exist, and the next check that each of them is "0".
  EXPECT_EQ(ChildKeys(tree, tones), Keys(16, "Code"));
  EXPECT_EQ(ChildValues(tree, tones), Keys(16, "0"));
}

}  // namespace
