/*
 * Converts lengths between twips and pixels, and takes a window's frame off in twips before
 * rounding.
 */
#include "platform/twips.h"

#include <cmath>

namespace platform {

namespace {

constexpr int kFrameWidthTwips = 120;
constexpr int kFrameHeightTwips = 465;

}  // namespace

int TwipsToPixels(int twips, double logicalDpi) {
  return static_cast<int>(std::lround(twips * logicalDpi / 1440.0));
}

int PixelsToTwips(int pixels, double logicalDpi) {
  // A zero or negative resolution gives 0 rather than a division by zero.
  if (logicalDpi <= 0) return 0;
  return static_cast<int>(std::lround(pixels * 1440.0 / logicalDpi));
}

QSize WindowInsideSize(QSize windowTwips, double logicalDpi) {
  // 1560 twips wide at 96 dpi: 1440 remain, giving 96 pixels.
  return {TwipsToPixels(windowTwips.width() - kFrameWidthTwips, logicalDpi),
          TwipsToPixels(windowTwips.height() - kFrameHeightTwips, logicalDpi)};
}

}  // namespace platform
