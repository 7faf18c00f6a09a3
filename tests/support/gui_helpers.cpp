/*
 * Finds texts that do not fit their widgets, answers dialogs from timers, and reports on tab
 * order, access keys and file lists for GUI tests. The clipping search takes a widget and its
 * descendants and hands each to the check for its kind; the checks append one line per fault to
 * one list, so an empty list means nothing was found. Dialog answers are armed before the dialog
 * opens and run from inside its event loop. The waiting helpers run the event loop themselves, for
 * about five seconds at the longest.
 */
#include "support/gui_helpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QTreeView>
#include <map>

#include "model/lang_text.h"
#include "platform/ui/window_activation.h"

namespace testsupport {

namespace {

// Gives the text as drawn. The pattern drops an ampersand that has no other after it: "&Save"
// becomes "Save", and in "Cut && Paste" the second one goes, which leaves "Cut & Paste". The
// replace then handles pairs still left from longer runs.
QString Plain(QString text) {
  static const QRegularExpression mnemonic(QStringLiteral("&(?!&)"));
  text.remove(mnemonic);
  return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// Both numbers are pixels. Callers with nothing to measure, such as an empty menu item, pass 1 and
// 0 to get a line of the same form.
QString Describe(const QObject* w, const QString& text, int needed, int room) {
  return QStringLiteral("%1 '%2': \"%3\" needs %4 px, has %5")
      .arg(QLatin1String(w->metaObject()->className()), w->objectName(), text)
      .arg(needed)
      .arg(room);
}

// Measured line by line, since horizontalAdvance does not treat a line break as the start of a new
// line.
int WidestLine(const QFontMetrics& fm, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split(u'\n'))
    widest = std::max(widest, fm.horizontalAdvance(line));
  return widest;
}

// A wrapping label can only run out of height, so that is all it is checked for; other labels are
// checked for width and height separately and can give two lines.
void CheckLabel(QLabel* label, QStringList& out) {
  const QString text = label->text();
  // Rich text is left out because the font metrics would count its tags as visible characters.
  if (text.isEmpty() || Qt::mightBeRichText(text)) return;
  const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                    -label->margin(), -label->margin());
  const QFontMetrics fm(label->font());
  if (label->wordWrap()) {
    // The height the wrapped text takes at the label's present width, so the layout must already
    // have given the label its size.
    const int needed = label->heightForWidth(label->width());
    if (needed > label->height()) out << Describe(label, text, needed, label->height());
    return;
  }
  const int needed = WidestLine(fm, Plain(text));
  if (needed > room.width()) out << Describe(label, text, needed, room.width());
  const int lines = static_cast<int>(text.count(u'\n')) + 1;
  // The first line takes the font height and each further one a line spacing: with 15 and 17 px,
  // three lines need 15 + 2 * 17 = 49 px.
  const int height = fm.height() + (lines - 1) * fm.lineSpacing();
  if (height > room.height()) out << Describe(label, text, height, room.height());
}

void CheckButton(QAbstractButton* button, QStringList& out) {
  const QString text = Plain(button->text());
  if (text.isEmpty()) return;
  // The style keeps a different content area for each kind of button, beside the indicator or
  // inside the frame. Other buttons, tool buttons among them, are not measured.
  QStyle::SubElement element;
  if (qobject_cast<QCheckBox*>(button))
    element = QStyle::SE_CheckBoxContents;
  else if (qobject_cast<QRadioButton*>(button))
    element = QStyle::SE_RadioButtonContents;
  else if (qobject_cast<QPushButton*>(button))
    element = QStyle::SE_PushButtonContents;
  else
    return;
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  option.icon = button->icon();
  option.iconSize = button->iconSize();
  const QRect contents = button->style()->subElementRect(element, &option, button);
  int needed = button->fontMetrics().horizontalAdvance(text);
  // An icon shares the content area with the text, so its width and a gap of 4 px are added.
  if (!button->icon().isNull()) needed += button->iconSize().width() + 4;
  if (needed > contents.width()) out << Describe(button, text, needed, contents.width());
}

void CheckGroupBox(QGroupBox* box, QStringList& out) {
  const QString text = Plain(box->title());
  if (text.isEmpty()) return;
  // Two average characters are added as an allowance for the space around the title.
  const int needed =
      box->fontMetrics().horizontalAdvance(text) + 2 * box->fontMetrics().averageCharWidth();
  if (needed > box->width()) out << Describe(box, text, needed, box->width());
}

void CheckTabBar(QTabBar* bar, QStringList& out) {
  for (int i = 0; i < bar->count(); ++i) {
    if (!bar->isTabVisible(i)) continue;  // a hidden tab shows nothing
    const QString text = Plain(bar->tabText(i));
    const int needed = bar->fontMetrics().horizontalAdvance(text);
    // 8 px of the tab's width are kept back as padding: a tab 60 px wide has room for 52 px of
    // text.
    const int room = bar->tabRect(i).width() - 8;
    if (!text.isEmpty() && needed > room) out << Describe(bar, text, needed, room);
  }
}

void CheckHeader(QHeaderView* header, QStringList& out) {
  QAbstractItemModel* model = header->model();
  if (!model) return;
  const Qt::Orientation orientation = header->orientation();
  const int count = orientation == Qt::Horizontal ? model->columnCount() : model->rowCount();
  // The style's header margin applies on both sides of the text, hence twice.
  const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  const QFontMetrics fm(header->font());
  auto check = [&](int section) {
    if (header->isSectionHidden(section)) return;
    const QString text = model->headerData(section, orientation).toString();
    if (text.isEmpty()) return;
    const int needed = fm.horizontalAdvance(text) + margin;
    // A column label is limited by its own section, a row label by the width of the whole vertical
    // header.
    const int room = orientation == Qt::Horizontal ? header->sectionSize(section) : header->width();
    if (needed > room) out << Describe(header, text, needed, room);
  };
  // Long lists: the first and the last hundred sections (the widest labels).
  for (int s = 0; s < count; ++s) {
    // With 250 rows, s jumps from 100 to 150, so rows 0 to 99 and 150 to 249 are checked. With 200
    // rows or fewer the condition is never true and no row is skipped.
    if (orientation == Qt::Vertical && s >= 100 && s < count - 100) s = count - 100;
    check(s);
  }
}

// Only the current text is measured, not the other entries of the list.
void CheckCombo(QComboBox* combo, QStringList& out) {
  const QString text = combo->currentText();
  if (text.isEmpty()) return;
  QStyleOptionComboBox option;
  option.initFrom(combo);
  // The style may lay out the edit field differently for an editable box, so this must be set
  // before the rectangle is asked for.
  option.editable = combo->isEditable();
  const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, combo);
  const int needed = combo->fontMetrics().horizontalAdvance(text);
  if (needed > field.width()) out << Describe(combo, text, needed, field.width());
}

