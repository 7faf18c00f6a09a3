#pragma once

// Edition A's files read into Brenlow's import set in tests: new Brenlow data
// in both sets (the open fixture), the import set back at its start, and
// the two readers fed from bytes the test made.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

#include "datafile/file_data.h"
#include "datafile/file_version.h"
#include "datafile/rdt_container.h"
#include "editionb/vendra_import_set.h"
#include "editionb/vendra_readers.h"
#include "image/image_limits.h"
#include "image/seams.h"
#include "model/data_set.h"
#include "open_b_fixture.h"
#include "platform/codec.h"
#include "support/data_set_bytes.h"
#include "support/data_set_pool.h"
#include "support/empty_data_set.h"
#include "support/rich_data_set.h"

namespace editionbtest {

class VendraImportTest : public OpenBTest {
 protected:
  void SetUp() override {
    OpenBTest::SetUp();
    editionb::ResetVendraImportSet();
    working_ = CopyOfWorking();
    fileImage_ = testsupport::CopyOfSet(model::FileImage());
  }
  void TearDown() override {
    editionb::ResetVendraImportSet();
    OpenBTest::TearDown();
  }

  // A payload under a tag, where File/Open's container read leaves them, read
  // by the edition-A payload reader.
  static bool ReadPayload(const QByteArray& payload, const QString& tag) {
    datafile::SharedPayload() = datafile::FileData(payload);
    datafile::FileVersion() = tag;
    return editionb::GetVendraFileData();
  }
  // A legacy file's bytes, written to a file and read by the legacy reader.
  bool ReadLegacy(const QByteArray& bytes) {
    const QString path = Path(QStringLiteral("vendra.dcf"));
    QFile::remove(path);
    EXPECT_TRUE(WriteFile(path, bytes));
    return editionb::ReadVendraImageFile(path);
  }

  static model::DataSet& Import() { return editionb::VendraImportSet(); }
  // Edition A's rich data set (support/rich_data_set.h) under edition A's
  // model word and radio version.
  static testsupport::DataSetPtr RichEditionASet(uint32_t seed, int dmrIdRows) {
    testsupport::DataSetPtr set = testsupport::RichDataSet(model::Working(), seed, dmrIdRows);
    platform::SetFixedText(set->Header.Model, u"VendraE", '\0');
    platform::SetFixedText(set->Header.Version, u"V102", '\0');
    return set;
  }
  // What edition A's radio image cannot take brought into range, as edition
  // A's open does, whatever edition is installed.
  static void FitToEditionAImage(model::DataSet& set) {
    const image::ImageSeams kept = image::Seams();
    image::Seams().ChannelLayout = &image::ChannelLayoutEditionA;
    image::Seams().OptionRows = &image::OptionRows;
    image::Seams().WalkEditionLimits = &image::WalkEditionLimitsEditionA;
    image::FitImageLimits(set, nullptr);
    image::Seams() = kept;
  }
  // Edition A's header and no list record in use; the counted layout's flags
  // as edition A's exporter sets them.
  static testsupport::DataSetPtr EmptyEditionASet() {
    auto s = testsupport::NewDataSet();
    testsupport::EmptyDataSet(*s);
    platform::SetFixedText(s->Header.Model, u"VendraE", '\0');
    platform::SetFixedText(s->Header.Version, u"V102", '\0');
    model::OptionData& o = s->Header.Option;
    o.DcfScanNumbering = o.DcfGroupList332 = o.DcfContactsPacked = o.DcfIdListPacked = 1;
    return s;
  }
  static testsupport::DataSetPtr CopyOf(const model::DataSet& set) {
    return testsupport::CopyOfSet(set);
  }

  // Neither the working set nor the file-image set changed since SetUp.
  void ExpectProgramDataUntouched() const {
    EXPECT_TRUE(SameBytes(model::Working(), *working_));
    EXPECT_TRUE(SameBytes(model::FileImage(), *fileImage_));
  }

  testsupport::DataSetPtr working_;
  testsupport::DataSetPtr fileImage_;
};

}  // namespace editionbtest
