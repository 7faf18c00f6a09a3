#include "fuzz/lists/header_cells_check.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "fuzz/common/shown_bytes.h"
#include "fuzz/lists/list_column_rules.h"
#include "fuzz/lists/list_file.h"
#include "model/model_globals.h"
#include "platform/codec.h"

namespace fuzz {

namespace {

// The wording of the lines about header cells, as the language files give it,
// in this check's own table (never the program's wording functions): the
// column's place ("column %1", OTHER 98914), the line that names a header
// cell of a refused header (OTHER 98920) and each list's name (OTHER 29110 +
// kind; Brenlow's kinds 16 to 18 from its own language files).
struct Wording {
  const char16_t* column;
  const char16_t* unknownCell;
  std::array<const char16_t*, 19> lists;
  const char16_t* missingKey;  // OTHER 98921: the header lacks the list's key column
  const char16_t* notAColumn;  // OTHER 98947: a header cell not read (file, column, cell, list)
};

constexpr Wording kEnglish{
    u"column %1",
    u"The header cell \"%1\" names no column of this list in the program's current language.",
    {u"Channels", u"Radio IDs", u"Zones", u"Scan Lists", u"Address Book", u"Digital Contacts",
     u"Prefab SMS", u"FM Channels", u"RX Group Lists", u"5-Tone Codes", u"2-Tone Codes",
     u"DTMF Codes", u"Quick Calls", u"Status Messages", u"One Touch Operations", u"DMR ID List",
     u"5-Tone Own IDs", u"2-Tone Decode", u"DTMF Own IDs"},
    u"The header has no \"%1\" column, which every row of this list needs.",
    u"%1, %2, \"%3\": not a column of %4, not read"};
constexpr Wording kSimplified{
    u"第 %1 列",
    u"表头单元格“%1”不是本程序当前语言中此列表的列名。",
    {u"信道", u"本机ID", u"区域", u"扫描列表", u"模拟通讯录", u"数字联系人", u"预置短信", u"FM频道",
     u"接收组列表", u"五音编码", u"两音编码", u"DTMF编码", u"快捷呼叫", u"状态信息", u"一键操作",
     u"DMR ID列表", u"五音本机ID", u"两音解码", u"DTMF本机ID"},
    u"表头中没有“%1”列，而此列表的每一行都需要该列。",
    u"%1，%2，“%3”：不是%4的列，未读取"};
constexpr Wording kTraditional{
    u"第 %1 欄",
    u"表頭儲存格「%1」不是本程式目前語言中此清單的欄名。",
    {u"頻道", u"本機ID", u"區域", u"掃描列表", u"類比通訊錄", u"數位聯絡人", u"預置簡訊", u"FM頻道",
     u"接收群組列表", u"五音編碼", u"兩音編碼", u"DTMF編碼", u"快捷呼叫", u"狀態訊息", u"一鍵操作",
     u"DMR ID列表", u"五音本機ID", u"兩音解碼", u"DTMF本機ID"},
    u"表頭中沒有「%1」欄，而此清單的每一列都需要該欄。",
    u"%1，%2，「%3」：不是%4的欄，未讀取"};

// The wording of the language in force (1 English, 2 Simplified, 3
// Traditional Chinese).
const Wording& InForce() {
  switch (model::Globals().LanguageIndex) {
    case 2:
      return kSimplified;
    case 3:
      return kTraditional;
    default:
      return kEnglish;
  }
}

QString Text(const char16_t* text) { return QString::fromUtf16(text); }

// The list's name; empty for a number that is no kind.
QString ListName(int kind) {
  const auto& lists = InForce().lists;
  return kind >= 0 && static_cast<size_t>(kind) < lists.size()
             ? Text(lists[static_cast<size_t>(kind)])
             : QString();
}

}  // namespace

std::string HeaderCellLinesFollowTheRule(int kind, const QString& path,
                                         std::vector<lists::ImportChange>& changes,
                                         const EmptyHeaderCells& empty) {
  std::vector<lists::ImportChange> unread;
  const auto isUnread = [](const lists::ImportChange& c) {
    return c.kind == lists::ImportChange::NotAColumn;
  };
  std::copy_if(changes.begin(), changes.end(), std::back_inserter(unread), isUnread);
  changes.erase(std::remove_if(changes.begin(), changes.end(), isUnread), changes.end());
  std::set<int> named;
  const auto emptyNotNamed = [&]() -> std::string {
    if (empty.unknownAll)
      for (const auto& [number, cell] : empty.unknown)
        if (!named.count(number))
          return "the header cell " + QuotedBytes(cell) + " of column " + std::to_string(number) +
                 " names no column and is not named";
    if (!empty.whole) return {};
    for (const int number : empty.withValues)
      if (!named.count(number))
        return "the empty header cell of column " + std::to_string(number) +
               " has a value under it and is not named";
    return {};
  };
  if (unread.empty()) return emptyNotNamed();
  const QString list = ListName(kind);
  if (list.isEmpty()) return "a header cell is named for a number that is no list";
  for (const lists::ImportChange& change : unread) {
    const std::string line = lists::ChangeLine(change).toStdString();
    if (change.place.file != path) return "a header line names another file: " + line;
    if (change.stored != list) return "a header line names another list: " + line;
    int number = 0;
    // A line holds at most 100 cells.
    for (int n = 1; n <= 100 && number == 0; ++n)
      if (change.place.column == Text(InForce().column).arg(n)) number = n;
    if (number == 0) return "a header line names no column number: " + line;
    if (!named.insert(number).second) return "a header cell is named twice: " + line;
    // Empty by its bytes: a cell whose text does not decode (a lone lead
    // byte) is shown as "" but names no column like any other text.
    if (empty.columns.count(number) && !empty.withValues.count(number))
      return "a header line names an empty cell with no value under it: " + line;
    // The line gives the cell's own text (an empty cell none), a long one
    // cut to its first 60 characters and "...".
    const auto text = empty.unknown.find(number);
    if (text == empty.unknown.end() && !empty.columns.count(number)) {
      if (empty.unknownAll)
        return "a header line names column " + std::to_string(number) +
               ", whose header cell names a column of the list: " + line;
      continue;
    }
    const QString cell = text == empty.unknown.end() ? QString() : platform::FromAnsi(text->second);
    const QString shown = cell.size() > 60 ? cell.left(60) + QStringLiteral("...") : cell;
    const QString expected =
        Text(InForce().notAColumn).arg(path, Text(InForce().column).arg(number), shown, list);
    if (lists::ChangeLine(change) != expected)
      return "a header line does not read \"" + expected.toStdString() + "\" (the cell " +
             QuotedBytes(text == empty.unknown.end() ? QByteArray() : text->second) + "): " + line;
  }
  return emptyNotNamed();
}

namespace {

// What a header's first `entries` cells name by this check's table: a column
// of the kind, the column that puts a row in use (always, for a kind without
// one), and the first cell that names nothing.
struct HeaderNames {
  bool aColumn = false;
  bool theKey = false;
  std::optional<QString> unknown;
  QByteArray unknownBytes;  // the same cell's bytes
};
HeaderNames NamesOfHeader(int kind, const std::vector<QByteArray>& header, size_t entries,
                          bool perMember) {
  HeaderNames names;
  const std::vector<listrules::Caption> key =
      perMember ? std::vector<listrules::Caption>() : listrules::KeyCaptions(kind);
  names.theKey = key.empty();
  for (size_t i = 0; i < header.size() && i < entries; ++i) {
    const QByteArrayView cell = listrules::TrimmedAtNull(header[i]);
    const int named = listrules::HeaderCellNames(kind, cell, perMember);
    if (named > 0) names.aColumn = true;
    if (named < 0 && !cell.isEmpty() && !names.unknown) {
      names.unknownBytes = cell.toByteArray();
      names.unknown = platform::FromAnsi(names.unknownBytes);
    }
    for (const listrules::Caption& c : key)
      names.theKey = names.theKey || (!cell.isEmpty() && listrules::CaptionText(c) == cell);
  }
  return names;
}

}  // namespace

bool HeaderTakenByRule(int kind, const std::vector<QByteArray>& header, size_t entries,
                       bool perMember) {
  const HeaderNames names = NamesOfHeader(kind, header, entries, perMember);
  return names.aColumn && names.theKey;
}

std::string RefusalNamesTheFirstUnknownCell(int kind, const QString& path,
                                            const std::vector<QByteArray>& header, size_t entries,
                                            bool perMember, const QStringList& messages) {
  // The refusal's message: the file's error, then its lines.
  const QString refused =
      QStringLiteral("ImportFromFileError---%1--%2").arg(QString::number(kind), path);
  QStringList said;
  for (const QString& text : messages)
    if (text.startsWith(refused + u'\n') || text.startsWith(refused + u'\r') || text == refused)
      said << text;
  // The column that puts a row in use, among the cells the reader reads.
  const std::vector<listrules::Caption> key =
      perMember ? std::vector<listrules::Caption>() : listrules::KeyCaptions(kind);
  const HeaderNames names = NamesOfHeader(kind, header, entries, perMember);
  const std::optional<QString>& unknown = names.unknown;
  const bool namesAColumn = names.aColumn;
  const bool namesTheKey = names.theKey;
  // A header that names columns, but not the one that puts a row in use,
  // could put no row in use: it is refused, and says which column it lacks.
  const bool keyless = namesAColumn && !namesTheKey;
  const QString keyLine =
      keyless
          ? Text(InForce().missingKey).arg(platform::FromAnsi(listrules::CaptionText(key.front())))
          : QString();
  if (said.size() > 1) return "the file is refused twice: " + said.join(u'|').toStdString();
  if (said.isEmpty()) {
    // A DMR ID file's first line of seven cells that name no column is its
    // first record; a file that failed otherwise has said so.
    const bool firstRecord = kind == 15 && header.size() == 7 && !namesAColumn;
    const QString failed =
        QStringLiteral("ImportFromFileErrorr---%1--%2").arg(QString::number(kind), path);
    const bool readFailed = std::any_of(messages.begin(), messages.end(),
                                        [&](const QString& text) { return text.contains(failed); });
    if (readFailed || firstRecord || (namesAColumn && !keyless)) return {};
    return keyless ? "a header without the list's key column is not refused: \"" +
                         platform::FromAnsi(listrules::CaptionText(key.front())).toStdString() +
                         "\" is missing"
                   : "a header that names no column is not refused";
  }
  // The line about the missing key column stands once exactly when the
  // header lacks it.
  const QStringList refusalLines =
      said.front().split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
  const QString missingPattern = Text(InForce().missingKey);
  const QString missingBefore = missingPattern.left(missingPattern.indexOf(QStringLiteral("%1")));
  const auto missingLines =
      std::count_if(refusalLines.begin(), refusalLines.end(),
                    [&](const QString& line) { return line.startsWith(missingBefore); });
  if (keyless && (missingLines != 1 || !refusalLines.contains(keyLine)))
    return "a refusal of a header without the list's key column does not say \"" +
           keyLine.toStdString() + "\": " + said.front().toStdString();
  if (!keyless && missingLines != 0)
    return "a refusal says a key column is missing that the header names or the list does not "
           "need: " +
           said.front().toStdString();
  // The words of the line about a header cell before and after its place.
  const QString pattern = Text(InForce().unknownCell);
  const qsizetype place = pattern.indexOf(QStringLiteral("%1"));
  const QString before = pattern.left(place);
  const QString after = pattern.mid(place + 2);
  const auto cellLines = [&](const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
      if (line.startsWith(before) && line.endsWith(after) &&
          line.size() >= before.size() + after.size())
        lines << line;
    return lines;
  };
  const std::string message = said.front().toStdString();
  if (!unknown) {
    if (!cellLines(said.front()).isEmpty())
      return "a refusal names a header cell though every cell names a column: " + message;
    return {};
  }
  // The line about the cell, which holds the cell's own line breaks (a
  // quoted cell keeps them), stands once as whole lines of the message; no
  // other line names a cell.
  const QString expected = pattern.arg(*unknown);
  const QString& text = said.front();
  qsizetype at = -1;
  for (qsizetype from = 0; (from = text.indexOf(expected, from)) >= 0; ++from) {
    const qsizetype end = from + expected.size();
    const bool lineStart = from == 0 || text[from - 1] == u'\n' || text[from - 1] == u'\r';
    const bool lineEnd = end == text.size() || text[end] == u'\n' || text[end] == u'\r';
    if (lineStart && lineEnd) {
      at = from;
      break;
    }
  }
  if (at < 0 || !cellLines(QString(text).remove(at, expected.size())).isEmpty())
    return "a refusal does not name the first header cell that names no column, " +
           QuotedBytes(names.unknownBytes) + ": " + message;
  return {};
}

EmptyHeaderCells EmptyHeaderCellsOf(int kind, const QByteArray& bytes) {
  using namespace listcheck;
  EmptyHeaderCells empty;
  const QByteArray text = bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
  std::vector<int> emptyHeaded;
  bool header = true;
  bool fullLine = false;
  int32_t dataLines = 0;
  for (const QByteArray& line : ListFileLines(text)) {
    if (line.isEmpty()) continue;
    const std::vector<QByteArray> cells = ListFileCells(line);
    fullLine = fullLine || cells.size() >= 100;
    if (header) {
      header = false;
      const bool perMember = kind == kGroupListKind && PerMemberHeader(line);
      for (size_t i = 0; i < cells.size(); ++i) {
        if (Bare(cells[i]).isEmpty()) {
          emptyHeaded.push_back(static_cast<int>(i));
          continue;
        }
        // A cell of blanks before a 0 byte is empty as well.
        const QByteArrayView text = listrules::TrimmedAtNull(cells[i]);
        if (text.isEmpty())
          emptyHeaded.push_back(static_cast<int>(i));
        else if (listrules::HeaderCellNames(kind, text, perMember) < 0)
          empty.unknown.emplace(static_cast<int>(i) + 1, text.toByteArray());
      }
      for (const int i : emptyHeaded) empty.columns.insert(i + 1);
      empty.unknownAll = !perMember && kind != kDmrIdListKind && cells.size() < 100;
      continue;
    }
    ++dataLines;
    for (const int i : emptyHeaded)
      if (static_cast<size_t>(i) < cells.size() && !Bare(cells[static_cast<size_t>(i)]).isEmpty())
        empty.withValues.insert(i + 1);
  }
  empty.whole = listrules::Capacity(kind) > 0 && kind != kDmrIdListKind && !fullLine &&
                dataLines <= listrules::Capacity(kind);
  return empty;
}

}  // namespace fuzz
