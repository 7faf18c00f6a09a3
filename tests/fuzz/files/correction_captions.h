#pragma once

// The captions under which the open's correction message names a field, by
// this check's own table: for each list and settings record, the text of the
// label of the field in its editor or dialog, or of its grid column, and the
// record members that caption stands for. Written from the editors, settings
// dialogs and list grids, never from the program's own caption table, so a
// field that the program names by a wrong caption is caught.

#include <QString>
#include <string>
#include <vector>

#include "model/record_parts.h"

namespace fuzz::captions {

// The program whose dialogs show the captions.
enum class Edition : unsigned char { kVendraE, kBrenlow };

// The members ("RX_Fre", "ToneCount") that `caption`, as a correction line
// shows it in the language in force, names in `part`. Empty when the caption
// names no field the table knows.
std::vector<std::string> FieldsNamed(model::RecordPart part, const QString& caption,
                                     Edition edition);

}  // namespace fuzz::captions
