/*
 * Fills combo box and list view states from the working data set, which the functions here read
 * but do not change. Every channel index taken from a zone or scan list passes ChannelInUse before
 * a record is read or an item is built. The item fillers share ChannelListItem, and the choice
 * boxes mostly go through AddNumbers or AddNames. Order matters for the member lists:
 * FillZoneChannelList leaves out what the member list holds, so that list must be complete before
 * the call.
 */
#include "model/list_fillers.h"

#include <QSet>
#include <algorithm>
#include <bitset>

#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/lookups.h"
#include "model/name_key.h"
#include "platform/codec.h"

namespace model {

namespace {

using platform::FixedText;

// The range test comes first, so that -1, an empty member position, never reaches the table.
// Indexes 4000 and 4001, the two VFOs, pass it.
bool ChannelInUse(int32_t channel) {
  return channel >= 0 && channel < kChannelCount && Working().Channels[channel].Valid > 0;
}

// Identity of an item for IsNotInListView: its number text and name.
QString ItemIdentity(const QString& numberText, const QString& name) {
  // The NUL between the parts keeps them apart: without it "1" with name "23" and "12" with name
  // "3" would both give "123".
  return numberText + QChar(u'\0') + name;
}

}  // namespace

// The index is not checked here, so callers test ChannelInUse first. Channel 4 with x = 2 gives
// text "5", keys "N5", "C2" and "S2", and sort text "0005"; the padding makes "0010" sort after
// "0009", where "10" would sort before "9".
ListViewItem ChannelListItem(int16_t channel, int32_t x) {
  const QString number = QString::number(channel + 1);
  const QString tag = QString::number(x);
  ListViewItem item;
  item.main = {number, u'N' + number};
  item.sub[0] = {FixedText(Working().Channels[channel].Name), u'C' + tag};
  item.sub[1] = {number.rightJustified(4, u'0'), u'S' + tag};
  return item;
}

bool IsNotInListView(const ListViewState& view, const QString& name, const QString& numberText) {
  return std::none_of(view.items.begin(), view.items.end(), [&](const ListViewItem& item) {
    return item.main.text == numberText && item.sub[0].text == name;
  });
}

void FillChannelList(ListViewState& view) {
  view.Clear();
  // The loop ends at 4000, so the VFO records behind the memories are not listed.
  for (int16_t c = 0; c < kMemoryChannelCount; ++c)
    if (ChannelInUse(c)) view.items.push_back(ChannelListItem(c, c + 1));
}

void ShowZoneMemberLists(ListViewState& available, ListViewState& members, int16_t count,
                         std::span<const int16_t> channels) {
  available.Clear();
  members.Clear();
  // A negative count becomes 0 before the conversion to size_t; converted directly, -1 would be a
  // huge number and select the whole span.
  const size_t n = std::clamp<size_t>(count < 0 ? 0 : count, 0, channels.size());
  std::bitset<kChannelCount> listed;
  for (size_t m = 0; m < n; ++m) {
    const int16_t c = channels[m];
    // The range test is needed because bitset::set throws on an index outside the set, which -1
    // becomes when converted.
    if (c >= 0 && c < kChannelCount) listed.set(c);
    if (ChannelInUse(c)) members.items.push_back(ChannelListItem(c, c + 1));
  }
  for (int16_t c = 0; c < kMemoryChannelCount; ++c)
    if (ChannelInUse(c) && !listed.test(c)) available.items.push_back(ChannelListItem(c, c + 1));
}

void FillZoneChannelList(ListViewState& available, ListViewState& members) {
  available.Clear();
  // The items of both lists, kept as a set so that each test is a look-up
  // instead of a walk over up to 4000 items (the same answer as
  // IsNotInListView on both lists).
  QSet<QString> shown;
  for (const ListViewItem& item : members.items)
    shown.insert(ItemIdentity(item.main.text, item.sub[0].text));
  // A channel met again in a later zone has the identity it had when first
  // met, which is in the set by then: its item need not be made again.
  std::bitset<kChannelCount> met;
  const auto& zones = Working().Zones;
  for (int16_t z = 0; z < kZoneCount; ++z) {
    const ZoneData& zone = zones[z];
    if (zone.Valid <= 0) continue;
    // A stored count outside 0 to 250 is clamped, so that the loop stays inside CH_Index.
    const int count = std::clamp<int>(zone.CHs, 0, kZoneMemberCount);
    for (int m = 0; m < count; ++m) {
      const int16_t c = zone.CH_Index[m];
      // ChannelInUse must stand before met.test, which throws for an index outside the table.
      if (!ChannelInUse(c) || met.test(c)) continue;
      met.set(c);
      // The keys carry the first zone that holds the channel: a channel in zones 0 and 3 gets x =
      // 0.
      ListViewItem item = ChannelListItem(c, z);
      const QString identity = ItemIdentity(item.main.text, item.sub[0].text);
      if (shown.contains(identity)) continue;
      shown.insert(identity);
      available.items.push_back(std::move(item));
    }
  }
}

void ShowScanMemberLists(ListViewState& available, ListViewState& members, int16_t count,
                         std::span<const int16_t> channels) {
  members.Clear();
  // The smallest of three limits wins: a count of 60 with 60 channels still reads 50.
  const size_t n = std::min<size_t>({count < 0 ? size_t{0} : static_cast<size_t>(count),
                                     channels.size(), size_t{kScanMemberCount}});
  for (size_t m = 0; m < n; ++m) {
    const int16_t c = channels[m];
    if (!ChannelInUse(c)) continue;
    const int16_t zone = FindZoneOfChannel(c);
    // Without a zone there is no x for the keys, so the member is left out.
    if (zone < 0) continue;
    ListViewItem item = ChannelListItem(c, zone);
    if (IsNotInListView(members, item.sub[0].text, item.main.text))
      members.items.push_back(std::move(item));
  }
  // Runs last because it reads the finished member list; it also clears the available list.
  FillZoneChannelList(available, members);
}

namespace {

// Numbers are slot numbers, not positions in the box: with slots 0 and 2 in use the entries are
// "1" and "3".
template <typename Table, typename Used>
void AddNumbers(ComboBoxState& box, const Table& table, size_t count, Used&& used) {
  for (size_t i = 0; i < count; ++i)
    if (used(table[i])) box.Add(QString::number(i + 1));
}

// Free slots leave no gap, so an entry's position is not its record index: with records 0 and 2 in
// use, the second entry is record 2.
template <typename Table, typename Field>
void AddNames(ComboBoxState& box, const Table& table, Field field) {
  for (const auto& record : table)
    if (record.Valid > 0) box.Add(FixedText(record.*field));
}

}  // namespace

void FillFMChannelCombo(ComboBoxState& box) {
  box.Clear();
  // The count stops before record 100, the FM VFO.
  AddNumbers(box, Working().FmChannels, kFmMemoryCount,
             [](const FMData& f) { return f.Valid > 0; });
}

void FillZoneCombo(ComboBoxState& box) {
  box.Clear();
  AddNames(box, Working().Zones, &ZoneData::ZoneName);
}

void FillZoneChannelCombo(ComboBoxState& box, const QString& zoneName) {
  box.Clear();
  box.Add(QStringLiteral("VFO"), 0);
  const NameKey key = NameKey::Unchanged(zoneName);
  for (const ZoneData& zone : Working().Zones) {
    if (zone.Valid <= 0 || !key.Matches(zone.ZoneName)) continue;
    const int count = std::clamp<int>(zone.CHs, 0, kZoneMemberCount);
    for (int m = 0; m < count; ++m) {
      const int16_t c = zone.CH_Index[m];
      // Adding 1 keeps value 0 for the VFO entry: channel index 0 gets value 1.
      if (ChannelInUse(c)) box.Add(FixedText(Working().Channels[c].Name), c + 1);
    }
    // Only the first zone of that name counts, even when none of its members is in use. With no
    // match the box holds just the VFO entry.
    return;
  }
}

void FillGroupListCombo(ComboBoxState& box) {
  box.Clear();
  box.Add(LangText(20089));
  // A list in use but without members is skipped too, so positions in the box do not follow the
  // list numbers.
  for (const GCallData& group : Working().GroupLists)
    if (group.Valid > 0 && group.G_Count > 0) box.Add(FixedText(group.G_Name));
}

void FillScanListCombo(ComboBoxState& box) {
  box.Clear();
  box.Add(LangText(20089));
  AddNames(box, Working().ScanLists, &ScanData::Name);
}

void FillRadioIdCombo(ComboBoxState& box) {
  box.Clear();
  AddNames(box, Working().RadioIds, &PCData::Name);
}

// Does not clear the box, so a caller can put its own entries first. A code counts as used by its
// length, as the test reads no Valid flag.
void AddDTMFCodeItems(ComboBoxState& box) {
  const auto& codes = Working().Header.DTMF.EncInfo;
  AddNumbers(box, codes, codes.size(), [](const DTMFCodeEntry& e) { return e.Length > 0; });
}

void Add2ToneCodeItems(ComboBoxState& box) {
  const auto& codes = Working().Header.Tone2.Inf;
  AddNumbers(box, codes, codes.size(), [](const Tone2Entry& e) { return e.Valid > 0; });
}

void Add5ToneCodeItems(ComboBoxState& box) {
  const auto& codes = Working().Header.Tone5.Info;
  AddNumbers(box, codes, codes.size(), [](const Tone5Entry& e) { return e.Valid > 0; });
}

void FillDTMFCodeCombo(ComboBoxState& box) {
  box.Clear();
  AddDTMFCodeItems(box);
}

void Fill2ToneCodeCombo(ComboBoxState& box) {
  box.Clear();
  Add2ToneCodeItems(box);
}

void Fill5ToneCodeCombo(ComboBoxState& box) {
  box.Clear();
  Add5ToneCodeItems(box);
}

void Fill2ToneDecodeCombo(ComboBoxState& box) {
  box.Clear();
  box.Add(LangText(20089));
  const auto& entries = Working().Tone2Decode;
  // These numbers start at 1 although the entries' own IDs count from 0; entry 0 shows as "1",
  // which leaves 0 for no entry.
  AddNumbers(box, entries, entries.size(), [](const Tone2DecodeData& e) { return e.Valid > 0; });
}

}  // namespace model
