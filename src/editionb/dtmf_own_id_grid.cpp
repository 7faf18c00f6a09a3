/*
 * Keeps the state of the own-ID grid and its three cell editors apart from the windows that draw
 * them. Load() copies the list into OwnIdWork and fills the cells from it; a double click opens an
 * editor, and closing it or choosing a response changes OwnIdWork and redraws the row. Store()
 * writes the whole copy back. Combo2 needs its entries before Load(), since the rows take their
 * response texts from it.
 */
#include "editionb/dtmf_own_id_grid.h"

#include "editionb/own_id_code.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/text_trim.h"
#include "platform/codec.h"

namespace editionb {

namespace {

constexpr int kCodeLength = 3;
constexpr int kNameBytes = 16;
constexpr int kHeaderTwips = 500;
constexpr int kFixedColumnsTwips = 500 + 500 + 2500;
// Room for the grid's vertical scroll bar.
constexpr int kScrollBarTwips = 350;

bool InUse(const model::DTMFOwnIdEntry& entry) { return entry.Valid >= 1; }

}  // namespace

QString FormatDTMFOwnIdCode(const QString& text) {
  const QByteArray bytes = platform::ToAnsi(model::RTrimAtNull(text));
  return QString::fromLatin1(FormatDtmfOwnIdCode(bytes).code);
}

DtmfOwnIdGrid::DtmfOwnIdGrid() : cells_(kRows) {
  Text1[0].maxLength = kCodeLength;
  Text1[0].keys = editors::KeyClass::Digits;
  Text1[1].maxLength = kNameBytes;
  Text1[1].keys = editors::KeyClass::Free;
}

void DtmfOwnIdGrid::InitDTMFOwnIdGrid(int gridWidthTwips) {
  FrameCaption = model::LangText(30700);
  HeaderTwips = kHeaderTwips;
  // The name column takes what is left: at the design width, 6855 - 3500 - 350 = 3005 twips.
  WidthsTwips = {500, 500, 2500, gridWidthTwips - kFixedColumnsTwips - kScrollBarTwips};
  for (int r = 1; r < kRows; ++r) cells_[static_cast<size_t>(r)][0] = QString::number(r);
  const QString titles[kCols] = {model::LangText(30710), model::LangText(30711),
                                 model::LangText(30712), model::LangText(30713)};
  for (int c = 0; c < kCols; ++c) cells_[0][static_cast<size_t>(c)] = titles[c];
}

void DtmfOwnIdGrid::Load() {
  OwnIdWork = model::Working().DTMFOwnIds;
  for (int i = 0; i < model::kOwnIdCount; ++i) ShowDTMFOwnIdRow(i);
}

void DtmfOwnIdGrid::Store() const { model::Working().DTMFOwnIds = OwnIdWork; }

void DtmfOwnIdGrid::ShowDTMFOwnIdRow(int index) {
  if (index < 0 || index >= model::kOwnIdCount) return;
  model::DTMFOwnIdEntry& entry = OwnIdWork[static_cast<size_t>(index)];
  auto& row = cells_[static_cast<size_t>(index) + 1];
  // Only the cells are blanked; the entry keeps its data. DoubleClick takes an empty code cell as
  // the sign of a row not in use.
  if (!InUse(entry)) {
    row[1].clear();
    row[2].clear();
    row[3].clear();
    return;
  }
  row[1] = platform::FixedText(entry.Code);
  // A response outside the list shows its first item, which OK then stores.
  const auto responses = static_cast<int>(Combo2.entries.size());
  // With three responses, a stored 5 becomes 0. While the list is still empty the stored value is
  // left alone, as there is nothing to check it against.
  if (responses > 0 && (entry.UncodeAck < 0 || entry.UncodeAck >= responses)) entry.UncodeAck = 0;
  row[2] = model::ComboItemSafe(Combo2, entry.UncodeAck);
  row[3] = model::RTrimAtNull(platform::FromAnsi(entry.Name, sizeof entry.Name));
}

// At most one editor is open, because DoubleClick closes the old one before it shows the next.
DtmfOwnIdGrid::Editor DtmfOwnIdGrid::Shown() const {
  if (Text1[0].visible) return kCodeEditor;
  if (Combo2Visible) return kResponseEditor;
  if (Text1[1].visible) return kNameEditor;
  return kNoEditor;
}

void DtmfOwnIdGrid::DoubleClick(int row, int col) {
  // Row 0 and column 0 hold titles and row numbers, which have no editor.
  if (row <= 0 || row >= kRows || col <= 0 || col >= kCols) return;
  // The click that led here took the focus from an open editor first.
  CloseDTMFOwnIdEditors();
  Row = row;
  // A row not in use opens its code, whichever cell was clicked.
  Col = col > 1 && Cell(row, 1).isEmpty() ? 1 : col;
  OwnIdEditRow = static_cast<int16_t>(row - 1);
  editorCol_ = Col;
  OwnIdEditorOpening = true;
  const QString text = Cell(row, Col);
  switch (Col) {
    case 1:
      Text1[0].text = text;
      Text1[0].visible = true;
      break;
    case 2: {
      // Selecting the cell's text raises the list's click, which stores
      // nothing while the editor opens.
      const QString found = model::FindComboText(Combo2, text, {}, {});
      ResponseChosen(model::FindComboIndex(Combo2, found, -1));
      Combo2Visible = true;
      break;
    }
    default:
      Text1[1].text = text;
      Text1[1].visible = true;
      break;
  }
  OwnIdEditorOpening = false;
}

void DtmfOwnIdGrid::EditorTextChanged(Editor editor, const QString& text) {
  // Filtering comes before the cut, so dropped characters do not use up the length: "1a234"
  // becomes "1234" and then "123", where cutting first would leave "12". The name is measured in
  // bytes because its field is a fixed number of bytes.
  if (editor == kCodeEditor)
    Text1[0].text = editors::FilterText(Text1[0].keys, text).left(Text1[0].maxLength);
  else if (editor == kNameEditor)
    Text1[1].text = editors::ByteLengthCut(text, Text1[1].maxLength);
}

void DtmfOwnIdGrid::ResponseChosen(int index) {
  if (index < 0 || index >= static_cast<int>(Combo2.entries.size())) return;
  Combo2.selected = index;
  // While the editor opens, only the selection is set; storing here would turn a mere double click
  // into an edit.
  if (OwnIdEditorOpening) return;
  OwnIdWork[static_cast<size_t>(OwnIdEditRow)].UncodeAck = static_cast<int16_t>(Combo2.selected);
  ShowDTMFOwnIdRow(OwnIdEditRow);
}

void DtmfOwnIdGrid::CloseDTMFOwnIdEditors() {
  // OwnIdEditRow must still be the row the editor was opened on, which is why DoubleClick calls
  // this before moving it. With no editor open nothing is written, so an extra call does no harm.
  model::DTMFOwnIdEntry& entry = OwnIdWork[static_cast<size_t>(OwnIdEditRow)];
  if (Text1[0].visible) {
    Text1[0].visible = false;
    // "7" is stored as "007"; an empty box gives an empty code and frees the entry.
    const QString code = FormatDTMFOwnIdCode(Text1[0].text);
    if (code.isEmpty()) {
      // The entry goes out of use; its code, response and name are kept.
      entry.Valid = 0;
    } else {
      entry.Valid = 1;
      platform::SetFixedText(entry.Code, code);
    }
    ShowDTMFOwnIdRow(OwnIdEditRow);
  }
  // The list stored its choice when it was made.
  Combo2Visible = false;
  if (Text1[1].visible) {
    Text1[1].visible = false;
    platform::SetFixedText(entry.Name, model::RTrimAtNull(Text1[1].text));
    ShowDTMFOwnIdRow(OwnIdEditRow);
  }
}

}  // namespace editionb
