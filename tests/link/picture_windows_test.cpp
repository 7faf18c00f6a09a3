// The boot picture window and the factory export dialog on the offscreen
// platform: captions, states, what they show and how they follow a session.
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "image/comm_data.h"
#include "link/boot_picture.h"
#include "link/factory_export.h"
#include "link/ui/frm_auto_test.h"
#include "link/ui/frm_pic.h"
#include "link/ui/picture_decode.h"
#include "model/lang_text.h"
#include "platform/file_chooser.h"
#include "session_fixture.h"
#include "support/bmp_file.h"
#include "support/gui_helpers.h"

namespace radiolink {
namespace {

using testsupport::InfoHeaderBmp;
using testsupport::PutLittle;

void PressEscape(QWidget* w) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

// A picture with colour bars and a gradient, scaled into the kept state.
void LoadTestPicture() {
  std::vector<uint8_t> bytes(320 * 256 * 3);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 320; ++x) {
      uint8_t* p = bytes.data() + (y * 320 + x) * 3;
      const int bar = x / 40;
      p[0] = static_cast<uint8_t>(bar & 1 ? 255 : y);
      p[1] = static_cast<uint8_t>(bar & 2 ? 255 : x / 2);
      p[2] = static_cast<uint8_t>(bar & 4 ? 255 : 255 - y);
    }
  ASSERT_TRUE(ScalePicture({320, 256, 3, 320 * 3, bytes}, Picture().Preview));
}

// The window's preview shows the kept preview's pixels.
bool ShowsKeptPreview(const Frm_Pic& window) {
  const QImage shown = window.Picture1->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  return !shown.isNull() && shown == PreviewImage(Picture().Preview);
}

class PictureWindowTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    model::SetLanguageIndex(1);
    Picture() = PictureState();
    InstallPictureSessionEnd();
  }
  void TearDown() override {
    Picture() = PictureState();
    model::SetLanguageIndex(1);
    EndFactoryExportMode();
    SessionTest::TearDown();
  }
  platform::ScriptedFileChooser chooser;
  platform::ScopedFileChooser scopedChooser{&chooser};
};

TEST_F(PictureWindowTest, PictureWindowShowsItsTextsWholeInEveryLanguage) {
  const QStringList names = {QString(), QStringLiteral("en"), QStringLiteral("zh_CN"),
                             QStringLiteral("zh_TW")};
  LoadTestPicture();
  testsupport::ForEachLanguage([&](int16_t language) {
    SCOPED_TRACE(language);
    Frm_Pic window;
    window.SetProgressValue(40);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.windowTitle(), model::LangText(30500));
    const std::pair<QPushButton*, int> buttons[] = {{window.Command_OpenPic, 30501},
                                                    {window.Command_OpenBin, 30502},
                                                    {window.Command_SaveBin, 30503},
                                                    {window.Command_Read, 30504},
                                                    {window.Command_Write, 30505}};
    for (const auto& [button, id] : buttons) EXPECT_EQ(button->text(), model::LangText(id));
    EXPECT_EQ(testsupport::ClippedTexts(&window), QStringList());
    EXPECT_EQ(testsupport::AccessKeyFaults(&window), QStringList());
    EXPECT_GE(window.width(), window.fontMetrics().horizontalAdvance(window.windowTitle()));
    EXPECT_EQ(window.Picture1->contentsRect().size(), QSize(kPictureWidth, kPictureHeight));
    EXPECT_TRUE(ShowsKeptPreview(window));
    testsupport::SaveScreenshot(&window, QStringLiteral("boot-picture-") + names[language]);
  });
}

TEST_F(PictureWindowTest, PictureWindowTabsThroughItsButtonsInOrder) {
  Frm_Pic window;
  window.show();
  QApplication::processEvents();
  window.Command_OpenPic->setFocus();
  const QPushButton* order[] = {window.Command_OpenBin, window.Command_SaveBin, window.Command_Read,
                                window.Command_Write};
  for (const QPushButton* next : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
  }
}

