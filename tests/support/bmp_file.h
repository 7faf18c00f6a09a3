#pragma once

// BMP files built byte by byte for the picture readers' tests and seeds: the
// 14-byte file header, a 40-byte info header, the colour table and the pixel
// bytes, each header field as the test gives it, however wrong.

#include <QByteArray>
#include <QColor>
#include <cstdint>
#include <vector>

namespace testsupport {

// Writes the low `width` bytes of `v` at `at`, least significant first.
inline void PutLittle(QByteArray& b, int at, uint32_t v, int width) {
  for (int k = 0; k < width; ++k) b[at + k] = static_cast<char>(v >> (8 * k));
}

// A BMP file with a 40-byte info header: the file header, the info header
// (the colour table's entries named), the colour table (blue, green, red and
// a spare byte each), then `pixels` from the offset the file header names.
inline QByteArray InfoHeaderBmp(int32_t width, int32_t height, uint16_t bits, uint32_t compression,
                                const std::vector<QRgb>& colours, const QByteArray& pixels) {
  QByteArray file(54, '\0');
  file[0] = 'B';
  file[1] = 'M';
  for (const QRgb c : colours) {
    const char entry[] = {static_cast<char>(qBlue(c)), static_cast<char>(qGreen(c)),
                          static_cast<char>(qRed(c)), 0};
    file += QByteArray(entry, 4);
  }
  PutLittle(file, 10, static_cast<uint32_t>(file.size()), 4);
  PutLittle(file, 14, 40, 4);
  PutLittle(file, 18, static_cast<uint32_t>(width), 4);
  PutLittle(file, 22, static_cast<uint32_t>(height), 4);
  PutLittle(file, 26, 1, 2);
  PutLittle(file, 28, bits, 2);
  PutLittle(file, 30, compression, 4);
  PutLittle(file, 34, static_cast<uint32_t>(pixels.size()), 4);
  PutLittle(file, 46, static_cast<uint32_t>(colours.size()), 4);
  file += pixels;
  PutLittle(file, 2, static_cast<uint32_t>(file.size()), 4);
  return file;
}

}  // namespace testsupport
