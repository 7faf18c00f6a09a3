/*
 * Builds a short DTMF code from the chosen call form and hands it to the DTMF dialog beneath. Load
 * fills the list and resets the called code, the events keep the state current, and Ok reads
 * separator and own ID from the other dialog at that moment, so it uses what is shown there,
 * stored or not.
 */
#include "signalling/dtmf_call_insert.h"

#include "model/lang_text.h"

namespace signalling {

namespace {

constexpr int kCalledCodeLength = 3;

// Fills up on the right: "7" becomes "700", an empty text "000".
QString Padded(QString text) {
  while (text.size() < kCalledCodeLength) text.append(u'0');
  return text;
}

}  // namespace

DtmfSpecialCall::DtmfSpecialCall(DtmfDialog& beneath) : beneath_(beneath) {
  Text1.keys = editors::KeyClass::Digits;
  Text1.maxLength = kCalledCodeLength;
}

void DtmfSpecialCall::Load() {
  Title = QStringLiteral("DTMF Special Call");
  Captions[QStringLiteral("Label1")] = model::LangText(60064, QStringLiteral("OPTION"));
  Captions[QStringLiteral("Label2")] = model::LangText(60076, QStringLiteral("OPTION"));
  Captions[QStringLiteral("CommandOK")] = model::LangText(90000);
  Captions[QStringLiteral("CommandCancel")] = model::LangText(90001);
  Combo1.Clear();
  // Position 0 is the called-party form, position 1 the ANI form.
  Combo1.Add(model::LangText(60076, QStringLiteral("OPTION")));
  Combo1.Add(QStringLiteral("ANI"));
  Text1.text = QStringLiteral("000");
  ComboChosen(kCalledParty);
  Frame1Visible = true;
}

void DtmfSpecialCall::ComboChosen(int index) {
  // An index outside the list leaves the earlier choice standing.
  if (index < 0 || index >= static_cast<int>(Combo1.entries.size())) return;
  Combo1.selected = index;
  if (index == kCalledParty) Frame1Visible = true;
  if (index == kAni) Frame1Visible = false;
}

void DtmfSpecialCall::TextChanged(const QString& text) {
  Text1.text = editors::FilterText(Text1.keys, text).left(Text1.maxLength);
}

void DtmfSpecialCall::GotFocus() { focused_ = true; }

void DtmfSpecialCall::LostFocus() {
  focused_ = false;
  Text1.text = Padded(Text1.text);
}

void DtmfSpecialCall::Ok() {
  // OK can come while the box still has the focus, so its leaving rule is run here.
  if (focused_) LostFocus();
  const QString separator = beneath_.SeparatorText();
  // With called code "12", separator "*" and own ID "001", the called-party form gives "120*001"
  // and the ANI form "*001".
  const QString ownId = beneath_.Text3.text;
  if (Combo1.selected == kAni)
    beneath_.InsertSpecialCode(separator + ownId);
  else
    beneath_.InsertSpecialCode(Padded(Text1.text) + separator + ownId);
}

}  // namespace signalling
