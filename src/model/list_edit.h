#pragma once

// The row commands of the list grids: copy, cut, paste, insert and delete of
// one row (1-based), through a clipboard holding one record per record type,
// and the row moves of the channel and zone grids. A command that does not
// apply to a kind or row refuses silently: it changes nothing and reports no
// success. The callers redraw rows afterwards.

#include <array>
#include <cstdint>
#include <optional>

#include "model/list_kind.h"
#include "model/list_records.h"

namespace model {

// One buffer per record type and a filled flag per list kind. The four
// message kinds share one buffer, and at most one of their flags is set.
struct ListClipboard {
  CHData channel;
  PCData radioId;
  ZoneData zone;
  ScanData scanList;
  CBData addressBookEntry;
  ContactData contact;
  ContactData dmrId;  // the DMR ID list's own buffer
  PreSMSData message;
  FMData fmChannel;
  GCallData groupList;
  std::array<bool, kListKindCount> filled{};
};

// The clipboard, for the whole run.
ListClipboard& Clipboard();
// Clears every filled flag (new data does this first); the buffers keep their contents.
void ClearListClipboardFlags();
// Clears the flags of the four message kinds.
void ClearSmsClipFlags();

void ListCopy(int16_t kind, int32_t row);
bool ListCut(int16_t kind, int32_t row);
bool ListPaste(int16_t kind, int32_t row);
// Channels only (rows 1 to 4000): channels row to 3999 move one place down,
// each slot keeping its number and every reference following its record;
// the row is freed and the channel buffer pasted into it. Channel 4000 drops
// out of the table and is first deleted like any channel, so that nothing
// goes on naming its slot.
bool ListInsert(int16_t kind, int32_t row);
void ListDelete(int16_t kind, int32_t row);

// True when the contact is in use, is a group call, and no other contact in
// use is one.
bool IsOnlyGroupCallContact(int32_t contact);

// Channel references equal to i - 1 become i: the step of an insert for the
// record now at i.
void ShiftChannelRefs(int16_t i);
// ref + 1 when ref = from, else ref.
int16_t BumpChannelRef(int16_t ref, int16_t from);

// Records i and j (0-based) of a list kind trade their contents, each slot
// keeping its own number, and the references follow (UpdateRefsAfterSwap).
// Only for the list kinds the edition lets move (channels, zones and
// contacts can); any other kind, or an index outside the table, changes nothing.
void SwapListRows(int32_t i, int32_t j, int16_t kind);
// The row moves of the toolbar: the row's record trades places with the one
// above (below). Up needs row 2 or more; down a row below the last, and for
// channels below 4000. Returns the row that now shows the moved record, or
// nothing when the move is refused.
std::optional<int32_t> MoveListRowUp(int16_t kind, int32_t row);
std::optional<int32_t> MoveListRowDown(int16_t kind, int32_t row);

}  // namespace model
