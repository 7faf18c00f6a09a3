/*
 * Edits the quick calls, the status messages and the key assignments on three grids, working on
 * OneKeyCopy. Load builds grids and lists, takes the copy and draws every row from it. OpenEditor
 * places one control on a cell and records it in shown_, EditGrid, CurRow and CurCol; Choose,
 * TextChanged and ContactClick change what that control holds. CommitOneKeyCell then writes the
 * control's value into the copy and redraws the row, and Ok commits what is still open before it
 * stores the copy in the working set.
 */
#include "settings/one_key_editor.h"

#include "editors/contact_picker.h"
#include "editors/key_filter.h"
#include "model/conversions.h"
#include "model/data_set.h"
#include "model/integrity.h"
#include "model/lang_text.h"
#include "model/list_fillers.h"
#include "model/lookups.h"
#include "model/text_trim.h"
#include "model/value_format.h"
#include "platform/codec.h"

namespace settings {

namespace {

// The quick-call target's text before its number; a fixed text, not a
// language text, since the target list's commit reads the number after it.
const QString kQuickCallPrefix = QStringLiteral("QuickCall ");

constexpr int kOff = 30350;

QString Text(int id) { return model::LangText(id); }

model::ComboBoxState ListOf(std::initializer_list<int> ids) {
  model::ComboBoxState list;
  for (int id : ids) list.Add(Text(id));
  return list;
}

// A 1-based reference into a table of `size` entries: its position, or -1
// when it names none. Works in 32 bits for any stored value.
int PositionOf(int32_t reference, size_t size) {
  // Reference 1 gives position 0; in a table of 4 entries, 0 and 5 both give -1.
  if (reference < 1 || static_cast<int64_t>(reference) > static_cast<int64_t>(size)) return -1;
  return reference - 1;
}

// Takes the key data as a parameter so that callers can test the edited copy, where a quick call
// may have been switched off since the load.
bool QuickCallUsed(const model::OneKeyData& keys, int32_t number) {
  const int p = PositionOf(number, keys.Q_Call.size());
  return p >= 0 && keys.Q_Call[static_cast<size_t>(p)].Kind > 0;
}

// Contacts are not edited here, so the working set's table is the one to ask.
bool ContactUsed(int32_t reference) {
  const auto& contacts = model::Working().Contacts;
  const int p = PositionOf(reference, contacts.size());
  return p >= 0 && contacts[static_cast<size_t>(p)].Valid > 0;
}

}  // namespace

// Wipes all cells, states and widths, so headings and widths have to be set afterwards. Cells
// start empty and editable.
void OneKeyGrid::Resize(int rowCount, int colCount) {
  rows = rowCount;
  cols = colCount;
  texts.assign(static_cast<size_t>(rows * cols), QString());
  editable.assign(static_cast<size_t>(rows * cols), true);
  widthsTwips.assign(static_cast<size_t>(cols), 0);
}

OneKeyEditor::OneKeyEditor() { Load(); }

void OneKeyEditor::Load() {
  Loading = true;
  // No cell counts as open, so a later commit cannot write a cell of an earlier session into the
  // new copy.
  EditGrid = -1;
  SetupOneKeyGrids();
  ShowOneKeyTexts();
  FillOneKeyLists();
  OneKeyCopy = model::Working().Header.OneKey;
  // Needs both steps before it: the values come from the copy and their texts from the filled
  // lists.
  ShowAllOneKeyRows();
  HideOneKeyEditors();
  Loading = false;
}

void OneKeyEditor::SetupOneKeyGrids() {
  // Each size includes the heading row and the heading column, leaving 4 quick calls, 32 status
  // messages and 18 keys. ShowOneKeyRow indexes the record with row - 1, so its tables must hold
  // at least that many entries.
  Grids[kQuickCallGrid].Resize(5, 3);
  Grids[kStatusGrid].Resize(33, 2);
  Grids[kKeyGrid].Resize(19, 7);
  for (OneKeyGrid& grid : Grids) grid.widthsTwips[0] = 600;
  Grids[kStatusGrid].widthsTwips[1] = 5000;
  Grids[kKeyGrid].widthsTwips[0] = 900;
  Grids[kKeyGrid].widthsTwips[6] = 5000;
  for (int g = 0; g < 3; ++g) {
    OneKeyGrid& grid = Grids[static_cast<size_t>(g)];
    // Heading texts run on by 10 for each grid and 1 for each column: grid 2, column 6 takes 30310
    // + 20 + 6 = 30336.
    for (int c = 0; c < grid.cols; ++c) grid.Set(0, c, Text(30310 + 10 * g + c));
    for (int r = 1; r < grid.rows; ++r)
      grid.Set(r, 0, g == kKeyGrid ? model::KeyNameText(r) : QString::number(r));
  }
}

void OneKeyEditor::ShowOneKeyTexts() {
  Caption = Text(30300);
  for (int t = 0; t < 3; ++t) TabCaptions[static_cast<size_t>(t)] = Text(30301 + t);
}

void OneKeyEditor::FillOneKeyLists() {
  // A position in these lists is the value the record stores, so the order of the ids is part of
  // the data. In Combo1[6], text 30383 stands at position 3 and 30360 at position 4; sorting the
  // ids would change the meaning of stored kinds.
  Combo1[0] = ListOf({kOff, 30351, 30352, 30353});
  // Left empty here because its entries depend on the kind of the row being edited; OpenEditor
  // fills it.
  Combo1[1].Clear();
  Combo1[2] = ListOf({30354, 30355});
  Combo1[3] = ListOf({kOff});
  for (int id = 30370; id <= 30382; ++id) Combo1[3].Add(Text(id));
  Combo1[4] = ListOf({kOff, 30356, 30357});
  Combo1[5] = ListOf({kOff});
  Combo1[6] = ListOf({kOff, 30358, 30359, 30383, 30360, 30361, 30362});
  Combo1[7].Clear();
  Combo2.Clear();
}

void OneKeyEditor::ShowAllOneKeyRows() {
  for (int g = 0; g < 3; ++g)
    for (int r = 1; r < Grids[static_cast<size_t>(g)].rows; ++r) ShowOneKeyRow(g, r);
}

void OneKeyEditor::ShowOneKeyRow(int grid, int row) {
  // Row 0 holds the headings and has no entry in the record, so it is turned away with the numbers
  // out of range.
  if (grid < 0 || grid > 2 || row < 1 || row >= Grids[static_cast<size_t>(grid)].rows) return;
  OneKeyGrid& cells = Grids[static_cast<size_t>(grid)];
  const size_t k = static_cast<size_t>(row - 1);
  if (grid == kQuickCallGrid) {
    const model::QuickCallEntry& q = OneKeyCopy.Q_Call[k];
    cells.Set(row, 1, model::ComboItemSafe(Combo1[0], q.Kind));
    cells.Set(row, 2, q.Call_ID > 0 ? QString::number(q.Call_ID) : Text(kOff));
  } else if (grid == kStatusGrid) {
    const model::StatusMessageEntry& s = OneKeyCopy.S_Content[k];
    // Valid decides what is shown: an entry marked unused gives a blank cell even if its content
    // still holds bytes.
    cells.Set(row, 1, s.Valid > 0 ? platform::FixedText(s.Content) : QString());
  } else {
    const model::OneKeyEntry& e = OneKeyCopy.OneKeys[k];
    cells.Set(row, 1, model::ComboItemSafe(Combo1[2], e.Kind));
    cells.Set(row, 2, model::ComboItemSafe(Combo1[3], e.MenuType));
    cells.Set(row, 3, model::ComboItemSafe(Combo1[4], e.CallAttr));
    // Besides the cell's text, this call refreshes the row's contact ID and type, which OpenEditor
    // needs for the contact button.
    cells.Set(row, 4, OneKeyTargetText(static_cast<int>(k)));
    cells.Set(row, 5, model::ComboItemSafe(Combo1[6], e.CallKind));
    cells.Set(row, 6, OneKeyContentText(static_cast<int>(k)));
    // Comes last because it may correct the call kind in the copy and then rewrites column 5.
    ShowKeyCellStates(static_cast<int>(k));
  }
}

// Greys the call columns that do not apply to the key and makes a voice call
// to a contact the kind that matches the contact. A kind or call attribute
// outside the lists keeps the cells' states as they were.
void OneKeyEditor::ShowKeyCellStates(int key) {
  model::OneKeyEntry& e = OneKeyCopy.OneKeys[static_cast<size_t>(key)];
  OneKeyGrid& cells = Grids[kKeyGrid];
  const int row = key + 1;
  // Applies the flags from column 2 onward; a shorter list leaves the remaining columns as they
  // were, and column 1 is not touched.
  auto states = [&](std::initializer_list<bool> on) {
    int col = 2;
    for (bool editable : on) cells.SetEditable(row, col++, editable);
  };
  // This kind uses the menu column alone, so the four call columns are closed.
  if (e.Kind == 1) {
    states({true, false, false, false, false});
  } else if (e.Kind == 0) {
    switch (e.CallAttr) {
      case 0:
        states({false, true, false, false, false});
        break;
      case 1:
        states({false, true, true, false, false});
        break;
      case 2:
        // Kinds 1 to 3 follow the contact's type, whatever was stored: type 0 gives kind 1, and a
        // missing contact (-1) gives kind 0. This changes the copy while a row is drawn, so OK
        // stores the corrected kind.
        if (e.CallKind >= 1 && e.CallKind <= 3) {
          e.CallKind = static_cast<int16_t>(KeyContactType(key) + 1);
          cells.Set(row, 5, model::ComboItemSafe(Combo1[6], e.CallKind));
        }
        // Just kinds 4 and 6 carry a content; the same two kinds are tested in OpenEditor and at
        // the commit.
        states({false, true, true, true, e.CallKind == 4 || e.CallKind == 6});
        break;
      default:
        states({false, true});
        break;
    }
  }
}

int OneKeyEditor::KeyContactType(int key) const {
  const int32_t reference = OneKeyCopy.OneKeys[static_cast<size_t>(key)].CallList;
  // The -1 for an unused or missing contact is chosen to fit the callers: adding 1 gives kind 0,
  // and FillCallKindList leaves out the contact's own kind.
  if (!ContactUsed(reference)) return -1;
  return model::OneKeyCallType(
      model::Working().Contacts[static_cast<size_t>(reference - 1)].Call_Type);
}

QString OneKeyEditor::OneKeyTargetText(int key) {
  const size_t k = static_cast<size_t>(key);
  const model::OneKeyEntry& e = OneKeyCopy.OneKeys[k];
  // Reset before the early returns, so a row that no longer points to a contact does not keep the
  // former contact's ID.
  RowContactCode[k] = -1;
  if (e.CallList <= 0 || e.CallAttr == 0) return Text(kOff);
  // CallList is the number of the quick call here: 2 gives "QuickCall 2" while entry 2 has a kind
  // above 0, else the off text.
  if (e.CallAttr == 1)
    return QuickCallUsed(OneKeyCopy, e.CallList) ? kQuickCallPrefix + QString::number(e.CallList)
                                                 : Text(kOff);
  if (e.CallAttr == 2) {
    // One contact looked up by position: drawing a row never scans the list.
    RowContactType[k].clear();
    // A reference to an unused contact leaves the cell blank, unlike an empty reference, which
    // shows the off text.
    if (!ContactUsed(e.CallList)) return QString();
    const int32_t p = e.CallList - 1;
    RowContactCode[k] = model::ContactIdByIndex(p);
    RowContactType[k] = model::ContactCallTypeText(p);
    return model::ContactNameByIndex(p);
  }
  return QString();
}

QString OneKeyEditor::OneKeyContentText(int key) const {
  const model::OneKeyEntry& e = OneKeyCopy.OneKeys[static_cast<size_t>(key)];
  // Content_ID is a 1-based position in the table that CallKind selects, with 0 for no content. A
  // reference to an unused message also shows the off text.
  if (e.Content_ID <= 0) return Text(kOff);
  if (e.CallKind == 4) {
    const auto& messages = model::Working().PresetSms();
    const int p = PositionOf(e.Content_ID, messages.size());
    if (p < 0 || messages[static_cast<size_t>(p)].Valid <= 0) return Text(kOff);
    return model::MultiLineToBar(platform::FixedText(messages[static_cast<size_t>(p)].Context));
  }
  // Status messages come from the edited copy, so a text committed in this session is used before
  // OK.
  if (e.CallKind == 6) {
    const int p = PositionOf(e.Content_ID, OneKeyCopy.S_Content.size());
    if (p < 0 || OneKeyCopy.S_Content[static_cast<size_t>(p)].Valid <= 0) return Text(kOff);
    return model::MultiLineToBar(
        platform::FixedText(OneKeyCopy.S_Content[static_cast<size_t>(p)].Content));
  }
  return Text(kOff);
}

// A kind other than 1 to 3 leaves just the off entry. That entry stays at position 0, which
// CommitQuickCallKind relies on when it starts its search at 1.
void OneKeyEditor::FillQuickCallCodeList(model::ComboBoxState& list, int kind) const {
  list.Clear();
  list.Add(Text(kOff));
  if (kind == 1) model::AddDTMFCodeItems(list);
  if (kind == 2) model::Add2ToneCodeItems(list);
  if (kind == 3) model::Add5ToneCodeItems(list);
}

void OneKeyEditor::ShowCBL_QCall(model::ComboBoxState& list) const {
  list.Clear();
  list.Add(Text(kOff));
  // Unused quick calls are skipped, so a position is not the quick call's number: with 1 and 3 in
  // use, position 2 reads "QuickCall 3". The commit therefore takes the number from the text.
  for (size_t n = 0; n < OneKeyCopy.Q_Call.size(); ++n)
    if (OneKeyCopy.Q_Call[n].Kind > 0) list.Add(kQuickCallPrefix + QString::number(n + 1));
}

void OneKeyEditor::FillTargetList(model::ComboBoxState& list, int callAttr) const {
  // Contacts (attribute 2) are chosen through the picker and need no list.
  if (callAttr == 1) ShowCBL_QCall(list);
}

// The entries are the IDs of the messages in use, not their texts, and the commit parses the
// chosen ID back into a number.
void OneKeyEditor::InitCBList_Content(model::ComboBoxState& list, int callKind) const {
  list.Clear();
  list.Add(Text(kOff));
  if (callKind == 4)
    for (const model::PreSMSData& m : model::Working().PresetSms())
      if (m.Valid > 0) list.Add(QString::number(m.ID));
  if (callKind == 6)
    for (const model::StatusMessageEntry& s : OneKeyCopy.S_Content)
      if (s.Valid > 0) list.Add(QString::number(s.ID));
}

// Offers a subset of Combo1[6]: the off entry, the one kind that fits the contact, and kinds 4 to
// 6. For contact type 0 these are kinds 0, 1, 4, 5 and 6, so a position in Combo2 is not a kind;
// Choose translates it by its text.
void OneKeyEditor::FillCallKindList(int contactType) {
  Combo2.Clear();
  Combo2.Add(model::ComboItemSafe(Combo1[6], 0));
  if (contactType >= 0) Combo2.Add(model::ComboItemSafe(Combo1[6], contactType + 1));
  for (int kind = 4; kind <= 6; ++kind) Combo2.Add(model::ComboItemSafe(Combo1[6], kind));
}

bool OneKeyEditor::OpenEditor(int grid, int row, int col) {
  if (grid < 0 || grid > 2) return false;
  // The grid takes the focus before its double click reaches it.
  if (shown_ != kNoEditor) CommitOneKeyCell();
  const OneKeyGrid& cells = Grids[static_cast<size_t>(grid)];
  if (row < 1 || col < 1 || row >= cells.rows || col >= cells.cols) return false;
  // Tested after the commit above, which redraws its row and may have opened or closed this very
  // cell.
  if (!cells.Editable(row, col)) return false;
  const QString& text = cells.Cell(row, col);
  const size_t k = static_cast<size_t>(row - 1);
  auto select = [&text](model::ComboBoxState& list) { model::SetComboTextMatch(list, text, {}); };
  int editor = kNoEditor;
  if (grid == kQuickCallGrid) {
    const int16_t kind = OneKeyCopy.Q_Call[k].Kind;
    if (col == 1) {
      editor = 0;
    } else if (kind > 0) {
      // The codes on offer depend on the signalling kind; with kind 0 no editor opens for the code
      // column.
      FillQuickCallCodeList(Combo1[1], kind);
      editor = 1;
    }
    if (editor != kNoEditor) select(Combo1[static_cast<size_t>(editor)]);
  } else if (grid == kStatusGrid) {
    Text1 = editors::ByteLengthCut(text, kStatusTextBytes);
    editor = kText1;
  } else {
    const model::OneKeyEntry& e = OneKeyCopy.OneKeys[k];
    switch (col) {
      case 1:
      case 2:
      case 3:
        // Columns 1 to 3 are served by Combo1[2] to Combo1[4].
        editor = col + 1;
        select(Combo1[static_cast<size_t>(editor)]);
        break;
      case 4:
        if (e.CallAttr == 2) {
          ContactCaption = text;
          // The ID and the type text are joined by a blank, the form that ContactClick splits and
          // that the commit looks up.
          ContactRef = QString::number(RowContactCode[k]) + u' ' + RowContactType[k];
          editor = kCommandContact;
        } else if (e.CallAttr > 0) {
          FillTargetList(Combo1[5], e.CallAttr);
          select(Combo1[5]);
          editor = 5;
        }
        break;
      case 5:
        FillCallKindList(KeyContactType(static_cast<int>(k)));
        select(Combo2);
        // The full list has to stand on the same kind from the start, because the commit reads
        // Combo1[6] even when the user chooses nothing.
        model::SetComboTextMatch(Combo1[6], Combo2.Text(), {});
        editor = kCombo2;
        break;
      default:
        if (e.CallKind == 4 || e.CallKind == 6) {
          InitCBList_Content(Combo1[7], e.CallKind);
          // Matched by ID, as the list shows IDs while the cell shows the message's text.
          model::SetComboTextMatch(Combo1[7], QString::number(e.Content_ID), {});
          editor = 7;
        }
        break;
    }
  }
  // Returns before the cell is recorded, so a cell that takes no editor does not become the
  // current one.
  if (editor == kNoEditor) return false;
  shown_ = editor;
  EditGrid = static_cast<int16_t>(grid);
  CurRow[static_cast<size_t>(grid)] = static_cast<int16_t>(row);
  CurCol[static_cast<size_t>(grid)] = static_cast<int16_t>(col);
  return true;
}

void OneKeyEditor::Choose(int editor, int position) {
  // A choice reported for a list that is not the open editor is dropped, and so is a position
  // outside the list below.
  if (editor != shown_) return;
  model::ComboBoxState* list = nullptr;
  if (editor >= 0 && editor < 8) list = &Combo1[static_cast<size_t>(editor)];
  if (editor == kCombo2) list = &Combo2;
  if (!list || position < 0 || position >= static_cast<int>(list->entries.size())) return;
  list->selected = position;
  // Carries the choice over by its text to Combo1[6], whose position is the kind that gets stored.
  if (editor == kCombo2) model::SetComboTextMatch(Combo1[6], Combo2.Text(), {});
}

void OneKeyEditor::TextChanged(const QString& text) {
  Text1 = editors::ByteLengthCut(text, kStatusTextBytes);
}

// Hands the current contact to the picker through the shared pick values and reads the answer from
// them. PickDone is read straight after the call, so showPicker must not return before the user
// has finished.
void OneKeyEditor::ContactClick(const std::function<void()>& showPicker) {
  if (shown_ != kCommandContact) return;
  editors::PickValues& pick = editors::Pick();
  pick.PickWithNone = true;
  pick.PickName = ContactCaption;
  model::SplitIdAndText(ContactRef, pick.PickId, pick.PickCallTypeText);
  showPicker();
  if (!pick.PickDone) return;
  ContactCaption = pick.PickName;
  ContactRef = QString::number(pick.PickId) + u' ' + pick.PickCallTypeText;
  const int key = CurRow[kKeyGrid] - 1;
  if (key < 0 || key >= static_cast<int>(RowContactCode.size())) return;
  // Just the row's cached contact changes here; the key's CallList follows when the cell is
  // committed.
  RowContactCode[static_cast<size_t>(key)] = pick.PickId;
  RowContactType[static_cast<size_t>(key)] = pick.PickCallTypeText;
}

void OneKeyEditor::CommitQuickCallKind(int entry) {
  model::QuickCallEntry& q = OneKeyCopy.Q_Call[static_cast<size_t>(entry)];
  q.Kind = static_cast<int16_t>(Combo1[0].selected < 0 ? 0 : Combo1[0].selected);
  // Without a signalling kind a code has no meaning, so it is cleared too.
  if (q.Kind == 0) {
    q.Call_ID = 0;
    return;
  }
  // The code stays when the new signalling offers it, else the first code it offers.
  model::ComboBoxState codes;
  // Filled into a local list, which leaves the entries of the code editor Combo1[1] alone.
  FillQuickCallCodeList(codes, q.Kind);
  const QString current = QString::number(q.Call_ID);
  int16_t code = 0;
  // Starts at 1 to pass over the off entry. With code 7 stored and 2, 5 and 7 on offer, 7 stays;
  // with 2 and 5 on offer, 2 is taken; with no codes the result is 0.
  for (size_t i = 1; i < codes.entries.size(); ++i) {
    if (codes.entries[i].text == current) {
      code = q.Call_ID;
      break;
    }
    if (code == 0) code = static_cast<int16_t>(model::ParseIntOrDefault(codes.entries[i].text, 0));
  }
  q.Call_ID = code;
}

void OneKeyEditor::CommitOneKeyCell() {
  // No cell has been opened since the load, so there is nothing to write; Ok calls this in any
  // case.
  if (EditGrid < 0 || EditGrid > 2) return;
  const size_t g = static_cast<size_t>(EditGrid);
  const int row = CurRow[g];
  const int col = CurCol[g];
  if (row < 1 || col < 1) return;
  const size_t k = static_cast<size_t>(row - 1);
  auto chosen = [](const model::ComboBoxState& list) {
    return list.selected < 0 ? 0 : list.selected;
  };
  if (EditGrid == kQuickCallGrid) {
    // Here and below shown_ must match the cell's column, so a value is taken only from the editor
    // that belongs to the cell.
    if (col == 1 && shown_ == 0) CommitQuickCallKind(static_cast<int>(k));
    if (col == 2 && shown_ == 1)
      OneKeyCopy.Q_Call[k].Call_ID =
          static_cast<int16_t>(model::ParseIntOrDefault(Combo1[1].Text(), 0));
  } else if (EditGrid == kStatusGrid) {
    if (shown_ == kText1) {
      model::StatusMessageEntry& s = OneKeyCopy.S_Content[k];
      const QString t = model::RTrimAtNull(editors::ByteLengthCut(Text1, kStatusTextBytes));
      // Emptying the text marks the entry unused and leaves the stored content bytes untouched.
      if (t.isEmpty()) {
        s.Valid = 0;
      } else {
        s.Valid = 1;
        platform::SetFixedText(s.Content, t + QChar(0));
      }
    }
  } else {
    model::OneKeyEntry& e = OneKeyCopy.OneKeys[k];
    switch (col) {
      case 1:
        if (shown_ == 2) e.Kind = static_cast<int16_t>(chosen(Combo1[2]));
        break;
      case 2:
        if (shown_ == 3) e.MenuType = static_cast<int16_t>(chosen(Combo1[3]));
        break;
      case 3:
        if (shown_ != 4) break;
        e.CallAttr = static_cast<int16_t>(chosen(Combo1[4]));
        // The same number means a quick call under attribute 1 and a contact under attribute 2. It
        // is kept when the newly selected table has a used entry with that number, and otherwise
        // cleared.
        if (e.CallAttr == 1 && !QuickCallUsed(OneKeyCopy, e.CallList)) e.CallList = 0;
        if (e.CallAttr == 2 && !ContactUsed(e.CallList)) e.CallList = 0;
        if (e.CallAttr == 0) e.CallList = 0;
        break;
      case 4:
        if (shown_ == 5) {
          const QString text = Combo1[5].Text();
          // The number follows the blank: "QuickCall 3" gives 3. The off entry, or a key whose
          // attribute is not 1, gives 0.
          const int blank = text.indexOf(u' ');
          e.CallList = chosen(Combo1[5]) == 0 || e.CallAttr != 1 || blank < 0
                           ? 0
                           : model::ParseIntOrDefault(text.mid(blank + 1), 0);
        }
        // Adding 1 turns the found position into the 1-based reference that CallList holds.
        if (shown_ == kCommandContact) e.CallList = model::FindContactByRef(ContactRef) + 1;
        break;
      case 5:
        // Read from Combo1[6], since a position in the shorter Combo2 would be the wrong number.
        if (shown_ == kCombo2) e.CallKind = static_cast<int16_t>(chosen(Combo1[6]));
        break;
      default:
        if (shown_ == 7)
          e.Content_ID = e.CallKind == 4 || e.CallKind == 6
                             ? static_cast<int16_t>(model::ParseIntOrDefault(Combo1[7].Text(), 0))
                             : int16_t{0};
        break;
    }
  }
  HideOneKeyEditors();
  // For a key row the redraw also sets the grey states again and fits the call kind to a newly
  // chosen contact.
  ShowOneKeyRow(EditGrid, row);
}

void OneKeyEditor::Ok() {
  // An editor still open holds its value outside the copy, so it is committed before the copy is
  // stored.
  CommitOneKeyCell();
  model::Working().Header.OneKey = OneKeyCopy;
}

}  // namespace settings
