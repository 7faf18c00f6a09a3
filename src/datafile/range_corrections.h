#pragma once

// Values a reader of a data file brought into their fields' range. A file
// that opens must be one the program can save: a value that the data file
// cannot hold (a frequency that is not a number, a code wider than its field,
// a count beyond its list) becomes the field's default, or the record is
// marked not in use when its key value is the impossible one. Values in range
// are never touched. The user is told once per file what was corrected.

#include <QString>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "datafile/payload_fields.h"
#include "model/record_parts.h"

namespace model {
struct ContactData;
struct DataSet;
}  // namespace model

namespace datafile {

// The lists and records named in the message (model::RecordPart).
enum CorrectedPart : int {
  kCorrectedChannels = model::kPartChannels,
  kCorrectedRadioIds = model::kPartRadioIds,
  kCorrectedZones = model::kPartZones,
  kCorrectedScanLists = model::kPartScanLists,
  kCorrectedAddressBook = model::kPartAddressBook,
  kCorrectedContacts = model::kPartContacts,
  kCorrectedDmrIds = model::kPartDmrIds,
  kCorrectedPresetMessages = model::kPartPresetMessages,
  kCorrectedFmChannels = model::kPartFmChannels,
  kCorrectedGroupLists = model::kPartGroupLists,
  kCorrectedEncryptionKeys = model::kPartEncryptionKeys,
  kCorrectedAutoRepOffsets = model::kPartAutoRepOffsets,
  kCorrectedTone2Decodes = model::kPartTone2Decodes,
  kCorrectedOptions = model::kPartOptions,
  kCorrectedAlarm = model::kPartAlarm,
  kCorrectedOneTouch = model::kPartOneTouch,
  kCorrectedTone2 = model::kPartTone2,
  kCorrectedPromptTones = model::kPartPromptTones,
  kCorrectedAprs = model::kPartAprs,
  kCorrectedAutoRepRange = model::kPartAutoRepRange,
  kCorrectedDtmfOwnIds = model::kPartDtmfOwnIds,
  kCorrectedTone5OwnIds = model::kPartTone5OwnIds,
};

// The ranges of a digital contact's fields that the packed form holds.
inline constexpr int kMaxContactCallType = 3;
inline constexpr int kMaxContactRing = 3;
inline constexpr int32_t kMaxDmrId = 16777215;  // 24 bits

// What the readers of the file being opened corrected.
class RangeCorrections {
 public:
  void Clear() {
    notes_.clear();
    heading_.clear();
  }
  // The message's heading for the file being opened when nothing on screen
  // will name that file (a file imported under a name of its own); empty for
  // the usual heading, which speaks of "this file". Clear forgets it.
  void SetHeading(QString heading) { heading_ = std::move(heading); }
  // One value of `field` in the list or record `part` was corrected.
  void Note(CorrectedPart part, const char* field) {
    Note(static_cast<model::RecordPart>(static_cast<int>(part)), field);
  }
  void Note(model::RecordPart part, std::string_view field);
  bool Any() const { return !notes_.empty(); }
  // The message: what the file held that its fields cannot hold (the
  // heading set, else the usual one), then one line per list and field, the
  // field by the caption the user sees for it ("Channels: Receive Frequency
  // (3)", in the language's own words), in the order first seen.
  QString Message() const;
  // The same lines under another heading.
  QString Message(const QString& heading) const;

  struct Entry {
    model::RecordPart part;
    std::string field;  // the record's member
    int count;
  };
  // What was noted, one entry per list and field, in the order first seen.
  const std::vector<Entry>& Notes() const { return notes_; }

 private:
  std::vector<Entry> notes_;
  QString heading_;
};

RangeCorrections& Corrections();

// At the end of a successful open: shows the message when anything was
// corrected, then forgets it.
void ShowCorrections();

// Brings every value of the set that the radio image cannot take into range
// (image_limits.h), noting each, so that data that opens can also be written.
void FitWriteImage(model::DataSet& set);

// Brings each member of the run that its payload form cannot hold to the
// value `defaults` holds there, noting each. False when the member named
// `key` was one of them: the record's key value itself is impossible (the
// caller marks the record not in use).
bool FitPayloadRun(void* record, const void* defaults, std::span<const PayloadField> run,
                   CorrectedPart part, const char* key = nullptr);

// A digital contact's call type or ring beyond 0 to 3, which the packed form
// of a save cannot hold, takes its reset value 0; each is noted under `part`.
void FitContactCallTypeAndRing(model::ContactData& c, CorrectedPart part);
// A digital contact as the packed form of a save holds it: a call type or
// ring beyond 3 takes its reset value 0, and an ID beyond 24 bits is no DMR
// ID at all, so the contact is not in use. Each correction is noted under
// `part`; a contact not in use is left alone.
void FitContactToPackedForm(model::ContactData& c, CorrectedPart part);

}  // namespace datafile
