/*
 * Builds an options dialog from a catalogue of pages and keeps its controls in step with a rules
 * object. The widgets are filed in arrays by setting or box number, and slots without a widget
 * stay null. Handlers pass input to rules_ first, then ShowControls or ShowBox copies texts,
 * selections and enabled states back, so a widget shows what the rules accepted. Two tab bars act
 * as one over a stack of pages, and a tone preview is played through an output made on first use.
 * The arrays must be sized before the pages are built, and closing_ silences the input handlers
 * once done() has begun.
 */
#include "settings/ui/frm_opt.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include "editors/ui/editor_text_box.h"
#include "model/lang_text.h"
#include "model/ui/combo_helpers.h"
#include "model/ui/dialog_helpers.h"
#include "model/ui/dialog_layout.h"
#include "model/ui/enter_moves_on.h"
#include "platform/notifier.h"
#include "platform/twips.h"
#include "settings/ui/qt_tone_output.h"

namespace settings::ui {

namespace {

using editors::ui::EditorTextBox;
using Item = PageItem::Kind;

// Tabs per row of captions; each row has one more, hidden, tab that is
// current while the other row holds the current tab.
constexpr int kTabsPerRow = 8;

// Joins a control's name and its index: "Combo1" and 5 give "Combo1_5".
QString Named(const char* name, int index) {
  return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

// A box as wide as its longest text in digits, or `characters` wide.
void SizeBox(QLineEdit* box, int characters) {
  // The 16 pixels are room for the frame and margins: with digits 7 pixels wide, 8 characters give
  // 56 + 16 = 72.
  const int digit = box->fontMetrics().horizontalAdvance(u'0');
  box->setFixedWidth(digit * characters + 16);
}

}  // namespace

// Returned by reference, so a caller can put in another maker. A dialog calls it once, at its
// first preview, so a change after that affects only dialogs that have not yet played.
ToneOutputMaker& ToneOutputFactory() {
  static ToneOutputMaker maker = [] { return std::make_unique<QtToneOutput>(); };
  return maker;
}

Frm_Opt::Frm_Opt(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Frm_Opt"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  const OptionCatalogue& catalogue = rules_.Catalogue();
  // The arrays are indexed by the catalogue's setting numbers. A setting that no page places keeps
  // its null, which the Show methods pass over.
  combos_.assign(static_cast<size_t>(catalogue.Count()), nullptr);
  settingLabels_.assign(static_cast<size_t>(catalogue.Count()), nullptr);
  shownEntries_.resize(static_cast<size_t>(catalogue.Count()));
  boxes_.assign(kOptionBoxCount, nullptr);

  BuildTabs();
  // Collects the focusable widgets in the order they are built: tab rows, the controls of each
  // page, then the buttons. The loop below links each neighbouring pair, so a new control must be
  // appended to take its place in the Tab order.
  QList<QWidget*> chain{tabRows_[0], tabRows_[1]};
  for (int t = 0; t < kOptionTabCount; ++t) pages_->addWidget(BuildPage(t, chain));
  auto [ok, cancel] = model::AddOkCancelButtons(this);
  CommandOK = ok;
  CommandCancel = cancel;
  chain << CommandOK << CommandCancel;
  for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
  connect(CommandOK, &QPushButton::clicked, this, [this] {
    rules_.Ok();
    accept();
  });
  // Ctrl+Tab and Ctrl+Page Down go to the next tab, with Shift and Page Up back.
  auto step = [this](int by) {
    // The count is added so that the sum cannot go negative: one step back from tab 0 gives count
    // - 1, the last tab, and one step on from there gives 0.
    SetCurrentTab((CurrentTab() + by + kOptionTabCount) % kOptionTabCount);
  };
  for (const QKeySequence& next :
       {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
    connect(new QShortcut(next, this), &QShortcut::activated, this, [step] { step(1); });
  // Qt reports Tab with Shift as Key_Backtab, so the backward shortcut is registered under both
  // keys.
  for (const QKeySequence& back :
       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
    connect(new QShortcut(back, this), &QShortcut::activated, this, [step] { step(-1); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(CommandOK);
  buttons->addWidget(CommandCancel);
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(0);
  layout->addWidget(tabRows_[0]);
  layout->addWidget(tabRows_[1]);
  layout->addWidget(pages_, 1);
  layout->addSpacing(8);
  layout->addLayout(buttons);

  // All widgets exist by now but are blank. FitSize comes last, because the size hint depends on
  // the captions and list entries filled in here.
  rules_.Open();
  ShowCaptions();
  ShowControls();
  SetCurrentTab(kOpeningTab);
  FitSize();
}

Frm_Opt::~Frm_Opt() = default;

void Frm_Opt::BuildTabs() {
  for (int r = 0; r < 2; ++r) {
    auto* row = new QTabBar(this);
    row->setObjectName(Named("SSTab1", r));
    row->setExpanding(true);
    row->setElideMode(Qt::ElideNone);
    row->setUsesScrollButtons(false);
    // Only the lower row, the one that touches the pages, draws the base line.
    row->setDrawBase(r == 1);
    for (int i = 0; i <= kTabsPerRow; ++i) row->addTab(QString());
    row->setTabVisible(kTabsPerRow, false);
    // Connected after the tabs are added, since the first addTab emits currentChanged and pages_
    // does not exist yet. Index 8 is the hidden tab and is ignored; index 3 in the lower row is
    // tab 8 + 3 = 11.
    connect(row, &QTabBar::currentChanged, this, [this, r](int index) {
      if (index >= 0 && index < kTabsPerRow) SetCurrentTab(r * kTabsPerRow + index);
    });
    tabRows_[r] = row;
  }
  pages_ = new QStackedWidget(this);
  pages_->setObjectName(QStringLiteral("Frame3"));
  pages_->setFrameShape(QFrame::StyledPanel);
}

// The left column is filled before the right, which also sets the Tab order on the page. AddItem
// moves column.row on, so items stack downwards.
QWidget* Frm_Opt::BuildPage(int tab, QList<QWidget*>& chain) {
  auto* page = new QWidget(pages_);
  page->setObjectName(Named("Frame3", tab));
  auto* columns = new QHBoxLayout(page);
  const OptionPage& items = rules_.Catalogue().pages[tab];
  for (const std::vector<PageItem>* side : {&items.left, &items.right}) {
    // An empty side gets no grid, so the other side takes the full width.
    if (side->empty()) continue;
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    Column column{grid};
    for (const PageItem& item : *side) AddItem(column, item, chain);
    // The row after the last item takes the spare height and keeps the items at the top.
    grid->setRowStretch(column.row, 1);
    columns->addLayout(grid, 1);
  }
  return page;
}

// A negative index stands for a control without a number and leaves the name bare.
QLabel* Frm_Opt::AddLabel(const char* name, int index) {
  auto* label = new QLabel(this);
  label->setObjectName(index < 0 ? QLatin1String(name) : Named(name, index));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

// The key filter and maximum length are read from the rules once, here; ShowBox later refreshes
// only text and enabled state.
QLineEdit* Frm_Opt::MakeBox(int box, const char* name, int index) {
  const editors::TextBox& state = rules_.Box(box);
  auto* widget = new EditorTextBox(state.keys, this);
  widget->setObjectName(index < 0 ? QLatin1String(name) : Named(name, index));
  widget->setMaxLength(state.maxLength);
  // The typed text goes to the rules first, and ShowBox then puts their version back if it
  // differs. Text set by code does not emit textEdited, so this cannot loop.
  connect(widget, &QLineEdit::textEdited, this, [this, box](const QString& text) {
    if (closing_) return;
    rules_.TextChanged(box, text);
    ShowBox(box);
  });
  connect(widget, &EditorTextBox::FocusEntered, this, [this, box] { BoxEntered(box); });
  connect(widget, &EditorTextBox::FocusLeft, this, [this, box] { BoxLeft(box); });
  boxes_[static_cast<size_t>(box)] = widget;
  return widget;
}

// Each row's label uses column.row as it stands, and the widget added last advances it, so the
// order of the two addWidget calls matters.
void Frm_Opt::AddItem(Column& column, const PageItem& item, QList<QWidget*>& chain) {
  QGridLayout* grid = column.grid;
  switch (item.kind) {
    case Item::Setting: {
      const int n = item.index;
      QLabel* label = AddLabel("Label1", n);
      auto* combo = new QComboBox(this);
      combo->setObjectName(Named("Combo1", n));
      combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
      model::EnterMovesFocusOn(combo);
      connect(combo, &QComboBox::activated, this, [this, n](int index) { Choose(n, index); });
      combos_[static_cast<size_t>(n)] = combo;
      settingLabels_[static_cast<size_t>(n)] = label;
      grid->addWidget(label, column.row, 0);
      grid->addWidget(combo, column.row++, 1, Qt::AlignLeft);
      chain << combo;
      return;
    }
    case Item::PowerOnText: {
      powerOnLabel_ = AddLabel("Label2", -1);
      auto* cells = new QGridLayout;
      cells->setHorizontalSpacing(2);
      for (int k = 0; k < kPowerOnCellCount; ++k) {
        // Cell k is box kPowerOnCellBox + k, the mapping that eventFilter and MoveOnFromCell rely
        // on.
        QLineEdit* cell = MakeBox(kPowerOnCellBox + k, "Text1", k);
        cell->setAlignment(Qt::AlignCenter);
        cell->setFixedWidth(cell->fontMetrics().horizontalAdvance(u'W') + 12);
        // The dialog has to see the key presses before the cell does; see eventFilter.
        cell->installEventFilter(this);
        // Fourteen cells to a row: cell 17 goes to row 1, column 3.
        cells->addWidget(cell, k / 14, k % 14);
        chain << cell;
      }
      grid->addWidget(powerOnLabel_, column.row, 0, Qt::AlignRight | Qt::AlignTop);
      grid->addLayout(cells, column.row++, 1, Qt::AlignLeft);
      return;
    }
    case Item::Password: {
      passwordLabel_ = AddLabel("Label3", -1);
      QLineEdit* box = MakeBox(kPasswordBox, "Text2", -1);
      SizeBox(box, 8);
      grid->addWidget(passwordLabel_, column.row, 0);
      grid->addWidget(box, column.row++, 1, Qt::AlignLeft);
      chain << box;
      return;
    }
    case Item::ToneGroup:
      grid->addWidget(MakeToneGroup(item.index, chain), column.row++, 0, 1, 2);
      return;
    case Item::GpsText: {
      QLineEdit* box = MakeBox(kGpsTextBox, "Text7", -1);
      // Room for 16 characters as wide as M: at 12 pixels each, 384 / 2 + 16 = 208. This is a
      // minimum, and the box grows with the stretching column.
      box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(32, u'M')) / 2 + 16);
      grid->addWidget(box, column.row++, 1);
      chain << box;
      return;
    }
    case Item::LimitBoxes:
      // One item stands for four boxes in a row, so an item with index 4 makes boxes 4 to 7.
      for (int i = item.index; i < item.index + 4; ++i) {
        limitLabels_[static_cast<size_t>(i)] = AddLabel("Label5", i);
        QLineEdit* box = MakeBox(kLimitBox + i, "Text4", i);
        SizeBox(box, 9);
        grid->addWidget(limitLabels_[static_cast<size_t>(i)], column.row, 0);
        grid->addWidget(box, column.row++, 1, Qt::AlignLeft);
        chain << box;
      }
      return;
  }
}

// Numbers run on through the groups, two headers and five tone rows each: group 1 has headers 2
// and 3, and the fourth row of group 2 is 5 * 2 + 3 = 13. ShowCaptions uses the same sums.
QGroupBox* Frm_Opt::MakeToneGroup(int group, QList<QWidget*>& chain) {
  auto* frame = new QGroupBox(this);
  frame->setObjectName(Named("Frame1", group));
  auto* grid = new QGridLayout(frame);
  for (int h = 0; h < 2; ++h) {
    QLabel* header = AddLabel("Label6", 2 * group + h);
    header->setAlignment(Qt::AlignCenter);
    toneHeaders_[static_cast<size_t>(2 * group + h)] = header;
    grid->addWidget(header, 0, 1 + h);
  }
  for (int k = 0; k < 5; ++k) {
    const int row = 5 * group + k;
    QLabel* label = AddLabel("Label7", row);
    toneRowLabels_[static_cast<size_t>(row)] = label;
    QLineEdit* frequency = MakeBox(kToneFrequencyBox + row, "Text5", row);
    QLineEdit* duration = MakeBox(kToneDurationBox + row, "Text6", row);
    SizeBox(frequency, 4);
    SizeBox(duration, 4);
    grid->addWidget(label, 1 + k, 0);
    grid->addWidget(frequency, 1 + k, 1, Qt::AlignHCenter);
    grid->addWidget(duration, 1 + k, 2, Qt::AlignHCenter);
    chain << frequency << duration;
  }
  auto* play = new QPushButton(frame);
  play->setObjectName(Named("Command_Play", group));
  play->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
  connect(play, &QPushButton::clicked, this, [this, group] { Play(group); });
  playButtons_[static_cast<size_t>(group)] = play;
  // Row 0 holds the headers and rows 1 to 5 the tones, so the button goes in row 6 under both box
  // columns.
  grid->addWidget(play, 6, 1, 1, 2, Qt::AlignRight);
  chain << play;
  toneGroups_[static_cast<size_t>(group)] = frame;
  return frame;
}

void Frm_Opt::ShowCaptions() {
  const OptionTexts& texts = rules_.Texts();
  setWindowTitle(texts.form);
  // Tab 9 is position 1 in the second row: 9 / 8 = 1 and 9 % 8 = 1.
  for (int t = 0; t < kOptionTabCount; ++t)
    tabRows_[t / kTabsPerRow]->setTabText(t % kTabsPerRow, texts.tabs[static_cast<size_t>(t)]);
  for (size_t n = 0; n < settingLabels_.size(); ++n)
    if (settingLabels_[n]) settingLabels_[n]->setText(texts.settings[n]);
  if (powerOnLabel_) powerOnLabel_->setText(texts.powerOnText);
  if (passwordLabel_) passwordLabel_->setText(texts.password);
  for (size_t i = 0; i < limitLabels_.size(); ++i)
    if (limitLabels_[i]) limitLabels_[i]->setText(texts.limits[i]);
  // The headers and the five row captions are the same texts in each group; only the title
  // differs. A group that no page built is skipped, as its labels are null too.
  for (size_t g = 0; g < toneGroups_.size(); ++g) {
    if (!toneGroups_[g]) continue;
    toneGroups_[g]->setTitle(texts.toneGroups[g]);
    toneHeaders_[2 * g]->setText(texts.toneFrequency);
    toneHeaders_[2 * g + 1]->setText(texts.toneDuration);
    for (size_t k = 0; k < 5; ++k) toneRowLabels_[5 * g + k]->setText(texts.toneRows[k]);
  }
  model::SetOkCancelCaptions(this);
}

void Frm_Opt::FitSize() {
  // Without this the size hint could still reflect the blank captions. The result is at least the
  // designed size and wide enough for the window caption, and is then fixed.
  layout()->activate();
  const QSize designed =
      platform::WindowInsideSize(rules_.Catalogue().designedTwips, logicalDpiX());
  QSize size = sizeHint().expandedTo(designed);
  size.setWidth(std::max(size.width(), model::CaptionWidth(this)));
  setFixedSize(size);
}

// Copies the rules' whole state to the widgets, hidden pages included, so a rule may change any
// control without saying which.
void Frm_Opt::ShowControls() {
  for (size_t n = 0; n < combos_.size(); ++n) {
    QComboBox* combo = combos_[n];
    if (!combo) continue;
    const editors::ComboBox& state = rules_.Setting(static_cast<int>(n));
    const QSignalBlocker block(combo);
    // A list is written in one go when its entries change, so no signal runs a rule.
    if (shownEntries_[n] != state.list.entries) {
      model::WriteCombo(combo, state.list);
      shownEntries_[n] = state.list.entries;
    } else if (combo->currentIndex() != state.list.selected) {
      combo->setCurrentIndex(state.list.selected);
    }
    combo->setEnabled(state.enabled);
  }
  // Box numbers without a widget are skipped inside ShowBox.
  for (int box = 0; box < kOptionBoxCount; ++box) ShowBox(box);
  for (size_t g = 0; g < toneGroups_.size(); ++g) {
    if (!toneGroups_[g]) continue;
    toneGroups_[g]->setEnabled(rules_.ToneGroupEnabled(static_cast<int>(g)));
    // One group plays at a time.
    playButtons_[g]->setEnabled(!Previewing());
  }
}

void Frm_Opt::ShowBox(int box) {
  QLineEdit* widget = boxes_[static_cast<size_t>(box)];
  if (!widget) return;
  const editors::TextBox& state = rules_.Box(box);
  // setText would send the cursor to the end, so the box is touched only when the rules' text
  // differs from what it shows.
  if (widget->text() != state.text) {
    // The box shows the rules' text as it is, past its filter.
    const QSignalBlocker block(widget);
    // QLineEdit does not own its validator, so the pointer stays valid while it is detached. The
    // maximum length still applies to setText.
    const QValidator* filter = widget->validator();
    widget->setValidator(nullptr);
    widget->setText(state.text);
    widget->setValidator(filter);
  }
  widget->setEnabled(state.enabled);
}

// Makes two bars behave as one: for tab 11 the second row selects 11 % 8 = 3 and the first row its
// hidden tab 8. With the hidden tab current, a click on any visible tab of that row counts as a
// change.
void Frm_Opt::SetCurrentTab(int tab) {
  const int row = tab / kTabsPerRow;
  {
    // Both rows are blocked while they are set, or their currentChanged would call this method
    // again.
    const QSignalBlocker first(tabRows_[0]);
    const QSignalBlocker second(tabRows_[1]);
    tabRows_[row]->setCurrentIndex(tab % kTabsPerRow);
    tabRows_[1 - row]->setCurrentIndex(kTabsPerRow);
  }
  pages_->setCurrentIndex(tab);
  // The rules are told of the tab before the refresh, so that enabled states they change appear at
  // once.
  rules_.EnableOptionTab(tab);
  ShowControls();
}

void Frm_Opt::Choose(int n, int index) {
  if (closing_) return;
  rules_.Select(n, index);
  // Refreshes the whole dialog and not only combo n, since a choice may affect other controls.
  ShowControls();
}

void Frm_Opt::BoxEntered(int box) {
  if (closing_) return;
  // The rules say for each box whether entering it selects the text. The box is the timer's
  // receiver, so nothing runs if it is deleted first.
  if (!rules_.Box(box).selectOnFocus) return;
  // After the focus event, so that a click's cursor placement does not undo it.
  QTimer::singleShot(0, boxes_[static_cast<size_t>(box)], &QLineEdit::selectAll);
}

void Frm_Opt::BoxLeft(int box) {
  if (closing_) return;
  rules_.LostFocus(box);
  ShowControls();
}

// Cells lead to the next cell, and the last one to the combo the rules name. If they name none, or
// it has no widget, the focus stays where it is.
void Frm_Opt::MoveOnFromCell(int cell) {
  QWidget* next = nullptr;
  if (cell + 1 < kPowerOnCellCount) {
    next = boxes_[static_cast<size_t>(kPowerOnCellBox + cell + 1)];
  } else if (const int setting = rules_.SettingAfterPowerOnText(); setting >= 0) {
    next = combos_[static_cast<size_t>(setting)];
  }
  // With the Tab reason, QLineEdit selects its text on entry, so the next character typed replaces
  // the old one.
  if (next) next->setFocus(Qt::TabFocusReason);
}

// Sends key presses in the power-on cells through the rules. Returning true swallows the key,
// false lets the cell handle it; other widgets and events take the base class path.
bool Frm_Opt::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || closing_) return QDialog::eventFilter(watched, event);
  int cell = -1;
  for (int k = 0; k < kPowerOnCellCount; ++k)
    if (boxes_[static_cast<size_t>(kPowerOnCellBox + k)] == watched) cell = k;
  if (cell < 0) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  // The clipboard keys are swallowed, because a paste would put in text that PowerOnKey has not
  // seen.
  if (key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Copy) ||
      key->matches(QKeySequence::Paste))
    return true;
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  // Both Enter keys are passed as a carriage return, so the rules handle one code.
  const QString text = enter ? QStringLiteral("\r") : key->text();
  // Keys without a character (arrows, Home, Delete) act on the cell as usual.
  if (text.size() != 1) return false;
  switch (rules_.PowerOnKey(cell, text[0].unicode())) {
    case CellKey::Drop:
      return true;
    case CellKey::Pass:
      // The cell now processes the key itself, and a resulting edit arrives through textEdited.
      return false;
    case CellKey::Entered:
      // The cell never saw this key, so the rules' new text has to be shown before the focus
      // moves.
      ShowBox(kPowerOnCellBox + cell);
      MoveOnFromCell(cell);
      return true;
    case CellKey::MoveOn:
      MoveOnFromCell(cell);
      return true;
    case CellKey::NextControl:
      // Follows the Tab order set up in the constructor.
      focusNextChild();
      return true;
  }
  return true;
}

void Frm_Opt::Play(int group) {
  if (closing_ || Previewing()) return;
  // The rules read the tone boxes first and the controls are refreshed, so the screen shows the
  // values the rules hold before ToneCopy is taken.
  rules_.ReadToneGroups();
  ShowControls();
  const model::ToneTipData& tones = rules_.ToneCopy();
  // Indexed by the group number of the button pressed, so the order here must match the groups'
  // numbering.
  const std::array<model::ToneTipEntry, 5>* groups[] = {&tones.S, &tones.E, &tones.O};
  if (!toneOutput_) toneOutput_ = ToneOutputFactory()();
  if (!player_) {
    // The player is built on a reference to the output, so toneOutput_ must not be replaced while
    // player_ exists. Both are kept for later previews, and Finished refreshes the Play buttons.
    player_ = std::make_unique<TonePlayer>(*toneOutput_);
    connect(player_.get(), &TonePlayer::Finished, this, [this] { ShowControls(); });
  }
  // Without a sound output the group keeps its timing, silent; the user is told once.
  const bool silent = !toneOutput_->Available();
  if (silent && !toldNoOutput_) {
    toldNoOutput_ = true;
    platform::MsgBox(model::LangText(98300));
  }
  // The dialog may have been closed while the message was up, and a preview must not start after
  // done() has stopped it.
  if (closing_) return;
  player_->Play(PlanToneSequence(*groups[group]), silent);
  ShowControls();
}

// Repeats the tab's enabling when the dialog appears and shows the result, in addition to the call
// in the constructor.
void Frm_Opt::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  rules_.EnableOptionTab(CurrentTab());
  ShowControls();
}

void Frm_Opt::done(int result) {
  // Focus changes while the dialog goes are no box events; the preview ends.
  closing_ = true;
  if (player_) player_->Stop();
  QDialog::done(result);
}

// A new dialog for each run, since closing_ is not cleared when a dialog is shown again. The
// result is not passed on, so the caller does not learn whether OK was chosen.
void ShowOptionsDialog(QWidget* parent) {
  Frm_Opt dialog(parent);
  dialog.exec();
}

}  // namespace settings::ui
