/*
 * Builds a form of two centred text boxes, one for the number and one for the name of an address
 * book entry, over the rules of AddressBookEditor.
 */
#include "editors/ui/frm_x_cb.h"

#include "editors/address_book_editor.h"

namespace editors::ui {

namespace {

using Control = FormField::Control;

// Equal widths keep the boxes' edges in line: 4095 twips are 273 pixels at 96 dpi.
constexpr FormField kFields[] = {
    {.control = Control::Text,
     .index = AddressBookEditor::kNumber,
     .name = "Text1_0",
     .labelName = "Label1_0",
     .labelId = 20410,
     .widthTwips = 4095,
     .heightTwips = 360,
     .centred = true},
    {.control = Control::Text,
     .index = AddressBookEditor::kName,
     .name = "Text1_1",
     .labelName = "Label1_1",
     .labelId = 20411,
     .widthTwips = 4095,
     .heightTwips = 360,
     .centred = true},
};

}  // namespace

Frm_X_CB::Frm_X_CB(QWidget* parent)
    : RecordEditorDialog(std::make_unique<AddressBookEditor>(), parent) {
  setObjectName(QStringLiteral("Frm_X_CB"));
  BuildForm(kFields, QSize(6150, 2010));
}

}  // namespace editors::ui
