#pragma once

// Whether a program must take a data file, by the check's own reading of it:
// the container's tag among the versions the model's files carry, its length
// and closing tag, the header's model word, radio version and band code, and
// the payload or legacy layout walked whole (file_layouts.h); for a sister
// model's file also every value within what the tree's conversions read
// (import_keys.h). A program that refuses a file the check takes, or takes one
// the check refuses, is at fault; where the check knows the words of a
// refusal, the program must show those.

#include <QByteArray>
#include <QString>
#include <string>

namespace fuzz::acceptance {

struct Verdict {
  // Empty when the file must open; else why not.
  std::string refusal;
  // The one message the refusal shows, where the check knows it; empty else.
  QString message;
};

// Edition A's own file in VendraE (File/Open); `legacyOnly`: the legacy reader
// reads it whatever its first bytes. `bands`: the file's band code must be one
// VendraE knows (Brenlow imports edition A's files of any band).
Verdict EditionAFile(const QByteArray& file, bool legacyOnly, bool bands = true);

// Whether the file is edition A's by its header (a legacy file's or a
// container's payload's model word and radio version).
bool NamesEditionA(const QByteArray& file);

// Whether the file is Brenlow's own: a container whose payload's header
// names Brenlow's model word, or a legacy file (no version tag) whose header
// does, whatever its radio version.
bool NamesBrenlow(const QByteArray& file);

// Such a file in Brenlow (File/Open): its frame, radio version, tag among
// Brenlow's versions (1231 to 1244, the refusal naming V1244), its payload
// walked whole by Brenlow's version rules (file_layouts.h) and its band code;
// a legacy file its radio version, its layout walked whole by Brenlow's
// legacy form and its band code.
Verdict BrenlowFile(const QByteArray& file);

// A file given to VendraE with the sister-model import installed: a sister
// model's file (imported through the tree) or edition A's own.
Verdict SisterOrEditionAFile(const QByteArray& file);

}  // namespace fuzz::acceptance
