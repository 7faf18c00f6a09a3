#pragma once

// The columns of the digital contacts (kind 5) and of the DMR ID list (kind
// 15): row number, radio ID, call sign, name, city, state, country, remarks,
// call type and ring. The contact file writes the optional columns its flags
// show (ExtendedColumnFlags bytes 0 to 4), the DMR ID list always all ten;
// the reader takes every column whatever the flags, by its language header or
// its fixed English one.

#include <array>

#include "lists/files/kind_row.h"

namespace lists {

// The list a kind's files fill: the digital contacts, or the DMR ID list,
// whose files always hold every column.
enum class ContactList : uint8_t { Contacts, DmrIds };
// The operations of each of the two kinds.
CsvKindOps ContactCsvOps(ContactList list);

// The language texts (section OTHER) of the header cells of column ids 1 to 9.
// A column with a fixed English header is written with that, and read by both.
using ContactHeaderTexts = std::array<int, 9>;
// The same columns under other header texts: `prepareTexts` prepares a file's
// texts by calling PrepareContactTexts with the kind's header texts.
CsvKindOps ContactCsvOps(ContactList list, void (*prepareTexts)(int kind));
void PrepareContactTexts(const ContactHeaderTexts& headerTexts);

// The column id of the call type, which the duplicate check of a contact's
// radio ID reads from the row.
inline constexpr int16_t kContactCallTypeColumn = 8;
// The call type a call-type cell stores (0 when no text names one), by the
// texts of the file being read.
int16_t ContactCallTypeOfCell(QByteArrayView cell);

}  // namespace lists
