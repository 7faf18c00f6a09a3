#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cstring>

#include "image/comm_data.h"
#include "image/converter_hooks.h"
#include "image/image_fixture.h"
#include "model/data_set.h"
#include "model/seams.h"
#include "platform/codec.h"
#include "platform/notifier.h"

namespace imagetest {

// A converter test: the image in its start-up state, the list tables the
// converters use emptied, edition A's model procedures, no converter hooks,
// and every message box recorded.
class ListImageTest : public ImageTest {
 protected:
  void SetUp() override {
    ImageTest::SetUp();
    savedModelSeams_ = model::Seams();
    model::Seams() = model::EditionAModelSeams();
    ClearTables();
    image::ConverterHooksTable() = {nullptr, nullptr, nullptr};
  }
  void TearDown() override {
    image::ConverterHooksTable() = {nullptr, nullptr, nullptr};
    model::Seams() = savedModelSeams_;
    ImageTest::TearDown();
  }

  static void ClearTables() {
    model::DataSet& d = model::Working();
    std::memset(d.Channels.data(), 0, sizeof d.Channels);
    std::memset(d.RadioIds.data(), 0, sizeof d.RadioIds);
    std::memset(d.Zones.data(), 0, sizeof d.Zones);
    std::memset(d.ScanLists.data(), 0, sizeof d.ScanLists);
    std::memset(d.AddressBook.data(), 0, sizeof d.AddressBook);
  }

  // Builds an image for a write: the build-ok flag set as the whole build sets it.
  static void StartBuild() { image::State().buildOk = true; }
  // Starts reading the image back, as the end of a read does.
  static void StartRead() { image::State().readOk = true; }

  platform::RecordingNotifier notifier_;
  platform::ScopedNotifier scopedNotifier_{&notifier_};

 private:
  model::ModelSeams savedModelSeams_{};
};

// The text of a record's fixed-width field, as the grids show it.
template <size_t N>
QString Text(const char (&field)[N]) {
  return platform::FixedText(field);
}

}  // namespace imagetest
