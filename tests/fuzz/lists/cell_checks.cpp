#include "fuzz/lists/cell_checks.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <tuple>
#include <vector>

#include "fuzz/common/shown_bytes.h"
#include "fuzz/lists/column_rule.h"
#include "fuzz/lists/kept_references.h"
#include "fuzz/lists/list_column_rules.h"
#include "fuzz/lists/list_file.h"
#include "fuzz/lists/stored_cells.h"
#include "fuzz/lists/stored_list.h"
#include "fuzz/lists/text_ends.h"
#include "lists/files/csv_reader.h"
#include "lists/import/import_message.h"
#include "lists/merge/import_merge.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/list_kind.h"
#include "model/list_options.h"
#include "platform/codec.h"

namespace fuzz::listcheck {

namespace {

// How many members of a stored list its count gives, by the list's own
// capacity (stored_cells.h); the records' arrays hold at least as many.
static_assert(std::tuple_size_v<decltype(model::ZoneData::CH_Index)> >= 250 &&
              std::tuple_size_v<decltype(model::ScanData::CH_Index)> >= 50 &&
              std::tuple_size_v<decltype(model::GCallData::ContactID)> >= 64);
template <typename Count>
int MemberCount(Count count, int kind) {
  return std::clamp<int>(count, 0, listrules::MemberCapacity(kind));
}

// The member lists: a zone's and a scan list's channels and a receive group
// list's contacts, each a column of names joined by "|", at most `capacity`
// of them taken in the order given. A member exists when, at the end of the run, a record
// that such a list can hold carries the name as the file gives it: a memory
// channel in use (for a scan list, one that a zone in use holds), a group-call
// contact in use. Names are looked up as a file writes them; where a channel
// name is stored with blanks in front, or a given name is longer than a
// stored one, the import may find a member the check does not expect, so the
// order of that row is not compared.
struct MemberColumn {
  int kind;
  const char* caption;  // of the column of joined names in the export
  int capacity;
};

const MemberColumn kMemberColumns[] = {
    {kCsvZones, "Channel Members", listrules::MemberCapacity(kCsvZones)},
    {kCsvScanLists, "Channel Members", listrules::MemberCapacity(kCsvScanLists)},
    {kCsvGroupLists, "Members", listrules::MemberCapacity(kCsvGroupLists)},
};

// The names of records in use that a member list of the kind can hold, as the
// export writes them; false for a name a lookup may take otherwise.
std::map<QByteArray, bool> MemberNames(int kind) {
  const model::DataSet& w = model::Working();
  std::map<QByteArray, bool> names;
  if (kind == kCsvGroupLists) {
    for (const model::ContactData& c : w.Contacts)
      if (c.Valid > 0 && c.Call_Type == 1)
        if (const QByteArrayView name = CarriedName(c.Name); !name.isEmpty())
          names.try_emplace(name.toByteArray(), true);
    return names;
  }
  std::vector<uint8_t> inZone(model::kChannelCount, 0);
  for (const model::ZoneData& z : w.Zones)
    if (z.Valid > 0)
      for (int m = 0; m < MemberCount(z.CHs, kCsvZones); ++m)
        if (const int16_t c = z.CH_Index[static_cast<size_t>(m)];
            c >= 0 && c < model::kChannelCount)
          inZone[static_cast<size_t>(c)] = 1;
  // The first channel in use of each name, blanks around it dropped, is the
  // one a member of that name finds.
  for (size_t i = 0; i < w.Channels.size(); ++i) {
    const model::CHData& ch = w.Channels[i];
    if (ch.Valid <= 0) continue;
    const QByteArray bare = Bare(QByteArrayView(ch.Name, sizeof ch.Name)).toByteArray();
    if (bare.isEmpty() || names.count(bare)) continue;
    const bool held = i < static_cast<size_t>(model::kMemoryChannelCount) &&
                      (kind != kCsvScanLists || inZone[i]) &&
                      CarriedName(ch.Name) == QByteArrayView(bare);
    names.emplace(bare, held);
  }
  return names;
}

}  // namespace

std::string MembersKept(int kind, const std::map<int32_t, FileRow>& rows,
                        const StoredList& exported) {
  // In the name-and-frequency mode channels are told by more than their
  // names; contacts by their names and radio IDs. Exempt: a zone's or scan
  // list's members in that mode, whose finding by frequencies this rule does
  // not model; the change lines name each member cell stored otherwise than
  // given (ChangeLinesFollowTheRule) and the round trip reads them back.
  const bool sameName = model::SameNameMode();
  if (sameName && kind != kCsvGroupLists) return {};
  const MemberColumn* column = nullptr;
  for (const MemberColumn& c : kMemberColumns)
    if (c.kind == kind) column = &c;
  if (!column) return {};
  const std::optional<std::pair<size_t, int16_t>> at =
      ExportColumn(exported, QString::fromLatin1(column->caption));
  if (!at) return {};
  const std::map<QByteArray, bool> names = MemberNames(kind);
  // The group contacts in use by name and radio ID.
  std::set<std::pair<QByteArray, int64_t>> namedIds;
  for (const model::ContactData& c : model::Working().Contacts)
    if (c.Valid > 0 && c.Call_Type == 1)
      namedIds.emplace(CarriedName(c.Name).toByteArray(), c.Code);
  const std::optional<std::pair<size_t, int16_t>> idColumn =
      ExportColumn(exported, platform::FromAnsi(listrules::CaptionText({11503, 20510})));
  int16_t key = -1;
  for (size_t j = 1; j < exported.captions.size(); ++j)
    if (const listrules::ColumnRule* rule = listrules::RuleNamed(kind, exported.captions[j]);
        rule && rule->namesRow)
      key = static_cast<int16_t>(j);
  const qsizetype widest =
      kind == kCsvGroupLists ? sizeof model::ContactData::Name : sizeof model::CHData::Name;
  for (const auto& [r, fileRow] : rows) {
    if (fileRow.lines > 1) continue;  // exempt: FileRow::lines
    // The members given, in order, each with the radio ID given for it: the
    // parts of the joined cells that are not empty, paired by their places;
    // or in the layout of one column per member, the members by number.
    std::vector<std::pair<QByteArrayView, QByteArrayView>> parts;
    const QString cellCaption = QString::fromLatin1(column->caption);
    QByteArray given;
    if (!fileRow.memberColumns.empty()) {
      for (const auto& [m, cells] : fileRow.memberColumns) {
        if (Bare(cells.first).isEmpty()) continue;
        parts.emplace_back(Bare(cells.first), Bare(cells.second));
        given += (given.isEmpty() ? "" : "|") + cells.first;
      }
    } else if (const auto joined = fileRow.cells.find(at->second);
               joined != fileRow.cells.end() && joined->second.caption == cellCaption &&
               Read(kind, joined->second)) {
      given = joined->second.cell;
      for (const QByteArrayView part : Parts(given))
        if (!part.isEmpty()) parts.emplace_back(part, QByteArrayView());
      if (const auto ids = idColumn ? fileRow.cells.find(idColumn->second) : fileRow.cells.end();
          sameName && ids != fileRow.cells.end() && Read(kind, ids->second)) {
        size_t j = 0;
        for (const QByteArrayView id : Parts(ids->second.cell))
          if (!id.isEmpty() && j < parts.size()) parts[j++].second = id;
      }
    }
    if (parts.size() > static_cast<size_t>(column->capacity)) parts.resize(column->capacity);
    bool ordered = true;
    std::vector<QByteArray> expected;
    std::set<std::pair<QByteArray, int64_t>> taken;
    for (const auto& [part, idText] : parts) {
      const auto name = names.find(part.toByteArray());
      if (part.size() > widest || (name != names.end() && !name->second)) ordered = false;
      if (name == names.end() || !name->second) continue;
      // By its radio ID too when the ID given is a whole number of 32 bits.
      // A number halfway between two takes the even one.
      const std::optional<double> number = sameName ? NumberOf(idText) : std::nullopt;
      const double id = number ? std::nearbyint(*number) : 0;
      if (number && id >= INT32_MIN && id <= INT32_MAX) {
        if (!namedIds.count({name->first, static_cast<int64_t>(id)})) continue;
        if (!taken.insert({name->first, static_cast<int64_t>(id)}).second) continue;
        expected.push_back(name->first);
        continue;
      }
      // A member found by its name alone may be a contact of its name that
      // another member named by its ID too.
      if (sameName) ordered = false;
      if (std::find(expected.begin(), expected.end(), name->first) == expected.end())
        expected.push_back(name->first);
    }
    if (expected.empty()) continue;
    const std::string where = KindName(kind).toStdString() + " row " + std::to_string(r) + ", " +
                              cellCaption.toStdString() + ": given " + QuotedBytes(given);
    const auto exportedRow = exported.rows.find(r);
    if (exportedRow == exported.rows.end()) {
      // A row whose name is blank is left out, whatever its members.
      const auto name = fileRow.cells.find(key);
      if (name == fileRow.cells.end() || Bare(name->second.cell).isEmpty()) continue;
      return "the import dropped a list whose members exist: " + where;
    }
    const QByteArray written =
        at->first < exportedRow->second.size() ? exportedRow->second[at->first] : QByteArray();
    std::vector<QByteArray> kept;
    for (const QByteArrayView part : Parts(written)) kept.push_back(part.toByteArray());
    size_t from = 0;
    for (const QByteArray& member : expected) {
      const auto found = std::find(kept.begin() + static_cast<std::ptrdiff_t>(ordered ? from : 0),
                                   kept.end(), member);
      if (found == kept.end())
        return "the import " + std::string(ordered ? "drops or reorders" : "drops") +
               " the member " + QuotedBytes(member) + " of " + where + ", stored " +
               QuotedBytes(written);
      from = static_cast<size_t>(found - kept.begin()) + 1;
    }
  }
  return {};
}

std::string OptionCellsByTheirRule(int kind, const std::map<int32_t, FileRow>& rows,
                                   const StoredList& exported,
                                   const std::vector<lists::ImportChange>& changes) {
  for (const auto& [r, fileRow] : rows) {
    if (fileRow.lines > 1) continue;  // exempt: FileRow::lines
    for (const auto& [id, cell] : fileRow.cells) {
      // Exempt: a row the export leaves out is not in use, which
      // RowsInUseByTheirKeyCell judges by the row's key cell.
      const std::optional<QByteArray> written = exported.Cell(r, id);
      if (!written) continue;
      const listrules::ColumnRule* rule =
          listrules::RuleNamed(kind, exported.captions[exported.indexOf.at(id) + 1]);
      if (!rule || rule->form != listrules::Form::Option || !cell.inLine || !Read(kind, cell))
        continue;
      const std::vector<QByteArray> texts = listrules::OptionWrites(*rule, cell.cell);
      const std::string where = KindName(kind).toStdString() + " row " + std::to_string(r) + ", " +
                                cell.caption.toStdString() + ": given " + QuotedBytes(cell.cell);
      if (std::find(texts.begin(), texts.end(), *written) == texts.end())
        return "an option cell is stored otherwise than its rule reads it: " + where + ", stored " +
               QuotedBytes(*written) + ", expected " +
               QuotedBytes(texts.empty() ? QByteArray() : texts.front());
      if (Bare(cell.cell) != QByteArrayView(*written)) continue;
      for (const lists::ImportChange& change : changes)
        if (!IsKeptLine(change) && change.place.row == r && change.place.column == cell.caption)
          return "a change line names an option text stored as given: " + where + ": " +
                 lists::ChangeLine(change).toStdString();
    }
  }
  return {};
}

namespace {

// The cells of a one-line row with the rule of their column: the shown cells
// by the caption the check gives their column (null where it names none),
// then the cells of the columns the check's file has not now.
std::vector<std::pair<const listrules::ColumnRule*, const FileCell*>> CellsWithTheirRules(
    int kind, const FileRow& fileRow, const StoredList& exported) {
  std::vector<std::pair<const listrules::ColumnRule*, const FileCell*>> cells;
  for (const auto& [id, cell] : fileRow.cells) {
    const auto at = exported.indexOf.find(id);
    if (at == exported.indexOf.end() || at->second + 1 >= exported.captions.size()) continue;
    cells.emplace_back(listrules::RuleNamed(kind, exported.captions[at->second + 1]), &cell);
  }
  for (const auto& [rule, cell] : fileRow.hidden) cells.emplace_back(rule, &cell);
  return cells;
}

}  // namespace

std::string TextCellsByTheirRule(int kind, const std::map<int32_t, FileRow>& rows,
                                 const StoredList& exported) {
  const model::DataSet& w = model::Working();
  for (const auto& [r, fileRow] : rows) {
    if (fileRow.lines > 1) continue;  // exempt: FileRow::lines
    for (const auto& [rule, cell] : CellsWithTheirRules(kind, fileRow, exported)) {
      const bool code = rule && rule->form == listrules::Form::Code;
      if (!rule || (rule->form != listrules::Form::Text && !code) || !rule->field ||
          !cell->inLine || !Read(kind, *cell))
        continue;
      // Exempt: a row whose record is not in use holds no text to judge
      // (RowsInUseByTheirKeyCell judges why).
      const QByteArrayView field = rule->field(w, r);
      if (field.isEmpty()) continue;
      QByteArrayView stored = field;
      if (const qsizetype nul = stored.indexOf('\0'); nul >= 0) stored = stored.first(nul);
      while (stored.endsWith(' ')) stored.chop(1);
      QByteArray expected = code ? listrules::StoredFiveToneCode(cell->cell, rule->width)
                                 : listrules::StoredText(cell->cell, rule->width);
      // A name the radio holds in single bytes takes "?" for each double-byte
      // character, as the import makes every value fit the radio.
      if (rule->singleByte) {
        // Exempt: a lead byte that starts no whole character, which the
        // code page's conversion may drop or keep; the round trip judges it.
        const std::optional<QByteArray> single = listrules::SingleByteForm(expected);
        if (!single) continue;
        expected = *single;
      }
      if (stored == QByteArrayView(expected)) {
        // The rest of the field holds blanks or 0 bytes: nothing of an
        // earlier value, nor of the cell beyond what was stored (past the
        // width, past a 0 byte, past the end of a 5-tone code). A text
        // holds exactly the bytes its column's rule puts after it.
        const QByteArrayView rest = field.sliced(expected.size());
        const bool exact = !code && !rule->singleByte;
        const QByteArray after =
            exact ? listrules::BytesAfterText(
                        *rule, field.size(), expected,
                        listrules::StoredText(cell->cell, static_cast<int>(cell->cell.size())))
                  : QByteArray();
        if (exact ? rest == QByteArrayView(after)
                  : std::all_of(rest.begin(), rest.end(),
                                [](char c) { return c == ' ' || c == '\0'; }))
          continue;
        QByteArray shown;
        for (const char c : rest)
          shown +=
              c >= 0x20 && c < 0x7F
                  ? QByteArray(1, c)
                  : "\\x" + QByteArray::number(static_cast<uint8_t>(c), 16).rightJustified(2, '0');
        return KindName(kind).toStdString() + " row " + std::to_string(r) + ", " +
               cell->caption.toStdString() + ": the field holds \"" + shown.toStdString() +
               "\" after the text \"" + expected.toStdString() + "\" it stored, where " +
               (exact ? "its rule puts " + QuotedBytes(after)
                      : "only blanks or 0 bytes may follow");
      }
      return std::string(code ? "a code" : "a text cell") +
             " is stored otherwise than its rule gives: " + KindName(kind).toStdString() + " row " +
             std::to_string(r) + ", " + cell->caption.toStdString() + ": given " +
             QuotedBytes(cell->cell) + ", stored " + QuotedBytes(stored) + ", expected " +
             QuotedBytes(expected);
    }
  }
  return {};
}

namespace {

// A reference's cell and its companions' cells as the row gives them (each
// cut at a 0 byte; nullopt for a companion not given or not read); nullopt
// when a companion's caption stands twice.
std::optional<std::vector<std::optional<QByteArray>>> CompanionCells(
    int kind, const FileRow& row, const listrules::ColumnRule& rule, const FileCell& cell) {
  const auto cut = [](const QByteArray& c) {
    const qsizetype nul = c.indexOf('\0');
    return nul >= 0 ? c.first(nul) : c;
  };
  std::vector<std::optional<QByteArray>> cells{cut(cell.cell)};
  for (const listrules::Caption& companion : rule.companions) {
    std::optional<QByteArray> given;
    if (companion.text || companion.literal) {
      const QString caption = platform::FromAnsi(listrules::CaptionText(companion));
      int seen = 0;
      const auto take = [&](const FileCell& c) {
        if (c.caption != caption) return;
        ++seen;
        if (c.inLine && Read(kind, c)) given = cut(c.cell);
      };
      for (const auto& [id, c] : row.cells) take(c);
      for (const FileCell& c : row.unplaced) take(c);
      for (const auto& [r, c] : row.hidden) take(c);
      if (seen > 1) return std::nullopt;
    }
    cells.push_back(given);
  }
  return cells;
}

}  // namespace

std::string ValuesByTheirRule(int kind, const std::map<int32_t, FileRow>& rows,
                              const StoredList& exported) {
  const model::DataSet& w = model::Working();
  for (const auto& [r, fileRow] : rows) {
    if (fileRow.lines > 1) continue;  // exempt: FileRow::lines
    for (const auto& [rule, cell] : CellsWithTheirRules(kind, fileRow, exported)) {
      if (!rule || !(rule->value || rule->resolved) || !rule->stored || !cell->inLine ||
          !Read(kind, *cell))
        continue;
      // Exempt: no record in use (RowsInUseByTheirKeyCell), or a rule
      // that leaves the value open (a half between two whole numbers, a
      // companion's caption given twice): the round trip judges those.
      const std::optional<double> stored = rule->stored(w, r);
      if (!stored) continue;
      std::optional<double> expected;
      if (rule->value) {
        expected = rule->value(Bare(cell->cell), w, r);
      } else {
        const std::optional<std::vector<std::optional<QByteArray>>> cells =
            CompanionCells(kind, fileRow, *rule, *cell);
        if (cells) expected = rule->resolved(*cells, w, r);
      }
      if (!expected || std::abs(*stored - *expected) <= 1e-9 * std::max(1.0, std::abs(*expected)))
        continue;
      return "a cell is stored otherwise than its rule gives: " + KindName(kind).toStdString() +
             " row " + std::to_string(r) + ", " + cell->caption.toStdString() + ": given " +
             QuotedBytes(cell->cell) + ", stored " + QByteArray::number(*stored).toStdString() +
             ", expected " + QByteArray::number(*expected).toStdString();
    }
  }
  return {};
}

std::string ChannelScanListsByTheirRule(const std::map<int32_t, FileRow>& rows) {
  const model::DataSet& w = model::Working();
  std::vector<QByteArray> captions;
  for (int k = 0; k < 8; ++k) captions.push_back(listrules::CaptionText({20123 + k}));
  std::map<QByteArray, uint8_t> lists;
  for (size_t i = 0; i < w.ScanLists.size(); ++i) {
    const model::ScanData& s = w.ScanLists[i];
    if (s.Valid <= 0) continue;
    QByteArrayView name(s.Name, sizeof s.Name);
    if (const qsizetype nul = name.indexOf('\0'); nul >= 0) name = name.first(nul);
    while (name.endsWith(' ')) name.chop(1);
    lists.try_emplace(name.toByteArray(), static_cast<uint8_t>(i));
  }
  for (const auto& [r, fileRow] : rows) {
    // Exempt: rows of two lines (FileRow::lines).
    if (fileRow.lines > 1 || r < 1 || r > static_cast<int32_t>(w.Channels.size())) continue;
    const model::CHData& ch = w.Channels[static_cast<size_t>(r - 1)];
    if (ch.Valid <= 0) continue;
    std::array<uint8_t, 8> expected;
    expected.fill(255);
    size_t next = 0;
    bool given = false;
    for (const auto& [id, cell] : InFileOrder(fileRow)) {
      const QByteArray caption = platform::ToAnsi(cell->caption);
      if (std::find(captions.begin(), captions.end(), caption) == captions.end() || !cell->inLine ||
          !Read(kCsvChannels, *cell))
        continue;
      given = true;
      const auto list = lists.find(Bare(cell->cell).toByteArray());
      if (list != lists.end() && next < expected.size()) expected[next++] = list->second;
    }
    if (given && ch.ChannelScanListSet != expected) {
      std::string was, is;
      for (size_t k = 0; k < 8; ++k) {
        was += " " + std::to_string(ch.ChannelScanListSet[k]);
        is += " " + std::to_string(expected[k]);
      }
      return "a channel's scan lists are stored otherwise than its cells give: row " +
             std::to_string(r) + ", stored" + was + ", expected" + is;
    }
  }
  return {};
}

std::string ZoneChannelsByTheirRule(int kind, const std::map<int32_t, FileRow>& rows,
                                    const model::DataSet& before) {
  const model::DataSet& w = model::Working();
  const auto& nameOf = ChannelNameIn;
  const QString captionA = platform::FromAnsi(listrules::CaptionText({20221}));
  const QString captionB = platform::FromAnsi(listrules::CaptionText({20222}));
  for (size_t z = 0; z < w.Zones.size(); ++z) {
    const model::ZoneData& zone = w.Zones[z];
    if (zone.Valid <= 0) continue;
    const auto count = static_cast<size_t>(MemberCount(zone.CHs, kCsvZones));
    if (count == 0) continue;
    const auto members = std::span(zone.CH_Index).first(count);
    const std::string where = "zone " + std::to_string(z + 1);
    const auto member = [&](int16_t c) {
      return std::find(members.begin(), members.end(), c) != members.end();
    };
    if (!member(zone.CurWorkCH) || !member(zone.CurWorkCH_Sub))
      return where + ": channel A " + std::to_string(zone.CurWorkCH) + " or B " +
             std::to_string(zone.CurWorkCH_Sub) + " is no member of the zone";
    // Exempt: in the name-and-frequency mode A and B are found by their
    // frequencies too, which this rule does not model; A and B among the
    // members is judged above, and the change lines name a cell stored otherwise.
    if (model::SameNameMode()) continue;
    std::optional<QByteArray> nameA, nameB;
    if (kind == kCsvZones) {
      const auto row = rows.find(static_cast<int32_t>(z + 1));
      // Exempt: a list no line or two lines give (FileRow::lines).
      if (row == rows.end() || row->second.lines > 1) continue;
      for (const auto& [id, cell] : row->second.cells) {
        const QByteArrayView t = Read(kind, cell) ? Bare(cell.cell) : QByteArrayView();
        if (cell.caption == captionA) nameA = t.toByteArray();
        if (cell.caption == captionB) nameB = t.toByteArray();
      }
    } else {
      const model::ZoneData& was = before.Zones[z];
      if (was.Valid <= 0) continue;
      nameA = nameOf(before, was.CurWorkCH);
      nameB = nameOf(before, was.CurWorkCH_Sub);
    }
    bool blankInFront = (nameA && nameA->startsWith(' ')) || (nameB && nameB->startsWith(' '));
    for (const int16_t m : members)
      if (const auto name = nameOf(w, m); name && name->startsWith(' ')) blankInFront = true;
    // Exempt: a name with a blank in front is found by a lookup that trims
    // it and may take another member of that name; A and B among the members
    // is judged above.
    if (blankInFront) continue;
    const auto named = [&](const std::optional<QByteArray>& name) -> std::optional<int16_t> {
      if (!name || name->isEmpty()) return std::nullopt;
      for (const int16_t m : members)
        if (nameOf(w, m) == *name) return m;
      return std::nullopt;
    };
    const int16_t a = named(nameA).value_or(members.front());
    int16_t b = a;
    if (const auto found = named(nameB)) {
      b = *found;
    } else if (const auto other =
                   std::find_if(members.begin(), members.end(), [&](int16_t m) { return m != a; });
               other != members.end()) {
      b = *other;
    }
    if (zone.CurWorkCH != a || zone.CurWorkCH_Sub != b)
      return where + ": channel A and B are " + std::to_string(zone.CurWorkCH) + " and " +
             std::to_string(zone.CurWorkCH_Sub) + " where the names " +
             QuotedBytes(nameA.value_or("")) + " and " + QuotedBytes(nameB.value_or("")) +
             " give " + std::to_string(a) + " and " + std::to_string(b);
  }
  return {};
}

namespace {

// What a scan list's priority channel takes by its word: a row's cell that is
// the word for none (0) or for the fixed choice (1), outside the
// name-and-frequency mode; a kept list's 0 or 1 as it was. kNoWord where no
// word is given (nothing then gives 1); kUntold where this rule does not
// decide: the name-and-frequency mode, whose word with companions given
// names a channel, is left to the cells' own rules.
constexpr int kNoWord = -1, kUntold = -2;
int PriorityWordValue(int kind, const std::optional<QByteArray>& given,
                      const model::DataSet& before, size_t list, int p) {
  if (kind != kCsvScanLists) {
    const model::ScanSetData& was = before.ScanLists[list].ScanSet;
    const int16_t value = p == 0 ? was.Scn_PriorityCH1 : was.Scn_PriorityCH2;
    return value == 0 || value == 1 ? value : kNoWord;
  }
  if (!given || model::SameNameMode()) return kUntold;
  if (*given == listrules::Text(2430)) return 0;
  if (*given == listrules::Text(10320)) return 1;
  return kNoWord;
}

}  // namespace

std::string ScanPrioritiesByTheirRule(int kind, const std::map<int32_t, FileRow>& rows,
                                      const model::DataSet& before) {
  const model::DataSet& w = model::Working();
  const auto& nameOf = ChannelNameIn;
  const QString membersCaption = platform::FromAnsi(listrules::CaptionText({20303}));
  const QString priorityCaption[] = {platform::FromAnsi(listrules::CaptionText({2404})),
                                     platform::FromAnsi(listrules::CaptionText({2405}))};
  constexpr qsizetype kNameWidth = 16;
  for (size_t l = 0; l < w.ScanLists.size(); ++l) {
    const model::ScanData& scan = w.ScanLists[l];
    if (scan.Valid <= 0) continue;
    const auto members =
        std::span(scan.CH_Index).first(static_cast<size_t>(MemberCount(scan.CHs, kCsvScanLists)));
    const int16_t values[] = {scan.ScanSet.Scn_PriorityCH1, scan.ScanSet.Scn_PriorityCH2};
    // The names the row gives: its members' and each priority channel's.
    std::optional<std::vector<QByteArray>> memberNames;
    std::optional<QByteArray> priorityNames[2];
    if (kind == kCsvScanLists) {
      const auto row = rows.find(static_cast<int32_t>(l + 1));
      // Exempt: a list no line or two lines give (FileRow::lines).
      if (row == rows.end() || row->second.lines > 1) continue;
      for (const auto& [id, cell] : row->second.cells) {
        if (!Read(kind, cell)) continue;
        // The members the list can hold: parts beyond its 50 are cut.
        if (cell.caption == membersCaption) {
          memberNames.emplace();
          for (const QByteArrayView part : Parts(cell.cell))
            if (!part.isEmpty() &&
                memberNames->size() < static_cast<size_t>(listrules::MemberCapacity(kCsvScanLists)))
              memberNames->push_back(part.toByteArray());
        }
        for (int p = 0; p < 2; ++p)
          if (cell.caption == priorityCaption[p]) priorityNames[p] = Bare(cell.cell).toByteArray();
      }
    } else {
      const model::ScanData& was = before.ScanLists[l];
      if (was.Valid <= 0) continue;
      memberNames.emplace();
      for (int m = 0; m < MemberCount(was.CHs, kCsvScanLists); ++m)
        if (const auto name = nameOf(before, was.CH_Index[static_cast<size_t>(m)]))
          memberNames->push_back(*name);
      const int16_t wasValues[] = {was.ScanSet.Scn_PriorityCH1, was.ScanSet.Scn_PriorityCH2};
      for (int p = 0; p < 2; ++p)
        if (wasValues[p] >= 2) priorityNames[p] = nameOf(before, wasValues[p] - 2);
    }
    const std::string where = "scan list " + std::to_string(l + 1);
    for (int p = 0; p < 2; ++p) {
      const int16_t value = values[p];
      const std::string which = where + ", priority channel " + std::to_string(p + 1);
      if (value < 0 || (value >= 2 && !nameOf(w, value - 2)))
        return which + " is " + std::to_string(value) + ", which names no channel in use";
      // None (0) and the fixed choice (1) by their words: a row's word alone
      // (without the name-and-frequency mode, whose word with companions
      // names a channel) gives its value, and the fixed choice comes from
      // nothing else; a kept list keeps either.
      if (const int word = PriorityWordValue(kind, priorityNames[p], before, l, p);
          word >= 0 ? value != word : word == kNoWord && value == 1)
        return which + " is " + std::to_string(value) + " where " +
               (word >= 0 ? "its word gives " + std::to_string(word)
                          : std::string("no word gives 1"));
      if (value < 2 || std::find(members.begin(), members.end(), static_cast<int16_t>(value - 2)) !=
                           members.end())
        continue;
      const QByteArray held = *nameOf(w, value - 2);
      const std::optional<QByteArray>& given = priorityNames[p];
      bool unsure =
          !given || given->startsWith(' ') || given->size() > kNameWidth || held.startsWith(' ');
      if (memberNames)
        for (const QByteArray& m : *memberNames)
          if (m.startsWith(' ') || m.size() > kNameWidth) unsure = true;
      // Exempt: a name with a blank in front or longer than a name field is
      // looked up trimmed or cut and may find a channel of another name; the
      // value's range and the words are judged above, the rest by the round trip.
      if (unsure) continue;
      if (*given != held)
        return which + " is channel " + std::to_string(value - 1) + " " + QuotedBytes(held) +
               ", no member of the list, where the row names " + QuotedBytes(*given) +
               ": a fallback the scan-list window does not show";
      if (!model::SameNameMode() && memberNames &&
          std::find(memberNames->begin(), memberNames->end(), *given) != memberNames->end())
        return which + " is channel " + std::to_string(value - 1) + " " + QuotedBytes(held) +
               ", which the row names as a member but the list left out";
    }
  }
  return {};
}

namespace {

using listrules::kCtcssTenths;
constexpr int16_t kOwnTone = listrules::kOwnToneEntry;

// A channel's tone as a tone cell gives it: kind (0 off, 1 CTCSS, 2 DCS), the
// CTCSS entry, the DCS code, and the user's own tone in tenths when the cell
// gives one. nullopt for a cell this check does not judge: blanks around it,
// a "D" whose first three characters after it are not all octal digits, a
// tone outside the radio's range or halfway between two tenths.
struct Tone {
  int16_t kind = 0;
  int16_t ctcss = 0;
  int16_t dcs = 0;
  std::optional<int16_t> own;
};

std::optional<Tone> ToneOfCell(QByteArrayView cell) {
  if (cell.isEmpty() || Bare(cell).size() != cell.size()) return std::nullopt;
  if (const std::optional<double> hz = NumberOf(cell)) {
    if (*hz < 60 || *hz > 260) return std::nullopt;
    const double tenths = *hz * 10;
    if (std::abs(tenths - std::floor(tenths) - 0.5) < 1e-6) return std::nullopt;
    const auto rounded = static_cast<int16_t>(std::llround(tenths));
    // The cell's tone to one decimal names an entry; any other is the user's.
    Tone t{1, kOwnTone, 0, rounded};
    for (int16_t e = 0; e < kOwnTone; ++e)
      if (kCtcssTenths[e] == rounded) t = {1, e, 0, std::nullopt};
    return t;
  }
  // A small "d" is left to the round trip: the comparison reads it as "D".
  if (cell.front() == 'd') return std::nullopt;
  if (cell.front() != 'D') return Tone{};
  const QByteArrayView digits = cell.sliced(1).first(std::min<qsizetype>(3, cell.size() - 1));
  if (digits.isEmpty() ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; }))
    return std::nullopt;
  int16_t code = 0;
  for (const char c : digits) code = static_cast<int16_t>(code * 8 + (c - '0'));
  if (cell.size() > digits.size() + 1 && cell.back() == 'I') code += 512;
  return Tone{2, 0, code, std::nullopt};
}

}  // namespace

