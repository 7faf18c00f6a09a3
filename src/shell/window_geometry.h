#pragma once

// Where the main window opens: inside the screen's available area, frame
// included, so that no edge and no status bar lies beyond the screen.

#include <QMargins>
#include <QRect>
#include <QString>
#include <optional>

namespace shell {

struct WindowPlacement {
  // The frame's top-left corner and the inside's size, in pixels (as the
  // window's position and size are stored); when maximised, the place the
  // window takes when it is restored.
  QRect geometry;
  bool maximised = false;
};

// The place of a window whose stored geometry (frame corner and inside
// size) is `stored`, on a screen whose available area is `available`, with
// a frame of `frame` around the inside. Nothing stored stands for the whole
// screen. A geometry that fits is kept where it lies inside the area, and
// moved into it where it does not; one too large in a direction is made to
// fit in that direction; one too large in both directions (the whole
// screen, or a window that was maximised) opens maximised.
WindowPlacement PlaceWindow(const std::optional<QRect>& stored, const QRect& available,
                            const QMargins& frame);

// The window settings: "<program name>.ini" in the user folder, section
// "Settings", the frame corner and the inside size in twips.
QString WindowSettingsPath();

// The geometry the window settings at `path` hold, in pixels of the given
// resolution. Nothing when no size is stored, when a value is no number, or
// when the place no longer lies on the available area `screen` (another
// monitor); a corner not stored is the area's. Values of a damaged file,
// however large, give a rectangle whose edges are numbers of their own.
std::optional<QRect> StoredWindowGeometry(const QString& path, double dpiX, double dpiY,
                                          const QRect& screen);

}  // namespace shell
