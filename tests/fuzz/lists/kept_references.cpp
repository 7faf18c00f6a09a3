// The references of kept lists, read from the data themselves: what each one
// names before and after an import run, and what the end message must say of it.
#include "fuzz/lists/kept_references.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "fuzz/common/shown_bytes.h"
#include "fuzz/lists/column_rule.h"
#include "fuzz/lists/list_column_rules.h"
#include "lists/import/import_message.h"
#include "model/edition.h"
#include "model/lang_text.h"
#include "model/list_options.h"

namespace fuzz {

namespace {

// What a reference names: no record (an index beyond its list, or the value
// of none), the column's fixed choice, a record in use or one not in use.
struct Named {
  enum Is : uint8_t { None, Fixed, Record, Unused };
  Is is = None;
  int32_t index = -1;
  QByteArray name;
  int16_t callType = -1;
  int32_t code = 0;
  // A record in use or not in use both name a record; none and the fixed choice do not.
  bool NoRecord() const { return is == None || is == Fixed; }
};

// A stored name as the windows show it: cut before a 0 byte, blanks at the
// end dropped.
template <size_t N>
QByteArray ShownName(const char (&field)[N]) {
  QByteArray n(field, static_cast<qsizetype>(N));
  if (const qsizetype nul = n.indexOf('\0'); nul >= 0) n.truncate(nul);
  while (n.endsWith(' ')) n.chop(1);
  return n;
}

template <typename Table, typename Record, size_t N>
Named Of(const Table& table, int64_t index, const char (Record::*name)[N]) {
  if (index < 0 || index >= static_cast<int64_t>(table.size())) return {};
  const Record& r = table[static_cast<size_t>(index)];
  if (r.Valid <= 0) return {.is = Named::Unused, .index = static_cast<int32_t>(index)};
  return {.is = Named::Record, .index = static_cast<int32_t>(index), .name = ShownName(r.*name)};
}

Named ContactOf(const model::DataSet& d, int64_t index) {
  Named n = Of(d.Contacts, index, &model::ContactData::Name);
  if (n.is == Named::Record) {
    n.callType = d.Contacts[static_cast<size_t>(index)].Call_Type;
    n.code = d.Contacts[static_cast<size_t>(index)].Code;
  }
  return n;
}

// The lists a reference may name.
enum class Names : uint8_t { Contacts, RadioIds, ScanLists, GroupLists, Channels };

// A reference column of a list: the list's CSV kind, the caption of the
// export's column, the list it names, the text the export writes for no
// record (a language text; 0 an empty cell, which the end message shows as
// "None") and for the fixed choice, and what row `row` (1 up) of the data
// names; nullopt for a row not in use.
struct Slot {
  int kind;
  int caption;
  Names target;
  int noneText;
  int fixedText;
  std::optional<Named> (*named)(const model::DataSet& d, int32_t row);
  bool editionAOnly = false;
};

const model::CHData* ChannelRow(const model::DataSet& d, int32_t row) {
  if (row < 1 || row > static_cast<int32_t>(d.Channels.size())) return nullptr;
  const model::CHData& ch = d.Channels[static_cast<size_t>(row - 1)];
  return ch.Valid > 0 ? &ch : nullptr;
}

const model::ZoneData* ZoneRow(const model::DataSet& d, int32_t row) {
  if (row < 1 || row > static_cast<int32_t>(d.Zones.size())) return nullptr;
  const model::ZoneData& z = d.Zones[static_cast<size_t>(row - 1)];
  return z.Valid > 0 ? &z : nullptr;
}

const model::ScanData* ScanRow(const model::DataSet& d, int32_t row) {
  if (row < 1 || row > static_cast<int32_t>(d.ScanLists.size())) return nullptr;
  const model::ScanData& s = d.ScanLists[static_cast<size_t>(row - 1)];
  return s.Valid > 0 ? &s : nullptr;
}

std::optional<Named> PriorityOf(const model::DataSet& d, int16_t value) {
  if (value == 0) return Named{};
  if (value == 1) return Named{.is = Named::Fixed};
  return Of(d.Channels, value - 2, &model::CHData::Name);
}

std::optional<Named> KeyTargetOf(const model::DataSet& d, int32_t row) {
  const auto& keys = d.Header.OneKey.OneKeys;
  if (row < 1 || row > static_cast<int32_t>(keys.size())) return std::nullopt;
  const model::OneKeyEntry& key = keys[static_cast<size_t>(row - 1)];
  // Only a contact target names a record of a list.
  if (key.CallAttr != 2) return std::nullopt;
  return key.CallList > 0 ? ContactOf(d, key.CallList - 1) : Named{};
}

// What a channel's field names: a record of a list (the field less `Base`).
template <auto Field, int Base, auto Table, auto Name>
std::optional<Named> ChannelNames(const model::DataSet& d, int32_t row) {
  const model::CHData* ch = ChannelRow(d, row);
  if (!ch) return std::nullopt;
  return Of(d.*Table, ch->*Field - Base, Name);
}

std::optional<Named> ChannelContact(const model::DataSet& d, int32_t row) {
  const model::CHData* ch = ChannelRow(d, row);
  if (!ch) return std::nullopt;
  return ContactOf(d, ch->Call_ID);
}

// A zone's channel A or B.
template <int16_t model::ZoneData::*Field>
std::optional<Named> ZoneChannel(const model::DataSet& d, int32_t row) {
  const model::ZoneData* z = ZoneRow(d, row);
  if (!z) return std::nullopt;
  return Of(d.Channels, z->*Field, &model::CHData::Name);
}

// A scan list's priority channel 1 or 2.
template <int16_t model::ScanSetData::*Field>
std::optional<Named> PriorityChannel(const model::DataSet& d, int32_t row) {
  const model::ScanData* s = ScanRow(d, row);
  if (!s) return std::nullopt;
  return PriorityOf(d, s->ScanSet.*Field);
}

const std::vector<Slot>& Slots() {
  using model::DataSet;
  static const std::vector<Slot> all{
      {0, 20025, Names::Contacts, 0, 0, &ChannelContact},
      {0, 20026, Names::RadioIds, 0, 0,
       &ChannelNames<&model::CHData::Own_ID, 0, &DataSet::RadioIds, &model::PCData::Name>},
      {0, 20036, Names::ScanLists, 20089, 0,
       &ChannelNames<&model::CHData::ScanList, 0, &DataSet::ScanLists, &model::ScanData::Name>,
       true},
      {0, 20037, Names::GroupLists, 20089, 0,
       &ChannelNames<&model::CHData::GroupID, 1, &DataSet::GroupLists, &model::GCallData::G_Name>},
      {2, 20221, Names::Channels, 0, 0, &ZoneChannel<&model::ZoneData::CurWorkCH>},
      {2, 20222, Names::Channels, 0, 0, &ZoneChannel<&model::ZoneData::CurWorkCH_Sub>},
      {3, 2404, Names::Channels, 2430, 10320,
       &PriorityChannel<&model::ScanSetData::Scn_PriorityCH1>},
      {3, 2405, Names::Channels, 2430, 10320,
       &PriorityChannel<&model::ScanSetData::Scn_PriorityCH2>},
      {14, 30334, Names::Contacts, 30350, 0, &KeyTargetOf},
  };
  return all;
}

// The language text of the name of the list a slot names.
int ListText(Names target) {
  switch (target) {
    case Names::Contacts:
      return 98215;
    case Names::RadioIds:
      return 98211;
    case Names::ScanLists:
      return 98213;
    case Names::GroupLists:
      return 98219;
    case Names::Channels:
      return 98210;
  }
  return 0;
}

// The rows a slot's list may write.
int32_t RowsOf(const Slot& slot, const model::DataSet& d) {
  switch (slot.kind) {
    case 0:
      return static_cast<int32_t>(d.Channels.size());
    case 2:
      return static_cast<int32_t>(d.Zones.size());
    case 3:
      return static_cast<int32_t>(d.ScanLists.size());
    default:
      return static_cast<int32_t>(d.Header.OneKey.OneKeys.size());
  }
}

// The names of the records in use of the list a slot names.
std::vector<Named> RecordsOf(Names target, const model::DataSet& d) {
  std::vector<Named> records;
  const auto add = [&records](const auto& table, auto name) {
    for (size_t i = 0; i < table.size(); ++i) {
      const Named n = Of(table, static_cast<int64_t>(i), name);
      if (n.is == Named::Record) records.push_back(n);
    }
  };
  switch (target) {
    case Names::Contacts:
      for (size_t i = 0; i < d.Contacts.size(); ++i)
        if (d.Contacts[i].Valid > 0) records.push_back(ContactOf(d, static_cast<int64_t>(i)));
      break;
    case Names::RadioIds:
      add(d.RadioIds, &model::PCData::Name);
      break;
    case Names::ScanLists:
      add(d.ScanLists, &model::ScanData::Name);
      break;
    case Names::GroupLists:
      add(d.GroupLists, &model::GCallData::G_Name);
      break;
    case Names::Channels:
      add(d.Channels, &model::CHData::Name);
      break;
  }
  return records;
}

// The text a window shows for what a reference names: the record's name, the
// word for no record (an empty cell shows "None") or the fixed choice; a
// record not in use shows what the export writes for none, or an empty cell
// where the column writes no word.
QByteArray Shown(const Slot& slot, const Named& n) {
  switch (n.is) {
    case Named::Record:
      return n.name;
    case Named::Fixed:
      return listrules::Text(slot.fixedText);
    case Named::Unused:
      // A list's cell names a list in use or none; a record's cell, a record
      // in use or nothing.
      return slot.target == Names::ScanLists || slot.target == Names::GroupLists
                 ? listrules::Text(slot.noneText)
                 : QByteArray();
    case Named::None:
      break;
  }
  return slot.noneText ? listrules::Text(slot.noneText) : QByteArray();
}

// The word a reference that names no record shows in the end message.
QByteArray NoneWord(const Slot& slot) {
  return listrules::Text(slot.noneText ? slot.noneText : 20089);
}

bool AnyNamed(const std::vector<Named>& records, const QByteArray& name) {
  return std::any_of(records.begin(), records.end(),
                     [&](const Named& r) { return r.name == name; });
}

// Whether a reference captured from record `was` finds a record after the
// run by its name: a contact by its call type too and, in the
// name-and-frequency mode, its radio ID; a zone's channel A or B, and a scan
// list's priority channel, among the list's members, by its name alone (in
// the name mode only: the other one compares frequencies too).
bool FindsAfter(const Slot& slot, const Named& was, const model::DataSet& after, int32_t row,
                const std::vector<Named>& records) {
  if (slot.target == Names::Channels) {
    if (model::SameNameMode()) return false;
    std::span<const int16_t> members;
    if (const model::ZoneData* zone = slot.kind == 2 ? ZoneRow(after, row) : nullptr)
      members = std::span(zone->CH_Index)
                    .first(static_cast<size_t>(
                        std::clamp<int>(zone->CHs, 0, static_cast<int>(zone->CH_Index.size()))));
    if (const model::ScanData* scan = slot.kind == 3 ? ScanRow(after, row) : nullptr)
      members = std::span(scan->CH_Index)
                    .first(static_cast<size_t>(
                        std::clamp<int>(scan->CHs, 0, static_cast<int>(scan->CH_Index.size()))));
    return std::any_of(members.begin(), members.end(), [&](int16_t m) {
      const Named member = Of(after.Channels, m, &model::CHData::Name);
      return member.is == Named::Record && member.name == was.name;
    });
  }
  return std::any_of(records.begin(), records.end(), [&](const Named& candidate) {
    if (candidate.name != was.name) return false;
    if (slot.target != Names::Contacts) return true;
    return candidate.callType == was.callType &&
           (!model::SameNameMode() || candidate.code == was.code);
  });
}

// A name the lookups by name compare as it is: no blank around it.
bool PlainName(const QByteArray& name) {
  return !name.isEmpty() && name == name.trimmed() && !name.contains('\0');
}

// What a reference captured from record `was` names when no record answers
// its name after the run, by the import's rules: a channel's contact and
// radio ID the first record in use of their list (record 0 when none is in
// use), a channel's scan list and receive group list and a key's contact no
// record. nullopt where this rule does not judge: the channel references of
// zones and scan lists, judged exactly by ZoneChannelsByTheirRule and
// ScanPrioritiesByTheirRule; a contact captured with a call type below 0 or,
// in the name-and-frequency mode, a radio ID not above 0, which the lookup
// then does not compare, so that FindsAfter cannot tell whether it answers.
std::optional<Named> FallbackOf(const Slot& slot, const Named& was, const model::DataSet& after) {
  if (slot.target == Names::Channels) return std::nullopt;
  if (slot.target == Names::Contacts &&
      (was.callType < 0 || (model::SameNameMode() && was.code <= 0)))
    return std::nullopt;
  const bool firstInUse =
      slot.kind == 0 && (slot.target == Names::Contacts || slot.target == Names::RadioIds);
  if (!firstInUse) return Named{};
  const auto first = [](const auto& table) {
    for (size_t i = 0; i < table.size(); ++i)
      if (table[i].Valid > 0) return static_cast<int64_t>(i);
    return int64_t{0};
  };
  return slot.target == Names::Contacts
             ? ContactOf(after, first(after.Contacts))
             : Of(after.RadioIds, first(after.RadioIds), &model::PCData::Name);
}

// A reference's record as a message shows it.
std::string Described(const Named& n) {
  switch (n.is) {
    case Named::Record:
      return "record " + std::to_string(n.index + 1) + " " + QuotedBytes(n.name);
    case Named::Unused:
      return "record " + std::to_string(n.index + 1) + " (not in use)";
    case Named::Fixed:
      return "the fixed choice";
    case Named::None:
      break;
  }
  return "no record";
}

}  // namespace

namespace {

std::string KeptReferencesOf(int imported, const model::DataSet& before,
                             const model::DataSet& after,
                             std::span<const lists::ImportChange> changes, bool linesWhole) {
  const bool brenlow = model::Edition().productWord == QStringLiteral("Brenla");
  // The lines about kept lists, by list, row and column.
  std::map<std::tuple<QString, int32_t, QString>, const lists::ImportChange*> lines;
  for (const lists::ImportChange& change : changes)
    if (change.kind == lists::ImportChange::KeptChanged ||
        change.kind == lists::ImportChange::KeptUnused ||
        change.kind == lists::ImportChange::KeptWordGone)
      lines[{change.place.file, change.place.row, change.place.column}] = &change;

  for (const Slot& slot : Slots()) {
    if (slot.kind == imported || (slot.editionAOnly && brenlow)) continue;
    const QString list = model::LangText(29110 + slot.kind);
    const QString caption = listrules::ShownText(listrules::CaptionText({slot.caption}));
    const std::vector<Named> recordsBefore = RecordsOf(slot.target, before);
    const std::vector<Named> recordsAfter = RecordsOf(slot.target, after);
    const QByteArray word = NoneWord(slot);
    const bool wordWasAName = AnyNamed(recordsBefore, word);
    const bool wordIsAName = AnyNamed(recordsAfter, word);
    for (int32_t row = 1; row <= RowsOf(slot, before); ++row) {
      const std::optional<Named> was = slot.named(before, row);
      const std::optional<Named> is = slot.named(after, row);
      if (!was || !is) continue;
      const std::string where =
          list.toStdString() + " row " + std::to_string(row) + ", " + caption.toStdString();
      // A reference captured from a record in use follows its name.
      if (was->is == Named::Record && PlainName(was->name) &&
          (is->is != Named::Record || is->name != was->name) &&
          FindsAfter(slot, *was, after, row, recordsAfter))
        return where + " named " + QuotedBytes(was->name) +
               ", which is there after the run, and now names " +
               (is->is == Named::Record ? QuotedBytes(is->name) : std::string("no record"));
      // One whose record no record answers after the run takes its fallback
      // exactly, never another record its window could show.
      if (was->is == Named::Record && PlainName(was->name) &&
          !FindsAfter(slot, *was, after, row, recordsAfter))
        if (const std::optional<Named> fallback = FallbackOf(slot, *was, after);
            fallback &&
            (fallback->is != is->is || (!fallback->NoRecord() && fallback->index != is->index)))
          return where + " named " + QuotedBytes(was->name) +
                 ", which no record answers after the run, and now names " + Described(*is) +
                 " where its fallback is " + Described(*fallback);
      if (!linesWhole) continue;
      const auto at = lines.find({list, row, caption});
      const lists::ImportChange* line = at == lines.end() ? nullptr : at->second;
      // The same text for no record and for a record of the word's name.
      if (!line && Shown(slot, *was) == Shown(slot, *is) && was->NoRecord() != is->NoRecord() &&
          (was->is != Named::Unused && is->is != Named::Unused))
        return "no line names " + where + ", which showed " + QuotedBytes(Shown(slot, *was)) +
               " for " + (was->NoRecord() ? "no record" : "a record") + " and now for " +
               (is->NoRecord() ? "no record" : "a record");
      if (!line) continue;
      const std::string text = lists::ChangeLine(*line).toStdString();
      switch (line->kind) {
        case lists::ImportChange::KeptUnused:
          if (was->is != Named::Unused || line->recordRow != was->index + 1)
            return "a line names a record not in use that " + where + " did not name: " + text;
          break;
        case lists::ImportChange::KeptWordGone:
          if (was->is != Named::Record || was->name != word || !is->NoRecord())
            return "a line says the record named by the word of " + where +
                   " is gone, which it did not name: " + text;
          break;
        default: {
          // "No record" said exactly where no record is named while a record
          // bears the word that shows it.
          const bool noneBefore = was->is == Named::None && wordWasAName;
          const bool noneNow = is->is == Named::None && wordIsAName;
          const bool mayBefore = was->NoRecord() || Shown(slot, *was) == word;
          const bool mayNow = is->NoRecord() || Shown(slot, *is) == word;
          if ((noneBefore && !line->noRecordBefore) || (line->noRecordBefore && !mayBefore))
            return std::string(noneBefore ? "a line does not say" : "a line says") + " that " +
                   where + " named no record before: " + text;
          if ((noneNow && !line->noRecordMeant) || (line->noRecordMeant && !mayNow))
            return std::string(noneNow ? "a line does not say" : "a line says") + " that " + where +
                   " names no record now: " + text;
        }
      }
    }
  }
  return {};
}

}  // namespace

namespace {

// The cells of an export line; the export quotes every cell and writes no
// quote or comma inside one.
QList<QByteArray> CellsOf(const QByteArray& line) { return line.split(','); }

QByteArray Unquoted(const QByteArray& cell) { return cell.mid(1, cell.size() - 2); }

// Whether `cell` is what a reference to a record not in use writes under
// caption `caption` of slot `slot`: the reference's own cell and its call
// type are empty, its radio ID is -1 (the value that gives none).
bool WrittenForNotInUse(const Slot& slot, const QByteArray& caption, const QByteArray& cell) {
  const QByteArray bare = Unquoted(cell);
  const listrules::ColumnRule* rule =
      listrules::RuleNamed(slot.kind, listrules::CaptionText({slot.caption}));
  if (caption == listrules::CaptionText({slot.caption})) return bare.isEmpty();
  if (!rule) return false;
  for (const listrules::Caption& companion : rule->companions) {
    if (listrules::CaptionText(companion).isEmpty() || listrules::CaptionText(companion) != caption)
      continue;
    if (companion.joined != 20510) return bare.isEmpty();
    const std::optional<double> number = listrules::NumberOf(bare);
    return number && *number == -1;
  }
  return false;
}

}  // namespace

std::optional<ReferencedRecord> RecordReferenced(int kind, const QString& caption,
                                                 const model::DataSet& data, int32_t row) {
  const bool brenlow = model::Edition().productWord == QStringLiteral("Brenla");
  for (const Slot& slot : Slots()) {
    if (slot.kind != kind || (slot.editionAOnly && brenlow) ||
        listrules::ShownText(listrules::CaptionText({slot.caption})) != caption)
      continue;
    const std::optional<Named> named = slot.named(data, row);
    if (!named || named->is != Named::Record) return std::nullopt;
    return ReferencedRecord{ListText(slot.target), named->index + 1, named->name,
                            slot.noneText ? listrules::Text(slot.noneText) : QByteArray(),
                            slot.fixedText ? listrules::Text(slot.fixedText) : QByteArray()};
  }
  return std::nullopt;
}

bool ReadBackByTheReferenceRules(const QByteArray& header, const QByteArray& was,
                                 const QByteArray& is, const model::DataSet& data) {
  const QList<QByteArray> a = CellsOf(was);
  const QList<QByteArray> b = CellsOf(is);
  if (a.size() != b.size() || a == b) return false;
  QList<QByteArray> captions = CellsOf(header);
  for (QByteArray& caption : captions) caption = Unquoted(caption);
  const QByteArray empty("\"\"");
  // An empty part of a member cell counts for nothing: a member not in use
  // is written as one.
  const auto parts = [](const QByteArray& cell) {
    QList<QByteArray> p = Unquoted(cell).split('|');
    p.removeAll(QByteArray());
    return p;
  };
  bool ok = false;
  const int32_t row = Unquoted(a.front()).toInt(&ok);
  // A reference to a record not in use is written as its column writes none
  // (an empty cell, an empty call type, a radio ID of -1), and the import
  // fills such a reference with the fallback's record: each cell that
  // changed belongs to a reference of this file's list that names a record
  // not in use in that row.
  bool emptied = true, filled = ok && captions.size() == a.size();
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (a[i] == b[i] || (a[i].contains('|') && parts(a[i]) == parts(b[i]))) continue;
    emptied = emptied && b[i] == empty;
    filled = filled && std::any_of(Slots().begin(), Slots().end(), [&](const Slot& slot) {
               if (!captions.contains(listrules::CaptionText({slot.caption}))) return false;
               const std::optional<Named> n = slot.named(data, row);
               return n && n->is == Named::Unused && WrittenForNotInUse(slot, captions[i], a[i]);
             });
  }
  if (filled) return true;
  if (!emptied) return false;
  for (const int word : {20089, 2430, 30350, 10320}) {
    const QByteArray text = listrules::Text(word);
    if (!a.contains('"' + text + '"')) continue;
    for (const Names target :
         {Names::Contacts, Names::RadioIds, Names::ScanLists, Names::GroupLists, Names::Channels})
      if (AnyNamed(RecordsOf(target, data), text)) return true;
  }
  return false;
}

std::string KeptReferencesFollowTheirRecords(int imported, const model::DataSet& before,
                                             const model::DataSet& after,
                                             std::span<const lists::ImportChange> changes,
                                             bool linesWhole) {
  std::string failure = KeptReferencesOf(imported, before, after, changes, linesWhole);
  if (failure.empty()) return failure;
  // The lines about kept lists, to tell what the run said instead.
  failure += "; the lines about kept lists:";
  for (const lists::ImportChange& change : changes)
    if (change.kind == lists::ImportChange::KeptChanged ||
        change.kind == lists::ImportChange::KeptUnused ||
        change.kind == lists::ImportChange::KeptWordGone)
      failure += "\n  " + lists::ChangeLine(change).toStdString();
  return failure;
}

}  // namespace fuzz
