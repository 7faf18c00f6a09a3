/*
 * Answers the searches of an import merge by name, and by the further values that tell records of
 * one name apart, over the working channels, zones, contacts, radio IDs, scan lists and group
 * lists. Each table gets its maps on the first search that needs them, and later searches reuse
 * them. The map keys view names stored in the records themselves, so Forget must be called for a
 * table once its records change and before it is searched again. Channel searches go from Probe
 * through FindChannel to FindIn, and some then pass through ZoneOf, which tells the zone that
 * holds the channel.
 */
#include "lists/merge/import_lookups.h"

#include <algorithm>
#include <functional>

#include "lists/merge/channel_ref.h"
#include "model/data_set.h"
#include "model/name_key.h"
#include "platform/codec.h"

namespace lists {

namespace {

constexpr uint8_t kRxGiven = 1;
constexpr uint8_t kTxGiven = 2;
constexpr uint8_t kSlotGiven = 4;
constexpr uint8_t kCcGiven = 8;
// These bits reuse the values 1 and 2 of the channel bits, which does no harm because they pick a
// map in contacts_ and never meet a channel key.
constexpr uint8_t kCallTypeGiven = 1;
constexpr uint8_t kIdGiven = 2;

// A name from a file as a record's field of `width` bytes stores it: cut to
// the width without halving a double-byte character, then cleaned, so that a
// longer name finds the record it was stored in.
std::string_view Cleaned(QByteArrayView name, size_t width) {
  const qsizetype n =
      platform::AnsiFitLength(name.data(), name.size(), static_cast<qsizetype>(width));
  return model::CleanedField(name.data(), static_cast<size_t>(n));
}

constexpr size_t kChannelName = sizeof model::CHData::Name;
constexpr size_t kContactName = sizeof model::ContactData::Name;

// The first record in use of each name.
template <typename Table, typename Field>
std::unordered_map<std::string_view, int32_t> NameIndexOf(const Table& table, Field field) {
  // The keys view the table's own name fields, so the map holds only while those names stay in
  // place. Of several records with one name the lowest number is kept, and a record in use with an
  // empty name is indexed under the empty name.
  std::unordered_map<std::string_view, int32_t> index;
  index.reserve(table.size());
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].Valid > 0)
      index.try_emplace(model::CleanedField(table[i].*field), static_cast<int32_t>(i));
  return index;
}

int32_t Find(const std::unordered_map<std::string_view, int32_t>& index, std::string_view key) {
  const auto it = index.find(key);
  return it == index.end() ? -1 : it->second;
}

template <typename Table>
int32_t FirstUsed(const Table& table) {
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].Valid > 0) return static_cast<int32_t>(i);
  return -1;
}

// A channel key keeping only what is given.
ImportLookups::ChannelKey Masked(ImportLookups::ChannelKey key, uint8_t given) {
  // Clearing what is not given makes a channel's full key equal to a probe that lacks those
  // values: with only the slot given, two channels differing in RX alone become one key.
  key.given = given;
  if (!(given & kRxGiven)) key.rx = {};
  if (!(given & kTxGiven)) key.tx = {};
  if (!(given & kSlotGiven)) key.slot = 0;
  if (!(given & kCcGiven)) key.cc = 0;
  return key;
}

// The key a reference searches with: RX and TX when above 0, slot and colour
// code when 0 or above.
ImportLookups::ChannelKey Probe(QByteArrayView name, double rx, double tx, int16_t slot, int16_t cc,
                                bool band = false) {
  ImportLookups::ChannelKey key;
  // The key views the caller's bytes and does not copy them, so it must not be kept longer than
  // the name it was made from.
  key.name = Cleaned(name, kChannelName);
  const auto freKey = [band](double mhz, bool receive) {
    return band ? BandKey(mhz, receive) : Fre5Key(mhz);
  };
  key.rx = rx > 0 ? freKey(rx, true) : FreKey{};
  key.tx = tx > 0 ? freKey(tx, false) : FreKey{};
  key.slot = slot;
  key.cc = cc;
  // A reference with RX 439.5, no TX, slot 1 and no colour code gives 1 + 4 = 5; frequencies of 0
  // or below are taken as not given.
  const uint8_t given = (rx > 0 ? kRxGiven : 0) | (tx > 0 ? kTxGiven : 0) |
                        (slot >= 0 ? kSlotGiven : 0) | (cc >= 0 ? kCcGiven : 0);
  return Masked(key, given);
}

