/*
 * Builds the contact form from a table of text boxes and lists, over rules that are either made
 * here for a list kind or handed in by the caller.
 */
#include "editors/ui/frm_x_contact.h"

#include "editors/contact_editor.h"

namespace editors::ui {

namespace {

using Control = FormField::Control;

// 240 pixels at 96 dpi, shared by boxes and lists so that their edges line up.
constexpr int kWidthTwips = 3600;
constexpr int kHeightTwips = 360;

// Being constexpr, the helper lets the table below remain a compile-time constant.
constexpr FormField Box(int index, const char* name, const char* labelName, int labelId) {
  return {.control = Control::Text,
          .index = index,
          .name = name,
          .labelName = labelName,
          .labelId = labelId,
          .widthTwips = kWidthTwips,
          .heightTwips = kHeightTwips};
}

// Sets no height, unlike Box.
constexpr FormField List(int index, const char* name, const char* labelName, int labelId) {
  return {.control = Control::Combo,
          .index = index,
          .name = name,
          .labelName = labelName,
          .labelId = labelId,
          .widthTwips = kWidthTwips};
}

// The optional boxes last, so that hiding them leaves no gap.
constexpr FormField kFields[] = {
    Box(ContactEditor::kId, "Text1_0", "Label1_0", 20510),
    Box(ContactEditor::kName, "Text1_1", "Label1_1", 20511),
    List(ContactEditor::kCallType, "Combo2", "Label3", 20521),
    List(ContactEditor::kRing, "Combo1", "Label2", 20520),
    Box(ContactEditor::kCity, "Text1_2", "Label1_2", 20512),
    Box(ContactEditor::kCallSign, "Text1_3", "Label1_3", 20513),
    Box(ContactEditor::kState, "Text1_4", "Label1_4", 20514),
    Box(ContactEditor::kCountry, "Text1_5", "Label1_5", 20515),
    Box(ContactEditor::kRemarks, "Text1_6", "Label1_6", 20516),
};

}  // namespace

Frm_X_Contact::Frm_X_Contact(int16_t kind, QWidget* parent)
    : Frm_X_Contact(std::make_unique<ContactEditor>(kind), parent) {}

// Both constructors end here, so the form is built once. BuildForm runs before any derived
// constructor body, so a subclass can't change the layout by overriding ArrangeFields.
Frm_X_Contact::Frm_X_Contact(std::unique_ptr<ContactEditor> rules, QWidget* parent)
    : RecordEditorDialog(std::move(rules), parent) {
  setObjectName(QStringLiteral("Frm_X_Contact"));
  BuildForm(kFields, QSize(6150, 2010));
}

}  // namespace editors::ui
