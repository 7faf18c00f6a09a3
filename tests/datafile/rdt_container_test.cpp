/*
 * Checks how data files are framed, probed, opened and saved, using real files in the fixture's
 * folder. A save builds a payload from the working set, wraps it in a tag, a length and a repeated
 * tag, and replaces the file at the current name. An open goes the other way: the probe's result
 * decides whether the payload is read, the legacy reader or the sister import takes over, or the
 * file is refused. The tests share global state (working set, current name, unsaved flag,
 * payload), so each sets what it relies on, and most judge an outcome by the boxes recorded as
 * well as by the data.
 */
#include "datafile/rdt_container.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <csignal>

#include "datafile/change_test.h"
#include "datafile/data_set_copies.h"
#include "datafile/file_data.h"
#include "datafile/file_version.h"
#include "datafile/payload_writer.h"
#include "file_fixture.h"
#include "image/image_limits.h"
#include "model/data_file_hooks.h"
#include "model/member_tidy.h"
#include "model/model_globals.h"
#include "platform/codec.h"
#include "support/data_set_pool.h"
#include "support/rich_data_set.h"

namespace {

using datafile::RdtContainer;

// Builds the unframed payload of a set; tests add the frame themselves so they can damage or retag
// it. A failed build is reported but does not stop the test, since EXPECT_TRUE lets the function
// go on and return what bytes there are.
QByteArray PayloadOf(model::DataSet& set, int version = datafile::kPayloadVersionCurrent) {
  datafile::FileData p;
  EXPECT_TRUE(datafile::BuildPayloadOfVersion(set, p, datafile::PayloadVersion{version, false}))
      << p.Error().toStdString();
  return p.Bytes();
}

// Gives the length field of a frame, lowest byte first, for files whose length must not match the
// payload. The cast to unsigned makes negative lengths well defined: -20 becomes EC FF FF FF.
QByteArray Le32(int32_t v) {
  QByteArray b(4, '\0');
  for (int i = 0; i < 4; ++i)
    b[i] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
  return b;
}

// The box shown for a refused version. It names V1243 as the program's own version, so this text
// and the rows that use it change together when the current version moves on.
QString VersionBox(const char* tag) {
  return QStringLiteral("IsFileData_Ver_Error!\r\nSoft FileVersion:V1243\r\nOpen FileVersion:") +
         QLatin1String(tag);
}

// Adds saving to the common fixture. From the base come rec_, which gathers the message boxes in
// order, and caption_ and redraws_, which let a test see whether the window was touched.
class RdtContainerTest : public datafiletest::DataFileTest {
 protected:
  // Saves the working set to a file through SaveData and clears the boxes.
  QString SaveWorking(const QString& name) {
    const QString path = Path(name);
    // SaveData takes its target from the current file name, so the name must be set first. It
    // stays set after the helper returns.
    model::DataState().CurFileName = path;
    datafile::SaveData();
    EXPECT_EQ(rec_.Texts(), QStringList{QStringLiteral("Save File OK")});
    rec_.Clear();
    return path;
  }
};

TEST_F(RdtContainerTest, WriteDataFileFramesThePayloadAsTheExampleShows) {
  // The payload is only filler: the write frames the shared bytes without reading them as data.
  // 0x1234 is 4660 bytes, and 5 for the tag, 4 for the length and 5 for the trailer make the 4674
  // expected below.
  const QByteArray payload(0x1234, '\x5A');
  datafile::SharedPayload() = datafile::FileData(payload);
  datafile::FileVersion() = QStringLiteral("V1243");
  model::DataState().CurFileName = Path(QStringLiteral("example.rdt"));
  model::DataState().IsUnsavedData = true;

  datafile::WriteDataFile();

  const QByteArray file = ReadFile(Path(QStringLiteral("example.rdt")));
  ASSERT_EQ(file.size(), 4674);
  // The five tag bytes 56 31 32 34 33 are "V1243"; the length 0x1234 follows as 34 12 00 00.
  EXPECT_EQ(file.left(9), QByteArray::fromHex("56313234333412"
                                              "0000"));
  EXPECT_EQ(file.mid(9, 0x1234), payload);
  EXPECT_EQ(file.right(5), QByteArray("V1243"));
  EXPECT_EQ(file, RdtContainer::Frame("V1243", payload));
  EXPECT_EQ(rec_.Texts(), QStringList{QStringLiteral("Save File OK")});
  EXPECT_FALSE(model::DataState().IsUnsavedData);
  EXPECT_EQ(caption_, QStringLiteral("VendraE[VendraE:") + model::Globals().BandText +
                          QStringLiteral("][") + model::LangText(2012) + u':' +
                          Path(QStringLiteral("example.rdt")) + u']');
}

// The probe only classifies the file named in the global state. The results expected here are 0
// for a file to read, 1 for one without a V and number tag, 2 for another model or radio version,
// and 3 for a broken, refused or unreadable file. Only 3 comes with a box.
TEST_F(RdtContainerTest, ProbeSortsFilesByTagTrailerModelAndVersion) {
  const QByteArray current = PayloadOf(model::Working());
  const QByteArray v1231 = PayloadOf(model::Working(), 1231);
  testsupport::DataSetPtr other = CopyOfWorking();
  platform::SetFixedText(other->Header.Model, u"Other", '\0');
  const QByteArray otherModel = PayloadOf(*other);
  other = CopyOfWorking();
  platform::SetFixedText(other->Header.Version, u"V103");
  const QByteArray otherVersion = PayloadOf(*other);
  const QByteArray framed = RdtContainer::Frame("V1243", current);

  struct Row {
    const char* name;
    QByteArray file;
    int16_t result;
    QString box;  // empty: no box
  };
  // Each row departs from a good file in one respect, so the result can be put down to that alone.
  // The refused versions carry a current payload and a matching trailer, leaving just the tag to
  // refuse. A length of -20 would put the trailer at 9 - 20 = -11, before the file begins. Bytes
  // behind a matching trailer do no harm, because the trailer is looked for where the length says,
  // not at the end of the file.
  const std::vector<Row> rows = {
      {"current version", framed, 0, {}},
      {"oldest accepted version", RdtContainer::Frame("V1231", v1231), 0, {}},
      {"bytes after the trailer", framed + QByteArray(100, '\x7F'), 0, {}},
      {"first byte not V", RdtContainer::Frame("X1243", current), 1, {}},
      {"V without a number", RdtContainer::Frame("Vab12", current), 1, {}},
      {"trailer differs", framed.left(framed.size() - 5) + "V1242", 3, FileError()},
      {"shorter than its length", framed.left(framed.size() - 1), 3, FileError()},
      {"length before the start", QByteArray("V1243") + Le32(-20) + current, 3, FileError()},
      {"refused version V1230", RdtContainer::Frame("V1230", current), 3, VersionBox("V1230")},
      {"refused version V1244", RdtContainer::Frame("V1244", current), 3, VersionBox("V1244")},
      {"another model", RdtContainer::Frame("V1243", otherModel), 2, {}},
      {"this model, another radio version", RdtContainer::Frame("V1243", otherVersion), 2, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    rec_.Clear();
    const QString path = Path(QStringLiteral("probe.rdt"));
    // Removing the last row's file first makes sure that none of its bytes can remain behind a
    // shorter one.
    QFile::remove(path);
    ASSERT_TRUE(WriteFile(path, row.file));
    model::DataState().CurFileName = path;
    EXPECT_EQ(datafile::ProbeDataFile(), row.result);
    EXPECT_EQ(rec_.Texts(), row.box.isEmpty() ? QStringList{} : QStringList{row.box});
  }

  // A file that cannot be found gives the same result and box as a damaged one.
  rec_.Clear();
  model::DataState().CurFileName = Path(QStringLiteral("missing.rdt"));
  EXPECT_EQ(datafile::ProbeDataFile(), 3);
  EXPECT_EQ(rec_.Texts(), QStringList{FileError()});
}

TEST_F(RdtContainerTest, SaveThenOpenRestoresTheSavedDataAndMasksTheRingOptions) {
  // An open keeps only the lowest bit of the ring options, so 3 comes back as 1 and 2 as 0.
  model::Working().Header.Option.MsgRing = 3;
  model::Working().Header.Option.CallRing = 2;
  platform::SetFixedText(model::Working().Channels[0].Name, u"Saved");
  const QString path = SaveWorking(QStringLiteral("data.rdt"));
  EXPECT_EQ(ReadFile(path).size(), datafile::SharedPayload().Size() + RdtContainer::kFrameSize);
  const testsupport::DataSetPtr saved = CopyOfWorking();

  // Quiet 0 shows the success box and -1 suppresses it; all other effects must be the same.
  // Frequency and unsaved flag are spoilt before each open so that the second pass cannot succeed
  // on what the first one restored.
  for (int16_t quiet : {int16_t{0}, int16_t{-1}}) {
    SCOPED_TRACE(quiet);
    rec_.Clear();
    redraws_ = 0;
    model::Working().Channels[0].RX_Fre = 145.0;
    model::DataState().IsUnsavedData = true;

    EXPECT_NE(datafile::OpenDataFileAt(path, quiet), 0);

    EXPECT_EQ(rec_.Texts(), quiet ? QStringList{} : QStringList{QStringLiteral("Load File OK")});
    EXPECT_EQ(model::Working().Channels[0].RX_Fre, saved->Channels[0].RX_Fre);
    EXPECT_EQ(platform::FixedText(model::Working().Channels[0].Name), QStringLiteral("Saved"));
    EXPECT_EQ(model::Working().Header.Option.MsgRing, 1);
    EXPECT_EQ(model::Working().Header.Option.CallRing, 0);
    EXPECT_EQ(model::DataState().CurFileName, path);
    EXPECT_FALSE(model::DataState().IsUnsavedData);
    EXPECT_EQ(redraws_, 1);
  }
}

TEST_F(RdtContainerTest, AFailedOpenKeepsTheDataAndTheName) {
  const QByteArray payload = PayloadOf(model::Working());
  const QString before = Path(QStringLiteral("current.rdt"));
  model::DataState().CurFileName = before;
  model::DataState().IsUnsavedData = true;
  // This sets the state that IsDataChanged compares with. It has to come before the edit, or the
  // edit would be part of that state and not count as a change.
  ASSERT_TRUE(datafile::GetCurAllData());       // as after the last save
  model::Working().Channels[0].RX_Fre = 150.0;  // a change not saved yet
  ASSERT_TRUE(datafile::IsDataChanged());
  const testsupport::DataSetPtr working = CopyOfWorking();

  struct Row {
    const char* name;
    QByteArray file;
    QString box;  // the box the refusal starts with
  };
  // The cut payload is framed with its own length of 200, so the frame is sound and the refusal
  // comes only when the fields are read. The others fail earlier. For the last one the probe alone
  // shows no box, as the probe test expects; here the open has to report the refusal.
  const std::vector<Row> rows = {
      {"payload cut short", RdtContainer::Frame("V1243", payload.left(200)),
       QStringLiteral("Get_FileData_Ver_Error")},
      {"refused version", RdtContainer::Frame("V1244", payload), VersionBox("V1244")},
      {"trailer differs", RdtContainer::Frame("V1243", payload).chopped(1) + "2", FileError()},
      {"another model's radio version",
       RdtContainer::Frame("V1243",
                           [&] {
                             testsupport::DataSetPtr other = CopyOfWorking();
                             platform::SetFixedText(other->Header.Version, u"V103");
                             return PayloadOf(*other);
                           }()),
       FileError()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    rec_.Clear();
    const QString path = Path(QStringLiteral("bad.rdt"));
    QFile::remove(path);
    ASSERT_TRUE(WriteFile(path, row.file));
    int16_t quiet = 0;
    EXPECT_EQ(datafile::OpenDataFileAt(path, quiet), 0);
    // Stops the test here unless there is exactly one box, since the next line indexes the list.
    ASSERT_EQ(rec_.Texts().size(), 1);
    EXPECT_TRUE(rec_.Texts()[0].startsWith(row.box)) << rec_.Texts()[0].toStdString();
    EXPECT_EQ(model::DataState().CurFileName, before);
    EXPECT_TRUE(model::DataState().IsUnsavedData);
    EXPECT_TRUE(testsupport::SameData(model::Working(), *working));
    EXPECT_EQ(model::Working().Channels[0].RX_Fre, 150.0);
    // The unsaved change must still be seen, or leaving would not ask to save it.
    EXPECT_TRUE(datafile::IsDataChanged());
    EXPECT_EQ(redraws_, 0);
  }
}

TEST_F(RdtContainerTest, OpenHandsUntaggedFilesToTheLegacyReaderWhateverTheirLength) {
  // Static, so that the lambda can count without a capture. A static keeps its value if the test
  // is repeated in one process, hence the reset.
  static int calls;
  calls = 0;
  datafile::Seams().LoadDcfFile = [](int16_t&) -> int16_t {
    ++calls;
    return 0;
  };
  // No file starts with V, so length must not matter: 5 bytes are less than the 14 of an empty
  // frame, and 4674 is the size of the valid file in the framing example.
  for (qsizetype size : {qsizetype{5}, qsizetype{4674}, qsizetype{20000}}) {
    const QString path = Path(QStringLiteral("legacy.dcf"));
    QFile::remove(path);
    ASSERT_TRUE(WriteFile(path, QByteArray(size, 'A')));
    model::DataState().CurFileName = path;
    int16_t quiet = 0;
    EXPECT_EQ(datafile::OpenDataFile(quiet), 0);
  }
  EXPECT_EQ(calls, 3);
}

TEST_F(RdtContainerTest, SisterModelFilesGoToTheSisterImport) {
  testsupport::DataSetPtr sister = CopyOfWorking();
  platform::SetFixedText(sister->Header.Model, u"Corvel", '\0');
  const QString path = Path(QStringLiteral("sister.rdt"));
  // V1250 is a version this model would refuse with the version box. The plain file error expected
  // below shows that the model in the header is judged before the version.
  ASSERT_TRUE(WriteFile(path, RdtContainer::Frame("V1250", PayloadOf(*sister))));

  // Until the sister-model import is installed, such files are refused.
  int16_t quiet = -1;
  EXPECT_EQ(datafile::OpenDataFileAt(path, quiet), 0);
  EXPECT_EQ(rec_.Texts(), QStringList{FileError()});

  static QString loadedPath;
  static int16_t versionResult;
  loadedPath.clear();
  versionResult = 0;
  // The three hooks run in order: the model check answers 0 for a match, the version check 0 to go
  // on, and the loader nonzero for success. The loader leaves MsgRing at 2 to show that the ring
  // options are masked after a sister import too, giving 0.
  datafile::SisterModelImport& import = datafile::SisterImport();
  import.CheckCorvelModel = [](const QString& m, const QString&)
                                ->int16_t {
                                  return m.startsWith(QStringLiteral("Corvel")) ? 0 : 1;
};
import.CorvelIsFileData_Ver = []()->int16_t { return versionResult;
};  // namespace
import.LoadCorvelFile = [](const QString& p)->int16_t { loadedPath = p;
model::Working().Header.Option.MsgRing = 2;
return -1;
}
;

// A sister import shows "Load File OK" even when the open is quiet.
rec_.Clear();
EXPECT_NE(datafile::OpenDataFileAt(path, quiet), 0);
EXPECT_EQ(loadedPath, path);
EXPECT_EQ(rec_.Texts(), QStringList{QStringLiteral("Load File OK")});
EXPECT_EQ(model::Working().Header.Option.MsgRing, 0);

// A version the sister refuses ends the open without loading.
rec_.Clear();
loadedPath.clear();
// The sister's version result ends the open, which adds no box of its own.
versionResult = 3;
EXPECT_EQ(datafile::OpenDataFileAt(path, quiet), 0);
EXPECT_TRUE(loadedPath.isEmpty());
EXPECT_TRUE(rec_.Texts().isEmpty());
}

TEST_F(RdtContainerTest, DefaultFileLoadsBothSetsSilentlyThroughTheModelHook) {
  testsupport::DataSetPtr defaults = CopyOfWorking();
  platform::SetFixedText(defaults->Channels[0].Name, u"Default");
  const QString path = Path(QStringLiteral("VendraE_0.rdt"));
  ASSERT_TRUE(WriteFile(path, RdtContainer::Frame("V1243", PayloadOf(*defaults))));
  model::DataState().CurFileName = QStringLiteral("keep.rdt");
  model::DataState().IsUnsavedData = true;

  // Unlike an open, loading defaults leaves the current name, the unsaved flag and the window
  // alone. The data still count as unchanged, so the set used for comparison must be loaded along
  // with the working set.
  EXPECT_TRUE(model::DataFileHooksTable().LoadDefaultFile(path));

  EXPECT_TRUE(rec_.Texts().isEmpty()) << rec_.Texts().join(u'|').toStdString();
  EXPECT_EQ(platform::FixedText(model::Working().Channels[0].Name), QStringLiteral("Default"));
  EXPECT_FALSE(datafile::IsDataChanged());
  EXPECT_EQ(model::DataState().CurFileName, QStringLiteral("keep.rdt"));
  EXPECT_TRUE(model::DataState().IsUnsavedData);
  EXPECT_EQ(redraws_, 0);
}

// A default file that the radio image would refuse: every channel made from it
// and every setting it holds go to the radio as they are, without a word.
TEST_F(RdtContainerTest, DefaultFileIsFittedAsAnOpenFitsItsData) {
  testsupport::DataSetPtr defaults = CopyOfWorking();
  defaults->Header.Option.ForcedLock = 49;
  // The ring options keep their lowest bit, as after any open, so that a save
  // and an open give the same data again.
  defaults->Header.Option.MsgRing = 20;
  // With only the lowest bit kept, 20 becomes 0 and 3 becomes 1.
  defaults->Header.Option.CallRing = 3;
  const QString path = Path(QStringLiteral("VendraE_0.rdt"));
  ASSERT_TRUE(WriteFile(path, RdtContainer::Frame("V1243", PayloadOf(*defaults))));

  EXPECT_TRUE(datafile::LoadDefaultFile(path));

  EXPECT_TRUE(rec_.Texts().isEmpty()) << rec_.Texts().join(u'|').toStdString();
  EXPECT_FALSE(image::FirstImageMisfit().has_value());
  EXPECT_LE(model::Working().Header.Option.ForcedLock, 1);
  EXPECT_EQ(model::Working().Header.Option.MsgRing, 0);
  EXPECT_EQ(model::Working().Header.Option.CallRing, 1);
  // Holds only if the corrected values reach the comparison set as well; fitting the working set
  // alone would make fresh defaults look edited.
  EXPECT_FALSE(datafile::IsDataChanged());
}

TEST_F(RdtContainerTest, DefaultFileWhoseLengthExceedsTheFileIsRefused) {
  const QByteArray payload = PayloadOf(model::Working());
  model::Working().Channels[0].RX_Fre = 150.0;
  const testsupport::DataSetPtr working = CopyOfWorking();
  const QString path = Path(QStringLiteral("default.rdt"));
  // The first length points far past the end of the file. The second matches the payload, but the
  // trailer behind it is gone. The third announces no payload and has no trailer either.
  for (const QByteArray& file :
       {QByteArray("V1243") + Le32(0x7FFFFFF0) + payload,
        RdtContainer::Frame("V1243", payload).chopped(5), QByteArray("V1243") + Le32(0)}) {
    rec_.Clear();
    QFile::remove(path);
    ASSERT_TRUE(WriteFile(path, file));
    EXPECT_FALSE(datafile::LoadDefaultFile(path));
    EXPECT_EQ(rec_.Texts(), QStringList{FileError()});
    EXPECT_TRUE(testsupport::SameData(model::Working(), *working));
    // The data are expected to count as unchanged here although the frequency was set above,
    // whereas a failed open keeps such an edit counted as a change.
    EXPECT_FALSE(datafile::IsDataChanged());
  }
}

TEST_F(RdtContainerTest, SavingOverALongerFileLeavesExactlyTheNewFile) {
  const QString path = Path(QStringLiteral("over.rdt"));
  // The old file of 1 MiB is far longer than the new one, so a save that wrote over it in place
  // without cutting it would leave old bytes behind the trailer.
  ASSERT_TRUE(WriteFile(path, QByteArray(1 << 20, '\x33')));
  SaveWorking(QStringLiteral("over.rdt"));
  const QByteArray file = ReadFile(path);
  EXPECT_EQ(file, RdtContainer::Frame("V1243", datafile::SharedPayload().Bytes()));
  // The folder may hold nothing else, so no temporary file survives the save.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("over.rdt")});
}

TEST_F(RdtContainerTest, AFailedSaveReportsItAndKeepsTheOldFile) {
  model::DataState().IsUnsavedData = true;
  caption_ = QStringLiteral("before");
  // An unsaved change, which every failed save below must leave counted as one.
  platform::SetFixedText(model::Working().Channels[0].Name, u"Edited");
  ASSERT_TRUE(datafile::IsDataChanged());

  // A folder that does not exist.
  model::DataState().CurFileName = Path(QStringLiteral("no/such/folder/x.rdt"));
  EXPECT_FALSE(datafile::SaveData());
  EXPECT_EQ(rec_.Texts(), QStringList{FileError()});
  EXPECT_TRUE(model::DataState().IsUnsavedData);
  EXPECT_EQ(caption_, QStringLiteral("before"));
  EXPECT_TRUE(datafile::IsDataChanged());

  // A write that fails part-way: the old file stays whole, no temporary file is left.
  const QString path = Path(QStringLiteral("old.rdt"));
  const QByteArray old(64, '\x11');
  ASSERT_TRUE(WriteFile(path, old));
  model::DataState().CurFileName = path;
  rec_.Clear();
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  // Passing the file size limit raises SIGXFSZ, which ends the process by default. Ignored, it
  // lets the write fail with an error that the save can report.
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = limit;
  // Only the soft limit is lowered, so the process may raise it again afterwards. The limit holds
  // for every file the process writes.
  small.rlim_cur = 300;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool saved = datafile::SaveData();
  // Limit and handler go back before any check, because a failing ASSERT leaves the test at once
  // and would pass the small limit on to later tests.
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(saved);
  // Shows that the limit was really hit: a payload of 300 bytes or fewer might have been written
  // whole or failed for another reason.
  ASSERT_GT(datafile::SharedPayload().Size(), 300);
  EXPECT_EQ(rec_.Texts(), QStringList{FileError()});
  EXPECT_EQ(ReadFile(path), old);
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.rdt")});
  EXPECT_TRUE(model::DataState().IsUnsavedData);
  EXPECT_EQ(caption_, QStringLiteral("before"));
  EXPECT_TRUE(datafile::IsDataChanged());

  // The next save that succeeds makes the data count as saved.
  rec_.Clear();
  EXPECT_TRUE(datafile::SaveData());
  EXPECT_FALSE(datafile::IsDataChanged());
}

// The whole road of File/Save and File/Open on rich data as the program keeps
// them: every field the file carries comes back, and the opened data count
// as unchanged.
TEST_F(RdtContainerTest, RichDataSavedAndOpenedComeBackWhole) {
  model::Working() = *testsupport::RichDataSet(model::Working(), 41, 2000);
  // What an open tidies: values the radio image cannot take, members of lists
  // and zones the program never leaves, and ring options beyond their lowest bit.
  image::FitImageLimits(model::Working(), nullptr);
  model::TidyZoneScanMembers();
  for (model::GCallData& g : model::Working().GroupLists) model::TrimGroupListMembers(g);
  // A reference into the working set, so the masking below changes the data that are saved.
  model::OptionData& o = model::Working().Header.Option;
  // A save stores the current band, whatever the header held.
  model::Working().Header.Band = model::Globals().CurBandCode;
  o.MsgRing = static_cast<int16_t>(o.MsgRing & 1);
  o.CallRing = static_cast<int16_t>(o.CallRing & 1);

  const testsupport::DataSetPtr saved = SaveAndOpenAgain();

  EXPECT_TRUE(testsupport::SameData(model::Working(), *saved));
  EXPECT_FALSE(datafile::IsDataChanged());
}

}  // namespace
