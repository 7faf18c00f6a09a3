#pragma once

// The settings that name a record of a list, as one table. Each entry says
// what the setting names (its field), how an import's merge keeps it on its
// record (captured by name before a list is committed, found again after,
// with its fallback), and where its settings window shows it. The merge
// (setting_merge.cpp, run around the commits by merge_run.cpp) and the closing
// message's comparison read the table and nothing else: a setting added here
// is captured, resolved and compared.
//
// The comparison words a setting as its window shows it: it opens the
// general, alarm and APRS windows' models without a widget before the merge
// and after it, and reads the text each setting's list shows (the power-on
// channels as "VFO" or a channel of the power-on zone by its place, a
// priority zone that names none as the window's "off"). A line is given
// exactly when that text changed; in the name-and-frequency mode also when
// the text stayed but the channel shown is another one of the same name
// (other frequencies). A setting that named no record before the run (by its
// stored value) lost none and gets no line.

#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "lists/import/import_message.h"
#include "model/record_parts.h"

namespace model {
struct DataSet;
}
namespace settings {
struct SettingField;
}

namespace lists {

// What a setting names.
enum class SettingNames : uint8_t { Zone, Channel, Code, FmChannel };

// How the merge keeps a setting on its record.
enum class SettingResolve : uint8_t {
  ZoneOrFirst,       // a zone index, found again by name; not found: zone 0
  ZoneNumberOrNone,  // a zone number (0 none), found again by name; not found: 0
  AnalogueChannel,   // a channel index, found again by its reference; not
  DigitalChannel,    //   found: the first channel of the kind (digital: odd Type)
  ReportChannel,     // 0 the current channel, else a memory channel's number;
                     //   not found: the first channel, none in use: 0
  Stays,             // kept as stored (a position, a code or FM channel number)
};

// The window a setting is shown in.
enum class SettingWindow : uint8_t {
  General,       // the general settings: the setting stored in `generalField`
  Alarm,         // the alarm window: list `list` of its analogue row (Combo1)
  AlarmDigital,  // the alarm window: list `list` of its digital row (Combo2)
  Aprs,          // the APRS window: list `list`
};

struct SettingRef {
  // The closing message's words: the window's tree caption (a text id) and
  // the field, as the caption tables name it.
  int windowTextId;
  model::RecordPart part;
  const char* field;
  SettingNames names;
  // The stored value, and how the merge keeps it on its record.
  int32_t (*Get)(const model::DataSet&);
  void (*Set)(model::DataSet&, int32_t);
  SettingResolve resolve;
  // Where the window shows it.
  SettingWindow window;
  const settings::SettingField* generalField = nullptr;
  int list = -1;
};

// The settings that name records, in the order of the closing message.
std::span<const SettingRef> SettingRefs();

// --- The comparison -------------------------------------------------------

// What a setting's window shows: the text of its list, and in the
// name-and-frequency mode the frequencies of the channel shown (empty for
// none), which tell two channels of one name apart.
struct ShownSetting {
  QString text;
  QString channel;
  // Whether the setting names a record (by its stored value).
  bool record = false;
  // The window shows an entry of its own ("VFO", "Current channel") whose
  // text a record of its list bears as well: the text alone does not tell
  // that no record is meant.
  bool wordIsName = false;
  // The frequencies after the channel editor's band rule: a channel whose
  // frequencies the import brought into the band is the same channel.
  QString channelInBand{};
};
using ShownSettings = std::vector<ShownSetting>;

// The general, alarm and APRS windows' rules, made once for a run; Show opens
// them on the working set as it is now and reads every setting of
// SettingRefs() as its window shows it.
class SettingWindows {
 public:
  SettingWindows();
  ~SettingWindows();
  SettingWindows(const SettingWindows&) = delete;
  SettingWindows& operator=(const SettingWindows&) = delete;
  ShownSettings Show();
  // The windows themselves (setting_refs.cpp).
  class Open;

 private:
  std::unique_ptr<Open> windows_;
};

// A line for each setting whose window shows `now` otherwise than `before`,
// or that named a record before and names none now.
void CompareShownSettings(const ShownSettings& before, const ShownSettings& now,
                          ImportChanges& out);

}  // namespace lists
