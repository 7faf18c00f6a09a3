/*
 * Takes random data and makes their cross references point at records in use, with names by which
 * those records can be found again, and lists the references in which two sets differ.
 * MakeReferencesResolvable names the records, gathers the indexes in use and then fills the
 * referring fields in stages that build on one another: zones are filled before scan lists,
 * because a scan list member also needs its zone. One seeded generator runs through the stages, so
 * an added or moved draw changes the values after it. FullResolvableDataSet first puts the main
 * tables fully in use; ReferenceDiffs only reads.
 */
#include "support/resolvable_data_set.h"

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "model/integrity.h"
#include "model/value_format.h"
#include "platform/codec.h"
#include "support/rich_data_set.h"

namespace testsupport {

namespace {

// The comma, the quotes and the space are in here on purpose of coverage: text forms that separate
// or quote fields have to carry them unharmed.
constexpr char kTailAlphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789,\"'.-_ ";

// The same seed repeats the same draws within one standard library; the distributions, unlike the
// engine, may differ between libraries, so no test should rely on particular values.
class Random {
 public:
  explicit Random(uint32_t seed) : engine_(seed) {}
  int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(engine_); }
  // An element of the list; `none` for an empty list.
  int Pick(const std::vector<int>& list, int none) {
    // An empty list returns `none` without drawing, so the generator does not advance. Callers
    // that store numbers counted from 1 pass -1 and add 1, which turns "nothing to pick" into 0.
    return list.empty() ? none
                        : list[static_cast<size_t>(Int(0, static_cast<int>(list.size()) - 1))];
  }
  // `count` distinct elements of the list, in random order.
  std::vector<int> Distinct(std::vector<int> list, int count) {
    // The list comes in by value, so shuffling leaves the caller's copy in order. Asking for more
    // elements than there are returns them all.
    std::shuffle(list.begin(), list.end(), engine_);
    list.resize(static_cast<size_t>(std::min<int>(count, static_cast<int>(list.size()))));
    return list;
  }

