// File/Open in Brenlow: which reader a file of each tag, model word and radio
// version reaches, what the user sees, and that a refused file changes
// nothing; the ring options after an open.
#include <gtest/gtest.h>

#include "datafile/rdt_container.h"
#include "model/member_tidy.h"
#include "open_b_fixture.h"
#include "support/data_set_pool.h"
#include "support/rich_data_set.h"

namespace {

using datafile::RdtContainer;
using model::DataSet;

QString VersionMessage(const char* program, const char* tag) {
  return QStringLiteral("IsFileData_Ver_Error!\r\nSoft FileVersion:") + QLatin1String(program) +
         QStringLiteral("\r\nOpen FileVersion:") + QLatin1String(tag);
}

// A payload with another model word and radio version in its header.
QByteArray WithHeader(QByteArray payload, const QByteArray& model, const QByteArray& version) {
  payload.replace(0, 8, model.leftJustified(8, '\0'));
  payload.replace(10, 4, version);
  return payload;
}

class OpenRoutingBTest : public editionbtest::OpenBTest {
 protected:
  // A rich Brenlow set saved by the program to "saved.rdt"; the data as the
  // save left them, with the zone and scan-list members tidied as an open
  // tidies them.
  testsupport::DataSetPtr SaveRichSet() {
    editionbtest::FillRichDataSetB(model::Working(), 61, 2000);
    model::TidyZoneScanMembers();
    model::Working().Header.Option.MsgRing = 1;
    model::Working().Header.Option.CallRing = 0;
    model::DataState().CurFileName = Path(QStringLiteral("saved.rdt"));
    EXPECT_TRUE(datafile::SaveData());
    rec_.Clear();
    return testsupport::CopyOfSet(model::FileImage());
  }
  // The saved file's payload.
  QByteArray SavedPayload() const {
    return ReadFile(Path(QStringLiteral("saved.rdt")))
        .mid(RdtContainer::kPayloadOffset)
        .chopped(RdtContainer::kTagSize);
  }
};

TEST_F(OpenRoutingBTest, EachFileReachesItsReaderOrIsRefusedChangingNothing) {
  const testsupport::DataSetPtr saved = SaveRichSet();
  const QByteArray payload = SavedPayload();
  testsupport::DataSetPtr older = testsupport::CopyOfSet(*saved);
  const QByteArray payload1243 = PayloadOf(*older, 1243);
  const QString loadOk = QStringLiteral("Load File OK");
  const QString fileError = FileError();

  struct Row {
    const char* name;
    QByteArray file;
    int16_t quiet;
    int16_t probe;  // the class ProbeDataFile gives
    QStringList texts;
    bool opens;
    bool editionARoad;
  };
  const auto frame = [](const char* tag, const QByteArray& p) {
    return RdtContainer::Frame(tag, p);
  };
  const Row rows[] = {
      {"saved by Brenlow", frame("V1244", payload), 0, 0, {loadOk}, true, false},
      {"saved by Brenlow, quiet", frame("V1244", payload), -1, 0, {}, true, false},
      {"Brenlow's older version", frame("V1243", payload1243), 0, 0, {loadOk}, true, false},
      {"a later version",
       frame("V1245", payload),
       0,
       3,
       {VersionMessage("V1244", "V1245")},
       false,
       false},
      {"a later version, quiet",
       frame("V1245", payload),
       -1,
       3,
       {VersionMessage("V1244", "V1245")},
       false,
       false},
      {"V1220", frame("V1220", payload), 0, 3, {VersionMessage("V1244", "V1220")}, false, false},
      {"V1230", frame("V1230", payload), 0, 3, {VersionMessage("V1244", "V1230")}, false, false},
      {"tags that differ",
       RdtContainer::Frame("V1244", payload).chopped(5) + "V1243",
       0,
       3,
       {fileError},
       false,
       false},
      {"edition A's model in V1244",
       frame("V1244", WithHeader(payload, "VendraE", "V102")),
       0,
       2,
       {VersionMessage("V1243", "V1244")},
       false,
       false},
      {"edition A's model in V1220",
       frame("V1220", WithHeader(payload, "VendraE", "V102")),
       0,
       2,
       {VersionMessage("V1243", "V1220")},
       false,
       false},
      {"edition A's model with another radio version",
       frame("V1243", WithHeader(payload, "VendraE", "V103")),
       0,
       2,
       {fileError},
       false,
       false},
      {"Brenlow's payload under edition A's header",
       frame("V1243", WithHeader(payload, "VendraE", "V101")),
       0,
       2,
       {QStringLiteral("Get_FileData_Ver_Error")},
       false,
       true},
      {"Brenlow's model with another radio version",
       frame("V1244", WithHeader(payload, "Brenla", "V103")),
       0,
       2,
       {fileError},
       false,
       false},
      {"a sister model's file",
       frame("V1238", WithHeader(payload, "Corvel", "V101")),
       0,
       2,
       {fileError},
       false,
       false},
  };

  // Other data with an unsaved change in the working set.
  // Fields the payload does not carry are the saved set's, so that an open
  // gives back the saved set whole.
  editionbtest::FillRichDataSetB(model::Working(), 62, 100);
  testsupport::CopyFieldsAReaderKeeps(*saved, model::Working());
  ASSERT_TRUE(datafile::GetCurAllData());
  model::Working().RadioIds[0].Valid = model::Working().RadioIds[0].Valid > 0 ? 0 : 1;
  const testsupport::DataSetPtr working = CopyOfWorking();
  const auto fileImage = testsupport::CopyOfSet(model::FileImage());
  const QString previousName = Path(QStringLiteral("previous.rdt"));
  const QString path = Path(QStringLiteral("open.rdt"));
  testsupport::DataSetPtr opened = testsupport::CopyOfSet(*saved);

  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    model::Working() = *working;
    model::FileImage() = *fileImage;
    QFile::remove(path);
    ASSERT_TRUE(WriteFile(path, row.file));
    model::DataState().CurFileName = path;
    EXPECT_EQ(datafile::ProbeDataFile(), row.probe);

    model::DataState().CurFileName = previousName;
    rec_.Clear();
    roadCalls_ = 0;
    int16_t quiet = row.quiet;
    const int16_t result = datafile::OpenDataFileAt(path, quiet);
    EXPECT_EQ(result != 0, row.opens);
    EXPECT_EQ(rec_.Texts(), row.texts);
    EXPECT_EQ(roadCalls_, row.editionARoad ? 1 : 0);
    if (row.editionARoad) {
      EXPECT_EQ(roadPath_, path);
    }
    if (!row.opens) {
      EXPECT_TRUE(SameBytes(model::Working(), *working));
      EXPECT_TRUE(SameBytes(model::FileImage(), *fileImage));
      EXPECT_EQ(model::DataState().CurFileName, previousName);
      EXPECT_TRUE(datafile::IsDataChanged());
      continue;
    }
    EXPECT_EQ(model::DataState().CurFileName, path);
    EXPECT_FALSE(datafile::IsDataChanged());
    EXPECT_EQ(model::Working().DTMFOwnIds[0].Valid, saved->DTMFOwnIds[0].Valid);
    if (row.file.startsWith("V1244")) {
      EXPECT_TRUE(editionbtest::SameDataB(model::Working(), *saved));
    }
  }
}

