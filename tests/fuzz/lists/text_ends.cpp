/*
 * Builds the bytes that fill a field after its text; the column's rule decides whether a 0 byte
 * may lead them.
 */
#include "fuzz/lists/text_ends.h"

#include "fuzz/lists/column_rule_table.h"

namespace fuzz::listrules {

bool StoresZeroByteAfter(const ColumnRule& rule) {
  if (rule.form != Form::Text) return false;
  switch (rule.kind) {
    case kContacts:
    case kDmrIds:
      return true;
    case kAddressBook:
      return rule.caption.text == 10401 || rule.caption.text == 10402;
    case kSms:
      return rule.caption.text == 11204;
    default:
      return false;
  }
}

QByteArray BytesAfterText(const ColumnRule& rule, qsizetype width, QByteArrayView stored,
                          QByteArrayView whole) {
  // Leaves at least one byte to fill below, so rest[0] exists.
  if (stored.size() >= width) return {};
  QByteArray rest(width - stored.size(), ' ');
  // Unequal sizes mean a cut text, which gets blanks only; 10 uncut bytes in 16 give a 0 byte,
  // then five blanks.
  if (StoresZeroByteAfter(rule) && whole.size() == stored.size()) rest[0] = '\0';
  return rest;
}

}  // namespace fuzz::listrules
