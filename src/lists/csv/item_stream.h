#pragma once

#include <QByteArrayView>

namespace lists {

// Items of a file in the form a sequential "write" produces and "input" reads:
// items are separated by commas, and CR or CR LF also ends one; blanks before
// an item are skipped; an item that begins with a double quote runs to the next
// double quote, may hold commas and line ends and loses its quotes (text after
// the closing quote up to the separator is dropped); an unquoted item loses its
// trailing blanks. Whether a lone LF ends an item or is a character of it is
// the reader's choice. Items are views into the data.
class ItemStream {
 public:
  enum class LineFeed { InItem, EndsItem };

  ItemStream(QByteArrayView data, qsizetype start, LineFeed lineFeed)
      : data_(data), pos_(start), lfEndsItem_(lineFeed == LineFeed::EndsItem) {}

  bool AtEnd() const { return pos_ >= data_.size(); }
  qsizetype Position() const { return pos_; }
  // Reads the next item; false when the data has ended (a read past its end).
  bool Next(QByteArrayView& item);

 private:
  bool IsSeparator(char c) const { return c == ',' || c == '\r' || (c == '\n' && lfEndsItem_); }
  void SkipSeparator();

  QByteArrayView data_;
  qsizetype pos_;
  bool lfEndsItem_;
};

}  // namespace lists
