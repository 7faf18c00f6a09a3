/*
 * Rewrites a current data set into what the same data would read back as from an older payload.
 * Each step is guarded by the first version that holds its fields, so the steps add up: the
 * smaller v is, the more of them run. The two editions gained the same fields in different
 * versions and therefore have separate lists. The expected values are written out here and do not
 * come from the reader under test.
 */
#include "support/older_versions.h"

#include "platform/codec.h"

namespace testsupport {

void SetAprsDefaults(model::APRSData& a) {
  for (int16_t* f : {&a.AprsTxSpace, &a.AprsFixTime, &a.FixPoinsion, &a.LatiMinInt, &a.LatiMinMark,
                     &a.LatiKind, &a.LongtiMinInt, &a.LongtiMinMark, &a.LongtiKind})
    *f = 0;
  a.AprsTxPower = a.DigiUpAttr = a.DigiAprsSlot = 0;
  a.LatiDegree = 23;
  a.LongtiDegree = 113;
  a.DigiUpId = 1;
  for (int16_t* c : {&a.DigiUpChan0, &a.DigiUpChan1, &a.DigiUpChan2, &a.DigiUpChan3, &a.DigiUpChan4,
                     &a.DigiUpChan5, &a.DigiUpChan6, &a.DigiUpChan7})
    *c = 4002;
}

// A v of 1243 changes nothing, while 1241 and 1242 give the same result, as no step is bound to
// 1242. For 1239 the steps below 1240, 1241 and 1243 run.
void ApplyOlderDefaultsA(model::DataSet& e, int v) {
  model::OptionData& o = e.Header.Option;
  if (v < 1232) o.CallSignRedDis = 0;
  if (v < 1233) o.MeasurePeriod = 5;
  if (v < 1234) {
    o.MenuDisWorkContact = 0;
    // Covers the whole table, records not in use included, so that a comparison of complete tables
    // holds.
    for (model::ContactData& c : e.RX_Contacts) c.MyFriend = 0;
  }
  if (v < 1235) {
    // The six-digit own code stands for the seven-digit one.
    const QString own = platform::FixedText(e.Header.Tone5.UncodeTones);
    platform::SetFixedText(e.Header.Tone5.UncodeTones2, own);
    for (uint8_t* f : {&o.KeyVoiceSet, &o.DisUnitSet, &o.Knob_Lock, &o.Keyboard_Lock,
                       &o.SideKey_Lock, &o.TxLastCallDis})
      *f = 0;
    for (model::CHData& ch : e.Channels) ch.link_measure = 0;
  }
  if (v < 1236) o.ForcedLock = o.SmsFormat = 0;
  if (v < 1237)
    for (model::CHData& ch : e.Channels) ch.simplex = 0;
  if (v < 1238) e.AutoRepFreq = kBandZeroLimits;
  if (v < 1239) o.AutoRepeaterB = 0;
  if (v < 1240) o.BookOwnId = 0;
  if (v < 1241) {
    for (model::CHData& ch : e.Channels) ch.DigiAprsUpDate = ch.DigiAprsUpNum = 0;
    SetAprsDefaults(e.APRS);
    model::PowerOnChannel& p = e.PowerOn;
    p.StartChUse = p.StartZone1 = p.StartZone2 = p.StartCurChan1 = p.StartCurChan2 = 0;
  }
  if (v < 1243) e.PowerOn.LastHeardChanSet = 0;
}

// Steps run from the newest version to the oldest, so an older one may go further on a field a
// newer one has touched: for 1234 LockBits is first masked and then set to 0.
void ApplyOlderDefaultsB(model::DataSet& e, int v) {
  model::OptionData& o = e.Header.Option;
  if (v < 1244) e.PowerOn.RxBKLightDelay = 0;
  if (v < 1243) {
    e.PowerOn.LastHeardChanSet = 0;
    for (model::CHData& ch : e.Channels) ch.DigiAprsUpDate = ch.DigiAprsUpNum = 0;
    SetAprsDefaults(e.APRS);
  }
  if (v < 1242) {
    model::PowerOnChannel& p = e.PowerOn;
    p.BookOwnId = p.StartChUse = p.StartZone1 = p.StartZone2 = p.StartCurChan1 = p.StartCurChan2 =
        0;
  }
  if (v < 1241) o.AutoRepeaterB = 0;
  if (v < 1240) e.AutoRepFreq = kBandZeroLimits;
  if (v < 1239) o.DisUnitSet = 0;
  if (v < 1238) {
    // 0x0B is binary 1011: bits 0, 1 and 3 stay, bit 2 and those above bit 3 are cleared, so 0x0F
    // becomes 0x0B.
    o.LockBits &= 0x0B;  // knob, keypad and side key only
    o.TxLastCallDis = o.SmsFormat = 0;
  }
  if (v < 1237)
    for (model::CHData& ch : e.Channels) ch.simplex = 0;
  if (v < 1236) o.SimpRepterSlot = 0;
  if (v < 1235) {
    o.KeyVoiceSet = o.LockBits = 0;
    for (model::CHData& ch : e.Channels) ch.link_measure = 0;
    // Codes are cut to their first six characters, "1234567" to "123456"; shorter ones stay as
    // they are.
    for (model::Tone5OwnIdEntry& t : e.Tone5OwnIds)
      platform::SetFixedText(t.Code, platform::FixedText(t.Code).left(6));
  }
  if (v < 1234) {
    o.SimpRepterVoiceEn = o.MenuDisWorkContact = 0;
    for (model::ContactData& c : e.RX_Contacts) c.MyFriend = 0;
  }
  if (v < 1233) {
    o.SimpRepter = 0;
    o.MeasurePeriod = 5;
    for (model::DTMFOwnIdEntry& d : e.DTMFOwnIds) d.Valid = 0;
    for (model::Tone5OwnIdEntry& t : e.Tone5OwnIds) t.Valid = 0;
    for (model::CHData& ch : e.Channels) {
      ch.DtmfOwnId = ch.R5toneOwnId = 0;
      // The fill has to come first, or it would wipe entry 0. A channel whose ScanList is 7 ends
      // with 7 followed by 255s; one with 255 ends with 255 throughout.
      ch.ChannelScanListSet.fill(255);
      ch.ChannelScanListSet[0] = static_cast<uint8_t>(ch.ScanList);
    }
  }
  if (v < 1232) o.CallSignRedDis = 0;
  if (v < 1231) o.CallModeDisKind = 0;
}

}  // namespace testsupport
