/*
 * Obtains the settings defaults by running the initialisers on the working set itself and copying
 * out the result. The affected parts are saved first, zeroed, initialised, copied and then put
 * back, so no other code may use the working set meanwhile.
 */
#include "model/settings_defaults.h"

#include <algorithm>
#include <cstring>

#include "model/settings_init.h"

namespace model {

namespace {

// What the initialisers write into the working set.
struct InitialisedParts {
  SettingsDefaults records;
  char gpsText[sizeof DataSet::GpsExampleText];
  std::array<DTMFOwnIdEntry, kOwnIdCount> dtmfOwnIds;
  std::array<Tone5OwnIdEntry, kOwnIdCount> tone5OwnIds;

  // Take and Put must list the same parts, and between them cover what any edition's settings
  // initialisers write. A part missed here would keep its default values in the user's data after
  // the call.
  void Take(const DataSet& w) {
    records = {w.Header, w.ToneTip, w.APRS, w.AutoRepFreq, w.PowerOn, w.Tone2Decode};
    std::copy(std::begin(w.GpsExampleText), std::end(w.GpsExampleText), gpsText);
    dtmfOwnIds = w.DTMFOwnIds;
    tone5OwnIds = w.Tone5OwnIds;
  }
  void Put(DataSet& w) const {
    w.Header = records.header;
    w.ToneTip = records.toneTip;
    w.APRS = records.aprs;
    w.AutoRepFreq = records.autoRepFreq;
    w.PowerOn = records.powerOn;
    w.Tone2Decode = records.tone2Decode;
    std::copy(std::begin(gpsText), std::end(gpsText), w.GpsExampleText);
    w.DTMFOwnIds = dtmfOwnIds;
    w.Tone5OwnIds = tone5OwnIds;
  }
};

}  // namespace

std::unique_ptr<SettingsDefaults> MakeSettingsDefaults() {
  DataSet& w = Working();
  const auto kept = std::make_unique<InitialisedParts>();
  kept->Take(w);
  // From all zero, so that a field without a default is 0 whatever the data held.
  const auto zero = std::make_unique<InitialisedParts>();
  std::memset(static_cast<void*>(zero.get()), 0, sizeof(InitialisedParts));
  zero->Put(w);
  InitSettingsData();
  auto defaults = std::make_unique<SettingsDefaults>(
      SettingsDefaults{w.Header, w.ToneTip, w.APRS, w.AutoRepFreq, w.PowerOn, w.Tone2Decode});
  // Must follow the copy above; put back any earlier, the saved settings would be returned as the
  // defaults.
  kept->Put(w);
  return defaults;
}

}  // namespace model
