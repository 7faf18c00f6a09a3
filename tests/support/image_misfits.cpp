/*
 * Keeps a table of values the radio's image cannot hold, each with a function that puts it into a
 * data set and a check of what a correction must leave there. FillImageMisfitDataSet mixes all of
 * them into data that otherwise fit; once a test has opened such data,
 * ExpectEveryMisfitFittedAndNamed holds the note and the working data against the same table.
 * ExpectWriteImageBuilds then tries a build on the working data. These steps share the global
 * model::Working() and image::State(), so what one leaves there is what the next one sees.
 */
#include "support/image_misfits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "image/comm_data.h"
#include "image/image_limits.h"
#include "image/whole_image.h"
#include "model/field_captions.h"
#include "model/lang_text.h"
#include "model/member_tidy.h"
#include "platform/codec.h"
#include "support/rich_data_set.h"

namespace testsupport {

namespace {

using model::DataSet;

// Channel records of their own for the channel cases, beyond the lists' members.
model::CHData& Channel(DataSet& s, int k) {
  // Case k takes record 3900 + k, so the numbers 0 to 19 below reach records 3900 to 3919 and no
  // two channel cases meet in one record. Valid and a receive frequency put the record in use
  // before the case spoils a field of it.
  model::CHData& ch = s.Channels[static_cast<size_t>(3900 + k)];
  ch.Valid = 1;
  ch.RX_Fre = 438.5;
  return ch;
}
// The checks read through this overload because the other one writes: it would set Valid to 1
// again and spoil the check of the RX_Fre case, which expects Valid 0.
const model::CHData& Channel(const DataSet& s, int k) {
  return s.Channels[static_cast<size_t>(3900 + k)];
}

// One case for a field of `bits` bits, accepted afterwards when it lies in 0 to 2^bits - 1: Type
// is given 5 with 2 bits, and 1 << 2 is 4, so 0 to 3 pass. A macro pastes k and the value into the
// lambdas as literals; captures would keep them from converting to the plain function pointers of
// ImageMisfitCase. It also turns the member into the text by which the caption is looked up.
#define CHANNEL_BITS(k, member, value, bits)                                                 \
  ImageMisfitCase {                                                                          \
    "channel " #member " beyond its bits", [](DataSet& s) { Channel(s, k).member = value; }, \
        model::kPartChannels, #member, [](const DataSet& s) {                                \
          return Channel(s, k).member >= 0 && Channel(s, k).member < (1 << (bits));          \
        }                                                                                    \
  }

// Each case writes a record or setting that no other case writes, so their order does not matter.
// A new case needs a place of its own too, or two checks would judge the same field.
const ImageMisfitCase kCases[] = {
    CHANNEL_BITS(0, Type, 5, 2),
    CHANNEL_BITS(1, Power, 7, 2),
    CHANNEL_BITS(2, WN, 12, 2),
    CHANNEL_BITS(3, Dup, 6, 2),
    CHANNEL_BITS(4, Dec_Type, 4, 2),
    CHANNEL_BITS(5, Enc_Type, 9, 2),
    CHANNEL_BITS(6, Invert, 2, 1),
    CHANNEL_BITS(7, OVIE, 3, 1),
    CHANNEL_BITS(8, OacsuSet, 2, 1),
    CHANNEL_BITS(9, Ptt_ID, 16, 4),
    CHANNEL_BITS(10, RepLock, 200, 4),
    CHANNEL_BITS(11, Slot, 4, 2),
    CHANNEL_BITS(12, TDMA, 8, 2),
    CHANNEL_BITS(13, TRUNK, 2, 1),
    CHANNEL_BITS(14, Alone, 3, 1),
    CHANNEL_BITS(15, link_measure, 2, 1),
    {"channel CTCSS beyond a byte", [](DataSet& s) { Channel(s, 16).Dec_CTCSS = 300; },
     model::kPartChannels, "Dec_CTCSS",
     [](const DataSet& s) {
       return Channel(s, 16).Dec_CTCSS >= 0 && Channel(s, 16).Dec_CTCSS <= 255;
     }},
    {"channel 2-tone decode group beyond a byte",
     [](DataSet& s) { Channel(s, 17).R2ToneDecGroup = 300; }, model::kPartChannels,
     "R2ToneDecGroup", [](const DataSet& s) { return Channel(s, 17).R2ToneDecGroup <= 256; }},
    {"channel receive frequency of nine digits", [](DataSet& s) { Channel(s, 18).RX_Fre = 1000.0; },
     model::kPartChannels, "RX_Fre", [](const DataSet& s) { return Channel(s, 18).Valid == 0; }},
    {"channel offset of nine digits", [](DataSet& s) { Channel(s, 19).Offset_Fre = 2000.0; },
     model::kPartChannels, "Offset_Fre",
     [](const DataSet& s) { return Channel(s, 19).Offset_Fre < 1000.0; }},
    {"radio ID colour code beyond a byte",
     [](DataSet& s) {
       // The record is put in use with a code of its own, leaving CC as the value out of range.
       // The check accepts either outcome: the record taken out of use, or CC brought down to a
       // byte.
       s.RadioIds[7].Valid = 1;
       s.RadioIds[7].Code = 1234;
       s.RadioIds[7].CC = 300;
     },
     model::kPartRadioIds, "CC",
     [](const DataSet& s) { return s.RadioIds[7].Valid == 0 || s.RadioIds[7].CC <= 255; }},
    {"a VFO as a zone member",
     [](DataSet& s) {
       // The VFO (4000) stands between two members to show that its removal closes the gap: 5
       // stays in slot 0, 6 moves from slot 2 to slot 1, and CHs falls from 3 to 2.
       model::ZoneData& z = s.Zones[3];
       z.Valid = 1;
       z.CHs = 3;
       z.CH_Index[0] = 5;
       z.CH_Index[1] = 4000;
       z.CH_Index[2] = 6;
     },
     model::kPartZones, "CH_Index",
     [](const DataSet& s) {
       const model::ZoneData& z = s.Zones[3];
       return z.CHs == 2 && z.CH_Index[0] == 5 && z.CH_Index[1] == 6;
     }},
    {"a VFO as a scan-list member",
     [](DataSet& s) {
       // Here the VFO (4001) comes first, so the member behind it has to move up: 8 goes from slot
       // 1 to slot 0 and CHs becomes 1. Each member has its zone at the same position in
       // Zone_Index, so both arrays are filled.
       model::ScanData& l = s.ScanLists[4];
       l.Valid = 1;
       l.CHs = 2;
       l.CH_Index[0] = 4001;
       l.Zone_Index[0] = 0;
       l.CH_Index[1] = 8;
       l.Zone_Index[1] = 0;
     },
     model::kPartScanLists, "CH_Index",
     [](const DataSet& s) { return s.ScanLists[4].CHs == 1 && s.ScanLists[4].CH_Index[0] == 8; }},
    {"address-book count beyond the number",
     [](DataSet& s) {
       model::CBData& e = s.AddressBook[2];
       // The number has three digits while Num claims nine; the check accepts a count of at most
       // 3.
       e.Valid = 1;
       platform::SetFixedText(e.CallID, u"123");
       e.Num = 9;
     },
     model::kPartAddressBook, "Num", [](const DataSet& s) { return s.AddressBook[2].Num <= 3; }},
    {"message state beyond a byte",
     [](DataSet& s) {
       s.PresetSms()[5].Valid = 1;
       s.PresetSms()[5].MsgState = 300;
     },
     model::kPartPresetMessages, "MsgState",
     [](const DataSet& s) { return s.PresetSms()[5].MsgState <= 255; }},
    {"general setting beyond a byte", [](DataSet& s) { s.Header.Option.TOT = 300; },
     model::kPartOptions, "TOT", [](const DataSet& s) { return s.Header.Option.TOT <= 255; }},
    {"power-on text with a double-byte character",
     [](DataSet& s) { platform::SetFixedText(s.Header.Option.Start_Char, u"AB中C"); },
     model::kPartOptions, "Start_Char",
     [](const DataSet& s) {
       // Any text of single-byte characters passes, so the check does not fix whether the
       // character is dropped, replaced or the text cut there.
       return platform::IsSingleByteText(platform::FixedText(s.Header.Option.Start_Char));
     }},
    {"5-tone setting beyond a byte", [](DataSet& s) { s.Header.Tone5.FirstDelay = 300; },
     model::kPartTone5, "FirstDelay",
     [](const DataSet& s) { return s.Header.Tone5.FirstDelay <= 255; }},
    {"5-tone code that is no hex digit",
     [](DataSet& s) {
       // The first character that is no hex digit is the G at position 2, so a count of at most 2
       // keeps no more than the digits "12" before it.
       model::Tone5Entry& e = s.Header.Tone5.Info[7];
       e.Valid = 1;
       platform::SetFixedText(e.Tones, u"12G4");
       e.ToneCount = 4;
     },
     model::kPartTone5, "Tones",
     [](const DataSet& s) { return s.Header.Tone5.Info[7].ToneCount <= 2; }},
    {"DTMF setting beyond a byte", [](DataSet& s) { s.Header.DTMF.TM = 300; }, model::kPartDtmf,
     "TM", [](const DataSet& s) { return s.Header.DTMF.TM <= 255; }},
    {"DTMF code longer than its digits",
     [](DataSet& s) {
       platform::SetFixedText(s.Header.DTMF.EncInfo[4].Code, u"1234");
       s.Header.DTMF.EncInfo[4].Length = 9;
     },
     model::kPartDtmf, "EncInfo",
     [](const DataSet& s) { return s.Header.DTMF.EncInfo[4].Length <= 4; }},
    {"alarm setting beyond a byte", [](DataSet& s) { s.Header.Alert.AloneTime = 300; },
     model::kPartAlarm, "AloneTime",
     [](const DataSet& s) { return s.Header.Alert.AloneTime <= 255; }},
    {"alarm channel below 0", [](DataSet& s) { s.Header.Alert.DigiChan = -1; }, model::kPartAlarm,
     "DigiChan", [](const DataSet& s) { return s.Header.Alert.DigiChan >= 0; }},
    {"one-touch kind beyond a byte", [](DataSet& s) { s.Header.OneKey.OneKeys[17].Kind = 300; },
     model::kPartOneTouch, "Kind",
     [](const DataSet& s) { return s.Header.OneKey.OneKeys[17].Kind <= 255; }},
};

#undef CHANNEL_BITS

}  // namespace

