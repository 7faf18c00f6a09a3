#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace platform {

// The button sets of the original's message boxes.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Icon { None, Information, Warning, Critical, Question };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

// Message boxes and questions. Core code never shows a widget: it asks the
// current notifier, which is a message box in the programs and a recorder in tests.
class Notifier {
 public:
  virtual ~Notifier() = default;
  virtual Answer Ask(const QString& text, Buttons buttons, Icon icon, const QString& title) = 0;
};

// The notifier in use; a silent one answering the first button until one is set.
Notifier& CurrentNotifier();
// Sets the notifier; nullptr restores the silent one. The caller keeps ownership.
void SetNotifier(Notifier* notifier);

// Shows a message (OK only by default) and returns the user's answer.
Answer MsgBox(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
              const QString& title = {});

// Records every message and answers from a script (then with a default answer).
class RecordingNotifier : public Notifier {
 public:
  struct Message {
    QString text;
    Buttons buttons;
    Icon icon;
    QString title;
  };
  RecordingNotifier() = default;
  // Holds the messages that need no answer and asks `questions` each question
  // at once (its answer matters now); `ReplayTo` shows the held ones later.
  explicit RecordingNotifier(Notifier& questions) : questions_(&questions) {}

  Answer Ask(const QString& text, Buttons buttons, Icon icon, const QString& title) override;

  // Shows every recorded message through `next`, in order, and forgets them.
  void ReplayTo(Notifier& next);

  // Answers to give, in order; when used up, the first button of the set is answered.
  void QueueAnswers(std::vector<Answer> answers);
  const std::vector<Message>& Messages() const { return messages_; }
  QStringList Texts() const;
  void Clear();

 private:
  Notifier* questions_ = nullptr;
  std::vector<Message> messages_;
  std::vector<Answer> answers_;
  size_t nextAnswer_ = 0;
};

// Installs a notifier for the lifetime of a scope (tests).
class ScopedNotifier {
 public:
  explicit ScopedNotifier(Notifier* notifier);
  ~ScopedNotifier();
  ScopedNotifier(const ScopedNotifier&) = delete;
  ScopedNotifier& operator=(const ScopedNotifier&) = delete;

 private:
  Notifier* previous_;
};

// Progress of a long operation: a percentage and an optional text. Returns
// nothing; the sink decides how and when to show it.
class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  virtual void SetProgress(int percent, const QString& text) = 0;
};

}  // namespace platform
