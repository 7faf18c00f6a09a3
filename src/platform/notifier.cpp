/*
 * Sends messages and questions to the notifier in use through one process-wide pointer that is
 * never null; a silent notifier fills it at the start and whenever null is set. MsgBox is the
 * short way to that notifier. RecordingNotifier stores what it is asked and answers from a script,
 * or holds plain messages for a later replay while another notifier gets the questions.
 */
#include "platform/notifier.h"

namespace platform {

namespace {

Answer FirstButton(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok:
    case Buttons::OkCancel:
      return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
      return Answer::Yes;
    case Buttons::RetryCancel:
      return Answer::Retry;
    case Buttons::AbortRetryIgnore:
      return Answer::Abort;
  }
  // The switch names every enumerator, so only a value outside them gets here.
  return Answer::Ok;
}

class SilentNotifier : public Notifier {
 public:
  Answer Ask(const QString&, Buttons buttons, Icon, const QString&) override {
    return FirstButton(buttons);
  }
};

SilentNotifier& Silent() {
  static SilentNotifier silent;
  return silent;
}

Notifier*& Current() {
  static Notifier* current = &Silent();
  return current;
}

}  // namespace

Notifier& CurrentNotifier() { return *Current(); }

void SetNotifier(Notifier* notifier) { Current() = notifier ? notifier : &Silent(); }

Answer MsgBox(const QString& text, Buttons buttons, Icon icon, const QString& title) {
  return CurrentNotifier().Ask(text, buttons, icon, title);
}

Answer RecordingNotifier::Ask(const QString& text, Buttons buttons, Icon icon,
                              const QString& title) {
  // A question passed on is neither recorded nor answered from the script, so ReplayTo will not
  // show it twice.
  if (questions_ && buttons != Buttons::Ok) return questions_->Ask(text, buttons, icon, title);
  messages_.push_back({text, buttons, icon, title});
  if (nextAnswer_ < answers_.size()) return answers_[nextAnswer_++];
  return FirstButton(buttons);
}

void RecordingNotifier::ReplayTo(Notifier& next) {
  // The list is moved out before the loop, so messages recorded here while `next` runs are kept
  // for later and do not disturb the iteration. The answers `next` gives are dropped.
  const std::vector<Message> held = std::move(messages_);
  messages_.clear();
  for (const Message& m : held) next.Ask(m.text, m.buttons, m.icon, m.title);
}

void RecordingNotifier::QueueAnswers(std::vector<Answer> answers) {
  // Replaces the script and starts at its first answer; recorded messages stay.
  answers_ = std::move(answers);
  nextAnswer_ = 0;
}

QStringList RecordingNotifier::Texts() const {
  QStringList texts;
  for (const Message& m : messages_) texts.append(m.text);
  return texts;
}

void RecordingNotifier::Clear() {
  messages_.clear();
  answers_.clear();
  nextAnswer_ = 0;
}

ScopedNotifier::ScopedNotifier(Notifier* notifier) : previous_(&CurrentNotifier()) {
  SetNotifier(notifier);
}

ScopedNotifier::~ScopedNotifier() { SetNotifier(previous_); }

}  // namespace platform