TEST_F(PictureWindowTest, ThePreviewOutlivesTheWindow) {
  {
    Frm_Pic window;
    EXPECT_TRUE(window.Picture1->pixmap().isNull());  // nothing loaded yet
    const QString path = QDir(folders.UserFolder()).filePath(QStringLiteral("p.bin"));
    QByteArray bin(kPictureBytes, '\0');
    for (int i = 0; i < kPictureBytes; ++i) bin[i] = static_cast<char>(i * 3);
    ASSERT_TRUE(testsupport::WriteFileBytes(path, bin));
    chooser.QueueAnswers({path});
    window.Command_OpenBin->click();
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("Open Bin OK")});
    EXPECT_TRUE(ShowsKeptPreview(window));
  }
  Frm_Pic reopened;
  EXPECT_TRUE(ShowsKeptPreview(reopened));
  EXPECT_EQ(Picture().view, &reopened);
}

TEST_F(PictureWindowTest, PictureWindowHoldsStillWhileItsSessionRunsAndShowsWhatWasRead) {
  uint8_t* radioPicture = radio.Memory() + image::kBootPicture;
  for (int i = 0; i < kPictureBytes; ++i) radioPicture[i] = static_cast<uint8_t>(i / 160);
  Frm_Pic window;
  window.show();
  QApplication::processEvents();
  EXPECT_TRUE(window.ProgressBar1->isVisible());
  notifier.QueueAnswers({platform::Answer::Ok});

  window.Command_Read->click();
  ASSERT_EQ(Link().SessionKind, kPictureReadSession);
  for (QPushButton* b : {window.Command_OpenPic, window.Command_OpenBin, window.Command_SaveBin,
                         window.Command_Read, window.Command_Write})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  // Neither Esc nor the close box ends the window meanwhile.
  PressEscape(&window);
  window.close();
  QApplication::processEvents();
  EXPECT_TRUE(window.isVisible());

  ASSERT_TRUE(RunUntilEnded());
  EXPECT_EQ(Shown(), (QStringList{Text(30513), Text(2004)}));
  EXPECT_FALSE(window.ProgressBar1->isVisible());
  EXPECT_EQ(window.ProgressBar1->value(), 100);
  EXPECT_TRUE(window.Command_Read->isEnabled());
  EXPECT_EQ(std::memcmp(Picture().BootPicture.data(), radioPicture, kPictureBytes), 0);
  EXPECT_TRUE(ShowsKeptPreview(window));
  PressEscape(&window);
  EXPECT_FALSE(window.isVisible());

  // A failed session hides the bar too.
  Frm_Pic again;
  again.show();
  QApplication::processEvents();
  EXPECT_TRUE(again.ProgressBar1->isVisible());
  ShortTimeouts(5);
  radio.loseReplyTo = [](const QByteArray&) { return true; };
  notifier.QueueAnswers({platform::Answer::Ok, platform::Answer::Cancel});
  again.Command_Read->click();
  ASSERT_TRUE(RunUntilEnded());
  EXPECT_FALSE(again.ProgressBar1->isVisible());
}

TEST_F(PictureWindowTest, PictureFilesDecodeIntoBlueGreenRedRows) {
  // Two blocks of 8 x 8 pixels, so that JPEG keeps each colour inside its block.
  QImage picture(16, 8, QImage::Format_RGB32);
  picture.fill(qRgb(10, 20, 30));
  for (int y = 0; y < 8; ++y)
    for (int x = 8; x < 16; ++x) picture.setPixel(x, y, qRgb(200, 100, 50));
  for (const char* format : {"BMP", "JPG"}) {
    SCOPED_TRACE(format);
    const QString path = QDir(folders.UserFolder()).filePath(QStringLiteral("p.") + format);
    ASSERT_TRUE(picture.save(path, format, 100));
    std::vector<uint8_t> storage;
    PixelRows rows;
    ASSERT_TRUE(DecodePictureFile(path, storage, rows));
    EXPECT_EQ(rows.width, 16);
    EXPECT_EQ(rows.height, 8);
    EXPECT_EQ(rows.bytesPerPixel, 3);
    const int tolerance = QByteArray(format) == "JPG" ? 4 : 0;
    const uint8_t* left = rows.bytes.data() + 3 * rows.stride + 2 * 3;
    const uint8_t* right = rows.bytes.data() + 5 * rows.stride + 13 * 3;
    EXPECT_NEAR(left[0], 30, tolerance);
    EXPECT_NEAR(left[1], 20, tolerance);
    EXPECT_NEAR(left[2], 10, tolerance);
    EXPECT_NEAR(right[0], 50, tolerance);
    EXPECT_NEAR(right[1], 100, tolerance);
    EXPECT_NEAR(right[2], 200, tolerance);
  }
  std::vector<uint8_t> storage;
  PixelRows rows;
  EXPECT_FALSE(DecodePictureBytes(QByteArray("BM not a picture"), storage, rows));
  EXPECT_FALSE(DecodePictureFile(QDir(folders.UserFolder()).filePath(QStringLiteral("none.bmp")),
                                 storage, rows));
}

