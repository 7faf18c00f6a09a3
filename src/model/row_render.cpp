#include "model/row_render.h"

#include <algorithm>

#include "model/conversions.h"
#include "model/data_set.h"
#include "model/grid_layout.h"
#include "model/key_text.h"
#include "model/lang_text.h"
#include "model/list_positions.h"
#include "model/lookups.h"
#include "model/seams.h"
#include "model/value_format.h"
#include "platform/codec.h"
#include "platform/numbers.h"

namespace model {

namespace {

using platform::FixedText;

// A zone's A or B channel, named whether it is in use or not.
QString ZoneChannelName(int16_t index) {
  if (index < 0 || index >= kChannelCount) return {};
  return FixedText(Working().Channels[index].Name);
}

QString Tenths(uint8_t value) { return platform::FormatNumber(value * 0.1, u"#0.0"); }

void RenderChannel(const CHData& ch, QStringList& c) {
  c[1] = FormatFre5(ch.RX_Fre);
  c[2] = TxFreByOffset(ch.RX_Fre, ch.Dup, ch.Offset_Fre);
  c[3] = ListValueText(10053, 4, ch.Type);
  c[4] = ListValueText(10057, 4, ch.Power);
  c[5] = ListValueText(10061, 2, ch.WN);
  c[6] = ToneCodeText(ch.Dec_Type, ch.Dec_CTCSS, ch.Dec_DCS, ch.Define_CTCSS);
  c[7] = ToneCodeText(ch.Enc_Type, ch.Enc_CTCSS, ch.Enc_DCS, ch.Define_CTCSS);
  c[8] = FixedText(ch.Name);
  c[9] = ContactNameByIndex(ch.Call_ID);
  c[10] = RadioIdNameByIndex(ch.Own_ID);
  c[11] = OptSignalText(ch.RPGA, ch.DTMFCode, ch.RPGRCODE_2T, ch.RPGRCODE_5T);
}

void RenderZone(const ZoneData& zone, QStringList& c) {
  c[3] = FixedText(zone.ZoneName);
  c[4] = QString::number(zone.CHs);
  if (zone.CHs > 0) {
    c[5] = ZoneChannelName(zone.CurWorkCH);
    c[6] = ZoneChannelName(zone.CurWorkCH_Sub);
  }
}

void RenderScanList(const ScanData& scan, QStringList& c) {
  const ScanSetData& set = scan.ScanSet;
  c[1] = FixedText(scan.Name);
  c[2] = QString::number(scan.CHs);
  c[3] = ListValueText(2430, 2, set.Scn_Mode);
  c[4] = ScanChannelText(set.Scn_PriorityCH1, QString());
  c[5] = ScanChannelText(set.Scn_PriorityCH2, QString());
  c[6] = Tenths(set.Scn_LookBackTimeA);
  c[7] = Tenths(set.Scn_LookBackTimeB);
  c[8] = Tenths(set.Scn_DropoutDelay);
  c[9] = Tenths(set.Scn_DwellTime);
}

void RenderAddressBook(const CBData& entry, QStringList& c) {
  c[1] = FixStrLeft(FixedText(entry.CallID), entry.Num);
  c[2] = FixedText(entry.CBName);
}

void RenderContact(const ContactData& contact, QStringList& c) {
  c[1] = QString::number(contact.Code);
  switch (contact.Ring) {
    case 1:
      c[2] = LangText(10554);
      break;
    case 2:
      c[2] = contact.MyFriend != 0 ? LangText(20558) : LangText(20557);
      break;
    default:
      c[2] = LangText(10553);
      break;
  }
  c[3] = FixedText(contact.Name);
  c[4] = FixedText(contact.City);
  c[5] = ListValueText(10550, 3, contact.Call_Type);
  c[6] = FixedText(contact.CallSign);
  c[7] = FixedText(contact.Prov);
  c[8] = FixedText(contact.Country);
  c[9] = FixedText(contact.Remarks);
}

void RenderSpare(const SpareListData& entry, QStringList& c) {
  c[1] = QString::number(entry.Code);
  c[2] = DateTimeText(entry.Year, entry.Month, entry.Day, entry.Hour, entry.Minute, entry.Second);
  c[3] = SecondsToHMS(entry.Duration);
}

void RenderMessage(int kind, const PreSMSData& msg, QStringList& c) {
  // Status and send-type texts of the four message lists; the last two show no status.
  static constexpr int kTypeBase[] = {10950, 11050, 0, 0};
  static constexpr int kStateBase[] = {10952, 11052, 11150, 11250};
  const int list = kind - kListSms1;
  c[1] = QString::number(msg.MsgCode);
  if (kTypeBase[list] != 0) c[2] = ListValueText(kTypeBase[list], 2, msg.MsgType);
  c[3] = ListValueText(kStateBase[list], 3, msg.MsgState);
  c[4] = MultiLineToBar(FixedText(msg.Context));
}

void RenderGroupList(const GCallData& group, QStringList& c) {
  c[1] = FixedText(group.G_Name);
  c[2] = QString::number(group.G_Count);
  // Only the entries the record holds can be named, whatever the count says.
  const int count = std::clamp<int>(group.G_Count, 0, kGroupMemberCount);
  QString names;
  for (int i = 0; i < count; ++i) {
    if (i > 0) names += u'|';
    names += ContactNameByIndex(group.ContactID[i]);
  }
  c[3] = names;
}

void RenderKey(const EMGCodeData& key, QStringList& c) {
  c[1] = HexPadLong(key.Code_N, 4);
  c[2] = EnhancedKeyText(key.Code_E);
}

// Fills the cells of a row whose record index is inside the kind's table.
void RenderRecord(int kind, int32_t index, QStringList& c) {
  const DataSet& data = Working();
  switch (kind) {
    case kListChannels:
      if (data.Channels[index].Valid > 0) RenderChannel(data.Channels[index], c);
      break;
    case kListRadioIds: {
      const PCData& id = data.RadioIds[index];
      if (id.Valid <= 0) break;
      c[1] = QString::number(id.Code);
      c[3] = FixedText(id.Name);
      break;
    }
    case kListZones:
      if (data.Zones[index].Valid > 0) RenderZone(data.Zones[index], c);
      break;
    case kListScanLists:
      if (data.ScanLists[index].Valid > 0) RenderScanList(data.ScanLists[index], c);
      break;
    case kListAddressBook:
      if (data.AddressBook[index].Valid > 0) RenderAddressBook(data.AddressBook[index], c);
      break;
    case kListContacts:
      if (data.Contacts[index].Valid > 0) RenderContact(data.Contacts[index], c);
      break;
    case kListDmrIds:
      if (data.RX_Contacts[index].Valid > 0) RenderContact(data.RX_Contacts[index], c);
      break;
    case kListSpare1:
    case kListSpare2:
    case kListSpare3: {
      const SpareListData& entry = data.SpareLists[kind - kListSpare1][index];
      if (entry.Valid > 0) RenderSpare(entry, c);
      break;
    }
    case kListSms1:
    case kListSms2:
    case kListSms3:
    case kListPresetSms: {
      const PreSMSData& msg = data.SmsLists[kind - kListSms1][index];
      if (msg.Valid > 0) RenderMessage(kind, msg, c);
      break;
    }
    case kListFmChannels: {
      const FMData& fm = data.FmChannels[index];
      if (fm.Valid <= 0) break;
      c[1] = FormatFre2(fm.RxFre);
      c[2] = ListValueText(11350, 2, fm.Scan);
      break;
    }
    case kListGroupLists:
      if (data.GroupLists[index].Valid > 0) RenderGroupList(data.GroupLists[index], c);
      break;
    case kListEncryptionKeys:
      RenderKey(data.EncryptionKeys[index], c);
      break;
    case kListAutoRepeaterOffsets:
      c[1] = OffsetFreText(data.AutoRepFreqs[index]);
      break;
    default:  // the recordings show no cells
      break;
  }
}

}  // namespace

bool RenderListRowEditionA(int16_t kind, int32_t row, QStringList& cells) {
  // The header row is not a record's row: it is left alone like a row outside the grid.
  if (row < 1 || row >= GridRowCount(kind)) return false;
  const int columns = GridColumnCount(kind);
  cells.resize(columns);
  std::fill(cells.begin(), cells.end(), QString());
  // A DMR ID page outside the list has no records: its rows stay empty.
  const int32_t index = RecordIndexOfRow(kind, row, Positions().CurDmrIdPage);
  if (index >= 0 && index < ListRecordCount(kind)) RenderRecord(kind, index, cells);
  return true;
}

bool RenderListRow(int16_t kind, int32_t row, QStringList& cells) {
  return Seams().RenderListRow(kind, row, cells);
}

}  // namespace model
