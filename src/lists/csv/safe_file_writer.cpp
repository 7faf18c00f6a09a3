/*
 * Passes bytes to a QSaveFile that is held from Open until Commit or Discard; without one, Write
 * and Commit return false.
 */
#include "lists/csv/safe_file_writer.h"

#include <QSaveFile>

namespace lists {

SafeFileWriter::SafeFileWriter() = default;
SafeFileWriter::~SafeFileWriter() = default;

bool SafeFileWriter::Open(const QString& path) {
  // A file still held from an earlier Open is dropped uncommitted here.
  file_ = std::make_unique<QSaveFile>(path);
  return file_->open(QIODevice::WriteOnly);
}

bool SafeFileWriter::Write(QByteArrayView bytes) {
  return file_ && file_->write(bytes.data(), bytes.size()) == bytes.size();
}

bool SafeFileWriter::Commit() {
  if (!file_) return false;
  // The explicit flush catches a short write before the rename.
  const bool done = file_->flush() && file_->commit();
  // Released on failure too, so writing again needs a new Open.
  file_.reset();
  return done;
}

void SafeFileWriter::Discard() { file_.reset(); }

bool WriteFileWhole(const QString& path, QByteArrayView bytes, SafeFileWriter& writer) {
  if (writer.Open(path) && writer.Write(bytes) && writer.Commit()) return true;
  writer.Discard();
  return false;
}

}  // namespace lists
