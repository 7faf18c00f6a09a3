/*
 * Builds the scan list dialog from a table of fields and lays it out as a name box above one frame
 * with the channel lists and the settings. The constructor calls BuildForm(), which calls
 * ArrangeFields() to create the frame and, once the record is open, the caption and control hooks
 * that use it. ScanListEditor decides when the frame is enabled.
 */
#include "editors/ui/frm_x_scan.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "editors/scan_list_editor.h"
#include "model/lang_text.h"

namespace editors::ui {

namespace {

using Control = FormField::Control;
using E = ScanListEditor;

// Widths and height in twips: 3495 is 233 pixels at 96 dpi.
constexpr int kWide = 3495;
constexpr int kNarrow = 1815;
constexpr int kHeight = 360;

// A setting: its list and the label left of it.
constexpr FormField Setting(int index, const char* name, const char* labelName, int labelId,
                            int widthTwips) {
  return {.control = Control::Combo,
          .index = index,
          .name = name,
          .labelName = labelName,
          .labelId = labelId,
          .widthTwips = widthTwips,
          .heightTwips = kHeight};
}

// The name must stay first, because ArrangeFields() puts fields[0] above the frame and the rest
// inside it.
constexpr FormField kFields[] = {
    {.control = Control::Text,
     .index = E::kName,
     .name = "Text1",
     .labelName = "Label2",
     .labelId = 20301,
     .widthTwips = 4215,
     .heightTwips = 285,
     .centred = true},
    Setting(E::kPriorityMode, "Combo1_1", "Label1_1", 2403, kWide),
    Setting(E::kPriorityChannel1, "Combo1_2", "Label1_2", 2404, kNarrow),
    Setting(E::kPriorityChannel2, "Combo1_3", "Label1_3", 2405, kNarrow),
    Setting(E::kRevert, "Combo1_4", "Label1_4", 2406, kWide),
    Setting(E::kLookBackA, "Combo1_5", "Label1_5", 2407, kNarrow),
    Setting(E::kLookBackB, "Combo1_6", "Label1_6", 2408, kNarrow),
    Setting(E::kDropoutDelay, "Combo1_7", "Label1_7", 2409, kNarrow),
    Setting(E::kDwellTime, "Combo1_8", "Label1_8", 2410, kNarrow),
    // The revert master list is never shown.
    {.control = Control::Combo, .index = E::kRevertMaster, .name = "Combo2"},
};

}  // namespace

Frm_X_Scan::Frm_X_Scan(QWidget* parent)
    : MemberListDialog(std::make_unique<ScanListEditor>(), parent) {
  // BuildForm() has to run in this constructor and not in a base one: only here do its virtual
  // calls reach the overrides of this class.
  setObjectName(QStringLiteral("Frm_X_Scan"));
  BuildForm(kFields, QSize(10320, 11265));
}

QLayout* Frm_X_Scan::ArrangeFields(const std::vector<BuiltField>& fields,
                                   QList<QWidget*>& tabChain) {
  // The name box alone at the top, in the middle.
  auto* name = new QHBoxLayout;
  name->addStretch(1);
  name->addWidget(fields[0].label);
  name->addWidget(fields[0].control);
  name->addStretch(1);

  // Everything else in the frame: the lists, then each setting with its
  // label right-aligned to the left of its list, the lists under the members.
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto* grid = new QGridLayout(Frame1);
  // The lists take rows 0 to 2, so the first setting lands on row 3. Adding the widgets to this
  // grid makes them children of Frame1, which is why disabling the frame disables them too.
  int row = Lists().Place(grid, 0);
  QList<QWidget*> chain{fields[0].control};
  chain << Lists().TabChain();
  for (size_t i = 1; i < fields.size(); ++i) {
    // A field without a label gets no cell and no place in the Tab order.
    if (!fields[i].label) continue;  // the master list
    grid->addWidget(fields[i].label, row, 0, 1, 2, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(fields[i].control, row++, 2, 1, 2, Qt::AlignLeft | Qt::AlignVCenter);
    chain << fields[i].control;
  }
  // Replaces the chain that came in, which was in plain field order, so that Tab goes from the
  // name through the lists to the settings.
  tabChain = chain;

  auto* form = new QVBoxLayout;
  form->addLayout(name);
  form->addWidget(Frame1);
  return form;
}

void Frm_X_Scan::SetCaptions() {
  Lists().Label3[0]->setText(model::LangText(20302));
  Lists().Label3[1]->setText(model::LangText(20303));
}

void Frm_X_Scan::ShowOwnControls() {
  // ShowControls() ends with this call, so the frame follows each edit of the name at once. The
  // cast holds because the constructor passes a ScanListEditor.
  Frame1->setEnabled(static_cast<const ScanListEditor&>(Rules()).FrameEnabled());
}

}  // namespace editors::ui
