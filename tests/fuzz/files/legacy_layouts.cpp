// Edition A's and Brenlow's legacy files read and written by the check's own
// tables: each record's fields at their offsets, the settings, the packed
// streams, and a file laid out from chosen values.
#include <QByteArray>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "fuzz/files/file_layouts.h"
#include "fuzz/files/layout_walk.h"

namespace fuzz::layouts {

namespace {

// --- Edition A's legacy file --------------------------------------------------------

// A record's field in the legacy file: its key, its offset in the record and
// how it is stored: i16, i32 (signed, little-endian), u8, f32, f64, a text of
// `width` bytes (up to its first 0 byte), a text of `width` bytes cleaned
// (blanks at its end removed first, then cut before its first 0 byte, so that
// blanks before a 0 byte stay) or `width` bytes in hexadecimal.
// `count` elements of i16 or i32 follow one another as "Key[i]", the first
// `countKey` of them taken.
enum class Stored : uint8_t { I16, I32, U8, F32, F64, Text, CleanText, Bytes };
struct At {
  const char* key;
  int offset;
  Stored form;
  int width = 0;
  int count = 1;
  const char* countKey = nullptr;
};

// clang-format off
constexpr At kLegacyChannel[] = {
    {"ID", 0, Stored::I16}, {"Valid", 2, Stored::I16}, {"RX_Fre", 4, Stored::F64},
    {"Dup", 12, Stored::I16}, {"Offset_Fre", 14, Stored::F64}, {"Type", 22, Stored::I16},
    {"Power", 24, Stored::I16}, {"WN", 26, Stored::I16}, {"Invert", 28, Stored::I16},
    {"OVIE", 30, Stored::I16}, {"OacsuSet", 32, Stored::I16}, {"TalkAround", 34, Stored::I16},
    {"Dec_Type", 36, Stored::I16}, {"Dec_CTCSS", 38, Stored::I16}, {"Dec_DCS", 40, Stored::I16},
    {"Enc_Type", 42, Stored::I16}, {"Enc_CTCSS", 44, Stored::I16}, {"Enc_DCS", 46, Stored::I16},
    {"Define_CTCSS", 48, Stored::I16}, {"Call_ID", 50, Stored::I32}, {"Own_ID", 54, Stored::I16},
    {"Ptt_ID", 56, Stored::I16}, {"RepLock", 58, Stored::I16}, {"SQLCON", 60, Stored::I16},
    {"ScanList", 62, Stored::I16}, {"GroupID", 64, Stored::I16}, {"RPGA", 66, Stored::I16},
    {"RPGRCODE_2T", 68, Stored::I16}, {"RPGRCODE_5T", 70, Stored::I16},
    {"DTMFCode", 72, Stored::I16}, {"CC", 74, Stored::I16}, {"Slot", 76, Stored::I16},
    {"TDMA", 78, Stored::I16}, {"TRUNK", 80, Stored::I16}, {"BS_Mode", 82, Stored::I16},
    {"EMG_Key", 84, Stored::I16}, {"Alone", 86, Stored::I16}, {"EMG_Kind", 90, Stored::I16},
    {"Name", 92, Stored::Text, 16}, {"R2ToneDecGroup", 114, Stored::I16},
};
// Edition A's channel ends with these; Brenlow's holds its own IDs and
// scan-list set first and these after them.
constexpr At kLegacyChannelEndA[] = {
    {"link_measure", 116, Stored::U8}, {"simplex", 117, Stored::U8},
    {"DigiAprsUpDate", 118, Stored::U8}, {"DigiAprsUpNum", 119, Stored::U8},
};
constexpr At kLegacyChannelEndB[] = {
    {"DtmfOwnId", 116, Stored::U8}, {"R5toneOwnId", 117, Stored::U8},
    {"ChannelScanListSet[0]", 118, Stored::U8}, {"ChannelScanListSet[1]", 119, Stored::U8},
    {"ChannelScanListSet[2]", 120, Stored::U8}, {"ChannelScanListSet[3]", 121, Stored::U8},
    {"ChannelScanListSet[4]", 122, Stored::U8}, {"ChannelScanListSet[5]", 123, Stored::U8},
    {"ChannelScanListSet[6]", 124, Stored::U8}, {"ChannelScanListSet[7]", 125, Stored::U8},
    {"link_measure", 126, Stored::U8}, {"simplex", 127, Stored::U8},
    {"DigiAprsUpDate", 128, Stored::U8}, {"DigiAprsUpNum", 129, Stored::U8},
};
constexpr At kLegacyRadioId[] = {
    {"ID", 0, Stored::I16}, {"Valid", 2, Stored::I16}, {"Code", 4, Stored::I32},
    {"CC", 8, Stored::I16}, {"Name", 10, Stored::Text, 16},
};
constexpr At kLegacyZone[] = {
    {"ID", 0, Stored::I16}, {"Valid", 2, Stored::I16}, {"CHs", 4, Stored::I16},
    {"CH_Index", 6, Stored::I16, 0, 250, "CHs"}, {"CurWorkCH", 506, Stored::I16},
    {"CurWorkCH_Sub", 508, Stored::I16}, {"ZoneName", 520, Stored::Text, 16},
};
constexpr At kLegacyScan[] = {
    {"ID", 0, Stored::I16}, {"Valid", 2, Stored::I16}, {"Name", 4, Stored::Text, 16},
    {"ScanSet.Scn_Mode", 21, Stored::U8}, {"ScanSet.Scn_PriorityCh", 22, Stored::U8},
    {"ScanSet.Scn_PriorityCH1", 23, Stored::I16}, {"ScanSet.Scn_PriorityCH2", 25, Stored::I16},
    {"ScanSet.Scn_RevertCh", 27, Stored::U8}, {"ScanSet.Scn_LookBackTimeA", 28, Stored::U8},
    {"ScanSet.Scn_LookBackTimeB", 29, Stored::U8}, {"ScanSet.Scn_DropoutDelay", 30, Stored::U8},
    {"ScanSet.Scn_DwellTime", 31, Stored::U8}, {"CHs", 32, Stored::I16},
    {"Zone_Index", 34, Stored::I16, 0, 50, "CHs"}, {"CH_Index", 134, Stored::I16, 0, 50, "CHs"},
};
constexpr At kLegacyAddressBook[] = {
    {"ID", 0, Stored::I16}, {"Valid", 2, Stored::I16}, {"CallID", 4, Stored::Text, 14},
    {"Num", 18, Stored::I16}, {"CBName", 20, Stored::Text, 15},
};
constexpr At kLegacyContact[] = {
    {"ID", 0, Stored::I32}, {"Valid", 4, Stored::I16}, {"Call_Type", 6, Stored::I16},
    {"Name", 8, Stored::Text, 16}, {"City", 26, Stored::Text, 15}, {"Code", 42, Stored::I32},
    {"Ring", 46, Stored::I16}, {"CallSign", 48, Stored::Text, 8}, {"Prov", 57, Stored::Text, 16},
    {"Country", 74, Stored::Text, 16}, {"Remarks", 91, Stored::Text, 16},
    {"MyFriend", 108, Stored::U8},
};
constexpr At kLegacyPresetMessage[] = {
    {"ID", 0, Stored::I16},      {"Valid", 2, Stored::I16},   {"MsgType", 6, Stored::I16},
    {"MsgState", 28, Stored::I16}, {"MsgCode", 30, Stored::I32}, {"Context", 50, Stored::Text, 200},
};
constexpr At kLegacyFm[] = {
    {"ID", 0, Stored::I16}, {"Valid", 2, Stored::I16}, {"Scan", 4, Stored::I16},
    {"RxFre", 6, Stored::F64},
};
constexpr At kLegacyGroupList[] = {
    {"ID", 0, Stored::I16}, {"Valid", 2, Stored::I16}, {"G_Name", 4, Stored::Text, 35},
    {"G_Count", 39, Stored::I16}, {"ContactID", 41, Stored::I32, 0, 64, "G_Count"},
};
constexpr At kLegacyOldGroupList[] = {
    // The older 20-byte name is converted cleaned into the 35-byte one.
    {"ID", 0, Stored::I16}, {"Valid", 2, Stored::I16}, {"G_Name", 4, Stored::CleanText, 20},
    {"G_Count", 24, Stored::I16}, {"ContactID", 26, Stored::I32, 0, 14, "G_Count"},
};
// A recording's entry; its audio follows the entries (LegacyRead::Audio).
constexpr At kLegacyRecording[] = {
    {"ID", 0, Stored::I32}, {"Valid", 4, Stored::I16}, {"Rec_No", 6, Stored::I32},
    {"Rec_Bytes", 10, Stored::I32}, {"Rec_Seconds", 14, Stored::I32},
    {"Rec_Year", 18, Stored::I16}, {"Rec_Month", 20, Stored::I16}, {"Rec_Day", 22, Stored::I16},
    {"Rec_Hour", 24, Stored::I16}, {"Rec_Minute", 26, Stored::I16}, {"Rec_Dir", 28, Stored::I16},
    {"Rec_CallType", 30, Stored::I16}, {"Rec_Word36", 32, Stored::I32},
    {"Rec_CallID", 36, Stored::I32}, {"Rec_Reserve", 40, Stored::Bytes, 6},
};
// The number and in-use word a record of a spare or message list starts with.
constexpr At kLegacyNumbered[] = {{"ID", 0, Stored::I16}, {"Valid", 2, Stored::I16}};
constexpr At kLegacyEncryptionKey[] = {{"Code_N", 0, Stored::I32}, {"Code_E", 4, Stored::I32}};
constexpr At kLegacyTone2Decode[] = {
    {"ID", 0, Stored::I16}, {"Valid", 2, Stored::I16}, {"FirstTone", 4, Stored::F64},
    {"SecondTone", 12, Stored::F64}, {"Decode_ACK", 20, Stored::U8},
    {"ToneShow", 21, Stored::Text, 16},
};

// The settings records: the header's, and the APRS and power-on records that
// end a counted file.
#define I16(key, at) {key, at, Stored::I16}
#define U8(key, at) {key, at, Stored::U8}
constexpr At kLegacyTone5[] = {
    U8("UncodeAck", 1), U8("UncodeToneSet", 2), U8("UncodeToneCount", 3),
    U8("UncodeToneLong", 4), U8("EncodeDelay", 11), U8("EndTM", 12), U8("LockOutTM", 13),
    U8("UncodeResetTime", 14), I16("FirstDelay", 15), I16("Beep", 17), I16("ANI_InterChar", 19),
    I16("StopTimeCode", 21), I16("StopTime", 23), I16("DecodeTime", 25),
    I16("FirstDelayAfterStop", 27),
};
// Edition A's own code of seven characters; Brenlow has none there (its
// bytes 29 to 44 hold nothing the data name) and keeps the six-character one.
constexpr At kLegacyTone5CodeA[] = {{"UncodeTones2", 29, Stored::Text, 7}};
constexpr At kLegacyTone5CodeB[] = {{"UncodeTones", 5, Stored::Text, 6}};
// The legacy 6-byte own code, which stands cleaned for a 7-byte one that is
// empty once cleaned.
constexpr At kLegacyTone5OwnCode[] = {{"UncodeTones2", 5, Stored::CleanText, 6}};
constexpr At kLegacyTone5CleanCode[] = {{"UncodeTones2", 29, Stored::CleanText, 7}};
constexpr At kLegacyDefineTS[] = {{"Code", 8157, Stored::I16, 0, 16}};
constexpr At kLegacyTone5DecodeCode[] = {
    U8("CodeType", 0), U8("UncodeAck", 1), U8("ToneCount", 2), {"Tones", 3, Stored::Text, 13},
    {"ToneShow", 16, Stored::Text, 16},
};
constexpr At kLegacyTone5Code[] = {
    I16("ID", 0), I16("Valid", 2), U8("CodeType", 4), U8("ToneSet", 5), U8("ToneCount", 6),
    U8("ToneLong", 7), {"Tones", 8, Stored::Text, 40}, {"ToneShow", 48, Stored::Text, 8},
};
constexpr At kLegacyDtmf[] = {
    I16("InterCode", 360), I16("GroupCode", 362), I16("UncodeAck", 364), I16("TM", 366),
    I16("EncodeDelay", 368), I16("DECTM", 370), {"ID", 372, Stored::Text, 3}, I16("Beep", 375),
    I16("ENDTM", 377), I16("LOCKOUTTM", 379), I16("Speed", 381), I16("PTTID", 383),
    I16("D_Code", 385),
};
constexpr At kLegacyDtmfCode[] = {{"Code", 0, Stored::Text, 16}, I16("Length", 16)};
constexpr At kLegacyTone2[] = {
    {"Decode_FirstTone", 0, Stored::F64}, {"Decode_SecondTone", 8, Stored::F64},
    U8("Decode_ACK", 16), U8("Tone1", 17), U8("Tone2", 18), U8("LongTone", 19),
    U8("Interval", 20), U8("ResetTime", 21), U8("Beep", 22), U8("DecodeType", 23),
};
constexpr At kLegacyTone2Code[] = {
    I16("ID", 0), I16("Valid", 2), {"FirstTone", 4, Stored::F64},
    {"SecondTone", 12, Stored::F64}, {"ToneShow", 20, Stored::Text, 8},
};
constexpr At kLegacyOption[] = {
    I16("Beep", 0), I16("DSP", 2), I16("KeyLock", 4), I16("AutoPowerOff", 6), I16("TOT", 8),
    I16("Language", 10), I16("StartDspSet", 12), I16("Password", 14), I16("Step", 16),
    I16("SQL1", 18), I16("SQL2", 20), I16("PowerSave", 22), I16("VOX", 24),
    I16("VOX_Delay", 26), I16("ScanType", 28), I16("MicLevel", 30), I16("PF1_S", 32),
    I16("PF2_S", 34), I16("PF3_S", 36), I16("P1_S", 38), I16("P2_S", 40), I16("PF1_L", 42),
    I16("PF2_L", 44), I16("PF3_L", 46), I16("P1_L", 48), I16("P2_L", 50), I16("RMV1", 52),
    I16("RMV2", 54), I16("STE_Type", 56), I16("STE_Freq", 58), I16("GroupTalkHold", 60),
    I16("PersonTalkHold", 62), I16("PreWave", 64), I16("Preamble", 66), I16("Work_FMCH", 68),
    I16("FM_VFO", 70), I16("Work_Zone1", 72), I16("Work_Zone2", 74), I16("FM_En", 76),
    I16("Record_En", 78), I16("FailAlarm", 80), I16("MonType", 82), I16("Lightness", 84),
    I16("AutoBKLightTime", 86), I16("Gps", 88), I16("MsgRing", 90), I16("FreqDis", 92),
    I16("FmMon", 94), I16("MainState", 96), I16("SubMode", 98), I16("TBST", 100),
    I16("CallRing", 102), I16("TmZone", 104), I16("TalkTips", 106), I16("OverVoice", 108),
    I16("VoxHeadset", 110), {"Start_Char", 112, Stored::Text, 14},
    {"Password_Char", 128, Stored::Text, 8}, I16("Voice_Note", 138), I16("SqOnVoice", 140),
    I16("IdleWait", 142), I16("MissCallFilter", 144), I16("Boot_Sound", 146),
    I16("TalkOverPoint", 148), I16("MaxVol", 150), U8("DigiStunKillEn", 152),
    U8("RemoteMoniEn", 154), U8("GpsReplyEn", 155), U8("ContactOutSetEn", 156),
    {"Start_Char2", 157, Stored::Text, 14}, U8("PfLongTime", 173), U8("VolNoteEn", 174),
    U8("AutoRepeater", 175), U8("DigiMoni", 176), U8("AprsUpDate", 177),
    {"AprsTxFreq", 178, Stored::F64}, U8("ManDownWait", 186), U8("AnaHoldTime", 187),
    U8("DateDisKind", 188), {"VfoScanFreq0", 189, Stored::F32}, {"VfoScanFreq1", 193, Stored::F32},
    {"VfoScanFreq2", 197, Stored::F32}, {"VfoScanFreq3", 201, Stored::F32},
    U8("UhfAutoRep", 205), U8("VhfAutoRep", 206), U8("CurTalkPathHold", 207),
    U8("PriZoneA", 208), U8("PriZoneB", 209), U8("EnSoundEffect", 210), U8("MsgOacsuSet", 211),
    U8("DigiMoniCc", 212), U8("DigiMoniId", 213), U8("DigiMoniSlot", 214),
    U8("LastCallDis", 215), U8("EarMaxVol", 216), U8("GpsTextUsed", 217), U8("RecordDelay", 218),
    U8("CallModeDisKind", 219), U8("CallSignRedDis", 220),
};
// What follows CallSignRedDis: edition A's, then Brenlow's (the simplex
// repeater settings, the lock switches as bits of one byte, no BookOwnId).
constexpr At kLegacyOptionEndA[] = {
    U8("MeasurePeriod", 221),
    U8("MenuDisWorkContact", 222), U8("KeyVoiceSet", 223), U8("DisUnitSet", 224),
    U8("Knob_Lock", 225), U8("Keyboard_Lock", 226), U8("SideKey_Lock", 227),
    U8("TxLastCallDis", 228), U8("ForcedLock", 229), U8("SmsFormat", 230),
    U8("AutoRepeaterB", 231), U8("BookOwnId", 232),
};
constexpr At kLegacyOptionEndB[] = {
    U8("SimpRepter", 221), U8("MeasurePeriod", 222), U8("SimpRepterVoiceEn", 223),
    U8("MenuDisWorkContact", 224), U8("KeyVoiceSet", 225), U8("LockBits", 226),
    U8("TxLastCallDis", 227), U8("SmsFormat", 228), U8("SimpRepterSlot", 229),
    U8("DisUnitSet", 230), U8("AutoRepeaterB", 231),
};
// The alarm settings; the alarm call's type and number are its contact's.
constexpr At kLegacyAlert[] = {
    I16("AnaKind", 0), I16("ToneType", 2), I16("Tone_ID", 4), I16("Time", 6), I16("Tx_Time", 8),
    I16("Rx_Time", 10), I16("AnaChan", 12), I16("Set", 14), I16("Cycle", 16),
    I16("DigiKind", 18), I16("DigiChan", 20), I16("Digi_Time", 22), I16("Digi_Tx_Time", 24),
    I16("Digi_Rx_Time", 26), I16("Digi_Set", 28), I16("Digi_Cycle", 30), I16("AloneTime", 32),
    I16("AloneProTime", 34), I16("AloneAck", 36), I16("DigiAlarmRevEn", 38),
    I16("CallType", 40 + 6), {"CallCode", 40 + 42, Stored::I32},
};
constexpr At kLegacyQuickCall[] = {I16("Kind", 0), I16("Call_ID", 2)};
constexpr At kLegacyStatusText[] = {I16("Valid", 0), I16("ID", 2), {"Content", 4, Stored::Text, 32}};
constexpr At kLegacyOneKey[] = {
    I16("Kind", 0), I16("MenuType", 2), I16("CallAttr", 4), {"CallList", 6, Stored::I32},
    I16("CallKind", 10), I16("Content_ID", 12),
};
constexpr At kLegacyToneTip[] = {{"Freq", 0, Stored::I32}, {"Time", 4, Stored::I32}};
constexpr At kLegacyAprs[] = {
    I16("AprsTxSpace", 0), I16("AprsFixTime", 2), I16("FixPoinsion", 4), I16("LatiDegree", 6),
    I16("LatiMinInt", 8), I16("LatiMinMark", 10), I16("LatiKind", 12), I16("LongtiDegree", 14),
    I16("LongtiMinInt", 16), I16("LongtiMinMark", 18), I16("LongtiKind", 20),
    U8("AprsTxPower", 22), I16("DigiUpChan0", 23), I16("DigiUpChan1", 25),
    I16("DigiUpChan2", 27), I16("DigiUpChan3", 29), I16("DigiUpChan4", 31),
    I16("DigiUpChan5", 33), I16("DigiUpChan6", 35), I16("DigiUpChan7", 37),
    {"DigiUpId", 39, Stored::I32}, U8("DigiUpAttr", 43), U8("DigiAprsSlot", 44),
};
constexpr At kLegacyPowerOn[] = {
    U8("StartChUse", 0), U8("StartZone1", 1), U8("StartZone2", 2), U8("StartCurChan1", 3),
    U8("StartCurChan2", 4), U8("LastHeardChanSet", 5),
    // Two bytes edition A does not use, which Brenlow's record holds its own
    // settings in.
    U8("PowerOnByte6", 6), U8("PowerOnByte7", 7),
};
constexpr At kLegacyPowerOnB[] = {
    U8("StartChUse", 0), U8("StartZone1", 1), U8("StartZone2", 2), U8("StartCurChan1", 3),
    U8("StartCurChan2", 4), U8("BookOwnId", 5), U8("LastHeardChanSet", 6),
    U8("RxBKLightDelay", 7),
};
// Brenlow's own-ID entries.
constexpr At kLegacyTone5OwnId[] = {
    {"Code", 0, Stored::Text, 7}, I16("Valid", 7), I16("ToneSet", 9), I16("ToneLong", 11),
    I16("UncodeAck", 13), {"Name", 15, Stored::Text, 16},
};
constexpr At kLegacyDtmfOwnId[] = {
    {"Code", 0, Stored::Text, 3}, I16("Valid", 3), I16("UncodeAck", 5),
    {"Name", 7, Stored::Text, 16},
};
#undef I16
#undef U8
// clang-format on

// Sizes of the legacy file's parts.
constexpr qsizetype kOldestFileSize = 33032348;
constexpr int kOldestHeaderMore = 400;  // the oldest header's block after the radio version
constexpr int kOptionAt = 9698;         // in the current header; 400 bytes later in the oldest
constexpr int kTone5OwnIdSize = 31, kDtmfOwnIdSize = 23, kOwnIds = 250;

std::vector<At> Joined(std::span<const At> a, std::span<const At> b) {
  std::vector<At> all(a.begin(), a.end());
  all.insert(all.end(), b.begin(), b.end());
  return all;
}

// A program's legacy file. Brenlow's differs from edition A's in its records'
// forms (the options one byte longer, so the header is too; the channels with
// the own IDs and the scan-list set; the own code of six characters alone;
// the power-on settings with BookOwnId), its counted layout (the two own-ID
// lists before the friends, the power-on settings before APRS) and its
// reader, which takes no legacy own code for an empty one.
struct LegacyForm {
  const char* model;
  int optionSize;
  std::vector<At> tone5;
  std::vector<At> option;
  std::vector<At> channel;
  std::span<const At> powerOn;
  bool brenlow;

