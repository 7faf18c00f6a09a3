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

#include <QString>
#include <array>
#include <vector>

#include "editors/record_editor.h"
#include "model/combo_list.h"
#include "model/settings_records.h"
#include "settings/option_catalogue.h"

namespace settings {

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

 private:
  editors::ComboBox& At(int n) { return settings_.at(static_cast<size_t>(n)); }
  const OptionSetting& Row(int n) const { return catalogue_.settings.at(static_cast<size_t>(n)); }
  void Combo1Click(int n);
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
};

}  // namespace settings
