#pragma once

#include <QString>

#include "datafile/change_test.h"
#include "datafile/data_set_copies.h"
#include "datafile/dcf_file.h"
#include "datafile/payload_reader.h"
#include "datafile/payload_writer.h"
#include "datafile/rdt_container.h"
#include "model/edition.h"

namespace datafile {

// The container version tag of the file being opened ("V" and four digits).
QString& FileVersion();

// Whether a tag is "V" followed by a numeric text.
bool IsVersionTag(const QString& tag);

// Checks FileVersion against the versions this program accepts:
// 0 accepted; 1 not a version tag (a legacy file); 3 refused, after the
// version message ("IsFileData_Ver_Error!", the version the program writes and
// the file's tag) has been shown.
int IsFileData_Ver();
// The check against one edition's accepted versions and written version.
int CheckFileVersionAgainst(const model::EditionParams& edition);
// The check of FileVersion against a list of accepted tags, each compared as
// a whole text; the message names `newest` as the program's version. "V1220"
// and "V1230" always get the message.
int CheckFileVersionTag(const QStringList& accepted, const QString& newest);
// Edition A's check, callable by name: edition B uses it for edition A's files.
int IsFileData_VerEditionA();

// Procedures that edition B replaces. Each defaults to edition A's procedure;
// the procedure of the same name forwards through the table.
struct DataFileSeams {
  int (*IsFileData_Ver)() = &IsFileData_VerEditionA;
  // The working/file-image copies and the change test.
  bool (*GetCurAllData)() = &GetCurAllDataEditionA;
  bool (*SetCurAllData)() = &SetCurAllDataEditionA;
  bool (*IsDataChanged)() = &IsDataChangedEditionA;
  // The payload writer and reader.
  bool (*BuildFileData)(model::DataSet& set, FileData& payload) = &BuildFileDataEditionA;
  bool (*Get_FileData_Ver)(FileData& payload, const QString& tag, int16_t mode,
                           model::DataSet& set) = &Get_FileData_VerEditionA;
  // The open routing, the legacy reader and the legacy exporter.
  int16_t (*OpenDataFile)(int16_t& quiet) = &OpenDataFileEditionA;
  int16_t (*LoadDcfFile)(int16_t& quiet) = &LoadDcfFileEditionA;
  void (*ExportDcfFile)(const QString& path) = &ExportDcfFileEditionA;
};
DataFileSeams& Seams();

}  // namespace datafile
