#pragma once

// Edition B's forms of the model's reference upkeep and lookups: a channel
// holds up to eight scan lists and names a DTMF and a 5-tone own ID, and a
// zone is found by its name as edition B's options dialog and list import
// need. They work on the working set, like the model's procedures they
// replace (see editionb::Install()).

#include <QString>
#include <cstdint>

#include "model/data_set.h"

namespace editionb {

// The first zone in use whose name equals the text, both cleaned by
// RTrimAtNull only (leading blanks count); an empty text matches a zone in
// use whose name is blank. None: def. (Edition A's form never matches an
// empty name.)
int16_t FindZoneByName(const QString& name, int16_t def);

// The trimmed name of a scan list in use; "" for 255, an index outside 0 to
// 249, a list not in use or a blank name, which callers read as no
// membership. (model::ScanListNameByIndex gives text 20089 instead of "".)
QString ScanListNameByIndex(int16_t index);

// The own-ID index when that entry is in use, else the first entry in use,
// else 0. An index outside 0 to 249 names no entry in use.
int16_t ValidDTMFOwnIdIndex(int16_t index, const model::DataSet& set = model::Working());
int16_t Valid5ToneOwnIdIndex(int16_t index, const model::DataSet& set = model::Working());
// A channel's DtmfOwnId and R5toneOwnId through the two above.
void CheckChannelOwnIds(model::CHData& ch, const model::DataSet& set = model::Working());

// After scan lists were deleted, cut or pasted: in every channel in use the
// eight positions keep, in order, those naming a scan list in use, followed
// by 255. Repeated indexes stay; channels not in use are left alone.
void UpdateChannelScanRefs();
// After the DTMF, 2-tone or 5-tone settings changed: edition A's fix-ups, with
// every channel's own IDs checked in the same pass.
void UpdateChannelSignalRefs();

}  // namespace editionb
