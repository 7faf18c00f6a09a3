/*
 * Finds the dialog class for a list kind and runs that dialog modally. RecordEditors() holds the
 * kinds and their factories. ShowRecordEditor searches it from the top, makes a dialog only for
 * the matching row and destroys it before returning.
 */
#include "editors/ui/record_editor_table.h"

#include "editors/ui/frm_x_auto_rep_freq.h"
#include "editors/ui/frm_x_cb.h"
#include "editors/ui/frm_x_ch.h"
#include "editors/ui/frm_x_contact.h"
#include "editors/ui/frm_x_emg_code.h"
#include "editors/ui/frm_x_fm.h"
#include "editors/ui/frm_x_gcall.h"
#include "editors/ui/frm_x_person.h"
#include "editors/ui/frm_x_scan.h"
#include "editors/ui/frm_x_sms.h"
#include "editors/ui/frm_x_zone.h"
#include "model/list_kind.h"

namespace editors::ui {

namespace {

template <typename Dialog>
RecordEditorEntry Entry(int16_t kind) {
  return {kind, [](QWidget* parent) -> std::unique_ptr<RecordEditorDialog> {
            return std::make_unique<Dialog>(parent);
          }};
}

// The contact editor edits the table of the kind it is made for.
RecordEditorEntry ContactEntry(int16_t kind) {
  // Unlike Entry, the kind goes on to the dialog's constructor, because two kinds share this
  // class. It is captured by value since the lambda outlives this call.
  return {kind, [kind](QWidget* parent) -> std::unique_ptr<RecordEditorDialog> {
            return std::make_unique<Frm_X_Contact>(kind, parent);
          }};
}

}  // namespace

const std::vector<RecordEditorEntry>& RecordEditors() {
  // Built at the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<RecordEditorEntry> table = {
      Entry<Frm_X_CH>(model::kListChannels),
      Entry<Frm_X_Person>(model::kListRadioIds),
      Entry<Frm_X_Zone>(model::kListZones),
      Entry<Frm_X_Scan>(model::kListScanLists),
      Entry<Frm_X_CB>(model::kListAddressBook),
      Entry<Frm_X_SMS>(model::kListPresetSms),
      Entry<Frm_X_FM>(model::kListFmChannels),
      Entry<Frm_X_EMG_Code>(model::kListEncryptionKeys),
      Entry<Frm_X_AutoRepFreq>(model::kListAutoRepeaterOffsets),
      ContactEntry(model::kListContacts),
      ContactEntry(model::kListDmrIds),
      Entry<Frm_X_GCall>(model::kListGroupLists),
  };
  return table;
}

bool ShowRecordEditor(int16_t kind, QWidget* parent) {
  for (const RecordEditorEntry& entry : RecordEditors()) {
    if (entry.kind != kind) continue;
    const std::unique_ptr<RecordEditorDialog> dialog = entry.make(parent);
    // The dialog opens its record while it is constructed, so this is known before anything is
    // shown. After exec() the result is true for Cancel as well as OK.
    if (!dialog->IsOpen()) return false;
    dialog->exec();
    return true;
  }
  return false;
}

}  // namespace editors::ui
