/*
 * Lists the entries in use of the working data set's own-ID lists in a combo box.
 */
#include "editionb/own_id_fillers.h"

#include "model/data_set.h"

namespace editionb {

namespace {

template <typename Entries>
void FillUsedNumbers(model::ComboBoxState& box, const Entries& entries) {
  box.Clear();
  // Box positions are not entry indexes: entries 0 and 4 in use give "1" and "5".
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].Valid > 0) box.Add(QString::number(i + 1));
}

}  // namespace

void FillDTMFOwnIdCombo(model::ComboBoxState& box) {
  FillUsedNumbers(box, model::Working().DTMFOwnIds);
}

void Fill5ToneOwnIdCombo(model::ComboBoxState& box) {
  FillUsedNumbers(box, model::Working().Tone5OwnIds);
}

}  // namespace editionb
