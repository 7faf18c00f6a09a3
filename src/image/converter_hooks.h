#pragma once

// What the converters hand to the link above them: the trace lines of the
// communication log and the channel texts of the factory export. The link
// points these hooks at its procedures when it is set up; until then the
// converters trace nothing and collect no channel texts.

#include <QString>

namespace model {
struct CHData;
}

namespace image {

struct ConverterHooks {
  // Whether the communication log records; trace lines are built only then.
  bool (*LogEnabled)();
  // Appends one line to the communication log.
  void (*AddLogText)(const QString& text);
  // Takes the summary texts of a channel in use whose blocks the channel
  // converter has just marked. False when there is no room left; the channel
  // converter then fails.
  bool (*AddEpmChannelTexts)(const model::CHData& channel);
};

// The hooks in force; every entry may be nullptr (nothing to do).
ConverterHooks& ConverterHooksTable();

// A converter's view of the log: on only while a log is wired and recording.
class TraceLog {
 public:
  TraceLog();
  bool On() const { return on_; }
  void Line(const QString& text) const;

 private:
  bool on_ = false;
};

}  // namespace image
