// The list-import check's own reading of stored records (stored_cells.h):
// the columns of each kind with the member each reads and its form.
#include "fuzz/lists/stored_cells.h"

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <span>
#include <utility>

#include "fuzz/lists/list_column_rules.h"
#include "model/edition.h"
#include "model/list_options.h"

namespace fuzz::listrules {

// Works on decimal text, so a half is rounded away from zero by its digits and not by the binary
// value: 0.125 to two places gives the digits 125..., keeps "12", sees the 5 after them and
// returns "0.13". The sign is left out until the end.
QByteArray FixedPlaces(double value, int places) {
  // An infinity or a NaN has no digits to cut, so it is shown as zero with the asked number of
  // places.
  if (!std::isfinite(value)) value = 0;
  // The first 15 significant digits and the power of ten of the first.
  char text[40];
  // The layout is fixed: one digit, the point, 14 digits, "e", then the signed exponent. The
  // offsets below (0, 2 and 17) rely on it. Fifteen digits also hide binary noise, so 3 * 0.1 is
  // read as 3.00000000000000e-01.
  std::snprintf(text, sizeof text, "%.14e", std::fabs(value));
  QByteArray digits;
  digits += text[0];
  digits += QByteArray(text + 2, 14);
  // Index 16 holds the "e", so the number read from 17 on includes the exponent's sign: 431.4
  // gives 2, 0.05 gives -2.
  const int power = std::atoi(text + 17);
  // The digits before the point, then `places` after it, a half rounded up.
  int before = power + 1;
  // How many of the 15 digits survive. It can exceed 15 for a large value, which the padding below
  // makes up with zeros, and it can be 0 or negative for a value smaller than the last place
  // shown.
  const int keep = before + places;
  // Below zero, the value is less than a tenth of the last place shown, so no rounding can reach
  // it: 0.001 to one place has keep -1 and reads "0.0". A keep of 0 must go on, since 0.06 to one
  // place still rounds up to "0.1".
  if (keep < 0) return "0" + (places > 0 ? "." + QByteArray(places, '0') : QByteArray());
  QByteArray kept = digits.left(keep);
  while (kept.size() < keep) kept += '0';
  // Only the first dropped digit decides. With 15 or more digits kept nothing was dropped, and the
  // size test also keeps the index inside the digits.
  if (keep < digits.size() && digits[keep] >= '5') {
    // The carry runs left over the nines. For 9.96 to one place the kept "99" turns to "00" and i
    // ends at -1, which means the number gains a digit. With nothing kept (keep 0) i starts at -1
    // and takes the same way.
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[i] == '9') kept[i--] = '0';
    if (i >= 0) {
      ++kept[i];
    } else {
      // The new leading 1 lengthens the text, so the point must move with it: "00" becomes "100"
      // with two digits before the point, read as "10.0". Without the step on `before` the result
      // would be ten times too small.
      kept.prepend('1');
      ++before;
    }
  }
  // A value below 1 lacks the zeros between the point and its first digit. For 0.05 to two places
  // `before` is -1 and kept is "5"; one zero in front makes "05", read as "0.05".
  if (before <= 0) {
    kept.prepend(QByteArray(-before, '0'));
    before = 0;
  }
  QByteArray whole = kept.left(before);
  while (whole.size() > 1 && whole.front() == '0') whole.remove(0, 1);
  if (whole.isEmpty()) whole = "0";
  const QByteArray part = kept.mid(before);
  // Tested on the rounded digits, not on the value, so that -0.04 to one place reads "0.0" and not
  // "-0.0". It also holds when no digit was kept.
  const bool zero = std::all_of(kept.begin(), kept.end(), [](char c) { return c == '0'; });
  return (value < 0 && !zero ? "-" : "") + whole + (places > 0 ? "." + part : QByteArray());
}

// The order of the two cuts matters. Blanks go only from the very end of the field, so a blank
// that stands before a 0 byte stays: "AB" + blank + 0 byte keeps its blank, while "AB" + 0 byte +
// blanks gives "AB". The result is a view into the caller's bytes and lives no longer than they
// do.
QByteArrayView FieldText(QByteArrayView field) {
  while (field.endsWith(' ')) field.chop(1);
  if (const qsizetype nul = field.indexOf('\0'); nul >= 0) field = field.first(nul);
  return field;
}

