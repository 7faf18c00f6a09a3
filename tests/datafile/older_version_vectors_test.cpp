// Payloads of every older data-file version, written byte by byte from the
// layout and version tables rather than by the program's writer: a field that
// writer and reader both place or version-gate wrongly shows here. Each
// version step that changes the layout has its own vector; the fields that
// differ between versions carry values of their own.
#include <gtest/gtest.h>

#include "datafile/file_data.h"
#include "datafile/payload_reader.h"
#include "model/data_set.h"
#include "model/model_globals.h"
#include "payload_fixture.h"
#include "payload_vector.h"
#include "platform/codec.h"

namespace {

using datafiletest::PayloadOfVersion;

class OlderVersionVectors : public datafiletest::PayloadTest {};

TEST_F(OlderVersionVectors, EachVersionReadsItsOwnFieldsAndDefaultsTheRest) {
  struct Version {
    int number;
    bool tagV1230;
  };
  const Version versions[] = {{1231, true},  {1231, false}, {1232, false}, {1233, false},
                              {1234, false}, {1235, false}, {1236, false}, {1237, false},
                              {1238, false}, {1239, false}, {1240, false}, {1241, false},
                              {1242, false}, {1243, false}};
  const model::BandLimits& limits = model::Globals().Limits;
  for (const Version& version : versions) {
    const int v = version.number;
    const QString tag = version.tagV1230 ? QStringLiteral("V1230") : QStringLiteral("V%1").arg(v);
    SCOPED_TRACE(tag.toStdString());
    model::DataSet& s = model::FileImage();
    datafile::FileData payload(PayloadOfVersion(v, version.tagV1230));
    // The whole payload is read and the cursor ends exactly at its end.
    ASSERT_TRUE(datafile::Get_FileData_VerEditionA(payload, tag, 1, s))
        << payload.Error().toStdString();

    const model::OptionData& o = s.Header.Option;
    EXPECT_EQ(s.Header.Tone5.UncodeToneLong, 4);
    EXPECT_EQ(platform::FixedText(s.Header.Tone5.UncodeTones2),
              v >= 1235 ? QStringLiteral("1234567") : QStringLiteral("ABC"));
    EXPECT_EQ(platform::FixedText(s.Header.DTMF.ID), QStringLiteral("123"));
    EXPECT_EQ(o.AutoRepeaterB, v >= 1239 ? 2 : 0);
    EXPECT_FLOAT_EQ(o.VfoScanFreq0, 145.0f);
    EXPECT_FLOAT_EQ(o.VfoScanFreq3, 440.0f);
    EXPECT_EQ(o.CallModeDisKind, version.tagV1230 ? 0 : 6);
    EXPECT_EQ(o.BookOwnId, v >= 1240 ? 1 : 0);
    EXPECT_EQ(s.Header.Alert.AnaChan, 3);
    EXPECT_EQ(s.Header.Alert.DigiChan, 4);

    const model::CHData& ch = s.Channels[5];
    EXPECT_EQ(ch.Valid, 1);
    EXPECT_DOUBLE_EQ(ch.RX_Fre, 438.5);
    EXPECT_EQ(ch.Dup, 1);
    EXPECT_DOUBLE_EQ(ch.Offset_Fre, 5.0);
    EXPECT_EQ(ch.Dec_DCS, 23);
    EXPECT_EQ(platform::FixedText(ch.Name), QStringLiteral("Vector"));
    EXPECT_EQ(ch.R2ToneDecGroup, 2);
    EXPECT_EQ(ch.link_measure, v >= 1235 ? 1 : 0);
    EXPECT_EQ(ch.simplex, v >= 1237 ? 1 : 0);
    EXPECT_EQ(ch.DigiAprsUpDate, v >= 1241 ? 1 : 0);
    EXPECT_EQ(ch.DigiAprsUpNum, v >= 1241 ? 4 : 0);
    EXPECT_EQ(s.Channels[4].Valid, 0);

    EXPECT_EQ(s.RX_Contacts[7].MyFriend, v >= 1234 ? 1 : 0);
    EXPECT_EQ(s.ToneTip.S[1].Freq, 1001);
    EXPECT_EQ(s.ToneTip.O[4].Freq, 1014);
    EXPECT_EQ(platform::FixedText(s.GpsExampleText), QStringLiteral("GPS"));
    if (v >= 1238) {
      EXPECT_DOUBLE_EQ(s.AutoRepFreq[0], 150.0);
      EXPECT_DOUBLE_EQ(s.AutoRepFreq[3], 451.0);
    } else {
      // The receive limits in force: VHF low and high, then UHF low and high.
      EXPECT_DOUBLE_EQ(s.AutoRepFreq[0], limits.rxLow[1]);
      EXPECT_DOUBLE_EQ(s.AutoRepFreq[1], limits.rxHigh[1]);
      EXPECT_DOUBLE_EQ(s.AutoRepFreq[2], limits.rxLow[0]);
      EXPECT_DOUBLE_EQ(s.AutoRepFreq[3], limits.rxHigh[0]);
    }
    EXPECT_EQ(o.CallSignRedDis, v >= 1232 ? 1 : 0);
    EXPECT_EQ(o.MeasurePeriod, v >= 1233 ? 9 : 5);
    EXPECT_EQ(o.MenuDisWorkContact, v >= 1234 ? 1 : 0);
    EXPECT_EQ(o.KeyVoiceSet, v >= 1235 ? 2 : 0);
    EXPECT_EQ(o.TxLastCallDis, v >= 1235 ? 1 : 0);
    EXPECT_EQ(o.ForcedLock, v >= 1236 ? 1 : 0);
    EXPECT_EQ(o.SmsFormat, v >= 1236 ? 1 : 0);
    const model::APRSData& a = s.APRS;
    EXPECT_EQ(a.LatiDegree, v >= 1241 ? 45 : 23);
    EXPECT_EQ(a.LongtiDegree, v >= 1241 ? 0 : 113);
    EXPECT_EQ(a.DigiUpId, v >= 1241 ? 1234567 : 1);
    EXPECT_EQ(a.DigiUpChan0, v >= 1241 ? 7 : 4002);
    EXPECT_EQ(a.DigiUpChan7, v >= 1241 ? 7 : 4002);
    EXPECT_EQ(s.PowerOn.StartChUse, v >= 1241 ? 1 : 0);
    EXPECT_EQ(s.PowerOn.StartCurChan2, v >= 1241 ? 5 : 0);
    EXPECT_EQ(s.PowerOn.LastHeardChanSet, v >= 1243 ? 1 : 0);
  }
  EXPECT_TRUE(rec_.Messages().empty()) << rec_.Texts().join(u'|').toStdString();
}

TEST_F(OlderVersionVectors, AByteMoreOrLessThanTheVersionHoldsIsRefused) {
  // The tag decides the layout: a V1242 payload under the tag of its neighbours.
  for (int tagged : {1241, 1243}) {
    datafile::FileData payload(PayloadOfVersion(1242));
    EXPECT_FALSE(datafile::Get_FileData_VerEditionA(payload, QStringLiteral("V%1").arg(tagged), 1,
                                                    model::FileImage()))
        << tagged;
  }
}

}  // namespace
