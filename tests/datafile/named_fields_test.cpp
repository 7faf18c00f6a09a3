// The note of what an open or a radio read brought into range names each
// field by the caption the user sees for it.
#include "support/named_fields.h"

#include <gtest/gtest.h>

#include "datafile/range_corrections.h"
#include "model/lang_text.h"
#include "model/new_data.h"

namespace {

TEST(NamedFields, EveryFieldTheFittingsNameHasACaption) {
  model::InitAllData();
  const testsupport::NamedFields fields = testsupport::FieldsTheFittingsName();
  // Fields of every list and settings record the fittings look at.
  EXPECT_GT(fields.size(), 150u);
  testsupport::ExpectEveryFieldCaptioned(fields);
}

TEST(NamedFields, TheNoteNamesTheCaptionNotTheMember) {
  datafile::RangeCorrections notes;
  notes.Note(datafile::kCorrectedOneTouch, "CallList");
  notes.Note(datafile::kCorrectedChannels, "RX_Fre");
  notes.Note(datafile::kCorrectedChannels, "RX_Fre");
  EXPECT_EQ(notes.Message(QStringLiteral("Corrected:")),
            QStringLiteral("Corrected:\r\n%1: Call Target (1)\r\n%2: Receive Frequency (2)")
                .arg(model::LangText(98225), model::LangText(98210)));
}

}  // namespace
