#include "editionb/vendra_import_set.h"

#include <cstdlib>
#include <new>

namespace editionb {

namespace {

struct ImportSetStorage {
  model::DataSet* set = nullptr;
  // Whether the set was handed out since it was last zero: a set that nobody
  // reached is still the zero-filled allocation and needs no reset.
  bool reached = false;
};

ImportSetStorage& Storage() {
  static ImportSetStorage storage;
  if (!storage.set) {
    // Fresh zero pages from the system, as for the working and file-image
    // sets: a page costs memory only once it is written.
    void* memory = std::calloc(1, sizeof(model::DataSet));
    if (!memory) throw std::bad_alloc();
    storage.set = new (memory) model::DataSet;
  }
  return storage;
}

}  // namespace

model::DataSet& VendraImportSet() {
  ImportSetStorage& storage = Storage();
  storage.reached = true;
  return *storage.set;
}

void ResetVendraImportSet() {
  ImportSetStorage& storage = Storage();
  if (!storage.reached) return;
  // The recordings' audio arrays are released by the destructor; value
  // initialisation then zeroes every plain field.
  storage.set->~DataSet();
  new (storage.set) model::DataSet();
  storage.reached = false;
}

}  // namespace editionb
