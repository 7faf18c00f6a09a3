/*
 * Writes contact records out as CSV cells and reads such cells back into staged records, for both
 * the digital contacts and the DMR ID list. One set of templates serves the two lists, chosen by
 * ContactList. A file's texts have to be prepared first, because headers, cells and enumeration
 * texts are all looked up in one shared ContactTexts object. Imported cells land in the staging
 * lists, and the merge's commit step copies those over the working set. The finders at the end
 * look up working contacts by name, call type and radio ID through indexes kept with the merge
 * run.
 */
#include "lists/kinds/csv_contacts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>

#include "datafile/friend_marks.h"
#include "datafile/payload_read_helpers.h"
#include "lists/kinds/csv_fields.h"
#include "lists/merge/import_merge.h"
#include "lists/merge/name_index.h"
#include "model/data_set.h"
#include "model/list_kind.h"
#include "model/list_options.h"
#include "model/record_parts.h"

namespace lists {

namespace {

using model::ContactData;

using enum ContactColumn::Id;

// Static storage matters here: ContactCsvOps hands these columns on as a span, which owns nothing.
constexpr auto kColumns = CsvColumnsOf(kContactCsvColumns);

// The format's column map of the contact and DMR ID files: 10 entries in either name mode.
constexpr ColumnMapSize kColumnMap = {10, 10};

// The text columns kCallSign to kRemarks in the record.
struct TextField {
  size_t offset;
  size_t width;
};
// Indexed by column id minus kCallSign, so the order must follow the ids 2 to 7: kCity (4) takes
// entry 2, and kState (5) takes entry 3, the Prov field. A new text column needs its entry at the
// matching place.
constexpr TextField kTextFields[] = {
    {offsetof(ContactData, CallSign), sizeof(ContactData::CallSign)},
    {offsetof(ContactData, Name), sizeof(ContactData::Name)},
    {offsetof(ContactData, City), sizeof(ContactData::City)},
    {offsetof(ContactData, Prov), sizeof(ContactData::Prov)},
    {offsetof(ContactData, Country), sizeof(ContactData::Country)},
    {offsetof(ContactData, Remarks), sizeof(ContactData::Remarks)}};

// The texts of both kinds in the current language, encoded per file.
struct ContactTexts {
  // Maps a header cell to its column id; a column with a fixed English name has both its texts in
  // here.
  CellTexts headers;
  std::array<QByteArray, kContactColumnCount> headerCells;  // written, by column id
  std::array<QByteArray, 3> callTypes;  // 20550 private, 20551 group, 20552 all call
  CellTexts callTypeCells;
  QByteArray ringOff, ringOn, ringAlert, ringFriend;  // 20553, 20554, 20557, 20558
  CellTexts ringCells;
};

// Both kinds share this one object, so preparing the texts for a file replaces those prepared
// before it, and views returned by EnumCell into the old texts must not be kept.
ContactTexts& Texts() {
  static ContactTexts texts;
  return texts;
}

std::span<ContactData> StagedList(ContactList list) {
  return list == ContactList::DmrIds ? std::span<ContactData>(StagedDmrIds()->DmrIds)
                                     : std::span<ContactData>(StagedContacts()->Contacts);
}

std::span<const ContactData> LiveList(ContactList list) {
  const model::DataSet& w = model::Working();
  return list == ContactList::DmrIds ? std::span<const ContactData>(w.RX_Contacts)
                                     : std::span<const ContactData>(w.Contacts);
}

}  // namespace

// Fills the lookup tables from scratch, so it can run again after a language change. A column with
// a fixed English header is written under that name, while its language text is still recognised
// when reading.
void PrepareContactTexts(const ContactCsvColumns& columns) {
  ContactTexts& t = Texts();
  t.headers.Clear();
  for (const ContactCsvColumn& c : columns) {
    const QByteArray text = HeaderCellText(c.column);
    t.headers.Add(text, c.column.id);
    t.headerCells[static_cast<size_t>(c.column.id)] = c.english ? QByteArray(c.english) : text;
  }
  // A second pass, so that the language headers are tested before the English ones: where one
  // column's language text equals another's English name, the language text decides.
  for (const ContactCsvColumn& c : columns)
    if (c.english) t.headers.Add(c.english, c.column.id);

  t.callTypeCells.Clear();
  for (int16_t type = 0; type < 3; ++type) {
    t.callTypes[static_cast<size_t>(type)] = AnsiLangText(20550 + type);
    if (type > 0) t.callTypeCells.Add(t.callTypes[static_cast<size_t>(type)], type);
  }
  // The text of 0 last: it reads as the 0 that a text of no type also gives.
  t.callTypeCells.Add(t.callTypes[0], 0);
  t.ringOff = AnsiLangText(20553);
  t.ringOn = AnsiLangText(20554);
  t.ringAlert = AnsiLangText(20557);
  t.ringFriend = AnsiLangText(20558);
  t.ringCells.Clear();
  t.ringCells.Add(t.ringOn, 1);
  t.ringCells.Add(t.ringAlert, 2);
  // The alert and friend texts both read as 2. Which of them is written depends on MyFriend, and
  // importing a ring cell stores Ring alone, so the friend mark cannot be changed through the
  // file's text.
  t.ringCells.Add(t.ringFriend, 2);
  // The online alert also reads by its fixed English name, in every language.
  t.ringCells.Add("Online Tips", 2);
  t.ringCells.Add(t.ringOff, 0);
}

namespace {

void PrepareEditionAContactTexts(int) { PrepareContactTexts(kContactCsvColumns); }

// Picks the text of a value for the file writer and for ContactEnumText alike. `extra` counts for
// the ring column only, as the friend mark: ring 2 with extra 1 gives the friend text, ring 2 with
// extra 0 the alert text, and a ring of 3 the off text. Other columns give an empty view.
QByteArrayView EnumCell(int16_t columnId, int32_t value, int32_t extra) {
  const ContactTexts& t = Texts();
  // Call types other than 1 and 2 show as type 0, which also keeps a stray value in a record from
  // indexing past the three texts.
  if (columnId == kCallType)
    return t.callTypes[value == 1 || value == 2 ? static_cast<size_t>(value) : 0];
  if (columnId == kRing) {
    if (value == 1) return t.ringOn;
    if (value == 2) return extra != 0 ? t.ringFriend : t.ringAlert;
    return t.ringOff;
  }
  return {};
}

QString ContactEnumText(int, int16_t columnId, int32_t value, int32_t extra) {
  return CellText(EnumCell(columnId, value, extra));
}

// Gives -1 for an empty cell or a header that matches neither a language text nor an English name.
int16_t ContactHeaderId(int, QByteArrayView cell) {
  return Texts().headers.Find(TrimCell(cell), -1);
}

// Whether a column is in the files of a kind: the DMR ID list has every
// column, the contact file the optional ones its flags show.
bool Written(bool everyColumn, const ContactCsvColumn& c) {
  return everyColumn || c.flagByte < 0 ||
         model::ListOpts().ExtendedColumnFlags[static_cast<size_t>(c.flagByte)] != 0;
}

// Column order and the Written test come from kContactCsvColumns even when another column set
// prepared the texts; that set changes only the wording. ContactRow walks the same table with the
// same test, which keeps cells under their headers, so change the two together.
template <ContactList List>
void ContactHeader(int, CsvLine& line) {
  const bool every = List == ContactList::DmrIds;
  for (const ContactCsvColumn& c : kContactCsvColumns)
    if (Written(every, c)) line.AddBytes(Texts().headerCells[static_cast<size_t>(c.column.id)]);
}

// Returns false, adding nothing, when the row has no record or its contact is not in use. The row
// number's cell is not added here, only the cells of the other columns.
template <ContactList List>
bool ContactRow(int, int32_t row, CsvLine& line) {
  const ContactData* contact = RowRecord(LiveList(List), row);
  if (!contact || contact->Valid <= 0) return false;
  const bool every = List == ContactList::DmrIds;
  const char* record = reinterpret_cast<const char*>(contact);
  for (const ContactCsvColumn& c : kContactCsvColumns) {
    if (!Written(every, c) || c.column.id == kRowNumber) continue;
    switch (c.column.id) {
      case kRadioId:
        line.AddNumber(contact->Code);
        break;
      case kCallType:
        line.AddBytes(EnumCell(kCallType, contact->Call_Type, 0));
        break;
      case kRing:
        line.AddBytes(EnumCell(kRing, contact->Ring, contact->MyFriend));
        break;
      default: {
        // With the row number skipped and three columns handled above, the ids left are kCallSign
        // to kRemarks, so the index stays within 0 to 5.
        const TextField& f = kTextFields[c.column.id - kCallSign];
        line.AddBytes(
            RTrimCell(QByteArrayView(record + f.offset, static_cast<qsizetype>(f.width))));
      }
    }
  }
  return true;
}

// Stores one cell into the staged record of `row`; false means only that the row has no record.
// Unknown call type or ring texts are stored as 0 and overlong texts are cut, both without
// failing. Valid is set by the radio ID cell alone, so that column decides whether the staged
// contact is in use.
template <ContactList List>
bool ImportContactCell(RowReading& reading, int, int32_t row, int16_t columnId,
                       QByteArrayView raw) {
  ContactData* contact = RowRecord(StagedList(List), row);
  if (!contact) return false;
  const QByteArrayView cell = TrimCell(raw);
  switch (columnId) {
    case kRadioId:
      StoreRadioIdCell(reading, cell, contact->Code, contact->Valid);
      return true;
    case kCallType:
      contact->Call_Type = Texts().callTypeCells.Find(cell, 0);
      return true;
    case kRing:
      contact->Ring = Texts().ringCells.Find(cell, 0);
      return true;
    default:
      // Column ids without a text field, such as the row number, are accepted and ignored; the
      // range test also guards the table index.
      if (columnId >= kCallSign && columnId <= kRemarks) {
        const TextField& f = kTextFields[columnId - kCallSign];
        StoreCellText(reinterpret_cast<char*>(contact) + f.offset, f.width, cell, true);
      }
      return true;
  }
}

// Rows count from 1, so row 1 reads element 0. There is no range check: the caller must pass a row
// within the list's capacity. The name is passed at its full field width, padding included.
template <ContactList List>
RecordKeys StagedContactKeys(int32_t row) {
  const auto i = static_cast<size_t>(row - 1);
  const model::ContactData& c = List == ContactList::DmrIds
                                    ? StagingRead<DmrIdStaging>().DmrIds[i]
                                    : StagingRead<ContactStaging>().Contacts[i];
  return {c.Valid > 0, QByteArrayView(c.Name, sizeof c.Name), c.Code, c.Call_Type};
}

// The call type a call-type cell stores (0 when no text names one), by the
// texts of the file being read.
int16_t ContactCallTypeOfCell(QByteArrayView cell) {
  return Texts().callTypeCells.Find(TrimCell(cell), 0);
}

// Number n doubles as the radio ID; the friend mark stays.
void ResetStagedContact(model::ContactData& c, size_t i) {
  datafile::ResetContact(c, static_cast<int>(i));
}

// The DMR IDs to the merge: no other kind names them.
constexpr MergeKind kDmrIdList{"DMR IDs"};

// The friend marks of the DMR IDs outlive the commit of their list.
ImportMergeOps DmrIdMerge() {
  return {.CommitImportedList =
              [](int, ImportMerge&) {
                // Has to come before the assignment, which overwrites every record together with
                // its friend mark. The marks are put back in the resolve step, once the new list
                // is in place.
                datafile::SaveFriendList();
                model::Working().RX_Contacts = StagingRead<DmrIdStaging>().DmrIds;
              },
          .ResolveImportedMembers = [](int, ImportMerge&) { datafile::RestoreFriendFlags(); },
          .self = &kDmrIdList};
}

}  // namespace

CsvKindOps ContactCsvOps(ContactList list) {
  return ContactCsvOps(list, &PrepareEditionAContactTexts, kColumns);
}

// The operations are plain function pointers that cannot carry `list`, so the list is fixed here
// by choosing the template instance. Only the texts and column declarations vary between callers;
// the cell and row code is shared.
CsvKindOps ContactCsvOps(ContactList list, void (*prepareTexts)(int kind),
                         std::span<const CsvColumn> columns) {
  const bool ids = list == ContactList::DmrIds;
  return {.PrepareTexts = prepareTexts,
          .GetHeaderColumnId = &ContactHeaderId,
          .ImportCell = ids ? &ImportContactCell<ContactList::DmrIds>
                            : &ImportContactCell<ContactList::Contacts>,
          .CsvHeaderLine =
              ids ? &ContactHeader<ContactList::DmrIds> : &ContactHeader<ContactList::Contacts>,
          .CsvRowLine = ids ? &ContactRow<ContactList::DmrIds> : &ContactRow<ContactList::Contacts>,
          .CsvEnumText = &ContactEnumText,
          .StagedKeys = ids ? &StagedContactKeys<ContactList::DmrIds>
                            : &StagedContactKeys<ContactList::Contacts>,
          .CallTypeOfCell = &ContactCallTypeOfCell,
          .columns = columns};
}

CsvKindRow ContactKindRow() {
  return {.capacity = model::kContactCount,
          .mapEntries = kColumnMap.entries,
          .mapEntriesSameName = kColumnMap.entriesSameName,
          .nameWidth = 16,
          .LiveKeys =
              [](int32_t row) {
                return NamedRecordKeys<&model::ContactData::Name>(model::Working().Contacts, row);
              },
          .nameTextId = 29115,
          .accessKey = 'G',
          .recordPart = model::kPartContacts,
          .gridKind = model::kListContacts,
          .contactDownloads = true,
          .ops = WithRowOnlyStaging<ContactStaging, &ResetStagedContacts>(
              ContactCsvOps(ContactList::Contacts)),
          .merge = {.CommitImportedList =
                        [](int, ImportMerge&) {
                          // Replaces the whole working list. Positions found by ContactsByKey
                          // refer to the list as it was when indexed, so `self` names the list
                          // whose indexes the merge must drop.
                          model::Working().Contacts = StagingRead<ContactStaging>().Contacts;
                        },
                    .self = &kContactList}};
}

// Its rows take no part in the duplicate checks.
CsvKindRow DmrIdKindRow() {
  return {.capacity = model::kDmrIdCount,
          .mapEntries = kColumnMap.entries,
          .mapEntriesSameName = kColumnMap.entriesSameName,
          .nameWidth = 16,
          .nameTextId = 29125,
          .accessKey = 'M',
          .recordPart = model::kPartDmrIds,
          .gridKind = model::kListDmrIds,
          .dmrIdList = true,
          .listedAfter = 5,
          .contactDownloads = true,
          .ops = WithRowOnlyStaging<DmrIdStaging, &ResetStagedDmrIds>(
              ContactCsvOps(ContactList::DmrIds)),
          .merge = DmrIdMerge()};
}

StagingWrite<ContactStaging> StagedContacts() { return StagingForWrite<ContactStaging>(); }
StagingWrite<DmrIdStaging> StagedDmrIds() { return StagingForWrite<DmrIdStaging>(); }

void ResetStagedContacts(StagedRows rows) {
  ForEach(StagedContacts()->Contacts, rows, ResetStagedContact);
}

void ResetStagedDmrIds(StagedRows rows) {
  ForEach(StagedDmrIds()->DmrIds, rows, ResetStagedContact);
}

namespace {

// These two bits also form the index into ContactsByKey::byGiven, so their sums must stay within 0
// to 3.
constexpr uint8_t kCallTypeGiven = 1;
constexpr uint8_t kIdGiven = 2;

// A contact's search key: what is not given is 0.
struct ContactKey {
  // A view, not a copy: the bytes behind the keys of an index must outlive that index.
  std::string_view name;
  int16_t callType = 0;
  int32_t id = 0;
  uint8_t given = 0;  // bit 0 call type, bit 1 radio ID
  friend bool operator==(const ContactKey&, const ContactKey&) = default;
};
struct ContactKeyHash {
  size_t operator()(const ContactKey& k) const {
    size_t h = std::hash<std::string_view>{}(k.name);
    // The three numbers occupy separate bits: `given` from bit 0, the call type from bit 4, the ID
    // from bit 24. ID 1, type 2 and given 3 make 0x1000023. Casting to unsigned first keeps a
    // negative value from spreading its sign over the other bits.
    HashMix(h, static_cast<uint64_t>(static_cast<uint32_t>(k.id)) << 24 ^
                   static_cast<uint64_t>(static_cast<uint16_t>(k.callType)) << 4 ^ k.given);
    return h;
  }
};

// Zeroes what is not compared, so contacts differing only there share a key. Type 1 and ID 1234
// with only the ID given become type 0 and ID 1234. Stored keys and probes must both pass through
// here, or they would not compare equal.
ContactKey Masked(ContactKey key, uint8_t given) {
  key.given = given;
  if (!(given & kCallTypeGiven)) key.callType = 0;
  if (!(given & kIdGiven)) key.id = 0;
  return key;
}

// The first contact in use of each key, one index for each set of what is
// given, each built on first use.
struct ContactsByKey {
  static constexpr const MergeKind* kList = &kContactList;
  using Index = std::unordered_map<ContactKey, int32_t, ContactKeyHash>;
  std::array<std::unique_ptr<Index>, 4> byGiven;
  // Position of the first contact in use, -1 when there is none; FindContactByName falls back on
  // it.
  int32_t firstUsed = -1;

