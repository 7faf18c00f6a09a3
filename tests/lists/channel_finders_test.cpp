// The finders of the merge, the shared channel lookups and each kind's own,
// answered from indexes: every one returns what a plain scan in record order
// by the rules written out here returns, and an index follows its list once a
// step of the list's kind is done.
#include "lists/merge/channel_finders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

#include "import_fixture.h"
#include "lists/kinds/csv_contacts.h"
#include "lists/kinds/csv_group_lists.h"
#include "lists/kinds/csv_scan_lists.h"
#include "lists/kinds/csv_simple_lists.h"
#include "lists/kinds/csv_zones.h"
#include "lists/merge/channel_lookups.h"
#include "lists/merge/import_merge.h"
#include "model/text_helpers.h"
#include "model/value_format.h"

namespace liststest {
namespace {

using lists::ChannelRef;

// Checks the key against the text it stands in for: two frequencies may share a key only if they
// show alike, and must share one if they do. An index built on keys would otherwise miss channels
// or join different ones.
TEST(Fre5KeyTest, KeysAreEqualExactlyWhenTheTextsAre) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The values sit close to where the text changes: either side of a tie, around zero, where a
  // digit is gained, and at sizes where a double no longer holds five decimals.
  const double values[] = {438.5,
                           438.50000499,
                           438.500005,  // a tie of the fifth decimal: rounds up
                           438.50001,
                           438.123455,
                           438.1234549999999,
                           438.12346,
                           -1.0,
                           0.0,
                           -0.000001,
                           0.000004,
                           0.000005,
                           99999.999994,
                           99999.999995,
                           100000.0,
                           123456789.123455,
                           9999999999999.999,
                           1e13,
                           1e20,
                           1.0000000000001e20,
                           -1e20,
                           nan,
                           inf,
                           -inf};
  // Each value also meets itself. That matters for NaN, which is unequal to itself as a number
  // while its two texts are equal, so a key compared as a plain double would fail here.
  for (double a : values) {
    for (double b : values) {
      SCOPED_TRACE(model::FormatFre5(a).toStdString() + " / " + model::FormatFre5(b).toStdString());
      EXPECT_EQ(lists::Fre5Key(a) == lists::Fre5Key(b),
                model::FormatFre5(a) == model::FormatFre5(b));
    }
  }
  // Neighbours of ties across the bands.
  for (int64_t units = 13600000; units < 48000000; units += 1234567) {
    // The offsets are in units of the fifth decimal. From 136.00000, an offset of 0.4999999 still
    // shows as 136.00000 and must share the key, while 0.5000001 shows as 136.00001 and must not.
    // The exact half may fall either way in binary, so the text decides what is expected.
    for (double offset : {-0.5000001, -0.5, -0.4999999, 0.4999999, 0.5, 0.5000001}) {
      const double a = (static_cast<double>(units) + offset) / 100000.0;
      const double b = static_cast<double>(units) / 100000.0;
      EXPECT_EQ(lists::Fre5Key(a) == lists::Fre5Key(b),
                model::FormatFre5(a) == model::FormatFre5(b))
          << model::FormatFre5(a).toStdString();
    }
  }
}

// The finders' rules, written out as plain scans of the working set.
namespace plain {

// A name as records compare it: trailing blanks dropped, then cut at the
// first 0 byte.
std::string_view Cleaned(const char* data, size_t size) {
  while (size > 0 && data[size - 1] == ' ') --size;
  // An empty view may have a null pointer, which memchr must not be given. The order of the two
  // cuts shows in "Ab  ", a 0 byte and more blanks: the blanks before the 0 byte stay part of the
  // name.
  const void* zero = size > 0 ? std::memchr(data, 0, size) : nullptr;
  return {data, zero ? static_cast<size_t>(static_cast<const char*>(zero) - data) : size};
}
template <size_t N>
std::string_view Cleaned(const char (&field)[N]) {
  // The size is that of the whole array, so a name that fills its field needs no terminating 0.
  // The view points into the field and lives no longer than it.
  return Cleaned(field, N);
}
std::string_view Cleaned(const QByteArray& name) {
  return Cleaned(name.constData(), static_cast<size_t>(name.size()));
}
// Blanks off both ends, then cut at the first 0 byte.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  // Without a 0 byte find gives npos, and substr then keeps the whole text.
  return text.substr(0, text.find('\0'));
}

// The transmit frequency is derived from the receive one: at 430.0 with an offset of 5.0, Dup 1
// gives 435.0, Dup 2 gives 425.0 and other values give 430.0.
double TxOf(const model::CHData& ch) {
  return ch.Dup == 1   ? ch.RX_Fre + ch.Offset_Fre
         : ch.Dup == 2 ? ch.RX_Fre - ch.Offset_Fre
                       : ch.RX_Fre;
}
QString Shown(double mhz, bool receive, bool band) {
  // Where the band rule has no replacement to offer, the frequency is shown as it is.
  return model::FormatFre5(band ? model::OutOfBandFreq(mhz, 0, receive).value_or(mhz) : mhz);
}
// A channel matches a reference: in use, the same name, each value the
// reference gives (frequencies above 0, slot and colour code 0 or above)
// equal, frequencies as their texts, after the band rule in the second pass.
bool Matches(const model::CHData& ch, const ChannelRef& r, bool band) {
  // An empty name in the reference is a name like the others: it matches a channel in use whose
  // name is blank.
  if (ch.Valid <= 0 || Cleaned(ch.Name) != Cleaned(r.Name)) return false;
  if (r.RX > 0 && Shown(ch.RX_Fre, true, band) != Shown(r.RX, true, band)) return false;
  if (r.TX > 0 && Shown(TxOf(ch), false, band) != Shown(r.TX, false, band)) return false;
  // Slot 0 is a real value that must match; only a negative one leaves the slot open. For
  // frequencies 0 already means not given.
  return (r.Slot < 0 || ch.Slot == r.Slot) && (r.CC < 0 || ch.CC == r.CC);
}
// The first of `channels` that matches, exact before after the band rule.
int16_t FirstMatch(const std::vector<int16_t>& channels, const ChannelRef& r, int16_t def) {
  const auto& all = model::Working().Channels;
  // The exact pass covers the whole list before the band rule is tried, so a late exact match wins
  // over an early one that needs the rule.
  for (const bool band : {false, true}) {
    // The rule changes frequencies only, so with none given a second pass would repeat the first.
    if (band && r.RX <= 0 && r.TX <= 0) break;
    // Follows the order of the list it is given, which for a zone is the member order. Indexes
    // outside the channel table are skipped.
    for (const int16_t c : channels)
      if (c >= 0 && c < model::kChannelCount && Matches(all[static_cast<size_t>(c)], r, band))
        return c;
  }
  return def;
}
std::vector<int16_t> AllChannels() {
  std::vector<int16_t> all(model::kChannelCount);
  for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int16_t>(i);
  return all;
}
// Valid is not looked at, so a zone that is not in use still gives its members; ZoneHolding makes
// that check itself.
std::vector<int16_t> MembersOf(int16_t zone) {
  if (zone < 0 || zone >= model::kZoneCount) return {};
  const model::ZoneData& z = model::Working().Zones[static_cast<size_t>(zone)];
  // The stored count is clamped so that a wrong one cannot reach past the member array.
  const int count = std::clamp<int>(z.CHs, 0, model::kZoneMemberCount);
  return {z.CH_Index.begin(), z.CH_Index.begin() + count};
}
// The lowest zone in use wins: channel 2 of the fixture is in zones 1 and 2 and gives 1, while
// channel 1 is only in the unused zone 0 and gives -1.
int16_t ZoneHolding(int16_t channel) {
  for (int16_t z = 0; z < model::kZoneCount; ++z) {
    if (model::Working().Zones[static_cast<size_t>(z)].Valid <= 0) continue;
    const std::vector<int16_t> members = MembersOf(z);
    // The test for a negative channel keeps "no channel" from matching a negative member entry.
    if (channel >= 0 && std::find(members.begin(), members.end(), channel) != members.end())
      return z;
  }
  return -1;
}
// The name field is passed as a member pointer, since the tables call it Name or G_Name. The
// lowest record in use wins, and -1 means none.
template <typename Table, typename Name>
int32_t FirstNamed(const Table& table, Name name, const QByteArray& wanted) {
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].Valid > 0 && Cleaned(table[i].*name) == Cleaned(wanted))
      return static_cast<int32_t>(i);
  return -1;
}
template <typename Table>
int32_t FirstUsed(const Table& table) {
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].Valid > 0) return static_cast<int32_t>(i);
  return -1;
}
// An empty optional leaves that value open. In the fixture, "Ann" with call type 1 gives record 1,
// and adding ID 10 gives record 2.
int32_t Contact(const QByteArray& name, std::optional<int16_t> callType,
                std::optional<int32_t> id) {
  const auto& contacts = model::Working().Contacts;
  for (size_t i = 0; i < contacts.size(); ++i) {
    const model::ContactData& c = contacts[i];
    if (c.Valid > 0 && Cleaned(c.Name) == Cleaned(name) &&
        (!callType || c.Call_Type == *callType) && (!id || c.Code == *id))
      return static_cast<int32_t>(i);
  }
  return -1;
}

}  // namespace plain

