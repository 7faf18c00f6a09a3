/*
 * Edits one scan list: its name, its member channels and its scan settings. ShowRecord takes a
 * private copy of the record and a second copy of its settings; choices of the revert channel
 * change the settings copy at once, the other lists are read by StoreEntries. The member rows come
 * first in a load, because both priority channel lists are built from them and the settings are
 * then selected in those lists. The priority mode decides which revert entries are offered, while
 * a hidden master list holds all eight and gives the position that is stored. A save writes the
 * whole record back.
 */
#include "editors/scan_list_editor.h"

#include <algorithm>
#include <initializer_list>

#include "model/conversions.h"
#include "model/data_set.h"
#include "model/integrity.h"
#include "model/lang_text.h"
#include "model/list_fillers.h"
#include "model/list_kind.h"
#include "model/lookups.h"
#include "model/text_trim.h"
#include "model/unique_names.h"
#include "model/uniqueness.h"
#include "platform/codec.h"

namespace editors {

namespace {

// The look-back times hold 0.5 to 5.0 s, the dropout delay and dwell time 0.1
// to 5.0 s, in tenths of a second.
constexpr int kLookBackFirst = 5;
constexpr int kDelayFirst = 1;
// Gives 46 entries to a list that starts at 5 and 50 to one that starts at 1.
constexpr int kTimeLast = 50;
// Must match the number of texts FillLists puts into the master list, as SelectRevert uses it as
// the bound for indexing that list.
constexpr int kMasterEntries = 8;

// The revert master positions each priority mode offers.
const std::initializer_list<int> kRevertOffered[] = {
    {0, 1, 4, 5},
    {0, 1, 2, 4, 5, 6},
    {0, 1, 3, 4, 5, 7},
    {0, 1, 2, 3, 4, 5, 6, 7},
};

// Tenths of a second as "#0.0".
QString Seconds(int tenths) { return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10); }

// Entry p stands for p + first tenths: with first 5, entry 0 is "0.5" and entry 10 is "1.5".
void FillTimes(model::ComboBoxState& list, int first) {
  list.Clear();
  for (int t = first; t <= kTimeLast; ++t) list.Add(Seconds(t));
}

// The position of a stored time in its list, 0 when it lies outside.
int TimePosition(uint8_t stored, int first) {
  // With first 5, a stored 15 gives position 10. A stored 60 gives position 0, so a save that
  // stores the entries writes 5 in its place.
  return stored >= first && stored <= kTimeLast ? stored - first : 0;
}

// A list with no selection (-1) counts as its first entry.
int Position(const model::ComboBoxState& list) { return std::max(list.selected, 0); }

}  // namespace

ScanListEditor::ScanListEditor()
    : MemberListEditor(model::kListScanLists, 20300, model::kScanMemberCount) {
  AddBox({.maxLength = 16, .byteLimit = 16, .defaultName = &model::DefaultScanListName});
  // AddCombo numbers the lists in the order they are added, so the constants from kPriorityMode to
  // kDwellTime must run without a gap, with the hidden master list after them.
  for (int c = kPriorityMode; c <= kDwellTime; ++c) AddCombo({});
  AddCombo({.visible = false});
}

void ScanListEditor::FillLists() {
  const QString none = model::LangText(2430);
  const QString priority = model::LangText(2403);
  const QString one = priority + u'1';
  const QString two = priority + u'2';
  model::ComboBoxState& mode = ComboAt(kPriorityMode).list;
  mode.Clear();
  // The entry index is the stored mode and also the row of kRevertOffered: 0 none, 1 the first
  // priority channel, 2 the second, 3 both.
  for (const QString& text : {none, one, two, one + QStringLiteral(" + ") + two}) mode.Add(text);

  const QString selected = model::LangText(2432);
  const QString talkBack = QStringLiteral(" + ") + model::LangText(2433);
  model::ComboBoxState& master = ComboAt(kRevertMaster).list;
  master.Clear();
  // The order fixes the stored revert positions. Entries 2 and 6 belong to the first priority
  // channel, 3 and 7 to the second, which is why modes 1 and 2 each leave out the other pair.
  for (const QString& text : {selected, selected + talkBack, one, two, model::LangText(2434),
                              model::LangText(2435), one + talkBack, two + talkBack})
    master.Add(text);

  FillTimes(ComboAt(kLookBackA).list, kLookBackFirst);
  FillTimes(ComboAt(kLookBackB).list, kLookBackFirst);
  FillTimes(ComboAt(kDropoutDelay).list, kDelayFirst);
  FillTimes(ComboAt(kDwellTime).list, kDelayFirst);
}

