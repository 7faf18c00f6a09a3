#include "datafile/packed_contacts.h"

#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cstring>

#include "datafile/file_data.h"
#include "datafile/range_corrections.h"
#include "model/data_set.h"
#include "model/progress.h"
#include "platform/codec.h"
#include "platform/notifier.h"

namespace datafile {

namespace {

// Text bytes cleared after each head: the widest six texts take 82 bytes.
constexpr int32_t kClearedTextBytes = kPackedRecordSpan - 6;
constexpr uint32_t kIdModulo = 1048576;  // 20 bits

// Appends one 7-bit code at (p, b): the bits above b in byte p are 0, so
// adding the code's low bits is the same as or-ing them in.
inline void PutCode(uint8_t* buffer, int32_t& p, int& b, unsigned c) {
  buffer[p] = static_cast<uint8_t>(buffer[p] | ((c << b) & 0xFF));
  if (b + 7 > 8) buffer[p + 1] = static_cast<uint8_t>(c >> (8 - b));
  p += (b + 7) / 8;
  b = (b + 7) % 8;
}

// Texts move eight codes at a time: eight 7-bit codes are 56 bits, which a
// 64-bit word holds at any bit offset within a byte.
constexpr uint64_t kOnes = 0x0101010101010101u;
constexpr uint64_t kHighBits = 0x8080808080808080u;

// Eight codes of 56 bits (lowest first) into the eight bytes of a word.
inline uint64_t SpreadCodes(uint64_t x) {
  x &= 0x00FFFFFFFFFFFFFFu;
  x = (x & 0x000000000FFFFFFFu) | ((x & 0x00FFFFFFF0000000u) << 4);
  x = (x & 0x00003FFF00003FFFu) | ((x & 0x0FFFC0000FFFC000u) << 2);
  return (x & 0x007F007F007F007Fu) | ((x & 0x3F803F803F803F80u) << 1);
}

// The reverse: eight bytes below 128 into eight codes of 56 bits.
inline uint64_t GatherCodes(uint64_t x) {
  x = (x & 0x007F007F007F007Fu) | ((x & 0x7F007F007F007F00u) >> 1);
  x = (x & 0x00003FFF00003FFFu) | ((x & 0x3FFF00003FFF0000u) >> 2);
  return (x & 0x000000000FFFFFFFu) | ((x & 0x0FFFFFFF00000000u) >> 4);
}

// The place (0 to 7) of the first 0 byte of a word whose bytes are all below
// 128, or 8 when it has none. A borrow can mark bytes after the first 0 byte
// too, never one before it.
inline int FirstZeroByte(uint64_t x) {
  const uint64_t zeros = (x - kOnes) & ~x & kHighBits;
  return zeros == 0 ? 8 : std::countr_zero(zeros) / 8;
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
  ForEachPackedText(record, fit);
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
  qsizetype i = 0;
  while (i < length) {
    // Eight characters that are all codes 1 to 126 go in at once. The word
    // written reaches at most the byte where the end code goes, and bits of
    // that are still 0.
    if (length - i >= 8) {
      const uint64_t chars = qFromLittleEndian<quint64>(field + i);
      if ((chars & kHighBits) == 0 && FirstZeroByte(chars) == 8 &&
          FirstZeroByte(chars ^ (kOnes * 0x7F)) == 8) {
        const uint64_t word = qFromLittleEndian<quint64>(buffer + position);
        qToLittleEndian<quint64>(word | (GatherCodes(chars) << bit), buffer + position);
        position += 7;
        i += 8;
        continue;
      }
    }
    const auto code = static_cast<unsigned char>(field[i]);
    if (code >= 1 && code <= 126) {
      PutCode(buffer, position, bit, code);
    } else {
      // Anything else is one character written as "?": a double-byte
      // character takes both of its bytes.
      i += platform::AnsiCharSize(field, length, i) - 1;
      PutCode(buffer, position, bit, '?');
    }
    ++i;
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
  ForEachPackedText(record,
                    [&](const char* text, int width) { PackText7(buffer, p, bit, text, width); });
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
  // Bit offsets from the start of bytes; a code needs its 7 bits before the end.
  int64_t at = int64_t{position} * 8 + bit;
  const int64_t end = size * 8;
  int length = 0;
  for (;;) {
    if (at < 0 || end - at < 7) {
      position = static_cast<int32_t>(at >> 3);
      bit = static_cast<int>(at & 7);
      return false;
    }
    // Up to eight codes from one little-endian word; near the end the word
    // is put together from the bytes that are there.
    const int64_t byte = at >> 3;
    uint64_t word = 0;
    if (byte + 8 <= size) {
      word = qFromLittleEndian<quint64>(bytes + byte);
    } else {
      for (int64_t k = 0; byte + k < size; ++k) word |= uint64_t{bytes[byte + k]} << (8 * k);
    }
    const int whole = static_cast<int>(std::min<int64_t>(8, (end - at) / 7));
    const uint64_t spread = SpreadCodes(word >> (at & 7));
    const int zero = std::min(FirstZeroByte(spread), whole);
    uint8_t codes[8];
    qToLittleEndian<quint64>(spread, codes);
    if (length < width)
      std::memcpy(field + length, codes, static_cast<size_t>(std::min(zero, width - length)));
    length += zero;
    at += 7 * int64_t{zero};
    if (zero < whole) {
      at += 7;  // the end code
      break;
    }
  }
  position = static_cast<int32_t>(at >> 3);
  bit = static_cast<int>(at & 7);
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
  // A text that would read past the stream's end makes the record unreadable.
  bool whole = true;
  ForEachPackedText(record, [&](char* text, int width) {
    whole = whole && UnpackText7(bytes, size, p, bit, text, width);
  });
  if (!whole) return false;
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
