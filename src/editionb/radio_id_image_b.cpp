#include "editionb/radio_id_image_b.h"

#include "image/comm_data.h"
#include "image/person_zone_image.h"
#include "model/data_set.h"

namespace editionb {

bool GetPersonFromCommData() {
  if (!image::State().readOk) return false;
  auto& ids = model::Working().RadioIds;
  ids[0].Valid = image::BitmapBit(image::kRadioIdBitmap, 0) ? 1 : 0;
  if (ids[0].Valid != 0 && !image::GetPersonRecordFromCommData(0)) return false;
  // The other records are neither read nor used, whatever the radio holds.
  for (size_t i = 1; i < ids.size(); ++i) ids[i].Valid = 0;
  return true;
}

}  // namespace editionb