void CheckMenuBar(QMenuBar* bar, QStringList& out) {
  for (QAction* action : bar->actions()) {
    if (!action->isVisible()) continue;
    const QRect rect = bar->actionGeometry(action);
    const QString text = Plain(action->text());
    const int needed = bar->fontMetrics().horizontalAdvance(text);
    // Besides a text too wide for its item, this catches an item without a place or partly outside
    // the bar, as happens when the window is too narrow for all menus.
    if (rect.isEmpty() || !bar->rect().contains(rect) || needed > rect.width())
      out << Describe(bar, text, needed, rect.width());
  }
}

void CheckMenu(QMenu* menu, QStringList& out) {
  for (QAction* action : menu->actions()) {
    if (action->isSeparator() || !action->isVisible()) continue;
    const QString text = Plain(action->text());
    // An item without text is itself a fault. It is reported once only, as its needed width of 0
    // cannot exceed the rectangle below.
    if (text.isEmpty())
      out << Describe(menu, QStringLiteral("(empty item ") + action->objectName() + u')', 1, 0);
    const QRect rect = menu->actionGeometry(action);
    const int needed = menu->fontMetrics().horizontalAdvance(text);
    if (needed > rect.width()) out << Describe(menu, text, needed, rect.width());
  }
}

void CheckToolBar(QToolBar* bar, QStringList& out) {
  for (QAction* action : bar->actions()) {
    if (!action->isVisible()) continue;
    QWidget* button = bar->widgetForAction(action);
    // Qt hides the buttons that do not fit behind the bar's extension button, so a hidden button
    // counts as pushed out. The bar must be on screen, or every visible action would be reported.
    if (!button || !button->isVisible() || !bar->rect().contains(button->geometry()))
      out << Describe(bar, action->objectName() + QStringLiteral(" (pushed out of the bar)"), 1, 0);
  }
}

