#include "brenlow_dialogs.h"

#include "editionb/ui/frm_5tone_b.h"
#include "editionb/ui/frm_call_code.h"
#include "editionb/ui/frm_dtmf_b.h"
#include "editionb/ui/frm_x_ch_b.h"
#include "editionb/ui/frm_x_contact_b.h"
#include "model/list_kind.h"
#include "shell/ui/dialog_seams.h"
#include "shell/window_tables.h"
#include "signalling/ui/frm_5tone.h"
#include "signalling/ui/frm_dtmf.h"

namespace brenlow {

// Each Brenlow window replaces edition A's here: add a seam, don't rearrange.
void RegisterBrenlowDialogs() {
  // The main window: the tree with the model information first, the contact
  // and DMR ID list grids in edition B's column order.
  shell::Seams() = shell::EditionBShellSeams();

  // The contact dialog of the contact list and the DMR ID list.
  for (int16_t kind : {model::kListContacts, model::kListDmrIds})
    shell::ui::Dialogs().rowEditors[kind] = [kind](QWidget* parent) {
      editionb::ui::ShowContactDialog(kind, parent);
    };

  // The channel dialog, of the channel list and of the Tools menu's default channel.
  shell::ui::Dialogs().rowEditors[model::kListChannels] = &editionb::ui::ShowChannelDialog;
  shell::ui::Dialogs().defaultChannel = &editionb::ui::ShowDefaultChannelDialog;

  // The DTMF dialog: the own-ID list's frame beside the memory codes.
  signalling::ui::DtmfForm().ArrangeForm = &editionb::ui::ArrangeDTMFFormB;

  // The 5-tone dialog on three tabs, its special-call dialog behind hidden buttons.
  signalling::ui::Tone5Form().ArrangeForm = &editionb::ui::Arrange5ToneFormB;
  signalling::Tone5Seams().ShowSpecialCall = &editionb::ui::ShowSpecialCallDialog;
}

}  // namespace brenlow
