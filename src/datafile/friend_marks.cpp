#include "datafile/friend_marks.h"

#include <QLatin1StringView>
#include <cstdint>
#include <cstring>

#include "model/data_set.h"
#include "model/text_trim.h"
#include "platform/codec.h"

namespace datafile {

std::vector<FriendEntry>& KeptFriends() {
  static std::vector<FriendEntry> kept;
  return kept;
}

bool IsFriend(const model::ContactData& entry) {
  return entry.Valid > 0 && entry.Call_Type == 0 && entry.MyFriend != 0;
}

std::vector<int32_t> FriendIndexes(const model::DataSet& set) {
  const auto& list = set.RX_Contacts;
  std::vector<int32_t> friends;
  for (size_t i = 0; i < list.size(); ++i)
    if (IsFriend(list[i])) friends.push_back(static_cast<int32_t>(i));
  return friends;
}

void SaveFriendList() {
  std::vector<FriendEntry>& kept = KeptFriends();
  kept.clear();
  const auto& list = model::Working().RX_Contacts;
  for (size_t i = 0; i < list.size(); ++i) {
    const model::ContactData& c = list[i];
    if (!IsFriend(c)) continue;
    kept.push_back(FriendEntry{true, static_cast<int32_t>(i), platform::FixedText(c.Name), c.Code,
                               platform::FixedText(c.CallSign)});
  }
}

namespace {

// A kept friend's texts, cut at both ends as the comparison cuts them: a list
// import stores its cells so, and " Bob" must still find "Bob".
struct FriendTexts {
  int32_t id;
  QString name;
  QString callSign;
};

// Whether a field's text, cut at both ends, is `text`. An ASCII field is
// compared as it stands, without decoding it.
template <size_t N>
bool FieldIs(const char (&field)[N], const QString& text) {
  qsizetype end = static_cast<qsizetype>(N);
  while (end > 0 && field[end - 1] == ' ') --end;
  if (const void* zero = std::memchr(field, '\0', static_cast<size_t>(end)))
    end = static_cast<const char*>(zero) - field;
  bool ascii = true;
  for (qsizetype i = 0; i < end && ascii; ++i) ascii = static_cast<unsigned char>(field[i]) < 0x80;
  if (!ascii) return model::TrimAtNull(platform::FixedText(field)) == text;
  qsizetype begin = 0;
  while (end > 0 && field[end - 1] == ' ') --end;
  while (begin < end && field[begin] == ' ') ++begin;
  return text == QLatin1StringView(field + begin, end - begin);
}

// The first of each ID's friends in a list sorted by ID, found by one probe of
// an open-addressed table in the usual case.
class FriendIds {
 public:
  explicit FriendIds(const std::vector<FriendTexts>& friends) : friends_(friends) {
    int bits = 4;
    while ((size_t{1} << bits) < 2 * friends.size()) ++bits;
    slots_.assign(size_t{1} << bits, kNone);
    mask_ = slots_.size() - 1;
    shift_ = 64 - bits;
    for (size_t i = 0; i < friends.size(); ++i) {
      if (i > 0 && friends[i].id == friends[i - 1].id) continue;
      size_t s = Slot(friends[i].id);
      while (slots_[s] != kNone) s = (s + 1) & mask_;
      slots_[s] = i;
    }
  }
  // The position of the ID's first friend; the list's size when it has none.
  size_t First(int32_t id) const {
    for (size_t s = Slot(id); slots_[s] != kNone; s = (s + 1) & mask_)
      if (friends_[slots_[s]].id == id) return slots_[s];
    return friends_.size();
  }

 private:
  static constexpr size_t kNone = SIZE_MAX;
  // The high bits of a multiplicative hash, so that IDs a power of two apart spread.
  size_t Slot(int32_t id) const {
    return static_cast<size_t>(
        (static_cast<uint64_t>(static_cast<uint32_t>(id)) * 0x9E3779B97F4A7C15ULL) >> shift_);
  }

  const std::vector<FriendTexts>& friends_;
  std::vector<size_t> slots_;
  size_t mask_ = 0;
  int shift_ = 60;
};

}  // namespace

void RestoreFriendFlags() {
  auto& list = model::Working().RX_Contacts;
  const std::vector<FriendEntry>& kept = KeptFriends();
  std::vector<FriendTexts> friends;
  friends.reserve(kept.size());
  for (const FriendEntry& f : kept)
    if (f.used) friends.push_back({f.id, model::TrimAtNull(f.name), model::TrimAtNull(f.callSign)});
  std::stable_sort(friends.begin(), friends.end(),
                   [](const FriendTexts& a, const FriendTexts& b) { return a.id < b.id; });
  const FriendIds ids(friends);
  // One pass: every mark cleared, then set again where a friend matches.
  for (model::ContactData& c : list) {
    c.MyFriend = 0;
    if (c.Valid <= 0 || c.Call_Type != 0) continue;
    for (size_t f = ids.First(c.Code); f < friends.size() && friends[f].id == c.Code; ++f) {
      if (FieldIs(c.Name, friends[f].name) && FieldIs(c.CallSign, friends[f].callSign)) {
        c.MyFriend = 1;
        break;
      }
    }
  }
}

}  // namespace datafile
