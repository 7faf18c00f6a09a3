#pragma once

// Edition B's list kinds for CSV import and export: the nineteen rows of its
// kind table, and the installation of that table and of the merge's
// parameters into the list library.

#include "lists/runs/csv_kind_table.h"
#include "lists/runs/list_setting_dialogs.h"

namespace editionb {

// Kinds 0 to 18: edition A's sixteen with edition B's capacities, column maps
// and merge steps, then the 5-tone own IDs (16), the 2-tone decode entries
// (17) and the DTMF own IDs (18). The radio IDs (1) are exported but neither
// shown on the import dialog nor read from a list set: edition B keeps a
// single radio ID. Channels have columns of their own (ChannelCsvOpsB());
// zones and scan lists are edition A's files without the slot and colour-code
// cells; contacts and DMR IDs are edition A's columns under edition B's header
// texts; the other kinds up to 15 are edition A's. Kinds 16 to 18 have columns
// of their own (csv_lists_b.h).
lists::CsvListKindTable EditionBCsvKinds();

// The captions of the optional-columns dialog's five boxes: the headers of the
// columns that flag bytes 0 to 4 show in Brenlow's contact grid (City, call
// sign, state, country, remarks).
inline constexpr lists::ExtendedColumnsRules::CaptionIds kExtendedColumnCaptionIdsB = {
    10504, 10502, 10505, 10506, 10507};

// Puts edition B's kind table in force and sets the merge to tell channels
// apart by name, RX and TX alone and to leave edition A's single scan-list
// reference of a channel alone, and captions the optional-columns dialog for
// Brenlow's contact grid (part of Install()).
void InstallListImport();

}  // namespace editionb
