#pragma once

// What the list files carry of a rich data set, for round trips through the
// files: the values brought within what the cells can say, the fields an
// import gives whatever was there before, and the differences in what the
// files carry.

#include <QStringList>

#include "model/data_set.h"

namespace liststest {

// Channels, zones and scan lists: every enumeration within its texts,
// switches 0 or 1, tones the cells can name, a user tone that is not a list
// entry, no offset without a direction.
void MakeChannelListsCarriable(model::DataSet& set);
// What an import gives the channels, zones and scan lists for what no column
// carries: the channels' from the template, the zones' and scan lists' spare
// bytes zero, and records no row names empty.
void TakeUncarriedChannelListFields(model::DataSet& set);
// The channels, zones and scan lists of another set, but the alarm channels
// and the work zones, which an import finds again by their names.
void CopyChannelLists(const model::DataSet& from, model::DataSet& to);

// The other thirteen kinds: values a file carries as they stand.
void MakeListsCarriable(model::DataSet& set);
// The lists those thirteen kinds' files carry, taken from another set.
void CopyCarriedLists(const model::DataSet& from, model::DataSet& to);
// What differs in the fields those files carry, one line each (at most 12).
QStringList CarriedListDiffs(const model::DataSet& a, const model::DataSet& b,
                             bool optionalColumns);

}  // namespace liststest
