#pragma once

// Brenlow's legacy data file ("*.dcf") and the routing of File/Open. The file
// is edition A's legacy file (datafile/dcf_file.h), read and written by the
// same reader and writer with Brenlow's description:
// - Brenlow's forms of the header (12643 bytes; the old header 13043), the
//   channel and the power-on record; the five layout flags are the header's
//   bytes 9934 to 9938;
// - after the position-report text a counted file holds every 5-tone own-ID
//   entry (31 bytes each) and every DTMF own-ID entry (23 bytes each), used or
//   not, then the friends, AutoRepFreq, the power-on record and APRS last;
// - no fall-back of the 5-tone own code on the 6-character code.
// A full-layout file carries no own-ID list: a load leaves the lists of the
// file-image set as they were.

#include <QString>
#include <cstdint>

#include "datafile/dcf_file.h"

namespace editionb {

const datafile::DcfDescription& DcfDescriptionB();

// Behind datafile::ExportDcfFile: the working data as a counted file in
// Brenlow's forms, through a temporary file renamed over path.
void ExportDcfFile(const QString& path);

// Behind datafile::LoadDcfFile. Reads the first 14 bytes of CurFileName:
// Brenlow's model word with radio version "V100" to "V102" reads the file
// with Brenlow's description; edition A's model word with one of those
// versions takes the edition-A road (vendra_roads.h); anything else, or a file
// shorter than 14 bytes, is refused with OTHER 99113.
int16_t LoadDcfFile(int16_t& quiet);

// Behind datafile::OpenDataFile: edition A's routing with the edition-A import
// for a versioned file of another model. Such a file must name edition A's
// model with radio version "V100" to "V102" (else OTHER 99113) and a version
// edition A accepts (else edition A's version message); it then takes the
// edition-A road.
int16_t OpenDataFile(int16_t& quiet);

}  // namespace editionb
