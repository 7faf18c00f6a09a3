#pragma once

#include <QSize>

namespace platform {

// Sizes given in twips (1/1440 inch) as pixels of a device with the given
// logical resolution (dots per inch), rounded to the nearest pixel; and back.
// Every twip size of a window goes through these two.
int TwipsToPixels(int twips, double logicalDpi);
int PixelsToTwips(int pixels, double logicalDpi);
// A window's designed size in twips holds its frame (the borders, and the
// title bar with the borders); what remains, in pixels, is the least size of
// its inside.
QSize WindowInsideSize(QSize windowTwips, double logicalDpi);

}  // namespace platform
