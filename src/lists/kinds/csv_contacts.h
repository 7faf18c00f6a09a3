#pragma once

// The columns of the digital contacts (kind 5) and of the DMR ID list (kind
// 15): row number, radio ID, call sign, name, city, state, country, remarks,
// call type and ring. The contact file writes the optional columns its flags
// show (ExtendedColumnFlags bytes 0 to 4), the DMR ID list always all ten;
// the reader takes every column whatever the flags, by its language header or
// its fixed English one.

#include <QByteArrayView>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "lists/kinds/kind_row.h"
#include "lists/merge/merge_kind.h"
#include "lists/merge/staging_store.h"
#include "model/list_records.h"

namespace lists {

struct ImportMerge;

// The staging lists of the contacts (kind 5) and of the DMR IDs (15).
struct ContactStaging {
  std::array<model::ContactData, model::kContactCount> Contacts;
};
struct DmrIdStaging {
  std::array<model::ContactData, model::kDmrIdCount> DmrIds;
};
StagingWrite<ContactStaging> StagedContacts();
StagingWrite<DmrIdStaging> StagedDmrIds();
// Their resets: number n doubles as the radio ID; the friend mark stays.
void ResetStagedContacts(StagedRows rows);
void ResetStagedDmrIds(StagedRows rows);

// The list a kind's files fill: the digital contacts, or the DMR ID list,
// whose files always hold every column.
enum class ContactList : uint8_t { Contacts, DmrIds };

// The column ids of both kinds.
struct ContactColumn {
  enum Id : int16_t {
    kRowNumber = 0,
    kRadioId = 1,
    kCallSign = 2,
    kName = 3,
    kCity = 4,
    kState = 5,
    kCountry = 6,
    kRemarks = 7,
    kCallType = 8,
    kRing = 9,
  };
};

// A column of both kinds: its declaration; `english`, a fixed English header
// that is written in place of its text and read beside it (nullptr for
// none); `flagByte`, the ExtendedColumnFlags byte that shows it in kind 5
// (-1 always shown).
struct ContactCsvColumn {
  CsvColumn column;
  const char* english = nullptr;
  int flagByte = -1;
};
inline constexpr size_t kContactColumnCount = 10;
using ContactCsvColumns = std::array<ContactCsvColumn, kContactColumnCount>;

// Edition A's columns, in the order they are written, which is also the order
// their headers are tested.
inline constexpr ContactCsvColumns kContactCsvColumns = {{
    {{ContactColumn::kRowNumber, 10500}},
    {{.id = ContactColumn::kRadioId,
      .text = 10501,
      .key = true,
      .duplicates = DuplicateRole::RadioIdOfCallType},
     "Radio ID"},
    {{ContactColumn::kCallSign, 10506}, "Callsign", 1},
    {{.id = ContactColumn::kName, .text = 10503, .duplicates = DuplicateRole::NameUnlessSameName},
     "Name"},
    {{ContactColumn::kCity, 10504}, "City", 0},
    {{ContactColumn::kState, 10507}, "State", 2},
    {{ContactColumn::kCountry, 10508}, "Country", 3},
    {{ContactColumn::kRemarks, 10509}, "Remarks", 4},
    {{.id = ContactColumn::kCallType, .text = 10505, .duplicates = DuplicateRole::CallType}},
    {{ContactColumn::kRing, 10502}},
}};

// The same columns under other header texts (section OTHER), by column id.
constexpr ContactCsvColumns WithHeaderTexts(ContactCsvColumns columns,
                                            const std::array<int, kContactColumnCount>& texts) {
  for (ContactCsvColumn& c : columns) c.column.text = texts[static_cast<size_t>(c.column.id)];
  return columns;
}

// The declarations of the columns, for the kind's operations.
constexpr std::array<CsvColumn, kContactColumnCount> CsvColumnsOf(
    const ContactCsvColumns& columns) {
  std::array<CsvColumn, kContactColumnCount> out{};
  for (size_t i = 0; i < out.size(); ++i) out[i] = columns[i].column;
  return out;
}

// The operations of each of the two kinds.
CsvKindOps ContactCsvOps(ContactList list);

// The same columns under other header texts: `prepareTexts` prepares a file's
// texts by calling PrepareContactTexts with the kind's columns, which
// `columns` declares.
CsvKindOps ContactCsvOps(ContactList list, void (*prepareTexts)(int kind),
                         std::span<const CsvColumn> columns);
void PrepareContactTexts(const ContactCsvColumns& columns);
// The whole rows of the digital contacts (kind 5) and the DMR ID list (kind 15).
CsvKindRow ContactKindRow();
CsvKindRow DmrIdKindRow();

// The digital contacts to the merge: the index of their keys is dropped after
// their steps.
inline constexpr MergeKind kContactList{"contacts"};

// The contacts' finders in a merge, from an index over the contacts in use
// built on first use; names are cut to a contact's name field and cleaned by
// RTrimAtNull:
// - FindContact: the first contact in use of that name, of the call type and
//   with the radio ID where each is given (nullopt: not compared); -1 for none;
// - FindContactByName: as model::FindContactByName, the call type compared
//   when 0 or above and the radio ID when above 0; a name not found gives the
//   first contact in use when `takeFirst` (else, or with none in use, def).
//   `matched`, when given, tells whether the name found its contact.
int32_t FindContact(ImportMerge& run, QByteArrayView name, std::optional<int16_t> callType,
                    std::optional<int32_t> id);
int32_t FindContactByName(ImportMerge& run, QByteArrayView name, int32_t def, bool takeFirst,
                          int32_t id, int16_t callType, bool* matched = nullptr);

}  // namespace lists
