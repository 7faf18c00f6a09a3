// The boot picture without a radio: the resampler, the RGB565 layout, the
// preview, the ".bin" files and the window's file buttons.
#include "link/boot_picture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cstring>
#include <vector>

#include "model/lang_text.h"
#include "platform/file_chooser.h"
#include "platform/notifier.h"
#include "support/file_size_limit.h"
#include "support/test_env.h"

namespace radiolink {
namespace {

// A picture of w x h pixels with bpp bytes each, filled by fill(x, y, k).
struct Source {
  int32_t w, h, bpp;
  std::vector<uint8_t> bytes;
  Source(int32_t width, int32_t height, int32_t bytesPerPixel,
         const std::function<uint8_t(int32_t, int32_t, int32_t)>& fill)
      : w(width), h(height), bpp(bytesPerPixel) {
    bytes.resize(static_cast<size_t>(w * h * bpp));
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x)
        for (int32_t k = 0; k < bpp; ++k)
          bytes[static_cast<size_t>((y * w + x) * bpp + k)] = fill(x, y, k);
  }
  PixelRows Rows() const { return {w, h, bpp, w * bpp, bytes}; }
};

// The cast wraps at 256. The x * y term keeps rows and columns from being plain shifts of each
// other, so displaced pixels show. Pattern(1, 0, k) gives 37, 138 and 239 for k = 0, 1 and 2.
uint8_t Pattern(int32_t x, int32_t y, int32_t k) {
  return static_cast<uint8_t>(x * 37 + y * 11 + k * 101 + x * y);
}

// The preview's byte k of pixel (x, y).
uint8_t PreviewByte(int32_t x, int32_t y, int32_t k) {
  // The preview lies row after row, unlike the boot picture, which goes column after column. Bytes
  // 0, 1 and 2 are blue, green and red. The preview must be filled first, because an empty one has
  // no byte to return.
  const PicturePreview& p = Picture().Preview;
  return p.pixels[static_cast<size_t>((y * kPictureWidth + x) * p.bytesPerPixel + k)];
}

class BootPictureTest : public ::testing::Test {
 protected:
  // Picture() is state shared between tests, so it is reset on both sides of each one and nothing
  // carries over.
  void SetUp() override { Picture() = PictureState(); }
  void TearDown() override { Picture() = PictureState(); }

