#include "sistermodels/corvel_image.h"

#include <memory>

#include "model/band.h"

namespace sistermodels {

CorvelImage& SharedCorvelImage() {
  static const std::unique_ptr<CorvelImage> image(new CorvelImage());
  return *image;
}

QString CorvelBandText(int16_t code) {
  // Codes 0 to 10 are this model's band texts (code 0, for which Corvel has no
  // text of its own, gives this model's default band); 11 to 13 are Corvel's.
  constexpr int kFirstOwnCode = 11;
  static constexpr const char* kOwnTexts[] = {
      "UHF{400 - 520 MHz} VHF{136 - 174 MHz}",
      "UHF{400 - 490 MHz} VHF{136 - 174 MHz}",
      "UHF{403 - 470 MHz} VHF{136 - 174 MHz}",
  };
  if (code < 0) return {};
  if (code < kFirstOwnCode) return model::GetBandText(code);
  const int own = code - kFirstOwnCode;
  if (own >= static_cast<int>(std::size(kOwnTexts))) return {};
  return QLatin1String(kOwnTexts[own]);
}

}  // namespace sistermodels
