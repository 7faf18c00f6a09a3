#pragma once

// The standard key/value tree: the model-neutral form in which another
// model's data reaches this one. An ordered tree of nodes, each with a key
// and a value, only ever added to and emptied as a whole.
//
// Memory: a node is 32 bytes and refers to its key by a small id (keys are
// interned once for the process) and to its value by its place in one value
// store of large blocks. Nodes live in blocks of 1,048,576; growing adds a
// block, so no node ever moves and every index and link stays valid. Keys and
// values are byte strings in the program's code page, owned by the tree.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace sistermodels {

// Interned keys: one id per distinct key text, fixed for the whole run.
uint32_t StdKeyId(std::string_view key);
std::string_view StdKeyText(uint32_t id);
// What StdLiteralKeyId gives for a key that is empty once cleaned.
inline constexpr uint32_t kStdNoKey = 0xFFFFFFFFu;
// The id of a key text that lives for the whole run (a string literal or a
// table's text), cleaned as StdAdd cleans keys: looked up once per pointer,
// so converters adding millions of nodes under a few hundred keys compare no
// texts. kStdNoKey when the cleaned key is empty.
uint32_t StdLiteralKeyId(const char* key);

// Where StdAdd puts a new node, relative to another node.
enum class StdRelation : uint8_t { Top, Child, Last, First };
// "Child", "Last" and "First" compared exactly, case included; any other text
// (the empty text, "child") is Top.
StdRelation StdRelationOf(std::string_view word);

struct StdNode {
  uint32_t Key;    // key id (StdKeyText)
  uint32_t Value;  // place of the value in the tree's value store
  int32_t Prev;    // previous sibling, -1 none
  int32_t Next;    // next sibling, -1 none
  int32_t Parent;  // -1 for a top-level node
  int32_t FirstChild;
  int32_t LastChild;
  int32_t Index;  // the node's own index
};
static_assert(sizeof(StdNode) <= 32);

class StdTree {
 public:
  // Nodes per growth step.
  static constexpr int32_t kStep = 1 << 20;

  StdTree();
  ~StdTree();
  StdTree(const StdTree&) = delete;
  StdTree& operator=(const StdTree&) = delete;

  // Empties the tree: count 0, capacity one step; every node and value of
  // before is released, also after the tree grew beyond one step.
  void StdClear();

  // Adds one node and returns its index, or -1 when nothing was added: the key
  // cleaned of trailing blanks and cut at its first NUL is empty, the relative
  // is not a node in use (for "Child", "Last", "First"), or memory ran out
  // (Failed() then tells). The value is stored unchanged.
  int32_t StdAdd(std::string_view key, std::string_view value, std::string_view relation,
                 int32_t relative);
  int32_t StdAdd(std::string_view key, std::string_view value, StdRelation relation,
                 int32_t relative);
  // The same with the key's id (StdKeyId of a cleaned key, or
  // StdLiteralKeyId); kStdNoKey adds nothing, as an empty key.
  int32_t StdAddKeyed(uint32_t key, std::string_view value, StdRelation relation, int32_t relative);

  int32_t Count() const { return count_; }
  int32_t Capacity() const { return static_cast<int32_t>(nodeBlocks_.size()) * kStep; }

  // A node in use, 0 to Count() - 1.
  const StdNode& Node(int32_t i) const { return nodeBlocks_[i >> kStepBits][i & (kStep - 1)]; }
  std::string_view Key(int32_t i) const { return StdKeyText(Node(i).Key); }
  std::string_view Value(int32_t i) const;

  // An add was refused for want of memory since the last StdClear.
  bool Failed() const { return failed_; }

  // Bytes the tree holds now (node blocks and value blocks, those kept for
  // reuse included).
  size_t MemoryBytes() const;
  // Bytes its nodes and values take.
  size_t UsedBytes() const;

 private:
  static constexpr int kStepBits = 20;
  static_assert(kStep == 1 << kStepBits);

  StdNode& At(int32_t i) { return nodeBlocks_[i >> kStepBits][i & (kStep - 1)]; }
  int32_t StdNewNode(uint32_t key, uint32_t value, int32_t prev, int32_t next, int32_t parent,
                     int32_t firstChild, int32_t lastChild);
  int32_t StdAddTop(uint32_t key, uint32_t value);
  int32_t StdAddChild(uint32_t key, uint32_t value, int32_t parent);
  int32_t StdAddLast(uint32_t key, uint32_t value, int32_t relative);
  int32_t StdAddFirst(uint32_t key, uint32_t value, int32_t relative);
  int32_t StdFirstSibling(int32_t i) const;
  int32_t StdLastSibling(int32_t i) const;
  bool AddValue(std::string_view value, uint32_t& at);
  std::unique_ptr<StdNode[]> NewNodeBlock();
  std::unique_ptr<char[]> NewValueBlock(uint32_t size);

  std::vector<std::unique_ptr<StdNode[]>> nodeBlocks_;
  int32_t count_ = 0;
  // Ends of the top-level chain (a "First" add can put a node before node 0).
  int32_t firstTop_ = -1;
  int32_t lastTop_ = -1;
  // Values: a length (7 bits a byte, low bits first) and the bytes, in blocks
  // of kValueBlock; a value never spans two blocks, a longer one gets a block
  // of its own sized to fit. Place 0 holds the empty value.
  static constexpr uint32_t kValueBlockBits = 20;
  static constexpr uint32_t kValueBlock = 1u << kValueBlockBits;
  std::vector<std::unique_ptr<char[]>> valueBlocks_;
  std::vector<uint32_t> valueBlockSizes_;
  // Blocks a clear took out of the tree, given to it again as it grows: a
  // tree filled again reuses memory that is already mapped instead of
  // taking fresh pages from the system for every node and value.
  std::vector<std::unique_ptr<StdNode[]>> spareNodeBlocks_;
  std::vector<std::unique_ptr<char[]>> spareValueBlocks_;
  uint64_t valueEnd_ = 0;
  size_t valueBytes_ = 0;
  bool failed_ = false;
};

// The one tree of the process, which converters fill and DataFromStandard reads.
StdTree& TheStdTree();
inline void StdClear() { TheStdTree().StdClear(); }
inline int32_t StdAdd(std::string_view key, std::string_view value, std::string_view relation,
                      int32_t relative) {
  return TheStdTree().StdAdd(key, value, relation, relative);
}

// A fixed-width text cleaned as tree keys and text values are: trailing blanks
// removed, then cut before the first NUL; leading blanks stay. The byte twin
// of model::RTrimAtNull.
std::string_view RTrimAtNullBytes(std::string_view text);

}  // namespace sistermodels
