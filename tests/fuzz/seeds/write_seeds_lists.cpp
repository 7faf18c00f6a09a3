// Named inputs of the list-import corpus over data whose records the import
// must move with care (WithRecordsOutOfPlace): alarm channels their windows do
// not list, renamed and moved; a zone whose first member is not its channel A,
// losing A or B; member cells at a list's capacity with empty parts, and with
// the names' and the radio IDs' empty parts in other places; a setting naming
// the second of two channels of one name, which the file drops. Each in both
// editions and, where the mode decides, both name modes. Over data whose kept
// references name records not in use and records named like their column's
// word (WithReferencesUntold): each list they name as the export writes it,
// without its records named like a word, and with the records not in use
// given. DMR ID files with a line of more than 10000 characters, first or
// after lines read as lines, and header-less ones whose first line is of each
// length around 10000 and 32767 characters. Files that stop at their first
// row, of every list. Duplicate names whose variant a later row or a record
// before the run bears, of every list the run renames in. Duplicate names longer than their field,
// renamed; an APRS report channel whose channel is renamed or made analogue. Inputs whose closing
// lines could read alike (ClosingLineSeeds): references no record answers to, stored as the word a
// record bears, number cells of blanks and tabs, 5-tone codes cut, files that stop at a row. Scan
// lists' priority channels (PriorityChannelSeeds).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/common/shared.h"
#include "fuzz/data/list_sets.h"
#include "fuzz/env/brenlow.h"
#include "fuzz/env/environment.h"
#include "fuzz/image/radio_read.h"
#include "fuzz/lists/list_column_rules.h"
#include "fuzz/lists/stored_cells.h"
#include "lists/runs/csv_kind_table.h"
#include "lists/runs/list_runs.h"
#include "model/data_set.h"
#include "model/list_kind.h"
#include "model/list_options.h"
#include "platform/codec.h"

