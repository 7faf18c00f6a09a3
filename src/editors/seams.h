#pragma once

// Procedures of the record editors that edition B replaces. Callers use this
// table; it holds edition A's procedures until editionb::Install() repoints it.

#include <QString>

#include "datafile/friend_marks.h"

namespace editors {

struct EditorSeams {
  // The result box of the friends list's search for a found entry: four
  // lines, position, DMR ID, name and call sign, each "label:value".
  QString (*FriendResultText)(const datafile::FriendEntry& found);
};
EditorSeams& Seams();
EditorSeams EditionAEditorSeams();

// The four lines with CR LF between them and, when `lineEndAfterLast`, after
// the last; the call sign is labelled with text `callSignLabelId`.
QString FriendResultLines(const datafile::FriendEntry& found, int callSignLabelId,
                          bool lineEndAfterLast);
// Edition A's result: no line end after the last line; the call sign's label
// is text 10506.
QString FriendResultTextEditionA(const datafile::FriendEntry& found);

}  // namespace editors
