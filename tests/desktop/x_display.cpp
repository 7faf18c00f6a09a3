/*
 * Runs the X command-line tools as child processes and turns what they print into window ids,
 * states and times, or has them send clicks, keys and window-manager requests. The calls go
 * through RunTool, which blocks the calling thread and gives an empty string on failure; the
 * readers turn that into 0, an empty list or no value. Nothing is cached, so a reader shows the
 * display as it was when its tool ran. A request returns once the tool has ended, which does not
 * prove that the window manager has acted yet: WaitFor or WindowManagerRoundTrip bridges that gap.
 */
#include "x_display.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <chrono>
#include <thread>

namespace desktoptest {

namespace {

// Applies separately to the start, the run and the wait after a kill, so one call can block for up
// to three times as long.
constexpr int kToolMs = 20000;

// The value part of an xprop line ("NAME(TYPE) = value" or "NAME(TYPE): value");
// "" when the window has no such property ("NAME:  not found.").
QString PropertyValue(const QString& output) {
  const QString line = output.trimmed();
  // Both messages follow a colon, so without this test the message itself would be returned as the
  // value.
  if (line.endsWith(QStringLiteral("not found.")) || line.contains(QStringLiteral("no such atom")))
    return {};
  // The equals sign goes first because a value may hold colons of its own; the colon counts only
  // when there is no equals sign.
  const qsizetype equals = line.indexOf(u'=');
  const qsizetype colon = line.indexOf(u':');
  const qsizetype at = equals >= 0 ? equals : colon;
  return at >= 0 ? line.mid(at + 1).trimmed() : QString();
}

// Takes the hex numbers wherever they stand: "window id # 0x1a, 0x2b" gives 26 and 43, in that
// order.
QList<XWindow> WindowIds(const QString& text) {
  QList<XWindow> ids;
  static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
  for (auto it = hex.globalMatch(text); it.hasNext();)
    ids.append(it.next().captured().mid(2).toULongLong(nullptr, 16));
  return ids;
}

QString RootProperty(const char* name) {
  return RunTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QLatin1String(name)});
}

QString WindowProperty(XWindow window, const char* name) {
  return RunTool(QStringLiteral("xprop"),
                 {QStringLiteral("-id"), Hex(window), QLatin1String(name)});
}

}  // namespace

QString RunTool(const QString& program, const QStringList& arguments, bool mayFail) {
  QProcess tool;
  tool.start(program, arguments);
  const QString call = program + u' ' + arguments.join(u' ');
  if (!tool.waitForStarted(kToolMs)) {
    ADD_FAILURE() << call.toStdString() << " did not start: " << tool.errorString().toStdString();
    return {};
  }
  if (!tool.waitForFinished(kToolMs)) {
    // The second wait lets the killed child end before `tool` is destroyed, since a QProcess
    // should not go away while its process runs.
    tool.kill();
    tool.waitForFinished(kToolMs);
    ADD_FAILURE() << call.toStdString() << " did not end within " << kToolMs << " ms";
    return {};
  }
  if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
    // Forgives only a bad exit; a tool that did not start or hung has already been reported above.
    if (mayFail) return {};
    ADD_FAILURE() << call.toStdString() << " failed (" << tool.exitCode()
                  << "): " << tool.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

// An unset variable reads as an empty string, which is not "none", and so counts as a running
// window manager.
bool HasWindowManager() {
  return qEnvironmentVariable("WINDOW_MANAGER_NAME") != QLatin1String("none");
}

XWindow ActiveWindow() {
  // A missing property gives an empty list and a property of 0x0 gives a list holding 0, so both
  // end as 0.
  const QList<XWindow> ids = WindowIds(PropertyValue(RootProperty("_NET_ACTIVE_WINDOW")));
  return ids.isEmpty() ? 0 : ids.first();
}

XWindow InputFocus() {
  return RunTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")})
      .trimmed()
      .toULongLong();
}

QList<XWindow> StackingOrder() {
  return WindowIds(PropertyValue(RootProperty("_NET_CLIENT_LIST_STACKING")));
}

QList<XWindow> ViewableStackingOrder() {
  // xwininfo names the root window's children top first, one a line.
  const QStringList lines =
      RunTool(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")})
          .split(u'\n');
  // Filled from the front, which turns the tool's top-first order around: lines for C, B, A give
  // A, B, C.
  QList<XWindow> order;
  // Only lines that begin with an id match, so the heading lines that name the root and parent
  // windows are passed over.
  static const QRegularExpression child(QStringLiteral("^\\s+(0x[0-9a-fA-F]+) "));
  for (const QString& line : lines) {
    const QRegularExpressionMatch match = child.match(line);
    if (!match.hasMatch()) continue;
    const XWindow window = match.captured(1).mid(2).toULongLong(nullptr, 16);
    // A window that is gone by now is not viewable either.
    if (RunTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), Hex(window)}, /*mayFail=*/true)
            .contains(QStringLiteral("Map State: IsViewable")))
      order.prepend(window);
  }
  return order;
}

