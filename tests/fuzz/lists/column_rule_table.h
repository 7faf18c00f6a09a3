#pragma once

// The check's table of list-file columns (column_rule_table.cpp), as the
// check's reading of list files (list_column_rules.cpp) reaches it.

#include <QByteArrayView>
#include <vector>

#include "fuzz/lists/column_rule.h"
#include "model/data_set.h"

namespace fuzz::listrules {

using model::DataSet;
constexpr int kChannels = 0, kRadioIds = 1, kZones = 2, kScanLists = 3, kAddressBook = 4,
              kContacts = 5, kSms = 6, kFm = 7, kGroupLists = 8, kDmrIds = 15;

// Every column rule of both editions, in the order of the lists' columns.
const std::vector<ColumnRule>& Rules();

}  // namespace fuzz::listrules
