/*
 * Answers lookups over the tables of Working() in both directions. Index lookups fetch their
 * record through UsedRecord, which turns a bad index or an unused record into null, and each
 * caller maps null to its own not-found value. Searches run from index 0 and skip unused records;
 * name searches build one NameKey and test it against the stored names. Contact references pass
 * from SplitIdAndText through CallTypeByText to FindContactByRef, which needs both parts to match.
 */
#include "model/lookups.h"

#include <algorithm>
#include <cstdlib>

#include "model/conversions.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/name_key.h"
#include "model/seams.h"
#include "model/text_trim.h"
#include "model/value_format.h"
#include "platform/codec.h"
#include "platform/numbers.h"

namespace model {

namespace {

using platform::FixedText;

// Returns a pointer to the table's own record, not a copy. The 64-bit index takes 16-bit and
// 32-bit callers alike, and a negative one is rejected before the cast to size_t could turn it
// into a huge position.
template <typename Table>
const typename Table::value_type* UsedRecord(const Table& table, int64_t index) {
  if (index < 0 || index >= static_cast<int64_t>(table.size())) return nullptr;
  const auto& record = table[static_cast<size_t>(index)];
  return record.Valid > 0 ? &record : nullptr;
}

const CHData* UsedChannel(int64_t index) { return UsedRecord(Working().Channels, index); }
const ContactData* UsedContact(int64_t index) { return UsedRecord(Working().Contacts, index); }

// Index of the first record in use whose name field matches, -1 when none.
template <typename Table, typename Field>
int32_t FirstByName(const Table& table, Field field, const NameKey& key) {
  // The member pointer selects the name field, so one loop serves record types that call it Name,
  // ZoneName or G_Name.
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].Valid > 0 && key.Matches(table[i].*field)) return static_cast<int32_t>(i);
  return -1;
}

// Fallback for the radio ID and contact searches when no name matches; it looks at nothing but
// Valid.
template <typename Table>
int32_t FirstUsed(const Table& table) {
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].Valid > 0) return static_cast<int32_t>(i);
  return -1;
}

}  // namespace

QString ChannelNameByIndex(int16_t index, const QString& def) {
  const CHData* ch = UsedChannel(index);
  return ch ? FixedText(ch->Name) : def;
}

double ChannelRxFre(int16_t index) {
  const CHData* ch = UsedChannel(index);
  return ch ? ch->RX_Fre : -1;
}

QString ChannelRxText(int16_t index) {
  const double mhz = ChannelRxFre(index);
  // Covers two cases at once: the -1 of a channel not in use and a stored frequency of 0 both give
  // an empty text.
  return mhz > 0 ? FormatFre5(mhz) : QString();
}

double ChannelTxFre(int16_t index) {
  const CHData* ch = UsedChannel(index);
  if (!ch) return -1;
  // The transmit frequency is derived from the receive frequency, Dup and Offset_Fre. NumberOr
  // supplies -1 when that result does not give a number.
  return platform::NumberOr(TxFreByOffset(ch->RX_Fre, ch->Dup, ch->Offset_Fre), -1);
}

QString ChannelTxText(int16_t index) {
  const double mhz = ChannelTxFre(index);
  return mhz > 0 ? FormatFre5(mhz) : QString();
}

int16_t ChannelSlot(int16_t index) {
  const CHData* ch = UsedChannel(index);
  return ch ? ch->Slot : int16_t{-1};
}

QString ChannelSlotText(int16_t index) {
  const int16_t slot = ChannelSlot(index);
  // Only slots 1 and 2 (values 0 and 1) have a text.
  return slot == 0 || slot == 1 ? LangText(20077 + slot) : QString();
}

int16_t ChannelCC(int16_t index) {
  const CHData* ch = UsedChannel(index);
  return ch ? ch->CC : int16_t{-1};
}

QString ChannelCCText(int16_t index) {
  const int16_t cc = ChannelCC(index);
  // A CC of 0 is a real value and reads "0"; only negative values are blank.
  return cc < 0 ? QString() : QString::number(cc);
}

QString ZoneNameByIndex(int16_t index) {
  const ZoneData* zone = UsedRecord(Working().Zones, index);
  return zone ? FixedText(zone->ZoneName) : QString();
}

QString ScanListNameByIndex(int16_t index) {
  const ScanData* scan = UsedRecord(Working().ScanLists, index);
  return scan ? FixedText(scan->Name) : LangText(20089);
}

QString GroupListNameByNo(int16_t number) {
  // Number 1 is record 0. Number 0 becomes index -1, which UsedRecord rejects, so it reads as text
  // 20089.
  const GCallData* group = UsedRecord(Working().GroupLists, number - 1);
  return group ? FixedText(group->G_Name) : LangText(20089);
}

QString RadioIdNameByIndex(int16_t index) {
  const PCData* id = UsedRecord(Working().RadioIds, index);
  return id ? FixedText(id->Name) : QString();
}

