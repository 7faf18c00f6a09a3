// Every text id the code asks for must have a text in all three language files,
// and edition B's overlay files must agree with each other and with the base.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "platform/ini_file.h"
#include "support/test_env.h"

namespace {

const char* const kLanguageFiles[] = {"english.ini", "chinese.ini", "Tchinese.ini"};

// (section, id) pairs of every LangText call with a literal id or text key
// under a folder (but not under `skipped`), and of every caption table row
// that names a label's text id (labelId: section OTHER, optionId: section OPTION).
QSet<QString> UsedIds(const QString& folder, const QString& skipped = {}) {
  static const QRegularExpression call(
      QStringLiteral(R"(LangText\(\s*(\d+)\s*(?:,\s*(?:QStringLiteral\(|u)?"(\w+)\"\)?)?\s*\))"));
  static const QRegularExpression keyCall(QStringLiteral(
      R"re(LangText\(\s*(?:QStringLiteral\(|u)?"(\w+)"\)?\s*,\s*(?:QStringLiteral\(|u)?"(\w+)"\)?\s*\))re"));
  static const QRegularExpression captionRow(QStringLiteral(R"(\.labelId\s*=\s*(\d+))"));
  static const QRegularExpression optionRow(QStringLiteral(R"(\.optionId\s*=\s*(\d+))"));
  QSet<QString> ids;
  QDirIterator it(folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    if (!skipped.isEmpty() && path.startsWith(skipped + u'/')) continue;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QString text = QString::fromUtf8(f.readAll());
    for (auto m = call.globalMatch(text); m.hasNext();) {
      const auto match = m.next();
      const QString section =
          match.captured(2).isEmpty() ? QStringLiteral("OTHER") : match.captured(2).toUpper();
      ids.insert(section + u'/' + match.captured(1));
    }
    for (auto m = keyCall.globalMatch(text); m.hasNext();) {
      const auto match = m.next();
      ids.insert(match.captured(2).toUpper() + u'/' + match.captured(1));
    }
    for (auto m = captionRow.globalMatch(text); m.hasNext();)
      ids.insert(QStringLiteral("OTHER/") + m.next().captured(1));
    for (auto m = optionRow.globalMatch(text); m.hasNext();)
      ids.insert(QStringLiteral("OPTION/") + m.next().captured(1));
  }
  return ids;
}

QString SourceFolder(const char* sub) { return QStringLiteral(VENDRA_SOURCE_DIR "/") + sub; }

void ExpectTexts(const QSet<QString>& ids, const QString& languageFolder,
                 const QString& overlayFolder = {}) {
  for (const char* name : kLanguageFiles) {
    platform::IniFile base(languageFolder + u'/' + QLatin1String(name));
    platform::IniFile overlay;
    if (!overlayFolder.isEmpty()) overlay.Load(overlayFolder + u'/' + QLatin1String(name));
    for (const QString& id : ids) {
      const QString section = id.section(u'/', 0, 0), key = id.section(u'/', 1);
      const bool has =
          !base.Value(section, key).isEmpty() || !overlay.Value(section, key).isEmpty();
      EXPECT_TRUE(has) << name << ": [" << section.toStdString() << "] " << key.toStdString();
    }
  }
}

TEST(LanguageIds, EveryUsedIdHasATextInEveryLanguage) {
  // Edition B's own code may take its texts from the overlay (tested below).
  QSet<QString> ids = UsedIds(SourceFolder("src"), SourceFolder("src/editionb"));
  ids.unite(UsedIds(SourceFolder("app")));
  ASSERT_FALSE(ids.isEmpty());
  ExpectTexts(ids, testsupport::SourceResourcesFolder() + QStringLiteral("/language"));
}

TEST(LanguageIds, EditionBOverlayIsCompleteInEveryLanguage) {
  const QString language = testsupport::SourceResourcesFolder() + QStringLiteral("/language");
  const QString overlay = language + QStringLiteral("/brenlow");
  // Every id an overlay file holds is in all three overlay files.
  QSet<QString> overlayIds;
  for (const char* name : kLanguageFiles) {
    platform::IniFile f(overlay + u'/' + QLatin1String(name));
    for (const char* section : {"OTHER", "OPTION", "MSG"})
      for (const QString& key : f.Keys(QLatin1String(section)))
        overlayIds.insert(QLatin1String(section) + u'/' + key);
  }
  ExpectTexts(overlayIds, overlay);
  // Ids used by edition B's own code have a text in the base or the overlay.
  ExpectTexts(UsedIds(SourceFolder("src/editionb")), language, overlay);
}

}  // namespace
