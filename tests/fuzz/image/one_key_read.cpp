#include "fuzz/image/one_key_read.h"

#include "fuzz/image/image_taken.h"
#include "image/comm_data.h"
#include "model/data_set.h"

namespace fuzz {

namespace {

// The operations follow the quick calls and the 32 status texts: 48 bytes
// each from 0x500 of the one-touch block.
constexpr int32_t kOperations = 0x25C0500;
constexpr int32_t kOperationSize = 48;
// The call kinds that send a message, as the data hold them, and the last
// position of their messages in the radio.
constexpr int16_t kPresetKind = 4;
constexpr int16_t kStatusKind = 6;
constexpr int kLastPreset = 99;
constexpr int kLastStatus = 31;

}  // namespace

OneKeyBytes TakeOneKeyBytes() {
  OneKeyBytes b;
  b.taken = ReadTook(kOperations, kOperationSize * static_cast<int32_t>(b.kindAndMessage.size()));
  if (!b.taken) return b;
  const uint8_t* m = image::CommData();
  for (size_t k = 0; k < b.kindAndMessage.size(); ++k) {
    const uint8_t* op = m + kOperations + kOperationSize * static_cast<int32_t>(k);
    b.kindAndMessage[k] = {op[3], op[8]};
  }
  return b;
}

std::string OneKeyMessagesAsTheBytesSay(const OneKeyBytes& bytes) {
  if (!bytes.taken) return {};
  const auto& keys = model::Working().Header.OneKey.OneKeys;
  for (size_t k = 0; k < bytes.kindAndMessage.size() && k < keys.size(); ++k) {
    const auto [kindByte, message] = bytes.kindAndMessage[k];
    const int16_t kind = kindByte <= 5 ? static_cast<int16_t>(kindByte + 1) : int16_t{0};
    if (kind != kPresetKind && kind != kStatusKind) continue;
    const int last = kind == kPresetKind ? kLastPreset : kLastStatus;
    // A preset message within the list is named by where the read puts it
    // (the messages come back packed), which the image's rules judge.
    if (kind == kPresetKind && message <= last) continue;
    const int want = message <= last ? message + 1 : 0;
    if (keys[k].Content_ID != want)
      return "one-touch operation " + std::to_string(k + 1) + " of call kind " +
             std::to_string(kind) + " read message " + std::to_string(keys[k].Content_ID) +
             " where its byte " + std::to_string(message) + " names " + std::to_string(want);
  }
  return {};
}

}  // namespace fuzz
