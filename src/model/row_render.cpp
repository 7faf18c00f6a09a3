/*
 * Makes the cell texts of a list row from the working set, and tells for each column what texts it
 * can show. The two public procedures forward through Seams(). Edition A's row version checks the
 * row, blanks the cells, turns the row into a record index and lets RenderRecord pick the renderer
 * by kind. The cell numbers in the renderers and the column numbers in GridColumnTextsEditionA
 * stand for the same columns, so a change to one side usually needs the matching change on the
 * other.
 */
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
  // An index outside 0 to kChannelCount - 1 gives an empty cell instead of a read outside the
  // channel table.
  if (index < 0 || index >= kChannelCount) return {};
  return FixedText(Working().Channels[index].Name);
}

// The value counts tenths, so 35 shows as 3.5. The uint8_t range ends at 255, or 25.5, which fits
// the "00.0" form used for these columns' widths.
QString Tenths(uint8_t value) { return platform::FormatNumber(value * 0.1, u"#0.0"); }

// Writes cells 1 to 11 in place. The list must already have its full size, since operator[] does
// not make it grow.
void RenderChannel(const CHData& ch, QStringList& c) {
  c[1] = FormatFre5(ch.RX_Fre);
  // The transmit cell is worked out from the receive frequency, Dup and Offset_Fre, so a change of
  // RX_Fre changes both frequency cells.
  c[2] = TxFreByOffset(ch.RX_Fre, ch.Dup, ch.Offset_Fre);
  c[3] = ListValueText(10053, 4, ch.Type);
  c[4] = ListValueText(10057, 4, ch.Power);
  c[5] = ListValueText(10061, 2, ch.WN);
  // Decoding and encoding have their own type, CTCSS and DCS fields but share Define_CTCSS, so a
  // change to that field can alter both cells.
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
  // A zone without channels has no current ones: cells 5 and 6 then stay empty, whatever the two
  // indexes hold.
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
  // The cell depends on both CallID and Num, so code that changes the number must keep the two in
  // step.
  c[1] = FixStrLeft(FixedText(entry.CallID), entry.Num);
  c[2] = FixedText(entry.CBName);
}

