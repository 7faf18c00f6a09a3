#pragma once

// The parts of converter descriptions (std_converter.h) that every model
// whose records are this program's own types writes alike: the 5-tone, DTMF
// and 2-tone settings with their codes, the alarm, the one-touch keys, the
// lists, the encryption keys, the repeater offsets and the prompt tones, and
// the value texts of the header nodes. The sister models' descriptions and
// edition A's share them; each places them over its own source.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/data_set.h"
#include "platform/codec.h"
#include "sistermodels/std_converter.h"
#include "sistermodels/std_tree.h"
#include "sistermodels/std_vocabulary.h"

namespace sistermodels::sharedparts {

// The alarm's called party as the tree carries it: the code before the call
// type, unlike the record.
const StdVocabulary& AlarmCallFields();
// The alarm settings of the vocabulary before its called party.
inline constexpr uint16_t kAlertSettingsBeforeCall = 20;

// A record's fields in an order of the tree's other than the vocabulary's:
// the vocabulary's entries of the keys, in the order of the keys. Built on
// first use.
template <const StdVocabulary& (*From)(), const auto& Keys>
const StdVocabulary& PickedFields() {
  static const std::vector<StdField> fields = [] {
    std::vector<StdField> picked;
    for (const char* key : Keys)
      for (const StdField& f : From().Fields())
        if (!f.alias && std::string_view(f.key) == key) {
          picked.push_back(f);
          break;
        }
    return picked;
  }();
  static const StdVocabulary vocabulary{fields};
  return vocabulary;
}

// --- "5Tone": relative to the 5-tone settings record ---
inline constexpr StdPart kTone5DecodeRecord[] = {stdpart::Fields(&vocab::Tone5Decode)};
inline constexpr StdPart kTone5CodeRecord[] = {stdpart::Fields(&vocab::Tone5Code)};
inline constexpr StdPart kDefineTs[] = {
    stdpart::Elements<int16_t>("Code", offsetof(model::Tone5Data, DefineTS), 16, StdForm::Int16)};
// Everything of "5Tone" after the own code.
inline constexpr StdPart kTone5Codes[] = {
    stdpart::Records<model::Tone5InfoCode>("InfoCode", offsetof(model::Tone5Data, InfoCode), 16, 1,
                                           kTone5DecodeRecord),
    stdpart::Block("InfoStart", offsetof(model::Tone5Data, InfoStart), kTone5CodeRecord),
    stdpart::Block("InfoEnd", offsetof(model::Tone5Data, InfoEnd), kTone5CodeRecord),
    stdpart::Records<model::Tone5Entry>("Info", offsetof(model::Tone5Data, Info), 100, 1,
                                        kTone5CodeRecord),
    stdpart::Block("DefineTS", 0, kDefineTs),
};
// The vocabulary's settings with the seven-digit own code "UncodeTones2", then the codes.
inline constexpr StdPart kTone5[] = {stdpart::Fields(&vocab::Tone5), stdpart::Inline(kTone5Codes)};

// --- "DTMF": relative to the DTMF settings record ---
inline constexpr StdPart kDtmfCodeRecord[] = {stdpart::Fields(&vocab::DtmfCode)};
inline constexpr StdPart kDtmf[] = {
    stdpart::Records<model::DTMFCodeEntry>("EncInfo", offsetof(model::DTMFData, EncInfo), 16, 0,
                                           kDtmfCodeRecord),
    stdpart::Block("EncStart", offsetof(model::DTMFData, EncStart), kDtmfCodeRecord),
    stdpart::Block("EncEnd", offsetof(model::DTMFData, EncEnd), kDtmfCodeRecord),
    stdpart::Block("Kill", offsetof(model::DTMFData, Kill), kDtmfCodeRecord),
    stdpart::Block("Stun", offsetof(model::DTMFData, Stun), kDtmfCodeRecord),
    stdpart::Fields(&vocab::Dtmf),
};

// --- "2Tone": relative to the 2-tone settings record ---
inline constexpr StdPart kTone2CodeRecord[] = {stdpart::Fields(&vocab::Tone2Code)};
inline constexpr StdPart kTone2[] = {
    stdpart::Fields(&vocab::Tone2),
    stdpart::Records<model::Tone2Entry>("Inf", offsetof(model::Tone2Data, Inf), 24, 1,
                                        kTone2CodeRecord),
};

// --- "Alert": relative to the alarm record ---
inline constexpr StdPart kAlert[] = {
    stdpart::Fields(&vocab::Alert, kAlertSettingsBeforeCall),
    stdpart::Fields(&AlarmCallFields),
};

// --- "OneKey": relative to the one-touch record; every entry, used or not ---
inline constexpr StdPart kQuickCallRecord[] = {stdpart::Fields(&vocab::QuickCall)};
inline constexpr StdPart kStatusMessageRecord[] = {stdpart::Fields(&vocab::StatusMessage)};
inline constexpr StdPart kOneKeyRecord[] = {stdpart::Fields(&vocab::OneKeyEntry)};
inline constexpr StdPart kOneKey[] = {
    stdpart::Records<model::QuickCallEntry>("Q_Call", offsetof(model::OneKeyData, Q_Call), 4, 0,
                                            kQuickCallRecord),
    stdpart::Records<model::StatusMessageEntry>("S_Content", offsetof(model::OneKeyData, S_Content),
                                                32, 0, kStatusMessageRecord),
    stdpart::Records<model::OneKeyEntry>("OneKeys", offsetof(model::OneKeyData, OneKeys), 18, 0,
                                         kOneKeyRecord),
};

// --- the lists: each relative to the first record of its table ---

// A list whose records are this program's type: the records in use.
template <typename Record, const StdVocabulary& (*F)()>
struct UsedList {
  static constexpr StdPart kRecord[] = {stdpart::Fields(F)};
  static constexpr StdPart Parts(const char* key, int32_t count) {
    return stdpart::UsedRecords<Record>(key, count, offsetof(Record, Valid), kRecord);
  }
};

inline constexpr StdPart kZones[] = {
    UsedList<model::ZoneData, &vocab::Zone>::Parts("Zone", model::kZoneCount)};
inline constexpr StdPart kScans[] = {
    UsedList<model::ScanData, &vocab::Scan>::Parts("Scan", model::kScanListCount)};
inline constexpr StdPart kCBs[] = {
    UsedList<model::CBData, &vocab::AddressBook>::Parts("CB", model::kAddressBookCount)};
inline constexpr StdPart kContacts[] = {
    UsedList<model::ContactData, &vocab::Contact>::Parts("Contact", model::kContactCount)};
inline constexpr StdPart kRxContacts[] = {
    UsedList<model::ContactData, &vocab::Contact>::Parts("RX_Contact", model::kDmrIdCount)};
inline constexpr StdPart kPreSMSs[] = {
    UsedList<model::PreSMSData, &vocab::PresetSms>::Parts("PreSMS", model::kSmsListSize)};
inline constexpr StdPart kFMs[] = {
    UsedList<model::FMData, &vocab::Fm>::Parts("FM", model::kFmCount)};
inline constexpr StdPart kGCalls[] = {
    UsedList<model::GCallData, &vocab::GroupList>::Parts("GCall", model::kGroupListCount)};
inline constexpr StdPart kTone2Decodes[] = {
    UsedList<model::Tone2DecodeData, &vocab::Tone2Decode>::Parts("Tone2_Decode",
                                                                 model::kTone2DecodeCount)};

// Every encryption key; every repeater offset, keyed by its index.
inline constexpr StdPart kEmgCodeRecord[] = {stdpart::Fields(&vocab::EncryptionKey)};
inline constexpr StdPart kEmgCodes[] = {stdpart::Records<model::EMGCodeData>(
    "EMG_Code", 0, model::kEncryptionKeyCount, 0, kEmgCodeRecord)};
inline constexpr StdPart kAutoRepFreqs[] = {
    stdpart::Elements<double>(nullptr, 0, model::kAutoRepOffsetCount, StdForm::Double)};

// --- "Opt_ToneTip": relative to the prompt-tone record ---
inline constexpr StdPart kToneTipRecord[] = {stdpart::Fields(&vocab::ToneTip)};
inline constexpr StdPart kToneTips[] = {
    stdpart::Records<model::ToneTipEntry>("S", offsetof(model::ToneTipData, S), 5, 0,
                                          kToneTipRecord),
    stdpart::Records<model::ToneTipEntry>("E", offsetof(model::ToneTipData, E), 5, 0,
                                          kToneTipRecord),
    stdpart::Records<model::ToneTipEntry>("O", offsetof(model::ToneTipData, O), 5, 0,
                                          kToneTipRecord),
};

// --- the value texts of "Model", "Version", "Band" and "GpsExampleText" ---
// Each takes a source that holds a Header (model word, radio version, band
// code) and a GpsExampleText.

inline std::string Cleaned(const char* field, size_t width) {
  return std::string(RTrimAtNullBytes(std::string_view(field, width)));
}

template <typename Source>
const Source& SourceOf(const void* source) {
  return *static_cast<const Source*>(source);
}

template <typename Source>
std::string ModelText(const void* source) {
  const auto& h = SourceOf<Source>(source).Header;
  return Cleaned(h.Model, sizeof h.Model);
}
template <typename Source>
std::string VersionText(const void* source) {
  const auto& h = SourceOf<Source>(source).Header;
  return Cleaned(h.Version, sizeof h.Version);
}
template <typename Source>
std::string GpsText(const void* source) {
  const auto& s = SourceOf<Source>(source);
  return Cleaned(s.GpsExampleText, sizeof s.GpsExampleText);
}
// The band travels as the model's text of its code.
template <typename Source, QString (*BandText)(int16_t)>
std::string BandOf(const void* source) {
  return platform::ToAnsi(BandText(SourceOf<Source>(source).Header.Band)).toStdString();
}

}  // namespace sistermodels::sharedparts
