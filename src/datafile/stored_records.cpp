/*
 * Describes, byte for byte, how the records of the data file are stored, and marks which fields
 * the change test passes over. Each namespace ties one struct R to a table of stored offsets and
 * sizes and wraps it in a kLayout; inner records stand before the outer ones that nest them. The
 * static_asserts check the tables while compiling, and the Layout() functions hand them to other
 * code. Storing, loading and comparing work from the same tables, so an edit to one entry affects
 * the file format and the change test together. MHz arrays and recording audio have no table and
 * are coded by hand at the end.
 */
#include "datafile/stored_records.h"

#include <QtEndian>
#include <cstring>
#include <limits>

#include "datafile/stored_form_macros.h"
#include "model/channel_record_form.h"

namespace datafile {

namespace {

using model::kSkipAlways;
using model::StoredField;
using model::StoredLayout;
using Kind = model::StoredField::Kind;

// The 5-tone settings and their entries. The settings compare every named
// field but the 6-byte own code; of the code entries, ID and Valid are left out.
namespace tone5_code {
using R = model::Tone5InfoCode;
// One entry fills 48 bytes (3 + 13 + 16 + 16). The tone5 table below counts on that: 16 entries
// take 768 bytes.
constexpr StoredField kFields[] = {
    FIELD(U8, 0, 1, CodeType), FIELD(U8, 1, 1, UncodeAck),    FIELD(U8, 2, 1, ToneCount),
    FIELD(Text, 3, 13, Tones), FIELD(Text, 16, 16, ToneShow), SKIPPED(Bytes, 32, 16, Reserve),
};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};
}  // namespace tone5_code

namespace tone5_entry {
using R = model::Tone5Entry;
// One entry fills 72 bytes. The same table serves the single InfoStart and InfoEnd records and the
// 100 records of Info, so a change here moves the offsets of them all.
constexpr StoredField kFields[] = {
    SKIPPED(I16, 0, 2, ID),    SKIPPED(I16, 2, 2, Valid),    FIELD(U8, 4, 1, CodeType),
    FIELD(U8, 5, 1, ToneSet),  FIELD(U8, 6, 1, ToneCount),   FIELD(U8, 7, 1, ToneLong),
    FIELD(Text, 8, 40, Tones), FIELD(Text, 48, 8, ToneShow), SKIPPED(Bytes, 56, 16, Reserve),
};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};
}  // namespace tone5_entry

namespace tone5 {
using R = model::Tone5Data;
// Offsets are those of the stored form, which has no padding: FirstDelay, a 2-byte word, starts at
// the odd offset 15. The place in the struct is taken separately, through offsetof, so the
// struct's own alignment does not matter to the file. The nested records run 45 + 768 = 813, + 72
// = 885, + 72 = 957, + 7200 = 8157, and 16 words of DefineTS end the form at 8189.
constexpr StoredField kFields[] = {
    FIELD(U8, 0, 1, Spare0),
    FIELD(U8, 1, 1, UncodeAck),
    FIELD(U8, 2, 1, UncodeToneSet),
    FIELD(U8, 3, 1, UncodeToneCount),
    FIELD(U8, 4, 1, UncodeToneLong),
    SKIPPED(Text, 5, 6, UncodeTones),
    FIELD(U8, 11, 1, EncodeDelay),
    FIELD(U8, 12, 1, EndTM),
    FIELD(U8, 13, 1, LockOutTM),
    FIELD(U8, 14, 1, UncodeResetTime),
    FIELD(I16, 15, 2, FirstDelay),
    FIELD(I16, 17, 2, Beep),
    FIELD(I16, 19, 2, ANI_InterChar),
    FIELD(I16, 21, 2, StopTimeCode),
    FIELD(I16, 23, 2, StopTime),
    FIELD(I16, 25, 2, DecodeTime),
    FIELD(I16, 27, 2, FirstDelayAfterStop),
    FIELD(Text, 29, 7, UncodeTones2),
    // Edition A stores the first 9 of the 16 reserved bytes.
    model::PrefixField(Kind::Bytes, 36, 9, sizeof(R::Reserve), offsetof(R, Reserve), "Reserve",
                       kSkipAlways),
    RECORDS(45, 768, InfoCode, tone5_code::kLayout, 16),
    RECORDS(813, 72, InfoStart, tone5_entry::kLayout, 1),
    RECORDS(885, 72, InfoEnd, tone5_entry::kLayout, 1),
    RECORDS(957, 7200, Info, tone5_entry::kLayout, 100),
    FIELD(I16, 8157, 32, DefineTS),
};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};
}  // namespace tone5

namespace dtmf_code {
using R = model::DTMFCodeEntry;
// 18 bytes per code. Both the text and its Length are compared, so a change to either one counts
// as a change.
constexpr StoredField kFields[] = {FIELD(Text, 0, 16, Code), FIELD(I16, 16, 2, Length)};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};
}  // namespace dtmf_code

namespace dtmf {
using R = model::DTMFData;
// The 16 codes of EncInfo take 16 * 18 = 288 bytes and the four single codes end at 360. The
// 3-byte ID at 372 puts every later word on an odd offset. The form ends at 387 + 12 = 399.
constexpr StoredField kFields[] = {
    RECORDS(0, 288, EncInfo, dtmf_code::kLayout, 16),
    RECORDS(288, 18, EncStart, dtmf_code::kLayout, 1),
    RECORDS(306, 18, EncEnd, dtmf_code::kLayout, 1),
    RECORDS(324, 18, Kill, dtmf_code::kLayout, 1),
    RECORDS(342, 18, Stun, dtmf_code::kLayout, 1),
    FIELD(I16, 360, 2, InterCode),
    FIELD(I16, 362, 2, GroupCode),
    FIELD(I16, 364, 2, UncodeAck),
    FIELD(I16, 366, 2, TM),
    FIELD(I16, 368, 2, EncodeDelay),
    FIELD(I16, 370, 2, DECTM),
    FIELD(Text, 372, 3, ID),
    FIELD(I16, 375, 2, Beep),
    FIELD(I16, 377, 2, ENDTM),
    FIELD(I16, 379, 2, LOCKOUTTM),
    FIELD(I16, 381, 2, Speed),
    FIELD(I16, 383, 2, PTTID),
    FIELD(I16, 385, 2, D_Code),
    SKIPPED(Bytes, 387, 12, Reserve),
};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};
}  // namespace dtmf

