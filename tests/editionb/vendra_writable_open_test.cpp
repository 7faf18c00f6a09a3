// Brenlow opens every edition-A file edition A opens: rich data holding
// values that neither radio image can take (and that Brenlow's fields cannot
// hold), as a file of every version and every legacy layout, open with one
// note of what was brought into range, under a name of their own; they build
// Brenlow's write image, save as Brenlow's file and open again as they were.
// The next Save asks for a name and never writes over the edition-A file.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <memory>
#include <optional>
#include <string>

#include "datafile/change_test.h"
#include "datafile/rdt_container.h"
#include "image/image_limits.h"
#include "model/lang_text.h"
#include "model/model_globals.h"
#include "model/record_parts.h"
#include "platform/file_chooser.h"
#include "shell/file_commands.h"
#include "support/edition_a_files.h"
#include "support/image_misfits.h"
#include "vendra_import_fixture.h"

namespace {

using testsupport::EditionAFileKind;

class VendraWritableOpenTest : public editionbtest::VendraImportTest {
 protected:
  // Edition A's file of the kind holding rich data with every misfit; its path.
  QString RichFile(const EditionAFileKind& kind, const QString& name, uint32_t seed) {
    auto source = std::make_unique<model::DataSet>(model::Working());
    testsupport::FillImageMisfitDataSet(*source, seed, 100);
    const QString path = Path(name);
    EXPECT_TRUE(WriteFile(path, testsupport::EditionAFile(*source, kind)));
    return path;
  }

