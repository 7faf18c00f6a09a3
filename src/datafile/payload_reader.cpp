/*
 * Fills a DataSet from a payload by running a table of section readers in payload order. No marker
 * separates the sections, so each reader must consume exactly its own bytes for the next one to
 * start in the right place. A PayloadReadState travels along and carries the version, which
 * decides what fields are present, and the form of the contact list. Errors are kept in the
 * payload itself: readers return early, the loop stops and one message is shown. Records are
 * written in place, so a read that returns false can leave the set partly changed.
 */
#include "datafile/payload_reader.h"

#include <limits>

#include "datafile/file_data.h"
#include "datafile/file_version.h"
#include "datafile/packed_contacts.h"
#include "datafile/payload_read_helpers.h"
#include "datafile/payload_tables.h"
#include "datafile/range_corrections.h"
#include "model/list_init.h"
#include "model/model_globals.h"
#include "model/record_text.h"
#include "model/settings_init.h"
#include "platform/notifier.h"
#include "platform/numbers.h"

namespace datafile {

namespace {

using Form = CountForm;

// What a whole payload can bring that a save would not keep: a friend mark
// on a DMR ID entry in use that is no private call (only those are friends),
// and a receive group list in use without members (a save leaves it out).
void FitReadPayload(model::DataSet& set) {
  // ReadFriendMarks sets a mark whatever the entry holds, so the rule is applied here, once
  // entries and marks are both read. An entry in use with Call_Type 1 and MyFriend 1 loses the
  // mark and is noted; an entry not in use keeps it and is passed over.
  for (model::ContactData& c : set.RX_Contacts) {
    if (c.Valid <= 0 || c.Call_Type == 0 || c.MyFriend == 0) continue;
    c.MyFriend = 0;
    Corrections().Note(kCorrectedDmrIds, "MyFriend");
  }
  for (int i = 0; i < model::kGroupListCount; ++i) {
    model::GCallData& g = set.GroupLists[i];
    if (g.Valid <= 0 || g.G_Count > 0) continue;
    // As the list reads when a file does not hold it.
    model::ResetGroupListRecord(g, i);
    Corrections().Note(kCorrectedGroupLists, "G_Count");
  }
}

// The order is the payload's order and must not change. Some sections also depend on earlier ones:
// ContactsPacked sets the flag that Contacts tests, and RX_Contacts clears the friend marks that
// MyFriend then sets. The settings sections must stay the first eight, because mode 0 takes that
// many from the front. The names serve as context in error messages.
constexpr ReaderSection kSections[] = {
    {"Header", &ReadHeaderSection},
    {"ContactsPacked", &ReadContactsPackedSection},
    {"5Tone", &Read5ToneSection},
    {"DTMF", &ReadDtmfSection},
    {"2Tone", &Read2ToneSection},
    {"Option", &ReadOptionSection},
    {"Alert", &ReadAlertSection},
    {"OneKey", &ReadOneKeySection},
    {"Channel", &ReadChannelSection},
    {"Person", &ReadPersonSection},
    {"Zones", &ReadZonesSection},
    {"Scans", &ReadScansSection},
    {"CBs", &ReadCBsSection},
    {"Contacts", &ReadContactsSection},
    {"RX_Contacts", &ReadRxContactsSection},
    {"MyFriend", &ReadMyFriendSection},
    {"PreSMSs", &ReadPreSMSsSection},
    {"FMDadas", &ReadFMDadasSection},
    {"GCall_List", &ReadGCallListSection},
    {"EMG_Codes", &ReadEmgCodesSection},
    {"AutoRepFreqs", &ReadAutoRepFreqsSection},
    {"Tone2_Decodes", &ReadTone2DecodesSection},
    {"Opt_ToneTip", &ReadToneTipSection},
    {"GpsExampleText", &ReadGpsExampleTextSection},
    {"AutoRepFreq", &ReadAutoRepFreqSection},
    {"Option2", &ReadOptionSecondSection},
    {"APRS", &ReadAprsSection},
    {"PowerOnChannel", &ReadPowerOnChannelSection},
};

// Mode 0 ends after the settings sections (1 to 8).
constexpr int kSettingsSectionCount = 8;

}  // namespace

// Writes to version only after both checks pass, so a rejected tag leaves the caller's values as
// they were. The two edition-dependent version numbers are not touched here.
bool ParsePayloadVersion(const QString& tag, PayloadVersion& version) {
  // Takes at most four characters after the first one, so "V1243" gives 1243 and anything behind
  // the fourth digit is ignored.
  const std::optional<double> number = platform::ParseNumber(tag.mid(1, 4));
  if (!number) return false;
  const int64_t v = platform::RoundHalfEven(*number);
  if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
    return false;
  version.number = static_cast<int>(v);
  // Compares the whole tag and not the number: "V1230X" also yields number 1230 but leaves isV1230
  // false.
  version.isV1230 = tag == QLatin1String("V1230");
  return true;
}

// Adds the file version and the file image that the caller does not pass, and leaves the reading
// to the function held in Seams().
bool Get_FileData_Ver(FileData& payload, int16_t mode) {
  return Seams().Get_FileData_Ver(payload, FileVersion(), mode, model::FileImage());
}

bool Get_FileData_VerEditionA(FileData& payload, const QString& tag, int16_t mode,
                              model::DataSet& set) {
  // The sections read from the cursor onwards, so it must stand at the start. The corrections are
  // emptied too, so that those noted afterwards belong to this read alone.
  payload.Rewind();
  Corrections().Clear();
  PayloadReadState state;
  // Failing the payload instead of returning lets ReadPayloadSections do the reporting: it finds
  // the failure before the first section, reads nothing, shows the message and returns false.
  if (!ParsePayloadVersion(tag, state.version))
    payload.Fail(QStringLiteral("version tag %1 is not a number").arg(tag));
  // Mode 0 passes false for toTheEnd, because the cursor then rightly stops in the middle of the
  // payload. Any other mode reads the whole table.
  if (mode == 0)
    return ReadPayloadSections(payload, std::span(kSections).first(kSettingsSectionCount), state,
                               set, false);
  return ReadPayloadSections(payload, kSections, state, set, true);
}

// Runs the given sections until one fails and adds that section's name to the error. The section
// list is a parameter, so the same loop, end check and reporting serve any table of readers. With
// toTheEnd the sections must use up the payload exactly.
bool ReadPayloadSections(FileData& payload, std::span<const ReaderSection> sections,
                         PayloadReadState& state, model::DataSet& set, bool toTheEnd) {
  for (const ReaderSection& section : sections) {
    if (payload.Failed()) break;
    section.read(payload, set, state);
    if (payload.Failed()) payload.AddErrorContext(QLatin1String(section.name));
  }
  // Bytes left over mean that the readers and the payload disagree on the layout, even if no
  // single read failed: a cursor at 5000 of 5004 bytes is an error.
  if (toTheEnd && !payload.Failed() && payload.Cursor() != payload.Size())
    payload.Fail(QStringLiteral("the sections end at %1 of %2 bytes")
                     .arg(payload.Cursor())
                     .arg(payload.Size()));
  if (payload.Failed()) {
    platform::MsgBox(QStringLiteral("Get_FileData_Ver_Error"));
    return false;
  }
  // A settings-only read leaves the lists as they were; they are not its to fit.
  if (toTheEnd) FitReadPayload(set);
  return true;
}

void ReadHeaderSection(FileData& p, model::DataSet& set, PayloadReadState& s) {
  GetPayloadFields(p, &set.Header, payload_runs::Header(), s.version);
}

void ReadContactsPackedSection(FileData& p, model::DataSet&, PayloadReadState& s) {
  // Files from version 1242 on carry a byte here: 1 means the packed form, any other value the
  // counted form. A 1241 file has no such byte, so none may be read, and its contacts are taken as
  // packed. ReadContactsSection uses the result.
  s.contactsPacked = s.version.Has(kAddedContactsPacked) ? p.FileGetByte() == 1 : true;
}

void Read5ToneSection(FileData& p, model::DataSet& set, PayloadReadState& s) {
  model::Tone5Data& t = set.Header.Tone5;
  GetPayloadFields(p, &t, payload_runs::Tone5Head(), s.version);
  // From version 1235 on the code goes straight into UncodeTones2 and UncodeTones keeps its value.
  // A 1234 file fills UncodeTones, from which the other is derived.
  if (s.version.Has(kAddedSevenDigitOwnCode)) {
    p.File_Get_Byte_Data_Str(t.UncodeTones2, 0, 7);
  } else {
    // Older files hold the six-digit form; the seven-digit code becomes its
    // text and one 0 character.
    p.File_Get_Byte_Data_Str(t.UncodeTones, 0, 6);
    AssignFieldText(t.UncodeTones2, sizeof t.UncodeTones2, t.UncodeTones,
                    FieldTextLength(t.UncodeTones, sizeof t.UncodeTones));
  }
  Read5ToneAfterOwnCode(p, set, s);
}

// Covers the part of the section that does not depend on the form of the own code, so a reader
// that handles the own code differently can continue here. The cursor must stand just behind that
// code.
void Read5ToneAfterOwnCode(FileData& p, model::DataSet& set, PayloadReadState& s) {
  Read5ToneDecodeCodes(p, set.Header.Tone5, s.version);
  Read5ToneEncodeCodes(p, set.Header.Tone5, s.version);
}

void Read5ToneDecodeCodes(FileData& p, model::Tone5Data& t, const PayloadVersion& v) {
  GetPayloadFields(p, &t, payload_runs::Tone5Tail(), v);
  // Indexes are stored from 1 here, so 1 goes to element 0 and 16 to element 15; a stored 0 is
  // rejected before it could become element -1. Codes that the file does not list keep what
  // Default5ToneDecodes gives them.
  ReadSparse(
      p, Form::B, Form::B, 1, 16, [&t] { Default5ToneDecodes(t.InfoCode); },
      [&](int index) {
        GetPayloadFields(p, &t.InfoCode[index - 1], payload_runs::Tone5InfoCodeEntry(), v);
      });
}

void Read5ToneEncodeCodes(FileData& p, model::Tone5Data& t, const PayloadVersion& v) {
  // The start and end codes lie before the table and vary in length: a tone count of 0 is the
  // whole code, and reading more would shift everything behind it.
  GetOptional5Tone(p, t.InfoStart);
  GetOptional5Tone(p, t.InfoEnd);
  // The table lists just some of the entries, so all are reset first and each listed one is marked
  // valid. Indexes run from 1 to 100 and are lowered by one for the array.
  ReadSparse(
      p, Form::B, Form::B, 1, 100, [&t] { model::ResetEachRecord(t.Info, model::Reset5ToneEntry); },
      [&](int index) {
        model::Tone5Entry& e = t.Info[index - 1];
        e.Valid = 1;
        GetPayloadFields(p, &e, payload_runs::Tone5InfoEntry(), v);
      });
}

void ReadDtmfSection(FileData& p, model::DataSet& set, PayloadReadState& s) {
  ReadDtmfCodes(p, set.Header.DTMF, s.version);
}

void ReadDtmfCodes(FileData& p, model::DTMFData& d, const PayloadVersion& v) {
  // Indexes count from 0 here, unlike in the 5-tone tables, so they select the array element
  // directly. A code that the file does not list ends with Length 0.
  ReadSparse(
      p, Form::B, Form::B, 0, 15,
      [&d] {
        for (model::DTMFCodeEntry& e : d.EncInfo) e.Length = 0;  // Code keeps its digits
      },
      [&](int index) { GetPayloadFields(p, &d.EncInfo[index], payload_runs::DtmfCodeEntry(), v); });
  // These four codes follow one another without an index, so the order of the calls alone decides
  // which code gets which digits.
  GetOptionalDtmf(p, d.EncStart);
  GetOptionalDtmf(p, d.EncEnd);
  GetOptionalDtmf(p, d.Kill);
  GetOptionalDtmf(p, d.Stun);
  GetPayloadFields(p, &d, payload_runs::DtmfTail(), v);
}

void Read2ToneSection(FileData& p, model::DataSet& set, PayloadReadState& s) {
  Read2ToneCodes(p, set.Header.Tone2, s.version);
}

void Read2ToneCodes(FileData& p, model::Tone2Data& t, const PayloadVersion& v) {
  GetPayloadFields(p, &t, payload_runs::Tone2Head(), v);
  // Indexes run from 1 to 24, matching the ID that the reset gives each entry: index 24 fills
  // element 23, whose ID is 24.
  ReadSparse(
      p, Form::B, Form::B, 1, 24,
      [&t] {
        for (int i = 0; i < static_cast<int>(t.Inf.size()); ++i) {
          model::Tone2Entry& e = t.Inf[i];
          e.ID = static_cast<int16_t>(i + 1);
          e.Valid = 0;
          e.FirstTone = 0;
          e.SecondTone = 0;
          model::SetBlankText(e.ToneShow);
        }
      },
      [&](int index) {
        model::Tone2Entry& e = t.Inf[index - 1];
        e.Valid = 1;
        GetPayloadFields(p, &e, payload_runs::Tone2Entry(), v);
      });
}

void ReadOptionSection(FileData& p, model::DataSet& set, PayloadReadState& s) {
  // Only the first part of the options lies here. ReadOptionSecondSection fills further members of
  // the same record near the end of the payload, so a mode 0 read, which stops earlier, does not
  // reach them.
  GetPayloadFields(p, &set.Header.Option, payload_runs::OptionFirstBlock(), s.version);
}

void ReadAlertSection(FileData& p, model::DataSet& set, PayloadReadState& s) {
  GetPayloadFields(p, &set.Header.Alert, payload_runs::Alert(), s.version);
}

void ReadOneKeySection(FileData& p, model::DataSet& set, PayloadReadState& s) {
  ReadOneKeys(p, set.Header.OneKey, s.version);
}

void ReadOneKeys(FileData& p, model::OneKeyData& k, const PayloadVersion& v) {
  // Every quick-call slot is present, without count or index. A slot of Kind 0 takes one byte and
  // any other takes three, so Call_ID must not be read for Kind 0.
  for (model::QuickCallEntry& q : k.Q_Call) {
    q.Kind = p.FileGetByte();
    if (q.Kind > 0) q.Call_ID = p.FileGetInteger(2);  // else Call_ID keeps its value
  }
  // The stored index counts from 0 while ID counts from 1: index 31 fills the entry with ID 32.
  // Messages not listed end up unused and blank.
  ReadSparse(
      p, Form::B, Form::B, 0, 31,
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
        GetPayloadFields(p, &e, payload_runs::StatusMessageEntry(), v);
      });
  // Keys that the file does not list keep the values from DefaultOneKeys; there is no valid mark
  // to set here.
  ReadSparse(
      p, Form::B, Form::B, 0, 17, [&k] { DefaultOneKeys(k.OneKeys); },
      [&](int index) { GetPayloadFields(p, &k.OneKeys[index], payload_runs::OneKeyEntry(), v); });
}

