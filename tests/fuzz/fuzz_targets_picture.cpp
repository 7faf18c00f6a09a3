// The harnesses of the boot picture's files: a ".bin" file and a picture file
// given to the picture window, by their bytes and by their names. Besides the
// program's own round trips, the boot picture and the preview are compared
// pixel by pixel through the radio's 16-bit form, worked out here.
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/fuzz_shared.h"
#include "fuzz/fuzz_targets.h"
#include "link/boot_picture.h"
#include "link/ui/picture_decode.h"
#include "model/lang_text.h"
#include "platform/file_chooser.h"

namespace fuzz {

namespace {

namespace rl = radiolink;

constexpr int kWidth = rl::kPictureWidth;
constexpr int kHeight = rl::kPictureHeight;

// Pixel (x, y) of the boot picture: 16 bits, high byte first, the picture
// stored column after column.
uint16_t BootPixel(int x, int y) {
  const auto& b = rl::Picture().BootPicture;
  const size_t at = static_cast<size_t>(x * kHeight + y) * 2;
  return static_cast<uint16_t>(b[at] << 8 | b[at + 1]);
}

std::string At(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// Pictures the size of a screen at most, so that every input decodes fast.
constexpr int kAllocationMegabytes = 8;
// The window takes a picture whose pixels fit that limit at four bytes each:
// 2097152 pixels.
constexpr int64_t kWindowPixels = int64_t{kAllocationMegabytes} * 1024 * 1024 / 4;

// The most pixels a byte of a file can hold in the forms the window opens
// but the BMP's run-length ones: a JPEG codes a block of 8 x 8 pixels in one
// bit at best (512 a byte); any other form at most what deflate reaches at
// one bit a pixel (1032 bytes out of one in, 8256 pixels). A file that
// claims more than its form's bound claims more than it holds; one within
// it does not.
bool IsJpeg(const QByteArray& file) { return file.startsWith("\xFF\xD8"); }
bool IsPng(const QByteArray& file) { return file.startsWith("\x89PNG\r\n\x1A\n"); }
int64_t PixelsPerByteBound(const QByteArray& file) { return IsJpeg(file) ? 64 * 8 : 1032 * 8; }

// What a file claims, by the toolkit's reader of its form (not the
// program's), and (when `decode`) whether that reader decodes it whole.
struct Claimed {
  int64_t pixels = 0;
  bool decodes = false;
};
Claimed ClaimedPicture(const QByteArray& file, bool decode) {
  QBuffer buffer;
  buffer.setData(file);
  QImageReader reader(&buffer);
  const QSize size = reader.size();
  Claimed c;
  c.pixels = int64_t{size.width()} * std::abs(int64_t{size.height()});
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
  return bpp >= 3 && preview.pixels.size() == static_cast<size_t>(kWidth * kHeight * bpp);
}

bool SameBootPicture(const uint8_t* bytes) {
  return std::memcmp(rl::Picture().BootPicture.data(), bytes, rl::kPictureBytes) == 0;
}

bool BootPictureIsAll(uint8_t value) {
  const auto& b = rl::Picture().BootPicture;
  return std::all_of(b.begin(), b.end(), [value](uint8_t v) { return v == value; });
}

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
  if (size.isValid() && reader.imageFormat() != QImage::Format_Invalid) {
    image = QImage(size, reader.imageFormat());
    if (!image.isNull()) image.fill(fill);
  }
  if (!reader.read(&image)) return {};
  return image.convertToFormat(QImage::Format_RGB32);
}

// The decoded rows hold the picture's colours as blue, green and red, on a
// grid of up to 17 x 17 pixels, corners included. A pixel the file does not
// hold (two reads over different fills disagree) is black.
std::string DecodedAsThePicture(const QByteArray& bytes, const rl::PixelRows& rows) {
  const QImage overBlack = ReadOver(bytes, 0);
  const QImage overWhite = ReadOver(bytes, 0xFFFFFFFF);
  if (overBlack.size() != QSize(rows.width, rows.height) || overWhite.size() != overBlack.size())
    return "the decoded picture is not the picture's size";
  const auto steps = [](int n) {
    std::vector<int> at;
    for (int k = 0; k <= 16; ++k) at.push_back(static_cast<int>(int64_t{n - 1} * k / 16));
    return at;
  };
  for (const int y : steps(rows.height)) {
    for (const int x : steps(rows.width)) {
      const QRgb held = overBlack.pixel(x, y);
      const QRgb c = held == overWhite.pixel(x, y) ? held : qRgb(0, 0, 0);
      const uint8_t* p = rows.bytes.data() + static_cast<size_t>(y) * rows.stride +
                         static_cast<size_t>(x) * rows.bytesPerPixel;
      if (p[0] != qBlue(c) || p[1] != qGreen(c) || p[2] != qRed(c))
        return "the decoded pixel " + At(x, y) + " is not the picture's";
    }
  }
  return {};
}

// What a BMP file's own layout says of it.
struct BmpRule {
  enum Verdict {
    kNotJudged,  // no BMP, or a header the image reader refuses itself
    kWhole,      // uncompressed rows that hold every pixel, within the window
    kDraws,      // a run-length picture whose stream draws it: opens as `bgr`
    kClaimsMore,
    kTooLarge,
  } verdict = kNotJudged;
  int32_t width = 0, height = 0;
  std::vector<uint8_t> bgr;  // blue, green, red, row after row from the top
};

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
    if (n == 0 && v == 1) return index;
    if (row >= rows) return std::nullopt;
    if (n > 0) {
      if (x + n > width) return std::nullopt;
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
      if (x > width || row >= rows) return std::nullopt;
    } else {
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
  return std::nullopt;
}

// A BMP file by its layout: a 14-byte file header (the pixels' offset at
// byte 10), then the info header (its size first): 12 bytes with 16-bit width
// and height and the bits per pixel at byte 24 of the file, or more with
// 32-bit width and height (a negative height: top down), the planes at 26,
// the bits at 28, the compression at 30 and the colour table's entries at 46.
// A bit count no BMP has (1, 4, 8, 16, 24 or 32) claims what the file cannot
// hold. Uncompressed rows (compression 0, 3 or 6) are padded to whole 32-bit
// words and the last row needs its pixels only: rows that end before the last
// pixel claim more. The window takes no picture of more than kWindowPixels,
// uncompressed or run-length (compression 1 at 8 bits, 2 at 4). The image
// reader takes run-length pictures of one plane with an info header of 40,
// 64, 108 or 124 bytes, whose colour table (4 bytes an entry, as many as the
// header names or all the bit count has, at most 256) lies before the
// pixels' offset; the stream from there must draw the picture (DrawRuns),
// each index in the table's colour (black beyond the table).
BmpRule JudgeBmp(const QByteArray& file) {
  const auto u = [&file](int at, int n) -> int64_t {
    int64_t v = 0;
    for (int k = 0; k < n; ++k) v |= int64_t{static_cast<uint8_t>(file[at + k])} << (8 * k);
    return v;
  };
  BmpRule rule;
  if (file.size() < 26 || file[0] != 'B' || file[1] != 'M') return rule;
  const int64_t infoSize = u(14, 4);
  const bool core = infoSize == 12;
  if (!core && file.size() < 34) return rule;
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
    const int64_t paddedRow = (width * bits + 31) / 32 * 4;
    const int64_t held = file.size() - offset;
    if (held < lastRow || rows - 1 > (held - lastRow) / paddedRow)
      return verdict(BmpRule::kClaimsMore);
    return verdict(width * rows > kWindowPixels ? BmpRule::kTooLarge : BmpRule::kWhole);
  }
  if (!(compression == 1 && bits == 8) && !(compression == 2 && bits == 4)) return rule;
  if (width * rows > kWindowPixels) return verdict(BmpRule::kTooLarge);
  if ((infoSize != 40 && infoSize != 64 && infoSize != 108 && infoSize != 124) || u(26, 2) != 1)
    return rule;
  if (file.size() < 54) return verdict(BmpRule::kClaimsMore);
  const int64_t entries = u(46, 4) != 0 ? u(46, 4) : int64_t{1} << bits;
  const int64_t table = 14 + infoSize;
  if (entries > 256 || offset < table + entries * 4) return verdict(BmpRule::kClaimsMore);
  const std::optional<std::vector<uint8_t>> index =
      DrawRuns(file, offset, width, rows, height < 0, static_cast<int>(bits));
  if (!index) return verdict(BmpRule::kClaimsMore);
  rule.width = static_cast<int32_t>(width);
  rule.height = static_cast<int32_t>(rows);
  rule.bgr.reserve(index->size() * 3);
  for (const uint8_t i : *index)
    for (int k = 0; k < 3; ++k)
      rule.bgr.push_back(
          i < entries ? static_cast<uint8_t>(file[static_cast<qsizetype>(table + i * 4 + k)]) : 0);
  return verdict(BmpRule::kDraws);
}

// The decoded rows are the run-length picture as its stream draws it.
std::string DecodedAsDrawn(const BmpRule& drawn, const rl::PixelRows& rows) {
  if (rows.width != drawn.width || rows.height != drawn.height || rows.bytesPerPixel != 3)
    return "a run-length picture decoded to another size";
  for (int y = 0; y < rows.height; ++y) {
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(rows.width) * 3;
    if (std::memcmp(rows.bytes.data() + static_cast<size_t>(y) * rows.stride,
                    drawn.bgr.data() + row, static_cast<size_t>(rows.width) * 3) != 0) {
      int x = 0;
      while (std::memcmp(rows.bytes.data() + static_cast<size_t>(y) * rows.stride + x * 3,
                         drawn.bgr.data() + row + static_cast<size_t>(x) * 3, 3) == 0)
        ++x;
      return "the run-length picture's pixel " + At(x, y) + " is not as its stream draws it";
    }
  }
  return {};
}

// A picture decoded from fewer bytes than its form's bound allows was not
// held by its file (the BMP's run-length forms are judged by their stream).
bool HeldByItsBytes(const rl::PixelRows& rows, const QByteArray& file) {
  return int64_t{rows.width} * rows.height <= int64_t{file.size()} * PixelsPerByteBound(file);
}

// The preview's pixels on a grid of 9 x 9, corners included, against the
// mean of the source pixels under each one's footprint, every source pixel
// weighted by the area of the unit square around its centre that the
// footprint [(x - 0.5) * w / 160, (x + 0.5) * w / 160] x (the same
// for y) covers; a footprint that covers none takes the pixel at
// (x * w / 160 + 0.5, y * h / 128 + 0.5), cut to the picture. The preview
// holds the mean rounded to the nearest step: it lies within half a step of
// the mean, give or take what the order of the sums changes.
std::string ScaledAsTheAreaMean(const rl::PixelRows& rows) {
  const rl::PicturePreview& preview = rl::Picture().Preview;
  const int bpp = rows.bytesPerPixel;
  const double sx = static_cast<double>(rows.width) / kWidth;
  const double sy = static_cast<double>(rows.height) / kHeight;
  const auto overlap = [](int64_t c, double lo, double hi) {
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
          area += a;
          const uint8_t* p = rows.bytes.data() + j * rows.stride + i * bpp;
          for (int k = 0; k < bpp; ++k) sum[static_cast<size_t>(k)] += p[k] * a;
        }
      }
      const auto i = std::clamp<int64_t>(static_cast<int64_t>(x * sx + 0.5), 0, rows.width - 1);
      const auto j = std::clamp<int64_t>(static_cast<int64_t>(y * sy + 0.5), 0, rows.height - 1);
      const uint8_t* nearest = rows.bytes.data() + j * rows.stride + i * bpp;
      const uint8_t* shown =
          preview.pixels.data() + (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * bpp;
      for (int k = 0; k < bpp; ++k) {
        const double expected = area > 0 ? sum[static_cast<size_t>(k)] / area : nearest[k];
        if (std::abs(shown[k] - expected) > 0.5 + 1e-6)
          return "the preview's pixel " + At(x, y) + " holds " + std::to_string(shown[k]) +
                 " where the mean of the source under it is " + std::to_string(expected);
      }
    }
  }
  return {};
}

}  // namespace

