/*
 * Sets captions and positions on widgets the dialogs have already built. Buttons are looked up by
 * object name at the moment of the call, so they must exist and be named by then; a name that
 * isn't found is skipped.
 */
#include "model/ui/dialog_helpers.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QWidget>
#include <cmath>

#include "model/grid_headers.h"
#include "model/lang_text.h"
#include "platform/ui/window_fit.h"

namespace model {

namespace {

void SetButtonText(QWidget* form, const char* name, const QString& text) {
  if (auto* button = form->findChild<QAbstractButton*>(QLatin1String(name))) button->setText(text);
}

// Both x positions count from the parent widget, so label and control need the same parent. With
// the control at 200, a label 60 wide and a gap of 7.5, the gap rounds to 8 and the label moves to
// 132; its height on the form stays.
void PlaceLeftOf(QWidget* label, const QWidget* control, float gap) {
  if (!label || !control) return;
  const int left = control->x() - label->width() - static_cast<int>(std::lround(gap));
  label->move(left, label->y());
}

}  // namespace

void SetOkCancelCaptions(QWidget* form) {
  if (!form) return;
  SetButtonText(form, "CommandOK", LangText(90000));
  SetButtonText(form, "CommandCancel", LangText(90001));
}

void PlaceLabelLeftOfText(QWidget* label, const QWidget* textBox, float gap) {
  PlaceLeftOf(label, textBox, gap);
}

void PlaceLabelLeftOfCombo(QWidget* label, const QWidget* comboBox, float gap) {
  PlaceLeftOf(label, comboBox, gap);
}

void SetGridHeaders(int16_t kind, QAbstractItemModel* grid) {
  if (!grid) return;
  const QStringList texts = GridHeaderTexts(kind, grid->columnCount());
  for (int c = 0; c < texts.size(); ++c) grid->setHeaderData(c, Qt::Horizontal, texts[c]);
}

int CaptionWidth(const QWidget* form) { return platform::CaptionWidth(form); }

}  // namespace model
