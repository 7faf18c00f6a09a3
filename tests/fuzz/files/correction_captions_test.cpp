// The correction check's own caption table read in each language and
// edition: a caption as a correction line shows it names the members the
// check then excuses, so a row that reads no text, or the other edition's
// text, would excuse nothing or the wrong field.
#include "fuzz/files/correction_captions.h"

#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "editionb/install.h"
#include "model/edition.h"
#include "model/lang_text.h"
#include "model/record_parts.h"
#include "platform/program_paths.h"

namespace {

using fuzz::captions::Edition;
using fuzz::captions::FieldsNamed;

class CorrectionCaptions : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = platform::ProgramPaths::ProgramFolder();
    edition_ = model::Edition();
    platform::ProgramPaths::SetProgramFolder(QStringLiteral(VENDRA_SOURCE_DIR "/resources"));
  }
  void TearDown() override {
    platform::ProgramPaths::SetProgramFolder(folder_);
    model::SetEdition(edition_);
    model::SetLanguageIndex(1);
    model::ClearLanguageCache();
  }

 private:
  QString folder_;
  model::EditionParams edition_;
};

TEST_F(CorrectionCaptions, NameTheirMembersInEachLanguageAndEdition) {
  struct Case {
    int16_t language;
    Edition edition;
    model::RecordPart part;
    const char16_t* caption;
    std::vector<std::string> members;
  };
  const Case cases[] = {
      {1, Edition::kVendraE, model::kPartChannels, u"Transmit Power", {"Power"}},
      {2, Edition::kVendraE, model::kPartChannels, u"发射功率", {"Power"}},
      {3, Edition::kVendraE, model::kPartChannels, u"發射功率", {"Power"}},
      // A caption in a group: the group's text first.
      {1, Edition::kVendraE, model::kPartAlarm, u"Analog Alarm - Emergency Alarm", {"AnaKind"}},
      {2, Edition::kVendraE, model::kPartAlarm, u"模拟报警 - 紧急报警", {"AnaKind"}},
      {3, Edition::kVendraE, model::kPartAlarm, u"類比警報 - 緊急警報", {"AnaKind"}},
      // One caption for several members of a list.
      {1, Edition::kVendraE, model::kPartAddressBook, u"Number", {"CallID", "Num"}},
      // Brenlow's own texts and columns.
      {1, Edition::kVendraE, model::kPartOptions, u"Knob Lock", {"Knob_Lock"}},
      {1, Edition::kBrenlow, model::kPartOptions, u"Knob Lock", {"Knob_Lock"}},
      {1, Edition::kBrenlow, model::kPartOptions, u"Key Beep Level", {"KeyVoiceSet"}},
      {1, Edition::kVendraE, model::kPartContacts, u"Country", {"Country"}},
      {1, Edition::kBrenlow, model::kPartContacts, u"Call Type", {"Call_Type"}},
      // A caption of the other part, or of no field, names nothing.
      {1, Edition::kVendraE, model::kPartZones, u"Transmit Power", {}},
      {1, Edition::kVendraE, model::kPartChannels, u"Power", {}},
  };
  for (const Case& c : cases) {
    model::SetEdition(c.edition == Edition::kBrenlow ? editionb::EditionBParams()
                                                     : model::EditionAParams());
    model::SetLanguageIndex(c.language);
    model::ClearLanguageCache();
    const QString caption = QString::fromUtf16(c.caption);
    EXPECT_EQ(FieldsNamed(c.part, caption, c.edition), c.members)
        << caption.toStdString() << " in language " << c.language;
  }
}

}  // namespace
