#pragma once

// The list-import check of a zone's or scan list's members in the
// name-and-frequency mode, by this check's own rule: each member is the
// first channel in use whose name is the member's and whose receive and
// transmit frequency, time slot and colour code equal those its companion
// cells give, each compared only where given: a companion column the file
// lacks, or one holding fewer parts than the names, leaves the member's
// later companions not given.

#include <QString>
#include <cstdint>
#include <map>
#include <string>

#include "fuzz/lists/list_file.h"

namespace fuzz::listcheck {

// The members the import stored for each one-line row of a zone or scan-list
// file read in the name-and-frequency mode (kind 2 or 3) against those the
// row's cells give: each part of the member cell up to the list's capacity,
// found by its name and the companions given; a memory channel only (a VFO
// is no member); for a scan list one that a zone in use holds; a channel
// found twice taken once. Left to the change lines: a row with an empty
// part, a 0 byte, a name longer than a name field, a slot or colour code
// part this rule does not read, or a member that finds no channel while a
// channel of its name is there (the band rule may find that one).
std::string MemberCompanionsByTheirRule(int kind, const std::map<int32_t, FileRow>& rows);

}  // namespace fuzz::listcheck
