#pragma once

// The rules of the two list settings dialogs, without any widget: the
// name-uniqueness mode and the optional contact columns. Their files are
// read and written by files/list_settings.h; a file not saved is shown here.
// The widgets are in lists/ui.

#include <QString>
#include <array>

namespace lists {

// The mode dialog: its check box shows SameName; OK stores the box's value and
// writes it to "mysetup.ini" at once. Closing without OK changes nothing.
class ToolModeRules {
 public:
  static bool Checked();
  // False when "mysetup.ini" could not be written (shown); SameName is set either way.
  static bool CommandOK(bool checked);
};

// The optional-columns dialog: five check boxes for bytes 0 to 4 (City, Call
// sign, State, Country, Remarks). OK stores them, keeps byte 5 and saves
// "Init.EXT"; Cancel changes nothing.
class ExtendedColumnsRules {
 public:
  static constexpr int kColumns = 5;
  using CaptionIds = std::array<int, kColumns>;
  // Each box is captioned with the header of the column its flag shows in the
  // digital contact grid. The grids of the two editions order their columns
  // differently, so the same header ids name other columns: each edition sets
  // its own table (edition A's is in force until then).
  static constexpr CaptionIds kEditionACaptionIds = {10504, 10506, 10507, 10508, 10509};
  static const CaptionIds& CaptionIdsInForce();
  static void SetCaptionIds(const CaptionIds& ids);
  // The caption of box i in the current language.
  static QString Caption(int i);

  ExtendedColumnsRules();
  bool Checked(int i) const { return checked_[static_cast<size_t>(i)]; }
  void SetChecked(int i, bool on) { checked_[static_cast<size_t>(i)] = on; }
  // False when "Init.EXT" could not be written (shown); the flags are set either way.
  bool CommandOK();

 private:
  std::array<bool, kColumns> checked_{};
};

}  // namespace lists
