/*
 * Shows the boot picture and its transfer progress, and starts the picture commands from its
 * buttons. The picture itself lives in the shared Picture() state: commands change it, and
 * RepaintPreview draws from it. The window registers itself there as the view, through which
 * SetProgressValue and ReShowBin_Pic are reached, and withdraws in its destructor. A running
 * session disables the buttons and blocks closing.
 */
#include "link/ui/frm_pic.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "link/session_watch.h"
#include "link/transfer.h"
#include "link/ui/picture_decode.h"
#include "model/lang_text.h"

namespace radiolink {

Frm_Pic::Frm_Pic(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Frm_Pic"));
  setWindowTitle(model::LangText(30500));

  Picture1 = new QLabel(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setFrameShape(QFrame::Box);
  Picture1->setAlignment(Qt::AlignCenter);
  // The picture at its own size inside the frame.
  const int frame = 2 * Picture1->frameWidth();
  // The frame is drawn inside the label's size, so it is added on both sides: a 1 pixel frame
  // makes 160 x 128 into 162 x 130.
  Picture1->setFixedSize(kPictureWidth + frame, kPictureHeight + frame);

  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);

  const auto button = [this](const char* name, int textId) {
    auto* b = new QPushButton(model::LangText(textId), this);
    b->setObjectName(QLatin1String(name));
    return b;
  };
  Command_OpenPic = button("Command_OpenPic", 30501);
  Command_OpenBin = button("Command_OpenBin", 30502);
  Command_SaveBin = button("Command_SaveBin", 30503);
  Command_Read = button("Command_Read", 30504);
  Command_Write = button("Command_Write", 30505);

  auto* left = new QVBoxLayout;
  left->addWidget(Picture1, 0, Qt::AlignHCenter);
  left->addWidget(ProgressBar1);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  for (QPushButton* b :
       {Command_OpenPic, Command_OpenBin, Command_SaveBin, Command_Read, Command_Write})
    right->addWidget(b);
  right->addStretch(1);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(right);
  setTabOrder(Command_OpenPic, Command_OpenBin);
  setTabOrder(Command_OpenBin, Command_SaveBin);
  setTabOrder(Command_SaveBin, Command_Read);
  setTabOrder(Command_Read, Command_Write);
  Command_OpenPic->setFocus();

  connect(Command_OpenPic, &QPushButton::clicked, this, [this] {
    // The preview is redrawn only when the command reports success; otherwise the picture shown
    // stays.
    if (OpenPictureCommand(&DecodePictureFile)) RepaintPreview();
  });
  connect(Command_OpenBin, &QPushButton::clicked, this, [this] {
    if (OpenBinCommand()) RepaintPreview();
  });
  connect(Command_SaveBin, &QPushButton::clicked, this, [] { SaveBinCommand(); });
  // Read and write do not repaint here; a new picture reaches the window through ReShowBin_Pic.
  connect(Command_Read, &QPushButton::clicked, this, [] { PictureReadCommand(); });
  connect(Command_Write, &QPushButton::clicked, this, [] { PictureWriteCommand(); });

  // Every session's end hides the bar until the window opens again.
  connect(&Events(), &SessionEvents::SessionEnded, this, [this] { ProgressBar1->hide(); });
  WatchSessions(this, [this](bool running) {
    for (QPushButton* b :
         {Command_OpenPic, Command_OpenBin, Command_SaveBin, Command_Read, Command_Write})
      b->setEnabled(!running);
  });

  // Registered last, when the label and the bar that the view's methods use exist.
  Picture().view = this;
  RepaintPreview();
}

Frm_Pic::~Frm_Pic() {
  // Clears the entry only while it still names this window, so another view registered since then
  // is kept. Without this the shared state would point to a destroyed window.
  if (Picture().view == this) Picture().view = nullptr;
}

void Frm_Pic::SetProgressValue(int percent) { ProgressBar1->setValue(percent); }

// RenderPicture has to come first, as the repaint draws from Preview. While PictureLoaded is false
// the box still ends up empty.
void Frm_Pic::ReShowBin_Pic() {
  RenderPicture(Picture().Preview);
  RepaintPreview();
}

void Frm_Pic::RepaintPreview() {
  if (Picture().PictureLoaded)
    Picture1->setPixmap(QPixmap::fromImage(PreviewImage(Picture().Preview)));
  else
    Picture1->clear();
}

// A running session keeps the window open: its progress and its end belong here.
void Frm_Pic::reject() {
  if (!IsSessionRunning()) QDialog::reject();
}

// Covers the title bar's close button as reject covers Escape. Both ask for the session at that
// moment instead of keeping a flag.
void Frm_Pic::closeEvent(QCloseEvent* event) {
  if (IsSessionRunning())
    event->ignore();
  else
    QDialog::closeEvent(event);
}

void ShowPictureWindow(QWidget* parent) {
  Frm_Pic window(parent);
  window.exec();
}

}  // namespace radiolink
