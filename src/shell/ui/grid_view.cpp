#include "shell/ui/grid_view.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QStylePainter>
#include <QToolTip>
#include <algorithm>

#include "model/list_positions.h"
#include "model/row_render.h"
#include "platform/twips.h"
#include "shell/grid_commands.h"
#include "shell/grid_model.h"
#include "shell/window_tables.h"

namespace shell::ui {

namespace {

// The label column is 800 twips wide.
constexpr int kLabelColumnTwips = 800;

// Double-byte characters of the code page as wide as any: ideographs and
// full-width forms.
constexpr char16_t kWideCharacters[] = u"中國鬱龘Ｗ＠";

// The widest texts a text field of `bytes` bytes holds in this font: all of
// its widest single-byte character, or half as many of its widest
// double-byte one (any mix of the two is no wider than one of these).
QStringList WidestFieldTexts(const QFontMetrics& metrics, int bytes) {
  if (bytes <= 0) return {};
  const auto widest = [&metrics](QStringView characters) {
    QChar found = characters.front();
    for (const QChar c : characters)
      if (metrics.horizontalAdvance(c) > metrics.horizontalAdvance(found)) found = c;
    return found;
  };
  QString single;
  for (char16_t c = 0x20; c < 0x7F; ++c) single += QChar(c);
  single += QChar(0x20AC);  // the code page's one single-byte character beyond ASCII
  return {QString(bytes, widest(single)), QString(bytes / 2, widest(kWideCharacters))};
}

}  // namespace

ListGridView::ListGridView(ListGridModel* model, QWidget* parent)
    : QTableView(parent), grid_(model), kind_(model->Kind()) {
  setObjectName(QStringLiteral("MSFlexGrid1_%1").arg(kind_));
  setModel(model);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  setTabKeyNavigation(false);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setStretchLastSection(true);
  horizontalHeader()->setHighlightSections(false);
  if (auto* corner = findChild<QAbstractButton*>()) corner->installEventFilter(this);
  ApplyLayout();
}

int ListGridView::Twips(int twips) const { return platform::TwipsToPixels(twips, logicalDpiX()); }

int ListGridView::CellWidth(const model::ColumnTexts& shows) const {
  // Each text measured as the view sizes a cell that shows it.
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.features |= QStyleOptionViewItem::HasDisplay;
  option.displayAlignment = Qt::AlignCenter;
  int widest = 0;
  const auto measure = [&](const QString& text) {
    option.text = text;
    widest = std::max(
        widest, style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width());
  };
  for (const QString& text : shows.texts) measure(text);
  for (const QString& text : WidestFieldTexts(option.fontMetrics, shows.fieldBytes)) measure(text);
  // The grid line takes a pixel of the column.
  return widest > 0 && showGrid() ? widest + 1 : widest;
}

void ListGridView::ApplyLayout() {
  QHeaderView* header = horizontalHeader();
  const std::vector<int> widths = Seams().GridColumnWidths(kind_);
  const std::vector<model::ColumnTexts> shows = model::GridColumnTexts(kind_);
  const int columns = grid_->columnCount();
  // The row labels take the label column's place.
  setColumnHidden(0, true);
  for (int c = 1; c < columns; ++c) {
    const bool shown = IsGridColumnShown(kind_, c);
    setColumnHidden(c, !shown);
    if (!shown || c == columns - 1) continue;
    const int twips = c < static_cast<int>(widths.size()) ? widths[c] : 0;
    // Never narrower than its caption or than the widest text it can show.
    int width = std::max(Twips(twips), header->sectionSizeHint(c));
    if (c < static_cast<int>(shows.size()))
      width = std::max(width, CellWidth(shows[static_cast<size_t>(c)]));
    header->resizeSection(c, width);
  }

  const QFontMetrics metrics(font());
  verticalHeader()->setDefaultSectionSize(metrics.height() + 8);
  const QString corner = grid_->headerData(0, Qt::Horizontal).toString();
  const int margin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) + 8;
  verticalHeader()->setMinimumWidth(std::max(
      Twips(kLabelColumnTwips), QFontMetrics(header->font()).horizontalAdvance(corner) + margin));
  header->setMinimumHeight(Twips(kGridHeaderRowTwips));
}

