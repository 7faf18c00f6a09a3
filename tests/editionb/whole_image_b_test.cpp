// Brenlow's whole data set into the image and back, through every converter
// edition B puts behind the image seams.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "editionb/whole_image_b_fixture.h"
#include "image/comm_data.h"
#include "image/whole_image.h"
#include "model/lang_text.h"
#include "support/data_set_pool.h"

namespace {

using image::State;
using model::DataSet;

class WholeImageB : public editionbtest::WholeImageBTest {};

TEST_F(WholeImageB, ARichDataSetComesBackButForWhatTheImageCannotHold) {
  MakeRichDataSetB();
  ChooseBoth();
  image::BuildCommData();
  ASSERT_TRUE(State().buildOk) << notifier_.Texts().join(u'\n').toStdString();
  // The build compacts the contact lists of the working data: that is what
  // must come back.
  const auto written = testsupport::CopyOfSet(Set());
  EXPECT_EQ(imagetest::MarkedBlocks(State().TransferBlockMap.get()),
            editionbtest::ExpectedBlocksB(*written));

  model::InitAllData();
  State().readOk = true;
  image::ParseCommData();
  ASSERT_TRUE(State().readOk) << notifier_.Texts().join(u'\n').toStdString();
  editionbtest::ExpectSameDataB(Set(), *written);

  // Edition B's own values, named, so that a change in the lossy list
  // cannot hide them.
  const DataSet& d = Set();
  EXPECT_EQ(d.Header.Option.LockBits, 0x1B);
  EXPECT_EQ(d.Header.Option.SimpRepterSlot, 2);
  EXPECT_EQ(d.Header.Option.MeasurePeriod, 30);
  EXPECT_EQ(d.PowerOn.BookOwnId, 1);
  EXPECT_EQ(d.PowerOn.RxBKLightDelay, 30);
  EXPECT_EQ(d.PowerOn.StartCurChan2, 250);
  EXPECT_EQ(platform::FixedText(d.DTMFOwnIds[3].Code), QStringLiteral("700"));
  EXPECT_EQ(platform::FixedText(d.Tone5OwnIds[1].Code), QStringLiteral("12"));
  EXPECT_EQ(d.Channels[5].ChannelScanListSet, written->Channels[5].ChannelScanListSet);
  EXPECT_EQ(d.RadioIds[0].Code, written->RadioIds[0].Code);
  EXPECT_EQ(d.RadioIds[1].Valid, 0);
}

TEST_F(WholeImageB, AValueThatDoesNotFitStopsTheBuildAndTheOtherConvertersStillRun) {
  MakeRichDataSetB();
  Set().Header.Option.Language = 300;
  ChooseBoth();
  image::BuildCommData();
  EXPECT_FALSE(State().buildOk);
  // The box waits for the end of the session and names the value.
  EXPECT_TRUE(notifier_.Texts().isEmpty()) << notifier_.Texts().join(u'|').toStdString();
  EXPECT_EQ(State().buildFailure, model::LangText(98962) + QStringLiteral("\r\n") +
                                      model::LangText(98223) +
                                      QStringLiteral(": Menu Language 300"));
  // The channels before and the DTMF own IDs after the settings were written.
  EXPECT_NE(image::ImageByte(image::kChannelBitmap), 0);
  EXPECT_NE(image::ImageByte(editionb::kDtmfOwnIdBitmap), 0);
}

}  // namespace
