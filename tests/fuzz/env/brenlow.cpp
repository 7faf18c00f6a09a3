#include "fuzz/env/brenlow.h"

#include <memory>

#include "datafile/file_version.h"
#include "editionb/install.h"
#include "fuzz/env/environment.h"
#include "image/seams.h"
#include "lists/merge/import_merge.h"
#include "lists/runs/csv_kind_table.h"
#include "model/data_set.h"
#include "model/edition.h"
#include "model/model_globals.h"
#include "model/new_data.h"
#include "model/seams.h"
#include "sistermodels/std_apply.h"

namespace fuzz {
// The shared set-up (edition A's new data among it) is made first, under edition
// A's procedures, whichever harness runs first in the process.
BrenlowScope::BrenlowScope()
    : edition_((SetUpOnce(), model::Edition())),
      modelSeams_(model::Seams()),
      imageSeams_(image::Seams()),
      fileSeams_(datafile::Seams()),
      csvKinds_(lists::CsvKinds()),
      merge_(lists::MergeParams()) {
  editionb::Install();
}

BrenlowScope::~BrenlowScope() {
  model::SetEdition(edition_);
  model::Seams() = modelSeams_;
  image::Seams() = imageSeams_;
  datafile::Seams() = fileSeams_;
  lists::SetCsvKinds(csvKinds_);
  lists::MergeParams() = merge_;
  sistermodels::RestoreStdDispatchTable();
}

BrenlowNewData::BrenlowNewData() : data(std::make_unique<model::DataSet>()) {
  // From edition A's new data, as when Brenlow's input is the first of the
  // run, not from what an earlier input left: new data keep some fields as
  // the data before held them (the 5-tone start and end codes' tones), and
  // every later Brenlow input starts from these.
  model::Working() = NewData();
  model::InitAllData();
  *data = model::Working();
  globals = model::Globals();
}

const BrenlowNewData& BrenlowNew() {
  static const BrenlowNewData brenlowNew;
  return brenlowNew;
}

void StartFromBrenlowNewData() { StartFrom(*BrenlowNew().data, BrenlowNew().globals); }

}  // namespace fuzz
