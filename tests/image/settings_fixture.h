#pragma once

// A fixture for the settings converters: the image at its start-up state, the
// settings records at their new-data values and a recorder for message boxes.

#include <QString>
#include <QStringList>

#include "image/image_fixture.h"
#include "model/data_set.h"
#include "model/settings_init.h"
#include "platform/codec.h"
#include "platform/notifier.h"

namespace imagetest {

// From the 5-tone list to the GPS text: every area of the settings converters.
inline constexpr int32_t kSettingsAreas = 0x24C0000;
inline constexpr int32_t kSettingsAreasSize = 0x2501200 - 0x24C0000;

class SettingsTest : public ImageTest {
 protected:
  void SetUp() override {
    ImageTest::SetUp();
    InitRecords();
  }

  // A fresh start for the next case of a table: the settings areas of the
  // image, both block maps, the flags and the records (cheaper than a reset of
  // the whole image).
  void Restart() {
    image::ImageState& s = image::State();
    std::memset(image::CommData() + kSettingsAreas, 0, kSettingsAreasSize);
    s.TransferBlockMap.Clear();
    s.FactoryBlockMap.Clear();
    s.WriteMarking = true;
    s.FactoryExportMode = false;
    image::InitEpmExportFlags();
    s.buildOk = false;
    s.readOk = false;
    notifier_.Clear();
    InitRecords();
  }

  // Every record starts from zeros, since the initialisers leave some fields
  // as they were (a former test's values otherwise).
  static void InitRecords() {
    model::DataSet& set = model::Working();
    set.Header.Option = {};
    set.Header.Tone5 = {};
    set.Header.Tone2 = {};
    set.Header.DTMF = {};
    set.ToneTip = {};
    set.APRS = {};
    set.PowerOn = {};
    set.Tone2Decode = {};
    model::InitOptionData();
    model::Init5ToneData();
    model::Init2ToneData();
    model::InitDTMFData();
  }

  static model::DataSet& Set() { return model::Working(); }
  QStringList Messages() const { return notifier_.Texts(); }

  platform::RecordingNotifier notifier_;
  platform::ScopedNotifier scope_{&notifier_};
};

// The text of a record field as every reader of it sees it.
template <size_t N>
QString FieldText(const char (&field)[N]) {
  return platform::FixedText(field);
}

}  // namespace imagetest
