#pragma once

// The locked multi-line box in which the identity window, the model
// information window and the band dialog show a band's range text.

#include <QString>

class QTextEdit;
class QWidget;

namespace radiolink {

// A read-only box tall enough for `lines` lines, its text centred or not.
QTextEdit* NewRangeTextBox(QWidget* parent, int lines, bool centred);
// Shows a range text (lines joined by CR LF) in the box.
void ShowRangeText(QTextEdit* box, const QString& text);

}  // namespace radiolink
