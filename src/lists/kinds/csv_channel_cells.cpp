/*
 * Turns channel values into the bytes of file cells, and cells back into references that name
 * channels. When writing, the cache formats a working channel once and member lists are joined
 * from its stored texts. When reading, a cell is cut at both ends or split into parts, then stored
 * by attribute into ChannelRef entries. Header, enumeration and slot texts are held as bytes, so
 * recognising a cell is a plain byte comparison. These texts are snapshots: Load or Reset has to
 * run again after the language, the name mode or the working channels change.
 */
#include "lists/kinds/csv_channel_cells.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

#include "lists/csv/csv_cells.h"
#include "lists/csv/list_parts.h"
#include "lists/kinds/csv_fields.h"
#include "lists/merge/channel_finders.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/list_options.h"
#include "model/lookups.h"
#include "model/name_key.h"
#include "model/value_format.h"
#include "platform/codec.h"
#include "platform/numbers.h"

namespace lists {

namespace {

// The range test is made on the 64-bit whole number before narrowing, so the cast cannot wrap. For
// a byte, 2.5 gives 2 and 3.5 gives 4, while 255.5 rounds to 256 and gives nullopt.
template <typename T>
std::optional<T> WholeIn(double value) {
  const int64_t whole = platform::RoundHalfEven(value);
  if (whole < std::numeric_limits<T>::min() || whole > std::numeric_limits<T>::max())
    return std::nullopt;
  return static_cast<T>(whole);
}

// Reads just the argument that belongs to attr; callers pass placeholders for the others.
void SetAttr(ChannelRef& ref, ChannelAttr attr, QByteArrayView name, double mhz, int16_t value) {
  switch (attr) {
    case ChannelAttr::Name:
      ref.Name = name.toByteArray();
      break;
    case ChannelAttr::RX:
      ref.RX = mhz;
      break;
    case ChannelAttr::TX:
      ref.TX = mhz;
      break;
    case ChannelAttr::Slot:
      ref.Slot = value;
      break;
    case ChannelAttr::CC:
      ref.CC = value;
      break;
  }
}

// What a part of a list cell gives, when it gives an entry.
struct ListEntry {
  // The defaults are also the values for "not given", so a part that is taken but not understood
  // needs no further handling.
  bool taken = false;
  double mhz = -1.0;
  int16_t value = -1;
};

// For a name the entry carries no text; ReadChannelRefList stores the part itself. A part left
// untaken holds no position, so the parts after it move up by one.
ListEntry ReadListPart(ChannelAttr attr, QByteArrayView part, const SlotTexts& slotTexts) {
  ListEntry e;
  if (part.isEmpty()) return e;
  switch (attr) {
    case ChannelAttr::Name:
      e.taken = true;
      break;
    case ChannelAttr::RX:
    case ChannelAttr::TX:
      if (const std::optional<double> mhz = CellNumber(part)) {
        e.taken = true;
        e.mhz = *mhz;
      }
      break;
    case ChannelAttr::Slot:
      e.taken = true;
      e.value = slotTexts.Read(part);
      break;
    case ChannelAttr::CC:
      e.taken = true;
      // A colour code beyond 16 bits is none.
      if (const std::optional<double> cc = CellNumber(part)) e.value = Whole16(*cc).value_or(-1);
      break;
  }
  return e;
}

}  // namespace

QByteArray LangBytes(int id) { return platform::ToAnsi(model::LangText(id)); }

std::optional<int16_t> Whole16(double value) { return WholeIn<int16_t>(value); }
std::optional<int32_t> Whole32(double value) { return WholeIn<int32_t>(value); }
std::optional<uint8_t> WholeByte(double value) { return WholeIn<uint8_t>(value); }

NumberText NumberText::Fre5(double mhz) {
  NumberText t;
  const FreKey key = Fre5Key(mhz);
  // A huge key is not used as a count; the text is formatted into long_, which View prefers over
  // the buffer.
  if (key.huge) {
    t.long_ = model::FormatFre5(mhz).toLatin1();
    return t;
  }
  // The key is the text's 10 Hz count.
  const uint64_t units =
      key.value < 0 ? 0 - static_cast<uint64_t>(key.value) : static_cast<uint64_t>(key.value);
  // The magnitude is formed in unsigned arithmetic, because negating the smallest 64-bit value
  // would overflow. Even the largest count needs 21 characters with sign, point and decimals,
  // which fits the buffer.
  char* p = t.buf_;
  if (key.value < 0) *p++ = '-';
  p = std::to_chars(p, t.buf_ + sizeof t.buf_, units / 100000).ptr;
  *p++ = '.';
  uint64_t fraction = units % 100000;
  // Filling five places from the right keeps leading zeros: 43300625 units leave the fraction 625,
  // written as "00625", so the text is "433.00625".
  for (int i = 4; i >= 0; --i, fraction /= 10) p[i] = static_cast<char>('0' + fraction % 10);
  // p still stands on the first decimal here, hence the 5 added for the length.
  t.size_ = p + 5 - t.buf_;
  return t;
}

// The sign is written apart from the digits because the whole part may be 0: -5 tenths gives
// "-0.5".
NumberText NumberText::Tenths(int64_t tenths) {
  NumberText t;
  const uint64_t magnitude =
      tenths < 0 ? 0 - static_cast<uint64_t>(tenths) : static_cast<uint64_t>(tenths);
  char* p = t.buf_;
  if (tenths < 0) *p++ = '-';
  p = std::to_chars(p, t.buf_ + sizeof t.buf_, magnitude / 10).ptr;
  *p++ = '.';
  *p++ = static_cast<char>('0' + magnitude % 10);
  t.size_ = p - t.buf_;
  return t;
}

NumberText NumberText::Whole(int64_t value) {
  NumberText t;
  t.size_ = std::to_chars(t.buf_, t.buf_ + sizeof t.buf_, value).ptr - t.buf_;
  return t;
}

// The view points into this object, so it must not outlive it or be used after the object is
// assigned anew.
QByteArrayView NumberText::View() const {
  return long_.isEmpty() ? QByteArrayView(buf_, size_) : QByteArrayView(long_);
}

// Judges the shown digits, not the source value: a frequency whose text is "0.00000" is not
// positive even if it was slightly above 0.
bool NumberText::Positive() const {
  const QByteArrayView text = View();
  if (text.isEmpty() || text.front() == '-') return false;
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; });
}

