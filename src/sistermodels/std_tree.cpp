/*
 * Keeps a growing tree of key and value strings in large blocks. An add cleans the key, turns it
 * into an id through a key table shared by the whole process, copies the value into the value
 * store, then links a new node into its sibling chain. Key ids outlast a clear, while node indexes
 * and value views hold only until the next StdClear. Nothing here takes a lock, so callers on
 * several threads must serialise their calls.
 */
#include "sistermodels/std_tree.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <new>
#include <string>

namespace sistermodels {

namespace {

// Open-addressing table of the distinct keys. Keys are few (a few hundred);
// the tree adds millions of nodes, so the lookup is a short hash and a compare.
class KeyTable {
 public:
  // Probes slot by slot from the hash until it meets the text or a free slot. Ids are positions in
  // texts_, handed out in order of first appearance. The table is kept at most half full, so the
  // probe ends.
  uint32_t Intern(std::string_view key) {
    if (slots_.empty()) slots_.assign(1024, 0);
    const uint32_t hash = Hash(key);
    size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      const uint32_t slot = slots_[i];
      if (slot == 0) break;
      if (texts_[slot - 1] == key) return slot - 1;
    }
    texts_.emplace_back(key);
    const auto id = static_cast<uint32_t>(texts_.size() - 1);
    // With 1024 slots the 513th key doubles the table, as 1026 > 1024. Its text is already in
    // texts_, so Rehash places it too, and calling Place as well would enter it twice.
    if (texts_.size() * 2 > slots_.size()) {
      Rehash(slots_.size() * 2);
    } else {
      Place(hash, id);
    }
    return id;
  }

  // An id that was not handed out, kStdNoKey included, gives an empty text.
  std::string_view Text(uint32_t id) const {
    return id < texts_.size() ? std::string_view(texts_[id]) : std::string_view();
  }

 private:
  static uint32_t Hash(std::string_view key) {
    uint32_t h = 2166136261u;
    for (const char c : key) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
  }
  // Does not look for an equal key: the caller must know that the id is absent and that a slot is
  // free.
  void Place(uint32_t hash, uint32_t id) {
    const size_t mask = slots_.size() - 1;
    size_t i = hash & mask;
    while (slots_[i] != 0) i = (i + 1) & mask;
    slots_[i] = id + 1;
  }
  void Rehash(size_t size) {
    slots_.assign(size, 0);
    for (uint32_t id = 0; id < texts_.size(); ++id) Place(Hash(texts_[id]), id);
  }

  std::deque<std::string> texts_;  // a deque keeps every text where it is
  std::vector<uint32_t> slots_;    // id + 1, 0 for a free slot
};

KeyTable& Keys() {
  static KeyTable table;
  return table;
}

// Key ids by the address of a key text that lives for the whole run.
class LiteralKeyTable {
 public:
  // Compares addresses, not texts. Two addresses holding the same text take two slots but get one
  // id, since both go through StdKeyId. A buffer rewritten with another text would still return
  // its first id.
  uint32_t Of(const char* key) {
    if (slots_.empty()) slots_.resize(1024);
    const size_t mask = slots_.size() - 1;
    for (size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
      if (slots_[i].key == key) return slots_[i].id;
      if (slots_[i].key == nullptr) break;
    }
    const std::string_view cleaned = RTrimAtNullBytes(key);
    // The result for an empty key is remembered as well, so it is cleaned only once per address.
    const uint32_t id = cleaned.empty() ? kStdNoKey : StdKeyId(cleaned);
    if ((used_ + 1) * 2 > slots_.size()) {
      std::vector<Slot> old(slots_.size() * 2);
      // After the swap the doubled, empty table is in slots_ and the filled one in old, from which
      // each used slot is placed anew under the wider mask.
      old.swap(slots_);
      for (const Slot& slot : old)
        if (slot.key != nullptr) Place(slot);
    }
    Place({key, id});
    ++used_;
    return id;
  }

 private:
  struct Slot {
    const char* key = nullptr;
    uint32_t id = 0;
  };
  static size_t Hash(const char* key) {
    // Texts of one table lie at nearby addresses; the multiplication spreads their differences,
    // and the upper half of the product is the better mixed one.
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(key) * 0x9E3779B97F4A7C15u) >> 32);
  }
  void Place(const Slot& slot) {
    const size_t mask = slots_.size() - 1;
    size_t i = Hash(slot.key) & mask;
    while (slots_[i].key != nullptr) i = (i + 1) & mask;
    slots_[i] = slot;
  }

  std::vector<Slot> slots_;
  size_t used_ = 0;
};

}  // namespace

