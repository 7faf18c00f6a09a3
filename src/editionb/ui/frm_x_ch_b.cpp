/*
 * Derives the channel form from edition A's by rewriting its field table and adding a frame for
 * the scan lists. The constructor hands the rules object to the base class and the table to
 * BuildForm; the overrides add the frame's part to the base form's steps and call the base version
 * first where they extend it. The names in the layout lists must match those the rewritten table
 * gives.
 */
#include "editionb/ui/frm_x_ch_b.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstring>

#include "editionb/ui/frm_ch_scan_list.h"
#include "model/lang_text.h"
#include "platform/twips.h"

namespace editionb::ui {

namespace {

using C = editionb::ChannelEditorB;
using editors::ui::FormField;

constexpr int kScanListFrameId = 20036;
// Designed sizes: the list box of names and the "&Edit" button.
constexpr int kListWidthTwips = 2655;
constexpr int kListHeightTwips = 1980;
constexpr int kEditWidthTwips = 615;
constexpr int kEditHeightTwips = 375;

// Edition A's table with edition B's labels and places: the 2-tone decode
// label 20120, the APRS lists as Combo1_23 and Combo1_24 (20133, 20134), and
// the own-ID lists as Combo1_21 and Combo1_22 (20121, 20122).
std::span<const FormField> FieldsB(std::span<const FormField> editionA) {
  // Built once, from the table of the first call; later arguments are not looked at. The returned
  // span stays valid because the vector is static and not changed again.
  static const std::vector<FormField> fields = [editionA] {
    std::vector<FormField> table(editionA.begin(), editionA.end());
    FormField ownIdTemplate{};
    for (FormField& field : table) {
      const auto named = [&field](const char* name) { return std::strcmp(field.name, name) == 0; };
      if (named("Combo1_20")) {
        field.labelId = 20120;
      } else if (named("Combo1_21")) {
        // Copied before the renaming, so the template still carries the name Combo1_21 and its
        // label name for the new DTMF field.
        ownIdTemplate = field;
        field.name = "Combo1_23";
        field.labelName = "Label2_23";
        field.labelId = 20133;
      } else if (named("Combo1_22")) {
        field.name = "Combo1_24";
        field.labelName = "Label2_24";
        field.labelId = 20134;
      }
    }
    // Keeps the template's names; only the index and the label change. The old Combo1_21 is
    // Combo1_23 by now, so no name occurs twice.
    FormField dtmf = ownIdTemplate;
    dtmf.index = C::kDtmfOwnId;
    dtmf.labelId = 20121;
    FormField fiveTone = ownIdTemplate;
    fiveTone.index = C::kFiveToneOwnId;
    fiveTone.name = "Combo1_22";
    fiveTone.labelName = "Label2_22";
    fiveTone.labelId = 20122;
    // Added after the loop: growing the vector inside it would invalidate the reference, and the
    // new fields would be renamed too.
    table.push_back(dtmf);
    table.push_back(fiveTone);
    return table;
  }();
  return fields;
}

}  // namespace

Frm_X_CH::Frm_X_CH(QWidget* parent) : editors::ui::Frm_X_CH(std::make_unique<C>(), parent) {
  // Called in this body because virtual calls made during the base constructor would not reach
  // this class's overrides.
  BuildForm(FieldsB(ChannelFields()), QSize(9330, 9285));
}

// Creates the frame before the shared arranging, which receives it and its two tab stops as
// arguments.
QLayout* Frm_X_CH::ArrangeFields(const std::vector<BuiltField>& fields, QList<QWidget*>& tabChain) {
  const double dpi = logicalDpiX();
  Frame3 = new QGroupBox(this);
  Frame3->setObjectName(QStringLiteral("Frame3"));
  List1 = new QListWidget(Frame3);
  List1->setObjectName(QStringLiteral("List1"));
  List1->setSelectionMode(QAbstractItemView::SingleSelection);
  List1->setMinimumSize(platform::TwipsToPixels(kListWidthTwips, dpi),
                        platform::TwipsToPixels(kListHeightTwips, dpi));
  Command_ScanEdit = new QPushButton(QStringLiteral("&Edit"), Frame3);
  Command_ScanEdit->setObjectName(QStringLiteral("Command_ScanEdit"));
  // At 96 dpi, 15 twips are one pixel, so 615 by 375 twips give 41 by 25 pixels; the size hint
  // wins where the font needs more.
  Command_ScanEdit->setMinimumSize(std::max(platform::TwipsToPixels(kEditWidthTwips, dpi),
                                            Command_ScanEdit->minimumSizeHint().width()),
                                   std::max(platform::TwipsToPixels(kEditHeightTwips, dpi),
                                            Command_ScanEdit->minimumSizeHint().height()));
  connect(Command_ScanEdit, &QPushButton::clicked, this, &Frm_X_CH::EditScanLists);
  auto* inside = new QHBoxLayout(Frame3);
  inside->addWidget(List1, 1);
  auto* button = new QVBoxLayout;
  button->addWidget(Command_ScanEdit);
  button->addStretch(1);
  inside->addLayout(button);

  // These are the names after FieldsB: Combo1_23 and Combo1_24 are edition A's former 21 and 22,
  // while 21 and 22 are the added fields.
  return ArrangeChannelFields(
      fields, tabChain,
      {.commonLeft = {"Text1_0", "Text1_1", "Combo1_23", "Combo1_24"},
       .commonRight = {"Combo1_0", "Combo1_1", "Combo1_2", "Combo1_7"},
       .analogRows = {"Text2", "Combo1_8", "Combo1_9", "Combo1_10", "Combo1_11", "Combo1_12",
                      "Combo1_13", "Combo1_20", "Combo1_21", "Combo1_22"},
       .aboveDigital = Frame3,
       .aboveDigitalTabs = {List1, Command_ScanEdit}});
}

void Frm_X_CH::LoadOwnControls() {
  editors::ui::Frm_X_CH::LoadOwnControls();
  Frame3->setTitle(model::LangText(kScanListFrameId));
}

// Refills the list only when the names differ, since clearing it would lose the selected row and
// the scroll position at each refresh.
void Frm_X_CH::ShowOwnControls() {
  editors::ui::Frm_X_CH::ShowOwnControls();
  QStringList shown;
  for (int i = 0; i < List1->count(); ++i) shown << List1->item(i)->text();
  const QStringList& names = ChannelB().ScanListNames();
  if (shown == names) return;
  List1->clear();
  List1->addItems(names);
}

// The outcome of the dialog is not asked for, so the rules are told and the form is redrawn
// however it was closed.
void Frm_X_CH::EditScanLists() {
  ShowChannelScanListDialog(ChannelB().ScanLists(), ChannelB().ChannelLabel(), this);
  ChannelB().ScanListsEdited();
  ShowControls();
}

std::vector<int> Frm_X_CH::CaptionIds() const {
  std::vector<int> ids = editors::ui::Frm_X_CH::CaptionIds();
  ids.push_back(kScanListFrameId);
  return ids;
}

void ShowChannelDialog(QWidget* parent) {
  Frm_X_CH dialog(parent);
  if (dialog.IsOpen()) dialog.exec();
}

// The mode is a shared flag: it must be set before the dialog is constructed and cleared once it
// has closed, or the next ordinary open would still run in default-channel mode.
void ShowDefaultChannelDialog(QWidget* parent) {
  editors::DefaultChannelMode() = true;
  ShowChannelDialog(parent);
  editors::DefaultChannelMode() = false;
}

}  // namespace editionb::ui
