#pragma once

// Brenlow opening edition A's data files. Both roads read the file into the
// import set with edition A's readers (vendra_readers.h), start the file-image
// set from the working data, turn the import set into the standard tree,
// apply the tree with Brenlow's readers (std_to_b.h), mend the channels'
// own-ID references and end as every open ends
// (datafile::MakeFileImageCurrent). What the file does not carry keeps its
// working value.
//
// Either the file's data becomes the working data, under a name that is not
// the file's (datafile::NameImportedData), and the result is nonzero,
// or, after exactly one message, the result is 0 with the working data and
// the file-image set as they were. Once the working data has changed the
// open cannot fail any more: the only refusal of the last step comes before
// anything is copied.

#include <QString>
#include <cstdint>

namespace editionb {

// An edition-A versioned file at path whose model word, radio version and tag
// passed edition A's checks: the container read (a file that cannot be read:
// OTHER 99113), edition A's payload reader (its own box
// "Get_FileData_Ver_Error"), then the conversion (an error: OTHER 99113). No
// completion message.
int16_t LoadVendraFile(const QString& path);

// An edition-A legacy file at CurFileName whose header names edition A's
// model: edition A's legacy reader (a refused file: OTHER 99113), then the
// conversion as above; "Load File OK" unless quiet.
int16_t LoadVendraDcfFile(int16_t quiet);

// The steps both roads share once the import set is filled and the
// file-image set holds the working data: the import set into the tree, the
// tree into the file-image set with Brenlow's product word (a number that a
// field of Brenlow's cannot hold passes its node over and is noted among the
// open's corrections), the own-ID mend. False when the conversion or a reader
// of the tree stopped, with where in `where` (the tree's key path and value,
// OTHER 98542); the file-image set is then partly applied and must be put back.
bool VendraImportToFileImage(QString* where = nullptr);

}  // namespace editionb
