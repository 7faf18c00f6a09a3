#pragma once

// The lists and settings records by the names a message gives them: the
// note of what an open corrected and the box of a write that cannot build
// its image both name a value by its part, record number and field. Each
// part's value is the language id (section OTHER) of its name.

#include <QString>

namespace model {

enum RecordPart : int {
  kPartChannels = 98210,
  kPartRadioIds = 98211,
  kPartZones = 98212,
  kPartScanLists = 98213,
  kPartAddressBook = 98214,
  kPartContacts = 98215,
  kPartDmrIds = 98216,
  kPartPresetMessages = 98217,
  kPartFmChannels = 98218,
  kPartGroupLists = 98219,
  kPartEncryptionKeys = 98220,
  kPartAutoRepOffsets = 98221,
  kPartTone2Decodes = 98222,
  kPartOptions = 98223,
  kPartAlarm = 98224,
  kPartOneTouch = 98225,
  kPartTone2 = 98226,
  kPartPromptTones = 98227,
  kPartAprs = 98228,
  kPartAutoRepRange = 98229,
  kPartDtmf = 98963,
  kPartTone5 = 98964,
  kPartDtmfOwnIds = 98540,
  kPartTone5OwnIds = 98541,
};

// The part's name in the program's language.
QString RecordPartName(RecordPart part);

}  // namespace model
