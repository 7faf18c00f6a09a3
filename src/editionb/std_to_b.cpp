#include "editionb/std_to_b.h"

#include <array>
#include <optional>
#include <string_view>

#include "editionb/reference_upkeep.h"
#include "sistermodels/std_tree.h"
#include "sistermodels/std_values.h"
#include "sistermodels/std_vocabulary.h"

namespace editionb {

namespace {

using model::CHData;
using model::DTMFOwnIdEntry;
using model::OptionData;
using model::PowerOnChannel;
using model::Tone5Data;
using model::Tone5OwnIdEntry;
using sistermodels::StdApplier;
using sistermodels::StdError;
using sistermodels::StdField;
using sistermodels::StdForm;
using sistermodels::StdKeyId;
using sistermodels::StdVocabulary;

// The channel's own-ID references, which the tree of an edition-A file does
// not carry but another model's tree may.
constexpr StdField kChannelOwnIds[] = {
    STD_FIELD(CHData, DtmfOwnId, Byte),
    STD_FIELD(CHData, R5toneOwnId, Byte),
};

// Brenlow's option members that edition A does not have.
constexpr StdField kOptionSimplex[] = {
    STD_FIELD(OptionData, SimpRepter, Byte),
    STD_FIELD(OptionData, SimpRepterSlot, Byte),
    STD_FIELD(OptionData, SimpRepterVoiceEn, Byte),
};

// Edition A keeps it among the options, Brenlow in the power-on record.
constexpr StdField kPowerOnBookOwnId[] = {
    STD_FIELD(PowerOnChannel, BookOwnId, Byte),
};

// The 5-tone timings, all read as bytes; seven are 16-bit members.
constexpr StdField kTone5Timings[] = {
    STD_FIELD(Tone5Data, EncodeDelay, Byte),
    STD_FIELD(Tone5Data, EndTM, Byte),
    STD_FIELD(Tone5Data, LockOutTM, Byte),
    STD_FIELD(Tone5Data, UncodeResetTime, Byte),
    STD_FIELD(Tone5Data, FirstDelay, Byte),
    STD_FIELD(Tone5Data, Beep, Byte),
    STD_FIELD(Tone5Data, ANI_InterChar, Byte),
    STD_FIELD(Tone5Data, StopTimeCode, Byte),
    STD_FIELD(Tone5Data, StopTime, Byte),
    STD_FIELD(Tone5Data, DecodeTime, Byte),
    STD_FIELD(Tone5Data, FirstDelayAfterStop, Byte),
};

// The decode settings of edition A's own 5-tone code, which become those of
// own-ID entry 0.
constexpr StdField kTone5OwnCode[] = {
    STD_FIELD_AS("UncodeToneSet", Tone5OwnIdEntry, ToneSet, Int16),
    STD_FIELD_AS("UncodeToneLong", Tone5OwnIdEntry, ToneLong, Int16),
    STD_FIELD_AS("UncodeAck", Tone5OwnIdEntry, UncodeAck, Int16),
};

// The decode response of edition A's own DTMF ID, which becomes that of
// own-ID entry 0.
constexpr StdField kDtmfOwnCode[] = {
    STD_FIELD_AS("UncodeAck", DTMFOwnIdEntry, UncodeAck, Int16),
};

constinit StdVocabulary kChannelOwnIdsVocabulary{kChannelOwnIds};
constinit StdVocabulary kOptionSimplexVocabulary{kOptionSimplex};
constinit StdVocabulary kPowerOnBookOwnIdVocabulary{kPowerOnBookOwnId};
constinit StdVocabulary kTone5TimingsVocabulary{kTone5Timings};
constinit StdVocabulary kTone5OwnCodeVocabulary{kTone5OwnCode};
constinit StdVocabulary kDtmfOwnCodeVocabulary{kDtmfOwnCode};

// The lock keys and their bits of LockBits.
struct LockKey {
  const char* key;
  int bit;
};
constexpr LockKey kLockKeys[] = {
    {"Knob_Lock", 0}, {"Keyboard_Lock", 1}, {"SideKey_Lock", 3}, {"ForcedLock", 4}};

// Ids of the keys the readers test themselves, interned once.
struct ReaderKeys {
  uint32_t ScanList = StdKeyId("ScanList");
  uint32_t AutoRepFreq[4] = {StdKeyId("AutoRepFreq0"), StdKeyId("AutoRepFreq1"),
                             StdKeyId("AutoRepFreq2"), StdKeyId("AutoRepFreq3")};
  uint32_t Lock[std::size(kLockKeys)] = {StdKeyId(kLockKeys[0].key), StdKeyId(kLockKeys[1].key),
                                         StdKeyId(kLockKeys[2].key), StdKeyId(kLockKeys[3].key)};
  uint32_t ID = StdKeyId("ID");
  uint32_t UncodeTones = StdKeyId("UncodeTones");
  uint32_t UncodeTones2 = StdKeyId("UncodeTones2");
  uint32_t UncodeToneCount = StdKeyId("UncodeToneCount");
  uint32_t S = StdKeyId("S");
  uint32_t E = StdKeyId("E");
  uint32_t O = StdKeyId("O");
  uint32_t Channel = StdKeyId("Channel");
};

const ReaderKeys& Keys() {
  static const ReaderKeys keys;
  return keys;
}

// The number of the node's value in the byte range. False when the apply
// stops; an empty v when the node is passed over (StdApplier::FitOrFail).
bool ReadByte(StdApplier& a, int32_t node, std::optional<int64_t>& v) {
  v = sistermodels::ReadStdInteger(a.tree.Value(node), StdForm::Byte);
  return v || a.FitOrFail(node);
}

// lock := v * 2^bit + (lock AND NOT 2^bit); a value above 1 carries into the
// higher bits, and a result beyond a byte is an error.
bool SetLockBit(StdApplier& a, int32_t node, int bit) {
  std::optional<int64_t> v;
  if (!ReadByte(a, node, v)) return false;
  if (!v) return true;
  uint8_t& lock = a.set.Header.Option.LockBits;
  const int64_t mask = int64_t{1} << bit;
  const int64_t result = *v * mask + (lock & ~mask);
  if (result > 255) return a.FitOrFail(node);
  lock = static_cast<uint8_t>(result);
  return true;
}

}  // namespace

bool ReadStdChannel(StdApplier& a, void* channel, int32_t node) {
  auto& ch = *static_cast<CHData*>(channel);
  const uint32_t key = a.tree.Node(node).Key;
  if (key == Keys().ScanList) {
    // Edition A's one scan list becomes the first of the eight; the others are empty.
    std::optional<int64_t> v;
    if (!ReadByte(a, node, v)) return false;
    ch.ChannelScanListSet.fill(255);
    if (v) ch.ChannelScanListSet[0] = static_cast<uint8_t>(*v);
    return true;
  }
  if (kChannelOwnIdsVocabulary.Find(key) != nullptr)
    return a.SetFields(&ch, kChannelOwnIdsVocabulary, node);
  return a.SetFields(&ch, sistermodels::vocab::Channel(), node);
}

bool ReadStdOption(StdApplier& a, int32_t node) {
  const ReaderKeys& k = Keys();
  const uint32_t key = a.tree.Node(node).Key;
  for (size_t i = 0; i < std::size(kLockKeys); ++i)
    if (key == k.Lock[i]) return SetLockBit(a, node, kLockKeys[i].bit);
  for (uint32_t freq : k.AutoRepFreq)
    if (key == freq) return true;
  model::DataSet& set = a.set;
  if (kPowerOnBookOwnIdVocabulary.Find(key) != nullptr)
    return a.SetFields(&set.PowerOn, kPowerOnBookOwnIdVocabulary, node);
  if (sistermodels::vocab::OptionPowerOn().Find(key) != nullptr)
    return a.SetFields(&set.PowerOn, sistermodels::vocab::OptionPowerOn(), node);
  if (kOptionSimplexVocabulary.Find(key) != nullptr)
    return a.SetFields(&set.Header.Option, kOptionSimplexVocabulary, node);
  return a.SetFields(&set.Header.Option, sistermodels::vocab::Option(), node);
}

bool ReadStdDtmf(StdApplier& a, int32_t node) {
  const uint32_t key = a.tree.Node(node).Key;
  std::array<DTMFOwnIdEntry, model::kOwnIdCount>& ownIds = a.set.DTMFOwnIds;
  if (key == Keys().ID) {
    // Edition A's one own ID becomes entry 0, the only one in use; an empty
    // one leaves none in use. Names and the other fields stay.
    for (DTMFOwnIdEntry& e : ownIds) e.Valid = 0;
    const std::string_view value = a.tree.Value(node);
    if (value.empty()) return true;
    ownIds[0].Valid = 1;
    sistermodels::ReadStdText(value, ownIds[0].Code, sizeof ownIds[0].Code);
    return true;
  }
  if (kDtmfOwnCodeVocabulary.Find(key) != nullptr)
    return a.SetFields(&ownIds[0], kDtmfOwnCodeVocabulary, node);
  // The codes and the other settings as edition A reads them.
  return sistermodels::SetStdDTMF(a, node);
}

bool ReadStd5Tone(StdApplier& a, int32_t node) {
  const ReaderKeys& k = Keys();
  const uint32_t key = a.tree.Node(node).Key;
  std::array<Tone5OwnIdEntry, model::kOwnIdCount>& ownIds = a.set.Tone5OwnIds;
  if (key == k.UncodeTones || key == k.UncodeTones2) {
    // Edition A's own code becomes entry 0, in use even when the code is empty.
    for (Tone5OwnIdEntry& e : ownIds) e.Valid = 0;
    ownIds[0].Valid = 1;
    sistermodels::ReadStdText(a.tree.Value(node), ownIds[0].Code, sizeof ownIds[0].Code);
    return true;
  }
  if (key == k.UncodeToneCount) return true;
  if (kTone5OwnCodeVocabulary.Find(key) != nullptr)
    return a.SetFields(&ownIds[0], kTone5OwnCodeVocabulary, node);
  if (kTone5TimingsVocabulary.Find(key) != nullptr)
    return a.SetFields(&a.set.Header.Tone5, kTone5TimingsVocabulary, node);
  // The decode codes, the start and end codes, the code list and the user
  // tones as edition A reads them; every settings key was taken above.
  return sistermodels::SetStd5Tone(a, node);
}

namespace {

template <bool (*Reader)(StdApplier&, int32_t)>
bool EachChildTo(StdApplier& a, int32_t node) {
  return a.EachChild(node, [&a](int32_t c) { return Reader(a, c); });
}

}  // namespace

bool ApplyStdChannelsB(StdApplier& a, int32_t node) {
  static const sistermodels::StdListGroup* const channels =
      sistermodels::FindStdListGroup(Keys().Channel);
  return sistermodels::ApplyStdListGroup(a, node, *channels, &ReadStdChannel);
}

bool ApplyStdOptionB(StdApplier& a, int32_t node) { return EachChildTo<ReadStdOption>(a, node); }
bool ApplyStdDtmfB(StdApplier& a, int32_t node) { return EachChildTo<ReadStdDtmf>(a, node); }
bool ApplyStd5ToneB(StdApplier& a, int32_t node) { return EachChildTo<ReadStd5Tone>(a, node); }

bool ApplyStdToneTipsB(StdApplier& a, int32_t node) {
  const ReaderKeys& k = Keys();
  model::ToneTipData& tips = a.set.ToneTip;
  return a.EachChild(node, [&](int32_t c) {
    const uint32_t key = a.tree.Node(c).Key;
    std::array<model::ToneTipEntry, 5>* group = key == k.S   ? &tips.S
                                                : key == k.E ? &tips.E
                                                : key == k.O ? &tips.O
                                                             : nullptr;
    if (group == nullptr) return true;
    const std::optional<int64_t> n = sistermodels::ReadStdInteger(a.tree.Value(c), StdForm::Int32);
    if (!n) return a.Fail(c, StdError::BadValue);
    if (*n < 0 || *n > sistermodels::kStdToneTipLast) return a.Fail(c, StdError::BadIndex);
    model::ToneTipEntry& entry = (*group)[static_cast<size_t>(*n)];
    return a.EachChild(c, [&](int32_t f) { return sistermodels::SetStdToneTip(a, entry, f); });
  });
}

void InstallStdDispatchB() {
  sistermodels::SetStdDispatchAction("Channel", &ApplyStdChannelsB);
  sistermodels::SetStdDispatchAction("Option", &ApplyStdOptionB);
  sistermodels::SetStdDispatchAction("DTMF", &ApplyStdDtmfB);
  sistermodels::SetStdDispatchAction("5Tone", &ApplyStd5ToneB);
  sistermodels::SetStdDispatchAction("Opt_ToneTip", &ApplyStdToneTipsB);
}

void MendImportedOwnIdRefs(model::DataSet& set) {
  for (CHData& ch : set.Channels)
    if (ch.Valid > 0) CheckChannelOwnIds(ch, set);
}

}  // namespace editionb
