#pragma once

// The payload of a data file and its cursor. Every field of the payload is
// written with one of the put primitives and read back with the matching get
// primitive; writer and reader agree on the sequence of fields alone (no tags,
// no per-field lengths). Field forms:
//   B      one byte; written from any integer (negative -> 0, else modulo 256)
//   I2     16-bit little-endian; -255..-1 are written as value + 256, high byte 0
//   Ln     unsigned n-byte little-endian integer (n = 1 to 4)
//   D(n,k) value x 10^k rounded half to even, as Ln
//   T(n)   exactly n bytes of ANSI text, cut or padded with 0 bytes
//   Z(m)   ANSI text ended by a 0 byte, at most m bytes in all
//   raw    bytes copied as they are
//
// One object is one build or one decode. The first failing primitive records
// its error; from then on every primitive does nothing and every get returns
// 0, so a caller checks Failed() where it suits it instead of after each field.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringView>
#include <cstddef>
#include <cstdint>

namespace datafile {

// The B conversion of any integer: a negative value gives 0, any other value
// modulo 256.
constexpr uint8_t ToFileByte(int64_t value) {
  return value < 0 ? uint8_t{0} : static_cast<uint8_t>(value % 256);
}

// The decimal scale 10^k for k = 1 to 9. k = 0 gives 0; any other k gives 0
// after the box "GetValid_Ddl Error!".
double GetValid_Ddl(int k);

class FileData {
 public:
  // An empty payload, ready to be written.
  FileData() = default;
  // A payload to read, cursor at 0.
  explicit FileData(QByteArray payload);

  // Starts a build: the buffer emptied (with room for `reserve` bytes), the
  // cursor and the error cleared.
  void BeginWrite(qsizetype reserve);
  // Ends a build: the buffer is cut to the cursor.
  void EndWrite();
  // Starts a decode: cursor and error cleared, the bytes kept.
  void Rewind();
  // Reads exactly n bytes from the device's position as the payload to
  // decode, cursor at 0. The buffer keeps its room from one payload to the
  // next, so a file read again fills memory already in use. False, with an
  // empty payload, when the device gives fewer bytes.
  bool ReadFrom(QIODevice& device, int32_t n);

  const QByteArray& Bytes() const { return bytes_; }
  int32_t Size() const { return static_cast<int32_t>(bytes_.size()); }
  int32_t Cursor() const { return cursor_; }
  void SetCursor(int32_t position) { cursor_ = position; }
  // Pointer to the payload bytes (for the stream decoder's bounds-checked reads).
  const uint8_t* Data() const { return reinterpret_cast<const uint8_t*>(bytes_.constData()); }

  bool Failed() const { return failed_; }
  // What failed, e.g. "FileGetByte: read past the end at 120".
  const QString& Error() const { return error_; }
  // Records a failure (the first one is kept); later primitives do nothing.
  void Fail(const QString& why);
  // Adds where the failure happened ("Channel entry 12") in front of the error.
  void AddErrorContext(const QString& where);

  // --- put primitives (the writer) ---
  // One byte; cursor + 1.
  void FilePutByte(uint8_t b);
  // n = 2: the I2 form of a value from -255 to 32767 (anything else fails).
  // Any other n: the low byte, cursor + n (the bytes skipped are 0).
  void FilePutInteger(int32_t value, int n);
  // Ln of a value from 0 to the largest n-byte value (anything else fails: the
  // reader would read a different value).
  void FilePutLong(int64_t value, int n);
  // D(n,k): value x 10^k, rounded half to even, as Ln; a result that is
  // negative, above 2,147,483,647 or too wide for n bytes fails.
  void FilePutDecimal(double value, int k, int n);
  // T(n) when n > 0, else Z(m) when m > 0, of the text cleaned by RTrimAtNull
  // and converted to ANSI. With neither, the text and a 0 byte after the box
  // "File_Set_Byte_Data_Str Error".
  void File_Set_Byte_Data_Str(QStringView text, int n, int m);
  // The same for a fixed-width record field holding ANSI bytes.
  template <size_t N>
  void File_Set_Byte_Data_Str(const char (&field)[N], int n, int m) {
    PutFieldText(field, static_cast<qsizetype>(N), n, m);
  }
  void PutFieldText(const char* field, qsizetype width, int n, int m);
  // Copies n bytes (raw); cursor + n.
  void FilePutBytes(const uint8_t* data, int32_t n);

  // --- get primitives (the readers) ---
  // The byte at the cursor; cursor + 1.
  uint8_t FileGetByte();
  // n = 2: I2 (a high byte of 128 or more fails). Any other n: one unsigned
  // byte, cursor + n.
  int16_t FileGetInteger(int n);
  // Ln; a 4-byte value above 2,147,483,647 fails.
  int32_t FileGetLong(int n);
  // D(n,k): the Ln integer divided by 10^k.
  double FileGetDecimal(int k, int n);
  // T(n) when n > 0, else Z(m) when m > 0: the ANSI bytes up to the first 0
  // byte or the limit, without the 0. T(n) moves the cursor by n; Z(m) by the
  // bytes taken and the 0, or by m when no 0 came. With neither, the limit is 1
  // (after the box "File_Get_Byte_Data_Str Error").
  QByteArray GetTextBytes(int n, int m);
  // The same text decoded from ANSI.
  QString File_Get_Byte_Data_Str(int n, int m);
  // The same text stored into a fixed-width record field as a fixed-width
  // assignment stores it: the text, one 0 byte, then blanks, cut to the width
  // (a double-byte character that does not fit whole is dropped).
  template <size_t N>
  void File_Get_Byte_Data_Str(char (&field)[N], int n, int m) {
    GetFieldText(field, static_cast<qsizetype>(N), n, m);
  }
  void GetFieldText(char* field, qsizetype width, int n, int m);

 private:
  // Room for n more bytes at the cursor (grows the buffer while writing).
  uint8_t* Room(int32_t n);
  // The n bytes at the cursor, or nullptr (and a failure) past the end.
  const uint8_t* Take(int32_t n, const char* what);
  void PutTextBytes(const char* bytes, qsizetype length, int n, int m);

  QByteArray bytes_;
  int32_t cursor_ = 0;
  bool failed_ = false;
  QString error_;
};

// Stores ANSI text bytes into a fixed-width record field the way a
// fixed-width assignment of (text + one 0 character) does: the bytes, a 0,
// then blanks, cut to the width without splitting a double-byte character.
void AssignFieldText(char* field, qsizetype width, const char* bytes, qsizetype length);

// The length of a fixed-width field's text as RTrimAtNull cleans it: trailing
// blanks removed, then cut before the first 0 byte.
qsizetype FieldTextLength(const char* field, qsizetype width);

}  // namespace datafile
