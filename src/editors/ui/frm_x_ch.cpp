/*
 * Lays out the channel form and carries the user's choices between its widgets and the
 * ChannelEditor rules. A constant table describes the text and combo fields; the check boxes,
 * frames and contact button are made in the layout step, which must therefore run before captions
 * are loaded or states shown. A check box click or a contact pick goes to the rules first, and the
 * controls are then shown again from them. OK, Previous and Next share one single-shot timer,
 * which closing the dialog stops. The layout takes field names as data, so an edition can
 * rearrange the form without copying it.
 */
#include "editors/ui/frm_x_ch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "editors/ui/frm_contact_sel.h"
#include "model/lang_text.h"
#include "platform/twips.h"

namespace editors::ui {

namespace {

using C = editors::ChannelEditor;
using Control = FormField::Control;

// Designed widths: the name box, the frequency and tone boxes, the lists of
// values, the lists of names and the code lists; the contact button.
constexpr int kNameTwips = 3135;
// A twip is 1/1440 inch, so at 96 dpi 15 twips make one pixel and this width is 100 pixels.
constexpr int kBoxTwips = 1500;
constexpr int kComboTwips = 1500;
constexpr int kNamesTwips = 1800;
// Narrower than the other lists because a tone type and its code list stand side by side in one
// row.
constexpr int kCodeTwips = 1000;
// Given to the text boxes only; the combo entries leave their height unset.
constexpr int kHeightTwips = 300;
// The save runs this long after OK, Previous or Next.
constexpr int kSaveDelayMs = 200;

// clang-format off
constexpr FormField kFields[] = {
    {.control = Control::Text, .index = C::kName, .name = "Text3", .labelName = "Label4", .labelId = 20001, .widthTwips = kNameTwips, .heightTwips = kHeightTwips, .centred = true},
    {.control = Control::Text, .index = C::kRxFre, .name = "Text1_0", .labelName = "Label1_0", .labelId = 20010, .widthTwips = kBoxTwips, .heightTwips = kHeightTwips},
    {.control = Control::Text, .index = C::kTxFre, .name = "Text1_1", .labelName = "Label1_1", .labelId = 20011, .widthTwips = kBoxTwips, .heightTwips = kHeightTwips},
    {.control = Control::Combo, .index = C::kType, .name = "Combo1_0", .labelName = "Label2_0", .labelId = 20020, .widthTwips = kComboTwips},
    {.control = Control::Combo, .index = C::kPower, .name = "Combo1_1", .labelName = "Label2_1", .labelId = 20021, .widthTwips = kComboTwips},
    {.control = Control::Combo, .index = C::kBandwidth, .name = "Combo1_2", .labelName = "Label2_2", .labelId = 20022, .widthTwips = kComboTwips},
    {.control = Control::Combo, .index = C::kDecType, .name = "Combo1_3", .labelName = "Label2_3", .labelId = 20023, .widthTwips = kCodeTwips},
    {.control = Control::Combo, .index = C::kEncType, .name = "Combo1_4", .labelName = "Label2_4", .labelId = 20024, .widthTwips = kCodeTwips},
    {.control = Control::Combo, .index = C::kRadioId, .name = "Combo1_6", .labelName = "Label2_6", .labelId = 20026, .widthTwips = kNamesTwips},
    // The busy lock's label changes with the type (20027 or 20081).
    {.control = Control::Combo, .index = C::kBusyLock, .name = "Combo1_7", .labelName = "Label2_7", .labelId = 20027, .widthTwips = kComboTwips},
    {.control = Control::Combo, .index = C::kSquelch, .name = "Combo1_8", .labelName = "Label2_8", .labelId = 20028, .widthTwips = kComboTwips},
    {.control = Control::Combo, .index = C::kOptSignal, .name = "Combo1_9", .labelName = "Label2_9", .labelId = 20029, .widthTwips = kComboTwips},
    {.control = Control::Combo, .index = C::kDtmfId, .name = "Combo1_10", .labelName = "Label2_10", .labelId = 20030, .widthTwips = kComboTwips},
    {.control = Control::Combo, .index = C::kTwoToneId, .name = "Combo1_11", .labelName = "Label2_11", .labelId = 20031, .widthTwips = kComboTwips},
    {.control = Control::Combo, .index = C::kFiveToneId, .name = "Combo1_12", .labelName = "Label2_12", .labelId = 20032, .widthTwips = kComboTwips},
    {.control = Control::Combo, .index = C::kPttId, .name = "Combo1_13", .labelName = "Label2_13", .labelId = 20033, .widthTwips = kComboTwips},
    {.control = Control::Combo, .index = C::kColourCode, .name = "Combo1_14", .labelName = "Label2_14", .labelId = 20034, .widthTwips = kComboTwips},
    {.control = Control::Combo, .index = C::kSlot, .name = "Combo1_15", .labelName = "Label2_15", .labelId = 20035, .widthTwips = kComboTwips},
    {.control = Control::Combo, .index = C::kScanList, .name = "Combo1_16", .labelName = "Label2_16", .labelId = 20036, .widthTwips = kNamesTwips},
    {.control = Control::Combo, .index = C::kGroupList, .name = "Combo1_17", .labelName = "Label2_17", .labelId = 20037, .widthTwips = kNamesTwips},
    {.control = Control::Combo, .index = C::kEncryption, .name = "Combo1_18", .labelName = "Label2_18", .labelId = 20038, .widthTwips = kComboTwips},
    {.control = Control::Combo, .index = C::kEncryptionType, .name = "Combo1_19", .labelName = "Label2_19", .labelId = 20039, .widthTwips = kComboTwips},
    {.control = Control::Combo, .index = C::kTwoToneDecode, .name = "Combo1_20", .labelName = "Label2_20", .labelId = 20150, .widthTwips = kComboTwips},
    {.control = Control::Combo, .index = C::kAprsReport, .name = "Combo1_21", .labelName = "Label2_21", .labelId = 20151, .widthTwips = kComboTwips},
    {.control = Control::Combo, .index = C::kAprsChannel, .name = "Combo1_22", .labelName = "Label2_22", .labelId = 20152, .widthTwips = kComboTwips},
    // A side's CTCSS and DCS lists share one place beside its tone type.
    {.control = Control::Combo, .index = C::kDecCtcss, .name = "Combo3_0", .widthTwips = kCodeTwips},
    {.control = Control::Combo, .index = C::kEncCtcss, .name = "Combo3_1", .widthTwips = kCodeTwips},
    {.control = Control::Combo, .index = C::kDecDcs, .name = "Combo3_2", .widthTwips = kCodeTwips},
    {.control = Control::Combo, .index = C::kEncDcs, .name = "Combo3_3", .widthTwips = kCodeTwips},
    {.control = Control::Text, .index = C::kUserTone, .name = "Text2", .labelName = "Label3", .labelId = 20002, .widthTwips = kCodeTwips, .heightTwips = kHeightTwips},
    {.control = Control::Combo, .index = C::kSquelchModes, .name = "Combo4"},
};

// The check boxes: caption ids, and 5 has no field and is never shown.
struct CheckCaption {
  // The object name given to the check box, not its caption.
  const char* name;
  int labelId;
};
// The position in this table is the check index passed to Check() and CheckChosen() and used in
// Check1, so entries must stay in ChannelEditor's order. A missing entry would compile and leave a
// null name and caption id 0.
constexpr CheckCaption kChecks[C::kCheckCount] = {
    {.name = "Check1_0", .labelId = 20040}, {.name = "Check1_1", .labelId = 20041},
    {.name = "Check1_2", .labelId = 20042}, {.name = "Check1_3", .labelId = 20043},
    {.name = "Check1_4", .labelId = 20044}, {.name = "Check1_5", .labelId = 20045},
    {.name = "Check1_6", .labelId = 20046}, {.name = "Check1_7", .labelId = 20047},
    {.name = "Check1_8", .labelId = 20048}, {.name = "Check1_9", .labelId = 20049},
    {.name = "Check1_10", .labelId = 19900},
};
// clang-format on

constexpr int kContactLabelId = 20025;
constexpr int kDigitalFrameId = 20004;
constexpr int kAnalogFrameId = 20005;
// Both captions the busy lock label can take. LoadOwnControls measures them and CaptionIds reports
// them, so a further caption has to be added here too.
constexpr int kBusyLockIds[] = {20027, 20081};

}  // namespace

Frm_X_CH::Frm_X_CH(QWidget* parent) : Frm_X_CH(std::make_unique<editors::ChannelEditor>(), parent) {
  // Called here and not in the constructor it delegates to: while a base constructor runs, a
  // virtual call can't reach a derived class, so an edition would get this class's ArrangeFields
  // instead of its own.
  BuildForm(kFields, QSize(9405, 9060));
}

Frm_X_CH::Frm_X_CH(std::unique_ptr<editors::ChannelEditor> rules, QWidget* parent)
    : RecordEditorDialog(std::move(rules), parent) {
  setObjectName(QStringLiteral("Frm_X_CH"));
  // The dialog is the timer's parent and deletes it. The slot runs once per start, on the event
  // loop, and passes the result of the save straight to ShowSaveResult.
  Timer_OK = new QTimer(this);
  Timer_OK->setObjectName(QStringLiteral("Timer_OK"));
  Timer_OK->setSingleShot(true);
  Timer_OK->setInterval(kSaveDelayMs);
  connect(Timer_OK, &QTimer::timeout, this, [this] { ShowSaveResult(Channel().TimerFired()); });
}

// The span points into a constant table with static lifetime, so it stays valid for an edition
// that copies or filters the entries later.
std::span<const FormField> Frm_X_CH::ChannelFields() { return kFields; }

// Names only what may differ between editions. The name box, the two tone rows, the digital rows
// and Combo4 have fixed places in ArrangeChannelFields.
QLayout* Frm_X_CH::ArrangeFields(const std::vector<BuiltField>& fields, QList<QWidget*>& tabChain) {
  return ArrangeChannelFields(
      fields, tabChain,
      {.commonLeft = {"Text1_0", "Text1_1", "Combo1_16", "Combo1_21", "Combo1_22"},
       .commonRight = {"Combo1_0", "Combo1_1", "Combo1_2", "Combo1_7"},
       .analogRows = {"Text2", "Combo1_8", "Combo1_9", "Combo1_10", "Combo1_11", "Combo1_12",
                      "Combo1_13", "Combo1_20"},
       .aboveDigital = nullptr,
       .aboveDigitalTabs = {}});
}

// Creates the widgets that are not in the field table, fills the frames from the inside out, then
// writes the Tab order. The returned layout is not yet installed on the dialog; that is left to
// the caller. FrameFields, Check1 and the two kept labels are null until this has run.
QLayout* Frm_X_CH::ArrangeChannelFields(const std::vector<BuiltField>& fields,
                                        QList<QWidget*>& tabChain, const ChannelLayout& layout) {
  // Finds a field by comparing the text of its object name. The list must not be empty, and each
  // name used below must be in the edition's table, because an unknown one yields the first field
  // and not an error.
  auto field = [&](const char* name) -> const BuiltField& {
    for (const BuiltField& built : fields)
      if (std::strcmp(built.field->name, name) == 0) return built;
    return fields.front();
  };
  auto control = [&](const char* name) { return field(name).control; };
  const double dpi = logicalDpiX();

  FrameFields = new QFrame(this);
  FrameFields->setObjectName(QStringLiteral("FrameFields"));
  FrameFields->setFrameShape(QFrame::StyledPanel);
  FrameDigital = new QGroupBox(FrameFields);
  FrameDigital->setObjectName(QStringLiteral("FrameDigital"));
  FrameAnalog = new QGroupBox(FrameFields);
  FrameAnalog->setObjectName(QStringLiteral("FrameAnalog"));

  for (int i = 0; i < C::kCheckCount; ++i) {
    auto* check = new QCheckBox(FrameFields);
    check->setObjectName(QLatin1String(kChecks[i].name));
    // The signal is clicked and not toggled, because setChecked in ShowOwnControls would emit
    // toggled and report the rules' own state back to them as a choice. The index is captured by
    // value since the lambda outlives the loop.
    connect(check, &QCheckBox::clicked, this, [this, i](bool checked) {
      Channel().CheckChosen(i, checked);
      ShowControls();
    });
    Check1[static_cast<size_t>(i)] = check;
  }
  // The larger of two widths wins. At 96 dpi 1800 twips are 120 pixels; a font averaging 7 pixels
  // a character and 16 pixels high needs 7 * 16 + 16 = 128, so the button gets 128.
  Command_Contact = new QPushButton(FrameDigital);
  Command_Contact->setObjectName(QStringLiteral("Command_Contact"));
  // Room for a name of sixteen characters of average width.
  Command_Contact->setMinimumWidth(
      std::max(platform::TwipsToPixels(kNamesTwips, dpi),
               fontMetrics().averageCharWidth() * 16 + fontMetrics().height()));
  connect(Command_Contact, &QPushButton::clicked, this, &Frm_X_CH::PickContact);
  contactLabel_ = new QLabel(FrameDigital);
  contactLabel_->setObjectName(QStringLiteral("Label2_5"));
  // Kept because ShowOwnControls changes this caption while the dialog is open; the label itself
  // comes from the field table.
  busyLockLabel_ = field("Combo1_7").label;

  // A grid of labelled rows: the label right-aligned beside its control, a
  // list as wide as its columns, a box as designed. A side's two code lists
  // share the place beside its tone type.
  auto place = [](QGridLayout* grid, QWidget* control, int row, int column, int span) {
    // An empty alignment lets a list fill its cells, while left alignment keeps a box at its own
    // width.
    const bool list = qobject_cast<QComboBox*>(control) != nullptr;
    grid->addWidget(control, row, column, 1, span,
                    list ? Qt::Alignment() : Qt::AlignLeft | Qt::AlignVCenter);
  };
  // The label takes the given column and the control the next one; span counts the control's
  // columns only.
  auto addRow = [&](QGridLayout* grid, int row, int column, const char* name, int span = 1) {
    const BuiltField& built = field(name);
    if (built.label) grid->addWidget(built.label, row, column, Qt::AlignRight | Qt::AlignVCenter);
    place(grid, built.control, row, column + 1, span);
  };
  // Both code lists go into the same cell, where a grid layout gives them the same area. Their
  // visibility, not this layout, decides which one the user sees.
  auto addToneRow = [&](QGridLayout* grid, int row, const char* type, const char* ctcss,
                        const char* dcs) {
    addRow(grid, row, 0, type);
    place(grid, control(ctcss), row, 2, 1);
    place(grid, control(dcs), row, 2, 1);
  };

  auto* common = new QGridLayout;
  int row = 0;
  // Left fields use columns 0 and 1, right fields 2 and 3, and both sides count from row 0.
  // Combo1_16 and Combo1_2, each third in its list, thus share row 2.
  for (const char* name : layout.commonLeft) addRow(common, row++, 0, name);
  row = 0;
  for (const char* name : layout.commonRight) addRow(common, row++, 2, name);
  auto* commonChecks = new QHBoxLayout;
  for (int box : {C::kTxProhibited, C::kTalkaround, C::kWorkAlone, C::kDirect})
    commonChecks->addWidget(Check1[box]);
  commonChecks->addStretch(1);

  auto* digital = new QGridLayout(FrameDigital);
  digital->addWidget(contactLabel_, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
  digital->addWidget(Command_Contact, 0, 1);
  const char* const digitalRows[] = {"Combo1_6",  "Combo1_14", "Combo1_15",
                                     "Combo1_17", "Combo1_18", "Combo1_19"};
  // Row 0 holds the contact button, so the six lists take rows 1 to 6, the check boxes row 7, and
  // the empty row 8 takes up spare height.
  row = 1;
  for (const char* name : digitalRows) addRow(digital, row++, 0, name);
  auto* digitalChecks = new QGridLayout;
  digitalChecks->addWidget(Check1[C::kTdma], 0, 0);
  digitalChecks->addWidget(Check1[C::kTdmaAdaptive], 0, 1);
  digitalChecks->addWidget(Check1[C::kCallConfirm], 1, 0);
  digitalChecks->addWidget(Check1[C::kRanging], 1, 1);
  digitalChecks->addWidget(Check1[C::kRepeater], 2, 0);
  digitalChecks->addWidget(Check1[5], 2, 1);
  digital->addLayout(digitalChecks, row++, 0, 1, 2);
  digital->setRowStretch(row, 1);

  auto* analog = new QGridLayout(FrameAnalog);
  addToneRow(analog, 0, "Combo1_3", "Combo3_0", "Combo3_2");
  addToneRow(analog, 1, "Combo1_4", "Combo3_1", "Combo3_3");
  row = 2;
  // A span of 2 makes these controls as wide as a tone type and its code list together.
  for (const char* name : layout.analogRows) addRow(analog, row++, 0, name, 2);
  // After the loop row is one past the last field, so row - 1 puts Combo4 beside whichever field
  // ends analogRows. With the eight rows of ArrangeFields that is Combo1_20 in row 9; the reverse
  // box follows in row 10. Appending a field moves Combo4 with it.
  analog->addWidget(control("Combo4"), row - 1, 3);
  analog->addWidget(Check1[C::kReverse], row++, 0, 1, 3);
  analog->setRowStretch(row, 1);

  auto* leftFrames = new QVBoxLayout;
  if (layout.aboveDigital) leftFrames->addWidget(layout.aboveDigital);
  leftFrames->addWidget(FrameDigital, 1);
  auto* frames = new QHBoxLayout;
  frames->addLayout(leftFrames, 1);
  frames->addWidget(FrameAnalog, 1);
  // This layout is installed on FrameFields, so adding the inner layouts makes the frame the
  // parent of their widgets. Disabling the frame then disables them too.
  auto* inside = new QVBoxLayout(FrameFields);
  inside->addLayout(common);
  inside->addLayout(commonChecks);
  inside->addLayout(frames, 1);

  // The name box must stay outside FrameFields: the name enables that frame, and inside a disabled
  // frame no name could be typed.
  auto* nameRow = new QHBoxLayout;
  nameRow->addStretch(1);
  nameRow->addWidget(field("Text3").label);
  nameRow->addWidget(control("Text3"));
  nameRow->addStretch(1);
  auto* form = new QVBoxLayout;
  form->addLayout(nameRow);
  form->addWidget(FrameFields, 1);

  // Tab order: the name, the common fields row by row, the edition's own
  // controls, the digital frame, then the analogue frame.
  tabChain = {control("Text3")};
  // Alternates left and right, and the bounds tests allow columns of unequal length. With five
  // left and four right fields the chain runs Text1_0, Combo1_0, Text1_1, Combo1_1 and so on,
  // ending with Combo1_22 alone.
  for (size_t r = 0; r < std::max(layout.commonLeft.size(), layout.commonRight.size()); ++r) {
    if (r < layout.commonLeft.size()) tabChain << control(layout.commonLeft[r]);
    if (r < layout.commonRight.size()) tabChain << control(layout.commonRight[r]);
  }
  tabChain << Check1[C::kTxProhibited] << Check1[C::kTalkaround] << Check1[C::kWorkAlone]
           << Check1[C::kDirect] << layout.aboveDigitalTabs << Command_Contact;
  for (const char* name : digitalRows) tabChain << control(name);
  tabChain << Check1[C::kTdma] << Check1[C::kTdmaAdaptive] << Check1[C::kCallConfirm]
           << Check1[C::kRanging] << control("Combo1_3") << control("Combo3_0")
           << control("Combo3_2") << control("Combo1_4") << control("Combo3_1")
           << control("Combo3_3");
  for (const char* name : layout.analogRows) tabChain << control(name);
  tabChain << Check1[C::kReverse];
  return form;
}

void Frm_X_CH::LoadOwnControls() {
  using model::LangText;
  FrameDigital->setTitle(LangText(kDigitalFrameId));
  FrameAnalog->setTitle(LangText(kAnalogFrameId));
  contactLabel_->setText(LangText(kContactLabelId));
  for (int i = 0; i < C::kCheckCount; ++i)
    Check1[static_cast<size_t>(i)]->setText(LangText(kChecks[i].labelId));
  // The busy lock's label takes either caption without moving the controls.
  int widest = 0;
  // Reserves the wider of the two texts in the current language; if they measure 60 and 85 pixels,
  // the label keeps at least 85.
  for (int id : kBusyLockIds)
    widest = std::max(widest, busyLockLabel_->fontMetrics().horizontalAdvance(LangText(id)));
  busyLockLabel_->setMinimumWidth(widest);
  // The default channel is a single template with no neighbours to step to, so Previous and Next
  // are hidden.
  const bool steps = !Channel().DefaultMode();
  Command_Prev->setVisible(steps);
  Command_Next->setVisible(steps);
}

void Frm_X_CH::ShowOwnControls() {
  const editors::ChannelEditor& rules = Channel();
  // A disabled frame disables its children whatever their own setting, so the states set below
  // take effect only while the frame is enabled.
  FrameFields->setEnabled(rules.FrameEnabled());
  for (int i = 0; i < C::kCheckCount; ++i) {
    const editors::ChannelEditor::CheckBox& state = rules.Check(i);
    QCheckBox* check = Check1[static_cast<size_t>(i)];
    check->setChecked(state.checked);
    check->setEnabled(state.enabled);
    // True when the widget and the rules disagree, so setVisible runs only on a change. isHidden
    // is used because isVisible is also false for a box whose dialog is not on screen yet.
    if (check->isHidden() == state.visible) check->setVisible(state.visible);
  }
  Command_Contact->setText(rules.ContactCaption());
  Command_Contact->setToolTip(rules.ContactToolTip());
  Command_Contact->setEnabled(rules.ContactEnabled());
  busyLockLabel_->setText(model::LangText(rules.BusyLockLabelId()));
}

// The running timer is not restarted: OK at 0 ms and Next at 150 ms give one save at about 200 ms,
// in the mode of Next.
void Frm_X_CH::Step(editors::SaveMode mode) {
  Channel().Press(mode);
  // A second button before the save only changes the save mode.
  if (!Timer_OK->isActive()) Timer_OK->start();
}

// The picker receives only the parent widget, so the choice travels through the rules: prepared
// before the picker opens, taken after it returns, then shown.
void Frm_X_CH::PickContact() {
  Channel().PrepareContactPick();
  ShowContactPicker(this);
  Channel().TakeContactPick();
  ShowControls();
}

// QDialog's accept and reject both end here, so each of these ways out stops the timer.
void Frm_X_CH::done(int result) {
  // Closing drops a save that is still waiting for its timer.
  Timer_OK->stop();
  RecordEditorDialog::done(result);
}

// Adds the captions this class loads itself to those of the base. A new caption loaded in
// LoadOwnControls belongs here as well.
std::vector<int> Frm_X_CH::CaptionIds() const {
  std::vector<int> ids = RecordEditorDialog::CaptionIds();
  ids.insert(ids.end(), {29008, kContactLabelId, kDigitalFrameId, kAnalogFrameId});
  ids.insert(ids.end(), std::begin(kBusyLockIds), std::end(kBusyLockIds));
  for (const CheckCaption& check : kChecks) ids.push_back(check.labelId);
  return ids;
}

void ShowDefaultChannelDialog(QWidget* parent) {
  // Set before the dialog exists, because its constructor creates the ChannelEditor and takes no
  // mode. The flag is shared state, so it is cleared even when the dialog did not open; otherwise
  // the next channel editor would start in default mode.
  editors::DefaultChannelMode() = true;
  Frm_X_CH dialog(parent);
  if (dialog.IsOpen()) dialog.exec();
  editors::DefaultChannelMode() = false;
}

}  // namespace editors::ui