// The flags Unused and Captured do not enter the key; only the name and the four values are
// searched.
ImportLookups::ChannelKey Probe(const ChannelRef& ref, bool band = false) {
  return Probe(ref.Name, ref.RX, ref.TX, ref.Slot, ref.CC, band);
}

// Callers may pass a call type of -1 for "not given"; it becomes 0 here, as it does in the
// records' keys, so that the two still compare equal.
ImportLookups::ContactKey MaskedContact(ImportLookups::ContactKey key, uint8_t given) {
  key.given = given;
  if (!(given & kCallTypeGiven)) key.callType = 0;
  if (!(given & kIdGiven)) key.id = 0;
  return key;
}

// Folds v into h in place. The result depends on the order of the calls, so equal keys must be
// mixed in the same order.
void Mix(size_t& h, uint64_t v) {
  h ^= std::hash<uint64_t>{}(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
}

}  // namespace

size_t ImportLookups::KeyHash::operator()(const ChannelKey& k) const {
  size_t h = std::hash<std::string_view>{}(k.name);
  // Doubling leaves the lowest bit free for `huge`, which keeps a count of 10 Hz units apart from
  // the raw bits of a huge value.
  Mix(h, static_cast<uint64_t>(k.rx.value) * 2 + k.rx.huge);
  Mix(h, static_cast<uint64_t>(k.tx.value) * 2 + k.tx.huge);
  Mix(h, static_cast<uint64_t>(static_cast<uint16_t>(k.slot)) << 16 | static_cast<uint16_t>(k.cc) |
             static_cast<uint64_t>(k.given) << 32);
  return h;
}

size_t ImportLookups::KeyHash::operator()(const ContactKey& k) const {
  size_t h = std::hash<std::string_view>{}(k.name);
  // The parts do not overlap: given sits in the lowest bits, the call type in bits 4 to 19 and the
  // ID from bit 24 up.
  Mix(h, static_cast<uint64_t>(static_cast<uint32_t>(k.id)) << 24 ^
             static_cast<uint64_t>(static_cast<uint16_t>(k.callType)) << 4 ^ k.given);
  return h;
}

ImportLookups::ImportLookups() = default;
ImportLookups::~ImportLookups() = default;

// Drops what was built from the tables named by the bits in `tables`; the next search builds it
// again from the records as they then are.
void ImportLookups::Forget(uint32_t tables) {
  if (tables & kChannels) {
    channels_.clear();
    // Channels sets this only while it is below 0, so an old number left here would survive the
    // rebuild.
    firstUsedChannel_ = -1;
    for (auto& index : channelMatch_) index.reset();
    for (auto& index : bandMatch_) index.reset();
    channelByTrimmedName_.reset();
  }
  // The zone map depends on the zones' member lists alone, so a change of the channels does not
  // drop it.
  if (tables & kZones) zoneOf_.clear();
  if (tables & kScanLists) scanLists_.reset();
  if (tables & kGroupLists) groupLists_.reset();
  if (tables & kContacts) {
    for (auto& index : contacts_) index.reset();
    firstUsedContact_ = -1;
  }
  // firstUsedRadioId_ needs no reset, as the next search by name sets it again together with the
  // map.
  if (tables & kRadioIds) radioIds_.reset();
}

