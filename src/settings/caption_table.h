#pragma once

// The captions a settings dialog sets when it opens: each names a control of
// the form by its object name and the id of its text (section OTHER). The
// form's own name stands for its window title. A dialog's rules give the
// table; its widget class looks each control up and sets its text.

#include <QString>
#include <vector>

namespace settings {

struct CaptionId {
  const char* control;
  int labelId;
};

using CaptionTable = std::vector<CaptionId>;

}  // namespace settings
