#include "platform/ui/message_box_notifier.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/ui/window_activation.h"
#include "platform/ui/window_fit.h"

namespace platform {

namespace {

constexpr std::pair<QMessageBox::StandardButton, Answer> kButtonAnswers[] = {
    {QMessageBox::Ok, Answer::Ok},         {QMessageBox::Cancel, Answer::Cancel},
    {QMessageBox::Yes, Answer::Yes},       {QMessageBox::No, Answer::No},
    {QMessageBox::Retry, Answer::Retry},   {QMessageBox::Abort, Answer::Abort},
    {QMessageBox::Ignore, Answer::Ignore},
};

// A longer text shows its beginning and "..."; the whole text is in the details.
constexpr qsizetype kShownLength = 500;
// A run of characters without a break opportunity longer than this gets one,
// so that the box wraps it instead of growing past the screen.
constexpr qsizetype kUnbrokenRun = 60;

QString WithBreakOpportunities(const QString& text) {
  QString out;
  out.reserve(text.size() + text.size() / kUnbrokenRun);
  qsizetype run = 0;
  for (const QChar c : text) {
    if (c.isSpace()) {
      run = 0;
    } else if (++run > kUnbrokenRun) {
      out += QChar(0x200B);  // zero width space
      run = 1;
    }
    out += c;
  }
  return out;
}

// The widest the toolkit lets a message box grow on a screen of this width.
int WidestMessageBox(int screenWidth) {
  return screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
}

// The details pane of a box whose text is longer than it shows. The toolkit
// gives it six lines; here it is as wide as the text's longest line and as
// tall as its lines need, both within the free area of the screen, so that a
// long list reads whole (what is still beyond that area scrolls). As the
// pane opens or closes, the box grows or shrinks about its centre, which
// stays over the window that asked, and is moved back inside the area if it
// must. The box's first place is the toolkit's, centred over its parent
// window: a move before that place is taken would stand instead of it, so
// the box is placed only once its pane has opened. Should the user move the
// box, its new centre holds.
class DetailsPaneFitter : public QObject {
 public:
  DetailsPaneFitter(QMessageBox* box, QTextEdit* pane, const QString& text)
      : QObject(box), box_(box), pane_(pane), text_(text) {
    const QRect area = Screens().availableArea(box);
    const QMargins margins = box->layout() ? box->layout()->contentsMargins() : QMargins();
    const int widest =
        WidestMessageBox(area.width()) - margins.left() - margins.right() - kWidthReserve;
    pane->setMinimumWidth(std::clamp(TextWidth(), pane->minimumWidth(), std::max(widest, 0)));
    pane->installEventFilter(this);
    box->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == pane_ && event->type() == QEvent::Show) FitHeight();
    if (watched != box_ || !box_->isVisible()) return false;
    if (event->type() == QEvent::Resize) {
      // The box keeps the centre it had when the pane first opened: the
      // toolkit's place over the window that asked.
      if (!centre_ && pane_->isVisible())
        centre_ = QRect(box_->geometry().topLeft(), static_cast<QResizeEvent*>(event)->oldSize())
                      .center();
      if (centre_) Place();
    } else if (event->type() == QEvent::Move && centre_ && box_->pos() != placed_) {
      // A move that is not the box's own placing is the user's.
      centre_ = box_->geometry().center();
      placed_ = box_->pos();
    }
    return false;
  }

 private:
  // Room the toolkit's box keeps beside the pane and for its frame.
  static constexpr int kWidthReserve = 16;

  // The pane's frame, document margins and vertical scroll bar.
  int Chrome() const {
    const int bar = pane_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, pane_);
    return 2 * pane_->frameWidth() + 2 * static_cast<int>(pane_->document()->documentMargin()) +
           bar;
  }

  int TextWidth() const {
    const QFontMetrics metrics(pane_->font());
    int longest = 0;
    for (const QString& line : text_.split(u'\n'))
      longest = std::max(longest, metrics.horizontalAdvance(line));
    return longest + Chrome() + metrics.averageCharWidth();
  }

