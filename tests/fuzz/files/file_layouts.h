#pragma once

// The settings of another program's data file read straight from its bytes,
// by tables of the check's own written from the file layouts: each record's
// fields in file order with their form, width, the version from which the
// file holds them and the value a file without them gives. A field's offset
// is the sum of the widths before it (a text read up to its 0 byte takes its
// length and that byte). The import checks judge the imported data against
// these values, not against what the program's readers made of the file.

#include <QByteArray>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "fuzz/files/layout_forms.h"
#include "model/record_parts.h"

namespace fuzz::layouts {

// A data file in the common container ("V" and the version, the payload's
// length, the payload, the tag again), its payload laid out by the walk of
// EditionAFileFields or SisterFileFields with the chooser's values.
QByteArray WriteEditionAFile(int version, Chooser& chooser);
QByteArray WriteSisterFile(bool corvel, int version, Chooser& chooser);
// Brenlow's own data file, its payload laid out by the walk of
// BrenlowFileFields.
QByteArray WriteBrenlowFile(int version, Chooser& chooser);
// Edition A's counted legacy file laid out by the tables of
// EditionALegacyFields with the chooser's values, in its newer forms or its
// `older` ones (priority channels numbered one lower, group lists of the old
// form, contacts as rows). Asks its lists' counts as entries, the records'
// numbers as indexes and the members' counts as members.
QByteArray WriteEditionALegacyFile(Chooser& chooser, bool older);
// Brenlow's counted legacy file, laid out as BrenlowLegacyFields reads it,
// the same way; its header's band code and radio version as the chooser
// gives them ("Band", "RadioVersion"), and both own-ID lists whole, each
// entry's "Valid" asked like any field.
QByteArray WriteBrenlowLegacyFile(Chooser& chooser, bool older);

std::optional<Container> ReadContainer(const QByteArray& file);

// The walks below keep what they read of the last file of each form, which
// the reference stays valid for until the next file of that form is walked.

// A sister model's payload, walked section by section to its end.
const FileFields& SisterFileFields(const Container& file, bool corvel);

// Edition A's payload, walked section by section to its end by edition A's
// version rules: the settings, the channels and every list as for a sister
// file; the four auto-repeater limits among the options ("AutoRepFreq0" to
// "AutoRepFreq3") where the version holds them (a file of an older version
// leaves them out: they come from the band in force).
const FileFields& EditionAFileFields(const Container& file);

// Brenlow's own payload, walked section by section to its end by Brenlow's
// version rules (1231 to 1244): edition A's sections where Brenlow keeps them,
// with its own 5-tone own code ("UncodeTones", six characters in every
// version), channel entry (the own IDs "DtmfOwnId" and "R5toneOwnId" and the
// scan-list positions "ChannelScanListSet[0]" to "[7]"; an older file's
// channel is in its ScanList alone, 255 in the other positions), second
// option block (the simplex repeater settings and the lock byte "LockBits",
// made of three switch bytes in files of 1235 to 1237), power-on settings
// (BookOwnId and RxBKLightDelay among them, with the options) and the own-ID
// lists ("DTMFOwnIds" and "Tone5OwnIds" among the lists: the entries the
// file puts in use, each with "Valid" 1).
const FileFields& BrenlowFileFields(const Container& file);

// Edition A's legacy file (no container): its lists, counted or full, as its
// reader leaves them after moving each record to the row its number names.
// Of the lists without a use word every row; a row's "Valid" tells its use.
// The recordings ("Recordings") carry their audio in their rows: its present
// word as "Loaded", its bytes in hexadecimal as "Audio" (empty for none).
// The settings records of its header (signalling, options, alarm, one-touch);
// of a counted file also the prompt tones, example text, auto-repeater limits
// (among the options), APRS and power-on settings, which a full file does not
// hold.
const FileFields& EditionALegacyFields(const QByteArray& file);

// Brenlow's legacy file, read as edition A's with Brenlow's forms: a header
// of 12643 bytes (13043 in a file of the oldest size), whose options hold
// the simplex repeater settings and the lock byte "LockBits" and whose
// 5-tone own code is the six-character "UncodeTones" (no seven-character one
// stands for it); channels with "DtmfOwnId", "R5toneOwnId" and
// "ChannelScanListSet[0]" to "[7]"; the power-on settings with BookOwnId and
// RxBKLightDelay. A counted file holds besides all 250 entries of each own-ID
// list ("Tone5OwnIds", "DTMFOwnIds": a row's "Valid" tells its use) before
// the friends, and the power-on settings before APRS; a full file holds
// neither list.
const FileFields& BrenlowLegacyFields(const QByteArray& file);

}  // namespace fuzz::layouts
