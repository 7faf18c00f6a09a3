#pragma once

// The data an import of another program's file made, compared with its
// source key by key: every list and every setting, over the keys the tree
// carries them under, each read from the program's member it lands in by the
// check's own tables (import_keys.h), each value as the tree carries it (a
// text cut to its field, a number in its key's conversion). The source is the
// file's bytes read by the check's own layouts (file_layouts.h), not by the
// program's payload tables or readers.
//
// Not compared: a value the key's conversion cannot read (the import passes
// it over), and the members the open's tidy drops from a zone or scan list
// (repeats, empty ones). A value that differs, or a record that left use, is
// excused only where the open's correction message names its list and a
// field where the source's record holds a value the radio cannot hold, by
// the check's own table of what the radio holds (a record leaves use only for
// such a key: a contact's ID of more than 24 bits); the value's own field
// must then hold one the radio can. A failure names the list or setting, the
// row, the key and both values: "Channels[5].Power 2 -> 0".

#include <QByteArray>
#include <QStringList>
#include <string>

#include "model/data_set.h"
#include "sistermodels/corvel_image.h"
#include "sistermodels/pallax_image.h"

namespace fuzz {

// An edition-A file in Brenlow (run under Brenlow's procedures): edition A's
// data as its readers read them (`source`) against Brenlow's data after the
// open (`opened`), with the messages the open showed. Brenlow holds some of
// edition A's settings elsewhere (a channel's scan list in the first position
// of its set, the lock switches in bits of LockBits, the DTMF own ID and the
// 5-tone own code in entry 0 of the own-ID lists, BookOwnId with the power-on
// settings) and does not take the auto-repeater limits. Every setting and
// list is read from the file's bytes (`file`) by the check's own layouts
// (file_layouts.h): a file in the container walked section by section by
// edition A's version rules, a legacy file's records at their places (counted
// or full, packed streams decoded by the check, records moved to the rows
// their numbers name). In a legacy file a difference in a field the
// correction message names is excused, since the legacy reader brings such
// values into range before the import. What a file does not hold (a full
// legacy file's prompt tones and example text) is taken from `source`; a full
// file's APRS and power-on settings are not compared.
std::string EditionAImportDifference(const model::DataSet& source, const QByteArray& file,
                                     const model::DataSet& opened, const QStringList& shown);

// Edition A's own file (`file`; `legacy`: read by the legacy reader whatever
// its first bytes) opened by VendraE: every setting and list
// read from the file's bytes by the check's own layouts (file_layouts.h), a
// file in the container walked by edition A's version rules, a legacy file's
// records at their places, against the data after the open (`opened`), with
// the messages the open showed. What the file does not hold keeps what the
// data held before the open (`before`: a full legacy file's prompt tones,
// example text, APRS and power-on settings and auto-repeater limits); a data
// file older than the auto-repeater limits gives the receive limits of band
// 0, which is in force when it is read. In a legacy file a difference in a
// field the correction message names is excused, as for the import.
std::string EditionAOpenDifference(const QByteArray& file, bool legacy,
                                   const model::DataSet& opened, const model::DataSet& before,
                                   const QStringList& shown);

// Brenlow's own file (`file`, a container or a legacy file) opened by
// Brenlow: every setting and list read from the file's bytes by the check's
// own walk of Brenlow's payload or legacy form (file_layouts.h), against the
// data after the open (`opened`), with the messages the open showed, as for
// edition A's own file: besides edition A's settings and lists, Brenlow's
// six-character 5-tone own code, the simplex-repeater settings, the lock
// byte, the power-on settings with BookOwnId and RxBKLightDelay, each
// channel's own IDs and scan-list set, and both own-ID lists entry by entry
// (in use on both sides or neither; in-use word, code, decode response, name,
// and a 5-tone one's standard and tone length). What the file does not hold
// keeps what the data held before the open (`before`: a full legacy file's
// prompt tones, example text, auto-repeater limits, APRS and power-on
// settings and own-ID lists); a data file older than the auto-repeater
// limits gives band 0's receive limits. In a legacy file a difference in a
// field the correction message names is excused.
// Every value the walk gives for the options, the APRS settings, the channels
// and the own IDs is compared: one the comparison has no opened value for
// fails it.
std::string BrenlowOpenDifference(const QByteArray& file, const model::DataSet& opened,
                                  const model::DataSet& before, const QStringList& shown);

// The heading of the open's correction messages among `shown`, by this
// check's own wording table in the language in force: the heading that names
// the file for a file imported under a name of its own (`named`: the file's
// name as it was opened), else the usual one that speaks of "this file".
// Empty when each correction message has its heading.
std::string CorrectionHeadingDifference(const QStringList& shown, const QString& named);

// Edition A's legacy file (`file`; `brenlow`: Brenlow's own) opened by the
// legacy reader: its recordings read by the check's own layout
// (file_layouts.h), each entry with its audio moved to the row its number
// names, against the data it opened into (`opened`): a row is in use on both
// sides or on neither, and a row in use holds the file's entry in every
// field and the file's audio.
std::string LegacyRecordingsDifference(const QByteArray& file, const model::DataSet& opened,
                                       bool brenlow = false);

// A sister model's file in VendraE: every setting and list read from the
// file's bytes (`file`) by the check's own layout tables (file_layouts.h), a
// packed contact by the check's own decoding, against the data after the
// open. The image the model's reader read is not consulted.
std::string CorvelImportDifference(const sistermodels::CorvelImage& source, const QByteArray& file,
                                   const model::DataSet& opened, const QStringList& shown);
std::string PallaxImportDifference(const sistermodels::PallaxImage& source, const QByteArray& file,
                                   const model::DataSet& opened, const QStringList& shown);

}  // namespace fuzz
