#include "fuzz/data/known_inputs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "datafile/file_data.h"
#include "datafile/legacy_file.h"
#include "datafile/payload_fields.h"
#include "datafile/payload_writer.h"
#include "datafile/rdt_container.h"
#include "editionb/payload_writer_b.h"
#include "fuzz/env/brenlow.h"
#include "fuzz/env/environment.h"
#include "image/channel_layout.h"
#include "image/image_limits.h"
#include "image/key_alarm_image.h"
#include "image/memory_map.h"
#include "image/seams.h"
#include "image/settings_image.h"
#include "image/settings_rows.h"
#include "image/tone2_dtmf_image.h"
#include "image/tone5_image.h"
#include "model/member_tidy.h"
#include "platform/codec.h"
#include "sistermodels/corvel_reader.h"
#include "sistermodels/pallax_reader.h"
#include "sistermodels/sister_fields.h"
#include "support/older_versions.h"
#include "support/rich_data_set.h"
#include "support/sister_payload_builder.h"

namespace fuzz::known {

namespace {

// --- The data sets ------------------------------------------------------------

struct SetRecipe {
  const char* name;
  bool brenlow;
  uint32_t seed;
  int16_t band;
  // The counted lists filled to their capacities (FillToLimits).
  bool limits = false;
  // Every row of the lists of kFullLists in use besides (FillEveryRow).
  bool everyRow = false;
};
constexpr SetRecipe kSets[] = {{"a1", false, 11, 0},
                               {"a2", false, 12, 7},
                               {"b1", true, 21, 0},
                               {"b2", true, 22, 5},
                               {"a3", false, 13, 0, true},
                               {"b3", true, 23, 0, true},
                               {"a4", false, 14, 0, true, true}};

const SetRecipe* RecipeOf(std::string_view set) {
  for (const SetRecipe& r : kSets)
    if (set == r.name) return &r;
  return nullptr;
}

// Whether row i of a list of n rows stays in use: the first rows, every
// step-th row and the last one, about `rows` in all.
bool Kept(int i, int n, int rows) {
  const int step = std::max(1, n / rows);
  return i < 4 || i % step == step / 2 || i == n - 1;
}

template <typename Table>
std::vector<int> KeepRows(Table& table, int rows, int n = -1) {
  if (n < 0) n = static_cast<int>(table.size());
  std::vector<int> kept;
  for (int i = 0; i < n; ++i) {
    if (table[i].Valid > 0 && Kept(i, n, rows))
      kept.push_back(i);
    else
      table[i].Valid = 0;
  }
  return kept;
}

// The six-digit own code of files older than the seven-digit one: its first
// six digits.
void SixDigitOwnCode(model::Tone5Data& t) {
  datafile::AssignFieldText(
      t.UncodeTones, sizeof t.UncodeTones, t.UncodeTones2,
      std::min<qsizetype>(6, datafile::FieldTextLength(t.UncodeTones2, sizeof t.UncodeTones2)));
}

// A value made on first use of its name, kept for the process.
template <typename T, typename Make>
const T& MadeOnce(std::string_view name, Make make) {
  static std::map<std::string, std::unique_ptr<T>, std::less<>> made;
  if (const auto found = made.find(name); found != made.end()) return *found->second;
  return *made.emplace(std::string(name), make()).first->second;
}

// Member lists without repeats, as an open leaves them.
void TidyMemberLists(model::DataSet& set) {
  for (model::ZoneData& z : set.Zones)
    if (z.Valid > 0) model::CompactMemberList(z.CHs, z.CH_Index);
  for (model::ScanData& l : set.ScanLists)
    if (l.Valid > 0) model::CompactMemberPairs(l.CHs, l.CH_Index, l.Zone_Index);
}

// The first row of a list in use: a copy of the first row that is.
template <typename Table>
void UseFirstRow(Table& table) {
  const auto used =
      std::find_if(table.begin(), table.end(), [](const auto& row) { return row.Valid > 0; });
  if (used == table.end()) return;
  const auto id = table[0].ID;
  table[0] = *used;
  table[0].ID = id;
}

// The last row of a list in use: a copy of the last row that is.
template <typename Table>
void UseLastRow(Table& table) {
  const auto used =
      std::find_if(table.rbegin(), table.rend(), [](const auto& row) { return row.Valid > 0; });
  if (used == table.rend()) return;
  const auto id = table.back().ID;
  table.back() = *used;
  table.back().ID = id;
}

// Where the settings rows of the image find their records in a set.
image::RecordBases SettingsBases(model::DataSet& set) {
  image::RecordBases bases{};
  const auto at = [&bases](image::Rec rec) -> uint8_t*& { return bases[static_cast<size_t>(rec)]; };
  at(image::Rec::Option) = image::RecordBase(set.Header.Option);
  at(image::Rec::PowerOn) = image::RecordBase(set.PowerOn);
  at(image::Rec::Dtmf) = image::RecordBase(set.Header.DTMF);
  at(image::Rec::Aprs) = image::RecordBase(set.APRS);
  at(image::Rec::AutoRepFreq) = reinterpret_cast<uint8_t*>(set.AutoRepFreq.data());
  at(image::Rec::Tone5) = image::RecordBase(set.Header.Tone5);
  at(image::Rec::Tone2) = image::RecordBase(set.Header.Tone2);
  return bases;
}

// Each whole-number setting that a row of the image writes takes a value
// other than new data's that the image keeps, where it keeps one: new data's
// plus one (plus two for the second set of an edition), else the first of the
// next ones and 0 to 4 that it keeps. A value other than those of the two rows
// before it in the same record comes first, so that a reader that swaps two
// neighbouring fields (the zones a power-on starts in, say) gives other data.
void VarySettings(model::DataSet& set, const model::DataSet& fresh,
                  std::span<const image::Row> rows, int variant) {
  const image::RecordBases bases = SettingsBases(set);
  const image::RecordBases freshBases = SettingsBases(const_cast<model::DataSet&>(fresh));
  // The record and value of the last two whole-number rows set.
  std::pair<image::Rec, int32_t> before[2] = {{image::Rec::Count, 0}, {image::Rec::Count, 0}};
  for (size_t i = 0; i < rows.size(); ++i) {
    const image::Field& f = rows[i].field;
    if (f.rec == image::Rec::Count || f.type == image::FieldType::F32 ||
        f.type == image::FieldType::F64)
      continue;
    uint8_t* at = bases[static_cast<size_t>(f.rec)] + f.at;
    const uint8_t* from = freshBases[static_cast<size_t>(f.rec)] + f.at;
    const size_t width = f.type == image::FieldType::U8    ? 1
                         : f.type == image::FieldType::I16 ? 2
                                                           : 4;
    int32_t fresh = 0;
    std::memcpy(&fresh, from, width);
    if (width == 2) fresh = static_cast<int16_t>(fresh);
    const auto neighbour = [&before, &f](int32_t v) {
      return std::any_of(std::begin(before), std::end(before),
                         [&f, v](const auto& b) { return b.first == f.rec && b.second == v; });
    };
    bool kept = false;
    for (const bool apart : {true, false}) {
      for (int32_t v : {fresh + 1 + variant, fresh + 1, fresh + 2 + variant, fresh + 3 + variant, 1,
                        2, 3, 4, 0}) {
        if (v == fresh || (apart && neighbour(v))) continue;
        std::memcpy(at, &v, width);
        if ((kept = image::RowKeeps(rows, i, bases))) break;
      }
      if (kept) break;
    }
    if (!kept) std::memcpy(at, from, width);
    int32_t now = 0;
    std::memcpy(&now, at, width);
    if (width == 2) now = static_cast<int16_t>(now);
    before[0] = before[1];
    before[1] = {f.rec, now};
  }
}

// Every value that a bit field of the channel record takes in the image, by
// turns over the channels in use: field f of the k-th channel holds k + f
// within the bits the field has.
void CycleChannelBitFields(model::DataSet& set, const std::vector<int>& channels) {
  const std::span<const image::ChannelStep> layout = image::Seams().ChannelLayout();
  for (size_t k = 0; k < channels.size(); ++k) {
    model::CHData& ch = set.Channels[static_cast<size_t>(channels[k])];
    int f = 0;
    for (const image::ChannelStep& s : layout) {
      if (s.step != image::Step::kPacked) continue;
      for (int i = 0; i < s.fieldCount; ++i, ++f) {
        const image::BitField& field = s.fields[static_cast<size_t>(i)];
        const int end = i + 1 < s.fieldCount ? s.fields[static_cast<size_t>(i) + 1].shift : 8;
        const int bits = std::min<int>(end - field.shift, field.bits);
        image::SetChannelFieldValue(ch, field, static_cast<int32_t>((k + f) % (1u << bits)));
      }
    }
  }
}

// Contacts of every call type and ring, by turns; friends are private calls.
void CycleContacts(std::span<model::ContactData> list, const std::vector<int>& used, bool friends) {
  for (size_t k = 0; k < used.size(); ++k) {
    model::ContactData& c = list[static_cast<size_t>(used[k])];
    c.Call_Type = static_cast<int16_t>(k % 3);
    c.Ring = static_cast<int16_t>((k / 3) % 4);
    c.MyFriend = friends && c.Call_Type == 0 && k % 2 == 0 ? 1 : 0;
  }
}

// References of the lists name records in use: zone members and the
// channels' scan lists and contacts, scan-list members (each channel of the
// zone it names), group-list members. Channel 1 is a member of the first zone
// and of the first scan list.
void NameRecordsInUse(model::DataSet& set, const std::vector<int>& channels,
                      const std::vector<int>& zones, const std::vector<int>& scanLists,
                      const std::vector<int>& contacts) {
  for (size_t k = 0; k < zones.size(); ++k) {
    model::ZoneData& z = set.Zones[static_cast<size_t>(zones[k])];
    z.CHs = static_cast<int16_t>(std::min<size_t>(1 + k % 7, channels.size()));
    for (int m = 0; m < z.CHs; ++m)
      z.CH_Index[static_cast<size_t>(m)] =
          static_cast<int16_t>(channels[(k * 5 + static_cast<size_t>(m) * 3) % channels.size()]);
    if (k == 0) z.CH_Index[0] = static_cast<int16_t>(channels[0]);
    std::fill(z.CH_Index.begin() + z.CHs, z.CH_Index.end(), static_cast<int16_t>(-1));
    z.CurWorkCH = z.CH_Index[0];
    z.CurWorkCH_Sub = z.CH_Index[static_cast<size_t>(z.CHs - 1)];
  }
  TidyMemberLists(set);
  for (size_t k = 0; k < scanLists.size(); ++k) {
    model::ScanData& l = set.ScanLists[static_cast<size_t>(scanLists[k])];
    const int zone = zones[k % zones.size()];
    const model::ZoneData& z = set.Zones[static_cast<size_t>(zone)];
    l.CHs = static_cast<int16_t>(std::min<int>(z.CHs, 1 + static_cast<int>(k % 5)));
    for (int m = 0; m < l.CHs; ++m) {
      l.Zone_Index[static_cast<size_t>(m)] = static_cast<int16_t>(zone);
      l.CH_Index[static_cast<size_t>(m)] = z.CH_Index[static_cast<size_t>(m)];
    }
    std::fill(l.CH_Index.begin() + l.CHs, l.CH_Index.end(), static_cast<int16_t>(-1));
    std::fill(l.Zone_Index.begin() + l.CHs, l.Zone_Index.end(), static_cast<int16_t>(-1));
  }
  for (size_t k = 0; k < channels.size(); ++k) {
    model::CHData& ch = set.Channels[static_cast<size_t>(channels[k])];
    ch.Call_ID = contacts[k % contacts.size()];
    ch.ScanList = static_cast<int16_t>(k % 4 == 3 ? 255 : scanLists[k % scanLists.size()]);
  }
  for (model::GCallData& g : set.GroupLists) {
    if (g.Valid <= 0) continue;
    for (int m = 0; m < g.G_Count; ++m)
      g.ContactID[static_cast<size_t>(m)] =
          contacts[(static_cast<size_t>(m) * 7 + static_cast<size_t>(g.G_Count)) % contacts.size()];
  }
}

// The settings of a list row that a list file names by a text of a fixed
// list take each of their values by turns over the rows in use, so that the
// export of the set writes every text: a scan list's mode, priority and
// revert channel, an FM channel's scan flag.
void CycleListOptions(model::DataSet& set, const std::vector<int>& scanLists,
                      const std::vector<int>& fmChannels) {
  for (size_t k = 0; k < scanLists.size(); ++k) {
    model::ScanSetData& s = set.ScanLists[static_cast<size_t>(scanLists[k])].ScanSet;
    s.Scn_Mode = static_cast<uint8_t>(k % 2);
    s.Scn_PriorityCh = static_cast<uint8_t>(k % 4);
    s.Scn_RevertCh = static_cast<uint8_t>(k % 8);
  }
  for (size_t k = 0; k < fmChannels.size(); ++k)
    set.FmChannels[static_cast<size_t>(fmChannels[k])].Scan = static_cast<int16_t>(k % 2);
}

// A set at the limits of its counted lists: two zones of 250 channels, two
// scan lists of 50 members, two receive group lists of 64 contacts from the
// last contact (9999) to the first (0), channels and one-touch calls naming
// both, every preset message, FM channel, address-book entry and radio ID in
// use, an address-book number of 14 digits, codes of every counted length
// at their capacities (DTMF 16, 5-tone 40, 5-tone decode 13), the own codes
// at their counts.
void FillToLimits(model::DataSet& set, const std::vector<int>& channels,
                  const std::vector<int>& zones, const std::vector<int>& scanLists,
                  const std::vector<int>& contacts, bool brenlow) {
  for (const int z : {zones.front(), zones.back()}) {
    model::ZoneData& zone = set.Zones[static_cast<size_t>(z)];
    zone.CHs = model::kZoneMemberCount;
    for (int m = 0; m < zone.CHs; ++m)
      zone.CH_Index[static_cast<size_t>(m)] = static_cast<int16_t>(
          channels[static_cast<size_t>(z == zones.front() ? m : m + 40) % channels.size()]);
    zone.CurWorkCH = zone.CH_Index[0];
    zone.CurWorkCH_Sub = zone.CH_Index[model::kZoneMemberCount - 1];
  }
  for (size_t k = 0; k < 2; ++k) {
    const int zone = k == 0 ? zones.front() : zones.back();
    model::ScanData& list =
        set.ScanLists[static_cast<size_t>(k == 0 ? scanLists.front() : scanLists.back())];
    list.CHs = model::kScanMemberCount;
    for (int m = 0; m < list.CHs; ++m) {
      list.Zone_Index[static_cast<size_t>(m)] = static_cast<int16_t>(zone);
      list.CH_Index[static_cast<size_t>(m)] =
          set.Zones[static_cast<size_t>(zone)].CH_Index[static_cast<size_t>(m * 5 + 1)];
    }
  }
  const int last = contacts.back();
  const int first = contacts.front();
  int groups = 0;
  for (model::GCallData& g : set.GroupLists) {
    if (g.Valid <= 0 || groups++ >= 2) continue;
    g.G_Count = model::kGroupMemberCount;
    for (int m = 0; m < g.G_Count; ++m)
      g.ContactID[static_cast<size_t>(m)] =
          contacts[static_cast<size_t>(m + groups) % (contacts.size() - 2) + 1];
    g.ContactID[0] = last;
    g.ContactID[model::kGroupMemberCount - 1] = first;
  }
  set.Channels[static_cast<size_t>(channels[0])].Call_ID = last;
  set.Channels[static_cast<size_t>(channels[1])].Call_ID = first;
  // The VFOs and one-touch calls of a contact (CallAttr 2, which names it
  // from 1) call contacts in use too, the first two calls the last and the
  // first contact.
  for (size_t v = model::kMemoryChannelCount; v < set.Channels.size(); ++v)
    set.Channels[v].Call_ID = contacts[v % contacts.size()];
  auto& keys = set.Header.OneKey.OneKeys;
  for (size_t k = 0; k < keys.size(); ++k) {
    if (k < 2) keys[k].CallAttr = 2;
    if (keys[k].CallAttr == 2)
      keys[k].CallList = (k == 0 ? last : k == 1 ? first : contacts[k % contacts.size()]) + 1;
  }
  for (model::CBData& e : set.AddressBook) {
    if (e.Valid <= 0) continue;
    platform::SetFixedText(e.CallID, u"12345678901234");
    e.Num = 14;
    break;
  }
  model::DTMFCodeEntry& dtmf = set.Header.DTMF.EncInfo[0];
  std::memcpy(dtmf.Code, "0123456789ABCDEF", sizeof dtmf.Code);
  dtmf.Length = sizeof dtmf.Code;
  model::Tone5Data& t = set.Header.Tone5;
  model::Tone5Entry& code = t.Info[0];
  code.Valid = 1;
  std::memset(code.Tones, 0, sizeof code.Tones);
  std::memcpy(code.Tones, "0123456789ABCDEF0123456789ABCDEF01234567", 40);
  code.ToneCount = 40;
  model::Tone5InfoCode& decode = t.InfoCode[0];
  std::memset(decode.Tones, 0, sizeof decode.Tones);
  std::memcpy(decode.Tones, "0123456789ABC", 13);
  decode.ToneCount = 13;
  // The own codes hold their counts of digits: seven in edition A, the five
  // Brenlow's radio sends of its decode code.
  t.UncodeToneCount = brenlow ? 5 : 7;
  std::memcpy(t.UncodeTones2, "7654321", sizeof t.UncodeTones2);
  std::memset(t.UncodeTones, 0, sizeof t.UncodeTones);
  std::memcpy(t.UncodeTones, "13579", 5);
}

// The lists whose every row "a4" puts in use, with the number of rows the
// radio holds of each: a legacy file of the set counts each list at that
// number, so that a reader that stops one row short gives other data.
struct FullList {
  const char* name;
  int rows;
};
constexpr FullList kFullLists[] = {{"radio IDs", 250},          {"zones", 250},
                                   {"scan lists", 250},         {"address book", 128},
                                   {"preset messages", 100},    {"FM channels", 101},
                                   {"receive group lists", 250}};

// Every row of a list in use: a row not in use takes the rows in use in turn,
// with its own number; a zone the first full zone (250 members), a scan list
// the first full scan list (50 members) and a receive group list the first
// full one (64 members), so that every member list of those lists is full.
template <typename Table, typename Full>
void UseEveryRow(Table& table, int rows, const Full& full) {
  const size_t n = std::min(table.size(), static_cast<size_t>(rows));
  std::vector<size_t> used;
  for (size_t i = 0; i < n; ++i)
    if (table[i].Valid > 0) used.push_back(i);
  if (used.empty()) return;
  const auto first =
      std::find_if(used.begin(), used.end(), [&](size_t i) { return full(table[i]); });
  size_t k = 0;
  for (size_t i = 0; i < n; ++i) {
    if (table[i].Valid > 0) continue;
    table[i] = first != used.end() ? table[*first] : table[used[k++ % used.size()]];
    table[i].ID = static_cast<decltype(table[i].ID)>(i + 1);
  }
}

void FillEveryRow(model::DataSet& set) {
  const auto any = [](const auto&) { return false; };
  UseEveryRow(set.RadioIds, kFullLists[0].rows, any);
  UseEveryRow(set.Zones, kFullLists[1].rows, [](const model::ZoneData& z) { return z.CHs == 250; });
  UseEveryRow(set.ScanLists, kFullLists[2].rows,
              [](const model::ScanData& l) { return l.CHs == 50; });
  UseEveryRow(set.AddressBook, kFullLists[3].rows, any);
  UseEveryRow(set.PresetSms(), kFullLists[4].rows, any);
  UseEveryRow(set.FmChannels, kFullLists[5].rows, any);
  UseEveryRow(set.GroupLists, kFullLists[6].rows,
              [](const model::GCallData& g) { return g.G_Count == 64; });
}

// A text of `width` bytes cut to its first `kept` characters (single bytes).
void CutText(char* text, size_t width, size_t kept) {
  const size_t length = datafile::FieldTextLength(text, width);
  if (length > kept) std::memset(text + kept, 0, width - kept);
}

// A code's text of exactly `count` digits (`count` at most `capacity`): what
// the radio's image holds of a code, which keeps no digits past its count.
template <typename Count>
void CountedCode(char* text, size_t width, Count& count, int capacity) {
  const auto length = static_cast<int>(datafile::FieldTextLength(text, width));
  count = static_cast<Count>(std::clamp<int>(std::min<int>(count, length), 0, capacity));
  std::memset(text + count, 0, width - static_cast<size_t>(count));
}

// Lists the radio's image holds from its start: the rows in use moved to the
// front, in their order, each numbered by its row. `moved` is told of each.
template <typename Table, typename Moved>
void PackRows(Table& table, Moved moved) {
  size_t kept = 0;
  for (size_t i = 0; i < table.size(); ++i) {
    if (table[i].Valid <= 0) continue;
    if (i != kept) {
      const auto id = table[kept].ID;
      std::swap(table[kept], table[i]);
      table[kept].ID = id;
      table[i].ID = static_cast<decltype(id)>(i + 1);
      moved(i, kept);
    }
    ++kept;
  }
}

// The values of the set as the radio's image holds them, so that one set
// serves the radio's image as well as the data files: what the image holds
// in fewer digits, characters or values than the data file takes the form a
// read of the image gives.
void AsTheRadioHoldsThem(model::DataSet& set) {
  // Texts and names: no empty name (a read names it after its row); the
  // 5-tone codes' names in 7 characters, a status message in use with text.
  const auto name = [](auto& row, auto& text) {
    if (row.Valid > 0 && datafile::FieldTextLength(text, sizeof text) == 0)
      platform::SetFixedText(text, u"Named");
  };
  for (model::CHData& ch : set.Channels) name(ch, ch.Name);
  for (model::ZoneData& z : set.Zones) name(z, z.ZoneName);
  for (model::ScanData& l : set.ScanLists) name(l, l.Name);
  model::OneKeyData& keys = set.Header.OneKey;
  for (model::StatusMessageEntry& m : keys.S_Content)
    if (m.Valid > 0 && datafile::FieldTextLength(m.Content, sizeof m.Content) == 0)
      platform::SetFixedText(m.Content, u"Status");
  // 5-tone codes: digits up to their counts (40, 13 for a decode code), tone
  // lengths of 30 to 100 ms.
  model::Tone5Data& t = set.Header.Tone5;
  for (model::Tone5Entry* e : {&t.InfoStart, &t.InfoEnd}) {
    CountedCode(e->Tones, sizeof e->Tones, e->ToneCount, 40);
    e->ToneLong = static_cast<decltype(e->ToneLong)>(30 + e->ToneLong % 71);
  }
  for (model::Tone5Entry& e : t.Info) {
    CountedCode(e.Tones, sizeof e.Tones, e.ToneCount, 40);
    e.ToneLong = static_cast<decltype(e.ToneLong)>(30 + e.ToneLong % 71);
    CutText(e.ToneShow, sizeof e.ToneShow, 7);
  }
  for (model::Tone5InfoCode& c : t.InfoCode) {
    CountedCode(c.Tones, sizeof c.Tones, c.ToneCount, 13);
    CutText(c.ToneShow, sizeof c.ToneShow, 7);
  }
  // DTMF codes: digits up to their lengths; the own IDs of three digits.
  model::DTMFData& d = set.Header.DTMF;
  for (model::DTMFCodeEntry* c : {&d.EncStart, &d.EncEnd, &d.Kill, &d.Stun})
    CountedCode(c->Code, sizeof c->Code, c->Length, 16);
  for (model::DTMFCodeEntry& c : d.EncInfo) CountedCode(c.Code, sizeof c.Code, c.Length, 16);
  std::memcpy(d.ID, "246", sizeof d.ID);
  for (model::DTMFOwnIdEntry& e : set.DTMFOwnIds) std::memcpy(e.Code, "135", 3);
  // The 2-tone decode settings and the FM flag have no bytes in the image.
  set.Header.Tone2.Decode_FirstTone = 0;
  set.Header.Tone2.Decode_SecondTone = 0;
  set.Header.Option.FM_En = 0;
  set.FmChannels[model::kFmMemoryCount].Scan = 0;
  // Quick calls name an entry of their kind's code list (DTMF 16, 2-tone 24,
  // 5-tone 100), one-touch operations a call type and kind of the image's.
  for (model::QuickCallEntry& q : keys.Q_Call) {
    static constexpr int kLists[] = {0, 16, 24, 100};
    q.Kind = static_cast<int16_t>(q.Kind % 4);
    q.Call_ID = static_cast<int16_t>(q.Kind > 0 ? 1 + q.Call_ID % kLists[q.Kind] : 0);
  }
  for (model::OneKeyEntry& k : keys.OneKeys) {
    if (k.CallAttr != 2) k.CallAttr = static_cast<int16_t>(k.CallAttr % 2);
    k.CallKind = static_cast<int16_t>(k.CallKind % 7);
  }
  // Channels: a 2-tone decode entry of 16, one of the 250 receive group lists.
  for (model::CHData& ch : set.Channels) {
    ch.R2ToneDecGroup = static_cast<int16_t>(1 + ch.R2ToneDecGroup % 16);
    ch.GroupID = static_cast<int16_t>(ch.GroupID % 251);
  }
  // Prompt tone times in 10 ms; APRS report channels up to the VFO B.
  for (auto* group : {&set.ToneTip.S, &set.ToneTip.E, &set.ToneTip.O})
    for (model::ToneTipEntry& e : *group) e.Time -= e.Time % 10;
  for (int16_t* channel :
       {&set.APRS.DigiUpChan0, &set.APRS.DigiUpChan1, &set.APRS.DigiUpChan2, &set.APRS.DigiUpChan3,
        &set.APRS.DigiUpChan4, &set.APRS.DigiUpChan5, &set.APRS.DigiUpChan6, &set.APRS.DigiUpChan7})
    *channel = static_cast<int16_t>(*channel % 4003);
  // The lists the image packs: the address book, the preset messages (the
  // one-touch operations that send one following) and the DMR ID list.
  PackRows(set.AddressBook, [](size_t, size_t) {});
  PackRows(set.RX_Contacts, [](size_t, size_t) {});
  PackRows(set.PresetSms(), [&keys](size_t from, size_t to) {
    for (model::OneKeyEntry& k : keys.OneKeys)
      if (k.CallKind == image::kCallKindPresetMessage && k.Content_ID == static_cast<int>(from + 1))
        k.Content_ID = static_cast<int16_t>(to + 1);
  });
}

// Every text of the records in use at its field's full width, ending in a
// character other than a blank, unlike the texts of every length the other
// sets hold: a reader that takes one byte less loses the last character. The
// row's number leads each text so that names stay apart.
void FullWidthText(char* text, size_t width, size_t row, char tag) {
  static constexpr char kFill[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  const std::string lead = std::string(1, tag) + std::to_string(row);
  for (size_t k = 0; k < width; ++k)
    text[k] = k < lead.size() ? lead[k] : kFill[(row + k) % (sizeof kFill - 1)];
  text[width - 1] = 'Z';
}

template <typename Table, typename Texts>
void FullWidthTexts(Table& table, char tag, Texts texts) {
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].Valid > 0)
      for (const auto& [text, width] : texts(table[i])) FullWidthText(text, width, i, tag);
}

void EveryTextAtFullWidth(model::DataSet& set, bool brenlow) {
  using Texts = std::vector<std::pair<char*, size_t>>;
  FullWidthTexts(set.Channels, 'C', [](auto& r) { return Texts{{r.Name, sizeof r.Name}}; });
  FullWidthTexts(set.RadioIds, 'I', [](auto& r) { return Texts{{r.Name, sizeof r.Name}}; });
  FullWidthTexts(set.Zones, 'Z', [](auto& r) { return Texts{{r.ZoneName, sizeof r.ZoneName}}; });
  FullWidthTexts(set.ScanLists, 'S', [](auto& r) { return Texts{{r.Name, sizeof r.Name}}; });
  FullWidthTexts(set.AddressBook, 'B', [](auto& r) { return Texts{{r.CBName, sizeof r.CBName}}; });
  const auto contactTexts = [](model::ContactData& r) {
    return Texts{{r.Name, sizeof r.Name},         {r.City, sizeof r.City},
                 {r.CallSign, sizeof r.CallSign}, {r.Prov, sizeof r.Prov},
                 {r.Country, sizeof r.Country},   {r.Remarks, sizeof r.Remarks}};
  };
  FullWidthTexts(set.Contacts, 'K', contactTexts);
  FullWidthTexts(set.RX_Contacts, 'D', contactTexts);
  FullWidthTexts(set.GroupLists, 'G', [](auto& r) { return Texts{{r.G_Name, sizeof r.G_Name}}; });
  FullWidthTexts(set.PresetSms(), 'P', [](auto& r) {
    return Texts{{r.Context, sizeof r.Context}};
  });
  // A status message at the radio's 31 bytes, which every form holds.
  FullWidthTexts(set.Header.OneKey.S_Content, 'M', [](auto& r) {
    return Texts{{r.Content, sizeof r.Content - 1}};
  });
  for (model::StatusMessageEntry& m : set.Header.OneKey.S_Content)
    if (m.Valid > 0) m.Content[sizeof m.Content - 1] = 0;
  if (brenlow) {
    FullWidthTexts(set.DTMFOwnIds, 'O', [](auto& r) { return Texts{{r.Name, sizeof r.Name}}; });
    FullWidthTexts(set.Tone5OwnIds, 'F', [](auto& r) { return Texts{{r.Name, sizeof r.Name}}; });
  }
  model::OptionData& o = set.Header.Option;
  FullWidthText(o.Start_Char, sizeof o.Start_Char, 1, 'L');
  FullWidthText(o.Start_Char2, sizeof o.Start_Char2, 2, 'L');
  FullWidthText(set.GpsExampleText, sizeof set.GpsExampleText, 0, 'X');
}

void FillKnownSet(model::DataSet& set, const SetRecipe& recipe) {
  // The DMR ID list: rows up to the end, of which a few are kept.
  if (recipe.brenlow)
    testsupport::FillRichDataSetB(set, recipe.seed);
  else
    testsupport::FillRichDataSet(set, recipe.seed);
  set.Header.Band = recipe.band;
  UseFirstRow(set.Channels);
  UseFirstRow(set.Zones);
  UseFirstRow(set.ScanLists);
  UseFirstRow(set.Contacts);
  // 2-tone decodes with tones a radio sends.
  for (size_t i = 0; i < set.Tone2Decode.size(); ++i) {
    model::Tone2DecodeData& e = set.Tone2Decode[i];
    e.FirstTone = 300.0 + 150.0 * static_cast<double>(i) + 0.5;
    e.SecondTone = 1000.0 + 77.0 * static_cast<double>(i);
  }
  // The limits: channels enough for full zones, contacts enough for full
  // receive group lists; every row of the short lists.
  const int all = std::numeric_limits<int>::max();
  const bool limits = recipe.limits;
  if (limits) UseLastRow(set.Contacts);
  // "a4" keeps more channels than a zone holds, so that its full zones keep
  // 250 members once their repeats are gone.
  const std::vector<int> channels = KeepRows(set.Channels,
                                             recipe.everyRow ? 600
                                             : limits        ? 300
                                                             : 40,
                                             model::kMemoryChannelCount);
  KeepRows(set.RadioIds, limits ? all : 12);
  const std::vector<int> zones = KeepRows(set.Zones, 16);
  const std::vector<int> scanLists = KeepRows(set.ScanLists, 16);
  KeepRows(set.AddressBook, limits ? all : 16);
  const std::vector<int> contacts = KeepRows(set.Contacts, limits ? 80 : 40);
  const std::vector<int> dmrIds = KeepRows(set.RX_Contacts, 40);
  KeepRows(set.PresetSms(), limits ? all : 16);
  const std::vector<int> fmChannels = KeepRows(set.FmChannels, limits ? all : 24);
  KeepRows(set.GroupLists, 16);
  if (recipe.brenlow) {
    KeepRows(set.DTMFOwnIds, 12);
    KeepRows(set.Tone5OwnIds, 12);
  }
  CycleChannelBitFields(set, channels);
  const model::DataSet& fresh = recipe.brenlow ? *BrenlowNew().data : NewData();
  const int variant = recipe.seed % 2 == 0 ? 1 : 0;
  for (std::span<const image::Row> rows :
       {image::Seams().OptionRows(), image::AprsRows(), image::Tone5Rows(), image::DtmfRows(),
        image::Tone2Rows()})
    VarySettings(set, fresh, rows, variant);
  // Brenlow's lock switches, bits of one byte that older files hold as bytes
  // of their own: all on in one set, knob and side key in the other.
  if (recipe.brenlow) set.Header.Option.LockBits = variant == 0 ? 0x1B : 0x09;
  CycleContacts(set.Contacts, contacts, false);
  CycleContacts(set.RX_Contacts, dmrIds, true);
  NameRecordsInUse(set, channels, zones, scanLists, contacts);
  CycleListOptions(set, scanLists, fmChannels);
  // One-touch calls name a contact or a list by number.
  for (model::OneKeyEntry& k : set.Header.OneKey.OneKeys) k.CallList %= model::kContactCount;
  if (limits) {
    FillToLimits(set, channels, zones, scanLists, contacts, recipe.brenlow);
    EveryTextAtFullWidth(set, recipe.brenlow);
    AsTheRadioHoldsThem(set);
  }
  if (recipe.everyRow) FillEveryRow(set);
  // What an open keeps: the values the radio image takes, the ring options'
  // lowest bit, member lists without repeats.
  image::FitImageLimits(set, nullptr);
  // Files older than the seven-digit own code hold its first six digits.
  if (!recipe.brenlow) SixDigitOwnCode(set.Header.Tone5);
  set.Header.Option.MsgRing &= 1;
  set.Header.Option.CallRing &= 1;
  TidyMemberLists(set);
}

}  // namespace

