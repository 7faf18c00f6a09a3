/*
 * Shows the 5-tone settings and hands the user's actions to rules_, which holds the texts, lists,
 * encode grid, current cell and open editor. The constructor creates and names the controls, loads
 * the rules, applies the captions and then has the function set in Tone5Form() arrange the groups.
 * After that, a handler typically calls one method of the rules and then ShowState, which brings
 * all controls in line with them. showing_ marks the time in which ShowState writes and closing_
 * the time after the dialog is finished, and handlers test both so that such signals do not reach
 * the rules.
 */
#include "signalling/ui/frm_5tone.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "editors/ui/editor_text_box.h"
#include "model/tone_standards.h"
#include "model/ui/cell_editors.h"
#include "model/ui/combo_helpers.h"
#include "model/ui/dialog_layout.h"
#include "model/ui/enter_moves_on.h"
#include "platform/twips.h"
#include "signalling/tone_standard_table.h"
#include "signalling/ui/apply_captions.h"
#include "signalling/ui/no_context_menu.h"

namespace signalling::ui {

using T5 = signalling::Frm5Tone;

using editors::ui::EditorTextBox;

// The encode grid's rows 1 to 100 over the rules' cells; row 0 of the cells
// is the header.
class Tone5GridModel : public QAbstractTableModel {
 public:
  Tone5GridModel(const Tone5Grid& grid, QObject* parent)
      : QAbstractTableModel(parent), grid_(grid) {}

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : Tone5Grid::kRows - 1;
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : Tone5Grid::kCols;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    switch (role) {
      case Qt::DisplayRole:
        return grid_.Cell(index.row() + 1, index.column());
      case Qt::TextAlignmentRole:
        // An empty variant leaves the view's default in place, so cells are centred only if the
        // rules ask for it.
        return grid_.centred ? QVariant(Qt::AlignCenter) : QVariant();
      case Qt::ForegroundRole:
        return index.column() == 0 ? QVariant(QColor::fromRgb(grid_.numberRgb)) : QVariant();
      case Qt::BackgroundRole:
        // The number column is fixed: it looks like the header.
        return index.column() == 0 ? QVariant(QApplication::palette().button()) : QVariant();
      default:
        return {};
    }
  }
  // The column titles are cell row 0. The vertical header gets nothing, as the row numbers are
  // ordinary cells in column 0.
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::DisplayRole) return grid_.Cell(0, section);
    if (role == Qt::ForegroundRole) return QColor::fromRgb(grid_.headerRgb);
    if (role == Qt::TextAlignmentRole && grid_.centred) return QVariant(Qt::AlignCenter);
    return {};
  }
  // The number column is enabled like the others, unlike in the 2-tone grid. It can become the
  // current cell, so EnterCell must be ready for column 0.
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
  }
  // Every cell and header may have changed.
  void Refresh() {
    // The grid's size is made of constants, so reporting changed data is enough and no row is ever
    // inserted or removed.
    emit dataChanged(index(0, 0), index(rowCount({}) - 1, Tone5Grid::kCols - 1));
    emit headerDataChanged(Qt::Horizontal, 0, Tone5Grid::kCols - 1);
  }

 private:
  const Tone5Grid& grid_;
};

namespace {

// The settings lists on the page, top to bottom (the own ID's three lists
// belong to OwnIdGroup).
constexpr int kTimingLists[] = {
    T5::kPreCarrierList, T5::kResetTimeList,       T5::kDelayAfterList,
    T5::kPttIdPauseList, T5::kFirstDigitDelayList, T5::kPauseTimeList,
    T5::kPauseCodeList,  T5::kDecodeTimeList,      T5::kDelayAfterPauseList};

// The object name is what ApplyCaptions searches for, and the buddy is the control that gets the
// focus when the caption carries a shortcut letter.
QLabel* NewLabel(QWidget* parent, const QString& name, QWidget* buddy) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setBuddy(buddy);
  return label;
}

