#pragma once

// The program's data file ("*.rdt") and the open and save flow. The file is a
// container around the payload:
//   offset 0      5 bytes  version tag ("V" and four digits; "V1243" written)
//   offset 5      4 bytes  N, the payload length, 32-bit signed little-endian
//   offset 9      N bytes  the payload (payload_writer.h, payload_reader.h)
//   offset N + 9  5 bytes  the version tag again
// Bytes after the second tag are never read. The payload opens with the model
// word (8 bytes), the band code (2 bytes) and the radio version (4 bytes).
//
// Opening goes through OpenDataFile, which probes the file and hands it to
// this model's reader, the legacy reader (dcf_file.h) or the sister-model
// import. Every procedure works on the path DataState().CurFileName, which the
// caller sets first; OpenDataFileAt does that and puts the name back when the
// open fails.

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace datafile {

class FileData;

// The container's fixed parts.
struct RdtContainer {
  static constexpr int kTagSize = 5;
  static constexpr int kLengthOffset = 5;
  static constexpr int kPayloadOffset = 9;
  // Tag, length and trailing tag around the payload.
  static constexpr int kFrameSize = 14;
  // The header fields the probe reads at the start of the payload.
  static constexpr int kModelWordSize = 8;
  static constexpr int kBandCodeSize = 2;
  static constexpr int kRadioVersionSize = 4;

  // The whole file for a tag of five ANSI bytes and a payload.
  static QByteArray Frame(const QByteArray& tag, const QByteArray& payload);
};

// The payload buffer shared by the container, the payload layer and the
// sister-model readers: filled by LoadDataFile, built by SaveData.
FileData& SharedPayload();

// What the probe read from the payload's start, kept for the sister-model checks.
struct ProbedHeader {
  QString modelWord;     // 8 bytes, as stored
  QString radioVersion;  // 4 bytes, as stored
};
ProbedHeader& Probed();

// Probes CurFileName: 0 this model's file of an accepted version; 1 no
// version tag (a legacy file); 2 another model, or this model with a radio
// version other than "V100" to "V102"; 3 refused, after a box (an unreadable
// file, a trailing tag that differs from the first, a refused version).
int16_t ProbeDataFile();

// Opens CurFileName through the reader the probe chooses (through the seams).
// Nonzero on success; then the working options MsgRing and CallRing are cut to
// their lowest bit. With quiet true no "Load File OK" is shown, except after a
// sister-model import.
int16_t OpenDataFile(int16_t& quiet);
int16_t OpenDataFileEditionA(int16_t& quiet);
// The routing both editions share: the probe, then this model's reader
// (class 0), the legacy reader (class 1) or openOtherModel (class 2, a file of
// another model, which the probe kept in Probed()); class 3 opens nothing. On
// success the two ring options are cut as above. Edition A's other model is
// the sister-model import.
int16_t OpenProbedFile(int16_t (*openOtherModel)(), int16_t& quiet);
// Sets CurFileName to path and opens it; when the open fails the name is put
// back as it was, so that a failed open changes neither the data nor the name.
int16_t OpenDataFileAt(const QString& path, int16_t& quiet);

// Reads the container at path: the tag into FileVersion(), the payload length
// N, which must be at least 1 and fit the file, and then exactly N bytes into
// SharedPayload(); nothing is allocated for the payload before N is checked.
// False, with nothing shown, when the file cannot be read so.
bool ReadDataFileContainer(const QString& path);

// Reads the container at path into SharedPayload() and decodes it into the
// file-image set with the payload reader in mode (1: nothing else happens;
// 2: the file becomes the current data set, then "Load File OK" unless quiet).
// True (-1) on success, 0 on failure; a failure leaves the working set as it
// was and the file-image set equal to it again.
int16_t LoadDataFile(const QString& path, int16_t mode, int16_t quiet);

// Loads a band's default data file into both sets: no probe, no box on
// success, CurFileName and IsUnsavedData unchanged. The container's length
// must fit the file. What the radio image cannot take is fitted as an open
// fits it (FitWriteImage), and the two ring options keep their lowest bit, as
// after any open, without a word. True when it loaded.
bool LoadDefaultFile(const QString& path);

// Saves the working data to CurFileName in the current version. True when
// the file was written; otherwise the file-image set is as it was before, so
// the change test still reports the unsaved changes.
bool SaveData();
// Writes the container of SharedPayload() with FileVersion() to CurFileName:
// a temporary file in the same folder is renamed over the target once every
// byte was written, so a failed save leaves the old file as it was. Success
// sets the caption, clears IsUnsavedData and shows "Save File OK"; failure
// shows OTHER 99113 and changes nothing else. True when the file was written.
bool WriteDataFile();

// The box OTHER 99113 of every unreadable or unwritable data file.
void ShowFileError();
// A load that failed: the file-image set is made equal to the working set
// again (the working set is untouched) and, when showBox, OTHER 99113 is shown.
// Returns 0, the result of a failed load.
int16_t UndoFailedLoad(bool showBox);
// Ends every successful open: the file-image set is fitted to what the radio
// image takes (FitWriteImage), becomes the working set
// (SetCurAllData), zone and scan-list members are tidied, the grids redrawn,
// IsUnsavedData cleared and, unless quiet, "Load File OK" shown. True (-1);
// when the file-image set holds a band this program does not know, the load
// is undone (UndoFailedLoad) and the result is 0.
int16_t MakeFileImageCurrent(int16_t quiet);

// After a file of another program was opened (an edition-A file in edition
// B, a sister-model file): the data keep no name of that file, so that the
// next Save asks for one, as Save As does, instead of writing this program's
// format over the source. The name the save dialog offers is the source's in
// the same folder with the program's name and the ending "rdt"
// ("codeplug.rdt" becomes "codeplug_Brenlow.rdt"); no such file exists, so
// the caption names no file until the data are saved (DataState().Unnamed).
void NameImportedData();

// The main window caption for the current file: product word, "[", model,
// ":", band text, "][", OTHER 2012, ":", CurFileName, "]"; while the data
// are unnamed, no "[" OTHER 2012 ... "]" part at all.
QString DataFileCaption();

// What the data file calls of the main window, which sits above it. The shell
// points these at its procedures; until then they do nothing.
struct ShellHooks {
  // Redraws every grid and sets the caption from the current data.
  void (*ShowListByData)() = [] {};
  // Sets the main window caption.
  void (*SetCaption)(const QString& caption) = [](const QString&) {};
};
ShellHooks& Shell();

// The sister-model import that files of another model are handed to. The
// sister-model library fills these; until then both checks answer "another
// model" and such files are refused with OTHER 99113.
struct SisterModelImport {
  // 0 when the model word and radio version are this sister model's.
  int16_t (*CheckCorvelModel)(const QString& model, const QString& version) =
      [](const QString&, const QString&) -> int16_t { return 1; };
  // Judges FileVersion() for the sister model: 0 accepted, above 0 refused
  // (after the sister's own box).
  int16_t (*CorvelIsFileData_Ver)() = []() -> int16_t { return 1; };
  // Loads the file into both sets; nonzero on success.
  int16_t (*LoadCorvelFile)(const QString& path) = [](const QString&) -> int16_t { return 0; };
  int16_t (*CheckPallaxModel)(const QString& model, const QString& version) =
      [](const QString&, const QString&) -> int16_t { return 1; };
  int16_t (*PallaxIsFileData_Ver)() = []() -> int16_t { return 1; };
  int16_t (*LoadPallaxFile)(const QString& path) = [](const QString&) -> int16_t { return 0; };
};
SisterModelImport& SisterImport();

}  // namespace datafile
