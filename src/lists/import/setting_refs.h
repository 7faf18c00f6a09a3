#pragma once

// The settings that name a record of a list (the alarm channels, the memory
// and priority zones, the power-on zones and channels, the APRS report
// channels, the FM memory channel, the alarm's code): an import captures the
// name of each one's record before its merge and compares it after, so that
// the closing message names every setting that now names another record, or
// none. The fallbacks that move them are the merge's; this only tells.

#include <QString>
#include <span>
#include <vector>

#include "lists/import/import_message.h"
#include "model/record_parts.h"

namespace lists {

struct SettingRef {
  // The settings window the setting is shown in (a text of section OTHER).
  int windowTextId;
  // The field, as the caption tables name it.
  model::RecordPart part;
  const char* field;
  // The name of the record the working set's setting names now; the text of
  // "none" when it names none.
  QString (*NameNow)();
  // For a setting whose record is told by its place rather than its name
  // (an FM channel is shown by its frequency, which a file may change): the
  // record's index, -1 for none. Null: the name tells the record.
  int64_t (*RecordNow)() = nullptr;
};

// The settings of the program in force that name records.
std::span<const SettingRef> SettingRefs();

// Each setting's record, in the order of SettingRefs(): its name, and its
// index where the setting's record is told by its place.
struct SettingName {
  QString name;
  int64_t record = -1;
};
using SettingNames = std::vector<SettingName>;
SettingNames CaptureSettingNames();
// Each setting that named a record and whose record's name is no longer
// `before`'s (another record, or none), into `out`.
void CompareSettingNames(const SettingNames& before, ImportChanges& out);

}  // namespace lists
