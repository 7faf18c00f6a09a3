#pragma once

// Record types of the two sister models' images that this model has no type
// for. Where a sister record holds exactly the fields of one of this model's
// records (zones, scan lists, contacts, the signalling settings, ...) the
// images use this model's type instead. Texts are fixed-width ANSI byte
// fields, as a reader stores them (the text, a 0 byte, then blanks).
//
// Where the Corvel record is the Pallax record with more fields, the Corvel
// type derives from the shared part and a part of its own, so that both read
// as one flat record and each part can be described by a field table.

#include <array>
#include <cstdint>

namespace sistermodels {

inline constexpr int kWanderChannelCount = 250;
inline constexpr int kRomaZoneCount = 64;
inline constexpr int kRomaZoneMemberCount = 64;

// The payload header of both models.
struct SisterHeader {
  char Model[8];
  int16_t Band;  // the model's own band code (CorvelBandText, PallaxBandText)
  char Version[4];
};

struct CorvelHeader : SisterHeader {
  int16_t ContactsPacked;  // 1: the contact list is a packed stream
};

// A radio ID: its name is 26 characters in Corvel files, 16 in Pallax files.
template <int NameWidth>
struct SisterRadioId {
  int16_t ID;
  int16_t Valid;
  int32_t Code;
  int16_t CC;  // never in the payload
  char Name[NameWidth];
};
using CorvelRadioId = SisterRadioId<26>;
using PallaxRadioId = SisterRadioId<16>;

// A channel as both models store it: the whole of a Pallax channel.
struct SisterChannel {
  int16_t ID;
  int16_t Valid;
  double RX_Fre;  // MHz
  int16_t Dup;
  double Offset_Fre;  // MHz
  int16_t Type;
  int16_t Power;
  int16_t WN;
  int16_t Invert;
  int16_t OVIE;
  int16_t OacsuSet;
  int16_t TalkAround;
  int16_t Dec_Type;
  int16_t Dec_CTCSS;
  int16_t Dec_DCS;
  int16_t Enc_Type;
  int16_t Enc_CTCSS;
  int16_t Enc_DCS;
  int16_t Define_CTCSS;
  int32_t Call_ID;
  int16_t Own_ID;
  int16_t Ptt_ID;
  int16_t RepLock;
  int16_t SQLCON;
  int16_t ScanList;
  int16_t GroupID;
  int16_t RPGA;
  int16_t RPGRCODE_2T;
  int16_t RPGRCODE_5T;
  int16_t DTMFCode;
  int16_t CC;
  int16_t Slot;
  int16_t TDMA;
  int16_t TRUNK;
  int16_t BS_Mode;
  int16_t EMG_Key;
  int16_t Alone;
  int16_t EMG_Kind;
  char Name[16];
  int16_t R2ToneDecGroup;
  uint8_t link_measure;
  uint8_t simplex;
};

// The fields a Corvel channel has beyond them.
struct CorvelChannelExtras {
  uint8_t AprsUpDate;
  uint8_t DigiAprsUpDate;  // 0 or 1 (a reader stores 1 for anything above)
  uint8_t AprsUpKind;
  uint8_t DigiAprsUpNum;
  int16_t Offset_Fre_Ex;
  uint8_t CurRoamZone;
  uint8_t Response;
};

struct CorvelChannel : SisterChannel, CorvelChannelExtras {};
using PallaxChannel = SisterChannel;

// The option settings both models hold in the first option section, and the
// two option fields no payload carries.
struct SisterOptionFirst {
  int16_t Beep;
  int16_t DSP;
  int16_t KeyLock;
  int16_t AutoPowerOff;
  int16_t TOT;
  int16_t Language;
  int16_t StartDspSet;
  int16_t Password;
  int16_t Step;
  int16_t SQL1;
  int16_t SQL2;
  int16_t PowerSave;
  int16_t VOX;
  int16_t VOX_Delay;
  int16_t ScanType;
  int16_t MicLevel;
  int16_t PfKeys[10];  // PF1_S, PF2_S, PF3_S, P1_S, P2_S, then the same with _L
  int16_t RMV1;
  int16_t RMV2;
  int16_t STE_Type;
  int16_t STE_Freq;
  int16_t GroupTalkHold;
  int16_t PersonTalkHold;
  int16_t PreWave;
  int16_t Preamble;
  int16_t Work_FMCH;
  int16_t FM_VFO;
  int16_t Work_Zone1;
  int16_t Work_Zone2;
  int16_t FM_En;
  int16_t Record_En;
  int16_t FailAlarm;
  int16_t MonType;
  int16_t Lightness;
  int16_t AutoBKLightTime;
  int16_t Gps;
  int16_t MsgRing;
  int16_t FreqDis;
  int16_t FmMon;
  int16_t MainState;
  int16_t SubMode;
  int16_t TBST;
  int16_t CallRing;
  int16_t TmZone;
  int16_t TalkTips;
  int16_t OverVoice;
  int16_t VoxHeadset;
  char Start_Char[14];
  char Password_Char[8];
  int16_t Voice_Note;
  int16_t SqOnVoice;
  int16_t IdleWait;
  int16_t MissCallFilter;
  int16_t Boot_Sound;
  int16_t TalkOverPoint;
  int16_t MaxVol;
  uint8_t DigiStunKillEn;
  uint8_t RemoteMoniEn;
  uint8_t GpsReplyEn;
  uint8_t ContactOutSetEn;
  char Start_Char2[14];
  uint8_t PfLongTime;
  uint8_t VolNoteEn;
  uint8_t AutoRepeater;
  uint8_t DigiMoni;
  uint8_t AprsUpDate;  // never in the payload
  double AprsTxFreq;   // never in the payload
  uint8_t ManDownWait;
  uint8_t AnaHoldTime;
  uint8_t DateDisKind;
  float VfoScanFreq[4];  // MHz
  uint8_t UhfAutoRep;
  uint8_t VhfAutoRep;
  uint8_t CurTalkPathHold;
  uint8_t PriZoneA;
  uint8_t PriZoneB;
  uint8_t EnSoundEffect;
  uint8_t MsgOacsuSet;
  uint8_t DigiMoniCc;
  uint8_t DigiMoniId;
  uint8_t DigiMoniSlot;
  uint8_t LastCallDis;
  uint8_t EarMaxVol;
  uint8_t GpsTextUsed;
  uint8_t RecordDelay;
  uint8_t CallModeDisKind;
  uint8_t BlueToothOn;
  uint8_t MicInBlueTooth;
  uint8_t SpkInBlueTooth;
  uint8_t WtRecordNote;
  uint8_t MeasurePeriod;
  uint8_t BhtMicGain;
  uint8_t BhtSpkGain;
  uint8_t ChanNumDisKind;
  uint8_t MenuDisWorkContact;
  uint8_t WanderPerod;
};

// The settings packed into the two option flag bytes that both models share:
// bits 0 to 5 of OptionBitsA, bits 0, 1 and 4 to 7 of OptionBitsB.
template <typename Flags>
struct OptionFlagBits {
  uint8_t ForcedLock() const { return Bits(self().OptionBitsA, 0, 1); }
  uint8_t CallSignRedDis() const { return Bits(self().OptionBitsA, 1, 1); }
  uint8_t DisUnitSet() const { return Bits(self().OptionBitsA, 2, 1); }
  uint8_t Knob_Lock() const { return Bits(self().OptionBitsA, 3, 1); }
  uint8_t Keyboard_Lock() const { return Bits(self().OptionBitsA, 4, 1); }
  uint8_t SideKey_Lock() const { return Bits(self().OptionBitsA, 5, 1); }
  uint8_t TxLastCallDis() const { return Bits(self().OptionBitsB, 0, 1); }
  uint8_t SmsFormat() const { return Bits(self().OptionBitsB, 1, 1); }
  uint8_t KeyVoiceSet() const { return Bits(self().OptionBitsB, 4, 4); }

