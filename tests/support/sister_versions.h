#pragma once

// What a sister model's reader gives the fields a file of an older version
// lacks: an image read from a file of the newest version, put through these,
// is what the same image written at version v reads back as.

#include "sistermodels/corvel_image.h"
#include "sistermodels/pallax_image.h"

namespace testsupport {

// The fields a Corvel file of version v lacks take their defaults.
void ApplyCorvelVersion(sistermodels::CorvelImage& e, int v);

// The fields a Pallax file of version v lacks take their defaults.
void ApplyPallaxVersion(sistermodels::PallaxImage& e, int v);

}  // namespace testsupport
