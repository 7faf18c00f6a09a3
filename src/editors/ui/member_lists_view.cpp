/*
 * Builds the two channel lists with their move and order buttons and keeps them in step with
 * MemberLists, which holds the real lists and selections. A user's selection goes to the rules
 * through Selected(), and ShowSelection() brings the rules' selection back with signals blocked,
 * so the two do not echo each other. Moves and sorts are decided by the rules first and only then
 * shown. MemberListDialog joins this view to the record dialog and refreshes its other controls
 * after a move.
 */
#include "editors/ui/member_lists_view.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "model/ui/list_view_helpers.h"
#include "platform/twips.h"

namespace editors::ui {

namespace {

// Designed sizes in twips: the lists and their two shown columns, the move
// and order buttons, and where In, Out and "Order By" stand below a list's top.
constexpr int kListWidth = 4095;
// At 96 dpi 5895 twips are 393 pixels.
constexpr int kListHeight = 5895;
constexpr int kIdWidth = 800;
constexpr int kNameWidth = 3200;
constexpr int kMoveWidth = 615;
constexpr int kOrderWidth = 855;
constexpr int kButtonHeight = 375;
constexpr int kInTop = 840;
constexpr int kOutGap = 585;

// The member list's order buttons, then the available list's. Each has an
// access key of its own, none of them N, P, O or C: the editor's Next,
// Previous, OK and Cancel take those.
const char* const kOrderCaptions[] = {"&ID", "N&ame", "&Up", "Do&wn", "I&D", "Na&me"};

}  // namespace

// The lambda keeps a reference to the rules, so the editor must outlive this view.
MemberListsView::MemberListsView(editors::MemberListEditor& rules, QWidget* dialog)
    : MemberListsView(rules.Lists(), dialog, [&rules] { rules.MembersMoved(); }) {}

MemberListsView::MemberListsView(editors::MemberLists& lists, QWidget* dialog,
                                 std::function<void()> moved)
    : lists_(lists), moved_(std::move(moved)), dialog_(dialog) {
  const double dpi = dialog->logicalDpiX();
  // The designed size is only a lower limit: a caption that needs more room in the current font
  // widens the button instead of being cut.
  auto button = [&](const char* name, const QString& text, int widthTwips) {
    auto* b = new QPushButton(text, dialog);
    b->setObjectName(QLatin1String(name));
    b->setMinimumSize(
        std::max(platform::TwipsToPixels(widthTwips, dpi), b->minimumSizeHint().width()),
        std::max(platform::TwipsToPixels(kButtonHeight, dpi), b->minimumSizeHint().height()));
    return b;
  };
  // Index 0 is the available list and 1 the member list, here and in each method that takes a list
  // number.
  for (int i = 0; i < 2; ++i) {
    Label3[i] = new QLabel(dialog);
    Label3[i]->setObjectName(QStringLiteral("Label3_%1").arg(i));
    auto* tree = new QTreeWidget(dialog);
    tree->setObjectName(QStringLiteral("ListView1_%1").arg(i));
    tree->setColumnCount(4);
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(false);
    tree->setIndentation(0);
    tree->setUniformRowHeights(true);
    tree->setAllColumnsShowFocus(true);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The sort and position columns hold keys, never shown.
    tree->setColumnHidden(editors::kChannelSort, true);
    tree->setColumnHidden(editors::kChannelUpDown, true);
    Label3[i]->setBuddy(tree);
    // Qt reports the selected row and the current row by separate signals, and either may come
    // first. Selected() needs both, so it runs on both signals and the later call sees the settled
    // state.
    connect(tree, &QTreeWidget::itemSelectionChanged, this, [this, i] { Selected(i); });
    connect(tree, &QTreeWidget::currentItemChanged, this, [this, i] { Selected(i); });
    ListView1[i] = tree;
  }
  CommandIn = button("CommandIn", QStringLiteral(">>"), kMoveWidth);
  CommandOut = button("CommandOut", QStringLiteral("<<"), kMoveWidth);
  connect(CommandIn, &QPushButton::clicked, this, [this] { Move(true); });
  connect(CommandOut, &QPushButton::clicked, this, [this] { Move(false); });
  // "Order By" and the button captions are the same in every language.
  Label4 = new QLabel(QStringLiteral("Order By"), dialog);
  Label4->setObjectName(QStringLiteral("Label4"));
  Label5 = new QLabel(QStringLiteral("Order By"), dialog);
  Label5->setObjectName(QStringLiteral("Label5"));
  // The button's position is also the value cast to MemberOrder in Order(), so the buttons, the
  // captions and that enum must keep the same order.
  for (int k = 0; k < 6; ++k) {
    const QByteArray name = QStringLiteral("Command_Order_%1").arg(k).toLatin1();
    Command_Order[k] = button(name.constData(), QLatin1String(kOrderCaptions[k]), kOrderWidth);
    connect(Command_Order[k], &QPushButton::clicked, this, [this, k] { Order(k); });
  }
}

// Uses three rows: the labels, then the lists with the buttons beside them, then the order buttons
// of the available list. Starting at row 1 it fills rows 1 to 3 and returns 4.
int MemberListsView::Place(QGridLayout* grid, int row) {
  const double dpi = dialog_->logicalDpiX();
  grid->addWidget(Label3[0], row, 0, Qt::AlignLeft | Qt::AlignBottom);
  grid->addWidget(Label3[1], row, 2, Qt::AlignLeft | Qt::AlignBottom);
  grid->addWidget(ListView1[0], row + 1, 0);
  grid->addWidget(ListView1[1], row + 1, 2);

  auto* move = new QVBoxLayout;
  move->addSpacing(platform::TwipsToPixels(kInTop, dpi));
  move->addWidget(CommandIn);
  move->addSpacing(platform::TwipsToPixels(kOutGap, dpi));
  move->addWidget(CommandOut);
  move->addStretch(1);
  grid->addLayout(move, row + 1, 1);

  auto* order = new QVBoxLayout;
  order->addSpacing(platform::TwipsToPixels(kInTop, dpi));
  order->addWidget(Label4);
  // Buttons 0 to 3 order the members and stand beside them; 4 and 5 order the available list and
  // go below it.
  for (int k = 0; k < 4; ++k) order->addWidget(Command_Order[k]);
  order->addStretch(1);
  grid->addLayout(order, row + 1, 3);

  auto* available = new QHBoxLayout;
  available->addWidget(Label5);
  available->addWidget(Command_Order[4]);
  available->addWidget(Command_Order[5]);
  available->addStretch(1);
  grid->addLayout(available, row + 2, 0);
  return row + 3;
}

QList<QWidget*> MemberListsView::TabChain() const {
  return {ListView1[0],     CommandIn,        CommandOut,       ListView1[1],     Command_Order[0],
          Command_Order[1], Command_Order[2], Command_Order[3], Command_Order[4], Command_Order[5]};
}

void MemberListsView::Load() {
  Write(0);
  Write(1);
  FitColumns();
}

// Measures the rows of both lists and gives both widgets the same widths, so a row moved across
// still fits without measuring again.
void MemberListsView::FitColumns() {
  // The designed widths, or more when a number or a name needs it.
  const double dpi = dialog_->logicalDpiX();
  const QFontMetrics fm(ListView1[0]->font());
  // Room for the text margin on both sides plus 4 pixels to spare: a style margin of 2 gives 2 *
  // (2 + 1) + 4 = 10.
  const int margin = 2 * (ListView1[0]->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 4;
  int id = platform::TwipsToPixels(kIdWidth, dpi);
  int name = platform::TwipsToPixels(kNameWidth, dpi);
  for (const model::ListViewState* list : {&lists_.Available(), &lists_.Members()}) {
    for (const model::ListViewItem& item : list->items) {
      // The column only grows: at 96 dpi the designed 800 twips are about 53 pixels, so a number
      // 60 pixels wide with a margin of 10 makes it 70.
      id = std::max(id, fm.horizontalAdvance(item.main.text) + margin);
      name = std::max(name, fm.horizontalAdvance(item.sub[0].text) + margin);
    }
  }
  for (QTreeWidget* tree : ListView1) {
    tree->setColumnWidth(editors::kChannelId, id);
    tree->setColumnWidth(editors::kChannelName, name);
    // Both columns fit beside the vertical scroll bar.
    const int width = id + name + tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                      2 * tree->frameWidth() + 2;
    tree->setMinimumSize(std::max(platform::TwipsToPixels(kListWidth, dpi), width),
                         platform::TwipsToPixels(kListHeight, dpi));
  }
}

void MemberListsView::Write(int list) {
  QTreeWidget* tree = ListView1[list];
  {
    // Without the block, filling the widget would fire selection signals, and Selected() would
    // overwrite the selection in the rules with a passing one.
    const QSignalBlocker block(tree);
    model::WriteListView(tree, list == 0 ? lists_.Available() : lists_.Members());
  }
  ShowSelection(list);
}

// Copies the selection from the rules to the widget, the opposite way to Selected(). Numbers count
// from 1, so 0 clears both the selection and the current row.
void MemberListsView::ShowSelection(int list) {
  QTreeWidget* tree = ListView1[list];
  const int number = (list == 0 ? lists_.Available() : lists_.Members()).selected;
  const QSignalBlocker block(tree);
  QTreeWidgetItem* item = number >= 1 ? tree->topLevelItem(number - 1) : nullptr;
  if (item) {
    tree->setCurrentItem(item);
    tree->scrollToItem(item);
  } else {
    tree->clearSelection();
    tree->setCurrentItem(nullptr);
  }
}

void MemberListsView::Selected(int list) {
  // The selected row is the current row when it is shown as selected.
  QTreeWidget* tree = ListView1[list];
  QTreeWidgetItem* current = tree->currentItem();
  // A row can be current without being selected; that counts as 0, no selection. The first row,
  // selected, gives 0 + 1 = 1.
  const int number = current && current->isSelected() ? tree->indexOfTopLevelItem(current) + 1 : 0;
  if (list == 0)
    lists_.SelectAvailable(number);
  else
    lists_.SelectMember(number);
}

// Moves the selected row in the rules, then in the widgets, without filling either list again.
// When the rules refuse, the method ends with both lists as they were.
void MemberListsView::Move(bool in) {
  const int from = in ? 0 : 1;
  // The rules decide; the widgets then move the same row the same way.
  ShowSelection(from);
  if (!(in ? lists_.In() : lists_.Out())) return;
  // Runs before the widgets change, so the editor can already adjust to the new members; it may be
  // empty.
  if (moved_) moved_();
  {
    // Taking a row out of one list and adding it to the other can change the selection in both, so
    // both are kept from reporting to the rules.
    const QSignalBlocker blockAvailable(ListView1[0]);
    const QSignalBlocker blockMembers(ListView1[1]);
    model::ListViewMoveItemTo(ListView1[from], ListView1[1 - from], lists_.Form().movedSubItems);
  }
  // The rules have chosen the selection that follows the move; show it in the list that lost the
  // row.
  ShowSelection(from);
  // The row moved stands last in the other list.
  QTreeWidget* to = ListView1[1 - from];
  to->scrollToItem(to->topLevelItem(to->topLevelItemCount() - 1));
  // Comes last, when rules and widgets agree again, because the dialog answers it by showing its
  // controls anew.
  emit Moved();
}

void MemberListsView::Order(int index) {
  // Only the list that was reordered is written, and only when the rules report a change: index 2
  // rewrites the members, index 5 the available list.
  if (lists_.Order(static_cast<editors::MemberOrder>(index))) Write(index >= 4 ? 0 : 1);
}

// The base class takes ownership of the rules first, so the view must get them through Rules();
// the `rules` parameter is already empty by then.
MemberListDialog::MemberListDialog(std::unique_ptr<editors::MemberListEditor> rules,
                                   QWidget* parent)
    : RecordEditorDialog(std::move(rules), parent),
      lists_(std::make_unique<MemberListsView>(static_cast<editors::MemberListEditor&>(Rules()),
                                               this)) {
  connect(lists_.get(), &MemberListsView::Moved, this, [this] { ShowControls(); });
}

// The lists' view goes first, and with it its links to the lists' widgets.
MemberListDialog::~MemberListDialog() = default;

// Called from ShowState(), at opening and after each step to another record, because a different
// record has different lists.
void MemberListDialog::LoadOwnControls() { lists_->Load(); }

}  // namespace editors::ui
