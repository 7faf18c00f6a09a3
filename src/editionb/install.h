#pragma once

#include "model/edition.h"

namespace editionb {

// Edition B's parameters.
model::EditionParams EditionBParams();

// Makes this process the edition B program: sets edition B's parameters and
// points the seams of every subsystem at edition B's procedures. Called once,
// at start-up, before anything else reads the parameters.
void Install();

// Edition B's data-file version check: its own list of accepted versions.
int IsFileData_Ver();

// Points the memory image's seams at edition B's converters (part of Install()).
void InstallImageConverters();

}  // namespace editionb