QComboBox* NewList(QWidget* parent, const QString& name) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(name);
  model::EnterMovesFocusOn(combo);
  return combo;
}

// A code box wide enough for this many characters.
void SizeForCharacters(QWidget* box, int characters) {
  // Measures one W more than asked, as W is among the widest letters: for 7 characters the box
  // gets the width of eight, which leaves some room for its margins.
  box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(characters + 1, u'W')));
}

// A grid of label-and-control rows, each label right-aligned beside its control.
QGridLayout* NewRows(QWidget* group) {
  // Passing the group installs the layout on it at once, so the arranging function can later fetch
  // it with layout(). Spare width goes to the controls in column 1.
  auto* rows = new QGridLayout(group);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setColumnStretch(1, 1);
  return rows;
}

// An empty QGridLayout already reports one row, so the first pair lands in row 1, the next in row
// 2, and row 0 stays empty. A null label leaves column 0 free, as for Check1.
void AddRow(QGridLayout* rows, QLabel* label, QWidget* control) {
  const int row = rows->rowCount();
  if (label) rows->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
  rows->addWidget(control, row, 1);
}

// The widest line of any tone table, so that the box never cuts one.
int WidestToneTableLine(const QFontMetrics& metrics) {
  // -32768 is the lowest int16_t and, with six characters, among the longest to print, so each
  // table is measured with its numbers at their widest.
  std::array<int16_t, 16> widest{};
  widest.fill(-32768);
  QStringList names = {model::FiveToneStandardName(model::kUserFiveToneStandard)};
  // A string_view need not end in a zero byte, so its length is passed along.
  for (std::string_view name : model::kFiveToneStandardNames)
    names << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
  // Lines are measured one by one; measuring a whole table as a single string would not give the
  // width of its widest line.
  int width = 0;
  for (const QString& name : names)
    for (const QString& line : ToneStandardTableText(name, widest).split(QStringLiteral("\r\n")))
      width = std::max(width, metrics.horizontalAdvance(line));
  return width;
}

}  // namespace

Tone5FormSeams EditionATone5Form() { return {&Arrange5ToneFormEditionA}; }

// Returns a reference to one shared object, created with edition A on first use. A caller can
// replace ArrangeForm in it, which affects forms constructed afterwards, because the constructor
// reads it once.
Tone5FormSeams& Tone5Form() {
  static Tone5FormSeams seams = EditionATone5Form();
  return seams;
}

