/*
 * Builds a form of a frequency box and a scan list, both tied by index to the rules of
 * FmChannelEditor.
 */
#include "editors/ui/frm_x_fm.h"

#include "editors/fm_editor.h"

namespace editors::ui {

namespace {

using Control = FormField::Control;

// Both controls are 153 pixels wide at 96 dpi; only the text box sets a height.
constexpr FormField kFields[] = {
    {.control = Control::Text,
     .index = FmChannelEditor::kFrequency,
     .name = "Text1_0",
     .labelName = "Label1_0",
     .labelId = 21310,
     .widthTwips = 2295,
     .heightTwips = 360,
     .centred = true},
    {.control = Control::Combo,
     .index = FmChannelEditor::kScan,
     .name = "Combo1",
     .labelName = "Label2",
     .labelId = 21320,
     .widthTwips = 2295},
};

}  // namespace

Frm_X_FM::Frm_X_FM(QWidget* parent)
    : RecordEditorDialog(std::make_unique<FmChannelEditor>(), parent) {
  setObjectName(QStringLiteral("Frm_X_FM"));
  BuildForm(kFields, QSize(6150, 2010));
}

}  // namespace editors::ui