  // The options' five layout flags end them.
  int FlagsAt() const { return optionSize - 5; }
  // The signalling records, the options, the alarm and the one-touch records.
  int HeaderSize() const { return kOptionAt + optionSize + 1212 + 1492; }
};

const LegacyForm& EditionAForm() {
  static const LegacyForm form{"VendraE",
                               240,
                               Joined(kLegacyTone5, kLegacyTone5CodeA),
                               Joined(kLegacyOption, kLegacyOptionEndA),
                               Joined(kLegacyChannel, kLegacyChannelEndA),
                               kLegacyPowerOn,
                               false};
  return form;
}

const LegacyForm& BrenlowForm() {
  static const LegacyForm form{"Brenla",
                               241,
                               Joined(kLegacyTone5, kLegacyTone5CodeB),
                               Joined(kLegacyOption, kLegacyOptionEndB),
                               Joined(kLegacyChannel, kLegacyChannelEndB),
                               kLegacyPowerOnB,
                               true};
  return form;
}
constexpr int kChannelSize = 214, kRadioIdSize = 37, kZoneSize = 611, kScanSize = 298,
              kAddressBookSize = 52, kContactSize = 172, kSpareSize = 44, kMessageSize = 306,
              kFmSize = 30, kRecordInfoSize = 46, kGroupListSize = 297, kOldGroupListSize = 82,
              kTone2DecodeSize = 53;

// Reads the legacy file from a place on. A read past its end fails the file
// (`over`); such bytes read 0.
class LegacyRead {
 public:
  explicit LegacyRead(const QByteArray& file) : file_(file) {}
  int64_t at = 0;
  bool over = false;

