#pragma once

// Brenlow's columns of the list kinds beside its channel lists where they
// differ from edition A's: the digital contacts and the DMR ID list (kinds 5
// and 15) under edition B's header texts, and the three lists edition B adds:
// the 5-tone own IDs (16), the 2-tone decode entries (17) and the DTMF own
// IDs (18). The other kinds keep edition A's columns.

#include "lists/kinds/csv_contacts.h"

namespace editionb {

// Kinds 5 and 15: edition A's columns, headed by texts 10501 to 10509 for
// column ids 1 to 9 (the fixed English headers of ids 1 to 7 still written
// and read).
lists::CsvKindOps ContactCsvOpsB(lists::ContactList list);

// Kind 16: row number, code, standard, decode response, tone length, name.
// The code cell as Format5ToneOwnIdCode makes it (digits kept as they are,
// "5" gives "005", cut to 7); the standards are named by the fixed names "ZVEI1" to
// "EIA", any other value written "ZVEI1".
lists::CsvKindOps Tone5OwnIdCsvOps();
// Kind 17: row number, first tone, second tone, decode response, name; the
// tones as read, one decimal written.
lists::CsvKindOps Tone2DecodeCsvOps();
// Kind 18: row number, code, decode response, name; the code written with at
// least three digits and cut to 3.
lists::CsvKindOps DtmfOwnIdCsvOps();

// Edition B's whole rows of these kinds and of the kinds of edition A whose
// rows differ in more than their staging list: radio IDs (1), zones (2) and
// scan lists (3), contacts (5), DMR IDs (15), and kinds 16 to 18.
lists::CsvKindRow RadioIdKindRowB();
lists::CsvKindRow ZoneKindRowB();
lists::CsvKindRow ScanListKindRowB();
lists::CsvKindRow ContactKindRowB();
lists::CsvKindRow DmrIdKindRowB();
lists::CsvKindRow Tone5OwnIdKindRow();
lists::CsvKindRow Tone2DecodeKindRow();
lists::CsvKindRow DtmfOwnIdKindRow();

}  // namespace editionb
