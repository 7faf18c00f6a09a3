#include "fuzz/files/radio_limits.h"

#include <algorithm>
#include <cstdlib>

namespace fuzz::limits {

namespace {

// The digits of a DTMF code (0 to 9, A to F; "*" is E, "#" F), as many as its
// length counts, where the message names the code by its record.
constexpr Limit DtmfCode(const char* record) {
  return {model::kPartDtmf, record,           0,     0, false, "0123456789ABCDEF",
          "Length",         Counted::kFilled, "Code"};
}
// A field of `bits` bits.
constexpr Limit Bits(RecordPart part, const char* field, int bits) {
  return {part, field, 0, static_cast<double>((1 << bits) - 1)};
}
// clang-format off
constexpr Limit kLimits[] = {
    // A channel's record in the image: its frequencies of 8 decimal digits
    // counting 10 Hz (the receive frequency its key), fields of a few bits
    // and bytes.
    {model::kPartChannels, "RX_Fre", 0, 999.99999, true},
    {model::kPartChannels, "Offset_Fre", 0, 999.99999},
    Bits(model::kPartChannels, "Type", 2), Bits(model::kPartChannels, "Power", 2),
    Bits(model::kPartChannels, "WN", 2), Bits(model::kPartChannels, "Dup", 2),
    Bits(model::kPartChannels, "Dec_Type", 2), Bits(model::kPartChannels, "Enc_Type", 2),
    Bits(model::kPartChannels, "Invert", 1), Bits(model::kPartChannels, "OVIE", 1),
    Bits(model::kPartChannels, "OacsuSet", 1), Bits(model::kPartChannels, "TalkAround", 1),
    Bits(model::kPartChannels, "Enc_CTCSS", 8), Bits(model::kPartChannels, "Dec_CTCSS", 8),
    Bits(model::kPartChannels, "Own_ID", 8), Bits(model::kPartChannels, "Ptt_ID", 4),
    Bits(model::kPartChannels, "SQLCON", 4), Bits(model::kPartChannels, "RepLock", 4),
    Bits(model::kPartChannels, "RPGA", 4), Bits(model::kPartChannels, "ScanList", 8),
    Bits(model::kPartChannels, "RPGRCODE_2T", 8), Bits(model::kPartChannels, "RPGRCODE_5T", 8),
    Bits(model::kPartChannels, "DTMFCode", 8), Bits(model::kPartChannels, "CC", 8),
    Bits(model::kPartChannels, "Slot", 1), Bits(model::kPartChannels, "TDMA", 2),
    Bits(model::kPartChannels, "TRUNK", 1), Bits(model::kPartChannels, "BS_Mode", 1),
    Bits(model::kPartChannels, "EMG_Kind", 1), Bits(model::kPartChannels, "Alone", 1),
    Bits(model::kPartChannels, "EMG_Key", 8), Bits(model::kPartChannels, "link_measure", 1),
    Bits(model::kPartChannels, "simplex", 1), Bits(model::kPartChannels, "DigiAprsUpDate", 1),
    Bits(model::kPartChannels, "DigiAprsUpNum", 3),
    // The general settings in the image: a byte each, or a few bits.
    Bits(model::kPartOptions, "Beep", 8), Bits(model::kPartOptions, "DSP", 8),
    Bits(model::kPartOptions, "KeyLock", 8), Bits(model::kPartOptions, "AutoPowerOff", 8),
    Bits(model::kPartOptions, "TOT", 8), Bits(model::kPartOptions, "Language", 8),
    Bits(model::kPartOptions, "StartDspSet", 8), Bits(model::kPartOptions, "Password", 8),
    Bits(model::kPartOptions, "Step", 8), Bits(model::kPartOptions, "SQL1", 8),
    Bits(model::kPartOptions, "SQL2", 8), Bits(model::kPartOptions, "PowerSave", 8),
    Bits(model::kPartOptions, "VOX", 8), Bits(model::kPartOptions, "VOX_Delay", 8),
    Bits(model::kPartOptions, "ScanType", 8), Bits(model::kPartOptions, "MicLevel", 8),
    Bits(model::kPartOptions, "PF1_S", 8), Bits(model::kPartOptions, "PF2_S", 8),
    Bits(model::kPartOptions, "PF3_S", 8), Bits(model::kPartOptions, "P1_S", 8),
    Bits(model::kPartOptions, "P2_S", 8), Bits(model::kPartOptions, "RMV1", 8),
    Bits(model::kPartOptions, "RMV2", 8), Bits(model::kPartOptions, "STE_Type", 8),
    Bits(model::kPartOptions, "STE_Freq", 8), Bits(model::kPartOptions, "GroupTalkHold", 8),
    Bits(model::kPartOptions, "PersonTalkHold", 8), Bits(model::kPartOptions, "PreWave", 8),
    Bits(model::kPartOptions, "Preamble", 8), Bits(model::kPartOptions, "Work_FMCH", 8),
    Bits(model::kPartOptions, "FM_VFO", 8), Bits(model::kPartOptions, "Work_Zone1", 8),
    Bits(model::kPartOptions, "Work_Zone2", 8), Bits(model::kPartOptions, "Record_En", 8),
    Bits(model::kPartOptions, "FailAlarm", 8), Bits(model::kPartOptions, "MonType", 8),
    Bits(model::kPartOptions, "Lightness", 8), Bits(model::kPartOptions, "AutoBKLightTime", 8),
    Bits(model::kPartOptions, "Gps", 8), Bits(model::kPartOptions, "FreqDis", 8),
    Bits(model::kPartOptions, "FmMon", 8), Bits(model::kPartOptions, "MainState", 8),
    Bits(model::kPartOptions, "SubMode", 8), Bits(model::kPartOptions, "TBST", 8),
    Bits(model::kPartOptions, "TmZone", 8), Bits(model::kPartOptions, "TalkTips", 8),
    Bits(model::kPartOptions, "OverVoice", 8), Bits(model::kPartOptions, "VoxHeadset", 8),
    Bits(model::kPartOptions, "Voice_Note", 8), Bits(model::kPartOptions, "SqOnVoice", 8),
    Bits(model::kPartOptions, "IdleWait", 8), Bits(model::kPartOptions, "MissCallFilter", 8),
    Bits(model::kPartOptions, "PF1_L", 8), Bits(model::kPartOptions, "PF2_L", 8),
    Bits(model::kPartOptions, "PF3_L", 8), Bits(model::kPartOptions, "P1_L", 8),
    Bits(model::kPartOptions, "P2_L", 8), Bits(model::kPartOptions, "PfLongTime", 8),
    Bits(model::kPartOptions, "VolNoteEn", 8), Bits(model::kPartOptions, "AutoRepeater", 8),
    Bits(model::kPartOptions, "DigiMoni", 8), Bits(model::kPartOptions, "ManDownWait", 8),
    Bits(model::kPartOptions, "AnaHoldTime", 8), Bits(model::kPartOptions, "DateDisKind", 8),
    Bits(model::kPartOptions, "RecordDelay", 8), Bits(model::kPartOptions, "CallModeDisKind", 8),
    Bits(model::kPartOptions, "MeasurePeriod", 8), Bits(model::kPartOptions, "AutoRepeaterB", 8),
    Bits(model::kPartOptions, "StartZone1", 8), Bits(model::kPartOptions, "StartZone2", 8),
    Bits(model::kPartOptions, "Boot_Sound", 1), Bits(model::kPartOptions, "TalkOverPoint", 1),
    Bits(model::kPartOptions, "DigiStunKillEn", 1), Bits(model::kPartOptions, "RemoteMoniEn", 1),
    Bits(model::kPartOptions, "GpsReplyEn", 1), Bits(model::kPartOptions, "ContactOutSetEn", 1),
    Bits(model::kPartOptions, "DigiMoniCc", 1), Bits(model::kPartOptions, "DigiMoniId", 1),
    Bits(model::kPartOptions, "DigiMoniSlot", 1), Bits(model::kPartOptions, "GpsTextUsed", 1),
    Bits(model::kPartOptions, "EnSoundEffect", 1), Bits(model::kPartOptions, "CurTalkPathHold", 1),
    Bits(model::kPartOptions, "MsgOacsuSet", 1), Bits(model::kPartOptions, "CallSignRedDis", 1),
    Bits(model::kPartOptions, "MenuDisWorkContact", 1), Bits(model::kPartOptions, "DisUnitSet", 1),
    Bits(model::kPartOptions, "TxLastCallDis", 1), Bits(model::kPartOptions, "SmsFormat", 1),
    Bits(model::kPartOptions, "BookOwnId", 1), Bits(model::kPartOptions, "StartChUse", 1),
    Bits(model::kPartOptions, "LastHeardChanSet", 1), Bits(model::kPartOptions, "Knob_Lock", 1),
    Bits(model::kPartOptions, "Keyboard_Lock", 1), Bits(model::kPartOptions, "SideKey_Lock", 1),
    Bits(model::kPartOptions, "ForcedLock", 1),
    Bits(model::kPartOptions, "MaxVol", 4), Bits(model::kPartOptions, "EarMaxVol", 4),
    Bits(model::kPartOptions, "KeyVoiceSet", 4), Bits(model::kPartOptions, "LastCallDis", 2),
    // The APRS settings: a byte each, a few bits, an ID of 8 decimal digits.
    Bits(model::kPartAprs, "AprsTxSpace", 8), Bits(model::kPartAprs, "AprsFixTime", 8),
    Bits(model::kPartAprs, "FixPoinsion", 8), Bits(model::kPartAprs, "LatiDegree", 8),
    Bits(model::kPartAprs, "LatiMinInt", 8), Bits(model::kPartAprs, "LatiMinMark", 8),
    Bits(model::kPartAprs, "LatiKind", 8), Bits(model::kPartAprs, "LongtiDegree", 8),
    Bits(model::kPartAprs, "LongtiMinInt", 8), Bits(model::kPartAprs, "LongtiMinMark", 8),
    Bits(model::kPartAprs, "LongtiKind", 8), Bits(model::kPartAprs, "AprsTxPower", 2),
    Bits(model::kPartAprs, "DigiUpAttr", 2), Bits(model::kPartAprs, "DigiAprsSlot", 2),
    {model::kPartAprs, "DigiUpId", 0, 99999999},
    // A preset message's send type in a byte and its number of 8 decimal digits.
    Bits(model::kPartPresetMessages, "MsgState", 8),
    {model::kPartPresetMessages, "MsgCode", 0, 99999999},
    // The two ring options in a byte each (an open keeps their lowest bit).
    Bits(model::kPartOptions, "MsgRing", 8), Bits(model::kPartOptions, "CallRing", 8),
    // In-use words: 0 or 1.
    Bits(model::kPartChannels, "Valid", 1), Bits(model::kPartRadioIds, "Valid", 1),
    Bits(model::kPartZones, "Valid", 1), Bits(model::kPartScanLists, "Valid", 1),
    Bits(model::kPartAddressBook, "Valid", 1), Bits(model::kPartContacts, "Valid", 1),
    Bits(model::kPartDmrIds, "Valid", 1), Bits(model::kPartPresetMessages, "Valid", 1),
    Bits(model::kPartFmChannels, "Valid", 1), Bits(model::kPartGroupLists, "Valid", 1),
    Bits(model::kPartTone2Decodes, "Valid", 1), Bits(model::kPartTone5, "Valid", 1),
    Bits(model::kPartTone2, "Valid", 1), Bits(model::kPartOneTouch, "Valid", 1),
    // A packed contact's texts: the count of their codes of 127, which no
    // packer writes (each opens as "?").
    {model::kPartContacts, "Texts", 0, 0}, {model::kPartDmrIds, "Texts", 0, 0},
    // Brenlow's simplex repeater switch and its time slot.
    Bits(model::kPartOptions, "SimpRepter", 1), Bits(model::kPartOptions, "SimpRepterSlot", 2),
    // Brenlow's receive backlight delay: 0, or 1 to 30.
    {model::kPartOptions, "RxBKLightDelay", 0, 30},
    // The alarm's call: a DMR ID of 8 decimal digits.
    {model::kPartAlarm, "CallCode", 0, 99999999},
    // The VFO scan limits: a data file's frequency form, 10 Hz units up to
    // 2^31 - 1 (a single-precision value carried at 7 digits may lie beyond).
    {model::kPartOptions, "VfoScanFreq0", 0, 21474.83647},
    {model::kPartOptions, "VfoScanFreq1", 0, 21474.83647},
    {model::kPartOptions, "VfoScanFreq2", 0, 21474.83647},
    {model::kPartOptions, "VfoScanFreq3", 0, 21474.83647},
    // The four auto-repeater limits: a data file's frequency form, 10 Hz
    // units up to 2^31 - 1; the range's caption names them all.
    {model::kPartOptions, "AutoRepFreq0", 0, 21474.83647},
    {model::kPartOptions, "AutoRepFreq1", 0, 21474.83647},
    {model::kPartOptions, "AutoRepFreq2", 0, 21474.83647},
    {model::kPartOptions, "AutoRepFreq3", 0, 21474.83647},
    {model::kPartOptions, "AutoRepFreq", 0, 21474.83647, false, nullptr, nullptr, Counted::kWhole,
     "AutoRepFreq0"},
    {model::kPartOptions, "AutoRepFreq", 0, 21474.83647, false, nullptr, nullptr, Counted::kWhole,
     "AutoRepFreq1"},
    {model::kPartOptions, "AutoRepFreq", 0, 21474.83647, false, nullptr, nullptr, Counted::kWhole,
     "AutoRepFreq2"},
    {model::kPartOptions, "AutoRepFreq", 0, 21474.83647, false, nullptr, nullptr, Counted::kWhole,
     "AutoRepFreq3"},
    // A radio ID's ID of 8 decimal digits, an address-book entry's number of
    // decimal digits within its count of up to 14, an FM channel's frequency
    // of 6 decimal digits counting 10 kHz: the records' keys.
    {model::kPartRadioIds, "Code", 0, 99999999, true},
    {model::kPartAddressBook, "CallID", 0, 0, true, "0123456789", "Num", Counted::kPrefix},
    {model::kPartAddressBook, "Num", 0, 14, false, nullptr, "CallID", Counted::kWithinText},
    {model::kPartFmChannels, "RxFre", 0, 9999.99, true},
    // A receive group list holds one member at least: one without leaves use.
    {model::kPartGroupLists, "G_Count", 1, 64, true},
    // The members of zones and scan lists: memory channels 0 to 3999, each
    // scan-list member's zone in a byte.
    {model::kPartZones, "CH_Index", 0, 3999}, {model::kPartScanLists, "CH_Index", 0, 3999},
    Bits(model::kPartScanLists, "Zone_Index", 8),
    // A digital contact's packed form: call type and ring in two bits, an ID
    // of 24 bits, which is its key.
    Bits(model::kPartContacts, "Call_Type", 2), Bits(model::kPartContacts, "Ring", 2),
    {model::kPartContacts, "Code", 0, 16777215, true},
    Bits(model::kPartDmrIds, "Call_Type", 2), Bits(model::kPartDmrIds, "Ring", 2),
    {model::kPartDmrIds, "Code", 0, 16777215, true},
    // Only a private call (call type 0) is a friend.
    {model::kPartDmrIds, "MyFriend", 0, 1, false, nullptr, "Call_Type", Counted::kZeroUnlessOther},
    // A 5-tone code holds as many hexadecimal digits (capitals) as its count
    // names.
    {model::kPartTone5, "Tones", 0, 0, false, "0123456789ABCDEF", "ToneCount", Counted::kAtMost},
    // The own 5-tone ID: decimal digits, as many as its count names.
    {model::kPartTone5, "UncodeTones2", 0, 7, false, "0123456789", "UncodeToneCount",
     Counted::kLeast},
    // Brenlow's own 5-tone decode code: its first digits, as many as its
    // count names up to five.
    {model::kPartTone5, "UncodeTones", 0, 5, false, "0123456789", "UncodeToneCount",
     Counted::kPadded},
    // Brenlow's own IDs: decimal digits.
    {model::kPartDtmfOwnIds, "Code", 0, 0, false, "0123456789"},
    {model::kPartTone5OwnIds, "Code", 0, 0, false, "0123456789"},
    // A DTMF code's length: up to its 16 digits.
    {model::kPartDtmf, "Length", 0, 16},
    // The own DTMF ID: decimal digits.
    {model::kPartDtmf, "ID", 0, 0, false, "0123456789"},
    // A DTMF code's digits within its length, named by the code's record.
    DtmfCode("EncInfo"), DtmfCode("EncStart"), DtmfCode("EncEnd"), DtmfCode("Kill"),
    DtmfCode("Stun"),
};
// clang-format on

}  // namespace

std::span<const Limit> Limits() { return kLimits; }

// The field a key names: "ScanSet.Scn_Mode" names Scn_Mode, "CH_Index[3]"
// CH_Index.
std::string_view FieldOfKey(std::string_view key) {
  key = key.substr(0, key.find('['));
  const size_t dot = key.rfind('.');
  return dot == std::string_view::npos ? key : key.substr(dot + 1);
}

// Whether a value lies outside what the radio holds; `count` gives the value
// of another field of its record (nullopt: the record has none).
bool Outside(const Limit& l, std::string_view text, const OtherField& count) {
  if (l.digits) {
    const std::optional<std::string> n =
        l.countField ? count(l.countField) : std::optional<std::string>();
    const int64_t counted = n ? std::atoll(n->c_str()) : -1;
    const auto length = static_cast<int64_t>(text.size());
    std::string_view checked = text;
    // The count's characters must all be there where a field's bytes after
    // its text count among them: those are no digits.
    if (l.counted == Counted::kFilled && counted > length) return true;
    const int64_t padded = std::min(counted, static_cast<int64_t>(l.high));
    if (l.counted == Counted::kPrefix || l.counted == Counted::kFilled)
      checked = text.substr(0, static_cast<size_t>(std::clamp<int64_t>(counted, 0, length)));
    if (l.counted == Counted::kPadded)
      checked = text.substr(0, static_cast<size_t>(std::clamp<int64_t>(padded, 0, length)));
    const std::string_view digits(l.digits);
    if (!std::all_of(checked.begin(), checked.end(),
                     [digits](char c) { return digits.find(c) != std::string_view::npos; }))
      return true;
    if (!n) return false;
    if (l.counted == Counted::kAtMost) return length > counted;
    if (l.counted == Counted::kPadded) return length < padded - 1;
    if (l.counted == Counted::kLeast)
      return length < std::min<int64_t>(counted, static_cast<int64_t>(l.high)) - 1;
    return false;
  }
  const std::string t(text);
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  if (end == t.c_str()) return false;
  if (!(v >= l.low && v <= l.high)) return true;
  const std::optional<std::string> other =
      l.countField ? count(l.countField) : std::optional<std::string>();
  if (!other) return false;
  if (l.counted == Counted::kWithinText) return v > static_cast<double>(other->size());
  if (l.counted == Counted::kZeroUnlessOther) return v != 0 && std::atoll(other->c_str()) != 0;
  return false;
}

}  // namespace fuzz::limits
