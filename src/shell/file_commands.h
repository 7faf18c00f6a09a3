#pragma once

// The main window's file commands: New, Initialise, Open, Save, Save As, the
// close question and the legacy export. They decide when to ask the user,
// which name the data set carries and when the last file is recorded; the
// files themselves are the data file's (rdt_container.h, dcf_file.h).
//
// A command that would discard changed data asks MSG 9001 first: Yes saves
// and goes on only when the save succeeded, No goes on, Cancel ends the
// command with nothing changed. A cancelled file dialog ends its command with
// nothing changed. A file that fails to open or save leaves the data and the
// name as they were.

namespace shell {

// The save question MSG 9001, asked only when the data changed. True when the
// command that asks may go on.
bool AskToSaveChanges();

// New: the save question, the confirmation OTHER 99112 (skipped while
// Initialise runs it), then new data.
void NewCommand();
// Initialise: New without its confirmation.
void InitialiseCommand();
// New data: every list and setting back to the defaults with the band's
// default file loaded over them, named "new.rdt"; the window drawn again.
void NewData();

// Open: OTHER 99115 when the data changed, the open dialog (data and legacy
// files), then the file. A file whose name does not end in "rdt" opens as a
// data set of that name ending in "rdt" and is not recorded as the last file.
void OpenCommand();

// Save: the overwrite question (the file's name in double quotes, OTHER
// 99114) when the data has a file of its own that still exists, else Save As.
// True when the file was written.
bool SaveCommand();
// Save As: the save dialog offering the current name ("new.rdt" in the
// user's documents folder), then the save. True when the file was written.
bool SaveAsCommand();
// Saves to the current name and records it as the last file. True when the
// file was written; a failed save records nothing.
bool SaveCurrentFile();

// The legacy export: its own save dialog, then the legacy file. Neither the
// data set's name nor the last file changes.
void ExportLegacyCommand();

// The type lists of the two dialogs, in the current language.
void SetFileDialogFilters();

}  // namespace shell