void CheckTreeItems(QTreeView* tree, const QModelIndex& parent, QStringList& out) {
  QAbstractItemModel* model = tree->model();
  const QFontMetrics fm(tree->font());
  for (int r = 0; r < model->rowCount(parent); ++r) {
    const QModelIndex index = model->index(r, 0, parent);
    const QString text = index.data().toString();
    const QRect rect = tree->visualRect(index);
    // The left edge already holds the indentation of the level, so a deeper item has less room: at
    // left 40, a text of 100 px needs 146 px.
    const int needed = rect.left() + fm.horizontalAdvance(text) + 6;
    if (!text.isEmpty() && needed > tree->viewport()->width())
      out << Describe(tree, text, needed, tree->viewport()->width());
    // The further columns of a list with columns: each shown text within its column.
    for (int c = 1; c < model->columnCount(parent); ++c) {
      if (tree->isColumnHidden(c)) continue;
      const QString cell = model->index(r, c, parent).data().toString();
      const int cellNeeded = fm.horizontalAdvance(cell) + 6;
      if (!cell.isEmpty() && cellNeeded > tree->columnWidth(c))
        out << Describe(tree, cell, cellNeeded, tree->columnWidth(c));
    }
    // Rows under a collapsed item are not shown, so only expanded items are followed down.
    if (tree->isExpanded(index)) CheckTreeItems(tree, index, out);
  }
}

// Whether hovering over a cell shows its whole text as a tool tip.
bool ShowsWholeTextAsTip(QTableView* table, const QModelIndex& index, const QString& text) {
  // The event goes straight to the viewport, as when the mouse rests on the cell, and sendEvent
  // returns after it is handled, so the tip can be read at once. The text is compared too, because
  // a tip left over from another cell may still be visible.
  const QPoint at = table->visualRect(index).center();
  QHelpEvent hover(QEvent::ToolTip, at, table->viewport()->mapToGlobal(at));
  QApplication::sendEvent(table->viewport(), &hover);
  const bool shown = QToolTip::isVisible() && QToolTip::text() == text;
  QToolTip::hideText();
  return shown;
}

}  // namespace

// Checks the rows now in the viewport, but every column that is not hidden. A cut cell is excused
// when tipMayShow allows it for the column and hovering really shows the whole text.
QStringList CutCells(QTableView* table, const std::function<bool(int column)>& tipMayShow) {
  QStringList out;
  QAbstractItemModel* model = table->model();
  const int first = model ? table->rowAt(0) : -1;
  if (first < 0) return out;
  // rowAt gives -1 when the rows end above the bottom edge; the model's last row is then the last
  // one shown.
  int last = table->rowAt(table->viewport()->height() - 1);
  if (last < 0) last = model->rowCount() - 1;
  for (int r = first; r <= last; ++r) {
    if (table->isRowHidden(r)) continue;
    for (int c = 0; c < model->columnCount(); ++c) {
      if (table->isColumnHidden(c)) continue;
      const QModelIndex index = model->index(r, c);
      const QString text = index.data().toString();
      if (text.isEmpty()) continue;
      // The grid line takes a pixel of the column, as the table's own sizing allows for.
      const int needed = table->sizeHintForIndex(index).width() + (table->showGrid() ? 1 : 0);
      const int room = table->columnWidth(c);
      // The hover comes last, so tool tips are raised only for cells that are too narrow and whose
      // column may use one.
      if (needed > room && !(tipMayShow(c) && ShowsWholeTextAsTip(table, index, text)))
        out << Describe(table, text, needed, room);
    }
  }
  return out;
}

