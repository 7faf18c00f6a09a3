/*
 * The three code checks first ask whether their list has any code in use and only then let the
 * model settle the reference, so def comes back just for a list with none. The two contact lookups
 * share one scan from the lowest index and differ in whether the ID must match too.
 */
#include "lists/merge/signal_lookups.h"

#include <algorithm>

#include "model/data_set.h"
#include "model/integrity.h"
#include "model/name_key.h"

namespace lists {

namespace {

template <typename Table>
bool AnyValid(const Table& table) {
  return std::any_of(table.begin(), table.end(), [](const auto& e) { return e.Valid > 0; });
}

// Contacts by name, group calls only; with an ID, that ID too.
int32_t FirstGroupContact(QByteArrayView name, const int32_t* id) {
  const std::string_view key = model::CleanedField(name.data(), static_cast<size_t>(name.size()));
  const auto& contacts = model::Working().Contacts;
  for (size_t i = 0; i < contacts.size(); ++i) {
    const model::ContactData& c = contacts[i];
    if (c.Valid <= 0 || c.Call_Type != 1) continue;
    if (id && c.Code != *id) continue;
    if (model::CleanedField(c.Name) == key) return static_cast<int32_t>(i);
  }
  return -1;
}

}  // namespace

int16_t FixFiveToneRef(int16_t ref, int16_t def) {
  const auto& codes = model::Working().Header.Tone5.Info;
  return AnyValid(codes) ? model::Check5ToneRef(ref) : def;
}

int16_t FixTwoToneRef(int16_t ref, int16_t def) {
  const auto& codes = model::Working().Header.Tone2.Inf;
  return AnyValid(codes) ? model::Check2ToneRef(ref) : def;
}

int16_t FixDtmfRef(int16_t ref, int16_t def) {
  const auto& codes = model::Working().Header.DTMF.EncInfo;
  // A DTMF code is in use by its Length, not by Valid, so AnyValid does not fit here. With every
  // Length 0, FixDtmfRef(7, 0) gives 0.
  const bool any = std::any_of(codes.begin(), codes.end(),
                               [](const model::DTMFCodeEntry& e) { return e.Length > 0; });
  return any ? model::CheckDTMFRef(ref) : def;
}

int32_t FindGroupContactByName(QByteArrayView name) { return FirstGroupContact(name, nullptr); }

int32_t FindGroupContactByNameId(QByteArrayView name, int32_t id) {
  // Passing the address means every id value, -1 included, is compared; only null skips that test.
  return FirstGroupContact(name, &id);
}

}  // namespace lists
