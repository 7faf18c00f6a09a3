#include "sistermodels/corvel_image.h"

#include <memory>

#include "model/model_globals.h"

namespace sistermodels {

CorvelImage& SharedCorvelImage() {
  static const std::unique_ptr<CorvelImage> image(new CorvelImage());
  return *image;
}

QString CorvelBandText(int16_t code) {
  static constexpr const char* kTexts[] = {
      model::kDefaultBandText,
      "UHF{400 - 480 MHz} VHF{144 - 146 MHz}",
      "UHF{430 - 440 MHz} VHF{136 - 174 MHz}",
      "UHF{430 - 440 MHz} VHF{144 - 146 MHz}",
      "UHF{440 - 480 MHz} VHF{136 - 174 MHz}",
      "UHF{440 - 480 MHz} VHF{144 - 146 MHz}",
      "UHF{446 - 447 MHz} VHF{136 - 174 MHz}",
      "UHF{446 - 447 MHz} VHF{144 - 146 MHz}",
      "UHF{400 - 470 MHz} VHF{136 - 174 MHz}",
      "UHF{430 - 432 MHz} VHF{144 - 146 MHz}",
      "UHF{Rx(400 - 480 MHz) Tx(430 - 450 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}",
      "UHF{400 - 520 MHz} VHF{136 - 174 MHz}",
      "UHF{400 - 490 MHz} VHF{136 - 174 MHz}",
      "UHF{403 - 470 MHz} VHF{136 - 174 MHz}",
  };
  if (code < 0 || code >= static_cast<int>(std::size(kTexts))) return {};
  return QLatin1String(kTexts[code]);
}

}  // namespace sistermodels
