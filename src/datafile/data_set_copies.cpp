/*
 * Copies the whole data set between the working set and the file-image set and judges the model
 * and version words of file headers. The public copies go through Seams() to the edition's
 * procedure. Both edition A copies make their refusal test before they write anything, so a
 * refused copy leaves both sets as they were.
 */
#include "datafile/data_set_copies.h"

#include "datafile/file_version.h"
#include "model/band.h"
#include "model/data_set.h"
#include "model/edition.h"
#include "model/model_globals.h"
#include "model/text_trim.h"
#include "platform/codec.h"
#include "platform/notifier.h"

namespace datafile {

namespace {

// The model is tested first, so a foreign model gives 1 whatever its version; 2 always means the
// model matched.
int16_t CheckModelVersionAgainst(const QString& productWord, const QString& model,
                                 const QString& version) {
  if (model::RTrimAtNull(model) != productWord) return 1;
  const QString v = model::RTrimAtNull(version);
  const bool known =
      v == QLatin1String("V100") || v == QLatin1String("V101") || v == QLatin1String("V102");
  return known ? 0 : 2;
}

}  // namespace

bool GetCurAllData() { return Seams().GetCurAllData(); }

bool SetCurAllData() { return Seams().SetCurAllData(); }

bool GetCurAllDataEditionA() {
  model::DataSet& working = model::Working();
  model::FileHeader& header = working.Header;
  // Measured in encoded bytes, not characters, because the header field is a byte array.
  const QByteArray word = platform::ToAnsi(model::Edition().productWord);
  if (word.size() > static_cast<qsizetype>(sizeof header.Model)) {
    platform::MsgBox(QStringLiteral("GetCurAllData_Error"));
    return false;
  }
  platform::SetFixedText(header.Model, model::Edition().productWord,
                         model::Edition().headerModelPad);
  platform::SetFixedText(header.Version, QString::fromLatin1(model::kModelVersionWord));
  // The stamps go into the working header before the copy, so both sets end with the same model
  // word, version and band code.
  header.Band = model::Globals().CurBandCode;
  // Every table and record, used or not; the audio arrays are shared until
  // either side changes them, so the two sets never see each other's edits.
  model::FileImage() = working;
  return true;
}

bool SetCurAllDataEditionA() {
  const model::DataSet& image = model::FileImage();
  // Looked up before any global changes; an empty text is the one reason to refuse.
  const QString bandText = model::GetBandText(image.Header.Band);
  if (bandText.isEmpty()) return false;

  model::ModelGlobals& globals = model::Globals();
  globals.CurModelWord = platform::FixedText(image.Header.Model);
  globals.CurBandCode = image.Header.Band;
  globals.BandText = bandText;
  model::ParseBandLimits();
  model::Working() = image;
  return true;
}

int16_t CheckModelVersion(const QString& model, const QString& version) {
  return CheckModelVersionAgainst(model::Edition().productWord, model, version);
}

int16_t CheckModelVersionEditionA(const QString& model, const QString& version) {
  return CheckModelVersionAgainst(model::EditionAParams().productWord, model, version);
}

int16_t CheckModelWordVersion(const QString& word, const QString& model, const QString& version) {
  return CheckModelVersionAgainst(word, model, version);
}

}  // namespace datafile
