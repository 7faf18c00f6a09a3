#include "link/ui/picture_decode.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QImageReader>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>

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
// picture's size and format filled with 0 first: a file that ends early
// leaves the rows it does not hold as the reader found them, which are then
// black on every read rather than whatever the memory held, and the pixels a
// run-length picture's runs do not reach take its colour table's first entry,
// the background. A size beyond the reader's allocation limit is left to the
// reader to refuse.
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

// Pixels per byte that no file of a compressed form other than the BMP's
// run-length forms exceeds: a block of 8 x 8 pixels in one bit (JPEG), and
// for any other form the deflate stream's 1032 bytes out per byte in at one
// bit per pixel. A run-length BMP may end its picture in two bytes and is
// judged by walking its stream instead.
constexpr int64_t kJpegPixelsPerByte = 64 * 8;
constexpr int64_t kDensestPixelsPerByte = 1032 * 8;
// Bytes per pixel of the widest picture the reader decodes a file into.
constexpr int64_t kWindowBytesPerPixel = 4;

// Whether the window can take a picture of this many pixels: the picture
// decoded at four bytes a pixel must fit the image reader's allocation limit
// (none when the limit is 0), whatever form the file has.
bool TooLargeForTheWindow(int64_t pixels) {
  const int64_t limit = int64_t{QImageReader::allocationLimit()} * 1024 * 1024;
  return limit > 0 && pixels > limit / kWindowBytesPerPixel;
}

// The bytes of a file from a position on, read a block at a time; the file's
// position is put back when it is done with.
class FileBytes {
 public:
  FileBytes(QIODevice& device, int64_t from)
      : device_(device), back_(device.pos()), ok_(device.seek(from)) {}
  ~FileBytes() { device_.seek(back_); }
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;

  bool Next(uint8_t& b) {
    if (at_ == block_.size() && !Fill()) return false;
    b = static_cast<uint8_t>(block_[at_++]);
    return true;
  }
  // Steps over `n` bytes; false when the file ends before them.
  bool Skip(int64_t n) {
    while (n > 0) {
      if (at_ == block_.size() && !Fill()) return false;
      const int64_t step = std::min<int64_t>(n, block_.size() - at_);
      at_ += step;
      n -= step;
    }
    return true;
  }

 private:
  bool Fill() {
    if (!ok_) return false;
    block_ = device_.read(64 * 1024);
    at_ = 0;
    return !block_.isEmpty();
  }
  QIODevice& device_;
  const qint64 back_;
  const bool ok_;
  QByteArray block_;
  qsizetype at_ = 0;
};

// Whether a run-length stream (8 or 4 bits a pixel) draws its picture of
// `width` x `rows` pixels: each run and each absolute run stays within its
// row, the absolute pixels and their padding to a 16-bit word are in the
// file, an end of line or a delta keeps to the picture's rows, and the stream
// ends with the end-of-picture escape. Pixels no run reaches (after an end of
// line, a delta or the end of the picture) are the background.
bool RunLengthStreamDraws(FileBytes& in, int64_t width, int64_t rows, bool fourBits) {
  int64_t x = 0, y = 0;
  uint8_t count = 0, code = 0;
  while (in.Next(count) && in.Next(code)) {
    if (count > 0) {  // `count` pixels of one value (two alternating in 4 bits)
      if (y >= rows || x + count > width) return false;
      x += count;
      continue;
    }
    if (code == 1) return true;  // end of picture
    if (y >= rows) return false;
    if (code == 0) {  // end of line
      x = 0;
      ++y;
    } else if (code == 2) {  // delta: right and up (down when top down)
      uint8_t dx = 0, dy = 0;
      if (!in.Next(dx) || !in.Next(dy) || x + dx > width || y + dy >= rows) return false;
      x += dx;
      y += dy;
    } else {  // `code` pixels given one by one, padded to a 16-bit word
      const int64_t bytes = fourBits ? (code + 1) / 2 : code;
      if (x + code > width || !in.Skip(bytes + bytes % 2)) return false;
      x += code;
    }
  }
  return false;  // the file ends before the end of the picture
}

