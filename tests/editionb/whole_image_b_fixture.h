#pragma once

// Edition B's whole data set through the image: edition A's rich data set
// with edition B's own lists and settings on top, what edition B's image
// cannot bring back, the blocks its build marks, and the comparison of a
// data set read back with the one written.

#include <gtest/gtest.h>

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <vector>

#include "editionb/install.h"
#include "editionb/memory_map_b.h"
#include "image/whole_image_fixture.h"
#include "model/channel_template.h"
#include "support/data_set_pool.h"

namespace editionbtest {

using image::wholeimage::Canon;
using model::DataSet;
using platform::SetFixedText;

// The own IDs the rich data set uses.
inline constexpr int kDtmfOwnIdsUsed[] = {0, 3, 17, 249};
inline constexpr int kTone5OwnIdsUsed[] = {0, 1, 128, 249};

class WholeImageBTest : public image::wholeimage::WholeImageTest {
 protected:
  // Edition A's converter fixture puts edition A's model procedures in
  // place; the Brenlow program has its own throughout.
  void SetUp() override {
    WholeImageTest::SetUp();
    editionb::Install();
    savedTemplate_ = model::ChannelTemplate();
  }
  // New data and the image's reads fill the channel template: it is put back.
  void TearDown() override {
    model::ChannelTemplate() = savedTemplate_;
    WholeImageTest::TearDown();
  }

  static void MakeRichDataSetB() {
    MakeRichDataSet();
    DataSet& d = Set();
    const char16_t* dtmfCodes[] = {u"000", u"7", u"45", u"999"};
    for (int k = 0; k < 4; ++k) {
      model::DTMFOwnIdEntry& e = d.DTMFOwnIds[kDtmfOwnIdsUsed[k]];
      e.Valid = 1;
      e.UncodeAck = static_cast<int16_t>(k % 3);
      SetFixedText(e.Code, QStringView(dtmfCodes[k]));
      SetFixedText(e.Name, QStringLiteral("DTMF own %1").arg(k));
    }
    const char16_t* tone5Codes[] = {u"1234567", u"12", u"", u"98765"};
    for (int k = 0; k < 4; ++k) {
      model::Tone5OwnIdEntry& e = d.Tone5OwnIds[kTone5OwnIdsUsed[k]];
      e.Valid = 1;
      e.ToneSet = static_cast<int16_t>(k * 4);
      e.ToneLong = static_cast<int16_t>(40 + 20 * k);
      e.UncodeAck = static_cast<int16_t>(k % 2);
      SetFixedText(e.Code, QStringView(tone5Codes[k]));
      SetFixedText(e.Name, QStringLiteral("5-tone own %1").arg(k));
    }
    for (int n = 0; n < image::wholeimage::kChannelsUsed; ++n) {
      model::CHData& c = d.Channels[n];
      c.DtmfOwnId = static_cast<uint8_t>(kDtmfOwnIdsUsed[n % 4]);
      c.R5toneOwnId = static_cast<uint8_t>(kTone5OwnIdsUsed[(n + 1) % 4]);
      c.ChannelScanListSet = {static_cast<uint8_t>(n % 3), 255, 255, 255, 255, 255, 255, 255};
      if (n % 5 == 0) c.ChannelScanListSet[7] = 2;
    }

    model::OptionData& o = d.Header.Option;
    o.SimpRepter = 1;
    o.SimpRepterVoiceEn = 1;
    o.SimpRepterSlot = 2;
    o.LockBits = 0x1B;
    o.MeasurePeriod = 30;
    o.MenuDisWorkContact = 1;
    o.KeyVoiceSet = 7;
    o.TxLastCallDis = 1;
    o.DisUnitSet = 1;
    o.AutoRepeaterB = 3;
    d.PowerOn.BookOwnId = 1;
    d.PowerOn.LastHeardChanSet = 1;
    d.PowerOn.RxBKLightDelay = 30;
    d.PowerOn.StartCurChan2 = 250;
    model::Tone5Data& t5 = d.Header.Tone5;
    SetFixedText(t5.UncodeTones, u"246813");
    t5.UncodeToneCount = 6;
    // Edition B has no 7-digit own code.
    SetFixedText(t5.UncodeTones2, u"");
  }

