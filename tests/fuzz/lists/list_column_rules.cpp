/*
 * Works out what list files should hold, from tables written out here and from the rules `Rules()`
 * supplies. A kind number and the running edition select the rules, captions and sizes, and
 * `CaptionText` turns a caption into bytes so that header cells match by exact byte equality. The
 * cell functions reduce a raw cell to the form expected after storing, and `BoundaryCells` makes
 * the inputs that press on those same widths, ranges and options. Apart from the header table,
 * built once at first use, nothing is kept between calls, and the edition is asked for anew each
 * time.
 */
#include "fuzz/lists/list_column_rules.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "fuzz/lists/column_rule.h"
#include "fuzz/lists/column_rule_table.h"
#include "model/edition.h"
#include "model/lang_text.h"
#include "platform/codec.h"

namespace fuzz::listrules {

namespace {

// `editions` is a bit mask, so a rule carrying both bits passes in either edition.
bool RunningEdition(const ColumnRule& rule) {
  const bool brenlow = model::Edition().productWord == QStringLiteral("Brenla");
  return rule.editions & (brenlow ? kEditionB : kEditionA);
}

}  // namespace

// The pointers refer to entries of the table behind `Rules()` and keep its order, which decides
// the winner where `RuleNamed` could match two rules.
std::vector<const ColumnRule*> RulesOf(int kind) {
  std::vector<const ColumnRule*> rules;
  for (const ColumnRule& rule : Rules())
    if (rule.kind == kind && RunningEdition(rule)) rules.push_back(&rule);
  return rules;
}

size_t MapEntries(int kind) {
  // By kind: without and with the name-and-frequency mode, edition A's, then
  // Brenlow's.
  constexpr std::array<std::array<uint8_t, 4>, 19> kEntries = {{
      {38, 39, 48, 49}, {3, 3, 3, 3}, {5, 17, 5, 11}, {12, 24, 12, 18}, {3, 3, 3, 3},
      {10, 10, 10, 10}, {2, 2, 2, 2}, {3, 3, 3, 3},   {3, 4, 3, 4},     {5, 5, 5, 5},
      {4, 4, 4, 4},     {2, 2, 2, 2}, {3, 3, 3, 3},   {2, 2, 2, 2},     {8, 9, 8, 9},
      {10, 10, 10, 10}, {0, 0, 6, 6}, {0, 0, 5, 5},   {0, 0, 4, 4},
  }};
  // The bounds check comes before the index, so a number outside the table counts as a kind with
  // no columns.
  if (kind < 0 || kind >= static_cast<int>(kEntries.size())) return 0;
  const bool brenlow = model::Edition().productWord == QStringLiteral("Brenla");
  // Both modes read as many columns as the larger count.
  const auto& entries = kEntries[static_cast<size_t>(kind)];
  // Kind 2, for example, gives 17 in edition A (the larger of 5 and 17) and 11 in the other (the
  // larger of 5 and 11).
  return std::max(entries[brenlow ? 2 : 0], entries[brenlow ? 3 : 1]);
}

QByteArray CaptionText(const Caption& caption) {
  // A caption with neither a literal nor a text number is empty, even if it has a joined part.
  if (!caption.literal && caption.text == 0) return {};
  QByteArray text =
      caption.literal ? QByteArray(caption.literal) : Text(caption.text, caption.optionSection);
  // The joined part follows a literal as well as a language text: the channel caption with "Busy
  // Lock", '/' and 20081 reads "Busy Lock/" followed by text 20081.
  if (caption.joined) text += caption.joiner + Text(caption.joined);
  return text;
}

// The comparison is by text, so captions with different numbers are the same column when their
// texts are equal in the language in use.
bool SameCaption(const Caption& a, const Caption& b) { return CaptionText(a) == CaptionText(b); }

namespace {

// The header texts a kind's reader takes: the row number's, then every
// column's (in either name mode), by edition.
struct KindCaptions {
  int kind;
  // A kind whose captions differ by edition has one entry per edition, so a lookup must test this
  // mask as well as the kind.
  uint8_t editions;
  Caption row;
  std::vector<Caption> columns;
};

// A text joined to each of `second` by a blank.
std::vector<Caption> Joined(std::initializer_list<int> first, std::initializer_list<int> second) {
  // Every pairing is made, the first list varying slowest: three first texts and two second ones
  // give six captions.
  std::vector<Caption> captions;
  for (const int a : first)
    for (const int b : second) captions.push_back({a, b});
  return captions;
}

std::vector<Caption> Texts(std::initializer_list<int> ids, bool optionSection = false) {
  std::vector<Caption> captions;
  for (const int id : ids) captions.push_back({id, 0, ' ', nullptr, optionSection});
  return captions;
}

// The left list is taken by value and extended, so a shared list such as `channelsBoth` stays
// unchanged when an edition's own captions are added to it.
std::vector<Caption> operator+(std::vector<Caption> a, const std::vector<Caption>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The table holds caption descriptions, not finished texts. `HeaderCellNames` resolves them
// through `CaptionText` at each comparison, so building the table once does not tie it to one
// language.
const std::vector<KindCaptions>& HeaderTexts() {
  static const std::vector<KindCaptions> kinds = [] {
    const std::vector<Caption> channelsBoth =
        Texts({20001, 20010, 10002, 20020, 20021, 20022, 20023, 20024, 20025, 20026, 20028,
               20029, 20030, 20031, 20032, 20033, 20034, 20035, 20037, 20040, 20041, 20042,
               20043, 20039, 20045, 20046, 20047, 20048, 20002, 20049, 19900}) +
        Joined({20025}, {20521, 20510}) + std::vector<Caption>{{20027, 20081, '/'}};
    const std::vector<Caption> contacts =
        Texts({10501, 10502, 10503, 10504, 10505, 10506, 10507, 10508, 10509}) +
        std::vector<Caption>{{0, 0, ' ', "Radio ID"}, {0, 0, ' ', "Callsign"},
                             {0, 0, ' ', "Name"},     {0, 0, ' ', "City"},
                             {0, 0, ' ', "State"},    {0, 0, ' ', "Country"},
                             {0, 0, ' ', "Remarks"}};
    const Caption optionRow{60053, 0, ' ', nullptr, true};
    return std::vector<KindCaptions>{
        {kChannels,
         kEditionA,
         {10000},
         channelsBoth + Texts({20036, 20150, 20151, 20152}) +
             std::vector<Caption>{{0, 0, ' ', "Scan List"}}},
        {kChannels,
         kEditionB,
         {10000},
         channelsBoth +
             Texts({20120, 20121, 20122, 20123, 20124, 20125, 20126, 20127, 20128, 20129, 20130,
                    20133, 20134}) +
             std::vector<Caption>{{0, 20081, '/', "Busy Lock"}}},
        {kRadioIds, kBoth, {10100}, Texts({10101, 10103})},
        {kZones,
         kEditionA,
         {10200},
         Texts({20211, 20202, 20221, 20222}) +
             Joined({20202, 20221, 20222}, {99014, 99015, 99027, 99028})},
        {kZones,
         kEditionB,
         {10200},
         Texts({20211, 20202, 20221, 20222}) + Joined({20202, 20221, 20222}, {99014, 99015})},
        {kScanLists,
         kEditionA,
         {10300},
         Texts({20301, 20303, 2402, 2403, 2404, 2405, 2406, 2407, 2408, 2409, 2410}) +
             Joined({20303, 2404, 2405}, {99014, 99015, 99027, 99028})},
        {kScanLists,
         kEditionB,
         {10300},
         Texts({20301, 20303, 2402, 2403, 2404, 2405, 2406, 2407, 2408, 2409, 2410}) +
             Joined({20303, 2404, 2405}, {99014, 99015})},
        {kAddressBook, kBoth, {10400}, Texts({10401, 10402})},
        {kContacts, kBoth, {10500}, contacts},
        {kSms, kBoth, {11200}, Texts({11204})},
        {kFm, kBoth, {11300}, Texts({11301, 11302})},
        {kGroupLists, kBoth, {11500}, Texts({11501, 11503}) + Joined({11503}, {20510})},
        {9, kBoth, optionRow, Texts({60079, 60061, 60080, 60305}, true)},
        {10, kBoth, optionRow, Texts({60054, 60055, 60304}, true)},
        {11, kBoth, {20030}, Texts({1602})},
        {12, kBoth, {30310}, Texts({30311, 30312})},
        {13, kBoth, {30320}, Texts({30321})},
        {14,
         kBoth,
         {30330},
         Texts({30331, 30332, 30333, 30334, 30335, 30336}) + Joined({30334}, {20521, 20510})},
        {kDmrIds, kBoth, {10500}, contacts},
        {16, kEditionB, {30820}, Texts({30821, 30822, 30823, 30824, 30825})},
        {17, kEditionB, optionRow, Texts({60054, 60055, 60050, 60304}, true)},
        {18, kEditionB, {30710}, Texts({30711, 30712, 30713})},
    };
  }();
  return kinds;
}

bool IsBrenlow() { return model::Edition().productWord == QStringLiteral("Brenla"); }

}  // namespace

// The order matters: a cell of "Name", a blank, a 0 byte and more text comes out as "Name" with
// the blank kept. `RuleNamed` cuts first and trims afterwards, so it drops that blank.
QByteArrayView TrimmedAtNull(QByteArrayView cell) {
  cell = Trimmed(cell);
  if (const qsizetype nul = cell.indexOf('\0'); nul >= 0) cell = cell.first(nul);
  return cell;
}

// The row number's caption is tested before the columns, so it wins if a column has the same text.
// Only entries of the running edition are looked at; a kind without one gives -1.
int HeaderCellNames(int kind, QByteArrayView cell, bool perMember) {
  if (cell.isEmpty()) return -1;
  const uint8_t edition = IsBrenlow() ? kEditionB : kEditionA;
  for (const KindCaptions& k : HeaderTexts()) {
    if (k.kind != kind || !(k.editions & edition)) continue;
    if (CaptionText(k.row) == cell) return 0;
    if (perMember) {
      // The name, and each member's name and radio ID, the member's number
      // with or without a blank before it; the joined member column is none.
      if (CaptionText({11501}) == cell) return 1;
      const QByteArray member = Text(11516);
      const QByteArray id = ' ' + Text(20510);
      for (int m = 1; m <= 14; ++m)
        for (const char* blank : {"", " "}) {
          // Member 3 is matched as the member text plus "3" or " 3", each alone or followed by a
          // blank and the radio ID text. Number 15 and above match nothing.
          const QByteArray name = member + blank + QByteArray::number(m);
          if (cell == name || cell == name + id) return 1;
        }
      return -1;
    }
    for (const Caption& c : k.columns)
      if (CaptionText(c) == cell) return 1;
    return -1;
  }
  return -1;
}

int32_t Capacity(int kind) {
  // The lists' sizes: 4000 channels and the two VFOs, 250 radio IDs, zones
  // and scan lists, 128 address-book entries, 10000 contacts, 100 preset
  // messages and FM channels, 250 receive group lists, 100 5-tone and 24
  // 2-tone codes, 16 DTMF codes, 4 quick calls, 32 status messages, 18 keys,
  // 160000 DMR IDs; Brenlow's 250 5-tone own IDs, 16 2-tone decode entries and
  // 250 DTMF own IDs.
  constexpr std::array<int32_t, 19> kRows = {4002, 250, 250, 250, 128, 10000,  100, 100, 250, 100,
                                             24,   16,  4,   32,  18,  160000, 250, 16,  250};
  // Kinds 16 to 18 exist in one edition only, so the other answers -1 for them although the table
  // has their sizes.
  const int kinds = IsBrenlow() ? 19 : 16;
  return kind >= 0 && kind < kinds ? kRows[static_cast<size_t>(kind)] : -1;
}

// Checking `Capacity` first keeps the cases for kinds 16 to 18 from answering in an edition that
// lacks them. That empty result looks the same as the one for a kind without a key column;
// `Capacity` tells the two apart.
std::vector<Caption> KeyCaptions(int kind) {
  if (Capacity(kind) < 0) return {};
  const Caption option60079{60079, 0, ' ', nullptr, true};
  const Caption option60054{60054, 0, ' ', nullptr, true};
  switch (kind) {
    case kChannels:
      return {{20001}};
    case kRadioIds:
      return {{10101}};
    case kZones:
      return {{20211}};
    case kScanLists:
      return {{20301}};
    case kAddressBook:
      return {{10401}};
    case kContacts:
    case kDmrIds:
      return {{0, 0, ' ', "Radio ID"}, {10501}};
    case kSms:
      return {{11204}};
    case kFm:
      return {{11301}};
    case 9:
      return {option60079};
    case 10:
    case 17:
      return {option60054};
    case 11:
      return {{1602}};
    case 13:
      return {{30321}};
    case 16:
      return {{30821}};
    case 18:
      return {{30711}};
    default:
      return {};
  }
}

// Every rule's language captions are tried before any fixed English one, so an English caption of
// an early rule cannot hide a language caption of a later one. Within a pass the first match wins,
// a rule's own caption before its `alsoRead`.
const ColumnRule* RuleNamed(int kind, QByteArrayView caption) {
  QByteArrayView bare = caption;
  if (const qsizetype nul = bare.indexOf('\0'); nul >= 0) bare = bare.first(nul);
  bare = Trimmed(bare);
  if (bare.isEmpty()) return nullptr;
  // Language texts first, then the fixed English texts.
  for (const bool literal : {false, true})
    for (const ColumnRule* rule : RulesOf(kind))
      for (const Caption* c : {&rule->caption, &rule->alsoRead})
        if ((c->literal != nullptr) == literal && (c->literal || c->text) &&
            CaptionText(*c) == bare)
          return rule;
  return nullptr;
}

std::vector<QByteArray> OptionWrites(const ColumnRule& rule, QByteArrayView cell) {
  // The reader compares the cell without blanks around it, whole and exact.
  QByteArrayView t = cell;
  if (const qsizetype nul = t.indexOf('\0'); nul >= 0) t = t.first(nul);
  t = Trimmed(t);
  // Gathers all the texts an option may be written as, the literal first; a text number of 0 marks
  // an unused place.
  const auto writes = [](const Option& o) {
    std::vector<QByteArray> texts;
    if (o.writesLiteral) texts.push_back(o.writesLiteral);
    for (const int id : o.writes)
      if (id) texts.push_back(Text(id));
    return texts;
  };
  for (const Option& o : rule.options) {
    // An option with no text to read can't be chosen by a cell, so it is passed over and an
    // unmatched cell falls to `other`.
    if (!o.reads && !o.readsLiteral) continue;
    const QByteArray reads = o.readsLiteral ? QByteArray(o.readsLiteral) : Text(o.reads);
    if (reads == t) return writes(o);
  }
  return writes(rule.other);
}

// With width 5, the cell " 12aG7" is trimmed to "12aG7", stops at "G" and gives "12A". A cell that
// starts with no hexadecimal digit gives an empty code.
QByteArray StoredFiveToneCode(QByteArrayView cell, int width) {
  QByteArrayView t = Trimmed(cell);
  if (const qsizetype nul = t.indexOf('\0'); nul >= 0) t = t.first(nul);
  // `first` needs a length inside the view, so the width is capped at the cell's size; it must not
  // be negative.
  t = t.first(std::min<qsizetype>(t.size(), width));
  qsizetype digits = 0;
  const auto hex = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
  };
  while (digits < t.size() && hex(t[digits])) ++digits;
  QByteArray code = t.first(digits).toByteArray();
  for (char& c : code)
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  return code;
}

QByteArray StoredText(QByteArrayView cell, int width) {
  QByteArrayView t = Trimmed(cell);
  if (const qsizetype nul = t.indexOf('\0'); nul >= 0) t = t.first(nul);
  // Whole characters of the code page.
  qsizetype fit = 0;
  while (fit < t.size()) {
    const qsizetype length = DoubleByteAt(t, fit) ? 2 : 1;
    // A character that would cross the width is left out whole: three single bytes and a
    // double-byte character at width 4 keep just the three.
    if (fit + length > width) break;
    fit += length;
  }
  // The cut can leave a blank at the end that the first trim could not see: "AB CD" at width 3
  // becomes "AB " and then "AB".
  QByteArray stored = t.first(fit).toByteArray();
  while (stored.endsWith(' ')) stored.chop(1);
  return stored;
}

std::optional<QByteArray> SingleByteForm(QByteArrayView text) {
  QByteArray out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const auto c = static_cast<uint8_t>(text[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
      continue;
    }
    if (!DoubleByteAt(text, i)) return std::nullopt;
    out += '?';
    // Steps over the second byte of the pair, so that one character yields one "?".
    ++i;
  }
  return out;
}

}  // namespace fuzz::listrules

