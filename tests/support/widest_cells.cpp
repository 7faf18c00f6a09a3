/*
 * Fills the leading records of a data set from the row number alone, so repeated runs give the
 * same data. One loop passes over the rows, and fields take either a fixed extreme or the row
 * number modulo a small count, which makes neighbouring rows differ. Names come from one wide
 * character per row, repeated and cut to the field, and references between lists point back into
 * the filled rows.
 */
#include "support/widest_cells.h"

#include <QString>
#include <iterator>

#include "platform/codec.h"

namespace testsupport {

namespace {

// Characters among the widest of common fonts: single-byte ones and
// double-byte ones (ideographs, full-width forms).
constexpr char16_t kWideCharacters[] = u"W@Mm%中國鬱Ｗ＠";

// A text of row r's wide character, longer than any field: the field keeps
// what fits.
QString WideText(int r) {
  // The array size includes the closing null, so one is taken off: ten characters remain, and row
  // 12 gets index 2, the M.
  constexpr int count = static_cast<int>(std::size(kWideCharacters)) - 1;
  return QString(256, QChar(kWideCharacters[r % count]));
}

// Taking the array by reference keeps its size N, which a plain char pointer would lose.
template <size_t N>
void SetWide(char (&field)[N], int r) {
  platform::SetFixedText(field, WideText(r));
}

void FillChannel(model::CHData& ch, int r) {
  ch.Valid = 1;
  ch.RX_Fre = 888.88888;
  ch.Dup = static_cast<int16_t>(r % 3);
  ch.Offset_Fre = 0.5;
  ch.Type = static_cast<int16_t>(r % 4);
  ch.Power = static_cast<int16_t>(r % 4);
  ch.WN = static_cast<int16_t>(r % 2);
  // No tone, the highest CTCSS tone, a user tone, DCS codes normal and inverted.
  ch.Dec_Type = static_cast<int16_t>(r % 3);
  // One step ahead of the decode kind, so the two sides differ in a row: row 2 decodes with kind 2
  // and encodes with kind 0.
  ch.Enc_Type = static_cast<int16_t>((r + 1) % 3);
  ch.Dec_CTCSS = ch.Enc_CTCSS = static_cast<int16_t>(r % 2 == 0 ? 50 : 51);
  ch.Define_CTCSS = 2541;
  // Octal 0777 is 511, and odd rows add the next bit: row 2 gets 511, row 5 gets 1023, both with
  // decode kind 2.
  ch.Dec_DCS = static_cast<int16_t>(0777 + (r % 2) * 512);
  ch.Enc_DCS = static_cast<int16_t>(0777 + ((r + 1) % 2) * 512);
  SetWide(ch.Name, r);
  ch.Call_ID = r;
  ch.Own_ID = static_cast<int16_t>(r);
  ch.RPGA = static_cast<int16_t>(r % 4);
  ch.DTMFCode = ch.RPGRCODE_2T = ch.RPGRCODE_5T = 254;  // shown as 255 and 254
}

void FillContact(model::ContactData& c, int r) {
  c.Valid = 1;
  c.Code = 16777215;
  c.Call_Type = static_cast<int16_t>(r % 3);
  c.Ring = static_cast<int16_t>(r % 3);
  c.MyFriend = static_cast<uint8_t>(r / 3 % 2);
  SetWide(c.Name, r);
  SetWide(c.City, r + 1);
  SetWide(c.CallSign, r + 2);
  SetWide(c.Prov, r + 3);
  SetWide(c.Country, r + 4);
  SetWide(c.Remarks, r + 5);
}

void FillMessage(model::PreSMSData& m, int r) {
  m.Valid = 1;
  m.MsgCode = 16777215;
  m.MsgType = static_cast<int16_t>(r % 2);
  m.MsgState = static_cast<int16_t>(r % 3);
  // Long texts and short ones.
  platform::SetFixedText(m.Context, r % 2 == 0 ? WideText(r) : QStringLiteral("On my way"));
}

}  // namespace

// Apart from the encryption keys, the lists are indexed without a check, so they must hold at
// least kWidestCellRows records.
void FillWidestCells(model::DataSet& set) {
  constexpr int rows = kWidestCellRows;
  for (int r = 0; r < rows; ++r) {
    FillChannel(set.Channels[r], r);

    model::PCData& id = set.RadioIds[r];
    id.Valid = 1;
    id.Code = 16777215;
    SetWide(id.Name, r);

    model::ZoneData& zone = set.Zones[r];
    zone.Valid = 1;
    zone.CHs = model::kZoneMemberCount;
    for (int m = 0; m < model::kZoneMemberCount; ++m)
      zone.CH_Index[m] = static_cast<int16_t>(m % rows);
    zone.CurWorkCH = static_cast<int16_t>(r);
    // The last row, 23, wraps to channel 0 and stays within the filled rows.
    zone.CurWorkCH_Sub = static_cast<int16_t>((r + 1) % rows);
    SetWide(zone.ZoneName, r);

    // Priority channels: none, the fixed choice, a channel.
    model::ScanData& scan = set.ScanLists[r];
    scan.Valid = 1;
    SetWide(scan.Name, r);
    scan.CHs = model::kScanMemberCount;
    for (int m = 0; m < model::kScanMemberCount; ++m) {
      scan.Zone_Index[m] = 0;
      scan.CH_Index[m] = static_cast<int16_t>(m % rows);
    }
    scan.ScanSet.Scn_Mode = static_cast<uint8_t>(r % 2);
    // Values 0 and 1 are the first two choices, so channels start at 2: row 2 stores 4. The second
    // priority runs one row ahead, so row 1 stores 3 there.
    scan.ScanSet.Scn_PriorityCH1 = static_cast<int16_t>(r % 3 < 2 ? r % 3 : 2 + r);
    scan.ScanSet.Scn_PriorityCH2 = static_cast<int16_t>((r + 1) % 3 < 2 ? (r + 1) % 3 : 2 + r);
    scan.ScanSet.Scn_LookBackTimeA = scan.ScanSet.Scn_LookBackTimeB = 255;
    scan.ScanSet.Scn_DropoutDelay = scan.ScanSet.Scn_DwellTime = 255;

    // Numbers of each DTMF character, as long as the field.
    model::CBData& entry = set.AddressBook[r];
    entry.Valid = 1;
    platform::SetFixedText(entry.CallID, QString(14, QChar(u"0123456789ABCD*#"[r % 16])));
    entry.Num = 14;
    SetWide(entry.CBName, r);

    FillContact(set.Contacts[r], r);
    FillContact(set.RX_Contacts[r], r);

    for (auto& list : set.SpareLists) {
      model::SpareListData& s = list[r];
      s.Valid = 1;
      s.Code = 16777215;
      s.Year = 2099;
      s.Month = 12;
      s.Day = 28;
      s.Hour = 23;
      s.Minute = s.Second = 59;
      s.Duration = r % 2 == 0 ? 3599999 : 359999;  // 999:59:59 and 99:59:59
    }
    for (auto& list : set.SmsLists) FillMessage(list[r], r);

    model::FMData& fm = set.FmChannels[r];
    fm.Valid = 1;
    fm.RxFre = 107.95;
    fm.Scan = static_cast<int16_t>(r % 2);

    // Every member a contact of a wide name: a long text.
    model::GCallData& group = set.GroupLists[r];
    group.Valid = 1;
    SetWide(group.G_Name, r);
    // Odd rows count one member, though the loop below fills every slot.
    group.G_Count = static_cast<int16_t>(r % 2 == 0 ? model::kGroupMemberCount : 1);
    for (int m = 0; m < model::kGroupMemberCount; ++m) group.ContactID[m] = m % rows;

    // The key table has its own size, and this test keeps r inside it.
    if (r < model::kEncryptionKeyCount) set.EncryptionKeys[r] = {0xFFFF, 0xFFFF};
    set.AutoRepFreqs[r] = r % 2 == 0 ? 999.99999 : 0.99999;
  }
}

}  // namespace testsupport