  int64_t Remaining() const { return file_.size() - at; }
  // Whether the next n bytes lie in the file; else the read fails.
  bool Have(int64_t n) {
    if (n <= Remaining()) return true;
    over = true;
    return false;
  }

  uint64_t Unsigned(int64_t from, int n) const {
    uint64_t v = 0;
    for (int i = n; i-- > 0;) v = v << 8 | Byte(from + i);
    return v;
  }
  uint8_t Byte(int64_t i) const {
    return i >= 0 && i < file_.size() ? static_cast<uint8_t>(file_[static_cast<qsizetype>(i)]) : 0;
  }
  int32_t Long() {
    Have(4);
    at += 4;
    return static_cast<int32_t>(static_cast<uint32_t>(Unsigned(at - 4, 4)));
  }

  // One record of `size` bytes at the place, its fields by `fields`.
  FieldTexts Record(std::span<const At> fields, int size) {
    Have(size);
    FieldTexts out;
    for (const At& f : fields) {
      int n = f.count;
      if (f.countKey) n = std::clamp(std::stoi(out[f.countKey]), 0, f.count);
      for (int i = 0; i < n; ++i) {
        const int64_t from = at + f.offset + i * (f.form == Stored::I32 ? 4 : 2);
        std::string value;
        switch (f.form) {
          case Stored::I16:
            value = N(static_cast<int16_t>(Unsigned(from, 2)));
            break;
          case Stored::I32:
            value = N(static_cast<int32_t>(static_cast<uint32_t>(Unsigned(from, 4))));
            break;
          case Stored::U8:
            value = N(Byte(from));
            break;
          case Stored::F32: {
            const auto bits = static_cast<uint32_t>(Unsigned(from, 4));
            float f = 0;
            std::memcpy(&f, &bits, sizeof f);
            char text[40];
            std::snprintf(text, sizeof text, "%.9g", static_cast<double>(f));
            value = text;
            break;
          }
          case Stored::F64: {
            const uint64_t bits = Unsigned(from, 8);
            double d = 0;
            std::memcpy(&d, &bits, sizeof d);
            char text[40];
            std::snprintf(text, sizeof text, "%.17g", d);
            value = text;
            break;
          }
          case Stored::Text:
            for (int k = 0; k < f.width && Byte(from + k) != 0; ++k)
              value += static_cast<char>(Byte(from + k));
            break;
          case Stored::CleanText: {
            int end = f.width;
            while (end > 0 && Byte(from + end - 1) == ' ') --end;
            for (int k = 0; k < end && Byte(from + k) != 0; ++k)
              value += static_cast<char>(Byte(from + k));
            break;
          }
          case Stored::Bytes:
            value = Hex(from, f.width);
            break;
        }
        out[f.count > 1 ? RowName(f.key, i) : std::string(f.key)] = std::move(value);
      }
    }
    at += size;
    return out;
  }

