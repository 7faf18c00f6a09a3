/*
 * Fits a data set with the shared correction notes and returns the message built from them.
 */
#include "datafile/radio_read_fit.h"

#include "datafile/legacy_fit.h"
#include "datafile/range_corrections.h"
#include "model/lang_text.h"

namespace datafile {

QString FitRadioReadData(model::DataSet& set) {
  RangeCorrections& corrections = Corrections();
  corrections.Clear();
  FitLegacyData(set);
  const QString message =
      corrections.Any() ? corrections.Message(model::LangText(98961)) : QString();
  // Clearing must come after the message, which is built from these notes.
  corrections.Clear();
  return message;
}

}  // namespace datafile
