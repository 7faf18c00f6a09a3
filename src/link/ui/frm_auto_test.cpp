/*
 * Builds a dialog that holds the program in factory export mode from its constructor until it is
 * closed or destroyed, and turns its locked boxes into the values of an export. A click on
 * Command1 collects those values and passes them to RunFactoryExport together with a write
 * callback. The callback is given the file name, brings up the progress bar and writes the file.
 */
#include "link/ui/frm_auto_test.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/notifier.h"

namespace radiolink {

namespace {

constexpr int kBoxColumns = 4;

// Shows the share of the file written; the dialog takes no input meanwhile,
// so the bar is painted at once.
class BarProgress : public platform::ProgressSink {
 public:
  explicit BarProgress(QProgressBar* bar) : bar_(bar) {}
  void SetProgress(int percent, const QString&) override {
    bar_->setValue(percent);
    bar_->repaint();
  }

 private:
  QProgressBar* bar_;
};

}  // namespace

Frm_AutoTest::Frm_AutoTest(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Frm_AutoTest"));
  setWindowTitle(QString::fromUtf16(kEpmCaption));
  BeginFactoryExportMode();

  auto* boxes = new QGridLayout;
  int place = 0;
  for (int i = 0; i < kEpmBoxCount; ++i) {
    const EpmBox& b = kEpmBoxes[static_cast<size_t>(i)];
    auto* box = new QCheckBox(QString::fromUtf16(b.caption), this);
    box->setObjectName(QStringLiteral("Check1_%1").arg(i));
    box->setChecked(b.on);
    box->setEnabled(false);
    Check1[static_cast<size_t>(i)] = box;
    // A hidden box takes no grid cell but stays in Check1, because Command1_Click reads the whole
    // array.
    if (!b.shown) {
      box->hide();
      continue;
    }
    // place counts shown boxes only, so hidden ones leave no gap: the sixth shown box has place 5
    // and lands in row 1, column 1.
    boxes->addWidget(box, place / kBoxColumns, place % kBoxColumns);
    ++place;
  }

  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setRange(0, 100);
  ProgressBar1->hide();

  Command1 = new QPushButton(QString::fromUtf16(kEpmExportButton), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setDefault(true);
  Command2 = new QPushButton(QString::fromUtf16(kEpmCancelButton), this);
  Command2->setObjectName(QStringLiteral("Command2"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(boxes);
  layout->addWidget(ProgressBar1);
  layout->addLayout(buttons);
  Command1->setFocus();

  connect(Command1, &QPushButton::clicked, this, &Frm_AutoTest::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

// Covers a dialog destroyed without passing through done; after a normal close this is a repeated
// call.
Frm_AutoTest::~Frm_AutoTest() { EndFactoryExportMode(); }

void Frm_AutoTest::Command1_Click() {
  std::array<int16_t, kEpmBoxCount> values{};
  for (size_t i = 0; i < values.size(); ++i) values[i] = Check1[i]->isChecked() ? 1 : 0;
  BarProgress progress(ProgressBar1);
  // The callback holds progress by reference, so it must run before this method returns.
  const EpmWriter write = [this, &progress](const QString& fileName) {
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    ProgressBar1->repaint();
    return writer_ ? writer_(fileName) : WriteEpmFile(fileName, &progress);
  };
  // A cancelled export leaves the dialog open for another try; any other result closes it.
  if (RunFactoryExport(values, write) != EpmExportResult::kCancelled) accept();
}

void Frm_AutoTest::done(int result) {
  // The mode ends first, so whatever reacts to the dialog's finished signal already runs outside
  // it.
  EndFactoryExportMode();
  QDialog::done(result);
}

void ShowAutoTestDialog(QWidget* parent) {
  Frm_AutoTest dialog(parent);
  dialog.exec();
}

}  // namespace radiolink
