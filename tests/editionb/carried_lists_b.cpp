/*
 * Builds edition B data sets that can pass through text cells and an import without loss, and
 * compares what came back with what was expected. Filling goes from random records to references
 * that resolve and only then to the form a cell can hold, because each step may undo what a later
 * one settles. The remaining functions adjust an expected set to what an import leaves, clears or
 * keeps, and the comparison then returns readable differences, with an empty list meaning equal.
 */
#include "carried_lists_b.h"

#include <QByteArray>
#include <algorithm>
#include <memory>

#include "carried_fields.h"
#include "editionb/change_test_b.h"
#include "import_b_data.h"
#include "lists/csv/csv_cells.h"
#include "lists/kinds/csv_fields.h"
#include "model/list_init.h"
#include "model/record_text.h"
#include "payload_b_fixture.h"
#include "support/data_set_pool.h"
#include "support/resolvable_data_set.h"

namespace editionbtest {

namespace {

// A text field without blanks at its ends, blank-filled, as a text cell stores it.
template <size_t N>
void CellForm(char (&field)[N]) {
  // Copied out first, since the trimmed view points into the very field that is written next.
  const QByteArray text = lists::TrimCell(QByteArrayView(field, N)).toByteArray();
  lists::StoreCellText(field, text, false);
}

// A code as a code cell stores it: its digits as a number with three digits
// at least, cut to the field; `fallback` when it has no digits.
template <size_t N>
void CodeForm(char (&field)[N], int fallback) {
  const QByteArray digits = lists::TrimCell(QByteArrayView(field, N)).toByteArray();
  bool ok = false;
  const qlonglong value = digits.toLongLong(&ok);
  // "7" becomes "007" and "12345" keeps its five digits if the field has room; a blank code with
  // fallback 4 becomes "004".
  lists::StoreCellText(field, QByteArray::number(ok ? value : fallback).rightJustified(3, '0'),
                       false);
}

}  // namespace

void MakeListsBCarriable(model::DataSet& set) {
  for (size_t i = 0; i < set.DTMFOwnIds.size(); ++i) {
    model::DTMFOwnIdEntry& e = set.DTMFOwnIds[i];
    // An entry not in use is emptied whole, so no leftover code or name can show up as a
    // difference.
    if (e.Valid <= 0) {
      e = {};
      continue;
    }
    e.Valid = 1;
    // The entry's own index is the fallback, so entries without a usable code still get different
    // ones.
    CodeForm(e.Code, static_cast<int>(i));
    // The remainder brings a large value back into the range of choices: 7 becomes 1.
    e.UncodeAck = static_cast<int16_t>(e.UncodeAck % 3);
    CellForm(e.Name);
  }
  for (size_t i = 0; i < set.Tone5OwnIds.size(); ++i) {
    model::Tone5OwnIdEntry& e = set.Tone5OwnIds[i];
    if (e.Valid <= 0) {
      e = {};
      continue;
    }
    e.Valid = 1;
    CodeForm(e.Code, static_cast<int>(i));
    // Likewise for the tone set, which ends up at 14 at most: 17 becomes 2.
    e.ToneSet = static_cast<int16_t>(e.ToneSet % 15);
    e.UncodeAck = static_cast<int16_t>(e.UncodeAck % 3);
    CellForm(e.Name);
  }
  for (size_t i = 0; i < set.Tone2Decode.size(); ++i) {
    model::Tone2DecodeData& e = set.Tone2Decode[i];
    if (e.Valid <= 0) {
      e = {};
      // Unlike the own IDs above, an unused decode entry is not all zero: it keeps its index as ID
      // and a blank text, both set after the clearing.
      e.ID = static_cast<int16_t>(i);
      model::SetBlankText(e.ToneShow);
      continue;
    }
    e.Valid = 1;
    e.Decode_ACK = static_cast<uint8_t>(e.Decode_ACK % 3);
    CellForm(e.ToneShow);
    std::fill(std::begin(e.Reserve), std::end(e.Reserve), uint8_t{0});
  }
}

void FillCarriableDataSetB(model::DataSet& set, uint32_t seed, bool sameName, int dmrIdRows) {
  FillRichDataSetB(set, seed, dmrIdRows);
  testsupport::MakeReferencesResolvable(set, seed, sameName);
  // The channels' own IDs name entries in use; the entries keep their codes and names.
  const auto dtmf = set.DTMFOwnIds;
  const auto fiveTone = set.Tone5OwnIds;
  // Runs between the copies and the loops below, which take only the marks of use from its result
  // and everything else from the copies.
  testsupport::MakeEditionBReferencesResolvable(set, seed, sameName);
  for (size_t i = 0; i < dtmf.size(); ++i) {
    // Saved first because the next line overwrites the whole entry, mark included.
    const int16_t used = set.DTMFOwnIds[i].Valid;
    set.DTMFOwnIds[i] = dtmf[i];
    set.DTMFOwnIds[i].Valid = used;
  }
  for (size_t i = 0; i < fiveTone.size(); ++i) {
    const int16_t used = set.Tone5OwnIds[i].Valid;
    set.Tone5OwnIds[i] = fiveTone[i];
    set.Tone5OwnIds[i].Valid = used;
  }
  // The import finds the DMR ID list's friends again by name, ID and call sign
  // exactly, and a cell carries no blanks at its ends.
  for (model::ContactData& c : set.RX_Contacts) {
    CellForm(c.Name);
    CellForm(c.CallSign);
  }
  liststest::MakeChannelListsCarriable(set);
  liststest::MakeListsCarriable(set);
  // Has to follow the loops above: it clears entries by their mark of use, which is final only
  // now.
  MakeListsBCarriable(set);
}

void TakeUncarriedGroupListFields(model::DataSet& set) {
  for (size_t i = 0; i < set.GroupLists.size(); ++i) {
    model::GCallData& g = set.GroupLists[i];
    if (g.Valid <= 0) {
      model::ResetGroupListRecord(g, static_cast<int>(i));
      continue;
    }
    // Members past the count become -1: with a G_Count of 3, places 3 and up. The clamp keeps the
    // start inside the array when the count is negative or too large.
    std::fill(g.ContactID.begin() + std::clamp<int>(g.G_Count, 0, model::kGroupMemberCount),
              g.ContactID.end(), -1);
  }
}

void CopyCarriedListsB(const model::DataSet& from, model::DataSet& to) {
  liststest::CopyCarriedLists(from, to);
  to.DTMFOwnIds = from.DTMFOwnIds;
  to.Tone5OwnIds = from.Tone5OwnIds;
  to.Tone2Decode = from.Tone2Decode;
}

// Works by position: a friend in `from` replaces the entry at the same index in `to`, and the
// other entries of `to` stay. `from` needs at least as many entries as `to`.
void KeepDmrIdFriends(const model::DataSet& from, model::DataSet& to) {
  for (size_t i = 0; i < to.RX_Contacts.size(); ++i)
    if (from.RX_Contacts[i].MyFriend != 0) to.RX_Contacts[i] = from.RX_Contacts[i];
}

QStringList ImportedDiffsB(const model::DataSet& expected, const model::DataSet& data,
                           bool optionalColumns) {
  QStringList diffs = liststest::CarriedListDiffs(expected, data, optionalColumns);
  diffs += testsupport::ReferenceDiffs(expected, data);
  diffs += testsupport::ReferenceDiffsB(expected, data);
  // A copy of the expected set that takes only these three lists from the data, so a difference
  // found below can come from nowhere else.
  const auto channelLists = testsupport::CopyOfSet(expected);
  channelLists->Channels = data.Channels;
  channelLists->Zones = data.Zones;
  channelLists->ScanLists = data.ScanLists;
  if (!editionb::RecordsEqual(expected, *channelLists) ||
      !editionb::SettingsEqual(expected, *channelLists))
    diffs << QStringLiteral("channels, zones or scan lists");
  return diffs;
}

}  // namespace editionbtest