  ContactsByKey() {
    const auto& contacts = model::Working().Contacts;
    for (size_t i = 0; i < contacts.size() && firstUsed < 0; ++i)
      if (contacts[i].Valid > 0) firstUsed = static_cast<int32_t>(i);
  }
  // Takes a probe already masked and returns a 0-based position in the working contacts, or -1.
  // The index for the probe's set of given parts is built on the first such search, which makes
  // later searches a single hash lookup instead of a scan of the list.
  int32_t Find(const ContactKey& probe) {
    std::unique_ptr<Index>& index = byGiven[probe.given & 3];
    if (!index) {
      index = std::make_unique<Index>();
      const auto& contacts = model::Working().Contacts;
      index->reserve(contacts.size());
      for (size_t i = 0; i < contacts.size(); ++i) {
        const model::ContactData& c = contacts[i];
        if (c.Valid <= 0) continue;
        const ContactKey key{model::CleanedField(c.Name), c.Call_Type, c.Code, 0};
        // try_emplace leaves an existing key alone, so among duplicates the lowest position wins:
        // equal names at 4 and 9 give 4.
        index->try_emplace(Masked(key, probe.given), static_cast<int32_t>(i));
      }
    }
    const auto it = index->find(probe);
    return it == index->end() ? -1 : it->second;
  }
};

}  // namespace

int32_t FindContact(ImportMerge& run, QByteArrayView name, std::optional<int16_t> callType,
                    std::optional<int32_t> id) {
  // Presence counts, not the value: a call type of 0 that is given is compared, while nullopt
  // matches contacts of any type.
  const uint8_t given = (callType ? kCallTypeGiven : 0) | (id ? kIdGiven : 0);
  const ContactKey key{StoredName(name, sizeof model::ContactData::Name), callType.value_or(0),
                       id.value_or(0), 0};
  return run.indexes.Of<ContactsByKey>().Find(Masked(key, given));
}

int32_t FindContactByName(ImportMerge& run, QByteArrayView name, int32_t def, bool takeFirst,
                          int32_t id, int16_t callType, bool* matched) {
  const int32_t found =
      FindContact(run, name, callType >= 0 ? std::optional(callType) : std::nullopt,
                  id > 0 ? std::optional(id) : std::nullopt);
  // Set before the fallback below, so a caller can tell a real match from the first contact taken
  // in its place.
  if (matched) *matched = found >= 0;
  if (found >= 0) return found;
  const int32_t first = run.indexes.Of<ContactsByKey>().firstUsed;
  return takeFirst && first >= 0 ? first : def;
}

}  // namespace lists