std::string ChannelTonesByTheirRule(const std::map<int32_t, FileRow>& rows,
                                    const StoredList& exported) {
  const QString rxCaption = model::LangText(20023);
  const QString txCaption = model::LangText(20024);
  const QString ownCaption = model::LangText(20002);
  for (const auto& [r, fileRow] : rows) {
    // Exempt: rows of two lines (FileRow::lines) and rows not written (not in
    // use: RowsInUseByTheirKeyCell).
    if (fileRow.lines > 1 || !exported.rows.count(r) || r < 1 || r > model::kChannelCount) continue;
    const model::CHData& ch = model::Working().Channels[static_cast<size_t>(r - 1)];
    std::optional<int16_t> own;
    bool ownJudged = true;
    for (const auto& [id, cell] : InFileOrder(fileRow)) {
      const bool rx = cell->caption == rxCaption;
      const std::string where = "channel row " + std::to_string(r) + ", " +
                                cell->caption.toStdString() + ": " + QuotedBytes(cell->cell);
      if (cell->caption == ownCaption) {
        const std::optional<double> hz = NumberOf(cell->cell);
        if (hz && std::abs(*hz * 10 - std::floor(*hz * 10) - 0.5) < 1e-6) ownJudged = false;
        own = hz ? static_cast<int16_t>(std::llround(*hz * 10)) : int16_t{2511};
        if (hz && (*hz < 60 || *hz > 260)) ownJudged = false;
        continue;
      }
      if (!rx && cell->caption != txCaption) continue;
      // Exempt: the cells ToneOfCell does not judge, left to the round trip.
      const std::optional<Tone> tone = ToneOfCell(cell->cell);
      if (!tone) {
        ownJudged = false;
        continue;
      }
      if (tone->own) own = tone->own;
      const int16_t kind = rx ? ch.Dec_Type : ch.Enc_Type;
      const int16_t ctcss = rx ? ch.Dec_CTCSS : ch.Enc_CTCSS;
      const int16_t dcs = rx ? ch.Dec_DCS : ch.Enc_DCS;
      if (kind != tone->kind || (tone->kind == 1 && ctcss != tone->ctcss) ||
          (tone->kind == 2 && dcs != tone->dcs))
        return "a tone cell is stored otherwise than its rule gives: " + where + ", stored kind " +
               std::to_string(kind) + ", CTCSS " + std::to_string(ctcss) + ", DCS " +
               std::to_string(dcs) + ", expected kind " + std::to_string(tone->kind) + ", CTCSS " +
               std::to_string(tone->ctcss) + ", DCS " + std::to_string(tone->dcs);
    }
    if (own && ownJudged && ch.Define_CTCSS != *own)
      return "channel row " + std::to_string(r) + ": the user's own tone is stored as " +
             std::to_string(ch.Define_CTCSS) + " tenths where its cells give " +
             std::to_string(*own);
  }
  return {};
}