uint32_t StdKeyId(std::string_view key) { return Keys().Intern(key); }
std::string_view StdKeyText(uint32_t id) { return Keys().Text(id); }

uint32_t StdLiteralKeyId(const char* key) {
  static LiteralKeyTable table;
  return table.Of(key);
}

StdRelation StdRelationOf(std::string_view word) {
  if (word == "Child") return StdRelation::Child;
  if (word == "Last") return StdRelation::Last;
  if (word == "First") return StdRelation::First;
  return StdRelation::Top;
}

// Blanks go first, then the cut, so blanks in front of a NUL stay: "AB", two blanks, NUL, blank
// becomes "AB" with its two blanks. The result is a view into the caller's text.
std::string_view RTrimAtNullBytes(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  text = text.substr(0, end);
  const size_t zero = text.find('\0');
  return zero == std::string_view::npos ? text : text.substr(0, zero);
}

StdTree::StdTree() = default;
StdTree::~StdTree() = default;

void StdTree::StdClear() {
  count_ = 0;
  firstTop_ = lastTop_ = -1;
  failed_ = false;
  // The first block stays in the tree; its slots need no clearing since only
  // nodes below the count are ever read. The others and the value blocks of
  // the usual size wait for the next fill; a value block of its own size goes.
  while (nodeBlocks_.size() > 1) {
    spareNodeBlocks_.push_back(std::move(nodeBlocks_.back()));
    nodeBlocks_.pop_back();
  }
  // Holds for a tree not yet filled. If memory is short the capacity stays 0, and StdNewNode asks
  // for a block again on the first add.
  if (nodeBlocks_.empty()) {
    try {
      nodeBlocks_.push_back(NewNodeBlock());
    } catch (const std::bad_alloc&) {
      nodeBlocks_.clear();
    }
  }
  // Null entries are the places reserved behind a value larger than one block; they have no memory
  // to keep.
  for (size_t i = 0; i < valueBlocks_.size(); ++i)
    if (valueBlocks_[i] && valueBlockSizes_[i] == kValueBlock)
      spareValueBlocks_.push_back(std::move(valueBlocks_[i]));
  valueBlocks_.clear();
  valueBlockSizes_.clear();
  valueEnd_ = 0;
  valueBytes_ = 0;
}

// The nodes of a block come uninitialised or with old contents. StdNewNode overwrites a whole node
// before the count makes it readable.
std::unique_ptr<StdNode[]> StdTree::NewNodeBlock() {
  if (spareNodeBlocks_.empty()) return std::unique_ptr<StdNode[]>(new StdNode[kStep]);
  std::unique_ptr<StdNode[]> block = std::move(spareNodeBlocks_.back());
  spareNodeBlocks_.pop_back();
  return block;
}

std::unique_ptr<char[]> StdTree::NewValueBlock(uint32_t size) {
  if (size != kValueBlock || spareValueBlocks_.empty())
    return std::unique_ptr<char[]>(new char[size]);
  std::unique_ptr<char[]> block = std::move(spareValueBlocks_.back());
  spareValueBlocks_.pop_back();
  return block;
}

int32_t StdTree::StdAdd(std::string_view key, std::string_view value, std::string_view relation,
                        int32_t relative) {
  return StdAdd(key, value, StdRelationOf(relation), relative);
}

int32_t StdTree::StdAdd(std::string_view key, std::string_view value, StdRelation relation,
                        int32_t relative) {
  key = RTrimAtNullBytes(key);
  if (key.empty()) return -1;
  return StdAddKeyed(StdKeyId(key), value, relation, relative);
}