// A working set with names that repeat, told apart or not by their values,
// zones that hold some of the channels, and contacts and lists of one name.
class LookupsTest : public ImportMergeTest {
 protected:
  void SetUp() override {
    ImportMergeTest::SetUp();
    UseChannel(0, "Dup", 430.0, 430.0, 0, 1);
    UseChannel(1, "Dup", 430.0, 435.0, 0, 1);
    UseChannel(2, "Dup", 440.0, 440.0, 1, 1, 1);
    UseChannel(3, "Dup", 430.0, 430.0, 1, 2, 3);
    UseChannel(4, "Dup", 430.0, 430.0, 0, 1).Valid = 0;  // not in use
    UseChannel(5, " Lead", 450.0);
    // Differs from record 5 by a leading blank only: the two are separate names for most lookups
    // but the same for those that trim both ends.
    UseChannel(6, "Lead", 451.0);
    UseChannel(7, "Other", 430.0, 425.0);
    UseChannel(8, "Other  ", 430.0, 425.0, 1, 0, 1);
    UseChannel(9, "", 430.0);
    UseChannel(10, "Wide", 480.0);  // outside the bands: found after the band rule
    UseChannel(model::kVfoAIndex, "VFO", 145.0);
    UseChannel(model::kVfoBIndex, "Dup", 146.0);
    UseZone(0, "Free", {1}).Valid = 0;
    // The members are deliberately out of record order: a search for "Dup" by name alone in this
    // zone must give 3, not 2.
    UseZone(1, "Z1", {3, 2, 8});
    UseZone(2, "Z2", {2, 0, 9, 10});
    UseZone(3, "Z3", {6, model::kVfoBIndex});

    UseContact(0, "Ann", 10, 0);
    UseContact(1, "Ann", 11, 1);
    UseContact(2, "Ann", 10, 1);
    UseContact(3, "Ann", 12, 2);
    UseContact(4, "Bob", 10, 1).Valid = 0;
    UseContact(5, "Bob", 20, 1);
    UseContact(6, "", 30, 0);
    // Two records share each name from here on, so a finder that returned the last one would be
    // noticed.
    UseRadioId(1, "R");
    UseRadioId(2, "R");
    UseScanList(3, "S", {});
    UseScanList(4, "S", {});
    UseGroupList(5, "G", {});
    UseGroupList(6, "G", {});
  }

