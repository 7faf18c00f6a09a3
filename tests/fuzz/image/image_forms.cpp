#include "fuzz/image/image_forms.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/common/shown_bytes.h"
#include "fuzz/image/image_addresses.h"
#include "image/comm_data.h"
#include "model/list_kind.h"

namespace fuzz {

namespace {

using namespace radio_map;
using image::CommData;
using image::ImageByte;

// The image's numbers and bitmaps as the memory map reads them: little-endian
// words and longs; bit n of a bitmap is bit n mod 8 of its byte n / 8.
uint16_t ReadLE16(int32_t at) {
  return static_cast<uint16_t>(ImageByte(at) | ImageByte(at + 1) << 8);
}
uint32_t ReadLE32(int32_t at) {
  return static_cast<uint32_t>(ReadLE16(at)) | static_cast<uint32_t>(ReadLE16(at + 2)) << 16;
}
bool BitmapBit(int32_t bitmap, int32_t n) { return (ImageByte(bitmap + n / 8) >> (n % 8)) & 1; }
using K = ImageLoss::Kind;

constexpr int32_t kAll = 0x7FFFFFFF;

// --- What the image held before the read --------------------------------------

// A record of a packed list as the radio held it: its place in the radio's
// list and where its bytes start in Held::bytes.
struct HeldRecord {
  int32_t from;
  size_t at;
};

// A DMR ID record: call type, packed ID and flags, then its six texts as the
// write puts them back.
struct DmrIdRecord {
  std::array<uint8_t, 6> head;
  std::array<std::string, 6> texts;
};

struct Held {
  // The bytes of the records below, one after the other: one buffer that
  // keeps its capacity from input to input rather than an allocation a
  // record, which an input would leave behind in their thousands (libFuzzer
  // runs an input again, to look for a leak, when it leaves more allocations
  // than it found).
  std::vector<uint8_t> bytes;
  // Contacts in use, in position order; where the write packs each position.
  bool contactsTaken = false;
  std::vector<HeldRecord> contacts;
  std::vector<int32_t> contactPlace = std::vector<int32_t>(kContactCount, -1);
  // Preset messages in the order of their chain: index entry and text; the
  // place the write gives the message at each radio position.
  bool presetsTaken = false;
  std::vector<HeldRecord> presetEntries;
  std::vector<HeldRecord> presetTexts;
  std::array<int32_t, kPresetMessageCount> presetPlace{};
  // Address-book entries in use, in slot-table order.
  bool bookTaken = false;
  std::vector<HeldRecord> book;
  // The DMR ID list as far as the read takes it.
  bool dmrIdsTaken = false;
  std::vector<DmrIdRecord> dmrIds;
  // Status messages: bitmap bit set, and that with a text that is not blank.
  std::array<bool, 32> statusBit{};
  std::array<bool, 32> statusUsed{};
  // Zones and scan lists in use after the read, their members as the read
  // keeps them (each channel once), the zones' A and B positions as the write
  // gives them.
  std::array<bool, kZoneCount> zoneUsed{};
  std::array<std::vector<uint16_t>, kZoneCount> zoneMembers;
  std::array<uint16_t, kZoneCount> zoneA{};
  std::array<uint16_t, kZoneCount> zoneB{};
  std::array<bool, kScanListCount> scanUsed{};
  std::array<std::vector<std::pair<uint16_t, uint8_t>>, kScanListCount> scanMembers;
  // FM channels in use: bit set and a packed decimal frequency; memory
  // channels the same, with two frequencies.
  std::array<bool, kFmChannelCount> fmUsed{};
  std::array<bool, kChannelCount> channelUsed{};
  // Receive group lists in use: bit set and a first member that names a
  // contact position.
  std::array<bool, kGroupListCount> groupUsed{};
  // Radio IDs in use: bit set and an ID the data file holds. The VFOs in use:
  // frequencies of packed decimals; the FM VFO likewise, within the data
  // file's two bytes.
  std::array<bool, kRadioIdCount> radioIdUsed{};
  std::array<bool, 2> vfoUsed{};
  bool fmVfoUsed = false;
  // 5-tone codes in use: bit set. A preset message's text slot beyond the
  // texts can make the read take the bytes of a code not in use.
  std::array<bool, kTone5EncodeCount> tone5CodeUsed{};
};

Held& H() {
  static Held held;
  return held;
}

// Where a check of the image the write built takes no marks into account.
bool Always(int32_t, int32_t) { return true; }
using Took = bool (*)(int32_t address, int32_t length);

uint16_t Word(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t Long(const uint8_t* p) {
  return static_cast<uint32_t>(p[0] | p[1] << 8 | p[2] << 16) | static_cast<uint32_t>(p[3]) << 24;
}
bool IsPackedDecimal(const uint8_t* p, int32_t n) {
  return std::all_of(p, p + n, [](uint8_t b) { return (b >> 4) <= 9 && (b & 15) <= 9; });
}
// The number n bytes of packed decimal digits hold, the highest pair first;
// none when a half-byte is above 9.
std::optional<int64_t> PackedValue(const uint8_t* p, int32_t n) {
  if (!IsPackedDecimal(p, n)) return std::nullopt;
  int64_t value = 0;
  for (int32_t i = 0; i < n; ++i) value = value * 100 + (p[i] >> 4) * 10 + (p[i] & 15);
  return value;
}

// What a data file's forms hold of values the radio's bytes may hold beyond
// them: an ID (a radio ID, a contact's, a DMR ID's, the APRS ID) in three
// bytes; a channel's contact, a prompt tone's time in ms and an FM frequency
// in 10 kHz in two; a repeater offset in 10 Hz in three; a contact's call type
// and ring up to 3. The end of a read brings such a value into range so that
// the data save: the field's default, or the record out of use.
constexpr int64_t kFileMaxId = 16777215;
constexpr int64_t kFileMaxWord = 65535;
constexpr int64_t kFileMaxOffsetUnits = 16777215;
constexpr int kFileMaxCallType = 3;
constexpr int kFileMaxRing = 3;
// Keeps the image's bytes in Held::bytes; where they start there.
size_t Keep(Held& h, int32_t address, int32_t length) {
  const size_t at = h.bytes.size();
  const uint8_t* p = CommData() + address;
  h.bytes.insert(h.bytes.end(), p, p + length);
  return at;
}

// The text a record keeps of `limit` bytes at p into a field `width` bytes
// wide, as a write gives it back: the bytes before the first 0x00 or 0xFF
// (without trailing blanks when none comes), cut to the width in whole
// characters, without trailing blanks. `used` takes the bytes the text takes
// in the image (with its end byte).
std::string KeptText(const uint8_t* p, int32_t limit, int32_t width, int32_t* used = nullptr) {
  int32_t end = 0;
  while (end < limit && p[end] != 0x00 && p[end] != 0xFF) ++end;
  const bool ended = end < limit;
  if (used) *used = ended ? end + 1 : limit;
  int32_t count = end;
  if (!ended)
    while (count > 0 && p[count - 1] == ' ') --count;
  // A lead byte takes the byte after it, or the end mark after the text.
  int32_t kept = 0;
  while (kept < count + 1) {
    const int32_t step = kept < count && p[kept] >= 0x81 && kept + 1 < count + 1 ? 2 : 1;
    if (kept + step > width) break;
    kept += step;
  }
  int32_t n = std::min(kept, count);
  while (n > 0 && p[n - 1] == ' ') --n;
  return std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(n));
}

// Contact positions in use: bitmap bit clear (set is empty), a directory
// entry that is not negative, and an ID the data file holds (the end of a
// read takes a contact whose ID it cannot hold out of use).
std::vector<int32_t> UsedContacts(Took took) {
  std::vector<int32_t> used;
  if (!took(kContactBitmap, kContactBitmapSize)) return used;
  for (int32_t p = 0; p < kContactCount; ++p) {
    const int32_t entry = kContactDirectory + kContactDirectoryEntrySize * p;
    if (BitmapBit(kContactBitmap, p) || !took(entry, kContactDirectoryEntrySize) ||
        ImageByte(entry + 3) > 0x7F || !took(ContactAddress(p), kContactSize))
      continue;
    const std::optional<int64_t> id = PackedValue(CommData() + ContactAddress(p) + 35, 4);
    if (id && *id > kFileMaxId) continue;
    used.push_back(p);
  }
  return used;
}

int32_t PresetIndexEntry(int32_t n) { return kPresetIndexBase + kPresetIndexSize * n; }

// The preset messages' radio positions in the order their chain gives them:
// from the first message on, each in use (used flag 0), for at most 100.
std::vector<int32_t> PresetChain(Took took) {
  std::vector<int32_t> chain;
  if (!took(kPresetUsedFlags, kPresetMessageCount) || !took(kPresetFirstMessage, 1) ||
      !took(kPresetIndexBase, kPresetMessageCount * kPresetIndexSize))
    return chain;
  int32_t at = ImageByte(kPresetFirstMessage);
  while (static_cast<int32_t>(chain.size()) < kPresetMessageCount && at < kPresetMessageCount &&
         ImageByte(kPresetUsedFlags + at) == 0) {
    chain.push_back(at);
    at = ImageByte(PresetIndexEntry(at) + 2);
  }
  return chain;
}

int32_t PresetText(int32_t at) {
  return PresetTextAddress(ImageByte(PresetIndexEntry(at) + kPresetTextSlotOffset));
}

// Address-book records in use: each slot-table entry marked used names the
// record's slot.
std::vector<int32_t> UsedBookRecords(Took took) {
  std::vector<int32_t> used;
  if (!took(kAddressBookSlots, kAddressBookCount) || !took(kAddressBookSlotFree, kAddressBookCount))
    return used;
  for (int32_t i = 0; i < kAddressBookCount; ++i) {
    if (ImageByte(kAddressBookSlotFree + i) != 0) continue;
    const int32_t record = kAddressBookBase + kAddressBookSize * ImageByte(kAddressBookSlots + i);
    if (!took(record, kAddressBookSize)) continue;
    // A number with a digit above 9 among its count is no number: the end of
    // a read takes the entry out of use.
    const int count = std::min<int>(ImageByte(record + 7), 14);
    bool decimal = true;
    for (int k = 0; k < count; ++k) {
      const uint8_t b = ImageByte(record + k / 2);
      decimal = decimal && (k % 2 == 0 ? b >> 4 : b & 15) <= 9;
    }
    if (decimal) used.push_back(record);
  }
  return used;
}

// The DMR ID list: the header's count of records, no further than its end
// address, each with a packed decimal ID. A header whose end address lies
// beyond the list's area gives no list.
std::vector<DmrIdRecord> DmrIds() {
  static constexpr int32_t kLimits[] = {18, 16, 9, 17, 17, 17};
  static constexpr int32_t kWidths[] = {16, 15, 8, 16, 16, 16};
  std::vector<DmrIdRecord> list;
  const bool negative = ImageByte(kDmrIdEndAddress + 3) > 0x7F;
  const int32_t end = negative ? 0 : static_cast<int32_t>(ReadLE32(kDmrIdEndAddress));
  if (end > kDmrIdEndAddressMax) return list;
  int32_t endOffset = 0;
  if (end >= kDmrIdStream)
    endOffset = std::min((end - kDmrIdStream) % kBankSize, kStreamBytesPerBank) +
                (end - kDmrIdStream) / kBankSize * kStreamBytesPerBank;
  const uint32_t count = ImageByte(kDmrIdHeader + 3) != 0 ? 0 : ReadLE32(kDmrIdHeader);
  int32_t offset = 0;
  std::array<uint8_t, 6 + 18 + 16 + 9 + 17 + 17 + 17> bytes;
  for (uint32_t i = 0; i < std::min<uint32_t>(count, kDmrIdCount) && offset < endOffset; ++i) {
    for (size_t k = 0; k < bytes.size(); ++k)
      bytes[k] = ImageByte(DmrIdStreamAddress(offset + static_cast<int32_t>(k)));
    if (!IsPackedDecimal(bytes.data() + 1, 4)) break;
    DmrIdRecord r;
    std::copy(bytes.begin(), bytes.begin() + 6, r.head.begin());
    int32_t at = 6;
    for (size_t t = 0; t < 6; ++t) {
      int32_t used = 0;
      r.texts[t] = KeptText(bytes.data() + at, kLimits[t], kWidths[t], &used);
      at += used;
    }
    // An ID the data file cannot hold: the end of a read takes the record
    // out of use.
    if (const std::optional<int64_t> id = PackedValue(bytes.data() + 1, 4); *id <= kFileMaxId)
      list.push_back(r);
    offset += at;
  }
  return list;
}

// A status message's text is blank when what the record keeps of it is.
bool BlankStatusText(const uint8_t* p) {
  const std::string text = KeptText(p, 32, 32);
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

int32_t ZoneMembers(int32_t i) { return kZoneMemberBase + kZoneMemberSize * i; }

// The members of a zone or scan list: entries up to the first that is no
// memory channel, each channel kept once, with its companion byte.
std::vector<std::pair<uint16_t, uint8_t>> Members(int32_t words, int32_t companions, int32_t n) {
  std::vector<std::pair<uint16_t, uint8_t>> members;
  std::vector<bool> seen(kChannelCount);
  for (int32_t j = 0; j < n; ++j) {
    const uint16_t v = ReadLE16(words + 2 * j);
    if (v >= kChannelCount) break;
    if (seen[v]) continue;
    seen[v] = true;
    members.emplace_back(v, companions >= 0 ? ImageByte(companions + j) : 0);
  }
  return members;
}

void TakeZones(Held& h) {
  h.zoneUsed.fill(false);
  h.zoneA.fill(0);
  h.zoneB.fill(0);
  if (!ReadTook(kZoneBitmap, 32) || !ReadTook(kZoneAChannels, 2 * kZoneCount) ||
      !ReadTook(kZoneBChannels, 2 * kZoneCount))
    return;
  // A zone not in use takes the positions the last zone in use before it has.
  uint16_t a = 0;
  uint16_t b = 0;
  for (int32_t i = 0; i < kZoneCount; ++i) {
    std::vector<uint16_t>& members = h.zoneMembers[i];
    members.clear();
    if (BitmapBit(kZoneBitmap, i) && ReadTook(ZoneMembers(i), kZoneMemberSize)) {
      // A position names a member as the radio listed them (a channel twice
      // included), a position past them the channel of that number.
      std::vector<uint16_t> listed;
      for (int32_t j = 0; j < kZoneCount; ++j) {
        const uint16_t v = ReadLE16(ZoneMembers(i) + 2 * j);
        if (v >= kChannelCount) break;
        listed.push_back(v);
      }
      for (const auto& [channel, unused] : Members(ZoneMembers(i), -1, kZoneCount))
        members.push_back(channel);
      h.zoneUsed[i] = !members.empty();
      if (h.zoneUsed[i]) {
        const auto channelAt = [&listed](uint16_t p) -> int32_t {
          return p < listed.size() ? listed[p] : p < kChannelCount ? p : 0;
        };
        const auto lastPlace = [&members](int32_t channel) {
          uint16_t place = 0;
          for (size_t j = 0; j < members.size(); ++j)
            if (members[j] == channel) place = static_cast<uint16_t>(j);
          return place;
        };
        a = lastPlace(channelAt(ReadLE16(kZoneAChannels + 2 * i)));
        b = lastPlace(channelAt(ReadLE16(kZoneBChannels + 2 * i)));
      }
    }
    h.zoneA[i] = a;
    h.zoneB[i] = b;
  }
}

void TakeScanLists(Held& h) {
  h.scanUsed.fill(false);
  if (!ReadTook(kScanListBitmap, 32)) return;
  for (int32_t k = 0; k < kScanListCount; ++k) {
    h.scanMembers[k].clear();
    const int32_t r = ScanListAddress(k);
    if (!BitmapBit(kScanListBitmap, k) || !ReadTook(r, kScanListSize)) continue;
    h.scanMembers[k] = Members(r + 32, r + 132, 50);
    h.scanUsed[k] = !h.scanMembers[k].empty();
  }
}

// --- Records the radio did not use ---------------------------------------------

bool GroupListFree(int32_t k) { return k < 0 || k >= kGroupListCount || !H().groupUsed[k]; }
bool FmChannelFree(int32_t r) { return r < 0 || r >= kFmChannelCount || !H().fmUsed[r]; }
bool FmVfoFree(int32_t) { return !H().fmVfoUsed; }
bool Tone5CodeFree(int32_t n) { return n < 0 || n >= kTone5EncodeCount || !H().tone5CodeUsed[n]; }
bool VfoAFree(int32_t) { return !H().vfoUsed[0]; }
bool VfoBFree(int32_t) { return !H().vfoUsed[1]; }
// Brenlow reads the first radio ID alone.
bool RadioIdFreeB(int32_t n) { return n != 0 || !H().radioIdUsed[0]; }

// --- Values the data file cannot hold ----------------------------------------------

// A channel's contact word beyond the data file's two bytes that names no
// contact (byte 23 below 0x7F) is brought to a new channel's contact, the
// first (0), which the write puts where the packed contacts put it; the
// word's lower bytes name nothing, whatever contact they would name alone.
// A VFO is in use whatever its bitmap bit says.
int VfoContactBeyondFile(const uint8_t* r, int32_t, int32_t o) {
  if (r[23] >= 0x7F || Long(r + 20) <= kFileMaxWord) return kAsRead;
  const int32_t place = H().contactPlace[0];
  const uint32_t contact = place >= 0 ? static_cast<uint32_t>(place) : 0u;
  return static_cast<uint8_t>(contact >> (8 * (o - 20)));
}
int ChannelContactBeyondFile(const uint8_t* r, int32_t n, int32_t o) {
  if (n < 0 || n >= kChannelCount || !H().channelUsed[static_cast<size_t>(n)]) return kAsRead;
  return VfoContactBeyondFile(r, n, o);
}
int ContactCallTypeBeyondFile(const uint8_t* r, int32_t, int32_t) {
  return r[0] > kFileMaxCallType ? kNotCompared : kAsRead;
}
int ContactRingBeyondFile(const uint8_t* r, int32_t, int32_t) {
  return (r[39] & 15) > kFileMaxRing ? kNotCompared : kAsRead;
}
// The prompt tones from 0x72: three groups of five frequencies and five times
// (10 ms units), words.
int ToneTipTimeBeyondFile(const uint8_t* r, int32_t, int32_t o) {
  const int32_t x = (o - 0x72) % 20;
  if (x < 10) return kAsRead;
  return Word(r + o - x % 2) * 10 > kFileMaxWord ? kNotCompared : kAsRead;
}
int AprsIdBeyondFile(const uint8_t* r, int32_t, int32_t) {
  const std::optional<int64_t> id = PackedValue(r + 0x1C, 4);
  return id && *id > kFileMaxId ? kNotCompared : kAsRead;
}
// An offset the read takes (up to 260 MHz) beyond what the file holds.
int OffsetBeyondFile(const uint8_t* r, int32_t, int32_t o) {
  const uint32_t units = Long(r + o - o % 4) & 0x7FFFFFFF;
  return units > kFileMaxOffsetUnits && units <= 26000000 ? kNotCompared : kAsRead;
}
// A text the radio holds in single bytes, `From` to `To` of each `Stride`
// bytes (of the record when 0), with a byte of 0x80 or above before its end:
// the end of a read puts "?" for a character of two bytes, so the text is not
// compared.
template <int32_t From, int32_t To, int32_t Stride = 0>
int SingleByteTextBeyond(const uint8_t* r, int32_t, int32_t o) {
  const int32_t base = Stride > 0 ? o - o % Stride : 0;
  if (o - base < From || o - base >= To) return kAsRead;
  for (int32_t k = base + From; k < base + To && r[k] != 0x00 && r[k] != 0xFF; ++k)
    if (r[k] >= 0x80) return kNotCompared;
  return kAsRead;
}

// --- Rules: a byte as the write builds it from the radio's ----------------------

uint8_t WordByte(uint32_t word, int32_t k) { return static_cast<uint8_t>(word >> (8 * k)); }

// The bits of a bitmap whose list's records in use `used` gives.
template <size_t N>
int UsedBits(const std::array<bool, N>& used, int32_t o) {
  int byte = 0;
  for (int bit = 0; bit < 8 && 8 * static_cast<size_t>(o) + bit < N; ++bit)
    if (used[8 * static_cast<size_t>(o) + bit]) byte |= 1 << bit;
  return byte;
}

// General settings: the FM flag is sent as 0 whatever the radio held.
int FmFlagByte(const uint8_t*, int32_t, int32_t) { return 0; }

// General settings: the four VFO-scan limits from 0x58, 10 Hz units the data
// hold as 32-bit floats of MHz. The write gives the units of the float
// nearest the radio's value: a value of more digits than a float keeps comes
// back a unit off. A high byte above 3 reads as 0 (a loss of its own).
int VfoScanLimitByte(const uint8_t* r, int32_t, int32_t o) {
  const int32_t at = o - (o - 0x58) % 4;
  if (r[at + 3] > 3) return kAsRead;
  const auto mhz = static_cast<float>(Long(r + at) / 100000.0);
  const auto units = static_cast<uint32_t>(std::nearbyint(static_cast<double>(mhz) * 100000.0));
  return WordByte(units, o - at);
}

// APRS: a report channel word above 4002 (the VFO B) names no channel.
int ReportChannelByte(const uint8_t* r, int32_t, int32_t o) {
  const int32_t at = o - (o - 0x0C) % 2;
  const uint16_t w = Word(r + at);
  return WordByte(w > 4002 ? 4002 : w, o - at);
}

// One-touch keys: quick calls, status messages and one-touch operations.
int OneTouchByte(const uint8_t* r, int32_t, int32_t o) {
  const Held& h = H();
  if (o < 8) {
    // A quick call of kind 1, 2 or 3 names an entry of its code list (up to
    // 16, 24 or 100); any other names none (255).
    if (o % 2 == 0) return kAsRead;
    static constexpr int kLimits[] = {15, 23, 99};
    const uint8_t kind = r[o - 1];
    return kind >= 1 && kind <= 3 && r[o] <= kLimits[kind - 1] ? r[o] : 255;
  }
  if (o < 0x100) return kNotCompared;
  if (o < 0x500) return h.statusBit[static_cast<size_t>((o - 0x100) / 32)] ? kAsRead : 0;
  const int32_t at = o - (o - 0x500) % 48;
  const int32_t x = o - at;
  const uint8_t* k = r + at;
  switch (x) {
    case 0:
    case 1:
      return kAsRead;
    case 2:  // call type, 0 or 1
      return k[2] <= 1 ? k[2] : 255;
    case 3:  // operation kind, 0 to 5
      return k[3] <= 5 ? k[3] : 255;
    case 4:
    case 5:
    case 6:
    case 7: {
      // A contact (position up to 9999) follows the packed contacts when the
      // call type calls one; any other value is none.
      const uint32_t contact = Long(k + 4);
      if (contact >= static_cast<uint32_t>(kContactCount)) return 0xFF;
      const int32_t place = h.contactPlace[contact];
      return WordByte(k[2] == 1 && place >= 0 ? static_cast<uint32_t>(place) : contact, x - 4);
    }
    case 8:
      // The message an operation of kind 4 (preset) or 6 (status) sends:
      // where the write puts that preset message, or the status message when
      // it is in use; else none. Other kinds keep the working data's.
      if (k[3] == 3)
        return k[8] < kPresetMessageCount && h.presetPlace[k[8]] >= 0 ? h.presetPlace[k[8]] : 255;
      if (k[3] == 5) return k[8] < 32 && h.statusUsed[k[8]] ? k[8] : 255;
      return kNotCompared;
    default:
      return kNotCompared;
  }
}

// A status message bit stays set when its text is not blank.
int StatusBitmapByte(const uint8_t*, int32_t, int32_t o) { return UsedBits(H().statusUsed, o); }

// Encryption keys: the enhanced key's value sits at bytes 16 and 17 of its 40.
int EnhancedKeyByte(const uint8_t*, int32_t, int32_t o) {
  return o % 40 == 16 || o % 40 == 17 ? kAsRead : kNotCompared;
}

// An auto-repeater offset holds 31 bits of 10 Hz units, 0.001 to 260 MHz, or 0.
int RepeaterOffsetByte(const uint8_t* r, int32_t, int32_t o) {
  const uint32_t units = Long(r + o - o % 4) & 0x7FFFFFFF;
  return WordByte(units >= 100 && units <= 26000000 ? units : 0, o % 4);
}

// A 5-tone code in the code-entry layout: kind (not held), standard, count
// (at most 40), tone length (30 to 100 ms, else 70), two digits a byte (an
// odd count ends with the digit E), the name from byte 24 when `named`.
int Tone5EntryByte(const uint8_t* e, int32_t x, bool named) {
  const int count = std::min<int>(e[2], 40);
  if (x == 0) return kNotCompared;
  if (x == 2) return count;
  if (x == 3) return e[3] >= 30 && e[3] <= 100 ? e[3] : 70;
  if (x >= 4 && x < 24) {
    const int used = (count + 1) / 2;
    if (x - 4 >= used) return kNotCompared;
    if (count % 2 && x - 4 == used - 1) return (e[x] & 0xF0) | 0x0E;
    return kAsRead;
  }
  if (x >= 24) return named && x < 31 ? kAsRead : kNotCompared;
  return kAsRead;
}

int Tone5CodeEntryByte(const uint8_t* r, int32_t, int32_t o) { return Tone5EntryByte(r, o, true); }

// The decimal texts of the bytes, one after the other.
std::string DecimalTexts(const uint8_t* p, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::to_string(p[i]);
  return text;
}

// The 5-tone settings at 0x24C1000: the user standard's words, the settings
// block, and the PTT-ID begin and end codes (code-entry layout, no name).
// Edition A's block holds the own code at 0x05: count (at 0x03, at most 7)
// digits, each byte read as its decimal text and the text's digits sent.
int Tone5AreaByteA(const uint8_t* r, int32_t, int32_t o) {
  if (o >= 0x40) return Tone5EntryByte(r + (o & ~31), o % 32, false);
  if (o < 0x25) return kAsRead;
  if (o < 0x2C) {
    const int count = std::min<int>(r[0x23], 7);
    if (o - 0x25 >= count) return kNotCompared;
    return DecimalTexts(r + 0x25, count)[static_cast<size_t>(o - 0x25)] - '0';
  }
  return o < 0x37 ? kAsRead : kNotCompared;
}

// Brenlow's block holds the decode code at 0x05: the first five of count
// digits (each byte read as its decimal text, six characters kept), 0 after
// them; the sixth byte is read and not sent; EncodeDelay at 0x0B.
int Tone5AreaByteB(const uint8_t* r, int32_t, int32_t o) {
  if (o >= 0x40) return Tone5EntryByte(r + (o & ~31), o % 32, false);
  if (o < 0x25) return kAsRead;
  if (o < 0x2A) {
    const std::string text = DecimalTexts(r + 0x25, std::min<int>(r[0x23], 6)).substr(0, 6);
    const size_t k = static_cast<size_t>(o - 0x25);
    return k < std::min<size_t>(r[0x23], 5) ? text[k] - '0' : 0;
  }
  if (o == 0x2A) return kNotCompared;
  return o < 0x36 ? kAsRead : kNotCompared;
}

// A 5-tone decode code: kind and response (0xFF reads as 0), count (0xFF as
// 0, at most 13), digits one a byte (each byte read as its hexadecimal text,
// count characters kept), the name from byte 16.
int Tone5DecodeByte(const uint8_t* r, int32_t, int32_t o) {
  const uint8_t* c = r + (o & ~31);
  const int32_t x = o % 32;
  const auto orZero = [](uint8_t b) { return b == 0xFF ? 0 : b; };
  const int count = std::min(orZero(c[2]), 13);
  if (x < 2) return orZero(c[x]);
  if (x == 2) return count;
  if (x < 16) {
    if (x - 3 >= count) return kNotCompared;
    std::string text;
    static const char kHex[] = "0123456789ABCDEF";
    for (int i = 0; i < count; ++i) {
      if (c[3 + i] >= 16) text += kHex[c[3 + i] >> 4];
      text += kHex[c[3 + i] & 15];
    }
    const char digit = text[static_cast<size_t>(x - 3)];
    return digit <= '9' ? digit - '0' : digit - 'A' + 10;
  }
  return x < 23 ? kAsRead : kNotCompared;
}

// DTMF settings: the separator and group digits (10 to 15, else 14 and off),
// the response (up to 2, else 0), the encode delay (up to 250, else 0), the
// own ID's three digits ("000" when one is above 9).
int DtmfSettingsByte(const uint8_t* r, int32_t, int32_t o) {
  switch (o) {
    case 0:
      return r[0] >= 10 && r[0] <= 15 ? r[0] : 14;
    case 1:
      return r[1] >= 10 && r[1] <= 15 ? r[1] : 255;
    case 2:
      return r[2] <= 2 ? r[2] : 0;
    case 4:
      return r[4] <= 250 ? r[4] : 0;
    case 6:
    case 7:
    case 8:
      return r[6] > 9 || r[7] > 9 || r[8] > 9 ? 0 : r[o];
    default:
      return o < 0x0E ? kAsRead : kNotCompared;
  }
}

// Brenlow's DTMF own ID: three digits (above 9 reads as 0), the response, the
// name from byte 4.
int DtmfOwnIdByte(const uint8_t* r, int32_t, int32_t o) {
  if (o < 3) return r[o] > 9 ? 0 : r[o];
  return o < 21 ? kAsRead : kNotCompared;
}

// Brenlow's 5-tone own ID: the count (above 7 reads the seven digits) and
// the digits up to it (above 9 reads as 0); the write puts 0 past the count.
int Tone5OwnIdByte(const uint8_t* r, int32_t, int32_t o) {
  const int count = std::min<int>(r[7], 7);
  if (o == 7) return count;
  return o < count ? (r[o] > 9 ? 0 : r[o]) : 0;
}

// The exact values the write gives for what a read brings into range: an
// index byte above 249 reads as none, written 255; a frequency whose high
// byte is above 3 reads as 0, written as four 0 bytes; an APRS ID that is no
// packed decimal reads as 1, written 00 00 00 01 (one of digits, "E" and
// digits as the number it makes); a DTMF code ends at its
// first byte above 15, and the write puts 255 from there to the code's 16th
// byte.
int IndexByte(const uint8_t* r, int32_t, int32_t o) { return r[o] > 249 ? 0xFF : kAsRead; }
int FrequencyByte(const uint8_t* r, int32_t, int32_t o) {
  return r[o - o % 4 + 3] > 3 ? 0 : kAsRead;
}
int AprsIdNotDecimalByte(const uint8_t* r, int32_t, int32_t o) {
  // The ID's eight hexadecimal digits read as a number: digits alone (as
  // read), or digits, "E" and digits (an exponent), else none (1).
  std::string text;
  for (int32_t k = 0x1C; k < 0x20; ++k) {
    text += "0123456789ABCDEF"[r[k] >> 4];
    text += "0123456789ABCDEF"[r[k] & 15];
  }
  const auto digits = [](const std::string& t) {
    return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
  };
  if (digits(text)) return kAsRead;
  const size_t e = text.find('E');
  int64_t value = 1;
  if (e != std::string::npos && digits(text.substr(0, e)) && digits(text.substr(e + 1))) {
    value = std::stoll(text.substr(0, e));
    for (int k = std::stoi(text.substr(e + 1)); k > 0 && value > 0 && value <= kFileMaxId; --k)
      value *= 10;
    // Beyond the data file's three bytes the end of the read brings it into
    // range (beyond 31 bits the read is refused).
    if (value > kFileMaxId) return kNotCompared;
  }
  // The write stores the value's eight decimal digits, two a byte.
  int64_t place = 1;
  for (int32_t k = o; k < 0x1F; ++k) place *= 100;
  const int pair = static_cast<int>(value / place % 100);
  return pair / 10 << 4 | pair % 10;
}
int DtmfCodeByte(const uint8_t* r, int32_t, int32_t o) {
  for (int32_t k = o - o % 16; k <= o; ++k)
    if (r[k] > 15) return 0xFF;
  return kAsRead;
}

// An empty name (first byte 0x00 or 0xFF) reads as the row's default name:
// the start of `prefix` and a number that keeps the name unique (its digits
// take the place of the prefix's last characters when the name grows past 16
// bytes), then the end byte.
int DefaultNameByte(const uint8_t* name, int32_t x, const char* prefix) {
  if (name[0] != 0x00 && name[0] != 0xFF) return kAsRead;
  if (x >= 16) return 0;
  return kOrDigit | (x < static_cast<int32_t>(std::strlen(prefix)) ? prefix[x] : 0);
}

// A channel's 2-tone decode entry: up to 15, else none (0).
int DecodeGroupByte(const uint8_t* r, int32_t, int32_t) { return r[18] <= 15 ? r[18] : 0; }

// A channel's receive group list: an index above 249 reads as none (0xFF).
int ReceiveGroupByte(const uint8_t* r, int32_t, int32_t) { return r[28] <= 249 ? r[28] : 0xFF; }

// A receive group list's members: contact positions up to the first that is
// none (above 9999), following the packed contacts, then none
// (0xFFFFFFFF). A list whose first member is none is freed.
int GroupListByte(const uint8_t* r, int32_t, int32_t o) {
  const int32_t j = o / 4;
  for (int32_t k = 0; k <= j; ++k)
    if (Long(r + 4 * k) >= static_cast<uint32_t>(kContactCount)) return 0xFF;
  const uint32_t contact = Long(r + 4 * j);
  const int32_t place = H().contactPlace[contact];
  return WordByte(place >= 0 ? static_cast<uint32_t>(place) : contact, o % 4);
}

int GroupBitmapByte(const uint8_t*, int32_t, int32_t o) { return UsedBits(H().groupUsed, o); }

// A radio ID whose ID the data file cannot hold is freed.
int RadioIdRecordByte(const uint8_t*, int32_t n, int32_t) {
  return H().radioIdUsed[static_cast<size_t>(n)] ? kAsRead : kNotCompared;
}
int RadioIdBitmapByte(const uint8_t*, int32_t, int32_t o) { return UsedBits(H().radioIdUsed, o); }
// Brenlow's first radio ID: its bit is not compared when the ID is freed.
int RadioIdBitmapByteB(const uint8_t*, int32_t, int32_t o) {
  return o == 0 && !H().radioIdUsed[0] ? kNotCompared : kAsRead;
}

// A channel whose frequency is no packed decimal is freed.
int ChannelRecordByte(const uint8_t*, int32_t n, int32_t) {
  return H().channelUsed[static_cast<size_t>(n)] ? kAsRead : kNotCompared;
}

int ChannelNameByte(const uint8_t* r, int32_t, int32_t o) {
  return DefaultNameByte(r + 35, o - 35, "Channel ");
}

// A channel's contact follows the packed contacts; a word whose high byte is
// 0x7F or more names none (0).
int ChannelContactByte(const uint8_t* r, int32_t, int32_t o) {
  if (r[23] >= 0x7F) return 0;
  const uint32_t contact = Long(r + 20);
  const int32_t place =
      contact < static_cast<uint32_t>(kContactCount) ? H().contactPlace[contact] : -1;
  return WordByte(place >= 0 ? static_cast<uint32_t>(place) : contact, o - 20);
}

// A scan list's priority channel word above 4000 names none (0xFFFF); its
// members, each channel once, then 0xFFFF and zone byte 0xFF. A list
// without members is freed.
int ScanListByte(const uint8_t* r, int32_t k, int32_t o) {
  const Held& h = H();
  if (!h.scanUsed[static_cast<size_t>(k)]) return kNotCompared;
  if (o >= 2 && o < 6) {
    const int32_t at = o - (o - 2) % 2;
    const uint16_t w = Word(r + at);
    return WordByte(w > 4000 ? 0xFFFF : w, o - at);
  }
  if (o >= 15 && o < 32) return DefaultNameByte(r + 15, o - 15, "Scan List ");
  const auto& members = h.scanMembers[static_cast<size_t>(k)];
  if (o >= 32 && o < 132) {
    const size_t j = static_cast<size_t>((o - 32) / 2);
    return WordByte(j < members.size() ? members[j].first : 0xFFFF, (o - 32) % 2);
  }
  if (o >= 132) {
    const size_t j = static_cast<size_t>(o - 132);
    return j < members.size() ? members[j].second : 0xFF;
  }
  return kAsRead;
}

int ScanBitmapByte(const uint8_t*, int32_t, int32_t o) { return UsedBits(H().scanUsed, o); }

// An FM channel or a memory channel whose frequency is no packed decimal is
// freed; the VFOs' bits are not compared.
int FmBitmapByte(const uint8_t*, int32_t, int32_t o) { return UsedBits(H().fmUsed, o); }
int ChannelBitmapByte(const uint8_t*, int32_t, int32_t o) {
  return 8 * o < kChannelCount ? UsedBits(H().channelUsed, o) : kNotCompared;
}

// A zone's members, each channel once, then 0xFFFF; its name; a zone without
// members is freed.
int ZoneMembersByte(const uint8_t*, int32_t i, int32_t o) {
  const Held& h = H();
  if (!h.zoneUsed[static_cast<size_t>(i)]) return kNotCompared;
  const auto& members = h.zoneMembers[static_cast<size_t>(i)];
  const size_t j = static_cast<size_t>(o / 2);
  return WordByte(j < members.size() ? members[j] : 0xFFFF, o % 2);
}

int ZoneNameByte(const uint8_t* r, int32_t i, int32_t o) {
  if (!H().zoneUsed[static_cast<size_t>(i)]) return kNotCompared;
  return o < 17 ? DefaultNameByte(r, o, "Zone ") : kAsRead;
}

int ZoneBitmapByte(const uint8_t*, int32_t, int32_t o) { return UsedBits(H().zoneUsed, o); }

// The A and B positions: the last place of the zone's channel among its
// members as kept; a zone not in use takes those of the last zone in use
// before it.
int ZoneAByte(const uint8_t*, int32_t, int32_t o) {
  return o < 2 * kZoneCount ? WordByte(H().zoneA[static_cast<size_t>(o / 2)], o % 2) : kNotCompared;
}
int ZoneBByte(const uint8_t*, int32_t, int32_t o) {
  return o < 2 * kZoneCount ? WordByte(H().zoneB[static_cast<size_t>(o / 2)], o % 2) : kNotCompared;
}

// An address-book entry: up to 14 digits two a byte (an odd count ends with
// the digit 0), their count (at most 14), the name from byte 8.
int BookByte(const uint8_t* r, int32_t, int32_t o) {
  const int count = std::min<int>(r[7], 14);
  if (o == 7) return count;
  if (o < 7) {
    const int used = (count + 1) / 2;
    if (o >= used) return kNotCompared;
    return count % 2 && o == used - 1 ? r[o] & 0xF0 : kAsRead;
  }
  return kAsRead;
}

// --- The forms -----------------------------------------------------------------

constexpr const char* kText = "a text ends at its first 0x00 or 0xFF, without trailing blanks";
constexpr const char* kNoField = "no field";
constexpr const char* kRuled = "as the write builds it from the radio's bytes";
constexpr const char* kBeyond = "a bitmap's bits beyond its list's records";

// A settings block's bytes that hold no field, or are sent as 0 and not read.
void NoFields(std::vector<ImageLoss>& all, int32_t area, std::initializer_list<int32_t> offsets) {
  for (int32_t o : offsets) all.push_back({area, o, o + 1, K::kBytes, 0, kNoField});
}
// Bytes of which a read keeps the bits of `mask`.
void Masked(std::vector<ImageLoss>& all, int32_t area, uint8_t mask,
            std::initializer_list<int32_t> offsets) {
  for (int32_t o : offsets)
    all.push_back({area, o, o + 1, K::kBitsMask, static_cast<uint8_t>(~mask),
                   "a read keeps the field's bits"});
}
// Four-byte frequencies (from a multiple of 4), 0 when the high byte is above 3.
void Frequencies(std::vector<ImageLoss>& all, int32_t area, int32_t from, int count) {
  for (int i = 0; i < count; ++i)
    all.push_back({area, from + 4 * i, from + 4 * i + 4, K::kRule, 0,
                   "a frequency whose high byte is above 3 reads as 0", &FrequencyByte});
  // The field's bound for the seed writer (the rule above decides the bytes).
  for (int i = 0; i < count; ++i)
    all.push_back({area, from + 4 * i, from + 4 * i + 4, K::kLastAbove, 3,
                   "a frequency whose high byte is above 3 reads as 0"});
}
// Index bytes: above 249 none.
void Indexes(std::vector<ImageLoss>& all, int32_t area, std::initializer_list<int32_t> offsets) {
  for (int32_t o : offsets)
    all.push_back({area, o, o + 1, K::kRule, 0, "an index above 249 reads as none", &IndexByte});
  // The field's bound for the seed writer (the rule above decides the byte).
  for (int32_t o : offsets)
    all.push_back({area, o, o + 1, K::kAbove, 249, "an index above 249 reads as none"});
}

// The general-settings block below 0xB1, the same in both editions.
void GeneralSettingsHead(std::vector<ImageLoss>& all) {
  const int32_t g = kGeneralSettings;
  all.push_back({g, 0x21, 0x22, K::kRule, 0, kRuled, &FmFlagByte});
  all.push_back({g, 0x58, 0x68, K::kRule, 0, "a VFO-scan limit is held as a 32-bit float of MHz",
                 &VfoScanLimitByte});
  NoFields(all, g, {0x34, 0x3D, 0x4E, 0x54, 0x55, 0x56, 0x6A, 0x6B, 0x6C, 0x6D});
  Masked(all, g, 0x01,
         {0x29, 0x2F, 0x39, 0x3A, 0x3C, 0x3E, 0x3F, 0x40, 0x4A, 0x4B, 0x4C, 0x53, 0x57, 0x6E, 0x71,
          0xB0});
  Masked(all, g, 0x0F, {0x3B, 0x52});
  Masked(all, g, 0x03, {0x4D});
  Frequencies(all, g, 0x58, 4);
  Indexes(all, g, {0x68, 0x69, 0x6F, 0x70});
}

void GeneralSettingsTailA(std::vector<ImageLoss>& all) {
  const int32_t g = kGeneralSettings;
  Masked(all, g, 0x01, {0xB2, 0xB4, 0xB6, 0xB7, 0xC9, 0xCA, 0xCF});
  Masked(all, g, 0x0F, {0xB3});
  Masked(all, g, 0x1B, {0xB5});
  Frequencies(all, g, 0xB8, 4);
  Indexes(all, g, {0xCD, 0xCE});
}

void GeneralSettingsTailB(std::vector<ImageLoss>& all) {
  const int32_t g = kGeneralSettings;
  Masked(all, g, 0x01, {0xB1, 0xB8, 0xB9, 0xBA, 0xCD, 0xCE, 0xD3});
  Masked(all, g, 0x0F, {0xB5});
  Masked(all, g, 0x03, {0xB7});
  NoFields(all, g, {0xBB});
  all.push_back({g, 0xD5, 0xE0, K::kBytes, 0, kNoField});
  Frequencies(all, g, 0xBC, 4);
  Indexes(all, g, {0xD1, 0xD2});
}

// A contact record, or the first 40 bytes of one (the alarm call): call type,
// name, city, packed ID, ring (4 bits), call sign, state, country, remarks.
void ContactRecord(std::vector<ImageLoss>& all, int32_t area) {
  const struct {
    int32_t from, to, width;
  } texts[] = {{1, 19, 16}, {19, 35, 15}, {40, 49, 8}, {49, 66, 16}, {66, 83, 16}, {83, 100, 16}};
  for (const auto& t : texts) all.push_back({area, t.from, t.to, K::kTextTail, t.width, kText});
  all.push_back({area, 39, 40, K::kBitsMask, 0xF0, "a contact rings in 4 bits"});
}

std::vector<ImageLoss> SharedForms() {
  constexpr const char* kDefaultName =
      "an empty name reads as the row's default name, a prefix and a number";
  constexpr const char* kFreed = "the read frees a list whose members name no contact";
  std::vector<ImageLoss> all = {
      // Channels: the name, the end byte and the record's tail. The read
      // takes the name's 16 bytes alone; the write puts 0 after them.
      {kChannelBase, 0, 64, K::kRule, 0, kRuled, &ChannelRecordByte},
      {kChannelBase, 35, 52, K::kRule, 0, kDefaultName, &ChannelNameByte},
      {kChannelBase, 35, 51, K::kTextTail, 0, kText},
      {kChannelBase, 51, 52, K::kBytes, 0, kNoField},
      {kChannelBase, 52, 53, K::kBitsBeyond, 2, "no field in the byte's bits 2 to 7"},
      {kChannelBase, 53, 54, K::kBitsBeyond, 1, "no field in the byte's bits 1 to 7"},
      {kChannelBase, 54, 64, K::kBytes, 0, kNoField},
      {kChannelBase, 33, 34, K::kBitsMask, 0x02, "no field in the byte's bit 1"},
      {kChannelBase, 19, 20, K::kBytes, 0, kNoField},
      {kChannelBase, 18, 19, K::kRule, 0, kRuled, &DecodeGroupByte},
      {kChannelBase, 28, 29, K::kRule, 0, kRuled, &ReceiveGroupByte},
      {kChannelBase, 20, 24, K::kRule, 0, kRuled, &ChannelContactByte},
      {kChannelBitmap, 0, kChannelBitmapSize, K::kRule, 0, kRuled, &ChannelBitmapByte},
      // Radio IDs: code, colour code, name and its end byte. A name read
      // from 17 bytes keeps 16 at most, here and in zones and scan lists.
      {kRadioIdBase, 0, 32, K::kRule, 0, "an ID beyond three bytes frees the radio ID",
       &RadioIdRecordByte},
      {kRadioIdBase, 5, 22, K::kTextTail, 16, kText},
      {kRadioIdBase, 22, 32, K::kBytes, 0, kNoField},
      {kRadioIdBitmap, 0, 32, K::kRule, 0, kRuled, &RadioIdBitmapByte},
      // Zones: the name; the members each once; the A and B positions.
      {kZoneNameBase, 0, 32, K::kRule, 0, kRuled, &ZoneNameByte},
      {kZoneNameBase, 0, 17, K::kTextTail, 16, kText},
      {kZoneNameBase, 17, 32, K::kBytes, 0, kNoField},
      {kZoneBitmap, 0, 32, K::kRule, 0, kRuled, &ZoneBitmapByte},
      {kZoneMemberBase, 0, kZoneMemberSize, K::kRule, 0, kRuled, &ZoneMembersByte},
      {kZoneAChannels, 0, 512, K::kRule, 0, kRuled, &ZoneAByte},
      {kZoneBChannels, 0, 512, K::kRule, 0, kRuled, &ZoneBByte},
      // Scan lists: settings, name, members each once with their zones.
      {kScanListBase, 0, kScanListSize, K::kRule, 0, kRuled, &ScanListByte},
      {kScanListBase, 7, 8, K::kBytes, 0, kNoField},
      {kScanListBase, 9, 10, K::kBytes, 0, kNoField},
      {kScanListBase, 11, 12, K::kBytes, 0, kNoField},
      {kScanListBase, 13, 14, K::kBytes, 0, kNoField},
      {kScanListBase, 15, 32, K::kTextTail, 16, kText},
      {kScanListBitmap, 0, 32, K::kRule, 0, kRuled, &ScanBitmapByte},
      // Receive group lists: the members up to the first that names no
      // contact, and the name.
      {kGroupListBase, 0, kAll, K::kUnwritten, 0, kFreed, nullptr, &GroupListFree},
      {kGroupListBase, 0, 256, K::kRule, 0, kRuled, &GroupListByte},
      {kGroupListBase, 256, 291, K::kTextTail, 0, kText},
      {kGroupListBase, 291, kAll, K::kBytes, 0, kNoField},
      {kGroupListBitmap, 0, 32, K::kRule, 0, kRuled, &GroupBitmapByte},
      // FM channels.
      {kFmBitmap, 0, 16, K::kRule, 0, kRuled, &FmBitmapByte},
      {kFmScanBitmap, 0, 16, K::kBitsBeyond, kFmChannelCount, kBeyond},
      {kFmBase, 3, 4, K::kBytes, 0, kNoField},
      {kFmBase, 0, 4, K::kUnwritten, 0,
       "a frequency that is no packed decimal, or beyond the data file's two bytes, frees the "
       "channel",
       nullptr, &FmChannelFree},
      {kFmVfo, 0, 4, K::kUnwritten, 0,
       "a frequency that is no packed decimal, or beyond the data file's two bytes, frees the VFO",
       nullptr, &FmVfoFree},
      {kFmScanBitmap, 0, 16, K::kBitOfFree, kFmBitmap, "the scan bit of an FM channel not in use"},
      {kFmVfo, 3, 4, K::kBytes, 0, kNoField},
      // 2-tone: settings from byte 9, codes (tones, name), decode entries
      // (tones, response, name).
      {kTone2Settings, 0, 9, K::kBytes, 0, kNoField},
      {kTone2EncodeBase, 4, 8, K::kBytes, 0, kNoField},
      {kTone2EncodeBase, 8, 16, K::kTextTail, 0, kText},
      {kTone2DecodeBase, 5, 22, K::kTextTail, 16, kText},
      {kTone2DecodeBase, 22, 32, K::kBytes, 0, kNoField},
      {kTone2EncodeBitmap, 0, 16, K::kBitsBeyond, kTone2EncodeCount, kBeyond},
      {kTone2DecodeBitmap, 0, 16, K::kBitsBeyond, kTone2DecodeCount, kBeyond},
      // 5-tone: codes, decode codes; the block at 0x24C1020 is compared as
      // part of the area at 0x24C1000.
      {kTone5EncodeBitmap, 0, 16, K::kBitsBeyond, kTone5EncodeCount, kBeyond},
      {kTone5EncodeBase, 0, 32, K::kUnwritten, 0, "a code whose bit is clear is not written",
       nullptr, &Tone5CodeFree},
      {kTone5EncodeBase, 0, 32, K::kRule, 0, kRuled, &Tone5CodeEntryByte},
      {kTone5EncodeBase, 24, 31, K::kTextTail, 0, kText},
      {kTone5DecodeCodes, 0, kAll, K::kRule, 0, kRuled, &Tone5DecodeByte},
      {kTone5Settings, 0, kAll, K::kBytes, 0,
       "the same bytes as the 5-tone area at 0x24C1000, compared there"},
      // DTMF: settings, the four codes and the 16 memory codes, each its
      // digits up to the first byte above 15.
      {kDtmfSettings, 0, 16, K::kRule, 0, kRuled, &DtmfSettingsByte},
      // Alarm: the settings' bytes after the last field; the call contact.
      {kAlarmSettings, 0x16, 32, K::kBytes, 0, kNoField},
      {kAlarmCallContact, 40, 48, K::kBytes, 0, "the alarm call holds a contact's first 40 bytes"},
      // Encryption keys, auto-repeater offsets.
      {kEnhancedKeys, 0, kAll, K::kRule, 0, kRuled, &EnhancedKeyByte},
      {kAutoRepOffsets, 0, 4 * kAutoRepOffsetCount, K::kRule, 0, kRuled, &RepeaterOffsetByte},
      {kAutoRepOffsets, 4 * kAutoRepOffsetCount, kAll, K::kBytes, 0, kNoField},
      // Power-on texts: two lines of 14 characters in 16 bytes, the password
      // of 8; the GPS text of 32.
      {kPowerOnTexts, 0, 14, K::kTextTail, 0, kText},
      {kPowerOnTexts, 14, 16, K::kBytes, 0, "a line holds 14 characters"},
      {kPowerOnTexts, 16, 30, K::kTextTail, 0, kText},
      {kPowerOnTexts, 30, 32, K::kBytes, 0, "a line holds 14 characters"},
      {kPowerOnTexts, 32, 40, K::kTextTail, 0, kText},
      {kPowerOnTexts, 40, 48, K::kBytes, 0, kNoField},
      {kGpsText, 0, 32, K::kTextTail, 0, kText},
      {kGpsText, 32, 48, K::kBytes, 0, kNoField},
      // APRS: the report channels, the packed decimal ID.
      {kAprsSettings, 0x0C, 0x1C, K::kRule, 0, kRuled, &ReportChannelByte},
      {kAprsSettings, 0x1C, 0x20, K::kRule, 0, "an ID that is no packed decimal reads as 1",
       &AprsIdNotDecimalByte},
      {kAprsSettings, 0x22, 48, K::kBytes, 0, kNoField},
      // One-touch keys: quick calls, status texts (31 bytes and a 0) and
      // their bitmap, one-touch operations.
      {kOneTouchKeys, 0, kOneTouchKeysSize, K::kRule, 0, kRuled, &OneTouchByte},
      {kOneTouchMessageBitmap, 0, 4, K::kRule, 0, kRuled, &StatusBitmapByte},
      // The records of the lists the write packs (below) as the packed
      // comparison takes them: a preset message's index entry (the chain and
      // slot are the write's), its text of 200 bytes; an address-book entry.
      {kPresetIndexBase, 0, 7, K::kBytes, 0, "the write chains the messages in order"},
      {kPresetIndexBase, 8, 12, K::kBytes, 0, kNoField},
      {kPresetTextBase, 0, 200, K::kTextTail, 0, kText},
      {kPresetTextBase, 200, 256, K::kBytes, 0, kNoField},
      {kAddressBookBase, 0, 8, K::kRule, 0, kRuled, &BookByte},
      {kAddressBookBase, 8, 24, K::kTextTail, 15, kText},
  };
  // Values the data file cannot hold, which the end of a read brings into
  // range; ahead of the other rules of their bytes.
  constexpr const char* kBeyondFile = "a value beyond the data file's form of the field";
  constexpr const char* kSingleByteText = "a character of two bytes in a single-byte text";
  const ImageLoss beyondFile[] = {
      {kChannelBase, 20, 24, K::kRule, 0, kBeyondFile, &ChannelContactBeyondFile},
      {kContactBase, 0, 1, K::kRule, 0, kBeyondFile, &ContactCallTypeBeyondFile},
      {kContactBase, 39, 40, K::kRule, 0, kBeyondFile, &ContactRingBeyondFile},
      {kGeneralSettings, 0x72, 0xAE, K::kRule, 0, kBeyondFile, &ToneTipTimeBeyondFile},
      {kAprsSettings, 0x1C, 0x20, K::kRule, 0, kBeyondFile, &AprsIdBeyondFile},
      {kAutoRepOffsets, 0, 4 * kAutoRepOffsetCount, K::kRule, 0, kBeyondFile, &OffsetBeyondFile},
      {kTone5EncodeBase, 24, 31, K::kRule, 0, kSingleByteText, &SingleByteTextBeyond<24, 31>},
      {kTone5DecodeCodes, 0, kAll, K::kRule, 0, kSingleByteText, &SingleByteTextBeyond<16, 23, 32>},
      {kTone2EncodeBase, 8, 16, K::kRule, 0, kSingleByteText, &SingleByteTextBeyond<8, 16>},
      {kTone2DecodeBase, 5, 22, K::kRule, 0, kSingleByteText, &SingleByteTextBeyond<5, 22>},
      {kPowerOnTexts, 0, 16, K::kRule, 0, kSingleByteText, &SingleByteTextBeyond<0, 16>},
      {kPowerOnTexts, 16, 32, K::kRule, 0, kSingleByteText, &SingleByteTextBeyond<16, 32>},
      {kPowerOnTexts, 32, 40, K::kRule, 0, kSingleByteText, &SingleByteTextBeyond<32, 40>},
      {kGpsText, 0, 33, K::kRule, 0, kSingleByteText, &SingleByteTextBeyond<0, 33>},
  };
  all.insert(all.begin(), std::begin(beyondFile), std::end(beyondFile));
  // Lists the write packs; the numbering is the write's own.
  for (int32_t area : {kContactDirectory, kContactBitmap, kContactBase, kPresetIndexBase,
                       kPresetUsedFlags, kPresetFirstMessage, kPresetTextBase, kAddressBookSlots,
                       kAddressBookSlotFree, kAddressBookBase, kDmrIdHeader, kDmrIdStream})
    all.push_back({area, 0, kAll, K::kPacked, 0,
                   "compared record by record in the order the write packs them"});
  all.push_back({kDtmfCodes, 0, 4 * 16, K::kRule, 0, "a DTMF code ends at its first byte above 15",
                 &DtmfCodeByte});
  all.push_back({kDtmfMemoryCodes, 0, kDtmfMemoryCodeCount * 16, K::kRule, 0,
                 "a DTMF code ends at its first byte above 15", &DtmfCodeByte});
  // The codes' bounds for the seed writer (the rules above decide the bytes).
  for (int32_t c = 0; c < 4 * 16; c += 16)
    all.push_back(
        {kDtmfCodes, c, c + 16, K::kAfterAbove, 15, "a DTMF code ends at its first byte above 15"});
  for (int32_t c = 0; c < kDtmfMemoryCodeCount * 16; c += 16)
    all.push_back({kDtmfMemoryCodes, c, c + 16, K::kAfterAbove, 15,
                   "a DTMF code ends at its first byte above 15"});
  for (int32_t c = 0; c < kTone5DecodeCodeCount * 32; c += 32)
    all.push_back({kTone5DecodeCodes, c + 16, c + 23, K::kTextTail, 0, kText});
  for (int32_t s = 0x100; s < 0x500; s += 32)
    all.push_back({kOneTouchKeys, s, s + 32, K::kTextTail, 31, kText});
  Masked(all, kAprsSettings, 0x03, {0x0B, 0x20, 0x21});
  ContactRecord(all, kContactBase);
  ContactRecord(all, kAlarmCallContact);
  GeneralSettingsHead(all);
  return all;
}

// The VFOs: a channel's bytes before the name; a VFO not in use is not
// written (the radio keeps its own); the name is the working data's.
void Vfos(std::vector<ImageLoss>& all) {
  for (int32_t vfo : {ChannelAddress(kVfoAChannel), ChannelAddress(kVfoBChannel)}) {
    for (size_t i = 0, n = all.size(); i < n; ++i)
      if (all[i].area == kChannelBase && all[i].to <= 35) {
        ImageLoss l = all[i];
        l.area = vfo;
        if (l.rule == &ChannelContactBeyondFile) l.rule = &VfoContactBeyondFile;
        all.push_back(l);
      }
    all.push_back({vfo, 0, 64, K::kUnwritten, 0,
                   "a VFO whose frequencies are no packed decimals is not in use, nor written",
                   nullptr, vfo == ChannelAddress(kVfoAChannel) ? &VfoAFree : &VfoBFree});
    all.push_back({vfo, 35, 64, K::kBytes, 0, "a VFO's name is the working data's"});
  }
}

}  // namespace

std::span<const ImageLoss> ImageLosses(bool brenlow) {
  static const std::vector<ImageLoss> a = [] {
    std::vector<ImageLoss> all = SharedForms();
    GeneralSettingsTailA(all);
    all.push_back({kTone5UserStandard, 0, 128, K::kRule, 0, kRuled, &Tone5AreaByteA});
    Vfos(all);
    return all;
  }();
  static const std::vector<ImageLoss> b = [] {
    std::vector<ImageLoss> all = SharedForms();
    GeneralSettingsTailB(all);
    all.push_back({kTone5UserStandard, 0, 128, K::kRule, 0, kRuled, &Tone5AreaByteB});
    // Brenlow's channels hold their own IDs and scan-list set in the tail.
    std::erase_if(all, [](const ImageLoss& l) { return l.area == kChannelBase && l.from >= 52; });
    all.push_back({kChannelBase, 63, 64, K::kBytes, 0, kNoField});
    all.push_back({kChannelBase, 27, 28, K::kBitsBeyond, 3, "no field in the byte's bits 3 to 7"});
    Vfos(all);
    // Brenlow's radio holds one radio ID, read when its bitmap bit is set.
    all.push_back({kRadioIdBase, 0, kAll, K::kUnwritten, 0,
                   "the radio holds one radio ID: the others, and the first when its bitmap bit "
                   "is clear, are not read",
                   nullptr, &RadioIdFreeB});
    std::erase_if(all, [](const ImageLoss& l) { return l.area == kRadioIdBitmap; });
    all.push_back({kRadioIdBitmap, 0, 32, K::kBitsBeyond, 1, "the radio holds one radio ID"});
    all.push_back({kRadioIdBitmap, 0, 1, K::kRule, 0, "an ID beyond three bytes frees the radio ID",
                   &RadioIdBitmapByteB});
    // DTMF own IDs: three digits, the response, the name and its end byte.
    all.push_back({radio_map::kDtmfOwnIdBase, 0, 32, K::kRule, 0, kRuled, &DtmfOwnIdByte});
    all.push_back({radio_map::kDtmfOwnIdBase, 4, 21, K::kTextTail, 16, kText});
    // 5-tone own IDs: seven digits up to their count, the count, three
    // bytes, the name and its end byte; the last four bytes are not written.
    const int32_t own = radio_map::kTone5OwnIdBase;
    all.push_back({own, 0, 8, K::kRule, 0, kRuled, &Tone5OwnIdByte});
    all.push_back({own, 11, 28, K::kTextTail, 16, kText});
    all.push_back({own, 28, 32, K::kBytes, 0, "not written"});
    for (int32_t area : {radio_map::kDtmfOwnIdBitmap, radio_map::kTone5OwnIdBitmap})
      all.push_back({area, 0, 32, K::kBitsBeyond, radio_map::kOwnIdCount, kBeyond});
    return all;
  }();
  return brenlow ? b : a;
}

void TakePackedLists() {
  Held& h = H();
  h.bytes.clear();
  h.contactsTaken = ReadTook(kContactBitmap, kContactBitmapSize);
  h.contacts.clear();
  std::fill(h.contactPlace.begin(), h.contactPlace.end(), -1);
  for (int32_t p : UsedContacts(&ReadTook)) {
    h.contactPlace[p] = static_cast<int32_t>(h.contacts.size());
    h.contacts.push_back({p, Keep(h, ContactAddress(p), kContactSize)});
  }

  h.presetsTaken = ReadTook(kPresetUsedFlags, kPresetMessageCount);
  h.presetEntries.clear();
  h.presetTexts.clear();
  h.presetPlace.fill(-1);
  for (int32_t at : PresetChain(&ReadTook)) {
    if (!ReadTook(PresetText(at), kPresetTextSize)) break;
    if (h.presetPlace[at] < 0) h.presetPlace[at] = static_cast<int32_t>(h.presetEntries.size());
    h.presetEntries.push_back({at, Keep(h, PresetIndexEntry(at), kPresetIndexSize)});
    h.presetTexts.push_back({at, Keep(h, PresetText(at), kPresetTextSize)});
  }

  h.bookTaken = ReadTook(kAddressBookSlotFree, kAddressBookCount);
  h.book.clear();
  for (int32_t record : UsedBookRecords(&ReadTook))
    h.book.push_back(
        {(record - kAddressBookBase) / kAddressBookSize, Keep(h, record, kAddressBookSize)});

  h.dmrIdsTaken = ReadTook(kDmrIdHeader, kDmrIdHeaderSize);
  h.dmrIds = h.dmrIdsTaken ? DmrIds() : std::vector<DmrIdRecord>();

  const bool keys =
      ReadTook(kOneTouchKeys, kOneTouchKeysSize) && ReadTook(kOneTouchMessageBitmap, 4);
  for (int32_t j = 0; j < 32; ++j) {
    h.statusBit[j] = keys && BitmapBit(kOneTouchMessageBitmap, j);
    h.statusUsed[j] =
        h.statusBit[j] && !BlankStatusText(CommData() + kOneTouchKeys + 0x100 + 32 * j);
  }

  TakeZones(h);
  TakeScanLists(h);
  const bool channels = ReadTook(kChannelBitmap, kChannelBitmapSize);
  for (int32_t n = 0; n < kChannelCount; ++n) {
    const int32_t at = ChannelAddress(n);
    h.channelUsed[n] = channels && BitmapBit(kChannelBitmap, n) && ReadTook(at, kChannelSize) &&
                       IsPackedDecimal(CommData() + at, 8);
  }
  const bool groups = ReadTook(kGroupListBitmap, 32);
  for (int32_t k = 0; k < kGroupListCount; ++k) {
    const int32_t at = kGroupListBase + kGroupListStride * k;
    h.groupUsed[k] = groups && BitmapBit(kGroupListBitmap, k) && ReadTook(at, kGroupListSize) &&
                     ReadLE32(at) < static_cast<uint32_t>(kContactCount);
  }
  const auto fmFrequencyKept = [](int32_t at) {
    const std::optional<int64_t> f = PackedValue(CommData() + at, 3);
    return f && *f <= kFileMaxWord;
  };
  const bool fm = ReadTook(kFmBitmap, 16);
  for (int32_t r = 0; r < kFmChannelCount; ++r) {
    const int32_t at = kFmBase + kFmSize * r;
    h.fmUsed[r] = fm && BitmapBit(kFmBitmap, r) && ReadTook(at, kFmSize) && fmFrequencyKept(at);
  }
  h.fmVfoUsed = ReadTook(kFmVfo, kFmSize) && fmFrequencyKept(kFmVfo);
  const bool tone5 = ReadTook(kTone5EncodeBitmap, 16);
  for (int32_t n = 0; n < kTone5EncodeCount; ++n)
    h.tone5CodeUsed[n] = tone5 && BitmapBit(kTone5EncodeBitmap, n);
  for (int32_t v = 0; v < 2; ++v) {
    const int32_t at = ChannelAddress(v == 0 ? kVfoAChannel : kVfoBChannel);
    h.vfoUsed[v] = ReadTook(at, kChannelSize) && IsPackedDecimal(CommData() + at, 8);
  }
  const bool radioIds = ReadTook(kRadioIdBitmap, 32);
  for (int32_t n = 0; n < kRadioIdCount; ++n) {
    const std::optional<int64_t> id = PackedValue(CommData() + kRadioIdBase + kRadioIdSize * n, 4);
    h.radioIdUsed[n] = radioIds && BitmapBit(kRadioIdBitmap, n) && (!id || *id <= kFileMaxId);
  }
}

std::span<const ImageLoss> UnwrittenVfos() {
  static const ImageLoss vfos[] = {
      {ChannelAddress(kVfoAChannel), 0, 64, K::kUnwritten, 0,
       "a VFO the radio did not use is not written, and read back in use", nullptr, &VfoAFree},
      {ChannelAddress(kVfoBChannel), 0, 64, K::kUnwritten, 0,
       "a VFO the radio did not use is not written, and read back in use", nullptr, &VfoBFree},
      {kChannelBitmap, kChannelCount / 8, kChannelCount / 8 + 1, K::kBytes, 0,
       "the VFOs' in-use bits, which no read takes"}};
  return vfos;
}

namespace {

// Where the records of a packed list the image now holds (`addresses`, in the
// order the write packs them) differ from those the radio held, in number or
// in a record's bytes.
std::string PackedRecordsDiffer(std::span<const ImageLoss> losses, const char* what,
                                const char* list, int32_t area, int32_t size,
                                const std::vector<HeldRecord>& held,
                                const std::vector<int32_t>& addresses, const char* part = "") {
  if (addresses.size() != held.size())
    return std::string(what) + " holds " + std::to_string(addresses.size()) + " " + list +
           " records where the radio held " + std::to_string(held.size());
  for (size_t n = 0; n < held.size(); ++n)
    if (std::string d =
            RecordDiffers(losses, area, static_cast<int32_t>(n), H().bytes.data() + held[n].at,
                          CommData() + addresses[n], size,
                          std::string(list) + " " + std::to_string(n) + " (the radio's " +
                              std::to_string(held[n].from) + ")" + part,
                          what);
        !d.empty())
      return d;
  return {};
}

template <typename Place>
std::vector<int32_t> Addresses(const std::vector<int32_t>& records, Place place) {
  std::vector<int32_t> addresses;
  for (int32_t r : records) addresses.push_back(place(r));
  return addresses;
}

}  // namespace

std::string PackedListsDiffer(std::span<const ImageLoss> losses, const char* what) {
  const Held& h = H();
  std::string d;
  if (h.contactsTaken && !WholeAreaLost(losses, kContactBase))
    d = PackedRecordsDiffer(losses, what, "contact", kContactBase, kContactSize, h.contacts,
                            Addresses(UsedContacts(&Always), &ContactAddress));
  if (d.empty() && h.presetsTaken && !WholeAreaLost(losses, kPresetTextBase)) {
    const std::vector<int32_t> chain = PresetChain(&Always);
    d = PackedRecordsDiffer(losses, what, "preset message", kPresetIndexBase, kPresetIndexSize,
                            h.presetEntries, Addresses(chain, &PresetIndexEntry), " index entry");
    if (d.empty())
      d = PackedRecordsDiffer(losses, what, "preset message", kPresetTextBase, kPresetTextSize,
                              h.presetTexts, Addresses(chain, &PresetText), " text");
  }
  if (d.empty() && h.bookTaken && !WholeAreaLost(losses, kAddressBookBase))
    d = PackedRecordsDiffer(losses, what, "address-book entry", kAddressBookBase, kAddressBookSize,
                            h.book, UsedBookRecords(&Always));
  if (!d.empty()) return d;
  if (h.dmrIdsTaken && !WholeAreaLost(losses, kDmrIdStream)) {
    static constexpr const char* kTexts[] = {"Name", "City",    "CallSign",
                                             "Prov", "Country", "Remarks"};
    static constexpr const char* kHead[] = {"Call_Type", "Code", "Code",
                                            "Code",      "Code", "Ring and MyFriend"};
    const std::vector<DmrIdRecord> now = DmrIds();
    if (now.size() != h.dmrIds.size())
      return std::string(what) + " holds " + std::to_string(now.size()) +
             " DMR ID records where the radio held " + std::to_string(h.dmrIds.size());
    for (size_t n = 0; n < now.size(); ++n) {
      const DmrIdRecord& a = h.dmrIds[n];
      const DmrIdRecord& b = now[n];
      // Values the data file cannot hold, which the end of a read brings into
      // range: a call type or ring above 3, a friend mark above 1 or of a
      // call that is not private.
      std::array<uint8_t, 6> compared;
      compared.fill(0xFF);
      if (a.head[0] > kFileMaxCallType) compared[0] = 0;
      if ((a.head[5] & 15) > kFileMaxRing) compared[5] &= 0xF0;
      if ((a.head[5] >> 4) > 1 || ((a.head[5] >> 4) != 0 && a.head[0] != 0)) compared[5] &= 0x0F;
      for (size_t k = 0; k < a.head.size(); ++k)
        if ((a.head[k] ^ b.head[k]) & compared[k])
          return std::string(what) + " holds " + std::to_string(b.head[k]) + " at DMR ID " +
                 std::to_string(n) + " byte " + std::to_string(k) + " " + kHead[k] +
                 " where the radio's held " + std::to_string(a.head[k]);
      for (size_t t = 0; t < a.texts.size(); ++t)
        if (a.texts[t] != b.texts[t])
          return std::string(what) + " holds " + QuotedBytes(b.texts[t]) + " at DMR ID " +
                 std::to_string(n) + " " + kTexts[t] + " where the radio's held " +
                 QuotedBytes(a.texts[t]);
    }
  }
  return {};
}

}  // namespace fuzz
