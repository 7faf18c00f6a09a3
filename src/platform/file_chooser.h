#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace platform {

// One entry of a file dialog's type list: "Data files" and "*.rdt".
struct FileFilter {
  QString description;
  QString pattern;

  bool operator==(const FileFilter&) const = default;
};

// What a file dialog is shown with: the file name (or path) it offers and
// its type list. The types match file names in any letter case; a save
// dialog adds the chosen type's ending to a name typed without one, and an
// open dialog also offers every file.
struct FileDialogRequest {
  QString fileName;
  QList<FileFilter> filters;
  // A save dialog asks before it returns an existing file; false leaves the
  // question to the caller, which asks its own.
  bool confirmOverwrite = true;
};

// File dialogs. Core code never shows a widget: it asks the current chooser,
// which is a file dialog in the programs and a script in tests. A cancelled
// dialog gives nothing.
class FileChooser {
 public:
  virtual ~FileChooser() = default;
  virtual std::optional<QString> ChooseOpen(const FileDialogRequest& request) = 0;
  virtual std::optional<QString> ChooseSave(const FileDialogRequest& request) = 0;
};

// The chooser in use; one that cancels every dialog until one is set.
FileChooser& CurrentFileChooser();
// Sets the chooser; nullptr restores the cancelling one. The caller keeps ownership.
void SetFileChooser(FileChooser* chooser);

// Answers from a script, in order (nothing = the user cancelled), and
// records every request; a dialog past the script is cancelled.
class ScriptedFileChooser : public FileChooser {
 public:
  enum class Kind { Open, Save };
  struct Request {
    Kind kind;
    FileDialogRequest request;
  };

  std::optional<QString> ChooseOpen(const FileDialogRequest& request) override;
  std::optional<QString> ChooseSave(const FileDialogRequest& request) override;

  void QueueAnswers(std::vector<std::optional<QString>> answers);
  const std::vector<Request>& Requests() const { return requests_; }
  void Clear();

 private:
  std::optional<QString> Next(Kind kind, const FileDialogRequest& request);

  std::vector<Request> requests_;
  std::vector<std::optional<QString>> answers_;
  size_t nextAnswer_ = 0;
};

// Installs a chooser for the lifetime of a scope (tests).
class ScopedFileChooser {
 public:
  explicit ScopedFileChooser(FileChooser* chooser);
  ~ScopedFileChooser();
  ScopedFileChooser(const ScopedFileChooser&) = delete;
  ScopedFileChooser& operator=(const ScopedFileChooser&) = delete;

 private:
  FileChooser* previous_;
};

}  // namespace platform
