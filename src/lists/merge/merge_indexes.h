#pragma once

// The indexes one merge builds over the live lists, for the finders of the
// kinds. Each finder lives in the file of the kind whose rule it is, with the
// type of its index beside it; the store holds one index of each type, built
// on first use from the working set, and drops it after every step of the
// kind whose list it indexes (MergeKind), so that the next lookup sees that
// list as the step left it. An index type declares that kind as
// `static constexpr const MergeKind* kList` and builds itself in its default
// constructor or lazily in its own lookups.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lists/merge/merge_kind.h"

namespace lists {

class MergeIndexes {
 public:
  // The lists an index may be built over: those the merge's kinds hand over
  // as themselves (RunMergeSteps). An index over any other list would never
  // be dropped, and lookups would go on seeing that list as it was: its first
  // build is refused (MergeTableFault). Until set, any list.
  void SetKnownLists(std::vector<const MergeKind*> lists) {
    known_ = std::move(lists);
    checked_ = true;
  }

  template <typename Index>
  Index& Of() {
    const void* type = &kTypeKey<Index>;
    for (Entry& entry : entries_)
      if (entry.type == type) {
        if (!entry.index) entry.index = std::make_shared<Index>();
        return *static_cast<Index*>(entry.index.get());
      }
    CheckKnown(Index::kList);
    entries_.push_back({type, Index::kList, std::make_shared<Index>()});
    return *static_cast<Index*>(entries_.back().index.get());
  }
  // Drops every index over the list of `list`.
  void DropOver(const MergeKind* list) {
    for (Entry& entry : entries_)
      if (entry.list == list) entry.index.reset();
  }

 private:
  template <typename Index>
  static constexpr char kTypeKey = 0;
  struct Entry {
    const void* type;
    const MergeKind* list;
    std::shared_ptr<void> index;
  };
  void CheckKnown(const MergeKind* list) const {
    if (!checked_ || (list && std::find(known_.begin(), known_.end(), list) != known_.end()))
      return;
    MergeTableFault(std::string("an index is built over the list of \"") +
                    (list ? list->name : "(none)") +
                    "\", which no kind of the merge hands over as itself");
  }
  std::vector<Entry> entries_;
  std::vector<const MergeKind*> known_;
  bool checked_ = false;
};

}  // namespace lists
