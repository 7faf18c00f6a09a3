#pragma once

// The list-import check of the cells a completed run stored, each against its
// column's rule: the member lists, option, text and value cells, references
// with their companions, tones, a channel's scan lists, a zone's channels A
// and B and a scan list's priority channels.

#include <map>
#include <vector>

#include "fuzz/lists/dmr_id_long_lines.h"
#include "fuzz/lists/kept_references.h"
#include "fuzz/lists/list_column_rules.h"
#include "fuzz/lists/list_file.h"
#include "fuzz/lists/settings_check.h"
#include "fuzz/lists/stored_list.h"
#include "lists/import/import_message.h"
#include "model/data_set.h"

namespace fuzz::listcheck {

std::string MembersKept(int kind, const std::map<int32_t, FileRow>& rows,
                        const StoredList& exported);

// A cell of an option column is stored as its rule reads it: a text of an
// option as that option, any other text (the empty cell included) as the
// option other texts read as; the export then writes that option's text, and
// no change line names a cell that gives the text the export writes.
std::string OptionCellsByTheirRule(int kind, const std::map<int32_t, FileRow>& rows,
                                   const StoredList& exported,
                                   const std::vector<lists::ImportChange>& changes);

// A text cell, shown or in a column the export does not write now, is stored
// in its record's field as the cell without blanks around it, cut at a 0
// byte and to the field's width (whole characters), each double-byte
// character a "?" where the radio holds the text in single bytes: the field
// as a file would write it is that text, and blanks or 0 bytes fill the rest
// of the field. A 5-tone code is stored as its rule's stored form.
std::string TextCellsByTheirRule(int kind, const std::map<int32_t, FileRow>& rows,
                                 const StoredList& exported);

// A cell of a column whose rule gives the value its record stores (a
// scan-list time, a busy lock, an own-ID reference, a tone period), shown or
// in a column the export does not write now: the record of its row holds
// that value.
std::string ValuesByTheirRule(int kind, const std::map<int32_t, FileRow>& rows,
                              const StoredList& exported);

// A Brenlow channel's eight scan-list positions: the names of its scan-list
// cells in file order, each that names a scan list in use (the first of that
// name) taking the next position, the rest none (255).
std::string ChannelScanListsByTheirRule(const std::map<int32_t, FileRow>& rows);

// Each zone in use holds its channel A and B among its members. Without the
// name-and-frequency mode, A is the first member whose channel bears the name
// the zone's file gives for A (of a zone the run kept, the name of its channel
// A before the run), else the first member; B likewise, else the first member
// other than A, else A. A zone whose names have blanks in front is left to the
// rest of the check.
std::string ZoneChannelsByTheirRule(int kind, const std::map<int32_t, FileRow>& rows,
                                    const model::DataSet& before);

// Each scan list in use holds priority channels its window lists (none, the
// fixed choice, a member) or a channel the row names beside its members: a
// priority channel that is no member bears the name the row gives for it (of
// the scan-list file, or of a list the run kept, its channel's name before
// the run), so it was taken by that name and by no fallback; and without the
// name-and-frequency mode that name is none of the names the row gives its
// members (a member the list left out, in no zone, takes none with it); a
// name beyond the 50 members a list holds is no member's. A row given twice, or whose names have
// blanks in front or are longer than a name field, is left to the rest of the check.
std::string ScanPrioritiesByTheirRule(int kind, const std::map<int32_t, FileRow>& rows,
                                      const model::DataSet& before);

// A channel's tones: the receive and transmit tone cells and the user's own
// tone column, read in file order (a later cell overrides the own tone an
// earlier one gave), against the channel the import stored: a number naming
// an entry of the CTCSS list gives that entry, any other number the user's
// own tone in tenths (whether the file has the own-tone column or not), "D"
// and octal digits a DCS code (512 more when the cell ends in "I"), any other
// text the tone off; the own-tone column a number in tenths, else 2511.
std::string ChannelTonesByTheirRule(const std::map<int32_t, FileRow>& rows,
                                    const StoredList& exported);

// A quick call's signalling: the texts of a DTMF, 2-tone and 5-tone code give
// 1, 2 and 3, any other text 0.
std::string QuickCallKindsByTheirRule(const std::map<int32_t, FileRow>& rows);

// The cells that go with a reference, as the export must write them of the
// records its row names, by this check's own reading of those records: a
// channel's contact's call type (its text, empty for a contact not in use)
// and radio ID (-1 for none); a zone's and a scan list's members', channel A
// and B's and priority channels' receive frequencies ("#0.00000"), time
// slots (the slot's text) and colour codes, each empty for a channel not in
// use; a receive group list's members' radio IDs, empty for a contact not in
// use. Members' cells are joined by "|". Empty when the export writes them so;
// else what is wrong.
std::string CompanionCellsFromTheirRecords(int kind, const StoredList& exported);

}  // namespace fuzz::listcheck
