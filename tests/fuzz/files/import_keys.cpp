/*
 * Ties every key the tree carries to a conversion, a storage kind and the byte offset of the
 * member it fills in the program's own records, and offers lookups over those tables. The macros
 * take kinds, widths, capacities and offsets from the record types while compiling, so most
 * mismatches between a table and its record stop the build. KeysOf and FindKey go from a record
 * name and key name to a Key, Readable tells whether a text fits that key's conversion, and
 * MemberText turns the stored bytes into text that can be compared with the tree's. Lists adds the
 * row count, row size and first-row accessor needed to step through a list. The tables are
 * constant and the functions change nothing, so they may be called in any order.
 */
#include "fuzz/files/import_keys.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "fuzz/files/value_texts.h"
#include "model/field_bytes.h"

namespace fuzz::importkeys {

namespace {

using model::LoadAs;

// Picks the storage kind from the member's declared type, so a table cannot state a kind that
// disagrees with the record. The match is exact: a uint16_t or bool member has no kind here and
// does not build until one is added, together with a case in MemberText.
template <typename T>
consteval Held HeldOf() {
  // A uint8_t must have its own kind, apart from char: single bytes are printed as numbers, while
  // only arrays of plain char count as text.
  if constexpr (std::is_same_v<T, uint8_t>) return Held::U8;
  if constexpr (std::is_same_v<T, int16_t>) return Held::I16;
  if constexpr (std::is_same_v<T, int32_t>) return Held::I32;
  if constexpr (std::is_same_v<T, float>) return Held::F32;
  if constexpr (std::is_same_v<T, double>) return Held::F64;
  if constexpr (std::is_array_v<T> && std::is_same_v<std::remove_extent_t<T>, char>)
    return Held::Text;
  // Reached only when no type above matched. A throw during consteval evaluation is a compile
  // error, so this never runs in the program.
  throw "a member of a kind the tree does not carry";
}

// A text of n characters needs a member of at least n bytes.
consteval uint16_t Width(size_t member, uint16_t n) {
  // MemberText reads exactly n bytes from the member, so a narrower member would make it read into
  // the next one. With n = 16, a char[17] or char[16] passes and a char[15] stops the build. A
  // wider member is allowed, and its bytes past n are ignored.
  if (member < n) throw "a text member narrower than its key's text";
  return n;
}

// A member list of `capacity` members needs an array of at least as many.
consteval uint16_t Capacity(size_t members, uint16_t capacity) {
  // The array may be longer than the capacity, and the smaller figure is what the key carries. For
  // a capacity of 250, an array of 256 gives 250 and an array of 200 does not build.
  if (members < capacity) throw "a member list shorter than the radio's";
  return capacity;
}

// Strips references and const but does not decay arrays, so a text member still arrives in HeldOf
// as a char array with its length and not as a pointer.
template <typename R>
using MemberType = std::remove_cvref_t<R>;

// A key that the tree may also carry under `other`, filling the same member.
consteval Key WithAlias(Key key, const char* other) {
  // The key is taken by value and handed back changed, which lets this wrap an IK_KEY or IK_TEXT
  // entry inside a constexpr table. Both names then lead FindKey to the same entry, and the tree
  // may use either.
  key.alias = other;
  return key;
}

}  // namespace

// A key read by `read` into the member of the record.
#define IK_KEY(name, read, Record, member)                                               \
  Key {                                                                                  \
    name, Read::read, HeldOf<MemberType<decltype(std::declval<Record&>().member)>>(), 0, \
        static_cast<uint32_t>(offsetof(Record, member))                                  \
  }
// A key of a text of n characters.
#define IK_TEXT(name, n, Record, member)                                            \
  Key {                                                                             \
    name, Read::Text, Held::Text, Width(sizeof(std::declval<Record&>().member), n), \
        static_cast<uint32_t>(offsetof(Record, member))                             \
  }
// A member list of `capacity` members counted by `count`.
#define IK_MEMBERS(name, read, Record, member, capacity, count)                                 \
  Key {                                                                                         \
    name, Read::read,                                                                           \
        HeldOf<typename MemberType<decltype(std::declval<Record&>().member)>::value_type>(), 0, \
        static_cast<uint32_t>(offsetof(Record, member)),                                        \
        Capacity(std::tuple_size_v<MemberType<decltype(std::declval<Record&>().member)>>,       \
                 capacity),                                                                     \
        static_cast<uint8_t>(                                                                   \
            sizeof(typename MemberType<decltype(std::declval<Record&>().member)>::value_type)), \
        static_cast<uint32_t>(offsetof(Record, count))                                          \
  }

namespace {

using model::AlertData;
using model::APRSData;
using model::CBData;
using model::CHData;
using model::ContactData;
using model::DataSet;
using model::DTMFCodeEntry;
using model::DTMFData;
using model::EMGCodeData;
using model::FMData;
using model::GCallData;
using model::kPartAddressBook;
using model::kPartAutoRepOffsets;
using model::kPartChannels;
using model::kPartContacts;
using model::kPartDmrIds;
using model::kPartEncryptionKeys;
using model::kPartFmChannels;
using model::kPartGroupLists;
using model::kPartPresetMessages;
using model::kPartRadioIds;
using model::kPartScanLists;
using model::kPartTone2Decodes;
using model::kPartZones;
using model::OneKeyEntry;
using model::OptionData;
using model::PCData;
using model::PowerOnChannel;
using model::PreSMSData;
using model::QuickCallEntry;
using model::ScanData;
using model::StatusMessageEntry;
using model::Tone2Data;
using model::Tone2DecodeData;
using model::Tone2Entry;
using model::Tone5Data;
using model::Tone5Entry;
using model::Tone5InfoCode;
using model::ToneTipEntry;
using model::ZoneData;

// clang-format off
constexpr Key kTone5[] = {
    IK_KEY("UncodeAck", Byte, Tone5Data, UncodeAck),
    IK_KEY("UncodeToneSet", Byte, Tone5Data, UncodeToneSet),
    IK_KEY("UncodeToneCount", Byte, Tone5Data, UncodeToneCount),
    IK_KEY("UncodeToneLong", Byte, Tone5Data, UncodeToneLong),
    IK_KEY("EncodeDelay", Byte, Tone5Data, EncodeDelay),
    IK_KEY("EndTM", Byte, Tone5Data, EndTM),
    IK_KEY("LockOutTM", Byte, Tone5Data, LockOutTM),
    IK_KEY("UncodeResetTime", Byte, Tone5Data, UncodeResetTime),
    IK_KEY("FirstDelay", Integer, Tone5Data, FirstDelay),
    IK_KEY("Beep", Integer, Tone5Data, Beep),
    IK_KEY("ANI_InterChar", Integer, Tone5Data, ANI_InterChar),
    IK_KEY("StopTimeCode", Integer, Tone5Data, StopTimeCode),
    IK_KEY("StopTime", Integer, Tone5Data, StopTime),
    IK_KEY("DecodeTime", Integer, Tone5Data, DecodeTime),
    IK_KEY("FirstDelayAfterStop", Integer, Tone5Data, FirstDelayAfterStop),
    // The decode tones, under either key.
    WithAlias(IK_TEXT("UncodeTones2", 7, Tone5Data, UncodeTones2), "UncodeTones"),
};
// Shares key names with kTone5Code but not their widths: Tones is 13 characters here and 40 there,
// ToneShow 16 here and 8 there. The two tables therefore cannot be merged, and KeysOf must tell
// their records apart.
constexpr Key kTone5Decode[] = {
    IK_KEY("CodeType", Byte, Tone5InfoCode, CodeType),
    IK_KEY("UncodeAck", Byte, Tone5InfoCode, UncodeAck),
    IK_KEY("ToneCount", Byte, Tone5InfoCode, ToneCount),
    IK_TEXT("Tones", 13, Tone5InfoCode, Tones),
    IK_TEXT("ToneShow", 16, Tone5InfoCode, ToneShow),
};
// Serves every record named "Tone5." plus something, except "Tone5.InfoCode".
constexpr Key kTone5Code[] = {
    IK_KEY("ID", Integer, Tone5Entry, ID),
    IK_KEY("Valid", Integer, Tone5Entry, Valid),
    IK_KEY("CodeType", Byte, Tone5Entry, CodeType),
    IK_KEY("ToneSet", Byte, Tone5Entry, ToneSet),
    IK_KEY("ToneCount", Byte, Tone5Entry, ToneCount),
    IK_KEY("ToneLong", Byte, Tone5Entry, ToneLong),
    IK_TEXT("Tones", 40, Tone5Entry, Tones),
    IK_TEXT("ToneShow", 8, Tone5Entry, ToneShow),
};
// Every number here is read as Integer, even where another record reads the same key name as Byte.
// UncodeAck with the text "300" is readable here and unreadable in kTone5, so a key has a meaning
// only together with its record.
constexpr Key kDtmf[] = {
    IK_KEY("InterCode", Integer, DTMFData, InterCode),
    IK_KEY("GroupCode", Integer, DTMFData, GroupCode),
    IK_KEY("UncodeAck", Integer, DTMFData, UncodeAck),
    IK_KEY("TM", Integer, DTMFData, TM),
    IK_KEY("EncodeDelay", Integer, DTMFData, EncodeDelay),
    IK_KEY("DECTM", Integer, DTMFData, DECTM),
    IK_TEXT("ID", 3, DTMFData, ID),
    IK_KEY("Beep", Integer, DTMFData, Beep),
    IK_KEY("ENDTM", Integer, DTMFData, ENDTM),
    IK_KEY("LOCKOUTTM", Integer, DTMFData, LOCKOUTTM),
    IK_KEY("Speed", Integer, DTMFData, Speed),
    IK_KEY("PTTID", Integer, DTMFData, PTTID),
    IK_KEY("D_Code", Integer, DTMFData, D_Code),
};
// Used for every record whose name begins with "DTMF.", so all of those lists must keep the
// DTMFCodeEntry layout.
constexpr Key kDtmfCode[] = {
    IK_KEY("Length", Integer, DTMFCodeEntry, Length),
    IK_TEXT("Code", 16, DTMFCodeEntry, Code),
};
// Only the two decode tones are real numbers. The other settings are single bytes and refuse
// anything outside 0 to 255.
constexpr Key kTone2[] = {
    IK_KEY("Decode_FirstTone", Double, Tone2Data, Decode_FirstTone),
    IK_KEY("Decode_SecondTone", Double, Tone2Data, Decode_SecondTone),
    IK_KEY("Decode_ACK", Byte, Tone2Data, Decode_ACK),
    IK_KEY("Tone1", Byte, Tone2Data, Tone1),
    IK_KEY("Tone2", Byte, Tone2Data, Tone2),
    IK_KEY("LongTone", Byte, Tone2Data, LongTone),
    IK_KEY("Interval", Byte, Tone2Data, Interval),
    IK_KEY("ResetTime", Byte, Tone2Data, ResetTime),
    IK_KEY("Beep", Byte, Tone2Data, Beep),
    IK_KEY("DecodeType", Byte, Tone2Data, DecodeType),
};
// ToneShow is cut to 8 characters in this record, against 16 in kTone2Decode.
constexpr Key kTone2Code[] = {
    IK_KEY("ID", Integer, Tone2Entry, ID),
    IK_KEY("Valid", Integer, Tone2Entry, Valid),
    IK_KEY("FirstTone", Double, Tone2Entry, FirstTone),
    IK_KEY("SecondTone", Double, Tone2Entry, SecondTone),
    IK_TEXT("ToneShow", 8, Tone2Entry, ToneShow),
};
// The member's name is also the key's text: IK_INT(Beep) becomes the key "Beep" at the offset of
// OptionData::Beep. Renaming a member therefore changes the key that is looked up in the tree, so
// a renamed member needs a full IK_KEY line with the old text.
#define IK_INT(name) IK_KEY(#name, Integer, OptionData, name)
// Differs from IK_INT only in the conversion, which takes 0 to 255 where IK_INT takes -32768 to
// 32767. The storage kind still comes from the member itself.
#define IK_BYTE(name) IK_KEY(#name, Byte, OptionData, name)
// Offsets count from the start of OptionData. The tree's "Option" record also carries the keys of
// kOptionPowerOn and kAutoRepLimits, which are kept apart because their values live elsewhere.
constexpr Key kOption[] = {
    IK_INT(Beep), IK_INT(DSP), IK_INT(KeyLock), IK_INT(AutoPowerOff), IK_INT(TOT),
    IK_INT(Language), IK_INT(StartDspSet), IK_INT(Password), IK_INT(Step), IK_INT(SQL1),
    IK_INT(SQL2), IK_INT(PowerSave), IK_INT(VOX), IK_INT(VOX_Delay), IK_INT(ScanType),
    IK_INT(MicLevel),
    // The programmable keys 0 to 9.
    IK_INT(PF1_S), IK_INT(PF2_S), IK_INT(PF3_S), IK_INT(P1_S), IK_INT(P2_S), IK_INT(PF1_L),
    IK_INT(PF2_L), IK_INT(PF3_L), IK_INT(P1_L), IK_INT(P2_L),
    IK_INT(RMV1), IK_INT(RMV2), IK_INT(STE_Type), IK_INT(STE_Freq), IK_INT(GroupTalkHold),
    IK_INT(PersonTalkHold), IK_INT(PreWave), IK_INT(Preamble), IK_INT(Work_FMCH), IK_INT(FM_VFO),
    IK_INT(Work_Zone1), IK_INT(Work_Zone2), IK_INT(FM_En), IK_INT(Record_En), IK_INT(FailAlarm),
    IK_INT(MonType), IK_INT(Lightness), IK_INT(AutoBKLightTime), IK_INT(Gps), IK_INT(MsgRing),
    IK_INT(FreqDis), IK_INT(FmMon), IK_INT(MainState), IK_INT(SubMode), IK_INT(TBST),
    IK_INT(CallRing), IK_INT(TmZone), IK_INT(TalkTips), IK_INT(OverVoice), IK_INT(VoxHeadset),
    IK_TEXT("Start_Char", 14, OptionData, Start_Char),
    IK_TEXT("Password_Char", 8, OptionData, Password_Char),
    IK_INT(Voice_Note), IK_INT(SqOnVoice), IK_INT(IdleWait), IK_INT(MissCallFilter),
    IK_INT(Boot_Sound), IK_INT(TalkOverPoint), IK_INT(MaxVol),
    IK_BYTE(DigiStunKillEn), IK_BYTE(RemoteMoniEn), IK_BYTE(GpsReplyEn), IK_BYTE(ContactOutSetEn),
    IK_TEXT("Start_Char2", 14, OptionData, Start_Char2),
    IK_BYTE(PfLongTime), IK_BYTE(VolNoteEn), IK_BYTE(AutoRepeater), IK_BYTE(DigiMoni),
    // The APRS report settings of this group, not of "APRS".
    IK_BYTE(AprsUpDate),
    IK_KEY("AprsTxFreq", Double, OptionData, AprsTxFreq),
    IK_BYTE(ManDownWait), IK_BYTE(AnaHoldTime), IK_BYTE(DateDisKind),
    IK_KEY("VfoScanFreq0", Single, OptionData, VfoScanFreq0),
    IK_KEY("VfoScanFreq1", Single, OptionData, VfoScanFreq1),
    IK_KEY("VfoScanFreq2", Single, OptionData, VfoScanFreq2),
    IK_KEY("VfoScanFreq3", Single, OptionData, VfoScanFreq3),
    IK_BYTE(UhfAutoRep), IK_BYTE(VhfAutoRep), IK_BYTE(CurTalkPathHold), IK_BYTE(PriZoneA),
    IK_BYTE(PriZoneB), IK_BYTE(EnSoundEffect), IK_BYTE(MsgOacsuSet), IK_BYTE(DigiMoniCc),
    IK_BYTE(DigiMoniId), IK_BYTE(DigiMoniSlot), IK_BYTE(LastCallDis), IK_BYTE(EarMaxVol),
    IK_BYTE(GpsTextUsed), IK_BYTE(RecordDelay), IK_BYTE(CallModeDisKind), IK_BYTE(CallSignRedDis),
    IK_BYTE(MeasurePeriod), IK_BYTE(MenuDisWorkContact), IK_BYTE(KeyVoiceSet), IK_BYTE(DisUnitSet),
    IK_BYTE(Knob_Lock), IK_BYTE(Keyboard_Lock), IK_BYTE(SideKey_Lock), IK_BYTE(TxLastCallDis),
    IK_BYTE(ForcedLock), IK_BYTE(SmsFormat), IK_BYTE(AutoRepeaterB), IK_BYTE(BookOwnId),
};
#undef IK_INT
#undef IK_BYTE
// These keys arrive in the "Option" record, but their offsets count from a PowerOnChannel. Adding
// one to the address of an OptionData would read an unrelated setting.
constexpr Key kOptionPowerOn[] = {
    IK_KEY("StartChUse", Byte, PowerOnChannel, StartChUse),
    IK_KEY("StartZone1", Byte, PowerOnChannel, StartZone1),
    IK_KEY("StartZone2", Byte, PowerOnChannel, StartZone2),
    IK_KEY("StartCurChan1", Byte, PowerOnChannel, StartCurChan1),
    IK_KEY("StartCurChan2", Byte, PowerOnChannel, StartCurChan2),
    IK_KEY("LastHeardChanSet", Byte, PowerOnChannel, LastHeardChanSet),
};
// Each table binds this short name to its own record and drops it afterwards. Without the #undef,
// the next table would take its offsets from the wrong type or fail to build.
#define IK_INT(name) IK_KEY(#name, Integer, AlertData, name)
// The last two entries reach into the nested AlarmCall, and their offsets still count from the
// start of AlertData. Their key texts are written out because they differ from the member names.
constexpr Key kAlert[] = {
    IK_INT(AnaKind), IK_INT(ToneType), IK_INT(Tone_ID), IK_INT(Time), IK_INT(Tx_Time),
    IK_INT(Rx_Time), IK_INT(AnaChan), IK_INT(Set), IK_INT(Cycle), IK_INT(DigiKind),
    IK_INT(DigiChan), IK_INT(Digi_Time), IK_INT(Digi_Tx_Time), IK_INT(Digi_Rx_Time),
    IK_INT(Digi_Set), IK_INT(Digi_Cycle), IK_INT(AloneTime), IK_INT(AloneProTime),
    IK_INT(AloneAck), IK_INT(DigiAlarmRevEn),
    // The party the digital alarm calls: its contact's ID and call type.
    IK_KEY("CallCode", Long, AlertData, AlarmCall.Code),
    IK_KEY("CallType", Integer, AlertData, AlarmCall.Call_Type),
};
#undef IK_INT
constexpr Key kQuickCall[] = {
    IK_KEY("Kind", Integer, QuickCallEntry, Kind),
    IK_KEY("Call_ID", Integer, QuickCallEntry, Call_ID),
};
constexpr Key kStatusMessage[] = {
    IK_KEY("Valid", Integer, StatusMessageEntry, Valid),
    IK_KEY("ID", Integer, StatusMessageEntry, ID),
    IK_TEXT("Content", 32, StatusMessageEntry, Content),
};
// CallList is read with the 16-bit conversion although its member is wider, so the readable range
// is -32768 to 32767 and not that of the member.
constexpr Key kOneKeyEntry[] = {
    IK_KEY("Kind", Integer, OneKeyEntry, Kind),
    IK_KEY("MenuType", Integer, OneKeyEntry, MenuType),
    IK_KEY("CallAttr", Integer, OneKeyEntry, CallAttr),
    // Read as an integer into the 32-bit member, its sign kept.
    IK_KEY("CallList", Integer, OneKeyEntry, CallList),
    IK_KEY("CallKind", Integer, OneKeyEntry, CallKind),
    IK_KEY("Content_ID", Integer, OneKeyEntry, Content_ID),
};
constexpr Key kToneTip[] = {
    IK_KEY("Freq", Long, ToneTipEntry, Freq),
    IK_KEY("Time", Long, ToneTipEntry, Time),
};
#define IK_INT(name) IK_KEY(#name, Integer, APRSData, name)
// The report channels are eight separate keys and not a member list, so each has an offset of its
// own and no count limits how many are in use.
constexpr Key kAprs[] = {
    IK_INT(AprsTxSpace), IK_INT(AprsFixTime), IK_INT(FixPoinsion), IK_INT(LatiDegree),
    IK_INT(LatiMinInt), IK_INT(LatiMinMark), IK_INT(LatiKind), IK_INT(LongtiDegree),
    IK_INT(LongtiMinInt), IK_INT(LongtiMinMark), IK_INT(LongtiKind),
    IK_KEY("AprsTxPower", Byte, APRSData, AprsTxPower),
    // The eight report channels.
    IK_INT(DigiUpChan0), IK_INT(DigiUpChan1), IK_INT(DigiUpChan2), IK_INT(DigiUpChan3),
    IK_INT(DigiUpChan4), IK_INT(DigiUpChan5), IK_INT(DigiUpChan6), IK_INT(DigiUpChan7),
    IK_KEY("DigiUpId", Long, APRSData, DigiUpId),
    IK_KEY("DigiUpAttr", Byte, APRSData, DigiUpAttr),
    // The one report slot, under either key.
    WithAlias(IK_KEY("DigiAprsSlot", Byte, APRSData, DigiAprsSlot), "DigiAprsSlot0"),
};
#undef IK_INT
// Written by hand because the limits are no named members of a record: the offsets count from the
// first of four doubles lying side by side. With 8-byte doubles, AutoRepFreq2 is at 2 * 8 = 16.
// The order of the entries must follow the order of the values in memory.
constexpr Key kAutoRepLimits[] = {
    {"AutoRepFreq0", Read::Double, Held::F64, 0, 0 * sizeof(double)},
    {"AutoRepFreq1", Read::Double, Held::F64, 0, 1 * sizeof(double)},
    {"AutoRepFreq2", Read::Double, Held::F64, 0, 2 * sizeof(double)},
    {"AutoRepFreq3", Read::Double, Held::F64, 0, 3 * sizeof(double)},
};

// --- The lists ---------------------------------------------------------------------
#define IK_INT(name) IK_KEY(#name, Integer, CHData, name)
// The two frequencies are Double and the last four keys before the end Byte; nearly all others are
// 16-bit reads. A channel text of more than 16 characters is compared only over its first 16.
constexpr Key kChannel[] = {
    IK_INT(ID), IK_INT(Valid), IK_KEY("RX_Fre", Double, CHData, RX_Fre), IK_INT(Dup),
    IK_KEY("Offset_Fre", Double, CHData, Offset_Fre),
    IK_INT(Type), IK_INT(Power), IK_INT(WN), IK_INT(Invert), IK_INT(OVIE), IK_INT(OacsuSet),
    IK_INT(TalkAround), IK_INT(Dec_Type), IK_INT(Dec_CTCSS), IK_INT(Dec_DCS), IK_INT(Enc_Type),
    IK_INT(Enc_CTCSS), IK_INT(Enc_DCS), IK_INT(Define_CTCSS),
    // Read as an integer into the 32-bit member, its sign kept.
    IK_INT(Call_ID),
    IK_INT(Own_ID), IK_INT(Ptt_ID), IK_INT(RepLock), IK_INT(SQLCON), IK_INT(ScanList),
    IK_INT(GroupID), IK_INT(RPGA), IK_INT(RPGRCODE_2T), IK_INT(RPGRCODE_5T), IK_INT(DTMFCode),
    IK_INT(CC), IK_INT(Slot), IK_INT(TDMA), IK_INT(TRUNK), IK_INT(BS_Mode), IK_INT(EMG_Key),
    IK_INT(Alone), IK_INT(EMG_Kind),
    IK_TEXT("Name", 16, CHData, Name),
    IK_INT(R2ToneDecGroup),
    IK_KEY("link_measure", Byte, CHData, link_measure),
    IK_KEY("simplex", Byte, CHData, simplex),
    IK_KEY("DigiAprsUpDate", Byte, CHData, DigiAprsUpDate),
    IK_KEY("DigiAprsUpNum", Byte, CHData, DigiAprsUpNum),
};
#undef IK_INT
// Code is read as Long because DMR IDs have 24 bits: 16777215 is far outside the Integer range and
// would count as unreadable there.
constexpr Key kRadioId[] = {
    IK_KEY("ID", Integer, PCData, ID), IK_KEY("Valid", Integer, PCData, Valid),
    IK_KEY("Code", Long, PCData, Code), IK_KEY("CC", Integer, PCData, CC),
    IK_TEXT("Name", 16, PCData, Name),
};
// CH_Index is valid only up to the row's own CHs. The entry carries the offset of that count as
// well as the capacity of 250, so the count has to be held to 250 before it is used as a loop
// limit.
constexpr Key kZone[] = {
    IK_KEY("ID", Integer, ZoneData, ID),
    IK_KEY("Valid", Integer, ZoneData, Valid),
    IK_KEY("CHs", Integer, ZoneData, CHs),
    IK_MEMBERS("CH_Index", Integer, ZoneData, CH_Index, 250, CHs),
    IK_KEY("CurWorkCH", Integer, ZoneData, CurWorkCH),
    IK_KEY("CurWorkCH_Sub", Integer, ZoneData, CurWorkCH_Sub),
    IK_TEXT("ZoneName", 16, ZoneData, ZoneName),
};
// CH_Index and Zone_Index run in parallel and share the one count CHs: position n in both
// describes the same member of the scan list. The dotted key texts are literal names, compared as
// a whole by FindKey and not split at the dot.
constexpr Key kScan[] = {
    IK_KEY("ID", Integer, ScanData, ID),
    IK_KEY("Valid", Integer, ScanData, Valid),
    IK_TEXT("Name", 16, ScanData, Name),
    IK_KEY("ScanSet.Scn_Mode", Byte, ScanData, ScanSet.Scn_Mode),
    IK_KEY("ScanSet.Scn_PriorityCh", Byte, ScanData, ScanSet.Scn_PriorityCh),
    IK_KEY("ScanSet.Scn_PriorityCH1", Integer, ScanData, ScanSet.Scn_PriorityCH1),
    IK_KEY("ScanSet.Scn_PriorityCH2", Integer, ScanData, ScanSet.Scn_PriorityCH2),
    IK_KEY("ScanSet.Scn_RevertCh", Byte, ScanData, ScanSet.Scn_RevertCh),
    IK_KEY("ScanSet.Scn_LookBackTimeA", Byte, ScanData, ScanSet.Scn_LookBackTimeA),
    IK_KEY("ScanSet.Scn_LookBackTimeB", Byte, ScanData, ScanSet.Scn_LookBackTimeB),
    IK_KEY("ScanSet.Scn_DropoutDelay", Byte, ScanData, ScanSet.Scn_DropoutDelay),
    IK_KEY("ScanSet.Scn_DwellTime", Byte, ScanData, ScanSet.Scn_DwellTime),
    IK_KEY("CHs", Integer, ScanData, CHs),
    IK_MEMBERS("CH_Index", Integer, ScanData, CH_Index, 50, CHs),
    IK_MEMBERS("Zone_Index", Integer, ScanData, Zone_Index, 50, CHs),
};
constexpr Key kAddressBook[] = {
    IK_KEY("ID", Integer, CBData, ID), IK_KEY("Valid", Integer, CBData, Valid),
    IK_TEXT("CallID", 14, CBData, CallID), IK_KEY("Num", Integer, CBData, Num),
    IK_TEXT("CBName", 15, CBData, CBName),
};
// Serves both the contacts and the much longer RX_Contacts list, so a change here affects both. ID
// is Long, unlike in the other lists, since 160000 rows go past the 32767 that Integer can read.
constexpr Key kContact[] = {
    IK_KEY("ID", Long, ContactData, ID),
    IK_KEY("Valid", Integer, ContactData, Valid),
    IK_KEY("Call_Type", Integer, ContactData, Call_Type),
    IK_TEXT("Name", 16, ContactData, Name),
    IK_TEXT("City", 15, ContactData, City),
    IK_KEY("Code", Long, ContactData, Code),
    IK_KEY("Ring", Integer, ContactData, Ring),
    IK_TEXT("CallSign", 8, ContactData, CallSign),
    IK_TEXT("Prov", 16, ContactData, Prov),
    IK_TEXT("Country", 16, ContactData, Country),
    IK_TEXT("Remarks", 16, ContactData, Remarks),
    IK_KEY("MyFriend", Byte, ContactData, MyFriend),
};
constexpr Key kPresetMessage[] = {
    IK_KEY("ID", Integer, PreSMSData, ID),
    IK_KEY("Valid", Integer, PreSMSData, Valid),
    IK_TEXT("Context", 200, PreSMSData, Context),
};
constexpr Key kFm[] = {
    IK_KEY("ID", Integer, FMData, ID), IK_KEY("Valid", Integer, FMData, Valid),
    IK_KEY("Scan", Integer, FMData, Scan), IK_KEY("RxFre", Double, FMData, RxFre),
};
// ContactID holds up to 64 entries of the Long conversion, counted by G_Count. The name is 35
// characters wide, not the usual 16.
constexpr Key kGroupList[] = {
    IK_KEY("ID", Integer, GCallData, ID),
    IK_KEY("Valid", Integer, GCallData, Valid),
    IK_TEXT("G_Name", 35, GCallData, G_Name),
    IK_KEY("G_Count", Integer, GCallData, G_Count),
    IK_MEMBERS("ContactID", Long, GCallData, ContactID, 64, G_Count),
};
// A row has neither an ID nor a Valid key, so nothing in these keys tells a used row from an
// unused one.
constexpr Key kEncryptionKey[] = {
    IK_KEY("Code_N", Long, EMGCodeData, Code_N),
    IK_KEY("Code_E", Long, EMGCodeData, Code_E),
};
constexpr Key kTone2Decode[] = {
    IK_KEY("ID", Integer, Tone2DecodeData, ID),
    IK_KEY("Valid", Integer, Tone2DecodeData, Valid),
    IK_KEY("FirstTone", Double, Tone2DecodeData, FirstTone),
    IK_KEY("SecondTone", Double, Tone2DecodeData, SecondTone),
    IK_KEY("Decode_ACK", Byte, Tone2DecodeData, Decode_ACK),
    IK_TEXT("ToneShow", 16, Tone2DecodeData, ToneShow),
};
// clang-format on

// The rows of a list of the set, if it holds at least the radio's number.
template <auto Rows>
const char* RowsOf(const DataSet& set) {
  // The member pointer is a template argument, so each table gets a plain function of its own that
  // fits the List's accessor field. The result is a byte pointer: row r starts at r times the row
  // size, and a key's offset is added to that.
  return reinterpret_cast<const char*>((set.*Rows).data());
}
// The preset messages are reached through a call on the set and not through a data member, so
// RowsOf cannot take them and their List entry is spelled out without IK_LIST.
const char* PresetMessages(const DataSet& set) {
  return reinterpret_cast<const char*>(set.PresetSms().data());
}

template <typename Table>
consteval int32_t RowsHeld(size_t radio) {
  // The table may be larger than the radio's list, and the radio's number is what is returned. For
  // the channels, a table of 4002 rows or more gives 4002, and one of 4001 stops the build.
  if (std::tuple_size_v<Table> < radio) throw "a list shorter than the radio's";
  return static_cast<int32_t>(radio);
}
// The table's name feeds both the size check and the accessor, so the two cannot refer to
// different lists. Record is given separately and must be the table's element type, because its
// size is the step from row to row.
#define IK_LIST(group, part, keys, rows, reset, table, Record)                          \
  List {                                                                                \
    group, part, keys, RowsHeld<decltype(DataSet::table)>(rows), reset, sizeof(Record), \
        &RowsOf<&DataSet::table>                                                        \
  }

// The group text is the name KeysOf matches against. The two lists given false, EMG_Codes and
// AutoRepFreqs, are those whose rows have no Valid key. AutoRepFreqs has no keys at all because
// each row is a bare double. The preset messages' 100 rows are stated directly, as RowsHeld
// measures only a table's type.
const List kLists[] = {
    IK_LIST("Channel", kPartChannels, kChannel, 4002, true, Channels, CHData),
    IK_LIST("Person", kPartRadioIds, kRadioId, 250, true, RadioIds, PCData),
    IK_LIST("Zones", kPartZones, kZone, 250, true, Zones, ZoneData),
    IK_LIST("Scans", kPartScanLists, kScan, 250, true, ScanLists, ScanData),
    IK_LIST("CBs", kPartAddressBook, kAddressBook, 128, true, AddressBook, CBData),
    IK_LIST("Contacts", kPartContacts, kContact, 10000, true, Contacts, ContactData),
    IK_LIST("RX_Contacts", kPartDmrIds, kContact, 160000, true, RX_Contacts, ContactData),
    List{"PreSMSs", kPartPresetMessages, kPresetMessage, 100, true, sizeof(PreSMSData),
         &PresetMessages},
    IK_LIST("FMDadas", kPartFmChannels, kFm, 101, true, FmChannels, FMData),
    IK_LIST("GCall_List", kPartGroupLists, kGroupList, 250, true, GroupLists, GCallData),
    IK_LIST("EMG_Codes", kPartEncryptionKeys, kEncryptionKey, 32, false, EncryptionKeys,
            EMGCodeData),
    IK_LIST("AutoRepFreqs", kPartAutoRepOffsets, {}, 250, false, AutoRepFreqs, double),
    IK_LIST("Tone2_Decodes", kPartTone2Decodes, kTone2Decode, 16, true, Tone2Decode,
            Tone2DecodeData),
};
#undef IK_LIST

}  // namespace

// This and the accessors below return views of tables that live as long as the program, so a span
// or a Key pointer taken from them can be kept.
std::span<const Key> Tone5() { return kTone5; }
std::span<const Key> Tone5Decode() { return kTone5Decode; }
std::span<const Key> Tone5Code() { return kTone5Code; }
std::span<const Key> Dtmf() { return kDtmf; }
std::span<const Key> DtmfCode() { return kDtmfCode; }
std::span<const Key> Tone2() { return kTone2; }
std::span<const Key> Tone2Code() { return kTone2Code; }
std::span<const Key> Option() { return kOption; }
std::span<const Key> OptionPowerOn() { return kOptionPowerOn; }
std::span<const Key> Alert() { return kAlert; }
std::span<const Key> QuickCall() { return kQuickCall; }
std::span<const Key> StatusMessage() { return kStatusMessage; }
// Shares its name with the type model::OneKeyEntry. The table above can still name the type
// because the using-declaration in the unnamed namespace is found first there.
std::span<const Key> OneKeyEntry() { return kOneKeyEntry; }
std::span<const Key> ToneTip() { return kToneTip; }
std::span<const Key> Aprs() { return kAprs; }
std::span<const Key> AutoRepLimits() { return kAutoRepLimits; }
std::span<const List> Lists() { return kLists; }

// Returns several spans because one record of the tree can fill more than one structure. The spans
// are not joined, since offsets in different spans may count from different starting addresses.
std::vector<std::span<const Key>> KeysOf(std::string_view record) {
  if (record == "Tone5") return {kTone5};
  // Must stand before the prefix test below, which this name also satisfies. In the other order
  // the decode record would get kTone5Code and be read with the wrong offsets and widths.
  if (record == "Tone5.InfoCode") return {kTone5Decode};
  if (record.starts_with("Tone5.")) return {kTone5Code};
  if (record == "DTMF") return {kDtmf};
  if (record.starts_with("DTMF.")) return {kDtmfCode};
  if (record == "Tone2") return {kTone2};
  if (record == "Tone2.Inf") return {kTone2Code};
  if (record == "Alert") return {kAlert};
  if (record == "OneKey.Q_Call") return {kQuickCall};
  if (record == "OneKey.S_Content") return {kStatusMessage};
  if (record == "OneKey.OneKeys") return {kOneKeyEntry};
  if (record.starts_with("ToneTip.")) return {kToneTip};
  if (record == "APRS") return {kAprs};
  // The three spans belong to OptionData, PowerOnChannel and the four limits, in that order. A
  // caller that reads values has to pair each span with its own base address.
  if (record == "Option") return {kOption, kOptionPowerOn, kAutoRepLimits};
  // List names are compared whole, so "Tone2_Decodes" passes the "Tone2" tests above and is found
  // here. AutoRepFreqs gives one span with no keys in it, which differs from the empty result for
  // an unknown record.
  for (const List& list : kLists)
    if (record == list.group) return {list.keys};
  // An unknown record is no error here: it simply has no keys, and FindKey then finds nothing in
  // it.
  return {};
}

// Looks through the record's spans in order, and the first match on the key or its alias wins.
// "DigiAprsSlot0" in "APRS" gives the entry whose key is "DigiAprsSlot", so the returned key text
// may differ from the one asked for. The pointer leads into the constant tables and outlives the
// temporary vector.
const Key* FindKey(std::string_view record, std::string_view key) {
  for (const std::span<const Key> keys : KeysOf(record))
    for (const Key& k : keys)
      if (std::string_view(k.key) == key || (k.alias && std::string_view(k.alias) == key))
        return &k;
  // Covers both an unknown record and an unknown key, so the caller must test the pointer before
  // using it.
  return nullptr;
}

// Judges by the key's conversion and not by its member: the text "40000" is unreadable for an
// Integer key even when the member has 32 bits, and "256" is unreadable for a Byte key even when
// the member has 16.
bool Readable(const Key& k, std::string_view text) {
  switch (k.read) {
    case Read::Byte:
      return valuetexts::ReadWhole(text, 0, 255).has_value();
    case Read::Integer:
      return valuetexts::ReadWhole(text, -32768, 32767).has_value();
    case Read::Long:
      return valuetexts::ReadWhole(text, INT32_MIN, INT32_MAX).has_value();
    case Read::Single:
    case Read::Double:
      // One case serves both real conversions, and the flag passes on which precision the key
      // uses.
      return valuetexts::ReadReal(text, k.read == Read::Single).has_value();
    case Read::Text:
      // A text has no unreadable form; what is too long is cut to the field's width instead.
      return true;
  }
  // Every conversion listed above returns by itself. There is no default case, so a compiler can
  // warn when a new conversion is left out of the switch.
  return true;
}

// Brings a text field to the form the tree gives it. Spaces at the very end go first, then
// everything from the first NUL on. "AB" followed by spaces gives "AB", and so does "AB", NUL,
// spaces. "AB", two spaces, NUL keeps both spaces, because the field ends in the NUL and not in a
// space. Swapping the two steps would lose that difference.
std::string_view TreeText(std::string_view field) {
  while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
  // Without a NUL, find gives npos and substr keeps the whole rest, so a completely filled field
  // needs no terminator. The result is a view into the caller's bytes and lasts only as long as
  // they do.
  return field.substr(0, field.find('\0'));
}

// The address is that of the member itself, with the key's offset already added; the offset is not
// used here. That also lets one key print each element of a member list in turn.
std::string MemberText(const char* at, const Key& k) {
  switch (k.held) {
    case Held::U8:
      // The byte is promoted to int by to_string, so 65 prints as "65" and not as the letter A.
      return std::to_string(LoadAs<uint8_t>(at));
    case Held::I16:
      return std::to_string(LoadAs<int16_t>(at));
    case Held::I32:
      return std::to_string(LoadAs<int32_t>(at));
    case Held::F32:
      return valuetexts::NumberText(LoadAs<float>(at), kSingleDigits);
    case Held::F64:
      // A double filled by a Single key carries only a float's precision: 0.1 read as a float and
      // widened is about 0.100000001. Printing it with the digits of a double would show that
      // rounding as a difference, so the conversion decides the number of digits, not the member.
      return valuetexts::NumberText(LoadAs<double>(at),
                                    k.read == Read::Single ? kSingleDigits : kDoubleDigits);
    case Held::Text:
      // The view is given its length because the field may have no terminator. It takes the key's
      // width and not the member's size, and the copy into a string frees the result from the
      // record's memory.
      return std::string(TreeText(std::string_view(at, k.width)));
  }
  // Each storage kind above returns, so this serves only a value outside the enumeration.
  return {};
}

#undef IK_KEY
#undef IK_TEXT
#undef IK_MEMBERS

}  // namespace fuzz::importkeys