QStringList ClippedTexts(QWidget* root) {
  QStringList out;
  if (!root) return out;
  // Held by guarded pointers: a check may delete a widget taken here. Showing a
  // grid's tooltip deletes the tooltip label shown before, a child of the
  // grid's viewport, at once.
  QList<QPointer<QWidget>> widgets;
  widgets << root;
  for (QWidget* child : root->findChildren<QWidget*>()) widgets << child;
  for (const QPointer<QWidget>& guarded : widgets) {
    QWidget* w = guarded.data();
    if (!w) continue;
    // Menus are checked before the visibility test, since a closed menu is hidden and would
    // otherwise be skipped.
    if (auto* menu = qobject_cast<QMenu*>(w)) {
      CheckMenu(menu, out);
      continue;
    }
    // Visibility is judged relative to root, so a window not yet shown can be checked; root itself
    // is checked even while hidden.
    if (!w->isVisibleTo(root) && w != root) continue;
    if (auto* label = qobject_cast<QLabel*>(w))
      CheckLabel(label, out);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
      CheckButton(button, out);
    else if (auto* box = qobject_cast<QGroupBox*>(w))
      CheckGroupBox(box, out);
    else if (auto* tabs = qobject_cast<QTabBar*>(w))
      CheckTabBar(tabs, out);
    else if (auto* header = qobject_cast<QHeaderView*>(w))
      CheckHeader(header, out);
    else if (auto* combo = qobject_cast<QComboBox*>(w))
      CheckCombo(combo, out);
    else if (auto* bar = qobject_cast<QMenuBar*>(w))
      CheckMenuBar(bar, out);
    else if (auto* toolbar = qobject_cast<QToolBar*>(w))
      CheckToolBar(toolbar, out);
    else if (auto* tree = qobject_cast<QTreeView*>(w); tree && tree->model())
      CheckTreeItems(tree, {}, out);
    else if (auto* table = qobject_cast<QTableView*>(w); table && table->model())
      out << CutCells(table, [](int) { return true; });
  }
  return out;
}

// The cache is cleared after each switch, before the body runs. At the end language 1 is set,
// whichever was set before the call.
void ForEachLanguage(const std::function<void(int16_t language)>& body) {
  for (int16_t language : {1, 2, 3}) {
    model::SetLanguageIndex(language);
    model::ClearLanguageCache();
    body(language);
  }
  model::SetLanguageIndex(1);
  model::ClearLanguageCache();
}

namespace {

// Answers the first dialog that runs (as a modal dialog, or a box waiting
// without activation) for which `wanted` holds.
void AnswerModal(std::function<bool(QWidget* dialog)> wanted,
                 std::function<void(QWidget* dialog)> answer, int timeoutMs) {
  // The wait is measured on the clock, not in ticks: a loaded machine delays
  // ticks, and a timer still waiting when the program ends owns nothing else.
  auto* timer = new QTimer(qApp);
  QElapsedTimer waited;
  waited.start();
  QObject::connect(timer, &QTimer::timeout, timer, [timer, waited, wanted, answer, timeoutMs] {
    QWidget* dialog = platform::RunningDialog();
    // An unwanted dialog counts as none: it stays open and the wait goes on.
    if (dialog && !wanted(dialog)) dialog = nullptr;
    if (!dialog && waited.elapsed() < timeoutMs) return;
    // Stopped before the answer runs, because the answer may open another event loop in which a
    // further tick would answer again. After a timeout the timer goes away without calling the
    // answer.
    timer->stop();
    // Deletion is deferred because this lambda, with the answer it holds, belongs to the timer's
    // connection and is still running.
    timer->deleteLater();
    if (dialog) answer(dialog);
  });
  timer->start(10);
}

}  // namespace

// Returns at once, so call it before the code that opens the dialog: a modal call blocks, and the
// timer then ticks inside the dialog's loop.
void AnswerNextModal(std::function<void(QWidget* dialog)> answer, int timeoutMs) {
  AnswerModal([](QWidget*) { return true; }, std::move(answer), timeoutMs);
}

void AnswerModalNamed(const QString& name, std::function<void(QWidget* dialog)> answer,
                      int timeoutMs) {
  AnswerModal([name](QWidget* dialog) { return dialog->objectName() == name; }, std::move(answer),
              timeoutMs);
}

bool ClickButton(QWidget* dialog, const QString& button) {
  for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
    if (b->objectName() == button || Plain(b->text()) == Plain(button)) {
      // The handlers run inside click() and may destroy widgets, so the list is not touched again
      // afterwards.
      b->click();
      return true;
    }
  }
  return false;
}

