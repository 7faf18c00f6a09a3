#pragma once

// The channel list's CSV columns (kind 0): 38 columns, 39 in the
// name-uniqueness mode, rows 1 to 4000 the memory channels and rows 4001 and
// 4002 VFO A and B. References to other lists travel as names.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "lists/kinds/csv_channel_cells.h"
#include "lists/kinds/kind_row.h"
#include "lists/kinds/row_reading.h"
#include "lists/merge/staging_store.h"
#include "model/list_records.h"

namespace model {
struct CHData;
}

namespace lists {

// A channel's references to other lists (kind 0), and its transmit cell,
// which waits for the rest of its row (see FinishChannelRow).
struct ChannelRefNames {
  QByteArray ContactName;
  int16_t ContactCallType = -1;  // -1 none
  int32_t ContactId = -1;        // the contact's radio ID, -1 none
  QByteArray RadioIdName;
  QByteArray ScanListName;
  QByteArray GroupListName;
  // Whether the row's line gave a transmit cell, and its frequency in MHz
  // after the band rule (none for a cell that is no number).
  bool TxGiven = false;
  std::optional<double> TxMhz;
  // The names were captured from the records the channel names (by value):
  // each is a record's name, never a column's word for no record; no record
  // is an empty name.
  bool Captured = false;
};

// The channels' staging list (kind 0): the records, and beside each its
// references as names.
struct ChannelStaging {
  std::array<model::CHData, model::kChannelCount> Channels;
  std::array<ChannelRefNames, model::kChannelCount> ChannelRefs;
};
StagingWrite<ChannelStaging> StagedChannels();
// Its reset: the reference names empty ("not given"), then each record a
// free channel copied from the channel template (NewChannelFromTemplate),
// with no pending contact.
void ClearChannelRefs(StagedRows rows);
void ResetStagedChannels(StagedRows rows);

// The channels' merge steps, and each of them for an edition whose channels
// wrap them: a kept list captures its references as names; an imported one
// is committed (a VFO the file leaves keeps its references); every channel in
// use takes its references again.
ImportMergeOps ChannelMerge();
void CaptureChannels(int kind, ImportMerge& run, ChannelCapture& channels);
void CommitChannels(int kind, ImportMerge& run);
void ResolveChannels(int kind, ImportMerge& run);
// The resolve of the channels' kind: every channel in use takes its contact,
// radio ID, code references, scan list and group list from its reference
// names, noting each fill; `channelStep` (when set) then sees each such
// channel, for an edition whose channels hold more references.
void ResolveChannelReferences(int kind, ImportMerge& run,
                              void (*channelStep)(int kind, ImportMerge& run, int16_t index,
                                                  model::CHData& channel));

// After every list took its references, before the channels' references to
// lists the upkeep freed (left without a member) are cleared: a kept channel
// (of kind `kind`) whose scan or group list, captured by a name that is the
// word for no list ("None"), was freed then names none and reads as before;
// the merge notes that record as gone.
void NoteWordListsFreed(int kind, ImportMerge& run);

// The column ids of the channel file.
struct ChannelColumn {
  enum Id : int16_t {
    kRowNumber = 0,
    kName = 1,
    kRx = 2,
    kTx = 3,
    kType = 4,
    kPower = 5,
    kBandWidth = 6,
    kRxTone = 7,
    kTxTone = 8,
    kContact = 9,
    kRadioId = 10,
    kBusyLock = 11,
    kSquelch = 12,
    kSignalling = 13,
    kDtmfId = 14,
    kTwoToneId = 15,
    kFiveToneId = 16,
    kPttId = 17,
    kColourCode = 18,
    kSlot = 19,
    kScanList = 20,
    kGroupList = 21,
    kTxProhibit = 22,
    kReverse = 23,
    kSimplexTdma = 24,
    kTdmaAdaptive = 25,
    kEncryptionType = 26,
    kEncryptionKey = 27,
    kCallConfirm = 28,
    kTalkAround = 29,
    kWorkAlone = 30,
    kCustomTone = 31,
    kContactId = 32,
    kTwoToneDecode = 33,
    kContactCallType = 34,
    kRanging = 35,
    kThroughMode = 36,
    kAprsReport = 37,
    kAprsChannel = 38,
  };
};

// The kind's operations for the kind table.
CsvKindOps ChannelCsvOps();
// The channels' whole row (kind 0), and the keys of a staged channel for the
// duplicate checks.
CsvKindRow ChannelKindRow();
RecordKeys StagedChannelKeys(int32_t row);

// The cell text of an enumerated channel column (type, power, band width, busy
// lock, squelch mode, optional signalling, PTT ID, the on/off switches and
// the encryption type); the busy-lock texts depend on the parity of `type`.
// "" for a column without enumeration.
QString ChannelCsvEnumText(int kind, int16_t columnId, int32_t value, int32_t type);

// The channel cells by column id, for an edition whose channel file keeps
// columns of this one (ChannelColumn):
// - ChannelCsvColumns: the columns in the writer's order, with their roles;
// - PrepareChannelCells: the texts of the file being read or written, and no
//   transmit cell waiting (the start of every file);
// - AddChannelCell: the cell of a column of a channel in use of the working set;
// - ImportChannelCell: stores a cell into staged channel `row` (1 to 4002) or
//   its reference names; false when the value does not fit its field. A
//   transmit cell waits for FinishChannelRow, which takes it against the
//   row's final receive frequency.
std::span<const CsvColumn> ChannelCsvColumns();
void PrepareChannelCells();
void AddChannelCell(CsvLine& line, const model::CHData& ch, int16_t columnId);
bool ImportChannelCell(RowReading& reading, int32_t row, int16_t columnId, QByteArrayView cell);
void FinishChannelRow(RowReading& reading, int32_t row);

// The channel's finders of its code references: a 0-based reference is kept
// when it names a code in use, else the first code in use; with no code in
// use at all, `def`. Every argument value is safe. (The 1-based checks of
// quick-call numbers live with the model, which calls them too:
// model/signal_code_refs.h.)
int16_t FixFiveToneRef(int16_t ref, int16_t def);  // the 100 5-tone codes
int16_t FixTwoToneRef(int16_t ref, int16_t def);   // the 24 2-tone codes
int16_t FixDtmfRef(int16_t ref, int16_t def);      // the 16 DTMF codes

}  // namespace lists