 private:
  std::mt19937 engine_;
};

// A name of at most `width` bytes: a letter and a number that make it unique,
// then a tail that depends only on the seed, the letter and the number.
QString Name(char letter, int number, uint32_t seed, int width) {
  // Letter, five digits and a dash: 'C' and 12 give "C00012-", seven bytes, which leaves up to
  // nine for the tail at width 16.
  QString name =
      QStringLiteral("%1%2-").arg(QLatin1Char(letter)).arg(number, 5, 10, QLatin1Char('0'));
  // A generator of its own for each name: the same letter, number and seed give the same tail,
  // which is how two channels come to share a name, and naming draws nothing from the caller's
  // generator. The unsigned arithmetic may wrap.
  Random r(seed * 2654435761u + static_cast<uint32_t>(letter) * 40503u +
           static_cast<uint32_t>(number));
  const int room = r.Int(0, width - static_cast<int>(name.size()));
  int bytes = 0;
  while (bytes < room) {
    // A Chinese character counts as two bytes and is taken only if two are left, so the tail ends
    // exactly at `room`.
    if (bytes + 2 <= room && r.Chance(0.2)) {
      name += QChar(0x4E2D + r.Int(0, 40));
      bytes += 2;
    } else {
      // sizeof counts the terminating zero, so the last usable index is sizeof - 2.
      name += QLatin1Char(kTailAlphabet[r.Int(0, static_cast<int>(sizeof kTailAlphabet) - 2)]);
      ++bytes;
    }
  }
  // With no space at the end, trimming cannot change a name. The replacement is one byte as well,
  // so the width still holds.
  if (name.endsWith(u' ')) name.back() = u'x';
  return name;
}

template <typename Table, typename Used>
std::vector<int> Indexes(const Table& table, Used used) {
  // The indexes come out ascending, which later makes the lowest zone win where several hold a
  // channel.
  std::vector<int> list;
  for (size_t i = 0; i < table.size(); ++i)
    if (used(table[i])) list.push_back(static_cast<int>(i));
  return list;
}

template <typename Table>
std::vector<int> InUse(const Table& table) {
  // Valid may hold more than 0 and 1; zero and negative values both count as not in use.
  return Indexes(table, [](const auto& record) { return record.Valid > 0; });
}

// Channels sharing a name differ in what tells them apart.
void TellApart(model::CHData& a, model::CHData& b) {
  // Compares the frequencies as formatted text, so a difference too small to show counts as none.
  // Channel b is raised by 0.001 until the keys differ, while a stays as it is.
  const auto key = [](const model::CHData& ch) {
    return model::FormatFre5(ch.RX_Fre) + u'/' +
           model::TxFreByOffset(ch.RX_Fre, ch.Dup, ch.Offset_Fre) + u'/' +
           QString::number(ch.Slot) + u'/' + QString::number(ch.CC);
  };
  while (key(a) == key(b)) b.RX_Fre += 0.001;
}

void NameRecords(model::DataSet& set, uint32_t seed, bool sameName) {
  // Frequencies a reference can give: above 0.
  for (model::CHData& ch : set.Channels) {
    // Records not in use are left alone, as are those whose receive and transmit frequencies are
    // both above 0.
    if (ch.Valid <= 0 ||
        (ch.RX_Fre > 0 && model::TxFreByOffset(ch.RX_Fre, ch.Dup, ch.Offset_Fre).toDouble() > 0))
      continue;
    // Dup is reset along with RX_Fre because the transmit frequency is worked out from both. This
    // loop must precede TellApart, since it can give two channels of one name the same frequency.
    ch.RX_Fre = 430.0;
    ch.Dup = 0;
  }
  for (size_t i = 0; i < set.Channels.size(); ++i) {
    // With sameName, neighbours share a number: channels 6 and 7 both become "C00003-" with the
    // same tail.
    const int number = static_cast<int>(sameName ? i / 2 : i);
    platform::SetFixedText(set.Channels[i].Name, Name('C', number, seed, 16));
  }
  // Goes through the pairs 0 and 1, 2 and 3 and so on; with an odd number of channels the last has
  // no partner and is skipped.
  if (sameName)
    for (size_t i = 0; i + 1 < set.Channels.size(); i += 2)
      TellApart(set.Channels[i], set.Channels[i + 1]);
  for (size_t i = 0; i < set.Contacts.size(); ++i) {
    model::ContactData& c = set.Contacts[i];
    platform::SetFixedText(c.Name, Name('K', static_cast<int>(sameName ? i / 2 : i), seed, 16));
    c.Code = 1 + static_cast<int32_t>(i) * 7;  // radio IDs unique: contacts of one name differ
  }
  // Radio IDs, zones, scan lists and group lists keep names of their own even with sameName; only
  // channels and contacts come in pairs.
  for (size_t i = 0; i < set.RadioIds.size(); ++i)
    platform::SetFixedText(set.RadioIds[i].Name, Name('R', static_cast<int>(i), seed, 16));
  for (size_t i = 0; i < set.Zones.size(); ++i)
    platform::SetFixedText(set.Zones[i].ZoneName, Name('Z', static_cast<int>(i), seed, 16));
  for (size_t i = 0; i < set.ScanLists.size(); ++i)
    platform::SetFixedText(set.ScanLists[i].Name, Name('S', static_cast<int>(i), seed, 16));
  for (size_t i = 0; i < set.GroupLists.size(); ++i)
    platform::SetFixedText(set.GroupLists[i].G_Name, Name('G', static_cast<int>(i), seed, 35));
}

}  // namespace

