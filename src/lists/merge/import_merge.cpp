/*
 * Backs the state that the merge's steps pass along. A live channel is copied into a reference at
 * its first request and served from that copy afterwards, so requests must come before a commit
 * changes the working set. Prior records are kept under a key packed from kind, row and column.
 */
#include "lists/merge/import_merge.h"

#include <algorithm>

#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/lookups.h"
#include "platform/codec.h"

namespace lists {

ImportMergeParams& MergeParams() {
  static ImportMergeParams params;
  return params;
}

ImportMerge::ImportMerge()
    : noPriorityText(platform::ToAnsi(model::LangText(2430))),
      fixedPriorityText(platform::ToAnsi(model::LangText(10320))),
      noListText(platform::ToAnsi(model::LangText(20089))),
      noTargetText(platform::ToAnsi(model::LangText(30350))),
      noneShownText(platform::ToAnsi(model::LangText(20089))) {}

bool ImportMerge::Imported(int kind) const {
  return kind >= 0 && static_cast<size_t>(kind) < imported.size() &&
         imported[static_cast<size_t>(kind)] != 0;
}

const ChannelRef& ChannelCapture::Channel(int32_t index) {
  static const ChannelRef kNone = [] {
    ChannelRef none;
    none.Unused = true;
    return none;
  }();
  if (index < 0 || index >= model::kChannelCount) return kNone;
  // Both vectors get their full size at once and never grow again, so a returned reference stays
  // valid as long as this object.
  if (captured_.empty()) {
    captured_.resize(model::kChannelCount);
    isCaptured_.assign(model::kChannelCount, 0);
  }
  const auto i = static_cast<size_t>(index);
  ChannelRef& ref = captured_[i];
  if (!isCaptured_[i]) {
    isCaptured_[i] = 1;
    const model::CHData& ch = model::Working().Channels[i];
    ref.Unused = ch.Valid <= 0;
    ref.Captured = ch.Valid > 0;
    if (ch.Valid > 0) {
      const auto channel = static_cast<int16_t>(index);
      ref.Name = NameOf(ch.Name);
      ref.RX = model::ChannelRxFre(channel);
      ref.TX = model::ChannelTxFre(channel);
      if (MergeParams().matchSlotAndColourCode) {
        ref.Slot = model::ChannelSlot(channel);
        ref.CC = model::ChannelCC(channel);
      }
    }
  }
  return ref;
}

void ImportMerge::StepDone(const MergeKind* kind) {
  if (kind) indexes.DropOver(kind);
}

namespace {

// Kind takes the top 16 bits, row the middle 32 and column the low 16: 1, 2 and 3 give
// 0x0001000000020003. The unsigned casts keep a negative value's sign bits out of the neighbouring
// fields.
uint64_t PriorKey(int kind, int32_t row, int16_t column) {
  return (static_cast<uint64_t>(static_cast<uint16_t>(kind)) << 48) |
         (static_cast<uint64_t>(static_cast<uint32_t>(row)) << 16) | static_cast<uint16_t>(column);
}

}  // namespace

void ImportMerge::NotePriorRecord(int kind, int32_t row, int16_t column, int32_t record) {
  // A negative record leaves an earlier note under the key in place; any other replaces it.
  if (record >= 0) prior_.insert_or_assign(PriorKey(kind, row, column), record);
}

int32_t ImportMerge::PriorRecord(int kind, int32_t row, int16_t column) const {
  const auto at = prior_.find(PriorKey(kind, row, column));
  return at != prior_.end() ? at->second : -1;
}

// With size 32, a count of -1 gives 0 and 40 gives 32.
int MemberCount(int16_t count, int size) { return std::clamp<int>(count, 0, size); }

bool IsEmptyName(const QByteArray& name) {
  return model::CleanedField(name.constData(), static_cast<size_t>(name.size())).empty();
}

// Only `name` is cleaned; `text` is compared byte for byte.
bool SameText(const QByteArray& name, const QByteArray& text) {
  return model::CleanedField(name.constData(), static_cast<size_t>(name.size())) ==
         std::string_view(text.constData(), static_cast<size_t>(text.size()));
}

}  // namespace lists
