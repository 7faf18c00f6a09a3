#pragma once

// The whole data set to and from the memory image: every category's converter
// in its fixed order, for what the transfer choice covers; and the end of a
// radio read, which takes the radio's band and converts the image into the
// working data.

#include <QString>
#include <cstdint>

#include "platform/notifier.h"

namespace image {

// Fills the image from the working tables (through the seams). Sets the
// build-ok flag first; a failing converter clears it, and the later
// converters still run. The converters' boxes are held: a failed build puts
// the text of its one box into the state's buildFailure (the first value the
// image cannot take, by record and field) and shows nothing; a build that
// succeeds shows what the converters said.
void BuildCommData();
// Edition A's build, the default of the seam.
void BuildCommDataEditionA();
// Every converter in its order, for what the transfer choice covers.
void RunConverters();
// The one box of a failed build: OTHER 98962 and the first value of the
// working data the image cannot take; when there is none, what the
// converters said.
QString BuildFailureText(const platform::RecordingNotifier& converters);

// Fills the working tables from the image. A failing reader clears the read-ok
// flag and says so; the readers after it then do nothing.
void ParseCommData();

// Makes the band of the radio's identity reply the current band and takes the
// receive and transmit limits from its band text. When the text gives no
// limits, clears the read-ok flag, shows "GetModel_Error" and leaves the band
// as it was.
void GetModel(int16_t radioBandCode, const QString& radioBandText);

// The end of a radio read: GetModel, then ParseCommData, both into a scratch
// copy of the working data. Only when both succeed does the copy become the
// working data; otherwise the working data and the band stay as they were
// before the read, the converters' messages are shown once nothing partly
// converted remains, the read-ok flag is left clear and false is returned.
bool ParseCommDataIntoWorking(int16_t radioBandCode, const QString& radioBandText);

}  // namespace image
