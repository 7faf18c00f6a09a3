#pragma once

// The columns of four small lists, each a row number and one or two fields:
// the radio IDs (kind 1: radio ID, name), the analogue address book (kind 4:
// number, name), the preset messages (kind 6: text) and the FM broadcast
// channels (kind 7: frequency, scan).

#include "lists/kinds/kind_row.h"

namespace lists {

CsvKindOps RadioIdCsvOps();
CsvKindOps AddressBookCsvOps();
CsvKindOps PresetMessageCsvOps();
CsvKindOps FmChannelCsvOps();
// Their whole rows: kinds 1, 4, 6 and 7.
CsvKindRow RadioIdKindRow();
CsvKindRow AddressBookKindRow();
CsvKindRow PresetMessageKindRow();
CsvKindRow FmChannelKindRow();

}  // namespace lists
