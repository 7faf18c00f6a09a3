#pragma once

// The name field of each named list kind, visited over the working set.

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/data_set.h"
#include "model/list_kind.h"
#include "model/name_key.h"

namespace model {

namespace record_names_detail {

template <typename Table, typename Field, typename VisitFn>
void VisitNames(const Table& table, Field field, int32_t skip, VisitFn& visit) {
  for (size_t i = 0; i < table.size(); ++i) {
    if (static_cast<int32_t>(i) == skip || table[i].Valid <= 0) continue;
    if (!visit(static_cast<int32_t>(i), CleanedField(table[i].*field))) return;
  }
}

}  // namespace record_names_detail

// Calls visit(index, cleaned name) for every record in use of a named list
// kind but `skip`, in index order, while visit returns true. Kinds 0 to 5, 15
// and 17 have names; for any other kind nothing is visited and the result is false.
template <typename VisitFn>
bool ForEachUsedName(int16_t kind, int32_t skip, VisitFn&& visit) {
  using record_names_detail::VisitNames;
  const DataSet& d = Working();
  switch (kind) {
    case kListChannels:
      VisitNames(d.Channels, &CHData::Name, skip, visit);
      return true;
    case kListRadioIds:
      VisitNames(d.RadioIds, &PCData::Name, skip, visit);
      return true;
    case kListZones:
      VisitNames(d.Zones, &ZoneData::ZoneName, skip, visit);
      return true;
    case kListScanLists:
      VisitNames(d.ScanLists, &ScanData::Name, skip, visit);
      return true;
    case kListAddressBook:
      VisitNames(d.AddressBook, &CBData::CBName, skip, visit);
      return true;
    case kListContacts:
      VisitNames(d.Contacts, &ContactData::Name, skip, visit);
      return true;
    case kListGroupLists:
      VisitNames(d.GroupLists, &GCallData::G_Name, skip, visit);
      return true;
    case kListDmrIds:
      VisitNames(d.RX_Contacts, &ContactData::Name, skip, visit);
      return true;
    default:
      return false;
  }
}

// The cleaned name of record `index` of a named list kind, or nothing when
// the record is not in use, the index is outside the table or the kind has no names.
inline std::optional<std::string_view> UsedNameAt(int16_t kind, int32_t index) {
  std::optional<std::string_view> found;
  const auto take = [&](const auto& table, auto field) {
    if (index < 0 || index >= static_cast<int32_t>(table.size())) return;
    const auto& record = table[static_cast<size_t>(index)];
    if (record.Valid > 0) found = CleanedField(record.*field);
  };
  const DataSet& d = Working();
  switch (kind) {
    case kListChannels:
      take(d.Channels, &CHData::Name);
      break;
    case kListRadioIds:
      take(d.RadioIds, &PCData::Name);
      break;
    case kListZones:
      take(d.Zones, &ZoneData::ZoneName);
      break;
    case kListScanLists:
      take(d.ScanLists, &ScanData::Name);
      break;
    case kListAddressBook:
      take(d.AddressBook, &CBData::CBName);
      break;
    case kListContacts:
      take(d.Contacts, &ContactData::Name);
      break;
    case kListGroupLists:
      take(d.GroupLists, &GCallData::G_Name);
      break;
    case kListDmrIds:
      take(d.RX_Contacts, &ContactData::Name);
      break;
    default:
      break;
  }
  return found;
}

}  // namespace model
