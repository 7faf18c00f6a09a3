// The data the list-import harness starts from to reach the ends of what the
// settings windows show.
#include "fuzz/data/settings_sets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>

#include "fuzz/data/list_sets.h"
#include "platform/codec.h"

namespace fuzz {

namespace {

// A channel made from channel 1 (digital) at index `at` (0-based): its own
// number, a name, a type and a receive frequency.
model::CHData& Channel(model::DataSet& d, size_t at, const char16_t* name, int16_t type,
                       double rx) {
  model::CHData& ch = d.Channels[at];
  ch = d.Channels[0];
  ch.ID = static_cast<int16_t>(at + 1);
  ch.Type = type;
  ch.RX_Fre = rx;
  platform::SetFixedText(ch.Name, name);
  return ch;
}

// A zone in use at index `at` (0-based) of those channels (0-based), channel
// A its first and B its last.
void Zone(model::DataSet& d, size_t at, const char16_t* name,
          std::initializer_list<int16_t> channels) {
  model::ZoneData& zone = d.Zones[at];
  zone = d.Zones[0];
  zone.ID = static_cast<int16_t>(at + 1);
  platform::SetFixedText(zone.ZoneName, name);
  zone.CHs = static_cast<int16_t>(channels.size());
  std::fill(zone.CH_Index.begin(), zone.CH_Index.end(), int16_t{-1});
  std::copy(channels.begin(), channels.end(), zone.CH_Index.begin());
  zone.CurWorkCH = *channels.begin();
  zone.CurWorkCH_Sub = *(channels.end() - 1);
}

void FiveToneCode(model::Tone5Entry& code, const char* tones) {
  code.Valid = 1;
  std::memset(code.Tones, 0, sizeof code.Tones);
  const size_t count = std::strlen(tones);
  std::memcpy(code.Tones, tones, count);
  code.ToneCount = static_cast<uint8_t>(count);
}

void DtmfCode(model::DTMFCodeEntry& code, const char* digits) {
  code = {};
  const size_t count = std::strlen(digits);
  std::memcpy(code.Code, digits, count);
  code.Length = static_cast<int16_t>(count);
}

// The eight report channels, 0 the current channel, else channel numbers.
void ReportChannels(model::APRSData& aprs, const std::array<int16_t, 8>& numbers) {
  int16_t model::APRSData::*const reports[] = {
      &model::APRSData::DigiUpChan0, &model::APRSData::DigiUpChan1, &model::APRSData::DigiUpChan2,
      &model::APRSData::DigiUpChan3, &model::APRSData::DigiUpChan4, &model::APRSData::DigiUpChan5,
      &model::APRSData::DigiUpChan6, &model::APRSData::DigiUpChan7};
  for (size_t i = 0; i < numbers.size(); ++i) aprs.*reports[i] = numbers[i];
}

}  // namespace

const model::DataSet& WithSettingsAtTheirBounds(const model::DataSet& base, bool last) {
  static std::map<std::pair<const model::DataSet*, bool>, std::unique_ptr<model::DataSet>> made;
  std::unique_ptr<model::DataSet>& data = made[{&base, last}];
  if (data) return *data;
  data = std::make_unique<model::DataSet>(WithListsNamingRecords(base));
  model::DataSet& d = *data;
  Channel(d, 2, u"Ana 3", 0, 440.1);
  Channel(d, 9, u"Ana 10", 0, 440.5);
  Channel(d, 3998, u"Ana last", 0, 440.6);
  Channel(d, 3999, u"Digital last", 1, 440.7);
  // Four channels of one name and receive frequency, told apart by their
  // colour code, time slot and transmit frequency.
  const model::CHData& twin = Channel(d, 3, u"Twin", 1, 440.2);
  Channel(d, 4, u"Twin", 1, 440.2).CC = static_cast<int16_t>(twin.CC + 1);
  Channel(d, 5, u"Twin", 1, 440.2).Slot = static_cast<int16_t>(twin.Slot == 0 ? 1 : 0);
  model::CHData& offset = Channel(d, 6, u"Twin", 1, 440.2);
  offset.Dup = 1;
  offset.Offset_Fre = 5;
  Channel(d, 7, u"Current channel", 1, 440.3);
  Channel(d, 8, u"VFO", 1, 440.4);

  Zone(d, 0, u"Zone 1", {0, 1});
  Zone(d, 1, u"Zone 2", {8, 3, 7});
  Zone(d, 2, u"Zone 1", {2});
  Zone(d, 249, u"Zone last", {3999, 9, 3998});

  d.FmChannels[99] = d.FmChannels[0];
  d.FmChannels[99].ID = 100;
  d.FmChannels[99].RxFre = 100.0;
  DtmfCode(d.Header.DTMF.EncInfo[0], "123");
  DtmfCode(d.Header.DTMF.EncInfo[15], "4567");
  FiveToneCode(d.Header.Tone5.Info[0], "12345");
  FiveToneCode(d.Header.Tone5.Info[99], "67890");

  model::OptionData& option = d.Header.Option;
  model::PowerOnChannel& powerOn = d.PowerOn;
  model::AlertData& alert = d.Header.Alert;
  model::APRSData& aprs = d.APRS;
  if (!last) {
    option.Work_Zone1 = 0;
    option.Work_Zone2 = 249;
    option.PriZoneA = 1;
    option.PriZoneB = 0;
    option.Work_FMCH = 0;
    powerOn.StartZone1 = 249;
    powerOn.StartCurChan1 = 3;
    powerOn.StartZone2 = 1;
    powerOn.StartCurChan2 = 0;
    alert.ToneType = 1;
    alert.Tone_ID = 0;
    alert.AnaChan = 2;
    alert.DigiChan = 4;
    ReportChannels(aprs, {0, 1, 4000, 4001, 7, 6, 8, 12});
  } else {
    option.Work_Zone1 = 249;
    option.Work_Zone2 = 248;
    option.PriZoneA = 250;
    option.PriZoneB = 3;
    option.Work_FMCH = 99;
    powerOn.StartZone1 = 2;
    powerOn.StartCurChan1 = 2;
    powerOn.StartZone2 = 0;
    powerOn.StartCurChan2 = 0;
    alert.ToneType = 2;
    alert.Tone_ID = 99;
    alert.AnaChan = 3998;
    alert.DigiChan = 3;
    ReportChannels(aprs, {4002, 3, 4, 5, 9, 4000, 0, 2});
  }
  return d;
}

}  // namespace fuzz
