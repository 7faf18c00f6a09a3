#include "lists/kinds/csv_channels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <type_traits>

#include "lists/kinds/channel_finders.h"
#include "lists/csv/csv_cells.h"
#include "lists/kinds/csv_channel_cells.h"
#include "lists/kinds/csv_fields.h"
#include "lists/kinds/import_staging.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/text_helpers.h"
#include "model/value_format.h"
#include "platform/numbers.h"

namespace lists {

namespace {

// The columns in the writer's order.
constexpr CsvColumn kColumns[] = {{0, 10000},         {1, 20001},
                                  {2, 20010},         {3, 10002},
                                  {4, 20020},         {5, 20021},
                                  {6, 20022},         {7, 20023},
                                  {8, 20024},         {9, 20025},
                                  {34, 20025, 20521}, {32, 20025, 20510, ' ', true},
                                  {10, 20026},        {11, 20027, 20081, '/'},
                                  {12, 20028},        {13, 20029},
                                  {14, 20030},        {15, 20031},
                                  {16, 20032},        {17, 20033},
                                  {18, 20034},        {19, 20035},
                                  {20, 20036},        {21, 20037},
                                  {22, 20040},        {23, 20041},
                                  {24, 20042},        {25, 20043},
                                  {26, 20039},        {27, 20045},
                                  {28, 20046},        {29, 20047},
                                  {30, 20048},        {31, 20002},
                                  {33, 20150},        {35, 20049},
                                  {36, 19900},        {37, 20151},
                                  {38, 20152}};

// Older files name the scan-list column so.
constexpr QByteArrayView kScanListLiteral = "Scan List";
constexpr int16_t kScanListColumn = 20;
constexpr int16_t kChannelNameColumn = 1;

// Enumerated columns: the text of each value, and the value whose text other
// values are written with and unknown cells read as.
constexpr int kTypeTexts[] = {20053, 20054, 20055, 20056};
constexpr int kPowerTexts[] = {20057, 20058, 20059, 20060};
constexpr int kWidthTexts[] = {20061, 20062};
constexpr int kLockTextsEven[] = {20050, 20066, 20067};
constexpr int kLockTextsOdd[] = {20082, 20083, 20084, 20088};
constexpr int kSquelchTexts[] = {20068, 20069, 20070, 20071, 20072};
constexpr int kSignalTexts[] = {20050, 20063, 20064, 20065};
constexpr int kPttIdTexts[] = {20050, 20073, 20074, 20075};
constexpr int kOnOffTexts[] = {20050, 20085};
constexpr int kEncryptionTexts[] = {20086, 20087};

struct EnumCaptions {
  std::span<const int> ids;
  int32_t other = 0;
};

EnumCaptions EnumOf(int16_t column, int32_t type) {
  switch (column) {
    case 4:
      return {kTypeTexts, 1};
    case 5:
      return {kPowerTexts, 0};
    case 6:
      return {kWidthTexts, 0};
    case 11:
      // Busy lock of the analogue types, transmit permission of the digital ones.
      return {(type & 1) ? std::span<const int>(kLockTextsOdd) : kLockTextsEven, 0};
    case 12:
      return {kSquelchTexts, 0};
    case 13:
      return {kSignalTexts, 0};
    case 17:
      return {kPttIdTexts, 0};
    case 22:
    case 23:
    case 24:
    case 25:
    case 28:
    case 29:
    case 30:
    case 35:
    case 36:
    case 37:
      return {kOnOffTexts, 0};
    case 26:
      return {kEncryptionTexts, 0};
    default:
      return {};
  }
}

EnumTexts LoadEnum(int16_t column, int32_t type = 0) {
  const EnumCaptions captions = EnumOf(column, type);
  std::vector<QString> texts;
  for (const int id : captions.ids) texts.push_back(model::LangText(id));
  return EnumTexts(texts, captions.other);
}

// The texts of the file being read or written.
struct ChannelTexts {
  CsvColumnTexts columns{kColumns};
  EnumTexts type, power, width, lockEven, lockOdd, squelch, signal, pttId, onOff, encryption;
  QByteArray toneOff;
  std::array<QByteArray, model::kCtcssToneCount> ctcss;
  std::array<QByteArray, 3> callTypes;
  QByteArray noList;
  bool loaded = false;

