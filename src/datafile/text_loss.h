#pragma once

// Texts a save or a legacy export could not keep as they are: the packed form
// of the contact tables holds character codes 1 to 126 only and writes every
// other character as "?", and a data file stores no name, city or ring of the
// alarm call. The writers note what they lost; after a successful write the
// user is told once per list, and later writes of the same data stay quiet until data
// is opened, read from the radio or made new.

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "model/list_records.h"
#include "model/settings_records.h"

namespace datafile {

// Whether a text of the contact (its six texts as RTrimAtNull leaves them)
// holds a character outside codes 1 to 126, which the packed form writes as "?".
bool ContactHasWideText(const model::ContactData& contact);
// The contacts in use of a table that hold such a text.
int32_t CountContactsWithWideTexts(std::span<const model::ContactData> table);
// Whether the alarm call holds a name, a city or a ring, which a data file does not store.
bool AlarmCallHasUnstoredFields(const model::AlertData& alert);

class TextLoss {
 public:
  // Language ids (section OTHER) of the lists named in the message.
  enum Part : int { kContacts = 98215, kDmrIds = 98216, kAlarmCall = 98224 };

  void Clear() { notes_.clear(); }
  // `count` entries of `part` lost texts (nothing for 0).
  void Note(Part part, int32_t count);
  bool Any() const { return !notes_.empty(); }
  // Whether a list not among `parts` lost texts.
  bool NamesOtherThan(std::span<const Part> parts) const;
  // Adds the lists that lost texts to `parts`.
  void AddPartsTo(std::vector<Part>& parts) const;
  // The heading, then one line per part: its name and the entries affected.
  QString Message() const;

 private:
  struct Entry {
    Part part;
    int32_t count;
  };
  std::vector<Entry> notes_;
};

// What the write in progress lost; a payload build and a legacy build clear it first.
TextLoss& WriteTextLoss();

// After a successful save or legacy export: shows what the write lost, unless
// the user was told already about each of its lists for the current data.
void TellTextLoss();

}  // namespace datafile
