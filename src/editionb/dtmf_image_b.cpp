/*
 * Converts the DTMF settings and own-ID list between the working data and the radio image. Edition
 * A's part runs first, and the list is touched only if that succeeds. PutEntry and GetEntry use
 * the same offsets and must change together.
 */
#include "editionb/dtmf_image_b.h"

#include "editionb/own_id_image.h"
#include "image/field_codec.h"
#include "image/settings_rows.h"
#include "image/tone2_dtmf_image.h"
#include "model/data_set.h"

namespace editionb {

namespace {

using model::DTMFOwnIdEntry;

constexpr OwnIdArea kDtmfOwnIds = {kDtmfOwnIdBitmap, kDtmfOwnIdBase, image::kEpmDtmf};

// An entry: three digit bytes, the response, the name in 16 bytes and a 0.
constexpr int kCodeDigits = 3;
constexpr int32_t kAckOffset = 3;
// Entry 2 starts at 0x24C3040, so its response is at 0x24C3043 and its name at 0x24C3044 to
// 0x24C3053.
constexpr int32_t kNameOffset = 4;

bool PutEntry(const DTMFOwnIdEntry& entry, int32_t address) {
  uint8_t* p = image::CommData() + address;
  // A refused response returns after the digits were put but before the name is.
  if (!PutCodeDigits(address, image::TrimmedField(entry.Code), kCodeDigits) ||
      !PutEntryByte(p + kAckOffset, entry.UncodeAck))
    return false;
  PutOwnIdName(p + kNameOffset, entry.Name);
  return true;
}

void GetEntry(DTMFOwnIdEntry& entry, int32_t address) {
  image::StoreField(entry.Code, GetCodeDigits(address, kCodeDigits));
  const uint8_t* p = image::CommData() + address;
  entry.UncodeAck = p[kAckOffset];
  GetOwnIdName(p + kNameOffset, entry.Name);
}

}  // namespace

bool SetCommDataByDTMF() {
  if (!image::SetCommDataByDTMFEditionA()) return false;
  if (PutOwnIdList(model::Working().DTMFOwnIds, kDtmfOwnIds, &PutEntry)) return true;
  image::ReportWriterFailure("SetCommDataByDTMF");
  return false;
}

bool GetDTMFFromCommData() {
  if (!image::GetDTMFFromCommDataEditionA()) return false;
  GetOwnIdList(model::Working().DTMFOwnIds, kDtmfOwnIds, &GetEntry);
  return true;
}

}  // namespace editionb
