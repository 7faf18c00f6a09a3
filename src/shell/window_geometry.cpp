#include "shell/window_geometry.h"

#include <QSettings>
#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/numbers.h"
#include "platform/program_paths.h"
#include "platform/twips.h"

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

QString WindowSettingsPath() {
  return platform::ProgramPaths::UserFolder() + u'/' + platform::ProgramPaths::ProgramName() +
         QStringLiteral(".ini");
}

std::optional<QRect> StoredWindowGeometry(const QString& path, double dpiX, double dpiY,
                                          const QRect& screen) {
  QSettings settings(path, QSettings::IniFormat);
  settings.beginGroup(QStringLiteral("Settings"));
  // A value is read by the one number rule ("3.5" and "1e2" are numbers,
  // rounded half to even); a text that is no number, or a number beyond 32
  // bits, is none.
  auto value = [&settings](const char* key) -> std::optional<int> {
    const std::optional<int64_t> n =
        platform::WholeNumber(settings.value(QLatin1String(key)).toString(),
                              std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!n) return std::nullopt;
    return static_cast<int>(*n);
  };
  auto px = [](std::optional<int> twips, double dpi, int def) {
    return twips ? platform::TwipsToPixels(*twips, dpi) : def;
  };
  const std::optional<int> width = value("MainWidth"), height = value("MainHeight");
  if (!width || !height) return std::nullopt;
  const QRect rect(px(value("MainLeft"), dpiX, screen.left()),
                   px(value("MainTop"), dpiY, screen.top()), px(width, dpiX, screen.width()),
                   px(height, dpiY, screen.height()));
  if (!rect.isValid() || !screen.intersects(rect)) return std::nullopt;
  return rect;
}

}  // namespace shell
