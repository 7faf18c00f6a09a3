#pragma once

// The columns of the signalling code lists: the 100 five-tone codes (kind 9:
// code, standard, tone period, name), the 24 two-tone codes (kind 10: first
// and second tone, name) and the 16 DTMF codes (kind 11: code). Codes travel
// in their stored form; counts follow the characters kept.

#include "lists/kinds/kind_row.h"

namespace lists {

CsvKindOps FiveToneCsvOps();
CsvKindOps TwoToneCsvOps();
CsvKindOps DtmfCsvOps();
// Their whole rows: kinds 9 to 11.
CsvKindRow FiveToneKindRow();
CsvKindRow TwoToneKindRow();
CsvKindRow DtmfKindRow();

}  // namespace lists
