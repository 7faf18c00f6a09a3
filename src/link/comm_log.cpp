/*
 * Collects text lines in one process-wide state object and writes them out as a file or as
 * numbered pages. Text and byte entries are formatted first and then pass through AddLine, which
 * alone enforces the capacity. The on/off switch is only stored here: adding a line does not test
 * it, so callers must check LogEnabled themselves.
 */
#include "link/comm_log.h"

#include <QSaveFile>
#include <QTime>
#include <algorithm>
#include <vector>

#include "platform/notifier.h"
#include "platform/program_paths.h"

namespace radiolink {

namespace {

struct CommLogState {
  bool enabled = false;
  int32_t capacity = kCommLogCapacity;
  std::vector<QString> lines;
};

CommLogState& Log() {
  static CommLogState state;
  return state;
}

void AddLine(QString line) {
  CommLogState& log = Log();
  // A full log keeps its oldest lines and drops the new one, with a message for each line refused.
  if (static_cast<int64_t>(log.lines.size()) >= log.capacity) {
    platform::MsgBox(QStringLiteral("Out Log!"));
    return;
  }
  log.lines.push_back(std::move(line));
}

QString BytesLine(std::span<const uint8_t> bytes, LogDirection direction, int first, int last) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  QString line =
      direction == LogDirection::Sent ? QStringLiteral("PC Tx:") : QStringLiteral("PC Rx:");
  // Masked and plain bytes both take three characters, so one reservation fits either and the
  // columns stay aligned.
  line.reserve(line.size() + 3 * static_cast<qsizetype>(bytes.size()));
  for (size_t i = 0; i < bytes.size(); ++i) {
    const int index = static_cast<int>(i);
    if (index >= first && index <= last) {
      line += QLatin1String("** ");
    } else {
      // The high half comes first: 0x4F becomes "4F ".
      line += QLatin1Char(kHex[bytes[i] >> 4]);
      line += QLatin1Char(kHex[bytes[i] & 0x0F]);
      line += QLatin1Char(' ');
    }
  }
  return line;
}

}  // namespace

bool LogEnabled() { return Log().enabled; }
void SetLogEnabled(bool on) { Log().enabled = on; }

void ClearCommLog() {
  // Keeps the storage: a session logs about as much as the one before it.
  Log().lines.clear();
}

void AddLogText(const QString& text) {
  AddLine(text + u':' + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}

void AddLogBytes(std::span<const uint8_t> bytes, LogDirection direction) {
  // No index lies in the range -1 to -1, so nothing is masked.
  AddLine(BytesLine(bytes, direction, -1, -1));
}

void AddLogBytesMasked(std::span<const uint8_t> bytes, LogDirection direction, int first,
                       int last) {
  AddLine(BytesLine(bytes, direction, first, last));
}

QString CommLogPath() { return platform::ProgramPaths::UserFile(QStringLiteral("Log_Str.txt")); }

// Lines go to a temporary file that replaces the old one only at commit. The first failed or short
// write stops the loop and cancels the replacement.
bool SaveCommLog() {
  QSaveFile file(CommLogPath());
  bool ok = file.open(QIODevice::WriteOnly);
  for (const QString& line : Log().lines) {
    if (!ok) break;
    const QByteArray bytes = '"' + line.toUtf8() + "\"\r\n";
    ok = file.write(bytes) == bytes.size();
  }
  if (ok) {
    ok = file.commit();
  } else if (file.isOpen()) {
    file.cancelWriting();
  }
  if (!ok) platform::MsgBox(QStringLiteral("Save_Log Error!"));
  return ok;
}

int32_t CommLogCount() { return static_cast<int32_t>(Log().lines.size()); }

// An index out of range, negative ones included, makes at() throw. The reference lasts only until
// the log is cleared or grows.
const QString& CommLogLine(int32_t index) { return Log().lines.at(static_cast<size_t>(index)); }

void SetCommLogCapacityForTest(int32_t capacity) {
  // Lowering the capacity below the present count removes no lines; it only refuses further ones.
  Log().capacity = capacity > 0 ? capacity : kCommLogCapacity;
}

QStringList LogPageNames() {
  QStringList names;
  // The last page number is included: 2500 lines give 0, 1 and 2, and an empty log still offers
  // page 0.
  const int32_t pages = CommLogCount() / kLogPageSize;
  for (int32_t p = 0; p <= pages; ++p) names << QString::number(p);
  return names;
}

QStringList LogPageItems(int32_t page) {
  QStringList items;
  const int32_t count = CommLogCount();
  // Computed in 64 bits so that a large page number cannot overflow. Page 2 of 2500 lines covers
  // 2000 to 2499; a negative page gives no items.
  const int64_t first = static_cast<int64_t>(page) * kLogPageSize;
  for (int64_t i = std::max<int64_t>(first, 0); i < first + kLogPageSize && i < count; ++i)
    items << QString::number(i) + QStringLiteral("--") + Log().lines[static_cast<size_t>(i)];
  return items;
}

}  // namespace radiolink
