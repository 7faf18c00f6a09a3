/*
 * Decides which table entries are worth storing and supplies the values that stand in for the
 * rest. Each sparse table has a test on a single entry, and the counters and collectors run such
 * tests over a whole table of the data set. For the 5-tone decode codes, one-touch keys,
 * encryption keys and auto-repeater offsets, test and default form a pair: an entry left out comes
 * back only as its default, so the default must itself fail the test. Change one of a pair and the
 * other has to follow, or saving and loading no longer agree.
 */
#include "datafile/payload_tables.h"

#include <algorithm>

#include "datafile/file_data.h"
#include "model/member_tidy.h"
#include "model/record_text.h"

namespace datafile {

namespace {

// Shared by IsEmgCodeStored and DefaultEmgCodes, so a freshly reset key counts as not stored.
constexpr int32_t kEmptyKey = 0xFFFF;

template <typename Table, typename Pred>
int32_t CountIf(const Table& table, Pred pred) {
  return static_cast<int32_t>(std::count_if(table.begin(), table.end(), pred));
}

// Zero and negative values both mean not in use. The writer's own InUse applies the same > 0 test,
// and the two must stay alike for these counts to match the entries written.
bool InUse(int16_t valid) { return valid > 0; }

template <size_t N>
bool HasText(const char (&field)[N]) {
  return FieldTextLength(field, N) > 0;
}

}  // namespace

bool Is5ToneDecodeStored(const model::Tone5InfoCode& e) {
  return e.CodeType != 0 || e.UncodeAck != 0 || e.ToneCount != 0 || HasText(e.Tones) ||
         HasText(e.ToneShow);
}

// The menu type cycles through 1 to 13 by position: index 0 gives 1, index 12 gives 13 and index
// 13 starts again at 1. The same key contents can therefore be a default at one index and not at
// another.
model::OneKeyEntry DefaultOneKey(int index) {
  model::OneKeyEntry e{};
  e.Kind = 1;
  e.MenuType = static_cast<int16_t>(index % 13 + 1);
  e.CallAttr = 1;
  e.CallList = 0;
  e.CallKind = 0;
  e.Content_ID = 0;
  return e;
}

bool IsOneKeyStored(const model::OneKeyEntry& e, int index) {
  // Compared as the payload holds them: a 16-bit value whose byte is the
  // default's byte reads back as the default, so storing it would make a
  // second save differ from the first.
  const model::OneKeyEntry d = DefaultOneKey(index);
  auto byte = [](int16_t v) { return ToFileByte(v); };
  // CallList is compared at full width, the other five by their byte.
  return byte(e.Kind) != byte(d.Kind) || byte(e.MenuType) != byte(d.MenuType) ||
         byte(e.CallAttr) != byte(d.CallAttr) || e.CallList != d.CallList ||
         byte(e.CallKind) != byte(d.CallKind) || byte(e.Content_ID) != byte(d.Content_ID);
}

bool IsEmgCodeStored(const model::EMGCodeData& e) {
  return e.Code_N != kEmptyKey || e.Code_E != kEmptyKey;
}

// Negative offsets and NaN fail this comparison too, so they are left out.
bool IsAutoRepFreqStored(double mhz) { return mhz >= 0.001; }

// With G_Count 5 and a negative ContactID[2] the result is 2, even if later members are valid.
int TrimmedMemberCount(const model::GCallData& g) {
  if (g.G_Count <= 0) return g.G_Count < 0 ? 0 : g.G_Count;
  // The scan is capped at the array's capacity, so an oversized G_Count cannot read past
  // ContactID.
  const int count = std::min<int>(g.G_Count, model::kGroupMemberCount);
  for (int i = 0; i < count; ++i)
    if (g.ContactID[i] < 0) return i;
  // The uncapped count is returned on purpose of the check downstream: a G_Count above the
  // capacity reaches the writer's MemberCount, which fails the save instead of silently dropping
  // members.
  return g.G_Count;
}

bool IsGroupListStored(const model::GCallData& g) {
  return g.Valid > 0 && TrimmedMemberCount(g) > 0;
}

// The predicate also gets the index because a one-touch key's default depends on its position.
template <typename Table, typename Pred>
std::vector<int> CollectIndexes(const Table& table, Pred pred) {
  std::vector<int> indexes;
  for (int i = 0; i < static_cast<int>(table.size()); ++i)
    if (pred(table[i], i)) indexes.push_back(i);
  return indexes;
}

std::vector<int> Collect5ToneDecodes(const model::DataSet& set) {
  return CollectIndexes(set.Header.Tone5.InfoCode,
                        [](const auto& e, int) { return Is5ToneDecodeStored(e); });
}

std::vector<int> CollectOneKeys(const model::DataSet& set) {
  return CollectIndexes(set.Header.OneKey.OneKeys,
                        [](const auto& e, int i) { return IsOneKeyStored(e, i); });
}

std::vector<int> CollectEmgCodes(const model::DataSet& set) {
  return CollectIndexes(set.EncryptionKeys, [](const auto& e, int) { return IsEmgCodeStored(e); });
}

std::vector<int> CollectAutoRepFreqs(const model::DataSet& set) {
  return CollectIndexes(set.AutoRepFreqs, [](double f, int) { return IsAutoRepFreqStored(f); });
}

int32_t Count5ToneCodes(const model::DataSet& set) {
  return CountIf(set.Header.Tone5.Info, [](const auto& e) { return InUse(e.Valid); });
}

int32_t CountDtmfCodes(const model::DataSet& set) {
  // The length byte decides, as in WriteDtmfSection, so count and stored entries agree.
  return CountIf(set.Header.DTMF.EncInfo, [](const auto& e) { return ToFileByte(e.Length) > 0; });
}

int32_t Count2ToneCodes(const model::DataSet& set) {
  return CountIf(set.Header.Tone2.Inf, [](const auto& e) { return InUse(e.Valid); });
}

int32_t CountOneKeyTexts(const model::DataSet& set) {
  return CountIf(set.Header.OneKey.S_Content, [](const auto& e) { return InUse(e.Valid); });
}

int32_t CountChannels(const model::DataSet& set) {
  return CountIf(set.Channels, [](const auto& e) { return InUse(e.Valid); });
}

int32_t CountRadioIds(const model::DataSet& set) {
  return CountIf(set.RadioIds, [](const auto& e) { return InUse(e.Valid); });
}

int32_t CountZones(const model::DataSet& set) {
  return CountIf(set.Zones, [](const auto& e) { return InUse(e.Valid); });
}

int32_t CountScanLists(const model::DataSet& set) {
  return CountIf(set.ScanLists, [](const auto& e) { return InUse(e.Valid); });
}

int32_t CountCbEntries(const model::DataSet& set) {
  return CountIf(set.AddressBook, [](const auto& e) { return InUse(e.Valid); });
}

int32_t CountPreSms(const model::DataSet& set) {
  return CountIf(set.PresetSms(), [](const auto& e) { return InUse(e.Valid); });
}

int32_t CountFmChannels(const model::DataSet& set) {
  return CountIf(set.FmChannels, [](const auto& e) { return InUse(e.Valid); });
}

int32_t CountTone2Decodes(const model::DataSet& set) {
  return CountIf(set.Tone2Decode, [](const auto& e) { return InUse(e.Valid); });
}

// Changes the set it is given; BuildPayloadOfSections calls it for the trimming alone and ignores
// the count.
int32_t CountGroupLists(model::DataSet& set) {
  for (model::GCallData& g : set.GroupLists) model::TrimGroupListMembers(g);
  return CountIf(set.GroupLists, [](const auto& e) { return InUse(e.Valid); });
}

void Default5ToneDecodes(std::span<model::Tone5InfoCode> codes) {
  for (model::Tone5InfoCode& e : codes) {
    // The whole entry is replaced before the texts are filled; the other way round, this
    // assignment would wipe the fill.
    e = model::Tone5InfoCode{};
    model::SetNulThenBlanks(e.Tones);
    model::SetNulThenBlanks(e.ToneShow);
  }
}

void DefaultOneKeys(std::span<model::OneKeyEntry> keys) {
  for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
    const model::OneKeyEntry d = DefaultOneKey(i);
    model::OneKeyEntry& e = keys[i];
    e.Kind = d.Kind;
    e.MenuType = d.MenuType;
    e.CallAttr = d.CallAttr;
    e.CallList = d.CallList;
    e.CallKind = d.CallKind;
    e.Content_ID = d.Content_ID;
  }
}

void DefaultEmgCodes(std::span<model::EMGCodeData> keys) {
  for (model::EMGCodeData& key : keys) {
    key.Code_N = kEmptyKey;
    key.Code_E = kEmptyKey;
  }
}

void DefaultAutoRepFreqs(std::span<double> offsets) {
  for (double& f : offsets) f = 0.0;
}

// Passing the table instead of the set selects the span overload, so these four do not call
// themselves.
void Default5ToneDecodes(model::DataSet& set) { Default5ToneDecodes(set.Header.Tone5.InfoCode); }
void DefaultOneKeys(model::DataSet& set) { DefaultOneKeys(set.Header.OneKey.OneKeys); }
void DefaultEmgCodes(model::DataSet& set) { DefaultEmgCodes(set.EncryptionKeys); }
void DefaultAutoRepFreqs(model::DataSet& set) { DefaultAutoRepFreqs(set.AutoRepFreqs); }

}  // namespace datafile
