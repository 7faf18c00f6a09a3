#include "support/named_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "datafile/legacy_fit.h"
#include "datafile/range_corrections.h"
#include "image/image_limits.h"
#include "model/channel_template.h"
#include "model/data_set.h"
#include "model/field_captions.h"
#include "platform/numbers.h"
#include "sistermodels/std_apply.h"
#include "support/data_set_pool.h"
#include "support/gui_helpers.h"
#include "support/image_misfits.h"

namespace testsupport {

namespace {

// Bytes that make the values of every type impossible somewhere: beyond a
// byte, a frequency or an ID (0x7F), negative (0x80, 0xFF), in-use words
// above 1, a code that is no digit (0x41, the letter A), a count of 1 or 2
// over members that name nothing.
constexpr uint8_t kFills[] = {0x7F, 0x80, 0x41, 0x01, 0xFF, 0x02};

template <typename T>
void Fill(T& value, uint8_t byte) {
  std::memset(static_cast<void*>(&value), byte, sizeof value);
}

// The first records of a list: enough for every field, few enough to be quick.
template <typename List>
void FillFirst(List& list, uint8_t byte) {
  for (size_t i = 0; i < std::min<size_t>(list.size(), 4); ++i) Fill(list[i], byte);
}

// Every settings record a data file or the radio holds and the first records
// of every list; the other records are not in use.
void FillSet(model::DataSet& s, uint8_t b) {
  ZeroSet(s);
  Fill(s.Header, b);
  FillFirst(s.Channels, b);
  FillFirst(s.RadioIds, b);
  FillFirst(s.Zones, b);
  FillFirst(s.ScanLists, b);
  FillFirst(s.AddressBook, b);
  FillFirst(s.Contacts, b);
  FillFirst(s.PresetSms(), b);
  FillFirst(s.FmChannels, b);
  FillFirst(s.GroupLists, b);
  FillFirst(s.EncryptionKeys, b);
  FillFirst(s.RX_Contacts, b);
  FillFirst(s.AutoRepFreqs, b);
  FillFirst(s.Tone2Decode, b);
  Fill(s.ToneTip, b);
  Fill(s.GpsExampleText, b);
  Fill(s.AutoRepFreq, b);
  Fill(s.APRS, b);
  Fill(s.PowerOn, b);
  FillFirst(s.DTMFOwnIds, b);
  FillFirst(s.Tone5OwnIds, b);
}

void TakeNotes(NamedFields& fields) {
  for (const datafile::RangeCorrections::Entry& e : datafile::Corrections().Notes())
    fields.emplace(e.part, e.field);
  datafile::Corrections().Clear();
}

}  // namespace

NamedFields FieldsTheFittingsName() {
  NamedFields fields;
  const auto misfit = [&fields](const image::ImageMisfit& m) { fields.emplace(m.part, m.field); };
  DataSetPtr set = NewDataSet();
  datafile::Corrections().Clear();
  for (const uint8_t b : kFills) {
    FillSet(*set, b);
    datafile::FitLegacyData(*set);
    TakeNotes(fields);
    FillSet(*set, b);
    image::FitImageLimits(*set, misfit);
    model::CHData channel;
    Fill(channel, b);
    image::FitChannelRecord(channel, model::ChannelTemplate(), misfit);
  }
  for (const ImageMisfitCase& c : ImageMisfitCases()) fields.emplace(c.part, c.field);
  return fields;
}

NamedFields FieldsATreeApplicationNames(const sistermodels::StdTree& tree) {
  // A copy of the tree, each number of a field beyond 32 bits.
  sistermodels::StdTree beyond;
  std::vector<int32_t> copied(static_cast<size_t>(tree.Count()), -1);
  for (int32_t i = 0; i < tree.Count(); ++i) {
    const sistermodels::StdNode& node = tree.Node(i);
    std::string_view value = tree.Value(i);
    const bool field = node.Parent >= 0 && node.FirstChild < 0;
    if (field && platform::ParseNumber(value)) value = "99999999999";
    copied[static_cast<size_t>(i)] =
        node.Parent < 0 ? beyond.StdAdd(tree.Key(i), value, sistermodels::StdRelation::Top, -1)
                        : beyond.StdAdd(tree.Key(i), value, sistermodels::StdRelation::Child,
                                        copied[static_cast<size_t>(node.Parent)]);
  }
  NamedFields fields;
  datafile::Corrections().Clear();
  DataSetPtr set = CopyOfSet(model::Working());
  const sistermodels::StdApplyResult applied =
      sistermodels::ApplyStandardTree(beyond, *set, sistermodels::StdValues::Fit);
  EXPECT_TRUE(applied.ok()) << applied.keyPath.toStdString();
  TakeNotes(fields);
  return fields;
}

void ExpectEveryFieldCaptioned(const NamedFields& fields) {
  ForEachLanguage([&fields](int16_t language) {
    for (const auto& [part, field] : fields) {
      SCOPED_TRACE(std::to_string(part) + " " + field + " in language " + std::to_string(language));
      const model::FieldCaption* caption = model::FindFieldCaption(part, field);
      if (!caption) {
        ADD_FAILURE() << "no caption";
        continue;
      }
      const QString text = model::FieldCaptionText(*caption);
      EXPECT_FALSE(text.isEmpty());
      EXPECT_FALSE(text.contains(u'&')) << text.toStdString();
    }
  });
}

}  // namespace testsupport
