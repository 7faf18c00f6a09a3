#include "lists/import/setting_refs.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "lists/merge/channel_finders.h"
#include "model/combo_list.h"
#include "model/data_set.h"
#include "model/list_kind.h"
#include "model/list_options.h"
#include "model/lookups.h"
#include "model/settings_records.h"
#include "platform/codec.h"
#include "platform/numbers.h"
#include "settings/alert_editor.h"
#include "settings/aprs_editor.h"
#include "settings/option_catalogue.h"
#include "settings/options_editor.h"

namespace lists {

namespace {

// The tree captions of the settings windows.
constexpr int kGeneralSettings = 12021;
constexpr int kAlarmSettings = 12026;
constexpr int kAprsSettings = 12030;

using Names = SettingNames;
using Resolve = SettingResolve;
using Window = SettingWindow;
using settings::AlertEditor;
using settings::AprsEditor;

// A field of the general settings window: its record and offset.
template <settings::SettingRecord Record, uint16_t Offset>
constexpr settings::SettingField kGeneralField{Record, Offset, 0, -1};
#define OPTION(member)                            \
  &kGeneralField<settings::SettingRecord::Option, \
                 static_cast<uint16_t>(offsetof(model::OptionData, member))>
#define POWER_ON(member)                           \
  &kGeneralField<settings::SettingRecord::PowerOn, \
                 static_cast<uint16_t>(offsetof(model::PowerOnChannel, member))>
// The stored value of a field, read and written.
#define VALUE(path, type)                                    \
  [](const model::DataSet& d) -> int32_t { return d.path; }, \
      [](model::DataSet& d, int32_t v) { d.path = static_cast<type>(v); }

// The APRS window's eight report channels, DigiUpChan0 to 7, in its order.
#define REPORT_CHANNEL(n)                                                             \
  {                                                                                   \
    kAprsSettings, model::kPartAprs, "DigiUpChan" #n, Names::Channel,                 \
        VALUE(APRS.DigiUpChan##n, int16_t), Resolve::ReportChannel, Window::Aprs, {}, \
        AprsEditor::kFirstReportChannel + n                                           \
  }

// One row per setting: the message's words, what it names, its stored value
// and how the merge keeps it, and where its window shows it.
const SettingRef kRefs[] = {
    {kGeneralSettings, model::kPartOptions, "Work_Zone1", Names::Zone,
     VALUE(Header.Option.Work_Zone1, int16_t), Resolve::ZoneOrFirst, Window::General,
     OPTION(Work_Zone1)},
    {kGeneralSettings, model::kPartOptions, "Work_Zone2", Names::Zone,
     VALUE(Header.Option.Work_Zone2, int16_t), Resolve::ZoneOrFirst, Window::General,
     OPTION(Work_Zone2)},
    {kGeneralSettings, model::kPartOptions, "PriZoneA", Names::Zone,
     VALUE(Header.Option.PriZoneA, uint8_t), Resolve::ZoneNumberOrNone, Window::General,
     OPTION(PriZoneA)},
    {kGeneralSettings, model::kPartOptions, "PriZoneB", Names::Zone,
     VALUE(Header.Option.PriZoneB, uint8_t), Resolve::ZoneNumberOrNone, Window::General,
     OPTION(PriZoneB)},
    // The power-on channels are places among the power-on zone's channels
    // (0 "VFO"): a change of the channel list leaves them where they are.
    {kGeneralSettings, model::kPartOptions, "StartZone1", Names::Zone,
     VALUE(PowerOn.StartZone1, uint8_t), Resolve::ZoneOrFirst, Window::General,
     POWER_ON(StartZone1)},
    {kGeneralSettings, model::kPartOptions, "StartCurChan1", Names::Channel,
     VALUE(PowerOn.StartCurChan1, uint8_t), Resolve::Stays, Window::General,
     POWER_ON(StartCurChan1)},
    {kGeneralSettings, model::kPartOptions, "StartZone2", Names::Zone,
     VALUE(PowerOn.StartZone2, uint8_t), Resolve::ZoneOrFirst, Window::General,
     POWER_ON(StartZone2)},
    {kGeneralSettings, model::kPartOptions, "StartCurChan2", Names::Channel,
     VALUE(PowerOn.StartCurChan2, uint8_t), Resolve::Stays, Window::General,
     POWER_ON(StartCurChan2)},
    {kGeneralSettings, model::kPartOptions, "Work_FMCH", Names::FmChannel,
     VALUE(Header.Option.Work_FMCH, int16_t), Resolve::Stays, Window::General, OPTION(Work_FMCH)},
    {kAlarmSettings,
     model::kPartAlarm,
     "AnaChan",
     Names::Channel,
     VALUE(Header.Alert.AnaChan, int16_t),
     Resolve::AnalogueChannel,
     Window::Alarm,
     {},
     AlertEditor::kAnaChan},
    {kAlarmSettings,
     model::kPartAlarm,
     "Tone_ID",
     Names::Code,
     VALUE(Header.Alert.Tone_ID, int16_t),
     Resolve::Stays,
     Window::Alarm,
     {},
     AlertEditor::kToneId},
    {kAlarmSettings,
     model::kPartAlarm,
     "DigiChan",
     Names::Channel,
     VALUE(Header.Alert.DigiChan, int16_t),
     Resolve::DigitalChannel,
     Window::AlarmDigital,
     {},
     AlertEditor::kDigiChan},
    REPORT_CHANNEL(0),
    REPORT_CHANNEL(1),
    REPORT_CHANNEL(2),
    REPORT_CHANNEL(3),
    REPORT_CHANNEL(4),
    REPORT_CHANNEL(5),
    REPORT_CHANNEL(6),
    REPORT_CHANNEL(7),
};

#undef OPTION
#undef POWER_ON
#undef REPORT_CHANNEL
#undef VALUE

}  // namespace

// The settings windows opened without a widget on the working set.
class SettingWindows::Open {
 public:
  void Reopen() {
    general_.Open();
    alarm_.Open();
    aprs_.Open();
  }

