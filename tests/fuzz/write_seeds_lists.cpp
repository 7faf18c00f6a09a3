// Named inputs of the list-import corpus over data whose records the import
// must move with care (WithRecordsOutOfPlace): alarm channels their windows do
// not list, renamed and moved; a zone whose first member is not its channel A,
// losing A or B; member cells at a list's capacity with empty parts, and with
// the names' and the radio IDs' empty parts in other places; a setting naming
// the second of two channels of one name, which the file drops. Each in both
// editions and, where the mode decides, both name modes.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/fuzz_shared.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/fuzz_targets.h"
#include "lists/runs/list_runs.h"
#include "model/data_set.h"
#include "model/list_kind.h"
#include "model/list_options.h"
#include "model/model_globals.h"

namespace fuzz {

namespace {

// The harness's first byte: bit 0 Brenlow, bit 3 and 5 the data out of place
// (fuzz_targets_lists.cpp), bit 4 the name-and-frequency mode.
constexpr uint8_t kOutOfPlace = 8 | 32;
constexpr uint8_t kSameName = 16;

constexpr int kChannels = 0;
constexpr int kZones = 2;
constexpr int kScanLists = 3;
constexpr int kGroupLists = 8;
constexpr int kKeyOperations = 14;

using Cells = QList<QByteArray>;

// The cells of a line the export writes: every cell quoted, no quote or comma
// inside one in these data.
Cells CellsOf(const QByteArray& line) {
  Cells cells;
  for (QByteArray cell : line.split(',')) {
    if (cell.startsWith('"') && cell.endsWith('"') && cell.size() >= 2)
      cell = cell.sliced(1, cell.size() - 2);
    cells << cell;
  }
  return cells;
}

// What the export of a kind of the working data writes, line by line.
QList<Cells> Exported(int kind) {
  const QString path = Path("seed.csv");
  QList<Cells> lines;
  if (!lists::ExportListFile(kind, path)) return lines;
  for (const QByteArray& line : ReadAll(path).split('\n'))
    if (!line.trimmed().isEmpty()) lines << CellsOf(line.trimmed());
  return lines;
}

QByteArray FileOf(const QList<Cells>& lines) {
  QByteArray file;
  for (const Cells& cells : lines) {
    QByteArray line;
    for (const QByteArray& cell : cells) line += (line.isEmpty() ? "\"" : ",\"") + cell + '"';
    file += line + "\r\n";
  }
  return file;
}

// The place of a caption in the header; -1 none.
qsizetype Column(const QList<Cells>& lines, const char* caption) {
  return lines.isEmpty() ? -1 : lines.front().indexOf(QByteArray(caption));
}

// The row that gives the record of number `row` (its first cell), or null.
Cells* Row(QList<Cells>& lines, int row) {
  for (qsizetype l = 1; l < lines.size(); ++l)
    if (lines[l].value(0) == QByteArray::number(row)) return &lines[l];
  return nullptr;
}

// A member cell whose non-empty parts are `capacity` long: `first` repeated,
// then `last` as the capacity-th part, then `beyond`, which no list takes;
// every other part followed by an empty one, so that the cell holds more
// parts than the list holds members.
QByteArray AtCapacity(const QByteArray& first, const QByteArray& last, const QByteArray& beyond,
                      int capacity) {
  QByteArray cell;
  for (int p = 1; p < capacity; ++p) cell += first + (p % 2 ? "||" : "|");
  return cell + last + "||" + beyond;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ListCaseSeeds() {
  std::vector<std::pair<std::string, std::string>> seeds;
  const auto kept = std::make_unique<model::DataSet>(model::Working());
  const int16_t sameNameWas = model::ListOpts().SameName;
  for (const bool brenlow : {false, true}) {
    std::optional<BrenlowScope> scope;
    if (brenlow) scope.emplace();
    const model::DataSet& data =
        WithRecordsOutOfPlace(brenlow ? *BrenlowNew().data : shared::NewData());
    for (const bool sameName : {false, true}) {
      model::ListOpts().SameName = sameName ? 1 : 0;
      model::Working() = data;
      const std::string suffix = std::string(sameName ? "_samename" : "") + (brenlow ? "_b" : "_a");
      const auto add = [&](const std::string& name, int kind, const QList<Cells>& lines) {
        const std::string choice{
            static_cast<char>((brenlow ? 1 : 0) | kOutOfPlace | (sameName ? kSameName : 0)),
            static_cast<char>(kind), '\x03'};
        seeds.emplace_back(name + suffix, choice + FileOf(lines).toStdString());
      };
      const QList<Cells> channels = Exported(kChannels);
      const qsizetype nameColumn = Column(channels, "Channel Name");
      // Channel 1 (digital, in the analogue alarm) and channel 2 (analogue, in
      // the digital alarm) moved to rows 6 and 7, renamed or not.
      for (const bool renamed : {false, true}) {
        QList<Cells> moved = channels;
        for (const int row : {1, 2}) {
          Cells* cells = Row(moved, row);
          if (!cells || nameColumn < 0) continue;
          (*cells)[0] = QByteArray::number(row + 5);
          if (renamed) (*cells)[nameColumn] = row == 1 ? "Alarm digital" : "Alarm analogue";
        }
        add(renamed ? "alarm_channels_renamed_moved" : "alarm_channels_moved", kChannels, moved);
      }
      // Zone 1's channel A (channel 1) or B (channel 2) dropped: its first
      // member, channel 3, is not A. Channel 4, the second "Channel 1", goes
      // too, so that no member of A's name is left.
      for (const int row : {1, 2}) {
        QList<Cells> dropped = channels;
        for (const int gone : {row, 4})
          if (Cells* cells = Row(dropped, gone)) dropped.removeOne(*cells);
        add(row == 1 ? "zone_first_not_a_a_dropped" : "zone_first_not_a_b_dropped", kChannels,
            dropped);
      }
      // APRS report channel 1 names channel 4, the second "Channel 1": the
      // file drops it and keeps the first.
      {
        QList<Cells> dropped = channels;
        if (Cells* cells = Row(dropped, 4)) dropped.removeOne(*cells);
        add("setting_second_of_twins_dropped", kChannels, dropped);
      }
      // Channel 1 (in the analogue alarm) and channel 4 (the second
      // "Channel 1", in APRS report channel 1) each given another transmit
      // frequency, and a new row of each as it was: pairs of channels of one
      // name and one receive frequency that differ in the transmit frequency
      // alone. The settings follow the rows as they were.
      if (const qsizetype tx = Column(channels, "Transmit Frequency"); tx > 0) {
        QList<Cells> twins = channels;
        int next = 11;
        for (const int row : {1, 4}) {
          Cells* cells = Row(twins, row);
          if (!cells) continue;
          Cells copy = *cells;
          copy[0] = QByteArray::number(next++);
          (*cells)[tx] = QByteArray::number((*cells)[tx].toDouble() + 0.025, 'f', 5);
          twins << copy;
        }
        add("twins_by_transmit_frequency", kChannels, twins);
      }
      // One-key operations calling quick calls ("Analog Quick Call"): the
      // last, quick call 4, the first, one past the last and 0; and sending
      // the last status and preset message and one past each.
      QList<Cells> keys = Exported(kKeyOperations);
      const qsizetype action = Column(keys, "Action");
      const qsizetype attr = Column(keys, "Call Attribute");
      const qsizetype target = Column(keys, "Call Target");
      const qsizetype callKind = Column(keys, "Call Kind");
      const qsizetype content = Column(keys, "Content");
      if (action > 0 && attr > 0 && target > 0 && callKind > 0 && content > 0) {
        const QByteArray quickCalls[] = {"QuickCall 4", "QuickCall 1", "QuickCall 5", "QuickCall 0"};
        for (int r = 1; r <= 4; ++r) {
          Cells* cells = Row(keys, r);
          if (!cells) continue;
          (*cells)[action] = "Call";
          (*cells)[attr] = "Analog Quick Call";
          (*cells)[target] = quickCalls[r - 1];
        }
        const struct {
          const char* kind;
          const char* content;
        } messages[] = {{"Status Message", "32"},
                        {"Text Message", "100"},
                        {"Status Message", "33"},
                        {"Text Message", "101"}};
        for (int r = 5; r <= 8; ++r) {
          Cells* cells = Row(keys, r);
          if (!cells) continue;
          (*cells)[action] = "Call";
          (*cells)[callKind] = messages[r - 5].kind;
          (*cells)[content] = messages[r - 5].content;
        }
        add("one_keys_quick_call_4_and_last_messages", kKeyOperations, keys);
      }
      // The zone's file naming for A or B a channel the members lack.
      QList<Cells> zones = Exported(kZones);
      const qsizetype a = Column(zones, "Channel A");
      const qsizetype b = Column(zones, "Channel B");
      const qsizetype zoneMembers = Column(zones, "Channel Members");
      for (const qsizetype gone : {a, b}) {
        QList<Cells> file = zones;
        Cells* cells = Row(file, 1);
        if (!cells || gone < 0) continue;
        (*cells)[gone] = "Gone";
        add(gone == a ? "zone_file_first_not_a_a_gone" : "zone_file_first_not_a_b_gone", kZones,
            file);
      }
      // Member cells at capacity: the last member the list takes is the only
      // one of its name. (Zones and scan lists judge their members by name
      // alone, without the name-and-frequency mode.)
      if (!sameName && zoneMembers > 0) {
        QList<Cells> file = zones;
        if (Cells* cells = Row(file, 1)) {
          (*cells)[zoneMembers] =
              AtCapacity("Channel 1", "Channel 2", "Channel 3", model::kZoneMemberCount);
          add("zone_members_at_capacity", kZones, file);
        }
      }
      QList<Cells> scans = Exported(kScanLists);
      if (const qsizetype members = Column(scans, "Channel Members"); !sameName && members > 0) {
        if (Cells* cells = Row(scans, 1)) {
          (*cells)[members] =
              AtCapacity("Channel 3", "Channel 1", "Channel 2", model::kScanMemberCount);
          add("scan_members_at_capacity", kScanLists, scans);
        }
      }
      QList<Cells> groups = Exported(kGroupLists);
      const qsizetype groupMembers = Column(groups, "Members");
      const qsizetype groupIds = Column(groups, "Members DMR ID");
      if (groupMembers > 0 && Row(groups, 1)) {
        QList<Cells> file = groups;
        Cells& row = *Row(file, 1);
        row[groupMembers] =
            AtCapacity("Contact 1", "Contact 2", "Contact 1", model::kGroupMemberCount);
        if (groupIds > 0)
          row[groupIds] = AtCapacity("3100001", "3100002", "3100003", model::kGroupMemberCount);
        add("group_members_at_capacity", kGroupLists, file);
        // The names' and the IDs' empty parts in other places: the parts pair
        // by their order among those given.
        if (groupIds > 0) {
          row[groupMembers] = "|Contact 2||Contact 1|";
          row[groupIds] = "|3100002|3100003|";
          add("group_member_ids_parts_apart", kGroupLists, file);
        }
      }
    }
  }
  model::ListOpts().SameName = sameNameWas;
  model::Working() = *kept;
  return seeds;
}

}  // namespace fuzz
