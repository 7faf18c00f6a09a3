/*
 * Clears the plain tables and settings records of a data set to zero bytes, then writes row
 * numbers into the list records; the numbering must come second, because the zero fill would wipe
 * it.
 */
#include "support/empty_data_set.h"

namespace testsupport {

namespace {

template <typename Table>
void Number(Table& table) {
  for (size_t i = 0; i < table.size(); ++i) table[i].ID = static_cast<decltype(table[i].ID)>(i + 1);
}

}  // namespace

void EmptyDataSet(model::DataSet& d) {
  ZeroFill(d.Header);
  ZeroFill(d.Channels);
  ZeroFill(d.RadioIds);
  ZeroFill(d.Zones);
  ZeroFill(d.ScanLists);
  ZeroFill(d.AddressBook);
  ZeroFill(d.Contacts);
  ZeroFill(d.SpareLists);
  ZeroFill(d.SmsLists);
  ZeroFill(d.FmChannels);
  ZeroFill(d.Recordings);
  ZeroFill(d.GroupLists);
  ZeroFill(d.EncryptionKeys);
  ZeroFill(d.RX_Contacts);
  ZeroFill(d.AutoRepFreqs);
  ZeroFill(d.Tone2Decode);
  ZeroFill(d.APRS);
  ZeroFill(d.PowerOn);
  Number(d.Channels);
  Number(d.RadioIds);
  Number(d.Zones);
  Number(d.ScanLists);
  Number(d.AddressBook);
  Number(d.Contacts);
  Number(d.FmChannels);
  Number(d.GroupLists);
  Number(d.RX_Contacts);
  // SmsLists holds several lists, and the numbering starts again at 1 in each.
  for (auto& list : d.SmsLists) Number(list);
}

}  // namespace testsupport