namespace fuzz {

namespace {

// The harness's first byte: bit 0 Brenlow, bit 3 and 5 the data out of place
// (fuzz_targets_lists.cpp), bit 4 the name-and-frequency mode.
constexpr uint8_t kOutOfPlace = 8 | 32;
constexpr uint8_t kSameName = 16;
// Bit 7 without bit 6: the data whose kept references do not tell their records.
constexpr uint8_t kReferencesUntold = 0x80;

constexpr int kChannels = 0;
constexpr int kRadioIds = 1;
constexpr int kZones = 2;
constexpr int kScanLists = 3;
constexpr int kContacts = 5;
constexpr int kGroupLists = 8;
constexpr int kFiveToneCodes = 9;
constexpr int kKeyOperations = 14;
constexpr int kDmrIds = 15;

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

// The seeds `write` makes over the start data `start` gives (the choice
// byte's `flags` select them), in both editions and both name modes, each
// named by `prefix`, its own name and the edition's and mode's suffix.
using AddSeed = std::function<void(const std::string& name, int kind, const QList<Cells>& lines)>;
std::vector<std::pair<std::string, std::string>> OverEachEditionAndMode(
    const model::DataSet& (*start)(const model::DataSet&), uint8_t flags, const std::string& prefix,
    const std::function<void(bool brenlow, bool sameName, const AddSeed& add)>& write,
    char answers = '\x03') {
  std::vector<std::pair<std::string, std::string>> seeds;
  const auto kept = std::make_unique<model::DataSet>(model::Working());
  const int16_t sameNameWas = model::ListOpts().SameName;
  for (const bool brenlow : {false, true}) {
    std::optional<BrenlowScope> scope;
    if (brenlow) scope.emplace();
    const model::DataSet& data = start(brenlow ? *BrenlowNew().data : shared::NewData());
    for (const bool sameName : {false, true}) {
      model::ListOpts().SameName = sameName ? 1 : 0;
      model::Working() = data;
      const std::string suffix = std::string(sameName ? "_samename" : "") + (brenlow ? "_b" : "_a");
      const AddSeed add = [&](const std::string& name, int kind, const QList<Cells>& lines) {
        const std::string choice{
            static_cast<char>((brenlow ? 1 : 0) | flags | (sameName ? kSameName : 0)),
            static_cast<char>(kind), answers};
        seeds.emplace_back(prefix + name + suffix, choice + FileOf(lines).toStdString());
      };
      write(brenlow, sameName, add);
    }
  }
  model::ListOpts().SameName = sameNameWas;
  model::Working() = *kept;
  return seeds;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ListCaseSeeds() {
  return OverEachEditionAndMode(
      &WithRecordsOutOfPlace, kOutOfPlace, "", [](bool, bool sameName, const AddSeed& add) {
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
          const QByteArray quickCalls[] = {"QuickCall 4", "QuickCall 1", "QuickCall 5",
                                           "QuickCall 0"};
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
      });
}

std::vector<std::pair<std::string, std::string>> ListKeptReferenceSeeds() {
  return OverEachEditionAndMode(
      &WithReferencesUntold, kReferencesUntold, "untold_",
      [](bool brenlow, bool, const AddSeed& add) {
        // Each list that kept references name, as the export writes it: every
        // reference finds its record again, the ones named like their
        // column's word too. (Brenlow's import takes no radio-ID file.)
        std::vector<int> kinds{kChannels, kRadioIds, kScanLists, kContacts, kGroupLists};
        if (brenlow) kinds.erase(kinds.begin() + 1);
        for (const int kind : kinds) {
          const QList<Cells> lines = Exported(kind);
          if (lines.size() < 2) continue;
          add("as_exported_" + std::to_string(kind), kind, lines);
          // The records named like a column's word left out: the references
          // that named them now name none, or the first record, and show the
          // same text or another one.
          QList<Cells> without = lines;
          for (qsizetype l = without.size() - 1; l >= 1; --l) {
            const QByteArray name = without[l].value(kind == kContacts ? 2 : 1);
            if (name == "None" || name == "Off" || name == "Current channel") without.removeAt(l);
          }
          if (without.size() < lines.size() && without.size() > 1)
            add("word_records_left_out_" + std::to_string(kind), kind, without);
        }
        // The contacts and radio IDs not in use that kept references name put
        // in use: contacts 7 and 8 (a channel's and a key's) and radio ID 6.
        for (const auto& [kind, rows] :
             {std::pair{kContacts, std::vector<int>{7, 8}}, {kRadioIds, std::vector<int>{6}}}) {
          if (brenlow && kind == kRadioIds) continue;
          QList<Cells> lines = Exported(kind);
          if (lines.size() < 2) continue;
          for (const int r : rows) {
            Cells row = lines[1];
            row[0] = QByteArray::number(r);
            if (kind == kContacts) {
              row[1] = QByteArray::number(3100000 + r);
              row[2] = "Contact " + QByteArray::number(r);
            } else {
              row[1] = "Radio " + QByteArray::number(r);
              if (row.size() > 2) row[2] = QByteArray::number(3100000 + r);
            }
            lines << row;
          }
          add("unused_rows_given_" + std::to_string(kind), kind, lines);
        }
      });
}

std::vector<std::pair<std::string, std::string>> UniqueNameAndReportChannelSeeds() {
  return OverEachEditionAndMode(
      &WithRecordsOutOfPlace, kOutOfPlace, "", [](bool brenlow, bool, const AddSeed& add) {
        // Three rows of each kind whose duplicates the run renames, the name
        // longer than its 16 bytes (double-byte in the zones), answered "give
        // each its own name": each is unique as stored.
        const struct {
          int kind;
          const char* caption;
          QByteArray name;
        } named[] = {
            {kChannels, "Channel Name", "A very long name 17"},
            {kRadioIds, "Name", "Radio identity long"},
            {kZones, "Zone Name", platform::ToAnsi(u"中文区域名称很长的一个")},
            {kScanLists, "Scan List Name", "S longer than sixteen"},
            {kContacts, "Name", "Long contact nameX"},
        };
        for (const auto& n : named) {
          if (brenlow && n.kind == kRadioIds) continue;
          const QList<Cells> exported = Exported(n.kind);
          const qsizetype nameColumn = Column(exported, n.caption);
          if (exported.isEmpty() || nameColumn < 0) continue;
          QList<Cells> lines = {exported.front()};
          for (int r = 1; r <= 3; ++r) {
            // The first row as exported, or empty cells where the list has none.
            Cells row = exported.size() > 1 ? exported[1] : Cells(exported.front().size());
            row[0] = QByteArray::number(r);
            row[nameColumn] = n.name;
            if (n.kind == kContacts || n.kind == kRadioIds)
              row[1] = QByteArray::number(3100000 + r);
            lines << row;
          }
          add("unique_names_as_stored_" + std::to_string(n.kind), n.kind, lines);
        }
        // APRS report channel 1 names channel 4, the second "Channel 1": the
        // file renames it, or makes it analogue, which the report channels'
        // window does not list; or renames both channels of its name.
        const QList<Cells> channels = Exported(kChannels);
        const qsizetype nameColumn = Column(channels, "Channel Name");
        const qsizetype typeColumn = Column(channels, "Channel Type");
        for (const char* change : {"renamed", "made_analogue", "name_gone"}) {
          QList<Cells> lines = channels;
          const std::string what = change;
          for (const int row : {4, 1}) {
            Cells* cells = Row(lines, row);
            if (!cells || nameColumn < 0 || typeColumn < 0) continue;
            if (what == "made_analogue" && row == 4) (*cells)[typeColumn] = "Analog";
            if ((what == "renamed" && row == 4) || what == "name_gone")
              (*cells)[nameColumn] = "Renamed " + QByteArray::number(row);
          }
          add("report_channel_" + what, kChannels, lines);
        }
      });
}

namespace {

// New data as they are.
const model::DataSet& AsTheyAre(const model::DataSet& data) { return data; }

// The first byte's bits 1 and 2 both set: the input is a list-set file (and
// the CSV file of the same bytes).
constexpr uint8_t kListSetInput = 2 | 4;

}  // namespace

std::vector<std::pair<std::string, std::string>> RunEndSeeds() {
  std::vector<std::pair<std::string, std::string>> seeds;
  // List sets that are channel files too: the header's first cells are the
  // list set's count and entries, which name no column. Channel 1's name is
  // longer than its field and row 3 gives values without a name, so that
  // each file read names a cell stored otherwise and a row left out.
  const auto channelsUnder = [](const Cells& entries) {
    QList<Cells> lines = Exported(kChannels);
    const qsizetype name = Column(lines, "Channel Name");
    if (lines.size() < 2 || name < 0) return QList<Cells>();
    Cells left = lines[1];
    left[0] = "3";
    left[name] = QByteArray();
    lines << left;
    lines[1][name] = "A name longer than its field";
    for (qsizetype l = 0; l < lines.size(); ++l)
      lines[l] = (l == 0 ? entries : Cells(entries.size())) + lines[l];
    return lines;
  };
  const auto sets = OverEachEditionAndMode(
      &AsTheyAre, kListSetInput, "run_end_", [&](bool, bool, const AddSeed& add) {
        // The set names its own file as the channels, then the CSV file: the
        // later file replaces the earlier; a zone file that does not exist.
        if (const QList<Cells> file =
                channelsUnder({"3", "0", "set.LST", "0", "list.csv", "2", "none.CSV"});
            !file.isEmpty())
          add("later_file_replaces_the_set", kChannels, file);
        // As above, and the CSV file as a scan-list file, whose header names
        // no scan-list column: refused, so the box lists the files imported
        // whole, which are not the file replaced.
        if (const QList<Cells> file = channelsUnder(
                {"4", "0", "set.LST", "3", "list.csv", "0", "list.csv", "2", "none.CSV"});
            !file.isEmpty())
          add("refused_beside_imported_whole", kChannels, file);
      });
  seeds.insert(seeds.end(), sets.begin(), sets.end());
  // A channel file of 70 rows that give values without a name: each is left
  // out and named, 50 shown and 20 counted. The file keeps the first columns
  // only (number, name, frequencies, type), so that it stays within the
  // harness's input length.
  const auto cut =
      OverEachEditionAndMode(&AsTheyAre, 0, "run_end_", [](bool, bool, const AddSeed& add) {
        QList<Cells> lines = Exported(kChannels);
        const qsizetype name = Column(lines, "Channel Name");
        if (lines.size() < 2 || name < 0) return;
        constexpr qsizetype kColumnsKept = 5;
        for (Cells& line : lines) line.resize(std::min(line.size(), kColumnsKept));
        Cells left = lines[1];
        left[name] = QByteArray();
        QList<Cells> file = {lines.front()};
        for (int r = 1; r <= 70; ++r) {
          left[0] = QByteArray::number(r + 10);
          file << left;
        }
        add("seventy_rows_left_out", kChannels, file);
      });
  seeds.insert(seeds.end(), cut.begin(), cut.end());
  // A channel file whose last line leaves a quote open (its name cell ends in
  // a doubled quote and the line in a line break): the reading stops there,
  // and the box says why.
  const auto open =
      OverEachEditionAndMode(&AsTheyAre, 0, "run_end_", [](bool, bool, const AddSeed& add) {
        QList<Cells> lines = Exported(kChannels);
        if (lines.size() < 2 || Column(lines, "Channel Name") != 1) return;
        lines << Cells{"5", "Open\""};
        add("quote_left_open", kChannels, lines);
      });
  seeds.insert(seeds.end(), open.begin(), open.end());
  return seeds;
}

std::vector<std::pair<std::string, std::string>> ClosingLineSeeds() {
  return OverEachEditionAndMode(
      &WithReferencesUntold, kReferencesUntold, "closing_",
      [](bool brenlow, bool, const AddSeed& add) {
        // Channel 3 ("Astray 3") names scan list and receive group list "None":
        // names no list has in their place are stored as the word a list bears.
        const QList<Cells> channels = Exported(kChannels);
        const qsizetype scanList = Column(channels, brenlow ? "Scan List 1" : "Scan List");
        const qsizetype groupList = Column(channels, "Receive Group List");
        if (QList<Cells> file = channels; scanList > 0 && groupList > 0 && Row(file, 3)) {
          (*Row(file, 3))[scanList] = "Missing";
          (*Row(file, 3))[groupList] = "Missing";
          add("stored_word_channel_lists", kChannels, file);
        }
        // Number cells of blanks and tabs: a colour code, a custom tone, an
        // encryption key, a transmit frequency.
        if (QList<Cells> file = channels; Row(file, 1)) {
          const char* const captions[] = {"Color Code", "Custom CTCSS (Hz)", "Encryption Key",
                                          "Transmit Frequency"};
          const QByteArray blanks[] = {"\t", " \t ", "\t\t", "\t"};
          for (size_t i = 0; i < std::size(captions); ++i)
            if (const qsizetype c = Column(file, captions[i]); c > 0)
              (*Row(file, 1))[c] = blanks[i];
          add("blank_number_cells_channels", kChannels, file);
        }
        // The reading stops at a row numbered 0 between rows 1 and 2, and at a
        // 2-tone decode cell that is no number.
        if (QList<Cells> file = channels; Row(file, 1)) {
          Cells zero = *Row(file, 1);
          zero[0] = "0";
          file.insert(2, zero);
          add("stop_at_row_0", kChannels, file);
        }
        if (QList<Cells> file = channels; Row(file, 2)) {
          if (const qsizetype decode = Column(file, "2-Tone Decode"); decode > 0) {
            (*Row(file, 2))[decode] = "x";
            add("stop_at_a_decode_cell", kChannels, file);
          }
        }
        // Scan list 2 ("None"): its priority channel 2 a name no channel has,
        // or its members none there is.
        const QList<Cells> scans = Exported(kScanLists);
        if (QList<Cells> file = scans; Row(file, 2)) {
          if (const qsizetype priority = Column(file, "Priority Channel 2"); priority > 0) {
            (*Row(file, 2))[priority] = "Missing";
            add("stored_word_priority_channel", kScanLists, file);
          }
          if (const qsizetype members = Column(file, "Channel Members"); members > 0) {
            (*Row(file, 2))[members] = "Missing";
            add("scan_list_none_without_a_channel", kScanLists, file);
          }
          if (const qsizetype dwell = Column(file, "Dwell Time (s)"); dwell > 0) {
            (*Row(file, 2))[dwell] = "\t";
            add("blank_number_cells_scan_lists", kScanLists, file);
          }
        }
        // Key 2 calls contact "Off": its target a name no contact has.
        if (QList<Cells> keys = Exported(kKeyOperations); keys.size() > 2) {
          if (const qsizetype target = Column(keys, "Call Target"); target > 0) {
            keys[2][target] = "Missing";
            add("stored_word_key_target", kKeyOperations, keys);
          }
        }
        // A contact's radio ID, its key, of blanks and tabs.
        if (QList<Cells> contacts = Exported(kContacts); Row(contacts, 1)) {
          if (const qsizetype id = Column(contacts, "Radio ID"); id > 0) {
            (*Row(contacts, 1))[id] = "\t";
            add("blank_number_cells_contacts", kContacts, contacts);
          }
        }
        // 5-tone codes whose held code drops characters, or only changes a
        // letter's case, or a tab after them.
        const QList<Cells> exportedCodes = Exported(kFiveToneCodes);
        if (const qsizetype code = Column(exportedCodes, "Code"); code > 0) {
          QList<Cells> codes = {exportedCodes.front()};
          int row = 0;
          for (const QByteArray cell : {"12G45", "1234a", "12*", "0A1b\t", "\t"}) {
            Cells line(exportedCodes.front().size());
            line[0] = QByteArray::number(++row);
            line[code] = cell;
            codes << line;
          }
          add("five_tone_codes_dropped_characters", kFiveToneCodes, codes);
        }
      });
}

// Scan list 1 holds channel 1 and names channel 2 (in zone 1, no member) its
// priority channel 1. Scan-list files whose priority channels are members,
// channels beside the members, names no channel bears (the fallback's first
// channel a member or not) and a member that lies in no zone (channel 3); and
// channel and zone files that rename, drop or move out of every zone the
// member a kept list's priority channel names.
std::vector<std::pair<std::string, std::string>> PriorityChannelSeeds() {
  std::vector<std::pair<std::string, std::string>> seeds = OverEachEditionAndMode(
      &WithRecordsOutOfPlace, kOutOfPlace, "priority_", [](bool, bool, const AddSeed& add) {
        const QList<Cells> channels = Exported(kChannels);
        const qsizetype nameColumn = Column(channels, "Channel Name");
        QList<Cells> copy = channels;
        const auto nameOf = [&](int row) {
          const Cells* cells = Row(copy, row);
          return cells && nameColumn > 0 ? cells->value(nameColumn) : QByteArray();
        };
        const QByteArray one = nameOf(1), two = nameOf(2), three = nameOf(3);
        const QList<Cells> scans = Exported(kScanLists);
        const qsizetype members = Column(scans, "Channel Members");
        const qsizetype first = Column(scans, "Priority Channel 1");
        const qsizetype second = Column(scans, "Priority Channel 2");
        const struct {
          const char* name;
          QByteArray members, first, second;
        } files[] = {
            {"members", one + "|" + two, one, two},
            {"beside_the_members", one, two, one},
            {"fallback_a_member", one + "|" + two, "Nowhere", two},
            {"fallback_no_member", two, one, "Nowhere"},
            {"member_in_no_zone", one + "|" + three, three, two},
        };
        if (!one.isEmpty() && !two.isEmpty() && !three.isEmpty() && members > 0 && first > 0 &&
            second > 0) {
          for (const auto& f : files) {
            QList<Cells> file = scans;
            Cells* row = Row(file, 1);
            if (!row) break;
            // The cells that go with the names (frequencies, slot, colour
            // code) left empty: the names alone tell the channels.
            for (qsizetype c = 1; c < file.front().size() && c < row->size(); ++c)
              if (file.front()[c].startsWith("Priority Channel ") ||
                  file.front()[c].startsWith("Channel Members "))
                (*row)[c].clear();
            (*row)[members] = f.members;
            (*row)[first] = f.first;
            (*row)[second] = f.second;
            add(std::string("scan_list_") + f.name, kScanLists, file);
          }
        }
      });
  // Over data whose scan list 2 holds channels 3 and 5, its priority channel 1
  // channel 5 ("Current channel"), in zone 2: a channel file that renames or
  // drops it, a zone file that leaves it in no zone.
  std::vector<std::pair<std::string, std::string>> kept = OverEachEditionAndMode(
      &WithReferencesUntold, kReferencesUntold, "priority_kept_",
      [](bool, bool, const AddSeed& add) {
        const QList<Cells> channels = Exported(kChannels);
        const qsizetype nameColumn = Column(channels, "Channel Name");
        for (const bool renamed : {true, false}) {
          QList<Cells> file = channels;
          Cells* cells = Row(file, 5);
          if (!cells || nameColumn < 0) continue;
          if (renamed)
            (*cells)[nameColumn] = "Renamed 5";
          else
            file.removeOne(*cells);
          add(renamed ? "member_renamed" : "member_dropped", kChannels, file);
        }
        QList<Cells> zones = Exported(kZones);
        const qsizetype zoneMembers = Column(zones, "Channel Members");
        Cells* zone = Row(zones, 2);
        QList<Cells> rows = channels;
        const Cells* three = Row(rows, 3);
        const Cells* four = Row(rows, 4);
        if (zone && three && four && zoneMembers > 0 && nameColumn > 0) {
          for (qsizetype c = 1; c < zones.front().size() && c < zone->size(); ++c)
            if (zones.front()[c].startsWith("Channel Members ")) (*zone)[c].clear();
          (*zone)[zoneMembers] = four->value(nameColumn) + "|" + three->value(nameColumn);
          add("member_in_no_zone", kZones, zones);
        }
      });
  seeds.insert(seeds.end(), kept.begin(), kept.end());
  return seeds;
}

namespace {

// The cells of a member column at its list's capacity: `capacity` parts of
// the names given by turns, one part, a name no record has, none; with
// `past`, one part more than the capacity (which may end the reading).
Cells MemberBoundaryCells(const QList<QByteArray>& names, int capacity, bool past) {
  Cells cells;
  if (names.isEmpty()) return cells;
  if (past) {
    QByteArray cell;
    for (int p = 0; p <= capacity; ++p) cell += (p ? "|" : "") + names[p % names.size()];
    return cells << cell;
  }
  for (const int parts : {capacity, 1}) {
    QByteArray cell;
    for (int p = 0; p < parts; ++p) cell += (p ? "|" : "") + names[p % names.size()];
    cells << cell;
  }
  // A member no record is, alone, which leaves the list without members.
  return cells << "Nonesuch" << QByteArray();
}

// The names of the records in use of a list, as the export writes them in
// its column of that caption.
QList<QByteArray> NamesIn(int kind, const QByteArray& caption) {
  QList<QByteArray> names;
  const QList<Cells> lines = Exported(kind);
  const qsizetype column = lines.isEmpty() ? -1 : lines.front().indexOf(caption);
  if (column < 0) return names;
  for (qsizetype l = 1; l < lines.size(); ++l)
    if (column < lines[l].size() && !lines[l][column].isEmpty()) names << lines[l][column];
  return names;
}

// The words a reference column writes for no record and for its fixed
// choice: "None", a scan list's "None" and "selected channel", a key's none.
QList<QByteArray> ReferenceWords() {
  return {listrules::Text(20089), listrules::Text(2430), listrules::Text(10320),
          listrules::Text(30350)};
}

}  // namespace

// Each list's file with every column at its boundaries, by this check's
// column table (BoundaryCells): row j gives each column its j-th boundary
// cell (each column starting at another one, so that rows mix them), the
// member columns their capacity and one past it, the references the words
// for no record, a record's name, a name no record has and an empty cell;
// in the name-and-frequency mode a word with each one of its companions
// given alone; then rows at the last row number and one past it (the running
// row). Apart, in a file of its own whose reading may end early, each
// number one step past its first and last value, a member list one past its
// capacity and a row number 0, which names no row. Over the data
// whose lists name their records, in both editions and, where the mode
// shapes the file, both name modes.
std::vector<std::pair<std::string, std::string>> ListBoundarySeeds() {
  return OverEachEditionAndMode(
      &WithListsNamingRecords, 8, "bounds_", [](bool, bool sameName, const AddSeed& add) {
        // The kinds, columns and member capacities by this check's own tables
        // (stored_cells.h); the export gives only the records' cells for
        // the columns without boundaries of their own.
        for (int kind = 0; listrules::Capacity(kind) >= 0; ++kind) {
          // The mode shapes the files of the channels, zones, scan lists,
          // receive group lists and one-key operations only.
          const bool shaped = kind == kChannels || kind == kZones || kind == kScanLists ||
                              kind == kGroupLists || kind == kKeyOperations;
          if (sameName && !shaped) continue;
          Cells header;
          for (const listrules::Caption& caption : listrules::ColumnsToBound(kind, sameName))
            header << listrules::CaptionText(caption);
          if (header.isEmpty()) continue;
          const QList<Cells> lines = Exported(kind);
          // The values within the boundaries, then apart those one past them,
          // which may end the reading of a file, whose rows would then go
          // unjudged.
          for (const bool past : {false, true}) {
            // The first record as the export writes it, under this header:
            // empty cells where the export writes no such column.
            Cells model(header.size());
            if (lines.size() > 1)
              for (qsizetype c = 0; c < header.size(); ++c)
                if (const qsizetype at = lines.front().indexOf(header[c]); at >= 0)
                  model[c] = lines[1].value(at);
            std::vector<Cells> columns(static_cast<size_t>(header.size()));
            size_t rows = 1;
            bool anyPast = false;
            for (qsizetype c = 1; c < header.size(); ++c) {
              const listrules::ColumnRule* rule = listrules::RuleNamed(kind, header[c]);
              Cells cells;
              if (rule && rule->form == listrules::Form::Members) {
                cells = MemberBoundaryCells(
                    kind == kGroupLists ? NamesIn(kContacts, "Name")
                                        : NamesIn(kChannels, listrules::CaptionText({20001})),
                    listrules::MemberCapacity(kind), past);
              } else if (rule && rule->form == listrules::Form::Reference && !past) {
                cells << ReferenceWords() << model.value(c) << "Nonesuch" << QByteArray();
              } else if (rule) {
                cells = listrules::BoundaryCells(*rule, past);
              }
              anyPast = anyPast || (past && !cells.isEmpty());
              if (cells.isEmpty()) cells << model.value(c);
              rows = std::max(rows, static_cast<size_t>(cells.size()));
              columns[static_cast<size_t>(c)] = cells;
            }
            // A list none of whose columns has values past its boundaries
            // is left to the row numbers of the others.
            if (past && !anyPast) continue;
            QList<Cells> file{header};
            const int32_t capacity = listrules::Capacity(kind);
            const auto rowCell = [&](int32_t r) {
              return kind == kKeyOperations ? listrules::KeyName(static_cast<int>(r))
                                            : QByteArray::number(r);
            };
            // The key column (a radio ID the duplicate check refuses twice)
            // gives its boundary cells once each, then other numbers; a name
            // column's names differ in their first character, so that no row
            // repeats an earlier one's.
            std::vector<QByteArray> keys;
            for (const listrules::Caption& k : listrules::KeyCaptions(kind))
              keys.push_back(listrules::CaptionText(k));
            for (size_t j = 0; j < rows; ++j) {
              Cells row{rowCell(static_cast<int32_t>(j + 1))};
              for (qsizetype c = 1; c < header.size(); ++c) {
                const Cells& cells = columns[static_cast<size_t>(c)];
                const listrules::ColumnRule* rule = listrules::RuleNamed(kind, header[c]);
                const bool numberKey = rule && rule->form == listrules::Form::Number &&
                                       std::find(keys.begin(), keys.end(), header[c]) != keys.end();
                QByteArray cell =
                    numberKey ? (j < static_cast<size_t>(cells.size())
                                     ? cells[static_cast<qsizetype>(j)]
                                     : QByteArray::number(3100000 + static_cast<int>(j)))
                              : cells[static_cast<qsizetype>((j + static_cast<size_t>(c)) %
                                                             static_cast<size_t>(cells.size()))];
                if (rule && rule->namesRow && rule->form == listrules::Form::Text &&
                    !cell.isEmpty())
                  cell[0] = "0123456789abcdefghijklmnopqrstuvwxyz"[j % 36];
                row << cell;
              }
              file << row;
            }
            // A reference's word with each one of its companions given alone.
            if (sameName && !past)
              for (qsizetype c = 1; c < header.size(); ++c) {
                const listrules::ColumnRule* rule = listrules::RuleNamed(kind, header[c]);
                if (!rule || rule->form != listrules::Form::Reference) continue;
                for (const listrules::Caption& companion : rule->companions) {
                  const qsizetype at = header.indexOf(listrules::CaptionText(companion));
                  if (at <= 0) continue;
                  for (const QByteArray& word : ReferenceWords()) {
                    Cells row = model;
                    row[0] = rowCell(static_cast<int32_t>(file.size()));
                    row[c] = word;
                    for (const listrules::Caption& other : rule->companions)
                      if (const qsizetype o = header.indexOf(listrules::CaptionText(other)); o > 0)
                        row[o] = QByteArray();
                    row[at] = model.value(at).isEmpty() ? QByteArray("1") : model.value(at);
                    file << row;
                  }
                }
              }
            // The last row and one past it (the running row); apart, a row
            // number that names no row.
            for (const int32_t r :
                 past ? std::vector<int32_t>{0} : std::vector<int32_t>{capacity, capacity + 1}) {
              Cells row = file.size() > 1 ? file[1] : model;
              row[0] = kind == kKeyOperations
                           ? (r == capacity ? listrules::KeyName(18)
                                            : QByteArray("Key") + QByteArray::number(r))
                           : QByteArray::number(r);
              file << row;
            }
            add((past ? "past_" : "") + std::to_string(kind), kind, file);
          }
          // A member list whose members name no record, and one that names
          // none: each is left without a member, in a file of few lines.
          if (!sameName && (kind == kZones || kind == kScanLists || kind == kGroupLists)) {
            const qsizetype name =
                header.indexOf(listrules::CaptionText({kind == kZones       ? 20211
                                                       : kind == kScanLists ? 20301
                                                                            : 11501}));
            const qsizetype column =
                header.indexOf(listrules::CaptionText({kind == kZones       ? 20202
                                                       : kind == kScanLists ? 20303
                                                                            : 11503}));
            if (name > 0 && column > 0) {
              QList<Cells> file{header};
              for (const QByteArray& cell : {QByteArray("Nonesuch|Nowhere"), QByteArray()}) {
                Cells row(header.size());
                row[0] = QByteArray::number(file.size());
                row[name] = "Without " + QByteArray::number(file.size());
                row[column] = cell;
                file << row;
              }
              add("members_none_found_" + std::to_string(kind), kind, file);
            }
          }
        }
      });
}

// Lists imported while the lists whose references name the ends of what
// they can name (WithReferencesAtTheirBounds) are kept: the channels (the
// zones, scan lists, receive group lists and keys kept), the contacts (the
// channels, group lists and keys kept) and the quick calls (the keys kept),
// each as the export writes it, and the channels and contacts without their
// first row or their last record; in both editions and both name modes.
std::vector<std::pair<std::string, std::string>> ListKeptBoundSeeds() {
  return OverEachEditionAndMode(
      &WithReferencesAtTheirBounds, 0xC0, "kept_bounds_", [](bool, bool, const AddSeed& add) {
        for (const int kind : {kChannels, kContacts, 12}) {
          const QList<Cells> lines = Exported(kind);
          if (lines.size() < 2) continue;
          add("as_exported_" + std::to_string(kind), kind, lines);
          if (kind == 12) continue;
          QList<Cells> without = lines;
          without.removeAt(1);
          add("first_row_dropped_" + std::to_string(kind), kind, without);
          // The last record, which the kept lists name at their
          // last place: the last memory channel, the last contact.
          const QByteArray lastRow = kind == kChannels ? "4000" : "10000";
          QList<Cells> withoutLast = lines;
          for (qsizetype i = 1; i < withoutLast.size(); ++i)
            if (withoutLast[i].value(0) == lastRow) {
              withoutLast.removeAt(i);
              add("last_record_dropped_" + std::to_string(kind), kind, withoutLast);
              break;
            }
        }
      });
}

std::vector<std::pair<std::string, std::string>> DmrIdLongLineSeeds() {
  std::vector<std::pair<std::string, std::string>> seeds;
  const auto kept = std::make_unique<model::DataSet>(model::Working());
  for (const bool brenlow : {false, true}) {
    std::optional<BrenlowScope> scope;
    if (brenlow) scope.emplace();
    model::Working() = brenlow ? *BrenlowNew().data : shared::NewData();
    const std::string choice{static_cast<char>(brenlow ? 1 : 0), static_cast<char>(kDmrIds),
                             '\x03'};
    // Records unquoted, each ended by a lone LF: radio ID, call sign, name,
    // city, state, country and remarks; under the export's header the row
    // number first, and remarks only where given.
    // `place`: the city and state cells (neither a column's caption where
    // seven cells without a header must read as data).
    const auto record = [](int n, bool numbered, const QByteArray& remarks,
                           const QByteArray& place = "City,State") {
      QByteArray line = numbered ? QByteArray::number(n) + "," : QByteArray();
      line += QByteArray::number(3100000 + n) + ",CALL" + QByteArray::number(n) + ",Name " +
              QByteArray::number(n) + "," + place + ",Country " + QByteArray::number(n);
      return line + (remarks.isEmpty() ? QByteArray() : "," + remarks) + "\n";
    };
    const QByteArray longCell(10050, 'r');
    const QList<Cells> exported = Exported(kDmrIds);
    QByteArray header;
    for (const QByteArray& caption : exported.value(0))
      header += (header.isEmpty() ? "" : ",") + caption;
    // Two lines read as lines, then a line of more than 10000 characters,
    // which is a row like any other, and the rows after it.
    QByteArray withHeader = header + "\n" + record(1, true, "r1") + record(2, true, {});
    withHeader += record(3, true, longCell) + record(4, true, {}) + record(5, true, {});
    seeds.emplace_back(std::string("dmr_id_list_long_line_after_lines") + (brenlow ? "_b" : "_a"),
                       choice + withHeader.toStdString());
    // A long first line whose city and state cells name columns: a header
    // (without the radio ID's column, so refused), whatever its length.
    QByteArray headerless = record(1, false, longCell);
    for (int n = 2; n <= 4; ++n) headerless += record(n, false, "r" + QByteArray::number(n));
    seeds.emplace_back(std::string("dmr_id_list_long_first_line") + (brenlow ? "_b" : "_a"),
                       choice + headerless.toStdString());
    // Eleven rows ended by CR LF under the header, the second long: each row
    // read once, the long one as a row like any other.
    QByteArray eleven = header + "\r\n";
    for (int n = 1; n <= 11; ++n)
      eleven +=
          record(n, true, n == 2 ? longCell : "r" + QByteArray::number(n)).replace("\n", "\r\n");
    seeds.emplace_back(std::string("dmr_id_list_long_line_crlf_rows") + (brenlow ? "_b" : "_a"),
                       choice + eleven.toStdString());
    // Quoted cells over lines after the long line.
    QByteArray quoted = header + "\n" + record(1, true, "r1") + record(2, true, longCell);
    quoted +=
        record(3, true, "\"two\r\nlines\"") + record(4, true, "\"x\ny\"") + record(5, true, {});
    seeds.emplace_back(
        std::string("dmr_id_list_long_line_then_quoted_cells") + (brenlow ? "_b" : "_a"),
        choice + quoted.toStdString());
    // A first line of data, seven cells without a header, then a long line.
    QByteArray afterData = record(1, false, "r1", "Town,Region");
    afterData += record(2, false, longCell, "Town,Region") + record(3, false, "r3", "Town,Region");
    seeds.emplace_back(
        std::string("dmr_id_list_long_line_after_first_data_line") + (brenlow ? "_b" : "_a"),
        choice + afterData.toStdString());
    // A quoted cell spanning lines, each line break of every form (LF, CR,
    // CR LF) in turn: the joined line is more than 10000 characters long,
    // each physical line fewer, so the file is read as cells, whatever the
    // length. And a physical line of 10000 characters and one of 10001,
    // first and after a line read as a line.
    const std::string edition = brenlow ? "_b" : "_a";
    const struct {
      const char* name;
      const char* lineBreak;
    } breaks[] = {{"lf", "\n"}, {"cr", "\r"}, {"crlf", "\r\n"}};
    for (const auto& b : breaks) {
      QByteArray remarks;
      for (int piece = 0; piece < 3; ++piece)
        remarks += (piece ? b.lineBreak : "") + QByteArray(4000, static_cast<char>('a' + piece));
      const QByteArray file = header + b.lineBreak + "1,3100001,C1,Name 1,City,State,Country,\"" +
                              remarks + "\"" + b.lineBreak + "2,3100002,C2,Name 2" + b.lineBreak;
      seeds.emplace_back(std::string("dmr_id_cell_joined_over_") + b.name + edition,
                         choice + file.toStdString());
    }
    for (const int length : {10000, 10001}) {
      const QByteArray line =
          "3100009,C9,Name 9,City,State,Country," + QByteArray(length - 37, 'r');
      const QByteArray second = "3100008,C8,Name 8,City,State,Country,r8\n";
      seeds.emplace_back("dmr_id_line_of_" + std::to_string(length) + "_first" + edition,
                         choice + (line + "\n" + second).toStdString());
      seeds.emplace_back("dmr_id_line_of_" + std::to_string(length) + "_after_a_line" + edition,
                         choice + (header + "\r\n1," + second + "2," + line + "\n").toStdString());
    }
    // A record of seven cells, none a column's caption (a town and a region
    // where a city and a state would name columns).
    const auto unnamed = [](int n, const QByteArray& remarks) {
      return QByteArray::number(3100000 + n) + ",C" + QByteArray::number(n) + ",Name " +
             QByteArray::number(n) + ",Town,Region,Land," + remarks;
    };
    // The first line of `length` characters: its remarks fill it, plain or
    // quoted over a CR LF; the lines after it end as it does.
    const struct {
      const char* name;
      const char* end;
      bool quoted;
    } forms[] = {{"lf", "\n", false},
                 {"crlf", "\r\n", false},
                 {"cr", "\r", false},
                 {"quoted_lf", "\n", true}};
    for (const int length : {9999, 10000, 10001, 32767, 32768}) {
      for (const auto& form : forms) {
        // Around the longest line the other lists take, one form of each
        // kind of line end and the quoted cell.
        if (length > 10001 && std::string(form.name) == "crlf") continue;
        const qsizetype fill = length - unnamed(1, {}).size();
        const QByteArray remarks = form.quoted ? "\"" + QByteArray(fill / 2 - 2, 'q') + "\r\n" +
                                                     QByteArray(fill - fill / 2 - 2, 'q') + "\""
                                               : QByteArray(fill, 'r');
        QByteArray file = unnamed(1, remarks) + form.end;
        for (int n = 2; n <= 4; ++n) file += unnamed(n, "r" + QByteArray::number(n)) + form.end;
        seeds.emplace_back("dmr_id_first_row_of_" + std::to_string(length) + "_" + form.name +
                               (brenlow ? "_b" : "_a"),
                           choice + file.toStdString());
      }
    }
    // A header of 32768 characters, long by a caption beyond the columns
    // read: a header whatever its length, its rows read after it.
    if (!header.isEmpty()) {
      const QByteArray longHeader = header + "," + QByteArray(32768 - header.size() - 1, 'h');
      QByteArray file = longHeader + "\r\n";
      for (int n = 1; n <= 3; ++n)
        file += QByteArray::number(n) + "," + unnamed(n, "r" + QByteArray::number(n)) + "\r\n";
      seeds.emplace_back(std::string("dmr_id_header_of_32768") + (brenlow ? "_b" : "_a"),
                         choice + file.toStdString());
    }
  }
  model::Working() = *kept;
  return seeds;
}

std::vector<std::pair<std::string, std::string>> FirstRowStopSeeds() {
  return OverEachEditionAndMode(
      &WithListsNamingRecords, 8, "no_row_", [](bool brenlow, bool sameName, const AddSeed& add) {
        const lists::CsvListKindTable& kinds = lists::CsvKinds();
        for (int kind = 0; kind < kinds.Count(); ++kind) {
          const bool shaped = kind == kChannels || kind == kZones || kind == kScanLists ||
                              kind == kGroupLists || kind == kKeyOperations;
          if ((sameName && !shaped) || (brenlow && kind == kRadioIds)) continue;
          QList<Cells> lines = Exported(kind);
          if (lines.isEmpty()) continue;
          // A list without a record: a row of ones under its header.
          if (lines.size() < 2) lines << Cells(lines.front().size(), "1");
          const std::string k = std::to_string(kind);
          // Each list's first row as exported, numbered 0, which names no
          // row (the one-key operations name their rows by key).
          if (kind != kKeyOperations) {
            QList<Cells> zero = {lines[0], lines[1]};
            zero[1][0] = "0";
            zero << lines.mid(2);
            add("numbered_0_" + k, kind, zero);
          }
          // Its first row's last cell opens a quote never closed.
          QList<Cells> open = {lines[0], lines[1]};
          open[1].back() += "\"";
          add("quote_never_closed_" + k, kind, open);
          // A channel's first row with a 2-tone decode cell that is no
          // number, which its column cannot take.
          if (const qsizetype decode = Column(lines, "2-Tone Decode");
              kind == kChannels && decode > 0) {
            QList<Cells> unreadable = lines;
            unreadable[1][decode] = "x";
            add("unreadable_cell_" + k, kind, unreadable);
          }
        }
      });
}

std::vector<std::pair<std::string, std::string>> UniqueVariantSeeds() {
  return OverEachEditionAndMode(
      &WithListsNamingRecords, 8, "unique_variant_",
      [](bool brenlow, bool sameName, const AddSeed& add) {
        const struct {
          int kind;
          const char* caption;
        } named[] = {{kChannels, "Channel Name"},
                     {kRadioIds, "Name"},
                     {kZones, "Zone Name"},
                     {kScanLists, "Scan List Name"},
                     {kContacts, "Name"}};
        for (const auto& n : named) {
          // The run asks about channels and contacts outside the
          // name-and-frequency mode only; Brenlow reads no radio-ID file.
          if (sameName && (n.kind == kChannels || n.kind == kContacts)) continue;
          if (brenlow && n.kind == kRadioIds) continue;
          QList<Cells> exported = Exported(n.kind);
          const qsizetype nameColumn = Column(exported, n.caption);
          if (exported.isEmpty() || nameColumn < 0) continue;
          // A list without a record: its rows' other cells empty.
          if (exported.size() < 2) exported << Cells(exported.front().size());
          // Rows of the first record's cells under the names given.
          const auto rows = [&](const QList<QByteArray>& names) {
            QList<Cells> lines = {exported.front()};
            for (qsizetype r = 0; r < names.size(); ++r) {
              Cells row = exported[1];
              row[0] = QByteArray::number(r + 1);
              row[nameColumn] = names[r];
              if (n.kind == kContacts || n.kind == kRadioIds)
                row[1] = QByteArray::number(3100001 + r);
              lines << row;
            }
            return lines;
          };
          const std::string k = std::to_string(n.kind);
          // The first variant a later row gives; the second one another
          // duplicate takes first.
          add("later_row_gives_it_" + k, n.kind, rows({"Dup", "Dup", "Dup1", "Dup", "X", "X"}));
          // The first variants of a name the list's records in use bear
          // before the run ("... 1", "... 2"): the name with its number
          // dropped, given twice.
          const QByteArray held = exported[1][nameColumn];
          if (held.size() > 1 && held.back() >= '0' && held.back() <= '9') {
            const QByteArray stem = held.first(held.size() - 1);
            add("held_before_the_run_" + k, n.kind, rows({stem + "0", stem + "0", stem + "0"}));
          }
          // A name of the field's width ending in a number, given twice:
          // its variant replaces the number, within the width.
          add("at_the_width_" + k, n.kind,
              rows({"ABCDEFGHIJKLMN09", "ABCDEFGHIJKLMN09", "ABCDEFGHIJKLMN01"}));
        }
      },
      '\xff');
}

}  // namespace fuzz
