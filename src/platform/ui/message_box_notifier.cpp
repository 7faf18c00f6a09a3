#include "platform/ui/message_box_notifier.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <utility>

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

}  // namespace

QString ShownMessageText(const QString& text) {
  if (text.size() <= kShownLength) return WithBreakOpportunities(text);
  return WithBreakOpportunities(text.left(kShownLength)) + QStringLiteral("...");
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
  QMessageBox box(parent_ ? parent_ : QApplication::activeWindow());
  // Texts of files and of the radio are shown as they are, never as markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(ShownMessageText(text));
  if (text.size() > kShownLength) box.setDetailedText(text);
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
  // A short message still leaves room for the whole title beside the title
  // bar's buttons: the box is as wide as its widest part.
  if (auto* row = box.findChild<QDialogButtonBox*>()) row->setMinimumWidth(CaptionWidth(&box));
  switch (box.exec()) {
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
