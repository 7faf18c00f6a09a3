#pragma once

// The two list settings and their files: the name-uniqueness mode "SameName"
// (key "SameName" of section "language" of the user's "mysetup.ini") and the
// optional contact columns (the 100 bytes of "Init.EXT" in the user folder).
// The values live in model::ListOpts(); the rules of their two dialogs are
// here, the widgets in lists/ui.

#include <QString>
#include <array>

namespace lists {

class SafeFileWriter;

QString ExtendedFlagsPath();
// Reads "Init.EXT" into ExtendedColumnFlags; a missing, short or unreadable
// file hides every optional column (all 100 bytes 0), without a message.
void LoadExtendedFlags();
// Writes the 100 bytes of ExtendedColumnFlags to "Init.EXT". A failure is
// shown; the flags in memory keep their values. True when written.
bool SaveExtendedFlags();
bool SaveExtendedFlags(SafeFileWriter& writer);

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
