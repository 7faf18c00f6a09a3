/*
 * Sets up the dialog for one radio ID from a table of two text boxes and a choice list; the base
 * class builds the controls from it and runs them against RadioIdEditor.
 */
#include "editors/ui/frm_x_person.h"

#include "editors/radio_id_editor.h"

namespace editors::ui {

namespace {

using Control = FormField::Control;

constexpr FormField kFields[] = {
    {.control = Control::Text,
     .index = RadioIdEditor::kId,
     .name = "Text1_0",
     .labelName = "Label1_0",
     .labelId = 20110,
     .widthTwips = 4095,
     .heightTwips = 360,
     .centred = true},
    {.control = Control::Text,
     .index = RadioIdEditor::kName,
     .name = "Text1_1",
     .labelName = "Label1_1",
     .labelId = 20111,
     .widthTwips = 4095,
     .heightTwips = 360,
     .centred = true},
    // The colour code list is never shown.
    {.control = Control::Combo,
     .index = RadioIdEditor::kColourCode,
     .name = "Combo1",
     .labelName = "Label2",
     .labelId = 20101},
};

}  // namespace

Frm_X_Person::Frm_X_Person(QWidget* parent)
    : RecordEditorDialog(std::make_unique<RadioIdEditor>(), parent) {
  setObjectName(QStringLiteral("Frm_X_Person"));
  // A designed size in twips, 1440 to the inch, so 6150 is 410 pixels at 96 dpi; the content or
  // the title can make the window larger.
  BuildForm(kFields, QSize(6150, 2010));
}

}  // namespace editors::ui
