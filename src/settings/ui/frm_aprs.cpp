/*
 * Builds the APRS dialog and connects it to the AprsEditor in rules_, which holds the values and
 * decides what is shown. Picks, edits, focus losses and tab changes are passed to rules_, and
 * ShowControls then copies its state back to the widgets. The report channel lists share one
 * model, filled once after rules_ is opened, so later updates move only their selections. OK
 * closes the dialog only if rules_ accepts the values.
 */
#include "settings/ui/frm_aprs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "model/ui/dialog_layout.h"
#include "platform/twips.h"
#include "settings/ui/settings_widgets.h"

namespace settings::ui {

namespace {

// Widths are in twips, 1/1440 inch each: at 96 dpi 1800 is 120 pixels and the column gap of 240 is
// 16.
constexpr int kListWidthTwips = 1800;
constexpr int kBoxWidthTwips = 1800;
constexpr int kColumnGapTwips = 240;
// A report list is as wide as a 16-character channel name.
constexpr int kChannelNameLength = 16;

// With an owner the grid becomes that widget's layout. Without one it must be added to another
// layout, which then takes ownership, as happens with the beacon and report grids.
QGridLayout* Grid(QWidget* owner = nullptr) {
  auto* grid = owner ? new QGridLayout(owner) : new QGridLayout;
  grid->setColumnStretch(1, 1);
  return grid;
}

// Joins stem and index into an object name: Name("Combo2", 3) gives Combo2_3.
QString Name(const char* stem, int index) { return QStringLiteral("%1_%2").arg(stem).arg(index); }

}  // namespace

Frm_APRS::Frm_APRS(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Frm_APRS"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  const double dpi = logicalDpiX();
  const auto twips = [dpi](int value) { return platform::TwipsToPixels(value, dpi); };
  using A = AprsEditor;

  // Created before the loop because each report list receives the model when it is made. It stays
  // empty until rules_ has been opened.
  ReportChannels = new ChoiceListModel(this);
  for (int i = 0; i < A::kComboCount; ++i) {
    const bool report = A::IsReportChannelList(i);
    QComboBox* box = MakeChoiceList(this, Name("Combo2", i).toLatin1().constData(),
                                    report ? ReportChannels : nullptr);
    box->setMinimumWidth(twips(kListWidthTwips));
    // The width comes from the 16-character minimum and not from the entries, so the channel names
    // do not affect the dialog's fixed size.
    if (report) {
      box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
      box->setMinimumContentsLength(kChannelNameLength);
    }
    Combo2[static_cast<size_t>(i)] = box;
  }
  for (int i = 0; i < A::kBoxCount; ++i) {
    auto* box = new ClipboardTextBox(
        i == A::kTargetId ? editors::KeyClass::Digits : editors::KeyClass::Frequency, this);
    box->setObjectName(Name("Text1", i));
    box->setAlignment(Qt::AlignCenter);
    box->setMinimumWidth(twips(kBoxWidthTwips));
    Text1[static_cast<size_t>(i)] = box;
  }
  auto combo = [this](int i) { return Combo2[static_cast<size_t>(i)]; };
  auto text = [this](int i) { return Text1[static_cast<size_t>(i)]; };

  // Left: the beacon, then the position on the tab control.
  QGridLayout* beacon = Grid();
  // The label's number is the list's own index, so a list and its caption must keep the same
  // number.
  for (int i : {A::kTxSpace, A::kFixTime, A::kTxPower, A::kFixPosition})
    AddLabelledRow(beacon, Name("Label3", i), combo(i));
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  for (size_t tab = 0; tab < Frame1.size(); ++tab) {
    auto* page = new QWidget;
    Frame1[tab] = new QGroupBox(page);
    Frame1[tab]->setObjectName(Name("Frame1", static_cast<int>(tab)));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(Frame1[tab]);
    pageLayout->addStretch(1);
    SSTab1->addTab(page, tab == 0 ? QStringLiteral("ddd.mm.mm") : QStringLiteral("ddd.ddddd"));
  }
  // This page is filled although it is hidden. A control left out of the layouts would remain a
  // direct child of the dialog and appear in its top left corner.
  QGridLayout* minutes = Grid(Frame1[0]);
  AddLabelledRow(minutes, Name("Label3", 4), combo(A::kLatiDegree));
  AddLabelledRow(minutes, Name("Label2", 0), text(A::kLatiMinutes));
  AddLabelledRow(minutes, Name("Label3", 5), combo(A::kLatiKind));
  AddLabelledRow(minutes, Name("Label3", 6), combo(A::kLongtiDegree));
  AddLabelledRow(minutes, Name("Label2", 1), text(A::kLongtiMinutes));
  AddLabelledRow(minutes, Name("Label3", 7), combo(A::kLongtiKind));
  QGridLayout* decimal = Grid(Frame1[1]);
  AddLabelledRow(decimal, Name("Label2", 2), text(A::kLatitude));
  AddLabelledRow(decimal, Name("Label3", 8), combo(A::kLatiKindDecimal));
  AddLabelledRow(decimal, Name("Label2", 3), text(A::kLongitude));
  AddLabelledRow(decimal, Name("Label3", 9), combo(A::kLongtiKindDecimal));
  // The position is edited in decimal degrees only.
  SSTab1->setCurrentIndex(1);
  // Page 1 is made current first, so hiding page 0 does not force a change of page. Both steps
  // come before currentChanged is connected, so SelectTab is not called for them.
  SSTab1->setTabVisible(0, false);
  // With one tab shown there is nothing to choose: Tab passes the tab control.
  SSTab1->setFocusPolicy(Qt::NoFocus);
  // The tab bar is a separate widget with its own focus policy, so setting the tab control's alone
  // would still let Tab stop here.
  SSTab1->tabBar()->setFocusPolicy(Qt::NoFocus);
  auto* left = new QVBoxLayout;
  left->addLayout(beacon);
  left->addWidget(SSTab1);
  left->addStretch(1);

  // Right: the report channels, target ID, call type and time slot.
  QGridLayout* reports = Grid();
  for (int i = 0; i < A::kReportChannelCount; ++i)
    AddLabelledRow(reports, Name("Label3", A::kFirstReportChannel + i),
                   combo(A::kFirstReportChannel + i));
  AddLabelledRow(reports, Name("Label2", 4), text(A::kTargetId));
  AddLabelledRow(reports, Name("Label3", A::kCallType), combo(A::kCallType));
  AddLabelledRow(reports, Name("Label3", A::kSlot), combo(A::kSlot));
  auto* right = new QVBoxLayout;
  right->addLayout(reports);
  right->addStretch(1);

  std::tie(CommandOK, CommandCancel) = model::AddOkCancelButtons(this);
  auto* columns = new QHBoxLayout;
  columns->setSpacing(twips(kColumnGapTwips));
  columns->addLayout(left, 1);
  columns->addLayout(right, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(CommandOK);
  buttons->addWidget(CommandCancel);
  auto* outer = new QVBoxLayout(this);
  outer->addLayout(columns);
  outer->addLayout(buttons);

  // The degrees-and-minutes controls are left out of the chain because their page is hidden.
  QList<QWidget*> order{combo(A::kTxSpace),  combo(A::kFixTime),
                        combo(A::kTxPower),  combo(A::kFixPosition),
                        text(A::kLatitude),  combo(A::kLatiKindDecimal),
                        text(A::kLongitude), combo(A::kLongtiKindDecimal)};
  for (int i = 0; i < A::kReportChannelCount; ++i) order << combo(A::kFirstReportChannel + i);
  order << text(A::kTargetId) << combo(A::kCallType) << combo(A::kSlot) << CommandOK
        << CommandCancel;
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  // activated is emitted for user picks only, so setting a selection in ShowControls does not come
  // back here as a new choice.
  for (int i = 0; i < A::kComboCount; ++i)
    connect(combo(i), &QComboBox::activated, this, [this, i](int index) {
      rules_.Choose(i, index);
      ShowControls();
    });
  for (int i = 0; i < A::kBoxCount; ++i) {
    editors::ui::EditorTextBox* box = text(i);
    connect(box, &QLineEdit::textEdited, this, [this, i](const QString& typed) {
      rules_.TextChanged(i, typed);
      ShowControls();
    });
    // Selecting the whole text on entry lets the first typed character replace the old value.
    connect(box, &editors::ui::EditorTextBox::FocusEntered, box, &QLineEdit::selectAll);
    // The rules get the chance to correct a finished text here, and ShowControls then puts the
    // result in the box.
    connect(box, &editors::ui::EditorTextBox::FocusLeft, this, [this, i] {
      rules_.LostFocus(i);
      ShowControls();
    });
  }
  // Unlike activated, currentChanged is also emitted when the program switches tabs, so
  // ShowControls blocks it.
  connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
    rules_.SelectTab(tab);
    ShowControls();
  });
  // When Ok returns false the dialog stays open and shows the state the rules were left in.
  connect(CommandOK, &QPushButton::clicked, this, [this] {
    if (rules_.Ok())
      accept();
    else
      ShowControls();
  });

