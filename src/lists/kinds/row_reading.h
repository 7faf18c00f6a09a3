#pragma once

// The row being read, as a kind's cell reader sees it: what the kind tells
// the reading of the row it stores. The reading keeps it for the closing
// message, which names a row left out by the cell that left it out. The
// reader of list files implements it; the kinds call back through it.

#include <cstdint>

namespace lists {

class RowReading {
 public:
  // The cell being stored leaves its row out of use: it is the row's key (an
  // ID, a code, a frequency) and gives no value the list takes.
  virtual void LeavesRowOut() = 0;
  // The row being stored stays out of use because its key cell (the cell being
  // stored, or the cell of column `keyColumn`) is empty or missing: the row is
  // named by that cell when it gives any other value.
  virtual void KeyLeftOut() = 0;
  virtual void KeyLeftOut(int16_t keyColumn) = 0;
  // Whether the file's header is of the kind's newer layout (RX group lists
  // with a column per member), whose column ids are the newer ones.
  virtual bool NewerLayout() const = 0;

 protected:
  RowReading() = default;
  ~RowReading() = default;
  RowReading(const RowReading&) = default;
  RowReading& operator=(const RowReading&) = default;
};

}  // namespace lists
