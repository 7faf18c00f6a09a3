/*
 * Passes the harnesses' calls on to the functions of the same names in the enclosing namespace, so
 * both names work on the same recorded messages and the same changed mark. Two checks are put
 * together here: a reader's data against a known seed's, and a given check run under Brenlow's
 * procedures. The latter sets the changed mark first, so that the next start from edition A's new
 * data copies both sets again.
 */
#include "fuzz/common/shared.h"

#include <QByteArray>
#include <functional>
#include <string_view>
#include <vector>

#include "datafile/dcf_file.h"
#include "editionb/dcf_file_b.h"
#include "fuzz/common/differences.h"
#include "fuzz/common/round_trip.h"
#include "fuzz/data/known_inputs.h"
#include "fuzz/env/brenlow.h"
#include "fuzz/env/environment.h"
#include "fuzz/files/data_file_forms.h"
#include "fuzz/files/file_acceptance.h"
#include "lists/merge/import_merge.h"
#include "platform/notifier.h"
#include "support/data_set_fields.h"

namespace fuzz {
namespace shared {

// Unqualified, the call would find this function itself and recurse without end.
QString Path(const char* name) { return fuzz::Path(name); }
platform::RecordingNotifier& Notifier() { return fuzz::Notifier(); }
std::string Texts() { return fuzz::Texts(); }
bool WriteAll(const QString& path, const QByteArray& bytes) { return fuzz::WriteAll(path, bytes); }
QByteArray ReadAll(const QString& path) { return fuzz::ReadAll(path); }
void StartFromNewData() { fuzz::StartFromNewData(); }
void MarkSetsChanged() { SetsChanged() = true; }
const model::DataSet& NewData() { return fuzz::NewData(); }
const model::ModelGlobals& NewGlobals() { return fuzz::NewGlobals(); }
std::string Difference(const model::DataSet& a, const model::DataSet& b) {
  return fuzz::Difference(a, b);
}
std::string BuildsAWriteImage() { return fuzz::BuildsAWriteImage(); }
std::string SavesAndReopens(const model::DataSet& newData, bool brenlow) {
  return fuzz::SavesAndReopens(newData, brenlow);
}
// With no working set passed on, both sets are compared with newData.
std::string RefusalChangedNothing(const model::DataSet& newData, const QString& name,
                                  bool unsaved) {
  return fuzz::RefusalChangedNothing(newData, name, unsaved);
}
qsizetype OpenMessages(qsizetype from) { return fuzz::OpenMessages(from); }
std::string VerdictHeld(const acceptance::Verdict& verdict, bool opened) {
  return fuzz::VerdictHeld(verdict, opened);
}

std::string KnownSeedDifference(const known::KnownInput& input, const model::DataSet& read) {
  const bool brenlow = known::IsBrenlowSet(input.set);
  // A version above 0 picks the data file's form, any other the legacy export's: version 0 in a
  // Brenlow set gives kLegacyB.
  const SavedForm form = input.version > 0 ? (brenlow ? SavedForm::kFileB : SavedForm::kFileA)
                                           : (brenlow ? SavedForm::kLegacyB : SavedForm::kLegacyA);
  std::vector<std::string_view> lost(FormLosses(form).begin(), FormLosses(form).end());
  // The legacy file's own flags, which say how its lists are stored.
  lost.push_back("Header.Option.Dcf*");
  // Points at the set Expected hands out, so the copy below changes that set in place.
  model::DataSet* const expected = &known::Expected(input);
  // What the file marks as absent (a code of no digits) keeps what the data held.
  if (input.version > 0) testsupport::CopyFieldsAReaderKeeps(read, *expected);
  return testsupport::DataSetFieldDifference(
      brenlow ? editionb::DcfDescriptionB() : datafile::DcfDescriptionEditionA(), *expected, read,
      lost);
}

std::string UnderBrenlow(
    const std::function<std::string(const model::DataSet&, const model::ModelGlobals&)>& check) {
  // Lives until check has returned, so the whole run falls under Brenlow's procedures.
  BrenlowScope brenlow;
  const BrenlowNewData& brenlowNew = BrenlowNew();
  SetsChanged() = true;
  return check(*brenlowNew.data, brenlowNew.globals);
}

}  // namespace shared

}  // namespace fuzz
