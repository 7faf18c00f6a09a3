/*
 * Puts the language texts on a form's Close and Help buttons; a null form or a missing button is
 * passed over, so SetCloseHelpCaptions also suits a form with just one of them.
 */
#include "model/ui/form_captions.h"

#include <QAbstractButton>
#include <QWidget>

#include "model/lang_text.h"

namespace model {

namespace {

void SetButtonCaption(QWidget* form, const char* name, int textId) {
  if (!form) return;
  if (auto* button = form->findChild<QAbstractButton*>(QLatin1String(name)))
    button->setText(LangText(textId));
}

}  // namespace

void SetCloseCaption(QWidget* form) { SetButtonCaption(form, "CommandClose", 90002); }
void SetHelpCaption(QWidget* form) { SetButtonCaption(form, "CommandHelp", 90003); }
void SetCloseHelpCaptions(QWidget* form) {
  SetCloseCaption(form);
  SetHelpCaption(form);
}

}  // namespace model
