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

// What a setting names: the record's name as its list shows it, and what
// tells records of one name apart where the program does so (a channel's
// frequencies in the name-and-frequency mode, with its place); empty where
// nothing does. A record of the same name at another place with other
// frequencies is another record; the same place with frequencies the import
// brought into the band is the same one.
struct SettingTarget {
  QString name;
  QString detail;
  int64_t index = -1;  // the record's place, where `detail` is given
};

struct SettingRef {
  // The settings window the setting is shown in (a text of section OTHER).
  int windowTextId;
  // The field, as the caption tables name it.
  model::RecordPart part;
  const char* field;
  // The name of the record the working set's setting names now; the text of
  // "none" when it names none.
  SettingTarget (*NameNow)();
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
  SettingTarget target;
  int64_t record = -1;
};
using SettingNames = std::vector<SettingName>;
SettingNames CaptureSettingNames();
// Each setting that named a record and whose record's name is no longer
// `before`'s (another record, or none), into `out`.
void CompareSettingNames(const SettingNames& before, ImportChanges& out);

}  // namespace lists
