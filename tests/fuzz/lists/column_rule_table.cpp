// The check's table of list-file columns: for each list kind, each column's
// caption, value form, width, option texts, the field it fills and the rule
// by which a cell gives the value its record stores.
#include "fuzz/lists/column_rule_table.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "fuzz/lists/column_rule.h"
#include "model/list_options.h"

namespace fuzz::listrules {

namespace {

// A record of a list by its row (1 up), when in use.
template <typename Table>
const auto* InUse(const Table& table, int32_t row) {
  using Record = typename Table::value_type;
  if (row < 1 || row > static_cast<int32_t>(table.size()))
    return static_cast<const Record*>(nullptr);
  const Record& r = table[static_cast<size_t>(row - 1)];
  return r.Valid > 0 ? &r : nullptr;
}

template <auto Table, auto Field>
QByteArrayView FieldOf(const model::DataSet& d, int32_t row) {
  const auto* r = InUse(d.*Table, row);
  return r ? QByteArrayView(r->*Field, sizeof(r->*Field)) : QByteArrayView();
}

QByteArrayView SmsText(const model::DataSet& d, int32_t row) {
  const auto* r = InUse(d.SmsLists[3], row);
  return r ? QByteArrayView(r->Context, sizeof r->Context) : QByteArrayView();
}

// A channel reference's companions in the name-and-frequency mode.
constexpr std::array<Caption, 4> Told(int text) {
  return {Caption{text, 99014}, Caption{text, 99015}, Caption{text, 99027}, Caption{text, 99028}};
}

// An option column of texts that read as themselves, any other text as `other`.
constexpr ColumnRule Choice(int kind, int caption, std::initializer_list<int> texts, int other,
                            uint8_t editions = kBoth) {
  ColumnRule rule{kind, {caption}, Form::Option, editions};
  size_t i = 0;
  for (const int t : texts) rule.options[i++] = {t, nullptr, {t, 0}};
  rule.other = {0, nullptr, {other, 0}};
  return rule;
}

constexpr ColumnRule OnOff(int caption, uint8_t editions = kBoth) {
  return Choice(kChannels, caption, {20050, 20085}, 20050, editions);
}

// The contact texts of kinds 5 and 15: the export writes an English caption,
// and the reader also takes a language text.
template <int Kind, auto Field>
constexpr ColumnRule ContactText(const char* english, int caption, int width, uint8_t editions) {
  TextField field = nullptr;
  if constexpr (Kind == kContacts)
    field = &FieldOf<&DataSet::Contacts, Field>;
  else
    field = &FieldOf<&DataSet::RX_Contacts, Field>;
  return {.kind = Kind,
          .caption = {0, 0, ' ', english},
          .form = Form::Text,
          .editions = editions,
          .width = width,
          .field = field,
          .namesRow = caption == 10503,
          .alsoRead = {caption}};
}

// The language texts of the contact columns differ by edition: radio ID,
// call sign, name, city, state, country, remarks, call type, ring.
constexpr std::array<int, 9> kContactTextsA = {10501, 10506, 10503, 10504, 10507,
                                               10508, 10509, 10505, 10502};
constexpr std::array<int, 9> kContactTextsB = {10501, 10502, 10503, 10504, 10505,
                                               10506, 10507, 10508, 10509};

template <int Kind>
std::array<ColumnRule, 9> ContactRules(uint8_t edition) {
  const std::array<int, 9>& t = edition == kEditionA ? kContactTextsA : kContactTextsB;
  ColumnRule ring{Kind, {t[8]}, Form::Option, edition};
  ring.options = {Option{20553, nullptr, {20553, 0}}, Option{20554, nullptr, {20554, 0}},
                  Option{20557, nullptr, {20557, 20558}}, Option{20558, nullptr, {20557, 20558}},
                  Option{0, "Online Tips", {20557, 20558}}};
  ring.other = {0, nullptr, {20553, 0}};
  return {
      ColumnRule{.kind = Kind,
                 .caption = {0, 0, ' ', "Radio ID"},
                 .form = Form::Number,
                 .editions = edition,
                 .alsoRead = {t[0]},
                 .first = -2147483648.0,
                 .last = 2147483647.0,
                 .step = 1},
      ContactText<Kind, &model::ContactData::CallSign>("Callsign", t[1], 8, edition),
      ContactText<Kind, &model::ContactData::Name>("Name", t[2], 16, edition),
      ContactText<Kind, &model::ContactData::City>("City", t[3], 15, edition),
      ContactText<Kind, &model::ContactData::Prov>("State", t[4], 16, edition),
      ContactText<Kind, &model::ContactData::Country>("Country", t[5], 16, edition),
      ContactText<Kind, &model::ContactData::Remarks>("Remarks", t[6], 16, edition),
      Choice(Kind, t[7], {20550, 20551, 20552}, 20550, edition),
      ring,
  };
}

std::vector<ColumnRule> ValueRules();
std::optional<double> ChannelContact(std::span<const std::optional<QByteArray>> cells,
                                     const DataSet& d, int32_t row);
std::optional<double> OneKeyTarget(std::span<const std::optional<QByteArray>> cells,
                                   const DataSet& d, int32_t row);
template <auto Table, auto Name, int Missing, int Base>
std::optional<double> RecordNamed(std::span<const std::optional<QByteArray>> cells,
                                  const DataSet& d, int32_t row);
template <auto Field>
std::optional<double> ChannelValue(const DataSet& d, int32_t row);
std::optional<double> FirstRadioIdNamed(std::span<const std::optional<QByteArray>> cells,
                                        const DataSet& d, int32_t row);
std::optional<double> OneKeyField(const DataSet& d, int32_t row,
                                  int16_t model::OneKeyEntry::*field);

}  // namespace

const std::vector<ColumnRule>& Rules() {
  static const std::vector<ColumnRule> rules = [] {
    std::vector<ColumnRule> r = {
        // Channels.
        {.kind = kChannels,
         .caption = {20001},
         .form = Form::Text,
         .width = 16,
         .field = &FieldOf<&DataSet::Channels, &model::CHData::Name>,
         .namesRow = true},
        {.kind = kChannels,
         .caption = {20010},
         .form = Form::Number,
         .first = 136,
         .last = 480,
         .step = 0.00001},
        {.kind = kChannels,
         .caption = {10002},
         .form = Form::Number,
         .first = 136,
         .last = 480,
         .step = 0.00001},
        Choice(kChannels, 20020, {20053, 20054, 20055, 20056}, 20054),
        Choice(kChannels, 20021, {20057, 20058, 20059, 20060}, 20057),
        Choice(kChannels, 20022, {20061, 20062}, 20061),
        {.kind = kChannels, .caption = {20023}, .form = Form::Tone},
        {.kind = kChannels, .caption = {20024}, .form = Form::Tone},
        // The contact, told by its call type and (in the name-and-frequency
        // mode) its radio ID.
        {.kind = kChannels,
         .caption = {20025},
         .form = Form::Reference,
         .companions = {Caption{20025, 20521}, Caption{20025, 20510}},
         .stored = [](const DataSet& d, int32_t row) -> std::optional<double> {
           const auto* r = InUse(d.Channels, row);
           return r ? std::optional<double>(r->Call_ID) : std::nullopt;
         },
         .resolved = &ChannelContact},
        // The radio ID, scan list and receive group list by name.
        {.kind = kChannels,
         .caption = {20026},
         .form = Form::Reference,
         .stored = &ChannelValue<&model::CHData::Own_ID>,
         .resolved = &FirstRadioIdNamed},
        Choice(kChannels, 20028, {20068, 20069, 20070, 20071, 20072}, 20068),
        Choice(kChannels, 20029, {20050, 20063, 20064, 20065}, 20050),
        Choice(kChannels, 20033, {20050, 20073, 20074, 20075}, 20050),
        {.kind = kChannels,
         .caption = {20034},
         .form = Form::Number,
         .first = 0,
         .last = 15,
         .step = 1},
        {.kind = kChannels,
         .caption = {20036},
         .form = Form::Reference,
         .editions = kEditionA,
         .alsoRead = {0, 0, ' ', "Scan List"},
         .stored = &ChannelValue<&model::CHData::ScanList>,
         .resolved = &RecordNamed<&DataSet::ScanLists, &model::ScanData::Name, 255, 0>},
        {.kind = kChannels,
         .caption = {20037},
         .form = Form::Reference,
         .stored = &ChannelValue<&model::CHData::GroupID>,
         .resolved = &RecordNamed<&DataSet::GroupLists, &model::GCallData::G_Name, 0, 1>},
        OnOff(20040),
        OnOff(20041),
        OnOff(20042),
        OnOff(20043),
        Choice(kChannels, 20039, {20086, 20087}, 20086),
        OnOff(20046),
        OnOff(20047),
        OnOff(20048),
        OnOff(20049),
        OnOff(19900),
        OnOff(20151, kEditionA),
        OnOff(20133, kEditionB),
        {.kind = kChannels,
         .caption = {20002},
         .form = Form::Number,
         .first = 60,
         .last = 260,
         .step = 0.1},
        // Radio IDs.
        {.kind = kRadioIds,
         .caption = {10101},
         .form = Form::Number,
         .first = -2147483648.0,
         .last = 2147483647.0,
         .step = 1},
        {.kind = kRadioIds,
         .caption = {10103},
         .form = Form::Text,
         .width = 16,
         .field = &FieldOf<&DataSet::RadioIds, &model::PCData::Name>,
         .namesRow = true},
        // Zones: the members, channel A and channel B, each told in the
        // name-and-frequency mode by its frequencies, slot and colour code.
        {.kind = kZones,
         .caption = {20211},
         .form = Form::Text,
         .width = 16,
         .field = &FieldOf<&DataSet::Zones, &model::ZoneData::ZoneName>,
         .namesRow = true},
        {.kind = kZones, .caption = {20202}, .form = Form::Members, .companions = Told(20202)},
        {.kind = kZones, .caption = {20221}, .form = Form::Reference, .companions = Told(20221)},
        {.kind = kZones, .caption = {20222}, .form = Form::Reference, .companions = Told(20222)},
        // Scan lists.
        {.kind = kScanLists,
         .caption = {20301},
         .form = Form::Text,
         .width = 16,
         .field = &FieldOf<&DataSet::ScanLists, &model::ScanData::Name>,
         .namesRow = true},
        {.kind = kScanLists, .caption = {20303}, .form = Form::Members, .companions = Told(20303)},
        Choice(kScanLists, 2402, {2430, 2431}, 2430),
        {.kind = kScanLists, .caption = {2404}, .form = Form::Reference, .companions = Told(2404)},
        {.kind = kScanLists, .caption = {2405}, .form = Form::Reference, .companions = Told(2405)},
        // The analogue address book.
        {.kind = kAddressBook,
         .caption = {10402},
         .form = Form::Text,
         .width = 15,
         .field = &FieldOf<&DataSet::AddressBook, &model::CBData::CBName>,
         .namesRow = true},
        // Preset messages.
        {.kind = kSms,
         .caption = {11204},
         .form = Form::Text,
         .width = 200,
         .field = &SmsText,
         .namesRow = true},
        // FM channels: the scan cell is off only by its text, on by any other.
        {.kind = kFm,
         .caption = {11301},
         .form = Form::Number,
         .first = 76,
         .last = 108,
         .step = 0.05},
        Choice(kFm, 11302, {21350}, 21351),
        // Receive group lists.
        {.kind = kGroupLists,
         .caption = {11501},
         .form = Form::Text,
         .width = 35,
         .field = &FieldOf<&DataSet::GroupLists, &model::GCallData::G_Name>,
         .namesRow = true},
        {.kind = kGroupLists,
         .caption = {11503},
         .form = Form::Members,
         .companions = {Caption{11503, 20510}}},
        // Codes: the DTMF codes and Brenlow's own IDs (the 5-tone codes stand
        // with their stored form among the values).
        {.kind = 11, .caption = {1602}, .form = Form::Code, .width = 16},
        {.kind = 16, .caption = {30821}, .form = Form::Code, .editions = kEditionB, .width = 16},
        {.kind = 18, .caption = {30711}, .form = Form::Code, .editions = kEditionB, .width = 16},
        // One-key operations: the call target, told by its radio ID and call type.
        {.kind = 14,
         .caption = {30334},
         .form = Form::Reference,
         .companions = {Caption{30334, 20510}, Caption{30334, 20521}},
         .stored = [](const DataSet& d, int32_t row) -> std::optional<double> {
           if (row < 1 || row > static_cast<int32_t>(d.Header.OneKey.OneKeys.size()))
             return std::nullopt;
           return d.Header.OneKey.OneKeys[static_cast<size_t>(row - 1)].CallList;
         },
         .seeds =
             [] {
               return QList<QByteArray>{"QuickCall 1", "QuickCall 4", "QuickCall 5", "QuickCall 0",
                                        "QuickCallx2", "QuickCall",   "Nonesuch",    {}};
             },
         .resolved = &OneKeyTarget},
    };
    for (const uint8_t edition : {kEditionA, kEditionB}) {
      for (const auto& c : ContactRules<kContacts>(edition)) r.push_back(c);
      for (const auto& c : ContactRules<kDmrIds>(edition)) r.push_back(c);
    }
    for (const ColumnRule& c : ValueRules()) r.push_back(c);
    return r;
  }();
  return rules;
}

namespace {

// A value as a whole number, halves to the even neighbour; nullopt for a
// value a hair from a half, which the reader's arithmetic may round apart.
std::optional<double> Whole(double v) {
  if (std::abs(v - std::floor(v) - 0.5) < 1e-6) return std::nullopt;
  return std::nearbyint(v);
}

// The value of the first text equal to the cell (texts of section OTHER by
// id, or fixed texts), else `other`.
struct Spelled {
  QByteArray text;
  int value;
};
double Pick(QByteArrayView cell, const std::vector<Spelled>& texts, int other) {
  for (const Spelled& s : texts)
    if (s.text == cell) return s.value;
  return other;
}

// The cells a seed gives an option column: each text, one no option has, an
// empty cell.
QList<QByteArray> OptionSeeds(const std::vector<Spelled>& texts) {
  QList<QByteArray> cells;
  for (const Spelled& s : texts) cells << s.text;
  return cells << "Nonesuch" << QByteArray();
}

// A row's record of a list, when in use.
template <typename Table>
const auto* Record(const Table& table, int32_t row) {
  return InUse(table, row);
}

// The scan-list selection and revert texts: P1, P2 and P1 + P2; the revert
// texts by value 1 to 7.
std::vector<Spelled> PriorityTexts() {
  const QByteArray p = Text(2403);
  return {{p + "1", 1}, {p + "2", 2}, {p + "1 + " + p + "2", 3}};
}
std::vector<Spelled> RevertTexts() {
  const QByteArray p = Text(2403);
  const QByteArray talkback = " + " + Text(2433);
  return {{Text(2432) + talkback, 1},
          {p + "1", 2},
          {p + "2", 3},
          {Text(2434), 4},
          {Text(2435), 5},
          {p + "1" + talkback, 6},
          {p + "2" + talkback, 7}};
}

// A scan-list time: seconds into tenths, to the nearest tenth (a time given
// with more places is rounded, not cut); a time the editor does not offer
// (look-back 0.5 to 5.0 s, the others 0.1 to 5.0 s) and a cell that is no
// number keep a new scan list's time. A number whose tenths leave the byte
// fails the file, which other checks see.
template <int First, int Fresh>
std::optional<double> ScanTime(QByteArrayView cell, const model::DataSet&, int32_t) {
  const std::optional<double> seconds = NumberOf(cell);
  if (!seconds) return Fresh;
  const std::optional<double> tenths = Whole(*seconds * 10);
  if (!tenths) return std::nullopt;
  return *tenths >= First && *tenths <= 50 ? *tenths : Fresh;
}
QList<QByteArray> ScanTimeSeeds() {
  // Times with more places than tenths, whose rounding and cutting differ
  // (the one offered, the other not, or another tenth).
  return {"0.1",  "0.4",  "0.5",  "2.5",  "5.0", "5.1",       "25.5",
          "0.46", "0.06", "2.56", "4.96", "abc", QByteArray()};
}

template <uint8_t model::ScanSetData::*Field>
std::optional<double> ScanSetting(const model::DataSet& d, int32_t row) {
  const auto* r = Record(d.ScanLists, row);
  return r ? std::optional<double>(r->ScanSet.*Field) : std::nullopt;
}

template <auto Table, auto Field>
std::optional<double> ValueOf(const model::DataSet& d, int32_t row) {
  const auto* r = Record(d.*Table, row);
  return r ? std::optional<double>(r->*Field) : std::nullopt;
}

// A field of a list's entry of row `row` (1 up), when in use.
template <typename List, typename Field>
std::optional<double> EntryValue(const List& list, int32_t row, Field field) {
  if (row < 1 || row > static_cast<int32_t>(list.size())) return std::nullopt;
  const auto& e = list[static_cast<size_t>(row - 1)];
  return e.Valid > 0 ? std::optional<double>(e.*field) : std::nullopt;
}

template <auto Field>
std::optional<double> ChannelValue(const model::DataSet& d, int32_t row) {
  const auto* r = Record(d.Channels, row);
  return r ? std::optional<double>(r->*Field) : std::nullopt;
}

// The busy lock: the texts of either channel type read alike, whatever the
// row's type.
std::vector<Spelled> BusyLockTexts() {
  return {{Text(20066), 1}, {Text(20083), 1}, {Text(20067), 2}, {Text(20084), 2}, {Text(20088), 3}};
}

// An own-ID reference of a Brenlow channel: the number less 1; then a
// reference to an entry not in use takes the first entry in use, else 0.
template <auto List>
std::optional<double> OwnIdReference(QByteArrayView cell, const model::DataSet& d, int32_t) {
  const auto& entries = d.*List;
  std::optional<double> index = 0;
  if (const std::optional<double> n = NumberOf(cell)) {
    index = Whole(*n - 1);
    if (!index || *index < 0 || *index > 255) return std::nullopt;
  }
  const auto used = [&](double i) {
    return i >= 0 && i < static_cast<double>(entries.size()) &&
           entries[static_cast<size_t>(i)].Valid > 0;
  };
  if (used(*index)) return index;
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].Valid > 0) return static_cast<double>(i);
  return 0;
}
QList<QByteArray> OwnIdSeeds() { return {"1", "2", "250", "251", "Nonesuch", QByteArray()}; }

