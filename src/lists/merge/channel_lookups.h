#pragma once

// The channel lookups of one import merge, answered from indexes over the
// working channels: the channel references every kind shares. Each gives what
// a plain scan of the channels in record order gives (channel_finders.h,
// model::ChannelIndexByName): the first match. A finder of one kind's own
// rule lives in that kind's file and uses these. Built on first use within a merge
// (MergeIndexes), dropped after each step of the channels. Names are ANSI
// bytes, cut to the width of a channel's name field (as a record would store
// them) and cleaned by RTrimAtNull.

#include <QByteArrayView>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lists/merge/channel_finders.h"
#include "lists/merge/merge_kind.h"

namespace lists {

struct ChannelRef;

class ChannelLookups {
 public:
  static constexpr const MergeKind* kList = &kChannelList;

  ChannelLookups();
  ~ChannelLookups();
  ChannelLookups(const ChannelLookups&) = delete;
  ChannelLookups& operator=(const ChannelLookups&) = delete;

  // As model::ChannelIndexByName and FindChannelMatch of channel_finders.h.
  int16_t ChannelIndexByName(QByteArrayView name);
  int16_t FindChannelMatch(const ChannelRef& ref);
  // The channel of that name, else the first in use, else def (no type
  // skipped); `matched` (when given) tells whether the name was found.
  int16_t FindChannelByNameOrFirst(QByteArrayView name, int16_t def, bool* matched = nullptr);
  // Among `channels` (record numbers; one outside the table is skipped), the
  // first that matches the reference, exact before after the band rule; def
  // when none does. By name alone: the first of that name.
  int16_t FirstMatchAmong(std::span<const int16_t> channels, const ChannelRef& ref, int16_t def);
  int16_t FirstMatchAmongByName(std::span<const int16_t> channels, QByteArrayView name,
                                int16_t def);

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
  struct KeyHash {
    size_t operator()(const ChannelKey& k) const;
  };

 private:
  using ChannelIndex = std::unordered_map<ChannelKey, int16_t, KeyHash>;

  // A channel's key with everything given.
  struct ChannelInfo {
    bool used = false;
    ChannelKey key;
    ChannelKey bandKey;  // the frequencies after the band rule
  };

  const std::vector<ChannelInfo>& Channels();
  // An exact match first; else, for a probe with frequencies, a match after
  // the band rule on both sides.
  int16_t FindChannel(const ChannelKey& probe, const ChannelKey& bandProbe);
  int16_t FindIn(bool band, const ChannelKey& probe);
  int16_t FirstMatchAmong(std::span<const int16_t> channels, const ChannelKey& probe,
                          const ChannelKey& bandProbe, int16_t def);

  std::vector<ChannelInfo> channels_;
  int16_t firstUsedChannel_ = -1;
  std::array<std::unique_ptr<ChannelIndex>, 16> channelMatch_;  // by the bits given
  std::array<std::unique_ptr<ChannelIndex>, 16> bandMatch_;     // the same, band keys
};

}  // namespace lists
