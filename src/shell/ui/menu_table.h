#pragma once

// The menus and the toolbar of the main window as tables, in the order they
// show. The window turns them into widgets; later commands add rows here, and
// edition B swaps rows, never the code that builds them.

#include <QStyle>
#include <vector>

namespace shell::ui {

class frmMain;

// What sets a menu row apart.
enum MenuFlag : unsigned {
  // A menu of the bar that the bar never shows (the grids' context menu, the
  // Edit menu); the grid handles the list-edit keys itself, so their
  // shortcuts are only shown.
  kOffBar = 1,
  // The item starts a radio session or uses the memory image the sessions
  // use: disabled while a session runs, and refused if reached anyway.
  kTalksToRadio = 2,
  // The item carries a check mark, set when the window loads.
  kCheckable = 4,
};

// One row: a menu of the bar (no parent), an item of a menu, or a separator
// (no name). A menu's caption is its language id, moved into the item's
// "textId" when the window is translated.
struct MenuRow {
  const char* name;    // object name ("mnuFileNew"); nullptr for a separator
  const char* parent;  // the menu's name; nullptr for a menu of the bar
  int captionId;
  const char* shortcut;          // shown in the menu ("Ctrl+N"), or nullptr
  void (*run)(frmMain& window);  // nullptr for menus and separators
  bool (*available)();           // nullptr: always; false disables the item
  bool (*visible)();             // nullptr: always; decided when the window loads
  unsigned flags = 0;            // MenuFlag values
};
const std::vector<MenuRow>& MenuTable();

// One toolbar button, or a separator (no key).
struct ToolbarRow {
  const char* key;      // "TNewFile"; nullptr for a separator
  const char* toolTip;  // a language id as text ("1001") or a fixed text ("Up")
  QStyle::StandardPixmap icon;
  void (*run)(frmMain& window);
  // Shown only while a grid whose rows move is shown (the separator before
  // the row-move buttons and the two buttons).
  bool rowMove = false;
  // Starts a radio session: disabled while a session runs.
  bool talksToRadio = false;
};
const std::vector<ToolbarRow>& ToolbarTable();

}  // namespace shell::ui