// The value is stored before the node exists. If the node then cannot be made, the value's bytes
// stay taken until the next StdClear, but no link has changed.
int32_t StdTree::StdAddKeyed(uint32_t id, std::string_view value, StdRelation relation,
                             int32_t relative) {
  if (id == kStdNoKey) return -1;
  // A relation names a node in use; any other relative adds nothing.
  if (relation != StdRelation::Top && (relative < 0 || relative >= count_)) return -1;
  uint32_t at = 0;
  if (!AddValue(value, at)) return -1;
  switch (relation) {
    case StdRelation::Child:
      return StdAddChild(id, at, relative);
    case StdRelation::Last:
      return StdAddLast(id, at, relative);
    case StdRelation::First:
      return StdAddFirst(id, at, relative);
    case StdRelation::Top:
      break;
  }
  return StdAddTop(id, at);
}

// The upper bits of the place pick the block, the lower 20 the offset: place 1048581 is offset 5
// in block 1. The view points into the store and ends with the next StdClear.
std::string_view StdTree::Value(int32_t i) const {
  const uint32_t at = Node(i).Value;
  const auto* p = reinterpret_cast<const unsigned char*>(valueBlocks_[at >> kValueBlockBits].get() +
                                                         (at & (kValueBlock - 1)));
  size_t size = 0;
  for (int shift = 0;; shift += 7) {
    const unsigned char b = *p++;
    // Low bits come first: the bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
    size |= static_cast<size_t>(b & 0x7F) << shift;
    if ((b & 0x80) == 0) break;
  }
  return {reinterpret_cast<const char*>(p), size};
}

size_t StdTree::MemoryBytes() const {
  const size_t nodeBlocks = nodeBlocks_.size() + spareNodeBlocks_.size();
  size_t bytes = nodeBlocks * static_cast<size_t>(kStep) * sizeof(StdNode);
  for (const uint32_t size : valueBlockSizes_) bytes += size;
  return bytes + spareValueBlocks_.size() * size_t{kValueBlock};
}

size_t StdTree::UsedBytes() const {
  return static_cast<size_t>(count_) * sizeof(StdNode) + valueBytes_;
}

bool StdTree::AddValue(std::string_view value, uint32_t& at) {
  try {
    if (valueBlocks_.empty()) {
      valueBlocks_.push_back(NewValueBlock(kValueBlock));
      valueBlockSizes_.push_back(kValueBlock);
      valueBlocks_[0][0] = 0;  // the empty value
      valueEnd_ = 1;
      valueBytes_ = 1;
    }
    if (value.empty()) {
      at = 0;
      return true;
    }
    // Ten bytes of seven bits cover any 64-bit length.
    unsigned char prefix[10];
    size_t prefixSize = 0;
    for (size_t n = value.size();; n >>= 7) {
      prefix[prefixSize++] = static_cast<unsigned char>((n & 0x7F) | (n > 0x7F ? 0x80 : 0));
      if (n <= 0x7F) break;
    }
    const uint64_t need = prefixSize + value.size();
    uint64_t offset = valueEnd_ & (kValueBlock - 1);
    uint64_t block = valueEnd_ >> kValueBlockBits;
    // With the end at 1048570, a need of 10 does not fit the last 6 bytes, so the value starts
    // block 1 and those 6 bytes stay unused.
    if (offset + need > kValueBlock) {
      // The value goes to the start of a new block, of its own when it is large.
      block = (valueEnd_ + kValueBlock - 1) >> kValueBlockBits;
      offset = 0;
    }
    // A value larger than a block reserves whole blocks of places though it has one allocation: a
    // need of 2500000 takes 3. Places must fit 32 bits, so a value whose reserved range would pass
    // that limit is refused.
    const uint64_t blocksTaken = (offset + need + kValueBlock - 1) >> kValueBlockBits;
    if (((block + blocksTaken) << kValueBlockBits) > std::numeric_limits<uint32_t>::max()) {
      failed_ = true;
      return false;
    }
    if (block >= valueBlocks_.size()) {
      const auto size = static_cast<uint32_t>(std::max<uint64_t>(need, kValueBlock));
      // Fills the indexes reserved by an earlier large value with null blocks of size 0, so that a
      // block's index still matches the upper bits of its places.
      valueBlocks_.resize(block);
      valueBlockSizes_.resize(block, 0);
      valueBlocks_.push_back(NewValueBlock(size));
      valueBlockSizes_.push_back(size);
    }
    char* out = valueBlocks_[block].get() + offset;
    std::copy(prefix, prefix + prefixSize, out);
    std::copy(value.begin(), value.end(), out + prefixSize);
    at = static_cast<uint32_t>((block << kValueBlockBits) + offset);
    // After a large value the end moves past its whole reserved range, so the next value cannot
    // get a place inside it.
    valueEnd_ = need > kValueBlock ? (block + blocksTaken) << kValueBlockBits
                                   : (block << kValueBlockBits) + offset + need;
    valueBytes_ += need;
    return true;
  } catch (const std::bad_alloc&) {
    failed_ = true;
    return false;
  }
}