// A column with target None stays in both forms, since its attr is then just the default and says
// nothing.
std::vector<CsvColumn> ColumnsWith(std::span<const ChannelListColumn> table, SameNameCells cells) {
  std::vector<CsvColumn> kept;
  for (const ChannelListColumn& c : table)
    if (cells == SameNameCells::RxTxSlotCc || c.target == RefTarget::None ||
        (c.attr != ChannelAttr::Slot && c.attr != ChannelAttr::CC))
      kept.push_back(c.column);
  return kept;
}

// byId_ is indexed by column id, so ids must not be negative. It receives the headers of all
// columns, while written_ takes the name-uniqueness columns only in that mode; a file that has
// them is therefore recognised in either mode.
void CsvColumnTexts::Load() {
  int16_t most = 0;
  for (const CsvColumn& c : columns_) most = std::max(most, c.id);
  byId_.assign(static_cast<size_t>(most) + 1, QByteArray());
  written_.clear();
  const bool sameName = model::SameNameMode();
  for (const CsvColumn& c : columns_) {
    byId_[static_cast<size_t>(c.id)] = HeaderCellText(c);
    if (sameName || !c.sameNameOnly) written_.push_back(c.id);
  }
}

int16_t CsvColumnTexts::ColumnId(QByteArrayView cell) const {
  const QByteArrayView text = TrimCell(cell);
  // Ids between the declared ones have no text: an empty cell names none of them.
  for (size_t id = 0; id < byId_.size(); ++id)
    if (!byId_[id].isEmpty() && text == byId_[id]) return static_cast<int16_t>(id);
  return -1;
}

void CsvColumnTexts::AddHeader(CsvLine& line) const {
  for (const int16_t id : written_) line.AddBytes(byId_[static_cast<size_t>(id)]);
}

EnumTexts::EnumTexts(const std::vector<QString>& texts, int32_t other) : other_(other) {
  texts_.reserve(texts.size());
  for (const QString& text : texts) texts_.push_back(platform::ToAnsi(text));
}

// With four texts and other_ 1, the value 7 gives text 1. The empty result is static because a
// reference is returned.
const QByteArray& EnumTexts::Text(int32_t value) const {
  static const QByteArray kNone;
  if (value >= 0 && static_cast<size_t>(value) < texts_.size())
    return texts_[static_cast<size_t>(value)];
  return other_ >= 0 && static_cast<size_t>(other_) < texts_.size()
             ? texts_[static_cast<size_t>(other_)]
             : kNone;
}

