/*
 * Shows a list of text lines in a modal window, as a one-column table fed by a small read-only
 * model. The constructor builds the model, the view and the Close button, and fixes the window's
 * size. The column's width waits for showEvent, because it depends on the width the view has got
 * from the layout. ShowConflictReport runs the window and returns once it is closed.
 */
#include "lists/ui/frm_conflict.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>
#include <vector>

#include "lists/import/import_message.h"
#include "model/ui/form_captions.h"
#include "platform/twips.h"

namespace lists {

namespace {

// The window's designed size, and how much narrower than the view its
// column may be.
constexpr int kWindowWidthTwips = 9600;
constexpr int kWindowHeightTwips = 6600;
constexpr int kColumnMarginTwips = 300;

// The report's lines as one column under the title.
class ConflictLinesModel : public QAbstractTableModel {
 public:
  // Keeps its own QStringList, so the model does not depend on the caller's list staying alive.
  ConflictLinesModel(const QStringList& lines, QObject* parent)
      : QAbstractTableModel(parent), lines_(lines) {}

  int rowCount(const QModelIndex& parent) const override {
    // Table cells have no children: a valid parent must give 0 here and in columnCount, or the
    // model would describe a tree.
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
  }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 1; }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return lines_.at(index.row());
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation == Qt::Horizontal && section == 0 && role == Qt::DisplayRole)
      return ConflictReportTitle();
    // Vertical headers and other roles keep Qt's defaults.
    return QAbstractTableModel::headerData(section, orientation, role);
  }

 private:
  const QStringList lines_;
};

}  // namespace

Frm_Conflict::Frm_Conflict(const QStringList& lines, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      lines_(lines) {
  setObjectName(QStringLiteral("Frm_Conflict"));
  setWindowTitle(ConflictReportCaption());

  MSFlexGrid1 = new QTableView(this);
  MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
  // A view does not own the model set on it; making the view the model's parent destroys the two
  // together.
  MSFlexGrid1->setModel(new ConflictLinesModel(lines_, MSFlexGrid1));
  MSFlexGrid1->verticalHeader()->hide();
  MSFlexGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // One fixed height for the rows, taken from the font, so that no line has to be measured to lay
  // out a long report.
  MSFlexGrid1->verticalHeader()->setDefaultSectionSize(MSFlexGrid1->fontMetrics().height() + 6);
  MSFlexGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  MSFlexGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  MSFlexGrid1->setWordWrap(false);
  // A line wider than the column would be cut rather than shortened with dots; FitColumn makes the
  // column wide enough to avoid both.
  MSFlexGrid1->setTextElideMode(Qt::ElideNone);
  // With the bar in place from the start, the view's height for rows does not change when
  // FitColumn widens the column.
  MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // One wide column scrolls by pixels, not by whole columns.
  MSFlexGrid1->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

  CommandClose = new QPushButton(this);
  CommandClose->setObjectName(QStringLiteral("CommandClose"));
  model::SetCloseCaption(this);
  connect(CommandClose, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(CommandClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MSFlexGrid1, 1);
  layout->addLayout(buttons);
  // The designed size gives way to the layout's minimum, so that a large font cannot push the
  // button out of the window.
  setFixedSize(
      platform::WindowInsideSize(QSize(kWindowWidthTwips, kWindowHeightTwips), logicalDpiY())
          .expandedTo(minimumSizeHint()));
}

// The base class goes first; by then the layout has sized the view, and FitColumn can read its
// real width.
void Frm_Conflict::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FitColumn();
}

void Frm_Conflict::FitColumn() {
  // At least the view's width less a margin; wider when a line needs it.
  const QFontMetrics lines = MSFlexGrid1->fontMetrics();
  // The title is measured in the header's font and the lines in the view's, as the two may differ.
  int widest =
      MSFlexGrid1->horizontalHeader()->fontMetrics().horizontalAdvance(ConflictReportTitle());
  // Longer lines first; a line that its length in the widest characters
  // keeps within the widest found cannot be wider, nor can a shorter one.
  const QStringList& report = lines_;
  // Sorts positions instead of the strings, which leaves lines_ in the order the model shows.
  std::vector<qsizetype> byLength(static_cast<size_t>(report.size()));
  std::iota(byLength.begin(), byLength.end(), 0);
  std::sort(byLength.begin(), byLength.end(),
            [&report](qsizetype a, qsizetype b) { return report[a].size() > report[b].size(); });
  // At least 1: a font reporting 0 would make the bound below 0 for any line and end the loop
  // before one was measured.
  const int widestChar = std::max(lines.maxWidth(), 1);
  for (const qsizetype i : byLength) {
    // With widest at 500 and widestChar at 20, a line of 26 characters (bound 520) is measured,
    // while one of 25 (bound 500) ends the loop.
    if (report[i].size() * widestChar <= widest) break;
    widest = std::max(widest, lines.horizontalAdvance(report[i]));
  }
  // The cell's own padding on both sides.
  widest += 2 * lines.averageCharWidth() + 8;
  const int least =
      MSFlexGrid1->viewport()->width() - platform::TwipsToPixels(kColumnMarginTwips, logicalDpiX());
  // In a view 620 pixels wide with a margin of 20, the column gets at least 600; a line needing
  // 900 makes it 900 and the view scrolls.
  MSFlexGrid1->setColumnWidth(0, std::max(widest, least));
}

void ShowConflictReport(QWidget* owner, const QStringList& lines) {
  Frm_Conflict report(lines, owner);
  report.exec();
}

}  // namespace lists