  void Load() {
    columns.Load();
    type = LoadEnum(4);
    power = LoadEnum(5);
    width = LoadEnum(6);
    lockEven = LoadEnum(11, 0);
    lockOdd = LoadEnum(11, 1);
    squelch = LoadEnum(12);
    signal = LoadEnum(13);
    pttId = LoadEnum(17);
    onOff = LoadEnum(22);
    encryption = LoadEnum(26);
    toneOff = LangBytes(10050);
    for (size_t i = 0; i < ctcss.size(); ++i)
      ctcss[i] = model::CtcssToneTexts()[static_cast<qsizetype>(i)].toLatin1();
    for (size_t i = 0; i < callTypes.size(); ++i)
      callTypes[i] = LangBytes(20550 + static_cast<int>(i));
    noList = LangBytes(20089);
    loaded = true;
  }
};

// A transmit cell waits for the rest of its row, so that it is taken against
// the row's final receive frequency whatever the order of the columns. A cell
// that is no number leaves the row's offset.
struct PendingTx {
  int32_t row = -1;
  std::optional<double> mhz;
};

struct ChannelFileState {
  ChannelTexts texts;
  PendingTx tx;
};

ChannelFileState& State() {
  static ChannelFileState state;
  return state;
}

const ChannelTexts& Texts() {
  ChannelTexts& t = State().texts;
  if (!t.loaded) t.Load();
  return t;
}

void PrepareTexts(int) {
  State().texts.Load();
  State().tx = {};
}

int16_t HeaderColumnId(int, QByteArrayView cell) {
  const int16_t id = Texts().columns.ColumnId(cell);
  if (id < 0 && TrimCell(cell) == kScanListLiteral) return kScanListColumn;
  return id;
}

template <typename Table>
const typename Table::value_type* Used(const Table& table, int64_t index) {
  if (index < 0 || index >= static_cast<int64_t>(table.size())) return nullptr;
  const auto& record = table[static_cast<size_t>(index)];
  return record.Valid > 0 ? &record : nullptr;
}

// A DCS code as a file shows it: "D", three octal digits, "N" or "I".
std::array<char, 5> DcsText(int16_t dcs) {
  const int code = dcs & 511;
  return {'D', static_cast<char>('0' + (code >> 6)), static_cast<char>('0' + ((code >> 3) & 7)),
          static_cast<char>('0' + (code & 7)), dcs >= 512 ? 'I' : 'N'};
}

// ToneCodeText in bytes.
void AddTone(CsvLine& line, const ChannelTexts& t, int16_t toneType, int16_t ctcss, int16_t dcs,
             int16_t userTone) {
  switch (toneType) {
    case 0:
      line.AddBytes(t.toneOff);
      return;
    case 1:
      if (ctcss >= model::kCtcssToneCount)
        line.AddBytes(NumberText::Tenths(userTone).View());
      else
        line.AddBytes(ctcss >= 0 ? QByteArrayView(t.ctcss[static_cast<size_t>(ctcss)])
                                 : QByteArrayView());
      return;
    case 2: {
      const std::array<char, 5> text = DcsText(dcs);
      line.AddBytes(QByteArrayView(text.data(), text.size()));
      return;
    }
    default:
      line.AddBytes({});
  }
}

void AddWhole(CsvLine& line, int64_t value) { line.AddBytes(NumberText::Whole(value).View()); }

void AddOnOff(CsvLine& line, const ChannelTexts& t, int value) {
  line.AddBytes(t.onOff.Text(value == 1 ? 1 : 0));
}

// The cell of a column of a channel in use.
void AddCell(CsvLine& line, const ChannelTexts& t, const model::CHData& ch, int16_t id) {
  const model::DataSet& w = model::Working();
  const model::ContactData* contact = Used(w.Contacts, ch.Call_ID);
  switch (id) {
    case 1:
      line.AddBytes(FieldText(ch.Name));
      break;
    case 2:
      line.AddBytes(NumberText::Fre5(ch.RX_Fre).View());
      break;
    case 3:
      line.AddBytes(NumberText::Fre5(ChannelTxMhz(ch)).View());
      break;
    case 4:
      line.AddBytes(t.type.Text(ch.Type));
      break;
    case 5:
      line.AddBytes(t.power.Text(ch.Power));
      break;
    case 6:
      line.AddBytes(t.width.Text(ch.WN));
      break;
    case 7:
      AddTone(line, t, ch.Dec_Type, ch.Dec_CTCSS, ch.Dec_DCS, ch.Define_CTCSS);
      break;
    case 8:
      AddTone(line, t, ch.Enc_Type, ch.Enc_CTCSS, ch.Enc_DCS, ch.Define_CTCSS);
      break;
    case 9:
      line.AddBytes(contact ? FieldText(contact->Name) : QByteArrayView());
      break;
    case 34:
      line.AddBytes(contact && contact->Call_Type >= 0 && contact->Call_Type <= 2
                        ? QByteArrayView(t.callTypes[static_cast<size_t>(contact->Call_Type)])
                        : QByteArrayView());
      break;
    case 32:
      AddWhole(line, contact ? contact->Code : -1);
      break;
    case 10: {
      const model::PCData* radioId = Used(w.RadioIds, ch.Own_ID);
      line.AddBytes(radioId ? FieldText(radioId->Name) : QByteArrayView());
      break;
    }
    case 11:
      line.AddBytes((ch.Type & 1) ? t.lockOdd.Text(ch.RepLock) : t.lockEven.Text(ch.RepLock));
      break;
    case 12:
      line.AddBytes(t.squelch.Text(ch.SQLCON));
      break;
    case 13:
      line.AddBytes(t.signal.Text(ch.RPGA));
      break;
    case 14:
      AddWhole(line, ch.DTMFCode + 1);
      break;
    case 15:
      AddWhole(line, ch.RPGRCODE_2T + 1);
      break;
    case 16:
      AddWhole(line, ch.RPGRCODE_5T + 1);
      break;
    case 17:
      line.AddBytes(t.pttId.Text(ch.Ptt_ID));
      break;
    case 18:
      AddWhole(line, ch.CC);
      break;
    case 19:
      line.AddBytes(ch.Slot == 1 ? "2" : "1");
      break;
    case 20: {
      const model::ScanData* scan = Used(w.ScanLists, ch.ScanList);
      line.AddBytes(scan ? FieldText(scan->Name) : QByteArrayView(t.noList));
      break;
    }
    case 21: {
      const model::GCallData* group = Used(w.GroupLists, ch.GroupID - 1);
      line.AddBytes(group ? FieldText(group->G_Name) : QByteArrayView(t.noList));
      break;
    }
    case 22:
      AddOnOff(line, t, ch.OVIE);
      break;
    case 23:
      AddOnOff(line, t, ch.Invert);
      break;
    case 24:
      AddOnOff(line, t, ch.TDMA);
      break;
    case 25:
      AddOnOff(line, t, ch.TRUNK);
      break;
    case 26:
      line.AddBytes(t.encryption.Text(ch.EMG_Kind == 1 ? 1 : 0));
      break;
    case 27:
      if (ch.EMG_Key != 0)
        AddWhole(line, ch.EMG_Key);
      else
        line.AddBytes(t.onOff.Text(0));
      break;
    case 28:
      AddOnOff(line, t, ch.OacsuSet);
      break;
    case 29:
      AddOnOff(line, t, ch.TalkAround);
      break;
    case 30:
      AddOnOff(line, t, ch.Alone);
      break;
    case 31:
      line.AddBytes(NumberText::Tenths(ch.Define_CTCSS).View());
      break;
    case 33:
      AddWhole(line, ch.R2ToneDecGroup);
      break;
    case 35:
      AddOnOff(line, t, ch.link_measure);
      break;
    case 36:
      AddOnOff(line, t, ch.simplex);
      break;
    case 37:
      AddOnOff(line, t, ch.DigiAprsUpDate);
      break;
    case 38:
      AddWhole(line, ch.DigiAprsUpNum + 1);
      break;
    default:
      break;  // 0: the writer puts the row number
  }
}

bool RowLine(int, int32_t row, CsvLine& line) {
  const model::DataSet& w = model::Working();
  if (row < 1 || row > static_cast<int32_t>(w.Channels.size())) return false;
  const model::CHData& ch = w.Channels[static_cast<size_t>(row - 1)];
  if (ch.Valid < 1) return false;
  const ChannelTexts& t = Texts();
  for (const int16_t id : t.columns.Written()) AddCell(line, t, ch, id);
  return true;
}

void HeaderLine(int, CsvLine& line) { Texts().columns.AddHeader(line); }

// A tone cell: a number is a CTCSS tone (a list entry, or the user tone), a
// text beginning with "D" a DCS code, anything else no tone. A user tone
// beyond its field leaves the row's.
void ReadTone(model::CHData& ch, QByteArrayView t, int16_t& type, int16_t& ctcss, int16_t& dcs) {
  const ChannelTexts& texts = Texts();
  if (const std::optional<double> value = CellNumber(t)) {
    type = 1;
    ctcss = model::kCtcssUserToneIndex;
    dcs = 0;
    // Entries are compared as "#0.0" shows the value; an entry's own text is that already.
    for (size_t i = 0; i < texts.ctcss.size(); ++i)
      if (t == texts.ctcss[i]) {
        ctcss = static_cast<int16_t>(i);
        return;
      }
    const QString shown = platform::FormatNumber(*value, u"#0.0");
    for (qsizetype i = 0; i < model::kCtcssToneCount; ++i)
      if (shown == model::CtcssToneTexts()[i]) {
        ctcss = static_cast<int16_t>(i);
        return;
      }
    if (const std::optional<int16_t> tenths = Whole16(*value * 10)) ch.Define_CTCSS = *tenths;
    return;
  }
  type = ctcss = dcs = 0;
  if (t == texts.toneOff) return;
  if (const std::optional<DcsCell> code = DcsOfCell(t)) {
    type = 2;
    dcs = code->code;
  }
}

// A number cell into a 16-bit field that the file shows as the value -
// `offset`: 0 when not a number. A number beyond 16 bits leaves the field as
// the row has it.
void ReadWhole16(QByteArrayView t, int16_t& field, int16_t offset = 0) {
  const std::optional<double> value = CellNumber(t);
  if (!value) {
    field = 0;
    return;
  }
  const std::optional<int16_t> whole = Whole16(*value);
  const std::optional<int16_t> shifted =
      whole ? Whole16(static_cast<double>(*whole) + offset) : std::nullopt;
  if (shifted) field = *shifted;
}

int16_t CallTypeOf(const ChannelTexts& texts, QByteArrayView t) {
  for (size_t i = 0; i < texts.callTypes.size(); ++i)
    if (t == texts.callTypes[i]) return static_cast<int16_t>(i);
  return -1;
}

int16_t ReadBusyLock(const ChannelTexts& texts, QByteArrayView t) {
  if (const std::optional<int32_t> value = texts.lockEven.Find(t))
    return static_cast<int16_t>(*value);
  return static_cast<int16_t>(texts.lockOdd.Read(t));
}

bool ImportCell(RowReading&, int, int32_t row, int16_t columnId, QByteArrayView cell) {
  ImportStaging& s = Staging();
  if (row < 1 || row > static_cast<int32_t>(s.Channels.size())) return false;
  model::CHData& ch = s.Channels[static_cast<size_t>(row - 1)];
  ChannelRefNames& refs = s.ChannelRefs[static_cast<size_t>(row - 1)];
  const ChannelTexts& texts = Texts();
  const QByteArrayView t = TrimCell(cell);
  const auto on = [&](auto& field) {
    field = static_cast<std::remove_reference_t<decltype(field)>>(texts.onOff.Read(t));
  };
  switch (columnId) {
    case 1:
      SetFieldFromCell(ch.Name, t);
      // A name ends at a 0 byte; a row without one is no channel (FinishRow),
      // and a row read again without one frees what it named.
      ch.Valid = ShownLength(t, t.size()) > 0 ? 1 : 0;
      return true;
    // Frequencies: outside both bands (receive or transmit) one takes the
    // channel editor's band rule, the nearest band limit; a cell that is no
    // number leaves the row's.
    case 2:
      if (const std::optional<double> rx = CellNumber(t)) ch.RX_Fre = InBandMhz(*rx, true);
      return true;
    case 3: {
      const std::optional<double> tx = CellNumber(t);
      State().tx = {row, tx ? std::optional<double>(InBandMhz(*tx, false)) : std::nullopt};
      return true;
    }
    case 4:
      ch.Type = static_cast<int16_t>(texts.type.Read(t));
      return true;
    case 5:
      ch.Power = static_cast<int16_t>(texts.power.Read(t));
      return true;
    case 6:
      ch.WN = static_cast<int16_t>(texts.width.Read(t));
      return true;
    case 7:
      ReadTone(ch, t, ch.Dec_Type, ch.Dec_CTCSS, ch.Dec_DCS);
      return true;
    case 8:
      ReadTone(ch, t, ch.Enc_Type, ch.Enc_CTCSS, ch.Enc_DCS);
      return true;
    case 9:
      refs.ContactName = t.toByteArray();
      return true;
    case 10:
      refs.RadioIdName = t.toByteArray();
      return true;
    case 11:
      ch.RepLock = ReadBusyLock(texts, t);
      return true;
    case 12:
      ch.SQLCON = static_cast<int16_t>(texts.squelch.Read(t));
      return true;
    case 13:
      ch.RPGA = static_cast<int16_t>(texts.signal.Read(t));
      return true;
    case 14:
      ReadWhole16(t, ch.DTMFCode, -1);
      return true;
    case 15:
      ReadWhole16(t, ch.RPGRCODE_2T, -1);
      return true;
    case 16:
      ReadWhole16(t, ch.RPGRCODE_5T, -1);
      return true;
    case 17:
      ch.Ptt_ID = static_cast<int16_t>(texts.pttId.Read(t));
      return true;
    case 18:
      ReadWhole16(t, ch.CC);
      return true;
    case 19:
      ch.Slot = t == "2" ? 1 : 0;
      return true;
    case 20:
      refs.ScanListName = t.toByteArray();
      return true;
    case 21:
      refs.GroupListName = t.toByteArray();
      return true;
    case 22:
      on(ch.OVIE);
      return true;
    case 23:
      on(ch.Invert);
      return true;
    case 24:
      on(ch.TDMA);
      return true;
    case 25:
      on(ch.TRUNK);
      return true;
    case 26:
      ch.EMG_Kind = static_cast<int16_t>(texts.encryption.Read(t));
      return true;
    case 27:
      ReadWhole16(t, ch.EMG_Key);
      return true;
    case 28:
      on(ch.OacsuSet);
      return true;
    case 29:
      on(ch.TalkAround);
      return true;
    case 30:
      on(ch.Alone);
      return true;
    case 31: {
      // A cell that is no number gives 251.1 Hz.
      const std::optional<double> tone = CellNumber(t);
      if (!tone) {
        ch.Define_CTCSS = 2511;
        return true;
      }
      if (const std::optional<int16_t> tenths = Whole16(*tone * 10)) ch.Define_CTCSS = *tenths;
      return true;
    }
    case 32:
      if (const std::optional<double> id = CellNumber(t)) {
        if (const std::optional<int32_t> whole = Whole32(*id)) refs.ContactId = *whole;
      }
      return true;
    case 33: {
      // Read without a test: a cell that is no number fails the file.
      const std::optional<double> group = CellNumber(t);
      if (!group) return false;
      if (const std::optional<int16_t> whole = Whole16(*group)) ch.R2ToneDecGroup = *whole;
      return true;
    }
    case 34:
      refs.ContactCallType = CallTypeOf(texts, t);
      return true;
    case 35:
      on(ch.link_measure);
      return true;
    case 36:
      on(ch.simplex);
      return true;
    case 37:
      on(ch.DigiAprsUpDate);
      return true;
    case 38: {
      ch.DigiAprsUpNum = 0;
      const std::optional<double> number = CellNumber(t);
      const bool taken = number && *number >= 1 && *number <= 8;
      if (taken) ch.DigiAprsUpNum = static_cast<uint8_t>(platform::RoundHalfEven(*number - 1));
      // A report channel outside 1 to 8 is the first.
      return true;
    }
    default:
      return true;
  }
}

// The offset between two frequencies. Both come from texts of 10 Hz steps as
// a rule, and then the difference is a whole number of 10 Hz steps up to the
// rounding of the two values: it is taken as that number of steps, so that
// the offset is the one a data file gives.
double OffsetBetween(double high, double low) {
  const double steps = (high - low) * 100000.0;
  const double whole = std::nearbyint(steps);
  return std::fabs(steps - whole) < 1e-6 ? whole / 100000.0 : high - low;
}

void FinishRow(RowReading& reading, int, int32_t row) {
  // A row without a name is no channel.
  const ImportStaging& staged = Staging();
  if (row >= 1 && row <= static_cast<int32_t>(staged.Channels.size()) &&
      staged.Channels[static_cast<size_t>(row - 1)].Valid < 1)
    reading.KeyLeftOut(kChannelNameColumn);
  PendingTx& tx = State().tx;
  std::optional<double> given;
  if (tx.row == row) {
    tx.row = -1;
    given = tx.mhz;
  }
  ImportStaging& s = Staging();
  if (row < 1 || row > static_cast<int32_t>(s.Channels.size())) return;
  model::CHData& ch = s.Channels[static_cast<size_t>(row - 1)];
  if (!given) {
    // The row keeps its offset, but a new receive frequency may carry the
    // transmit frequency outside both bands (below 0 even): then the transmit
    // frequency takes the band rule as a transmit cell would.
    if (ch.Dup != 1 && ch.Dup != 2) return;
    given = model::OutOfBandFreq(ChannelTxMhz(ch), 0, false);
    if (!given) return;
  }
  const double mhz = *given;
  if (mhz > ch.RX_Fre) {
    ch.Dup = 1;
    ch.Offset_Fre = OffsetBetween(mhz, ch.RX_Fre);
  } else if (mhz < ch.RX_Fre) {
    ch.Dup = 2;
    ch.Offset_Fre = OffsetBetween(ch.RX_Fre, mhz);
  } else {
    ch.Dup = 0;
    ch.Offset_Fre = 0;
  }
}

}  // namespace

std::optional<DcsCell> DcsOfCell(QByteArrayView t) {
  if (t.isEmpty() || t.front() != 'D') return std::nullopt;
  const QByteArrayView digits = t.sliced(1).first(std::min<qsizetype>(3, t.size() - 1));
  const auto octal = [](char c) { return c >= '0' && c <= '7'; };
  if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), octal)) return DcsCell{};
  DcsCell dcs;
  for (const char c : digits) dcs.code = static_cast<int16_t>(dcs.code * 8 + (c - '0'));
  if (t.back() == 'I') dcs.code = static_cast<int16_t>(dcs.code + 512);
  // The digits may be fewer than three: the code ends at the first other character.
  qsizetype end = 1;
  while (end < t.size() && end <= 3 && octal(t[end])) ++end;
  const QByteArrayView rest = t.sliced(end);
  // "n" reads as "N" does; "i" is no inversion.
  dcs.whole = rest.isEmpty() || rest == "N" || rest == "n" || rest == "I";
  return dcs;
}