// The 5-tone standards by name: 0 to 14, and the user's own as 15 (codes);
// the own IDs know 1 to 14 only, "ZVEI1" reading as any other text.
std::vector<Spelled> StandardTexts(bool own) {
  static constexpr const char* kNames[] = {"ZVEI1",       "ZVEI2", "ZVEI3", "PZVEI", "DZVEI",
                                           "PDZVEI",      "CCIR1", "CCIR2", "PCCIR", "EEA",
                                           "EURO SIGNAL", "NATEL", "MODAT", "CCITT", "EIA"};
  std::vector<Spelled> texts;
  for (int i = own ? 1 : 0; i < 15; ++i) texts.push_back({kNames[i], i});
  if (!own) texts.push_back({Text(3102), 15});
  return texts;
}

// Decode responses: two texts give 1 and 2, any other 0.
std::vector<Spelled> ResponseTexts(int one, int two, bool optionSection) {
  return {{Text(one, optionSection), 1}, {Text(two, optionSection), 2}};
}

// A text field of a 5-tone code in use: its code or its name.
template <auto Field>
QByteArrayView FiveToneText(const model::DataSet& d, int32_t row) {
  const auto& list = d.Header.Tone5.Info;
  if (row < 1 || row > static_cast<int32_t>(list.size())) return {};
  const model::Tone5Entry& e = list[static_cast<size_t>(row - 1)];
  return e.Valid > 0 ? QByteArrayView(e.*Field, sizeof(e.*Field)) : QByteArrayView();
}
QByteArrayView TwoToneName(const model::DataSet& d, int32_t row) {
  const auto& list = d.Header.Tone2.Inf;
  if (row < 1 || row > static_cast<int32_t>(list.size())) return {};
  const model::Tone2Entry& e = list[static_cast<size_t>(row - 1)];
  return e.Valid > 0 ? QByteArrayView(e.ToneShow, sizeof e.ToneShow) : QByteArrayView();
}
QByteArrayView StatusText(const model::DataSet& d, int32_t row) {
  const auto& list = d.Header.OneKey.S_Content;
  if (row < 1 || row > static_cast<int32_t>(list.size())) return {};
  const model::StatusMessageEntry& e = list[static_cast<size_t>(row - 1)];
  return e.Valid > 0 ? QByteArrayView(e.Content, sizeof e.Content) : QByteArrayView();
}