  // n bytes from `from` as hexadecimal digits, two a byte.
  std::string Hex(int64_t from, int64_t n) const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(static_cast<size_t>(2 * n));
    for (int64_t k = 0; k < n; ++k) {
      const uint8_t b = Byte(from + k);
      text += kDigits[b >> 4];
      text += kDigits[b & 15];
    }
    return text;
  }

  // A recording's audio at the place into its row: the present word
  // ("Loaded") and, of an array of one dimension (a byte count, the index of
  // its first byte, then the bytes), the bytes in hexadecimal ("Audio"); none
  // for no dimension. False for another number of dimensions or a count
  // beyond the file.
  bool Audio(FieldTexts& row) {
    if (!Have(4)) return true;
    row["Loaded"] = N(static_cast<int16_t>(Unsigned(at, 2)));
    const auto dimensions = static_cast<int16_t>(Unsigned(at + 2, 2));
    at += 4;
    row["Audio"].clear();
    if (dimensions == 0) return true;
    const int32_t bytes = Long();
    at += 4;
    if (dimensions != 1 || bytes < 0 || !Have(bytes)) return false;
    row["Audio"] = Hex(at, bytes);
    at += bytes;
    return true;
  }

  // The fields of a record at `from`, the place unchanged.
  FieldTexts RecordAt(int64_t from, std::span<const At> fields) {
    const int64_t place = at;
    at = from;
    FieldTexts out = Record(fields, 0);
    at = place;
    return out;
  }

  // `count` records into rows 0 to count - 1; with `usedOnly` the rows not in
  // use are left out.
  void Records(Rows& rows, int count, std::span<const At> fields, int size, bool usedOnly = false) {
    for (int i = 0; i < count; ++i) {
      if (usedOnly && static_cast<int16_t>(Unsigned(at + fields[1].offset, 2)) <= 0) {
        Have(size);
        at += size;
        continue;
      }
      rows[i] = Record(fields, size);
    }
  }

 private:
  const QByteArray& file_;
};

// A packed stream of `count` records (its length read before it) into rows 0
// to count - 1 in stream order; the row whose decoding reaches the stream's
// end, and every later one, is not in use.
bool UnpackLegacyStream(LegacyRead& r, const QByteArray& file, Rows& rows, int count,
                        std::string& failure) {
  const int32_t length = r.Long();
  if (length < 0 || length > 14240001) {
    failure = "a packed stream of " + N(length) + " bytes";
    return false;
  }
  if (!r.Have(length)) return true;
  // The stream as a payload of its own; a record that runs past its end is
  // not in use, whatever the bytes after it.
  QByteArray stream = file.mid(static_cast<qsizetype>(r.at), length);
  stream.append(QByteArray(100, '\0'));
  r.at += length;
  const Walk w(stream, 0);
  int p = 0;
  for (int i = 0; i < count; ++i) {
    std::optional<FieldTexts> record = PackedContact(w, p);
    if (!record) record = FieldTexts{};
    rows[i] = std::move(*record);
    if (p >= length) {
      for (int k = i; k < count; ++k) rows[k]["Valid"] = "0";
      break;
    }
  }
  return true;
}

// Moves each of the first `count` rows in use to the row its number names
// (m: row m - 1), from the last down; the row it leaves is not in use. The
// numbers of the rows in use must name ascending rows, each at or above its
// own (rows numbered 0 or below stay), else the file is refused. Every row is
// then numbered by its place.
bool Relocate(Rows& rows, int count, int capacity, const char* list, std::string& failure) {
  for (auto at = rows.lower_bound(std::max(count, 0)); at != rows.end();) at = rows.erase(at);
  const auto used = [](FieldTexts& row) { return std::atoi(row["Valid"].c_str()) > 0; };
  int64_t last = -1;
  for (auto& [i, row] : rows) {
    const int64_t m = std::strtoll(row["ID"].c_str(), nullptr, 10);
    if (!used(row) || m <= 0) continue;
    if (m - 1 < i || m - 1 <= last || m > capacity) {
      failure = std::string(list) + " record " + N(i) + " is numbered " + N(m) +
                ": the numbers do not ascend";
      return false;
    }
    last = m - 1;
  }
  for (int i = count - 1; i >= 0; --i) {
    const auto row = rows.find(i);
    if (row == rows.end() || !used(row->second)) continue;
    const int64_t m = std::strtoll(row->second["ID"].c_str(), nullptr, 10);
    if (m <= 0 || m - 1 == i) continue;
    rows[static_cast<int>(m - 1)] = row->second;
    rows[i]["Valid"] = "0";
  }
  for (auto& [index, row] : rows) row["ID"] = N(index + 1);
  return true;
}

// The settings records of the header: the signalling records from `tone5At`
// on, the options at `optionAt`, the alarm and one-touch records after them.
void LegacySettings(LegacyRead& r, const LegacyForm& form, int64_t tone5At, int64_t optionAt,
                    bool counted, FileFields& out) {
  Records& s = out.settings;
  s["Tone5"] = r.RecordAt(tone5At, form.tone5);
  // A counted file's 7-byte own code that is empty once cleaned (blanks, or a
  // 0 byte first) is its legacy 6-byte one, in edition A.
  if (counted && !form.brenlow &&
      r.RecordAt(tone5At, kLegacyTone5CleanCode)["UncodeTones2"].empty()) {
    s["Tone5"]["UncodeTones2"] = r.RecordAt(tone5At, kLegacyTone5OwnCode)["UncodeTones2"];
    out.convertedTexts.insert("Tone5.UncodeTones2");
  }
  for (int i = 0; i < 16; ++i)
    s[RowName("Tone5.InfoCode", i)] = r.RecordAt(tone5At + 45 + 48 * i, kLegacyTone5DecodeCode);
  s["Tone5.InfoStart"] = r.RecordAt(tone5At + 813, kLegacyTone5Code);
  s["Tone5.InfoEnd"] = r.RecordAt(tone5At + 885, kLegacyTone5Code);
  for (int i = 0; i < 100; ++i)
    s[RowName("Tone5.Info", i)] = r.RecordAt(tone5At + 957 + 72 * i, kLegacyTone5Code);
  s["Tone5.DefineTS"] = r.RecordAt(tone5At, kLegacyDefineTS);

  const int64_t dtmfAt = tone5At + 8189;
  s["DTMF"] = r.RecordAt(dtmfAt, kLegacyDtmf);
  for (int i = 0; i < 16; ++i)
    s[RowName("DTMF.EncInfo", i)] = r.RecordAt(dtmfAt + 18 * i, kLegacyDtmfCode);
  int64_t codeAt = dtmfAt + 288;
  for (const char* name : {"DTMF.EncStart", "DTMF.EncEnd", "DTMF.Kill", "DTMF.Stun"}) {
    s[name] = r.RecordAt(codeAt, kLegacyDtmfCode);
    codeAt += 18;
  }

  const int64_t tone2At = dtmfAt + 399;
  s["Tone2"] = r.RecordAt(tone2At, kLegacyTone2);
  for (int i = 0; i < 24; ++i)
    s[RowName("Tone2.Inf", i)] = r.RecordAt(tone2At + 40 + 44 * i, kLegacyTone2Code);

  out.option = r.RecordAt(optionAt, form.option);
  // A full file's contacts are always given out.
  if (!counted) out.option["ContactOutSetEn"] = "1";
  const int64_t alertAt = optionAt + form.optionSize;
  s["Alert"] = r.RecordAt(alertAt, kLegacyAlert);
  const int64_t oneKeyAt = alertAt + 1212;
  for (int i = 0; i < 4; ++i)
    s[RowName("OneKey.Q_Call", i)] = r.RecordAt(oneKeyAt + 4 * i, kLegacyQuickCall);
  for (int i = 0; i < 32; ++i)
    s[RowName("OneKey.S_Content", i)] = r.RecordAt(oneKeyAt + 16 + 36 * i, kLegacyStatusText);
  for (int i = 0; i < 18; ++i)
    s[RowName("OneKey.OneKeys", i)] = r.RecordAt(oneKeyAt + 1168 + 18 * i, kLegacyOneKey);
}

}  // namespace

