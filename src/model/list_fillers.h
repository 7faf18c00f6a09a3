#pragma once

// Fillers of the choice boxes and list views of the record and settings
// dialogs with the records in use. They fill widget-free states
// (ComboBoxState, ListViewState); the dialogs copy those into their widgets.

#include <QString>
#include <cstdint>
#include <span>

#include "model/combo_list.h"
#include "model/list_view_items.h"

namespace model {

// The list view item of a channel: text and key "N" the channel number; sub-item 1
// its trimmed name, key "C" + x; sub-item 2 the number with at least four
// digits (a sort key), key "S" + x. x is the channel number or the index of
// the zone holding the channel, as the filler says.
ListViewItem ChannelListItem(int16_t channel, int32_t x);
// True when no item has this number text as its text and this name as its sub-item 1.
bool IsNotInListView(const ListViewState& view, const QString& name, const QString& numberText);
// Every memory channel in use, in index order (x = channel number).
void FillChannelList(ListViewState& view);
// A zone's members (the first `count` entries whose channel is in use, in
// member order) and every other memory channel in use (x = channel number).
void ShowZoneMemberLists(ListViewState& available, ListViewState& members, int16_t count,
                         std::span<const int16_t> channels);
// Refills the available list with the channels of the zones in use that
// neither list holds yet, zone by zone in member order (x = zone index).
void FillZoneChannelList(ListViewState& available, ListViewState& members);
// A scan list's members that are in use and lie in a zone (at most 50, no
// repeats; x = zone index), then FillZoneChannelList.
void ShowScanMemberLists(ListViewState& available, ListViewState& members, int16_t count,
                         std::span<const int16_t> channels);

// Choice boxes, cleared first; entries in index order, records in use only.
void FillFMChannelCombo(ComboBoxState& box);  // numbers 1 to 100 (never the VFO)
void FillZoneCombo(ComboBoxState& box);       // zone names
// "VFO" (value 0), then the members in use of the first zone whose trimmed
// name equals `zoneName` as given: their names, value = channel index + 1.
void FillZoneChannelCombo(ComboBoxState& box, const QString& zoneName);
// Text 20089 (none), then the receive group lists with members.
void FillGroupListCombo(ComboBoxState& box);
void FillScanListCombo(ComboBoxState& box);   // text 20089, then the scan lists
void FillRadioIdCombo(ComboBoxState& box);    // radio ID names
void FillDTMFCodeCombo(ComboBoxState& box);   // numbers 1 to 16 of DTMF codes with digits
void Fill2ToneCodeCombo(ComboBoxState& box);  // numbers 1 to 24
void Fill5ToneCodeCombo(ComboBoxState& box);  // numbers 1 to 100
// The same three, appended to the entries already there.
void AddDTMFCodeItems(ComboBoxState& box);
void Add2ToneCodeItems(ComboBoxState& box);
void Add5ToneCodeItems(ComboBoxState& box);
// Text 20089 (no decode entry, stored as 0), then the numbers 1 to 16 of the
// 2-tone decode entries in use.
void Fill2ToneDecodeCombo(ComboBoxState& box);

}  // namespace model