// The span looks into a static table, so it stays valid for the whole run of the tests.
std::span<const ImageMisfitCase> ImageMisfitCases() { return kCases; }

// The order matters: first the rich data are made to fit, then tidied as after an open, and the
// bad values go in last.
void FillImageMisfitDataSet(model::DataSet& set, uint32_t seed, int dmrIdRows) {
  FillRichDataSet(set, seed, dmrIdRows);
  // Without a function to report to, the corrections made to the random data go unmentioned here.
  image::FitImageLimits(set, nullptr);
  // As every open leaves the data: the ring options' lowest bit, zone and
  // scan-list members tidied, group lists ending at their first empty member.
  set.Header.Option.MsgRing &= 1;
  set.Header.Option.CallRing &= 1;
  for (model::GCallData& g : set.GroupLists) model::TrimGroupListMembers(g);
  // TidyZoneScanMembers takes no argument and works on model::Working(), so the set is lent to it:
  // the caller's working data are kept, the set tidied in their place and copied back, and the
  // working data restored.
  const auto working = std::make_unique<model::DataSet>(model::Working());
  model::Working() = set;
  model::TidyZoneScanMembers();
  set = model::Working();
  model::Working() = *working;
  // Fitting or tidying after this loop could remove the very values the cases put in.
  for (const ImageMisfitCase& c : kCases) c.put(set);
}

