#pragma once

// The radio read's checks: the image a write builds from the data a read
// gave against the image read (through each area's forms), every field the
// read takes, a known seed against the data it was written from, the read-only
// fields, and the data read saved and read again.

#include "fuzz/data/known_inputs.h"
#include "fuzz/image/image_areas.h"
#include "model/data_set.h"
#include "model/model_globals.h"

namespace fuzz::imagecheck {

// The image read again into working data that differ from new data in every
// field gives the same data as the read into new data (now the working data),
// but in the fields the image does not hold: a field that a converter leaves
// alone shows. `before`: the globals before the first read. The working data
// and the globals are put back.
std::string ReadTakesEveryField(int16_t band, const model::DataSet& newData, bool brenlow,
                                const model::ModelGlobals& before);

// What the read of a known seed's image (known_inputs.h) gave, into new data
// and before the end of a read fits it, against the set it was written from,
// field by field where the image holds them; the fields the image lacks keep
// new data's, and Brenlow's radio keeps the first radio ID alone.
std::string KnownImageDifference(const known::KnownInput& seed, const model::DataSet& newData,
                                 bool brenlow);

// The fields that only the read defines, as the reading rule gives them:
// Brenlow's 5-tone decode code from the radio's bytes (taken before the read
// converts them), and the row numbers of the 2-tone decode entries (from 0).
// No image holds them as read: the write sends five digits of the decode code
// and no row number.
struct ReadOnlyFields {
  bool decodeCodeTaken = false;
  std::string decodeCode;
};

// Brenlow's decode code in the 5-tone settings block: of the count at 0x03,
// up to six of the bytes from 0x05, each as its decimal text, the text kept to
// the field's six characters.
ReadOnlyFields TakeReadOnlyFields(bool brenlow);

std::string ReadOnlyFieldsDiffer(const ReadOnlyFields& expected);

// The data a radio read gave, fitted as the end of a read fits them (which
// changes nothing of a seed written from good data, `goodData`), save and
// come back from the file field by field. The image they build holds every
// byte of every record the read took but those the data cannot hold
// (`losses`: among them the values beyond the data file's forms, which the
// fit brings into range); written and read back they have the same lists.
// Settings may be written otherwise than they were read (values brought into
// the rows' ranges), so a second write and read give back all the first
// gave, and build the same image.
std::string ParsedDataRoundTrip(const ImageAreaTables& tables, const model::DataSet& newData,
                                bool brenlow, bool goodData);

}  // namespace fuzz::imagecheck