  // The list that shows a setting.
  const model::ComboBoxState* List(const SettingRef& ref) const {
    switch (ref.window) {
      case Window::General: {
        const settings::OptionCatalogue& catalogue = general_.Catalogue();
        for (int n = 0; n < catalogue.Count(); ++n) {
          const settings::SettingField& f = catalogue.settings[static_cast<size_t>(n)].field;
          if (ref.generalField && f.record == ref.generalField->record &&
              f.offset == ref.generalField->offset)
            return &general_.Setting(n).list;
        }
        return nullptr;
      }
      case Window::Alarm:
        return &alarm_.Combo1(ref.list).list;
      case Window::AlarmDigital:
        return &alarm_.Combo2(ref.list).list;
      case Window::Aprs:
        return nullptr;
    }
    return nullptr;
  }

  // The list that shows a setting and the position of the entry it shows;
  // -1 when it shows none.
  struct Entry {
    const model::ComboBoxState* list = nullptr;
    int selected = -1;
    const model::ComboEntry* Shown() const {
      return list && selected >= 0 && selected < static_cast<int>(list->entries.size())
                 ? &list->entries[static_cast<size_t>(selected)]
                 : nullptr;
    }
  };
  Entry Shown(const SettingRef& ref) const {
    if (ref.window == Window::Aprs) return {&aprs_.List(ref.list), aprs_.Selected(ref.list)};
    const model::ComboBoxState* list = List(ref);
    return {list, list ? list->selected : -1};
  }

  QString Text(const SettingRef& ref) const {
    const model::ComboEntry* shown = Shown(ref).Shown();
    return shown ? shown->text : QString();
  }

  // Whether the window shows an entry of its own, which names no record:
  // the report channels' "Current channel", the power-on channels' "VFO" and
  // the priority zones' "Off" hold 0 where the entries of records hold their
  // number. The other lists have no entry of their own.
  bool OwnEntry(const SettingRef& ref) const {
    const bool ownWords =
        ref.window == Window::Aprs ||
        (ref.window == Window::General &&
         (ref.names == Names::Channel || ref.resolve == Resolve::ZoneNumberOrNone));
    const model::ComboEntry* shown = Shown(ref).Shown();
    return ownWords && shown && shown->value == 0;
  }

  // Whether another entry of the setting's list reads as `text`.
  bool TextTwice(const SettingRef& ref, const QString& text) const {
    const model::ComboBoxState* list = Shown(ref).list;
    if (!list || text.isEmpty()) return false;
    return std::count_if(list->entries.begin(), list->entries.end(),
                         [&](const model::ComboEntry& e) { return e.text == text; }) > 1;
  }