namespace {
FileFields ReadLegacyFields(const QByteArray& file, const LegacyForm& form);
}  // namespace

const FileFields& EditionALegacyFields(const QByteArray& file) {
  return Remembered(4, file, 0, [&file] { return ReadLegacyFields(file, EditionAForm()); });
}

const FileFields& BrenlowLegacyFields(const QByteArray& file) {
  return Remembered(6, file, 0, [&file] { return ReadLegacyFields(file, BrenlowForm()); });
}

namespace {

FileFields ReadLegacyFields(const QByteArray& file, const LegacyForm& form) {
  FileFields out;
  const bool oldest = file.size() == kOldestFileSize;
  const int more = oldest ? kOldestHeaderMore : 0;
  const int optionAt = kOptionAt + more;
  LegacyRead r(file);
  r.at = form.HeaderSize() + more;
  // The flags by their place: scan numbering (0), group-list form (1), the
  // two packing flags (2, 3), the counted layout (4).
  const auto flag = [&r, &form, optionAt](int k) { return r.Byte(optionAt + form.FlagsAt() + k); };
  const bool counted = flag(4) == 1;
  int32_t c[100] = {};
  LegacySettings(r, form, 14 + more, optionAt, counted, out);
  Rows& channels = out.channels;
  Rows& radioIds = out.lists["Person"];
  Rows& zones = out.lists["Zones"];
  Rows& scans = out.lists["Scans"];
  Rows& addressBook = out.lists["CBs"];
  Rows& contacts = out.lists["Contacts"];
  Rows& dmrIds = out.lists["RX_Contacts"];
  Rows& messages = out.lists["PreSMSs"];
  Rows& fm = out.lists["FMDadas"];
  Rows& groupLists = out.lists["GCall_List"];
  Rows& recordingRows = out.lists["Recordings"];
  Rows spares[3];
  Rows messageLists[3];
  // The recordings' entries, then their audio, each into the row of its entry.
  const auto recordings = [&r, &recordingRows](int count, std::string& failure) {
    r.Records(recordingRows, count, kLegacyRecording, kRecordInfoSize);
    for (int i = 0; i < count && !r.over; ++i) {
      if (!r.Audio(recordingRows[i])) {
        failure = "recording " + N(i) + ": audio of another form than one dimension of bytes";
        return false;
      }
    }
    return true;
  };
  const auto oldGroupLists = [&r, &groupLists, &out](int count, std::string& failure) {
    for (int i = 0; i < count; ++i) {
      FieldTexts list = r.Record(kLegacyOldGroupList, kOldGroupListSize);
      const int members = std::stoi(list["G_Count"]);
      if (members > 14) {
        failure = "an older group list of " + N(members) + " members";
        return false;
      }
      out.convertedTexts.insert("GCall_List[" + N(i) + "].G_Name");
      groupLists[i] = std::move(list);
    }
    return true;
  };
  if (!counted) {
    r.Records(channels, 4002, form.channel, kChannelSize, true);
    r.Records(radioIds, 250, kLegacyRadioId, kRadioIdSize);
    r.Records(zones, 250, kLegacyZone, kZoneSize);
    r.Records(scans, 250, kLegacyScan, kScanSize);
    r.Records(addressBook, 128, kLegacyAddressBook, kAddressBookSize);
    r.Records(contacts, 10000, kLegacyContact, kContactSize, true);
    r.Records(dmrIds, 160000, kLegacyContact, kContactSize, true);
    r.at += 3 * 256 * kSpareSize + 3 * 100 * kMessageSize;
    r.Records(messages, 100, kLegacyPresetMessage, kMessageSize);
    r.Records(fm, 101, kLegacyFm, kFmSize);
    if (!recordings(50000, out.failure)) return out;
    if (!oldGroupLists(250, out.failure)) return out;
  } else {
    for (int32_t& n : c) n = r.Long();
    constexpr std::pair<int, int> kCapacity[] = {
        {0, 4002},   {1, 250},  {2, 250},  {3, 250},    {4, 128},  {5, 10000},
        {6, 160000}, {7, 256},  {8, 256},  {9, 256},    {10, 100}, {11, 100},
        {12, 100},   {13, 100}, {14, 101}, {15, 50000}, {16, 250}};
    for (const auto& [k, capacity] : kCapacity)
      if (c[k] < 0 || c[k] > capacity) {
        out.failure = "count " + N(k) + " is " + N(c[k]) + ", outside 0 to " + N(capacity);
        return out;
      }
    const auto n = [&c](int k) { return std::max(c[k], 0); };
    r.Records(channels, n(0), form.channel, kChannelSize);
    r.Records(radioIds, n(1), kLegacyRadioId, kRadioIdSize);
    r.Records(zones, n(2), kLegacyZone, kZoneSize);
    r.Records(scans, n(3), kLegacyScan, kScanSize);
    // Priority channels stored one lower unless the scan flag is set.
    if (flag(0) == 0)
      for (auto& [index, scan] : scans)
        for (const char* key : {"ScanSet.Scn_PriorityCH1", "ScanSet.Scn_PriorityCH2"})
          if (const int v = std::stoi(scan[key]); v > 0) scan[key] = N(v + 1);
    r.Records(addressBook, n(4), kLegacyAddressBook, kAddressBookSize);
    if (flag(2) == 1) {
      if (!UnpackLegacyStream(r, file, contacts, n(5), out.failure)) return out;
    } else {
      r.Records(contacts, n(5), kLegacyContact, kContactSize);
    }
    if (flag(3) == 1) {
      if (!UnpackLegacyStream(r, file, dmrIds, n(6), out.failure)) return out;
    } else {
      r.Records(dmrIds, n(6), kLegacyContact, kContactSize);
    }
    // The spare lists and the first three message lists, whose rows move
    // to the rows their numbers name like the others'.
    for (int k = 7; k <= 9; ++k) r.Records(spares[k - 7], n(k), kLegacyNumbered, kSpareSize);
    for (int k = 10; k <= 12; ++k)
      r.Records(messageLists[k - 10], n(k), kLegacyNumbered, kMessageSize);
    r.Records(messages, n(13), kLegacyPresetMessage, kMessageSize);
    r.Records(fm, n(14), kLegacyFm, kFmSize);
    if (!recordings(n(15), out.failure)) return out;
    if (flag(1) == 1) {
      r.Records(groupLists, n(16), kLegacyGroupList, kGroupListSize);
    } else if (!oldGroupLists(n(16), out.failure)) {
      return out;
    }
  }
  // The keys, the offsets and the 2-tone decodes; a full file that ends
  // before them (the earliest form) has no keys (65535), zero offsets and no
  // decode in use.
  Rows& keys = out.lists["EMG_Codes"];
  Rows& offsets = out.lists["AutoRepFreqs"];
  if (counted || r.Remaining() > 0) {
    for (int i = 0; i < 32; ++i) keys[i] = r.Record(kLegacyEncryptionKey, 8);
    for (int i = 0; i < 250; ++i) {
      constexpr At kValue[] = {{"Value", 0, Stored::F64}};
      offsets[i] = r.Record(kValue, 8);
    }
    r.Records(out.lists["Tone2_Decodes"], 16, kLegacyTone2Decode, kTone2DecodeSize);
  } else {
    for (int i = 0; i < 32; ++i) keys[i] = {{"Code_N", "65535"}, {"Code_E", "65535"}};
    for (int i = 0; i < 250; ++i) offsets[i] = {{"Value", "0"}};
    out.lists["Tone2_Decodes"];
  }
  std::vector<int32_t> friends;
  if (counted) {
    // The prompt tones and the example text, then the friends.
    r.Have(120 + 32);
    for (int g = 0; g < 3; ++g)
      for (int i = 0; i < 5; ++i)
        out.settings[RowName(std::array{"ToneTip.S", "ToneTip.E", "ToneTip.O"}[g], i)] =
            r.RecordAt(r.at + 40 * g + 8 * i, kLegacyToneTip);
    constexpr At kExample[] = {{"GpsExampleText", 0, Stored::Text, 32}};
    out.settings["GpsExampleText"] = r.RecordAt(r.at + 120, kExample);
    r.at += 120 + 32;
    // Brenlow's own-ID lists, every entry with its in-use word.
    if (form.brenlow) {
      r.Records(out.lists["Tone5OwnIds"], kOwnIds, kLegacyTone5OwnId, kTone5OwnIdSize);
      r.Records(out.lists["DTMFOwnIds"], kOwnIds, kLegacyDtmfOwnId, kDtmfOwnIdSize);
    }
    const int32_t friendCount = r.Long();
    if (friendCount < 0 || friendCount > 160000) {
      out.failure = N(friendCount) + " friends";
      return out;
    }
    for (int32_t i = 0; i < friendCount && !r.over; ++i) {
      const int32_t index = r.Long();
      if (index < 0 || index > 159999) {
        out.failure = "a friend index " + N(index);
        return out;
      }
      friends.push_back(index);
    }
    // The auto-repeater limits, APRS and the power-on settings end the file
    // (Brenlow's: the power-on settings before APRS).
    r.Have(32 + 145 + 106);
    constexpr At kLimits[] = {{"AutoRepFreq0", 0, Stored::F64},
                              {"AutoRepFreq1", 8, Stored::F64},
                              {"AutoRepFreq2", 16, Stored::F64},
                              {"AutoRepFreq3", 24, Stored::F64}};
    const FieldTexts limits = r.RecordAt(r.at, kLimits);
    out.option.insert(limits.begin(), limits.end());
    const int64_t aprsAt = r.at + 32 + (form.brenlow ? 106 : 0);
    const int64_t powerOnAt = r.at + 32 + (form.brenlow ? 0 : 145);
    out.aprs = r.RecordAt(aprsAt, kLegacyAprs);
    FieldTexts powerOn = r.RecordAt(powerOnAt, form.powerOn);
    out.option.insert(powerOn.begin(), powerOn.end());
  }
  if (r.over) {
    out.failure = "a section runs past the file's end";
    return out;
  }
  if (counted) {
    const std::tuple<Rows*, const char*, int, int> moved[] = {
        {&channels, "channel", c[0], 4002},
        {&radioIds, "radio ID", c[1], 250},
        {&zones, "zone", c[2], 250},
        {&scans, "scan list", c[3], 250},
        {&addressBook, "address-book entry", c[4], 128},
        {&contacts, "contact", c[5], 10000},
        {&dmrIds, "DMR ID", c[6], 160000},
        {&messages, "preset message", c[13], 100},
        {&fm, "FM channel", c[14], 101},
        {&recordingRows, "recording", c[15], 50000},
        {&groupLists, "group list", c[16], 250},
        {&spares[0], "spare-list record", c[7], 256},
        {&spares[1], "spare-list record", c[8], 256},
        {&spares[2], "spare-list record", c[9], 256},
        {&messageLists[0], "message", c[10], 100},
        {&messageLists[1], "message", c[11], 100},
        {&messageLists[2], "message", c[12], 100}};
    for (const auto& [rows, list, count, capacity] : moved)
      if (!Relocate(*rows, count, capacity, list, out.failure)) return out;
    // A friend's index is its own row, after the moves.
    for (const int32_t index : friends)
      if (const auto at = dmrIds.find(index); at != dmrIds.end()) at->second["MyFriend"] = "1";
  }
  return out;
}

// --- Writing a legacy file ----------------------------------------------------------

// A legacy file written by the same tables: each record's fields at their
// offsets with the chooser's values, every byte no table names 0.
class LegacyWrite {
 public:
  explicit LegacyWrite(Chooser& chooser) : c_(chooser) {}

