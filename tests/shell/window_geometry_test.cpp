// Where the main window opens: always inside the screen's available area,
// frame included; maximised when it would take the whole area.
#include "shell/window_geometry.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <optional>

namespace {

TEST(WindowGeometry, TheWindowOpensInsideTheAvailableArea) {
  // A screen of 1280 x 1024 with a panel of 30 at the top, a frame of 8
  // around the window and a title bar of 40.
  const QRect area(0, 30, 1280, 994);
  const QMargins frame(8, 40, 8, 8);
  struct Case {
    const char* what;
    std::optional<QRect> stored;
    QRect placed;
    bool maximised;
  } const cases[] = {
      {"nothing stored: the whole screen", std::nullopt, QRect(0, 30, 1264, 946), true},
      {"a window that fits stays", QRect(100, 200, 700, 500), QRect(100, 200, 700, 500), false},
      {"beyond the right and lower edges", QRect(900, 800, 700, 500), QRect(564, 476, 700, 500),
       false},
      {"above the panel", QRect(-50, 0, 700, 500), QRect(0, 30, 700, 500), false},
      {"too wide", QRect(10, 40, 1500, 500), QRect(0, 40, 1264, 500), false},
      {"too high: the status bar below the screen", QRect(0, 0, 1280, 1024 - 40),
       QRect(0, 30, 1264, 946), true},
      {"too high only", QRect(100, 40, 700, 990), QRect(100, 30, 700, 946), false},
      {"a window that was maximised", QRect(0, 30, 1280, 994 - 40), QRect(0, 30, 1264, 946), true},
      {"from a larger screen", QRect(0, 0, 1900, 1040), QRect(0, 30, 1264, 946), true},
  };
  for (const Case& c : cases) {
    const shell::WindowPlacement place = shell::PlaceWindow(c.stored, area, frame);
    EXPECT_EQ(place.geometry, c.placed) << c.what;
    EXPECT_EQ(place.maximised, c.maximised) << c.what;
    // Frame included, the window lies on the available area.
    EXPECT_TRUE(
        area.contains(QRect(place.geometry.topLeft(), place.geometry.size().grownBy(frame))))
        << c.what;
  }
}

// The stored place and size are read by the one number rule, rounded half to
// even; a value that is no number, or lies beyond 32 bits, is none. At 1440
// dots an inch a twip is a pixel.
TEST(WindowGeometry, StoredValuesAreReadAsNumbers) {
  struct Case {
    const char* what;
    const char* width;
    std::optional<QRect> stored;
  } const cases[] = {
      {"a whole number", "700", QRect(150, 200, 700, 500)},
      {"a half rounds to even", "700.5", QRect(150, 200, 700, 500)},
      {"past a half rounds up", "700.51", QRect(150, 200, 701, 500)},
      {"an exponent", "7e2", QRect(150, 200, 700, 500)},
      {"no number", "7x00", std::nullopt},
      {"beyond 32 bits", "3e9", std::nullopt},
  };
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const Case& c : cases) {
    // A file of its own for each case: the settings keep what they read of a file.
    const QString path = folder.filePath(QString::fromLatin1(c.width) + QStringLiteral(".ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray("[Settings]\nMainLeft=1.5e2\nMainTop=200.5\nMainWidth=") + c.width +
               "\nMainHeight=500\n");
    file.close();
    EXPECT_EQ(shell::StoredWindowGeometry(path, 1440, 1440, QRect(0, 0, 5000, 5000)), c.stored)
        << c.what;
  }
}

}  // namespace
