/*
 * Sets up the preset message dialog from a table of two text boxes and two choice lists, run by
 * the base class against MessageEditor, and adds a hidden Close button to the button row.
 */
#include "editors/ui/frm_x_sms.h"

#include <QLayout>
#include <QPushButton>

#include "editors/message_editor.h"
#include "model/ui/form_captions.h"

namespace editors::ui {

namespace {

using Control = FormField::Control;

constexpr FormField kFields[] = {
    {.control = Control::Text,
     .index = MessageEditor::kNumber,
     .name = "Text1_0",
     .labelName = "Label1_0",
     .labelId = 20910,
     .widthTwips = 2295,
     .heightTwips = 360},
    {.control = Control::Text,
     .index = MessageEditor::kContent,
     .name = "Text1_1",
     .labelName = "Label1_1",
     .labelId = 20911,
     .widthTwips = 5400,
     .heightTwips = 2160},
    {.control = Control::Combo,
     .index = MessageEditor::kStatus,
     .name = "Combo1",
     .labelName = "Label2",
     .labelId = 20920},
    {.control = Control::Combo,
     .index = MessageEditor::kSendType,
     .name = "Combo2",
     .labelName = "Label3",
     .labelId = 20921},
};

}  // namespace

Frm_X_SMS::Frm_X_SMS(QWidget* parent)
    : RecordEditorDialog(std::make_unique<MessageEditor>(), parent) {
  setObjectName(QStringLiteral("Frm_X_SMS"));
  BuildForm(kFields, QSize(7200, 3600));
  // Added after BuildForm(), which creates the button row. Being hidden, the button takes no room
  // in the size already fixed.
  CommandClose = new QPushButton(this);
  CommandClose->setObjectName(QStringLiteral("CommandClose"));
  CommandClose->hide();
  ButtonRow()->addWidget(CommandClose);
  // BuildForm() may have run SetCaptions() already, but before this button existed, so the
  // captions are set once more.
  SetCaptions();
}

void Frm_X_SMS::SetCaptions() { model::SetCloseCaption(this); }

}  // namespace editors::ui
