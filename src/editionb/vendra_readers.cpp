#include "editionb/vendra_readers.h"

#include <QFile>

#include "datafile/dcf_file.h"
#include "datafile/file_data.h"
#include "datafile/file_version.h"
#include "datafile/payload_reader.h"
#include "datafile/payload_tables.h"
#include "datafile/rdt_container.h"
#include "editionb/vendra_import_set.h"
#include "model/band.h"

namespace editionb {

QString VendraBandText(int16_t code) {
  if (code == 1) return QStringLiteral("UHF{420 - 450 MHz} VHF{144 - 148 MHz}");
  return model::GetBandText(code);
}

bool GetVendraFileData() {
  ResetVendraImportSet();
  // Mode 2: the whole payload and the end test.
  return datafile::Get_FileData_VerEditionA(datafile::SharedPayload(), datafile::FileVersion(), 2,
                                            VendraImportSet());
}

bool ReadVendraImageFile(const QString& path) {
  ResetVendraImportSet();
  model::DataSet& set = VendraImportSet();
  // What the oldest file does not reach: no key; the offsets and the decode
  // entries are empty already.
  datafile::DefaultEmgCodes(set);
  QFile file(path);
  bool read = false;
  if (file.open(QIODevice::ReadOnly)) {
    const QByteArray bytes = file.readAll();
    read = bytes.size() == file.size() &&
           datafile::ReadDcfFile(datafile::DcfDescriptionEditionA(), bytes, set,
                                 datafile::DcfProgress::kNone);
  }
  if (!read) datafile::ShowFileError();
  return read;
}

}  // namespace editionb
