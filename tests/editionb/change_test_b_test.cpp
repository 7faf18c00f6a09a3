// Brenlow's copies between the working and the file-image set, and its
// data-changed test: one mutation of the working set at a time against the
// file-image set it was copied into.
#include "editionb/change_test_b.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "datafile/change_test.h"
#include "datafile/data_fixture.h"
#include "datafile/file_version.h"
#include "editionb/install.h"
#include "model/band.h"
#include "model/list_kind.h"
#include "model/model_globals.h"

namespace {

using namespace model;
using datafiletest::ExpectMutations;
using datafiletest::Mutation;
using datafiletest::PutRaw;
using platform::SetFixedText;

// New Brenlow data with a few records of most kinds in use, both own-ID lists
// among them, copied into the file-image set.
class BrenlowData : public datafiletest::DataSetTest {
 protected:
  // Calls NewDataTest's SetUp by name and then builds the edition B state in a fixed order. The
  // edition and the model hooks go in before InitAllData, so the new data is made under them.
  // Every record is filled before the copy at the end, so each test starts from two sets that
  // agree.
  void SetUp() override {
    modeltest::NewDataTest::SetUp();
    editionb::Install();
    datafile::InstallModelHooks();
    InitAllData();
    FillSomeRecords(Working());
    FillEditionBRecords(Working());
    // Working set to file image. It has to be the last step: a record filled after it would
    // already count as a change, and every case that expects "not changed" would fail.
    ASSERT_TRUE(datafile::GetCurAllData());
  }