// An empty vector means "not built yet". Entries stay in step with the record numbers, and records
// not in use keep a blank entry with `used` false.
const std::vector<ImportLookups::ChannelInfo>& ImportLookups::Channels() {
  if (!channels_.empty()) return channels_;
  const auto& list = model::Working().Channels;
  channels_.resize(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    const model::CHData& ch = list[i];
    if (ch.Valid <= 0) continue;
    ChannelInfo& info = channels_[i];
    info.used = true;
    info.key = {model::CleanedField(ch.Name),
                Fre5Key(ch.RX_Fre),
                Fre5Key(ChannelTxMhz(ch)),
                ch.Slot,
                ch.CC,
                kRxGiven | kTxGiven | kSlotGiven | kCcGiven};
    info.bandKey = info.key;
    info.bandKey.rx = BandKey(ch.RX_Fre, true);
    info.bandKey.tx = BandKey(ChannelTxMhz(ch), false);
    // Kept beside the cleaned name because FindChannelByName compares names cut by TrimmedField,
    // which takes blanks off both ends.
    info.trimmedName = TrimmedField(ch.Name, sizeof ch.Name);
    if (firstUsedChannel_ < 0) firstUsedChannel_ = static_cast<int16_t>(i);
  }
  return channels_;
}

// There is one map per set of given values and per pass, because a map can only be searched with
// keys masked the same way as its own.
int16_t ImportLookups::FindIn(bool band, const ChannelKey& probe) {
  std::unique_ptr<ChannelIndex>& index = (band ? bandMatch_ : channelMatch_)[probe.given & 15];
  if (!index) {
    index = std::make_unique<ChannelIndex>();
    const std::vector<ChannelInfo>& channels = Channels();
    index->reserve(channels.size());
    for (size_t i = 0; i < channels.size(); ++i)
      if (channels[i].used)
        index->try_emplace(Masked(band ? channels[i].bandKey : channels[i].key, probe.given),
                           static_cast<int16_t>(i));
  }
  const auto it = index->find(probe);
  return it == index->end() ? int16_t{-1} : it->second;
}

// The exact pass covers the whole table before the band rule is tried, so a channel that matches
// exactly is preferred to an earlier one that matches only once brought into the band.
int16_t ImportLookups::FindChannel(const ChannelKey& probe, const ChannelKey& bandProbe) {
  const int16_t exact = FindIn(false, probe);
  if (exact >= 0 || !(probe.given & (kRxGiven | kTxGiven))) return exact;
  return FindIn(true, bandProbe);
}

// Gives the first zone in record order that holds the channel: one listed in zones 3 and 7 gives
// 3. A channel in no zone, or a number outside the table such as the -1 of a failed search, gives
// -1.
int16_t ImportLookups::ZoneOf(int16_t channel) {
  if (zoneOf_.empty()) {
    zoneOf_.assign(model::kChannelCount, -1);
    const auto& zones = model::Working().Zones;
    for (size_t z = 0; z < zones.size(); ++z) {
      const model::ZoneData& zone = zones[z];
      if (zone.Valid <= 0) continue;
      // The stored count is clamped so that a bad one cannot lead the loop outside CH_Index.
      const int count = std::clamp<int>(zone.CHs, 0, model::kZoneMemberCount);
      for (int m = 0; m < count; ++m) {
        const int16_t c = zone.CH_Index[static_cast<size_t>(m)];
        if (c >= 0 && c < model::kChannelCount && zoneOf_[static_cast<size_t>(c)] < 0)
          zoneOf_[static_cast<size_t>(c)] = static_cast<int16_t>(z);
      }
    }
  }
  return channel >= 0 && channel < model::kChannelCount ? zoneOf_[static_cast<size_t>(channel)]
                                                        : int16_t{-1};
}

int16_t ImportLookups::ChannelIndexByName(QByteArrayView name) {
  const ChannelKey probe = Probe(name, -1, -1, -1, -1);
  return FindChannel(probe, probe);
}

int16_t ImportLookups::FindChannelMatch(const ChannelRef& ref) {
  return FindChannel(Probe(ref), Probe(ref, true));
}

