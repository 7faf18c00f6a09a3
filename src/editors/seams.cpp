/*
 * Composes the text that shows a friend found by a search, and keeps the one table through which
 * callers reach the edition's version of it.
 */
#include "editors/seams.h"

#include "model/lang_text.h"

namespace editors {

QString FriendResultLines(const datafile::FriendEntry& found, int callSignLabelId,
                          bool lineEndAfterLast) {
  const QString lineEnd = QStringLiteral("\r\n");
  // The stored index counts from 0 and the shown position from 1, so index 0 prints as 1.
  return model::LangText(10500) + u':' + QString::number(int64_t{found.index} + 1) + lineEnd +
         model::LangText(10501) + u':' + QString::number(found.id) + lineEnd +
         model::LangText(10503) + u':' + found.name + lineEnd + model::LangText(callSignLabelId) +
         u':' + found.callSign + (lineEndAfterLast ? lineEnd : QString());
}

QString FriendResultTextEditionA(const datafile::FriendEntry& found) {
  return FriendResultLines(found, 10506, false);
}

EditorSeams EditionAEditorSeams() { return {&FriendResultTextEditionA}; }

EditorSeams& Seams() {
  static EditorSeams seams = EditionAEditorSeams();
  return seams;
}

}  // namespace editors
