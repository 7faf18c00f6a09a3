#pragma once

// Unique names for records: the counter rule that turns a taken name into a
// free one, and the default names of new records.

#include <QString>
#include <cstdint>
#include <span>

#include "model/list_records.h"

namespace model {

// Makes a name unique in a list kind (IsNameUnique, skipping one index): while
// it is taken, a counter replaces the name's last characters, a trailing digit
// being taken as the counter's place ("Zone 1" gives "Zone 2", "Home" gives
// "Home1", "Channel 9" gives "Channel10"); a name longer than `width` ANSI
// bytes loses its first character.
QString UniqueNameCore(int16_t kind, QString name, int32_t skip, int width);
// The name cleaned (RTrimAtNull) and made unique; `name` receives the result.
QString MakeUniqueName(int16_t kind, QString& name, int32_t skip, int width);

// Default names, unique in their list: "Channel 1", "Radio 1", "Zone 1",
// "Scan List 1", "Group List 1", and "Contact 1" in the contact list on show
// (the contacts or the DMR ID list).
QString DefaultChannelName(int32_t skip);
QString DefaultRadioIdName(int32_t skip);
QString DefaultZoneName(int32_t skip);
QString DefaultScanListName(int32_t skip);
QString DefaultGroupListName(int32_t skip);
QString DefaultContactName(int32_t skip);
// "Contact 1" made unique in the contacts (kind 5) or the DMR ID list (17).
QString DefaultContactNameIn(int16_t kind, int32_t skip);

// While a batch is open for a list kind, UniqueNameCore in that kind keeps
// the taken names and where each counter stopped between calls, so that a
// reader naming thousands of records one after another stays linear. The
// batch expects records to be stored in ascending order, as a reader does:
// between two calls only the record last named and the records up to the one
// being named may change. Batches do not nest.
class UniqueNameBatch {
 public:
  explicit UniqueNameBatch(int16_t kind);
  ~UniqueNameBatch();
  UniqueNameBatch(const UniqueNameBatch&) = delete;
  UniqueNameBatch& operator=(const UniqueNameBatch&) = delete;
};

// A free channel n made from the channel template: numbered n, not in use, and
// named with the template's name made unique among the channels.
CHData NewChannelFromTemplate(int16_t n);
// Channels 1 to channels.size() made at once, each as NewChannelFromTemplate
// makes it while the working channels stay as they are, in time linear in the
// channels rather than a name search per channel.
void NewChannelsFromTemplate(std::span<CHData> channels);

}  // namespace model
