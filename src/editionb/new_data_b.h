#pragma once

// Edition B's new data: its initialisers of the DTMF and 5-tone settings with
// their own-ID lists and of the single radio ID, the fields only its factory
// channel template sets, and the counts of the own-ID lists.

#include <cstdint>

#include "model/data_set.h"

namespace editionb {

// Edition A's DTMF settings; then no DTMF own ID is in use but entry 0, code
// "000", name "DTMF 0". Other fields of the entries keep their values.
void InitDTMFData();
// Edition A's 5-tone settings; then no 5-tone own ID is in use. Other fields
// of the entries keep their values.
void Init5ToneData();
// Edition A's radio IDs (numbered, none in use); then record 0 is the one
// radio ID: ID 1, "Radio 1", its colour code kept.
void InitRadioIds();
// Edition A's general settings; then edition B's own members: the simplex
// repeater settings and the lock byte 0, the ranging interval 5, and the
// power-on bytes it adds (BookOwnId, RxBKLightDelay) 0.
void InitOptionData();
// The factory template names DTMF and 5-tone own ID 0 and no scan list (255
// in all eight positions), rather than the zero-filled record's scan list 1.
void SetFactoryChannelFields(model::CHData& record);

// How many entries of the own-ID list are in use (0 to 250). The data-file
// writer counts the file-image set.
int32_t CountFileDTMFOwnIds(const model::DataSet& set = model::FileImage());
int32_t CountFile5ToneOwnIds(const model::DataSet& set = model::FileImage());

}  // namespace editionb
