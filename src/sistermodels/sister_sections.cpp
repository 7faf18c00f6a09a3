#include "sistermodels/sister_sections.h"

#include <cstring>
#include <type_traits>

#include "datafile/packed_contacts.h"
#include "datafile/payload_read_helpers.h"
#include "datafile/payload_reader.h"
#include "datafile/payload_tables.h"
#include "model/list_init.h"
#include "model/record_text.h"
#include "model/settings_init.h"
#include "platform/notifier.h"
#include "sistermodels/sister_fields.h"

namespace sistermodels {

using datafile::CountForm;
using datafile::FileData;
using datafile::GetPayloadFields;
using datafile::ReadSparse;
namespace payload_runs = datafile::payload_runs;

namespace {

template <typename Image>
constexpr bool kIsCorvel = std::is_same_v<Image, CorvelImage>;

// A table's rows to ID := index + 1 and Valid := 0; nothing else.
template <typename Table>
void ResetIdAndValid(Table& table) {
  for (int i = 0; i < static_cast<int>(table.size()); ++i) {
    table[i].ID = static_cast<int16_t>(i + 1);
    table[i].Valid = 0;
  }
}

// A packed contact stream: its length, the table's reset, the records.
void ReadContactStream(FileData& p, std::span<model::ContactData> table) {
  const int32_t length = p.FileGetLong(3);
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
  SisterReadState state;
  if (!datafile::ParsePayloadVersion(tag, state.version))
    payload.Fail(QStringLiteral("version tag %1 is not a number").arg(tag));
  for (const SisterSection<Image>& section : sections) {
    if (payload.Failed()) break;
    section.read(payload, image, state);
    if (payload.Failed()) payload.AddErrorContext(QLatin1String(section.name));
  }
  if (!payload.Failed() && payload.Cursor() != payload.Size())
    payload.Fail(QStringLiteral("the sections end at %1 of %2 bytes")
                     .arg(payload.Cursor())
                     .arg(payload.Size()));
  if (payload.Failed()) {
    platform::MsgBox(QStringLiteral("Get_FileData_Ver_Error"));
    return false;
  }
  return true;
}

template <typename Image>
void ReadHeaderSection(FileData& p, Image& im, SisterReadState& s) {
  GetPayloadFields(p, static_cast<SisterHeader*>(&im.Header), sister_runs::Header(), s.version);
}

template <typename Image>
void Read5ToneSection(FileData& p, Image& im, SisterReadState& s) {
  model::Tone5Data& t = im.Tone5;
  GetPayloadFields(p, &t, payload_runs::Tone5Head(), s.version);
  if (kIsCorvel<Image> && s.Above(1238)) {
    p.File_Get_Byte_Data_Str(t.UncodeTones2, 0, 7);
  } else {
    p.File_Get_Byte_Data_Str(t.UncodeTones, 0, 6);
    if (kIsCorvel<Image>)
      datafile::AssignFieldText(t.UncodeTones2, sizeof t.UncodeTones2, t.UncodeTones,
                                datafile::FieldTextLength(t.UncodeTones, sizeof t.UncodeTones));
  }
  GetPayloadFields(p, &t, payload_runs::Tone5Tail(), s.version);
  ReadSparse(
      p, CountForm::B, CountForm::B, 1, 16, [&t] { datafile::Default5ToneDecodes(t.InfoCode); },
      [&](int index) {
        GetPayloadFields(p, &t.InfoCode[index - 1], payload_runs::Tone5InfoCodeEntry(), s.version);
      });
}

template <typename Image>
void Read5ToneCodesSection(FileData& p, Image& im, SisterReadState& s) {
  model::Tone5Data& t = im.Tone5;
  datafile::GetOptional5Tone(p, t.InfoStart);
  datafile::GetOptional5Tone(p, t.InfoEnd);
  ReadSparse(
      p, CountForm::B, CountForm::B, 1, 100,
      [&t] { model::ResetEachRecord(t.Info, model::Reset5ToneEntry); },
      [&](int index) {
        model::Tone5Entry& e = t.Info[index - 1];
        e.Valid = 1;
        GetPayloadFields(p, &e, payload_runs::Tone5InfoEntry(), s.version);
      });
}

template <typename Image>
void ReadDtmf2ToneSection(FileData& p, Image& im, SisterReadState& s) {
  model::DTMFData& d = im.DTMF;
  ReadSparse(
      p, CountForm::B, CountForm::B, 0, 15,
      [&d] {
        for (model::DTMFCodeEntry& e : d.EncInfo) e.Length = 0;  // Code keeps its digits
      },
      [&](int index) {
        GetPayloadFields(p, &d.EncInfo[index], payload_runs::DtmfCodeEntry(), s.version);
      });
  for (model::DTMFCodeEntry* e : {&d.EncStart, &d.EncEnd, &d.Kill, &d.Stun})
    datafile::GetOptionalDtmf(p, *e);
  GetPayloadFields(p, &d, payload_runs::DtmfTail(), s.version);

  model::Tone2Data& t = im.Tone2;
  GetPayloadFields(p, &t, payload_runs::Tone2Head(), s.version);
  ReadSparse(
      p, CountForm::B, CountForm::B, 1, 24,
      [&t] {
        for (int i = 0; i < static_cast<int>(t.Inf.size()); ++i) {
          model::Tone2Entry& e = t.Inf[i];
          e.ID = static_cast<int16_t>(i + 1);
          e.Valid = 0;
          e.FirstTone = e.SecondTone = 0;
          model::SetBlankText(e.ToneShow);
        }
      },
      [&](int index) {
        model::Tone2Entry& e = t.Inf[index - 1];
        e.Valid = 1;
        GetPayloadFields(p, &e, payload_runs::Tone2Entry(), s.version);
      });
}

template <typename Image>
void ReadAlertSection(FileData& p, Image& im, SisterReadState& s) {
  GetPayloadFields(p, &im.Alert, payload_runs::Alert(), s.version);
}

template <typename Image>
void ReadOneKeySection(FileData& p, Image& im, SisterReadState& s) {
  model::OneKeyData& k = im.OneKey;
  for (model::QuickCallEntry& q : k.Q_Call) {
    q.Kind = p.FileGetByte();
    if (q.Kind != 0) q.Call_ID = p.FileGetInteger(2);  // else Call_ID keeps its value
  }
  ReadSparse(
      p, CountForm::B, CountForm::B, 0, 31,
      [&k] {
        for (int i = 0; i < static_cast<int>(k.S_Content.size()); ++i) {
          model::StatusMessageEntry& e = k.S_Content[i];
          e.Valid = 0;
          e.ID = static_cast<int16_t>(i + 1);
          model::SetBlankText(e.Content);
        }
      },
      [&](int index) {
        model::StatusMessageEntry& e = k.S_Content[index];
        e.Valid = 1;
        GetPayloadFields(p, &e, payload_runs::StatusMessageEntry(), s.version);
      });
  ReadSparse(
      p, CountForm::B, CountForm::B, 0, 17, [&k] { datafile::DefaultOneKeys(k.OneKeys); },
      [&](int index) {
        GetPayloadFields(p, &k.OneKeys[index], payload_runs::OneKeyEntry(), s.version);
      });
}

template <typename Image>
void ReadPersonSection(FileData& p, Image& im, SisterReadState& s) {
  const int nameMax = kIsCorvel<Image> && s.Above(1254) ? 26 : 16;
  ReadSparse(
      p, CountForm::B, CountForm::B, 0, model::kRadioIdCount - 1, [&im] { ResetIdAndValid(im.PC); },
      [&](int index) {
        auto& r = im.PC[index];
        r.Valid = 1;
        r.Code = p.FileGetLong(3);
        p.File_Get_Byte_Data_Str(r.Name, 0, nameMax);
      });
}

template <typename Image>
void ReadZonesSection(FileData& p, Image& im, SisterReadState&) {
  ReadSparse(
      p, CountForm::B, CountForm::B, 0, model::kZoneCount - 1,
      [&im] { model::ResetEachRecord(im.Zone, model::ResetZoneRecord); },
      [&](int index) {
        model::ZoneData& z = im.Zone[index];
        z.Valid = 1;
        z.CHs = static_cast<int16_t>(datafile::GetMemberCount(p, model::kZoneMemberCount));
        for (int i = 0; i < z.CHs; ++i) z.CH_Index[i] = p.FileGetInteger(2);
        z.CurWorkCH = p.FileGetInteger(2);
        z.CurWorkCH_Sub = p.FileGetInteger(2);
        p.File_Get_Byte_Data_Str(z.ZoneName, 0, 16);
      });
}

template <typename Image>
void ReadScansSection(FileData& p, Image& im, SisterReadState& s) {
  ReadSparse(
      p, CountForm::B, CountForm::B, 0, model::kScanListCount - 1,
      [&im] { model::ResetEachRecord(im.Scan, model::ResetScanRecord); },
      [&](int index) {
        model::ScanData& l = im.Scan[index];
        l.Valid = 1;
        GetPayloadFields(p, &l, payload_runs::ScanListHead(), s.version);
        l.CHs = static_cast<int16_t>(datafile::GetMemberCount(p, model::kScanMemberCount));
        for (int i = 0; i < l.CHs; ++i) {
          l.Zone_Index[i] = p.FileGetByte();
          l.CH_Index[i] = p.FileGetInteger(2);
        }
      });
}

template <typename Image>
void ReadCBsSection(FileData& p, Image& im, SisterReadState&) {
  ReadSparse(
      p, CountForm::B, CountForm::B, 0, model::kAddressBookCount - 1,
      [&im] { model::ResetEachRecord(im.CB, model::ResetAddressBookRecord); },
      [&](int index) {
        model::CBData& e = im.CB[index];
        e.Valid = 1;
        e.Num = p.FileGetByte();
        // Exactly Num bytes. Num 0 gives the text primitive neither a length
        // nor a maximum: it shows its own box and takes one byte.
        p.File_Get_Byte_Data_Str(e.CallID, e.Num, 0);
        p.File_Get_Byte_Data_Str(e.CBName, 0, 15);
      });
}

template <typename Image>
void ReadContactsSection(FileData& p, Image& im, SisterReadState& s) {
  if (s.contactsPacked) {
    ReadContactStream(p, im.Contact);
    return;
  }
  datafile::ResetContacts(im.Contact);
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
  if (p.Failed()) return;
  for (model::ContactData& c : im.RX_Contact) c.MyFriend = 0;
  if (!s.Above(1235)) return;
  const int32_t count = p.FileGetLong(2);
  for (int32_t k = 0; k < count && !p.Failed(); ++k) {
    const int32_t index = p.FileGetLong(3);
    if (p.Failed()) return;
    if (index < 0 || index >= model::kDmrIdCount) {
      p.Fail(
          QStringLiteral("friend index %1 outside 0 to %2").arg(index).arg(model::kDmrIdCount - 1));
      return;
    }
    im.RX_Contact[index].MyFriend = 1;
  }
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
  ReadSparse(
      p, CountForm::B, CountForm::B, 0, model::kFmCount - 1,
      [&im] {
        ResetIdAndValid(im.FM);
        for (model::FMData& f : im.FM) f.Scan = 0;
      },
      [&](int index) {
        im.FM[index].Valid = 1;
        GetPayloadFields(p, &im.FM[index], payload_runs::FmEntry(), s.version);
      });
}

template <typename Image>
void ReadGCallListSection(FileData& p, Image& im, SisterReadState&) {
  ReadSparse(
      p, CountForm::B, CountForm::B, 0, model::kGroupListCount - 1,
      [&im] { model::ResetEachRecord(im.GCall, model::ResetGroupListRecord); },
      [&](int index) {
        model::GCallData& g = im.GCall[index];
        g.Valid = 1;
        p.File_Get_Byte_Data_Str(g.G_Name, 0, 35);
        g.G_Count = static_cast<int16_t>(datafile::GetMemberCount(p, model::kGroupMemberCount));
        for (int i = 0; i < g.G_Count; ++i) g.ContactID[i] = p.FileGetLong(2);
      });
}

template <typename Image>
void ReadEmgCodesSection(FileData& p, Image& im, SisterReadState& s) {
  ReadSparse(
      p, CountForm::B, CountForm::B, 0, model::kEncryptionKeyCount - 1,
      [&im] { datafile::DefaultEmgCodes(im.EMG_Code); },
      [&](int index) {
        GetPayloadFields(p, &im.EMG_Code[index], payload_runs::EncryptionKeyEntry(), s.version);
      });
}

template <typename Image>
void ReadAutoRepFreqsSection(FileData& p, Image& im, SisterReadState&) {
  ReadSparse(
      p, CountForm::B, CountForm::B, 0, model::kAutoRepOffsetCount - 1,
      [&im] { datafile::DefaultAutoRepFreqs(im.AutoRepFreqs); },
      [&](int index) { im.AutoRepFreqs[index] = p.FileGetDecimal(5, 3); });
}

template <typename Image>
void ReadTone2DecodesSection(FileData& p, Image& im, SisterReadState& s) {
  ReadSparse(
      p, CountForm::B, CountForm::B, 0, model::kTone2DecodeCount - 1,
      [&im] { model::ResetEachRecord(im.Tone2_Decode, model::ResetTone2Decode); },
      [&](int index) {
        im.Tone2_Decode[index].Valid = 1;
        GetPayloadFields(p, &im.Tone2_Decode[index], payload_runs::Tone2DecodeEntry(), s.version);
      });
}

template <typename Image>
void ReadToneTipSection(FileData& p, Image& im, SisterReadState& s) {
  for (auto* group : {&im.ToneTip.S, &im.ToneTip.E, &im.ToneTip.O})
    for (model::ToneTipEntry& e : *group)
      GetPayloadFields(p, &e, payload_runs::ToneTipEntry(), s.version);
}

template <typename Image>
void ReadGpsExampleTextSection(FileData& p, Image& im, SisterReadState&) {
  p.File_Get_Byte_Data_Str(im.GpsExampleText, 0, 32);
}

template <typename Image>
void ReadAprsSection(FileData& p, Image& im, SisterReadState& s) {
  GetPayloadFields(p, static_cast<SisterAprs*>(&im.APRS), sister_runs::AprsFirst(), s.version);
}

template <typename Image>
void ReadWanderSection(FileData& p, Image& im, SisterReadState& s) {
  GetPayloadFields(p, static_cast<SisterAprs*>(&im.APRS), sister_runs::AprsPowerPrewave(),
                   s.version);
  auto resetValid = [&im] {
    for (WanderChannelData& w : im.Wander_CH) w.Valid = 0;
  };
  if (!s.Above(1232)) {
    resetValid();
    return;
  }
  ReadSparse(p, CountForm::L2, CountForm::I2, 0, kWanderChannelCount - 1, resetValid,
             [&](int index) {
               WanderChannelData& w = im.Wander_CH[index];
               w.Valid = 1;
               GetPayloadFields(p, &w, sister_runs::WanderChannelEntry(), s.version);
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

SISTER_SECTIONS_FOR(CorvelImage)
SISTER_SECTIONS_FOR(PallaxImage)
#undef SISTER_SECTIONS_FOR

}  // namespace sistermodels