// A BMP file of a picture of `w` x `h` pixels at 24 bits, as the image writer
// saves it: 54 header bytes, then rows padded to four bytes.
QByteArray BmpFile(int w, int h) {
  QImage picture(w, h, QImage::Format_RGB32);
  picture.fill(qRgb(200, 100, 50));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "BMP")) return {};
  return bytes;
}

// A header that claims more pixels than the file holds is refused before
// anything is decoded or scaled, with a message naming the file; nothing
// changes. A file that holds every pixel it claims opens.
TEST_F(PictureWindowTest, APictureFileClaimingMorePixelsThanItHoldsIsRefused) {
  const QByteArray whole = BmpFile(5, 6);  // rows of 15 bytes padded to 16
  ASSERT_EQ(whole.size(), 54 + 6 * 16);
  QByteArray topDown = whole;
  const int32_t negative = -6;
  std::memcpy(topDown.data() + 22, &negative, 4);  // the height, little-endian
  // The last row needs its 15 bytes of pixels, not its padding.
  QByteArray unpadded = whole.left(whole.size() - 1);
  // 40,000,000 x 2 pixels of 24 bits claimed by a header and 14 bytes.
  QByteArray huge = whole.left(54) + QByteArray(14, '\x7f');
  const int32_t hugeWidth = 40000000, hugeHeight = 2;
  std::memcpy(huge.data() + 18, &hugeWidth, 4);
  std::memcpy(huge.data() + 22, &hugeHeight, 4);
  ASSERT_EQ(huge.size(), 68);
  // A JPEG whose frame header claims 60000 x 60000 pixels.
  QByteArray jpeg;
  {
    QBuffer buffer(&jpeg);
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(qRgb(10, 20, 30));
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && small.save(&buffer, "JPG"));
  }
  QByteArray hugeJpeg = jpeg;
  const qsizetype frame = hugeJpeg.indexOf(QByteArray("\xff\xc0", 2));
  ASSERT_GT(frame, 0);
  for (int at : {5, 7}) {  // height, then width, high byte first
    hugeJpeg[frame + at] = static_cast<char>(0xEA);
    hugeJpeg[frame + at + 1] = static_cast<char>(0x60);
  }
  // Headers whose row size times their height passes 2^63: two of bit
  // counts no BMP has, and one of 32 bits a pixel whose 2^31 - 1 pixels wide
  // rows, 2^31 of them, need 2^64 bytes. Each file is 73 bytes long.
  const QByteArray tail(19, '\x7f');
  const QByteArray overflowing = InfoHeaderBmp(738197520, 738201600, 1206, 0, {}, tail);
  const QByteArray overflowingTopDown = InfoHeaderBmp(844154930, -936216376, 200, 0, {}, tail);
  const QByteArray widest = InfoHeaderBmp(INT32_MAX, INT32_MIN, 32, 0, {}, tail);
  ASSERT_EQ(overflowing.size(), 73);
  const struct {
    const char* what;
    QByteArray file;
    bool opens;
  } cases[] = {{"whole", whole, true},
               {"top down, whole", topDown, true},
               {"last row without its padding", unpadded, true},
               {"a byte short", whole.left(whole.size() - 2), false},
               {"top down, rows short", topDown.left(54 + 2 * 16), false},
               {"no pixel rows", whole.left(54), false},
               {"40,000,000 x 2 in 68 bytes", huge, false},
               {"JPEG", jpeg, true},
               {"JPEG claiming 60000 x 60000", hugeJpeg, false},
               {"1206 bits a pixel, 738197520 x 738201600", overflowing, false},
               {"200 bits a pixel, 844154930 x -936216376", overflowingTopDown, false},
               {"32 bits a pixel, 2147483647 x -2147483648", widest, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = QDir(folders.UserFolder()).filePath(QStringLiteral("claims.bmp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(c.file), c.file.size());
    file.close();
    std::vector<uint8_t> storage;
    PixelRows rows;
    EXPECT_EQ(DecodePictureBytes(c.file, storage, rows), c.opens);
    Picture() = PictureState();
    Picture().BootPicture.fill(0x5A);
    notifier.Clear();
    chooser.QueueAnswers({path});
    EXPECT_EQ(OpenPictureCommand(&DecodePictureFile), c.opens);
    if (c.opens) {
      EXPECT_EQ(notifier.Texts(), QStringList{QStringLiteral("Open Pictrue OK")});
      continue;
    }
    EXPECT_EQ(notifier.Texts(),
              QStringList{model::LangText(98232).arg(QDir::toNativeSeparators(path))});
    EXPECT_FALSE(Picture().PictureLoaded);
    EXPECT_TRUE(Picture().Preview.pixels.empty());
    EXPECT_TRUE(std::all_of(Picture().BootPicture.begin(), Picture().BootPicture.end(),
                            [](uint8_t b) { return b == 0x5A; }));
  }
}

// --- Run-length pictures ----------------------------------------------------

// A picture of colour indices, row 0 at the top; index 0 is the background.
struct IndexPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> index;
  uint8_t At(int x, int y) const { return index[static_cast<size_t>(y * width + x)]; }
  void Set(int x, int y, uint8_t v) { index[static_cast<size_t>(y * width + x)] = v; }
};

// A picture that is mostly background: a filled block, a diagonal line,
// a row of changing indices, lone dots far apart, and rows left blank.
IndexPicture MostlyBackground(int width, int height, int colours) {
  IndexPicture p{width, height, std::vector<uint8_t>(static_cast<size_t>(width * height), 0)};
  for (int y = height / 4; y < height / 4 + 6; ++y)
    for (int x = width / 3; x < width / 3 + 21; ++x) p.Set(x, y, 3);
  for (int k = 0; k < std::min(width, height) / 10; ++k)
    p.Set(width - 1 - k, height / 2 + k / 2, 5);
  for (int x = 0; x < 13; ++x) p.Set(width - 13 + x, height - 1, static_cast<uint8_t>(1 + x % 7));
  p.Set(0, 0, 2);
  p.Set(width - 1, 0, colours - 1);
  p.Set(2, height - 3, 6);
  return p;
}

// A run-length BMP of `p` (8 or 4 bits a pixel) as an encoder that skips the
// background writes it: rows from the bottom; a run of one index (in 4 bits a
// byte of the index twice) or, for a stretch of indices that change at every
// pixel, the pixels one by one padded to a 16-bit word; background inside a
// row as a delta to the right, background to the row's end and blank rows as
// an end of line or a delta that goes up and right at once; the end of the
// picture after the last row that is not all background.
QByteArray RunLengthBmp(const IndexPicture& p, int bits, const std::vector<QRgb>& colours) {
  QByteArray s;
  const auto put = [&s](std::initializer_list<int> bytes) {
    for (const int b : bytes) s += static_cast<char>(b);
  };
  const auto down = [&put](int rows) {  // deltas straight up the file
    for (; rows > 0; rows -= 255) put({0, 2, 0, std::min(rows, 255)});
  };
  const auto row = [&p](int r) { return p.height - 1 - r; };  // the file's row r
  const auto blank = [&](int r) {
    for (int x = 0; x < p.width; ++x)
      if (p.At(x, row(r)) != 0) return false;
    return true;
  };
  const auto firstDrawn = [&](int r) {
    int x = 0;
    while (p.At(x, row(r)) == 0) ++x;
    return x;
  };
  int last = p.height - 1;
  while (last >= 0 && blank(last)) --last;
  int x = 0, r = 0;
  while (r <= last) {
    if (blank(r)) {
      // Blank rows: down to the next drawn one.
      int next = r;
      while (blank(next)) ++next;
      if (x == 0) {
        down(next - r);
      } else {
        put({0, 0});
        x = 0;
        down(next - r - 1);
      }
      r = next;
      continue;
    }
    const int y = row(r);
    if (x == p.width || p.At(x, y) == 0) {
      int end = x;
      while (end < p.width && p.At(end, y) == 0) ++end;
      if (end < p.width) {
        for (; x < end; x += std::min(end - x, 255)) put({0, 2, std::min(end - x, 255), 0});
        continue;
      }
      // The rest of the row is background.
      if (r == last) break;
      int next = r + 1;
      while (blank(next)) ++next;
      const int to = firstDrawn(next);
      if (to >= x && to - x <= 255 && next - r <= 255) {
        put({0, 2, to - x, next - r});
        x = to;
      } else {
        put({0, 0});
        x = 0;
        down(next - r - 1);
      }
      r = next;
      continue;
    }
    int same = 1;
    while (x + same < p.width && same < 255 && p.At(x + same, y) == p.At(x, y)) ++same;
    int changing = 1;
    while (x + changing < p.width && changing < 255 && p.At(x + changing, y) != 0 &&
           p.At(x + changing, y) != p.At(x + changing - 1, y))
      ++changing;
    if (same > 1 || changing < 3) {
      const int v = p.At(x, y);
      put({same, bits == 4 ? v << 4 | v : v});
      x += same;
      continue;
    }
    put({0, changing});
    QByteArray pixels;
    for (int k = 0; k < changing; ++k) {
      const int v = p.At(x + k, y);
      if (bits == 8)
        pixels += static_cast<char>(v);
      else if (k % 2 == 0)
        pixels += static_cast<char>(v << 4);
      else
        pixels[pixels.size() - 1] = static_cast<char>(pixels.back() | v);
    }
    if (pixels.size() % 2) pixels += '\0';
    s += pixels;
    x += changing;
  }
  put({0, 1});
  return InfoHeaderBmp(p.width, p.height, static_cast<uint16_t>(bits), bits == 8 ? 1 : 2, colours,
                       s);
}

// The colour table: index k has red 10 + 20k, green 250 - 15k, blue 7k.
std::vector<QRgb> Colours(int count) {
  std::vector<QRgb> colours;
  for (int k = 0; k < count; ++k) colours.push_back(qRgb(10 + 20 * k, 250 - 15 * k, 7 * k));
  return colours;
}

// The pixels that differ from the picture's colours: "(x, y)", at most a few.
std::string PixelsNotDrawn(const IndexPicture& p, const std::vector<QRgb>& colours,
                           const PixelRows& rows) {
  if (rows.width != p.width || rows.height != p.height || rows.bytesPerPixel != 3)
    return "a picture of another size";
  std::string wrong;
  int count = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const QRgb c = colours[p.At(x, y)];
      const uint8_t* px = rows.bytes.data() + static_cast<size_t>(y) * rows.stride + x * 3;
      if ((px[0] != qBlue(c) || px[1] != qGreen(c) || px[2] != qRed(c)) && count++ < 4)
        wrong += "(" + std::to_string(x) + ", " + std::to_string(y) + ") ";
    }
  return wrong;
}

