// The check's own walks of Brenlow's payload and legacy file: the version
// rules and layouts the brenlow_file harness judges the open by, so a fault
// here would excuse the same fault in the program's reader. Files are laid out by the walk from
// chosen values; what they must give, and where their bytes must lie, is
// written here from the format's rules.
#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/files/file_layouts.h"

namespace {

using fuzz::layouts::Ask;
using fuzz::layouts::Container;
using fuzz::layouts::FileFields;
using fuzz::layouts::Role;

// Values by key, each list's entries by their indexes; everything else 0 or
// empty. A key given several values takes them in turn, the last one after.
class Picked : public fuzz::layouts::Chooser {
 public:
  std::map<std::string, std::vector<int64_t>, std::less<>> numbers;
  std::map<std::string, std::string, std::less<>> texts;
  std::map<std::string, std::vector<int64_t>, std::less<>> indexes;

  int64_t Number(const Ask& a) override {
    const auto list = indexes.find(a.record);
    switch (a.role) {
      case Role::kEntries:
        next_[std::string(a.record)] = 0;
        return list == indexes.end() ? 0 : static_cast<int64_t>(list->second.size());
      case Role::kIndex:
        return list->second[next_[std::string(a.record)]++];
      case Role::kMembers:
        return 0;
      case Role::kField:
        break;
    }
    std::vector<int64_t>& values = numbers[std::string(a.key)];
    if (values.empty()) return 0;
    const int64_t v = values.front();
    if (values.size() > 1) values.erase(values.begin());
    return v;
  }
  std::string Text(const Ask& a) override {
    if (a.key == "Model") return "Brenla";
    if (a.key == "RadioVersion") return "V102";
    const auto at = texts.find(a.key);
    return at == texts.end() ? std::string() : at->second;
  }

