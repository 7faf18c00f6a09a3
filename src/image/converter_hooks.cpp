/*
 * Keeps one process-wide hook table, and each TraceLog asks once, when built, whether the log is
 * wired and recording.
 */
#include "image/converter_hooks.h"

namespace image {

ConverterHooks& ConverterHooksTable() {
  static ConverterHooks hooks{nullptr, nullptr, nullptr};
  return hooks;
}

TraceLog::TraceLog() {
  const ConverterHooks& h = ConverterHooksTable();
  on_ = h.LogEnabled && h.AddLogText && h.LogEnabled();
}

void TraceLog::Line(const QString& text) const {
  if (on_) ConverterHooksTable().AddLogText(text);
}

}  // namespace image
