// The data-changed test: one mutation of the working set at a time against
// the file-image set it was copied into.
#include "datafile/change_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data_fixture.h"

namespace {

using namespace model;
using datafiletest::ExpectMutations;
using datafiletest::PutRaw;

// Working() is the set a test edits, and GetCurAllData copies it into the image that IsDataChanged
// compares it with. A test that needs an odd value on both sides therefore sets it first, copies,
// and only then makes the edit under test.
class ChangeTest : public datafiletest::DataSetTest {};

TEST_F(ChangeTest, NewDataAndCopiedDataAreUnchanged) {
  // Checked before InitAllData as well, so the data the fixture sets up must already match its
  // image.
  EXPECT_FALSE(datafile::IsDataChanged());
  InitAllData();
  // InitAllData has to leave both sets equal, or fresh data would count as edited.
  EXPECT_FALSE(datafile::IsDataChanged());
}

TEST_F(ChangeTest, TextsAndNumbers) {
  // Each row is a label, one edit and whether that edit must count as a change. Blank padding that
  // runs to the end of a text equals 0 padding, but a blank followed by a 0 is part of the text:
  // "CH1" and "CH1 " then differ. Numbers compare by value with no tolerance, so the smallest step
  // of a double counts, while 0 and -0 are equal although their bits differ.
  ExpectMutations({
      {"name padded with 0 bytes instead of blanks",
       [](DataSet& w) { PutRaw(w.Channels[0].Name, "CH1", '\0'); }, false},
      {"bytes after the first 0 differ",
       [](DataSet& w) {
         // PutRaw has to come first because its padding would overwrite the X. The field then
         // holds CH1, zeros at 3 and 4, and X at 5, which lies behind the first 0 and must be
         // ignored.
         PutRaw(w.Channels[0].Name, "CH1", '\0');
         w.Channels[0].Name[5] = 'X';
       },
       false},
      {"a blank right before the 0", [](DataSet& w) { PutRaw(w.Channels[0].Name, "CH1 ", '\0'); },
       true},
      {"letter case of a name", [](DataSet& w) { PutRaw(w.Channels[0].Name, "ch1", ' '); }, true},
      {"a frequency by the least amount",
       [](DataSet& w) { w.Channels[0].RX_Fre = std::nextafter(w.Channels[0].RX_Fre, 1000.0); },
       true},
      {"an offset of 0 becomes -0", [](DataSet& w) { w.Channels[0].Offset_Fre = -0.0; }, false},
      {"a channel's unnamed bytes", [](DataSet& w) { w.Channels[0].Reserve[3] = 9; }, false},
      {"a channel's unnamed word at 88", [](DataSet& w) { w.Channels[0].Spare1 = 9; }, false},
      {"a channel's second contact index", [](DataSet& w) { w.Channels[0].PendingContact = 4; },
       false},
      {"a channel's word at 112", [](DataSet& w) { w.Channels[0].Spare2 = 4; }, false},
      {"a field edition A does not store", [](DataSet& w) { w.Channels[0].DtmfOwnId = 4; }, false},
      {"a channel's R2ToneDecGroup", [](DataSet& w) { w.Channels[0].R2ToneDecGroup = 4; }, true},
      {"a VFO's name", [](DataSet& w) { PutRaw(w.Channels[kVfoBIndex].Name, "VFO", ' '); }, true},
  });
}

TEST_F(ChangeTest, UnusedPairs) {
  // When Valid is 0 on both sides the rest of the record is skipped, so leftovers in an unused
  // slot don't count. A difference in Valid itself does count, in either direction and also for
  // -1. The rows at index 159999 make sure the comparison reaches that far into the DMR ID list.
  ExpectMutations({
      {"a channel not in use in both", [](DataSet& w) { w.Channels[100].RX_Fre = 145.0; }, false},
      {"a channel taken into use", [](DataSet& w) { w.Channels[100].Valid = 1; }, true},
      {"a channel put out of use", [](DataSet& w) { w.Channels[0].Valid = 0; }, true},
      {"used words 0 and -1", [](DataSet& w) { w.Channels[100].Valid = -1; }, true},
      {"a radio ID not in use", [](DataSet& w) { w.RadioIds[9].Code = 5; }, false},
      {"a DMR ID entry not in use", [](DataSet& w) { w.RX_Contacts[159999].Code = 5; }, false},
      {"a DMR ID entry taken into use", [](DataSet& w) { w.RX_Contacts[159999].Valid = 1; }, true},
      {"a message not in use", [](DataSet& w) { w.SmsLists[0][0].MsgCode = 5; }, false},
      {"a recording not in use, its audio", [](DataSet& w) { w.RecordingAudios[1].Audio[0] = 'q'; },
       false},
  });
}

TEST_F(ChangeTest, MemberArraysUpToTheirCount) {
  // The count decides how much of a member array is compared. Zone 0 has three members, so index 2
  // counts and index 3 does not; raising CHs to 4 is a change in itself. Scan list 0 has two zones
  // and group list 0 two contacts, so index 1 is the last that counts in each.
  ExpectMutations({
      {"zone member after the count", [](DataSet& w) { w.Zones[0].CH_Index[3] = 7; }, false},
      {"zone member within the count", [](DataSet& w) { w.Zones[0].CH_Index[2] = 7; }, true},
      {"zone member count", [](DataSet& w) { w.Zones[0].CHs = 4; }, true},
      {"zone's unnamed bytes", [](DataSet& w) { w.Zones[0].Reserve2[0] = 1; }, false},
      {"scan list zone after the count", [](DataSet& w) { w.ScanLists[0].Zone_Index[2] = 3; },
       false},
      {"scan list channel after the count", [](DataSet& w) { w.ScanLists[0].CH_Index[49] = 3; },
       false},
      {"scan list zone within the count", [](DataSet& w) { w.ScanLists[0].Zone_Index[1] = 3; },
       true},
      {"scan list setting", [](DataSet& w) { w.ScanLists[0].ScanSet.Scn_DwellTime = 3; }, true},
      {"group list member after the count", [](DataSet& w) { w.GroupLists[0].ContactID[2] = 3; },
       false},
      {"group list member within the count", [](DataSet& w) { w.GroupLists[0].ContactID[1] = 3; },
       true},
  });
}

// A member count beyond the array compares the whole array and reads no further.
TEST_F(ChangeTest, MemberCountBeyondTheArray) {
  // The counts are set before the copy so that both sides hold the same bad value. Otherwise the
  // count alone would be reported and the array bounds would stay untested.
  Working().GroupLists[0].G_Count = 1000;
  Working().Zones[0].CHs = 1000;
  // A negative count stands for no members at all, in contrast to one that is too large.
  Working().ScanLists[0].CHs = -5;
  ASSERT_TRUE(datafile::GetCurAllData());
  EXPECT_FALSE(datafile::IsDataChanged());
  // With a count of 1000, index 63 is still compared, although the fixture's own count of two
  // would have left it out.
  Working().GroupLists[0].ContactID[63] = 5;
  EXPECT_TRUE(datafile::IsDataChanged());
  // Brings the working set back in step with the image, odd counts included. Without it the edit
  // to ContactID[63] would still be reported and the last expectation would fail.
  datafiletest::RestoreWorking();
  // Even the first channel is past a count of -5, so this edit goes unnoticed.
  Working().ScanLists[0].CH_Index[0] = 5;
  EXPECT_FALSE(datafile::IsDataChanged());
}

TEST_F(ChangeTest, GroupListsComparedUsedOrNot) {
  // Group lists have no skip for unused records: name and count are compared for list 5 too. Its
  // member array still follows the count, which is 0 there, so ContactID[0] is already out of
  // range.
  ExpectMutations({
      {"name of a group list not in use",
       [](DataSet& w) { PutRaw(w.GroupLists[5].G_Name, "Other", ' '); }, true},
      {"count of a group list not in use", [](DataSet& w) { w.GroupLists[5].G_Count = 1; }, true},
      {"member of a group list not in use, after its count",
       [](DataSet& w) { w.GroupLists[5].ContactID[0] = 1; }, false},
  });
}

TEST_F(ChangeTest, ContactsAndFriendMarks) {
  // MyFriend counts in the DMR ID list but not in the contact list, so the two lists can't share
  // one set of compared fields.
  ExpectMutations({
      {"MyFriend in the contact list", [](DataSet& w) { w.Contacts[0].MyFriend = 1; }, false},
      {"MyFriend in the DMR ID list", [](DataSet& w) { w.RX_Contacts[0].MyFriend = 1; }, true},
      {"a contact's unnamed bytes", [](DataSet& w) { w.Contacts[0].Reserve[0] = 1; }, false},
      {"the byte after a contact's name", [](DataSet& w) { w.Contacts[0].NameEnd[0] = 'x'; },
       false},
      {"a DMR ID entry's call sign",
       [](DataSet& w) { PutRaw(w.RX_Contacts[0].CallSign, "AB1CE", ' '); }, true},
      {"a contact's remarks", [](DataSet& w) { PutRaw(w.Contacts[0].Remarks, "r", ' '); }, true},
  });
}

TEST_F(ChangeTest, OtherListsFieldsLeftOut) {
  // Being unnamed does not decide whether a field is left out: a message's MsgType is compared,
  // while its NextIndex is not.
  ExpectMutations({
      {"a message's unnamed word at 6", [](DataSet& w) { w.PresetSms()[0].MsgType = 2; }, true},
      {"a message's bytes at 8", [](DataSet& w) { w.PresetSms()[0].NextIndex = 2; }, false},
      {"a message's text", [](DataSet& w) { PutRaw(w.PresetSms()[0].Context, "Hell", ' '); }, true},
      {"a spare-list record's unnamed bytes", [](DataSet& w) { w.SpareLists[0][0].Spare[0] = 1; },
       false},
      {"a spare-list record's value", [](DataSet& w) { w.SpareLists[0][0].Duration = 1; }, true},
      {"an FM channel's unnamed bytes", [](DataSet& w) { w.FmChannels[0].Reserve[0] = 1; }, false},
      {"an address-book entry's byte after the name",
       [](DataSet& w) { w.AddressBook[0].CBNameEnd[0] = 1; }, false},
      {"a radio ID's unnamed bytes", [](DataSet& w) { w.RadioIds[0].Reserve[0] = 1; }, false},
  });
}

TEST_F(ChangeTest, RecordingsAndTheirAudio) {
  // The audio is compared up to the recording's length, which is 4 here. Index 3 counts and index
  // 4 does not; cutting the array to 4 bytes loses nothing, but cutting it to 3 drops a compared
  // byte and must be reported without reading past the end.
  ExpectMutations({
      {"audio byte within the length", [](DataSet& w) { w.RecordingAudios[0].Audio[3] = 'q'; },
       true},
      {"audio byte after the length", [](DataSet& w) { w.RecordingAudios[0].Audio[4] = 'q'; },
       false},
      {"audio cut after the length", [](DataSet& w) { w.RecordingAudios[0].Audio.truncate(4); },
       false},
      {"audio cut within the length", [](DataSet& w) { w.RecordingAudios[0].Audio.truncate(3); },
       true},
      {"audio present word", [](DataSet& w) { w.RecordingAudios[0].Loaded = 0; }, true},
      {"a recording's call type", [](DataSet& w) { w.Recordings[0].Rec_CallType = 1; }, false},
      {"a recording's minute", [](DataSet& w) { w.Recordings[0].Rec_Minute = 1; }, true},
  });
}

TEST_F(ChangeTest, AudioNotPresentOnBothSidesIsEqual) {
  // Cleared before the copy, since a difference in Loaded is itself a change. With 0 on both sides
  // the audio bytes are skipped, even the one at index 0.
  Working().RecordingAudios[0].Loaded = 0;
  ASSERT_TRUE(datafile::GetCurAllData());
  Working().RecordingAudios[0].Audio[0] = 'q';
  EXPECT_FALSE(datafile::IsDataChanged());
}

TEST_F(ChangeTest, SettingsRecords) {
  // Flipping the lowest bit with ^= 1 gives a different value whatever the fixture holds, 0
  // becoming 1 and 1 becoming 0, so a row can't pass by writing the value already there. Of the
  // alarm call, ID code, ring and city count, while its used word, number, call sign and friend
  // mark do not.
  ExpectMutations({
      {"header band code", [](DataSet& w) { w.Header.Band = 7; }, false},
      {"header model word", [](DataSet& w) { PutRaw(w.Header.Model, "Other", ' '); }, false},
      {"header radio version", [](DataSet& w) { PutRaw(w.Header.Version, "V100", ' '); }, false},
      {"a legacy-file flag", [](DataSet& w) { w.Header.Option.DcfCounted ^= 1; }, false},
      {"another legacy-file flag", [](DataSet& w) { w.Header.Option.DcfScanNumbering ^= 1; },
       false},
      {"the options' reserved bytes", [](DataSet& w) { w.Header.Option.Reserve[1] ^= 1; }, false},
      {"the options' unnamed bytes",
       [](DataSet& w) {
         // Four fields are edited in one row. That works because no change is expected: if one of
         // them were compared, the row would fail.
         w.Header.Option.Spare1 ^= 1;
         w.Header.Option.Spare2 ^= 1;
         w.Header.Option.Spare3[0] ^= 1;
         w.Header.Option.Start_CharEnd[0] ^= 1;
       },
       false},
      {"an option", [](DataSet& w) { w.Header.Option.BookOwnId ^= 1; }, true},
      {"a VFO scan limit", [](DataSet& w) { w.Header.Option.VfoScanFreq3 += 1.0f; }, true},
      {"the 2-tone decode kind", [](DataSet& w) { w.Header.Tone2.DecodeType ^= 1; }, false},
      {"a 2-tone entry's used word", [](DataSet& w) { w.Header.Tone2.Inf[5].Valid ^= 1; }, false},
      {"a 2-tone entry's text",
       [](DataSet& w) { PutRaw(w.Header.Tone2.Inf[5].ToneShow, "9", ' '); }, true},
      {"the 5-tone unnamed first byte", [](DataSet& w) { w.Header.Tone5.Spare0 ^= 1; }, true},
      {"the 5-tone legacy own code",
       [](DataSet& w) { PutRaw(w.Header.Tone5.UncodeTones, "12", ' '); }, false},
      {"the 5-tone own code", [](DataSet& w) { PutRaw(w.Header.Tone5.UncodeTones2, "12", ' '); },
       true},
      {"the 5-tone start code's number", [](DataSet& w) { w.Header.Tone5.InfoStart.ID ^= 1; },
       false},
      {"a 5-tone entry's used word", [](DataSet& w) { w.Header.Tone5.Info[99].Valid ^= 1; }, false},
      {"a 5-tone entry's tones",
       [](DataSet& w) { PutRaw(w.Header.Tone5.Info[99].Tones, "1", ' '); }, true},
      {"the 5-tone unnamed bytes", [](DataSet& w) { w.Header.Tone5.Reserve[0] ^= 1; }, false},
      {"a user tone", [](DataSet& w) { w.Header.Tone5.DefineTS[15] ^= 1; }, true},
      {"the DTMF unnamed bytes", [](DataSet& w) { w.Header.DTMF.Reserve[0] ^= 1; }, false},
      {"the DTMF own ID", [](DataSet& w) { PutRaw(w.Header.DTMF.ID, "9", ' '); }, true},
      {"the alarm call's ID", [](DataSet& w) { w.Header.Alert.AlarmCall.Code ^= 1; }, true},
      {"the alarm call's ring", [](DataSet& w) { w.Header.Alert.AlarmCall.Ring ^= 1; }, true},
      {"the alarm call's city", [](DataSet& w) { PutRaw(w.Header.Alert.AlarmCall.City, "c", ' '); },
       true},
      {"the alarm call's used word", [](DataSet& w) { w.Header.Alert.AlarmCall.Valid ^= 1; },
       false},
      {"the alarm call's number", [](DataSet& w) { w.Header.Alert.AlarmCall.ID ^= 1; }, false},
      {"the alarm call's call sign",
       [](DataSet& w) { PutRaw(w.Header.Alert.AlarmCall.CallSign, "c", ' '); }, false},
      {"the alarm call's friend mark", [](DataSet& w) { w.Header.Alert.AlarmCall.MyFriend ^= 1; },
       false},
      {"an alarm text", [](DataSet& w) { PutRaw(w.Header.Alert.AlarmText4, "t", ' '); }, true},
      {"a one-touch key's unnamed words",
       [](DataSet& w) { w.Header.OneKey.OneKeys[0].Spare2 ^= 1; }, false},
      {"a status message",
       [](DataSet& w) { PutRaw(w.Header.OneKey.S_Content[31].Content, "s", ' '); }, true},
  });
}

TEST_F(ChangeTest, RemainingSingleRecordsAndTables) {
  // The high indexes, such as key 31 and offset 249, check that the tables are compared that far.
  // A 2-tone decode entry is compared even when not in use, and DTMFOwnIds is left out even when
  // an entry is marked used.
  ExpectMutations({
      {"an encryption key's enhanced value", [](DataSet& w) { w.EncryptionKeys[31].Code_E ^= 1; },
       true},
      {"an auto-repeater offset", [](DataSet& w) { w.AutoRepFreqs[249] = 0.6; }, true},
      {"an auto-repeater frequency", [](DataSet& w) { w.AutoRepFreq[3] += 1.0; }, true},
      {"a 2-tone decode entry not in use, its text",
       [](DataSet& w) { PutRaw(w.Tone2Decode[3].ToneShow, "1000-2001", ' '); }, true},
      {"a 2-tone decode entry's unnamed bytes", [](DataSet& w) { w.Tone2Decode[3].Reserve[0] = 1; },
       false},
      {"a prompt tone", [](DataSet& w) { w.ToneTip.O[4].Time ^= 1; }, true},
      {"position text padded with 0 bytes",
       [](DataSet& w) { PutRaw(w.GpsExampleText, "POS", '\0'); }, false},
      {"position text", [](DataSet& w) { PutRaw(w.GpsExampleText, "POT", ' '); }, true},
      {"a power-on setting", [](DataSet& w) { w.PowerOn.LastHeardChanSet ^= 1; }, true},
      {"the power-on record's unnamed bytes", [](DataSet& w) { w.PowerOn.Reserve[0] ^= 1; }, false},
      {"an APRS setting", [](DataSet& w) { w.APRS.DigiAprsSlot ^= 1; }, true},
      {"APRS unnamed tail", [](DataSet& w) { w.APRS.Reserve[99] ^= 1; }, false},
      {"edition B's own IDs", [](DataSet& w) { w.DTMFOwnIds[0].Valid = 1; }, false},
  });
}

// A NaN equals its own copy; comparing it by value alone would report a
// change that no save could ever clear.
TEST_F(ChangeTest, NotANumberEqualsItsCopy) {
  // NaN is unequal to itself under ==, so equality by value needs a second test that accepts
  // identical copies. Bytes alone would not do either, because 0 and -0 must stay equal.
  Working().Channels[0].RX_Fre = std::numeric_limits<double>::quiet_NaN();
  // The offset table is covered as well as a channel record, so the NaN rule has to hold in both
  // places.
  Working().AutoRepFreqs[0] = std::numeric_limits<double>::quiet_NaN();
  ASSERT_TRUE(datafile::GetCurAllData());
  EXPECT_FALSE(datafile::IsDataChanged());
}

}  // namespace
