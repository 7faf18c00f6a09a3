#pragma once

// The rules of the shell's small dialogs and Tools commands that need no
// window: the about box's version text, the band change of the model and
// band dialog, and the start of the update program.

#include <QString>
#include <cstdint>

namespace shell {

// The about box's version line: text 2200, a blank, the major number, "."
// and the minor number followed by the revision (2, 10, 5 give "2.105").
QString VersionText(int major, int minor, int revision);

// The model and band dialog's OK for a chosen band code. Another band than
// the current one is changed only when the user answers OK to the warning
// OTHER 99117 (title OTHER 99118): the band, its text and limits, then new
// data of that band without a save question. True when the band changed.
bool ApplyBandChoice(int16_t code);

// The update program in the program folder, with a ".exe" at the end of its
// configured name dropped.
QString UpdateProgramPath();
// Starts the update program directly, its path as one argument and no
// command interpreter, and does not wait for it. A program that is missing
// or cannot be started is reported with its path; the result is then false.
bool StartUpdateProgram();

}  // namespace shell
