#pragma once

// The list-import check of the settings that name a record: what the
// settings windows show of them before and after a run, against the run's
// setting lines. The general and APRS settings are read from those windows'
// models opened without a widget; the alarm window's lists by this check's
// own rules of what each lists and which entry it shows.

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace model {
struct DataSet;
}

namespace fuzz {

// One setting as its window shows it: the list's text and, for a channel in
// the name-and-frequency mode, the channel's frequencies.
// Whether the setting's stored value names a record in use goes beside.
struct WindowShows {
  QString text;
  QString channel;
  bool record = false;
  // Another entry of the setting's list reads as `text`: where the setting
  // names no record, its line says that no record is meant.
  bool textTwice = false;
  bool Same(const WindowShows& other) const {
    return text == other.text && channel == other.channel;
  }
};

// Every setting whose list is made of records (zones, priority zones, FM
// channels, a power-on zone's channels, the alarm's channels and code, the
// APRS report channels), as the windows show `data`.
std::vector<WindowShows> ShownBySettingsWindows(const model::DataSet& data);

// Every setting that names a record and whose window showed what `was` held
// (the window's OK stored the same value) shows what `is` holds: no run
// leaves a setting at a value its window cannot show. And each setting that
// named a record in `was` and whose window shows `is` otherwise, or that names
// none in `is`, has a line "...: "before" is now "after"" among `listLines`
// (followed by the words that the window's own entry names no record where
// another entry of its list reads the same), and no other line says a setting
// changed. Empty when so; else what is wrong. `was` lives as long as the
// process and does not change (new data): what the windows show of it in each
// name mode is found once. The working set is left as the windows' OKs,
// opened on `is` or `was`, leave it.
std::string SettingLinesMatchTheWindows(const model::DataSet& was, const model::DataSet& is,
                                        const QStringList& listLines);

}  // namespace fuzz
