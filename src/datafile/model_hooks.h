#pragma once

namespace datafile {

// Points the model's data-file hooks at this library's procedures. Programs
// and tests call it once at start-up, before the first new data is made.
void InstallModelHooks();

}  // namespace datafile
