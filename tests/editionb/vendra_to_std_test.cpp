// Edition A's data into the standard tree: a golden dump of a tiny set
// (every key, value, order and parent, written here from the tree's tables),
// the band texts, the member counts that stop the conversion, a full set's
// node count, and the import set left as it was.
#include "editionb/vendra_to_std.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "datafile/data_fixture.h"
#include "editionb/vendra_import_set.h"
#include "platform/codec.h"
#include "support/data_set_pool.h"
#include "vendra_import_fixture.h"

namespace {

using model::DataSet;
using sistermodels::StdTree;
using Lines = std::vector<std::string>;

// --- the tree as text: one line a node, indented by its depth, in tree order ---

void DumpNode(const StdTree& tree, int32_t node, int depth, Lines& out) {
  for (; node >= 0; node = tree.Node(node).Next) {
    out.push_back(std::string(2 * static_cast<size_t>(depth), ' ') + std::string(tree.Key(node)) +
                  "=" + std::string(tree.Value(node)));
    DumpNode(tree, tree.Node(node).FirstChild, depth + 1, out);
  }
}

Lines Dump(const StdTree& tree) {
  Lines out;
  if (tree.Count() > 0) DumpNode(tree, 0, 0, out);
  return out;
}

// --- the expected tree, from the tables of keys ---

// Writes the lines of the expected tree. A leaf takes the value the fixture
// gave it (by its path, e.g. "Channel/CH[0]/RX_Fre"), else the value of a
// field that holds 0: "0" for numbers, "" for texts (keys written "$Name").
class Golden {
 public:
  explicit Golden(std::map<std::string, std::string> values) : values_(std::move(values)) {}

  // A node with its own value, then its children.
  void Node(const std::string& key, const std::string& value,
            const std::function<void()>& children = {}) {
    Line(key, value);
    path_.push_back(value.empty() ? key : key + "[" + value + "]");
    ++depth_;
    if (children) children();
    --depth_;
    path_.pop_back();
  }
  // Record nodes first..last of one key, each with the same leaves.
  void Records(const std::string& key, int first, int last, const Lines& leaves) {
    for (int i = first; i <= last; ++i) Node(key, std::to_string(i), [&] { Leaves(leaves); });
  }
  void Leaves(const Lines& keys) {
    for (const std::string& k : keys) {
      const bool text = k[0] == '$';
      const std::string key = text ? k.substr(1) : k;
      const auto given = values_.find(Path() + key);
      Line(key, given != values_.end() ? given->second : (text ? "" : "0"));
      if (given != values_.end()) used_.insert(given->first);
    }
  }
  // Values given that no leaf took: a slip in the test.
  Lines Unused() const {
    Lines out;
    for (const auto& [path, value] : values_)
      if (!used_.count(path)) out.push_back(path);
    return out;
  }
  Lines lines;