  // Leaves own-ID entries in two states, in use with all fields set and out of use with leftover
  // text. The mutation cases need both, since the text of an entry counts only while the entry is
  // in use.
  static void FillEditionBRecords(DataSet& w) {
    // DTMF own ID 0 comes with new data; 3 is used too, 7 is not but holds a
    // code and a name.
    DTMFOwnIdEntry& d3 = w.DTMFOwnIds[3];
    d3.Valid = 1;
    d3.UncodeAck = 1;
    SetFixedText(d3.Code, u"45");
    SetFixedText(d3.Name, u"Dispatch");
    SetFixedText(w.DTMFOwnIds[7].Code, u"777");
    SetFixedText(w.DTMFOwnIds[7].Name, u"Old entry");
    // Entry 1 is the 5-tone entry in use, each field holding a value that the cases then replace,
    // such as tone length 70 by 80. Entry 9 below gets a code and a name but no Valid, like DTMF
    // entry 7.
    Tone5OwnIdEntry& t1 = w.Tone5OwnIds[1];
    t1.Valid = 1;
    t1.ToneSet = 2;
    t1.ToneLong = 70;
    t1.UncodeAck = 1;
    SetFixedText(t1.Code, u"1234567");
    SetFixedText(t1.Name, u"Base");
    SetFixedText(w.Tone5OwnIds[9].Code, u"99");
    SetFixedText(w.Tone5OwnIds[9].Name, u"Gone");

    CHData& ch = w.Channels[0];
    // Both are indexes counted from 0 and point at the two entries filled above, DTMF 3 and 5-tone
    // 1.
    ch.DtmfOwnId = 3;
    ch.R5toneOwnId = 1;
    // Scan lists 0 and 2, then 255 for each empty position. The first two differ, so swapping them
    // is a real change of order.
    ch.ChannelScanListSet = {0, 2, 255, 255, 255, 255, 255, 255};
    // The VFO records must be in use: a channel out of use in both sets is not compared, and the
    // VFO cases below would then see no change.
    w.Channels[kVfoAIndex].Valid = 1;
    w.Channels[kVfoBIndex].Valid = 1;

    // The mutation to "13570" differs in the last tone only, so the whole text has to be compared.
    SetFixedText(w.Header.Tone5.UncodeTones, u"13579");
    SetFixedText(w.Header.Tone5.UncodeTones2, u"");
    w.Header.Option.LockBits = 0x03;
    w.PowerOn.RxBKLightDelay = 5;
  }
};

// Compares function pointers: edition B replaces the changed test alone, while both copy
// directions stay edition A's functions.
TEST_F(BrenlowData, InstallPutsBrenlowsChangeTestBehindTheSeam) {
  EXPECT_EQ(datafile::Seams().IsDataChanged, &editionb::IsDataChanged);
  EXPECT_EQ(datafile::Seams().GetCurAllData, &datafile::GetCurAllDataEditionA);
  EXPECT_EQ(datafile::Seams().SetCurAllData, &datafile::SetCurAllDataEditionA);
}

// The file-image header holds "Brenla" and two blanks; the current model word
// taken back from it has no blanks. Either copy leaves nothing changed.
TEST_F(BrenlowData, CopiesStampBrenlowsHeaderAndLeaveNothingChanged) {
  EXPECT_FALSE(datafile::IsDataChanged());
  // Sets a new band and a foreign model word, padded with 0 bytes, before the copy. GetCurAllData
  // has to stamp both headers again from the globals, so the wrong word disappears from the
  // working header too.
  Globals().CurBandCode = 4;
  PutRaw(Working().Header.Model, "Other", '\0');
  ASSERT_TRUE(datafile::GetCurAllData());
  for (const FileHeader* h : {&Working().Header, &FileImage().Header}) {
    // Takes all eight bytes, not the text up to a 0, so the two padding blanks are part of the
    // comparison.
    EXPECT_EQ(std::string(h->Model, 8), "Brenla  ");
    EXPECT_EQ(std::string(h->Version, 4), "V102");
    EXPECT_EQ(h->Band, 4);
  }
  EXPECT_FALSE(datafile::IsDataChanged());

  // With the word emptied, "Brenla" can only come back from the file-image header, with its two
  // blanks cut off.
  Globals().CurModelWord.clear();
  ASSERT_TRUE(datafile::SetCurAllData());
  EXPECT_EQ(Globals().CurModelWord, QStringLiteral("Brenla"));
  EXPECT_EQ(std::string(Working().Header.Model, 8), "Brenla  ");
  EXPECT_FALSE(datafile::IsDataChanged());
}

// Here the copy runs from the file image to the working set, as after a load. The image gets its
// own band, one more entry in use and one fewer.
TEST_F(BrenlowData, SetCurAllDataSwitchesTheBandBeforeTakingTheLists) {
  DataSet& f = FileImage();
  f.Header.Band = 3;  // UHF 430 - 440, VHF 144 - 146
  Tone5OwnIdEntry& read = f.Tone5OwnIds[200];
  read.Valid = 1;
  SetFixedText(read.Code, u"7654321");
  // DTMF own ID 0 is in use in the working set from new data. Its going out of use shows that the
  // copy replaces entries and does not merge them.
  f.DTMFOwnIds[0].Valid = 0;

  ASSERT_TRUE(datafile::SetCurAllData());

  datafiletest::ExpectBandThreeInForce();
  EXPECT_EQ(Working().Tone5OwnIds[200].Valid, 1);
  EXPECT_EQ(platform::FixedText(Working().Tone5OwnIds[200].Code), QStringLiteral("7654321"));
  EXPECT_EQ(Working().DTMFOwnIds[0].Valid, 0);
  EXPECT_FALSE(datafile::IsDataChanged());
}

// Edits go into the working set only, so the test reports a change until GetCurAllData brings the
// file image level. Entry 249 lies far behind the filled ones and shows that the copy reaches that
// end of the list as well.
TEST_F(BrenlowData, OwnIdEditsReachTheFileImageThroughGetCurAllData) {
  SetFixedText(Working().DTMFOwnIds[3].Name, u"Renamed");
  Working().Tone5OwnIds[249].Valid = 1;
  EXPECT_TRUE(datafile::IsDataChanged());
  ASSERT_TRUE(datafile::GetCurAllData());
  EXPECT_EQ(platform::FixedText(FileImage().DTMFOwnIds[3].Name), QStringLiteral("Renamed"));
  EXPECT_EQ(FileImage().Tone5OwnIds[249].Valid, 1);
  EXPECT_FALSE(datafile::IsDataChanged());
}

TEST_F(BrenlowData, AudioChangedAfterTheCopyStaysInTheWorkingSet) {
  // The working audio becomes "aQcdef" while the image must keep "abcdef": the copy may not leave
  // both sets writing to one buffer.
  Working().RecordingAudios[0].Audio[1] = 'Q';
  EXPECT_EQ(FileImage().RecordingAudios[0].Audio, QByteArray("abcdef"));
  EXPECT_TRUE(datafile::IsDataChanged());
}

// A band code from a foreign file has no band text: the copy is refused and
// neither the working set nor the band changes; the caller undoes the load.
TEST_F(BrenlowData, SetCurAllDataRefusesABandCodeOutsideTheTable) {
  // One code below the table, the first one past its end and one far outside.
  for (int16_t band : {int16_t{-1}, int16_t{kBandCodeCount}, int16_t{200}}) {
    // Copied by value in each round, so the checks compare with the state just before the call and
    // not with the live globals.
    const ModelGlobals before = Globals();
    FileImage().Header.Band = band;
    // In use in the image only. If it turned up in the working set, the lists would have been
    // taken before the band code was checked.
    FileImage().DTMFOwnIds[5].Valid = 1;
    EXPECT_FALSE(datafile::SetCurAllData()) << band;
    EXPECT_EQ(Working().DTMFOwnIds[5].Valid, 0) << band;
    EXPECT_EQ(Globals().CurBandCode, before.CurBandCode) << band;
    EXPECT_EQ(Globals().BandText, before.BandText) << band;
    EXPECT_EQ(Globals().CurModelWord, before.CurModelWord) << band;
  }
}

// Each case is a name, a change to the working set and whether the changed test has to report it.
// The false cases matter as much as the true ones: they fix which bytes may differ without the
// user being told of unsaved changes.
TEST_F(BrenlowData, ChannelsWithEditionBsFields) {
  std::vector<Mutation> cases = {
      {"DtmfOwnId", [](DataSet& w) { w.Channels[0].DtmfOwnId = 0; }, true},
      {"R5toneOwnId", [](DataSet& w) { w.Channels[0].R5toneOwnId = 0; }, true},
      {"link_measure", [](DataSet& w) { w.Channels[0].link_measure = 1; }, true},
      {"simplex", [](DataSet& w) { w.Channels[0].simplex = 1; }, true},
      {"DigiAprsUpDate", [](DataSet& w) { w.Channels[0].DigiAprsUpDate = 1; }, true},
      {"DigiAprsUpNum", [](DataSet& w) { w.Channels[0].DigiAprsUpNum = 3; }, true},
      {"ScanList, kept beside the set", [](DataSet& w) { w.Channels[0].ScanList = 7; }, true},
      {"the same scan lists in another order",
       [](DataSet& w) {
         // {0, 2, 255, ...} becomes {2, 0, 255, ...}. The members are the same, yet it counts,
         // because positions are compared one by one.
         std::swap(w.Channels[0].ChannelScanListSet[0], w.Channels[0].ChannelScanListSet[1]);
       },
       true},
      {"R2ToneDecGroup", [](DataSet& w) { w.Channels[0].R2ToneDecGroup = 4; }, true},
      {"name padded with 0 bytes", [](DataSet& w) { PutRaw(w.Channels[0].Name, "CH1", '\0'); },
       false},
      {"VFO A's frequency", [](DataSet& w) { w.Channels[kVfoAIndex].RX_Fre += 1.0; }, true},
      {"VFO B's DTMF own ID", [](DataSet& w) { w.Channels[kVfoBIndex].DtmfOwnId = 3; }, true},
      {"the reserved bytes", [](DataSet& w) { w.Channels[0].Reserve[83] = 1; }, false},
      {"the second contact index", [](DataSet& w) { w.Channels[0].PendingContact = 3; }, false},
      {"a channel not in use in both, its own IDs and set",
       [](DataSet& w) {
         // Channel 100 is out of use in both sets, so whatever its fields hold is ignored. Putting
         // it into use would be a change in itself.
         w.Channels[100].DtmfOwnId = 9;
         w.Channels[100].ChannelScanListSet[0] = 1;
       },
       false},
  };
  // 100 differs from every filled value (0, 2 and 255), so each of the eight positions has to be
  // looked at for its case to pass. The lambda captures k by value, since it runs after the loop
  // has moved on.
  for (int k = 0; k < 8; ++k)
    cases.push_back({"scan-list position " + std::to_string(k),
                     [k](DataSet& w) { w.Channels[0].ChannelScanListSet[k] = 100; }, true});
  ExpectMutations(cases);
}

TEST_F(BrenlowData, OwnIdLists) {
  // The rules for both own-ID lists: a change of use always counts, the other fields count only
  // while the entry is in use, and texts are equal when they differ only in blank or 0 padding or
  // behind the first 0.
  ExpectMutations({
      {"DTMF own ID put out of use", [](DataSet& w) { w.DTMFOwnIds[3].Valid = 0; }, true},
      {"DTMF own ID taken into use", [](DataSet& w) { w.DTMFOwnIds[7].Valid = 1; }, true},
      {"DTMF own ID code", [](DataSet& w) { SetFixedText(w.DTMFOwnIds[3].Code, u"46"); }, true},
      {"DTMF own ID name", [](DataSet& w) { SetFixedText(w.DTMFOwnIds[3].Name, u"dispatch"); },
       true},
      {"DTMF own ID decode response", [](DataSet& w) { w.DTMFOwnIds[3].UncodeAck = 2; }, true},
      {"DTMF own ID not in use in both, code and name",
       [](DataSet& w) {
         // All three fields of entry 7 change at once, yet Valid stays 0 on both sides, so nothing
         // is reported.
         SetFixedText(w.DTMFOwnIds[7].Code, u"1");
         SetFixedText(w.DTMFOwnIds[7].Name, u"Other");
         w.DTMFOwnIds[7].UncodeAck = 2;
       },
       false},
      {"DTMF own ID name padded with 0 bytes",
       [](DataSet& w) { PutRaw(w.DTMFOwnIds[3].Name, "Dispatch", '\0'); }, false},
      {"DTMF own ID code padded with 0 bytes",
       [](DataSet& w) { PutRaw(w.DTMFOwnIds[3].Code, "45", '\0'); }, false},
      {"DTMF own ID names equal up to the first 0",
       [](DataSet& w) {
         // "Dispatch" fills bytes 0 to 7 and the padding puts a 0 at byte 8. The X at byte 12 lies
         // behind that first 0 and so is no part of the name.
         PutRaw(w.DTMFOwnIds[3].Name, "Dispatch", '\0');
         w.DTMFOwnIds[3].Name[12] = 'X';
       },
       false},
      {"5-tone own ID put out of use", [](DataSet& w) { w.Tone5OwnIds[1].Valid = 0; }, true},
      {"5-tone own ID code", [](DataSet& w) { SetFixedText(w.Tone5OwnIds[1].Code, u"1234568"); },
       true},
      {"5-tone own ID name", [](DataSet& w) { SetFixedText(w.Tone5OwnIds[1].Name, u"Base 2"); },
       true},
      {"5-tone own ID decode response", [](DataSet& w) { w.Tone5OwnIds[1].UncodeAck = 0; }, true},
      {"5-tone own ID tone length", [](DataSet& w) { w.Tone5OwnIds[1].ToneLong = 80; }, true},
      {"5-tone own ID standard", [](DataSet& w) { w.Tone5OwnIds[1].ToneSet = 3; }, true},
      {"5-tone own ID not in use in both",
       [](DataSet& w) {
         // The 5-tone counterpart of DTMF entry 7: entry 9 is out of use in both sets, so its new
         // code, name and standard are ignored.
         SetFixedText(w.Tone5OwnIds[9].Code, u"12");
         SetFixedText(w.Tone5OwnIds[9].Name, u"Other");
         w.Tone5OwnIds[9].ToneSet = 5;
       },
       false},
      {"5-tone own ID name padded with 0 bytes",
       [](DataSet& w) { PutRaw(w.Tone5OwnIds[1].Name, "Base", '\0'); }, false},
      {"5-tone own ID names equal up to the first 0",
       [](DataSet& w) {
         // The name ends at the 0 in byte 4, so the X at byte 15 is not compared.
         PutRaw(w.Tone5OwnIds[1].Name, "Base", '\0');
         w.Tone5OwnIds[1].Name[15] = 'X';
       },
       false},
  });
}

TEST_F(BrenlowData, SettingsAtEditionBsPlaces) {
  // The header is compared field by field, not as one block: reserved bytes, the second tone text
  // and the header's own band and model word may differ, while the settings edition B uses all
  // count.
  ExpectMutations({
      {"UncodeTones", [](DataSet& w) { SetFixedText(w.Header.Tone5.UncodeTones, u"13570"); }, true},
      {"UncodeTones2", [](DataSet& w) { SetFixedText(w.Header.Tone5.UncodeTones2, u"1234567"); },
       false},
      {"the 5-tone reserved bytes", [](DataSet& w) { w.Header.Tone5.Reserve[15] ^= 1; }, false},
      {"a 5-tone code entry's tones",
       [](DataSet& w) { PutRaw(w.Header.Tone5.Info[99].Tones, "1", ' '); }, true},
      {"SimpRepter", [](DataSet& w) { w.Header.Option.SimpRepter ^= 1; }, true},
      {"SimpRepterVoiceEn", [](DataSet& w) { w.Header.Option.SimpRepterVoiceEn ^= 1; }, true},
      {"SimpRepterSlot", [](DataSet& w) { w.Header.Option.SimpRepterSlot = 2; }, true},
      {"LockBits", [](DataSet& w) { w.Header.Option.LockBits ^= 0x10; }, true},
      {"AutoRepeaterB", [](DataSet& w) { w.Header.Option.AutoRepeaterB ^= 1; }, true},
      {"CallSignRedDis", [](DataSet& w) { w.Header.Option.CallSignRedDis ^= 1; }, true},
      {"MeasurePeriod", [](DataSet& w) { w.Header.Option.MeasurePeriod += 1; }, true},
      {"DisUnitSet", [](DataSet& w) { w.Header.Option.DisUnitSet ^= 1; }, true},
      {"a VFO scan limit", [](DataSet& w) { w.Header.Option.VfoScanFreq0 += 1.0f; }, true},
      {"a reserved option byte", [](DataSet& w) { w.Header.Option.ReserveB[0] ^= 1; }, false},
      {"the last reserved option byte", [](DataSet& w) { w.Header.Option.ReserveB[3] ^= 1; },
       false},
      {"the layout flags",
       [](DataSet& w) {
         // Flipped together in one case because none of them may count. If a single one were
         // compared, the case would fail.
         model::OptionData& o = w.Header.Option;
         o.DcfScanNumbering ^= 1;
         o.DcfGroupList332 ^= 1;
         o.DcfContactsPacked ^= 1;
         o.DcfIdListPacked ^= 1;
         o.DcfCounted ^= 1;
       },
       false},
      {"edition A's lock bytes and option BookOwnId",
       [](DataSet& w) {
         // Edition B's locks are in LockBits, which does count above. In the same way this
         // BookOwnId in the options is ignored, while the field of that name in the power-on
         // record is compared.
         model::OptionData& o = w.Header.Option;
         o.Knob_Lock = o.Keyboard_Lock = o.SideKey_Lock = o.ForcedLock = 1;
         o.BookOwnId ^= 1;
       },
       false},
      {"the header's band code", [](DataSet& w) { w.Header.Band = 7; }, false},
      {"the header's model word", [](DataSet& w) { PutRaw(w.Header.Model, "Other", ' '); }, false},
      {"the alarm's last text", [](DataSet& w) { PutRaw(w.Header.Alert.AlarmText4, "t", ' '); },
       true},
      {"a status message of the one-touch keys",
       [](DataSet& w) { PutRaw(w.Header.OneKey.S_Content[31].Content, "s", ' '); }, true},
      {"the DTMF settings' own ID", [](DataSet& w) { PutRaw(w.Header.DTMF.ID, "9", ' '); }, true},
      {"BookOwnId", [](DataSet& w) { w.PowerOn.BookOwnId ^= 1; }, true},
      {"LastHeardChanSet", [](DataSet& w) { w.PowerOn.LastHeardChanSet ^= 1; }, true},
      {"RxBKLightDelay", [](DataSet& w) { w.PowerOn.RxBKLightDelay = 30; }, true},
      {"StartCurChan2", [](DataSet& w) { w.PowerOn.StartCurChan2 = 2; }, true},
      {"the power-on record's reserved bytes",
       [](DataSet& w) {
         // Two bytes well apart, so that a comparison covering only part of the reserved area
         // would still show up.
         w.PowerOn.Reserve[2] ^= 1;
         w.PowerOn.Reserve[99] ^= 1;
       },
       false},
  });
}

// What edition A compares beside the header and the channels still counts.
TEST_F(BrenlowData, EditionAsListsAndSettings) {
  // Not every list follows the rule of the own-ID lists: the 2-tone decode entry here is not in
  // use and its text still counts as a change.
  ExpectMutations({
      {"an encryption key", [](DataSet& w) { w.EncryptionKeys[31].Code_N ^= 1; }, true},
      {"a DMR ID entry's call sign",
       [](DataSet& w) { PutRaw(w.RX_Contacts[0].CallSign, "AB1CE", ' '); }, true},
      {"a zone member within the count", [](DataSet& w) { w.Zones[0].CH_Index[2] = 7; }, true},
      {"a group list member", [](DataSet& w) { w.GroupLists[0].ContactID[1] = 3; }, true},
      {"recording audio within the length", [](DataSet& w) { w.RecordingAudios[0].Audio[3] = 'q'; },
       true},
      {"a 2-tone decode entry not in use",
       [](DataSet& w) { PutRaw(w.Tone2Decode[3].ToneShow, "1000-2001", ' '); }, true},
      {"a prompt tone", [](DataSet& w) { w.ToneTip.S[0].Freq ^= 1; }, true},
      {"the position text", [](DataSet& w) { PutRaw(w.GpsExampleText, "POT", ' '); }, true},
      {"an auto-repeater frequency", [](DataSet& w) { w.AutoRepFreq[0] += 1.0; }, true},
      {"an auto-repeater offset", [](DataSet& w) { w.AutoRepFreqs[0] = 0.6; }, true},
      {"an APRS report channel", [](DataSet& w) { w.APRS.DigiUpChan7 ^= 1; }, true},
      {"the APRS reserved bytes", [](DataSet& w) { w.APRS.Reserve[0] ^= 1; }, false},
  });
}

}  // namespace
