/*
 * Shows the friends list in a modal dialog where the user searches for an entry, adds it or
 * deletes a row. The rules object holds the data and decides what is allowed; the dialog passes it
 * the search texts, the selected row and the button presses, then redraws from its state. OK calls
 * the rules' Ok before closing, while Cancel and Esc close without that call. The widgets must all
 * exist before the rules are loaded and drawn for the first time.
 */
#include "editors/ui/frm_friend.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editors/key_filter.h"
#include "editors/ui/list_view_sync.h"
#include "model/lang_text.h"
#include "model/ui/dialog_helpers.h"
#include "platform/twips.h"

namespace editors::ui {

namespace {

constexpr int kBoxWidthTwips = 2400;
constexpr int kResultWidthTwips = 3600;
constexpr int kResultHeightTwips = 1000;
constexpr int kListWidthTwips = 6600;
constexpr int kListHeightTwips = 3600;
// At 96 dpi, where 15 twips make a pixel, a button is at least 73 by 25 pixels.
constexpr int kButtonWidthTwips = 1095;
constexpr int kButtonHeightTwips = 375;

// The friend list's columns: position, name, DMR ID, call sign.
constexpr int kPositionColumn = 0;
constexpr int kNameColumn = 1;
constexpr int kIdColumn = 2;
constexpr int kCallSignColumn = 3;

}  // namespace

Frm_Friend::Frm_Friend(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Frm_Friend"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  const double dpi = logicalDpiX();
  const auto twips = [dpi](int value) { return platform::TwipsToPixels(value, dpi); };
  auto makeButton = [&](const char* name, const QString& text) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(name));
    // With this off, a button does not become the default by gaining the focus, so OK keeps that
    // role throughout.
    button->setAutoDefault(false);
    // The size hint is taken from the text passed in, so a caption set later does not change this
    // minimum.
    button->setMinimumSize(std::max(twips(kButtonWidthTwips), button->sizeHint().width()),
                           twips(kButtonHeightTwips));
    return button;
  };
  auto makeBox = [&](const char* name, int maxLength) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(maxLength);
    box->setMinimumWidth(twips(kBoxWidthTwips));
    // The filter makes Enter in a search box start the search.
    box->installEventFilter(this);
    return box;
  };

  // The search: three criteria, the search button, the entry found and Add.
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Text1 = makeBox("Text1", editors::FriendListEditor::kIdLength);
  Text2 = makeBox("Text2", editors::FriendListEditor::kNameLength);
  Text3 = makeBox("Text3", editors::FriendListEditor::kCallSignLength);
  CommandSearch = makeButton("CommandSearch", QString());
  Text4 = new QPlainTextEdit(this);
  Text4->setObjectName(QStringLiteral("Text4"));
  Text4->setReadOnly(true);
  Text4->setTabChangesFocus(true);
  // Room for the four lines of an entry found, the empty line after them when
  // the last line ends with a line end (Brenlow's result), and one more for a
  // fallback font's taller lines (Chinese texts).
  const QMargins frame = Text4->contentsMargins();
  Text4->setMinimumWidth(twips(kResultWidthTwips));
  // The larger height wins. At 96 dpi 1000 twips are about 67 pixels; with a line spacing of 16
  // and a document margin of 4 the text needs 6 * 16 + 2 * 4 = 104 plus the frame, so the text
  // decides.
  Text4->setFixedHeight(std::max(twips(kResultHeightTwips),
                                 6 * Text4->fontMetrics().lineSpacing() +
                                     2 * static_cast<int>(Text4->document()->documentMargin()) +
                                     frame.top() + frame.bottom()));
  CommandAdd = makeButton("CommandAdd", QStringLiteral("&Add"));
  // Boxes and buttons added to this layout become children of Frame1, although they were created
  // under the dialog.
  auto* search = new QGridLayout(Frame1);
  const char* const labels[] = {"DMR ID", "Name", "Call Sign"};
  QLineEdit* const boxes[] = {Text1, Text2, Text3};
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(QLatin1String(labels[i]), Frame1);
    label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    label->setBuddy(boxes[i]);
    search->addWidget(label, i, 0, Qt::AlignRight | Qt::AlignVCenter);
    search->addWidget(boxes[i], i, 1);
  }
  search->addWidget(CommandSearch, 0, 2, Qt::AlignTop);
  search->addWidget(Text4, 3, 0, 1, 2);
  search->addWidget(CommandAdd, 3, 2, Qt::AlignTop);
  search->setColumnStretch(1, 1);

  // The friend list and Delete.
  Label4 = new QLabel(this);
  Label4->setObjectName(QStringLiteral("Label4"));
  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setColumnCount(4);
  ListView1->setRootIsDecorated(false);
  // Equal row heights spare the view from measuring each row, which matters in a long list.
  ListView1->setUniformRowHeights(true);
  ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListView1->header()->setSectionsMovable(false);
  ListView1->header()->setStretchLastSection(false);
  ListView1->setMinimumSize(twips(kListWidthTwips), twips(kListHeightTwips));
  CommandDel = makeButton("CommandDel", QStringLiteral("&Del"));
  auto* friends = new QGridLayout;
  friends->addWidget(Label4, 0, 0);
  friends->addWidget(ListView1, 1, 0);
  friends->addWidget(CommandDel, 1, 1, Qt::AlignTop);
  friends->setRowStretch(1, 1);

  CommandOK = makeButton("CommandOK", QString());
  CommandCancel = makeButton("CommandCancel", QString());
  // An Enter that no widget takes presses OK; the three search boxes take theirs in eventFilter.
  CommandOK->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(CommandOK);
  buttons->addWidget(CommandCancel);

  auto* outer = new QVBoxLayout(this);
  outer->addWidget(Frame1);
  outer->addLayout(friends, 1);
  outer->addLayout(buttons);

  QWidget* order[] = {Text1,      Text2,     Text3,      CommandSearch, Text4,
                      CommandAdd, ListView1, CommandDel, CommandOK,     CommandCancel};
  // Each pass links a widget to the one before it, so the loop starts at 1 and ten widgets need
  // nine links.
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  connect(CommandSearch, &QPushButton::clicked, this, &Frm_Friend::Search);
  connect(CommandAdd, &QPushButton::clicked, this, [this] {
    rules_.Add();
    ShowState();
  });
  connect(CommandDel, &QPushButton::clicked, this, [this] {
    rules_.Delete();
    ShowState();
  });
  OnUserSelection(ListView1, [this](int row) {
    rules_.SelectRow(row);
    // The user's click has already changed the view, so the record of what is shown is brought
    // level with the rules here, without a redraw.
    shownRows_.selected = rules_.List().rows.selected;
  });
  connect(CommandOK, &QPushButton::clicked, this, [this] {
    rules_.Ok();
    accept();
  });
  connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);

  // Captions come first, since the window's size is worked out below from the title and the
  // laid-out widgets.
  SetCaptions();
  rules_.Load();
  ShowState();
  Text1->setFocus();
  // Activating the layout makes it work out its sizes now, before the size hint is read and fixed.
  layout()->activate();
  // The window is at least as wide as its title plus 1800 twips, 120 pixels at 96 dpi. The height
  // of 0 leaves the layout's own height in force.
  setFixedSize(sizeHint().expandedTo(
      QSize(fontMetrics().horizontalAdvance(windowTitle()) + twips(1800), 0)));
}