bool IsBrenlowSet(std::string_view set) {
  const SetRecipe* recipe = RecipeOf(set);
  return recipe && recipe->brenlow;
}

const model::DataSet& Data(std::string_view set) {
  return MadeOnce<model::DataSet>(set, [set] {
    const SetRecipe* recipe = RecipeOf(set);
    auto data = std::make_unique<model::DataSet>();
    if (recipe && recipe->brenlow) {
      BrenlowScope brenlow;
      *data = *BrenlowNew().data;
      FillKnownSet(*data, *recipe);
    } else {
      *data = NewData();
      if (recipe) FillKnownSet(*data, *recipe);
    }
    return data;
  });
}

namespace {

// What the older forms of edition A's counted legacy file hold of a set:
// group lists of the old form (names of its width, at most its 14 members),
// and priority channels of none or a channel (those files number channels
// from 1, so the fixed choice, 1, has no value there). Made in `data`.
void MakeOlderLegacyData(std::string_view set, model::DataSet& data) {
  data = Data(set);
  constexpr datafile::OldGCallData kOld{};
  for (model::GCallData& g : data.GroupLists) {
    char name[sizeof kOld.G_Name];
    std::memcpy(name, g.G_Name, sizeof name);
    datafile::AssignFieldText(g.G_Name, sizeof g.G_Name, name,
                              datafile::FieldTextLength(name, sizeof name));
    if (g.G_Count <= static_cast<int16_t>(kOld.ContactID.size())) continue;
    g.G_Count = static_cast<int16_t>(kOld.ContactID.size());
    std::fill(g.ContactID.begin() + g.G_Count, g.ContactID.end(), -1);
  }
  for (model::ScanData& scan : data.ScanLists) {
    model::ScanSetData& s = scan.ScanSet;
    if (s.Scn_PriorityCH1 == 1) s.Scn_PriorityCH1 = 0;
    if (s.Scn_PriorityCH2 == 1) s.Scn_PriorityCH2 = 0;
  }
}

}  // namespace

