#include "model/channel_record_form.h"

#include <cstddef>

#include "model/seams.h"

namespace model {

namespace {

#define CH_FIELD(kind, offset, size, member)                                 \
  MemberField(StoredField::Kind::kind, offset, size, sizeof(CHData::member), \
              offsetof(CHData, member), #member)
// A field the data-changed test leaves out.
#define CH_SKIPPED(kind, offset, size, member)                               \
  MemberField(StoredField::Kind::kind, offset, size, sizeof(CHData::member), \
              offsetof(CHData, member), #member, kSkipAlways)

// Edition A's stored channel: 214 bytes. The data-changed test leaves out the
// skipped fields and compares Name as a text.
constexpr StoredField kChannelLayoutA[] = {
    CH_FIELD(I16, 0, 2, ID),
    CH_FIELD(I16, 2, 2, Valid),
    CH_FIELD(F64, 4, 8, RX_Fre),
    CH_FIELD(I16, 12, 2, Dup),
    CH_FIELD(F64, 14, 8, Offset_Fre),
    CH_FIELD(I16, 22, 2, Type),
    CH_FIELD(I16, 24, 2, Power),
    CH_FIELD(I16, 26, 2, WN),
    CH_FIELD(I16, 28, 2, Invert),
    CH_FIELD(I16, 30, 2, OVIE),
    CH_FIELD(I16, 32, 2, OacsuSet),
    CH_FIELD(I16, 34, 2, TalkAround),
    CH_FIELD(I16, 36, 2, Dec_Type),
    CH_FIELD(I16, 38, 2, Dec_CTCSS),
    CH_FIELD(I16, 40, 2, Dec_DCS),
    CH_FIELD(I16, 42, 2, Enc_Type),
    CH_FIELD(I16, 44, 2, Enc_CTCSS),
    CH_FIELD(I16, 46, 2, Enc_DCS),
    CH_FIELD(I16, 48, 2, Define_CTCSS),
    CH_FIELD(I32, 50, 4, Call_ID),
    CH_FIELD(I16, 54, 2, Own_ID),
    CH_FIELD(I16, 56, 2, Ptt_ID),
    CH_FIELD(I16, 58, 2, RepLock),
    CH_FIELD(I16, 60, 2, SQLCON),
    CH_FIELD(I16, 62, 2, ScanList),
    CH_FIELD(I16, 64, 2, GroupID),
    CH_FIELD(I16, 66, 2, RPGA),
    CH_FIELD(I16, 68, 2, RPGRCODE_2T),
    CH_FIELD(I16, 70, 2, RPGRCODE_5T),
    CH_FIELD(I16, 72, 2, DTMFCode),
    CH_FIELD(I16, 74, 2, CC),
    CH_FIELD(I16, 76, 2, Slot),
    CH_FIELD(I16, 78, 2, TDMA),
    CH_FIELD(I16, 80, 2, TRUNK),
    CH_FIELD(I16, 82, 2, BS_Mode),
    CH_FIELD(I16, 84, 2, EMG_Key),
    CH_FIELD(I16, 86, 2, Alone),
    CH_SKIPPED(I16, 88, 2, Spare1),
    CH_FIELD(I16, 90, 2, EMG_Kind),
    CH_FIELD(Text, 92, 16, Name),
    CH_SKIPPED(I32, 108, 4, PendingContact),
    CH_SKIPPED(I16, 112, 2, Spare2),
    CH_FIELD(I16, 114, 2, R2ToneDecGroup),
    CH_FIELD(U8, 116, 1, link_measure),
    CH_FIELD(U8, 117, 1, simplex),
    CH_FIELD(U8, 118, 1, DigiAprsUpDate),
    CH_FIELD(U8, 119, 1, DigiAprsUpNum),
    CH_SKIPPED(Bytes, 120, 94, Reserve),
};

#undef CH_FIELD
#undef CH_SKIPPED

static_assert(IsContiguousLayout(kChannelLayoutA, kStoredChannelSize));

}  // namespace

std::span<const StoredField> ChannelLayoutEditionA() { return kChannelLayoutA; }

void StoreChannelRecordEditionA(const CHData& channel, uint8_t* out) {
  StoreFields(&channel, kChannelLayoutA, out);
}

void LoadChannelRecordEditionA(const uint8_t* bytes, CHData& channel) {
  LoadFields(bytes, kChannelLayoutA, &channel);
}

void StoreChannelRecord(const CHData& channel, uint8_t* out) {
  Seams().StoreChannelRecord(channel, out);
}

void LoadChannelRecord(const uint8_t* bytes, CHData& channel) {
  Seams().LoadChannelRecord(bytes, channel);
}

}  // namespace model
