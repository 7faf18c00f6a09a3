#pragma once

// The decoded payload of a Pallax data file: shaped like the Corvel image,
// without the fields and tables the Pallax model lacks (the contacts-packed
// flag, the extra channel, option and APRS fields, the roaming zones). The
// reader (pallax_reader.h) fills it; the converter to the standard tree reads
// it.

#include <QString>
#include <array>
#include <cstdint>

#include "model/list_kind.h"
#include "model/list_records.h"
#include "model/settings_records.h"
#include "sistermodels/sister_records.h"

namespace sistermodels {

struct PallaxImage {
  SisterHeader Header;
  model::Tone5Data Tone5;  // the own code is UncodeTones (6); UncodeTones2 stays empty
  model::DTMFData DTMF;
  model::Tone2Data Tone2;
  PallaxOption Option;
  model::AlertData Alert;
  model::OneKeyData OneKey;
  std::array<PallaxChannel, model::kChannelCount> CH;
  std::array<PallaxRadioId, model::kRadioIdCount> PC;
  std::array<model::ZoneData, model::kZoneCount> Zone;
  std::array<model::ScanData, model::kScanListCount> Scan;
  std::array<model::CBData, model::kAddressBookCount> CB;
  std::array<model::ContactData, model::kContactCount> Contact;
  std::array<model::ContactData, model::kDmrIdCount> RX_Contact;
  std::array<model::PreSMSData, model::kSmsListSize> PreSMS;
  std::array<model::FMData, model::kFmCount> FM;
  std::array<model::GCallData, model::kGroupListCount> GCall;
  std::array<model::EMGCodeData, model::kEncryptionKeyCount> EMG_Code;
  std::array<double, model::kAutoRepOffsetCount> AutoRepFreqs;
  std::array<model::Tone2DecodeData, model::kTone2DecodeCount> Tone2_Decode;
  model::ToneTipData ToneTip;
  char GpsExampleText[32];
  PallaxAprs APRS;
  std::array<WanderChannelData, kWanderChannelCount> Wander_CH;
};

// The program's one Pallax image: allocated zero-filled on first use and kept
// for the whole run.
PallaxImage& SharedPallaxImage();

// The band text of a Pallax band code: codes 0 to 12 as CorvelBandText, 13
// its own text, any other code the empty text.
QString PallaxBandText(int16_t code);

}  // namespace sistermodels