// Fills in only the new node. The caller links the neighbours and the parent afterwards, and only
// when the index is not -1, so a failed add leaves the chains as they were.
int32_t StdTree::StdNewNode(uint32_t key, uint32_t value, int32_t prev, int32_t next,
                            int32_t parent, int32_t firstChild, int32_t lastChild) {
  if (count_ + 1 > Capacity()) {
    // Indexes are 32-bit: at most 2047 steps.
    if (nodeBlocks_.size() >= static_cast<size_t>(std::numeric_limits<int32_t>::max() / kStep)) {
      failed_ = true;
      return -1;
    }
    try {
      nodeBlocks_.push_back(NewNodeBlock());
    } catch (const std::bad_alloc&) {
      failed_ = true;
      return -1;
    }
  }
  const int32_t index = count_;
  At(index) = StdNode{key, value, prev, next, parent, firstChild, lastChild, index};
  ++count_;
  return index;
}

// Node 0 can stand for the top-level chain: other relations need an existing node, so the first
// one added is top-level.
int32_t StdTree::StdAddTop(uint32_t key, uint32_t value) {
  const int32_t last = count_ == 0 ? -1 : StdLastSibling(0);
  const int32_t n = StdNewNode(key, value, last, -1, -1, -1, -1);
  if (n < 0) return -1;
  if (last >= 0) At(last).Next = n;
  if (firstTop_ < 0) firstTop_ = n;
  lastTop_ = n;
  return n;
}

// With child 1 under the parent, adding node 2 sets its Prev to 1, node 1's Next to 2 and
// LastChild to 2, while FirstChild stays 1.
int32_t StdTree::StdAddChild(uint32_t key, uint32_t value, int32_t parent) {
  const int32_t n = StdNewNode(key, value, Node(parent).LastChild, -1, parent, -1, -1);
  if (n < 0) return -1;
  StdNode& p = At(parent);
  if (p.LastChild >= 0) At(p.LastChild).Next = n;
  if (p.FirstChild < 0) p.FirstChild = n;
  p.LastChild = n;
  return n;
}

// The relative only names the chain. The new node goes to the chain's end, not directly behind the
// relative.
int32_t StdTree::StdAddLast(uint32_t key, uint32_t value, int32_t relative) {
  const int32_t last = StdLastSibling(relative);
  const int32_t parent = Node(last).Parent;
  const int32_t n = StdNewNode(key, value, last, -1, parent, -1, -1);
  if (n < 0) return -1;
  At(last).Next = n;
  if (parent >= 0) {
    At(parent).LastChild = n;
  } else {
    lastTop_ = n;
  }
  return n;
}

// Index order and chain order part here: node 1 added first relative to node 0 makes the chain 1,
// 0. Readers that need the order must follow Next from the first sibling.
int32_t StdTree::StdAddFirst(uint32_t key, uint32_t value, int32_t relative) {
  const int32_t first = StdFirstSibling(relative);
  const int32_t parent = Node(first).Parent;
  const int32_t n = StdNewNode(key, value, -1, first, parent, -1, -1);
  if (n < 0) return -1;
  At(first).Prev = n;
  if (parent >= 0) {
    At(parent).FirstChild = n;
  } else {
    firstTop_ = n;
  }
  return n;
}

// The ends of a sibling chain are its parent's first and last child, or the
// ends of the top-level chain: the same nodes a walk along Prev or Next
// reaches, found without the walk.
int32_t StdTree::StdFirstSibling(int32_t i) const {
  const int32_t parent = Node(i).Parent;
  return parent >= 0 ? Node(parent).FirstChild : firstTop_;
}

int32_t StdTree::StdLastSibling(int32_t i) const {
  const int32_t parent = Node(i).Parent;
  return parent >= 0 ? Node(parent).LastChild : lastTop_;
}

StdTree& TheStdTree() {
  static StdTree tree;
  return tree;
}

}  // namespace sistermodels
