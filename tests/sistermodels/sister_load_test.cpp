/*
 * Checks the import of data files of two sister models, from recognising the model word and format
 * version to the data an open leaves behind. The typed tests run the same steps for both models,
 * with CorvelFiles and PallaxFiles supplying the payload builder, the decoded image and the
 * comparison rules. Opens work on files written to disk, and their outcome is read from global
 * state: the working and file-image sets, the file name and the recorded message boxes. Since that
 * state is shared, cases about kept data first lay down a known pattern, and replaced hooks are
 * put back after each open.
 */
#include "sistermodels/sister_load.h"

#include <gtest/gtest.h>

#include <QtEndian>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "datafile/change_test.h"
#include "datafile/data_set_copies.h"
#include "datafile/range_corrections.h"
#include "datafile/record_compare.h"
#include "image/image_limits.h"
#include "model/lang_text.h"
#include "model/settings_defaults.h"
#include "sister_fixture.h"
#include "sister_load_fixture.h"
#include "sister_tree_fixture.h"
#include "sistermodels/corvel_reader.h"
#include "sistermodels/pallax_reader.h"
#include "sistermodels/sister_to_std.h"
#include "sistermodels/std_apply.h"
#include "sistermodels/std_tree_writer.h"
#include "support/data_set_pool.h"
#include "support/sister_payload_builder.h"

