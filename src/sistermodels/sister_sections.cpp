/*
 * Fills a Corvel or Pallax image from a payload by running a list of section readers over one
 * shared cursor. The order of that list is the byte layout: a reader that takes one byte too many
 * or too few shifts every section after it. DecodeSisterPayload builds a SisterReadState, sets its
 * version before the first section and hands it to each reader, which picks field widths and
 * optional parts from it. Readers return nothing; a failure is recorded in the payload, and the
 * loop looks there before it goes on.
 */
#include "sistermodels/sister_sections.h"

#include <cstring>
#include <type_traits>

#include "datafile/packed_contacts.h"
#include "datafile/payload_read_helpers.h"
#include "datafile/payload_reader.h"
#include "datafile/payload_tables.h"
#include "model/list_init.h"
#include "model/record_text.h"
#include "platform/notifier.h"
#include "sistermodels/sister_fields.h"

namespace sistermodels {

using datafile::CountForm;
using datafile::FileData;
using datafile::GetPayloadFields;
using datafile::ReadSparse;
namespace payload_runs = datafile::payload_runs;

namespace {

// Tested with a plain if in the readers, so both branches are compiled for both images and may
// name only members that both images have.
template <typename Image>
constexpr bool kIsCorvel = std::is_same_v<Image, CorvelImage>;

// A packed contact stream: its length, the table's reset, the records.
void ReadContactStream(FileData& p, std::span<model::ContactData> table) {
  const int32_t length = p.FileGetLong(3);
  // A failed length read leaves here, before the table is reset and before the length is used.
  if (p.Failed()) return;
  datafile::ResetContacts(table);
  datafile::ReadPayloadContactStream(p, length, table);
}

}  // namespace

template <typename Image>
bool DecodeSisterPayload(FileData& payload, const QString& tag, Image& image,
                         std::span<const SisterSection<Image>> sections) {
  payload.Rewind();
  // Every decode starts from the empty image, so an import never carries
  // what an earlier import left in fields this file does not set.
  std::memset(static_cast<void*>(&image), 0, sizeof image);
  // Made anew for each decode, so contactsPacked is back to true until a section changes it.
  SisterReadState state;
  // A failure recorded here makes the loop stop before its first section, so no reader runs with
  // an unparsed version.
  if (!datafile::ParsePayloadVersion(tag, state.version))
    payload.Fail(QStringLiteral("version tag %1 is not a number").arg(tag));
  for (const SisterSection<Image>& section : sections) {
    if (payload.Failed()) break;
    section.read(payload, image, state);
    // Only the failing section adds its name, because the next pass breaks out before another
    // reader runs.
    if (payload.Failed()) payload.AddErrorContext(QLatin1String(section.name));
  }
  // Checked only when nothing failed earlier, so the first reason is kept. With 1000 bytes and the
  // cursor at 990 after the last section, the decode fails with "the sections end at 990 of 1000
  // bytes".
  if (!payload.Failed() && payload.Cursor() != payload.Size())
    payload.Fail(QStringLiteral("the sections end at %1 of %2 bytes")
                     .arg(payload.Cursor())
                     .arg(payload.Size()));
  // A bad tag, a failed section and a wrong end position all meet here, which is why one decode
  // shows this box once at most.
  if (payload.Failed()) {
    platform::MsgBox(QStringLiteral("Get_FileData_Ver_Error"));
    return false;
  }
  return true;
}

template <typename Image>
void ReadHeaderSection(FileData& p, Image& im, SisterReadState& s) {
  // The cast to the shared base lets one field table serve both images. Fields that CorvelHeader
  // adds, such as ContactsPacked, are outside what this call can reach.
  GetPayloadFields(p, static_cast<SisterHeader*>(&im.Header), sister_runs::Header(), s.version);
}

template <typename Image>
void Read5ToneSection(FileData& p, Image& im, SisterReadState& s) {
  model::Tone5Data& t = im.Tone5;
  GetPayloadFields(p, &t, payload_runs::Tone5Head(), s.version);
  // V1239 is the first Corvel version to take this branch; V1238 still takes the other one, as
  // does every Pallax file.
  if (kIsCorvel<Image> && s.Above(1238)) {
    p.File_Get_Byte_Data_Str(t.UncodeTones2, 0, 7);
  } else {
    p.File_Get_Byte_Data_Str(t.UncodeTones, 0, 6);
    // The copy gives a Corvel image its own code in UncodeTones2 whatever the file's version, so
    // later code need not ask which width was read.
    if (kIsCorvel<Image>)
      datafile::AssignFieldText(t.UncodeTones2, sizeof t.UncodeTones2, t.UncodeTones,
                                datafile::FieldTextLength(t.UncodeTones, sizeof t.UncodeTones));
  }
  datafile::Read5ToneDecodeCodes(p, t, s.version);
}

template <typename Image>
void Read5ToneCodesSection(FileData& p, Image& im, SisterReadState& s) {
  datafile::Read5ToneEncodeCodes(p, im.Tone5, s.version);
}

template <typename Image>
void ReadDtmf2ToneSection(FileData& p, Image& im, SisterReadState& s) {
  datafile::ReadDtmfCodes(p, im.DTMF, s.version);
  datafile::Read2ToneCodes(p, im.Tone2, s.version);
}

template <typename Image>
void ReadAlertSection(FileData& p, Image& im, SisterReadState& s) {
  GetPayloadFields(p, &im.Alert, payload_runs::Alert(), s.version);
}

template <typename Image>
void ReadOneKeySection(FileData& p, Image& im, SisterReadState& s) {
  datafile::ReadOneKeys(p, im.OneKey, s.version);
}

template <typename Image>
void ReadPersonSection(FileData& p, Image& im, SisterReadState& s) {
  // The conditional applies to the whole && expression: Corvel V1255 gives 26, Corvel V1254 gives
  // 16, and Pallax gives 16 at any version. These are the two Name widths of SisterRadioId.
  const int nameMax = kIsCorvel<Image> && s.Above(1254) ? 26 : 16;
  ReadSparse(
      p, CountForm::B, CountForm::B, 0, model::kRadioIdCount - 1, [&im] { ResetIdAndValid(im.PC); },
      [&](int index) {
        // The index is used as a subscript with no check here, so the bounds given to ReadSparse
        // must stay within the table. CC is not set and keeps the 0 from the cleared image.
        auto& r = im.PC[index];
        r.Valid = 1;
        r.Code = p.FileGetLong(3);
        p.File_Get_Byte_Data_Str(r.Name, 0, nameMax);
      });
}

template <typename Image>
void ReadZonesSection(FileData& p, Image& im, SisterReadState&) {
  datafile::ReadZones(p, im.Zone);
}

template <typename Image>
void ReadScansSection(FileData& p, Image& im, SisterReadState& s) {
  datafile::ReadScanLists(p, im.Scan, s.version);
}

template <typename Image>
void ReadCBsSection(FileData& p, Image& im, SisterReadState&) {
  ReadSparse(
      p, CountForm::B, CountForm::B, 0, model::kAddressBookCount - 1,
      [&im] { model::ResetEachRecord(im.CB, model::ResetAddressBookRecord); },
      [&](int index) {
        model::CBData& e = im.CB[index];
        e.Valid = 1;
        // Must be read before CallID, since the value just stored is the length of that text.
        e.Num = p.FileGetByte();
        // Exactly Num bytes. Num 0 gives the text primitive neither a length
        // nor a maximum: it shows its own box and takes one byte.
        p.File_Get_Byte_Data_Str(e.CallID, e.Num, 0);
        p.File_Get_Byte_Data_Str(e.CBName, 0, 15);
      });
}

template <typename Image>
void ReadContactsSection(FileData& p, Image& im, SisterReadState& s) {
  // The two forms reset the table at different places: ReadContactStream does it after reading the
  // length, the counted form does it below.
  if (s.contactsPacked) {
    ReadContactStream(p, im.Contact);
    return;
  }
  datafile::ResetContacts(im.Contact);
  // The reset callback is empty because the table has already been reset above.
  ReadSparse(
      p, CountForm::L2, CountForm::I2, 0, model::kContactCount - 1, [] {},
      [&](int index) {
        model::ContactData& c = im.Contact[index];
        c.Valid = 1;
        GetPayloadFields(p, &c, payload_runs::CountedContactEntry(), s.version);
      });
}

template <typename Image>
void ReadRxContactsSection(FileData& p, Image& im, SisterReadState& s) {
  ReadContactStream(p, im.RX_Contact);
  // Without this return the friend marks would be read from wherever the failed stream left the
  // cursor.
  if (p.Failed()) return;
  // Cleared before the version test, so files up to V1235, which have no friend list, end with no
  // friend marked.
  for (model::ContactData& c : im.RX_Contact) c.MyFriend = 0;
  if (!s.Above(1235)) return;
  datafile::ReadFriendMarks(p, im.RX_Contact);
}

template <typename Image>
void ReadPreSMSsSection(FileData& p, Image& im, SisterReadState& s) {
  ReadSparse(
      p, CountForm::B, CountForm::B, 0, model::kSmsListSize - 1,
      [&im] { ResetIdAndValid(im.PreSMS); },
      [&](int index) {
        im.PreSMS[index].Valid = 1;
        GetPayloadFields(p, &im.PreSMS[index], payload_runs::PresetSmsEntry(), s.version);
      });
}

template <typename Image>
void ReadFMDadasSection(FileData& p, Image& im, SisterReadState& s) {
  datafile::ReadFmChannels(p, im.FM, s.version);
}

template <typename Image>
void ReadGCallListSection(FileData& p, Image& im, SisterReadState&) {
  datafile::ReadGroupLists(p, im.GCall);
}

template <typename Image>
void ReadEmgCodesSection(FileData& p, Image& im, SisterReadState& s) {
  datafile::ReadEncryptionKeys(p, im.EMG_Code, s.version);
}

template <typename Image>
void ReadAutoRepFreqsSection(FileData& p, Image& im, SisterReadState&) {
  // The reset fills in default frequencies instead of marking rows invalid, so a slot the file
  // doesn't list keeps its default.
  ReadSparse(
      p, CountForm::B, CountForm::B, 0, model::kAutoRepOffsetCount - 1,
      [&im] { datafile::DefaultAutoRepFreqs(im.AutoRepFreqs); },
      [&](int index) { im.AutoRepFreqs[index] = p.FileGetDecimal(5, 3); });
}

template <typename Image>
void ReadTone2DecodesSection(FileData& p, Image& im, SisterReadState& s) {
  datafile::ReadTone2Decodes(p, im.Tone2_Decode, s.version);
}

template <typename Image>
void ReadToneTipSection(FileData& p, Image& im, SisterReadState& s) {
  datafile::ReadToneTips(p, im.ToneTip, s.version);
}

template <typename Image>
void ReadGpsExampleTextSection(FileData& p, Image& im, SisterReadState&) {
  p.File_Get_Byte_Data_Str(im.GpsExampleText, 0, 32);
}

template <typename Image>
void ReadAprsSection(FileData& p, Image& im, SisterReadState& s) {
  // Fills only part of the shared APRS settings; ReadWanderSection reads further fields of the
  // same base, so an image needs both sections.
  GetPayloadFields(p, static_cast<SisterAprs*>(&im.APRS), sister_runs::AprsFirst(), s.version);
}

template <typename Image>
void ReadWanderSection(FileData& p, Image& im, SisterReadState& s) {
  // Comes ahead of the version test below, so the early return for older files doesn't skip it.
  GetPayloadFields(p, static_cast<SisterAprs*>(&im.APRS), sister_runs::AprsPowerPrewave(),
                   s.version);
  // Roaming channels have no ID field, so ResetIdAndValid can't be used. Both the early return and
  // ReadSparse need this reset.
  auto resetValid = [&im] {
    for (WanderChannelData& w : im.Wander_CH) w.Valid = 0;
  };
  // V1232 and older hold no channel list, so reading a count here would take bytes that belong to
  // the next section.
  if (!s.Above(1232)) {
    resetValid();
    return;
  }
  ReadSparse(p, CountForm::L2, CountForm::I2, 0, kWanderChannelCount - 1, resetValid,
             [&](int index) {
               WanderChannelData& w = im.Wander_CH[index];
               w.Valid = 1;
               GetPayloadFields(p, &w, sister_runs::WanderChannelEntry(), s.version);
               // For V1233 to V1235 the name is set to blank text after the entry is read; from
               // V1236 on the name from the entry stays.
               if (!s.Above(1235)) model::SetBlankText(w.WCName);
             });
}

// Every shared section for both images.
#define SISTER_SECTIONS_FOR(Image)                                                     \
  template bool DecodeSisterPayload<Image>(FileData&, const QString&, Image&,          \
                                           std::span<const SisterSection<Image>>);     \
  template void ReadHeaderSection<Image>(FileData&, Image&, SisterReadState&);         \
  template void Read5ToneSection<Image>(FileData&, Image&, SisterReadState&);          \
  template void Read5ToneCodesSection<Image>(FileData&, Image&, SisterReadState&);     \
  template void ReadDtmf2ToneSection<Image>(FileData&, Image&, SisterReadState&);      \
  template void ReadAlertSection<Image>(FileData&, Image&, SisterReadState&);          \
  template void ReadOneKeySection<Image>(FileData&, Image&, SisterReadState&);         \
  template void ReadPersonSection<Image>(FileData&, Image&, SisterReadState&);         \
  template void ReadZonesSection<Image>(FileData&, Image&, SisterReadState&);          \
  template void ReadScansSection<Image>(FileData&, Image&, SisterReadState&);          \
  template void ReadCBsSection<Image>(FileData&, Image&, SisterReadState&);            \
  template void ReadContactsSection<Image>(FileData&, Image&, SisterReadState&);       \
  template void ReadRxContactsSection<Image>(FileData&, Image&, SisterReadState&);     \
  template void ReadPreSMSsSection<Image>(FileData&, Image&, SisterReadState&);        \
  template void ReadFMDadasSection<Image>(FileData&, Image&, SisterReadState&);        \
  template void ReadGCallListSection<Image>(FileData&, Image&, SisterReadState&);      \
  template void ReadEmgCodesSection<Image>(FileData&, Image&, SisterReadState&);       \
  template void ReadAutoRepFreqsSection<Image>(FileData&, Image&, SisterReadState&);   \
  template void ReadTone2DecodesSection<Image>(FileData&, Image&, SisterReadState&);   \
  template void ReadToneTipSection<Image>(FileData&, Image&, SisterReadState&);        \
  template void ReadGpsExampleTextSection<Image>(FileData&, Image&, SisterReadState&); \
  template void ReadAprsSection<Image>(FileData&, Image&, SisterReadState&);           \
  template void ReadWanderSection<Image>(FileData&, Image&, SisterReadState&);

// The template bodies are visible only in this source file, so other files link against these
// instantiations. A new shared section reader must be added to the macro too, or its users fail to
// link.
SISTER_SECTIONS_FOR(CorvelImage)
SISTER_SECTIONS_FOR(PallaxImage)
#undef SISTER_SECTIONS_FOR

}  // namespace sistermodels
