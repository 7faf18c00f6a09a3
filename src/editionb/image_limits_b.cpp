#include "editionb/image_limits_b.h"

#include <algorithm>

#include "image/image_limits.h"
#include "model/data_set.h"

namespace editionb {

void WalkEditionLimits(image::LimitWalk& walk) {
  model::DataSet& set = walk.set;
  // The decode code: its first UncodeToneCount digits, at most five, of which
  // the writer adds the last when the code is one short.
  constexpr int kDecodeCodeDigits = 5;
  model::Tone5Data& t = set.Header.Tone5;
  if (walk.WalksSettings() &&
      !walk.DigitCode(t.UncodeTones, std::min<int>(t.UncodeToneCount, kDecodeCodeDigits), true,
                      model::kPartTone5, 0, "UncodeTones"))
    return;
  // Own IDs in use: the digits of the code, and bytes of the other fields. A
  // DTMF own ID is one number: one that holds any other character is new
  // data's own ID.
  const auto newOwnId = [&walk] { return walk.Defaults().header.DTMF.ID; };
  for (size_t i = 0; i < set.DTMFOwnIds.size() && walk.Walks(model::kPartDtmfOwnIds); ++i) {
    model::DTMFOwnIdEntry& e = set.DTMFOwnIds[i];
    const auto record = static_cast<int32_t>(i + 1);
    if (e.Valid > 0 &&
        (!walk.WholeDigitCode(e.Code, newOwnId, model::kPartDtmfOwnIds, record, "Code") ||
         !walk.ByteValue(e.UncodeAck, 0, model::kPartDtmfOwnIds, record, "UncodeAck")))
      return;
  }
  for (size_t i = 0; i < set.Tone5OwnIds.size() && walk.Walks(model::kPartTone5OwnIds); ++i) {
    model::Tone5OwnIdEntry& e = set.Tone5OwnIds[i];
    const auto record = static_cast<int32_t>(i + 1);
    if (e.Valid > 0 &&
        (!walk.DigitCode(e.Code, -1, false, model::kPartTone5OwnIds, record, "Code") ||
         !walk.ByteValue(e.ToneSet, 0, model::kPartTone5OwnIds, record, "ToneSet") ||
         !walk.ByteValue(e.ToneLong, 0, model::kPartTone5OwnIds, record, "ToneLong") ||
         !walk.ByteValue(e.UncodeAck, 0, model::kPartTone5OwnIds, record, "UncodeAck")))
      return;
  }
}

}  // namespace editionb