void ReadChannelSection(FileData& p, model::DataSet& set, PayloadReadState& s) {
  ReadChannelEntries(p, set, s, payload_runs::ChannelEntry());
}

// Takes the field run as a parameter, so a layout with other channel fields can share the reset,
// the index check and the valid mark.
void ReadChannelEntries(FileData& p, model::DataSet& set, PayloadReadState& s,
                        std::span<const PayloadField> entry) {
  // The count is read as L2 because channels need more than a byte. The index is an I2, a form
  // that can be negative, so the lower bound of 0 matters as much as the upper one.
  ReadSparse(
      p, Form::L2, Form::I2, 0, model::kChannelCount - 1,
      [&set] { model::ResetEachRecord(set.Channels, model::ResetChannelRecord); },
      [&](int index) {
        model::CHData& ch = set.Channels[index];
        ch.Valid = 1;
        GetPayloadFields(p, &ch, entry, s.version);
      });
}

void ReadPersonSection(FileData& p, model::DataSet& set, PayloadReadState& s) {
  // The reset touches only ID and Valid. An entry that the file does not list is therefore unused,
  // but its other members still hold what they held before the read.
  ReadSparse(
      p, Form::B, Form::B, 0, model::kRadioIdCount - 1,
      [&set] {
        for (int i = 0; i < model::kRadioIdCount; ++i) {
          set.RadioIds[i].ID = static_cast<int16_t>(i + 1);
          set.RadioIds[i].Valid = 0;
        }
      },
      [&](int index) {
        model::PCData& r = set.RadioIds[index];
        r.Valid = 1;
        GetPayloadFields(p, &r, payload_runs::RadioIdEntry(), s.version);
      });
}