Frm5ToneForm::Frm5ToneForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Frm5Tone"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);

  // Makes a box that reports typing and focus under its id. The keys are handed over here, before
  // rules_.Load(); ShowState later renews only the length limit, the text and the enabled state.
  auto newBox = [this](int id, const QString& name, QWidget* parent) {
    const Tone5Box& state = rules_.Boxes[static_cast<size_t>(id)];
    auto* box = new EditorTextBox(state.keys, parent);
    box->setObjectName(name);
    box->setMaxLength(state.maxLength);
    connect(box, &QLineEdit::textEdited, this, [this, id](const QString& t) { BoxChanged(id, t); });
    connect(box, &EditorTextBox::FocusEntered, this, [this, id] { BoxEntered(id); });
    connect(box, &EditorTextBox::FocusLeft, this, [this, id] { BoxLeft(id); });
    return box;
  };
  // Adds the guard and the closing ShowState around each list's own action, so callers pass just
  // the call into the rules. activated is not emitted by setCurrentIndex, so ShowState's writes do
  // not set it off.
  auto newList = [this](const QString& name, QWidget* parent, auto chosen) {
    QComboBox* combo = NewList(parent, name);
    connect(combo, &QComboBox::activated, this, [this, chosen](int index) {
      if (closing_ || showing_) return;
      chosen(index);
      ShowState();
    });
    return combo;
  };

  // The own ID with its standard, response and tone length.
  OwnIdGroup = new QWidget(this);
  OwnIdGroup->setObjectName(QStringLiteral("OwnIdGroup"));
  Text2 = newBox(T5::kOwnIdBox, QStringLiteral("Text2"), OwnIdGroup);
  SizeForCharacters(Text2, 7);
  Label1[0] = NewLabel(OwnIdGroup, QStringLiteral("Label1_0"), Text2);
  // The timings and the side tone.
  SettingsGroup = new QWidget(this);
  SettingsGroup->setObjectName(QStringLiteral("SettingsGroup"));
  // Starts at 1 because slot 0 is the own ID, which is a text box: Label1[0] belongs to Text2, and
  // no list is created for that slot.
  for (int list = 1; list < T5::kSettingsListSlots; ++list) {
    QWidget* group = list <= T5::kDecodeToneLengthList ? OwnIdGroup : SettingsGroup;
    Combo1[static_cast<size_t>(list)] =
        newList(QStringLiteral("Combo1_%1").arg(list), group,
                [this, list](int index) { rules_.Combo1Chosen(list, index); });
    Label1[static_cast<size_t>(list)] =
        NewLabel(group, QStringLiteral("Label1_%1").arg(list), Combo1[static_cast<size_t>(list)]);
  }
  Check1 = new QCheckBox(SettingsGroup);
  Check1->setObjectName(QStringLiteral("Check1"));
  // toggled is emitted by setChecked as well, so the test of showing_ matters here, next to the
  // signal blocker in ShowState.
  connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
    if (!closing_ && !showing_) rules_.SetCheck(on);
  });
  auto* ownIdRows = NewRows(OwnIdGroup);
  AddRow(ownIdRows, Label1[0], Text2);
  for (int list = 1; list <= T5::kDecodeToneLengthList; ++list)
    AddRow(ownIdRows, Label1[static_cast<size_t>(list)], Combo1[static_cast<size_t>(list)]);
  auto* settingsRows = NewRows(SettingsGroup);
  // A settings list gets its row only through kTimingLists. One that is missing there would still
  // be created, but its label and list would have no place in the layout.
  for (int list : kTimingLists)
    AddRow(settingsRows, Label1[static_cast<size_t>(list)], Combo1[static_cast<size_t>(list)]);
  AddRow(settingsRows, nullptr, Check1);

  // The decode codes: the selector, and the frame of the code chosen.
  DecodeGroup = new QWidget(this);
  DecodeGroup->setObjectName(QStringLiteral("Frame2"));
  Combo6 = newList(QStringLiteral("Combo6"), DecodeGroup,
                   [this](int index) { rules_.Combo6Chosen(index); });
  Label3 = NewLabel(DecodeGroup, QStringLiteral("Label3"), Combo6);
  Frame3 = new QGroupBox(DecodeGroup);
  Frame3->setObjectName(QStringLiteral("Frame3"));
  for (int k = 0; k < 2; ++k)
    Combo7[static_cast<size_t>(k)] =
        newList(QStringLiteral("Combo7_%1").arg(k), Frame3,
                [this, k](int index) { rules_.Combo7Chosen(k, index); });
  Text5 = newBox(T5::kDecodeTonesBox, QStringLiteral("Text5"), Frame3);
  SizeForCharacters(Text5, 12);
  Text7 = newBox(T5::kDecodeNameBox, QStringLiteral("Text7"), Frame3);
  // The order pairs the controls with Label4_0 to Label4_3. The same array sets the buddies and
  // the rows, so both follow a change made here.
  const QWidget* frameControls[] = {Combo7[0], Combo7[1], Text5, Text7};
  for (int i = 0; i < 4; ++i)
    Label4[static_cast<size_t>(i)] = NewLabel(Frame3, QStringLiteral("Label4_%1").arg(i),
                                              const_cast<QWidget*>(frameControls[i]));
  auto* selector = NewRows(DecodeGroup);
  AddRow(selector, Label3, Combo6);
  // Goes into the next free row, below the selector, and spans the label and control columns.
  selector->addWidget(Frame3, selector->rowCount(), 0, 1, 2);
  auto* frameRows = new QGridLayout(Frame3);
  frameRows->setColumnStretch(1, 1);
  for (int i = 0; i < 4; ++i)
    AddRow(frameRows, Label4[static_cast<size_t>(i)], const_cast<QWidget*>(frameControls[i]));

  // The PTT-ID begin and end codes.
  for (int k = 0; k < 2; ++k) {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1_%1").arg(k));
    Frame1[static_cast<size_t>(k)] = frame;
    // Relies on kPttIdEndBox being the value right after kPttIdBeginBox: k = 1 must give the box
    // that Box() maps to Text4[1].
    EditorTextBox* code = newBox(T5::kPttIdBeginBox + k, QStringLiteral("Text4_%1").arg(k), frame);
    SizeForCharacters(code, 16);
    Text4[static_cast<size_t>(k)] = code;
    Label2[static_cast<size_t>(k)] = NewLabel(frame, QStringLiteral("Label2_%1").arg(k), code);
    Combo4[static_cast<size_t>(k)] =
        newList(QStringLiteral("Combo4_%1").arg(k), frame,
                [this, k](int index) { rules_.Combo4Chosen(k, index); });
    Combo5[static_cast<size_t>(k)] =
        newList(QStringLiteral("Combo5_%1").arg(k), frame,
                [this, k](int index) { rules_.Combo5Chosen(k, index); });
    auto* row = new QHBoxLayout(frame);
    row->addWidget(Label2[static_cast<size_t>(k)]);
    row->addWidget(code, 1);
    row->addWidget(Combo4[static_cast<size_t>(k)]);
    row->addWidget(Combo5[static_cast<size_t>(k)]);
  }

  // The encode grid and its cell editors.
  EncodeGroup = new QWidget(this);
  EncodeGroup->setObjectName(QStringLiteral("EncodeGroup"));
  MSHFlexGrid1 = new QTableView(EncodeGroup);
  MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
  gridModel_ = new Tone5GridModel(rules_.MSHFlexGrid1, MSHFlexGrid1);
  MSHFlexGrid1->setModel(gridModel_);
  MSHFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The grid works with its current cell alone, so no selection is painted behind the editors.
  MSHFlexGrid1->setSelectionMode(QAbstractItemView::NoSelection);
  MSHFlexGrid1->verticalHeader()->hide();
  MSHFlexGrid1->horizontalHeader()->setSectionsClickable(false);
  auto* encode = new QVBoxLayout(EncodeGroup);
  encode->setContentsMargins(0, 0, 0, 0);
  encode->addWidget(MSHFlexGrid1);
  CellEditors = new model::GridCellEditors(MSHFlexGrid1);
  Text3 = newBox(T5::kCodeEditor, QStringLiteral("Text3"), MSHFlexGrid1);
  Text6 = newBox(T5::kNameEditor, QStringLiteral("Text6"), MSHFlexGrid1);
  for (EditorTextBox* editor : {Text3, Text6}) {
    editor->setFrame(false);
    editor->setAlignment(Qt::AlignCenter);
  }
  using Fit = model::GridCellEditors::Fit;
  // Ids are stored under the grid column their editor serves. ShowEditors goes from column to id
  // this way, and the EnterPressed handler searches for the id to get the column back.
  editorIds_[T5::kCodeCell] = CellEditors->Add(Text3, Fit::WholeCell);
  // Not made with NewList, whose lists move the focus on at Enter; in a cell, Enter is reported by
  // CellEditors instead.
  Combo2 = new QComboBox(MSHFlexGrid1);
  Combo2->setObjectName(QStringLiteral("Combo2"));
  connect(Combo2, &QComboBox::activated, this,
          [this](int index) { OnEvent([&] { rules_.Combo2Chosen(index); }); });
  editorIds_[T5::kStandardCell] = CellEditors->Add(Combo2, Fit::CellWidth);
  Combo3 = new QComboBox(MSHFlexGrid1);
  Combo3->setObjectName(QStringLiteral("Combo3"));
  connect(Combo3, &QComboBox::activated, this,
          [this](int index) { OnEvent([&] { rules_.Combo3Chosen(index); }); });
  editorIds_[T5::kPeriodCell] = CellEditors->Add(Combo3, Fit::CellWidth);
  editorIds_[T5::kNameCell] = CellEditors->Add(Text6, Fit::WholeCell);
  // Entering or clicking a cell, by mouse or keyboard; Enter in an editor.
  connect(MSHFlexGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (!current.isValid()) return;
            OnEvent([&] { rules_.EnterCell(current.row() + 1, current.column()); });
          });
  // A press on the current cell raises no currentChanged, for instance when its editor has been
  // hidden, so it is forwarded here. A press that also moves to another cell may call EnterCell
  // twice for the same cell.
  connect(CellEditors, &model::GridCellEditors::CellPressed, this, [this](const QModelIndex& cell) {
    OnEvent([&] { rules_.EnterCell(cell.row() + 1, cell.column()); });
  });
  connect(CellEditors, &model::GridCellEditors::EnterPressed, this, [this](int editor) {
    // The position in editorIds_ is the column, which is what EditorEnter expects.
    const auto column =
        std::find(editorIds_.begin(), editorIds_.end(), editor) - editorIds_.begin();
    OnEvent([&] { rules_.EditorEnter(static_cast<int>(column)); });
  });

  // The tone table.
  Text1 = new QTextEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setReadOnly(true);
  // Wrapping would break the table's lines apart. With click focus the table can still be selected
  // and copied from, but Tab does not stop at it.
  Text1->setLineWrapMode(QTextEdit::NoWrap);
  Text1->setFocusPolicy(Qt::ClickFocus);

  std::tie(CommandOK, CommandCancel) = model::AddOkCancelButtons(this);
  connect(CommandOK, &QPushButton::clicked, this, &Frm5ToneForm::OkClicked);

  // Everything read from the rules below depends on this: the context menu flags, title, captions,
  // header texts and column widths.
  rules_.Load();
  // done() unhooks the same four boxes, so a box added to this list belongs in that one too.
  for (int id : {T5::kOwnIdBox, T5::kCodeEditor, T5::kPttIdBeginBox, T5::kPttIdEndBox})
    if (rules_.Boxes[static_cast<size_t>(id)].noContextMenu) HookNoContextMenu(Box(id));
  setWindowTitle(rules_.Title);
  ApplyCaptions(this, rules_.Captions);
  // Uses the widest line of all standards rather than of the current one, so the form need not
  // grow when another standard is shown.
  Text1->setMinimumWidth(WidestToneTableLine(Text1->fontMetrics()) + 40);
  const Tone5Grid& grid = rules_.MSHFlexGrid1;
  const double dpi = logicalDpiX();
  for (int c = 0; c < Tone5Grid::kCols; ++c) {
    const int width = grid.widthsTwips[static_cast<size_t>(c)];
    // A width of 0 means a hidden column. Without the continue, the maximum below would give it
    // the width of its header text.
    MSHFlexGrid1->setColumnHidden(c, width == 0);
    if (width == 0) continue;
    // A column is never narrower than its header text.
    const int header =
        MSHFlexGrid1->horizontalHeader()->fontMetrics().horizontalAdvance(grid.Cell(0, c)) + 16;
    // For a header text of 50 pixels the minimum is 66: a column designed for 60 pixels gets 66,
    // one designed for 90 stays at 90.
    MSHFlexGrid1->setColumnWidth(c, std::max(platform::TwipsToPixels(width, dpi), header));
  }
  MSHFlexGrid1->horizontalHeader()->setMinimumHeight(
      platform::TwipsToPixels(grid.headerTwips, logicalDpiY()));
  // Has to follow the captions and the column widths, because the arrangement measures the labels
  // and adds up the visible columns.
  Tone5Form().ArrangeForm(*this);
  ShowState();
  Text2->setFocus();
}

