/*
 * Builds the row table that maps edition B's general settings to their offsets in the block, and
 * runs the shared settings engine over it in both directions. The rows before kOwnTail come from
 * edition A's table and the rest from kTailRows. One table serves writing and reading, so a
 * changed row affects both, and its Put and Get rules have to agree on the bytes they use.
 */
#include "editionb/settings_image_b.h"

#include <vector>

#include "editionb/memory_map_b.h"
#include "image/settings_image.h"
#include "model/settings_records.h"

namespace editionb {

namespace {

using image::Get;
using image::Put;
using image::Row;
using image::RuleRow;
using model::OptionData;
using model::PowerOnChannel;

// The tail mixes fields of two records, the options and the power-on settings; these short forms
// say which one a row belongs to. They are undefined after the table to keep such short names out
// of the code below.
#define OPT(m) IMAGE_FIELD(Option, OptionData, m)
#define PWR(m) IMAGE_FIELD(PowerOn, PowerOnChannel, m)

// The first offset at which edition B's block parts from edition A's.
constexpr int16_t kOwnTail = 0xB1;

// Addresses element i of an array of doubles by its byte offset, so with 8-byte doubles element 2
// lies at 16. In the image the same four values stand only 4 bytes apart, from 0xBC to 0xC8.
constexpr image::Field AutoRepFreqField(int i) {
  return image::Field{image::Rec::AutoRepFreq, image::FieldType::F64,
                      static_cast<uint16_t>(i * sizeof(double)), "AutoRepFreq"};
}

// 0xBB and 0xD5 to 0xDF are neither written nor read.
constexpr Row kTailRows[] = {
    RuleRow(0xB1, OPT(SimpRepter), Put::Byte, Get::Mask, 1),
    RuleRow(0xB2, OPT(MeasurePeriod), Put::Byte, Get::Byte),
    RuleRow(0xB3, OPT(SimpRepterVoiceEn), Put::Byte, Get::Byte),
    RuleRow(0xB4, OPT(MenuDisWorkContact), Put::Byte, Get::Byte),
    RuleRow(0xB5, OPT(KeyVoiceSet), Put::Byte, Get::Mask, 0x0F),
    RuleRow(0xB6, OPT(LockBits), Put::Byte, Get::Byte),
    RuleRow(0xB7, OPT(SimpRepterSlot), Put::Byte, Get::Mask, 3),
    RuleRow(0xB8, OPT(TxLastCallDis), Put::Byte, Get::Mask, 1),
    RuleRow(0xB9, OPT(SmsFormat), Put::Byte, Get::Mask, 1),
    RuleRow(0xBA, OPT(DisUnitSet), Put::Byte, Get::Mask, 1),
    RuleRow(0xBC, AutoRepFreqField(0), Put::Freq, Get::Freq),
    RuleRow(0xC0, AutoRepFreqField(1), Put::Freq, Get::Freq),
    RuleRow(0xC4, AutoRepFreqField(2), Put::Freq, Get::Freq),
    RuleRow(0xC8, AutoRepFreqField(3), Put::Freq, Get::Freq),
    RuleRow(0xCC, OPT(AutoRepeaterB), Put::Byte, Get::Byte),
    RuleRow(0xCD, PWR(BookOwnId), Put::Mask, Get::Mask, 1),
    RuleRow(0xCE, PWR(StartChUse), Put::Mask, Get::Mask, 1),
    RuleRow(0xCF, PWR(StartZone1), Put::Byte, Get::Byte),
    RuleRow(0xD0, PWR(StartZone2), Put::Byte, Get::Byte),
    RuleRow(0xD1, PWR(StartCurChan1), Put::Index, Get::Index, 250),
    RuleRow(0xD2, PWR(StartCurChan2), Put::Index, Get::Index, 250),
    RuleRow(0xD3, PWR(LastHeardChanSet), Put::Mask, Get::Mask, 1),
    RuleRow(0xD4, PWR(RxBKLightDelay), Put::Byte, Get::Byte),
};

#undef OPT
#undef PWR

std::vector<Row> MakeRows() {
  std::vector<Row> rows;
  // Rows are chosen by offset, not by position, so the order of edition A's table does not matter.
  // A row at 0xB0 is kept and one at 0xB1 is left out; otherwise edition A's tail and edition B's
  // would both claim the same bytes.
  for (const Row& row : image::OptionRows())
    if (row.offset < kOwnTail) rows.push_back(row);
  rows.insert(rows.end(), std::begin(kTailRows), std::end(kTailRows));
  return rows;
}

// Pairs the rows with the block's size, so both converters work from the same form.
image::SettingsBlockForm FormB() { return {OptionRowsB(), kGeneralSettingsSizeB}; }

}  // namespace

std::span<const Row> OptionRowsB() {
  // Built once, on the first call; the static vector owns the rows that the returned span points
  // to.
  static const std::vector<Row> rows = MakeRows();
  return rows;
}

bool SetCommDataByOption() { return image::SetCommDataByOptionWith(FormB()); }

bool GetOptionFromCommData() { return image::GetOptionFromCommDataWith(FormB()); }

}  // namespace editionb