std::optional<int32_t> EnumTexts::Find(QByteArrayView cell) const {
  for (size_t v = 0; v < texts_.size(); ++v)
    if (cell == texts_[v]) return static_cast<int32_t>(v);
  return std::nullopt;
}

// The result does not tell an unknown cell from one holding the text of other_; a caller that must
// know uses Find, as the busy-lock reader does before trying its second set of texts.
int32_t EnumTexts::Read(QByteArrayView cell) const {
  if (const std::optional<int32_t> value = Find(cell)) return *value;
  return other_;
}

const ChannelListColumn* FindRefColumn(std::span<const ChannelListColumn> table, int16_t id) {
  for (const ChannelListColumn& c : table)
    if (c.column.id == id) return c.target == RefTarget::None ? nullptr : &c;
  return nullptr;
}

// Clearing the built marks is enough to drop old texts, because Of empties an entry before filling
// it again. The slot texts are reloaded since the file's language may differ.
void ChannelCellCache::Reset() {
  slots_.Load();
  built_.assign(model::kChannelCount, 0);
  if (cells_.size() != model::kChannelCount) cells_.resize(model::kChannelCount);
}

const ChannelCellCache::Cells& ChannelCellCache::Of(int32_t channel) {
  static const Cells kNone;
  if (channel < 0 || channel >= model::kChannelCount) return kNone;
  // Covers a first use without Reset, when the marks have no entries yet.
  if (built_.size() != model::kChannelCount) Reset();
  const auto i = static_cast<size_t>(channel);
  Cells& c = cells_[i];
  if (built_[i]) return c;
  // Marked before the check for use, so a free channel is remembered as empty too. Later changes
  // to the working channel are not seen until Reset.
  built_[i] = 1;
  c = Cells();
  const model::CHData& ch = model::Working().Channels[i];
  if (ch.Valid <= 0) return c;
  c.used = true;
  c.name = FieldText(ch.Name).toByteArray();
  // A member list can carry the channel only when its name is a part of its
  // own: an empty name is dropped and a "|" splits it, either of which would
  // pair the members after it with the wrong values.
  c.listed = !TrimCell(c.name).isEmpty() && !c.name.contains(kListPartSeparator);
  // Every value of a channel in use is written as a part the reader keeps, so
  // the parallel lists stay aligned: a slot without a text and a colour code
  // below 0 as -1, which the reader stores as "not given".
  c.rx = NumberText::Fre5(ch.RX_Fre);
  c.tx = NumberText::Fre5(ChannelTxMhz(ch));
  if (ch.Slot == 0 || ch.Slot == 1)
    c.slot = ch.Slot == 0 ? slots_.slot1 : slots_.slot2;
  else
    c.slot = QByteArrayLiteral("-1");
  c.cc = NumberText::Whole(ch.CC < 0 ? -1 : ch.CC);
  return c;
}

QByteArrayView ChannelCellCache::Cell(int32_t channel, ChannelAttr attr) {
  return CellOf(Of(channel), attr);
}

QByteArrayView ChannelCellCache::CellOf(const Cells& c, ChannelAttr attr) {
  switch (attr) {
    case ChannelAttr::Name:
      return c.name;
    case ChannelAttr::RX:
      return c.used ? c.rx.View() : QByteArrayView();
    case ChannelAttr::TX:
      return c.used ? c.tx.View() : QByteArrayView();
    case ChannelAttr::Slot:
      return c.slot;
    case ChannelAttr::CC:
      return c.used ? c.cc.View() : QByteArrayView();
  }
  return {};
}

void ChannelCellCache::AddList(CsvLine& line, std::span<const int16_t> channels, ChannelAttr attr) {
  // Emptied by resizing so that the buffer can serve again for the next list.
  joined_.resize(0);
  for (size_t m = 0; m < channels.size(); ++m) {
    const Cells& c = Of(channels[m]);
    // The test on listed does not depend on the attribute, so the name, RX, TX, slot and
    // colour-code lists have their empty parts at the same places. Members 3, 7, 5 with 7 free
    // give a name, an empty part and a name.
    AppendListPart(joined_, static_cast<int>(m), c.listed ? CellOf(c, attr) : QByteArrayView());
  }
  line.AddBytes(joined_);
}

