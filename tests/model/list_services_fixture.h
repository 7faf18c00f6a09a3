#pragma once

// A working set emptied for each test, with small builders for the records the
// lookups, fix-ups and list edits work on. Indexes are 0-based, as stored;
// comments name records by their 1-based numbers where that reads better.

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

#include "model/data_set.h"
#include "model/edition.h"
#include "model/grid_observer.h"
#include "model/list_edit.h"
#include "model/list_positions.h"
#include "model/seams.h"
#include "platform/codec.h"
#include "support/empty_data_set.h"

namespace modeltest {

// Records every grid the fix-ups announce.
class GridLog : public model::GridObserver {
 public:
  void ReShowGrid(int16_t kind) override { kinds.push_back(kind); }
  std::vector<int16_t> kinds;
};

// One scenario of a table test: data to start from, the change, and what
// must hold after it.
struct Scenario {
  const char* what;
  std::function<void()> setup;
  std::function<void()> act;
  std::function<void()> check;
};

class ListServicesTest : public ::testing::Test {
 protected:
  // Runs each scenario on an emptied working set and clipboard.
  void Run(std::initializer_list<Scenario> scenarios) {
    for (const Scenario& s : scenarios) {
      SCOPED_TRACE(s.what);
      ResetWorking();
      model::ClearListClipboardFlags();
      s.setup();
      s.act();
      s.check();
    }
  }

  void SetUp() override {
    savedSeams_ = model::Seams();
    savedEdition_ = model::Edition();
    savedPositions_ = model::Positions();
    model::Seams() = model::EditionAModelSeams();
    model::SetEdition(model::EditionAParams());
    model::ResetListPositions();
    model::ClearListClipboardFlags();
    ResetWorking();
  }
  void TearDown() override {
    model::Seams() = savedSeams_;
    model::SetEdition(savedEdition_);
    model::Positions() = savedPositions_;
    model::ClearListClipboardFlags();
    ResetWorking();
  }

  static model::DataSet& Data() { return model::Working(); }

  // Every table empty (zero), each record numbered index + 1.
  static void ResetWorking() { testsupport::EmptyDataSet(model::Working()); }

  static model::CHData& UseChannel(int index, const QString& name, int16_t type = 0) {
    model::CHData& ch = Data().Channels[index];
    ch.Valid = 1;
    ch.Type = type;
    ch.RX_Fre = 430.0;
    platform::SetFixedText(ch.Name, name);
    return ch;
  }
  static model::ZoneData& UseZone(int index, const QString& name,
                                  std::initializer_list<int16_t> members) {
    model::ZoneData& zone = Data().Zones[index];
    zone.Valid = 1;
    platform::SetFixedText(zone.ZoneName, name);
    std::fill(zone.CH_Index.begin(), zone.CH_Index.end(), int16_t{-1});
    int m = 0;
    for (int16_t c : members) zone.CH_Index[m++] = c;
    zone.CHs = static_cast<int16_t>(m);
    zone.CurWorkCH = m > 0 ? zone.CH_Index[0] : 0;
    zone.CurWorkCH_Sub = zone.CurWorkCH;
    return zone;
  }
  static model::ScanData& UseScanList(int index, const QString& name,
                                      std::initializer_list<int16_t> members) {
    model::ScanData& scan = Data().ScanLists[index];
    scan.Valid = 1;
    platform::SetFixedText(scan.Name, name);
    std::fill(scan.CH_Index.begin(), scan.CH_Index.end(), int16_t{-1});
    std::fill(scan.Zone_Index.begin(), scan.Zone_Index.end(), int16_t{-1});
    int m = 0;
    for (int16_t c : members) scan.CH_Index[m++] = c;
    scan.CHs = static_cast<int16_t>(m);
    return scan;
  }
  static model::ContactData& UseContact(int index, const QString& name, int32_t code,
                                        int16_t callType) {
    model::ContactData& c = Data().Contacts[index];
    c.Valid = 1;
    c.Code = code;
    c.Call_Type = callType;
    platform::SetFixedText(c.Name, name);
    return c;
  }
  static model::PCData& UseRadioId(int index, const QString& name, int32_t code) {
    model::PCData& r = Data().RadioIds[index];
    r.Valid = 1;
    r.Code = code;
    platform::SetFixedText(r.Name, name);
    return r;
  }
  static model::GCallData& UseGroupList(int index, const QString& name,
                                        std::initializer_list<int32_t> members) {
    model::GCallData& g = Data().GroupLists[index];
    g.Valid = 1;
    platform::SetFixedText(g.G_Name, name);
    std::fill(g.ContactID.begin(), g.ContactID.end(), -1);
    int m = 0;
    for (int32_t c : members) g.ContactID[m++] = c;
    g.G_Count = static_cast<int16_t>(m);
    return g;
  }

  static QString Name(const auto& field) { return platform::FixedText(field); }
  // The members a zone or scan list counts.
  static std::vector<int16_t> Members(const auto& record) {
    return {record.CH_Index.begin(), record.CH_Index.begin() + std::max<int>(record.CHs, 0)};
  }

 private:
  model::ModelSeams savedSeams_{};
  model::EditionParams savedEdition_;
  model::ListPositions savedPositions_;
};

}  // namespace modeltest
