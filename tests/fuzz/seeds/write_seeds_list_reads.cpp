// Named inputs of the list-import corpus for what runs leave one another and
// how lines end: for every list of both editions, a file that gives rows 1
// and 2 their key alone, so that every other field of theirs, and every
// other row, is what the list's emptied staging list holds
// (ListResetSeeds); channel and zone files whose lines end in lone CRs, with
// quoted cells that hold a lone CR (ListLoneCrSeeds).
#include <QByteArray>
#include <QList>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/common/shared.h"
#include "fuzz/data/list_sets.h"
#include "fuzz/env/brenlow.h"
#include "fuzz/lists/column_rule.h"
#include "fuzz/lists/column_rule_table.h"
#include "fuzz/lists/list_column_rules.h"
#include "fuzz/lists/staging_reset_check.h"
#include "fuzz/lists/stored_cells.h"

namespace fuzz {

namespace {

using Seeds = std::vector<std::pair<std::string, std::string>>;

// An input of the list-import harness: the choice byte, the kind, the
// answers (Yes to the first two questions), the file.
std::string Input(uint8_t choice, int kind, const QByteArray& file) {
  return std::string{static_cast<char>(choice), static_cast<char>(kind), '\x03'} +
         file.toStdString();
}

QByteArray Line(const QList<QByteArray>& cells, const char* end = "\r\n") {
  QByteArray line;
  for (const QByteArray& cell : cells) line += (line.isEmpty() ? "\"" : ",\"") + cell + '"';
  return line + end;
}

// Runs `write` in each edition, Brenlow in its scope, with the edition's
// suffix and choice bit.
void InEachEdition(const std::function<void(const std::string& suffix, uint8_t edition)>& write) {
  for (const bool brenlow : {false, true}) {
    std::optional<BrenlowScope> scope;
    if (brenlow) scope.emplace();
    write(brenlow ? "_b" : "_a", brenlow ? 1 : 0);
  }
}

}  // namespace

Seeds ListResetSeeds() {
  Seeds seeds;
  InEachEdition([&seeds](const std::string& suffix, uint8_t edition) {
    for (int kind = 0; listrules::Capacity(kind) >= 0; ++kind) {
      // The row number and the column that puts a row in use; for a list
      // without one, its first column.
      const std::vector<listrules::Caption> columns = listrules::ColumnsToBound(kind, false);
      if (columns.size() < 2) continue;
      const std::vector<listrules::Caption> keys = listrules::KeyCaptions(kind);
      const QByteArray key = listrules::CaptionText(keys.empty() ? columns[1] : keys.front());
      QByteArray file = Line({listrules::CaptionText(columns[0]), key});
      for (int row = 1; row <= 2; ++row)
        file += Line({kind == 14 ? listrules::KeyName(row) : QByteArray::number(row),
                      listcheck::EarlierCell(kind, key, row - 1)});
      seeds.emplace_back("reset_" + std::to_string(kind) + suffix, Input(edition, kind, file));
    }
  });
  return seeds;
}

Seeds ListLoneCrSeeds() {
  Seeds seeds;
  InEachEdition([&seeds](const std::string& suffix, uint8_t edition) {
    const auto caption = [](int text) { return listrules::CaptionText({text}); };
    // Over the data whose zone 1 holds channels 1 and 2 (input bit 3): each
    // line ended by a lone CR, quoted cells holding one, before and after a
    // bar, at a cell's start and end, and a line of a lone CR alone.
    const uint8_t choice = edition | 8;
    const QByteArray channels =
        Line({caption(10000), caption(20001), caption(20010), caption(10002)}, "\r") +
        Line({"1", "Two\rlines", "145.5", "145.5"}, "\r") +
        Line({"2", "\rLeading", "146.5", "146.5"}, "\r") + "\r" +
        Line({"3", "Trailing\r", "147.5", "147.5"}, "\r") +
        Line({"4", "Plain", "148.5", "148.5"}, "\r");
    seeds.emplace_back("lone_cr_channels" + suffix, Input(choice, listrules::kChannels, channels));
    const QByteArray zones =
        Line({caption(10200), caption(20211), caption(20202), caption(20221)}, "\r") +
        Line({"1", "Zone\rone", "Channel 1\r|Channel 2", "Channel 2"}, "\r") +
        Line({"2", "Zone two", "Channel 2|\rChannel 1", "Channel 1\r"}, "\r");
    seeds.emplace_back("lone_cr_zones" + suffix, Input(choice, listrules::kZones, zones));
  });
  return seeds;
}

}  // namespace fuzz