QStringList TabChain(QWidget* window) {
  QStringList names;
  // The focus chain is a ring, so the walk ends when it comes back to the window. Widgets that
  // take focus only by mouse click are left out.
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled())
      names << w->objectName();
  return names;
}

QStringList AccessKeyFaults(QWidget* window, const QStringList& keyed) {
  std::map<QString, QStringList> holders;  // key -> controls
  QStringList withKey;
  const auto note = [&](const QString& name, const QString& text) {
    // "&Save" gives Alt+S; a text without a marked letter gives an empty sequence and is not
    // noted.
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (key.isEmpty()) return;
    holders[key.toString()] << name;
    withKey << name;
  };
  for (QWidget* w : window->findChildren<QWidget*>()) {
    // The window must be shown: otherwise no key is noted and each name in keyed is reported as
    // missing one.
    if (!w->isVisible()) continue;
    if (auto* button = qobject_cast<QAbstractButton*>(w)) note(w->objectName(), button->text());
    // A label's access key moves the focus to its buddy, so a label without one has no working
    // key.
    if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
      note(w->objectName(), label->text());
    if (auto* group = qobject_cast<QGroupBox*>(w)) note(w->objectName(), group->title());
    if (auto* tabs = qobject_cast<QTabBar*>(w))
      for (int t = 0; t < tabs->count(); ++t)
        note(QStringLiteral("%1[%2]").arg(w->objectName()).arg(t), tabs->tabText(t));
  }
  QStringList faults;
  for (const auto& [key, names] : holders)
    if (names.size() > 1) faults << key + QStringLiteral(": ") + names.join(QStringLiteral(", "));
  for (const QString& name : keyed)
    if (!withKey.contains(name)) faults << name + QStringLiteral(": no access key");
  return faults;
}

bool WaitUntilActive(QWidget* window) {
  QElapsedTimer waited;
  waited.start();
  // Activation comes from the window system as an event, so the loop has to process events, in
  // turns of up to 20 ms, for it to be seen.
  while (!window->isActiveWindow() && waited.elapsed() < 5000)
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  return window->isActiveWindow();
}

void ChooserLeavingActive::Leave() {
  // Without a window to activate, the chooser answers as its base class does.
  if (!active_) return;
  active_->activateWindow();
  WaitUntilActive(active_);
}

std::optional<QString> ChooserLeavingActive::ChooseOpen(
    const platform::FileDialogRequest& request) {
  Leave();
  return ScriptedFileChooser::ChooseOpen(request);
}

std::optional<QString> ChooserLeavingActive::ChooseSave(
    const platform::FileDialogRequest& request) {
  // The other window is activated before the scripted answer is returned, so the caller carries on
  // with that window in front.
  Leave();
  return ScriptedFileChooser::ChooseSave(request);
}

QString SaveScreenshot(QWidget* widget, const QString& name) {
  const QString folder = QStringLiteral(VENDRA_SCREENS_DIR);
  // Makes missing parent folders too and accepts a folder that already exists. A later picture of
  // the same name replaces the earlier one.
  QDir().mkpath(folder);
  const QString path = folder + u'/' + name + QStringLiteral(".png");
  // Layouts that wait for the event loop are done first.
  QApplication::processEvents();
  widget->grab().save(path);
  return path;
}

QStringList ListedFileNames(QFileDialog* dialog, int count) {
  auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
  // A marker entry instead of an empty list, so a dialog without Qt's own list view is not
  // mistaken for an empty folder.
  if (!list) return {QStringLiteral("(no list view)")};
  QElapsedTimer waited;
  waited.start();
  // The dialog reads folders in the background, so rows arrive while events are processed. After
  // five seconds whatever is there is returned.
  while (list->model()->rowCount(list->rootIndex()) < count && waited.elapsed() < 5000)
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  // One more turn lets rows beyond the expected count show up, so surplus files can be noticed.
  QApplication::processEvents(QEventLoop::AllEvents, 100);
  QStringList names;
  for (int i = 0; i < list->model()->rowCount(list->rootIndex()); ++i)
    names << list->model()->index(i, 0, list->rootIndex()).data().toString();
  // Sorted so that the result does not depend on the order of the view.
  names.sort();
  return names;
}

}  // namespace testsupport
