#pragma once

// The files of the two list settings: the name-uniqueness mode "SameName"
// (key "SameName" of section "language" of the user's "mysetup.ini") and the
// optional contact columns (the 100 bytes of "Init.EXT" in the user folder).
// The values live in model::ListOpts(); the rules of their two dialogs, which
// show a file not saved, are in runs/list_setting_dialogs.h.

#include <QString>

namespace lists {

class SafeFileWriter;

QString ExtendedFlagsPath();
// Reads "Init.EXT" into ExtendedColumnFlags; a missing, short or unreadable
// file hides every optional column (all 100 bytes 0), without a message.
void LoadExtendedFlags();
// Writes the 100 bytes of ExtendedColumnFlags to "Init.EXT". True when
// written; the flags in memory keep their values either way.
bool SaveExtendedFlags();
bool SaveExtendedFlags(SafeFileWriter& writer);

// Writes SameName to "mysetup.ini" (SameNamePath). True when written.
QString SameNamePath();
bool SaveSameName(bool on);

}  // namespace lists
