#pragma once

// The rules of the 5-tone dialog, without a widget. The dialog edits a
// working copy of the 5-tone record: the own ID with its standard, decode
// response and decode tone length, the timings and the side tone, the 16
// decode codes (one at a time, chosen in a selector), the PTT-ID begin and
// end codes and the 100 encode codes in a grid. The information box shows the
// tone table of the standard chosen last. OK checks the own ID and the kill,
// stun and wake-up codes, copies the whole record back and repairs the
// references to 5-tone codes; Cancel drops the copy. Corrections made while
// showing the record live in the copy and reach the record only through OK.
//
// Controls keep the form's names and numbers: the lists Combo1(1) to
// Combo1(12) of the settings, the decode selector Combo6 and the decode
// function and response lists Combo7(0) and Combo7(1), the text boxes by the
// BoxId below. Events reach the rules only from the user; where code
// selects an entry whose list has a rule, the code runs the rule itself.
//
// Edition B reaches the form's procedures through Tone5DialogSeams and may
// keep state of its own with the dialog (Extension).

#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "editors/key_filter.h"
#include "model/combo_list.h"
#include "model/settings_records.h"

namespace signalling {

class Frm5Tone;

// State an edition keeps with a 5-tone dialog for the dialog's life.
struct Tone5DialogExtension {
  virtual ~Tone5DialogExtension() = default;
};

// The procedures of the 5-tone dialog that edition B builds its own way.
struct Tone5DialogSeams {
  // Dialog state, captions, list texts and the grid's header texts.
  void (*Init5ToneForm)(Frm5Tone& dialog);
  // The value lists.
  void (*Fill5ToneLists)(Frm5Tone& dialog);
  // The encode grid's column widths in twips, columns 0 to 5 (0 hidden).
  std::array<int, 6> encodeColumnTwips;
  // The working copy into the controls (corrected in the copy).
  void (*Show5ToneData)(Frm5Tone& dialog);
  // The controls into the working copy.
  void (*Read5ToneControls)(Frm5Tone& dialog);
  // The own ID the kill, stun and wake-up codes must differ from.
  QString (*OwnIdForCheck)(const Frm5Tone& dialog);
  // Whether OK refuses an own ID of fewer than 3 characters.
  bool okChecksOwnIdLength;
  // A step of OK before the record is copied back; false keeps the dialog
  // open (it has shown its message). nullptr: none.
  bool (*BeforeOkCopy)(Frm5Tone& dialog);
  // Whether the own-ID, code-editor and PTT-ID code boxes show no context menu.
  bool codeBoxesWithoutContextMenu;
  // Shows the special-call dialog for a mode (nothing in edition A).
  void (*ShowSpecialCall)(Frm5Tone& dialog, int mode);
};

Tone5DialogSeams& Tone5Seams();
Tone5DialogSeams EditionATone5Seams();

void Init5ToneFormEditionA(Frm5Tone& dialog);
void Fill5ToneListsEditionA(Frm5Tone& dialog);
void Show5ToneDataEditionA(Frm5Tone& dialog);
void Read5ToneControlsEditionA(Frm5Tone& dialog);

// The steps edition A's show and read are made of, for an edition that
// shows or reads only some of them.
QString OwnIdForCheckEditionA(const Frm5Tone& dialog);     // UncodeTones2
void ShowSpecialCallEditionA(Frm5Tone& dialog, int mode);  // nothing

void ShowOwnIdBox(Frm5Tone& dialog);         // the own ID
void ShowOwnIdLists(Frm5Tone& dialog);       // its standard, response, tone length
void ShowTone5Timings(Frm5Tone& dialog);     // Combo1(4) to Combo1(12) and the side tone
void ShowFirstDecodeCode(Frm5Tone& dialog);  // the selector on decode code 1
void ReadOwnIdSettings(Frm5Tone& dialog);    // own ID, standard, response, tone length
void ReadTone5Timings(Frm5Tone& dialog);     // Combo1(4) to Combo1(12) and the side tone
void ShowEncodeRows(Frm5Tone& dialog);       // the 100 encode rows, tidied in the copy
void ShowPttIdCodes(Frm5Tone& dialog);       // the PTT-ID begin and end codes
void ReadPttIdCodes(Frm5Tone& dialog);       // the PTT-ID boxes and lists
void ReadEncodeRows(Frm5Tone& dialog);       // the 100 encode rows from their cells

// A text box: its text, class and length, and whether it is enabled and
// kept from showing a context menu. The length limits what the user types;
// a stored text the dialog shows whole may be longer.
struct Tone5Box {
  QString text;
  int maxLength = 0;
  editors::KeyClass keys = editors::KeyClass::Hex;
  bool enabled = true;
  bool noContextMenu = false;
};

// A list: its entries and selection, whether it is enabled, and the text it
// shows while no entry is chosen (a stored value the list does not offer).
struct Tone5List : model::ComboBoxState {
  bool enabled = true;
  QString noChoiceText;
  QString Shown() const { return selected >= 0 ? Text() : noChoiceText; }
};

// The encode grid: the cells of its 101 rows (row 0 the header) and 6
// columns (0 the entry number, 1 hidden), its layout and its current cell.
struct Tone5Grid {
  static constexpr int kRows = 101;
  static constexpr int kCols = 6;
  std::array<std::array<QString, kCols>, kRows> cells{};
  std::array<int, kCols> widthsTwips{};  // 0 hidden
  int headerTwips = 0;
  bool centred = false;
  uint32_t headerRgb = 0;  // text colours, 0xRRGGBB
  uint32_t numberRgb = 0;
  int row = 0;
  int col = 0;