// Valid and the member counts say which records to use and how many members to seek, so the caller
// sets them before the call. Zones, scan lists and group lists that find no member are taken out
// of use.
void MakeReferencesResolvable(model::DataSet& set, uint32_t seed, bool sameName) {
  Random r(seed);
  NameRecords(set, seed, sameName);
  model::FileHeader& h = set.Header;
  const std::vector<int> channels = InUse(set.Channels);
  const std::vector<int> contacts = InUse(set.Contacts);
  // Only contacts in use with Call_Type 1 may become members of group lists.
  const std::vector<int> groupContacts = Indexes(
      set.Contacts, [](const model::ContactData& c) { return c.Valid > 0 && c.Call_Type == 1; });
  const std::vector<int> radioIds = InUse(set.RadioIds);
  const std::vector<int> zones = InUse(set.Zones);
  const std::vector<int> scanLists = InUse(set.ScanLists);
  const std::vector<int> groupLists = InUse(set.GroupLists);
  // These entries are told to be in use by a Length above 0 and not by a Valid field.
  const std::vector<int> dtmf =
      Indexes(h.DTMF.EncInfo, [](const model::DTMFCodeEntry& e) { return e.Length > 0; });
  const std::vector<int> twoTone = InUse(h.Tone2.Inf);
  const std::vector<int> fiveTone = InUse(h.Tone5.Info);
  const std::vector<int> twoToneDecode = InUse(set.Tone2Decode);

  for (const int i : channels) {
    model::CHData& ch = set.Channels[static_cast<size_t>(i)];
    // The fields count differently: ScanList holds the index itself with 255 for none, while
    // GroupID counts from 1 with 0 for none, so list 4 is stored as 4 in the one and as 5 in the
    // other.
    ch.Call_ID = r.Pick(contacts, 0);
    ch.Own_ID = static_cast<int16_t>(r.Pick(radioIds, 0));
    ch.ScanList = static_cast<int16_t>(r.Chance(0.7) ? r.Pick(scanLists, 255) : 255);
    ch.GroupID = static_cast<int16_t>(r.Chance(0.7) ? r.Pick(groupLists, -1) + 1 : 0);
    ch.DTMFCode = static_cast<int16_t>(r.Pick(dtmf, 0));
    ch.RPGRCODE_2T = static_cast<int16_t>(r.Pick(twoTone, 0));
    ch.RPGRCODE_5T = static_cast<int16_t>(r.Pick(fiveTone, 0));
    // A 2-tone decode group names an entry in use (1-based), or none.
    ch.R2ToneDecGroup = static_cast<int16_t>(r.Pick(twoToneDecode, -1) + 1);
  }

  // Members are memory channels, as the radio holds them.
  std::vector<int> memoryChannels;
  for (const int i : channels)
    if (i < model::kMemoryChannelCount) memoryChannels.push_back(i);
  // For each channel the first zone that holds it, or -1. Scan lists take the zones of their
  // members from here.
  std::vector<int16_t> zoneOf(set.Channels.size(), -1);
  for (const int z : zones) {
    model::ZoneData& zone = set.Zones[static_cast<size_t>(z)];
    // A count of 0 or less still asks for one member, and a count above the capacity is cut to it;
    // too few channels give a shorter zone.
    const std::vector<int> members =
        r.Distinct(memoryChannels, std::clamp<int>(zone.CHs, 1, model::kZoneMemberCount));
    // Clears old members first, so the slots behind the new ones hold -1.
    zone.CH_Index.fill(-1);
    for (size_t m = 0; m < members.size(); ++m) {
      zone.CH_Index[m] = static_cast<int16_t>(members[m]);
      // Zones are visited in ascending order and the first one stays: if zones 2 and 5 both hold
      // channel 10, zoneOf[10] is 2.
      if (zoneOf[static_cast<size_t>(members[m])] < 0)
        zoneOf[static_cast<size_t>(members[m])] = static_cast<int16_t>(z);
    }
    zone.CHs = static_cast<int16_t>(members.size());
    zone.Valid = members.empty() ? 0 : 1;
    // Stores the channel's index and not its position in the zone; with no members it is 0.
    zone.CurWorkCH = static_cast<int16_t>(r.Pick(members, 0));
    zone.CurWorkCH_Sub = static_cast<int16_t>(r.Pick(members, 0));
  }
  const std::vector<int> zoned =
      Indexes(zoneOf, [](int16_t zone) { return zone >= 0; });  // indexes of zoneOf are channels

  for (const int s : scanLists) {
    model::ScanData& scan = set.ScanLists[static_cast<size_t>(s)];
    // Drawn from channels that lie in a zone, so each member has a zone to go with it.
    const std::vector<int> members =
        r.Distinct(zoned, std::clamp<int>(scan.CHs, 1, model::kScanMemberCount));
    scan.CH_Index.fill(-1);
    scan.Zone_Index.fill(-1);
    for (size_t m = 0; m < members.size(); ++m) {
      scan.CH_Index[m] = static_cast<int16_t>(members[m]);
      scan.Zone_Index[m] = zoneOf[static_cast<size_t>(members[m])];
    }
    scan.CHs = static_cast<int16_t>(members.size());
    scan.Valid = members.empty() ? 0 : 1;
    for (int16_t* priority : {&scan.ScanSet.Scn_PriorityCH1, &scan.ScanSet.Scn_PriorityCH2}) {
      // 0 and 1 are stored as they are, and 2 stands for a picked channel, stored as its index
      // plus 2: channel 5 becomes 7, and channel 0 becomes 2 without clashing with the fixed
      // choices.
      const int choice = r.Int(0, 2);
      *priority = static_cast<int16_t>(choice < 2 ? choice : r.Pick(channels, 0) + 2);
    }
  }
  // A scan list not in use holds the zones the zone fix-up gives its members.
  for (model::ScanData& scan : set.ScanLists) {
    if (scan.Valid > 0) continue;
    // The minimum is 0 here and not 1: these lists keep their members and count, and only
    // Zone_Index is rewritten. A member outside the table, or in no zone, gets -1.
    const int count = std::clamp<int>(scan.CHs, 0, model::kScanMemberCount);
    for (int m = 0; m < count; ++m) {
      const int16_t c = scan.CH_Index[static_cast<size_t>(m)];
      scan.Zone_Index[static_cast<size_t>(m)] =
          c >= 0 && static_cast<size_t>(c) < zoneOf.size() ? zoneOf[static_cast<size_t>(c)] : -1;
    }
  }

  for (const int g : groupLists) {
    model::GCallData& group = set.GroupLists[static_cast<size_t>(g)];
    const std::vector<int> members =
        r.Distinct(groupContacts, std::clamp<int>(group.G_Count, 1, model::kGroupMemberCount));
    // Members fill the array from the front and -1 marks the rest, so the list ends at its first
    // empty slot.
    group.ContactID.fill(-1);
    std::copy(members.begin(), members.end(), group.ContactID.begin());
    group.G_Count = static_cast<int16_t>(members.size());
    group.Valid = members.empty() ? 0 : 1;
  }

  model::OneKeyData& keys = h.OneKey;
  // Starts with 0, the number for no quick call, so the list is not empty and a key may also refer
  // to none. Calls are entered as q + 1.
  std::vector<int> quickCalls = {0};
  for (size_t q = 0; q < keys.Q_Call.size(); ++q) {
    model::QuickCallEntry& call = keys.Q_Call[q];
    // Calls of other kinds keep their Call_ID and are not offered to the keys below.
    if (call.Kind < 1 || call.Kind > 3) continue;
    quickCalls.push_back(static_cast<int>(q) + 1);
    // The kind decides which table Call_ID refers to: 1 DTMF, 2 two-tone, any other left here (3)
    // five-tone. It is stored counted from 1, 0 if that table has no entry in use.
    const std::vector<int>& codes = call.Kind == 1 ? dtmf : call.Kind == 2 ? twoTone : fiveTone;
    call.Call_ID = static_cast<int16_t>(r.Pick(codes, -1) + 1);
  }
  // CallAttr decides what CallList means: 1 a quick call, 2 a contact counted from 1 with 0 for
  // none in about a fifth of the cases; otherwise it is set to 0.
  for (model::OneKeyEntry& key : keys.OneKeys) {
    if (key.CallAttr == 1)
      key.CallList = r.Pick(quickCalls, 0);
    else if (key.CallAttr == 2)
      key.CallList = r.Chance(0.8) ? r.Pick(contacts, -1) + 1 : 0;
    else
      key.CallList = 0;
  }

  std::vector<int> memory;
  std::vector<int> digital;
  for (const int i : channels) {
    if (i >= model::kMemoryChannelCount) continue;
    memory.push_back(i);
    // An odd Type counts as digital here, so types 1 and 3 qualify for the digital alarm channel.
    if (set.Channels[static_cast<size_t>(i)].Type & 1) digital.push_back(i);
  }
  h.Alert.AnaChan = static_cast<int16_t>(r.Pick(memory, 0));
  h.Alert.DigiChan = static_cast<int16_t>(r.Pick(digital, 0));
  // Gathered anew because the zone loop may have taken zones without members out of use since
  // `zones` was built.
  const std::vector<int> zonesLeft = InUse(set.Zones);
  h.Option.Work_Zone1 = static_cast<int16_t>(r.Pick(zonesLeft, 0));
  h.Option.Work_Zone2 = static_cast<int16_t>(r.Pick(zonesLeft, 0));
  // Priority zones count from 1 (0 none), power-on zones from 0; APRS report
  // channels name memory channels from 1 (0 the current channel).
  h.Option.PriZoneA = static_cast<uint8_t>(r.Chance(0.7) ? r.Pick(zonesLeft, -1) + 1 : 0);
  h.Option.PriZoneB = static_cast<uint8_t>(r.Chance(0.7) ? r.Pick(zonesLeft, -1) + 1 : 0);
  set.PowerOn.StartZone1 = static_cast<uint8_t>(r.Pick(zonesLeft, 0));
  set.PowerOn.StartZone2 = static_cast<uint8_t>(r.Pick(zonesLeft, 0));
  for (int16_t* reported : model::AprsReportChannels(set.APRS))
    *reported = static_cast<int16_t>(r.Chance(0.7) ? r.Pick(memory, -1) + 1 : 0);
}

