/*
 * Holds the link state in one object, created on first use and shared by reference.
 */
#include "link/link_state.h"

namespace radiolink {

LinkState& Link() {
  static LinkState state;
  return state;
}

}  // namespace radiolink
