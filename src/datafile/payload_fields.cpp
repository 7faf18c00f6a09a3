/*
 * Moves fixed runs of record members between memory and a data-file payload, guided by tables of
 * PayloadField entries instead of code for each record. PutPayloadFields and GetPayloadFields walk
 * the same table in the same order, so the table order is the byte order in the file. Carried
 * decides for each entry whether a file version holds it; an entry it lacks takes no bytes and on
 * reading gets its older value. PayloadFieldFits applies the range limits without touching a
 * payload. The functions in payload_runs hand out the tables, and a caller must use the same table
 * and version on both sides, because nothing in the tables marks where a field starts.
 */
#include "datafile/payload_fields.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "datafile/file_data.h"
#include "model/field_bytes.h"
#include "model/list_records.h"
#include "model/settings_records.h"
#include "platform/numbers.h"

namespace datafile {

namespace {

using Form = PayloadField::Form;
using Member = PayloadField::Member;

// Tells whether a file of this version holds the field. Writer and reader both ask it, so a wrong
// answer on one side would shift every later field.
bool Carried(const PayloadField& f, const PayloadVersion& version) {
  // This marker and the next are compared first because they are not versions to pass to Has: this
  // one means present unless the version is 1230.
  if (f.addedIn == kAbsentInV1230) return !version.isV1230;
  // The marker stands for a version number that differs by edition, so the real one comes from the
  // version object.
  if (f.addedIn == kAddedAprsOfEdition) return version.Has(version.aprsAddedIn);
  return version.Has(f.addedIn);
}

using model::LoadAs;
using model::StoreAs;

// Reads the member at its own type and widens it to 64 bits, so that range checks see the true
// value before anything narrows it.
int64_t IntegerOf(const char* at, Member member) {
  switch (member) {
    case Member::U8:
      return LoadAs<uint8_t>(at);
    case Member::I16:
      return LoadAs<int16_t>(at);
    case Member::I32:
      return LoadAs<int32_t>(at);
    case Member::F32:
      // The cast drops the fraction toward zero: 7.9 gives 7 and -0.9 gives 0. C++ defines it only
      // for finite values whose whole part fits the 64-bit result.
      return static_cast<int64_t>(LoadAs<float>(at));
    case Member::F64:
      return static_cast<int64_t>(LoadAs<double>(at));
    // Text has no integer value; it reads as 0 through the return after the switch.
    case Member::Text:
      break;
  }
  return 0;
}

// Single-precision members are widened before scaling, so the integer stored
// is that of the single-precision value.
double RealOf(const char* at, Member member) {
  // Widening a float to double is exact, so scaling works on precisely the value the member holds.
  switch (member) {
    case Member::F32:
      return static_cast<double>(LoadAs<float>(at));
    case Member::F64:
      return LoadAs<double>(at);
    default:
      // Integer members go through IntegerOf; every 32-bit integer is exact in a double, so
      // nothing is lost.
      return static_cast<double>(IntegerOf(at, member));
  }
}

// Stores an integer at the member's own type. Integer members keep only the low bits: 300 in a U8
// member becomes 44, and 40000 in an I16 member becomes -25536. The member type in the table must
// therefore be wide enough for the field's form and for its older value.
void SetInteger(char* at, Member member, int64_t value) {
  switch (member) {
    case Member::U8:
      StoreAs(at, static_cast<uint8_t>(value));
      break;
    case Member::I16:
      StoreAs(at, static_cast<int16_t>(value));
      break;
    case Member::I32:
      StoreAs(at, static_cast<int32_t>(value));
      break;
    case Member::F32:
      StoreAs(at, static_cast<float>(value));
      break;
    case Member::F64:
      StoreAs(at, static_cast<double>(value));
      break;
    // Text members are left as they are, so an older value has no effect on them.
    case Member::Text:
      break;
  }
}

void SetReal(char* at, Member member, double value) {
  if (member == Member::F32)
    StoreAs(at, static_cast<float>(value));
  else if (member == Member::F64)
    StoreAs(at, value);
  else
    SetInteger(at, member, static_cast<int64_t>(value));
}

}  // namespace

// Checks whether the member's value can be stored in the field's form and width. It only reads the
// record and takes no version, so it also judges fields that a given version would skip. The
// limits for L and D by width are 255 for 1 byte, 65535 for 2, 16777215 for 3 and 2147483647 for
// 4.
bool PayloadFieldFits(const void* record, const PayloadField& f) {
  const char* at = static_cast<const char*>(record) + f.offset;
  // The largest value of n bytes, capped at the 32-bit maximum, as the put
  // primitives take it.
  const int64_t widest = f.width >= 4 ? int64_t{INT32_MAX} : (int64_t{1} << (8 * f.width)) - 1;
  switch (f.form) {
    case Form::I2: {
      const int64_t v = IntegerOf(at, f.member);
      // The range is uneven: -255 passes and -256 does not, while the top is 32767, so 40000 is
      // refused although two unsigned bytes could hold it.
      return v >= -255 && v <= INT16_MAX;
    }
    case Form::L: {
      if (f.member == Member::F32 || f.member == Member::F64) {
        const double r = RealOf(at, f.member);
        // Floating members are tested before the cast in IntegerOf, which is undefined for NaN,
        // infinities and huge values. It also catches what truncation would hide: -0.5 would
        // become 0 and pass the integer test below.
        if (!std::isfinite(r) || r < 0 || r > static_cast<double>(widest)) return false;
      }
      const int64_t v = IntegerOf(at, f.member);
      return v >= 0 && v <= widest;
    }
    case Form::D: {
      // The limits apply to the scaled number, since that is what goes into the file, not to the
      // member's own value.
      const double scaled = RealOf(at, f.member) * GetValid_Ddl(f.scale);
      // Checked before rounding: a value far out of range must not reach it.
      if (!std::isfinite(scaled) || scaled < -0.5 || scaled > static_cast<double>(widest) + 0.5)
        return false;
      // The half-unit margin above lets in values that may still round past the limit, so the
      // rounded result is tested again. With width 2, 65535.5 passes the first test, but if it
      // rounds to 65536 it is refused here, while 65535.4 rounds to 65535 and fits.
      const int64_t v = platform::RoundHalfEven(scaled);
      return v >= 0 && v <= widest;
    }
    // No range limit is applied to bytes and texts here; the put for a byte goes through
    // ToFileByte and the put for a text through PutFieldText.
    case Form::B:
    case Form::T:
    case Form::Z:
      return true;
  }
  return true;
}

// Copies one member between two records of the type the field describes. It takes the raw bytes of
// the whole member, whatever its form, width or version, so text comes along with everything
// stored after its end.
void CopyPayloadMember(void* record, const void* from, const PayloadField& f) {
  // The offset is the same on both sides, so both pointers must be to the start of a record. They
  // must be different records, because memcpy does not allow overlapping ranges.
  std::memcpy(static_cast<char*>(record) + f.offset, static_cast<const char*>(from) + f.offset,
              f.memberSize);
}

// Appends the carried fields to the payload in table order and stops at the first failure; what
// was put before it is not taken back here. The payload should not have failed already, since
// Failed is first asked after a put and the error would then get the name of the first carried
// field.
void PutPayloadFields(FileData& payload, const void* record, std::span<const PayloadField> fields,
                      const PayloadVersion& version) {
  const char* base = static_cast<const char*>(record);
  for (const PayloadField& f : fields) {
    // A skipped field leaves no gap: the next carried field follows directly, as GetPayloadFields
    // expects.
    if (!Carried(f, version)) continue;
    const char* at = base + f.offset;
    switch (f.form) {
      case Form::B:
        payload.FilePutByte(ToFileByte(IntegerOf(at, f.member)));
        break;
      case Form::I2:
        payload.FilePutInteger(static_cast<int32_t>(IntegerOf(at, f.member)), 2);
        break;
      case Form::L:
        payload.FilePutLong(IntegerOf(at, f.member), f.width);
        break;
      case Form::D:
        payload.FilePutDecimal(RealOf(at, f.member), f.scale, f.width);
        break;
      case Form::T:
        // T and Z use the same call with the width in a different argument, the other being 0.
        // GetPayloadFields has to pass them the same way round, or texts would not come back as
        // written.
        payload.PutFieldText(at, f.memberSize, f.width, 0);
        break;
      case Form::Z:
        payload.PutFieldText(at, f.memberSize, 0, f.width);
        break;
    }
    // Tested after each field so that the name added to the error is that of the field that caused
    // it.
    if (payload.Failed()) {
      payload.AddErrorContext(QLatin1String(f.name));
      return;
    }
  }
}

// Fills the record from the payload, the mirror of PutPayloadFields. After a failure the record is
// only partly filled: the fields after the failing one keep what they held before, so the caller
// should not use it. Members that no table entry names are not touched.
void GetPayloadFields(FileData& payload, void* record, std::span<const PayloadField> fields,
                      const PayloadVersion& version) {
  char* base = static_cast<char*>(record);
  for (const PayloadField& f : fields) {
    char* at = base + f.offset;
    if (!Carried(f, version)) {
      // The payload is not read here, so the next carried field starts where this one would have
      // been. The older value is an integer, so a floating member can only get a whole number this
      // way.
      SetInteger(at, f.member, f.olderValue);
      continue;
    }
    switch (f.form) {
      case Form::B:
        SetInteger(at, f.member, payload.FileGetByte());
        break;
      case Form::I2:
        SetInteger(at, f.member, payload.FileGetInteger(2));
        break;
      case Form::L:
        SetInteger(at, f.member, payload.FileGetLong(f.width));
        break;
      case Form::D:
        // Decimals go through SetReal because SetInteger would take the value as an integer and
        // lose its fraction.
        SetReal(at, f.member, payload.FileGetDecimal(f.scale, f.width));
        break;
      case Form::T:
        payload.GetFieldText(at, f.memberSize, f.width, 0);
        break;
      case Form::Z:
        payload.GetFieldText(at, f.memberSize, 0, f.width);
        break;
    }
    // The value returned by the failing read has already been stored in the member at this point.
    if (payload.Failed()) {
      payload.AddErrorContext(QLatin1String(f.name));
      return;
    }
  }
}

namespace payload_runs {

using model::AlertData;
using model::APRSData;
using model::CHData;
using model::ContactData;
using model::DTMFCodeEntry;
using model::DTMFData;
using model::EMGCodeData;
using model::FileHeader;
using model::FMData;
using model::OptionData;
using model::PCData;
using model::PreSMSData;
using model::ScanData;
using model::Tone2Data;
using model::Tone2DecodeData;
using model::Tone5Data;
using model::Tone5Entry;
using model::Tone5InfoCode;

// Fields of the file header. As in the runs below, moving, adding or removing an entry changes the
// file layout; a member added later needs an added-in marker and an older value, or existing files
// would be read out of step.
std::span<const PayloadField> Header() {
  // The array must be static because the returned span only points at it; a plain local array
  // would be gone when the function returns. Being constexpr, it is ready before any code runs.
  static constexpr PayloadField kRun[] = {
      PAYLOAD_T(FileHeader, Model, 8),
      PAYLOAD_I2(FileHeader, Band),
      PAYLOAD_T(FileHeader, Version, 4),
  };
  return kRun;
}

// Tone5Head and Tone5Tail cover different members of the same Tone5Data, so both runs are needed
// to carry the record's single settings.
std::span<const PayloadField> Tone5Head() {
  static constexpr PayloadField kRun[] = {
      PAYLOAD_B(Tone5Data, UncodeAck),
      PAYLOAD_B(Tone5Data, UncodeToneSet),
      PAYLOAD_B(Tone5Data, UncodeToneCount),
      PAYLOAD_B(Tone5Data, UncodeToneLong),
  };
  return kRun;
}

// Eleven one-byte fields in the same form, so two swapped entries would still read without an
// error but land in each other's members.
std::span<const PayloadField> Tone5Tail() {
  static constexpr PayloadField kRun[] = {
      PAYLOAD_B(Tone5Data, EncodeDelay),
      PAYLOAD_B(Tone5Data, EndTM),
      PAYLOAD_B(Tone5Data, LockOutTM),
      PAYLOAD_B(Tone5Data, UncodeResetTime),
      PAYLOAD_B(Tone5Data, FirstDelay),
      PAYLOAD_B(Tone5Data, Beep),
      PAYLOAD_B(Tone5Data, ANI_InterChar),
      PAYLOAD_B(Tone5Data, StopTimeCode),
      PAYLOAD_B(Tone5Data, StopTime),
      PAYLOAD_B(Tone5Data, DecodeTime),
      PAYLOAD_B(Tone5Data, FirstDelayAfterStop),
  };
  return kRun;
}

// Similar in shape to Tone5InfoEntry but not interchangeable with it: the text widths here are 13
// and 16, there 40 and 8, and the second byte is another member.
std::span<const PayloadField> Tone5InfoCodeEntry() {
  static constexpr PayloadField kRun[] = {
      PAYLOAD_B(Tone5InfoCode, CodeType),     PAYLOAD_B(Tone5InfoCode, UncodeAck),
      PAYLOAD_B(Tone5InfoCode, ToneCount),    PAYLOAD_Z(Tone5InfoCode, Tones, 13),
      PAYLOAD_Z(Tone5InfoCode, ToneShow, 16),
  };
  return kRun;
}

// Describes one entry; the run is applied once for each record, with the pointer at that entry.
std::span<const PayloadField> Tone5InfoEntry() {
  static constexpr PayloadField kRun[] = {
      PAYLOAD_B(Tone5Entry, CodeType),  PAYLOAD_B(Tone5Entry, ToneSet),
      PAYLOAD_B(Tone5Entry, ToneCount), PAYLOAD_B(Tone5Entry, ToneLong),
      PAYLOAD_Z(Tone5Entry, Tones, 40), PAYLOAD_Z(Tone5Entry, ToneShow, 8),
  };
  return kRun;
}

// Length and Code are stored side by side and neither is worked out from the other here, so code
// that changes one has to keep the other in step.
std::span<const PayloadField> DtmfCodeEntry() {
  static constexpr PayloadField kRun[] = {
      PAYLOAD_B(DTMFCodeEntry, Length),
      PAYLOAD_Z(DTMFCodeEntry, Code, 16),
  };
  return kRun;
}

// Has a text, ID, in the middle of byte fields, so a wrong width for it would shift the six bytes
// after it.
std::span<const PayloadField> DtmfTail() {
  static constexpr PayloadField kRun[] = {
      PAYLOAD_B(DTMFData, InterCode),   PAYLOAD_B(DTMFData, GroupCode),
      PAYLOAD_B(DTMFData, UncodeAck),   PAYLOAD_B(DTMFData, TM),
      PAYLOAD_B(DTMFData, EncodeDelay), PAYLOAD_B(DTMFData, DECTM),
      PAYLOAD_T(DTMFData, ID, 3),       PAYLOAD_B(DTMFData, Beep),
      PAYLOAD_B(DTMFData, ENDTM),       PAYLOAD_B(DTMFData, LOCKOUTTM),
      PAYLOAD_B(DTMFData, Speed),       PAYLOAD_B(DTMFData, PTTID),
      PAYLOAD_B(DTMFData, D_Code),
  };
  return kRun;
}

std::span<const PayloadField> Tone2Head() {
  static constexpr PayloadField kRun[] = {
      PAYLOAD_B(Tone2Data, Tone1),     PAYLOAD_B(Tone2Data, Tone2),
      PAYLOAD_B(Tone2Data, LongTone),  PAYLOAD_B(Tone2Data, Interval),
      PAYLOAD_B(Tone2Data, ResetTime), PAYLOAD_B(Tone2Data, Beep),
  };
  return kRun;
}

// The tones are stored scaled in two bytes, so PayloadFieldFits accepts a tone only if its scaled
// value rounds to 0 to 65535.
std::span<const PayloadField> Tone2Entry() {
  static constexpr PayloadField kRun[] = {
      PAYLOAD_D(model::Tone2Entry, FirstTone, 2, 1),
      PAYLOAD_D(model::Tone2Entry, SecondTone, 2, 1),
      PAYLOAD_Z(model::Tone2Entry, ToneShow, 8),
  };
  return kRun;
}

// Three entries depend on the version: AutoRepeaterB, CallModeDisKind and BookOwnId. AutoRepeaterB
// sits in the middle, so in a file without it DigiMoni and everything after it start one byte
// earlier. CallModeDisKind follows the separate rule for version 1230 and not an added-in version.
std::span<const PayloadField> OptionFirstBlock() {
  static constexpr PayloadField kRun[] = {
      PAYLOAD_B(OptionData, Beep),
      PAYLOAD_B(OptionData, DSP),
      PAYLOAD_B(OptionData, KeyLock),
      PAYLOAD_B(OptionData, AutoPowerOff),
      PAYLOAD_B(OptionData, TOT),
      PAYLOAD_B(OptionData, Language),
      PAYLOAD_B(OptionData, StartDspSet),
      PAYLOAD_B(OptionData, Password),
      PAYLOAD_B(OptionData, Step),
      PAYLOAD_B(OptionData, SQL1),
      PAYLOAD_B(OptionData, SQL2),
      PAYLOAD_B(OptionData, PowerSave),
      PAYLOAD_B(OptionData, VOX),
      PAYLOAD_B(OptionData, VOX_Delay),
      PAYLOAD_B(OptionData, ScanType),
      PAYLOAD_B(OptionData, MicLevel),
      PAYLOAD_B(OptionData, PF1_S),
      PAYLOAD_B(OptionData, PF2_S),
      PAYLOAD_B(OptionData, PF3_S),
      PAYLOAD_B(OptionData, P1_S),
      PAYLOAD_B(OptionData, P2_S),
      PAYLOAD_B(OptionData, PF1_L),
      PAYLOAD_B(OptionData, PF2_L),
      PAYLOAD_B(OptionData, PF3_L),
      PAYLOAD_B(OptionData, P1_L),
      PAYLOAD_B(OptionData, P2_L),
      PAYLOAD_B(OptionData, RMV1),
      PAYLOAD_B(OptionData, RMV2),
      PAYLOAD_B(OptionData, STE_Type),
      PAYLOAD_B(OptionData, STE_Freq),
      PAYLOAD_B(OptionData, GroupTalkHold),
      PAYLOAD_B(OptionData, PersonTalkHold),
      PAYLOAD_B(OptionData, PreWave),
      PAYLOAD_B(OptionData, Preamble),
      PAYLOAD_B(OptionData, Work_FMCH),
      PAYLOAD_B(OptionData, FM_VFO),
      PAYLOAD_B(OptionData, Work_Zone1),
      PAYLOAD_B(OptionData, Work_Zone2),
      PAYLOAD_B(OptionData, FM_En),
      PAYLOAD_B(OptionData, Record_En),
      PAYLOAD_B(OptionData, FailAlarm),
      PAYLOAD_B(OptionData, MonType),
      PAYLOAD_B(OptionData, Lightness),
      PAYLOAD_B(OptionData, AutoBKLightTime),
      PAYLOAD_B(OptionData, Gps),
      PAYLOAD_B(OptionData, MsgRing),
      PAYLOAD_B(OptionData, FreqDis),
      PAYLOAD_B(OptionData, FmMon),
      PAYLOAD_B(OptionData, MainState),
      PAYLOAD_B(OptionData, SubMode),
      PAYLOAD_B(OptionData, TBST),
      PAYLOAD_B(OptionData, CallRing),
      PAYLOAD_B(OptionData, TmZone),
      PAYLOAD_B(OptionData, TalkTips),
      PAYLOAD_B(OptionData, OverVoice),
      PAYLOAD_B(OptionData, VoxHeadset),
      PAYLOAD_Z(OptionData, Start_Char, 14),
      PAYLOAD_Z(OptionData, Password_Char, 8),
      PAYLOAD_B(OptionData, Voice_Note),
      PAYLOAD_B(OptionData, SqOnVoice),
      PAYLOAD_B(OptionData, IdleWait),
      PAYLOAD_B(OptionData, MissCallFilter),
      PAYLOAD_B(OptionData, Boot_Sound),
      PAYLOAD_B(OptionData, TalkOverPoint),
      PAYLOAD_B(OptionData, MaxVol),
      PAYLOAD_B(OptionData, DigiStunKillEn),
      PAYLOAD_B(OptionData, RemoteMoniEn),
      PAYLOAD_B(OptionData, GpsReplyEn),
      PAYLOAD_B(OptionData, ContactOutSetEn),
      PAYLOAD_Z(OptionData, Start_Char2, 14),
      PAYLOAD_B(OptionData, PfLongTime),
      PAYLOAD_B(OptionData, VolNoteEn),
      PAYLOAD_B(OptionData, AutoRepeater),
      PAYLOAD_B_SINCE(OptionData, AutoRepeaterB, kAddedAutoRepeaterB, 0),
      PAYLOAD_B(OptionData, DigiMoni),
      PAYLOAD_B(OptionData, ManDownWait),
      PAYLOAD_B(OptionData, AnaHoldTime),
      PAYLOAD_B(OptionData, DateDisKind),
      PAYLOAD_D(OptionData, VfoScanFreq0, 4, 5),
      PAYLOAD_D(OptionData, VfoScanFreq1, 4, 5),
      PAYLOAD_D(OptionData, VfoScanFreq2, 4, 5),
      PAYLOAD_D(OptionData, VfoScanFreq3, 4, 5),
      PAYLOAD_B(OptionData, UhfAutoRep),
      PAYLOAD_B(OptionData, VhfAutoRep),
      PAYLOAD_B(OptionData, CurTalkPathHold),
      PAYLOAD_B(OptionData, PriZoneA),
      PAYLOAD_B(OptionData, PriZoneB),
      PAYLOAD_B(OptionData, EnSoundEffect),
      PAYLOAD_B(OptionData, MsgOacsuSet),
      PAYLOAD_B(OptionData, DigiMoniCc),
      PAYLOAD_B(OptionData, DigiMoniId),
      PAYLOAD_B(OptionData, DigiMoniSlot),
      PAYLOAD_B(OptionData, LastCallDis),
      PAYLOAD_B(OptionData, EarMaxVol),
      PAYLOAD_B(OptionData, GpsTextUsed),
      PAYLOAD_B(OptionData, RecordDelay),
      PAYLOAD_B_SINCE(OptionData, CallModeDisKind, kAbsentInV1230, 0),
      PAYLOAD_B_SINCE(OptionData, BookOwnId, kAddedBookOwnId, 0),
  };
  return kRun;
}

// Takes 27 bytes: nineteen single bytes, two 2-byte channel numbers and a 4-byte code. The last
// two entries reach into the nested AlarmCall, so their offsets still count from the start of
// AlertData.
std::span<const PayloadField> Alert() {
  static constexpr PayloadField kRun[] = {
      PAYLOAD_B(AlertData, AnaKind),
      PAYLOAD_B(AlertData, ToneType),
      PAYLOAD_B(AlertData, Tone_ID),
      PAYLOAD_B(AlertData, Time),
      PAYLOAD_B(AlertData, Tx_Time),
      PAYLOAD_B(AlertData, Rx_Time),
      PAYLOAD_I2(AlertData, AnaChan),
      PAYLOAD_B(AlertData, Set),
      PAYLOAD_B(AlertData, Cycle),
      PAYLOAD_B(AlertData, DigiKind),
      PAYLOAD_I2(AlertData, DigiChan),
      PAYLOAD_B(AlertData, Digi_Time),
      PAYLOAD_B(AlertData, Digi_Tx_Time),
      PAYLOAD_B(AlertData, Digi_Rx_Time),
      PAYLOAD_B(AlertData, Digi_Set),
      PAYLOAD_B(AlertData, Digi_Cycle),
      PAYLOAD_B(AlertData, AloneTime),
      PAYLOAD_B(AlertData, AloneProTime),
      PAYLOAD_B(AlertData, AloneAck),
      PAYLOAD_B(AlertData, DigiAlarmRevEn),
      // The alarm's call type and call ID live in its call contact.
      PAYLOAD_B(AlertData, AlarmCall.Call_Type),
      PAYLOAD_L(AlertData, AlarmCall.Code, 4),
  };
  return kRun;
}

// Only the text is carried; a message's place in its list has to come from the order in which the
// caller reads the entries.
std::span<const PayloadField> StatusMessageEntry() {
  static constexpr PayloadField kRun[] = {
      PAYLOAD_Z(model::StatusMessageEntry, Content, 32),
  };
  return kRun;
}

// Seven bytes an entry. CallList uses the L form with two bytes, so it can be 0 to 65535, where an
// I2 field would end at 32767.
std::span<const PayloadField> OneKeyEntry() {
  static constexpr PayloadField kRun[] = {
      PAYLOAD_B(model::OneKeyEntry, Kind),     PAYLOAD_B(model::OneKeyEntry, MenuType),
      PAYLOAD_B(model::OneKeyEntry, CallAttr), PAYLOAD_L(model::OneKeyEntry, CallList, 2),
      PAYLOAD_B(model::OneKeyEntry, CallKind), PAYLOAD_B(model::OneKeyEntry, Content_ID),
  };
  return kRun;
}

// The size of an entry depends on the version: the last four bytes come under three separate
// markers, and the two DigiAprs bytes are present or absent together. Entries follow one another
// without padding here, so a wrong version would misplace every channel after the first.
std::span<const PayloadField> ChannelEntry() {
  static constexpr PayloadField kRun[] = {
      PAYLOAD_D(CHData, RX_Fre, 4, 5),
      PAYLOAD_B(CHData, Dup),
      PAYLOAD_D(CHData, Offset_Fre, 4, 5),
      PAYLOAD_B(CHData, Type),
      PAYLOAD_B(CHData, Power),
      PAYLOAD_B(CHData, WN),
      PAYLOAD_B(CHData, Invert),
      PAYLOAD_B(CHData, OVIE),
      PAYLOAD_B(CHData, OacsuSet),
      PAYLOAD_B(CHData, TalkAround),
      PAYLOAD_B(CHData, Dec_Type),
      PAYLOAD_B(CHData, Dec_CTCSS),
      PAYLOAD_I2(CHData, Dec_DCS),
      PAYLOAD_B(CHData, Enc_Type),
      PAYLOAD_B(CHData, Enc_CTCSS),
      PAYLOAD_I2(CHData, Enc_DCS),
      PAYLOAD_I2(CHData, Define_CTCSS),
      PAYLOAD_L(CHData, Call_ID, 2),
      PAYLOAD_B(CHData, Own_ID),
      PAYLOAD_B(CHData, Ptt_ID),
      PAYLOAD_B(CHData, RepLock),
      PAYLOAD_B(CHData, SQLCON),
      PAYLOAD_B(CHData, ScanList),
      PAYLOAD_B(CHData, GroupID),
      PAYLOAD_B(CHData, RPGA),
      PAYLOAD_B(CHData, RPGRCODE_2T),
      PAYLOAD_B(CHData, RPGRCODE_5T),
      PAYLOAD_B(CHData, DTMFCode),
      PAYLOAD_B(CHData, CC),
      PAYLOAD_B(CHData, Slot),
      PAYLOAD_B(CHData, TDMA),
      PAYLOAD_B(CHData, TRUNK),
      PAYLOAD_B(CHData, BS_Mode),
      PAYLOAD_B(CHData, EMG_Key),
      PAYLOAD_B(CHData, Alone),
      PAYLOAD_B(CHData, EMG_Kind),
      PAYLOAD_Z(CHData, Name, 16),
      PAYLOAD_B(CHData, R2ToneDecGroup),
      PAYLOAD_B_SINCE(CHData, link_measure, kAddedLinkMeasure, 0),
      PAYLOAD_B_SINCE(CHData, simplex, kAddedSimplex, 0),
      PAYLOAD_B_SINCE(CHData, DigiAprsUpDate, kAddedDigiAprs, 0),
      PAYLOAD_B_SINCE(CHData, DigiAprsUpNum, kAddedDigiAprs, 0),
  };
  return kRun;
}

// Code has three bytes, so 16777215 is the largest that fits and 16777216 is refused by
// PayloadFieldFits.
std::span<const PayloadField> RadioIdEntry() {
  static constexpr PayloadField kRun[] = {
      PAYLOAD_L(PCData, Code, 3),
      PAYLOAD_Z(PCData, Name, 16),
  };
  return kRun;
}

// Covers the name and the nested ScanSet members; offsets count from the start of ScanData, so the
// record pointer must be to that and not to ScanSet.
std::span<const PayloadField> ScanListHead() {
  static constexpr PayloadField kRun[] = {
      PAYLOAD_Z(ScanData, Name, 16),
      PAYLOAD_B(ScanData, ScanSet.Scn_Mode),
      PAYLOAD_B(ScanData, ScanSet.Scn_PriorityCh),
      PAYLOAD_I2(ScanData, ScanSet.Scn_PriorityCH1),
      PAYLOAD_I2(ScanData, ScanSet.Scn_PriorityCH2),
      PAYLOAD_B(ScanData, ScanSet.Scn_RevertCh),
      PAYLOAD_B(ScanData, ScanSet.Scn_LookBackTimeA),
      PAYLOAD_B(ScanData, ScanSet.Scn_LookBackTimeB),
      PAYLOAD_B(ScanData, ScanSet.Scn_DropoutDelay),
      PAYLOAD_B(ScanData, ScanSet.Scn_DwellTime),
  };
  return kRun;
}

// The plain form of a contact, with the texts in the same order as the packed stream. ID and Valid
// are not carried, so the reader of an entry has to set them itself. Code has four bytes here, so
// a value above 16777215 can fit in this run and still be refused by the packed form.
std::span<const PayloadField> CountedContactEntry() {
  static constexpr PayloadField kRun[] = {
      PAYLOAD_B(ContactData, Call_Type),   PAYLOAD_L(ContactData, Code, 4),
      PAYLOAD_B(ContactData, Ring),        PAYLOAD_Z(ContactData, Name, 16),
      PAYLOAD_Z(ContactData, City, 15),    PAYLOAD_Z(ContactData, CallSign, 8),
      PAYLOAD_Z(ContactData, Prov, 16),    PAYLOAD_Z(ContactData, Country, 16),
      PAYLOAD_Z(ContactData, Remarks, 16),
  };
  return kRun;
}

std::span<const PayloadField> PresetSmsEntry() {
  static constexpr PayloadField kRun[] = {
      PAYLOAD_Z(PreSMSData, Context, 200),
  };
  return kRun;
}

// Three bytes an entry: the scan flag, then the frequency scaled into two bytes.
std::span<const PayloadField> FmEntry() {
  static constexpr PayloadField kRun[] = {
      PAYLOAD_B(FMData, Scan),
      PAYLOAD_D(FMData, RxFre, 2, 2),
  };
  return kRun;
}

// Both values are unsigned two-byte fields, so each must lie in 0 to 65535.
std::span<const PayloadField> EncryptionKeyEntry() {
  static constexpr PayloadField kRun[] = {
      PAYLOAD_L(EMGCodeData, Code_N, 2),
      PAYLOAD_L(EMGCodeData, Code_E, 2),
  };
  return kRun;
}

// Differs from Tone2Entry by the extra Decode_ACK byte and the wider text, 16 instead of 8, so the
// two runs cannot stand in for each other.
std::span<const PayloadField> Tone2DecodeEntry() {
  static constexpr PayloadField kRun[] = {
      PAYLOAD_D(Tone2DecodeData, FirstTone, 2, 1),
      PAYLOAD_D(Tone2DecodeData, SecondTone, 2, 1),
      PAYLOAD_B(Tone2DecodeData, Decode_ACK),
      PAYLOAD_Z(Tone2DecodeData, ToneShow, 16),
  };
  return kRun;
}

// Freq is stored as a whole number in the L form, without the scaling that the tone runs above
// use.
std::span<const PayloadField> ToneTipEntry() {
  static constexpr PayloadField kRun[] = {
      PAYLOAD_L(model::ToneTipEntry, Freq, 2),
      PAYLOAD_L(model::ToneTipEntry, Time, 2),
  };
  return kRun;
}

// Every entry here depends on the version, so for a file older than all of them the run reads
// nothing and only sets defaults: 5 for MeasurePeriod and 0 for the rest. Six fields share the
// kAddedKeyVoiceSet marker and two share kAddedForcedLock, and each group appears as a whole.
std::span<const PayloadField> OptionSecondBlock() {
  static constexpr PayloadField kRun[] = {
      PAYLOAD_B_SINCE(OptionData, CallSignRedDis, kAddedCallSignRedDis, 0),
      PAYLOAD_B_SINCE(OptionData, MeasurePeriod, kAddedMeasurePeriod, 5),
      PAYLOAD_B_SINCE(OptionData, MenuDisWorkContact, kAddedMenuDisWorkContact, 0),
      PAYLOAD_B_SINCE(OptionData, KeyVoiceSet, kAddedKeyVoiceSet, 0),
      PAYLOAD_B_SINCE(OptionData, DisUnitSet, kAddedKeyVoiceSet, 0),
      PAYLOAD_B_SINCE(OptionData, Knob_Lock, kAddedKeyVoiceSet, 0),
      PAYLOAD_B_SINCE(OptionData, Keyboard_Lock, kAddedKeyVoiceSet, 0),
      PAYLOAD_B_SINCE(OptionData, SideKey_Lock, kAddedKeyVoiceSet, 0),
      PAYLOAD_B_SINCE(OptionData, TxLastCallDis, kAddedKeyVoiceSet, 0),
      PAYLOAD_B_SINCE(OptionData, ForcedLock, kAddedForcedLock, 0),
      PAYLOAD_B_SINCE(OptionData, SmsFormat, kAddedForcedLock, 0),
  };
  return kRun;
}

// The whole section came with version 1241 of edition A (edition B: its
// version's aprsAddedIn); older files give every member the APRS defaults.
std::span<const PayloadField> Aprs() {
  // A marker, not a version number: Carried replaces it with the version's own aprsAddedIn, which
  // lets one table serve both editions.
  constexpr int kAdded = kAddedAprsOfEdition;
  // The last argument is the value a member gets from a file without the section, for example 23
  // and 113 for the two degree fields. When present the section takes 33 bytes: fourteen single
  // bytes, three for DigiUpId and two for each of the eight channels. The channel default 4002
  // needs a member wider than one byte, since a U8 member would keep 162.
  static constexpr PayloadField kRun[] = {
      PAYLOAD_FIELD(APRSData, AprsTxSpace, B, 1, 0, kAdded, 0),
      PAYLOAD_FIELD(APRSData, AprsFixTime, B, 1, 0, kAdded, 0),
      PAYLOAD_FIELD(APRSData, AprsTxPower, B, 1, 0, kAdded, 0),
      PAYLOAD_FIELD(APRSData, FixPoinsion, B, 1, 0, kAdded, 0),
      PAYLOAD_FIELD(APRSData, LatiDegree, B, 1, 0, kAdded, 23),
      PAYLOAD_FIELD(APRSData, LatiMinInt, B, 1, 0, kAdded, 0),
      PAYLOAD_FIELD(APRSData, LatiMinMark, B, 1, 0, kAdded, 0),
      PAYLOAD_FIELD(APRSData, LatiKind, B, 1, 0, kAdded, 0),
      PAYLOAD_FIELD(APRSData, LongtiDegree, B, 1, 0, kAdded, 113),
      PAYLOAD_FIELD(APRSData, LongtiMinInt, B, 1, 0, kAdded, 0),
      PAYLOAD_FIELD(APRSData, LongtiMinMark, B, 1, 0, kAdded, 0),
      PAYLOAD_FIELD(APRSData, LongtiKind, B, 1, 0, kAdded, 0),
      PAYLOAD_FIELD(APRSData, DigiUpAttr, B, 1, 0, kAdded, 0),
      PAYLOAD_FIELD(APRSData, DigiAprsSlot, B, 1, 0, kAdded, 0),
      PAYLOAD_FIELD(APRSData, DigiUpId, L, 3, 0, kAdded, 1),
      PAYLOAD_FIELD(APRSData, DigiUpChan0, I2, 2, 0, kAdded, 4002),
      PAYLOAD_FIELD(APRSData, DigiUpChan1, I2, 2, 0, kAdded, 4002),
      PAYLOAD_FIELD(APRSData, DigiUpChan2, I2, 2, 0, kAdded, 4002),
      PAYLOAD_FIELD(APRSData, DigiUpChan3, I2, 2, 0, kAdded, 4002),
      PAYLOAD_FIELD(APRSData, DigiUpChan4, I2, 2, 0, kAdded, 4002),
      PAYLOAD_FIELD(APRSData, DigiUpChan5, I2, 2, 0, kAdded, 4002),
      PAYLOAD_FIELD(APRSData, DigiUpChan6, I2, 2, 0, kAdded, 4002),
      PAYLOAD_FIELD(APRSData, DigiUpChan7, I2, 2, 0, kAdded, 4002),
  };
  return kRun;
}

// The first five fields use the same marker as the DigiAprs bytes of ChannelEntry, and
// LastHeardChanSet has its own. A version that has the first marker but not the second therefore
// gives five bytes, and the sixth member is set to 0.
std::span<const PayloadField> PowerOnChannel() {
  static constexpr PayloadField kRun[] = {
      PAYLOAD_B_SINCE(model::PowerOnChannel, StartChUse, kAddedDigiAprs, 0),
      PAYLOAD_B_SINCE(model::PowerOnChannel, StartZone1, kAddedDigiAprs, 0),
      PAYLOAD_B_SINCE(model::PowerOnChannel, StartZone2, kAddedDigiAprs, 0),
      PAYLOAD_B_SINCE(model::PowerOnChannel, StartCurChan1, kAddedDigiAprs, 0),
      PAYLOAD_B_SINCE(model::PowerOnChannel, StartCurChan2, kAddedDigiAprs, 0),
      PAYLOAD_B_SINCE(model::PowerOnChannel, LastHeardChanSet, kAddedLastHeardChanSet, 0),
  };
  return kRun;
}

}  // namespace payload_runs

}  // namespace datafile