void ReadZonesSection(FileData& p, model::DataSet& set, PayloadReadState&) {
  ReadZones(p, set.Zones);
}

void ReadZones(FileData& p, std::span<model::ZoneData, model::kZoneCount> zones) {
  ReadSparse(
      p, Form::B, Form::B, 0, model::kZoneCount - 1,
      [&zones] { model::ResetEachRecord(zones, model::ResetZoneRecord); },
      [&](int index) {
        model::ZoneData& z = zones[index];
        z.Valid = 1;
        // A count above kZoneMemberCount fails the payload and comes back as 0, so the member loop
        // is skipped. The calls below still run on the failed payload; ReadSparse tests for the
        // failure once this entry returns.
        z.CHs = static_cast<int16_t>(GetMemberCount(p, model::kZoneMemberCount));
        for (int i = 0; i < z.CHs; ++i) z.CH_Index[i] = p.FileGetInteger(2);
        z.CurWorkCH = p.FileGetInteger(2);
        z.CurWorkCH_Sub = p.FileGetInteger(2);
        p.File_Get_Byte_Data_Str(z.ZoneName, 0, 16);
      });
}

void ReadScansSection(FileData& p, model::DataSet& set, PayloadReadState& s) {
  ReadScanLists(p, set.ScanLists, s.version);
}