std::string QuickCallKindsByTheirRule(const std::map<int32_t, FileRow>& rows) {
  const QString kindCaption = model::LangText(30311);
  const std::pair<QString, int16_t> kinds[] = {
      {model::LangText(30351), 1}, {model::LangText(30352), 2}, {model::LangText(30353), 3}};
  const auto& calls = model::Working().Header.OneKey.Q_Call;
  for (const auto& [r, fileRow] : rows) {
    // Exempt: rows of two lines (FileRow::lines).
    if (fileRow.lines > 1 || r < 1 || r > static_cast<int32_t>(calls.size())) continue;
    for (const auto& [id, cell] : fileRow.cells) {
      if (cell.caption != kindCaption) continue;
      const QString text = listrules::ShownText(cell.cell);
      int16_t expected = 0;
      bool judged = true;
      for (const auto& [name, value] : kinds) {
        if (text == name) expected = value;
        // A text that differs from a kind's only in blanks or letter case is
        // left to the round trip.
        else if (text.trimmed().compare(name, Qt::CaseInsensitive) == 0)
          judged = false;
      }
      const int16_t stored = calls[static_cast<size_t>(r - 1)].Kind;
      if (judged && stored != expected)
        return "a quick call's signalling is stored otherwise than its rule gives: row " +
               std::to_string(r) + ", " + QuotedBytes(cell.cell) + " stored as " +
               std::to_string(stored) + ", expected " + std::to_string(expected);
    }
  }
  return {};
}

