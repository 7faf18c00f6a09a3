/*
 * Looks up private-call contacts by typed criteria and keeps the rows of the friend list. A search
 * prepares the criteria once, walks the working contacts and leaves its hit in FoundFriend, from
 * where the dialog hands it to AddFriendRow. Each friend is held twice, as a row and as an index
 * in the listed set. Adding and removing must change both, since the search consults only the set.
 */
#include "editors/friend_search.h"

#include <algorithm>
#include <string_view>

#include "model/conversions.h"
#include "model/data_set.h"
#include "model/name_key.h"
#include "platform/codec.h"

namespace editors {

namespace {

// A typed name or call sign, compared with records' texts whole and letter
// case aside. Most records hold plain ASCII texts: those are compared as the
// stored bytes, so that a search over the whole DMR ID list decodes only the
// texts that hold other characters.
class TextCriterion {
 public:
  // The typed text is raised to upper case once. Its byte form is filled only when the result is
  // plain ASCII, and MatchesField reads it only then.
  explicit TextCriterion(const QString& typed) : upper_(typed.toUpper()) {
    ascii_ = std::all_of(upper_.begin(), upper_.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii_) bytes_ = upper_.toLatin1();
  }
  bool IsEmpty() const { return upper_.isEmpty(); }
  bool Matches(const QString& text) const { return text.toUpper() == upper_; }
  // The same for a record's field, cleaned as RTrimAtNull does.
  template <size_t N>
  bool MatchesField(const char (&field)[N]) const {
    const std::string_view cleaned = model::CleanedField(field);
    const bool ascii = std::all_of(cleaned.begin(), cleaned.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // Only a field with characters beyond ASCII is decoded and compared as a string, with Unicode
    // case rules.
    if (!ascii) return Matches(platform::FromAnsi(cleaned.data(), std::ssize(cleaned)));
    // An ASCII text's upper case is ASCII, and of the same length.
    if (!ascii_ || std::ssize(cleaned) != bytes_.size()) return false;
    for (size_t i = 0; i < cleaned.size(); ++i) {
      const auto c = static_cast<unsigned char>(cleaned[i]);
      // Upper case is made by arithmetic on the byte: "a" is 97, less 32 gives 65, "A". The
      // lengths are known to be equal here, so the index stays within both texts.
      if ((c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c) != static_cast<unsigned char>(bytes_[i]))
        return false;
    }
    return true;
  }

 private:
  QString upper_;
  bool ascii_ = false;
  QByteArray bytes_;
};

// The typed criteria, prepared once for a whole search.
struct Criteria {
  Criteria(const QString& typedId, const QString& typedName, const QString& typedCallSign)
      : name(typedName), callSign(typedCallSign) {
    id = model::TextToInt32(typedId, &byId);
  }
  bool Matches(int32_t recordId, const QString& recordName, const QString& recordCallSign) const {
    // An empty criterion matches every record and the others must all hold. With none given, every
    // record matches, so the caller has to refuse such a search.
    return (!byId || recordId == id) && (name.IsEmpty() || name.Matches(recordName)) &&
           (callSign.IsEmpty() || callSign.Matches(recordCallSign));
  }
  bool Matches(const model::ContactData& c) const {
    return (!byId || c.Code == id) && (name.IsEmpty() || name.MatchesField(c.Name)) &&
           (callSign.IsEmpty() || callSign.MatchesField(c.CallSign));
  }

  bool byId = false;
  int32_t id = 0;
  TextCriterion name;
  TextCriterion callSign;
};

}  // namespace

bool FriendMatches(int32_t recordId, const QString& recordName, const QString& recordCallSign,
                   const QString& typedId, const QString& typedName, const QString& typedCallSign) {
  return Criteria(typedId, typedName, typedCallSign).Matches(recordId, recordName, recordCallSign);
}

bool IsListedFriend(int32_t index, const FriendList& list) { return list.listed.contains(index); }

datafile::FriendEntry& FoundFriend() {
  // One object serves all callers, so a reference to it stays valid, but its content changes with
  // the next successful search.
  static datafile::FriendEntry found;
  return found;
}

int FindFriendCandidate(const QString& typedId, const QString& typedName,
                        const QString& typedCallSign, const FriendList& list) {
  datafile::FriendEntry& found = FoundFriend();
  found.used = false;
  const Criteria criteria(typedId, typedName, typedCallSign);
  const auto& entries = model::Working().RX_Contacts;
  for (size_t i = 0; i < entries.size(); ++i) {
    const model::ContactData& c = entries[i];
    if (c.Valid <= 0 || c.Call_Type != 0 || !criteria.Matches(c)) continue;
    const auto index = static_cast<int32_t>(i);
    // A listed match does not end the search: if entries 4 and 9 both match and 4 is listed, 9 is
    // found.
    if (IsListedFriend(index, list)) continue;
    found = {true, index, platform::FixedText(c.Name), c.Code, platform::FixedText(c.CallSign)};
    return 1;
  }
  return 0;
}

AddFriendResult AddFriendRow(FriendList& list, const datafile::FriendEntry& entry) {
  if (list.rows.items.size() >= kMostFriends) return AddFriendResult::Full;
  // The insertion doubles as the duplicate test. It comes after the limit check, so that a refused
  // friend never enters the set without having a row.
  if (!list.listed.insert(entry.index).second) return AddFriendResult::Failed;
  // Index 41 becomes position "42" and gives the keys N42, C42, S42 and G42. RemoveSelectedFriend
  // turns this text back into the index.
  const QString position = QString::number(static_cast<int64_t>(entry.index) + 1);
  model::ListViewItem row;
  row.main = {position, u'N' + position};
  row.sub[0] = {entry.name, u'C' + position};
  row.sub[1] = {QString::number(entry.id), u'S' + position};
  row.sub[2] = {entry.callSign, u'G' + position};
  list.rows.items.push_back(std::move(row));
  return AddFriendResult::Added;
}

void RemoveSelectedFriend(FriendList& list) {
  const int selected = list.rows.selected;
  if (selected < 1 || selected > static_cast<int>(list.rows.items.size())) return;
  // The position has to be read while the row still exists. "42" takes index 41 out of the set,
  // after which a search can find that contact again.
  const QString position = list.rows.items[static_cast<size_t>(selected - 1)].main.text;
  list.listed.erase(position.toInt() - 1);
  model::ListViewRemoveSelected(list.rows);
}

}  // namespace editors
