/*
 * Builds the alarm dialog's widgets and keeps them in step with the AlertEditor in rules_, which
 * holds the settings. A user's pick or edit goes to rules_ first. Where it can affect other
 * controls, ShowControls then copies the state of rules_ back to the widgets, so the widgets are a
 * view and not the store. The constructor must open rules_ before the first ShowControls, and OK
 * hands over to rules_ before the dialog closes.
 */
#include "settings/ui/frm_alert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "model/ui/dialog_layout.h"
#include "platform/twips.h"
#include "settings/ui/settings_widgets.h"

namespace settings::ui {

namespace {

// The designed client area, and the least width of a list.
constexpr int kClientWidthTwips = 12360;
// A twip is 1/1440 inch, so at 96 dpi the 12360 by 5925 area comes to 824 by 395 pixels.
constexpr int kClientHeightTwips = 5925;
constexpr int kListWidthTwips = 1800;
// A channel list is as wide as a 16-character name.
constexpr int kChannelNameLength = 16;

// Passing the frame as parent installs the grid as its layout, so controls created as children of
// the dialog move into the frame when they are added. Column 1 takes the spare width.
QGridLayout* FrameGrid(QGroupBox* frame) {
  auto* grid = new QGridLayout(frame);
  grid->setColumnStretch(1, 1);
  return grid;
}

}  // namespace

// The signals are connected before the first ShowControls, so code that displays values must not
// set off the handlers. That is why they use activated and textEdited, which Qt emits for user
// actions only, and why the check boxes are blocked while being set.
FrmAlert::FrmAlert(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmAlert"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  const double dpi = logicalDpiX();
  const auto twips = [dpi](int value) { return platform::TwipsToPixels(value, dpi); };
  auto makeList = [&](const char* name) {
    QComboBox* box = MakeChoiceList(this, name);
    box->setMinimumWidth(twips(kListWidthTwips));
    return box;
  };
  for (size_t i = 0; i < Frame1.size(); ++i) {
    Frame1[i] = new QGroupBox(this);
    Frame1[i]->setObjectName(QStringLiteral("Frame1_%1").arg(i));
  }
  const char* const combo1Names[] = {"Combo1_0", "Combo1_1", "Combo1_2", "Combo1_3", "Combo1_4",
                                     "Combo1_5", "Combo1_6", "Combo1_7", "Combo1_8"};
  // The null name leaves Combo2[2] null, so a loop over Combo2 has to test the pointer before
  // using it.
  const char* const combo2Names[] = {"Combo2_0", "Combo2_1", nullptr,    "Combo2_3", "Combo2_4",
                                     "Combo2_5", "Combo2_6", "Combo2_7", "Combo2_8"};
  for (size_t i = 0; i < Combo1.size(); ++i) Combo1[i] = makeList(combo1Names[i]);
  for (size_t i = 0; i < Combo2.size(); ++i)
    if (combo2Names[i]) Combo2[i] = makeList(combo2Names[i]);
  // With this policy the width follows the 16-character minimum instead of the longest entry, so a
  // long channel name cannot widen the dialog.
  for (QComboBox* channels : {Combo1[AlertEditor::kAnaChan], Combo2[AlertEditor::kDigiChan]}) {
    channels->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    channels->setMinimumContentsLength(kChannelNameLength);
  }
  for (size_t i = 0; i < Combo3.size(); ++i)
    Combo3[i] = makeList(QStringLiteral("Combo3_%1").arg(i).toLatin1().constData());
  Combo4 = makeList("Combo4");
  Text1_0 = new ClipboardTextBox(editors::KeyClass::Digits, this);
  Text1_0->setObjectName(QStringLiteral("Text1_0"));
  Text1_0->setAlignment(Qt::AlignCenter);
  Text1_0->setMaxLength(AlertEditor::kNumberLength);
  Check1 = new QCheckBox(this);
  Check1->setObjectName(QStringLiteral("Check1"));
  Check2 = new QCheckBox(this);
  Check2->setObjectName(QStringLiteral("Check2"));

  // The analogue alarm, rows in the order of the list indexes.
  QGridLayout* analogue = FrameGrid(Frame1[0]);
  const char* const label1Names[] = {"Label1_0", "Label1_1", "Label1_2", "Label1_3", "Label1_4",
                                     "Label1_5", "Label1_6", "Label1_7", "Label1_8"};
  for (size_t i = 0; i < Combo1.size(); ++i)
    AddLabelledRow(analogue, QLatin1String(label1Names[i]), Combo1[i]);
  // The digital alarm: type, times, channel selection and channel, cycle,
  // then the party it calls and the receive switch.
  QGridLayout* digital = FrameGrid(Frame1[1]);
  using A = AlertEditor;
  AddLabelledRow(digital, QStringLiteral("Label2_0"), Combo2[A::kDigiKind]);
  AddLabelledRow(digital, QStringLiteral("Label2_4"), Combo2[A::kDigiTime]);
  AddLabelledRow(digital, QStringLiteral("Label2_5"), Combo2[A::kDigiTxTime]);
  AddLabelledRow(digital, QStringLiteral("Label2_6"), Combo2[A::kDigiRxTime]);
  AddLabelledRow(digital, QStringLiteral("Label2_7"), Combo2[A::kDigiSet]);
  AddLabelledRow(digital, QStringLiteral("Label2_1"), Combo2[A::kDigiChan]);
  AddLabelledRow(digital, QStringLiteral("Label2_8"), Combo2[A::kDigiCycle]);
  AddLabelledRow(digital, QStringLiteral("Label3_0"), Text1_0);
  AddLabelledRow(digital, QStringLiteral("Label2_3"), Combo2[A::kCallType]);
  AddLabelledRow(digital, {}, Check2);
  // rowCount() is one past the last filled row, so the stretch lands on an empty row and spare
  // height gathers below the controls.
  digital->setRowStretch(digital->rowCount(), 1);
  QGridLayout* lone = FrameGrid(Frame1[2]);
  AddLabelledRow(lone, QStringLiteral("Label4_0"), Combo3[0]);
  AddLabelledRow(lone, QStringLiteral("Label4_1"), Combo3[1]);
  AddLabelledRow(lone, QStringLiteral("Label4_2"), Combo3[2]);
  // The man-down alarm and its delay, above the buttons.
  auto* manDown = new QGridLayout;
  manDown->setColumnStretch(1, 1);
  AddLabelledRow(manDown, {}, Check1);
  AddLabelledRow(manDown, QStringLiteral("Label5"), Combo4);

  std::tie(CommandOK, CommandCancel) = model::AddOkCancelButtons(this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(CommandOK);
  buttons->addWidget(CommandCancel);

  auto* left = new QVBoxLayout;
  left->addWidget(Frame1[0]);
  left->addWidget(Frame1[2]);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(Frame1[1]);
  right->addLayout(manDown);
  right->addStretch(1);
  right->addLayout(buttons);
  auto* outer = new QHBoxLayout(this);
  outer->addLayout(left, 1);
  outer->addLayout(right, 1);

  // Without this chain Tab would follow creation order and reach Text1_0 and Check2 only after
  // Combo4. Each call links two neighbours, so the pairs must run from front to back: (a, b), then
  // (b, c).
  QList<QWidget*> order(Combo1.begin(), Combo1.end());
  order << Combo2[A::kDigiKind] << Combo2[A::kDigiTime] << Combo2[A::kDigiTxTime]
        << Combo2[A::kDigiRxTime] << Combo2[A::kDigiSet] << Combo2[A::kDigiChan]
        << Combo2[A::kDigiCycle] << Text1_0 << Combo2[A::kCallType] << Check2 << Combo3[0]
        << Combo3[1] << Combo3[2] << Check1 << Combo4 << CommandOK << CommandCancel;
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  // The whole dialog is shown again after a pick because the enabled states of the Combo1 and
  // Combo2 lists come from rules_ and may depend on it.
  for (size_t i = 0; i < Combo1.size(); ++i)
    connect(Combo1[i], &QComboBox::activated, this, [this, i](int index) {
      rules_.ChooseCombo1(static_cast<int>(i), index);
      ShowControls();
    });
  for (size_t i = 0; i < Combo2.size(); ++i)
    if (Combo2[i])
      connect(Combo2[i], &QComboBox::activated, this, [this, i](int index) {
        rules_.ChooseCombo2(static_cast<int>(i), index);
        ShowControls();
      });
  // ShowControls is left out here and for Combo4: these lists are shown enabled in every case, and
  // the box already displays the pick.
  for (size_t i = 0; i < Combo3.size(); ++i)
    connect(Combo3[i], &QComboBox::activated, this,
            [this, i](int index) { rules_.ChooseCombo3(static_cast<int>(i), index); });
  connect(Combo4, &QComboBox::activated, this, [this](int index) { rules_.ChooseCombo4(index); });
  // The text is shown again from rules_ after each edit, so the box displays what the rules kept,
  // not necessarily what was typed.
  connect(Text1_0, &QLineEdit::textEdited, this, [this](const QString& text) {
    rules_.NumberChanged(text);
    ShowControls();
  });
  connect(Check1, &QCheckBox::toggled, this, [this](bool on) { rules_.SetCheck1(on); });
  connect(Check2, &QCheckBox::toggled, this, [this](bool on) { rules_.SetCheck2(on); });
  connect(CommandOK, &QPushButton::clicked, this, [this] {
    rules_.Ok();
    accept();
  });

  // Captions and values go in before the size is taken, since both can change the size hint.
  SetCaptions(this, AlertEditor::ShowAlertTexts());
  rules_.Open();
  ShowControls();
  Combo1[0]->setFocus();
  layout()->activate();
  // Each dimension takes the larger of the hint and the designed size: at 96 dpi a hint of 700 by
  // 450 gives 824 by 450. The size is then fixed, so the user cannot resize the dialog.
  setFixedSize(sizeHint().expandedTo(QSize(twips(kClientWidthTwips), twips(kClientHeightTwips))));
}

void FrmAlert::ShowControls() {
  for (size_t i = 0; i < Combo1.size(); ++i)
    ShowChoiceList(Combo1[i], rules_.Combo1(static_cast<int>(i)).list,
                   rules_.Combo1(static_cast<int>(i)).enabled);
  for (size_t i = 0; i < Combo2.size(); ++i)
    if (Combo2[i])
      ShowChoiceList(Combo2[i], rules_.Combo2(static_cast<int>(i)).list,
                     rules_.Combo2(static_cast<int>(i)).enabled);
  for (size_t i = 0; i < Combo3.size(); ++i)
    ShowChoiceList(Combo3[i], rules_.Combo3(static_cast<int>(i)).list, true);
  ShowChoiceList(Combo4, rules_.Combo4().list, true);
  // The rules give the number as bare text, so a TextBox is put together here with the same length
  // limit the widget got in the constructor.
  editors::TextBox number;
  number.text = rules_.Number();
  number.maxLength = AlertEditor::kNumberLength;
  ShowTextBox(Text1_0, number);
  // Both states are read before either box is set. setChecked emits toggled when the state
  // changes, so the signals are blocked to keep a display update from being sent to the rules as a
  // user's choice.
  for (auto [box, checked] : {std::pair{Check1, rules_.Check1()}, {Check2, rules_.Check2()}}) {
    const QSignalBlocker block(box);
    box->setChecked(checked);
  }
}

// exec returns once the dialog is closed. Its result is not needed, because the OK handler has
// already called rules_.Ok(); after Cancel the edits vanish with the dialog's own rules_.
void ShowAlertDialog(QWidget* parent) {
  FrmAlert dialog(parent);
  dialog.exec();
}

}  // namespace settings::ui
