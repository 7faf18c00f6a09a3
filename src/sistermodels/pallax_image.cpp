/*
 * Supplies the one Pallax image and the Pallax band texts, which are Corvel's for codes 0 to 12.
 */
#include "sistermodels/pallax_image.h"

#include <memory>

#include "sistermodels/corvel_image.h"

namespace sistermodels {

PallaxImage& SharedPallaxImage() {
  static const std::unique_ptr<PallaxImage> image(new PallaxImage());
  return *image;
}

QString PallaxBandText(int16_t code) {
  // Corvel has a different text for 13, so this code must not reach CorvelBandText.
  if (code == 13) return QStringLiteral("UHF{430 - 440 MHz} VHF{144 - 148 MHz}");
  if (code < 0 || code > 12) return {};
  return CorvelBandText(code);
}

}  // namespace sistermodels