void Frm_Friend::SetCaptions() {
  setWindowTitle(model::LangText(30900));
  Frame1->setTitle(model::LangText(30910));
  Label4->setText(model::LangText(30911));
  CommandSearch->setText(model::LangText(30920));
  model::SetOkCancelCaptions(this);
  const QStringList headings{model::LangText(98121), model::LangText(98122), model::LangText(98123),
                             model::LangText(98124)};
  ListView1->setHeaderLabels(headings);
  // Position, ID and call sign as wide as they need; the name takes the rest.
  ListView1->header()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
  // The sample texts set the widths: 16777215 is the largest 24-bit number, and W is among the
  // widest letters.
  FitColumn(ListView1, kPositionColumn, QStringLiteral("160000"));
  FitColumn(ListView1, kIdColumn, QStringLiteral("16777215"));
  FitColumn(ListView1, kCallSignColumn, QStringLiteral("WWWWWWWW"));
}

// Redraws what depends on the rules, so it has to follow each call that can change the result, the
// Add button or the rows. The search boxes are left alone, and the typed criteria stay for another
// search.
void Frm_Friend::ShowState() {
  Text4->setPlainText(editors::LinesToBox(rules_.ResultText()));
  CommandAdd->setEnabled(rules_.AddEnabled());
  ShowListView(ListView1, rules_.List().rows, shownRows_);
}

void Frm_Friend::Search() {
  // The criteria reach the rules only here, as typed; editing a box has no effect on them until
  // the next search.
  rules_.idText = Text1->text();
  rules_.nameText = Text2->text();
  rules_.callSignText = Text3->text();
  rules_.Search();
  ShowState();
}

bool Frm_Friend::eventFilter(QObject* watched, QEvent* event) {
  // Without this, Enter in a search box would go on to the default button, and OK would close the
  // dialog instead of searching. Both the main and the keypad Enter count.
  if (event->type() == QEvent::KeyPress &&
      (watched == Text1 || watched == Text2 || watched == Text3)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Search();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ShowFriendDialog(QWidget* parent) {
  // Each call builds a new dialog, so the rules are loaded afresh and the search boxes start
  // empty. The result of exec is not needed, as the OK handler has already called the rules.
  Frm_Friend dialog(parent);
  dialog.exec();
}

}  // namespace editors::ui
