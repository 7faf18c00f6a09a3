#include "model/lang_text.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringView>
#include <array>

#include "model/edition.h"
#include "model/model_globals.h"
#include "platform/ini_file.h"
#include "platform/program_paths.h"

namespace model {

namespace {

// The sections of a language file; a numeric id is indexed by its section's place here.
constexpr std::array<QStringView, 3> kSections = {u"OTHER", u"OPTION", u"MSG"};

quint64 IdKey(size_t section, int id) {
  return (quint64{section} << 32) | static_cast<quint32>(id);
}

// One file's texts by "SECTION/KEY" (the key in capitals), and those of the
// keys written as numbers also by section and number: grids ask for texts by
// id row by row, and such a lookup then builds no key text.
struct Texts {
  QHash<QString, QString> byKey;
  QHash<quint64, QString> byId;
  void clear() {
    byKey.clear();
    byId.clear();
  }
};

// Parsed language files by path; a file is read once.
struct LanguageCache {
  QHash<QString, Texts> files;  // path -> texts
  // The texts of the current language file and of the edition's overlay of
  // it (copies share the parsed data), found again only when the language,
  // the edition's overlay folder or the program folder change: grids ask
  // for texts row by row.
  QString languagePath;
  QString overlayFolder;
  QString programFolder;
  bool current = false;
  Texts base;
  Texts overlay;
};

LanguageCache& Cache() {
  static LanguageCache cache;
  return cache;
}

const Texts& LoadFile(const QString& path) {
  LanguageCache& c = Cache();
  auto it = c.files.find(path);
  if (it != c.files.end()) return it.value();
  Texts texts;
  platform::IniFile ini(path);
  for (size_t s = 0; s < kSections.size(); ++s) {
    const QString section = kSections[s].toString();
    for (const auto& [key, value] : ini.Entries(section)) {
      // At most 254 characters of a value are held, and its leading blanks
      // are dropped even where quotes kept them; trailing blanks in quotes stay.
      const QString cut = value.left(254);
      qsizetype lead = 0;
      while (lead < cut.size() && cut[lead] == u' ') ++lead;
      const QString text = cut.mid(lead);
      const QString upper = key.toUpper();
      texts.byKey.insert(section + u'/' + upper, text);
      // Only a key as LangText(int) spells its number: "0123" or "+5" is no id.
      bool isNumber = false;
      const int id = upper.toInt(&isNumber);
      if (isNumber && QString::number(id) == upper) texts.byId.insert(IdKey(s, id), text);
    }
  }
  return c.files.insert(path, texts).value();
}

const LanguageCache& CurrentFiles() {
  LanguageCache& c = Cache();
  const QString& path = Globals().LanguageFilePath;
  const QString& overlay = Edition().languageOverlayFolder;
  const QString folder = platform::ProgramPaths::ProgramFolder();
  if (c.current && c.languagePath == path && c.overlayFolder == overlay &&
      c.programFolder == folder)
    return c;
  c.languagePath = path;
  c.overlayFolder = overlay;
  c.programFolder = folder;
  c.base = LoadFile(platform::ProgramPaths::ShippedFile(path));
  c.overlay.clear();
  if (!overlay.isEmpty()) {
    const QString fileName = path.mid(path.lastIndexOf(u'/') + 1);
    c.overlay = LoadFile(platform::ProgramPaths::ShippedFile(QStringLiteral("language/") + overlay +
                                                             u'/' + fileName));
  }
  c.current = true;
  return c;
}

}  // namespace

QString LangText(const QString& key, const QString& section) {
  const LanguageCache& files = CurrentFiles();
  // Keys are matched in any letter case, as the INI files' keys are.
  const QString full = section.toUpper() + u'/' + key.toUpper();
  // The overlay's text wins, even an empty one.
  auto it = files.overlay.byKey.find(full);
  if (it != files.overlay.byKey.end()) return it.value();
  it = files.base.byKey.find(full);
  return it != files.base.byKey.end() ? it.value() : QString();
}

QString LangText(int id, const QString& section) {
  for (size_t s = 0; s < kSections.size(); ++s) {
    if (section.compare(kSections[s], Qt::CaseInsensitive) != 0) continue;
    const LanguageCache& files = CurrentFiles();
    const quint64 key = IdKey(s, id);
    // The overlay's text wins, even an empty one.
    auto it = files.overlay.byId.find(key);
    if (it != files.overlay.byId.end()) return it.value();
    it = files.base.byId.find(key);
    return it != files.base.byId.end() ? it.value() : QString();
  }
  return LangText(QString::number(id), section);
}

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

QString WithoutAccessKey(const QString& caption) {
  // The Chinese form first: the key in brackets after the text.
  static const QRegularExpression bracketKey(QStringLiteral("\\(&[^&)]\\)"));
  QString text = caption;
  text.remove(bracketKey);
  QString plain;
  plain.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'&') {
      plain += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == u'&') {
      plain += u'&';
      ++i;
    }
  }
  return plain;
}

QString WithAccessKey(const QString& caption, QChar key) {
  if (key.isNull()) return caption;
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] != u'&') return caption;
    ++i;  // "&&" shows one "&"
  }
  const QChar upper = key.toUpper();
  qsizetype at = -1;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i].toUpper() != upper) continue;
    if (i == 0 || !caption[i - 1].isLetterOrNumber()) {
      at = i;
      break;
    }
    if (at < 0) at = i;
  }
  if (at >= 0) return caption.left(at) + u'&' + caption.mid(at);
  return caption + QStringLiteral("(&") + upper + u')';
}

void ClearLanguageCache() {
  LanguageCache& c = Cache();
  c.files.clear();
  c.current = false;
  c.base.clear();
  c.overlay.clear();
}

}  // namespace model
