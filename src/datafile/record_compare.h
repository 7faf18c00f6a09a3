#pragma once

// The pieces the data-changed test is made of, shared by both editions' tests:
// a record compared by its stored form's table, a list under the used-record
// rule, a list compared record by record, MHz values, and the lists both
// editions compare alike. Numbers compare exactly, texts after RTrimAtNull;
// the tables' marks say which fields are left out and where an array is
// compared only up to its member count.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "datafile/stored_records.h"
#include "model/record_layout.h"

namespace model {
struct DataSet;
}

namespace datafile {

// Equal bytes are equal under every rule, so most pairs of an unchanged data
// set need no field-by-field look.
template <typename T>
bool SameBytes(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// One record by the given form's fields, in the given context.
template <typename T>
bool RecordEqual(const T& a, const T& b, std::span<const model::StoredField> fields,
                 uint8_t context = kCompareRecord) {
  return SameBytes(a, b) || model::StoredFieldsEqual(&a, &b, fields, context);
}

// One record by edition A's form of its type.
template <typename T>
bool RecordEqual(const T& a, const T& b, uint8_t context = kCompareRecord) {
  return RecordEqual(a, b, StoredForm<T>::Layout().fields, context);
}

// A list under the used-record rule: the used words first; a pair not in use
// is equal whatever else it holds.
template <typename T>
bool UsedRecordsEqual(std::span<const T> a, std::span<const T> b,
                      std::span<const model::StoredField> fields,
                      uint8_t context = kCompareRecord) {
  for (size_t i = 0; i < a.size(); ++i) {
    if (SameBytes(a[i], b[i])) continue;
    if (a[i].Valid != b[i].Valid) return false;
    if (a[i].Valid < 1) continue;
    if (!model::StoredFieldsEqual(&a[i], &b[i], fields, context)) return false;
  }
  return true;
}

template <typename T>
bool UsedRecordsEqual(std::span<const T> a, std::span<const T> b,
                      uint8_t context = kCompareRecord) {
  return UsedRecordsEqual(a, b, StoredForm<T>::Layout().fields, context);
}

// A list whose every record is compared, used or not.
template <typename T>
bool EveryRecordEqual(std::span<const T> a, std::span<const T> b) {
  for (size_t i = 0; i < a.size(); ++i)
    if (!RecordEqual(a[i], b[i])) return false;
  return true;
}

// MHz values: equal by value, or when their bits are (a NaN equals its copy).
bool MHzEqual(std::span<const double> a, std::span<const double> b);

// The recording list under the used-record rule, with each used recording's
// audio up to its stated length.
bool RecordingsEqual(const model::DataSet& a, const model::DataSet& b);

// The lists both editions compare alike, in this order: radio IDs, zones, scan
// lists, address book, contacts, the DMR ID list, the spare lists, the
// message lists, FM channels and the recordings with their audio.
bool SharedListsEqual(const model::DataSet& a, const model::DataSet& b);
// The settings both editions compare alike, in this order: the four
// auto-repeater frequencies, the auto-repeater offsets, the 2-tone decode
// entries (used or not), the prompt tones and the position-report text.
bool SharedSettingsEqual(const model::DataSet& a, const model::DataSet& b);

template <typename T, size_t N>
std::span<const T> All(const std::array<T, N>& table) {
  return table;
}

}  // namespace datafile
