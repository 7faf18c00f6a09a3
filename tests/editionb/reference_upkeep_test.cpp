// Brenlow's reference upkeep and lookups, reached through the model's
// procedures as their callers reach them: zones by name, the channels'
// scan-list sets, the own-ID references with the other signalling
// references, and the references that follow two swapped rows.
#include "editionb/reference_upkeep.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "editionb/install.h"
#include "model/integrity.h"
#include "model/list_edit.h"
#include "model/list_services_fixture.h"
#include "model/lookups.h"

namespace {

using model::CHData;
using Set = std::array<uint8_t, 8>;

class BrenlowReferences : public modeltest::ListServicesTest {
 protected:
  void SetUp() override {
    ListServicesTest::SetUp();
    editionb::Install();
    FreeOwnIds(Data());
  }

  static void FreeOwnIds(model::DataSet& set) {
    for (auto& e : set.DTMFOwnIds) e.Valid = 0;
    for (auto& e : set.Tone5OwnIds) e.Valid = 0;
  }
  static Set ScanSet(std::initializer_list<uint8_t> positions) {
    Set s;
    s.fill(255);
    std::copy(positions.begin(), positions.end(), s.begin());
    return s;
  }
};

TEST_F(BrenlowReferences, FindZoneByNameComparesTrailingTrimmedNames) {
  UseZone(0, QStringLiteral("Z1"), {0});
  UseZone(2, QStringLiteral(" Z1"), {0});
  UseZone(3, QStringLiteral("Q"), {0}).Valid = 0;  // not in use
  UseZone(4, QStringLiteral("Z1"), {0});
  const struct {
    const char* text;
    int16_t want;
  } cases[] = {
      {"Z1", 0}, {"Z1   ", 0}, {" Z1", 2},  // leading blanks count
      {"Q", 9},                             // only zones in use
      {"z1", 9},                            // exactly
      {"", 9},                              // no zone in use has a blank name
  };
  for (const auto& c : cases)
    EXPECT_EQ(model::FindZoneByName(QString::fromLatin1(c.text), 9), c.want) << c.text;
  EXPECT_EQ(model::FindZoneByName(QStringLiteral("Z1") + QChar(0) + QStringLiteral("x"), 9), 0);

  // An empty text finds the first zone in use whose name is blank.
  UseZone(7, QStringLiteral("   "), {0});
  UseZone(8, QString(), {0});
  EXPECT_EQ(model::FindZoneByName(QString(), 9), 7);
  EXPECT_EQ(model::FindZoneByName(QStringLiteral("  "), 9), 7);
}

TEST_F(BrenlowReferences, DeletingAScanListCompactsEveryChannelsSet) {
  for (int list : {0, 4, 7, 9}) UseScanList(list, QStringLiteral("S%1").arg(list), {0});
  const struct {
    const char* what;
    Set before;
    Set after;
    bool used = true;
  } cases[] = {
      {"the deleted list goes, the rest moves up", ScanSet({4, 7}), ScanSet({7})},
      {"repeats of the deleted list go", ScanSet({4, 4, 9}), ScanSet({9})},
      {"repeated lists in use stay", ScanSet({9, 9}), ScanSet({9, 9})},
      {"an empty position between lists closes", ScanSet({7, 255, 0}), ScanSet({7, 0})},
      {"values 250 to 254 name no list", ScanSet({250, 9, 254, 252}), ScanSet({9})},
      {"a list never in use", ScanSet({3, 0}), ScanSet({0})},
      {"all eight", Set{9, 4, 7, 4, 0, 4, 9, 4}, ScanSet({9, 7, 0, 9})},
      {"a channel not in use keeps its set", ScanSet({4, 7}), ScanSet({4, 7}), false},
  };
  int index = 0;
  for (const auto& c : cases) {
    CHData& ch = UseChannel(index++, QStringLiteral("C"));
    ch.ChannelScanListSet = c.before;
    if (!c.used) ch.Valid = 0;
  }
  model::ListDelete(model::kListScanLists, 5);  // scan list 5, index 4
  ASSERT_EQ(Data().ScanLists[4].Valid, 0);
  index = 0;
  for (const auto& c : cases)
    EXPECT_EQ(Data().Channels[index++].ChannelScanListSet, c.after) << c.what;
}

// ValidDTMFOwnIdIndex and Valid5ToneOwnIdIndex: one table for both lists.
TEST_F(BrenlowReferences, AnOwnIdNamingNoEntryInUseBecomesTheFirstInUse) {
  const struct {
    const char* list;
    int16_t (*valid)(int16_t, const model::DataSet&);
    void (*use)(model::DataSet&, int, int16_t);
  } lists[] = {
      {"DTMF", &editionb::ValidDTMFOwnIdIndex,
       [](model::DataSet& d, int k, int16_t v) { d.DTMFOwnIds[k].Valid = v; }},
      {"5-tone", &editionb::Valid5ToneOwnIdIndex,
       [](model::DataSet& d, int k, int16_t v) { d.Tone5OwnIds[k].Valid = v; }},
  };
  const struct {
    int16_t index;
    int16_t want;
  } cases[] = {{3, 3},   {10, 10}, {0, 3},  {4, 3},     {249, 3},
               {255, 3}, {250, 3}, {-1, 3}, {-32768, 3}};
  for (const auto& l : lists) {
    SCOPED_TRACE(l.list);
    model::DataSet& d = Data();
    FreeOwnIds(d);
    EXPECT_EQ(l.valid(7, d), 0) << "none in use";
    EXPECT_EQ(l.valid(255, d), 0) << "none in use";
    l.use(d, 3, 1);
    l.use(d, 10, 2);
    l.use(d, 5, -1);  // a negative Valid is not in use
    for (const auto& c : cases) EXPECT_EQ(l.valid(c.index, d), c.want) << c.index;

    // The set given, not the working set.
    model::DataSet& image = model::FileImage();
    FreeOwnIds(image);
    l.use(image, 249, 1);
    EXPECT_EQ(l.valid(4, image), 249);
    EXPECT_EQ(l.valid(10, image), 249);
  }
  // The working set by default.
  Data().DTMFOwnIds[8].Valid = 1;
  EXPECT_EQ(editionb::ValidDTMFOwnIdIndex(4), 8);
}

TEST_F(BrenlowReferences, SignalUpkeepChecksEveryReferenceAndRedrawsTheChannelsOnce) {
  model::DataSet& d = Data();
  d.DTMFOwnIds[6].Valid = 1;
  d.DTMFOwnIds[9].Valid = 1;
  d.Tone5OwnIds[2].Valid = 1;
  d.Header.DTMF.EncInfo[4].Length = 3;  // DTMF code 5 in use
  d.Header.Tone2.Inf[1].Valid = 1;      // 2-tone code 2
  d.Header.Tone5.Info[7].Valid = 1;     // 5-tone code 8
  d.Tone2Decode[12].Valid = 1;          // decode entry 13

  const struct {
    const char* what;
    uint8_t dtmfOwn, tone5Own;
    int16_t decode;
    uint8_t wantDtmfOwn, wantTone5Own;
    int16_t wantDecode;
  } cases[] = {
      {"references in use stay", 9, 2, 13, 9, 2, 13},
      {"own IDs not in use", 7, 0, 0, 6, 2, 0},
      {"own IDs beyond the lists", 255, 250, 1, 6, 2, 13},
      {"decode number beyond the 16 entries", 6, 2, 17, 6, 2, 13},
      {"a far decode number", 6, 2, 32767, 6, 2, 13},
      {"a negative decode number stays", 6, 2, -4, 6, 2, -4},
  };
  int index = 0;
  for (const auto& c : cases) {
    CHData& ch = UseChannel(index++, QStringLiteral("C"));
    ch.DtmfOwnId = c.dtmfOwn;
    ch.R5toneOwnId = c.tone5Own;
    ch.R2ToneDecGroup = c.decode;
    ch.DTMFCode = 0;
    ch.RPGRCODE_2T = 5;
    ch.RPGRCODE_5T = 7;
  }
  CHData& unused = d.Channels[100];
  unused.DtmfOwnId = 200;
  unused.R5toneOwnId = 201;
  unused.R2ToneDecGroup = 17;
  unused.DTMFCode = 15;

  model::AlertData& alert = d.Header.Alert;
  alert.ToneType = 1;
  alert.Tone_ID = 15;
  auto& calls = d.Header.OneKey.Q_Call;
  calls[0] = {.Kind = 1, .Call_ID = 2};   // DTMF code 2: not in use
  calls[1] = {.Kind = 2, .Call_ID = 2};   // 2-tone code 2: in use
  calls[2] = {.Kind = 3, .Call_ID = 1};   // 5-tone code 1: not in use
  calls[3] = {.Kind = 0, .Call_ID = 99};  // no call

  modeltest::GridLog grids;
  model::ScopedGridObserver observer(&grids);
  model::UpdateChannelSignalRefs();

  index = 0;
  for (const auto& c : cases) {
    const CHData& ch = d.Channels[index++];
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ch.DtmfOwnId, c.wantDtmfOwn);
    EXPECT_EQ(ch.R5toneOwnId, c.wantTone5Own);
    EXPECT_EQ(ch.R2ToneDecGroup, c.wantDecode);
    // Edition A's steps run for the same channels.
    EXPECT_EQ(ch.DTMFCode, 4);
    EXPECT_EQ(ch.RPGRCODE_2T, 1);
    EXPECT_EQ(ch.RPGRCODE_5T, 7);
  }
  EXPECT_EQ(unused.DtmfOwnId, 200);
  EXPECT_EQ(unused.R5toneOwnId, 201);
  EXPECT_EQ(unused.R2ToneDecGroup, 17);
  EXPECT_EQ(unused.DTMFCode, 15);
  EXPECT_EQ(alert.Tone_ID, 4);
  EXPECT_EQ(calls[0].Call_ID, 0);
  EXPECT_EQ(calls[1].Call_ID, 2);
  EXPECT_EQ(calls[2].Call_ID, 0);
  EXPECT_EQ(calls[3].Call_ID, 99);
  EXPECT_EQ(grids.kinds, std::vector<int16_t>{model::kListChannels});

