/*
 * Keeps an INI file as its list of text lines and answers each lookup by scanning them, with no
 * parsed table beside it. Comments, blank lines and the order of entries therefore survive an
 * edit. A section runs from its header to the next header or the end, and where names repeat the
 * first match wins. Changes stay in memory until Save or SaveAs writes all the lines out.
 */
#include "platform/ini_file.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QStringConverter>
#include <QTextStream>

namespace platform {

namespace {

// "[name]" with optional blanks around the name; returns the name or a null string.
QString SectionName(const QString& line) {
  const QString t = line.trimmed();
  // Text after the closing bracket is ignored: "[ net ] ; main" gives "net".
  if (t.size() < 2 || !t.startsWith(u'[')) return {};
  const qsizetype close = t.indexOf(u']');
  if (close < 0) return {};
  return t.mid(1, close - 1).trimmed();
}

bool IsComment(const QString& t) { return t.startsWith(u';') || t.startsWith(u'#'); }

// Where the "=" of a key line is; -1 for a blank line, a comment or a line
// without "=".
qsizetype KeyLineEquals(const QString& line) {
  const QString t = line.trimmed();
  if (t.isEmpty() || IsComment(t)) return -1;
  // The index counts in the untrimmed line, because callers cut that same line with it. The first
  // "=" splits, so "a=b=c" has the key "a" and the value "b=c".
  return line.indexOf(u'=');
}

// The value of a key line: after the "=", trimmed; a value in matching
// quotes loses the quotes and keeps the blanks inside them.
QString LineValue(const QString& line) {
  QString v = line.mid(line.indexOf(u'=') + 1).trimmed();
  // The length check keeps a lone quote from counting as its own pair and being stripped.
  if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
    v = v.mid(1, v.size() - 2);
  return v;
}

}  // namespace

IniFile::IniFile(const QString& path) { Load(path); }

bool IniFile::Load(const QString& path) {
  // Kept even when the open below fails, so Save can create the file at this path.
  path_ = path;
  lines_.clear();
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  QByteArray data = f.readAll();
  if (data.startsWith("\xEF\xBB\xBF")) data.remove(0, 3);
  QString text = QString::fromUtf8(data);
  // Pairs go first: replacing single "\r" first would turn each "\r\n" into two line breaks and
  // add a blank line after every line.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  lines_ = text.split(u'\n');
  // The final line break leaves an empty last piece. SaveAs ends every line with a break, so
  // keeping that piece would add a blank line at each load and save. Only one is removed; real
  // blank lines at the end stay.
  if (!lines_.isEmpty() && lines_.last().isEmpty()) lines_.removeLast();
  return true;
}

bool IniFile::Save() const { return SaveAs(path_); }

bool IniFile::SaveAs(const QString& path) const {
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  QByteArray out;
  for (const QString& line : lines_) {
    out += line.toUtf8();
    // Every line ends in CRLF, whatever endings the loaded file had.
    out += "\r\n";
  }
  // A short write or a failed flush (disk full) must not replace the old file.
  if (f.write(out) != out.size() || !f.flush()) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

int IniFile::FindSection(const QString& section) const {
  for (int i = 0; i < lines_.size(); ++i) {
    const QString name = SectionName(lines_[i]);
    // A null name marks a line that is no header. It would compare equal to an empty section name,
    // hence the separate test.
    if (!name.isNull() && name.compare(section, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

int IniFile::FindKey(int sectionLine, const QString& key) const {
  for (int i = sectionLine + 1; i < lines_.size(); ++i) {
    const QString& line = lines_[i];
    // Stops at the next header, so a key of the same name in a later section is not found.
    if (!SectionName(line).isNull()) break;
    const qsizetype eq = KeyLineEquals(line);
    if (eq >= 0 && line.left(eq).trimmed().compare(key.trimmed(), Qt::CaseInsensitive) == 0)
      return i;
  }
  return -1;
}

QString IniFile::Value(const QString& section, const QString& key, const QString& def) const {
  const int s = FindSection(section);
  if (s < 0) return def;
  const int k = FindKey(s, key);
  if (k < 0) return def;
  // A key that is present with nothing after its "=" gives an empty string, not def.
  return LineValue(lines_[k]);
}

void IniFile::SetValue(const QString& section, const QString& key, const QString& value) {
  const QString entry = key + u'=' + value;
  int s = FindSection(section);
  if (s < 0) {
    // Puts one blank line before the new section, unless the document is empty or already ends in
    // a blank line.
    if (!lines_.isEmpty() && !lines_.last().trimmed().isEmpty()) lines_.append(QString());
    lines_.append(u'[' + section + u']');
    lines_.append(entry);
    return;
  }
  const int k = FindKey(s, key);
  if (k >= 0) {
    // Keep the key's original spelling.
    const QString& line = lines_[k];
    // Only the name is kept from the old line: "Port = 1" set to 2 becomes "Port=2".
    lines_[k] = line.left(line.indexOf(u'=')).trimmed() + u'=' + value;
    return;
  }
  // Append after the last non-blank line of the section.
  int last = s;
  // Starting from the header covers an empty section, whose entry goes right below it. With "[a]",
  // "x=1", "", "[b]" at 0 to 3, last ends as 1 and the entry goes in at 2, so the blank line still
  // separates the sections.
  for (int i = s + 1; i < lines_.size(); ++i) {
    if (!SectionName(lines_[i]).isNull()) break;
    if (!lines_[i].trimmed().isEmpty()) last = i;
  }
  lines_.insert(last + 1, entry);
}

QStringList IniFile::Keys(const QString& section) const {
  QStringList keys;
  const int s = FindSection(section);
  if (s < 0) return keys;
  for (int i = s + 1; i < lines_.size(); ++i) {
    const QString& line = lines_[i];
    if (!SectionName(line).isNull()) break;
    const qsizetype eq = KeyLineEquals(line);
    // Repeated keys are listed each time they occur, unlike in Entries.
    if (eq >= 0) keys.append(line.left(eq).trimmed());
  }
  return keys;
}

QList<std::pair<QString, QString>> IniFile::Entries(const QString& section) const {
  QList<std::pair<QString, QString>> entries;
  const int s = FindSection(section);
  if (s < 0) return entries;
  QSet<QString> seen;
  for (int i = s + 1; i < lines_.size(); ++i) {
    const QString& line = lines_[i];
    if (!SectionName(line).isNull()) break;
    const qsizetype eq = KeyLineEquals(line);
    if (eq < 0) continue;
    // Keys compare as FindKey compares them, without regard to case.
    const QString key = line.left(eq).trimmed();
    if (seen.contains(key.toLower())) continue;
    seen.insert(key.toLower());
    entries.append({key, LineValue(line)});
  }
  return entries;
}

QString IniRead(const QString& path, const QString& section, const QString& key, const QString& def,
                int maxChars) {
  IniFile ini(path);
  QString v = ini.Value(section, key, def);
  // A negative maxChars means no limit. The cut applies to def as well, since Value has already
  // put it in v.
  if (maxChars >= 0 && v.size() > maxChars) v.truncate(maxChars);
  return v;
}

bool IniWrite(const QString& path, const QString& section, const QString& key,
              const QString& value) {
  // A missing file loads as no lines, so the write creates it with just this section and key. Each
  // call reads and rewrites the whole file; for several keys, one IniFile does it once.
  IniFile ini(path);
  ini.SetValue(section, key, value);
  return ini.Save();
}

}  // namespace platform