// A run-length picture opens as it was drawn, whatever its size in bytes:
// the escapes (end of line, delta, end of picture) hold the background of a
// picture of 160 x 128 pixels in fewer bytes than it has pixels in a row.
TEST_F(PictureWindowTest, RunLengthPicturesOpenAsDrawn) {
  const struct {
    int width, height, bits;
  } cases[] = {{160, 128, 8}, {160, 128, 4}, {400, 300, 8}, {333, 257, 4}, {1200, 700, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " at " +
                 std::to_string(c.bits) + " bits");
    const std::vector<QRgb> colours = Colours(c.bits == 8 ? 40 : 16);
    const IndexPicture picture = MostlyBackground(c.width, c.height, c.bits == 8 ? 40 : 16);
    const QByteArray file = RunLengthBmp(picture, c.bits, colours);
    const qsizetype streamBytes = file.size() - 54 - qsizetype(colours.size()) * 4;
    if (c.width == 160 && c.bits == 8) {
      EXPECT_LT(streamBytes, 160);
    }
    std::vector<uint8_t> storage;
    PixelRows rows;
    ASSERT_TRUE(DecodePictureBytes(file, storage, rows));
    EXPECT_EQ(PixelsNotDrawn(picture, colours, rows), "");

    const QString path = QDir(folders.UserFolder()).filePath(QStringLiteral("drawn.bmp"));
    ASSERT_TRUE(testsupport::WriteFileBytes(path, file));
    Picture() = PictureState();
    notifier.Clear();
    chooser.QueueAnswers({path});
    EXPECT_TRUE(OpenPictureCommand(&DecodePictureFile));
    EXPECT_EQ(notifier.Texts(), QStringList{QStringLiteral("Open Pictrue OK")});
    EXPECT_TRUE(Picture().PictureLoaded);
  }
}

