/*
 * Shows the identity information of a radio in a read-only window, with captions in one of two
 * languages. The constructor builds the controls and leaves the data fields empty; ShowByData then
 * fills them from image::Identity(), so it has to run before the window is shown, as
 * ShowIdentityWindow does. Control names tie the parts together: a label's object name is also the
 * key of its caption. Text fields pass through IdentityText, which cuts them at erased memory.
 */
#include "link/ui/frm_emg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "image/identity_block.h"
#include "link/ui/range_text_box.h"
#include "model/band.h"
#include "model/edition.h"
#include "model/model_globals.h"
#include "model/ui/dialog_layout.h"
#include "model/ui/form_captions.h"
#include "platform/codec.h"
#include "platform/twips.h"

namespace radiolink {

namespace {

struct CaptionRow {
  const char* control;
  const char* first;   // English and Traditional Chinese
  const char* second;  // Simplified Chinese
};

// The key is the control's object name, with "form" for the window title. A label added without a
// row here gets an empty caption.
constexpr CaptionRow kCaptions[] = {
    {"form", "Embedded Message", "嵌入信息"},
    {"Label2", "Area Code", "销售区号"},
    {"Label1_0", "Manufacture Code", "生产批号"},
    {"Label1_1", "Radio Type", "机型"},
    {"Label1_2", "Frequency", "频段"},
    {"Label1_3", "Serial Number", "序列号"},
    {"Label1_4", "Producted Date", "出厂日期"},
    {"Label1_5", "Maintained Date", "维修日期"},
    {"Label1_6", "Maintained", "维修原因"},
    {"Label1_7", "Description", ""},
    {"Label1_8", "RF FW", "主板固件"},
    {"Label1_9", "User Code", "客户代码"},
    {"Label1_10", "Dealer Code", "经销商代码"},
    {"Label1_11", "Stock Date", "入库时间"},
    {"Label1_12", "Sell Date", "销售时间"},
    {"Label1_13", "Seller", "经手人"},
    {"Label1_14", "LCD FW", "LCD固件"},
    {"Frame1", "Dealer Information", "经销商信息"},
};

constexpr int kLabelGapTwips = 50;
constexpr int kFieldWidthTwips = 2800;
constexpr int kReasonLines = 3;

}  // namespace

// Language 2 takes the second text and any other value the first. An empty second text, as for
// Label1_7, is returned as it is, with no fallback to the first.
QString FrmEMG::Caption(const char* control, int16_t language) {
  for (const CaptionRow& row : kCaptions)
    if (std::strcmp(row.control, control) == 0)
      return QString::fromUtf8(language == 2 ? row.second : row.first);
  return {};
}

FrmEMG::FrmEMG(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmEMG"));
  const int16_t language = model::Globals().LanguageIndex;
  setWindowTitle(Caption("form", language));
  // A twip is 1/1440 inch, so 50 twips at 96 dpi are about 3.3 pixels and the minimum of 4
  // applies; at 192 dpi they are about 6.7.
  const int gap = std::max(platform::TwipsToPixels(kLabelGapTwips, logicalDpiX()), 4);
  const int fieldWidth = platform::TwipsToPixels(kFieldWidthTwips, logicalDpiX());

  for (int i = 0; i < 2; ++i) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(QStringLiteral("Combo1_%1").arg(i));
    combo->setEnabled(false);
    Combo1[static_cast<size_t>(i)] = combo;
  }
  // This combo box stays hidden. Its item count is the limit ShowByData checks Band_Index against,
  // and index 0 is "Band 1".
  for (int band = 1; band <= model::kBandCodeCount; ++band)
    Combo1[1]->addItem(QStringLiteral("Band %1").arg(band));
  Combo1[1]->hide();
  Text2 = NewRangeTextBox(this, 4, false);
  Text2->setObjectName(QStringLiteral("Text2"));
  for (size_t i = 0; i < Text1.size(); ++i) {
    // Text1[4] gets no box, so code that walks Text1 must leave this index out and use Text1_4.
    if (i == 4) continue;  // the multi-line maintenance reason
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("Text1_%1").arg(i));
    box->setReadOnly(true);
    box->setMinimumWidth(fieldWidth);
    Text1[i] = box;
  }
  // The limit also cuts text set by the program: an area code longer than four characters shows
  // its first four.
  Text1[0]->setMaxLength(4);
  Text1_4 = new QTextEdit(this);
  Text1_4->setObjectName(QStringLiteral("Text1_4"));
  Text1_4->setReadOnly(true);
  Text1_4->setAcceptRichText(false);
  // Room for three text lines plus the document margin and the frame, each counted at top and
  // bottom. With a line spacing of 16, a margin of 4 and a frame of 1 this gives 48 + 8 + 2 = 58
  // pixels.
  Text1_4->setFixedHeight(kReasonLines * Text1_4->fontMetrics().lineSpacing() +
                          static_cast<int>(2 * Text1_4->document()->documentMargin()) +
                          2 * Text1_4->frameWidth());
  Label2 = new QLabel(Caption("Label2", language), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  for (size_t i = 0; i < Label1.size(); ++i) {
    const QString name = QStringLiteral("Label1_%1").arg(i);
    // The temporary byte array lives until the end of the statement, so the pointer passed to
    // Caption stays valid during the call.
    auto* label = new QLabel(Caption(name.toLatin1().constData(), language), this);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1[i] = label;
  }
  Frame1 = new QGroupBox(Caption("Frame1", language), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  CommandClose = new QPushButton(this);
  CommandClose->setObjectName(QStringLiteral("CommandClose"));
  CommandClose->setDefault(true);
  CommandHelp = new QPushButton(this);
  CommandHelp->setObjectName(QStringLiteral("CommandHelp"));
  model::SetCloseHelpCaptions(this);
  // Never filled: the description, the firmware texts and the user code.
  for (QWidget* w : {static_cast<QWidget*>(Text1[5]), static_cast<QWidget*>(Text1[7]),
                     static_cast<QWidget*>(Text1[12]), static_cast<QWidget*>(Label1[7]),
                     static_cast<QWidget*>(Label1[8]), static_cast<QWidget*>(Label1[9]),
                     static_cast<QWidget*>(Label1[14]), static_cast<QWidget*>(CommandHelp)})
    w->hide();

  // Each label right-aligned beside its field.
  auto* fields = new QGridLayout;
  fields->setHorizontalSpacing(gap);
  // Label and field numbers do not match: "Serial Number" is Label1[3] but stands beside Text1[1].
  // The order of this table sets both the rows and the tab order.
  const std::pair<QLabel*, QWidget*> rows[] = {
      {Label1[1], Combo1[0]}, {Label1[2], Text2},    {Label2, Text1[0]},    {Label1[0], Text1[6]},
      {Label1[3], Text1[1]},  {Label1[4], Text1[2]}, {Label1[5], Text1[3]}, {Label1[6], Text1_4}};
  int r = 0;
  for (const auto& [label, field] : rows) {
    // Beside Text2 and Text1_4 the label is held at the top. Elsewhere the empty alignment lets it
    // fill the cell, and its own AlignVCenter centres the text.
    fields->addWidget(label, r, 0,
                      field == Text2 || field == Text1_4 ? Qt::AlignTop : Qt::Alignment());
    fields->addWidget(field, r, 1);
    label->setBuddy(field);
    ++r;
  }
  fields->setColumnStretch(1, 1);
  // As the layout belongs to Frame1, adding the labels and fields makes them children of the
  // frame, though they were created on the dialog.
  auto* dealer = new QGridLayout(Frame1);
  dealer->setHorizontalSpacing(gap);
  // Labels 10 to 13 pair with fields 8 to 11: for i = 2, "Sell Date" in Label1[12] stands beside
  // Text1[10].
  for (int i = 0; i < 4; ++i) {
    dealer->addWidget(Label1[static_cast<size_t>(10 + i)], i, 0);
    dealer->addWidget(Text1[static_cast<size_t>(8 + i)], i, 1);
    Label1[static_cast<size_t>(10 + i)]->setBuddy(Text1[static_cast<size_t>(8 + i)]);
  }
  dealer->setColumnStretch(1, 1);

  auto* content = new QVBoxLayout;
  content->addLayout(fields);
  content->addWidget(Frame1);
  model::LayOutDialog(this, content, {CommandHelp, CommandClose});

  // Tab walks the fields from top to bottom, then the dealer's, then Close.
  QWidget* previous = nullptr;
  // The first call only remembers its widget; each later call links the one before to the new one.
  const auto chain = [&previous](QWidget* next) {
    if (previous) setTabOrder(previous, next);
    previous = next;
  };
  for (const auto& row : rows) chain(row.second);
  for (size_t i = 8; i < 12; ++i) chain(Text1[i]);
  chain(CommandClose);

  connect(CommandClose, &QPushButton::clicked, this, &QDialog::accept);
  CommandClose->setFocus();
}

namespace {

// A text field of the identity block. Erased memory (0xFF bytes, which no
// text in the program's code page holds) ends it: a radio whose block was
// never written shows empty fields.
template <size_t N>
QString IdentityText(const char (&field)[N]) {
  // memchr compares bytes as unsigned, so 0xFF is found even where char is signed. Four characters
  // followed by 0xFF give width 4, a field that starts with 0xFF gives 0, and one without it keeps
  // its full N bytes.
  const void* erased = std::memchr(field, 0xFF, N);
  const qsizetype width = erased ? static_cast<const char*>(erased) - field : qsizetype{N};
  return platform::FixedFieldText(field, width);
}

}  // namespace

void FrmEMG::ShowByData() {
  const model::IdentityInfo& info = image::Identity();
  // Clearing first keeps a single item when the data is shown again.
  Combo1[0]->clear();
  // The model name comes from the program's edition, not from the identity block.
  Combo1[0]->addItem(model::ModelNameText(model::Edition().productWord));
  Combo1[0]->setCurrentIndex(0);
  // An index outside the list, such as -1 or the item count itself, falls back to band 0, so the
  // range text is looked up with an index from the list.
  const int band =
      info.Band_Index >= 0 && info.Band_Index < Combo1[1]->count() ? info.Band_Index : 0;
  Combo1[1]->setCurrentIndex(band);
  ShowRangeText(Text2, model::BandRangeText(static_cast<int16_t>(band)));
  // Each number is an index into Text1. Index 4 is missing because the repair reason goes to
  // Text1_4 below, and 5, 7 and 12 because those boxes are hidden.
  const std::pair<size_t, QString> texts[] = {
      {0, IdentityText(info.Area_Code)},    {1, IdentityText(info.Serial_No)},
      {2, IdentityText(info.Product_Date)}, {3, IdentityText(info.Repair_Date)},
      {6, IdentityText(info.Batch_No)},     {8, IdentityText(info.Dealer_Code)},
      {9, IdentityText(info.Stock_Date)},   {10, IdentityText(info.Sell_Date)},
      {11, IdentityText(info.Seller)}};
  for (const auto& [index, text] : texts) Text1[index]->setText(text);
  const QString reason = IdentityText(info.Repair_Reason);
  // Set as plain text, so characters such as "<" in the radio's data are shown and not taken for
  // markup.
  Text1_4->setPlainText(reason);
}

void ShowIdentityWindow(QWidget* parent) {
  FrmEMG window(parent);
  window.ShowByData();
  window.exec();
}

}  // namespace radiolink
