/*
 * Shows one recording's entry in locked fields and lets the user read its audio, export it or
 * store it. The constructor copies the entry and its audio from the working data set into the
 * shared RecordingState, registers the dialog as the recording view and draws the copy through
 * ShowDataByComm. The export takes that same copy, and the dialog writes to the list only in
 * CommandOK_Click, so leaving it by Cancel stores nothing.
 */
#include "link/ui/frm_x_record.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "link/session_watch.h"
#include "link/transfer.h"
#include "model/conversions.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/list_kind.h"
#include "model/new_data.h"
#include "model/ui/combo_helpers.h"
#include "model/ui/dialog_layout.h"
#include "model/ui/form_captions.h"
#include "model/value_format.h"
#include "platform/file_chooser.h"
#include "platform/twips.h"

namespace radiolink {

namespace {

constexpr int kLabelGapTwips = 100;
constexpr int kFieldWidthTwips = 2400;
// The audio's first bytes: four lines of 16 bytes in hexadecimal.
constexpr int kAudioLines = 4;

// Selects by text, not by position: findText gives -1 for a text the box does not hold, and max
// turns that into 0, the first entry.
void ShowComboItem(QComboBox* box, int index) {
  box->setCurrentIndex(std::max(box->findText(model::ComboItemSafe(box, index)), 0));
}

}  // namespace

Frm_X_Record::Frm_X_Record(QWidget* parent) : SessionBoundDialog(parent) {
  setObjectName(QStringLiteral("Frm_X_Record"));
  const RecordingSessionState& r = RecordingState();
  setWindowTitle(model::LangText(21400) + QStringLiteral("---") +
                 model::RowLabelText(model::kListRecordings, r.CurrentRecordingRow, 0));
  const int fieldWidth = platform::TwipsToPixels(kFieldWidthTwips, logicalDpiX());

  for (size_t i = 0; i < Text1.size(); ++i) {
    // Slot 4 stays null because the multi-line Text1_4 takes its place, so code that walks Text1
    // must leave it out.
    if (i == 4) continue;
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("Text1_%1").arg(i));
    box->setReadOnly(true);
    box->setMinimumWidth(fieldWidth);
    Text1[i] = box;
  }
  Text1_4 = new QPlainTextEdit(this);
  Text1_4->setObjectName(QStringLiteral("Text1_4"));
  Text1_4->setReadOnly(true);
  Text1_4->setLineWrapMode(QPlainTextEdit::NoWrap);
  Text1_4->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  const QFontMetrics mono(Text1_4->font());
  // The document margin and the frame of both sides come on top of the text itself; without them
  // the fixed height would cut into the fourth line.
  const int margins =
      static_cast<int>(2 * Text1_4->document()->documentMargin()) + 2 * Text1_4->frameWidth();
  Text1_4->setFixedHeight(kAudioLines * mono.lineSpacing() + margins);
  Text1_4->setMinimumWidth(mono.horizontalAdvance(QString(32, u'0')) + margins);