// A channel that is in no zone counts as not found, though it matches. Only the first match is
// looked at, and `zone` is set in either case, to -1 on failure.
int16_t ImportLookups::FindChannelMember(const ChannelRef& ref, int16_t& zone) {
  const int16_t channel = FindChannelMatch(ref);
  zone = ZoneOf(channel);
  return zone >= 0 ? channel : int16_t{-1};
}

int16_t ImportLookups::FindChannelByName(QByteArrayView name, int16_t& zone) {
  if (!channelByTrimmedName_) {
    channelByTrimmedName_.emplace();
    const std::vector<ChannelInfo>& channels = Channels();
    for (size_t i = 0; i < channels.size(); ++i)
      if (channels[i].used)
        channelByTrimmedName_->try_emplace(channels[i].trimmedName, static_cast<int32_t>(i));
  }
  // The name is cut to the field's width before it is trimmed, in the order in which a stored name
  // came about, so that a blank left at the cut goes too.
  const qsizetype stored =
      platform::AnsiFitLength(name.data(), name.size(), static_cast<qsizetype>(kChannelName));
  const auto channel = static_cast<int16_t>(
      Find(*channelByTrimmedName_, TrimmedField(name.data(), static_cast<size_t>(stored))));
  zone = ZoneOf(channel);
  return zone >= 0 ? channel : int16_t{-1};
}

// Shifts the record number by 2, so that record 0 gives 2 and record 5 gives 7, while 0 says that
// no channel matched.
int16_t ImportLookups::FindPriorityChannel(const ChannelRef& ref) {
  const int16_t channel = FindChannelMatch(ref);
  return channel >= 0 ? static_cast<int16_t>(channel + 2) : int16_t{0};
}

int16_t ImportLookups::FindChannelByNameOrFirst(QByteArrayView name, int16_t def, bool* matched) {
  const int16_t channel = ChannelIndexByName(name);
  if (matched) *matched = channel >= 0;
  if (channel >= 0) return channel;
  // This is set only once the search above has built the channel keys, so it must not be read
  // before it.
  return firstUsedChannel_ >= 0 ? firstUsedChannel_ : def;
}

// Searches the zone's members in their own order, exact matches first. A zone number out of range,
// such as -1 for no zone, gives def.
int16_t ImportLookups::FindZoneMember(int16_t zone, const ChannelKey& probe,
                                      const ChannelKey& bandProbe, int16_t def) {
  if (zone < 0 || zone >= model::kZoneCount) return def;
  const model::ZoneData& z = model::Working().Zones[static_cast<size_t>(zone)];
  const std::vector<ChannelInfo>& channels = Channels();
  const int count = std::clamp<int>(z.CHs, 0, model::kZoneMemberCount);
  const bool frequencies = probe.given & (kRxGiven | kTxGiven);
  for (const bool band : {false, true}) {
    if (band && !frequencies) break;
    for (int m = 0; m < count; ++m) {
      const int16_t c = z.CH_Index[static_cast<size_t>(m)];
      if (c < 0 || c >= model::kChannelCount) continue;
      const ChannelInfo& info = channels[static_cast<size_t>(c)];
      const ChannelKey& key = band ? info.bandKey : info.key;
      // A blank entry has an empty name and would match a search for an empty name, hence the test
      // of `used`.
      if (info.used && Masked(key, probe.given) == (band ? bandProbe : probe)) return c;
    }
  }
  return def;
}

int16_t ImportLookups::FindZoneMember(int16_t zone, const ChannelRef& ref, int16_t def) {
  return FindZoneMember(zone, Probe(ref), Probe(ref, true), def);
}

int16_t ImportLookups::FindZoneMemberByName(int16_t zone, QByteArrayView name, int16_t def) {
  const ChannelKey probe = Probe(name, -1, -1, -1, -1);
  return FindZoneMember(zone, probe, probe, def);
}

