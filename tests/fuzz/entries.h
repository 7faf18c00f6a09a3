#pragma once

// The entry points of the fuzz harnesses, one for each line of their list
// (fuzz_targets.def). Each takes one input, runs it through the program's own
// readers of outside bytes and checks what must hold for any input; the
// result is empty when everything held, else what failed. The libFuzzer
// program (fuzz_entry.cpp) stops on a failure, and the corpus replay of the
// test suite reports it.

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Whole files through the function File/Open uses, over new data. A file
// refused says so once and changes neither data set, the file name nor the
// unsaved flag. A file that opens must build a write image (no value the
// radio cannot take, no converter refusing), save, open again in a program
// holding new data with every field the file holds as it was saved, save the
// same bytes again, and come back alike from the legacy export.
std::string OpenDataFileInput(const uint8_t* data, size_t size);
// The same with the legacy reader on every input, on File/Open's road.
std::string DcfFileInput(const uint8_t* data, size_t size);
// Brenlow's import of edition A's files: a container through edition A's
// version check and payload reader, anything else through the legacy reader,
// into the import set, which then becomes a standard tree. The program's data
// sets are never touched, the tree leaves the import set as it was, and the
// same input read again gives the same set. Then the whole open road in
// Brenlow: File/Open of the input, which either refuses it changing nothing
// or makes it the current data (an import under a name of its own), which
// build a write image, save in Brenlow's format and as its legacy export and
// come back alike field by field. An import also holds what the import set
// held where both editions hold the same, and edition A's channels come with
// own IDs in use and one scan list.
std::string VendraImportInput(const uint8_t* data, size_t size);
// Bytes placed where the read passes and the converters look, in one reused
// memory image; then the read passes' marking and the conversion into the
// working data as the end of a read makes it: a read refused says so once and
// leaves the data as they were. Data the read gave save and come back from
// the file field by field, and the image a write builds from them reads back
// as the same data.
std::string RadioReadInput(const uint8_t* data, size_t size);
// A radio session of any kind against a radio whose replies the input shapes,
// delivered whole and again cut into pieces with delays, on a simulated clock
// (link/harness.cpp). Each reply must do what the protocol says: the
// frames are asked in order, a reply that is not the frame's is refused and
// the frame sent again, the password dialog opens for a password the program
// does not hold, and what the session read becomes the program's exactly and
// only when the session ends well. Both deliveries give the same session.
std::string LinkRepliesInput(const uint8_t* data, size_t size);
// The last blocks of a boot picture read and its end, the radio's picture
// from the input: the picture read, drawn, saved and opened again is the
// radio's; a read that fails leaves the picture and the preview.
std::string PictureReadEndInput(const uint8_t* data, size_t size);
// A file given to the boot picture window (picture/harness.cpp): as a
// ".bin" file (taken whole or refused, saved back unchanged, and drawn into
// the preview pixel by pixel in its colours) and as a picture to decode and
// scale (the boot picture is the preview in 16 bits, a picture of its own
// size stays as it is, and drawing and scaling again changes nothing).
std::string PictureFileInput(const uint8_t* data, size_t size);

// A list file through the import run as the import dialog or a list-set file
// starts it, in either edition. A run that commits nothing changes nothing and
// says why once; the import never writes the file-image set nor changes the
// file name or the unsaved flag; the run's end names the files that failed
// instead of success; the same input read again gives the same data and
// messages; and the imported data save and come back from the file field by
// field.
std::string ListImportInput(const uint8_t* data, size_t size);

// Brenlow's File/Open of its own files (versioned and legacy) and of any other
// input: a refused file shows one message and changes neither data set, the
// file name nor the unsaved flag; an opened one builds a write image, saves
// in Brenlow's format and as its legacy export, comes back from both field by
// field and saves the same bytes again.
std::string BrenlowFileInput(const uint8_t* data, size_t size);
// The radio read and the link's replies of edition A's harnesses under
// Brenlow's procedures, over Brenlow's memory image areas.
std::string RadioReadBInput(const uint8_t* data, size_t size);
std::string LinkRepliesBInput(const uint8_t* data, size_t size);

// A sister model's data file (or any file) through File/Open with the sister
// import installed as the program installs it. A refused file shows one
// message and changes neither set, the file name nor the unsaved flag; an
// opened one is imported under a name of its own (edition A's own file keeps
// its name), builds a write image, saves and comes back from the file and the
// legacy export field by field.
std::string SisterFileInput(const uint8_t* data, size_t size);
// The files the start-up reads, damaged as a user or a crash can leave them:
// "Default.ini", "mysetup.ini", "Setting.ini", "Init.EXT", the window
// settings, a language file and the factory marker, in either edition. The
// start-up shows the main window on the screen, the settings it wrote read
// back, and the data it ends with (channels made from the template) build a
// write image and save.
std::string StartupFilesInput(const uint8_t* data, size_t size);
// A band's default data file ("Init/<product word>_<band>.rdt" in the program
// folder) read by the start-up, by File/New after it or by a change to that
// band, in either edition. Each load says nothing when the file loads, and
// says so once and leaves the data as they were when it is refused; the
// program is left with unsaved new data named "new.rdt", which build a write
// image, save and come back from the file field by field.
std::string BandDefaultFileInput(const uint8_t* data, size_t size);
// The last file the start-up opens again ("LastFile" of "mysetup.ini"), in
// either edition: a refused file says so once and leaves the start-up's new
// data, name and unsaved flag as they were; an opened one is the current file
// without a completion message (another program's file: an import under a
// name of its own). Either way the main window shows and the data build a
// write image, save and come back from the file.
std::string LastFileInput(const uint8_t* data, size_t size);
// A picture file opened by its name through the window's Open picture: either
// it opens with its message, the boot picture is the preview in 16 bits and
// the preview scales back to the same boot picture, or nothing is said and the
// boot picture stays as it was.
std::string PictureByNameInput(const uint8_t* data, size_t size);

}  // namespace fuzz
