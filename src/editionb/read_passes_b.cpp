/*
 * Derives edition B's two marking tables from edition A's and hands them to the shared marking
 * routines. Edition A's entries are copied in order; an entry recognised by its address or bitmap
 * may be changed, replaced or followed by an extra one. Each table is built on first use and then
 * kept, so the spans given out stay valid for the rest of the run.
 */
#include "editionb/read_passes_b.h"

#include <vector>

#include "editionb/memory_map_b.h"
#include "image/memory_map.h"
#include "model/list_kind.h"

namespace editionb {

namespace {

using image::MarkArea;
using image::RecordWalk;
using model::kOwnIdCount;

constexpr RecordWalk kTone5OwnIdWalk{kTone5OwnIdBitmap, kOwnIdCount, kTone5OwnIdBase,
                                     kOwnIdEntrySize, kOwnIdEntrySize};
constexpr RecordWalk kDtmfOwnIdWalk{kDtmfOwnIdBitmap, kOwnIdCount, kDtmfOwnIdBase, kOwnIdEntrySize,
                                    kOwnIdEntrySize};
// The one radio ID, whatever the radio ID bitmap says.
constexpr RecordWalk kRadioIdRecord{image::kEveryRecordUsed, 1, image::kRadioIdBase,
                                    image::kRadioIdSize, image::kRadioIdSize};

std::vector<MarkArea> MakeFixedAreas() {
  std::vector<MarkArea> areas;
  for (MarkArea area : image::ReadFixedAreas()) {
    // The loop variable is a copy, so the new length goes into edition B's table and edition A's
    // keeps its own.
    if (area.address == image::kGeneralSettings) area.length = kGeneralSettingsSizeB;
    areas.push_back(area);
    // An insertion hangs on its neighbour: the bitmap is marked only if edition A's table holds
    // this address, and comes directly after it.
    if (area.address == image::kTone5UserStandard)
      areas.push_back({kTone5OwnIdBitmap, kOwnIdBitmapSize});
    if (area.address == image::kDtmfCodes) areas.push_back({kDtmfOwnIdBitmap, kOwnIdBitmapSize});
  }
  return areas;
}

std::vector<RecordWalk> MakeWalks() {
  std::vector<RecordWalk> walks;
  for (const RecordWalk& walk : image::UsedRecordWalks()) {
    // The replacement takes the same position, so the order of the other walks is unchanged.
    walks.push_back(walk.bitmap == image::kRadioIdBitmap ? kRadioIdRecord : walk);
    if (walk.bitmap == image::kTone5EncodeBitmap) walks.push_back(kTone5OwnIdWalk);
    if (walk.bitmap == image::kTone2DecodeBitmap) walks.push_back(kDtmfOwnIdWalk);
  }
  return walks;
}

}  // namespace

std::span<const MarkArea> ReadFixedAreasB() {
  static const std::vector<MarkArea> areas = MakeFixedAreas();
  return areas;
}

std::span<const RecordWalk> UsedRecordWalksB() {
  static const std::vector<RecordWalk> walks = MakeWalks();
  return walks;
}

void MarkFixedBlocks(int16_t kind) { image::MarkFixedBlocksWith(kind, ReadFixedAreasB()); }

bool MarkUsedRecordBlocks() { return image::MarkUsedRecordBlocksWith(UsedRecordWalksB()); }

}  // namespace editionb