  // The full grid is 10 names, 8 receive and 4 transmit frequencies, 3 slots and 3 colour codes,
  // 2880 references in all. 430.000004 is there because it shows as 430.00000 and so must match
  // 430.0.
  static std::vector<ChannelRef> ChannelRefs() {
    std::vector<ChannelRef> refs;
    for (const char* name :
         {"Dup", "Lead", " Lead", "Other", "Other ", "VFO", "", "dup", "None", "Wide"})
      for (double rx : {-1.0, 0.0, 430.0, 440.0, 430.000004, 146.0, 480.0, 999.0})
        for (double tx : {-1.0, 430.0, 435.0, 425.0})
          for (int16_t slot : {-1, 0, 1})
            for (int16_t cc : {-1, 1, 2}) refs.push_back(Ref(name, rx, tx, slot, cc));
    return refs;
  }
  static const char* const kNames[];

  // Made with the fixture object, before SetUp fills the records, so an index taken at
  // construction would miss them. Each test gets its own merge and starts without the indexes of
  // another.
  lists::ImportMerge merge_;
};

const char* const LookupsTest::kNames[] = {"Dup", "Lead", " Lead", "Lead ", "Other",
                                           "VFO", "",     "dup",   "None",  "Wide"};

TEST_F(LookupsTest, ChannelLookupsGiveThePlainScansAnswers) {
  lists::ChannelLookups& channels = merge_.Channels();
  const std::vector<int16_t> all = plain::AllChannels();
  for (const ChannelRef& r : ChannelRefs()) {
    SCOPED_TRACE(r.Name.toStdString() + " " + std::to_string(r.RX) + " " + std::to_string(r.TX) +
                 " " + std::to_string(r.Slot) + " " + std::to_string(r.CC));
    EXPECT_EQ(channels.FindChannelMatch(r), plain::FirstMatch(all, r, -1));
    // Zone -1 has no members, so the default 77 must come back; zone 0 is not in use but is still
    // searched.
    for (int16_t z : {-1, 0, 1, 2, 3, 250})
      EXPECT_EQ(channels.FirstMatchAmong(plain::MembersOf(z), r, 77),
                plain::FirstMatch(plain::MembersOf(z), r, 77));
  }
  for (const char* name : kNames) {
    SCOPED_TRACE(name);
    const ChannelRef byName = Ref(name);
    EXPECT_EQ(channels.ChannelIndexByName(name), plain::FirstMatch(all, byName, -1));
    bool matched = false;
    const int16_t found = plain::FirstMatch(all, byName, -1);
    // With no match the first channel in use is expected, not the 77 passed in, since the fixture
    // has channels in use.
    EXPECT_EQ(channels.FindChannelByNameOrFirst(name, 77, &matched),
              found >= 0 ? found : plain::FirstUsed(model::Working().Channels));
    // The index alone cannot tell the cases apart: "Dup" is found at 0 and "None" falls back to 0.
    EXPECT_EQ(matched, found >= 0);
  }
}

