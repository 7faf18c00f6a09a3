#pragma once

// Two data sets compared field by field over every field the stored record
// forms name: the settings records (signalling, options, alarms, keys), every
// list and the single records. It reads the forms' field tables, so a field
// added to a form is compared without a line here, and it ignores the change
// test's marks: a field the change test leaves out is compared all the same.
//
// What a data-file form cannot hold is named by the caller as field paths
// without row numbers ("Header.Option.AprsUpDate", "Channels.PendingContact");
// a "*" in a path stands for any run of characters ("*.Reserve",
// "Header.Option.Dcf*").
//
// The rules every data-file form shares:
// - a list row (and a row of a settings array with an in-use word) not in use
//   holds nothing but that it is not in use;
// - an array whose length another field counts is compared up to that count;
// - numbers compare exactly (floating-point values by value, or by their bits
//   so that a NaN equals its copy), texts as RTrimAtNull leaves them, unnamed
//   bytes byte for byte.

#include <span>
#include <string>
#include <string_view>

#include "datafile/dcf_file.h"
#include "model/data_set.h"

namespace testsupport {

// Field paths a form cannot hold (see above).
using FieldPatterns = std::span<const std::string_view>;

// Whether a path without row numbers matches one of the patterns.
bool MatchesFieldPattern(std::string_view path, FieldPatterns patterns);

// The first field, in the order of the data set and the forms' tables, in
// which `actual` differs from `expected`, with both values
// ("Header.Alert.Tx_Time 12 -> 0", "Channels[3] in use 1 -> 0"); empty when
// every field agrees but the `lost` ones. The header, channel, power-on and
// own-ID forms are the edition's (`forms`: edition A's or Brenlow's
// description of its legacy file; null own-ID forms leave those lists out),
// every other record has edition A's form.
std::string DataSetFieldDifference(const datafile::DcfDescription& forms,
                                   const model::DataSet& expected, const model::DataSet& actual,
                                   FieldPatterns lost = {});

// One field of two records of the same form, with both values by the rules
// above ("Power 2 -> 0", "CH_Index[3] 5 -> 7", "Name \"A\" -> \"B\""), or,
// where those rules see the values alike but the bytes differ, the first
// byte that differs ("Name byte 15 32 -> 0"). Empty when the bytes agree.
std::string StoredFieldDifference(const model::StoredField& field, const void* a, const void* b);

// The first field of two records of a form whose bytes differ, as
// StoredFieldDifference names it; empty when every field's bytes agree.
std::string RecordFieldDifference(const model::StoredLayout& form, const void* a, const void* b);

// Changes every field `DataSetFieldDifference` compares so that each differs
// from what it held (a whole number in its lowest bit, a real by 1, a text in
// its first byte), in every row, in use or not. A reader into the set then
// shows each field it leaves alone.
void ChangeEveryField(const datafile::DcfDescription& forms, model::DataSet& set);

// The fields a reader leaves as they were when the file says they are absent:
// the code number of a quick call whose kind is 0, the optional tones of the
// 5-tone start and end codes when their tone count is 0, the digits of a DTMF
// code whose length is 0 and the shown text of a 5-tone code not in use. Copies
// them from `from` into `to`.
void CopyFieldsAReaderKeeps(const model::DataSet& from, model::DataSet& to);

}  // namespace testsupport
