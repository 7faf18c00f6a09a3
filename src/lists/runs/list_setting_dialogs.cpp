/*
 * Moves two settings between their check boxes and the shared list options. The mode is read and
 * written directly, while the column flags are copied into the object when it is built and go back
 * in its CommandOK. Both OK paths change the options in memory first and save afterwards, so a
 * failed save is reported but not undone.
 */
#include "lists/runs/list_setting_dialogs.h"

#include "lists/files/list_settings.h"
#include "lists/import/import_message.h"
#include "model/list_options.h"

namespace lists {

bool ToolModeRules::Checked() { return model::SameNameMode(); }

bool ToolModeRules::CommandOK(bool checked) {
  model::ListOpts().SameName = checked ? 1 : 0;
  if (SaveSameName(checked)) return true;
  ShowSettingNotSaved(SameNamePath());
  return false;
}

namespace {

// Holds the one table that SetCaptionIds replaces and Caption reads; being a local static, it
// starts with edition A's ids on first use.
ExtendedColumnsRules::CaptionIds& CaptionTable() {
  static ExtendedColumnsRules::CaptionIds ids = ExtendedColumnsRules::kEditionACaptionIds;
  return ids;
}

}  // namespace

const ExtendedColumnsRules::CaptionIds& ExtendedColumnsRules::CaptionIdsInForce() {
  return CaptionTable();
}

void ExtendedColumnsRules::SetCaptionIds(const CaptionIds& ids) { CaptionTable() = ids; }

// i must be 0 to 4, since the index is not checked.
QString ExtendedColumnsRules::Caption(int i) {
  return OptionalColumnCaption(CaptionTable()[static_cast<size_t>(i)]);
}

ExtendedColumnsRules::ExtendedColumnsRules() {
  const auto& flags = model::ListOpts().ExtendedColumnFlags;
  for (int i = 0; i < kColumns; ++i)
    checked_[static_cast<size_t>(i)] = flags[static_cast<size_t>(i)] != 0;
}

bool ExtendedColumnsRules::CommandOK() {
  auto& flags = model::ListOpts().ExtendedColumnFlags;
  // Bytes 0 to 4 follow the boxes; byte 5 and the rest stay as loaded.
  for (int i = 0; i < kColumns; ++i)
    flags[static_cast<size_t>(i)] = checked_[static_cast<size_t>(i)] ? 1 : 0;
  if (SaveExtendedFlags()) return true;
  ShowSettingNotSaved(ExtendedFlagsPath());
  return false;
}

}  // namespace lists