 private:
  void Line(const std::string& key, const std::string& value) {
    lines.push_back(std::string(2 * static_cast<size_t>(depth_), ' ') + key + "=" + value);
  }
  std::string Path() const {
    std::string p;
    for (const std::string& s : path_) p += s + "/";
    return p;
  }
  std::map<std::string, std::string> values_;
  std::set<std::string> used_;
  Lines path_;
  int depth_ = 0;
};

const Lines kToneCode = {"ID",        "Valid",    "CodeType", "ToneSet",
                         "ToneCount", "ToneLong", "$Tones",   "$ToneShow"};
const Lines kOption = {"Beep",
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
                       "$Start_Char",
                       "$Password_Char",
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
                       "$Start_Char2",
                       "PfLongTime",
                       "VolNoteEn",
                       "AutoRepeater",
                       "AutoRepeaterB",
                       "BookOwnId",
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
                       "CallSignRedDis",
                       "MeasurePeriod",
                       "MenuDisWorkContact",
                       "KeyVoiceSet",
                       "DisUnitSet",
                       "Knob_Lock",
                       "Keyboard_Lock",
                       "SideKey_Lock",
                       "TxLastCallDis",
                       "ForcedLock",
                       "SmsFormat",
                       "StartChUse",
                       "StartZone1",
                       "StartZone2",
                       "StartCurChan1",
                       "StartCurChan2",
                       "LastHeardChanSet"};
const Lines kChannel = {"ID",
                        "Valid",
                        "RX_Fre",
                        "Dup",
                        "Offset_Fre",
                        "Type",
                        "Power",
                        "WN",
                        "Invert",
                        "OVIE",
                        "OacsuSet",
                        "TalkAround",
                        "Dec_Type",
                        "Dec_CTCSS",
                        "Dec_DCS",
                        "Enc_Type",
                        "Enc_CTCSS",
                        "Enc_DCS",
                        "Define_CTCSS",
                        "Call_ID",
                        "Own_ID",
                        "Ptt_ID",
                        "RepLock",
                        "SQLCON",
                        "ScanList",
                        "GroupID",
                        "RPGA",
                        "RPGRCODE_2T",
                        "RPGRCODE_5T",
                        "DTMFCode",
                        "CC",
                        "Slot",
                        "TDMA",
                        "TRUNK",
                        "BS_Mode",
                        "EMG_Key",
                        "Alone",
                        "EMG_Kind",
                        "$Name",
                        "R2ToneDecGroup",
                        "link_measure",
                        "simplex",
                        "DigiAprsUpDate",
                        "DigiAprsUpNum"};
const Lines kContact = {"ID",   "Valid",     "Call_Type", "$Name",    "$City",    "Code",
                        "Ring", "$CallSign", "$Prov",     "$Country", "$Remarks", "MyFriend"};

// The whole expected tree of the fixture below.
Lines ExpectedTree(Golden& g) {
  g.Node("Model", "VendraE");
  g.Node("Band", "UHF{420 - 450 MHz} VHF{144 - 148 MHz}");
  g.Node("Version", "V102");
  g.Node("5Tone", "", [&] {
    g.Leaves({"UncodeAck", "UncodeToneSet", "UncodeToneCount", "UncodeToneLong", "EncodeDelay",
              "EndTM", "LockOutTM", "UncodeResetTime", "FirstDelay", "Beep", "ANI_InterChar",
              "StopTimeCode", "StopTime", "DecodeTime", "FirstDelayAfterStop", "$UncodeTones2"});
    g.Records("InfoCode", 1, 16, {"CodeType", "UncodeAck", "ToneCount", "$Tones", "$ToneShow"});
    g.Node("InfoStart", "", [&] { g.Leaves(kToneCode); });
    g.Node("InfoEnd", "", [&] { g.Leaves(kToneCode); });
    g.Records("Info", 1, 100, kToneCode);
    g.Node("DefineTS", "", [&] {
      for (int i = 0; i < 16; ++i) g.Node("Code", i == 15 ? "300" : "0");
    });
  });
  g.Node("DTMF", "", [&] {
    g.Records("EncInfo", 0, 15, {"Length", "$Code"});
    for (const char* code : {"EncStart", "EncEnd", "Kill", "Stun"})
      g.Node(code, "", [&] { g.Leaves({"Length", "$Code"}); });
    g.Leaves({"InterCode", "GroupCode", "UncodeAck", "TM", "EncodeDelay", "DECTM", "$ID", "Beep",
              "ENDTM", "LOCKOUTTM", "Speed", "PTTID", "D_Code"});
  });
  g.Node("2Tone", "", [&] {
    g.Leaves({"Decode_FirstTone", "Decode_SecondTone", "Decode_ACK", "Tone1", "Tone2", "LongTone",
              "Interval", "ResetTime", "Beep", "DecodeType"});
    g.Records("Inf", 1, 24, {"ID", "Valid", "FirstTone", "SecondTone", "$ToneShow"});
  });
  g.Node("Option", "", [&] { g.Leaves(kOption); });
  g.Node("Alert", "", [&] {
    g.Leaves({"AnaKind",    "ToneType",  "Tone_ID",      "Time",         "Tx_Time",
              "Rx_Time",    "AnaChan",   "Set",          "Cycle",        "DigiKind",
              "DigiChan",   "Digi_Time", "Digi_Tx_Time", "Digi_Rx_Time", "Digi_Set",
              "Digi_Cycle", "AloneTime", "AloneProTime", "AloneAck",     "DigiAlarmRevEn",
              "CallCode",   "CallType"});
  });
  g.Node("OneKey", "", [&] {
    g.Records("Q_Call", 0, 3, {"Kind", "Call_ID"});
    g.Records("S_Content", 0, 31, {"Valid", "ID", "$Content"});
    g.Records("OneKeys", 0, 17,
              {"Kind", "MenuType", "CallAttr", "CallList", "CallKind", "Content_ID"});
  });
  // Channels 0 and 3 (Valid 1 and 2) and VFO A; 1 and 2 (Valid 0 and -1) not.
  g.Node("Channel", "", [&] {
    for (int row : {0, 3, 4000}) g.Node("CH", std::to_string(row), [&] { g.Leaves(kChannel); });
  });
  g.Node("Person", "", [&] {
    g.Node("PC", "249", [&] { g.Leaves({"ID", "Valid", "Code", "CC", "$Name"}); });
  });
  g.Node("Zones", "", [&] {
    g.Node("Zone", "0", [&] {
      g.Leaves({"ID", "Valid"});
      g.Node("CHs", "0");
      g.Leaves({"CurWorkCH", "CurWorkCH_Sub", "$ZoneName"});
    });
    g.Node("Zone", "1", [&] {
      g.Leaves({"ID", "Valid"});
      g.Node("CHs", "2", [&] {
        g.Node("CH_Index", "3");
        g.Node("CH_Index", "4");
      });
      g.Leaves({"CurWorkCH", "CurWorkCH_Sub", "$ZoneName"});
    });
  });
  g.Node("Scans", "", [&] {
    g.Node("Scan", "0", [&] {
      g.Leaves({"ID", "Valid", "$Name"});
      g.Node("ScanSet", "", [&] {
        g.Leaves({"Scn_Mode", "Scn_PriorityCh", "Scn_PriorityCH1", "Scn_PriorityCH2",
                  "Scn_RevertCh", "Scn_LookBackTimeA", "Scn_LookBackTimeB", "Scn_DropoutDelay",
                  "Scn_DwellTime"});
      });
      g.Node("CHs", "2", [&] {
        g.Node("CH_Index", "7");
        g.Node("Zone_Index", "0");
        g.Node("CH_Index", "8");
        g.Node("Zone_Index", "1");
      });
    });
  });
  g.Node("CBs", "", [&] {
    g.Node("CB", "127", [&] { g.Leaves({"ID", "Valid", "$CallID", "Num", "$CBName"}); });
  });
  g.Node("Contacts", "", [&] { g.Node("Contact", "0", [&] { g.Leaves(kContact); }); });
  g.Node("RX_Contacts", "", [&] { g.Node("RX_Contact", "159999", [&] { g.Leaves(kContact); }); });
  g.Node("PreSMSs", "", [&] {
    g.Node("PreSMS", "99", [&] { g.Leaves({"ID", "Valid", "$Context"}); });
  });
  g.Node("FMDadas", "", [&] {
    g.Node("FM", "100", [&] { g.Leaves({"ID", "Valid", "Scan", "RxFre"}); });
  });
  g.Node("GCall_List", "", [&] {
    g.Node("GCall", "0", [&] {
      g.Leaves({"ID", "Valid", "$G_Name"});
      g.Node("G_Count", "3", [&] {
        for (const char* member : {"4", "-1", "9"}) g.Node("ContactID", member);
      });
    });
  });
  g.Node("EMG_Codes", "", [&] { g.Records("EMG_Code", 0, 31, {"Code_N", "Code_E"}); });
  g.Node("AutoRepFreqs", "", [&] {
    Lines offsets;
    for (int i = 0; i < 250; ++i) offsets.push_back(std::to_string(i));
    g.Leaves(offsets);
  });
  g.Node("Tone2_Decodes", "", [&] {
    g.Node("Tone2_Decode", "15", [&] {
      g.Leaves({"ID", "Valid", "FirstTone", "SecondTone", "Decode_ACK", "$ToneShow"});
    });
  });
  g.Node("Opt_ToneTip", "", [&] {
    for (const char* group : {"S", "E", "O"}) g.Records(group, 0, 4, {"Freq", "Time"});
  });
  g.Node("GpsExampleText", "GPS");
  g.Node("AutoRepFreq", "", [&] { g.Leaves({"0", "1", "2", "3"}); });
  g.Node("APRS", "", [&] {
    g.Leaves({"AprsTxSpace",   "AprsFixTime", "AprsTxPower", "FixPoinsion",  "LatiDegree",
              "LatiMinInt",    "LatiMinMark", "LatiKind",    "LongtiDegree", "LongtiMinInt",
              "LongtiMinMark", "LongtiKind",  "DigiUpAttr",  "DigiAprsSlot", "DigiUpId",
              "DigiUpChan0",   "DigiUpChan1", "DigiUpChan2", "DigiUpChan3",  "DigiUpChan4",
              "DigiUpChan5",   "DigiUpChan6", "DigiUpChan7"});
  });
  return g.lines;
}

// The values the fixture gives, by path, as the tree must show them.
const std::map<std::string, std::string> kFixtureValues = {
    {"5Tone/UncodeAck", "255"},
    {"5Tone/FirstDelay", "-1"},
    {"5Tone/UncodeTones2", "AB"},
    {"5Tone/InfoCode[1]/Tones", "AB  "},
    {"5Tone/Info[100]/ToneCount", "5"},
    {"DTMF/EncInfo[15]/Length", "3"},
    {"DTMF/EncInfo[15]/Code", "123"},
    {"DTMF/ID", "12"},
    {"2Tone/Decode_FirstTone", "145.525"},
    {"2Tone/Inf[24]/FirstTone", "0.6"},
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
    {"OneKey/S_Content[31]/Content", "Hi"},
    {"OneKey/OneKeys[17]/CallList", "70000"},
    {"Channel/CH[0]/ID", "1"},
    {"Channel/CH[0]/Valid", "1"},
    {"Channel/CH[0]/RX_Fre", "145.525"},
    {"Channel/CH[0]/Call_ID", "40000"},
    {"Channel/CH[0]/Name", "AB"},
    {"Channel/CH[3]/Valid", "2"},
    {"Channel/CH[3]/Name", "AB  "},
    {"Channel/CH[4000]/ID", "77"},
    {"Channel/CH[4000]/Valid", "1"},
    {"Channel/CH[4000]/DigiAprsUpNum", "7"},
    {"Person/PC[249]/Valid", "1"},
    {"Person/PC[249]/Code", "16777215"},
    {"Person/PC[249]/CC", "3"},
    {"Person/PC[249]/Name", "R"},
    {"Zones/Zone[0]/Valid", "1"},
    {"Zones/Zone[0]/CurWorkCH", "5"},
    {"Zones/Zone[1]/Valid", "1"},
    {"Zones/Zone[1]/ZoneName", "Z"},
    {"Scans/Scan[0]/Valid", "1"},
    {"Scans/Scan[0]/ScanSet/Scn_LookBackTimeA", "20"},
    {"CBs/CB[127]/Valid", "1"},
    {"CBs/CB[127]/CallID", "123"},
    {"CBs/CB[127]/Num", "3"},
    {"CBs/CB[127]/CBName", "Book"},
    {"Contacts/Contact[0]/ID", "1"},
    {"Contacts/Contact[0]/Valid", "1"},
    {"Contacts/Contact[0]/Code", "100"},
    {"RX_Contacts/RX_Contact[159999]/ID", "160000"},
    {"RX_Contacts/RX_Contact[159999]/Valid", "1"},
    {"RX_Contacts/RX_Contact[159999]/CallSign", "AB1CD"},
    {"RX_Contacts/RX_Contact[159999]/MyFriend", "1"},
    {"PreSMSs/PreSMS[99]/Valid", "1"},
    {"PreSMSs/PreSMS[99]/Context", "Hello"},
    {"FMDadas/FM[100]/Valid", "1"},
    {"FMDadas/FM[100]/RxFre", "88.5"},
    {"GCall_List/GCall[0]/Valid", "1"},
    {"EMG_Codes/EMG_Code[0]/Code_N", "65535"},
    {"AutoRepFreqs/249", "0.6"},
    {"Tone2_Decodes/Tone2_Decode[15]/Valid", "1"},
    {"Tone2_Decodes/Tone2_Decode[15]/FirstTone", "1000.5"},
    {"Tone2_Decodes/Tone2_Decode[15]/ToneShow", "T"},
    {"Opt_ToneTip/E[2]/Freq", "1500"},
    {"Opt_ToneTip/E[2]/Time", "200"},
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
  auto s = testsupport::NewDataSet();
  model::FileHeader& h = s->Header;
  SetFixedText(h.Model, u"VendraE", '\0');
  h.Band = 1;
  SetFixedText(h.Version, u"V102", '\0');
  h.Tone5.UncodeAck = 255;
  h.Tone5.FirstDelay = -1;
  PutRaw(h.Tone5.UncodeTones, "999999", '\0');  // the old own code: not carried
  PutRaw(h.Tone5.UncodeTones2, "AB", '\0');
  PutRaw(h.Tone5.InfoCode[0].Tones, "AB  ", '\0');
  h.Tone5.Info[99].Valid = 0;
  h.Tone5.Info[99].ToneCount = 5;
  PutRaw(h.Tone5.Info[99].ToneShow, "", ' ');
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
  o.VfoScanFreq0 = 145.525f;
  o.AprsTxFreq = 438.5;
  PutRaw(o.Start_Char, " AB", ' ');
  o.SmsFormat = 255;
  o.DcfCounted = 1;  // a layout flag: not carried
  s->PowerOn.LastHeardChanSet = 1;
  h.Alert.AlarmCall.Code = 1234567;
  h.Alert.AlarmCall.Call_Type = 1;
  PutRaw(h.OneKey.S_Content[31].Content, "Hi", '\0');
  h.OneKey.OneKeys[17].CallList = 70000;

  model::CHData& ch = s->Channels[0];
  ch.ID = 1;
  ch.Valid = 1;
  ch.RX_Fre = 145.525;
  ch.Call_ID = 40000;
  PutRaw(ch.Name, "AB", '\0');
  ch.DtmfOwnId = 9;  // edition B's field: not carried
  s->Channels[1].Valid = 0;
  s->Channels[1].RX_Fre = 146.0;
  s->Channels[2].Valid = -1;
  s->Channels[3].Valid = 2;
  std::memcpy(s->Channels[3].Name, "AB  \0\0\0\0\0\0\0\0\0\0\0\0", 16);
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
  s->Zones[1].CHs = 2;
  s->Zones[1].CH_Index[0] = 3;
  s->Zones[1].CH_Index[1] = 4;
  PutRaw(s->Zones[1].ZoneName, "Z", ' ');
  model::ScanData& scan = s->ScanLists[0];
  scan.Valid = 1;
  scan.CHs = 2;
  scan.CH_Index[0] = 7;
  scan.CH_Index[1] = 8;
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
  model::ContactData& id = s->RX_Contacts[159999];
  id.ID = 160000;
  id.Valid = 1;
  PutRaw(id.CallSign, "AB1CD", '\0');
  id.MyFriend = 1;
  s->PresetSms()[99].Valid = 1;
  PutRaw(s->PresetSms()[99].Context, "Hello", '\0');
  s->SmsLists[0][0].Valid = 1;  // a message list edition B does not keep
  s->FmChannels[100].Valid = 1;
  s->FmChannels[100].RxFre = 88.5;
  model::GCallData& g = s->GroupLists[0];
  g.Valid = 1;
  g.G_Count = 3;
  g.ContactID[0] = 4;
  g.ContactID[1] = -1;
  g.ContactID[2] = 9;
  g.ContactID[3] = 11;  // beyond the count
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

class VendraToStdTest : public ::testing::Test {
 protected:
  StdTree tree_;
};

TEST_F(VendraToStdTest, ATinySetGivesEveryNodeInItsPlace) {
  const testsupport::DataSetPtr set = TinySet();
  ASSERT_TRUE(editionb::VendraSetToStdTree(*set, tree_).ok);
  Golden golden(kFixtureValues);
  const Lines expected = ExpectedTree(golden);
  EXPECT_TRUE(golden.Unused().empty()) << testing::PrintToString(golden.Unused());

  const Lines dump = Dump(tree_);
  // Node by node, so that a failure names the first place they part.
  for (size_t i = 0; i < std::min(dump.size(), expected.size()); ++i)
    ASSERT_EQ(dump[i], expected[i]) << "line " << i;
  EXPECT_EQ(dump.size(), expected.size());
  EXPECT_EQ(static_cast<size_t>(tree_.Count()), expected.size());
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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.band);
    const auto set = testsupport::NewDataSet();  // nothing in use
    set->Header.Band = c.band;
    ASSERT_TRUE(editionb::VendraSetToStdTree(*set, tree_).ok);
    Lines keys;
    for (int32_t n = 0; n >= 0; n = tree_.Node(n).Next) keys.emplace_back(tree_.Key(n));
    EXPECT_EQ(keys, top);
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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto set = testsupport::NewDataSet();
    set->Zones[3].Valid = set->ScanLists[7].Valid = set->GroupLists[249].Valid = 1;
    c.set(*set);
    const sistermodels::StdConvertResult result = editionb::VendraSetToStdTree(*set, tree_);
    EXPECT_EQ(result.ok, c.ok);
    EXPECT_EQ(result.where, c.where);
  }
}