void ReadScanLists(FileData& p, std::span<model::ScanData, model::kScanListCount> lists,
                   const PayloadVersion& v) {
  ReadSparse(
      p, Form::B, Form::B, 0, model::kScanListCount - 1,
      [&lists] { model::ResetEachRecord(lists, model::ResetScanRecord); },
      [&](int index) {
        model::ScanData& l = lists[index];
        l.Valid = 1;
        GetPayloadFields(p, &l, payload_runs::ScanListHead(), v);
        l.CHs = static_cast<int16_t>(GetMemberCount(p, model::kScanMemberCount));
        // Zone and channel of a member lie side by side, one byte and then two, so both arrays
        // must be filled in the same pass and not one after the other.
        for (int i = 0; i < l.CHs; ++i) {
          l.Zone_Index[i] = p.FileGetByte();
          l.CH_Index[i] = p.FileGetInteger(2);
        }
      });
}

void ReadCBsSection(FileData& p, model::DataSet& set, PayloadReadState&) {
  ReadSparse(
      p, Form::B, Form::B, 0, model::kAddressBookCount - 1,
      [&set] { model::ResetEachRecord(set.AddressBook, model::ResetAddressBookRecord); },
      [&](int index) {
        model::CBData& e = set.AddressBook[index];
        e.Valid = 1;
        e.Num = p.FileGetByte();
        // The number is Num bytes; an empty number (Num 0) is one 0 byte.
        p.File_Get_Byte_Data_Str(e.CallID, e.Num > 0 ? e.Num : 1, 0);
        p.File_Get_Byte_Data_Str(e.CBName, 0, 15);
      });
}