  // The order matters: Open gives the rules their values, the shared model then gets its entries,
  // and only after that can ShowControls select a row, since an empty list has none to select. The
  // first report list supplies the entries for all of them, so each report selection must be an
  // index into that one list.
  SetCaptions(this, AprsEditor::ShowAPRSTexts());
  rules_.Open();
  ReportChannels->SetEntries(rules_.List(A::kFirstReportChannel).entries);
  ShowControls();
  combo(A::kTxSpace)->setFocus();
  layout()->activate();
  setFixedSize(sizeHint());
}

void Frm_APRS::ShowControls() {
  for (int i = 0; i < AprsEditor::kComboCount; ++i) {
    QComboBox* box = Combo2[static_cast<size_t>(i)];
    // ShowControls runs after each edit, so the report lists get only their selected row while the
    // shared entries stay untouched.
    if (AprsEditor::IsReportChannelList(i))
      ShowSelection(box, rules_.Selected(i), true);
    else
      ShowChoiceList(box, rules_.List(i), true);
  }
  for (int i = 0; i < AprsEditor::kBoxCount; ++i)
    ShowTextBox(Text1[static_cast<size_t>(i)], rules_.Box(i));
  // Disabling the tab control also disables the position controls on its pages.
  SSTab1->setEnabled(rules_.TabEnabled());
  if (SSTab1->currentIndex() != rules_.CurrentTab()) {
    // Without the block, the switch would call SelectTab and enter ShowControls again from within
    // itself.
    const QSignalBlocker block(SSTab1);
    SSTab1->setCurrentIndex(rules_.CurrentTab());
  }
}

// Modal: the call returns when the dialog closes. The result is dropped because the OK handler has
// already run rules_.Ok().
void ShowAprsDialog(QWidget* parent) {
  Frm_APRS dialog(parent);
  dialog.exec();
}

}  // namespace settings::ui