  QByteArray bytes;

  // One value of a field, as the chooser picks it in the field's own terms:
  // a number within what a reader takes without a correction of its form
  // (whole numbers of 16 bits from 0, of 32 from 0, bytes, frequencies in
  // 10 Hz units), a text within its width.
  void Put(int64_t at, const At& f, int i, model::RecordPart part, std::string_view record,
           bool numbered, int capacity) {
    const int64_t to = at + f.offset + int64_t{i} * (f.form == Stored::I32 ? 4 : 2);
    const auto ask = [&](Role role, Form form, int width, int decimals, int64_t low, int64_t high) {
      return Ask{part, record, f.key, role, form, width, decimals, low, high, 0};
    };
    if (f.form == Stored::Text || f.form == Stored::CleanText || f.form == Stored::Bytes) {
      std::string t = c_.Text(ask(Role::kField, Form::T, f.width, 0, 0, f.width));
      t.resize(static_cast<size_t>(f.width), '\0');
      std::memcpy(bytes.data() + to, t.data(), t.size());
      return;
    }
    int64_t v = 0;
    if (numbered && std::string_view(f.key) == "ID") {
      v = f.form == Stored::I32 ? c_.Number(ask(Role::kIndex, Form::S4, 4, 0, 1, capacity))
                                : c_.Number(ask(Role::kIndex, Form::I2, 2, 0, 1, capacity));
    } else {
      switch (f.form) {
        case Stored::I16:
          v = c_.Number(ask(Role::kField, Form::I2, 2, 0, 0, 32767));
          break;
        case Stored::I32:
          v = c_.Number(ask(Role::kField, Form::S4, 4, 0, 0, INT32_MAX));
          break;
        case Stored::U8:
          v = c_.Number(ask(Role::kField, Form::B, 1, 0, 0, 255));
          break;
        case Stored::F32:
        case Stored::F64:
          v = c_.Number(ask(Role::kField, Form::D, 4, 5, 0, INT32_MAX));
          break;
        default:
          break;
      }
    }
    PutNumber(to, f.form, v);
  }