TEST_F(LookupsTest, TheZonesAndScanListsFindersGiveThePlainScansAnswers) {
  const std::vector<int16_t> all = plain::AllChannels();
  for (const ChannelRef& r : ChannelRefs()) {
    SCOPED_TRACE(r.Name.toStdString() + " " + std::to_string(r.RX) + " " + std::to_string(r.TX) +
                 " " + std::to_string(r.Slot) + " " + std::to_string(r.CC));
    const int16_t channel = plain::FirstMatch(all, r, -1);
    const int16_t holding = plain::ZoneHolding(channel);
    // No finder answers -9, so the check below also shows that zone is written when nothing is
    // found.
    int16_t zone = -9;
    // Only the first matching channel counts. If no zone in use holds it the answer is -1, even
    // when a later match is in a zone.
    EXPECT_EQ(lists::FindChannelMember(merge_, r, zone), holding >= 0 ? channel : -1);
    EXPECT_EQ(zone, holding);
    // The priority value is the channel index plus 2, with 0 for no match, so channel 0 gives 2.
    EXPECT_EQ(lists::FindPriorityChannel(merge_, r), channel >= 0 ? channel + 2 : 0);
    for (int16_t z : {-1, 0, 1, 2, 3, 250})
      EXPECT_EQ(lists::FindZoneMember(merge_, z, r, 77),
                plain::FirstMatch(plain::MembersOf(z), r, 77));
  }
  const auto& channels = model::Working().Channels;
  for (const char* name : kNames) {
    SCOPED_TRACE(name);
    // A scan list's member by name compares names cut at both ends.
    int16_t trimmed = -1;
    // "Lead" gives record 5, " Lead", which comes before 6. No zone holds 5, so the finder must
    // answer -1 although zone 3 holds 6.
    for (size_t i = 0; i < channels.size() && trimmed < 0; ++i)
      if (channels[i].Valid > 0 &&
          plain::Trimmed(plain::Cleaned(channels[i].Name)) == plain::Trimmed(name))
        trimmed = static_cast<int16_t>(i);
    const int16_t holding = plain::ZoneHolding(trimmed);
    int16_t zone = -9;
    EXPECT_EQ(lists::FindChannelByName(merge_, name, zone), holding >= 0 ? trimmed : -1);
    EXPECT_EQ(zone, holding);
    // Within a known zone the ordinary name rule holds again, and a leading blank tells names
    // apart.
    for (int16_t z : {-1, 0, 1, 2, 3})
      EXPECT_EQ(lists::FindZoneMemberByName(merge_, z, name, 77),
                plain::FirstMatch(plain::MembersOf(z), Ref(name), 77));
  }
}