std::unique_ptr<model::DataSet> OlderLegacyData(std::string_view set) {
  auto data = std::make_unique<model::DataSet>();
  MakeOlderLegacyData(set, *data);
  return data;
}

model::DataSet& Expected(const KnownInput& input) {
  // One set for the process, made anew for each seed: a fresh 35 MB set per
  // known seed costs its pages and their shadow every time.
  static const auto expected = std::make_unique<model::DataSet>();
  if (input.version == kOlderLegacy) {
    MakeOlderLegacyData(input.set, *expected);
    return *expected;
  }
  *expected = Data(input.set);
  if (input.version > 0) {
    if (IsBrenlowSet(input.set))
      testsupport::ApplyOlderDefaultsB(*expected, input.version);
    else
      testsupport::ApplyOlderDefaultsA(*expected, input.version);
  }
  return *expected;
}

// --- The sister models' images ------------------------------------------------

namespace {

// A value the sister image shares with the program's data: a number
// converted to the member's type, a text cut to the member's width.
template <typename To, typename From>
void Share(To& to, const From& from) {
  if constexpr (std::is_array_v<To>) {
    static_assert(std::is_array_v<From>, "a text shares a text only");
    datafile::AssignFieldText(to, sizeof to, from, datafile::FieldTextLength(from, sizeof from));
  } else {
    to = static_cast<To>(from);
  }
}
#define SHARE(to, from, member) Share((to).member, (from).member)

// The channel fields both sister models' files carry and the program's
// channels hold, by the names the tree gives them: the channel entry up to
// the 2-tone decode group, then ranging and direct operation.
void ShareChannel(sistermodels::SisterChannel& to, const model::CHData& from) {
  SHARE(to, from, RX_Fre);
  SHARE(to, from, Dup);
  SHARE(to, from, Offset_Fre);
  SHARE(to, from, Type);
  SHARE(to, from, Power);
  SHARE(to, from, WN);
  SHARE(to, from, Invert);
  SHARE(to, from, OVIE);
  SHARE(to, from, OacsuSet);
  SHARE(to, from, TalkAround);
  SHARE(to, from, Dec_Type);
  SHARE(to, from, Dec_CTCSS);
  SHARE(to, from, Dec_DCS);
  SHARE(to, from, Enc_Type);
  SHARE(to, from, Enc_CTCSS);
  SHARE(to, from, Enc_DCS);
  SHARE(to, from, Define_CTCSS);
  SHARE(to, from, Call_ID);
  SHARE(to, from, Own_ID);
  SHARE(to, from, Ptt_ID);
  SHARE(to, from, RepLock);
  SHARE(to, from, SQLCON);
  SHARE(to, from, ScanList);
  SHARE(to, from, GroupID);
  SHARE(to, from, RPGA);
  SHARE(to, from, RPGRCODE_2T);
  SHARE(to, from, RPGRCODE_5T);
  SHARE(to, from, DTMFCode);
  SHARE(to, from, CC);
  SHARE(to, from, Slot);
  SHARE(to, from, TDMA);
  SHARE(to, from, TRUNK);
  SHARE(to, from, BS_Mode);
  SHARE(to, from, EMG_Key);
  SHARE(to, from, Alone);
  SHARE(to, from, EMG_Kind);
  SHARE(to, from, Name);
  SHARE(to, from, R2ToneDecGroup);
  SHARE(to, from, link_measure);
  SHARE(to, from, simplex);
}

// The option settings of the first option section that the program holds:
// every one but the sister models' own (the headset, measuring and roaming
// settings). The programmable keys go by their key names, PF1_S to P2_L.
void ShareOptionFirst(sistermodels::SisterOptionFirst& to, const model::OptionData& o) {
  SHARE(to, o, Beep);
  SHARE(to, o, DSP);
  SHARE(to, o, KeyLock);
  SHARE(to, o, AutoPowerOff);
  SHARE(to, o, TOT);
  SHARE(to, o, Language);
  SHARE(to, o, StartDspSet);
  SHARE(to, o, Password);
  SHARE(to, o, Step);
  SHARE(to, o, SQL1);
  SHARE(to, o, SQL2);
  SHARE(to, o, PowerSave);
  SHARE(to, o, VOX);
  SHARE(to, o, VOX_Delay);
  SHARE(to, o, ScanType);
  SHARE(to, o, MicLevel);
  const int16_t keys[] = {o.PF1_S, o.PF2_S, o.PF3_S, o.P1_S, o.P2_S,
                          o.PF1_L, o.PF2_L, o.PF3_L, o.P1_L, o.P2_L};
  std::copy(std::begin(keys), std::end(keys), to.PfKeys);
  SHARE(to, o, RMV1);
  SHARE(to, o, RMV2);
  SHARE(to, o, STE_Type);
  SHARE(to, o, STE_Freq);
  SHARE(to, o, GroupTalkHold);
  SHARE(to, o, PersonTalkHold);
  SHARE(to, o, PreWave);
  SHARE(to, o, Preamble);
  SHARE(to, o, Work_FMCH);
  SHARE(to, o, FM_VFO);
  SHARE(to, o, Work_Zone1);
  SHARE(to, o, Work_Zone2);
  SHARE(to, o, FM_En);
  SHARE(to, o, Record_En);
  SHARE(to, o, FailAlarm);
  SHARE(to, o, MonType);
  SHARE(to, o, Lightness);
  SHARE(to, o, AutoBKLightTime);
  SHARE(to, o, Gps);
  SHARE(to, o, MsgRing);
  SHARE(to, o, FreqDis);
  SHARE(to, o, FmMon);
  SHARE(to, o, MainState);
  SHARE(to, o, SubMode);
  SHARE(to, o, TBST);
  SHARE(to, o, CallRing);
  SHARE(to, o, TmZone);
  SHARE(to, o, TalkTips);
  SHARE(to, o, OverVoice);
  SHARE(to, o, VoxHeadset);
  SHARE(to, o, Start_Char);
  SHARE(to, o, Password_Char);
  SHARE(to, o, Voice_Note);
  SHARE(to, o, SqOnVoice);
  SHARE(to, o, IdleWait);
  SHARE(to, o, MissCallFilter);
  SHARE(to, o, Boot_Sound);
  SHARE(to, o, TalkOverPoint);
  SHARE(to, o, MaxVol);
  SHARE(to, o, DigiStunKillEn);
  SHARE(to, o, RemoteMoniEn);
  SHARE(to, o, GpsReplyEn);
  SHARE(to, o, ContactOutSetEn);
  SHARE(to, o, Start_Char2);
  SHARE(to, o, PfLongTime);
  SHARE(to, o, VolNoteEn);
  SHARE(to, o, AutoRepeater);
  SHARE(to, o, DigiMoni);
  SHARE(to, o, AprsUpDate);
  SHARE(to, o, AprsTxFreq);
  SHARE(to, o, ManDownWait);
  SHARE(to, o, AnaHoldTime);
  SHARE(to, o, DateDisKind);
  const float scan[] = {o.VfoScanFreq0, o.VfoScanFreq1, o.VfoScanFreq2, o.VfoScanFreq3};
  std::copy(std::begin(scan), std::end(scan), to.VfoScanFreq);
  SHARE(to, o, UhfAutoRep);
  SHARE(to, o, VhfAutoRep);
  SHARE(to, o, CurTalkPathHold);
  SHARE(to, o, PriZoneA);
  SHARE(to, o, PriZoneB);
  SHARE(to, o, EnSoundEffect);
  SHARE(to, o, MsgOacsuSet);
  SHARE(to, o, DigiMoniCc);
  SHARE(to, o, DigiMoniId);
  SHARE(to, o, DigiMoniSlot);
  SHARE(to, o, LastCallDis);
  SHARE(to, o, EarMaxVol);
  SHARE(to, o, GpsTextUsed);
  SHARE(to, o, RecordDelay);
  SHARE(to, o, CallModeDisKind);
  SHARE(to, o, MeasurePeriod);
  SHARE(to, o, MenuDisWorkContact);
}

// The settings of the second option section that the program holds: the
// book's own ID and the power-on channels (Corvel), the auto-repeater limits
// (both; Pallax keeps its second auto-repeater in the flag byte).
template <typename Rest>
void ShareOptionSecond(Rest& to, const model::DataSet& d) {
  std::copy(d.AutoRepFreq.begin(), d.AutoRepFreq.end(), to.AutoRepFreq);
  if constexpr (std::is_same_v<Rest, sistermodels::CorvelOptionRest>) {
    const model::OptionData& o = d.Header.Option;
    SHARE(to, o, AutoRepeaterB);
    SHARE(to, o, BookOwnId);
    SHARE(to, d.PowerOn, StartChUse);
    SHARE(to, d.PowerOn, StartZone1);
    SHARE(to, d.PowerOn, StartZone2);
    SHARE(to, d.PowerOn, StartCurChan1);
    SHARE(to, d.PowerOn, StartCurChan2);
    SHARE(to, d.PowerOn, LastHeardChanSet);
  }
}

// The APRS settings the program holds: position and report timing, the
// transmit power and, of Corvel's digital part, the report's attribute, ID,
// channels and first slot.
void ShareAprs(sistermodels::SisterAprs& to, const model::APRSData& a) {
  SHARE(to, a, AprsTxSpace);
  SHARE(to, a, AprsFixTime);
  SHARE(to, a, FixPoinsion);
  SHARE(to, a, LatiDegree);
  SHARE(to, a, LatiMinInt);
  SHARE(to, a, LatiMinMark);
  SHARE(to, a, LatiKind);
  SHARE(to, a, LongtiDegree);
  SHARE(to, a, LongtiMinInt);
  SHARE(to, a, LongtiMinMark);
  SHARE(to, a, LongtiKind);
  SHARE(to, a, AprsTxPower);
}
void ShareAprsDigital(sistermodels::CorvelAprsDigital& to, const model::APRSData& a) {
  SHARE(to, a, DigiUpAttr);
  SHARE(to, a, DigiUpId);
  const int16_t channels[] = {a.DigiUpChan0, a.DigiUpChan1, a.DigiUpChan2, a.DigiUpChan3,
                              a.DigiUpChan4, a.DigiUpChan5, a.DigiUpChan6, a.DigiUpChan7};
  std::copy(std::begin(channels), std::end(channels), to.DigiUpChan);
  to.DigiAprsSlot[0] = a.DigiAprsSlot;
}

#undef SHARE

// What the sister image shares with the program's data takes the known
// set's values: the records of the program's own types whole, the channels,
// radio IDs, options, power-on settings and APRS field by field by this
// check's own tables above.
template <typename Image>
void ShareKnownValues(Image& im, const model::DataSet& d) {
  constexpr bool kCorvel = std::is_same_v<Image, sistermodels::CorvelImage>;
  const model::FileHeader& h = d.Header;
  im.Tone5 = h.Tone5;
  im.DTMF = h.DTMF;
  im.Tone2 = h.Tone2;
  im.Alert = h.Alert;
  im.OneKey = h.OneKey;
  im.Zone = d.Zones;
  im.Scan = d.ScanLists;
  im.CB = d.AddressBook;
  im.Contact = d.Contacts;
  im.RX_Contact = d.RX_Contacts;
  std::copy(d.PresetSms().begin(), d.PresetSms().end(), im.PreSMS.begin());
  im.FM = d.FmChannels;
  im.GCall = d.GroupLists;
  im.EMG_Code = d.EncryptionKeys;
  im.AutoRepFreqs = d.AutoRepFreqs;
  im.Tone2_Decode = d.Tone2Decode;
  im.ToneTip = d.ToneTip;
  std::memcpy(im.GpsExampleText, d.GpsExampleText, sizeof im.GpsExampleText);
  for (size_t i = 0; i < im.CH.size(); ++i) {
    auto& ch = im.CH[i];
    const model::CHData& from = d.Channels[i];
    ch.Valid = from.Valid;
    if (ch.Valid <= 0) continue;
    ShareChannel(ch, from);
    if constexpr (kCorvel) {
      ch.DigiAprsUpDate = from.DigiAprsUpDate;
      ch.DigiAprsUpNum = from.DigiAprsUpNum;
    }
  }
  for (size_t i = 0; i < im.PC.size(); ++i) {
    auto& id = im.PC[i];
    id.Valid = d.RadioIds[i].Valid;
    id.Code = d.RadioIds[i].Code;
    datafile::AssignFieldText(id.Name, sizeof id.Name, d.RadioIds[i].Name,
                              datafile::FieldTextLength(d.RadioIds[i].Name, sizeof id.Name));
  }
  const model::OptionData& o = h.Option;
  auto& opt = im.Option;
  ShareOptionFirst(opt, o);
  // The flag bytes: the lock switches and the flags both models keep as bits.
  const auto bit = [](int value, int shift) { return static_cast<uint8_t>((value & 1) << shift); };
  opt.OptionBitsA =
      static_cast<uint8_t>((opt.OptionBitsA & 0xC0) | bit(o.ForcedLock, 0) |
                           bit(o.CallSignRedDis, 1) | bit(o.DisUnitSet, 2) | bit(o.Knob_Lock, 3) |
                           bit(o.Keyboard_Lock, 4) | bit(o.SideKey_Lock, 5));
  opt.OptionBitsB = static_cast<uint8_t>((opt.OptionBitsB & 0x0C) | bit(o.TxLastCallDis, 0) |
                                         bit(o.SmsFormat, 1) | (o.KeyVoiceSet & 0x0F) << 4);
  if constexpr (kCorvel) {
    ShareOptionSecond(static_cast<sistermodels::CorvelOptionRest&>(opt), d);
  } else {
    auto& rest = static_cast<sistermodels::PallaxOptionRest&>(opt);
    ShareOptionSecond(rest, d);
    rest.OptionBitsA = static_cast<uint8_t>((rest.OptionBitsA & 0x3F) | (o.AutoRepeaterB & 3) << 6);
  }
  ShareAprs(im.APRS, d.APRS);
  if constexpr (kCorvel) ShareAprsDigital(im.APRS, d.APRS);
}

struct SisterRecipe {
  const char* name;
  const char* data;  // the known data set it shares values with
  uint32_t seed;
  bool countedContacts;
};
constexpr SisterRecipe kSisterSets[] = {
    {"corvel1", "a1", 31, false}, {"corvel2", "a2", 32, true}, {"pallax1", "a1", 41, false}};

const SisterRecipe* SisterRecipeOf(std::string_view set) {
  for (const SisterRecipe& r : kSisterSets)
    if (set == r.name) return &r;
  return nullptr;
}

// How each sister model's images are filled, written and read.
template <typename Image>
struct SisterModel;
template <>
struct SisterModel<sistermodels::CorvelImage> {
  static constexpr auto kFill = &testsupport::FillRichCorvelImage;
  static constexpr auto kBuild = &testsupport::BuildCorvelPayload;
  static constexpr auto kRead = &sistermodels::GetCorvelFileDataOf;
  static constexpr int kNewest = sistermodels::kCorvelVersionNewest;
};
template <>
struct SisterModel<sistermodels::PallaxImage> {
  static constexpr auto kFill = &testsupport::FillRichPallaxImage;
  static constexpr auto kBuild = &testsupport::BuildPallaxPayload;
  static constexpr auto kRead = &sistermodels::GetPallaxFileDataOf;
  static constexpr int kNewest = sistermodels::kPallaxVersionNewest;
};

// The rich image of the recipe with the known set's values, as the reader
// gives it back from a file of the newest version.
template <typename Image>
const Image& SisterData(std::string_view set) {
  using M = SisterModel<Image>;
  return MadeOnce<Image>(set, [set] {
    const SisterRecipe* recipe = SisterRecipeOf(set);
    auto made = std::make_unique<Image>();
    if (!recipe) return made;
    auto image = std::make_unique<Image>();
    M::kFill(*image, testsupport::SisterRichFill{.seed = recipe->seed,
                                                 .dmrIdRows = 64,
                                                 .countedContacts = recipe->countedContacts});
    ShareKnownValues(*image, Data(recipe->data));
    datafile::FileData payload(M::kBuild(*image, M::kNewest, {}, nullptr));
    M::kRead(payload, QStringLiteral("V%1").arg(M::kNewest), *made);
    // Files older than the seven-digit own code hold its first six digits.
    if constexpr (std::is_same_v<Image, sistermodels::CorvelImage>) SixDigitOwnCode(made->Tone5);
    return made;
  });
}

}  // namespace