// The 2-tone settings: DecodeType and each entry's Valid are left out.
namespace tone2_entry {
using R = model::Tone2Entry;
// Unlike a 5-tone entry, a 2-tone entry has its ID compared. The size is 44 bytes, of which the
// last 16 are reserved.
constexpr StoredField kFields[] = {
    FIELD(I16, 0, 2, ID),          SKIPPED(I16, 2, 2, Valid),    FIELD(F64, 4, 8, FirstTone),
    FIELD(F64, 12, 8, SecondTone), FIELD(Text, 20, 8, ToneShow), SKIPPED(Bytes, 28, 16, Reserve),
};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};
}  // namespace tone2_entry

namespace tone2 {
using R = model::Tone2Data;
// The fixed part takes 40 bytes; 24 entries of 44 bytes follow, so the form ends at 40 + 1056 =
// 1096.
constexpr StoredField kFields[] = {
    FIELD(F64, 0, 8, Decode_FirstTone),
    FIELD(F64, 8, 8, Decode_SecondTone),
    FIELD(U8, 16, 1, Decode_ACK),
    FIELD(U8, 17, 1, Tone1),
    FIELD(U8, 18, 1, Tone2),
    FIELD(U8, 19, 1, LongTone),
    FIELD(U8, 20, 1, Interval),
    FIELD(U8, 21, 1, ResetTime),
    FIELD(U8, 22, 1, Beep),
    SKIPPED(U8, 23, 1, DecodeType),
    SKIPPED(Bytes, 24, 16, Spare),
    RECORDS(40, 1056, Inf, tone2_entry::kLayout, 24),
};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};
}  // namespace tone2

// The general options. The unnamed bytes, the two reserved bytes and the five
// legacy-file flags are left out of the change test.
namespace option {
using R = model::OptionData;
// A skipped field still has its place in the form; the mark concerns the change test alone. The
// five flags at 235 to 239 are the last bytes of the 240, so a form without them would be 5 bytes
// short and would shift whatever follows the options in the header. AprsTxFreq at 178 and the four
// floats from 189 show that wide values also sit at unaligned offsets.
constexpr StoredField kFields[] = {
    FIELD(I16, 0, 2, Beep),
    FIELD(I16, 2, 2, DSP),
    FIELD(I16, 4, 2, KeyLock),
    FIELD(I16, 6, 2, AutoPowerOff),
    FIELD(I16, 8, 2, TOT),
    FIELD(I16, 10, 2, Language),
    FIELD(I16, 12, 2, StartDspSet),
    FIELD(I16, 14, 2, Password),
    FIELD(I16, 16, 2, Step),
    FIELD(I16, 18, 2, SQL1),
    FIELD(I16, 20, 2, SQL2),
    FIELD(I16, 22, 2, PowerSave),
    FIELD(I16, 24, 2, VOX),
    FIELD(I16, 26, 2, VOX_Delay),
    FIELD(I16, 28, 2, ScanType),
    FIELD(I16, 30, 2, MicLevel),
    FIELD(I16, 32, 2, PF1_S),
    FIELD(I16, 34, 2, PF2_S),
    FIELD(I16, 36, 2, PF3_S),
    FIELD(I16, 38, 2, P1_S),
    FIELD(I16, 40, 2, P2_S),
    FIELD(I16, 42, 2, PF1_L),
    FIELD(I16, 44, 2, PF2_L),
    FIELD(I16, 46, 2, PF3_L),
    FIELD(I16, 48, 2, P1_L),
    FIELD(I16, 50, 2, P2_L),
    FIELD(I16, 52, 2, RMV1),
    FIELD(I16, 54, 2, RMV2),
    FIELD(I16, 56, 2, STE_Type),
    FIELD(I16, 58, 2, STE_Freq),
    FIELD(I16, 60, 2, GroupTalkHold),
    FIELD(I16, 62, 2, PersonTalkHold),
    FIELD(I16, 64, 2, PreWave),
    FIELD(I16, 66, 2, Preamble),
    FIELD(I16, 68, 2, Work_FMCH),
    FIELD(I16, 70, 2, FM_VFO),
    FIELD(I16, 72, 2, Work_Zone1),
    FIELD(I16, 74, 2, Work_Zone2),
    FIELD(I16, 76, 2, FM_En),
    FIELD(I16, 78, 2, Record_En),
    FIELD(I16, 80, 2, FailAlarm),
    FIELD(I16, 82, 2, MonType),
    FIELD(I16, 84, 2, Lightness),
    FIELD(I16, 86, 2, AutoBKLightTime),
    FIELD(I16, 88, 2, Gps),
    FIELD(I16, 90, 2, MsgRing),
    FIELD(I16, 92, 2, FreqDis),
    FIELD(I16, 94, 2, FmMon),
    FIELD(I16, 96, 2, MainState),
    FIELD(I16, 98, 2, SubMode),
    FIELD(I16, 100, 2, TBST),
    FIELD(I16, 102, 2, CallRing),
    FIELD(I16, 104, 2, TmZone),
    FIELD(I16, 106, 2, TalkTips),
    FIELD(I16, 108, 2, OverVoice),
    FIELD(I16, 110, 2, VoxHeadset),
    FIELD(Text, 112, 14, Start_Char),
    SKIPPED(Text, 126, 2, Start_CharEnd),
    FIELD(Text, 128, 8, Password_Char),
    SKIPPED(I16, 136, 2, Spare1),
    FIELD(I16, 138, 2, Voice_Note),
    FIELD(I16, 140, 2, SqOnVoice),
    FIELD(I16, 142, 2, IdleWait),
    FIELD(I16, 144, 2, MissCallFilter),
    FIELD(I16, 146, 2, Boot_Sound),
    FIELD(I16, 148, 2, TalkOverPoint),
    FIELD(I16, 150, 2, MaxVol),
    FIELD(U8, 152, 1, DigiStunKillEn),
    SKIPPED(U8, 153, 1, Spare2),
    FIELD(U8, 154, 1, RemoteMoniEn),
    FIELD(U8, 155, 1, GpsReplyEn),
    FIELD(U8, 156, 1, ContactOutSetEn),
    FIELD(Text, 157, 14, Start_Char2),
    SKIPPED(Bytes, 171, 2, Spare3),
    FIELD(U8, 173, 1, PfLongTime),
    FIELD(U8, 174, 1, VolNoteEn),
    FIELD(U8, 175, 1, AutoRepeater),
    FIELD(U8, 176, 1, DigiMoni),
    FIELD(U8, 177, 1, AprsUpDate),
    FIELD(F64, 178, 8, AprsTxFreq),
    FIELD(U8, 186, 1, ManDownWait),
    FIELD(U8, 187, 1, AnaHoldTime),
    FIELD(U8, 188, 1, DateDisKind),
    FIELD(F32, 189, 4, VfoScanFreq0),
    FIELD(F32, 193, 4, VfoScanFreq1),
    FIELD(F32, 197, 4, VfoScanFreq2),
    FIELD(F32, 201, 4, VfoScanFreq3),
    FIELD(U8, 205, 1, UhfAutoRep),
    FIELD(U8, 206, 1, VhfAutoRep),
    FIELD(U8, 207, 1, CurTalkPathHold),
    FIELD(U8, 208, 1, PriZoneA),
    FIELD(U8, 209, 1, PriZoneB),
    FIELD(U8, 210, 1, EnSoundEffect),
    FIELD(U8, 211, 1, MsgOacsuSet),
    FIELD(U8, 212, 1, DigiMoniCc),
    FIELD(U8, 213, 1, DigiMoniId),
    FIELD(U8, 214, 1, DigiMoniSlot),
    FIELD(U8, 215, 1, LastCallDis),
    FIELD(U8, 216, 1, EarMaxVol),
    FIELD(U8, 217, 1, GpsTextUsed),
    FIELD(U8, 218, 1, RecordDelay),
    FIELD(U8, 219, 1, CallModeDisKind),
    FIELD(U8, 220, 1, CallSignRedDis),
    FIELD(U8, 221, 1, MeasurePeriod),
    FIELD(U8, 222, 1, MenuDisWorkContact),
    FIELD(U8, 223, 1, KeyVoiceSet),
    FIELD(U8, 224, 1, DisUnitSet),
    FIELD(U8, 225, 1, Knob_Lock),
    FIELD(U8, 226, 1, Keyboard_Lock),
    FIELD(U8, 227, 1, SideKey_Lock),
    FIELD(U8, 228, 1, TxLastCallDis),
    FIELD(U8, 229, 1, ForcedLock),
    FIELD(U8, 230, 1, SmsFormat),
    FIELD(U8, 231, 1, AutoRepeaterB),
    FIELD(U8, 232, 1, BookOwnId),
    SKIPPED(Bytes, 233, 2, Reserve),
    SKIPPED(U8, 235, 1, DcfScanNumbering),
    SKIPPED(U8, 236, 1, DcfGroupList332),
    SKIPPED(U8, 237, 1, DcfContactsPacked),
    SKIPPED(U8, 238, 1, DcfIdListPacked),
    SKIPPED(U8, 239, 1, DcfCounted),
};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};
}  // namespace option

