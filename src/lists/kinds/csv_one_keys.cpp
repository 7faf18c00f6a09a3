#include "lists/kinds/csv_one_keys.h"

#include <array>

#include "lists/kinds/csv_fields.h"
#include "lists/kinds/import_staging.h"
#include "lists/kinds/list_merge.h"
#include "model/data_set.h"
#include "model/list_kind.h"
#include "model/list_options.h"
#include "model/record_parts.h"

namespace lists {

namespace {

// "None" in every enumerated column, and what a target is written as when it names nothing.
QByteArray& OffText() {
  static QByteArray text;
  return text;
}

template <size_t N>
void Enumeration(std::array<QByteArray, N>& texts, CellTexts& cells,
                 std::initializer_list<int> ids) {
  // Entry 0 is "none", written, and read back last as the 0 that a text of
  // no entry also gives (that one named).
  texts[0] = OffText();
  cells.Clear();
  int16_t value = 1;
  for (const int id : ids) {
    texts[static_cast<size_t>(value)] = AnsiLangText(id);
    cells.Add(texts[static_cast<size_t>(value)], value);
    ++value;
  }
  cells.Add(texts[0], 0);
}

// The enumeration text of a value; "none" for a value outside the list.
template <size_t N>
QByteArrayView EnumCell(const std::array<QByteArray, N>& texts, int value) {
  return texts[value >= 1 && static_cast<size_t>(value) < N ? static_cast<size_t>(value) : 0];
}

// Kind 12: the signalling (0 none, 1 DTMF, 2 2-tone, 3 5-tone) and its code
// number.
struct QuickCallColumn {
  enum Id : int16_t { kRowNumber, kSignalling, kCode = kQuickCallCodeColumn };
};

constexpr CsvColumn kQuickCallColumns[] = {
    {QuickCallColumn::kRowNumber, 30310},
    {QuickCallColumn::kSignalling, 30311},
    {.id = QuickCallColumn::kCode, .text = 30312, .value = CellValue::ZeroWord, .reference = true},
};

struct QuickCallTexts {
  std::array<QByteArray, 4> kinds;  // 30350, 30351 to 30353
  CellTexts kindCells;
};

QuickCallTexts& QuickTexts() {
  static QuickCallTexts texts;
  return texts;
}

void PrepareQuickCalls(int kind) {
  KindHeader(kind).Prepare(kQuickCallColumns);
  OffText() = AnsiLangText(30350);
  Enumeration(QuickTexts().kinds, QuickTexts().kindCells, {30351, 30352, 30353});
}

QByteArrayView QuickCallEnum(int16_t columnId, int32_t value) {
  return columnId == QuickCallColumn::kSignalling ? EnumCell(QuickTexts().kinds, value)
                                                  : QByteArrayView();
}

QString QuickCallEnumText(int, int16_t columnId, int32_t value, int32_t) {
  return CellText(QuickCallEnum(columnId, value));
}

bool QuickCallRow(int, int32_t row, CsvLine& line) {
  const model::QuickCallEntry* call = RowRecord(model::Working().Header.OneKey.Q_Call, row);
  if (!call) return false;
  line.AddBytes(QuickCallEnum(QuickCallColumn::kSignalling, call->Kind));
  if (call->Call_ID != 0)
    line.AddNumber(call->Call_ID);
  else
    line.AddBytes(OffText());
  return true;
}

bool ImportQuickCallCell(RowReading&, int, int32_t row, int16_t columnId, QByteArrayView raw) {
  model::QuickCallEntry* call = RowRecord(Staging().QuickCalls, row);
  if (!call) return false;
  const QByteArrayView cell = TrimCell(raw);
  if (columnId == QuickCallColumn::kSignalling) {
    call->Kind = QuickTexts().kindCells.Find(cell, 0);
  } else if (columnId == QuickCallColumn::kCode) {
    // A number beyond 16 bits names no code: none, as a cell that is no
    // number; both are named.
    const WholeCell number = ReadInt16Cell(cell);
    call->Call_ID = static_cast<int16_t>(number.fits ? number.value : 0);
  }
  return true;
}

// Kind 13: rows 1 to 32 for messages 0 to 31.
struct StatusMessageColumn {
  enum Id : int16_t { kRowNumber, kMessage };
};
constexpr CsvColumn kStatusMessageColumns[] = {
    {StatusMessageColumn::kRowNumber, 30320},
    {.id = StatusMessageColumn::kMessage, .text = 30321, .key = true},
};

constexpr qsizetype kStatusMessageBytes = 31;
void PrepareStatusMessages(int kind) { KindHeader(kind).Prepare(kStatusMessageColumns); }

bool StatusMessageRow(int, int32_t row, CsvLine& line) {
  const model::StatusMessageEntry* message =
      RowRecord(model::Working().Header.OneKey.S_Content, row);
  if (!message || message->Valid <= 0) return false;
  line.AddBytes(FieldCell(message->Content));
  return true;
}

bool ImportStatusMessageCell(RowReading& reading, int, int32_t row, int16_t columnId,
                             QByteArrayView raw) {
  model::StatusMessageEntry* message = RowRecord(Staging().StatusMessages, row);
  if (!message) return false;
  if (columnId == StatusMessageColumn::kMessage) {
    const QByteArrayView cell = TrimCell(raw);
    // The radio holds 31 bytes of a message.
    StoreCellText(message->Content, FitCell(cell, kStatusMessageBytes), false);
    message->Valid = cell.isEmpty() ? 0 : 1;
    if (cell.isEmpty()) reading.KeyLeftOut();
  }
  return true;
}

// Kind 14.
enum OneKeyColumn : int16_t {
  kKey = 0,
  kKind,
  kMenuType,
  kCallAttr,
  kTarget = kOneKeyTargetColumn,
  kCallKind,
  kContent,
  kTargetId,
  kTargetCallType
};

// In the writer's order. A key's target is told by the contact's call type
// and radio ID. A target the merge finds is one its cell named: an empty cell
// names none.
constexpr CsvColumn kOneKeyColumns[] = {
    {kKey, 30330},
    {kKind, 30331},
    {kMenuType, 30332},
    {kCallAttr, 30333},
    {.id = kTarget, .text = 30334, .reference = true, .companions = {kTargetCallType, kTargetId}},
    {kTargetCallType, 30334, 20521},
    {.id = kTargetId,
     .text = 30334,
     .joined = 20510,
     .sameNameOnly = true,
     .value = CellValue::NoneMinusOne},
    {kCallKind, 30335},
    {kContent, 30336},
};

constexpr int kMenuTypes = 13;
constexpr int kCallKinds = 6;
constexpr int kQuickCalls = 4;
constexpr char kQuickCallWord[] = "QuickCall ";

struct OneKeyTexts {
  CellTexts headers;
  std::array<QByteArray, std::size(kOneKeyColumns)> headerCells;  // by column id
  QByteArray call, menu;                                          // key kinds 0 and 1: 30354, 30355
  std::array<QByteArray, kMenuTypes + 1> menuTypes;               // 30350, then 30370 to 30382
  CellTexts menuTypeCells;
  std::array<QByteArray, 3> callAttrs;  // 30350, 30356, 30357
  CellTexts callAttrCells;
  std::array<QByteArray, kCallKinds + 1> callKinds;  // 30350, 30358, 30359, 30383, 30360 to 30362
  CellTexts callKindCells;
  std::array<QByteArray, 3> callTypes;  // 20550 to 20552
  CellTexts callTypeCells;
};

OneKeyTexts& KeyTexts() {
  static OneKeyTexts texts;
  return texts;
}

void PrepareOneKeys(int) {
  OneKeyTexts& t = KeyTexts();
  OffText() = AnsiLangText(30350);
  for (const CsvColumn& c : kOneKeyColumns)
    t.headerCells[static_cast<size_t>(c.id)] = HeaderCellText(c);
  t.headers.Clear();
  for (size_t id = 0; id < t.headerCells.size(); ++id)
    t.headers.Add(t.headerCells[id], static_cast<int16_t>(id));
  t.call = AnsiLangText(30354);
  t.menu = AnsiLangText(30355);
  Enumeration(
      t.menuTypes, t.menuTypeCells,
      {30370, 30371, 30372, 30373, 30374, 30375, 30376, 30377, 30378, 30379, 30380, 30381, 30382});
  Enumeration(t.callAttrs, t.callAttrCells, {30356, 30357});
  Enumeration(t.callKinds, t.callKindCells, {30358, 30359, 30383, 30360, 30361, 30362});
  t.callTypeCells.Clear();
  for (int16_t type = 0; type < 3; ++type) {
    t.callTypes[static_cast<size_t>(type)] = AnsiLangText(20550 + type);
    t.callTypeCells.Add(t.callTypes[static_cast<size_t>(type)], type);
  }
}

int16_t OneKeyHeaderId(int, QByteArrayView cell) {
  return KeyTexts().headers.Find(TrimCell(cell), -1);
}

void OneKeyHeader(int, CsvLine& line) {
  const OneKeyTexts& t = KeyTexts();
  const bool sameName = model::SameNameMode();
  for (const CsvColumn& c : kOneKeyColumns)
    if (sameName || !c.sameNameOnly) line.AddBytes(t.headerCells[static_cast<size_t>(c.id)]);
}

const model::ContactData* UsedContact(int32_t number) {
  // `number` is the contact's index + 1.
  const auto& contacts = model::Working().Contacts;
  if (number < 1 || number > static_cast<int32_t>(contacts.size())) return nullptr;
  const model::ContactData& c = contacts[static_cast<size_t>(number - 1)];
  return c.Valid > 0 ? &c : nullptr;
}

QByteArrayView OneKeyEnum(int16_t columnId, int32_t value) {
  const OneKeyTexts& t = KeyTexts();
  switch (columnId) {
    case kKind:
      return value == 0 ? t.call : t.menu;
    case kMenuType:
      return EnumCell(t.menuTypes, value);
    case kCallAttr:
      return EnumCell(t.callAttrs, value);
    case kCallKind:
      return EnumCell(t.callKinds, value);
    default:
      return {};
  }
}

QString OneKeyEnumText(int, int16_t columnId, int32_t value, int32_t) {
  return CellText(OneKeyEnum(columnId, value));
}

bool OneKeyRow(int, int32_t row, CsvLine& line) {
  const model::OneKeyData& keys = model::Working().Header.OneKey;
  const model::OneKeyEntry* key = RowRecord(keys.OneKeys, row);
  if (!key) return false;
  const OneKeyTexts& t = KeyTexts();
  line.AddBytes(OneKeyEnum(kKind, key->Kind));
  line.AddBytes(OneKeyEnum(kMenuType, key->MenuType));
  line.AddBytes(OneKeyEnum(kCallAttr, key->CallAttr));

  const int32_t n = key->CallList;
  const bool contactTarget = key->CallAttr == 2;
  const model::ContactData* contact = contactTarget ? UsedContact(n) : nullptr;
  if (key->CallAttr == 1 && n >= 1 && n <= kQuickCalls &&
      keys.Q_Call[static_cast<size_t>(n - 1)].Kind > 0) {
    line.AddBytes(kQuickCallWord + QByteArray::number(n));
  } else if (contactTarget && n > 0) {
    // A contact not in use is named by the empty text.
    line.AddBytes(contact ? FieldCell(contact->Name) : QByteArrayView());
  } else {
    // Nothing, or a quick call that is not in use or beyond the four.
    line.AddBytes(OffText());
  }
  const bool typed = contact && contact->Call_Type >= 0 && contact->Call_Type <= 2;
  line.AddBytes(typed ? QByteArrayView(t.callTypes[static_cast<size_t>(contact->Call_Type)])
                      : QByteArrayView());
  if (model::SameNameMode()) {
    if (contactTarget)
      line.AddNumber(contact ? contact->Code : -1);
    else
      line.AddBytes({});
  }
  line.AddBytes(OneKeyEnum(kCallKind, key->CallKind));
  line.AddNumber(key->Content_ID);
  return true;
}

bool ImportOneKeyCell(RowReading&, int, int32_t row, int16_t columnId, QByteArrayView raw) {
  model::OneKeyEntry* key = RowRecord(Staging().OneKeys, row);
  OneKeyTargetRefs* target = RowRecord(Staging().OneKeyRefs, row);
  if (!key || !target) return false;
  const OneKeyTexts& t = KeyTexts();
  const QByteArrayView cell = TrimCell(raw);
  switch (columnId) {
    case kKind:
      // Only the text of a call makes a call; anything else, none included, a menu entry.
      key->Kind = !t.call.isEmpty() && cell == t.call ? 0 : 1;
      break;
    case kMenuType:
      key->MenuType = t.menuTypeCells.Find(cell, 0);
      break;
    case kCallAttr:
      key->CallAttr = t.callAttrCells.Find(cell, 0);
      break;
    case kTarget:
      target->TargetName = cell.toByteArray();
      break;
    case kCallKind:
      key->CallKind = t.callKindCells.Find(cell, 0);
      break;
    case kContent: {
      // A number beyond 16 bits gives 0, as a cell that is no number; both are named.
      const WholeCell content = ReadInt16Cell(cell);
      key->Content_ID = static_cast<int16_t>(content.fits ? content.value : 0);
      break;
    }
    case kTargetId: {
      // A number beyond 32 bits is no radio ID: the target's stays unknown.
      const WholeCell id = ReadInt32Cell(cell);
      if (id.fits) target->TargetId = static_cast<int32_t>(id.value);
      break;
    }
    case kTargetCallType:
      target->TargetCallType = t.callTypeCells.Find(cell, -1);
      break;
    default:
      break;
  }
  return true;
}

}  // namespace

CsvKindOps QuickCallCsvOps() {
  CsvKindOps ops =
      FixedHeaderOps(kQuickCallColumns, &PrepareQuickCalls, &ImportQuickCallCell, &QuickCallRow);
  ops.CsvEnumText = &QuickCallEnumText;
  return ops;
}

CsvKindOps StatusMessageCsvOps() {
  return FixedHeaderOps(kStatusMessageColumns, &PrepareStatusMessages, &ImportStatusMessageCell,
                        &StatusMessageRow);
}

CsvKindOps OneKeyCsvOps() {
  return {.PrepareTexts = &PrepareOneKeys,
          .GetHeaderColumnId = &OneKeyHeaderId,
          .ImportCell = &ImportOneKeyCell,
          .CsvHeaderLine = &OneKeyHeader,
          .CsvRowLine = &OneKeyRow,
          .CsvEnumText = &OneKeyEnumText,
          .columns = kOneKeyColumns};
}

// The quick calls and status messages are no list of their own in the image.
CsvKindRow QuickCallKindRow() {
  return {.capacity = 4,
          .mapEntries = 3,
          .mapEntriesSameName = 3,
          .nameTextId = 29122,
          .accessKey = 'Q',
          .ops = WithStaging<&ResetStagedQuickCalls>(QuickCallCsvOps()),
          .merge = QuickCallMerge()};
}

CsvKindRow StatusMessageKindRow() {
  return {.capacity = 32,
          .mapEntries = 2,
          .mapEntriesSameName = 2,
          .nameTextId = 29123,
          .accessKey = 'U',
          .ops = WithStaging<&ResetStagedStatusMessages>(StatusMessageCsvOps()),
          .merge = {.CommitImportedList = [](int, ImportMerge&) {
            model::Working().Header.OneKey.S_Content = Staging().StatusMessages;
          }}};
}

// Named by key, not by number.
CsvKindRow OneKeyKindRow() {
  return {.capacity = 18,
          .mapEntries = 8,
          .mapEntriesSameName = 9,
          .nameTextId = 29124,
          .accessKey = 'O',
          .recordPart = model::kPartOneTouch,
          .rowNumbering = RowNumbering::KeyName,
          .ops = WithStaging<&ResetStagedOneKeys>(OneKeyCsvOps()),
          .merge = OneKeyMerge()};
}

}  // namespace lists
