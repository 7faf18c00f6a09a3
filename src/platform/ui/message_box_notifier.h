#pragma once

#include <QWidget>
#include <functional>
#include <utility>

#include "platform/notifier.h"

namespace platform {

// The caption of a message box button in the program's language; "" keeps
// Qt's own caption.
using ButtonCaption = std::function<QString(Answer button)>;
// The caption of the button that shows a long message's details (`open`
// false) or hides them again (`open` true) in the program's language; ""
// keeps Qt's own caption.
using DetailsCaption = std::function<QString(bool open)>;

// How a box shown while another application is active asks the user's
// attention (QApplication::alert on the box by default).
using AttentionRequest = std::function<void(QWidget* box)>;

// Shows the program's messages as modal message boxes, centred over the
// window that asks: the program's active window, else the dialog that runs,
// else the parent window set here (the main window), else the screen. The
// buttons take their captions from the caption functions (asked at each
// message, so that a change of language shows at once). A box asked while
// the program is not the active application (the end of a read or write the
// user left running) takes the keyboard and the stacking order from no other
// application: it is run by ExecWithoutActivation (window_activation.h),
// asks for attention, and takes the keyboard once the user comes back.
class MessageBoxNotifier : public Notifier {
 public:
  explicit MessageBoxNotifier(QWidget* parent = nullptr);
  void SetParent(QWidget* parent) { parent_ = parent; }
  void SetButtonCaptions(ButtonCaption captions) { captions_ = std::move(captions); }
  void SetDetailsCaptions(DetailsCaption captions) { details_ = std::move(captions); }
  void SetAttentionRequest(AttentionRequest request) { attention_ = std::move(request); }
  Answer Ask(const QString& text, Buttons buttons, Icon icon, const QString& title) override;

 private:
  QWidget* parent_;
  ButtonCaption captions_;
  DetailsCaption details_;
  AttentionRequest attention_;
};

// The text a box shows of a message: of a long text, the whole lines within
// its first 500 characters (else whole words, else those characters) and
// "..." on a line of its own (the box's details hold the whole text); and a
// break opportunity in every long run without blanks, so that the box never
// grows past the screen.
QString ShownMessageText(const QString& text);

// A button's caption in the program's language that keeps the access key of
// Qt's caption `standard` ("&Yes"): `caption` itself when it is `standard`
// without "&" or has an access key of its own, else `caption` followed by
// the key in brackets ("是(&Y)").
QString CaptionWithAccessKey(const QString& caption, const QString& standard);

}  // namespace platform
