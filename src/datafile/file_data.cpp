/*
 * Encodes and decodes a binary payload held in one byte array, with a cursor that puts and gets
 * share. Puts obtain space through Room and then advance the cursor themselves, while numeric gets
 * go through Take, which checks the bounds and advances it. The first failure is kept with its
 * text and stays until BeginWrite, Rewind or ReadFrom clears it; meanwhile puts store nothing and
 * gets return zero or empty values. A caller can therefore run a whole sequence and check for
 * failure once at the end. Two free functions convert between raw text and blank-padded
 * fixed-width fields.
 */
#include "datafile/file_data.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/codec.h"
#include "platform/notifier.h"
#include "platform/numbers.h"

namespace datafile {

namespace {

constexpr int64_t kMaxLong = std::numeric_limits<int32_t>::max();

// The largest value n bytes hold (n = 1 to 4), capped at the 32-bit maximum.
int64_t MaxOfWidth(int n) {
  // The 4-byte limit is the signed maximum, so what FilePutLong accepts is also what FileGetLong
  // can return.
  if (n >= 4) return kMaxLong;
  return (int64_t{1} << (8 * n)) - 1;
}

}  // namespace

// Scale factor for k decimal places: k = 2 gives 100. Both k = 0 and a k out of range give 0, but
// only the latter shows a box.
double GetValid_Ddl(int k) {
  static constexpr double kScale[] = {0.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  if (k >= 0 && k <= 9) return kScale[k];
  platform::MsgBox(QStringLiteral("GetValid_Ddl Error!"));
  return 0.0;
}

// Blanks go first, then the text is cut at its first zero byte. "AB", a zero and five blanks trims
// to 3 bytes and ends as 2; blanks in front of the zero count as text.
qsizetype FieldTextLength(const char* field, qsizetype width) {
  qsizetype end = width;
  while (end > 0 && field[end - 1] == ' ') --end;
  const void* zero = std::memchr(field, 0, static_cast<size_t>(end));
  return zero ? static_cast<const char*>(zero) - field : end;
}

void AssignFieldText(char* field, qsizetype width, const char* bytes, qsizetype length) {
  // Whole characters only: a double-byte character that would be cut is dropped.
  const qsizetype n = platform::AnsiFitLength(bytes, length, width);
  std::memcpy(field, bytes, static_cast<size_t>(n));
  // The zero marks where the text ends, so FieldTextLength can tell its own trailing blanks from
  // the padding. Text that fills the field has no zero.
  if (n < width) {
    field[n] = '\0';
    std::memset(field + n + 1, ' ', static_cast<size_t>(width - n - 1));
  }
}

FileData::FileData(QByteArray payload) : bytes_(std::move(payload)) {}

void FileData::BeginWrite(qsizetype reserve) {
  // Emptied but kept: a payload built again reuses its room.
  bytes_.resize(0);
  bytes_.reserve(reserve);
  cursor_ = 0;
  failed_ = false;
  error_.clear();
}

void FileData::EndWrite() {
  // Drops bytes beyond the cursor, such as the tail of a longer payload after the cursor was moved
  // back.
  if (cursor_ >= 0 && cursor_ < bytes_.size()) bytes_.truncate(cursor_);
}

void FileData::Rewind() {
  cursor_ = 0;
  failed_ = false;
  error_.clear();
}

bool FileData::ReadFrom(QIODevice& device, int32_t n) {
  Rewind();
  // Emptied first, so that growing copies nothing of the last payload.
  bytes_.resize(0);
  if (n < 0) return false;
  bytes_.resize(n);
  if (device.read(bytes_.data(), n) == n) return true;
  // A short read leaves the payload empty rather than partly filled. The failure state is not set,
  // so the caller must look at the result.
  bytes_.resize(0);
  return false;
}

void FileData::Fail(const QString& why) {
  // Later failures are usually consequences of the first, so its text is kept.
  if (failed_) return;
  failed_ = true;
  error_ = why;
}

void FileData::AddErrorContext(const QString& where) {
  // Puts the new context in front, so calls made from the inside outward yield "outer: inner:
  // reason".
  if (failed_) error_ = where + QStringLiteral(": ") + error_;
}

// Returns the place for n bytes at the cursor without moving it. The pointer holds only until the
// next call, because growing may reallocate the array.
uint8_t* FileData::Room(int32_t n) {
  if (failed_) return nullptr;
  if (cursor_ < 0 || n < 0) {
    Fail(QStringLiteral("write at a negative position"));
    return nullptr;
  }
  // Widened before adding, so that the sum cannot overflow 32 bits ahead of the size check.
  const qsizetype end = qsizetype{cursor_} + n;
  if (end > std::numeric_limits<int32_t>::max()) {
    Fail(QStringLiteral("payload too large"));
    return nullptr;
  }
  // Every put writes all the bytes it makes room for.
  if (end > bytes_.size()) bytes_.resize(end);
  return reinterpret_cast<uint8_t*>(bytes_.data()) + cursor_;
}

const uint8_t* FileData::Take(int32_t n, const char* what) {
  if (failed_) return nullptr;
  if (cursor_ < 0 || n < 0 || qsizetype{cursor_} + n > bytes_.size()) {
    Fail(QStringLiteral("%1: read past the end at %2").arg(QLatin1String(what)).arg(cursor_));
    return nullptr;
  }
  const uint8_t* at = Data() + cursor_;
  cursor_ += n;
  return at;
}

void FileData::FilePutByte(uint8_t b) {
  if (uint8_t* at = Room(1)) {
    *at = b;
    ++cursor_;
  }
}

void FileData::FilePutInteger(int32_t value, int n) {
  // Values down to -255 pass, but the sign is lost: -1 is stored as FF 00 and reads back as 255.
  if (n == 2 && (value < -255 || value > std::numeric_limits<int16_t>::max())) {
    Fail(QStringLiteral("FilePutInteger: %1 does not fit the 2-byte form").arg(value));
    return;
  }
  if (n < 1) {
    Fail(QStringLiteral("FilePutInteger: width %1").arg(n));
    return;
  }
  uint8_t* at = Room(n);
  if (!at) return;
  at[0] = static_cast<uint8_t>(value & 0xFF);
  for (int i = 1; i < n; ++i) at[i] = 0;
  // The high byte: the value divided by 256 toward zero (0 for -255..-1).
  if (n == 2) at[1] = static_cast<uint8_t>(value / 256);
  cursor_ += n;
}

void FileData::FilePutLong(int64_t value, int n) {
  if (failed_) return;
  if (n < 1 || n > 4) {
    Fail(QStringLiteral("FilePutLong: width %1").arg(n));
    return;
  }
  if (value < 0 || value > MaxOfWidth(n)) {
    Fail(QStringLiteral("FilePutLong: %1 does not fit %2 bytes").arg(value).arg(n));
    return;
  }
  uint8_t* at = Room(n);
  if (!at) return;
  auto u = static_cast<uint32_t>(value);
  // Lowest byte first: 300 in two bytes becomes 2C 01.
  for (int i = 0; i < n; ++i, u >>= 8) at[i] = static_cast<uint8_t>(u & 0xFF);
  cursor_ += n;
}

void FileData::FilePutDecimal(double value, int k, int n) {
  if (failed_) return;
  const double scaled = value * GetValid_Ddl(k);
  if (!std::isfinite(scaled)) {
    Fail(QStringLiteral("FilePutDecimal: %1 is not a number").arg(value));
    return;
  }
  // Rounding absorbs binary fractions: 0.29 at k = 2 scales to just under 29, and truncation would
  // store 28.
  const int64_t integer = platform::RoundHalfEven(scaled);
  if (integer < 0 || integer > MaxOfWidth(n)) {
    Fail(QStringLiteral("FilePutDecimal: %1 does not fit %2 bytes at scale %3")
             .arg(value, 0, 'g', 12)
             .arg(n)
             .arg(k));
    return;
  }
  FilePutLong(integer, n);
}

// With n > 0 the text takes exactly n bytes, cut or zero-filled. Otherwise it takes at most m,
// with a closing zero only if it is shorter. "ABC" takes 5 bytes for n = 5, 4 for m = 5, and 3
// without a zero for m = 3.
void FileData::PutTextBytes(const char* bytes, qsizetype length, int n, int m) {
  qsizetype count;
  if (n > 0) {
    count = n;
  } else if (m > 0) {
    count = length >= m ? m : length + 1;
  } else {
    platform::MsgBox(QStringLiteral("File_Set_Byte_Data_Str Error"));
    count = length + 1;
  }
  uint8_t* at = Room(static_cast<int32_t>(count));
  if (!at) return;
  const qsizetype copied = std::min(count, length);
  std::memcpy(at, bytes, static_cast<size_t>(copied));
  std::memset(at + copied, 0, static_cast<size_t>(count - copied));
  cursor_ += static_cast<int32_t>(count);
}

void FileData::File_Set_Byte_Data_Str(QStringView text, int n, int m) {
  // RTrimAtNull: trailing blanks off, then cut before the first 0 character.
  qsizetype end = text.size();
  while (end > 0 && text[end - 1] == u' ') --end;
  const qsizetype zero = text.left(end).indexOf(QChar(0));
  // Converted before measuring, since n and m count encoded bytes, not characters.
  const QByteArray bytes = platform::ToAnsi(text.left(zero < 0 ? end : zero));
  PutTextBytes(bytes.constData(), bytes.size(), n, m);
}

void FileData::PutFieldText(const char* field, qsizetype width, int n, int m) {
  PutTextBytes(field, FieldTextLength(field, width), n, m);
}

void FileData::FilePutBytes(const uint8_t* data, int32_t n) {
  // An empty block is a no-op, not a failure.
  if (n <= 0) return;
  if (uint8_t* at = Room(n)) {
    std::memcpy(at, data, static_cast<size_t>(n));
    cursor_ += n;
  }
}

uint8_t FileData::FileGetByte() {
  const uint8_t* at = Take(1, "FileGetByte");
  return at ? *at : 0;
}

int16_t FileData::FileGetInteger(int n) {
  if (n != 2) {
    // Widths other than 2 carry the value in the first byte; the rest are skipped.
    const uint8_t* at = Take(n < 1 ? 1 : n, "FileGetInteger");
    return at ? at[0] : 0;
  }
  const uint8_t* at = Take(2, "FileGetInteger");
  if (!at) return 0;
  // Keeps the result within 0 to 32767. Take has already moved the cursor, hence the 2 subtracted
  // in the message.
  if (at[1] >= 0x80) {
    Fail(QStringLiteral("FileGetInteger: high byte %1 at %2").arg(at[1]).arg(cursor_ - 2));
    return 0;
  }
  return static_cast<int16_t>(at[1] * 256 + at[0]);
}

int32_t FileData::FileGetLong(int n) {
  if (n < 1 || n > 4) {
    Fail(QStringLiteral("FileGetLong: width %1").arg(n));
    return 0;
  }
  const uint8_t* at = Take(n, "FileGetLong");
  if (!at) return 0;
  uint32_t u = 0;
  for (int i = n - 1; i >= 0; --i) u = (u << 8) | at[i];
  // Only a 4-byte value can exceed this limit.
  if (u > static_cast<uint32_t>(kMaxLong)) {
    Fail(QStringLiteral("FileGetLong: %1 does not fit a 32-bit number").arg(u));
    return 0;
  }
  return static_cast<int32_t>(u);
}

double FileData::FileGetDecimal(int k, int n) {
  const double scale = GetValid_Ddl(k);
  const int32_t integer = FileGetLong(n);
  if (failed_) return 0.0;
  // Covers k = 0 as well as a k out of range, neither of which can be divided by.
  if (scale == 0.0) {
    Fail(QStringLiteral("FileGetDecimal: scale %1").arg(k));
    return 0.0;
  }
  return integer / scale;
}

QByteArray FileData::GetTextBytes(int n, int m) {
  if (failed_) return {};
  int limit;
  if (n > 0) {
    limit = n;
  } else if (m > 0) {
    limit = m;
  } else {
    platform::MsgBox(QStringLiteral("File_Get_Byte_Data_Str Error"));
    limit = 1;
  }
  const qsizetype available = bytes_.size() - cursor_;
  if (cursor_ < 0 || available <= 0) {
    Fail(QStringLiteral("File_Get_Byte_Data_Str: read past the end at %1").arg(cursor_));
    return {};
  }
  const char* at = bytes_.constData() + cursor_;
  const qsizetype scan = std::min<qsizetype>(limit, available);
  const void* zero = std::memchr(at, 0, static_cast<size_t>(scan));
  const qsizetype length = zero ? static_cast<const char*>(zero) - at : scan;
  // The T form always moves by n; the Z form by the text and its 0, or by m.
  const qsizetype advance = n > 0 ? n : (zero ? length + 1 : limit);
  // With 3 bytes left, n = 5 fails even if a zero was found, while m = 5 succeeds if one was.
  if (advance > available) {
    Fail(QStringLiteral("File_Get_Byte_Data_Str: read past the end at %1").arg(cursor_));
    return {};
  }
  cursor_ += static_cast<int32_t>(advance);
  return QByteArray(at, length);
}

QString FileData::File_Get_Byte_Data_Str(int n, int m) {
  return platform::FromAnsi(GetTextBytes(n, m));
}

void FileData::GetFieldText(char* field, qsizetype width, int n, int m) {
  const QByteArray bytes = GetTextBytes(n, m);
  // A failed read leaves the field's former content in place.
  if (failed_) return;
  AssignFieldText(field, width, bytes.constData(), bytes.size());
}

}  // namespace datafile