  QString& Cell(int r, int c) {
    return cells.at(static_cast<size_t>(r)).at(static_cast<size_t>(c));
  }
  const QString& Cell(int r, int c) const {
    return cells.at(static_cast<size_t>(r)).at(static_cast<size_t>(c));
  }
};

class Frm5Tone {
 public:
  Frm5Tone();
  ~Frm5Tone();
  Frm5Tone(const Frm5Tone&) = delete;
  Frm5Tone& operator=(const Frm5Tone&) = delete;

  // The text boxes.
  enum BoxId {
    kOwnIdBox,        // Text2: the own ID
    kCodeEditor,      // Text3: the encode grid's code editor
    kPttIdBeginBox,   // Text4(0)
    kPttIdEndBox,     // Text4(1)
    kDecodeTonesBox,  // Text5
    kNameEditor,      // Text6: the encode grid's name editor
    kDecodeNameBox,   // Text7
    kBoxCount,
  };

  // The settings lists, by their index in the form.
  static constexpr int kOwnIdStandardList = 1;
  static constexpr int kOwnIdResponseList = 2;
  static constexpr int kDecodeToneLengthList = 3;
  static constexpr int kPreCarrierList = 4;
  static constexpr int kResetTimeList = 5;
  static constexpr int kDelayAfterList = 6;
  static constexpr int kPttIdPauseList = 7;
  static constexpr int kFirstDigitDelayList = 8;
  static constexpr int kPauseTimeList = 9;
  static constexpr int kPauseCodeList = 10;
  static constexpr int kDecodeTimeList = 11;
  static constexpr int kDelayAfterPauseList = 12;
  static constexpr int kSettingsListSlots = 13;

  // The decode codes' functions that the clash check looks at.
  static constexpr int kKillFunction = 3;
  static constexpr int kStunFunction = 4;
  static constexpr int kWakeUpFunction = 5;

  // Opening: the form's load steps, through the seams.
  void Load();

  // The working copy of the 5-tone record.
  model::Tone5Data WorkCopy{};

  // Controls.
  std::array<Tone5Box, kBoxCount> Boxes;
  std::array<Tone5List, kSettingsListSlots> Combo1;  // slots 1 to 12
  Tone5List Combo2;                                  // the grid's standard editor
  Tone5List Combo3;                                  // the grid's tone-period editor
  std::array<Tone5List, 2> Combo4;                   // PTT-ID standards
  std::array<Tone5List, 2> Combo5;                   // PTT-ID tone periods
  Tone5List Combo6;                                  // the decode-code selector
  std::array<Tone5List, 2> Combo7;                   // decode function, response
  bool Check1 = false;                               // side tone
  Tone5Grid MSHFlexGrid1;
  // The information box's text.
  QString Text1;
  // Captions by the object name of their control, the window's title and the
  // decode-code frame's caption.
  std::map<QString, QString> Captions;
  QString Title;
  QString Frame3Caption;
  // Edition B's state for the dialog's life.
  std::unique_ptr<Tone5DialogExtension> Extension;

  // Dialog state.
  int16_t CurTone5Row = 0;
  int16_t CurTone5Col = 0;
  int16_t CurInfoCodeID = 0;
  bool FormLoaded = false;

  // Whether OK stored the record (the dialog is done).
  bool Closed() const { return closed_; }
  // A box the rules moved the focus to (the dialog gives it the focus), -1 none.
  int TakeFocusRequest();

  // Events. A text change is the box's whole new text, however it came in:
  // it is kept to the box's class and length.
  void TextChanged(int box, const QString& text);
  void LostFocus(int box);
  // The user chose entry `index` of a list.
  void Combo1Chosen(int list, int index);
  void Combo6Chosen(int index);
  void Combo7Chosen(int list, int index);
  void SetCheck(bool on);
  // OK: true when the record was stored.
  bool Ok();

  // The form's rules, by the list they belong to.
  void Combo1Click(int list);
  void Combo6Click();
  void Combo7Click(int list);
  // The information box shows the tone table of the standard so named.
  void ShowToneStandardTable(const QString& name);
  void ShowInfoCode();
  void SaveInfoCode(int id);
  bool IsInfoKillStunWakenOK();
  // The own-ID box's leave rule.
  void OwnIdLeft();
  // Lays out the encode grid.
  void Init5ToneEncodeGrid();

  // The encode grid's cell editors, by the grid column they edit.
  enum CellEditor {
    kNoEditor = 0,
    kCodeCell = 2,
    kStandardCell = 3,
    kPeriodCell = 4,
    kNameCell = 5
  };
  // The column whose editor is shown over (CurTone5Row, CurTone5Col), kNoEditor none.
  int ShownEditor() const { return shownEditor_; }
  // The user enters or clicks a cell of the encode grid (row 1 to 100).
  void EnterCell(int row, int col);
  // Stores the open editor's value into entry `row` and its cell; the editor stays.
  void Commit5ToneGridCell(int row, int col);
  // Stores the open code editor and hides it, CurTone5Row 0 (the own ID's leave rule).
  void StoreAndHideCodeEditor();
  // Enter in a cell editor, by the column it edits.
  void EditorEnter(int col);
  // The user chose an entry of the standard editor, the period editor, a PTT-ID standard.
  void Combo2Chosen(int index);
  void Combo3Chosen(int index);
  void Combo4Chosen(int k, int index);
  void Combo5Chosen(int k, int index);
  void Combo2Click();
  void Combo4Click(int k);
  // Edition B's special calls: mode 0 stores and hides an open code editor first.
  void SpecialCall(int mode);

 private:
  void OpenEditor(int row, int col);
  bool closed_ = false;
  int focusRequest_ = -1;
  int shownEditor_ = kNoEditor;
};

// Selects the entry FindComboText finds for the text: that text's entry, or
// the first entry.
void SelectText(model::ComboBoxState& list, const QString& text);

}  // namespace signalling
