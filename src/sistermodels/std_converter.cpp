#include "sistermodels/std_converter.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace sistermodels {

namespace {

class Converter {
 public:
  explicit Converter(StdTree& tree) : tree_(tree) {}

  StdConvertResult Run(std::span<const StdPart> top, const void* source) {
    tree_.StdClear();
    int32_t last = -1;
    if (!Parts(top, static_cast<const char*>(source), -1, last)) return {false, where_};
    return {};
  }

 private:
  static const char* At(const StdPart& p, const char* object) {
    return p.locate != nullptr ? static_cast<const char*>(p.locate(object)) : object + p.offset;
  }

  // Adds a node after `last`, the sibling added before it (-1: the parent's
  // first child); a parent of -1 adds at top level.
  // The key is a table's text, interned once for the run.
  bool Add(int32_t parent, int32_t& last, const char* key, std::string_view value) {
    return AddKeyed(parent, last, StdLiteralKeyId(key), value);
  }
  bool AddKeyed(int32_t parent, int32_t& last, uint32_t key, std::string_view value) {
    int32_t node = -1;
    if (parent < 0) {
      node = tree_.StdAddKeyed(key, value, StdRelation::Top, -1);
    } else if (last < 0) {
      node = tree_.StdAddKeyed(key, value, StdRelation::Child, parent);
    } else {
      node = tree_.StdAddKeyed(key, value, StdRelation::Last, last);
    }
    if (node < 0) return Fail("the tree cannot grow");
    last = node;
    return true;
  }

  bool Fail(std::string what) {
    where_ = std::move(what);
    return false;
  }
  // On the way back from a failure: the node it happened under.
  bool Under(std::string_view key, int64_t index = -1) {
    std::string prefix(key);
    if (index >= 0) prefix += '[' + StdIntegerText(index) + ']';
    where_ = prefix + '/' + where_;
    return false;
  }

  bool Parts(std::span<const StdPart> parts, const char* object, int32_t parent, int32_t& last) {
    for (const StdPart& p : parts)
      if (!Part(p, object, parent, last)) return false;
    return true;
  }

  bool Part(const StdPart& p, const char* object, int32_t parent, int32_t& last) {
    switch (p.kind) {
      case StdPartKind::Value:
        return Add(parent, last, p.key, p.text(object));
      case StdPartKind::Group:
      case StdPartKind::Block: {
        if (!Add(parent, last, p.key, {})) return false;
        int32_t child = -1;
        return Parts(p.Parts(), At(p, object), last, child) || Under(p.key);
      }
      case StdPartKind::Fields: {
        const std::span<const StdField> all = p.fields().Fields();
        const size_t n =
            p.fieldCount == 0 ? all.size() : std::min<size_t>(p.fieldCount, all.size());
        return Fields(all.first(n), At(p, object), parent, last);
      }
      case StdPartKind::Records:
        return Records(p, At(p, object), parent, last);
      case StdPartKind::Elements: {
        const char* at = At(p, object);
        for (int32_t i = 0; i < p.count; ++i) {
          // Keyed by the index: a text made here, interned as StdAdd would.
          const uint32_t key =
              p.key == nullptr ? StdKeyId(StdIntegerText(i)) : StdLiteralKeyId(p.key);
          const std::string value = StdValueText(at + static_cast<size_t>(i) * p.stride, p.form,
                                                 p.store, static_cast<uint16_t>(p.stride));
          if (!AddKeyed(parent, last, key, value)) return false;
        }
        return true;
      }
      case StdPartKind::Inline:
        return Parts(p.Parts(), At(p, object), parent, last);
    }
    return true;
  }

  bool Records(const StdPart& p, const char* table, int32_t parent, int32_t& last) {
    for (int32_t i = 0; i < p.count; ++i) {
      const char* record = table + static_cast<size_t>(i) * p.stride;
      if (p.pick == StdPick::UsedOnly) {
        int16_t valid = 0;
        std::memcpy(&valid, record + p.validOffset, sizeof valid);
        if (valid <= 0) continue;
      }
      const int64_t index = int64_t{p.firstIndex} + i;
      if (!Add(parent, last, p.key, StdIntegerText(index))) return false;
      int32_t child = -1;
      if (!Parts(p.Parts(), record, last, child)) return Under(p.key, index);
    }
    return true;
  }

  bool Fields(std::span<const StdField> fields, const char* record, int32_t parent, int32_t& last) {
    for (const StdField& f : fields) {
      if (f.alias) continue;
      if (f.form == StdForm::Block) {
        if (!Add(parent, last, f.key, {})) return false;
        int32_t child = -1;
        if (!Fields(f.block->Fields(), record + f.offset, last, child)) return Under(f.key);
        continue;
      }
      if (!Add(parent, last, f.key, StdFieldText(f, record))) return false;
      if (f.form == StdForm::Count && !Members(f, record, last)) return false;
    }
    return true;
  }

  // The members of a count node, in slot order; with two member lists each
  // slot gives a pair, the first list's member first. A count of 0 or less
  // gives none; one above the smallest member array, or one whose "count
  // less one" overflows 16 bits (-32768), stops the conversion before any
  // slot is read.
  bool Members(const StdField& f, const char* record, int32_t node) {
    int16_t count = 0;
    std::memcpy(&count, record + f.offset, sizeof count);
    uint16_t capacity = std::numeric_limits<uint16_t>::max();
    for (const StdMembers& m : f.members) capacity = std::min(capacity, m.capacity);
    if (count == std::numeric_limits<int16_t>::min() || count > capacity)
      return Fail(std::string(f.key) + ' ' + StdIntegerText(count));
    int32_t last = -1;
    for (int32_t slot = 0; slot < count; ++slot) {
      for (const StdMembers& m : f.members) {
        const char* member = record + m.offset + static_cast<size_t>(slot) * m.size;
        if (!Add(node, last, m.key, StdValueText(member, m.form, m.store, m.size))) return false;
      }
    }
    return true;
  }

  StdTree& tree_;
  std::string where_;
};

}  // namespace

StdConvertResult ConvertToStdTree(StdTree& tree, std::span<const StdPart> top, const void* source) {
  return Converter(tree).Run(top, source);
}

}  // namespace sistermodels
