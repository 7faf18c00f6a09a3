// The harnesses of the radio read (radio_read, radio_read_b): bytes placed where
// the read passes and the converters look, in one reused memory image.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

#include "datafile/packed_contacts.h"
#include "editionb/read_passes_b.h"
#include "fuzz/common/differences.h"
#include "fuzz/common/round_trip.h"
#include "fuzz/common/shared.h"
#include "fuzz/data/known_inputs.h"
#include "fuzz/entries.h"
#include "fuzz/env/brenlow.h"
#include "fuzz/env/environment.h"
#include "fuzz/files/padding_checks.h"
#include "fuzz/image/image_bounds.h"
#include "fuzz/image/image_forms.h"
#include "fuzz/image/image_taken.h"
#include "fuzz/image/one_key_read.h"
#include "fuzz/image/radio_read.h"
#include "fuzz/image/read_checks.h"
#include "image/comm_data.h"
#include "image/memory_map.h"
#include "image/read_passes.h"
#include "image/transfer_map.h"
#include "image/whole_image.h"
#include "model/band.h"
#include "model/data_set.h"
#include "model/model_globals.h"
#include "model/new_data.h"
#include "platform/notifier.h"
#include "sistermodels/std_vocabulary.h"

namespace fuzz {

using namespace imagecheck;
// --- The radio read ---------------------------------------------------------

namespace {

std::vector<ImageArea> ImageAreas(const ImageAreaTables& tables) {
  using namespace image;
  std::vector<ImageArea> areas;
  for (const MarkArea& a : tables.fixed) areas.push_back({a.address, a.length});
  for (const RecordWalk& w : tables.walks)
    areas.push_back({w.base, w.length, w.count, w.stride, w.perBank});
  areas.push_back({kContactBitmap, kContactBitmapSize + 1});
  areas.push_back({kContactDirectory, kContactCount * kContactDirectoryEntrySize});
  areas.push_back({kContactBase, kContactSize, kContactCount, kContactSize, kContactsPerBank});
  areas.push_back({kAddressBookBase, kAddressBookSize, 256, kAddressBookSize});
  areas.push_back({kPresetTextBase, kPresetTextSize, 256, kPresetTextSize, kPresetTextsPerBank});
  areas.push_back({kDmrIdHeader, kDmrIdHeaderSize});
  areas.push_back({kIdentityBlock, kIdentityBlockSize});
  areas.push_back({kTone5Settings, 64});
  areas.push_back({kDmrIdStream, kDmrIdCount * kDmrIdRecordMaxSize, -1});  // stream offsets
  return areas;
}

// The ranges the last input wrote; the next input clears them first.
std::vector<std::pair<int32_t, int32_t>>& Written() {
  static std::vector<std::pair<int32_t, int32_t>> ranges;
  return ranges;
}

void PutImageBytes(int32_t address, const uint8_t* bytes, int32_t n) {
  n = std::min(n, image::kCommDataSize - address);
  if (address < 0 || n <= 0) return;
  std::memcpy(image::CommData() + address, bytes, static_cast<size_t>(n));
  Written().emplace_back(address, n);
}

// The radio an input starts from holds nothing in use. A cleared image holds
// every contact, address-book entry and preset message in use (their forms
// mark a record out of use with a bit or a byte of 1s): these bytes are 0xFF
// before the input's bytes are placed, and an input that wants the records
// places 0s there. So an input holds the lists it names, not the full-size
// lists a zero image stands for.
struct EmptyRadioArea {
  int32_t address;
  int32_t length;
};
constexpr EmptyRadioArea kEmptyRadio[] = {{image::kContactBitmap, image::kContactBitmapSize},
                                          {image::kAddressBookSlotFree, image::kAddressBookCount},
                                          {image::kPresetUsedFlags, image::kPresetMessageCount}};

uint8_t EmptyRadioByte(int32_t address) {
  for (const EmptyRadioArea& a : kEmptyRadio)
    if (address >= a.address && address < a.address + a.length) return 0xFF;
  return 0;
}

// Places the input's chunks (after its two bytes of choice and band) into the
// image, over the areas given.
void PlaceInput(const std::vector<ImageArea>& areas, const uint8_t* data, size_t size) {
  // Chunks: area, record (2 bytes), offset (2 bytes), length, bytes; a flat
  // area or the stream takes record and offset together as one offset.
  size_t at = 2;
  while (at + 6 <= size) {
    const ImageArea& area = areas[data[at] % areas.size()];
    const int32_t index = data[at + 1] | data[at + 2] << 8;
    const int32_t offset = data[at + 3] | data[at + 4] << 8;
    const int32_t length = std::min<int32_t>(data[at + 5], static_cast<int32_t>(size - at - 6));
    const uint8_t* bytes = data + at + 6;
    at += 6 + static_cast<size_t>(length);
    const int32_t flat = static_cast<int32_t>((int64_t{index} << 16 | offset) % area.size);
    if (area.count < 0) {
      // The DMR ID stream: byte by byte through the bank rule.
      for (int32_t k = 0; k < length && flat + k < area.size; ++k)
        PutImageBytes(image::DmrIdStreamAddress(flat + k), bytes + k, 1);
    } else if (area.count == 1) {
      PutImageBytes(area.address + flat, bytes, std::min(length, area.size - flat));
    } else {
      const int32_t n = index % area.count;
      const int32_t record =
          area.perBank > 0 ? image::BankedRecordAddress(area.address, n, area.perBank, area.stride)
                           : area.address + n * area.stride;
      const int32_t start = offset % area.size;
      PutImageBytes(record + start, bytes, std::min(length, area.size - start));
    }
  }
}
}  // namespace

std::string RadioReadInput(const uint8_t* data, size_t size) {
  StartFromNewData();
  return RadioReadOver(
      {image::ReadFixedAreas(), image::UsedRecordWalks(), &Difference, &ListsDifference}, NewData(),
      false, data, size);
}

namespace {

std::string ReadInputOver(const ImageAreaTables& tables, const model::DataSet& newData,
                          bool brenlow, const uint8_t* data, size_t size) {
  SetsChanged() = true;
  if (ImageDirty()) {
    image::ClearCommData();
    ImageDirty() = false;
  } else {
    for (const auto& [address, n] : Written()) std::memset(image::CommData() + address, 0, n);
  }
  Written().clear();
  LayEmptyRadio();
  if (size < 2) return {};
  // One list per table: the harnesses of both editions may run in one process.
  static std::vector<std::pair<const image::MarkArea*, std::vector<ImageArea>>> known;
  auto found = std::find_if(known.begin(), known.end(),
                            [&tables](const auto& k) { return k.first == tables.fixed.data(); });
  if (found == known.end())
    found = known.insert(known.end(), {tables.fixed.data(), ImageAreas(tables)});
  const std::vector<ImageArea>& areas = found->second;

  // Byte 0: the transfer choice; byte 1: the radio's band code. Then the
  // chunks over the empty radio.
  image::ImageState& img = image::State();
  img.TransferSelection[image::kSelDigitalContactList] = data[0] & 1;
  img.TransferSelection[image::kSelOtherData] = (data[0] & 2) || !(data[0] & 1) ? 1 : 0;
  const int16_t band = static_cast<int16_t>(data[1] % 16);
  PlaceInput(areas, data, size);

  // The read passes' marks as the transfer makes them: pass 3's blocks, the
  // fixed areas of pass 2, then pass 1's records in use, each pass from the
  // bytes the passes before it brought (which the input placed already). The
  // progress count each pass starts over the whole block map, which the
  // link's harnesses meet, is left out. Then the end of the read: a radio
  // whose image cannot be taken leaves the data as they were.
  image::StartTransferMap(image::kSessionRead);
  image::MarkFixedBlocks(image::kSessionRead);
  image::MarkUsedRecordBlocks();
  img.currentPass = 0;
  const QString name = Path("new.rdt");
  model::DataState().CurFileName = name;
  model::DataState().IsUnsavedData = true;
  TakeReadRecords(areas);
  TakePackedLists();
  const ReadOnlyFields readOnly = TakeReadOnlyFields(brenlow);
  const OneKeyBytes oneKeys = TakeOneKeyBytes();
  const model::ModelGlobals before = model::Globals();
  // The verdict the image calls for, by this check's own reading of it.
  const std::vector<std::string> refusals = ReadRefusals(brenlow, image::IsOtherDataChosen(), band);
  if (!image::ParseCommDataIntoWorking(band, model::GetBandText(band))) {
    if (refusals.empty())
      return "a read of an image that holds nothing the data cannot take was refused: " + Texts();
    if (std::string d = RefusalChangedNothing(newData, name, true); !d.empty()) return d;
    if (model::Globals().CurBandCode != before.CurBandCode ||
        model::Globals().BandText != before.BandText)
      return "a refused read changed the band to " + std::to_string(model::Globals().CurBandCode);
    return {};
  }
  if (!refusals.empty()) return "a read took an image with " + refusals.front();
  // The band is the radio's, and a read that took the image says nothing:
  // what it brings into range is named after it (the fit below).
  if (model::Globals().CurBandCode != band)
    return "the read took band " + std::to_string(model::Globals().CurBandCode) +
           " where the radio's is " + std::to_string(band);
  if (OpenMessages() != 0) return "a read that took the image said: " + Texts();
  if (std::string d = ReadOnlyFieldsDiffer(readOnly); !d.empty()) return d;
  // Each text the read changed is stored by the readers' text rule.
  if (std::string d = OpenedTextPadding(model::Working(), newData); !d.empty())
    return "the read stores a text otherwise than the readers do: " + d;
  if (std::string d = OneKeyMessagesAsTheBytesSay(oneKeys); !d.empty()) return d;
  const char* target = brenlow ? "radio_read_b" : "radio_read";
  if (const std::optional<known::KnownInput> seed = known::Find(target, data, size))
    if (std::string d = KnownImageDifference(*seed, newData, brenlow); !d.empty())
      return "the seed " + seed->name + " reads otherwise than the data it was written from: " + d;
  if (std::string failure = ReadTakesEveryField(band, newData, brenlow, before); !failure.empty())
    return failure;
  return ParsedDataRoundTrip(tables, newData, brenlow, known::IsGoodDataSeed(target, data, size));
}

}  // namespace

std::string RadioReadOver(const ImageAreaTables& tables, const model::DataSet& newData,
                          bool brenlow, const uint8_t* data, size_t size) {
  // A check that fails may leave the image as a write built it: the next
  // input starts from a cleared image then.
  std::string failure = ReadInputOver(tables, newData, brenlow, data, size);
  if (!failure.empty()) ImageDirty() = true;
  return failure;
}

std::vector<ImageArea> ImageAreasOf(const ImageAreaTables& tables) { return ImageAreas(tables); }

void LayEmptyRadio() {
  for (const EmptyRadioArea& a : kEmptyRadio)
    std::memset(image::CommData() + a.address, 0xFF, static_cast<size_t>(a.length));
}

ImageAreaTables EditionAImageAreas() {
  return {image::ReadFixedAreas(), image::UsedRecordWalks(), &Difference, &ListsDifference};
}

std::string EncodeImageAsRadioRead(uint8_t choice, uint8_t band) {
  return EncodeImageAsRadioRead(
      {image::ReadFixedAreas(), image::UsedRecordWalks(), &Difference, &ListsDifference}, choice,
      band);
}

std::string EncodeImageAsRadioRead(const ImageAreaTables& tables, uint8_t choice, uint8_t band) {
  return EncodeImage(tables, choice, band, false);
}

std::string RebaseRadioReadInput(const ImageAreaTables& tables, const std::string& input) {
  if (input.size() < 2) return input;
  // The image the input made over a cleared image, as inputs were placed
  // before the empty radio, put into an input of the empty radio.
  image::ClearCommData();
  Written().clear();
  PlaceInput(ImageAreas(tables), reinterpret_cast<const uint8_t*>(input.data()), input.size());
  Written().clear();
  const std::string rebased =
      EncodeImage(tables, static_cast<uint8_t>(input[0]), static_cast<uint8_t>(input[1]), true);
  image::ClearCommData();
  return rebased;
}

std::string EncodeImage(const ImageAreaTables& tables, uint8_t choice, uint8_t band,
                        bool everyByte) {
  const std::vector<ImageArea> areas = ImageAreas(tables);
  std::string out{static_cast<char>(choice), static_cast<char>(band)};
  // Only what a read with that choice takes: the passes mark it (with
  // `everyByte`, every byte the image holds).
  image::ImageState& img = image::State();
  img.TransferSelection[image::kSelDigitalContactList] = choice & 1;
  img.TransferSelection[image::kSelOtherData] = (choice & 2) || !(choice & 1) ? 1 : 0;
  image::StartTransferMap(image::kSessionRead);
  while (image::NextTransferPass(image::kSessionRead)) {
  }
  auto chunk = [&out](size_t area, int32_t index, int32_t offset, const uint8_t* bytes, int32_t n) {
    out += static_cast<char>(area);
    out += static_cast<char>(index & 0xFF);
    out += static_cast<char>(index >> 8);
    out += static_cast<char>(offset & 0xFF);
    out += static_cast<char>(offset >> 8);
    out += static_cast<char>(n);
    out.append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(n));
  };
  // Up to 255 bytes from the address (`at` gives the image address of each),
  // those of blocks the read does not take as the empty radio's; false when
  // none but those an area placed before (areas may overlap) is other than
  // the empty radio's.
  uint8_t chunkBytes[255];
  std::unordered_set<int32_t> placed;
  auto take = [&chunkBytes, &placed, everyByte](int32_t n,
                                                const std::function<int32_t(int32_t)>& at) {
    bool any = false;
    for (int32_t i = 0; i < n; ++i) {
      const int32_t address = at(i);
      const uint8_t empty = EmptyRadioByte(address);
      chunkBytes[i] = everyByte || ReadTook(address, 1) ? image::ImageByte(address) : empty;
      any = any || (chunkBytes[i] != empty && !placed.contains(address));
    }
    if (any)
      for (int32_t i = 0; i < n; ++i) placed.insert(at(i));
    return any;
  };
  for (size_t k = 0; k < areas.size(); ++k) {
    const ImageArea& a = areas[k];
    if (a.count < 0) {
      // The DMR ID stream, in pieces of 255 bytes while they are not all zero.
      for (int32_t offset = 0; offset < a.size; offset += 255) {
        const int32_t n = std::min(255, a.size - offset);
        if (!take(n, [offset](int32_t i) { return image::DmrIdStreamAddress(offset + i); })) break;
        chunk(k, offset >> 16, offset & 0xFFFF, chunkBytes, n);
      }
    } else {
      for (int32_t r = 0; r < a.count; ++r) {
        const int32_t address = a.perBank > 0
                                    ? image::BankedRecordAddress(a.address, r, a.perBank, a.stride)
                                    : a.address + r * a.stride;
        for (int32_t start = 0; start < a.size; start += 255) {
          const int32_t n = std::min(255, a.size - start);
          if (take(n, [address, start](int32_t i) { return address + start + i; }))
            chunk(k, a.count == 1 ? 0 : r, start, chunkBytes, n);
        }
      }
    }
  }
  return out;
}

ImageAreaTables BrenlowImageAreas() {
  return {editionb::ReadFixedAreasB(), editionb::UsedRecordWalksB(), &DifferenceB,
          &ListsDifferenceB};
}

std::string RadioReadBInput(const uint8_t* data, size_t size) {
  BrenlowScope brenlow;
  StartFromBrenlowNewData();
  return RadioReadOver(BrenlowImageAreas(), *BrenlowNew().data, true, data, size);
}

}  // namespace fuzz
