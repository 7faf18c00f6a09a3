#pragma once

// Captions of a signalling dialog as a table: each row names a control by
// its object name and the text id of its caption, in section OTHER
// (labelId) or OPTION (optionId). The rules fill a map of control name to
// text from it; the widget applies that map to its controls.

#include <QString>
#include <map>
#include <span>

namespace signalling {

struct CaptionRow {
  const char* control;
  int labelId = 0;
  int optionId = 0;
};

// The texts of the rows, looked up now, into `captions` by control name.
void LookUpCaptions(std::span<const CaptionRow> rows, std::map<QString, QString>& captions);

}  // namespace signalling
