#include "editors/zone_editor.h"

#include <algorithm>

#include "model/data_set.h"
#include "model/integrity.h"
#include "model/lang_text.h"
#include "model/list_fillers.h"
#include "model/list_kind.h"
#include "model/lookups.h"
#include "model/member_tidy.h"
#include "model/text_trim.h"
#include "model/unique_names.h"
#include "model/uniqueness.h"
#include "platform/codec.h"

namespace editors {

namespace {

model::ZoneData& RecordOf(int32_t index) {
  return model::Working().Zones[static_cast<size_t>(index)];
}

}  // namespace

ZoneEditor::ZoneEditor() : MemberListEditor(model::kListZones, 20200, model::kZoneMemberCount) {
  AddBox({.maxLength = 16, .byteLimit = 16, .defaultName = &model::DefaultZoneName});
  AddCombo({});
  AddCombo({});
}

void ZoneEditor::ShowRecord() {
  const int32_t index = RecordIndex();
  model::ZoneData& zone = RecordOf(index);
  MemberLists& lists = ListsAt();
  model::ComboBoxState& a = ComboAt(kChannelA).list;
  model::ComboBoxState& b = ComboAt(kChannelB).list;
  lists.Clear();
  a.Clear();
  b.Clear();
  if (zone.Valid < 1) {
    Text(kName) = model::DefaultZoneName(index);
    model::FillChannelList(lists.Available());
    return;
  }
  // The tidy is written to the zone itself, at once.
  model::CompactMemberList(zone.CHs, zone.CH_Index);
  Text(kName) = platform::FixedText(zone.ZoneName);
  const std::vector<int16_t> stored = MemberSlots(zone.CHs, zone.CH_Index);
  model::ShowZoneMemberLists(lists.Available(), lists.Members(),
                             static_cast<int16_t>(stored.size()), stored);
  // A and B are picked on their own here, so they may name the same channel.
  model::FillComboFromListView(
      lists.Members(), a, {model::ChannelNameByIndex(zone.CurWorkCH, {}), zone.CurWorkCH + 1}, {});
  model::FillComboFromListView(
      lists.Members(), b,
      {model::ChannelNameByIndex(zone.CurWorkCH_Sub, {}), zone.CurWorkCH_Sub + 1}, {});
}

void ZoneEditor::MembersMoved() {
  // B first, kept clear of A; then A, kept clear of B's new pick.
  model::ComboBoxState& a = ComboAt(kChannelA).list;
  model::ComboBoxState& b = ComboAt(kChannelB).list;
  const model::ComboPick pickA = model::GetComboPick(a);
  const model::ComboPick pickB = model::GetComboPick(b);
  model::FillComboFromListView(Lists().Members(), b, pickB, pickA);
  model::FillComboFromListView(Lists().Members(), a, pickA, model::GetComboPick(b));
}

int16_t ZoneEditor::UseFlag() const { return RecordOf(RecordIndex()).Valid; }

bool ZoneEditor::KeyIsEmpty() const {
  // The name box as it stands: a name of blanks is a name.
  return Text(kName).isEmpty() || Lists().Members().items.empty();
}

void ZoneEditor::MarkNotInUse() { RecordOf(RecordIndex()).Valid = 0; }

bool ZoneEditor::CheckEntries() {
  if (!model::IsNameFree(RecordIndex(), model::kListZones, model::RTrimAtNull(Text(kName))))
    return Refuse(model::LangText(99000));
  return true;
}

void ZoneEditor::StoreEntries() {
  model::ZoneData& zone = RecordOf(RecordIndex());
  StoreFieldText(zone.ZoneName, model::RTrimAtNull(Text(kName)));
  // The members in the order shown.
  const std::vector<int16_t> channels = Lists().MemberChannels();
  zone.CHs = static_cast<int16_t>(channels.size());
  for (size_t i = 0; i < zone.CH_Index.size(); ++i)
    zone.CH_Index[i] = i < channels.size() ? channels[i] : int16_t{-1};
  zone.CurWorkCH =
      static_cast<int16_t>(model::ComboItemDataOrDefault(Combo(kChannelA).list, 1) - 1);
  zone.CurWorkCH_Sub =
      static_cast<int16_t>(model::ComboItemDataOrDefault(Combo(kChannelB).list, 1) - 1);
  zone.Valid = 1;
}

void ZoneEditor::FixReferences(int16_t oldUseFlag) {
  (void)oldUseFlag;
  // Also drops the channels' references to scan lists left without members.
  model::UpdateZoneRefs();
}

}  // namespace editors
