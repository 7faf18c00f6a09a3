#pragma once

// A converter test of edition B: edition A's converter fixture with the image
// seams pointed at edition B's converters, and the settings records and own-ID
// lists those converters use emptied.

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <span>
#include <utility>

#include "editionb/install.h"
#include "image/list_image_fixture.h"
#include "model/data_set.h"
#include "platform/codec.h"

namespace editionbtest {

// An own-ID entry in use.
inline model::DTMFOwnIdEntry DtmfOwnId(const char16_t* code, int16_t ack = 0,
                                       const char16_t* name = u"") {
  model::DTMFOwnIdEntry e{};
  e.Valid = 1;
  e.UncodeAck = ack;
  platform::SetFixedText(e.Code, QStringView(code));
  platform::SetFixedText(e.Name, QStringView(name));
  return e;
}
inline model::Tone5OwnIdEntry Tone5OwnId(const char16_t* code, int16_t toneSet, int16_t toneLong,
                                         int16_t ack, const char16_t* name) {
  model::Tone5OwnIdEntry e{};
  e.Valid = 1;
  e.ToneSet = toneSet;
  e.ToneLong = toneLong;
  e.UncodeAck = ack;
  platform::SetFixedText(e.Code, QStringView(code));
  platform::SetFixedText(e.Name, QStringView(name));
  return e;
}

class ImageBTest : public imagetest::ListImageTest {
 protected:
  void SetUp() override {
    ListImageTest::SetUp();
    editionb::InstallImageConverters();
    model::DataSet& d = model::Working();
    d.Header.DTMF = {};
    d.Header.Tone5 = {};
    d.DTMFOwnIds = {};
    d.Tone5OwnIds = {};
  }

  static model::DataSet& Set() { return model::Working(); }
  QStringList Messages() const { return notifier_.Texts(); }

  // A converter run as the whole build or read runs it: its flag set first.
  static bool Build(bool (*writer)()) {
    StartBuild();
    return writer();
  }
  static bool Read(bool (*reader)()) {
    StartRead();
    return reader();
  }

  // A fresh image in factory export mode with the category's box off.
  static void StartFactoryExportWithout(image::EpmCategory category) {
    imagetest::ResetImageState();
    editionb::InstallImageConverters();
    image::ImageState& s = image::State();
    s.WriteMarking = false;
    s.FactoryExportMode = true;
    s.EpmCategoryFlags[category] = 0;
  }

  // A case of a failing write: what it spoils in otherwise good tables.
  using Spoil = std::pair<const char*, std::function<void()>>;
  // For each case: `fresh` sets up good tables, the case spoils them, and
  // `writer` must then fail with the box `box` alone and clear build-ok.
  void ExpectEachBuildFails(std::span<const Spoil> cases, const std::function<void()>& fresh,
                            bool (*writer)(), const char* box) {
    for (const auto& [what, spoil] : cases) {
      notifier_.Clear();
      fresh();
      spoil();
      EXPECT_FALSE(Build(writer)) << what;
      EXPECT_FALSE(image::State().buildOk) << what;
      EXPECT_EQ(Messages(), QStringList{QLatin1String(box)}) << what;
    }
  }
};

}  // namespace editionbtest
