/*
 * Fixes this edition's choices for the shared formatter of a found friend.
 */
#include "editionb/friend_result_b.h"

#include "editors/seams.h"

namespace editionb {

QString FriendResultText(const datafile::FriendEntry& found) {
  return editors::FriendResultLines(found, 10502, true);
}

}  // namespace editionb
