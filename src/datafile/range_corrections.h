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
#include <vector>

#include "datafile/payload_fields.h"

namespace model {
struct ContactData;
}

namespace datafile {

// Language ids (section OTHER) of the lists and records named in the message.
enum CorrectedPart : int {
  kCorrectedChannels = 98210,
  kCorrectedRadioIds = 98211,
  kCorrectedZones = 98212,
  kCorrectedScanLists = 98213,
  kCorrectedAddressBook = 98214,
  kCorrectedContacts = 98215,
  kCorrectedDmrIds = 98216,
  kCorrectedPresetMessages = 98217,
  kCorrectedFmChannels = 98218,
  kCorrectedGroupLists = 98219,
  kCorrectedEncryptionKeys = 98220,
  kCorrectedAutoRepOffsets = 98221,
  kCorrectedTone2Decodes = 98222,
  kCorrectedOptions = 98223,
  kCorrectedAlarm = 98224,
  kCorrectedOneTouch = 98225,
  kCorrectedTone2 = 98226,
  kCorrectedPromptTones = 98227,
  kCorrectedAprs = 98228,
  kCorrectedAutoRepRange = 98229,
};

// The ranges of a digital contact's fields that the packed form holds.
inline constexpr int kMaxContactCallType = 3;
inline constexpr int kMaxContactRing = 3;
inline constexpr int32_t kMaxDmrId = 16777215;  // 24 bits

// What the readers of the file being opened corrected.
class RangeCorrections {
 public:
  void Clear() { notes_.clear(); }
  // One value of `field` in the list or record `part` was corrected.
  void Note(CorrectedPart part, const char* field);
  bool Any() const { return !notes_.empty(); }
  // The message: what the file held that its fields cannot hold, then one
  // line per list and field ("Channels: RX_Fre (3)"), in the order first seen.
  QString Message() const;
  // The same lines under another heading.
  QString Message(const QString& heading) const;

 private:
  struct Entry {
    CorrectedPart part;
    const char* field;
    int count;
  };
  std::vector<Entry> notes_;
};

RangeCorrections& Corrections();

// At the end of a successful open: shows the message when anything was
// corrected, then forgets it.
void ShowCorrections();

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
