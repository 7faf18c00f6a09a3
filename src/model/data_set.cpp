#include "model/data_set.h"

#include <cstdlib>
#include <new>

namespace model {

namespace {

// Each set is some 35 MB and lives for the whole run. A zeroing allocation of
// that size takes fresh pages from the system, which are zero already, so a
// page takes memory and time only once it is used: a process that reads a
// few tables pays for those alone. Every field starts at 0, as the program's
// tables start before new data is made (the records are plain values; only
// the recording audio needs its constructor). The memory stays on the heap,
// where the leak checker sees the audio the recordings hold.
DataSet* NewZeroFilledSet() {
  void* memory = std::calloc(1, sizeof(DataSet));
  if (!memory) throw std::bad_alloc();
  return new (memory) DataSet;
}

void FreeSet(DataSet* set) {
  set->~DataSet();
  std::free(set);
}

struct SpareSet {
  DataSet* set = nullptr;
  bool inUse = false;
};

SpareSet& Spare() {
  static SpareSet spare;
  return spare;
}

}  // namespace

DataSet& Working() {
  static DataSet* const set = NewZeroFilledSet();
  return *set;
}

DataSet& FileImage() {
  static DataSet* const set = NewZeroFilledSet();
  return *set;
}

KeptDataSet::KeptDataSet(const DataSet& from) {
  SpareSet& spare = Spare();
  spare_ = !spare.inUse;
  if (spare_) {
    if (!spare.set) spare.set = NewZeroFilledSet();
    spare.inUse = true;
    set_ = spare.set;
  } else {
    set_ = NewZeroFilledSet();
  }
  *set_ = from;
}

KeptDataSet::~KeptDataSet() {
  if (!spare_) {
    FreeSet(set_);
    return;
  }
  for (RecordingAudio& a : set_->RecordingAudios)
    if (!a.Audio.isNull()) a.Audio = QByteArray();
  Spare().inUse = false;
}

}  // namespace model