  testsupport::ScopedProgramFolders folders;
  platform::RecordingNotifier notifier;
  // Holds the address of notifier, which is therefore declared first: members are built in order
  // and destroyed in reverse. The chooser pair below follows the same rule.
  platform::ScopedNotifier scopedNotifier{&notifier};
  platform::ScriptedFileChooser chooser;
  platform::ScopedFileChooser scopedChooser{&chooser};
};

// A pixel is a unit square centred on its coordinates, so pixel (3, 4) covers 2.5 to 3.5 by 3.5 to
// 4.5. In the corner case 3.25 to 3.5 lies inside, while 4.25 to 4.75 is cut at 4.5, which gives
// 0.25 * 0.25 = 0.0625. A shared edge has no area and counts as 0.
TEST_F(BootPictureTest, PixelOverlapIsTheAreaInsideTheRectangle) {
  struct Case {
    int32_t i, j;
    double x0, x1, y0, y1, area;
  } cases[] = {
      {3, 4, 2.0, 5.0, 3.0, 6.0, 1.0},        // wholly inside
      {3, 4, 3.0, 5.0, 3.0, 6.0, 0.5},        // cut on the left
      {3, 4, 3.25, 3.5, 4.25, 4.75, 0.0625},  // a corner of it
      {3, 4, 3.5, 5.0, 3.0, 6.0, 0.0},        // touches its right edge only
      {3, 4, 0.0, 2.5, 3.0, 6.0, 0.0},        // touches its left edge only
      {3, 4, 2.0, 5.0, 4.5, 6.0, 0.0},        // touches its bottom edge only
      {3, 4, 2.0, 5.0, 0.0, 3.5, 0.0},        // touches its top edge only
      {0, 0, 7.0, 9.0, 7.0, 9.0, 0.0},        // far outside
      {-1, 0, -1.0, 1.0, -1.0, 1.0, 0.5},     // outside the picture still counts
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(PixelOverlap(c.i, c.j, c.x0, c.x1, c.y0, c.y1), c.area)
        << c.i << "," << c.j << " in " << c.x0 << ".." << c.x1 << " x " << c.y0 << ".." << c.y1;
  }
}

TEST_F(BootPictureTest, APictureOfTheRadiosSizeComesOutUnchanged) {
  const Source source(kPictureWidth, kPictureHeight, 3, &Pattern);
  ASSERT_TRUE(ScalePicture(source.Rows(), Picture().Preview));
  EXPECT_TRUE(Picture().PictureLoaded);
  for (int32_t y = 0; y < kPictureHeight; ++y)
    for (int32_t x = 0; x < kPictureWidth; ++x) {
      const uint8_t b = Pattern(x, y, 0), g = Pattern(x, y, 1), r = Pattern(x, y, 2);
      for (int32_t k = 0; k < 3; ++k)
        ASSERT_EQ(PreviewByte(x, y, k), Pattern(x, y, k)) << x << "," << y;
      // The preview keeps all eight bits of a channel, the packed pixel 5, 6 and 5. Pixel (1, 0)
      // has blue 37, green 138 and red 239, which become 4, 34 and 29 and pack to 29 * 2048 + 34 *
      // 32 + 4 = 60484.
      ASSERT_EQ(PicturePixel(x, y), (r >> 3) << 11 | (g >> 2) << 5 | b >> 3) << x << "," << y;
    }
}

TEST_F(BootPictureTest, ColoursBecomeRgb565StoredColumnAfterColumnHighByteFirst) {
  struct Case {
    uint8_t b, g, r;
    uint8_t high, low;
  } cases[] = {
      {255, 255, 255, 0xFF, 0xFF},  // white
      {0, 0, 255, 0xF8, 0x00},      // red
      {0, 255, 0, 0x07, 0xE0},      // green
      {255, 0, 0, 0x00, 0x1F},      // blue
      {7, 3, 7, 0x00, 0x00},        // below each channel's first step
      {8, 4, 8, 0x08, 0x21},        // each channel's first step
  };
  for (const Case& c : cases) {
    // One coloured pixel at (1, 2) in black: bytes (1 * 128 + 2) * 2.
    const Source source(kPictureWidth, kPictureHeight, 3, [&c](int32_t x, int32_t y, int32_t k) {
      if (x != 1 || y != 2) return uint8_t{0};
      return k == 0 ? c.b : k == 1 ? c.g : c.r;
    });
    ASSERT_TRUE(ScalePicture(source.Rows(), Picture().Preview));
    const auto& bytes = Picture().BootPicture;
    // Blue 8, green 4 and red 8 pack to 1 << 11 | 1 << 5 | 1 = 0x0821, high byte first. The count
    // of zero bytes below drops by one for each non-zero byte of the pair: red, 0xF8 0x00, leaves
    // kPictureBytes - 1.
    EXPECT_EQ(bytes[260], c.high) << int(c.b) << "," << int(c.g) << "," << int(c.r);
    EXPECT_EQ(bytes[261], c.low);
    // Every other pixel is black.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 0),
              kPictureBytes - (c.high != 0) - (c.low != 0));
  }
}

