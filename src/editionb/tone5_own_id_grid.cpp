/*
 * Edits a working copy of the own-ID list through one editor at a time. A double-click picks the
 * current entry and opens the editor; a list choice goes into that entry at once, while a text
 * waits in its box until the editors close. After each such change the row is drawn again from the
 * working copy, and drawing also corrects values that their lists do not hold. The lists must
 * therefore be filled before the entries are loaded.
 */
#include "editionb/tone5_own_id_grid.h"

#include "editionb/own_id_code.h"
#include "editors/key_filter.h"
#include "lists/kinds/csv_fields.h"
#include "model/lang_text.h"
#include "model/text_trim.h"
#include "model/tone_standards.h"
#include "platform/codec.h"
#include "signalling/tone5_dialog.h"

namespace editionb {

namespace {

constexpr int kTitleIds = 30820;  // + column
// Columns 0 to 4; there must be one width for each column but the last.
constexpr int kFixedWidths[] = {500, 1000, 1500, 2500, 1500};
constexpr int kLastColumnMargin = 350;
// In the unit of the tone length list's texts; given to an entry when it comes into use.
constexpr int16_t kDefaultToneLength = 70;

template <size_t N>
QString FieldText(const char (&field)[N]) {
  return model::RTrimAtNull(platform::FromAnsi(field, static_cast<qsizetype>(N)));
}

}  // namespace

// An item's position is the number stored in ToneSet, so the order of the names gives stored
// entries their meaning.
Tone5OwnIdGrid::Tone5OwnIdGrid() {
  for (std::string_view name : model::kFiveToneStandardNames)
    List(kStandardCol).Add(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

void Tone5OwnIdGrid::SetUp(int gridTwips) {
  CurrentEntry = -1;
  shown_ = kNoEditor;
  headerTwips = 500;
  int used = 0;
  for (int c = 0; c < kCols - 1; ++c) {
    widthsTwips[static_cast<size_t>(c)] = kFixedWidths[c];
    used += kFixedWidths[c];
  }
  // With a grid of 11055 twips this gives 11055 - 7000 - 350 = 3705.
  widthsTwips[kCols - 1] = gridTwips - used - kLastColumnMargin;
  for (int c = 0; c < kCols; ++c) Cell(0, c) = model::LangText(kTitleIds + c);
  for (int r = 1; r < kRows; ++r) Cell(r, 0) = QString::number(r);
}

void Tone5OwnIdGrid::Load(const Entries& list) {
  Work = list;
  for (int i = 0; i < model::kOwnIdCount; ++i) Show5ToneOwnIdRow(i);
}

// The editors close first because a text still in its box reaches the working list only then.
void Tone5OwnIdGrid::Store(Entries& list) {
  Close5ToneOwnIdEditors();
  list = Work;
}

// A free entry returns before the corrections, so its stored values stay as they are. In a used
// entry a response of 5 with a list of three items becomes 0.
void Tone5OwnIdGrid::Show5ToneOwnIdRow(int entry) {
  model::Tone5OwnIdEntry& e = Work.at(static_cast<size_t>(entry));
  const int row = entry + 1;
  if (e.Valid < 1) {
    for (int c = 1; c < kCols; ++c) Cell(row, c).clear();
    return;
  }
  // A value outside its list shows the list's first item, which becomes the
  // working value: OK stores what the row shows. The user-defined standard
  // has no item but shows its own name, as the 5-tone dialog's other standard
  // cells do, and is kept.
  const auto fit = [](const model::ComboBoxState& list, int16_t& value) {
    if (!list.entries.empty() && (value < 0 || value >= static_cast<int>(list.entries.size())))
      value = 0;
    return model::ComboItemSafe(list, value);
  };
  Cell(row, kCodeCol) = FieldText(e.Code);
  Cell(row, kStandardCol) = e.ToneSet == model::kUserFiveToneStandard
                                ? model::FiveToneStandardName(e.ToneSet)
                                : fit(List(kStandardCol), e.ToneSet);
  Cell(row, kResponseCol) = fit(List(kResponseCol), e.UncodeAck);
  const model::ComboBoxState& lengths = List(kToneLengthCol);
  Cell(row, kToneLengthCol) = model::FindComboText(lengths, QString::number(e.ToneLong), {}, {});
  // Tone lengths are matched by their text, not by position. With an empty list there is nothing
  // to match, and the stored length must not be overwritten.
  if (!lengths.entries.empty())
    e.ToneLong = static_cast<int16_t>(Cell(row, kToneLengthCol).toInt());
  Cell(row, kNameCol) = FieldText(e.Name);
}

// Closing comes before the new entry is set, or the old box's text would go into the wrong entry.
// A click on the titles or row numbers still closes the editor but opens none. On free row 5, a
// click in column 4 makes entry 4 current and opens column 1.
void Tone5OwnIdGrid::DblClick(int row, int col) {
  Close5ToneOwnIdEditors();
  if (row <= 0 || row >= kRows || col <= 0 || col >= kCols) return;
  // A free entry always opens with its code box.
  if (col > kCodeCol && Cell(row, kCodeCol).isEmpty()) col = kCodeCol;
  CurrentEntry = row - 1;
  // While this is on, Combo8Click shows the tone table but stores nothing, so merely opening a
  // list leaves the entry unchanged.
  SettingUp = true;
  const QString& cell = Cell(row, col);
  if (col == kCodeCol || col == kNameCol) {
    BoxText(col) = cell;
  } else {
    signalling::SelectText(List(col), cell);
    // Selecting runs the list's rule: the standard shows its tone table.
    Combo8Click(col);
  }
  shown_ = col;
  SettingUp = false;
}

void Tone5OwnIdGrid::Combo8Chosen(int col, int index) {
  model::ComboBoxState& list = List(col);
  if (index < 0 || index >= static_cast<int>(list.entries.size())) return;
  list.selected = index;
  Combo8Click(col);
}

void Tone5OwnIdGrid::Combo8Click(int col) {
  const model::ComboBoxState& list = List(col);
  // An empty std::function throws when called, hence the test of the callback.
  if (col == kStandardCol && CurrentEntry >= 0 && showToneTable) showToneTable(list.Text());
  if (SettingUp || CurrentEntry < 0 || list.selected < 0) return;
  model::Tone5OwnIdEntry& e = Current();
  switch (col) {
    case kStandardCol:
      e.ToneSet = static_cast<int16_t>(list.selected);
      // A new standard brings its own tone length and replaces the one chosen before; redrawing
      // the row then fits it to the length list.
      e.ToneLong = static_cast<int16_t>(model::ToneLengthOfStandard(list.Text()));
      break;
    case kResponseCol:
      e.UncodeAck = static_cast<int16_t>(list.selected);
      break;
    default:
      e.ToneLong = static_cast<int16_t>(list.Text().toInt());
      break;
  }
  Show5ToneOwnIdRow(CurrentEntry);
}

// The open column is cleared at the start, so a second call stores nothing, although the current
// entry stays set. Lists need no storing here.
void Tone5OwnIdGrid::Close5ToneOwnIdEditors() {
  const int shown = shown_;
  shown_ = kNoEditor;
  if (CurrentEntry < 0) return;
  model::Tone5OwnIdEntry& e = Current();
  if (shown == kCodeCol) {
    const QByteArray code = Format5ToneOwnIdCode(platform::ToAnsi(BoxText(kCodeCol))).code;
    if (code.isEmpty()) {
      // The other fields stay and come back with the next code.
      e.Valid = 0;
    } else {
      // An entry coming into use starts with the first standard and the default length; its
      // response and name are kept from before.
      if (e.Valid <= 0) {
        e.ToneSet = 0;
        e.ToneLong = kDefaultToneLength;
      }
      e.Valid = 1;
      lists::StoreCellText(e.Code, code, true);
    }
    Show5ToneOwnIdRow(CurrentEntry);
  } else if (shown == kNameCol) {
    // Stored whether or not the entry is in use.
    platform::SetFixedText(e.Name, model::RTrimAtNull(BoxText(kNameCol)));
    Show5ToneOwnIdRow(CurrentEntry);
  }
}

// Filtering goes before the cut so that dropped characters use up no places: "12-34-567" gives
// 1234567, while cutting first would leave 12345.
void Tone5OwnIdGrid::TextChanged(int col, const QString& text) {
  if (col == kCodeCol)
    BoxText(col) = editors::FilterText(editors::KeyClass::Digits, text).left(kCodeLength);
  else if (col == kNameCol)
    BoxText(col) = editors::ByteLengthCut(text, kNameBytes);
}

}  // namespace editionb
