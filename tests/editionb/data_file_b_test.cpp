// Brenlow's data files through the program's save and load: a V1244 file
// round trip, a file the reader refuses, and the band's default file at new
// data.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "datafile/rdt_container.h"
#include "model/lang_text.h"
#include "model/member_tidy.h"
#include "model/new_data.h"
#include "payload_b_fixture.h"
#include "platform/codec.h"
#include "platform/program_paths.h"
#include "support/data_set_pool.h"
#include "support/rich_data_set.h"

namespace {

using datafile::RdtContainer;
using editionbtest::PayloadBTest;
using model::DataSet;

class DataFileBTest : public PayloadBTest {
 protected:
  // A rich Brenlow set in the working set, its repeated zone and scan-list
  // members removed as every open removes them, saved to path; the
  // file-image set the save left (group lists trimmed as the file holds them).
  testsupport::DataSetPtr SaveRichSet(const QString& path, uint32_t seed) {
    editionbtest::FillRichDataSetB(model::Working(), seed, 2000);
    model::TidyZoneScanMembers();
    model::DataState().CurFileName = path;
    EXPECT_TRUE(datafile::SaveData());
    return testsupport::CopyOfSet(model::FileImage());
  }
};

TEST_F(DataFileBTest, SavedFileLoadsBackUnchanged) {
  const QString path = Path(QStringLiteral("brenlow.rdt"));
  const auto saved = SaveRichSet(path, 21);
  EXPECT_EQ(rec_.Texts(), QStringList{"Save File OK"});
  const QByteArray file = ReadFile(path);
  EXPECT_EQ(file.left(5), "V1244");
  EXPECT_EQ(file.right(5), "V1244");
  EXPECT_EQ(file.mid(RdtContainer::kPayloadOffset, 8), QByteArray("Brenla\0\0", 8));

  // Other data before the load; fields the file does not hold stay as they were.
  editionbtest::FillRichDataSetB(model::Working(), 22, 2000);
  testsupport::CopyFieldsAReaderKeeps(*saved, model::Working());
  ASSERT_TRUE(datafile::GetCurAllData());
  rec_.Clear();
  EXPECT_EQ(datafile::LoadDataFile(path, 2, 0), -1);
  EXPECT_EQ(rec_.Texts(), QStringList{"Load File OK"});
  EXPECT_TRUE(editionbtest::SameDataB(model::Working(), *saved));
  EXPECT_FALSE(datafile::IsDataChanged());

  // File/Open takes the same road (the probe accepts "V1244" of "Brenla"),
  // then keeps bit 0 of the two ring options.
  editionbtest::FillRichDataSetB(model::Working(), 23, 2000);
  rec_.Clear();
  int16_t quiet = 0;
  EXPECT_EQ(datafile::OpenDataFileAt(path, quiet), -1);
  EXPECT_EQ(rec_.Texts(), QStringList{"Load File OK"});
  saved->Header.Option.MsgRing &= 1;
  saved->Header.Option.CallRing &= 1;
  EXPECT_TRUE(editionbtest::SameDataB(model::Working(), *saved));
}

// Brenlow's contacts have the packed form alone: a text beyond ASCII is saved
// as "?", and the save says so once for the data.
TEST_F(DataFileBTest, ContactTextsThePackedFormCannotHoldAreTold) {
  model::InitAllData();
  model::ContactData& c = model::Working().Contacts[4];
  c.Valid = 1;
  c.Code = 77;
  c.Call_Type = 1;
  platform::SetFixedText(c.Name, QString::fromUtf8("张三 A"));
  const QString path = Path(QStringLiteral("brenlow.rdt"));
  model::DataState().CurFileName = path;
  rec_.Clear();
  ASSERT_TRUE(datafile::SaveData());
  EXPECT_EQ(rec_.Texts(),
            QStringList({"Save File OK", model::LangText(98960) + QStringLiteral("\r\n") +
                                             model::LangText(98215) + QStringLiteral(": 1")}));
  rec_.Clear();
  ASSERT_TRUE(datafile::SaveData());
  EXPECT_EQ(rec_.Texts(), QStringList{"Save File OK"});
  int16_t quiet = -1;
  ASSERT_EQ(datafile::OpenDataFileAt(path, quiet), -1);
  EXPECT_EQ(platform::FixedText(model::Working().Contacts[4].Name), QStringLiteral("?? A"));
}

// One byte more or less in the payload: the box, and the working data and the
// file-image set stay as they were.
TEST_F(DataFileBTest, RefusedFileLeavesTheDataAsTheyWere) {
  const QString path = Path(QStringLiteral("brenlow.rdt"));
  SaveRichSet(path, 24);
  const QByteArray payload =
      ReadFile(path).mid(RdtContainer::kPayloadOffset).chopped(RdtContainer::kTagSize);
  editionbtest::FillRichDataSetB(model::Working(), 25, 2000);
  ASSERT_TRUE(datafile::GetCurAllData());
  const auto working = CopyOfWorking();
  for (const QByteArray& bad : {payload + QByteArray(1, '\0'), payload.chopped(1)}) {
    rec_.Clear();
    QFile::remove(path);
    ASSERT_TRUE(WriteFile(path, RdtContainer::Frame("V1244", bad)));
    EXPECT_EQ(datafile::LoadDataFile(path, 2, 0), 0);
    EXPECT_EQ(rec_.Texts(), QStringList{"Get_FileData_Ver_Error"});
    EXPECT_TRUE(editionbtest::SameDataB(model::Working(), *working));
    EXPECT_FALSE(datafile::IsDataChanged());
  }
}

// "Init/Brenla_<band>.rdt", written by the save, is what File/New gives.
TEST_F(DataFileBTest, BandDefaultFileBecomesTheNewData) {
  QTemporaryDir program;
  ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("Init")));
  platform::ProgramPaths::SetProgramFolder(program.path());
  model::Globals().CurBandCode = 5;
  const auto defaults = SaveRichSet(program.filePath(QStringLiteral("Init/Brenla_5.rdt")), 26);
  editionbtest::FillRichDataSetB(model::Working(), 27, 2000);
  rec_.Clear();

  model::InitAllData();

  EXPECT_TRUE(rec_.Texts().isEmpty()) << rec_.Texts().join(u'|').toStdString();
  // Fields the file does not hold are new data's; the two ring options keep
  // their lowest bit, as after any open.
  testsupport::CopyFieldsAReaderKeeps(model::Working(), *defaults);
  defaults->Header.Option.MsgRing &= 1;
  defaults->Header.Option.CallRing &= 1;
  EXPECT_TRUE(editionbtest::SameDataB(model::Working(), *defaults));
  EXPECT_EQ(model::Working().Header.Band, 5);
  EXPECT_FALSE(datafile::IsDataChanged());
  EXPECT_EQ(model::DataState().CurFileName, QStringLiteral("new.rdt"));
  EXPECT_TRUE(model::DataState().IsUnsavedData);
}

}  // namespace
