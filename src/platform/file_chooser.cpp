/*
 * Hands each file-dialog request to the chooser in use, held in one process-wide pointer that is
 * never null: it starts at a static chooser that cancels, and setting null goes back to that one.
 * ScopedFileChooser saves the pointer and puts it back, so nested scopes must end in reverse order
 * and the chooser must outlive its scope.
 */
#include "platform/file_chooser.h"

namespace platform {

namespace {

class CancellingChooser : public FileChooser {
 public:
  std::optional<QString> ChooseOpen(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<QString> ChooseSave(const FileDialogRequest&) override { return std::nullopt; }
};

CancellingChooser& Cancelling() {
  static CancellingChooser chooser;
  return chooser;
}

FileChooser*& Current() {
  static FileChooser* current = &Cancelling();
  return current;
}

}  // namespace

FileChooser& CurrentFileChooser() { return *Current(); }

void SetFileChooser(FileChooser* chooser) { Current() = chooser ? chooser : &Cancelling(); }

std::optional<QString> ScriptedFileChooser::ChooseOpen(const FileDialogRequest& request) {
  return Next(Kind::Open, request);
}

std::optional<QString> ScriptedFileChooser::ChooseSave(const FileDialogRequest& request) {
  return Next(Kind::Save, request);
}

std::optional<QString> ScriptedFileChooser::Next(Kind kind, const FileDialogRequest& request) {
  // Recorded before the script is consulted, so a request that finds no answer left still appears
  // in Requests().
  requests_.push_back({kind, request});
  if (nextAnswer_ < answers_.size()) return answers_[nextAnswer_++];
  return std::nullopt;
}

void ScriptedFileChooser::QueueAnswers(std::vector<std::optional<QString>> answers) {
  // Replaces the whole script, dropping unused answers; recorded requests stay.
  answers_ = std::move(answers);
  nextAnswer_ = 0;
}

void ScriptedFileChooser::Clear() {
  requests_.clear();
  answers_.clear();
  nextAnswer_ = 0;
}

ScopedFileChooser::ScopedFileChooser(FileChooser* chooser) : previous_(&CurrentFileChooser()) {
  SetFileChooser(chooser);
}

ScopedFileChooser::~ScopedFileChooser() { SetFileChooser(previous_); }

}  // namespace platform
