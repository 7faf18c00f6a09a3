/*
 * Ties the keys of the standard tree to places inside the model's records and converts single
 * values between text and those places. Constant field tables give a key its form, which sets the
 * text and its range, and its store, which sets the bytes in memory. A vocabulary wraps one table
 * and, on its first Find, builds a lookup from key id to entry that later calls share.
 * StoreStdValue then puts a text into the field's address, and StdFieldText makes a text from the
 * record. The list groups describe whole arrays of records in the data set.
 */
#include "sistermodels/std_vocabulary.h"

#include <algorithm>
#include <cstring>

#include "sistermodels/std_tree.h"

namespace sistermodels {

using model::AlertData;
using model::APRSData;
using model::CBData;
using model::CHData;
using model::ContactData;
using model::DTMFCodeEntry;
using model::DTMFData;
using model::EMGCodeData;
using model::FMData;
using model::GCallData;
using model::OneKeyEntry;
using model::OptionData;
using model::PCData;
using model::PowerOnChannel;
using model::PreSMSData;
using model::QuickCallEntry;
using model::ScanData;
using model::ScanSetData;
using model::StatusMessageEntry;
using model::Tone2DecodeData;
using model::Tone2Entry;
using model::Tone5Data;
using model::Tone5Entry;
using model::Tone5InfoCode;
using model::ToneTipEntry;
using model::ZoneData;
using AutoRepFreqArray = std::array<double, 4>;

// Looks a key up without a search: byKey_ is indexed by key id and holds the position in fields_,
// or -1. The first call fills it, so this const method changes the object once. With fields whose
// ids are 5, 2 and 9, byKey_ gets ten entries, of which 5, 2 and 9 hold 0, 1 and 2. An unknown key
// gives nullptr; otherwise the pointer leads into the table itself.
const StdField* StdVocabulary::Find(uint32_t keyId) const {
  if (byKey_.empty()) {
    // Every key of the table is interned here, so a key id beyond the lookup
    // belongs to a key the table does not know.
    std::vector<uint32_t> ids;
    // Starting at 1 leaves byKey_ with one entry even for a table without fields; an empty byKey_
    // means "not built yet" and would repeat the work on each call.
    uint32_t size = 1;
    for (const StdField& f : fields_) {
      ids.push_back(StdKeyId(f.key));
      size = std::max(size, ids.back() + 1);
    }
    byKey_.assign(size, -1);
    // The first entry wins if a key occurs twice. Positions are kept as int16_t, so a table may
    // have at most 32768 fields.
    for (size_t i = 0; i < ids.size(); ++i)
      if (byKey_[ids[i]] < 0) byKey_[ids[i]] = static_cast<int16_t>(i);
  }
  if (keyId >= byKey_.size() || byKey_[keyId] < 0) return nullptr;
  return &fields_[static_cast<size_t>(byKey_[keyId])];
}

namespace {

// Writes exactly sizeof(T) bytes, so callers must cast to the type the field is stored in: an
// int64_t passed on as it is would overwrite the six bytes after an int16_t field. Copying bytes
// also avoids any demand on the alignment of the address.
template <typename T>
void Put(void* at, T v) {
  std::memcpy(at, &v, sizeof v);
}

template <typename T>
T Get(const void* at) {
  T v;
  std::memcpy(&v, at, sizeof v);
  return v;
}

}  // namespace

// Form and store play separate parts: form decides how the text is parsed and which range it must
// meet, store decides how many bytes a number takes. Parsing comes first, so a refused text
// returns false and leaves the field as it was. For example, "-1" with Int16 and I32 writes the
// four-byte value -1, while "40000" with the same pair is refused although the field could hold
// it.
bool StoreStdValue(void* at, StdForm form, StdStore store, uint16_t width, std::string_view value) {
  switch (form) {
    case StdForm::Text:
      ReadStdText(value, static_cast<char*>(at), width);
      return true;
    case StdForm::Double:
    case StdForm::Single: {
      const std::optional<double> v = ReadStdReal(value, form);
      if (!v) return false;
      if (store == StdStore::F32) {
        Put(at, static_cast<float>(*v));
      } else {
        Put(at, *v);
      }
      return true;
    }
    case StdForm::Byte:
    case StdForm::Int16:
    case StdForm::Int32:
    case StdForm::Index:
    case StdForm::Count: {
      // A count has the range of Int16. Passing Count on would give it the Int32 range, and 40000
      // would then turn into -25536 in a two-byte field.
      const std::optional<int64_t> v =
          ReadStdInteger(value, form == StdForm::Count ? StdForm::Int16 : form);
      if (!v) return false;
      if (store == StdStore::U8) {
        Put(at, static_cast<uint8_t>(*v));
      } else if (store == StdStore::I16) {
        Put(at, static_cast<int16_t>(*v));
      } else {
        Put(at, static_cast<int32_t>(*v));
      }
      return true;
    }
    case StdForm::Block:
      break;
  }
  return false;
}

// The store alone selects how the bytes are read back; form matters only for F64, where it sets
// the number of digits. None gives an empty text, which suits a block.
std::string StdValueText(const void* at, StdForm form, StdStore store, uint16_t width) {
  switch (store) {
    case StdStore::U8:
      return StdIntegerText(Get<uint8_t>(at));
    case StdStore::I16:
      return StdIntegerText(Get<int16_t>(at));
    case StdStore::I32:
      return StdIntegerText(Get<int32_t>(at));
    case StdStore::F32:
      return StdNumberText(Get<float>(at), kStdSingleDigits);
    // A Single held in a double must still be written with 7 digits: "0.1" rounded to float and
    // held as a double would come out as 0.100000001490116 with 15.
    case StdStore::F64:
      return StdNumberText(Get<double>(at),
                           form == StdForm::Single ? kStdSingleDigits : kStdDoubleDigits);
    case StdStore::Text:
      // The view gets an explicit width because ReadStdText fills the field to its last byte and
      // adds no terminating null.
      return std::string(RTrimAtNullBytes(std::string_view(static_cast<const char*>(at), width)));
    case StdStore::None:
      break;
  }
  return {};
}

// Takes the start of the record the table describes, since offsets count from there; a block's
// fields need the address of the nested record. Packed bits are tried first, then raw bytes, and
// the remaining fields go by their store.
std::string StdFieldText(const StdField& field, const void* record) {
  const char* at = static_cast<const char*>(record) + field.offset;
  if (field.bitCount > 0) {
    // The cast to unsigned keeps a byte of 0x80 or more from being sign-extended before the shift.
    // With byte 0xB4, bitShift 2 and bitCount 3, the shift gives 45 and the mask 7 leaves 5. The
    // bits must lie within this one byte.
    const auto byte = static_cast<unsigned char>(*at);
    return StdIntegerText((byte >> field.bitShift) & ((1u << field.bitCount) - 1));
  }
  if (field.raw) return std::string(at, field.width);
  return StdValueText(at, field.form, field.store, field.width);
}

namespace {

// "5Tone" settings.
constexpr StdField kTone5[] = {
    STD_FIELD(Tone5Data, UncodeAck, Byte),
    STD_FIELD(Tone5Data, UncodeToneSet, Byte),
    STD_FIELD(Tone5Data, UncodeToneCount, Byte),
    STD_FIELD(Tone5Data, UncodeToneLong, Byte),
    STD_FIELD(Tone5Data, EncodeDelay, Byte),
    STD_FIELD(Tone5Data, EndTM, Byte),
    STD_FIELD(Tone5Data, LockOutTM, Byte),
    STD_FIELD(Tone5Data, UncodeResetTime, Byte),
    STD_FIELD(Tone5Data, FirstDelay, Int16),
    STD_FIELD(Tone5Data, Beep, Int16),
    STD_FIELD(Tone5Data, ANI_InterChar, Int16),
    STD_FIELD(Tone5Data, StopTimeCode, Int16),
    STD_FIELD(Tone5Data, StopTime, Int16),
    STD_FIELD(Tone5Data, DecodeTime, Int16),
    STD_FIELD(Tone5Data, FirstDelayAfterStop, Int16),
    // Both keys fill the 7-character own code.
    STD_TEXT(Tone5Data, UncodeTones2, 7),
    STD_TEXT_ALIAS("UncodeTones", Tone5Data, UncodeTones2, 7),
};

// Tones and ToneShow have 13 and 16 bytes here but 40 and 8 in kTone5Code, so the two tables are
// not interchangeable although they share keys.
constexpr StdField kTone5Decode[] = {
    STD_FIELD(Tone5InfoCode, CodeType, Byte),  STD_FIELD(Tone5InfoCode, UncodeAck, Byte),
    STD_FIELD(Tone5InfoCode, ToneCount, Byte), STD_TEXT(Tone5InfoCode, Tones, 13),
    STD_TEXT(Tone5InfoCode, ToneShow, 16),
};

constexpr StdField kTone5Code[] = {
    STD_FIELD(Tone5Entry, ID, Int16),       STD_FIELD(Tone5Entry, Valid, Int16),
    STD_FIELD(Tone5Entry, CodeType, Byte),  STD_FIELD(Tone5Entry, ToneSet, Byte),
    STD_FIELD(Tone5Entry, ToneCount, Byte), STD_FIELD(Tone5Entry, ToneLong, Byte),
    STD_TEXT(Tone5Entry, Tones, 40),        STD_TEXT(Tone5Entry, ToneShow, 8),
};

constexpr StdField kDtmfCode[] = {
    STD_FIELD(DTMFCodeEntry, Length, Int16),
    STD_TEXT(DTMFCodeEntry, Code, 16),
};

// ID is a text of three bytes here, not a number as in kChannel: "7" is stored as the digit and
// two blanks, and "007" keeps its zeros.
constexpr StdField kDtmf[] = {
    STD_FIELD(DTMFData, InterCode, Int16),
    STD_FIELD(DTMFData, GroupCode, Int16),
    STD_FIELD(DTMFData, UncodeAck, Int16),
    STD_FIELD(DTMFData, TM, Int16),
    STD_FIELD(DTMFData, EncodeDelay, Int16),
    STD_FIELD(DTMFData, DECTM, Int16),
    STD_TEXT(DTMFData, ID, 3),
    STD_FIELD(DTMFData, Beep, Int16),
    STD_FIELD(DTMFData, ENDTM, Int16),
    STD_FIELD(DTMFData, LOCKOUTTM, Int16),
    STD_FIELD(DTMFData, Speed, Int16),
    STD_FIELD(DTMFData, PTTID, Int16),
    STD_FIELD(DTMFData, D_Code, Int16),
};

constexpr StdField kTone2[] = {
    STD_FIELD(model::Tone2Data, Decode_FirstTone, Double),
    STD_FIELD(model::Tone2Data, Decode_SecondTone, Double),
    STD_FIELD(model::Tone2Data, Decode_ACK, Byte),
    STD_FIELD(model::Tone2Data, Tone1, Byte),
    STD_FIELD(model::Tone2Data, Tone2, Byte),
    STD_FIELD(model::Tone2Data, LongTone, Byte),
    STD_FIELD(model::Tone2Data, Interval, Byte),
    STD_FIELD(model::Tone2Data, ResetTime, Byte),
    STD_FIELD(model::Tone2Data, Beep, Byte),
    STD_FIELD(model::Tone2Data, DecodeType, Byte),
};

constexpr StdField kTone2Code[] = {
    STD_FIELD(Tone2Entry, ID, Int16),         STD_FIELD(Tone2Entry, Valid, Int16),
    STD_FIELD(Tone2Entry, FirstTone, Double), STD_FIELD(Tone2Entry, SecondTone, Double),
    STD_TEXT(Tone2Entry, ToneShow, 8),
};

// The writer emits the nodes in the order of these entries, while reading through Find does not
// depend on it. The power-on channel and the auto-repeater limits have tables of their own,
// because the offsets in one table all count from the start of one structure.
constexpr StdField kOption[] = {
    STD_FIELD(OptionData, Beep, Int16),
    STD_FIELD(OptionData, DSP, Int16),
    STD_FIELD(OptionData, KeyLock, Int16),
    STD_FIELD(OptionData, AutoPowerOff, Int16),
    STD_FIELD(OptionData, TOT, Int16),
    STD_FIELD(OptionData, Language, Int16),
    STD_FIELD(OptionData, StartDspSet, Int16),
    STD_FIELD(OptionData, Password, Int16),
    STD_FIELD(OptionData, Step, Int16),
    STD_FIELD(OptionData, SQL1, Int16),
    STD_FIELD(OptionData, SQL2, Int16),
    STD_FIELD(OptionData, PowerSave, Int16),
    STD_FIELD(OptionData, VOX, Int16),
    STD_FIELD(OptionData, VOX_Delay, Int16),
    STD_FIELD(OptionData, ScanType, Int16),
    STD_FIELD(OptionData, MicLevel, Int16),
    // The programmable keys 0 to 9.
    STD_FIELD(OptionData, PF1_S, Int16),
    STD_FIELD(OptionData, PF2_S, Int16),
    STD_FIELD(OptionData, PF3_S, Int16),
    STD_FIELD(OptionData, P1_S, Int16),
    STD_FIELD(OptionData, P2_S, Int16),
    STD_FIELD(OptionData, PF1_L, Int16),
    STD_FIELD(OptionData, PF2_L, Int16),
    STD_FIELD(OptionData, PF3_L, Int16),
    STD_FIELD(OptionData, P1_L, Int16),
    STD_FIELD(OptionData, P2_L, Int16),
    STD_FIELD(OptionData, RMV1, Int16),
    STD_FIELD(OptionData, RMV2, Int16),
    STD_FIELD(OptionData, STE_Type, Int16),
    STD_FIELD(OptionData, STE_Freq, Int16),
    STD_FIELD(OptionData, GroupTalkHold, Int16),
    STD_FIELD(OptionData, PersonTalkHold, Int16),
    STD_FIELD(OptionData, PreWave, Int16),
    STD_FIELD(OptionData, Preamble, Int16),
    STD_FIELD(OptionData, Work_FMCH, Int16),
    STD_FIELD(OptionData, FM_VFO, Int16),
    STD_FIELD(OptionData, Work_Zone1, Int16),
    STD_FIELD(OptionData, Work_Zone2, Int16),
    STD_FIELD(OptionData, FM_En, Int16),
    STD_FIELD(OptionData, Record_En, Int16),
    STD_FIELD(OptionData, FailAlarm, Int16),
    STD_FIELD(OptionData, MonType, Int16),
    STD_FIELD(OptionData, Lightness, Int16),
    STD_FIELD(OptionData, AutoBKLightTime, Int16),
    STD_FIELD(OptionData, Gps, Int16),
    STD_FIELD(OptionData, MsgRing, Int16),
    STD_FIELD(OptionData, FreqDis, Int16),
    STD_FIELD(OptionData, FmMon, Int16),
    STD_FIELD(OptionData, MainState, Int16),
    STD_FIELD(OptionData, SubMode, Int16),
    STD_FIELD(OptionData, TBST, Int16),
    STD_FIELD(OptionData, CallRing, Int16),
    STD_FIELD(OptionData, TmZone, Int16),
    STD_FIELD(OptionData, TalkTips, Int16),
    STD_FIELD(OptionData, OverVoice, Int16),
    STD_FIELD(OptionData, VoxHeadset, Int16),
    STD_TEXT(OptionData, Start_Char, 14),
    STD_TEXT(OptionData, Password_Char, 8),
    STD_FIELD(OptionData, Voice_Note, Int16),
    STD_FIELD(OptionData, SqOnVoice, Int16),
    STD_FIELD(OptionData, IdleWait, Int16),
    STD_FIELD(OptionData, MissCallFilter, Int16),
    STD_FIELD(OptionData, Boot_Sound, Int16),
    STD_FIELD(OptionData, TalkOverPoint, Int16),
    STD_FIELD(OptionData, MaxVol, Int16),
    STD_FIELD(OptionData, DigiStunKillEn, Byte),
    STD_FIELD(OptionData, RemoteMoniEn, Byte),
    STD_FIELD(OptionData, GpsReplyEn, Byte),
    STD_FIELD(OptionData, ContactOutSetEn, Byte),
    STD_TEXT(OptionData, Start_Char2, 14),
    STD_FIELD(OptionData, PfLongTime, Byte),
    STD_FIELD(OptionData, VolNoteEn, Byte),
    STD_FIELD(OptionData, AutoRepeater, Byte),
    STD_FIELD(OptionData, DigiMoni, Byte),
    STD_FIELD(OptionData, AprsUpDate, Byte),
    STD_FIELD(OptionData, AprsTxFreq, Double),
    STD_FIELD(OptionData, ManDownWait, Byte),
    STD_FIELD(OptionData, AnaHoldTime, Byte),
    STD_FIELD(OptionData, DateDisKind, Byte),
    // The VFO-scan limits 0 to 3.
    STD_FIELD(OptionData, VfoScanFreq0, Single),
    STD_FIELD(OptionData, VfoScanFreq1, Single),
    STD_FIELD(OptionData, VfoScanFreq2, Single),
    STD_FIELD(OptionData, VfoScanFreq3, Single),
    STD_FIELD(OptionData, UhfAutoRep, Byte),
    STD_FIELD(OptionData, VhfAutoRep, Byte),
    STD_FIELD(OptionData, CurTalkPathHold, Byte),
    STD_FIELD(OptionData, PriZoneA, Byte),
    STD_FIELD(OptionData, PriZoneB, Byte),
    STD_FIELD(OptionData, EnSoundEffect, Byte),
    STD_FIELD(OptionData, MsgOacsuSet, Byte),
    STD_FIELD(OptionData, DigiMoniCc, Byte),
    STD_FIELD(OptionData, DigiMoniId, Byte),
    STD_FIELD(OptionData, DigiMoniSlot, Byte),
    STD_FIELD(OptionData, LastCallDis, Byte),
    STD_FIELD(OptionData, EarMaxVol, Byte),
    STD_FIELD(OptionData, GpsTextUsed, Byte),
    STD_FIELD(OptionData, RecordDelay, Byte),
    STD_FIELD(OptionData, CallModeDisKind, Byte),
    STD_FIELD(OptionData, CallSignRedDis, Byte),
    STD_FIELD(OptionData, MeasurePeriod, Byte),
    STD_FIELD(OptionData, MenuDisWorkContact, Byte),
    STD_FIELD(OptionData, KeyVoiceSet, Byte),
    STD_FIELD(OptionData, DisUnitSet, Byte),
    STD_FIELD(OptionData, Knob_Lock, Byte),
    STD_FIELD(OptionData, Keyboard_Lock, Byte),
    STD_FIELD(OptionData, SideKey_Lock, Byte),
    STD_FIELD(OptionData, TxLastCallDis, Byte),
    STD_FIELD(OptionData, ForcedLock, Byte),
    STD_FIELD(OptionData, SmsFormat, Byte),
    STD_FIELD(OptionData, AutoRepeaterB, Byte),
    STD_FIELD(OptionData, BookOwnId, Byte),
};

// Offsets here count from a PowerOnChannel, so the record passed with this table must be that
// structure and not OptionData. A key such as "StartZone1" is not in kOption, and looking it up
// there gives nullptr.
constexpr StdField kOptionPowerOn[] = {
    STD_FIELD(PowerOnChannel, StartChUse, Byte),
    STD_FIELD(PowerOnChannel, StartZone1, Byte),
    STD_FIELD(PowerOnChannel, StartZone2, Byte),
    STD_FIELD(PowerOnChannel, StartCurChan1, Byte),
    STD_FIELD(PowerOnChannel, StartCurChan2, Byte),
    STD_FIELD(PowerOnChannel, LastHeardChanSet, Byte),
};

// Elements 0 to 3 of the auto-repeater limits.
constexpr StdField kOptionAutoRepFreq[] = {
    vocab_detail::Field<double>("AutoRepFreq0", StdForm::Double, 0 * sizeof(double)),
    vocab_detail::Field<double>("AutoRepFreq1", StdForm::Double, 1 * sizeof(double)),
    vocab_detail::Field<double>("AutoRepFreq2", StdForm::Double, 2 * sizeof(double)),
    vocab_detail::Field<double>("AutoRepFreq3", StdForm::Double, 3 * sizeof(double)),
};
// The table above places element 3 at byte 24 from the start of the array; that holds only while
// the array is four doubles and nothing else.
static_assert(sizeof(AutoRepFreqArray) == 4 * sizeof(double));

// The last two keys reach into the nested AlarmCall by offset, so they appear beside the other
// fields instead of under a block, as ScanSet does in kScan. CallCode is Int32, since Int16 would
// refuse codes above 32767.
constexpr StdField kAlert[] = {
    STD_FIELD(AlertData, AnaKind, Int16),
    STD_FIELD(AlertData, ToneType, Int16),
    STD_FIELD(AlertData, Tone_ID, Int16),
    STD_FIELD(AlertData, Time, Int16),
    STD_FIELD(AlertData, Tx_Time, Int16),
    STD_FIELD(AlertData, Rx_Time, Int16),
    STD_FIELD(AlertData, AnaChan, Int16),
    STD_FIELD(AlertData, Set, Int16),
    STD_FIELD(AlertData, Cycle, Int16),
    STD_FIELD(AlertData, DigiKind, Int16),
    STD_FIELD(AlertData, DigiChan, Int16),
    STD_FIELD(AlertData, Digi_Time, Int16),
    STD_FIELD(AlertData, Digi_Tx_Time, Int16),
    STD_FIELD(AlertData, Digi_Rx_Time, Int16),
    STD_FIELD(AlertData, Digi_Set, Int16),
    STD_FIELD(AlertData, Digi_Cycle, Int16),
    STD_FIELD(AlertData, AloneTime, Int16),
    STD_FIELD(AlertData, AloneProTime, Int16),
    STD_FIELD(AlertData, AloneAck, Int16),
    STD_FIELD(AlertData, DigiAlarmRevEn, Int16),
    // The party the digital alarm calls.
    STD_FIELD_AS("CallType", AlertData, AlarmCall.Call_Type, Int16),
    STD_FIELD_AS("CallCode", AlertData, AlarmCall.Code, Int32),
};

constexpr StdField kQuickCall[] = {
    STD_FIELD(QuickCallEntry, Kind, Int16),
    STD_FIELD(QuickCallEntry, Call_ID, Int16),
};

constexpr StdField kStatusMessage[] = {
    STD_FIELD(StatusMessageEntry, Valid, Int16),
    STD_FIELD(StatusMessageEntry, ID, Int16),
    STD_TEXT(StatusMessageEntry, Content, 32),
};

constexpr StdField kOneKeyEntry[] = {
    STD_FIELD(OneKeyEntry, Kind, Int16),
    STD_FIELD(OneKeyEntry, MenuType, Int16),
    STD_FIELD(OneKeyEntry, CallAttr, Int16),
    // Read as Int16 and held, with its sign, in the 32-bit field.
    STD_FIELD(OneKeyEntry, CallList, Int16),
    STD_FIELD(OneKeyEntry, CallKind, Int16),
    STD_FIELD(OneKeyEntry, Content_ID, Int16),
};

// Find gives separate entries for DigiAprsSlot and DigiAprsSlot0, but both lead to the same field:
// if both are stored, the later one remains. The writer leaves the alias out. With the Int16 form,
// an AprsFixTime of "2.5" becomes 2 and "3.5" becomes 4.
constexpr StdField kAprs[] = {
    STD_FIELD(APRSData, AprsTxSpace, Int16),
    // Read as a real and rounded to Int16: the Int16 form gives that result.
    STD_FIELD(APRSData, AprsFixTime, Int16),
    STD_FIELD(APRSData, FixPoinsion, Int16),
    STD_FIELD(APRSData, LatiDegree, Int16),
    STD_FIELD(APRSData, LatiMinInt, Int16),
    STD_FIELD(APRSData, LatiMinMark, Int16),
    STD_FIELD(APRSData, LatiKind, Int16),
    STD_FIELD(APRSData, LongtiDegree, Int16),
    STD_FIELD(APRSData, LongtiMinInt, Int16),
    STD_FIELD(APRSData, LongtiMinMark, Int16),
    STD_FIELD(APRSData, LongtiKind, Int16),
    STD_FIELD(APRSData, AprsTxPower, Byte),
    STD_FIELD(APRSData, DigiUpChan0, Int16),
    STD_FIELD(APRSData, DigiUpChan1, Int16),
    STD_FIELD(APRSData, DigiUpChan2, Int16),
    STD_FIELD(APRSData, DigiUpChan3, Int16),
    STD_FIELD(APRSData, DigiUpChan4, Int16),
    STD_FIELD(APRSData, DigiUpChan5, Int16),
    STD_FIELD(APRSData, DigiUpChan6, Int16),
    STD_FIELD(APRSData, DigiUpChan7, Int16),
    STD_FIELD(APRSData, DigiUpId, Int32),
    STD_FIELD(APRSData, DigiUpAttr, Byte),
    // Both keys fill the one slot field.
    STD_FIELD(APRSData, DigiAprsSlot, Byte),
    STD_FIELD_ALIAS("DigiAprsSlot0", APRSData, DigiAprsSlot, Byte),
};

constexpr StdField kToneTip[] = {
    STD_FIELD(ToneTipEntry, Freq, Int32),
    STD_FIELD(ToneTipEntry, Time, Int32),
};

// RX_Fre and Offset_Fre are Doubles, written with up to 15 significant digits, so 438.5 gives
// "438.5" and reads back unchanged. Valid is an ordinary field here, but kListGroups also records
// its offset, so moving or renaming the member affects both tables.
constexpr StdField kChannel[] = {
    STD_FIELD(CHData, ID, Int16),
    STD_FIELD(CHData, Valid, Int16),
    STD_FIELD(CHData, RX_Fre, Double),
    STD_FIELD(CHData, Dup, Int16),
    STD_FIELD(CHData, Offset_Fre, Double),
    STD_FIELD(CHData, Type, Int16),
    STD_FIELD(CHData, Power, Int16),
    STD_FIELD(CHData, WN, Int16),
    STD_FIELD(CHData, Invert, Int16),
    STD_FIELD(CHData, OVIE, Int16),
    STD_FIELD(CHData, OacsuSet, Int16),
    STD_FIELD(CHData, TalkAround, Int16),
    STD_FIELD(CHData, Dec_Type, Int16),
    STD_FIELD(CHData, Dec_CTCSS, Int16),
    STD_FIELD(CHData, Dec_DCS, Int16),
    STD_FIELD(CHData, Enc_Type, Int16),
    STD_FIELD(CHData, Enc_CTCSS, Int16),
    STD_FIELD(CHData, Enc_DCS, Int16),
    STD_FIELD(CHData, Define_CTCSS, Int16),
    // Read as Int16 and held, with its sign, in the 32-bit field.
    STD_FIELD(CHData, Call_ID, Int16),
    STD_FIELD(CHData, Own_ID, Int16),
    STD_FIELD(CHData, Ptt_ID, Int16),
    STD_FIELD(CHData, RepLock, Int16),
    STD_FIELD(CHData, SQLCON, Int16),
    STD_FIELD(CHData, ScanList, Int16),
    STD_FIELD(CHData, GroupID, Int16),
    STD_FIELD(CHData, RPGA, Int16),
    STD_FIELD(CHData, RPGRCODE_2T, Int16),
    STD_FIELD(CHData, RPGRCODE_5T, Int16),
    STD_FIELD(CHData, DTMFCode, Int16),
    STD_FIELD(CHData, CC, Int16),
    STD_FIELD(CHData, Slot, Int16),
    STD_FIELD(CHData, TDMA, Int16),
    STD_FIELD(CHData, TRUNK, Int16),
    STD_FIELD(CHData, BS_Mode, Int16),
    STD_FIELD(CHData, EMG_Key, Int16),
    STD_FIELD(CHData, Alone, Int16),
    STD_FIELD(CHData, EMG_Kind, Int16),
    STD_TEXT(CHData, Name, 16),
    STD_FIELD(CHData, R2ToneDecGroup, Int16),
    STD_FIELD(CHData, link_measure, Byte),
    STD_FIELD(CHData, simplex, Byte),
    STD_FIELD(CHData, DigiAprsUpDate, Byte),
    STD_FIELD(CHData, DigiAprsUpNum, Byte),
};

constexpr StdField kRadioId[] = {
    STD_FIELD(PCData, ID, Int16), STD_FIELD(PCData, Valid, Int16), STD_FIELD(PCData, Code, Int32),
    STD_FIELD(PCData, CC, Int16), STD_TEXT(PCData, Name, 16),
};

constexpr StdMembers kZoneMembers[] = {
    STD_MEMBERS(ZoneData, CH_Index, Int16, model::kZoneMemberCount),
};

// The "CHs" node carries the count itself, taken from ZoneData::CHs, and its children come from
// the slots of CH_Index. With a count of 3, slots 0, 1 and 2 are written and the rest are left
// out; a count beyond the array's capacity yields no more members than the array has.
constexpr StdField kZone[] = {
    STD_FIELD(ZoneData, ID, Int16),
    STD_FIELD(ZoneData, Valid, Int16),
    StdField{.key = "CHs",
             .form = StdForm::Count,
             .store = StdStore::I16,
             .width = sizeof(int16_t),
             .offset = offsetof(ZoneData, CHs),
             .members = kZoneMembers},
    STD_FIELD(ZoneData, CurWorkCH, Int16),
    STD_FIELD(ZoneData, CurWorkCH_Sub, Int16),
    STD_TEXT(ZoneData, ZoneName, 16),
};

// Offsets count from the ScanSetData inside a scan list, not from the ScanData around it. The two
// priority channels are Int16, so they accept negative values and values above 255, which the Byte
// fields refuse.
constexpr StdField kScanSet[] = {
    STD_FIELD(ScanSetData, Scn_Mode, Byte),
    STD_FIELD(ScanSetData, Scn_PriorityCh, Byte),
    STD_FIELD(ScanSetData, Scn_PriorityCH1, Int16),
    STD_FIELD(ScanSetData, Scn_PriorityCH2, Int16),
    STD_FIELD(ScanSetData, Scn_RevertCh, Byte),
    STD_FIELD(ScanSetData, Scn_LookBackTimeA, Byte),
    STD_FIELD(ScanSetData, Scn_LookBackTimeB, Byte),
    STD_FIELD(ScanSetData, Scn_DropoutDelay, Byte),
    STD_FIELD(ScanSetData, Scn_DwellTime, Byte),
};
// Defined ahead of the other vocabularies because kScan needs its address. That address is a
// constant, which lets kScan stay constexpr; only the key lookup is filled later, by Find.
constinit StdVocabulary kScanSetVocabulary{kScanSet};

// Members come in pairs, the channel first.
constexpr StdMembers kScanMembers[] = {
    STD_MEMBERS(ScanData, CH_Index, Int16, model::kScanMemberCount),
    STD_MEMBERS(ScanData, Zone_Index, Int16, model::kScanMemberCount),
};

// "ScanSet" is a block: it has no value, hence store None, and its offset is added to the record's
// address before the offsets of kScanSet apply. "CHs" has two member lists, so a count of 2 gives
// CH_Index[0], Zone_Index[0], CH_Index[1], Zone_Index[1] in that order.
constexpr StdField kScan[] = {
    STD_FIELD(ScanData, ID, Int16),
    STD_FIELD(ScanData, Valid, Int16),
    STD_TEXT(ScanData, Name, 16),
    StdField{.key = "ScanSet",
             .form = StdForm::Block,
             .store = StdStore::None,
             .width = sizeof(ScanSetData),
             .offset = offsetof(ScanData, ScanSet),
             .block = &kScanSetVocabulary,
             .members = {}},
    StdField{.key = "CHs",
             .form = StdForm::Count,
             .store = StdStore::I16,
             .width = sizeof(int16_t),
             .offset = offsetof(ScanData, CHs),
             .members = kScanMembers},
};

// CallID is a text, so leading zeros survive: "0123" stays as it is, where a whole-number field
// would give back "123".
constexpr StdField kAddressBook[] = {
    STD_FIELD(CBData, ID, Int16),  STD_FIELD(CBData, Valid, Int16), STD_TEXT(CBData, CallID, 14),
    STD_FIELD(CBData, Num, Int16), STD_TEXT(CBData, CBName, 15),
};

// Serves both the "Contacts" and the "RX_Contacts" list, so a change here changes both. ID is
// Int32, not Int16 as in kChannel, and so are the ContactID slots in kGroupMembers.
constexpr StdField kContact[] = {
    STD_FIELD(ContactData, ID, Int32),        STD_FIELD(ContactData, Valid, Int16),
    STD_FIELD(ContactData, Call_Type, Int16), STD_TEXT(ContactData, Name, 16),
    STD_TEXT(ContactData, City, 15),          STD_FIELD(ContactData, Code, Int32),
    STD_FIELD(ContactData, Ring, Int16),      STD_TEXT(ContactData, CallSign, 8),
    STD_TEXT(ContactData, Prov, 16),          STD_TEXT(ContactData, Country, 16),
    STD_TEXT(ContactData, Remarks, 16),       STD_FIELD(ContactData, MyFriend, Byte),
};

constexpr StdField kPresetSms[] = {
    STD_FIELD(PreSMSData, ID, Int16),
    STD_FIELD(PreSMSData, Valid, Int16),
    STD_TEXT(PreSMSData, Context, 200),
};

constexpr StdField kFm[] = {
    STD_FIELD(FMData, ID, Int16),
    STD_FIELD(FMData, Valid, Int16),
    STD_FIELD(FMData, Scan, Int16),
    STD_FIELD(FMData, RxFre, Double),
};

constexpr StdMembers kGroupMembers[] = {
    STD_MEMBERS(GCallData, ContactID, Int32, model::kGroupMemberCount),
};

// The width of "G_Count" is that of the count field alone, two bytes; the members are Int32 and
// are described by kGroupMembers.
constexpr StdField kGroupList[] = {
    STD_FIELD(GCallData, ID, Int16),
    STD_FIELD(GCallData, Valid, Int16),
    STD_TEXT(GCallData, G_Name, 35),
    StdField{.key = "G_Count",
             .form = StdForm::Count,
             .store = StdStore::I16,
             .width = sizeof(int16_t),
             .offset = offsetof(GCallData, G_Count),
             .members = kGroupMembers},
};

// The record has neither ID nor Valid, which is why its entry in kListGroups passes false and a
// Valid offset of 0 that carries no meaning.
constexpr StdField kEncryptionKey[] = {
    STD_FIELD(EMGCodeData, Code_N, Int32),
    STD_FIELD(EMGCodeData, Code_E, Int32),
};

constexpr StdField kTone2Decode[] = {
    STD_FIELD(Tone2DecodeData, ID, Int16),         STD_FIELD(Tone2DecodeData, Valid, Int16),
    STD_FIELD(Tone2DecodeData, FirstTone, Double), STD_FIELD(Tone2DecodeData, SecondTone, Double),
    STD_FIELD(Tone2DecodeData, Decode_ACK, Byte),  STD_TEXT(Tone2DecodeData, ToneShow, 16),
};

// These objects are set up at compile time, so they exist before any start-up code runs. Their
// lookups stay empty until the first Find on each, which is when the keys of that table are
// interned.
constinit StdVocabulary kTone5Vocabulary{kTone5};
constinit StdVocabulary kTone5DecodeVocabulary{kTone5Decode};
constinit StdVocabulary kTone5CodeVocabulary{kTone5Code};
constinit StdVocabulary kDtmfVocabulary{kDtmf};
constinit StdVocabulary kDtmfCodeVocabulary{kDtmfCode};
constinit StdVocabulary kTone2Vocabulary{kTone2};
constinit StdVocabulary kTone2CodeVocabulary{kTone2Code};
constinit StdVocabulary kOptionVocabulary{kOption};
constinit StdVocabulary kOptionPowerOnVocabulary{kOptionPowerOn};
constinit StdVocabulary kOptionAutoRepFreqVocabulary{kOptionAutoRepFreq};
constinit StdVocabulary kAlertVocabulary{kAlert};
constinit StdVocabulary kQuickCallVocabulary{kQuickCall};
constinit StdVocabulary kStatusMessageVocabulary{kStatusMessage};
constinit StdVocabulary kOneKeyEntryVocabulary{kOneKeyEntry};
constinit StdVocabulary kAprsVocabulary{kAprs};
constinit StdVocabulary kToneTipVocabulary{kToneTip};
constinit StdVocabulary kChannelVocabulary{kChannel};
constinit StdVocabulary kRadioIdVocabulary{kRadioId};
constinit StdVocabulary kZoneVocabulary{kZone};
constinit StdVocabulary kScanVocabulary{kScan};
constinit StdVocabulary kAddressBookVocabulary{kAddressBook};
constinit StdVocabulary kContactVocabulary{kContact};
constinit StdVocabulary kPresetSmsVocabulary{kPresetSms};
constinit StdVocabulary kFmVocabulary{kFm};
constinit StdVocabulary kGroupListVocabulary{kGroupList};
constinit StdVocabulary kEncryptionKeyVocabulary{kEncryptionKey};
constinit StdVocabulary kTone2DecodeVocabulary{kTone2Decode};

// sizeof includes the padding, so it is the exact distance between neighbours in an array of R.
template <typename R>
constexpr uint32_t Stride() {
  return static_cast<uint32_t>(sizeof(R));
}

// Each entry gives the group key, the record key, the vocabulary, the capacity, whether records
// have a Valid and where, the distance between records, and a function for the first record. The
// Valid of record i lies at base + i * stride + offset. The base is a void pointer, so it must be
// read with the vocabulary of the same entry. "AutoRepFreqs" holds bare doubles: its record key
// and vocabulary are null and need a test before use. The functions take the data set as an
// argument, so the table is tied to no particular one.
constexpr StdListGroup kListGroups[] = {
    {"Channel", "CH", &kChannelVocabulary, model::kChannelCount, true, offsetof(CHData, Valid),
     Stride<CHData>(), [](model::DataSet& s) -> void* { return s.Channels.data(); }},
    {"Person", "PC", &kRadioIdVocabulary, model::kRadioIdCount, true, offsetof(PCData, Valid),
     Stride<PCData>(), [](model::DataSet& s) -> void* { return s.RadioIds.data(); }},
    {"Zones", "Zone", &kZoneVocabulary, model::kZoneCount, true, offsetof(ZoneData, Valid),
     Stride<ZoneData>(), [](model::DataSet& s) -> void* { return s.Zones.data(); }},
    {"Scans", "Scan", &kScanVocabulary, model::kScanListCount, true, offsetof(ScanData, Valid),
     Stride<ScanData>(), [](model::DataSet& s) -> void* { return s.ScanLists.data(); }},
    {"CBs", "CB", &kAddressBookVocabulary, model::kAddressBookCount, true, offsetof(CBData, Valid),
     Stride<CBData>(), [](model::DataSet& s) -> void* { return s.AddressBook.data(); }},
    {"Contacts", "Contact", &kContactVocabulary, model::kContactCount, true,
     offsetof(ContactData, Valid), Stride<ContactData>(),
     [](model::DataSet& s) -> void* { return s.Contacts.data(); }},
    {"RX_Contacts", "RX_Contact", &kContactVocabulary, model::kDmrIdCount, true,
     offsetof(ContactData, Valid), Stride<ContactData>(),
     [](model::DataSet& s) -> void* { return s.RX_Contacts.data(); }},
    {"PreSMSs", "PreSMS", &kPresetSmsVocabulary, model::kSmsListSize, true,
     offsetof(PreSMSData, Valid), Stride<PreSMSData>(),
     [](model::DataSet& s) -> void* { return s.PresetSms().data(); }},
    {"FMDadas", "FM", &kFmVocabulary, model::kFmCount, true, offsetof(FMData, Valid),
     Stride<FMData>(), [](model::DataSet& s) -> void* { return s.FmChannels.data(); }},
    {"GCall_List", "GCall", &kGroupListVocabulary, model::kGroupListCount, true,
     offsetof(GCallData, Valid), Stride<GCallData>(),
     [](model::DataSet& s) -> void* { return s.GroupLists.data(); }},
    // No Valid: the keys and the offsets are not reset.
    {"EMG_Codes", "EMG_Code", &kEncryptionKeyVocabulary, model::kEncryptionKeyCount, false, 0,
     Stride<EMGCodeData>(), [](model::DataSet& s) -> void* { return s.EncryptionKeys.data(); }},
    {"AutoRepFreqs", nullptr, nullptr, model::kAutoRepOffsetCount, false, 0, Stride<double>(),
     [](model::DataSet& s) -> void* { return s.AutoRepFreqs.data(); }},
    {"Tone2_Decodes", "Tone2_Decode", &kTone2DecodeVocabulary, model::kTone2DecodeCount, true,
     offsetof(Tone2DecodeData, Valid), Stride<Tone2DecodeData>(),
     [](model::DataSet& s) -> void* { return s.Tone2Decode.data(); }},
};

}  // namespace

namespace vocab {
// The accessors hand out references to the objects above, not copies, so callers share one lookup
// per vocabulary and may keep the reference while the program runs.
const StdVocabulary& Tone5() { return kTone5Vocabulary; }
const StdVocabulary& Tone5Decode() { return kTone5DecodeVocabulary; }
const StdVocabulary& Tone5Code() { return kTone5CodeVocabulary; }
const StdVocabulary& Dtmf() { return kDtmfVocabulary; }
const StdVocabulary& DtmfCode() { return kDtmfCodeVocabulary; }
const StdVocabulary& Tone2() { return kTone2Vocabulary; }
const StdVocabulary& Tone2Code() { return kTone2CodeVocabulary; }
const StdVocabulary& Option() { return kOptionVocabulary; }
const StdVocabulary& OptionPowerOn() { return kOptionPowerOnVocabulary; }
const StdVocabulary& OptionAutoRepFreq() { return kOptionAutoRepFreqVocabulary; }
const StdVocabulary& Alert() { return kAlertVocabulary; }
const StdVocabulary& QuickCall() { return kQuickCallVocabulary; }
const StdVocabulary& StatusMessage() { return kStatusMessageVocabulary; }
const StdVocabulary& OneKeyEntry() { return kOneKeyEntryVocabulary; }
const StdVocabulary& Aprs() { return kAprsVocabulary; }
const StdVocabulary& ToneTip() { return kToneTipVocabulary; }
const StdVocabulary& Channel() { return kChannelVocabulary; }
const StdVocabulary& RadioId() { return kRadioIdVocabulary; }
const StdVocabulary& Zone() { return kZoneVocabulary; }
const StdVocabulary& Scan() { return kScanVocabulary; }
// This is the same object that the block field in kScan points to, so its lookup is built once,
// whichever path is used first.
const StdVocabulary& ScanSet() { return kScanSetVocabulary; }
const StdVocabulary& AddressBook() { return kAddressBookVocabulary; }
const StdVocabulary& Contact() { return kContactVocabulary; }
const StdVocabulary& PresetSms() { return kPresetSmsVocabulary; }
const StdVocabulary& Fm() { return kFmVocabulary; }
const StdVocabulary& GroupList() { return kGroupListVocabulary; }
const StdVocabulary& EncryptionKey() { return kEncryptionKeyVocabulary; }
const StdVocabulary& Tone2Decode() { return kTone2DecodeVocabulary; }
}  // namespace vocab

std::span<const StdListGroup> StdListGroups() { return kListGroups; }

// Searches by the key of the whole group, not of one record: "Zones" is third in the table, so its
// id is found at ids[2] and &kListGroups[2] is returned, while "Zone" gives nullptr.
const StdListGroup* FindStdListGroup(uint32_t keyId) {
  // Built once, on the first call; the language makes other threads wait until it is complete.
  // ids[i] belongs to kListGroups[i] because the vector is filled in table order, so entries can
  // be added or moved without a change here.
  static const std::vector<uint32_t> ids = [] {
    std::vector<uint32_t> v;
    for (const StdListGroup& g : kListGroups) v.push_back(StdKeyId(g.groupKey));
    return v;
  }();
  for (size_t i = 0; i < ids.size(); ++i)
    if (ids[i] == keyId) return &kListGroups[i];
  return nullptr;
}

}  // namespace sistermodels
