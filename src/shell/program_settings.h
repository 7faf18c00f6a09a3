#pragma once

// The per-installation settings the start-up reads and the shutdown writes:
// section "language" of "mysetup.ini", the four words of "Setting.ini" and
// the factory test-mode marker "TestData.ini".

#include <QString>
#include <array>
#include <cstdint>

namespace shell {

// What the start-up takes from "mysetup.ini" itself (the serial layer reads
// "comPort" and "CommHandle"). A missing, empty or garbled value gives the
// default: not a first run, names unique, no last file.
struct MySetup {
  bool IsFirstRun = false;
  int16_t SameName = 0;
  QString LastFile;
};

MySetup ReadMySetup();
// Writes one key of section "language" of "mysetup.ini", keeping the rest.
void WriteMySetupValue(const QString& key, const QString& value);
// "LastFile" := path.
void WriteLastFile(const QString& path);

// A 16-bit signed number of a settings text: the rounded value of a numeric
// text within -32768..32767, else the default.
int16_t SettingNumber(const QString& text, int16_t def);

// The text that switches the factory test mode on, read from the key
// "FactoryAccessText" of "mysetup.ini" (the shipped text when the key is missing).
QString FactoryAccessText();
// "TestData.ini" of the user folder when it exists, else the program folder's.
QString FactoryMarkerPath();
// Sets and returns State().FactoryTestMode: true exactly when the marker's
// first 128 bytes, trailing blanks removed and cut before the first 0 byte,
// equal the access text (letter case counts). A missing or unreadable marker,
// or an empty access text, leaves the mode off.
bool ReadFactoryModeMarker();

using ViewMenuWords = std::array<int16_t, 4>;
// "Setting.ini" in the user folder.
QString SettingIniPath();
// The four 16-bit little-endian words at offset 0. A missing file is created
// empty; words the file does not hold are 0. A file that cannot be created,
// opened or read gives all four words 1.
ViewMenuWords ReadViewMenuFlags();
// Writes the four words over the file's first 8 bytes (creating it, keeping
// any bytes after them). A failure is not reported.
void WriteViewMenuFlags(const ViewMenuWords& words);

}  // namespace shell
