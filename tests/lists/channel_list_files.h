#pragma once

// List files of the channels, zones and scan lists written from and read into
// the working set of ImportMergeTest, in a temporary folder, with every
// message recorded.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <initializer_list>
#include <map>
#include <vector>

#include "import_fixture.h"
#include "platform/notifier.h"

namespace liststest {

class ChannelListFileTest : public ImportMergeTest {
 protected:
  void SetUp() override;

  // The header cell of a column of a kind, in the current language.
  static QByteArray Header(int kind, int16_t columnId);
  // The ANSI bytes of a language text.
  static QByteArray Text(int id);
  // A CSV file: each line's cells quoted and joined by commas, lines ended by CR LF.
  static QByteArray Csv(std::initializer_list<std::vector<QByteArray>> lines);
  // A file of a kind whose header names these columns (0 the row number).
  static QByteArray File(int kind, const std::vector<int16_t>& columns,
                         std::initializer_list<std::vector<QByteArray>> rows);

  // Writes the kind's file from the working set; its bytes.
  QByteArray Export(int kind);
  // Reads bytes as a file of the kind into its staging list, in a run of its
  // own; the result of ImportListFile.
  bool Read(int kind, const QByteArray& bytes);
  // Reads the files in one run (kind, bytes) and merges them.
  void ImportFiles(std::initializer_list<std::pair<int, QByteArray>> files);

  QString PathOf(int kind) const;
  QStringList Messages() const { return notifier_.Texts(); }
  void ClearMessages() { notifier_.Clear(); }
  // The read-failure message of a kind's file.
  QString ReadFailure(int kind) const;

  platform::RecordingNotifier notifier_;
  QTemporaryDir dir_;

 private:
  platform::ScopedNotifier scoped_{&notifier_};
};

}  // namespace liststest