  // The order of the entries matters: ShowDataByComm looks them up by the numbers in Rec_Dir,
  // Loaded and Rec_CallType.
  const QStringList items[3] = {
      {model::LangText(21450), model::LangText(21451), model::LangText(21452)},
      {model::LangText(91000), model::LangText(91001)},
      {model::LangText(21460), model::LangText(21461), model::LangText(21462)}};
  for (size_t i = 0; i < Combo1.size(); ++i) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(QStringLiteral("Combo1_%1").arg(i));
    combo->addItems(items[i]);
    combo->setCurrentIndex(0);
    combo->setEnabled(false);
    Combo1[i] = combo;
  }
  for (size_t i = 0; i < Label1.size(); ++i) {
    auto* label = new QLabel(model::LangText(21410 + static_cast<int>(i)), this);
    label->setObjectName(QStringLiteral("Label1_%1").arg(i));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1[i] = label;
  }
  for (size_t i = 0; i < Label2.size(); ++i) {
    auto* label = new QLabel(model::LangText(21420 + static_cast<int>(i)), this);
    label->setObjectName(QStringLiteral("Label2_%1").arg(i));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2[i] = label;
  }
  // The index is one below the number in the object's name: Command[1] is Command2, has caption
  // 21402 and runs Command2_Click.
  for (size_t i = 0; i < Command.size(); ++i) {
    auto* button = new QPushButton(model::LangText(21401 + static_cast<int>(i)), this);
    button->setObjectName(QStringLiteral("Command%1").arg(i + 1));
    Command[i] = button;
  }
  Command[0]->hide();
  Command[3]->hide();
  std::tie(CommandOK, CommandCancel) = model::AddOkCancelButtons(this);

  // Two columns of label and field, the audio's first bytes below them.
  auto* fields = new QGridLayout;
  fields->setHorizontalSpacing(std::max(platform::TwipsToPixels(kLabelGapTwips, logicalDpiX()), 4));
  const auto place = [fields](QLabel* label, QWidget* field, int row, int column) {
    fields->addWidget(label, row, column);
    fields->addWidget(field, row, column + 1);
  };
  for (int i = 0; i < 4; ++i) place(Label1[i], Text1[i], i, 0);
  for (int i = 0; i < 3; ++i) place(Label2[i], Combo1[i], i, 2);
  place(Label1[5], Text1[5], 3, 2);
  fields->addWidget(Label1[4], 4, 0, Qt::AlignRight | Qt::AlignTop);
  fields->addWidget(Text1_4, 4, 1, 1, 3);
  fields->setColumnStretch(1, 1);
  fields->setColumnStretch(3, 1);
  model::LayOutDialog(this, fields, {Command[2], Command[1], CommandOK, CommandCancel});
  // The combo boxes are disabled and take no focus, so the chain leaves them out.
  QWidget* order[] = {Text1[0], Text1[1],   Text1[2],   Text1[3],  Text1[5],
                      Text1_4,  Command[2], Command[1], CommandOK, CommandCancel};
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  connect(Command[1], &QPushButton::clicked, this, &Frm_X_Record::Command2_Click);
  connect(Command[2], &QPushButton::clicked, this, &Frm_X_Record::Command3_Click);
  connect(CommandOK, &QPushButton::clicked, this, &Frm_X_Record::CommandOK_Click);
  // The audio read, OK and Cancel are locked while a session runs; the export button is not among
  // them.
  WatchSessions(this, [this](bool running) {
    Command[2]->setEnabled(!running);
    CommandOK->setEnabled(!running);
    CommandCancel->setEnabled(!running);
  });

  // The dialog works on a copy of its entry.
  RecordingSessionState& state = RecordingState();
  // CurrentRecordingRow counts from 1, so row 3 is entry 2. Row 0 gives -1, which the clamp turns
  // into entry 0 for display, while CommandOK_Click does not clamp and stores nothing for such a
  // row.
  const auto k =
      static_cast<size_t>(std::clamp(state.CurrentRecordingRow - 1, 0, kMaxRecordingCount - 1));
  state.DialogInfo = model::Working().Recordings[k];
  state.DialogAudio = model::Working().RecordingAudios[k];
  SetRecordingDialogView(this);
  ShowDataByComm();
  CommandOK->setFocus();
}

// Takes the dialog back out as the recording view, so that ShowDataByComm is not called through it
// on a destroyed window.
Frm_X_Record::~Frm_X_Record() { SetRecordingDialogView(nullptr); }

void Frm_X_Record::ShowDataByComm() {
  const RecordingSessionState& r = RecordingState();
  const model::RecordingInfo& info = r.DialogInfo;
  // An entry that is not valid leaves the fields as they are: blank after construction, with the
  // combo boxes on their first entries.
  if (info.Valid <= 0) return;
  Text1[0]->setText(QString::number(info.Rec_No));
  Text1[1]->setText(QString::number(info.Rec_Bytes));
  Text1[2]->setText(model::DateTimeText(info.Rec_Year, info.Rec_Month, info.Rec_Day, info.Rec_Hour,
                                        info.Rec_Minute, 0));
  Text1[3]->setText(QString::number(info.Rec_Seconds));
  const QByteArray& audio = r.DialogAudio.Audio;
  // Loaded, not the length of the audio, decides whether bytes are shown.
  Text1_4->setPlainText(
      r.DialogAudio.Loaded > 0
          ? model::BytesToHexLines({reinterpret_cast<const uint8_t*>(audio.constData()),
                                    static_cast<size_t>(audio.size())},
                                   kAudioLines)
                .trimmed()
                .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
          : QString());
  Text1[5]->setText(model::LongToTextOrEmpty(info.Rec_CallID));
  ShowComboItem(Combo1[0], info.Rec_Dir);
  ShowComboItem(Combo1[1], r.DialogAudio.Loaded);
  ShowComboItem(Combo1[2], info.Rec_CallType);
}

// Exports the dialog's copy, so audio held there is included even before OK has stored it.
void Frm_X_Record::Command2_Click() {
  const std::optional<QString> path = platform::CurrentFileChooser().ChooseSave({});
  if (!path || path->isEmpty()) return;
  const RecordingSessionState& r = RecordingState();
  ExportRecording(*path, r.DialogInfo, r.DialogAudio);
}

void Frm_X_Record::Command3_Click() {
  if (RefuseWhileSessionRuns()) return;
  StartAudioRead();
}

void Frm_X_Record::CommandOK_Click() {
  if (IsSessionRunning()) return;
  RecordingSessionState& r = RecordingState();
  // The number field is filled only from a valid copy, so an empty one stores Valid as 0, and any
  // positive Valid is stored as 1.
  r.DialogInfo.Valid = Text1[0]->text().isEmpty() ? 0 : 1;
  const int32_t k = r.CurrentRecordingRow - 1;
  // A row outside the list skips the store, yet the dialog still closes as accepted.
  if (k >= 0 && k < kMaxRecordingCount) {
    model::Working().Recordings[static_cast<size_t>(k)] = r.DialogInfo;
    model::Working().RecordingAudios[static_cast<size_t>(k)] = r.DialogAudio;
  }
  accept();
}

}  // namespace radiolink
