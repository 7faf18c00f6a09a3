#pragma once

// Brenlow for the length of a scope, and Brenlow's new data, which its
// harnesses and data sets start from.

#include <memory>

#include "datafile/file_version.h"
#include "image/seams.h"
#include "lists/merge/import_merge.h"
#include "lists/runs/csv_kind_table.h"
#include "model/data_set.h"
#include "model/model_globals.h"
#include "model/seams.h"

namespace fuzz {

// Brenlow for the length of a scope: Install() on entry; edition A's
// parameters, seams and tables back on exit, since the corpus replay runs
// every harness in one process.
class BrenlowScope {
 public:
  BrenlowScope();
  ~BrenlowScope();
  BrenlowScope(const BrenlowScope&) = delete;
  BrenlowScope& operator=(const BrenlowScope&) = delete;

 private:
  model::EditionParams edition_;
  model::ModelSeams modelSeams_;
  image::ImageSeams imageSeams_;
  datafile::DataFileSeams fileSeams_;
  lists::CsvListKindTable csvKinds_;
  lists::ImportMergeParams merge_;
};

// Brenlow's new data and globals, made once under Brenlow's procedures.
struct BrenlowNewData {
  BrenlowNewData();
  std::unique_ptr<model::DataSet> data;
  model::ModelGlobals globals;
};
// Made on first use, which must be under Brenlow's procedures.
const BrenlowNewData& BrenlowNew();
// StartFrom Brenlow's new data.
void StartFromBrenlowNewData();

}  // namespace fuzz