QString ChannelCsvEnumText(int, int16_t columnId, int32_t value, int32_t type) {
  const EnumCaptions captions = EnumOf(columnId, type);
  if (captions.ids.empty()) return {};
  const bool inRange = value >= 0 && static_cast<size_t>(value) < captions.ids.size();
  return model::LangText(captions.ids[static_cast<size_t>(inRange ? value : captions.other)]);
}

std::span<const CsvColumn> ChannelCsvColumns() { return kColumns; }

void PrepareChannelCells() { PrepareTexts(0); }

void AddChannelCell(CsvLine& line, const model::CHData& ch, int16_t columnId) {
  AddCell(line, Texts(), ch, columnId);
}

bool ImportChannelCell(RowReading& reading, int32_t row, int16_t columnId, QByteArrayView cell) {
  return ImportCell(reading, 0, row, columnId, cell);
}

bool ChannelFilledByMerge(int, int32_t row, int16_t columnId) {
  const model::DataSet& w = model::Working();
  if (row < 1 || row > static_cast<int32_t>(w.Channels.size())) return false;
  const auto i = static_cast<size_t>(row - 1);
  const model::CHData& ch = w.Channels[i];
  const model::CHData& read = Staging().Channels[i];
  switch (columnId) {
    // An empty name finds no contact or radio ID: one written is the first in use.
    case 9:
    case 10:
      return true;
    case 14:
      return ch.DTMFCode != read.DTMFCode;
    case 15:
      return ch.RPGRCODE_2T != read.RPGRCODE_2T;
    case 16:
      return ch.RPGRCODE_5T != read.RPGRCODE_5T;
    case 20:
      return Used(w.ScanLists, ch.ScanList) != nullptr;
    case 21:
      return Used(w.GroupLists, ch.GroupID - 1) != nullptr;
    case 33:
      return ch.R2ToneDecGroup != read.R2ToneDecGroup;
    default:
      return false;
  }
}

