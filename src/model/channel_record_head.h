#pragma once

// The part of the stored channel form that both editions share: bytes 0 to
// 115, ID to R2ToneDecGroup. Each edition's table is this head followed by its
// own tail (edition A: channel_record_form.cpp, edition B: src/editionb).

#include <cstddef>

#include "model/list_records.h"
#include "model/record_layout.h"

// A CHData member in the stored form, and one the data-changed test leaves out.
#define CHANNEL_FIELD(kind, offset, size, member)                                          \
  ::model::MemberField(::model::StoredField::Kind::kind, offset, size,                     \
                       sizeof(::model::CHData::member), offsetof(::model::CHData, member), \
                       #member)
#define CHANNEL_SKIPPED(kind, offset, size, member)                                        \
  ::model::MemberField(::model::StoredField::Kind::kind, offset, size,                     \
                       sizeof(::model::CHData::member), offsetof(::model::CHData, member), \
                       #member, ::model::kSkipAlways)
// The first size bytes of the reserved bytes, never compared.
#define CHANNEL_RESERVE(offset, size)                                                        \
  ::model::PrefixField(::model::StoredField::Kind::Bytes, offset, size,                      \
                       sizeof(::model::CHData::Reserve), offsetof(::model::CHData, Reserve), \
                       "Reserve", ::model::kSkipAlways)

namespace model {

// Where the edition's own fields begin.
inline constexpr int kChannelTailOffset = 116;

// The data-changed test leaves out the skipped fields and compares Name as a text.
inline constexpr StoredField kChannelLayoutHead[] = {
    CHANNEL_FIELD(I16, 0, 2, ID),
    CHANNEL_FIELD(I16, 2, 2, Valid),
    CHANNEL_FIELD(F64, 4, 8, RX_Fre),
    CHANNEL_FIELD(I16, 12, 2, Dup),
    CHANNEL_FIELD(F64, 14, 8, Offset_Fre),
    CHANNEL_FIELD(I16, 22, 2, Type),
    CHANNEL_FIELD(I16, 24, 2, Power),
    CHANNEL_FIELD(I16, 26, 2, WN),
    CHANNEL_FIELD(I16, 28, 2, Invert),
    CHANNEL_FIELD(I16, 30, 2, OVIE),
    CHANNEL_FIELD(I16, 32, 2, OacsuSet),
    CHANNEL_FIELD(I16, 34, 2, TalkAround),
    CHANNEL_FIELD(I16, 36, 2, Dec_Type),
    CHANNEL_FIELD(I16, 38, 2, Dec_CTCSS),
    CHANNEL_FIELD(I16, 40, 2, Dec_DCS),
    CHANNEL_FIELD(I16, 42, 2, Enc_Type),
    CHANNEL_FIELD(I16, 44, 2, Enc_CTCSS),
    CHANNEL_FIELD(I16, 46, 2, Enc_DCS),
    CHANNEL_FIELD(I16, 48, 2, Define_CTCSS),
    CHANNEL_FIELD(I32, 50, 4, Call_ID),
    CHANNEL_FIELD(I16, 54, 2, Own_ID),
    CHANNEL_FIELD(I16, 56, 2, Ptt_ID),
    CHANNEL_FIELD(I16, 58, 2, RepLock),
    CHANNEL_FIELD(I16, 60, 2, SQLCON),
    CHANNEL_FIELD(I16, 62, 2, ScanList),
    CHANNEL_FIELD(I16, 64, 2, GroupID),
    CHANNEL_FIELD(I16, 66, 2, RPGA),
    CHANNEL_FIELD(I16, 68, 2, RPGRCODE_2T),
    CHANNEL_FIELD(I16, 70, 2, RPGRCODE_5T),
    CHANNEL_FIELD(I16, 72, 2, DTMFCode),
    CHANNEL_FIELD(I16, 74, 2, CC),
    CHANNEL_FIELD(I16, 76, 2, Slot),
    CHANNEL_FIELD(I16, 78, 2, TDMA),
    CHANNEL_FIELD(I16, 80, 2, TRUNK),
    CHANNEL_FIELD(I16, 82, 2, BS_Mode),
    CHANNEL_FIELD(I16, 84, 2, EMG_Key),
    CHANNEL_FIELD(I16, 86, 2, Alone),
    CHANNEL_SKIPPED(I16, 88, 2, Spare1),
    CHANNEL_FIELD(I16, 90, 2, EMG_Kind),
    CHANNEL_FIELD(Text, 92, 16, Name),
    CHANNEL_SKIPPED(I32, 108, 4, PendingContact),
    CHANNEL_SKIPPED(I16, 112, 2, Spare2),
    CHANNEL_FIELD(I16, 114, 2, R2ToneDecGroup),
};

static_assert(IsContiguousLayout(kChannelLayoutHead, kChannelTailOffset));

}  // namespace model