void ExpectEveryMisfitFittedAndNamed(const QStringList& boxes, const QString& heading) {
  // The fatal check leaves this function before boxes[0] is read from an empty list.
  ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
  const QString& note = boxes[0];
  EXPECT_TRUE(note.startsWith(heading.isEmpty() ? model::LangText(98203) : heading))
      << note.toStdString();
  for (const ImageMisfitCase& c : kCases) {
    SCOPED_TRACE(c.what);
    // The field by its caption, never by the record's member.
    ASSERT_NE(model::FindFieldCaption(c.part, c.field), nullptr) << c.field;
    // The line break in front ties the match to the start of a line, and the " (" behind the
    // caption keeps a short caption from matching the beginning of a longer one. The caption can
    // be dereferenced because the check above returns on null.
    EXPECT_TRUE(note.contains(
        QStringLiteral("\r\n") + model::RecordPartName(c.part) + QStringLiteral(": ") +
        model::FieldCaptionText(*model::FindFieldCaption(c.part, c.field)) + QStringLiteral(" (")))
        << note.toStdString();
    // Reads the global data, so the caller must not change or restore them between the open and
    // this call.
    EXPECT_TRUE(c.fitted(model::Working()));
  }
}

ScopedWholeTransfer::ScopedWholeTransfer() {
  image::ImageState& s = image::State();
  // The earlier choices are kept per object, so scopes may nest: an inner one gives back the 1s of
  // the outer one.
  chosen_[0] = s.TransferSelection[image::kSelDigitalContactList];
  chosen_[1] = s.TransferSelection[image::kSelOtherData];
  s.TransferSelection[image::kSelDigitalContactList] = 1;
  s.TransferSelection[image::kSelOtherData] = 1;
}

ScopedWholeTransfer::~ScopedWholeTransfer() {
  image::ImageState& s = image::State();
  s.TransferSelection[image::kSelDigitalContactList] = chosen_[0];
  s.TransferSelection[image::kSelOtherData] = chosen_[1];
  // The failure text is emptied as the scope ends; a test that wants to look at it has to do so
  // while the object lives.
  s.buildFailure.clear();
}

void ExpectWriteImageBuilds(platform::RecordingNotifier& boxes) {
  const std::optional<image::ImageMisfit> misfit = image::FirstImageMisfit();
  // The streamed text is evaluated only when the expectation fails, which is when misfit holds a
  // value to dereference.
  EXPECT_FALSE(misfit) << image::MisfitText(*misfit).toStdString();
  // Boxes of an earlier step, such as the note of the open, must not count as boxes of the build.
  boxes.Clear();
  const auto kept = std::make_unique<model::DataSet>(model::Working());
  image::BuildCommData();
  EXPECT_TRUE(image::State().buildOk) << image::State().buildFailure.toStdString();
  EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join(u'|').toStdString();
  // Reached after failed checks too, since those above are EXPECT and not ASSERT.
  model::Working() = *kept;
}

}  // namespace testsupport
