#pragma once

// The packed form of the two digital contact tables in data files: one
// variable-length record per contact in use, in ascending table index, then
// one more byte (0). A record is a 6-byte head and six texts in 7-bit codes:
//   bytes 0-2  Code (24 bits, little-endian)
//   bytes 3-4  bits 0-15 of ID (the 1-based row)
//   byte 5     bits 0-3: bits 16-19 of ID; bits 4-5: Call_Type; bits 6-7: Ring
//   byte 6..   Name, City, CallSign, Prov, Country, Remarks: each character as
//              its 7-bit code (anything outside 1..126 becomes "?"), then code
//              0; codes follow one another least significant bit first, and
//              the record ends with the byte that holds the last bit.
// A record takes 12 to 88 bytes. The stream's stored length is the packed
// bytes plus 1 (the trailing byte).

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "model/list_records.h"
#include "model/progress.h"

namespace datafile {

class FileData;

// 2 to the power n (n = 0 to 7): the factor of a shift by n bits, the steps
// in which the packer and the decoders move codes within their bytes.
constexpr int Get_2Deep(int n) { return 1 << n; }

// Calls fn(text, width) for the six texts of a record that the stream packs,
// in stream order.
template <typename Record, typename Fn>
void ForEachPackedText(Record& record, Fn&& fn) {
  fn(record.Name, sizeof record.Name);
  fn(record.City, sizeof record.City);
  fn(record.CallSign, sizeof record.CallSign);
  fn(record.Prov, sizeof record.Prov);
  fn(record.Country, sizeof record.Country);
  fn(record.Remarks, sizeof record.Remarks);
}

// Bytes one record touches at most while it is packed (6 head bytes and the
// 83 text bytes that are cleared), and the stream buffer's size.
inline constexpr int32_t kPackedRecordSpan = 89;
inline constexpr int32_t kContactStreamCapacity = model::kDmrIdCount * kPackedRecordSpan + 1;

// The stream buffer and its stored length (packed bytes + 1). Allocated once,
// with room for a full DMR ID list, so packing never reallocates.
class PackedContactStream {
 public:
  PackedContactStream();
  uint8_t* Data() { return bytes_.get(); }
  const uint8_t* Data() const { return bytes_.get(); }
  int32_t Length() const { return length_; }
  void SetLength(int32_t length) { length_ = length; }

 private:
  struct Free {
    void operator()(uint8_t* bytes) const { std::free(bytes); }
  };
  std::unique_ptr<uint8_t[], Free> bytes_;
  int32_t length_ = 0;
};

// The program's one stream: it holds the last table packed or loaded.
PackedContactStream& ContactStream();

// Appends one packed record at position (moved past it). False, with position
// unchanged and nothing appended, when the record cannot be packed: Call_Type
// or Ring outside 0..3 (they have two bits each), a Code outside 0..16777215
// (24 bits) or no room left in the buffer.
bool SetContacts_Compression(PackedContactStream& stream, int32_t& position,
                             const model::ContactData& record);
// Appends one text of a fixed-width field (cleaned by RTrimAtNull) and its end
// code at (position, bit); both move on. The bits not yet written must be 0.
void PackText7(uint8_t* buffer, int32_t& position, int& bit, const char* field, int width);

// Packs every record in use (Valid > 0) of the table into the stream, from
// position 0, and sets the stream length. Each record carries its row number
// (index + 1) as its ID, which a record's ID always equals: readers place the
// records by it. Returns the number of records left out because they could
// not be packed.
int32_t PackContactTable(std::span<const model::ContactData> table, PackedContactStream& stream);
// The file-image set's Contacts, or RX_Contacts, into ContactStream(). A record
// that cannot be packed is left out after the box "SetContacts_Compression_Error";
// returns the number left out.
int32_t PackContacts();
int32_t PackRxContacts();

// Decodes one text at (position, bit) of bytes[0, size) into a fixed-width
// field: the codes, then a 0 and blanks when shorter than the width; a longer
// text is cut. False when a byte at or past size would be read.
bool UnpackText7(const uint8_t* bytes, int64_t size, int32_t& position, int& bit, char* field,
                 int width);
// Decodes one record at position of bytes[0, size) into record (every field
// it does not carry 0, Valid 1, MyFriend 0). False when a byte at or past size
// would be read.
bool DecodePackedRecord(const uint8_t* bytes, int64_t size, int32_t& position,
                        model::ContactData& record);
// The same over the stream buffer (bounded by its capacity).
model::ContactData UnpackContactRecord(const PackedContactStream& stream, int32_t& position);
// The same over the payload, bounded by its size.
bool DecodeContactRecord(const FileData& payload, int32_t& position, model::ContactData& record);
bool FileGetText7(const FileData& payload, int32_t& position, int& bit, char* field, int width);

// A stream loaded from a legacy data file: decodes at most n records from the
// start of the stream into rows 0 to n - 1 of the table, in stream order,
// stepping the progress display once per record when one is given. When the
// stream ends before n records, the rows from the one whose decoding reached
// the end up to n - 1 are marked not in use and the box "Open file RX_Contact
// Error!" is shown. Returns the number of rows that hold a record.
int32_t UnpackContactTable(const PackedContactStream& stream, int32_t n,
                           std::span<model::ContactData> table,
                           model::ProgressCounter* progress = nullptr);
// The same into the file-image set's Contacts (n at most 10000) or RX_Contacts
// (n at most 160000), from ContactStream().
int32_t UnpackContacts(int32_t n);
int32_t UnpackRxContacts(int32_t n);

// A stream inside a payload: `length` bytes (the stored length) starting at
// the payload's cursor. Each record goes to row ID - 1 of the table; decoding
// stops at the stream's last byte, and a record that runs past it is dropped.
// The cursor then moves by length. False (the payload marked failed) when a
// record's ID lies outside the table or a byte past the payload is needed.
bool ReadPayloadContactStream(FileData& payload, int32_t length,
                              std::span<model::ContactData> table);

}  // namespace datafile
