#pragma once

// Captions and placement shared by the dialogs, and the column captions of a grid.

#include <cstdint>

class QAbstractItemModel;
class QWidget;

namespace model {

// The captions of the form's buttons "CommandOK" and "CommandCancel" (texts
// 90000 and 90001), found by object name.
void SetOkCancelCaptions(QWidget* form);
// Places a label `gap` units left of its text box or choice box.
void PlaceLabelLeftOfText(QWidget* label, const QWidget* textBox, float gap);
void PlaceLabelLeftOfCombo(QWidget* label, const QWidget* comboBox, float gap);
// The horizontal header captions of a list grid's columns 0 to the grid's
// column count - 2, for a list kind (GridHeaderTexts).
void SetGridHeaders(int16_t kind, QAbstractItemModel* grid);
// The width a dialog needs to show its whole caption beside the title bar's
// buttons (platform::CaptionWidth).
int CaptionWidth(const QWidget* form);

}  // namespace model