// The BMP's own header, judged before the reader decodes anything; none for
// a file that is no BMP or whose header is left to the reader to refuse (no
// width or height, a run-length form at another bit count or with a header
// the reader does not take, another form).
// Each value is bounded before any product is taken: the width and height
// are the header's 16 or 32 bits, the bits per pixel one of the counts the
// form has (a header with another count is refused as claiming what the file
// cannot hold), and the rows are compared with the file by division.
// Uncompressed rows are padded to four bytes and the last row needs its
// pixels only; a run-length picture may hold any number of pixels in few
// bytes, so its size is judged first and then its stream, which must draw
// the picture: a stream that breaks off or leaves the picture claims more
// than the file holds.
std::optional<PictureCheck> CheckBmpHeader(QIODevice& device, int64_t fileSize) {
  const QByteArray head = device.peek(64);
  if (head.size() < 26 || !head.startsWith("BM")) return std::nullopt;
  const int64_t offset = Little(head, 10, 4);
  const int64_t headerSize = Little(head, 14, 4);
  int64_t width = 0, height = 0, bits = 0, compression = 0;
  if (headerSize == 12) {
    width = Little(head, 18, 2);
    height = Little(head, 20, 2);
    bits = Little(head, 24, 2);
  } else {
    if (head.size() < 34) return std::nullopt;
    width = static_cast<int32_t>(Little(head, 18, 4));
    height = static_cast<int32_t>(Little(head, 22, 4));
    bits = Little(head, 28, 2);
    compression = Little(head, 30, 4);
  }
  if (width <= 0 || height == 0) return std::nullopt;
  const int64_t rows = std::abs(height);
  constexpr int64_t kBits[] = {1, 4, 8, 16, 24, 32};
  if (std::find(std::begin(kBits), std::end(kBits), bits) == std::end(kBits))
    return PictureCheck::kClaimsMore;
  const int64_t pixelBytes = fileSize - offset;
  if (compression == 0 || compression == 3 || compression == 6) {
    const int64_t rowBits = width * bits;  // below 2^37
    const int64_t lastRow = (rowBits + 7) / 8;
    const int64_t row = (rowBits + 31) / 32 * 4;
    if (pixelBytes < lastRow || rows - 1 > (pixelBytes - lastRow) / row)
      return PictureCheck::kClaimsMore;
    return TooLargeForTheWindow(width * rows) ? PictureCheck::kTooLarge : PictureCheck::kDecode;
  }
  const bool fourBits = compression == 2;
  if ((compression != 1 && compression != 2) || bits != (fourBits ? 4 : 8)) return std::nullopt;
  if (TooLargeForTheWindow(width * rows)) return PictureCheck::kTooLarge;
  // The reader takes info headers of 40, 64, 108 and 124 bytes and pictures
  // of one plane; it refuses others itself.
  constexpr int64_t kHeaderSizes[] = {40, 64, 108, 124};
  if (std::find(std::begin(kHeaderSizes), std::end(kHeaderSizes), headerSize) ==
          std::end(kHeaderSizes) ||
      Little(head, 26, 2) != 1)
    return std::nullopt;
  // The colour table (as many entries as the header names, all the bit
  // count gives when it names none, at most 256) lies between the header and
  // the stream.
  if (head.size() < 54) return PictureCheck::kClaimsMore;
  const int64_t named = Little(head, 46, 4);
  const int64_t colours = named == 0 ? int64_t{1} << bits : named;
  if (colours > 256 || offset < 14 + headerSize + colours * 4) return PictureCheck::kClaimsMore;
  if (device.isSequential()) return PictureCheck::kDecode;
  FileBytes stream(device, offset);
  return RunLengthStreamDraws(stream, width, rows, fourBits) ? PictureCheck::kDecode
                                                             : PictureCheck::kClaimsMore;
}

}  // namespace

PictureCheck CheckPictureHeader(QImageReader& reader) {
  QIODevice* device = reader.device();
  // A file the reader was given by name is opened when it first reads.
  if (!device || (!device->isOpen() && !device->open(QIODevice::ReadOnly)))
    return PictureCheck::kDecode;
  const int64_t fileSize = device->size();
  if (const std::optional<PictureCheck> bmp = CheckBmpHeader(*device, fileSize)) return *bmp;
  const QSize size = PictureSize(reader);
  if (!size.isValid() || size.isEmpty()) return PictureCheck::kDecode;
  const int64_t pixels = int64_t{size.width()} * size.height();
  const QByteArray format = reader.format().toLower();
  const int64_t perByte =
      format == "jpeg" || format == "jpg" ? kJpegPixelsPerByte : kDensestPixelsPerByte;
  if (pixels > fileSize * perByte) return PictureCheck::kClaimsMore;
  return TooLargeForTheWindow(pixels) ? PictureCheck::kTooLarge : PictureCheck::kDecode;
}

bool DecodePictureBytes(const QByteArray& bytes, std::vector<uint8_t>& storage, PixelRows& out) {
  QBuffer buffer;
  buffer.setData(bytes);
  if (!buffer.open(QIODevice::ReadOnly)) return false;
  QImageReader reader(&buffer);
  if (CheckPictureHeader(reader) != PictureCheck::kDecode) return false;
  return FromImage(ReadPicture(reader), storage, out);
}

bool DecodePictureFile(const QString& fileName, std::vector<uint8_t>& storage, PixelRows& out) {
  QImageReader reader(fileName);
  switch (CheckPictureHeader(reader)) {
    case PictureCheck::kClaimsMore:
      platform::MsgBox(model::LangText(98232).arg(QDir::toNativeSeparators(fileName)));
      return false;
    case PictureCheck::kTooLarge:
      return false;
    case PictureCheck::kDecode:
      break;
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
