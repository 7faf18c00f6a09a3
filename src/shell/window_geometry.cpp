#include "shell/window_geometry.h"

#include <QSettings>
#include <algorithm>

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
  auto value = [&settings](const char* key) {
    bool ok = false;
    const int v = settings.value(QLatin1String(key)).toString().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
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
