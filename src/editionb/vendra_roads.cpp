/*
 * Hands out one changeable pair of function pointers, preset on first use.
 */
#include "editionb/vendra_roads.h"

#include "editionb/vendra_open.h"

namespace editionb {

VendraRoads& Vendra() {
  static VendraRoads roads{&LoadVendraFile, &LoadVendraDcfFile};
  return roads;
}

}  // namespace editionb
