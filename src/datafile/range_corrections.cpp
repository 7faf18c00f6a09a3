/*
 * Collects in one shared list which fields were brought into range, and turns that list into a
 * message for the user. The fitting functions change records in place and note each change there;
 * ShowCorrections then reports the list and empties it. Notes that nobody clears would show up in
 * the next message.
 */
#include "datafile/range_corrections.h"

#include <cstring>

#include "image/image_limits.h"
#include "model/field_captions.h"
#include "model/lang_text.h"
#include "model/list_records.h"
#include "platform/notifier.h"

namespace datafile {

void RangeCorrections::Note(model::RecordPart part, std::string_view field) {
  // Repeats only raise the count, so three misfits of one field in one part give one entry with
  // count 3, at its first-seen place.
  for (Entry& e : notes_) {
    if (e.part == part && e.field == field) {
      ++e.count;
      return;
    }
  }
  notes_.push_back({part, std::string(field), 1});
}

QString RangeCorrections::Message() const {
  return Message(heading_.isEmpty() ? model::LangText(98203) : heading_);
}

QString RangeCorrections::Message(const QString& heading) const {
  QString text = heading;
  for (const Entry& e : notes_)
    text += QStringLiteral("\r\n") +
            model::LangText(98544).arg(model::RecordPartName(e.part),
                                       model::FieldCaptionText(e.part, e.field),
                                       QString::number(e.count));
  return text;
}

RangeCorrections& Corrections() {
  static RangeCorrections corrections;
  return corrections;
}

void ShowCorrections() {
  RangeCorrections& c = Corrections();
  if (c.Any()) platform::MsgBox(c.Message());
  // Runs even when nothing was noted, because a heading may still be set.
  c.Clear();
}

void FitWriteImage(model::DataSet& set) {
  image::FitImageLimits(set,
                        [](const image::ImageMisfit& m) { Corrections().Note(m.part, m.field); });
}

bool FitPayloadRun(void* record, const void* defaults, std::span<const PayloadField> run,
                   CorrectedPart part, const char* key) {
  bool keyFits = true;
  for (const PayloadField& f : run) {
    if (PayloadFieldFits(record, f)) continue;
    Corrections().Note(part, f.name);
    // The key member is replaced by its default as well, so afterwards the record no longer shows
    // the misfit and the caller must act on the result.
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
  // 16777215 still passes; 16777216 clears Valid but leaves Code as it was.
  if (c.Code < 0 || c.Code > kMaxDmrId) {
    c.Valid = 0;
    Corrections().Note(part, "Code");
  }
}

}  // namespace datafile