  testsupport::ScopedWholeTransfer wholeTransfer_;
};

class VendraFileKindTest : public VendraWritableOpenTest,
                           public ::testing::WithParamInterface<EditionAFileKind> {};

TEST_P(VendraFileKindTest, RichEditionAFilesOpenBuildAWriteImageAndSaveAsBrenlows) {
  const EditionAFileKind& kind = GetParam();
  const bool versioned = kind.layout == EditionAFileKind::kVersioned;
  const QString path =
      RichFile(kind, versioned ? QStringLiteral("rich.rdt") : QStringLiteral("rich.dcf"), 61);
  const QByteArray source = ReadFile(path);
  rec_.Clear();
  int16_t quiet = -1;
  ASSERT_NE(datafile::OpenDataFileAt(path, quiet), 0) << rec_.Texts().join(u'|').toStdString();
  ASSERT_EQ(rec_.Texts().size(), 1) << rec_.Texts().join(u'|').toStdString();
  // The file by its name: nothing else on screen names it.
  EXPECT_TRUE(rec_.Texts()[0].startsWith(model::LangText(98543).arg(path)));
  EXPECT_TRUE(rec_.Texts()[0].contains(model::RecordPartName(model::kPartZones) +
                                       QStringLiteral(": Channels (")))
      << rec_.Texts()[0].toStdString();
  EXPECT_EQ(model::DataState().CurFileName, Path(QStringLiteral("rich_Brenlow.rdt")));
  EXPECT_TRUE(model::DataState().IsUnsavedData);
  EXPECT_FALSE(datafile::IsDataChanged());
  testsupport::ExpectWriteImageBuilds(rec_);

  // Saved under the name it was given, as Brenlow's file; the source stays.
  const auto opened = CopyOfWorking();
  rec_.Clear();
  ASSERT_TRUE(datafile::SaveData());
  EXPECT_EQ(rec_.Texts(), QStringList{QStringLiteral("Save File OK")});
  EXPECT_TRUE(ReadFile(Path(QStringLiteral("rich_Brenlow.rdt"))).startsWith("V1244"));
  EXPECT_EQ(ReadFile(path), source);
  rec_.Clear();
  ASSERT_EQ(datafile::OpenDataFileAt(Path(QStringLiteral("rich_Brenlow.rdt")), quiet), -1);
  EXPECT_TRUE(rec_.Texts().isEmpty()) << rec_.Texts().join(u'|').toStdString();
  EXPECT_EQ(model::DataState().CurFileName, Path(QStringLiteral("rich_Brenlow.rdt")));
  EXPECT_FALSE(model::DataState().IsUnsavedData);
  EXPECT_TRUE(editionbtest::SameDataB(model::Working(), *opened));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, VendraFileKindTest,
                         ::testing::ValuesIn(testsupport::EditionAFileKinds()),
                         [](const ::testing::TestParamInfo<EditionAFileKind>& info) {
                           return std::string(info.param.name);
                         });

// Each value that neither image can take, held whole by a counted legacy
// file, is brought into range by Brenlow's open and named in its one note.
TEST_F(VendraWritableOpenTest, EachValueTheRadioCannotTakeIsFittedAtOpenAndNamed) {
  const QString path =
      RichFile({"Counted", EditionAFileKind::kCounted}, QStringLiteral("all.dcf"), 62);
  rec_.Clear();
  int16_t quiet = -1;
  ASSERT_NE(datafile::OpenDataFileAt(path, quiet), 0) << rec_.Texts().join(u'|').toStdString();
  // The file by its name: nothing else on screen names it.
  testsupport::ExpectEveryMisfitFittedAndNamed(rec_.Texts(), model::LangText(98543).arg(path));
  testsupport::ExpectWriteImageBuilds(rec_);
}

// File/Save after an import asks for a name, offering one beside the source;
// whatever the answer, edition A's file stays byte for byte as it was. Until
// the data are saved the caption names no file (the name offered does not
// exist, and the caption has no part for a file); a legacy file ("*.dcf") is
// no different.
TEST_F(VendraWritableOpenTest, SaveAfterAnImportAsksForANameAndLeavesTheSourceAlone) {
  // The caption without a file, with the band the open left.
  const auto caption = [] {
    return QStringLiteral("Brenla[Brenla:") + model::Globals().BandText + u']';
  };
  const QString legacy =
      RichFile({"Counted", EditionAFileKind::kCounted}, QStringLiteral("old.dcf"), 64);
  int16_t quiet = -1;
  ASSERT_NE(datafile::OpenDataFileAt(legacy, quiet), 0);
  EXPECT_EQ(model::DataState().CurFileName, Path(QStringLiteral("old_Brenlow.rdt")));
  EXPECT_EQ(datafile::DataFileCaption(), caption());

  const QString path =
      RichFile({"V1243", EditionAFileKind::kVersioned, 1243}, QStringLiteral("radio.rdt"), 63);
  const QByteArray source = ReadFile(path);
  ASSERT_NE(datafile::OpenDataFileAt(path, quiet), 0);
  const QString offered = Path(QStringLiteral("radio_Brenlow.rdt"));
  EXPECT_EQ(datafile::DataFileCaption(), caption());

  platform::ScriptedFileChooser chooser;
  platform::ScopedFileChooser scoped(&chooser);
  chooser.QueueAnswers({std::nullopt, offered});
  EXPECT_FALSE(shell::SaveCommand());
  ASSERT_EQ(chooser.Requests().size(), 1u);
  EXPECT_EQ(chooser.Requests()[0].kind, platform::ScriptedFileChooser::Kind::Save);
  EXPECT_EQ(chooser.Requests()[0].request.fileName, offered);
  EXPECT_FALSE(QFileInfo::exists(offered));

  EXPECT_EQ(datafile::DataFileCaption(), caption());

  rec_.Clear();
  EXPECT_TRUE(shell::SaveCommand());
  EXPECT_EQ(rec_.Texts(), QStringList{QStringLiteral("Save File OK")});
  EXPECT_TRUE(ReadFile(offered).startsWith("V1244"));
  EXPECT_EQ(ReadFile(path), source);
  EXPECT_EQ(model::DataState().CurFileName, offered);
  EXPECT_EQ(datafile::DataFileCaption(), caption() + QStringLiteral("[File:") + offered + u']');
}

}  // namespace