namespace shared {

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
      const auto v = static_cast<uint16_t>(p[0] / 8 | (p[1] / 4) << 5 | (p[2] / 8) << 11);
      if (BootPixel(x, y) != v)
        return "the boot picture's pixel " + At(x, y) + " is not the preview's";
    }
  }
  return {};
}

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

}  // namespace shared

std::string PictureFileInput(const uint8_t* data, size_t size) {
  LimitDecodedPictures();
  platform::RecordingNotifier& notifier = shared::Notifier();
  notifier.Clear();
  rl::PictureState& picture = rl::Picture();
  picture = rl::PictureState();
  picture.BootPicture.fill(0xA5);
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

  // As a ".bin" file: taken when it holds a whole picture, else refused with
  // the picture as it was.
  const QString in = shared::Path("picture.bin");
  if (!shared::WriteAll(in, bytes)) return "the input could not be written";
  const bool taken = rl::LoadPictureBin(in);
  if (taken != (size >= static_cast<size_t>(rl::kPictureBytes)))
    return "a file of " + std::to_string(size) + " bytes was " + (taken ? "taken" : "refused");
  if (taken) {
    if (!SameBootPicture(data)) return "the picture is not the file's first bytes";
    // Saved over a copy of itself, the file stays as it was.
    const QString out = shared::Path("saved.bin");
    if (!shared::WriteAll(out, bytes) || !rl::SavePictureBin(out) || shared::ReadAll(out) != bytes)
      return "saving the picture over its own file changed the file: " + shared::Texts();
    // Open bin draws the picture into the preview.
    picture.Preview.bytesPerPixel = 3 + data[0] % 2;
    rl::RenderPicture(picture.Preview);
    if (std::string failed = shared::PreviewShowsBootPicture(); !failed.empty()) return failed;
  } else {
    if (!BootPictureIsAll(0xA5)) return "a refused file changed the picture";
    if (notifier.Texts() != QStringList{model::LangText(99113)})
      return "a refused file said: " + shared::Texts();
  }

  // As a picture file: what decodes holds the picture's colours, and black
  // where the file ends early; it scales into the preview and the boot
  // picture alike; a picture of the boot picture's size stays as it is; and
  // the result survives drawing and scaling again.
  // A BMP whose header claims more pixels than it holds, or more than the
  // window takes, is refused; a run-length one that draws its picture opens
  // as drawn. No picture the window takes is larger.
  std::vector<uint8_t> storage;
  rl::PixelRows rows;
  const BmpRule rule = JudgeBmp(bytes);
  const bool decoded = rl::DecodePictureBytes(bytes, storage, rows);
  if (decoded && rule.verdict == BmpRule::kClaimsMore)
    return "a BMP whose header claims more pixels than it holds was decoded";
  if (decoded && rule.verdict == BmpRule::kTooLarge)
    return "a BMP larger than the window takes was decoded";
  if (!decoded && rule.verdict == BmpRule::kDraws)
    return "a run-length BMP that draws its picture was refused";
  // A JPEG or PNG within its form's bound of pixels a byte and the window's
  // size, which the toolkit decodes, opens; a picture of another form than
  // the BMP's that claims more than its form's bound does not.
  if (rule.verdict == BmpRule::kNotJudged) {
    const int64_t bound = int64_t{bytes.size()} * PixelsPerByteBound(bytes);
    if (!decoded && (IsJpeg(bytes) || IsPng(bytes))) {
      const Claimed claimed = ClaimedPicture(bytes, true);
      if (claimed.decodes && claimed.pixels <= bound)
        return "a picture of " + std::to_string(claimed.pixels) + " pixels in " +
               std::to_string(bytes.size()) + " bytes, which decodes, was refused";
    }
    if (decoded) {
      const int64_t claimed = ClaimedPicture(bytes, false).pixels;
      if (claimed > bound)
        return "a picture claiming " + std::to_string(claimed) + " pixels in " +
               std::to_string(bytes.size()) + " bytes, beyond its form's bound, was decoded";
    }
  }
  if (!decoded) return {};
  if (int64_t{rows.width} * rows.height > kWindowPixels)
    return "a picture of " + std::to_string(rows.width) + " x " + std::to_string(rows.height) +
           " pixels, larger than the window takes, was decoded";
  if (rule.verdict == BmpRule::kDraws) {
    if (std::string failed = DecodedAsDrawn(rule, rows); !failed.empty()) return failed;
  } else {
    if (!HeldByItsBytes(rows, bytes))
      return "a picture of " + std::to_string(rows.width) + " x " + std::to_string(rows.height) +
             " pixels was decoded from " + std::to_string(bytes.size()) + " bytes";
  }
  if (rule.verdict != BmpRule::kDraws) {
    if (std::string failed = DecodedAsThePicture(bytes, rows); !failed.empty()) return failed;
  }
  if (!rl::ScalePicture(rows, picture.Preview)) return "a decoded picture did not scale";
  if (std::string failed = ScaledAsTheAreaMean(rows); !failed.empty()) return failed;
  if (std::string failed = shared::BootPictureIsPreview(); !failed.empty()) return failed;
  if (rows.width == kWidth && rows.height == kHeight) {
    for (int y = 0; y < kHeight; ++y)
      if (std::memcmp(
              picture.Preview.pixels.data() + static_cast<size_t>(y * kWidth * rows.bytesPerPixel),
              rows.bytes.data() + static_cast<size_t>(y) * rows.stride,
              static_cast<size_t>(kWidth * rows.bytesPerPixel)) != 0)
        return "a picture of 160 x 128 pixels changed in scaling, row " + std::to_string(y);
  }
  return shared::DrawnAndScaledAgainAlike();
}

