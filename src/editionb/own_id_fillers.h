#pragma once

// The channel dialog's lists of the two own-ID lists: the 1-based numbers of
// the entries in use, ascending, with no entry for none.

#include "model/combo_list.h"

namespace editionb {

void FillDTMFOwnIdCombo(model::ComboBoxState& box);
void Fill5ToneOwnIdCombo(model::ComboBoxState& box);

}  // namespace editionb
