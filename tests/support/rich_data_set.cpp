/*
 * Fills a data set with random contents drawn from a seed, and compares two such sets. The small
 * fill helpers share one Random by reference, so a draw added, removed or moved changes the values
 * drawn after it for the same seed. FillRichDataSet works through the header sections first, then
 * the lists, then the single records. FillRichDataSetB runs that whole pass, overlays more members
 * from a second engine and lastly brings the set within the image limits. The two functions that
 * return a set fill a copy of the base, so what the fill does not touch still equals the base.
 */
#include "support/rich_data_set.h"

#include <cstddef>
#include <cstring>
#include <random>

#include "datafile/change_test.h"
#include "image/image_limits.h"
#include "model/record_text.h"
#include "platform/codec.h"

namespace testsupport {

namespace {

// The engine is the only state: a distribution is built anew for each draw. The C++ standard fixes
// the output of mt19937 but not the algorithm of the distributions, so one seed may give other
// values under another standard library.
class Random {
 public:
  explicit Random(uint32_t seed) : engine_(seed) {}
  // Both ends are included, and low must not be above high.
  int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(engine_); }
  // MHz with whole 10 Hz units, as a data file stores them.
  double Mhz(int64_t lowUnits, int64_t highUnits) {
    // Drawing a whole number and dividing once gives the double nearest to that count of units:
    // 14512345 becomes 145.12345.
    return std::uniform_int_distribution<int64_t>(lowUnits, highUnits)(engine_) / 100000.0;
  }

  // A text of up to maxBytes ANSI bytes from the alphabet; with wide set, some
  // double-byte characters too.
  template <size_t N>
  void Text(char (&field)[N], int maxBytes, const char* alphabet, bool wide = false) {
    // The length is drawn first and may be 0, which leaves the field blank.
    const int n = Int(0, maxBytes);
    const int size = static_cast<int>(std::strlen(alphabet));
    if (!wide) {
      // Single-byte text straight into the blank-padded field.
      std::memset(field, ' ', N);
      // Nothing checks the field's size here, so maxBytes must not be above N. No terminator is
      // written: a text may fill the field to its last byte.
      for (int i = 0; i < n; ++i) field[i] = alphabet[Int(0, size - 1)];
      return;
    }
    QString text;
    // Counts ANSI bytes rather than QChars, since one wide character takes more than one byte of
    // the field.
    while (platform::AnsiLength(text) < n) {
      if (Chance(0.2))
        text += QChar(0x4E2D + Int(0, 40));
      else
        text += QLatin1Char(alphabet[Int(0, size - 1)]);
    }
    platform::SetFixedText(field, text);
  }

