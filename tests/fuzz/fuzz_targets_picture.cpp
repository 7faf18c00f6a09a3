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
void LimitDecodedPictures() {
  static const bool limited = [] {
    QImageReader::setAllocationLimit(32);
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

// Whether a BMP file's pixel rows end before its last pixel, by the file's
// layout: a 14-byte file header (the pixel rows' offset at byte 10), then the
// info header (its size first): 12 bytes with 16-bit width and height and the
// bits per pixel at byte 24 of the file, or 40 and more with 32-bit width and
// height (a negative height: top down), the bits at byte 28 and the
// compression at 30. Uncompressed rows (compression 0, 3 or 6) are padded to
// whole 32-bit words; the last row needs its pixels only. None for another
// file or form.
std::optional<bool> BmpRowsEndEarly(const QByteArray& file) {
  const auto u = [&file](int at, int n) -> int64_t {
    int64_t v = 0;
    for (int k = 0; k < n; ++k) v |= int64_t{static_cast<uint8_t>(file[at + k])} << (8 * k);
    return v;
  };
  if (file.size() < 26 || file[0] != 'B' || file[1] != 'M') return std::nullopt;
  const bool core = u(14, 4) == 12;
  if (!core && file.size() < 34) return std::nullopt;
  const int64_t width = core ? u(18, 2) : static_cast<int32_t>(u(18, 4));
  const int64_t height = core ? u(20, 2) : static_cast<int32_t>(u(22, 4));
  const int64_t bits = core ? u(24, 2) : u(28, 2);
  const int64_t compression = core ? 0 : u(30, 4);
  if (width <= 0 || height == 0 || bits == 0) return std::nullopt;
  if (compression != 0 && compression != 3 && compression != 6) return std::nullopt;
  const int64_t rows = height < 0 ? -height : height;
  const int64_t lastRow = (width * bits + 7) / 8;
  const int64_t paddedRow = (width * bits + 31) / 32 * 4;
  return file.size() - u(10, 4) < (rows - 1) * paddedRow + lastRow;
}

// No picture form puts more than 8256 pixels in a byte (deflate at one bit
// a pixel): a picture decoded from fewer bytes was not held by its file.
bool HeldByItsBytes(const rl::PixelRows& rows, qsizetype size) {
  return int64_t{rows.width} * rows.height <= int64_t{size} * 8256;
}

// The preview's pixels on a grid of 9 x 9, corners included, against the
// mean of the source pixels under each one's footprint, every source pixel
// weighted by the area of the unit square around its centre that the
// footprint [(x - 0.5) * w / 160, (x + 0.5) * w / 160] x (the same
// for y) covers; a footprint that covers none takes the pixel at
// (x * w / 160 + 0.5, y * h / 128 + 0.5), cut to the picture. A
// difference of one step is the order in which the sums were taken.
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
        const double expected =
            area > 0 ? std::nearbyint(sum[static_cast<size_t>(k)] / area) : nearest[k];
        if (std::abs(shown[k] - expected) > 1)
          return "the preview's pixel " + At(x, y) + " is not the mean of the source under it";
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
  // A BMP whose rows end early claims more pixels than it holds: refused.
  std::vector<uint8_t> storage;
  rl::PixelRows rows;
  const std::optional<bool> endsEarly = BmpRowsEndEarly(bytes);
  const bool decoded = rl::DecodePictureBytes(bytes, storage, rows);
  if (decoded && endsEarly.value_or(false)) return "a BMP whose pixel rows end early was decoded";
  if (!decoded) return {};
  if (!HeldByItsBytes(rows, bytes.size()))
    return "a picture of " + std::to_string(rows.width) + " x " + std::to_string(rows.height) +
           " pixels was decoded from " + std::to_string(bytes.size()) + " bytes";
  if (std::string failed = DecodedAsThePicture(bytes, rows); !failed.empty()) return failed;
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
  // header claims more pixels than the file holds is named.
  const QByteArray file(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
  const bool endsEarly = BmpRowsEndEarly(file).value_or(false);
  if (!rl::OpenPictureCommand(&rl::DecodePictureFile)) {
    const QStringList refused{model::LangText(98232).arg(QDir::toNativeSeparators(path))};
    if (endsEarly && shared::Notifier().Texts() != refused)
      return "a BMP whose pixel rows end early said: " + shared::Texts();
    if (!endsEarly && !shared::Notifier().Texts().isEmpty()) {
      if (shared::Notifier().Texts() != refused)
        return "a picture that did not open said: " + shared::Texts();
      // No form puts fewer than 512 pixels in a byte (JPEG: 8 x 8 pixels in a
      // bit), nor a BMP a run of more than 255 in two bytes.
      QBuffer buffer;
      buffer.setData(file);
      QImageReader reader(&buffer);
      const QSize claimed = reader.size();
      const int64_t pixels = int64_t{claimed.width()} * std::abs(int64_t{claimed.height()});
      if (BmpRowsEndEarly(file).has_value() || pixels <= int64_t{file.size()} * 128)
        return "a picture of " + std::to_string(pixels) + " pixels in " +
               std::to_string(file.size()) + " bytes was refused as claiming more";
    }
    if (!BootPictureIsAll(0xA5)) return "a picture that did not open changed the boot picture";
    return {};
  }
  if (endsEarly) return "a BMP whose pixel rows end early opened";
  if (shared::Notifier().Texts() != QStringList{QStringLiteral("Open Pictrue OK")})
    return "an opened picture said: " + shared::Texts();
  // The preview the window draws is the boot picture scaled.
  if (std::string failed = shared::BootPictureIsPreview(); !failed.empty()) return failed;
  const QImage preview = rl::PreviewImage(picture.Preview);
  if (preview.width() != kWidth || preview.height() != kHeight)
    return "the preview is not the size of the boot picture";
  return shared::DrawnAndScaledAgainAlike();
}

}  // namespace fuzz
