/*
 * Rewrites an image in place so that the fields a file of version v lacks hold their defaults. A
 * guard `v <= N` means the field keeps its contents from version N + 1 on, so the blocks add up as
 * v falls. Both model functions first run the shared template, which relies on the two images
 * naming those fields alike, and then set what is particular to their model. Cut-offs can differ
 * between the models even for fields of the same name.
 */
#include "support/sister_versions.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <iterator>

#include "datafile/file_data.h"
#include "model/record_text.h"
#include "platform/codec.h"
#include "support/sister_payload_builder.h"

namespace testsupport {

namespace {

// What both models give the fields of their shared parts that a file of
// version v lacks.
template <typename Image>
void ApplySharedVersion(Image& e, int v) {
  auto& o = e.Option;
  if (v <= 1231) o.BlueToothOn = o.MicInBlueTooth = o.SpkInBlueTooth = o.WtRecordNote = 0;
  if (v <= 1234) o.MeasurePeriod = 5;
  if (v <= 1235) {
    o.BhtMicGain = o.BhtSpkGain = o.ChanNumDisKind = o.MenuDisWorkContact = o.WanderPerod = 0;
    for (model::ContactData& c : e.RX_Contact) c.MyFriend = 0;
  }
  if (v <= 1232) {
    e.APRS.AprsTxPower = e.APRS.AprsPrewave = 0;
    std::memset(static_cast<void*>(e.Wander_CH.data()), 0, sizeof e.Wander_CH);
  }
  // After the clearing above, Valid is 0 in every row and this loop changes nothing. At version
  // 1233 a row in use gets CC 16, Slot 2 and a blank name; at 1234 and 1235 only the name is
  // blanked.
  for (sistermodels::WanderChannelData& w : e.Wander_CH) {
    if (w.Valid == 0) continue;
    if (v <= 1233) {
      w.CC = 16;
      w.Slot = 2;
    }
    if (v <= 1235) model::SetBlankText(w.WCName);
  }
}

// The auto-repeater limits of older files: the default band's.
void DefaultBandLimits(double (&freq)[4]) {
  // The parameter is a reference to exactly four doubles, so a field of another length fails to
  // compile instead of being overrun.
  const double limits[] = {136.0, 174.0, 400.0, 480.0};
  std::copy(std::begin(limits), std::end(limits), freq);
}

}  // namespace

void ApplyCorvelVersion(sistermodels::CorvelImage& e, int v) {
  using sistermodels::CorvelAprsDigital;
  model::Tone5Data& t = e.Tone5;
  if (v <= 1238) {
    // The six-digit own code, read with Z(6), stands for the seven-digit one.
    const QByteArray own = platform::FixedText(t.UncodeTones).toLatin1();
    // Six digits and the closing 0 byte fill the seven bytes exactly.
    SetSisterText(t.UncodeTones2, 7, own.constData());
  } else {
    std::memset(t.UncodeTones, 0, sizeof t.UncodeTones);
  }
  ApplySharedVersion(e, v);
  sistermodels::CorvelOption& o = e.Option;
  if (v <= 1236) o.OptionBitsA = o.WanderEffectWait = 0;
  if (v <= 1237) o.OptionBitsB = 0;
  for (sistermodels::CorvelChannel& ch : e.CH) {
    if (v <= 1236) ch.link_measure = 0;
    if (v <= 1237) ch.simplex = 0;
    if (v <= 1241) ch.AprsUpDate = ch.DigiAprsUpDate = ch.AprsUpKind = ch.DigiAprsUpNum = 0;
    if (v <= 1244) ch.Offset_Fre_Ex = 0;
    if (v <= 1249) ch.CurRoamZone = 0;
    if (v <= 1251) ch.Response = 0;
  }
  if (v <= 1254)
    for (sistermodels::CorvelRadioId& pc : e.PC) {
      if (pc.Valid <= 0) continue;
      // Older files hold a name's first 16 bytes, even where that cuts a
      // double-byte character.
      const QByteArray name(pc.Name, datafile::FieldTextLength(pc.Name, sizeof pc.Name));
      // `name` is a deep copy, so the field is never rewritten from its own bytes. A 10-byte name
      // stays whole; a longer one keeps 16.
      datafile::AssignFieldText(pc.Name, sizeof pc.Name, name.constData(),
                                std::min<qsizetype>(name.size(), 16));
    }
  if (v <= 1247) {
    std::memset(static_cast<void*>(e.RomaZone.data()), 0, sizeof e.RomaZone);
    for (int i = 0; i < sistermodels::kRomaZoneCount; ++i) {
      // Must follow the clearing: IDs count from 1 (row 0 gets 1), and unused members are -1, not
      // 0.
      e.RomaZone[i].ID = static_cast<int16_t>(i + 1);
      e.RomaZone[i].RomaCH_Index.fill(-1);
    }
  }
  CorvelAprsDigital& a = e.APRS;
  if (v <= 1239) {
    a.AprsUpKind = a.DigiAprsUpDate = a.DigiUpAttr = 0;
    a.DigiUpNum = 1;
    a.DigiUpId = 1;
    for (int16_t& c : a.DigiUpChan) c = 0;
  }
  if (v <= 1243) a.AprsRoamSet = 0;
  // Below 1245 all eight slots are cleared; at 1245 slot 0 survives and 1 to 7 are cleared; from
  // 1246 all stay.
  for (int i = 0; i < 8; ++i)
    if (v < 1245 || (v == 1245 && i > 0)) a.DigiAprsSlot[i] = 0;
  if (v <= 1250) a.AprsBsEnWait = 0;
  if (v <= 1240) {
    o.AutoRepeaterB = 0;
    DefaultBandLimits(o.AutoRepFreq);
  }
  if (v <= 1241) o.BookOwnId = 0;
  if (v <= 1242) o.AprsDistanceDis = 0;
  if (v <= 1244) {
    o.StartChUse = o.StartZone1 = o.StartZone2 = o.MenuLowPower = 0;
    o.StartCurChan1 = o.StartCurChan2 = 250;
  }
  if (v <= 1246) o.BsModeCheck = o.TimeBsCheck = 0;
  if (v <= 1247) o.BsCheckTimes = o.FixRomanStartOp = 0;
  if (v <= 1248) o.TxDimWait = 0;
  if (v <= 1250) o.DiviDisEn = o.LastHeardChanSet = 0;
  if (v <= 1253) {
    o.SctTxTalkAliasEn = o.SctTxTalkAliasKind = o.SctRxTalkAliasDis = o.SctTalkAliasForm = 0;
    model::SetBlankText(o.ExTxTalkAliasName);
  }
  if (v <= 1254) o.ChanNameColour = o.OutRepNote = o.RxDimWait = o.TimeRoamOn = o.CurRoamZone = 0;
}

void ApplyPallaxVersion(sistermodels::PallaxImage& e, int v) {
  ApplySharedVersion(e, v);
  sistermodels::PallaxOption& o = e.Option;
  // OptionBitsB and simplex last until 1237 in the Corvel function, and the repeater limits until
  // 1240.
  if (v <= 1236) {
    o.OptionBitsA = o.OptionBitsB = 0;
    DefaultBandLimits(o.AutoRepFreq);
    for (sistermodels::PallaxChannel& ch : e.CH) ch.link_measure = ch.simplex = 0;
  }
  if (v <= 1237) o.ResetEn = 0;
}

}  // namespace testsupport