TEST_F(BootPictureTest, TwiceTheSizeAveragesThreeByThreeClippedAtTheLeftAndTopEdges) {
  // Single bright source pixels on black; the output pixels they reach show
  // the weights: 0.25, 0.5, 0.25 per axis inside, 2/3 and 1/3 at the left and
  // top edges, where the footprint reaches outside the picture. Blue carries
  // halves that round to even.
  struct Case {
    // Output column 5 is centred on source column 10 and spans 9 to 11: half of column 9, all of
    // 10 and half of 11, hence 0.25, 0.5 and 0.25. Output 0 spans -1 to 1, where column 0 counts 1
    // and column 1 counts 0.5 of a total of 1.5. Output 159 spans 317 to 319, and column 319
    // reaches to 319.5, so nothing is cut off there.
    int32_t sx, sy;   // the bright source pixel
    uint8_t value;    // its blue, green and red
    int32_t x, y;     // an output pixel
    uint8_t b, g, r;  // what it gets
  } cases[] = {
      {10, 20, 160, 5, 10, 40, 40, 40},  // centre weight 0.5 x 0.5
      {11, 21, 160, 5, 10, 10, 10, 10},  // corner weight 0.25 x 0.25
      {11, 21, 160, 6, 11, 10, 10, 10},      {11, 20, 160, 5, 10, 20, 20, 20},  // 0.25 x 0.5
      {11, 20, 160, 4, 10, 0, 0, 0},                                            // out of reach
      {0, 0, 150, 0, 0, 67, 67, 67},                                            // 2/3 x 2/3 = 66.67
      {1, 0, 150, 0, 0, 33, 33, 33},                                            // 1/3 x 2/3 = 33.33
      {1, 0, 150, 1, 0, 25, 25, 25},                                            // 0.25 x 2/3
      {319, 255, 200, 159, 127, 12, 12, 12},  // the far corner is not clipped: 12.5 to even
  };
  for (const Case& c : cases) {
    const Source source(320, 256, 3, [&c](int32_t x, int32_t y, int32_t) {
      return x == c.sx && y == c.sy ? c.value : uint8_t{0};
    });
    ASSERT_TRUE(ScalePicture(source.Rows(), Picture().Preview));
    for (int32_t k = 0; k < 3; ++k)
      EXPECT_EQ(PreviewByte(c.x, c.y, k), (k == 0   ? c.b
                                           : k == 1 ? c.g
                                                    : c.r))
          << "source " << c.sx << "," << c.sy << " output " << c.x << "," << c.y << " byte " << k;
  }
}

TEST_F(BootPictureTest, AveragesRoundHalvesToEven) {
  // The centre pixel (10, 20) weighs a quarter in output (5, 10): 2, 6 and 10
  // give 0.5, 1.5 and 2.5.
  const Source source(320, 256, 3, [](int32_t x, int32_t y, int32_t k) {
    return x == 10 && y == 20 ? static_cast<uint8_t>(2 + 4 * k) : uint8_t{0};
  });
  ASSERT_TRUE(ScalePicture(source.Rows(), Picture().Preview));
  // Rounding halves up would give 1, 2 and 3 instead, so the first and the last byte tell the two
  // rules apart.
  EXPECT_EQ(PreviewByte(5, 10, 0), 0);
  EXPECT_EQ(PreviewByte(5, 10, 1), 2);
  EXPECT_EQ(PreviewByte(5, 10, 2), 2);
}

TEST_F(BootPictureTest, AFourthByteIsCarriedIntoThePreviewAndRenderClearsIt) {
  const Source source(kPictureWidth, kPictureHeight, 4, &Pattern);
  ASSERT_TRUE(ScalePicture(source.Rows(), Picture().Preview));
  EXPECT_EQ(Picture().Preview.bytesPerPixel, 4);
  // Pattern(7, 9, 3) is 724, wrapped to 212, so the fourth byte is not zero before RenderPicture
  // and its clearing can be seen.
  EXPECT_EQ(PreviewByte(7, 9, 3), Pattern(7, 9, 3));
  RenderPicture(Picture().Preview);
  EXPECT_EQ(PreviewByte(7, 9, 3), 0);
  const uint16_t v = PicturePixel(7, 9);
  // RenderPicture redraws the preview from the packed picture, so the low bits are gone: blue 165
  // is stored as 20 and shown as 160, green 10 as 2 and 8, red 111 as 13 and 104.
  EXPECT_EQ(PreviewByte(7, 9, 0), (v % 32) * 8);
  EXPECT_EQ(PreviewByte(7, 9, 1), ((v >> 5) % 64) * 4);
  EXPECT_EQ(PreviewByte(7, 9, 2), (v >> 11) * 8);
}

