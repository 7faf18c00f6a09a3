#pragma once

// The list-import check of a run's closing box by this check's own reading of
// the files a run was given and its own wording of the box: which files it
// names as not read in full, as imported whole and as missing; which lines
// say that a later file of the same list replaced the file they name; and
// the count of the lines past the box's cut.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "lists/import/import_message.h"

namespace fuzz {

// A file a run was given, in the order the run reads them: its path, its
// list kind, whether it exists and whether its header is taken (nullopt:
// this check cannot tell).
struct GivenRunFile {
  QString path;
  int kind = -1;
  bool exists = false;
  std::optional<bool> accepted;
};

// The entries of a list-set file by this check's reading: the count, then a
// kind and a file name per entry. Items are separated by commas and line
// ends (CR LF, CR or LF); a quoted item runs to the next quote; the count
// and kinds are numbers (a sign, a decimal point, an exponent) rounded to
// whole numbers, halves to even, within 16 bits. nullopt for a file this
// check does not
// follow: a text after a closing quote, blanks or tabs around an item, an
// empty item, a byte beyond ASCII, fewer items than the count asks for, or a
// name that is empty or holds a folder separator. An empty list for a count
// below 1.
std::optional<std::vector<std::pair<int, QByteArray>>> ListSetEntries(const QByteArray& bytes);

// The closing box of a completed run (`messages`: what the run showed)
// against the files it was given:
// - a file that exists and whose header is refused makes the box begin with
//   the heading of the files not read in full, under which it stands as its
//   path alone; a file whose header was taken stands there only with where
//   and why its reading stopped, and no other file stands there;
// - under the heading of the files imported whole stand exactly the files
//   whose header was taken, that no later file of their list replaced and
//   whose reading did not stop, once each in the order read; the heading is
//   there only beside files not read in full;
// - the heading of the files that do not exist names exactly those, once each
//   in the order given.
// Empty when so; else what is wrong.
std::string ClosingFilesFollowTheRule(const std::vector<GivenRunFile>& files,
                                      const QStringList& messages);

// The lines of `changes` about cells and rows of the given files: each names
// a file whose header was taken; a line that says a later file of the same
// list replaced its file names the last file of that list whose header was
// taken, another file than its own; a line that does not say so names a file
// that is the last of its list. Empty when so; else what is wrong.
std::string LaterFileLinesFollowTheRule(const std::vector<GivenRunFile>& files,
                                        std::span<const lists::ImportChange> changes);

// The line that counts the lines past the cut ("... and N more") closes the
// box exactly when `shown` change lines (the box shows at most 50) filled the
// cut, and counts at least one; the lines shown and counted are at least
// `atLeast`, the lines this check knows the run must give. Empty when so;
// else what is wrong.
std::string CutCountFollowsTheRule(const QStringList& messages, size_t shown, int atLeast);

}  // namespace fuzz
