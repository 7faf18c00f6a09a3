#pragma once

#include <QByteArray>
#include <QString>

#include "datafile/file_data.h"
#include "datafile/model_hooks.h"
#include "datafile/payload_fields.h"
#include "datafile/payload_writer.h"
#include "model/data_set.h"
#include "model/new_data.h"
#include "model/new_data_fixture.h"
#include "platform/notifier.h"

namespace datafiletest {

// New data in both sets (the start-up model globals, the data-file hooks in
// place) and a recorder for the message boxes.
class PayloadTest : public modeltest::NewDataTest {
 protected:
  void SetUp() override {
    NewDataTest::SetUp();
    datafile::InstallModelHooks();
    model::InitAllData();
    rec_.Clear();
  }

  // The payload of a data set in a version; the build must succeed.
  static QByteArray PayloadOf(model::DataSet& set, int version = datafile::kPayloadVersionCurrent) {
    datafile::FileData p;
    EXPECT_TRUE(datafile::BuildPayloadOfVersion(set, p, datafile::PayloadVersion{version, false}))
        << p.Error().toStdString();
    return p.Bytes();
  }

  static QString Tag(int version) { return QStringLiteral("V%1").arg(version); }

  platform::RecordingNotifier rec_;
  platform::ScopedNotifier scope_{&rec_};
};

}  // namespace datafiletest