TEST_F(BootPictureTest, APictureSurvivesRenderAndARescale) {
  // The size is no whole multiple of the output, so footprints cut through source pixels. The
  // redrawn preview has its low bits cleared, and packing such bytes again gives the same values.
  const Source source(611, 397, 3, &Pattern);
  ASSERT_TRUE(ScalePicture(source.Rows(), Picture().Preview));
  const auto scaled = Picture().BootPicture;
  RenderPicture(Picture().Preview);
  // A copy is needed, because ScalePicture writes into the same preview that these bytes come
  // from.
  const std::vector<uint8_t> rendered = Picture().Preview.pixels;
  // Overwritten so that the result of the first scale cannot pass the comparison by merely staying
  // in place.
  Picture().BootPicture.fill(0x5A);
  ASSERT_TRUE(ScalePicture({kPictureWidth, kPictureHeight, 3, kPictureWidth * 3, rendered},
                           Picture().Preview));
  EXPECT_EQ(Picture().BootPicture, scaled);
}

TEST_F(BootPictureTest, ASmallSourceFillsTheEdgesFromItsLastColumnAndRow) {
  // The footprints of the last output columns lie beyond a source narrower
  // than 54 pixels (rows: shorter than 43); they take the nearest pixel.
  for (const auto& [w, h] : {std::pair{1, 1}, {10, 10}, {53, 42}, {2, 200}}) {
    // The last output column starts at 158.5 * w / 160, and the last source pixel ends at w - 0.5.
    // For w = 53 that is 52.503 against 52.5, so nothing overlaps; for w = 54 it is 53.494 against
    // 53.5, so a sliver does. Rows work alike: 126.5 * 42 / 128 = 41.508 lies beyond 41.5.
    SCOPED_TRACE(testing::Message() << w << " x " << h);
    // Blue names the source column and green the row, so blue 92 at the right edge means column
    // 52. Green wraps from row 176 on, which does not matter, as it is checked for heights below
    // 43 only.
    const Source source(w, h, 3, [](int32_t x, int32_t y, int32_t k) {
      return static_cast<uint8_t>(k == 0 ? 40 + x : k == 1 ? 80 + y : 200);
    });
    ASSERT_TRUE(ScalePicture(source.Rows(), Picture().Preview));
    if (w < 54) {
      EXPECT_EQ(PreviewByte(kPictureWidth - 1, 0, 0), 40 + w - 1);
    }
    if (h < 43) {
      EXPECT_EQ(PreviewByte(0, kPictureHeight - 1, 1), 80 + h - 1);
    }
    EXPECT_EQ(PreviewByte(kPictureWidth - 1, kPictureHeight - 1, 2), 200);
    if (w == 1 && h == 1) {
      for (int32_t x = 0; x < kPictureWidth; ++x)
        for (int32_t y = 0; y < kPictureHeight; ++y)
          ASSERT_EQ(PicturePixel(x, y), PicturePixel(0, 0));
    }
  }
}

