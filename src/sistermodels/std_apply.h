#pragma once

// Applying a standard tree to this model's data: the entry point, the
// dispatch of the top-level nodes, the settings groups and the list groups.
// Nodes are applied in tree order and a later write to a field replaces an
// earlier one. Unknown keys are passed over at every level; a record index
// outside its range skips that record. A value that cannot be read in its
// form, an index that must be in range and is not, or a member beyond its
// list's capacity stops the application at that node with an error.

#include <QString>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/data_set.h"
#include "model/record_parts.h"
#include "sistermodels/std_tree.h"
#include "sistermodels/std_vocabulary.h"

namespace sistermodels {

enum class StdError : uint8_t {
  None,
  BadValue,        // the value cannot be read in its form (a record index included)
  BadIndex,        // a prompt-tone index or an auto-repeater key outside its range
  TooManyMembers,  // a member beyond the capacity of its member list
  TreeIncomplete,  // the tree could not hold every node (out of memory)
};

struct StdApplyResult {
  StdError error = StdError::None;
  int32_t node = -1;  // the node at which the application stopped
  // The keys from the top-level node down to that node, joined by "/"; a
  // record or count node above it shows its value in brackets:
  // "Zones/Zone[3]/CHs[251]/CH_Index".
  QString keyPath;
  QString value;  // the value of that node

  bool ok() const { return error == StdError::None; }
};

// What an application does with a number that its field's form cannot hold.
enum class StdValues : uint8_t {
  Refuse,  // it stops the application (BadValue)
  // The node is passed over, so the field keeps what the set held, and the
  // open's corrections note it (datafile::Corrections): a tree made from data
  // of another edition, whose fields are wider than this edition's forms.
  Fit,
};

// One application of a tree to a data set: what the setters write into and
// where the first error stopped it.
class StdApplier {
 public:
  StdApplier(const StdTree& tree, model::DataSet& set, StdValues values = StdValues::Refuse)
      : tree(tree), set(set), values_(values) {}

  const StdTree& tree;
  model::DataSet& set;

  // Records the error at the node. Returns false, for `return a.Fail(...)`.
  bool Fail(int32_t node, StdError error);
  // The node's value could not be taken in its form: true when it is a number
  // that this application fits (the node passed over and noted), else the
  // BadValue error at the node (false).
  bool FitOrFail(int32_t node);
  StdApplyResult Result() const;

  // The node's value as Int32 (a record index).
  bool ReadIndex(int32_t node, int32_t& n);
  // The node's key read as Int32, which must lie in 0 to last.
  bool ReadKeyIndex(int32_t node, int32_t last, int32_t& n);
  // Stores the node's value in the member; false (with the error) when it
  // cannot be read in the form.
  bool Store(int32_t node, void* at, StdForm form, StdStore store, uint16_t width = 0);

  // The field setter of a record kind: the entry of the node's key stores its
  // value, a block applies its children, a count node its members. A key the
  // record does not know is passed over.
  bool SetFields(void* record, const StdVocabulary& fields, int32_t node);

  // Calls f(child) for each child in order while f returns true.
  template <typename F>
  bool EachChild(int32_t node, F&& f) {
    for (int32_t c = tree.Node(node).FirstChild; c >= 0; c = tree.Node(c).Next)
      if (!f(c)) return false;
    return true;
  }
  // For a record node of the range: n := its value as Int32; outside the range
  // the node is passed over; otherwise f(n, child) for each child.
  template <typename F>
  bool EachRecordChild(int32_t node, int32_t first, int32_t last, F&& f) {
    int32_t n = 0;
    if (!ReadIndex(node, n)) return false;
    if (n < first || n > last) return true;
    return EachChild(node, [&](int32_t c) { return f(n, c); });
  }

 private:
  bool SetMembers(void* record, const StdField& count, int32_t node);

