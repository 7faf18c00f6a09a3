#pragma once

// The two roads by which Brenlow opens a data file of edition A: File/Open's
// versioned file, once its model word, radio version and version tag passed
// edition A's checks, and the legacy file whose header names edition A's
// model. Each returns nonzero when the file's data has become the working
// data, and 0, after one message, with the working data unchanged and the
// file-image set equal to it again. By default the roads of vendra_open.h;
// tests put recorders in front of them.

#include <QString>
#include <cstdint>

namespace editionb {

struct VendraRoads {
  // An edition-A versioned file at path.
  int16_t (*LoadVendraFile)(const QString& path);
  // An edition-A legacy file at CurFileName; "Load File OK" unless quiet.
  int16_t (*LoadVendraDcfFile)(int16_t quiet);
};
VendraRoads& Vendra();

}  // namespace editionb
