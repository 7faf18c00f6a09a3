// The settings initialisers and the documented defaults of the settings records.
#include "model/settings_init.h"

#include <gtest/gtest.h>

#include "model/data_set.h"
#include "model/edition.h"
#include "new_data_fixture.h"
#include "platform/codec.h"

namespace {

using namespace model;
using modeltest::IsBlanks;
using modeltest::IsNulThenBlanks;

// Adds nothing to the base fixture and only groups the tests. The initialisers take no arguments
// and write to the shared Working() data set, so a reference taken before the call shows the new
// values after it.
class SettingsInitTest : public modeltest::NewDataTest {};

TEST_F(SettingsInitTest, HeaderModelVersionAndBand) {
  // Must be set before the call, which takes the header's band from the current band code.
  Globals().CurBandCode = 7;
  SetHeaderModel();
  const FileHeader& h = Working().Header;
  // The text is built from exactly eight bytes, so it needs no closing 0, and the trailing blank
  // counts as part of the value.
  EXPECT_EQ(std::string(h.Model, 8), "VendraE ");
  EXPECT_EQ(std::string(h.Version, 4), "V102");
  EXPECT_EQ(h.Band, 7);
}

TEST_F(SettingsInitTest, FiveTone) {
  Tone5Data& t = Working().Header.Tone5;
  // A marker put in before the call, so that the check further down can tell a kept byte from one
  // cleared to 0.
  t.Reserve[0] = 0x5A;
  Init5ToneData();
  EXPECT_EQ(t.Spare0, 0);
  EXPECT_EQ(t.UncodeAck, 0);
  EXPECT_EQ(t.UncodeToneSet, 0);
  EXPECT_EQ(t.UncodeToneCount, 0);
  EXPECT_EQ(t.UncodeToneLong, 70);
  // FixedText drops trailing blanks and then cuts at the first 0, so a 0 followed by blanks reads
  // as empty text. A field of blanks alone would read as empty too, which is why the raw bytes are
  // checked as well.
  EXPECT_TRUE(IsNulThenBlanks(t.UncodeTones));
  EXPECT_TRUE(IsNulThenBlanks(t.UncodeTones2));
  EXPECT_EQ(platform::FixedText(t.UncodeTones), QString());
  EXPECT_EQ(platform::FixedText(t.UncodeTones2), QString());
  EXPECT_EQ(t.EncodeDelay, 20);
  EXPECT_EQ(t.EndTM, 20);
  EXPECT_EQ(t.LockOutTM, 10);
  EXPECT_EQ(t.UncodeResetTime, 0);
  EXPECT_EQ(t.FirstDelay, 20);
  EXPECT_EQ(t.Beep, 0);
  EXPECT_EQ(t.ANI_InterChar, 13);
  EXPECT_EQ(t.StopTimeCode, 0);
  EXPECT_EQ(t.StopTime, 20);
  EXPECT_EQ(t.DecodeTime, 2);
  EXPECT_EQ(t.FirstDelayAfterStop, 0);
  EXPECT_EQ(t.Reserve[0], 0x5A);  // no default: kept
  for (const Tone5InfoCode& c : t.InfoCode) {
    EXPECT_EQ(c.CodeType, 0);
    EXPECT_EQ(c.UncodeAck, 0);
    EXPECT_EQ(c.ToneCount, 0);
    EXPECT_TRUE(IsNulThenBlanks(c.Tones));
    EXPECT_TRUE(IsNulThenBlanks(c.ToneShow));
  }
  EXPECT_EQ(t.InfoStart.Valid, 0);
  EXPECT_EQ(t.InfoEnd.Valid, 0);
  for (int i = 0; i < 100; ++i) {
    const Tone5Entry& e = t.Info[i];
    // IDs count from 1: entry 0 has ID 1 and entry 99 has ID 100. ASSERT ends the test at the
    // first wrong entry instead of reporting up to a hundred of them. The tones here are blanks
    // from the first byte, unlike the info codes above, which begin with a 0.
    ASSERT_EQ(e.ID, i + 1);
    ASSERT_EQ(e.Valid, 0);
    ASSERT_EQ(e.ToneLong, 70);
    ASSERT_EQ(e.ToneSet, 0);
    ASSERT_TRUE(IsBlanks(e.Tones));
  }
  // Tenths of a hertz, indexed by digit. The order is not ascending, so each value is tied to its
  // position. The largest, 28000, still fits int16_t, which ends at 32767.
  const int16_t defineTs[16] = {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300,
                                20000, 22000, 28000, 8100,  9700,  8850,  26000, 9300};
  for (int d = 0; d < 16; ++d) EXPECT_EQ(t.DefineTS[d], defineTs[d]) << "digit " << d;
  EXPECT_EQ(t.DefineTS[0], 24000);  // 2400.0 Hz
  EXPECT_EQ(t.DefineTS[15], 9300);  // 930.0 Hz
}

TEST_F(SettingsInitTest, Dtmf) {
  InitDTMFData();
  const DTMFData& d = Working().Header.DTMF;
  for (const DTMFCodeEntry& e : d.EncInfo) {
    EXPECT_TRUE(IsBlanks(e.Code));
    EXPECT_EQ(e.Length, 0);
  }
  // These single codes use the same entry type as the list above and get the same empty state:
  // blank text together with length 0. Pointers let the loop read the records in place.
  for (const DTMFCodeEntry* e : {&d.EncStart, &d.EncEnd, &d.Kill, &d.Stun}) {
    EXPECT_TRUE(IsBlanks(e->Code));
    EXPECT_EQ(e->Length, 0);
  }
  EXPECT_EQ(d.InterCode, 14);
  EXPECT_EQ(d.GroupCode, 10);
  EXPECT_EQ(d.UncodeAck, 0);
  EXPECT_EQ(d.TM, 20);
  EXPECT_EQ(d.EncodeDelay, 20);
  EXPECT_EQ(d.DECTM, 0);
  // This default is text, three zero characters, and not the number 0.
  EXPECT_EQ(platform::FixedText(d.ID), QStringLiteral("000"));
  EXPECT_EQ(d.Beep, 0);
  EXPECT_EQ(d.ENDTM, 20);
  EXPECT_EQ(d.LOCKOUTTM, 10);
  EXPECT_EQ(d.Speed, 1);
  EXPECT_EQ(d.PTTID, 10);
  EXPECT_EQ(d.D_Code, 10);
}

TEST_F(SettingsInitTest, TwoToneAndDecodeEntriesFromZero) {
  Init2ToneData();
  const DataSet& set = Working();
  const Tone2Data& t = set.Header.Tone2;
  // The comparison is exact. 321.7 has no exact binary form, so a value that had passed through
  // float on its way would not match.
  EXPECT_EQ(t.Decode_FirstTone, 321.7);
  EXPECT_EQ(t.Decode_SecondTone, 928.1);
  EXPECT_EQ(t.Decode_ACK, 0);
  EXPECT_EQ(t.Tone1, 5);
  EXPECT_EQ(t.Tone2, 5);
  EXPECT_EQ(t.LongTone, 10);
  EXPECT_EQ(t.Interval, 0);
  EXPECT_EQ(t.ResetTime, 0);
  EXPECT_EQ(t.Beep, 0);
  EXPECT_EQ(t.DecodeType, 0);
  for (int i = 0; i < 24; ++i) {
    // Numbered from 1, so the last of the 24 entries has ID 24. The decode entries checked next
    // lie outside the header and follow a different count.
    EXPECT_EQ(t.Inf[i].ID, i + 1);
    EXPECT_EQ(t.Inf[i].Valid, 0);
    EXPECT_EQ(t.Inf[i].FirstTone, 0);
    EXPECT_EQ(t.Inf[i].SecondTone, 0);
    EXPECT_TRUE(IsBlanks(t.Inf[i].ToneShow));
  }
  for (int i = 0; i < kTone2DecodeCount; ++i) {
    const Tone2DecodeData& e = set.Tone2Decode[i];
    EXPECT_EQ(e.ID, i);  // numbered from 0
    EXPECT_EQ(e.Valid, 0);
    EXPECT_EQ(e.FirstTone, 0);
    EXPECT_EQ(e.SecondTone, 0);
    EXPECT_EQ(e.Decode_ACK, 0);
    EXPECT_TRUE(IsBlanks(e.ToneShow));
  }
}

TEST_F(SettingsInitTest, OptionDefaults) {
  OptionData& o = Working().Header.Option;
  // Every option byte set to a non-default value first.
  std::memset(&o, 0x77, sizeof o);
  // From here on, a field that still holds the fill value was not written by the initialiser. That
  // fails the checks on defaults and is exactly what the last checks of this test ask for.
  InitOptionData();
  EXPECT_EQ(o.Step, 1);
  EXPECT_EQ(o.VOX_Delay, 10);
  EXPECT_EQ(o.GroupTalkHold, 1);
  EXPECT_EQ(o.PersonTalkHold, 1);
  EXPECT_EQ(o.IdleWait, 5);
  // The ten keys default to ten different numbers in this order: the _S fields take 0 to 4 and the
  // _L fields 5 to 9, so PF1_L is 5 and P2_L is 9.
  const int16_t keys[10] = {o.PF1_S, o.PF2_S, o.PF3_S, o.P1_S, o.P2_S,
                            o.PF1_L, o.PF2_L, o.PF3_L, o.P1_L, o.P2_L};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(keys[i], i);
  EXPECT_EQ(o.Beep, 0);
  EXPECT_EQ(o.MicLevel, 0);
  EXPECT_EQ(o.VoxHeadset, 0);
  EXPECT_EQ(o.MsgRing, 0);
  EXPECT_EQ(o.CallRing, 0);
  EXPECT_TRUE(IsBlanks(o.Start_Char));
  EXPECT_TRUE(IsBlanks(o.Start_Char2));
  EXPECT_TRUE(IsBlanks(o.Password_Char));
  EXPECT_EQ(o.AprsTxFreq, 445.0);
  // Every byte option is 0 but ContactOutSetEn (1) and MeasurePeriod (5).
  const uint8_t bytes[] = {
      o.DigiStunKillEn,  o.RemoteMoniEn,   o.GpsReplyEn,         o.PfLongTime,      o.VolNoteEn,
      o.AutoRepeater,    o.DigiMoni,       o.AprsUpDate,         o.ManDownWait,     o.AnaHoldTime,
      o.DateDisKind,     o.UhfAutoRep,     o.VhfAutoRep,         o.CurTalkPathHold, o.PriZoneA,
      o.PriZoneB,        o.EnSoundEffect,  o.MsgOacsuSet,        o.DigiMoniCc,      o.DigiMoniId,
      o.DigiMoniSlot,    o.LastCallDis,    o.EarMaxVol,          o.GpsTextUsed,     o.RecordDelay,
      o.CallModeDisKind, o.CallSignRedDis, o.MenuDisWorkContact, o.KeyVoiceSet,     o.DisUnitSet,
      o.Knob_Lock,       o.Keyboard_Lock,  o.SideKey_Lock,       o.TxLastCallDis,   o.ForcedLock,
      o.SmsFormat,       o.AutoRepeaterB,  o.BookOwnId};
  // The array holds copies, so a failure cannot name its field. The printed index counts from 0
  // through the list above; 5, for example, is AutoRepeater.
  for (size_t i = 0; i < std::size(bytes); ++i) EXPECT_EQ(bytes[i], 0) << "byte option " << i;
  EXPECT_EQ(o.ContactOutSetEn, 1);
  EXPECT_EQ(o.MeasurePeriod, 5);
  // With the default band text: UHF then VHF receive limits, as singles.
  EXPECT_EQ(o.VfoScanFreq0, 400.0f);
  EXPECT_EQ(o.VfoScanFreq1, 480.0f);
  EXPECT_EQ(o.VfoScanFreq2, 136.0f);
  EXPECT_EQ(o.VfoScanFreq3, 174.0f);
  // Fields without a default keep their values.
  EXPECT_EQ(o.Reserve[0], 0x77);
  EXPECT_EQ(o.DcfCounted, 0x77);
  EXPECT_EQ(static_cast<uint8_t>(o.Start_CharEnd[0]), 0x77);
}

// InitOptionData also fills records that lie beside the header in the data set, not inside its
// option record. Calling it for the option bytes alone therefore resets these records too.
TEST_F(SettingsInitTest, OptionSideRecords) {
  InitOptionData();
  const DataSet& set = Working();
  // The auto-repeater range lists the bands the other way round: VHF first.
  EXPECT_EQ(set.AutoRepFreq[0], 136.0);
  EXPECT_EQ(set.AutoRepFreq[1], 174.0);
  EXPECT_EQ(set.AutoRepFreq[2], 400.0);
  EXPECT_EQ(set.AutoRepFreq[3], 480.0);
  EXPECT_TRUE(IsNulThenBlanks(set.GpsExampleText));
  for (const auto* group : {&set.ToneTip.S, &set.ToneTip.E, &set.ToneTip.O}) {
    // The group is recognised by its address, which selects the tone expected of it.
    const int32_t tone = group == &set.ToneTip.S ? 1000 : group == &set.ToneTip.E ? 2000 : 3000;
    for (int i = 0; i < 5; ++i) {
      // Entries 0, 2 and 4 carry the tone and entries 1 and 3 carry 0, so S reads 1000, 0, 1000,
      // 0, 1000. The time stays 100 even where the frequency is 0.
      EXPECT_EQ((*group)[i].Freq, i % 2 == 0 ? tone : 0) << i;
      EXPECT_EQ((*group)[i].Time, 100);
    }
  }
  const APRSData& a = set.APRS;
  EXPECT_EQ(a.LatiDegree, 23);
  EXPECT_EQ(a.LongtiDegree, 113);
  EXPECT_EQ(a.AprsTxSpace, 0);
  EXPECT_EQ(a.AprsTxPower, 0);
  for (int16_t c : {a.DigiUpChan0, a.DigiUpChan1, a.DigiUpChan2, a.DigiUpChan3, a.DigiUpChan4,
                    a.DigiUpChan5, a.DigiUpChan6, a.DigiUpChan7})
    EXPECT_EQ(c, 4002);
  EXPECT_EQ(a.DigiUpId, 1);
  EXPECT_EQ(a.DigiUpAttr, 0);
  EXPECT_EQ(a.DigiAprsSlot, 0);
  const PowerOnChannel& p = set.PowerOn;
  EXPECT_EQ(p.StartChUse + p.StartZone1 + p.StartZone2 + p.StartCurChan1 + p.StartCurChan2 +
                p.LastHeardChanSet,
            0);
}

TEST_F(SettingsInitTest, OptionLimitsFollowTheBandLimits) {
  // The limits have to be in place before the call, which copies them. Index 0 is the UHF band and
  // index 1 the VHF band, so rxLow[0] = 430 arrives in VfoScanFreq0 but rxHigh[0] = 440 in
  // AutoRepFreq[3], because the two records list the bands in opposite order.
  Globals().Limits.rxLow[0] = 430;
  Globals().Limits.rxHigh[0] = 440;
  Globals().Limits.rxLow[1] = 144;
  Globals().Limits.rxHigh[1] = 146;
  InitOptionData();
  const DataSet& set = Working();
  EXPECT_EQ(set.Header.Option.VfoScanFreq0, 430.0f);
  EXPECT_EQ(set.Header.Option.VfoScanFreq3, 146.0f);
  EXPECT_EQ(set.AutoRepFreq[0], 144.0);
  EXPECT_EQ(set.AutoRepFreq[3], 440.0);
}

TEST_F(SettingsInitTest, Alert) {
  AlertData& a = Working().Header.Alert;
  a.AlarmCall.ID = 55;
  InitAlertData();
  EXPECT_EQ(a.AnaKind, 0);
  EXPECT_EQ(a.ToneType, 0);
  EXPECT_EQ(a.Tone_ID, 0);
  EXPECT_EQ(a.Time, 20);
  EXPECT_EQ(a.Tx_Time, 31);
  EXPECT_EQ(a.Rx_Time, 31);
  EXPECT_EQ(a.AnaChan, 0);
  EXPECT_EQ(a.DigiKind, 0);
  EXPECT_EQ(a.DigiChan, 1);
  EXPECT_EQ(a.Digi_Time, 20);
  EXPECT_EQ(a.Digi_Tx_Time, 31);
  EXPECT_EQ(a.Digi_Rx_Time, 31);
  EXPECT_EQ(a.AloneTime, 0);
  EXPECT_EQ(a.DigiAlarmRevEn, 0);
  EXPECT_EQ(a.AlarmCall.Call_Type, 0);
  EXPECT_EQ(a.AlarmCall.Code, 0);
  EXPECT_EQ(a.AlarmCall.Ring, 0);
  EXPECT_TRUE(IsBlanks(a.AlarmCall.Name));
  EXPECT_TRUE(IsBlanks(a.AlarmCall.City));
  // The ID keeps its old value while the other checked fields of the same record are reset, so the
  // record cannot simply be cleared as a whole.
  EXPECT_EQ(a.AlarmCall.ID, 55);
  EXPECT_TRUE(IsBlanks(a.AlarmText1));
  EXPECT_TRUE(IsBlanks(a.AlarmText4));
}

TEST_F(SettingsInitTest, OneKeys) {
  InitOneKeyData();
  const OneKeyData& k = Working().Header.OneKey;
  for (const QuickCallEntry& q : k.Q_Call) {
    EXPECT_EQ(q.Kind, 0);
    EXPECT_EQ(q.Call_ID, 0);
  }
  for (int i = 0; i < 32; ++i) {
    EXPECT_EQ(k.S_Content[i].Valid, 0);
    EXPECT_EQ(k.S_Content[i].ID, i + 1);
    EXPECT_TRUE(IsBlanks(k.S_Content[i].Content));
  }
  for (int j = 0; j < 18; ++j) {
    const OneKeyEntry& e = k.OneKeys[j];
    EXPECT_EQ(e.Kind, 1);
    // The types run from 1 to 13 and then start again: key 0 gets 1, key 12 gets 13, key 13 gets 1
    // and key 17 gets 5.
    EXPECT_EQ(e.MenuType, j % 13 + 1) << j;
    EXPECT_EQ(e.CallAttr, 1);
    EXPECT_EQ(e.CallList, 0);
    EXPECT_EQ(e.CallKind, 0);
    EXPECT_EQ(e.Content_ID, 0);
    // The spare fields default to -1, not to 0 like the call fields before them.
    EXPECT_EQ(e.Spare1, -1);
    EXPECT_EQ(e.Spare2, -1);
  }
  // Repeats the turning point in plain numbers, independent of the formula used in the loop.
  EXPECT_EQ(k.OneKeys[12].MenuType, 13);
  EXPECT_EQ(k.OneKeys[13].MenuType, 1);
}

}  // namespace
