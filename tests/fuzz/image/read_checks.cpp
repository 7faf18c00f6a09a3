// The radio read's checks (read_checks.h).
#include "fuzz/image/read_checks.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "datafile/dcf_file.h"
#include "datafile/payload_fields.h"
#include "datafile/radio_read_fit.h"
#include "editionb/dcf_file_b.h"
#include "fuzz/common/differences.h"
#include "fuzz/common/round_trip.h"
#include "fuzz/common/shared.h"
#include "fuzz/common/shown_bytes.h"
#include "fuzz/data/known_inputs.h"
#include "fuzz/env/environment.h"
#include "fuzz/image/image_addresses.h"
#include "fuzz/image/image_areas.h"
#include "fuzz/image/image_forms.h"
#include "fuzz/image/image_taken.h"
#include "image/comm_data.h"
#include "image/whole_image.h"
#include "lists/merge/import_merge.h"
#include "model/band.h"
#include "model/data_set.h"
#include "model/model_globals.h"
#include "model/seams.h"
#include "platform/notifier.h"
#include "sistermodels/std_vocabulary.h"
#include "support/data_set_fields.h"

namespace fuzz::imagecheck {

namespace {

// What a write and a read give back of data by the image's own forms: a
// channel's 2-tone decode entry 0 (none) is written as the first entry's byte
// and reads back as 1, which the read then checks against the decode entries
// (so it takes what the read gave); a one-touch operation's message that is
// not in use is written as none; a zone's A or B channel that is none of its
// members (a read takes a position beyond the members as the channel itself)
// is written as the first member's position. A VFO not in use is not
// written, so the radio keeps its own, which the cleared image of a write
// does not hold. These take what the read gave.
void ThroughImageForms(model::DataSet& s, const model::DataSet& readBack) {
  for (size_t i = 0; i < s.Zones.size(); ++i) {
    model::ZoneData& z = s.Zones[i];
    if (z.Valid <= 0) continue;
    const auto end = z.CH_Index.begin() + std::clamp<int>(z.CHs, 0, model::kZoneMemberCount);
    if (std::find(z.CH_Index.begin(), end, z.CurWorkCH) == end)
      z.CurWorkCH = readBack.Zones[i].CurWorkCH;
    if (std::find(z.CH_Index.begin(), end, z.CurWorkCH_Sub) == end)
      z.CurWorkCH_Sub = readBack.Zones[i].CurWorkCH_Sub;
  }
  for (size_t i = 0; i < s.Channels.size(); ++i) {
    model::CHData& ch = s.Channels[i];
    if (ch.Valid > 0 && ch.R2ToneDecGroup == 0)
      ch.R2ToneDecGroup = readBack.Channels[i].R2ToneDecGroup;
    if (i >= radio_map::kChannelCount && ch.Valid <= 0) ch = readBack.Channels[i];
  }
  model::FMData& fmVfo = s.FmChannels[radio_map::kFmChannelCount];
  if (fmVfo.Valid <= 0) fmVfo = readBack.FmChannels[radio_map::kFmChannelCount];
  model::OneKeyData& keys = s.Header.OneKey;
  for (model::OneKeyEntry& k : keys.OneKeys) {
    const int16_t id = k.Content_ID;
    if (k.CallKind == radio_map::kCallKindPresetMessage &&
        !(id >= 1 && id <= radio_map::kPresetMessageCount && s.PresetSms()[id - 1].Valid > 0))
      k.Content_ID = 0;
    if (k.CallKind == radio_map::kCallKindStatusMessage &&
        !(id >= 1 && id <= static_cast<int>(keys.S_Content.size()) &&
          keys.S_Content[id - 1].Valid > 0))
      k.Content_ID = 0;
  }
}

// The working data written into a cleared image, as a write session does,
// and read back and fitted as a read does. `built`: the data as the write left
// them (it compacts the contact lists, which the read gives back so).
// `onBuilt`, when given, checks the image the write built.
std::string WriteAndReadBack(model::DataSet& built,
                             const std::function<std::string()>& onBuilt = {}) {
  image::ImageState& img = image::State();
  Notifier().Clear();
  image::ClearCommData();
  image::BuildCommData();
  if (!img.buildOk) return "the data read do not build an image: " + img.buildFailure.toStdString();
  if (onBuilt)
    if (std::string failure = onBuilt(); !failure.empty()) return failure;
  built = model::Working();
  Notifier().Clear();
  img.readOk = true;
  image::ParseCommData();
  if (!img.readOk) return "the image built from the data read does not parse: " + Texts();
  datafile::FitRadioReadData(model::Working());
  ThroughImageForms(built, model::Working());
  return {};
}

// What a radio read does not take from the image: the fields the image has
// no bytes for, which keep what the working data held.
constexpr std::string_view kImageLosses[] = {
    "*.Reserve*", "*.Spare*", "*End",
    // The header's words, which a save stamps.
    "Header.Model", "Header.Band", "Header.Version",
    // Of the start and end 5-tone codes what they hold besides their tones.
    "Header.Tone5.Info*.ID", "Header.Tone5.InfoStart.Valid", "Header.Tone5.InfoEnd.Valid",
    "Header.Tone5.InfoStart.CodeType", "Header.Tone5.InfoEnd.CodeType",
    "Header.Tone5.InfoStart.ToneShow", "Header.Tone5.InfoEnd.ToneShow",
    "Header.Tone5.Info.CodeType",
    // The data file's own options.
    "Header.Option.AprsUpDate", "Header.Option.AprsTxFreq", "Header.Option.Dcf*",
    // Row numbers of lists the image holds by position (the end of a read
    // numbers them), friend marks of the contacts.
    "AddressBook.ID", "Contacts.ID", "Contacts.MyFriend", "FmChannels.ID", "PresetSms.ID",
    "Zones.ID", "ScanLists.ID", "RadioIds.ID", "GroupLists.ID", "RX_Contacts.ID",
    "Header.OneKey.S_Content.ID",
    // Of the messages the texts, states and codes only.
    "PresetSms.MsgType", "PresetSms.NextIndex", "PresetSms.SlotIndex",
    // Lists the radio's image does not hold.
    "SpareLists*", "SmsLists*", "Recordings*", "RecordingAudios*"};

// What a read of one part of the image leaves: without "Other Data" all but
// the DMR ID list, without the digital contact list the DMR ID list.
constexpr std::string_view kOtherData[] = {
    "Contacts*",       "Header*",      "Channels*",    "RadioIds*",   "Zones*",
    "ScanLists*",      "AddressBook*", "PresetSms*",   "FmChannels*", "GroupLists*",
    "EncryptionKeys*", "AutoRepFreq*", "Tone2Decode*", "ToneTip*",    "GpsExampleText",
    "APRS*",           "PowerOn*",     "DTMFOwnIds*",  "Tone5OwnIds*"};

constexpr std::string_view kDmrIdList[] = {"RX_Contacts*"};

// The fields a read leaves as the working data held them where the image
// says they are absent: a VFO's name, the message of a one-touch operation
// that sends none. Copied from `from` into `to`.
void CopyFieldsAReadKeeps(const model::DataSet& from, model::DataSet& to) {
  for (size_t i = radio_map::kChannelCount; i < to.Channels.size(); ++i)
    std::memcpy(to.Channels[i].Name, from.Channels[i].Name, sizeof to.Channels[i].Name);
  for (size_t i = 0; i < to.Header.OneKey.OneKeys.size(); ++i) {
    model::OneKeyEntry& k = to.Header.OneKey.OneKeys[i];
    if (k.CallKind != radio_map::kCallKindPresetMessage &&
        k.CallKind != radio_map::kCallKindStatusMessage)
      k.Content_ID = from.Header.OneKey.OneKeys[i].Content_ID;
  }
}

// The edition's new data with every field changed (ChangeEveryField), made once.
const model::DataSet& ChangedNewData(const model::DataSet& newData, bool brenlow) {
  static std::vector<std::pair<const model::DataSet*, std::unique_ptr<model::DataSet>>> made;
  for (const auto& [from, set] : made)
    if (from == &newData) return *set;
  auto set = std::make_unique<model::DataSet>(newData);
  testsupport::ChangeEveryField(
      brenlow ? editionb::DcfDescriptionB() : datafile::DcfDescriptionEditionA(), *set);
  made.emplace_back(&newData, std::move(set));
  return *made.back().second;
}

}  // namespace

std::string ReadTakesEveryField(int16_t band, const model::DataSet& newData, bool brenlow,
                                const model::ModelGlobals& before) {
  static const auto first = std::make_unique<model::DataSet>();
  *first = model::Working();
  const model::ModelGlobals after = model::Globals();
  model::Working() = ChangedNewData(newData, brenlow);
  model::Globals() = before;
  std::string failure;
  if (!image::ParseCommDataIntoWorking(band, model::GetBandText(band))) {
    failure = "a read into other working data is refused: " + Texts();
  } else {
    const datafile::DcfDescription& forms =
        brenlow ? editionb::DcfDescriptionB() : datafile::DcfDescriptionEditionA();
    CopyFieldsAReadKeeps(*first, model::Working());
    std::vector<std::string_view> losses(std::begin(kImageLosses), std::end(kImageLosses));
    if (!image::IsOtherDataChosen())
      losses.insert(losses.end(), std::begin(kOtherData), std::end(kOtherData));
    // Brenlow's channels hold their scan lists in the set; edition A's image
    // holds the seven-digit own code, not the six-digit one.
    if (brenlow)
      losses.push_back("Channels.ScanList");
    else
      losses.push_back("Header.Tone5.UncodeTones");
    if (image::State().TransferSelection[image::kSelDigitalContactList] == 0)
      losses.insert(losses.end(), std::begin(kDmrIdList), std::end(kDmrIdList));
    if (std::string d =
            testsupport::DataSetFieldDifference(forms, *first, model::Working(), losses);
        !d.empty())
      failure = "a read into other working data keeps what they held: " + d;
  }
  model::Working() = *first;
  model::Globals() = after;
  return failure;
}

std::string KnownImageDifference(const known::KnownInput& seed, const model::DataSet& newData,
                                 bool brenlow) {
  const model::DataSet& read = model::Working();
  model::DataSet* const expected = &known::Expected(seed);
  CopyFieldsAReadKeeps(newData, *expected);
  ThroughImageForms(*expected, read);
  if (brenlow)
    std::copy(newData.RadioIds.begin() + 1, newData.RadioIds.end(), expected->RadioIds.begin() + 1);
  // The image holds repeater offsets in 10 Hz: one read as the same number of
  // units is the set's, whichever of the nearest doubles it is.
  for (size_t i = 0; i < expected->AutoRepFreqs.size(); ++i)
    if (std::llround(expected->AutoRepFreqs[i] * 100000) ==
        std::llround(read.AutoRepFreqs[i] * 100000))
      expected->AutoRepFreqs[i] = read.AutoRepFreqs[i];
  std::vector<std::string_view> losses(std::begin(kImageLosses), std::end(kImageLosses));
  losses.push_back(brenlow ? "Channels.ScanList" : "Header.Tone5.UncodeTones");
  return testsupport::DataSetFieldDifference(
      brenlow ? editionb::DcfDescriptionB() : datafile::DcfDescriptionEditionA(), *expected, read,
      losses);
}

ReadOnlyFields TakeReadOnlyFields(bool brenlow) {
  ReadOnlyFields f;
  f.decodeCodeTaken = brenlow && ReadTook(radio_map::kTone5Settings, 0x10);
  if (!f.decodeCodeTaken) return f;
  const uint8_t* block = image::CommData() + radio_map::kTone5Settings;
  for (int k = 0; k < std::min<int>(block[0x03], 6); ++k)
    f.decodeCode += std::to_string(block[0x05 + k]);
  f.decodeCode.resize(std::min<size_t>(f.decodeCode.size(), 6));
  return f;
}

std::string ReadOnlyFieldsDiffer(const ReadOnlyFields& expected) {
  const model::DataSet& w = model::Working();
  if (expected.decodeCodeTaken) {
    const char* code = w.Header.Tone5.UncodeTones;
    std::string read(code, strnlen(code, sizeof w.Header.Tone5.UncodeTones));
    while (!read.empty() && read.back() == ' ') read.pop_back();
    if (read != expected.decodeCode)
      return "the 5-tone decode code read as " + QuotedBytes(read) +
             " where the radio's bytes give " + QuotedBytes(expected.decodeCode);
  }
  for (size_t s = 0; s < w.Tone2Decode.size(); ++s)
    if (w.Tone2Decode[s].ID != static_cast<int>(s))
      return "2-tone decode entry " + std::to_string(s) + " read with the number " +
             std::to_string(w.Tone2Decode[s].ID);
  return {};
}

namespace {

// The image holds the bytes taken, and the records of the lists the write
// packs, but for `losses`.
std::string ImageHoldsTheInput(std::span<const ImageLoss> losses, const char* what) {
  if (std::string d = TakenBytesDiffer(losses, what); !d.empty()) return d;
  return PackedListsDiffer(losses, what);
}

}  // namespace

std::string ParsedDataRoundTrip(const ImageAreaTables& tables, const model::DataSet& newData,
                                bool brenlow, bool goodData) {
  const std::span<const ImageLoss> losses = ImageLosses(brenlow);
  static const auto parsed = std::make_unique<model::DataSet>();
  *parsed = model::Working();
  // The message after "Read complete." names a value brought into range
  // exactly when the fit changed one.
  const QString fitted = datafile::FitRadioReadData(model::Working());
  const bool changed = std::memcmp(parsed.get(), &model::Working(), sizeof(model::DataSet)) != 0;
  if (goodData && (!fitted.isEmpty() || changed))
    return "a seed written from good data needs the end of a read to fit it: " +
           (fitted.isEmpty() ? Difference(*parsed, model::Working()) : fitted.toStdString());
  if (changed && fitted.isEmpty())
    return "the end of the read brought values into range without a word: " +
           Difference(*parsed, model::Working());
  if (!changed && !fitted.isEmpty())
    return "the end of the read named values it did not change: " + fitted.toStdString();
  if (changed) *parsed = model::Working();
  if (std::string failure = SavesAndReopens(newData, brenlow); !failure.empty())
    return "the data read: " + failure;
  model::Working() = *parsed;
  ImageDirty() = true;
  static const auto built = std::make_unique<model::DataSet>();
  const auto firstImage = [&losses]() -> std::string {
    if (std::string d = ImageHoldsTheInput(losses, "the image built from the data read");
        !d.empty())
      return d;
    if (std::string d = BuiltTextsEnd(losses, "the image built from the data read"); !d.empty())
      return d;
    KeepBuiltImage();
    return {};
  };
  if (std::string failure = WriteAndReadBack(*built, firstImage); !failure.empty()) return failure;
  // A read that gives back other lists also writes another image: the second
  // write names the byte, so it is reported first.
  const std::string lists = tables.listsDifference(*built, model::Working());
  if (std::string failure = WriteAndReadBack(
          *built,
          [] {
            return BuiltImageDiffers(UnwrittenVfos(), "the image built from the data read back");
          });
      !failure.empty())
    return "a second write: " + failure;
  if (!lists.empty()) return "the image built from the data read parses to other lists: " + lists;
  if (std::string d = tables.difference(*built, model::Working()); !d.empty())
    return "a second write and read give other data: " + d;
  return {};
}

}  // namespace fuzz::imagecheck
