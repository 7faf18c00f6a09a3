/*
 * Keeps the bytes a radio read took, so that an image built later from the parsed data can be held
 * against them. TakeReadRecords copies the records whose transfer blocks are marked, and must run
 * while the image still has the radio's bytes. After a build, TakenBytesDiffer compares the image
 * with that copy; KeepBuiltImage then stores the same places of the build, and BuiltImageDiffers
 * compares a later build with those. Both comparisons ask Lost whether a differing byte is excused
 * by the caller's list of losses, and report the first that is not, by area, record, address and,
 * where a table gives it, field.
 */
#include "fuzz/image_taken.h"

#include <algorithm>
#include <cstring>

#include "editionb/memory_map_b.h"
#include "image/channel_layout.h"
#include "image/comm_data.h"
#include "image/field_codec.h"
#include "image/memory_map.h"
#include "image/seams.h"
#include "image/settings_image.h"
#include "image/settings_rows.h"
#include "image/tone2_dtmf_image.h"

namespace fuzz {

namespace {

// One record the read took: its place, its area and number, and where its
// bytes start in the kept copy.
struct TakenRecord {
  int32_t address;
  // Shorter than the area's size for a last stream block that is cut off.
  int32_t length;
  // Points into Taken::areas, so it holds only until the next TakeReadRecords replaces that
  // vector.
  const ImageArea* area;
  int32_t record;
  size_t kept;
};

struct Taken {
  std::vector<ImageArea> areas;
  std::vector<TakenRecord> records;
  std::vector<uint8_t> input;  // the image's bytes before the read
  // Laid out like `input`, so a record's `kept` offset serves for both.
  std::vector<uint8_t> built;  // the bytes of an image a build left
};

// The one instance the functions below share; a new TakeReadRecords replaces its areas, records
// and input.
Taken& T() {
  static Taken taken;
  return taken;
}

bool BlockMarked(int32_t address) {
  return image::State().TransferBlockMap[static_cast<size_t>(address / image::kBlockSize)] != 0;
}

// The last block is that of the last byte, not of the byte after it: with 16-byte blocks, 16 bytes
// from address 8 touch blocks 0 and 1, since (8 + 16 - 1) / 16 is 1. A single unmarked block rules
// the record out.
bool AllBlocksMarked(int32_t address, int32_t length) {
  for (int32_t b = address / image::kBlockSize; b <= (address + length - 1) / image::kBlockSize;
       ++b)
    if (!BlockMarked(b * image::kBlockSize)) return false;
  return true;
}

// With `perBank` above 0 the records are split over banks and not evenly spaced, so the plain
// stride does not reach them.
int32_t RecordAddress(const ImageArea& a, int32_t n) {
  return a.perBank > 0 ? image::BankedRecordAddress(a.address, n, a.perBank, a.stride)
                       : a.address + n * a.stride;
}

// The names of the areas, by their addresses.
struct AreaName {
  int32_t address;
  const char* name;
};
constexpr AreaName kAreaNames[] = {
    {image::ChannelAddress(image::kVfoAChannel), "VFO A"},
    {image::ChannelAddress(image::kVfoBChannel), "VFO B"},
    {image::kChannelBase, "channel"},
    {image::kChannelBitmap, "channel bitmap"},
    {image::kZoneMemberBase, "zone members"},
    {image::kZoneNameBase, "zone name"},
    {image::kZoneBitmap, "zone bitmap"},
    {image::kZoneAChannels, "zone A channels"},
    {image::kZoneBChannels, "zone B channels"},
    {image::kScanListBase, "scan list"},
    {image::kScanListBitmap, "scan list bitmap"},
    {image::kPresetIndexBase, "preset message index"},
    {image::kPresetUsedFlags, "preset message used flags"},
    {image::kPresetFirstMessage, "first preset message"},
    {image::kPresetTextBase, "preset message text"},
    {image::kFmBase, "FM channel"},
    {image::kFmVfo, "FM VFO"},
    {image::kFmBitmap, "FM bitmap"},
    {image::kFmScanBitmap, "FM scan bitmap"},
    {image::kTone5EncodeBase, "5-tone code"},
    {image::kTone5EncodeBitmap, "5-tone code bitmap"},
    {image::kTone5DecodeCodes, "5-tone decode codes"},
    {image::kTone5UserStandard, "5-tone settings"},
    {image::kTone5Settings, "5-tone settings block"},
    {image::kDtmfSettings, "DTMF settings"},
    {image::kDtmfCodes, "DTMF codes"},
    {image::kDtmfMemoryCodes, "DTMF memory codes"},
    {image::kTone2EncodeBase, "2-tone code"},
    {image::kTone2EncodeBitmap, "2-tone code bitmap"},
    {image::kTone2Settings, "2-tone settings"},
    {image::kTone2DecodeBase, "2-tone decode entry"},
    {image::kTone2DecodeBitmap, "2-tone decode bitmap"},
    {image::kRadioIdBase, "radio ID"},
    {image::kRadioIdBitmap, "radio ID bitmap"},
    {image::kAlarmSettings, "alarm settings"},
    {image::kAlarmCallContact, "alarm call contact"},
    {image::kNormalKeys, "normal keys"},
    {image::kEnhancedKeys, "enhanced keys"},
    {image::kAutoRepOffsets, "auto-repeater offsets"},
    {image::kGeneralSettings, "general settings"},
    {image::kPowerOnTexts, "power-on texts"},
    {image::kAprsSettings, "APRS settings"},
    {image::kGpsText, "GPS text"},
    {image::kOneTouchKeys, "one-touch keys"},
    {image::kOneTouchMessageBitmap, "one-touch message bitmap"},
    {image::kGroupListBase, "receive group list"},
    {image::kGroupListBitmap, "receive group list bitmap"},
    {image::kContactDirectory, "contact directory"},
    {image::kContactBitmap, "contact bitmap"},
    {image::kContactBase, "contact"},
    {image::kAddressBookSlots, "address book slots"},
    {image::kAddressBookSlotFree, "address book free slots"},
    {image::kAddressBookBase, "address book entry"},
    {image::kDmrIdHeader, "DMR ID list header"},
    {image::kDmrIdStream, "DMR ID list stream"},
    {image::kIdentityBlock, "identity block"},
    {editionb::kDtmfOwnIdBitmap, "DTMF own-ID bitmap"},
    {editionb::kDtmfOwnIdBase, "DTMF own ID"},
    {editionb::kTone5OwnIdBitmap, "5-tone own-ID bitmap"},
    {editionb::kTone5OwnIdBase, "5-tone own ID"},
};

std::string AreaNameOf(const ImageArea& a) {
  for (const AreaName& n : kAreaNames)
    if (n.address == a.address) return n.name;
  // An area missing from the table is still reported, by its address.
  return image::HexAddress(a.address).toStdString();
}

// The field of a settings block's table at `offset`.
const char* RowName(std::span<const image::Row> rows, int32_t offset) {
  for (const image::Row& r : rows) {
    // The width is that of the row's form in the image, so a difference in a later byte of a
    // frequency still finds its row.
    const int32_t width = r.put == image::Put::Freq || r.put == image::Put::Bcd8 ? 4
                          : r.put == image::Put::Channel                         ? 2
                                                                                 : 1;
    if (offset >= r.offset && offset < r.offset + width && r.field.name) return r.field.name;
  }
  return nullptr;
}

// The field of a channel record at `offset`, by the edition's table; a packed
// byte names the field of the lowest bit that differs.
std::string ChannelFieldName(int32_t offset, uint8_t a, uint8_t b) {
  for (const image::ChannelStep& s : image::Seams().ChannelLayout()) {
    int32_t width = 1;
    switch (s.step) {
      case image::Step::kFrequency:
      case image::Step::kCallId:
        width = 4;
        break;
      case image::Step::kWord:
        width = 2;
        break;
      case image::Step::kName:
        width = 17;
        break;
      default:
        break;
    }
    if (offset < s.offset || offset >= s.offset + width) continue;
    // A step without bit fields covers its bytes whole, so the offset alone names it.
    if (s.step != image::Step::kPacked) return s.name ? s.name : "?";
    const uint8_t differ = a ^ b;
    for (int i = 0; i < s.fieldCount; ++i) {
      const image::BitField& f = s.fields[static_cast<size_t>(i)];
      const int bits = f.bits;
      // Two bits at shift 3 give ((1 << 2) - 1) << 3 = 0x18.
      const uint8_t mask = static_cast<uint8_t>(((1 << bits) - 1) << f.shift);
      if (differ & mask) return f.name;
    }
    // The byte is a packed one, but the differing bits belong to none of its fields.
    return "unnamed bits";
  }
  return {};
}

// "channel 12 (0x800300) byte 35 Name".
std::string PlaceName(const TakenRecord& r, int32_t offset, uint8_t a, uint8_t b) {
  const ImageArea& area = *r.area;
  std::string place = AreaNameOf(area);
  // The DMR ID stream has a negative count, so its block offset is not shown; the address in
  // brackets tells its blocks apart.
  if (area.count > 1) place += " " + std::to_string(r.record);
  place += " (" + image::HexAddress(r.address).toStdString() + ") byte " + std::to_string(offset);
  std::string field;
  if (area.address == image::kChannelBase ||
      area.address == image::ChannelAddress(image::kVfoAChannel) ||
      area.address == image::ChannelAddress(image::kVfoBChannel)) {
    field = ChannelFieldName(offset, a, b);
  } else if (area.address == image::kGeneralSettings) {
    if (const char* n = RowName(image::Seams().OptionRows(), offset)) field = n;
  } else if (area.address == image::kAprsSettings) {
    if (const char* n = RowName(image::AprsRows(), offset)) field = n;
  } else if (area.address == image::kDtmfSettings) {
    if (const char* n = RowName(image::DtmfRows(), offset)) field = n;
  }
  return field.empty() ? place : place + " " + field;
}

// Whether the data may lose byte `offset` of record `r`, whose input bytes are
// `bytes` and whose bytes the image holds now at `now`.
bool Lost(std::span<const ImageLoss> losses, const TakenRecord& r, int32_t offset,
          const uint8_t* bytes, const uint8_t* now) {
  // Several losses may cover one byte: a kind that does not excuse it only leaves the switch, and
  // the next loss is tried.
  for (const ImageLoss& l : losses) {
    // `from` and `to` are offsets in the record, `to` exclusive and cut to the record's length, so
    // the scans below stay inside its bytes.
    if (l.area != r.area->address || offset < l.from || offset >= std::min(l.to, r.length))
      continue;
    const int32_t to = std::min(l.to, r.length);
    switch (l.kind) {
      case ImageLoss::Kind::kBytes:
        return true;
      case ImageLoss::Kind::kTextTail: {
        // The text ends at the first 0x00 or 0xFF, less the spaces before it. For "AB", a space
        // and 0x00, `end` goes to 3 and back to 2, so the bytes from the third on may differ.
        int32_t end = l.from;
        while (end < to && bytes[end] != 0x00 && bytes[end] != 0xFF) ++end;
        while (end > l.from && bytes[end - 1] == ' ') --end;
        if (l.arg > 0) {
          // A field of `arg` bytes holds whole characters: a double-byte
          // character that does not fit, or whose second byte is past the
          // text, is left out.
          int32_t kept = l.from;
          // With `arg` 5 and three double-byte characters `kept` goes to 2 and 4; the third would
          // need 6, so the text ends at 4.
          while (kept < end) {
            const int32_t step = bytes[kept] >= 0x81 ? 2 : 1;
            if (kept + step > end || kept + step - l.from > l.arg) break;
            kept += step;
          }
          end = kept;
        }
        if (offset >= end) return true;
        break;
      }
      // The first byte of the range decides for the whole range.
      case ImageLoss::Kind::kEmptyText:
        if (bytes[l.from] == 0x00 || bytes[l.from] == 0xFF) return true;
        break;
      // The first value above `arg` ends the list: with `arg` 9 and bytes 1, 2, 12, 3 both the 12
      // and the 3 after it may differ.
      case ImageLoss::Kind::kAfterAbove: {
        int32_t end = l.from;
        while (end < to && bytes[end] <= l.arg) ++end;
        if (offset >= end) return true;
        break;
      }
      // Unlike kAfterAbove, this excuses just the byte that is itself too large.
      case ImageLoss::Kind::kAbove:
        if (bytes[offset] > l.arg) return true;
        break;
      // `arg` is the offset in the record of the count byte. A count of 3 holds the first three
      // bytes of the range to their values and excuses the rest.
      case ImageLoss::Kind::kPastCount:
        if (offset - l.from >= bytes[l.arg]) return true;
        break;
      // `arg` is the number of bits in use, lowest bit first. With 250, byte 31 starts at bit 248
      // and keeps 250 - 248 = 2 bits, mask 0x03; byte 32 starts at 256 and may differ freely.
      case ImageLoss::Kind::kBitsBeyond: {
        const int32_t first = (offset - l.from) * 8;
        const uint8_t kept = first >= l.arg ? 0
                             : l.arg - first >= 8
                                 ? 0xFF
                                 : static_cast<uint8_t>((1 << (l.arg - first)) - 1);
        if (((bytes[offset] ^ now[offset]) & kept) == 0) return true;
        break;
      }
      // `arg` is the mask of bits that may differ; a difference in another bit still counts.
      case ImageLoss::Kind::kBitsMask:
        if (((bytes[offset] ^ now[offset]) & ~l.arg) == 0) return true;
        break;
      // Bits may go from set to clear but not the other way: 0x07 to 0x05 gives 0x02 on both sides
      // and passes, 0x05 to 0x07 gives 0 against 0x02 and does not.
      case ImageLoss::Kind::kBitCleared:
        if ((bytes[offset] & ~now[offset]) == (bytes[offset] ^ now[offset])) return true;
        break;
      // `arg` is the address of a second bitmap that runs in step with this range; a differing bit
      // is excused only where its bit there is clear.
      case ImageLoss::Kind::kBitOfFree:
        if (((bytes[offset] ^ now[offset]) & image::ImageByte(l.arg + offset - l.from)) == 0)
          return true;
        break;
      // Looks at the whole record, not the range: it must be zero throughout on one of the two
      // sides.
      case ImageLoss::Kind::kUnwritten: {
        const auto zero = [&r](const uint8_t* p) {
          return std::all_of(p, p + r.length, [](uint8_t b) { return b == 0; });
        };
        if (zero(now) || zero(bytes)) return true;
        break;
      }
    }
  }
  return false;
}

std::string Hex(uint8_t b) {
  static const char digits[] = "0123456789ABCDEF";
  return std::string("0x") + digits[b >> 4] + digits[b & 15];
}

}  // namespace

void TakeReadRecords(std::span<const ImageArea> areas) {
  Taken& t = T();
  // The areas are copied before a record is taken, and the loop below walks the copy, because the
  // records keep pointers to its elements; growing the vector later would leave them dangling.
  t.areas.assign(areas.begin(), areas.end());
  t.records.clear();
  t.input.clear();
  const uint8_t* image = image::CommData();
  auto take = [&t, image](int32_t address, int32_t length, const ImageArea& area, int32_t n) {
    // The offset is the input's size before the append in the next step; the other way round it
    // would point past the record.
    t.records.push_back({address, length, &area, n, t.input.size()});
    t.input.insert(t.input.end(), image + address, image + address + length);
  };
  for (const ImageArea& a : t.areas) {
    if (a.count < 0) {
      // The DMR ID stream, a run of 16-byte blocks from its start as far as
      // the read marked them; each is a record of its own, numbered by its
      // stream offset.
      for (int32_t offset = 0; offset < a.size; offset += image::kBlockSize) {
        const int32_t address = image::DmrIdStreamAddress(offset);
        // The stream is one run, so the first unmarked block ends it, where an unmarked record of
        // a list is merely skipped.
        if (!BlockMarked(address)) break;
        // A size of 40 gives records of 16, 16 and 8 bytes.
        take(address, std::min(image::kBlockSize, a.size - offset), a, offset);
      }
    } else if (a.count == 1) {
      if (AllBlocksMarked(a.address, a.size)) take(a.address, a.size, a, 0);
    } else {
      for (int32_t n = 0; n < a.count; ++n) {
        const int32_t address = RecordAddress(a, n);
        // A record marked only in part is not taken, since some of its bytes did not come from the
        // read.
        if (AllBlocksMarked(address, a.size)) take(address, a.size, a, n);
      }
    }
  }
}

// With no record taken the comparisons below find no difference, so an empty result means
// something only when this is true.
bool AnyTaken() { return !T().records.empty(); }

std::string TakenBytesDiffer(std::span<const ImageLoss> losses, const char* what) {
  const Taken& t = T();
  const uint8_t* image = image::CommData();
  for (const TakenRecord& r : t.records) {
    const uint8_t* input = t.input.data() + r.kept;
    // Equal records are passed over whole; the walk byte by byte is needed only to find and name a
    // difference.
    if (std::memcmp(image + r.address, input, static_cast<size_t>(r.length)) == 0) continue;
    for (int32_t k = 0; k < r.length; ++k) {
      const uint8_t now = image[r.address + k];
      // Lost gets the start of the record on both sides, not the single byte, since several kinds
      // judge a byte by others in its record.
      if (now == input[k] || Lost(losses, r, k, input, image + r.address)) continue;
      return std::string(what) + " holds " + Hex(now) + " at " + PlaceName(r, k, input[k], now) +
             " where the radio's held " + Hex(input[k]);
    }
  }
  return {};
}

// Call it after TakeReadRecords, whose records give the places, and before the next build
// overwrites the image.
void KeepBuiltImage() {
  Taken& t = T();
  t.built.resize(t.input.size());
  for (const TakenRecord& r : t.records)
    std::memcpy(t.built.data() + r.kept, image::CommData() + r.address,
                static_cast<size_t>(r.length));
}

// Needs a KeepBuiltImage since the last TakeReadRecords, as the records' offsets are used on the
// built copy. Here the losses are judged by the first build's bytes, not the radio's.
std::string BuiltImageDiffers(std::span<const ImageLoss> losses, const char* what) {
  const Taken& t = T();
  const uint8_t* image = image::CommData();
  for (const TakenRecord& r : t.records) {
    const uint8_t* first = t.built.data() + r.kept;
    for (int32_t k = 0; k < r.length; ++k)
      if (image[r.address + k] != first[k] && !Lost(losses, r, k, first, image + r.address))
        return std::string(what) + " holds " + Hex(image[r.address + k]) + " at " +
               PlaceName(r, k, first[k], image[r.address + k]) + " where the first held " +
               Hex(first[k]);
  }
  return {};
}

}  // namespace fuzz
