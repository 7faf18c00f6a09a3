/*
 * Takes the 2-tone settings from the working data set into private copies, lets the user edit them
 * through editors laid over two grids, and writes them back at OK. Load fills the lists before it
 * draws, since drawing looks entries up in them. A grid edit then runs from the editor through a
 * commit method into the copy, and the row is redrawn from there. The current row and column of
 * each grid say which cell the open editor belongs to, so a commit must come before they change.
 * Committing hides a decode editor but leaves an encode editor showing.
 */
#include "signalling/two_tone_dialog.h"

#include <algorithm>

#include "model/data_set.h"
#include "model/integrity.h"
#include "model/lang_text.h"
#include "model/text_trim.h"
#include "platform/codec.h"
#include "platform/numbers.h"
#include "signalling/captions.h"

namespace signalling {

namespace {

// The range the grid editors bring a tone into, in Hz.
constexpr double kLowestTone = 288.0;
constexpr double kHighestTone = 3106.0;
// At OK the hidden tab's tones are brought into 280 to 3106; no number gives 2000.
constexpr double kLowestDecodeSetting = 280.0;
// Six characters hold the longest tone in range as a cell shows it, "3106.0".
constexpr int kToneLength = 6;
constexpr int kNameLength = 7;
constexpr int kHeaderTwips = 500;
constexpr int kNumberColumnTwips = 500;

const CaptionRow kCaptions[] = {
    {.control = "Label1_0", .optionId = 60045},      {.control = "Label1_1", .optionId = 60046},
    {.control = "Label1_2", .optionId = 60047},      {.control = "Label1_3", .optionId = 60048},
    {.control = "Label1_4", .optionId = 60307},      {.control = "Check1", .optionId = 60312},
    {.control = "Label2_0", .optionId = 60050},      {.control = "Label3_0", .optionId = 60054},
    {.control = "Label3_1", .optionId = 60055},      {.control = "CommandOK", .optionId = 60024},
    {.control = "CommandCancel", .optionId = 60025},
};

QString Option(int id) { return model::LangText(id, QStringLiteral("OPTION")); }

// An editor starts from its cell's text, so this one decimal is all that survives opening and
// storing: 321.74 comes back as 321.7.
QString ToneText(double hz) { return platform::FormatNumber(hz, u"#0.0"); }

// A grid tone: the number in the text brought into 288 to 3106, or 0 when
// the text is not a number.
double GridTone(const QString& text, bool* isNumber) {
  // A typed 0 becomes 288, so a result of 0 means that the text was no number; the encode commit
  // relies on this.
  const std::optional<double> value = platform::ParseNumber(text);
  *isNumber = value.has_value();
  return value ? std::clamp(*value, kLowestTone, kHighestTone) : 0.0;
}

int IndexOfText(const model::ComboBoxState& list, const QString& text) {
  for (size_t i = 0; i < list.entries.size(); ++i)
    if (list.entries[i].text == text) return static_cast<int>(i);
  return -1;
}

// Selects the entry ComboItemOrDefault picks for a stored index.
void SelectStored(model::ComboBoxState& list, int index, int def) {
  // The choice passes through the entry's text, so of two entries with equal texts the first is
  // selected.
  list.selected = IndexOfText(list, model::ComboItemOrDefault(index, list, def));
}

// Row numbers start at 1, since row 0 is the header: of 24 rows, 23 leads to 24 and 24 back to 1.
int NextRow(int row, int rows) { return row >= rows ? 1 : row + 1; }

template <size_t N>
void StoreName(char (&field)[N], const QString& text) {
  platform::SetFixedText(field, model::RTrimAtNull(text));
}

}  // namespace

// Fifteen significant digits hide the binary remainder of a value such as 321.7, and the g format
// drops trailing zeros.
QString PlainToneText(double value) { return QString::number(value, 'g', 15); }

TwoToneDialog::TwoToneDialog() {
  for (Box b : {kText1, kText2_0, kText2_1, kText2_2, kText2_3}) {
    Boxes[b].keys = editors::KeyClass::Frequency;
    Boxes[b].maxLength = kToneLength;
  }
  for (Box b : {kText3, kText4}) {
    Boxes[b].keys = editors::KeyClass::AsciiName;
    Boxes[b].maxLength = kNameLength;
  }
  // The hidden tab's boxes are not grid editors: they stand on their tab.
  Boxes[kText2_0].visible = Boxes[kText2_1].visible = true;
  // The extra row is the header, which lets row numbers index the cells directly. The drawing
  // methods write into these rows without resizing them.
  EncodeGrid.cells.assign(kEncodeRows + 1, std::vector<QString>(4));
  DecodeGrid.cells.assign(kDecodeRows + 1, std::vector<QString>(5));
}

void TwoToneDialog::Load() {
  loaded_ = false;
  CurTone2Row = CurTone2Col = 0;
  CurDecodeRow = CurDecodeCol = 0;
  Boxes[kText1].visible = Boxes[kText3].visible = false;
  Show2ToneDialogTexts();
  Fill2ToneTimeLists();
  Init2ToneGrids();
  tone2_ = model::Working().Header.Tone2;
  // The source sets the count, so Tone2Decode must not have more entries than the 16 that decodes_
  // holds.
  std::copy(model::Working().Tone2Decode.begin(), model::Working().Tone2Decode.end(),
            decodes_.begin());
  Show2ToneGrids();
  loaded_ = true;
}

void TwoToneDialog::Show2ToneDialogTexts() {
  Title = Option(60051);
  TabCaptions[0] = Option(60043);
  TabCaptions[1] = TabCaptions[2] = Option(60044);
  LookUpCaptions(kCaptions, Captions);
  // This replaces the whole header row, and Cols() counts its texts, so the number of texts must
  // match the grid's columns.
  EncodeGrid.cells[0] = {Option(60053), Option(60054), Option(60055), Option(60304)};
  DecodeGrid.cells[0] = {Option(60053), Option(60054), Option(60055), Option(60050), Option(60304)};
  model::ComboBoxState& responses = Combo2[0];
  responses.Clear();
  responses.Add(Option(60057));
  responses.Add(Option(60058));
  responses.Add(Option(60059));
  // Both lists keep the same order, because a stored Decode_ACK is an index into either of them.
  model::CopyComboList(responses, Combo2[1]);
}

void TwoToneDialog::Fill2ToneTimeLists() {
  for (int list = 0; list < 3; ++list) {
    model::ComboBoxState& durations = Combo1[static_cast<size_t>(list)];
    durations.Clear();
    // Entry k shows k + 5 tenths, from 0.5 to 10.0, hence the - 5 when a stored duration is shown
    // and the + 5 when it is read.
    for (int k = 0; k < 96; ++k) durations.Add(platform::FormatNumber((k + 5) / 10.0, u"#0.0"));
  }
  Combo1[3].Clear();
  for (int k = 0; k <= 20; ++k) Combo1[3].Add(QString::number(k * 100));
  Combo1[4].Clear();
  // The last index, 250 for 25.0, still fits the byte the reset time is stored in.
  for (int k = 0; k <= 250; ++k) Combo1[4].Add(platform::FormatNumber(k / 10.0, u"0.0"));
}

void TwoToneDialog::Init2ToneGrids() {
  // With the designed width this is (6600 - 500 - 300) / 3, about 1933.3, rounded to 1933 twips.
  const int encodeColumn = static_cast<int>(
      platform::RoundHalfEven((kEncodeGridTwips - kNumberColumnTwips - 300) / 3.0));
  EncodeGrid.widthsTwips = {kNumberColumnTwips, encodeColumn, encodeColumn, encodeColumn};
  // 5200 is the sum of the four widths before it, so it must follow any change to them; the last
  // column gets 2050 twips.
  DecodeGrid.widthsTwips = {kNumberColumnTwips, 1250, 1250, 2200, kDecodeGridTwips - 5200 - 350};
  EncodeGrid.headerTwips = DecodeGrid.headerTwips = kHeaderTwips;
  for (int r = 1; r <= kEncodeRows; ++r) EncodeGrid.cells[r][0] = QString::number(r);
  for (int r = 1; r <= kDecodeRows; ++r) DecodeGrid.cells[r][0] = QString::number(r);
}

void TwoToneDialog::ShowEncodeRow(int row) {
  const model::Tone2Entry& e = tone2_.Inf[static_cast<size_t>(row - 1)];
  std::vector<QString>& cells = EncodeGrid.cells[row];
  // An empty first cell is how EncodeEnterCell recognises a free entry, so the tones still held in
  // the copy must not show here.
  if (e.Valid < 1) {
    cells[1] = cells[2] = cells[3] = QString();
    return;
  }
  cells[1] = ToneText(e.FirstTone);
  // A missing second tone has to be blank: shown as "0.0" it would be loaded into the editor and
  // stored as 288.
  cells[2] = e.SecondTone >= 1 ? ToneText(e.SecondTone) : QString();
  cells[3] = platform::FixedText(e.ToneShow);
}

void TwoToneDialog::ShowDecodeRow(int row) {
  const model::Tone2DecodeData& e = decodes_[static_cast<size_t>(row - 1)];
  std::vector<QString>& cells = DecodeGrid.cells[row];
  if (e.Valid < 1) {
    cells[1] = cells[2] = cells[3] = cells[4] = QString();
    return;
  }
  cells[1] = ToneText(e.FirstTone);
  cells[2] = e.SecondTone >= 1 ? ToneText(e.SecondTone) : QString();
  cells[3] = model::ComboItemSafe(Combo2[1], e.Decode_ACK);
  cells[4] = platform::FixedText(e.ToneShow);
}

void TwoToneDialog::Show2ToneGrids() {
  for (int r = 1; r <= kEncodeRows; ++r) ShowEncodeRow(r);
  // A stored 12 selects entry 7, "1.2". The last argument is the fallback entry handed to
  // ComboItemOrDefault.
  SelectStored(Combo1[0], tone2_.Tone1 - 5, 0);
  SelectStored(Combo1[1], tone2_.Tone2 - 5, 0);
  SelectStored(Combo1[2], tone2_.LongTone - 5, 5);
  SelectStored(Combo1[3], tone2_.Interval, 10);
  SelectStored(Combo1[4], tone2_.ResetTime, 0);
  if (tone2_.Beep > 1) tone2_.Beep = 0;
  Check1 = tone2_.Beep == 1;
  SelectStored(Combo2[0], tone2_.Decode_ACK, 0);
  Boxes[kText2_0].text = ToneText(tone2_.Decode_FirstTone);
  Boxes[kText2_1].text = ToneText(tone2_.Decode_SecondTone);
  for (int r = 1; r <= kDecodeRows; ++r) ShowDecodeRow(r);
}

void TwoToneDialog::Read2ToneSettings() {
  // A list without a selection holds -1 and is read as its first entry, which for a duration means
  // 5, not a wrapped byte.
  tone2_.Interval = static_cast<uint8_t>(std::max(Combo1[3].selected, 0));
  tone2_.LongTone = static_cast<uint8_t>(std::max(Combo1[2].selected, 0) + 5);
  tone2_.Tone1 = static_cast<uint8_t>(std::max(Combo1[0].selected, 0) + 5);
  tone2_.Tone2 = static_cast<uint8_t>(std::max(Combo1[1].selected, 0) + 5);
  tone2_.ResetTime = static_cast<uint8_t>(std::max(Combo1[4].selected, 0));
  tone2_.Beep = Check1 ? 1 : 0;
  tone2_.Decode_ACK = static_cast<uint8_t>(std::max(Combo2[0].selected, 0));
  // The corrected text goes back into the box first, so the box and the record agree.
  Boxes[kText2_0].text = Clamp2ToneDecodeTone(Boxes[kText2_0].text);
  Boxes[kText2_1].text = Clamp2ToneDecodeTone(Boxes[kText2_1].text);
  tone2_.Decode_FirstTone = platform::NumberOr(Boxes[kText2_0].text, 0.0);
  tone2_.Decode_SecondTone = platform::NumberOr(Boxes[kText2_1].text, 0.0);
}

QString TwoToneDialog::Clamp2ToneDecodeTone(const QString& text) {
  const std::optional<double> value = platform::ParseNumber(text);
  if (!value) return QStringLiteral("2000");
  return PlainToneText(std::clamp(*value, kLowestDecodeSetting, kHighestTone));
}

void TwoToneDialog::Commit2ToneEncodeCell(int row, int col) {
  // Row or column 0 means that no cell has been entered since Load, so the editors hold nothing to
  // store.
  if (CurTone2Row < 1 || CurTone2Col < 1) return;
  if (row < 1 || row > kEncodeRows || col < 1 || col > 3) return;
  model::Tone2Entry& e = tone2_.Inf[static_cast<size_t>(row - 1)];
  if (col == 3) {
    StoreName(e.ToneShow, Boxes[kText3].text);
  } else {
    bool isNumber = false;
    const double value = GridTone(Boxes[kText1].text, &isNumber);
    if (col == 1 && value != 0) {
      e.Valid = 1;
      e.FirstTone = value;
    } else if (col == 1) {
      // The entry is freed; its tones stay and show again once it is in use.
      e.Valid = 0;
      platform::SetFixedText(e.ToneShow, QString());
    } else {
      // Text that is no number stores 0, which the row shows as no second tone.
      e.SecondTone = value;
    }
  }
  ShowEncodeRow(row);
}

void TwoToneDialog::Commit2ToneDecodeRow() {
  if (CurDecodeRow < 1 || CurDecodeRow > kDecodeRows || CurDecodeCol < 1 || CurDecodeCol > 4)
    return;
  // Only a visible editor holds an edit. Each case below hides its editor, so a repeated call
  // cannot store the same text again.
  const bool shown = CurDecodeCol == 1   ? Boxes[kText2_2].visible
                     : CurDecodeCol == 2 ? Boxes[kText2_3].visible
                     : CurDecodeCol == 3 ? Combo2EditorVisible
                                         : Boxes[kText4].visible;
  if (!shown) return;
  model::Tone2DecodeData& e = decodes_[static_cast<size_t>(CurDecodeRow - 1)];
  switch (CurDecodeCol) {
    case 1: {
      Boxes[kText2_2].visible = false;
      bool isNumber = false;
      const double value = GridTone(Boxes[kText2_2].text, &isNumber);
      if (isNumber) {
        e.Valid = 1;
        e.FirstTone = value;
      } else {
        // Tone B, response and name stay and show again once it is in use.
        e.Valid = 0;
      }
      break;
    }
    case 2: {
      Boxes[kText2_3].visible = false;
      // A typed 0.5 stores 0, while 1 is raised to 288 and 5000 lowered to 3106.
      const double typed = platform::NumberOr(Boxes[kText2_3].text, 0.0);
      // Below 1 Hz is no tone B at all.
      e.SecondTone = typed >= 1 ? std::clamp(typed, kLowestTone, kHighestTone) : 0.0;
      break;
    }
    case 3:
      Combo2EditorVisible = false;
      // Without a selection the entry keeps its stored response.
      if (Combo2[1].selected >= 0) e.Decode_ACK = static_cast<uint8_t>(Combo2[1].selected);
      break;
    case 4:
      Boxes[kText4].visible = false;
      StoreName(e.ToneShow, Boxes[kText4].text);
      break;
  }
  ShowDecodeRow(CurDecodeRow);
}

void TwoToneDialog::TextChanged(Box box, const QString& text) {
  ToneBox& target = Boxes[box];
  // Filtering comes before cutting, so rejected characters in a pasted text do not use up the
  // length.
  target.text = editors::FilterText(target.keys, text).left(target.maxLength);
}

void TwoToneDialog::BoxLeft(Box box) {
  // The grid editors are left out because their tones are brought into range when they are
  // committed.
  if (box != kText2_0 && box != kText2_1) return;
  // Here an empty box counts as 0 and becomes 288, whereas Clamp2ToneDecodeTone turns text that is
  // no number into 2000.
  const double value = platform::NumberOr(Boxes[box].text, 0.0);
  Boxes[box].text = PlainToneText(std::clamp(value, kLowestTone, kHighestTone));
}

void TwoToneDialog::ComboChosen(int list, int index) {
  model::ComboBoxState& combo = Combo1.at(static_cast<size_t>(list));
  if (index >= 0 && index < static_cast<int>(combo.entries.size())) combo.selected = index;
}

void TwoToneDialog::Combo2Chosen(int list, int index) {
  model::ComboBoxState& combo = Combo2.at(static_cast<size_t>(list));
  // For list 1 this changes only the editor; the entry takes the choice in Commit2ToneDecodeRow.
  if (index >= 0 && index < static_cast<int>(combo.entries.size())) combo.selected = index;
}

void TwoToneDialog::SetCheck(bool on) { Check1 = on; }

void TwoToneDialog::EncodeEnterCell(int row, int col) {
  if (!loaded_ || row < 1 || row > kEncodeRows || col < 1 || col > 3) return;
  EncodeGrid.row = row;
  EncodeGrid.col = col;
  if ((col == 2 || col == 3) && EncodeGrid.Cell(row, 1).isEmpty()) {
    // A free entry takes its first tone first, unless that tone is about to be stored.
    const bool firstToneTyped =
        CurTone2Row == row && CurTone2Col == 1 && platform::IsNumeric(Boxes[kText1].text);
    if (!firstToneTyped) {
      // The call goes one level deep at most, since column 1 skips this test.
      EncodeEnterCell(row, 1);
      return;
    }
  }
  // The old cell is stored while the current row, column and editor text still belong to it.
  // Columns 1 and 2 share one editor, so loading the new cell first would lose the edit.
  Commit2ToneEncodeCell(CurTone2Row, CurTone2Col);
  CurTone2Row = static_cast<int16_t>(row);
  CurTone2Col = static_cast<int16_t>(col);
  Boxes[kText1].visible = Boxes[kText3].visible = false;
  ToneBox& editor = Boxes[col == 3 ? kText3 : kText1];
  // Read after the commit, so re-entering the same cell loads the corrected text: a typed 5000
  // comes back as 3106.0.
  editor.text = EncodeGrid.Cell(row, col);
  editor.visible = true;
}

void TwoToneDialog::EncodeGridClick() {
  if (loaded_) EncodeEnterCell(EncodeGrid.row, EncodeGrid.col);
}

void TwoToneDialog::EncodeEditorEnter(Box box) {
  if (CurTone2Row < 1 || CurTone2Col < 1) return;
  if (box == kText3) {
    // The name is not stored here, because EncodeEnterCell commits the cell being left.
    EncodeEnterCell(NextRow(CurTone2Row, kEncodeRows), 1);
    return;
  }
  if (box != kText1) return;
  if (CurTone2Col == 1 && Boxes[kText1].text.isEmpty()) {
    EncodeEnterCell(NextRow(CurTone2Row, kEncodeRows), 1);
    return;
  }
  // Storing first lets EncodeEnterCell see whether the entry is still in use. Text that is no
  // number frees it, and the move to column 2 then ends on column 1 again.
  if (CurTone2Col == 1) Commit2ToneEncodeCell(CurTone2Row, CurTone2Col);
  EncodeEnterCell(CurTone2Row, std::min(CurTone2Col + 1, 3));
}

void TwoToneDialog::DecodeOpenEditor(int row, int col) {
  if (row < 1 || row > kDecodeRows || col < 0 || col > 4) return;
  // An editor still open is stored first, so that no edit is lost.
  Commit2ToneDecodeRow();
  CurDecodeRow = static_cast<int16_t>(row);
  // This test needs the row as the commit above redrew it, since that commit may just have filled
  // or freed this entry. Column 0 passes through: it stores the open editor and opens none.
  if (col >= 2 && DecodeGrid.Cell(row, 1).isEmpty()) col = 1;
  DecodeGrid.row = row;
  DecodeGrid.col = col;
  CurDecodeCol = static_cast<int16_t>(col);
  const QString cell = DecodeGrid.Cell(row, col);
  switch (col) {
    case 1:
    case 2:
    case 4: {
      ToneBox& editor = Boxes[col == 1 ? kText2_2 : col == 2 ? kText2_3 : kText4];
      editor.text = cell;
      editor.visible = true;
      break;
    }
    case 3:
      // The cell holds the response's text and not its index, so the selection is found by text.
      Combo2[1].selected = IndexOfText(Combo2[1], model::FindComboText(Combo2[1], cell, {}, {}));
      Combo2EditorVisible = true;
      break;
    default:
      break;
  }
}

void TwoToneDialog::DecodeEditorEnter() {
  Commit2ToneDecodeRow();
  decodeGridFocus_ = true;
}

bool TwoToneDialog::TakeDecodeGridFocus() {
  // Reading the request clears it, so one Enter moves the focus once.
  const bool focus = decodeGridFocus_;
  decodeGridFocus_ = false;
  return focus;
}

void TwoToneDialog::Ok() {
  Read2ToneSettings();
  // Both commits must precede the copying below, or a value still standing in an open editor would
  // be lost.
  Commit2ToneEncodeCell(CurTone2Row, CurTone2Col);
  Commit2ToneDecodeRow();
  model::DataSet& w = model::Working();
  w.Header.Tone2 = tone2_;
  // Here decodes_ sets the count, so Tone2Decode needs room for all 16 entries.
  std::copy(decodes_.begin(), decodes_.end(), w.Tone2Decode.begin());
  // This runs last so that the references are checked against the entries just stored.
  model::UpdateChannelSignalRefs();
}

}  // namespace signalling
