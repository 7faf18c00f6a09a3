#pragma once

// Files of edition A's list kinds written from the working set and read into
// the staging lists, with the merge after them as an import run does. Starts
// as ImportMergeTest does (empty working set and staging lists, the mode off,
// every optional contact column hidden, English texts), with a temporary
// folder for the files and a notifier that records what the user would see.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "import_fixture.h"
#include "platform/notifier.h"

namespace liststest {

class CsvKindTest : public ImportMergeTest {
 protected:
  void TearDown() override;

  // The file of a kind as the export writes it; "" when the export failed.
  QByteArray ExportBytes(int kind);
  // Writes the file of a kind and returns its path.
  QString Export(int kind);
  // A file of the temporary folder holding the bytes.
  QString WriteFile(const QString& name, const QByteArray& bytes);
  // A file of a kind from lines joined with CR LF.
  QString WriteLines(const QString& name, const std::vector<QByteArray>& lines);

  // Reads one file into its kind's staging list, as the first file of a run.
  bool ImportFile(int kind, const QString& path);
  // A whole run over the files, then the merge into the working set.
  void ImportAndCommit(const std::vector<std::pair<int, QString>>& files);

  // The language files' index (1 English, 2 Simplified, 3 Traditional Chinese).
  static void UseLanguage(int index);
  static void SetExtendedFlags(bool on);
  // A language text in the code page of the files.
  static QByteArray Text(int id, const char* section = "OTHER");

  // The bytes of a record's text field, padding included.
  template <size_t N>
  static QByteArray Field(const char (&field)[N]) {
    return QByteArray(field, static_cast<qsizetype>(N));
  }

  QStringList Messages() const { return notifier_.Texts(); }
  // Commits the files read since the last ImportFile, and the values the
  // closing message then names, each as "row: given -> stored" or "row:
  // given left out".
  QStringList Named();

  QTemporaryDir dir_;
  platform::RecordingNotifier notifier_;

 private:
  platform::ScopedNotifier scoped_{&notifier_};
};

// A line of quoted cells joined by commas, as the writer makes it (cells hold no quote).
QByteArray QuotedLine(const QByteArrayList& cells);

// The cells of the lines of a file (CR LF line ends), as the reader splits them.
std::vector<QByteArrayList> CsvCells(const QByteArray& file);

}  // namespace liststest
