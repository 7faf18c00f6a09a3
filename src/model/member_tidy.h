#pragma once

// Member-list tidy of zones and scan lists, and the empty-list tests that the
// radio write runs before it starts.

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "model/list_records.h"

namespace model {

// Tidies one member array: of the first `count` entries, every later repeat of
// a channel is dropped (the first occurrence stays) and the empty (negative)
// entries are closed up; the members that remain keep their relative order.
// `count` becomes the number of members left and the entries from there up to
// the old count become -1. A count above the array's size is taken as the size,
// a negative count as 0.
void CompactMemberList(int16_t& count, std::span<int16_t> members);
// The same over two parallel arrays: `keys` decide, and each companion entry
// moves with its key (and is emptied with it).
void CompactMemberPairs(int16_t& count, std::span<int16_t> keys, std::span<int16_t> companions);
// Tidies every zone and scan list of the working set that is in use; in a scan
// list a member's zone entry follows its channel.
void TidyZoneScanMembers();

// A receive group list's members end at the first empty one: the count
// becomes the number of members before it (at most the list's size), and a
// list left with none is no longer in use.
void TrimGroupListMembers(GCallData& record);

// True when no radio ID / no record of the 10000 digital contacts / no zone of
// the working set is in use.
bool IsRadioIdListEmpty();
bool IsContactListEmpty();
bool IsZoneListEmpty();

// The tests of the radio write, in the order radio IDs, contacts, zones: the
// language ids (section "OTHER") of the names of the lists that are empty
// (12001, 12005, 12002), none when every list holds an entry.
std::vector<int> EmptyListsBeforeWrite();
// Runs the tests; when lists are empty, shows one box with a line for each:
// the list's name, a blank and language text 99125. True when the write may
// start.
bool CheckListsBeforeWrite();

}  // namespace model
