#include "shell/window_geometry.h"

#include <algorithm>

namespace shell {

WindowPlacement PlaceWindow(const std::optional<QRect>& stored, const QRect& available,
                            const QMargins& frame) {
  // The room the inside has once the frame is around it.
  const int roomWidth = std::max(available.width() - frame.left() - frame.right(), 1);
  const int roomHeight = std::max(available.height() - frame.top() - frame.bottom(), 1);
  const QRect wanted = stored ? *stored : available;
  const bool tooWide = wanted.width() > roomWidth;
  const bool tooHigh = wanted.height() > roomHeight;
  const QSize size(std::clamp(wanted.width(), 1, roomWidth),
                   std::clamp(wanted.height(), 1, roomHeight));
  // The frame's corner, as far as needed inside the area.
  const int outerWidth = size.width() + frame.left() + frame.right();
  const int outerHeight = size.height() + frame.top() + frame.bottom();
  const int lastX = std::max(available.left(), available.left() + available.width() - outerWidth);
  const int lastY = std::max(available.top(), available.top() + available.height() - outerHeight);
  const QPoint corner(std::clamp(wanted.x(), available.left(), lastX),
                      std::clamp(wanted.y(), available.top(), lastY));
  return {QRect(corner, size), tooWide && tooHigh};
}

}  // namespace shell
