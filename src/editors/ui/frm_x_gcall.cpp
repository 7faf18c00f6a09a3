/*
 * Edits a group list as a name and two lists, with buttons that move contacts between the
 * available ones and the members. GroupListEditor holds both lists and their selections; a
 * selection or a move goes to it first, and after a move both views are shown again from it. The
 * constructor creates the extra widgets before BuildForm, whose layout step places them. If the
 * rules report a fill error, a short timer rejects the dialog.
 */
#include "editors/ui/frm_x_gcall.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editors/group_list_editor.h"
#include "editors/ui/list_view_sync.h"
#include "model/lang_text.h"
#include "platform/twips.h"

namespace editors::ui {

namespace {

using Control = FormField::Control;

// Only the name is a table field; the lists are built by hand in the constructor.
constexpr FormField kFields[] = {
    {.control = Control::Text,
     .index = GroupListEditor::kName,
     .name = "Text1",
     .labelName = "Label1",
     .labelId = 21503,
     .widthTwips = 4500,
     .heightTwips = 360},
};

constexpr int kListWidthTwips = 3900;
constexpr int kListHeightTwips = 4200;
constexpr int kMoveButtonWidthTwips = 600;
// A fill error closes the dialog this long after its message.
constexpr int kCloseAfterFillErrorMs = 100;

// The columns of both lists: the contact's name and its ID; the list items'
// other two columns are not shown.
constexpr int kNameColumn = 0;
constexpr int kIdColumn = 1;

}  // namespace

Frm_X_GCall::Frm_X_GCall(QWidget* parent)
    : RecordEditorDialog(std::make_unique<GroupListEditor>(), parent) {
  setObjectName(QStringLiteral("Frm_X_GCall"));
  // Single-shot, so one fill error leads to one reject.
  closeTimer_ = new QTimer(this);
  closeTimer_->setSingleShot(true);
  closeTimer_->setInterval(kCloseAfterFillErrorMs);
  connect(closeTimer_, &QTimer::timeout, this, &QDialog::reject);

  ListView1 = MakeList("ListView1");
  ListView2 = MakeList("ListView2");
  // The user's selection is already on screen, so it is copied into the shown state as well; that
  // keeps the record passed to ShowListView in step with the view.
  OnUserSelection(ListView1, [this](int item) {
    GroupRules().SelectAvailable(item);
    shownAvailable_.selected = GroupRules().Available().selected;
  });
  OnUserSelection(ListView2, [this](int item) {
    GroupRules().SelectMember(item);
    shownMembers_.selected = GroupRules().Members().selected;
  });
  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label3 = new QLabel(this);
  Label3->setObjectName(QStringLiteral("Label3"));
  // The move buttons keep their designed texts in every language.
  Command1 = new QPushButton(QStringLiteral(">>"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2 = new QPushButton(QStringLiteral("<<"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  for (QPushButton* button : {Command1, Command2}) {
    // Push buttons in a QDialog are auto-default, so without this Enter could move a contact.
    button->setAutoDefault(false);
    button->setMinimumWidth(platform::TwipsToPixels(kMoveButtonWidthTwips, logicalDpiX()));
  }
  connect(Command1, &QPushButton::clicked, this, [this] {
    GroupRules().AddMember();
    ShowOwnControls();
  });
  connect(Command2, &QPushButton::clicked, this, [this] {
    GroupRules().RemoveMember();
    ShowOwnControls();
  });

  BuildForm(kFields, QSize(9600, 6000));
}

QLayout* Frm_X_GCall::ArrangeFields(const std::vector<BuiltField>& fields,
                                    QList<QWidget*>& tabChain) {
  // The name above; below it the two lists with the move buttons between them.
  auto* moves = new QVBoxLayout;
  moves->addStretch(1);
  moves->addWidget(Command1);
  moves->addWidget(Command2);
  moves->addStretch(1);
  auto* lists = new QGridLayout;
  lists->addWidget(Label2, 0, 0);
  lists->addWidget(Label3, 0, 2);
  lists->addWidget(ListView1, 1, 0);
  lists->addLayout(moves, 1, 1);
  lists->addWidget(ListView2, 1, 2);
  lists->setRowStretch(1, 1);
  auto* form = new QVBoxLayout;
  // The base lays out the name and gets tabChain first; the lists and buttons are appended after
  // it.
  form->addLayout(RecordEditorDialog::ArrangeFields(fields, tabChain));
  form->addLayout(lists, 1);
  tabChain << ListView1 << Command1 << Command2 << ListView2;
  return form;
}

// The cast holds because the constructor always passes a GroupListEditor to the base.
editors::GroupListEditor& Frm_X_GCall::GroupRules() {
  return static_cast<editors::GroupListEditor&>(Rules());
}

QTreeWidget* Frm_X_GCall::MakeList(const char* name) {
  auto* view = new QTreeWidget(this);
  view->setObjectName(QLatin1String(name));
  view->setColumnCount(4);
  view->setColumnHidden(2, true);
  view->setColumnHidden(3, true);
  view->setRootIsDecorated(false);
  view->setUniformRowHeights(true);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->header()->setSectionsMovable(false);
  view->header()->setStretchLastSection(false);
  // The name column takes whatever width the ID column leaves.
  view->header()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
  const double dpi = logicalDpiX();
  view->setMinimumSize(platform::TwipsToPixels(kListWidthTwips, dpi),
                       platform::TwipsToPixels(kListHeightTwips, dpi));
  return view;
}

void Frm_X_GCall::SetCaptions() {
  Label2->setText(model::LangText(21501));
  Label3->setText(model::LangText(21502));
  const QStringList headings{model::LangText(98122), model::LangText(98123)};
  for (QTreeWidget* view : {ListView1, ListView2}) {
    view->setHeaderLabels(headings);
    // The ID column is fitted to an eight-digit sample and not to the rows present.
    FitColumn(view, kIdColumn, QStringLiteral("16777215"));
  }
}

void Frm_X_GCall::LoadOwnControls() {
  // A list that could not be filled closes the dialog without storing.
  if (GroupRules().FillError()) closeTimer_->start();
}

void Frm_X_GCall::ShowOwnControls() {
  // Both lists are shown together, since a move changes each of them.
  ShowListView(ListView1, GroupRules().Available(), shownAvailable_);
  ShowListView(ListView2, GroupRules().Members(), shownMembers_);
}

}  // namespace editors::ui
