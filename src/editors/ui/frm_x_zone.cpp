/*
 * Builds the zone dialog: a top strip with the name and the two channel choices, and the channel
 * lists below it. BuildForm() creates the controls from the table and calls ArrangeFields() to
 * place them; ZoneEditor holds the state behind them.
 */
#include "editors/ui/frm_x_zone.h"

#include <QGridLayout>
#include <QLabel>

#include "editors/zone_editor.h"
#include "model/lang_text.h"

namespace editors::ui {

namespace {

using Control = FormField::Control;

constexpr FormField kFields[] = {
    {.control = Control::Text,
     .index = ZoneEditor::kName,
     .name = "Text1_1",
     .labelName = "Label1_1",
     .labelId = 20211,
     .widthTwips = 3495,
     .heightTwips = 360,
     .centred = true},
    {.control = Control::Combo,
     .index = ZoneEditor::kChannelA,
     .name = "Combo1_1",
     .labelName = "Label2_1",
     .labelId = 20221,
     .widthTwips = 2055,
     .heightTwips = 360},
    {.control = Control::Combo,
     .index = ZoneEditor::kChannelB,
     .name = "Combo1_2",
     .labelName = "Label2_2",
     .labelId = 20222,
     .widthTwips = 2055,
     .heightTwips = 360},
};

}  // namespace

Frm_X_Zone::Frm_X_Zone(QWidget* parent) : MemberListDialog(std::make_unique<ZoneEditor>(), parent) {
  setObjectName(QStringLiteral("Frm_X_Zone"));
  BuildForm(kFields, QSize(10650, 8625));
}

QLayout* Frm_X_Zone::ArrangeFields(const std::vector<BuiltField>& fields,
                                   QList<QWidget*>& tabChain) {
  // The name at the top left; A and B at the top right, over the members.
  auto* top = new QGridLayout;
  top->setColumnStretch(2, 1);
  // Row and column of each label, in the order of kFields; the control goes one column further
  // right. Channel B, the third field, has its label at row 1, column 3 and its list at column 4.
  // A new field needs an entry here as well.
  const int places[][2] = {{0, 0}, {0, 3}, {1, 3}};
  for (size_t i = 0; i < fields.size(); ++i) {
    const auto [row, column] = places[i];
    top->addWidget(fields[i].label, row, column, Qt::AlignRight | Qt::AlignVCenter);
    top->addWidget(fields[i].control, row, column + 1, Qt::AlignLeft | Qt::AlignVCenter);
  }
  auto* grid = new QGridLayout;
  grid->addLayout(top, 0, 0, 1, 4);
  Lists().Place(grid, 1);
  // Appends to the chain, which already holds the three fields, so Tab reaches the lists after
  // them.
  tabChain << Lists().TabChain();
  return grid;
}

void Frm_X_Zone::SetCaptions() {
  Lists().Label3[0]->setText(model::LangText(20201));
  Lists().Label3[1]->setText(model::LangText(20202));
}

}  // namespace editors::ui
