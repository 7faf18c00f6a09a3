#pragma once

// Pieces of the payload reader that the sister-model readers share: the
// number forms of counts and indexes, the sparse-table loop, member counts,
// the optional 5-tone and DTMF codes, the contact reset and the older-file
// default of the auto-repeater limits.

#include <QString>
#include <array>
#include <cstdint>

#include "datafile/file_data.h"
#include "model/list_records.h"
#include "model/settings_records.h"

namespace datafile {

// The forms a count or an index is stored in.
enum class CountForm { B, L2, L3, I2 };

int32_t GetNumber(FileData& p, CountForm form);

// One sparse table: its count, then `reset`, then each entry's index (which
// must lie in low..high) and `read(index)` for its fields.
template <typename Reset, typename ReadEntry>
void ReadSparse(FileData& p, CountForm countForm, CountForm indexForm, int low, int high,
                Reset reset, ReadEntry read) {
  const int32_t count = GetNumber(p, countForm);
  if (p.Failed()) return;
  reset();
  for (int32_t k = 0; k < count; ++k) {
    const int32_t index = GetNumber(p, indexForm);
    if (p.Failed()) return;
    if (index < low || index > high) {
      p.Fail(QStringLiteral("index %1 outside %2 to %3").arg(index).arg(low).arg(high));
      return;
    }
    read(index);
    if (p.Failed()) {
      p.AddErrorContext(QStringLiteral("entry %1").arg(index));
      return;
    }
  }
}

// A member count read as B that must not exceed its list's capacity.
int GetMemberCount(FileData& p, int capacity);

// A 5-tone start or end code: its tone count, then its tones, standard and
// tone length only when the count is not 0 (else they keep their values).
void GetOptional5Tone(FileData& p, model::Tone5Entry& e);
// A DTMF code: its length, then its digits only when the length is not 0.
void GetOptionalDtmf(FileData& p, model::DTMFCodeEntry& e);

// A contact row as a reader resets it before a table is read (MyFriend keeps
// its value).
void ResetContact(model::ContactData& c, int index);

template <typename Table>
void ResetContacts(Table& table) {
  for (int i = 0; i < static_cast<int>(table.size()); ++i) ResetContact(table[i], i);
}

// The four auto-repeater limits a file older than them gets: the receive
// limits in force while it is read (VHF low and high, then UHF low and high);
// the file's own band applies only after the read.
std::array<double, 4> AutoRepFreqFromBandLimits();

}  // namespace datafile
