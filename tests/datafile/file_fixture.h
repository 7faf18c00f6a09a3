#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "data_fixture.h"
#include "datafile/change_test.h"
#include "datafile/data_set_copies.h"
#include "datafile/dcf_file.h"
#include "datafile/file_version.h"
#include "datafile/rdt_container.h"
#include "model/lang_text.h"
#include "model/new_data.h"
#include "platform/notifier.h"
#include "support/data_set_pool.h"
#include "support/rich_data_set.h"

namespace datafiletest {

// A data set in both sets (data_fixture.h), a folder for files, a recorder for
// the message boxes and a counter of grid redraws. The data-file seams, the
// shell and sister-model hooks and the data set's name are put back afterwards.
class DataFileTest : public DataSetTest {
 protected:
  void SetUp() override {
    DataSetTest::SetUp();
    savedSeams_ = datafile::Seams();
    savedShell_ = datafile::Shell();
    savedSister_ = datafile::SisterImport();
    savedState_ = model::DataState();
    redraws_ = 0;
    caption_.clear();
    datafile::Shell().ShowListByData = [] { ++redraws_; };
    datafile::Shell().SetCaption = [](const QString& text) { caption_ = text; };
    rec_.Clear();
  }
  void TearDown() override {
    datafile::Seams() = savedSeams_;
    datafile::Shell() = savedShell_;
    datafile::SisterImport() = savedSister_;
    model::DataState() = savedState_;
    // Both sets back to their zero-filled start: the files these tests read
    // leave values that new data does not reset (the legacy flags, say).
    testsupport::ZeroSet(model::Working());
    testsupport::ZeroSet(model::FileImage());
    DataSetTest::TearDown();
  }

  QString Path(const QString& name) const { return dir_.filePath(name); }

  static bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
  }
  static QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // A copy of the working set, on the heap (a set is tens of megabytes).
  static testsupport::DataSetPtr CopyOfWorking() {
    return testsupport::CopyOfSet(model::Working());
  }

  static QString FileError() { return model::LangText(99113); }

  // Saves the working data as File/Save does and opens the saved file again,
  // expecting both to succeed without any other message; returns the data as
  // they were before the save.
  testsupport::DataSetPtr SaveAndOpenAgain() {
    auto before = CopyOfWorking();
    rec_.Clear();
    model::DataState().CurFileName = Path(QStringLiteral("saved.rdt"));
    datafile::SaveData();
    EXPECT_EQ(rec_.Texts(), QStringList{QStringLiteral("Save File OK")});
    rec_.Clear();
    int16_t quiet = -1;
    EXPECT_NE(datafile::OpenDataFileAt(Path(QStringLiteral("saved.rdt")), quiet), 0);
    EXPECT_TRUE(rec_.Texts().isEmpty()) << rec_.Texts().join(u'|').toStdString();
    return before;
  }
  // Three counted contacts after an open brought them into the packed form's
  // ranges: the first (call type 2, ring 3, ID 16777215) kept, the second's
  // call type and ring reset to 0 (its ID 200 kept), the third (an ID beyond
  // 24 bits) not in use.
  static void ExpectFittedContacts() {
    const auto& c = model::Working().Contacts;
    EXPECT_EQ(c[0].Valid, 1);
    EXPECT_EQ(c[0].Call_Type, 2);
    EXPECT_EQ(c[0].Ring, 3);
    EXPECT_EQ(c[0].Code, 16777215);
    EXPECT_EQ(c[1].Valid, 1);
    EXPECT_EQ(c[1].Call_Type, 0);
    EXPECT_EQ(c[1].Ring, 0);
    EXPECT_EQ(c[1].Code, 200);
    EXPECT_EQ(c[2].Valid, 0);
  }

  // Exports the working set as a legacy file; the file's bytes. The export
  // saves nothing, so a change stays a change. What the file holds is then put
  // in the file-image set, with the layout flags the export stores, for the
  // tests to read.
  QByteArray Export() {
    const bool changed = datafile::IsDataChanged();
    const QString path = Path(QStringLiteral("export.dcf"));
    datafile::ExportDcfFile(path);
    EXPECT_EQ(rec_.Texts(), QStringList{QStringLiteral("Export File OK")});
    rec_.Clear();
    EXPECT_EQ(datafile::IsDataChanged(), changed);
    datafile::GetCurAllData();
    model::OptionData& o = model::FileImage().Header.Option;
    o.DcfScanNumbering = o.DcfGroupList332 = o.DcfContactsPacked = 1;
    o.DcfIdListPacked = o.DcfCounted = 1;
    return ReadFile(path);
  }

  // The legacy export takes the working data.
  void ExpectLegacyExport() {
    rec_.Clear();
    datafile::ExportDcfFile(Path(QStringLiteral("export.dcf")));
    EXPECT_EQ(rec_.Texts(), QStringList{QStringLiteral("Export File OK")});
  }

  QTemporaryDir dir_;
  platform::RecordingNotifier rec_;
  platform::ScopedNotifier scope_{&rec_};
  static inline int redraws_ = 0;
  static inline QString caption_;

 private:
  datafile::DataFileSeams savedSeams_;
  datafile::ShellHooks savedShell_;
  datafile::SisterModelImport savedSister_;
  model::DataSetState savedState_;
};

}  // namespace datafiletest
