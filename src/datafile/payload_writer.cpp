#include "datafile/payload_writer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "datafile/file_data.h"
#include "datafile/file_version.h"
#include "datafile/friend_marks.h"
#include "datafile/packed_contacts.h"
#include "datafile/payload_tables.h"
#include "datafile/range_corrections.h"
#include "datafile/text_loss.h"
#include "platform/notifier.h"

namespace datafile {

namespace {

// Room reserved once per build: about twice the largest payload the lists can
// give (the packed DMR ID list dominates), so no field reallocates.
constexpr qsizetype kPayloadReserve = 33554433;

enum class Form { B, L2, I2 };

void PutB(FileData& p, int64_t value) { p.FilePutByte(ToFileByte(value)); }

void PutNumber(FileData& p, Form form, int64_t value) {
  switch (form) {
    case Form::B:
      PutB(p, value);
      break;
    case Form::L2:
      p.FilePutLong(value, 2);
      break;
    case Form::I2:
      p.FilePutInteger(static_cast<int32_t>(value), 2);
      break;
  }
}

// One sparse table: the count of the entries `stored` picks, then each of
// them in ascending index as its index (the position plus indexBase) and its
// fields. Count and entries come from the one test.
template <typename Table, typename Stored, typename WriteEntry>
void WriteSparse(FileData& p, const Table& table, Form countForm, Form indexForm, int indexBase,
                 Stored stored, WriteEntry write) {
  const int size = static_cast<int>(table.size());
  int64_t count = 0;
  for (int i = 0; i < size; ++i)
    if (stored(table[i], i)) ++count;
  PutNumber(p, countForm, count);
  for (int i = 0; i < size && !p.Failed(); ++i) {
    if (!stored(table[i], i)) continue;
    PutNumber(p, indexForm, i + indexBase);
    write(table[i]);
    if (p.Failed()) p.AddErrorContext(QStringLiteral("entry %1").arg(i + indexBase));
  }
}

auto InUse() {
  return [](const auto& e, int) { return e.Valid > 0; };
}

auto Fields(FileData& p, std::span<const PayloadField> run, const PayloadVersion& v) {
  return [&p, run, &v](const auto& e) { PutPayloadFields(p, &e, run, v); };
}

// A member count that must not exceed its list's capacity; a negative count
// is stored as 0 members.
int MemberCount(FileData& p, int count, int capacity, const char* what) {
  if (count > capacity) {
    p.Fail(QStringLiteral("%1 %2 exceeds %3").arg(QLatin1String(what)).arg(count).arg(capacity));
    return 0;
  }
  return count < 0 ? 0 : count;
}

// A 5-tone start or end code: its tones only when its tone count is not 0.
void PutOptional5Tone(FileData& p, const model::Tone5Entry& e) {
  PutB(p, e.ToneCount);
  if (e.ToneCount == 0) return;
  p.File_Set_Byte_Data_Str(e.Tones, 0, 40);
  PutB(p, e.ToneSet);
  PutB(p, e.ToneLong);
}

// A DTMF code stored alone: its digits only when its length byte is not 0 (the
// byte, not the 16-bit value, decides, as the reader sees only the byte).
void PutOptionalDtmf(FileData& p, const model::DTMFCodeEntry& e) {
  const uint8_t length = ToFileByte(e.Length);
  p.FilePutByte(length);
  if (length > 0) p.File_Set_Byte_Data_Str(e.Code, 0, 16);
}

// Whether section Contacts of the payload being written holds the counted
// form: set by section ContactsPacked, which comes before it.
bool countedContacts = false;

// Packs one contact table and stores the stream as its length and bytes.
void PutContactStream(FileData& p, std::span<const model::ContactData> table) {
  PackedContactStream& stream = ContactStream();
  const int32_t leftOut = PackContactTable(table, stream);
  if (leftOut > 0) {
    p.Fail(QStringLiteral("%1 contacts have a call type or ring outside 0 to 3 or an ID outside "
                          "0 to 16777215")
               .arg(leftOut));
    return;
  }
  p.FilePutLong(stream.Length(), 3);
  p.FilePutBytes(stream.Data(), stream.Length());
}

// The counted form: the count, then each contact in use as its index and its
// fields, the texts as they are. It holds the same ranges of call type, ring
// and ID as the packed form, so that every save refuses the same contacts.
void PutCountedContacts(FileData& p, std::span<const model::ContactData> table,
                        const PayloadVersion& v) {
  int32_t count = 0;
  int32_t outside = 0;
  for (const model::ContactData& c : table) {
    if (c.Valid <= 0) continue;
    ++count;
    if (c.Call_Type < 0 || c.Call_Type > kMaxContactCallType || c.Ring < 0 ||
        c.Ring > kMaxContactRing || c.Code < 0 || c.Code > kMaxDmrId)
      ++outside;
  }
  if (outside > 0) {
    p.Fail(QStringLiteral("%1 contacts have a call type or ring outside 0 to 3 or an ID outside "
                          "0 to 16777215")
               .arg(outside));
    return;
  }
  p.FilePutLong(count, 2);
  for (size_t i = 0; i < table.size() && !p.Failed(); ++i) {
    if (table[i].Valid <= 0) continue;
    p.FilePutInteger(static_cast<int32_t>(i), 2);
    PutPayloadFields(p, &table[i], payload_runs::CountedContactEntry(), v);
  }
}

constexpr WriterSection kSections[] = {
    {"Header", &WriteHeaderSection},
    {"ContactsPacked", &WriteContactsPackedSection},
    {"5Tone", &Write5ToneSection},
    {"DTMF", &WriteDtmfSection},
    {"2Tone", &Write2ToneSection},
    {"Option", &WriteOptionSection},
    {"Alert", &WriteAlertSection},
    {"OneKey", &WriteOneKeySection},
    {"Channel", &WriteChannelSection},
    {"Person", &WritePersonSection},
    {"Zones", &WriteZonesSection},
    {"Scans", &WriteScansSection},
    {"CBs", &WriteCBsSection},
    {"Contacts", &WriteContactsSection},
    {"RX_Contacts", &WriteRxContactsSection},
    {"MyFriend", &WriteMyFriendSection},
    {"PreSMSs", &WritePreSMSsSection},
    {"FMDadas", &WriteFMDadasSection},
    {"GCall_List", &WriteGCallListSection},
    {"EMG_Codes", &WriteEmgCodesSection},
    {"AutoRepFreqs", &WriteAutoRepFreqsSection},
    {"Tone2_Decodes", &WriteTone2DecodesSection},
    {"Opt_ToneTip", &WriteToneTipSection},
    {"GpsExampleText", &WriteGpsExampleTextSection},
    {"AutoRepFreq", &WriteAutoRepFreqSection},
    {"Option2", &WriteOptionSecondSection},
    {"APRS", &WriteAprsSection},
    {"PowerOnChannel", &WritePowerOnChannelSection},
};

}  // namespace

bool BuildFileData(FileData& payload) { return Seams().BuildFileData(model::FileImage(), payload); }

bool BuildFileDataEditionA(model::DataSet& set, FileData& payload) {
  return BuildPayloadOfVersion(set, payload, PayloadVersion{kPayloadVersionCurrent, false});
}

bool BuildPayloadOfVersion(model::DataSet& set, FileData& payload, const PayloadVersion& version) {
  return BuildPayloadOfSections(set, payload, version, kSections);
}

bool BuildPayloadOfSections(model::DataSet& set, FileData& payload, const PayloadVersion& version,
                            std::span<const WriterSection> sections) {
  payload.BeginWrite(kPayloadReserve);
  countedContacts = false;
  WriteTextLoss().Clear();
  CountGroupLists(set);  // trims the group lists of the set itself
  for (const WriterSection& section : sections) {
    section.write(set, payload, version);
    if (payload.Failed()) {
      payload.AddErrorContext(QLatin1String(section.name));
      break;
    }
  }
  if (payload.Failed()) {
    const QString reason = payload.Error();
    payload.BeginWrite(0);
    payload.Fail(reason);
    platform::MsgBox(QStringLiteral("BuildFileData_Error\r\n") + reason);
    return false;
  }
  payload.EndWrite();
  FileVersion() = QStringLiteral("V%1").arg(version.number);
  return true;
}

void WriteHeaderSection(const model::DataSet& set, FileData& p, const PayloadVersion& v) {
  PutPayloadFields(p, &set.Header, payload_runs::Header(), v);
}

void WriteContactsPackedSection(const model::DataSet& set, FileData& p, const PayloadVersion& v) {
  // The flag says whether section Contacts holds a packed stream (1) or the
  // counted form (0). The packed form keeps character codes 1 to 126 only, so
  // contacts with any other character are written in the counted form, which
  // keeps their texts; other data stays as every earlier save wrote it.
  if (!v.Has(kAddedContactsPacked)) return;
  countedContacts = std::any_of(set.Contacts.begin(), set.Contacts.end(),
                                [](const auto& c) { return c.Valid > 0 && ContactHasWideText(c); });
  p.FilePutByte(countedContacts ? 0 : 1);
}

void Write5ToneSection(const model::DataSet& set, FileData& p, const PayloadVersion& v) {
  const model::Tone5Data& t = set.Header.Tone5;
  PutPayloadFields(p, &t, payload_runs::Tone5Head(), v);
  // The own code: seven digits, or in older files the six-digit field.
  if (v.Has(kAddedSevenDigitOwnCode))
    p.File_Set_Byte_Data_Str(t.UncodeTones2, 0, 7);
  else
    p.File_Set_Byte_Data_Str(t.UncodeTones, 0, 6);
  Write5ToneAfterOwnCode(set, p, v);
}

void Write5ToneAfterOwnCode(const model::DataSet& set, FileData& p, const PayloadVersion& v) {
  const model::Tone5Data& t = set.Header.Tone5;
  PutPayloadFields(p, &t, payload_runs::Tone5Tail(), v);
  WriteSparse(
      p, t.InfoCode, Form::B, Form::B, 1,
      [](const model::Tone5InfoCode& e, int) { return Is5ToneDecodeStored(e); },
      Fields(p, payload_runs::Tone5InfoCodeEntry(), v));
  PutOptional5Tone(p, t.InfoStart);
  PutOptional5Tone(p, t.InfoEnd);
  WriteSparse(p, t.Info, Form::B, Form::B, 1, InUse(),
              Fields(p, payload_runs::Tone5InfoEntry(), v));
}

void WriteDtmfSection(const model::DataSet& set, FileData& p, const PayloadVersion& v) {
  const model::DTMFData& d = set.Header.DTMF;
  // An entry is stored when its length byte is not 0: the reader sees only
  // the byte, so a 16-bit length whose byte is 0 is an entry not in use.
  WriteSparse(
      p, d.EncInfo, Form::B, Form::B, 0,
      [](const model::DTMFCodeEntry& e, int) { return ToFileByte(e.Length) > 0; },
      Fields(p, payload_runs::DtmfCodeEntry(), v));
  PutOptionalDtmf(p, d.EncStart);
  PutOptionalDtmf(p, d.EncEnd);
  PutOptionalDtmf(p, d.Kill);
  PutOptionalDtmf(p, d.Stun);
  PutPayloadFields(p, &d, payload_runs::DtmfTail(), v);
}

void Write2ToneSection(const model::DataSet& set, FileData& p, const PayloadVersion& v) {
  const model::Tone2Data& t = set.Header.Tone2;
  PutPayloadFields(p, &t, payload_runs::Tone2Head(), v);
  WriteSparse(p, t.Inf, Form::B, Form::B, 1, InUse(), Fields(p, payload_runs::Tone2Entry(), v));
}

void WriteOptionSection(const model::DataSet& set, FileData& p, const PayloadVersion& v) {
  PutPayloadFields(p, &set.Header.Option, payload_runs::OptionFirstBlock(), v);
}

void WriteAlertSection(const model::DataSet& set, FileData& p, const PayloadVersion& v) {
  PutPayloadFields(p, &set.Header.Alert, payload_runs::Alert(), v);
  // The alarm call's name, city and ring are not stored.
  if (AlarmCallHasUnstoredFields(set.Header.Alert)) WriteTextLoss().Note(TextLoss::kAlarmCall, 1);
}

void WriteOneKeySection(const model::DataSet& set, FileData& p, const PayloadVersion& v) {
  const model::OneKeyData& k = set.Header.OneKey;
  // The four quick calls, always there: the code number only when the kind
  // byte is not 0.
  for (const model::QuickCallEntry& q : k.Q_Call) {
    const uint8_t kind = ToFileByte(q.Kind);
    p.FilePutByte(kind);
    if (kind > 0) p.FilePutInteger(q.Call_ID, 2);
  }
  WriteSparse(p, k.S_Content, Form::B, Form::B, 0, InUse(),
              Fields(p, payload_runs::StatusMessageEntry(), v));
  WriteSparse(
      p, k.OneKeys, Form::B, Form::B, 0,
      [](const model::OneKeyEntry& e, int i) { return IsOneKeyStored(e, i); },
      Fields(p, payload_runs::OneKeyEntry(), v));
}

void WriteChannelSection(const model::DataSet& set, FileData& p, const PayloadVersion& v) {
  WriteChannelEntries(set, p, v, payload_runs::ChannelEntry());
}

void WriteChannelEntries(const model::DataSet& set, FileData& p, const PayloadVersion& v,
                         std::span<const PayloadField> entry) {
  WriteSparse(p, set.Channels, Form::L2, Form::I2, 0, InUse(), Fields(p, entry, v));
}

void WritePersonSection(const model::DataSet& set, FileData& p, const PayloadVersion& v) {
  WriteSparse(p, set.RadioIds, Form::B, Form::B, 0, InUse(),
              Fields(p, payload_runs::RadioIdEntry(), v));
}

void WriteZonesSection(const model::DataSet& set, FileData& p, const PayloadVersion&) {
  WriteSparse(p, set.Zones, Form::B, Form::B, 0, InUse(), [&p](const model::ZoneData& z) {
    const int members = MemberCount(p, z.CHs, model::kZoneMemberCount, "member count");
    PutB(p, members);
    for (int i = 0; i < members; ++i) p.FilePutInteger(z.CH_Index[i], 2);
    p.FilePutInteger(z.CurWorkCH, 2);
    p.FilePutInteger(z.CurWorkCH_Sub, 2);
    p.File_Set_Byte_Data_Str(z.ZoneName, 0, 16);
  });
}

void WriteScansSection(const model::DataSet& set, FileData& p, const PayloadVersion& v) {
  WriteSparse(p, set.ScanLists, Form::B, Form::B, 0, InUse(), [&p, &v](const model::ScanData& s) {
    PutPayloadFields(p, &s, payload_runs::ScanListHead(), v);
    const int members = MemberCount(p, s.CHs, model::kScanMemberCount, "member count");
    PutB(p, members);
    for (int i = 0; i < members; ++i) {
      PutB(p, s.Zone_Index[i]);
      p.FilePutInteger(s.CH_Index[i], 2);
    }
  });
}

void WriteCBsSection(const model::DataSet& set, FileData& p, const PayloadVersion&) {
  WriteSparse(p, set.AddressBook, Form::B, Form::B, 0, InUse(), [&p](const model::CBData& e) {
    // The number is stored as exactly Num bytes. A Num whose byte is 0 has
    // only one stored form that reads back: an empty number as one 0 byte.
    // So a number whose Num is 0 but whose text is not empty is stored with
    // its real length, and the reader gets the number back. A text that is no
    // number (the radio gets none of it, and a number of its length would be
    // refused by the radio image) is stored as the empty number.
    uint8_t num = ToFileByte(e.Num);
    if (num == 0) {
      const auto length = FieldTextLength(e.CallID, sizeof e.CallID);
      if (std::all_of(e.CallID, e.CallID + length, [](char c) { return c >= '0' && c <= '9'; }))
        num = static_cast<uint8_t>(length);
    }
    p.FilePutByte(num);
    if (num > 0)
      p.File_Set_Byte_Data_Str(e.CallID, num, 0);
    else
      p.FilePutByte(0);
    p.File_Set_Byte_Data_Str(e.CBName, 0, 15);
  });
}

void WriteContactsSection(const model::DataSet& set, FileData& p, const PayloadVersion& v) {
  if (countedContacts) {
    PutCountedContacts(p, set.Contacts, v);
    return;
  }
  PutContactStream(p, set.Contacts);
  WriteTextLoss().Note(TextLoss::kContacts, CountContactsWithWideTexts(set.Contacts));
}

void WriteRxContactsSection(const model::DataSet& set, FileData& p, const PayloadVersion&) {
  PutContactStream(p, set.RX_Contacts);
  WriteTextLoss().Note(TextLoss::kDmrIds, CountContactsWithWideTexts(set.RX_Contacts));
}

void WriteMyFriendSection(const model::DataSet& set, FileData& p, const PayloadVersion& v) {
  if (!v.Has(kAddedMyFriend)) return;
  const std::vector<int32_t> friends = FriendIndexes(set);
  const auto count = static_cast<int64_t>(friends.size());
  // The count has two bytes: more friends would make a file whose count
  // disagrees with its entries, and the reader would lose the rest of it.
  if (count > kMaxFileFriends) {
    p.Fail(QStringLiteral("%1 entries of the DMR ID list are marked as friends, but a data file "
                          "holds at most %2. Remove some friend marks and save again.")
               .arg(count)
               .arg(kMaxFileFriends));
    return;
  }
  p.FilePutLong(count, 2);
  for (const int32_t i : friends) p.FilePutLong(i, 3);
}

void WritePreSMSsSection(const model::DataSet& set, FileData& p, const PayloadVersion& v) {
  WriteSparse(p, set.PresetSms(), Form::B, Form::B, 0, InUse(),
              Fields(p, payload_runs::PresetSmsEntry(), v));
}

void WriteFMDadasSection(const model::DataSet& set, FileData& p, const PayloadVersion& v) {
  WriteSparse(p, set.FmChannels, Form::B, Form::B, 0, InUse(),
              Fields(p, payload_runs::FmEntry(), v));
}

void WriteGCallListSection(const model::DataSet& set, FileData& p, const PayloadVersion&) {
  // Members after the first empty one are not stored, nor a list left without
  // members (the writer's caller has trimmed the set the same way).
  WriteSparse(
      p, set.GroupLists, Form::B, Form::B, 0,
      [](const model::GCallData& g, int) { return IsGroupListStored(g); },
      [&p](const model::GCallData& g) {
        p.File_Set_Byte_Data_Str(g.G_Name, 0, 35);
        const int members =
            MemberCount(p, TrimmedMemberCount(g), model::kGroupMemberCount, "member count");
        PutB(p, members);
        for (int i = 0; i < members; ++i) p.FilePutLong(g.ContactID[i], 2);
      });
}

void WriteEmgCodesSection(const model::DataSet& set, FileData& p, const PayloadVersion& v) {
  WriteSparse(
      p, set.EncryptionKeys, Form::B, Form::B, 0,
      [](const model::EMGCodeData& e, int) { return IsEmgCodeStored(e); },
      Fields(p, payload_runs::EncryptionKeyEntry(), v));
}

void WriteAutoRepFreqsSection(const model::DataSet& set, FileData& p, const PayloadVersion&) {
  WriteSparse(
      p, set.AutoRepFreqs, Form::B, Form::B, 0,
      [](double f, int) { return IsAutoRepFreqStored(f); },
      [&p](double f) { p.FilePutDecimal(f, 5, 3); });
}

void WriteTone2DecodesSection(const model::DataSet& set, FileData& p, const PayloadVersion& v) {
  WriteSparse(p, set.Tone2Decode, Form::B, Form::B, 0, InUse(),
              Fields(p, payload_runs::Tone2DecodeEntry(), v));
}

void WriteToneTipSection(const model::DataSet& set, FileData& p, const PayloadVersion& v) {
  for (const auto* group : {&set.ToneTip.S, &set.ToneTip.E, &set.ToneTip.O})
    for (const model::ToneTipEntry& e : *group)
      PutPayloadFields(p, &e, payload_runs::ToneTipEntry(), v);
}

void WriteGpsExampleTextSection(const model::DataSet& set, FileData& p, const PayloadVersion&) {
  p.File_Set_Byte_Data_Str(set.GpsExampleText, 0, 32);
}

void WriteAutoRepFreqSection(const model::DataSet& set, FileData& p, const PayloadVersion& v) {
  if (!v.Has(v.autoRepFreqAddedIn)) return;
  for (double f : set.AutoRepFreq) p.FilePutDecimal(f, 5, 4);
}

void WriteOptionSecondSection(const model::DataSet& set, FileData& p, const PayloadVersion& v) {
  PutPayloadFields(p, &set.Header.Option, payload_runs::OptionSecondBlock(), v);
}

void WriteAprsSection(const model::DataSet& set, FileData& p, const PayloadVersion& v) {
  PutPayloadFields(p, &set.APRS, payload_runs::Aprs(), v);
}

void WritePowerOnChannelSection(const model::DataSet& set, FileData& p, const PayloadVersion& v) {
  PutPayloadFields(p, &set.PowerOn, payload_runs::PowerOnChannel(), v);
}

}  // namespace datafile
