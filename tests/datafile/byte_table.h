#pragma once

// Files written byte by byte in a test, from the file format's own tables and
// not through the program's writers: numbers little-endian, texts as their
// bytes.

#include <QByteArray>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace datafiletest {

class ByteTable {
 public:
  // One byte (B).
  ByteTable& B(int v) {
    bytes.append(static_cast<char>(v & 0xFF));
    return *this;
  }
  // n bytes of the same value.
  ByteTable& Fill(int n, int v = 0) {
    bytes.append(QByteArray(n, static_cast<char>(v)));
    return *this;
  }
  // An unsigned n-byte number (Ln), also the 16- and 32-bit integers of a
  // record (two's complement).
  ByteTable& L(int64_t v, int n) {
    for (int i = 0; i < n; ++i) B(static_cast<int>((v >> (8 * i)) & 0xFF));
    return *this;
  }
  ByteTable& I2(int v) { return L(v, 2); }
  // D(n,k): the value times 10^k as Ln.
  ByteTable& D(double v, int k, int n) { return L(std::llround(v * std::pow(10.0, k)), n); }
  // Z(m): the text and a 0 byte; a text of m bytes or more is its first m
  // bytes alone.
  ByteTable& Z(const char* text, int m = 255) {
    const QByteArray t(text);
    if (t.size() >= m) return Append(t.left(m));
    bytes.append(t);
    return B(0);
  }
  // T(n), or a record's text field of n bytes: the text padded with 0 bytes.
  ByteTable& T(const char* text, int n) {
    QByteArray t(text);
    t.resize(n, '\0');
    bytes.append(t);
    return *this;
  }
  // A record's 64-bit float.
  ByteTable& F64(double v) {
    char raw[8];
    std::memcpy(raw, &v, 8);
    bytes.append(raw, 8);
    return *this;
  }
  ByteTable& Append(const QByteArray& more) {
    bytes.append(more);
    return *this;
  }

  QByteArray bytes;
};

}  // namespace datafiletest