QString ContactNameByIndex(int32_t index) {
  const ContactData* contact = UsedContact(index);
  return contact ? FixedText(contact->Name) : QString();
}

int32_t ContactIdByIndex(int32_t index) {
  const ContactData* contact = UsedContact(index);
  return contact ? contact->Code : -1;
}

int16_t ContactCallTypeByIndex(int32_t index) {
  const ContactData* contact = UsedContact(index);
  return contact ? contact->Call_Type : int16_t{-1};
}

// An unknown contact yields type -1, which CallTypeText answers with an empty text, so no separate
// check is needed.
QString ContactCallTypeText(int32_t index) { return CallTypeText(ContactCallTypeByIndex(index)); }

QString ScanChannelText(int16_t ref, const QString& def) {
  if (ref == 0) return LangText(2430);
  if (ref == 1) return LangText(10320);
  // The values 0 and 1 are taken by the fixed texts, so channel 0 is stored as 2. A negative ref
  // stays negative and ends in def.
  return ChannelNameByIndex(static_cast<int16_t>(ref - 2), def);
}

int16_t ChannelIndexByName(const QString& name) {
  return static_cast<int16_t>(FirstByName(Working().Channels, &CHData::Name, NameKey(name)));
}

int16_t FindChannelByNameAndFreqs(const QString& name, double rxMHz, double txMHz, int16_t slot,
                                  int16_t cc) {
  const NameKey key(name);
  // Frequencies are compared as five-decimal texts, not as doubles, so differences below that
  // precision do not prevent a match: 438.500001 and 438.5 both read 438.50000.
  const QString rx = FormatFre5(rxMHz);
  const QString tx = FormatFre5(txMHz);
  const auto& channels = Working().Channels;
  for (size_t i = 0; i < channels.size(); ++i) {
    const CHData& ch = channels[i];
    if (ch.Valid <= 0 || !key.Matches(ch.Name)) continue;
    // A negative slot or cc switches its own filter off; 0 is a value to match.
    if (slot >= 0 && ch.Slot != slot) continue;
    if (cc >= 0 && ch.CC != cc) continue;
    // The channel's transmit side is worked out from its offset, exactly as ChannelTxFre does,
    // before it is compared with the wanted text.
    if (FormatFre5(ch.RX_Fre) == rx && TxFreByOffset(ch.RX_Fre, ch.Dup, ch.Offset_Fre) == tx)
      return static_cast<int16_t>(i);
  }
  return -1;
}

int16_t FindZoneOfChannel(int16_t channel) {
  // Leaving early also keeps a negative channel from matching a member entry that is empty (-1).
  if (!UsedChannel(channel)) return -1;
  const auto& zones = Working().Zones;
  for (size_t z = 0; z < zones.size(); ++z) {
    const ZoneData& zone = zones[z];
    if (zone.Valid <= 0) continue;
    // The count comes from the record, so it is limited to the array's size before it bounds the
    // loop. Entries beyond the count are not members and are ignored.
    const int count = std::clamp<int>(zone.CHs, 0, kZoneMemberCount);
    for (int m = 0; m < count; ++m)
      if (zone.CH_Index[m] == channel) return static_cast<int16_t>(z);
  }
  return -1;
}

int16_t FindZoneByName(const QString& name, int16_t def) {
  // Seams() supplies the search that runs, so callers that should follow the installed edition use
  // this entry and not FindZoneByNameEditionA directly.
  return Seams().FindZoneByName(name, def);
}

int16_t FindZoneByNameEditionA(const QString& name, int16_t def) {
  const NameKey key(name);
  // Decided before the scan, so a zone in use with a blank name cannot be returned for a blank
  // search.
  if (key.IsEmpty()) return def;
  const int32_t found = FirstByName(Working().Zones, &ZoneData::ZoneName, key);
  return found >= 0 ? static_cast<int16_t>(found) : def;
}

int16_t FindScanListByName(const QString& name, int16_t def) {
  const int32_t found = FirstByName(Working().ScanLists, &ScanData::Name, NameKey(name));
  return found >= 0 ? static_cast<int16_t>(found) : def;
}

int16_t FindGroupListByName(const QString& name, int16_t def) {
  const int32_t found = FirstByName(Working().GroupLists, &GCallData::G_Name, NameKey(name));
  // Record 0 is returned as 1, the numbering GroupListNameByNo expects. def is passed back
  // unchanged, so the caller gives it in the same 1-based form.
  return found >= 0 ? static_cast<int16_t>(found + 1) : def;
}

int16_t FindRadioIdByName(const QString& name, int16_t def) {
  const auto& ids = Working().RadioIds;
  int32_t found = FirstByName(ids, &PCData::Name, NameKey(name));
  // An unknown name still gives a usable entry; def is reached only when no radio ID is in use.
  if (found < 0) found = FirstUsed(ids);
  return found >= 0 ? static_cast<int16_t>(found) : def;
}

