/*
 * Decides what the grids' menu, keys, row moves and tree nodes do, calls the model for the work
 * and redraws the rows it touched. Rows are 1-based as the grid shows them, and RowValid maps one
 * to its record using the DMR ID page on show. Keys become operations in GridKeyOperation and run
 * in RunListEdit, which does not consult the menu's enabling rules. Tree keys are parsed into an
 * action that is returned for the caller to carry out.
 */
#include "shell/grid_commands.h"

#include "model/data_set.h"
#include "model/grid_layout.h"
#include "model/list_edit.h"
#include "model/list_kind.h"
#include "model/list_positions.h"
#include "shell/grid_model.h"
#include "shell/main_view.h"

namespace shell {

// The pointer leads into the working set itself, so writing through it changes the record. A row
// that maps below 0 or past the kind's record count gives nullptr, so callers must test before
// reading.
int16_t* RowValid(int16_t kind, int32_t row) {
  model::DataSet& data = model::Working();
  const int32_t i = model::RecordIndexOfRow(kind, row, model::Positions().CurDmrIdPage);
  if (i < 0 || i >= model::ListRecordCount(kind)) return nullptr;
  switch (kind) {
    case model::kListChannels:
      return &data.Channels[i].Valid;
    case model::kListRadioIds:
      return &data.RadioIds[i].Valid;
    case model::kListZones:
      return &data.Zones[i].Valid;
    case model::kListScanLists:
      return &data.ScanLists[i].Valid;
    case model::kListAddressBook:
      return &data.AddressBook[i].Valid;
    case model::kListContacts:
      return &data.Contacts[i].Valid;
    case model::kListPresetSms:
      return &data.PresetSms()[i].Valid;
    case model::kListFmChannels:
      return &data.FmChannels[i].Valid;
    case model::kListGroupLists:
      return &data.GroupLists[i].Valid;
    case model::kListDmrIds:
      return &data.RX_Contacts[i].Valid;
    default:
      return nullptr;
  }
}

namespace {

// Whether the record of a grid row is in use (Valid at 1 or more).
bool IsRowUsed(int16_t kind, int32_t row) {
  const int16_t* valid = RowValid(kind, row);
  return valid && *valid >= 1;
}

bool IsClipboardFilled(int16_t kind) {
  const auto& filled = model::Clipboard().filled;
  // For preset SMS, a filled slot of any kind from kListSms1 to kListPresetSms counts.
  if (kind == model::kListPresetSms) {
    for (int k = model::kListSms1; k <= model::kListPresetSms; ++k)
      if (filled[k]) return true;
    return false;
  }
  return kind >= 0 && kind < model::kListKindCount && filled[kind];
}

}  // namespace

ListEditMenuState SetListEditMenuState(int16_t kind, int32_t row) {
  ListEditMenuState s;
  const bool used = IsRowUsed(kind, row);
  const bool clip = IsClipboardFilled(kind);
  switch (kind) {
    case model::kListChannels: {
      const bool memory = row <= model::kMemoryChannelCount;
      // The values are copy, cut, paste, del and insert, in that order. With 4000 memory channels,
      // an unused row 4000 and a filled clipboard give copy and paste only, and row 4001 gives
      // copy only. Insert stops one row earlier, at 3999.
      s = {true, used && memory, clip && memory, used && memory, row < model::kMemoryChannelCount};
      break;
    }
    case model::kListZones:
    case model::kListScanLists:
    case model::kListPresetSms:
    case model::kListGroupLists:
      s = {true, used, clip, used, false};
      break;
    case model::kListFmChannels: {
      const bool memory = row <= model::kFmMemoryCount;
      s = {true, used && memory, clip && memory, used && memory, false};
      break;
    }
    case model::kListRadioIds:
    case model::kListAddressBook:
    case model::kListDmrIds:
      s.del = used;
      break;
    case model::kListContacts:
      // The contact check takes a 0-based index, so row 1 asks about contact 0.
      s.del = used && !model::IsOnlyGroupCallContact(row - 1);
      break;
    default:
      break;
  }
  return s;
}

std::optional<ListEditOp> GridKeyOperation(int key, Qt::KeyboardModifiers modifiers) {
  const Qt::KeyboardModifiers mods =
      modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (mods == Qt::ControlModifier) {
    switch (key) {
      case Qt::Key_C:
        return ListEditOp::Copy;
      case Qt::Key_X:
        return ListEditOp::Cut;
      case Qt::Key_V:
        return ListEditOp::Paste;
      case Qt::Key_I:
        return ListEditOp::Insert;
      default:
        return std::nullopt;
    }
  }
  // Shift+Delete gets here and deletes, while Ctrl+Delete has already returned nothing above.
  if (key == Qt::Key_Delete) return ListEditOp::Delete;
  return std::nullopt;
}

void RunListEdit(ListEditOp op, int16_t kind, int32_t row) {
  ListGridModel& grid = Grid(kind);
  switch (op) {
    case ListEditOp::Copy:
      model::ListCopy(kind, row);
      break;
    case ListEditOp::Cut:
      if (model::ListCut(kind, row)) grid.RenderRow(row);
      break;
    case ListEditOp::Paste:
      if (model::ListPaste(kind, row)) grid.RenderRow(row);
      break;
    case ListEditOp::Insert:
      // ListInsert stands last in the condition, so it runs only for a channel row below the
      // limit. An insert affects the rows after it too, hence the redraw down to the last one.
      if (kind == model::kListChannels && row < model::kMemoryChannelCount &&
          model::ListInsert(kind, row))
        grid.RenderRows(row, grid.rowCount());
      break;
    case ListEditOp::Delete:
      model::ListDelete(kind, row);
      grid.RenderRow(row);
      break;
  }
}

namespace {

// The move has already been done when this runs, as its result is the argument. A refused move
// leaves the drawn rows and the current row alone.
std::optional<int32_t> AfterMove(int16_t kind, int32_t row, std::optional<int32_t> moved) {
  if (!moved) return moved;
  Grid(kind).RenderRow(row);
  Grid(kind).RenderRow(*moved);
  model::Positions().CurListRow[kind] = *moved;
  return moved;
}

}  // namespace

std::optional<int32_t> MoveRowUp(int16_t kind, int32_t row) {
  return AfterMove(kind, row, model::MoveListRowUp(kind, row));
}

std::optional<int32_t> MoveRowDown(int16_t kind, int32_t row) {
  return AfterMove(kind, row, model::MoveListRowDown(kind, row));
}

// With 20 visible rows and 4001 in all, row 100 gives bottom 110 and top 91. Row 3995 has its
// bottom held at 4000, so top is 3981. Row 5 would give top -4 and gets 1, the first row below the
// header.
int32_t ScrollRowIntoView(int visibleRows, int32_t row, int32_t rowCount) {
  int32_t bottom = row + visibleRows / 2;
  if (bottom >= rowCount) bottom = rowCount - 1;
  const int32_t top = bottom - visibleRows + 1;
  return top < 1 ? 1 : top;
}

namespace {

std::optional<int> Number(QStringView text) {
  bool ok = false;
  const int n = text.toInt(&ok);
  // Digits only: no sign, no blanks.
  for (QChar c : text)
    if (!c.isDigit()) return std::nullopt;
  // Empty text passes the digit loop but fails here, as does a number too large for int.
  return ok ? std::optional<int>(n) : std::nullopt;
}

}  // namespace

TreeNodeAction ParseTreeNodeKey(const QString& key) {
  using Kind = TreeNodeAction::Kind;
  // The leading letter is dropped unread; length and digits alone decide. "N5" gives grid 5, and
  // "C1712" splits into kind 17 and page 12.
  const QStringView s = QStringView(key).mid(1);
  if (s.size() < 3) {
    const std::optional<int> k = Number(s);
    if (!k) return {};
    if (*k < model::kListKindCount) return {Kind::ShowGrid, *k};
    if (*k >= 20 && *k <= 30 && *k != 25) return {Kind::OpenDialog, *k};
    return {};
  }
  const std::optional<int> kind = Number(s.first(2));
  const std::optional<int> page = Number(s.mid(2));
  if (kind != model::kListDmrIds || !page || *page >= model::kDmrIdPageCount) return {};
  return {Kind::ShowDmrIdPage, *page};
}

void ShowDmrIdPage(int16_t page) {
  // The page must be set first, as FillRowNumbers makes the labels from it. It is not
  // range-checked here; ParseTreeNodeKey lets through only pages below kDmrIdPageCount.
  model::Positions().CurDmrIdPage = page;
  ListGridModel& grid = Grid(model::kListDmrIds);
  grid.FillRowNumbers();
  ReShow_GridData(model::kListDmrIds);
}

}  // namespace shell