std::span<const CsvColumnRole> ChannelColumnRoles() {
  static constexpr CsvColumnRole kRoles[] = {
      {.column = 7, .value = CellValue::Tone},
      {.column = 8, .value = CellValue::Tone},
      // The contact, told by its call type and (in the name-uniqueness mode) radio ID.
      {.column = 9, .reference = true, .companions = {34, 32}},
      {.column = 10, .reference = true},
      {.column = 14, .reference = true},
      {.column = 27, .value = CellValue::ZeroWord},
      {.column = 15, .reference = true},
      {.column = 16, .reference = true},
      {.column = 20, .reference = true},
      {.column = 21, .reference = true},
      {.column = 33, .reference = true},
  };
  return kRoles;
}

void FinishChannelRow(RowReading& reading, int32_t row) { FinishRow(reading, 0, row); }

CsvKindOps ChannelCsvOps() {
  return {.PrepareTexts = &PrepareTexts,
          .GetHeaderColumnId = &HeaderColumnId,
          .ImportCell = &ImportCell,
          .CsvHeaderLine = &HeaderLine,
          .CsvRowLine = &RowLine,
          .CsvEnumText = &ChannelCsvEnumText,
          .ClearStagingList = &ClearEditionAStaging,
          .FinishRow = &FinishRow,
          .FilledByMerge = &ChannelFilledByMerge,
          .columnRoles = ChannelColumnRoles()};
}

}  // namespace lists
