#pragma once

// Brenlow's steps of the DTMF dialog: the own-ID grid lives with the dialog
// (its extension) from the load to the close. The load sets the grid up
// before the texts; the texts give the grid's response editor the decode
// response list's entries; the show loads the list; the OK timer's store
// commits an open editor and stores the list before the reference fix-up.
// Cancel drops the grid with its working copy.

#include <memory>

#include "editionb/dtmf_own_id_grid.h"
#include "signalling/dtmf_dialog.h"

namespace editionb {

// The grid is shared with the dialog's widgets, which may outlive the
// dialog's rules while the window is torn down.
struct DtmfOwnIdState : signalling::DtmfDialogExtension {
  std::shared_ptr<DtmfOwnIdGrid> grid = std::make_shared<DtmfOwnIdGrid>();
};

// The dialog's own-ID grid; nullptr for a dialog opened without Brenlow's steps.
std::shared_ptr<DtmfOwnIdGrid> OwnIdGridOf(signalling::DtmfDialog& dialog);

signalling::DtmfDialogSeams BrenlowDtmfSeams();

void LoadDTMFDialogB(signalling::DtmfDialog& dialog);
void ShowDTMFDialogTextsB(signalling::DtmfDialog& dialog);
void ShowDTMFDataB(signalling::DtmfDialog& dialog);
void StoreDTMFDataB(signalling::DtmfDialog& dialog);

}  // namespace editionb
