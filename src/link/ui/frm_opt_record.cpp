/*
 * Shows the radio's recordings in a grid whose cell texts are made when the view asks for them,
 * and leaves the decisions to RecordingWindowRules. A double click or Enter becomes RowActivated
 * with a 1-based row, which MSFlexGrid1_DblClick hands to ActivateRow; an OpenDialog answer opens
 * Frm_X_Record. The rules answer through StateChanged, which refreshes the buttons, and
 * RowsChanged, which redraws the grid. The session watch adds whether a session runs, and
 * ShowState combines both into the button states.
 */
#include "link/ui/frm_opt_record.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "link/session_watch.h"
#include "link/transfer.h"
#include "link/ui/frm_x_record.h"
#include "model/grid_headers.h"
#include "model/lang_text.h"
#include "model/list_kind.h"
#include "model/ui/dialog_helpers.h"
#include "model/ui/form_captions.h"
#include "platform/twips.h"

namespace radiolink {

namespace {

// Column widths and the header row's height, in twips.
constexpr std::array<int, kRecordingColumns> kColumnTwips = {600,  1200, 1500, 2500, 1500,
                                                             1500, 1000, 1500, 1500, 100};
constexpr int kHeaderRowTwips = 500;
// The window's least size, in twips: every column and a page of rows.
constexpr int kWindowWidthTwips = 14400;
constexpr int kWindowHeightTwips = 7200;

}  // namespace

// --- Grid --------------------------------------------------------------------

RecordingGridModel::RecordingGridModel(QObject* parent)
    : QAbstractTableModel(parent),
      headers_(model::GridHeaderTexts(model::kListRecordings, kRecordingColumns)) {}

// A flat table: a valid parent is a cell, and cells have no children.
int RecordingGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kRecordingRows;
}

int RecordingGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kRecordingColumns;
}

// Keeps the texts of one row, so the cells of a row asked for one after another cost a single
// ShowRecordRow call. The start value -1 matches no grid row, which makes the first call fill the
// cache. The returned reference holds the new row's texts as soon as another row is asked for, so
// use it at once.
const QStringList& RecordingGridModel::Cells(int32_t row) const {
  if (row != cachedRow_) {
    cachedCells_ = ShowRecordRow(row);
    cachedRow_ = row;
  }
  return cachedCells_;
}

QVariant RecordingGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole) {
    // Model rows count from 0 and recordings from 1: model row 4 shows recording row 5.
    const QStringList& cells = Cells(index.row() + 1);
    // A row with fewer texts than columns leaves the remaining cells empty.
    return index.column() < cells.size() ? cells[index.column()] : QString();
  }
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
  return {};
}

QVariant RecordingGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
  if (role != Qt::DisplayRole) return {};
  return section >= 0 && section < headers_.size() ? headers_[section] : QString();
}

Qt::ItemFlags RecordingGridModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// A row outside the grid is ignored. Row 5 announces model row 4, from the first column to the
// last.
void RecordingGridModel::RenderRow(int32_t row) {
  if (row < 1 || row > kRecordingRows) return;
  // The cache must go before the signal; otherwise the repaint could be served the old texts of
  // this very row.
  cachedRow_ = -1;
  emit dataChanged(index(row - 1, 0), index(row - 1, kRecordingColumns - 1), {Qt::DisplayRole});
}

// Announces the whole grid as changed, yet the view asks again just for the cells it paints, so
// the cost does not grow with the number of rows.
void RecordingGridModel::RenderAll() {
  cachedRow_ = -1;
  emit dataChanged(index(0, 0), index(kRecordingRows - 1, kRecordingColumns - 1),
                   {Qt::DisplayRole});
}

void RecordingGridView::keyPressEvent(QKeyEvent* event) {
  // Enter opens (or plays) the current row; it never reaches a button of the window.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (currentIndex().isValid()) emit RowActivated(currentIndex().row() + 1);
    // Accepted even without a current row, because an ignored key would travel on to the dialog.
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

// The base class handles the click first. A click below the last row gives an invalid index and
// asks for nothing, and so does another mouse button.
void RecordingGridView::mouseDoubleClickEvent(QMouseEvent* event) {
  QTableView::mouseDoubleClickEvent(event);
  const QModelIndex index = indexAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && index.isValid()) emit RowActivated(index.row() + 1);
}

// --- Window ------------------------------------------------------------------

