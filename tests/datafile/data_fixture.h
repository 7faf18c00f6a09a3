#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "datafile/change_test.h"
#include "datafile/data_set_copies.h"
#include "datafile/model_hooks.h"
#include "model/band.h"
#include "model/data_set.h"
#include "model/model_globals.h"
#include "model/new_data.h"
#include "model/new_data_fixture.h"
#include "platform/codec.h"

namespace datafiletest {

// New data with the data-file hooks in place, then a few records of most
// kinds in use, copied into the file-image set: both sets equal, nothing
// changed. Globals, seams and hooks are put back after the test.
class DataSetTest : public modeltest::NewDataTest {
 protected:
  void SetUp() override {
    NewDataTest::SetUp();
    datafile::InstallModelHooks();
    model::InitAllData();
    FillSomeRecords(model::Working());
    ASSERT_TRUE(datafile::GetCurAllData());
  }

  static void FillSomeRecords(model::DataSet& w) {
    using platform::SetFixedText;
    model::CHData& ch = w.Channels[0];
    ch.Valid = 1;
    ch.RX_Fre = 438.5;
    ch.Offset_Fre = 0.0;
    SetFixedText(ch.Name, u"CH1");

    w.RadioIds[0].Valid = 1;
    SetFixedText(w.RadioIds[0].Name, u"Radio 1");

    model::ZoneData& zone = w.Zones[0];
    zone.Valid = 1;
    zone.CHs = 3;
    zone.CH_Index.fill(-1);
    zone.CH_Index[0] = 0;
    zone.CH_Index[1] = 1;
    zone.CH_Index[2] = 2;

    model::ScanData& scan = w.ScanLists[0];
    scan.Valid = 1;
    scan.CHs = 2;
    scan.Zone_Index.fill(-1);
    scan.CH_Index.fill(-1);
    scan.Zone_Index[0] = scan.Zone_Index[1] = 0;
    scan.CH_Index[0] = 0;
    scan.CH_Index[1] = 1;

    w.AddressBook[0].Valid = 1;
    w.Contacts[0].Valid = 1;
    SetFixedText(w.Contacts[0].Name, u"Contact 1");
    model::ContactData& id = w.RX_Contacts[0];
    id.Valid = 1;
    id.Code = 2620001;
    SetFixedText(id.Name, u"Anna");
    SetFixedText(id.CallSign, u"AB1CD");

    w.SpareLists[0][0].Valid = 1;
    w.PresetSms()[0].Valid = 1;
    SetFixedText(w.PresetSms()[0].Context, u"Hello");
    w.FmChannels[0].Valid = 1;

    // A recording whose audio is longer than its stated length, and one not in
    // use that still holds audio.
    w.Recordings[0].Valid = 1;
    w.Recordings[0].Rec_Bytes = 4;
    w.RecordingAudios[0] = {1, QByteArray("abcdef")};
    w.Recordings[1].Valid = 0;
    w.RecordingAudios[1] = {1, QByteArray("xyz")};

    model::GCallData& group = w.GroupLists[0];
    group.Valid = 1;
    group.G_Count = 2;
    group.ContactID.fill(-1);
    group.ContactID[0] = 0;
    group.ContactID[1] = 1;
    SetFixedText(w.GroupLists[5].G_Name, u"Spare group");  // not in use

    SetFixedText(w.Tone2Decode[3].ToneShow, u"1000-2000");  // not in use
    SetFixedText(w.GpsExampleText, u"POS");
  }
};

// Puts the working set back to the file-image set after a mutation.
inline void RestoreWorking() { model::Working() = model::FileImage(); }

// One change to the working set and whether the data-changed test must see it.
struct Mutation {
  std::string what;
  std::function<void(model::DataSet&)> change;
  bool changed;
};

// Applies each mutation alone to the working set, asks the data-changed test,
// and puts the working set back.
inline void ExpectMutations(const std::vector<Mutation>& cases) {
  for (const Mutation& m : cases) {
    m.change(model::Working());
    EXPECT_EQ(datafile::IsDataChanged(), m.changed) << m.what;
    RestoreWorking();
  }
}

// Band 3 is in force: its code, its text and both bands' limits (UHF 430 -
// 440 MHz, VHF 144 - 146 MHz).
inline void ExpectBandThreeInForce() {
  const model::ModelGlobals& g = model::Globals();
  EXPECT_EQ(g.CurBandCode, 3);
  EXPECT_EQ(g.BandText, model::GetBandText(3));
  EXPECT_EQ(g.Limits.rxLow[0], 430.0);
  EXPECT_EQ(g.Limits.rxHigh[0], 440.0);
  EXPECT_EQ(g.Limits.txLow[1], 144.0);
  EXPECT_EQ(g.Limits.txHigh[1], 146.0);
}

// Writes a text into a fixed-width field byte for byte, the rest of the field
// filled with fill.
template <size_t N>
void PutRaw(char (&field)[N], const char* text, char fill) {
  const size_t n = std::strlen(text);
  std::memcpy(field, text, n);
  std::memset(field + n, fill, N - n);
}

}  // namespace datafiletest