namespace {

using model::DataSet;

// The width comes from the array's type, so a field filled to its last byte, with no 0 byte to end
// it, is read whole and not past its end. The result is a copy and may outlive the record.
template <size_t N>
QByteArray Named(const char (&field)[N]) {
  return FieldText(QByteArrayView(field, N)).toByteArray();
}

// A record of a table by row (1 up), or the entry of a list by its index (0 up).
template <typename Table>
const auto* At(const Table& table, int64_t index) {
  using Record = typename Table::value_type;
  // The index counts from 0 here; a caller that holds a row subtracts 1 first. Both bounds are
  // tested while the index is still signed, so a stored -1 gives null instead of turning into a
  // huge unsigned index.
  return index >= 0 && index < static_cast<int64_t>(table.size())
             ? &table[static_cast<size_t>(index)]
             : static_cast<const Record*>(nullptr);
}
// Null stands for both an index outside the table and a record whose Valid is 0 or less, so the
// callers need one test to cover a stale or absent reference.
template <typename Table>
const auto* InUseAt(const Table& table, int64_t index) {
  const auto* r = At(table, index);
  return r && r->Valid > 0 ? r : nullptr;
}

// The text of a value by a table of (value, language text), else `other`.
QByteArray Word(int value, std::initializer_list<std::pair<int, int>> texts, int other,
                bool optionSection = false) {
  // The first pair with the value wins. A value no pair names, negative ones included, falls
  // through to `other`, which is why the column tables list just the values that differ from their
  // default text.
  for (const auto& [v, text] : texts)
    if (v == value) return Text(text, optionSection);
  return Text(other, optionSection);
}
// Exactly 1 counts as on; any other value, such as 2 or -1, reads as off.
QByteArray OnOff(int value) { return Text(value == 1 ? 20085 : 20050); }
QByteArray Number(int64_t value) { return QByteArray::number(static_cast<qlonglong>(value)); }

// The records of the lists a reference names, shown by name, "" (or the
// list's word) for none and for a record not in use.
QByteArray ChannelName(const DataSet& d, int64_t index) {
  // The index counts from 0. Callers whose stored value keeps low numbers for special choices must
  // subtract them first, as PriorityText does.
  const model::CHData* ch = InUseAt(d.Channels, index);
  return ch ? Named(ch->Name) : QByteArray();
}
QByteArray ContactName(const DataSet& d, int64_t index) {
  const model::ContactData* c = InUseAt(d.Contacts, index);
  return c ? Named(c->Name) : QByteArray();
}
// The call type's texts follow each other from 20550, so type 2 reads text 20552. A type outside 0
// to 2 gives an empty cell here, whereas the contacts' own call type column shows the first text
// for it.
QByteArray ContactType(const DataSet& d, int64_t index) {
  const model::ContactData* c = InUseAt(d.Contacts, index);
  return c && c->Call_Type >= 0 && c->Call_Type <= 2 ? Text(20550 + c->Call_Type) : QByteArray();
}
// A contact that cannot be found gives "-1" and not an empty text, unlike its name and its call
// type.
QByteArray ContactId(const DataSet& d, int64_t index) {
  const model::ContactData* c = InUseAt(d.Contacts, index);
  return Number(c ? c->Code : -1);
}
// A channel's companions in a zone or scan list: 99014 its receive frequency,
// 99015 its transmit frequency (each when above 0), 99027 its slot's text,
// 99028 its colour code (each when not negative).
QByteArray TransmitText(const model::CHData& ch) {
  // The offset is added for direction 1 and subtracted for 2; any other direction transmits on the
  // receive frequency. With 439.0 received, an offset of 7.6 and direction 2 the cell reads
  // "431.40000".
  const double tx = ch.Dup == 1   ? ch.RX_Fre + ch.Offset_Fre
                    : ch.Dup == 2 ? ch.RX_Fre - ch.Offset_Fre
                                  : ch.RX_Fre;
  return FixedPlaces(tx, 5);
}
// An index outside the table or a channel not in use gives an empty text whatever companion is
// asked for, just as ChannelName gives an empty name, so the two stay in step within a joined
// list.
QByteArray Companion(const DataSet& d, int64_t index, int companion) {
  const model::CHData* ch = InUseAt(d.Channels, index);
  if (!ch) return {};
  switch (companion) {
    case 99014:
      return ch->RX_Fre > 0 ? FixedPlaces(ch->RX_Fre, 5) : QByteArray();
    case 99015: {
      // Judged by the text after rounding, not by the raw sum, so a transmit frequency that would
      // read "0.00000" is left empty, as is one an offset larger than the receive frequency makes
      // negative.
      const QByteArray tx = TransmitText(*ch);
      return tx.toDouble() > 0 ? tx : QByteArray();
    }
    // Slot 0 reads text 20077, slot 1 the next one; a negative slot has no text.
    case 99027:
      return ch->Slot >= 0 ? Text(20077 + ch->Slot) : QByteArray();
    // Reached by 99028; any other number passed in would land here too, so a new companion needs a
    // case of its own above.
    default:
      return ch->CC >= 0 ? Number(ch->CC) : QByteArray();
  }
}

// A list of members joined by "|": each member's text.
template <typename Index, typename Show>
QByteArray Joined(std::span<const Index> members, Show show) {
  // A separator goes in before each member but the first, even when a text is empty, so positions
  // are kept: three members with the middle one not in use read "A||C". The columns made from one
  // member list can thus be matched entry by entry.
  QByteArray cell;
  for (size_t m = 0; m < members.size(); ++m) cell += (m ? "|" : "") + show(members[m]);
  return cell;
}
// The stored count is not relied on: a negative one gives an empty span and one beyond the array
// stops at its end. The span points into the record, which must outlive it.
template <typename Array>
auto FirstOf(const Array& members, int count) {
  return std::span(members).first(
      static_cast<size_t>(std::clamp<int>(count, 0, static_cast<int>(members.size()))));
}

// The tone of a channel's receive or transmit side: off, a CTCSS tone of the
// list (the channel's own from entry 51 on), a DCS code "D" + three octal
// digits + "N" (or "I" from 512 on).
QByteArray ToneText(int16_t type, int16_t ctcss, int16_t dcs, int16_t own) {
  // The type picks which of the other values is looked at; the rest are ignored even when set. An
  // unknown type gives an empty cell, which differs from type 0 and its text for off.
  switch (type) {
    case 0:
      return Text(10050);
    case 1:
      // This test must come before the table lookup, since it keeps the index below the own-tone
      // entry. Both sources hold tenths of a hertz: 885 reads "88.5". A negative entry gives an
      // empty text.
      if (ctcss >= kOwnToneEntry) return FixedPlaces(own / 10.0, 1);
      return ctcss >= 0 ? FixedPlaces(kCtcssTenths[static_cast<size_t>(ctcss)] / 10.0, 1)
                        : QByteArray();
    case 2: {
      char octal[8];
      // The low nine bits make at most three octal digits, so the buffer is large enough. Value 19
      // is octal 023 and reads "D023N"; 531, which is 512 more, has the same low bits and reads
      // "D023I".
      std::snprintf(octal, sizeof octal, "%03o", static_cast<unsigned>(dcs & 511));
      return QByteArray("D") + octal + (dcs >= 512 ? "I" : "N");
    }
    default:
      return {};
  }
}

// The row counts from 1 and is not checked, here or in the row helpers below: a row of 0 or one
// past the table would index outside it. RowInUse is the function that tests the range.
const model::CHData& Ch(const DataSet& d, int32_t row) {
  return d.Channels[static_cast<size_t>(row - 1)];
}
const model::ZoneData& Zone(const DataSet& d, int32_t row) {
  return d.Zones[static_cast<size_t>(row - 1)];
}
const model::ScanData& Scan(const DataSet& d, int32_t row) {
  return d.ScanLists[static_cast<size_t>(row - 1)];
}
const model::GCallData& Group(const DataSet& d, int32_t row) {
  return d.GroupLists[static_cast<size_t>(row - 1)];
}
const model::OneKeyEntry& Key(const DataSet& d, int32_t row) {
  return d.Header.OneKey.OneKeys[static_cast<size_t>(row - 1)];
}
// Both tables hold the same record type, so choosing the table at compile time lets AddContacts
// write its cells once for the two lists.
template <bool DmrIds>
const model::ContactData& Contact(const DataSet& d, int32_t row) {
  if constexpr (DmrIds)
    return d.RX_Contacts[static_cast<size_t>(row - 1)];
  else
    return d.Contacts[static_cast<size_t>(row - 1)];
}

// The data set goes unused, but the parameter has to be there for the function to fit the cell
// pointer each column stores.
QByteArray RowNumber(const DataSet&, int32_t row) { return Number(row); }

// A scan list's priority channel: none, the fixed choice, a channel.
QByteArray PriorityText(const DataSet& d, int16_t value) {
  // Values 0 and 1 are the two fixed choices, so a channel is stored as its index plus 2: value 2
  // is the channel at index 0. A negative value ends as an index below 0 and reads empty.
  if (value == 0) return Text(2430);
  if (value == 1) return Text(10320);
  return ChannelName(d, value - 2);
}
// The two fixed choices have no frequency, slot or the like, so below 2 the cell is empty. The
// function is called by its qualified name because the template parameter hides it.
template <int Companion, bool Second>
QByteArray PriorityCompanion(const DataSet& d, int32_t row) {
  const model::ScanSetData& s = Scan(d, row).ScanSet;
  const int16_t value = Second ? s.Scn_PriorityCH2 : s.Scn_PriorityCH1;
  return value >= 2 ? listrules::Companion(d, value - 2, Companion) : QByteArray();
}
// Takes the same clamped span of members as the names' column, so entry n here belongs to entry n
// there.
template <int Companion>
QByteArray ZoneMembersCompanion(const DataSet& d, int32_t row) {
  const model::ZoneData& z = Zone(d, row);
  return Joined<int16_t>(FirstOf(z.CH_Index, z.CHs),
                         [&d](int16_t c) { return listrules::Companion(d, c, Companion); });
}
// The flag chooses between the zone's two current channels; both are indexes from 0, and one that
// leads to no channel in use gives an empty cell.
template <int Companion, bool B>
QByteArray ZoneChannelCompanion(const DataSet& d, int32_t row) {
  const model::ZoneData& z = Zone(d, row);
  return listrules::Companion(d, B ? z.CurWorkCH_Sub : z.CurWorkCH, Companion);
}
template <int Companion>
QByteArray ScanMembersCompanion(const DataSet& d, int32_t row) {
  const model::ScanData& s = Scan(d, row);
  return Joined<int16_t>(FirstOf(s.CH_Index, s.CHs),
                         [&d](int16_t c) { return listrules::Companion(d, c, Companion); });
}

// The scan-list texts: the priority selection and the revert channel.
QByteArray PrioritySelection(int value) {
  // Value 3 names both priority channels as "p1 + p2", with p the text 2403. Anything outside 1 to
  // 3 reads the same word as none.
  const QByteArray p = Text(2403);
  if (value == 1 || value == 2) return p + QByteArray::number(value);
  if (value == 3) return p + "1 + " + p + "2";
  return Text(2430);
}
// Values 2 and 3 are priority channels 1 and 2, and 6 and 7 the same two with talkback added,
// hence the different subtractions: 7 gives channel 2 with talkback. Value 1 is the default text
// with talkback; 0 and unknown values give that text alone.
QByteArray RevertText(int value) {
  const QByteArray p = Text(2403);
  const QByteArray talkback = " + " + Text(2433);
  switch (value) {
    case 1:
      return Text(2432) + talkback;
    case 2:
    case 3:
      return p + QByteArray::number(value - 1);
    case 4:
      return Text(2434);
    case 5:
      return Text(2435);
    case 6:
    case 7:
      return p + QByteArray::number(value - 5) + talkback;
    default:
      return Text(2432);
  }
}

// The 5-tone standards by name.
constexpr const char* kStandards[] = {"ZVEI1",       "ZVEI2", "ZVEI3", "PZVEI", "DZVEI",
                                      "PDZVEI",      "CCIR1", "CCIR2", "PCCIR", "EEA",
                                      "EURO SIGNAL", "NATEL", "MODAT", "CCITT", "EIA"};

// A one-key operation's call target: "QuickCall n" for a quick call in use,
// a contact's name, else the word for none.
QByteArray KeyTarget(const DataSet& d, int32_t row) {
  // A quick call counts only with a number from 1 to 4, tested before it indexes the array, and
  // with its Kind set; otherwise the key shows the word for none. A contact number above 0 always
  // goes to ContactName, so one that is not in use gives an empty cell and not that word.
  const model::OneKeyEntry& k = Key(d, row);
  if (k.CallAttr == 1 && k.CallList >= 1 && k.CallList <= 4 &&
      d.Header.OneKey.Q_Call[static_cast<size_t>(k.CallList - 1)].Kind > 0)
    return "QuickCall " + Number(k.CallList);
  if (k.CallAttr == 2 && k.CallList > 0) return ContactName(d, k.CallList - 1);
  return Text(30350);
}

Caption Of(int text, int joined = 0, char joiner = ' ') { return Caption{text, joined, joiner}; }
Caption Literal(const char* text) { return Caption{0, 0, ' ', text}; }
Caption OptionText(int text) { return Caption{text, 0, ' ', nullptr, true}; }

constexpr auto kA = kEditionA, kB = kEditionB, kAB = kBoth;
constexpr auto always = Shown::Always, named = Shown::NameMode;

// The channel cells by member: a whole number (with an offset), a switch.
template <auto Field, int Offset = 0>
QByteArray ChannelNumber(const DataSet& d, int32_t r) {
  return Number(Ch(d, r).*Field + Offset);
}
// Taking the member as a template argument makes each switch a plain function whose address a
// column can store; a lambda with a captured member would not convert to one.
template <auto Field>
QByteArray ChannelSwitch(const DataSet& d, int32_t r) {
  return OnOff(Ch(d, r).*Field);
}
// A Brenlow channel's scan-list position `K`: the list's name, empty for an
// empty position, a list not in use or one beyond the lists.
template <size_t K>
QByteArray ScanPosition(const DataSet& d, int32_t r) {
  // A negative position, such as -1 for nothing chosen, already fails the range test in InUseAt,
  // so no extra case is needed for it.
  const model::ScanData* s = InUseAt(d.ScanLists, Ch(d, r).ChannelScanListSet[K]);
  return s ? Named(s->Name) : QByteArray();
}
// Expands to one column for each position, in rising order: position 0 gets caption 20123,
// position 7 caption 20130. The position is part of the function's type, so the captions and the
// cells cannot drift apart.
template <size_t... K>
void AddScanPositions(std::vector<StoredColumn>& t, std::index_sequence<K...>) {
  (t.push_back(
       {0, kB, always, Of(static_cast<int>(20123 + K)), Stored::Reference, &ScanPosition<K>}),
   ...);
}

// The order of the calls is the order of the columns, since ColumnsOf and ColumnsToBound return
// the rows of the table as they stand. Where the editions differ, a field has one row for each
// edition at the same place.
void AddChannels(std::vector<StoredColumn>& t) {
  using F = Stored;
  using C = model::CHData;
  // All these columns are of kind 0. The cell is a bare function pointer, so the lambdas passed in
  // may not capture anything; what they need must come from the data set and the row.
  const auto add = [&t](uint8_t editions, Shown shown, Caption caption, Stored form,
                        QByteArray (*cell)(const DataSet&, int32_t)) {
    t.push_back({0, editions, shown, caption, form, cell});
  };
  // The row number has to stay the first column of a kind: the staging check's EarlierFile puts
  // its row cell first and fills the captions from the second on.
  add(kAB, always, Of(10000), F::RowNumber, &RowNumber);
  add(kAB, always, Of(20001), F::Text,
      [](const DataSet& d, int32_t r) { return Named(Ch(d, r).Name); });
  add(kAB, always, Of(20010), F::Frequency,
      [](const DataSet& d, int32_t r) { return FixedPlaces(Ch(d, r).RX_Fre, 5); });
  add(kAB, always, Of(10002), F::Frequency,
      [](const DataSet& d, int32_t r) { return TransmitText(Ch(d, r)); });
  // Types 0, 2 and 3 are named; type 1 and any value out of range share text 20054.
  add(kAB, always, Of(20020), F::Option, [](const DataSet& d, int32_t r) {
    return Word(Ch(d, r).Type, {{0, 20053}, {2, 20055}, {3, 20056}}, 20054);
  });
  add(kAB, always, Of(20021), F::Option, [](const DataSet& d, int32_t r) {
    return Word(Ch(d, r).Power, {{1, 20058}, {2, 20059}, {3, 20060}}, 20057);
  });
  add(kAB, always, Of(20022), F::Option, [](const DataSet& d, int32_t r) {
    return Word(Ch(d, r).WN, {{1, 20062}}, 20061);
  });
  // Both tone columns pass the same own tone, Define_CTCSS, so a channel that uses its own tone on
  // both sides shows the same figure twice.
  add(kAB, always, Of(20023), F::Tone, [](const DataSet& d, int32_t r) {
    const C& c = Ch(d, r);
    return ToneText(c.Dec_Type, c.Dec_CTCSS, c.Dec_DCS, c.Define_CTCSS);
  });
  add(kAB, always, Of(20024), F::Tone, [](const DataSet& d, int32_t r) {
    const C& c = Ch(d, r);
    return ToneText(c.Enc_Type, c.Enc_CTCSS, c.Enc_DCS, c.Define_CTCSS);
  });
  add(kAB, always, Of(20025), F::Reference,
      [](const DataSet& d, int32_t r) { return ContactName(d, Ch(d, r).Call_ID); });
  add(kAB, always, Of(20025, 20521), F::Reference,
      [](const DataSet& d, int32_t r) { return ContactType(d, Ch(d, r).Call_ID); });
  // Present only in the name-and-frequency mode. Without a contact in use it reads "-1" while the
  // name and type beside it are empty.
  add(kAB, named, Of(20025, 20510), F::Reference,
      [](const DataSet& d, int32_t r) { return ContactId(d, Ch(d, r).Call_ID); });
  // An ID not in use gives an empty cell, whereas the scan list and group list columns show text
  // 20089 in that case.
  add(kAB, always, Of(20026), F::Reference, [](const DataSet& d, int32_t r) {
    const model::PCData* id = InUseAt(d.RadioIds, Ch(d, r).Own_ID);
    return id ? Named(id->Name) : QByteArray();
  });
  add(kAB, always, Of(20027, 20081, '/'), F::Option, [](const DataSet& d, int32_t r) {
    // One stored value has two sets of meanings. Value 3 reads text 20088 on an odd type, but on
    // an even one it has no entry and falls back to text 20050, so the type must be read first.
    const C& c = Ch(d, r);
    // An odd type is a digital one, with texts of its own.
    return c.Type % 2 != 0 ? Word(c.RepLock, {{1, 20083}, {2, 20084}, {3, 20088}}, 20082)
                           : Word(c.RepLock, {{1, 20066}, {2, 20067}}, 20050);
  });
  add(kAB, always, Of(20028), F::Option, [](const DataSet& d, int32_t r) {
    return Word(Ch(d, r).SQLCON, {{1, 20069}, {2, 20070}, {3, 20071}, {4, 20072}}, 20068);
  });
  add(kAB, always, Of(20029), F::Option, [](const DataSet& d, int32_t r) {
    return Word(Ch(d, r).RPGA, {{1, 20063}, {2, 20064}, {3, 20065}}, 20050);
  });
  // The code numbers are stored from 0 and shown from 1, hence the offset on this column and the
  // next two.
  add(kAB, always, Of(20030), F::Number, &ChannelNumber<&C::DTMFCode, 1>);
  add(kAB, always, Of(20031), F::Number, &ChannelNumber<&C::RPGRCODE_2T, 1>);
  add(kAB, always, Of(20032), F::Number, &ChannelNumber<&C::RPGRCODE_5T, 1>);
  add(kAB, always, Of(20033), F::Option, [](const DataSet& d, int32_t r) {
    return Word(Ch(d, r).Ptt_ID, {{1, 20073}, {2, 20074}, {3, 20075}}, 20050);
  });
  add(kAB, always, Of(20034), F::Number, &ChannelNumber<&C::CC>);
  // Only a stored 1 is the second slot; any other value reads "1". The slot companion of zones and
  // scan lists differs: it takes its words from the language texts and is empty for a negative
  // slot.
  add(kAB, always, Of(20035), F::Option,
      [](const DataSet& d, int32_t r) { return QByteArray(Ch(d, r).Slot == 1 ? "2" : "1"); });
  // Edition A has a single scan list for a channel, stored as an index from 0; Brenlow has the
  // positions added further down instead.
  add(kA, always, Of(20036), F::Reference, [](const DataSet& d, int32_t r) {
    const model::ScanData* s = InUseAt(d.ScanLists, Ch(d, r).ScanList);
    return s ? Named(s->Name) : Text(20089);
  });
  add(kAB, always, Of(20037), F::Reference, [](const DataSet& d, int32_t r) {
    // The group list is stored from 1 with 0 for none, unlike the scan list above. Subtracting 1
    // turns 0 into -1, which InUseAt refuses, so none and a list not in use both read text 20089.
    const model::GCallData* g = InUseAt(d.GroupLists, Ch(d, r).GroupID - 1);
    return g ? Named(g->G_Name) : Text(20089);
  });
  add(kAB, always, Of(20040), F::Option, &ChannelSwitch<&C::OVIE>);
  add(kAB, always, Of(20041), F::Option, &ChannelSwitch<&C::Invert>);
  add(kAB, always, Of(20042), F::Option, &ChannelSwitch<&C::TDMA>);
  add(kAB, always, Of(20043), F::Option, &ChannelSwitch<&C::TRUNK>);
  add(kAB, always, Of(20039), F::Option,
      [](const DataSet& d, int32_t r) { return Text(Ch(d, r).EMG_Kind == 1 ? 20087 : 20086); });
  // A mixed cell: a number, or the word for off in place of 0.
  add(kAB, always, Of(20045), F::Number, [](const DataSet& d, int32_t r) {
    const int16_t key = Ch(d, r).EMG_Key;
    return key != 0 ? Number(key) : Text(20050);
  });
  add(kAB, always, Of(20046), F::Option, &ChannelSwitch<&C::OacsuSet>);
  add(kAB, always, Of(20047), F::Option, &ChannelSwitch<&C::TalkAround>);
  add(kAB, always, Of(20048), F::Option, &ChannelSwitch<&C::Alone>);
  // The own tone is kept in tenths of a hertz and shown whether or not either tone side uses it.
  add(kAB, always, Of(20002), F::Fixed,
      [](const DataSet& d, int32_t r) { return FixedPlaces(Ch(d, r).Define_CTCSS / 10.0, 1); });
  add(kA, always, Of(20150), F::Number, &ChannelNumber<&C::R2ToneDecGroup>);
  add(kB, always, Of(20120), F::Number, &ChannelNumber<&C::R2ToneDecGroup>);
  add(kB, always, Of(20121), F::Number, &ChannelNumber<&C::DtmfOwnId, 1>);
  add(kB, always, Of(20122), F::Number, &ChannelNumber<&C::R5toneOwnId, 1>);
  AddScanPositions(t, std::make_index_sequence<8>());
  add(kAB, always, Of(20049), F::Option, &ChannelSwitch<&C::link_measure>);
  add(kAB, always, Of(19900), F::Option, &ChannelSwitch<&C::simplex>);
  add(kA, always, Of(20151), F::Option, &ChannelSwitch<&C::DigiAprsUpDate>);
  add(kB, always, Of(20133), F::Option, &ChannelSwitch<&C::DigiAprsUpDate>);
  add(kA, always, Of(20152), F::Number, &ChannelNumber<&C::DigiAprsUpNum, 1>);
  add(kB, always, Of(20134), F::Number, &ChannelNumber<&C::DigiAprsUpNum, 1>);
}

// A zone's or scan list's channel reference with its companions in the
// name-and-frequency mode: edition A writes four (receive and transmit
// frequency, slot, colour code), Brenlow the first two.
using Cell = QByteArray (*)(const DataSet&, int32_t);
// Puts the name column first and its companions right after it. The functions in `companions` must
// come in the order of kCompanions, since caption and cell are paired by position alone.
void AddWithCompanions(std::vector<StoredColumn>& t, int kind, int caption, Stored form, Cell name,
                       const std::array<Cell, 4>& companions) {
  t.push_back({kind, kAB, always, Of(caption), form, name});
  constexpr int kCompanions[] = {99014, 99015, 99027, 99028};
  // The first two companions go to both editions, the slot and the last one to edition A only; all
  // four appear only in the name-and-frequency mode.
  for (size_t c = 0; c < 4; ++c)
    t.push_back({kind, c < 2 ? kAB : kA, named, Of(caption, kCompanions[c]), form, companions[c]});
}

// Kind 2 is the zones, kind 3 the scan lists. Names and companions of one reference must read the
// same field of the record, or a row would pair one channel's name with another's frequency.
void AddZonesAndScanLists(std::vector<StoredColumn>& t) {
  using F = Stored;
  t.push_back({2, kAB, always, Of(10200), F::RowNumber, &RowNumber});
  t.push_back({2, kAB, always, Of(20211), F::Text,
               [](const DataSet& d, int32_t r) { return Named(Zone(d, r).ZoneName); }});
  AddWithCompanions(t, 2, 20202, F::Members,
                    [](const DataSet& d, int32_t r) {
                      // The stored count is clamped to the array by FirstOf, and a member not in
                      // use leaves an empty place between its separators.
                      const model::ZoneData& z = Zone(d, r);
                      return Joined<int16_t>(FirstOf(z.CH_Index, z.CHs),
                                             [&d](int16_t c) { return ChannelName(d, c); });
                    },
                    {&ZoneMembersCompanion<99014>, &ZoneMembersCompanion<99015>,
                     &ZoneMembersCompanion<99027>, &ZoneMembersCompanion<99028>});
  AddWithCompanions(
      t, 2, 20221, F::Reference,
      [](const DataSet& d, int32_t r) { return ChannelName(d, Zone(d, r).CurWorkCH); },
      {&ZoneChannelCompanion<99014, false>, &ZoneChannelCompanion<99015, false>,
       &ZoneChannelCompanion<99027, false>, &ZoneChannelCompanion<99028, false>});
  AddWithCompanions(
      t, 2, 20222, F::Reference,
      [](const DataSet& d, int32_t r) { return ChannelName(d, Zone(d, r).CurWorkCH_Sub); },
      {&ZoneChannelCompanion<99014, true>, &ZoneChannelCompanion<99015, true>,
       &ZoneChannelCompanion<99027, true>, &ZoneChannelCompanion<99028, true>});

  t.push_back({3, kAB, always, Of(10300), F::RowNumber, &RowNumber});
  t.push_back({3, kAB, always, Of(20301), F::Text,
               [](const DataSet& d, int32_t r) { return Named(Scan(d, r).Name); }});
  AddWithCompanions(t, 3, 20303, F::Members,
                    [](const DataSet& d, int32_t r) {
                      const model::ScanData& s = Scan(d, r);
                      return Joined<int16_t>(FirstOf(s.CH_Index, s.CHs),
                                             [&d](int16_t c) { return ChannelName(d, c); });
                    },
                    {&ScanMembersCompanion<99014>, &ScanMembersCompanion<99015>,
                     &ScanMembersCompanion<99027>, &ScanMembersCompanion<99028>});
  t.push_back({3, kAB, always, Of(2402), F::Option, [](const DataSet& d, int32_t r) {
                 return Text(Scan(d, r).ScanSet.Scn_Mode == 1 ? 2431 : 2430);
               }});
  t.push_back({3, kAB, always, Of(2403), F::Option, [](const DataSet& d, int32_t r) {
                 return PrioritySelection(Scan(d, r).ScanSet.Scn_PriorityCh);
               }});
  AddWithCompanions(t, 3, 2404, F::Reference,
                    [](const DataSet& d, int32_t r) {
                      // The priority cell has words for its two fixed choices, while the
                      // companions beside it are empty for them.
                      return PriorityText(d, Scan(d, r).ScanSet.Scn_PriorityCH1);
                    },
                    {&PriorityCompanion<99014, false>, &PriorityCompanion<99015, false>,
                     &PriorityCompanion<99027, false>, &PriorityCompanion<99028, false>});
  AddWithCompanions(t, 3, 2405, F::Reference,
                    [](const DataSet& d, int32_t r) {
                      return PriorityText(d, Scan(d, r).ScanSet.Scn_PriorityCH2);
                    },
                    {&PriorityCompanion<99014, true>, &PriorityCompanion<99015, true>,
                     &PriorityCompanion<99027, true>, &PriorityCompanion<99028, true>});
  t.push_back({3, kAB, always, Of(2406), F::Option, [](const DataSet& d, int32_t r) {
                 return RevertText(Scan(d, r).ScanSet.Scn_RevertCh);
               }});
  // The four times in tenths of a second, shown in seconds.
  t.push_back({3, kAB, always, Of(2407), F::Fixed, [](const DataSet& d, int32_t r) {
                 // The product carries binary noise, for instance 3 * 0.1 is slightly above 0.3;
                 // FixedPlaces drops it with its 15 digits, so 3 reads "0.3" and 25 reads "2.5".
                 return FixedPlaces(Scan(d, r).ScanSet.Scn_LookBackTimeA * 0.1, 1);
               }});
  t.push_back({3, kAB, always, Of(2408), F::Fixed, [](const DataSet& d, int32_t r) {
                 return FixedPlaces(Scan(d, r).ScanSet.Scn_LookBackTimeB * 0.1, 1);
               }});
  t.push_back({3, kAB, always, Of(2409), F::Fixed, [](const DataSet& d, int32_t r) {
                 return FixedPlaces(Scan(d, r).ScanSet.Scn_DropoutDelay * 0.1, 1);
               }});
  t.push_back({3, kAB, always, Of(2410), F::Fixed, [](const DataSet& d, int32_t r) {
                 return FixedPlaces(Scan(d, r).ScanSet.Scn_DwellTime * 0.1, 1);
               }});
}

// The contacts' and the DMR ID list's columns: the radio ID, five texts and
// the call type and ring; the contacts' texts but the name only while their
// flag is set. Edition A heads the call type and ring with texts 10505 and
// 10502, Brenlow with 10508 and 10509.
template <bool DmrIds>
void AddContacts(std::vector<StoredColumn>& t) {
  using F = Stored;
  using C = model::ContactData;
  const int kind = DmrIds ? 15 : 5;
  // The DMR ID list has no optional columns: its flags are replaced by always, so all five texts
  // stay whatever the options say.
  const auto shown = [](Shown flag) { return DmrIds ? always : flag; };
  t.push_back({kind, kAB, always, Of(10500), F::RowNumber, &RowNumber});
  t.push_back({kind, kAB, always, Literal("Radio ID"), F::Number,
               [](const DataSet& d, int32_t r) { return Number(Contact<DmrIds>(d, r).Code); }});
  t.push_back({kind, kAB, shown(Shown::Flag1), Literal("Callsign"), F::Text,
               [](const DataSet& d, int32_t r) { return Named(Contact<DmrIds>(d, r).CallSign); }});
  t.push_back({kind, kAB, always, Literal("Name"), F::Text,
               [](const DataSet& d, int32_t r) { return Named(Contact<DmrIds>(d, r).Name); }});
  t.push_back({kind, kAB, shown(Shown::Flag0), Literal("City"), F::Text,
               [](const DataSet& d, int32_t r) { return Named(Contact<DmrIds>(d, r).City); }});
  t.push_back({kind, kAB, shown(Shown::Flag2), Literal("State"), F::Text,
               [](const DataSet& d, int32_t r) { return Named(Contact<DmrIds>(d, r).Prov); }});
  t.push_back({kind, kAB, shown(Shown::Flag3), Literal("Country"), F::Text,
               [](const DataSet& d, int32_t r) { return Named(Contact<DmrIds>(d, r).Country); }});
  t.push_back({kind, kAB, shown(Shown::Flag4), Literal("Remarks"), F::Text,
               [](const DataSet& d, int32_t r) { return Named(Contact<DmrIds>(d, r).Remarks); }});
  // Held in a variable because the same cell serves two columns, one for each edition, that differ
  // in nothing but their caption. A type other than 1 or 2 reads as the first text.
  const Cell callType = [](const DataSet& d, int32_t r) {
    return Word(Contact<DmrIds>(d, r).Call_Type, {{1, 20551}, {2, 20552}}, 20550);
  };
  const Cell ring = [](const DataSet& d, int32_t r) {
    const C& c = Contact<DmrIds>(d, r);
    // Ring value 2 covers two choices that only MyFriend tells apart, so it cannot go through the
    // value table below. With other ring values MyFriend has no effect.
    if (c.Ring == 2) return Text(c.MyFriend != 0 ? 20558 : 20557);
    return Word(c.Ring, {{1, 20554}}, 20553);
  };
  // A running edition sees just one of the two pairs, as ColumnsOf filters by the edition bit;
  // dropping that bit would give the list its call type and ring twice.
  t.push_back({kind, kA, always, Of(10505), F::Option, callType});
  t.push_back({kind, kA, always, Of(10502), F::Option, ring});
  t.push_back({kind, kB, always, Of(10508), F::Option, callType});
  t.push_back({kind, kB, always, Of(10509), F::Option, ring});
}

// The cells for these records read the stored fields without looking at Valid, so they give
// whatever a record not in use still holds. A caller that wants used rows only asks RowInUse
// first. References to contacts inside a group list do test it.
void AddListsOfTheirOwn(std::vector<StoredColumn>& t) {
  using F = Stored;
  // Radio IDs.
  t.push_back({1, kAB, always, Of(10100), F::RowNumber, &RowNumber});
  t.push_back({1, kAB, always, Of(10101), F::Number, [](const DataSet& d, int32_t r) {
                 return Number(d.RadioIds[static_cast<size_t>(r - 1)].Code);
               }});
  t.push_back({1, kAB, always, Of(10103), F::Text, [](const DataSet& d, int32_t r) {
                 return Named(d.RadioIds[static_cast<size_t>(r - 1)].Name);
               }});
  // The analogue address book: the whole number field, whatever its count.
  t.push_back({4, kAB, always, Of(10400), F::RowNumber, &RowNumber});
  t.push_back({4, kAB, always, Of(10401), F::Text, [](const DataSet& d, int32_t r) {
                 return Named(d.AddressBook[static_cast<size_t>(r - 1)].CallID);
               }});
  t.push_back({4, kAB, always, Of(10402), F::Text, [](const DataSet& d, int32_t r) {
                 return Named(d.AddressBook[static_cast<size_t>(r - 1)].CBName);
               }});
  AddContacts<false>(t);
  // Preset messages.
  t.push_back({6, kAB, always, Of(11200), F::RowNumber, &RowNumber});
  t.push_back({6, kAB, always, Of(11204), F::Text, [](const DataSet& d, int32_t r) {
                 return Named(d.PresetSms()[static_cast<size_t>(r - 1)].Context);
               }});
  // FM channels: MHz with three places, the scan switch.
  t.push_back({7, kAB, always, Of(11300), F::RowNumber, &RowNumber});
  t.push_back({7, kAB, always, Of(11301), F::Fixed, [](const DataSet& d, int32_t r) {
                 // Three places suffice for the FM list, against five for a channel: 88.5 reads
                 // "88.500".
                 return FixedPlaces(d.FmChannels[static_cast<size_t>(r - 1)].RxFre, 3);
               }});
  t.push_back({7, kAB, always, Of(11302), F::Option, [](const DataSet& d, int32_t r) {
                 // Any value but 0 counts as on here, unlike OnOff, which accepts only 1.
                 return Text(d.FmChannels[static_cast<size_t>(r - 1)].Scan != 0 ? 21351 : 21350);
               }});
  // Receive group lists: the members' names and, in the name-and-frequency
  // mode, their radio IDs (-1 for a contact not in use).
  t.push_back({8, kAB, always, Of(11500), F::RowNumber, &RowNumber});
  t.push_back({8, kAB, always, Of(11501), F::Text,
               [](const DataSet& d, int32_t r) { return Named(Group(d, r).G_Name); }});
  t.push_back({8, kAB, always, Of(11503), F::Members, [](const DataSet& d, int32_t r) {
                 const model::GCallData& g = Group(d, r);
                 // Group members are 32-bit contact indexes counted from 0, where zones and scan
                 // lists hold 16-bit channel indexes, so the span's type has to differ.
                 return Joined<int32_t>(FirstOf(g.ContactID, g.G_Count),
                                        [&d](int32_t c) { return ContactName(d, c); });
               }});
  t.push_back({8, kAB, named, Of(11503, 20510), F::Members, [](const DataSet& d, int32_t r) {
                 const model::GCallData& g = Group(d, r);
                 // Built from the same span as the names, so the two cells match by position: with
                 // the middle contact of three not in use the names read "A||C" and this cell
                 // "1|-1|3".
                 return Joined<int32_t>(FirstOf(g.ContactID, g.G_Count),
                                        [&d](int32_t c) { return ContactId(d, c); });
               }});
  AddContacts<true>(t);
}

// The 5-tone and 2-tone codes lie in the data set's header, not in a table beside the others; the
// row counts from 1 and is not checked.
const model::Tone5Entry& FiveTone(const DataSet& d, int32_t r) {
  return d.Header.Tone5.Info[static_cast<size_t>(r - 1)];
}
const model::Tone2Entry& TwoTone(const DataSet& d, int32_t r) {
  return d.Header.Tone2.Inf[static_cast<size_t>(r - 1)];
}

// A decode response's texts: 1 and 2, any other the first.
QByteArray Response(int value, int none, int one, int two, bool optionSection) {
  // The last argument says which section of the language texts the three numbers belong to; a
  // wrong choice would look up the same numbers in the other section.
  return Word(value, {{1, one}, {2, two}}, none, optionSection);
}

void AddSignalling(std::vector<StoredColumn>& t) {
  using F = Stored;
  // 5-tone codes: the code, the standard by name (15 the user's own, any
  // other none), the tone period, the name.
  t.push_back({9, kAB, always, OptionText(60053), F::RowNumber, &RowNumber});
  t.push_back({9, kAB, always, OptionText(60079), F::Text,
               [](const DataSet& d, int32_t r) { return Named(FiveTone(d, r).Tones); }});
  t.push_back(
      {9, kAB, always, OptionText(60061), F::Option, [](const DataSet& d, int32_t r) {
         // The table has 15 names, indexes 0 to 14, and the value is unsigned, so the test below
         // 15 is all that guards the lookup. 15 and above never reach the table.
         const uint8_t set = FiveTone(d, r).ToneSet;
         return set < 15 ? QByteArray(kStandards[set]) : set == 15 ? Text(3102) : QByteArray();
       }});
  t.push_back({9, kAB, always, OptionText(60080), F::Number,
               [](const DataSet& d, int32_t r) { return Number(FiveTone(d, r).ToneLong); }});
  t.push_back({9, kAB, always, OptionText(60305), F::Text,
               [](const DataSet& d, int32_t r) { return Named(FiveTone(d, r).ToneShow); }});
  // 2-tone codes: the tones in hertz with one place, the name.
  t.push_back({10, kAB, always, OptionText(60053), F::RowNumber, &RowNumber});
  t.push_back({10, kAB, always, OptionText(60054), F::Fixed, [](const DataSet& d, int32_t r) {
                 return FixedPlaces(TwoTone(d, r).FirstTone, 1);
               }});
  t.push_back({10, kAB, always, OptionText(60055), F::Fixed, [](const DataSet& d, int32_t r) {
                 return FixedPlaces(TwoTone(d, r).SecondTone, 1);
               }});
  t.push_back({10, kAB, always, OptionText(60304), F::Text,
               [](const DataSet& d, int32_t r) { return Named(TwoTone(d, r).ToneShow); }});
  // DTMF codes: as many characters of the code as its count.
  t.push_back({11, kAB, always, Of(20030), F::RowNumber, &RowNumber});
  t.push_back({11, kAB, always, Of(1602), F::Text, [](const DataSet& d, int32_t r) {
                 const model::DTMFCodeEntry& e = d.Header.DTMF.EncInfo[static_cast<size_t>(r - 1)];
                 // Cuts twice: at the end of the field's text, then at the count, so the shorter
                 // of the two wins. A negative count is raised to 0 and gives an empty cell. The
                 // same count decides in RowInUse whether the code exists at all.
                 return Named(e.Code).left(std::max<int>(e.Length, 0));
               }});
  // Quick calls: the signalling and the code's number (0 none).
  t.push_back({12, kAB, always, Of(30310), F::RowNumber, &RowNumber});
  t.push_back({12, kAB, always, Of(30311), F::Option, [](const DataSet& d, int32_t r) {
                 // Any signalling outside 1 to 3 shows the word for none, the same word the next
                 // column uses for code number 0.
                 return Word(d.Header.OneKey.Q_Call[static_cast<size_t>(r - 1)].Kind,
                             {{1, 30351}, {2, 30352}, {3, 30353}}, 30350);
               }});
  t.push_back({12, kAB, always, Of(30312), F::Number, [](const DataSet& d, int32_t r) {
                 const int16_t code = d.Header.OneKey.Q_Call[static_cast<size_t>(r - 1)].Call_ID;
                 return code != 0 ? Number(code) : Text(30350);
               }});
  // Status messages.
  t.push_back({13, kAB, always, Of(30320), F::RowNumber, &RowNumber});
  t.push_back({13, kAB, always, Of(30321), F::Text, [](const DataSet& d, int32_t r) {
                 return Named(d.Header.OneKey.S_Content[static_cast<size_t>(r - 1)].Content);
               }});
  // One-key operations: the call target's call type and (in the
  // name-and-frequency mode) radio ID stand between the target and the call
  // kind.
  t.push_back({14, kAB, always, Of(30330), F::RowNumber, &RowNumber});
  t.push_back({14, kAB, always, Of(30331), F::Option, [](const DataSet& d, int32_t r) {
                 return Text(Key(d, r).Kind == 0 ? 30354 : 30355);
               }});
  t.push_back({14, kAB, always, Of(30332), F::Option, [](const DataSet& d, int32_t r) {
                 const int16_t menu = Key(d, r).MenuType;
                 // The 13 menu entries follow each other in the language file: entry 1 is text
                 // 30370, entry 13 text 30382. Values outside that range read as none.
                 return Text(menu >= 1 && menu <= 13 ? 30369 + menu : 30350);
               }});
  t.push_back({14, kAB, always, Of(30333), F::Option, [](const DataSet& d, int32_t r) {
                 return Word(Key(d, r).CallAttr, {{1, 30356}, {2, 30357}}, 30350);
               }});
  t.push_back({14, kAB, always, Of(30334), F::Reference, &KeyTarget});
  t.push_back({14, kAB, always, Of(30334, 20521), F::Reference, [](const DataSet& d, int32_t r) {
                 const model::OneKeyEntry& k = Key(d, r);
                 // Filled only for a key that calls a contact. Contacts are numbered from 1 here
                 // with 0 for none, so the number is lowered by 1 before the lookup; a quick call
                 // leaves the cell empty.
                 return k.CallAttr == 2 && k.CallList > 0 ? ContactType(d, k.CallList - 1)
                                                          : QByteArray();
               }});
  t.push_back({14, kAB, named, Of(30334, 20510), F::Reference, [](const DataSet& d, int32_t r) {
                 const model::OneKeyEntry& k = Key(d, r);
                 // There is no test for a number above 0 as in the type column: contact number 0
                 // becomes index -1 and reads "-1". Widening before the subtraction keeps even the
                 // lowest stored value from overflowing.
                 return k.CallAttr == 2 ? ContactId(d, static_cast<int64_t>(k.CallList) - 1)
                                        : QByteArray();
               }});
  t.push_back({14, kAB, always, Of(30335), F::Option, [](const DataSet& d, int32_t r) {
                 // The texts are listed one by one because they do not run in order: kind 3 is
                 // text 30383, while kinds 4 to 6 go on from 30360.
                 return Word(
                     Key(d, r).CallKind,
                     {{1, 30358}, {2, 30359}, {3, 30383}, {4, 30360}, {5, 30361}, {6, 30362}},
                     30350);
               }});
  t.push_back({14, kAB, always, Of(30336), F::Number,
               [](const DataSet& d, int32_t r) { return Number(Key(d, r).Content_ID); }});
  // Brenlow's 5-tone own IDs: the code, the standard (1 to 14 by name, any
  // other the first), the decode response, the tone length, the name.
  t.push_back({16, kB, always, Of(30820), F::RowNumber, &RowNumber});
  t.push_back({16, kB, always, Of(30821), F::Text, [](const DataSet& d, int32_t r) {
                 return Named(d.Tone5OwnIds[static_cast<size_t>(r - 1)].Code);
               }});
  t.push_back({16, kB, always, Of(30822), F::Option, [](const DataSet& d, int32_t r) {
                 // Not the rule of the 5-tone codes above: 15 has no text of its own here and,
                 // like a negative value, reads as the first name. The range test also keeps the
                 // index within the table.
                 const int16_t set = d.Tone5OwnIds[static_cast<size_t>(r - 1)].ToneSet;
                 return QByteArray(kStandards[set >= 1 && set <= 14 ? set : 0]);
               }});
  t.push_back({16, kB, always, Of(30823), F::Option, [](const DataSet& d, int32_t r) {
                 // These response texts come from the option section although this list's captions
                 // do not, hence the true at the end.
                 return Response(d.Tone5OwnIds[static_cast<size_t>(r - 1)].UncodeAck, 60057, 60058,
                                 60059, true);
               }});
  t.push_back({16, kB, always, Of(30824), F::Number, [](const DataSet& d, int32_t r) {
                 return Number(d.Tone5OwnIds[static_cast<size_t>(r - 1)].ToneLong);
               }});
  t.push_back({16, kB, always, Of(30825), F::Text, [](const DataSet& d, int32_t r) {
                 return Named(d.Tone5OwnIds[static_cast<size_t>(r - 1)].Name);
               }});
  // Brenlow's 2-tone decode entries: tones, decode response, name.
  t.push_back({17, kB, always, OptionText(60053), F::RowNumber, &RowNumber});
  t.push_back({17, kB, always, OptionText(60054), F::Fixed, [](const DataSet& d, int32_t r) {
                 return FixedPlaces(d.Tone2Decode[static_cast<size_t>(r - 1)].FirstTone, 1);
               }});
  t.push_back({17, kB, always, OptionText(60055), F::Fixed, [](const DataSet& d, int32_t r) {
                 return FixedPlaces(d.Tone2Decode[static_cast<size_t>(r - 1)].SecondTone, 1);
               }});
  t.push_back({17, kB, always, OptionText(60050), F::Option, [](const DataSet& d, int32_t r) {
                 return Response(d.Tone2Decode[static_cast<size_t>(r - 1)].Decode_ACK, 60057, 60058,
                                 60059, true);
               }});
  t.push_back({17, kB, always, OptionText(60304), F::Text, [](const DataSet& d, int32_t r) {
                 return Named(d.Tone2Decode[static_cast<size_t>(r - 1)].ToneShow);
               }});
  // Brenlow's DTMF own IDs: code, decode response (texts 1650, 1651, 1653), name.
  t.push_back({18, kB, always, Of(30710), F::RowNumber, &RowNumber});
  t.push_back({18, kB, always, Of(30711), F::Text, [](const DataSet& d, int32_t r) {
                 return Named(d.DTMFOwnIds[static_cast<size_t>(r - 1)].Code);
               }});
  t.push_back({18, kB, always, Of(30712), F::Option, [](const DataSet& d, int32_t r) {
                 // The third text is 1653, not the number after 1651, and all three come from the
                 // ordinary section, unlike the responses of the two lists above.
                 return Response(d.DTMFOwnIds[static_cast<size_t>(r - 1)].UncodeAck, 1650, 1651,
                                 1653, false);
               }});
  t.push_back({18, kB, always, Of(30713), F::Text, [](const DataSet& d, int32_t r) {
                 return Named(d.DTMFOwnIds[static_cast<size_t>(r - 1)].Name);
               }});
}

// Asked anew on each call and not kept, so the column functions follow the edition that is
// running; the table itself holds the rows of both.
bool Brenlow() { return model::Edition().productWord == QStringLiteral("Brenla"); }

}  // namespace

