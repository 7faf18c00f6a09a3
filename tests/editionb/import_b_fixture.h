#pragma once

// The merge fixture of the list tests in the edition B program: edition B's
// kind table and merge parameters in force, its staging lists and own-ID
// lists empty, and helpers for the references edition B adds.

#include <QByteArray>
#include <array>
#include <initializer_list>
#include <vector>

#include "staged_lists_b.h"
#include "import_fixture.h"

namespace editionbtest {

// Edition B's own-ID lists of the working set and its staging lists empty
// (beside edition A's, which the merge fixture empties).
void ClearListsB();
// A channel in use as edition B starts one: in no scan list, on own IDs 0.
model::CHData& MakeChannelB(model::CHData& ch);

class ImportMergeBTest : public liststest::ImportMergeTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  static editionbtest::StagedListsB StageB() { return {}; }
  // The working set and every staging list empty again, no kind imported.
  void ResetAll();

  // A channel in use, in no scan list, on own IDs 0.
  static model::CHData& UseChannelB(int index, const QString& name, double rx = 430.0,
                                    double tx = -1, int16_t type = 0);
  // The positions of a scan-list set: the lists given, then 255.
  static void SetScanSet(model::CHData& ch, std::initializer_list<int> lists);
  static std::array<int, editionb::kScanSetPositions> ScanSet(const model::CHData& ch);
  // The set a channel's positions hold, as ScanSet gives it.
  static std::array<int, editionb::kScanSetPositions> SetOf(std::initializer_list<int> lists);
  // A staged channel's scan-list names by position.
  static void StageScanNames(int channel, std::initializer_list<const char*> names);
  // A staged scan list in use whose members are named by name only.
  static lists::ScanMemberRefs& StageScanList(int index, const QString& name,
                                              std::initializer_list<const char*> members);

 private:
  model::CHData savedTemplate_{};
};

}  // namespace editionbtest