namespace fuzz::listrules {

QList<QByteArray> BoundaryCells(const ColumnRule& rule, bool past) {
  QList<QByteArray> cells;
  // A number with no more places than it needs.
  const auto number = [](double value) {
    // Five fixed places always leave a decimal point, which stops the removal of zeros: 100.00000
    // becomes "100." and then "100", while 12.50000 becomes "12.5".
    QByteArray text = QByteArray::number(value, 'f', 5);
    while (text.endsWith('0')) text.chop(1);
    if (text.endsWith('.')) text.chop(1);
    return text;
  };
  // With `past`, only numeric rules give cells, and the ordinary boundaries and seeds are left
  // out. A range of 1 to 10 with step 1 gives 0 and 11.
  if (past) {
    if (rule.step > 0) cells << number(rule.first - rule.step) << number(rule.last + rule.step);
    return cells;
  }
  // A step above 0 is what marks a rule as having a numeric range; this is tested apart from the
  // form handled below.
  if (rule.step > 0) cells << number(rule.first) << number(rule.last);
  const auto repeated = [](const QByteArray& pattern, int size) {
    QByteArray text;
    for (int i = 0; i < size; ++i) text += pattern[i % pattern.size()];
    return text;
  };
  switch (rule.form) {
    case Form::Text:
      if (rule.width > 0) {
        // At width 4 the cells are "a", "ABCD", "ABCDq" and "ABC" plus two bytes; `StoredText`
        // cuts the last to "ABC".
        const QByteArray full = repeated("ABCDEFGHIJKLMNOPQRSTUVWXYZ", rule.width);
        // One character, the width, one past it, and a double-byte character
        // across the width.
        cells << "a" << full << full + "q" << full.left(rule.width - 1) + "\xD0\xC5";
      }
      break;
    case Form::Code:
      if (rule.width > 0) {
        const QByteArray full = repeated("0123456789ABCDEF*#", rule.width);
        cells << "1" << full << full + "7";
      }
      break;
    case Form::Option:
      for (const Option& o : rule.options)
        if (o.reads || o.readsLiteral)
          cells << (o.readsLiteral ? QByteArray(o.readsLiteral) : CaptionText({o.reads}));
      // Both cells are meant to reach the rule's `other` option in `OptionWrites`.
      cells << "Nonesuch" << QByteArray();
      break;
    default:
      break;
  }
  if (rule.seeds) cells << rule.seeds();
  return cells;
}

// Key 1 uses text 30069 and key 6 text 30074. From key 7 on, one character is picked at `key - 7`:
// key 7 gets "0", key 17 "*" and key 18 "#".
QByteArray KeyName(int key) {
  if (key < 1 || key > 18) return {};
  return key <= 6 ? Text(30068 + key) : Text(30304) + QByteArray("0123456789*#").mid(key - 7, 1);
}

// Searching through `KeyName` keeps the two functions inverse to each other. Blanks are not
// trimmed here, so a cell with a blank added at either end is a different name.
int KeyOfName(QByteArrayView cell) {
  if (const qsizetype nul = cell.indexOf('\0'); nul >= 0) cell = cell.first(nul);
  for (int key = 1; key <= 18; ++key)
    if (KeyName(key) == cell) return key;
  return 0;
}

}  // namespace fuzz::listrules