// A digital contact. In the contact list MyFriend is left out; in the alarm's
// call contact only Call_Type, Name, City, Code and Ring are compared.
namespace contact {
using R = model::ContactData;
// The contexts given to SKIPPED_IN are those in which a field is left out. Naming the alarm call
// alone therefore keeps the field compared in the contact list and in the DMR ID list.
constexpr uint8_t kListOnly = kCompareAlarmCall;
// The contexts are bits and can be joined. Leaving out the plain record and the alarm call leaves
// the DMR ID list as the context where MyFriend counts.
constexpr uint8_t kDmrIdListOnly = kCompareRecord | kCompareAlarmCall;
// One contact fills 172 bytes. The members ending in End hold the byte or bytes directly after a
// text, such as 24 and 25 after the 16 bytes of Name; they are stored, but a difference there is
// no change. Code, a 4-byte number, sits at offset 42.
constexpr StoredField kFields[] = {
    SKIPPED_IN(kListOnly, I32, 0, 4, ID),
    SKIPPED_IN(kListOnly, I16, 4, 2, Valid),
    FIELD(I16, 6, 2, Call_Type),
    FIELD(Text, 8, 16, Name),
    SKIPPED(Text, 24, 2, NameEnd),
    FIELD(Text, 26, 15, City),
    SKIPPED(Text, 41, 1, CityEnd),
    FIELD(I32, 42, 4, Code),
    FIELD(I16, 46, 2, Ring),
    SKIPPED_IN(kListOnly, Text, 48, 8, CallSign),
    SKIPPED(Text, 56, 1, CallSignEnd),
    SKIPPED_IN(kListOnly, Text, 57, 16, Prov),
    SKIPPED(Text, 73, 1, ProvEnd),
    SKIPPED_IN(kListOnly, Text, 74, 16, Country),
    SKIPPED(Text, 90, 1, CountryEnd),
    SKIPPED_IN(kListOnly, Text, 91, 16, Remarks),
    SKIPPED(Text, 107, 1, RemarksEnd),
    SKIPPED_IN(kDmrIdListOnly, U8, 108, 1, MyFriend),
    SKIPPED(Bytes, 109, 63, Reserve),
};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};
}  // namespace contact

