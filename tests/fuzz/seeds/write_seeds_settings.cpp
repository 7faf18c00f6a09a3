// Named inputs of the list-import corpus over the data whose settings stand at
// the ends of their windows' lists (WithSettingsAtTheirBounds, both forms):
// channel files as exported, without the settings' channels, with them moved
// and renamed, without the first "Twin"s, and with their types, colour codes
// and time slots changed; zone files without the settings' zones, with every
// zone renamed, and with them moved and renamed; an
// FM channel file and DTMF and 5-tone code files without the settings'
// records. Each in both editions, the channel files in both name modes.
#include <QByteArray>
#include <QList>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/common/shared.h"
#include "fuzz/data/settings_sets.h"
#include "fuzz/env/brenlow.h"
#include "fuzz/env/environment.h"
#include "lists/runs/list_runs.h"
#include "model/data_set.h"
#include "model/list_options.h"

namespace fuzz {

namespace {

// The harness's first byte: bits 6 and 3 the settings' data, bit 5 its form
// with the settings on their lists' last entries; bit 0 Brenlow, bit 4 the
// name-and-frequency mode.
constexpr uint8_t kSettingsData = 0x48;
constexpr uint8_t kOnLastEntries = 0x20;
constexpr uint8_t kBrenlow = 1;
constexpr uint8_t kSameName = 16;
// The answers: go on past duplicate names and keep them as they are.
constexpr char kKeepDuplicates = 1;

constexpr int kChannels = 0;
constexpr int kZones = 2;
constexpr int kFmChannels = 7;
constexpr int kFiveToneCodes = 9;
constexpr int kDtmfCodes = 11;

// A list file the export of the working data writes, as its lines' cells
// (every cell quoted, none holding a quote or a comma in these data).
class ListFile {
 public:
  explicit ListFile(int kind) {
    const QString path = Path("settings_seed.csv");
    if (!lists::ExportListFile(kind, path)) return;
    for (QByteArray line : ReadAll(path).split('\n')) {
      line = line.trimmed();
      if (line.isEmpty()) continue;
      QList<QByteArray> cells = line.split(',');
      for (QByteArray& cell : cells) cell = cell.mid(1, cell.size() - 2);
      lines_ << cells;
    }
  }

  // The cells of the row of that number; null for none.
  const QList<QByteArray>* Row(int number) const {
    for (qsizetype l = 1; l < lines_.size(); ++l)
      if (lines_[l].value(0) == QByteArray::number(number)) return &lines_[l];
    return nullptr;
  }
  QList<QByteArray>* Row(int number) {
    for (qsizetype l = 1; l < lines_.size(); ++l)
      if (lines_[l].value(0) == QByteArray::number(number)) return &lines_[l];
    return nullptr;
  }
  void Drop(int number) {
    if (const QList<QByteArray>* row = Row(number)) lines_.removeOne(*row);
  }
  // Row `number` given as row `to`, its cell under `caption` set to `cell`
  // where given; a copy under the new number where `copy`.
  void Move(int number, int to, const char* caption = nullptr, const QByteArray& cell = {},
            bool copy = false) {
    QList<QByteArray>* row = Row(number);
    if (!row) return;
    QList<QByteArray> moved = *row;
    moved[0] = QByteArray::number(to);
    if (caption && Column(caption) > 0) moved[Column(caption)] = cell;
    if (copy)
      lines_ << moved;
    else
      *row = moved;
  }
  void Set(int number, const char* caption, const QByteArray& cell) {
    if (QList<QByteArray>* row = Row(number); row && Column(caption) > 0)
      (*row)[Column(caption)] = cell;
  }
  QByteArray Cell(int number, const char* caption) const {
    const QList<QByteArray>* row = Row(number);
    return row && Column(caption) > 0 ? row->value(Column(caption)) : QByteArray();
  }
  QByteArray Bytes() const {
    QByteArray file;
    for (const QList<QByteArray>& cells : lines_) file += '"' + cells.join("\",\"") + "\"\r\n";
    return file;
  }

