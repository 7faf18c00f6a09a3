/*
 * Builds a form of two centred text boxes for the normal and the enhanced key, tied by index to
 * the rules of EncryptionKeyEditor.
 */
#include "editors/ui/frm_x_emg_code.h"

#include "editors/key_editor.h"

namespace editors::ui {

namespace {

using Control = FormField::Control;

// The widths differ on purpose of the design: at 96 dpi 1215 twips are 81 pixels and 4335 are 289.
constexpr FormField kFields[] = {
    {.control = Control::Text,
     .index = EncryptionKeyEditor::kNormalKey,
     .name = "Text1_0",
     .labelName = "Label1_0",
     .labelId = 21610,
     .widthTwips = 1215,
     .heightTwips = 360,
     .centred = true},
    {.control = Control::Text,
     .index = EncryptionKeyEditor::kEnhancedKey,
     .name = "Text1_1",
     .labelName = "Label1_1",
     .labelId = 21611,
     .widthTwips = 4335,
     .heightTwips = 360,
     .centred = true},
};

}  // namespace

Frm_X_EMG_Code::Frm_X_EMG_Code(QWidget* parent)
    : RecordEditorDialog(std::make_unique<EncryptionKeyEditor>(), parent) {
  setObjectName(QStringLiteral("Frm_X_EMG_Code"));
  BuildForm(kFields, QSize(6285, 2160));
}

}  // namespace editors::ui
