#pragma once

// Brenlow's readers of edition A's files. Both fill the import set
// (vendra_import_set.h) with edition A's own readers, called by name and
// never through the data-file seams, which Brenlow points at its own reader;
// each first puts the import set back to its start-of-run state.
//
// The checks of such a file are edition A's, also called by name:
// datafile::CheckModelVersionEditionA on the header's model word and radio
// version (1 another model, 0 "V100" to "V102", 2 any other version; both
// cut by RTrimAtNull first) and datafile::IsFileData_VerEditionA on the
// container's tag ("V1231" to "V1243" accepted; refused with the message
// naming "V1243"; 1 without a message for a tag that is no version).
//
// The named steps of the legacy reader are the shared legacy reader's
// (datafile/dcf_file.h): the oldest header's records (ConvertOldHeader), the
// packed contact lists (UnpackContactTable), the counted records moved to the
// rows their numbers name, refused when those numbers do not ascend
// (MoveRecordsToSlots), and the payload reader's resets of the encryption keys
// and the repeater offsets (DefaultEmgCodes, DefaultAutoRepFreqs).

#include <QString>
#include <cstdint>

namespace editionb {

// The band text of an edition-A file's band code: this program's band table
// but for code 1, which edition A names "UHF{420 - 450 MHz} VHF{144 - 148 MHz}"
// (so such a file arrives with band 0); the empty text outside 0 to 12.
QString VendraBandText(int16_t code);

// Reads the payload of SharedPayload() under the tag FileVersion() into the
// import set with edition A's payload reader (the whole payload, which must
// end exactly at its last byte). False after the reader's box
// "Get_FileData_Ver_Error"; what was read so far stays in the import set.
bool GetVendraFileData();

// Reads edition A's legacy file at path into the import set: the counted or
// the full-image layout, the oldest header for a file of exactly 33,032,348
// bytes. No progress window is shown. The oldest file ends before the
// encryption keys, the repeater offsets and the 2-tone decode entries; they
// read as no key (0xFFFF), no offset and no entry in use. Any failure (a file
// that cannot be read, another model or radio version, a file cut short, a
// count above its list, a packed stream too long, a friend outside the DMR ID
// list, an old group list of more than 14 members, record numbers that do not
// ascend) shows OTHER 99113 and gives false; what was read so far stays in
// the import set. A packed stream that ends early is no failure: its missing
// rows are not in use, after the box "Open file RX_Contact Error!".
bool ReadVendraImageFile(const QString& path);

}  // namespace editionb