std::string CompanionCellsFromTheirRecords(int kind, const StoredList& exported) {
  const model::DataSet& w = model::Working();
  const auto channelOf = [&w](int64_t c) -> const model::CHData* {
    if (c < 0 || c >= static_cast<int64_t>(w.Channels.size())) return nullptr;
    const model::CHData& ch = w.Channels[static_cast<size_t>(c)];
    return ch.Valid > 0 ? &ch : nullptr;
  };
  // A channel's cell of a companion: 99014 receive frequency, 99027 slot,
  // 99028 colour code; nullopt for a slot other than 1 and 2, left to the
  // round trip.
  const auto channelCell = [&](int64_t c, int companion) -> std::optional<QByteArray> {
    const model::CHData* ch = channelOf(c);
    if (!ch) return QByteArray();
    if (companion == 99014) return listrules::FixedPlaces(ch->RX_Fre, 5);
    if (companion == 99027)
      return ch->Slot == 0 || ch->Slot == 1 ? std::optional(listrules::Text(20077 + ch->Slot))
                                            : std::nullopt;
    return QByteArray::number(ch->CC);
  };
  const auto joined = [&](std::span<const int16_t> channels,
                          int companion) -> std::optional<QByteArray> {
    QByteArray cell;
    for (size_t m = 0; m < channels.size(); ++m) {
      const std::optional<QByteArray> part = channelCell(channels[m], companion);
      if (!part) return std::nullopt;
      cell += (m ? "|" : "") + *part;
    }
    return cell;
  };
  // The expected cells of a row by caption.
  std::vector<std::pair<QByteArray, std::optional<QByteArray>>> expected;
  for (const auto& [r, cells] : exported.rows) {
    expected.clear();
    const size_t at = static_cast<size_t>(r - 1);
    if (kind == kCsvChannels && at < w.Channels.size()) {
      const int32_t c = w.Channels[at].Call_ID;
      const bool used = c >= 0 && c < static_cast<int32_t>(w.Contacts.size()) &&
                        w.Contacts[static_cast<size_t>(c)].Valid > 0;
      const model::ContactData* contact = used ? &w.Contacts[static_cast<size_t>(c)] : nullptr;
      if (!contact || (contact->Call_Type >= 0 && contact->Call_Type <= 2))
        expected.emplace_back(listrules::CaptionText({20025, 20521}),
                              contact ? listrules::Text(20550 + contact->Call_Type) : QByteArray());
      expected.emplace_back(listrules::CaptionText({20025, 20510}),
                            contact ? QByteArray::number(contact->Code) : QByteArray("-1"));
    } else if (kind == kCsvZones && at < w.Zones.size()) {
      const model::ZoneData& z = w.Zones[at];
      const auto members =
          std::span(z.CH_Index).first(static_cast<size_t>(MemberCount(z.CHs, kCsvZones)));
      for (const int companion : {99014, 99027, 99028}) {
        expected.emplace_back(listrules::CaptionText({20202, companion}),
                              joined(members, companion));
        expected.emplace_back(listrules::CaptionText({20221, companion}),
                              channelCell(z.CurWorkCH, companion));
        expected.emplace_back(listrules::CaptionText({20222, companion}),
                              channelCell(z.CurWorkCH_Sub, companion));
      }
    } else if (kind == kCsvScanLists && at < w.ScanLists.size()) {
      const model::ScanData& l = w.ScanLists[at];
      const auto members =
          std::span(l.CH_Index).first(static_cast<size_t>(MemberCount(l.CHs, kCsvScanLists)));
      for (const int companion : {99014, 99027, 99028}) {
        expected.emplace_back(listrules::CaptionText({20303, companion}),
                              joined(members, companion));
        for (const auto& [caption, value] : {std::pair{2404, l.ScanSet.Scn_PriorityCH1},
                                             std::pair{2405, l.ScanSet.Scn_PriorityCH2}})
          expected.emplace_back(listrules::CaptionText({caption, companion}),
                                value >= 2 ? channelCell(value - 2, companion) : QByteArray());
      }
    } else if (kind == kCsvGroupLists && at < w.GroupLists.size()) {
      const model::GCallData& g = w.GroupLists[at];
      QByteArray ids;
      for (int m = 0; m < MemberCount(g.G_Count, kCsvGroupLists); ++m) {
        const int32_t c = g.ContactID[static_cast<size_t>(m)];
        const bool used = c >= 0 && c < static_cast<int32_t>(w.Contacts.size()) &&
                          w.Contacts[static_cast<size_t>(c)].Valid > 0;
        ids += (m ? "|" : "") +
               (used ? QByteArray::number(w.Contacts[static_cast<size_t>(c)].Code) : QByteArray());
      }
      expected.emplace_back(listrules::CaptionText({11503, 20510}), ids);
    }
    for (const auto& [caption, cell] : expected) {
      const auto column = std::find(exported.captions.begin(), exported.captions.end(), caption);
      if (!cell || column == exported.captions.end() || column == exported.captions.begin())
        continue;
      const size_t index = static_cast<size_t>(column - exported.captions.begin()) - 1;
      const QByteArray written = index < cells.size() ? cells[index] : QByteArray();
      if (written != *cell)
        return "the export writes " + KindName(kind).toStdString() + " row " + std::to_string(r) +
               ", " + caption.toStdString() + " as " + QuotedBytes(written) +
               " where its record gives " + QuotedBytes(*cell);
    }
  }
  return {};
}

}  // namespace fuzz::listcheck
