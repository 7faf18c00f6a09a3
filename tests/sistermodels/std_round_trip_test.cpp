/*
 * Checks the vocabulary tables in two ways. The round trip writes a filled data set into the
 * process tree, applies that tree to a file image holding a different pattern, and compares the
 * fields of the two sets. The table tests look at the descriptions themselves: unique keys,
 * members that do not overlap, lookups that find their own entry, and the expected list groups
 * with their sizes. A field added to a table or a group whose size changes therefore has to be
 * matched here.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "model/edition.h"
#include "rich_std_data.h"
#include "sistermodels/std_apply.h"
#include "sistermodels/std_tree_writer.h"
#include "std_fixture.h"
#include "support/data_set_pool.h"

namespace sistermodelstest {
namespace {

using sistermodels::StdField;
using sistermodels::StdForm;
using sistermodels::StdVocabulary;
namespace vocab = sistermodels::vocab;

// Every field the vocabulary names, written by the tables and applied to a
// file-image set that held other values everywhere, comes back; records not
// in use end free.
TEST(StdRoundTrip, EveryVocabularyFieldComesBack) {
  // Two seeds give two different fillings; the trace names the seed of a failure.
  for (const uint32_t seed : {1u, 2u}) {
    SCOPED_TRACE(seed);
    auto source = testsupport::NewDataSet();
    FillRichStdData(*source, seed, 0.5, 300);
    sistermodels::StdTreeFromDataSet(sistermodels::TheStdTree(), *source);
    // The image must be overwritten before the tree is applied, not after. A field the apply step
    // misses then keeps 0x5A bytes and shows up as a difference, where an image left from the
    // first seed could hide it.
    FillPattern(model::FileImage());
    const sistermodels::StdApplyResult r =
        sistermodels::DataFromStandard(model::Edition().productWord);
    // Stops here on failure, since an apply that ended early would make the field comparison below
    // meaningless; the message gives the key path and the value refused.
    ASSERT_TRUE(r.ok()) << r.keyPath.toStdString() << " = " << r.value.toStdString();
    const std::vector<std::string> differences = StdFieldDifferences(*source, model::FileImage());
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(differences.empty())
        << differences.size() << " fields differ, first " << differences.front();
  }
}

// The record kinds, their keys and forms, against what the tree carries.
TEST(StdVocabularyTables, KeysAreUniqueAndFillDistinctMembers) {
  const std::pair<const char*, const StdVocabulary*> tables[] = {
      {"5Tone", &vocab::Tone5()},
      {"InfoCode", &vocab::Tone5Decode()},
      {"Info", &vocab::Tone5Code()},
      {"DTMF", &vocab::Dtmf()},
      {"EncInfo", &vocab::DtmfCode()},
      {"2Tone", &vocab::Tone2()},
      {"Inf", &vocab::Tone2Code()},
      {"Option", &vocab::Option()},
      {"PowerOn", &vocab::OptionPowerOn()},
      {"AutoRepFreq", &vocab::OptionAutoRepFreq()},
      {"Alert", &vocab::Alert()},
      {"Q_Call", &vocab::QuickCall()},
      {"S_Content", &vocab::StatusMessage()},
      {"OneKeys", &vocab::OneKeyEntry()},
      {"APRS", &vocab::Aprs()},
      {"S", &vocab::ToneTip()},
      {"CH", &vocab::Channel()},
      {"PC", &vocab::RadioId()},
      {"Zone", &vocab::Zone()},
      {"Scan", &vocab::Scan()},
      {"ScanSet", &vocab::ScanSet()},
      {"CB", &vocab::AddressBook()},
      {"Contact", &vocab::Contact()},
      {"PreSMS", &vocab::PresetSms()},
      {"FM", &vocab::Fm()},
      {"GCall", &vocab::GroupList()},
      {"EMG_Code", &vocab::EncryptionKey()},
      {"Tone2_Decode", &vocab::Tone2Decode()},
  };
  for (const auto& [name, table] : tables) {
    SCOPED_TRACE(name);
    std::set<std::string> keys;
    std::map<uint32_t, uint32_t> members;  // offset -> end, of the written entries
    for (const StdField& f : table->Fields()) {
      EXPECT_TRUE(keys.insert(f.key).second) << "repeated key " << f.key;
      // Compares addresses: the key has to lead back to this very entry, so two keys that shared
      // an id would be noticed even if their entries looked alike.
      EXPECT_EQ(table->Find(sistermodels::StdKeyId(f.key)), &f);
      // An alias shares its offset with a written key and would count as an overlap, so it is left
      // to the second pass.
      if (f.alias) continue;
      // Ranges are half open: a member at offset 4 with width 2 ends at 6, and the next one may
      // begin at 6.
      for (const auto& [begin, end] : members)
        EXPECT_TRUE(f.offset >= end || f.offset + f.width <= begin) << f.key << " overlaps";
      members[f.offset] = f.offset + f.width;
    }
    // An alias fills a member that a written key fills too.
    for (const StdField& f : table->Fields()) {
      // This needs the finished map, because an alias may stand in the table before the key whose
      // member it shares. Only the start offset is compared, not the width.
      if (f.alias) {
        EXPECT_TRUE(members.count(f.offset) == 1) << f.key;
      }
    }
    // An unknown key must give null and not some neighbouring entry.
    EXPECT_EQ(table->Find(sistermodels::StdKeyId("no such key")), nullptr);
  }
  // The counts the groups are known by.
  EXPECT_EQ(vocab::Option().Fields().size() + vocab::OptionPowerOn().Fields().size() +
                vocab::OptionAutoRepFreq().Fields().size(),
            121u);
  // These totals include aliases, as Fields() lists them too.
  EXPECT_EQ(vocab::Alert().Fields().size(), 22u);
  EXPECT_EQ(vocab::Aprs().Fields().size(), 24u);
}

// The list groups in the order of the top-level keys, with their record keys
// and ranges.
TEST(StdVocabularyTables, ListGroups) {
  // The order of the rows matters, since they are compared with StdListGroups() by position.
  const struct {
    const char* group;
    const char* record;
    int32_t count;
    bool reset;
  } expected[] = {
      {"Channel", "CH", 4002, true},
      {"Person", "PC", 250, true},
      {"Zones", "Zone", 250, true},
      {"Scans", "Scan", 250, true},
      {"CBs", "CB", 128, true},
      {"Contacts", "Contact", 10000, true},
      {"RX_Contacts", "RX_Contact", 160000, true},
      {"PreSMSs", "PreSMS", 100, true},
      {"FMDadas", "FM", 101, true},
      {"GCall_List", "GCall", 250, true},
      {"EMG_Codes", "EMG_Code", 32, false},
      {"AutoRepFreqs", nullptr, 250, false},
      {"Tone2_Decodes", "Tone2_Decode", 16, true},
  };
  const auto groups = sistermodels::StdListGroups();
  // Must stop the test on a mismatch: the loop indexes expected by the size of groups.
  ASSERT_EQ(groups.size(), std::size(expected));
  for (size_t i = 0; i < groups.size(); ++i) {
    EXPECT_STREQ(groups[i].groupKey, expected[i].group);
    // A group without a record key has a null pointer here, not an empty text.
    if (expected[i].record == nullptr) {
      EXPECT_EQ(groups[i].recordKey, nullptr);
    } else {
      EXPECT_STREQ(groups[i].recordKey, expected[i].record);
    }
    EXPECT_EQ(groups[i].count, expected[i].count) << expected[i].group;
    EXPECT_EQ(groups[i].reset, expected[i].reset) << expected[i].group;
    // The lookup has to return the address of the listed entry itself, so groups must be a view of
    // the same table and not a copy.
    EXPECT_EQ(sistermodels::FindStdListGroup(sistermodels::StdKeyId(expected[i].group)),
              &groups[i]);
  }
}

}  // namespace
}  // namespace sistermodelstest
