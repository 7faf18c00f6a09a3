/*
 * Builds a read-only box whose height and least width are worked out beforehand from its font, and
 * fills it with plain text later.
 */
#include "link/ui/range_text_box.h"

#include <QTextEdit>
#include <QTextOption>
#include <algorithm>

#include "model/band.h"

namespace radiolink {

QTextEdit* NewRangeTextBox(QWidget* parent, int lines, bool centred) {
  auto* box = new QTextEdit(parent);
  box->setReadOnly(true);
  box->setAcceptRichText(false);
  box->setLineWrapMode(QTextEdit::NoWrap);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Set on the document, the alignment also holds for text that ShowRangeText puts in later.
  QTextOption option = box->document()->defaultTextOption();
  option.setAlignment(centred ? Qt::AlignHCenter : Qt::AlignLeft);
  box->document()->setDefaultTextOption(option);
  const int margins =
      static_cast<int>(2 * box->document()->documentMargin()) + 2 * box->frameWidth();
  // With the vertical scroll bar off, the height itself must hold the lines: 3 lines of 15 pixels
  // and margins of 10 give 57.
  box->setFixedHeight(lines * box->fontMetrics().lineSpacing() + margins + 2);
  // Wide enough for the range lines of every band.
  int widest = 0;
  for (int16_t code = 0; code < model::kBandCodeCount; ++code)
    for (const QString& line : model::BandRangeText(code).split(QStringLiteral("\r\n")))
      widest = std::max(widest, box->fontMetrics().horizontalAdvance(line));
  box->setMinimumWidth(widest + margins + box->fontMetrics().averageCharWidth() * 2);
  return box;
}

void ShowRangeText(QTextEdit* box, const QString& text) {
  // A null box is ignored.
  if (!box) return;
  QString plain = text;
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  box->setPlainText(plain);
}

}  // namespace radiolink