  // The alarm's code follows its signalling type.
  alert.ToneType = 2;
  alert.Tone_ID = 0;
  model::UpdateChannelSignalRefs();
  EXPECT_EQ(alert.Tone_ID, 7);
  alert.ToneType = 3;
  alert.Tone_ID = 50;
  model::UpdateChannelSignalRefs();
  EXPECT_EQ(alert.Tone_ID, 50);

  // With no own ID in use, a channel names entry 0 of each list.
  FreeOwnIds(d);
  d.Channels[0].DtmfOwnId = 9;
  d.Channels[0].R5toneOwnId = 2;
  model::UpdateChannelSignalRefs();
  EXPECT_EQ(d.Channels[0].DtmfOwnId, 0);
  EXPECT_EQ(d.Channels[0].R5toneOwnId, 0);
}

// Rows swapped in the main grid (records keep their slot numbers); every
// reference to one record names the other afterwards.
TEST_F(BrenlowReferences, SwappedRowsTakeTheirReferencesAlong) {
  using model::kListChannels, model::kListZones, model::kListContacts;
  Run({
      {"channels 3 and 5 (indexes): scan-list priority channels",
       [] {
         for (int c = 0; c < 8; ++c) UseChannel(c, QStringLiteral("C%1").arg(c));
         model::ScanData& s = UseScanList(0, QStringLiteral("S"), {3, 5});
         s.ScanSet.Scn_PriorityCH1 = 5;
         s.ScanSet.Scn_PriorityCH2 = 7;
         model::ScanData& t = UseScanList(1, QStringLiteral("T"), {5});
         t.ScanSet.Scn_PriorityCH1 = 0;
         t.ScanSet.Scn_PriorityCH2 = 1;
         Data().APRS.DigiUpChan0 = 4;
         Data().APRS.DigiUpChan1 = 6;
         Data().APRS.DigiUpChan2 = 5;
       },
       [] { model::SwapListRows(3, 5, kListChannels); },
       [] {
         const model::ScanData& s = Data().ScanLists[0];
         EXPECT_EQ(s.ScanSet.Scn_PriorityCH1, 7);
         EXPECT_EQ(s.ScanSet.Scn_PriorityCH2, 5);
         EXPECT_EQ(Members(s), (std::vector<int16_t>{5, 3}));
         EXPECT_EQ(Data().ScanLists[1].ScanSet.Scn_PriorityCH1, 0);
         EXPECT_EQ(Data().ScanLists[1].ScanSet.Scn_PriorityCH2, 1);
         // The APRS report channels hold channel numbers.
         EXPECT_EQ(Data().APRS.DigiUpChan0, 6);
         EXPECT_EQ(Data().APRS.DigiUpChan1, 4);
         EXPECT_EQ(Data().APRS.DigiUpChan2, 5);
       }},
      {"zones at indexes 1 and 3: power-on and priority zones",
       [] {
         for (int z = 0; z < 5; ++z) UseZone(z, QStringLiteral("Z%1").arg(z), {0});
         Data().PowerOn.StartZone1 = 1;
         Data().PowerOn.StartZone2 = 3;
         Data().PowerOn.StartCurChan1 = 1;
         Data().PowerOn.StartCurChan2 = 3;
         Data().Header.Option.PriZoneA = 2;  // 1-based
         Data().Header.Option.PriZoneB = 0;  // none
       },
       [] { model::SwapListRows(1, 3, kListZones); },
       [] {
         EXPECT_EQ(Data().PowerOn.StartZone1, 3);
         EXPECT_EQ(Data().PowerOn.StartZone2, 1);
         EXPECT_EQ(Data().PowerOn.StartCurChan1, 1);  // positions within the zones
         EXPECT_EQ(Data().PowerOn.StartCurChan2, 3);
         EXPECT_EQ(Data().Header.Option.PriZoneA, 4);
         EXPECT_EQ(Data().Header.Option.PriZoneB, 0);
       }},
      {"contacts 2 and 6: channels, group-list members and one-touch keys",
       [] {
         for (int k = 0; k < 8; ++k) UseContact(k, QStringLiteral("K%1").arg(k), 100 + k, 1);
         UseChannel(0, QStringLiteral("A")).Call_ID = 2;
         UseChannel(1, QStringLiteral("B")).Call_ID = 6;
         UseChannel(2, QStringLiteral("C")).Call_ID = 4;
         Data().Channels[3].Call_ID = 2;  // not in use
         model::GCallData& g = UseGroupList(0, QStringLiteral("G"), {2, 6, 1});
         g.ContactID[3] = 2;  // beyond G_Count
         UseGroupList(1, QStringLiteral("H"), {6}).Valid = 0;
         auto& keys = Data().Header.OneKey.OneKeys;
         keys[0].CallAttr = 2;
         keys[0].CallList = 3;  // contact 2 + 1
         keys[1].CallAttr = 2;
         keys[1].CallList = 7;
         keys[2].CallAttr = 2;
         keys[2].CallList = 0;  // none
         keys[3].CallAttr = 1;  // a quick call, not a contact
         keys[3].CallList = 3;
         keys[4].CallAttr = 2;
         keys[4].CallList = 5;
       },
       [] { model::SwapListRows(2, 6, kListContacts); },
       [] {
         EXPECT_EQ(Data().Contacts[2].Code, 106);  // the records moved
         EXPECT_EQ(Data().Contacts[2].ID, 3);
         EXPECT_EQ(Data().Channels[0].Call_ID, 6);
         EXPECT_EQ(Data().Channels[1].Call_ID, 2);
         EXPECT_EQ(Data().Channels[2].Call_ID, 4);
         EXPECT_EQ(Data().Channels[3].Call_ID, 2);
         // Members within the count follow; the slot beyond it and a list
         // not in use are left as they were.
         const auto& members = Data().GroupLists[0].ContactID;
         EXPECT_EQ(std::vector<int32_t>(members.begin(), members.begin() + 4),
                   (std::vector<int32_t>{6, 2, 1, 2}));
         EXPECT_EQ(Data().GroupLists[1].ContactID[0], 6);
         std::vector<int32_t> targets;
         for (int k = 0; k < 5; ++k) targets.push_back(Data().Header.OneKey.OneKeys[k].CallList);
         EXPECT_EQ(targets, (std::vector<int32_t>{7, 3, 0, 3, 5}));
       }},
  });
}

