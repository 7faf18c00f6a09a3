#pragma once

// The rules of the general settings dialog, without a widget. The editor
// works on copies of the option, power-on, prompt-tone and auto-repeater
// limit records; a choice is stored into its copy at once, and the rules
// between settings (work mode, power save and backlight, the power-on
// channel and zones) run right after it. Every setting it shows, stores and
// ties to another comes from the settings table it was made with.
//
// Select is the one way a setting's selection changes, whoever makes it (the
// user, a rule, the opening): it runs the setting's click handler, which
// stores the choice and applies the rules. While the loading flag is set the
// handler still stores, but skips the power-save and backlight rules and the
// refill of the power-on channel lists.
//
// Opening runs in this order: the loading flag set, the captions, the lists,
// the records shown (ShowOptionData), the flag cleared. The text boxes hold
// what the records give; each is corrected when it loses the focus, and OK
// corrects them all again and writes the copies back into the working set.
// Cancel writes nothing: the editor never touches the working set before OK.

#include <QString>
#include <array>
#include <vector>

#include "editors/record_editor.h"
#include "model/combo_list.h"
#include "model/settings_records.h"
#include "settings/option_catalogue.h"

namespace settings {

// The dialog's text boxes, by index.
inline constexpr int kPowerOnCellBox = 0;  // 28 one-character cells: line 1, then line 2
inline constexpr int kPowerOnCellCount = 28;
inline constexpr int kPasswordBox = 28;
inline constexpr int kAprsFrequencyBox = 29;  // hidden; shown only, never written back
inline constexpr int kLimitBox = 30;          // 8 band-limit boxes
inline constexpr int kToneFrequencyBox = 38;  // 15: row k of group g is 5g + k
inline constexpr int kToneDurationBox = 53;   // 15, the same rows
inline constexpr int kGpsTextBox = 68;
inline constexpr int kOptionBoxCount = 69;
// The tab the dialog opens on.
inline constexpr int kOpeningTab = 10;

// What a key typed into a power-on cell does.
enum class CellKey {
  Drop,         // nothing
  Pass,         // a control key (Backspace, ...) acts on the cell as usual
  Entered,      // the cell took the key's character; the focus moves on
  MoveOn,       // the focus moves on, the cell keeping its character
  NextControl,  // Enter: the focus goes to the next control
};

// The captions of the dialog.
struct OptionTexts {
  QString form;
  QString powerOnText;
  QString password;
  QString aprsFrequency;
  std::array<QString, 8> limits;  // the band-limit boxes
  std::array<QString, kOptionTabCount> tabs;
  std::vector<QString> settings;  // by setting number
  std::array<QString, 3> toneGroups;
  QString toneFrequency;
  QString toneDuration;
  std::array<QString, 5> toneRows;
};

class OptionsEditor {
 public:
  explicit OptionsEditor(const OptionCatalogue& catalogue = Seams().optionCatalogue());
  OptionsEditor(const OptionsEditor&) = delete;
  OptionsEditor& operator=(const OptionsEditor&) = delete;

  const OptionCatalogue& Catalogue() const { return catalogue_; }

  // The working copies.
  const model::OptionData& OptionCopy() const { return option_; }
  const model::PowerOnChannel& PowerOnCopy() const { return powerOn_; }
  const model::ToneTipData& ToneCopy() const { return tone_; }
  const std::array<double, 4>& LimitCopy() const { return limits_; }
  // The copies made from the working set.
  void MakeCopies();

  // The dialog's loading flag: set from the start of its opening to the end
  // of showing the records.
  bool Loading() const { return loading_; }
  void SetLoading(bool loading) { loading_ = loading; }

  // The captions, from the language file.
  void ShowOptionTexts();
  const OptionTexts& Texts() const { return texts_; }

  // Every value list and the master key-function list, built afresh; no
  // entry selected. The power-on channel lists stay empty (the rules fill them).
  void FillOptionLists();

