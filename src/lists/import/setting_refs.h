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
// and after it, and reads the entry each setting's list shows (the power-on
// channels as "VFO" or a channel of the power-on zone by its place, a
// priority zone that names none as the window's "off", a stored value the
// list does not hold as the list's first entry). A line is given exactly
// when that entry changed: its text, whether it is a record's or the
// window's own word, and in the name-and-frequency mode the channel it
// stands for (another one of the same name has other frequencies). Whether
// the stored value named a record in use, one not in use, or stayed the same
// number does not matter: what the window shows does.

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

// What a setting's window shows: the text of its list's entry, whether that
// entry is the window's own word, and in the name-and-frequency mode the
// frequencies of the channel it stands for (empty for none), which tell two
// channels of one name apart.
struct ShownSetting {
  QString text;
  // The window shows an entry of its own ("VFO", "Current channel", "Off"),
  // which names no record.
  bool own = false;
  // ... and a record of its list bears that entry's text as well: the text
  // alone does not tell that no record is meant.
  bool wordIsName = false;
  QString channel{};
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

// A line for each setting whose window shows `now` otherwise than `before`.
void CompareShownSettings(const ShownSettings& before, const ShownSettings& now,
                          ImportChanges& out);

}  // namespace lists
