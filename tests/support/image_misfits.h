#pragma once

// Values that a data file carries but the radio's image cannot take: for each
// kind of field a converter of the image checks, one value beyond it, each
// in a record of its own, and what an open that fits it leaves there. Rich
// data with all of them in is what a file of another program, or an old one,
// may hold.

#include <QStringList>
#include <cstdint>
#include <span>

#include "model/data_set.h"
#include "model/record_parts.h"
#include "platform/notifier.h"

namespace testsupport {

struct ImageMisfitCase {
  const char* what;
  void (*put)(model::DataSet& set);
  // The part and field the note of an open names.
  model::RecordPart part;
  const char* field;
  // Whether the opened data hold the value brought into range.
  bool (*fitted)(const model::DataSet& set);
};

std::span<const ImageMisfitCase> ImageMisfitCases();

// FillRichDataSet (with dmrIdRows DMR IDs) brought into what the installed
// edition's image takes and as every open leaves data (ring options, zone
// and scan-list members, group lists), then every case's value put in.
void FillImageMisfitDataSet(model::DataSet& set, uint32_t seed, int dmrIdRows);

// The boxes of an open of a file holding FillImageMisfitDataSet's data: one
// note of what was corrected under `heading` (empty: the usual one, which
// speaks of "this file"), naming every case's part and the caption of its
// field, and the working data hold every case's value brought into range.
void ExpectEveryMisfitFittedAndNamed(const QStringList& boxes, const QString& heading = {});

// Both parts of a transfer chosen for the life of a scope; the choice and the
// text of a failed build as they were afterwards.
class ScopedWholeTransfer {
 public:
  ScopedWholeTransfer();
  ~ScopedWholeTransfer();
  ScopedWholeTransfer(const ScopedWholeTransfer&) = delete;
  ScopedWholeTransfer& operator=(const ScopedWholeTransfer&) = delete;

 private:
  int16_t chosen_[2];
};

// The working data build a write image: no value the image cannot take is
// left, and the build refuses nothing and shows no box (into `boxes`). The
// data are put back afterwards, since a build compacts the contact lists.
void ExpectWriteImageBuilds(platform::RecordingNotifier& boxes);

}  // namespace testsupport
