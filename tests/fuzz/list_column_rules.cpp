/*
 * Builds one table of column rules for both editions on first use and answers questions about a
 * header or a cell from it. A header cell goes to RuleNamed, which searches the rules RulesOf
 * allows for the running edition. The rule found then feeds OptionWrites or StoredText, which work
 * out what the cell should become. Captions and option texts are compared as code-page bytes, so
 * language texts pass through Text or CaptionText first. The rule pointers handed out point into
 * the shared table, which must stay unchanged once built.
 */
#include "fuzz/list_column_rules.h"

#include <algorithm>

#include "model/data_set.h"
#include "model/edition.h"
#include "model/lang_text.h"
#include "platform/codec.h"

namespace fuzz::listrules {

namespace {

// A record of a list by its row (1 up), when in use.
template <typename Table>
const auto* InUse(const Table& table, int32_t row) {
  using Record = typename Table::value_type;
  // The range test comes before the subtraction and the cast, so row 0 or a negative row never
  // turns into a huge index. Row 1 is element 0. The typed null keeps the deduced return type the
  // same in both returns.
  if (row < 1 || row > static_cast<int32_t>(table.size()))
    return static_cast<const Record*>(nullptr);
  const Record& r = table[static_cast<size_t>(row - 1)];
  return r.Valid > 0 ? &r : nullptr;
}

// The table and the field are template arguments, so each use is a plain function whose address
// fits TextField. The view spans the whole array, including whatever follows the text's end, and
// points into the data set, so it must not outlive it.
template <auto Table, auto Field>
QByteArrayView FieldOf(const model::DataSet& d, int32_t row) {
  const auto* r = InUse(d.*Table, row);
  return r ? QByteArrayView(r->*Field, sizeof(r->*Field)) : QByteArrayView();
}

// Written out by hand because the list is one element of an array member, which FieldOf's member
// pointer cannot name.
QByteArrayView SmsText(const model::DataSet& d, int32_t row) {
  const auto* r = InUse(d.SmsLists[3], row);
  return r ? QByteArrayView(r->Context, sizeof r->Context) : QByteArrayView();
}

using model::DataSet;
// These numbers also index kEntries in MapEntries, so a kind cannot be renumbered here alone.
constexpr int kChannels = 0, kRadioIds = 1, kZones = 2, kScanLists = 3, kAddressBook = 4,
              kContacts = 5, kSms = 6, kFm = 7, kGroupLists = 8, kDmrIds = 15;

// A channel reference's companions in the name-and-frequency mode.
constexpr std::array<Caption, 4> Told(int text) {
  return {Caption{text, 99014}, Caption{text, 99015}, Caption{text, 99027}, Caption{text, 99028}};
}

// An option column of texts that read as themselves, any other text as `other`.
constexpr ColumnRule Choice(int kind, int caption, std::initializer_list<int> texts, int other,
                            uint8_t editions = kBoth) {
  // The rule has six option places, so a list of texts must not be longer than that. Places left
  // over keep zero and null, which OptionWrites takes as no option.
  ColumnRule rule{kind, {caption}, Form::Option, editions};
  size_t i = 0;
  for (const int t : texts) rule.options[i++] = {t, nullptr, {t, 0}};
  // For caption 20020 the texts are 20053 to 20056 and `other` is 20054, so an unknown or empty
  // cell is expected back as the second text, not the first.
  rule.other = {0, nullptr, {other, 0}};
  return rule;
}

constexpr ColumnRule OnOff(int caption, uint8_t editions = kBoth) {
  return Choice(kChannels, caption, {20050, 20085}, 20050, editions);
}

// The contact texts of kinds 5 and 15: the export writes an English caption,
// and the reader also takes a language text.
template <int Kind, auto Field>
constexpr ColumnRule ContactText(const char* english, int caption, int width, uint8_t editions) {
  // The two kinds share one record layout but live in different tables, so the accessor is chosen
  // at compile time. The row's name is recognised by text 10503, which both editions' tables hold
  // in third place; changing it there means changing the test below too.
  TextField field = nullptr;
  if constexpr (Kind == kContacts)
    field = &FieldOf<&DataSet::Contacts, Field>;
  else
    field = &FieldOf<&DataSet::RX_Contacts, Field>;
  return {.kind = Kind,
          .caption = {0, 0, ' ', english},
          .form = Form::Text,
          .editions = editions,
          .width = width,
          .field = field,
          .namesRow = caption == 10503,
          .alsoRead = {caption}};
}

// The language texts of the contact columns differ by edition: radio ID,
// call sign, name, city, state, country, remarks, call type, ring.
constexpr std::array<int, 9> kContactTextsA = {10501, 10506, 10503, 10504, 10507,
                                               10508, 10509, 10505, 10502};
// The same number can mean another column in the other edition: 10502 is the call sign here but
// the ring in edition A, and 10505 is the state here but the call type there. A rule made from
// these tables must therefore carry a single edition.
constexpr std::array<int, 9> kContactTextsB = {10501, 10502, 10503, 10504, 10505,
                                               10506, 10507, 10508, 10509};

template <int Kind>
std::array<ColumnRule, 9> ContactRules(uint8_t edition) {
  // Pass exactly one edition: kBoth would pick edition B's texts and then apply them to both.
  const std::array<int, 9>& t = edition == kEditionA ? kContactTextsA : kContactTextsB;
  ColumnRule ring{Kind, {t[8]}, Form::Option, edition};
  // Three cell texts, 20557, 20558 and the fixed English one, accept either 20557 or 20558 in the
  // export, so a check must not insist on getting the cell's own text back.
  ring.options = {Option{20553, nullptr, {20553, 0}}, Option{20554, nullptr, {20554, 0}},
                  Option{20557, nullptr, {20557, 20558}}, Option{20558, nullptr, {20557, 20558}},
                  Option{0, "Online Tips", {20557, 20558}}};
  ring.other = {0, nullptr, {20553, 0}};
  return {
      ColumnRule{.kind = Kind,
                 .caption = {0, 0, ' ', "Radio ID"},
                 .form = Form::Number,
                 .editions = edition,
                 .alsoRead = {t[0]}},
      ContactText<Kind, &model::ContactData::CallSign>("Callsign", t[1], 8, edition),
      ContactText<Kind, &model::ContactData::Name>("Name", t[2], 16, edition),
      ContactText<Kind, &model::ContactData::City>("City", t[3], 15, edition),
      ContactText<Kind, &model::ContactData::Prov>("State", t[4], 16, edition),
      ContactText<Kind, &model::ContactData::Country>("Country", t[5], 16, edition),
      ContactText<Kind, &model::ContactData::Remarks>("Remarks", t[6], 16, edition),
      Choice(Kind, t[7], {20550, 20551, 20552}, 20550, edition),
      ring,
  };
}

// Built once and then only read. Order counts within a kind: RuleNamed returns the first rule that
// matches, and RulesOf keeps this order.
const std::vector<ColumnRule>& Rules() {
  static const std::vector<ColumnRule> rules = [] {
    std::vector<ColumnRule> r = {
        // Channels.
        {.kind = kChannels,
         .caption = {20001},
         .form = Form::Text,
         .width = 16,
         .field = &FieldOf<&DataSet::Channels, &model::CHData::Name>,
         .namesRow = true},
        {.kind = kChannels, .caption = {20010}, .form = Form::Number},
        {.kind = kChannels, .caption = {10002}, .form = Form::Number},
        Choice(kChannels, 20020, {20053, 20054, 20055, 20056}, 20054),
        Choice(kChannels, 20021, {20057, 20058, 20059, 20060}, 20057),
        Choice(kChannels, 20022, {20061, 20062}, 20061),
        {.kind = kChannels, .caption = {20023}, .form = Form::Tone},
        {.kind = kChannels, .caption = {20024}, .form = Form::Tone},
        {.kind = kChannels,
         .caption = {20025},
         .form = Form::Reference,
         .companions = {Caption{20025, 20521}, Caption{20025, 20510}}},
        {.kind = kChannels, .caption = {20026}, .form = Form::Reference},
        Choice(kChannels, 20028, {20068, 20069, 20070, 20071, 20072}, 20068),
        Choice(kChannels, 20029, {20050, 20063, 20064, 20065}, 20050),
        Choice(kChannels, 20033, {20050, 20073, 20074, 20075}, 20050),
        {.kind = kChannels, .caption = {20034}, .form = Form::Number},
        {.kind = kChannels,
         .caption = {20036},
         .form = Form::Reference,
         .editions = kEditionA,
         .alsoRead = {0, 0, ' ', "Scan List"}},
        {.kind = kChannels, .caption = {20037}, .form = Form::Reference},
        OnOff(20040),
        OnOff(20041),
        OnOff(20042),
        OnOff(20043),
        Choice(kChannels, 20039, {20086, 20087}, 20086),
        OnOff(20046),
        OnOff(20047),
        OnOff(20048),
        OnOff(20049),
        OnOff(19900),
        OnOff(20151, kEditionA),
        OnOff(20133, kEditionB),
        {.kind = kChannels, .caption = {20002}, .form = Form::Number},
        // Radio IDs.
        {.kind = kRadioIds, .caption = {10101}, .form = Form::Number},
        {.kind = kRadioIds,
         .caption = {10103},
         .form = Form::Text,
         .width = 16,
         .field = &FieldOf<&DataSet::RadioIds, &model::PCData::Name>,
         .namesRow = true},
        // Zones: the members, channel A and channel B, each told in the
        // name-and-frequency mode by its frequencies, slot and colour code.
        {.kind = kZones,
         .caption = {20211},
         .form = Form::Text,
         .width = 16,
         .field = &FieldOf<&DataSet::Zones, &model::ZoneData::ZoneName>,
         .namesRow = true},
        {.kind = kZones, .caption = {20202}, .form = Form::Members, .companions = Told(20202)},
        {.kind = kZones, .caption = {20221}, .form = Form::Reference, .companions = Told(20221)},
        {.kind = kZones, .caption = {20222}, .form = Form::Reference, .companions = Told(20222)},
        // Scan lists.
        {.kind = kScanLists,
         .caption = {20301},
         .form = Form::Text,
         .width = 16,
         .field = &FieldOf<&DataSet::ScanLists, &model::ScanData::Name>,
         .namesRow = true},
        {.kind = kScanLists, .caption = {20303}, .form = Form::Members, .companions = Told(20303)},
        Choice(kScanLists, 2402, {2430, 2431}, 2430),
        {.kind = kScanLists, .caption = {2404}, .form = Form::Reference, .companions = Told(2404)},
        {.kind = kScanLists, .caption = {2405}, .form = Form::Reference, .companions = Told(2405)},
        // The analogue address book.
        {.kind = kAddressBook,
         .caption = {10402},
         .form = Form::Text,
         .width = 15,
         .field = &FieldOf<&DataSet::AddressBook, &model::CBData::CBName>,
         .namesRow = true},
        // Preset messages.
        {.kind = kSms,
         .caption = {11204},
         .form = Form::Text,
         .width = 200,
         .field = &SmsText,
         .namesRow = true},
        // FM channels: the scan cell is off only by its text, on by any other.
        {.kind = kFm, .caption = {11301}, .form = Form::Number},
        Choice(kFm, 11302, {21350}, 21351),
        // Receive group lists.
        {.kind = kGroupLists,
         .caption = {11501},
         .form = Form::Text,
         .width = 35,
         .field = &FieldOf<&DataSet::GroupLists, &model::GCallData::G_Name>,
         .namesRow = true},
        {.kind = kGroupLists,
         .caption = {11503},
         .form = Form::Members,
         .companions = {Caption{11503, 20510}}},
        // Codes: the 5-tone and DTMF codes, and Brenlow's own IDs.
        {.kind = 9, .caption = {60079, 0, ' ', nullptr, true}, .form = Form::Code},
        {.kind = 11, .caption = {1602}, .form = Form::Code},
        {.kind = 16, .caption = {30821}, .form = Form::Code, .editions = kEditionB},
        {.kind = 18, .caption = {30711}, .form = Form::Code, .editions = kEditionB},
        // One-key operations: the call target, told by its radio ID and call type.
        {.kind = 14,
         .caption = {30334},
         .form = Form::Reference,
         .companions = {Caption{30334, 20510}, Caption{30334, 20521}}},
    };
    // Both editions' contact rules go in, nine for each kind and edition, so the table does not
    // depend on which edition runs when it is first built. RunningEdition hides the other
    // edition's rules at each lookup.
    for (const uint8_t edition : {kEditionA, kEditionB}) {
      for (const auto& c : ContactRules<kContacts>(edition)) r.push_back(c);
      for (const auto& c : ContactRules<kDmrIds>(edition)) r.push_back(c);
    }
    return r;
  }();
  return rules;
}

// Editions are bits: a kBoth rule (3) passes the test with either 1 or 2. The product word is read
// at each call, and any word other than the one compared here counts as edition A.
bool RunningEdition(const ColumnRule& rule) {
  const bool brenlow = model::Edition().productWord == QStringLiteral("Brenla");
  return rule.editions & (brenlow ? kEditionB : kEditionA);
}

QByteArray Text(int id) { return platform::ToAnsi(model::LangText(id)); }

// Strips spaces only; tabs and 0 bytes stay. A 0 byte at the end shields the blanks before it, so
// the result depends on whether a caller cuts at the 0 byte before or after this call.
QByteArrayView Trimmed(QByteArrayView cell) {
  while (!cell.isEmpty() && cell.front() == ' ') cell = cell.sliced(1);
  while (!cell.isEmpty() && cell.back() == ' ') cell.chop(1);
  return cell;
}

}  // namespace

// Kinds 10, 12, 13 and 17 have no rules and give an empty list, as do 16 and 18 in edition A. The
// pointers stay valid because the table is static.
std::vector<const ColumnRule*> RulesOf(int kind) {
  std::vector<const ColumnRule*> rules;
  for (const ColumnRule& rule : Rules())
    if (rule.kind == kind && RunningEdition(rule)) rules.push_back(&rule);
  return rules;
}

// For zones, edition A has 5 and 17 columns and edition B 5 and 11, so the results are 17 and 11.
// The extra columns are four for each of the three references in edition A (12) and two in edition
// B (6).
size_t MapEntries(int kind) {
  // By kind: without and with the name-and-frequency mode, edition A's, then
  // Brenlow's.
  constexpr std::array<std::array<uint8_t, 4>, 19> kEntries = {{
      {38, 39, 48, 49}, {3, 3, 3, 3}, {5, 17, 5, 11}, {12, 24, 12, 18}, {3, 3, 3, 3},
      {10, 10, 10, 10}, {2, 2, 2, 2}, {3, 3, 3, 3},   {3, 4, 3, 4},     {5, 5, 5, 5},
      {4, 4, 4, 4},     {2, 2, 2, 2}, {3, 3, 3, 3},   {2, 2, 2, 2},     {8, 9, 8, 9},
      {10, 10, 10, 10}, {0, 0, 6, 6}, {0, 0, 5, 5},   {0, 0, 4, 4},
  }};
  // Any number outside the table gives 0 before it is used as an index. Kinds 16 to 18 also give 0
  // in edition A, through their zero entries.
  if (kind < 0 || kind >= static_cast<int>(kEntries.size())) return 0;
  const bool brenlow = model::Edition().productWord == QStringLiteral("Brenla");
  // Both modes read as many columns as the larger count.
  const auto& entries = kEntries[static_cast<size_t>(kind)];
  return std::max(entries[brenlow ? 2 : 0], entries[brenlow ? 3 : 1]);
}

QByteArray CaptionText(const Caption& caption) {
  // This must precede the test for text 0, since the contacts' English captions have no language
  // text and would otherwise come out empty.
  if (caption.literal) return caption.literal;
  if (caption.text == 0) return {};
  QByteArray text = caption.optionSection
                        ? platform::ToAnsi(model::LangText(caption.text, QStringLiteral("OPTION")))
                        : Text(caption.text);
  // Caption {20025, 20521} becomes the text of 20025, a blank, then the text of 20521.
  if (caption.joined) text += caption.joiner + Text(caption.joined);
  return text;
}

// Compares the finished texts rather than the numbers, so a fixed text equals a language text that
// reads the same, and two empty captions are equal.
bool SameCaption(const Caption& a, const Caption& b) { return CaptionText(a) == CaptionText(b); }

// The match is exact, capitals included, and looks at a rule's own caption and its other accepted
// one. Companion captions are not searched, so a header that names only a companion returns null.
const ColumnRule* RuleNamed(int kind, QByteArrayView caption) {
  QByteArrayView bare = caption;
  if (const qsizetype nul = bare.indexOf('\0'); nul >= 0) bare = bare.first(nul);
  bare = Trimmed(bare);
  // An empty cell has to stop here, or it would match any language text that came out empty.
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

// For the FM scan column, a cell with the text of 21350 gives that text; every other cell, an
// empty one included, gives the text of 21351. More than one returned text means alternatives. A
// rule without options or an `other` gives an empty list.
std::vector<QByteArray> OptionWrites(const ColumnRule& rule, QByteArrayView cell) {
  // The reader compares the cell without blanks around it, whole and exact.
  QByteArrayView t = cell;
  if (const qsizetype nul = t.indexOf('\0'); nul >= 0) t = t.first(nul);
  t = Trimmed(t);
  const auto writes = [](const Option& o) {
    std::vector<QByteArray> texts;
    if (o.writesLiteral) texts.push_back(o.writesLiteral);
    for (const int id : o.writes)
      if (id) texts.push_back(Text(id));
    return texts;
  };
  for (const Option& o : rule.options) {
    // Skips the unfilled places of the array, which would otherwise be looked up as language text
    // 0.
    if (!o.reads && !o.readsLiteral) continue;
    const QByteArray reads = o.readsLiteral ? QByteArray(o.readsLiteral) : Text(o.reads);
    if (reads == t) return writes(o);
  }
  return writes(rule.other);
}

// The order of steps decides the result: outer blanks go first, then everything from the first 0
// byte, then whatever exceeds the width. With width 4, "  abc def" becomes "abc def", then "abc ",
// then "abc".
QByteArray StoredText(QByteArrayView cell, int width) {
  QByteArrayView t = Trimmed(cell);
  if (const qsizetype nul = t.indexOf('\0'); nul >= 0) t = t.first(nul);
  // Whole characters of the code page: a byte from 0x81 to 0xFE leads a
  // character of two bytes.
  qsizetype fit = 0;
  // Must run from the front, because the second byte of a pair can itself lie in the lead range,
  // so looking back from the cut could not tell where a character starts.
  while (fit < t.size()) {
    // The cast is needed where char is signed: 0x81 would be negative there and fail the range
    // test.
    const auto c = static_cast<uint8_t>(t[fit]);
    // A lead byte with nothing after it counts as one byte, so the scan never reads past the end.
    const qsizetype length = c >= 0x81 && c <= 0xFE && fit + 1 < t.size() ? 2 : 1;
    // With width 8, seven letters and one double-byte character would need 9 bytes, so only the
    // seven letters are kept.
    if (fit + length > width) break;
    fit += length;
  }
  // Blanks can be at the end again here, uncovered by the cut at the 0 byte or at the width, so
  // they are removed a second time.
  QByteArray stored = t.first(fit).toByteArray();
  while (stored.endsWith(' ')) stored.chop(1);
  return stored;
}

}  // namespace fuzz::listrules
