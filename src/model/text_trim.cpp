/*
 * Cleans up text by finding the last non-blank first and cutting at the first 0 character
 * afterwards. That order matters: "AB", a blank, a 0 and more blanks gives "AB" with its blank
 * kept.
 */
#include "model/text_trim.h"

namespace model {

namespace {

QString CutAtNull(const QString& text) {
  const qsizetype zero = text.indexOf(QChar(0));
  return zero < 0 ? text : text.left(zero);
}

qsizetype EndWithoutBlanks(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text[end - 1] == u' ') --end;
  return end;
}

}  // namespace

QString TrimAtNull(const QString& text) {
  qsizetype begin = 0;
  const qsizetype end = EndWithoutBlanks(text);
  while (begin < end && text[begin] == u' ') ++begin;
  return CutAtNull(text.mid(begin, end - begin));
}

QString RTrimAtNull(const QString& text) { return CutAtNull(text.left(EndWithoutBlanks(text))); }

}  // namespace model
