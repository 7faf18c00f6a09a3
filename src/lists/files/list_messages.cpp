#include "lists/files/list_messages.h"

#include "model/lang_text.h"
#include "platform/notifier.h"

namespace lists {

QString ListFileMessage(const char* word, int kind, const QString& path) {
  return QLatin1String(word) + QString::number(kind) + QStringLiteral("--") + path;
}

void ShowListFileMessage(const char* word, int kind, const QString& path) {
  platform::MsgBox(ListFileMessage(word, kind, path));
}

void ShowNotReadToEnd(const QString& path) {
  platform::MsgBox(model::LangText(98901) + QStringLiteral("\r\n") + path, platform::Buttons::Ok,
                   platform::Icon::Warning);
}

}  // namespace lists
