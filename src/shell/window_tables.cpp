/*
 * Supplies the tables behind the main window's tree and list grids, reached through the function
 * pointers that Seams() hands out. Both trees are a root node followed by AddTreeBody, with
 * edition B slipping one node in between; nodes are appended parent first, so a parent's key is
 * already in the vector when its child comes. Edition B's widths answer for just two kinds and
 * pass the rest on to edition A's. IsGridColumnShown asks for the widths through the seams, so it
 * follows whichever edition is installed.
 */
#include "shell/window_tables.h"

#include "model/band.h"
#include "model/edition.h"
#include "model/grid_layout.h"
#include "model/lang_text.h"
#include "model/list_kind.h"
#include "model/list_options.h"

namespace shell {

namespace {

QString Key(int n) { return QStringLiteral("N%1").arg(n); }

// The group a list or settings node sits under.
QString ParentOfList(int kind) {
  switch (kind) {
    case model::kListAddressBook:
      return QStringLiteral("NA");
    case model::kListRadioIds:
    case model::kListContacts:
    case model::kListPresetSms:
    case model::kListGroupLists:
    case model::kListEncryptionKeys:
    case model::kListDmrIds:
      return QStringLiteral("ND");
    default:
      return QStringLiteral("NP");
  }
}

// Pages 20, 21 and 26 to 28 go under NP, 22 to 24 under NA, and whatever is left, such as 29 to
// 39, under ND.
QString ParentOfPage(int j) {
  if (j == 20 || j == 21 || (j >= 26 && j <= 28)) return QStringLiteral("NP");
  if (j >= 22 && j <= 24) return QStringLiteral("NA");
  return QStringLiteral("ND");
}

// The order here is the order of the nodes in the tree. Each number serves as list kind, as node
// key and as offset from text 12000, so 5 gives "N5" with text 12005.
constexpr int kTreeListKinds[] = {0, 1, 2, 3, 4, 5, 12, 13, 15, 16, 17, 18};

// The tree's groups, list nodes and settings pages from `firstPage` on; a
// settings page without text is left out.
void AddTreeBody(std::vector<TreeNode>& nodes, int firstPage) {
  nodes.push_back(
      {QStringLiteral("NP"), QStringLiteral("NR"), model::LangText(13000), 13000, true});
  nodes.push_back({QStringLiteral("ND"), QStringLiteral("NR"), model::LangText(13001), 13001});
  nodes.push_back({QStringLiteral("NA"), QStringLiteral("NR"), model::LangText(13002), 13002});
  for (int k : kTreeListKinds) {
    // The one test decides both that this node starts expanded and that it gets page nodes beneath
    // it.
    const bool dmrIds = k == model::kListDmrIds;
    nodes.push_back({Key(k), ParentOfList(k), model::LangText(12000 + k), 12000 + k, dmrIds});
    if (!dmrIds) continue;
    for (int p = 0; p < model::kDmrIdPageCount; ++p) {
      // Page p runs from p * size + 1 to (p + 1) * size, so neighbouring ranges join without gap
      // or overlap. The text is made of numbers, hence no textId.
      const int first = p * model::kDmrIdPageSize;
      nodes.push_back(
          {QStringLiteral("C17%1").arg(p), Key(k),
           QStringLiteral("%1---%2").arg(first + 1).arg(first + model::kDmrIdPageSize)});
    }
  }
  for (int j = firstPage; j <= 39; ++j) {
    if (j == 25) continue;
    const QString text = model::LangText(12000 + j);
    if (!text.isEmpty()) nodes.push_back({Key(j), ParentOfPage(j), text, 12000 + j});
  }
}

TreeNode RootNode() {
  return {QStringLiteral("NR"), {}, model::ModelNameText(model::Edition().productWord), 0, true};
}

}  // namespace

std::vector<TreeNode> BuildTreeEditionA() {
  std::vector<TreeNode> nodes{RootNode()};
  AddTreeBody(nodes, 20);
  return nodes;
}

std::vector<TreeNode> BuildTreeEditionB() {
  constexpr int kModelInformation = 20;
  std::vector<TreeNode> nodes{RootNode()};
  // Added without the empty-text test that AddTreeBody applies to pages.
  nodes.push_back({Key(kModelInformation), QStringLiteral("NR"),
                   model::LangText(12000 + kModelInformation), 12000 + kModelInformation});
  // Starts one page later, so that N20 is not added a second time under its group.
  AddTreeBody(nodes, kModelInformation + 1);
  return nodes;
}

std::vector<int> GridColumnWidthsEditionA(int16_t kind) {
  const auto& flags = model::ListOpts().ExtendedColumnFlags;
  // A column switched off keeps its slot with width 0, so the columns behind it keep their
  // numbers.
  auto optional = [&flags](int flag, int width) { return flags[flag] != 0 ? width : 0; };
  std::vector<int> widths;
  switch (kind) {
    case model::kListChannels:
      widths = {1200, 1200, 1200, 800, 800, 1000, 1000, 3600, 3600, 1500, 1200};
      break;
    case model::kListRadioIds:
      widths = {1200, 0, 3500};
      break;
    case model::kListZones:
      widths = {0, 0, 3500, 1200, 2000, 2000};
      break;
    case model::kListScanLists:
      widths = {1500, 1000, 1200, 2000, 2000, 1200, 1200, 1500, 1200};
      break;
    case model::kListAddressBook:
      // The number column holds the longest number of 14 digits whole.
      widths = {2000, 1500};
      break;
    case model::kListContacts:
      // Once the label column is in front, flag 0 governs column 4 and flags 1 to 4 govern columns
      // 6 to 9.
      widths = {1200,
                1800,
                3600,
                optional(0, 3500),
                1200,
                optional(1, 2000),
                optional(2, 3500),
                optional(3, 3500),
                optional(4, 3500)};
      break;
    case model::kListSpare1:
    case model::kListSpare2:
    case model::kListSpare3:
      widths = {1200, 2000, 1500};
      break;
    case model::kListSms1:
    case model::kListSms2:
      widths = {1200, 1000, 1000, 5500};
      break;
    case model::kListSms3:
      widths = {1200, 0, 1000, 5500};
      break;
    case model::kListPresetSms:
      widths = {0, 0, 0, 10500};
      break;
    case model::kListFmChannels:
      widths = {2200, 1000};
      break;
    case model::kListRecordings:
      widths = {1200, 1500, 2500, 1500, 1500, 1000, 1500, 1500};
      break;
    case model::kListGroupLists:
      widths = {7680, 1200, 16500};
      break;
    case model::kListEncryptionKeys:
      widths = {1200, 5000};
      break;
    case model::kListDmrIds:
      widths = {1200, 1800, 3600, 3500, 1200, 2000, 3500, 3500, 3500};
      break;
    case model::kListAutoRepeaterOffsets:
      widths = {2200};
      break;
    default:
      // A kind without a table gets no columns at all, not even label and filler.
      return {};
  }
  // The label column in front, the filler behind.
  widths.insert(widths.begin(), 800);
  widths.push_back(0);
  return widths;
}

std::vector<int> GridColumnWidthsEditionB(int16_t kind) {
  if (kind != model::kListContacts && kind != model::kListDmrIds)
    return GridColumnWidthsEditionA(kind);
  const bool dmrIds = kind == model::kListDmrIds;
  const auto& flags = model::ListOpts().ExtendedColumnFlags;
  // The flags keep their meaning while the columns move: flag 1 governs column 2 here but column 6
  // in edition A, and flag 0 column 4 in both.
  auto optional = [&](int flag, int width) { return dmrIds || flags[flag] != 0 ? width : 0; };
  // The label column, the nine data columns, the filler.
  return {800,
          1200,
          optional(1, 2000),
          3600,
          optional(0, 3500),
          optional(2, 3500),
          optional(3, 3500),
          optional(4, 3500),
          1200,
          1800,
          0};
}

ShellSeams EditionAShellSeams() {
  return {&BuildTreeEditionA, &GridColumnWidthsEditionA, "Update/Zelvopro_Update_dpinst.exe"};
}

ShellSeams EditionBShellSeams() {
  // Starting from a copy means that a seam not replaced below stays edition A's.
  ShellSeams seams = EditionAShellSeams();
  seams.BuildTree = &BuildTreeEditionB;
  seams.GridColumnWidths = &GridColumnWidthsEditionB;
  return seams;
}

// One shared set, filled with edition A's procedures on first use. An assignment through the
// reference affects later calls only; tables already built stay as they are.
ShellSeams& Seams() {
  static ShellSeams seams = EditionAShellSeams();
  return seams;
}

bool IsGridColumnShown(int16_t kind, int column) {
  const std::vector<int> widths = Seams().GridColumnWidths(kind);
  // The filler's width is 0 like a hidden column's, so it is recognised by its position instead.
  const bool last = column == static_cast<int>(widths.size()) - 1;
  // Guards the widths[column] access below, and answers false for any column when the table is
  // empty.
  if (column < 0 || column >= static_cast<int>(widths.size())) return false;
  if (model::IsGridColumnHidden(kind, column, true)) return false;
  return last || widths[column] > 0;
}

}  // namespace shell