void ChannelListFileTexts::Load() {
  columns.Load();
  slotTexts.Load();
  channels.Reset();
  loaded = true;
}

void SlotTexts::Load() {
  slot1 = LangBytes(20077);
  slot2 = LangBytes(20078);
}

// The "-1" that the cache writes for a slot without a text matches neither text and so comes back
// as -1.
int16_t SlotTexts::Read(QByteArrayView cell) const {
  if (cell == slot1) return 0;
  if (cell == slot2) return 1;
  return -1;
}

void ReadChannelRefCell(ChannelAttr attr, QByteArrayView cell, const SlotTexts& slotTexts,
                        ChannelRef& ref) {
  const QByteArrayView t = TrimCell(cell);
  switch (attr) {
    case ChannelAttr::Name:
      ref.Name = t.toByteArray();
      return;
    case ChannelAttr::RX:
    case ChannelAttr::TX:
      // Unlike the other attributes, a frequency that cannot be read keeps the value already in
      // the reference.
      if (const std::optional<double> mhz = CellNumber(t)) SetAttr(ref, attr, {}, *mhz, 0);
      return;
    case ChannelAttr::Slot:
      ref.Slot = slotTexts.Read(t);
      return;
    case ChannelAttr::CC: {
      // A number beyond 16 bits is no colour code: not given.
      const std::optional<double> cc = CellNumber(t);
      ref.CC = (cc ? Whole16(*cc) : std::nullopt).value_or(-1);
      return;
    }
  }
}

// Entries pair with members by position alone, each attribute being read from its own cell. The
// name cell "A||B" into three references stores A and B as members 1 and 2, empties the third name
// and gives a count of 2.
void ReadChannelRefList(ChannelAttr attr, QByteArrayView cell, const SlotTexts& slotTexts,
                        std::span<ChannelRef> refs, int16_t* count) {
  struct Part {
    QByteArrayView text;
    ListEntry entry;
  };
  // Kept between calls to reuse its memory. The texts are views into the current cell, so they are
  // cleared before each use.
  static thread_local std::vector<Part> parts;
  parts.clear();
  ForEachListPart(cell, [&](QByteArrayView text) {
    const ListEntry e = ReadListPart(attr, text, slotTexts);
    if (e.taken) parts.push_back({text, e});
  });
  const size_t stored = std::min(parts.size(), refs.size());
  for (size_t m = 0; m < stored; ++m)
    SetAttr(refs[m], attr, parts[m].text, parts[m].entry.mhz, parts[m].entry.value);
  // Without this, a shorter list would leave values of an earlier one in the members behind it.
  for (size_t m = stored; m < refs.size(); ++m) SetAttr(refs[m], attr, {}, -1.0, -1);
  if (count) *count = static_cast<int16_t>(stored);
}

void ReadRefColumn(const ChannelListColumn& column, QByteArrayView cell, const SlotTexts& slotTexts,
                   std::span<ChannelRef> members, ChannelRef& first, ChannelRef& second,
                   int16_t& memberCount) {
  switch (column.target) {
    case RefTarget::Members:
      // Just the name list sets the member count; a frequency list may have dropped parts and
      // would give a different number.
      ReadChannelRefList(column.attr, cell, slotTexts, members,
                         column.attr == ChannelAttr::Name ? &memberCount : nullptr);
      return;
    case RefTarget::First:
      ReadChannelRefCell(column.attr, cell, slotTexts, first);
      return;
    case RefTarget::Second:
      ReadChannelRefCell(column.attr, cell, slotTexts, second);
      return;
    case RefTarget::None:
      return;
  }
}

QByteArrayView FieldText(const char* field, size_t width) {
  const std::string_view text = model::CleanedField(field, width);
  return QByteArrayView(text.data(), static_cast<qsizetype>(text.size()));
}

// No terminating 0 is written: five bytes in a field of 16 are followed by 11 blanks. The fitted
// length must not exceed the width, or the blank count would wrap.
void SetFieldFromCell(char* field, size_t width, QByteArrayView cell) {
  const qsizetype n =
      platform::AnsiFitLength(cell.data(), cell.size(), static_cast<qsizetype>(width));
  // An empty cell may have a null data pointer, which memcpy must not be given even for zero
  // bytes.
  if (n > 0) std::memcpy(field, cell.data(), static_cast<size_t>(n));
  std::memset(field + n, ' ', width - static_cast<size_t>(n));
}

}  // namespace lists