  StdValues values_;
  StdError error_ = StdError::None;
  int32_t errorNode_ = -1;
};

// The list or record a top-level key of the tree carries, as the open's
// correction message names it (the options for a key of no list).
model::RecordPart PartOfTopKey(std::string_view key);

// Applies the process tree to the file-image set when the target is this
// edition's product word, exactly; any other text changes nothing.
StdApplyResult DataFromStandard(const QString& targetModel, StdValues values = StdValues::Refuse);
// Applies a tree to a data set: every top-level node from node 0 along Next.
StdApplyResult ApplyStandardTree(const StdTree& tree, model::DataSet& set,
                                 StdValues values = StdValues::Refuse);

// What a top-level key does with its node; nullptr does nothing.
using StdNodeAction = bool (*)(StdApplier&, int32_t node);
struct StdDispatchEntry {
  const char* key;
  StdNodeAction action;
};
// The dispatch table in force. Edition A's by default; another edition
// replaces entries with SetStdDispatchAction.
const std::vector<StdDispatchEntry>& StdDispatchTable();
std::vector<StdDispatchEntry> EditionAStdDispatchTable();
// Replaces the action of a key of the table; false when the table has no such key.
bool SetStdDispatchAction(std::string_view key, StdNodeAction action);
void RestoreStdDispatchTable();
// Applies one top-level node: the first entry of the table with its key.
bool DispatchStandardNode(StdApplier& a, int32_t node);

// Settings setters: each takes one child of its group or record node.
bool SetStd5Tone(StdApplier& a, int32_t node);
bool SetStd5ToneDecode(StdApplier& a, model::Tone5InfoCode& code, int32_t node);
bool SetStd5ToneCode(StdApplier& a, model::Tone5Entry& entry, int32_t node);
bool SetStdDTMF(StdApplier& a, int32_t node);
bool SetStdDTMFCode(StdApplier& a, model::DTMFCodeEntry& code, int32_t node);
bool SetStd2Tone(StdApplier& a, int32_t node);
bool SetStd2ToneCode(StdApplier& a, model::Tone2Entry& entry, int32_t node);
bool SetStdOption(StdApplier& a, int32_t node);
bool SetStdAlert(StdApplier& a, int32_t node);
bool SetStdOneKey(StdApplier& a, int32_t node);
bool SetStdQCall(StdApplier& a, model::QuickCallEntry& entry, int32_t node);
bool SetStdSContent(StdApplier& a, model::StatusMessageEntry& entry, int32_t node);
bool SetStdOneKeysEntry(StdApplier& a, model::OneKeyEntry& entry, int32_t node);
bool SetStdAPRS(StdApplier& a, int32_t node);
bool SetStdToneTip(StdApplier& a, model::ToneTipEntry& entry, int32_t node);

// "Band": the band code of the band text, 0 for any other text.
bool ApplyStdBand(StdApplier& a, int32_t node);
// "Opt_ToneTip": the prompt tones. Each child's value is read first, whatever
// its key; "S", "E" and "O" need an index of 0 to 4.
bool ApplyStdToneTips(StdApplier& a, int32_t node);
// "GpsExampleText": the node's value as Text(32).
bool ApplyStdGpsText(StdApplier& a, int32_t node);
// Indexed value nodes: for each child, its key (0 to count - 1) names the
// element that takes its value as a Double. "AutoRepFreq" and "AutoRepFreqs".
bool ApplyStdIndexedValues(StdApplier& a, int32_t node, double* values, int32_t count);

// A record's field setter in a list group.
using StdRecordSetter = bool (*)(StdApplier&, void* record, int32_t node);
// A list group: Valid := 0 over the whole list where the group resets it, then
// each record node of the group's record key whose index lies in the list
// gets its fields through the setter (the vocabulary's when none is given).
bool ApplyStdListGroup(StdApplier& a, int32_t node, const StdListGroup& list,
                       StdRecordSetter setter = nullptr);

}  // namespace sistermodels
