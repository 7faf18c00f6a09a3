#pragma once

// The legacy data file: the data set record by record in the stored forms of
// stored_records.h, without a version tag. Files without a tag open through
// it; the Tools menu exports it as "*.dcf". Two layouts, chosen by the flag
// DcfCounted of the header's OptionData:
//   counted: header, a table of 100 counts, each list's used records, then the
//            single records (the only layout written);
//   full:    header, then every record of every list up to the 2-tone decode
//            entries (read only).
// A file of exactly kOldestFullFileSize bytes opens with the oldest, 13042-byte
// header. Four more flags of OptionData say how a counted file stores the scan
// lists' priority channels, the receive group lists and the two contact lists.
// One reader and one writer serve both editions; a DcfDescription names the
// forms and parts in which an edition's file differs.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <span>

#include "datafile/stored_records.h"
#include "model/data_set.h"

namespace datafile {

// The length of a complete full-layout file of the earliest form (oldest
// header, ending after the receive group lists).
inline constexpr qint64 kOldestFullFileSize = 33032348;

// The parts of a counted file that follow the position-report text, in the
// order an edition's description lists them.
enum class DcfPart : uint8_t {
  kTone5OwnIds,  // every 5-tone own-ID entry, used or not
  kDtmfOwnIds,   // every DTMF own-ID entry, used or not
  kFriends,      // a count, then each friend's index in the DMR ID list
  kAutoRepFreq,  // the four auto-repeater frequencies
  kAPRS,
  kPowerOn,
};

// How one edition stores its legacy file. The reader and the writer are the
// same for both editions; this says where the editions differ: the forms of
// the header (current and oldest), the channel and the power-on record, the
// own-ID entries an edition stores, the parts after the position-report text
// and their order, the model check of the header, and whether a counted
// file's 7-character 5-tone own code falls back on the 6-character one. Every
// other record has edition A's form (stored_records.h).
struct DcfDescription {
  const model::StoredLayout* header;
  const model::StoredLayout* oldestHeader;  // of a file of exactly kOldestFullFileSize bytes
  const model::StoredLayout* channel;
  const model::StoredLayout* powerOn;
  // Forms of the own-ID entries; null for an edition whose tail lists neither.
  const model::StoredLayout* tone5OwnId;
  const model::StoredLayout* dtmfOwnId;
  std::span<const DcfPart> tail;
  // 0 when the header's model word and radio version are this edition's.
  int16_t (*checkModel)(const QString& model, const QString& version);
  bool takeOldOwnCode;
};

// Edition A's file.
const DcfDescription& DcfDescriptionEditionA();

// The count table of a counted file: entries 0 to 16 count the used records of
// the 17 lists below (the recording list counts its info records); the rest are 0.
inline constexpr int kCountTableSize = 100;
inline constexpr int kCountedListCount = 17;
using DcfCountTable = std::array<int32_t, kCountTableSize>;
enum DcfList : int {
  kDcfChannels,
  kDcfRadioIds,
  kDcfZones,
  kDcfScanLists,
  kDcfAddressBook,
  kDcfContacts,
  kDcfRxContacts,
  kDcfSpareLists,                                          // three entries, list kinds 6 to 8
  kDcfSmsLists = kDcfSpareLists + model::kSpareListCount,  // four entries, kinds 9 to 12
  kDcfFmChannels = kDcfSmsLists + model::kSmsListCount,
  kDcfRecordings,
  kDcfGroupLists,
};
static_assert(kDcfGroupLists + 1 == kCountedListCount);

// The table the last export or counted load filled.
DcfCountTable& CountTable();

// Counts the used records of a data set into a count table.
void CountUsedRecords(const model::DataSet& set, DcfCountTable& counts);
// The same for the file-image set into CountTable().
void CountUsedRecords();

// After a counted read, moves each list's first counts[k] rows to the slots
// their own numbers name (number m to row m - 1, the recording audio with its
// entry), marks every other row not in use and numbers every row by its slot.
// The rows must name ascending slots within the table, as the writer stores
// them; otherwise nothing is moved and the result is false.
bool MoveRecordsToSlots(model::DataSet& set, const DcfCountTable& counts);

// An oldest header (kStoredOldestHeaderSize bytes) into a header: model word,
// band code, radio version and the six settings records; its 400-byte block is
// dropped. The first form is edition A's, the second an edition's.
void ConvertOldHeader(const uint8_t* oldHeader, model::FileHeader& header);
void ConvertOldHeader(const DcfDescription& forms, const uint8_t* oldHeader,
                      model::FileHeader& header);
// One old receive group list record; false when it names more members than
// the 14 it holds.
bool ConvertOldGroupList(const OldGCallData& old, model::GCallData& group);

// Whether a counted read announces its lists to the progress display and
// steps it once per record, or shows no progress at all.
enum class DcfProgress : uint8_t { kShown, kNone };

// Reads a legacy file's bytes into the data set, in the forms of an edition's
// description. False when the header is not that edition's (its model word,
// radio version "V100" to "V102") or the file cannot be read as its layout
// says; the set is then partly overwritten and the caller restores it. A
// packed stream that ends early is not a failure: the unpacker marks the
// missing rows not in use and shows its own box.
bool ReadDcfFile(const DcfDescription& forms, const QByteArray& file, model::DataSet& set,
                 DcfProgress progress = DcfProgress::kShown);
// Edition A's reader, callable by name.
bool ReadDcfFile(const QByteArray& file, model::DataSet& set);

// Opens CurFileName as a legacy file into the file-image set and, on success,
// makes it the current data set ("Load File OK" unless quiet). On failure the
// working set is unchanged, the file-image set equals it again and OTHER
// 99113 is shown. True (-1) or 0. The first forwards through the data-file
// seams; the last reads an edition's forms.
int16_t LoadDcfFile(int16_t& quiet);
int16_t LoadDcfFileEditionA(int16_t& quiet);
int16_t LoadDcfFile(const DcfDescription& forms, int16_t quiet);

// The counted-layout file of the file-image set in an edition's forms (the
// first form: edition A's), with the five flags set to 1 in its OptionData.
// False when a contact cannot be packed (the packer has shown why): the file
// would lose it.
bool BuildDcfFile(const DcfDescription& forms, QByteArray& out);
bool BuildDcfFile(QByteArray& out);

// Writes the working data as a counted legacy file to path (through a
// temporary file renamed over it) and shows "Export File OK"; any failure
// shows OTHER 99113 (or the packer's box) and leaves an existing file as it
// was. The first forwards through the data-file seams; the last writes an
// edition's forms.
void ExportDcfFile(const QString& path);
void ExportDcfFileEditionA(const QString& path);
void ExportDcfFile(const DcfDescription& forms, const QString& path);

}  // namespace datafile
