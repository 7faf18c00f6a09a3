#pragma once

// The contact picker: the names of the contacts in use in a grid six to a
// row (editors::ContactPicker), the caller's contact in its long form on the
// current cell. Enter or a double click on a name chooses it, Esc or the
// close box leave without a choice.

#include <QDialog>
#include <memory>

#include "editors/contact_picker.h"

class QTableView;

namespace editors::ui {

class Frm_Contact_Sel : public QDialog {
  Q_OBJECT

 public:
  explicit Frm_Contact_Sel(QWidget* parent = nullptr);
  ~Frm_Contact_Sel() override;

  editors::ContactPicker& Picker() { return picker_; }

  QTableView* MSFlexGrid1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class GridModel;
  void Choose();

  editors::ContactPicker picker_;
  GridModel* model_ = nullptr;
};

// Shows the picker modally over the parent with the pick values the caller
// set; true when the user chose a contact (editors::Pick().PickDone).
bool ShowContactPicker(QWidget* parent);

}  // namespace editors::ui