 private:
  std::mt19937 engine_;
};

// The 95 ASCII characters from blank to tilde. Because blank, quotes, comma and "|" are among
// them, texts can begin or end with blanks or hold separators.
constexpr const char* kPrintable =
    " !\"#$%&'()*+,-./"
    "0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
constexpr const char* kDigits = "0123456789";
// Sixteen characters, which FillDtmfCode indexes with 0 to 15; a change of length needs a change
// there too.
constexpr const char* kDtmfDigits = "0123456789ABCDEF";

// The value stays within 0 to 255 even where the field is a 16-bit member, so it still fits a
// place that stores one byte.
template <typename T>
void Byte(Random& r, T& field) {
  field = static_cast<T>(r.Int(0, 255));
}

// Every 16-bit member from `first` up to (not including) `end` gets 0 to 255.
template <typename S>
void BytesInto16BitRun(Random& r, S& record, size_t first, size_t end) {
  // Members are reached by byte offset, so the run must hold nothing but 16-bit members. A member
  // of another size declared between the two offsets would be overwritten in pairs of bytes.
  char* base = reinterpret_cast<char*>(&record);
  for (size_t at = first; at < end; at += sizeof(int16_t)) {
    const auto v = static_cast<int16_t>(r.Int(0, 255));
    std::memcpy(base + at, &v, sizeof v);
  }
}

void FillTone5(Random& r, model::Tone5Data& t) {
  Byte(r, t.UncodeAck);
  Byte(r, t.UncodeToneSet);
  Byte(r, t.UncodeToneCount);
  Byte(r, t.UncodeToneLong);
  r.Text(t.UncodeTones, 6, kDigits);
  r.Text(t.UncodeTones2, 7, kDigits);
  Byte(r, t.EncodeDelay);
  Byte(r, t.EndTM);
  Byte(r, t.LockOutTM);
  Byte(r, t.UncodeResetTime);
  for (int16_t* f : {&t.FirstDelay, &t.Beep, &t.ANI_InterChar, &t.StopTimeCode, &t.StopTime,
                     &t.DecodeTime, &t.FirstDelayAfterStop})
    Byte(r, *f);
  // The reset clears what the base set left in the entry, so one that stays unused does not keep
  // old codes. Its two texts are then set blank separately.
  for (model::Tone5InfoCode& c : t.InfoCode) {
    c = model::Tone5InfoCode{};
    if (r.Chance(0.5)) {
      Byte(r, c.CodeType);
      Byte(r, c.UncodeAck);
      Byte(r, c.ToneCount);
      r.Text(c.Tones, 13, kDigits);
      r.Text(c.ToneShow, 16, kPrintable);
    } else {
      model::SetBlankText(c.Tones);
      model::SetBlankText(c.ToneShow);
    }
  }
  for (model::Tone5Entry* e : {&t.InfoStart, &t.InfoEnd}) {
    // Zero in about half the cases, otherwise 1 to 255. The count is drawn apart from the digits
    // below, so it need not match their number.
    e->ToneCount = static_cast<uint8_t>(r.Chance(0.5) ? r.Int(1, 255) : 0);
    r.Text(e->Tones, 40, kDigits);
    Byte(r, e->ToneSet);
    Byte(r, e->ToneLong);
  }
  // Unused entries get fixed values, with ToneLong at 70 rather than 0. ToneShow is drawn for used
  // and unused entries alike.
  for (model::Tone5Entry& e : t.Info) {
    const bool used = r.Chance(0.5);
    e.Valid = used ? 1 : 0;
    e.CodeType = used ? static_cast<uint8_t>(r.Int(0, 255)) : 0;
    e.ToneSet = used ? static_cast<uint8_t>(r.Int(0, 255)) : 0;
    e.ToneCount = used ? static_cast<uint8_t>(r.Int(0, 255)) : 0;
    e.ToneLong = used ? static_cast<uint8_t>(r.Int(0, 255)) : 70;
    if (used)
      r.Text(e.Tones, 40, kDigits);
    else
      model::SetBlankText(e.Tones);
    r.Text(e.ToneShow, 8, kPrintable);
  }
}

// A used code has exactly Length digits, 1 to 16. An unused one has Length 0 but may still hold
// digits.
void FillDtmfCode(Random& r, model::DTMFCodeEntry& e, bool used) {
  e.Length = static_cast<int16_t>(used ? r.Int(1, 16) : 0);
  QString digits;
  // The condition runs before each pass, so for an unused code the bound is drawn afresh each
  // time. The loop ends with chance 1/17 at i = 0, 2/17 at i = 1, and surely at i = 16, so at most
  // 16 digits result.
  for (int i = 0; i < (used ? e.Length : r.Int(0, 16)); ++i)
    digits += QLatin1Char(kDtmfDigits[r.Int(0, 15)]);
  platform::SetFixedText(e.Code, digits);
}

void FillDtmf(Random& r, model::DTMFData& d) {
  for (model::DTMFCodeEntry& e : d.EncInfo) FillDtmfCode(r, e, r.Chance(0.5));
  for (model::DTMFCodeEntry* e : {&d.EncStart, &d.EncEnd, &d.Kill, &d.Stun})
    FillDtmfCode(r, *e, r.Chance(0.5));
  for (int16_t* f : {&d.InterCode, &d.GroupCode, &d.UncodeAck, &d.TM, &d.EncodeDelay, &d.DECTM,
                     &d.Beep, &d.ENDTM, &d.LOCKOUTTM, &d.Speed, &d.PTTID, &d.D_Code})
    Byte(r, *f);
  r.Text(d.ID, 3, kDigits);
}

void FillTone2(Random& r, model::Tone2Data& t) {
  for (uint8_t* f : {&t.Tone1, &t.Tone2, &t.LongTone, &t.Interval, &t.ResetTime, &t.Beep})
    Byte(r, *f);
  for (model::Tone2Entry& e : t.Inf) {
    const bool used = r.Chance(0.5);
    e.Valid = used ? 1 : 0;
    // Whole tenths from 0 to 6553.5, so the value times ten fits an unsigned 16-bit number: 1234
    // gives 123.4.
    e.FirstTone = used ? r.Int(0, 65535) / 10.0 : 0;
    e.SecondTone = used ? r.Int(0, 65535) / 10.0 : 0;
    if (used)
      r.Text(e.ToneShow, 8, kPrintable);
    else
      model::SetBlankText(e.ToneShow);
  }
}

// Every member the payload stores; AprsUpDate, AprsTxFreq, the spare and
// reserved bytes and the legacy-file flags are not stored.
void FillOption(Random& r, model::OptionData& o) {
  using model::OptionData;
  // These two runs depend on the order in which OptionData declares its members. The end offset is
  // excluded, so Start_Char and DigiStunKillEn are left to the code below.
  BytesInto16BitRun(r, o, offsetof(OptionData, Beep), offsetof(OptionData, Start_Char));
  BytesInto16BitRun(r, o, offsetof(OptionData, Voice_Note), offsetof(OptionData, DigiStunKillEn));
  r.Text(o.Start_Char, 14, kPrintable, true);
  r.Text(o.Password_Char, 8, kDigits);
  r.Text(o.Start_Char2, 14, kPrintable, true);
  for (uint8_t* f :
       {&o.DigiStunKillEn, &o.RemoteMoniEn, &o.GpsReplyEn, &o.ContactOutSetEn, &o.PfLongTime,
        &o.VolNoteEn, &o.AutoRepeater, &o.DigiMoni, &o.ManDownWait, &o.AnaHoldTime, &o.DateDisKind})
    Byte(r, *f);
  // Whole sixteenths of a MHz: exact in single precision and in 10 Hz units.
  for (float* f : {&o.VfoScanFreq0, &o.VfoScanFreq1, &o.VfoScanFreq2, &o.VfoScanFreq3})
    *f = static_cast<float>(r.Int(0, 9000) / 16.0);
  // Unlike the 16-bit runs above, this one includes its last member, BookOwnId, and goes byte by
  // byte. It needs single-byte members from UhfAutoRep on.
  for (size_t at = offsetof(OptionData, UhfAutoRep); at <= offsetof(OptionData, BookOwnId); ++at)
    reinterpret_cast<uint8_t*>(&o)[at] = static_cast<uint8_t>(r.Int(0, 255));
}

void FillAlert(Random& r, model::AlertData& a) {
  using model::AlertData;
  // Stops before AlarmCall, whose members have their own ranges and are set below.
  BytesInto16BitRun(r, a, offsetof(AlertData, AnaKind), offsetof(AlertData, AlarmCall));
  a.AnaChan = static_cast<int16_t>(r.Int(0, 4002));
  a.DigiChan = static_cast<int16_t>(r.Int(0, 4002));
  a.AlarmCall.Call_Type = static_cast<int16_t>(r.Int(0, 255));
  // The upper end is the largest 32-bit signed value, so the full non-negative range is covered.
  a.AlarmCall.Code = r.Int(0, 2147483647);
}

void FillOneKey(Random& r, model::OneKeyData& k) {
  for (model::QuickCallEntry& q : k.Q_Call) {
    q.Kind = static_cast<int16_t>(r.Int(0, 3));
    q.Call_ID = static_cast<int16_t>(r.Int(0, 32767));
  }
  for (int i = 0; i < static_cast<int>(k.S_Content.size()); ++i) {
    model::StatusMessageEntry& s = k.S_Content[i];
    // IDs count from 1 and are set for entries out of use as well; the first entry has ID 1.
    s.ID = static_cast<int16_t>(i + 1);
    s.Valid = r.Chance(0.5) ? 1 : 0;
    if (s.Valid)
      r.Text(s.Content, 32, kPrintable, true);
    else
      model::SetBlankText(s.Content);
  }
  for (int i = 0; i < static_cast<int>(k.OneKeys.size()); ++i) {
    model::OneKeyEntry& e = k.OneKeys[i];
    e.Kind = 1;
    // Starting values for a key, about half of which are then replaced by random ones. The menu
    // type cycles through 1 to 13: i = 0 gives 1, i = 12 gives 13 and i = 13 gives 1 again.
    e.MenuType = static_cast<int16_t>(i % 13 + 1);
    e.CallAttr = 1;
    e.CallList = 0;
    e.CallKind = 0;
    e.Content_ID = 0;
    if (r.Chance(0.5)) {
      Byte(r, e.Kind);
      Byte(r, e.MenuType);
      Byte(r, e.CallAttr);
      e.CallList = r.Int(0, 65535);
      Byte(r, e.CallKind);
      Byte(r, e.Content_ID);
    }
  }
}

void FillChannel(Random& r, model::CHData& ch) {
  ch.Valid = 1;
  // 136 to 480 MHz in units of 10 Hz; the offset below runs from 0 to 100 MHz.
  ch.RX_Fre = r.Mhz(13600000, 48000000);
  ch.Offset_Fre = r.Mhz(0, 10000000);
  for (int16_t* f :
       {&ch.Dup,           &ch.Type,      &ch.Power,      &ch.WN,       &ch.Invert,
        &ch.OVIE,          &ch.OacsuSet,  &ch.TalkAround, &ch.Dec_Type, &ch.Dec_CTCSS,
        &ch.Enc_Type,      &ch.Enc_CTCSS, &ch.Own_ID,     &ch.Ptt_ID,   &ch.RepLock,
        &ch.SQLCON,        &ch.ScanList,  &ch.GroupID,    &ch.RPGA,     &ch.RPGRCODE_2T,
        &ch.RPGRCODE_5T,   &ch.DTMFCode,  &ch.CC,         &ch.Slot,     &ch.TDMA,
        &ch.TRUNK,         &ch.BS_Mode,   &ch.EMG_Key,    &ch.Alone,    &ch.EMG_Kind,
        &ch.R2ToneDecGroup})
    Byte(r, *f);
  ch.Dec_DCS = static_cast<int16_t>(r.Int(0, 32767));
  ch.Enc_DCS = static_cast<int16_t>(r.Int(0, 32767));
  ch.Define_CTCSS = static_cast<int16_t>(r.Int(0, 32767));
  // An index within the contact table, but the contact may turn out unused, as FillLists decides
  // that later.
  ch.Call_ID = r.Int(0, model::kContactCount - 1);
  r.Text(ch.Name, 16, kPrintable, true);
  for (uint8_t* f : {&ch.link_measure, &ch.simplex, &ch.DigiAprsUpDate, &ch.DigiAprsUpNum})
    Byte(r, *f);
}

void FillContact(Random& r, model::ContactData& c, bool dmrIdList) {
  c.Valid = 1;
  c.Call_Type = static_cast<int16_t>(r.Int(0, 2));
  // Starts at 1, so a filled contact has no ID 0, and ends at the largest 24-bit value.
  c.Code = r.Int(1, 16777215);
  c.Ring = static_cast<int16_t>(r.Int(0, 3));
  r.Text(c.Name, 16, kPrintable);
  r.Text(c.City, 15, kPrintable);
  r.Text(c.CallSign, 8, kPrintable);
  r.Text(c.Prov, 16, kPrintable);
  r.Text(c.Country, 16, kPrintable);
  r.Text(c.Remarks, 16, kPrintable);
  // The chance is drawn only for a DMR ID row with call type 0, so the number of draws varies by
  // contact. About one filled row in ten becomes a friend: 1/3 times 0.3.
  c.MyFriend = dmrIdList && c.Call_Type == 0 && r.Chance(0.3) ? 1 : 0;
}

void FillLists(Random& r, model::DataSet& set, int dmrIdRows) {
  // Channels from kVfoAIndex on are filled without a toss, the others in about 70 percent of
  // cases. An unused channel loses its flag and gets the two -1 values; its other members stay as
  // in the base.
  for (int i = 0; i < model::kChannelCount; ++i) {
    model::CHData& ch = set.Channels[i];
    ch.PendingContact = -1;
    ch.Spare2 = -1;
    if (i >= model::kVfoAIndex || r.Chance(0.7))
      FillChannel(r, ch);
    else
      ch.Valid = 0;
  }
  // Code and name are drawn for unused rows too.
  for (model::PCData& p : set.RadioIds) {
    p.Valid = r.Chance(0.5) ? 1 : 0;
    p.Code = r.Int(0, 16776415);
    r.Text(p.Name, 16, kPrintable, true);
  }
  for (model::ZoneData& z : set.Zones) {
    z.Valid = r.Chance(0.5) ? 1 : 0;
    // One zone in ten, on average, is left without members. Only the first CHs slots are written,
    // and the rest keep the base's values.
    z.CHs = static_cast<int16_t>(r.Chance(0.1) ? 0 : r.Int(1, model::kZoneMemberCount));
    for (int i = 0; i < z.CHs; ++i) z.CH_Index[i] = static_cast<int16_t>(r.Int(0, 4001));
    // Drawn apart from the member list, so neither current channel need be a member, and members
    // may repeat. MakeReferencesResolvable sets such references right where a test needs them to
    // resolve.
    z.CurWorkCH = static_cast<int16_t>(r.Int(0, 4001));
    z.CurWorkCH_Sub = static_cast<int16_t>(r.Int(0, 4001));
    r.Text(z.ZoneName, 16, kPrintable, true);
  }
  for (model::ScanData& s : set.ScanLists) {
    s.Valid = r.Chance(0.5) ? 1 : 0;
    r.Text(s.Name, 16, kPrintable);
    model::ScanSetData& ss = s.ScanSet;
    for (uint8_t* f : {&ss.Scn_Mode, &ss.Scn_PriorityCh, &ss.Scn_RevertCh, &ss.Scn_LookBackTimeA,
                       &ss.Scn_LookBackTimeB, &ss.Scn_DropoutDelay, &ss.Scn_DwellTime})
      Byte(r, *f);
    ss.Scn_PriorityCH1 = static_cast<int16_t>(r.Int(0, 4003));
    ss.Scn_PriorityCH2 = static_cast<int16_t>(r.Int(0, 4003));
    // May be 0. Zone and channel of a member are drawn separately, so the zone need not hold the
    // channel.
    s.CHs = static_cast<int16_t>(r.Int(0, model::kScanMemberCount));
    for (int i = 0; i < s.CHs; ++i) {
      s.Zone_Index[i] = static_cast<int16_t>(r.Int(0, 249));
      s.CH_Index[i] = static_cast<int16_t>(r.Int(0, 4001));
    }
  }
  for (model::CBData& e : set.AddressBook) {
    e.Valid = r.Chance(0.5) ? 1 : 0;
    QString number;
    // The count is drawn once, in the loop's start, and gives 1 to 14 digits; Num below records
    // that length.
    for (int i = r.Int(1, 14); i > 0; --i) number += QLatin1Char(kDigits[r.Int(0, 9)]);
    platform::SetFixedText(e.CallID, number);
    e.Num = static_cast<int16_t>(number.size());
    r.Text(e.CBName, 15, kPrintable, true);
  }
  for (model::ContactData& c : set.Contacts) {
    if (r.Chance(0.5))
      FillContact(r, c, false);
    else
      c.Valid = 0;
  }
  for (int i = 0; i < model::kDmrIdCount; ++i) {
    model::ContactData& c = set.RX_Contacts[i];
    // Rows from dmrIdRows on take no draws. Another dmrIdRows therefore shifts the values of what
    // is filled afterwards, from the preset messages on, even with the same seed.
    if (i < dmrIdRows && r.Chance(0.6))
      FillContact(r, c, true);
    else
      c.Valid = 0;
  }
  for (model::PreSMSData& m : set.PresetSms()) {
    m.Valid = r.Chance(0.5) ? 1 : 0;
    r.Text(m.Context, 200, kPrintable, true);
  }
  for (model::FMData& f : set.FmChannels) {
    f.Valid = r.Chance(0.5) ? 1 : 0;
    Byte(r, f.Scan);
    // Hundredths of a MHz, 76.00 to 108.00.
    f.RxFre = r.Int(7600, 10800) / 100.0;
  }
  for (model::GCallData& g : set.GroupLists) {
    g.Valid = r.Chance(0.5) ? 1 : 0;
    // Filled with -1 first, so slots beyond G_Count do not keep contacts from the base.
    g.ContactID.fill(-1);
    if (!g.Valid) {
      model::SetBlankText(g.G_Name);
      g.G_Count = 0;
      continue;
    }
    r.Text(g.G_Name, 35, kPrintable, true);
    g.G_Count = static_cast<int16_t>(r.Int(1, model::kGroupMemberCount));
    for (int i = 0; i < g.G_Count; ++i) g.ContactID[i] = r.Int(0, model::kContactCount - 1);
    // A gap after the first member: the members from the gap on are dropped.
    if (g.G_Count > 2 && r.Chance(0.1)) g.ContactID[r.Int(1, g.G_Count - 1)] = -1;
  }
  for (model::EMGCodeData& k : set.EncryptionKeys) {
    const bool stored = r.Chance(0.5);
    k.Code_N = stored ? r.Int(0, 65535) : 0xFFFF;
    // A stored key stops at 65534 here, so 0xFFFF in Code_E is found only in keys not stored.
    // Code_N can be 0xFFFF in either case.
    k.Code_E = stored ? r.Int(0, 65534) : 0xFFFF;
  }
  // The draw starts at 100 units, 0.001 MHz, so a used entry cannot be mistaken for the 0.0 of an
  // unused one.
  for (double& f : set.AutoRepFreqs) f = r.Chance(0.5) ? r.Mhz(100, 16777215) : 0.0;
  for (int i = 0; i < model::kTone2DecodeCount; ++i) {
    model::Tone2DecodeData& e = set.Tone2Decode[i];
    // Counts from 0, the entry's own index, unlike the status messages, which count from 1.
    e.ID = static_cast<int16_t>(i);
    const bool used = r.Chance(0.5);
    e.Valid = used ? 1 : 0;
    e.FirstTone = used ? r.Int(0, 65535) / 10.0 : 0;
    e.SecondTone = used ? r.Int(0, 65535) / 10.0 : 0;
    e.Decode_ACK = used ? static_cast<uint8_t>(r.Int(0, 255)) : 0;
    if (used)
      r.Text(e.ToneShow, 16, kPrintable);
    else
      model::SetBlankText(e.ToneShow);
  }
}

void FillSingleRecords(Random& r, model::DataSet& set) {
  for (auto* group : {&set.ToneTip.S, &set.ToneTip.E, &set.ToneTip.O})
    for (model::ToneTipEntry& e : *group) {
      e.Freq = r.Int(0, 65535);
      e.Time = r.Int(0, 65535);
    }
  r.Text(set.GpsExampleText, 32, kPrintable);
  // 0 to 600 MHz; unlike the AutoRepFreqs entries, these have no unused state.
  for (double& f : set.AutoRepFreq) f = r.Mhz(0, 60000000);
  model::APRSData& a = set.APRS;
  for (int16_t* f : {&a.AprsTxSpace, &a.AprsFixTime, &a.FixPoinsion, &a.LatiDegree, &a.LatiMinInt,
                     &a.LatiMinMark, &a.LatiKind, &a.LongtiDegree, &a.LongtiMinInt,
                     &a.LongtiMinMark, &a.LongtiKind})
    Byte(r, *f);
  for (uint8_t* f : {&a.AprsTxPower, &a.DigiUpAttr, &a.DigiAprsSlot}) Byte(r, *f);
  for (int16_t* f : {&a.DigiUpChan0, &a.DigiUpChan1, &a.DigiUpChan2, &a.DigiUpChan3, &a.DigiUpChan4,
                     &a.DigiUpChan5, &a.DigiUpChan6, &a.DigiUpChan7})
    *f = static_cast<int16_t>(r.Int(0, 4002));
  a.DigiUpId = r.Int(0, 16777215);
  model::PowerOnChannel& p = set.PowerOn;
  for (uint8_t* f : {&p.StartChUse, &p.StartZone1, &p.StartZone2, &p.StartCurChan1,
                     &p.StartCurChan2, &p.LastHeardChanSet})
    Byte(r, *f);
}

// Random values from one engine: bytes, coin tosses, digit texts and names of
// up to a number of ANSI bytes, now and then with a double-byte character.
struct Draw {
  std::mt19937 engine;
  uint8_t Byte() { return static_cast<uint8_t>(engine() % 256); }
  bool Coin() { return engine() % 2 == 0; }
  // 0 to n, both included; n must not be negative, since -1 would make the divisor 0.
  int Upto(int n) { return static_cast<int>(engine() % (n + 1)); }
  QString Digits(int maxLength) {
    QString text;
    for (int n = Upto(maxLength); n > 0; --n) text += QChar(u'0' + Upto(9));
    return text;
  }
  QString Name(int maxBytes) {
    QString text;
    for (int room = Upto(maxBytes); room > 0;) {
      // A wide character is allowed only while two bytes are left, so the name cannot exceed its
      // drawn length. With room at 3, a wide one leaves 1, and the last must be single-byte.
      // Single-byte ones run from "!" to "~", so these names hold no blanks.
      const bool wide = room >= 2 && Upto(4) == 0;
      text += wide ? QChar(0x4E2D + Upto(40)) : QChar(u'!' + Upto(93));
      room -= wide ? 2 : 1;
    }
    return text;
  }
};

}  // namespace