Frm5ToneForm::~Frm5ToneForm() = default;

// Puts the settings at the left and the decode and PTT-ID codes in the middle, with the encode
// grid below both and the tone table beside them over the full height. It only places controls
// that exist already, so another arrangement can take its place without touching their
// connections.
void Arrange5ToneFormEditionA(Frm5ToneForm& f) {
  auto* left = new QVBoxLayout;
  left->addWidget(f.OwnIdGroup);
  left->addWidget(f.SettingsGroup);
  left->addStretch(1);
  auto* middle = new QVBoxLayout;
  middle->addWidget(f.DecodeGroup);
  middle->addWidget(f.Frame1[0]);
  middle->addWidget(f.Frame1[1]);
  middle->addStretch(1);
  f.Page = new QGridLayout;
  f.Page->addLayout(left, 0, 0);
  f.Page->addLayout(middle, 0, 1);
  f.Page->addWidget(f.EncodeGroup, 1, 0, 1, 2);
  f.Page->addWidget(f.Text1, 0, 2, 2, 1);
  // Spare height goes to row 1 and therefore to the grid, while the groups above keep their size.
  f.Page->setRowStretch(1, 1);
  f.Page->setColumnStretch(1, 1);
  // The labels of both settings groups in one column width.
  int labelWidth = 0;
  // The two groups have layouts of their own and would otherwise align separately. If the widest
  // label is 90 pixels in one and 120 in the other, both get 120. Slots without a label are
  // skipped.
  for (QLabel* label : f.Label1)
    if (label) labelWidth = std::max(labelWidth, label->sizeHint().width());
  // The cast holds because NewRows gave both groups a QGridLayout.
  for (QWidget* group : {f.OwnIdGroup, f.SettingsGroup})
    static_cast<QGridLayout*>(group->layout())->setColumnMinimumWidth(0, labelWidth);
  // The grid shows its columns whole and a good part of its rows.
  int gridWidth = f.MSHFlexGrid1->frameWidth() * 2 + 24;
  // Hidden columns do not count. With a 1-pixel frame and visible columns of 40, 100 and 100
  // pixels, the minimum is 2 + 24 + 240 = 266.
  for (int c = 0; c < Tone5Grid::kCols; ++c)
    if (!f.MSHFlexGrid1->isColumnHidden(c)) gridWidth += f.MSHFlexGrid1->columnWidth(c);
  f.MSHFlexGrid1->setMinimumSize(gridWidth,
                                 f.MSHFlexGrid1->verticalHeader()->defaultSectionSize() * 10);
  model::LayOutDialog(&f, f.Page, {f.CommandOK, f.CommandCancel});

  // Without explicit links Tab would follow the order of creation. Each call places one control
  // after its predecessor, so the pairs must be linked from front to back. The cell editors are
  // not part of the chain.
  QList<QWidget*> chain = {f.Text2};
  for (int list = 1; list < T5::kSettingsListSlots; ++list)
    chain << f.Combo1[static_cast<size_t>(list)];
  chain << f.Check1 << f.Combo6 << f.Combo7[0] << f.Combo7[1] << f.Text5 << f.Text7;
  for (int k = 0; k < 2; ++k)
    chain << f.Text4[static_cast<size_t>(k)] << f.Combo4[static_cast<size_t>(k)]
          << f.Combo5[static_cast<size_t>(k)];
  chain << f.MSHFlexGrid1 << f.CommandOK << f.CommandCancel;
  for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// Translates a box number of the rules into its widget and gives null for an unknown one.
// ShowState skips null, but BoxEntered and ApplyFocusRequest use the result at once, so they need
// a number listed here.
EditorTextBox* Frm5ToneForm::Box(int box) const {
  switch (box) {
    case T5::kOwnIdBox:
      return Text2;
    case T5::kCodeEditor:
      return Text3;
    case T5::kPttIdBeginBox:
      return Text4[0];
    case T5::kPttIdEndBox:
      return Text4[1];
    case T5::kDecodeTonesBox:
      return Text5;
    case T5::kNameEditor:
      return Text6;
    case T5::kDecodeNameBox:
      return Text7;
    default:
      return nullptr;
  }
}

void Frm5ToneForm::ShowList(QComboBox* combo, const Tone5List& state) {
  if (!combo) return;
  const model::ComboBoxState& entries = state;
  // Refills the list only if its entries changed; otherwise only the selection moves.
  if (model::ReadCombo(combo).entries != entries.entries)
    model::WriteCombo(combo, entries);
  else
    combo->setCurrentIndex(state.selected);
  // Qt shows this text while no entry is selected, that is, at index -1.
  combo->setPlaceholderText(state.noChoiceText);
  combo->setEnabled(state.enabled);
}

// Brings every control in line with the rules. While showing_ is set, handlers that test it
// return, so these writes neither change the rules nor start a nested ShowState, whose end would
// clear the flag too early.
void Frm5ToneForm::ShowState() {
  showing_ = true;
  for (int id = 0; id < T5::kBoxCount; ++id) {
    EditorTextBox* widget = Box(id);
    if (!widget) continue;
    const QSignalBlocker block(widget);
    const Tone5Box& state = rules_.Boxes[static_cast<size_t>(id)];
    // A stored text longer than the box is shown whole.
    widget->setMaxLength(std::max<int>(state.maxLength, static_cast<int>(state.text.size())));
    // The limit has to be raised first because QLineEdit cuts a text to its maximum length. With a
    // limit of 5 and a stored text of 7 characters the box allows 7, and returns to 5 once the
    // text is short enough. An equal text is not written again, which keeps the cursor in place
    // during typing.
    if (widget->text() != state.text) widget->setText(state.text);
    widget->setEnabled(state.enabled);
  }
  for (int list = 1; list < T5::kSettingsListSlots; ++list)
    ShowList(Combo1[static_cast<size_t>(list)], rules_.Combo1[static_cast<size_t>(list)]);
  for (int k = 0; k < 2; ++k) {
    ShowList(Combo4[static_cast<size_t>(k)], rules_.Combo4[static_cast<size_t>(k)]);
    ShowList(Combo5[static_cast<size_t>(k)], rules_.Combo5[static_cast<size_t>(k)]);
    ShowList(Combo7[static_cast<size_t>(k)], rules_.Combo7[static_cast<size_t>(k)]);
  }
  ShowList(Combo6, rules_.Combo6);
  ShowList(Combo2, rules_.Combo2);
  ShowList(Combo3, rules_.Combo3);
  {
    const QSignalBlocker block(Check1);
    Check1->setChecked(rules_.Check1);
  }
  // Set on each pass, unlike the captions applied once in the constructor, so it can follow the
  // rules while the dialog is open.
  Frame3->setTitle(rules_.Frame3Caption);
  // The rules' text is remembered for this comparison because the box holds it with other line
  // ends. Skipping an unchanged table keeps its scroll position and saves formatting it again.
  if (shownTable_ != rules_.Text1) {
    // The lines end in CR LF, the last one too; the box shows them as lines.
    shownTable_ = rules_.Text1;
    QString lines = QString(shownTable_).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Without this, a table of two lines, stored as "A\r\nB\r\n", would show an empty third line.
    if (lines.endsWith(u'\n')) lines.chop(1);
    Text1->setPlainText(lines);
    // Alignment belongs to the paragraphs that exist now, so it is applied after every
    // setPlainText.
    QTextCursor all(Text1->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
  }
  ShowGrid();
  showing_ = false;
}

void Frm5ToneForm::ShowGrid() {
  gridModel_->Refresh();
  const Tone5Grid& grid = rules_.MSHFlexGrid1;
  // Rules row 1 is model row 0. A rules row of 0, the header, would give an invalid index.
  const QModelIndex want = gridModel_->index(grid.row - 1, grid.col);
  if (rules_.FormLoaded && MSHFlexGrid1->currentIndex() != want) {
    // The grid follows its current cell once it is shown. The cell the load
    // leaves current (the last row) would scroll a grid that is not shown yet
    // as soon as it shows: the list opens at row 1 instead.
    MSHFlexGrid1->setAutoScroll(MSHFlexGrid1->isVisible());
    MSHFlexGrid1->setCurrentIndex(want);
    MSHFlexGrid1->setAutoScroll(true);
  }
  // Follows the change of the current cell, so the editor is placed after any scrolling that
  // change causes.
  ShowEditors();
}

void Frm5ToneForm::ShowEditors() {
  // The rules name the column whose editor is open; its row comes from CurTone5Row, which counts
  // the header as row 0.
  const int column = rules_.ShownEditor();
  if (column == T5::kNoEditor) {
    CellEditors->Hide();
    return;
  }
  const int id = editorIds_[static_cast<size_t>(column)];
  const int row = rules_.CurTone5Row - 1;
  // An editor already in place is left alone. Opening it again after each typed character would
  // select the whole text, and the next key would overwrite it.
  if (CellEditors->Shown() == id && CellEditors->Row() == row && CellEditors->Column() == column)
    return;
  CellEditors->Open(id, row, column);
  // A text editor placed again selects its whole text, as a newly focused box does.
  if (auto* line = qobject_cast<QLineEdit*>(CellEditors->Editor(id))) line->selectAll();
}

// The rules may alter the typed text, and ShowState writes the result back. That does not come
// back here, since setText emits no textEdited.
void Frm5ToneForm::BoxChanged(int box, const QString& text) {
  if (closing_ || showing_) return;
  rules_.TextChanged(box, text);
  ShowState();
}

// A box that gains the focus while ShowState runs is not selected here, which is why ShowEditors
// selects the text itself.
void Frm5ToneForm::BoxEntered(int box) {
  if (closing_ || showing_) return;
  Box(box)->selectAll();
}

// Lets the rules act on the finished text; a focus loss caused by ShowState hiding an editor is
// dropped.
void Frm5ToneForm::BoxLeft(int box) {
  if (closing_ || showing_) return;
  rules_.LostFocus(box);
  ShowState();
}

// A negative number means there is no request. It runs after ShowState because a box can take the
// focus only when it is enabled. setFocus may make another box lose the focus and run BoxLeft
// before it returns, so the text is selected afterwards.
void Frm5ToneForm::ApplyFocusRequest() {
  const int box = rules_.TakeFocusRequest();
  if (box < 0) return;
  Box(box)->setFocus(Qt::OtherFocusReason);
  Box(box)->selectAll();
}

void Frm5ToneForm::OkClicked() {
  if (closing_) return;
  // If this returns false the dialog stays open, showing the rules' state with the focus on the
  // box they ask for. accept() comes last because done() sets closing_, after which the handlers
  // ignore everything.
  const bool stored = rules_.Ok();
  ShowState();
  ApplyFocusRequest();
  if (stored) accept();
}

void Frm5ToneForm::done(int result) {
  // OK, Cancel or the close box: no event of a control reaches the rules any more.
  closing_ = true;
  for (int id : {T5::kOwnIdBox, T5::kCodeEditor, T5::kPttIdBeginBox, T5::kPttIdEndBox})
    UnhookNoContextMenu(Box(id));
  QDialog::done(result);
}

// Returns only when the dialog has been closed, and drops its result: OK has already gone through
// the rules by then.
void Show5ToneDialog(QWidget* parent) {
  Frm5ToneForm dialog(parent);
  dialog.exec();
}

}  // namespace signalling::ui
