#pragma once

// The general settings as one table: for each setting its caption, its page
// and place (or none: hidden), its value list, the record field that holds
// its value, how a choice is stored there and how a stored value is shown.
// The options editor and its dialog read everything from the table in force
// (Seams().optionCatalogue), so that another edition's table of settings
// drives the same code: they never name a setting by its number, only by the
// roles the table gives.

#include <QSize>
#include <array>
#include <cstdint>
#include <vector>

namespace settings {

inline constexpr int kOptionTabCount = 16;

// The record of the dialog's copies a setting keeps its value in.
enum class SettingRecord : uint8_t { None, Option, PowerOn };

// A setting's field: a byte offset into its record and a width of 1
// (unsigned byte) or 2 (signed 16-bit); `bit` >= 0 names one bit of a byte.
struct SettingField {
  SettingRecord record = SettingRecord::None;
  uint16_t offset = 0;
  uint8_t width = 0;
  int8_t bit = -1;
};

// How a choice is stored.
enum class StoreKind : uint8_t {
  Index,         // the position in the list
  IndexPlus1,    // the position + 1
  KeyFunction,   // the position in the master key-function list of the chosen text
  ZoneByName,    // the index of the first zone in use with the chosen name (0 none)
  NumberMinus1,  // the number the chosen entry shows, - 1
  Number,        // the number the chosen entry shows
  ItemData,      // the chosen entry's item value
  Bit,           // the position (0 or 1) into the field's bit, the other bits kept
  NotStored,     // nothing
};

// How a stored value is shown (the entry selected when the dialog opens).
enum class ShowKind : uint8_t {
  Position,         // the entry at the value; the first one when out of range
  PositionMinus1,   // the entry at the value - 1
  ZoneName,         // the entry with the name of the zone at the value
  NumberText,       // the entry whose text is the value in decimal
  NumberPlus1Text,  // the entry whose text is the value + 1 in decimal
  MasterListText,   // the entry with the text at the value in the master key-function list
  ItemData,         // the first entry with the value as its item value
  ChannelList,      // the list refilled with the channels of its power-on zone, then Position
  Bit,              // the entry at the field's bit
  Never,            // nothing is selected
};

// A run of entries of a value list.
struct ListSegment {
  enum class Kind : uint8_t {
    Text,           // one entry: the language text `textId`
    Literal,        // one entry: `literal` as it stands
    Numbers,        // first, first + step, ... last, each a number with a unit text
    ZoneNames,      // the names of the zones in use
    FmChannels,     // the numbers of the FM channels in use
    PriorityZones,  // the off text (item 0), then the zone numbers in use (item = number)
    Offsets,        // the off text (item 0), then the auto-repeater offsets set (item = entry + 1)
    KeyFunctions,   // the master list's entries but the functions `leftOut`
    PowerOnChannels,  // nothing: the rules fill the list from its zone
  };
  Kind kind = Kind::Text;
  int textId = 0;  // Text: the entry; Numbers: the unit text (0 none)
  const char* literal = nullptr;
  // Numbers, in units of 1 / divisor: divisor 10 writes "#0.0".
  int first = 0;
  int last = 0;
  int step = 1;
  int divisor = 1;
  bool unitBefore = false;  // the unit text stands before the number
  std::vector<int> leftOut{};
};

struct OptionSetting {
  int captionId = 0;
  std::vector<ListSegment> list;
  SettingField field;
  StoreKind store = StoreKind::Index;
  ShowKind show = ShowKind::Position;
};

// One item of a page: a setting, or one of the dialog's boxes.
struct PageItem {
  enum class Kind : uint8_t {
    Setting,      // setting `index`
    PowerOnText,  // the 28 cells of the power-on text
    Password,     // the power-on password box
    ToneGroup,    // prompt-tone group `index` (0 to 2) with its play button
    GpsText,      // the GPS template text box
    LimitBoxes,   // the band-limit boxes `index` to `index` + 3
  };
  Kind kind = Kind::Setting;
  int index = 0;
  bool operator==(const PageItem&) const = default;
};

// A tab's page: its left column and its right column, top to bottom.
struct OptionPage {
  std::vector<PageItem> left;
  std::vector<PageItem> right;
};

// The settings the rules between settings work on, by number.
struct OptionRoles {
  int displayMode = -1;
  std::array<int, 2> workMode{-1, -1};
  std::array<int, 2> workZone{-1, -1};
  int powerSave = -1;
  int backlight = -1;
  int powerOnUse = -1;
  std::array<int, 2> powerOnZone{-1, -1};
  std::array<int, 2> powerOnChannel{-1, -1};
  // The programmable keys in record order, short presses first.
  std::array<int, 10> keys{};
};

struct OptionCatalogue {
  std::vector<OptionSetting> settings;
  std::array<OptionPage, kOptionTabCount> pages;
  OptionRoles roles;
  // Key functions 1 to this count follow "off" in the master list.
  int keyFunctionCount = 0;
  // The window's designed size, in twips.
  QSize designedTwips;

  int Count() const { return static_cast<int>(settings.size()); }
  // The tab whose page holds the item, -1 for none (a hidden setting).
  int TabOf(const PageItem& item) const;
  int TabOfSetting(int n) const { return TabOf({PageItem::Kind::Setting, n}); }
};

// The caption id of setting n: 30120 + n up to 79, then 39020 + n.
int SettingCaptionId(int n);
// The text id of key function k (1 or more): k + 30049 up to 30, then k + 39169.
int KeyFunctionTextId(int k);

// Edition A's table: 111 settings.
const OptionCatalogue& OptionCatalogueEditionA();

// Every text id the table names: captions, list texts and key functions.
std::vector<int> CatalogueTextIds(const OptionCatalogue& catalogue);

// Procedures of the settings dialogs that edition B replaces.
struct SettingsSeams {
  // The general settings table in force.
  const OptionCatalogue& (*optionCatalogue)() = &OptionCatalogueEditionA;
};

SettingsSeams& Seams();

}  // namespace settings