// Restores the image reader's allocation limit when it goes.
class AllocationLimit {
 public:
  explicit AllocationLimit(int megabytes) { QImageReader::setAllocationLimit(megabytes); }
  ~AllocationLimit() { QImageReader::setAllocationLimit(kept_); }
  AllocationLimit(const AllocationLimit&) = delete;
  AllocationLimit& operator=(const AllocationLimit&) = delete;

 private:
  const int kept_ = QImageReader::allocationLimit();
};

// A run-length stream that does not draw its picture claims more than the
// file holds and is named; a picture larger than the window takes (its pixels
// at four bytes each beyond the reader's allocation limit) is refused by its
// size without a word, whatever its form. Beside each refused file, the one
// just within the rule opens.
TEST_F(PictureWindowTest, RunLengthPicturesThatDoNotDrawOrDoNotFitAreRefused) {
  const AllocationLimit limit(1);  // 262144 pixels
  const std::vector<QRgb> colours = Colours(4);
  const auto rle8 = [&](int w, int h, std::initializer_list<int> stream) {
    QByteArray s;
    for (const int b : stream) s += static_cast<char>(b);
    return InfoHeaderBmp(w, h, 8, 1, colours, s);
  };
  const auto rle4 = [&](int w, int h, std::initializer_list<int> stream) {
    QByteArray s;
    for (const int b : stream) s += static_cast<char>(b);
    return InfoHeaderBmp(w, h, 4, 2, colours, s);
  };
  QByteArray offsetInTable = rle8(4, 2, {4, 1, 0, 1});
  PutLittle(offsetInTable, 10, 54 + 4 * 4 - 2, 4);
  offsetInTable.remove(54 + 4 * 4 - 2, 2);
  // One bit a pixel: rows of 64 bytes.
  const auto uncompressed = [&](int h) {
    return InfoHeaderBmp(512, h, 1, 0, Colours(2), QByteArray(64 * h, '\x55'));
  };
  QImage square(520, 520, QImage::Format_RGB32);
  square.fill(qRgb(1, 2, 3));
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && square.save(&buffer, "JPG"));
  enum Outcome { kOpens, kNamed, kSilent };
  const struct {
    const char* what;
    QByteArray file;
    Outcome outcome;
  } cases[] = {
      {"a run to the row's end", rle8(4, 2, {4, 1, 0, 1}), kOpens},
      {"a run one past the row's end", rle8(4, 2, {5, 1, 0, 1}), kNamed},
      {"4 bits, a run to the row's end", rle4(5, 1, {5, 0x12, 0, 1}), kOpens},
      {"4 bits, a run one past the row's end", rle4(5, 1, {6, 0x12, 0, 1}), kNamed},
      {"pixels one by one to the row's end", rle8(3, 1, {0, 3, 1, 2, 3, 0, 0, 1}), kOpens},
      {"pixels one by one past the row's end", rle8(2, 1, {0, 3, 1, 2, 3, 0, 0, 1}), kNamed},
      {"4 bits, pixels one by one, padded", rle4(5, 1, {0, 5, 0x12, 0x31, 0x20, 0, 0, 1}), kOpens},
      {"4 bits, pixels one by one, cut", rle4(5, 1, {0, 5, 0x12, 0x31}), kNamed},
      {"a delta to the last row and column", rle8(3, 3, {0, 2, 2, 2, 1, 3, 0, 1}), kOpens},
      {"a delta past the last row", rle8(3, 3, {0, 2, 0, 3, 0, 1}), kNamed},
      {"a delta past the row's end", rle8(3, 3, {0, 2, 4, 0, 0, 1}), kNamed},
      {"a delta cut", rle8(3, 3, {0, 2, 1}), kNamed},
      {"an end of line after the last row", rle8(2, 2, {0, 0, 0, 0, 0, 1}), kOpens},
      {"a run after the last row", rle8(2, 2, {0, 0, 0, 0, 1, 1, 0, 1}), kNamed},
      {"no end of the picture", rle8(4, 2, {4, 1, 0, 0, 4, 2}), kNamed},
      {"an end of the picture alone", rle8(512, 512, {0, 1}), kOpens},
      {"an end of the picture alone, a row too many", rle8(512, 513, {0, 1}), kSilent},
      {"4 bits, top down, a row too many", rle4(513, -512, {0, 1}), kSilent},
      {"a stream that starts in the colour table", offsetInTable, kNamed},
      {"uncompressed, a row too many", uncompressed(513), kSilent},
      {"uncompressed, within", uncompressed(512), kOpens},
      {"JPEG beyond", jpeg, kSilent}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = QDir(folders.UserFolder()).filePath(QStringLiteral("runs.bmp"));
    ASSERT_TRUE(testsupport::WriteFileBytes(path, c.file));
    std::vector<uint8_t> storage;
    PixelRows rows;
    EXPECT_EQ(DecodePictureBytes(c.file, storage, rows), c.outcome == kOpens);
    Picture() = PictureState();
    Picture().BootPicture.fill(0x5A);
    notifier.Clear();
    chooser.QueueAnswers({path});
    EXPECT_EQ(OpenPictureCommand(&DecodePictureFile), c.outcome == kOpens);
    if (c.outcome == kOpens) continue;
    EXPECT_EQ(notifier.Texts(),
              c.outcome == kNamed
                  ? QStringList{model::LangText(98232).arg(QDir::toNativeSeparators(path))}
                  : QStringList());
    EXPECT_FALSE(Picture().PictureLoaded);
    EXPECT_TRUE(std::all_of(Picture().BootPicture.begin(), Picture().BootPicture.end(),
                            [](uint8_t b) { return b == 0x5A; }));
  }
}

