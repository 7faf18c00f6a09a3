#pragma once

// The two copies of the data set: the working set (editors, grids, the radio
// image) and the file-image set (data-file readers and writers, importers).
// Between operations the file-image set holds the data as last loaded, saved,
// read or created, so the change test can tell whether the user changed it.

#include <QString>
#include <cstdint>

namespace datafile {

// Working set -> file-image set. Stamps the working header first: model word
// := the product word (padded with the edition's pad byte), radio version := "V102", band
// code := the current band code; then copies the whole data set, used records
// or not, the recording audio included. Returns false, after the box
// "GetCurAllData_Error", with nothing copied when the product word does not
// fit the header's 8-byte field.
bool GetCurAllData();
// File-image set -> working set. Takes the header first and from it the
// current model word (the header's, cleaned), band code, band text and band
// limits; then copies the whole data set. Returns false, changing nothing,
// when the header's band code has no band text: a file from outside this
// program, which the caller refuses like any unreadable file.
bool SetCurAllData();

// Edition A's procedures behind the two above.
bool GetCurAllDataEditionA();
bool SetCurAllDataEditionA();

// The model and radio version of a data-file header, both cleaned with
// RTrimAtNull: 0 when the model is this program's product word and the version
// "V100", "V101" or "V102"; 1 for another model; 2 for this model with another
// version.
int16_t CheckModelVersion(const QString& model, const QString& version);
// The same check against edition A's product word: edition B opens edition A's
// files with it.
int16_t CheckModelVersionEditionA(const QString& model, const QString& version);
// The same check against any model word (the sister models' files).
int16_t CheckModelWordVersion(const QString& word, const QString& model, const QString& version);

}  // namespace datafile
