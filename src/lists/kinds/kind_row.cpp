/*
 * Builds the table of list kinds and answers lookups by kind number. The constructor derives each
 * row's key column, then has the merge declarations checked. Lookups by kind test the range first
 * and give a neutral value outside it.
 */
#include "lists/kinds/kind_row.h"

#include <algorithm>

#include "model/lang_text.h"

namespace lists {

const CsvColumn* FindColumn(std::span<const CsvColumn> columns, int16_t columnId) {
  for (const CsvColumn& column : columns)
    if (column.id == columnId) return &column;
  return nullptr;
}

int16_t KeyColumnOf(std::span<const CsvColumn> columns) {
  // The first column marked as key wins.
  for (const CsvColumn& column : columns)
    if (column.key) return column.id;
  return 0;
}

QString CsvKindRow::Name() const { return model::LangText(nameTextId); }

CsvListKindTable::CsvListKindTable(std::vector<CsvKindRow> rows) : rows_(std::move(rows)) {
  // Overwrites any key column the row came with.
  for (CsvKindRow& row : rows_) row.keyColumn = KeyColumnOf(row.ops.columns);
  RefuseFaultyMergeDeclarations(Merges());
}

CsvKindRow* CsvListKindTable::MutableRow(int kind) {
  // A change made through this pointer repeats neither the key derivation nor the merge check.
  return kind >= 0 && kind < Count() ? &rows_[static_cast<size_t>(kind)] : nullptr;
}

int16_t CsvListKindTable::MapEntries(int kind) const {
  const CsvKindRow* row = Row(kind);
  // Sizes of 5 and 17 give 17 in either mode.
  return row ? std::max(row->mapEntries, row->mapEntriesSameName) : int16_t{0};
}

int16_t CsvListKindTable::NewerLayoutMapEntries(int kind) const {
  const CsvKindRow* row = Row(kind);
  return row ? std::max(row->newerLayoutEntries, row->newerLayoutEntriesSameName) : int16_t{0};
}

int32_t CsvListKindTable::Capacity(int kind) const {
  const CsvKindRow* row = Row(kind);
  return row ? row->capacity : -1;
}

QString CsvListKindTable::Name(int kind) const {
  const CsvKindRow* row = Row(kind);
  return row ? row->Name() : QString();
}

std::vector<KindMerge> CsvListKindTable::Merges() const {
  std::vector<KindMerge> merges;
  merges.reserve(rows_.size());
  // No row is skipped, since an entry's position is its kind number.
  for (const CsvKindRow& row : rows_) merges.push_back({row.merge, row.gridKind});
  return merges;
}

}  // namespace lists
