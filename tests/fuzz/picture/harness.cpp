// The harnesses of the boot picture's files: a ".bin" file and a picture file
// given to the picture window, by their bytes and by their names. Besides the
// program's own round trips, the boot picture and the preview are compared
// pixel by pixel through the radio's 16-bit form (picture_checks.h).
#include <QByteArray>
#include <QDir>
#include <QImage>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/common/shared.h"
#include "fuzz/entries.h"
#include "fuzz/env/environment.h"
#include "fuzz/picture/picture_checks.h"
#include "link/boot_picture.h"
#include "link/ui/picture_decode.h"
#include "model/lang_text.h"
#include "platform/file_chooser.h"

namespace fuzz {

using namespace picturecheck;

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
  if (taken != (size >= static_cast<size_t>(kPictureBytes)))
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
  // Uncompressed rows that hold every pixel within the window's size: the
  // picture opens whenever the toolkit's reader decodes it.
  if (!decoded && rule.verdict == BmpRule::kWhole && ClaimedPicture(bytes, true).decodes)
    return "a BMP of " + std::to_string(rule.width) + " x " + std::to_string(rule.height) +
           " pixels that holds every pixel, which the toolkit decodes, was refused";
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