// A set with every channel, zone, scan list, contact and group list in use, on the heap and owned
// by the caller.
std::unique_ptr<model::DataSet> FullResolvableDataSet(uint32_t seed, bool sameName) {
  auto set = std::make_unique<model::DataSet>();
  FillRichDataSet(*set, seed);
  for (model::CHData& ch : set->Channels) ch.Valid = 1;
  for (model::ZoneData& z : set->Zones) {
    z.Valid = 1;
    // This is the number asked for; MakeReferencesResolvable lowers it if there are too few
    // channels to fill the zone.
    z.CHs = model::kZoneMemberCount;
  }
  for (model::ScanData& s : set->ScanLists) {
    s.Valid = 1;
    s.CHs = model::kScanMemberCount;
  }
  for (model::ContactData& c : set->Contacts) c.Valid = 1;
  for (model::GCallData& g : set->GroupLists) {
    g.Valid = 1;
    g.G_Count = model::kGroupMemberCount;
  }
  // Has to come after the loops above, since it reads Valid and the counts they set.
  MakeReferencesResolvable(*set, seed, sameName);
  return set;
}

namespace {

// Writes into the caller's list, which must outlive it. The limit covers all comparisons together:
// once it is reached, further differences are passed over silently.
class Diffs {
 public:
  Diffs(QStringList& lines, int most) : lines_(lines), most_(most) {}
  // Takes 64-bit values, so fields of every integer width used here can be compared without loss.
  void Same(int64_t a, int64_t b, const QString& what) {
    if (a != b && lines_.size() < most_)
      lines_ << QStringLiteral("%1: %2 against %3").arg(what).arg(a).arg(b);
  }
  template <typename Array>
  void SameRun(const Array& a, const Array& b, int count, const QString& what) {
    for (int i = 0; i < count; ++i)
      Same(a[static_cast<size_t>(i)], b[static_cast<size_t>(i)],
           what + QStringLiteral("[%1]").arg(i));
  }

