/*
 * Turns the memory image of a Corvel or a Pallax radio into a standard tree, working from data
 * tables instead of written-out code. Field tables give each value's key, place and stored type;
 * vocabularies wrap the tables, and small functions hand the vocabularies to the parts. A Sister
 * specialization gathers the parts in which one model differs, and Description<Image> sets them
 * among the shared ones as the top-level list kTop. The public functions pass that list with an
 * image and a tree to ConvertToStdTree, which does the walking. Table order is tree order, so
 * moving an entry moves its node.
 */
#include "sistermodels/sister_to_std.h"

#include <string>

#include "sistermodels/std_shared_parts.h"

namespace sistermodels {

namespace {

using model::Tone5Data;
using namespace stdpart;
using namespace sharedparts;

// --- tables of the records this model has no type for ---

// Option settings up to "WanderPerod", the same in both models.
constexpr StdField kOptionFirst[] = {
    STD_FIELD(SisterOptionFirst, Beep, Int16),
    STD_FIELD(SisterOptionFirst, DSP, Int16),
    STD_FIELD(SisterOptionFirst, KeyLock, Int16),
    STD_FIELD(SisterOptionFirst, AutoPowerOff, Int16),
    STD_FIELD(SisterOptionFirst, TOT, Int16),
    STD_FIELD(SisterOptionFirst, Language, Int16),
    STD_FIELD(SisterOptionFirst, StartDspSet, Int16),
    STD_FIELD(SisterOptionFirst, Password, Int16),
    STD_FIELD(SisterOptionFirst, Step, Int16),
    STD_FIELD(SisterOptionFirst, SQL1, Int16),
    STD_FIELD(SisterOptionFirst, SQL2, Int16),
    STD_FIELD(SisterOptionFirst, PowerSave, Int16),
    STD_FIELD(SisterOptionFirst, VOX, Int16),
    STD_FIELD(SisterOptionFirst, VOX_Delay, Int16),
    STD_FIELD(SisterOptionFirst, ScanType, Int16),
    STD_FIELD(SisterOptionFirst, MicLevel, Int16),
    STD_FIELD_AS(PfKeyName(0), SisterOptionFirst, PfKeys[0], Int16),
    STD_FIELD_AS(PfKeyName(1), SisterOptionFirst, PfKeys[1], Int16),
    STD_FIELD_AS(PfKeyName(2), SisterOptionFirst, PfKeys[2], Int16),
    STD_FIELD_AS(PfKeyName(3), SisterOptionFirst, PfKeys[3], Int16),
    STD_FIELD_AS(PfKeyName(4), SisterOptionFirst, PfKeys[4], Int16),
    STD_FIELD_AS(PfKeyName(5), SisterOptionFirst, PfKeys[5], Int16),
    STD_FIELD_AS(PfKeyName(6), SisterOptionFirst, PfKeys[6], Int16),
    STD_FIELD_AS(PfKeyName(7), SisterOptionFirst, PfKeys[7], Int16),
    STD_FIELD_AS(PfKeyName(8), SisterOptionFirst, PfKeys[8], Int16),
    STD_FIELD_AS(PfKeyName(9), SisterOptionFirst, PfKeys[9], Int16),
    STD_FIELD(SisterOptionFirst, RMV1, Int16),
    STD_FIELD(SisterOptionFirst, RMV2, Int16),
    STD_FIELD(SisterOptionFirst, STE_Type, Int16),
    STD_FIELD(SisterOptionFirst, STE_Freq, Int16),
    STD_FIELD(SisterOptionFirst, GroupTalkHold, Int16),
    STD_FIELD(SisterOptionFirst, PersonTalkHold, Int16),
    STD_FIELD(SisterOptionFirst, PreWave, Int16),
    STD_FIELD(SisterOptionFirst, Preamble, Int16),
    STD_FIELD(SisterOptionFirst, Work_FMCH, Int16),
    STD_FIELD(SisterOptionFirst, FM_VFO, Int16),
    STD_FIELD(SisterOptionFirst, Work_Zone1, Int16),
    STD_FIELD(SisterOptionFirst, Work_Zone2, Int16),
    STD_FIELD(SisterOptionFirst, FM_En, Int16),
    STD_FIELD(SisterOptionFirst, Record_En, Int16),
    STD_FIELD(SisterOptionFirst, FailAlarm, Int16),
    STD_FIELD(SisterOptionFirst, MonType, Int16),
    STD_FIELD(SisterOptionFirst, Lightness, Int16),
    STD_FIELD(SisterOptionFirst, AutoBKLightTime, Int16),
    STD_FIELD(SisterOptionFirst, Gps, Int16),
    STD_FIELD(SisterOptionFirst, MsgRing, Int16),
    STD_FIELD(SisterOptionFirst, FreqDis, Int16),
    STD_FIELD(SisterOptionFirst, FmMon, Int16),
    STD_FIELD(SisterOptionFirst, MainState, Int16),
    STD_FIELD(SisterOptionFirst, SubMode, Int16),
    STD_FIELD(SisterOptionFirst, TBST, Int16),
    STD_FIELD(SisterOptionFirst, CallRing, Int16),
    STD_FIELD(SisterOptionFirst, TmZone, Int16),
    STD_FIELD(SisterOptionFirst, TalkTips, Int16),
    STD_FIELD(SisterOptionFirst, OverVoice, Int16),
    STD_FIELD(SisterOptionFirst, VoxHeadset, Int16),
    STD_TEXT(SisterOptionFirst, Start_Char, 14),
    STD_TEXT(SisterOptionFirst, Password_Char, 8),
    STD_FIELD(SisterOptionFirst, Voice_Note, Int16),
    STD_FIELD(SisterOptionFirst, SqOnVoice, Int16),
    STD_FIELD(SisterOptionFirst, IdleWait, Int16),
    STD_FIELD(SisterOptionFirst, MissCallFilter, Int16),
    STD_FIELD(SisterOptionFirst, Boot_Sound, Int16),
    STD_FIELD(SisterOptionFirst, TalkOverPoint, Int16),
    STD_FIELD(SisterOptionFirst, MaxVol, Int16),
    STD_FIELD(SisterOptionFirst, DigiStunKillEn, Byte),
    STD_FIELD(SisterOptionFirst, RemoteMoniEn, Byte),
    STD_FIELD(SisterOptionFirst, GpsReplyEn, Byte),
    STD_FIELD(SisterOptionFirst, ContactOutSetEn, Byte),
    STD_TEXT(SisterOptionFirst, Start_Char2, 14),
    STD_FIELD(SisterOptionFirst, PfLongTime, Byte),
    STD_FIELD(SisterOptionFirst, VolNoteEn, Byte),
    STD_FIELD(SisterOptionFirst, AutoRepeater, Byte),
    STD_FIELD(SisterOptionFirst, DigiMoni, Byte),
    // These two belong to the options, not to the APRS settings.
    STD_FIELD(SisterOptionFirst, AprsUpDate, Byte),
    STD_FIELD(SisterOptionFirst, AprsTxFreq, Double),
    STD_FIELD(SisterOptionFirst, ManDownWait, Byte),
    STD_FIELD(SisterOptionFirst, AnaHoldTime, Byte),
    STD_FIELD(SisterOptionFirst, DateDisKind, Byte),
    STD_FIELD_AS("VfoScanFreq0", SisterOptionFirst, VfoScanFreq[0], Single),
    STD_FIELD_AS("VfoScanFreq1", SisterOptionFirst, VfoScanFreq[1], Single),
    STD_FIELD_AS("VfoScanFreq2", SisterOptionFirst, VfoScanFreq[2], Single),
    STD_FIELD_AS("VfoScanFreq3", SisterOptionFirst, VfoScanFreq[3], Single),
    STD_FIELD(SisterOptionFirst, UhfAutoRep, Byte),
    STD_FIELD(SisterOptionFirst, VhfAutoRep, Byte),
    STD_FIELD(SisterOptionFirst, CurTalkPathHold, Byte),
    STD_FIELD(SisterOptionFirst, PriZoneA, Byte),
    STD_FIELD(SisterOptionFirst, PriZoneB, Byte),
    STD_FIELD(SisterOptionFirst, EnSoundEffect, Byte),
    STD_FIELD(SisterOptionFirst, MsgOacsuSet, Byte),
    STD_FIELD(SisterOptionFirst, DigiMoniCc, Byte),
    STD_FIELD(SisterOptionFirst, DigiMoniId, Byte),
    STD_FIELD(SisterOptionFirst, DigiMoniSlot, Byte),
    STD_FIELD(SisterOptionFirst, LastCallDis, Byte),
    STD_FIELD(SisterOptionFirst, EarMaxVol, Byte),
    STD_FIELD(SisterOptionFirst, GpsTextUsed, Byte),
    STD_FIELD(SisterOptionFirst, RecordDelay, Byte),
    STD_FIELD(SisterOptionFirst, CallModeDisKind, Byte),
    STD_FIELD(SisterOptionFirst, BlueToothOn, Byte),
    STD_FIELD(SisterOptionFirst, MicInBlueTooth, Byte),
    STD_FIELD(SisterOptionFirst, SpkInBlueTooth, Byte),
    STD_FIELD(SisterOptionFirst, WtRecordNote, Byte),
    STD_FIELD(SisterOptionFirst, MeasurePeriod, Byte),
    STD_FIELD(SisterOptionFirst, BhtMicGain, Byte),
    STD_FIELD(SisterOptionFirst, BhtSpkGain, Byte),
    STD_FIELD(SisterOptionFirst, ChanNumDisKind, Byte),
    STD_FIELD(SisterOptionFirst, MenuDisWorkContact, Byte),
    STD_FIELD(SisterOptionFirst, WanderPerod, Byte),
};

// The lock bits 0 to 5 of the first option flag byte.
#define SISTER_LOCK_BITS(S)                                                                       \
  STD_BITS("ForcedLock", S, OptionBitsA, 0, 1), STD_BITS("CallSignRedDis", S, OptionBitsA, 1, 1), \
      STD_BITS("DisUnitSet", S, OptionBitsA, 2, 1), STD_BITS("Knob_Lock", S, OptionBitsA, 3, 1),  \
      STD_BITS("Keyboard_Lock", S, OptionBitsA, 4, 1),                                            \
      STD_BITS("SideKey_Lock", S, OptionBitsA, 5, 1)
// The second option flag byte; its bits 2 and 3 are not carried.
#define SISTER_FLAG_BITS_B(S)                                                                   \
  STD_BITS("TxLastCallDis", S, OptionBitsB, 0, 1), STD_BITS("SmsFormat", S, OptionBitsB, 1, 1), \
      STD_BITS("KeyVoiceSet", S, OptionBitsB, 4, 4)
// The four auto-repeater limits.
#define SISTER_AUTO_REP_FREQS(S)                               \
  STD_FIELD_AS("AutoRepFreq0", S, AutoRepFreq[0], Double),     \
      STD_FIELD_AS("AutoRepFreq1", S, AutoRepFreq[1], Double), \
      STD_FIELD_AS("AutoRepFreq2", S, AutoRepFreq[2], Double), \
      STD_FIELD_AS("AutoRepFreq3", S, AutoRepFreq[3], Double)

// Both models share the lower six bits of OptionBitsA, but the top two differ: with bits 6 and 7
// set, this table gives WorkCharDisColour 1 and WorkBackPic 1, while kPallaxOptionRest reads the
// same bits as one AutoRepeaterB of 3. Here AutoRepeaterB is a byte of its own instead. In
// OptionBitsB, a value of 0x31 gives TxLastCallDis 1, SmsFormat 0 and KeyVoiceSet 3.
constexpr StdField kCorvelOptionRest[] = {
    SISTER_LOCK_BITS(CorvelOptionRest),
    STD_BITS("WorkCharDisColour", CorvelOptionRest, OptionBitsA, 6, 1),
    STD_BITS("WorkBackPic", CorvelOptionRest, OptionBitsA, 7, 1),
    STD_FIELD(CorvelOptionRest, WanderEffectWait, Byte),
    SISTER_FLAG_BITS_B(CorvelOptionRest),
    STD_FIELD(CorvelOptionRest, AutoRepeaterB, Byte),
    SISTER_AUTO_REP_FREQS(CorvelOptionRest),
    STD_FIELD(CorvelOptionRest, BookOwnId, Byte),
    STD_FIELD(CorvelOptionRest, AprsDistanceDis, Byte),
    STD_FIELD(CorvelOptionRest, StartChUse, Byte),
    STD_FIELD(CorvelOptionRest, StartZone1, Byte),
    STD_FIELD(CorvelOptionRest, StartZone2, Byte),
    STD_FIELD(CorvelOptionRest, StartCurChan1, Byte),
    STD_FIELD(CorvelOptionRest, StartCurChan2, Byte),
    STD_FIELD(CorvelOptionRest, MenuLowPower, Byte),
    STD_FIELD(CorvelOptionRest, BsModeCheck, Byte),
    STD_FIELD(CorvelOptionRest, TimeBsCheck, Byte),
    STD_FIELD(CorvelOptionRest, BsCheckTimes, Byte),
    STD_FIELD(CorvelOptionRest, FixRomanStartOp, Byte),
    STD_FIELD(CorvelOptionRest, TxDimWait, Byte),
    STD_FIELD(CorvelOptionRest, DiviDisEn, Byte),
    STD_FIELD(CorvelOptionRest, LastHeardChanSet, Byte),
    STD_FIELD(CorvelOptionRest, ChanNameColour, Byte),
    STD_FIELD(CorvelOptionRest, OutRepNote, Byte),
    STD_FIELD(CorvelOptionRest, RxDimWait, Byte),
    STD_FIELD(CorvelOptionRest, TimeRoamOn, Byte),
    STD_FIELD(CorvelOptionRest, CurRoamZone, Byte),
    STD_FIELD(CorvelOptionRest, SctTxTalkAliasEn, Byte),
    STD_FIELD(CorvelOptionRest, SctTxTalkAliasKind, Byte),
    STD_FIELD(CorvelOptionRest, SctRxTalkAliasDis, Byte),
    STD_FIELD(CorvelOptionRest, SctTalkAliasForm, Byte),
    STD_RAW(CorvelOptionRest, ExTxTalkAliasName, 27),
};

// Bits 6 and 7 of the first flag byte are "AutoRepeaterB"; the second flag
// byte follows the first directly.
constexpr StdField kPallaxOptionRest[] = {
    SISTER_LOCK_BITS(PallaxOptionRest),
    STD_BITS("AutoRepeaterB", PallaxOptionRest, OptionBitsA, 6, 2),
    SISTER_FLAG_BITS_B(PallaxOptionRest),
    SISTER_AUTO_REP_FREQS(PallaxOptionRest),
    STD_FIELD(PallaxOptionRest, ResetEn, Byte),
};

#undef SISTER_LOCK_BITS
#undef SISTER_FLAG_BITS_B
#undef SISTER_AUTO_REP_FREQS

// A channel as both models hold it, up to "simplex".
constexpr StdField kSisterChannel[] = {
    STD_FIELD(SisterChannel, ID, Int16),
    STD_FIELD(SisterChannel, Valid, Int16),
    STD_FIELD(SisterChannel, RX_Fre, Double),
    STD_FIELD(SisterChannel, Dup, Int16),
    STD_FIELD(SisterChannel, Offset_Fre, Double),
    STD_FIELD(SisterChannel, Type, Int16),
    STD_FIELD(SisterChannel, Power, Int16),
    STD_FIELD(SisterChannel, WN, Int16),
    STD_FIELD(SisterChannel, Invert, Int16),
    STD_FIELD(SisterChannel, OVIE, Int16),
    STD_FIELD(SisterChannel, OacsuSet, Int16),
    STD_FIELD(SisterChannel, TalkAround, Int16),
    STD_FIELD(SisterChannel, Dec_Type, Int16),
    STD_FIELD(SisterChannel, Dec_CTCSS, Int16),
    STD_FIELD(SisterChannel, Dec_DCS, Int16),
    STD_FIELD(SisterChannel, Enc_Type, Int16),
    STD_FIELD(SisterChannel, Enc_CTCSS, Int16),
    STD_FIELD(SisterChannel, Enc_DCS, Int16),
    STD_FIELD(SisterChannel, Define_CTCSS, Int16),
    STD_FIELD(SisterChannel, Call_ID, Int32),
    STD_FIELD(SisterChannel, Own_ID, Int16),
    STD_FIELD(SisterChannel, Ptt_ID, Int16),
    STD_FIELD(SisterChannel, RepLock, Int16),
    STD_FIELD(SisterChannel, SQLCON, Int16),
    STD_FIELD(SisterChannel, ScanList, Int16),
    STD_FIELD(SisterChannel, GroupID, Int16),
    STD_FIELD(SisterChannel, RPGA, Int16),
    STD_FIELD(SisterChannel, RPGRCODE_2T, Int16),
    STD_FIELD(SisterChannel, RPGRCODE_5T, Int16),
    STD_FIELD(SisterChannel, DTMFCode, Int16),
    STD_FIELD(SisterChannel, CC, Int16),
    STD_FIELD(SisterChannel, Slot, Int16),
    STD_FIELD(SisterChannel, TDMA, Int16),
    STD_FIELD(SisterChannel, TRUNK, Int16),
    STD_FIELD(SisterChannel, BS_Mode, Int16),
    STD_FIELD(SisterChannel, EMG_Key, Int16),
    STD_FIELD(SisterChannel, Alone, Int16),
    STD_FIELD(SisterChannel, EMG_Kind, Int16),
    STD_TEXT(SisterChannel, Name, 16),
    STD_FIELD(SisterChannel, R2ToneDecGroup, Int16),
    STD_FIELD(SisterChannel, link_measure, Byte),
    STD_FIELD(SisterChannel, simplex, Byte),
};

// What a Corvel channel carries after "simplex", in the tree's order.
constexpr StdField kCorvelChannelExtras[] = {
    STD_FIELD(CorvelChannelExtras, AprsUpKind, Byte),
    STD_FIELD(CorvelChannelExtras, AprsUpDate, Byte),
    STD_FIELD(CorvelChannelExtras, DigiAprsUpDate, Byte),
    STD_FIELD(CorvelChannelExtras, DigiAprsUpNum, Byte),
    STD_FIELD(CorvelChannelExtras, Offset_Fre_Ex, Int16),
    STD_FIELD(CorvelChannelExtras, CurRoamZone, Byte),
    STD_FIELD(CorvelChannelExtras, Response, Byte),
};

// The table of a radio-ID record for one name width. The models differ here just in the length of
// Name, 26 characters for Corvel and 16 for Pallax, so one template serves both, and each width
// gets its own offsets and vocabulary. The width must be that of the image's PC records, because
// the offsets are computed from SisterRadioId<NameWidth> and then applied to those records.
template <int NameWidth>
struct RadioIdTable {
  using R = SisterRadioId<NameWidth>;
  static constexpr StdField kFields[] = {
      STD_FIELD(R, ID, Int16), STD_FIELD(R, Valid, Int16),   STD_FIELD(R, Code, Int32),
      STD_FIELD(R, CC, Int16), STD_TEXT(R, Name, NameWidth),
  };
  // constinit has the compiler check that the vocabulary needs no start-up code, so Get may be
  // called while other statics are being initialized without an order problem. Being a static
  // member, it exists once per width, and Get lends out that one object.
  static constinit inline StdVocabulary kVocabulary{kFields};
  static const StdVocabulary& Get() { return kVocabulary; }
};

// The Pallax own code: six digits under "UncodeTones".
constexpr StdField kPallaxOwnCode[] = {STD_TEXT(Tone5Data, UncodeTones, 6)};
// The 5-tone settings of the vocabulary before its own code.
constexpr uint16_t kTone5SettingsBeforeOwnCode = 15;

// The APRS settings the two models have in common. AprsUpDate and AprsTxFreq also appear in
// kOptionFirst, but as separate values elsewhere in the image: the option copy of AprsUpDate is a
// byte, this one an Int16. The same key in two groups is no clash, since one lies below "Option"
// and the other below "APRS". For Pallax these fields are the whole group; for Corvel,
// kCorvelAprsDigital follows.
constexpr StdField kSisterAprs[] = {
    STD_FIELD(SisterAprs, AprsUpDate, Int16),
    STD_FIELD(SisterAprs, AprsTxFreq, Double),
    STD_FIELD(SisterAprs, AprsTxDelay, Int16),
    STD_FIELD(SisterAprs, AprsTxCdt, Int16),
    STD_FIELD(SisterAprs, AprsCtc, Int16),
    STD_FIELD(SisterAprs, AprsDcs, Int16),
    STD_FIELD(SisterAprs, AprsTxSpace, Int16),
    STD_FIELD(SisterAprs, AprsFixTime, Int16),
    STD_FIELD(SisterAprs, AprsBeep, Int16),
    STD_FIELD(SisterAprs, FixPoinsion, Int16),
    STD_FIELD(SisterAprs, LatiDegree, Int16),
    STD_FIELD(SisterAprs, LatiMinInt, Int16),
    STD_FIELD(SisterAprs, LatiMinMark, Int16),
    STD_FIELD(SisterAprs, LatiKind, Int16),
    STD_FIELD(SisterAprs, LongtiDegree, Int16),
    STD_FIELD(SisterAprs, LongtiMinInt, Int16),
    STD_FIELD(SisterAprs, LongtiMinMark, Int16),
    STD_FIELD(SisterAprs, LongtiKind, Int16),
    STD_TEXT(SisterAprs, DestAdd, 6),
    STD_FIELD(SisterAprs, DestId, Int16),
    STD_TEXT(SisterAprs, SourceAdd, 6),
    STD_FIELD(SisterAprs, SourceId, Int16),
    STD_TEXT(SisterAprs, GateAdd, 20),
    STD_TEXT(SisterAprs, GpsTable, 1),
    STD_TEXT(SisterAprs, GpsIcon, 1),
    STD_TEXT(SisterAprs, AprsTxText, 60),
    STD_FIELD(SisterAprs, AprsTxPower, Byte),
    STD_FIELD(SisterAprs, AprsPrewave, Byte),
};

// "AprsBsEnWait" goes before the slots, although the image holds it after them.
constexpr StdField kCorvelAprsDigital[] = {
    STD_FIELD(CorvelAprsDigital, AprsUpKind, Byte),
    STD_FIELD(CorvelAprsDigital, DigiAprsUpDate, Byte),
    STD_FIELD(CorvelAprsDigital, DigiUpNum, Byte),
    STD_FIELD_AS("DigiUpChan0", CorvelAprsDigital, DigiUpChan[0], Int16),
    STD_FIELD_AS("DigiUpChan1", CorvelAprsDigital, DigiUpChan[1], Int16),
    STD_FIELD_AS("DigiUpChan2", CorvelAprsDigital, DigiUpChan[2], Int16),
    STD_FIELD_AS("DigiUpChan3", CorvelAprsDigital, DigiUpChan[3], Int16),
    STD_FIELD_AS("DigiUpChan4", CorvelAprsDigital, DigiUpChan[4], Int16),
    STD_FIELD_AS("DigiUpChan5", CorvelAprsDigital, DigiUpChan[5], Int16),
    STD_FIELD_AS("DigiUpChan6", CorvelAprsDigital, DigiUpChan[6], Int16),
    STD_FIELD_AS("DigiUpChan7", CorvelAprsDigital, DigiUpChan[7], Int16),
    STD_FIELD(CorvelAprsDigital, DigiUpId, Int32),
    STD_FIELD(CorvelAprsDigital, DigiUpAttr, Byte),
    STD_FIELD(CorvelAprsDigital, AprsRoamSet, Byte),
    STD_FIELD(CorvelAprsDigital, AprsBsEnWait, Byte),
    STD_FIELD_AS("DigiAprsSlot0", CorvelAprsDigital, DigiAprsSlot[0], Byte),
    STD_FIELD_AS("DigiAprsSlot1", CorvelAprsDigital, DigiAprsSlot[1], Byte),
    STD_FIELD_AS("DigiAprsSlot2", CorvelAprsDigital, DigiAprsSlot[2], Byte),
    STD_FIELD_AS("DigiAprsSlot3", CorvelAprsDigital, DigiAprsSlot[3], Byte),
    STD_FIELD_AS("DigiAprsSlot4", CorvelAprsDigital, DigiAprsSlot[4], Byte),
    STD_FIELD_AS("DigiAprsSlot5", CorvelAprsDigital, DigiAprsSlot[5], Byte),
    STD_FIELD_AS("DigiAprsSlot6", CorvelAprsDigital, DigiAprsSlot[6], Byte),
    STD_FIELD_AS("DigiAprsSlot7", CorvelAprsDigital, DigiAprsSlot[7], Byte),
};

// A roaming channel stores its receive and transmit frequencies outright, where an ordinary
// channel has RX_Fre with an Offset_Fre. It also has no ID field of its own.
constexpr StdField kWanderChannel[] = {
    STD_FIELD(WanderChannelData, Valid, Int16),    STD_FIELD(WanderChannelData, RX_Freq, Double),
    STD_FIELD(WanderChannelData, TX_Freq, Double), STD_FIELD(WanderChannelData, CC, Byte),
    STD_FIELD(WanderChannelData, Slot, Byte),      STD_TEXT(WanderChannelData, WCName, 16),
};

// The channel indexes of one roaming zone. kRomaZoneMemberCount is the capacity of the array: a
// count in the image above it makes the conversion fail, so it has to follow the size of
// RomaCH_Index.
constexpr StdMembers kRomaZoneMembers[] = {
    STD_MEMBERS(RomaZoneData, RomaCH_Index, Int16, kRomaZoneMemberCount),
};

// The last entry is spelled out because it is a count that owns a member list, not a single value.
// Its node carries the number and the RomaCH_Index nodes hang below it, so a zone with three
// channels gives RomaCH_Count 3 with three children. store and width both describe the int16_t
// field; if its type changes, both have to change with it.
constexpr StdField kRomaZone[] = {
    STD_FIELD(RomaZoneData, ID, Int16),
    STD_FIELD(RomaZoneData, Valid, Int16),
    STD_TEXT(RomaZoneData, Name, 16),
    StdField{.key = "RomaCH_Count",
             .form = StdForm::Count,
             .store = StdStore::I16,
             .width = sizeof(int16_t),
             .offset = offsetof(RomaZoneData, RomaCH_Count),
             .members = kRomaZoneMembers},
};

// One vocabulary per table. constinit rejects an initializer that would have to run at start-up,
// so no other static can meet an unbuilt one. The objects are not const, yet the functions below
// lend them out as const references, which keeps their users from changing a table.
constinit StdVocabulary kOptionFirstVocabulary{kOptionFirst};
constinit StdVocabulary kCorvelOptionRestVocabulary{kCorvelOptionRest};
constinit StdVocabulary kPallaxOptionRestVocabulary{kPallaxOptionRest};
constinit StdVocabulary kSisterChannelVocabulary{kSisterChannel};
constinit StdVocabulary kCorvelChannelExtrasVocabulary{kCorvelChannelExtras};
constinit StdVocabulary kPallaxOwnCodeVocabulary{kPallaxOwnCode};
constinit StdVocabulary kSisterAprsVocabulary{kSisterAprs};
constinit StdVocabulary kCorvelAprsDigitalVocabulary{kCorvelAprsDigital};
constinit StdVocabulary kWanderChannelVocabulary{kWanderChannel};
constinit StdVocabulary kRomaZoneVocabulary{kRomaZone};

// The parts take the address of a function that returns the vocabulary, not the vocabulary itself.
// These functions give the tables above the same shape as vocab::Tone5 and RadioIdTable::Get, so
// local and shared tables fit into Fields and FieldsAt alike.
const StdVocabulary& OptionFirst() { return kOptionFirstVocabulary; }
const StdVocabulary& CorvelOptionRestFields() { return kCorvelOptionRestVocabulary; }
const StdVocabulary& PallaxOptionRestFields() { return kPallaxOptionRestVocabulary; }
const StdVocabulary& SisterChannelFields() { return kSisterChannelVocabulary; }
const StdVocabulary& CorvelChannelExtraFields() { return kCorvelChannelExtrasVocabulary; }
const StdVocabulary& PallaxOwnCode() { return kPallaxOwnCodeVocabulary; }
const StdVocabulary& SisterAprsFields() { return kSisterAprsVocabulary; }
const StdVocabulary& CorvelAprsDigitalFields() { return kCorvelAprsDigitalVocabulary; }
const StdVocabulary& WanderChannelFields() { return kWanderChannelVocabulary; }
const StdVocabulary& RomaZoneFields() { return kRomaZoneVocabulary; }

// --- the parts only the sister models have ---

// Pallax: the six-digit own code "UncodeTones" in place of the seven-digit one.
constexpr StdPart kPallaxTone5[] = {
    Fields(&vocab::Tone5, kTone5SettingsBeforeOwnCode),
    Fields(&PallaxOwnCode),
    Inline(kTone5Codes),
};

// "Wander_CH" is the key of a single record; the plural "Wander_CHs" in kTop is the group around
// the records. Both models use this list.
constexpr StdPart kWanderChannels[] = {
    UsedList<WanderChannelData, &WanderChannelFields>::Parts("Wander_CH", kWanderChannelCount)};
// Built the same way, but only the Corvel tail refers to it. Each zone brings its own counted list
// of channels through kRomaZone.
constexpr StdPart kRomaZones[] = {
    UsedList<RomaZoneData, &RomaZoneFields>::Parts("RomaZone", kRomaZoneCount)};

// --- each model's own parts ---

template <typename Image>
struct Sister;

// The Corvel choice for each place where the models differ. Description reads kBand, kTone5,
// kOption, kChannel, kRadioId and kTail by these names, so a specialization must define all six;
// kAprs is used by kTail alone. The general template is declared but not defined, so asking for
// the Description of another image type stops at compile time instead of giving an empty list.
template <>
struct Sister<CorvelImage> {
  using Image = CorvelImage;
  // Ties the image type to the function that supplies its band text. The result is a plain
  // function address, which is what Value takes for a node computed from the image and not read
  // through a field table.
  static constexpr auto kBand = &BandOf<Image, &CorvelBandText>;
  // The vocabulary's settings with the seven-digit own code "UncodeTones2".
  static constexpr const auto& kTone5 = sharedparts::kTone5;
  // The option record is described in two pieces, one per base struct. Offsets in a table count
  // from the start of its own struct, so BaseOf first moves from the CorvelOption to the part the
  // table was written for. Without that step the CorvelOptionRest offsets would be counted from
  // the start of the whole record and land in the shared settings.
  static constexpr StdPart kOption[] = {
      FieldsAt(&BaseOf<CorvelOption, SisterOptionFirst>, &OptionFirst),
      FieldsAt(&BaseOf<CorvelOption, CorvelOptionRest>, &CorvelOptionRestFields),
  };
  // Common fields first, then the Corvel ones, as a single run of keys: in the tree nothing marks
  // the border after "simplex".
  static constexpr StdPart kChannel[] = {
      FieldsAt(&BaseOf<CorvelChannel, SisterChannel>, &SisterChannelFields),
      FieldsAt(&BaseOf<CorvelChannel, CorvelChannelExtras>, &CorvelChannelExtraFields),
  };
  // With 16 in place of 26 the table would describe a different record type and cut longer names.
  static constexpr StdPart kRadioId[] = {Fields(&RadioIdTable<26>::Get)};
  // The digital settings continue the same group, so their keys sit beside the shared ones below
  // "APRS" and not in a group of their own.
  static constexpr StdPart kAprs[] = {
      FieldsAt(&BaseOf<CorvelAprs, SisterAprs>, &SisterAprsFields),
      FieldsAt(&BaseOf<CorvelAprs, CorvelAprsDigital>, &CorvelAprsDigitalFields),
  };
  // After the roaming channels.
  static constexpr StdPart kTail[] = {
      Group("RomaZones", STD_MEMBER_OF(Image, RomaZone), kRomaZones),
      Group("APRS", STD_MEMBER_OF(Image, APRS), kAprs),
  };
};

// The Pallax model: the six-digit own code "UncodeTones", "AutoRepeaterB" in
// the first flag byte and "ResetEn" closing the options, channels ending at
// "simplex", radio-ID names of 16 characters, no roaming zones, the APRS
// settings ending at "AprsPrewave", and its own band texts.
template <>
struct Sister<PallaxImage> {
  using Image = PallaxImage;
  // The same BandOf as for Corvel, but with the Pallax text function. The image type and the text
  // function belong together and have to be changed as a pair.
  static constexpr auto kBand = &BandOf<Image, &PallaxBandText>;
  // Takes the first fifteen settings of vocab::Tone5, then the six-digit code, then the code
  // lists. The cut is made by count: a setting added to the vocabulary ahead of its own code needs
  // kTone5SettingsBeforeOwnCode raised to 16, or the last setting before the code would be missing
  // from the Pallax tree.
  static constexpr const auto& kTone5 = kPallaxTone5;
  // Starts with the very table Corvel uses, so an edit to kOptionFirst changes the trees of both
  // models. Settings for Pallax alone belong in kPallaxOptionRest.
  static constexpr StdPart kOption[] = {
      FieldsAt(&BaseOf<PallaxOption, SisterOptionFirst>, &OptionFirst),
      FieldsAt(&BaseOf<PallaxOption, PallaxOptionRest>, &PallaxOptionRestFields),
  };
  // No BaseOf step is needed: the SisterChannel table is applied at the start of the record
  // itself.
  static constexpr StdPart kChannel[] = {Fields(&SisterChannelFields)};
  static constexpr StdPart kRadioId[] = {Fields(&RadioIdTable<16>::Get)};
  static constexpr StdPart kAprs[] = {Fields(&SisterAprsFields)};
  // Without roaming zones, "APRS" comes straight after "Wander_CHs" and is the last node of the
  // tree.
  static constexpr StdPart kTail[] = {Group("APRS", STD_MEMBER_OF(Image, APRS), kAprs)};
};

// Joins one model's parts and the shared ones into a full description. Record types are taken from
// the image's own arrays, so they follow the model: a Corvel channel is longer than one ending at
// "simplex", and no size has to be written here. A further model needs an image type with the same
// member names and a Sister specialization, but no change to this template.
template <typename Image>
struct Description {
  using M = Sister<Image>;
  using Channel = typename decltype(Image::CH)::value_type;
  using RadioId = typename decltype(Image::PC)::value_type;
  // Valid is measured within SisterChannel but used on records of type Channel. That holds while
  // the shared fields are the first thing in CorvelChannel; a base or member placed ahead of them
  // would make the engine look at the wrong bytes to tell whether a channel is in use.
  static constexpr StdPart kChannels[] = {UsedRecords<Channel>(
      "CH", model::kChannelCount, offsetof(SisterChannel, Valid), M::kChannel)};
  // Here the offset comes from the record type itself, since each name width makes a separate
  // type.
  static constexpr StdPart kRadioIds[] = {
      UsedRecords<RadioId>("PC", model::kRadioIdCount, offsetof(RadioId, Valid), M::kRadioId)};

