#pragma once

// What the list files carry of a rich data set, for round trips through the
// files of the thirteen kinds beside the channel lists (whose helpers are in
// channel_list_files.h): the values brought within what the cells can say and
// the differences in what the files carry.

#include <QStringList>

#include "channel_list_files.h"
#include "model/data_set.h"

namespace liststest {

// The other thirteen kinds: values a file carries as they stand.
void MakeListsCarriable(model::DataSet& set);
// The lists those thirteen kinds' files carry, taken from another set.
void CopyCarriedLists(const model::DataSet& from, model::DataSet& to);
// What differs in the fields those files carry, one line each (at most 12).
QStringList CarriedListDiffs(const model::DataSet& a, const model::DataSet& b,
                             bool optionalColumns);

}  // namespace liststest