// Built on the first call and not changed afterwards, which is what lets ColumnsOf hand out
// pointers into it. Kind 15 is added before kind 9, which does no harm: the readers pick by kind,
// so only the order within one kind counts.
const std::vector<StoredColumn>& StoredColumns() {
  static const std::vector<StoredColumn> table = [] {
    std::vector<StoredColumn> t;
    AddChannels(t);
    AddZonesAndScanLists(t);
    AddListsOfTheirOwn(t);
    AddSignalling(t);
    return t;
  }();
  return table;
}

// Gives the columns a list has under the options set at the moment of the call. A change of the
// name mode or of a column flag makes an earlier result out of date, so it should be asked for
// again after one.
std::vector<const StoredColumn*> ColumnsOf(int kind) {
  const uint8_t edition = Brenlow() ? kEditionB : kEditionA;
  const model::ListOptions& options = model::ListOpts();
  const auto shown = [&options](Shown when) {
    switch (when) {
      case Shown::Always:
        return true;
      case Shown::NameMode:
        return options.SameName > 0;
      default:
        // The flag's place in the options is its distance from Flag0, so the flag enumerators must
        // stay consecutive and in the order of ExtendedColumnFlags. A new Shown value that is not
        // a flag needs a case above, or it would be used as an index here.
        return options.ExtendedColumnFlags[static_cast<size_t>(when) -
                                           static_cast<size_t>(Shown::Flag0)] != 0;
    }
  };
  std::vector<const StoredColumn*> columns;
  for (const StoredColumn& c : StoredColumns())
    if (c.kind == kind && (c.editions & edition) && shown(c.shown)) columns.push_back(&c);
  return columns;
}