void RenderContact(const ContactData& contact, QStringList& c) {
  c[1] = QString::number(contact.Code);
  // Ring 2 is split further by MyFriend; 0 and values outside the range share the text of the
  // default case. The four ids used here are repeated for column 2 in GridColumnTextsEditionA.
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

// Status and send-type texts of the four message lists; the last two show no status.
constexpr int kMessageTypeBase[] = {10950, 11050, 0, 0};
// Both tables are indexed by kind - kListSms1 and need one entry for each message kind, in the
// order of the kinds. A type base of 0 means that the list leaves cell 2 empty.
constexpr int kMessageStateBase[] = {10952, 11052, 11150, 11250};

void RenderMessage(int kind, const PreSMSData& msg, QStringList& c) {
  const int list = kind - kListSms1;
  c[1] = QString::number(msg.MsgCode);
  if (kMessageTypeBase[list] != 0) c[2] = ListValueText(kMessageTypeBase[list], 2, msg.MsgType);
  c[3] = ListValueText(kMessageStateBase[list], 3, msg.MsgState);
  c[4] = MultiLineToBar(FixedText(msg.Context));
}

void RenderGroupList(const GCallData& group, QStringList& c) {
  c[1] = FixedText(group.G_Name);
  // Shows the stored count as it is, while the names below follow the clamped count. A count of -1
  // shows as -1 and names nobody.
  c[2] = QString::number(group.G_Count);
  // Only the entries the record holds can be named, whatever the count says.
  const int count = std::clamp<int>(group.G_Count, 0, kGroupMemberCount);
  QString names;
  // The bar goes before each entry but the first, so names A, B and C give A|B|C. An entry with an
  // empty name still keeps its bar.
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
  // The index is not checked here; the caller must have compared it with ListRecordCount. Where a
  // kind tests Valid, a record not in use writes nothing and its row keeps the blanks the caller
  // set.
  const DataSet& data = Working();
  switch (kind) {
    case kListChannels:
      if (data.Channels[index].Valid > 0) RenderChannel(data.Channels[index], c);
      break;
    case kListRadioIds: {
      const PCData& id = data.RadioIds[index];
      if (id.Valid <= 0) break;
      // Cell 2 gets no text, and GridColumnTextsEditionA likewise names none for that column.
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
      // The three spare kinds must have consecutive numbers in this order, since the difference is
      // the list's index, 0 to 2.
      const SpareListData& entry = data.SpareLists[kind - kListSpare1][index];
      if (entry.Valid > 0) RenderSpare(entry, c);
      break;
    }
    case kListSms1:
    case kListSms2:
    case kListSms3:
    case kListPresetSms: {
      // The four message kinds must be consecutive too: the difference, 0 to 3, picks the list
      // here and the text bases in RenderMessage.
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
      // Keys, like the auto-repeater offsets below, are rendered without a Valid test, so each
      // index in range reaches its renderer.
      RenderKey(data.EncryptionKeys[index], c);
      break;
    case kListAutoRepeaterOffsets:
      c[1] = OffsetFreText(data.AutoRepFreqs[index]);
      break;
    default:  // the recordings show no cells
      break;
  }
}

// `pattern` once with each of `characters` in every place that holds `mark`:
// ("00.0", '0', "0123456789") gives "00.0", "11.1", ... "99.9".
QStringList EachCharacterIn(const QString& pattern, QChar mark, QStringView characters) {
  QStringList out;
  // Each round works on a copy, as replace() alters the string it is called on. It replaces every
  // mark, so the fixed part of a pattern must not contain the mark character.
  for (const QChar c : characters) out << QString(pattern).replace(mark, c);
  return out;
}

// A number of the form `pattern`, in which each "0" is a digit.
QStringList Numbers(const QString& pattern) {
  return EachCharacterIn(pattern, u'0', u"0123456789");
}

QStringList Hex(int digits) {
  // Hex(4) starts from "0000" and gives sixteen texts, "0000", "1111" and so on to "FFFF".
  return EachCharacterIn(QString(digits, u'0'), u'0', u"0123456789ABCDEF");
}

QStringList ListTexts(int firstId, int count) {
  QStringList out;
  // The ids must be consecutive: ListTexts(10053, 4) reads 10053 to 10056. The count should match
  // the one the renderer passes to ListValueText for the same column.
  for (int i = 0; i < count; ++i) out << LangText(firstId + i);
  return out;
}

// The texts of a tone cell: "none", the CTCSS tones, a user tone and DCS codes.
QStringList ToneTexts() {
  // DCS codes are octal, so their patterns take only the digits 0 to 7, once for each of the
  // endings N and I.
  return QStringList{LangText(10050)} + CtcssToneTexts() + Numbers(QStringLiteral("0000.0")) +
         EachCharacterIn(QStringLiteral("D000N"), u'0', u"01234567") +
         EachCharacterIn(QStringLiteral("D000I"), u'0', u"01234567");
}

// The texts of an optional-signalling cell: the type's name, with a code after the last three.
QStringList SignalTexts() {
  QStringList out{LangText(10063)};
  // The mark is # and not 0 because the type's name is part of the pattern, and a 0 in that name
  // would be replaced as well. Each of the three ids gives ten texts, from " 00" to " 99" after
  // the name.
  for (int id = 10064; id <= 10066; ++id)
    out << EachCharacterIn(LangText(id) + QStringLiteral(" ##"), u'#', u"0123456789");
  return out;
}

// Takes the size from the record's own field, so a longer field widens its column without a change
// to a number here.
ColumnTexts Field(int bytes) { return {{}, bytes}; }

}  // namespace

std::vector<ColumnTexts> GridColumnTextsEditionA(int16_t kind) {
  // Entries that the switch does not touch stay without texts and with 0 bytes, which is how the
  // label, the filler and the long-text columns are told apart from the rest.
  std::vector<ColumnTexts> c(static_cast<size_t>(GridColumnCount(kind)));
  const QStringList count = Numbers(QStringLiteral("000"));
  const QStringList code = Numbers(QStringLiteral("00000000"));
  switch (kind) {
    case kListChannels:
      c[1].texts = c[2].texts = Numbers(QStringLiteral("0000.00000"));
      c[3].texts = ListTexts(10053, 4);
      c[4].texts = ListTexts(10057, 4);
      c[5].texts = ListTexts(10061, 2);
      c[6].texts = c[7].texts = ToneTexts();
      // Cells 9 and 10 show a contact's and a radio id's name but are measured by the channel
      // name's size, so the line relies on those names being no longer than that.
      c[8] = c[9] = c[10] = Field(sizeof(CHData::Name));
      c[11].texts = SignalTexts();
      break;
    case kListRadioIds:
      c[1].texts = code;
      c[3] = Field(sizeof(PCData::Name));
      break;
    case kListZones:
      c[3] = c[5] = c[6] = Field(sizeof(ZoneData::ZoneName));
      c[4].texts = count;
      break;
    case kListScanLists:
      c[1] = Field(sizeof(ScanData::Name));
      c[2].texts = count;
      c[3].texts = ListTexts(2430, 2);
      // "none", the current channel or a channel's name.
      c[4] = c[5] = {{LangText(2430), LangText(10320)}, sizeof(CHData::Name)};
      for (int i = 6; i <= 9; ++i) c[i].texts = Numbers(QStringLiteral("00.0"));
      break;
    case kListAddressBook:
      // The pattern has one place for each byte of CallID, and each of the sixteen dialling
      // characters fills all of them once.
      c[1].texts =
          EachCharacterIn(QString(sizeof(CBData::CallID), u'0'), u'0', u"0123456789ABCD*#");
      c[2] = Field(sizeof(CBData::CBName));
      break;
    case kListContacts:
    case kListDmrIds:
      c[1].texts = code;
      c[2].texts = {LangText(10553), LangText(10554), LangText(20557), LangText(20558)};
      c[3] = Field(sizeof(ContactData::Name));
      c[4] = Field(sizeof(ContactData::City));
      c[5].texts = ListTexts(10550, 3);
      c[6] = Field(sizeof(ContactData::CallSign));
      c[7] = Field(sizeof(ContactData::Prov));
      c[8] = Field(sizeof(ContactData::Country));
      c[9] = Field(sizeof(ContactData::Remarks));
      break;
    case kListSpare1:
    case kListSpare2:
    case kListSpare3:
      c[1].texts = code;
      c[2].texts = Numbers(QStringLiteral("0000-00-00 00:00:00"));
      c[3].texts = Numbers(QStringLiteral("000:00:00"));
      break;
    case kListSms1:
    case kListSms2:
    case kListSms3:
    case kListPresetSms: {
      const int list = kind - kListSms1;
      c[1].texts = code;
      // The same test as in RenderMessage. Without it a base of 0 would fetch language ids 0 and 1
      // for a column that shows nothing.
      if (kMessageTypeBase[list] != 0) c[2].texts = ListTexts(kMessageTypeBase[list], 2);
      c[3].texts = ListTexts(kMessageStateBase[list], 3);
      break;  // the message text is a long text
    }
    case kListFmChannels:
      c[1].texts = Numbers(QStringLiteral("000.00"));
      c[2].texts = ListTexts(11350, 2);
      break;
    case kListGroupLists:
      c[1] = Field(sizeof(GCallData::G_Name));
      c[2].texts = count;
      break;  // the member names are a long text
    case kListEncryptionKeys:
      c[1].texts = Hex(4);
      c[2].texts = Hex(30);
      break;
    case kListAutoRepeaterOffsets:
      // An offset is written in MHz or in KHz, so both forms are given, ten texts each.
      c[1].texts =
          Numbers(QStringLiteral("0000.00000 MHz")) + Numbers(QStringLiteral("000.00 KHz"));
      break;
    default:  // the recordings show no cells
      break;
  }
  return c;
}

std::vector<ColumnTexts> GridColumnTexts(int16_t kind) { return Seams().GridColumnTexts(kind); }

bool RenderListRowEditionA(int16_t kind, int32_t row, QStringList& cells) {
  // The header row is not a record's row: it is left alone like a row outside the grid.
  if (row < 1 || row >= GridRowCount(kind)) return false;
  const int columns = GridColumnCount(kind);
  // resize() keeps the texts of an earlier row when the list is reused, so the fill that follows
  // is needed. The renderers count on blank cells and skip those they have no text for.
  cells.resize(columns);
  std::fill(cells.begin(), cells.end(), QString());
  // A DMR ID page outside the list has no records: its rows stay empty.
  const int32_t index = RecordIndexOfRow(kind, row, Positions().CurDmrIdPage);
  // This range test is what lets RenderRecord index the tables directly. A row that lies in the
  // grid but has no record still returns true, with blank cells.
  if (index >= 0 && index < ListRecordCount(kind)) RenderRecord(kind, index, cells);
  return true;
}

bool RenderListRow(int16_t kind, int32_t row, QStringList& cells) {
  return Seams().RenderListRow(kind, row, cells);
}

}  // namespace model