namespace alert {
using R = model::AlertData;
// Twenty words fill the first 40 bytes, then the contact takes 172 and the four texts 250 each: 40
// + 172 + 1000 = 1212. The contact is nested with a context of its own, so although the alarm
// settings are compared as a plain record, a new Ring in AlarmCall is a change while new Remarks
// are not.
constexpr StoredField kFields[] = {
    FIELD(I16, 0, 2, AnaKind),
    FIELD(I16, 2, 2, ToneType),
    FIELD(I16, 4, 2, Tone_ID),
    FIELD(I16, 6, 2, Time),
    FIELD(I16, 8, 2, Tx_Time),
    FIELD(I16, 10, 2, Rx_Time),
    FIELD(I16, 12, 2, AnaChan),
    FIELD(I16, 14, 2, Set),
    FIELD(I16, 16, 2, Cycle),
    FIELD(I16, 18, 2, DigiKind),
    FIELD(I16, 20, 2, DigiChan),
    FIELD(I16, 22, 2, Digi_Time),
    FIELD(I16, 24, 2, Digi_Tx_Time),
    FIELD(I16, 26, 2, Digi_Rx_Time),
    FIELD(I16, 28, 2, Digi_Set),
    FIELD(I16, 30, 2, Digi_Cycle),
    FIELD(I16, 32, 2, AloneTime),
    FIELD(I16, 34, 2, AloneProTime),
    FIELD(I16, 36, 2, AloneAck),
    FIELD(I16, 38, 2, DigiAlarmRevEn),
    RECORDS_AS(kCompareAlarmCall, 40, 172, AlarmCall, contact::kLayout, 1),
    FIELD(Text, 212, 250, AlarmText1),
    FIELD(Text, 462, 250, AlarmText2),
    FIELD(Text, 712, 250, AlarmText3),
    FIELD(Text, 962, 250, AlarmText4),
};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};
}  // namespace alert

namespace quick_call {
using R = model::QuickCallEntry;
// Both words are compared. The 4-byte entry is stored four times at the start of the one-key data,
// which makes 16 bytes.
constexpr StoredField kFields[] = {FIELD(I16, 0, 2, Kind), FIELD(I16, 2, 2, Call_ID)};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};
}  // namespace quick_call

namespace status_message {
using R = model::StatusMessageEntry;
// Valid is an ordinary compared field here. One entry takes 36 bytes, so the 32 entries in the
// one-key data take 1152.
constexpr StoredField kFields[] = {FIELD(I16, 0, 2, Valid), FIELD(I16, 2, 2, ID),
                                   FIELD(Text, 4, 32, Content)};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};
}  // namespace status_message

namespace one_key_entry {
using R = model::OneKeyEntry;
// The 4-byte CallList follows three words, at offset 6, and so the entry ends at 18 bytes.
// Eighteen such entries take 324 bytes.
constexpr StoredField kFields[] = {
    FIELD(I16, 0, 2, Kind),      FIELD(I16, 2, 2, MenuType),  FIELD(I16, 4, 2, CallAttr),
    FIELD(I32, 6, 4, CallList),  FIELD(I16, 10, 2, CallKind), FIELD(I16, 12, 2, Content_ID),
    SKIPPED(I16, 14, 2, Spare1), SKIPPED(I16, 16, 2, Spare2),
};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};
}  // namespace one_key_entry

namespace one_key {
using R = model::OneKeyData;
// The three tables follow each other without a gap: 16 + 1152 = 1168, and 1168 + 324 = 1492, the
// size the header reserves for this block.
constexpr StoredField kFields[] = {
    RECORDS(0, 16, Q_Call, quick_call::kLayout, 4),
    RECORDS(16, 1152, S_Content, status_message::kLayout, 32),
    RECORDS(1168, 324, OneKeys, one_key_entry::kLayout, 18),
};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};
}  // namespace one_key

// The header: the model word, band code and radio version are left out of
// the change test.
namespace header {
using R = model::FileHeader;
// The first 14 bytes (8 + 2 + 4) are the fields the probe reads at the payload's start, so they
// must stay in front. The blocks follow end to end: 14 + 8189 = 8203, + 399 = 8602, + 1096 = 9698,
// + 240 = 9938, + 1212 = 11150, + 1492 = 12642. Sizes are written as numbers, so when a nested
// form grows, its size here and the offsets of all blocks after it must be changed too.
constexpr StoredField kFields[] = {
    SKIPPED(Text, 0, 8, Model),
    SKIPPED(I16, 8, 2, Band),
    SKIPPED(Text, 10, 4, Version),
    RECORDS(14, 8189, Tone5, tone5::kLayout, 1),
    RECORDS(8203, 399, DTMF, dtmf::kLayout, 1),
    RECORDS(8602, 1096, Tone2, tone2::kLayout, 1),
    RECORDS(9698, 240, Option, option::kLayout, 1),
    RECORDS(9938, 1212, Alert, alert::kLayout, 1),
    RECORDS(11150, 1492, OneKey, one_key::kLayout, 1),
};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};

// The same struct in the older arrangement: after the 14 bytes comes a gap of 400 that belongs to
// no member, and so each block starts 400 bytes later than in kFields, Tone5 at 414 instead of 14.
// The last block ends at 11550 + 1492 = 13042. The nested tables are shared with the current form,
// so a change to one of them changes both headers.
constexpr StoredField kOldestFields[] = {
    SKIPPED(Text, 0, 8, Model),
    SKIPPED(I16, 8, 2, Band),
    SKIPPED(Text, 10, 4, Version),
    model::GapField(14, 400, "skipped block"),
    RECORDS(414, 8189, Tone5, tone5::kLayout, 1),
    RECORDS(8603, 399, DTMF, dtmf::kLayout, 1),
    RECORDS(9002, 1096, Tone2, tone2::kLayout, 1),
    RECORDS(10098, 240, Option, option::kLayout, 1),
    RECORDS(10338, 1212, Alert, alert::kLayout, 1),
    RECORDS(11550, 1492, OneKey, one_key::kLayout, 1),
};
constexpr StoredLayout kOldestLayout{kOldestFields, kStoredOldestHeaderSize};
}  // namespace header