  // The channel the window's entry stands for, whose frequencies tell it
  // apart from others of its name, whether or not the stored value names it
  // (a value the list does not hold shows its first entry); -1 for an entry
  // of the window's own ("VFO", "Current channel"), which never takes a
  // channel's frequencies. A power-on channel's entry holds the record's
  // index + 1; an alarm or report channel's the channel's ID, which the
  // channel of the entry's name bears.
  int32_t ShownChannel(const SettingRef& ref) const {
    const model::ComboEntry* shown = Shown(ref).Shown();
    if (!shown || OwnEntry(ref)) return -1;
    if (ref.window == Window::General) return shown->value - 1;
    const auto& channels = model::Working().Channels;
    const auto bears = [&](int32_t index) {
      const model::CHData& ch = channels[static_cast<size_t>(index)];
      return ch.Valid > 0 && ch.ID == shown->value && platform::FixedText(ch.Name) == shown->text;
    };
    const int32_t count = static_cast<int32_t>(channels.size());
    if (shown->value >= 1 && shown->value <= count && bears(shown->value - 1))
      return shown->value - 1;
    for (int32_t i = 0; i < count; ++i)
      if (bears(i)) return i;
    return -1;
  }

 private:
  settings::OptionsEditor general_;
  settings::AlertEditor alarm_;
  settings::AprsEditor aprs_;
};

namespace {

// A channel's frequencies, receive and transmit, as the channel list shows
// them; with `band`, after the band rule.
QString Frequencies(int32_t index, bool band = false) {
  const auto& channels = model::Working().Channels;
  if (index < 0 || index >= static_cast<int32_t>(channels.size())) return {};
  const model::CHData& ch = channels[static_cast<size_t>(index)];
  if (ch.Valid <= 0) return {};
  const double rxMhz = band ? InBandMhz(ch.RX_Fre, true) : ch.RX_Fre;
  const double txMhz = band ? InBandMhz(ChannelTxMhz(ch), false) : ChannelTxMhz(ch);
  const QString rx = platform::FormatNumber(rxMhz, u"#0.00000");
  const QString tx = platform::FormatNumber(txMhz, u"#0.00000");
  return rx == tx ? rx : rx + QLatin1Char('/') + tx;
}

}  // namespace

std::span<const SettingRef> SettingRefs() { return kRefs; }

SettingWindows::SettingWindows() : windows_(std::make_unique<Open>()) {}
SettingWindows::~SettingWindows() = default;

ShownSettings SettingWindows::Show() {
  Open& windows = *windows_;
  windows.Reopen();
  const bool sameName = model::SameNameMode();
  ShownSettings shown;
  for (const SettingRef& ref : SettingRefs()) {
    ShownSetting s{windows.Text(ref), windows.OwnEntry(ref)};
    s.wordIsName = s.own && windows.TextTwice(ref, s.text);
    if (sameName && ref.names == Names::Channel) {
      const int32_t channel = windows.ShownChannel(ref);
      s.channel = Frequencies(channel);
      s.channelInBand = Frequencies(channel, true);
    }
    shown.push_back(s);
  }
  return shown;
}

void CompareShownSettings(const ShownSettings& before, const ShownSettings& now,
                          ImportChanges& out) {
  const std::span<const SettingRef> refs = SettingRefs();
  for (size_t i = 0; i < refs.size() && i < before.size() && i < now.size(); ++i) {
    const ShownSetting& was = before[i];
    const ShownSetting& is = now[i];
    // The window shows the same entry: the same text, a record's or its own
    // word as before ("VFO" in place of a channel named "VFO" is another
    // entry), and the same channel, or one whose frequencies only the band
    // rule changed. Whatever the stored value named, a record in use or not,
    // and whether or not it changed, that is all the window tells.
    const bool sameText = was.text == is.text;
    if (sameText && was.own == is.own &&
        (was.channel == is.channel || was.channelInBand == is.channelInBand))
      continue;
    // Two channels of one name are told apart by their frequencies; an entry
    // of the window's own that a record's name reads as is said to name none.
    const SettingRef& ref = refs[i];
    SettingChange change{ref.windowTextId,
                         ref.part,
                         ref.field,
                         was.text,
                         is.text,
                         sameText ? was.channel : QString(),
                         sameText ? is.channel : QString()};
    // The side that shows the window's own entry is said to name no record
    // where a record's entry reads the same: in its list, or on the other
    // side of the line.
    const bool ownTurned = sameText && was.own != is.own;
    change.noRecordBefore = was.wordIsName || (ownTurned && was.own);
    change.noRecordNow = is.wordIsName || (ownTurned && is.own);
    out.AddSettingChange(std::move(change));
  }
}

}  // namespace lists
