#include "lists/kinds/csv_channels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <type_traits>
#include <utility>

#include "lists/csv/csv_cells.h"
#include "lists/kinds/csv_channel_cells.h"
#include "lists/kinds/csv_contacts.h"
#include "lists/kinds/csv_fields.h"
#include "lists/kinds/csv_group_lists.h"
#include "lists/kinds/csv_scan_lists.h"
#include "lists/kinds/csv_simple_lists.h"
#include "lists/merge/channel_finders.h"
#include "lists/merge/import_merge.h"
#include "lists/merge/reference_words.h"
#include "model/data_set.h"
#include "model/integrity.h"
#include "model/lang_text.h"
#include "model/list_init.h"
#include "model/list_kind.h"
#include "model/record_parts.h"
#include "model/text_helpers.h"
#include "model/unique_names.h"
#include "model/value_format.h"
#include "platform/numbers.h"

namespace lists {

namespace {

using enum ChannelColumn::Id;

// The columns in the writer's order.
constexpr CsvColumn kColumns[] = {
    {kRowNumber, 10000},
    {.id = kName, .text = 20001, .key = true, .duplicates = DuplicateRole::NameUnlessSameName},
    {kRx, 20010},
    {kTx, 10002},
    {kType, 20020},
    {kPower, 20021},
    {kBandWidth, 20022},
    {.id = kRxTone, .text = 20023, .value = CellValue::Tone},
    {.id = kTxTone, .text = 20024, .value = CellValue::Tone},
    // The contact, told by its call type and (in the name-uniqueness mode) radio ID.
    {.id = kContact,
     .text = 20025,
     .reference = true,
     .companions = {kContactCallType, kContactId}},
    {kContactCallType, 20025, 20521},
    {.id = kContactId,
     .text = 20025,
     .joined = 20510,
     .sameNameOnly = true,
     .value = CellValue::NoneMinusOne},
    {.id = kRadioId, .text = 20026, .reference = true},
    {kBusyLock, 20027, 20081, '/'},
    {kSquelch, 20028},
    {kSignalling, 20029},
    {.id = kDtmfId, .text = 20030, .reference = true},
    {.id = kTwoToneId, .text = 20031, .reference = true},
    {.id = kFiveToneId, .text = 20032, .reference = true},
    {kPttId, 20033},
    {kColourCode, 20034},
    {kSlot, 20035},
    {.id = kScanList, .text = 20036, .reference = true},
    {.id = kGroupList, .text = 20037, .reference = true},
    {kTxProhibit, 20040},
    {kReverse, 20041},
    {kSimplexTdma, 20042},
    {kTdmaAdaptive, 20043},
    {kEncryptionType, 20039},
    {.id = kEncryptionKey, .text = 20045, .value = CellValue::ZeroWord},
    {kCallConfirm, 20046},
    {kTalkAround, 20047},
    {kWorkAlone, 20048},
    {kCustomTone, 20002},
    {.id = kTwoToneDecode, .text = 20150, .reference = true},
    {kRanging, 20049},
    {kThroughMode, 19900},
    {kAprsReport, 20151},
    {kAprsChannel, 20152},
};

// The format's column map of the channel file: 38 entries, 39 in the name-uniqueness mode.
constexpr ColumnMapSize kColumnMap = {38, 39};

// Older files name the scan-list column so.
constexpr QByteArrayView kScanListLiteral = "Scan List";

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
    case kType:
      return {kTypeTexts, 1};
    case kPower:
      return {kPowerTexts, 0};
    case kBandWidth:
      return {kWidthTexts, 0};
    case kBusyLock:
      // Busy lock of the analogue types, transmit permission of the digital ones.
      return {(type & 1) ? std::span<const int>(kLockTextsOdd) : kLockTextsEven, 0};
    case kSquelch:
      return {kSquelchTexts, 0};
    case kSignalling:
      return {kSignalTexts, 0};
    case kPttId:
      return {kPttIdTexts, 0};
    case kTxProhibit:
    case kReverse:
    case kSimplexTdma:
    case kTdmaAdaptive:
    case kCallConfirm:
    case kTalkAround:
    case kWorkAlone:
    case kRanging:
    case kThroughMode:
    case kAprsReport:
      return {kOnOffTexts, 0};
    case kEncryptionType:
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
    type = LoadEnum(kType);
    power = LoadEnum(kPower);
    width = LoadEnum(kBandWidth);
    lockEven = LoadEnum(kBusyLock, 0);
    lockOdd = LoadEnum(kBusyLock, 1);
    squelch = LoadEnum(kSquelch);
    signal = LoadEnum(kSignalling);
    pttId = LoadEnum(kPttId);
    onOff = LoadEnum(kTxProhibit);
    encryption = LoadEnum(kEncryptionType);
    toneOff = LangBytes(10050);
    for (size_t i = 0; i < ctcss.size(); ++i)
      ctcss[i] = model::CtcssToneTexts()[static_cast<qsizetype>(i)].toLatin1();
    for (size_t i = 0; i < callTypes.size(); ++i)
      callTypes[i] = LangBytes(20550 + static_cast<int>(i));
    noList = LangBytes(20089);
    loaded = true;
  }
};

