#pragma once

// The harnesses' folders for files. Their names are the same on every run of
// a harness program, so that the program's code, which writes and reads the
// names (the last file, the settings files, the messages), runs the same way
// on every run and a fuzzing run with a fixed seed makes the same inputs.

#include <QString>

namespace fuzz {

// The folder `name` of this process: <base>/<program>-<NN>/<name>, made on
// first use and empty then. The base is /dev/shm when TMPDIR is not set and
// /dev/shm has room, else the temporary folder. NN is the first number no
// running process holds, 00 while a program runs alone; the whole
// <program>-<NN> folder is emptied when the process takes it, so that nothing
// a run before left (one that crashed, say) reaches this run, and removed when
// the process ends normally.
QString ScratchFolder(const QString& name);

}  // namespace fuzz
