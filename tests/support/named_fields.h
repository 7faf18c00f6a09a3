#pragma once

// The fields the note of an open or a radio read can name, found by running
// the fittings over values no field can hold, and the check that each has a
// caption from the language files.

#include <set>
#include <string>
#include <utility>

#include "model/record_parts.h"
#include "sistermodels/std_tree.h"

namespace testsupport {

using NamedFields = std::set<std::pair<model::RecordPart, std::string>>;

// What the fittings of the installed edition name: the legacy file's and the
// radio read's (which end with the image's), the image's alone and the
// channel template's, each over records filled with bytes that make every
// kind of value impossible (too wide, negative, beyond its bits, no code),
// and the cases of every kind of field the image checks (image_misfits.h).
NamedFields FieldsTheFittingsName();

// What an application of the tree names when every number it carries in a
// field (a leaf that is no record's index) lies beyond 32 bits: every field
// a tree made by the same writer can carry. The application must go through.
NamedFields FieldsATreeApplicationNames(const sistermodels::StdTree& tree);

// Each field has a row in the table of captions in force, whose caption is
// not empty in any of the three languages and shows no access key.
void ExpectEveryFieldCaptioned(const NamedFields& fields);

}  // namespace testsupport