int32_t ListGridView::CurrentRow() const {
  const QModelIndex current = currentIndex();
  return current.isValid() ? current.row() + 1 : 0;
}

void ListGridView::SetCurrentRow(int32_t row) {
  if (row < 1 || row > grid_->rowCount()) return;
  const int column = std::max(currentIndex().isValid() ? currentIndex().column() : 1, 1);
  const QModelIndex index = grid_->index(row - 1, column);
  selectionModel()->setCurrentIndex(
      index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int ListGridView::VisibleRowCount() const {
  const int height = verticalHeader()->defaultSectionSize();
  return height > 0 ? viewport()->height() / height : 0;
}

void ListGridView::SetTopRow(int32_t row) { verticalScrollBar()->setValue(row - 1); }

void ListGridView::keyPressEvent(QKeyEvent* event) {
  const int32_t row = CurrentRow();
  if (const std::optional<ListEditOp> op = GridKeyOperation(event->key(), event->modifiers())) {
    if (row > 0) RunListEdit(*op, kind_, row);
    event->accept();
    return;
  }
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && row > 0) {
    emit OpenRowRequested(kind_, row);
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

void ListGridView::mouseDoubleClickEvent(QMouseEvent* event) {
  QTableView::mouseDoubleClickEvent(event);
  const QModelIndex index = indexAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && index.isValid())
    emit OpenRowRequested(kind_, index.row() + 1);
}

void ListGridView::contextMenuEvent(QContextMenuEvent* event) {
  QModelIndex index;
  QPoint at = event->globalPos();
  if (event->reason() == QContextMenuEvent::Mouse) {
    index = indexAt(event->pos());
  } else {
    index = currentIndex();
    at = viewport()->mapToGlobal(visualRect(index).center());
  }
  // Only a data row offers the menu.
  if (!index.isValid()) return;
  setFocus(Qt::MouseFocusReason);
  selectionModel()->setCurrentIndex(
      index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  emit ContextMenuRequested(kind_, index.row() + 1, at);
  event->accept();
}

void ListGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (!current.isValid()) return;
  model::Positions().CurListRow[kind_] = current.row() + 1;
  model::Positions().CurListCol[kind_] = current.column();
}

bool ListGridView::viewportEvent(QEvent* event) {
  // A cell narrower than its text (a long message, a list of members, a
  // column the user made narrow) shows the whole text as its tool tip.
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString text = index.isValid() ? index.data().toString() : QString();
    const int needed = sizeHintForIndex(index).width() + (showGrid() ? 1 : 0);
    if (!text.isEmpty() && needed > columnWidth(index.column()))
      QToolTip::showText(help->globalPos(), text, viewport(), visualRect(index));
    else
      QToolTip::hideText();
    return true;
  }
  return QTableView::viewportEvent(event);
}

bool ListGridView::eventFilter(QObject* watched, QEvent* event) {
  // The corner shows the caption of the label column.
  if (event->type() == QEvent::Paint) {
    if (auto* corner = qobject_cast<QAbstractButton*>(watched)) {
      QStylePainter painter(corner);
      QStyleOptionHeader option;
      option.initFrom(corner);
      option.rect = corner->rect();
      option.text = grid_->headerData(0, Qt::Horizontal).toString();
      option.textAlignment = Qt::AlignCenter;
      option.position = QStyleOptionHeader::OnlyOneSection;
      option.orientation = Qt::Horizontal;
      option.state |= QStyle::State_Raised;
      painter.drawControl(QStyle::CE_Header, option);
      return true;
    }
  }
  return QTableView::eventFilter(watched, event);
}

}  // namespace shell::ui
