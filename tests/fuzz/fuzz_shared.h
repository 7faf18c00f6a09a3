#pragma once

// What the harness files share of fuzz_targets.cpp: the folder for files, the
// recorded messages, new data of either edition and the checks on data that
// opened.

#include <QByteArray>
#include <QString>
#include <functional>
#include <string>

#include "model/data_set.h"
#include "model/model_globals.h"
#include "platform/notifier.h"

namespace fuzz::shared {

// A file of the harnesses' own temporary folder.
QString Path(const char* name);
platform::RecordingNotifier& Notifier();
// The recorded messages in one line.
std::string Texts();
bool WriteAll(const QString& path, const QByteArray& bytes);
QByteArray ReadAll(const QString& path);

// Both data sets, the globals and the data file's state as edition A's new
// data leave them, and no message recorded.
void StartFromNewData();
// The next StartFromNewData copies new data back into both sets.
void MarkSetsChanged();
const model::DataSet& NewData();
const model::ModelGlobals& NewGlobals();

// Where the change test sees two sets differ; empty when it sees none.
std::string Difference(const model::DataSet& a, const model::DataSet& b);
// The working data build a write image with everything chosen (the data are
// put back after the build); empty when they do.
std::string BuildsAWriteImage();
// The working data save, open again with the same data and save the same
// bytes, and the legacy export takes them; empty when all of it held.
std::string SavesAndReopens(bool versioned);

// The boot picture's preview, just scaled, drawn and scaled again gives the
// same boot picture; empty when it does.
std::string DrawnAndScaledAgainAlike();
// Each pixel of the boot picture is its preview's pixel in 16 bits (a picture
// just scaled); empty when it is.
std::string BootPictureIsPreview();
// The preview, and the window's picture of it, show every pixel of the boot
// picture in its colours (a picture just drawn); empty when they do.
std::string PreviewShowsBootPicture();

// Runs `check` under Brenlow's procedures (edition A's back afterwards), with
// Brenlow's new data and globals.
std::string UnderBrenlow(
    const std::function<std::string(const model::DataSet&, const model::ModelGlobals&)>& check);

}  // namespace fuzz::shared
