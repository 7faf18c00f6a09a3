#include "platform/ui/window_fit.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/app_event_filter.h"

namespace platform {

namespace {

// A title bar and borders as common desktops draw them: the room Qt itself
// assumes around a dialog whose frame it does not know yet.
constexpr QMargins kCommonFrame{5, 35, 5, 5};
// Room for the icon and the three buttons of a common title bar beside its text.
constexpr int kTitleBarButtons = 120;
// The scroll area that holds the body of a fitted dialog, and the mark of a
// dialog whose place this module chose (rather than the program).
constexpr char kBodyAreaName[] = "ScreenFitArea";
constexpr char kPlacedMark[] = "screenFitPlaced";

QRect ScreenAvailableArea(const QWidget* window) {
  const QScreen* screen = window->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

// The frame the window system drew around a window that has been shown (none before).
QMargins ShownFrame(const QWidget* window) {
  if (!window || !window->isVisible()) return {};
  const QRect frame = window->frameGeometry();
  const QRect inside = window->geometry();
  return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
          frame.bottom() - inside.bottom()};
}

QMargins Larger(QMargins a, QMargins b) {
  return {std::max(a.left(), b.left()), std::max(a.top(), b.top()), std::max(a.right(), b.right()),
          std::max(a.bottom(), b.bottom())};
}

// A row of buttons: a layout holding push buttons and spaces only, or a button box.
bool IsButtonRow(QLayoutItem* item) {
  if (qobject_cast<QDialogButtonBox*>(item->widget())) return true;
  const QLayout* layout = item->layout();
  if (!layout) return false;
  bool anyButton = false;
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* child = layout->itemAt(i);
    if (child->spacerItem()) continue;
    if (!qobject_cast<QPushButton*>(child->widget())) return false;
    anyButton = true;
  }
  return anyButton;
}

struct ButtonRow {
  QLayout* parent = nullptr;
  QLayoutItem* item = nullptr;
};

// The last row of buttons in the layout's tree, in the order the rows were
// added: the dialog's closing buttons, which dialogs lay out last.
void FindLastButtonRow(QLayout* layout, ButtonRow& found) {
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (IsButtonRow(item))
      found = {layout, item};
    else if (QLayout* inner = item->layout())
      FindLastButtonRow(inner, found);
  }
}

// Moves the dialog's layout, less its last row of buttons, into a scroll
// area; the row of buttons stands below the area. The dialog may then be
// resized. False when the dialog has no layout to move.
bool PutBodyInScrollArea(QDialog* dialog) {
  QLayout* body = dialog->layout();
  if (!body) return false;
  ButtonRow row;
  FindLastButtonRow(body, row);
  if (row.item) row.parent->removeItem(row.item);
  const QMargins margins = body->contentsMargins();
  // Moving a control clears the focus it holds.
  QWidget* focus = dialog->focusWidget();

  auto* area = new QScrollArea(dialog);
  area->setObjectName(QLatin1String(kBodyAreaName));
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setFocusPolicy(Qt::NoFocus);
  auto* inside = new QWidget(dialog);
  inside->setObjectName(QStringLiteral("ScreenFitBody"));
  // Takes the layout and its controls from the dialog; they show with the area.
  inside->setLayout(body);
  area->setWidget(inside);

  auto* outer = new QVBoxLayout(dialog);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(area, 1);
  if (row.item) {
    auto* buttons = new QVBoxLayout;
    buttons->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
    if (QLayout* rowLayout = row.item->layout())
      buttons->addLayout(rowLayout);
    else
      buttons->addItem(row.item);
    outer->addLayout(buttons);
  }
  if (focus && dialog->isAncestorOf(focus)) focus->setFocus();
  dialog->setMinimumSize(0, 0);
  dialog->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  dialog->setSizeGripEnabled(true);
  return true;
}

bool Fits(QSize size, QSize room) {
  return size.width() <= room.width() && size.height() <= room.height();
}

class DialogFitter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
      auto* dialog = qobject_cast<QDialog*>(watched);
      if (dialog && dialog->isWindow() && !qobject_cast<QMessageBox*>(dialog)) FitToScreen(dialog);
    }
    return false;
  }
};

}  // namespace

ScreenSeams& Screens() {
  static ScreenSeams seams{&ScreenAvailableArea};
  return seams;
}

QMargins FrameAllowance(const QWidget* window) {
  QMargins frame = Larger(kCommonFrame, ShownFrame(window));
  // Before its first showing a window has no frame yet; its owner's tells
  // what the window system draws.
  if (const QWidget* owner = window->parentWidget())
    frame = Larger(frame, ShownFrame(owner->window()));
  return frame;
}

void FitToScreen(QDialog* dialog) {
  const QRect area = Screens().availableArea(dialog);
  const QRect room = area.marginsRemoved(FrameAllowance(dialog));
  if (room.isEmpty()) return;
  const QSize designed = dialog->size();
  QSize size = designed;
  if (!Fits(designed, room.size())) {
    const bool fitted =
        dialog->findChild<QScrollArea*>(QLatin1String(kBodyAreaName), Qt::FindDirectChildrenOnly);
    const QSize least = dialog->minimumSize().expandedTo(dialog->minimumSizeHint());
    if (!fitted && !Fits(least, room.size()) && PutBodyInScrollArea(dialog)) {
      // The scroll bar of the direction cut takes room in the other.
      const int bar = dialog->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, dialog);
      if (designed.height() > room.height()) size.rwidth() += bar;
      if (designed.width() > room.width()) size.rheight() += bar;
    }
    size = size.boundedTo(room.size());
  }

  // Centred on the owner, as Qt places a dialog, unless the program placed
  // it; then moved as little as needed to bring its frame inside the area.
  const bool placedByProgram =
      dialog->testAttribute(Qt::WA_Moved) && !dialog->property(kPlacedMark).toBool();
  QRect inside(dialog->geometry().topLeft(), size);
  if (!placedByProgram) {
    const QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    inside.moveCenter(owner && owner->isVisible() ? owner->geometry().center() : area.center());
  }
  inside.moveLeft(std::clamp(inside.left(), room.left(), room.right() + 1 - inside.width()));
  inside.moveTop(std::clamp(inside.top(), room.top(), room.bottom() + 1 - inside.height()));
  if (inside != dialog->geometry()) dialog->setGeometry(inside);
  // Qt places a dialog that was not moved when it shows; this place stands.
  dialog->setAttribute(Qt::WA_Moved);
  dialog->setProperty(kPlacedMark, !placedByProgram);
}

void FitDialogsToScreen(bool on) {
  static QPointer<DialogFitter> fitter;
  SetAppEventFilter(fitter, on);
}

int CaptionWidth(const QWidget* window) {
  if (!window) return 0;
  // Title bars commonly show the title in bold.
  QFont font = window->font();
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(window->windowTitle()) + kTitleBarButtons;
}

}  // namespace platform