namespace {

using sistermodels::CorvelImage;
using sistermodels::PallaxImage;
using sistertest::SisterLoadTest;
using testsupport::SisterPayloadFaults;

// Reads the field by its width, as a full field need not end in a NUL. The trimming lets fields
// that are padded differently compare equal.
std::string Text(const char* field, size_t width) {
  return std::string(sistermodels::RTrimAtNullBytes(std::string_view(field, width)));
}
// Takes the width from the array type. A field of which only a part is compared needs the overload
// above.
template <size_t N>
std::string Text(const char (&field)[N]) {
  return Text(field, N);
}

// --- recognition ---

TEST(SisterRecognitionTest, ModelWordAndRadioVersion) {
  struct Case {
    QString model;
    QString version;
    // Each row goes through both checks. 0 means the model's own word with an accepted version, 1
    // another word, and 2 the right word with a version not accepted: Corvel with V103 gives 2
    // here and 1 from the Pallax check.
    int16_t corvel;
    int16_t pallax;
  };
  const QString nul(QChar(0));
  const Case cases[] = {
      {QStringLiteral("Corvel") + nul + nul, QStringLiteral("V100"), 0, 1},
      {QStringLiteral("Corvel  "), QStringLiteral("V102"), 0, 1},
      {QStringLiteral("Corvel"), QStringLiteral("V101"), 0, 1},
      {QStringLiteral("Corvel") + nul + QStringLiteral("x"), QStringLiteral("V101"), 0,
       1},  // cut at the first NUL
      {QStringLiteral("CORVEL") + nul + nul, QStringLiteral("V100"), 1, 1},
      {QStringLiteral("corvel"), QStringLiteral("V100"), 1, 1},
      {QStringLiteral(" Corvel") + nul, QStringLiteral("V100"), 1, 1},  // leading blanks stay
      {QStringLiteral("Corvel") + nul + nul, QStringLiteral("V103"), 2, 1},
      {QStringLiteral("Corvel") + nul + nul, QStringLiteral("V099"), 2, 1},
      {QStringLiteral("Corvel"), QStringLiteral("V10") + nul, 2, 1},
      {QStringLiteral("Corvel"), QStringLiteral("V100 "), 0, 1},  // trailing blanks go
      {QStringLiteral("Pallax") + nul + nul, QStringLiteral("V102"), 1, 0},
      {QStringLiteral("Pallax  "), QStringLiteral("V103"), 1, 2},
      {QStringLiteral("VendraE") + nul, QStringLiteral("V102"), 1, 1},
      {QString(), QString(), 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model.toStdString() + "/" + c.version.toStdString());
    // The checks get copies, so the comparison after them shows whether the model word was
    // altered.
    QString model = c.model;
    QString version = c.version;
    EXPECT_EQ(sistermodels::CheckCorvelModel(model, version), c.corvel);
    EXPECT_EQ(sistermodels::CheckPallaxModel(model, version), c.pallax);
    EXPECT_EQ(model, c.model);  // the arguments come back unchanged
  }
}

// The checks take no argument: they read the tag of the opened file from datafile::FileVersion(),
// which each row sets first. 0 accepts the tag, 1 refuses one that is not a V and four digits
// without a message, and 3 refuses a version outside the model's range with a message.
TEST(SisterRecognitionTest, FormatVersions) {
  platform::RecordingNotifier rec;
  platform::ScopedNotifier scope(&rec);
  auto message = [](const char* newest, const QString& tag) {
    return QStringLiteral("IsFileData_Ver_Error!\r\nSoft FileVersion:") + QLatin1String(newest) +
           QStringLiteral("\r\nOpen FileVersion:") + tag;
  };
  struct Case {
    int16_t (*check)();
    const char* newest;
    const char* tag;
    int16_t result;  // 3: after the message
  };
  const Case cases[] = {
      {&sistermodels::CorvelIsFileData_Ver, "V1255", "V1231", 0},
      {&sistermodels::CorvelIsFileData_Ver, "V1255", "V1243", 0},
      {&sistermodels::CorvelIsFileData_Ver, "V1255", "V1255", 0},
      {&sistermodels::CorvelIsFileData_Ver, "V1255", "V1256", 3},
      {&sistermodels::CorvelIsFileData_Ver, "V1255", "V1230", 3},
      {&sistermodels::CorvelIsFileData_Ver, "V1255", "V1220", 3},
      {&sistermodels::CorvelIsFileData_Ver, "V1255", "V0001", 3},
      {&sistermodels::CorvelIsFileData_Ver, "V1255", "X1255", 1},
      {&sistermodels::CorvelIsFileData_Ver, "V1255", "V12a5", 1},
      {&sistermodels::PallaxIsFileData_Ver, "V1238", "V1231", 0},
      {&sistermodels::PallaxIsFileData_Ver, "V1238", "V1238", 0},
      {&sistermodels::PallaxIsFileData_Ver, "V1238", "V1239", 3},
      {&sistermodels::PallaxIsFileData_Ver, "V1238", "V1243", 3},
      {&sistermodels::PallaxIsFileData_Ver, "V1238", "V1255", 3},
      {&sistermodels::PallaxIsFileData_Ver, "V1238", "V1220", 3},
      {&sistermodels::PallaxIsFileData_Ver, "V1238", "V1230", 3},
      {&sistermodels::PallaxIsFileData_Ver, "V1238", "abcde", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    // Without this, a message from an earlier row would count against this one.
    rec.Clear();
    datafile::FileVersion() = QLatin1String(c.tag);
    EXPECT_EQ(c.check(), c.result);
    // Demands exactly one message for 3 and none at all for 0 and 1.
    const QStringList expected =
        c.result == 3 ? QStringList{message(c.newest, QLatin1String(c.tag))} : QStringList{};
    EXPECT_EQ(rec.Texts(), expected);
  }
  // Both ranges start at V1231: up to V1255 that makes 25 versions, and up to V1238 it makes 8.
  EXPECT_EQ(sistermodels::CorvelFileVersions().size(), 25);
  EXPECT_EQ(sistermodels::PallaxFileVersions().size(), 8);
}

// --- opening files ---

// A rich image of the model that this model can hold: contact references
// within 16 bits, the two ring options 0 or 1, and no member repeated within
// a zone or scan list (the import tidies repeats away).
template <typename Image>
std::unique_ptr<Image> HoldableImage(uint32_t seed) {
  // Kept on the heap because of its size: the RX_Contact list alone runs past index 159998.
  auto im = std::unique_ptr<Image>(new Image());
  sistertest::FillRich(*im, {.seed = seed});
  // The remainder lies between -9999 and 9999, inside 16 bits: 123456 becomes 3456.
  for (auto& ch : im->CH) ch.Call_ID %= 10000;
  for (model::OneKeyEntry& k : im->OneKey.OneKeys) k.CallList %= 10000;
  // Keeps the lowest bit, so any random value becomes 0 or 1.
  im->Option.MsgRing &= 1;
  im->Option.CallRing &= 1;
  // An own code of digits, as the radio takes it.
  testsupport::SetSisterText(im->Tone5.UncodeTones, sizeof im->Tone5.UncodeTones, "123456");
  // Multiples of 7 cannot repeat within a zone: members 0, 1 and 2 get 0, 7 and 14. The scan lists
  // below get distinct values from j + 3 in the same way.
  for (model::ZoneData& z : im->Zone)
    for (int j = 0; j < model::kZoneMemberCount; ++j) z.CH_Index[j] = static_cast<int16_t>(j * 7);
  for (model::ScanData& s : im->Scan)
    for (int j = 0; j < model::kScanMemberCount; ++j) s.CH_Index[j] = static_cast<int16_t>(j + 3);
  return im;
}

// What the typed tests know of a model, reached through TypeParam. PallaxFiles offers the same
// members, and a member added for use in a typed test has to exist in both.
struct CorvelFiles {
  using Image = CorvelImage;
  static constexpr int kNewest = 1255;
  static QByteArray Payload(const Image& im, int version, const SisterPayloadFaults& f = {}) {
    return testsupport::BuildCorvelPayload(im, version, f);
  }
  // The shared image that the decode step fills, so it shows the file opened last and is worth
  // reading only after an open.
  static const Image& Decoded() { return sistermodels::SharedCorvelImage(); }
  // The import takes slot 0 of the image's DigiAprsSlot array into the single DigiAprsSlot of this
  // model, so the comparison has to pair the two names.
  static sistertest::TreeCompareRules Rules() {
    return {{{"DigiAprsSlot0", "DigiAprsSlot"}}, "PC", 16};
  }
};

struct PallaxFiles {
  using Image = PallaxImage;
  static constexpr int kNewest = 1238;
  static QByteArray Payload(const Image& im, int version, const SisterPayloadFaults& f = {}) {
    return testsupport::BuildPallaxPayload(im, version, f);
  }
  static const Image& Decoded() { return sistermodels::SharedPallaxImage(); }
  // The code tones of a Pallax file arrive in UncodeTones2 of this model, hence the pair of names.
  static sistertest::TreeCompareRules Rules() { return {{{"UncodeTones", "UncodeTones2"}}, "", 0}; }
};

// Templated on the file kind only so that the suite can be typed. The fixture is then a dependent
// base, which is why the tests reach its members through this->.
template <typename F>
class SisterOpenTest : public SisterLoadTest {};

// Gives the typed suites a readable suffix in place of the type's index. Any type other than
// CorvelFiles is called Pallax, so a third kind needs a branch of its own.
class FileNames {
 public:
  template <typename T>
  static std::string GetName(int) {
    return std::is_same_v<T, CorvelFiles> ? "Corvel" : "Pallax";
  }
};
using FileKinds = ::testing::Types<CorvelFiles, PallaxFiles>;
TYPED_TEST_SUITE(SisterOpenTest, FileKinds, FileNames);

// What the pattern left in a record: every byte 0x5A.
// What an open makes of the tree over the data before it: the tree applied,
// the contacts fitted to the packed form and everything to the radio image.
std::unique_ptr<model::DataSet> FittedImport(const sistermodels::StdTree& tree,
                                             const model::DataSet& before) {
  // Starts from the data before the open, so fields the tree does not carry keep their old values
  // in the expected result too.
  auto set = std::make_unique<model::DataSet>(before);
  EXPECT_TRUE(sistermodels::ApplyStandardTree(tree, *set).ok());
  for (model::ContactData& c : set->Contacts)
    datafile::FitContactToPackedForm(c, datafile::kCorrectedContacts);
  for (model::ContactData& c : set->RX_Contacts)
    datafile::FitContactToPackedForm(c, datafile::kCorrectedDmrIds);
  // The corrections are one global list, and the fitting above may add to it; clearing it keeps
  // this calculation from showing up in a later open.
  datafile::Corrections().Clear();
  image::FitImageLimits(*set, nullptr);
  return set;
}

// Looks at every byte, so an array or record passes only if no part of it was written with another
// value.
template <typename T>
bool KeptPattern(const T& field) {
  const auto* p = reinterpret_cast<const unsigned char*>(&field);
  for (size_t i = 0; i < sizeof field; ++i)
    if (p[i] != 0x5A) return false;
  return true;
}

TYPED_TEST(SisterOpenTest, NewestAndOldestFilesBecomeTheCurrentData) {
  using Image = typename TypeParam::Image;
  const auto rich = HoldableImage<Image>(11);
  const struct {
    int version;
    // Handed to the open as its `quiet` argument: the newest version runs with -1 and the oldest
    // with 0, and the same two boxes are expected from both.
    int16_t quiet;
  } opens[] = {{TypeParam::kNewest, -1}, {1231, 0}};
  for (const auto& open : opens) {
    SCOPED_TRACE(open.version);
    this->UnsavedPatternData();
    model::Working().SmsLists[0][7].Valid = 1;  // a message list no tree carries
    // A copy of the whole list, compared byte by byte at the end to show that the open left it
    // alone.
    const auto messages = model::Working().SmsLists[0];
    this->rec_.Clear();
    this->redraws_ = 0;
    // A read never shown (the default data of new data) leaves nothing for
    // this open to tell.
    datafile::Corrections().Note(datafile::kCorrectedChannels, "RX_Fre");
    const QString path =
        this->WriteDataFile(QStringLiteral("sister.rdt"), QStringLiteral("V%1").arg(open.version),
                            TypeParam::Payload(*rich, open.version));
    // Taken after the edits above and before the open, as FittedImport needs the exact data the
    // import was laid over.
    const auto before = std::make_unique<model::DataSet>(model::Working());
    int16_t quiet = open.quiet;
    ASSERT_NE(datafile::OpenDataFileAt(path, quiet), 0) << this->Boxes().toStdString();

    // Shown once, also when the open is quiet: what was brought into range
    // (the random image holds values the radio's image cannot take), then the
    // success. The data are named after the file, not as the file: the next
    // Save asks where to write them.
    ASSERT_EQ(this->rec_.Texts().size(), 2) << this->Boxes().toStdString();
    EXPECT_TRUE(this->rec_.Texts()[0].startsWith(model::LangText(98203)));
    EXPECT_EQ(this->rec_.Texts()[1], QStringLiteral("Load File OK"));
    EXPECT_EQ(model::DataState().CurFileName, this->Path(QStringLiteral("sister_VendraE.rdt")));
    EXPECT_TRUE(model::DataState().IsUnsavedData);
    EXPECT_EQ(this->redraws_, 1);

    // Everything the image carried that this model holds is the working data
    // now, as far as the radio's image can take it.
    const sistermodels::StdTree& imported = sistermodels::TheStdTree();
    // An empty or nearly empty tree would let the comparisons below pass without showing anything.
    ASSERT_GT(imported.Count(), 2000);
    sistermodels::StdTree data;
    // Both sides are written as trees by the same function, so they are compared in the fields a
    // tree carries and need no pairs of names.
    sistermodels::StdTreeFromDataSet(data, model::Working());
    sistermodels::StdTree fitted;
    sistermodels::StdTreeFromDataSet(fitted, *FittedImport(imported, *before));
    const std::vector<std::string> diff = sistertest::TreeDifferences(fitted, data, {});
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(diff.empty()) << diff.size() << " differences, the first: " << diff.front();
    // The fitting changed values, and only those differ from the file.
    const std::vector<std::string> changed =
        sistertest::TreeDifferences(imported, fitted, TypeParam::Rules());
    // If nothing had been fitted, the random image would not have reached the limits and the next
    // check would prove little.
    EXPECT_FALSE(changed.empty());
    // The same list must come from the real data as from the separately calculated result, so the
    // open changed the values it had to and no others.
    EXPECT_EQ(sistertest::TreeDifferences(imported, data, TypeParam::Rules()), changed);

    // A few fields against the decoded image directly.
    const Image& im = TypeParam::Decoded();
    const model::DataSet& w = model::Working();
    EXPECT_EQ(w.Channels[4001].RX_Fre, im.CH[4001].RX_Fre);
    EXPECT_EQ(w.Channels[0].Call_ID, im.CH[0].Call_ID);
    EXPECT_EQ(Text(w.Channels[0].Name), Text(im.CH[0].Name));
    EXPECT_EQ(Text(w.RadioIds[0].Name), Text(im.PC[0].Name, 16));
    EXPECT_EQ(w.Zones[249].CHs, im.Zone[249].CHs);
    EXPECT_EQ(w.Zones[249].CH_Index[1], im.Zone[249].CH_Index[1]);
    EXPECT_EQ(w.ScanLists[0].Zone_Index[0], im.Scan[0].Zone_Index[0]);
    EXPECT_EQ(w.RX_Contacts[159999].Code, im.RX_Contact[159999].Code);
    // The image keeps PfKeys and VfoScanFreq as arrays where this model has single fields: element
    // 7 is PF3_L and element 2 is VfoScanFreq2.
    EXPECT_EQ(w.Header.Option.PF3_L, im.Option.PfKeys[7]);
    EXPECT_EQ(w.Header.Option.VfoScanFreq2, im.Option.VfoScanFreq[2]);
    // The image packs several options into one value. Shifting by 4 leaves the bits above the
    // lowest four, so 0x35 gives 3; ForcedLock is the lowest bit of the other value.
    EXPECT_EQ(w.Header.Option.KeyVoiceSet, im.Option.OptionBitsB >> 4);
    EXPECT_EQ(w.Header.Option.ForcedLock, im.Option.OptionBitsA & 1);
    EXPECT_EQ(w.AutoRepFreq[3], im.Option.AutoRepFreq[3]);
    EXPECT_EQ(w.Header.Alert.AlarmCall.Code, im.Alert.AlarmCall.Code);
    EXPECT_EQ(w.Header.OneKey.OneKeys[17].CallList, im.OneKey.OneKeys[17].CallList);
    EXPECT_EQ(w.APRS.LongtiMinMark, im.APRS.LongtiMinMark);
    EXPECT_EQ(w.ToneTip.O[4].Time, im.ToneTip.O[4].Time);
    EXPECT_EQ(w.AutoRepFreqs[249], im.AutoRepFreqs[249]);
    EXPECT_EQ(w.EncryptionKeys[31].Code_E, im.EMG_Code[31].Code_E);
    EXPECT_EQ(Text(w.GpsExampleText), Text(im.GpsExampleText));

    // What no tree carries keeps the user's values.
    EXPECT_EQ(std::memcmp(w.Header.Alert.AlarmText1, "Edited", 6), 0);
    EXPECT_TRUE(KeptPattern(w.Header.Alert.AlarmText2));
    EXPECT_EQ(std::memcmp(&w.SmsLists[0], &messages, sizeof messages), 0);
    EXPECT_TRUE(KeptPattern(w.Channels[0].PendingContact));
    // Decided at compile time, as each branch names members that the image of the other model need
    // not have.
    if constexpr (std::is_same_v<Image, PallaxImage>) {
      EXPECT_EQ(Text(w.Header.Tone5.UncodeTones2), Text(im.Tone5.UncodeTones));
      // The Pallax tree has no power-on record, no digital APRS settings and
      // no channel APRS fields: they keep the user's values, the two flags of
      // the power-on record the bit the radio takes of them.
      model::PowerOnChannel powerOn;
      // Builds the expected record from the pattern. 0x5A has its lowest bit clear, so both flags
      // come out as 0 after the masking, while the other bytes stay 0x5A.
      std::memset(&powerOn, 0x5A, sizeof powerOn);
      powerOn.StartChUse &= 1;
      powerOn.LastHeardChanSet &= 1;
      EXPECT_EQ(std::memcmp(&w.PowerOn, &powerOn, sizeof powerOn), 0);
      EXPECT_TRUE(KeptPattern(w.APRS.DigiUpId));
      EXPECT_TRUE(KeptPattern(w.APRS.DigiUpChan7));
      EXPECT_TRUE(KeptPattern(w.Channels[0].DigiAprsUpNum));
    } else {
      EXPECT_EQ(w.PowerOn.StartZone2, im.Option.StartZone2);
      EXPECT_EQ(w.APRS.DigiUpChan7, im.APRS.DigiUpChan[7]);
      // A slot beyond the two bits the radio gives back takes new data's.
      const uint8_t slot = im.APRS.DigiAprsSlot[0];
      // Slot 2 stays 2, while slot 4 gives the default.
      EXPECT_EQ(w.APRS.DigiAprsSlot,
                slot <= 3 ? slot : model::MakeSettingsDefaults()->aprs.DigiAprsSlot);
    }
  }
}

// The band travels as text: a sister band without a text of this model gives code 0.
TYPED_TEST(SisterOpenTest, BandCodes) {
  using Image = typename TypeParam::Image;
  const bool corvel = std::is_same_v<Image, CorvelImage>;
  // Codes do not carry over by number: 13 in a Corvel file has the text of code 12 here, while 11
  // and 12 have none in either model.
  const struct {
    int16_t sister;
    int16_t expected;
  } cases[] = {{0, 0}, {4, 4}, {10, 10}, {11, 0}, {12, 0}, {13, corvel ? int16_t{12} : int16_t{0}}};
  // Little more than a header is needed, since recognition looks at the model word and radio
  // version. V102 is accepted for both models.
  auto im = std::unique_ptr<Image>(new Image());
  testsupport::SetSisterText(im->Header.Model, 8, corvel ? "Corvel" : "Pallax");
  testsupport::SetSisterText(im->Header.Version, 4, "V102");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sister);
    // Lays the pattern down again for each case, so an expected 0 has to come from this open and
    // not from the one before.
    this->UnsavedPatternData();
    im->Header.Band = c.sister;
    const QString tag = QStringLiteral("V%1").arg(TypeParam::kNewest);
    const QString path = this->WriteDataFile(QStringLiteral("band.rdt"), tag,
                                             TypeParam::Payload(*im, TypeParam::kNewest));
    int16_t quiet = -1;
    ASSERT_NE(datafile::OpenDataFileAt(path, quiet), 0) << this->Boxes().toStdString();
    EXPECT_EQ(model::Working().Header.Band, c.expected);
    // The band code in the globals has to follow the band of the data.
    EXPECT_EQ(model::Globals().CurBandCode, c.expected);
  }
}

