#include "link/ui/picture_decode.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QImageReader>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "model/lang_text.h"
#include "platform/notifier.h"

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

uint32_t Little(const QByteArray& b, int at, int width) {
  uint32_t v = 0;
  for (int k = width - 1; k >= 0; --k) v = v << 8 | static_cast<uint8_t>(b[at + k]);
  return v;
}

// Pixels per byte that no file of a compressed form exceeds: a run of 255
// pixels in two bytes (the BMP's run-length forms), a block of 8 x 8 pixels
// in one bit (JPEG), and for any other form the deflate stream's 1032 bytes
// out per byte in at one bit per pixel.
constexpr int64_t kRunPixelsPerByte = 255 / 2 + 1;
constexpr int64_t kJpegPixelsPerByte = 64 * 8;
constexpr int64_t kDensestPixelsPerByte = 1032 * 8;

// The BMP's own header: its pixel rows are counted from the header's offset,
// each row padded to four bytes; the run-length forms hold at most a run per
// two bytes. False when the header is too short to tell.
bool BmpClaimsMore(const QByteArray& head, int64_t fileSize, bool& claimsMore) {
  if (head.size() < 26 || !head.startsWith("BM")) return false;
  const int64_t offset = Little(head, 10, 4);
  const uint32_t headerSize = Little(head, 14, 4);
  int64_t width = 0, height = 0, bits = 0, compression = 0;
  if (headerSize == 12) {
    width = Little(head, 18, 2);
    height = Little(head, 20, 2);
    bits = Little(head, 24, 2);
  } else {
    if (head.size() < 34) return false;
    width = static_cast<int32_t>(Little(head, 18, 4));
    height = static_cast<int32_t>(Little(head, 22, 4));
    bits = Little(head, 28, 2);
    compression = Little(head, 30, 4);
  }
  if (width <= 0 || height == 0 || bits == 0) return false;
  height = std::abs(height);
  const int64_t pixelBytes = fileSize - offset;
  if (compression == 1 || compression == 2) {
    claimsMore = width * height > std::max<int64_t>(pixelBytes, 0) * kRunPixelsPerByte;
  } else if (compression == 0 || compression == 3 || compression == 6) {
    const int64_t rowBits = width * bits;
    const int64_t row = (rowBits + 31) / 32 * 4;
    claimsMore = pixelBytes < row * (height - 1) + (rowBits + 7) / 8;
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool ClaimsMorePixelsThanHeld(QImageReader& reader) {
  QIODevice* device = reader.device();
  // A file the reader was given by name is opened when it first reads.
  if (!device || (!device->isOpen() && !device->open(QIODevice::ReadOnly))) return false;
  const int64_t fileSize = device->size();
  bool claimsMore = false;
  if (BmpClaimsMore(device->peek(64), fileSize, claimsMore)) return claimsMore;
  const QSize size = PictureSize(reader);
  if (!size.isValid() || size.isEmpty()) return false;
  const int64_t pixels = int64_t{size.width()} * size.height();
  const QByteArray format = reader.format().toLower();
  const int64_t perByte =
      format == "jpeg" || format == "jpg" ? kJpegPixelsPerByte : kDensestPixelsPerByte;
  return pixels > fileSize * perByte;
}

bool DecodePictureBytes(const QByteArray& bytes, std::vector<uint8_t>& storage, PixelRows& out) {
  QBuffer buffer;
  buffer.setData(bytes);
  if (!buffer.open(QIODevice::ReadOnly)) return false;
  QImageReader reader(&buffer);
  if (ClaimsMorePixelsThanHeld(reader)) return false;
  return FromImage(ReadPicture(reader), storage, out);
}

bool DecodePictureFile(const QString& fileName, std::vector<uint8_t>& storage, PixelRows& out) {
  QImageReader reader(fileName);
  if (ClaimsMorePixelsThanHeld(reader)) {
    platform::MsgBox(model::LangText(98232).arg(QDir::toNativeSeparators(fileName)));
    return false;
  }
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