void ScanListEditor::ShowRecord() {
  const int32_t index = RecordIndex();
  record_ = model::Working().ScanLists[static_cast<size_t>(index)];
  settings_ = record_.ScanSet;
  MemberLists& lists = ListsAt();
  lists.Clear();
  if (record_.Valid < 1) {
    // A record not in use still has its stored settings shown below, as settings_ was copied from
    // it before this test.
    model::FillZoneChannelList(lists.Available(), lists.Members());
    Text(kName) = model::DefaultScanListName(index);
  } else {
    Text(kName) = platform::FixedText(record_.Name);
    // MemberSlots bounds the stored count by the array, so the size of its result is passed on
    // instead of CHs.
    const std::vector<int16_t> stored = MemberSlots(record_.CHs, record_.CH_Index);
    model::ShowScanMemberLists(lists.Available(), lists.Members(),
                               static_cast<int16_t>(stored.size()), stored);
  }
  // Needs the member rows filled above, and must run before ShowScanSettings, which selects in the
  // lists it builds.
  FillPriorityChannelLists();
  ShowScanSettings();
  frameEnabled_ = true;
}

void ScanListEditor::FillPriorityChannelLists() {
  model::ComboBoxState& first = ComboAt(kPriorityChannel1).list;
  first.Clear();
  first.Add(model::LangText(2430), 0);
  first.Add(model::LangText(10320), 1);
  // The value kept with a channel is its number + 1, because 0 and 1 are taken by the two fixed
  // entries: channel 12 has the value 13.
  for (const model::ListViewItem& item : Lists().Members().items)
    first.Add(item.sub[0].text, model::ParseIntOrDefault(item.main.text, 0) + 1);
  model::CopyComboList(first, ComboAt(kPriorityChannel2).list);
}

void ScanListEditor::ShowScanSettings() {
  model::ComboBoxState& mode = ComboAt(kPriorityMode).list;
  mode.selected = settings_.Scn_PriorityCh < mode.entries.size() ? settings_.Scn_PriorityCh : 0;
  for (const auto& [combo, value] : {std::pair{kPriorityChannel1, settings_.Scn_PriorityCH1},
                                     std::pair{kPriorityChannel2, settings_.Scn_PriorityCH2}}) {
    model::SelectComboByTextAndData(ComboAt(combo).list, model::ScanChannelText(value, {}), value);
    // Both lists start disabled; InitRevertList below enables those the mode uses, so it has to
    // run after this loop.
    ComboAt(combo).enabled = false;
  }
  InitRevertList();
  // Works on the list InitRevertList has just built for the mode.
  SelectRevert(settings_.Scn_RevertCh);
  ComboAt(kLookBackA).list.selected = TimePosition(settings_.Scn_LookBackTimeA, kLookBackFirst);
  ComboAt(kLookBackB).list.selected = TimePosition(settings_.Scn_LookBackTimeB, kLookBackFirst);
  ComboAt(kDropoutDelay).list.selected = TimePosition(settings_.Scn_DropoutDelay, kDelayFirst);
  ComboAt(kDwellTime).list.selected = TimePosition(settings_.Scn_DwellTime, kDelayFirst);
}

void ScanListEditor::InitRevertList() {
  model::ComboBoxState& revert = ComboAt(kRevert).list;
  revert.Clear();
  const int mode = Combo(kPriorityMode).list.selected;
  // Leaves the revert list empty, which SelectRevert accepts by returning early.
  if (mode < 0 || mode > 3) return;
  const model::ComboBoxState& master = Combo(kRevertMaster).list;
  for (int position : kRevertOffered[mode]) revert.Add(master.entries[position].text);
  // A list the mode uses is enabled; one an earlier mode enabled stays so.
  if (mode == 1 || mode == 3) ComboAt(kPriorityChannel1).enabled = true;
  if (mode == 2 || mode == 3) ComboAt(kPriorityChannel2).enabled = true;
}

// Goes from a master position to its text and from the text to the entry of the shorter list. In
// mode 2 position 7 is found at entry 5; position 2 is not offered there and falls to entry 0.
void ScanListEditor::SelectRevert(int position) {
  model::ComboBoxState& revert = ComboAt(kRevert).list;
  if (revert.entries.empty()) return;
  const model::ComboBoxState& master = Combo(kRevertMaster).list;
  const QString text = position >= 0 && position < kMasterEntries
                           ? master.entries[static_cast<size_t>(position)].text
                           : QString();
  const auto found = std::find_if(revert.entries.begin(), revert.entries.end(),
                                  [&](const model::ComboEntry& e) { return e.text == text; });
  revert.selected =
      found != revert.entries.end() ? static_cast<int>(found - revert.entries.begin()) : 0;
}

// The reverse of SelectRevert: in mode 2 entry 5 has the text of master position 7, so 7 is the
// result.
int ScanListEditor::RevertPosition() const {
  // Always a position of the master list, never one of the shorter list.
  return model::FindComboIndex(Combo(kRevertMaster).list, Combo(kRevert).list.Text(), 0);
}

void ScanListEditor::OnComboChosen(int combo) {
  if (combo == kPriorityMode) {
    InitRevertList();
    SelectRevert(settings_.Scn_RevertCh);
    // The position is read back because the new mode may not offer the old one. Going from mode 3
    // with position 7 to mode 1 leaves 0 here, and a return to mode 3 does not bring 7 back.
    settings_.Scn_RevertCh = static_cast<uint8_t>(RevertPosition());
  } else if (combo == kRevert) {
    settings_.Scn_RevertCh = static_cast<uint8_t>(RevertPosition());
  }
}