// --- failed opens change nothing ---

// A test's own decode step: the real reader, then a change to the image.
std::function<void(CorvelImage&)> gBreakImage;
// Stands in for the decode step of the loader. It is passed as a plain function pointer and cannot
// capture anything, so the change comes through gBreakImage, which must be set beforehand: calling
// an empty std::function throws.
bool DecodeAndBreak() {
  if (!sistermodels::GetCorvelFileData()) return false;
  // Changing the image after the reader has finished takes a bad count straight to the conversion,
  // past whatever the reader itself would refuse.
  gBreakImage(sistermodels::SharedCorvelImage());
  return true;
}
// Has the form of the import's LoadCorvelFile hook, so a case can put it in that place.
int16_t LoadBrokenCorvel(const QString& path) {
  return sistermodels::LoadSisterModelFile(path,
                                           {&DecodeAndBreak, &sistermodels::CorvelDataToStandard});
}

// The cases fail at different stages: container, format version, reader, model word, conversion,
// applying the tree and taking over the data. Each must end with the same untouched state and
// exactly its own messages.
TEST_F(SisterLoadTest, AFailedOpenLeavesDataFileImageAndNameAsTheyWere) {
  const auto empty = std::unique_ptr<CorvelImage>(new CorvelImage());
  testsupport::SetSisterText(empty->Header.Model, 8, "Corvel");
  testsupport::SetSisterText(empty->Header.Version, 4, "V102");
  const auto pallax = HoldableImage<PallaxImage>(5);
  const QString fileError = FileError();
  const QString reader = QStringLiteral("Get_FileData_Ver_Error");
  auto version = [](const char* newest, const char* tag) {
    return QStringLiteral("IsFileData_Ver_Error!\r\nSoft FileVersion:%1\r\nOpen FileVersion:%2")
        .arg(QLatin1String(newest), QLatin1String(tag));
  };
  // The payload has the layout of version 1255 whatever the tag says, so with V1256 it is the tag
  // alone that gets the file refused.
  auto corvel = [&](const char* tag, const SisterPayloadFaults& f = {}) {
    return datafile::RdtContainer::Frame(tag, CorvelFiles::Payload(*empty, 1255, f));
  };
  auto withHeader = [&](const char* word, const char* radioVersion) {
    auto im = std::unique_ptr<CorvelImage>(new CorvelImage(*empty));
    testsupport::SetSisterText(im->Header.Model, 8, word);
    testsupport::SetSisterText(im->Header.Version, 4, radioVersion);
    return datafile::RdtContainer::Frame("V1255", CorvelFiles::Payload(*im, 1255));
  };
  // Returns the setup step instead of running it, so the hook is replaced only when its case comes
  // up. The change is captured by value because the argument is gone by then.
  auto breaking = [](std::function<void(CorvelImage&)> f) {
    return [f] {
      gBreakImage = f;
      datafile::SisterImport().LoadCorvelFile = &LoadBrokenCorvel;
    };
  };

  struct Case {
    const char* name;
    QByteArray file;
    // Left empty by cases whose file alone makes the open fail.
    std::function<void()> setup;
    QStringList boxes;
  };
  QByteArray longer = corvel("V1255");
  // Replaces the length behind the five-character tag with the size of the whole file, which is
  // more than what follows the length.
  qToLittleEndian<int32_t>(static_cast<int32_t>(longer.size()), longer.data() + 5);
  auto badChannel = std::unique_ptr<CorvelImage>(new CorvelImage(*empty));
  badChannel->CH[5].Valid = 1;
  // Above 32767, the largest value of 16 bits. The image field is wider, so the number passes the
  // reader and fails only when the tree is applied.
  badChannel->CH[5].Call_ID = 40000;  // an Int16 field of this model
  const Case cases[] = {
      {"a payload with one byte too many", corvel("V1255", {.extraBytes = 1}), {}, {reader}},
      {"a Pallax payload cut short",
       datafile::RdtContainer::Frame("V1238", PallaxFiles::Payload(*pallax, 1238, {.cutBytes = 3})),
       {},
       {reader}},
      {"a tree this model cannot apply",
       datafile::RdtContainer::Frame("V1255", CorvelFiles::Payload(*badChannel, 1255)),
       {},
       {fileError}},
      {"a length larger than the file", longer, {}, {fileError}},
      {"a data set the program refuses",
       corvel("V1255"),
       [] { datafile::Seams().SetCurAllData = [] { return false; }; },
       {fileError}},
      {"a Corvel version after the newest", corvel("V1256"), {}, {version("V1255", "V1256")}},
      {"a Pallax file of this model's newest version",
       datafile::RdtContainer::Frame("V1243", PallaxFiles::Payload(*pallax, 1238)),
       {},
       {version("V1238", "V1243")}},
      {"a Corvel header with radio version V103", withHeader("Corvel", "V103"), {}, {fileError}},
      {"a header of neither model", withHeader("Foxtrot", "V100"), {}, {fileError}},
      {"a zone of 251 members",
       corvel("V1255"),
       breaking([](CorvelImage& im) {
         // Marked as in use, so that the count belongs to a record that is carried over.
         im.Zone[3].Valid = 1;
         im.Zone[3].CHs = 251;
       }),
       {fileError}},
      {"a roaming zone of 65 members",
       corvel("V1255"),
       breaking([](CorvelImage& im) {
         im.RomaZone[63].Valid = 1;
         im.RomaZone[63].RomaCH_Count = 65;
       }),
       {fileError}},
      {"a group list count of -32768",
       corvel("V1255"),
       breaking([](CorvelImage& im) {
         im.GCall[0].Valid = 1;
         // The lowest 16-bit value, which has no positive counterpart in 16 bits; a count below
         // zero has to be refused as well as one too large.
         im.GCall[0].G_Count = -32768;
       }),
       {fileError}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UnsavedPatternData();
    // Confirms that the edit counts as unsaved before the open; otherwise the last check of the
    // case would say nothing.
    ASSERT_TRUE(datafile::IsDataChanged());
    // The two sets differ by the unsaved edit, so an open that copied one over the other would be
    // noticed.
    const auto working = sistermodelstest::Snapshot(model::Working());
    const auto fileImage = sistermodelstest::Snapshot(model::FileImage());
    // Saved before the setup and put back right after the open, ahead of the checks, so a replaced
    // hook reaches neither them nor the next case.
    const datafile::DataFileSeams seams = datafile::Seams();
    const datafile::SisterModelImport import = datafile::SisterImport();
    if (c.setup) c.setup();
    rec_.Clear();

    int16_t quiet = -1;
    EXPECT_EQ(datafile::OpenDataFileAt(WriteBytes(QStringLiteral("bad.rdt"), c.file), quiet), 0);
    datafile::Seams() = seams;
    datafile::SisterImport() = import;

    EXPECT_EQ(rec_.Texts(), c.boxes);
    EXPECT_TRUE(sistermodelstest::SameBytes(working, model::Working()));
    EXPECT_TRUE(sistermodelstest::SameBytes(fileImage, model::FileImage()));
    EXPECT_EQ(model::DataState().CurFileName, QStringLiteral("previous.rdt"));
    EXPECT_TRUE(datafile::IsDataChanged());  // the unsaved edit still counts
  }
}

// The loader itself refuses a container it cannot read before it allocates
// anything for the payload; the file-image set is the working data again.
TEST_F(SisterLoadTest, TheLoaderRefusesAContainerItCannotRead) {
  const auto empty = std::unique_ptr<CorvelImage>(new CorvelImage());
  const QByteArray file =
      datafile::RdtContainer::Frame("V1255", CorvelFiles::Payload(*empty, 1255));
  auto withLength = [&](int32_t n) {
    QByteArray f = file;
    // The tag takes bytes 0 to 4 and the length bytes 5 to 8, so a file of n bytes has a payload
    // of n - 9, and a length of n - 8 is one too many. The file cut to 7 bytes keeps two of the
    // four length bytes.
    qToLittleEndian<int32_t>(n, f.data() + 5);
    return f;
  };
  const struct {
    const char* name;
    QByteArray bytes;  // empty: no file
  } cases[] = {
      {"a missing file", {}},
      {"a length far beyond the file", withLength(0x7FFFFFFF)},
      {"a length one beyond the file", withLength(static_cast<int32_t>(file.size()) - 8)},
      {"a length of 0", withLength(0)},
      {"a negative length", withLength(-14)},
      {"a file cut inside its length", file.left(7)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UnsavedPatternData();
    const auto working = sistermodelstest::Snapshot(model::Working());
    rec_.Clear();
    const QString path = c.bytes.isEmpty() ? Path(QStringLiteral("missing.rdt"))
                                           : WriteBytes(QStringLiteral("cut.rdt"), c.bytes);
    // Calls the loader directly and not through OpenDataFileAt, so the refusal and its message
    // have to come from the loader itself.
    EXPECT_EQ(sistermodels::LoadCorvelFile(path), 0);
    EXPECT_EQ(rec_.Texts(), QStringList{FileError()});
    EXPECT_TRUE(sistermodelstest::SameBytes(working, model::Working()));
    // Compared with the working data, edit included, and not with the file image as it was before
    // the call, which is what a failed OpenDataFileAt has to keep.
    EXPECT_TRUE(sistermodelstest::SameBytes(working, model::FileImage()));
  }
}

// A Corvel file's counted contacts hold a call type, ring and ID in a byte,
// a byte and four bytes; the packed form of a save holds 0 to 3, 0 to 3 and
// 24 bits. The file opens with those brought into range and the user told,
// and what opened saves and opens again as it was.
TEST_F(SisterLoadTest, CountedContactsAWideFieldOfWhichASaveCannotHoldAreCorrected) {
  auto im = std::unique_ptr<CorvelImage>(new CorvelImage());
  testsupport::SetSisterText(im->Header.Model, 8, "Corvel");
  testsupport::SetSisterText(im->Header.Version, 4, "V102");
  // Has the payload carry the contacts in the counted form, whose fields are wide enough for the
  // values below.
  im->Header.ContactsPacked = 0;
  // The first row sits on the upper limits for ID and ring, 16777215 being 2^24 - 1, and needs no
  // change. The second is out of range in call type and ring, the third only in its ID.
  const struct {
    int16_t callType;
    int32_t code;
    int16_t ring;
  } rows[] = {{2, 16777215, 3}, {7, 200, 9}, {1, 20000000, 0}};
  for (int i = 0; i < 3; ++i) {
    model::ContactData& c = im->Contact[i];
    c.Valid = 1;
    c.ID = i + 1;
    c.Call_Type = rows[i].callType;
    c.Code = rows[i].code;
    c.Ring = rows[i].ring;
  }
  const QString path = WriteDataFile(QStringLiteral("wide.rdt"), QStringLiteral("V1255"),
                                     CorvelFiles::Payload(*im, 1255));
  rec_.Clear();
  int16_t quiet = -1;
  ASSERT_NE(datafile::OpenDataFileAt(path, quiet), 0) << Boxes().toStdString();

  const QString part = model::LangText(datafile::kCorrectedContacts);
  // The corrections, then the import's "Load File OK".
  ASSERT_EQ(rec_.Texts().size(), 2) << Boxes().toStdString();
  // The number in brackets counts the contacts corrected in that field. Each field is out of range
  // in one row, so each shows 1; a 2 would mean that a value on the limit was changed too.
  for (const char* field : {": Call Type (1)", ": Call Alert (1)", ": ID (1)"})
    EXPECT_TRUE(rec_.Texts()[0].contains(part + QLatin1String(field))) << Boxes().toStdString();
  ExpectFittedContacts();
  // A save packs the contacts, so a value still too wide after the open would come back changed
  // and fail the comparison.
  const testsupport::DataSetPtr opened = SaveAndOpenAgain();
  // The contacts save and open again as they were.
  EXPECT_TRUE(datafile::UsedRecordsEqual(datafile::All(opened->Contacts),
                                         datafile::All(model::Working().Contacts)));
}

}  // namespace
