/*
 * Fits dialogs to a fixed small screen while a SmallScreen lives and lists what of a shown dialog
 * does not fit. The constructor replaces part of the shared platform seams and the destructor puts
 * the saved ones back. ScreenFitFaults checks the dialog's frame against the area, then tests each
 * button from ClosingButtons with WhollyInView.
 */
#include "support/screen_fit.h"

#include <QPushButton>
#include <QWidget>

namespace testsupport {

namespace {

QString Rect(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Whether the widget is shown whole: within each of its parents up to the window.
bool WhollyInView(const QWidget* widget, const QWidget* window) {
  QRect shown = widget->rect();
  // The rectangle is moved into each parent's coordinates in turn, so a scroll area's viewport
  // that cuts the button is noticed even when the window itself is large enough.
  for (const QWidget* w = widget; w != window; w = w->parentWidget()) {
    const QWidget* parent = w->parentWidget();
    if (!parent) return false;
    shown.translate(w->pos());
    if (!parent->rect().contains(shown)) return false;
  }
  return true;
}

}  // namespace

// The seams are copied in the initializer, before the body changes them.
SmallScreen::SmallScreen() : saved_(platform::Screens()) {
  platform::Screens().availableArea = [](const QWidget*) { return kArea; };
  platform::FitDialogsToScreen(true);
}

SmallScreen::~SmallScreen() {
  platform::FitDialogsToScreen(false);
  platform::Screens() = saved_;
}

QList<QPushButton*> ClosingButtons(QWidget* dialog) {
  static const QStringList names = {QStringLiteral("CommandOK"), QStringLiteral("CommandCancel"),
                                    QStringLiteral("CommandClose"),
                                    QStringLiteral("Command_Close")};
  QList<QPushButton*> buttons;
  // Buttons count as visible only once the dialog is shown; before that the list is empty.
  for (QPushButton* button : dialog->findChildren<QPushButton*>())
    if (button->isVisible() && (button->isDefault() || names.contains(button->objectName())))
      buttons << button;
  return buttons;
}

QStringList ScreenFitFaults(QWidget* dialog) {
  QStringList faults;
  // geometry() leaves out the window frame: a dialog at 0,0 has its frame at -5,-35 and is
  // reported.
  const QRect frame = dialog->geometry().marginsAdded(SmallScreen::kFrame);
  if (!SmallScreen::kArea.contains(frame))
    faults << QStringLiteral("the frame %1 lies outside the area %2")
                  .arg(Rect(frame), Rect(SmallScreen::kArea));
  for (const QPushButton* button : ClosingButtons(dialog))
    if (!WhollyInView(button, dialog))
      faults << QStringLiteral("%1 is not wholly in view").arg(button->objectName());
  return faults;
}

}  // namespace testsupport