  void PutNumber(int64_t to, Stored form, int64_t v) {
    const auto little = [&](int n, uint64_t u) {
      for (int k = 0; k < n; ++k)
        bytes[static_cast<qsizetype>(to + k)] = static_cast<char>(u >> (8 * k) & 0xFF);
    };
    switch (form) {
      case Stored::I16:
        little(2, static_cast<uint64_t>(v));
        break;
      case Stored::I32:
        little(4, static_cast<uint64_t>(v));
        break;
      case Stored::U8:
        little(1, static_cast<uint64_t>(v));
        break;
      case Stored::F32: {
        const auto f = static_cast<float>(static_cast<double>(v) / 100000.0);
        uint32_t u = 0;
        std::memcpy(&u, &f, sizeof u);
        little(4, u);
        break;
      }
      case Stored::F64: {
        const double d = static_cast<double>(v) / 100000.0;
        uint64_t u = 0;
        std::memcpy(&u, &d, sizeof u);
        little(8, u);
        break;
      }
      default:
        break;
    }
  }

  // The fields of a record at `at` (the bytes there already), a member list
  // as many as its count field picked.
  void Fields(int64_t at, std::span<const At> fields, model::RecordPart part,
              std::string_view record, bool numbered = false, int capacity = 0) {
    std::map<std::string, int64_t, std::less<>> counts;
    for (const At& f : fields) {
      int n = f.count;
      if (f.countKey) {
        const int64_t count = counts[f.countKey];
        n = static_cast<int>(std::clamp<int64_t>(count, 0, f.count));
      }
      if (f.count > 1 && !f.countKey) n = f.count;
      for (int i = 0; i < n; ++i) {
        if (IsCount(f, fields)) {
          const int64_t count = c_.Number(
              Ask{part, record, record, Role::kMembers, Form::L, 1, 0, 0, MembersOf(f, fields), 0});
          counts[f.key] = count;
          PutNumber(at + f.offset, f.form, count);
          continue;
        }
        Put(at, f, i, part, record, numbered, capacity);
      }
    }
  }

  // A record of `size` bytes added at the end.
  void Record(std::span<const At> fields, int size, model::RecordPart part, std::string_view record,
              int capacity) {
    const int64_t at = bytes.size();
    bytes.append(QByteArray(size, '\0'));
    Fields(at, fields, part, record, true, capacity);
  }

  void Int32(int32_t v) {
    const int64_t at = bytes.size();
    bytes.append(QByteArray(4, '\0'));
    PutNumber(at, Stored::I32, v);
  }

  Chooser& Picker() { return c_; }

 private:
  // Whether the field counts the members of another of the record.
  static bool IsCount(const At& f, std::span<const At> fields) {
    return std::any_of(fields.begin(), fields.end(), [&f](const At& other) {
      return other.countKey && std::string_view(other.countKey) == f.key;
    });
  }
  // How many members the count's list holds.
  static int64_t MembersOf(const At& f, std::span<const At> fields) {
    for (const At& other : fields)
      if (other.countKey && std::string_view(other.countKey) == f.key) return other.count;
    return 0;
  }

