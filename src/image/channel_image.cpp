/*
 * Converts channel records between the working set and their 64-byte form in the CommData image.
 * One table of steps drives both directions: encoding and decoding walk the same rows, so a
 * field's place is stated once. The list functions walk the channel numbers, pair each record with
 * its bit in the channel bitmap, and convert single records through EncodeChannel and
 * DecodeChannel. Those two go through Seams(), as do the list functions' public entry points,
 * while the EditionA functions do the work with the table here. Reading needs State().readOk and
 * replaces the channels of the working set.
 */
#include "image/channel_image.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "image/channel_layout.h"
#include "image/comm_data.h"
#include "image/converter_hooks.h"
#include "image/converter_support.h"
#include "image/field_codec.h"
#include "image/seams.h"
#include "model/data_set.h"
#include "model/list_init.h"
#include "model/unique_names.h"
#include "platform/numbers.h"

namespace image {

namespace {

using model::CHData;

// A whole byte is a packed step with a single field, so it needs no step kind of its own and gets
// the range check of PutByte.
constexpr ChannelStep Byte(uint8_t offset, size_t member, const char* name, const char* trace) {
  return {Step::kPacked, offset, trace, 0, {I16(member, name)}, 1};
}
// The member offset sits in the step itself and the field list stays empty. The name goes along
// because DecodeStep builds its field from both.
constexpr ChannelStep Word(uint8_t offset, size_t member, const char* name, const char* trace) {
  return {Step::kWord, offset, trace, static_cast<uint16_t>(member), {}, 0, name};
}

// The 64-byte channel record, in the order a read traces it.
// clang-format off
constexpr std::array<ChannelStep, 26> kChannelLayout = {{
    {Step::kFrequency, 0, "tempCHData.RX_Fre OK", offsetof(CHData, RX_Fre), {}, 0, "RX_Fre"},
    {Step::kFrequency, 4, "tempCHData.Offset_Fre OK", offsetof(CHData, Offset_Fre), {}, 0,
     "Offset_Fre"},
    {Step::kPacked, 8, "tempCHData Byte8 OK", 0,
     {I16(CHANNEL_FIELD(Type), 0, 2), I16(CHANNEL_FIELD(Power), 2, 2),
      I16(CHANNEL_FIELD(WN), 4, 2), I16(CHANNEL_FIELD(Dup), 6, 2)}, 4},
    {Step::kPacked, 9, "tempCHData Byte9 OK", 0,
     {I16(CHANNEL_FIELD(Dec_Type), 0, 2), I16(CHANNEL_FIELD(Enc_Type), 2, 2),
      I16(CHANNEL_FIELD(Invert), 4, 1), I16(CHANNEL_FIELD(OVIE), 5, 1),
      I16(CHANNEL_FIELD(OacsuSet), 6, 1), I16(CHANNEL_FIELD(TalkAround), 7, 1)}, 6},
    Byte(10, CHANNEL_FIELD(Enc_CTCSS), "tempCHData.Enc_CTCSS OK"),
    Byte(11, CHANNEL_FIELD(Dec_CTCSS), "tempCHData.Dec_CTCSS OK"),
    Word(12, CHANNEL_FIELD(Enc_DCS), "tempCHData.Enc_DCS OK"),
    Word(14, CHANNEL_FIELD(Dec_DCS), "tempCHData.Dec_DCS OK"),
    Word(16, CHANNEL_FIELD(Define_CTCSS), "tempCHData.Define_CTCSS OK"),
    {Step::kDecodeGroup, 18, "tempCHData.R2ToneDecGroup OK", 0, {}, 0, "R2ToneDecGroup"},
    {Step::kCallId, 20, "tempCHData.Call_ID_Index OK", 0, {}, 0, "Call_ID"},
    Byte(24, CHANNEL_FIELD(Own_ID), "tempCHData.Own_ID OK"),
    {Step::kPacked, 25, "tempCHData.Ptt_ID,SQLCON OK", 0,
     {I16(CHANNEL_FIELD(Ptt_ID), 0, 4), I16(CHANNEL_FIELD(SQLCON), 4, 4)}, 2},
    {Step::kPacked, 26, "tempCHData.RepLock,RPGA OK", 0,
     {I16(CHANNEL_FIELD(RepLock), 0, 4), I16(CHANNEL_FIELD(RPGA), 4, 4)}, 2},
    Byte(27, CHANNEL_FIELD(ScanList), "tempCHData.ScanList OK"),
    {Step::kRxGroup, 28, "tempCHData.GroupID OK", 0, {}, 0, "GroupID"},
    Byte(29, CHANNEL_FIELD(RPGRCODE_2T), "tempCHData.RPGRCODE_2T OK"),
    Byte(30, CHANNEL_FIELD(RPGRCODE_5T), "tempCHData.RPGRCODE_5T OK"),
    Byte(31, CHANNEL_FIELD(DTMFCode), "tempCHData.DTMFCode OK"),
    Byte(32, CHANNEL_FIELD(CC), "tempCHData.CC OK"),
    {Step::kPacked, 33, "tempCHData Byte33 OK", 0,
     {I16(CHANNEL_FIELD(Slot), 0, 1), I16(CHANNEL_FIELD(TDMA), 2, 2),
      I16(CHANNEL_FIELD(TRUNK), 4, 1), I16(CHANNEL_FIELD(BS_Mode), 5, 1),
      I16(CHANNEL_FIELD(EMG_Kind), 6, 1), I16(CHANNEL_FIELD(Alone), 7, 1)}, 6},
    Byte(34, CHANNEL_FIELD(EMG_Key), "tempCHData.EMG_Key OK"),
    {Step::kName, kChannelNameOffset, "tempCHData.Name OK", 0, {}, 0, "Name"},
    {Step::kPacked, 52, nullptr, 0,
     {U8(CHANNEL_FIELD(link_measure), 0, 1), U8(CHANNEL_FIELD(simplex), 1, 1)}, 2},
    {Step::kPacked, 53, nullptr, 0, {U8(CHANNEL_FIELD(DigiAprsUpDate), 0, 1)}, 1},
    {Step::kPacked, 54, nullptr, 0, {U8(CHANNEL_FIELD(DigiAprsUpNum), 0, 3)}, 1},
}};
// clang-format on

constexpr int32_t kNameSize = 16;
// Counted from the start of the record, not from the start of the name.
constexpr int32_t kNameEnd = 51;

// The field is built without a name, since reading a value uses just its offset and width.
int16_t WordMember(const CHData& record, uint16_t member) {
  return static_cast<int16_t>(ChannelFieldValue(record, I16(member, nullptr)));
}

// A refused value leaves the image byte as it was.
bool PutByte(int32_t address, int32_t value) {
  if (value < 0 || value > 255) return false;
  CommData()[address] = static_cast<uint8_t>(value);
  return true;
}

// Writes one step at `at`, the image address of the step itself (record address plus step offset).
// False means that a value has no form in the image.
bool EncodeStep(const CHData& record, const ChannelStep& s, int32_t at) {
  switch (s.step) {
    case Step::kFrequency:
      // The image counts in units of 0.00001 MHz: 145.5 becomes 14550000. Rounding matters because
      // the product of a binary fraction can land just below the whole number, and cutting it off
      // would lose one unit.
      return PutPackedDecimal(
          CommData() + at, platform::RoundHalfEven(FrequencyMember(record, s.member) * 100000), 4);
    case Step::kPacked: {
      // Each field times its bit weight: a field wider than its bits spills
      // into the next field, and only a sum beyond one byte is refused.
      int32_t sum = 0;
      // For byte 8, Type 1, Power 2, WN 1 and Dup 0 give 1 + 2*4 + 1*16 + 0 = 25.
      for (int i = 0; i < s.fieldCount; ++i)
        sum += ChannelFieldValue(record, s.fields[i]) * (1 << s.fields[i].shift);
      return PutByte(at, sum);
    }
    case Step::kWord: {
      const int16_t v = WordMember(record, s.member);
      // Matches the reader, which refuses a high byte of 128 or more: both directions accept 0 to
      // 32767.
      if (v < 0) return false;
      WriteLE16(at, static_cast<uint16_t>(v));
      return true;
    }
    case Step::kDecodeGroup:
      // The record counts from 1 and the image from 0: 1 is written as 0, 5 as 4. Zero and
      // negative values are written as 0 too, so the image does not tell them from 1. A value
      // above 256 is refused.
      return PutByte(at, record.R2ToneDecGroup > 0 ? record.R2ToneDecGroup - 1 : 0);
    case Step::kCallId:
      // A negative id is written as its unsigned bit pattern, with a top byte of 128 or more,
      // which DecodeStep reads back as no id.
      WriteLE32(at, static_cast<uint32_t>(record.Call_ID));
      return true;
    case Step::kRxGroup:
      CommData()[at] = IndexToByte(record.GroupID, 255);
      return true;
    case Step::kName:
      PutTextBytes(CommData() + at, FieldBytes(record.Name), kNameSize, true);
      // `at` points at the name, so the step's offset is taken off again to reach the start of the
      // record.
      CommData()[at - s.offset + kNameEnd] = 0;
      return true;
  }
  return false;
}

// Reads one step into the record. Fields of earlier steps are already changed when a later one
// fails, so a caller that must not keep half a record decodes into a copy.
ChannelDecode DecodeStep(CHData& record, const ChannelStep& s, int32_t at) {
  switch (s.step) {
    case Step::kFrequency: {
      const std::optional<int32_t> units = PackedDecimalValue(CommData() + at, 4);
      if (!units) return ChannelDecode::kNotDecimal;
      SetFrequencyMember(record, s.member, *units / 100000.0);
      break;
    }
    case Step::kPacked: {
      const uint8_t b = ImageByte(at);
      for (int i = 0; i < s.fieldCount; ++i) {
        const BitField& f = s.fields[i];
        // The inverse of the weighted sum: 25 in byte 8 gives Type 25 & 3 = 1, Power (25 >> 2) & 3
        // = 2, WN (25 >> 4) & 3 = 1 and Dup 0.
        SetChannelFieldValue(record, f, (b >> f.shift) & ((1 << f.bits) - 1));
      }
      break;
    }
    case Step::kWord: {
      // A signed 16-bit value: a high byte of 128 or more does not fit.
      if (ImageByte(at + 1) >= 128) return ChannelDecode::kBadValue;
      SetChannelFieldValue(record, I16(s.member, s.name), ReadLE16(at));
      break;
    }
    case Step::kDecodeGroup:
      record.R2ToneDecGroup = static_cast<int16_t>(ByteToIndex(ImageByte(at), 15));
      break;
    case Step::kCallId:
      // The id is little-endian, so this is its top byte. From 0x7F up, as in four bytes of 0xFF,
      // the record gets id 0 and -1 as its pending contact. Below that the value fits a positive
      // int32, and PendingContact takes the same number as Call_ID.
      if (ImageByte(at + 3) >= 0x7F) {
        record.Call_ID = 0;
        record.PendingContact = -1;
        record.Spare2 = -1;
      } else {
        record.Call_ID = static_cast<int32_t>(ReadLE32(at));
        record.PendingContact = record.Call_ID;
      }
      break;
    case Step::kRxGroup:
      record.GroupID = static_cast<int16_t>(ByteToIndex(ImageByte(at), 249));
      break;
    case Step::kName:
      ReadTextField(CommData() + at, kNameSize, record.Name);
      break;
  }
  return ChannelDecode::kDecoded;
}

QString Number(int32_t n) { return QString::number(n); }

}  // namespace

// `member` is a byte offset into CHData. A wide field is a signed 16-bit value, so -1 comes back
// as -1; a narrow one is an unsigned byte. The copy through memcpy avoids reading an int16_t
// through a pointer of another type.
int32_t ChannelFieldValue(const CHData& record, const BitField& f) {
  const auto* p = reinterpret_cast<const uint8_t*>(&record) + f.member;
  if (!f.wide) return *p;
  int16_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// The value is cut to the field's width without a check, so range checks belong before this call.
void SetChannelFieldValue(CHData& record, const BitField& f, int32_t value) {
  auto* p = reinterpret_cast<uint8_t*>(&record) + f.member;
  if (!f.wide) {
    *p = static_cast<uint8_t>(value);
    return;
  }
  const auto v = static_cast<int16_t>(value);
  std::memcpy(p, &v, sizeof v);
}

// The offset must be that of a double in CHData; nothing here checks it, and a wrong one
// overwrites neighbouring fields.
void SetFrequencyMember(CHData& record, uint16_t member, double mhz) {
  std::memcpy(reinterpret_cast<uint8_t*>(&record) + member, &mhz, sizeof mhz);
}
double FrequencyMember(const CHData& record, uint16_t member) {
  double v;
  std::memcpy(&v, reinterpret_cast<const uint8_t*>(&record) + member, sizeof v);
  return v;
}

// Stops at the first refused step. The bytes of the steps before it are already in the image, so
// after false the record there is incomplete.
bool EncodeChannelSteps(std::span<const ChannelStep> layout, const CHData& record,
                        int32_t address) {
  for (const ChannelStep& s : layout)
    if (!EncodeStep(record, s, address + s.offset)) return false;
  return true;
}

// A step is traced after it succeeded, so the log of a failed record ends with the last good step.
// Rows without a trace text, the last three of the table here, are decoded silently.
ChannelDecode DecodeChannelSteps(std::span<const ChannelStep> layout, CHData& record,
                                 int32_t address, const TraceLog& trace) {
  trace.Line(QStringLiteral("Init tempCHData"));
  for (const ChannelStep& s : layout) {
    const ChannelDecode result = DecodeStep(record, s, address + s.offset);
    if (result != ChannelDecode::kDecoded) return result;
    if (s.trace && trace.On()) trace.Line(QLatin1String(s.trace));
  }
  trace.Line(QStringLiteral("Return tempCHData"));
  return ChannelDecode::kDecoded;
}

// The span points at a constant with static lifetime and may be kept.
std::span<const ChannelStep> ChannelLayoutEditionA() { return kChannelLayout; }

bool EncodeChannelEditionA(const CHData& record, int32_t address) {
  return EncodeChannelSteps(kChannelLayout, record, address);
}
ChannelDecode DecodeChannelEditionA(CHData& record, int32_t address, const TraceLog& trace) {
  return DecodeChannelSteps(kChannelLayout, record, address, trace);
}

// The list functions below call this pair rather than the EditionA pair, so the record format can
// be exchanged in Seams() while their loops stay the same.
bool EncodeChannel(const CHData& record, int32_t address) {
  return Seams().EncodeChannel(record, address);
}
ChannelDecode DecodeChannel(CHData& record, int32_t address, const TraceLog& trace) {
  return Seams().DecodeChannel(record, address, trace);
}

bool SetCommDataByChannel() { return Seams().SetCommDataByChannel(); }
bool GetFreFromCommData() { return Seams().GetFreFromCommData(); }

// Writes the channels in use and sets their bitmap bits. It clears no bits and leaves the bytes of
// unused channels alone, so the bitmap must be cleared beforehand if it may hold old bits. The
// first channel that cannot be encoded ends the whole write, with the earlier ones already in the
// image.
bool SetCommDataByChannelEditionA() {
  const bool mark = IsCategoryToMark(kEpmChannels);
  // The bitmap is marked before the loop, so it counts as written even when no channel is in use.
  if (mark) MarkWrittenBlocks(kChannelBitmap, kChannelBitmapSize);
  const auto& channels = model::Working().Channels;
  const auto addTexts = ConverterHooksTable().AddEpmChannelTexts;
  for (int32_t n = 0; n < kChannelRecordCount; ++n) {
    const CHData& record = channels[n];
    if (record.Valid <= 0) continue;
    const int32_t address = ChannelAddress(n);
    SetBitmapBit(kChannelBitmap, n);
    if (!EncodeChannel(record, address)) {
      ReportWriterFailure("SetCommDataByChannel");
      return false;
    }
    if (!mark) continue;
    MarkWrittenBlocks(address, kChannelSize);
    // The hook is optional and is reached only while blocks are being marked; its refusal fails
    // the write like a bad field does.
    if (addTexts && !addTexts(record)) {
      ReportWriterFailure("SetCommDataByChannel");
      return false;
    }
  }
  return true;
}

bool GetFreFromCommDataEditionA() {
  // Checked before the clearing below, so a failed read leaves the present channels untouched.
  if (!State().readOk) return false;
  const TraceLog trace;
  model::ClearChannels();
  trace.Line(QStringLiteral("ClearCH OK"));
  // Channels read without a name get default names one after another.
  const model::UniqueNameBatch names(model::kListChannels);
  auto& channels = model::Working().Channels;
  for (int32_t n = 0; n < kChannelRecordCount; ++n) {
    const int32_t address = ChannelAddress(n);
    const bool bit = BitmapBit(kChannelBitmap, n);
    // Records from kChannelCount up are VFOs. They count as valid whatever their bitmap bit says.
    const bool vfo = n >= kChannelCount;
    // All work is done on a copy that is stored at the end of the loop body. A channel skipped on
    // the way keeps its cleared state, including its ID and Valid.
    CHData record = channels[n];
    record.ID = static_cast<int16_t>(n + 1);
    record.Valid = bit ? 1 : 0;
    if (vfo) record.Valid = 1;
    if (trace.On()) {
      // The numbers are the channel, its bitmap byte twice, and its block of 128 with the place in
      // it: channel 130 is traced as 130,16,16,1,2.
      trace.Line(QStringLiteral("Get ChannelDadas%1,%2,%2,%3,%4")
                     .arg(Number(n), Number(n / 8), Number(n / 128), Number(n % 128)));
      trace.Line(QStringLiteral("tempCHData.ID ") + Number(n + 1));
      trace.Line(QStringLiteral("tempCHData.Valid") + Number(bit ? 1 : 0));
    }
    if (record.Valid != 1) continue;

    trace.Line(QStringLiteral("Start GetFreFromCommData Detail"));
    // Decoding overwrites the name, so it is saved first for the VFO case below.
    char keptName[sizeof record.Name];
    std::memcpy(keptName, record.Name, sizeof keptName);
    const ChannelDecode result = DecodeChannel(record, address, trace);
    // A bad value ends the whole read, and the channels stored so far stay in the working set. A
    // frequency that is not decimal costs just its own channel.
    if (result == ChannelDecode::kBadValue) {
      ReportReaderFailure(QStringLiteral("GetFreFromCommData_Error:") + Number(n) +
                          QStringLiteral("---") + AreaDump(address, kChannelSize));
      return false;
    }
    if (result == ChannelDecode::kNotDecimal) continue;  // stays as cleared
    trace.Line(QStringLiteral("GetFreFromCommData Detail OK"));

    if (vfo) {
      // A VFO keeps the name it had; the image's name bytes are not used.
      std::memcpy(record.Name, keptName, sizeof keptName);
      trace.Line(QStringLiteral("VFO Name"));
    } else {
      const QString cut = SettleReadName(record.Name, &model::DefaultChannelName, n);
      if (trace.On()) {
        trace.Line(QStringLiteral("Valid tempCHData.Name,") + cut);
        trace.Line(QStringLiteral("Valid tempCHData.Name OK,") + platform::FixedText(record.Name));
      }
    }
    channels[n] = record;
    if (trace.On()) trace.Line(QStringLiteral("ChannelDadas:") + Number(n) + QStringLiteral(" OK"));
  }
  return true;
}

}  // namespace image
