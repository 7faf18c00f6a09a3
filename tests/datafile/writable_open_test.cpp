// A file that opens can be written to the radio. Rich data holding values the
// radio's image cannot take, as a file of every version and every legacy
// layout, open with one note of what was brought into range, build a write
// image without a box, save, and open again as they were.
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <string>

#include "datafile/change_test.h"
#include "file_fixture.h"
#include "image/image_limits.h"
#include "model/lang_text.h"
#include "model/record_parts.h"
#include "support/edition_a_files.h"
#include "support/image_misfits.h"

namespace {

using testsupport::EditionAFileKind;

class WritableOpenTest : public datafiletest::DataFileTest {
 protected:
  // Opens the bytes as a file; the result of the open.
  int16_t OpenBytes(const QByteArray& bytes, const QString& name) {
    const QString path = Path(name);
    EXPECT_TRUE(WriteFile(path, bytes));
    rec_.Clear();
    int16_t quiet = -1;
    return datafile::OpenDataFileAt(path, quiet);
  }

  testsupport::ScopedWholeTransfer wholeTransfer_;
};

class WritableFileKindTest : public WritableOpenTest,
                             public ::testing::WithParamInterface<EditionAFileKind> {};

TEST_P(WritableFileKindTest, RichDataOpenBuildAWriteImageSaveAndOpenAgainAlike) {
  const EditionAFileKind& kind = GetParam();
  auto source = std::make_unique<model::DataSet>(model::Working());
  testsupport::FillImageMisfitDataSet(*source, 51, 100);
  const QByteArray file = testsupport::EditionAFile(*source, kind);
  ASSERT_FALSE(file.isEmpty());

  const bool versioned = kind.layout == EditionAFileKind::kVersioned;
  ASSERT_NE(OpenBytes(file, versioned ? QStringLiteral("rich.rdt") : QStringLiteral("rich.dcf")), 0)
      << rec_.Texts().join(u'|').toStdString();
  // One note, naming among others a value every kind of file carries.
  ASSERT_EQ(rec_.Texts().size(), 1) << rec_.Texts().join(u'|').toStdString();
  EXPECT_TRUE(rec_.Texts()[0].startsWith(model::LangText(98203)));
  EXPECT_TRUE(rec_.Texts()[0].contains(model::RecordPartName(model::kPartZones) +
                                       QStringLiteral(": Channels (")))
      << rec_.Texts()[0].toStdString();
  EXPECT_FALSE(datafile::IsDataChanged());

  testsupport::ExpectWriteImageBuilds(rec_);
  const auto opened = SaveAndOpenAgain();
  // Rows not in use keep fields a data file does not store (a legacy file
  // moves records to their slots; the earliest one holds no 2-tone decode
  // entries): those are no data.
  const model::DataSet& w = model::Working();
  for (size_t i = 0; i < opened->GroupLists.size(); ++i)
    if (opened->GroupLists[i].Valid <= 0) opened->GroupLists[i] = w.GroupLists[i];
  for (size_t i = 0; i < opened->Tone2Decode.size(); ++i)
    if (opened->Tone2Decode[i].Valid <= 0) opened->Tone2Decode[i] = w.Tone2Decode[i];
  EXPECT_TRUE(testsupport::SameData(model::Working(), *opened));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, WritableFileKindTest,
                         ::testing::ValuesIn(testsupport::EditionAFileKinds()),
                         [](const ::testing::TestParamInfo<EditionAFileKind>& info) {
                           return std::string(info.param.name);
                         });

// Each value the radio cannot take that a file holds whole (the counted
// legacy layout keeps every field as its record held it) is brought into
// range at the open and named in its one note.
TEST_F(WritableOpenTest, EachValueTheRadioCannotTakeIsFittedAtOpenAndNamed) {
  auto source = std::make_unique<model::DataSet>(model::Working());
  testsupport::FillImageMisfitDataSet(*source, 52, 100);
  const EditionAFileKind counted{"Counted", EditionAFileKind::kCounted};
  ASSERT_NE(OpenBytes(testsupport::EditionAFile(*source, counted), QStringLiteral("all.dcf")), 0);
  testsupport::ExpectEveryMisfitFittedAndNamed(rec_.Texts());
  testsupport::ExpectWriteImageBuilds(rec_);
}

}  // namespace
