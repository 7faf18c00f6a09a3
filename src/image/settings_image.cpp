/*
 * Moves the settings between the working records and the image bytes, using tables that pair a
 * block offset with a record field, and small loops for what does not fit a table. A write goes
 * through the settings block, the prompt tones, the power-on and GPS texts and the APRS block in
 * that order; a read takes the same order, and the first failure ends either. The public entry
 * points go through the seams to an edition's procedure, which hands its block form to the shared
 * converters.
 */
#include "image/settings_image.h"

#include "image/comm_data.h"
#include "image/field_codec.h"
#include "image/seams.h"
#include "model/data_set.h"

namespace image {

namespace {

using model::APRSData;
using model::OptionData;
using model::PowerOnChannel;

// Each macro ties a record key to the struct that holds the member, so a row's offset and stored
// type follow the struct at compile time. A key paired with the wrong struct would still compile,
// and the row would then reach other bytes.
#define OPT(m) IMAGE_FIELD(Option, OptionData, m)
#define PWR(m) IMAGE_FIELD(PowerOn, PowerOnChannel, m)
#define APRS(m) IMAGE_FIELD(Aprs, APRSData, m)

// These frequencies are elements of an array with a base of its own, so the offset counts from its
// first element: index 3 gives byte 24.
constexpr Field AutoRepFreqField(int i) {
  return Field{Rec::AutoRepFreq, FieldType::F64, static_cast<uint16_t>(i * sizeof(double)),
               "AutoRepFreq"};
}

// An offset without a row, such as 0x34, is left as it is in the image by a write, while a ZeroRow
// clears its byte. A Freq row takes four bytes, so the next row starts 4 further on. The rows that
// share 0xB5 must stay together and in rising bit order, because the engine adds them up as it
// goes and takes a flag's width from the row after it. With Knob_Lock, Keyboard_Lock and
// ForcedLock at 1 and SideKey_Lock at 0 the byte is 1 + 2 + 16 = 19.
constexpr Row kOptionRows[] = {
    ByteRow(0x00, OPT(Beep)),
    ByteRow(0x01, OPT(DSP)),
    ByteRow(0x02, OPT(KeyLock)),
    ByteRow(0x03, OPT(AutoPowerOff)),
    ByteRow(0x04, OPT(TOT)),
    ByteRow(0x05, OPT(Language)),
    ByteRow(0x06, OPT(StartDspSet)),
    ByteRow(0x07, OPT(Password)),
    ByteRow(0x08, OPT(Step)),
    ByteRow(0x09, OPT(SQL1)),
    ByteRow(0x0A, OPT(SQL2)),
    ByteRow(0x0B, OPT(PowerSave)),
    ByteRow(0x0C, OPT(VOX)),
    ByteRow(0x0D, OPT(VOX_Delay)),
    ByteRow(0x0E, OPT(ScanType)),
    ByteRow(0x0F, OPT(MicLevel)),
    ByteRow(0x10, OPT(PF1_S)),
    ByteRow(0x11, OPT(PF2_S)),
    ByteRow(0x12, OPT(PF3_S)),
    ByteRow(0x13, OPT(P1_S)),
    ByteRow(0x14, OPT(P2_S)),
    ByteRow(0x15, OPT(RMV1)),
    ByteRow(0x16, OPT(RMV2)),
    ByteRow(0x17, OPT(STE_Type)),
    ByteRow(0x18, OPT(STE_Freq)),
    ByteRow(0x19, OPT(GroupTalkHold)),
    ByteRow(0x1A, OPT(PersonTalkHold)),
    ByteRow(0x1B, OPT(PreWave)),
    ByteRow(0x1C, OPT(Preamble)),
    ByteRow(0x1D, OPT(Work_FMCH)),
    ByteRow(0x1E, OPT(FM_VFO)),
    ByteRow(0x1F, OPT(Work_Zone1)),
    ByteRow(0x20, OPT(Work_Zone2)),
    // Sent as 0 whatever FM_En holds; a read takes the radio's byte.
    RuleRow(0x21, OPT(FM_En), Put::Zero, Get::Byte),
    ByteRow(0x22, OPT(Record_En)),
    ByteRow(0x23, IMAGE_FIELD(Dtmf, model::DTMFData, Speed)),
    ByteRow(0x24, OPT(FailAlarm)),
    ByteRow(0x25, OPT(MonType)),
    ByteRow(0x26, OPT(Lightness)),
    ByteRow(0x27, OPT(AutoBKLightTime)),
    ByteRow(0x28, OPT(Gps)),
    RuleRow(0x29, OPT(MsgRing), Put::Mod2, Get::Mask, 1),
    ByteRow(0x2A, OPT(FreqDis)),
    ByteRow(0x2B, OPT(FmMon)),
    ByteRow(0x2C, OPT(MainState)),
    ByteRow(0x2D, OPT(SubMode)),
    ByteRow(0x2E, OPT(TBST)),
    RuleRow(0x2F, OPT(CallRing), Put::Mod2, Get::Mask, 1),
    ByteRow(0x30, OPT(TmZone)),
    ByteRow(0x31, OPT(TalkTips)),
    ByteRow(0x32, OPT(OverVoice)),
    ByteRow(0x33, OPT(VoxHeadset)),
    ByteRow(0x35, OPT(Voice_Note)),
    ByteRow(0x36, OPT(SqOnVoice)),
    ByteRow(0x37, OPT(IdleWait)),
    ByteRow(0x38, OPT(MissCallFilter)),
    RuleRow(0x39, OPT(Boot_Sound), Put::Byte, Get::Mask, 1),
    RuleRow(0x3A, OPT(TalkOverPoint), Put::Byte, Get::Mask, 1),
    RuleRow(0x3B, OPT(MaxVol), Put::Byte, Get::Mask, 15),
    RuleRow(0x3C, OPT(DigiStunKillEn), Put::Byte, Get::Mask, 1),
    ZeroRow(0x3D),
    RuleRow(0x3E, OPT(RemoteMoniEn), Put::Byte, Get::Mask, 1),
    RuleRow(0x3F, OPT(GpsReplyEn), Put::Byte, Get::Mask, 1),
    RuleRow(0x40, OPT(ContactOutSetEn), Put::Byte, Get::Mask, 1),
    ByteRow(0x41, OPT(PF1_L)),
    ByteRow(0x42, OPT(PF2_L)),
    ByteRow(0x43, OPT(PF3_L)),
    ByteRow(0x44, OPT(P1_L)),
    ByteRow(0x45, OPT(P2_L)),
    ByteRow(0x46, OPT(PfLongTime)),
    ByteRow(0x47, OPT(VolNoteEn)),
    ByteRow(0x48, OPT(AutoRepeater)),
    ByteRow(0x49, OPT(DigiMoni)),
    RuleRow(0x4A, OPT(DigiMoniCc), Put::Byte, Get::Mask, 1),
    RuleRow(0x4B, OPT(DigiMoniId), Put::Byte, Get::Mask, 1),
    RuleRow(0x4C, OPT(DigiMoniSlot), Put::Byte, Get::Mask, 1),
    RuleRow(0x4D, OPT(LastCallDis), Put::Byte, Get::Mask, 3),
    ZeroRow(0x4E),
    ByteRow(0x4F, OPT(ManDownWait)),
    ByteRow(0x50, OPT(AnaHoldTime)),
    ByteRow(0x51, OPT(DateDisKind)),
    RuleRow(0x52, OPT(EarMaxVol), Put::Byte, Get::Mask, 15),
    RuleRow(0x53, OPT(GpsTextUsed), Put::Byte, Get::Mask, 1),
    ZeroRow(0x54),
    ZeroRow(0x55),
    ZeroRow(0x56),
    RuleRow(0x57, OPT(EnSoundEffect), Put::Byte, Get::Mask, 1),
    RuleRow(0x58, OPT(VfoScanFreq0), Put::Freq, Get::Freq),
    RuleRow(0x5C, OPT(VfoScanFreq1), Put::Freq, Get::Freq),
    RuleRow(0x60, OPT(VfoScanFreq2), Put::Freq, Get::Freq),
    RuleRow(0x64, OPT(VfoScanFreq3), Put::Freq, Get::Freq),
    RuleRow(0x68, OPT(UhfAutoRep), Put::Index, Get::Index, 255),
    RuleRow(0x69, OPT(VhfAutoRep), Put::Index, Get::Index, 255),
    ZeroRow(0x6A),
    ZeroRow(0x6B),
    ZeroRow(0x6C),
    ZeroRow(0x6D),
    RuleRow(0x6E, OPT(CurTalkPathHold), Put::Byte, Get::Mask, 1),
    RuleRow(0x6F, OPT(PriZoneA), Put::Index, Get::Index, 255),
    RuleRow(0x70, OPT(PriZoneB), Put::Index, Get::Index, 255),
    RuleRow(0x71, OPT(MsgOacsuSet), Put::Byte, Get::Mask, 1),
    // 0x72 to 0xAD: the prompt tones, written by their own loop.
    ByteRow(0xAE, OPT(RecordDelay)),
    ByteRow(0xAF, OPT(CallModeDisKind)),
    RuleRow(0xB0, OPT(CallSignRedDis), Put::Byte, Get::Mask, 1),
    ByteRow(0xB1, OPT(MeasurePeriod)),
    RuleRow(0xB2, OPT(MenuDisWorkContact), Put::Byte, Get::Mask, 1),
    RuleRow(0xB3, OPT(KeyVoiceSet), Put::Byte, Get::Mask, 15),
    RuleRow(0xB4, OPT(DisUnitSet), Put::Byte, Get::Mask, 1),
    // The lock byte: one flag per bit 0, 1, 3 and 4.
    RuleRow(0xB5, OPT(Knob_Lock), Put::Sum, Get::Shift, 0),
    RuleRow(0xB5, OPT(Keyboard_Lock), Put::Sum, Get::Shift, 1),
    RuleRow(0xB5, OPT(SideKey_Lock), Put::Sum, Get::Shift, 3),
    RuleRow(0xB5, OPT(ForcedLock), Put::Sum, Get::Shift, 4),
    RuleRow(0xB6, OPT(TxLastCallDis), Put::Byte, Get::Mask, 1),
    RuleRow(0xB7, OPT(SmsFormat), Put::Byte, Get::Mask, 1),
    RuleRow(0xB8, AutoRepFreqField(0), Put::Freq, Get::Freq),
    RuleRow(0xBC, AutoRepFreqField(1), Put::Freq, Get::Freq),
    RuleRow(0xC0, AutoRepFreqField(2), Put::Freq, Get::Freq),
    RuleRow(0xC4, AutoRepFreqField(3), Put::Freq, Get::Freq),
    ByteRow(0xC8, OPT(AutoRepeaterB)),
    RuleRow(0xC9, OPT(BookOwnId), Put::Byte, Get::Mask, 1),
    RuleRow(0xCA, PWR(StartChUse), Put::Mask, Get::Mask, 1),
    ByteRow(0xCB, PWR(StartZone1)),
    ByteRow(0xCC, PWR(StartZone2)),
    RuleRow(0xCD, PWR(StartCurChan1), Put::Index, Get::Index, 250),
    RuleRow(0xCE, PWR(StartCurChan2), Put::Index, Get::Index, 250),
    RuleRow(0xCF, PWR(LastHeardChanSet), Put::Mask, Get::Mask, 1),
};

// The report channels are 1-based channel numbers up to 4002 (the two VFOs).
constexpr int32_t kReportChannels = 4002;

// A Channel row takes two bytes and has its own form for no channel: a field of 0 is written as
// the word 4002, which reads back as 0, while channel 1 is the word 0 and channel 4002 the word
// 4001. DigiUpId is the one row of the two tables here whose bytes a read can refuse.
constexpr Row kAprsRows[] = {
    ByteRow(0x00, APRS(AprsTxSpace)),
    ByteRow(0x01, APRS(AprsFixTime)),
    ByteRow(0x02, APRS(FixPoinsion)),
    ByteRow(0x03, APRS(LatiDegree)),
    ByteRow(0x04, APRS(LatiMinInt)),
    ByteRow(0x05, APRS(LatiMinMark)),
    ByteRow(0x06, APRS(LatiKind)),
    ByteRow(0x07, APRS(LongtiDegree)),
    ByteRow(0x08, APRS(LongtiMinInt)),
    ByteRow(0x09, APRS(LongtiMinMark)),
    ByteRow(0x0A, APRS(LongtiKind)),
    RuleRow(0x0B, APRS(AprsTxPower), Put::Byte, Get::Mask, 3),
    RuleRow(0x0C, APRS(DigiUpChan0), Put::Channel, Get::Channel, kReportChannels),
    RuleRow(0x0E, APRS(DigiUpChan1), Put::Channel, Get::Channel, kReportChannels),
    RuleRow(0x10, APRS(DigiUpChan2), Put::Channel, Get::Channel, kReportChannels),
    RuleRow(0x12, APRS(DigiUpChan3), Put::Channel, Get::Channel, kReportChannels),
    RuleRow(0x14, APRS(DigiUpChan4), Put::Channel, Get::Channel, kReportChannels),
    RuleRow(0x16, APRS(DigiUpChan5), Put::Channel, Get::Channel, kReportChannels),
    RuleRow(0x18, APRS(DigiUpChan6), Put::Channel, Get::Channel, kReportChannels),
    RuleRow(0x1A, APRS(DigiUpChan7), Put::Channel, Get::Channel, kReportChannels),
    RuleRow(0x1C, APRS(DigiUpId), Put::Bcd8, Get::Bcd8),
    RuleRow(0x20, APRS(DigiUpAttr), Put::Byte, Get::Mask, 3),
    RuleRow(0x21, APRS(DigiAprsSlot), Put::Byte, Get::Mask, 3),
};

#undef OPT
#undef PWR
#undef APRS

// Prompt tones: 16-bit words, frequencies in Hz and times in 10 ms units,
// group S, E and O in turn, each its five frequencies then its five times.
constexpr int32_t kToneTips = kGeneralSettings + 0x72;
// The largest value that a 16-bit word holds.
constexpr int32_t kToneTipMaxFreq = 65535;
// The largest time whose tenth still fits the word: 655359 / 10 is cut to 65535.
constexpr int32_t kToneTipMaxTime = 655359;

// Hands out pointers into the caller's record, so that the writer and the reader share one group
// order and the reader can store through them.
std::array<std::array<model::ToneTipEntry, 5>*, 3> ToneTipGroups(model::ToneTipData& t) {
  return {&t.S, &t.E, &t.O};
}

// A group is tested as a whole before any of its words is written, so a bad entry in the second
// group leaves the first group in the image and the other two untouched.
bool PutToneTips(model::ToneTipData& tips) {
  int32_t address = kToneTips;
  for (auto* group : ToneTipGroups(tips)) {
    for (int j = 0; j < 5; ++j) {
      const model::ToneTipEntry& e = (*group)[j];
      if (e.Freq < 0 || e.Freq > kToneTipMaxFreq || e.Time < 0 || e.Time > kToneTipMaxTime)
        return false;
    }
    for (int j = 0; j < 5; ++j) WriteLE16(address + 2 * j, static_cast<uint16_t>((*group)[j].Freq));
    // The times follow the five frequency words, hence the 10 bytes. The division drops the rest:
    // a time of 255 becomes 25 and reads back as 250.
    for (int j = 0; j < 5; ++j)
      WriteLE16(address + 10 + 2 * j, static_cast<uint16_t>((*group)[j].Time / 10));
    // One group is ten words. Three groups make 60 bytes, which end at 0xAD, just before the
    // RecordDelay row at 0xAE.
    address += 20;
  }
  return true;
}

// Any 16-bit word is a valid value here, so this cannot fail. Times come back as multiples of 10,
// up to 655350.
void GetToneTips(model::ToneTipData& tips) {
  int32_t address = kToneTips;
  for (auto* group : ToneTipGroups(tips)) {
    for (int j = 0; j < 5; ++j) {
      (*group)[j].Freq = ReadLE16(address + 2 * j);
      (*group)[j].Time = ReadLE16(address + 10 + 2 * j) * 10;
    }
    address += 20;
  }
}

// The power-on texts: two lines of 16 bytes (14 characters) and the password.
constexpr int32_t kPowerOnLine1 = kPowerOnTexts;
constexpr int32_t kPowerOnLine2 = kPowerOnTexts + 0x10;
constexpr int32_t kPowerOnPassword = kPowerOnTexts + 0x20;
constexpr int32_t kGpsTextBytes = 33;
// Long enough for each area it is used on: the power-on texts take 16 + 16 + 8 = 40 bytes, the GPS
// text 33 and the APRS rows 34.
constexpr int32_t kMarkedAreaBytes = 48;

// The pointers lead into the given set and hold only while it lives. The keys not filled here stay
// null, so a table used with these bases must not name Tone5 or Tone2.
RecordBases Bases(model::DataSet& set) {
  RecordBases bases{};
  bases[static_cast<size_t>(Rec::Option)] = RecordBase(set.Header.Option);
  bases[static_cast<size_t>(Rec::PowerOn)] = RecordBase(set.PowerOn);
  bases[static_cast<size_t>(Rec::Dtmf)] = RecordBase(set.Header.DTMF);
  bases[static_cast<size_t>(Rec::Aprs)] = RecordBase(set.APRS);
  bases[static_cast<size_t>(Rec::AutoRepFreq)] = RecordBase(set.AutoRepFreq);
  return bases;
}

bool WriteOptionAreas(model::DataSet& set, const SettingsBlockForm& form) {
  RecordBases bases = Bases(set);
  OptionData o = set.Header.Option;
  // Only the option rows move to the copy; the other records are still read from the set. The copy
  // has to live until the last PutRows call of this function, since the bases keep pointing at it.
  bases[static_cast<size_t>(Rec::Option)] = RecordBase(o);
  if (!PutRows(form.rows, kGeneralSettings, bases) || !PutToneTips(set.ToneTip)) return false;
  // Each text gets its full area, filled up with zeros. A character that is not a single byte in
  // the ANSI code page fails the write, with the settings block and the tones already in the
  // image.
  if (!PutSingleByteText(kPowerOnLine1, o.Start_Char, 16) ||
      !PutSingleByteText(kPowerOnLine2, o.Start_Char2, 16) ||
      !PutSingleByteText(kPowerOnPassword, o.Password_Char, 8) ||
      !PutSingleByteText(kGpsText, set.GpsExampleText, kGpsTextBytes))
    return false;
  // Marking waits until the first areas are complete, so a failure above leaves none of them
  // marked by this call.
  const bool mark = IsCategoryToMark(kEpmGeneralSettings);
  if (mark) {
    MarkWrittenBlocks(kGeneralSettings, form.size);
    MarkWrittenBlocks(kPowerOnTexts, kMarkedAreaBytes);
    MarkWrittenBlocks(kGpsText, kMarkedAreaBytes);
  }
  // The APRS block comes last and is marked separately. A value refused here leaves the other
  // areas both written and marked.
  if (!PutRows(kAprsRows, kAprsSettings, bases)) return false;
  if (mark) MarkWrittenBlocks(kAprsSettings, kMarkedAreaBytes);
  return true;
}

// Stores straight into the records; a failure leaves what was stored before it.
bool ReadOptionAreas(model::DataSet& set, std::span<const Row> blockRows) {
  // The bases point at the working records themselves, unlike those of the writer.
  const RecordBases bases = Bases(set);
  OptionData& o = set.Header.Option;
  if (!GetRows(blockRows, kGeneralSettings, bases)) return false;
  GetToneTips(set.ToneTip);
  // The last 2 of the 16 bytes are not read. Without an end mark the field holds the characters
  // and then blanks alone.
  GetImageText(o.Start_Char, kPowerOnLine1, 14, EndMark::Never);
  GetImageText(o.Start_Char2, kPowerOnLine2, 14, EndMark::Never);
  // The end mark comes after the up to 8 characters read, so it survives only where the field is
  // wider than the text; StoreField cuts the rest.
  GetImageText(o.Password_Char, kPowerOnPassword, 8, EndMark::Always);
  GetImageText(set.GpsExampleText, kGpsText, 32, EndMark::Always);
  return GetRows(kAprsRows, kAprsSettings, bases);
}

}  // namespace

// The spans view constant tables that last as long as the program, so callers may keep them.
std::span<const Row> OptionRows() { return kOptionRows; }
std::span<const Row> AprsRows() { return kAprsRows; }

bool SetCommDataByOptionWith(const SettingsBlockForm& form) {
  if (WriteOptionAreas(model::Working(), form)) return true;
  // The name carries no edition, so the message is the same whichever form was written.
  ReportWriterFailure("SetCommDataByOption");
  return false;
}

bool GetOptionFromCommDataWith(const SettingsBlockForm& form) {
  // While the flag is clear this returns false without a message and without touching the records.
  if (!State().readOk) return false;
  model::DataSet& set = model::Working();
  if (ReadOptionAreas(set, form.rows)) return true;
  // The dump covers the settings block over the length of the form, and the position stays empty.
  ReportReaderFailure(ReaderFailureText(QStringLiteral("GetOptionFromCommData"), QString(),
                                        {{kGeneralSettings, form.size}}));
  return false;
}

// The table and the length belong together: the rows decide what is written, the length what is
// marked.
bool SetCommDataByOptionEditionA() {
  return SetCommDataByOptionWith({kOptionRows, kGeneralSettingsSize});
}

bool GetOptionFromCommDataEditionA() {
  return GetOptionFromCommDataWith({kOptionRows, kGeneralSettingsSize});
}

bool SetCommDataByOption() { return Seams().SetCommDataByOption(); }
bool GetOptionFromCommData() { return Seams().GetOptionFromCommData(); }

}  // namespace image
