/*
 * Checks that fields an imported file did not set still hold the values of an emptied record.
 * ResetFields builds a table for the kind, pairing each field's test with the columns that may set
 * it, and FieldsNoCellSetHoldTheReset walks all rows up to the list's capacity against that table.
 * GivesAny decides, for a row the file addresses, whether a field drops out because one of its
 * columns is given. The tests read the data set passed in and change nothing, so a field can be
 * added by adding a table entry with the right columns.
 */
#include "fuzz/lists/reset_values_check.h"

#include <QByteArrayView>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/lists/column_rule_table.h"
#include "fuzz/lists/list_column_rules.h"
#include "fuzz/lists/stored_cells.h"

namespace fuzz::listcheck {

namespace {

using listrules::Capacity;

using listrules::Caption;

// One field a kind's reset sets: its name, whether the record of row `row`
// (1 up) holds the reset's value, and the columns whose cells may set it (a
// row that gives none of them leaves it as the reset made it; no column for a
// field no cell sets); nullopt for a field every row that addresses its
// record sets.
struct ResetField {
  const char* name;
  std::function<bool(const model::DataSet&, int32_t)> holds;
  // The three states matter: left out (nullopt), the field is judged only in rows the file does
  // not address; an empty list has it judged in addressed rows as well; a filled list has it
  // judged there unless one of those columns is given.
  std::optional<std::vector<Caption>> givenBy{};
};

// The flag goes into each caption made here, so ids that need it and ids that do not cannot share
// one call.
std::vector<Caption> Of(std::initializer_list<int> ids, bool optionSection = false) {
  std::vector<Caption> captions;
  for (const int id : ids) captions.push_back({id, 0, ' ', nullptr, optionSection});
  return captions;
}

// The captions of a contact's column in either edition (their texts differ
// by edition), with the English literal the reader also takes.
std::vector<Caption> ContactColumn(std::initializer_list<int> ids, const char* literal) {
  // Taking both editions' ids makes some captions count for two fields: 10505 stands under
  // Call_Type and under Prov, so a row giving it leaves both unjudged. That can pass over a field
  // but cannot fail one that a cell did set.
  std::vector<Caption> captions = Of(ids);
  captions.push_back({0, 0, ' ', literal});
  return captions;
}

template <size_t N>
bool Blanks(const char (&field)[N]) {
  // Looks at the whole array, with no stop at a 0 byte: a text ended by a zero, or a zeroed field,
  // is not blank by this test.
  return std::all_of(field, field + N, [](char c) { return c == ' '; });
}

// A contact's text after the reset: a 0 byte, then blanks.
template <size_t N>
bool ZeroThenBlanks(const char (&field)[N]) {
  return field[0] == '\0' && std::all_of(field + 1, field + N, [](char c) { return c == ' '; });
}

// The value is taken in the array's element type, so -1 is compared in the same width and sign as
// the stored members.
template <typename Array>
bool AllAre(const Array& values, typename Array::value_type value) {
  return std::all_of(values.begin(), values.end(), [value](auto v) { return v == value; });
}

// The record of row `row` of a list (1 up).
template <auto Table>
const auto& At(const model::DataSet& d, int32_t row) {
  // Row 1 is element 0. The index is not checked here, so the row must lie between 1 and the
  // table's size.
  return (d.*Table)[static_cast<size_t>(row - 1)];
}

// The two fields most lists share. An emptied record keeps its own row number, so record 5 must
// hold 5, not 0. Neither entry names columns, so both are judged only where the file does not
// address the row.
template <auto Table>
std::vector<ResetField> Numbered() {
  return {
      {"its number", [](const model::DataSet& d, int32_t r) { return At<Table>(d, r).ID == r; }},
      {"Valid", [](const model::DataSet& d, int32_t r) { return At<Table>(d, r).Valid == 0; }}};
}

template <auto Table>
std::vector<ResetField> ContactReset() {
  using R = const model::DataSet&;
  // Contacts and the DMR ID list go through this one table, so a change here alters the check of
  // both.
  std::vector<ResetField> f = Numbered<Table>();
  f.push_back({"Call_Type", [](R d, int32_t r) { return At<Table>(d, r).Call_Type == 0; },
               ContactColumn({10505, 10508}, "Call Type")});
  f.push_back({"Ring", [](R d, int32_t r) { return At<Table>(d, r).Ring == 0; },
               ContactColumn({10502, 10509}, "Call Alert")});
  // The reset code is the row number, not 0: the emptied record of row 7 holds code 7.
  f.push_back({"Code", [](R d, int32_t r) { return At<Table>(d, r).Code == r; },
               ContactColumn({10501}, "Radio ID")});
  f.push_back({"Name", [](R d, int32_t r) { return ZeroThenBlanks(At<Table>(d, r).Name); },
               ContactColumn({10503}, "Name")});
  f.push_back({"City", [](R d, int32_t r) { return ZeroThenBlanks(At<Table>(d, r).City); },
               ContactColumn({10504}, "City")});
  f.push_back({"CallSign", [](R d, int32_t r) { return ZeroThenBlanks(At<Table>(d, r).CallSign); },
               ContactColumn({10506, 10502}, "Callsign")});
  f.push_back({"Prov", [](R d, int32_t r) { return ZeroThenBlanks(At<Table>(d, r).Prov); },
               ContactColumn({10507, 10505}, "State")});
  f.push_back({"Country", [](R d, int32_t r) { return ZeroThenBlanks(At<Table>(d, r).Country); },
               ContactColumn({10508, 10506}, "Country")});
  f.push_back({"Remarks", [](R d, int32_t r) { return ZeroThenBlanks(At<Table>(d, r).Remarks); },
               ContactColumn({10509, 10507}, "Remarks")});
  return f;
}

// The fields each kind's reset sets, by the list files' rules.
std::vector<ResetField> ResetFields(int kind) {
  using model::DataSet;
  using R = const DataSet&;
  // A kind without a case here gets an empty table, and the check then passes it without looking
  // at a record.
  switch (kind) {
    case listrules::kRadioIds:
      return Numbered<&DataSet::RadioIds>();
    case listrules::kZones: {
      // A zone's members, channel A and B come from the merge wherever a
      // row addresses it.
      constexpr auto t = &DataSet::Zones;
      std::vector<ResetField> f = Numbered<t>();
      f.push_back({"CHs", [](R d, int32_t r) { return At<t>(d, r).CHs == 0; }});
      f.push_back({"CH_Index", [](R d, int32_t r) { return AllAre(At<t>(d, r).CH_Index, -1); }});
      f.push_back({"CurWorkCH", [](R d, int32_t r) { return At<t>(d, r).CurWorkCH == 0; }});
      // Differs from CurWorkCH above, whose reset is 0: a zone record merely filled with zeros
      // fails here.
      f.push_back({"CurWorkCH_Sub", [](R d, int32_t r) { return At<t>(d, r).CurWorkCH_Sub == 1; }});
      f.push_back({"ZoneName", [](R d, int32_t r) { return Blanks(At<t>(d, r).ZoneName); }});
      return f;
    }
    case listrules::kScanLists: {
      constexpr auto t = &DataSet::ScanLists;
      // None of these entries names a column, so a scan list the file addresses is not judged at
      // all; the scan settings are not in the table either.
      std::vector<ResetField> f = Numbered<t>();
      f.push_back({"CHs", [](R d, int32_t r) { return At<t>(d, r).CHs == 0; }});
      f.push_back({"CH_Index", [](R d, int32_t r) { return AllAre(At<t>(d, r).CH_Index, -1); }});
      f.push_back({"Name", [](R d, int32_t r) { return Blanks(At<t>(d, r).Name); }});
      return f;
    }
    case listrules::kAddressBook: {
      constexpr auto t = &DataSet::AddressBook;
      std::vector<ResetField> f = Numbered<t>();
      f.push_back(
          {"CallID", [](R d, int32_t r) { return Blanks(At<t>(d, r).CallID); }, Of({10401})});
      // The number's text and its count come from one cell, so both entries name the same column
      // and drop out together.
      f.push_back({"Num", [](R d, int32_t r) { return At<t>(d, r).Num == 0; }, Of({10401})});
      f.push_back(
          {"CBName", [](R d, int32_t r) { return Blanks(At<t>(d, r).CBName); }, Of({10402})});
      return f;
    }
    case listrules::kContacts:
      return ContactReset<&DataSet::Contacts>();
    case listrules::kFm: {
      constexpr auto t = &DataSet::FmChannels;
      std::vector<ResetField> f = Numbered<t>();
      // Besides number and flag this is the one field judged for FM channels; a row that gives its
      // frequency but no scan cell must still hold 0 here.
      f.push_back({"Scan", [](R d, int32_t r) { return At<t>(d, r).Scan == 0; }, Of({11302})});
      return f;
    }
    case listrules::kGroupLists: {
      constexpr auto t = &DataSet::GroupLists;
      std::vector<ResetField> f = Numbered<t>();
      f.push_back({"G_Count", [](R d, int32_t r) { return At<t>(d, r).G_Count == 0; }});
      // The name alone can be judged in an addressed row, when the file has no name cell for it;
      // the count and the members around it cannot.
      f.push_back(
          {"G_Name", [](R d, int32_t r) { return Blanks(At<t>(d, r).G_Name); }, Of({11501})});
      f.push_back({"ContactID", [](R d, int32_t r) { return AllAre(At<t>(d, r).ContactID, -1); }});
      return f;
    }
    case 9: {
      // The explicit return type keeps this a reference; a deduced one would copy the entry at
      // every test. The tests capture this helper by value because they outlive this scope inside
      // the returned table. The cases below follow the same pattern.
      const auto at = [](R d, int32_t r) -> const model::Tone5Entry& {
        return d.Header.Tone5.Info[static_cast<size_t>(r - 1)];
      };
      return {
          {"its number", [at](R d, int32_t r) { return at(d, r).ID == r; }},
          {"Valid", [at](R d, int32_t r) { return at(d, r).Valid == 0; }},
          {"CodeType", [at](R d, int32_t r) { return at(d, r).CodeType == 0; }, Of({60079}, true)},
          {"ToneSet", [at](R d, int32_t r) { return at(d, r).ToneSet == 0; }, Of({60061}, true)},
          {"ToneCount and Tones",
           [at](R d, int32_t r) { return at(d, r).ToneCount == 0 && Blanks(at(d, r).Tones); },
           Of({60079}, true)},
          {"ToneLong", [at](R d, int32_t r) { return at(d, r).ToneLong == 70; }, Of({60080}, true)},
          {"ToneShow", [at](R d, int32_t r) { return Blanks(at(d, r).ToneShow); },
           Of({60305}, true)}};
    }
    case 10: {
      const auto at = [](R d, int32_t r) -> const model::Tone2Entry& {
        return d.Header.Tone2.Inf[static_cast<size_t>(r - 1)];
      };
      // Number and flag are written out here since the entries lie in the header block, out of
      // reach of Numbered, which takes a table of the data set itself.
      return {{"its number", [at](R d, int32_t r) { return at(d, r).ID == r; }},
              {"Valid", [at](R d, int32_t r) { return at(d, r).Valid == 0; }},
              {"FirstTone", [at](R d, int32_t r) { return at(d, r).FirstTone == 0; },
               Of({60054}, true)},
              {"SecondTone", [at](R d, int32_t r) { return at(d, r).SecondTone == 0; },
               Of({60055}, true)},
              {"ToneShow", [at](R d, int32_t r) { return Blanks(at(d, r).ToneShow); },
               Of({60304}, true)}};
    }
    case 11: {
      const auto at = [](R d, int32_t r) -> const model::DTMFCodeEntry& {
        return d.Header.DTMF.EncInfo[static_cast<size_t>(r - 1)];
      };
      // Code and length hang on the same column, so a row with a code cell has neither judged. No
      // number or in-use flag is tested for this kind.
      return {{"Code", [at](R d, int32_t r) { return Blanks(at(d, r).Code); }, Of({1602})},
              {"Length", [at](R d, int32_t r) { return at(d, r).Length == 0; }, Of({1602})}};
    }
    case 12: {
      const auto at = [](R d, int32_t r) -> const model::QuickCallEntry& {
        return d.Header.OneKey.Q_Call[static_cast<size_t>(r - 1)];
      };
      // These entries are judged in every row the file does not address, since EveryEntryCommitted
      // skips the in-use test for this kind.
      return {{"Kind", [at](R d, int32_t r) { return at(d, r).Kind == 0; }, Of({30311})},
              {"Call_ID", [at](R d, int32_t r) { return at(d, r).Call_ID == 0; }, Of({30312})}};
    }
    case 13: {
      const auto at = [](R d, int32_t r) -> const model::StatusMessageEntry& {
        return d.Header.OneKey.S_Content[static_cast<size_t>(r - 1)];
      };
      return {{"its number", [at](R d, int32_t r) { return at(d, r).ID == r; }},
              {"Valid", [at](R d, int32_t r) { return at(d, r).Valid == 0; }},
              {"Content", [at](R d, int32_t r) { return Blanks(at(d, r).Content); }, Of({30321})}};
    }
    case 14: {
      // The one-touch defaults: a call of the menu entry the key's place
      // gives (13 entries by turns), both spare words -1. The action, menu
      // entry, call and content cells set one another's fields, so a row
      // that gives any of them is judged by its spare words only.
      const auto at = [](R d, int32_t r) -> const model::OneKeyEntry& {
        return d.Header.OneKey.OneKeys[static_cast<size_t>(r - 1)];
      };
      // One list shared by the three entries below: a single cell out of the six is enough to
      // leave them all unjudged.
      const std::vector<Caption> cells = Of({30331, 30332, 30333, 30334, 30335, 30336});
      return {{"Kind", [at](R d, int32_t r) { return at(d, r).Kind == 1; }, cells},
              {"MenuType", [at](R d, int32_t r) { return at(d, r).MenuType == (r - 1) % 13 + 1; },
               cells},
              {"CallAttr, CallList, CallKind and Content_ID",
               [at](R d, int32_t r) {
                 const model::OneKeyEntry& k = at(d, r);
                 return k.CallAttr == 1 && k.CallList == 0 && k.CallKind == 0 && k.Content_ID == 0;
               },
               cells},
              {"its spare words",
               [at](R d, int32_t r) { return at(d, r).Spare1 == -1 && at(d, r).Spare2 == -1; },
               std::vector<Caption>{}}};
    }
    case listrules::kDmrIds:
      return ContactReset<&DataSet::RX_Contacts>();
    default:
      return {};
  }
}

// Whether a row of the file gives a cell of one of `captions`.
bool GivesAny(const FileRow& row, const std::vector<Caption>& captions) {
  // A caption in the header is not enough: a line too short to reach that column gives no cell,
  // and the field must then still hold its reset value.
  const auto named = [&captions](const FileCell& cell) {
    return cell.inLine && std::any_of(captions.begin(), captions.end(), [&cell](const Caption& c) {
             return cell.caption == listrules::ShownText(listrules::CaptionText(c));
           });
  };
  // Cells the file reading set aside as unplaced or hidden count as given too. A field is thus
  // judged only when no cell of its columns turns up in any of the three places.
  return std::any_of(row.cells.begin(), row.cells.end(),
                     [&named](const auto& cell) { return named(cell.second); }) ||
         std::any_of(row.unplaced.begin(), row.unplaced.end(), named) ||
         std::any_of(row.hidden.begin(), row.hidden.end(),
                     [&named](const auto& cell) { return named(cell.second); });
}

// The kinds whose entries have no in-use flag: every entry is committed.
bool EveryEntryCommitted(int kind) { return kind == 12 || kind == 14; }

}  // namespace

std::string FieldsNoCellSetHoldTheReset(int kind, const std::map<int32_t, FileRow>& rows,
                                        const model::DataSet& data) {
  const std::vector<ResetField> fields = ResetFields(kind);
  // An empty table means the kind is not covered, which counts as a pass.
  if (fields.empty()) return {};
  for (int32_t r = 1; r <= Capacity(kind); ++r) {
    const auto row = rows.find(r);
    const bool addressed = row != rows.end();
    // A row given by more than one line may take a cell from each.
    if (addressed && row->second.lines > 1) continue;
    // A record in use though no row addresses it is not an emptied one, so it is passed over.
    // Kinds 12 and 14 have no such flag and are judged regardless.
    if (!addressed && !EveryEntryCommitted(kind) && listrules::RowInUse(data, kind, r)) continue;
    for (const ResetField& f : fields) {
      // For an address-book row that gives only column 10401, the number, flag, CallID and Num are
      // skipped here, and CBName is still required to be blank. In a row the file does not
      // address, every field goes on to the test.
      if (addressed && (!f.givenBy || GivesAny(row->second, *f.givenBy))) continue;
      // The first field that fails ends the check, so the text names the lowest such row and,
      // within it, the earliest entry of the table.
      if (!f.holds(data, r))
        return KindName(kind).toStdString() + " row " + std::to_string(r) +
               (addressed ? ", whose row gives no cell that sets it,"
                          : ", which no row of the file addresses,") +
               " does not hold the emptied record's " + f.name;
    }
  }
  return {};
}

}  // namespace fuzz::listcheck
