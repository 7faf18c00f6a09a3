/*
 * Gives the captions of the columns a list file of a kind can carry, and separately the number of
 * members its member column takes. Small helpers build column lists that operator+ joins into one
 * static table holding both editions and both name modes. ColumnsToBound then filters a kind's
 * entry by the running edition and the requested mode. Filtering never reorders, so the order
 * written in the table is the order callers get.
 */
#include "fuzz/lists/bound_columns.h"

#include <QString>
#include <cstdint>
#include <initializer_list>

#include "fuzz/lists/column_rule_table.h"
#include "fuzz/lists/list_column_rules.h"
#include "model/edition.h"

namespace fuzz::listrules {

namespace {

// A column of a kind's file: its caption, the editions that have it, and
// whether only the name-and-frequency mode writes it.
struct Column {
  Caption caption;
  uint8_t editions = kBoth;
  bool sameNameOnly = false;
};

// Each kind has one entry, and its columns stand in file order with those of both editions mixed
// in.
struct KindColumns {
  int kind;
  std::vector<Column> columns;
};

// Every number becomes a caption of that text alone, and all of them share the given editions. A
// run that differs by edition therefore needs its own call.
std::vector<Column> Plain(std::initializer_list<int> ids, uint8_t editions = kBoth) {
  std::vector<Column> columns;
  for (const int id : ids) columns.push_back({{id}, editions});
  return columns;
}

// The fifth value marks the text as one of section OPTION. The values before it are spelled out
// because they fill Caption by position, so this line depends on the order of Caption's members.
std::vector<Column> OptionTexts(std::initializer_list<int> ids, uint8_t editions = kBoth) {
  std::vector<Column> columns;
  for (const int id : ids) columns.push_back({{id, 0, ' ', nullptr, true}, editions});
  return columns;
}

// The left columns stay in front, so the table's sums read in file order.
std::vector<Column> operator+(std::vector<Column> a, const std::vector<Column>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A channel reference of a zone or scan list and the cells that tell it in
// the name-and-frequency mode: receive and transmit frequency in both
// editions, time slot and colour code in edition A's.
std::vector<Column> Told(int text) {
  // One reference gives one column without the name-and-frequency mode; with it, five in edition A
  // and three in edition B. A zone file, with two leading columns and three references, thus has
  // 5, 17 or 11 columns.
  return {{{text}},
          {{text, 99014}, kBoth, true},
          {{text, 99015}, kBoth, true},
          {{text, 99027}, kEditionA, true},
          {{text, 99028}, kEditionA, true}};
}

// The contacts' columns (the digital contacts and the DMR ID list): radio ID
// and the texts by their English captions, call type and call alert by the
// edition's language texts.
std::vector<Column> ContactColumns() {
  std::vector<Column> columns{{{10500}}};
  for (const char* english :
       {"Radio ID", "Callsign", "Name", "City", "State", "Country", "Remarks"})
    columns.push_back({{0, 0, ' ', english}});
  // The four entries yield two columns in either edition, call type before call alert, making ten
  // with the eight above. The edition marks are essential: text 10505 is the call type in edition
  // A but names another contact column in edition B.
  return columns + std::vector<Column>{{{10505}, kEditionA},
                                       {{10508}, kEditionB},
                                       {{10502}, kEditionA},
                                       {{10509}, kEditionB}};
}

// Built on first use and independent of the running edition, so it needs no rebuilding if the
// edition differs between calls.
const std::vector<KindColumns>& Table() {
  static const std::vector<KindColumns> table = [] {
    // Columns of one edition sit where they belong among the shared ones. Text 20036, for example,
    // stands between 20035 and 20037 in edition A and simply drops out in edition B, leaving the
    // order of the rest intact.
    std::vector<Column> channels =
        Plain({10000, 20001, 20010, 10002, 20020, 20021, 20022, 20023, 20024, 20025}) +
        std::vector<Column>{{{20025, 20521}}, {{20025, 20510}, kBoth, true}} + Plain({20026}) +
        std::vector<Column>{{{20027, 20081, '/'}}} +
        Plain({20028, 20029, 20030, 20031, 20032, 20033, 20034, 20035}) +
        Plain({20036}, kEditionA) +
        Plain({20037, 20040, 20041, 20042, 20043, 20039, 20045, 20046, 20047, 20048, 20002}) +
        Plain({20150}, kEditionA) +
        Plain({20120, 20121, 20122, 20123, 20124, 20125, 20126, 20127, 20128, 20129, 20130},
              kEditionB) +
        Plain({20049, 19900}) + Plain({20151, 20152}, kEditionA) + Plain({20133, 20134}, kEditionB);
    // Kinds 16 to 18 hold only edition B columns, so the edition filter leaves nothing of them in
    // edition A.
    return std::vector<KindColumns>{
        {kChannels, channels},
        {kRadioIds, Plain({10100, 10101, 10103})},
        {kZones, Plain({10200, 20211}) + Told(20202) + Told(20221) + Told(20222)},
        {kScanLists, Plain({10300, 20301}) + Told(20303) + Plain({2402, 2403}) + Told(2404) +
                         Told(2405) + Plain({2406, 2407, 2408, 2409, 2410})},
        {kAddressBook, Plain({10400, 10401, 10402})},
        {kContacts, ContactColumns()},
        {kSms, Plain({11200, 11204})},
        {kFm, Plain({11300, 11301, 11302})},
        {kGroupLists,
         Plain({11500, 11501, 11503}) + std::vector<Column>{{{11503, 20510}, kBoth, true}}},
        {9, OptionTexts({60053, 60079, 60061, 60080, 60305})},
        {10, OptionTexts({60053, 60054, 60055, 60304})},
        {11, Plain({20030, 1602})},
        {12, Plain({30310, 30311, 30312})},
        {13, Plain({30320, 30321})},
        {14, Plain({30330, 30331, 30332, 30333, 30334}) +
                 std::vector<Column>{{{30334, 20521}}, {{30334, 20510}, kBoth, true}} +
                 Plain({30335, 30336})},
        {kDmrIds, ContactColumns()},
        {16, Plain({30820, 30821, 30822, 30823, 30824, 30825}, kEditionB)},
        {17, OptionTexts({60053, 60054, 60055, 60050, 60304}, kEditionB)},
        {18, Plain({30710, 30711, 30712, 30713}, kEditionB)},
    };
  }();
  return table;
}

}  // namespace

// For receive group lists the result is three captions, or four with `sameName`, which adds text
// 11503 joined to 20510. The captions are copies, so a caller may keep or change them without
// touching the table.
std::vector<Caption> ColumnsToBound(int kind, bool sameName) {
  std::vector<Caption> captions;
  if (Capacity(kind) < 0) return captions;
  const bool brenlow = model::Edition().productWord == QStringLiteral("Brenla");
  // Exactly one bit, so the mask test below accepts a column for this edition or for both.
  const uint8_t edition = brenlow ? kEditionB : kEditionA;
  for (const KindColumns& k : Table()) {
    if (k.kind != kind) continue;
    for (const Column& c : k.columns)
      if ((c.editions & edition) && (sameName || !c.sameNameOnly)) captions.push_back(c.caption);
  }
  return captions;
}

// The limits are the same in both editions. Any number that is not one of these three kinds gives
// 0, even one that is no kind at all.
int MemberCapacity(int kind) {
  switch (kind) {
    case kZones:
      return 250;
    case kScanLists:
      return 50;
    case kGroupLists:
      return 64;
    default:
      return 0;
  }
}

}  // namespace fuzz::listrules
