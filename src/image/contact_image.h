#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/list_records.h"

// The digital contacts (10000, "Other Data") and the DMR ID list (160000,
// "Digital Contact List") in the memory image, and the compaction that a write
// runs first: used contacts, DMR IDs and address-book entries close their gaps
// and are renumbered, and the references to moved contacts follow them.

namespace image {

// The key of a contact in the radio's sorted key indexes: the 8-digit packed
// decimal form of its ID taken as a number, times 2, plus 1 for a group call.
// An ID with no such form (negative, above 99999999) has kNoContactKey.
uint64_t ContactKey(const model::ContactData& contact);
inline constexpr uint64_t kNoContactKey = UINT64_MAX;

// One key of a key index and what it refers to: a contact position, or the
// stream offset of a DMR ID record.
struct ContactKeyEntry {
  uint64_t key;
  uint32_t ref;
};

// Keys that CompactContacts collects for the following SetCommDataByContact:
// first the contact keys (entries 0 .. contactKeyCount - 1), then the DMR ID keys.
struct ContactKeyTable {
  std::vector<ContactKeyEntry> entries;
  int32_t contactKeyCount = 0;
  int32_t totalKeyCount = 0;
};
ContactKeyTable& ContactKeys();

// Compacts the contact list ("Other Data" chosen), the DMR ID list ("Digital
// Contact List" chosen) and always the address book, and fills the key table.
// With both chosen, a contact whose key is also a DMR ID key is left out of
// the contact keys.
void CompactContacts();

// Makes every reference to a moved contact point to its new position:
// newPosition[old] is the new position of the contact that was at `old`, or -1
// when it did not move. Used channels, the members of used receive group lists
// and one-touch operations that call a contact are repaired.
void RenumberContactRefs(std::span<const int32_t> newPosition);

// Closes the gaps of the address book; no reference is repaired.
void CompactAddressBook();

// The offset of a stream address within a banked stream, counted without the
// unused bank tails. An address in a bank's tail is reported ("GetContactAddr
// Error!") and still converted.
int32_t GetContactAddr(int32_t address, int32_t base, int32_t bankSize, int32_t usedPerBank);

// The first bytes of a contact record: call type, name, city, ID and ring.
// The alarm call contact holds only these.
inline constexpr int32_t kContactHeadSize = 40;
// Writes a contact record, or its first `length` bytes; false when the call
// type does not fit a byte or the ID has no 8-digit packed form.
bool PutContactRecord(uint8_t* p, const model::ContactData& contact, int32_t length);
// Reads a contact record, or its first `length` bytes, into the contact's
// fields; false when the ID bytes are not packed decimal digits.
bool ReadContactRecord(const uint8_t* p, model::ContactData& contact, int32_t length);

// Writes the contact list and the DMR ID list as chosen, with their key indexes.
void SetCommDataByContact();
// Reads the chosen lists back; re-points the channels' pending contacts.
void GetContactFromCommData();

}  // namespace image