// A tone limited to a range, or any number (no limits); `missing` for a cell
// that is no number.
template <int Low, int High, int Missing>
std::optional<double> LimitedTone(QByteArrayView cell, const model::DataSet&, int32_t) {
  const std::optional<double> hz = NumberOf(cell);
  if (!hz) return Missing;
  if constexpr (Low < High) return std::clamp<double>(*hz, Low, High);
  return *hz;
}

QList<QByteArray> ToneSeeds() {
  return {"100", "287.9", "288", "1000.5", "3106", "3200", "Nonesuch", {}};
}

// Whether a code entry (0 up) of a signalling list is in use: a DTMF code by
// its digit count, the others by their flag.
bool DtmfInUse(const model::DataSet& d, double i) {
  const auto& list = d.Header.DTMF.EncInfo;
  return i >= 0 && i < static_cast<double>(list.size()) && list[static_cast<size_t>(i)].Length > 0;
}
bool TwoToneInUse(const model::DataSet& d, double i) {
  const auto& list = d.Header.Tone2.Inf;
  return i >= 0 && i < static_cast<double>(list.size()) && list[static_cast<size_t>(i)].Valid > 0;
}
bool FiveToneInUse(const model::DataSet& d, double i) {
  const auto& list = d.Header.Tone5.Info;
  return i >= 0 && i < static_cast<double>(list.size()) && list[static_cast<size_t>(i)].Valid > 0;
}
using InUseTest = bool (*)(const model::DataSet&, double);