void ScanListEditor::MembersMoved() {
  // Both priority lists follow the members; a choice that left them falls to entry 0.
  const model::ComboPick first = model::GetComboPick(Combo(kPriorityChannel1).list);
  const model::ComboPick second = model::GetComboPick(Combo(kPriorityChannel2).list);
  // Clears and rebuilds both lists, so the two picks have to be taken before it.
  FillPriorityChannelLists();
  model::SelectComboByTextAndData(ComboAt(kPriorityChannel1).list, first.text, first.value);
  model::SelectComboByTextAndData(ComboAt(kPriorityChannel2).list, second.text, second.value);
}

// An empty name switches the settings frame off. The first text after that switches it on and
// selects from settings_ again: the revert choice is kept there as it is made, while the other
// lists return to the values loaded.
void ScanListEditor::NameRule() {
  if (model::RTrimAtNull(Text(kName)).isEmpty()) {
    frameEnabled_ = false;
  } else if (!frameEnabled_) {
    frameEnabled_ = true;
    ShowScanSettings();
  }
}

void ScanListEditor::OnTextChanged(int box) {
  if (box == kName) NameRule();
}

void ScanListEditor::OnGotFocus(int box) {
  // The default name the focus may have filled in counts as typed.
  if (box == kName) NameRule();
}

void ScanListEditor::RunSaveRules() { NameRule(); }

int16_t ScanListEditor::UseFlag() const {
  // Reads the working data and not record_, so the flag is the one in force before this save.
  return model::Working().ScanLists[static_cast<size_t>(RecordIndex())].Valid;
}

bool ScanListEditor::KeyIsEmpty() const {
  // A name without members is not enough: such a list is marked not in use.
  return model::RTrimAtNull(Text(kName)).isEmpty() || Lists().Members().items.empty();
}

void ScanListEditor::MarkNotInUse() {
  record_.Valid = 0;
  // The rest of record_ goes back as it was loaded, since entries and settings are copied into it
  // by StoreEntries alone.
  model::Working().ScanLists[static_cast<size_t>(RecordIndex())] = record_;
}

bool ScanListEditor::CheckEntries() {
  if (!model::IsNameFree(RecordIndex(), model::kListScanLists, model::RTrimAtNull(Text(kName))))
    return Refuse(model::LangText(99000));
  return true;
}

void ScanListEditor::StoreEntries() {
  StoreFieldText(record_.Name, model::RTrimAtNull(Text(kName)));
  settings_.Scn_PriorityCh = static_cast<uint8_t>(Position(Combo(kPriorityMode).list));
  // Stores the value kept with the entry, not its position, so the choice does not depend on the
  // order of the members.
  settings_.Scn_PriorityCH1 = model::ComboItemDataOrDefault(Combo(kPriorityChannel1).list, 0);
  settings_.Scn_PriorityCH2 = model::ComboItemDataOrDefault(Combo(kPriorityChannel2).list, 0);
  settings_.Scn_RevertCh = static_cast<uint8_t>(RevertPosition());
  // The reverse of TimePosition: entry 10 gives 10 + 5 = 15 tenths.
  settings_.Scn_LookBackTimeA =
      static_cast<uint8_t>(Position(Combo(kLookBackA).list) + kLookBackFirst);
  settings_.Scn_LookBackTimeB =
      static_cast<uint8_t>(Position(Combo(kLookBackB).list) + kLookBackFirst);
  settings_.Scn_DropoutDelay =
      static_cast<uint8_t>(Position(Combo(kDropoutDelay).list) + kDelayFirst);
  settings_.Scn_DwellTime = static_cast<uint8_t>(Position(Combo(kDwellTime).list) + kDelayFirst);
  record_.ScanSet = settings_;

  // The members in the order shown, each with the zone it was taken from.
  const std::vector<model::ListViewItem>& members = Lists().Members().items;
  record_.CHs = static_cast<int16_t>(members.size());
  // Runs over every slot, not just the members, so a list made shorter keeps no channels from its
  // earlier state.
  for (size_t i = 0; i < record_.CH_Index.size(); ++i) {
    if (i < members.size()) {
      // The zone comes from the key of the name cell: "C3" gives 3, and a key without a number -1.
      record_.Zone_Index[i] = static_cast<int16_t>(KeyNumber(members[i].sub[0]));
      // The row's text is a 1-based channel number and the record holds the index: "12" is stored
      // as 11. A text that is no number gives 0 - 1 = -1, the mark of an unused slot.
      record_.CH_Index[i] =
          static_cast<int16_t>(model::ParseIntOrDefault(members[i].main.text, 0) - 1);
    } else {
      record_.Zone_Index[i] = -1;
      record_.CH_Index[i] = -1;
    }
  }
  record_.Valid = 1;
  model::Working().ScanLists[static_cast<size_t>(RecordIndex())] = record_;
}

void ScanListEditor::FixReferences(int16_t oldUseFlag) {
  (void)oldUseFlag;
  // Takes neither the row nor the old flag, so it runs the same way after a list was stored and
  // after one was marked not in use. Both have written the record to the working data by then.
  model::UpdateChannelScanRefs();
}

}  // namespace editors
