#pragma once

// The decoded payload of a Corvel data file: tables and settings shaped after
// the Corvel model, named after their keys in the standard tree. The reader
// (corvel_reader.h) fills it; the converter to the standard tree reads it.

#include <QString>
#include <array>
#include <cstdint>

#include "model/list_kind.h"
#include "model/list_records.h"
#include "model/settings_records.h"
#include "sistermodels/sister_records.h"

namespace sistermodels {

struct CorvelImage {
  CorvelHeader Header;
  model::Tone5Data Tone5;  // "5Tone": InfoCode 1-16 at 0-15, Info 1-100 at 0-99
  model::DTMFData DTMF;
  model::Tone2Data Tone2;  // "2Tone": Inf 1-24 at 0-23
  CorvelOption Option;
  model::AlertData Alert;  // CallType and CallCode are AlarmCall's Call_Type and Code
  model::OneKeyData OneKey;
  std::array<CorvelChannel, model::kChannelCount> CH;
  std::array<CorvelRadioId, model::kRadioIdCount> PC;
  std::array<model::ZoneData, model::kZoneCount> Zone;
  std::array<model::ScanData, model::kScanListCount> Scan;
  std::array<model::CBData, model::kAddressBookCount> CB;
  std::array<model::ContactData, model::kContactCount> Contact;
  std::array<model::ContactData, model::kDmrIdCount> RX_Contact;
  std::array<model::PreSMSData, model::kSmsListSize> PreSMS;  // ID, Valid, Context
  std::array<model::FMData, model::kFmCount> FM;
  std::array<model::GCallData, model::kGroupListCount> GCall;
  std::array<model::EMGCodeData, model::kEncryptionKeyCount> EMG_Code;
  std::array<double, model::kAutoRepOffsetCount> AutoRepFreqs;  // MHz
  std::array<model::Tone2DecodeData, model::kTone2DecodeCount> Tone2_Decode;
  model::ToneTipData ToneTip;  // "Opt_ToneTip": S, E, O
  char GpsExampleText[32];
  CorvelAprs APRS;
  std::array<WanderChannelData, kWanderChannelCount> Wander_CH;
  std::array<RomaZoneData, kRomaZoneCount> RomaZone;
};

// The program's one Corvel image: allocated zero-filled on first use and kept
// for the whole run.
CorvelImage& SharedCorvelImage();

// The band text of a Corvel band code 0 to 13; any other code gives the empty
// text. Code 0 has no text of its own and gives this model's default band.
QString CorvelBandText(int16_t code);

}  // namespace sistermodels
