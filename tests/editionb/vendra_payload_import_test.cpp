// Edition A's versioned files in Brenlow: the checks of header and tag, the
// band text of an edition-A band code, and the payload read into the import
// set by edition A's own reader (every version alike, the defaults of older
// versions, the failures), never touching the program's two data sets; and
// the import set's reset, by which each import gives what a first import gives.
#include <gtest/gtest.h>

#include <QtEndian>
#include <functional>
#include <span>
#include <vector>

#include "datafile/byte_table.h"
#include "datafile/data_set_copies.h"
#include "datafile/legacy_file.h"
#include "datafile/packed_contacts.h"
#include "datafile/payload_fields.h"
#include "datafile/payload_reader.h"
#include "datafile/payload_vector.h"
#include "datafile/payload_writer.h"
#include "model/model_globals.h"
#include "platform/codec.h"
#include "support/data_set_pool.h"
#include "vendra_import_fixture.h"

namespace {

using datafiletest::ByteTable;
using datafiletest::PayloadLists;
using datafiletest::PayloadOfVersion;
using editionbtest::Hex;
using model::DataSet;
using platform::FixedText;

class VendraPayloadTest : public editionbtest::VendraImportTest {
 protected:
  // The payload of a set in one of edition A's versions, by edition A's writer.
  static QByteArray EditionAPayload(DataSet& set, int version) {
    datafile::FileData p;
    EXPECT_TRUE(datafile::BuildPayloadOfVersion(set, p, datafile::PayloadVersion{version, false}))
        << p.Error().toStdString();
    return p.Bytes();
  }
};

// A packed contact section: the stream's length in three bytes, then the
// stream of the rows in use, each numbered by its row.
QByteArray PackedSection(std::span<const model::ContactData> rows) {
  datafile::PackedContactStream& stream = datafile::ContactStream();
  datafile::PackContactTable(rows, stream);
  return ByteTable().L(stream.Length(), 3).bytes +
         QByteArray(reinterpret_cast<const char*>(stream.Data()), stream.Length());
}

model::ContactData Contact(int32_t code, const char16_t* name) {
  model::ContactData c{};
  c.Valid = 1;
  c.Code = code;
  platform::SetFixedText(c.Name, name, '\0');
  return c;
}

// One counted contact at an index (the counted form of V1242 and later).
QByteArray CountedContact(int index) {
  return ByteTable()
      .L(1, 2)
      .I2(index)
      .B(1)
      .L(2620001, 4)
      .B(2)
      .Z("Anna")
      .Z("")
      .Z("")
      .Z("")
      .Z("")
      .Z("")
      .bytes;
}

TEST_F(VendraPayloadTest, TheHeaderCheckCutsTrailingNulsAndBlanks) {
  struct Case {
    QString model, version;
    int16_t result;
  } cases[] = {
      {QStringLiteral("VendraE"), QStringLiteral("V100"), 0},
      {QStringLiteral("VendraE"), QStringLiteral("V101"), 0},
      {QString::fromLatin1("VendraE\0", 8), QString::fromLatin1("V102"), 0},
      {QStringLiteral("VendraE "), QString::fromLatin1("V10\0", 4), 2},
      {QStringLiteral("VendraE"), QStringLiteral("V103"), 2},
      {QStringLiteral("VendraE"), QStringLiteral(" V102"), 2},
      {QStringLiteral("Brenla"), QStringLiteral("V102"), 1},
      {QStringLiteral(" VendraE"), QStringLiteral("V102"), 1},
      {QStringLiteral("Vendra"), QStringLiteral("V102"), 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(datafile::CheckModelVersionEditionA(c.model, c.version), c.result)
        << c.model.toStdString() << "|" << c.version.toStdString();
}

TEST_F(VendraPayloadTest, EditionAsBandTextsDifferFromBrenlowsOnlyInCodeOne) {
  EXPECT_EQ(editionb::VendraBandText(0), QStringLiteral("UHF{400 - 480 MHz} VHF{136 - 174 MHz}"));
  EXPECT_EQ(editionb::VendraBandText(1), QStringLiteral("UHF{420 - 450 MHz} VHF{144 - 148 MHz}"));
  EXPECT_EQ(editionb::VendraBandText(12), QStringLiteral("UHF{403 - 470 MHz} VHF{136 - 174 MHz}"));
  for (int16_t code = 0; code <= 12; ++code) {
    if (code != 1) {
      EXPECT_EQ(editionb::VendraBandText(code), model::GetBandText(code)) << code;
    }
  }
  for (int16_t code : {13, -1, 200}) EXPECT_EQ(editionb::VendraBandText(code), QString()) << code;
}

TEST_F(VendraPayloadTest, TheVersionCheckAcceptsEditionAsVersionsAndNamesV1243) {
  struct Case {
    const char* tag;
    int result;
  } cases[] = {{"V1231", 0}, {"V1243", 0}, {"V1220", 3}, {"V1230", 3},
               {"V1244", 3}, {"V1300", 3}, {"ABCDE", 1}, {"V12x4", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    rec_.Clear();
    datafile::FileVersion() = QString::fromLatin1(c.tag);
    EXPECT_EQ(datafile::IsFileData_VerEditionA(), c.result);
    if (c.result == 3) {
      EXPECT_EQ(
          rec_.Texts(),
          QStringList{QStringLiteral("IsFileData_Ver_Error!\r\nSoft FileVersion:V1243\r\nOpen "
                                     "FileVersion:") +
                      QLatin1String(c.tag)});
    } else {
      EXPECT_TRUE(rec_.Texts().isEmpty());
    }
  }
}

TEST_F(VendraPayloadTest, EveryVersionReadsIntoTheImportSetAsEditionAReadsIt) {
  const testsupport::DataSetPtr rich = RichEditionASet(23, 2000);
  for (int v = 1231; v <= 1243; ++v) {
    SCOPED_TRACE(v);
    const QByteArray payload = EditionAPayload(*rich, v);
    const QString tag = Tag(v);
    // Edition A's reader on a set as a run starts.
    const auto expected = testsupport::NewDataSet();
    datafile::FileData own(payload);
    ASSERT_TRUE(datafile::Get_FileData_VerEditionA(own, tag, 2, *expected));

    ASSERT_TRUE(ReadPayload(payload, tag)) << rec_.Texts().join(u'|').toStdString();
    EXPECT_TRUE(SameBytes(Import(), *expected));
    EXPECT_EQ(FixedText(Import().Header.Model), QStringLiteral("VendraE"));
    EXPECT_GT(std::count_if(Import().Channels.begin(), Import().Channels.end(),
                            [](const model::CHData& c) { return c.Valid > 0; }),
              1000);
  }
  EXPECT_TRUE(rec_.Texts().isEmpty()) << rec_.Texts().join(u'|').toStdString();
  ExpectProgramDataUntouched();
}

TEST_F(VendraPayloadTest, AV1231FileTakesTheDefaultsOfWhatItLacks) {
  const model::ContactData anna = Contact(100, u"Anna");
  PayloadLists lists;
  lists.contacts = PackedSection(std::span(&anna, 1));
  ASSERT_TRUE(ReadPayload(PayloadOfVersion(1231, false, lists), QStringLiteral("V1231")));

  const DataSet& s = Import();
  // The contacts are a packed stream.
  EXPECT_EQ(s.Contacts[0].Valid, 1);
  EXPECT_EQ(s.Contacts[0].Code, 100);
  const model::OptionData& o = s.Header.Option;
  EXPECT_EQ(o.CallSignRedDis, 0);
  EXPECT_EQ(o.MeasurePeriod, 5);
  EXPECT_EQ(o.MenuDisWorkContact, 0);
  EXPECT_EQ(o.KeyVoiceSet + o.DisUnitSet + o.Knob_Lock + o.Keyboard_Lock + o.SideKey_Lock +
                o.TxLastCallDis + o.ForcedLock + o.SmsFormat + o.AutoRepeaterB + o.BookOwnId,
            0);
  const model::CHData& ch = s.Channels[5];
  EXPECT_EQ(ch.Valid, 1);
  EXPECT_EQ(ch.link_measure + ch.simplex + ch.DigiAprsUpDate + ch.DigiAprsUpNum, 0);
  // No friends section: nothing marked, and the sections after it in place.
  EXPECT_EQ(s.RX_Contacts[7].MyFriend, 0);
  EXPECT_EQ(FixedText(s.GpsExampleText), QStringLiteral("GPS"));
  // The receive limits of the band in force: VHF low and high, UHF low and high.
  const model::BandLimits& limits = model::Globals().Limits;
  EXPECT_EQ(s.AutoRepFreq, (std::array<double, 4>{limits.rxLow[1], limits.rxHigh[1],
                                                  limits.rxLow[0], limits.rxHigh[0]}));
  const model::APRSData& a = s.APRS;
  EXPECT_EQ(a.LatiDegree, 23);
  EXPECT_EQ(a.LongtiDegree, 113);
  EXPECT_EQ(a.DigiUpId, 1);
  for (int16_t chan : {a.DigiUpChan0, a.DigiUpChan1, a.DigiUpChan2, a.DigiUpChan3, a.DigiUpChan4,
                       a.DigiUpChan5, a.DigiUpChan6, a.DigiUpChan7})
    EXPECT_EQ(chan, 4002);
  EXPECT_EQ(a.AprsTxSpace + a.AprsFixTime + a.AprsTxPower + a.FixPoinsion + a.LatiMinInt, 0);
  const model::PowerOnChannel& p = s.PowerOn;
  EXPECT_EQ(p.StartChUse + p.StartZone1 + p.StartZone2 + p.StartCurChan1 + p.StartCurChan2 +
                p.LastHeardChanSet,
            0);
}

TEST_F(VendraPayloadTest, TheOwnCodeAndTheContactFormFollowTheVersion) {
  struct Case {
    int version;
    int packingFlag;  // the byte of V1242 and later; -1 none
    const char* ownCode;
  } cases[] = {
      {1234, -1, "ABC"},    {1235, -1, "1234567"}, {1241, -1, "1234567"},
      {1242, 1, "1234567"}, {1242, 0, "1234567"},  {1242, 2, "1234567"},
  };
  const model::ContactData anna = Contact(2620001, u"Anna");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.version << " flag " << c.packingFlag);
    const bool packed = c.packingFlag < 0 || c.packingFlag == 1;
    PayloadLists lists;
    lists.contactsPacked = packed;
    // A packed stream puts the contact in row 0, the counted entry in row 3.
    lists.contacts = packed ? PackedSection(std::span(&anna, 1)) : CountedContact(3);
    QByteArray payload = PayloadOfVersion(c.version, false, lists);
    // The flag follows the 14 header bytes.
    if (c.packingFlag >= 0) payload[14] = static_cast<char>(c.packingFlag);
    ASSERT_TRUE(ReadPayload(payload, Tag(c.version))) << rec_.Texts().join(u'|').toStdString();

    const int row = packed ? 0 : 3;
    EXPECT_EQ(Import().Contacts[row].Valid, 1);
    EXPECT_EQ(Import().Contacts[row].Code, 2620001);
    EXPECT_EQ(FixedText(Import().Contacts[row].Name), QStringLiteral("Anna"));
    // The short code is followed by one NUL; the seven-digit one fills its field.
    const QByteArray own(Import().Header.Tone5.UncodeTones2, 7);
    EXPECT_EQ(own.left(static_cast<qsizetype>(std::strlen(c.ownCode))), QByteArray(c.ownCode));
    if (std::strlen(c.ownCode) < 7) {
      EXPECT_EQ(own[std::strlen(c.ownCode)], '\0');
    }
  }
}

TEST_F(VendraPayloadTest, ACountOfZeroLeavesATableInItsResetState) {
  // An earlier import's tables do not show through.
  const testsupport::DataSetPtr rich = RichEditionASet(5, 500);
  ASSERT_TRUE(ReadPayload(EditionAPayload(*rich, 1243), Tag(1243)));
  ASSERT_TRUE(ReadPayload(PayloadOfVersion(1243), Tag(1243)));

  const DataSet& s = Import();
  for (int i = 0; i < model::kChannelCount; ++i) {
    EXPECT_EQ(s.Channels[i].ID, i + 1);
    EXPECT_EQ(s.Channels[i].Valid, i == 5 ? 1 : 0) << i;
  }
  for (int i = 0; i < model::kScanListCount; ++i) {
    const model::ScanData& l = s.ScanLists[i];
    EXPECT_EQ(l.ID, i + 1);
    EXPECT_EQ(l.Valid, 0);
    EXPECT_EQ(l.CHs, 0);
    EXPECT_EQ(l.ScanSet.Scn_LookBackTimeA, 20);
    EXPECT_EQ(l.ScanSet.Scn_LookBackTimeB, 30);
    EXPECT_EQ(l.ScanSet.Scn_DropoutDelay, 31);
    EXPECT_EQ(l.ScanSet.Scn_DwellTime, 31);
  }
  for (const model::ZoneData& z : s.Zones) {
    EXPECT_EQ(z.Valid, 0);
    EXPECT_EQ(z.CurWorkCH_Sub, 1);
    EXPECT_EQ(z.CH_Index[249], -1);
  }
  for (const model::EMGCodeData& key : s.EncryptionKeys) EXPECT_EQ(key.Code_N, 0xFFFF);
  for (double f : s.AutoRepFreqs) EXPECT_EQ(f, 0.0);
}

TEST_F(VendraPayloadTest, AStreamOfMoreRecordsThanRowsKeepsTheFirstAndReadsOnAfterIt) {
  std::vector<model::ContactData> many(model::kContactCount + 1, Contact(0, u"C"));
  for (size_t i = 0; i < many.size(); ++i) many[i].Code = static_cast<int32_t>(1000 + i);
  const model::ContactData berta = Contact(2620002, u"Berta");
  PayloadLists lists;
  lists.contacts = PackedSection(many);
  lists.dmrIds = PackedSection(std::span(&berta, 1));
  ASSERT_TRUE(ReadPayload(PayloadOfVersion(1243, false, lists), Tag(1243)))
      << rec_.Texts().join(u'|').toStdString();

  EXPECT_TRUE(std::all_of(Import().Contacts.begin(), Import().Contacts.end(),
                          [](const model::ContactData& c) { return c.Valid == 1; }));
  EXPECT_EQ(Import().Contacts[9999].Code, 1000 + 9999);
  // The DMR ID list after the whole stream.
  EXPECT_EQ(Import().RX_Contacts[0].Valid, 1);
  EXPECT_EQ(Import().RX_Contacts[0].Code, 2620002);
}

TEST_F(VendraPayloadTest, EntriesAndCountsOutsideTheirTablesFail) {
  const QByteArray base = PayloadOfVersion(1243);
  // The channel's name; its number lies 48 bytes before it. After the name
  // and the channel's last five bytes: the counts of radio IDs and zones.
  const qsizetype name = base.indexOf("Vector");
  ASSERT_GT(name, 48);
  const qsizetype zoneCount = name + 7 + 5 + 1;
  ASSERT_EQ(base.mid(zoneCount - 1, 4), QByteArray(4, '\0'));
  const auto withZone = [&](const char* hex) {
    QByteArray p = base;
    p.replace(zoneCount, 1, Hex(hex));
    return p;
  };
  model::ContactData outside = Contact(2620001, u"X");
  const QByteArray stream = PackedSection(std::span(&outside, 1));
  QByteArray outsideStream = stream;
  // Record number 160001: bits 0 to 15 in the head's bytes 3 and 4, bits 16
  // to 19 in the low half of byte 5 (after the 3 length bytes).
  outsideStream[3 + 3] = 0x01;
  outsideStream[3 + 4] = 0x71;
  outsideStream[3 + 5] = static_cast<char>((outsideStream[3 + 5] & 0xF0) | 0x02);

  struct Row {
    const char* what;
    QByteArray payload;
    int version = 1243;
  };
  std::vector<Row> rows;
  rows.push_back({"zone number 250", withZone("01 FA 00 0000 0100 5A00")});
  rows.push_back({"zone of 251 members", withZone("01 00 FB 0000")});
  rows.push_back({"channel number 4002", base});
  rows.back().payload[name - 48] = static_cast<char>(0xA2);
  rows.back().payload[name - 47] = 0x0F;
  {
    PayloadLists lists;
    lists.groupLists = Hex("01 00 4700 41") + QByteArray(65 * 4, '\0');
    rows.push_back({"group list of 65 members", PayloadOfVersion(1243, false, lists)});
  }
  {
    PayloadLists lists;
    lists.contactsPacked = false;
    lists.contacts = CountedContact(model::kContactCount);
    rows.push_back({"counted contact 10000", PayloadOfVersion(1242, false, lists), 1242});
  }
  {
    PayloadLists lists;
    lists.dmrIds = outsideStream;
    rows.push_back({"packed record number 160001", PayloadOfVersion(1243, false, lists)});
  }
  {
    PayloadLists lists;
    lists.friends = ByteTable().L(1, 2).L(model::kDmrIdCount, 3).bytes;
    rows.push_back({"friend 160000", PayloadOfVersion(1243, false, lists)});
  }
  rows.push_back({"a byte more", base + QByteArray(1, '\0')});
  rows.push_back({"a byte less", base.chopped(1)});
  rows.push_back({"no payload", QByteArray()});

  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    rec_.Clear();
    EXPECT_FALSE(ReadPayload(row.payload, Tag(row.version)));
    EXPECT_EQ(rec_.Texts(), QStringList{QStringLiteral("Get_FileData_Ver_Error")});
  }
  // The base payload itself reads.
  rec_.Clear();
  EXPECT_TRUE(ReadPayload(base, Tag(1243)));
  EXPECT_TRUE(rec_.Texts().isEmpty());
  ExpectProgramDataUntouched();
}

// Fields a versioned payload never carries and a legacy file holds, and
// fields a full-image legacy file lacks and a payload carries: an import after
// another import gives the same set as a first import, in both directions.
TEST_F(VendraPayloadTest, EachImportGivesWhatAFirstImportGives) {
  const testsupport::DataSetPtr rich = RichEditionASet(31, 400);
  const QByteArray payload = EditionAPayload(*rich, 1243);

  // A legacy set holding what the payload does not carry.
  testsupport::DataSetPtr legacy = CopyOf(*rich);
  legacy->Header.Tone5.DefineTS[3] = 1234;
  legacy->Header.Tone5.InfoStart.Valid = 1;
  legacy->Header.Tone2.Decode_FirstTone = 1000.5;
  legacy->Header.Option.AprsTxFreq = 144.39;
  legacy->RadioIds[0].CC = 7;
  legacy->Contacts[0].MyFriend = 1;
  for (auto& r : legacy->Recordings) r.Valid = 0;
  for (model::GCallData& g : legacy->GroupLists) g.G_Count = std::min<int16_t>(g.G_Count, 14);
  const QByteArray counted = datafiletest::LegacyFile::Counted(*legacy);
  // A full-image file: no prompt tones, GPS text, repeater limits, APRS or
  // power-on settings.
  for (auto& a : legacy->RecordingAudios) a = {};
  const QByteArray full = datafiletest::LegacyFile::Full(*legacy, false);

  // Versioned after legacy.
  ASSERT_TRUE(ReadLegacy(counted));
  EXPECT_EQ(Import().Header.Tone5.DefineTS[3], 1234);
  ASSERT_TRUE(ReadPayload(payload, Tag(1243)));
  const testsupport::DataSetPtr afterLegacy = CopyOf(Import());
  editionb::ResetVendraImportSet();
  ASSERT_TRUE(ReadPayload(payload, Tag(1243)));
  EXPECT_TRUE(testsupport::SameBytesButAudio(Import(), *afterLegacy));
  EXPECT_EQ(afterLegacy->Header.Tone5.DefineTS[3], 0);
  EXPECT_EQ(afterLegacy->RadioIds[0].CC, 0);

  // Legacy after versioned.
  ASSERT_TRUE(ReadLegacy(full));
  const testsupport::DataSetPtr afterPayload = CopyOf(Import());
  editionb::ResetVendraImportSet();
  ASSERT_TRUE(ReadLegacy(full));
  EXPECT_TRUE(testsupport::SameBytesButAudio(Import(), *afterPayload));
  EXPECT_EQ(FixedText(afterPayload->GpsExampleText), QString());
  EXPECT_EQ(afterPayload->APRS.DigiUpId, 0);
  EXPECT_EQ(afterPayload->AutoRepFreq, (std::array<double, 4>{}));
  EXPECT_EQ(afterPayload->ToneTip.S[0].Freq, 0);
  EXPECT_TRUE(rec_.Texts().isEmpty()) << rec_.Texts().join(u'|').toStdString();
  ExpectProgramDataUntouched();
}

}  // namespace