Frm_Opt_Record::Frm_Opt_Record(QWidget* parent) : SessionBoundDialog(parent) {
  setObjectName(QStringLiteral("Frm_Opt_Record"));
  setWindowTitle(model::LangText(98230));
  const auto twips = [this](int t) { return platform::TwipsToPixels(t, logicalDpiX()); };

  MSFlexGrid1 = new RecordingGridView(this);
  MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
  // The view does not own its model; grid_ is a member of the window.
  MSFlexGrid1->setModel(&grid_);
  MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MSFlexGrid1->setWordWrap(false);
  // Tab leaves the grid for the buttons instead of stepping from cell to cell.
  MSFlexGrid1->setTabKeyNavigation(false);
  MSFlexGrid1->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  MSFlexGrid1->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  // Column 0 holds the row labels.
  MSFlexGrid1->verticalHeader()->hide();
  MSFlexGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // One fixed height for all rows spares the view from measuring thousands of them.
  MSFlexGrid1->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
  QHeaderView* header = MSFlexGrid1->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::Interactive);
  header->setHighlightSections(false);
  header->setMinimumHeight(twips(kHeaderRowTwips));
  // The filler column is narrow and takes what room is left.
  header->setMinimumSectionSize(1);
  // Comes after the minimum was lowered to 1: 100 twips are about 7 pixels at 96 DPI, which a
  // larger minimum section size would widen.
  header->resizeSection(kRecordingColumns - 1, twips(kColumnTwips[kRecordingColumns - 1]));
  header->setStretchLastSection(true);
  // The filler is counted with its planned width, since sectionSize would return its stretched
  // one.
  int columnsWidth = twips(kColumnTwips[kRecordingColumns - 1]);
  for (int c = 0; c < kRecordingColumns - 1; ++c) {
    // A column grows when its caption needs more room: 600 twips are 40 pixels at 96 DPI, so a
    // caption needing 52 makes it 52. The sum below reads the size back to count the width really
    // given.
    header->resizeSection(c, std::max(twips(kColumnTwips[c]), header->sectionSizeHint(c)));
    columnsWidth += header->sectionSize(c);
  }
  // Every column shows without scrolling sideways.
  MSFlexGrid1->setMinimumWidth(columnsWidth + MSFlexGrid1->verticalScrollBar()->sizeHint().width() +
                               2 * MSFlexGrid1->frameWidth());

  CommandRead = new QPushButton(model::LangText(30401), this);
  CommandRead->setObjectName(QStringLiteral("CommandRead"));
  Command_PlayMode = new QPushButton(this);
  Command_PlayMode->setObjectName(QStringLiteral("Command_PlayMode"));
  CommandClose = new QPushButton(this);
  CommandClose->setObjectName(QStringLiteral("CommandClose"));
  model::SetCloseCaption(this);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(CommandRead);
  buttons->addWidget(Command_PlayMode);
  buttons->addStretch(1);
  buttons->addWidget(CommandClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MSFlexGrid1, 1);
  layout->addLayout(buttons);
  // The widest of three needs wins: the layout with the full grid, the planned 14400 twips (960
  // pixels at 96 DPI) and the title's caption.
  setMinimumSize(std::max({layout->minimumSize().width(), twips(kWindowWidthTwips),
                           model::CaptionWidth(this)}),
                 twips(kWindowHeightTwips));
  setSizeGripEnabled(true);

  connect(MSFlexGrid1, &RecordingGridView::RowActivated, this,
          &Frm_Opt_Record::MSFlexGrid1_DblClick);
  connect(CommandRead, &QPushButton::clicked, &rules_, &RecordingWindowRules::CommandRead);
  connect(Command_PlayMode, &QPushButton::clicked, &rules_, &RecordingWindowRules::CommandPlayMode);
  // Close goes through reject, the same way out that Escape takes.
  connect(CommandClose, &QPushButton::clicked, this, &Frm_Opt_Record::reject);
  connect(&rules_, &RecordingWindowRules::StateChanged, this, &Frm_Opt_Record::ShowState);
  connect(&rules_, &RecordingWindowRules::RowsChanged, &grid_, &RecordingGridModel::RenderAll);
  WatchSessions(this, [this](bool running) {
    // Kept in a member because ShowState also runs on StateChanged, which does not tell whether a
    // session runs.
    sessionRunning_ = running;
    ShowState();
  });
  setTabOrder(MSFlexGrid1, CommandRead);
  setTabOrder(CommandRead, Command_PlayMode);
  setTabOrder(Command_PlayMode, CommandClose);
  MSFlexGrid1->setFocus();
}

void Frm_Opt_Record::ShowState() {
  Command_PlayMode->setText(model::LangText(rules_.ModeCaptionId()));
  // Reading and switching the mode need both the rules' consent and no running session; Close
  // depends on the session alone.
  CommandRead->setEnabled(rules_.ReadEnabled() && !sessionRunning_);
  Command_PlayMode->setEnabled(rules_.PlayModeEnabled() && !sessionRunning_);
  CommandClose->setEnabled(!sessionRunning_);
}

void Frm_Opt_Record::MSFlexGrid1_DblClick(int32_t row) {
  // ActivateRow does its own work for the row first; with any other answer there is nothing left
  // to do here.
  if (rules_.ActivateRow(row) != RecordingWindowRules::RowAction::OpenDialog) return;
  Frm_X_Record dialog(this);
  dialog.exec();
  // The entry may have changed while the dialog was open, so this one row is rendered afresh.
  grid_.RenderRow(row);
}

void ShowRecordingsWindow(QWidget* parent) {
  Frm_Opt_Record window(parent);
  window.exec();
}

}  // namespace radiolink
