#pragma once

// The communication log: a diagnostic trace of radio sessions, kept in memory
// while the log switch is on, saved to "Log_Str.txt" after a successful read
// or write and shown page by page in the log viewer.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>

namespace radiolink {

// Direction of a byte line.
enum class LogDirection { Sent = 0, Received = 1 };

// Slots of the log: lines beyond them are refused with "Out Log!".
inline constexpr int32_t kCommLogCapacity = 8388609;
// Lines per page of the viewer.
inline constexpr int32_t kLogPageSize = 1000;

// The log switch; off at start-up. Every logging point writes only when it is on.
bool LogEnabled();
void SetLogEnabled(bool on);

// Empties the log.
void ClearCommLog();
// Appends "text:time of day".
void AddLogText(const QString& text);
// Appends "PC Tx:" or "PC Rx:" followed by every byte as two upper-case hex
// digits and a blank.
void AddLogBytes(std::span<const uint8_t> bytes, LogDirection direction);
// As AddLogBytes, with the bytes at indexes first..last (those of them that
// exist) shown as "**": a secret the radio sent is never kept in clear.
void AddLogBytesMasked(std::span<const uint8_t> bytes, LogDirection direction, int first, int last);
// Writes every line, each in double quotation marks and ended by CR LF, to
// "Log_Str.txt" in the user folder, replacing the file. An error shows
// "Save_Log Error!"; the file is then left as it was.
bool SaveCommLog();
// Path of "Log_Str.txt".
QString CommLogPath();

int32_t CommLogCount();
const QString& CommLogLine(int32_t index);
// Tests of a full log use a smaller capacity; 0 restores kCommLogCapacity.
void SetCommLogCapacityForTest(int32_t capacity);

// The log viewer's pages: the page numbers offered ("0" to count / 1000) and
// the items of a page ("index--line" for lines page*1000 to page*1000+999).
QStringList LogPageNames();
QStringList LogPageItems(int32_t page);

}  // namespace radiolink
