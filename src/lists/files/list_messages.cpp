/*
 * Joins word, kind and path and shows the text: kind 3 and "a.csv" give
 * "ImportFromFileError---3--a.csv".
 */
#include "lists/files/list_messages.h"

#include "platform/notifier.h"

namespace lists {

QString ListFileMessage(const char* word, int kind, const QString& path) {
  return QLatin1String(word) + QString::number(kind) + QStringLiteral("--") + path;
}

void ShowListFileMessage(const char* word, int kind, const QString& path) {
  platform::MsgBox(ListFileMessage(word, kind, path));
}

}  // namespace lists