  // Setting n's list with its selection, enabled and visible states.
  const editors::ComboBox& Setting(int n) const { return settings_.at(static_cast<size_t>(n)); }
  const model::ComboBoxState& MasterList() const { return master_; }

  // Selects entry `position` of setting n and runs its click handler. A
  // position outside the list selects nothing and runs nothing (false).
  bool Select(int n, int position);

  // Display mode 0 puts both work modes on their first entry and disables
  // them; any other mode enables them.
  void SetWorkModeEnable(int mode);
  // The power-on zones and channels are enabled while the power-on channel is in use.
  void SetPowerOnChannelEnable();

  // Opens the editor: the flag set, captions, lists, ShowOptionData, the flag cleared.
  void Open();
  // Makes the copies and shows them: every setting (the display mode, the
  // work modes and zones first, each power-on channel after its zone), then
  // the boxes.
  void ShowOptionData();

  // Enables the settings and boxes of tab t and disables those of the other
  // tabs (hidden ones stay as they are), then applies the work-mode rule on
  // the display mode's tab, or the power-on rule on the power-on use's tab.
  void EnableOptionTab(int tab);
  int CurrentTab() const { return currentTab_; }

  // The text boxes.
  const editors::TextBox& Box(int box) const { return boxes_.at(static_cast<size_t>(box)); }
  // A prompt-tone group with its boxes and play button is enabled with its tab.
  bool ToneGroupEnabled(int group) const { return toneGroups_.at(static_cast<size_t>(group)); }
  // A box's new text, however it came in: kept to the box's characters and length.
  void TextChanged(int box, const QString& text);
  // The box loses the focus: band limits and tones are corrected in place.
  void LostFocus(int box);
  // A key typed into power-on cell `cell`.
  CellKey PowerOnKey(int cell, char16_t code);
  // The setting the focus moves to from the last power-on cell: the one that
  // follows the power-on text on its page (-1 none).
  int SettingAfterPowerOnText() const;

  // A band-limit text checked against the band's receive range (band 0 UHF,
  // 1 VHF) in 32-bit floats and rounded to 50 Hz; not a number gives the
  // default unrounded. "#0.00000".
  QString CheckUFreData2(const QString& value, int band, float def) const;
  // A VFO-scan band's start above its end, or an auto-repeater pair's lower
  // limit above its upper one, swap, and their boxes show the new values.
  void VfoScan_ExFreq(int band);
  void AutoRep_ExFreq(int pair);
  // Checks all 30 tone boxes and stores the three groups into the tone copy.
  void ReadToneGroups();
  // Writes the boxes into the copies and the copies into the working set.
  void Ok();

 private:
  editors::ComboBox& At(int n) { return settings_.at(static_cast<size_t>(n)); }
  const OptionSetting& Row(int n) const { return catalogue_.settings.at(static_cast<size_t>(n)); }
  void Combo1Click(int n);
  void ShowSetting(int n);
  void ShowBoxes();
  void CheckLimitBox(int i);
  void CheckToneFrequency(int row);
  void CheckToneDuration(int row);
  float& VfoScanFreq(int i);
  QString& Text(int box) { return boxes_.at(static_cast<size_t>(box)).text; }
  void ApplyRules(int n, int position);
  void RefillPowerOnChannels(int i);
  void FillList(const OptionSetting& setting, model::ComboBoxState& box) const;
  int32_t ReadField(const SettingField& field) const;
  void WriteField(const SettingField& field, int32_t value);
  uint8_t* FieldBytes(const SettingField& field);
  const uint8_t* FieldBytes(const SettingField& field) const;

  const OptionCatalogue& catalogue_;
  model::OptionData option_{};
  model::PowerOnChannel powerOn_{};
  model::ToneTipData tone_{};
  std::array<double, 4> limits_{};
  bool loading_ = false;
  OptionTexts texts_;
  std::vector<editors::ComboBox> settings_;
  model::ComboBoxState master_;
  std::vector<editors::TextBox> boxes_;
  std::array<bool, 3> toneGroups_{true, true, true};
  int currentTab_ = kOpeningTab;
};

}  // namespace settings
