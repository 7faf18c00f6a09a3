// Runs in its own program: Install() changes process-wide tables.
#include "editionb/install.h"

#include <gtest/gtest.h>

#include "datafile/file_version.h"
#include "editionb/channel_form_b.h"
#include "editionb/new_data_b.h"
#include "editionb/reference_upkeep.h"
#include "model/band.h"
#include "model/edition.h"
#include "model/lang_text.h"
#include "model/model_globals.h"
#include "model/seams.h"
#include "platform/notifier.h"
#include "platform/program_paths.h"
#include "support/test_env.h"

namespace {

// Both parameter sets come straight from their functions, not through model::Edition(), so this
// test needs no particular edition installed first.
TEST(EditionB, ParametersOfEachProgram) {
  const model::EditionParams a = model::EditionAParams();
  EXPECT_EQ(a.productWord, QStringLiteral("VendraE"));
  EXPECT_EQ(a.programName, QStringLiteral("VendraE"));
  EXPECT_EQ(a.fileVersion, QStringLiteral("V1243"));
  EXPECT_EQ(a.acceptedFileVersions.size(), 13);
  // The comparison covers order as well as content. Edition B's list below adds kind 5 to these
  // two, and its CSV kinds number three more (19 against 16).
  EXPECT_EQ(a.movableListKinds, (std::vector<int>{0, 2}));
  EXPECT_EQ(a.csvListKindCount, 16);

  const model::EditionParams b = editionb::EditionBParams();
  EXPECT_EQ(b.productWord, QStringLiteral("Brenla"));
  EXPECT_EQ(b.programName, QStringLiteral("Brenlow"));
  EXPECT_EQ(b.fileVersion, QStringLiteral("V1244"));
  // Only these two entries are pinned. Unlike edition A's list, whose length of 13 is checked,
  // edition B's may grow without failing here.
  EXPECT_TRUE(b.acceptedFileVersions.contains(QStringLiteral("V1231")));
  EXPECT_TRUE(b.acceptedFileVersions.contains(QStringLiteral("V1244")));
  EXPECT_EQ(b.movableListKinds, (std::vector<int>{0, 2, 5}));
  EXPECT_EQ(b.csvListKindCount, 19);
}

// The same version text is judged before and after Install(): "V1244" gives 3 under edition A's
// check and 0 under edition B's, so the change of result shows that the call really goes through
// the replaced seam.
TEST(EditionB, InstallRepointsTheSeamsAndKeepsEditionAByName) {
  // Declared before the scope that is given its address, so it is destroyed after it.
  platform::RecordingNotifier rec;
  platform::ScopedNotifier scope(&rec);
  // This program installed edition B before its first test; start again from
  // edition A's tables.
  model::SetEdition(model::EditionAParams());
  datafile::Seams() = datafile::DataFileSeams{};
  datafile::FileVersion() = QStringLiteral("V1244");
  // An ASSERT, because the results below mean nothing unless the default-built seams really hold
  // edition A's check.
  ASSERT_EQ(datafile::Seams().IsFileData_Ver, &datafile::IsFileData_VerEditionA);
  EXPECT_EQ(datafile::IsFileData_Ver(), 3);

  editionb::Install();
  EXPECT_EQ(model::Edition().productWord, QStringLiteral("Brenla"));
  EXPECT_EQ(datafile::Seams().IsFileData_Ver, &editionb::IsFileData_Ver);
  // Leaves only messages of edition B's checks for last() to find below.
  rec.Clear();
  EXPECT_EQ(datafile::IsFileData_Ver(), 0);
  datafile::FileVersion() = QStringLiteral("V1245");
  EXPECT_EQ(datafile::IsFileData_Ver(), 3);
  EXPECT_EQ(
      rec.Texts().last(),
      QStringLiteral("IsFileData_Ver_Error!\r\nSoft FileVersion:V1244\r\nOpen FileVersion:V1245"));
  // Edition A's check stays callable by name, for edition A's files.
  datafile::FileVersion() = QStringLiteral("V1244");
  // Called directly, past the seam, it still refuses the version that edition B's check accepted
  // above.
  EXPECT_EQ(datafile::IsFileData_VerEditionA(), 3);

  // The model word of new data follows the edition.
  model::InitModelGlobals();
  EXPECT_EQ(model::Globals().CurModelWord, QStringLiteral("Brenla"));
}

TEST(EditionB, InstallPointsTheModelSeamsAtEditionBsProcedures) {
  // Without this reset the comparisons below could pass on pointers left by an earlier Install(),
  // even if this one set nothing.
  model::Seams() = model::EditionAModelSeams();
  editionb::Install();
  const model::ModelSeams& b = model::Seams();
  EXPECT_EQ(b.InitDTMFData, &editionb::InitDTMFData);
  EXPECT_EQ(b.Init5ToneData, &editionb::Init5ToneData);
  EXPECT_EQ(b.InitRadioIds, &editionb::InitRadioIds);
  EXPECT_EQ(b.SetFactoryChannelFields, &editionb::SetFactoryChannelFields);
  EXPECT_EQ(b.StoreChannelRecord, &editionb::StoreChannelRecord);
  EXPECT_EQ(b.LoadChannelRecord, &editionb::LoadChannelRecord);
  EXPECT_EQ(b.UpdateChannelScanRefs, &editionb::UpdateChannelScanRefs);
  EXPECT_EQ(b.UpdateChannelSignalRefs, &editionb::UpdateChannelSignalRefs);
  EXPECT_EQ(b.FindZoneByName, &editionb::FindZoneByName);
  EXPECT_EQ(b.InitOptionData, &editionb::InitOptionData);
  // Shared by both editions: the fixed template fields and the swap upkeep.
  const model::ModelSeams a = model::EditionAModelSeams();
  EXPECT_EQ(b.SetChannelTemplateDefaults, a.SetChannelTemplateDefaults);
  EXPECT_EQ(b.UpdateRefsAfterSwap, a.UpdateRefsAfterSwap);
}

TEST(EditionB, TheTwoProgramsUseDifferentUserFolders) {
  // Init() changes the folders for the whole process, so both are kept here and put back at the
  // end.
  const QString oldUser = platform::ProgramPaths::UserFolder();
  const QString oldProgram = platform::ProgramPaths::ProgramFolder();
  platform::ProgramPaths::Init(model::EditionAParams().programName);
  const QString a = platform::ProgramPaths::UserFolder();
  platform::ProgramPaths::Init(editionb::EditionBParams().programName);
  const QString b = platform::ProgramPaths::UserFolder();
  // EXPECT rather than ASSERT: a failure here must not skip the restoring lines below.
  EXPECT_NE(a, b);
  // The folder is named after programName, "Brenlow", not after productWord, "Brenla".
  EXPECT_TRUE(b.endsWith(QStringLiteral("/Brenlow")));
  platform::ProgramPaths::SetUserFolder(oldUser);
  platform::ProgramPaths::SetProgramFolder(oldProgram);
}

}  // namespace
