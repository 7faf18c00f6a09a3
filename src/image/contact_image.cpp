#include "image/contact_image.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <optional>

#include "image/comm_data.h"
#include "image/field_codec.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "platform/notifier.h"
#include "platform/numbers.h"

namespace image {

namespace {

using model::ContactData;

// The six texts of a contact, in the order both image forms hold them: the
// record's field and its width, where a contact record keeps the text, and
// how many bytes a reader takes at most (the text and its end bytes).
struct ContactText {
  size_t member;
  int32_t width;
  int32_t recordOffset;
  int32_t readLimit;
};
constexpr ContactText kContactTexts[] = {
    {offsetof(ContactData, Name), 16, 1, 18},     {offsetof(ContactData, City), 15, 19, 16},
    {offsetof(ContactData, CallSign), 8, 40, 9},  {offsetof(ContactData, Prov), 16, 49, 17},
    {offsetof(ContactData, Country), 16, 66, 17}, {offsetof(ContactData, Remarks), 16, 83, 17},
};

char* TextOf(ContactData& c, const ContactText& t) {
  return reinterpret_cast<char*>(&c) + t.member;
}
const char* TextOf(const ContactData& c, const ContactText& t) {
  return reinterpret_cast<const char*>(&c) + t.member;
}

constexpr int32_t kCallTypeOffset = 0;
constexpr int32_t kCodeOffset = 35;
constexpr int32_t kRingOffset = 39;
// The contact bitmap is written one byte longer than the read takes it.
constexpr int32_t kContactBitmapWritten = kContactBitmapSize + 1;

// A DMR ID record: call type, packed ID, flags, then the six texts each ended
// by a 0 byte. A reader looks at no more than these bytes of one record.
constexpr int32_t kDmrIdFlagsOffset = 5;
constexpr int32_t kDmrIdTextsOffset = 6;
constexpr int32_t kDmrIdReadSpan = kDmrIdTextsOffset + 18 + 16 + 9 + 17 + 17 + 17;
static_assert(DmrIdStreamAddress(kDmrIdCount * kDmrIdReadSpan) <= kCommDataSize);
// Bytes marked for each record written into the stream.
constexpr int32_t kDmrIdMarkLength = 100;
// Lists longer than this show their own progress while they are packed and sorted.
constexpr int32_t kDmrIdProgressThreshold = 3000;

const uint8_t kEmptyKeyEntry[kKeyEntrySize] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// Moves the used records of a list to its front in their order. Each move
// swaps a used record with the first empty one before it, and both take the
// number of their new position. onMove(old, new) is told of every move.
template <typename Record, size_t N, typename OnMove>
int32_t CompactList(std::array<Record, N>& records, OnMove onMove) {
  int32_t kept = 0;
  for (int32_t r = 0; r < static_cast<int32_t>(N); ++r) {
    if (records[r].Valid < 1) continue;
    if (r != kept) {
      std::swap(records[kept], records[r]);
      using Id = decltype(Record::ID);
      records[kept].ID = static_cast<Id>(kept + 1);
      records[r].ID = static_cast<Id>(r + 1);
      onMove(r, kept);
    }
    ++kept;
  }
  return kept;
}

bool KeyLess(const ContactKeyEntry& a, const ContactKeyEntry& b) {
  return a.key < b.key || (a.key == b.key && a.ref < b.ref);
}

// The stage labels and percentages of the transfer window while a long DMR ID
// list is prepared; silent for a short list or when no window is shown.
class ListProgress {
 public:
  explicit ListProgress(int32_t total) : total_(total) {}
  bool Shown() const { return total_ > kDmrIdProgressThreshold; }

  void Stage(const QString& label) {
    last_ = 0;
    if (platform::ProgressSink* window = Window()) window->SetProgress(0, label);
  }
  void Step(int64_t done) {
    if (!Shown()) return;
    const int64_t percent = platform::RoundHalfEven(static_cast<double>(done) * 100 / total_);
    if (percent <= last_) return;
    last_ = percent;
    if (platform::ProgressSink* window = Window())
      window->SetProgress(static_cast<int>(percent), QString());
  }

