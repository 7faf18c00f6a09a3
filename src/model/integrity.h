#pragma once

// Referential integrity: records are never removed from their tables, only
// freed, filled, changed or swapped in place, and everything that names
// another record by index is corrected afterwards by these fix-ups. Each scans
// whole tables and repairs one family of references; the callers choose which
// to run. Grids whose rows change are announced to the grid observer. Rows are
// 1-based (record index + 1); "old" values are those before the change.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "model/combo_list.h"
#include "model/list_records.h"
#include "model/settings_records.h"

namespace model {

// After a channel was freed, pasted or stored: the alarm channels are chosen
// again first; when the channel's use changed and it is now free (memory
// channels only), it leaves every zone (a zone's A and B channels move on to
// its remaining members) and every scan list; then the scan lists' priority
// channels are checked and the zone grid is redrawn.
void UpdateChannelRefs(int32_t row, int16_t oldValid);
// After a radio ID was freed or stored: channels on a freed radio ID move to
// the first one in use; a radio ID that became the only one serves every channel.
void UpdateRadioIdRefs(int32_t row, int16_t oldValid);
// After a contact of Contacts was freed or stored: a group call that is gone
// leaves the receive group lists; one-touch keys follow; channels on a freed
// contact move to the first one in use, and the only contact serves every channel.
void UpdateContactRefs(int32_t row, int16_t oldValid, int16_t oldCallType);
// After zones were freed, pasted or stored: work and priority zones, and the
// zone of every scan-list member (members in no zone leave the list).
void UpdateZoneRefs();
// After scan lists changed: channels on a scan list not in use get none (255).
// Goes through the model's seam.
void UpdateChannelScanRefs();
void UpdateChannelScanRefsEditionA();
// After receive group lists changed: channels on a list not in use get none
// (0); a non-zero flag redraws the channel grid.
void UpdateChannelGroupRefs(int16_t redraw);
// After FM channels changed: the FM work channel.
void UpdateFMRefs();
// After the auto-repeater offsets changed: offset choices naming an empty entry are switched off.
void UpdateAutoRepRefs();
// After the DTMF, 2-tone or 5-tone lists changed: the channels' code
// references, the alarm's code and the one-touch quick calls. Goes through the
// model's seam.
void UpdateChannelSignalRefs();
void UpdateChannelSignalRefsEditionA();
// Edition A's signal fix-ups, with one more step for every channel in use
// after the channel's own code references are checked (nullptr: none). An
// edition whose channels hold more signalling references adds them here.
void UpdateChannelSignalRefsWithStep(void (*channelStep)(CHData& channel));
// After records i and j (0-based) of a list kind traded their contents: every
// reference to one names the other. Channels (kind 0): the references
// RemapChannelRefs moves; zones (2): the work, priority and power-on zones and
// the scan-list members' zones; contacts (5, moved only in edition B): the
// channels' contacts, the receive group list members and the one-touch call
// targets. Other kinds change nothing. One procedure for both editions, behind
// the model's seam.
void UpdateRefsAfterSwap(int32_t i, int32_t j, int16_t kind);
void UpdateRefsAfterSwapEditionA(int32_t i, int32_t j, int16_t kind);
// A contact read from the radio into slot `oldSlot` now lives at `newIndex`:
// pending channel contacts, one-touch keys and group list members follow.
void RepointContact(int32_t oldSlot, int32_t newIndex);

// Fills a choice box with the channels in use (memory channels, and the VFOs
// when vfoFlag > 0), filtered by Type bit 0 when typeFilter >= 0: name and
// number (ID), sorted by number after an optional first entry (value 0).
void FillChannelCombo(ComboBoxState& box, int16_t typeFilter, const QString& firstText,
                      int16_t vfoFlag);
// The one-touch call type of a contact call type: group 0, all call 2, else 1.
int16_t OneKeyCallType(int16_t callType);

// Moves every channel reference that follows its record when channel records
// move: the alarm channels, the A and B channels and members of the zones in
// use, the priority channels and members of the scan lists in use, and the
// APRS report channels. `newIndexOf` maps a 0-based channel index to the
// index its record now has.
void RemapChannelRefs(const std::function<int16_t(int16_t)>& newIndexOf);
// APRS report channels naming channel number n report the current channel (0) instead.
void ClearAprsReportChannel(int16_t number);
// The eight APRS report channels (DigiUpChan0 to 7): 0 the current channel,
// n the channel of record n - 1.
std::array<int16_t*, 8> AprsReportChannels(APRSData& aprs);

// The steps the fix-ups are made of.
// Removes the member at a position (later members move down one place, the
// last slot keeps its value); a zone / list left without members is freed.
// Nothing happens to a record not in use.
void RemoveZoneMember(ZoneData& zone, int position);
void RemoveScanMember(ScanData& scan, int position);
// Removes the first member equal to the contact from a list in use; a list
// then left without members is freed, whether or not the contact was found.
void RemoveGroupListMember(int32_t contact, GCallData& group);
void RemoveContactFromGroupLists(int32_t contact);
// Priority channels of every scan list: none in a list not in use, and none
// where the channel is not among the list's members.
void PruneScanPriority();
// ref when memory channel ref is in use with Type bit 0 = bit; else the
// lowest such channel; else 0.
int16_t PickAlarmChannel(int16_t ref, int bit);
int16_t CheckScanListRef(int16_t ref);   // ref of a scan list in use, else 255
int16_t CheckGroupListRef(int16_t ref);  // 1-based ref of a list in use, else 0
// Keep-or-first: the 0-based ref when it names an entry in use, else the
// lowest entry in use, else 0.
int16_t Check2ToneRef(int16_t ref);  // the 24 2-tone codes
int16_t Check5ToneRef(int16_t ref);  // the 100 5-tone codes
// Unlike lists::CheckDtmfRef (1-based, 0 when not in use), this falls back to the first code.
int16_t CheckDTMFRef(int16_t ref);      // the 16 DTMF codes
int16_t CheckWorkZoneRef(int16_t ref);  // the 250 zones
int16_t CheckWorkFmRef(int16_t ref);    // FM channels 1 to 100
// 1-based number of the first 2-tone decode entry in use, 0 when none.
int16_t First2ToneDecode();
// A channel's 2-tone decode number (R2ToneDecGroup): 0 and below (none) stay,
// as does the number of an entry in use; any other, a number beyond the 16
// entries included, becomes First2ToneDecode().
int16_t Check2ToneDecodeRef(int16_t number);
int32_t CountUsedContacts();
int32_t FirstUsedContact();  // -1 when none
int32_t CountUsedRadioIds();
int32_t FirstUsedRadioId();  // -1 when none
// j when ref = i, i when ref = j, else ref.
int32_t SwapIndexRef(int32_t ref, int32_t i, int32_t j);

}  // namespace model
