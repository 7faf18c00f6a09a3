#include "fuzz/files/data_file_forms.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "datafile/dcf_file.h"
#include "datafile/file_data.h"
#include "datafile/friend_marks.h"
#include "datafile/packed_contacts.h"
#include "datafile/payload_fields.h"
#include "datafile/payload_tables.h"
#include "datafile/text_loss.h"
#include "editionb/dcf_file_b.h"
#include "editionb/payload_runs_b.h"
#include "model/edition.h"
#include "model/member_tidy.h"
#include "model/model_globals.h"
#include "support/data_set_fields.h"

namespace fuzz {

namespace {

using datafile::PayloadField;
using datafile::PayloadVersion;
using Run = std::span<const PayloadField>;
namespace runs = datafile::payload_runs;
namespace runs_b = editionb::payload_runs_b;

// --- What a form cannot hold -------------------------------------------------

// Of every form: the stored bytes no field names, and the bytes after a text
// (NameEnd, CityEnd, ...), which the program writes as it holds them and
// never reads.
constexpr std::string_view kUnnamedBytes[] = {"*.Reserve*", "*.Spare*", "*End"};

// The data files of both editions: what their sections leave out.
constexpr std::string_view kFileLosses[] = {
    // The user-defined 5-tone standard, and of the start and end codes what a
    // code holds besides its tones.
    "Header.Tone5.DefineTS", "Header.Tone5.Info*.ID", "Header.Tone5.InfoStart.Valid",
    "Header.Tone5.InfoEnd.Valid", "Header.Tone5.InfoStart.CodeType",
    "Header.Tone5.InfoEnd.CodeType", "Header.Tone5.InfoStart.ToneShow",
    "Header.Tone5.InfoEnd.ToneShow",
    // The 2-tone decode settings of the legacy header.
    "Header.Tone2.Decode_*", "Header.Tone2.DecodeType", "Header.Tone2.Inf.ID",
    // The APRS frequency and update of the legacy options, and the legacy file's flags.
    "Header.Option.AprsUpDate", "Header.Option.AprsTxFreq", "Header.Option.Dcf*",
    // Of the alarm's call contact only its call type and ID, and no alarm texts.
    "Header.Alert.AlarmCall.ID", "Header.Alert.AlarmCall.Valid", "Header.Alert.AlarmCall.Name",
    "Header.Alert.AlarmCall.City", "Header.Alert.AlarmCall.Ring", "Header.Alert.AlarmCall.CallSign",
    "Header.Alert.AlarmCall.Prov", "Header.Alert.AlarmCall.Country",
    "Header.Alert.AlarmCall.Remarks", "Header.Alert.AlarmCall.MyFriend", "Header.Alert.AlarmText*",
    "Header.OneKey.S_Content.ID",
    // The pending contact of a radio read, a radio ID's colour code.
    "Channels.PendingContact", "RadioIds.CC",
    // Friends are marks of the DMR ID list only.
    "Contacts.MyFriend",
    // Of the message lists only the preset texts, and no recordings.
    "SpareLists*", "SmsLists*", "PresetSms.MsgType", "PresetSms.NextIndex", "PresetSms.SlotIndex",
    "PresetSms.MsgState", "PresetSms.MsgCode", "Recordings*", "RecordingAudios*"};

// Edition A's data file besides: the 6-digit own code (it holds the 7-digit
// one). Brenlow's channel fields are no part of edition A's forms.
constexpr std::string_view kFileALosses[] = {"Header.Tone5.UncodeTones"};

// The fields a form cannot hold.
std::vector<std::string_view> Losses(SavedForm form) {
  std::vector<std::string_view> lost(std::begin(kUnnamedBytes), std::end(kUnnamedBytes));
  if (form == SavedForm::kFileA || form == SavedForm::kFileB)
    lost.insert(lost.end(), std::begin(kFileLosses), std::end(kFileLosses));
  if (form == SavedForm::kFileA)
    lost.insert(lost.end(), std::begin(kFileALosses), std::end(kFileALosses));
  return lost;
}

// --- Values through the forms ------------------------------------------------

// A record through a run: what writing the run's members and reading them
// back gives (a byte of any integer, I2 of -255 to -1, D rounded, a text cut).
void Through(void* record, Run run, const PayloadVersion& v) {
  datafile::FileData p;
  p.BeginWrite(512);
  datafile::PutPayloadFields(p, record, run, v);
  if (p.Failed()) return;
  p.EndWrite();
  datafile::FileData read(p.Bytes());
  datafile::GetPayloadFields(read, record, run, v);
}

// Each row in use of a table through a run; the file holds only that a row is
// in use, which reads back as 1.
template <typename Table>
void ThroughRows(Table& table, Run run, const PayloadVersion& v) {
  for (auto& row : table) {
    if (row.Valid <= 0) continue;
    row.Valid = 1;
    Through(&row, run, v);
  }
}

template <typename Table>
void ThroughEach(Table& table, Run run, const PayloadVersion& v) {
  for (auto& row : table) Through(&row, run, v);
}

// A value of n bytes at 5 decimals.
void ThroughDecimal(double& f, int n) {
  datafile::FileData p;
  p.BeginWrite(8);
  p.FilePutDecimal(f, 5, n);
  if (p.Failed()) return;
  p.EndWrite();
  datafile::FileData read(p.Bytes());
  f = read.FileGetDecimal(5, n);
}

int16_t ThroughI2(int16_t v) { return v >= -255 && v < 0 ? static_cast<int16_t>(v + 256) : v; }

// A fixed-width text through a Z(m) field.
template <size_t N>
void ThroughText(char (&field)[N], int m) {
  datafile::FileData p;
  p.BeginWrite(N + 1);
  p.File_Set_Byte_Data_Str(field, 0, m);
  p.EndWrite();
  datafile::FileData read(p.Bytes());
  read.File_Get_Byte_Data_Str(field, 0, m);
}

// The texts of the contact lists as the 7-bit packing keeps them (codes 1 to
// 126; the save names the texts it could not keep as they were).
void ThroughPackedTexts(std::span<model::ContactData> table) {
  const auto through = [](char* field, int width) {
    uint8_t buffer[64] = {};
    int32_t position = 0;
    int bit = 0;
    datafile::PackText7(buffer, position, bit, field, width);
    position = 0;
    bit = 0;
    datafile::UnpackText7(buffer, sizeof buffer, position, bit, field, width);
  };
  for (model::ContactData& c : table)
    if (c.Valid > 0) datafile::ForEachPackedText(c, through);
}

// Edition A's data file holds the contact list in the counted form, texts as
// they are, when a contact in use holds a text the packing cannot keep; every
// other contact list of every form is packed.
bool ContactsPacked(SavedForm form, const model::DataSet& s) {
  if (form != SavedForm::kFileA) return true;
  return std::none_of(s.Contacts.begin(), s.Contacts.end(), [](const model::ContactData& c) {
    return c.Valid > 0 && datafile::ContactHasWideText(c);
  });
}

// The settings records of a data file of either edition.
void ThroughFileSettings(model::DataSet& s, bool brenlow) {
  const PayloadVersion v =
      brenlow ? editionb::PayloadVersionB(editionb::payload_version::kCurrent) : PayloadVersion{};
  model::FileHeader& h = s.Header;
  Through(&h, runs::Header(), v);

  model::Tone5Data& t = h.Tone5;
  Through(&t, runs::Tone5Head(), v);
  Through(&t, runs::Tone5Tail(), v);
  if (brenlow)
    ThroughText(t.UncodeTones, 6);
  else
    ThroughText(t.UncodeTones2, 7);
  ThroughEach(t.InfoCode, runs::Tone5InfoCodeEntry(), v);
  for (model::Tone5Entry* code : {&t.InfoStart, &t.InfoEnd}) ThroughText(code->Tones, 40);
  ThroughRows(t.Info, runs::Tone5InfoEntry(), v);

  model::DTMFData& d = h.DTMF;
  ThroughEach(d.EncInfo, runs::DtmfCodeEntry(), v);
  for (model::DTMFCodeEntry* code : {&d.EncStart, &d.EncEnd, &d.Kill, &d.Stun}) {
    code->Length = datafile::ToFileByte(code->Length);
    ThroughText(code->Code, 16);
  }
  Through(&d, runs::DtmfTail(), v);

  Through(&h.Tone2, runs::Tone2Head(), v);
  ThroughRows(h.Tone2.Inf, runs::Tone2Entry(), v);

  model::OptionData& o = h.Option;
  if (brenlow) {
    for (Run run : {runs_b::OptionFirstBlock(), runs_b::OptionSecondHead(),
                    runs_b::OptionLockBytes(), runs_b::OptionSecondTail()})
      Through(&o, run, v);
  } else {
    Through(&o, runs::OptionFirstBlock(), v);
    Through(&o, runs::OptionSecondBlock(), v);
  }
  Through(&h.Alert, runs::Alert(), v);

  model::OneKeyData& k = h.OneKey;
  for (model::QuickCallEntry& q : k.Q_Call) {
    q.Kind = datafile::ToFileByte(q.Kind);
    q.Call_ID = ThroughI2(q.Call_ID);
  }
  ThroughRows(k.S_Content, runs::StatusMessageEntry(), v);
  ThroughEach(k.OneKeys, runs::OneKeyEntry(), v);

  for (auto* group : {&s.ToneTip.S, &s.ToneTip.E, &s.ToneTip.O})
    ThroughEach(*group, runs::ToneTipEntry(), v);
  ThroughText(s.GpsExampleText, 32);
  for (double& f : s.AutoRepFreq) ThroughDecimal(f, 4);
  Through(&s.APRS, runs::Aprs(), v);
  Through(&s.PowerOn, brenlow ? runs_b::PowerOnChannel() : runs::PowerOnChannel(), v);
}

// The lists of a data file of either edition: the rows in use through their
// runs, the members through their forms, the stored choices of what a row
// keeps (trimmed group lists, offsets from 0.001 MHz, friend marks of private
// calls in use).
void ThroughFileLists(model::DataSet& s, bool brenlow) {
  const PayloadVersion v =
      brenlow ? editionb::PayloadVersionB(editionb::payload_version::kCurrent) : PayloadVersion{};
  ThroughRows(s.Channels, brenlow ? runs_b::ChannelEntry() : runs::ChannelEntry(), v);
  ThroughRows(s.RadioIds, runs::RadioIdEntry(), v);
  for (model::ZoneData& z : s.Zones) {
    if (z.Valid <= 0) continue;
    for (int i = 0; i < z.CHs && i < model::kZoneMemberCount; ++i)
      z.CH_Index[i] = ThroughI2(z.CH_Index[i]);
    z.CurWorkCH = ThroughI2(z.CurWorkCH);
    z.CurWorkCH_Sub = ThroughI2(z.CurWorkCH_Sub);
    ThroughText(z.ZoneName, 16);
  }
  ThroughRows(s.ScanLists, runs::ScanListHead(), v);
  for (model::ScanData& l : s.ScanLists) {
    if (l.Valid <= 0) continue;
    for (int i = 0; i < l.CHs && i < model::kScanMemberCount; ++i) {
      l.Zone_Index[i] = datafile::ToFileByte(l.Zone_Index[i]);
      l.CH_Index[i] = ThroughI2(l.CH_Index[i]);
    }
  }
  for (model::CBData& e : s.AddressBook) {
    if (e.Valid <= 0) continue;
    // The number is stored as Num bytes; a Num whose byte is 0 as the text's
    // length when the text is a number, else as the empty number.
    uint8_t num = datafile::ToFileByte(e.Num);
    if (num == 0) {
      const auto length = datafile::FieldTextLength(e.CallID, sizeof e.CallID);
      if (std::all_of(e.CallID, e.CallID + length, [](char c) { return c >= '0' && c <= '9'; }))
        num = static_cast<uint8_t>(length);
      else
        std::fill(std::begin(e.CallID), std::end(e.CallID), '\0');
    }
    e.Num = num;
    datafile::FileData p;
    p.BeginWrite(sizeof e.CallID + 1);
    p.File_Set_Byte_Data_Str(e.CallID, num > 0 ? num : 1, 0);
    p.EndWrite();
    datafile::FileData read(p.Bytes());
    read.File_Get_Byte_Data_Str(e.CallID, num > 0 ? num : 1, 0);
    ThroughText(e.CBName, 15);
  }
  ThroughRows(s.Contacts, runs::CountedContactEntry(), v);
  ThroughRows(s.RX_Contacts, runs::CountedContactEntry(), v);
  for (model::ContactData& c : s.RX_Contacts)
    if (c.Valid > 0) c.MyFriend = datafile::IsFriend(c) ? 1 : 0;
  ThroughRows(s.PresetSms(), runs::PresetSmsEntry(), v);
  ThroughRows(s.FmChannels, runs::FmEntry(), v);
  for (model::GCallData& g : s.GroupLists) {
    model::TrimGroupListMembers(g);
    if (g.Valid > 0) ThroughText(g.G_Name, 35);
  }
  for (model::EMGCodeData& key : s.EncryptionKeys)
    if (datafile::IsEmgCodeStored(key)) Through(&key, runs::EncryptionKeyEntry(), v);
  for (double& f : s.AutoRepFreqs) {
    if (datafile::IsAutoRepFreqStored(f))
      ThroughDecimal(f, 3);
    else
      f = 0;
  }
  ThroughRows(s.Tone2Decode, runs::Tone2DecodeEntry(), v);
  if (brenlow) {
    ThroughRows(s.DTMFOwnIds, runs_b::DtmfOwnIdEntry(), v);
    for (model::Tone5OwnIdEntry& e : s.Tone5OwnIds) {
      if (e.Valid <= 0) continue;
      ThroughText(e.Code, 7);
      Through(&e, runs_b::Tone5OwnIdAfterCode(), v);
    }
  }
}

}  // namespace

std::string SavedDifference(SavedForm form, model::DataSet& saved, const model::DataSet& reread) {
  // Every save stamps the header of the data it writes.
  model::FileHeader& h = saved.Header;
  std::memset(h.Model, 0, sizeof h.Model);
  const QByteArray word = model::Edition().productWord.toLatin1();
  std::memcpy(h.Model, word.constData(), std::min<size_t>(word.size(), sizeof h.Model));
  std::memcpy(h.Version, "V102", sizeof h.Version);
  h.Band = model::Globals().CurBandCode;

  const bool brenlow = form == SavedForm::kFileB || form == SavedForm::kLegacyB;
  const bool file = form == SavedForm::kFileA || form == SavedForm::kFileB;
  if (ContactsPacked(form, saved)) ThroughPackedTexts(saved.Contacts);
  ThroughPackedTexts(saved.RX_Contacts);
  if (file) {
    ThroughFileSettings(saved, brenlow);
    ThroughFileLists(saved, brenlow);
    // What the file does not hold of codes it marks as absent.
    testsupport::CopyFieldsAReaderKeeps(reread, saved);
  } else {
    model::OptionData& o = h.Option;
    o.DcfScanNumbering = o.DcfGroupList332 = o.DcfContactsPacked = 1;
    o.DcfIdListPacked = o.DcfCounted = 1;
  }
  const datafile::DcfDescription& forms =
      brenlow ? editionb::DcfDescriptionB() : datafile::DcfDescriptionEditionA();
  return testsupport::DataSetFieldDifference(forms, saved, reread, FormLosses(form));
}

std::span<const std::string_view> FormLosses(SavedForm form) {
  static const std::vector<std::string_view> kLosses[] = {
      Losses(SavedForm::kFileA), Losses(SavedForm::kFileB), Losses(SavedForm::kLegacyA),
      Losses(SavedForm::kLegacyB)};
  return kLosses[static_cast<int>(form)];
}

}  // namespace fuzz
