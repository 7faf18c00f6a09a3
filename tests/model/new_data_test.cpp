// New data (InitAllData), the channels of new data, the band default file and
// the row labels.
#include "model/new_data.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "model/channel_template.h"
#include "model/data_file_hooks.h"
#include "model/data_set.h"
#include "new_data_fixture.h"
#include "platform/codec.h"
#include "platform/numbers.h"
#include "platform/program_paths.h"

namespace {

using namespace model;

class NewData : public modeltest::NewDataTest {};

// What the data-file hooks saw.
struct HookLog {
  std::vector<QString> calls;
  // The state of the working set when GetCurAllData ran.
  bool initialisedBeforeCopy = false;
};

// The hooks are plain functions without an object to write to, so they share this one log. It
// outlives a single test, which is why each test that installs them empties it first.
HookLog& Log() {
  static HookLog log;
  return log;
}

// Stands in for the copy step and samples the working set at that moment. Checking after
// InitAllData returns could not tell whether the initialisers ran before or after the copy.
void RecordGetCurAllData() {
  Log().calls.push_back(QStringLiteral("GetCurAllData"));
  const DataSet& w = Working();
  // Every initialiser ran before the copy: the last one (auto-repeater
  // offsets) and the channels and contacts among them.
  Log().initialisedBeforeCopy = w.Contacts[0].Valid == 1 && w.Channels[0].Valid == 1 &&
                                w.FmChannels[100].Valid == 1 && w.AutoRepFreqs[0] == 0.0 &&
                                w.GroupLists[0].ContactID[0] == -1;
}

// Notes the path and reports success without loading anything, so the working set keeps the values
// InitAllData gave it.
bool RecordLoadDefaultFile(const QString& path) {
  Log().calls.push_back(QStringLiteral("LoadDefaultFile ") + path);
  return true;
}

TEST_F(NewData, MakesTheDocumentedNewDataSet) {
  // Plants leftovers of an earlier file: a name, a cleared unsaved flag, a used channel and an
  // offset. The checks below fail if InitAllData merely fills gaps instead of resetting
  // everything.
  DataState().CurFileName = QStringLiteral("old.rdt");
  DataState().IsUnsavedData = false;
  Working().Channels[100].Valid = 1;
  Working().AutoRepFreqs[0] = 3.0;
  InitAllData();

  EXPECT_EQ(DataState().CurFileName, QStringLiteral("new.rdt"));
  EXPECT_TRUE(DataState().IsUnsavedData);

  const DataSet& w = Working();
  // Channels: one per band and per VFO.
  const struct {
    // The index counts from 0 while ID counts from 1, so VFO A at index 4000 has ID 4001.
    int index;
    const char* freq;
    const char* name;
  } channels[] = {{0, "440.00000", "Channel 1"},
                  {1, "155.00000", "Channel 2"},
                  {4000, "440.00000", "Channel VFO A"},
                  {4001, "155.00000", "Channel VFO B"}};
  for (const auto& c : channels) {
    const CHData& ch = w.Channels[c.index];
    EXPECT_EQ(ch.Valid, 1) << c.index;
    EXPECT_EQ(ch.ID, c.index + 1);
    // The frequency is compared as text with five decimals, which avoids an exact comparison of
    // doubles.
    EXPECT_EQ(platform::FormatNumber(ch.RX_Fre, u"#0.00000"), QLatin1String(c.freq));
    EXPECT_EQ(platform::FixedText(ch.Name), QLatin1String(c.name));
    EXPECT_EQ(ch.Dup, 0);
    EXPECT_EQ(ch.Offset_Fre, 0.0);
    EXPECT_EQ(ch.Dec_DCS, 17);
    EXPECT_EQ(ch.ScanList, 255);
    EXPECT_EQ(ch.CC, 1);
    EXPECT_EQ(ch.PendingContact, -1);
    EXPECT_EQ(ch.Spare2, -1);
  }
  int usedChannels = 0;
  for (const CHData& ch : w.Channels) usedChannels += ch.Valid > 0;
  EXPECT_EQ(usedChannels, 4);
  // Free channels are numbered too: index 100, freed again by InitAllData, still carries ID 101.
  EXPECT_EQ(w.Channels[100].ID, 101);

  // One contact, two FM channels, DMR IDs free with Code = ID.
  int usedContacts = 0;
  for (const ContactData& c : w.Contacts) usedContacts += c.Valid > 0;
  EXPECT_EQ(usedContacts, 1);
  EXPECT_EQ(platform::FixedText(w.Contacts[0].Name), QStringLiteral("Contact 1"));
  EXPECT_EQ(w.RX_Contacts[12345].Code, 12346);
  EXPECT_EQ(w.RX_Contacts[12345].Valid, 0);
  int usedFm = 0;
  for (const FMData& f : w.FmChannels) usedFm += f.Valid > 0;
  EXPECT_EQ(usedFm, 2);

  // Settings and the other lists.
  EXPECT_EQ(std::string(w.Header.Model, 8), "VendraE ");
  EXPECT_EQ(w.Header.Option.AprsTxFreq, 445.0);
  EXPECT_EQ(w.Header.Option.ContactOutSetEn, 1);
  EXPECT_EQ(platform::FixedText(w.Header.DTMF.ID), QStringLiteral("000"));
  EXPECT_EQ(w.EncryptionKeys[31].Code_N, 0xFFFF);
  EXPECT_EQ(w.AutoRepFreqs[0], 0.0);
  for (const PCData& r : w.RadioIds) EXPECT_EQ(r.Valid, 0);
  for (const ZoneData& z : w.Zones) EXPECT_EQ(z.Valid, 0);
}

// The order matters: the defaults are set, GetCurAllData copies them, and the band file is loaded
// last, so that its contents can replace the defaults.
TEST_F(NewData, CopiesIntoTheFileImageAfterTheDefaultsThenLoadsTheBandFile) {
  // A band default file in the program folder's Init folder.
  QTemporaryDir program;
  ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("Init")));
  platform::ProgramPaths::SetProgramFolder(program.path());
  Globals().CurBandCode = 3;
  const QString bandFile = program.filePath(QStringLiteral("Init/VendraE_3.rdt"));
  {
    QFile f(bandFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The content is irrelevant, since the recording hook does not open the file. It just has to
    // exist for InitAllData to ask for the load.
    f.write("x");
  }
  EXPECT_EQ(BandDefaultFilePath(), bandFile);

  Log() = {};
  DataFileHooksTable() = {&RecordGetCurAllData, &RecordLoadDefaultFile};
  InitAllData();
  ASSERT_EQ(Log().calls.size(), 2u);
  EXPECT_EQ(Log().calls[0], QStringLiteral("GetCurAllData"));
  EXPECT_TRUE(Log().initialisedBeforeCopy);
  EXPECT_EQ(Log().calls[1], QStringLiteral("LoadDefaultFile ") + bandFile);
  // The header carries the current band.
  EXPECT_EQ(Working().Header.Band, 3);
}

