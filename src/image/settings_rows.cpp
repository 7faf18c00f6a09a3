/*
 * Carries out the row tables: a row's record key and offset lead to a field, its put rule turns
 * the value into image bytes and its get rule turns them back. PutRows asks RowFits before it
 * writes a row, except for the flags that share a byte, which it tests by their sum. RowKeeps and
 * FitRow let a caller test or repair a record without touching the image. The text helpers convert
 * between blank-padded record fields and byte areas of the image. Rows or areas finished before a
 * failure are not undone.
 */
#include "image/settings_rows.h"

#include <QVarLengthArray>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "image/comm_data.h"
#include "image/field_codec.h"
#include "model/conversions.h"
#include "model/field_bytes.h"
#include "platform/codec.h"
#include "platform/numbers.h"

namespace image {

namespace {

// The row must carry a field and its record must have a base. A ZeroRow has the key Rec::Count,
// which lies one past the end of the bases, so the engine has to leave such rows out before it
// gets here.
uint8_t* FieldPointer(const RecordBases& bases, const Field& field) {
  return bases[static_cast<size_t>(field.rec)] + field.at;
}

// Gives every stored type as one wide integer, so that the rules need no case per type. Floating
// values are rounded half to even: 2.5 gives 2 and 3.5 gives 4.
int64_t LoadInt(const RecordBases& bases, const Field& field) {
  const uint8_t* p = FieldPointer(bases, field);
  switch (field.type) {
    case FieldType::U8:
      return *p;
    case FieldType::I16:
      return model::LoadAs<int16_t>(p);
    case FieldType::I32:
      return model::LoadAs<int32_t>(p);
    case FieldType::F32:
      return platform::RoundHalfEven(model::LoadAs<float>(p));
    case FieldType::F64:
      return platform::RoundHalfEven(model::LoadAs<double>(p));
  }
  // Reached only with a type outside the enumeration.
  return 0;
}

// Integer fields go through LoadInt, so a frequency rule can also write from a field of whole MHz.
double LoadReal(const RecordBases& bases, const Field& field) {
  const uint8_t* p = FieldPointer(bases, field);
  if (field.type == FieldType::F32) return model::LoadAs<float>(p);
  if (field.type == FieldType::F64) return model::LoadAs<double>(p);
  return static_cast<double>(LoadInt(bases, field));
}

// Integer values read from the image always fit the fields they go to.
void StoreInt(const RecordBases& bases, const Field& field, int64_t value) {
  uint8_t* p = FieldPointer(bases, field);
  switch (field.type) {
    case FieldType::U8:
      *p = static_cast<uint8_t>(value);
      break;
    case FieldType::I16:
      model::StoreAs(p, static_cast<int16_t>(value));
      break;
    case FieldType::I32:
      model::StoreAs(p, static_cast<int32_t>(value));
      break;
    case FieldType::F32:
      model::StoreAs(p, static_cast<float>(value));
      break;
    case FieldType::F64:
      model::StoreAs(p, static_cast<double>(value));
      break;
  }
}

// Meant for F32 and F64 fields only: any other type would get the eight bytes of a double, written
// over its neighbours.
void StoreReal(const RecordBases& bases, const Field& field, double value) {
  uint8_t* p = FieldPointer(bases, field);
  if (field.type == FieldType::F32)
    model::StoreAs(p, static_cast<float>(value));
  else
    model::StoreAs(p, value);
}

// The byte rule: an 8-bit field is copied; wider fields must hold 0..255.
bool FitsByte(const Field& field, int64_t value) {
  return field.type == FieldType::U8 || (value >= 0 && value <= 255);
}

double GetFreq(int32_t address) {
  // The limit on the highest byte makes erased bytes (all 0xFF) read as 0. The largest number let
  // through is 0x03FFFFFF, which is 671.08863 MHz.
  if (ImageByte(address + 3) > 3) return 0.0;
  return ReadLE32(address) / 100000.0;
}

// The decimal text of the value, padded to 8 digits with leading zeros (a
// longer text keeps its first 8), stored as 4 bytes of hex digit pairs.
bool PutBcd8(int32_t address, int64_t value) {
  // A minus sign has no place among the digit pairs.
  if (value < 0) return false;
  // 12345 becomes "00012345" and then the bytes 00 01 23 45 in hex: each pair is parsed in base 16
  // so that the byte shows the same two digits.
  const QString text = QString::number(value).rightJustified(8, u'0').left(8);
  for (int i = 0; i < 4; ++i)
    CommData()[address + i] = static_cast<uint8_t>(text.mid(2 * i, 2).toUInt(nullptr, 16));
  return true;
}

// The 8 hex digits of the 4 bytes as a decimal number: 1 when they are not a
// number; false when the number does not fit 32 bits.
bool GetBcd8(int32_t address, int32_t& value) {
  QString text;
  for (int i = 0; i < 4; ++i) text += model::HexPadLong(ImageByte(address + i), 2);
  // Hex digits are joined first and read as decimal after, so the bytes 00 01 23 45 give 12345.
  const auto number = platform::ParseNumber(text);
  if (!number) {
    value = 1;
    return true;
  }
  // Eight decimal digits reach at most 99999999, so plain digits never fail here. The test comes
  // before the cast, which has no defined result for a value outside 32 bits.
  if (!std::isfinite(*number) || *number > std::numeric_limits<int32_t>::max()) return false;
  value = static_cast<int32_t>(platform::RoundHalfEven(*number));
  return true;
}

// Index bytes read back as byte + 1 up to this byte, else 0 (none).
constexpr int kIndexReadLimit = 249;

// The bits a Sum row has: up to the next Sum row of its byte, or to the byte's end.
int SumBits(std::span<const Row> rows, size_t i) {
  // The search goes forward only, so the rows of a byte must stand in rising bit order. For shifts
  // 0, 1, 3 and 4 the widths are 1, 2, 1 and 4 bits.
  for (size_t k = i + 1; k < rows.size(); ++k)
    if (rows[k].put == Put::Sum && rows[k].offset == rows[i].offset)
      return rows[k].arg - rows[i].arg;
  return 8 - rows[i].arg;
}

// 433.5 MHz gives 43350000. Infinity and NaN are turned away before the rounding, as they have no
// integer value; the upper limit is 21474.83647 MHz.
std::optional<int64_t> FreqUnits(double mhz) {
  if (!std::isfinite(mhz)) return std::nullopt;
  const int64_t units = platform::RoundHalfEven(mhz * 100000.0);
  if (units < 0 || units > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return units;
}

}  // namespace

bool RowFits(std::span<const Row> rows, size_t i, const RecordBases& bases) {
  const Row& row = rows[i];
  // The rules settled here either have an answer for every value or need the unrounded one.
  // Leaving early also keeps LoadInt away from a Zero row, which has no field.
  switch (row.put) {
    case Put::Zero:
    case Put::Mask:
    case Put::Index:
    case Put::Channel:
      return true;
    case Put::Freq:
      return FreqUnits(LoadReal(bases, row.field)).has_value();
    default:
      break;
  }
  const int64_t value = LoadInt(bases, row.field);
  switch (row.put) {
    case Put::Byte:
      return FitsByte(row.field, value);
    case Put::Replace:
      // The test is on the value after replacement, so `other` must itself fit a byte when the
      // field is wider than 8 bits.
      return FitsByte(row.field, value < row.low || value > row.high ? row.other : value);
    case Put::Mod2:
    case Put::Bcd8:
      return value >= 0;
    case Put::Sum:
      // With 2 bits free the values 0 to 3 fit; 4 would reach the flag above.
      return value >= 0 && value < (int64_t{1} << SumBits(rows, i));
    default:
      return true;
  }
}

bool RowKeeps(std::span<const Row> rows, size_t i, const RecordBases& bases) {
  if (!RowFits(rows, i, bases)) return false;
  const Row& row = rows[i];
  // Only the one-bit and mask reads are tested further; for the other read rules the answer is
  // that of RowFits. With a mask of 15 a field of 15 is kept and 16 is not. The mask is widened
  // before it is inverted, so the high bits of a negative value count as well.
  switch (row.get) {
    case Get::Shift:
      // A flag of a Sum byte: a read gives back its one bit.
      return row.put != Put::Sum || LoadInt(bases, row.field) <= 1;
    case Get::Mask:
      // A read gives back the bits of the mask; the lowest bit of a Mod2 row is
      // what the radio takes.
      return row.put == Put::Mod2 || (LoadInt(bases, row.field) & ~int64_t{row.arg}) == 0;
    default:
      return true;
  }
}

// The row must have a field. Ten significant digits show a frequency such as 433.12345 in full.
QString RowValueText(const Row& row, const RecordBases& bases) {
  if (row.field.type == FieldType::F32 || row.field.type == FieldType::F64)
    return QString::number(LoadReal(bases, row.field), 'g', 10);
  return QString::number(LoadInt(bases, row.field));
}

void FitRow(std::span<const Row> rows, size_t i, const RecordBases& to, const RecordBases& from) {
  const Field& field = rows[i].field;
  // The radio takes the lowest bit of a Mod2 row, which an open keeps of any
  // value, and the bits of a Mask row.
  if (rows[i].put == Put::Mod2 || rows[i].put == Put::Mask) {
    // The source record is not used for these rules. A Mod2 field of 3 becomes 1, and so does -1,
    // which PutRows would refuse; a field of 2 under mask 1 becomes 0.
    StoreInt(to, field, LoadInt(to, field) & (rows[i].put == Put::Mod2 ? 1 : rows[i].arg));
    return;
  }
  // Indexed by FieldType, so the sizes must follow the order of that enumeration.
  static constexpr size_t kSizes[] = {1, 2, 4, 4, 8};
  // Copying the raw bytes keeps a floating value exact, which a trip through LoadInt would round.
  std::memcpy(FieldPointer(to, field), FieldPointer(from, field),
              kSizes[static_cast<size_t>(field.type)]);
  // The test has to follow the copy, because RowKeeps looks at the field in `to`.
  if (!RowKeeps(rows, i, to)) StoreInt(to, field, 0);
}

bool PutRows(std::span<const Row> rows, int32_t block, const RecordBases& bases) {
  uint8_t* data = CommData() + block;
  // No row has a negative offset, so the first Sum row starts a new total.
  int16_t sumOffset = -1;
  int64_t sum = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    // A Sum row is tested as part of its byte below.
    if (row.put != Put::Sum && !RowFits(rows, i, bases)) return false;
    const int32_t address = block + row.offset;
    int64_t value = 0;
    // A Zero row has no field to load, and a Freq row is loaded as a real number below, since
    // rounding to whole MHz would lose its fraction.
    if (row.put != Put::Zero && row.put != Put::Freq) value = LoadInt(bases, row.field);
    switch (row.put) {
      case Put::Byte:
        data[row.offset] = static_cast<uint8_t>(value);
        break;
      case Put::Zero:
        data[row.offset] = 0;
        break;
      case Put::Mod2:
        // RowFits has refused negative values, so the remainder is 0 or 1.
        data[row.offset] = static_cast<uint8_t>(value % 2);
        break;
      case Put::Mask:
        data[row.offset] = static_cast<uint8_t>(value & row.arg);
        break;
      case Put::Index:
        // With arg 250 the field 1 is written as 0 and 250 as 249, while 0 and 251 both become
        // 255.
        data[row.offset] = value >= 1 && value <= row.arg ? static_cast<uint8_t>(value - 1) : 255;
        break;
      case Put::Sum:
        // The total starts anew when the offset changes. Two bytes built from Sum rows must
        // therefore not have their rows mixed, though rows of other rules may stand between.
        if (row.offset != sumOffset) sum = 0;
        sumOffset = row.offset;
        sum += value << row.arg;
        // This guards the byte as a whole; whether one value stays within its own bits is for
        // RowFits to tell.
        if (sum < 0 || sum > 255) return false;
        // Stored after each flag, so the byte is complete once its last row has passed.
        data[row.offset] = static_cast<uint8_t>(sum);
        break;
      case Put::Replace:
        if (value < row.low || value > row.high) value = row.other;
        data[row.offset] = static_cast<uint8_t>(value);
        break;
      case Put::Freq:
        // The value is there to take, because RowFits has made the same conversion.
        WriteLE32(address, static_cast<uint32_t>(*FreqUnits(LoadReal(bases, row.field))));
        break;
      case Put::Channel:
        WriteLE16(address,
                  static_cast<uint16_t>(value >= 1 && value <= row.arg ? value - 1 : row.arg));
        break;
      case Put::Bcd8:
        // The result can be dropped, as RowFits has already refused the negative values that would
        // fail.
        PutBcd8(address, value);
        break;
    }
  }
  return true;
}

// Bcd8 is the only rule that can fail. The records then hold the new values of the rows before it
// and the old ones of the rest.
bool GetRows(std::span<const Row> rows, int32_t block, const RecordBases& bases) {
  const uint8_t* data = CommData() + block;
  for (const Row& row : rows) {
    const int32_t address = block + row.offset;
    const uint8_t byte = data[row.offset];
    switch (row.get) {
      case Get::Byte:
        StoreInt(bases, row.field, byte);
        break;
      case Get::None:
        break;
      case Get::Mask:
        StoreInt(bases, row.field, byte & row.arg);
        break;
      case Get::Index:
        StoreInt(bases, row.field, byte <= kIndexReadLimit ? byte + 1 : 0);
        break;
      case Get::Shift:
        // Takes one bit whatever width the flag has on writing: 0x13 with shifts 0, 1, 3 and 4
        // gives 1, 1, 0 and 1.
        StoreInt(bases, row.field, (byte >> row.arg) & 1);
        break;
      case Get::Replace:
        StoreInt(bases, row.field, byte < row.low || byte > row.high ? row.other : byte);
        break;
      case Get::Freq:
        StoreReal(bases, row.field, GetFreq(address));
        break;
      case Get::Channel: {
        const uint16_t word = ReadLE16(address);
        // With arg 4002 the word 0 gives 1 and 4001 gives 4002; from 4002 up, erased words
        // included, the result is 0.
        StoreInt(bases, row.field, word < row.arg ? word + 1 : 0);
        break;
      }
      case Get::Bcd8: {
        int32_t value = 0;
        if (!GetBcd8(address, value)) return false;
        StoreInt(bases, row.field, value);
        break;
      }
    }
  }
  return true;
}

// 88.5 Hz is written as 885, and the highest tone is 6553.5 Hz. Nothing is written when the value
// is refused.
bool PutTenthsHz(int32_t address, double hz) {
  if (!std::isfinite(hz)) return false;
  const int64_t tenths = platform::RoundHalfEven(hz * 10.0);
  if (tenths < 0 || tenths > 65535) return false;
  WriteLE16(address, static_cast<uint16_t>(tenths));
  return true;
}

// The result views the caller's field and holds no copy, so the field must outlive it.
std::span<const char> TrimmedField(std::span<const char> field) {
  const QByteArrayView bytes = FieldBytes(field.data(), static_cast<qsizetype>(field.size()));
  return field.first(static_cast<size_t>(bytes.size()));
}

bool PutSingleByteText(int32_t address, std::span<const char> field, int area, uint8_t pad,
                       bool zeroWhenEmpty) {
  const std::span<const char> bytes = TrimmedField(field);
  // The bytes are collected here and reach the image only when every character has passed, so a
  // refused text leaves its area as it was.
  QVarLengthArray<uint8_t, 64> out(area);
  bool ascii = true;
  for (char c : bytes) ascii = ascii && static_cast<uint8_t>(c) < 0x80;
  // Characters, not bytes: each one written must be a single ANSI byte. A
  // double-byte character cut short by the end of the text is none; the
  // blanks before it end the text as well, so that the text the radio gets
  // back writes the same way.
  QString text;
  if (!ascii) {
    text = platform::FromAnsi(bytes.data(), static_cast<qsizetype>(bytes.size()));
    while (text.endsWith(u' ')) text.chop(1);
  }
  // Both counts equal the bytes to write, since a character that needs two is refused below.
  const qsizetype length = ascii ? static_cast<qsizetype>(bytes.size()) : text.size();
  if (length == 0 && zeroWhenEmpty) {
    std::memset(out.data(), 0, static_cast<size_t>(area));
  } else {
    // The loop ends with the area, so characters beyond it are neither written nor tested.
    for (int i = 0; i < area; ++i) {
      if (i >= length) {
        out[i] = pad;
      } else if (ascii) {
        out[i] = static_cast<uint8_t>(bytes[static_cast<size_t>(i)]);
      } else {
        const QStringView one = QStringView(text).mid(i, 1);
        if (!platform::IsSingleByteText(one)) return false;
        out[i] = static_cast<uint8_t>(platform::ToAnsi(one).at(0));
      }
    }
  }
  std::memcpy(CommData() + address, out.data(), static_cast<size_t>(area));
  return true;
}

// A longer text is cut without an end mark of its own; "AB" in a field of 4 becomes "AB" and two
// blanks. The two spans must not overlap.
void StoreField(std::span<char> field, std::span<const char> bytes) {
  const size_t n = std::min(field.size(), bytes.size());
  std::memcpy(field.data(), bytes.data(), n);
  std::memset(field.data() + n, ' ', field.size() - n);
}

void GetImageText(std::span<char> field, int32_t address, int maxBytes, EndMark mark) {
  QVarLengthArray<char, 64> bytes;
  const uint8_t* data = CommData() + address;
  bool ended = false;
  for (int i = 0; i < maxBytes; ++i) {
    // Both the zero byte and the erased byte end a text, so an erased area reads as empty.
    if (data[i] == 0x00 || data[i] == 0xFF) {
      ended = true;
      break;
    }
    bytes.append(static_cast<char>(data[i]));
  }
  // A text that fills all of maxBytes has met no end, so WhenEnded adds no mark to it, while
  // Always does.
  if (mark == EndMark::Always || (mark == EndMark::WhenEnded && ended)) bytes.append('\0');
  StoreField(field, std::span<const char>(bytes.constData(), static_cast<size_t>(bytes.size())));
}

QString ReaderFailureText(const QString& name, const QString& position,
                          std::initializer_list<DumpArea> areas) {
  QString text = name + QStringLiteral("_Error:") + position + QStringLiteral("---");
  for (const DumpArea& area : areas) {
    // Only the heading uses the other address; the dump below still takes its bytes from the
    // area's own.
    const int32_t shown = area.shownAddress < 0 ? area.address : area.shownAddress;
    text += QStringLiteral("\r\n") + HexAddress(shown) + QStringLiteral("\r\n") +
            DumpCommDataHex(area.address, area.length);
  }
  return text;
}

}  // namespace image