int32_t FindGroupContactById(int32_t id) {
  const auto& contacts = Working().Contacts;
  for (size_t i = 0; i < contacts.size(); ++i) {
    const ContactData& c = contacts[i];
    // Call_Type 1 is a group call. A private contact with the same Code is passed over and the
    // scan goes on.
    if (c.Valid > 0 && c.Code == id && c.Call_Type == 1) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t FindContactByName(const QString& name, int32_t def, int16_t takeFirst, int32_t id,
                          int16_t callType) {
  const NameKey key(name);
  const auto& contacts = Working().Contacts;
  for (size_t i = 0; i < contacts.size(); ++i) {
    const ContactData& c = contacts[i];
    if (c.Valid <= 0 || !key.Matches(c.Name)) continue;
    // Both filters are optional and add to the name match: callType counts from 0 up, id only
    // above 0.
    if (callType >= 0 && c.Call_Type != callType) continue;
    if (id > 0 && c.Code != id) continue;
    return static_cast<int32_t>(i);
  }
  // The fallback ignores name, id and callType, so a caller that sets takeFirst may receive a
  // contact of another type.
  if (takeFirst != 0) {
    const int32_t first = FirstUsed(contacts);
    if (first >= 0) return first;
  }
  return def;
}

int32_t FindContactByRef(const QString& reference) {
  int32_t id = -1;
  int16_t callType = -1;
  // A text of 1234, a blank and text 20551 gives id 1234 and callType 1; a contact must agree in
  // both.
  ParseContactRef(reference, id, callType);
  const auto& contacts = Working().Contacts;
  for (size_t i = 0; i < contacts.size(); ++i) {
    const ContactData& c = contacts[i];
    if (c.Valid > 0 && c.Code == id && c.Call_Type == callType) return static_cast<int32_t>(i);
  }
  return -1;
}

QString KeyNameText(int32_t key) {
  if (key >= 1 && key <= 6) return LangText(30068 + key);
  // Key 7 is digit 0 and key 16 is digit 9.
  if (key >= 7 && key <= 16) return LangText(30304) + QString::number(key - 7);
  if (key == 17) return LangText(30304) + u'*';
  if (key == 18) return LangText(30304) + u'#';
  return {};
}

QString FixStrLeft(const QString& text, int16_t count) {
  // The count test comes first because QString::left returns the whole string for a negative
  // length. Cleaning precedes the cut, so count applies to the cleaned text.
  return count < 1 ? QString() : RTrimAtNull(text).left(count);
}

QString LongToStr(int32_t value) { return QString::number(value); }

QString PadNumberText(const QString& text, int16_t digits) {
  bool ok = false;
  const int32_t value = TextToInt32(RTrimAtNull(text), &ok);
  if (!ok) return {};
  if (digits <= 0) return QString::number(value);
  // Leading zeros go after the sign of a negative value.
  const QString magnitude = QString::number(std::abs(static_cast<int64_t>(value)));
  // The width covers the digits without the sign: -7 with digits 3 gives -007. A longer number is
  // kept whole, not cut. The magnitude is taken in 64 bits because the lowest 32-bit value has no
  // positive counterpart in 32 bits.
  const QString padded = magnitude.rightJustified(digits, u'0');
  return value < 0 ? u'-' + padded : padded;
}

QString CallTypeText(int16_t callType) {
  return callType >= 0 && callType <= 2 ? LangText(20550 + callType) : QString();
}

int16_t CallTypeByText(const QString& text) {
  const QString cleaned = RTrimAtNull(text);
  // Reverses CallTypeText by comparing with the same language texts, so a text is recognised only
  // if it equals what LangText returns now.
  for (int16_t type = 0; type <= 2; ++type)
    if (cleaned == LangText(20550 + type)) return type;
  return -1;
}

void SplitIdAndText(const QString& text, int32_t& id, QString& rest) {
  const QString cleaned = RTrimAtNull(text);
  // Only the first blank splits, so a call type text that contains blanks stays whole in rest.
  const qsizetype blank = cleaned.indexOf(u' ');
  if (blank < 0) {
    bool ok = false;
    const int32_t value = TextToInt32(cleaned, &ok);
    id = ok ? value : -1;
    rest = ok ? QString() : cleaned;
    return;
  }
  bool ok = false;
  const int32_t value = TextToInt32(cleaned.left(blank), &ok);
  // When the first part is no number, it appears in neither result: "ABC DEF" gives -1 and "DEF".
  // Without a blank, the whole text would be kept in rest.
  id = ok ? value : -1;
  rest = cleaned.mid(blank + 1);
}

void ParseContactRef(const QString& text, int32_t& id, int16_t& callType) {
  QString rest;
  SplitIdAndText(text, id, rest);
  // The two parts are judged separately, so a valid ID can come back with callType -1, and the
  // reverse.
  callType = CallTypeByText(rest);
}

}  // namespace model
