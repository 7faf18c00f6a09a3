#pragma once

// The state one merge of an import run hands from step to step. The merge
// makes the staging lists of the kinds imported replace their live lists
// without breaking a reference between lists: references travel as names.
// Each kind's file hands over its steps (merge_steps.h) and keeps its
// reference names beside its staging list; what the steps share is here: the
// run's mode and texts, a live channel as a reference, the indexes the kinds'
// finders build (merge_indexes.h) with the channel lookups among them, the
// notes and the settings captured. Nothing here shows a message.

#include <QByteArray>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lists/merge/channel_lookups.h"
#include "lists/merge/channel_ref.h"
#include "lists/merge/merge_indexes.h"
#include "lists/merge/merge_kind.h"
#include "lists/merge/merge_notes.h"
#include "model/name_key.h"

namespace lists {

struct KindMerge;
struct SettingSteps;

// What the merge captured of one setting that names a record (setting_refs.h)
// before the commit of the list it names: the zone's or channel's name and
// values; none where it named no record in use.
struct SettingCapture {
  std::optional<QByteArray> zone;
  std::optional<ChannelRef> channel;
  // The setting's window listed its channel: it must list the one found again.
  bool listed = false;
};

// What differs in the merge between editions beyond the kind table's operations.
struct ImportMergeParams {
  // In the name-uniqueness mode a channel is told apart from others of its name
  // by RX and TX and, when this is set, by time slot and colour code as well.
  // An edition that matches by frequencies alone clears it: references then
  // capture no slot or colour code.
  bool matchSlotAndColourCode = true;
  // A channel names one scan list (ScanList), captured and resolved by name.
  // An edition whose channels hold a set of scan lists of their own clears it:
  // the merge then leaves ScanList as it is.
  bool channelScanList = true;
};
// The parameters in force (edition A's until an edition's installer changes them).
ImportMergeParams& MergeParams();

// The state one merge hands from step to step.
struct ImportMerge {
  // The kinds whose file was accepted in this run, by kind.
  std::vector<uint8_t> imported;
  bool sameName = false;
  // The settings that name records (SettingRefs()), as captured before the
  // commit of the list they name.
  std::vector<SettingCapture> settings;
  // The indexes of the kinds' finders, each built on first use.
  MergeIndexes indexes;
  // What the merge notes for the run's closing message.
  MergeNotes notes;
  // The words of the reference columns, in the records' code page: "none"
  // of a scan list's priority channel (2430), its fixed choice (10320), no
  // scan or group list (20089) and no call target (30350). A file's cell that
  // is one reads as that word (reference_words.h); a kept priority channel of
  // the fixed choice is captured as its word.
  QByteArray noPriorityText;
  QByteArray fixedPriorityText;
  QByteArray noListText;
  QByteArray noTargetText;
  // The word a kept line of the closing message shows for a reference cell
  // that names no record (20089): a channel's contact or radio ID, a zone's
  // channel A or B. While a record in use bears it as its name, the merge
  // notes that such a cell meant none.
  QByteArray noneShownText;

  ImportMerge();
  bool Imported(int kind) const;
  // The lookups of channel references (channel_lookups.h).
  ChannelLookups& Channels() { return indexes.Of<ChannelLookups>(); }
  // A step of a kind is done (RunMergeSteps): the indexes over its list are
  // dropped.
  void StepDone(const MergeKind* kind);

  // The record (0-based in its list) that a reference of an imported row
  // named before the import: the kind, the row (1 up) and the column of the
  // kind's file that gives the reference. A kind's commit notes it while its
  // live list is still the old one; -1 where the row named none. A cell read
  // as its column's word tells of a record it did not take only where the row
  // named that record before.
  void NotePriorRecord(int kind, int32_t row, int16_t column, int32_t record);
  int32_t PriorRecord(int kind, int32_t row, int16_t column) const;

 private:
  std::unordered_map<uint64_t, int32_t> prior_;
};

// The live channels as references, each captured once, as the import found
// them. Only the merge's captures make one (CaptureReferences), before
// anything is committed, and hand it to the steps that capture
// (ImportMergeOps::ReferencesToNames, SettingSteps::Capture); it ends with
// them. A commit or a resolve is handed none and cannot make or keep one, so
// no capture can take an imported channel for the one it replaced.
class ChannelCapture {
 public:
  ChannelCapture(const ChannelCapture&) = delete;
  ChannelCapture& operator=(const ChannelCapture&) = delete;

  // A live channel (all 4002 records) as a reference: its name, RX, TX, slot
  // and colour code (MergeParams); "not given" for an index outside the table
  // or a channel not in use.
  const ChannelRef& Channel(int32_t index);

 private:
  friend void CaptureReferences(std::span<const KindMerge> kinds, ImportMerge& run,
                                SettingSteps settings);
  ChannelCapture() = default;
  std::vector<ChannelRef> captured_;
  std::vector<uint8_t> isCaptured_;
};

// What the kinds' captures share: the cleaned name of a record's text field;
// the record at an index when it lies in the table and is in use; whether an
// index names a record not in use, or none at all; a member count cut to the
// list's size; whether a reference name is empty or equals a text; whether a
// record in use bears a text as its name.
template <size_t N>
QByteArray NameOf(const char (&field)[N]) {
  const std::string_view name = model::CleanedField(field);
  return QByteArray(name.data(), static_cast<qsizetype>(name.size()));
}
template <typename Table>
const typename Table::value_type* RecordInUse(const Table& table, int64_t index) {
  if (index < 0 || index >= static_cast<int64_t>(table.size())) return nullptr;
  const auto& record = table[static_cast<size_t>(index)];
  return record.Valid > 0 ? &record : nullptr;
}
// Whether an index names a record of the table that is not in use: a kept
// reference to it is written as an empty cell or part, which does not tell
// the record; the merge notes it by its row.
template <typename Table>
bool NotInUse(const Table& table, int64_t index) {
  return index >= 0 && index < static_cast<int64_t>(table.size()) &&
         table[static_cast<size_t>(index)].Valid <= 0;
}
int MemberCount(int16_t count, int size);
bool IsEmptyName(const QByteArray& name);
bool SameText(const QByteArray& name, const QByteArray& text);
// Whether an index names no record of the table, neither one in use nor one
// not in use: a kept reference to none is written as its column's word for
// none or as an empty cell, which a kept line shows as "None".
template <typename Table>
bool NamesNone(const Table& table, int64_t index) {
  return !RecordInUse(table, index) && !NotInUse(table, index);
}
// Whether a record in use of the table bears `word` as its name (field Name).
template <typename Table>
bool AnyNamed(const Table& table, const QByteArray& word) {
  return std::any_of(table.begin(), table.end(), [&](const auto& record) {
    return record.Valid > 0 && SameText(NameOf(record.Name), word);
  });
}

}  // namespace lists