// A channel's code reference: the number less 1 (a cell that is no number
// 0); then a reference to an entry not in use takes the first entry in use,
// else 0.
template <InUseTest Used, int Entries>
std::optional<double> CodeReference(QByteArrayView cell, const model::DataSet& d, int32_t) {
  std::optional<double> index = 0;
  if (const std::optional<double> n = NumberOf(cell)) {
    index = Whole(*n - 1);
    if (!index || *index < -32768 || *index > 32767) return std::nullopt;
  }
  if (Used(d, *index)) return index;
  for (int i = 0; i < Entries; ++i)
    if (Used(d, i)) return i;
  return 0;
}
QList<QByteArray> CodeSeeds() { return {"0", "1", "2", "16", "17", "101", "Nonesuch", {}}; }

// A quick call's code number: the number (a cell that is no number 0); a
// number naming no code in use of the call's signalling becomes 0.
std::optional<double> QuickCallNumber(QByteArrayView cell, const model::DataSet& d, int32_t row) {
  const auto& calls = d.Header.OneKey.Q_Call;
  if (row < 1 || row > static_cast<int32_t>(calls.size())) return std::nullopt;
  std::optional<double> n = 0;
  if (const std::optional<double> number = NumberOf(cell)) n = Whole(*number);
  if (!n || *n < -32768 || *n > 32767) return std::nullopt;
  switch (calls[static_cast<size_t>(row - 1)].Kind) {
    case 1:
      return DtmfInUse(d, *n - 1) ? *n : 0;
    case 2:
      return TwoToneInUse(d, *n - 1) ? *n : 0;
    case 3:
      return FiveToneInUse(d, *n - 1) ? *n : 0;
    default:
      return n;
  }
}

// A cell as a name or option text the reader compares: cut at a 0 byte;
// nullopt when blanks stand around it, whose handling is left to the round
// trip.
std::optional<QByteArray> Exact(const std::optional<QByteArray>& cell) {
  QByteArrayView t = cell ? QByteArrayView(*cell) : QByteArrayView();
  if (const qsizetype nul = t.indexOf('\0'); nul >= 0) t = t.first(nul);
  if (t != Trimmed(t)) return std::nullopt;
  return t.toByteArray();
}

// A call-type cell: 0, 1 or 2 for its three texts, else -1.
std::optional<int> CallTypeOf(const std::optional<QByteArray>& cell) {
  const std::optional<QByteArray> t = Exact(cell);
  if (!t) return std::nullopt;
  for (int type = 0; type < 3; ++type)
    if (*t == Text(20550 + type)) return type;
  return -1;
}

// A radio-ID cell: its value as a whole 32-bit number, -1 for a cell that is
// no number; nullopt for a half or a value beyond 32 bits.
std::optional<double> RadioIdOf(const std::optional<QByteArray>& cell) {
  if (!cell) return -1;
  const std::optional<double> n = NumberOf(*cell);
  if (!n) return -1;
  const std::optional<double> whole = Whole(*n);
  if (!whole || *whole < -2147483648.0 || *whole > 2147483647.0) return std::nullopt;
  return whole;
}

// The contact a name, call type and radio ID name: the first contact in use
// of that name, of that call type when it is 0 or more, of that radio ID
// when it is above 0; else the first contact in use when `takeFirst`, else
// `none`. nullopt when a contact's name has blanks around it.
std::optional<double> ContactNamed(const DataSet& d, const QByteArray& name, int callType,
                                   double id, bool takeFirst, double none) {
  const auto& contacts = d.Contacts;
  std::optional<double> first;
  for (size_t i = 0; i < contacts.size(); ++i) {
    const model::ContactData& c = contacts[i];
    if (c.Valid <= 0) continue;
    QByteArrayView n(c.Name, sizeof c.Name);
    if (const qsizetype nul = n.indexOf('\0'); nul >= 0) n = n.first(nul);
    if (n != Trimmed(n)) return std::nullopt;
    if (!first) first = static_cast<double>(i);
    if (n == name && (callType < 0 || c.Call_Type == callType) && (id <= 0 || c.Code == id))
      return static_cast<double>(i);
  }
  return takeFirst && first ? first : none;
}

}  // namespace

