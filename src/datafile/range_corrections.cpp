#include "datafile/range_corrections.h"

#include <cstring>

#include "model/lang_text.h"
#include "model/list_records.h"
#include "platform/notifier.h"

namespace datafile {

void RangeCorrections::Note(CorrectedPart part, const char* field) {
  for (Entry& e : notes_) {
    if (e.part == part && std::strcmp(e.field, field) == 0) {
      ++e.count;
      return;
    }
  }
  notes_.push_back({part, field, 1});
}

namespace {

QString PartName(CorrectedPart part) {
  switch (part) {
    case kCorrectedChannels:
      return model::LangText(98210);
    case kCorrectedRadioIds:
      return model::LangText(98211);
    case kCorrectedZones:
      return model::LangText(98212);
    case kCorrectedScanLists:
      return model::LangText(98213);
    case kCorrectedAddressBook:
      return model::LangText(98214);
    case kCorrectedContacts:
      return model::LangText(98215);
    case kCorrectedDmrIds:
      return model::LangText(98216);
    case kCorrectedPresetMessages:
      return model::LangText(98217);
    case kCorrectedFmChannels:
      return model::LangText(98218);
    case kCorrectedGroupLists:
      return model::LangText(98219);
    case kCorrectedEncryptionKeys:
      return model::LangText(98220);
    case kCorrectedAutoRepOffsets:
      return model::LangText(98221);
    case kCorrectedTone2Decodes:
      return model::LangText(98222);
    case kCorrectedOptions:
      return model::LangText(98223);
    case kCorrectedAlarm:
      return model::LangText(98224);
    case kCorrectedOneTouch:
      return model::LangText(98225);
    case kCorrectedTone2:
      return model::LangText(98226);
    case kCorrectedPromptTones:
      return model::LangText(98227);
    case kCorrectedAprs:
      return model::LangText(98228);
    case kCorrectedAutoRepRange:
      return model::LangText(98229);
  }
  return {};
}

}  // namespace

QString RangeCorrections::Message() const { return Message(model::LangText(98203)); }

QString RangeCorrections::Message(const QString& heading) const {
  QString text = heading;
  for (const Entry& e : notes_)
    text += QStringLiteral("\r\n%1: %2 (%3)")
                .arg(PartName(e.part), QLatin1String(e.field))
                .arg(e.count);
  return text;
}

RangeCorrections& Corrections() {
  static RangeCorrections corrections;
  return corrections;
}

void ShowCorrections() {
  RangeCorrections& c = Corrections();
  if (c.Any()) platform::MsgBox(c.Message());
  c.Clear();
}

bool FitPayloadRun(void* record, const void* defaults, std::span<const PayloadField> run,
                   CorrectedPart part, const char* key) {
  bool keyFits = true;
  for (const PayloadField& f : run) {
    if (PayloadFieldFits(record, f)) continue;
    Corrections().Note(part, f.name);
    if (key && std::strcmp(f.name, key) == 0) keyFits = false;
    CopyPayloadMember(record, defaults, f);
  }
  return keyFits;
}

void FitContactCallTypeAndRing(model::ContactData& c, CorrectedPart part) {
  if (c.Call_Type < 0 || c.Call_Type > kMaxContactCallType) {
    c.Call_Type = 0;
    Corrections().Note(part, "Call_Type");
  }
  if (c.Ring < 0 || c.Ring > kMaxContactRing) {
    c.Ring = 0;
    Corrections().Note(part, "Ring");
  }
}

void FitContactToPackedForm(model::ContactData& c, CorrectedPart part) {
  if (c.Valid <= 0) return;
  FitContactCallTypeAndRing(c, part);
  if (c.Code < 0 || c.Code > kMaxDmrId) {
    c.Valid = 0;
    Corrections().Note(part, "Code");
  }
}

}  // namespace datafile
