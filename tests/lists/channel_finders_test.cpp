// The channel finders of the merge, and the indexed lookups that give their
// answers: every lookup returns what the plain scan in record order returns.
#include "lists/merge/channel_finders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "import_fixture.h"
#include "lists/kinds/csv_group_lists.h"
#include "lists/kinds/csv_scan_lists.h"
#include "lists/kinds/csv_zones.h"
#include "lists/merge/import_lookups.h"
#include "model/lookups.h"
#include "model/value_format.h"

namespace liststest {
namespace {

using lists::ChannelRef;

TEST(Fre5KeyTest, KeysAreEqualExactlyWhenTheTextsAre) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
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
  for (double a : values) {
    for (double b : values) {
      SCOPED_TRACE(model::FormatFre5(a).toStdString() + " / " + model::FormatFre5(b).toStdString());
      EXPECT_EQ(lists::Fre5Key(a) == lists::Fre5Key(b),
                model::FormatFre5(a) == model::FormatFre5(b));
    }
  }
  // Neighbours of ties across the bands.
  for (int64_t units = 13600000; units < 48000000; units += 1234567) {
    for (double offset : {-0.5000001, -0.5, -0.4999999, 0.4999999, 0.5, 0.5000001}) {
      const double a = (static_cast<double>(units) + offset) / 100000.0;
      const double b = static_cast<double>(units) / 100000.0;
      EXPECT_EQ(lists::Fre5Key(a) == lists::Fre5Key(b),
                model::FormatFre5(a) == model::FormatFre5(b))
          << model::FormatFre5(a).toStdString();
    }
  }
}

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
    UseChannel(6, "Lead", 451.0);
    UseChannel(7, "Other", 430.0, 425.0);
    UseChannel(8, "Other  ", 430.0, 425.0, 1, 0, 1);
    UseChannel(9, "", 430.0);
    UseChannel(model::kVfoAIndex, "VFO", 145.0);
    UseChannel(model::kVfoBIndex, "Dup", 146.0);
    UseZone(0, "Free", {1}).Valid = 0;
    UseZone(1, "Z1", {3, 2, 8});
    UseZone(2, "Z2", {2, 0, 9});
    UseZone(3, "Z3", {6, model::kVfoBIndex});

    UseContact(0, "Ann", 10, 0);
    UseContact(1, "Ann", 11, 1);
    UseContact(2, "Ann", 10, 1);
    UseContact(3, "Ann", 12, 2);
    UseContact(4, "Bob", 10, 1).Valid = 0;
    UseContact(5, "Bob", 20, 1);
    UseContact(6, "", 30, 0);
    UseRadioId(1, "R");
    UseRadioId(2, "R");
    UseScanList(3, "S", {});
    UseScanList(4, "S", {});
    UseGroupList(5, "G", {});
    UseGroupList(6, "G", {});
  }

  static std::vector<ChannelRef> ChannelRefs() {
    std::vector<ChannelRef> refs;
    for (const char* name : {"Dup", "Lead", " Lead", "Other", "Other ", "VFO", "", "dup", "None"})
      for (double rx : {-1.0, 0.0, 430.0, 440.0, 430.000004, 146.0})
        for (double tx : {-1.0, 430.0, 435.0, 425.0})
          for (int16_t slot : {-1, 0, 1})
            for (int16_t cc : {-1, 1, 2}) refs.push_back(Ref(name, rx, tx, slot, cc));
    return refs;
  }
};

