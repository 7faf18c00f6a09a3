#include "datafile/packed_contacts.h"

#include <cstring>

#include "datafile/file_data.h"
#include "datafile/range_corrections.h"
#include "model/data_set.h"
#include "model/progress.h"
#include "platform/notifier.h"

namespace datafile {

namespace {

// Text bytes cleared after each head: the widest six texts take 82 bytes.
constexpr int32_t kClearedTextBytes = kPackedRecordSpan - 6;
constexpr uint32_t kIdModulo = 1048576;  // 20 bits

// A GBK double-byte character: a lead byte 0x81-0xFE and a trail byte
// 0x40-0xFE other than 0x7F.
bool IsDoubleByte(const char* text, qsizetype i, qsizetype length) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x81 || lead == 0xFF || i + 1 >= length) return false;
  const auto trail = static_cast<unsigned char>(text[i + 1]);
  return trail >= 0x40 && trail <= 0xFE && trail != 0x7F;
}

// Appends one 7-bit code at (p, b): the bits above b in byte p are 0, so
// adding the code's low bits is the same as or-ing them in.
inline void PutCode(uint8_t* buffer, int32_t& p, int& b, unsigned c) {
  buffer[p] = static_cast<uint8_t>(buffer[p] | ((c << b) & 0xFF));
  if (b + 7 > 8) buffer[p + 1] = static_cast<uint8_t>(c >> (8 - b));
  p += (b + 7) / 8;
  b = (b + 7) % 8;
}

// Reads one 7-bit code at (p, b) of bytes[0, size); false past size.
inline bool GetCode(const uint8_t* bytes, int64_t size, int32_t& p, int& b, unsigned& c) {
  if (p < 0 || p >= size) return false;
  if (b + 7 > 8) {
    if (p + 1 >= size) return false;
    c = (bytes[p] >> b) | ((bytes[p + 1] & ((1u << (b - 1)) - 1)) << (8 - b));
  } else {
    c = (bytes[p] >> b) & 0x7Fu;
  }
  p += (b + 7) / 8;
  b = (b + 7) % 8;
  return true;
}

// A decoded text can hold code 127, which the packer cannot write (it writes
// "?" for it): the reader makes it the "?" it would become on the next save,
// and says so once for the file.
void FitUnpackedTexts(model::ContactData& record, size_t tableSize) {
  bool replaced = false;
  auto fit = [&replaced](char* text, size_t width) {
    for (size_t i = 0; i < width && text[i] != 0; ++i) {
      if (text[i] == 0x7F) {
        text[i] = '?';
        replaced = true;
      }
    }
  };
  fit(record.Name, sizeof record.Name);
  fit(record.City, sizeof record.City);
  fit(record.CallSign, sizeof record.CallSign);
  fit(record.Prov, sizeof record.Prov);
  fit(record.Country, sizeof record.Country);
  fit(record.Remarks, sizeof record.Remarks);
  if (replaced)
    Corrections().Note(tableSize == model::kContactCount ? kCorrectedContacts : kCorrectedDmrIds,
                       "text");
}

int32_t PackWithBox(std::span<const model::ContactData> table) {
  const int32_t failed = PackContactTable(table, ContactStream());
  if (failed > 0) platform::MsgBox(QStringLiteral("SetContacts_Compression_Error"));
  return failed;
}

}  // namespace

// Zeroed memory from the system: its pages are only touched as streams fill them.
PackedContactStream::PackedContactStream()
    : bytes_(static_cast<uint8_t*>(std::calloc(kContactStreamCapacity, 1))) {}

PackedContactStream& ContactStream() {
  static PackedContactStream stream;
  return stream;
}

void PackText7(uint8_t* buffer, int32_t& position, int& bit, const char* field, int width) {
  const qsizetype length = FieldTextLength(field, width);
  for (qsizetype i = 0; i < length; ++i) {
    const auto code = static_cast<unsigned char>(field[i]);
    if (code >= 1 && code <= 126) {
      PutCode(buffer, position, bit, code);
    } else {
      // Anything else is one character written as "?": a double-byte
      // character takes both of its bytes.
      if (IsDoubleByte(field, i, length)) ++i;
      PutCode(buffer, position, bit, '?');
    }
  }
  PutCode(buffer, position, bit, 0);
}

