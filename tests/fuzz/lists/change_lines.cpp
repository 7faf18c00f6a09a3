#include "fuzz/lists/change_lines.h"

#include <QByteArray>
#include <QList>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <tuple>
#include <vector>

#include "fuzz/common/shared.h"
#include "fuzz/common/shown_bytes.h"
#include "fuzz/env/environment.h"
#include "fuzz/lists/cell_checks.h"
#include "fuzz/lists/column_rule.h"
#include "fuzz/lists/kept_members_check.h"
#include "fuzz/lists/kept_references.h"
#include "fuzz/lists/list_column_rules.h"
#include "fuzz/lists/list_file.h"
#include "fuzz/lists/member_companions_check.h"
#include "fuzz/lists/record_checks.h"
#include "fuzz/lists/reset_values_check.h"
#include "fuzz/lists/settings_check.h"
#include "fuzz/lists/stored_cells.h"
#include "fuzz/lists/stored_list.h"
#include "lists/import/import_message.h"
#include "lists/merge/import_merge.h"
#include "model/data_set.h"
#include "model/edition.h"
#include "model/lang_text.h"
#include "model/list_kind.h"
#include "model/list_options.h"
#include "model/model_globals.h"
#include "platform/codec.h"

namespace fuzz::listcheck {

namespace {

// Whether a cell is a reference's radio-ID companion (a channel's contact, a
// one-key operation's target) holding -1: a staged reference holds -1 for
// "no radio ID given" and the export writes -1 for a record not in use, so
// the cell reads as an empty one does.
bool RadioIdOfNoRecord(int kind, const QString& caption, QByteArrayView cell) {
  const std::optional<double> number = listrules::NumberOf(cell);
  if (!number || *number != -1) return false;
  for (const listrules::ColumnRule* rule : listrules::RulesOf(kind)) {
    if (rule->form != listrules::Form::Reference) continue;
    for (const listrules::Caption& companion : rule->companions)
      if (companion.joined == 20510 &&
          platform::FromAnsi(listrules::CaptionText(companion)) == caption)
        return true;
  }
  return false;
}

// A given cell against the export's cell, by their texts alone: the same
// value spelled otherwise (blanks around it, another number format, letters
// in the other case, "*" and "#" for the code digits E and F, a cell of parts
// whose parts are the same), a value changed (another number beyond the
// written places, a text cut, a 5-tone code of which the held code lost the
// characters after its last hexadecimal digit), or neither.
StoredForm FormByText(int kind, QByteArrayView given, const QByteArray& written,
                      listrules::Form value) {
  // A cell a 0 byte ends early: the reader keeps what stands before it, a
  // blank at its end included, and drops the rest, which its line may name
  // ("Zone ␀…1" stored as "Zone"); the texts tell neither.
  if (given.contains('\0')) return StoredForm::Unknown;
  const QByteArrayView g = Bare(given);
  if (g == written) return StoredForm::Same;
  // A 5-tone code is held up to its first character that is no hexadecimal
  // digit, where its count stops, its letters as capitals: a letter's case is
  // no change, and neither are the blanks and tabs around the code; every
  // character the holding drops is one.
  if (kind == kCsvFiveToneCodes && value == listrules::Form::Code) {
    QByteArrayView bare = g;
    while (!bare.isEmpty() && (bare.front() == '\t' || bare.front() == ' ')) bare = bare.sliced(1);
    while (!bare.isEmpty() && (bare.back() == '\t' || bare.back() == ' ')) bare.chop(1);
    const QByteArray code = bare.toByteArray().toUpper();
    if (code == written) return StoredForm::Same;
    qsizetype end = 0;
    while (end < code.size() && std::isxdigit(static_cast<unsigned char>(code[end]))) ++end;
    if (code.first(end) == written) return StoredForm::Changed;
  }
  // Numbers are values: another number, however close, is another value.
  const std::optional<double> a = NumberOf(g);
  const std::optional<double> b = NumberOf(written);
  if (a && b) return *a == *b ? StoredForm::Same : StoredForm::Changed;
  // A cell of parts (a zone's members' frequencies) part by part, empty
  // parts counting for nothing: parts that are the same numbers spelled
  // otherwise give the same cell. A column of one number or value holds no
  // parts: there "3.1|" is no number, which the import names.
  const bool onePart = value == listrules::Form::Number || value == listrules::Form::Value;
  if (!onePart && (g.contains('|') || written.contains('|'))) {
    const auto filled = [](QByteArrayView cell) {
      std::vector<QByteArrayView> parts = Parts(cell);
      parts.erase(
          std::remove_if(parts.begin(), parts.end(), [](QByteArrayView p) { return p.isEmpty(); }),
          parts.end());
      return parts;
    };
    const std::vector<QByteArrayView> was = filled(g);
    const std::vector<QByteArrayView> is = filled(written);
    const auto sameNumber = [](QByteArrayView x, QByteArrayView y) {
      const std::optional<double> m = NumberOf(x);
      const std::optional<double> n = NumberOf(y);
      return m && n && *m == *n;
    };
    if (was.size() == is.size() &&
        std::equal(was.begin(), was.end(), is.begin(),
                   [&](QByteArrayView x, QByteArrayView y) { return x == y || sameNumber(x, y); }))
      return StoredForm::Same;
  }
  // Letters in the other case, and "*" and "#" for E and F, spell the same
  // code or DCS tone; in another text they may name no value of the column.
  QByteArray spelled = g.toByteArray().toUpper();
  spelled.replace('*', 'E').replace('#', 'F');
  if (spelled == written.toUpper())
    return value == listrules::Form::Code || value == listrules::Form::Tone ? StoredForm::Same
                                                                            : StoredForm::Unknown;
  // A text cut; not a member cell's empty parts after the written ones, which
  // count for nothing.
  const auto emptyParts = [](QByteArrayView rest) {
    return std::all_of(rest.begin(), rest.end(), [](char c) { return c == '|' || c == ' '; });
  };
  if (!written.isEmpty() && g.size() > written.size() && g.startsWith(written) &&
      !emptyParts(g.sliced(written.size())))
    return StoredForm::Changed;
  return StoredForm::Unknown;
}

// One cell of the file whose text is not what the export writes.
struct DifferingCell {
  int32_t row;
  int16_t columnId;
  QString caption;
  QString given;
  QString written;
  QByteArray givenBytes;
  QByteArray writtenBytes;
  StoredForm form;
  bool named = false;
};

std::string CellName(int32_t row, const QString& caption, QByteArrayView given) {
  return "row " + std::to_string(row) + ", " + caption.toStdString() + ": " + QuotedBytes(given);
}

}  // namespace

namespace {

// The lines a kept member list's members whose records were not in use
// call for: each such member is left out, and named by its record's row
// (its export wrote an empty part for it); members of rows one after another
// read as one line ("rows 7 to 9"). By list kind and list name: the lines,
// or nullopt for a list whose members' parts this check cannot tell (a
// member in use that the export writes as an empty part, a member beyond its
// list), and for one whose row is no longer written (its freeing is its line).
std::map<std::pair<int, QString>, std::optional<QStringList>> NotInUseLinesOf(
    const model::DataSet& was, const StoredLists& before, int imported,
    const std::function<const StoredList&(int)>& afterOf) {
  std::map<std::pair<int, QString>, std::optional<QStringList>> lines;
  const auto add = [&](int k, int32_t row, int part, std::span<const int64_t> records,
                       const std::function<std::optional<bool>(int64_t)>& notInUse) {
    if (k == imported || !before[static_cast<size_t>(k)]) return;
    const StoredList& exported = *before[static_cast<size_t>(k)];
    const auto cells = exported.rows.find(row);
    if (cells == exported.rows.end()) return;
    const QString name = ListRowName(k, exported, cells->second);
    // A list's name may stand twice: the lines of both go together.
    const bool first = !lines.count({k, name});
    auto& expected = lines[{k, name}];
    if (first) expected = QStringList();
    if (!expected || !afterOf(k).rows.count(row)) return;
    std::vector<int32_t> rows;
    for (const int64_t r : records) {
      const std::optional<bool> unused = notInUse(r);
      if (!unused) {
        expected.reset();
        return;
      }
      if (*unused) rows.push_back(static_cast<int32_t>(r + 1));
    }
    for (size_t i = 0; i < rows.size();) {
      size_t end = i + 1;
      while (end < rows.size() && rows[end] == rows[end - 1] + 1) ++end;
      const QString place =
          end - i > 1 ? Filled(98991, {QString::number(rows[i]), QString::number(rows[end - 1])})
                      : Filled(98930, {QString::number(rows[i])});
      expected->append(
          Filled(end - i > 1 ? 98992 : 98972, {KindName(k), name, place, model::LangText(part)}));
      i = end;
    }
  };
  // A channel or contact member: not in use (true), in use with a name its
  // list's cell carries (false); nullopt for one beyond its list or one the
  // cell carries as an empty part.
  const auto channel = [&was](int64_t c) -> std::optional<bool> {
    if (c < 0 || c >= static_cast<int64_t>(was.Channels.size())) return std::nullopt;
    const model::CHData& ch = was.Channels[static_cast<size_t>(c)];
    if (ch.Valid <= 0) return true;
    if (CarriedName(ch.Name).isEmpty()) return std::nullopt;
    return false;
  };
  const auto contact = [&was](int64_t c) -> std::optional<bool> {
    if (c < 0 || c >= static_cast<int64_t>(was.Contacts.size())) return std::nullopt;
    const model::ContactData& contact = was.Contacts[static_cast<size_t>(c)];
    if (contact.Valid <= 0) return true;
    if (CarriedName(contact.Name).isEmpty()) return std::nullopt;
    return false;
  };
  constexpr int kChannelsPart = 98210, kContactsPart = 98215;
  // Each list in use of a table: its members within its count.
  const auto each = [&add](int k, const auto& table, auto count, auto members, int capacity,
                           int part, const auto& notInUse) {
    for (size_t i = 0; i < table.size(); ++i) {
      if (table[i].Valid <= 0) continue;
      std::vector<int64_t> records;
      for (int m = 0; m < std::clamp<int>(table[i].*count, 0, capacity); ++m)
        records.push_back((table[i].*members)[static_cast<size_t>(m)]);
      add(k, static_cast<int32_t>(i + 1), part, records, notInUse);
    }
  };
  each(kCsvZones, was.Zones, &model::ZoneData::CHs, &model::ZoneData::CH_Index,
       listrules::MemberCapacity(kCsvZones), kChannelsPart, channel);
  each(kCsvScanLists, was.ScanLists, &model::ScanData::CHs, &model::ScanData::CH_Index,
       listrules::MemberCapacity(kCsvScanLists), kChannelsPart, channel);
  each(kCsvGroupLists, was.GroupLists, &model::GCallData::G_Count, &model::GCallData::ContactID,
       listrules::MemberCapacity(kCsvGroupLists), kContactsPart, contact);
  return lines;
}

std::string KeptListLinesFollowTheRule(int imported,
                                       const std::vector<lists::ImportChange>& changes,
                                       const QStringList& listLines, const StoredLists& before,
                                       const model::DataSet& was) {
  std::map<int, StoredList> after;
  const auto kindNamed = [&](const QString& name) {
    for (int k = 0; k < static_cast<int>(before.size()); ++k)
      if (k != imported && before[static_cast<size_t>(k)] && KindName(k) == name) return k;
    return -1;
  };
  // The contacts' and the DMR ID list's exports read their own records
  // alone: where those are as before, the export is too, and its rows (up to
  // 160000) need not be written again.
  const model::DataSet& now = model::Working();
  const auto asBefore = [&](int k) {
    if (k == kCsvContacts)
      return std::memcmp(&was.Contacts, &now.Contacts, sizeof now.Contacts) == 0;
    if (k == kDmrIdListKind)
      return std::memcmp(&was.RX_Contacts, &now.RX_Contacts, sizeof now.RX_Contacts) == 0;
    return false;
  };
  const auto afterOf = [&](int k) -> const StoredList& {
    if (before[static_cast<size_t>(k)] && asBefore(k)) return *before[static_cast<size_t>(k)];
    auto at = after.find(k);
    if (at == after.end()) at = after.emplace(k, StoredList(k)).first;
    return at->second;
  };
  std::set<std::tuple<int, int32_t, QString>> cellsNamed;
  // A line about a kept cell gives its text before and now; one that the
  // record named by the column's word is gone names a cell that reads the
  // same (KeptReferencesFollowTheirRecords judges the records of each).
  for (const lists::ImportChange& change : changes) {
    if (!IsKeptLine(change)) continue;
    const bool readsTheSame = change.kind == lists::ImportChange::KeptWordGone;
    const std::string line = lists::ChangeLine(change).toStdString();
    const int k = kindNamed(change.place.file);
    if (k < 0) return "a line about a kept list names no list the run kept: " + line;
    const StoredList& was = *before[static_cast<size_t>(k)];
    const StoredList& is = afterOf(k);
    const auto rowWas = was.rows.find(change.place.row);
    const auto rowIs = is.rows.find(change.place.row);
    if (rowWas == was.rows.end() || rowIs == is.rows.end())
      return "a line about a kept list names a row not written before and after: " + line;
    bool found = false;
    for (size_t j = 1; j < is.captions.size() && !found; ++j) {
      if (listrules::ShownText(is.captions[j]) != change.place.column) continue;
      const size_t at = j - 1;
      const QString a =
          at < rowWas->second.size() ? listrules::ShownText(rowWas->second[at]) : QString();
      const QString b =
          at < rowIs->second.size() ? listrules::ShownText(rowIs->second[at]) : QString();
      found = a == change.given && b == change.stored && (a == b) == readsTheSame;
    }
    if (!found) return "a line about a kept list names no cell the run changed: " + line;
    cellsNamed.insert({k, change.place.row, change.place.column});
  }
  // The lines about whole lists, by their parts: the list's kind name, the
  // list's name and a member's, each at its place of the line's language
  // text (98918 a list freed; 98917 and 98923 a member lost).
  const auto freedLine = [&](int k, const QString& list) {
    return listLines.contains(Filled(98918, {KindName(k), list}));
  };
  const auto memberLine = [&](int k, const QString& list, const QString& member) {
    return listLines.contains(Filled(98917, {KindName(k), list, member})) ||
           listLines.contains(Filled(98923, {KindName(k), list, member}));
  };
  // A member not in use left out (98972 one, 98992 a run of rows), or one in
  // use without a name (98949).
  const auto notInUseLine = [&](int k, const QString& list) {
    return std::any_of(listLines.begin(), listLines.end(), [&](const QString& line) {
      for (const int text : {98972, 98992, 98949})
        if (const auto places = PlacesInLine(text, KindName(k), line);
            places && places->count(2) && places->at(2) == list)
          return true;
      return false;
    });
  };
  // Each kept list whose members named records not in use has a line for
  // each run of their rows, and no other such line.
  for (const auto& [list, expected] : NotInUseLinesOf(was, before, imported, afterOf)) {
    if (!expected) continue;
    QStringList said;
    for (const QString& line : listLines)
      for (const int text : {98972, 98992})
        if (const auto places = PlacesInLine(text, KindName(list.first), line);
            places && places->count(2) && places->at(2) == list.second) {
          said << line;
          break;
        }
    QStringList wanted = *expected;
    said.sort();
    wanted.sort();
    if (said != wanted)
      return "the lines about members not in use of " + KindName(list.first).toStdString() + " \"" +
             list.second.toStdString() + "\" are \"" + said.join(u'|').toStdString() +
             "\" where its members give \"" + wanted.join(u'|').toStdString() + "\"";
  }
  // Every line about a kept list names a list the run freed, or a list
  // still written that lost that member.
  for (const QString& line : listLines) {
    for (int k = 0; k < static_cast<int>(before.size()); ++k) {
      if (k == imported || !before[static_cast<size_t>(k)]) continue;
      const StoredList& was = *before[static_cast<size_t>(k)];
      const StoredList& is = afterOf(k);
      if (const auto freed = PlacesInLine(98918, KindName(k), line)) {
        const QString list = freed->count(2) ? freed->at(2) : QString();
        const bool named = std::any_of(was.rows.begin(), was.rows.end(), [&](const auto& row) {
          return !is.rows.count(row.first) && ListRowName(k, was, row.second) == list;
        });
        if (!named) return "a line says the run freed a list it kept: " + line.toStdString();
      }
      for (const int text : {98917, 98923}) {
        const auto lost = PlacesInLine(text, KindName(k), line);
        if (!lost || !lost->count(2) || !lost->count(3)) continue;
        const bool named = std::any_of(was.rows.begin(), was.rows.end(), [&](const auto& row) {
          const auto now = is.rows.find(row.first);
          if (now == is.rows.end() || ListRowName(k, was, row.second) != lost->at(2)) return false;
          for (size_t j = 0; j < row.second.size() && j < now->second.size(); ++j) {
            const auto members = [](const QByteArray& cell) {
              QStringList names;
              for (const QByteArray& m : cell.split('|'))
                names << listrules::ShownText(m).trimmed();
              return names;
            };
            if (members(row.second[j]).contains(lost->at(3)) &&
                !members(now->second[j]).contains(lost->at(3)))
              return true;
          }
          return false;
        });
        if (!named) return "a line says a kept list lost a member it kept: " + line.toStdString();
      }
    }
  }
  for (int k = 0; k < static_cast<int>(before.size()); ++k) {
    if (k == imported || !before[static_cast<size_t>(k)]) continue;
    const StoredList& was = *before[static_cast<size_t>(k)];
    const StoredList& is = afterOf(k);
    for (const auto& row : was.rows) {
      const int32_t r = row.first;
      const std::vector<QByteArray>& cells = row.second;
      const auto now = is.rows.find(r);
      const QString list = ListRowName(k, was, cells);
      const std::string where = KindName(k).toStdString() + " row " + std::to_string(r);
      if (now == is.rows.end()) {
        if (!freedLine(k, list)) return "no line says the run freed " + where;
        continue;
      }
      if (now->second == cells) continue;
      // A kept list's members are those it held whose records are found
      // again, in their order: never a member it did not hold, which no
      // fallback gives.
      for (size_t j = 0; j < std::min(cells.size(), now->second.size()); ++j) {
        const listrules::ColumnRule* rule =
            j + 1 < was.captions.size() ? listrules::RuleNamed(k, was.captions[j + 1]) : nullptr;
        if (!rule || rule->form != listrules::Form::Members) continue;
        const auto names = [](const QByteArray& cell) {
          QStringList parts;
          for (const QByteArray& m : cell.split('|'))
            if (const QString part = listrules::ShownText(m).trimmed(); !part.isEmpty())
              parts << part;
          return parts;
        };
        const QStringList held = names(cells[j]);
        qsizetype from = 0;
        for (const QString& member : names(now->second[j])) {
          from = held.indexOf(member, from);
          if (from < 0)
            return where + ", " + listrules::ShownText(was.captions[j + 1]).toStdString() +
                   ": the kept list's members " + QuotedBytes(cells[j]) + " became " +
                   QuotedBytes(now->second[j]) + ", " + QuotedBytes(platform::ToAnsi(member)) +
                   " not among those it held in their order";
          ++from;
        }
      }
      // Each cell that changed is named itself, or each member it lost by a
      // line about the list, or with the reference it tells (a contact's call
      // type with its name, a member's frequencies with the member).
      const size_t n = std::min(cells.size(), now->second.size());
      const auto captionOf = [&](size_t j) {
        return j + 1 < was.captions.size() ? listrules::ShownText(was.captions[j + 1]) : QString();
      };
      std::vector<uint8_t> accepted(n, 0);
      for (size_t j = 0; j < n; ++j) {
        if (cells[j] == now->second[j] || cellsNamed.count({k, r, captionOf(j)})) {
          accepted[j] = 1;
          continue;
        }
        QList<QByteArray> lost = cells[j].split('|');
        for (const QByteArray& member : now->second[j].split('|')) lost.removeOne(member);
        // A member whose record was not in use is an empty part: the list's
        // line names it by its record's row.
        const bool unnamedLost = lost.removeAll(QByteArray()) > 0;
        accepted[j] = (!lost.isEmpty() || unnamedLost) &&
                      std::all_of(lost.begin(), lost.end(),
                                  [&](const QByteArray& m) {
                                    return memberLine(k, list, listrules::ShownText(m).trimmed());
                                  }) &&
                      (!unnamedLost || notInUseLine(k, list));
      }
      // A cell that goes with a reference (by this check's rules) whose
      // change is named.
      for (size_t j = 0; j < n; ++j) {
        if (accepted[j]) continue;
        const QByteArray& caption = was.captions[j + 1];
        bool withItsReference = false;
        for (size_t c = 0; c < n && !withItsReference; ++c) {
          const listrules::ColumnRule* rule = listrules::RuleNamed(k, was.captions[c + 1]);
          if (!rule) continue;
          const auto isCompanion = [&](const QByteArray& cellCaption) {
            return std::any_of(
                rule->companions.begin(), rule->companions.end(), [&](const listrules::Caption& m) {
                  return (m.text || m.literal) && listrules::CaptionText(m) == cellCaption;
                });
          };
          // A reference whose cell changed and was named, or whose record
          // named by the cell's word is gone, which leaves the cell as it
          // read; or one whose name stayed while another of its companions
          // changed and was named: the reference's one line.
          bool referenceNamed = cellsNamed.count({k, r, captionOf(c)}) > 0;
          for (size_t d = 0; d < n && !referenceNamed; ++d)
            referenceNamed = d != j && cells[d] != now->second[d] &&
                             cellsNamed.count({k, r, captionOf(d)}) > 0 &&
                             isCompanion(was.captions[d + 1]);
          if (!((accepted[c] && cells[c] != now->second[c]) || referenceNamed)) continue;
          withItsReference = isCompanion(caption);
        }
        if (!withItsReference)
          return "no line names the change of " + where + ", " + captionOf(j).toStdString() + " (" +
                 QuotedBytes(cells[j]) + " -> " + QuotedBytes(now->second[j]) +
                 "); the lines about lists: " + listLines.join(QStringLiteral("; ")).toStdString();
      }
    }
  }
  // A write needs a zone: the run says when it took the last one.
  constexpr int kZones = 2;
  const bool hadZone = before[kZones] && !before[kZones]->rows.empty();
  const bool tookLast = hadZone && afterOf(kZones).rows.empty();
  const bool said = listLines.contains(model::LangText(98919));
  if (said != tookLast)
    return said ? "the message says no zone is left" : "no line says no zone is left";
  return {};
}

// What a language text gives after its place %`place` up to its end, with
// the places after it filled by `after` (%place+1 first).
QString TextAfterPlace(int text, int place, const QStringList& after) {
  QStringList parts;
  for (int p = 1; p <= place; ++p) parts << QStringLiteral("\x01%1\x01").arg(p);
  parts << after;
  const QString filled = Filled(text, parts);
  const QString marker = QStringLiteral("\x01%1\x01").arg(place);
  const qsizetype at = filled.indexOf(marker);
  return at < 0 ? QString() : filled.mid(at + marker.size());
}

// Why a row of the file is left out, by this check's own rule: the text of
// the reason its line gives (0 for none), each of `texts` accepted; the
// caption of the cell the line names where the rule says which. nullopt
// where the rule leaves the reason open.
struct LeftOutWhy {
  std::vector<int> texts;
  QString caption;
};

std::optional<LeftOutWhy> LeftOutReasonOf(int kind, const FileRow& row) {
  // The row's key cell: empty, or blanks only (and tabs in a number or a
  // code, which a tab holds no digit of), gives nothing that puts the row in
  // use. A name of a tab is a name.
  const std::vector<listrules::Caption> key = listrules::KeyCaptions(kind);
  const FileCell* keyCell = nullptr;
  bool codeKey = false;
  for (const auto& [id, cell] : row.cells)
    for (const listrules::Caption& c : key)
      if (id > 0 && cell.caption == platform::FromAnsi(listrules::CaptionText(c))) {
        keyCell = &cell;
        const listrules::ColumnRule* rule = listrules::RuleNamed(kind, listrules::CaptionText(c));
        codeKey = rule && rule->form == listrules::Form::Code;
      }
  if (!key.empty() && !keyCell) return std::nullopt;
  const bool numberKey = kind == 1 || kind == kCsvContacts || kind == kDmrIdListKind ||
                         kind == kCsvFmChannels || kind == 10 || kind == 17;
  if (keyCell) {
    if (keyCell->cell.contains('\0')) return std::nullopt;
    const bool tabIsBlank = numberKey || codeKey;
    const bool blank = std::all_of(keyCell->cell.begin(), keyCell->cell.end(),
                                   [&](char c) { return c == ' ' || (tabIsBlank && c == '\t'); });
    if (blank) return LeftOutWhy{{98908}, keyCell->caption};
  }
  // A list of members whose members are all gone is freed: it named none, or
  // none is a channel (of those a zone holds, for a scan list), or none a
  // group call.
  const auto namesAMember = [&row](const QString& caption) -> std::optional<bool> {
    bool named = false;
    for (const auto& [id, cell] : row.cells) {
      if (cell.caption != caption) continue;
      if (cell.cell.contains('\0')) return std::nullopt;
      for (const QByteArrayView part : Parts(cell.cell)) named = named || !part.isEmpty();
    }
    for (const auto& [m, cells] : row.memberColumns) {
      if (cells.first.contains('\0')) return std::nullopt;
      named = named || !Bare(cells.first).isEmpty();
    }
    return named;
  };
  if (kind == kCsvZones || kind == kCsvScanLists || kind == kCsvGroupLists) {
    const int caption = kind == kCsvZones ? 20202 : kind == kCsvScanLists ? 20303 : 11503;
    const std::optional<bool> named = namesAMember(platform::FromAnsi(listrules::Text(caption)));
    if (!named) return std::nullopt;
    if (!*named) return LeftOutWhy{{98984}, {}};
    if (kind == kCsvZones) return LeftOutWhy{{98981}, {}};
    if (kind == kCsvScanLists) return LeftOutWhy{{98981, 98982}, {}};
    return LeftOutWhy{{98983}, {}};
  }
  // Any other row whose key is given (a radio ID that is no number, a code
  // without a digit) is left out without a reason the run knows.
  return LeftOutWhy{{0}, {}};
}

// A line that a cell was read as its column's word: the row named, before
// the import, the record in use of that name through that column, and the
// line names its list and row.
std::string WordLineNamesTheRecord(int kind, const model::DataSet& before,
                                   const lists::ImportChange& change) {
  const lists::CellPlace& p = change.place;
  const QString line = lists::ChangeLine(change);
  const std::optional<ReferencedRecord> was = RecordReferenced(kind, p.column, before, p.row);
  if (!was || platform::FromAnsi(was->name) != change.given)
    return "a line says a cell was read as its column's word, though the row named no record "
           "of that name before (" +
           (was ? "it named " + QuotedBytes(was->name) : std::string("it named none")) +
           "): " + line.toStdString();
  const QString row = kind == kCsvKeyOperations ? platform::FromAnsi(listrules::KeyName(p.row))
                                                : Filled(98930, {QString::number(p.row)});
  const int text = platform::ToAnsi(change.given) == was->fixedWord ? 98971 : 98970;
  const QString expected =
      Filled(text, {p.file, row, p.column, change.given, model::LangText(was->listText),
                    Filled(98930, {QString::number(was->row)})});
  if (line != expected)
    return "a line about a cell read as its column's word names another record than \"" +
           expected.toStdString() + "\" (the record " + QuotedBytes(was->name) +
           "): " + line.toStdString();
  return {};
}

// A left-out line against the reason the rule gives (LeftOutReasonOf).
std::string LeftOutLineFollowsTheRule(int kind, const FileRow& row,
                                      const lists::ImportChange& change) {
  const std::optional<LeftOutWhy> why = LeftOutReasonOf(kind, row);
  if (!why) return {};
  const QString line = lists::ChangeLine(change);
  // 98980 gives a reason after the cell, 98912 none.
  const bool matches = std::any_of(why->texts.begin(), why->texts.end(), [&](int text) {
    return text == 0 ? line.endsWith(TextAfterPlace(98912, 4, {}))
                     : line.endsWith(TextAfterPlace(98980, 4, {model::LangText(text)}));
  });
  std::string expected;
  for (const int text : why->texts)
    expected += (expected.empty() ? "\"" : " or \"") +
                (text ? model::LangText(text).toStdString() : std::string("no reason")) + "\"";
  if (!matches)
    return "a left-out line gives another reason than " + expected + ": " + line.toStdString();
  if (!why->caption.isEmpty() && change.place.column != why->caption)
    return "a row left out for its empty key is named by another cell than its key \"" +
           why->caption.toStdString() + "\": " + line.toStdString();
  return {};
}

// Whether a row of the file gives a value: a cell of blanks and tabs gives
// none, as an empty one does.
bool GivesAValue(const FileRow& row) {
  return std::any_of(row.cells.begin(), row.cells.end(), [](const auto& cell) {
    const QByteArrayView bare = Bare(cell.second.cell);
    return cell.first >= 1 &&
           std::any_of(bare.begin(), bare.end(), [](char c) { return c != '\t' && c != ' '; });
  });
}

// Whether a channel file's VFO row (above 4000) puts no channel in use: no
// name cell the reader reads holds a character before its first 0 byte, its
// blanks around dropped. The import then keeps the VFO as it was and leaves
// the row out.
bool VfoRowNotTaken(int kind, int32_t r, const FileRow& row) {
  if (kind != kCsvChannels || r <= 4000) return false;
  const std::vector<listrules::Caption> key = listrules::KeyCaptions(kind);
  for (const auto& [id, cell] : row.cells)
    for (const listrules::Caption& c : key)
      if (id > 0 && cell.caption == platform::FromAnsi(listrules::CaptionText(c)) && cell.inLine &&
          Read(kind, cell) && !listrules::TrimmedAtNull(cell.cell).isEmpty())
        return false;
  return true;
}

}  // namespace

std::string ChangeLinesFollowTheRule(int kind, const model::DataSet& imported,
                                     const std::vector<lists::ImportChange>& changes,
                                     const QStringList& listLines, const StoredLists& before,
                                     const model::DataSet& newData,
                                     const model::ModelGlobals& globals, bool readAsUtf8,
                                     bool linesWhole, int& atLeast) {
  // Brenlow's import takes no radio-ID file.
  if (listrules::Capacity(kind) <= 0 ||
      (kind == 1 && model::Edition().productWord == QStringLiteral("Brenla")))
    return {};
  const QString input = Path(kListCsv);
  model::Working() = imported;
  const StoredList exported(kind);
  const std::optional<std::map<int32_t, FileRow>> rows =
      FileRows(kind, ReadAll(input), exported, readAsUtf8);
  if (!rows) return {};
  // The export writes what the check reads of the stored records, and the
  // cells that go with a reference as their records give them.
  if (const std::optional<StoredList> written = WrittenByTheExport(kind)) {
    if (std::string failure = ExportWritesTheStoredRecords(kind, *written, exported);
        !failure.empty())
      return failure;
    if (std::string failure = CompanionCellsFromTheirRecords(kind, *written); !failure.empty())
      return failure;
  }
  // The one-key operations are judged by their values; their lines by the
  // export's round trip.
  if (kind == kCsvKeyOperations) return ValuesByTheirRule(kind, *rows, exported);
  if (std::string failure =
          linesWhole ? KeptListLinesFollowTheRule(kind, changes, listLines, before, newData)
                     : std::string();
      !failure.empty())
    return failure;
  if (std::string failure = KeptMembersByTheirRecords(kind, newData); !failure.empty())
    return failure;
  if (std::string failure = ZoneChannelsByTheirRule(kind, *rows, newData); !failure.empty())
    return failure;
  if (std::string failure = ScanPrioritiesByTheirRule(kind, *rows, newData); !failure.empty())
    return failure;
  if (std::string failure = MembersKept(kind, *rows, exported); !failure.empty()) return failure;
  if (std::string failure = MemberCompanionsByTheirRule(kind, *rows); !failure.empty())
    return failure;
  // A VFO row that puts no channel in use is not taken: the VFO stays, and
  // the row is left out like a row the export no longer writes.
  const auto taken = [&](int32_t r) {
    const auto row = rows->find(r);
    return row == rows->end() || !VfoRowNotTaken(kind, r, row->second);
  };
  const auto stillWritten = [&](int32_t r) { return exported.rows.count(r) > 0 && taken(r); };
  std::map<int32_t, FileRow> judged;
  for (const auto& [r, row] : *rows)
    if (taken(r)) judged.emplace(r, row);
  if (std::string failure = OptionCellsByTheirRule(kind, judged, exported, changes);
      !failure.empty())
    return failure;
  if (std::string failure = TextCellsByTheirRule(kind, judged, exported); !failure.empty())
    return failure;
  if (std::string failure = RowsInUseByTheirKeyCell(kind, judged); !failure.empty()) return failure;
  if (std::string failure = FieldsNoCellSetHoldTheReset(kind, *rows, model::Working());
      !failure.empty())
    return failure;
  if (std::string failure = ValuesByTheirRule(kind, judged, exported); !failure.empty())
    return failure;
  if (std::string failure =
          kind == kCsvChannels && model::Edition().productWord == QStringLiteral("Brenla")
              ? ChannelScanListsByTheirRule(judged)
              : std::string();
      !failure.empty())
    return failure;
  if (std::string failure = kind == kCsvChannels     ? ChannelTonesByTheirRule(judged, exported)
                            : kind == kCsvQuickCalls ? QuickCallKindsByTheirRule(*rows)
                                                     : std::string();
      !failure.empty())
    return failure;
  // Each row left out that gives a value has a line of its own, cut or not.
  for (const auto& [r, fileRow] : *rows)
    if (fileRow.lines == 1 && !stillWritten(r) && GivesAValue(fileRow)) ++atLeast;
  // The lines themselves, when none was cut.
  if (!linesWhole) return {};

  std::vector<DifferingCell> cells;
  for (const auto& [r, fileRow] : *rows) {
    // Exempt: rows of two lines (FileRow::lines); a row left out has its
    // own line, judged below.
    if (fileRow.lines > 1 || !stillWritten(r)) continue;
    for (const auto& [id, cell] : fileRow.cells) {
      const std::optional<QByteArray> written = exported.Cell(r, id);
      // Exempt: the row number, a column the export does not write (the
      // header-cell lines judge it) and an empty cell, whose texts do not
      // tell a new record's value (silent) from a fallback's record (named):
      // what it stores the value rules judge (ValuesByTheirRule), its line
      // nothing here.
      if (id < 1 || !written || Bare(cell.cell).isEmpty()) continue;
      if (RadioIdOfNoRecord(kind, cell.caption, cell.cell)) continue;
      const QString given = listrules::ShownText(cell.cell);
      if (given == listrules::ShownText(*written)) continue;
      cells.push_back({r, id, cell.caption, given, listrules::ShownText(*written), cell.cell,
                       *written,
                       FormByText(kind, cell.cell, *written, FormOf(kind, exported, id))});
    }
  }
  std::set<int32_t> leftOutNamed;
  std::set<std::pair<int32_t, QString>> wordLines;
  for (const lists::ImportChange& change : changes) {
    if (IsKeptLine(change)) continue;
    const lists::CellPlace& p = change.place;
    const std::string line = lists::ChangeLine(change).toStdString();
    if (p.file != input) return "a change line names another file: " + line;
    const auto fileRow = rows->find(p.row);
    if (fileRow == rows->end()) return "a change line names a row the file does not have: " + line;
    // Exempt: a line about a row of two lines may name a cell of either
    // line (FileRow::lines).
    if (fileRow->second.lines > 1) continue;
    const auto names = [&](const FileCell& cell) {
      return cell.caption == p.column && listrules::ShownText(cell.cell) == change.given;
    };
    const auto& rowCells = fileRow->second.cells;
    const auto& unplaced = fileRow->second.unplaced;
    if (std::none_of(rowCells.begin(), rowCells.end(),
                     [&](const auto& cell) { return names(cell.second); }) &&
        std::none_of(unplaced.begin(), unplaced.end(), names))
      return "a change line names no cell of the file: " + line;
    // A cell read as its column's word names the record it did not take,
    // whatever the export writes: the record in use of that name that the
    // row named before the import, by its list and row.
    if (change.kind == lists::ImportChange::WordRead) {
      if (std::string failure = WordLineNamesTheRecord(kind, newData, change); !failure.empty())
        return failure;
      wordLines.insert({p.row, p.column});
      continue;
    }
    if (change.kind == lists::ImportChange::LeftOut) {
      if (stillWritten(p.row)) return "a change line leaves out a row the export writes: " + line;
      if (!leftOutNamed.insert(p.row).second) return "a row left out is named twice: " + line;
      if (std::string failure = LeftOutLineFollowsTheRule(kind, fileRow->second, change);
          !failure.empty())
        return failure;
      continue;
    }
    if (!stillWritten(p.row)) return "a row left out is named by a change of its cells: " + line;
    for (DifferingCell& c : cells)
      if (c.row == p.row && c.caption == p.column && c.given == change.given) c.named = true;
  }

  // A cell named though its texts tell the same value, or not named though
  // they tell another, and every cell whose texts tell neither: the import
  // tells whether it stores the cell as it stores the value the check read of
  // the record, with the check's file of the records imported as it is and
  // with the cells put in, each run read back by the check's own reading.
  // This asks the program about itself: the stored values are judged by the
  // rules above; the trial only settles whether a line is due where the
  // texts of a cell and of its record tell nothing. Each round
  // puts in at most one cell of a row, so that each row the export writes
  // otherwise tells of its one cell. A suspect cell stored as the export's
  // has a line wrong or missing; a cell whose texts tell nothing and that is
  // stored otherwise than the export's (the file gives another value) needs
  // a line.
  std::map<int32_t, std::vector<const DifferingCell*>> tried;
  for (const DifferingCell& c : cells) {
    const bool suspect = c.form == StoredForm::Unknown ||
                         (c.named ? c.form == StoredForm::Same : c.form == StoredForm::Changed);
    if (suspect) tried[c.row].push_back(&c);
  }
  if (!tried.empty()) {
    const std::optional<StoredList> again = ImportedAs(kind, exported.File(), newData, globals);
    // Exempt: when the check's file of the records does not import as the
    // export, the trial tells nothing; the round trip (ExportsAndImportsAgain)
    // fails on that by itself.
    if (!again || !(*again == exported)) tried.clear();
  }
  for (size_t round = 0; !tried.empty(); ++round) {
    std::map<std::pair<int32_t, size_t>, QByteArray> put;
    std::vector<const DifferingCell*> inRound;
    for (const auto& [r, list] : tried) {
      if (round >= list.size()) continue;
      const DifferingCell* c = list[round];
      put[{r, exported.indexOf.at(c->columnId)}] = rows->at(r).cells.at(c->columnId).cell;
      inRound.push_back(c);
    }
    if (inRound.empty()) break;
    const std::optional<StoredList> substituted =
        ImportedAs(kind, exported.File(put), newData, globals);
    // Exempt: a file refused with the cells put in tells nothing of them;
    // their values were judged by the rules above.
    if (!substituted) continue;
    for (const DifferingCell* c : inRound) {
      const auto was = exported.rows.find(c->row);
      const auto is = substituted->rows.find(c->row);
      const bool alike = is != substituted->rows.end() && is->second == was->second;
      const std::string cell =
          CellName(c->row, c->caption, c->givenBytes) + ", stored " + QuotedBytes(c->writtenBytes);
      if (c->form == StoredForm::Unknown) {
        if (!alike && !c->named)
          return "no change line names " + cell + ", which the import stores otherwise";
        continue;
      }
      if (alike)
        return c->named ? "a change line names a cell stored as the export writes it: " + cell
                        : "no change line names " + cell;
    }
  }
  for (const auto& [r, fileRow] : *rows)
    if (GivesAValue(fileRow) && fileRow.lines == 1 && !stillWritten(r) && !leftOutNamed.count(r))
      return "no change line names row " + std::to_string(r) + " left out";
  // A row still written whose cell is exactly its column's word for no
  // record (or its fixed choice), where the row named a record of that name
  // before, has the line that says the record was not taken. (In the
  // name-and-frequency mode a word with companions given is a name; those
  // rows are left to the round trip, and rows of two lines too: FileRow::lines.)
  for (const auto& [r, fileRow] : *rows) {
    if (fileRow.lines > 1 || !stillWritten(r) || model::SameNameMode()) continue;
    for (const auto& [id, cell] : fileRow.cells) {
      if (id < 1 || !cell.inLine || !Read(kind, cell)) continue;
      const std::optional<ReferencedRecord> was = RecordReferenced(kind, cell.caption, newData, r);
      if (!was || cell.cell.isEmpty() || was->name != cell.cell ||
          (cell.cell != was->noneWord && cell.cell != was->fixedWord))
        continue;
      if (!wordLines.count({r, cell.caption}))
        return "no line says that " + CellName(r, cell.caption, cell.cell) +
               " was read as its column's word where the row named the record " +
               QuotedBytes(was->name) + " before";
    }
  }
  return {};
}

}  // namespace fuzz::listcheck
