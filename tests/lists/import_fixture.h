#pragma once

// Small working sets and staging lists for the merge of an import run. Each
// test starts from an empty working set (every record numbered, none in use),
// empty staging lists, a new import run (Run()) with no kind imported,
// edition A's kind table and the mode off. Indexes are 0-based as stored.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include "lists/import/import_run.h"
#include "support/staged_lists.h"
#include "lists/merge/import_merge.h"
#include "model/data_set.h"
#include "model/list_options.h"
#include "platform/codec.h"
#include "support/test_env.h"

namespace liststest {

class ImportMergeTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  static model::DataSet& Data() { return model::Working(); }
  static testsupport::StagedLists Stage() { return {}; }
  static void SetSameName(bool on) { model::ListOpts().SameName = on ? 1 : 0; }

  // The run of the test; NewRun starts another over the table in force.
  lists::ImportRun& Run() { return *run_; }
  lists::ListReading& Reading() { return run_->reading; }
  void NewRun();

  // Every table of the working set empty and numbered; the staging lists as
  // at program start; no kind imported.
  static void ResetWorking();
  void ResetStaging();

  // Records in use. A channel's TX is its RX unless given.
  static model::CHData& UseChannel(int index, const QString& name, double rx = 430.0,
                                   double tx = -1, int16_t slot = 0, int16_t cc = 0,
                                   int16_t type = 0);
  static model::ZoneData& UseZone(int index, const QString& name,
                                  std::initializer_list<int16_t> members);
  static model::ScanData& UseScanList(int index, const QString& name,
                                      std::initializer_list<int16_t> members);
  static model::ContactData& UseContact(int index, const QString& name, int32_t code,
                                        int16_t callType);
  static model::PCData& UseRadioId(int index, const QString& name);
  static model::GCallData& UseGroupList(int index, const QString& name,
                                        std::initializer_list<int32_t> members);

  // A channel of the staged channel list, in use, with its reference names.
  static model::CHData& StageChannel(int index, const QString& name, double rx = 430.0);
  static lists::ChannelRefNames& StagedChannelRefs(int index) {
    return Stage().ChannelRefs[static_cast<size_t>(index)];
  }
  // A staged zone in use with members named by name only.
  static lists::ZoneMemberRefs& StageZone(int index, const QString& name,
                                          std::initializer_list<const char*> members);
  static lists::ChannelRef Ref(const char* name, double rx = -1, double tx = -1, int16_t slot = -1,
                               int16_t cc = -1);

  // Flags the kinds as imported and runs the merge.
  void Import(std::initializer_list<int> kinds);

  static QString Name(const auto& field) { return platform::FixedText(field); }
  template <typename Record>
  static std::vector<int16_t> Members(const Record& record) {
    return {record.CH_Index.begin(), record.CH_Index.begin() + std::max<int>(record.CHs, 0)};
  }
  static std::vector<int32_t> GroupMembers(const model::GCallData& group) {
    return {group.ContactID.begin(), group.ContactID.begin() + std::max<int>(group.G_Count, 0)};
  }

  testsupport::ScopedProgramFolders folders_;

 private:
  std::optional<lists::ImportRun> run_;
  model::ListOptions savedOptions_;
};

// The merge's order of a table's kinds (MergeOrder) after a check that it is
// whole and places every kind after each kind it declares it resolves after
// (failures name the kinds); how many such declarations the table holds.
struct DeclaredOrder {
  std::vector<int> order;
  int declarations = 0;
};
DeclaredOrder CheckedMergeOrder(const lists::CsvListKindTable& kinds);

}  // namespace liststest
