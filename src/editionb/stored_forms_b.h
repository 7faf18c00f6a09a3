#pragma once

// Edition B's stored record forms: the byte forms of its legacy data file and
// the tables its data-changed test reads. Edition B stores five records its
// own way and adds two:
// - the header, 12643 bytes: edition A's with edition B's 5-tone settings at
//   14 and its options at 9698, so the alarm (9939) and the one-touch keys
//   (11151) sit one byte later;
// - the 5-tone settings, 8189 bytes: bytes 29 to 44 are the 16 reserved bytes
//   where edition A stores UncodeTones2 and nine of them; the 6-character
//   UncodeTones is the own code that the change test compares;
// - the options, 241 bytes: edition A's members up to CallModeDisKind, then
//   CallSignRedDis, SimpRepter, MeasurePeriod, SimpRepterVoiceEn,
//   MenuDisWorkContact, KeyVoiceSet, LockBits, TxLastCallDis, SmsFormat,
//   SimpRepterSlot, DisUnitSet, AutoRepeaterB, four reserved bytes and the
//   five legacy-file flags (236 to 240);
// - the power-on record, 106 bytes: StartChUse, StartZone1, StartZone2,
//   StartCurChan1, StartCurChan2, BookOwnId, LastHeardChanSet,
//   RxBKLightDelay, then 98 reserved bytes;
// - the channel (channel_form_b.h);
// - the 5-tone own ID (31 bytes) and the DTMF own ID (23 bytes).
// Every other record keeps edition A's form (datafile/stored_records.h), so
// StoredFormB<T> is edition B's form of any record type.
//
// Reserved bytes are stored and read as the record holds them and left out of
// the change test, as are the header's model word, band code and version.

#include <cstdint>

#include "datafile/stored_records.h"
#include "model/list_records.h"
#include "model/record_layout.h"
#include "model/settings_records.h"

namespace editionb {

template <typename T>
struct StoredFormB : datafile::StoredForm<T> {};

#define EDITIONB_STORED_FORM(Type, bytes)       \
  template <>                                   \
  struct StoredFormB<Type> {                    \
    static constexpr int kSize = bytes;         \
    static const model::StoredLayout& Layout(); \
  }

EDITIONB_STORED_FORM(model::FileHeader, 12643);
EDITIONB_STORED_FORM(model::Tone5Data, 8189);
EDITIONB_STORED_FORM(model::OptionData, 241);
EDITIONB_STORED_FORM(model::PowerOnChannel, 106);
EDITIONB_STORED_FORM(model::CHData, 214);
EDITIONB_STORED_FORM(model::Tone5OwnIdEntry, 31);
EDITIONB_STORED_FORM(model::DTMFOwnIdEntry, 23);

#undef EDITIONB_STORED_FORM

// Writes StoredFormB<T>::kSize bytes.
template <typename T>
void Store(const T& record, uint8_t* out) {
  model::StoreFields(&record, StoredFormB<T>::Layout().fields, out);
}

// Reads StoredFormB<T>::kSize bytes; fields the form does not carry (edition
// A's UncodeTones2, lock bytes and option BookOwnId) keep their values.
template <typename T>
void Load(const uint8_t* bytes, T& record) {
  model::LoadFields(bytes, StoredFormB<T>::Layout().fields, &record);
}

// The old header (13043 bytes): the header with a block of 400 bytes after
// the model version, written as 0 and skipped on reading.
inline constexpr int kStoredOldHeaderSize = 13043;
const model::StoredLayout& OldHeaderLayout();
void StoreOldHeader(const model::FileHeader& header, uint8_t* out);
void LoadOldHeader(const uint8_t* bytes, model::FileHeader& header);

}  // namespace editionb
