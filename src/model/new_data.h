#pragma once

// New data: InitAllData runs every initialiser, makes the first channels from
// the channel template and loads the band's default data file over the result.

#include <QString>
#include <cstdint>

namespace model {

// What the data set is, as the data file and the window caption see it.
struct DataSetState {
  // Path of the current data file; "new.rdt" after new data and after a radio read.
  QString CurFileName;
  // True while the data has never been saved to or loaded from a file.
  bool IsUnsavedData = false;
  // True while the data came from a file of another program and have not been
  // saved since: they have no file name of their own, CurFileName is only the
  // name the save dialog offers, and the caption names no file.
  bool Unnamed = false;
};

DataSetState& DataState();

// Resets the whole data set to new data, in this order: the state above; the
// settings initialisers; the list initialisers with the channels; the working
// set copied into the file-image set (data file's GetCurAllData); the band's
// default data file.
void InitAllData();
// The channel list of new data: the template loaded, every channel cleared,
// then channel 1 and VFO A at the middle of the UHF receive range and channel 2
// and VFO B at the middle of the VHF receive range.
void InitChannels();
// Path of the band's default data file: "Init/<product word>_<band code>.rdt"
// in the program folder.
QString BandDefaultFilePath();
// Loads the band's default data file through the data file's LoadDefaultFile
// when it exists; nothing otherwise.
void LoadBandDefaultFile();

// The label of grid row n (1-based) of a list kind: channel rows 4001 and 4002
// are "VFO A" and "VFO B", FM row 101 is "VFO1"; DMR ID list rows count on from
// page x 20000 (callers pass page 0 for other kinds).
QString RowLabelText(int kind, int n, int16_t page);

}  // namespace model