const sistermodels::CorvelImage& CorvelData(std::string_view set) {
  return SisterData<sistermodels::CorvelImage>(set);
}

const sistermodels::PallaxImage& PallaxData(std::string_view set) {
  return SisterData<sistermodels::PallaxImage>(set);
}

// --- Finding a seed by its bytes ----------------------------------------------

namespace {

// A seed's name parsed: "rich_<set>_v<version>[.rdt]", "rich_<set>_counted[.dcf]",
// "rich_<set>_older[.dcf]" or "rich_<set>_image", each perhaps followed by "_<road>" (the
// start-up's files, whose first byte chooses the road).
std::optional<KnownInput> Parse(const QString& file) {
  QString base = file;
  if (!base.startsWith(QStringLiteral("rich_"))) return std::nullopt;
  base = base.mid(5).section(u'.', 0, 0);
  const QString set = base.section(u'_', 0, 0);
  const QString form = base.section(u'_', 1, 1);
  KnownInput input{file.toStdString(), set.toStdString(), 0};
  if (form == QStringLiteral("counted")) return input;
  if (form == QStringLiteral("older")) {
    input.version = kOlderLegacy;
    return input;
  }
  if (form == QStringLiteral("image")) {
    input.version = kRadioImage;
    return input;
  }
  bool ok = false;
  input.version = form.startsWith(u'v') ? form.mid(1).toInt(&ok) : 0;
  if (!ok) return std::nullopt;
  return input;
}

struct CorpusSeeds {
  // By the SHA-1 of their bytes.
  std::map<QByteArray, KnownInput> byHash;
  // The SHA-1 of every seed written from good data, of a known set or not.
  std::set<QByteArray> good;
};

const CorpusSeeds& SeedsOf(const char* target) {
  static std::map<std::string, CorpusSeeds> read;
  auto [at, added] = read.try_emplace(target);
  if (!added) return at->second;
  const QDir folder(QStringLiteral(VENDRA_SOURCE_DIR "/tests/fuzz/corpus/") +
                    QLatin1String(target));
  for (const QString& file : folder.entryList({QStringLiteral("rich_*")}, QDir::Files)) {
    QFile f(folder.filePath(file));
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QByteArray hash = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
    at->second.good.insert(hash);
    const std::optional<KnownInput> input = Parse(file);
    if (!input || (!RecipeOf(input->set) && !SisterRecipeOf(input->set))) continue;
    at->second.byHash.emplace(hash, *input);
  }
  return at->second;
}

QByteArray HashOf(const uint8_t* data, size_t size) {
  return QCryptographicHash::hash(
      QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
      QCryptographicHash::Sha1);
}

}  // namespace

std::optional<KnownInput> Find(const char* target, const uint8_t* data, size_t size) {
  const CorpusSeeds& seeds = SeedsOf(target);
  if (seeds.byHash.empty()) return std::nullopt;
  const auto found = seeds.byHash.find(HashOf(data, size));
  if (found == seeds.byHash.end()) return std::nullopt;
  return found->second;
}

bool IsGoodDataSeed(const char* target, const uint8_t* data, size_t size) {
  const CorpusSeeds& seeds = SeedsOf(target);
  return !seeds.good.empty() && seeds.good.contains(HashOf(data, size));
}

}  // namespace fuzz::known