// Radio IDs, and any kind but channels, zones and contacts, change no reference.
TEST_F(BrenlowReferences, SwapsOfOtherKindsChangeNoReference) {
  for (int c = 0; c < 8; ++c) UseChannel(c, QStringLiteral("C%1").arg(c)).Call_ID = c;
  for (int c = 0; c < 8; ++c) {
    Data().Channels[c].Own_ID = static_cast<int16_t>(c);
    Data().Channels[c].ChannelScanListSet = ScanSet({2, 6});
    Data().Channels[c].GroupID = static_cast<int16_t>(c);
  }
  UseZone(0, QStringLiteral("Z"), {2, 6});
  UseScanList(0, QStringLiteral("S"), {2, 6}).Zone_Index[0] = 2;
  UseGroupList(0, QStringLiteral("G"), {2, 6});
  Data().Header.Option.Work_Zone1 = 2;
  Data().Header.OneKey.OneKeys[0].CallAttr = 2;
  Data().Header.OneKey.OneKeys[0].CallList = 3;
  Data().APRS.DigiUpChan0 = 3;
  Data().PowerOn.StartZone1 = 2;

  // The parts of the working set that hold references, as bytes.
  const auto regions = [] {
    model::DataSet& d = Data();
    const auto bytes = [](const auto& part) {
      const auto* p = reinterpret_cast<const uint8_t*>(&part);
      return std::vector<uint8_t>(p, p + sizeof part);
    };
    return std::vector<std::vector<uint8_t>>{
        bytes(d.Channels),   bytes(d.RadioIds), bytes(d.Zones), bytes(d.ScanLists),
        bytes(d.GroupLists), bytes(d.Header),   bytes(d.APRS),  bytes(d.PowerOn)};
  };
  const std::vector<std::vector<uint8_t>> before = regions();
  for (int16_t kind = 1; kind < model::kListKindCount; ++kind) {
    if (kind == model::kListZones || kind == model::kListContacts) continue;
    model::UpdateRefsAfterSwap(2, 6, kind);
    EXPECT_TRUE(regions() == before) << "kind " << kind;
  }
  // The grid does not move radio IDs at all.
  model::SwapListRows(2, 6, model::kListRadioIds);
  EXPECT_TRUE(regions() == before);
}

}  // namespace
