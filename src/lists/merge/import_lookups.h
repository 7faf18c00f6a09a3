#pragma once

// The lookups of one import merge, answered from indexes over the working set.
// Each gives what its plain scan gives (channel_finders.h, model/lookups.h,
// and the finders of the kind a lookup serves, in that kind's file): the
// first match in record order. An index is built at its
// first use, so a lookup may only be asked once the data it indexes is final
// for the rest of the merge; a step that changes indexed data calls Forget.
// Names are ANSI bytes, cut to the width of the field they name a record by
// (as a record would store them) and cleaned by RTrimAtNull.

#include <QByteArrayView>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lists/merge/channel_finders.h"

namespace lists {

struct ChannelRef;

class ImportLookups {
 public:
  ImportLookups();
  ~ImportLookups();
  ImportLookups(const ImportLookups&) = delete;
  ImportLookups& operator=(const ImportLookups&) = delete;

  // What an index is built from.
  enum Table : uint32_t {
    kChannels = 1,
    kZones = 2,  // the zone that first holds each channel
    kScanLists = 4,
    kGroupLists = 8,
    kContacts = 16,
    kRadioIds = 32,
  };
  // Drops the indexes of the tables named (a mask of Table values).
  void Forget(uint32_t tables);

  // Channels: as model::ChannelIndexByName, the finders of channel_finders.h
  // and those of the zones and scan lists.
  int16_t ChannelIndexByName(QByteArrayView name);
  int16_t FindChannelMatch(const ChannelRef& ref);
  int16_t FindChannelMember(const ChannelRef& ref, int16_t& zone);
  int16_t FindChannelByName(QByteArrayView name, int16_t& zone);
  int16_t FindPriorityChannel(const ChannelRef& ref);
  // FindChannelByNameOrFirst with no type skipped; `matched` (when given)
  // tells whether the name was found.
  int16_t FindChannelByNameOrFirst(QByteArrayView name, int16_t def, bool* matched = nullptr);
  int16_t FindZoneMember(int16_t zone, const ChannelRef& ref, int16_t def);
  int16_t FindZoneMemberByName(int16_t zone, QByteArrayView name, int16_t def);

  // Contacts: as model::FindContactByName and the group lists' finders.
  // `matched`, when given, tells whether the name found its contact (rather
  // than the first in use or `def`).
  int32_t FindContactByName(QByteArrayView name, int32_t def, bool takeFirst, int32_t id,
                            int16_t callType, bool* matched = nullptr);
  int32_t FindGroupContactByName(QByteArrayView name);
  int32_t FindGroupContactByNameId(QByteArrayView name, int32_t id);

  // As model::FindRadioIdByName, FindScanListByName and FindGroupListByName.
  int16_t FindRadioIdByName(QByteArrayView name, int16_t def, bool* matched = nullptr);
  int16_t FindScanListByName(QByteArrayView name, int16_t def);
  int16_t FindGroupListByName(QByteArrayView name, int16_t def);

  // The search key of a channel, and what a channel has of it.
  struct ChannelKey {
    std::string_view name;
    FreKey rx;
    FreKey tx;
    int16_t slot = 0;
    int16_t cc = 0;
    uint8_t given = 0;  // which of rx, tx, slot, cc are compared (bits 0 to 3)
    friend bool operator==(const ChannelKey&, const ChannelKey&) = default;
  };
  struct ContactKey {
    std::string_view name;
    int16_t callType = 0;
    int32_t id = 0;
    uint8_t given = 0;  // bit 0 call type, bit 1 radio ID
    friend bool operator==(const ContactKey&, const ContactKey&) = default;
  };
  struct KeyHash {
    size_t operator()(const ChannelKey& k) const;
    size_t operator()(const ContactKey& k) const;
  };

 private:
  using NameIndex = std::unordered_map<std::string_view, int32_t>;
  using ChannelIndex = std::unordered_map<ChannelKey, int16_t, KeyHash>;
  using ContactIndex = std::unordered_map<ContactKey, int32_t, KeyHash>;

  // A channel's key with everything given.
  struct ChannelInfo {
    bool used = false;
    ChannelKey key;
    ChannelKey bandKey;            // the frequencies after the band rule
    std::string_view trimmedName;  // TrimAtNull
  };

  const std::vector<ChannelInfo>& Channels();
  int16_t ZoneOf(int16_t channel);
  // An exact match first; else, for a probe with frequencies, a match after
  // the band rule on both sides.
  int16_t FindChannel(const ChannelKey& probe, const ChannelKey& bandProbe);
  int16_t FindIn(bool band, const ChannelKey& probe);
  int16_t FindZoneMember(int16_t zone, const ChannelKey& probe, const ChannelKey& bandProbe,
                         int16_t def);
  int32_t FindContact(const ContactKey& probe);

  std::vector<ChannelInfo> channels_;
  int16_t firstUsedChannel_ = -1;
  std::array<std::unique_ptr<ChannelIndex>, 16> channelMatch_;  // by the bits given
  std::array<std::unique_ptr<ChannelIndex>, 16> bandMatch_;     // the same, band keys
  std::optional<NameIndex> channelByTrimmedName_;
  std::vector<int16_t> zoneOf_;
  std::array<std::unique_ptr<ContactIndex>, 4> contacts_;  // by the bits given
  int32_t firstUsedContact_ = -1;
  std::optional<NameIndex> radioIds_;
  int16_t firstUsedRadioId_ = -1;
  std::optional<NameIndex> scanLists_;
  std::optional<NameIndex> groupLists_;
};

}  // namespace lists
