#pragma once

// Edition B's share of the data sets whose references follow the import
// resolution's rules (support/resolvable_data_set.h), for the tests and the
// benchmark of edition B's merge.

#include <QStringList>
#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "editionb/csv_channels_b.h"
#include "lists/merge/import_merge.h"
#include "lists/merge/merge_steps.h"
#include "model/data_set.h"
#include "model/value_format.h"
#include "platform/codec.h"
#include "staged_lists_b.h"
#include "support/staged_lists.h"

namespace testsupport {

// After MakeReferencesResolvable: some own IDs of both lists in use, and every
// channel in use on an own ID of each list in use, on a 2-tone decode entry
// in use or none, and in up to eight distinct scan lists in use, followed by
// empty positions. With sameName, channels of one name differ in RX or TX:
// edition B does not tell them apart by slot and colour code.
inline void MakeEditionBReferencesResolvable(model::DataSet& set, uint32_t seed, bool sameName) {
  std::mt19937 random(seed);
  const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  std::vector<int> dtmf, fiveTone, decode, scanLists;
  for (int i = 0; i < model::kOwnIdCount; ++i) {
    model::DTMFOwnIdEntry& d = set.DTMFOwnIds[static_cast<size_t>(i)];
    d = {};
    d.Valid = below(3) == 0 ? 1 : 0;
    if (d.Valid) dtmf.push_back(i);
    model::Tone5OwnIdEntry& f = set.Tone5OwnIds[static_cast<size_t>(i)];
    f = {};
    f.Valid = below(3) == 0 ? 1 : 0;
    if (f.Valid) fiveTone.push_back(i);
  }
  for (int i = 0; i < model::kTone2DecodeCount; ++i)
    if (set.Tone2Decode[static_cast<size_t>(i)].Valid > 0) decode.push_back(i);
  for (int i = 0; i < model::kScanListCount; ++i)
    if (set.ScanLists[static_cast<size_t>(i)].Valid > 0) scanLists.push_back(i);
  const auto pick = [&](const std::vector<int>& list, int none) {
    return list.empty() ? none : list[static_cast<size_t>(below(static_cast<int>(list.size())))];
  };
  for (model::CHData& ch : set.Channels) {
    if (ch.Valid <= 0) continue;
    ch.DtmfOwnId = static_cast<uint8_t>(pick(dtmf, 0));
    ch.R5toneOwnId = static_cast<uint8_t>(pick(fiveTone, 0));
    ch.R2ToneDecGroup = static_cast<int16_t>(below(4) == 0 ? 0 : pick(decode, -1) + 1);
    std::vector<int> lists = scanLists;
    std::shuffle(lists.begin(), lists.end(), random);
    lists.resize(std::min<size_t>(lists.size(), static_cast<size_t>(below(9))));
    ch.ChannelScanListSet.fill(255);
    std::copy(lists.begin(), lists.end(), ch.ChannelScanListSet.begin());
  }
  if (!sameName) return;
  const auto frequencies = [](const model::CHData& ch) {
    return model::FormatFre5(ch.RX_Fre) + u'/' +
           model::TxFreByOffset(ch.RX_Fre, ch.Dup, ch.Offset_Fre);
  };
  for (size_t i = 0; i + 1 < set.Channels.size(); i += 2)
    while (frequencies(set.Channels[i]) == frequencies(set.Channels[i + 1]))
      set.Channels[i + 1].RX_Fre += 0.001;
}

// Stages edition B's nineteen lists as the working set holds them, with their
// references as names: what files written from the working set would stage.
inline void StageWorkingListsB() {
  StageWorkingLists();
  lists::ImportMerge capture;
  const lists::KindMerge channels[] = {{editionb::ChannelMergeB()}};
  lists::CaptureReferences(channels, capture);
  const model::DataSet& w = model::Working();
  editionbtest::StagedListsB b = editionbtest::StagedListsB();
  b.Tone5OwnIds = w.Tone5OwnIds;
  b.Tone2Decode = w.Tone2Decode;
  b.DTMFOwnIds = w.DTMFOwnIds;
}

// The references edition B adds that differ between two sets, one line each,
// and whether its three lists differ.
inline QStringList ReferenceDiffsB(const model::DataSet& a, const model::DataSet& b,
                                   int most = 10) {
  QStringList lines;
  const auto same = [&](int64_t x, int64_t y, const QString& what) {
    if (x != y && lines.size() < most)
      lines << QStringLiteral("%1: %2 against %3").arg(what).arg(x).arg(y);
  };
  for (size_t i = 0; i < a.Channels.size(); ++i) {
    const model::CHData& x = a.Channels[i];
    const model::CHData& y = b.Channels[i];
    const QString at = QStringLiteral("channel %1 ").arg(i);
    same(x.DtmfOwnId, y.DtmfOwnId, at + QLatin1String("DtmfOwnId"));
    same(x.R5toneOwnId, y.R5toneOwnId, at + QLatin1String("R5toneOwnId"));
    same(x.R2ToneDecGroup, y.R2ToneDecGroup, at + QLatin1String("R2ToneDecGroup"));
    for (size_t p = 0; p < x.ChannelScanListSet.size(); ++p)
      same(x.ChannelScanListSet[p], y.ChannelScanListSet[p],
           at + QStringLiteral("ChannelScanListSet[%1]").arg(p));
  }
  const auto sameBytes = [&](const auto& x, const auto& y, const char* what) {
    if (std::memcmp(&x, &y, sizeof x) != 0) lines << QLatin1String(what);
  };
  sameBytes(a.DTMFOwnIds, b.DTMFOwnIds, "DTMFOwnIds");
  sameBytes(a.Tone5OwnIds, b.Tone5OwnIds, "Tone5OwnIds");
  sameBytes(a.Tone2Decode, b.Tone2Decode, "Tone2Decode");
  return lines;
}

}  // namespace testsupport
