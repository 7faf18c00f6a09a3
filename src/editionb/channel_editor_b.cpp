#include "editionb/channel_editor_b.h"

#include "editionb/own_id_fillers.h"
#include "model/lang_text.h"

namespace editionb {

namespace {

constexpr int kDigital = 1;

}  // namespace

ChannelEditorB::ChannelEditorB() {
  AddCombo({});
  AddCombo({});
  ComboAt(kScanList).visible = false;
}

void ChannelEditorB::FillLists() {
  ChannelEditor::FillLists();
  model::ComboBoxState& type = ComboAt(kType).list;
  type.Clear();
  type.Add(model::LangText(20053));
  type.Add(model::LangText(20054));
  FillDTMFOwnIdCombo(ComboAt(kDtmfOwnId).list);
  Fill5ToneOwnIdCombo(ComboAt(kFiveToneOwnId).list);
}

void ChannelEditorB::ShowScanListAndAprs() {
  // The stored 0-based own IDs by their 1-based numbers: the first entry in
  // use when the number is not listed, nothing in an empty list.
  SelectText(kDtmfOwnId, QString::number(edited_.DtmfOwnId + 1));
  SelectText(kFiveToneOwnId, QString::number(edited_.R5toneOwnId + 1));
  SelectIndex(kAprsReport, edited_.DigiAprsUpDate);
  SelectIndex(kAprsChannel, edited_.DigiAprsUpNum);
  scanLists_.LoadChannelScanLists(edited_.ChannelScanListSet);
  scanListNames_ = scanLists_.FillScanListMemberBox();
}

void ChannelEditorB::WriteComboField(int combo) {
  const QString text = Combo(combo).list.Text();
  switch (combo) {
    case kScanList:
      return;
    case kDtmfOwnId:
      edited_.DtmfOwnId = static_cast<uint8_t>(CodeOf(text));
      return;
    case kFiveToneOwnId:
      edited_.R5toneOwnId = static_cast<uint8_t>(CodeOf(text));
      return;
    default:
      ChannelEditor::WriteComboField(combo);
  }
}

void ChannelEditorB::StoreEntries() {
  // The own IDs as the lists show them, whether or not the user picked one.
  WriteComboField(kDtmfOwnId);
  WriteComboField(kFiveToneOwnId);
  ChannelEditor::StoreEntries();
}

void ChannelEditorB::EnableBandwidth(int type) {
  ComboAt(kBandwidth).enabled = type != kDigital;
  if (type == kDigital) SelectIndex(kBandwidth, 0);
}

void ChannelEditorB::ScanListsEdited() {
  if (!scanLists_.ScanListSetChanged) return;
  scanLists_.StoreChannelScanLists(edited_.ChannelScanListSet);
  scanListNames_ = scanLists_.FillScanListMemberBox();
}

}  // namespace editionb