 protected:
  static uint8_t Bits(uint8_t byte, int shift, int width) {
    return static_cast<uint8_t>((byte >> shift) & ((1 << width) - 1));
  }

 private:
  const Flags& self() const { return static_cast<const Flags&>(*this); }
};

// The Corvel option settings after the first part.
struct CorvelOptionRest : OptionFlagBits<CorvelOptionRest> {
  uint8_t OptionBitsA;
  uint8_t WanderEffectWait;
  uint8_t OptionBitsB;
  uint8_t AutoRepeaterB;
  double AutoRepFreq[4];  // MHz: VHF low, VHF high, UHF low, UHF high
  uint8_t BookOwnId;
  uint8_t AprsDistanceDis;
  uint8_t StartChUse;
  uint8_t StartZone1;
  uint8_t StartZone2;
  uint8_t StartCurChan1;
  uint8_t StartCurChan2;
  uint8_t MenuLowPower;
  uint8_t BsModeCheck;
  uint8_t TimeBsCheck;
  uint8_t BsCheckTimes;
  uint8_t FixRomanStartOp;
  uint8_t TxDimWait;
  uint8_t DiviDisEn;
  uint8_t LastHeardChanSet;
  uint8_t ChanNameColour;
  uint8_t OutRepNote;
  uint8_t RxDimWait;
  uint8_t TimeRoamOn;
  uint8_t CurRoamZone;
  uint8_t SctTxTalkAliasEn;
  uint8_t SctTxTalkAliasKind;
  uint8_t SctRxTalkAliasDis;
  uint8_t SctTalkAliasForm;
  char ExTxTalkAliasName[27];