 private:
  platform::ProgressSink* Window() const { return Shown() ? State().progressWindow : nullptr; }

  int32_t total_;
  int64_t last_ = 0;
};

// Sorts key entries ascending, each reference staying with its key. A long
// list is sorted by heap, so that the entries already in their final place
// can be shown as progress.
void SortKeys(std::span<ContactKeyEntry> keys, ListProgress* progress) {
  if (!progress || !progress->Shown()) {
    std::sort(keys.begin(), keys.end(), KeyLess);
    return;
  }
  std::make_heap(keys.begin(), keys.end(), KeyLess);
  for (size_t n = keys.size(); n > 1; --n) {
    std::pop_heap(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(n), KeyLess);
    progress->Step(static_cast<int64_t>(keys.size() - n + 1));
  }
  progress->Step(static_cast<int64_t>(keys.size()));
}

// Writes key index entries, the last padded with an empty entry to an even
// count; false when a key does not fit 32 bits.
template <typename AddressOf>
bool WriteKeyIndex(std::span<const ContactKeyEntry> keys, AddressOf addressOf, bool mark) {
  const size_t padded = keys.size() + keys.size() % 2;
  for (size_t k = 0; k < padded; ++k) {
    const int32_t address = addressOf(static_cast<int32_t>(k));
    if (k < keys.size()) {
      if (keys[k].key > UINT32_MAX) return false;
      WriteLE32(address, static_cast<uint32_t>(keys[k].key));
      WriteLE32(address + 4, keys[k].ref);
    } else {
      std::memcpy(CommData() + address, kEmptyKeyEntry, kKeyEntrySize);
    }
    if (mark) MarkWrittenBlocks(address, kKeyEntrySize);
  }
  return true;
}

// Packs a DMR ID record into buf; its length, or 0 when a value does not fit.
int32_t PackDmrIdRecord(const ContactData& c, uint8_t* buf) {
  if (c.Call_Type < 0 || c.Call_Type > 255 || c.MyFriend > 15) return 0;
  if (!PutPackedDecimal(buf + 1, c.Code, 4)) return 0;
  buf[0] = static_cast<uint8_t>(c.Call_Type);
  buf[kDmrIdFlagsOffset] = static_cast<uint8_t>((c.Ring & 0x0F) | c.MyFriend << 4);
  int32_t length = kDmrIdTextsOffset;
  for (const ContactText& t : kContactTexts) {
    length += PutTextBytes(buf + length, FieldBytes(TextOf(c, t), t.width), t.width, false);
    buf[length++] = 0;
  }
  return length;
}

// Copies bytes into / out of the DMR ID stream at a stream offset; a part that
// passes the used bytes of a bank continues at the next bank's start.
template <typename Copy>
void StreamCopy(int32_t offset, int32_t n, Copy copy) {
  int32_t done = 0;
  while (done < n) {
    const int32_t room = kStreamBytesPerBank - (offset + done) % kStreamBytesPerBank;
    const int32_t part = std::min(n - done, room);
    copy(CommData() + DmrIdStreamAddress(offset + done), done, part);
    done += part;
  }
}

void PutStreamBytes(int32_t offset, const uint8_t* bytes, int32_t n) {
  StreamCopy(offset, n, [bytes](uint8_t* image, int32_t at, int32_t part) {
    std::memcpy(image, bytes + at, static_cast<size_t>(part));
  });
}

void GetStreamBytes(int32_t offset, uint8_t* bytes, int32_t n) {
  StreamCopy(offset, n, [bytes](const uint8_t* image, int32_t at, int32_t part) {
    std::memcpy(bytes + at, image, static_cast<size_t>(part));
  });
}

bool WriteContactList() {
  auto& contacts = model::Working().Contacts;
  ContactKeyTable& table = ContactKeys();
  uint8_t* data = CommData();
  const bool mark = IsCategoryToMark(kEpmContacts);
  std::memset(data + kContactBitmap, 0xFF, kContactBitmapWritten);
  for (int32_t n = 0; n < kContactCount; ++n) {
    const int32_t entry = kContactDirectory + kContactDirectoryEntrySize * n;
    const int32_t bitmapByte = kContactBitmap + n / 8;
    if (contacts[n].Valid < 1) {
      // An empty position always goes to the radio, so that it forgets the contact.
      WriteLE32(entry, UINT32_MAX);
      MarkWrittenBlocks(entry, kContactDirectoryEntrySize);
      MarkWrittenBlocks(bitmapByte, 1);
      continue;
    }
    if (mark) {
      MarkWrittenBlocks(entry, kContactDirectoryEntrySize);
      MarkWrittenBlocks(bitmapByte, 1);
    }
    WriteLE32(entry, static_cast<uint32_t>(n));
    data[bitmapByte] &= static_cast<uint8_t>(~(1u << (n % 8)));
    if (!PutContactRecord(data + ContactAddress(n), contacts[n], kContactSize)) return false;
    if (mark) MarkWrittenBlocks(ContactAddress(n), kContactSize);
  }
  const std::span<ContactKeyEntry> keys(table.entries.data(),
                                        static_cast<size_t>(table.contactKeyCount));
  SortKeys(keys, nullptr);
  return WriteKeyIndex(
      keys, [](int32_t j) { return kContactKeyIndex + kKeyEntrySize * j; }, mark);
}

bool WriteDmrIdList() {
  const auto& list = model::Working().RX_Contacts;
  ContactKeyTable& table = ContactKeys();
  const int32_t first = table.contactKeyCount;
  const int32_t total = table.totalKeyCount - first;
  const bool mark = IsCategoryToMark(kEpmContacts);
  ListProgress progress(total);
  progress.Stage(model::LangText(99020));
  uint8_t record[kDmrIdReadSpan];
  int32_t offset = 0;
  int32_t written = 0;
  for (; written < total && list[written].Valid >= 1; ++written) {
    progress.Step(written);
    const int32_t address = DmrIdStreamAddress(offset);
    if (mark) MarkWrittenBlocksBanked(address, kDmrIdMarkLength);
    table.entries[first + written].ref = static_cast<uint32_t>(
        GetContactAddr(address, kDmrIdStream, kBankSize, kStreamBytesPerBank));
    const int32_t length = PackDmrIdRecord(list[written], record);
    if (length == 0) return false;
    PutStreamBytes(offset, record, length);
    offset += length;
  }
  progress.Stage(model::LangText(99104));
  WriteLE32(kDmrIdHeader, static_cast<uint32_t>(written));
  WriteLE32(kDmrIdEndAddress, static_cast<uint32_t>(DmrIdStreamAddress(offset)));
  MarkWrittenBlocks(kDmrIdHeader, kDmrIdHeaderSize);

  progress.Stage(model::LangText(99021));
  const std::span<ContactKeyEntry> keys(table.entries.data() + first, static_cast<size_t>(written));
  SortKeys(keys, &progress);
  progress.Stage(model::LangText(99104));
  return WriteKeyIndex(keys, DmrIdKeyAddress, mark);
}

bool ReadContactList(int32_t& position, int32_t& recordAddress) {
  model::DataSet& ws = model::Working();
  auto& contacts = ws.Contacts;
  const uint8_t* data = CommData();
  for (position = 0; position < kContactCount; ++position) {
    const int32_t entry = kContactDirectory + kContactDirectoryEntrySize * position;
    ContactData& c = contacts[position];
    if (data[entry + 3] > 0x7F || BitmapBit(kContactBitmap, position)) {
      c.Valid = 0;
      continue;
    }
    // The record sits in the position's own slot; the number in the
    // directory entry is not followed.
    recordAddress = ContactAddress(position);
    ContactData read = c;
    if (!ReadContactRecord(data + recordAddress, read, kContactSize)) return false;
    read.Valid = 1;
    c = read;
  }
  // Channels that named a contact which came back take it for good.
  for (model::CHData& ch : ws.Channels) {
    if (ch.Valid < 1 || ch.PendingContact < 0 || ch.PendingContact >= kContactCount) continue;
    if (contacts[ch.PendingContact].Valid < 1) continue;
    ch.Call_ID = ch.PendingContact;
    ch.PendingContact = -1;
    ch.Spare2 = -1;
  }
  return true;
}

// The stream offset just past the last record, as the header's end address
// gives it; 0 when the end address is negative or before the stream.
int32_t DmrIdEndOffset() {
  if (ImageByte(kDmrIdEndAddress + 3) > 0x7F) return 0;
  const int32_t end = static_cast<int32_t>(ReadLE32(kDmrIdEndAddress));
  if (end < kDmrIdStream) return 0;
  const int32_t within = std::min((end - kDmrIdStream) % kBankSize, kStreamBytesPerBank);
  return within + (end - kDmrIdStream) / kBankSize * kStreamBytesPerBank;
}

void ReadDmrIdList() {
  auto& list = model::Working().RX_Contacts;
  int32_t count =
      ImageByte(kDmrIdHeader + 3) != 0 ? 0 : static_cast<int32_t>(ReadLE32(kDmrIdHeader));
  // Records are read only as far as the end address: the transfer read no more.
  const int32_t end = DmrIdEndOffset();
  uint8_t record[kDmrIdReadSpan];
  int32_t offset = 0;
  for (int32_t i = 0; i < kDmrIdCount; ++i) {
    ContactData& c = list[i];
    if (i < count && offset >= end) count = i;
    if (i >= count) {
      c.Valid = 0;
      continue;
    }
    GetStreamBytes(offset, record, kDmrIdReadSpan);
    const std::optional<int32_t> code = PackedDecimalValue(record + 1, 4);
    if (!code) {
      count = i;
      c.Valid = 0;
      continue;
    }
    c.Call_Type = record[0];
    c.Code = *code;
    c.Ring = record[kDmrIdFlagsOffset] & 0x0F;
    c.MyFriend = record[kDmrIdFlagsOffset] >> 4;
    int32_t length = kDmrIdTextsOffset;
    for (const ContactText& t : kContactTexts)
      length += ReadTextField(record + length, t.readLimit, TextOf(c, t), t.width);
    c.Valid = 1;
    offset += length;
  }
}

}  // namespace

bool PutContactRecord(uint8_t* p, const ContactData& c, int32_t length) {
  if (c.Call_Type < 0 || c.Call_Type > 255) return false;
  if (!PutPackedDecimal(p + kCodeOffset, c.Code, 4)) return false;
  p[kCallTypeOffset] = static_cast<uint8_t>(c.Call_Type);
  p[kRingOffset] = static_cast<uint8_t>(c.Ring & 0x0F);
  for (const ContactText& t : kContactTexts)
    if (t.recordOffset < length)
      PutTextBytes(p + t.recordOffset, FieldBytes(TextOf(c, t), t.width), t.readLimit, true);
  return true;
}

bool ReadContactRecord(const uint8_t* p, ContactData& c, int32_t length) {
  const std::optional<int32_t> code = PackedDecimalValue(p + kCodeOffset, 4);
  if (!code) return false;
  c.Call_Type = p[kCallTypeOffset];
  c.Code = *code;
  c.Ring = p[kRingOffset] & 0x0F;
  for (const ContactText& t : kContactTexts)
    if (t.recordOffset < length)
      ReadTextField(p + t.recordOffset, t.readLimit, TextOf(c, t), t.width);
  return true;
}

uint64_t ContactKey(const ContactData& contact) {
  const std::optional<uint32_t> packed = PackedDecimal(contact.Code, 4);
  if (!packed) return kNoContactKey;
  return uint64_t{*packed} * 2 + static_cast<uint64_t>(contact.Call_Type & 1);
}

ContactKeyTable& ContactKeys() {
  static ContactKeyTable table;
  return table;
}

void RenumberContactRefs(std::span<const int32_t> newPosition) {
  const auto moved = [newPosition](int64_t old) -> int32_t {
    return old >= 0 && old < static_cast<int64_t>(newPosition.size()) ? newPosition[old] : -1;
  };
  model::DataSet& ws = model::Working();
  for (model::CHData& ch : ws.Channels)
    if (ch.Valid > 0)
      if (const int32_t n = moved(ch.Call_ID); n >= 0) ch.Call_ID = n;
  for (model::GCallData& g : ws.GroupLists) {
    if (g.Valid < 1) continue;
    const int members = std::min<int>(g.G_Count, model::kGroupMemberCount);
    for (int j = 0; j < members; ++j)
      if (const int32_t n = moved(g.ContactID[j]); n >= 0) g.ContactID[j] = n;
  }
  for (model::OneKeyEntry& key : ws.Header.OneKey.OneKeys)
    if (key.CallAttr == 2)
      if (const int32_t n = moved(int64_t{key.CallList} - 1); n >= 0) key.CallList = n + 1;
}

void CompactAddressBook() {
  CompactList(model::Working().AddressBook, [](int32_t, int32_t) {});
}

void CompactContacts() {
  model::DataSet& ws = model::Working();
  ContactKeyTable& table = ContactKeys();
  table.entries.clear();
  int32_t contactCount = 0;
  if (IsOtherDataChosen()) {
    std::vector<int32_t> newPosition(kContactCount, -1);
    contactCount = CompactList(
        ws.Contacts, [&newPosition](int32_t from, int32_t to) { newPosition[from] = to; });
    RenumberContactRefs(newPosition);
    table.entries.reserve(kContactCount + kDmrIdCount);
    for (int32_t n = 0; n < contactCount; ++n)
      table.entries.push_back({ContactKey(ws.Contacts[n]), static_cast<uint32_t>(n)});
  }
  int32_t dmrIdCount = 0;
  if (IsDigitalContactListChosen()) {
    dmrIdCount = CompactList(ws.RX_Contacts, [](int32_t, int32_t) {});
    // A contact that the DMR ID list holds too is found through the list's index.
    std::vector<uint64_t> dmrIdKeys(static_cast<size_t>(dmrIdCount));
    for (int32_t i = 0; i < dmrIdCount; ++i) dmrIdKeys[i] = ContactKey(ws.RX_Contacts[i]);
    std::vector<uint64_t> sorted = dmrIdKeys;
    std::sort(sorted.begin(), sorted.end());
    const auto end = std::remove_if(
        table.entries.begin(), table.entries.end(), [&sorted](const ContactKeyEntry& e) {
          return std::binary_search(sorted.begin(), sorted.end(), e.key);
        });
    table.entries.erase(end, table.entries.end());
    contactCount = static_cast<int32_t>(table.entries.size());
    for (uint64_t key : dmrIdKeys) table.entries.push_back({key, 0});
  }
  table.contactKeyCount = contactCount;
  table.totalKeyCount = contactCount + dmrIdCount;
  CompactAddressBook();
}

int32_t GetContactAddr(int32_t address, int32_t base, int32_t bankSize, int32_t usedPerBank) {
  const int32_t within = (address - base) % bankSize;
  if (within >= usedPerBank) platform::MsgBox(QStringLiteral("GetContactAddr Error!"));
  return within + (address - base) / bankSize * usedPerBank;
}

void SetCommDataByContact() {
  const bool ok = (!IsOtherDataChosen() || WriteContactList()) &&
                  (!IsDigitalContactListChosen() || WriteDmrIdList());
  if (!ok) ReportWriterFailure("SetCommDataByContact");
}

void GetContactFromCommData() {
  if (!State().readOk) return;
  int32_t position = 0;
  int32_t recordAddress = kContactBase;
  if (IsOtherDataChosen() && !ReadContactList(position, recordAddress)) {
    QString text = QStringLiteral("GetContactFromCommData_Error:%1---\r\n").arg(position);
    text += AreaDump(recordAddress, kContactSize) + QStringLiteral("\r\n");
    if (IsDigitalContactListChosen()) text += AreaDump(kDmrIdStream, 18) + QStringLiteral("\r\n");
    ReportReaderFailure(text);
    return;
  }
  if (!IsDigitalContactListChosen()) return;
  if (State().dmrIdHeaderCorrupt) {
    // The transfer found the header corrupt and read no list: what the radio
    // holds is unknown, so the list is empty rather than the PC's old one.
    for (ContactData& c : model::Working().RX_Contacts) c.Valid = 0;
    return;
  }
  ReadDmrIdList();
}

}  // namespace image
