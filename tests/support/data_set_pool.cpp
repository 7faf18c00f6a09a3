#include "support/data_set_pool.h"

#include <cstdlib>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define VENDRA_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define VENDRA_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define VENDRA_POISON(p, n) ((void)(p), (void)(n))
#define VENDRA_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace testsupport {

namespace {

// Memory of sets given back, each as large as a set. Never destroyed, so
// that sets given back at exit still have a place and their memory stays
// reachable for the leak checker.
std::vector<void*>& Free() {
  static auto* const free = new std::vector<void*>;
  return *free;
}

void* TakeMemory() {
  std::vector<void*>& free = Free();
  if (free.empty()) {
    void* memory = std::malloc(sizeof(model::DataSet));
    if (!memory) throw std::bad_alloc();
    return memory;
  }
  void* memory = free.back();
  free.pop_back();
  VENDRA_UNPOISON(memory, sizeof(model::DataSet));
  return memory;
}

}  // namespace

void DataSetRecycler::operator()(model::DataSet* set) const {
  set->~DataSet();
  VENDRA_POISON(set, sizeof(model::DataSet));
  Free().push_back(set);
}

DataSetPtr NewDataSet() { return DataSetPtr(new (TakeMemory()) model::DataSet()); }

DataSetPtr CopyOfSet(const model::DataSet& set) {
  return DataSetPtr(new (TakeMemory()) model::DataSet(set));
}

void ZeroSet(model::DataSet& set) {
  set.~DataSet();
  new (&set) model::DataSet();
}

}  // namespace testsupport