namespace radio_id {
using R = model::PCData;
// 37 bytes per radio ID. Code is compared as a number and Name as text; the byte after the name
// and the 10 reserved bytes can differ without counting as a change.
constexpr StoredField kFields[] = {
    FIELD(I16, 0, 2, ID),
    FIELD(I16, 2, 2, Valid),
    FIELD(I32, 4, 4, Code),
    FIELD(I16, 8, 2, CC),
    FIELD(Text, 10, 16, Name),
    SKIPPED(Text, 26, 1, NameEnd),
    SKIPPED(Bytes, 27, 10, Reserve),
};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};
}  // namespace radio_id

namespace zone {
using R = model::ZoneData;
// CH_Index has room for 250 words (500 bytes) and is stored in full, but compared only up to CHs.
// With CHs at 3, leftovers from the fourth word on do not make the zone look changed. CHs is
// compared as well, so zones with different counts are unequal whatever the array holds. The form
// ends at 547 + 64 = 611.
constexpr StoredField kFields[] = {
    FIELD(I16, 0, 2, ID),
    FIELD(I16, 2, 2, Valid),
    FIELD(I16, 4, 2, CHs),
    COUNTED(I16, 6, 500, CH_Index, CHs),
    FIELD(I16, 506, 2, CurWorkCH),
    FIELD(I16, 508, 2, CurWorkCH_Sub),
    SKIPPED(Bytes, 510, 10, Spare),
    FIELD(Text, 520, 16, ZoneName),
    SKIPPED(Bytes, 536, 11, Reserve1),
    SKIPPED(Bytes, 547, 64, Reserve2),
};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};
}  // namespace zone

namespace scan_set {
using R = model::ScanSetData;
// The 11 bytes mix single bytes and words; the size is odd, so the nested record in the scan list,
// which starts at 21, ends at 32.
constexpr StoredField kFields[] = {
    FIELD(U8, 0, 1, Scn_Mode),          FIELD(U8, 1, 1, Scn_PriorityCh),
    FIELD(I16, 2, 2, Scn_PriorityCH1),  FIELD(I16, 4, 2, Scn_PriorityCH2),
    FIELD(U8, 6, 1, Scn_RevertCh),      FIELD(U8, 7, 1, Scn_LookBackTimeA),
    FIELD(U8, 8, 1, Scn_LookBackTimeB), FIELD(U8, 9, 1, Scn_DropoutDelay),
    FIELD(U8, 10, 1, Scn_DwellTime),
};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};
}  // namespace scan_set

namespace scan {
using R = model::ScanData;
// Zone_Index and CH_Index hold 50 words each and share the one count CHs, so both are compared
// over the same number of members. A change to the count must keep the two arrays in step. The
// form ends at 234 + 64 = 298.
constexpr StoredField kFields[] = {
    FIELD(I16, 0, 2, ID),
    FIELD(I16, 2, 2, Valid),
    FIELD(Text, 4, 16, Name),
    SKIPPED(Text, 20, 1, NameEnd),
    RECORDS(21, 11, ScanSet, scan_set::kLayout, 1),
    FIELD(I16, 32, 2, CHs),
    COUNTED(I16, 34, 100, Zone_Index, CHs),
    COUNTED(I16, 134, 100, CH_Index, CHs),
    SKIPPED(Bytes, 234, 64, Reserve),
};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};
}  // namespace scan

namespace address_book {
using R = model::CBData;
// CallID is a text of 14 bytes with its own Num beside it, and both are compared. The form takes
// 52 bytes.
constexpr StoredField kFields[] = {
    FIELD(I16, 0, 2, ID),
    FIELD(I16, 2, 2, Valid),
    FIELD(Text, 4, 14, CallID),
    FIELD(I16, 18, 2, Num),
    FIELD(Text, 20, 15, CBName),
    SKIPPED(Text, 35, 1, CBNameEnd),
    SKIPPED(Bytes, 36, 16, Reserve),
};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};
}  // namespace address_book

// A message. Its unnamed words at 6, 28 and 30 are compared; the bytes the
// stored form calls unnamed between them are not.
namespace message {
using R = model::PreSMSData;
// NextIndex and SlotIndex are stored but not compared, so a message whose position words alone
// differ counts as unchanged. Context takes 200 bytes from offset 50, and 56 reserved bytes end
// the form at 306.
constexpr StoredField kFields[] = {
    FIELD(I16, 0, 2, ID),           FIELD(I16, 2, 2, Valid),       SKIPPED(I16, 4, 2, Spare1),
    FIELD(I16, 6, 2, MsgType),      SKIPPED(I16, 8, 2, NextIndex), SKIPPED(I16, 10, 2, SlotIndex),
    SKIPPED(Bytes, 12, 16, Spare2), FIELD(I16, 28, 2, MsgState),   FIELD(I32, 30, 4, MsgCode),
    SKIPPED(Bytes, 34, 16, Spare3), FIELD(Text, 50, 200, Context), SKIPPED(Bytes, 250, 56, Reserve),
};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};
}  // namespace message

namespace fm {
using R = model::FMData;
// RxFre is a double stored at offset 6, straight after three words. The form takes 30 bytes, the
// last 16 of them reserved.
constexpr StoredField kFields[] = {
    FIELD(I16, 0, 2, ID),    FIELD(I16, 2, 2, Valid),         FIELD(I16, 4, 2, Scan),
    FIELD(F64, 6, 8, RxFre), SKIPPED(Bytes, 14, 16, Reserve),
};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};
}  // namespace fm

namespace group_list {
using R = model::GCallData;
// ContactID has 64 places of 4 bytes, and only the first G_Count of them are compared. The form
// ends at 41 + 256 = 297.
constexpr StoredField kFields[] = {
    FIELD(I16, 0, 2, ID),
    FIELD(I16, 2, 2, Valid),
    FIELD(Text, 4, 35, G_Name),
    FIELD(I16, 39, 2, G_Count),
    COUNTED(I32, 41, 256, ContactID, G_Count),
};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};
}  // namespace group_list

