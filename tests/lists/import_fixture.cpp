/*
 * Puts the working set, the staging lists and the process-wide list options into a known state,
 * builds single records on either side, and starts the merge that joins them. SetUp has to put the
 * kind table in force before it creates the run, because the run is built from that table. A test
 * then fills live records through the Use helpers and staged ones through the Stage helpers, and
 * Import flags kinds and merges. Both sides are global, so the resets can run again within one
 * test. CheckedMergeOrder needs none of this state and checks a kind table alone.
 */
#include "import_fixture.h"

#include "datafile/friend_marks.h"
#include "lists/runs/csv_kind_table.h"
#include "support/empty_data_set.h"

namespace liststest {

void ImportMergeTest::SetUp() {
  // Copied before the options are cleared, since TearDown puts this copy back for whatever test
  // runs next.
  savedOptions_ = model::ListOpts();
  model::ListOpts() = {};
  lists::SetCsvKinds(lists::EditionACsvKinds());
  lists::MergeParams() = {};
  NewRun();
  ResetWorking();
  ResetStaging();
  datafile::KeptFriends().clear();
}

void ImportMergeTest::TearDown() {
  model::ListOpts() = savedOptions_;
  lists::MergeParams() = {};
  run_.reset();
}

void ImportMergeTest::NewRun() {
  run_.reset();
  run_.emplace(lists::CsvKinds());
}

void ImportMergeTest::ResetWorking() {
  model::DataSet& d = Data();
  testsupport::EmptyDataSet(d);
  // 0 is a real channel index, so an unused slot has to hold -1; left at zero it would name
  // channel 0.
  for (model::ZoneData& z : d.Zones) z.CH_Index.fill(-1);
  for (model::ScanData& s : d.ScanLists) {
    s.CH_Index.fill(-1);
    s.Zone_Index.fill(-1);
  }
  for (model::GCallData& g : d.GroupLists) g.ContactID.fill(-1);
}

void ImportMergeTest::ResetStaging() {
  // The object is a temporary view: what is written through its members stays in the shared
  // staging lists after it is gone.
  testsupport::StagedLists s = Stage();
  testsupport::ZeroFill(s.Channels);
  testsupport::ZeroFill(s.RadioIds);
  testsupport::ZeroFill(s.Zones);
  testsupport::ZeroFill(s.ScanLists);
  testsupport::ZeroFill(s.AddressBook);
  testsupport::ZeroFill(s.Contacts);
  testsupport::ZeroFill(s.PresetSms);
  testsupport::ZeroFill(s.FmChannels);
  testsupport::ZeroFill(s.GroupLists);
  testsupport::ZeroFill(s.FiveToneCodes);
  testsupport::ZeroFill(s.TwoToneCodes);
  testsupport::ZeroFill(s.DtmfCodes);
  testsupport::ZeroFill(s.QuickCalls);
  testsupport::ZeroFill(s.StatusMessages);
  testsupport::ZeroFill(s.OneKeys);
  testsupport::ZeroFill(s.DmrIds);
  const lists::CsvListKindTable kinds = lists::EditionACsvKinds();
  // Runs after the zero fills, so a value other than zero that a kind's own clearing writes is the
  // one that stays.
  for (int kind = 0; kind < kinds.Count(); ++kind) kinds.Row(kind)->ops.ClearStagingList(kind);
  // Import just adds flags. Without this, a kind imported by an earlier scenario on the same run
  // would be merged again.
  Run().reading.ClearImportedKindFlags();
}

model::CHData& ImportMergeTest::UseChannel(int index, const QString& name, double rx, double tx,
                                           int16_t slot, int16_t cc, int16_t type) {
  model::CHData& ch = Data().Channels[static_cast<size_t>(index)];
  ch.Valid = 1;
  ch.RX_Fre = rx;
  // TX is kept as a direction and a positive offset: 430.0 with TX 435.0 gives Dup 1 and offset
  // 5.0, 440.0 with TX 435.0 gives Dup 2 and offset 5.0. The default of -1, or TX equal to RX,
  // leaves both fields as the reset left them.
  if (tx > 0 && tx != rx) {
    ch.Dup = tx > rx ? 1 : 2;
    ch.Offset_Fre = tx > rx ? tx - rx : rx - tx;
  }
  ch.Slot = slot;
  ch.CC = cc;
  ch.Type = type;
  // 255 stands for no scan list; 0 would name the first one.
  ch.ScanList = 255;
  platform::SetFixedText(ch.Name, name);
  return ch;
}

model::ZoneData& ImportMergeTest::UseZone(int index, const QString& name,
                                          std::initializer_list<int16_t> members) {
  model::ZoneData& zone = Data().Zones[static_cast<size_t>(index)];
  zone.Valid = 1;
  platform::SetFixedText(zone.ZoneName, name);
  zone.CH_Index.fill(-1);
  int m = 0;
  // Nothing checks the number of members against the slots, so the caller must not pass more than
  // CH_Index holds.
  for (int16_t c : members) zone.CH_Index[static_cast<size_t>(m++)] = c;
  zone.CHs = static_cast<int16_t>(m);
  // A and B both start on the first member; a test that needs others sets them on the returned
  // record.
  zone.CurWorkCH = m > 0 ? zone.CH_Index[0] : 0;
  zone.CurWorkCH_Sub = zone.CurWorkCH;
  return zone;
}

model::ScanData& ImportMergeTest::UseScanList(int index, const QString& name,
                                              std::initializer_list<int16_t> members) {
  model::ScanData& scan = Data().ScanLists[static_cast<size_t>(index)];
  scan.Valid = 1;
  platform::SetFixedText(scan.Name, name);
  scan.CH_Index.fill(-1);
  scan.Zone_Index.fill(-1);
  int m = 0;
  for (int16_t c : members) scan.CH_Index[static_cast<size_t>(m++)] = c;
  scan.CHs = static_cast<int16_t>(m);
  return scan;
}

model::ContactData& ImportMergeTest::UseContact(int index, const QString& name, int32_t code,
                                                int16_t callType) {
  model::ContactData& c = Data().Contacts[static_cast<size_t>(index)];
  c.Valid = 1;
  c.Code = code;
  c.Call_Type = callType;
  platform::SetFixedText(c.Name, name);
  return c;
}

model::PCData& ImportMergeTest::UseRadioId(int index, const QString& name) {
  model::PCData& r = Data().RadioIds[static_cast<size_t>(index)];
  r.Valid = 1;
  // Gives each index its own code, such as 1002 for index 2.
  r.Code = 1000 + index;
  platform::SetFixedText(r.Name, name);
  return r;
}

model::GCallData& ImportMergeTest::UseGroupList(int index, const QString& name,
                                                std::initializer_list<int32_t> members) {
  model::GCallData& g = Data().GroupLists[static_cast<size_t>(index)];
  g.Valid = 1;
  platform::SetFixedText(g.G_Name, name);
  g.ContactID.fill(-1);
  int m = 0;
  for (int32_t c : members) g.ContactID[static_cast<size_t>(m++)] = c;
  g.G_Count = static_cast<int16_t>(m);
  return g;
}

model::CHData& ImportMergeTest::StageChannel(int index, const QString& name, double rx) {
  model::CHData& ch = Stage().Channels[static_cast<size_t>(index)];
  ch.Valid = 1;
  ch.RX_Fre = rx;
  ch.ScanList = 255;
  platform::SetFixedText(ch.Name, name);
  return ch;
}

lists::ZoneMemberRefs& ImportMergeTest::StageZone(int index, const QString& name,
                                                  std::initializer_list<const char*> members) {
  model::ZoneData& zone = Stage().Zones[static_cast<size_t>(index)];
  zone.Valid = 1;
  platform::SetFixedText(zone.ZoneName, name);
  lists::ZoneMemberRefs& refs = Stage().ZoneRefs[static_cast<size_t>(index)];
  int m = 0;
  // Ref leaves RX, TX, slot and colour code at -1, which means not given.
  for (const char* member : members) refs.Members[static_cast<size_t>(m++)] = Ref(member);
  // The merge goes by the references and not by this count: tests add a further reference
  // afterwards and expect it as a member.
  zone.CHs = static_cast<int16_t>(m);
  return refs;
}

lists::ChannelRef ImportMergeTest::Ref(const char* name, double rx, double tx, int16_t slot,
                                       int16_t cc) {
  lists::ChannelRef ref;
  ref.Name = name;
  ref.RX = rx;
  ref.TX = tx;
  ref.Slot = slot;
  ref.CC = cc;
  return ref;
}

void ImportMergeTest::Import(std::initializer_list<int> kinds) {
  // Flags add up on the same run until ResetStaging clears them or NewRun replaces the run.
  for (int kind : kinds) Run().reading.SetKindImported(kind);
  Run().Merge();
}

DeclaredOrder CheckedMergeOrder(const lists::CsvListKindTable& kinds) {
  std::vector<lists::KindMerge> steps;
  for (int k = 0; k < kinds.Count(); ++k) steps.push_back({kinds.Row(k)->merge, -1});
  DeclaredOrder result{lists::MergeOrder(steps)};
  // Must hold before the places are compared, as a kind missing from the order would keep the
  // place -1 below.
  EXPECT_EQ(result.order.size(), steps.size()) << "the declarations form a cycle";
  // The inverse of the order: an order of {2, 0, 1} gives the places {1, 2, 0}.
  std::vector<int> place(steps.size(), -1);
  for (size_t i = 0; i < result.order.size(); ++i)
    place[static_cast<size_t>(result.order[i])] = static_cast<int>(i);
  // Null entries of resolvesAfter are skipped, and a declared kind that the table does not hold
  // matches no step and is not counted.
  for (size_t k = 0; k < steps.size(); ++k)
    for (const lists::MergeKind* before : steps[k].steps.resolvesAfter)
      for (size_t j = 0; before && j < steps.size(); ++j)
        if (steps[j].steps.self == before) {
          // Counted so that a caller can tell a table whose declarations were compared from one
          // that had none to compare.
          ++result.declarations;
          EXPECT_LT(place[j], place[k])
              << "kind " << k << " resolves after kind " << j << " (" << before->name << ")";
        }
  return result;
}

}  // namespace liststest
