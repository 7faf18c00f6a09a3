#pragma once

// The tables the main window is built from: the tree of list kinds and
// settings pages, and the column widths of the list grids. Edition B swaps
// a table through the shell's seams, never the code that builds the window.

#include <QString>
#include <cstdint>
#include <vector>

namespace shell {

// One node of the tree: its key ("NR", "N5", "C173"), its parent's key
// (empty for the root), its text and the language id the text came from (0
// for texts that are not language texts), and whether it starts expanded.
struct TreeNode {
  QString key;
  QString parentKey;
  QString text;
  int textId = 0;
  bool expanded = false;
};

// Edition A's tree, in the order the nodes are added: the root (the model's
// name), the groups "NP" (13000), "ND" (13001) and "NA" (13002), the list
// nodes "N"k (12000 + k) with the eight DMR ID list pages "C17"p under N17,
// then the settings pages "N"j, j from 20 to 39 without 25, each only when
// its text (12000 + j) is not empty.
std::vector<TreeNode> BuildTreeEditionA();
// Edition B's tree: the model information "N20" first under the root, with
// its text even when that is empty, then the groups and list nodes as in
// edition A, then the settings pages from 21 on by edition A's rule.
std::vector<TreeNode> BuildTreeEditionB();

// The width of every column of a list kind's grid, in twips, column 0 (the
// row labels) to the last (the filler, 0: it takes the width that is left).
// A width of 0 elsewhere hides the column. The contact grid's optional
// columns follow model::ListOpts().ExtendedColumnFlags.
std::vector<int> GridColumnWidthsEditionA(int16_t kind);
// Edition B's widths: the contact and DMR ID list grids in edition B's column
// order (code, call sign, name, city, state, country, remarks, call type,
// ring; the DMR ID list shows every column whatever the flags), every other
// grid as edition A.
std::vector<int> GridColumnWidthsEditionB(int16_t kind);

// The twips of the header row and of every data row.
inline constexpr int kGridHeaderRowTwips = 500;

// Procedures of the shell that edition B replaces.
struct ShellSeams {
  std::vector<TreeNode> (*BuildTree)();
  std::vector<int> (*GridColumnWidths)(int16_t kind);
  // The update program of the Tools menu, relative to the program folder:
  // edition A's driver installer by default.
  const char* UpdateProgram;
};
ShellSeams& Seams();
ShellSeams EditionAShellSeams();
// Edition B's tree and grid widths; the update program stays edition A's.
ShellSeams EditionBShellSeams();

// Whether a grid column is on show: a width above 0 and not one of the
// columns the grid always hides (model::IsGridColumnHidden).
bool IsGridColumnShown(int16_t kind, int column);

}  // namespace shell
