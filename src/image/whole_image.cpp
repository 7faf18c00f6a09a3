#include "image/whole_image.h"

#include <memory>
#include <optional>

#include "image/channel_image.h"
#include "image/comm_data.h"
#include "image/contact_image.h"
#include "image/group_key_offset_image.h"
#include "image/image_limits.h"
#include "image/key_alarm_image.h"
#include "image/message_fm_image.h"
#include "image/person_zone_image.h"
#include "image/scan_image.h"
#include "image/seams.h"
#include "model/band.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/member_tidy.h"
#include "model/model_globals.h"
#include "platform/notifier.h"

namespace image {

namespace {

// The band facts of the current data that GetModel replaces.
struct BandState {
  int16_t code;
  QString text;
  model::BandLimits limits;
};

BandState SaveBand() {
  const model::ModelGlobals& g = model::Globals();
  return {g.CurBandCode, g.BandText, g.Limits};
}

void RestoreBand(const BandState& band) {
  model::ModelGlobals& g = model::Globals();
  g.CurBandCode = band.code;
  g.BandText = band.text;
  g.Limits = band.limits;
}

}  // namespace

void BuildCommData() { Seams().BuildCommData(); }

void BuildCommDataEditionA() {
  State().buildOk = true;
  State().buildFailure.clear();
  // The converters' boxes are held: a build that fails says so in one box
  // naming the value at fault, which the caller shows once the session is over.
  platform::RecordingNotifier held;
  {
    const platform::ScopedNotifier scope(&held);
    RunConverters();
  }
  if (!State().buildOk) {
    State().buildFailure = BuildFailureText(held);
    return;
  }
  for (const auto& m : held.Messages()) platform::MsgBox(m.text, m.buttons, m.icon, m.title);
}

QString BuildFailureText(const platform::RecordingNotifier& converters) {
  if (const std::optional<ImageMisfit> misfit = FirstImageMisfit())
    return model::LangText(98962) + QStringLiteral("\r\n") + MisfitText(*misfit);
  // A failure that no value explains (the factory export's channel texts
  // running out): the converters' own words.
  return converters.Texts().join(QStringLiteral("\r\n"));
}

void RunConverters() {
  // Contacts are compacted whatever is chosen: the DMR ID list needs it too.
  CompactContacts();
  if (IsOtherDataChosen()) {
    SetCommDataByChannel();
    SetCommDataByPerson();
    SetCommDataByZone();
    SetCommDataByCB();
    SetCommDataByPreSMS();
    SetCommDataByFM();
    SetCommDataByOption();
    SetCommDataBy5Tone();
    SetCommDataBy2Tone();
    SetCommDataByDTMF();
    SetCommDataByScan();
    SetCommDataByAlarm();
    SetCommDataByOneKey();
    SetCommDataByGCall();
    SetCommDataByEMG_Code();
    SetCommDataByAutoRepFreqs();
  }
  // Contacts for "Other Data", the DMR ID list for "Digital Contact List".
  SetCommDataByContact();
}

void ParseCommData() {
  const bool other = IsOtherDataChosen();
  // The one-touch keys and group lists refer to contacts by position, so they
  // are read before the contacts, which re-point those references.
  if (other) {
    GetFreFromCommData();
    GetPersonFromCommData();
    GetZoneFromCommData();
    GetCBFromCommData();
    GetOneKeyFromCommData();
    GetGCallFromCommData();
  }
  GetContactFromCommData();
  if (!other) return;
  GetPreSMSFromCommData();
  GetFMFromCommData();
  GetOptionFromCommData();
  Get5ToneFromCommData();
  Get2ToneFromCommData();
  GetDTMFFromCommData();
  GetScanFromCommData();
  GetAlarmFromCommData();
  GetEMG_CodeFromCommData();
  GetAutoRepFreqsFromCommData();
  model::TidyZoneScanMembers();
}

void GetModel(int16_t radioBandCode, const QString& radioBandText) {
  const BandState before = SaveBand();
  model::ModelGlobals& g = model::Globals();
  g.BandText = radioBandText;
  g.CurBandCode = radioBandCode;
  if (model::ParseBandLimits()) return;
  RestoreBand(before);
  State().readOk = false;
  platform::MsgBox(QStringLiteral("GetModel_Error"), platform::Buttons::Ok);
}

bool ParseCommDataIntoWorking(int16_t radioBandCode, const QString& radioBandText) {
  // The converters fill the working set in place; this copy of it is what the
  // working data becomes again when any of them fails.
  const model::KeptDataSet previous(model::Working());
  const BandState band = SaveBand();
  // Messages wait until the outcome is settled: a message box would let the
  // main window redraw from half-converted tables.
  platform::RecordingNotifier held;
  {
    const platform::ScopedNotifier scope(&held);
    State().readOk = true;
    GetModel(radioBandCode, radioBandText);
    if (State().readOk) ParseCommData();
  }
  const bool ok = State().readOk;
  if (!ok) {
    model::Working() = *previous;
    RestoreBand(band);
  }
  for (const auto& m : held.Messages()) platform::MsgBox(m.text, m.buttons, m.icon, m.title);
  return ok;
}

}  // namespace image
