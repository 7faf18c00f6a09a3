#pragma once

// The columns of the signalling code lists: the 100 five-tone codes (kind 9:
// code, standard, tone period, name), the 24 two-tone codes (kind 10: first
// and second tone, name) and the 16 DTMF codes (kind 11: code). Codes travel
// in their stored form; counts follow the characters kept.

#include <array>
#include <cstdint>

#include "lists/kinds/kind_row.h"
#include "lists/merge/staging_store.h"
#include "model/list_records.h"
#include "model/settings_records.h"

namespace lists {

// The staging lists of the 5-tone codes (kind 9), the 2-tone codes (10) and
// the DTMF codes (11): entries 1 to 100, 1 to 24 and 1 to 16 of their settings.
struct FiveToneStaging {
  std::array<model::Tone5Entry, 100> FiveToneCodes;
};
struct TwoToneStaging {
  std::array<model::Tone2Entry, 24> TwoToneCodes;
};
struct DtmfStaging {
  std::array<model::DTMFCodeEntry, 16> DtmfCodes;
};
StagingWrite<FiveToneStaging> StagedFiveToneCodes();
StagingWrite<TwoToneStaging> StagedTwoToneCodes();
StagingWrite<DtmfStaging> StagedDtmfCodes();
// Their resets: codes numbered n, out of use and blank (5-tone period 70);
// DTMF codes of length 0.
void ResetStagedFiveToneCodes(StagedRows rows);
void ResetStagedTwoToneCodes(StagedRows rows);
void ResetStagedDtmfCodes(StagedRows rows);

CsvKindOps FiveToneCsvOps();
CsvKindOps TwoToneCsvOps();
CsvKindOps DtmfCsvOps();
// Their whole rows: kinds 9 to 11.
CsvKindRow FiveToneKindRow();
CsvKindRow TwoToneKindRow();
CsvKindRow DtmfKindRow();

}  // namespace lists
