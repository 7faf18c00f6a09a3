#include "editionb/stored_forms_b.h"

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "datafile/stored_form_macros.h"
#include "editionb/channel_form_b.h"
#include "model/channel_record_form.h"

namespace editionb {

namespace {

using model::kSkipAlways;
using model::StoredField;
using model::StoredLayout;
using Kind = model::StoredField::Kind;

// The own-ID entries: every field is compared, the texts after RTrimAtNull.
namespace tone5_own_id {
using R = model::Tone5OwnIdEntry;
constexpr StoredField kFields[] = {
    FIELD(Text, 0, 7, Code),     FIELD(I16, 7, 2, Valid),      FIELD(I16, 9, 2, ToneSet),
    FIELD(I16, 11, 2, ToneLong), FIELD(I16, 13, 2, UncodeAck), FIELD(Text, 15, 16, Name),
};
constexpr StoredLayout kLayout{kFields, StoredFormB<R>::kSize};
}  // namespace tone5_own_id

namespace dtmf_own_id {
using R = model::DTMFOwnIdEntry;
constexpr StoredField kFields[] = {
    FIELD(Text, 0, 3, Code),
    FIELD(I16, 3, 2, Valid),
    FIELD(I16, 5, 2, UncodeAck),
    FIELD(Text, 7, 16, Name),
};
constexpr StoredLayout kLayout{kFields, StoredFormB<R>::kSize};
}  // namespace dtmf_own_id

// The power-on record: its first eight bytes are compared. BookOwnId and
// RxBKLightDelay are held in the first two reserved bytes of the record, so
// the stored reserved bytes begin at the record's third.
namespace power_on {
using R = model::PowerOnChannel;
constexpr size_t kReserveFrom = 2;
constexpr StoredField kFields[] = {
    FIELD(U8, 0, 1, StartChUse),
    FIELD(U8, 1, 1, StartZone1),
    FIELD(U8, 2, 1, StartZone2),
    FIELD(U8, 3, 1, StartCurChan1),
    FIELD(U8, 4, 1, StartCurChan2),
    FIELD(U8, 5, 1, BookOwnId),
    FIELD(U8, 6, 1, LastHeardChanSet),
    FIELD(U8, 7, 1, RxBKLightDelay),
    model::MemberField(Kind::Bytes, 8, 98, sizeof(R::Reserve) - kReserveFrom,
                       offsetof(R, Reserve) + kReserveFrom, "Reserve", kSkipAlways),
};
constexpr StoredLayout kLayout{kFields, StoredFormB<R>::kSize};
static_assert(offsetof(R, RxBKLightDelay) + 1 == offsetof(R, Reserve) + kReserveFrom);
}  // namespace power_on

// The options: edition A's fields up to CallModeDisKind, then this tail. The
// change test compares up to AutoRepeaterB, not the reserved bytes nor the flags.
namespace option {
using R = model::OptionData;
constexpr uint16_t kTailOffset = 220;
constexpr StoredField kTail[] = {
    FIELD(U8, 220, 1, CallSignRedDis),     FIELD(U8, 221, 1, SimpRepter),
    FIELD(U8, 222, 1, MeasurePeriod),      FIELD(U8, 223, 1, SimpRepterVoiceEn),
    FIELD(U8, 224, 1, MenuDisWorkContact), FIELD(U8, 225, 1, KeyVoiceSet),
    FIELD(U8, 226, 1, LockBits),           FIELD(U8, 227, 1, TxLastCallDis),
    FIELD(U8, 228, 1, SmsFormat),          FIELD(U8, 229, 1, SimpRepterSlot),
    FIELD(U8, 230, 1, DisUnitSet),         FIELD(U8, 231, 1, AutoRepeaterB),
    SKIPPED(Bytes, 232, 4, ReserveB),      SKIPPED(U8, 236, 1, DcfScanNumbering),
    SKIPPED(U8, 237, 1, DcfGroupList332),  SKIPPED(U8, 238, 1, DcfContactsPacked),
    SKIPPED(U8, 239, 1, DcfIdListPacked),  SKIPPED(U8, 240, 1, DcfCounted),
};

std::vector<StoredField> MakeFields() {
  std::vector<StoredField> fields;
  for (const StoredField& f : datafile::StoredForm<R>::Layout().fields)
    if (f.offset < kTailOffset) fields.push_back(f);
  fields.insert(fields.end(), std::begin(kTail), std::end(kTail));
  return fields;
}
}  // namespace option

// The 5-tone settings: edition A's fields but bytes 29 to 44, which hold the
// 16 reserved bytes; the 6-character own code is compared.
namespace tone5 {
using R = model::Tone5Data;
constexpr uint16_t kReserveOffset = 29;
constexpr uint16_t kReserveEnd = 45;
constexpr StoredField kReserve = SKIPPED(Bytes, 29, 16, Reserve);

std::vector<StoredField> MakeFields() {
  std::vector<StoredField> fields;
  const std::span<const StoredField> a = datafile::StoredForm<R>::Layout().fields;
  for (StoredField f : a) {
    if (f.offset >= kReserveOffset) break;
    if (f.memberOffset == offsetof(R, UncodeTones)) f.skipIn = 0;
    fields.push_back(f);
  }
  fields.push_back(kReserve);
  for (const StoredField& f : a)
    if (f.offset >= kReserveEnd) fields.push_back(f);
  return fields;
}
}  // namespace tone5

#undef FIELD
#undef SKIPPED

static_assert(model::IsContiguousLayout(tone5_own_id::kFields, tone5_own_id::kLayout.size));
static_assert(model::IsContiguousLayout(dtmf_own_id::kFields, dtmf_own_id::kLayout.size));
static_assert(model::IsContiguousLayout(power_on::kFields, power_on::kLayout.size));

// A header form of edition A with edition B's 5-tone settings and options in
// place of edition A's; the records after them move up by the size difference.
std::vector<StoredField> WithFormsB(std::span<const StoredField> fieldsA) {
  std::vector<StoredField> fields;
  uint16_t next = 0;
  for (StoredField f : fieldsA) {
    if (f.kind == Kind::Record && f.memberOffset == offsetof(model::FileHeader, Tone5))
      f.layout = &StoredFormB<model::Tone5Data>::Layout();
    if (f.kind == Kind::Record && f.memberOffset == offsetof(model::FileHeader, Option))
      f.layout = &StoredFormB<model::OptionData>::Layout();
    if (f.kind == Kind::Record) f.size = static_cast<uint16_t>(f.layout->size * f.count);
    f.offset = next;
    next = static_cast<uint16_t>(next + f.size);
    fields.push_back(f);
  }
  return fields;
}

// A table built at first use from edition A's, with its size.
struct BuiltLayout {
  std::vector<StoredField> fields;
  StoredLayout layout;
  BuiltLayout(std::vector<StoredField> built, int size)
      : fields(std::move(built)), layout{fields, static_cast<uint16_t>(size)} {}
  BuiltLayout(const BuiltLayout&) = delete;
  BuiltLayout& operator=(const BuiltLayout&) = delete;
};

}  // namespace

const StoredLayout& StoredFormB<model::Tone5Data>::Layout() {
  static const BuiltLayout built(tone5::MakeFields(), kSize);
  return built.layout;
}

const StoredLayout& StoredFormB<model::OptionData>::Layout() {
  static const BuiltLayout built(option::MakeFields(), kSize);
  return built.layout;
}

const StoredLayout& StoredFormB<model::FileHeader>::Layout() {
  static const BuiltLayout built(
      WithFormsB(datafile::StoredForm<model::FileHeader>::Layout().fields), kSize);
  return built.layout;
}

const StoredLayout& OldHeaderLayout() {
  static const BuiltLayout built(WithFormsB(datafile::OldestHeaderLayout().fields),
                                 kStoredOldHeaderSize);
  return built.layout;
}

const StoredLayout& StoredFormB<model::PowerOnChannel>::Layout() { return power_on::kLayout; }

const StoredLayout& StoredFormB<model::Tone5OwnIdEntry>::Layout() { return tone5_own_id::kLayout; }

const StoredLayout& StoredFormB<model::DTMFOwnIdEntry>::Layout() { return dtmf_own_id::kLayout; }

const StoredLayout& StoredFormB<model::CHData>::Layout() {
  static const StoredLayout layout{ChannelLayoutEditionB(), model::kStoredChannelSize};
  return layout;
}
static_assert(StoredFormB<model::CHData>::kSize == model::kStoredChannelSize);

void StoreOldHeader(const model::FileHeader& header, uint8_t* out) {
  model::StoreFields(&header, OldHeaderLayout().fields, out);
}

void LoadOldHeader(const uint8_t* bytes, model::FileHeader& header) {
  model::LoadFields(bytes, OldHeaderLayout().fields, &header);
}

}  // namespace editionb
