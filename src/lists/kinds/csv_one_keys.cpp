/*
 * Turns quick calls, status messages and one-touch keys into CSV cells and back, and carries their
 * staged records into the working data set during a merge. Each kind's preparation must run before
 * its cells are written or read, because both directions work from the static texts it fills.
 * Reading a cell changes only the staging lists; the commit steps then copy these whole over the
 * working records. A key's target travels beside its record as a name, call type and radio ID,
 * captured from the working contacts or read from cells. ResolveOneKeyList turns that into a
 * CallList number again, so imported keys must be committed before it runs.
 */
#include "lists/kinds/csv_one_keys.h"

#include <QString>
#include <array>
#include <optional>

#include "datafile/payload_tables.h"
#include "lists/kinds/csv_contacts.h"
#include "lists/kinds/csv_fields.h"
#include "lists/merge/import_merge.h"
#include "lists/merge/reference_words.h"
#include "model/data_set.h"
#include "model/list_kind.h"
#include "model/list_options.h"
#include "model/record_parts.h"
#include "model/record_text.h"
#include "model/signal_code_refs.h"
#include "platform/codec.h"
#include "platform/numbers.h"

namespace lists {

namespace {

// "None" in every enumerated column, and what a target is written as when it names nothing.
QByteArray& OffText() {
  // One text shared by the quick calls and the keys. Both preparations assign it before they call
  // Enumeration, which copies it into entry 0.
  static QByteArray text;
  return text;
}

// Builds both directions of an enumerated column from language text ids listed in value order: the
// first id stands for 1, the second for 2. With {30356, 30357}, texts[1] and texts[2] hold those
// two texts and the cells read back as 1 and 2. N must be the number of ids plus one, as nothing
// here checks the index.
template <size_t N>
void Enumeration(std::array<QByteArray, N>& texts, CellTexts& cells,
                 std::initializer_list<int> ids) {
  // Entry 0 is "none", written, and read back last as the 0 that a text of
  // no entry also gives (that one named).
  texts[0] = OffText();
  // Preparation can run again for another file, so the earlier texts must go or they would still
  // match cells.
  cells.Clear();
  int16_t value = 1;
  for (const int id : ids) {
    texts[static_cast<size_t>(value)] = AnsiLangText(id);
    cells.Add(texts[static_cast<size_t>(value)], value);
    ++value;
  }
  // Find takes the first equal text, so an entry worded like "none" keeps its own value and is not
  // read as 0.
  cells.Add(texts[0], 0);
}

// The enumeration text of a value; "none" for a value outside the list.
template <size_t N>
QByteArrayView EnumCell(const std::array<QByteArray, N>& texts, int value) {
  // With N = 4 the values 1 to 3 pick their own text, while 0, -1 and 4 all give entry 0, so a
  // damaged record value cannot index past the array.
  return texts[value >= 1 && static_cast<size_t>(value) < N ? static_cast<size_t>(value) : 0];
}

// Kind 12: the signalling (0 none, 1 DTMF, 2 2-tone, 3 5-tone) and its code
// number.
struct QuickCallColumn {
  // kCode takes its number from the shared constant, the same one under which ResolveQuickCallList
  // notes a changed code.
  enum Id : int16_t { kRowNumber, kSignalling, kCode = kQuickCallCodeColumn };
};

// The header follows this order, so QuickCallRow must add the signalling before the code. It adds
// no cell for the row number.
constexpr CsvColumn kQuickCallColumns[] = {
    {QuickCallColumn::kRowNumber, 30310},
    {QuickCallColumn::kSignalling, 30311},
    {.id = QuickCallColumn::kCode, .text = 30312, .value = CellValue::ZeroWord, .reference = true},
};

// The format's column map of the quick-call file: 3 entries in either name mode.
constexpr ColumnMapSize kQuickCallMap = {3, 3};

// The written texts and their reverse lookup are filled together by one Enumeration call, so a
// text that is written reads back as the same value.
struct QuickCallTexts {
  std::array<QByteArray, 4> kinds;  // 30350, 30351 to 30353
  CellTexts kindCells;
};

QuickCallTexts& QuickTexts() {
  static QuickCallTexts texts;
  return texts;
}

// OffText has to be set before Enumeration, which would otherwise store the earlier language's
// text as entry 0.
void PrepareQuickCalls(int kind) {
  KindHeader(kind).Prepare(kQuickCallColumns);
  OffText() = AnsiLangText(30350);
  Enumeration(QuickTexts().kinds, QuickTexts().kindCells, {30351, 30352, 30353});
}

// The view points into the static texts and holds only until the next preparation. The code column
// has no enumeration and gives an empty view.
QByteArrayView QuickCallEnum(int16_t columnId, int32_t value) {
  return columnId == QuickCallColumn::kSignalling ? EnumCell(QuickTexts().kinds, value)
                                                  : QByteArrayView();
}

QString QuickCallEnumText(int, int16_t columnId, int32_t value, int32_t) {
  return CellText(QuickCallEnum(columnId, value));
}

// Gives a row for each quick call in the list, also for one with signalling 0; false means only
// that the row lies outside the list.
bool QuickCallRow(int, int32_t row, CsvLine& line) {
  const model::QuickCallEntry* call = RowRecord(model::Working().Header.OneKey.Q_Call, row);
  if (!call) return false;
  line.AddBytes(QuickCallEnum(QuickCallColumn::kSignalling, call->Kind));
  // Code 0 is written as the "none" word, not as a digit. The reader brings it back to 0 because
  // the word is no number.
  if (call->Call_ID != 0)
    line.AddNumber(call->Call_ID);
  else
    line.AddBytes(OffText());
  return true;
}

// Writes to the staged list alone; the working quick calls change at the commit. The signalling
// and the code are stored independently, so their columns may come in either order.
bool ImportQuickCallCell(RowReading&, int, int32_t row, int16_t columnId, QByteArrayView raw) {
  model::QuickCallEntry* call = RowRecord(StagedQuickCalls()->QuickCalls, row);
  if (!call) return false;
  const QByteArrayView cell = TrimCell(raw);
  if (columnId == QuickCallColumn::kSignalling) {
    call->Kind = QuickTexts().kindCells.Find(cell, 0);
  } else if (columnId == QuickCallColumn::kCode) {
    // A number beyond 16 bits names no code: none, as a cell that is no
    // number; both are named.
    const WholeCell number = ReadInt16Cell(cell);
    // "12" gives 12, "2.5" gives 2 by rounding halves to even, and "40000" reads as a number but
    // does not fit, so it gives 0.
    call->Call_ID = static_cast<int16_t>(number.fits ? number.value : 0);
  }
  return true;
}

// Kind 13: rows 1 to 32 for messages 0 to 31.
struct StatusMessageColumn {
  enum Id : int16_t { kRowNumber, kMessage };
};
// The message is the key column: the reader reports a row whose message is empty through
// KeyLeftOut.
constexpr CsvColumn kStatusMessageColumns[] = {
    {StatusMessageColumn::kRowNumber, 30320},
    {.id = StatusMessageColumn::kMessage, .text = 30321, .key = true},
};

// The format's column map of the status-message file: 2 entries in either name mode.
constexpr ColumnMapSize kStatusMessageMap = {2, 2};

// The limit counts bytes, not characters. FitCell does not halve a double-byte character, so 30
// single bytes followed by one such character keep 30 bytes, not 31.
constexpr qsizetype kStatusMessageBytes = 31;
void PrepareStatusMessages(int kind) { KindHeader(kind).Prepare(kStatusMessageColumns); }

// A message out of use gives no row at all, unlike a quick call, which is written even when it has
// no signalling.
bool StatusMessageRow(int, int32_t row, CsvLine& line) {
  const model::StatusMessageEntry* message =
      RowRecord(model::Working().Header.OneKey.S_Content, row);
  if (!message || message->Valid <= 0) return false;
  line.AddBytes(FieldCell(message->Content));
  return true;
}

// Whether a message is in use is not a column of its own but follows from its text. A cell of
// blanks alone is empty once trimmed and puts the message out of use.
bool ImportStatusMessageCell(RowReading& reading, int, int32_t row, int16_t columnId,
                             QByteArrayView raw) {
  model::StatusMessageEntry* message = RowRecord(StagedStatusMessages()->StatusMessages, row);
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
  // These ids index headerCells, so they must stay distinct and below the number of entries in
  // kOneKeyColumns. Their order differs from the writer's, which puts the target's call type and
  // radio ID right after its name.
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

// The format's column map of the one-key file: 8 entries, 9 in the name-uniqueness mode.
constexpr ColumnMapSize kOneKeyMap = {8, 9};

// This count and the next size the text arrays, with one more entry for "none". The id lists in
// PrepareOneKeys must be just as long: a longer one would write past the array, a shorter one
// would leave empty texts.
constexpr int kMenuTypes = 13;
constexpr int kCallKinds = 6;
constexpr int kQuickCalls = 4;
// Ten characters with the blank. QuickCallNumber reads the number from index 10, so a change to
// this word must be made there and in CaptureOneKeys too.
constexpr char kQuickCallWord[] = "QuickCall ";

// Filled by PrepareOneKeys and shared by the header, row and import functions. Each array serves
// writing by value, and the CellTexts beside it serves reading the same texts back.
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

// Rebuilds every text from the current language. OffText comes first because the three Enumeration
// calls copy it.
void PrepareOneKeys(int) {
  OneKeyTexts& t = KeyTexts();
  OffText() = AnsiLangText(30350);
  for (const CsvColumn& c : kOneKeyColumns)
    t.headerCells[static_cast<size_t>(c.id)] = HeaderCellText(c);
  t.headers.Clear();
  // The position in headerCells is the column id, so the loop index itself is the value a matching
  // header cell gives.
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
  // Call types start at 0 and have no "none" entry, so they are filled here and not by
  // Enumeration, which would shift them by one.
  for (int16_t type = 0; type < 3; ++type) {
    t.callTypes[static_cast<size_t>(type)] = AnsiLangText(20550 + type);
    t.callTypeCells.Add(t.callTypes[static_cast<size_t>(type)], type);
  }
}

int16_t OneKeyHeaderId(int, QByteArrayView cell) {
  return KeyTexts().headers.Find(TrimCell(cell), -1);
}

// Walks the table in the writer's order, not by id. The radio ID column is left out without the
// name-uniqueness mode, and OneKeyRow must leave out its cell under the same condition or later
// cells would shift.
void OneKeyHeader(int, CsvLine& line) {
  const OneKeyTexts& t = KeyTexts();
  const bool sameName = model::SameNameMode();
  for (const CsvColumn& c : kOneKeyColumns)
    if (sameName || !c.sameNameOnly) line.AddBytes(t.headerCells[static_cast<size_t>(c.id)]);
}

// CallList counts contacts from 1, so 5 means the contact at index 4. The result is null for 0, a
// negative number, one past the list, or a contact out of use.
const model::ContactData* UsedContact(int32_t number) {
  // `number` is the contact's index + 1.
  const auto& contacts = model::Working().Contacts;
  if (number < 1 || number > static_cast<int32_t>(contacts.size())) return nullptr;
  const model::ContactData& c = contacts[static_cast<size_t>(number - 1)];
  return c.Valid > 0 ? &c : nullptr;
}

// The key kind has no "none" text: 0 is a call and any other value is written as a menu entry.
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

// Adds cells in the order of kOneKeyColumns: kind, menu type, call attribute, target, call type,
// radio ID in the name-uniqueness mode, call kind, content. A cell must be added on every branch,
// empty if need be, to keep the later ones in their columns.
bool OneKeyRow(int, int32_t row, CsvLine& line) {
  const model::OneKeyData& keys = model::Working().Header.OneKey;
  const model::OneKeyEntry* key = RowRecord(keys.OneKeys, row);
  if (!key) return false;
  const OneKeyTexts& t = KeyTexts();
  line.AddBytes(OneKeyEnum(kKind, key->Kind));
  line.AddBytes(OneKeyEnum(kMenuType, key->MenuType));
  line.AddBytes(OneKeyEnum(kCallAttr, key->CallAttr));

  // What this number means depends on CallAttr: with 1 it is a quick call's number, with 2 a
  // contact's index plus 1.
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
  // Guards both the null contact and the index into the three call type texts; otherwise the cell
  // is empty, which reads back as type -1.
  const bool typed = contact && contact->Call_Type >= 0 && contact->Call_Type <= 2;
  line.AddBytes(typed ? QByteArrayView(t.callTypes[static_cast<size_t>(contact->Call_Type)])
                      : QByteArrayView());
  // A contact target whose contact is not in use gives -1 here, while a key with another call
  // attribute gives an empty cell.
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

// The target's three cells go into OneKeyRefs and not into the key. They may arrive in any order,
// and CallList is worked out from them together in ResolveOneKeyList.
bool ImportOneKeyCell(RowReading&, int, int32_t row, int16_t columnId, QByteArrayView raw) {
  model::OneKeyEntry* key = RowRecord(StagedOneKeys()->OneKeys, row);
  OneKeyTargetRefs* target = RowRecord(StagedOneKeys()->OneKeyRefs, row);
  if (!key || !target) return false;
  const OneKeyTexts& t = KeyTexts();
  const QByteArrayView cell = TrimCell(raw);
  switch (columnId) {
    // The text of a call must itself be non-empty to match, so an empty cell always makes a menu
    // entry.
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
      // Type 0 is a real call type, so an unknown text has to give -1.
      target->TargetCallType = t.callTypeCells.Find(cell, -1);
      break;
    default:
      break;
  }
  return true;
}

// Describes the targets of the working keys by name, call type and radio ID, so that
// ResolveOneKeyList can find the contacts again by what they are and not by their old positions.
void CaptureOneKeys(ImportMerge& run, int kind) {
  const model::DataSet& w = model::Working();
  const model::OneKeyData& keys = w.Header.OneKey;
  const auto staging = StagedOneKeys();
  OneKeyStaging& s = *staging;
  for (size_t i = 0; i < keys.OneKeys.size(); ++i) {
    const model::OneKeyEntry& e = keys.OneKeys[i];
    OneKeyTargetRefs& refs = s.OneKeyRefs[i];
    // No target: an empty name captured, which names no contact.
    refs = {};
    // Tells the resolve step that this target comes from a record and not from a cell, which
    // decides how an empty name is treated and which note is made.
    refs.Captured = true;
    const int32_t n = e.CallList;
    if (n <= 0) continue;
    if (e.CallAttr == 1 && n <= static_cast<int32_t>(keys.Q_Call.size()) &&
        keys.Q_Call[static_cast<size_t>(n - 1)].Kind > 0) {
      // The same form OneKeyRow writes, so QuickCallNumber reads captured and imported targets
      // alike. A quick call without signalling is not captured and its key ends with CallList 0.
      refs.TargetName = QByteArrayLiteral("QuickCall ") + QByteArray::number(n);
    } else if (e.CallAttr == 2) {
      const model::ContactData* c = RecordInUse(w.Contacts, static_cast<int64_t>(n) - 1);
      // A contact not in use leaves an empty name with type and ID -1, so the key loses its target
      // when it is resolved.
      refs.TargetName = c ? NameOf(c->Name) : QByteArray();
      refs.TargetCallType = c ? c->Call_Type : int16_t{-1};
      refs.TargetId = c ? c->Code : -1;
      if (NotInUse(w.Contacts, static_cast<int64_t>(n) - 1))
        run.notes.NoteUntoldRecord(kind, static_cast<int32_t>(i + 1), kTarget,
                                   {.targetPart = model::kPartContacts, .targetRow = n});
    }
  }
}

// A quick call's code number naming a code not in use becomes 0.
void ResolveQuickCallList(int kind, ImportMerge& run) {
  auto& calls = model::Working().Header.OneKey.Q_Call;
  for (size_t i = 0; i < calls.size(); ++i) {
    model::QuickCallEntry& call = calls[i];
    // Kept so that only a code the check has changed is noted. With signalling 0 or an unknown
    // value the code stays as given.
    const int16_t given = call.Call_ID;
    switch (call.Kind) {
      case 1:
        call.Call_ID = CheckDtmfRef(call.Call_ID);
        break;
      case 2:
        call.Call_ID = CheckTwoToneRef(call.Call_ID);
        break;
      case 3:
        call.Call_ID = CheckFiveToneRef(call.Call_ID);
        break;
      default:
        break;
    }
    if (call.Call_ID != given)
      run.notes.NoteFill(kind, static_cast<int32_t>(i + 1), kQuickCallCodeColumn, call.Call_ID);
  }
}

// "QuickCall " and a number: the quick call of that number. A number outside
// 1 to 4 names none and gives 0.
int32_t QuickCallNumber(const QByteArray& target) {
  // "QuickCall 3" has 11 characters, and the part from index 10 on is "3". A text of 10 characters
  // or fewer has no room for a number.
  const QString text = platform::FromAnsi(target);
  if (text.size() <= 10 || !text.startsWith(QLatin1String("QuickCall"))) return 0;
  const std::optional<double> value = platform::ParseNumber(QStringView(text).mid(10));
  // The limit is tested before rounding, so "4.2" names none, though it would round to 4. "3.5"
  // gives 4, and "0.5" rounds to 0 and names none.
  if (!value || *value > 4) return 0;
  const int64_t number = platform::RoundHalfEven(*value);
  return number >= 1 ? static_cast<int32_t>(number) : 0;
}

// Works on captured and imported keys alike and reads CallAttr from the working key to choose
// between a quick call and a contact.
void ResolveOneKeyList(int kind, ImportMerge& run) {
  model::OneKeyData& data = model::Working().Header.OneKey;
  auto& keys = data.OneKeys;
  for (size_t i = 0; i < keys.size(); ++i) {
    model::OneKeyEntry& key = keys[i];
    const OneKeyTargetRefs& refs = StagingRead<OneKeyStaging>().OneKeyRefs[i];
    // Cleared first, so that each early exit below leaves the key without a target and no old
    // contact number survives.
    key.CallList = 0;
    if (key.CallAttr == 1) {
      key.CallList = QuickCallNumber(refs.TargetName);
    } else if (key.CallAttr == 2) {
      const auto row = static_cast<int32_t>(i + 1);
      // "Off" names no target, also while a contact bears it as its name; in
      // the name-and-ID mode an "Off" given with a call type or radio ID is
      // the name of the contact they designate.
      const bool named = run.sameName && (refs.TargetCallType >= 0 || refs.TargetId >= 0);
      // Outside the name-uniqueness mode `named` is false, so a call type given beside the word
      // does not turn it into a contact's name.
      if (!named && IsColumnWord(refs.TargetName, run.noTargetText, refs.Captured)) {
        // The contact this key called before the commit, as noted there. It is passed to the note
        // only if it is in use and its name is the word itself; otherwise -1 is passed.
        const int32_t prior = run.PriorRecord(kind, row, kTarget);
        const model::ContactData* bearer = RecordInUse(model::Working().Contacts, prior);
        NoteWordOverRecord(run, kind, row, kTarget, model::kPartContacts,
                           bearer && SameText(NameOf(bearer->Name), run.noTargetText) ? prior : -1);
        continue;
      }
      // An empty captured name is a key that had no target, so nothing was lost and no note is
      // due. An empty name from a cell goes on to the search.
      if (refs.Captured && IsEmptyName(refs.TargetName)) continue;
      const int32_t id = run.sameName ? refs.TargetId : -1;
      // The finder gives an index or -1, so adding 1 turns index 4 into 5 and a failed search into
      // 0, the value for no target.
      key.CallList =
          FindContactByName(run, refs.TargetName, -1, false, id, refs.TargetCallType) + 1;
      if (key.CallList != 0) continue;
      // Searches for any contact bearing the word, without regard to type or ID, because both
      // notes below depend on whether the word is also a name.
      const bool wordIsName = FindContactByName(run, run.noTargetText, -1, false, -1, -1) >= 0;
      if (refs.Captured)
        NoteWordRecordGone(run, kind, row, kTarget, refs.TargetName, run.noTargetText,
                           model::kPartContacts, wordIsName);
      else
        NoteWordStored(run, kind, row, kTarget, refs.TargetName, model::kPartContacts, wordIsName);
    }
  }
}

void ResolveQuickCalls(int kind, ImportMerge& run) { ResolveQuickCallList(kind, run); }
void ResolveOneKeys(int kind, ImportMerge& run) { ResolveOneKeyList(kind, run); }

// The three kinds to the merge: no other kind names them.
constexpr MergeKind kQuickCallList{"quick calls"};
constexpr MergeKind kStatusMessageList{"status messages"};
constexpr MergeKind kOneKeyList{"one-touch keys"};

// Quick calls hold code numbers and no names, so there is nothing to capture before the commit;
// their codes are checked afterwards.
ImportMergeOps QuickCallMerge() {
  return {.CommitImportedList =
              [](int, ImportMerge&) {
                model::Working().Header.OneKey.Q_Call = StagingRead<QuickCallStaging>().QuickCalls;
              },
          .NamesToReferences = &ResolveQuickCalls,
          .self = &kQuickCallList};
}

ImportMergeOps OneKeyMerge() {
  return {.ReferencesToNames = [](int kind, ImportMerge& run,
                                  ChannelCapture&) { CaptureOneKeys(run, kind); },
          .CommitImportedList =
              [](int kind, ImportMerge& run) {
                // What each key called before, for a cell read as "Off".
                auto& keys = model::Working().Header.OneKey.OneKeys;
                // Must run before the assignment below, which overwrites the old CallList values.
                // Only keys that call a contact are noted, each by its index, so a key without a
                // target notes -1.
                for (size_t i = 0; i < keys.size(); ++i)
                  if (keys[i].CallAttr == 2)
                    run.NotePriorRecord(kind, static_cast<int32_t>(i + 1), kTarget,
                                        keys[i].CallList - 1);
                keys = StagingRead<OneKeyStaging>().OneKeys;
              },
          .NamesToReferences = &ResolveOneKeys,
          .self = &kOneKeyList};
}

}  // namespace

CsvKindOps QuickCallCsvOps() {
  // FixedHeaderOps is given no enumeration function, so it is set here for the signalling column.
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
  // The fields are set one by one because the header varies with the name-uniqueness mode, while a
  // FixedHeader writes every column of its table.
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
          .mapEntries = kQuickCallMap.entries,
          .mapEntriesSameName = kQuickCallMap.entriesSameName,
          .nameTextId = 29122,
          .accessKey = 'Q',
          .ops = WithStaging<&ResetStagedQuickCalls>(QuickCallCsvOps()),
          .merge = QuickCallMerge()};
}

CsvKindRow StatusMessageKindRow() {
  // Messages refer to no other record, so their merge only commits the staged list and has no
  // names to resolve.
  return {.capacity = 32,
          .mapEntries = kStatusMessageMap.entries,
          .mapEntriesSameName = kStatusMessageMap.entriesSameName,
          .nameTextId = 29123,
          .accessKey = 'U',
          .ops = WithStaging<&ResetStagedStatusMessages>(StatusMessageCsvOps()),
          .merge = {.CommitImportedList =
                        [](int, ImportMerge&) {
                          model::Working().Header.OneKey.S_Content =
                              StagingRead<StatusMessageStaging>().StatusMessages;
                        },
                    .self = &kStatusMessageList}};
}

// Named by key, not by number.
CsvKindRow OneKeyKindRow() {
  return {.capacity = 18,
          .mapEntries = kOneKeyMap.entries,
          .mapEntriesSameName = kOneKeyMap.entriesSameName,
          .nameTextId = 29124,
          .accessKey = 'O',
          .recordPart = model::kPartOneTouch,
          .rowNumbering = RowNumbering::KeyName,
          .ops = WithStaging<&ResetStagedOneKeys>(OneKeyCsvOps()),
          .merge = OneKeyMerge()};
}

StagingWrite<QuickCallStaging> StagedQuickCalls() { return StagingForWrite<QuickCallStaging>(); }
StagingWrite<StatusMessageStaging> StagedStatusMessages() {
  return StagingForWrite<StatusMessageStaging>();
}
StagingWrite<OneKeyStaging> StagedOneKeys() { return StagingForWrite<OneKeyStaging>(); }

void ResetStagedQuickCalls(StagedRows rows) { ResetAll(StagedQuickCalls()->QuickCalls, rows); }

void ResetStagedStatusMessages(StagedRows rows) {
  ForEach(StagedStatusMessages()->StatusMessages, rows, [](model::StatusMessageEntry& e, size_t i) {
    // Clears the whole entry first; done after the next two steps, it would wipe the number and
    // the blank text. Entry 0 gets ID 1.
    e = {};
    e.ID = static_cast<int16_t>(i + 1);
    model::SetBlankText(e.Content);
  });
}

void ClearOneKeyRefs(StagedRows rows) { ResetAll(StagedOneKeys()->OneKeyRefs, rows); }

// Clears the target descriptions with the keys, or a target left from an earlier file could attach
// to a row whose target cell is absent.
void ResetStagedOneKeys(StagedRows rows) {
  ClearOneKeyRefs(rows);
  ForEach(StagedOneKeys()->OneKeys, rows, [](model::OneKeyEntry& e, size_t i) {
    // The default depends on the key's position, so a column the file lacks keeps that key's own
    // default. The spare fields are set after it, as the assignment replaces the whole entry.
    e = datafile::DefaultOneKey(static_cast<int>(i));
    e.Spare1 = e.Spare2 = -1;
  });
}

}  // namespace lists