ChannelTexts& TextsStore() {
  static ChannelTexts texts;
  return texts;
}

const ChannelTexts& Texts() {
  ChannelTexts& t = TextsStore();
  if (!t.loaded) t.Load();
  return t;
}

void PrepareTexts(int) { TextsStore().Load(); }

int16_t HeaderColumnId(int, QByteArrayView cell) {
  const int16_t id = Texts().columns.ColumnId(cell);
  if (id < 0 && TrimCell(cell) == kScanListLiteral) return kScanList;
  return id;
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
  const model::ContactData* contact = RecordInUse(w.Contacts, ch.Call_ID);
  switch (id) {
    case kName:
      line.AddBytes(FieldText(ch.Name));
      break;
    case kRx:
      line.AddBytes(NumberText::Fre5(ch.RX_Fre).View());
      break;
    case kTx:
      line.AddBytes(NumberText::Fre5(ChannelTxMhz(ch)).View());
      break;
    case kType:
      line.AddBytes(t.type.Text(ch.Type));
      break;
    case kPower:
      line.AddBytes(t.power.Text(ch.Power));
      break;
    case kBandWidth:
      line.AddBytes(t.width.Text(ch.WN));
      break;
    case kRxTone:
      AddTone(line, t, ch.Dec_Type, ch.Dec_CTCSS, ch.Dec_DCS, ch.Define_CTCSS);
      break;
    case kTxTone:
      AddTone(line, t, ch.Enc_Type, ch.Enc_CTCSS, ch.Enc_DCS, ch.Define_CTCSS);
      break;
    case kContact:
      line.AddBytes(contact ? FieldText(contact->Name) : QByteArrayView());
      break;
    case kContactCallType:
      line.AddBytes(contact && contact->Call_Type >= 0 && contact->Call_Type <= 2
                        ? QByteArrayView(t.callTypes[static_cast<size_t>(contact->Call_Type)])
                        : QByteArrayView());
      break;
    case kContactId:
      AddWhole(line, contact ? contact->Code : -1);
      break;
    case kRadioId: {
      const model::PCData* radioId = RecordInUse(w.RadioIds, ch.Own_ID);
      line.AddBytes(radioId ? FieldText(radioId->Name) : QByteArrayView());
      break;
    }
    case kBusyLock:
      line.AddBytes((ch.Type & 1) ? t.lockOdd.Text(ch.RepLock) : t.lockEven.Text(ch.RepLock));
      break;
    case kSquelch:
      line.AddBytes(t.squelch.Text(ch.SQLCON));
      break;
    case kSignalling:
      line.AddBytes(t.signal.Text(ch.RPGA));
      break;
    case kDtmfId:
      AddWhole(line, ch.DTMFCode + 1);
      break;
    case kTwoToneId:
      AddWhole(line, ch.RPGRCODE_2T + 1);
      break;
    case kFiveToneId:
      AddWhole(line, ch.RPGRCODE_5T + 1);
      break;
    case kPttId:
      line.AddBytes(t.pttId.Text(ch.Ptt_ID));
      break;
    case kColourCode:
      AddWhole(line, ch.CC);
      break;
    case kSlot:
      line.AddBytes(ch.Slot == 1 ? "2" : "1");
      break;
    case kScanList: {
      const model::ScanData* scan = RecordInUse(w.ScanLists, ch.ScanList);
      line.AddBytes(scan ? FieldText(scan->Name) : QByteArrayView(t.noList));
      break;
    }
    case kGroupList: {
      const model::GCallData* group = RecordInUse(w.GroupLists, ch.GroupID - 1);
      line.AddBytes(group ? FieldText(group->G_Name) : QByteArrayView(t.noList));
      break;
    }
    case kTxProhibit:
      AddOnOff(line, t, ch.OVIE);
      break;
    case kReverse:
      AddOnOff(line, t, ch.Invert);
      break;
    case kSimplexTdma:
      AddOnOff(line, t, ch.TDMA);
      break;
    case kTdmaAdaptive:
      AddOnOff(line, t, ch.TRUNK);
      break;
    case kEncryptionType:
      line.AddBytes(t.encryption.Text(ch.EMG_Kind == 1 ? 1 : 0));
      break;
    case kEncryptionKey:
      if (ch.EMG_Key != 0)
        AddWhole(line, ch.EMG_Key);
      else
        line.AddBytes(t.onOff.Text(0));
      break;
    case kCallConfirm:
      AddOnOff(line, t, ch.OacsuSet);
      break;
    case kTalkAround:
      AddOnOff(line, t, ch.TalkAround);
      break;
    case kWorkAlone:
      AddOnOff(line, t, ch.Alone);
      break;
    case kCustomTone:
      line.AddBytes(NumberText::Tenths(ch.Define_CTCSS).View());
      break;
    case kTwoToneDecode:
      AddWhole(line, ch.R2ToneDecGroup);
      break;
    case kRanging:
      AddOnOff(line, t, ch.link_measure);
      break;
    case kThroughMode:
      AddOnOff(line, t, ch.simplex);
      break;
    case kAprsReport:
      AddOnOff(line, t, ch.DigiAprsUpDate);
      break;
    case kAprsChannel:
      AddWhole(line, ch.DigiAprsUpNum + 1);
      break;
    default:
      break;  // kRowNumber: the writer puts the row number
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
  const auto staging = StagedChannels();
  ChannelStaging& s = *staging;
  if (row < 1 || row > static_cast<int32_t>(s.Channels.size())) return false;
  model::CHData& ch = s.Channels[static_cast<size_t>(row - 1)];
  ChannelRefNames& refs = s.ChannelRefs[static_cast<size_t>(row - 1)];
  const ChannelTexts& texts = Texts();
  const QByteArrayView t = TrimCell(cell);
  const auto on = [&](auto& field) {
    field = static_cast<std::remove_reference_t<decltype(field)>>(texts.onOff.Read(t));
  };
  switch (columnId) {
    case kName:
      SetFieldFromCell(ch.Name, t);
      // A name ends at a 0 byte; a row without one is no channel (FinishRow),
      // and a row read again without one frees what it named.
      ch.Valid = ShownLength(t, t.size()) > 0 ? 1 : 0;
      return true;
    // Frequencies: outside both bands (receive or transmit) one takes the
    // channel editor's band rule, the nearest band limit; a cell that is no
    // number leaves the row's.
    case kRx:
      if (const std::optional<double> rx = CellNumber(t)) ch.RX_Fre = InBandMhz(*rx, true);
      return true;
    case kTx: {
      // The cell waits for the rest of its row, so that it is taken against
      // the row's final receive frequency whatever the order of the columns.
      ChannelRefNames& refs = s.ChannelRefs[static_cast<size_t>(row - 1)];
      const std::optional<double> tx = CellNumber(t);
      refs.TxGiven = true;
      refs.TxMhz = tx ? std::optional<double>(InBandMhz(*tx, false)) : std::nullopt;
      return true;
    }
    case kType:
      ch.Type = static_cast<int16_t>(texts.type.Read(t));
      return true;
    case kPower:
      ch.Power = static_cast<int16_t>(texts.power.Read(t));
      return true;
    case kBandWidth:
      ch.WN = static_cast<int16_t>(texts.width.Read(t));
      return true;
    case kRxTone:
      ReadTone(ch, t, ch.Dec_Type, ch.Dec_CTCSS, ch.Dec_DCS);
      return true;
    case kTxTone:
      ReadTone(ch, t, ch.Enc_Type, ch.Enc_CTCSS, ch.Enc_DCS);
      return true;
    case kContact:
      refs.ContactName = t.toByteArray();
      return true;
    case kRadioId:
      refs.RadioIdName = t.toByteArray();
      return true;
    case kBusyLock:
      ch.RepLock = ReadBusyLock(texts, t);
      return true;
    case kSquelch:
      ch.SQLCON = static_cast<int16_t>(texts.squelch.Read(t));
      return true;
    case kSignalling:
      ch.RPGA = static_cast<int16_t>(texts.signal.Read(t));
      return true;
    case kDtmfId:
      ReadWhole16(t, ch.DTMFCode, -1);
      return true;
    case kTwoToneId:
      ReadWhole16(t, ch.RPGRCODE_2T, -1);
      return true;
    case kFiveToneId:
      ReadWhole16(t, ch.RPGRCODE_5T, -1);
      return true;
    case kPttId:
      ch.Ptt_ID = static_cast<int16_t>(texts.pttId.Read(t));
      return true;
    case kColourCode:
      ReadWhole16(t, ch.CC);
      return true;
    case kSlot:
      ch.Slot = t == "2" ? 1 : 0;
      return true;
    case kScanList:
      refs.ScanListName = t.toByteArray();
      return true;
    case kGroupList:
      refs.GroupListName = t.toByteArray();
      return true;
    case kTxProhibit:
      on(ch.OVIE);
      return true;
    case kReverse:
      on(ch.Invert);
      return true;
    case kSimplexTdma:
      on(ch.TDMA);
      return true;
    case kTdmaAdaptive:
      on(ch.TRUNK);
      return true;
    case kEncryptionType:
      ch.EMG_Kind = static_cast<int16_t>(texts.encryption.Read(t));
      return true;
    case kEncryptionKey:
      ReadWhole16(t, ch.EMG_Key);
      return true;
    case kCallConfirm:
      on(ch.OacsuSet);
      return true;
    case kTalkAround:
      on(ch.TalkAround);
      return true;
    case kWorkAlone:
      on(ch.Alone);
      return true;
    case kCustomTone: {
      // A cell that is no number gives 251.1 Hz.
      const std::optional<double> tone = CellNumber(t);
      if (!tone) {
        ch.Define_CTCSS = 2511;
        return true;
      }
      if (const std::optional<int16_t> tenths = Whole16(*tone * 10)) ch.Define_CTCSS = *tenths;
      return true;
    }
    case kContactId:
      if (const std::optional<double> id = CellNumber(t)) {
        if (const std::optional<int32_t> whole = Whole32(*id)) refs.ContactId = *whole;
      }
      return true;
    case kTwoToneDecode: {
      // Read without a test: a cell that is no number fails the file.
      const std::optional<double> group = CellNumber(t);
      if (!group) return false;
      if (const std::optional<int16_t> whole = Whole16(*group)) ch.R2ToneDecGroup = *whole;
      return true;
    }
    case kContactCallType:
      refs.ContactCallType = CallTypeOf(texts, t);
      return true;
    case kRanging:
      on(ch.link_measure);
      return true;
    case kThroughMode:
      on(ch.simplex);
      return true;
    case kAprsReport:
      on(ch.DigiAprsUpDate);
      return true;
    case kAprsChannel: {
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
  const ChannelStaging& staged = StagingRead<ChannelStaging>();
  if (row >= 1 && row <= static_cast<int32_t>(staged.Channels.size()) &&
      staged.Channels[static_cast<size_t>(row - 1)].Valid < 1)
    reading.KeyLeftOut(kName);
  const auto staging = StagedChannels();
  ChannelStaging& s = *staging;
  if (row < 1 || row > static_cast<int32_t>(s.Channels.size())) return;
  model::CHData& ch = s.Channels[static_cast<size_t>(row - 1)];
  // A transmit cell that is no number leaves the row's offset.
  ChannelRefNames& refs = s.ChannelRefs[static_cast<size_t>(row - 1)];
  std::optional<double> given = std::exchange(refs.TxMhz, std::nullopt);
  if (!std::exchange(refs.TxGiven, false) || !given) {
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

// Free channels made from the channel template, with no pending contact.
void MakeFreeChannels(std::span<model::CHData> all, StagedRows rows) {
  if (rows.first == 0 && rows.count >= all.size()) {
    model::NewChannelsFromTemplate(all);
  } else {
    // One batch keeps the names taken among the working channels, which stay
    // as they are, so that a long run of rows stays linear.
    const model::UniqueNameBatch batch(model::kListChannels);
    ForEach(all, rows, [](model::CHData& ch, size_t i) {
      ch = model::NewChannelFromTemplate(static_cast<int16_t>(i + 1));
    });
  }
  for (model::CHData& ch : SpanOfRows(all, rows)) ch.PendingContact = ch.Spare2 = -1;
}

// A live channel's references (kind 0), by value: the names of the records
// it names, empty for none; nothing for a channel not in use.
void CaptureChannelNames(ImportMerge& run, int kind, int index, ChannelRefNames& refs) {
  const model::DataSet& w = model::Working();
  refs = {};
  const model::CHData& ch = w.Channels[static_cast<size_t>(index)];
  if (ch.Valid <= 0) return;
  refs.Captured = true;
  const int32_t row = index + 1;
  if (const model::ContactData* c = RecordInUse(w.Contacts, ch.Call_ID)) {
    refs.ContactName = NameOf(c->Name);
    refs.ContactCallType = c->Call_Type;
    refs.ContactId = c->Code;
  } else if (NotInUse(w.Contacts, ch.Call_ID)) {
    run.notes.NoteUntoldRecord(kind, row, kContact,
                               {.targetPart = model::kPartContacts, .targetRow = ch.Call_ID + 1});
  }
  if (const model::PCData* id = RecordInUse(w.RadioIds, ch.Own_ID))
    refs.RadioIdName = NameOf(id->Name);
  else if (NotInUse(w.RadioIds, ch.Own_ID))
    run.notes.NoteUntoldRecord(kind, row, kRadioId,
                               {.targetPart = model::kPartRadioIds, .targetRow = ch.Own_ID + 1});
  if (MergeParams().channelScanList) {
    const model::ScanData* scan = RecordInUse(w.ScanLists, ch.ScanList);
    if (scan) refs.ScanListName = NameOf(scan->Name);
  }
  if (const model::GCallData* group = RecordInUse(w.GroupLists, ch.GroupID - 1))
    refs.GroupListName = NameOf(group->G_Name);
}

void CaptureChannelList(ImportMerge& run, int kind) {
  const model::DataSet& w = model::Working();
  const auto staging = StagedChannels();
  ChannelStaging& s = *staging;
  // A kept channel's contact or radio ID that names no record (and no record
  // not in use) is an empty cell, which the closing message shows as the word
  // for none: while a contact or radio ID bears that word as its name, the
  // line of a channel that the merge gives one says that the word named none.
  const bool contactNamedNone = AnyNamed(w.Contacts, run.noneShownText);
  const bool radioIdNamedNone = AnyNamed(w.RadioIds, run.noneShownText);
  for (int i = 0; i < model::kChannelCount; ++i) {
    CaptureChannelNames(run, kind, i, s.ChannelRefs[static_cast<size_t>(i)]);
    const model::CHData& ch = w.Channels[static_cast<size_t>(i)];
    if (ch.Valid <= 0) continue;
    const int32_t row = i + 1;
    if (contactNamedNone && NamesNone(w.Contacts, ch.Call_ID))
      run.notes.NoteNoneShown(kind, row, kContact, model::kPartContacts, true);
    if (radioIdNamedNone && NamesNone(w.RadioIds, ch.Own_ID))
      run.notes.NoteNoneShown(kind, row, kRadioId, model::kPartRadioIds, true);
  }
}

// The settings that name channels are kept by name, and a VFO that the file does not
// replace keeps its references: its reference names are captured now, while
// the lists they name are still the old ones.
void CommitChannelList(ImportMerge& run, int kind) {
  model::DataSet& w = model::Working();
  const auto staging = StagedChannels();
  ChannelStaging& s = *staging;
  // What each row's scan and group list were before, for the lists named by
  // a cell read as its column's word.
  for (size_t i = 0; i < w.Channels.size(); ++i) {
    const model::CHData& ch = w.Channels[i];
    if (ch.Valid <= 0) continue;
    const auto row = static_cast<int32_t>(i + 1);
    if (MergeParams().channelScanList && ch.ScanList != 255)
      run.NotePriorRecord(kind, row, ChannelColumn::kScanList, ch.ScanList);
    run.NotePriorRecord(kind, row, ChannelColumn::kGroupList, ch.GroupID - 1);
  }
  for (const int vfo : {model::kVfoAIndex, model::kVfoBIndex}) {
    const auto row = static_cast<size_t>(vfo);
    if (s.Channels[row].Valid > 0) {
      w.Channels[row] = s.Channels[row];
    } else {
      CaptureChannelNames(run, kind, vfo, s.ChannelRefs[row]);
      run.notes.NoteRowNotTaken(kind, vfo + 1);
    }
  }
  std::copy_n(s.Channels.begin(), model::kMemoryChannelCount, w.Channels.begin());
}

}  // namespace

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

void FinishChannelRow(RowReading& reading, int32_t row) { FinishRow(reading, 0, row); }

CsvKindOps ChannelCsvOps() {
  return {.PrepareTexts = &PrepareTexts,
          .GetHeaderColumnId = &HeaderColumnId,
          .ImportCell = &ImportCell,
          .CsvHeaderLine = &HeaderLine,
          .CsvRowLine = &RowLine,
          .CsvEnumText = &ChannelCsvEnumText,
          .FinishRow = &FinishRow,
          .StagedKeys = &StagedChannelKeys,
          .columns = kColumns};
}

RecordKeys StagedChannelKeys(int32_t row) {
  const model::CHData& ch = StagingRead<ChannelStaging>().Channels[static_cast<size_t>(row - 1)];
  return {ch.Valid > 0, QByteArrayView(ch.Name, sizeof ch.Name)};
}

CsvKindRow ChannelKindRow() {
  return {.capacity = model::kChannelCount,
          .mapEntries = kColumnMap.entries,
          .mapEntriesSameName = kColumnMap.entriesSameName,
          .nameWidth = 16,
          .LiveKeys =
              [](int32_t row) {
                return NamedRecordKeys<&model::CHData::Name>(model::Working().Channels, row);
              },
          .nameTextId = 29110,
          .accessKey = 'H',
          .recordPart = model::kPartChannels,
          .gridKind = model::kListChannels,
          .ops = WithStaging<&ResetStagedChannels>(ChannelCsvOps()),
          .merge = ChannelMerge()};
}

StagingWrite<ChannelStaging> StagedChannels() { return StagingForWrite<ChannelStaging>(); }

void ClearChannelRefs(StagedRows rows) { ResetAll(StagedChannels()->ChannelRefs, rows); }

void ResetStagedChannels(StagedRows rows) {
  ClearChannelRefs(rows);
  MakeFreeChannels(StagedChannels()->Channels, rows);
}

void CaptureChannels(int kind, ImportMerge& run, ChannelCapture&) { CaptureChannelList(run, kind); }

void CommitChannels(int kind, ImportMerge& run) { CommitChannelList(run, kind); }

ImportMergeOps ChannelMerge() {
  return {.ReferencesToNames = &CaptureChannels,
          .CommitImportedList = &CommitChannels,
          .NamesToReferences = &ResolveChannels,
          .KeptListsFreed = &NoteWordListsFreed,
          .self = &kChannelList};
}

void ResolveChannelReferences(int kind, ImportMerge& run,
                              void (*channelStep)(int kind, ImportMerge& run, int16_t index,
                                                  model::CHData& channel)) {
  model::DataSet& w = model::Working();
  using Column = ChannelColumn;
  for (size_t i = 0; i < w.Channels.size(); ++i) {
    model::CHData& ch = w.Channels[i];
    if (ch.Valid <= 0) continue;
    const ChannelRefNames& refs = StagingRead<ChannelStaging>().ChannelRefs[i];
    const auto row = static_cast<int32_t>(i + 1);
    // A value the merge puts in place of the one the row gave is a fill.
    const auto fill = [&](auto& field, auto value, int16_t column) {
      if (value != field) run.notes.NoteFill(kind, row, column, value);
      field = value;
    };
    const int32_t contactId = run.sameName ? refs.ContactId : -1;
    // A name not found takes the first in use (or none).
    bool matched = false;
    ch.Call_ID = FindContactByName(run, refs.ContactName, 0, true, contactId, refs.ContactCallType,
                                   &matched);
    if (!matched) run.notes.NoteFill(kind, row, Column::kContact, ch.Call_ID);
    ch.Own_ID = FindRadioIdByName(run, refs.RadioIdName, 0, &matched);
    if (!matched) run.notes.NoteFill(kind, row, Column::kRadioId, ch.Own_ID);
    fill(ch.DTMFCode, FixDtmfRef(ch.DTMFCode, 0), Column::kDtmfId);
    fill(ch.RPGRCODE_2T, FixTwoToneRef(ch.RPGRCODE_2T, 0), Column::kTwoToneId);
    fill(ch.RPGRCODE_5T, FixFiveToneRef(ch.RPGRCODE_5T, 0), Column::kFiveToneId);
    fill(ch.R2ToneDecGroup, model::Check2ToneDecodeRef(ch.R2ToneDecGroup), Column::kTwoToneDecode);
    // A list named by its name: the word for no list ("None") names none, also while a list bears
    // it as its name (noted where the row named that list before); a name captured is that list's,
    // noted when it is gone; a name a cell gave that no list has leaves none, noted while a list
    // bears the word.
    const auto namedList = [&](const QByteArray& name, int16_t column, int part,
                               int16_t (*findList)(ImportMerge&, QByteArrayView, int16_t),
                               int16_t none, auto bears) {
      if (IsColumnWord(name, run.noListText, refs.Captured)) {
        const int32_t prior = run.PriorRecord(kind, row, column);
        NoteWordOverRecord(run, kind, row, column, part, bears(prior) ? prior : -1);
        return none;
      }
      if (refs.Captured && IsEmptyName(name)) return none;
      const int16_t found = findList(run, name, none);
      if (found != none) return found;
      const bool wordIsName = findList(run, run.noListText, none) != none;
      if (refs.Captured)
        NoteWordRecordGone(run, kind, row, column, name, run.noListText, part, wordIsName);
      else
        NoteWordStored(run, kind, row, column, name, part, wordIsName);
      return found;
    };
    if (MergeParams().channelScanList)
      ch.ScanList = namedList(refs.ScanListName, Column::kScanList, model::kPartScanLists,
                              &FindScanListByName, 255, [&](int32_t list) {
                                const model::ScanData* scan = RecordInUse(w.ScanLists, list);
                                return scan && SameText(NameOf(scan->Name), run.noListText);
                              });
    ch.GroupID = namedList(refs.GroupListName, Column::kGroupList, model::kPartGroupLists,
                           &FindGroupListByName, 0, [&](int32_t list) {
                             const model::GCallData* group = RecordInUse(w.GroupLists, list);
                             return group && SameText(NameOf(group->G_Name), run.noListText);
                           });
    if (channelStep) channelStep(kind, run, static_cast<int16_t>(i), ch);
  }
}

void ResolveChannels(int kind, ImportMerge& run) { ResolveChannelReferences(kind, run, nullptr); }

void NoteWordListsFreed(int kind, ImportMerge& run) {
  const model::DataSet& w = model::Working();
  const auto& refs = StagingRead<ChannelStaging>().ChannelRefs;
  // Whether a list still in use bears the word for none (the lists freed
  // are no longer in use).
  const bool scanListBearsWord = AnyNamed(w.ScanLists, run.noListText);
  const bool groupListBearsWord =
      std::any_of(w.GroupLists.begin(), w.GroupLists.end(), [&](const model::GCallData& list) {
        return list.Valid > 0 && SameText(NameOf(list.G_Name), run.noListText);
      });
  for (size_t i = 0; i < refs.size() && i < w.Channels.size(); ++i) {
    const model::CHData& ch = w.Channels[i];
    if (ch.Valid <= 0 || !refs[i].Captured) continue;
    const auto row = static_cast<int32_t>(i + 1);
    // A list freed under a name other than the word leaves the channel
    // naming none, which shows the word: while a list in use bears the word,
    // the line says that no list is meant.
    const auto gone = [&](const QByteArray& name, bool freed, int16_t column, int part,
                          bool wordIsName) {
      if (freed && !IsEmptyName(name))
        NoteWordRecordGone(run, kind, row, column, name, run.noListText, part, wordIsName);
    };
    if (MergeParams().channelScanList)
      gone(refs[i].ScanListName, NotInUse(w.ScanLists, ch.ScanList), ChannelColumn::kScanList,
           model::kPartScanLists, scanListBearsWord);
    gone(refs[i].GroupListName, NotInUse(w.GroupLists, ch.GroupID - 1), ChannelColumn::kGroupList,
         model::kPartGroupLists, groupListBearsWord);
  }
}

namespace {

template <typename Table>
bool AnyCodeInUse(const Table& table) {
  return std::any_of(table.begin(), table.end(), [](const auto& e) { return e.Valid > 0; });
}

}  // namespace

int16_t FixFiveToneRef(int16_t ref, int16_t def) {
  const auto& codes = model::Working().Header.Tone5.Info;
  return AnyCodeInUse(codes) ? model::Check5ToneRef(ref) : def;
}

int16_t FixTwoToneRef(int16_t ref, int16_t def) {
  const auto& codes = model::Working().Header.Tone2.Inf;
  return AnyCodeInUse(codes) ? model::Check2ToneRef(ref) : def;
}

int16_t FixDtmfRef(int16_t ref, int16_t def) {
  const auto& codes = model::Working().Header.DTMF.EncInfo;
  const bool any = std::any_of(codes.begin(), codes.end(),
                               [](const model::DTMFCodeEntry& e) { return e.Length > 0; });
  return any ? model::CheckDTMFRef(ref) : def;
}

}  // namespace lists
