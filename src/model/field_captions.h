#pragma once

// The captions under which the user meets the fields of the records: the
// label of the field's dialog or the caption of its grid column, from the
// language files. The note of what an open or a radio read brought into
// range, and the box of a write that cannot build its image, name a field by
// its list or record and this caption, never by the record's member.
//
// A field is named by its member ("RX_Fre"), or by the record it sits in and
// its member ("Q_Call.Kind") where two records of one list or settings
// record share a member's name but not its caption.

#include <QString>
#include <span>
#include <string_view>

#include "model/record_parts.h"

namespace model {

struct FieldCaption {
  RecordPart part;
  const char* field;
  int labelId = 0;   // the caption's text id in section OTHER, else
  int optionId = 0;  // in section OPTION
  // The text id (section OTHER) of the group the field stands in, where a
  // dialog shows one caption in two groups ("Analog Alarm"); 0 none.
  int groupId = 0;
};

// Edition A's table; the table in force is Seams().FieldCaptions().
std::span<const FieldCaption> FieldCaptionsEditionA();

// The table's row of the field, or nullptr.
const FieldCaption* FindFieldCaption(RecordPart part, std::string_view field);

// The row's caption as a message shows it: without its access key and a
// closing colon, after its group and " - " when it has one.
QString FieldCaptionText(const FieldCaption& caption);
// The caption of the field of `part`; the member's name for a field the
// table does not know.
QString FieldCaptionText(RecordPart part, std::string_view field);

}  // namespace model
