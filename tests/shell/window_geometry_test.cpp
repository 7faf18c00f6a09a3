// Where the main window opens: always inside the screen's available area,
// frame included; maximised when it would take the whole area.
#include "shell/window_geometry.h"

#include <gtest/gtest.h>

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

}  // namespace
