#pragma once

// The columns of the one-touch lists: the 4 quick calls (kind 12: signalling,
// code number), the 32 status messages (kind 13: text) and the 18 one-key
// operations (kind 14: kind, menu entry, call attribute, call target with its
// call type and, in the name-uniqueness mode, radio ID, call kind, content).
// Quick calls and one-key operations have no in-use flag: every row is
// written, and an imported file replaces them all. A one-key file's rows are
// named by key; the call target travels as a name that the merge resolves.

#include <QByteArray>
#include <array>
#include <cstdint>

#include "lists/kinds/kind_row.h"
#include "lists/merge/staging_store.h"
#include "model/list_records.h"
#include "model/settings_records.h"

namespace lists {

// A one-key operation's call target (kind 14): "QuickCall " and a number, or a contact.
struct OneKeyTargetRefs {
  QByteArray TargetName;
  int16_t TargetCallType = -1;
  int32_t TargetId = -1;
  // Captured from the operation's target (by value): the name is a
  // contact's, never the column's word for no target; none is an empty name.
  bool Captured = false;
};

// The staging lists of the quick calls (kind 12), the status messages (13)
// and the one-key operations (14), with each operation's call target as a name.
struct QuickCallStaging {
  std::array<model::QuickCallEntry, 4> QuickCalls;
};
struct StatusMessageStaging {
  std::array<model::StatusMessageEntry, 32> StatusMessages;
};
struct OneKeyStaging {
  std::array<model::OneKeyEntry, 18> OneKeys;
  std::array<OneKeyTargetRefs, 18> OneKeyRefs;
};
StagingWrite<QuickCallStaging> StagedQuickCalls();
StagingWrite<StatusMessageStaging> StagedStatusMessages();
StagingWrite<OneKeyStaging> StagedOneKeys();
// Their resets: quick calls of kind 0; status messages numbered, out of use,
// blank; one-key operations as new data has them, with no call target.
void ResetStagedQuickCalls(StagedRows rows);
void ResetStagedStatusMessages(StagedRows rows);
void ClearOneKeyRefs(StagedRows rows);
void ResetStagedOneKeys(StagedRows rows);

// The column of a quick call's code number, which the merge empties when the
// entry it names is not in use (MergeNotes).
inline constexpr int16_t kQuickCallCodeColumn = 2;
// The column of a one-key operation's call target, whose "Off" names no
// target.
inline constexpr int16_t kOneKeyTargetColumn = 4;

CsvKindOps QuickCallCsvOps();
CsvKindOps StatusMessageCsvOps();
CsvKindOps OneKeyCsvOps();
// Their whole rows: kinds 12 to 14.
CsvKindRow QuickCallKindRow();
CsvKindRow StatusMessageKindRow();
CsvKindRow OneKeyKindRow();

}  // namespace lists
