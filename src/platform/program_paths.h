#pragma once

#include <QString>

namespace platform {

// Where the program's files live.
// - The program folder holds the read-only files shipped with the program
//   (language files, "Init" data files, factory defaults). It is the folder of
//   the executable, or the install's share folder when the executable's folder
//   has no "language" folder.
// - The user folder holds every file the program writes ("mysetup.ini",
//   "Setting.ini", "Default.ini", "Init.EXT", "Log_Str.txt", ...). It is the
//   per-user configuration folder named after the program, so two programs
//   never share files. A file missing there is seeded from the shipped copy.
// Tests point both folders at a temporary folder.
class ProgramPaths {
 public:
  // Sets the program name that names the user folder and finds both folders.
  static void Init(const QString& programName);
  static void SetProgramFolder(const QString& folder);
  static void SetUserFolder(const QString& folder);

  static QString ProgramName();
  static QString ProgramFolder();
  static QString UserFolder();

  // A shipped file, by its path relative to the program folder ("language/english.ini").
  static QString ShippedFile(const QString& relative);
  // A file the program reads and writes, in the user folder. When it does not
  // exist yet and a shipped file of the same relative path does, the shipped file
  // is copied there first. The folder is created as needed.
  static QString UserFile(const QString& relative);
  // The user's "mysetup.ini" (section "language": first run, port, last file,
  // name mode, ...), seeded from the shipped copy.
  static QString MySetupPath();
};

}  // namespace platform
