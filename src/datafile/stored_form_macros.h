#pragma once

// Short forms of the entries of a stored-form table (model/record_layout.h),
// for the .cpp files that write such tables (never include it in a header).
// Each table names its struct R (using R = ...) where it is written.

#include <cstddef>

#include "model/record_layout.h"

// Table entries of the struct R named in each table's namespace.
#define FIELD(kind, offset, size, member)                                                 \
  ::model::MemberField(::model::StoredField::Kind::kind, offset, size, sizeof(R::member), \
                       offsetof(R, member), #member)
// A field the change test leaves out everywhere.
#define SKIPPED(kind, offset, size, member)                                               \
  ::model::MemberField(::model::StoredField::Kind::kind, offset, size, sizeof(R::member), \
                       offsetof(R, member), #member, ::model::kSkipAlways)
// A field the change test leaves out in the given contexts.
#define SKIPPED_IN(contexts, kind, offset, size, member)                                  \
  ::model::MemberField(::model::StoredField::Kind::kind, offset, size, sizeof(R::member), \
                       offsetof(R, member), #member, contexts)
// An array the change test compares up to the member count held in countMember.
#define COUNTED(kind, offset, size, member, countMember)                                  \
  ::model::MemberField(::model::StoredField::Kind::kind, offset, size, sizeof(R::member), \
                       offsetof(R, member), #member, 0, offsetof(R, countMember))
// count records in layout's form (one nested record when count is 1).
#define RECORDS(offset, size, member, layout, count) \
  ::model::RecordField(offset, size, layout, count, sizeof(R::member), offsetof(R, member), #member)
// Same, compared by the change test in the given context.
#define RECORDS_AS(context, offset, size, member, layout, count)                            \
  ::model::RecordField(offset, size, layout, count, sizeof(R::member), offsetof(R, member), \
                       #member, context)
