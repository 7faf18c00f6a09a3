#pragma once

#include <QByteArrayView>
#include <QString>
#include <memory>

class QSaveFile;

namespace lists {

// Writes a file whole: the bytes go to a temporary file in the target's
// folder, which replaces the target only when Commit succeeds. A writer
// destroyed without a successful commit removes its temporary file and leaves
// an older file of that name as it was.
class SafeFileWriter {
 public:
  SafeFileWriter();
  virtual ~SafeFileWriter();
  SafeFileWriter(const SafeFileWriter&) = delete;
  SafeFileWriter& operator=(const SafeFileWriter&) = delete;

  virtual bool Open(const QString& path);
  virtual bool Write(QByteArrayView bytes);
  virtual bool Commit();
  // Drops what was written: the temporary file goes, the target stays as it was.
  void Discard();

 private:
  std::unique_ptr<QSaveFile> file_;
};

// Opens, writes and commits in one call.
bool WriteFileWhole(const QString& path, QByteArrayView bytes, SafeFileWriter& writer);

}  // namespace lists
