#pragma once

// Edition B's part of the walk over what the write image takes
// (image/image_limits.h): the 5-tone decode code and the two own-ID lists in
// place of edition A's 5-tone own code.

namespace image {
class LimitWalk;
}

namespace editionb {

void WalkEditionLimits(image::LimitWalk& walk);

}  // namespace editionb
