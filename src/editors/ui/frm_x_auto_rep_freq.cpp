/*
 * Builds a form of one centred text box, tied by its index to the offset of AutoRepOffsetEditor;
 * the shared RecordEditorDialog does the rest.
 */
#include "editors/ui/frm_x_auto_rep_freq.h"

#include "editors/offset_editor.h"

namespace editors::ui {

namespace {

using Control = FormField::Control;

constexpr FormField kFields[] = {
    {.control = Control::Text,
     .index = AutoRepOffsetEditor::kOffset,
     .name = "Text1_0",
     .labelName = "Label1_0",
     .labelId = 21801,
     .widthTwips = 2295,
     .heightTwips = 375,
     .centred = true,
     .labelAbove = true},
};

}  // namespace

Frm_X_AutoRepFreq::Frm_X_AutoRepFreq(QWidget* parent)
    : RecordEditorDialog(std::make_unique<AutoRepOffsetEditor>(), parent) {
  setObjectName(QStringLiteral("Frm_X_AutoRepFreq"));
  // The base already owns the rules here, so the box's index has its editor.
  BuildForm(kFields, QSize(6135, 2775));
}

}  // namespace editors::ui