TEST_F(BootPictureTest, ASourceThatIsNoPictureChangesNothing) {
  const std::vector<uint8_t> bytes(64 * 64 * 4, 0x80);
  // The buffer has 64 * 64 * 4 = 16384 bytes, so the case with 65 rows of 256 bytes, 16640 in all,
  // asks for more than there is.
  const PixelRows cases[] = {
      {0, 64, 3, 192, bytes},    // no width
      {64, 0, 3, 192, bytes},    // no height
      {64, 64, 2, 128, bytes},   // fewer than three bytes a pixel
      {64, 64, 3, 100, bytes},   // rows shorter than their pixels
      {64, 65, 4, 256, bytes},   // more rows than bytes
      {64, 64, 3, -192, bytes},  // negative stride
  };
  Picture().BootPicture.fill(0x33);
  for (const PixelRows& rows : cases) {
    EXPECT_FALSE(ScalePicture(rows, Picture().Preview))
        << rows.width << " x " << rows.height << " x " << rows.bytesPerPixel << " / "
        << rows.stride;
    EXPECT_FALSE(Picture().PictureLoaded);
    EXPECT_TRUE(Picture().Preview.pixels.empty());
    EXPECT_EQ(Picture().BootPicture[0], 0x33);
  }
}

TEST_F(BootPictureTest, ProgressIsTheRoundedShareShownOnlyWhenItChanges) {
  struct View : PictureView {
    std::vector<int> values;
    void SetProgressValue(int percent) override { values.push_back(percent); }
    void ReShowBin_Pic() override {}
  } view;
  Picture().view = &view;
  // The order of the steps matters, since a value is shown when it differs from the last one. Each
  // is offset * 100 / 40960: 1024 gives 2.5 and so 2, 1040 gives 2.54 and so 3. The second 5136
  // and the final 40960 repeat 13 and 100 and show nothing.
  struct Step {
    int32_t offset;
    int shown;                                                 // -1: nothing shown
  } steps[] = {{0, -1},    {16, -1},   {400, 1},   {1024, 2},  // 2.5 to even
               {1040, 3},  {3072, 8},                          // 7.5 to even
               {5120, 12}, {5136, 13}, {5136, -1}, {20480, 50}, {40944, 100}, {40960, -1}};
  for (const Step& s : steps) {
    view.values.clear();
    Picture().PictureOffset = s.offset;
    ShowPictureProgress();
    EXPECT_EQ(view.values, s.shown < 0 ? std::vector<int>{} : std::vector<int>{s.shown})
        << s.offset;
  }
  // view is a local of this test, so the pointer is cleared before it goes out of scope; TearDown
  // runs after that.
  Picture().view = nullptr;
}

// --- ".bin" files -----------------------------------------------------------

QByteArray Bytes(int size, int seed) {
  // The pattern repeats every 256 bytes. Seeds whose difference is no multiple of 256 give files
  // that differ at each position, so picture and old file cannot be confused.
  QByteArray b(size, '\0');
  for (int i = 0; i < size; ++i) b[i] = static_cast<char>(i * 13 + seed);
  return b;
}