void ReadContactsSection(FileData& p, model::DataSet& set, PayloadReadState& s) {
  // Happens before either form is read, so a contact that the file does not bring ends up unused,
  // with blank texts and its row number as ID and Code: row 0 gets 1.
  ResetContacts(set.Contacts);
  if (s.contactsPacked) {
    const int32_t length = p.FileGetLong(3);
    ReadPayloadContactStream(p, length, set.Contacts);
    return;
  }
  // The counted form, read only: each contact in use with its index.
  const int32_t count = p.FileGetLong(2);
  // Testing Failed() in the condition ends the loop after an entry whose fields could not be read,
  // so a large count does not keep it running on a failed payload.
  for (int32_t k = 0; k < count && !p.Failed(); ++k) {
    const int32_t index = p.FileGetInteger(2);
    if (p.Failed()) return;
    // The index comes from an I2 and can be negative, so both ends are checked before it selects a
    // row.
    if (index < 0 || index >= model::kContactCount) {
      p.Fail(QStringLiteral("contact index %1 outside 0 to %2")
                 .arg(index)
                 .arg(model::kContactCount - 1));
      return;
    }
    model::ContactData& c = set.Contacts[index];
    c.Valid = 1;
    GetPayloadFields(p, &c, payload_runs::CountedContactEntry(), s.version);
    // The counted form holds a byte for the call type and the ring and four
    // for the ID; the packed form every save writes holds less.
    FitContactToPackedForm(c, kCorrectedContacts);
  }
}

void ReadRxContactsSection(FileData& p, model::DataSet& set, PayloadReadState&) {
  ResetContacts(set.RX_Contacts);
  const int32_t length = p.FileGetLong(3);
  // ResetContacts leaves MyFriend alone, so marks from the data held before are still there at
  // this point. The loop below removes them, which matters most for a 1233 file: it has no section
  // MyFriend, and its entries must end without marks.
  if (!ReadPayloadContactStream(p, length, set.RX_Contacts)) return;
  // The stream does not carry the friend marks; section MyFriend does.
  for (model::ContactData& c : set.RX_Contacts) c.MyFriend = 0;
}

