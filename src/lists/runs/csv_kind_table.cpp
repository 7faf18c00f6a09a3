/*
 * Keeps one shared table of list kinds and builds edition A's rows for it. The lookups here go
 * through CsvKinds, and SetCsvKinds replaces the contents in place, so a reference taken earlier
 * shows the new kinds too.
 */
#include "lists/runs/csv_kind_table.h"

#include "lists/kinds/csv_channels.h"
#include "lists/kinds/csv_contacts.h"
#include "lists/kinds/csv_group_lists.h"
#include "lists/kinds/csv_one_keys.h"
#include "lists/kinds/csv_scan_lists.h"
#include "lists/kinds/csv_signalling.h"
#include "lists/kinds/csv_simple_lists.h"
#include "lists/kinds/csv_zones.h"

namespace lists {

namespace {

// Built on the first call, so it does not depend on the order in which static objects are
// initialised.
CsvListKindTable& TableInForce() {
  static CsvListKindTable table = EditionACsvKinds();
  return table;
}

}  // namespace

void SetCsvKinds(CsvListKindTable table) { TableInForce() = std::move(table); }

// Each kind's file hands over its whole row; the kind number is the place here.
CsvListKindTable EditionACsvKinds() {
  // A row put in the middle renumbers those after it: one added before ZoneKindRow would make
  // zones kind 3.
  return CsvListKindTable({
      ChannelKindRow(),        // 0
      RadioIdKindRow(),        // 1
      ZoneKindRow(),           // 2
      ScanListKindRow(),       // 3
      AddressBookKindRow(),    // 4
      ContactKindRow(),        // 5
      PresetMessageKindRow(),  // 6
      FmChannelKindRow(),      // 7
      GroupListKindRow(),      // 8
      FiveToneKindRow(),       // 9
      TwoToneKindRow(),        // 10
      DtmfKindRow(),           // 11
      QuickCallKindRow(),      // 12
      StatusMessageKindRow(),  // 13
      OneKeyKindRow(),         // 14
      DmrIdKindRow(),          // 15
  });
}

const CsvListKindTable& CsvKinds() { return TableInForce(); }

int32_t GetCsvListCapacity(int kind) { return CsvKinds().Capacity(kind); }

QString CsvKindName(int kind) { return CsvKinds().Name(kind); }

}  // namespace lists
