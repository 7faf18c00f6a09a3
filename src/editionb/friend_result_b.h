#pragma once

#include <QString>

#include "datafile/friend_marks.h"

namespace editionb {

// The friends list's search result in edition B: the four lines of edition
// A's (position, DMR ID, name, call sign), the call sign labelled with text
// 10502, and every line ended by CR LF.
QString FriendResultText(const datafile::FriendEntry& found);

}  // namespace editionb