void ReadMyFriendSection(FileData& p, model::DataSet& set, PayloadReadState& s) {
  // Before version 1234 the section does not exist at all, not even as a count of 0, so no byte
  // may be consumed.
  if (!s.version.Has(kAddedMyFriend)) return;
  ReadFriendMarks(p, set.RX_Contacts);
}

void ReadFriendMarks(FileData& p, std::span<model::ContactData, model::kDmrIdCount> dmrIds) {
  const int32_t count = p.FileGetLong(2);
  // Only listed entries are touched, which relies on ReadRxContactsSection having cleared all
  // marks. An index that occurs twice simply sets the same mark again.
  for (int32_t k = 0; k < count && !p.Failed(); ++k) {
    const int32_t index = p.FileGetLong(3);
    if (p.Failed()) return;
    if (index < 0 || index >= model::kDmrIdCount) {
      p.Fail(
          QStringLiteral("friend index %1 outside 0 to %2").arg(index).arg(model::kDmrIdCount - 1));
      return;
    }
    dmrIds[index].MyFriend = 1;  // whatever the entry's use and call type
  }
}

void ReadPreSMSsSection(FileData& p, model::DataSet& set, PayloadReadState& s) {
  auto& messages = set.PresetSms();
  // ID counts from 1 and SlotIndex from 0, so element 3 gets ID 4 and SlotIndex 3. The reset does
  // not clear the other members of messages that the file does not list.
  ReadSparse(
      p, Form::B, Form::B, 0, model::kSmsListSize - 1,
      [&messages] {
        for (int i = 0; i < model::kSmsListSize; ++i) {
          messages[i].ID = static_cast<int16_t>(i + 1);
          messages[i].Valid = 0;
          messages[i].SlotIndex = static_cast<int16_t>(i);
        }
      },
      [&](int index) {
        messages[index].Valid = 1;
        GetPayloadFields(p, &messages[index], payload_runs::PresetSmsEntry(), s.version);
      });
}

void ReadFMDadasSection(FileData& p, model::DataSet& set, PayloadReadState& s) {
  ReadFmChannels(p, set.FmChannels, s.version);
}

void ReadFmChannels(FileData& p, std::span<model::FMData, model::kFmCount> channels,
                    const PayloadVersion& v) {
  // Clears Scan as well as Valid, so a channel that the file does not list cannot stay marked for
  // scanning. Its remaining members are left as they are.
  ReadSparse(
      p, Form::B, Form::B, 0, model::kFmCount - 1,
      [&channels] {
        for (int i = 0; i < model::kFmCount; ++i) {
          channels[i].ID = static_cast<int16_t>(i + 1);
          channels[i].Valid = 0;
          channels[i].Scan = 0;
        }
      },
      [&](int index) {
        channels[index].Valid = 1;
        GetPayloadFields(p, &channels[index], payload_runs::FmEntry(), v);
      });
}

void ReadGCallListSection(FileData& p, model::DataSet& set, PayloadReadState&) {
  ReadGroupLists(p, set.GroupLists);
}

void ReadGroupLists(FileData& p, std::span<model::GCallData, model::kGroupListCount> lists) {
  ReadSparse(
      p, Form::B, Form::B, 0, model::kGroupListCount - 1,
      [&lists] { model::ResetEachRecord(lists, model::ResetGroupListRecord); },
      [&](int index) {
        model::GCallData& g = lists[index];
        g.Valid = 1;
        // The name comes before the members here, while a zone's name comes after them. The
        // contact numbers are read as L2, not as the I2 that zones use for channels.
        p.File_Get_Byte_Data_Str(g.G_Name, 0, 35);
        g.G_Count = static_cast<int16_t>(GetMemberCount(p, model::kGroupMemberCount));
        for (int i = 0; i < g.G_Count; ++i) g.ContactID[i] = p.FileGetLong(2);
      });
}

void ReadEmgCodesSection(FileData& p, model::DataSet& set, PayloadReadState& s) {
  ReadEncryptionKeys(p, set.EncryptionKeys, s.version);
}

