/*
 * Holds the one ShellState, made on first use and shared by reference.
 */
#include "shell/shell_state.h"

namespace shell {

ShellState& State() {
  static ShellState state;
  return state;
}

}  // namespace shell
