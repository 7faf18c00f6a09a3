#pragma once

// The rows of the files an import run read, kept so that its end can compare
// every cell as the file gave it with what the export of its row writes. Of
// each kind, the last file whose header was accepted, in the order the files
// were read. A CSV row is kept as its line, a view into the file's bytes; a
// row that no CSV line gave (a downloaded contact list) as a line made of its
// cells the way the writer writes them.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <vector>

namespace lists {

// One entry of the column map: file column `position` holds column id
// `columnId` of the kind (-1 ignored, 0 the row-number column).
struct CsvColumnEntry {
  int16_t position;
  int16_t columnId;
};

struct GivenLine {
  int32_t row = 0;
  qsizetype start = 0;
  qsizetype size = 0;
  // The file column of the cell that the reading found leaves the row out
  // (a key that is empty or gives no value, a cell that cannot be read); -1
  // for none.
  int16_t leftOutAt = -1;
  bool made = false;  // in `made` rather than in the file's bytes
  // The reading of the file stopped at this line's row, which its stop line
  // names: no other line names the row.
  bool stopped = false;
};

struct GivenFile {
  int kind = -1;
  QString path;
  QByteArray bytes;
  QByteArray made;
  std::vector<GivenLine> lines;  // in file order
  std::vector<CsvColumnEntry> columnMap;
  std::vector<QByteArray> headerCells;
  bool newerLayout = false;

  QByteArrayView Line(const GivenLine& line) const {
    return QByteArrayView(line.made ? made : bytes).sliced(line.start, line.size);
  }
};

}  // namespace lists