void ReadEncryptionKeys(FileData& p, std::span<model::EMGCodeData, model::kEncryptionKeyCount> keys,
                        const PayloadVersion& v) {
  // Keys that the file does not list get their values from DefaultEmgCodes, which must run before
  // the entries or it would overwrite them.
  ReadSparse(
      p, Form::B, Form::B, 0, model::kEncryptionKeyCount - 1, [&keys] { DefaultEmgCodes(keys); },
      [&](int index) { GetPayloadFields(p, &keys[index], payload_runs::EncryptionKeyEntry(), v); });
}

void ReadAutoRepFreqsSection(FileData& p, model::DataSet& set, PayloadReadState&) {
  ReadSparse(
      p, Form::B, Form::B, 0, model::kAutoRepOffsetCount - 1, [&set] { DefaultAutoRepFreqs(set); },
      [&](int index) {
        // An offset below 0.001 MHz is no offset: a save leaves it out.
        double& f = set.AutoRepFreqs[index];
        // Stored as a five-byte whole number with three decimals, so 600 reads as 0.6 MHz.
        f = p.FileGetDecimal(5, 3);
        // A stored 0 already means no offset, so it passes without a note; only a value that is
        // really changed counts as a correction.
        if (f > 0 && !IsAutoRepFreqStored(f)) {
          f = 0;
          Corrections().Note(kCorrectedAutoRepOffsets, "AutoRepFreqs");
        }
      });
}

void ReadTone2DecodesSection(FileData& p, model::DataSet& set, PayloadReadState& s) {
  ReadTone2Decodes(p, set.Tone2Decode, s.version);
}

void ReadTone2Decodes(FileData& p,
                      std::span<model::Tone2DecodeData, model::kTone2DecodeCount> decodes,
                      const PayloadVersion& v) {
  // Only listed entries become valid, so a count of 0 leaves the whole list as ResetTone2Decode
  // sets it.
  ReadSparse(
      p, Form::B, Form::B, 0, model::kTone2DecodeCount - 1,
      [&decodes] { model::ResetEachRecord(decodes, model::ResetTone2Decode); },
      [&](int index) {
        decodes[index].Valid = 1;
        GetPayloadFields(p, &decodes[index], payload_runs::Tone2DecodeEntry(), v);
      });
}

void ReadToneTipSection(FileData& p, model::DataSet& set, PayloadReadState& s) {
  ReadToneTips(p, set.ToneTip, s.version);
}

void ReadToneTips(FileData& p, model::ToneTipData& tips, const PayloadVersion& v) {
  // These groups have no count and no indexes: every entry of S, then E, then O is in the payload,
  // so nothing needs a reset first, and changing the order of the groups would swap their
  // contents.
  for (auto* group : {&tips.S, &tips.E, &tips.O})
    for (model::ToneTipEntry& e : *group) GetPayloadFields(p, &e, payload_runs::ToneTipEntry(), v);
}

void ReadGpsExampleTextSection(FileData& p, model::DataSet& set, PayloadReadState&) {
  p.File_Get_Byte_Data_Str(set.GpsExampleText, 0, 32);
}

void ReadAutoRepFreqSection(FileData& p, model::DataSet& set, PayloadReadState& s) {
  // The adding version comes from the state because it differs between editions. With the default
  // of 1238, a 1237 file has no bytes here and takes the band limits instead.
  if (s.version.Has(s.version.autoRepFreqAddedIn)) {
    // Four decimals here, against three for the offsets in AutoRepFreqs: a stored 1360000 reads as
    // 136.0.
    for (double& f : set.AutoRepFreq) f = p.FileGetDecimal(5, 4);
    return;
  }
  set.AutoRepFreq = AutoRepFreqFromBandLimits();
}

void ReadOptionSecondSection(FileData& p, model::DataSet& set, PayloadReadState& s) {
  GetPayloadFields(p, &set.Header.Option, payload_runs::OptionSecondBlock(), s.version);
}

void ReadAprsSection(FileData& p, model::DataSet& set, PayloadReadState& s) {
  // Members marked kAddedAprsOfEdition depend on aprsAddedIn in the version. With its default of
  // 1241, a 1240 file holds none of them and they take their older values.
  GetPayloadFields(p, &set.APRS, payload_runs::Aprs(), s.version);
}

void ReadPowerOnChannelSection(FileData& p, model::DataSet& set, PayloadReadState& s) {
  // Last in the table, so after this run the cursor must equal the payload's size, or
  // ReadPayloadSections fails the read.
  GetPayloadFields(p, &set.PowerOn, payload_runs::PowerOnChannel(), s.version);
}

}  // namespace datafile