 private:
  qsizetype Column(const char* caption) const {
    return lines_.isEmpty() ? -1 : lines_.front().indexOf(QByteArray(caption));
  }
  QList<QList<QByteArray>> lines_;
};

using Seeds = std::vector<std::pair<std::string, std::string>>;

// The channel files over the settings' data (0-based indexes in the data are
// rows one higher in the files).
void ChannelSeeds(const std::function<void(const char*, int, const ListFile&)>& add) {
  const ListFile exported(kChannels);
  add("channels_as_exported", kChannels, exported);
  // Every channel a setting names gone but the first of each list (channel 2,
  // digital, and "Ana 10", analogue): the zones of none of them freed.
  ListFile dropped = exported;
  for (const int row : {1, 3, 4, 5, 6, 7, 8, 9, 3999, 4000}) dropped.Drop(row);
  add("channels_dropped", kChannels, dropped);
  // The named channels moved 20 rows on, the last two renamed, and a digital
  // channel in row 12, which a report channel names while not in use.
  ListFile moved = exported;
  for (const int row : {1, 3, 4, 5, 6, 7, 8, 9}) moved.Move(row, row + 20);
  moved.Set(3999, "Channel Name", "Ana renamed");
  moved.Set(4000, "Channel Name", "Digital renamed");
  moved.Move(2, 12, "Channel Name", "New 12", true);
  add("channels_moved_renamed", kChannels, moved);
  // The first two channels and the first three "Twin"s gone: the first
  // digital channel left is the "Twin" of another transmit frequency.
  ListFile twins = exported;
  for (const int row : {1, 2, 4, 5, 6}) twins.Drop(row);
  add("channels_twins_dropped", kChannels, twins);
  // Channel 3 made digital, channels 8 ("Current channel") and 9 ("VFO")
  // analogue; the second "Twin" given a third colour code, the third another
  // time slot.
  ListFile changed = exported;
  const QByteArray analogue = exported.Cell(3, "Channel Type");
  const QByteArray digital = exported.Cell(4, "Channel Type");
  changed.Set(3, "Channel Type", digital);
  changed.Set(8, "Channel Type", analogue);
  changed.Set(9, "Channel Type", analogue);
  changed.Set(5, "Color Code", QByteArray::number(changed.Cell(5, "Color Code").toInt() + 2));
  changed.Set(6, "Time Slot", changed.Cell(4, "Time Slot"));
  changed.Set(4, "Time Slot", exported.Cell(6, "Time Slot"));
  add("channels_kinds_and_twins_changed", kChannels, changed);
}

void ZoneSeeds(const std::function<void(const char*, int, const ListFile&)>& add) {
  const ListFile exported(kZones);
  // The first and the last zone gone.
  ListFile dropped = exported;
  dropped.Drop(1);
  dropped.Drop(250);
  add("zones_dropped", kZones, dropped);
  // Every zone renamed where it stands.
  ListFile renamed = exported;
  for (const int row : {1, 2, 3, 250})
    renamed.Set(row, "Zone Name", renamed.Cell(row, "Zone Name") + " new");
  add("zones_renamed", kZones, renamed);
  // Zone 1 moved to row 11, zone 2 renamed, zone 250 moved to row 100.
  ListFile moved = exported;
  moved.Move(1, 11);
  moved.Set(2, "Zone Name", "Zone two");
  moved.Move(250, 100);
  add("zones_moved_renamed", kZones, moved);
}

}  // namespace

Seeds SettingWindowSeeds() {
  Seeds seeds;
  const auto kept = std::make_unique<model::DataSet>(model::Working());
  const int16_t sameNameWas = model::ListOpts().SameName;
  for (const bool brenlow : {false, true}) {
    std::optional<BrenlowScope> scope;
    if (brenlow) scope.emplace();
    for (const bool last : {false, true}) {
      model::Working() =
          WithSettingsAtTheirBounds(brenlow ? *BrenlowNew().data : shared::NewData(), last);
      for (const bool sameName : {false, true}) {
        model::ListOpts().SameName = sameName ? 1 : 0;
        const auto add = [&](const char* name, int kind, const ListFile& file) {
          const std::string choice{
              static_cast<char>(kSettingsData | (last ? kOnLastEntries : 0) |
                                (brenlow ? kBrenlow : 0) | (sameName ? kSameName : 0)),
              static_cast<char>(kind), kKeepDuplicates};
          seeds.emplace_back(std::string("settings_") + (last ? "last_" : "first_") + name +
                                 (sameName ? "_samename" : "") + (brenlow ? "_b" : "_a"),
                             choice + file.Bytes().toStdString());
        };
        ChannelSeeds(add);
        // Zones, FM channels and codes are found by their names or numbers
        // alike in both name modes.
        if (sameName) continue;
        ZoneSeeds(add);
        // FM channels 1 and 100 gone, channel 50 new.
        ListFile fm(kFmChannels);
        fm.Move(1, 50, nullptr, {}, true);
        fm.Drop(1);
        fm.Drop(100);
        add("fm_channels_dropped", kFmChannels, fm);
        // The alarm's code gone: DTMF code 1 in the first form, 5-tone code
        // 100 in the last.
        const int codeKind = last ? kFiveToneCodes : kDtmfCodes;
        ListFile codes(codeKind);
        codes.Drop(last ? 100 : 1);
        add(last ? "five_tone_codes_dropped" : "dtmf_codes_dropped", codeKind, codes);
      }
    }
  }
  model::ListOpts().SameName = sameNameWas;
  model::Working() = *kept;
  return seeds;
}

}  // namespace fuzz