namespace {

// One record with the given ID (bits 0 to 19 are kept).
bool PackRecord(PackedContactStream& stream, int32_t& position, const model::ContactData& record,
                int32_t id) {
  if (record.Call_Type < 0 || record.Call_Type > 3 || record.Ring < 0 || record.Ring > 3)
    return false;
  // An ID that 24 bits cannot hold would come back as another ID: the record
  // is left out, so that the save or export fails instead.
  if (record.Code < 0 || record.Code > kMaxDmrId) return false;
  if (position < 0 || position > kContactStreamCapacity - kPackedRecordSpan) return false;
  uint8_t* buffer = stream.Data();
  const auto code = static_cast<uint32_t>(record.Code);
  uint32_t id20 = static_cast<uint32_t>(id);
  if (id20 > kIdModulo - 1) id20 %= kIdModulo;
  buffer[position] = static_cast<uint8_t>(code & 0xFF);
  buffer[position + 1] = static_cast<uint8_t>((code >> 8) & 0xFF);
  buffer[position + 2] = static_cast<uint8_t>((code >> 16) & 0xFF);
  buffer[position + 3] = static_cast<uint8_t>(id20 & 0xFF);
  buffer[position + 4] = static_cast<uint8_t>((id20 >> 8) & 0xFF);
  buffer[position + 5] =
      static_cast<uint8_t>(record.Call_Type * 16 + (id20 >> 16) + record.Ring * 64);
  int32_t p = position + 6;
  int bit = 0;
  std::memset(buffer + p, 0, kClearedTextBytes);
  PackText7(buffer, p, bit, record.Name, sizeof record.Name);
  PackText7(buffer, p, bit, record.City, sizeof record.City);
  PackText7(buffer, p, bit, record.CallSign, sizeof record.CallSign);
  PackText7(buffer, p, bit, record.Prov, sizeof record.Prov);
  PackText7(buffer, p, bit, record.Country, sizeof record.Country);
  PackText7(buffer, p, bit, record.Remarks, sizeof record.Remarks);
  if (bit > 0) ++p;
  position = p;
  return true;
}

}  // namespace

bool SetContacts_Compression(PackedContactStream& stream, int32_t& position,
                             const model::ContactData& record) {
  return PackRecord(stream, position, record, record.ID);
}

int32_t PackContactTable(std::span<const model::ContactData> table, PackedContactStream& stream) {
  int32_t position = 0;
  int32_t failed = 0;
  const auto rows = static_cast<int32_t>(table.size());
  for (int32_t i = 0; i < rows; ++i) {
    // Every record's ID is its row number; the row is what a reader places
    // the record by, so it is what the stream carries.
    if (table[i].Valid > 0 && !PackRecord(stream, position, table[i], i + 1)) ++failed;
  }
  // The trailing byte: 0 after records (the clear reached it) and after an
  // empty table alike, so equal tables always give equal streams.
  stream.Data()[position] = 0;
  stream.SetLength(position + 1);
  return failed;
}

int32_t PackContacts() { return PackWithBox(model::FileImage().Contacts); }
int32_t PackRxContacts() { return PackWithBox(model::FileImage().RX_Contacts); }

bool UnpackText7(const uint8_t* bytes, int64_t size, int32_t& position, int& bit, char* field,
                 int width) {
  int length = 0;
  for (;;) {
    unsigned c = 0;
    if (!GetCode(bytes, size, position, bit, c)) return false;
    if (c == 0) break;
    if (length < width) field[length] = static_cast<char>(c);
    ++length;
  }
  // The text and its 0 character, then blanks, cut to the width.
  if (length < width) {
    field[length] = '\0';
    std::memset(field + length + 1, ' ', static_cast<size_t>(width - length - 1));
  }
  return true;
}