// Differs from ColumnsOf in two ways: the name mode comes from the parameter and not from the
// options, and columns tied to a flag are included even when the flag is off. The staging check
// builds its headers from this list, so it covers columns the options would hide.
std::vector<Caption> ColumnsToBound(int kind, bool sameName) {
  std::vector<Caption> captions;
  // A negative capacity marks a kind the running edition does not have; it gets no captions even
  // if the table holds rows for it.
  if (Capacity(kind) < 0) return captions;
  const uint8_t edition = Brenlow() ? kEditionB : kEditionA;
  for (const StoredColumn& c : StoredColumns())
    if (c.kind == kind && (c.editions & edition) && (sameName || c.shown != Shown::NameMode))
      captions.push_back(c.caption);
  return captions;
}

// The kinds listed are the ones with a Members column: zones, scan lists and receive group lists.
// Any other kind gives 0, so 0 means that the list has no members.
int MemberCapacity(int kind) {
  switch (kind) {
    case 2:
      return 250;
    case 3:
      return 50;
    case 8:
      return 64;
    default:
      return 0;
  }
}

bool RowInUse(const model::DataSet& d, int kind, int32_t row) {
  // Rows count from 1 to the capacity. A kind with a negative capacity fails for every row, so
  // nothing below is read for a list the edition lacks.
  if (row < 1 || row > Capacity(kind)) return false;
  // Generic because each table has a record type of its own; it asks only for a Valid member and
  // turns the row into an index from 0.
  const auto used = [row](const auto& table) { return InUseAt(table, row - 1) != nullptr; };
  switch (kind) {
    case 0:
      return used(d.Channels);
    case 1:
      return used(d.RadioIds);
    case 2:
      return used(d.Zones);
    case 3:
      return used(d.ScanLists);
    case 4:
      return used(d.AddressBook);
    case 5:
      return used(d.Contacts);
    case 6:
      return used(d.PresetSms());
    case 7:
      return used(d.FmChannels);
    case 8:
      return used(d.GroupLists);
    case 9:
      return used(d.Header.Tone5.Info);
    case 10:
      return used(d.Header.Tone2.Inf);
    case 11:
      // A DTMF code is judged by its count of digits, not by a Valid flag, so one with a count of
      // 0 is free even if characters remain in its field.
      return d.Header.DTMF.EncInfo[static_cast<size_t>(row - 1)].Length > 0;
    case 13:
      return used(d.Header.OneKey.S_Content);
    case 15:
      return used(d.RX_Contacts);
    case 16:
      return used(d.Tone5OwnIds);
    case 17:
      return used(d.Tone2Decode);
    case 18:
      return used(d.DTMFOwnIds);
    // Rows of these two kinds count as used whenever they lie within the capacity, even when
    // blank; a kind not known here is never in use.
    default:
      // The quick calls and one-key operations have no in-use flag.
      return kind == 12 || kind == 14;
  }
}

}  // namespace fuzz::listrules
