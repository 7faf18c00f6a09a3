// The members of kept lists found again by their records (kept_members_check.h).
#include "fuzz/lists/kept_members_check.h"

#include <QByteArrayView>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "fuzz/lists/stored_cells.h"
#include "model/list_options.h"

namespace fuzz::listcheck {

namespace {

constexpr size_t kMemoryChannels = 4000;

// A stored name as a lookup compares it: cut before its first 0 byte, blanks
// at its end dropped.
template <size_t N>
QByteArrayView LookedUp(const char (&field)[N]) {
  QByteArrayView name(field, N);
  if (const qsizetype nul = name.indexOf('\0'); nul >= 0) name = name.first(nul);
  while (name.endsWith(' ')) name.chop(1);
  return name;
}

double TransmitMhz(const model::CHData& ch) {
  return ch.Dup == 1   ? ch.RX_Fre + ch.Offset_Fre
         : ch.Dup == 2 ? ch.RX_Fre - ch.Offset_Fre
                       : ch.RX_Fre;
}

// Whether channel `ch` after the run answers member `was` before it.
bool Answers(const model::CHData& ch, const model::CHData& was, bool sameName) {
  if (ch.Valid <= 0 || LookedUp(ch.Name) != LookedUp(was.Name)) return false;
  if (!sameName) return true;
  return listrules::FixedPlaces(ch.RX_Fre, 5) == listrules::FixedPlaces(was.RX_Fre, 5) &&
         listrules::FixedPlaces(TransmitMhz(ch), 5) ==
             listrules::FixedPlaces(TransmitMhz(was), 5) &&
         ch.Slot == was.Slot && ch.CC == was.CC;
}

// Whether two records in use of a table bear the name: a member captured
// from the later one finds the earlier, as it does whether or not the run
// merges the lists, so such a list is left to the change lines.
template <typename Table, size_t N>
bool Ambiguous(const Table& table, const char (&name)[N]) {
  int bearers = 0;
  for (const auto& record : table)
    if (record.Valid > 0 && LookedUp(record.Name) == LookedUp(name) && ++bearers > 1) return true;
  return false;
}

template <typename Index>
std::span<const Index> Held(std::span<const Index> members, int count) {
  return members.first(
      static_cast<size_t>(std::clamp<int>(count, 0, static_cast<int>(members.size()))));
}

// The channels a kept zone or scan list holds after the run by the rule;
// nullopt where the rule leaves it to the change lines.
std::optional<std::vector<int16_t>> ChannelsFound(std::span<const int16_t> members,
                                                  const model::DataSet& before,
                                                  const model::DataSet& after, bool scanList) {
  const bool sameName = model::SameNameMode();
  std::vector<int16_t> found;
  for (const int16_t m : members) {
    if (m < 0 || static_cast<size_t>(m) >= before.Channels.size()) return std::nullopt;
    const model::CHData& was = before.Channels[static_cast<size_t>(m)];
    if (was.Valid <= 0 || Ambiguous(before.Channels, was.Name) ||
        Ambiguous(after.Channels, was.Name))
      return std::nullopt;
    const QByteArrayView name = LookedUp(was.Name);
    if (name.isEmpty() || name.startsWith(' ')) return std::nullopt;
    const auto at =
        std::find_if(after.Channels.begin(), after.Channels.end(),
                     [&](const model::CHData& ch) { return Answers(ch, was, sameName); });
    if (at == after.Channels.end()) {
      if (std::any_of(after.Channels.begin(), after.Channels.end(),
                      [&](const model::CHData& ch) { return Answers(ch, was, false); }))
        return std::nullopt;
      continue;
    }
    const auto channel = static_cast<int16_t>(at - after.Channels.begin());
    if (static_cast<size_t>(channel) >= kMemoryChannels) continue;
    if (scanList && std::none_of(after.Zones.begin(), after.Zones.end(), [&](const auto& z) {
          const auto held = Held(std::span<const int16_t>(z.CH_Index), z.CHs);
          return z.Valid > 0 && std::find(held.begin(), held.end(), channel) != held.end();
        }))
      continue;
    if (std::find(found.begin(), found.end(), channel) == found.end()) found.push_back(channel);
  }
  return found;
}

// The contacts a kept receive group list holds after the run by the rule.
std::optional<std::vector<int32_t>> ContactsFound(std::span<const int32_t> members,
                                                  const model::DataSet& before,
                                                  const model::DataSet& after) {
  const bool sameName = model::SameNameMode();
  std::vector<int32_t> found;
  for (const int32_t m : members) {
    if (m < 0 || static_cast<size_t>(m) >= before.Contacts.size()) return std::nullopt;
    const model::ContactData& was = before.Contacts[static_cast<size_t>(m)];
    if (was.Valid <= 0 || Ambiguous(before.Contacts, was.Name) ||
        Ambiguous(after.Contacts, was.Name))
      return std::nullopt;
    const QByteArrayView name = LookedUp(was.Name);
    if (name.isEmpty() || name.startsWith(' ')) return std::nullopt;
    const auto at = std::find_if(after.Contacts.begin(), after.Contacts.end(), [&](const auto& c) {
      return c.Valid > 0 && c.Call_Type == 1 && LookedUp(c.Name) == name &&
             (!sameName || c.Code == was.Code);
    });
    if (at == after.Contacts.end()) continue;
    const auto contact = static_cast<int32_t>(at - after.Contacts.begin());
    if (std::find(found.begin(), found.end(), contact) == found.end()) found.push_back(contact);
  }
  return found;
}

template <typename Index>
std::string Listed(std::span<const Index> members) {
  std::string text;
  for (const Index m : members) text += (text.empty() ? "" : ", ") + std::to_string(m + 1);
  return "[" + text + "]";
}

// A kept list of `kind` at `row`: its members after the run against those
// found; the list freed exactly when none is found.
template <typename Index>
std::string Compare(const char* list, size_t row, bool inUse, std::span<const Index> held,
                    const std::optional<std::vector<Index>>& found) {
  if (!found) return {};
  const std::span<const Index> expected(*found);
  if (inUse ? std::equal(held.begin(), held.end(), expected.begin(), expected.end())
            : expected.empty())
    return {};
  return std::string("the kept ") + list + " " + std::to_string(row + 1) + " holds " +
         (inUse ? Listed(held) : std::string("nothing (freed)")) +
         " after the run where its members' records give " + Listed(expected);
}

}  // namespace

std::string KeptMembersByTheirRecords(int imported, const model::DataSet& before) {
  const model::DataSet& after = model::Working();
  // Each kept list of a table in use before the run: its members after it
  // against those `find` gives from its members before.
  const auto each = [&](const char* list, const auto& was, const auto& is, auto members, auto count,
                        auto find) -> std::string {
    using Index = typename std::remove_cvref_t<decltype(was[0].*members)>::value_type;
    for (size_t i = 0; i < was.size(); ++i) {
      if (was[i].Valid <= 0) continue;
      const auto held = [&](const auto& record) {
        return Held(std::span<const Index>(record.*members), record.*count);
      };
      if (std::string failure = Compare(list, i, is[i].Valid > 0, held(is[i]), find(held(was[i])));
          !failure.empty())
        return failure;
    }
    return {};
  };
  const auto channels = [&](bool scanList) {
    return [&, scanList](std::span<const int16_t> members) {
      return ChannelsFound(members, before, after, scanList);
    };
  };
  std::string failure;
  if (imported != 2)
    failure = each("zone", before.Zones, after.Zones, &model::ZoneData::CH_Index,
                   &model::ZoneData::CHs, channels(false));
  if (failure.empty() && imported != 3)
    failure = each("scan list", before.ScanLists, after.ScanLists, &model::ScanData::CH_Index,
                   &model::ScanData::CHs, channels(true));
  if (failure.empty() && imported != 8)
    failure = each(
        "receive group list", before.GroupLists, after.GroupLists, &model::GCallData::ContactID,
        &model::GCallData::G_Count,
        [&](std::span<const int32_t> members) { return ContactsFound(members, before, after); });
  return failure;
}

}  // namespace fuzz::listcheck
