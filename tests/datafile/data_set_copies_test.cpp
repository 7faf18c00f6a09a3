// The working and file-image copies and the model check of file headers.
#include "datafile/data_set_copies.h"

#include <gtest/gtest.h>

#include <cstring>

#include "data_fixture.h"
#include "datafile/change_test.h"
#include "model/band.h"
#include "model/edition.h"
#include "model/model_globals.h"
#include "platform/notifier.h"

namespace {

using namespace model;
using datafiletest::PutRaw;

class DataSetCopies : public datafiletest::DataSetTest {};

// The edits below go to high row numbers and to rows that are not in use. A copy that stopped
// early, or took only the used rows, would therefore fail the checks on the file image.
TEST_F(DataSetCopies, GetCurAllDataStampsTheHeaderAndCopiesEverything) {
  DataSet& w = Working();
  // Both words are wrong and padded with blanks, so the header checks below hold only if the call
  // writes model and version itself.
  PutRaw(w.Header.Model, "Other", ' ');
  PutRaw(w.Header.Version, "V999", ' ');
  Globals().CurBandCode = 5;
  w.RX_Contacts[159999].Code = 1234567;
  w.Channels[3999].Valid = 1;  // used or not, every record is copied
  w.Channels[3998].RX_Fre = 145.5;
  w.RecordingAudios[7] = {1, QByteArray("audio")};
  w.PowerOn.Reserve[99] = 3;

  ASSERT_TRUE(datafile::GetCurAllData());

  // The stamp must land in the working header too, not just in the copy. Comparing eight bytes of
  // the model takes in the zero after its seven letters, and the band is the code 5 put into the
  // globals above.
  for (const FileHeader* h : {&w.Header, &FileImage().Header}) {
    EXPECT_EQ(std::memcmp(h->Model, "VendraE\0", 8), 0);
    EXPECT_EQ(std::memcmp(h->Version, "V102", 4), 0);
    EXPECT_EQ(h->Band, 5);
  }
  const DataSet& f = FileImage();
  EXPECT_EQ(f.RX_Contacts[159999].Code, 1234567);
  EXPECT_EQ(f.Channels[3999].Valid, 1);
  EXPECT_EQ(f.Channels[3998].RX_Fre, 145.5);
  EXPECT_EQ(f.PowerOn.Reserve[99], 3);
  EXPECT_FALSE(datafile::IsDataChanged());

  // The audio is the file image's own: a later edit stays in the working set.
  w.RecordingAudios[7].Audio[0] = 'X';
  EXPECT_EQ(f.RecordingAudios[7].Audio, QByteArray("audio"));
}

TEST_F(DataSetCopies, GetCurAllDataRefusesAProductWordLongerThanItsField) {
  // The notifier is declared before the scope that points to it, so it is destroyed after it.
  platform::RecordingNotifier rec;
  platform::ScopedNotifier scope(&rec);
  const EditionParams saved = Edition();
  EditionParams longWord = saved;
  longWord.productWord = QStringLiteral("NineChars");
  SetEdition(longWord);
  // An edit in the working set only, which shows below whether the refused call copied anything.
  Working().Channels[0].RX_Fre = 150.0;

  EXPECT_FALSE(datafile::GetCurAllData());
  // The edition is global, so it is put back before the checks. The check on the result is an
  // EXPECT, which goes on after a failure, so this line is reached either way.
  SetEdition(saved);
  EXPECT_EQ(rec.Texts(), QStringList{QStringLiteral("GetCurAllData_Error")});
  EXPECT_NE(FileImage().Channels[0].RX_Fre, 150.0);
  // The working header still has the word that the fixture's own copy stamped in SetUp, so the
  // refusal comes before the header is written.
  EXPECT_EQ(std::memcmp(Working().Header.Model, "VendraE\0", 8), 0);
}

TEST_F(DataSetCopies, SetCurAllDataTakesModelAndBandFromTheHeader) {
  DataSet& f = FileImage();
  // The padding blanks must not reach the model word in the globals, which is expected as seven
  // letters.
  PutRaw(f.Header.Model, "VendraE", ' ');
  f.Header.Band = 3;  // UHF 430 - 440, VHF 144 - 146
  f.RX_Contacts[42].Valid = 1;
  f.RX_Contacts[42].Code = 7654321;
  f.Zones[249].Valid = 1;
  f.RecordingAudios[3] = {1, QByteArray("abc")};

  ASSERT_TRUE(datafile::SetCurAllData());

  EXPECT_EQ(Globals().CurModelWord, QStringLiteral("VendraE"));
  datafiletest::ExpectBandThreeInForce();
  const DataSet& w = Working();
  EXPECT_EQ(w.Header.Band, 3);
  EXPECT_EQ(w.RX_Contacts[42].Code, 7654321);
  EXPECT_EQ(w.Zones[249].Valid, 1);
  EXPECT_EQ(w.RecordingAudios[3].Audio, QByteArray("abc"));
  EXPECT_FALSE(datafile::IsDataChanged());
}

// A band code with no band text would leave the band limits unparsable and
// the working set half replaced: it is refused before anything changes.
TEST_F(DataSetCopies, SetCurAllDataRefusesAnUnknownBandCode) {
  // A copy by value, as the refusal must leave each of the globals checked below as it was.
  const ModelGlobals before = Globals();
  DataSet& f = FileImage();
  f.Header.Band = kBandCodeCount;
  f.Channels[0].RX_Fre = 150.0;
  // The model word is changed as well: if it were taken over before the band code is checked,
  // CurModelWord would show it.
  PutRaw(f.Header.Model, "Other", ' ');

  EXPECT_FALSE(datafile::SetCurAllData());

  EXPECT_EQ(Working().Channels[0].RX_Fre, 438.5);
  // The fixture's copy stamped the header with the current band code, so the two are equal before
  // the call and must stay so.
  EXPECT_EQ(Working().Header.Band, before.CurBandCode);
  EXPECT_EQ(Globals().CurBandCode, before.CurBandCode);
  EXPECT_EQ(Globals().CurModelWord, before.CurModelWord);
  EXPECT_EQ(Globals().BandText, before.BandText);
  EXPECT_EQ(Globals().Limits.rxLow[0], before.Limits.rxLow[0]);
}

// Result 0 accepts, 1 means another model word and 2 another radio version. Trailing blanks and
// whatever follows a zero character do not count in the word, but a leading blank and the letter
// case do. The word decides first: "Other" with "V999" gives 1, not 2.
TEST(CheckModelVersion, ModelWordAndRadioVersion) {
  struct Case {
    QString model;
    const char* version;
    int16_t result;
  } cases[] = {
      {QString::fromLatin1("VendraE\0", 8), "V101", 0},
      {QStringLiteral("VendraE"), "V100", 0},
      {QStringLiteral("VendraE "), "V102", 0},
      {QString::fromLatin1("VendraE\0xy", 10), "V102", 0},
      {QStringLiteral("VendraE"), "V103", 2},
      {QStringLiteral("VendraE"), "", 2},
      {QStringLiteral("VendraE"), "v102", 2},
      {QStringLiteral("vendrae"), "V102", 1},
      {QStringLiteral(" VendraE"), "V102", 1},
      {QStringLiteral("Other"), "V102", 1},
      {QStringLiteral("Other"), "V999", 1},
      {QString(), "V102", 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(datafile::CheckModelVersion(c.model, QString::fromLatin1(c.version)), c.result)
        << c.model.toStdString() << " " << c.version;
}

// The general check follows the edition in force, while the edition A check keeps to "VendraE".
// With the word set to "Brenla", the two give opposite results for the same input.
TEST(CheckModelVersion, EditionAsCheckStaysWithItsOwnWord) {
  const EditionParams saved = Edition();
  EditionParams b = saved;
  b.productWord = QStringLiteral("Brenla");
  SetEdition(b);
  const QString v102 = QStringLiteral("V102");
  EXPECT_EQ(datafile::CheckModelVersion(QStringLiteral("Brenla  "), v102), 0);
  EXPECT_EQ(datafile::CheckModelVersion(QStringLiteral("VendraE"), v102), 1);
  EXPECT_EQ(datafile::CheckModelVersionEditionA(QStringLiteral("VendraE"), v102), 0);
  EXPECT_EQ(datafile::CheckModelVersionEditionA(QStringLiteral("Brenla"), v102), 1);
  SetEdition(saved);
}

}  // namespace
