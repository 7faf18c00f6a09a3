#pragma once

// The list-import check's own model of the settings windows that show a
// setting naming a record (the general settings, the alarm window, the APRS
// window), in both editions: what each setting's list holds (which records,
// in which order, and the window's own words "Off", "VFO" and "Current
// channel"), which entry it shows for a stored value, and what its OK
// stores; and, for each setting, the rule by which an import keeps it on its
// record and the value it falls back to when the record is gone. Written
// from the windows' rules, never from the program's windows, fillers or
// lookups: it reads nothing but the data set, the language files and the
// code page.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace model {
struct DataSet;
}

namespace fuzz::settingsrules {

// The settings windows, by the caption (a text id) their tree node bears.
enum class Window : uint8_t { General, Alarm, Aprs };

// What a setting's list is made of; it decides what the window shows for a
// stored value and what its OK stores.
enum class ListForm : uint8_t {
  // The names of the zones in use, in zone order. Shows the stored zone's
  // name (the first entry of that text), else the first entry; OK stores the
  // first zone in use of the shown name (edition A: no zone for an empty
  // name), else zone 0.
  ZoneNames,
  // "Off" (stores 0), then the numbers of the zones in use. Shows the entry
  // whose text is the stored number, else "Off"; OK stores the shown number.
  PriorityZones,
  // The numbers of the FM channels 1 to 100 in use. Shows the entry whose
  // text is the stored index + 1, else the first entry; OK stores the shown
  // number - 1, and with nothing to show keeps the stored value.
  FmChannels,
  // "VFO" (stores 0), then the channels in use among the members of the
  // first zone in use named as the power-on zone's window shows it. Shows
  // the entry at the stored position, else "VFO"; OK stores the position.
  PowerOnChannels,
  // The memory channels in use of one type (`digital`: the type's lowest bit),
  // sorted by their numbers. Shows the entry of the stored channel's name and
  // number, else the first entry; OK stores the shown number - 1, 0 when the
  // list is empty.
  AlarmChannels,
  // With the alarm's ID type DTMF the numbers of the DTMF codes that hold
  // digits, with 5-tone those of the 5-tone codes in use, else none. Shows
  // the entry of the stored code's number, else the first entry; OK stores
  // the shown number - 1, 0 when the list is empty.
  AlarmCodes,
  // "Current channel" (stores 0), then the digital channels in use, the VFOs
  // included, sorted by their numbers. Shows the entry of the stored
  // channel's name and number, else "Current channel"; OK stores the shown
  // number.
  ReportChannels,
};

// The value an import leaves a setting on when the record it named is gone.
enum class Fallback : uint8_t {
  FirstZone,       // the first zone in use, zone 0 when none is
  NoZone,          // none: 0, which the window shows as "Off"
  FirstFmChannel,  // the first FM channel in use, 0 when none is
  Vfo,             // position 0, "VFO"
  FirstEntry,      // the channel or code of the window's first entry, 0 for none
  CurrentChannel,  // 0, the current channel
};

// One setting that names a record, as its window shows it.
struct SettingRow {
  const char* name;   // as this check names it
  const char* field;  // the record's field
  Window window;
  int groupId;   // the caption of the frame its list stands in; 0 none
  int captionA;  // its label's text, in edition A's window
  int captionB;  // and in Brenlow's
  ListForm form;
  Fallback fallback;
  int32_t (*stored)(const model::DataSet& d);
  bool digital = false;           // AlarmChannels: the digital alarm's list
  const char* zoneRow = nullptr;  // PowerOnChannels: the row of its power-on zone
};

// Every setting that names a record, in both editions.
std::span<const SettingRow> SettingRows();
// The row of that name; the table's rows name each other so, never by place.
const SettingRow& RowNamed(std::string_view name);

// One entry of a setting's list: its text and what it stands for.
struct Entry {
  QString text;
  int32_t data = 0;  // the value the entry carries (a number; 0 for an own word)
  // The window's own word ("Off", "VFO", "Current channel"), which names no
  // record.
  bool own = false;
  // The record the entry was made from (a zone, FM channel, channel or code
  // index); -1 for an own word.
  int32_t record = -1;
};

// What a setting's window shows of a data set and what its OK stores.
struct Shown {
  std::vector<Entry> list;
  int selected = -1;  // -1: nothing
  int32_t stores = 0;
  const Entry* entry() const {
    return selected >= 0 && selected < static_cast<int>(list.size())
               ? &list[static_cast<size_t>(selected)]
               : nullptr;
  }
  QString text() const { return entry() ? entry()->text : QString(); }
  bool own() const { return entry() && entry()->own; }
  // The entry shown is the window's own word and another entry of its list
  // reads the same: its text alone does not tell that no record is meant.
  bool wordIsName() const;
  // The channel the shown entry stands for; -1 for none or another record.
  int32_t channel() const;
};

// What `row`'s window shows of `d` (`brenlow`: in Brenlow's window).
Shown ShowsOf(const SettingRow& row, const model::DataSet& d, bool brenlow);

// The label of `row`'s list as the window words it, under its frame's caption
// where it stands in one.
QString FieldCaption(const SettingRow& row, bool brenlow);
// The caption of a settings window.
QString WindowCaption(Window window);

// A record text as its window shows it: the field's bytes without trailing
// blanks, cut before the first 0 byte, in the code page.
QByteArray CleanedBytes(const char* data, size_t width);
template <size_t N>
QByteArray CleanedBytes(const char (&field)[N]) {
  return CleanedBytes(field, N);
}
// Record bytes as text, in the code page.
QString TextOfBytes(const QByteArray& bytes);

// Whether FM channel `index` (0 to 99) is in use.
bool FmInUse(const model::DataSet& d, int32_t index);

// A channel's receive and transmit frequencies in 10 Hz units, the transmit
// one by the channel's offset direction.
int64_t RxUnits(const model::DataSet& d, int32_t channel);
int64_t TxUnits(const model::DataSet& d, int32_t channel);
// A channel's frequencies as the lines tell channels of one name apart: the
// receive one in MHz to five places, "/" and the transmit one where it
// differs; empty for no channel in use.
QString Frequencies(const model::DataSet& d, int32_t channel);

// The sizes of the tables the windows read.
inline constexpr int32_t kMemoryChannels = 4000;
inline constexpr int32_t kChannels = 4002;  // the two VFOs last
inline constexpr int32_t kZones = 250;
inline constexpr int32_t kZoneMembers = 250;
inline constexpr int32_t kFmMemoryChannels = 100;
inline constexpr int32_t kDtmfCodes = 16;
inline constexpr int32_t kFiveToneCodes = 100;

}  // namespace fuzz::settingsrules
