#pragma once

#include <QString>
#include <QStringList>
#include <utility>

namespace platform {

// A small INI reader/writer with the semantics the program relies on:
// section and key names are case-insensitive, values are trimmed at both ends,
// a missing file, section or key gives the caller's default, and writing a key
// keeps every other line of the file as it was. Files are UTF-8.
class IniFile {
 public:
  IniFile() = default;
  explicit IniFile(const QString& path);

  // Loads the file; a missing or unreadable file gives an empty document.
  bool Load(const QString& path);
  // Writes the document back through a temporary file renamed over the target.
  bool Save() const;
  bool SaveAs(const QString& path) const;

  const QString& Path() const { return path_; }
  QString Value(const QString& section, const QString& key, const QString& def = {}) const;
  void SetValue(const QString& section, const QString& key, const QString& value);
  QStringList Keys(const QString& section) const;
  // The keys of a section with their values as Value() gives them, in file
  // order, read in one pass; a key that comes again keeps its first value.
  QList<std::pair<QString, QString>> Entries(const QString& section) const;

 private:
  int FindSection(const QString& section) const;
  int FindKey(int sectionLine, const QString& key) const;

  QString path_;
  QStringList lines_;
};

// One-call helpers in the manner of the profile calls: read a value cut to
// maxChars characters (after trimming), or write one key keeping the rest of the file.
QString IniRead(const QString& path, const QString& section, const QString& key,
                const QString& def = {}, int maxChars = 511);
bool IniWrite(const QString& path, const QString& section, const QString& key,
              const QString& value);

}  // namespace platform
