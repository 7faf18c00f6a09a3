#include "lists/kinds/csv_contacts.h"

#include <array>
#include <cstddef>
#include <span>

#include "datafile/friend_marks.h"
#include "datafile/payload_read_helpers.h"
#include "lists/kinds/csv_fields.h"
#include "lists/merge/import_merge.h"
#include "model/data_set.h"
#include "model/list_kind.h"
#include "model/list_options.h"
#include "model/record_parts.h"

namespace lists {

namespace {

using model::ContactData;

using enum ContactColumn::Id;

constexpr auto kColumns = CsvColumnsOf(kContactCsvColumns);

// The format's column map of the contact and DMR ID files: 10 entries in either name mode.
constexpr ColumnMapSize kColumnMap = {10, 10};

// The text columns kCallSign to kRemarks in the record.
struct TextField {
  size_t offset;
  size_t width;
};
constexpr TextField kTextFields[] = {
    {offsetof(ContactData, CallSign), sizeof(ContactData::CallSign)},
    {offsetof(ContactData, Name), sizeof(ContactData::Name)},
    {offsetof(ContactData, City), sizeof(ContactData::City)},
    {offsetof(ContactData, Prov), sizeof(ContactData::Prov)},
    {offsetof(ContactData, Country), sizeof(ContactData::Country)},
    {offsetof(ContactData, Remarks), sizeof(ContactData::Remarks)}};

// The texts of both kinds in the current language, encoded per file.
struct ContactTexts {
  CellTexts headers;
  std::array<QByteArray, kContactColumnCount> headerCells;  // written, by column id
  std::array<QByteArray, 3> callTypes;  // 20550 private, 20551 group, 20552 all call
  CellTexts callTypeCells;
  QByteArray ringOff, ringOn, ringAlert, ringFriend;  // 20553, 20554, 20557, 20558
  CellTexts ringCells;
};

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

void PrepareContactTexts(const ContactCsvColumns& columns) {
  ContactTexts& t = Texts();
  t.headers.Clear();
  for (const ContactCsvColumn& c : columns) {
    const QByteArray text = HeaderCellText(c.column);
    t.headers.Add(text, c.column.id);
    t.headerCells[static_cast<size_t>(c.column.id)] = c.english ? QByteArray(c.english) : text;
  }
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
  t.ringCells.Add(t.ringFriend, 2);
  // The online alert also reads by its fixed English name, in every language.
  t.ringCells.Add("Online Tips", 2);
  t.ringCells.Add(t.ringOff, 0);
}

namespace {

void PrepareEditionAContactTexts(int) { PrepareContactTexts(kContactCsvColumns); }

QByteArrayView EnumCell(int16_t columnId, int32_t value, int32_t extra) {
  const ContactTexts& t = Texts();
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

int16_t ContactHeaderId(int, QByteArrayView cell) {
  return Texts().headers.Find(TrimCell(cell), -1);
}

// Whether a column is in the files of a kind: the DMR ID list has every
// column, the contact file the optional ones its flags show.
bool Written(bool everyColumn, const ContactCsvColumn& c) {
  return everyColumn || c.flagByte < 0 ||
         model::ListOpts().ExtendedColumnFlags[static_cast<size_t>(c.flagByte)] != 0;
}

template <ContactList List>
void ContactHeader(int, CsvLine& line) {
  const bool every = List == ContactList::DmrIds;
  for (const ContactCsvColumn& c : kContactCsvColumns)
    if (Written(every, c)) line.AddBytes(Texts().headerCells[static_cast<size_t>(c.column.id)]);
}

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
        const TextField& f = kTextFields[c.column.id - kCallSign];
        line.AddBytes(
            RTrimCell(QByteArrayView(record + f.offset, static_cast<qsizetype>(f.width))));
      }
    }
  }
  return true;
}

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
      if (columnId >= kCallSign && columnId <= kRemarks) {
        const TextField& f = kTextFields[columnId - kCallSign];
        StoreCellText(reinterpret_cast<char*>(contact) + f.offset, f.width, cell, true);
      }
      return true;
  }
}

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

// The friend marks of the DMR IDs outlive the commit of their list.
ImportMergeOps DmrIdMerge() {
  return {.CommitImportedList =
              [](int, ImportMerge&) {
                datafile::SaveFriendList();
                model::Working().RX_Contacts = StagingRead<DmrIdStaging>().DmrIds;
              },
          .ResolveImportedMembers = [](int, ImportMerge&) { datafile::RestoreFriendFlags(); }};
}

}  // namespace

CsvKindOps ContactCsvOps(ContactList list) {
  return ContactCsvOps(list, &PrepareEditionAContactTexts, kColumns);
}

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
          .nameTextId = 29115,
          .accessKey = 'G',
          .recordPart = model::kPartContacts,
          .gridKind = model::kListContacts,
          .contactDownloads = true,
          .ops = WithRowOnlyStaging<ContactStaging, &ResetStagedContacts>(
              ContactCsvOps(ContactList::Contacts)),
          .merge = {.CommitImportedList = [](int, ImportMerge&) {
            model::Working().Contacts = StagingRead<ContactStaging>().Contacts;
          }}};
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

}  // namespace lists