// --- The factory export dialog ----------------------------------------------

TEST_F(PictureWindowTest, FactoryDialogShowsTheDeliveredBoxesAndSwitchesTheMode) {
  {
    Frm_AutoTest dialog;
    EXPECT_TRUE(image::State().FactoryExportMode);
    EXPECT_FALSE(image::State().WriteMarking);
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("电调生产频设置"));
    EXPECT_EQ(dialog.Command1->text(), QStringLiteral("导出"));
    EXPECT_EQ(dialog.Command2->text(), QStringLiteral("取消"));
    const char* captions[] = {
        "信道",   "个呼",         "区域",     "扫描",   "整机功能",
        "联系人", "DTMF",         "2Tone",    "5Tone",  "紧急报警",
        "通讯簿", "清空通话记录", "预制短信", "收音机", "清空录音,清空其它短信",
        "一键通", "组呼列表",     "加密代码"};
    for (int i = 0; i < kEpmBoxCount; ++i) {
      const QCheckBox* box = dialog.Check1[static_cast<size_t>(i)];
      EXPECT_EQ(box->text(), QString::fromUtf8(captions[i])) << i;
      EXPECT_EQ(box->isChecked(), i == 0) << i;
      EXPECT_FALSE(box->isEnabled()) << i;
      EXPECT_EQ(box->isVisible(), i != 11 && i != 14) << i;
    }
    EXPECT_FALSE(dialog.ProgressBar1->isVisible());
    EXPECT_EQ(testsupport::ClippedTexts(&dialog), QStringList());
    EXPECT_GE(dialog.width(), dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()));
    testsupport::SaveScreenshot(&dialog, QStringLiteral("factory-export"));
    PressEscape(&dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(image::State().FactoryExportMode);
    EXPECT_TRUE(image::State().WriteMarking);
  }
  // Closed by its destructor alone.
  { Frm_AutoTest dialog; }
  EXPECT_FALSE(image::State().FactoryExportMode);
  EXPECT_TRUE(image::State().WriteMarking);
}

TEST_F(PictureWindowTest, FactoryDialogClosesOnceTheFileIsWrittenAndStaysWhenCancelled) {
  Frm_AutoTest dialog;
  QStringList written;
  dialog.SetWriter([&](const QString& name) {
    written << name;
    // The bar shows while the file is written.
    EXPECT_TRUE(dialog.ProgressBar1->isVisible());
    return true;
  });
  dialog.show();
  QApplication::processEvents();
  chooser.QueueAnswers({std::nullopt, QStringLiteral("/tmp/x.EPM")});

  dialog.Command1->click();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(written.isEmpty());

  dialog.Command1->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(written, QStringList{QStringLiteral("/tmp/x.EPM")});
  EXPECT_EQ(image::State().EpmCategoryFlags[0], 1);
  EXPECT_EQ(image::State().EpmCategoryFlags[2], 0);
  EXPECT_FALSE(image::State().FactoryExportMode);
  EXPECT_TRUE(Shown().isEmpty());
}

}  // namespace
}  // namespace radiolink
