// The boot picture window and the factory export dialog on the offscreen
// platform: captions, states, what they show and how they follow a session.
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstring>

#include "image/comm_data.h"
#include "link/boot_picture.h"
#include "link/factory_export.h"
#include "link/ui/frm_auto_test.h"
#include "link/ui/frm_pic.h"
#include "link/ui/picture_decode.h"
#include "model/lang_text.h"
#include "platform/file_chooser.h"
#include "session_fixture.h"
#include "support/gui_helpers.h"

namespace radiolink {
namespace {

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
               {"JPEG claiming 60000 x 60000", hugeJpeg, false}};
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
