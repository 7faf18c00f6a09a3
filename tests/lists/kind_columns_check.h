#pragma once

// Checks the tables of columns of every kind of a kind table against what the
// kinds write and against each other: the header a kind writes names its
// declared columns, each once and in the table's order, in every language and
// both name modes; the key column is declared and written; companions and
// list parts name declared columns; only a reference is filled by the merge;
// every declared column lies within its file's column map.

#include <gtest/gtest.h>

#include <QByteArray>
#include <algorithm>
#include <set>
#include <span>

#include "lists/csv/csv_line.h"
#include "lists/csv/csv_split.h"
#include "lists/kinds/kind_row.h"
#include "model/lang_text.h"
#include "model/list_options.h"

namespace liststest {

// Restores the options and English after a check that changes them.
class KindColumnsTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = model::ListOpts(); }
  void TearDown() override {
    model::ListOpts() = saved_;
    model::SetLanguageIndex(1);
    model::ClearLanguageCache();
  }

 private:
  model::ListOptions saved_;
};

// The position of an id in a table of columns; -1 when it is not declared.
inline int DeclaredAt(std::span<const lists::CsvColumn> columns, int16_t id) {
  for (size_t i = 0; i < columns.size(); ++i)
    if (columns[i].id == id) return static_cast<int>(i);
  return -1;
}

// The declarations of one table of columns among themselves; `lists` is the
// table whose list columns its parts belong to.
inline void ExpectColumnsAgree(std::span<const lists::CsvColumn> columns,
                               std::span<const lists::CsvColumn> lists) {
  std::set<int16_t> ids;
  for (const lists::CsvColumn& c : columns) {
    SCOPED_TRACE(c.id);
    EXPECT_TRUE(ids.insert(c.id).second) << "an id declared twice";
    for (const int16_t companion : c.companions) {
      if (companion == 0) continue;
      EXPECT_TRUE(c.reference) << "a companion tells the record of a reference";
      const int at = DeclaredAt(columns, companion);
      ASSERT_GE(at, 0) << "companion " << companion << " is not declared";
      EXPECT_NE(companion, c.id);
      EXPECT_FALSE(columns[static_cast<size_t>(at)].reference) << companion;
    }
    if (c.partOf > 0) {
      const int at = DeclaredAt(lists, c.partOf);
      ASSERT_GE(at, 0) << "the list of part " << c.part << " is not declared";
      const lists::CsvColumn& list = lists[static_cast<size_t>(at)];
      EXPECT_TRUE(list.parts);
      EXPECT_EQ(c.reference, list.reference) << "a part names what its list names";
    }
  }
}

// The header cells the writer writes for a kind in a name mode, every
// optional column shown.
inline void WrittenHeader(const lists::CsvKindOps& ops, int kind, int16_t sameName,
                          lists::CsvCellBuffer& cells) {
  model::ListOpts().SameName = sameName;
  model::ListOpts().ExtendedColumnFlags.fill(1);
  if (ops.PrepareTexts) ops.PrepareTexts(kind);
  QByteArray header;
  {
    lists::CsvLine line(header);
    ops.CsvHeaderLine(kind, line);
  }
  lists::SplitCsvCells(header, cells);
}

// Every kind of the table.
inline void ExpectDeclaredColumnsHold(const lists::CsvListKindTable& kinds) {
  for (int kind = 0; kind < kinds.Count(); ++kind) {
    SCOPED_TRACE(kind);
    const lists::CsvKindRow& row = *kinds.Row(kind);
    const lists::CsvKindOps& ops = row.ops;
    ASSERT_FALSE(ops.columns.empty()) << "a kind without a table of columns";
    ExpectColumnsAgree(ops.columns, ops.columns);
    ExpectColumnsAgree(ops.newerLayoutColumns, ops.columns);
    int keys = 0;
    for (const lists::CsvColumn& c : ops.columns) keys += c.key ? 1 : 0;
    EXPECT_LE(keys, 1);
    EXPECT_EQ(row.keyColumn, lists::KeyColumnOf(ops.columns));
    ASSERT_NE(ops.CsvHeaderLine, nullptr);
    ASSERT_NE(ops.GetHeaderColumnId, nullptr);
    for (const int language : {1, 2, 3}) {
      model::SetLanguageIndex(static_cast<int16_t>(language));
      model::ClearLanguageCache();
      for (const int16_t sameName : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "language " << language << " mode " << sameName);
        lists::CsvCellBuffer cells;
        WrittenHeader(ops, kind, sameName, cells);
        std::set<int16_t> written;
        int last = -1;
        for (int i = 0; i < cells.Count(); ++i) {
          const int16_t id = ops.GetHeaderColumnId(kind, cells.Cell(i));
          const int at = DeclaredAt(ops.columns, id);
          EXPECT_GE(at, 0) << "header cell " << i << " names no declared column";
          EXPECT_TRUE(written.insert(id).second)
              << "header cell " << i << " names " << id << " again";
          EXPECT_GT(at, last) << "header cell " << i << " out of the table's order";
          last = at;
        }
        if (row.keyColumn > 0) {
          EXPECT_TRUE(written.count(row.keyColumn)) << "the key unwritten";
        }
      }
    }
  }
}

// A declared column that an edition's file places beyond the column map of
// its kind: never written, and never read (edition B's zones and scan lists
// carry no slot or colour code).
struct BeyondMap {
  int kind;
  int16_t id;
};

// Every column a kind declares for a name mode (a name-mode-only column in
// that mode alone) lies within the column map the kind's row declares for the
// mode, unless declared beyond it: the reader considers only that many cells
// of a line, so a column added to a table without raising its map would never
// be read. The header the writer writes fits the map too, and names no column
// declared beyond it. The newer layout's columns of both modes lie within its
// map.
inline void ExpectColumnsWithinMaps(const lists::CsvListKindTable& kinds,
                                    std::span<const BeyondMap> beyond) {
  for (int kind = 0; kind < kinds.Count(); ++kind) {
    const lists::CsvKindRow& row = *kinds.Row(kind);
    const lists::CsvKindOps& ops = row.ops;
    const auto isBeyond = [&](int16_t id) {
      return std::any_of(beyond.begin(), beyond.end(),
                         [&](const BeyondMap& b) { return b.kind == kind && b.id == id; });
    };
    for (const int16_t sameName : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " mode " << sameName);
      const auto declared = [&](std::span<const lists::CsvColumn> columns) {
        return std::count_if(columns.begin(), columns.end(), [&](const lists::CsvColumn& c) {
          return (!c.sameNameOnly || sameName) && !isBeyond(c.id);
        });
      };
      const int16_t entries = sameName ? row.mapEntriesSameName : row.mapEntries;
      EXPECT_LE(declared(ops.columns), entries)
          << "a declared column lies beyond the kind's column map";
      // The newer layout's map holds the columns of both modes (a radio-ID
      // column of a member lies beyond the map of the mode without them).
      if (!ops.newerLayoutColumns.empty() && sameName) {
        EXPECT_LE(declared(ops.newerLayoutColumns), kinds.NewerLayoutMapEntries(kind))
            << "a column of the newer layout lies beyond its column map";
      }
      lists::CsvCellBuffer cells;
      WrittenHeader(ops, kind, sameName, cells);
      EXPECT_LE(cells.Count(), entries) << "the writer writes beyond the column map";
      for (int i = 0; i < cells.Count(); ++i)
        EXPECT_FALSE(isBeyond(ops.GetHeaderColumnId(kind, cells.Cell(i))))
            << "header cell " << i << " names a column declared beyond the map";
    }
  }
}

}  // namespace liststest