TEST_F(LookupsTest, TheOtherKindsFindersGiveThePlainScansAnswers) {
  const model::DataSet& w = model::Working();
  for (const char* text : {"Ann", "Ann ", "Bob", "", "Nobody", "R", "S", "G"}) {
    const QByteArray name(text);
    for (int32_t id : {-1, 0, 10, 11, 20, 30})
      for (int16_t callType : {-1, 0, 1, 2})
        for (bool first : {false, true}) {
          SCOPED_TRACE(name.toStdString() + " " + std::to_string(id) + " " +
                       std::to_string(callType) + " " + std::to_string(first));
          // The call type counts when 0 or above, the radio ID when above 0.
          const int32_t found =
              plain::Contact(name, callType >= 0 ? std::optional(callType) : std::nullopt,
                             id > 0 ? std::optional(id) : std::nullopt);
          const int32_t firstUsed = plain::FirstUsed(w.Contacts);
          bool matched = false;
          // Three outcomes in order: the match, the first contact in use if the caller asked for
          // it, and else the default -5. Only the first sets matched.
          EXPECT_EQ(lists::FindContactByName(merge_, name, -5, first, id, callType, &matched),
                    found >= 0                ? found
                    : first && firstUsed >= 0 ? firstUsed
                                              : -5);
          EXPECT_EQ(matched, found >= 0);
        }
    SCOPED_TRACE(text);
    EXPECT_EQ(lists::FindGroupContactByName(merge_, name), plain::Contact(name, 1, std::nullopt));
    // The ID is always compared here: 0 and -1 must equal a contact's code, where
    // FindContactByName takes them as not given.
    for (int32_t id : {-1, 0, 10, 11, 20})
      EXPECT_EQ(lists::FindGroupContactByNameId(merge_, name, id), plain::Contact(name, 1, id));
    const int32_t radioId = plain::FirstNamed(w.RadioIds, &model::PCData::Name, name);
    bool matched = false;
    // A name not found gives the first radio ID in use without being asked to, so -5 would show
    // only if none were in use.
    EXPECT_EQ(lists::FindRadioIdByName(merge_, name, -5, &matched),
              radioId >= 0 ? radioId : plain::FirstUsed(w.RadioIds));
    EXPECT_EQ(matched, radioId >= 0);
    const int32_t scan = plain::FirstNamed(w.ScanLists, &model::ScanData::Name, name);
    EXPECT_EQ(lists::FindScanListByName(merge_, name, -5), scan >= 0 ? scan : -5);
    const int32_t group = plain::FirstNamed(w.GroupLists, &model::GCallData::G_Name, name);
    // Group lists are answered counting from 1 and scan lists from 0: "G" in record 5 gives 6. The
    // default is returned without the shift.
    EXPECT_EQ(lists::FindGroupListByName(merge_, name, -5), group >= 0 ? group + 1 : -5);
  }
}

// An index is kept while other kinds' steps run and dropped after a step of
// the kind whose list it indexes.
TEST_F(LookupsTest, AnIndexSeesItsListAsItNowIsAfterAStepOfItsKind) {
  int16_t zone = -1;
  // These first lookups build the indexes the rest of the test relies on, so a wrong answer stops
  // it here.
  ASSERT_EQ(lists::FindChannelMember(merge_, Ref("Lead"), zone), 6);
  ASSERT_EQ(zone, 3);
  ASSERT_EQ(lists::FindScanListByName(merge_, "S", -5), 3);
  ASSERT_EQ(lists::FindGroupContactByName(merge_, "Bob"), 5);
  // The records are changed behind the merge's back; until StepDone names their kind, the old
  // answers are expected to stay.
  Data().Zones[3].Valid = 0;
  Data().ScanLists[3].Valid = 0;
  Data().Contacts[5].Valid = 0;
  merge_.StepDone(&lists::kScanListList);
  // Zone 3 is no longer in use, but only the scan list step was reported, so the zone index still
  // gives it.
  EXPECT_EQ(lists::ZoneHoldingChannel(merge_, 6), 3);
  EXPECT_EQ(lists::FindScanListByName(merge_, "S", -5), 4);
  merge_.StepDone(&lists::kZoneList);
  // Channel 6 itself is still found; it is the dropped zone index that now leaves it without a
  // zone.
  EXPECT_EQ(lists::FindChannelMember(merge_, Ref("Lead"), zone), -1);
  EXPECT_EQ(lists::FindGroupContactByName(merge_, "Bob"), 5);
  merge_.StepDone(&lists::kContactList);
  // Record 4 is also named "Bob" but was never in use, so nothing is left to find.
  EXPECT_EQ(lists::FindGroupContactByName(merge_, "Bob"), -1);
  Data().Channels[6].Valid = 0;
  merge_.StepDone(&lists::kChannelList);
  // Record 5 does not step in, because this lookup keeps the leading blank of " Lead".
  EXPECT_EQ(merge_.Channels().ChannelIndexByName("Lead"), -1);
}

}  // namespace
}  // namespace liststest