QStringList WindowStates(XWindow window) {
  QStringList states;
  // Splitting an empty value still gives one empty piece, which the test below drops, so a window
  // without states gives an empty list.
  for (const QString& atom : PropertyValue(WindowProperty(window, "_NET_WM_STATE")).split(u','))
    if (!atom.trimmed().isEmpty()) states.append(atom.trimmed());
  return states;
}

std::optional<uint32_t> UserTime(XWindow window) {
  bool ok = false;
  // `ok` keeps a stored time of 0 apart from a missing property, whose empty text does not parse.
  const uint32_t time = PropertyValue(WindowProperty(window, "_NET_WM_USER_TIME")).toUInt(&ok);
  return ok ? std::optional<uint32_t>(time) : std::nullopt;
}

XWindow WindowTitled(const QString& title) {
  XWindow found = 0;
  (void)WaitFor([&] {
    // Escaped and anchored, the title is matched whole and literally, even with brackets or dots
    // in it. A search without a match exits with an error, hence mayFail while polling.
    const QString ids =
        RunTool(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--name"), u'^' + QRegularExpression::escape(title) + u'$'},
                /*mayFail=*/true)
            .trimmed();
    // xdotool prints decimal ids, one a line; of several windows with this title the first one
    // listed is taken.
    found = ids.isEmpty() ? 0 : ids.split(u'\n').first().toULongLong();
    return found != 0;
  });
  return found;
}

void ActivateThroughWindowManager(XWindow window) {
  RunTool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(window)});
}

void FocusWithoutWindowManager(XWindow window) {
  RunTool(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QString::number(window)});
}

void ClickInto(XWindow window, int x, int y) {
  RunTool(QStringLiteral("xdotool"),
          {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(window),
           QString::number(x), QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
}

void ClickTitleBar(XWindow window) {
  // xwininfo gives the window's place on the screen and within its frame,
  // whose top edge is the title bar's.
  const QString info = RunTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), Hex(window)});
  const auto field = [&info](const char* name) {
    const QRegularExpression pattern(QLatin1String(name) + QStringLiteral(":\\s+(-?\\d+)"));
    return pattern.match(info).captured(1).toInt();
  };
  const int x = field("Absolute upper-left X") + 100;
  // Absolute minus relative is the top edge of the frame: 80 and 24 give 56, and 6 pixels further
  // down, at 62, the click lands in the title bar.
  const int y = field("Absolute upper-left Y") - field("Relative upper-left Y") + 6;
  RunTool(QStringLiteral("xdotool"),
          {QStringLiteral("mousemove"), QString::number(x), QString::number(y),
           QStringLiteral("click"), QStringLiteral("1")});
}

void TypeKeys(const QString& keys) {
  RunTool(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
}

void CloseThroughWindowManager(XWindow window) {
  RunTool(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), Hex(window)});
}

void WindowManagerRoundTrip(XWindow probe) {
  const QString state = QStringLiteral("_NET_WM_STATE_SKIP_PAGER");
  for (int i = 0; i < 2; ++i) {
    // Read anew in both rounds: the first toggle changes the state and the second puts it back,
    // and each is waited for against the value just before it.
    const bool had = WindowStates(probe).contains(state);
    RunTool(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), Hex(probe),
                                       QStringLiteral("-b"), QStringLiteral("toggle,skip_pager")});
    EXPECT_TRUE(WaitFor([&] { return WindowStates(probe).contains(state) != had; }))
        << "the window manager did not answer";
  }
}

bool WaitFor(const std::function<bool()>& condition, int ms) {
  // The deadline is looked at only after a failed check, so the condition is tried at least once
  // even with `ms` at 0, and a slow condition can overrun the limit.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

QString Hex(XWindow window) { return QStringLiteral("0x%1").arg(window, 0, 16); }

void ScreenshotIfPossible(const QString& name) {
  // Without the tool this quietly does nothing, but a tool that is there and fails still fails the
  // test through RunTool.
  if (QStandardPaths::findExecutable(QStringLiteral("import")).isEmpty()) return;
  const QString folder = QStringLiteral(VENDRA_SCREENS_DIR);
  QDir().mkpath(folder);
  RunTool(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                     folder + u'/' + name + QStringLiteral(".png")});
}

}  // namespace desktoptest
