#pragma once

#include <QDialog>

#include "link/boot_picture.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace radiolink {

// The boot picture window: the preview of the radio's 160 x 128 picture, the
// progress of a picture session and the buttons that open a picture, open and
// save a ".bin" file and read and write the picture. While any session runs
// the buttons are disabled and the window stays open.
class Frm_Pic : public QDialog, public PictureView {
  Q_OBJECT

 public:
  explicit Frm_Pic(QWidget* parent = nullptr);
  ~Frm_Pic() override;

  void SetProgressValue(int percent) override;
  void ReShowBin_Pic() override;

  QLabel* Picture1;
  QProgressBar* ProgressBar1;
  QPushButton* Command_OpenPic;
  QPushButton* Command_OpenBin;
  QPushButton* Command_SaveBin;
  QPushButton* Command_Read;
  QPushButton* Command_Write;

 public slots:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Shows the kept preview, or an empty box while no picture is loaded.
  void RepaintPreview();
};

// Shows the boot picture window modally over the parent (Tools menu).
void ShowPictureWindow(QWidget* parent);

}  // namespace radiolink
