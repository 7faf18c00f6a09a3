/*
 * Resolves channel references to record numbers through hash maps, so that a merge need not scan
 * the channel table for each reference. Probe turns a reference into a key, Channels turns the
 * records in use into keys of the same form, and FindIn looks the one up in a map of the other.
 * FindChannel runs the exact pass and then the pass after the band rule, while FirstMatchAmong
 * compares the same keys along a given member list. The cached keys view the names inside the
 * working channels, so the object must not outlive a change to them.
 */
#include "lists/merge/channel_lookups.h"

#include <functional>

#include "lists/merge/channel_ref.h"
#include "lists/merge/name_index.h"
#include "model/data_set.h"
#include "model/name_key.h"

namespace lists {

namespace {

// Together these bits also pick the map in channelMatch_ and bandMatch_: a reference with RX and
// slot has 1 + 4 = 5 and searches map 5.
constexpr uint8_t kRxGiven = 1;
constexpr uint8_t kTxGiven = 2;
constexpr uint8_t kSlotGiven = 4;
constexpr uint8_t kCcGiven = 8;

constexpr size_t kChannelName = sizeof model::CHData::Name;

// A channel key keeping only what is given.
ChannelLookups::ChannelKey Masked(ChannelLookups::ChannelKey key, uint8_t given) {
  // Values not given are reset to one fixed value, so that comparing and hashing whole keys
  // ignores them on both sides.
  key.given = given;
  if (!(given & kRxGiven)) key.rx = {};
  if (!(given & kTxGiven)) key.tx = {};
  if (!(given & kSlotGiven)) key.slot = 0;
  if (!(given & kCcGiven)) key.cc = 0;
  return key;
}

// The key a reference searches with: RX and TX when above 0, slot and colour
// code when 0 or above.
ChannelLookups::ChannelKey Probe(QByteArrayView name, double rx, double tx, int16_t slot,
                                 int16_t cc, bool band = false) {
  ChannelLookups::ChannelKey key;
  key.name = StoredName(name, kChannelName);
  const auto freKey = [band](double mhz, bool receive) {
    return band ? BandKey(mhz, receive) : Fre5Key(mhz);
  };
  key.rx = rx > 0 ? freKey(rx, true) : FreKey{};
  key.tx = tx > 0 ? freKey(tx, false) : FreKey{};
  key.slot = slot;
  key.cc = cc;
  // Slot 0 and colour code 0 count as given, but a frequency of 0 does not.
  const uint8_t given = (rx > 0 ? kRxGiven : 0) | (tx > 0 ? kTxGiven : 0) |
                        (slot >= 0 ? kSlotGiven : 0) | (cc >= 0 ? kCcGiven : 0);
  return Masked(key, given);
}

ChannelLookups::ChannelKey Probe(const ChannelRef& ref, bool band = false) {
  return Probe(ref.Name, ref.RX, ref.TX, ref.Slot, ref.CC, band);
}

}  // namespace

size_t ChannelLookups::KeyHash::operator()(const ChannelKey& k) const {
  size_t h = std::hash<std::string_view>{}(k.name);
  HashMix(h, static_cast<uint64_t>(k.rx.value) * 2 + k.rx.huge);
  HashMix(h, static_cast<uint64_t>(k.tx.value) * 2 + k.tx.huge);
  // The casts to 16 bits keep a negative slot or colour code from spreading its sign over the
  // given bits above: slot 1, code 3, given 15 packs to 0xF00010003.
  HashMix(h, static_cast<uint64_t>(static_cast<uint16_t>(k.slot)) << 16 |
                 static_cast<uint16_t>(k.cc) | static_cast<uint64_t>(k.given) << 32);
  return h;
}

ChannelLookups::ChannelLookups() = default;
ChannelLookups::~ChannelLookups() = default;

const std::vector<ChannelLookups::ChannelInfo>& ChannelLookups::Channels() {
  if (!channels_.empty()) return channels_;
  const auto& list = model::Working().Channels;
  channels_.resize(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    const model::CHData& ch = list[i];
    // A record not in use keeps its blank entry, so that positions in channels_ stay record
    // numbers.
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
    if (firstUsedChannel_ < 0) firstUsedChannel_ = static_cast<int16_t>(i);
  }
  return channels_;
}

// The map for a set of given values is built on its first search. try_emplace keeps the entry
// already there, so of records 5 and 9 with equal masked keys, 5 is found.
int16_t ChannelLookups::FindIn(bool band, const ChannelKey& probe) {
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

// An exact match in a late record wins over an in-band match in an earlier one. Without a
// frequency the second pass would compare the same values again, so it is left out.
int16_t ChannelLookups::FindChannel(const ChannelKey& probe, const ChannelKey& bandProbe) {
  const int16_t exact = FindIn(false, probe);
  if (exact >= 0 || !(probe.given & (kRxGiven | kTxGiven))) return exact;
  return FindIn(true, bandProbe);
}

int16_t ChannelLookups::ChannelIndexByName(QByteArrayView name) {
  const ChannelKey probe = Probe(name, -1, -1, -1, -1);
  return FindChannel(probe, probe);
}

int16_t ChannelLookups::FindChannelMatch(const ChannelRef& ref) {
  return FindChannel(Probe(ref), Probe(ref, true));
}

// The search by name must come first: building its map runs Channels, which sets
// firstUsedChannel_.
int16_t ChannelLookups::FindChannelByNameOrFirst(QByteArrayView name, int16_t def, bool* matched) {
  const int16_t channel = ChannelIndexByName(name);
  if (matched) *matched = channel >= 0;
  if (channel >= 0) return channel;
  return firstUsedChannel_ >= 0 ? firstUsedChannel_ : def;
}

// Takes the first match in the order of `members`, not in record order. Both probes must have the
// same given bits, since the channel keys are masked by those of `probe`.
int16_t ChannelLookups::FirstMatchAmong(std::span<const int16_t> members, const ChannelKey& probe,
                                        const ChannelKey& bandProbe, int16_t def) {
  const std::vector<ChannelInfo>& channels = Channels();
  const bool frequencies = probe.given & (kRxGiven | kTxGiven);
  for (const bool band : {false, true}) {
    if (band && !frequencies) break;
    for (const int16_t c : members) {
      if (c < 0 || c >= model::kChannelCount) continue;
      const ChannelInfo& info = channels[static_cast<size_t>(c)];
      const ChannelKey& key = band ? info.bandKey : info.key;
      // Without the test of `used`, a search for an empty name alone would match the blank entry
      // of a record not in use.
      if (info.used && Masked(key, probe.given) == (band ? bandProbe : probe)) return c;
    }
  }
  return def;
}

int16_t ChannelLookups::FirstMatchAmong(std::span<const int16_t> members, const ChannelRef& ref,
                                        int16_t def) {
  return FirstMatchAmong(members, Probe(ref), Probe(ref, true), def);
}

int16_t ChannelLookups::FirstMatchAmongByName(std::span<const int16_t> members, QByteArrayView name,
                                              int16_t def) {
  const ChannelKey probe = Probe(name, -1, -1, -1, -1);
  return FirstMatchAmong(members, probe, probe, def);
}

}  // namespace lists
