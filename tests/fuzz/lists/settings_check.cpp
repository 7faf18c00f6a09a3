#include "fuzz/lists/settings_check.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/common/shown_bytes.h"
#include "fuzz/lists/settings_windows.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/list_options.h"

namespace fuzz {

namespace {

using settingsrules::Fallback;
using settingsrules::ListForm;
using settingsrules::SettingRow;
using settingsrules::Shown;

// A window's text in quotes for a message, its bytes escaped as every check
// shows them.
std::string Quoted(const QString& text) { return QuotedBytes(text.toUtf8()); }

bool NamesChannels(ListForm form) {
  return form == ListForm::AlarmChannels || form == ListForm::ReportChannels ||
         form == ListForm::PowerOnChannels;
}

// The rules by which an import keeps a setting on its record, in the run's
// name mode and edition; `kind` the list the run imported.
struct Rules {
  bool sameName = false;
  bool brenlow = false;
  int kind = -1;
};

// The lists whose import finds the settings' records again by name; another
// run leaves every record where it was, or frees it (a zone whose channels
// are gone).
constexpr int kChannelList = 0;
constexpr int kZoneList = 2;

// A zone in use by its index: the bytes of its name; none for another index.
std::optional<QByteArray> ZoneName(const model::DataSet& d, int32_t zone) {
  if (zone < 0 || zone >= settingsrules::kZones || d.Zones[static_cast<size_t>(zone)].Valid <= 0)
    return std::nullopt;
  return settingsrules::CleanedBytes(d.Zones[static_cast<size_t>(zone)].ZoneName);
}

// The zones in use a captured name finds: those of the same bytes; edition A
// finds none for an empty name, Brenlow the zones whose name is blank.
std::vector<int32_t> ZonesNamed(const model::DataSet& d, const QByteArray& name, const Rules& r) {
  std::vector<int32_t> found;
  if (name.isEmpty() && !r.brenlow) return found;
  for (int32_t z = 0; z < settingsrules::kZones; ++z)
    if (ZoneName(d, z) == name) found.push_back(z);
  return found;
}

int32_t FirstZone(const model::DataSet& d) {
  for (int32_t z = 0; z < settingsrules::kZones; ++z)
    if (ZoneName(d, z)) return z;
  return 0;
}

// A channel as a setting follows it: by its name; in the name-and-frequency
// mode also by its receive and transmit frequencies, and in edition A by its
// time slot and colour code.
struct ChannelKey {
  QByteArray name;
  int64_t rx = 0;
  int64_t tx = 0;
  int16_t slot = 0;
  int16_t cc = 0;
};

ChannelKey KeyOf(const model::DataSet& d, int32_t c) {
  const model::CHData& ch = d.Channels[static_cast<size_t>(c)];
  return {settingsrules::CleanedBytes(ch.Name), settingsrules::RxUnits(d, c),
          settingsrules::TxUnits(d, c), ch.Slot, ch.CC};
}

bool Matches(const model::DataSet& d, int32_t c, const ChannelKey& key, const Rules& r) {
  const ChannelKey k = KeyOf(d, c);
  if (k.name != key.name) return false;
  if (!r.sameName) return true;
  if (k.rx != key.rx || k.tx != key.tx) return false;
  return r.brenlow || (k.slot == key.slot && k.cc == key.cc);
}

// The channels a setting's window lists: the alarm windows the memory
// channels of their type, the report channels the digital ones, the VFOs
// included.
bool Listed(const SettingRow& row, const model::DataSet& d, int32_t c) {
  const bool report = row.form == ListForm::ReportChannels;
  if (c < 0 || c >= (report ? settingsrules::kChannels : settingsrules::kMemoryChannels))
    return false;
  const model::CHData& ch = d.Channels[static_cast<size_t>(c)];
  return ch.Valid > 0 && (ch.Type & 1) == (report || row.digital ? 1 : 0);
}

// What an import may leave a setting on: `values`, none when the setting is
// not judged; `why` says which rule gave them.
struct Allowed {
  std::vector<int32_t> values;
  std::string why;
};

// The first of `found` and, where it is among them, the record the setting
// named before, which a run that did not take its list in leaves as it was.
Allowed FoundAgain(const std::vector<int32_t>& found, int32_t before, int32_t offset,
                   const std::string& named) {
  Allowed allowed{{found.front() + offset}, named + ", which the imported data hold"};
  if (before != found.front() && std::count(found.begin(), found.end(), before))
    allowed.values.push_back(before + offset);
  return allowed;
}

// The value `row` may hold in `is`, when its window showed what `was` held.
Allowed AllowedAfter(const SettingRow& row, const model::DataSet& was, const model::DataSet& is,
                     const Shown& before, const Rules& r) {
  const int32_t stored = row.stored(was);
  switch (row.form) {
    case ListForm::ZoneNames:
    case ListForm::PriorityZones: {
      const bool priority = row.form == ListForm::PriorityZones;
      // "Off" names no zone, and stays so.
      if (priority && stored == 0) return {{0}, "\"Off\" stays"};
      const std::optional<QByteArray> name = ZoneName(was, priority ? stored - 1 : stored);
      // No zone in use: the window listed none to show.
      if (!name) return {};
      const std::string named = "its zone " + QuotedBytes(*name);
      const int32_t zone = priority ? stored - 1 : stored;
      const std::vector<int32_t> found = r.kind == kZoneList          ? ZonesNamed(is, *name, r)
                                         : ZoneName(is, zone) == name ? std::vector<int32_t>{zone}
                                                                      : std::vector<int32_t>{};
      if (!found.empty()) return FoundAgain(found, zone, priority, named);
      if (row.fallback == Fallback::NoZone) return {{0}, named + " is gone: none, \"Off\""};
      return {{FirstZone(is)}, named + " is gone: the first zone in use"};
    }
    case ListForm::FmChannels: {
      // No FM channel in use: the window listed none to show.
      if (!before.entry()) return {};
      const std::string named = "its FM channel " + std::to_string(stored + 1);
      if (settingsrules::FmInUse(is, stored)) return {{stored}, named + ", still in use"};
      for (int32_t f = 0; f < settingsrules::kFmMemoryChannels; ++f)
        if (settingsrules::FmInUse(is, f)) return {{f}, named + " is gone: the first in use"};
      return {{0}, named + " is gone, and no FM channel is in use: 0"};
    }
    case ListForm::PowerOnChannels: {
      if (stored == 0) return {{0}, "\"VFO\" stays"};
      const Shown after = settingsrules::ShowsOf(row, is, r.brenlow);
      if (stored < static_cast<int32_t>(after.list.size()))
        return {{stored}, "its place, which its zone's list still has"};
      return {{0}, "its place, which its zone's list no longer has: \"VFO\""};
    }
    case ListForm::AlarmChannels:
    case ListForm::ReportChannels: {
      const bool report = row.form == ListForm::ReportChannels;
      if (report && stored == 0) return {{0}, "the current channel stays"};
      const int32_t channel = report ? stored - 1 : stored;
      // An empty list shows nothing: the stored 0 names no channel it listed.
      if (!before.entry()) return {};
      const std::string named =
          "its channel " + std::to_string(channel + 1) + " " + Quoted(before.text()) +
          (r.sameName ? " (" + settingsrules::Frequencies(was, channel).toStdString() + ")" : "");
      // A VFO is a place, as the current channel is: the report channel stays
      // on it while the window lists it.
      if (channel >= settingsrules::kMemoryChannels) {
        if (Listed(row, is, channel)) return {{stored}, "its VFO, which the window still lists"};
        return {{0}, "its VFO, which the window no longer lists: the current channel"};
      }
      const ChannelKey key = KeyOf(was, channel);
      std::vector<int32_t> found;
      for (int32_t c = 0; c < settingsrules::kChannels; ++c)
        if ((r.kind == kChannelList || c == channel) && Listed(row, is, c) &&
            Matches(is, c, key, r))
          found.push_back(c);
      if (!found.empty()) return FoundAgain(found, channel, report ? 1 : 0, named);
      if (report) return {{0}, named + " is gone from the window's list: the current channel"};
      const Shown after = settingsrules::ShowsOf(row, is, r.brenlow);
      return {{after.list.empty() ? 0 : after.list.front().record},
              named + " is gone from the window's list: the window's first entry"};
    }
    case ListForm::AlarmCodes: {
      if (!before.entry()) return {};
      const std::string named = "its code " + std::to_string(stored + 1);
      const Shown after = settingsrules::ShowsOf(row, is, r.brenlow);
      for (const settingsrules::Entry& e : after.list)
        if (e.record == stored) return {{stored}, named + ", still in use"};
      return {{after.list.empty() ? 0 : after.list.front().record},
              named + " is gone: the window's first entry"};
    }
  }
  return {};
}

// The words a line gives for what a window shows: "None" for nothing; the
// channel's frequencies after its name where `withChannel`.
QString Words(const Shown& shown, const model::DataSet& d, bool withChannel) {
  if (shown.text().isEmpty()) return model::LangText(20089);
  const QString frequencies =
      withChannel ? settingsrules::Frequencies(d, shown.channel()) : QString();
  return frequencies.isEmpty() ? shown.text()
                               : shown.text() + QStringLiteral(" (") + frequencies + u')';
}

// The line a setting whose window shows `now` in place of `before` is owed;
// none where the window shows the same entry.
std::optional<QString> LineOwed(const SettingRow& row, const Shown& before, const Shown& now,
                                const model::DataSet& was, const model::DataSet& is,
                                const Rules& r) {
  const bool sameText = before.text() == now.text();
  const bool channels = r.sameName && NamesChannels(row.form);
  if (sameText && before.own() == now.own() &&
      (!channels || settingsrules::Frequencies(was, before.channel()) ==
                        settingsrules::Frequencies(is, now.channel())))
    return std::nullopt;
  // The side that shows the window's own word is said to name no record
  // where a record's entry reads the same: in its list, or on the other side.
  const bool ownTurned = sameText && before.own() != now.own();
  const bool noRecordNow = now.wordIsName() || (ownTurned && now.own());
  const bool noRecordBefore = before.wordIsName() || (ownTurned && before.own());
  // Two channels of one name are told apart by their frequencies.
  const bool withChannel = channels && sameText;
  return model::LangText(noRecordNow      ? 98948
                         : noRecordBefore ? 98943
                                          : 98926)
      .arg(settingsrules::WindowCaption(row.window), settingsrules::FieldCaption(row, r.brenlow),
           Words(before, was, withChannel), Words(now, is, withChannel));
}

}  // namespace

std::string SettingLinesMatchTheWindows(const model::DataSet& was, const model::DataSet& is,
                                        const QStringList& listLines, bool brenlow, int kind) {
  const Rules r{model::ListOpts().SameName != 0, brenlow, kind};
  QStringList owed;
  for (const SettingRow& row : settingsrules::SettingRows()) {
    const Shown before = settingsrules::ShowsOf(row, was, brenlow);
    const Shown now = settingsrules::ShowsOf(row, is, brenlow);
    // A setting whose window showed another value than it held (a record not
    // in use, one of a kind its list leaves out, a place beyond its list) is
    // held as the user's data gave it, which the window's OK would replace by
    // what it shows: the run owes it no value, and its lines below judge
    // what the window shows of it.
    if (before.stores == row.stored(was)) {
      const Allowed allowed = AllowedAfter(row, was, is, before, r);
      const int32_t value = row.stored(is);
      if (!allowed.values.empty() &&
          std::find(allowed.values.begin(), allowed.values.end(), value) == allowed.values.end()) {
        std::string values;
        for (const int32_t v : allowed.values)
          values += (values.empty() ? "" : " or ") + std::to_string(v);
        return std::string(row.name) + " (" + row.field + ") held " +
               std::to_string(row.stored(was)) + " and holds " + std::to_string(value) +
               " after the import, where the rule gives " + values + ": " + allowed.why;
      }
    }
    if (const std::optional<QString> line = LineOwed(row, before, now, was, is, r)) owed << *line;
  }
  // The setting lines are those that begin with a settings window's caption.
  QStringList given;
  for (const QString& line : listLines)
    for (const auto window : {settingsrules::Window::General, settingsrules::Window::Alarm,
                              settingsrules::Window::Aprs})
      if (line.startsWith(settingsrules::WindowCaption(window) + u',')) given << line;
  QStringList unsaid = owed;
  QStringList unowed;
  for (const QString& line : given)
    if (!unsaid.removeOne(line)) unowed << line;
  if (!unsaid.isEmpty())
    return "a setting whose window shows another entry after the import has no line " +
           Quoted(unsaid.front()) + "; the setting lines: " + Quoted(given.join(u'|'));
  if (!unowed.isEmpty())
    return "a line says a setting changed whose window shows the same, or words it otherwise: " +
           Quoted(unowed.front()) + "; the lines owed: " + Quoted(owed.join(u'|'));
  return {};
}

}  // namespace fuzz
