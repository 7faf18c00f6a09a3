/*
 * Builds edition B's table of general settings by copying edition A's catalogue and changing the
 * copy. The small builders at the top make value lists, storage fields and page items;
 * BuildEditionB() renumbers the settings, fills the new numbers, adjusts lists and fields, then
 * lays out pages and roles. A setting's number is its index in the vector, so everything after the
 * renumbering uses the new numbers. OptionCatalogueEditionB() hands out the one finished table.
 */
#include "editionb/option_catalogue_b.h"

#include <cstddef>
#include <initializer_list>
#include <utility>

#include "model/settings_records.h"

namespace editionb {

namespace {

using settings::ListSegment;
using settings::OptionCatalogue;
using settings::OptionSetting;
using settings::PageItem;
using settings::SettingField;
using settings::SettingRecord;
using settings::ShowKind;
using settings::StoreKind;
using Kind = ListSegment::Kind;
using Segments = std::vector<ListSegment>;

// Lists name off first, so position 0 is off and position 1 is on.
constexpr int kOff = 39006;
constexpr int kOn = 39007;

Segments Texts(std::initializer_list<int> ids) {
  Segments list;
  for (int id : ids) list.push_back({.kind = Kind::Text, .textId = id});
  return list;
}

// Texts followed by the plain numbers first to last.
Segments TextsThen(std::initializer_list<int> ids, int first, int last) {
  // The numbers form a single segment after the texts: TextsThen({39067}, 1, 15) offers 16
  // choices, the text at position 0 and number n at position n.
  Segments list = Texts(ids);
  list.push_back({.kind = Kind::Numbers, .first = first, .last = last});
  return list;
}

OptionSetting Plain(Segments list, SettingField field) {
  // The caption ID stays 0 here and in Lock(); BuildEditionB() sets it from the setting's number.
  return {0, std::move(list), field, StoreKind::Index, ShowKind::Position};
}

SettingField OptionByte(size_t offset) {
  return {SettingRecord::Option, static_cast<uint16_t>(offset), 1};
}

SettingField PowerOnByte(size_t offset) {
  return {SettingRecord::PowerOn, static_cast<uint16_t>(offset), 1};
}

// A key lock: one bit of LockBits, the other bits kept.
OptionSetting Lock(int bit) {
  SettingField field = OptionByte(offsetof(model::OptionData, LockBits));
  field.bit = static_cast<int8_t>(bit);
  return {0, Texts({kOff, kOn}), field, StoreKind::Bit, ShowKind::Bit};
}

std::vector<PageItem> Settings(std::initializer_list<int> numbers) {
  std::vector<PageItem> items;
  for (int n : numbers) items.push_back({PageItem::Kind::Setting, n});
  return items;
}

OptionCatalogue BuildEditionB() {
  const OptionCatalogue& a = settings::OptionCatalogueEditionA();
  OptionCatalogue c = a;
  std::vector<OptionSetting>& s = c.settings;
  s.resize(115);
  // Edition A's settings from 93 on, under their new numbers.
  const std::pair<int, int> moved[] = {{93, 94},   {94, 96},   {95, 97},   {96, 105},  {97, 98},
                                       {98, 99},   {99, 100},  {100, 102}, {101, 103}, {102, 104},
                                       {103, 106}, {104, 107}, {105, 108}, {106, 109}, {107, 110},
                                       {108, 111}, {109, 112}, {110, 113}};
  // Reads from the untouched original, not from the copy: 93 goes to 94 while 94 goes to 96, so
  // moving within one vector would overwrite entries still to be read. Numbers 93, 95, 101 and 114
  // receive nothing here and are filled below.
  for (auto [from, to] : moved) s[to] = a.settings[from];

  // The hold times end with their own last entry.
  for (int n : {30, 49}) s[n].list.back().textId = 39063;
  // The simplex repeater.
  s[93] = Plain(Texts({kOff, kOn}), OptionByte(offsetof(model::OptionData, SimpRepter)));
  s[95] = Plain(Texts({kOff, kOn}), OptionByte(offsetof(model::OptionData, SimpRepterVoiceEn)));
  s[101] =
      Plain(Texts({39064, 39065, 39066}), OptionByte(offsetof(model::OptionData, SimpRepterSlot)));
  // Replaces the list alone; the field and the storage kind stay those of edition A's setting 95.
  s[97].list = TextsThen({39067}, 1, 15);
  s[104].list = Texts({39068, 39069});
  s[105].list = Texts({39070, 39071});
  // The four key locks share one byte.
  s[98] = Lock(0);
  s[99] = Lock(1);
  // Bit 2 has no setting here, so the lock numbers do not run on with the bits.
  s[100] = Lock(3);
  s[103] = Lock(4);
  // The address-book own-ID flag and the receive backlight delay live in the
  // power-on record.
  s[107].field = PowerOnByte(offsetof(model::PowerOnChannel, BookOwnId));
  s[114] = Plain(TextsThen({39044}, 1, 30),
                 PowerOnByte(offsetof(model::PowerOnChannel, RxBKLightDelay)));
  // Must follow the moves and the new entries: a moved setting still carries the caption of its
  // old number.
  for (int n = 0; n < c.Count(); ++n) s[n].captionId = settings::SettingCaptionId(n);
  // Captions and boxes kept out of sight: the own ID and the own name.
  c.hiddenBoxes = {{30118, 8}, {30119, 16}};

  // Setting 62 leaves the pages; 68 joins tab 6.
  using Item = PageItem::Kind;
  // A page side not assigned below keeps edition A's items with their numbers as they were.
  auto& p = c.pages;
  p[5].right = Settings({98, 99, 100, 103});
  p[6].left = Settings({24, 26, 25, 27, 46, 43, 68, 75, 79, 102});
  p[6].right = Settings({107, 80, 81});
  p[7].left = Settings({30, 49, 35, 31, 60, 64, 72, 84, 85, 86, 66, 83, 104});
  p[8].left = Settings({44});
  p[8].left.push_back({Item::PowerOnText});
  p[8].left.push_back({Item::Setting, 45});
  p[8].left.push_back({Item::Password});
  for (const PageItem& item : Settings({108, 109, 110, 111, 112})) p[8].left.push_back(item);
  p[9].left = Settings({38, 51, 54, 53, 12, 58, 61, 70});
  p[9].left.push_back({Item::ToneGroup, 0});
  p[9].right = {{Item::Setting, 97}, {Item::ToneGroup, 1}, {Item::ToneGroup, 2}};
  p[10].left = Settings({36, 50, 59, 76, 87, 91, 92, 96, 113, 114});
  p[11].left = Settings({37, 67, 52, 94, 105});
  p[13].left = Settings({71, 106, 77, 78, 93, 95, 101});
  p[13].left.push_back({Item::LimitBoxes, 4});

  // These are new numbers too: 108 to 112 were edition A's 105 to 109, and they must match the
  // items on page 8.
  settings::OptionRoles& r = c.roles;
  r.powerOnUse = 108;
  r.powerOnZone = {109, 111};
  r.powerOnChannel = {110, 112};
  c.keyFunctionCount = 39;
  c.designedTwips = QSize(11070, 8055);
  return c;
}

}  // namespace

const settings::OptionCatalogue& OptionCatalogueEditionB() {
  // Built on the first call and kept for the life of the program, so references to it stay valid.
  static const settings::OptionCatalogue catalogue = BuildEditionB();
  return catalogue;
}

}  // namespace editionb