  uint8_t WorkCharDisColour() const { return Bits(OptionBitsA, 6, 1); }
  uint8_t WorkBackPic() const { return Bits(OptionBitsA, 7, 1); }
};

// The Pallax option settings after the first part.
struct PallaxOptionRest : OptionFlagBits<PallaxOptionRest> {
  uint8_t OptionBitsA;
  uint8_t OptionBitsB;
  double AutoRepFreq[4];  // MHz: VHF low, VHF high, UHF low, UHF high
  uint8_t ResetEn;

  // Bits 6 and 7 of the first flag byte (0 to 3).
  uint8_t AutoRepeaterB() const { return Bits(OptionBitsA, 6, 2); }
};

struct CorvelOption : SisterOptionFirst, CorvelOptionRest {};
struct PallaxOption : SisterOptionFirst, PallaxOptionRest {};

// The APRS settings both models hold: the whole of Pallax's.
struct SisterAprs {
  int16_t AprsUpDate;
  double AprsTxFreq;  // MHz
  int16_t AprsTxDelay;
  int16_t AprsTxCdt;
  int16_t AprsCtc;
  int16_t AprsDcs;
  int16_t AprsTxSpace;
  int16_t AprsFixTime;
  int16_t AprsBeep;
  int16_t FixPoinsion;
  int16_t LatiDegree;
  int16_t LatiMinInt;
  int16_t LatiMinMark;
  int16_t LatiKind;
  int16_t LongtiDegree;
  int16_t LongtiMinInt;
  int16_t LongtiMinMark;
  int16_t LongtiKind;
  char DestAdd[6];
  int16_t DestId;
  char SourceAdd[6];
  int16_t SourceId;
  char GateAdd[20];
  char GpsTable[1];
  char GpsIcon[1];
  char AprsTxText[60];
  uint8_t AprsTxPower;
  uint8_t AprsPrewave;
};

// The digital APRS settings only Corvel files carry.
struct CorvelAprsDigital {
  uint8_t AprsUpKind;
  uint8_t DigiAprsUpDate;
  uint8_t DigiUpNum;
  uint8_t DigiUpAttr;
  int32_t DigiUpId;
  int16_t DigiUpChan[8];
  uint8_t AprsRoamSet;
  uint8_t DigiAprsSlot[8];
  uint8_t AprsBsEnWait;
};

struct CorvelAprs : SisterAprs, CorvelAprsDigital {};
using PallaxAprs = SisterAprs;

// A roaming channel (no ID).
struct WanderChannelData {
  int16_t Valid;
  double RX_Freq;  // MHz
  double TX_Freq;
  uint8_t CC;
  uint8_t Slot;
  char WCName[16];
};

// A roaming zone (Corvel only).
struct RomaZoneData {
  int16_t ID;
  int16_t Valid;
  char Name[16];
  int16_t RomaCH_Count;
  std::array<int16_t, kRomaZoneMemberCount> RomaCH_Index;  // -1 empty
};

}  // namespace sistermodels