TEST_F(NewData, NoBandFileNoLoadAndNoMessage) {
  // This program folder has no Init folder, so the log must end after the copy.
  QTemporaryDir program;
  platform::ProgramPaths::SetProgramFolder(program.path());
  Log() = {};
  DataFileHooksTable() = {&RecordGetCurAllData, &RecordLoadDefaultFile};
  InitAllData();
  ASSERT_EQ(Log().calls.size(), 1u);
  EXPECT_EQ(Log().calls[0], QStringLiteral("GetCurAllData"));
  // New data stays as initialised.
  EXPECT_EQ(Working().Channels[0].Valid, 1);
}

// The path is put together without the folder having to exist, and the band code is written
// without padding: 0 gives VendraE_0 and 12 gives VendraE_12.
TEST_F(NewData, BandFileNameUsesTheProductWordAndBandCode) {
  platform::ProgramPaths::SetProgramFolder(QStringLiteral("/prog"));
  Globals().CurBandCode = 0;
  EXPECT_EQ(BandDefaultFilePath(), QStringLiteral("/prog/Init/VendraE_0.rdt"));
  Globals().CurBandCode = 12;
  EXPECT_EQ(BandDefaultFilePath(), QStringLiteral("/prog/Init/VendraE_12.rdt"));
}

// Each channel starts in the middle of its receive band: 430 and 440 give 435, 144 and 146 give
// 145. Limits entry 0 serves channel 0 and VFO A, entry 1 serves channel 1 and VFO B.
TEST_F(NewData, ChannelsFollowTheBandLimits) {
  Globals().Limits.rxLow[0] = 430;
  Globals().Limits.rxHigh[0] = 440;
  Globals().Limits.rxLow[1] = 144;
  Globals().Limits.rxHigh[1] = 146;
  InitChannels();
  EXPECT_EQ(Working().Channels[0].RX_Fre, 435.0);
  EXPECT_EQ(Working().Channels[1].RX_Fre, 145.0);
  EXPECT_EQ(Working().Channels[4000].RX_Fre, 435.0);
  EXPECT_EQ(Working().Channels[4001].RX_Fre, 145.0);
}

TEST_F(NewData, ChannelsComeFromTheSavedTemplate) {
  FactoryDefaultChannel();
  ChannelTemplate().Power = 0;
  ChannelTemplate().CC = 7;
  ASSERT_TRUE(SaveDefaultChannel());
  // Blanks the template in memory after saving it. A CC of 7 in the new channels can then come
  // just from the saved copy, which InitAllData has to read back.
  ChannelTemplate() = CHData{};
  InitAllData();
  EXPECT_EQ(Working().Channels[0].Power, 0);
  EXPECT_EQ(Working().Channels[0].CC, 7);
  EXPECT_EQ(Working().Channels[4001].CC, 7);
  // The frequency still follows the band and not the template, so channel 1 gets 155.
  EXPECT_EQ(platform::FormatNumber(Working().Channels[1].RX_Fre, u"#0.00000"),
            QStringLiteral("155.00000"));
}

// Row numbers count from 1. In kind 0, rows 4001 and 4002 are the VFOs; in kind 13, row 101 is.
// Kind 17 is paged by 20000 rows: row 5 on page 3 is 3 * 20000 + 5 = 60005, and row 20000 on page
// 7 is 160000.
TEST(RowLabelText, Cases) {
  const struct {
    int kind;
    int n;
    int16_t page;
    const char* label;
  } rows[] = {
      {0, 1, 0, "1"},           {0, 4000, 0, "4000"}, {0, 4001, 0, "VFO A"},  {0, 4002, 0, "VFO B"},
      {13, 1, 0, "1"},          {13, 100, 0, "100"},  {13, 101, 0, "VFO1"},   {17, 5, 3, "60005"},
      {17, 20000, 7, "160000"}, {17, 1, 0, "1"},      {5, 10000, 0, "10000"}, {1, 250, 0, "250"},
      {18, 7, 0, "7"},
  };
  for (const auto& r : rows)
    EXPECT_EQ(RowLabelText(r.kind, r.n, r.page), QLatin1String(r.label))
        << r.kind << "/" << r.n << "/" << r.page;
}

}  // namespace
