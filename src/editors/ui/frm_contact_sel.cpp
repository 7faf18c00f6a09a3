/*
 * Lets the user pick one contact from a grid of names in a modal dialog. The picker object holds
 * the rows, the current cell and the cell texts; the table model only reads from it, so no names
 * are copied into the view. A move of the current cell goes from the selection model to the
 * picker, and the cells that lose and gain the long form are then redrawn. The outcome leaves
 * through the shared pick values, not through the dialog's own result.
 */
#include "editors/ui/frm_contact_sel.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "model/lang_text.h"
#include "platform/twips.h"

namespace editors::ui {

namespace {

// Six columns take 17520 of the window's 17820 twips.
constexpr int kColumnTwips = 2920;
constexpr QSize kWindowTwips(17820, 8805);

}  // namespace

// The picker's cells, drawn on demand: ten thousand names open at once.
class Frm_Contact_Sel::GridModel : public QAbstractTableModel {
 public:
  GridModel(const editors::ContactPicker& picker, QObject* parent)
      : QAbstractTableModel(parent), picker_(picker) {}

  int rowCount(const QModelIndex& parent) const override {
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : picker_.Rows();
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : editors::ContactPicker::kColumns;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::DisplayRole) return picker_.CellText(index.row(), index.column());
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignCenter);
    return {};
  }
  // A cell's text changed with the long form.
  void CellChanged(int entry) {
    // A negative entry stands for no cell. With six columns, entry 13 is row 13 / 6 = 2, column 13
    // % 6 = 1.
    if (entry < 0) return;
    const QModelIndex cell =
        index(entry / editors::ContactPicker::kColumns, entry % editors::ContactPicker::kColumns);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
  }

 private:
  // The dialog's members are destroyed before its child objects, so a destructor of this model
  // must not use the picker.
  const editors::ContactPicker& picker_;
};

Frm_Contact_Sel::Frm_Contact_Sel(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Frm_Contact_Sel"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(model::LangText(99119));

  MSFlexGrid1 = new QTableView(this);
  MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
  MSFlexGrid1->horizontalHeader()->hide();
  MSFlexGrid1->verticalHeader()->hide();
  MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MSFlexGrid1->setTabKeyNavigation(false);
  model_ = new GridModel(picker_, this);
  // This gives the view a new selection model, so the start cell and the connection below have to
  // come after it.
  MSFlexGrid1->setModel(model_);
  // Six columns of the designed width share the grid's width: no sideways scrolling.
  const double dpi = logicalDpiX();
  MSFlexGrid1->horizontalHeader()->setDefaultSectionSize(
      platform::TwipsToPixels(kColumnTwips, dpi));
  MSFlexGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  MSFlexGrid1->installEventFilter(this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(MSFlexGrid1);
  setFixedSize(platform::WindowInsideSize(kWindowTwips, dpi));

  // The start cell is set before the signal is connected, so showing it does not move the picker.
  if (picker_.CurrentRow() >= 0) {
    const QModelIndex current = model_->index(picker_.CurrentRow(), picker_.CurrentColumn());
    MSFlexGrid1->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
  }
  connect(MSFlexGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            // The old long-form entry has to be read before the move, which can change it;
            // otherwise the cell left behind would not be redrawn.
            const int before = picker_.LongFormEntry();
            picker_.MoveTo(current.row(), current.column());
            model_->CellChanged(before);
            model_->CellChanged(picker_.LongFormEntry());
          });
  connect(MSFlexGrid1, &QTableView::doubleClicked, this, [this] { Choose(); });
}

Frm_Contact_Sel::~Frm_Contact_Sel() = default;

void Frm_Contact_Sel::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The caller's contact in the middle of the grid, once the grid has its size.
  QTimer::singleShot(0, this, [this] {
    MSFlexGrid1->scrollTo(MSFlexGrid1->currentIndex(), QAbstractItemView::PositionAtCenter);
  });
}

bool Frm_Contact_Sel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == MSFlexGrid1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Returning true ends the handling of the key here, so the grid does not act on it as well.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Choose();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void Frm_Contact_Sel::Choose() {
  // When the picker refuses the choice, the dialog stays open.
  if (picker_.Choose()) accept();
}

bool ShowContactPicker(QWidget* parent) {
  Frm_Contact_Sel picker(parent);
  picker.exec();
  return editors::Pick().PickDone;
}

}  // namespace editors::ui