  // Called as the pane opens, before the box grows to take it.
  void FitHeight() {
    const QRect area = Screens().availableArea(box_);
    const QMargins frame = FrameAllowance(box_);
    // What the box holds besides the pane once the pane is open: the box as
    // it is now, and the pane's surroundings (its separator and spacing).
    QWidget* holder = pane_->parentWidget();
    const int around =
        holder && holder != box_ ? std::max(holder->sizeHint().height() - pane_->height(), 0) : 0;
    const int spacing = box_->layout() ? std::max(box_->layout()->spacing(), 0) : 0;
    const int room =
        area.height() - frame.top() - frame.bottom() - box_->height() - around - spacing;
    // The pane spans the box, which is at least as wide as the pane needs.
    const QMargins margins = box_->layout() ? box_->layout()->contentsMargins() : QMargins();
    const int width =
        std::max(box_->width() - margins.left() - margins.right(), pane_->minimumWidth()) -
        Chrome();
    const QFontMetrics metrics(pane_->font());
    const int needed = metrics
                           .boundingRect(QRect(0, 0, std::max(width, 1), 1 << 20),
                                         Qt::TextWordWrap | Qt::TextWrapAnywhere, text_)
                           .height() +
                       2 * pane_->frameWidth() +
                       2 * static_cast<int>(pane_->document()->documentMargin()) + metrics.height();
    pane_->setFixedHeight(std::max(std::min(needed, room), pane_->height()));
    // The box sizes itself from its layouts as the pane opens: they must not
    // answer with the pane's old height.
    if (holder && holder->layout()) {
      holder->layout()->invalidate();
      holder->updateGeometry();
    }
    if (box_->layout()) box_->layout()->invalidate();
  }

  // The box about its centre, its frame inside the free area (moved as
  // little as that needs).
  void Place() {
    const QRect room = Screens().availableArea(box_).marginsRemoved(FrameAllowance(box_));
    QRect inside = box_->geometry();
    inside.moveCenter(*centre_);
    inside.moveLeft(std::clamp(inside.left(), room.left(),
                               std::max(room.left(), room.right() + 1 - inside.width())));
    inside.moveTop(std::clamp(inside.top(), room.top(),
                              std::max(room.top(), room.bottom() + 1 - inside.height())));
    placed_ = box_->pos() + inside.topLeft() - box_->geometry().topLeft();
    if (placed_ != box_->pos()) box_->move(placed_);
  }

  QMessageBox* box_;
  QTextEdit* pane_;
  QString text_;
  // Where the box's centre stays once the pane has opened, and the place the
  // box was last put, to tell the user's moves from its own.
  std::optional<QPoint> centre_;
  QPoint placed_;
};

// The window a box asks over: the program's active window (a dialog asks
// over itself, not over the main window behind it); while no window is
// active (a file dialog has just closed, another application is active),
// the dialog that runs; else `parent`.
QWidget* AskingWindow(QWidget* parent) {
  for (QWidget* window : {QApplication::activeWindow(), RunningDialog()})
    if (window && window->isVisible()) return window;
  return parent;
}

// The width a push button needs for `text`, as the toolkit sizes one.
int ButtonWidth(const QPushButton* button, const QString& text) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = text;
  const QSize size = button->fontMetrics().size(Qt::TextShowMnemonic, text);
  return button->style()->sizeFromContents(QStyle::CT_PushButton, &option, size, button).width();
}

// The button that shows and hides a box's details: the box's one button of
// the action role.
QPushButton* DetailsButton(QMessageBox* box) {
  for (QAbstractButton* button : box->buttons())
    if (box->buttonRole(button) == QMessageBox::ActionRole)
      return qobject_cast<QPushButton*>(button);
  return nullptr;
}

// The details button: it never becomes the button Enter presses, so that
// Enter answers the box also after the details were opened from the
// keyboard; with the program's captions it shows them (with their access
// keys), is wide enough for both, and follows the pane as it opens and closes.
void SetUpDetailsButton(QMessageBox* box, const DetailsCaption& captions) {
  QPushButton* button = DetailsButton(box);
  if (!button) return;
  button->setAutoDefault(false);
  const QString show = captions ? captions(false) : QString();
  const QString hide = captions ? captions(true) : QString();
  if (show.isEmpty() || hide.isEmpty()) return;
  button->setText(show);
  button->setMinimumWidth(std::max(ButtonWidth(button, show), ButtonWidth(button, hide)));
  // The toolkit's own handler, connected first, has opened or closed the pane.
  auto* row = box->findChild<QDialogButtonBox*>();
  auto* pane = box->findChild<QTextEdit*>();
  if (!row || !pane) return;
  QObject::connect(row, &QDialogButtonBox::clicked, button,
                   [button, pane, show, hide](QAbstractButton* clicked) {
                     if (clicked == button) button->setText(pane->isHidden() ? show : hide);
                   });
}

}  // namespace

MessageBoxNotifier::MessageBoxNotifier(QWidget* parent)
    : parent_(parent), attention_([](QWidget* box) { QApplication::alert(box); }) {
  // The program's state is followed from now on.
  (void)ProgramIsActive();
}

