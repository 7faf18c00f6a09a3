#pragma once

// The settings initialisers: each gives settings records of the working set
// their new-data values. Only the fields that have a default are set; every
// other field keeps its value. The public procedures go through the model's
// seams so that edition B can replace them.

#include "model/data_set.h"

namespace model {

// Header model word := the product word, version := "V102", band := the current band code.
void SetHeaderModel();
void Init5ToneData();
void InitDTMFData();
// The 2-tone settings and the 16 2-tone decode entries.
void Init2ToneData();
// OptionData, the prompt tones, the position-report text, the auto-repeater
// frequencies, APRS and the six named power-on fields.
void InitOptionData();
void InitAlertData();
void InitOneKeyData();
// Every settings initialiser above but SetHeaderModel, in the order new data runs them.
void InitSettingsData();

// One entry to its new-data contents (i is its 0-based index); shared with the
// data-file reader, which resets the entries of any data set.
void Reset5ToneEntry(Tone5Entry& e, int i);
// The 2-tone decode entries number themselves from 0.
void ResetTone2Decode(Tone2DecodeData& e, int i);

void SetHeaderModelEditionA();
void Init5ToneDataEditionA();
void InitDTMFDataEditionA();
void Init2ToneDataEditionA();
void InitOptionDataEditionA();
void InitAlertDataEditionA();
void InitOneKeyDataEditionA();

}  // namespace model