 private:
  std::map<std::string, int64_t> next_;
};

struct Written {
  QByteArray payload;
  FileFields fields;
};

Written Write(int version, Picked& picked) {
  const std::optional<Container> container =
      fuzz::layouts::ReadContainer(fuzz::layouts::WriteBrenlowFile(version, picked));
  if (!container) return {};
  return {container->payload, fuzz::layouts::BrenlowFileFields(*container)};
}

// The APRS section, the last of a payload that holds it: twelve bytes, the
// two report settings, the ID in three bytes and eight report channels.
constexpr int kAprsBytes = 12 + 2 + 3 + 8 * 2;

TEST(BrenlowWalk, OlderVersionsGiveTheValuesTheyDoNotHold) {
  struct Case {
    int version;
    const char* key;
    const char* value;
  };
  // One channel whose scan list is 7, every option 1, the lock switches 1.
  const Case cases[] = {
      // Older channels are in their one scan list and no other.
      {1232, "ChannelScanListSet[0]", "7"},
      {1232, "ChannelScanListSet[7]", "255"},
      {1232, "DtmfOwnId", "0"},
      {1233, "ChannelScanListSet[7]", "1"},
      {1234, "link_measure", "0"},
      {1235, "link_measure", "1"},
      {1242, "DigiAprsUpNum", "0"},
      {1243, "DigiAprsUpNum", "1"},
      // The second option block.
      {1231, "CallSignRedDis", "0"},
      {1232, "CallSignRedDis", "1"},
      {1232, "MeasurePeriod", "5"},
      {1233, "MeasurePeriod", "1"},
      {1234, "LockBits", "0"},
      // Three switch bytes of their own make the lock byte: bits 0, 1 and 3.
      {1235, "LockBits", "11"},
      {1237, "LockBits", "11"},
      {1237, "TxLastCallDis", "0"},
      {1238, "LockBits", "1"},
      {1238, "TxLastCallDis", "1"},
      {1235, "SimpRepterSlot", "0"},
      {1236, "SimpRepterSlot", "1"},
      {1238, "DisUnitSet", "0"},
      {1240, "AutoRepeaterB", "0"},
      {1241, "AutoRepeaterB", "1"},
      // The power-on settings.
      {1241, "BookOwnId", "0"},
      {1242, "BookOwnId", "1"},
      {1242, "LastHeardChanSet", "0"},
      {1243, "RxBKLightDelay", "0"},
      {1244, "RxBKLightDelay", "1"},
  };
  for (const Case& c : cases) {
    Picked picked;
    for (const char* key :
         {"ScanList", "ChannelScanListSet", "DtmfOwnId", "link_measure", "DigiAprsUpNum",
          "CallSignRedDis", "MeasurePeriod", "LockBits", "Knob_Lock", "Keyboard_Lock",
          "SideKey_Lock", "TxLastCallDis", "SimpRepterSlot", "DisUnitSet", "AutoRepeaterB",
          "BookOwnId", "LastHeardChanSet", "RxBKLightDelay"})
      picked.numbers[key] = {1};
    picked.numbers["ScanList"] = {7};
    picked.indexes["Channel"] = {5};
    const Written w = Write(c.version, picked);
    SCOPED_TRACE(std::to_string(c.version) + " " + c.key);
    ASSERT_EQ(w.fields.failure, "");
    const auto& channel = w.fields.channels.at(5);
    const auto& values = channel.count(c.key) ? channel : w.fields.option;
    ASSERT_EQ(values.count(c.key), 1U);
    EXPECT_EQ(values.at(c.key), c.value);
  }
}

TEST(BrenlowWalk, AFileWithoutTheAprsSectionAndLimitsGivesTheirDefaults) {
  Picked picked;
  const Written w = Write(1242, picked);
  ASSERT_EQ(w.fields.failure, "");
  EXPECT_EQ(w.fields.aprs.at("LatiDegree"), "23");
  EXPECT_EQ(w.fields.aprs.at("LongtiDegree"), "113");
  EXPECT_EQ(w.fields.aprs.at("DigiUpId"), "1");
  EXPECT_EQ(w.fields.aprs.at("DigiUpChan7"), "4002");
  // The auto-repeater limits of a file of 1239 or older come from the band.
  Picked older;
  EXPECT_EQ(Write(1239, older).fields.option.count("AutoRepFreq0"), 0U);
  Picked holding;
  EXPECT_EQ(Write(1240, holding).fields.option.count("AutoRepFreq0"), 1U);
}

TEST(BrenlowWalk, OwnIdsAreLaidOutByTheirVersion) {
  // A 5-tone own ID of six digits: in a file of 1234, the last part of the
  // payload, its code takes six bytes and the tone set follows at once.
  Picked six;
  six.indexes["Tone5OwnIds"] = {249};
  six.texts["Code"] = "123456";
  six.numbers["ToneSet"] = {3};
  const Written old = Write(1234, six);
  ASSERT_EQ(old.fields.failure, "");
  EXPECT_EQ(old.payload.right(11), QByteArray("\xF9"
                                              "123456\x03\x00\x00\x00",
                                              11));
  EXPECT_EQ(old.fields.lists.at("Tone5OwnIds").at(249).at("Code"), "123456");
  EXPECT_EQ(old.fields.lists.at("Tone5OwnIds").at(249).at("ToneSet"), "3");

  // From 1235 the code is seven wide: six digits end with a 0 byte. The
  // power-on bytes (eight from 1244) and APRS follow.
  Picked seven = six;
  const Written newer = Write(1244, seven);
  ASSERT_EQ(newer.fields.failure, "");
  EXPECT_EQ(newer.payload.mid(newer.payload.size() - kAprsBytes - 8 - 12, 12),
            QByteArray("\xF9"
                       "123456\x00\x03\x00\x00\x00",
                       12));
}

TEST(BrenlowWalk, PowerOnSettingsOfAFileOf1243AreSevenBytesBeforeTheAprsSection) {
  Picked picked;
  for (const char* key : {"BookOwnId", "StartChUse", "StartZone1", "StartZone2", "StartCurChan1",
                          "StartCurChan2", "LastHeardChanSet", "RxBKLightDelay"})
    picked.numbers[key] = {9};
  const Written w = Write(1243, picked);
  ASSERT_EQ(w.fields.failure, "");
  // After the two own-ID counts of 0.
  EXPECT_EQ(w.payload.mid(w.payload.size() - kAprsBytes - 9, 9),
            QByteArray("\x00\x00\x09\x09\x09\x09\x09\x09\x09", 9));
  EXPECT_EQ(w.fields.option.at("RxBKLightDelay"), "0");
}

TEST(BrenlowWalk, BrokenFilesFailTheWalk) {
  struct Case {
    const char* what;
    int version;
    Picked picked;
  };
  Case cases[] = {{"an own-ID index of 250", 1244, {}},
                  {"a lock byte beyond a byte", 1236, {}},
                  {"a channel index of 4002", 1244, {}}};
  cases[0].picked.indexes["DTMFOwnIds"] = {0, 250};
  cases[1].picked.numbers["SideKey_Lock"] = {32};
  cases[2].picked.indexes["Channel"] = {4002};
  for (Case& c : cases) {
    const Written w = Write(c.version, c.picked);
    EXPECT_NE(w.fields.failure, "") << c.what;
  }
  // One byte more than the sections hold.
  Picked none;
  QByteArray file = fuzz::layouts::WriteBrenlowFile(1244, none);
  const std::optional<Container> container = fuzz::layouts::ReadContainer(file);
  ASSERT_TRUE(container);
  EXPECT_NE(fuzz::layouts::BrenlowFileFields({1244, container->payload + '\0'}).failure, "");
}

TEST(BrenlowWalk, AnOwnIdListedTwiceKeepsItsLaterEntry) {
  Picked picked;
  picked.indexes["Tone5OwnIds"] = {4, 4};
  picked.numbers["ToneSet"] = {1, 2};
  picked.numbers["ToneLong"] = {1, 2};
  const Written w = Write(1244, picked);
  ASSERT_EQ(w.fields.failure, "");
  const auto& ids = w.fields.lists.at("Tone5OwnIds");
  ASSERT_EQ(ids.size(), 1U);
  EXPECT_EQ(ids.at(4).at("ToneSet"), "2");
  EXPECT_EQ(ids.at(4).at("ToneLong"), "2");
}

// Brenlow's legacy file: its header, channel and power-on forms and the
// places of the own-ID lists and the last two records in its counted layout,
// each byte where the format puts it.
TEST(BrenlowWalk, ALegacyFileLaysOutBrenlowsRecords) {
  Picked picked;
  picked.indexes["Channel"] = {6};
  picked.texts["UncodeTones"] = "654321";
  picked.texts["Code"] = "1234567";
  picked.numbers["Valid"] = {1};
  picked.numbers["LockBits"] = {26};
  picked.numbers["DtmfOwnId"] = {4};
  picked.numbers["ChannelScanListSet[0]"] = {3};
  picked.numbers["link_measure"] = {2};
  picked.numbers["ToneSet"] = {3};
  picked.numbers["BookOwnId"] = {9};
  picked.numbers["AprsTxSpace"] = {7};
  const QByteArray file = fuzz::layouts::WriteBrenlowLegacyFile(picked, false);
  // The header (12643 bytes), the count table, the one channel, two empty
  // packed streams, the keys, offsets, 2-tone decodes, prompt tones and
  // example text, the own-ID lists, no friend, the limits, the power-on
  // settings and APRS.
  constexpr int kChannelAt = 12643 + 400;
  constexpr int kOwnIdsAt = kChannelAt + 214 + 8 + 32 * 8 + 250 * 8 + 16 * 53 + 120 + 32;
  constexpr int kPowerOnAt = kOwnIdsAt + 250 * 31 + 250 * 23 + 4 + 32;
  ASSERT_EQ(file.size(), kPowerOnAt + 106 + 145);
  EXPECT_EQ(file.mid(19, 6), QByteArray("654321"));
  // The lock byte among the options at 9698; the counted-layout flag last.
  EXPECT_EQ(file[9698 + 226], 26);
  EXPECT_EQ(file[9938], 1);
  EXPECT_EQ(file.mid(kChannelAt + 116, 3), QByteArray("\x04\x00\x03", 3));
  EXPECT_EQ(file[kChannelAt + 126], 2);
  EXPECT_EQ(file.mid(kOwnIdsAt, 11), QByteArray("1234567\x01\x00\x03\x00", 11));
  EXPECT_EQ(file.mid(kOwnIdsAt + 250 * 31, 5), QByteArray("123\x01\x00", 5));
  EXPECT_EQ(file[kPowerOnAt + 5], 9);
  EXPECT_EQ(file[kPowerOnAt + 106], 7);

  const FileFields& f = fuzz::layouts::BrenlowLegacyFields(file);
  ASSERT_EQ(f.failure, "");
  // No seven-character own code stands for the six-character one.
  EXPECT_EQ(f.settings.at("Tone5").at("UncodeTones"), "654321");
  EXPECT_EQ(f.settings.at("Tone5").count("UncodeTones2"), 0U);
  EXPECT_EQ(f.option.at("LockBits"), "26");
  EXPECT_EQ(f.option.at("BookOwnId"), "9");
  EXPECT_EQ(f.aprs.at("AprsTxSpace"), "7");
  const auto& channel = f.channels.at(5);
  EXPECT_EQ(channel.at("DtmfOwnId"), "4");
  EXPECT_EQ(channel.at("ChannelScanListSet[0]"), "3");
  EXPECT_EQ(channel.at("link_measure"), "2");
  EXPECT_EQ(f.lists.at("Tone5OwnIds").size(), 250U);
  EXPECT_EQ(f.lists.at("Tone5OwnIds").at(249).at("Code"), "1234567");
  EXPECT_EQ(f.lists.at("Tone5OwnIds").at(0).at("ToneSet"), "3");
  EXPECT_EQ(f.lists.at("DTMFOwnIds").at(0).at("Code"), "123");
  EXPECT_EQ(f.lists.at("DTMFOwnIds").at(249).at("Valid"), "1");

  // A full layout without its records is refused.
  QByteArray full = file.left(12643);
  full[9938] = 0;
  EXPECT_NE(fuzz::layouts::BrenlowLegacyFields(full).failure, "");
}

}  // namespace
