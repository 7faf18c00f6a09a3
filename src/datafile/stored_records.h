#pragma once

// The stored byte form of every record a data set holds, as the legacy data
// file holds it and as the data-changed test reads it: each record's fields
// back to back, little-endian, texts as their fixed-width ANSI bytes, unnamed
// bytes carried as they are. One table per record type (stored_records.cpp)
// serves the writer, the reader and the change test.
//
// These are edition A's forms. Edition B reads edition A's files with them;
// its own forms of the records that differ (channels, 5-tone settings, options,
// power-on channels, the header) belong to its own code.
//
// Use: Store(record, out) writes StoredForm<T>::kSize bytes; Load(bytes,
// record) reads them, leaving fields the form does not carry as they were.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "model/list_records.h"
#include "model/record_layout.h"
#include "model/settings_records.h"

namespace datafile {

// Contexts of the data-changed test (bits of model::StoredField::skipIn).
inline constexpr uint8_t kCompareRecord = 0x01;     // every record but the two below
inline constexpr uint8_t kCompareDmrIdList = 0x02;  // an entry of the DMR ID list
inline constexpr uint8_t kCompareAlarmCall = 0x04;  // the alarm's call contact

// The old receive group list record (82 bytes) of older legacy files; the
// legacy reader converts it into a GCallData.
struct OldGCallData {
  int16_t ID;
  int16_t Valid;
  char G_Name[20];
  int16_t G_Count;
  std::array<int32_t, 14> ContactID;
};

template <typename T>
struct StoredForm;

#define DATAFILE_STORED_FORM(Type, bytes)       \
  template <>                                   \
  struct StoredForm<Type> {                     \
    static constexpr int kSize = bytes;         \
    static const model::StoredLayout& Layout(); \
  }

// The header that opens a legacy file and holds six settings records.
DATAFILE_STORED_FORM(model::FileHeader, 12642);
DATAFILE_STORED_FORM(model::Tone5Data, 8189);
DATAFILE_STORED_FORM(model::Tone5InfoCode, 48);
DATAFILE_STORED_FORM(model::Tone5Entry, 72);
DATAFILE_STORED_FORM(model::DTMFData, 399);
DATAFILE_STORED_FORM(model::DTMFCodeEntry, 18);
DATAFILE_STORED_FORM(model::Tone2Data, 1096);
DATAFILE_STORED_FORM(model::Tone2Entry, 44);
DATAFILE_STORED_FORM(model::OptionData, 240);
DATAFILE_STORED_FORM(model::AlertData, 1212);
DATAFILE_STORED_FORM(model::OneKeyData, 1492);
DATAFILE_STORED_FORM(model::QuickCallEntry, 4);
DATAFILE_STORED_FORM(model::StatusMessageEntry, 36);
DATAFILE_STORED_FORM(model::OneKeyEntry, 18);
// The list records.
DATAFILE_STORED_FORM(model::CHData, 214);
DATAFILE_STORED_FORM(model::PCData, 37);
DATAFILE_STORED_FORM(model::ZoneData, 611);
DATAFILE_STORED_FORM(model::ScanSetData, 11);
DATAFILE_STORED_FORM(model::ScanData, 298);
DATAFILE_STORED_FORM(model::CBData, 52);
DATAFILE_STORED_FORM(model::ContactData, 172);
DATAFILE_STORED_FORM(model::PreSMSData, 306);
DATAFILE_STORED_FORM(model::FMData, 30);
DATAFILE_STORED_FORM(model::GCallData, 297);
DATAFILE_STORED_FORM(OldGCallData, 82);
DATAFILE_STORED_FORM(model::SpareListData, 44);
DATAFILE_STORED_FORM(model::RecordingInfo, 46);
DATAFILE_STORED_FORM(model::EMGCodeData, 8);
DATAFILE_STORED_FORM(model::Tone2DecodeData, 53);
// The single records outside the header.
DATAFILE_STORED_FORM(model::ToneTipData, 120);
DATAFILE_STORED_FORM(model::APRSData, 145);
DATAFILE_STORED_FORM(model::PowerOnChannel, 106);

#undef DATAFILE_STORED_FORM

template <typename T>
void Store(const T& record, uint8_t* out) {
  model::StoreFields(&record, StoredForm<T>::Layout().fields, out);
}

template <typename T>
void Load(const uint8_t* bytes, T& record) {
  model::LoadFields(bytes, StoredForm<T>::Layout().fields, &record);
}

// The oldest header (13042 bytes): the current one with a block of 400 bytes
// after the radio version, which is written as 0 and skipped on reading.
inline constexpr int kStoredOldestHeaderSize = 13042;
const model::StoredLayout& OldestHeaderLayout();
void StoreOldestHeader(const model::FileHeader& header, uint8_t* out);
void LoadOldestHeader(const uint8_t* bytes, model::FileHeader& header);

// Texts and MHz values stored alone: the position-report text (32 bytes), an
// auto-repeater offset (one 64-bit float) and the four auto-repeater
// frequencies (four 64-bit floats).
inline constexpr int kStoredGpsTextSize = 32;
inline constexpr int kStoredMHzSize = 8;
void StoreMHz(std::span<const double> values, uint8_t* out);
void LoadMHz(const uint8_t* bytes, std::span<double> values);

// A recording audio entry: the audio present word, the array's number of
// dimensions (0 without audio, else 1), and with audio its byte count, the
// index of its first byte (written as 0, ignored on reading) and the bytes.
int StoredAudioSize(const model::RecordingAudio& audio);
void StoreRecordingAudio(const model::RecordingAudio& audio, uint8_t* out);
// Reads an entry from at most available bytes. Returns the bytes it took, or
// -1 (audio unchanged) when the entry is cut short or its dimension count or
// byte count is out of range.
int LoadRecordingAudio(const uint8_t* bytes, size_t available, model::RecordingAudio& audio);

}  // namespace datafile