TEST_F(LookupsTest, ChannelLookupsGiveThePlainScansAnswers) {
  lists::ImportLookups index;
  for (const ChannelRef& r : ChannelRefs()) {
    SCOPED_TRACE(r.Name.toStdString() + " " + std::to_string(r.RX) + " " + std::to_string(r.TX) +
                 " " + std::to_string(r.Slot) + " " + std::to_string(r.CC));
    EXPECT_EQ(index.FindChannelMatch(r), lists::FindChannelMatch(r.Name, r.RX, r.TX, r.Slot, r.CC));
    int16_t zone = -9;
    int16_t plainZone = -9;
    EXPECT_EQ(index.FindChannelMember(r, zone),
              lists::FindChannelMember(r.Name, r.RX, r.TX, r.Slot, r.CC, plainZone));
    EXPECT_EQ(zone, plainZone);
    EXPECT_EQ(index.FindPriorityChannel(r),
              lists::FindPriorityChannel(r.Name, r.RX, r.TX, r.Slot, r.CC));
    for (int16_t z : {-1, 0, 1, 2, 3, 250})
      EXPECT_EQ(index.FindZoneMember(z, r, 77),
                lists::FindZoneMember(z, r.Name, r.RX, r.TX, 77, r.Slot, r.CC));
  }
  for (const char* name : {"Dup", "Lead", " Lead", "Lead ", "Other", "VFO", "", "dup", "None"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(index.ChannelIndexByName(name), model::ChannelIndexByName(QString::fromLatin1(name)));
    int16_t zone = -9;
    int16_t plainZone = -9;
    EXPECT_EQ(index.FindChannelByName(name, zone), lists::FindChannelByName(name, plainZone));
    EXPECT_EQ(zone, plainZone);
    EXPECT_EQ(index.FindChannelByNameOrFirst(name, 77),
              lists::FindChannelByNameOrFirst(name, 77, -1));
    for (int16_t z : {0, 1, 2, 3})
      EXPECT_EQ(index.FindZoneMemberByName(z, name, 77), lists::FindZoneMemberByName(z, name, 77));
  }
}

TEST_F(LookupsTest, OtherLookupsGiveThePlainScansAnswers) {
  lists::ImportLookups index;
  for (const char* name : {"Ann", "Ann ", "Bob", "", "Nobody", "R", "S", "G"}) {
    const QString text = QString::fromLatin1(name);
    for (int32_t id : {-1, 0, 10, 11, 20, 30})
      for (int16_t callType : {-1, 0, 1, 2})
        for (bool first : {false, true}) {
          SCOPED_TRACE(std::string(name) + " " + std::to_string(id) + " " +
                       std::to_string(callType) + " " + std::to_string(first));
          EXPECT_EQ(index.FindContactByName(name, -5, first, id, callType),
                    model::FindContactByName(text, -5, first ? 1 : 0, id, callType));
        }
    SCOPED_TRACE(name);
    EXPECT_EQ(index.FindGroupContactByName(name), lists::FindGroupContactByName(name));
    for (int32_t id : {-1, 0, 10, 11, 20})
      EXPECT_EQ(index.FindGroupContactByNameId(name, id),
                lists::FindGroupContactByNameId(name, id));
    EXPECT_EQ(index.FindRadioIdByName(name, -5), model::FindRadioIdByName(text, -5));
    EXPECT_EQ(index.FindScanListByName(name, -5), model::FindScanListByName(text, -5));
    EXPECT_EQ(index.FindGroupListByName(name, -5), model::FindGroupListByName(text, -5));
  }
}

TEST_F(LookupsTest, AForgottenIndexSeesTheDataAsTheyNowAre) {
  lists::ImportLookups index;
  int16_t zone = -1;
  ASSERT_EQ(index.FindChannelMember(Ref("Lead"), zone), 6);
  ASSERT_EQ(zone, 3);
  Data().Zones[3].Valid = 0;
  index.Forget(lists::ImportLookups::kZones);
  EXPECT_EQ(index.FindChannelMember(Ref("Lead"), zone), -1);
  ASSERT_EQ(index.FindScanListByName("S", -5), 3);
  Data().ScanLists[3].Valid = 0;
  index.Forget(lists::ImportLookups::kScanLists);
  EXPECT_EQ(index.FindScanListByName("S", -5), 4);
}

}  // namespace
}  // namespace liststest