// The order of these calls is part of what a seed means: swapping two of them gives a different
// set.
void FillRichDataSet(model::DataSet& set, uint32_t seed, int dmrIdRows) {
  Random r(seed);
  model::FileHeader& h = set.Header;
  platform::SetFixedText(h.Model, u"VendraE", '\0');
  platform::SetFixedText(h.Version, u"V102");
  h.Band = static_cast<int16_t>(r.Int(0, 12));
  FillTone5(r, h.Tone5);
  FillDtmf(r, h.DTMF);
  FillTone2(r, h.Tone2);
  FillOption(r, h.Option);
  FillAlert(r, h.Alert);
  FillOneKey(r, h.OneKey);
  FillLists(r, set, dmrIdRows);
  FillSingleRecords(r, set);
}

DataSetPtr RichDataSet(const model::DataSet& base, uint32_t seed, int dmrIdRows) {
  DataSetPtr set = CopyOfSet(base);
  FillRichDataSet(*set, seed, dmrIdRows);
  return set;
}

// The first fill must come before the overlay, which replaces the model word and UncodeTones and
// looks at which channels are in use. The limits must come last, since the random bytes drawn here
// can lie outside them.
void FillRichDataSetB(model::DataSet& set, uint32_t seed, int dmrIdRows) {
  testsupport::FillRichDataSet(set, seed, dmrIdRows);
  // The changed seed keeps this engine from repeating the sequence that the first fill has already
  // used.
  Draw r{std::mt19937(seed ^ 0x5A5A5A5Au)};
  platform::SetFixedText(set.Header.Model, u"Brenla");
  platform::SetFixedText(set.Header.Tone5.UncodeTones, r.Digits(6));

  for (model::DTMFOwnIdEntry& e : set.DTMFOwnIds) {
    e.Valid = r.Coin() ? 1 : 0;
    e.UncodeAck = r.Byte();
    platform::SetFixedText(e.Code, r.Digits(3));
    platform::SetFixedText(e.Name, r.Name(16));
  }
  for (model::Tone5OwnIdEntry& e : set.Tone5OwnIds) {
    e.Valid = r.Coin() ? 1 : 0;
    e.ToneSet = r.Byte();
    e.ToneLong = r.Byte();
    e.UncodeAck = r.Byte();
    platform::SetFixedText(e.Code, r.Digits(7));
    platform::SetFixedText(e.Name, r.Name(16));
  }
  for (model::CHData& ch : set.Channels) {
    // Channels out of use keep the base's own IDs and scan-list set, and take no draws.
    if (ch.Valid <= 0) continue;
    ch.DtmfOwnId = r.Byte();
    ch.R5toneOwnId = r.Byte();
    for (uint8_t& position : ch.ChannelScanListSet) position = r.Byte();
  }
  model::OptionData& o = set.Header.Option;
  for (uint8_t* f : {&o.SimpRepter, &o.SimpRepterVoiceEn, &o.SimpRepterSlot, &o.LockBits})
    *f = r.Byte();
  set.PowerOn.BookOwnId = r.Byte();
  set.PowerOn.RxBKLightDelay = r.Byte();
  // Data as the program holds them: what Brenlow's radio image cannot take
  // (a channel's bit fields beyond their bits, say) is brought into range, as
  // every open does.
  image::FitImageLimits(set, nullptr);
}

testsupport::DataSetPtr RichDataSetB(const model::DataSet& base, uint32_t seed, int dmrIdRows) {
  auto set = testsupport::CopyOfSet(base);
  FillRichDataSetB(*set, seed, dmrIdRows);
  return set;
}

// The header words are compared as texts taken from their fixed fields, not byte by byte. The full
// record and settings comparisons run only once these cheaper checks agree.
bool SameData(const model::DataSet& a, const model::DataSet& b) {
  const model::FileHeader& x = a.Header;
  const model::FileHeader& y = b.Header;
  return platform::FixedText(x.Model) == platform::FixedText(y.Model) && x.Band == y.Band &&
         platform::FixedText(x.Version) == platform::FixedText(y.Version) &&
         datafile::RecordsEqualEditionA(a, b) && datafile::SettingsEqualEditionA(a, b);
}

}  // namespace testsupport
