#pragma once

// The single settings records of a data set: signalling, general options,
// prompt tones, alarm, one-touch keys, APRS, the power-on channels, the
// data-file header that groups six of them, and the radio's identity record.
// Fields in declared order; texts are blank-padded ANSI (GBK) byte fields.

#include <array>
#include <cstdint>
#include <type_traits>

#include "model/list_records.h"

namespace model {

// A 5-tone decode function code.
struct Tone5InfoCode {
  uint8_t CodeType;  // decode function
  uint8_t UncodeAck;
  uint8_t ToneCount;
  char Tones[13];
  char ToneShow[16];  // the code as shown
  uint8_t Reserve[16];
};

// A 5-tone code entry.
struct Tone5Entry {
  int16_t ID;  // its number
  int16_t Valid;
  uint8_t CodeType;
  uint8_t ToneSet;  // 5-tone standard
  uint8_t ToneCount;
  uint8_t ToneLong;  // tone length, ms
  char Tones[40];
  char ToneShow[8];
  uint8_t Reserve[16];
};

// The 5-tone settings.
struct Tone5Data {
  uint8_t Spare0;
  uint8_t UncodeAck;      // decode answer
  uint8_t UncodeToneSet;  // standard of the own code: 0 to 14 fixed, 15 DefineTS
  uint8_t UncodeToneCount;
  uint8_t UncodeToneLong;  // tone length, ms
  char UncodeTones[6];     // own code, older 6-digit form
  uint8_t EncodeDelay;
  uint8_t EndTM;
  uint8_t LockOutTM;
  uint8_t UncodeResetTime;
  int16_t FirstDelay;
  int16_t Beep;
  int16_t ANI_InterChar;
  int16_t StopTimeCode;
  int16_t StopTime;
  int16_t DecodeTime;
  int16_t FirstDelayAfterStop;
  char UncodeTones2[7];  // own code, 7 digits (edition A only)
  // Edition A's form holds the first 9 bytes, edition B's form all 16.
  uint8_t Reserve[16];
  std::array<Tone5InfoCode, 16> InfoCode;  // numbered 1 to 16
  Tone5Entry InfoStart;                    // code sent at the start of a call
  Tone5Entry InfoEnd;                      // code sent at the end of a call
  std::array<Tone5Entry, 100> Info;        // the code list, numbered 1 to 100
  // User-defined 5-tone standard: frequency of the digits 0 to F, in 0.1 Hz.
  std::array<int16_t, 16> DefineTS;
};

// A DTMF code: digits 0-9, A-D; "*" is stored as E and "#" as F.
struct DTMFCodeEntry {
  char Code[16];
  int16_t Length;  // digits in use
};

// The DTMF settings.
struct DTMFData {
  std::array<DTMFCodeEntry, 16> EncInfo;  // the code list, numbered 0 to 15
  DTMFCodeEntry EncStart;
  DTMFCodeEntry EncEnd;
  DTMFCodeEntry Kill;
  DTMFCodeEntry Stun;
  int16_t InterCode;  // separator digit
  int16_t GroupCode;  // group code digit
  int16_t UncodeAck;  // decode answer
  int16_t TM;
  int16_t EncodeDelay;
  int16_t DECTM;
  char ID[3];  // own ID
  int16_t Beep;
  int16_t ENDTM;
  int16_t LOCKOUTTM;
  int16_t Speed;
  int16_t PTTID;
  int16_t D_Code;
  uint8_t Reserve[12];
};

// A 2-tone code entry.
struct Tone2Entry {
  int16_t ID;
  int16_t Valid;
  double FirstTone;  // Hz
  double SecondTone;
  char ToneShow[8];
  uint8_t Reserve[16];
};

// The 2-tone settings.
struct Tone2Data {
  double Decode_FirstTone;  // own decode first tone, Hz
  double Decode_SecondTone;
  uint8_t Decode_ACK;
  uint8_t Tone1;
  uint8_t Tone2;
  uint8_t LongTone;
  uint8_t Interval;
  uint8_t ResetTime;
  uint8_t Beep;
  uint8_t DecodeType;
  uint8_t Spare[16];
  std::array<Tone2Entry, 24> Inf;  // numbered 1 to 24
};

// The general options (edition A's members).
struct OptionData {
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
  // The key functions, short then long press.
  int16_t PF1_S;
  int16_t PF2_S;
  int16_t PF3_S;
  int16_t P1_S;
  int16_t P2_S;
  int16_t PF1_L;
  int16_t PF2_L;
  int16_t PF3_L;
  int16_t P1_L;
  int16_t P2_L;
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
  char Start_Char[14];  // power-on text, line 1
  char Start_CharEnd[2];
  char Password_Char[8];
  int16_t Spare1;
  int16_t Voice_Note;
  int16_t SqOnVoice;
  int16_t IdleWait;
  int16_t MissCallFilter;
  int16_t Boot_Sound;
  int16_t TalkOverPoint;
  int16_t MaxVol;
  uint8_t DigiStunKillEn;
  uint8_t Spare2;
  uint8_t RemoteMoniEn;
  uint8_t GpsReplyEn;
  uint8_t ContactOutSetEn;
  char Start_Char2[14];  // power-on text, line 2
  uint8_t Spare3[2];
  uint8_t PfLongTime;
  uint8_t VolNoteEn;
  uint8_t AutoRepeater;
  uint8_t DigiMoni;
  uint8_t AprsUpDate;
  double AprsTxFreq;  // APRS transmit frequency, MHz
  uint8_t ManDownWait;
  uint8_t AnaHoldTime;
  uint8_t DateDisKind;
  // VFO scan ranges, MHz: UHF low, UHF high, VHF low, VHF high.
  float VfoScanFreq0;
  float VfoScanFreq1;
  float VfoScanFreq2;
  float VfoScanFreq3;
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
  uint8_t CallSignRedDis;
  uint8_t MeasurePeriod;
  uint8_t MenuDisWorkContact;
  uint8_t KeyVoiceSet;
  uint8_t DisUnitSet;
  uint8_t Knob_Lock;
  uint8_t Keyboard_Lock;
  uint8_t SideKey_Lock;
  uint8_t TxLastCallDis;
  uint8_t ForcedLock;
  uint8_t SmsFormat;
  uint8_t AutoRepeaterB;
  uint8_t BookOwnId;
  // The record's last seven bytes (Reserve B(7)): two reserved bytes, then the
  // five flags that only the legacy data-file reader and writer use.
  uint8_t Reserve[2];
  uint8_t DcfScanNumbering;
  uint8_t DcfGroupList332;
  uint8_t DcfContactsPacked;
  uint8_t DcfIdListPacked;
  uint8_t DcfCounted;
  // Edition B's members. Edition A's stored forms and image block do not
  // carry them; edition B keeps its four key-lock switches in LockBits.
  uint8_t SimpRepter;         // simplex repeater on/off
  uint8_t SimpRepterVoiceEn;  // simplex repeater: speaker on while receiving
  uint8_t SimpRepterSlot;     // simplex repeater time slot, 0 to 2
  // Bit 0 knob, bit 1 keypad, bit 3 side key, bit 4 forced lock.
  uint8_t LockBits;
  // The four reserved bytes after AutoRepeaterB in edition B's stored form,
  // carried as they are.
  uint8_t ReserveB[4];
};

// The alarm settings.
struct AlertData {
  int16_t AnaKind;   // analogue alarm kind
  int16_t ToneType;  // signalling of the analogue alarm: 1 DTMF, 2 5-tone
  int16_t Tone_ID;   // code entry of that signalling, 0-based
  int16_t Time;
  int16_t Tx_Time;
  int16_t Rx_Time;
  int16_t AnaChan;  // analogue alarm channel
  int16_t Set;
  int16_t Cycle;
  int16_t DigiKind;  // digital alarm kind
  int16_t DigiChan;  // digital alarm channel
  int16_t Digi_Time;
  int16_t Digi_Tx_Time;
  int16_t Digi_Rx_Time;
  int16_t Digi_Set;
  int16_t Digi_Cycle;
  int16_t AloneTime;  // lone-worker time
  int16_t AloneProTime;
  int16_t AloneAck;
  int16_t DigiAlarmRevEn;
  // The party the digital alarm calls: its Call_Type and Code are the alarm's
  // call type and call ID.
  ContactData AlarmCall;
  char AlarmText1[250];
  char AlarmText2[250];
  char AlarmText3[250];
  char AlarmText4[250];
};

// A quick-call entry of the one-touch keys.
struct QuickCallEntry {
  int16_t Kind;
  int16_t Call_ID;
};

// A status message of the one-touch keys.
struct StatusMessageEntry {
  int16_t Valid;
  int16_t ID;
  char Content[32];
};

// A one-touch operation.
struct OneKeyEntry {
  int16_t Kind;
  int16_t MenuType;
  int16_t CallAttr;
  int32_t CallList;
  int16_t CallKind;
  int16_t Content_ID;
  int16_t Spare1;
  int16_t Spare2;
};

// The one-touch keys.
struct OneKeyData {
  std::array<QuickCallEntry, 4> Q_Call;          // numbered 0 to 3
  std::array<StatusMessageEntry, 32> S_Content;  // numbered 0 to 31
  std::array<OneKeyEntry, 18> OneKeys;           // numbered 0 to 17
};

// The data-file header: it opens every data file and groups six settings records.
struct FileHeader {
  char Model[8];  // model word
  int16_t Band;   // band code 0 to 12
  char Version[4];
  Tone5Data Tone5;
  DTMFData DTMF;
  Tone2Data Tone2;
  OptionData Option;
  AlertData Alert;
  OneKeyData OneKey;
};

// A prompt tone: frequency in Hz and duration in ms.
struct ToneTipEntry {
  int32_t Freq;
  int32_t Time;
};

// The prompt tones: three groups of five entries.
struct ToneTipData {
  std::array<ToneTipEntry, 5> S;
  std::array<ToneTipEntry, 5> E;
  std::array<ToneTipEntry, 5> O;
};

// The APRS settings.
struct APRSData {
  int16_t AprsTxSpace;
  int16_t AprsFixTime;
  int16_t FixPoinsion;
  int16_t LatiDegree;
  int16_t LatiMinInt;
  int16_t LatiMinMark;
  int16_t LatiKind;
  int16_t LongtiDegree;
  int16_t LongtiMinInt;
  int16_t LongtiMinMark;
  int16_t LongtiKind;
  uint8_t AprsTxPower;
  // Report channels, channel numbers.
  int16_t DigiUpChan0;
  int16_t DigiUpChan1;
  int16_t DigiUpChan2;
  int16_t DigiUpChan3;
  int16_t DigiUpChan4;
  int16_t DigiUpChan5;
  int16_t DigiUpChan6;
  int16_t DigiUpChan7;
  int32_t DigiUpId;
  uint8_t DigiUpAttr;
  uint8_t DigiAprsSlot;
  uint8_t Reserve[100];  // unnamed bytes no operation uses
};

// The power-on channel settings (106 bytes). Edition A gives the first six
// a meaning. Edition B keeps two more members in the first two bytes of
// Reserve; its stored form puts them at its bytes 5 (BookOwnId) and 7
// (RxBKLightDelay), with LastHeardChanSet at byte 6.
struct PowerOnChannel {
  uint8_t StartChUse;
  uint8_t StartZone1;
  uint8_t StartZone2;
  uint8_t StartCurChan1;
  uint8_t StartCurChan2;
  uint8_t LastHeardChanSet;
  union {
    uint8_t Reserve[100];
    struct {
      uint8_t BookOwnId;       // send the own code with address-book calls (edition A: OptionData)
      uint8_t RxBKLightDelay;  // receive backlight delay: 0 the first choice, else 1 to 30
    };
  };
};

// The radio's identity information, read from its identity block. One record
// for the whole run (not part of a data set).
struct IdentityInfo {
  int16_t Band_Index;
  char Serial_No[16];
  char Repair_Date[16];
  char Product_Date[16];
  char Repair_Reason[80];
  char Radio_Type[7];  // the block's radio-type field is 7 bytes
  char Area_Code[4];   // the block's area-code field is 4 bytes
  char Batch_No[8];
  char Dealer_Code[16];
  char Stock_Date[16];
  char Sell_Date[16];
  char Seller[16];
};

static_assert(std::is_trivially_copyable_v<Tone5InfoCode>);
static_assert(std::is_trivially_copyable_v<Tone5Entry>);
static_assert(std::is_trivially_copyable_v<Tone5Data>);
static_assert(std::is_trivially_copyable_v<DTMFCodeEntry>);
static_assert(std::is_trivially_copyable_v<DTMFData>);
static_assert(std::is_trivially_copyable_v<Tone2Entry>);
static_assert(std::is_trivially_copyable_v<Tone2Data>);
static_assert(std::is_trivially_copyable_v<OptionData>);
static_assert(std::is_trivially_copyable_v<AlertData>);
static_assert(std::is_trivially_copyable_v<QuickCallEntry>);
static_assert(std::is_trivially_copyable_v<StatusMessageEntry>);
static_assert(std::is_trivially_copyable_v<OneKeyEntry>);
static_assert(std::is_trivially_copyable_v<OneKeyData>);
static_assert(std::is_trivially_copyable_v<FileHeader>);
static_assert(std::is_trivially_copyable_v<ToneTipEntry>);
static_assert(std::is_trivially_copyable_v<ToneTipData>);
static_assert(std::is_trivially_copyable_v<APRSData>);
static_assert(std::is_trivially_copyable_v<PowerOnChannel>);
static_assert(sizeof(PowerOnChannel) == 106);
static_assert(std::is_trivially_copyable_v<IdentityInfo>);

}  // namespace model
