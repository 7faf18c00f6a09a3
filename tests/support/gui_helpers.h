#pragma once

// Helpers for the tests of windows: texts shown only in part, modal dialogs
// answered from a test, the three languages, and pictures of windows.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "platform/file_chooser.h"

class QFileDialog;
class QTableView;

namespace testsupport {

// Every text of a widget tree that its control shows less than whole, one
// line each naming the control, the text and the room it has: labels,
// buttons, check boxes, radio buttons, group box titles, tab captions,
// header sections, combo boxes, menu bar titles and menu items, toolbar
// buttons pushed out of the bar, the shown items of trees and the cells of
// tables in view (a cell whose tool tip shows its whole text passes). Hidden
// widgets are passed over; menus are looked at whether shown or not.
QStringList ClippedTexts(QWidget* root);

// The cells of a table's rows in view that show less than their whole text,
// one line each like ClippedTexts; a cell of a column for which tipMayShow
// holds passes when hovering over it shows the whole text as a tool tip.
QStringList CutCells(QTableView* table, const std::function<bool(int column)>& tipMayShow);

// Runs body once in each language (1 English, 2 Simplified Chinese, 3
// Traditional Chinese) and sets English again afterwards.
void ForEachLanguage(const std::function<void(int16_t language)>& body);

// Answers the next modal dialog: once a modal dialog runs (or a box that
// waits without activation, platform::RunningDialog), `answer` is called
// with it (it clicks a button, fills a field, closes it). Call before
// the code that shows the dialog; the answer waits for it up to timeoutMs.
void AnswerNextModal(std::function<void(QWidget* dialog)> answer, int timeoutMs = 10000);
// The same for the modal dialog whose object name is `name`, which may open
// over another modal window (the password dialog over the progress window).
void AnswerModalNamed(const QString& name, std::function<void(QWidget* dialog)> answer,
                      int timeoutMs = 10000);
// Clicks the dialog's button whose text (without "&") or object name is `button`.
// Message boxes name their buttons by their standard texts ("&Yes", "Cancel").
bool ClickButton(QWidget* dialog, const QString& button);

// The object names of the controls Tab visits in a window, in order from
// the control after the window itself: shown, enabled ones that take the
// focus by Tab.
QStringList TabChain(QWidget* window);

// What is wrong with the access keys of a window's shown controls (buttons,
// check boxes, labels with a buddy, group boxes and tabs), one line each: a
// key that two or more controls carry ("Alt+O: CommandOK, Label1"), and each
// control named in `keyed` that has no key or is not found.
QStringList AccessKeyFaults(QWidget* window, const QStringList& keyed = {});

// Waits until the window is the active one, at most 5 s; whether it is.
bool WaitUntilActive(QWidget* window);

// Answers file dialogs from a script and, as the window system does when a
// file dialog closes, leaves another window (the main window) active.
class ChooserLeavingActive : public platform::ScriptedFileChooser {
 public:
  explicit ChooserLeavingActive(QWidget* active) : active_(active) {}
  std::optional<QString> ChooseOpen(const platform::FileDialogRequest& request) override;
  std::optional<QString> ChooseSave(const platform::FileDialogRequest& request) override;

 private:
  void Leave();
  QPointer<QWidget> active_;
};

// A picture of the widget (grab()) in build/screens/<name>.png; the path.
QString SaveScreenshot(QWidget* widget, const QString& name);

// The names a toolkit file dialog lists once it lists `count` of them (and
// whatever it adds shortly after), sorted; it waits at most 5 s.
QStringList ListedFileNames(QFileDialog* dialog, int count);

}  // namespace testsupport
