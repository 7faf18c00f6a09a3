// The captions under which the notes of an open and the box of a refused
// write name the records' fields.
#include "model/field_captions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "model/lang_text.h"
#include "support/gui_helpers.h"

namespace {

using namespace model;

// Each row names its field once and has a caption in every language, as a
// message shows it: no access key, no closing colon.
TEST(FieldCaptions, EveryRowNamesItsFieldOnceWithACaptionInEveryLanguage) {
  std::set<std::pair<RecordPart, std::string>> seen;
  for (const FieldCaption& c : FieldCaptionsEditionA())
    EXPECT_TRUE(seen.emplace(c.part, c.field).second) << c.part << " " << c.field;
  testsupport::ForEachLanguage([](int16_t language) {
    for (const FieldCaption& c : FieldCaptionsEditionA()) {
      const QString text = FieldCaptionText(c);
      EXPECT_FALSE(text.isEmpty()) << c.part << " " << c.field << " " << language;
      EXPECT_FALSE(text.contains(u'&') || text.endsWith(u':') || text.endsWith(u'\uFF1A'))
          << c.part << " " << c.field << " " << text.toStdString();
    }
  });
}

// A field in two groups of a dialog names its group first; a field the table
// does not know keeps its member's name rather than naming nothing.
TEST(FieldCaptions, TextsNameTheGroupWhereTheDialogHasTwo) {
  const struct {
    RecordPart part;
    const char* field;
    const char* text;
  } cases[] = {
      {kPartOneTouch, "CallList", "Call Target"},
      {kPartOneTouch, "Q_Call.Kind", "Signalling"},
      {kPartAlarm, "Time", "Analog Alarm - Alarm Time (s)"},
      {kPartAlarm, "Digi_Time", "Digital Alarm - Alarm Time (s)"},
      {kPartOptions, "PF1_S", "PF1 Short Press"},
      {kPartTone5, "EncodeDelay", "Pre-carrier Time (ms)"},
      {kPartChannels, "NoSuchMember", "NoSuchMember"},
  };
  for (const auto& c : cases) EXPECT_EQ(FieldCaptionText(c.part, c.field), c.text) << c.field;
}

}  // namespace