  // The first argument of each entry is the key by which DispatchStandardNode finds an action when
  // a tree is applied, so the spelling must agree with that table, odd names such as "FMDadas"
  // included. "Wander_CHs" and "RomaZones" have no entry there: the tree carries them, but
  // applying passes over them. The auto-repeater limits travel inside "Option", so neither model
  // writes a top-level "AutoRepFreq". Inline at the end adds the entries of kTail at this level,
  // without a node around them.
  static constexpr StdPart kTop[] = {
      Value("Model", &ModelText<Image>),
      Value("Band", M::kBand),
      Value("Version", &VersionText<Image>),
      Group("5Tone", STD_MEMBER_OF(Image, Tone5), M::kTone5),
      Group("DTMF", STD_MEMBER_OF(Image, DTMF), kDtmf),
      Group("2Tone", STD_MEMBER_OF(Image, Tone2), kTone2),
      Group("Option", STD_MEMBER_OF(Image, Option), M::kOption),
      Group("Alert", STD_MEMBER_OF(Image, Alert), kAlert),
      Group("OneKey", STD_MEMBER_OF(Image, OneKey), kOneKey),
      Group("Channel", STD_MEMBER_OF(Image, CH), kChannels),
      Group("Person", STD_MEMBER_OF(Image, PC), kRadioIds),
      Group("Zones", STD_MEMBER_OF(Image, Zone), kZones),
      Group("Scans", STD_MEMBER_OF(Image, Scan), kScans),
      Group("CBs", STD_MEMBER_OF(Image, CB), kCBs),
      Group("Contacts", STD_MEMBER_OF(Image, Contact), kContacts),
      Group("RX_Contacts", STD_MEMBER_OF(Image, RX_Contact), kRxContacts),
      Group("PreSMSs", STD_MEMBER_OF(Image, PreSMS), kPreSMSs),
      Group("FMDadas", STD_MEMBER_OF(Image, FM), kFMs),
      Group("GCall_List", STD_MEMBER_OF(Image, GCall), kGCalls),
      Group("EMG_Codes", STD_MEMBER_OF(Image, EMG_Code), kEmgCodes),
      Group("AutoRepFreqs", STD_MEMBER_OF(Image, AutoRepFreqs), kAutoRepFreqs),
      Group("Tone2_Decodes", STD_MEMBER_OF(Image, Tone2_Decode), kTone2Decodes),
      Group("Opt_ToneTip", STD_MEMBER_OF(Image, ToneTip), kToneTips),
      Value("GpsExampleText", &GpsText<Image>),
      Group("Wander_CHs", STD_MEMBER_OF(Image, Wander_CH), kWanderChannels),
      Inline(M::kTail),
  };
};

}  // namespace

// The span points at a static constexpr array, so it stays valid for the whole run and nothing is
// copied.
std::span<const StdPart> CorvelStdDescription() { return Description<CorvelImage>::kTop; }
std::span<const StdPart> PallaxStdDescription() { return Description<PallaxImage>::kTop; }

// Pairs the image with the description built for its type. The offsets in a description fit one
// image layout, so go through this function and do not hand ConvertToStdTree a list and an image
// of different models.
StdConvertResult CorvelImageToStdTree(const CorvelImage& image, StdTree& tree) {
  return ConvertToStdTree(tree, CorvelStdDescription(), &image);
}

// The same pairing for Pallax. A caller that needs the trees of both models at once passes a
// separate tree to each call.
StdConvertResult PallaxImageToStdTree(const PallaxImage& image, StdTree& tree) {
  return ConvertToStdTree(tree, PallaxStdDescription(), &image);
}

// Fills the process tree from the shared image. DataFromStandard later reads the same
// TheStdTree(), so this call has to come first, and its result decides whether the apply may
// follow.
StdConvertResult CorvelDataToStandard() {
  return CorvelImageToStdTree(SharedCorvelImage(), TheStdTree());
}

// Writes to the same process tree as CorvelDataToStandard, so convert and apply one model before
// turning to the other.
StdConvertResult PallaxDataToStandard() {
  return PallaxImageToStdTree(SharedPallaxImage(), TheStdTree());
}

}  // namespace sistermodels
