#include "fuzz/image/image_taken.h"

#include <algorithm>
#include <cstring>

#include "fuzz/image/image_addresses.h"
#include "image/channel_layout.h"
#include "image/comm_data.h"
#include "image/field_codec.h"
#include "image/seams.h"
#include "image/settings_image.h"
#include "image/settings_rows.h"
#include "image/tone2_dtmf_image.h"
#include "image/tone5_image.h"

namespace fuzz {

namespace {

// One record the read took: its place, its area and number, and where its
// bytes start in the kept copy.
struct TakenRecord {
  int32_t address;
  int32_t length;
  const ImageArea* area;
  int32_t record;
  size_t kept;
};

struct Taken {
  std::vector<ImageArea> areas;
  std::vector<TakenRecord> records;
  std::vector<uint8_t> input;  // the image's bytes before the read
  std::vector<uint8_t> built;  // the bytes of an image a build left
};

Taken& T() {
  static Taken taken;
  return taken;
}

bool BlockMarked(int32_t address) {
  return image::State().TransferBlockMap[static_cast<size_t>(address / radio_map::kBlockSize)] != 0;
}

bool AllBlocksMarked(int32_t address, int32_t length) {
  for (int32_t b = address / radio_map::kBlockSize;
       b <= (address + length - 1) / radio_map::kBlockSize; ++b)
    if (!BlockMarked(b * radio_map::kBlockSize)) return false;
  return true;
}

int32_t RecordAddress(const ImageArea& a, int32_t n) {
  return a.perBank > 0 ? radio_map::BankedRecordAddress(a.address, n, a.perBank, a.stride)
                       : a.address + n * a.stride;
}

// The names of the areas, by their addresses.
struct AreaTitle {
  int32_t address;
  const char* name;
};
constexpr AreaTitle kAreaNames[] = {
    {radio_map::ChannelAddress(radio_map::kVfoAChannel), "VFO A"},
    {radio_map::ChannelAddress(radio_map::kVfoBChannel), "VFO B"},
    {radio_map::kChannelBase, "channel"},
    {radio_map::kChannelBitmap, "channel bitmap"},
    {radio_map::kZoneMemberBase, "zone members"},
    {radio_map::kZoneNameBase, "zone name"},
    {radio_map::kZoneBitmap, "zone bitmap"},
    {radio_map::kZoneAChannels, "zone A channels"},
    {radio_map::kZoneBChannels, "zone B channels"},
    {radio_map::kScanListBase, "scan list"},
    {radio_map::kScanListBitmap, "scan list bitmap"},
    {radio_map::kPresetIndexBase, "preset message index"},
    {radio_map::kPresetUsedFlags, "preset message used flags"},
    {radio_map::kPresetFirstMessage, "first preset message"},
    {radio_map::kPresetTextBase, "preset message text"},
    {radio_map::kFmBase, "FM channel"},
    {radio_map::kFmVfo, "FM VFO"},
    {radio_map::kFmBitmap, "FM bitmap"},
    {radio_map::kFmScanBitmap, "FM scan bitmap"},
    {radio_map::kTone5EncodeBase, "5-tone code"},
    {radio_map::kTone5EncodeBitmap, "5-tone code bitmap"},
    {radio_map::kTone5DecodeCodes, "5-tone decode codes"},
    {radio_map::kTone5UserStandard, "5-tone settings"},
    {radio_map::kTone5Settings, "5-tone settings block"},
    {radio_map::kDtmfSettings, "DTMF settings"},
    {radio_map::kDtmfCodes, "DTMF codes"},
    {radio_map::kDtmfMemoryCodes, "DTMF memory codes"},
    {radio_map::kTone2EncodeBase, "2-tone code"},
    {radio_map::kTone2EncodeBitmap, "2-tone code bitmap"},
    {radio_map::kTone2Settings, "2-tone settings"},
    {radio_map::kTone2DecodeBase, "2-tone decode entry"},
    {radio_map::kTone2DecodeBitmap, "2-tone decode bitmap"},
    {radio_map::kRadioIdBase, "radio ID"},
    {radio_map::kRadioIdBitmap, "radio ID bitmap"},
    {radio_map::kAlarmSettings, "alarm settings"},
    {radio_map::kAlarmCallContact, "alarm call contact"},
    {radio_map::kNormalKeys, "normal keys"},
    {radio_map::kEnhancedKeys, "enhanced keys"},
    {radio_map::kAutoRepOffsets, "auto-repeater offsets"},
    {radio_map::kGeneralSettings, "general settings"},
    {radio_map::kPowerOnTexts, "power-on texts"},
    {radio_map::kAprsSettings, "APRS settings"},
    {radio_map::kGpsText, "GPS text"},
    {radio_map::kOneTouchKeys, "one-touch keys"},
    {radio_map::kOneTouchMessageBitmap, "one-touch message bitmap"},
    {radio_map::kGroupListBase, "receive group list"},
    {radio_map::kGroupListBitmap, "receive group list bitmap"},
    {radio_map::kContactDirectory, "contact directory"},
    {radio_map::kContactBitmap, "contact bitmap"},
    {radio_map::kContactBase, "contact"},
    {radio_map::kAddressBookSlots, "address book slots"},
    {radio_map::kAddressBookSlotFree, "address book free slots"},
    {radio_map::kAddressBookBase, "address book entry"},
    {radio_map::kDmrIdHeader, "DMR ID list header"},
    {radio_map::kDmrIdStream, "DMR ID list stream"},
    {radio_map::kIdentityBlock, "identity block"},
    {radio_map::kDtmfOwnIdBitmap, "DTMF own-ID bitmap"},
    {radio_map::kDtmfOwnIdBase, "DTMF own ID"},
    {radio_map::kTone5OwnIdBitmap, "5-tone own-ID bitmap"},
    {radio_map::kTone5OwnIdBase, "5-tone own ID"},
};

// The field of a settings block's table at `offset`.
const char* RowName(std::span<const image::Row> rows, int32_t offset) {
  for (const image::Row& r : rows) {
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
    if (s.step != image::Step::kPacked) return s.name ? s.name : "?";
    const uint8_t differ = a ^ b;
    for (int i = 0; i < s.fieldCount; ++i) {
      const image::BitField& f = s.fields[static_cast<size_t>(i)];
      const int bits = f.bits;
      const uint8_t mask = static_cast<uint8_t>(((1 << bits) - 1) << f.shift);
      if (differ & mask) return f.name;
    }
    return "unnamed bits";
  }
  return {};
}

// Fields of the records that no table of the image describes, by their first
// byte.
struct NamedOffset {
  int32_t offset;
  const char* name;
};
constexpr NamedOffset kContactFields[] = {{0, "Call_Type"}, {1, "Name"},     {19, "City"},
                                          {35, "Code"},     {39, "Ring"},    {40, "CallSign"},
                                          {49, "Prov"},     {66, "Country"}, {83, "Remarks"}};
constexpr NamedOffset kTone5EntryFields[] = {{0, "CodeType"}, {1, "ToneSet"}, {2, "ToneCount"},
                                             {3, "ToneLong"}, {4, "Tones"},   {24, "ToneShow"}};
constexpr NamedOffset kTone5CodeFields[] = {{0, "CodeType"}, {1, "UncodeAck"}, {2, "ToneCount"},
                                            {3, "Tones"},    {16, "ToneShow"}, {23, "no field"}};
constexpr NamedOffset kOneKeyFields[] = {{0, "Kind"},     {1, "MenuType"}, {2, "CallAttr"},
                                         {3, "CallKind"}, {4, "CallList"}, {8, "Content_ID"},
                                         {9, "no field"}};
constexpr NamedOffset kBookFields[] = {{0, "CallID"}, {7, "Num"}, {8, "CBName"}};
constexpr NamedOffset kDtmfOwnIdFields[] = {{0, "Code"}, {3, "UncodeAck"}, {4, "Name"}};
constexpr NamedOffset kTone5OwnIdFields[] = {{0, "Code"},     {7, "Code length"}, {8, "ToneSet"},
                                             {9, "ToneLong"}, {10, "UncodeAck"},  {11, "Name"}};
constexpr NamedOffset kScanFields[] = {{0, "Scn_Mode"},          {1, "Scn_PriorityCh"},
                                       {2, "Scn_PriorityCH1"},   {4, "Scn_PriorityCH2"},
                                       {6, "Scn_LookBackTimeA"}, {7, "no field"},
                                       {8, "Scn_LookBackTimeB"}, {9, "no field"},
                                       {10, "Scn_DropoutDelay"}, {11, "no field"},
                                       {12, "Scn_DwellTime"},    {13, "no field"},
                                       {14, "Scn_RevertCh"},     {15, "Name"},
                                       {32, "CH_Index"},         {132, "Zone_Index"}};

std::string NamedField(std::span<const NamedOffset> fields, int32_t offset) {
  const NamedOffset* found = nullptr;
  for (const NamedOffset& f : fields)
    if (f.offset <= offset) found = &f;
  return found ? found->name : std::string();
}

// The field at `offset` of a record of the area, where it is known.
std::string FieldName(int32_t area, int32_t offset, uint8_t a, uint8_t b) {
  using namespace radio_map;
  auto indexed = [](const char* list, int32_t n, const std::string& field) {
    return std::string(list) + "[" + std::to_string(n) + "]" + (field.empty() ? "" : ".") + field;
  };
  if (area == kChannelBase || area == ChannelAddress(kVfoAChannel) ||
      area == ChannelAddress(kVfoBChannel))
    return ChannelFieldName(offset, a, b);
  const char* row = nullptr;
  if (area == kGeneralSettings) row = RowName(image::Seams().OptionRows(), offset);
  if (area == kAprsSettings) row = RowName(image::AprsRows(), offset);
  if (area == kDtmfSettings) row = RowName(image::DtmfRows(), offset);
  if (area == kTone2Settings) row = RowName(image::Tone2Rows(), offset);
  if (area == kTone5UserStandard && offset >= 0x20 && offset < 0x40)
    row = RowName(image::Tone5Rows(), offset - 0x20);
  if (row) return row;
  if (area == kContactBase || area == kAlarmCallContact) return NamedField(kContactFields, offset);
  if (area == kAddressBookBase) return NamedField(kBookFields, offset);
  if (area == kGroupListBase) {
    // 64 members of four bytes, then the name from the record's middle.
    return offset < kGroupListStride / 2 ? indexed("ContactID", offset / 4, {}) : "G_Name";
  }
  if (area == radio_map::kDtmfOwnIdBase) return NamedField(kDtmfOwnIdFields, offset);
  if (area == radio_map::kTone5OwnIdBase) return NamedField(kTone5OwnIdFields, offset);
  if (area == kScanListBase) return NamedField(kScanFields, offset);
  if (area == kTone5EncodeBase) return NamedField(kTone5EntryFields, offset);
  if (area == kTone5DecodeCodes)
    return indexed("InfoCode", offset / 32, NamedField(kTone5CodeFields, offset % 32));
  if (area == kTone5UserStandard) {
    if (offset < 0x20) return indexed("DefineTS", offset / 2, {});
    if (offset >= 0x40)
      return std::string(offset < 0x60 ? "InfoStart." : "InfoEnd.") +
             NamedField(kTone5EntryFields, offset % 32);
  }
  if (area == kDtmfCodes || area == kDtmfMemoryCodes)
    return indexed(area == kDtmfCodes ? "EncStart/EncEnd/Kill/Stun" : "EncInfo", offset / 16,
                   "Code");
  if (area == kOneTouchKeys) {
    if (offset < 0x100) return indexed("Q_Call", offset / 2, offset % 2 ? "Call_ID" : "Kind");
    if (offset < 0x500) return indexed("S_Content", (offset - 0x100) / 32, "Content");
    return indexed("OneKeys", (offset - 0x500) / 48,
                   NamedField(kOneKeyFields, (offset - 0x500) % 48));
  }
  if (area == kAutoRepOffsets) return indexed("AutoRepFreqs", offset / 4, {});
  if (area == kEnhancedKeys) return indexed("EncryptionKeys", offset / 40, "Code_E");
  return {};
}

// "channel 12 (0x800300) byte 35 Name".
std::string PlaceName(int32_t area, const std::string& record, int32_t address, int32_t offset,
                      uint8_t a, uint8_t b) {
  std::string place =
      record + " (" + image::HexAddress(address).toStdString() + ") byte " + std::to_string(offset);
  const std::string field = FieldName(area, offset, a, b);
  return field.empty() ? place : place + " " + field;
}

// The name of the area at that address.
std::string AreaName(int32_t area) {
  for (const AreaTitle& n : kAreaNames)
    if (n.address == area) return n.name;
  return image::HexAddress(area).toStdString();
}

std::string RecordName(const TakenRecord& r) {
  std::string name = AreaName(r.area->address);
  if (r.area->count > 1) name += " " + std::to_string(r.record);
  return name;
}

// The losses of one area, with what the offset alone decides worked out once
// for a record length (every record of a list has the same): which bytes lie
// in a range left out whatever they hold, and whether that is every byte. A
// record's bytes are compared one by one, and the losses are the same for
// each of its thousands of records.
struct AreaLosses {
  std::vector<const ImageLoss*> all;
  std::vector<const ImageLoss*> rules;  // those of kind kRule
  int32_t length = -1;                  // the record length of `inRange` and `whole`
  std::vector<bool> inRange;            // by offset: in a kBytes or kPacked range
  bool whole = false;                   // the ranges leave out every byte
};

AreaLosses LossesOf(std::span<const ImageLoss> losses, int32_t area) {
  AreaLosses found;
  for (const ImageLoss& l : losses) {
    if (l.area != area) continue;
    found.all.push_back(&l);
    if (l.kind == ImageLoss::Kind::kRule) found.rules.push_back(&l);
  }
  return found;
}

// The offsets that kBytes and kPacked ranges leave out of a record of
// `length` bytes.
void ForLength(AreaLosses& losses, int32_t length) {
  if (losses.length == length) return;
  losses.length = length;
  losses.inRange.assign(static_cast<size_t>(std::max(length, 0)), false);
  losses.whole = false;
  for (const ImageLoss* l : losses.all) {
    if (l->kind != ImageLoss::Kind::kBytes && l->kind != ImageLoss::Kind::kPacked) continue;
    if (l->from <= 0 && l->to >= length) losses.whole = true;
    for (int32_t k = std::max(l->from, 0); k < std::min(l->to, length); ++k)
      losses.inRange[static_cast<size_t>(k)] = true;
  }
}

// The byte at `offset` of record `number`, `length` bytes, as the area's rules
// give it from the input bytes; kAsRead when no rule decides it.
int RuledByte(const AreaLosses& losses, const uint8_t* bytes, int32_t number, int32_t length,
              int32_t offset) {
  for (const ImageLoss* l : losses.rules) {
    if (offset < l->from || offset >= std::min(l->to, length)) continue;
    if (const int v = l->rule(bytes, number, offset); v != kAsRead) return v;
  }
  return kAsRead;
}

// Whether the data may lose byte `offset` of record `number`, `length` bytes,
// whose input bytes are `bytes` and whose bytes the image holds now at `now`.
bool Lost(std::span<const ImageLoss* const> losses, int32_t number, int32_t length, int32_t offset,
          const uint8_t* bytes, const uint8_t* now) {
  for (const ImageLoss* lp : losses) {
    const ImageLoss& l = *lp;
    if (offset < l.from || offset >= std::min(l.to, length)) continue;
    const int32_t to = std::min(l.to, length);
    switch (l.kind) {
      case ImageLoss::Kind::kBytes:
      case ImageLoss::Kind::kPacked:
        return true;
      case ImageLoss::Kind::kRule:
        break;
      case ImageLoss::Kind::kTextTail: {
        int32_t end = l.from;
        while (end < to && bytes[end] != 0x00 && bytes[end] != 0xFF) ++end;
        while (end > l.from && bytes[end - 1] == ' ') --end;
        // A text holds whole characters: a double-byte character whose
        // second byte is past the text, or that does not fit the field's
        // `arg` bytes, is left out.
        int32_t kept = l.from;
        while (kept < end) {
          const int32_t step = bytes[kept] >= 0x81 ? 2 : 1;
          if (kept + step > end || (l.arg > 0 && kept + step - l.from > l.arg)) break;
          kept += step;
        }
        end = kept;
        if (offset >= end) return true;
        break;
      }
      case ImageLoss::Kind::kAfterAbove: {
        int32_t end = l.from;
        while (end < to && bytes[end] <= l.arg) ++end;
        if (offset >= end) return true;
        break;
      }
      case ImageLoss::Kind::kAbove:
        if (bytes[offset] > l.arg) return true;
        break;
      case ImageLoss::Kind::kPastCount:
        if (offset - l.from >= bytes[l.arg]) return true;
        break;
      case ImageLoss::Kind::kBitsBeyond: {
        const int32_t first = (offset - l.from) * 8;
        const uint8_t kept = first >= l.arg ? 0
                             : l.arg - first >= 8
                                 ? 0xFF
                                 : static_cast<uint8_t>((1 << (l.arg - first)) - 1);
        if (((bytes[offset] ^ now[offset]) & kept) == 0) return true;
        break;
      }
      case ImageLoss::Kind::kBitsMask:
        if (((bytes[offset] ^ now[offset]) & ~l.arg) == 0) return true;
        break;
      case ImageLoss::Kind::kBitCleared:
        if ((bytes[offset] & ~now[offset]) == (bytes[offset] ^ now[offset])) return true;
        break;
      case ImageLoss::Kind::kBitOfFree:
        if (((bytes[offset] ^ now[offset]) & image::ImageByte(l.arg + offset - l.from)) == 0)
          return true;
        break;
      case ImageLoss::Kind::kUnwritten: {
        // Only a record the radio did not use: one it used is written.
        const auto zero = [length](const uint8_t* p) {
          return std::all_of(p, p + length, [](uint8_t b) { return b == 0; });
        };
        if (l.free && l.free(number) && (zero(now) || zero(bytes))) return true;
        break;
      }
      case ImageLoss::Kind::kLastAbove:
        if (bytes[to - 1] > l.arg) return true;
        break;
      case ImageLoss::Kind::kNotDecimal:
        for (int32_t k = l.from; k < to; ++k)
          if ((bytes[k] >> 4) > 9 || (bytes[k] & 15) > 9) return true;
        break;
    }
  }
  return false;
}

std::string Hex(uint8_t b) {
  static const char digits[] = "0123456789ABCDEF";
  return std::string("0x") + digits[b >> 4] + digits[b & 15];
}

// The first byte of record `number` in which `now` differs from the input
// bytes as the area's rules and losses allow; empty when there is none.
std::string ByteDifference(AreaLosses& losses, int32_t area, int32_t number, const uint8_t* input,
                           const uint8_t* now, int32_t length, int32_t address,
                           const std::string& record, const char* what) {
  ForLength(losses, length);
  if (losses.whole) return {};
  // A record the radio did not use and the write left unwritten is not
  // compared at all.
  for (const ImageLoss* l : losses.all)
    if (l->kind == ImageLoss::Kind::kUnwritten && l->from == 0 &&
        Lost({&l, 1}, number, length, 0, input, now))
      return {};
  const bool ruled = !losses.rules.empty();
  if (!ruled && std::memcmp(now, input, static_cast<size_t>(length)) == 0) return {};
  for (int32_t k = 0; k < length; ++k) {
    // Without rules a byte as read needs no search through the losses.
    if (!ruled && now[k] == input[k]) continue;
    if (losses.inRange[static_cast<size_t>(k)]) continue;
    const int expected = ruled ? RuledByte(losses, input, number, length, k) : kAsRead;
    if (expected == kNotCompared) continue;
    if (expected >= 0) {
      const bool digit = (expected & kOrDigit) && now[k] >= '0' && now[k] <= '9';
      if (now[k] == (expected & 0xFF) || digit) continue;
      return std::string(what) + " holds " + Hex(now[k]) + " at " +
             PlaceName(area, record, address, k, input[k], now[k]) + " where the radio's " +
             Hex(input[k]) + " gives " + Hex(static_cast<uint8_t>(expected)) +
             (expected & kOrDigit ? " or a digit" : "");
    }
    if (now[k] == input[k] || Lost(losses.all, number, length, k, input, now)) continue;
    return std::string(what) + " holds " + Hex(now[k]) + " at " +
           PlaceName(area, record, address, k, input[k], now[k]) + " where the radio's held " +
           Hex(input[k]);
  }
  return {};
}

}  // namespace

void TakeReadRecords(std::span<const ImageArea> areas) {
  Taken& t = T();
  t.areas.assign(areas.begin(), areas.end());
  t.records.clear();
  t.input.clear();
  const uint8_t* image = image::CommData();
  auto take = [&t, image](int32_t address, int32_t length, const ImageArea& area, int32_t n) {
    t.records.push_back({address, length, &area, n, t.input.size()});
    t.input.insert(t.input.end(), image + address, image + address + length);
  };
  for (const ImageArea& a : t.areas) {
    if (a.count < 0) {
      // The DMR ID stream, a run of 16-byte blocks from its start as far as
      // the read marked them; each is a record of its own, numbered by its
      // stream offset.
      for (int32_t offset = 0; offset < a.size; offset += radio_map::kBlockSize) {
        const int32_t address = image::DmrIdStreamAddress(offset);
        if (!BlockMarked(address)) break;
        take(address, std::min(radio_map::kBlockSize, a.size - offset), a, offset);
      }
    } else if (a.count == 1) {
      if (AllBlocksMarked(a.address, a.size)) take(a.address, a.size, a, 0);
    } else {
      for (int32_t n = 0; n < a.count; ++n) {
        const int32_t address = RecordAddress(a, n);
        if (AllBlocksMarked(address, a.size)) take(address, a.size, a, n);
      }
    }
  }
}

bool AnyTaken() { return !T().records.empty(); }

bool ReadTook(int32_t address, int32_t length) { return AllBlocksMarked(address, length); }

std::string TakenBytesDiffer(std::span<const ImageLoss> losses, const char* what) {
  const Taken& t = T();
  const uint8_t* image = image::CommData();
  const ImageArea* area = nullptr;
  AreaLosses areaLosses;
  for (const TakenRecord& r : t.records) {
    if (r.area != area) {
      area = r.area;
      areaLosses = LossesOf(losses, area->address);
    }
    if (std::string d = ByteDifference(areaLosses, area->address, r.record, t.input.data() + r.kept,
                                       image + r.address, r.length, r.address, RecordName(r), what);
        !d.empty())
      return d;
  }
  return {};
}

std::string RecordDiffers(std::span<const ImageLoss> losses, int32_t area, int32_t number,
                          const uint8_t* input, const uint8_t* now, int32_t length,
                          const std::string& place, const char* what) {
  // The records of one list come one after the other: their losses are
  // gathered once.
  static struct {
    const ImageLoss* losses = nullptr;
    size_t size = 0;
    int32_t area = 0;
    AreaLosses found;
  } last;
  if (last.losses != losses.data() || last.size != losses.size() || last.area != area) {
    last.found = LossesOf(losses, area);
    std::erase_if(last.found.all,
                  [](const ImageLoss* l) { return l->kind == ImageLoss::Kind::kPacked; });
    last.losses = losses.data();
    last.size = losses.size();
    last.area = area;
  }
  return ByteDifference(last.found, area, number, input, now, length,
                        static_cast<int32_t>(now - image::CommData()), place, what);
}

bool WholeAreaLost(std::span<const ImageLoss> losses, int32_t area) {
  return std::any_of(losses.begin(), losses.end(), [area](const ImageLoss& l) {
    return l.area == area && l.kind == ImageLoss::Kind::kBytes && l.from == 0 && l.to == 0x7FFFFFFF;
  });
}

void KeepBuiltImage() {
  Taken& t = T();
  t.built.resize(t.input.size());
  for (const TakenRecord& r : t.records)
    std::memcpy(t.built.data() + r.kept, image::CommData() + r.address,
                static_cast<size_t>(r.length));
}

std::string BuiltTextsEnd(std::span<const ImageLoss> losses, const char* what) {
  const Taken& t = T();
  const uint8_t* image = image::CommData();
  const ImageArea* area = nullptr;
  AreaLosses areaLosses;
  for (const TakenRecord& r : t.records) {
    // The write puts preset message n's text into slot n: a slot from 100 on,
    // which the radio's index may name, lies over other areas (slot 144 over
    // the one-touch keys), whose bytes are no text of the write's.
    if (r.area->address == radio_map::kPresetTextBase && r.record >= radio_map::kPresetMessageCount)
      continue;
    if (r.area != area) {
      area = r.area;
      areaLosses = LossesOf(losses, area->address);
    }
    for (const ImageLoss* l : areaLosses.all) {
      if (l->kind != ImageLoss::Kind::kTextTail) continue;
      const uint8_t* field = image + r.address;
      int32_t k = l->from;
      while (k < l->to && k < r.length && field[k] != 0x00 && field[k] != 0xFF) ++k;
      const int32_t end = k;
      for (; k < l->to && k < r.length; ++k)
        if (field[k] != 0x00)
          return std::string(what) + " holds " + Hex(field[k]) + " at " +
                 PlaceName(r.area->address, RecordName(r), r.address, k, 0, field[k]) +
                 ", after the text that ends at byte " + std::to_string(end) +
                 ", where a text is followed by 0 bytes to its field's end";
    }
  }
  return {};
}

std::string BuiltImageDiffers(std::span<const ImageLoss> losses, const char* what) {
  const Taken& t = T();
  const uint8_t* image = image::CommData();
  const ImageArea* area = nullptr;
  AreaLosses areaLosses;
  for (const TakenRecord& r : t.records) {
    const uint8_t* first = t.built.data() + r.kept;
    const uint8_t* now = image + r.address;
    if (std::memcmp(now, first, static_cast<size_t>(r.length)) == 0) continue;
    if (r.area != area) {
      area = r.area;
      areaLosses = LossesOf(losses, area->address);
    }
    for (int32_t k = 0; k < r.length; ++k)
      if (now[k] != first[k] && !Lost(areaLosses.all, r.record, r.length, k, first, now))
        return std::string(what) + " holds " + Hex(now[k]) + " at " +
               PlaceName(r.area->address, RecordName(r), r.address, k, first[k], now[k]) +
               " where the first held " + Hex(first[k]);
  }
  return {};
}

}  // namespace fuzz
