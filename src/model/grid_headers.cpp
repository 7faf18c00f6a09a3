/*
 * Turns a list kind and column into a language text id and collects a grid's captions, leaving out
 * the last, filler column.
 */
#include "model/grid_headers.h"

#include "model/lang_text.h"
#include "model/list_kind.h"

namespace model {

int GridHeaderTextId(int16_t kind, int column) {
  const int k = kind == kListDmrIds ? int{kListContacts} : int{kind};
  return 10000 + 100 * k + column;
}

QStringList GridHeaderTexts(int16_t kind, int columnCount) {
  QStringList texts;
  for (int c = 0; c <= columnCount - 2; ++c) texts << LangText(GridHeaderTextId(kind, c));
  return texts;
}

}  // namespace model