namespace old_group_list {
using R = OldGCallData;
// The smaller form of a group list: the name has 20 bytes instead of 35, and ContactID has 14
// places (56 / 4) instead of 64. It has a struct of its own, because the offsets and the array
// size both differ. The form ends at 82.
constexpr StoredField kFields[] = {
    FIELD(I16, 0, 2, ID),
    FIELD(I16, 2, 2, Valid),
    FIELD(Text, 4, 20, G_Name),
    FIELD(I16, 24, 2, G_Count),
    COUNTED(I32, 26, 56, ContactID, G_Count),
};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};
}  // namespace old_group_list

namespace spare_list {
using R = model::SpareListData;
// The date and time are six separate words from offset 12 on, each compared by itself. The form
// takes 44 bytes.
constexpr StoredField kFields[] = {
    FIELD(I16, 0, 2, ID),        FIELD(I16, 2, 2, Valid),     FIELD(I32, 4, 4, Code),
    SKIPPED(Bytes, 8, 4, Spare), FIELD(I16, 12, 2, Year),     FIELD(I16, 14, 2, Month),
    FIELD(I16, 16, 2, Day),      FIELD(I16, 18, 2, Hour),     FIELD(I16, 20, 2, Minute),
    FIELD(I16, 22, 2, Second),   FIELD(I32, 24, 4, Duration), SKIPPED(Bytes, 28, 16, Reserve),
};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};
}  // namespace spare_list

// A recording's information: the call type and the 14 bytes after it are left
// out of the change test.
namespace recording {
using R = model::RecordingInfo;
// Rec_Bytes must remain a compared field: RecordingsEqual takes the length from one side alone to
// compare the audio of both. The form takes 46 bytes and holds no audio; that is stored by
// StoreRecordingAudio.
constexpr StoredField kFields[] = {
    FIELD(I32, 0, 4, ID),
    FIELD(I16, 4, 2, Valid),
    FIELD(I32, 6, 4, Rec_No),
    FIELD(I32, 10, 4, Rec_Bytes),
    FIELD(I32, 14, 4, Rec_Seconds),
    FIELD(I16, 18, 2, Rec_Year),
    FIELD(I16, 20, 2, Rec_Month),
    FIELD(I16, 22, 2, Rec_Day),
    FIELD(I16, 24, 2, Rec_Hour),
    FIELD(I16, 26, 2, Rec_Minute),
    FIELD(I16, 28, 2, Rec_Dir),
    SKIPPED(I16, 30, 2, Rec_CallType),
    SKIPPED(I32, 32, 4, Rec_Word36),
    SKIPPED(I32, 36, 4, Rec_CallID),
    SKIPPED(Bytes, 40, 6, Rec_Reserve),
};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};
}  // namespace recording

namespace encryption_key {
using R = model::EMGCodeData;
// Two 4-byte numbers, both compared, with no reserved bytes behind them.
constexpr StoredField kFields[] = {FIELD(I32, 0, 4, Code_N), FIELD(I32, 4, 4, Code_E)};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};
}  // namespace encryption_key

namespace tone2_decode {
using R = model::Tone2DecodeData;
// SharedSettingsEqual compares these entries whether they are used or not, so a new tone in an
// entry with Valid at 0 is still a change. The form takes 37 + 16 = 53 bytes.
constexpr StoredField kFields[] = {
    FIELD(I16, 0, 2, ID),
    FIELD(I16, 2, 2, Valid),
    FIELD(F64, 4, 8, FirstTone),
    FIELD(F64, 12, 8, SecondTone),
    FIELD(U8, 20, 1, Decode_ACK),
    FIELD(Text, 21, 16, ToneShow),
    SKIPPED(Bytes, 37, 16, Reserve),
};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};
}  // namespace tone2_decode

namespace tone_tip_entry {
using R = model::ToneTipEntry;
constexpr StoredField kFields[] = {FIELD(I32, 0, 4, Freq), FIELD(I32, 4, 4, Time)};
// The size is a plain number because this entry has no StoredForm function below; it is reached
// through the tone_tip table alone.
constexpr StoredLayout kLayout{kFields, 8};
}  // namespace tone_tip_entry

namespace tone_tip {
using R = model::ToneTipData;
// Three groups of five entries, 5 * 8 = 40 bytes each, give 120 bytes. Nothing is skipped, so
// every frequency and time counts as data.
constexpr StoredField kFields[] = {
    RECORDS(0, 40, S, tone_tip_entry::kLayout, 5),
    RECORDS(40, 40, E, tone_tip_entry::kLayout, 5),
    RECORDS(80, 40, O, tone_tip_entry::kLayout, 5),
};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};
}  // namespace tone_tip

namespace aprs {
using R = model::APRSData;
// The single byte AprsTxPower at 22 puts the eight channel words on odd offsets, 23 to 37.
// DigiUpId then starts at 39, and 100 reserved bytes end the form at 145.
constexpr StoredField kFields[] = {
    FIELD(I16, 0, 2, AprsTxSpace),   FIELD(I16, 2, 2, AprsFixTime),
    FIELD(I16, 4, 2, FixPoinsion),   FIELD(I16, 6, 2, LatiDegree),
    FIELD(I16, 8, 2, LatiMinInt),    FIELD(I16, 10, 2, LatiMinMark),
    FIELD(I16, 12, 2, LatiKind),     FIELD(I16, 14, 2, LongtiDegree),
    FIELD(I16, 16, 2, LongtiMinInt), FIELD(I16, 18, 2, LongtiMinMark),
    FIELD(I16, 20, 2, LongtiKind),   FIELD(U8, 22, 1, AprsTxPower),
    FIELD(I16, 23, 2, DigiUpChan0),  FIELD(I16, 25, 2, DigiUpChan1),
    FIELD(I16, 27, 2, DigiUpChan2),  FIELD(I16, 29, 2, DigiUpChan3),
    FIELD(I16, 31, 2, DigiUpChan4),  FIELD(I16, 33, 2, DigiUpChan5),
    FIELD(I16, 35, 2, DigiUpChan6),  FIELD(I16, 37, 2, DigiUpChan7),
    FIELD(I32, 39, 4, DigiUpId),     FIELD(U8, 43, 1, DigiUpAttr),
    FIELD(U8, 44, 1, DigiAprsSlot),  SKIPPED(Bytes, 45, 100, Reserve),
};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};
}  // namespace aprs

