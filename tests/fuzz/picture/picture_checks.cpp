// The boot picture's checks (picture_checks.h).
#include "fuzz/picture/picture_checks.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "link/boot_picture.h"
#include "link/ui/picture_decode.h"

namespace fuzz::picturecheck {

// Judges picture files by their bytes alone and compares what the picture code made of them, pixel
// by pixel. JudgeBmp reads a BMP's header and, for a run-length one, has DrawRuns draw its stream;
// the other forms are measured by ClaimedPicture and PixelsPerByteBound. The decoded rows are then
// held against that drawing or the toolkit's own reading, the preview against an area mean of the
// rows, and the boot picture against the preview. The last checks read the shared rl::Picture(),
// so loading, scaling or drawing must come first. A check that returns text returns it empty when
// it holds, else names the first mismatch.
uint16_t BootPixel(int x, int y) {
  const auto& b = rl::Picture().BootPicture;
  // The pixels lie column by column, two bytes each, high byte first: with 128 rows, pixel (1, 2)
  // starts at byte (128 + 2) * 2 = 260.
  const size_t at = static_cast<size_t>(x * kHeight + y) * 2;
  return static_cast<uint16_t>(b[at] << 8 | b[at + 1]);
}

std::string At(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

bool IsJpeg(const QByteArray& file) { return file.startsWith("\xFF\xD8"); }

bool IsPng(const QByteArray& file) { return file.startsWith("\x89PNG\r\n\x1A\n"); }

// A 40-byte JPEG may thus claim 40 * 512 = 20480 pixels, just 160 x 128; a file of another form
// gets 8256 pixels a byte.
int64_t PixelsPerByteBound(const QByteArray& file) { return IsJpeg(file) ? 64 * 8 : 1032 * 8; }

Claimed ClaimedPicture(const QByteArray& file, bool decode) {
  QBuffer buffer;
  buffer.setData(file);
  QImageReader reader(&buffer);
  const QSize size = reader.size();
  Claimed c;
  // The height is widened before its sign is dropped, as the lowest 32-bit value has no positive
  // twin. A size the reader cannot tell is -1 by -1 and gives -1 pixels, which is beyond no bound.
  c.pixels = int64_t{size.width()} * std::abs(int64_t{size.height()});
  // The pixels are decoded only when asked for and within the window's size, so a huge claim costs
  // no more than reading the header.
  c.decodes = decode && c.pixels > 0 && c.pixels <= kWindowPixels && !reader.read().isNull();
  return c;
}

void LimitDecodedPictures() {
  static const bool limited = [] {
    QImageReader::setAllocationLimit(kAllocationMegabytes);
    return true;
  }();
  (void)limited;
}

bool IsWholePreview(const rl::PicturePreview& preview) {
  const int bpp = preview.bytesPerPixel;
  // The size must match exactly, without padding between rows, because the checks index the pixels
  // by y * kWidth + x and read three colour bytes at each.
  return bpp >= 3 && preview.pixels.size() == static_cast<size_t>(kWidth * kHeight * bpp);
}

bool SameBootPicture(const uint8_t* bytes) {
  // The caller must give at least kPictureBytes bytes; the length is not checked here.
  return std::memcmp(rl::Picture().BootPicture.data(), bytes, kPictureBytes) == 0;
}

bool BootPictureIsAll(uint8_t value) {
  const auto& b = rl::Picture().BootPicture;
  return std::all_of(b.begin(), b.end(), [value](uint8_t v) { return v == value; });
}

namespace {

// The picture read by the image reader into an image of its size and format
// filled with `fill` first, then made opaque; null when it does not read.
QImage ReadOver(const QByteArray& bytes, uint32_t fill) {
  QBuffer buffer;
  buffer.setData(bytes);
  if (!buffer.open(QIODevice::ReadOnly)) return {};
  QImageReader reader(&buffer);
  QImage image;
  // A picture stored top down gives its height as a negative number.
  const QSize size(reader.size().width(), std::abs(int64_t{reader.size().height()}) > INT32_MAX
                                              ? -1
                                              : std::abs(reader.size().height()));
  // The reader draws into an image that already has its size and format, so pixels the file never
  // gives keep the fill. Where the size is invalid the image stays null and the reader makes its
  // own.
  if (size.isValid() && reader.imageFormat() != QImage::Format_Invalid) {
    image = QImage(size, reader.imageFormat());
    if (!image.isNull()) image.fill(fill);
  }
  if (!reader.read(&image)) return {};
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// Reads the picture twice, over two different fills: a pixel equal in both came from the file, one
// that differs was never written and must be black in the rows.
std::string DecodedAsThePicture(const QByteArray& bytes, const rl::PixelRows& rows) {
  const QImage overBlack = ReadOver(bytes, 0);
  const QImage overWhite = ReadOver(bytes, 0xFFFFFFFF);
  if (overBlack.size() != QSize(rows.width, rows.height) || overWhite.size() != overBlack.size())
    return "the decoded picture is not the picture's size";
  const auto steps = [](int n) {
    std::vector<int> at;
    // 17 places from the first to the last, so at most 289 pixels are compared: for n = 160 they
    // are 0, 9, 19 and so on to 159. Small pictures repeat some.
    for (int k = 0; k <= 16; ++k) at.push_back(static_cast<int>(int64_t{n - 1} * k / 16));
    return at;
  };
  for (const int y : steps(rows.height)) {
    for (const int x : steps(rows.width)) {
      const QRgb held = overBlack.pixel(x, y);
      const QRgb c = held == overWhite.pixel(x, y) ? held : qRgb(0, 0, 0);
      const uint8_t* p = rows.bytes.data() + static_cast<size_t>(y) * rows.stride +
                         static_cast<size_t>(x) * rows.bytesPerPixel;
      // Rows hold blue, green, red in this order; a fourth byte, if there is one, is not compared.
      if (p[0] != qBlue(c) || p[1] != qGreen(c) || p[2] != qRed(c))
        return "the decoded pixel " + At(x, y) + " is not the picture's";
    }
  }
  return {};
}

namespace {

// A run-length stream's colour indices, row after row from the top, 0 (the
// background) where no run reaches: rows are drawn from the bottom (from the
// top when `topDown`); two bytes n, v with n > 0 draw n pixels of v (in 4 bits
// v's high and low halves by turns); 0, 0 ends the line; 0, 1 ends the
// picture; 0, 2, dx, dy moves right and on by rows; 0, n with n > 2 gives n
// pixels one by one (in 4 bits high half first), their bytes padded to an
// even count. None when the stream draws outside the picture (a row's end,
// or after the last row), moves outside it, or breaks off before its end.
std::optional<std::vector<uint8_t>> DrawRuns(const QByteArray& file, int64_t at, int64_t width,
                                             int64_t rows, bool topDown, int bits) {
  // The size is bounded by the caller, which turns away pictures beyond kWindowPixels before it
  // draws.
  std::vector<uint8_t> index(static_cast<size_t>(width * rows), 0);
  const auto byte = [&file](int64_t k) {
    return static_cast<uint8_t>(file[static_cast<qsizetype>(k)]);
  };
  int64_t x = 0, row = 0;  // row: counted in the file's order
  const auto put = [&](int64_t column, uint8_t v) {
    const int64_t y = topDown ? row : rows - 1 - row;
    index[static_cast<size_t>(y * width + column)] = v;
  };
  while (at + 2 <= file.size()) {
    const int n = byte(at), v = byte(at + 1);
    at += 2;
    // Tested before the row: a line end after the last row leaves row == rows, and the picture's
    // end may still follow it.
    if (n == 0 && v == 1) return index;
    if (row >= rows) return std::nullopt;
    if (n > 0) {
      if (x + n > width) return std::nullopt;
      // In 4 bits, n = 3 with v = 0x5A draws 5, 10, 5.
      for (int k = 0; k < n; ++k)
        put(x + k, static_cast<uint8_t>(bits == 8 ? v : k % 2 == 0 ? v >> 4 : v & 15));
      x += n;
    } else if (v == 0) {
      x = 0;
      ++row;
    } else if (v == 2) {
      if (at + 2 > file.size()) return std::nullopt;
      x += byte(at);
      row += byte(at + 1);
      at += 2;
      // A move may end at x == width, where a line end can follow but no pixel fits; unlike a line
      // end, it may not go past the last row.
      if (x > width || row >= rows) return std::nullopt;
    } else {
      // In 4 bits, v = 5 takes 3 bytes and one of padding, so the stream moves on by 4.
      const int64_t bytes = bits == 8 ? v : (v + 1) / 2;
      if (x + v > width || at + bytes + bytes % 2 > file.size()) return std::nullopt;
      for (int k = 0; k < v; ++k) {
        const uint8_t b = byte(at + (bits == 8 ? k : k / 2));
        put(x + k, static_cast<uint8_t>(bits == 8 ? b : k % 2 == 0 ? b >> 4 : b & 15));
      }
      x += v;
      at += bytes + bytes % 2;
    }
  }
  // The bytes ran out, or the start lay beyond them, before the 0, 1 that ends the picture.
  return std::nullopt;
}

}  // namespace

BmpRule JudgeBmp(const QByteArray& file) {
  // Reads n bytes, lowest first, without a bounds check: each use relies on the file size tested
  // before it.
  const auto u = [&file](int at, int n) -> int64_t {
    int64_t v = 0;
    for (int k = 0; k < n; ++k) v |= int64_t{static_cast<uint8_t>(file[at + k])} << (8 * k);
    return v;
  };
  BmpRule rule;
  if (file.size() < 26 || file[0] != 'B' || file[1] != 'M') return rule;
  const int64_t infoSize = u(14, 4);
  const bool core = infoSize == 12;
  // 34 bytes reach to the end of the compression field; the short 12-byte header ends at 26 and
  // has no such field.
  if (!core && file.size() < 34) return rule;
  // The short header's sizes are unsigned 16-bit numbers; the others are signed, and a negative
  // height means rows stored top down.
  const int64_t width = core ? u(18, 2) : static_cast<int32_t>(u(18, 4));
  const int64_t height = core ? u(20, 2) : static_cast<int32_t>(u(22, 4));
  const int64_t bits = core ? u(24, 2) : u(28, 2);
  const int64_t compression = core ? 0 : u(30, 4);
  if (width <= 0 || height == 0) return rule;
  const int64_t rows = height < 0 ? -height : height;
  const auto verdict = [&rule](BmpRule::Verdict v) {
    rule.verdict = v;
    return rule;
  };
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
    return verdict(BmpRule::kClaimsMore);
  const int64_t offset = u(10, 4);
  if (compression == 0 || compression == 3 || compression == 6) {
    // Compared by division: the rows' bytes may pass 2^63.
    const int64_t lastRow = (width * bits + 7) / 8;
    // Every row but the last is padded to 4 bytes. Five pixels of 24 bits take 15 bytes, padded
    // 16, so two rows need 31: with 31 held, (31 - 15) / 16 = 1 covers the second row, with 30 it
    // gives 0.
    const int64_t paddedRow = (width * bits + 31) / 32 * 4;
    // Negative when the offset lies past the file's end, which the comparison with lastRow then
    // catches.
    const int64_t held = file.size() - offset;
    if (held < lastRow || rows - 1 > (held - lastRow) / paddedRow)
      return verdict(BmpRule::kClaimsMore);
    rule.width = static_cast<int32_t>(width);
    rule.height = static_cast<int32_t>(rows);
    // Size is judged only after the bytes are counted, so a picture that is both too large and
    // short of pixels counts as claiming more.
    return verdict(width * rows > kWindowPixels ? BmpRule::kTooLarge : BmpRule::kWhole);
  }
  if (!(compression == 1 && bits == 8) && !(compression == 2 && bits == 4)) return rule;
  // Must come before DrawRuns, which allocates a byte for each pixel.
  if (width * rows > kWindowPixels) return verdict(BmpRule::kTooLarge);
  if ((infoSize != 40 && infoSize != 64 && infoSize != 108 && infoSize != 124) || u(26, 2) != 1)
    return rule;
  if (file.size() < 54) return verdict(BmpRule::kClaimsMore);
  // A count of 0 stands for the full table, 16 colours in 4 bits or 256 in 8.
  const int64_t entries = u(46, 4) != 0 ? u(46, 4) : int64_t{1} << bits;
  const int64_t table = 14 + infoSize;
  // The pixels may not start inside the colour table. With a 40-byte header and 16 colours the
  // table runs from 54 to 118. DrawRuns succeeds only if it finds bytes at the offset, so the
  // table reads below stay within the file.
  if (entries > 256 || offset < table + entries * 4) return verdict(BmpRule::kClaimsMore);
  const std::optional<std::vector<uint8_t>> index =
      DrawRuns(file, offset, width, rows, height < 0, static_cast<int>(bits));
  if (!index) return verdict(BmpRule::kClaimsMore);
  rule.width = static_cast<int32_t>(width);
  rule.height = static_cast<int32_t>(rows);
  rule.bgr.reserve(index->size() * 3);
  // Each table entry is 4 bytes, of which the first three are copied: index 2 after a 40-byte
  // header reads bytes 62 to 64. An index beyond the table becomes black.
  for (const uint8_t i : *index)
    for (int k = 0; k < 3; ++k)
      rule.bgr.push_back(
          i < entries ? static_cast<uint8_t>(file[static_cast<qsizetype>(table + i * 4 + k)]) : 0);
  return verdict(BmpRule::kDraws);
}

std::string DecodedAsDrawn(const BmpRule& drawn, const rl::PixelRows& rows) {
  if (rows.width != drawn.width || rows.height != drawn.height || rows.bytesPerPixel != 3)
    return "a run-length picture decoded to another size";
  for (int y = 0; y < rows.height; ++y) {
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(rows.width) * 3;
    // Row by row, since the decoded rows may be padded to their stride while the drawn ones are
    // packed.
    if (std::memcmp(rows.bytes.data() + static_cast<size_t>(y) * rows.stride,
                    drawn.bgr.data() + row, static_cast<size_t>(rows.width) * 3) != 0) {
      int x = 0;
      // Ends within the row, because the comparison above found a difference in it.
      while (std::memcmp(rows.bytes.data() + static_cast<size_t>(y) * rows.stride + x * 3,
                         drawn.bgr.data() + row + static_cast<size_t>(x) * 3, 3) == 0)
        ++x;
      return "the run-length picture's pixel " + At(x, y) + " is not as its stream draws it";
    }
  }
  return {};
}

bool HeldByItsBytes(const rl::PixelRows& rows, const QByteArray& file) {
  return int64_t{rows.width} * rows.height <= int64_t{file.size()} * PixelsPerByteBound(file);
}

// Works out the mean independently at 9 x 9 places spread over the preview, corners included. It
// indexes the preview with the source's bytes per pixel, so both must have the same.
std::string ScaledAsTheAreaMean(const rl::PixelRows& rows) {
  const rl::PicturePreview& preview = rl::Picture().Preview;
  const int bpp = rows.bytesPerPixel;
  const double sx = static_cast<double>(rows.width) / kWidth;
  const double sy = static_cast<double>(rows.height) / kHeight;
  const auto overlap = [](int64_t c, double lo, double hi) {
    // Source pixel c covers c - 0.5 to c + 0.5. At a source width of 320, preview column 10 covers
    // 19 to 21 and takes half of pixel 19, all of 20 and half of 21.
    return std::max(0.0, std::min(c + 0.5, hi) - std::max(c - 0.5, lo));
  };
  for (int gy = 0; gy <= 8; ++gy) {
    for (int gx = 0; gx <= 8; ++gx) {
      const int x = (kWidth - 1) * gx / 8, y = (kHeight - 1) * gy / 8;
      const double x0 = (x - 0.5) * sx, x1 = (x + 0.5) * sx;
      const double y0 = (y - 0.5) * sy, y1 = (y + 0.5) * sy;
      std::vector<double> sum(static_cast<size_t>(bpp), 0.0);
      double area = 0;
      for (int64_t j = std::max<int64_t>(0, static_cast<int64_t>(std::floor(y0)));
           j <= std::min<int64_t>(rows.height - 1, static_cast<int64_t>(std::ceil(y1))); ++j) {
        const double oy = overlap(j, y0, y1);
        if (oy <= 0) continue;
        for (int64_t i = std::max<int64_t>(0, static_cast<int64_t>(std::floor(x0)));
             i <= std::min<int64_t>(rows.width - 1, static_cast<int64_t>(std::ceil(x1))); ++i) {
          const double a = overlap(i, x0, x1) * oy;
          if (a <= 0) continue;
          // Only area inside the source is counted, so at the edges the mean is over what is
          // there, not darkened by what lies outside.
          area += a;
          const uint8_t* p = rows.bytes.data() + j * rows.stride + i * bpp;
          for (int k = 0; k < bpp; ++k) sum[static_cast<size_t>(k)] += p[k] * a;
        }
      }
      // Used when the preview pixel covers no source at all: with a source one pixel wide, column
      // 159 starts at about 0.99, past that pixel's end at 0.5, and the clamp picks pixel 0.
      const auto i = std::clamp<int64_t>(static_cast<int64_t>(x * sx + 0.5), 0, rows.width - 1);
      const auto j = std::clamp<int64_t>(static_cast<int64_t>(y * sy + 0.5), 0, rows.height - 1);
      const uint8_t* nearest = rows.bytes.data() + j * rows.stride + i * bpp;
      const uint8_t* shown =
          preview.pixels.data() + (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * bpp;
      for (int k = 0; k < bpp; ++k) {
        const double expected = area > 0 ? sum[static_cast<size_t>(k)] / area : nearest[k];
        // Half a step allows for rounding to a whole byte, the tiny rest for floating-point error.
        if (std::abs(shown[k] - expected) > 0.5 + 1e-6)
          return "the preview's pixel " + At(x, y) + " holds " + std::to_string(shown[k]) +
                 " where the mean of the source under it is " + std::to_string(expected);
      }
    }
  }
  return {};
}

}  // namespace fuzz::picturecheck

namespace fuzz::shared {

using namespace picturecheck;

// Drawing widens the 16-bit colours and scaling at equal size narrows them again, which must lose
// nothing. The preview is overwritten on the way, so checks of its earlier content come before
// this.
std::string DrawnAndScaledAgainAlike() {
  rl::PictureState& picture = rl::Picture();
  const auto scaled = picture.BootPicture;
  rl::RenderPicture(picture.Preview);
  const std::vector<uint8_t> rendered = picture.Preview.pixels;
  const int32_t bpp = picture.Preview.bytesPerPixel;
  if (!rl::ScalePicture({kWidth, kHeight, bpp, kWidth * bpp, rendered}, picture.Preview) ||
      picture.BootPicture != scaled)
    return "the picture changed when drawn and scaled again";
  return {};
}

std::string BootPictureIsPreview() {
  const rl::PicturePreview& preview = rl::Picture().Preview;
  const int bpp = preview.bytesPerPixel;
  if (!IsWholePreview(preview)) return "the preview is not a picture of 160 x 128 pixels";
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const uint8_t* p = preview.pixels.data() + static_cast<size_t>(y * kWidth + x) * bpp;
      // Blue takes the low 5 bits, green the next 6, red the top 5: blue 200, green 100, red 50
      // give 25 + 800 + 12288 = 13113.
      const auto v = static_cast<uint16_t>(p[0] / 8 | (p[1] / 4) << 5 | (p[2] / 8) << 11);
      if (BootPixel(x, y) != v)
        return "the boot picture's pixel " + At(x, y) + " is not the preview's";
    }
  }
  return {};
}

// Holds only for a preview drawn from the boot picture by RenderPicture; a scaled one may keep low
// colour bits that the 16-bit form drops.
std::string PreviewShowsBootPicture() {
  const rl::PicturePreview& preview = rl::Picture().Preview;
  const int bpp = preview.bytesPerPixel;
  if (!IsWholePreview(preview)) return "the preview is not a picture of 160 x 128 pixels";
  const QImage shown = rl::PreviewImage(preview);
  if (shown.width() != kWidth || shown.height() != kHeight)
    return "the window's preview is not 160 x 128 pixels";
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const uint16_t v = BootPixel(x, y);
      // Widening leaves the low bits 0, so the brightest values are 248 for blue and red and 252
      // for green.
      const uint8_t blue = (v & 31) * 8, green = ((v >> 5) & 63) * 4, red = (v >> 11) * 8;
      const uint8_t* p = preview.pixels.data() + static_cast<size_t>(y * kWidth + x) * bpp;
      if (p[0] != blue || p[1] != green || p[2] != red ||
          std::any_of(p + 3, p + bpp, [](uint8_t b) { return b != 0; }))
        return "the preview's pixel " + At(x, y) + " does not show the boot picture";
      if (shown.pixel(x, y) != qRgb(red, green, blue))
        return "the window shows pixel " + At(x, y) + " in other colours";
    }
  }
  return {};
}

}  // namespace fuzz::shared
