/*
 * Builds the fixed table behind the radio's option pages: for each setting, the choices it offers,
 * the record member it lives in and how a choice is turned into a stored value and back. Small
 * builder functions assemble the choice lists from segments, and one long function uses them to
 * fill the settings by number, then the caption ids, then the page layout, which refers back to
 * settings by those numbers. The table is built on first use and handed out as a shared constant.
 * Lookups beside it find the tab an item sits on and gather the text ids the table needs. A
 * separate, changeable object shared by all callers is kept here too.
 */
#include "settings/option_catalogue.h"

#include <cstddef>
#include <initializer_list>

#include "model/settings_records.h"

namespace settings {

namespace {

using Kind = ListSegment::Kind;
using Segments = std::vector<ListSegment>;

// These are text ids, not quantities: kSeconds is the id of a unit's text and goes into a number
// segment's textId.
constexpr int kOff = 39006;
constexpr int kOn = 39007;
constexpr int kSeconds = 39005;
constexpr int kMilliseconds = 39022;
constexpr int kMinutes = 39054;
constexpr int kTimeZone = 39032;

// The order of the ids is the order of the choices. Where a setting stores the chosen position,
// swapping two ids or inserting one in the middle changes what an already stored value means.
Segments Texts(std::initializer_list<int> ids) {
  Segments list;
  for (int id : ids) list.push_back({.kind = Kind::Text, .textId = id});
  return list;
}

Segments OffOn() { return Texts({kOff, kOn}); }

// Both ends are included, so 30 to 240 in steps of 30 gives 8 entries. The divisor scales the
// number for display: 5 with divisor 10 stands for 0.5. A unit of 0 means no unit text, and
// CatalogueTextIds relies on that.
ListSegment Numbers(int first, int last, int step = 1, int unit = 0, int divisor = 1) {
  return {.kind = Kind::Numbers,
          .textId = unit,
          .first = first,
          .last = last,
          .step = step,
          .divisor = divisor};
}

// A list of texts followed by a run of numbers.
Segments TextsThen(std::initializer_list<int> ids, ListSegment numbers) {
  Segments list = Texts(ids);
  list.push_back(numbers);
  return list;
}

// For lists whose entries are not spelled out in this table, such as zone names; the kind alone
// says what fills them.
Segments Of(Kind kind) { return {{.kind = kind}}; }

// Entries left out shift the ones after them, so a position in such a list does not identify a
// function across keys. That is why the key settings use StoreKind::KeyFunction and not Index.
Segments KeyFunctions(std::vector<int> leftOut) {
  return {{.kind = Kind::KeyFunctions, .leftOut = std::move(leftOut)}};
}

template <typename T>
SettingField FieldAt(SettingRecord record, size_t offset) {
  // The casts cut silently: the offset has to fit 16 bits and the member's size 8 bits, so a
  // member of 256 bytes or more could not be described here.
  return {record, static_cast<uint16_t>(offset), static_cast<uint8_t>(sizeof(T))};
}

// Takes type and offset from the member itself, so the table follows the record when members move
// or change width. The decltype only names the type; no record object is needed.
#define OPTION_FIELD(member)                                          \
  FieldAt<decltype(model::OptionData::member)>(SettingRecord::Option, \
                                               offsetof(model::OptionData, member))
#define POWER_ON_FIELD(member)                                             \
  FieldAt<decltype(model::PowerOnChannel::member)>(SettingRecord::PowerOn, \
                                                   offsetof(model::PowerOnChannel, member))

// The show kind that goes with a store kind where the table names none.
ShowKind ShownAs(StoreKind store) {
  // There is no default case, so a compiler that checks enum switches can point out a newly added
  // store kind. A value outside the enumeration falls through to Never.
  switch (store) {
    case StoreKind::Index:
      return ShowKind::Position;
    case StoreKind::IndexPlus1:
      return ShowKind::PositionMinus1;
    case StoreKind::KeyFunction:
      return ShowKind::MasterListText;
    case StoreKind::ZoneByName:
      return ShowKind::ZoneName;
    case StoreKind::NumberMinus1:
      return ShowKind::NumberPlus1Text;
    case StoreKind::Number:
      return ShowKind::NumberText;
    case StoreKind::ItemData:
      return ShowKind::ItemData;
    case StoreKind::Bit:
      return ShowKind::Bit;
    case StoreKind::NotStored:
      return ShowKind::Never;
  }
  return ShowKind::Never;
}

// The leading 0 is a placeholder; the caption loop in BuildEditionA fills in the real id.
OptionSetting Row(Segments list, SettingField field, StoreKind store = StoreKind::Index) {
  return {0, std::move(list), field, store, ShownAs(store)};
}

// The setting keeps its place in the numbering and its list, but the store and show kinds tie it
// to no record member.
OptionSetting Unstored(Segments list) {
  return {0, std::move(list), {}, StoreKind::NotStored, ShowKind::Never};
}

PageItem S(int n) { return {PageItem::Kind::Setting, n}; }

std::vector<PageItem> Settings(std::initializer_list<int> numbers) {
  std::vector<PageItem> items;
  for (int n : numbers) items.push_back(S(n));
  return items;
}

OptionCatalogue BuildEditionA() {
  OptionCatalogue c;
  std::vector<OptionSetting>& s = c.settings;
  // Numbers 0 to 110 are all assigned below by index, which does not grow the vector. A further
  // setting needs a larger size here first.
  s.resize(111);
  const Segments shortKeys = KeyFunctions({});
  const Segments pKeys = KeyFunctions({6, 9});
  const Segments longKeys = KeyFunctions({9, 12, 18});
  // Gives 31 entries: positions 0 to 29 for 1 to 30 seconds and position 30 for the closing text.
  // With IndexPlus1 these go with the stored values 1 to 31.
  const Segments holdTimes = [] {
    Segments list{Numbers(1, 30, 1, kSeconds)};
    list.push_back({.kind = Kind::Text, .textId = 39015});
    return list;
  }();
  const Segments volumes = TextsThen({39057}, Numbers(1, 8));

  // Tab 0, work mode.
  s[0] = Row(Texts({39000, 39002}), OPTION_FIELD(DSP));
  s[1] = Row(Texts({39003, 39004}), OPTION_FIELD(RMV1));
  s[2] = Row(Of(Kind::ZoneNames), OPTION_FIELD(Work_Zone1), StoreKind::ZoneByName);
  s[47] = Row(Texts({39003, 39004}), OPTION_FIELD(RMV2));
  s[48] = Row(Of(Kind::ZoneNames), OPTION_FIELD(Work_Zone2), StoreKind::ZoneByName);
  s[41] = Row(Texts({30087, 30088}), OPTION_FIELD(MainState));
  s[42] = Row(OffOn(), OPTION_FIELD(SubMode));
  // Tab 1, VOX: delays 0.5 to 3.0 seconds.
  s[3] = Row(TextsThen({kOff}, Numbers(1, 3)), OPTION_FIELD(VOX));
  // The stored value is the position, not the delay: 0.5 seconds is 0, 1.0 seconds is 5 and 3.0
  // seconds is 25.
  s[4] = Row({Numbers(5, 30, 1, kSeconds, 10)}, OPTION_FIELD(VOX_Delay));
  s[55] = Row(Texts({39033, 39034, 39035}), OPTION_FIELD(VoxHeadset));
  // Tab 2, tail-tone elimination.
  s[5] = Row(Texts({kOff, 39008, 39009, 39010, 39011}), OPTION_FIELD(STE_Type));
  s[6] = Row(Texts({kOff, 39012, 39013}), OPTION_FIELD(STE_Freq));
  // Tab 3, FM radio.
  s[8] = Row(Texts({39003, 39004}), OPTION_FIELD(FM_VFO));
  // The channel number counts from 1 and the record from 0, so channel 1 is stored as 0.
  s[9] = Row(Of(Kind::FmChannels), OPTION_FIELD(Work_FMCH), StoreKind::NumberMinus1);
  s[40] = Row(OffOn(), OPTION_FIELD(FmMon));
  // Tab 4, power save.
  s[10] = Row(Texts({kOff, 39014, 39015, 39016, 39017}), OPTION_FIELD(AutoPowerOff));
  s[11] = Row(Texts({kOff, 39029, 39030}), OPTION_FIELD(PowerSave));
  // Tab 5, key functions.
  s[13] = Row(Texts({39025, 39026}), OPTION_FIELD(KeyLock));
  s[14] = Row(shortKeys, OPTION_FIELD(PF1_S), StoreKind::KeyFunction);
  s[15] = Row(shortKeys, OPTION_FIELD(PF2_S), StoreKind::KeyFunction);
  s[16] = Row(shortKeys, OPTION_FIELD(PF3_S), StoreKind::KeyFunction);
  s[17] = Row(pKeys, OPTION_FIELD(P1_S), StoreKind::KeyFunction);
  s[18] = Row(pKeys, OPTION_FIELD(P2_S), StoreKind::KeyFunction);
  s[19] = Row(longKeys, OPTION_FIELD(PF1_L), StoreKind::KeyFunction);
  s[20] = Row(longKeys, OPTION_FIELD(PF2_L), StoreKind::KeyFunction);
  s[21] = Row(longKeys, OPTION_FIELD(PF3_L), StoreKind::KeyFunction);
  s[22] = Row(longKeys, OPTION_FIELD(P1_L), StoreKind::KeyFunction);
  s[23] = Row(longKeys, OPTION_FIELD(P2_L), StoreKind::KeyFunction);
  s[69] = Row({Numbers(1, 5)}, OPTION_FIELD(PfLongTime));
  s[97] = Row(OffOn(), OPTION_FIELD(Knob_Lock));
  s[98] = Row(OffOn(), OPTION_FIELD(Keyboard_Lock));
  s[99] = Row(OffOn(), OPTION_FIELD(SideKey_Lock));
  s[101] = Row(OffOn(), OPTION_FIELD(ForcedLock));
  // Tab 6, other.
  s[24] = Row(TextsThen({kOff}, Numbers(30, 240, 30, kSeconds)), OPTION_FIELD(TOT));
  s[25] = Row(Texts({39018, 39019}), OPTION_FIELD(Language));
  s[26] = Row({}, OPTION_FIELD(Step));
  for (const char* step : {"2.5K", "5K", "6.25K", "10K", "12.5K", "20K", "25K", "30K", "50K"})
    s[26].list.push_back({.kind = Kind::Literal, .literal = step});
  s[27] = Row(TextsThen({kOff}, Numbers(1, 5)), OPTION_FIELD(SQL1));
  s[46] = Row(TextsThen({kOff}, Numbers(1, 5)), OPTION_FIELD(SQL2));
  s[43] = Row(Texts({30089, 30090, 30091, 30092}), OPTION_FIELD(TBST));
  s[75] = Row({Numbers(0, 30)}, OPTION_FIELD(AnaHoldTime));
  s[79] = Row(OffOn(), OPTION_FIELD(CurTalkPathHold));
  // The priority zones show the zone number's text.
  s[80] = Row(Of(Kind::PriorityZones), OPTION_FIELD(PriZoneA), StoreKind::ItemData);
  s[81] = Row(Of(Kind::PriorityZones), OPTION_FIELD(PriZoneB), StoreKind::ItemData);
  // Replaces the show kind that Row derived from ItemData, so it has to come after both
  // assignments; calling Row again would undo it.
  s[80].show = s[81].show = ShowKind::NumberText;
  s[104] = Row(OffOn(), OPTION_FIELD(BookOwnId));
  // Tab 7, digital functions.
  s[30] = Row(holdTimes, OPTION_FIELD(GroupTalkHold), StoreKind::IndexPlus1);
  s[49] = Row(holdTimes, OPTION_FIELD(PersonTalkHold), StoreKind::IndexPlus1);
  // Steps of 20 give 51 positions, and 300 milliseconds is stored as 15. Changing the step would
  // give stored positions a different meaning.
  s[35] = Row({Numbers(0, 1000, 20, kMilliseconds)}, OPTION_FIELD(PreWave));
  s[31] = Row({Numbers(0, 1200, 20, kMilliseconds)}, OPTION_FIELD(Preamble));
  s[60] = Row(OffOn(), OPTION_FIELD(MissCallFilter));
  s[64] = Row(OffOn(), OPTION_FIELD(DigiStunKillEn));
  s[72] = Row(Texts({kOff, 39045, 39046}), OPTION_FIELD(DigiMoni));
  s[84] = Row(Texts({39052, 39053}), OPTION_FIELD(DigiMoniCc));
  s[85] = Row(Texts({39052, 39053}), OPTION_FIELD(DigiMoniId));
  s[86] = Row(OffOn(), OPTION_FIELD(DigiMoniSlot));
  s[66] = Row(OffOn(), OPTION_FIELD(RemoteMoniEn));
  s[83] = Row(OffOn(), OPTION_FIELD(MsgOacsuSet));
  s[102] = Row(Texts({39066, 39067}), OPTION_FIELD(SmsFormat));
  // Tab 8, power-on.
  s[44] = Row(Texts({39027, 39028, 39049}), OPTION_FIELD(StartDspSet));
  s[45] = Row(OffOn(), OPTION_FIELD(Password));
  // This switch and the four settings after it live in the PowerOnChannel record, not in
  // OptionData, as does setting 110 on the display tab.
  s[105] = Row(OffOn(), POWER_ON_FIELD(StartChUse));
  s[106] = Row(Of(Kind::ZoneNames), POWER_ON_FIELD(StartZone1), StoreKind::ZoneByName);
  s[107] = Row(Of(Kind::PowerOnChannels), POWER_ON_FIELD(StartCurChan1));
  s[108] = Row(Of(Kind::ZoneNames), POWER_ON_FIELD(StartZone2), StoreKind::ZoneByName);
  s[109] = Row(Of(Kind::PowerOnChannels), POWER_ON_FIELD(StartCurChan2));
  // The channels are still stored by position, but showing one needs the channel list rather than
  // a bare position. The roles below pair each channel with its zone: 107 with 106, 109 with 108.
  s[107].show = s[109].show = ShowKind::ChannelList;
  // Tab 9, prompt tones.
  s[12] = Row(OffOn(), OPTION_FIELD(Beep));
  s[38] = Row(Texts({30081, 30082}), OPTION_FIELD(MsgRing));
  s[51] = Row(Texts({30081, 30082}), OPTION_FIELD(CallRing));
  s[53] = Row(Texts({kOff, 39038, 39039, 39040}), OPTION_FIELD(TalkTips));
  s[54] = Row(OffOn(), OPTION_FIELD(OverVoice));
  s[58] = Row(OffOn(), OPTION_FIELD(SqOnVoice));
  s[61] = Row(OffOn(), OPTION_FIELD(Boot_Sound));
  s[70] = Row(OffOn(), OPTION_FIELD(VolNoteEn));
  s[95] = Row(TextsThen({39065}, Numbers(1, 15)), OPTION_FIELD(KeyVoiceSet));
  // Tab 10, display: backlight always on, 5 to 30 seconds, 1 to 5 minutes.
  s[36] = Row({Numbers(1, 5)}, OPTION_FIELD(Lightness));
  s[50] = Row(TextsThen({39044}, Numbers(5, 30, 5, kSeconds)), OPTION_FIELD(AutoBKLightTime));
  // The minutes continue the same run of positions: 0 is the leading text, 1 to 6 are 5 to 30
  // seconds and 7 to 11 are 1 to 5 minutes.
  s[50].list.push_back(Numbers(1, 5, 1, kMinutes));
  s[59] = Row({Numbers(5, 60, 5)}, OPTION_FIELD(IdleWait));
  s[76] = Row(OffOn(), OPTION_FIELD(DateDisKind));
  s[87] = Row(Texts({kOff, 39055, 39056, 39058}), OPTION_FIELD(LastCallDis));
  s[91] = Row(Texts({39059, 39060}), OPTION_FIELD(CallModeDisKind));
  s[92] = Row(Texts({39061, 39062}), OPTION_FIELD(CallSignRedDis));
  s[62] = Row(OffOn(), OPTION_FIELD(TalkOverPoint));
  s[94] = Row(OffOn(), OPTION_FIELD(MenuDisWorkContact));
  s[100] = Row(OffOn(), OPTION_FIELD(TxLastCallDis));
  s[110] = Row(OffOn(), POWER_ON_FIELD(LastHeardChanSet));
  // Tab 11, GPS and ranging: time zones -12 to 13.
  s[37] = Row(OffOn(), OPTION_FIELD(Gps));
  s[67] = Row(OffOn(), OPTION_FIELD(GpsReplyEn));
  // The position is stored, so the field never holds a negative number: -12 is 0, zone 0 is 12 and
  // 13 is 25.
  s[52] = Row({Numbers(-12, 13, 1, kTimeZone)}, OPTION_FIELD(TmZone));
  s[52].list.front().unitBefore = true;
  // Unlike the other number runs in this table, this one stores the number itself, 5 to 255, and
  // not its position.
  s[93] = Row({Numbers(5, 255)}, OPTION_FIELD(MeasurePeriod), StoreKind::Number);
  s[96] = Row(Texts({39063, 39064}), OPTION_FIELD(DisUnitSet));
  s[89] = Row(OffOn(), OPTION_FIELD(GpsTextUsed));
  // Tab 12, VFO scan.
  s[28] = Row(Texts({39020, 39021, 39041}), OPTION_FIELD(ScanType));
  // Tab 13, auto repeater.
  s[71] = Row(Texts({kOff, 39050, 39051}), OPTION_FIELD(AutoRepeater));
  s[103] = Row(Texts({kOff, 39050, 39051}), OPTION_FIELD(AutoRepeaterB));
  s[77] = Row(Of(Kind::Offsets), OPTION_FIELD(UhfAutoRep), StoreKind::ItemData);
  s[78] = Row(Of(Kind::Offsets), OPTION_FIELD(VhfAutoRep), StoreKind::ItemData);
  // Tab 14, recording: delays 0.0 to 5.0 seconds.
  s[32] = Row(OffOn(), OPTION_FIELD(Record_En));
  s[90] = Row({Numbers(0, 50, 2, kSeconds, 10)}, OPTION_FIELD(RecordDelay));
  // Tab 15, volume and audio.
  s[63] = Row(volumes, OPTION_FIELD(MaxVol));
  s[88] = Row(volumes, OPTION_FIELD(EarMaxVol));
  s[29] = Row({Numbers(1, 5)}, OPTION_FIELD(MicLevel));
  s[82] = Row(OffOn(), OPTION_FIELD(EnSoundEffect));
  // Hidden.
  s[7] = Row(OffOn(), OPTION_FIELD(FM_En));
  s[34] = Row(Texts({39023, 39024}), OPTION_FIELD(MonType));
  s[39] = Row(Texts({30085, 30086}), OPTION_FIELD(FreqDis));
  s[57] = Row(OffOn(), OPTION_FIELD(Voice_Note));
  s[68] = Row(OffOn(), OPTION_FIELD(ContactOutSetEn));
  s[73] = Row(Texts({kOff, 39042, 39043}), OPTION_FIELD(AprsUpDate));
  s[33] = Unstored(OffOn());
  s[65] = Unstored(OffOn());
  s[74] = Unstored({Numbers(0, 255)});
  s[56] = Unstored({});
  // Runs after the whole table because each assignment above replaces the entire entry, its
  // caption id included.
  for (int n = 0; n < c.Count(); ++n) s[n].captionId = SettingCaptionId(n);

  using Item = PageItem::Kind;
  // Pages refer to settings by number. A setting missing from these columns still exists in the
  // table but belongs to no tab.
  std::array<OptionPage, kOptionTabCount>& p = c.pages;
  p[0].left = Settings({0, 1, 2, 47, 48, 41, 42});
  p[1].left = Settings({3, 4, 55});
  p[2].left = Settings({5, 6});
  p[3].left = Settings({8, 9, 40});
  p[4].left = Settings({10, 11});
  p[5].left = Settings({13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 69});
  p[5].right = Settings({97, 98, 99, 101});
  p[6].left = Settings({24, 25, 26, 27, 46, 43, 75, 79});
  p[6].right = Settings({80, 81, 104});
  p[7].left = Settings({30, 49, 35, 31, 60, 64, 72, 84, 85, 86, 66, 83, 102});
  p[8].left = {S(44), {Item::PowerOnText}, S(45), {Item::Password}, S(105), S(106), S(107), S(108),
               S(109)};
  p[9].left = Settings({12, 38, 51, 53, 54, 58, 61, 70});
  // The number tells items of the same kind apart: tone groups 0 to 2 share this tab, while limit
  // boxes 0 and 4 sit on tabs 12 and 13.
  p[9].left.push_back({Item::ToneGroup, 0});
  p[9].right = {S(95), {Item::ToneGroup, 1}, {Item::ToneGroup, 2}};
  p[10].left = Settings({36, 50, 59, 76, 87, 91, 92, 62, 94, 100, 110});
  p[11].left = Settings({37, 67, 52, 93, 96});
  p[11].right = {S(89), {Item::GpsText}};
  p[12].left = {S(28), {Item::LimitBoxes, 0}};
  p[13].left = {S(71), S(103), S(77), S(78), {Item::LimitBoxes, 4}};
  p[14].left = Settings({32, 90});
  p[15].left = Settings({63, 88, 29, 82});

  // Names the settings that have a special part by their number, so renumbering one means changing
  // it here and in the pages too. In the paired roles the same index belongs together: work mode 1
  // goes with work zone 2, and 47 with 48.
  OptionRoles& r = c.roles;
  r.displayMode = 0;
  r.workMode = {1, 47};
  r.workZone = {2, 48};
  r.powerSave = 11;
  r.backlight = 50;
  r.powerOnUse = 105;
  r.powerOnZone = {106, 108};
  r.powerOnChannel = {107, 109};
  r.keys = {14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
  c.keyFunctionCount = 38;
  // A twip is 1/1440 inch, so at 96 dots per inch (15 twips a pixel) this is 735 by 532 pixels.
  c.designedTwips = QSize(11025, 7980);
  return c;
}

#undef OPTION_FIELD
#undef POWER_ON_FIELD

}  // namespace

// Searches the tabs in ascending order, left column before right, and returns the first match, or
// -1 for an item on no page.
int OptionCatalogue::TabOf(const PageItem& item) const {
  for (int t = 0; t < kOptionTabCount; ++t)
    for (const std::vector<PageItem>* column : {&pages[t].left, &pages[t].right})
      for (const PageItem& placed : *column)
        if (placed == item) return t;
  return -1;
}

// The caption ids lie in two separate runs: setting 79 gives 30199, the last of the first run, and
// setting 80 starts the second at 39100.
int SettingCaptionId(int n) { return n <= 79 ? 30120 + n : 39020 + n; }

// Key functions count from 1 and also use two runs: 1 to 30 give 30050 to 30079, and 31 to 38 give
// 39200 to 39207.
int KeyFunctionTextId(int k) { return k <= 30 ? k + 30049 : k + 39169; }

const OptionCatalogue& OptionCatalogueEditionA() {
  // The function-local static is built once, on the first call, and later calls return the same
  // object, so references to it stay valid until the program ends.
  static const OptionCatalogue catalogue = BuildEditionA();
  return catalogue;
}

std::vector<int> CatalogueTextIds(const OptionCatalogue& catalogue) {
  // The list may hold repeats: the off text is added here and again by each setting that offers
  // it. The key function texts are added once for the whole catalogue, since key function segments
  // add nothing in the loop over the settings.
  std::vector<int> ids{kOff};
  for (int k = 1; k <= catalogue.keyFunctionCount; ++k) ids.push_back(KeyFunctionTextId(k));
  for (const OptionSetting& setting : catalogue.settings) {
    ids.push_back(setting.captionId);
    for (const ListSegment& segment : setting.list) {
      const bool named = segment.kind == Kind::Text || segment.kind == Kind::PriorityZones ||
                         segment.kind == Kind::Offsets;
      // Number runs add only their unit, and only if they have one. Priority zone and offset lists
      // carry no text id of their own but need the off text. Literals and name lists add nothing.
      if (segment.kind == Kind::Numbers && segment.textId != 0) ids.push_back(segment.textId);
      if (named) ids.push_back(segment.kind == Kind::Text ? segment.textId : kOff);
    }
  }
  return ids;
}

// Returns a changeable reference to the single instance, so whatever one caller sets is seen by
// every later one.
SettingsSeams& Seams() {
  static SettingsSeams seams;
  return seams;
}

}  // namespace settings
