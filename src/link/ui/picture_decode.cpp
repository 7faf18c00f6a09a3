#include "link/ui/picture_decode.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <cstring>

namespace radiolink {

namespace {

bool FromImage(QImage image, std::vector<uint8_t>& storage, PixelRows& out) {
  if (image.isNull() || image.width() <= 0 || image.height() <= 0) return false;
  // Three bytes per pixel in the order blue, green, red, whatever the file held.
  image.convertTo(QImage::Format_BGR888);
  if (image.isNull()) return false;
  const int32_t row = image.width() * 3;
  storage.resize(static_cast<size_t>(row) * static_cast<size_t>(image.height()));
  for (int y = 0; y < image.height(); ++y)
    std::memcpy(storage.data() + static_cast<size_t>(y) * row, image.constScanLine(y),
                static_cast<size_t>(row));
  out = {image.width(), image.height(), 3, row, storage};
  return true;
}

}  // namespace

bool DecodePictureBytes(const QByteArray& bytes, std::vector<uint8_t>& storage, PixelRows& out) {
  QBuffer buffer;
  buffer.setData(bytes);
  if (!buffer.open(QIODevice::ReadOnly)) return false;
  QImageReader reader(&buffer);
  return FromImage(reader.read(), storage, out);
}

bool DecodePictureFile(const QString& fileName, std::vector<uint8_t>& storage, PixelRows& out) {
  QImageReader reader(fileName);
  return FromImage(reader.read(), storage, out);
}

QImage PreviewImage(const PicturePreview& preview) {
  QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
  const int32_t bpp = preview.bytesPerPixel;
  if (bpp < 3 || preview.pixels.size() < static_cast<size_t>(kPictureWidth) * kPictureHeight *
                                             static_cast<size_t>(bpp)) {
    image.fill(Qt::white);
    return image;
  }
  for (int y = 0; y < kPictureHeight; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const uint8_t* p = preview.pixels.data() + static_cast<size_t>(y) * kPictureWidth * bpp;
    for (int x = 0; x < kPictureWidth; ++x, p += bpp) line[x] = qRgb(p[2], p[1], p[0]);
  }
  return image;
}

}  // namespace radiolink
