#pragma once

namespace shell {

// Connects the subsystems that cannot name each other: the model's data-file
// hooks, the data file's and the list fix-ups' redraws to the shell's grids
// and caption, the converters' trace lines to the communication log, and the
// end of a radio session to the whole-image conversion and the identity block.
// Called once at start-up, before the first new data is made.
void InstallSubsystemHooks();

// The start-up steps that need no window: hooks, new data, identity defaults,
// factory export flags and list positions, in the order start-up takes them.
void InitCoreData();

}  // namespace shell