 private:
  QStringList& lines_;
  int most_;
};

// Brings a stored count into 0 to size, so that a negative or too large one cannot lead SameRun
// outside the array.
int Count(int16_t count, int size) { return std::clamp<int>(count, 0, size); }

}  // namespace

// An empty result means that none of the compared references differ. Names, frequencies and other
// contents are not looked at.
QStringList ReferenceDiffs(const model::DataSet& a, const model::DataSet& b, int most) {
  QStringList lines;
  Diffs d(lines, most);
  for (size_t i = 0; i < a.Channels.size(); ++i) {
    const model::CHData& x = a.Channels[i];
    const model::CHData& y = b.Channels[i];
    const QString at = QStringLiteral("channel %1 ").arg(i);
    d.Same(x.Valid, y.Valid, at + QLatin1String("Valid"));
    d.Same(x.Call_ID, y.Call_ID, at + QLatin1String("Call_ID"));
    d.Same(x.Own_ID, y.Own_ID, at + QLatin1String("Own_ID"));
    d.Same(x.DTMFCode, y.DTMFCode, at + QLatin1String("DTMFCode"));
    d.Same(x.RPGRCODE_2T, y.RPGRCODE_2T, at + QLatin1String("RPGRCODE_2T"));
    d.Same(x.RPGRCODE_5T, y.RPGRCODE_5T, at + QLatin1String("RPGRCODE_5T"));
    d.Same(x.ScanList, y.ScanList, at + QLatin1String("ScanList"));
    d.Same(x.GroupID, y.GroupID, at + QLatin1String("GroupID"));
  }
  for (size_t i = 0; i < a.Zones.size(); ++i) {
    const model::ZoneData& x = a.Zones[i];
    const model::ZoneData& y = b.Zones[i];
    const QString at = QStringLiteral("zone %1 ").arg(i);
    d.Same(x.Valid, y.Valid, at + QLatin1String("Valid"));
    d.Same(x.CHs, y.CHs, at + QLatin1String("CHs"));
    // The count of `a` sets how many members are compared, and slots behind it may differ
    // unnoticed. A different count in `b` is already reported as CHs.
    d.SameRun(x.CH_Index, y.CH_Index, Count(x.CHs, model::kZoneMemberCount),
              at + QLatin1String("CH_Index"));
    d.Same(x.CurWorkCH, y.CurWorkCH, at + QLatin1String("CurWorkCH"));
    d.Same(x.CurWorkCH_Sub, y.CurWorkCH_Sub, at + QLatin1String("CurWorkCH_Sub"));
  }
  for (size_t i = 0; i < a.ScanLists.size(); ++i) {
    const model::ScanData& x = a.ScanLists[i];
    const model::ScanData& y = b.ScanLists[i];
    const QString at = QStringLiteral("scan list %1 ").arg(i);
    const int count = Count(x.CHs, model::kScanMemberCount);
    d.Same(x.Valid, y.Valid, at + QLatin1String("Valid"));
    d.Same(x.CHs, y.CHs, at + QLatin1String("CHs"));
    d.SameRun(x.CH_Index, y.CH_Index, count, at + QLatin1String("CH_Index"));
    d.SameRun(x.Zone_Index, y.Zone_Index, count, at + QLatin1String("Zone_Index"));
    d.Same(x.ScanSet.Scn_PriorityCH1, y.ScanSet.Scn_PriorityCH1,
           at + QLatin1String("Scn_PriorityCH1"));
    d.Same(x.ScanSet.Scn_PriorityCH2, y.ScanSet.Scn_PriorityCH2,
           at + QLatin1String("Scn_PriorityCH2"));
  }
  for (size_t i = 0; i < a.GroupLists.size(); ++i) {
    const model::GCallData& x = a.GroupLists[i];
    const model::GCallData& y = b.GroupLists[i];
    const QString at = QStringLiteral("group list %1 ").arg(i);
    d.Same(x.Valid, y.Valid, at + QLatin1String("Valid"));
    d.Same(x.G_Count, y.G_Count, at + QLatin1String("G_Count"));
    d.SameRun(x.ContactID, y.ContactID, Count(x.G_Count, model::kGroupMemberCount),
              at + QLatin1String("ContactID"));
  }
  const model::FileHeader& x = a.Header;
  const model::FileHeader& y = b.Header;
  for (size_t q = 0; q < x.OneKey.Q_Call.size(); ++q)
    d.Same(x.OneKey.Q_Call[q].Call_ID, y.OneKey.Q_Call[q].Call_ID,
           QStringLiteral("quick call %1 Call_ID").arg(q));
  for (size_t k = 0; k < x.OneKey.OneKeys.size(); ++k)
    d.Same(x.OneKey.OneKeys[k].CallList, y.OneKey.OneKeys[k].CallList,
           QStringLiteral("one-key %1 CallList").arg(k));
  d.Same(x.Alert.AnaChan, y.Alert.AnaChan, QStringLiteral("AnaChan"));
  d.Same(x.Alert.DigiChan, y.Alert.DigiChan, QStringLiteral("DigiChan"));
  d.Same(x.Option.Work_Zone1, y.Option.Work_Zone1, QStringLiteral("Work_Zone1"));
  d.Same(x.Option.Work_Zone2, y.Option.Work_Zone2, QStringLiteral("Work_Zone2"));
  d.Same(x.Option.PriZoneA, y.Option.PriZoneA, QStringLiteral("PriZoneA"));
  d.Same(x.Option.PriZoneB, y.Option.PriZoneB, QStringLiteral("PriZoneB"));
  d.Same(a.PowerOn.StartZone1, b.PowerOn.StartZone1, QStringLiteral("StartZone1"));
  d.Same(a.PowerOn.StartZone2, b.PowerOn.StartZone2, QStringLiteral("StartZone2"));
  // Puts the eight separate fields into an array, so that one loop can compare and number them.
  const auto aprs = [](const model::APRSData& p) {
    return std::array<int16_t, 8>{p.DigiUpChan0, p.DigiUpChan1, p.DigiUpChan2, p.DigiUpChan3,
                                  p.DigiUpChan4, p.DigiUpChan5, p.DigiUpChan6, p.DigiUpChan7};
  };
  for (size_t i = 0; i < 8; ++i)
    d.Same(aprs(a.APRS)[i], aprs(b.APRS)[i], QStringLiteral("DigiUpChan%1").arg(i));
  for (size_t i = 0; i < a.RX_Contacts.size(); ++i)
    d.Same(a.RX_Contacts[i].MyFriend, b.RX_Contacts[i].MyFriend,
           QStringLiteral("DMR ID %1 MyFriend").arg(i));
  return lines;
}

}  // namespace testsupport
