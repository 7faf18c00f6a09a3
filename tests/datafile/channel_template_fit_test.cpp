// A damaged "Default.ini": whatever its 214 bytes hold, the channels new data
// makes from the template go to the radio and save as they are; what the
// file holds in range stays.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "datafile/range_corrections.h"
#include "file_fixture.h"
#include "image/image_limits.h"
#include "model/channel_record_form.h"
#include "model/channel_template.h"
#include "platform/codec.h"

namespace {

using model::CHData;

class ChannelTemplateFitTest : public datafiletest::DataFileTest {
 protected:
  void TearDown() override {
    QFile::remove(model::DefaultChannelFilePath());
    model::LoadDefaultChannel();
    DataFileTest::TearDown();
  }

  // Stores the factory template with one change, and new data read it.
  static void NewDataFromTemplate(const std::function<void(CHData&)>& change) {
    model::FactoryDefaultChannel();
    CHData t = model::ChannelTemplate();
    platform::SetFixedText(t.Name, u"Mine");
    t.CC = 5;
    change(t);
    QByteArray bytes(model::kStoredChannelSize, '\0');
    model::StoreChannelRecord(t, reinterpret_cast<uint8_t*>(bytes.data()));
    ASSERT_TRUE(WriteFile(model::DefaultChannelFilePath(), bytes));
    model::InitAllData();
  }
};

TEST_F(ChannelTemplateFitTest, ValuesNoFileOrRadioHoldsTakeTheFactoryTemplates) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct Case {
    const char* name;
    std::function<void(CHData&)> damage;
    std::function<bool(const CHData&)> fitted;
  } cases[] = {
      {"a power beyond its two bits", [](CHData& t) { t.Power = 7; },
       [](const CHData& c) { return c.Power == 2; }},
      {"a scan list beyond a byte", [](CHData& t) { t.ScanList = 300; },
       [](const CHData& c) { return c.ScanList == 255; }},
      {"a negative group list", [](CHData& t) { t.GroupID = -3; },
       [](const CHData& c) { return c.GroupID == 0; }},
      {"a tone type beyond its bits", [](CHData& t) { t.Dec_Type = 99; },
       [](const CHData& c) { return c.Dec_Type == 0; }},
      {"a receive frequency that is no number", [nan](CHData& t) { t.RX_Fre = nan; },
       [](const CHData& c) { return c.RX_Fre == 440.0; }},
      {"nothing damaged", [](CHData&) {}, [](const CHData& c) { return c.Power == 2; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    datafile::Corrections().Clear();
    NewDataFromTemplate(c.damage);
    const CHData& t = model::ChannelTemplate();
    EXPECT_TRUE(c.fitted(t));
    // What the file held in range stays.
    EXPECT_EQ(platform::FixedText(t.Name), QStringLiteral("Mine"));
    EXPECT_EQ(t.CC, 5);
    // The template's corrections are no file's: the next open does not name them.
    EXPECT_FALSE(datafile::Corrections().Any());

    // The channels made from it go to the radio and save as they are.
    const std::optional<image::ImageMisfit> misfit = image::FirstImageMisfit();
    EXPECT_FALSE(misfit) << image::MisfitText(*misfit).toStdString();
    const CHData made = model::Working().Channels[0];
    const QString path = Path(QStringLiteral("made.rdt"));
    model::DataState().CurFileName = path;
    ASSERT_TRUE(datafile::SaveData());
    int16_t quiet = -1;
    rec_.Clear();
    ASSERT_NE(datafile::OpenDataFileAt(path, quiet), 0);
    EXPECT_TRUE(rec_.Texts().isEmpty()) << rec_.Texts().join(u'|').toStdString();
    const CHData& reopened = model::Working().Channels[0];
    EXPECT_EQ(reopened.Power, made.Power);
    EXPECT_EQ(reopened.ScanList, made.ScanList);
    EXPECT_EQ(reopened.GroupID, made.GroupID);
    EXPECT_EQ(reopened.Dec_Type, made.Dec_Type);
    EXPECT_EQ(reopened.CC, 5);
  }
}

}  // namespace
