/*
 * Gives each merge test the same starting state and builds the channels, scan lists and staged
 * names it works on. SetUp saves the channel template, empties it, installs edition B's import and
 * clears the lists; TearDown puts the template back and installs edition B again after the base
 * teardown. The helpers write straight into the shared working set and staging lists, so what one
 * leaves stays until ResetAll.
 */
#include "import_b_fixture.h"

#include "editionb/list_kinds_b.h"
#include "lists/files/csv_reader.h"
#include "model/channel_template.h"
#include "model/data_set.h"
#include "support/empty_data_set.h"

namespace editionbtest {

void ImportMergeBTest::SetUp() {
  ImportMergeTest::SetUp();
  // The staged channels are copies of the template: every test starts from
  // the empty one of program start, whatever tests ran before.
  savedTemplate_ = model::ChannelTemplate();
  model::ChannelTemplate() = {};
  editionb::InstallListImport();
  ResetAll();
}

void ImportMergeBTest::TearDown() {
  model::ChannelTemplate() = savedTemplate_;
  ImportMergeTest::TearDown();
  // Every test of this program runs with edition B installed.
  editionb::InstallListImport();
}

void ClearListsB() {
  testsupport::ZeroFill(model::Working().DTMFOwnIds);
  testsupport::ZeroFill(model::Working().Tone5OwnIds);
  // Clearing through this local reaches the shared staging lists only because its members refer to
  // them.
  editionbtest::StagedListsB b = editionbtest::StagedListsB();
  for (auto& names : b.ChannelScanListNames)
    for (QByteArray& name : names) name.clear();
  testsupport::ZeroFill(b.Tone5OwnIds);
  testsupport::ZeroFill(b.Tone2Decode);
  testsupport::ZeroFill(b.DTMFOwnIds);
}

model::CHData& MakeChannelB(model::CHData& ch) {
  // Zero would put the channel in scan list 0, so an empty position holds 255.
  ch.ChannelScanListSet.fill(255);
  ch.DtmfOwnId = 0;
  ch.R5toneOwnId = 0;
  return ch;
}

void ImportMergeBTest::ResetAll() {
  ResetWorking();
  ResetStaging();
  ClearListsB();
  Reading().ClearImportedKindFlags();
}

model::CHData& ImportMergeBTest::UseChannelB(int index, const QString& name, double rx, double tx,
                                             int16_t type) {
  return MakeChannelB(UseChannel(index, name, rx, tx, 0, 0, type));
}

void ImportMergeBTest::SetScanSet(model::CHData& ch, std::initializer_list<int> lists) {
  const std::array<int, editionb::kScanSetPositions> set = SetOf(lists);
  for (size_t p = 0; p < set.size(); ++p) ch.ChannelScanListSet[p] = static_cast<uint8_t>(set[p]);
}

std::array<int, editionb::kScanSetPositions> ImportMergeBTest::ScanSet(const model::CHData& ch) {
  std::array<int, editionb::kScanSetPositions> set;
  // Copies the channel's whole set, which must not be longer than kScanSetPositions.
  std::copy(ch.ChannelScanListSet.begin(), ch.ChannelScanListSet.end(), set.begin());
  return set;
}

std::array<int, editionb::kScanSetPositions> ImportMergeBTest::SetOf(
    std::initializer_list<int> lists) {
  std::array<int, editionb::kScanSetPositions> set;
  set.fill(255);
  // Takes at most kScanSetPositions lists: {2, 5} gives 2, 5, then 255 in the rest.
  std::copy(lists.begin(), lists.end(), set.begin());
  return set;
}

void ImportMergeBTest::StageScanNames(int channel, std::initializer_list<const char*> names) {
  auto& staged = StageB().ChannelScanListNames[static_cast<size_t>(channel)];
  size_t p = 0;
  // Positions beyond the names given keep their earlier names.
  for (const char* name : names) staged[p++] = name;
}

lists::ScanMemberRefs& ImportMergeBTest::StageScanList(int index, const QString& name,
                                                       std::initializer_list<const char*> members) {
  model::ScanData& scan = Stage().ScanLists[static_cast<size_t>(index)];
  scan.Valid = 1;
  platform::SetFixedText(scan.Name, name);
  lists::ScanMemberRefs& refs = Stage().ScanRefs[static_cast<size_t>(index)];
  int m = 0;
  for (const char* member : members) refs.Members[static_cast<size_t>(m++)] = Ref(member);
  // The count follows the names stored: three members fill Members[0] to [2] and give 3.
  scan.CHs = static_cast<int16_t>(m);
  return refs;
}

}  // namespace editionbtest
