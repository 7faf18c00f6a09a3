#pragma once

#include <QString>
#include <cstdint>

namespace model {

// The text of a numeric id in a section ("OTHER", "OPTION", "MSG") of the
// current language file; an edition's overlay file is looked at first. A
// missing file or key gives "". Files are read once and cached.
QString LangText(int id, const QString& section = QStringLiteral("OTHER"));
// The same for a text key that is not a number, such as "900C" of section MSG.
QString LangText(const QString& key, const QString& section);

// Chooses the language file from a locale name such as "zh_CN": zh_CN (and
// only it) gives "chinese.ini", zh_TW gives
// "Tchinese.ini", any other "english.ini". Sets LanguageFilePath,
// LanguageIndex and SystemLcidHex of the model globals.
void ChooseLanguageFromLocale(const QString& localeName);
// Sets the language by index (1 English, 2 Simplified, 3 Traditional Chinese).
void SetLanguageIndex(int16_t index);
// The file name of a language index ("english.ini", "chinese.ini", "Tchinese.ini").
QString LanguageFileName(int16_t index);

// A caption without its access key, for a tooltip or a window title: "&File"
// and "文件(&F)" give "File" and "文件"; "&&" gives "&".
QString WithoutAccessKey(const QString& caption);
// A button's caption with the access key `key`, for a text that is not only
// a caption (a question, a kind's name): a caption with an access key of its
// own is kept; else the key's letter in the caption is marked (either case,
// the first letter of a word first), and a caption without it gets the key in
// brackets: "Channels" with H gives "C&hannels", "信道" with H "信道(&H)". A
// null key leaves the caption as it is.
QString WithAccessKey(const QString& caption, QChar key);

// Drops the cached language files, so that the next LangText reads them again.
void ClearLanguageCache();

}  // namespace model