namespace {

// A channel's contact: the first contact in use of its name, call type and
// (in the name-and-frequency mode) radio ID, else the first contact in use,
// else 0.
std::optional<double> ChannelContact(std::span<const std::optional<QByteArray>> cells,
                                     const DataSet& d, int32_t row) {
  if (!InUse(d.Channels, row)) return std::nullopt;
  const std::optional<QByteArray> name = Exact(cells[0]);
  const std::optional<int> callType = CallTypeOf(cells[1]);
  const std::optional<double> id = model::SameNameMode() ? RadioIdOf(cells[2]) : -1;
  if (!name || !callType || !id) return std::nullopt;
  return ContactNamed(d, *name, *callType, *id, true, 0);
}

// A stored name as a lookup by name compares it: blanks at its end dropped,
// then cut before a 0 byte; nullopt for one with a blank in front or one that
// keeps a blank at its end (before a 0 byte), which the check leaves to the
// round trip.
template <size_t N>
std::optional<QByteArrayView> LookedUpName(const char (&field)[N]) {
  QByteArrayView n(field, N);
  while (n.endsWith(' ')) n.chop(1);
  if (const qsizetype nul = n.indexOf('\0'); nul >= 0) n = n.first(nul);
  if (n != Trimmed(n)) return std::nullopt;
  return n;
}

// A channel's scan list or receive group list: the first list in use whose
// name is the cell's (its number from `Base`), else `Missing`; the column's
// word for no list ("None") is no list, also while a list bears that name.
// An empty cell is left to the round trip.
template <auto Table, auto Name, int Missing, int Base>
std::optional<double> RecordNamed(std::span<const std::optional<QByteArray>> cells,
                                  const DataSet& d, int32_t row) {
  if (!InUse(d.Channels, row)) return std::nullopt;
  const std::optional<QByteArray> name = Exact(cells[0]);
  if (!name) return std::nullopt;
  if (name->isEmpty()) return std::nullopt;
  if (*name == Text(20089)) return Missing;
  const auto& table = d.*Table;
  for (size_t i = 0; i < table.size(); ++i) {
    if (table[i].Valid <= 0) continue;
    const std::optional<QByteArrayView> n = LookedUpName(table[i].*Name);
    if (!n) return std::nullopt;
    if (*n == *name) return static_cast<double>(i) + Base;
  }
  return Missing;
}

// A channel's radio ID: the radio ID in use of the cell's name, else the
// first radio ID in use, else 0.
std::optional<double> FirstRadioIdNamed(std::span<const std::optional<QByteArray>> cells,
                                        const DataSet& d, int32_t row) {
  if (!InUse(d.Channels, row)) return std::nullopt;
  const std::optional<QByteArray> name = Exact(cells[0]);
  if (!name) return std::nullopt;
  std::optional<double> first;
  for (size_t i = 0; i < d.RadioIds.size(); ++i) {
    if (d.RadioIds[i].Valid <= 0) continue;
    const std::optional<QByteArrayView> n = LookedUpName(d.RadioIds[i].Name);
    if (!n) return std::nullopt;
    if (!first) first = static_cast<double>(i);
    if (*n == *name) return static_cast<double>(i);
  }
  return first.value_or(0);
}

// A one-key operation's target by its call attribute: a quick call
// "QuickCall" and a character, then a number 1 to 4 (any other number 0); a
// contact the first of that name, call type and (in the name-and-frequency
// mode) radio ID, plus 1, else 0; no target 0.
std::optional<double> OneKeyTarget(std::span<const std::optional<QByteArray>> cells,
                                   const DataSet& d, int32_t row) {
  const std::optional<double> attr = OneKeyField(d, row, &model::OneKeyEntry::CallAttr);
  const std::optional<QByteArray> name = Exact(cells[0]);
  if (!attr || !name) return std::nullopt;
  if (*attr == 1) {
    if (name->size() <= 10 || !name->startsWith("QuickCall")) return 0;
    if (static_cast<uint8_t>(name->at(9)) >= 0x80) return std::nullopt;
    const QByteArray number = name->mid(10);
    if (number != Trimmed(number)) return std::nullopt;
    const std::optional<double> n = NumberOf(number);
    if (!n || *n > 4) return 0;
    if (*n != std::floor(*n)) return std::nullopt;
    return *n >= 1 ? *n : 0;
  }
  if (*attr != 2) return 0;
  const std::optional<double> id = model::SameNameMode() ? RadioIdOf(cells[1]) : -1;
  const std::optional<int> callType = CallTypeOf(cells[2]);
  if (!id || !callType) return std::nullopt;
  const std::optional<double> contact = ContactNamed(d, *name, *callType, *id, false, -1);
  return contact ? std::optional<double>(*contact + 1) : std::nullopt;
}

std::optional<double> OneKeyField(const DataSet& d, int32_t row,
                                  int16_t model::OneKeyEntry::*field) {
  const auto& keys = d.Header.OneKey.OneKeys;
  if (row < 1 || row > static_cast<int32_t>(keys.size())) return std::nullopt;
  return keys[static_cast<size_t>(row - 1)].*field;
}

template <int16_t model::OneKeyEntry::*Field>
std::optional<double> KeyStored(const DataSet& d, int32_t row) {
  return OneKeyField(d, row, Field);
}

// The one-key operation's option texts: kind, menu item, call attribute and
// call kind.
std::vector<Spelled> OneKeyKindTexts() { return {{Text(30354), 0}}; }
std::vector<Spelled> MenuTexts() {
  std::vector<Spelled> texts;
  for (int m = 1; m <= 13; ++m) texts.push_back({Text(30369 + m), m});
  return texts;
}
std::vector<Spelled> CallAttrTexts() { return {{Text(30356), 1}, {Text(30357), 2}}; }
std::vector<Spelled> CallKindTexts() {
  return {{Text(30358), 1}, {Text(30359), 2}, {Text(30383), 3},
          {Text(30360), 4}, {Text(30361), 5}, {Text(30362), 6}};
}

constexpr int kFiveTones = 9, kTwoTones = 10, kStatus = 13, kFiveToneOwnIds = 16,
              kTwoToneDecodes = 17, kDtmfOwnIds = 18, kQuickCalls = 12;

std::vector<ColumnRule> ValueRules() {
  std::vector<ColumnRule> r;
  // Scan lists: the priority selection, the revert channel and the four times.
  r.push_back(
      {.kind = kScanLists,
       .caption = {2403},
       .form = Form::Value,
       .value = [](QByteArrayView c, const model::DataSet&, int32_t) -> std::optional<double> {
         return Pick(c, PriorityTexts(), 0);
       },
       .stored = &ScanSetting<&model::ScanSetData::Scn_PriorityCh>,
       .seeds =
           [] { return OptionSeeds(PriorityTexts()) << Text(2403) + "1 +" + Text(2403) + "2"; }});
  r.push_back({.kind = kScanLists,
               .caption = {2406},
               .form = Form::Value,
               .value = [](QByteArrayView c, const model::DataSet&,
                           int32_t) -> std::optional<double> { return Pick(c, RevertTexts(), 0); },
               .stored = &ScanSetting<&model::ScanSetData::Scn_RevertCh>,
               .seeds = [] { return OptionSeeds(RevertTexts()) << Text(2432); }});
  r.push_back({.kind = kScanLists,
               .caption = {2407},
               .form = Form::Value,
               .value = &ScanTime<5, 20>,
               .stored = &ScanSetting<&model::ScanSetData::Scn_LookBackTimeA>,
               .seeds = &ScanTimeSeeds});
  r.push_back({.kind = kScanLists,
               .caption = {2408},
               .form = Form::Value,
               .value = &ScanTime<5, 30>,
               .stored = &ScanSetting<&model::ScanSetData::Scn_LookBackTimeB>,
               .seeds = &ScanTimeSeeds});
  r.push_back({.kind = kScanLists,
               .caption = {2409},
               .form = Form::Value,
               .value = &ScanTime<1, 31>,
               .stored = &ScanSetting<&model::ScanSetData::Scn_DropoutDelay>,
               .seeds = &ScanTimeSeeds});
  r.push_back({.kind = kScanLists,
               .caption = {2410},
               .form = Form::Value,
               .value = &ScanTime<1, 31>,
               .stored = &ScanSetting<&model::ScanSetData::Scn_DwellTime>,
               .seeds = &ScanTimeSeeds});

  // Channels: the busy lock (Brenlow also reads its caption with an English
  // first word), the time slot, the APRS report number.
  const auto busyLock = [](uint8_t editions, Caption alsoRead) {
    return ColumnRule{
        .kind = kChannels,
        .caption = {20027, 20081, '/'},
        .form = Form::Value,
        .editions = editions,
        .alsoRead = alsoRead,
        .value = [](QByteArrayView c, const model::DataSet&, int32_t) -> std::optional<double> {
          return Pick(c, BusyLockTexts(), 0);
        },
        .stored = &ChannelValue<&model::CHData::RepLock>,
        .seeds = [] { return OptionSeeds(BusyLockTexts()) << Text(20082) << Text(20050); }};
  };
  r.push_back(busyLock(kEditionA, {}));
  r.push_back(busyLock(kEditionB, {0, 20081, '/', "Busy Lock"}));
  r.push_back({.kind = kChannels,
               .caption = {20035},
               .form = Form::Value,
               .value = [](QByteArrayView c, const model::DataSet&,
                           int32_t) -> std::optional<double> { return c == "2" ? 1 : 0; },
               .stored = &ChannelValue<&model::CHData::Slot>,
               .seeds = [] { return QList<QByteArray>{"1", "2", "2.0", "3", "Nonesuch", {}}; }});
  for (const auto& [caption, editions] : {std::pair{20152, kEditionA}, std::pair{20134, kEditionB}})
    r.push_back(
        {.kind = kChannels,
         .caption = {caption},
         .form = Form::Value,
         .editions = editions,
         .value = [](QByteArrayView c, const model::DataSet&, int32_t) -> std::optional<double> {
           const std::optional<double> n = NumberOf(c);
           if (!n || *n < 1 || *n > 8) return 0;
           return Whole(*n - 1);
         },
         .stored = &ChannelValue<&model::CHData::DigiAprsUpNum>,
         .seeds =
             [] { return QList<QByteArray>{"0", "0.9", "1", "8", "8.2", "9", "Nonesuch", {}}; }});
  // The code references, mended after the run.
  r.push_back({.kind = kChannels,
               .caption = {20030},
               .form = Form::Value,
               .value = &CodeReference<&DtmfInUse, 16>,
               .stored = &ChannelValue<&model::CHData::DTMFCode>,
               .seeds = &CodeSeeds});
  r.push_back({.kind = kChannels,
               .caption = {20031},
               .form = Form::Value,
               .value = &CodeReference<&TwoToneInUse, 24>,
               .stored = &ChannelValue<&model::CHData::RPGRCODE_2T>,
               .seeds = &CodeSeeds});
  r.push_back({.kind = kChannels,
               .caption = {20032},
               .form = Form::Value,
               .value = &CodeReference<&FiveToneInUse, 100>,
               .stored = &ChannelValue<&model::CHData::RPGRCODE_5T>,
               .seeds = &CodeSeeds});
  // The encryption key: a whole number, else 0. Exempt: one beyond the
  // 16-bit field, which cannot hold it and whose stored form the rule does
  // not fix; the change lines name such a cell (it reads back otherwise).
  r.push_back(
      {.kind = kChannels,
       .caption = {20045},
       .form = Form::Value,
       .value = [](QByteArrayView c, const model::DataSet&, int32_t) -> std::optional<double> {
         const std::optional<double> n = NumberOf(c);
         if (!n) return 0;
         const std::optional<double> whole = Whole(*n);
         if (!whole || *whole < -32768 || *whole > 32767) return std::nullopt;
         return whole;
       },
       .stored = &ChannelValue<&model::CHData::EMG_Key>,
       .seeds = [] { return QList<QByteArray>{"0", "1", "8", Text(20050), "Nonesuch", {}}; }});
  // The 2-tone decode entry (1 up): one not in use takes the first in use,
  // else 0. A cell that is no whole number fails the file.
  for (const auto& [caption, editions] : {std::pair{20150, kEditionA}, std::pair{20120, kEditionB}})
    r.push_back(
        {.kind = kChannels,
         .caption = {caption},
         .form = Form::Value,
         .editions = editions,
         .value = [](QByteArrayView c, const model::DataSet& d, int32_t) -> std::optional<double> {
           const std::optional<double> n = NumberOf(c);
           if (!n || *n != std::floor(*n) || *n < -32768 || *n > 32767) return std::nullopt;
           const auto used = [&d](double e) {
             return e >= 1 && e <= static_cast<double>(d.Tone2Decode.size()) &&
                    d.Tone2Decode[static_cast<size_t>(e - 1)].Valid > 0;
           };
           if (*n <= 0 || used(*n)) return n;
           for (size_t e = 1; e <= d.Tone2Decode.size(); ++e)
             if (used(static_cast<double>(e))) return static_cast<double>(e);
           return 0;
         },
         .stored = &ChannelValue<&model::CHData::R2ToneDecGroup>,
         .seeds =
             [] {
               return QList<QByteArray>{"0", "1", "2", "16", "17"};
             }});
  // Quick calls: the code number, checked against the call's signalling.
  r.push_back(
      {.kind = kQuickCalls,
       .caption = {30312},
       .form = Form::Value,
       .value = &QuickCallNumber,
       .stored = [](const model::DataSet& d, int32_t row) -> std::optional<double> {
         const auto& calls = d.Header.OneKey.Q_Call;
         if (row < 1 || row > static_cast<int32_t>(calls.size())) return std::nullopt;
         return calls[static_cast<size_t>(row - 1)].Call_ID;
       },
       .seeds = [] { return QList<QByteArray>{"0", "1", "2", "16", "25", Text(30350), {}}; }});
  // Brenlow's channels: the DTMF and 5-tone own IDs.
  r.push_back({.kind = kChannels,
               .caption = {20121},
               .form = Form::Value,
               .editions = kEditionB,
               .value = &OwnIdReference<&model::DataSet::DTMFOwnIds>,
               .stored = &ChannelValue<&model::CHData::DtmfOwnId>,
               .seeds = &OwnIdSeeds});
  r.push_back({.kind = kChannels,
               .caption = {20122},
               .form = Form::Value,
               .editions = kEditionB,
               .value = &OwnIdReference<&model::DataSet::Tone5OwnIds>,
               .stored = &ChannelValue<&model::CHData::R5toneOwnId>,
               .seeds = &OwnIdSeeds});
  // Its scan-list positions: names the check resolves itself.
  for (int k = 0; k < 8; ++k)
    r.push_back({.kind = kChannels,
                 .caption = {20123 + k},
                 .form = Form::Reference,
                 .editions = kEditionB,
                 .seeds = [] {
                   return QList<QByteArray>{"Scan 1", "Nonesuch", {}, " Scan 1 ", "Scan 1 x"};
                 }});

  // 5-tone codes: the standard by name, the tone period limited to 30 to
  // 100 ms (70 for a cell that is no number), the name cut to the radio's 7
  // characters. The radio holds the 5-tone and 2-tone names in single bytes.
  constexpr auto opt = [](int id) { return Caption{id, 0, ' ', nullptr, true}; };
  r.push_back(
      {.kind = kFiveTones,
       .caption = opt(60061),
       .form = Form::Value,
       .value = [](QByteArrayView c, const model::DataSet&, int32_t) -> std::optional<double> {
         return Pick(c, StandardTexts(false), 0);
       },
       .stored =
           [](const model::DataSet& d, int32_t row) {
             return EntryValue(d.Header.Tone5.Info, row, &model::Tone5Entry::ToneSet);
           },
       .seeds = [] { return OptionSeeds(StandardTexts(false)) << "zvei1"; }});
  r.push_back(
      {.kind = kFiveTones,
       .caption = opt(60080),
       .form = Form::Value,
       .value = [](QByteArrayView c, const model::DataSet&, int32_t) -> std::optional<double> {
         const std::optional<double> ms = NumberOf(c);
         return ms ? Whole(std::clamp(*ms, 30.0, 100.0)) : 70;
       },
       .stored =
           [](const model::DataSet& d, int32_t row) {
             return EntryValue(d.Header.Tone5.Info, row, &model::Tone5Entry::ToneLong);
           },
       .seeds =
           [] { return QList<QByteArray>{"29", "30", "30.4", "100", "101", "Nonesuch", {}}; }});
  r.push_back({.kind = kFiveTones,
               .caption = opt(60079),
               .form = Form::Code,
               .width = 40,
               .field = &FiveToneText<&model::Tone5Entry::Tones>});
  r.push_back({.kind = kFiveTones,
               .caption = opt(60305),
               .form = Form::Text,
               .width = 7,
               .field = &FiveToneText<&model::Tone5Entry::ToneShow>,
               .singleByte = true});
  // 2-tone codes: tones limited to 288 to 3106 Hz; a first tone that is no
  // number leaves the entry out of use, a second one gives 0; the name.
  r.push_back(
      {.kind = kTwoTones,
       .caption = opt(60054),
       .form = Form::Value,
       .value = [](QByteArrayView c, const model::DataSet&, int32_t) -> std::optional<double> {
         const std::optional<double> hz = NumberOf(c);
         if (!hz) return std::nullopt;
         return std::clamp(*hz, 288.0, 3106.0);
       },
       .stored =
           [](const model::DataSet& d, int32_t row) {
             return EntryValue(d.Header.Tone2.Inf, row, &model::Tone2Entry::FirstTone);
           },
       .seeds = &ToneSeeds});
  r.push_back({.kind = kTwoTones,
               .caption = opt(60055),
               .form = Form::Value,
               .value = &LimitedTone<288, 3106, 0>,
               .stored =
                   [](const model::DataSet& d, int32_t row) {
                     return EntryValue(d.Header.Tone2.Inf, row, &model::Tone2Entry::SecondTone);
                   },
               .seeds = &ToneSeeds});
  r.push_back({.kind = kTwoTones,
               .caption = opt(60304),
               .form = Form::Text,
               .width = 8,
               .field = &TwoToneName,
               .singleByte = true});
  // Status messages: cut to the radio's 31 bytes.
  r.push_back(
      {.kind = kStatus, .caption = {30321}, .form = Form::Text, .width = 31, .field = &StatusText});
  // Brenlow's 5-tone own IDs: standards 1 to 14 by name, the decode response,
  // the tone length (70 for a cell that is no number), the name.
  r.push_back(
      {.kind = kFiveToneOwnIds,
       .caption = {30822},
       .form = Form::Value,
       .editions = kEditionB,
       .value = [](QByteArrayView c, const model::DataSet&, int32_t) -> std::optional<double> {
         return Pick(c, StandardTexts(true), 0);
       },
       .stored = &ValueOf<&model::DataSet::Tone5OwnIds, &model::Tone5OwnIdEntry::ToneSet>,
       .seeds = [] { return OptionSeeds(StandardTexts(true)) << "ZVEI1" << Text(3102); }});
  r.push_back(
      {.kind = kFiveToneOwnIds,
       .caption = {30823},
       .form = Form::Value,
       .editions = kEditionB,
       .value = [](QByteArrayView c, const model::DataSet&, int32_t) -> std::optional<double> {
         return Pick(c, ResponseTexts(60058, 60059, true), 0);
       },
       .stored = &ValueOf<&model::DataSet::Tone5OwnIds, &model::Tone5OwnIdEntry::UncodeAck>,
       .seeds =
           [] { return OptionSeeds(ResponseTexts(60058, 60059, true)) << Text(60057, true); }});
  r.push_back(
      {.kind = kFiveToneOwnIds,
       .caption = {30824},
       .form = Form::Value,
       .editions = kEditionB,
       .value = [](QByteArrayView c, const model::DataSet&, int32_t) -> std::optional<double> {
         const std::optional<double> ms = NumberOf(c);
         // A length the radio's byte does not hold takes the editors'
         // nearest, 30 or 100 ms.
         if (!ms) return 70;
         const std::optional<double> whole = Whole(*ms);
         if (!whole) return std::nullopt;
         return *whole < 0 ? 30 : *whole > 255 ? 100 : *whole;
       },
       .stored = &ValueOf<&model::DataSet::Tone5OwnIds, &model::Tone5OwnIdEntry::ToneLong>,
       .seeds =
           [] {
             return QList<QByteArray>{"-1", "0", "5", "255", "256", "32767", "Nonesuch", {}};
           }});
  r.push_back({
      .kind = kFiveToneOwnIds,
      .caption = {30825},
      .form = Form::Text,
      .editions = kEditionB,
      .width = 16,
      .field = &FieldOf<&DataSet::Tone5OwnIds, &model::Tone5OwnIdEntry::Name>,
  });
  // Brenlow's 2-tone decode entries: tones without limits, the decode
  // response, the name (single bytes in the radio).
  r.push_back(
      {.kind = kTwoToneDecodes,
       .caption = opt(60054),
       .form = Form::Value,
       .editions = kEditionB,
       .value = [](QByteArrayView c, const model::DataSet&, int32_t) { return NumberOf(c); },
       .stored = &ValueOf<&model::DataSet::Tone2Decode, &model::Tone2DecodeData::FirstTone>,
       .seeds = &ToneSeeds});
  r.push_back(
      {.kind = kTwoToneDecodes,
       .caption = opt(60055),
       .form = Form::Value,
       .editions = kEditionB,
       .value = &LimitedTone<0, 0, 0>,
       .stored = &ValueOf<&model::DataSet::Tone2Decode, &model::Tone2DecodeData::SecondTone>,
       .seeds = &ToneSeeds});
  r.push_back(
      {.kind = kTwoToneDecodes,
       .caption = opt(60050),
       .form = Form::Value,
       .editions = kEditionB,
       .value = [](QByteArrayView c, const model::DataSet&, int32_t) -> std::optional<double> {
         return Pick(c, ResponseTexts(60058, 60059, true), 0);
       },
       .stored = &ValueOf<&model::DataSet::Tone2Decode, &model::Tone2DecodeData::Decode_ACK>,
       .seeds =
           [] { return OptionSeeds(ResponseTexts(60058, 60059, true)) << Text(60057, true); }});
  r.push_back({
      .kind = kTwoToneDecodes,
      .caption = opt(60304),
      .form = Form::Text,
      .editions = kEditionB,
      .width = 16,
      .field = &FieldOf<&DataSet::Tone2Decode, &model::Tone2DecodeData::ToneShow>,
      .singleByte = true,
  });
  // Brenlow's DTMF own IDs: the decode response (texts 1651 and 1653), the name.
  r.push_back(
      {.kind = kDtmfOwnIds,
       .caption = {30712},
       .form = Form::Value,
       .editions = kEditionB,
       .value = [](QByteArrayView c, const model::DataSet&, int32_t) -> std::optional<double> {
         return Pick(c, ResponseTexts(1651, 1653, false), 0);
       },
       .stored = &ValueOf<&model::DataSet::DTMFOwnIds, &model::DTMFOwnIdEntry::UncodeAck>,
       .seeds =
           [] {
             return OptionSeeds(ResponseTexts(1651, 1653, false)) << Text(1650) << Text(1652);
           }});
  r.push_back({
      .kind = kDtmfOwnIds,
      .caption = {30713},
      .form = Form::Text,
      .editions = kEditionB,
      .width = 16,
      .field = &FieldOf<&DataSet::DTMFOwnIds, &model::DTMFOwnIdEntry::Name>,
  });
  // One-key operations: the kind (the call's text 0, any other 1), the menu
  // item, the call attribute and kind (any other text 0), the content number
  // (a cell that is no number 0; one beyond 16 bits fails the file).
  r.push_back({.kind = 14,
               .caption = {30331},
               .form = Form::Value,
               .value = [](QByteArrayView c, const DataSet&, int32_t) -> std::optional<double> {
                 return Pick(c, OneKeyKindTexts(), 1);
               },
               .stored = &KeyStored<&model::OneKeyEntry::Kind>,
               .seeds = [] { return OptionSeeds(OneKeyKindTexts()) << Text(30355); }});
  r.push_back({.kind = 14,
               .caption = {30332},
               .form = Form::Value,
               .value = [](QByteArrayView c, const DataSet&, int32_t) -> std::optional<double> {
                 return Pick(c, MenuTexts(), 0);
               },
               .stored = &KeyStored<&model::OneKeyEntry::MenuType>,
               .seeds = [] { return OptionSeeds(MenuTexts()) << Text(30350); }});
  r.push_back({.kind = 14,
               .caption = {30333},
               .form = Form::Value,
               .value = [](QByteArrayView c, const DataSet&, int32_t) -> std::optional<double> {
                 return Pick(c, CallAttrTexts(), 0);
               },
               .stored = &KeyStored<&model::OneKeyEntry::CallAttr>,
               .seeds = [] { return OptionSeeds(CallAttrTexts()) << Text(30350); }});
  r.push_back({.kind = 14,
               .caption = {30335},
               .form = Form::Value,
               .value = [](QByteArrayView c, const DataSet&, int32_t) -> std::optional<double> {
                 return Pick(c, CallKindTexts(), 0);
               },
               .stored = &KeyStored<&model::OneKeyEntry::CallKind>,
               .seeds = [] { return OptionSeeds(CallKindTexts()) << Text(30350); }});
  r.push_back(
      {.kind = 14,
       .caption = {30336},
       .form = Form::Value,
       .value = [](QByteArrayView c, const DataSet&, int32_t) -> std::optional<double> {
         const std::optional<double> n = NumberOf(c);
         if (!n) return 0;
         const std::optional<double> whole = Whole(*n);
         if (!whole || *whole < -32768 || *whole > 32767) return std::nullopt;
         return whole;
       },
       .stored = &KeyStored<&model::OneKeyEntry::Content_ID>,
       .seeds =
           [] { return QList<QByteArray>{"0", "1", "7", "-3", "32767", "2.5", "Nonesuch", {}}; }});
  return r;
}

}  // namespace

}  // namespace fuzz::listrules