namespace power_on {
using R = model::PowerOnChannel;
// Six single bytes are in use and 100 reserved bytes follow, so the form takes 106 bytes.
constexpr StoredField kFields[] = {
    FIELD(U8, 0, 1, StartChUse),     FIELD(U8, 1, 1, StartZone1),
    FIELD(U8, 2, 1, StartZone2),     FIELD(U8, 3, 1, StartCurChan1),
    FIELD(U8, 4, 1, StartCurChan2),  FIELD(U8, 5, 1, LastHeardChanSet),
    SKIPPED(Bytes, 6, 100, Reserve),
};
constexpr StoredLayout kLayout{kFields, StoredForm<R>::kSize};
}  // namespace power_on

#undef FIELD
#undef SKIPPED
#undef SKIPPED_IN
#undef COUNTED
#undef RECORDS
#undef RECORDS_AS

// Being constexpr, this can run inside the static_asserts below: a table that does not pass the
// check against its stated size stops the build instead of shifting the data in a file.
constexpr bool IsWhole(const StoredLayout& layout) {
  return model::IsContiguousLayout(layout.fields, layout.size);
}
// The inner tables are checked along with the outer one, since the outer table sees only the total
// it was given for each of them.
static_assert(IsWhole(tone5_code::kLayout) && IsWhole(tone5_entry::kLayout) &&
              IsWhole(tone5::kLayout));
static_assert(IsWhole(dtmf_code::kLayout) && IsWhole(dtmf::kLayout));
static_assert(IsWhole(tone2_entry::kLayout) && IsWhole(tone2::kLayout));
static_assert(IsWhole(option::kLayout) && IsWhole(contact::kLayout) && IsWhole(alert::kLayout));
static_assert(IsWhole(quick_call::kLayout) && IsWhole(status_message::kLayout) &&
              IsWhole(one_key_entry::kLayout) && IsWhole(one_key::kLayout));
// Both header forms are checked, so an edit to a shared block that is carried into just one of
// them does not go unnoticed.
static_assert(IsWhole(header::kLayout) && IsWhole(header::kOldestLayout));
static_assert(IsWhole(radio_id::kLayout) && IsWhole(zone::kLayout) && IsWhole(scan_set::kLayout) &&
              IsWhole(scan::kLayout) && IsWhole(address_book::kLayout));
static_assert(IsWhole(message::kLayout) && IsWhole(fm::kLayout) && IsWhole(group_list::kLayout) &&
              IsWhole(old_group_list::kLayout) && IsWhole(spare_list::kLayout));
static_assert(IsWhole(recording::kLayout) && IsWhole(encryption_key::kLayout) &&
              IsWhole(tone2_decode::kLayout));
static_assert(IsWhole(tone_tip_entry::kLayout) && IsWhole(tone_tip::kLayout) &&
              IsWhole(aprs::kLayout) && IsWhole(power_on::kLayout));

}  // namespace

// The tables live in an unnamed namespace, so other files reach them through these functions.
// StoredForm<Type> is an explicit specialization, which is why its member is defined without
// "template <>". The returned reference is to a constant that lives as long as the program.
#define DATAFILE_LAYOUT(Type, layout) \
  const StoredLayout& StoredForm<Type>::Layout() { return layout; }

// Nested records such as Tone5Entry have functions of their own too, so one of them can be
// compared or stored apart from its header.
DATAFILE_LAYOUT(model::FileHeader, header::kLayout)
DATAFILE_LAYOUT(model::Tone5Data, tone5::kLayout)
DATAFILE_LAYOUT(model::Tone5InfoCode, tone5_code::kLayout)
DATAFILE_LAYOUT(model::Tone5Entry, tone5_entry::kLayout)
DATAFILE_LAYOUT(model::DTMFData, dtmf::kLayout)
DATAFILE_LAYOUT(model::DTMFCodeEntry, dtmf_code::kLayout)
DATAFILE_LAYOUT(model::Tone2Data, tone2::kLayout)
DATAFILE_LAYOUT(model::Tone2Entry, tone2_entry::kLayout)
DATAFILE_LAYOUT(model::OptionData, option::kLayout)
DATAFILE_LAYOUT(model::AlertData, alert::kLayout)
DATAFILE_LAYOUT(model::OneKeyData, one_key::kLayout)
DATAFILE_LAYOUT(model::QuickCallEntry, quick_call::kLayout)
DATAFILE_LAYOUT(model::StatusMessageEntry, status_message::kLayout)
DATAFILE_LAYOUT(model::OneKeyEntry, one_key_entry::kLayout)
DATAFILE_LAYOUT(model::PCData, radio_id::kLayout)
DATAFILE_LAYOUT(model::ZoneData, zone::kLayout)
DATAFILE_LAYOUT(model::ScanSetData, scan_set::kLayout)
DATAFILE_LAYOUT(model::ScanData, scan::kLayout)
DATAFILE_LAYOUT(model::CBData, address_book::kLayout)
DATAFILE_LAYOUT(model::ContactData, contact::kLayout)
DATAFILE_LAYOUT(model::PreSMSData, message::kLayout)
DATAFILE_LAYOUT(model::FMData, fm::kLayout)
DATAFILE_LAYOUT(model::GCallData, group_list::kLayout)
DATAFILE_LAYOUT(OldGCallData, old_group_list::kLayout)
DATAFILE_LAYOUT(model::SpareListData, spare_list::kLayout)
DATAFILE_LAYOUT(model::RecordingInfo, recording::kLayout)
DATAFILE_LAYOUT(model::EMGCodeData, encryption_key::kLayout)
DATAFILE_LAYOUT(model::Tone2DecodeData, tone2_decode::kLayout)
DATAFILE_LAYOUT(model::ToneTipData, tone_tip::kLayout)
DATAFILE_LAYOUT(model::APRSData, aprs::kLayout)
DATAFILE_LAYOUT(model::PowerOnChannel, power_on::kLayout)

#undef DATAFILE_LAYOUT