  Chooser& c_;
};

// A list's records: a count (its entry of the count table) and that many
// records; a count beyond the list is written with two records, since the
// file is refused at the count.
int64_t LegacyEntries(Chooser& c, model::RecordPart part, const char* list, int capacity) {
  return c.Number(Ask{part, list, list, Role::kEntries, Form::S4, 4, 0, 0, capacity, 0});
}

// A counted legacy file of the form laid out by its tables with the
// chooser's values (WriteEditionALegacyFile).
QByteArray WriteLegacyFile(Chooser& chooser, bool older, const LegacyForm& lf) {
  LegacyWrite w(chooser);
  QByteArray& b = w.bytes;
  b = QByteArray(lf.HeaderSize(), '\0');
  // The header: model word, band code, radio version, as the chooser gives
  // the band and the version.
  std::memcpy(b.data(), lf.model, std::strlen(lf.model));
  const Ask band{model::kPartOptions, "Header", "Band", Role::kField, Form::I2, 2, 0, 0, 12, 0};
  w.PutNumber(8, Stored::I16, chooser.Number(band));
  const Ask version{
      model::kPartOptions, "Header", "RadioVersion", Role::kField, Form::T, 4, 0, 0, 4, 0};
  const std::string radioVersion = chooser.Text(version);
  std::memcpy(b.data() + 10, radioVersion.data(), std::min<size_t>(radioVersion.size(), 4));
  constexpr int kTone5At = 14;
  w.Fields(kTone5At, lf.tone5, model::kPartTone5, "Tone5");
  // Edition A's older own code of six characters, right after the newer one
  // of seven.
  if (!lf.brenlow) w.Fields(kTone5At, kLegacyTone5OwnCode, model::kPartTone5, "Tone5");
  for (int i = 0; i < 16; ++i)
    w.Fields(kTone5At + 45 + 48 * i, kLegacyTone5DecodeCode, model::kPartTone5, "Tone5.InfoCode");
  w.Fields(kTone5At + 813, kLegacyTone5Code, model::kPartTone5, "Tone5.InfoStart");
  w.Fields(kTone5At + 885, kLegacyTone5Code, model::kPartTone5, "Tone5.InfoEnd");
  for (int i = 0; i < 100; ++i)
    w.Fields(kTone5At + 957 + 72 * i, kLegacyTone5Code, model::kPartTone5, "Tone5.Info");
  w.Fields(kTone5At, kLegacyDefineTS, model::kPartTone5, "Tone5.DefineTS");
  const int dtmfAt = kTone5At + 8189;
  w.Fields(dtmfAt, kLegacyDtmf, model::kPartDtmf, "DTMF");
  for (int i = 0; i < 16; ++i)
    w.Fields(dtmfAt + 18 * i, kLegacyDtmfCode, model::kPartDtmf, "DTMF.EncInfo");
  int codeAt = dtmfAt + 288;
  for (const char* name : {"DTMF.EncStart", "DTMF.EncEnd", "DTMF.Kill", "DTMF.Stun"}) {
    w.Fields(codeAt, kLegacyDtmfCode, model::kPartDtmf, name);
    codeAt += 18;
  }
  const int tone2At = dtmfAt + 399;
  w.Fields(tone2At, kLegacyTone2, model::kPartTone2, "Tone2");
  for (int i = 0; i < 24; ++i)
    w.Fields(tone2At + 40 + 44 * i, kLegacyTone2Code, model::kPartTone2, "Tone2.Inf");
  w.Fields(kOptionAt, lf.option, model::kPartOptions, "Option");
  // The file's own flags: the counted layout, in its newer or older forms.
  const char form = older ? 0 : 1;
  for (int flag = 0; flag < 4; ++flag) b[kOptionAt + lf.FlagsAt() + flag] = form;
  b[kOptionAt + lf.FlagsAt() + 4] = 1;
  const int alertAt = kOptionAt + lf.optionSize;
  w.Fields(alertAt, kLegacyAlert, model::kPartAlarm, "Alert");
  const int oneKeyAt = alertAt + 1212;
  for (int i = 0; i < 4; ++i)
    w.Fields(oneKeyAt + 4 * i, kLegacyQuickCall, model::kPartOneTouch, "OneKey.Q_Call");
  for (int i = 0; i < 32; ++i)
    w.Fields(oneKeyAt + 16 + 36 * i, kLegacyStatusText, model::kPartOneTouch, "OneKey.S_Content");
  for (int i = 0; i < 18; ++i)
    w.Fields(oneKeyAt + 1168 + 18 * i, kLegacyOneKey, model::kPartOneTouch, "OneKey.OneKeys");

  // The lists: what each holds, its count table entry, its records.
  struct LegacyList {
    int k;
    const char* record;
    model::RecordPart part;
    int capacity;
    std::span<const At> fields;
    int size;
  };
  const LegacyList lists[] = {
      {0, "Channel", model::kPartChannels, 4002, lf.channel, kChannelSize},
      {1, "Person", model::kPartRadioIds, 250, kLegacyRadioId, kRadioIdSize},
      {2, "Zones", model::kPartZones, 250, kLegacyZone, kZoneSize},
      {3, "Scans", model::kPartScanLists, 250, kLegacyScan, kScanSize},
      {4, "CBs", model::kPartAddressBook, 128, kLegacyAddressBook, kAddressBookSize},
      {5, "Contacts", model::kPartContacts, 10000, kLegacyContact, kContactSize},
      {6, "RX_Contacts", model::kPartDmrIds, 160000, kLegacyContact, kContactSize},
      {7, "SpareList1", model::kPartOptions, 256, kLegacyNumbered, kSpareSize},
      {8, "SpareList2", model::kPartOptions, 256, kLegacyNumbered, kSpareSize},
      {9, "SpareList3", model::kPartOptions, 256, kLegacyNumbered, kSpareSize},
      {10, "SmsList1", model::kPartOptions, 100, kLegacyNumbered, kMessageSize},
      {11, "SmsList2", model::kPartOptions, 100, kLegacyNumbered, kMessageSize},
      {12, "SmsList3", model::kPartOptions, 100, kLegacyNumbered, kMessageSize},
      {13, "PreSMSs", model::kPartPresetMessages, 100, kLegacyPresetMessage, kMessageSize},
      {14, "FMDadas", model::kPartFmChannels, 101, kLegacyFm, kFmSize},
      {15, "Recordings", model::kPartOptions, 50000, kLegacyRecording, kRecordInfoSize},
      {16, "GCall_List", model::kPartGroupLists, 250,
       older ? std::span<const At>(kLegacyOldGroupList) : std::span<const At>(kLegacyGroupList),
       older ? kOldGroupListSize : kGroupListSize},
  };
  int64_t counts[17] = {};
  for (const LegacyList& l : lists)
    counts[l.k] = LegacyEntries(chooser, l.part, l.record, l.capacity);
  const qsizetype countsAt = b.size();
  for (int k = 0; k < 100; ++k) w.Int32(k < 17 ? static_cast<int32_t>(counts[k]) : 0);
  (void)countsAt;
  for (const LegacyList& l : lists) {
    const int64_t n = counts[l.k] > l.capacity ? 2 : counts[l.k];
    const bool packed = !older && (l.k == 5 || l.k == 6);
    if (packed) {
      // A packed stream: its length, then the records as a payload packs
      // them, in their rows' order, and a byte after the last (a record
      // that reaches the stream's end is not in use).
      Walk packer(chooser, 0);
      packer.Part("the packed contacts", l.part);
      packer.Record(l.record);
      const QByteArray stream = PackContacts(packer, l.record, l.capacity, n);
      w.Int32(static_cast<int32_t>(stream.isEmpty() ? 0 : stream.size() + 1));
      b.append(stream);
      if (!stream.isEmpty()) b.append('\0');
      continue;
    }
    for (int64_t i = 0; i < n; ++i) w.Record(l.fields, l.size, l.part, l.record, l.capacity);
    if (l.k == 15) {
      // Each recording's audio: its present word, one dimension, the bytes.
      for (int64_t i = 0; i < n; ++i) {
        const auto number = [&chooser](const char* key, int64_t high) {
          return chooser.Number(Ask{model::kPartOptions, "Recordings", key, Role::kField, Form::I2,
                                    2, 0, 0, high, 0});
        };
        const int64_t loaded = number("Loaded", 1);
        const int64_t dimensions = number("Dimensions", 1);
        const int at = static_cast<int>(b.size());
        b.append(QByteArray(4, '\0'));
        b[at] = static_cast<char>(loaded);
        b[at + 2] = static_cast<char>(dimensions);
        if (dimensions == 0) continue;
        const std::string audio = chooser.Text(Ask{model::kPartOptions, "Recordings", "Audio",
                                                   Role::kField, Form::T, 16, 0, 0, 16, 0});
        // One dimension: its byte count and the index of its first byte.
        w.Int32(static_cast<int32_t>(audio.size()));
        w.Int32(0);
        b.append(audio.data(), static_cast<qsizetype>(audio.size()));
      }
    }
  }
  // The keys, the offsets and the 2-tone decodes.
  for (int i = 0; i < 32; ++i) {
    const int64_t at = b.size();
    b.append(QByteArray(8, '\0'));
    w.Fields(at, kLegacyEncryptionKey, model::kPartEncryptionKeys, "EMG_Codes");
  }
  for (int i = 0; i < 250; ++i) {
    constexpr At kValue[] = {{"Value", 0, Stored::F64}};
    const int64_t at = b.size();
    b.append(QByteArray(8, '\0'));
    w.Fields(at, kValue, model::kPartAutoRepOffsets, "AutoRepFreqs");
  }
  for (int i = 0; i < 16; ++i) {
    const int64_t at = b.size();
    b.append(QByteArray(kTone2DecodeSize, '\0'));
    w.Fields(at, kLegacyTone2Decode, model::kPartTone2Decodes, "Tone2_Decodes");
  }
  // The prompt tones, the example text, the friends, the auto-repeater
  // limits, APRS and the power-on settings.
  const int64_t tipsAt = b.size();
  b.append(QByteArray(120 + 32, '\0'));
  for (int g = 0; g < 3; ++g)
    for (int i = 0; i < 5; ++i)
      w.Fields(tipsAt + 40 * g + 8 * i, kLegacyToneTip, model::kPartPromptTones,
               std::array{"ToneTip.S", "ToneTip.E", "ToneTip.O"}[g]);
  constexpr At kExample[] = {{"GpsExampleText", 0, Stored::Text, 32}};
  w.Fields(tipsAt + 120, kExample, model::kPartOptions, "GpsExampleText");
  // Brenlow's own-ID lists: every entry, used or not.
  if (lf.brenlow) {
    for (int i = 0; i < kOwnIds; ++i) {
      const int64_t at = b.size();
      b.append(QByteArray(kTone5OwnIdSize, '\0'));
      w.Fields(at, kLegacyTone5OwnId, model::kPartTone5OwnIds, "Tone5OwnIds");
    }
    for (int i = 0; i < kOwnIds; ++i) {
      const int64_t at = b.size();
      b.append(QByteArray(kDtmfOwnIdSize, '\0'));
      w.Fields(at, kLegacyDtmfOwnId, model::kPartDtmfOwnIds, "DTMFOwnIds");
    }
  }
  const int64_t friends = LegacyEntries(chooser, model::kPartDmrIds, "MyFriend", 160000);
  w.Int32(static_cast<int32_t>(friends));
  for (int64_t i = 0; i < std::min<int64_t>(friends, 2); ++i)
    w.Int32(static_cast<int32_t>(chooser.Number(Ask{model::kPartDmrIds, "MyFriend", "MyFriend",
                                                    Role::kIndex, Form::S4, 4, 0, 0, 159999, 0})));
  const int64_t tailAt = b.size();
  b.append(QByteArray(32 + 145 + 106, '\0'));
  constexpr At kLimits[] = {{"AutoRepFreq0", 0, Stored::F64},
                            {"AutoRepFreq1", 8, Stored::F64},
                            {"AutoRepFreq2", 16, Stored::F64},
                            {"AutoRepFreq3", 24, Stored::F64}};
  w.Fields(tailAt, kLimits, model::kPartOptions, "Option");
  // Brenlow's power-on settings come before APRS.
  w.Fields(tailAt + 32 + (lf.brenlow ? 106 : 0), kLegacyAprs, model::kPartAprs, "APRS");
  w.Fields(tailAt + 32 + (lf.brenlow ? 0 : 145), lf.powerOn, model::kPartOptions, "Option");
  return b;
}

}  // namespace

QByteArray WriteEditionALegacyFile(Chooser& chooser, bool older) {
  return WriteLegacyFile(chooser, older, EditionAForm());
}

QByteArray WriteBrenlowLegacyFile(Chooser& chooser, bool older) {
  return WriteLegacyFile(chooser, older, BrenlowForm());
}

}  // namespace fuzz::layouts
