/*
 * Adds the own-ID grid to edition A's DTMF dialog by wrapping its load, text, show and store
 * steps. The steps share the grid through dialog.Extension, which the load fills, so it has to run
 * first.
 */
#include "editionb/dtmf_dialog_b.h"

#include <memory>

#include "model/integrity.h"

namespace editionb {

std::shared_ptr<DtmfOwnIdGrid> OwnIdGridOf(signalling::DtmfDialog& dialog) {
  // The cast gives null for an empty extension or one of another type; the callers then skip their
  // grid work.
  auto* state = dynamic_cast<DtmfOwnIdState*>(dialog.Extension.get());
  return state ? state->grid : nullptr;
}

signalling::DtmfDialogSeams BrenlowDtmfSeams() {
  return {&LoadDTMFDialogB, &ShowDTMFDialogTextsB, &ShowDTMFDataB, &StoreDTMFDataB};
}

void LoadDTMFDialogB(signalling::DtmfDialog& dialog) {
  auto state = std::make_unique<DtmfOwnIdState>();
  state->grid->InitDTMFOwnIdGrid();
  dialog.Extension = std::move(state);
  signalling::LoadDTMFDialogEditionA(dialog);
}

void ShowDTMFDialogTextsB(signalling::DtmfDialog& dialog) {
  signalling::ShowDTMFDialogTextsEditionA(dialog);
  if (const auto grid = OwnIdGridOf(dialog))
    model::CopyComboItems(dialog.Combo1[signalling::kResponseList], grid->Combo2);
}

void ShowDTMFDataB(signalling::DtmfDialog& dialog) {
  signalling::ShowDTMFDataEditionA(dialog);
  if (const auto grid = OwnIdGridOf(dialog)) grid->Load();
}

void StoreDTMFDataB(signalling::DtmfDialog& dialog) {
  signalling::StoreDTMFControlsEditionA(dialog);
  if (const auto grid = OwnIdGridOf(dialog)) {
    // An open box's text reaches the working copy only here, so Store() before this would lose the
    // last edit.
    grid->CloseDTMFOwnIdEditors();
    grid->Store();
  }
  model::UpdateChannelSignalRefs();
}

}  // namespace editionb
