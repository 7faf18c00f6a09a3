/*
 * Builds one caption table out of two: this edition's own rows, then those rows of edition A's
 * table that no own row replaces. A row ties a field of a part of the data to the id of its
 * caption, a label id in all own rows but the 5-tone UncodeTones, which has an option id. To give
 * a field another caption here, add a row to kOwnCaptions; the merge then leaves edition A's row
 * out by itself.
 */
#include "editionb/field_captions_b.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace editionb {

namespace {

// clang-format off
constexpr model::FieldCaption kOwnCaptions[] = {
    {.part = model::kPartOptions, .field = "MeasurePeriod", .labelId = 39114},
    {.part = model::kPartOptions, .field = "MenuDisWorkContact", .labelId = 39116},
    {.part = model::kPartOptions, .field = "KeyVoiceSet", .labelId = 39117},
    {.part = model::kPartOptions, .field = "DisUnitSet", .labelId = 39125},
    {.part = model::kPartOptions, .field = "Knob_Lock", .labelId = 39118},
    {.part = model::kPartOptions, .field = "Keyboard_Lock", .labelId = 39119},
    {.part = model::kPartOptions, .field = "SideKey_Lock", .labelId = 39120},
    {.part = model::kPartOptions, .field = "TxLastCallDis", .labelId = 39122},
    {.part = model::kPartOptions, .field = "ForcedLock", .labelId = 39123},
    {.part = model::kPartOptions, .field = "SmsFormat", .labelId = 39124},
    {.part = model::kPartOptions, .field = "AutoRepeaterB", .labelId = 39126},
    {.part = model::kPartOptions, .field = "BookOwnId", .labelId = 39127},
    {.part = model::kPartOptions, .field = "StartChUse", .labelId = 39128},
    {.part = model::kPartOptions, .field = "StartZone1", .labelId = 39129},
    {.part = model::kPartOptions, .field = "StartCurChan1", .labelId = 39130},
    {.part = model::kPartOptions, .field = "StartZone2", .labelId = 39131},
    {.part = model::kPartOptions, .field = "StartCurChan2", .labelId = 39132},
    {.part = model::kPartOptions, .field = "LastHeardChanSet", .labelId = 39133},
    {.part = model::kPartOptions, .field = "SimpRepter", .labelId = 39113},
    {.part = model::kPartOptions, .field = "SimpRepterVoiceEn", .labelId = 39115},
    {.part = model::kPartOptions, .field = "SimpRepterSlot", .labelId = 39121},
    {.part = model::kPartOptions, .field = "LockBits", .labelId = 39405},
    {.part = model::kPartOptions, .field = "RxBKLightDelay", .labelId = 39134},
    {.part = model::kPartContacts, .field = "Ring", .labelId = 10509},
    {.part = model::kPartContacts, .field = "Call_Type", .labelId = 10508},
    {.part = model::kPartContacts, .field = "CallSign", .labelId = 10502},
    {.part = model::kPartContacts, .field = "Prov", .labelId = 10505},
    {.part = model::kPartContacts, .field = "Country", .labelId = 10506},
    {.part = model::kPartContacts, .field = "Remarks", .labelId = 10507},
    {.part = model::kPartChannels, .field = "DtmfOwnId", .labelId = 20121},
    {.part = model::kPartChannels, .field = "R5toneOwnId", .labelId = 20122},
    {.part = model::kPartChannels, .field = "ChannelScanListSet", .labelId = 20036},
    {.part = model::kPartDtmfOwnIds, .field = "ID", .labelId = 30710},
    {.part = model::kPartDtmfOwnIds, .field = "Code", .labelId = 30711},
    {.part = model::kPartDtmfOwnIds, .field = "UncodeAck", .labelId = 30712},
    {.part = model::kPartDtmfOwnIds, .field = "Name", .labelId = 30713},
    {.part = model::kPartTone5OwnIds, .field = "ID", .labelId = 30820},
    {.part = model::kPartTone5OwnIds, .field = "Code", .labelId = 30821},
    {.part = model::kPartTone5OwnIds, .field = "ToneSet", .labelId = 30822},
    {.part = model::kPartTone5OwnIds, .field = "UncodeAck", .labelId = 30823},
    {.part = model::kPartTone5OwnIds, .field = "ToneLong", .labelId = 30824},
    {.part = model::kPartTone5OwnIds, .field = "Name", .labelId = 30825},
    {.part = model::kPartTone5, .field = "UncodeTones", .optionId = 60095},
    {.part = model::kPartDmrIds, .field = "Ring", .labelId = 10509},
    {.part = model::kPartDmrIds, .field = "Call_Type", .labelId = 10508},
    {.part = model::kPartDmrIds, .field = "CallSign", .labelId = 10502},
    {.part = model::kPartDmrIds, .field = "Prov", .labelId = 10505},
    {.part = model::kPartDmrIds, .field = "Country", .labelId = 10506},
    {.part = model::kPartDmrIds, .field = "Remarks", .labelId = 10507},

};
// clang-format on

}  // namespace

// The span looks into a static vector that is not changed after it is built, so callers may keep
// it.
std::span<const model::FieldCaption> FieldCaptions() {
  // The lambda runs once, on the first call, and the language makes other threads wait until it is
  // done. Edition A's table is read at that moment only.
  static const std::vector<model::FieldCaption> table = [] {
    std::vector<model::FieldCaption> rows(std::begin(kOwnCaptions), std::end(kOwnCaptions));
    // Edition A's rows of every field Brenlow gives no caption of its own.
    for (const model::FieldCaption& a : model::FieldCaptionsEditionA()) {
      // Part and field together form the key. The own row for "Ring" in the contacts replaces
      // edition A's "Ring" in the contacts only; the DMR IDs need their own "Ring" row, which is
      // why the same captions stand in the table twice.
      const bool own = std::any_of(
          std::begin(kOwnCaptions), std::end(kOwnCaptions), [&a](const model::FieldCaption& b) {
            // The string_view makes this compare characters. Two plain char pointers would be
            // compared by address, and equal names in two tables need not share one.
            return b.part == a.part && std::string_view(b.field) == a.field;
          });
      // Rows kept from edition A follow the own rows in their old order. They are checked against
      // kOwnCaptions alone, not against each other, so a field that edition A lists twice would
      // stay twice.
      if (!own) rows.push_back(a);
    }
    return rows;
  }();
  return table;
}

}  // namespace editionb