// The channel's form is the model's (it also writes "Default.ini").
const StoredLayout& StoredForm<model::CHData>::Layout() {
  // The local static is set up once, no later than the first call and also with several threads,
  // so this file does not depend on the order in which other files set up their globals. The
  // reference stays valid afterwards.
  static const StoredLayout layout{model::ChannelLayoutEditionA(), model::kStoredChannelSize};
  return layout;
}
// The size is stated in two headers, and Layout() uses the model's. If they drifted apart, a
// buffer measured by one would not fit a channel stored by the other.
static_assert(StoredForm<model::CHData>::kSize == model::kStoredChannelSize);

// The older arrangement needs a function of its own because StoredForm<model::FileHeader> already
// stands for the current one.
const StoredLayout& OldestHeaderLayout() { return header::kOldestLayout; }

// The buffer must have room for the whole older form, 13042 bytes, as no length is passed on.
// Apart from the table used, this is the way any header is stored.
void StoreOldestHeader(const model::FileHeader& header, uint8_t* out) {
  model::StoreFields(&header, header::kOldestLayout.fields, out);
}

// The caller must have checked that the bytes hold the whole older form. The values land in the
// same struct as from the current form, so later code need not know which form was read.
void LoadOldestHeader(const uint8_t* bytes, model::FileHeader& header) {
  model::LoadFields(bytes, header::kOldestLayout.fields, &header);
}

// Writes the values one after another without a count; out needs kStoredMHzSize bytes for each,
// and the reader must know how many there are.
void StoreMHz(std::span<const double> values, uint8_t* out) {
  for (double v : values) {
    uint64_t bits;
    // Copying the bits keeps the value exact, a NaN or -0.0 included, and avoids reading a double
    // through an integer pointer, which the language does not allow.
    std::memcpy(&bits, &v, sizeof bits);
    // Lowest byte first on any machine: 1.0 has the bits 3FF0000000000000 (hex) and is stored as
    // 00 00 00 00 00 00 F0 3F. The target need not be aligned.
    qToLittleEndian(bits, out);
    out += kStoredMHzSize;
  }
}

// The reverse of StoreMHz. The size of the span decides how much is read, so the caller must make
// sure beforehand that the bytes reach that far.
void LoadMHz(const uint8_t* bytes, std::span<double> values) {
  for (double& v : values) {
    const uint64_t bits = qFromLittleEndian<uint64_t>(bytes);
    std::memcpy(&v, &bits, sizeof v);
    bytes += kStoredMHzSize;
  }
}

namespace {
// Two 2-byte words; present in every stored audio, even an empty one.
constexpr int kAudioHeadSize = 4;    // present word and dimension count
// Two 4-byte numbers, stored only when audio bytes follow. The bytes therefore start at 4 + 8 =
// 12.
constexpr int kAudioBoundsSize = 8;  // byte count and index of the first byte
}  // namespace

// Must agree with what StoreRecordingAudio writes, because a buffer is sized by it: empty audio
// takes 4 bytes, 100 bytes of audio take 112.
int StoredAudioSize(const model::RecordingAudio& audio) {
  if (audio.Audio.isEmpty()) return kAudioHeadSize;
  return kAudioHeadSize + kAudioBoundsSize + static_cast<int>(audio.Audio.size());
}

void StoreRecordingAudio(const model::RecordingAudio& audio, uint8_t* out) {
  // The word is stored as it stands, not derived from the audio, so an entry marked as loaded but
  // without bytes comes back the same.
  qToLittleEndian<int16_t>(audio.Loaded, out);
  const bool hasAudio = !audio.Audio.isEmpty();
  // 0 dimensions stands for no audio, and the form then ends after 4 bytes. An empty array is
  // never written as one dimension with count 0, although the reader takes that as well.
  qToLittleEndian<int16_t>(hasAudio ? 1 : 0, out + 2);
  if (!hasAudio) return;
  qToLittleEndian<int32_t>(static_cast<int32_t>(audio.Audio.size()), out + 4);
  // The index of the first byte is written as 0; LoadRecordingAudio passes over this number.
  qToLittleEndian<int32_t>(0, out + 8);
  std::memcpy(out + 12, audio.Audio.constData(), audio.Audio.size());
}

// Returns the number of bytes used, so that a caller can step to what follows, or -1 when the
// bytes do not hold a complete audio. The audio is assigned only after the checks, so on -1 it is
// as it was.
int LoadRecordingAudio(const uint8_t* bytes, size_t available, model::RecordingAudio& audio) {
  // Checked before the first read, since even the two head words may be cut off.
  if (available < static_cast<size_t>(kAudioHeadSize)) return -1;
  const int16_t loaded = qFromLittleEndian<int16_t>(bytes);
  const int16_t dimensions = qFromLittleEndian<int16_t>(bytes + 2);
  // No bounds and no bytes follow in this case, so the 12-byte check below must not apply to it.
  if (dimensions == 0) {
    audio.Loaded = loaded;
    audio.Audio.clear();
    return kAudioHeadSize;
  }
  if (dimensions != 1 || available < static_cast<size_t>(kAudioHeadSize + kAudioBoundsSize))
    return -1;
  const int32_t count = qFromLittleEndian<int32_t>(bytes + 4);
  // Cannot wrap below zero, because at least 12 bytes are known to be there.
  const size_t body = available - kAudioHeadSize - kAudioBoundsSize;
  // The sign is tested first, as a negative count would turn into a huge size_t. The last test
  // keeps the returned sum within int: at most 2147483635 bytes of audio are taken. With 20 bytes
  // available the body is 8, so a count of 8 passes and returns 20, while 9 is refused.
  if (count < 0 || static_cast<size_t>(count) > body ||
      count > std::numeric_limits<int>::max() - kAudioHeadSize - kAudioBoundsSize)
    return -1;
  audio.Loaded = loaded;
  // This constructor copies the bytes, so the audio does not depend on the source buffer
  // afterwards.
  audio.Audio = QByteArray(reinterpret_cast<const char*>(bytes + 12), count);
  return kAudioHeadSize + kAudioBoundsSize + count;
}

}  // namespace datafile
