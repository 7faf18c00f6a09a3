#pragma once

// The layout of the main window's list grids that the row renderer fills: one
// grid per list kind, row 0 the header row, column 0 the row label, the last
// column an empty filler.

#include <cstdint>

#include "model/list_kind.h"

namespace model {

// Rows of a list kind's grid, the header row included (0 for an unknown kind).
constexpr int GridRowCount(int kind) {
  switch (kind) {
    case kListChannels:
      return 4003;
    case kListRadioIds:
    case kListZones:
    case kListScanLists:
    case kListGroupLists:
    case kListAutoRepeaterOffsets:
      return 251;
    case kListAddressBook:
      return 129;
    case kListContacts:
      return 10001;
    case kListSpare1:
    case kListSpare2:
    case kListSpare3:
      return 257;
    case kListSms1:
    case kListSms2:
    case kListSms3:
    case kListPresetSms:
      return 101;
    case kListFmChannels:
      return 102;
    case kListRecordings:
      return 2;
    case kListEncryptionKeys:
      return 33;
    case kListDmrIds:
      return kDmrIdPageSize + 1;
    default:
      return 0;
  }
}

// Columns of a list kind's grid, the label column and the filler included.
constexpr int GridColumnCount(int kind) {
  switch (kind) {
    case kListChannels:
      return 13;
    case kListRadioIds:
    case kListSpare1:
    case kListSpare2:
    case kListSpare3:
    case kListGroupLists:
      return 5;
    case kListZones:
      return 8;
    case kListScanLists:
    case kListContacts:
    case kListDmrIds:
      return 11;
    case kListAddressBook:
    case kListFmChannels:
    case kListEncryptionKeys:
      return 4;
    case kListSms1:
    case kListSms2:
    case kListSms3:
    case kListPresetSms:
      return 6;
    case kListRecordings:
      return 10;
    case kListAutoRepeaterOffsets:
      return 3;
    default:
      return 0;
  }
}

// Whether a column is hidden (zero width). The contact list's optional columns
// (4 and 6 to 9) show only when the optional contact columns are on.
constexpr bool IsGridColumnHidden(int kind, int column, bool optionalContactColumns) {
  switch (kind) {
    case kListRadioIds:
    case kListSms3:
      return column == 2;
    case kListZones:
      return column == 1 || column == 2;
    case kListPresetSms:
      return column >= 1 && column <= 3;
    case kListContacts:
      return !optionalContactColumns && (column == 4 || (column >= 6 && column <= 9));
    default:
      return false;
  }
}

}  // namespace model