 private:
  model::CHData savedTemplate_{};
};

// Texts that do not come back as they were, and fields edition B's image
// has no place for, put to one value on both sides; then edition A's list.
// UncodeTones is left to the caller: edition B carries its first five digits.
inline void ForgetLossyFieldsB(DataSet& d) {
  // A channel's single scan list: the scan-list set takes its place.
  for (model::CHData& c : d.Channels) c.ScanList = 0;
  // A DTMF own ID goes as three digit bytes: a shorter code comes back
  // padded with "0".
  for (model::DTMFOwnIdEntry& e : d.DTMFOwnIds) {
    QByteArray code = platform::FixedText(e.Code).toLatin1();
    if (e.Valid > 0 && code.size() < 3)
      SetFixedText(e.Code, QString::fromLatin1(code.leftJustified(3, '0')));
    Canon(e.Code);
    Canon(e.Name);
  }
  for (model::Tone5OwnIdEntry& e : d.Tone5OwnIds) {
    Canon(e.Code);
    Canon(e.Name);
  }
  // One radio ID: a read takes record 0 alone.
  for (size_t i = 1; i < d.RadioIds.size(); ++i) d.RadioIds[i].Valid = 0;
  // The 7-digit own code and edition A's four lock flags and BookOwnId.
  std::memset(d.Header.Tone5.UncodeTones2, 0, sizeof d.Header.Tone5.UncodeTones2);
  model::OptionData& o = d.Header.Option;
  o.Knob_Lock = o.Keyboard_Lock = o.SideKey_Lock = o.ForcedLock = 0;
  o.BookOwnId = 0;
  image::wholeimage::ForgetLossyFields(d);
}

// A frequency as the image holds it, in 10 Hz units.
inline long long TenHz(double mhz) { return std::llround(mhz * 100000); }

// A data set read back against the one written, lossy fields forgotten on
// copies of both.
inline void ExpectSameDataB(const DataSet& readBack, const DataSet& original) {
  using image::wholeimage::ExpectSameRecord;
  using image::wholeimage::ExpectSameUsedRecords;
  // The decode code: its first five digits; the sixth is not in the image.
  const QString readCode = platform::FixedText(readBack.Header.Tone5.UncodeTones);
  EXPECT_EQ(readCode.size(), 6);
  EXPECT_EQ(readCode.left(5), platform::FixedText(original.Header.Tone5.UncodeTones).left(5));

  const auto read = testsupport::CopyOfSet(readBack);
  const auto written = testsupport::CopyOfSet(original);
  ForgetLossyFieldsB(*read);
  ForgetLossyFieldsB(*written);
  image::wholeimage::ExpectSameUsedLists(*read, *written);
  ExpectSameUsedRecords(read->DTMFOwnIds, written->DTMFOwnIds, "DTMF own ID");
  ExpectSameUsedRecords(read->Tone5OwnIds, written->Tone5OwnIds, "5-tone own ID");
  for (int k = 0; k < model::kEncryptionKeyCount; ++k)
    ExpectSameRecord(read->EncryptionKeys[k], written->EncryptionKeys[k], "key", k);
  for (int n = 0; n < model::kAutoRepOffsetCount; ++n)
    EXPECT_EQ(TenHz(read->AutoRepFreqs[n]), TenHz(written->AutoRepFreqs[n])) << "offset " << n;
  // The header holds the options, the three signalling records, the alarm
  // and the one-touch keys.
  ExpectSameRecord(read->Header, written->Header, "header", 0);
  ExpectSameRecord(read->ToneTip, written->ToneTip, "prompt tones", 0);
  ExpectSameRecord(read->APRS, written->APRS, "APRS", 0);
  ExpectSameRecord(read->PowerOn, written->PowerOn, "power-on", 0);
  EXPECT_EQ(read->AutoRepFreq, written->AutoRepFreq);
  EXPECT_EQ(QByteArray(read->GpsExampleText, 32), QByteArray(written->GpsExampleText, 32));
}

// The blocks an edition B build of the data set must mark: edition A's, with
// the 224-byte settings block, both own-ID bitmaps and the used own IDs.
inline std::vector<int32_t> ExpectedBlocksB(const DataSet& d) {
  const std::vector<int32_t> a = image::wholeimage::ExpectedBlocks(d);
  std::set<int32_t> blocks(a.begin(), a.end());
  const auto mark = [&blocks](int32_t address, int32_t length) {
    for (int32_t b = address / image::kBlockSize; b <= (address + length - 1) / image::kBlockSize;
         ++b)
      blocks.insert(b);
  };
  mark(image::kGeneralSettings, editionb::kGeneralSettingsSizeB);
  mark(editionb::kDtmfOwnIdBitmap, editionb::kOwnIdBitmapSize);
  mark(editionb::kTone5OwnIdBitmap, editionb::kOwnIdBitmapSize);
  for (int i = 0; i < model::kOwnIdCount; ++i) {
    if (d.DTMFOwnIds[i].Valid > 0)
      mark(editionb::kDtmfOwnIdBase + editionb::kOwnIdEntrySize * i, editionb::kOwnIdEntrySize);
    if (d.Tone5OwnIds[i].Valid > 0)
      mark(editionb::kTone5OwnIdBase + editionb::kOwnIdEntrySize * i, editionb::kOwnIdEntrySize);
  }
  return {blocks.begin(), blocks.end()};
}

}  // namespace editionbtest
