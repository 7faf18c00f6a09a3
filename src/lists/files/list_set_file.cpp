/*
 * Converts between a list-set file and a table of kind and file name pairs. Reading loads the
 * whole file, settles its encoding, then pulls items in sequence from one stream, so the count has
 * to come before the pairs. Writing builds the complete text in memory and hands it over in one
 * call.
 */
#include "lists/files/list_set_file.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <limits>
#include <optional>

#include "lists/csv/csv_cells.h"
#include "lists/csv/item_stream.h"
#include "lists/csv/safe_file_writer.h"
#include "platform/codec.h"
#include "platform/numbers.h"

namespace lists {

namespace {

// A 16-bit whole number item, rounded halves to even as the platform's input does.
std::optional<int16_t> ReadInt16(ItemStream& items) {
  QByteArrayView item;
  if (!items.Next(item)) return std::nullopt;
  const std::optional<double> value = CellNumber(item);
  if (!value) return std::nullopt;
  const int64_t rounded = platform::RoundHalfEven(*value);
  // Checked in 64 bits before the cast: 32767.4 rounds to 32767 and passes, 32767.5 rounds to
  // 32768 and gives no value.
  if (rounded < std::numeric_limits<int16_t>::min() ||
      rounded > std::numeric_limits<int16_t>::max())
    return std::nullopt;
  return static_cast<int16_t>(rounded);
}

}  // namespace

ListSetRead ReadListSetFile(const QString& path, ListSetTable& table, bool* readAsUtf8) {
  table.clear();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return ListSetRead::Failed;
  QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError) return ListSetRead::Failed;
  // File names of a UTF-8 file are taken as they are written.
  const bool utf8 = TakeUtf8ListText(data);
  // Not set when opening or reading failed above; a later failure still reports the encoding.
  if (readAsUtf8) *readAsUtf8 = utf8;
  ItemStream items(data, 0, ItemStream::LineFeed::EndsItem);
  const std::optional<int16_t> count = ReadInt16(items);
  if (!count) return ListSetRead::Failed;
  if (*count < 1) return ListSetRead::Empty;
  // The count can claim up to 32767 entries, so at most 64 are reserved; push_back grows the table
  // beyond that.
  table.reserve(std::min<size_t>(static_cast<size_t>(*count), 64));
  for (int16_t i = 0; i < *count; ++i) {
    const std::optional<int16_t> kind = ReadInt16(items);
    QByteArrayView name;
    if (!kind || !items.Next(name)) {
      // Drops the pairs already read, so a failure leaves no partial table.
      table.clear();
      return ListSetRead::Failed;
    }
    table.push_back({*kind, utf8 ? QString::fromUtf8(name) : CellText(name)});
  }
  return ListSetRead::Ok;
}

bool WriteListSetFile(const QString& path, const ListSetTable& table) {
  SafeFileWriter writer;
  return WriteListSetFile(path, table, writer);
}

bool WriteListSetFile(const QString& path, const ListSetTable& table, SafeFileWriter& writer) {
  QByteArray out = QByteArray::number(static_cast<qlonglong>(table.size())) + "\r\n";
  for (const ListSetEntry& entry : table)
    out += QByteArray::number(entry.kind) + ",\"" + platform::ToAnsi(entry.fileName) + "\"\r\n";
  return WriteFileWhole(path, out, writer);
}

}  // namespace lists
