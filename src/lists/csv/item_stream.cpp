/*
 * Walks the data one item at a time, each call leaving the position past the item's separator,
 * ready for the next.
 */
#include "lists/csv/item_stream.h"

namespace lists {

bool ItemStream::Next(QByteArrayView& item) {
  const qsizetype size = data_.size();
  if (pos_ >= size) return false;
  while (pos_ < size && (data_[pos_] == ' ' || data_[pos_] == '\t')) ++pos_;
  if (pos_ < size && data_[pos_] == '"') {
    const qsizetype start = pos_ + 1;
    const qsizetype close = data_.indexOf('"', start);
    // An unclosed quote takes the rest of the data as its item.
    const qsizetype end = close < 0 ? size : close;
    item = data_.sliced(start, end - start);
    pos_ = close < 0 ? size : close + 1;
    while (pos_ < size && !IsSeparator(data_[pos_])) ++pos_;
  } else {
    const qsizetype start = pos_;
    while (pos_ < size && !IsSeparator(data_[pos_])) ++pos_;
    qsizetype end = pos_;
    while (end > start && (data_[end - 1] == ' ' || data_[end - 1] == '\t')) --end;
    item = data_.sliced(start, end - start);
  }
  // After the a of "a," this reaches the end, so no empty last item follows; "a,,b" does give an
  // empty middle one.
  SkipSeparator();
  return true;
}

void ItemStream::SkipSeparator() {
  if (pos_ >= data_.size()) return;
  const bool cr = data_[pos_] == '\r';
  ++pos_;
  if (cr && pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
}

}  // namespace lists