// The file-image set keeps the ring options as read; the working set keeps
// their lowest bit, which the change test then sees. A payload holds them as
// bytes, a legacy file whole, negative values included: those the radio
// cannot take, so the open brings them to their lowest bit in both sets.
TEST_F(OpenRoutingBTest, RingOptionsKeepTheirLowestBitAfterAnOpen) {
  const testsupport::DataSetPtr set = CopyOfWorking();
  struct Row {
    bool legacy;
    int16_t msgRing, callRing, workingMsg, workingCall, fileMsg, fileCall;
    bool changed;
  };
  for (const Row& row : {Row{false, 3, 2, 1, 0, 3, 2, true}, Row{false, 1, 0, 1, 0, 1, 0, false},
                         Row{false, 255, 128, 1, 0, 255, 128, true},
                         Row{true, 3, 2, 1, 0, 3, 2, true}, Row{true, -1, -2, 1, 0, 1, 0, false}}) {
    SCOPED_TRACE(testing::Message() << row.legacy << " " << row.msgRing << " " << row.callRing);
    set->Header.Option.MsgRing = row.msgRing;
    set->Header.Option.CallRing = row.callRing;
    const QString path =
        Path(row.legacy ? QStringLiteral("rings.dcf") : QStringLiteral("rings.rdt"));
    QFile::remove(path);
    if (row.legacy) {
      model::Working() = *set;
      datafile::ExportDcfFile(path);
    } else {
      ASSERT_TRUE(WriteFile(path, RdtContainer::Frame("V1244", PayloadOf(*set))));
    }
    int16_t quiet = -1;
    ASSERT_EQ(datafile::OpenDataFileAt(path, quiet), -1);
    EXPECT_EQ(model::Working().Header.Option.MsgRing, row.workingMsg);
    EXPECT_EQ(model::Working().Header.Option.CallRing, row.workingCall);
    EXPECT_EQ(model::FileImage().Header.Option.MsgRing, row.fileMsg);
    EXPECT_EQ(model::FileImage().Header.Option.CallRing, row.fileCall);
    EXPECT_EQ(datafile::IsDataChanged(), row.changed);
  }
}

}  // namespace