TEST_F(VendraToStdTest, AFullSetGivesEveryNode) {
  auto set = testsupport::NewDataSet();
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
  for (auto& z : set->Zones) z.CHs = model::kZoneMemberCount;
  for (auto& l : set->ScanLists) l.CHs = model::kScanMemberCount;
  for (auto& g : set->GroupLists) g.G_Count = model::kGroupMemberCount;
  ASSERT_TRUE(editionb::VendraSetToStdTree(*set, tree_).ok);

  // The nodes every set gives: the 26 top-level nodes, the settings with
  // their fixed records, the keys, the offsets and the prompt tones.
  const int fixed = 26 + (16 + 16 * 6 + 2 * 9 + 100 * 9 + 17) + (16 * 3 + 4 * 3 + 13) +
                    (10 + 24 * 6) + static_cast<int>(kOption.size()) + 22 +
                    (4 * 3 + 32 * 4 + 18 * 7) + 32 * 3 + 250 + 15 * 3 + 4 + 23;
  const int lists = 4002 * 45 + 250 * 6 + 250 * (7 + 250) + 250 * (15 + 2 * 50) + 128 * 6 +
                    10000 * 13 + 160000 * 13 + 100 * 4 + 101 * 5 + 250 * (5 + 64) + 16 * 7;
  EXPECT_EQ(tree_.Count(), fixed + lists);
}

TEST_F(VendraToStdTest, TheConversionLeavesTheImportSetAsItWas) {
  editionb::ResetVendraImportSet();
  DataSet& import = editionb::VendraImportSet();
  import = *TinySet();
  const auto before = testsupport::CopyOfSet(import);
  ASSERT_TRUE(editionb::VendraDataToStandard().ok);
  EXPECT_EQ(std::memcmp(&import, before.get(), sizeof import), 0);
  EXPECT_EQ(sistermodels::TheStdTree().Value(0), "VendraE");

  import.Zones[1].CHs = 251;
  const auto failing = testsupport::CopyOfSet(import);
  EXPECT_FALSE(editionb::VendraDataToStandard().ok);
  EXPECT_EQ(std::memcmp(&import, failing.get(), sizeof import), 0);
  editionb::ResetVendraImportSet();
  sistermodels::TheStdTree().StdClear();
}

}  // namespace