TEST_F(BootPictureTest, BinFileOfAtLeastThePicturesSizeIsTakenAndAShorterOneRefused) {
  struct Case {
    int size;
    bool taken;
  } cases[] = {{40960, true}, {40961, true}, {100000, true}, {40959, false}, {0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    notifier.Clear();
    // A known fill shows that a refused file is not copied even in part: the first and the last
    // byte must both still be 0x77.
    Picture().BootPicture.fill(0x77);
    const QString path = folders.UserPath(QStringLiteral("p%1.bin").arg(c.size));
    const QByteArray file = Bytes(c.size, 5);
    ASSERT_TRUE(testsupport::WriteFileBytes(path, file));
    EXPECT_EQ(LoadPictureBin(path), c.taken);
    if (c.taken) {
      EXPECT_EQ(std::memcmp(Picture().BootPicture.data(), file.constData(), kPictureBytes), 0);
      EXPECT_TRUE(notifier.Texts().isEmpty());
    } else {
      EXPECT_EQ(Picture().BootPicture[0], 0x77);
      EXPECT_EQ(Picture().BootPicture[kPictureBytes - 1], 0x77);
      EXPECT_EQ(notifier.Texts(), QStringList{model::LangText(99113)});
    }
  }
  // Neither a missing file nor a folder is a picture.
  for (const QString& path : {folders.UserPath(QStringLiteral("none.bin")), folders.UserFolder()}) {
    // The last size above, 0, was refused, so the picture still holds 0x77 here.
    notifier.Clear();
    EXPECT_FALSE(LoadPictureBin(path));
    EXPECT_EQ(notifier.Texts(), QStringList{model::LangText(99113)});
    EXPECT_EQ(Picture().BootPicture[0], 0x77);
  }
}

TEST_F(BootPictureTest, SavingWritesThePictureOverTheStartAndKeepsALongerFilesTail) {
  const QByteArray picture = Bytes(kPictureBytes, 9);
  std::memcpy(Picture().BootPicture.data(), picture.constData(), kPictureBytes);
  struct Case {
    const char* name;
    int existing;  // -1: no file yet
  } cases[] = {
      {"new.bin", -1}, {"short.bin", 100}, {"same.bin", kPictureBytes}, {"long.bin", 50000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = folders.UserPath(QLatin1String(c.name));
    const QByteArray old = Bytes(std::max(c.existing, 0), 200);
    if (c.existing >= 0) {
      ASSERT_TRUE(testsupport::WriteFileBytes(path, old));
    }
    ASSERT_TRUE(SavePictureBin(path));
    const QByteArray saved = testsupport::ReadFileBytes(path);
    ASSERT_EQ(saved.size(), std::max(c.existing, kPictureBytes));
    EXPECT_EQ(saved.left(kPictureBytes), picture);
    // For the three other cases both sides are empty, as mid() past the end gives an empty array.
    // For long.bin the last 50000 - 40960 = 9040 old bytes must remain.
    EXPECT_EQ(saved.mid(kPictureBytes), old.mid(kPictureBytes));
  }
  EXPECT_TRUE(notifier.Texts().isEmpty());
}

TEST_F(BootPictureTest, AFailedSaveSaysSoAndLeavesTheOldFileWhole) {
  Picture().BootPicture.fill(0x42);
  const QString path = folders.UserPath(QStringLiteral("keep.bin"));
  const QByteArray old = Bytes(60000, 1);
  ASSERT_TRUE(testsupport::WriteFileBytes(path, old));
  // The disk fills up half-way through the picture.
  bool saved = true;
  // The limit of 20000 bytes lies below the 40960 of the picture, so the write has to break off.
  // saved starts as true, so the false expected below can only come from SavePictureBin.
  ASSERT_TRUE(testsupport::WithFileSizeLimit(20000, [&] { saved = SavePictureBin(path); }));
  EXPECT_FALSE(saved);
  EXPECT_EQ(testsupport::ReadFileBytes(path), old);
  // Having keep.bin as the sole entry also shows that no partial or temporary file stays behind.
  EXPECT_EQ(QDir(folders.UserFolder()).entryList(QDir::Files), QStringList{"keep.bin"});
  EXPECT_EQ(notifier.Texts(), QStringList{model::LangText(99113)});

  // No name, or a folder that does not exist.
  for (const QString& bad : {QString(), folders.UserPath(QStringLiteral("no/such/p.bin"))}) {
    notifier.Clear();
    EXPECT_FALSE(SavePictureBin(bad));
    EXPECT_EQ(notifier.Texts(), QStringList{model::LangText(99113)});
  }
}

// --- The window's file buttons ------------------------------------------------

TEST_F(BootPictureTest, OpenBinAsksForABinFileAndDrawsIt) {
  const QString path = folders.UserPath(QStringLiteral("a.bin"));
  QByteArray file(kPictureBytes, '\0');
  // The high byte comes first, so 0xF8 0x00 is 0xF800: red 31, shown in the preview as 31 * 8 =
  // 0xF8.
  file[0] = char(0xF8);  // pixel (0, 0) red
  ASSERT_TRUE(testsupport::WriteFileBytes(path, file));
  // Answers are used up in order: the first command is cancelled, the second gets the path. Both
  // count as requests.
  chooser.QueueAnswers({std::nullopt, path});

  // Cancelled: nothing.
  EXPECT_FALSE(OpenBinCommand());
  EXPECT_FALSE(Picture().PictureLoaded);
  EXPECT_TRUE(notifier.Texts().isEmpty());

  EXPECT_TRUE(OpenBinCommand());
  ASSERT_EQ(chooser.Requests().size(), 2u);
  const platform::ScriptedFileChooser::Request& r = chooser.Requests()[1];
  EXPECT_EQ(r.kind, platform::ScriptedFileChooser::Kind::Open);
  EXPECT_EQ(r.request.filters,
            (QList<platform::FileFilter>{{model::LangText(30511), QStringLiteral("*.bin")}}));
  EXPECT_EQ(notifier.Texts(), QStringList{QStringLiteral("Open Bin OK")});
  EXPECT_TRUE(Picture().PictureLoaded);
  EXPECT_EQ(PreviewByte(0, 0, 2), 0xF8);
  EXPECT_EQ(PreviewByte(1, 0, 2), 0);
}

TEST_F(BootPictureTest, OpenPictureScalesWhatTheDecoderGivesAndIgnoresWhatItCannot) {
  const Source source(320, 256, 3, &Pattern);
  int decoded = 0;
  // Judges by the name alone, so the files need not exist. On success it puts the bytes into the
  // caller's storage and describes them in out; on failure it touches neither.
  const PictureDecoder decoder = [&](const QString& name, std::vector<uint8_t>& storage,
                                     PixelRows& out) {
    ++decoded;
    if (!name.endsWith(QLatin1String(".jpg"))) return false;
    storage = source.bytes;
    out = {source.w, source.h, 3, source.w * 3, storage};
    return true;
  };
  chooser.QueueAnswers({QStringLiteral("broken.bmp"), QStringLiteral("ok.jpg")});

  // A refusal by the decoder gives no message, whereas LoadPictureBin reports a file it cannot
  // take.
  EXPECT_FALSE(OpenPictureCommand(decoder));
  EXPECT_FALSE(Picture().PictureLoaded);
  EXPECT_TRUE(notifier.Texts().isEmpty());

  EXPECT_TRUE(OpenPictureCommand(decoder));
  EXPECT_EQ(decoded, 2);
  EXPECT_TRUE(Picture().PictureLoaded);
  EXPECT_EQ(notifier.Texts(), QStringList{QStringLiteral("Open Pictrue OK")});
  EXPECT_EQ(chooser.Requests()[0].request.filters,
            (QList<platform::FileFilter>{{model::LangText(30510), QStringLiteral("*.bmp *.jpg")}}));
}

TEST_F(BootPictureTest, SaveBinWritesTheFileChosenAndSaysSo) {
  Picture().BootPicture.fill(0x24);
  const QString path = folders.UserPath(QStringLiteral("out.bin"));
  chooser.QueueAnswers({std::nullopt, path});
  // The cancelled command takes the first answer and must leave no file, so the content checked
  // later comes from the second one.
  EXPECT_FALSE(SaveBinCommand());
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_TRUE(SaveBinCommand());
  EXPECT_EQ(chooser.Requests()[1].kind, platform::ScriptedFileChooser::Kind::Save);
  EXPECT_EQ(chooser.Requests()[1].request.filters,
            (QList<platform::FileFilter>{{model::LangText(30512), QStringLiteral("*.bin")}}));
  EXPECT_EQ(testsupport::ReadFileBytes(path), QByteArray(kPictureBytes, 0x24));
  EXPECT_EQ(notifier.Texts(), QStringList{QStringLiteral("Save Bin OK")});
}

}  // namespace
}  // namespace radiolink