// Besides searching, this sets firstUsedContact_ whenever it builds a map, so callers may read
// that number only after a call.
int32_t ImportLookups::FindContact(const ContactKey& probe) {
  std::unique_ptr<ContactIndex>& index = contacts_[probe.given & 3];
  if (!index) {
    index = std::make_unique<ContactIndex>();
    const auto& contacts = model::Working().Contacts;
    index->reserve(contacts.size());
    for (size_t i = 0; i < contacts.size(); ++i) {
      const model::ContactData& c = contacts[i];
      if (c.Valid <= 0) continue;
      const ContactKey key{model::CleanedField(c.Name), c.Call_Type, c.Code, 0};
      index->try_emplace(MaskedContact(key, probe.given), static_cast<int32_t>(i));
    }
    firstUsedContact_ = FirstUsed(contacts);
  }
  const auto it = index->find(probe);
  return it == index->end() ? -1 : it->second;
}

// A call type of 0 is compared, an ID of 0 is not. A contact that fails on a given ID or call type
// is not tried again by name alone; the result is then the first contact in use if takeFirst is
// set, else def.
int32_t ImportLookups::FindContactByName(QByteArrayView name, int32_t def, bool takeFirst,
                                         int32_t id, int16_t callType, bool* matched) {
  const uint8_t given = (callType >= 0 ? kCallTypeGiven : 0) | (id > 0 ? kIdGiven : 0);
  const int32_t found =
      FindContact(MaskedContact({Cleaned(name, kContactName), callType, id, 0}, given));
  if (matched) *matched = found >= 0;
  if (found >= 0) return found;
  return takeFirst && firstUsedContact_ >= 0 ? firstUsedContact_ : def;
}

int32_t ImportLookups::FindGroupContactByName(QByteArrayView name) {
  return FindContact(MaskedContact({Cleaned(name, kContactName), 1, 0, 0}, kCallTypeGiven));
}

// The ID is compared whatever its value, unlike in FindContactByName: 0 finds only a contact whose
// Code is 0. Gives -1 when none matches.
int32_t ImportLookups::FindGroupContactByNameId(QByteArrayView name, int32_t id) {
  return FindContact(
      MaskedContact({Cleaned(name, kContactName), 1, id, 0}, kCallTypeGiven | kIdGiven));
}

// An unknown name falls back to the first radio ID in use, and to def only when none is in use;
// `matched` tells a real find from that fallback.
int16_t ImportLookups::FindRadioIdByName(QByteArrayView name, int16_t def, bool* matched) {
  const auto& ids = model::Working().RadioIds;
  if (!radioIds_) {
    radioIds_ = NameIndexOf(ids, &model::PCData::Name);
    firstUsedRadioId_ = static_cast<int16_t>(FirstUsed(ids));
  }
  int32_t found = Find(*radioIds_, Cleaned(name, sizeof model::PCData::Name));
  if (matched) *matched = found >= 0;
  if (found < 0) found = firstUsedRadioId_;
  return found >= 0 ? static_cast<int16_t>(found) : def;
}

// An unknown name gives def at once, with no fallback to the first list in use.
int16_t ImportLookups::FindScanListByName(QByteArrayView name, int16_t def) {
  if (!scanLists_) scanLists_ = NameIndexOf(model::Working().ScanLists, &model::ScanData::Name);
  const int32_t found = Find(*scanLists_, Cleaned(name, sizeof model::ScanData::Name));
  return found >= 0 ? static_cast<int16_t>(found) : def;
}

int16_t ImportLookups::FindGroupListByName(QByteArrayView name, int16_t def) {
  if (!groupLists_)
    groupLists_ = NameIndexOf(model::Working().GroupLists, &model::GCallData::G_Name);
  const int32_t found = Find(*groupLists_, Cleaned(name, sizeof model::GCallData::G_Name));
  // The result counts from 1, so record 0 gives 1, whereas def is handed back unshifted and must
  // already be in the caller's own terms.
  return found >= 0 ? static_cast<int16_t>(found + 1) : def;
}

}  // namespace lists
