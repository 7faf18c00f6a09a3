/*
 * Sets the settings records of the working set to the values of new data. InitSettingsData runs
 * six group initialisers, each of which forwards through Seams(), so an edition can replace one
 * group and keep the others. SetHeaderModel stands apart and has to be called on its own. The
 * header's band and the option group's frequency ranges are read from Globals(), which must
 * therefore hold the chosen band before these run.
 */
#include "model/settings_init.h"

#include "model/data_set.h"
#include "model/edition.h"
#include "model/list_init.h"
#include "model/model_globals.h"
#include "model/record_text.h"
#include "model/seams.h"
#include "platform/codec.h"

namespace model {

void SetHeaderModel() { Seams().SetHeaderModel(); }
// MakeSettingsDefaults also runs this on the live working set, so an initialiser that writes to a
// further part of it needs that part added to InitialisedParts.
void InitSettingsData() {
  Init5ToneData();
  InitDTMFData();
  Init2ToneData();
  InitOptionData();
  InitAlertData();
  InitOneKeyData();
}

void Init5ToneData() { Seams().Init5ToneData(); }
void InitDTMFData() { Seams().InitDTMFData(); }
void Init2ToneData() { Seams().Init2ToneData(); }
void InitOptionData() { Seams().InitOptionData(); }
void InitAlertData() { Seams().InitAlertData(); }
void InitOneKeyData() { Seams().InitOneKeyData(); }

void SetHeaderModelEditionA() {
  FileHeader& h = Working().Header;
  platform::SetFixedText(h.Model, Edition().productWord);
  platform::SetFixedText(h.Version, QString::fromLatin1(kModelVersionWord));
  // Copied at the time of the call: a later change of the band code does not reach the header
  // until this runs again.
  h.Band = Globals().CurBandCode;
}

void Init5ToneDataEditionA() {
  Tone5Data& t = Working().Header.Tone5;
  t.Spare0 = 0;
  t.UncodeAck = 0;
  t.UncodeToneSet = 0;
  t.UncodeToneCount = 0;
  t.UncodeToneLong = 70;
  // The two empty forms differ in their bytes: a field of four becomes 00 20 20 20 here but 20 20
  // 20 20 with SetBlankText. Exchanging them would change the stored record.
  SetNulThenBlanks(t.UncodeTones);
  t.EncodeDelay = 20;
  t.EndTM = 20;
  t.LockOutTM = 10;
  t.UncodeResetTime = 0;
  t.FirstDelay = 20;
  t.Beep = 0;
  t.ANI_InterChar = 13;
  t.StopTimeCode = 0;
  t.StopTime = 20;
  t.DecodeTime = 2;
  t.FirstDelayAfterStop = 0;
  SetNulThenBlanks(t.UncodeTones2);
  for (Tone5InfoCode& c : t.InfoCode) {
    c.CodeType = 0;
    c.UncodeAck = 0;
    c.ToneCount = 0;
    SetNulThenBlanks(c.Tones);
    SetNulThenBlanks(c.ToneShow);
  }
  // Only Valid is cleared; anything else in these two entries keeps its contents, so Valid has to
  // be tested before they are used.
  t.InfoStart.Valid = 0;
  t.InfoEnd.Valid = 0;
  ResetEachRecord(t.Info, Reset5ToneEntry);
  // The user-defined standard: digits 0 to F in 0.1 Hz.
  t.DefineTS = {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300,
                20000, 22000, 28000, 8100,  9700,  8850,  26000, 9300};
}

void InitDTMFDataEditionA() {
  DTMFData& d = Working().Header.DTMF;
  // Blanks the code and zeroes its length together, so that a cleared entry never has a length
  // left over from its old code.
  auto clear = [](DTMFCodeEntry& e) {
    SetBlankText(e.Code);
    e.Length = 0;
  };
  for (DTMFCodeEntry& e : d.EncInfo) clear(e);
  clear(d.EncStart);
  clear(d.EncEnd);
  clear(d.Kill);
  clear(d.Stun);
  d.InterCode = 14;
  d.GroupCode = 10;
  d.UncodeAck = 0;
  d.TM = 20;
  d.EncodeDelay = 20;
  d.DECTM = 0;
  platform::SetFixedText(d.ID, u"000");
  d.Beep = 0;
  d.ENDTM = 20;
  d.LOCKOUTTM = 10;
  d.Speed = 1;
  d.PTTID = 10;
  d.D_Code = 10;
}

void Init2ToneDataEditionA() {
  DataSet& set = Working();
  Tone2Data& t = set.Header.Tone2;
  t.Decode_FirstTone = 321.7;
  t.Decode_SecondTone = 928.1;
  t.Decode_ACK = 0;
  t.Tone1 = 5;
  t.Tone2 = 5;
  t.LongTone = 10;
  t.Interval = 0;
  t.ResetTime = 0;
  t.Beep = 0;
  t.DecodeType = 0;
  for (int i = 0; i < static_cast<int>(t.Inf.size()); ++i) {
    Tone2Entry& e = t.Inf[i];
    // The entries are numbered from 1, so index 0 gets ID 1.
    e.ID = static_cast<int16_t>(i + 1);
    e.Valid = 0;
    e.FirstTone = 0;
    e.SecondTone = 0;
    SetBlankText(e.ToneShow);
  }
  // The decode list lies in the data set beside the header, not inside Header.Tone2, and so needs
  // its own reset.
  ResetEachRecord(set.Tone2Decode, ResetTone2Decode);
}

void Reset5ToneEntry(Tone5Entry& e, int i) {
  e.ID = static_cast<int16_t>(i + 1);
  e.Valid = 0;
  e.CodeType = 0;
  e.ToneSet = 0;
  e.ToneCount = 0;
  e.ToneLong = 70;
  SetBlankText(e.Tones);  // ToneShow keeps its text
}

void ResetTone2Decode(Tone2DecodeData& e, int i) {
  // Here the ID is the index itself, counted from 0, unlike the 5-tone and 2-tone entries above,
  // whose IDs start at 1.
  e.ID = static_cast<int16_t>(i);
  e.Valid = 0;
  e.FirstTone = 0;
  e.SecondTone = 0;
  e.Decode_ACK = 0;
  SetBlankText(e.ToneShow);
}

namespace {

// Nothing clears the record beforehand, which is why the zeros are written out too. A new field
// needs its own line, or it keeps the value of the data that was open before.
void InitOptionRecord(OptionData& o, const BandLimits& limits) {
  o.Beep = 0;
  o.DSP = 0;
  o.KeyLock = 0;
  o.AutoPowerOff = 0;
  o.TOT = 0;
  o.Language = 0;
  o.StartDspSet = 0;
  o.Password = 0;
  o.Step = 1;
  o.SQL1 = 0;
  o.SQL2 = 0;
  o.PowerSave = 0;
  o.VOX = 0;
  o.VOX_Delay = 10;
  o.ScanType = 0;
  o.MicLevel = 0;
  // The key functions default to 0 to 9 in declared order.
  int16_t* keys[] = {&o.PF1_S, &o.PF2_S, &o.PF3_S, &o.P1_S, &o.P2_S,
                     &o.PF1_L, &o.PF2_L, &o.PF3_L, &o.P1_L, &o.P2_L};
  // Goes through pointers because the keys are separate fields: PF1_S gets 0, P2_S gets 4, PF1_L
  // gets 5 and P2_L gets 9. The bound must match the length of the array.
  for (int i = 0; i < 10; ++i) *keys[i] = static_cast<int16_t>(i);
  o.RMV1 = 0;
  o.RMV2 = 0;
  o.STE_Type = 0;
  o.STE_Freq = 0;
  o.GroupTalkHold = 1;
  o.PersonTalkHold = 1;
  o.PreWave = 0;
  o.Preamble = 0;
  o.Work_FMCH = 0;
  o.FM_VFO = 0;
  o.Work_Zone1 = 0;
  o.Work_Zone2 = 0;
  o.FM_En = 0;
  o.Record_En = 0;
  o.FailAlarm = 0;
  o.MonType = 0;
  o.Lightness = 0;
  o.AutoBKLightTime = 0;
  o.Gps = 0;
  o.MsgRing = 0;
  o.FreqDis = 0;
  o.FmMon = 0;
  o.MainState = 0;
  o.SubMode = 0;
  o.TBST = 0;
  o.CallRing = 0;
  o.TmZone = 0;
  o.TalkTips = 0;
  o.OverVoice = 0;
  o.VoxHeadset = 0;
  SetBlankText(o.Start_Char);
  SetBlankText(o.Password_Char);
  o.Spare1 = 0;
  o.Voice_Note = 0;
  o.SqOnVoice = 0;
  o.IdleWait = 5;
  o.MissCallFilter = 0;
  o.Boot_Sound = 0;
  o.TalkOverPoint = 0;
  o.MaxVol = 0;
  o.DigiStunKillEn = 0;
  o.Spare2 = 0;
  o.RemoteMoniEn = 0;
  o.GpsReplyEn = 0;
  o.ContactOutSetEn = 1;
  SetBlankText(o.Start_Char2);
  o.PfLongTime = 0;
  o.VolNoteEn = 0;
  o.AutoRepeater = 0;
  o.DigiMoni = 0;
  o.AprsUpDate = 0;
  o.AprsTxFreq = 445.0;
  o.ManDownWait = 0;
  o.AnaHoldTime = 0;
  o.DateDisKind = 0;
  // VFO scan ranges: UHF receive limits, then VHF receive limits.
  o.VfoScanFreq0 = static_cast<float>(limits.rxLow[0]);
  o.VfoScanFreq1 = static_cast<float>(limits.rxHigh[0]);
  o.VfoScanFreq2 = static_cast<float>(limits.rxLow[1]);
  o.VfoScanFreq3 = static_cast<float>(limits.rxHigh[1]);
  o.UhfAutoRep = 0;
  o.VhfAutoRep = 0;
  o.CurTalkPathHold = 0;
  o.PriZoneA = 0;
  o.PriZoneB = 0;
  o.EnSoundEffect = 0;
  o.MsgOacsuSet = 0;
  o.DigiMoniCc = 0;
  o.DigiMoniId = 0;
  o.DigiMoniSlot = 0;
  o.LastCallDis = 0;
  o.EarMaxVol = 0;
  o.GpsTextUsed = 0;
  o.RecordDelay = 0;
  o.CallModeDisKind = 0;
  o.CallSignRedDis = 0;
  o.MeasurePeriod = 5;
  o.MenuDisWorkContact = 0;
  o.KeyVoiceSet = 0;
  o.DisUnitSet = 0;
  o.Knob_Lock = 0;
  o.Keyboard_Lock = 0;
  o.SideKey_Lock = 0;
  o.TxLastCallDis = 0;
  o.ForcedLock = 0;
  o.SmsFormat = 0;
  o.AutoRepeaterB = 0;
  o.BookOwnId = 0;
}

void InitToneTips(ToneTipData& t) {
  // For S the five frequencies become 1000, 0, 1000, 0, 1000. The silent entries get the same Time
  // as the sounding ones.
  auto group = [](std::array<ToneTipEntry, 5>& g, int32_t freq) {
    for (int i = 0; i < 5; ++i) {
      g[i].Freq = (i % 2 == 0) ? freq : 0;  // entries 0, 2 and 4 sound
      g[i].Time = 100;
    }
  };
  group(t.S, 1000);
  group(t.E, 2000);
  group(t.O, 3000);
}

void InitAprs(APRSData& a) {
  a.AprsTxSpace = 0;
  a.AprsFixTime = 0;
  a.FixPoinsion = 0;
  a.LatiDegree = 23;
  a.LatiMinInt = 0;
  a.LatiMinMark = 0;
  a.LatiKind = 0;
  a.LongtiDegree = 113;
  a.LongtiMinInt = 0;
  a.LongtiMinMark = 0;
  a.LongtiKind = 0;
  a.AprsTxPower = 0;
  // The eight channels are separate fields and not an array, so the loop runs over their addresses
  // to give them one common value.
  for (int16_t* chan : {&a.DigiUpChan0, &a.DigiUpChan1, &a.DigiUpChan2, &a.DigiUpChan3,
                        &a.DigiUpChan4, &a.DigiUpChan5, &a.DigiUpChan6, &a.DigiUpChan7}) {
    *chan = 4002;
  }
  a.DigiUpId = 1;
  a.DigiUpAttr = 0;
  a.DigiAprsSlot = 0;
}

}  // namespace

void InitOptionDataEditionA() {
  DataSet& set = Working();
  // The limits are read when this runs, so after a change of band the scan and auto-repeater
  // ranges stay as they were until it is called again.
  const BandLimits& limits = Globals().Limits;
  InitOptionRecord(set.Header.Option, limits);
  InitToneTips(set.ToneTip);
  SetNulThenBlanks(set.GpsExampleText);
  // Auto-repeater range: VHF receive limits, then UHF (the opposite order of
  // the VFO scan ranges).
  set.AutoRepFreq = {limits.rxLow[1], limits.rxHigh[1], limits.rxLow[0], limits.rxHigh[0]};
  InitAprs(set.APRS);
  PowerOnChannel& p = set.PowerOn;
  p.StartChUse = 0;
  p.StartZone1 = 0;
  p.StartZone2 = 0;
  p.StartCurChan1 = 0;
  p.StartCurChan2 = 0;
  p.LastHeardChanSet = 0;
}

void InitAlertDataEditionA() {
  AlertData& a = Working().Header.Alert;
  a.AnaKind = 0;
  a.ToneType = 0;
  a.Tone_ID = 0;
  a.Time = 20;
  a.Tx_Time = 31;
  a.Rx_Time = 31;
  a.AnaChan = 0;
  a.Set = 0;
  a.Cycle = 0;
  a.DigiKind = 0;
  // The digital half repeats the analogue times of 20, 31 and 31, but its channel starts at 1
  // where AnaChan starts at 0.
  a.DigiChan = 1;
  a.Digi_Time = 20;
  a.Digi_Tx_Time = 31;
  a.Digi_Rx_Time = 31;
  a.Digi_Set = 0;
  a.Digi_Cycle = 0;
  a.AloneTime = 0;
  a.AloneProTime = 0;
  a.AloneAck = 0;
  a.DigiAlarmRevEn = 0;
  a.AlarmCall.Call_Type = 0;
  SetBlankText(a.AlarmCall.Name);
  SetBlankText(a.AlarmCall.City);
  a.AlarmCall.Code = 0;
  a.AlarmCall.Ring = 0;
  SetBlankText(a.AlarmText1);
  SetBlankText(a.AlarmText2);
  SetBlankText(a.AlarmText3);
  SetBlankText(a.AlarmText4);
}

void InitOneKeyDataEditionA() {
  OneKeyData& k = Working().Header.OneKey;
  for (QuickCallEntry& q : k.Q_Call) {
    q.Kind = 0;
    q.Call_ID = 0;
  }
  for (int i = 0; i < static_cast<int>(k.S_Content.size()); ++i) {
    StatusMessageEntry& s = k.S_Content[i];
    s.Valid = 0;
    s.ID = static_cast<int16_t>(i + 1);
    SetBlankText(s.Content);
  }
  for (int j = 0; j < static_cast<int>(k.OneKeys.size()); ++j) {
    OneKeyEntry& e = k.OneKeys[j];
    e.Kind = 1;
    // Cycles through 1 to 13: index 0 gives 1, index 12 gives 13, and an index of 13 would give 1
    // again.
    e.MenuType = static_cast<int16_t>(j % 13 + 1);
    e.CallAttr = 1;
    e.CallList = 0;
    e.CallKind = 0;
    e.Content_ID = 0;
    // The spare fields of a one-touch key default to -1, so a record that is merely zeroed is not
    // the same as a default one.
    e.Spare1 = -1;
    e.Spare2 = -1;
  }
}

}  // namespace model
