#include "fuzz/files/file_layouts.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/files/layout_walk.h"

namespace fuzz::layouts {

namespace {

// --- Reading the bytes -----------------------------------------------------------

// clang-format off
// --- The records -------------------------------------------------------------------

// The first option block, as far as both sister models and edition A share it.
constexpr Field kOptionFirst[] = {
    B("Beep"), B("DSP"), B("KeyLock"), B("AutoPowerOff"),
    B("TOT"), B("Language"), B("StartDspSet"), B("Password"),
    B("Step"), B("SQL1"), B("SQL2"), B("PowerSave"),
    B("VOX"), B("VOX_Delay"), B("ScanType"), B("MicLevel"),
    B("PF1_S"), B("PF2_S"), B("PF3_S"), B("P1_S"),
    B("P2_S"), B("PF1_L"), B("PF2_L"), B("PF3_L"),
    B("P1_L"), B("P2_L"), B("RMV1"), B("RMV2"),
    B("STE_Type"), B("STE_Freq"), B("GroupTalkHold"), B("PersonTalkHold"),
    B("PreWave"), B("Preamble"), B("Work_FMCH"), B("FM_VFO"),
    B("Work_Zone1"), B("Work_Zone2"), B("FM_En"), B("Record_En"),
    B("FailAlarm"), B("MonType"), B("Lightness"), B("AutoBKLightTime"),
    B("Gps"), B("MsgRing"), B("FreqDis"), B("FmMon"),
    B("MainState"), B("SubMode"), B("TBST"), B("CallRing"),
    B("TmZone"), B("TalkTips"), B("OverVoice"), B("VoxHeadset"),
    Z("Start_Char", 14), Z("Password_Char", 8), B("Voice_Note"), B("SqOnVoice"),
    B("IdleWait"), B("MissCallFilter"), B("Boot_Sound"), B("TalkOverPoint"),
    B("MaxVol"), B("DigiStunKillEn"), B("RemoteMoniEn"), B("GpsReplyEn"),
    B("ContactOutSetEn"), Z("Start_Char2", 14), B("PfLongTime"), B("VolNoteEn"),
    B("AutoRepeater"),
};
// Edition A holds AutoRepeaterB here; the sister models do not.
constexpr Field kOptionFirstMiddle[] = {
    B("DigiMoni"), B("ManDownWait"), B("AnaHoldTime"), B("DateDisKind"),
    Mhz("VfoScanFreq0"), Mhz("VfoScanFreq1"), Mhz("VfoScanFreq2"), Mhz("VfoScanFreq3"),
    B("UhfAutoRep"), B("VhfAutoRep"), B("CurTalkPathHold"), B("PriZoneA"),
    B("PriZoneB"), B("EnSoundEffect"), B("MsgOacsuSet"), B("DigiMoniCc"),
    B("DigiMoniId"), B("DigiMoniSlot"), B("LastCallDis"), B("EarMaxVol"),
    B("GpsTextUsed"), B("RecordDelay"), B("CallModeDisKind"),
};
// The sister models' first option block goes on by version.
constexpr Field kSisterOptionFirstEnd[] = {
    B("BlueToothOn", 1231), B("MicInBlueTooth", 1231), B("SpkInBlueTooth", 1231),
    B("WtRecordNote", 1231), B("MeasurePeriod", 1234, "5"), B("BhtMicGain", 1235),
    B("BhtSpkGain", 1235), B("ChanNumDisKind", 1235), B("MenuDisWorkContact", 1235),
    B("WanderPerod", 1235),
};
constexpr Field kCorvelOptionFlags[] = {
    B("OptionBitsA", 1236), B("WanderEffectWait", 1236), B("OptionBitsB", 1237),
};
constexpr Field kPallaxOptionFlags[] = {
    B("OptionBitsA", 1236), B("OptionBitsB", 1236),
};

// Corvel's second option block: the block of v > 1254 comes before the
// talk-alias block of v > 1253. The auto-repeater limits of older files come
// from the band, not from the file.
constexpr Field kCorvelOptionSecond[] = {
    B("AutoRepeaterB", 1240), Mhz("AutoRepFreq0", 1240), Mhz("AutoRepFreq1", 1240),
    Mhz("AutoRepFreq2", 1240), Mhz("AutoRepFreq3", 1240), B("BookOwnId", 1241),
    B("AprsDistanceDis", 1242), B("StartChUse", 1244), B("StartZone1", 1244),
    B("StartZone2", 1244), B("StartCurChan1", 1244, "250"), B("StartCurChan2", 1244, "250"),
    B("MenuLowPower", 1244), B("BsModeCheck", 1246), B("TimeBsCheck", 1246),
    B("BsCheckTimes", 1247), B("FixRomanStartOp", 1247), B("TxDimWait", 1248),
    B("DiviDisEn", 1250), B("LastHeardChanSet", 1250), B("ChanNameColour", 1254),
    B("OutRepNote", 1254), B("RxDimWait", 1254), B("TimeRoamOn", 1254),
    B("CurRoamZone", 1254), B("SctTxTalkAliasEn", 1253), B("SctTxTalkAliasKind", 1253),
    B("SctRxTalkAliasDis", 1253), B("SctTalkAliasForm", 1253), Z("ExTxTalkAliasName", 27, 1253),
};
constexpr Field kPallaxOptionSecond[] = {
    Mhz("AutoRepFreq0", 1236), Mhz("AutoRepFreq1", 1236), Mhz("AutoRepFreq2", 1236),
    Mhz("AutoRepFreq3", 1236), B("ResetEn", 1237),
};

// The sister models' APRS settings: the first section, then the transmit
// power and preamble that open the roaming section.
constexpr Field kSisterAprs[] = {
    B("AprsUpDate"), Mhz("AprsTxFreq"), B("AprsTxDelay"), B("AprsTxCdt"),
    B("AprsCtc"), I2("AprsDcs"), B("AprsTxSpace"), B("AprsFixTime"),
    B("AprsBeep"), B("FixPoinsion"), B("LatiDegree"), B("LatiMinInt"),
    B("LatiMinMark"), B("LatiKind"), B("LongtiDegree"), B("LongtiMinInt"),
    B("LongtiMinMark"), B("LongtiKind"), Z("DestAdd", 6), B("DestId"),
    Z("SourceAdd", 6), B("SourceId"), Z("GateAdd", 20), T("GpsTable", 1),
    T("GpsIcon", 1), Z("AprsTxText", 60),
};
constexpr Field kSisterAprsPower[] = {
    B("AprsTxPower", 1232), B("AprsPrewave", 1232),
};
// Corvel's digital part. A V1245 file holds the first report slot only.
constexpr Field kCorvelAprsDigital[] = {
    B("AprsUpKind", 1239), B("DigiAprsUpDate", 1239), B("DigiUpNum", 1239, "1"),
    B("DigiUpAttr", 1239), L("DigiUpId", 3, 1239, "1"), I2("DigiUpChan0", 1239),
    I2("DigiUpChan1", 1239), I2("DigiUpChan2", 1239), I2("DigiUpChan3", 1239),
    I2("DigiUpChan4", 1239), I2("DigiUpChan5", 1239), I2("DigiUpChan6", 1239),
    I2("DigiUpChan7", 1239), B("AprsRoamSet", 1243), B("DigiAprsSlot0", 1244),
    B("DigiAprsSlot1", 1245), B("DigiAprsSlot2", 1245), B("DigiAprsSlot3", 1245),
    B("DigiAprsSlot4", 1245), B("DigiAprsSlot5", 1245), B("DigiAprsSlot6", 1245),
    B("DigiAprsSlot7", 1245), B("AprsBsEnWait", 1250),
};

// A sister channel entry after its index.
constexpr Field kSisterChannel[] = {
    Mhz("RX_Fre"), B("Dup"), Mhz("Offset_Fre"), B("Type"),
    B("Power"), B("WN"), B("Invert"), B("OVIE"),
    B("OacsuSet"), B("TalkAround"), B("Dec_Type"), B("Dec_CTCSS"),
    I2("Dec_DCS"), B("Enc_Type"), B("Enc_CTCSS"), I2("Enc_DCS"),
    I2("Define_CTCSS"), L("Call_ID", 2), B("Own_ID"), B("Ptt_ID"),
    B("RepLock"), B("SQLCON"), B("ScanList"), B("GroupID"),
    B("RPGA"), B("RPGRCODE_2T"), B("RPGRCODE_5T"), B("DTMFCode"),
    B("CC"), B("Slot"), B("TDMA"), B("TRUNK"),
    B("BS_Mode"), B("EMG_Key"), B("Alone"), B("EMG_Kind"),
    Z("Name", 16), B("R2ToneDecGroup"), B("link_measure", 1236),
};
constexpr Field kCorvelChannelEnd[] = {
    B("simplex", 1237), B("AprsUpDate", 1241), B("DigiAprsUpDate", 1241),
    B("AprsUpKind", 1241), B("DigiAprsUpNum", 1241), I2("Offset_Fre_Ex", 1244),
    B("CurRoamZone", 1249), B("Response", 1251),
};
constexpr Field kPallaxChannelEnd[] = {
    B("simplex", 1236),
};

// Edition A's channel entry: the sister's up to R2ToneDecGroup, then these.
constexpr Field kEditionAChannelEnd[] = {
    B("link_measure", 1234), B("simplex", 1236), B("DigiAprsUpDate", 1240),
    B("DigiAprsUpNum", 1240),
};

// Edition A's first option block holds AutoRepeaterB before kOptionFirstMiddle
// and ends with BookOwnId after it.
constexpr Field kEditionAOptionFirstB[] = {
    B("AutoRepeaterB", 1238),
};
constexpr Field kEditionAOptionFirstEnd[] = {
    B("BookOwnId", 1239),
};
// Edition A's four auto-repeater limits after the example text; an older
// file takes the receive limits of the band in force (the caller's).
constexpr Field kEditionAAutoRepLimits[] = {
    Mhz("AutoRepFreq0", 1237), Mhz("AutoRepFreq1", 1237), Mhz("AutoRepFreq2", 1237),
    Mhz("AutoRepFreq3", 1237),
};
// Edition A's second option block, its APRS settings and its power-on settings.
constexpr Field kEditionAOptionSecond[] = {
    B("CallSignRedDis", 1231), B("MeasurePeriod", 1232, "5"), B("MenuDisWorkContact", 1233),
    B("KeyVoiceSet", 1234), B("DisUnitSet", 1234), B("Knob_Lock", 1234),
    B("Keyboard_Lock", 1234), B("SideKey_Lock", 1234), B("TxLastCallDis", 1234),
    B("ForcedLock", 1235), B("SmsFormat", 1235),
};
constexpr Field kEditionAAprs[] = {
    B("AprsTxSpace"), B("AprsFixTime"), B("AprsTxPower"), B("FixPoinsion"),
    B("LatiDegree"), B("LatiMinInt"), B("LatiMinMark"), B("LatiKind"),
    B("LongtiDegree"), B("LongtiMinInt"), B("LongtiMinMark"), B("LongtiKind"),
    B("DigiUpAttr"), B("DigiAprsSlot"), L("DigiUpId", 3), I2("DigiUpChan0"),
    I2("DigiUpChan1"), I2("DigiUpChan2"), I2("DigiUpChan3"), I2("DigiUpChan4"),
    I2("DigiUpChan5"), I2("DigiUpChan6"), I2("DigiUpChan7"),
};
// What a file without the APRS section holds.
constexpr std::pair<const char*, const char*> kEditionAAprsDefaults[] = {
    {"LatiDegree", "23"}, {"LongtiDegree", "113"}, {"DigiUpId", "1"},
};
constexpr Field kEditionAPowerOn[] = {
    B("StartChUse", 1240), B("StartZone1", 1240), B("StartZone2", 1240),
    B("StartCurChan1", 1240), B("StartCurChan2", 1240), B("LastHeardChanSet", 1242),
};
// clang-format on

// clang-format off
// The signalling records, the alarm and the one-touch keys.
constexpr Field kTone5Head[] = {
    B("UncodeAck"), B("UncodeToneSet"), B("UncodeToneCount"), B("UncodeToneLong"),
};
constexpr Field kTone5Timing[] = {
    B("EncodeDelay"), B("EndTM"), B("LockOutTM"), B("UncodeResetTime"),
    B("FirstDelay"), B("Beep"), B("ANI_InterChar"), B("StopTimeCode"),
    B("StopTime"), B("DecodeTime"), B("FirstDelayAfterStop"),
};
constexpr Field kTone5Decode[] = {
    B("CodeType"), B("UncodeAck"), B("ToneCount"), Z("Tones", 13), Z("ToneShow", 16),
};
constexpr Field kTone5Encode[] = {
    B("CodeType"), B("ToneSet"), B("ToneCount"), B("ToneLong"), Z("Tones", 40), Z("ToneShow", 8),
};
constexpr Field kDtmfTail[] = {
    B("InterCode"), B("GroupCode"), B("UncodeAck"), B("TM"), B("EncodeDelay"), B("DECTM"),
    T("ID", 3), B("Beep"), B("ENDTM"), B("LOCKOUTTM"), B("Speed"), B("PTTID"), B("D_Code"),
};
constexpr Field kTone2Head[] = {
    B("Tone1"), B("Tone2"), B("LongTone"), B("Interval"), B("ResetTime"), B("Beep"),
};
constexpr Field kTone2Code[] = {Hz("FirstTone"), Hz("SecondTone"), Z("ToneShow", 8)};
constexpr Field kAlert[] = {
    B("AnaKind"), B("ToneType"), B("Tone_ID"), B("Time"), B("Tx_Time"), B("Rx_Time"),
    I2("AnaChan"), B("Set"), B("Cycle"), B("DigiKind"), I2("DigiChan"), B("Digi_Time"),
    B("Digi_Tx_Time"), B("Digi_Rx_Time"), B("Digi_Set"), B("Digi_Cycle"), B("AloneTime"),
    B("AloneProTime"), B("AloneAck"), B("DigiAlarmRevEn"), B("CallType"), S4("CallCode"),
};
constexpr Field kOneKey[] = {
    B("Kind"), B("MenuType"), B("CallAttr"), L("CallList", 2), B("CallKind"), B("Content_ID"),
};
constexpr Field kToneTip[] = {L("Freq", 2), L("Time", 2)};

// The sister models' list entries after their index.
constexpr Field kZoneEnd[] = {I2("CurWorkCH"), I2("CurWorkCH_Sub"), Z("ZoneName", 16)};
constexpr Field kScanSet[] = {
    B("ScanSet.Scn_Mode"), B("ScanSet.Scn_PriorityCh"), I2("ScanSet.Scn_PriorityCH1"),
    I2("ScanSet.Scn_PriorityCH2"), B("ScanSet.Scn_RevertCh"), B("ScanSet.Scn_LookBackTimeA"),
    B("ScanSet.Scn_LookBackTimeB"), B("ScanSet.Scn_DropoutDelay"), B("ScanSet.Scn_DwellTime"),
};
constexpr Field kCountedContact[] = {
    B("Call_Type"), S4("Code"), B("Ring"), Z("Name", 16), Z("City", 15),
    Z("CallSign", 8), Z("Prov", 16), Z("Country", 16), Z("Remarks", 16),
};
constexpr Field kFm[] = {B("Scan"), Dec("RxFre", 2, 2)};
constexpr Field kEncryptionKey[] = {L("Code_N", 2), L("Code_E", 2)};
constexpr Field kTone2Decode[] = {
    Hz("FirstTone"), Hz("SecondTone"), B("Decode_ACK"), Z("ToneShow", 16),
};
// clang-format on

// A payload's header: the model word, the band code and the radio version.
constexpr Field kPayloadHeader[] = {{"Model", Form::T, 8, 0, 0, ""},
                                    {"Band", Form::I2, 2, 0, 0, "0"},
                                    {"RadioVersion", Form::T, 4, 0, 0, ""}};

// --- The signalling sections --------------------------------------------------------

// The 5-tone, DTMF and 2-tone sections, which both sister models, edition A
// and Brenlow lay out alike but for the width of the own code and the field
// it fills (Brenlow's six-character "UncodeTones"); each record as the
// reader's resets and the entries leave it.
void ReadSignalling(Walk& w, int ownCodeWidth, Records& out, NotHeld& notHeld,
                    const char* ownCodeKey = "UncodeTones2") {
  w.Part("the 5-tone settings", model::kPartTone5);
  w.Record("Tone5");
  FieldTexts& tone5 = out["Tone5"];
  w.Read(kTone5Head, tone5);
  tone5[ownCodeKey] = w.Text(ownCodeKey, Form::Z, ownCodeWidth);
  w.Read(kTone5Timing, tone5);
  for (int i = 0; i < 16; ++i)
    out[RowName("Tone5.InfoCode", i)] = {
        {"CodeType", "0"}, {"UncodeAck", "0"}, {"ToneCount", "0"}, {"Tones", ""}, {"ToneShow", ""}};
  List(w, "Tone5.InfoCode", 1, 16, [&] {
    const int index = w.Index("a 5-tone decode code", Form::B, 1, 1, 16);
    if (index >= 0) w.Read(kTone5Decode, out[RowName("Tone5.InfoCode", index - 1)]);
  });

  w.Part("the 5-tone codes", model::kPartTone5);
  for (const char* name : {"Tone5.InfoStart", "Tone5.InfoEnd"}) {
    w.Record(name);
    FieldTexts& code = out[name];
    code = {{"ID", "0"},       {"Valid", "0"}, {"CodeType", "0"}, {"ToneSet", "0"},
            {"ToneLong", "0"}, {"Tones", ""},  {"ToneShow", ""}};
    const int64_t count = w.FieldNumber("ToneCount", Form::B);
    code["ToneCount"] = N(count);
    notHeld[name] = {"ID", "Valid", "CodeType", "ToneShow"};
    if (count != 0) {
      code["Tones"] = w.Text("Tones", Form::Z, 40);
      code["ToneSet"] = N(w.FieldNumber("ToneSet", Form::B));
      code["ToneLong"] = N(w.FieldNumber("ToneLong", Form::B));
    } else {
      notHeld[name].insert({"Tones", "ToneSet", "ToneLong"});
    }
  }
  for (int i = 0; i < 100; ++i)
    out[RowName("Tone5.Info", i)] = {{"ID", N(i + 1)}, {"Valid", "0"},     {"CodeType", "0"},
                                     {"ToneSet", "0"}, {"ToneCount", "0"}, {"ToneLong", "70"},
                                     {"Tones", ""},    {"ToneShow", ""}};
  List(w, "Tone5.Info", 1, 100, [&] {
    const int index = w.Index("a 5-tone encode code", Form::B, 1, 1, 100);
    if (index < 0) return;
    FieldTexts& code = out[RowName("Tone5.Info", index - 1)];
    code["Valid"] = "1";
    w.Read(kTone5Encode, code);
  });
  // The user's tone table is not in the file.
  FieldTexts& defined = out["Tone5.DefineTS"];
  for (int i = 0; i < 16; ++i) {
    defined[RowName("Code", i)] = "0";
    notHeld["Tone5.DefineTS"].insert(RowName("Code", i));
  }

  w.Part("the DTMF settings", model::kPartDtmf);
  for (int i = 0; i < 16; ++i) {
    out[RowName("DTMF.EncInfo", i)] = {{"Length", "0"}, {"Code", ""}};
    notHeld[RowName("DTMF.EncInfo", i)] = {"Length", "Code"};
  }
  List(w, "DTMF.EncInfo", 1, 16, [&] {
    const int index = w.Index("a DTMF code", Form::B, 1, 0, 15);
    if (index < 0) return;
    FieldTexts& code = out[RowName("DTMF.EncInfo", index)];
    notHeld.erase(RowName("DTMF.EncInfo", index));
    code["Length"] = N(w.FieldNumber("Length", Form::B));
    code["Code"] = w.Text("Code", Form::Z, 16);
  });
  for (const char* name : {"DTMF.EncStart", "DTMF.EncEnd", "DTMF.Kill", "DTMF.Stun"}) {
    w.Record(name);
    const int64_t length = w.FieldNumber("Length", Form::B);
    out[name] = {{"Length", N(length)},
                 {"Code", length != 0 ? w.Text("Code", Form::Z, 16) : std::string()}};
    if (length == 0) notHeld[name] = {"Code"};
  }
  w.Record("DTMF");
  w.Read(kDtmfTail, out["DTMF"]);

  w.Part("the 2-tone settings", model::kPartTone2);
  w.Record("Tone2");
  FieldTexts& tone2 = out["Tone2"];
  tone2 = {{"Decode_FirstTone", "0"},
           {"Decode_SecondTone", "0"},
           {"Decode_ACK", "0"},
           {"DecodeType", "0"}};
  notHeld["Tone2"] = {"Decode_FirstTone", "Decode_SecondTone", "Decode_ACK", "DecodeType"};
  w.Read(kTone2Head, tone2);
  for (int i = 0; i < 24; ++i)
    out[RowName("Tone2.Inf", i)] = {{"ID", N(i + 1)},
                                    {"Valid", "0"},
                                    {"FirstTone", "0"},
                                    {"SecondTone", "0"},
                                    {"ToneShow", ""}};
  List(w, "Tone2.Inf", 1, 24, [&] {
    const int index = w.Index("a 2-tone code", Form::B, 1, 1, 24);
    if (index < 0) return;
    FieldTexts& code = out[RowName("Tone2.Inf", index - 1)];
    code["Valid"] = "1";
    w.Read(kTone2Code, code);
  });
}

// The alarm and the one-touch settings, after the first option block.
void ReadAlarmAndKeys(Walk& w, Records& out, NotHeld& notHeld) {
  w.Part("the alarm settings", model::kPartAlarm);
  w.Record("Alert");
  w.Read(kAlert, out["Alert"]);
  w.Part("the one-touch settings", model::kPartOneTouch);
  for (int i = 0; i < 4; ++i) {
    w.Record("OneKey.Q_Call");
    const int64_t kind = w.FieldNumber("Kind", Form::B);
    out[RowName("OneKey.Q_Call", i)] = {
        {"Kind", N(kind)}, {"Call_ID", kind != 0 ? N(w.FieldNumber("Call_ID", Form::I2, 2)) : "0"}};
    if (kind == 0) notHeld[RowName("OneKey.Q_Call", i)] = {"Call_ID"};
  }
  for (int i = 0; i < 32; ++i)
    out[RowName("OneKey.S_Content", i)] = {{"Valid", "0"}, {"ID", N(i + 1)}, {"Content", ""}};
  List(w, "OneKey.S_Content", 1, 32, [&] {
    const int index = w.Index("a status text", Form::B, 1, 0, 31);
    if (index < 0) return;
    FieldTexts& text = out[RowName("OneKey.S_Content", index)];
    text["Valid"] = "1";
    text["Content"] = w.Text("Content", Form::Z, 32);
  });
  for (int i = 0; i < 18; ++i)
    out[RowName("OneKey.OneKeys", i)] = {{"Kind", "1"},     {"MenuType", N(i % 13 + 1)},
                                         {"CallAttr", "1"}, {"CallList", "0"},
                                         {"CallKind", "0"}, {"Content_ID", "0"}};
  List(w, "OneKey.OneKeys", 1, 18, [&] {
    const int index = w.Index("a one-touch key", Form::B, 1, 0, 17);
    if (index >= 0) w.Read(kOneKey, out[RowName("OneKey.OneKeys", index)]);
  });
}

// --- Packed contacts ------------------------------------------------------------------

// A packed stream: its length (3 bytes), which counts one byte after the last
// record, then the records, each in the row its number names.
void PackedContacts(Walk& w, const char* list, Rows& rows, int capacity) {
  w.Record(list);
  if (w.Writing()) {
    const QByteArray stream = PackContacts(w, list, capacity);
    const int64_t bytes = stream.isEmpty() ? 0 : stream.size() + 1;
    const int64_t length = w.Picker()->StreamLength(
        w.Asked(Role::kField, "length", Form::L, 3, 0, 0, 16777215), bytes);
    w.Take(3);
    w.Put(3, static_cast<uint64_t>(length));
    const int start = w.At();
    w.Append(stream);
    if (bytes > 0) w.Append(QByteArray(1, '\0'));
    // What the file holds is read back as a reader reads it.
    Walk r(w.Bytes(), w.Version(), start - 3);
    PackedContacts(r, list, rows, capacity);
    return;
  }
  const int length = static_cast<int>(w.Unsigned(3));
  const int start = w.At();
  const int last = start + length - 1;
  int p = start;
  for (int n = 0; n < capacity && !w.Failed(); ++n) {
    std::optional<FieldTexts> record = PackedContact(w, p);
    if (!record) {
      w.Fail("a packed contact runs past the payload's end");
      break;
    }
    if (p > last) break;
    const int id = std::stoi((*record)["ID"]);
    if (id < 1 || id > capacity) {
      w.Fail("a packed contact's index " + N(id) + " is outside 1 to " + N(capacity));
      break;
    }
    rows[id - 1] = std::move(*record);
    if (p == last) break;
  }
  w.Take(length);
}

// --- A sister file's lists ------------------------------------------------------------

// A list of entries with a one-byte count and index in 0 to last: each entry
// starts a row from `reset` (the row's number and use) and reads on.
template <typename Entry>
void Entries(Walk& w, Rows& rows, const char* list, const char* table, int last, bool idPlusOne,
             const Entry& entry) {
  List(w, list, 1, last + 1, [&] {
    const int index = w.Index(table, Form::B, 1, 0, last);
    if (index < 0) return;
    FieldTexts& row = rows[index];
    row = {{"ID", N(idPlusOne ? index + 1 : index)}, {"Valid", "1"}};
    entry(row);
  });
}

// How a model's version lays out its lists: the width of a radio ID's name,
// whether the contacts are a packed stream, and the version above which the
// friend marks follow the DMR ID list.
struct ListRules {
  int nameMax;
  bool contactsPacked;
  int friendsAbove;
};

void ReadLists(Walk& w, const ListRules& rules, FileFields& out) {
  w.Part("the radio IDs", model::kPartRadioIds);
  const int nameMax = rules.nameMax;
  Entries(w, out.lists["Person"], "Person", "a radio ID", 249, true, [&](FieldTexts& id) {
    id["CC"] = "0";
    id["Code"] = N(w.FieldNumber("Code", Form::L, 3));
    id["Name"] = w.Text("Name", Form::Z, nameMax);
  });
  w.Part("the zones", model::kPartZones);
  Entries(w, out.lists["Zones"], "Zones", "a zone", 249, true, [&](FieldTexts& zone) {
    const int count = w.Members("a zone", 1, 250);
    if (count < 0) return;
    zone["CHs"] = N(count);
    for (int i = 0; i < count; ++i)
      zone[RowName("CH_Index", i)] = N(w.FieldNumber("CH_Index", Form::I2, 2));
    w.Read(kZoneEnd, zone);
  });
  w.Part("the scan lists", model::kPartScanLists);
  Entries(w, out.lists["Scans"], "Scans", "a scan list", 249, true, [&](FieldTexts& scan) {
    scan["Name"] = w.Text("Name", Form::Z, 16);
    w.Read(kScanSet, scan);
    const int count = w.Members("a scan list", 1, 50);
    if (count < 0) return;
    scan["CHs"] = N(count);
    for (int i = 0; i < count; ++i) {
      scan[RowName("Zone_Index", i)] = N(w.FieldNumber("Zone_Index", Form::B));
      scan[RowName("CH_Index", i)] = N(w.FieldNumber("CH_Index", Form::I2, 2));
    }
  });
  w.Part("the address book", model::kPartAddressBook);
  Entries(w, out.lists["CBs"], "CBs", "an address-book entry", 127, true, [&](FieldTexts& entry) {
    const int64_t length = w.FieldNumber("Num", Form::B);
    entry["Num"] = N(length);
    // The number is Num bytes; a number of length 0 is one byte (a 0 byte
    // for an empty number, which a reader takes as it is).
    entry["CallID"] =
        w.Text("CallID", Form::T, static_cast<int>(std::max<int64_t>(length, 1))).substr(0, 14);
    entry["CBName"] = w.Text("CBName", Form::Z, 15);
  });
  w.Part("the contacts", model::kPartContacts);
  Rows& contacts = out.lists["Contacts"];
  if (rules.contactsPacked) {
    PackedContacts(w, "Contacts", contacts, 10000);
  } else {
    List(w, "Contacts", 2, 10000, [&] {
      const int index = w.Index("a contact", Form::I2, 2, 0, 9999);
      if (index < 0) return;
      FieldTexts& c = contacts[index];
      c = {{"ID", N(index + 1)}, {"Valid", "1"}, {"MyFriend", "0"}};
      w.Read(kCountedContact, c);
    });
  }
  w.Part("the DMR ID list", model::kPartDmrIds);
  Rows& ids = out.lists["RX_Contacts"];
  PackedContacts(w, "RX_Contacts", ids, 160000);
  if (w.Above(rules.friendsAbove))
    List(w, "MyFriend", 2, 160000, [&] {
      const int index = w.Index("a friend", Form::L, 3, 0, 159999);
      if (index < 0) return;
      if (const auto at = ids.find(index); at != ids.end()) at->second["MyFriend"] = "1";
    });
  w.Part("the preset messages", model::kPartPresetMessages);
  Entries(w, out.lists["PreSMSs"], "PreSMSs", "a preset message", 99, true,
          [&](FieldTexts& m) { m["Context"] = w.Text("Context", Form::Z, 200); });
  w.Part("the FM channels", model::kPartFmChannels);
  Entries(w, out.lists["FMDadas"], "FMDadas", "an FM channel", 100, true,
          [&](FieldTexts& fm) { w.Read(kFm, fm); });
  w.Part("the group lists", model::kPartGroupLists);
  Entries(w, out.lists["GCall_List"], "GCall_List", "a group list", 249, true,
          [&](FieldTexts& list) {
            list["G_Name"] = w.Text("G_Name", Form::Z, 35);
            const int count = w.Members("a group list", 1, 64);
            if (count < 0) return;
            list["G_Count"] = N(count);
            for (int i = 0; i < count; ++i)
              list[RowName("ContactID", i)] = N(w.FieldNumber("ContactID", Form::L, 2));
          });
  w.Part("the encryption keys", model::kPartEncryptionKeys);
  Rows& keys = out.lists["EMG_Codes"];
  for (int i = 0; i < 32; ++i) keys[i] = {{"Code_N", "65535"}, {"Code_E", "65535"}};
  List(w, "EMG_Codes", 1, 32, [&] {
    const int index = w.Index("an encryption key", Form::B, 1, 0, 31);
    if (index >= 0) w.Read(kEncryptionKey, keys[index]);
  });
  w.Part("the auto-repeater offsets", model::kPartAutoRepOffsets);
  Rows& offsets = out.lists["AutoRepFreqs"];
  for (int i = 0; i < 250; ++i) offsets[i] = {{"Value", "0"}};
  List(w, "AutoRepFreqs", 1, 250, [&] {
    const int index = w.Index("an auto-repeater offset", Form::B, 1, 0, 249);
    if (index >= 0) offsets[index]["Value"] = w.Value(Dec("Value", 3, 5));
  });
  w.Part("the 2-tone decodes", model::kPartTone2Decodes);
  // Numbered from 0, unlike the other lists.
  Entries(w, out.lists["Tone2_Decodes"], "Tone2_Decodes", "a 2-tone decode", 15, false,
          [&](FieldTexts& d) { w.Read(kTone2Decode, d); });
}

// The prompt tones and the example text.
void ReadPromptTones(Walk& w, Records& out) {
  w.Part("the prompt tones", model::kPartPromptTones);
  for (const char* group : {"ToneTip.S", "ToneTip.E", "ToneTip.O"})
    for (int i = 0; i < 5; ++i) {
      w.Record(group);
      w.Read(kToneTip, out[RowName(group, i)]);
    }
  w.Part("the example text");
  w.Record("GpsExampleText");
  out["GpsExampleText"]["GpsExampleText"] = w.Text("GpsExampleText", Form::Z, 32);
}

// A roaming channel after its index; a roaming zone after its index.
constexpr Field kRoamingChannel[] = {
    Mhz("RX_Freq", 0, "0"), Mhz("TX_Freq", 0, "0"), B("CC", 1233, "16"),
    B("Slot", 1233, "2"),   Z("WCName", 16, 1235),
};

// The sister model's walk, reading or writing.
void WalkSister(Walk& w, bool corvel, FileFields& out) {
  FieldTexts header;
  w.Record("Header");
  w.Read(kPayloadHeader, header);
  w.Part("the contacts' form");
  const bool contactsPacked =
      !corvel || !w.Above(1252) || w.FieldNumber("ContactsPacked", Form::B) == 1;
  ReadSignalling(w, corvel && w.Above(1238) ? 7 : 6, out.settings, out.notHeld);

  w.Part("the first option block");
  w.Record("Option");
  w.Read(kOptionFirst, out.option);
  w.Read(kOptionFirstMiddle, out.option);
  w.Read(kSisterOptionFirstEnd, out.option);
  w.Read(corvel ? std::span<const Field>(kCorvelOptionFlags) : kPallaxOptionFlags, out.option);
  ReadAlarmAndKeys(w, out.settings, out.notHeld);

  w.Part("the channels", model::kPartChannels);
  List(w, "Channel", 2, 4002, [&] {
    const int index = w.Index("a channel", Form::I2, 2, 0, 4001);
    if (index < 0) return;
    FieldTexts& ch = out.channels[index];
    ch = {{"Valid", "1"}};
    w.Read(kSisterChannel, ch);
    w.Read(corvel ? std::span<const Field>(kCorvelChannelEnd) : kPallaxChannelEnd, ch);
    // A report flag above 1 is kept as 1.
    if (corvel && w.Above(1241) && std::stoi(ch["DigiAprsUpDate"]) > 1) ch["DigiAprsUpDate"] = "1";
  });
  ReadLists(w, {corvel && w.Above(1254) ? 26 : 16, contactsPacked, 1235}, out);
  ReadPromptTones(w, out.settings);

  w.Part("the APRS settings", model::kPartAprs);
  w.Record("APRS");
  w.Read(kSisterAprs, out.aprs);
  w.Read(kSisterAprsPower, out.aprs);
  w.Part("the roaming channels");
  if (w.Above(1232))
    List(w, "Wander_CH", 2, 250, [&w] {
      if (w.Index("a roaming channel", Form::I2, 2, 0, 249) < 0) return;
      FieldTexts channel;
      w.Read(kRoamingChannel, channel);
    });
  if (corvel && w.Above(1247)) {
    w.Part("the roaming zones");
    List(w, "RomaZone", 2, 64, [&w] {
      if (w.Index("a roaming zone", Form::I2, 2, 0, 63) < 0) return;
      w.Text("Name", Form::Z, 16);
      const int count = w.Members("a roaming zone", 1, 64);
      for (int i = 0; i < count; ++i) w.FieldNumber("RomaCH_Index", Form::B);
    });
  }
  if (corvel) {
    w.Part("the APRS digital settings", model::kPartAprs);
    w.Record("APRS");
    w.Read(kCorvelAprsDigital, out.aprs);
  }
  w.Part("the second option block");
  w.Record("Option");
  w.Read(corvel ? std::span<const Field>(kCorvelOptionSecond) : kPallaxOptionSecond, out.option);

  SplitBits(out.option, {{"ForcedLock", "OptionBitsA", 0, 1},
                         {"CallSignRedDis", "OptionBitsA", 1, 1},
                         {"DisUnitSet", "OptionBitsA", 2, 1},
                         {"Knob_Lock", "OptionBitsA", 3, 1},
                         {"Keyboard_Lock", "OptionBitsA", 4, 1},
                         {"SideKey_Lock", "OptionBitsA", 5, 1},
                         {"TxLastCallDis", "OptionBitsB", 0, 1},
                         {"SmsFormat", "OptionBitsB", 1, 1},
                         {"KeyVoiceSet", "OptionBitsB", 4, 4}});
  // Bits 6 and 7 of the first flag byte: two switches of Corvel's, the
  // auto-repeater's second setting of Pallax's.
  if (corvel)
    SplitBits(out.option,
              {{"WorkCharDisColour", "OptionBitsA", 6, 1}, {"WorkBackPic", "OptionBitsA", 7, 1}});
  else
    SplitBits(out.option, {{"AutoRepeaterB", "OptionBitsA", 6, 2}});
  out.option.erase("OptionBitsA");
  out.option.erase("OptionBitsB");
}

// The first option block of edition A and Brenlow: the shared fields, with
// the edition's own between AutoRepeater and DigiMoni and at the end.
void ReadOptionFirst(Walk& w, FileFields& out, std::span<const Field> afterAutoRepeater,
                     std::span<const Field> end) {
  w.Part("the first option block");
  w.Record("Option");
  w.Read(kOptionFirst, out.option);
  w.Read(afterAutoRepeater, out.option);
  w.Read(kOptionFirstMiddle, out.option);
  w.Read(end, out.option);
}

// The channel entries of edition A and Brenlow: the sister's entry up to
// R2ToneDecGroup, then the edition's own fields (`rest`).
template <typename Rest>
void ReadChannels(Walk& w, FileFields& out, const Rest& rest) {
  w.Part("the channels", model::kPartChannels);
  List(w, "Channel", 2, 4002, [&] {
    const int index = w.Index("a channel", Form::I2, 2, 0, 4001);
    if (index < 0) return;
    FieldTexts& ch = out.channels[index];
    ch = {{"Valid", "1"}};
    w.Read(std::span<const Field>(kSisterChannel).first(std::size(kSisterChannel) - 1), ch);
    rest(ch);
  });
}

// What follows the channels in edition A's and Brenlow's payloads up to the
// second option block: the lists, the prompt tones and example text, and the
// auto-repeater limits (`limits`, by the edition's version rule).
void ReadListsToLimits(Walk& w, const ListRules& rules, std::span<const Field> limits,
                       FileFields& out) {
  ReadLists(w, rules, out);
  ReadPromptTones(w, out.settings);
  w.Part("the auto-repeater limits");
  w.Record("Option");
  w.Read(limits, out.option);
}

// Edition A's APRS settings, which Brenlow's payload holds alike, from the
// version after `above`; an older file gives their defaults.
void ReadAprs(Walk& w, int above, FieldTexts& aprs) {
  w.Part("the APRS settings", model::kPartAprs);
  w.Record("APRS");
  if (w.Above(above)) {
    w.Read(kEditionAAprs, aprs);
    return;
  }
  for (const Field& f : kEditionAAprs) aprs[f.key] = f.absent;
  for (const auto& [key, value] : kEditionAAprsDefaults) aprs[key] = value;
  for (int i = 0; i < 8; ++i) aprs["DigiUpChan" + std::to_string(i)] = "4002";
}

// Edition A's walk, reading or writing.
void WalkEditionA(Walk& w, FileFields& out) {
  FieldTexts header;
  w.Record("Header");
  w.Read(kPayloadHeader, header);
  // Older files have no packing flag: their contacts are packed.
  w.Part("the contacts' form");
  const bool contactsPacked = !w.Above(1241) || w.FieldNumber("ContactsPacked", Form::B) == 1;
  ReadSignalling(w, w.Above(1234) ? 7 : 6, out.settings, out.notHeld);
  ReadOptionFirst(w, out, kEditionAOptionFirstB, kEditionAOptionFirstEnd);
  ReadAlarmAndKeys(w, out.settings, out.notHeld);
  ReadChannels(w, out, [&w](FieldTexts& ch) { w.Read(kEditionAChannelEnd, ch); });
  ReadListsToLimits(w, {16, contactsPacked, 1233}, kEditionAAutoRepLimits, out);
  w.Part("the second option block");
  w.Read(kEditionAOptionSecond, out.option);
  ReadAprs(w, 1240, out.aprs);
  w.Part("the power-on settings");
  w.Record("Option");
  w.Read(kEditionAPowerOn, out.option);
}

// --- Brenlow's payload --------------------------------------------------------------

// clang-format off
// Brenlow's payload is edition A's newest, with its own version rules and the
// sections below. The first option block holds AutoRepeaterB from 1241 and
// no BookOwnId, which is a power-on setting.
constexpr Field kBrenlowOptionFirstB[] = {
    B("AutoRepeaterB", 1240),
};
// A channel entry: the sister's up to R2ToneDecGroup, the own IDs and the
// eight scan-list positions, then these.
constexpr Field kBrenlowChannelOwnIds[] = {
    B("DtmfOwnId", 1232), B("R5toneOwnId", 1232),
};
constexpr Field kBrenlowChannelEnd[] = {
    B("link_measure", 1234), B("simplex", 1236), B("DigiAprsUpDate", 1242),
    B("DigiAprsUpNum", 1242),
};
constexpr Field kBrenlowAutoRepLimits[] = {
    Mhz("AutoRepFreq0", 1239), Mhz("AutoRepFreq1", 1239), Mhz("AutoRepFreq2", 1239),
    Mhz("AutoRepFreq3", 1239),
};
// The second option block: its first six bytes, the lock byte and the two
// settings after it (from 1238), then its last two.
constexpr Field kBrenlowOptionSecondHead[] = {
    B("CallSignRedDis", 1231), B("SimpRepter", 1232), B("MeasurePeriod", 1232, "5"),
    B("SimpRepterVoiceEn", 1233), B("MenuDisWorkContact", 1233), B("KeyVoiceSet", 1234),
};
constexpr Field kBrenlowLockByte[] = {
    B("LockBits", 1237), B("TxLastCallDis", 1237), B("SmsFormat", 1237),
};
constexpr Field kBrenlowOptionSecondTail[] = {
    B("SimpRepterSlot", 1235), B("DisUnitSet", 1238),
};
// An own-ID entry after its index; a 5-tone one's code is read first, six
// characters wide up to 1234 and seven after.
constexpr Field kBrenlowDtmfOwnId[] = {
    Z("Code", 3), B("UncodeAck"), Z("Name", 16),
};
constexpr Field kBrenlowTone5OwnIdAfterCode[] = {
    B("ToneSet"), B("ToneLong"), B("UncodeAck"), Z("Name", 16),
};
constexpr Field kBrenlowPowerOn[] = {
    B("BookOwnId", 1241), B("StartChUse", 1241), B("StartZone1", 1241), B("StartZone2", 1241),
    B("StartCurChan1", 1241), B("StartCurChan2", 1241), B("LastHeardChanSet", 1242),
    B("RxBKLightDelay", 1243),
};
// clang-format on

// Files from 1235 to 1237 hold three lock switches as bytes of their own,
// which make the lock byte as bits 0, 1 and 3; a sum beyond a byte fails the
// file. A writing walk keeps the sum within a byte: each switch at most what
// the ones before leave.
void ReadSeparateLockBytes(Walk& w, FieldTexts& option) {
  const int64_t knob = w.Number(Role::kField, "Knob_Lock", Form::B, 1, 0, 0, 255);
  const int64_t keypad =
      w.Number(Role::kField, "Keyboard_Lock", Form::B, 1, 0, 0, (255 - knob) / 2);
  const int64_t sideKey = w.Number(Role::kField, "SideKey_Lock", Form::B, 1, 0, 0,
                                   std::max<int64_t>(0, 255 - knob - 2 * keypad) / 8);
  const int64_t bits = knob + 2 * keypad + 8 * sideKey;
  if (bits > 255)
    w.Fail("the lock switches " + N(knob) + ", " + N(keypad) + ", " + N(sideKey) +
           " make a lock byte of " + N(bits));
  option["LockBits"] = N(bits);
  option["TxLastCallDis"] = "0";
  option["SmsFormat"] = "0";
}

// An own-ID list from 1233 on: a count, then entries by index (0 to 249) in
// any order, a later entry of an index in place of the earlier one. A file
// that does not hold the lists leaves no entry in use.
template <typename Entry>
void OwnIds(Walk& w, Rows& rows, const char* list, const char* table, const Entry& entry) {
  if (!w.Above(1232)) return;
  List(w, list, 1, 250, [&] {
    const int index = w.Index(table, Form::B, 1, 0, 249);
    if (index < 0) return;
    FieldTexts& row = rows[index];
    row = {{"Valid", "1"}};
    entry(row);
  });
}

// Brenlow's walk, reading or writing.
void WalkBrenlow(Walk& w, FileFields& out) {
  FieldTexts header;
  w.Record("Header");
  w.Read(kPayloadHeader, header);
  // No packing flag: the contacts are always packed. The own code is the
  // six-character one in every version.
  ReadSignalling(w, 6, out.settings, out.notHeld, "UncodeTones");
  ReadOptionFirst(w, out, kBrenlowOptionFirstB, {});
  ReadAlarmAndKeys(w, out.settings, out.notHeld);
  ReadChannels(w, out, [&w](FieldTexts& ch) {
    w.Read(kBrenlowChannelOwnIds, ch);
    // An older file's channel is in its one scan list (ScanList, 255 none)
    // and no other.
    for (int k = 0; k < 8; ++k) {
      std::string& position = ch[RowName("ChannelScanListSet", k)];
      if (w.Above(1232))
        position = N(w.FieldNumber("ChannelScanListSet", Form::B));
      else
        position = k == 0 ? ch["ScanList"] : "255";
    }
    w.Read(kBrenlowChannelEnd, ch);
  });
  ReadListsToLimits(w, {16, true, 1233}, kBrenlowAutoRepLimits, out);
  w.Part("the second option block");
  w.Read(kBrenlowOptionSecondHead, out.option);
  if (w.Above(1234) && !w.Above(1237))
    ReadSeparateLockBytes(w, out.option);
  else
    w.Read(kBrenlowLockByte, out.option);
  w.Read(kBrenlowOptionSecondTail, out.option);

  w.Part("the DTMF own IDs", model::kPartDtmfOwnIds);
  OwnIds(w, out.lists["DTMFOwnIds"], "DTMFOwnIds", "a DTMF own ID",
         [&w](FieldTexts& id) { w.Read(kBrenlowDtmfOwnId, id); });
  w.Part("the 5-tone own IDs", model::kPartTone5OwnIds);
  OwnIds(w, out.lists["Tone5OwnIds"], "Tone5OwnIds", "a 5-tone own ID", [&w](FieldTexts& id) {
    id["Code"] = w.Text("Code", Form::Z, w.Above(1234) ? 7 : 6);
    w.Read(kBrenlowTone5OwnIdAfterCode, id);
  });
  w.Part("the power-on settings");
  w.Record("Option");
  w.Read(kBrenlowPowerOn, out.option);
  ReadAprs(w, 1242, out.aprs);
}

// The walk ended: a payload left over after the last section fails it.
void EndOfPayload(Walk& w, FileFields& out) {
  if (!w.Failed() && w.At() != w.Bytes().size())
    w.Fail("the sections end at byte " + std::to_string(w.At()) + " of " +
           std::to_string(w.Bytes().size()));
  out.failure = w.Failure();
}

// The container of a payload.
QByteArray Framed(int version, const QByteArray& payload) {
  const QByteArray tag = QByteArray("V") + QByteArray::number(version).rightJustified(4, '0');
  QByteArray file = tag;
  for (int i = 0; i < 4; ++i)
    file += static_cast<char>((static_cast<uint32_t>(payload.size()) >> (8 * i)) & 0xFF);
  return file + payload + tag;
}

}  // namespace

std::optional<Container> ReadContainer(const QByteArray& file) {
  if (file.size() < 9 || file[0] != 'V') return std::nullopt;
  int version = 0;
  for (int i = 1; i < 5; ++i) {
    if (file[i] < '0' || file[i] > '9') return std::nullopt;
    version = version * 10 + (file[i] - '0');
  }
  uint32_t length = 0;
  for (int i = 8; i >= 5; --i) length = length << 8 | static_cast<uint8_t>(file[i]);
  if (length > static_cast<uint32_t>(file.size() - 9)) return std::nullopt;
  return Container{version, file.mid(9, static_cast<qsizetype>(length))};
}

namespace {

// A payload of one form (`form`, as Remembered keeps it) read whole by its
// walk, `walk(w, out)`.
template <typename WalkOf>
const FileFields& WalkedWhole(int form, const Container& file, const WalkOf& walk) {
  return Remembered(form, file.payload, file.version, [&file, &walk] {
    FileFields out;
    Walk w(file.payload, file.version);
    walk(w, out);
    EndOfPayload(w, out);
    return out;
  });
}

// A file in the container whose payload the walk lays out with the chooser's values.
template <typename WalkOf>
QByteArray WrittenFile(int version, Chooser& chooser, const WalkOf& walk) {
  FileFields out;
  Walk w(chooser, version);
  walk(w, out);
  return Framed(version, w.Bytes());
}

}  // namespace

const FileFields& SisterFileFields(const Container& file, bool corvel) {
  return WalkedWhole(corvel ? 1 : 2, file,
                     [corvel](Walk& w, FileFields& out) { WalkSister(w, corvel, out); });
}

const FileFields& BrenlowFileFields(const Container& file) {
  return WalkedWhole(5, file, &WalkBrenlow);
}

const FileFields& EditionAFileFields(const Container& file) {
  return WalkedWhole(3, file, &WalkEditionA);
}

QByteArray WriteSisterFile(bool corvel, int version, Chooser& chooser) {
  return WrittenFile(version, chooser,
                     [corvel](Walk& w, FileFields& out) { WalkSister(w, corvel, out); });
}

QByteArray WriteBrenlowFile(int version, Chooser& chooser) {
  return WrittenFile(version, chooser, &WalkBrenlow);
}

QByteArray WriteEditionAFile(int version, Chooser& chooser) {
  return WrittenFile(version, chooser, &WalkEditionA);
}

}  // namespace fuzz::layouts
