#include "model/lang_text.h"

#include <QHash>

#include "model/edition.h"
#include "model/model_globals.h"
#include "platform/ini_file.h"
#include "platform/program_paths.h"

namespace model {

namespace {

// Parsed language files by path; a file is read once.
struct LanguageCache {
  QHash<QString, QHash<QString, QString>> files;  // path -> "SECTION/id" -> text
};

LanguageCache& Cache() {
  static LanguageCache cache;
  return cache;
}

const QHash<QString, QString>& LoadFile(const QString& path) {
  LanguageCache& c = Cache();
  auto it = c.files.find(path);
  if (it != c.files.end()) return it.value();
  QHash<QString, QString> texts;
  platform::IniFile ini(path);
  for (const QString& section :
       {QStringLiteral("OTHER"), QStringLiteral("OPTION"), QStringLiteral("MSG")}) {
    for (const QString& key : ini.Keys(section)) {
      // At most 254 characters of a value are held, and its leading blanks
      // are dropped even where quotes kept them; trailing blanks in quotes stay.
      QString text = ini.Value(section, key).left(254);
      qsizetype lead = 0;
      while (lead < text.size() && text[lead] == u' ') ++lead;
      texts.insert(section + u'/' + key.toUpper(), text.mid(lead));
    }
  }
  return c.files.insert(path, texts).value();
}

QString Lookup(const QString& relativePath, const QString& key, const QString& section,
               bool* found) {
  const auto& texts = LoadFile(platform::ProgramPaths::ShippedFile(relativePath));
  // Keys are matched in any letter case, as the INI files' keys are.
  auto it = texts.find(section.toUpper() + u'/' + key.toUpper());
  *found = it != texts.end();
  return *found ? it.value() : QString();
}

}  // namespace

QString LangText(const QString& key, const QString& section) {
  const QString& path = Globals().LanguageFilePath;
  bool found = false;
  const QString& overlay = Edition().languageOverlayFolder;
  if (!overlay.isEmpty()) {
    const QString fileName = path.mid(path.lastIndexOf(u'/') + 1);
    QString text =
        Lookup(QStringLiteral("language/") + overlay + u'/' + fileName, key, section, &found);
    if (found) return text;
  }
  return Lookup(path, key, section, &found);
}

QString LangText(int id, const QString& section) { return LangText(QString::number(id), section); }

QString LanguageFileName(int16_t index) {
  switch (index) {
    case 2:
      return QStringLiteral("chinese.ini");
    case 3:
      return QStringLiteral("Tchinese.ini");
    default:
      return QStringLiteral("english.ini");
  }
}

void SetLanguageIndex(int16_t index) {
  if (index < 1 || index > 3) index = 1;
  Globals().LanguageIndex = index;
  Globals().LanguageFilePath = QStringLiteral("language/") + LanguageFileName(index);
}

void ChooseLanguageFromLocale(const QString& localeName) {
  // The locale ids of Simplified and Traditional Chinese (China, Taiwan) choose
  // the Chinese files; every other locale gets English.
  QString lcid = QStringLiteral("409");
  if (localeName.startsWith(QStringLiteral("zh_CN"))) lcid = QStringLiteral("804");
  if (localeName.startsWith(QStringLiteral("zh_TW"))) lcid = QStringLiteral("404");
  Globals().SystemLcidHex = lcid;
  SetLanguageIndex(lcid == QStringLiteral("804") ? 2 : lcid == QStringLiteral("404") ? 3 : 1);
}

void ClearLanguageCache() { Cache().files.clear(); }

}  // namespace model
