#pragma once

// The record types of the codeplug lists. Fields are declared in the order in
// which a record written whole to a file holds them; texts are fixed-width
// ANSI (GBK) byte fields padded with blanks, read back through
// platform::FixedText. Byte forms (files, the radio image) are produced by
// their own converters, never by copying these structs.

#include <QByteArray>
#include <array>
#include <cstdint>
#include <type_traits>

#include "model/list_kind.h"

namespace model {

// One channel: channels 1 to 4000, then VFO A and VFO B. Holds the fields of
// both editions; edition A's byte forms leave out DtmfOwnId, R5toneOwnId and
// ChannelScanListSet, edition B's carry them in place of part of Reserve.
struct CHData {
  int16_t ID;          // channel number 1 to 4002
  int16_t Valid;       // in use when > 0
  double RX_Fre;       // receive frequency, MHz
  int16_t Dup;         // offset direction: 0 none, 1 add Offset_Fre, 2 subtract it
  double Offset_Fre;   // transmit offset, MHz
  int16_t Type;        // channel type, bit 0 set = digital
  int16_t Power;       // transmit power level
  int16_t WN;          // bandwidth
  int16_t Invert;      // reverse, 0 or 1
  int16_t OVIE;        // transmit prohibited, 0 or 1
  int16_t OacsuSet;    // call confirmation, 0 or 1
  int16_t TalkAround;  // talkaround, 0 or 1
  int16_t Dec_Type;    // receive tone kind: 0 none, 1 CTCSS, 2 DCS
  int16_t Dec_CTCSS;   // receive CTCSS index (the entry after the last tone: Define_CTCSS)
  int16_t Dec_DCS;     // receive DCS: code mod 512 the number, 512 and above inverted
  int16_t Enc_Type;    // transmit tone kind, as Dec_Type
  int16_t Enc_CTCSS;
  int16_t Enc_DCS;
  int16_t Define_CTCSS;  // user-defined CTCSS frequency in 0.1 Hz
  int32_t Call_ID;       // digital contact, 0-based index into Contacts
  int16_t Own_ID;        // radio ID, 0-based index
  int16_t Ptt_ID;
  int16_t RepLock;
  int16_t SQLCON;
  int16_t ScanList;     // scan list, 0-based; 255 = none
  int16_t GroupID;      // receive group list, 1-based; 0 = none
  int16_t RPGA;         // optional signalling: 0 none, 1 DTMF, 2 2-tone, 3 5-tone
  int16_t RPGRCODE_2T;  // 2-tone code entry, 0-based
  int16_t RPGRCODE_5T;  // 5-tone code entry, 0-based
  int16_t DTMFCode;     // DTMF code entry, 0-based
  int16_t CC;           // colour code
  int16_t Slot;         // time slot
  int16_t TDMA;
  int16_t TRUNK;    // TDMA adaptive
  int16_t BS_Mode;  // repeater mode
  int16_t EMG_Key;  // encryption key
  int16_t Alone;    // work alone
  int16_t Spare1;   // kept, used by no operation
  int16_t EMG_Kind;
  char Name[16];
  // Contact slot read from the radio and not yet resolved into Call_ID; -1 none.
  // The stored layout calls it the second contact index (offset 108).
  int32_t PendingContact;
  // Set to -1 whenever PendingContact is reset (the unnamed word at offset 112).
  int16_t Spare2;
  int16_t R2ToneDecGroup;  // 2-tone decode entry, 1-based; 0 = none
  // Edition B: DTMF and 5-tone own-ID entries (0-based) and up to eight scan
  // lists (0-based, 255 = empty position).
  uint8_t DtmfOwnId;
  uint8_t R5toneOwnId;
  std::array<uint8_t, 8> ChannelScanListSet;
  uint8_t link_measure;  // ranging, 0 or 1
  uint8_t simplex;       // direct (simplex) operation, 0 or 1
  uint8_t DigiAprsUpDate;
  uint8_t DigiAprsUpNum;
  uint8_t Reserve[94];
};

// One radio ID.
struct PCData {
  int16_t ID;
  int16_t Valid;
  int32_t Code;  // DMR radio ID
  int16_t CC;    // colour code
  char Name[16];
  char NameEnd[1];
  uint8_t Reserve[10];
};

// One zone.
struct ZoneData {
  int16_t ID;
  int16_t Valid;
  int16_t CHs;  // number of member channels
  // Member channels, 0-based channel indexes; the first CHs are the members, -1 empty.
  std::array<int16_t, kZoneMemberCount> CH_Index;
  int16_t CurWorkCH;      // the zone's A channel, 0-based channel index
  int16_t CurWorkCH_Sub;  // the zone's B channel
  uint8_t Spare[10];
  char ZoneName[16];
  uint8_t Reserve1[11];
  uint8_t Reserve2[64];
};

// The scan settings of a scan list (11 bytes in a file).
struct ScanSetData {
  uint8_t Scn_Mode;
  uint8_t Scn_PriorityCh;
  // Priority channels: 0 none, 1 the fixed choice, n >= 2 channel index n - 2.
  int16_t Scn_PriorityCH1;
  int16_t Scn_PriorityCH2;
  uint8_t Scn_RevertCh;
  uint8_t Scn_LookBackTimeA;  // the four times in 0.1 s
  uint8_t Scn_LookBackTimeB;
  uint8_t Scn_DropoutDelay;
  uint8_t Scn_DwellTime;
};

// One scan list.
struct ScanData {
  int16_t ID;
  int16_t Valid;
  char Name[16];
  char NameEnd[1];
  ScanSetData ScanSet;
  int16_t CHs;                                       // number of members
  std::array<int16_t, kScanMemberCount> Zone_Index;  // zone of each member, 0-based; -1 none
  std::array<int16_t, kScanMemberCount> CH_Index;    // member channels, 0-based; -1 empty
  uint8_t Reserve[64];
};

// One analogue address-book entry.
struct CBData {
  int16_t ID;
  int16_t Valid;
  char CallID[14];  // the DTMF number
  int16_t Num;      // characters of CallID in use
  char CBName[15];
  char CBNameEnd[1];
  uint8_t Reserve[16];
};

// One digital contact, in Contacts (10000) and in the DMR ID list RX_Contacts (160000).
struct ContactData {
  int32_t ID;
  int16_t Valid;
  int16_t Call_Type;  // 0 private call, 1 group call, 2 all call
  char Name[16];
  char NameEnd[2];
  char City[15];
  char CityEnd[1];
  int32_t Code;  // DMR ID
  int16_t Ring;
  char CallSign[8];
  char CallSignEnd[1];
  char Prov[16];  // state
  char ProvEnd[1];
  char Country[16];
  char CountryEnd[1];
  char Remarks[16];
  char RemarksEnd[1];
  uint8_t MyFriend;
  uint8_t Reserve[63];
};

// One receive group list.
struct GCallData {
  int16_t ID;
  int16_t Valid;
  char G_Name[35];
  int16_t G_Count;  // number of members
  // Member contacts, 0-based indexes into Contacts; -1 empty.
  std::array<int32_t, kGroupMemberCount> ContactID;
};

// One text message (four tables, list kinds 9 to 12).
struct PreSMSData {
  int16_t ID;
  int16_t Valid;
  int16_t Spare1;
  int16_t MsgType;    // message status
  int16_t NextIndex;  // next message of a chain read from the radio
  int16_t SlotIndex;  // 0-based slot number (kind 12)
  uint8_t Spare2[16];
  int16_t MsgState;  // send type
  int32_t MsgCode;   // number shown in the first grid column
  uint8_t Spare3[16];
  char Context[200];  // message text
  uint8_t Reserve[56];
};

// One FM broadcast channel (channels 1 to 100, then the FM VFO).
struct FMData {
  int16_t ID;
  int16_t Valid;
  int16_t Scan;  // in the FM scan when 1
  double RxFre;  // MHz
  uint8_t Reserve[16];
};

// One encryption key (no ID or Valid). 0xFFFF = empty.
struct EMGCodeData {
  int32_t Code_N;  // the normal key, a 16-bit value
  int32_t Code_E;  // the enhanced key value, a 16-bit value
};

// One 2-tone decode entry. Its ID counts from 0, unlike every other list.
struct Tone2DecodeData {
  int16_t ID;  // 0-based slot number 0 to 15
  int16_t Valid;
  double FirstTone;  // Hz
  double SecondTone;
  uint8_t Decode_ACK;
  char ToneShow[16];
  uint8_t Reserve[16];
};

// One entry of the spare lists (list kinds 6 to 8).
struct SpareListData {
  int16_t ID;
  int16_t Valid;
  int32_t Code;  // a number shown in the first grid column
  uint8_t Spare[4];
  int16_t Year;
  int16_t Month;
  int16_t Day;
  int16_t Hour;
  int16_t Minute;
  int16_t Second;
  int32_t Duration;  // seconds
  uint8_t Reserve[16];
};

// The information record of one voice recording (46 bytes in a file).
struct RecordingInfo {
  int32_t ID;  // entry number, 1-based
  int16_t Valid;
  int32_t Rec_No;
  int32_t Rec_Bytes;  // size of the audio in bytes
  int32_t Rec_Seconds;
  int16_t Rec_Year;
  int16_t Rec_Month;
  int16_t Rec_Day;
  int16_t Rec_Hour;
  int16_t Rec_Minute;
  int16_t Rec_Dir;  // receive/transmit kind 0 to 2; 2 = no call ID
  int16_t Rec_CallType;
  int32_t Rec_Word36;  // a 16-bit value the radio sends; stored, never shown
  int32_t Rec_CallID;
  uint8_t Rec_Reserve[6];
};
// The data-file Parts call the same record RecordInfoData.
using RecordInfoData = RecordingInfo;

// The audio of one recording. The bytes are held in an implicitly shared
// array, so copying a data set copies them by value at the cost of a
// reference count; this is the one record that is not trivially copyable.
struct RecordingAudio {
  int16_t Loaded;    // 1 when the audio was read from the radio
  QByteArray Audio;  // Rec_Bytes bytes, or empty when nothing was read
};

// Edition B: one DTMF own ID.
struct DTMFOwnIdEntry {
  char Code[3];  // the own ID, decimal digits
  int16_t Valid;
  int16_t UncodeAck;  // decode response, 0 to 2
  char Name[16];
};

// Edition B: one 5-tone own ID.
struct Tone5OwnIdEntry {
  char Code[7];  // the own ID, decimal digits
  int16_t Valid;
  int16_t ToneSet;   // 5-tone standard (0 = ZVEI1)
  int16_t ToneLong;  // tone length, ms
  int16_t UncodeAck;
  char Name[16];
};

static_assert(std::is_trivially_copyable_v<CHData>);
static_assert(std::is_trivially_copyable_v<PCData>);
static_assert(std::is_trivially_copyable_v<ZoneData>);
static_assert(std::is_trivially_copyable_v<ScanSetData>);
static_assert(std::is_trivially_copyable_v<ScanData>);
static_assert(std::is_trivially_copyable_v<CBData>);
static_assert(std::is_trivially_copyable_v<ContactData>);
static_assert(std::is_trivially_copyable_v<GCallData>);
static_assert(std::is_trivially_copyable_v<PreSMSData>);
static_assert(std::is_trivially_copyable_v<FMData>);
static_assert(std::is_trivially_copyable_v<EMGCodeData>);
static_assert(std::is_trivially_copyable_v<Tone2DecodeData>);
static_assert(std::is_trivially_copyable_v<SpareListData>);
static_assert(std::is_trivially_copyable_v<RecordingInfo>);
static_assert(std::is_trivially_copyable_v<DTMFOwnIdEntry>);
static_assert(std::is_trivially_copyable_v<Tone5OwnIdEntry>);
// The stored layouts are described by field offsets taken with offsetof.
static_assert(std::is_standard_layout_v<CHData>);

}  // namespace model
