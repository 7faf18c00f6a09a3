#pragma once

#include <QByteArray>
#include <QString>
#include <cstring>

#include "datafile/file_fixture.h"
#include "sistermodels/sister_load.h"
#include "std_fixture.h"

namespace sistertest {

// The data file's open flow as the program runs it (datafile/file_fixture.h)
// with the sister-model import installed.
class SisterLoadTest : public datafiletest::DataFileTest {
 protected:
  void SetUp() override {
    DataFileTest::SetUp();
    sistermodels::InstallSisterModelImport();
  }

  // Writes a file of the bytes, or a data file of the tag around the payload; its path.
  QString WriteBytes(const QString& name, const QByteArray& bytes) const {
    const QString path = Path(name);
    EXPECT_TRUE(WriteFile(path, bytes));
    return path;
  }
  QString WriteDataFile(const QString& name, const QString& tag, const QByteArray& payload) const {
    return WriteBytes(name, datafile::RdtContainer::Frame(tag.toLatin1(), payload));
  }

  // The user's data before an open: every record and setting the pattern of
  // std_fixture.h, saved as the file-image set, then edited without a save.
  static void UnsavedPatternData() {
    sistermodelstest::FillPattern(model::Working());
    ASSERT_TRUE(datafile::GetCurAllData());
    // The unsaved edit, in a field no tree carries.
    std::memcpy(model::Working().Header.Alert.AlarmText1, "Edited", 6);
    model::DataState().CurFileName = QStringLiteral("previous.rdt");
    model::DataState().IsUnsavedData = false;
  }

  QString Boxes() const { return rec_.Texts().join(u'|'); }
};

}  // namespace sistertest
