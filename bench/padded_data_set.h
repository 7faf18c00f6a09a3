#pragma once

// The file-image set of a full data set made equal to the working set for the
// change test but different byte for byte: every text padded with 0 bytes
// where the working set has blanks, and unnamed bytes changed, so that no
// record pair is byte-equal and each goes through its field table.

#include <cstddef>

#include "model/data_set.h"

namespace benchdata {

// A text padded with 0 bytes instead of blanks: equal to the blank-padded one.
template <size_t N>
void PadWithZeros(char (&field)[N]) {
  for (size_t i = N; i > 0 && field[i - 1] == ' '; --i) field[i - 1] = '\0';
}

inline void PadContact(model::ContactData& c) {
  PadWithZeros(c.Name);
  PadWithZeros(c.City);
  PadWithZeros(c.CallSign);
  PadWithZeros(c.Country);
  c.Reserve[0] = 1;
}

inline void PadFileImageDifferently() {
  model::DataSet& f = model::FileImage();
  for (model::CHData& ch : f.Channels) {
    PadWithZeros(ch.Name);
    ch.Reserve[0] = 1;
  }
  for (model::ContactData& c : f.Contacts) PadContact(c);
  for (model::ContactData& c : f.RX_Contacts) PadContact(c);
  for (model::ZoneData& z : f.Zones) PadWithZeros(z.ZoneName);
  for (auto& list : f.SmsLists)
    for (model::PreSMSData& m : list) PadWithZeros(m.Context);
}

}  // namespace benchdata
