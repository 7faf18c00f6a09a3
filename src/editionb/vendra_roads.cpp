#include "editionb/vendra_roads.h"

#include "datafile/rdt_container.h"

namespace editionb {

namespace {

int16_t RefuseVendraFile(const QString&) { return datafile::UndoFailedLoad(true); }

int16_t RefuseVendraDcfFile(int16_t) { return datafile::UndoFailedLoad(true); }

}  // namespace

VendraRoads& Vendra() {
  static VendraRoads roads{&RefuseVendraFile, &RefuseVendraDcfFile};
  return roads;
}

}  // namespace editionb