std::string PictureByNameInput(const uint8_t* data, size_t size) {
  // Byte 0 chooses the file name's ending, which the picture reader trusts
  // before the bytes.
  if (size < 1) return {};
  LimitDecodedPictures();
  static const char* const kNames[] = {"picture.bmp", "picture.jpg", "picture.png", "picture"};
  const QString path = shared::Path(kNames[data[0] % std::size(kNames)]);
  if (!shared::WriteAll(path, QByteArray(reinterpret_cast<const char*>(data) + 1,
                                         static_cast<qsizetype>(size - 1))))
    return "the input could not be written";
  shared::Notifier().Clear();
  rl::PictureState& picture = rl::Picture();
  picture = rl::PictureState();
  picture.BootPicture.fill(0xA5);
  platform::ScriptedFileChooser chooser;
  chooser.QueueAnswers({path});
  const platform::ScopedFileChooser scoped(&chooser);

  // Open picture as its button runs it: a picture that does not decode ends
  // the action without a word and the boot picture as it was; one whose
  // header claims more pixels than the file holds is named; one larger than
  // the window takes is refused without a word; a run-length BMP that draws
  // its picture opens.
  const QByteArray file(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
  const BmpRule rule = JudgeBmp(file);
  if (!rl::OpenPictureCommand(&rl::DecodePictureFile)) {
    const QStringList refused{model::LangText(98232).arg(QDir::toNativeSeparators(path))};
    const QStringList said = shared::Notifier().Texts();
    switch (rule.verdict) {
      case BmpRule::kClaimsMore:
        if (said != refused)
          return "a BMP whose header claims more pixels than it holds said: " + shared::Texts();
        break;
      case BmpRule::kDraws:
        return "a run-length BMP that draws its picture did not open: " + shared::Texts();
      case BmpRule::kTooLarge:
      case BmpRule::kWhole:
        if (!said.isEmpty()) return "a BMP that holds its pixels said: " + shared::Texts();
        break;
      case BmpRule::kNotJudged: {
        // A picture claims more than its file holds exactly when it claims
        // more than its form's bound of pixels a byte.
        const int64_t pixels = ClaimedPicture(file, false).pixels;
        const bool claimsMore = pixels > int64_t{file.size()} * PixelsPerByteBound(file);
        if (claimsMore && said != refused)
          return "a picture of " + std::to_string(pixels) + " pixels in " +
                 std::to_string(file.size()) +
                 " bytes, beyond its form's bound, said: " + shared::Texts();
        if (said.isEmpty()) break;
        if (said != refused) return "a picture that did not open said: " + shared::Texts();
        if (!claimsMore)
          return "a picture of " + std::to_string(pixels) + " pixels in " +
                 std::to_string(file.size()) + " bytes was refused as claiming more";
        break;
      }
    }
    if (!BootPictureIsAll(0xA5)) return "a picture that did not open changed the boot picture";
    return {};
  }
  if (rule.verdict == BmpRule::kClaimsMore)
    return "a BMP whose header claims more pixels than it holds opened";
  if (rule.verdict == BmpRule::kNotJudged) {
    const int64_t pixels = ClaimedPicture(file, false).pixels;
    if (pixels > int64_t{file.size()} * PixelsPerByteBound(file))
      return "a picture of " + std::to_string(pixels) + " pixels in " +
             std::to_string(file.size()) + " bytes, beyond its form's bound, opened";
  }
  if (rule.verdict == BmpRule::kTooLarge) return "a BMP larger than the window takes opened";
  if (shared::Notifier().Texts() != QStringList{QStringLiteral("Open Pictrue OK")})
    return "an opened picture said: " + shared::Texts();
  // The preview the window draws is the boot picture scaled.
  if (std::string failed = shared::BootPictureIsPreview(); !failed.empty()) return failed;
  const QImage preview = rl::PreviewImage(picture.Preview);
  if (preview.width() != kWidth || preview.height() != kHeight)
    return "the preview is not the size of the boot picture";
  // A run-length picture is scaled from the pixels its stream draws.
  if (rule.verdict == BmpRule::kDraws) {
    if (std::string failed =
            ScaledAsTheAreaMean({rule.width, rule.height, 3, rule.width * 3, rule.bgr});
        !failed.empty())
      return failed;
  }
  return shared::DrawnAndScaledAgainAlike();
}

}  // namespace fuzz