bool DecodePackedRecord(const uint8_t* bytes, int64_t size, int32_t& position,
                        model::ContactData& record) {
  if (position < 0 || position + 6 > size) return false;
  const uint8_t* head = bytes + position;
  record = model::ContactData{};
  record.ID = head[3] + 256 * head[4] + 65536 * (head[5] % 16);
  record.Code = head[0] + 256 * head[1] + 65536 * head[2];
  record.Call_Type = static_cast<int16_t>((head[5] / 16) % 4);
  record.Ring = static_cast<int16_t>(head[5] / 64);
  record.Valid = 1;
  int32_t p = position + 6;
  int bit = 0;
  if (!UnpackText7(bytes, size, p, bit, record.Name, sizeof record.Name) ||
      !UnpackText7(bytes, size, p, bit, record.City, sizeof record.City) ||
      !UnpackText7(bytes, size, p, bit, record.CallSign, sizeof record.CallSign) ||
      !UnpackText7(bytes, size, p, bit, record.Prov, sizeof record.Prov) ||
      !UnpackText7(bytes, size, p, bit, record.Country, sizeof record.Country) ||
      !UnpackText7(bytes, size, p, bit, record.Remarks, sizeof record.Remarks))
    return false;
  if (bit > 0) ++p;
  position = p;
  return true;
}

model::ContactData UnpackContactRecord(const PackedContactStream& stream, int32_t& position) {
  model::ContactData record{};
  if (!DecodePackedRecord(stream.Data(), kContactStreamCapacity, position, record)) {
    // Only a stream filled to the very end of the buffer gets here: the record
    // is cut off, and the position moves past the stream so the caller stops.
    record.Valid = 0;
    position = kContactStreamCapacity;
  }
  return record;
}

bool DecodeContactRecord(const FileData& payload, int32_t& position, model::ContactData& record) {
  return DecodePackedRecord(payload.Data(), payload.Size(), position, record);
}

bool FileGetText7(const FileData& payload, int32_t& position, int& bit, char* field, int width) {
  return UnpackText7(payload.Data(), payload.Size(), position, bit, field, width);
}

int32_t UnpackContactTable(const PackedContactStream& stream, int32_t n,
                           std::span<model::ContactData> table, model::ProgressCounter* progress) {
  if (n > static_cast<int32_t>(table.size())) n = static_cast<int32_t>(table.size());
  int32_t position = 0;
  int32_t i = 0;
  bool endedEarly = false;
  while (i < n) {
    table[i] = UnpackContactRecord(stream, position);
    if (table[i].Valid > 0) FitUnpackedTexts(table[i], table.size());
    if (progress) progress->NextProgressStep();
    if (position >= stream.Length()) {
      endedEarly = true;
      break;
    }
    ++i;
  }
  if (!endedEarly) return n;
  for (int32_t row = i; row < n; ++row) table[row].Valid = 0;
  platform::MsgBox(QStringLiteral("Open file RX_Contact Error!"));
  return i;
}

int32_t UnpackContacts(int32_t n) {
  return UnpackContactTable(ContactStream(), n, model::FileImage().Contacts, &model::Progress());
}

int32_t UnpackRxContacts(int32_t n) {
  return UnpackContactTable(ContactStream(), n, model::FileImage().RX_Contacts, &model::Progress());
}

bool ReadPayloadContactStream(FileData& payload, int32_t length,
                              std::span<model::ContactData> table) {
  if (payload.Failed()) return false;
  const int32_t start = payload.Cursor();
  const int64_t streamEnd = int64_t{start} + length;  // one past the stream's last byte
  // Bytes past the stream never belong to a stored record, so decoding reads
  // at most up to the stream's end; only a stream that claims more bytes than
  // the payload holds can read past the payload.
  const bool streamInside = streamEnd <= payload.Size();
  const int64_t bound = streamInside ? streamEnd : payload.Size();
  const int32_t rows = static_cast<int32_t>(table.size());
  int32_t position = start;
  for (int32_t i = 0; i < rows; ++i) {
    model::ContactData record;
    if (!DecodePackedRecord(payload.Data(), bound, position, record)) {
      if (streamInside) break;  // the record runs past the stream: dropped
      payload.Fail(QStringLiteral("contact stream: read past the end at %1").arg(position));
      return false;
    }
    if (position > streamEnd - 1) break;  // ends in the trailing byte or later: dropped
    if (record.ID < 1 || record.ID > rows) {
      payload.Fail(
          QStringLiteral("contact stream: record ID %1 outside 1 to %2").arg(record.ID).arg(rows));
      return false;
    }
    FitUnpackedTexts(record, table.size());
    table[record.ID - 1] = record;
    if (position == streamEnd - 1) break;
  }
  payload.SetCursor(static_cast<int32_t>(std::min<int64_t>(streamEnd, INT32_MAX)));
  return true;
}

}  // namespace datafile
