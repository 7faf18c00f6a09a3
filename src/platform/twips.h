#pragma once

namespace platform {

// Sizes given in twips (1/1440 inch) as pixels of a device with the given
// logical resolution (dots per inch), rounded to the nearest pixel; and back.
// Every twip size of a window goes through these two.
int TwipsToPixels(int twips, double logicalDpi);
int PixelsToTwips(int pixels, double logicalDpi);

}  // namespace platform
