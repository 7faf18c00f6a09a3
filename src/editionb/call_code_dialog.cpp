/*
 * Builds a 5-tone call code from a chosen call kind, an ID, a separator and a data text, and hands
 * it to the 5-tone dialog the class was given. Load fills the lists and boxes, the event methods
 * keep them filtered and show the frame of the chosen kind, and Ok composes the result. Mode 0
 * writes an encode entry of that dialog's WorkCopy and its grid row; any other mode writes only
 * the text of one of its PTT ID boxes. The separator goes into WorkCopy in every mode.
 */
#include "editionb/call_code_dialog.h"

#include "editionb/tone_repeat_b.h"
#include "model/conversions.h"
#include "model/lang_text.h"
#include "platform/codec.h"
#include "platform/notifier.h"
#include "signalling/captions.h"
#include "signalling/tone5_dialog.h"

namespace editionb {

namespace {

using signalling::Frm5Tone;

const signalling::CaptionRow kCaptions[] = {
    {.control = "Label1", .optionId = 60063},        {.control = "Label2", .optionId = 60064},
    {.control = "Frame1", .optionId = 60073},        {.control = "CommandOK", .optionId = 60024},
    {.control = "CommandCancel", .optionId = 60025}, {.control = "Label3_0", .optionId = 60076},
    {.control = "Label3_1", .optionId = 60076},      {.control = "Label4", .optionId = 60313},
    {.control = "Label5", .optionId = 60077},
};
constexpr char kSeparators[] = "ABCDEF";
constexpr int kEncodeEntries = 100;
constexpr int kFirstSeparatorValue = 10;  // "A" as a hexadecimal digit

QString Option(int id) { return model::LangText(id, QStringLiteral("OPTION")); }

QString TooShortText() { return model::LangText(QStringLiteral("900C"), QStringLiteral("MSG")); }

// Each character of the text as the two hexadecimal digits of its code.
QString HexOfText(const QString& text) {
  // The codes are joined without a gap: "AB" gives "4142".
  QString hex;
  for (const QChar c : text) hex += QString::number(c.unicode(), 16).toUpper();
  return hex;
}

}  // namespace

SpecialCallDialog::SpecialCallDialog(signalling::Frm5Tone& tone5, int mode)
    : tone5_(tone5), mode_(mode) {}

editors::KeyClass SpecialCallDialog::KeysOf(int box) {
  return box == kDataBox ? editors::KeyClass::Capitals : editors::KeyClass::CallId;
}

int SpecialCallDialog::LengthOf(int box) { return box == kDataBox ? kDataLength : kIdLength; }

void SpecialCallDialog::Load() {
  Title = Option(60062);
  signalling::LookUpCaptions(kCaptions, Captions);
  // The order of these three entries must match the kind constants, since Ok and KindClick compare
  // the selected position with them and Ok takes the kind's name from that position.
  KindList.Clear();
  KindList.Add(Option(60073));
  KindList.Add(QStringLiteral("ANI"));
  KindList.Add(QStringLiteral("PTTID"));
  Boxes = {QStringLiteral("12345"), QStringLiteral("12345"), QString()};
  // This must follow LookUpCaptions, which would otherwise overwrite Label1. The entry list is
  // hidden because Ok writes no table entry in these modes.
  if (mode_ == 1 || mode_ == 2) {
    Captions[QStringLiteral("Label1")] = Option(mode_ == 1 ? 60302 : 60303);
    EntryListVisible = false;
  }
  // Position 0 means no separator and "A" to "F" take positions 1 to 6; Ok computes the stored
  // value from these positions. The list has to be filled before ShowSpecialFrames selects a
  // letter in it.
  SeparatorList.Clear();
  SeparatorList.Add(Option(60318));
  for (const char* s = kSeparators; *s; ++s) SeparatorList.Add(QString(QLatin1Char(*s)));
  FillSpecialLists();
  ShowSpecialFrames();
  KindList.selected = kDataCall;
  KindClick();
}

void SpecialCallDialog::FillSpecialLists() {
  EntryList.Clear();
  for (int k = 0; k < kEncodeEntries; ++k) EntryList.Add(QString::number(k));
  // Grid rows count from 1 and list positions from 0: grid row 5 preselects position 4, shown as
  // "4". Row 0 or below falls back to the first entry.
  const int row = tone5_.MSHFlexGrid1.row;
  model::SelectPositionSafe(EntryList, row > 0 ? row - 1 : 0);
}

void SpecialCallDialog::ShowSpecialFrames() {
  DataFrameVisible = false;
  AniFrameVisible = false;
  // Only 10 to 15 have a letter, so 12 selects "C". As KindClick also comes through here, changing
  // the kind puts the list back to the stored separator and drops a choice Ok has not stored yet.
  const int separator = tone5_.WorkCopy.ANI_InterChar;
  const QString letter = separator >= kFirstSeparatorValue && separator <= 15
                             ? QString::number(separator, 16).toUpper()
                             : QString();
  signalling::SelectText(SeparatorList, letter);
}

void SpecialCallDialog::KindChosen(int index) {
  model::SelectPositionSafe(KindList, index);
  KindClick();
}

void SpecialCallDialog::KindClick() {
  ShowSpecialFrames();
  if (KindList.selected == kDataCall) {
    DataFrameVisible = true;
  } else if (KindList.selected == kAniCall) {
    AniFrameCaption = KindList.Text();
    AniFrameVisible = true;
  }
}

void SpecialCallDialog::SeparatorChosen(int index) {
  model::SelectPositionSafe(SeparatorList, index);
}

void SpecialCallDialog::EntryChosen(int index) { model::SelectPositionSafe(EntryList, index); }

void SpecialCallDialog::TextChanged(int box, const QString& text) {
  // Filtering comes before cutting, so rejected characters do not use up the permitted length.
  Boxes.at(static_cast<size_t>(box)) = editors::FilterText(KeysOf(box), text).left(LengthOf(box));
}

void SpecialCallDialog::IdLeft(int box) {
  // This only warns and leaves the text in place; the refusal of a short ID happens in Ok.
  if (Boxes.at(static_cast<size_t>(box)).size() <= 4) platform::MsgBox(TooShortText());
}

QString SpecialCallDialog::IdOfKind() const {
  return Boxes[KindList.selected == kAniCall ? kAniIdBox : kDataIdBox];
}

bool SpecialCallDialog::Ok() {
  model::Tone5Data& t = tone5_.WorkCopy;
  // The separator is stored before anything is checked.
  const int separator = SeparatorList.selected;
  // Position 3, "C", is stored as 10 + 3 - 1 = 12; position 0 or no selection is stored as 0. The
  // value stays stored even when the ID check below returns false.
  t.ANI_InterChar = static_cast<int16_t>(separator <= 0 ? 0 : kFirstSeparatorValue + separator - 1);
  const int kind = KindList.selected < 0 ? kDataCall : KindList.selected;
  const QString id = IdOfKind();
  // A PTTID call uses no entered ID, so its length is not checked.
  if (kind != kPttIdCall && id.size() < kIdLength) {
    platform::MsgBox(TooShortText());
    return false;
  }
  const QString sep = separator <= 0 ? QString() : SeparatorList.Text();
  const QString data = Boxes[kDataBox];
  const QString hex = HexOfText(data);
  // The own-ID box, which Brenlow hides and leaves empty.
  const QString own = tone5_.Boxes[Frm5Tone::kOwnIdBox].text;
  const QString self = QStringLiteral("SelfID");

  if (mode_ != 0) {
    QString box;
    if (kind == kDataCall)
      box = QStringLiteral("E1") + id + u'E' + hex;
    else if (kind == kAniCall)
      box = id + sep + own;
    else
      box = QStringLiteral("E6") + own;
    // Mode 2 writes the box after the one mode 1 writes.
    tone5_.Boxes[static_cast<size_t>(Frm5Tone::kPttIdBeginBox + (mode_ == 2 ? 1 : 0))].text =
        EncodeToneRepeatForCode(box, own);
    return true;
  }

  QString code, shown;
  if (kind == kDataCall) {
    code = QStringLiteral("E1") + id + u'E';
    shown = id + u' ' + Option(60084) + data;
  } else if (kind == kAniCall) {
    code = id + sep + self;
    shown = id + sep;
  } else {
    code = QStringLiteral("E6") + self;
  }
  // List position 4 gives n = 5, which is Info[4] and grid row 5.
  const int n = (EntryList.selected < 0 ? 0 : EntryList.selected) + 1;
  model::Tone5Entry& e = t.Info.at(static_cast<size_t>(n - 1));
  e.ToneCount = static_cast<uint8_t>(code.size());
  platform::SetFixedText(e.Tones, EncodeToneRepeatForCode(code, own));
  e.Valid = 1;
  if (kind == kDataCall) {
    // A data call replaces the count and tones set above, now with the hex digits appended. The
    // second encoding runs over the joined text, so it also covers the digits and the place where
    // they meet the code.
    const QString code2 = model::EncodeToneRepeatCore(code) + hex;
    e.ToneCount = static_cast<uint8_t>(code2.size());
    platform::SetFixedText(e.Tones, model::EncodeToneRepeatCore(code2));
  }
  tone5_.MSHFlexGrid1.Cell(n, 1) = KindList.entries[static_cast<size_t>(kind)].text;
  // The grid shows the data as typed, not as hex; for a PTTID call the cell is emptied.
  tone5_.MSHFlexGrid1.Cell(n, 2) = shown;
  return true;
}

}  // namespace editionb
