/*
 * Tells whether a name, an ID or a whole channel is already borne by another record in use. Name
 * questions go through NameTaken and its NameKey, while IDs and channels are scanned in the
 * working data by AnyOtherUsed. Both leave out the caller's own index, so a record never clashes
 * with itself.
 */
#include "model/uniqueness.h"

#include "model/conversions.h"
#include "model/data_set.h"
#include "model/list_kind.h"
#include "model/lookups.h"
#include "model/name_key.h"
#include "model/record_names.h"
#include "model/text_trim.h"
#include "model/value_format.h"
#include "platform/codec.h"

namespace model {

namespace {

bool NameTaken(int16_t kind, const QString& name, int32_t skip) {
  const NameKey key(name);
  bool taken = false;
  // Returning false ends the walk, so the first match settles the answer.
  ForEachUsedName(kind, skip, [&](int32_t, std::string_view cleaned) {
    taken = key.Matches(cleaned);
    return !taken;
  });
  return taken;
}

// Scans by zero-based index, so a negative `own` leaves out no record.
template <typename Table, typename Test>
bool AnyOtherUsed(const Table& table, int32_t own, Test&& test) {
  for (size_t i = 0; i < table.size(); ++i)
    if (static_cast<int32_t>(i) != own && table[i].Valid > 0 && test(table[i])) return true;
  return false;
}

}  // namespace

bool IsNameFree(int32_t ownIndex, int16_t kind, const QString& name) {
  return !NameTaken(kind, name, ownIndex);
}

bool IsNameUnique(int16_t kind, const QString& candidate, int32_t skip) {
  return kind == kListAddressBook || !NameTaken(kind, candidate, skip);
}

bool IsIdFree(int32_t ownIndex, int16_t kind, const QString& idText, int16_t callType) {
  const QString cleaned = RTrimAtNull(idText);
  bool numeric = false;
  const int32_t value = TextToInt32(cleaned, &numeric);
  // This comes before the switch, so text without a number counts as taken even for kinds that the
  // default case would call free.
  if (!numeric && kind != kListAddressBook) return false;
  const DataSet& data = Working();
  switch (kind) {
    case kListRadioIds:
      return !AnyOtherUsed(data.RadioIds, ownIndex,
                           [&](const PCData& r) { return r.Code == value; });
    case kListAddressBook:
      return !AnyOtherUsed(data.AddressBook, ownIndex, [&](const CBData& e) {
        // Only the first Num characters of CallID count; what follows them in the field is
        // ignored.
        return FixStrLeft(platform::FixedText(e.CallID), e.Num) == cleaned;
      });
    case kListContacts:
    case kListDmrIds: {
      const auto same = [&](const ContactData& c) {
        return c.Call_Type == callType && c.Code == value;
      };
      return kind == kListContacts ? !AnyOtherUsed(data.Contacts, ownIndex, same)
                                   : !AnyOtherUsed(data.RX_Contacts, ownIndex, same);
    }
    default:
      return true;
  }
}

bool IsChannelUnique(int32_t ownIndex, const QString& name, const CHData& edited) {
  const NameKey key(name);
  // Frequencies are compared as five-decimal texts, so tiny differences between doubles don't make
  // two channels distinct.
  const QString rx = FormatFre5(edited.RX_Fre);
  const QString tx = TxFreByOffset(edited.RX_Fre, edited.Dup, edited.Offset_Fre);
  return !AnyOtherUsed(Working().Channels, ownIndex, [&](const CHData& ch) {
    return key.Matches(ch.Name) && ch.Slot == edited.Slot && ch.CC == edited.CC &&
           FormatFre5(ch.RX_Fre) == rx && TxFreByOffset(ch.RX_Fre, ch.Dup, ch.Offset_Fre) == tx;
  });
}

}  // namespace model