QString ShownMessageText(const QString& text) {
  if (text.size() <= kShownLength) return WithBreakOpportunities(text);
  // The whole lines that fit; of a first line longer than that, its whole
  // words; of a first word longer than that, its beginning. "..." follows on
  // a line of its own.
  const auto lastBefore = [&text](auto test) {
    for (qsizetype i = kShownLength; i > 0; --i)
      if (test(text.at(i))) return i;
    return qsizetype{0};
  };
  qsizetype cut = lastBefore([](QChar c) { return c == u'\n' || c == u'\r'; });
  if (cut == 0) cut = lastBefore([](QChar c) { return c.isSpace(); });
  if (cut == 0) cut = kShownLength;
  QString shown = text.left(cut);
  while (!shown.isEmpty() && shown.back().isSpace()) shown.chop(1);
  const QString lineEnd =
      text.contains(QStringLiteral("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
  return WithBreakOpportunities(shown) + lineEnd + QStringLiteral("...");
}

QString CaptionWithAccessKey(const QString& caption, const QString& standard) {
  QString plain = standard;
  plain.remove(QLatin1Char('&'));
  if (caption == plain) return standard;
  if (caption.contains(QLatin1Char('&'))) return caption;
  const qsizetype key = standard.indexOf(QLatin1Char('&'));
  if (key < 0 || key + 1 >= standard.size()) return caption;
  return caption + QStringLiteral("(&") + standard.at(key + 1).toUpper() + QLatin1Char(')');
}

Answer MessageBoxNotifier::Ask(const QString& text, Buttons buttons, Icon icon,
                               const QString& title) {
  // Held by a guard: the box goes with its window should that window close
  // while the box is open.
  QPointer<QMessageBox> guard = new QMessageBox(AskingWindow(parent_));
  QMessageBox& box = *guard;
  // Texts of files and of the radio are shown as they are, never as markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(ShownMessageText(text));
  if (text.size() > kShownLength) {
    box.setDetailedText(text);
    if (auto* pane = box.findChild<QTextEdit*>()) new DetailsPaneFitter(&box, pane, text);
  }
  box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
  switch (icon) {
    case Icon::None:
      box.setIcon(QMessageBox::NoIcon);
      break;
    case Icon::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case Icon::Warning:
      box.setIcon(QMessageBox::Warning);
      break;
    case Icon::Critical:
      box.setIcon(QMessageBox::Critical);
      break;
    case Icon::Question:
      box.setIcon(QMessageBox::Question);
      break;
  }
  QMessageBox::StandardButtons set;
  switch (buttons) {
    case Buttons::Ok:
      set = QMessageBox::Ok;
      break;
    case Buttons::OkCancel:
      set = QMessageBox::Ok | QMessageBox::Cancel;
      break;
    case Buttons::YesNo:
      set = QMessageBox::Yes | QMessageBox::No;
      break;
    case Buttons::YesNoCancel:
      set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      break;
    case Buttons::RetryCancel:
      set = QMessageBox::Retry | QMessageBox::Cancel;
      break;
    case Buttons::AbortRetryIgnore:
      set = QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
      break;
  }
  box.setStandardButtons(set);
  if (captions_) {
    for (const auto& [standard, answer] : kButtonAnswers) {
      QAbstractButton* button = box.button(standard);
      const QString caption = button ? captions_(answer) : QString();
      if (!caption.isEmpty()) button->setText(CaptionWithAccessKey(caption, button->text()));
    }
  }
  SetUpDetailsButton(&box, details_);
  // A short message still leaves room for the whole title beside the title
  // bar's buttons: the box is as wide as its widest part.
  if (auto* row = box.findChild<QDialogButtonBox*>()) row->setMinimumWidth(CaptionWidth(&box));
  const int result = ProgramIsActive() ? box.exec() : ExecWithoutActivation(&box, attention_);
  delete guard;
  switch (result) {
    case QMessageBox::Cancel:
      return Answer::Cancel;
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    case QMessageBox::Retry:
      return Answer::Retry;
    case QMessageBox::Abort:
      return Answer::Abort;
    case QMessageBox::Ignore:
      return Answer::Ignore;
    case QMessageBox::Ok:
      return Answer::Ok;
    default:
      // Closing a box that has a Cancel button answers Cancel.
      return set.testFlag(QMessageBox::Cancel) ? Answer::Cancel : Answer::Ok;
  }
}

}  // namespace platform
