#include "link/ui/picture_decode.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <cstring>
#include <limits>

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

// The picture's size from its header. A picture stored top down (a BMP)
// gives its height as a negative number.
QSize PictureSize(QImageReader& reader) {
  QSize size = reader.size();
  if (size.height() < 0 && size.height() > std::numeric_limits<int>::min())
    size.setHeight(-size.height());
  return size;
}

// The picture as the reader gives it. It reads into an image of the
// picture's size and format filled with black first: a file that ends early
// leaves the rows it does not hold as the reader found them, which are then
// black on every read rather than whatever the memory held. A size beyond the
// reader's allocation limit is left to the reader to refuse.
QImage ReadPicture(QImageReader& reader) {
  QImage image;
  const QSize size = PictureSize(reader);
  const QImage::Format format = reader.imageFormat();
  if (size.isValid() && !size.isEmpty() && format != QImage::Format_Invalid) {
    const qint64 bytes = qint64{size.width()} * size.height() *
                         ((QImage::toPixelFormat(format).bitsPerPixel() + 7) / 8);
    const qint64 limit = qint64{QImageReader::allocationLimit()} * 1024 * 1024;
    if (limit <= 0 || bytes <= limit) {
      image = QImage(size, format);
      if (!image.isNull()) image.fill(0);
    }
  }
  if (!reader.read(&image)) return QImage();
  return image;
}

}  // namespace

bool DecodePictureBytes(const QByteArray& bytes, std::vector<uint8_t>& storage, PixelRows& out) {
  QBuffer buffer;
  buffer.setData(bytes);
  if (!buffer.open(QIODevice::ReadOnly)) return false;
  QImageReader reader(&buffer);
  return FromImage(ReadPicture(reader), storage, out);
}

bool DecodePictureFile(const QString& fileName, std::vector<uint8_t>& storage, PixelRows& out) {
  QImageReader reader(fileName);
  return FromImage(ReadPicture(reader), storage, out);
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
