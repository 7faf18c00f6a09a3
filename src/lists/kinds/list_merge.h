#pragma once

#include <QStringList>

// The merge of an import run: the staging lists of the kinds imported replace
// their live lists without breaking a reference between lists. References
// travel as names. First the references of every list that is kept are
// captured as names (ReferencesToNames), while the lists they point to are
// still the old ones; then the imported lists are committed
// (CommitImportedList) and their own member lists rebuilt
// (ResolveImportedMembers); then every name becomes a record number of the
// lists as they now are (NamesToReferences), and duplicate zone and scan-list
// members are dropped. Each step is an operation of the kind's row in the kind
// table, so an edition with other kinds supplies its own. Nothing here shows a
// message. The run of the steps is ResolveImportReferences
// (import/merge_run.h); the kinds' rows hand over the steps declared here.

#include <QByteArray>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "lists/kinds/import_lookups.h"
#include "lists/kinds/import_staging.h"
#include "lists/kinds/merge_notes.h"

namespace model {
struct CHData;
struct GCallData;
}  // namespace model

namespace lists {

struct ImportMergeOps;

// What the merge captured of one setting that names a record (setting_refs.h)
// before the commit of the list it names: the zone's or channel's name and
// values; none where it named no record in use.
struct SettingCapture {
  std::optional<QByteArray> zone;
  std::optional<ChannelRef> channel;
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
  ImportLookups lookups;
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

  ImportMerge();
  bool Imported(int kind) const;
  // A live channel (all 4002 records) as a reference: its name, RX, TX, slot
  // and colour code (MergeParams); "not given" for an index outside the table
  // or a channel not in use. Captured once per channel and merge: call it only before the
  // channels are committed.
  const ChannelRef& CaptureChannel(int32_t index);

 private:
  std::vector<ChannelRef> captured_;
  std::vector<uint8_t> isCaptured_;
};

// Edition A's merge steps of the kinds whose lists name records of other
// lists, or keep marks of their own across the commit (the DMR IDs' friend
// marks), for those kinds' rows; a kind whose list names none commits its
// list in its own file.
ImportMergeOps ChannelMerge();
ImportMergeOps ZoneMerge();
ImportMergeOps ScanListMerge();
ImportMergeOps GroupListMerge();
ImportMergeOps QuickCallMerge();
ImportMergeOps OneKeyMerge();
ImportMergeOps DmrIdMerge();
// Steps of those, for an edition whose kinds wrap them.
void CaptureChannels(int kind, ImportMerge& run);
void CommitChannels(int kind, ImportMerge& run);
void ResolveChannels(int kind, ImportMerge& run);
void ResolveZones(int kind, ImportMerge& run);
void ResolveScanLists(int kind, ImportMerge& run);
void ResolveGroupLists(int kind, ImportMerge& run);
void ResolveQuickCalls(int kind, ImportMerge& run);
void ResolveOneKeys(int kind, ImportMerge& run);

// A group list's members from reference names, in order: each name's group
// contact (with the name-uniqueness mode, the one with the name's radio ID),
// once; G_Count the number found. The list's in-use flag stays.
// False when a member named was not found; `lost` receives their names.
bool RebuildGroupMembers(ImportMerge& run, model::GCallData& group, const GroupMemberRefs& refs,
                         QStringList* lost = nullptr);

// The channel part of NamesToReferences for the channels' kind: every channel
// in use takes its contact, radio ID, code references, scan list and group
// list from its reference names, noting each fill; `channelStep` (when set)
// then sees each such channel, for an edition whose channels hold more
// references. Then, when channels were imported, the alarm channels.
void ResolveChannelReferences(int kind, ImportMerge& run,
                              void (*channelStep)(int kind, ImportMerge& run, int16_t index,
                                                  model::CHData& channel));

}  // namespace lists
